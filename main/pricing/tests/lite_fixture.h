// A glass-lite test: a settings file of its own, the unit switches the lites
// read set for a dealer, the allocation list empty, and the library's
// look-ups answered from a small table of stock codes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "main/pricing/glass_lite.h"
#include "main/state/shared_variables.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara::testing {

namespace fs = std::filesystem;

class LiteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.emplace();
        dir_ = fs::path(folder_->path()).parent_path();
        UnitState& u = Unit();
        // Unit() is shared and outlives the test, so its settings path is kept here and put back
        // in TearDown.
        savedSettings_ = u.SettingsPath;
        // The file is only named here. Until WriteSettings creates it, the lites work with their
        // defaults, such as a SqFtMin of 2.
        u.SettingsPath = (dir_ / "Quorvex.ini").string();
        ResetSwitches();
        // These functions are shared too and hold a pointer to this fixture, so TearDown has to
        // empty them before the fixture is gone.
        GlassLiteServices() = {
            .FindStockGlass =
                [this](const std::string& w, const std::string& h, const std::string& bead,
                       const std::string& glass, const std::string& polished) {
                    // Tests compare this text word for word. The door look-up has its own prefix
                    // and no polished value, which tells the two apart.
                    asked.push_back("glass " + w + "x" + h + " " + bead + " " + glass + " " +
                                    polished);
                    return Stock(w, h);
                },
            .FindStockDoorGlass =
                [this](const std::string& w, const std::string& h, const std::string& bead,
                       const std::string& glass) {
                    asked.push_back("door glass " + w + "x" + h + " " + bead + " " + glass);
                    return Stock(w, h);
                },
            .BeadPart = [](const std::string& bead) { return "GB-" + bead; },
        };
    }

    void TearDown() override {
        ResetSwitches();
        Unit().SettingsPath = savedSettings_;
        GlassLiteServices() = {};
        // The folder goes last, when the settings path no longer points into it.
        folder_.reset();
    }

    static void ResetSwitches() {
        UnitState& u = Unit();
        u.InHouse = false;
        u.MetricOutput = false;
        u.BothOutput = false;
        u.OutOfSquareMode = 0;
        u.DoorStyle = 0;
        u.FinishIndex = 0;
        u.AllocationNumber = 0;
        // The list and its count are separate fields and must be cleared together.
        u.AllocationLines.clear();
        u.AllocationLineCount = 0;
    }

    void WriteSettings(const std::string& text) {
        // Text is appended, so several calls build up one file. The unnamed stream closes at the
        // end of the statement, which puts the text on disk before a lite reads it.
        std::ofstream(dir_ / "Quorvex.ini", std::ios::app) << text << "\n";
    }

    std::string Stock(const std::string& w, const std::string& h) const {
        auto it = stockSizes.find(w + "x" + h);
        // An empty code is the answer for a size that is not in stock.
        return it == stockSizes.end() ? std::string() : it->second;
    }

    // Width "x" height -> stock code the look-ups answer.
    std::map<std::string, std::string> stockSizes;
    std::vector<std::string> asked;
    std::optional<sys::testing::TempFolder> folder_;
    fs::path dir_;

  private:
    std::string savedSettings_;
};

}  // namespace hubara::testing
