// An in-house order on the program apps/fixara runs (Fixara's profile and
// the steps it installs), from the order header to the factory files, with
// a stand-in import program: when it answers, the order number it brings
// back names the saved quote, and the order's cut sheet opens with the
// allocation number the order line went out with; when it does not answer,
// an order number typed in the box does the same, and an empty box drops
// the allocation number and edits the header alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/program_walk.h"
#include "heavyglass/panel/fixara_program.h"
#include "platform/basic/text.h"
#include "platform/sys/testing/recording_program.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass {
namespace {

namespace fs = std::filesystem;
using testing::ProgramWalk;
using Shown = std::vector<std::string>;

class FixaraOrder : public ::testing::Test {
  protected:
    // The dealer's unit: one inline panel between walls, options confirmed.
    void OpenUnit() {
        walk.inside["frmPanelOpt"] = [this](forms::Form&) {
            walk.Click("Option1(0)");
            walk.Click("Command1");
        };
        walk.inside["frmLeftPanelEntry"] = [this](forms::Form&) {
            walk.Type("txtPanelWidth", "30");
            walk.Click("cmdSave");
        };
        walk.inside["frmOptions"] = [this](forms::Form&) { walk.Click("Continue"); };
        walk.inside["frmMLine"] = [this](forms::Form&) {
            sheets.push_back(SharedVariables::Unit().AllocationNumber);
            walk.Click("Close");
        };
        walk.Pick("cmbColor", "Silver");
        walk.Pick("cmbDrGlass", "Clear");
        walk.Type("txtUnitHeight", "80");
        walk.Click("cmdContinue");
        ASSERT_EQ(walk.Top().Name(), "frmPanelOnly");
        walk.Click("options");
    }
    // The header: a customer and the order number `typed`, the order
    // button, then `before` (what the dealer does next), then Continue.
    Shown Order(const std::string& typed, const std::function<void()>& before) {
        walk.inside["frmHeader"] = [this, typed, before](forms::Form&) {
            walk.Type("cmbName", "Harbor Glass");
            if (!typed.empty()) walk.Type("txOrder", typed);
            walk.Click("cmdOrder", {{"No price factor", "OK"}});
            line = basic::Split(importer.Line(), ";;");
            before();
            walk.Click("Continue");
        };
        return walk.Click("mnuHeader");
    }
    std::vector<std::string> Allocations() const {
        std::vector<std::string> names;
        for (const auto& e :
             fs::directory_iterator(Start().ProgramFolder + "CutSheets/allocations"))
            names.push_back(e.path().filename().string());
        return names;
    }

    sys::testing::TempFolder outside;  // the import program and its answers
    const std::string answers = outside.path() + "answers/";
    sys::testing::RecordingProgram importer{outside.path() + "QvxImport"};
    ProgramWalk walk{FixaraProgram(),
                     {{"general", "InHouse", "True"},
                      {"General", "OrderImportProgram", importer.Path()},
                      {"General", "AnswerFolder", answers},
                      {"General", "MailOpener", "true"}}};
    std::vector<std::string> line;  // the order line's fields
    std::vector<long> sheets;       // the allocation number of each cut sheet shown
};

TEST_F(FixaraOrder, TheAnsweredOrderNumberNamesTheQuoteAndTheAllocationStays) {
    fs::create_directories(answers);
    importer.Write("123456;;UPS;;12/22/26;;0", answers);
    OpenUnit();
    // The dealer enters the order box once the import has answered.
    EXPECT_EQ(Order("", [this] { walk.Find("txOrder").Parent().MoveFocus(&walk.Find("txOrder")); }),
              (Shown{"form frmHeader", "form frmMLine"}));
    ASSERT_EQ(line.size(), 17u);
    EXPECT_EQ(line[7], "1000");
    EXPECT_EQ(SharedVariables::Unit().ordnumber, "123456-1");
    EXPECT_TRUE(fs::exists(Start().ProgramFolder + "Quotes/123456-1.xml"));
    // The order's cut sheet writes the factory files under the line's number.
    EXPECT_EQ(sheets, std::vector<long>{1000});
    EXPECT_EQ(Allocations(), std::vector<std::string>{"1000.txt"});
}

// Without an answer the order number the dealer typed stands: Continue
// keeps the allocation number, saves the quote under that order number and
// shows the order's cut sheet.
TEST_F(FixaraOrder, NoAnswerButATypedOrderNumberKeepsTheAllocation) {
    importer.Write();
    OpenUnit();
    EXPECT_EQ(Order("B2345", [] {}), (Shown{"form frmHeader", "form frmMLine"}));
    EXPECT_EQ(line.at(7), "1000");
    EXPECT_EQ(line.at(10), "B2345");
    EXPECT_TRUE(fs::exists(Start().ProgramFolder + "Quotes/B2345.xml"));
    EXPECT_EQ(sheets, std::vector<long>{1000});
    EXPECT_EQ(Allocations(), std::vector<std::string>{"1000.txt"});
}

TEST_F(FixaraOrder, NoAnswerAndNoOrderNumberDropTheAllocation) {
    importer.Write();
    OpenUnit();
    EXPECT_EQ(Order("", [] {}), Shown{"form frmHeader"});
    EXPECT_EQ(line.at(7), "1000");
    EXPECT_EQ(SharedVariables::Unit().AllocationNumber, 0);
    EXPECT_TRUE(sheets.empty());
}

}  // namespace
}  // namespace heavyglass
