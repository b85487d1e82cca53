// Swingara (or another heavy-glass program) under the Qt host on the offscreen platform, for the Qt
// tests of its forms and dialogs: one application for the test program, a fresh program folder, the
// program's start values and the host the forms show on.
#pragma once

#include <filesystem>

#include "apps/hubara/tests/offscreen_app.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/qt/qt_host.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass::testing {

// Where a test's grab of a form goes: build/tests/<file>.
inline std::filesystem::path PicturePath(const char* file) {
    return std::filesystem::path(QUORVEX_BINARY_DIR) / "tests" / file;
}

struct SwingaraQtRun {
    explicit SwingaraQtRun(const Program& program = kSwingara) {
        hubara::testing::UseOffscreenApplication();
        SharedVariables::Unit() = UnitState{};
        Start() = StartState{};
        Start().Program = &program;
        // The cut sheet's pages are saved under the program folder: without
        // it a page fails and the viewer's message waits for a click that
        // never comes on the offscreen screen.
        Start().ProgramFolder = home.path();
        Start().SettingsPath = home / "Settings/Quorvex.ini";
        for (const char* folder : {"Quotes", "CutSheets"})
            if (!home.Exists(folder)) home.MakeFolder(folder);
    }
    ~SwingaraQtRun() { Start() = StartState{}; }

    sys::testing::TempProgramFolder home{sys::testing::TempProgramFolder::Fill::FromTemplate};
    qthost::QtHost host;
    forms::ScopedHost scope{host};
};

}  // namespace heavyglass::testing
