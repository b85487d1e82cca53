// Opening a Fixara unit: a saved quote handed back to the running copy, a
// handed-over file, the dealer's pick, and what is refused.
#include <gtest/gtest.h>

#include "heavyglass/common/documents/quote_rows.h"
#include "heavyglass/common/testing/running_copy.h"
#include "heavyglass/common/testing/saved_quotes.h"
#include "heavyglass/panel/fixara_program.h"
#include "heavyglass/panel/tests/panel_form_fixture.h"
#include "platform/ini/ini.h"
#include "suite/quote_rows.h"

namespace heavyglass::modPanelOnly {
namespace {

using SharedVariables::Unit;

using PanelOnlyOpenTest = testing::PanelFormTest;

// Saves a filled unit as a quote, closes the form, hands the quote back and compares the reopened
// unit with the texts taken before closing.
TEST_F(PanelOnlyOpenTest, AQuoteHandedBackToTheRunningCopyOpensWithItsPanelsClampsEdgeAndFinish) {
    frmPanelOnly& f = Form();
    FillUnit(f);
    const std::string clamps = Clamps();
    UnitDBase::InsertQuoteRow("20001");
    ASSERT_TRUE(f.SaveUnit("20001"));
    const std::string written = UnitText(f);
    // Open() skips unloaded forms, so after this the form found below must be the one the
    // hand-over opened.
    f.Unload();
    SetActiveForm(nullptr);

    // Fixara waits at its start form; Hubara hands the quote back, to be
    // deleted once loaded.
    const testing::RunningCopy copy(kFixara, FixaraProgram());
    const std::string settings = Start().SettingsPath;
    const std::string key = testing::RunningCopy::QuoteKey();
    copy.HandOver("20001");
    EXPECT_EQ(SharedControls::ProcessHandOvers(), 1);

    frmPanelOnly* again = Open();
    ASSERT_NE(again, nullptr);
    // Compares the whole unit file text, so a value lost on the way fails here even without a
    // check of its own. UnitText leaves out the user's name.
    EXPECT_EQ(UnitText(*again), written);
    EXPECT_EQ(again->cmbColor.Text(), "Matte Black");
    EXPECT_EQ(Unit().ColorCode, 13);
    EXPECT_EQ(Unit().HngEdge, 9);
    EXPECT_EQ(again->panels.cmbRightOfDoor(0).Text(), "Open");
    EXPECT_EQ(Clamps(), clamps);
    // An opened unit with panels is no new unit: no first-layout dialog.
    for (forms::Form* open : host.OpenForms()) {
        EXPECT_NE(open->Name(), "frmPanelOpt");
        EXPECT_NE(open->Name(), "StartDoor");
    }
    // A handed-back quote is used up by loading: its rows are gone and its key is emptied. The
    // "<missing>" default tells an emptied key from an absent one.
    EXPECT_EQ(testing::SavedQuoteRows("20001"), 0);
    EXPECT_EQ(modINI::ReadIni("Fixara", key, "<missing>", settings), "");
    // With neither a quote nor a file in use there is nothing to save over, so Save is disabled.
    EXPECT_EQ(Unit().CurrentQuote, "");
    EXPECT_FALSE(again->menus.mnuSave->Enabled());
}

TEST_F(PanelOnlyOpenTest, AHandedOverFileOrTheDealersPickOpensAndStaysTheFileInUse) {
    frmPanelOnly& f = Form();
    FillUnit(f);
    Unit().UnitFilePath = home / "export.xml";
    // An empty quote number makes SaveUnit write to UnitFilePath, the file that is imported next.
    ASSERT_TRUE(f.SaveUnit(""));
    const std::string written = UnitText(f);
    f.Unload();

    Unit().PendingImport = home / "export.xml";
    ASSERT_TRUE(ImportUnit(Importing()));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(UnitText(*Open()), written);
    EXPECT_EQ(Unit().UnitFilePath, home / "export.xml");
    EXPECT_TRUE(Open()->menus.mnuSave->Enabled());
    EXPECT_TRUE(Unit().OptionsConfirmed);
    Open()->Unload();

    // PendingImport was used up by the first import, so this one asks for a file and gets the
    // queued answer.
    host.QueueFile(home / "export.xml");
    ASSERT_TRUE(ImportUnit(Importing()));
    EXPECT_EQ(UnitText(*Open()), written);
    EXPECT_EQ(host.Dialogs().back().title, "Open PanelOnly Data");
}

TEST_F(PanelOnlyOpenTest, WhatCannotBeOpenedLeavesTheStartFormAndSaysWhy) {
    const std::string settings = Start().SettingsPath;
    modINI::WriteSetting("Fixara", "dealer_Quote", "1042", settings);
    Unit().CurrentQuote = "1042";
    EXPECT_FALSE(ImportUnit(Importing()));  // no such quote: its key goes, nothing is said
    EXPECT_EQ(modINI::ReadIni("Fixara", "dealer_Quote", "<missing>", settings), "");
    // Cleared so that the next import asks the dealer instead of looking for the quote again.
    Unit().CurrentQuote.clear();

    host.QueueFile(std::nullopt);
    EXPECT_FALSE(ImportUnit(Importing()));  // the dealer cancelled

    Unit().PendingImport =
        home.Write("pivot.xml", "<TvnUnit><FileType>Turnara</FileType></TvnUnit>");
    host.Answer("Invalid XML Format", "OK");
    EXPECT_FALSE(ImportUnit(Importing()));
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(Unit().UnitFilePath, "");
    // The one box is the refusal of the wrong file type; the absent quote and the cancelled pick
    // showed none.
    EXPECT_EQ(host.Boxes().size(), 1u);
}

}  // namespace
}  // namespace heavyglass::modPanelOnly
