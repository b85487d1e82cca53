// Fixtures of the start-up and main-menu tests: an HTTP server on 127.0.0.1
// that a test starts and stops (it serves one text at one path, answers 404
// elsewhere and records the requests), a fresh program folder filled from
// the delivered template with the settings the tests change, and a
// scenario run of Hubara on the script host.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "main/shell/hubara_program.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/forms/script_host.h"
#include "platform/forms/testing/scenario_run.h"
#include "platform/sys/testing/local_http_server.h"

namespace hubara::testing {

using sys::testing::LocalHttpServer;

using forms::testing::ScenarioRun;

// `onMessage` sees each box as it is shown, before it is answered.
inline ScenarioRun RunScenario(const std::string& scenario,
                               std::function<void(const forms::MessageBox&)> onMessage = nullptr) {
    return forms::testing::RunScenario(scenario, Program(), std::move(onMessage));
}

}  // namespace hubara::testing
