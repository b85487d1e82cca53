// A heavy-glass program running at its start form as the suite starts it
// ("SA"), under a runtime folder of its own, to which Hubara hands a saved
// quote. The running copy is released and the forms unregistered at the end.
#pragma once

#include <string>
#include <utility>

#include "heavyglass/common/form/start.h"
#include "platform/forms/program.h"
#include "platform/ini/ini.h"
#include "platform/sys/single_instance.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass::testing {

class RunningCopy {
  public:
    RunningCopy(const Program& program, forms::ProgramSpec spec)
        : env_{"XDG_RUNTIME_DIR", runtime_.path()}, spec_(std::move(spec)) {
        forms::SetRegistry(spec_.forms);
        SharedControls::Main(program, {"SA"});
    }
    ~RunningCopy() {
        SharedControls::ReleaseRunningCopy();
        forms::SetRegistry(nullptr);
    }
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    // The user's quote key of the program's section.
    static std::string QuoteKey() { return Start().UserName + "_Quote"; }
    // Hubara's hand-over of the quote, to be deleted once loaded; the copy
    // takes it on its next ProcessHandOvers.
    void HandOver(const std::string& quote) const {
        const std::string section = Start().Program->Section;
        modINI::WriteSetting(section, QuoteKey(), quote, Start().SettingsPath);
        modINI::WriteSetting(section, "KillQuote", "True", Start().SettingsPath);
        sys::SingleInstance::NotifyRunning(Start().Program->Binary, SharedControls::AppFolder(),
                                           kHandOverMessage);
    }

  private:
    sys::testing::TempFolder runtime_;
    sys::testing::ScopedEnv env_;
    forms::ProgramSpec spec_;
};

}  // namespace heavyglass::testing
