/*
 * Takes units through their XML form and back: saving, reopening, reading older files, importing a
 * quote handed over by another program, and keeping the quote's database row in step with its
 * file. Most comparisons work on the text of UnitXml, taken once before the form is unloaded and
 * once after the file is loaded again, so a lost or altered element shows as the first difference.
 * Unloading the form puts the shared unit back to a new one, so nothing can pass by being left
 * over. Message boxes come up while a file loads, so their answers have to be queued before the
 * call.
 */
#include "heavyglass/hinge/unit_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "heavyglass/common/documents/quote_rows.h"
#include "heavyglass/common/testing/first_difference.h"
#include "heavyglass/common/testing/form_entries.h"
#include "heavyglass/common/testing/running_copy.h"
#include "heavyglass/common/testing/saved_quotes.h"
#include "heavyglass/hinge/swingara_program.h"
#include "heavyglass/hinge/tests/swingara_fixture.h"
#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/db/rowset.h"
#include "platform/sys/paths.h"
#include "suite/quote_rows.h"

namespace heavyglass::modSwingara {
namespace {

using SharedVariables::Unit;

using heavyglass::testing::FirstDifference;

// Holds the filled unit the round trips share, the changes that reopening makes to it, and the
// answers to the boxes it raises.
class SwingaraUnitFileTest : public testing::SwingaraTest {
  protected:
    // A unit with a value other than a new unit's in every element.
    void FillUnit(frmSwingara& f) {
        // The boxes come up while the controls below are set, so the answers must be waiting by
        // then.
        host.Answer("Only the Beveled-HD Adj", "OK");
        host.Answer("Is this an OPERABLE Transom?", "Yes");
        UnitState& u = Unit();
        u.Qty = 2;
        u.TvnHalf = u.RPnlHalf = true;
        u.NoInstall = u.NoChannel = u.drDeductInline = true;
        f.glassFrame.cmbColor.SetListIndex(5);
        testing::SetTexts(f, {{"cmbDrGlass", "Clear"},
                              {"txtDoorWidth", "28.4375"},
                              {"txtTotal", "64.5"},
                              {"txtDrHeight", "72"},
                              {"txtDrHeight2", "72.5"}});
        f.ckToSoffit.SetValue(1);
        f.ckTransom.SetValue(1);
        f.menus.mnuOperable->SetChecked(true);
        f.txtUnitHeight.SetText("80");
        f.txtUnitHeight2.SetText("80.25");
        f.optFrench.SetValue(true);
        // The two values add up to the door width entered above: 14.25 + 14.1875 = 28.4375.
        f.SetD1(14.25);
        f.SetD2(14.1875);
        u.drLevSide = "Left", u.strDoorLev = " 1/4  rise", u.drLevMove = "Fall", u.drLevVal = 0.25;
        u.strHeadrLev = " 1/8  drop", u.drHeadMove = "Fall", u.drHeadVal = 0.125;
        u.HngType = 3, u.HngRange = 1, u.HngEdge = 9, u.BackPlate = 1, u.HngFace = 1;
        u.drBtmGap = 0.5, u.drDeduct = 0.375, u.drTopGap = 0.25;
        // The setbacks and wall deducts all differ from one another, so two elements swapped on
        // writing or reading would show in the comparison.
        u.setbNone = 0.1, u.setbLow = 0.2, u.setbHigh = 0.3, u.setbClip = 0.4, u.setbClamp = 0.5;
        u.walldNone = 0.6, u.walldLow = 0.7, u.walldHigh = 0.8, u.walldClip = 0.9,
        u.walldClamp = 1.1;
        u.nchType = 1, u.nchHole = 0.75, u.nchSpan = 2.5, u.nchEdge = 1.625;
        f.walls.cmbLeftWallPlumb.SetText(" 1/8  in");
        f.walls.cmbRightWallPlumb.SetText(" 3/16 out");
        // Two panels, an angled wall and a plain wall. The kind goes into both the box and the
        // slot, so that form and unit agree before anything is written.
        const char* left[] = {"Lev Inline", "Nch Return", "Wall  45 deg", "Wall"};
        for (int i = 0; i < 4; ++i) {
            f.panels.cmbLeftOfDoor(i).SetText(left[i]);
            u.LeftSlots[i].Kind = left[i];
        }
        f.panels.cmbRightOfDoor(0).SetText("But Inline");
        f.panels.cmbRightOfDoor(1).SetText("Wall");
        // The sizes depend on the index, so values that landed in the wrong slot would be noticed.
        // The fourth slot gets none, because a plain wall keeps only its kind.
        for (int i = 0; i < 3; ++i) {
            PanelSlot& s = u.LeftSlots[i];
            s.Width = 10 + i, s.HeightL = 70 + i, s.HeightR = 71 + i;
            s.ButtressWidth = 1, s.ButtressHeight = 2, s.ButtressWidth2 = 3, s.ButtressHeight2 = 4;
            s.Plumb1 = " 1/16 in", s.Plumb2 = "Plumb", s.Level1 = " 3/8  drop", s.Level2 = "Level";
            s.Level3 = "15/16 rise", s.Soffit = " 1/2  rise";
            // The post angle and the caption set further down belong together: 180 goes with
            // Inline, -90 with -90 Deg.
            s.Post = static_cast<int16_t>(i == 0 ? 180 : -90);
            s.Change = s.MiterGlass = s.GlassKD = s.StockCustom = true;
            s.MiterStyle = 2;
            f.panels.PostLeftOfDoor(i).SetCaption(i == 0 ? "Inline" : "-90 Deg");
        }
        u.RightSlots[0].Width = 12.5;
        u.HingeSeal = 3, u.AcrylicDam = u.MetalDam = u.Threshold = true;
        u.DoorHandle = 26, u.DoorStrike = 5, u.DoorSweep = 2;
        f.menus.mnuIncludeGTG->SetChecked(true);
        u.GtgOpenClosed = 1, u.clampFace = 2;
        f.ckGlassKD.SetValue(1);
        u.booDoorStockCustom = false;
        f.optNoDoor.SetValue(1);
        f.ck3Hinges.SetValue(1);
        u.glassOnly = true;
        u.cpSpan = 8.5f, u.tbSpan = 24, u.cpEdge = 2.5f, u.cpRise = 36;
        u.PanelInstall = 3;
        u.OffsetClamps = u.LargeWallClamps = u.MouseEarLarge = u.SleeveOverAtWall = true;
        u.MiterHeaders = u.Pellor = u.PellorWash = u.ThumbNotch = u.manualClamps = true;
        u.AtWall = 4, u.AtTop = 5, u.AtBtm = 1, u.WallGap = 0.0625, u.BtmGap = 0.125,
        u.TopGap = 0.1875;
        // The two records differ in kind, place and measure, so their order and fields can be told
        // apart after reading.
        u.ManualClamps = {{"Left panel(0)", "Clamp", "Top(3)", "4", "Left(1)"},
                          {"Left panel(1)", "Clip", "Left(1)", "6.5", "Top(3)"}};
        u.ManualTbars = {{"Left panel(0)", 24, 3.5, 40, true, false}};
        u.ManualHooks = {{"Left panel(1)", 2, 5.5}};
        u.xHardware[2] = 3;
        u.partsLocked = true;
        u.LockReason = "Special by dealer";
        u.Parts = {{"P-1", "2", "2", "72 in", "10.5", "5.25"}, {"P-2", "1", "1", "", "3", "3"}};
        // The apostrophe in the name means that both the XML and the inserted quote row have to
        // cope with a quote character.
        u.customername = "Dale's Glass", u.customernumb = "C1234", u.customercity = "Lorn";
        u.customerstat = "OR", u.Comments = "Rush", u.Complaint = "1", u.ReturnEmail = "a@b.c";
        u.ordnumber = "A-77", u.BuildDate = "01/02/2027", u.ShipDate = "01/09/2027",
        u.ordship = "UPS";
        u.ordfactor = "B500";
        u.ordpart = "NXX1";  // the reader derives it again
        // The line break has no plain form in the file: it is written as an escaped br and must
        // come back as a carriage return and line feed.
        f.notes.CoverText.SetText("First line\r\nSecond line");
    }
    // The unit as the opened form shows it: it applies its edge choices
    // again, so their deducts follow them and the angled wall takes wall
    // None; the first activation tells of the locked parts list and the
    // finish's hinges.
    void AsOpenedAgain() {
        // Call this after FillUnit and before the XML used for comparison is taken; otherwise that
        // text would still hold the edge choices and parts which reopening changes. The tests that
        // go through ImportUnit or a hand-over need it, while the one that calls LoadUnitXml
        // directly compares without it.
        UnitState& u = Unit();
        u.SleeveOverAtWall = false;
        u.AtWall = 0;
        // The wall gap of 0.6 is the walldNone that FillUnit stored, which applies now that AtWall
        // is 0.
        u.WallGap = 0.6, u.BtmGap = 0.2625, u.TopGap = 0.75;
        host.Answer("Parts Locked flag is ON.", "OK");
        host.Answer("Only the Beveled-HD Adj", "OK");
        // A glass-only unit lists its stock door glass alone, lock or not.
        u.Parts.clear();
    }
    // The filled unit's notch and deducts are not the standard ones: told
    // while it loads.
    void AnswerNonStandard() {
        // Queue these before the load. They cover the notch and the door, panel and wall deducts,
        // all of which FillUnit moves off their standard.
        for (const char* box : {"Non-standard notch dimensions", "Non-standard door deducts",
                                "Non-standard panel deducts", "Non-standard wall deducts"})
            host.Answer(box, "OK");
    }
};

TEST_F(SwingaraUnitFileTest, AQuoteSavedAndReopenedKeepsEveryElement) {
    frmSwingara& f = Form();
    FillUnit(f);
    const std::string written = UnitXml(f);
    EXPECT_NE(written.find("<CoverText>First line&lt;br&gt;Second line</CoverText>"),
              std::string::npos);
    // The wall's kind is followed directly by the first right slot, which shows that no sizes,
    // levels or post are written for it.
    EXPECT_NE(written.find("<varLeftOfDoor3>Wall</varLeftOfDoor3><varRightOfDoor0>"),
              std::string::npos)
        << "a wall keeps only its kind";
    // Counts of 0 are left out; FillUnit sets only the item at index 2.
    EXPECT_EQ(written.find("xHardware0"), std::string::npos);
    ASSERT_TRUE(SaveUnitXml("12345"));
    f.Unload();
    // The quantity was 2, so 1 shows that unloading has reset the unit and that what is compared
    // below comes from the file.
    EXPECT_EQ(Unit().Qty, 1);

    AnswerNonStandard();
    LoadUnitXml(home / "Quotes/12345.xml");
    frmSwingara& again = Form();
    EXPECT_NE(&again, &f);
    // An empty result means that the two texts agree. Comparing the written form covers elements
    // that no single check here names.
    EXPECT_EQ(FirstDifference(UnitXml(again), written), "");
    EXPECT_EQ(again.notes.CoverText.Text(), "First line\r\nSecond line");
    EXPECT_EQ(Unit().LeftSlots[2].Kind, "Wall  45 deg");
    EXPECT_FALSE(Unit().ManualClamps[1].Deleted);
}

TEST_F(SwingaraUnitFileTest, OlderFilesReadThroughTheirOldElements) {
    // The file gives a thickness for the left panels but none for the right ones, a finish by
    // name, one door height, a level text without its leading blank, and a clamp of which only the
    // location is stored.
    const std::string path = home.Write(
        "Quotes/old.xml",
        "<TvnUnit><FileType>Swingara</FileType><TvnPnlHalf>True</TvnPnlHalf>"
        "<LPnlHalf>False</LPnlHalf><scmbColor>Polished Brass</scmbColor>"
        "<txtDoorWidth>30</txtDoorWidth><txtDrHeight>72</txtDrHeight><varRightOfDoor0>Lev Inline"
        "</varRightOfDoor0><dblRightPanelWidth0>12</dblRightPanelWidth0><strRightLevel10>3/8  drop"
        "</strRightLevel10><AtTop>2</AtTop><SleeveOver90>1</SleeveOver90>"
        "<manualClampCount>1</manualClampCount><mPanelLoc1>Right panel(0)</mPanelLoc1></TvnUnit>");
    host.Answer("This quote's file", "OK");  // it lacks what newer files hold
    LoadUnitXml(path);
    frmSwingara& f = Form();
    const UnitState& u = Unit();
    // The left panels keep their own False, while the right ones, having no element, take the True
    // of TvnPnlHalf.
    EXPECT_FALSE(u.LPnlHalf);
    EXPECT_TRUE(u.RPnlHalf);
    EXPECT_EQ(f.glassFrame.cmbColor.ListIndex(), 1);
    // With no second height in the file, the first one is used for both sides.
    EXPECT_EQ(f.txtDrHeight2.Text(), "72");
    // The total is not in the file either, so it is worked out: 30 + 12 = 42.
    EXPECT_EQ(f.txtTotal.Text(), "42");  // the door and the first inline panel
    EXPECT_EQ(u.RightSlots[0].Level1, " 3/8  drop");
    // The old pair of elements is read as one choice: AtTop 2 together with SleeveOver90 1 becomes
    // 6.
    EXPECT_EQ(u.AtTop, 6);
    ASSERT_EQ(u.ManualClamps.size(), 1u);
    // Elements of the clamps are numbered from 1, so mPanelLoc1 fills the record at index 0.
    EXPECT_EQ(u.ManualClamps[0].PanelLoc, "Right panel(0)");
    EXPECT_EQ(u.ordpart, "NIC1");  // derived, not read
}

TEST_F(SwingaraUnitFileTest, EveryExtraHardwareItemComesBackAndOlderCountsStillRead) {
    // Sixteen counts were all an older file could hold; the seals, drips,
    // dam and tape lie beyond them.
    host.Answer("This quote's file", "OK");
    LoadUnitXml(home.Write(
        "Quotes/x.xml",
        "<TvnUnit><FileType>Swingara</FileType><scmbColor>0</scmbColor><xHardware3>2</xHardware3>"
        "<xHardware15>1</xHardware15><xHardware20>4</xHardware20>"
        "<xHardware22>1</xHardware22><xHardware24>8.9e119</xHardware24>"
        "<xHardware25>x</xHardware25></TvnUnit>"));
    const auto& x = Unit().xHardware;
    EXPECT_EQ(x[3], 2);
    EXPECT_EQ(x[15], 1);
    EXPECT_EQ(x[20], 4);
    EXPECT_EQ(x[22], 1);
    // A count that does not fit or is no number becomes 0, and the load goes on with the other
    // items.
    EXPECT_EQ(x[24], 0);  // past a whole number's range
    EXPECT_EQ(x[25], 0);
    const std::string written = UnitXml(Form());
    // Item 20 is followed directly by item 22, since the empty count between them is not written.
    EXPECT_NE(written.find("<xHardware20>4</xHardware20><xHardware22>1</xHardware22>"),
              std::string::npos);
}

TEST_F(SwingaraUnitFileTest, TheAluminiumCPullsOfOlderFilesReadAsTheCPullsNowOffered) {
    // The first number is the code in the file, the second the code expected in the unit. 7 and 1
    // are translated, while 12 is current already and must pass unchanged.
    for (auto [stored, read] : {std::pair{7, 11}, std::pair{1, 10}, std::pair{12, 12}}) {
        // Every round loads a file anew and is asked again, so the answer is queued inside the
        // loop.
        host.Answer("This quote's file", "OK");
        LoadUnitXml(home.Write(
            "Quotes/p.xml",
            "<TvnUnit><FileType>Swingara</FileType><scmbColor>0</scmbColor><DoorHandle>" +
                std::to_string(stored) + "</DoorHandle></TvnUnit>"));
        EXPECT_EQ(Unit().DoorHandle, read) << stored;
        // The checks leave the unit as it is.
        Form().display();
        EXPECT_EQ(Unit().DoorHandle, read) << stored;
        // The next round has to start from a new unit, or it could find the handle of this one.
        Form().Unload();
    }
}

TEST_F(SwingaraUnitFileTest, TheFactorCodeGivesThePriceFactor) {
    host.Answer("This quote's file", "OK");
    LoadUnitXml(home.Write(
        "Quotes/f.xml",
        "<TvnUnit><FileType>Swingara</FileType><scmbColor>0</scmbColor><ordfactor>B500S450"
        "</ordfactor><ordpart>ZZZZ</ordpart></TvnUnit>"));
    // Of the two codes in B500S450 the last one counts: 450 / 1000 = 0.45, where B500 would have
    // given 0.5. The part number in the file is ignored, because it is derived again.
    EXPECT_DOUBLE_EQ(Unit().PriceFactor, 0.45);
    EXPECT_NE(Unit().ordpart, "ZZZZ");
}

TEST_F(SwingaraUnitFileTest, AReopenedQuoteKeepsItsOwnNotchValues) {
    bool handlerRan = false;
    // Replaces the handler on the open form, so that a selection which raises Click during the
    // load is noticed.
    Form().cmbHingeType.Click = [&] { handlerRan = true; };
    const std::string path = home.Write(
        "Quotes/n.xml",
        "<TvnUnit><FileType>Swingara</FileType><scmbColor>0</scmbColor><HngType>3</"
        "HngType><HngFace>1</HngFace>"
        "<BackPlate>1</BackPlate><HngRange>0</HngRange><nchHole>0.75</nchHole></TvnUnit>");
    host.Answer("Non-standard notch dimensions", "OK");
    host.Answer("This quote's file", "OK");
    LoadUnitXml(path);
    // HngType counts from 1 and the list from 0, so type 3 is index 2.
    EXPECT_EQ(Form().cmbHingeType.ListIndex(), 2);
    EXPECT_FALSE(handlerRan);
    EXPECT_DOUBLE_EQ(Unit().nchHole, 0.75);
    // Counts over all boxes shown since the test began. The count must therefore still be 1 after
    // the second load, which shows that no further message came.
    auto toldNotch = [&] {
        const std::vector<std::string> shown = Shown();
        return std::count(shown.begin(), shown.end(), "Non-standard notch dimensions being used");
    };
    // Told once while loading, and kept.
    EXPECT_EQ(toldNotch(), 1);
    EXPECT_FALSE(Unit().StandardNotch);
    // Without the warning setting: kept, not told.
    modINI::WriteSetting("Swingara", "NS_Warning", "1", Start().SettingsPath);
    Form().Unload();
    host.Answer("This quote's file", "OK");
    LoadUnitXml(path);
    EXPECT_EQ(toldNotch(), 1);
    EXPECT_FALSE(Unit().StandardNotch);
}

TEST_F(SwingaraUnitFileTest, ATypedOrderNumberNamesAQuoteFileOnly) {
    Form();
    host.AnswerOthers("OK");
    // Names with a path separator or a parent folder are refused with a message, and nothing is
    // written. An ordinary number with a hyphen, as tried last, goes through.
    for (const char* name : {"../../Settings/x", "a/b", ".."}) {
        EXPECT_FALSE(SaveUnitXml(name)) << name;
        EXPECT_FALSE(home.Exists("Settings/x.xml"));
    }
    EXPECT_TRUE(SaveUnitXml("A-77"));
    EXPECT_TRUE(home.Exists("Quotes/A-77.xml"));
}

using heavyglass::testing::SavedQuoteRows;
// Rows stored under a quote number: 0 once a quote has been taken out of the store, 1 after it was
// saved.
int Rows(const std::string& id) { return SavedQuoteRows(id); }

TEST_F(SwingaraUnitFileTest, UnableToSaveLeavesTheQuoteRowAlone) {
    Form();
    UnitState& u = Unit();
    u.customername = "First";
    UnitDBase::InsertQuoteRow("20001");
    u.customername = "Changed";
    // With this path the unit file cannot be saved. The row may change only after its file was
    // written, so it has to keep the earlier name.
    u.UnitFilePath = home / "Quotes/unit.dat";
    host.Answer("Unable to save", "OK");
    SaveUnit("");
    db::Connection c;
    c.Open(sys::ResolvePath("Customer.db"), db::Mode::ReadOnly, "vusk");
    EXPECT_EQ(c.Query("SELECT CustomerN FROM SavedUnits WHERE ID = '20001'").Fields(0).ToString(),
              "First");
    // Without the path the save goes by the quote number, succeeds, and now updates the same row.
    u.UnitFilePath.clear();
    SaveUnit("20001");
    db::Connection again;
    again.Open(sys::ResolvePath("Customer.db"), db::Mode::ReadOnly, "vusk");
    EXPECT_EQ(
        again.Query("SELECT CustomerN FROM SavedUnits WHERE ID = '20001'").Fields(0).ToString(),
        "Changed");
}

TEST_F(SwingaraUnitFileTest, AHandedOverQuoteWithKillQuoteLoadsAndLeavesTheStore) {
    Form();
    FillUnit(Form());
    AsOpenedAgain();
    UnitState& u = Unit();
    UnitDBase::InsertQuoteRow("20002");
    ASSERT_TRUE(SaveUnitXml("20002"));
    const std::string written = UnitXml(Form());
    Form().Unload();
    // These two are set after the unload, which would have reset them together with the rest of
    // the unit.
    u.CurrentQuote = "20002";
    u.DeleteAfterLoad = true;
    AnswerNonStandard();
    ASSERT_TRUE(ImportUnit());
    EXPECT_EQ(FirstDifference(UnitXml(Form()), written), "");
    // Row and file go together, and only after the load has succeeded, as the unit now lives in
    // the open form alone.
    EXPECT_EQ(Rows("20002"), 0);
    EXPECT_FALSE(home.Exists("Quotes/20002.xml"));
    // The unit is no longer tied to a stored quote: path, number and delete flag are cleared, and
    // the menu offers no Save.
    EXPECT_EQ(u.UnitFilePath, "");
    EXPECT_EQ(u.CurrentQuote, "");
    EXPECT_FALSE(u.DeleteAfterLoad);
    EXPECT_FALSE(Form().menus.mnuSave->Enabled());
}

TEST_F(SwingaraUnitFileTest, AMissingHandedOverQuoteClearsOnlyItsOwnKey) {
    const std::string settings = Start().SettingsPath;
    modINI::WriteSetting("Swingara", "dealer_Quote", "1042", settings);
    Unit().CurrentQuote = "1042";
    EXPECT_FALSE(ImportUnit());
    // The default tells a blanked key from an absent one: the key is still there but empty, so the
    // same missing quote is not tried again.
    EXPECT_EQ(modINI::ReadIni("Swingara", "dealer_Quote", "<missing>", settings), "");
    // Hubara handed over a newer quote meanwhile: it waits for the next import.
    modINI::WriteSetting("Swingara", "dealer_Quote", "1043", settings);
    // The key now names 1043, which is not the quote that failed, so it must stay as it is.
    // Neither attempt shows a message.
    EXPECT_FALSE(ImportUnit());
    EXPECT_EQ(modINI::ReadIni("Swingara", "dealer_Quote", "<missing>", settings), "1043");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SwingaraUnitFileTest, AnotherProgramsFileLoadsNothing) {
    Form().txtDoorWidth.SetText("30");
    Unit().PendingImport = home.Write("other.xml",
                                      "<TvnUnit><FileType>Axlara</FileType>"
                                      "<txtDoorWidth>40</txtDoorWidth></TvnUnit>");
    host.Answer("Invalid XML Format", "OK");
    // The file type is checked before anything is taken over, so the width remains 30 instead of
    // 40 and no path is remembered.
    EXPECT_FALSE(ImportUnit());
    EXPECT_EQ(Form().txtDoorWidth.Text(), "30");
    EXPECT_EQ(Unit().UnitFilePath, "");
}

TEST_F(SwingaraUnitFileTest, AQuoteHandedToTheRunningCopyOpensSavesAndReopensWhole) {
    FillUnit(Form());
    AsOpenedAgain();
    UnitDBase::InsertQuoteRow("20003");
    ASSERT_TRUE(SaveUnitXml("20003"));
    const std::string written = UnitXml(Form());
    Form().Unload();
    // The running copy has to start without an open product form, since the hand-over itself must
    // bring one up.
    SetActiveForm(nullptr);

    // Swingara runs at its start form; Hubara then hands it the quote.
    const testing::RunningCopy copy(kSwingara, SwingaraProgram());
    ASSERT_EQ(ActiveForm(), nullptr);
    const std::string settings = Start().SettingsPath;
    const std::string key = testing::RunningCopy::QuoteKey();
    copy.HandOver("20003");
    AnswerNonStandard();
    // The return value counts the quotes taken over, one in this case.
    EXPECT_EQ(SharedControls::ProcessHandOvers(), 1);
    ASSERT_NE(ActiveForm(), nullptr);
    const std::string loaded = UnitXml(Form());
    // The file names the user who saves it.
    EXPECT_EQ(FirstDifference(basic::Replace(loaded, "<User>" + Start().UserName + "</User>",
                                             "<User>dealer</User>"),
                              written),
              "");
    // The quote has left the store, its key is blank and KillQuote is back to False, so a second
    // pass would find nothing to load.
    EXPECT_EQ(Rows("20003"), 0);
    EXPECT_EQ(modINI::ReadIni("Swingara", key, "<missing>", settings), "");
    EXPECT_EQ(modINI::ReadIni("Swingara", "KillQuote", "<missing>", settings), "False");
    for (forms::Form* f : host.OpenForms()) EXPECT_NE(f->Name(), "StartDoor");

    // Saved as a new quote, it reopens with every element as it came.
    host.Answer("Enter Contact", "");
    // An empty number asks for a new quote. SaveUnitXml is handed in to write the file under the
    // number that is given out.
    const std::string number = UnitDBase::SaveQuote("", SaveUnitXml);
    ASSERT_FALSE(number.empty());
    Form().Unload();
    AnswerNonStandard();
    LoadUnitXml(suite::QuoteFilePath(number));
    // The comparison is with the text taken after the hand-over, which already names this run's
    // user, so no replacement is needed.
    EXPECT_EQ(FirstDifference(UnitXml(Form()), loaded), "");
    EXPECT_EQ(Rows(number), 1);
}

}  // namespace
}  // namespace heavyglass::modSwingara
