// A scenario run on the script host: what it printed, what it wrote to the
// error stream, its exit code and every message box it showed.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/program.h"
#include "platform/forms/script_host.h"

namespace forms::testing {

struct ScenarioRun {
    int code = 0;
    std::string out, err;
    std::vector<std::string> messages;  // "TITLE: TEXT"
};

// `onMessage` sees each box as it is shown, before it is answered; `args`
// are the program's command-line arguments.
inline ScenarioRun RunScenario(const std::string& scenario, const ProgramSpec& spec,
                               std::function<void(const MessageBox&)> onMessage = nullptr,
                               const std::vector<std::string>& args = {}) {
    struct WatchedHost : ScriptHost {
        using ScriptHost::ScriptHost;
        std::function<void(const MessageBox&)> watch;
        MsgBoxResult MsgBox(const MessageBox& box) override {
            if (watch) watch(box);
            return ScriptHost::MsgBox(box);
        }
    };
    std::ostringstream out, err;
    WatchedHost host(out);
    host.watch = std::move(onMessage);
    ScopedHost scope(host);
    std::istringstream in(scenario);
    ScenarioRun r;
    r.code = host.Run(in, "scenario", spec, args, err);
    r.out = out.str();
    r.err = err.str();
    r.messages = host.AllMessages();
    return r;
}

// Over the forms of `registry` alone, as a program of no start of its own.
inline ScenarioRun RunScenario(const std::string& scenario, const FormRegistry& registry) {
    ProgramSpec spec;
    spec.name = "Quorvex";
    spec.forms = &registry;
    spec.start = [](const std::vector<std::string>&) {};
    return RunScenario(scenario, spec);
}

}  // namespace forms::testing
