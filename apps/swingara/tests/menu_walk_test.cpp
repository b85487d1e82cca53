// Every command of Swingara's start form, product form and the dialogs they
// open, clicked on the program its spec builds (the one apps/swingara runs:
// Swingara's profile and the steps it installs), each showing what its row
// says; a command without a row fails. What the dialogs write is pinned by
// the scenarios (dialogs, dealer_path, price_view, in_house, menus).
#include <gtest/gtest.h>

#include <filesystem>

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/testing/program_walk.h"
#include "heavyglass/hinge/swingara_program.h"
#include "platform/forms/controls.h"

namespace heavyglass {
namespace {

using testing::ProgramWalk;
using testing::Reach;

// The start form's entries of a door alone, 30 x 78.
void EnterDoor(ProgramWalk& walk) {
    walk.Pick("cmbColor", "Chrome");
    walk.Pick("cmbDrGlass", "Clear");
    walk.Type("txtDoorWidth", "30");
    walk.Type("txtDrHeight", "78");
    walk.Type("txtUnitHeight", "78");
}

TEST(SwingaraWalk, EveryCommandOpensWhatItSays) {
    ProgramWalk walk(SwingaraProgram(), {{"General", "MailOpener", "true"}});
    testing::WalkSharedDialogs(walk, kSwingara.ExportTitle);
    testing::WalkDealersStartForm(walk);
    EnterDoor(walk);
    walk.Click("cmdContinue");
    ASSERT_EQ(walk.Top().Name(), "frmSwingara");

    walk.Pick("cmbHingeType", "H10  Beveled-Heavy Duty");
    const std::string file = (std::filesystem::path(Start().ProgramFolder) / "walk.xml").string();
    walk.host.QueueFile(file);
    walk.Walk(testing::Rows({{
                                 {"cmdLevel", {"form frmLevelDetail"}},
                                 {"cmdLevel", {"form frmLevelDetail"}},
                             },
                             testing::NewUnitFileRows("Save Swingara Data"),
                             testing::BarDialogRows(),
                             testing::DoorClampPopupRows(),
                             testing::ProductFormButtonRows()}));
    // The exported unit opened again: its file is maintained, and saved back.
    testing::ReopenAndSave(walk, file, "Open Swingara Data", "frmSwingara");
}

// An in-house user's start form (the reprint instead of the defaults), the
// order header's Order, sent through the steps the start installs, and the
// cut sheet of the order number typed: its confirmation, its recipients
// from the branch mailboxes and its mail.
TEST(SwingaraWalk, AnInHouseUsersOrderGoesOut) {
    ProgramWalk walk(SwingaraProgram(),
                     {{"general", "InHouse", "True"},
                      {"General", "BranchMailboxes", "east@branch.test, west@branch.test"},
                      {"General", "MailOpener", "true"}});
    testing::WalkSharedDialogs(walk, kSwingara.ExportTitle);
    walk.inside["frmHeader"] = [&walk](forms::Form&) {
        walk.Walk({{"Command1", {}},
                   {"mnuAdd", {"apart"}},
                   // The order-import program is not installed here.
                   {"cmdOrder", {"box File not found"}, {{"File not found", "OK"}}},
                   {"Continue", {"apart"}}});
        walk.Type("txOrder", "45678-1");
        EXPECT_EQ(walk.Click("Continue"), std::vector<std::string>{});
    };
    walk.inside["frmMLine"] = [&walk](forms::Form&) {
        walk.Walk({{"mnuReturnAddress", {"input Enter"}, {{"Enter", "dana@harbor.test"}}},
                   {"mnuOutlook", {"disabled"}},
                   {"mnuDXF", {"box File not found"}, {{"File not found", "OK"}}},
                   {"Confirm", {"box File not found"}, {{"File not found", "OK"}}},
                   // The address deleted, no recipient is chosen (the in_house
                   // scenario mails).
                   {"cmdDelete", {}},
                   {"SendE", {"box Select/Enter e-mail address"}, {{"Select/Enter", "OK"}}},
                   {"SaveCSw", {"apart"}},
                   {"mnuSavePdf", {"apart"}},
                   {"mnuExport", {"apart"}},
                   {"mnuPrintOne", {"apart"}},
                   {"cmdSubmit", {"apart"}},
                   {"cmdQuotePrint", {"apart"}},
                   {"Command1", {"apart"}},
                   {"Close", {"apart"}}});
    };
    walk.Walk({{"mnuDefaults", {"hidden"}},
               {"Reprints2", {}},
               {"mnuOpen", {"apart"}},
               {"cmdExit(0)", {"apart"}},
               {"cmdExit(1)", {"apart"}},
               {"mnuExit", {"apart"}},
               {"cmdContinue", {"apart"}}});
    EnterDoor(walk);
    walk.Click("cmdContinue");
    walk.Pick("cmbHingeType", "H10  Beveled-Heavy Duty");
    // No answer came back from the order: no cut sheet follows the header.
    EXPECT_EQ(walk.Click("mnuHeader"),
              (std::vector<std::string>{"form frmOptions", "form frmHeader"}));
    EXPECT_EQ(walk.Click("cmdViewCutSheet", {{"Save to database?", "No"}}),
              (std::vector<std::string>{"box Save to database?", "form frmMLine"}));
}

// Each way off the start form but Continue and Import ends the program's
// start form, in a run of its own.
TEST(SwingaraWalk, TheStartFormsExitsCloseIt) {
    testing::ExpectStartFormExitsCloseIt(SwingaraProgram);
}

}  // namespace
}  // namespace heavyglass
