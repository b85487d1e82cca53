// Set-up of the hinged and hybrid forms: lists, the dealer's LmoHinge
// defaults, the header refresh with its customer and factor rules, the
// in-house controls and the hinged line's switches.
#include "main/library/form_setup.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "main/forms/names.h"
#include "main/library/finishes.h"
#include "main/library/tests/options_fixture.h"
#include "platform/basic/text.h"
#include "platform/sys/file_lock.h"

namespace hubara::testing {
namespace {

using namespace SharedControls;

// Blocks for the hinged set-up tests that look at the No116 box, the slopes and the step box.
TestFormBlocks WithNo116() {
    TestFormBlocks b;
    b.no116 = b.slopes = b.stepbox = true;
    return b;
}

// Without dealer defaults the lists are filled but nothing is chosen: height and width stay empty,
// neither door style is ticked and the finish index is -1. Slopes, quantity and handle do start
// with a value.
TEST_F(OptionsTest, HingedFormWithoutSettingsOpensEmpty) {
    SetUpTestForm form("Fhd035f", WithNo116());
    Open(form);
    EXPECT_EQ(Items(form.doorGlass->DrGlass1),
              (std::vector<std::string>{"Aquatex", "Pattern 62", "Rain", "KD", "Clear"}));
    EXPECT_EQ(Items(form.doorGlass->DrBead), (std::vector<std::string>{"5/32", "3/16", "1/4"}));
    // No door glass has been chosen yet, so the panel can offer only KD.
    EXPECT_EQ(Items(form.panelGlass->PnGlass1), (std::vector<std::string>{"KD"}));
    EXPECT_EQ(Items(form.panelGlass->PnBead), (std::vector<std::string>{"3/16", "1/4"}));
    EXPECT_EQ(form.door->cmbUnitHeight.ListCount(), 7);
    EXPECT_EQ(form.door->cmbUnitHeight.Text(), "");
    EXPECT_EQ(form.door->txtDoorWidth.Text(), "");
    EXPECT_EQ(Items(form.finish->cmbColors),
              (std::vector<std::string>{"Silver", "Satin Silver", "Brushed Nickel", "O R Bronze",
                                        "Matte Black"}));
    EXPECT_EQ(form.slopes->cmbSlope1.ListCount(), 15);
    EXPECT_EQ(form.slopes->cmbSlope2.Text(), "0");
    EXPECT_EQ(Items(form.stepbox->Stepbox),
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(form.quantity->cmbQty.ListCount(), 10);
    EXPECT_EQ(form.quantity->cmbQty.Text(), "1");
    EXPECT_FALSE(form.doorStyle->optFramed.Value());
    EXPECT_FALSE(form.doorStyle->optFrameless.Value());
    EXPECT_EQ(form.ckNo116->Value(), forms::vbUnchecked);
    EXPECT_EQ(Unit().FinishIndex, -1);
    // The standard handle is chosen and the strike plate offered.
    EXPECT_TRUE(form.handle->optStdHandle.Value());
    EXPECT_EQ(Unit().HandleKind, "Standard");
    EXPECT_EQ(form.handle->optStrPlate.ToolTipText(), "Using an alternate c-pull size or location");
    EXPECT_EQ(form.menus->mnuSave.Caption(), "Export");
    EXPECT_EQ(form.stock->Command2.Caption(), "Find a Stock Door");
    EXPECT_EQ(form.coating->ckQXT.ToolTipText(), "Vessor\u2122 Hydrophobic coating");
    EXPECT_FALSE(Unit().DoorBeadChosen);
    // Customer names may contain an ampersand, as "Glass & Mirror" does further down; with
    // mnemonics on, the label would drop it and underline the next character.
    EXPECT_FALSE(form.header->Label21.UseMnemonic());
}

// Each default must act as if the user had chosen it. The style also sets DoorStyle and renames
// the strike plate option, and the colour runs its handler, so the unit and the controls agree.
TEST_F(OptionsTest, HingedFormAppliesTheDealersDefaults) {
    Set("LmoHinge", "Style", "Framed");
    Set("LmoHinge", "Color", "O R Bronze");
    Set("LmoHinge", "DoorG", "Rain");
    Set("LmoHinge", "PanelG", "Aquatex");
    Set("LmoHinge", "No116", "1");
    SetUpTestForm form("Fhd035f", WithNo116());
    Open(form);
    EXPECT_TRUE(form.doorStyle->optFramed.Value());
    EXPECT_EQ(Unit().DoorStyle, 1);
    EXPECT_EQ(form.handle->optStrPlate.Caption(), "Other");
    EXPECT_EQ(form.finish->cmbColors.Text(), "O R Bronze");
    EXPECT_EQ(Unit().FinishIndex, kORBronze);  // the colour handler ran
    EXPECT_EQ(form.doorGlass->DrGlass1.Text(), "Rain");
    // The default panel glass is added after KD although the door has Rain, so here the list does
    // not follow the door.
    EXPECT_EQ(Items(form.panelGlass->PnGlass1), (std::vector<std::string>{"KD", "Aquatex"}));
    EXPECT_EQ(form.panelGlass->PnGlass1.Text(), "Aquatex");
    EXPECT_EQ(form.ckNo116->Value(), forms::vbChecked);
}

TEST_F(OptionsTest, DefaultDoorWidthAndHeightGoThroughTheirEntryChecks) {
    Set("LmoHinge", "DoorW", "24 1/2");
    Set("LmoHinge", "DoorH", "73.3125");
    // An impossible starting value: if the defaults only filled the boxes and their checks did not
    // run, 99 would still be there. "24 1/2" also has to be converted to 24.5.
    Unit().DoorWidth = 99;
    Unit().UnitHeight = 99;
    SetUpTestForm form("Fhd035f", WithNo116());
    Open(form);
    EXPECT_EQ(Unit().DoorWidth, 24.5);
    EXPECT_EQ(Unit().UnitHeight, 73.3125);
}

// KD is already in the panel list when the default is applied, so it must be selected and not
// added a second time.
TEST_F(OptionsTest, CustomerGlassDefaultIsNotListedTwice) {
    Set("LmoHinge", "PanelG", "KD");
    Set("LmoHinge", "Style", "Frameless");
    Set("LmoHinge", "Color", "Copper");  // not offered: shown as it is
    SetUpTestForm form;
    Open(form);
    EXPECT_EQ(Items(form.panelGlass->PnGlass1), (std::vector<std::string>{"KD"}));
    EXPECT_EQ(form.panelGlass->PnGlass1.Text(), "KD");
    EXPECT_TRUE(form.doorStyle->optFrameless.Value());
    EXPECT_EQ(form.handle->optStrPlate.Caption(), "Stri&ke Plate");
    EXPECT_EQ(form.finish->cmbColors.Text(), "Copper");
    // Copper stands in the box as text only; since it is no listed finish, the index stays at -1.
    EXPECT_EQ(Unit().FinishIndex, -1);
}

TEST_F(OptionsTest, HingedSetUpSkipsControlsTheFormLacks) {
    // Starts from a form with no optional blocks and adds just five, so the set-up has to test for
    // each control before using it.
    TestFormBlocks which = TestFormBlocks::Bare();
    which.doorEntries = which.doorGlass = which.finish = which.handle = which.header = true;
    // These two defaults are meant for controls this form does not have, so applying them has to
    // be skipped as well.
    Set("LmoHinge", "PanelG", "Rain");
    Set("LmoHinge", "No116", "1");
    SetUpTestForm form("Fhd010f", which);
    Open(form);  // no panel glass, no post, no No116 box: nothing fails
    EXPECT_EQ(form.doorGlass->DrBead.ListCount(), 3);
}

// The hybrid set-up has lists of its own and takes nothing from the dealer's hinge defaults. It
// sets the door style to 2 directly and, unlike the hinged set-up, leaves the standard handle
// unticked.
TEST_F(OptionsTest, HybridFormFillsItsOwnLists) {
    TestFormBlocks which;
    which.wallPlumb = which.slopes = true;
    Set("LmoHinge", "DoorG", "Aquatex");  // hybrids read no defaults
    SetUpTestForm form("Fhd042h", which, InitHybridForm);
    Open(form);
    EXPECT_EQ(Unit().DoorStyle, 2);
    EXPECT_EQ(Items(form.doorGlass->DrGlass1), (std::vector<std::string>{"KD", "Clear", "Rain"}));
    EXPECT_EQ(form.doorGlass->DrGlass1.Text(), "");
    EXPECT_EQ(Items(form.finish->cmbColors),
              (std::vector<std::string>{"Silver", "Brushed Nickel", "O R Bronze", "Matte Black"}));
    EXPECT_EQ(Items(form.door->cmbUnitHeight),
              (std::vector<std::string>{"69.3125", "73.3125", "78.3125"}));
    EXPECT_EQ(Items(form.doorGlass->DrBead), (std::vector<std::string>{"1/4"}));
    EXPECT_EQ(Items(form.panelGlass->PnBead), (std::vector<std::string>{"3/8"}));
    // Eighths from -7/8 to 7/8 make 15 entries, with 0 in the middle chosen at the start.
    EXPECT_EQ(form.wallPlumb->cmbLeftWallPlumb.ListCount(), 15);
    EXPECT_EQ(form.wallPlumb->cmbRightWallPlumb.List(0), "-7/8");
    EXPECT_EQ(form.wallPlumb->cmbRightWallPlumb.Text(), "0");
    EXPECT_FALSE(form.handle->optStdHandle.Value());  // no handle ticked
}

// The beads depend on the name of the active form: most lines get three of the four sizes, and
// only the Hvb form here gets all of them.
TEST_F(OptionsTest, DoorBeadsByProductLine) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Fhd035f", {"5/32", "3/16", "1/4"}},        {"Oxb020f", {"1/8", "5/32", "3/16"}},
        {"Hvh010f", {"1/8", "5/32", "3/16"}},        {"Hvp010f", {"1/8", "5/32", "3/16"}},
        {"Hvb020f", {"1/8", "5/32", "3/16", "1/4"}}, {"Tvb020f", {"5/32", "3/16", "1/4"}},
    };
    for (const auto& [name, beads] : cases) {
        SCOPED_TRACE(name);
        TestProductForm form(name);
        Unit().ActiveForm = &form;
        AddDoorBeads();
        EXPECT_EQ(Items(form.doorGlass->DrBead), beads);
    }
}

TEST_F(OptionsTest, WallPlumbListPositiveOnly) {
    TestProductForm form;
    // The box is passed in as an argument, so a control the form does not normally have will do.
    forms::ComboBox& box = form.Add<forms::ComboBox>("cmbPlumb");
    FillWallPlumbList(box, true);
    // Without the negative half, the eighths from 0 to 7/8 make eight entries.
    EXPECT_EQ(box.ListCount(), 8);
    EXPECT_EQ(box.List(0), "0");
    EXPECT_EQ(box.List(7), "7/8");
}

// A unit without a customer takes name, city and number from the settings. Of the factors, the Hvn
// one has no entry here and comes out as the standard 0.6, while the Tvn default is 1.
TEST_F(OptionsTest, HeaderFillsTheDealersCustomerForAUnitWithout) {
    Set("CUSTOMER", "StdFactor", "0.6");
    Set("CUSTOMER", "LmoFactor", "0.55");
    Set("CUSTOMER", "Name", "Glass & Mirror");
    Set("CUSTOMER", "City", "Tulsa");
    Set("CUSTOMER", "CustomerNumber", "D-17");
    Unit().OrderNumber = "A100";
    TestProductForm form("Fhd035f");
    Unit().ActiveForm = &form;
    InitFormHeader();
    const UnitState& u = Unit();
    EXPECT_EQ(u.DefaultStdFactor, 0.6);
    EXPECT_EQ(u.DefaultTvnFactor, 1);
    EXPECT_EQ(u.LmFactor, 0.55);
    EXPECT_EQ(u.HvnFactor, 0.6);
    EXPECT_EQ(u.CustomerNumber, "D-17");
    EXPECT_EQ(u.City, "Tulsa");
    EXPECT_EQ(form.price->Factor.Caption(), "0.55");  // hinged forms show the hinge factor
    EXPECT_EQ(form.header->Label21.Caption(), "Glass & Mirror");
    EXPECT_EQ(form.header->Label22.Caption(), "A100");

    // The same unit and settings on a bypass form show the standard factor 0.6 instead of the
    // hinge factor 0.55.
    TestProductForm bypass("Lqb020f");
    Unit().ActiveForm = &bypass;
    InitFormHeader();
    EXPECT_EQ(bypass.price->Factor.Caption(), "0.6");
}

// Each activation (the preview closed) looks at the settings again: a factor
// another program changed meanwhile is the one shown.
TEST_F(OptionsTest, ActivationSeesTheSettingsAsTheyStandNow) {
    Set("CUSTOMER", "StdFactor", "0.6");
    TestProductForm bypass("Lqb020f");
    Unit().ActiveForm = &bypass;
    bypass.Form_Activate();
    EXPECT_EQ(bypass.price->Factor.Caption(), "0.6");

    // The file is changed directly and not through Set, as another program would do it, so a copy
    // of the settings held in memory would be found out.
    std::string text;
    ASSERT_TRUE(sys::ReadWholeFile(Unit().SettingsPath, &text));
    // Relies on the setting being stored exactly as "StdFactor=0.6"; if nothing matched, the file
    // would stay the same and the last expectation would fail.
    text = basic::Replace(text, "StdFactor=0.6", "StdFactor=0.7");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the form reads the settings again.
    std::ofstream(Unit().SettingsPath, std::ios::binary | std::ios::trunc) << text;
    bypass.Form_Activate();
    EXPECT_EQ(bypass.price->Factor.Caption(), "0.7");
}

// Factors and customer are protected separately: a factor code keeps the unit's own 0.45 against
// the dealer's 0.55, and a customer name keeps the dealer's customer out.
TEST_F(OptionsTest, HeaderKeepsALoadedUnitsFactorsAndCustomer) {
    Set("CUSTOMER", "LmoFactor", "0.55");
    Set("CUSTOMER", "Name", "Dealer");
    TestProductForm form("Fhd035f");
    Unit().ActiveForm = &form;
    Unit().FactorCode = "B40C45";
    Unit().LmFactor = 0.45;
    Unit().CustomerName = "Smith";
    InitFormHeader();
    EXPECT_EQ(Unit().LmFactor, 0.45);
    EXPECT_EQ(Unit().CustomerName, "Smith");
    EXPECT_EQ(form.price->Factor.Caption(), "0.45");

    // A name without a number: no dealer defaults either.
    Unit().FactorCode.clear();
    InitFormHeader();
    EXPECT_EQ(Unit().LmFactor, 0.55);
    EXPECT_EQ(Unit().CustomerName, "Smith");
    EXPECT_EQ(Unit().CustomerNumber, "");
}

// The text "half" is not taken as 0, which would make every price nothing; the factor becomes 1.
// One message names the value, key and section, so the dealer can find the entry.
TEST_F(OptionsTest, AFactorThatIsNoNumberIsNamedAndTheDefaultApplies) {
    Set("CUSTOMER", "LmoFactor", "half");
    host_.Answer("The settings file", "OK");
    TestProductForm form("Fhd035f");
    Unit().ActiveForm = &form;
    InitFormHeader();
    EXPECT_EQ(Unit().LmFactor, 1);
    ASSERT_EQ(host_.AllMessages().size(), 1u);
    EXPECT_NE(host_.AllMessages()[0].find("\"half\" under key LmoFactor of section [CUSTOMER]"),
              std::string::npos);
}

// In-house use shows the price trace and the thresholds. Elsewhere the trace stays hidden, and the
// thresholds appear only when TholdOpt is set to 1. Colour and focus are the same in each case.
TEST_F(OptionsTest, InHouseControls) {
    struct Case {
        bool inHouse;
        const char* tholdOpt;
        bool priceTrace, tholds;
    };
    const Case cases[] = {
        {false, nullptr, false, false}, {false, "1", false, true}, {true, nullptr, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inHouse);
        // The settings file lasts through all rounds, so the key from the second case would
        // otherwise still be there in the third.
        modINI::DeleteKey("LmoHinge", "TholdOpt", Unit().SettingsPath);
        if (c.tholdOpt) Set("LmoHinge", "TholdOpt", c.tholdOpt);
        Unit().InHouse = c.inHouse;
        TestProductForm form;
        Unit().ActiveForm = &form;
        ShowInHouseControls();
        EXPECT_EQ(form.price->frame.Visible(), c.priceTrace);
        EXPECT_EQ(form.price->lBPrice.Visible(), c.priceTrace);
        EXPECT_EQ(form.threshold->Tholds.Visible(), c.tholds);
        EXPECT_EQ(form.price->Frame8.ForeColor(), 0xFF9933);
        EXPECT_EQ(form.ActiveControl(), &form.price->Price);
        // The form is destroyed at the end of each round, so the pointer is cleared first and
        // Unit() is not left pointing to it.
        Unit().ActiveForm = nullptr;
    }
}

// Both switches are off when their entry is missing. The first counts each tested number other
// than 0 as on, -1 included, and the second also takes the word True.
TEST_F(OptionsTest, HingedLineSwitches) {
    const std::pair<const char*, bool> suggest[] = {{"0", false}, {"-1", true}, {"2", true}};
    for (const auto& [value, on] : suggest) {
        Set("LmoHinge", "suggestDoor", value);
        EXPECT_EQ(IsSuggestDoorOn(), on) << value;
    }
    const std::pair<const char*, bool> npfl[] = {{"1", true}, {"0", false}, {"True", true}};
    for (const auto& [value, on] : npfl) {
        Set("LmoHinge", "NPFL", value);
        EXPECT_EQ(IsNpflOn(), on) << value;
    }
    modINI::DeleteIniSection("LmoHinge", Unit().SettingsPath);
    EXPECT_FALSE(IsNpflOn());
    EXPECT_FALSE(IsSuggestDoorOn());
    // Stock heights have to match closely: 70.9375 is 70 15/16, and 70.9, less than a sixteenth
    // below it, is not accepted.
    EXPECT_TRUE(IsHingeStockHeight(70.9375));
    EXPECT_FALSE(IsHingeStockHeight(70.9));
}

}  // namespace
}  // namespace hubara::testing
