// Glidara's unit data file over its product form: written and read back
// whole, the reader's own steps, another program's file, the save and the
// import.
#include "heavyglass/roller/unit_file.h"

#include <gtest/gtest.h>

#include "heavyglass/common/documents/quote_rows.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/testing/first_difference.h"
#include "heavyglass/common/testing/form_entries.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/roller/frm_dere_vevo.h"
#include "heavyglass/roller/mod_dere_vevo.h"
#include "platform/basic/error.h"
#include "platform/db/connection.h"
#include "platform/db/rowset.h"
#include "platform/ini/ini.h"
#include "platform/sys/paths.h"

namespace heavyglass::modDereVevo {
namespace {

using SharedVariables::Unit;

using heavyglass::testing::FirstDifference;

// Each test gets its own fixture, and with it a run filled from the template. What a test sets up
// still lives partly in the global unit and partly in the form's controls, so the helpers below
// handle both together.
class GlidaraUnitFileTest : public ::testing::Test {
  protected:
    GlidaraUnitFileTest() { host.AnswerOthers(std::string("OK")); }
    // The body of a destructor runs before the members are destroyed, so the forms are closed
    // while run and its host still exist.
    ~GlidaraUnitFileTest() override { run.CloseForms(); }
    frmDereVevo& Form() { return static_cast<frmDereVevo&>(LoadedProductForm<frmDereVevo>()); }
    // Writes the unit to a string without touching the disk. The elements come from the form and
    // the global unit as they are at the call, so two results can be compared to show what changed
    // in between.
    std::string Text(frmDereVevo& f) {
        UnitWriter writer(kFileType);
        writer.Write(UnitElements(f));
        return writer.Text();
    }
    // The path is the same on each call, so a test with several files has to load one before it
    // writes the next.
    std::string Write(const std::string& xml) { return run.home.Write("Quotes/in.xml", xml); }
    // A file's values into a new unit on a fresh form.
    frmDereVevo& Load(const std::string& path) {
        // The loop runs over a copy of the list, so forms that leave the host's own list on Unload
        // cannot upset the iteration.
        for (forms::Form* f : std::vector<forms::Form*>(host.OpenForms())) f->Unload();
        host.CollectUnloaded();
        // With the old forms gone and the unit reset before the load, a value found afterwards
        // comes from the file or from the defaults, not from the unit that was open before.
        ResetUnit();
        LoadUnitXml(Importing(), path);
        return Form();
    }
    // A unit off the defaults in the values the roller file adds to the shared rows.
    void FillUnit(frmDereVevo& f) {
        // The file draws on two places, so both are filled: plain fields of the global unit
        // directly, the rest through the form's controls.
        UnitState& u = Unit();
        u.Qty = 2;
        f.glassFrame.cmbColor.SetListIndex(2);
        testing::SetTexts(f, {{"cmbDrGlass", "Clear"},
                              {"txtTotal", "72"},
                              {"txtDoorWidth", "33"},
                              {"txtPanel", "6"},
                              {"txtDrHeight", "78"},
                              {"txtDrHeight2", "78.25"},
                              {"txtUnitHeight", "78"},
                              {"txtUnitHeight2", "78.25"}});
        f.OptHandleLeft.SetValue(true);
        // The fixed panel stands right of the door, notched twice.
        f.SetPanelNotch(0, {.Seat = 4, .Seat2 = 2, .Rise = 6, .SeatLev = 0.25, .Rise2Plm = 0.125});
        // The leading blank and the double blank in the level text are deliberate: they have to
        // come through the file unchanged, and the round trip compares the caption with exactly
        // this text.
        u.drLevSide = "Right", u.strDoorLev = " 1/4  rise", u.drLevMove = "Rise", u.drLevVal = 0.25;
        u.drBtmGap = 0.5, u.DoorLap = 2.5;
        u.HngEdge = 7, u.nchDown = 4.5, u.nchEdge = 4, u.nchHole = 0.5, u.nchSpan = 3;
        u.pnlEdge = 1.5, u.pnlSpan = 16;
        f.panels.cmbLeftOfDoor(0).SetText("Lev Return");
        f.panels.cmbLeftOfDoor(1).SetText("Wall");
        // The combo text alone is not relied on; the slot's own fields are set beside it, with the
        // wall in slot 1 closing the left side.
        u.LeftSlots[0].Kind = "Lev Return";
        u.LeftSlots[0].Width = 20;
        u.LeftSlots[0].Post = 90;
        f.panels.PostLeftOfDoor(0).SetCaption("90 Deg");
        u.OptionalGuide = true, u.DoorHandle = 31, u.strHandle = "18\" Ladder-Pull";
        f.menus.mnuFseal->SetChecked(true);
        f.ckDoorKD.SetValue(1);
        f.ckExtraKD.SetValue(1);
        u.glassOnly = true;
        u.cpSpan = 18, u.cpEdge = 3, u.cpRise = 28;
        u.ManualHooks = {{"Left panel(0)", 2, 5.5}};
        // The lock must be on for this unit, because the cut lines and the FixedBC2 flag set below
        // are elements tied to a locked list.
        u.partsLocked = true, u.LockReason = "Priced by hand";
        u.Parts = {{"RR-72", "1", "1", "72 in", "80", "80"}};
        u.cutInst1 = "Cut rail to 70 1/2", u.FixedBC2 = true;
        u.customername = "Dale's Glass";
        f.notes.CoverText.SetText("First line\r\nSecond line");
    }

    // Must stay declared before host, which is bound to run.host; members are initialised in the
    // order of their declaration.
    testing::ProgramRun run{kGlidara, testing::ProgramRun::Fill::FromTemplate};
    forms::testing::TestHost& host = run.host;
};

// Writes the unit, loads it into a fresh form and writes it again. Equal texts show that no listed
// element is lost or altered, but an element wrong in both directions or missing from the list
// would pass, so single values are also checked in the file and in the loaded unit.
TEST_F(GlidaraUnitFileTest, AUnitComesBackAsItWasWritten) {
    frmDereVevo& f = Form();
    FillUnit(f);
    Unit().ordpart = SharedVariables::OrderCode();  // the reader derives it again
    ASSERT_TRUE(heavyglass::SaveUnitXml(Saving(f), "20001"));
    const std::string written = Text(f);
    const UnitReader file(run.home / "Quotes/20001.xml");
    // The hinge side is stored as a number: 1 for the right handle option and 2 for the left one,
    // which FillUnit chose.
    EXPECT_EQ(file.Value("optHinge"), "2");
    EXPECT_EQ(file.Value("myFixedSeat2"), "2");
    EXPECT_EQ(file.Value("cutInst1"), "Cut rail to 70 1/2");
    EXPECT_FALSE(file.Has("dblLeftPanelWidth1"));  // slot 1 closes with the wall

    frmDereVevo& again = Load(run.home / "Quotes/20001.xml");
    EXPECT_EQ(FirstDifference(Text(again), written), "");
    const UnitState& u = Unit();
    EXPECT_TRUE(again.OptHandleLeft.Value());
    EXPECT_DOUBLE_EQ(again.FixedNotch()->Rise2Plm, 0.125);
    EXPECT_EQ(again.lblLevel.Caption(), " 1/4  rise");
    EXPECT_DOUBLE_EQ(u.HngEdge, 7);
    EXPECT_DOUBLE_EQ(u.nchHole, 0.5);
    EXPECT_DOUBLE_EQ(u.nchSpan, 3);
    EXPECT_TRUE(u.glassOnly);
    EXPECT_EQ(u.cutInst1, "Cut rail to 70 1/2");
    EXPECT_TRUE(u.FixedBC2);
    ASSERT_EQ(u.ManualHooks.size(), 1u);
    EXPECT_EQ(again.notes.CoverText.Text(), "First line\r\nSecond line");
}

// Each case is a file with just the elements it needs, loaded into a fresh form and a reset unit,
// so the result shows one rule of the reader at a time.
TEST_F(GlidaraUnitFileTest, TheReadersOwnSteps) {
    struct Case {
        const char* xml;
        const char* field;
        std::string want;
    };
    // Looks up the result by the name in the case. A name that is not tested for falls through to
    // the second door height, which is how "height2" is read.
    auto value = [](frmDereVevo& f, const std::string& field) -> std::string {
        const UnitState& u = Unit();
        if (field == "door") return f.txtDoorWidth.Text();
        if (field == "extra") return f.txtPanel.Text();
        if (field == "top") return std::to_string(u.AtTop);
        if (field == "qty") return std::to_string(u.Qty);
        // std::to_string gives a double six decimals, so the cases build the wanted text with the
        // same function: 0.625 becomes 0.625000 on both sides.
        if (field == "hole") return std::to_string(u.nchHole);
        if (field == "colour") return std::to_string(f.glassFrame.cmbColor.ListIndex());
        if (field == "cut") return u.cutInst1;
        return f.txtDrHeight2.Text();
    };
    const std::string head = "<TvnUnit><FileType>DereVevo</FileType>";
    // The split widths fit half of opening plus lap: (60 + 3) / 2 = 31.5 with the file's lap, and
    // 31 belongs to a lap of 2. A file without txtPanel gets an extra panel of 0, and the old
    // SleeveOver90 flag turns an AtTop of 2 into 6.
    for (const Case& c : {
             // A door as wide as its opening is split again with the file's lap.
             Case{"<txtDoorWidth>60</txtDoorWidth><txtTotalOpening>60</txtTotalOpening>", "door",
                  "31"},
             {"<txtDoorWidth>60</txtDoorWidth><txtTotalOpening>60</txtTotalOpening>"
              "<DoorLap>3</DoorLap>",
              "door", "31.5"},
             {"<txtDoorWidth>30</txtDoorWidth>", "extra", "0"},
             {"<SleeveOver90>1</SleeveOver90><AtTop>2</AtTop>", "top", "6"},
             {"<txtDrHeight>78</txtDrHeight>", "height2", "78"},
             // What does not convert keeps the value it had.
             {"<Qty>two</Qty>", "qty", "1"},
             {"<nchHole>abc</nchHole>", "hole", std::to_string(0.625)},
             {"", "hole", std::to_string(0.625)},  // an older file: today's setting
             {"<scmbColor>ORBz</scmbColor>", "colour", "2"},
             // The rail's lines come only with a locked list.
             {"<cutInst1>Cut</cutInst1>", "cut", ""},
         }) {
        frmDereVevo& f = Load(Write(head + c.xml + "</TvnUnit>"));
        EXPECT_EQ(value(f, c.field), c.want) << c.xml;
    }
}

// The form holds 30 and the refused file 40, so a single value loaded before the refusal would
// show in the door width.
TEST_F(GlidaraUnitFileTest, AnotherProgramsFileIsRefusedAndLoadsNothing) {
    frmDereVevo& f = Form();
    f.txtDoorWidth.SetText("30");
    Unit().PendingImport =
        Write("<TvnUnit><FileType>Swingara</FileType><txtDoorWidth>40</txtDoorWidth></TvnUnit>");
    // The answer has to be waiting before ImportUnit is called, since the message comes up inside
    // that call.
    host.Answer("Invalid XML Format", "OK");
    EXPECT_FALSE(ImportUnit(Importing()));
    EXPECT_EQ(f.txtDoorWidth.Text(), "30");
    EXPECT_EQ(Unit().UnitFilePath, "");
}

// No file is written for quote 1042, so the import has to fail. The unit forgets the quote number
// while the key in the settings file stays.
TEST_F(GlidaraUnitFileTest, AMissingHandedOverFileIsNamedAndItsKeyKept) {
    const std::string settings = Start().SettingsPath;
    modINI::WriteSetting("DereVevo", "dealer_Quote", "1042", settings);
    Unit().CurrentQuote = "1042";
    host.Answer("The unit file", "OK");
    EXPECT_FALSE(ImportUnit(Importing()));
    EXPECT_NE(host.Messages().back().find("1042.xml"), std::string::npos);
    // The default "<missing>" tells a removed key from one that still holds its value.
    EXPECT_EQ(modINI::ReadIni("DereVevo", "dealer_Quote", "<missing>", settings), "1042");
    EXPECT_EQ(Unit().CurrentQuote, "");
}

TEST_F(GlidaraUnitFileTest, SavingTheQuoteWritesItsFileAndItsRow) {
    frmDereVevo& f = Form();
    FillUnit(f);
    UnitState& u = Unit();
    // The row goes in before the customer name changes, so "Changed" in the table can only have
    // come from SaveUnit.
    UnitDBase::InsertQuoteRow("20002");
    u.customername = "Changed";
    ASSERT_TRUE(f.SaveUnit("20002"));
    EXPECT_TRUE(run.home.Exists("Quotes/20002.xml"));
    db::Connection c;
    c.Open(sys::ResolvePath("Customer.db"), db::Mode::ReadOnly, "vusk");
    EXPECT_EQ(c.Query("SELECT CustomerN FROM SavedUnits WHERE ID = '20002'").Fields(0).ToString(),
              "Changed");
    // Mailed or submitted, the unit leaves the quote menus as they were.
    f.menus.mnuSave->SetEnabled(false);
    // The menu item is switched off first so that a save that enabled it would be noticed.
    ASSERT_TRUE(f.SaveUnit(kDataFileName));
    EXPECT_FALSE(f.menus.mnuSave->Enabled());
}

// The reference taken before the reset is read after it, so ResetUnit has to clear the same unit
// object in place.
TEST_F(GlidaraUnitFileTest, ANewUnitForgetsGlassOnlyAndTheRobeHooks) {
    UnitState& u = Unit();
    u.glassOnly = true;
    u.ManualHooks = {{"Left panel(0)", 2, 5.5}};
    ResetUnit();
    EXPECT_FALSE(u.glassOnly);
    EXPECT_TRUE(u.ManualHooks.empty());
}

TEST_F(GlidaraUnitFileTest, AReopenedQuoteExportedIsPrintedWithoutAQuestion) {
    frmDereVevo& f = Form();
    FillUnit(f);
    // FillUnit locks the parts list; here the lock comes off, so this quote is saved and reopened
    // without its cut lines.
    Unit().partsLocked = false;
    UnitDBase::InsertQuoteRow("20003");
    ASSERT_TRUE(f.SaveUnit("20003"));
    f.Unload();
    host.CollectUnloaded();
    Unit().CurrentQuote = "20003";
    ASSERT_TRUE(ImportUnit(Importing()));
    frmDereVevo& open = Form();
    EXPECT_TRUE(open.menus.mnuSave->Enabled());
    // The file name is queued ahead of the click because the export asks for it while the click is
    // being handled.
    host.QueueFile(run.home / "exported.xml");
    open.menus.mnuExport->Click();
    EXPECT_TRUE(run.home.Exists("exported.xml"));
    // Empties the messages collected so far, so that the comparison below sees just those raised
    // by AskSaveQuote.
    host.TakeMessages();
    std::string none;
    open.AskSaveQuote(none);
    EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{});
    EXPECT_EQ(Unit().CutSheetQuote, "20003");
}

}  // namespace
}  // namespace heavyglass::modDereVevo
