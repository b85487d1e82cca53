// Fixture of the cut-sheet tests: a program folder of its own (settings,
// stock database with the part catalogue, factory folders), the test host
// answering the documents' questions, and a fresh unit of one unit in
// Silver, the lites finding no stock glass. `Lines()` splits the composed text at its CR LF breaks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/library/cut_sheet_text.h"
#include "main/library/glass_lines.h"
#include "main/pricing/glass_lite.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "main/state/unit_dbase.h"
#include "platform/basic/text.h"
#include "platform/forms/testing/test_host.h"

namespace hubara::testing {

class CutSheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        UnitState& u = Unit();
        u = UnitState{};
        u.ProgramFolder = folder_.Path("");
        u.SettingsPath = folder_.SettingsFile();
        u.UserName = "tester";
        u.Qty = 1;
        u.ThresholdKind = 5;
        UnitDBase::OpenStockDb(u, UnitDBase::DatabasePassword());
        SharedControls::CutSheetText().clear();
        GlassLiteServices() = {
            .FindStockGlass = [](auto&&...) { return std::string(); },
            .FindStockDoorGlass = [](auto&&...) { return std::string(); },
            .BeadPart = SharedControls::BeadPart,
        };
    }
    void TearDown() override {
        GlassLiteServices() = {};
        Unit() = UnitState{};
        SharedControls::CutSheetText().clear();
    }

    static std::vector<std::string> Lines() {
        std::vector<std::string> lines = basic::Split(SharedControls::CutSheetText(), "\r\n");
        return lines;
    }
    static std::string Text() { return SharedControls::CutSheetText(); }
    void MakeFolder(const std::string& relative) {
        std::filesystem::create_directories(folder_.Path(relative));
    }

    ProgramFolderFixture folder_;
    forms::testing::TestHost host_;
    forms::ScopedHost scoped_{host_};
};

}  // namespace hubara::testing
