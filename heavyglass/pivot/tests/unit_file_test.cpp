// Turnara's unit data file over a form with the controls the file reads,
// and the product form's save.
#include "heavyglass/pivot/unit_file.h"

#include <gtest/gtest.h>

#include <memory>

#include "heavyglass/common/form/start_form.h"
#include "heavyglass/common/testing/form_entries.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/common/testing/unit_files.h"
#include "heavyglass/pivot/frm_turnara.h"
#include "heavyglass/pivot/testing/unit_form.h"
#include "platform/basic/dates.h"
#include "platform/basic/format.h"
#include "platform/ini/ini.h"

namespace heavyglass::modTurnara {
namespace {

using UnitForm = testing::TurnaraUnitForm;

// Takes a unit through a file and back without the product form. UnitForm stands in for both form
// arguments of UnitElements and LoadUnitValues, and the fixture supplies the two Click effects the
// real form would have: the style index and the slot kinds.
class TurnaraUnitFileTest : public ::testing::Test {
  protected:
    TurnaraUnitFileTest() {
        // The product form's style list sets the unit's style as it is chosen.
        form.DoorStyle.Click = [this] { u.DoorStyleIndex = form.DoorStyle.ListIndex(); };
    }
    std::string Save() {
        return testing::SaveUnitFile(run.home / "Quotes/unit.xml", kFileType,
                                     UnitElements(form, form));
    }
    void Load(const std::string& path) {
        // The unit is emptied before the file is read, so values of the previous unit do not show
        // through. ClampEdge survives this: a file without HngEdge leaves the value that was
        // there.
        ResetUnit();
        const UnitReader file(path);
        // The product form's Click keeps the slot's kind.
        auto clicked = [this](bool left, int j) {
            (left ? u.LeftSlots : u.RightSlots)[j].Kind = form.Slot(left, j).Text();
        };
        // Only the slot callback is given; the other one stays null. The reader sets a slot's text
        // and then calls back, which is how Kind gets its value in these tests.
        LoadUnitValues(file, form, form, {nullptr, clicked});
    }
    // A file of these elements only.
    std::string Write(const std::vector<std::pair<std::string, std::string>>& values) {
        return testing::SaveUnitFile(run.home / "Quotes/old.xml", kFileType,
                                     testing::TextElements(values));
    }
    // The order of these members matters: the program run is set up before the form is built and
    // torn down after it. The unit is a reference to the shared state, so replacing that state as
    // a whole is seen through u at once.
    testing::ProgramRun run{kTurnara};
    UnitForm form;
    UnitState& u = SharedVariables::Unit();
};

TEST_F(TurnaraUnitFileTest, AUnitComesBackAsItWasWritten) {
    form.DoorStyle.SetListIndex(kCurbToHeader);
    form.cmbColor.SetListIndex(4);
    // The sizes agree with each other: the two French doors of 30.5625 and 30.5 make 61.0625, and
    // a 12 panel on each side brings the total to 85.0625.
    testing::SetTexts(form, {{"cmbDrGlass", "Clear"},
                             {"txtDoorWidth", "61.0625"},
                             {"txtTotal", "85.0625"},
                             {"txtDrHeight", "80"},
                             {"txtUnitHeight", "80"}});
    form.optFrench.SetValue(true);
    form.d1 = 30.5625, form.d2 = 30.5;
    form.Slot(true, 0).SetText("Lev Inline");
    form.Slot(true, 1).SetText("Wall");
    form.Slot(false, 0).SetText("Lev Inline");
    form.Slot(false, 1).SetText("Wall");
    u.LeftSlots[0].Width = 12, u.RightSlots[0].Width = 12;
    // The leading blank and the double blank belong to the value and have to survive the file, as
    // do the blanks around the header text below.
    u.LeftSlots[0].Plumb1 = " 1/4  out";
    u.strHeadrLev = " 1/8 Soffit ", u.drHeadVal = 0.125;
    u.BasePlate = 3, u.ClampEdge = 9, u.AtTop = kHeader, u.AtBtm = 4;
    u.manualClamps = true;
    u.ManualClamps = {{"Left panel(0)", "GTW", "Top(3)", "8", "Left(1)"},
                      {"Left panel(1)", "GTW", "Top(3)", "8", "Left(1)"},
                      {"Right panel(0)", "GTW", "Bottom(4)", "6", "Right(2)"}};
    // The middle clamp of three is marked deleted. The writer leaves it out and closes the gap, so
    // the count is 2 and the right panel's clamp, third here, becomes number 2 in the file.
    u.ManualClamps[1].Deleted = true;
    u.ManualHooks = {{"Right panel(0)", 4, 6}};
    // With its one hook deleted, the list is written with a count of 0.
    u.ManualHooks[0].Deleted = true;
    u.Contact = "Pat";
    // An empty order number gives no element at all, not an empty one.
    u.ordnumber.clear();
    form.CoverText.SetText("first\r\nsecond");
    const std::string path = Save();
    const UnitReader written(path);
    EXPECT_EQ(written.Value("OrderAsKD"), "0");
    EXPECT_EQ(written.Value("manualClampCount"), "2");
    EXPECT_EQ(written.Value("cPanelLoc2"), "Right panel(0)");
    EXPECT_EQ(written.Value("manualHooksCount"), "0");
    EXPECT_FALSE(written.Has("ordnumber"));
    EXPECT_FALSE(written.Has("dblLeftPanelWidth1"));  // a wall holds no panel

    // Unit and form are both moved away from the saved values first; otherwise a value the reader
    // skipped would still pass the checks below.
    SharedVariables::Unit() = UnitState{};
    form.DoorStyle.SetListIndex(0);
    form.cmbColor.SetListIndex(0);
    form.OptHngLeft.SetValue(true);
    form.d1 = form.d2 = 0;
    for (forms::TextBox* b : {&form.txtDoorWidth, &form.txtDrHeight, &form.CoverText})
        b->SetText("");
    // Different from the saved 9 on purpose. Since ClampEdge outlives the reset, only the file can
    // turn 8 into 9.
    u.ClampEdge = 8;
    u.Contact.clear();
    Load(path);
    EXPECT_EQ(u.DoorStyleIndex, kCurbToHeader);
    EXPECT_EQ(form.cmbColor.ListIndex(), 4);
    EXPECT_EQ(form.txtDoorWidth.Text(), "61.0625");
    EXPECT_EQ(form.txtDrHeight2.Text(), "80");  // none written: the first height
    EXPECT_TRUE(form.optFrench.Value());
    EXPECT_DOUBLE_EQ(form.d1, 30.5625);
    EXPECT_DOUBLE_EQ(form.d2, 30.5);
    EXPECT_EQ(u.strHeadrLev, " 1/8 Soffit ");
    EXPECT_EQ(u.LeftSlots[0].Plumb1, " 1/4  out");
    EXPECT_DOUBLE_EQ(u.RightSlots[0].Width, 12);
    EXPECT_EQ(u.BasePlate, 3);
    EXPECT_EQ(u.ClampEdge, 9);
    EXPECT_EQ(u.AtTop, kHeader);
    ASSERT_EQ(u.ManualClamps.size(), 2u);
    EXPECT_EQ(u.ManualClamps[1].PanelLoc, "Right panel(0)");
    EXPECT_TRUE(u.ManualHooks.empty());
    // An XML reader turns a raw carriage return and line feed into a line feed alone, so the pair
    // comes back only if the file code takes care of it.
    EXPECT_EQ(form.CoverText.Text(), "first\r\nsecond");
    // Loading leaves today's date here, although the test never sets one.
    EXPECT_EQ(u.Entered, basic::FormatDate(basic::Today(), "mm/dd/yyyy"));
    // The contact was filled when the unit was saved, yet opening the file does not bring it back.
    EXPECT_TRUE(u.Contact.empty());
    EXPECT_TRUE(u.ordnumber.empty());
}

TEST_F(TurnaraUnitFileTest, AnOlderFileReadsItsOwnWay) {
    u.ClampEdge = 7;  // the start form's, from the settings
    form.txtDoorWidth.SetText("30");
    form.cmbColor.SetListIndex(1);
    // Older spellings in one file: flags as -1, 0 or True, the colour by name instead of list
    // index, one TvnPnlHalf for both panel sides, and mPanelLoc where clamps are now written with
    // cPanelLoc. There is no total, no HngEdge and no level side.
    Load(Write({{"TvnPnlHalf", "-1"},
                {"sDoorStyle", "Curb to Header"},
                {"scmbColor", "Gold"},
                {"txtDoorWidth", "30"},
                {"varLeftOfDoor0", "Lev Inline"},
                {"dblLeftPanelWidth0", "12"},
                {"strLeftPlumb10", "1/4  out"},
                {"strLeftLevel10", "11/16 rise"},
                {"varLeftOfDoor1", "Wall"},
                {"AtTop", "0"},
                {"manualClampCount", "1"},
                {"mPanelLoc1", "Left panel(0)"},
                {"manualTbarCount", "1"},
                {"manualHooksCount", "1"},
                {"OffsetClamps", "True"},
                {"MiterHeaders", "-1"},
                {"Pellor", "0"}}));
    EXPECT_TRUE(u.LPnlHalf && u.RPnlHalf);
    EXPECT_EQ(form.cmbColor.ListIndex(), 1);  // "Gold" names no finish here
    // The reader puts the blank back in front of 1/4, while 11/16 below stays as written.
    EXPECT_EQ(u.LeftSlots[0].Plumb1, " 1/4  out");
    EXPECT_EQ(u.LeftSlots[0].Level1, "11/16 rise");
    // The file says 0, but a Curb to Header door comes back with a header at its top.
    EXPECT_EQ(u.AtTop, kHeader);
    // The missing total is worked out: door 30 plus left panel 12 makes 42.
    EXPECT_EQ(form.txtTotal.Text(), "42");
    EXPECT_EQ(u.ClampEdge, 7);
    // One mPanelLoc1 serves the first clamp, T-bar and hook alike. The at() calls throw if a list
    // came back empty.
    for (const std::string& loc : {u.ManualClamps.at(0).PanelLoc, u.ManualTbars.at(0).PanelLoc,
                                   u.ManualHooks.at(0).PanelLoc})
        EXPECT_EQ(loc, "Left panel(0)");
    EXPECT_TRUE(u.OffsetClamps && u.MiterHeaders);
    EXPECT_FALSE(u.Pellor);
    // Neither value is in the file; these are what a unit has when the file is silent.
    EXPECT_EQ(u.drLevSide, "Right");
    EXPECT_EQ(u.drHeadMove, "Rise");
}

TEST_F(TurnaraUnitFileTest, TheOrderAsKdFlagIsToldOnOpening) {
    // Queued before loading, because the box comes up while the file is read.
    run.host.Answer("Option selected to 'Order as KD'", "OK");
    Load(Write({{"OrderAsKD", "1"}}));
    EXPECT_EQ(run.host.Messages().size(), 1u);
    Load(Write({{"OrderAsKD", "0"}}));
    // Messages add up over both loads, so a count still at 1 means that the flag of 0 raised none.
    EXPECT_EQ(run.host.Messages().size(), 1u);
}

TEST_F(TurnaraUnitFileTest, AFixaraFileIsRefused) {
    const std::string path = testing::SaveUnitFile(run.home / "Quotes/fixara.xml", "Fixara");
    // The file names another program's type and holds no elements besides, so the type alone
    // brings the refusal.
    EXPECT_EQ(testing::UnitFileRefusal(path, kFileType), "Invalid XML Format");
}

TEST(TurnaraSaveTest, TheProductFormSavesAQuoteAndOpensItsMenus) {
    testing::ProgramRun run{kTurnara, testing::ProgramRun::Fill::FromTemplate};
    auto& f = static_cast<frmTurnara&>(run.host.Adopt(std::make_unique<frmTurnara>()));
    f.Show();
    ASSERT_FALSE(f.menus.mnuSave->Enabled());
    ASSERT_TRUE(f.SaveUnit(kDataFileName));
    // Saving under kDataFileName succeeds but leaves the menu off; only the save under a quote
    // number switches it on.
    EXPECT_FALSE(f.menus.mnuSave->Enabled());  // the mailed copy is no quote
    ASSERT_TRUE(f.SaveUnit("10042"));
    EXPECT_TRUE(f.menus.mnuSave->Enabled() && f.menus.mnuNew->Enabled());
    EXPECT_EQ(UnitReader(run.home / "Quotes/10042.xml").Value("FileType"), "Turnara");
    f.Unload();
    // Destroys the unloaded form while the run still exists. The active form is then cleared,
    // since that global pointer would otherwise carry over into the next test.
    run.host.CollectUnloaded();
    SetActiveForm(nullptr);
}

}  // namespace
}  // namespace heavyglass::modTurnara

namespace heavyglass::modTurnara {
namespace {

// Starts without a product form, because ImportUnit has to open it. The tests reach it through
// Form() only after the import has succeeded.
class TurnaraImportTest : public ::testing::Test {
  protected:
    ~TurnaraImportTest() override { run.CloseForms(); }
    // Null when no form is active or the active one is of another type.
    frmTurnara* Form() { return dynamic_cast<frmTurnara*>(ActiveForm()); }
    std::string Written() {
        UnitWriter writer(kFileType);
        writer.Write(UnitElements(*Form(), *Form()));
        return writer.Text();
    }
    testing::ProgramRun run{kTurnara, testing::ProgramRun::Fill::FromTemplate};
    UnitState& u = SharedVariables::Unit();
};

TEST_F(TurnaraImportTest, AHandedOverQuoteOpensWithItsDoorsPanelsAndClamps) {
    run.host.AnswerOthers(std::string("OK"));
    // Total 85.0625 is the doors' 61.0625 plus the two inline panels of 12; the 24 wide return on
    // the left does not add to it. Hinge value 3 stands for French doors.
    const std::string path = run.home.Write(
        "Quotes/20002.xml",
        "<TvnUnit><FileType>Turnara</FileType><sDoorStyle>Curb to Header</sDoorStyle>"
        "<scmbColor>4</scmbColor><scmbDrGlass>Clear</scmbDrGlass>"
        "<txtDoorWidth>61.0625</txtDoorWidth><txtTotalOpening>85.0625</txtTotalOpening>"
        "<txtDrHeight>80</txtDrHeight><txtUnitHeight>80</txtUnitHeight><optHinge>3</optHinge>"
        "<txtD1>30.5625</txtD1><txtD2>30.5</txtD2>"
        "<varLeftOfDoor0>Lev Inline</varLeftOfDoor0><dblLeftPanelWidth0>12</dblLeftPanelWidth0>"
        "<dblLeftPanelHeightL0>80</dblLeftPanelHeightL0><dblLeftPanelHeightR0>80</"
        "dblLeftPanelHeightR0>"
        "<intLeftPost0>180</intLeftPost0><varLeftOfDoor1>Lev Return</varLeftOfDoor1>"
        "<dblLeftPanelWidth1>24</dblLeftPanelWidth1><intLeftPost1>90</intLeftPost1>"
        "<varLeftOfDoor2>Wall</varLeftOfDoor2>"
        "<varRightOfDoor0>Lev Inline</varRightOfDoor0><dblRightPanelWidth0>12</dblRightPanelWidth0>"
        "<intRightPost0>180</intRightPost0><varRightOfDoor1>Wall</varRightOfDoor1>"
        "<AtTop>5</AtTop><HngEdge>9</HngEdge><manualClamps>True</manualClamps>"
        "<manualClampCount>1</manualClampCount><cPanelLoc1>Left panel(1)</cPanelLoc1>"
        "<mClampType1>GTW</mClampType1><mClampLocation1>Left(1)</mClampLocation1>"
        "<mClampOffset1>8</mClampOffset1><mOffsetFrom1>Top(3)</mOffsetFrom1></TvnUnit>");
    // The import is given only the quote number and finds Quotes/20002.xml from it, which the
    // check of UnitFilePath confirms.
    u.CurrentQuote = "20002";
    ASSERT_TRUE(ImportUnit(Importing()));
    frmTurnara& f = *Form();
    EXPECT_EQ(u.UnitFilePath, path);
    EXPECT_TRUE(f.Visible());
    // An opened quote already has its number, so saving is possible at once.
    EXPECT_TRUE(f.menus.mnuSave->Enabled());
    EXPECT_EQ(u.DoorStyleIndex, kCurbToHeader);
    EXPECT_EQ(f.cmbColor.Text(), "Matte Black");
    EXPECT_TRUE(f.optFrench.Value());
    EXPECT_DOUBLE_EQ(*f.D1(), 30.5625);
    EXPECT_EQ(f.panels.cmbLeftOfDoor(1).Text(), "Lev Return");
    EXPECT_TRUE(f.panels.cmbLeftOfDoor(2).Visible());
    EXPECT_DOUBLE_EQ(u.LeftSlots[1].Width, 24);
    EXPECT_EQ(f.panels.cmbRightOfDoor(1).Text(), "Wall");
    EXPECT_EQ(u.ClampEdge, 9);
    ASSERT_EQ(u.ManualClamps.size(), 1u);
    // Elements count from 1 and the vector from 0: cPanelLoc1 is entry 0.
    EXPECT_EQ(u.ManualClamps[0].PanelLoc, "Left panel(1)");
    // Written again, the unit is the file it came from.
    const std::string again = Written();
    // Searching for single elements leaves the writer free to add others or to change their order.
    for (const char* element :
         {"<varLeftOfDoor1>Lev Return</varLeftOfDoor1>", "<HngEdge>9</HngEdge>",
          "<optHinge>3</optHinge>", "<cPanelLoc1>Left panel(1)</cPanelLoc1>",
          "<scmbColor>4</scmbColor>", "<sDoorStyle>Curb to Header</sDoorStyle>"})
        EXPECT_NE(again.find(element), std::string::npos) << element;
}

TEST_F(TurnaraImportTest, AMissingHandedOverQuoteEmptiesItsKeyWithoutAWord) {
    modINI::WriteSetting("Turnara", "dealer_Quote", "1042", Start().SettingsPath);
    // No file is written for this number, so the import has a key to clear and nothing to open.
    u.CurrentQuote = "1042";
    EXPECT_FALSE(ImportUnit(Importing()));
    // The fallback text tells an emptied key, which reads as "", from one that was removed.
    EXPECT_EQ(modINI::ReadIni("Turnara", "dealer_Quote", "<missing>", Start().SettingsPath), "");
    EXPECT_TRUE(run.host.Messages().empty());
}

}  // namespace
}  // namespace heavyglass::modTurnara
