/*
 * Runs the module's free functions against a started program: the unit reset, colour lookup,
 * handle rise, door weight, deduct and glass checks, stock lite sizes, header lengths and the
 * towel bar span. Most of them take few arguments or none, so a test first puts its inputs into
 * the shared unit, the product form's boxes or the settings file and then calls the function. That
 * state carries from one call to the next within a test, so many expectations hold only in the
 * order written.
 */
#include "heavyglass/pivot/mod_turnara.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_limits.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/product_form.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/forms/controls.h"
#include "platform/ini/ini.h"

namespace heavyglass::modTurnara {
namespace {

// The few boxes of the product form the module reads.
class Product : public testing::ProductForm {
  public:
    forms::TextBox& txtDoorWidth = Add<forms::TextBox>("txtDoorWidth");
    forms::TextBox& txtDrHeight = Add<forms::TextBox>("txtDrHeight");
    forms::ComboBox& cmbDrGlass = Add<forms::ComboBox>("cmbDrGlass");
    forms::CheckBox& ckKOVglass = Add<forms::CheckBox>("ckKOVglass");
};

class ModTurnaraTest : public ::testing::Test {
  protected:
    // Texts of the boxes the host has recorded so far. The list grows over a test, so a silent
    // call shows as an unchanged size.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const auto& box : run.host.Boxes()) texts.push_back(box.text);
        return texts;
    }

    // Declared first so that the program run is constructed before the form and the unit
    // reference, and destroyed after them.
    testing::ProgramRun run{kTurnara};
    Product form;
    UnitState& u = SharedVariables::Unit();
};

TEST_F(ModTurnaraTest, ResetStartsANewUnitAndKeepsTheRunsChoices) {
    // Every value the reset must clear is set to something other than its expected result, so a
    // field the reset skips fails its check.
    u.Qty = 3, u.DoorHandle = 11, u.clampFace = 2, u.KOVGlassPricing = false;
    u.DoorStyleIndex = 1, u.ColorCode = 7, u.DoorGlassIndex = 1, u.BasePlate = 3;
    u.AtTop = 5, u.AtBtm = 2, u.AtWall = 4, u.DefaultDoorWidth = 30;
    u.ManualClamps.resize(2), u.xHardware[4] = 2, u.LeftSlots[0].Kind = "Inline";
    u.ordnumber = "123", u.Complaint = "1";
    u.TvnHalf = true, u.drBtmGap = 0.5, u.setbLow = 0.25, u.glassOnly = true, u.ClampEdge = 9;
    u.customername = "Counter Glass", u.ordfactor = "B500";
    ResetUnit();
    EXPECT_EQ(u.Qty, 1);
    EXPECT_EQ(u.DoorHandle, 1);
    EXPECT_EQ(u.clampFace, 1);
    EXPECT_TRUE(u.KOVGlassPricing);
    EXPECT_EQ(u.DoorStyleIndex, -1);
    EXPECT_EQ(u.ColorCode, -1);
    EXPECT_EQ(u.DoorGlassIndex, -1);
    EXPECT_EQ(u.BasePlate, 0);
    EXPECT_EQ(u.AtTop + u.AtBtm + u.AtWall, 0);
    EXPECT_EQ(u.DefaultDoorWidth, 0);
    EXPECT_TRUE(u.ManualClamps.empty());
    EXPECT_EQ(u.xHardware[4], 0);
    EXPECT_EQ(u.LeftSlots[0].Kind, "");
    // The slots are blanked but keep their full count, unlike ManualClamps, which is emptied; code
    // may go on indexing them after a reset.
    EXPECT_EQ(u.LeftSlots.size(), static_cast<size_t>(kSlotCount));
    EXPECT_EQ(u.ordnumber, "");
    EXPECT_EQ(u.Complaint, "0");
    // Kept: the thickness, the deducts, glass only, the clamp distance and the customer.
    EXPECT_TRUE(u.TvnHalf);
    EXPECT_EQ(u.drBtmGap, 0.5);
    EXPECT_EQ(u.setbLow, 0.25);
    EXPECT_TRUE(u.glassOnly);
    EXPECT_EQ(u.ClampEdge, 9);
    EXPECT_EQ(u.customername, "Counter Glass");
    EXPECT_EQ(u.ordfactor, "B500");
}

// An older file's colour names select the finish they name.
TEST_F(ModTurnaraTest, OlderColourNamesSelectTheirFinish) {
    // Text that is already a number passes through as the index, as "3" does. An unmatched name or
    // empty text gives -1, because 0 is a real finish.
    const std::pair<const char*, int> cases[] = {
        {"Silver", 0}, {"Nickel", 1},  {"ORBz", 2}, {"Gold", -1},
        {"Other", -1}, {"Chrome", -1}, {"3", 3},    {"", -1},
    };
    for (const auto& [text, index] : cases) EXPECT_EQ(ColorIndexFromText(text), index) << text;
}

TEST_F(ModTurnaraTest, TheHandleRisesByTheDoorHeightAndSpan) {
    // The rise is not simply centred on one height: at 80, a span 4 longer lowers it by 3, not by
    // the 2 that a fixed midpoint would give.
    const struct {
        const char* height;
        float span;
        double rise;
    } cases[] = {{"80", 8, 32}, {"80", 12, 29}, {"60", 6, 27}, {"61", 8, 28}};
    for (const auto& c : cases) {
        form.txtDrHeight.SetText(c.height);
        u.cpSpan = c.span;
        EXPECT_DOUBLE_EQ(DefaultPullRise(), c.rise) << c.height << " " << c.span;
    }
}

TEST_F(ModTurnaraTest, TheDoorWeighsByThicknessAndTopDeduct) {
    form.txtDoorWidth.SetText("36");
    form.txtDrHeight.SetText("80");
    EXPECT_DOUBLE_EQ(DoorWeight(), 99.3);
    u.TvnHalf = true;
    EXPECT_DOUBLE_EQ(DoorWeight(), 130.5);
    // Panels not to the soffit under a sleeve-over top take the plain deduct.
    u.TvnHalf = false;
    u.RightSlots[0].Kind = "Inline";
    u.AtTop = 6;
    EXPECT_DOUBLE_EQ(DoorWeight(), 99.3);
}

// The standard door is a 3/8 gap and deduct, whatever the top gap; only
// in-house users hear of other deducts, unless they turned the warnings off.
TEST_F(ModTurnaraTest, NonStandardDeductsAreToldInHouseOnly) {
    u.drBtmGap = 0.375, u.drDeduct = 0.375, u.drTopGap = 1.75;
    EXPECT_TRUE(CheckDoorDeducts());
    // One wrong value is enough to fail the check. The result is false even for users who are told
    // nothing, so callers can't take silence for a standard door.
    u.drBtmGap = 0.5;
    EXPECT_FALSE(CheckDoorDeducts());
    EXPECT_TRUE(Shown().empty());
    Start().InHouse = true;
    // The answer has to be queued before the call that opens the box.
    run.host.Answer("Non-standard door deducts are being used", "OK");
    EXPECT_FALSE(CheckDoorDeducts());
    EXPECT_EQ(Shown().size(), 1u);
    // The setting silences only the box: the check still returns false, and the count stays at 1.
    modINI::WriteSetting("Turnara", "NS_Warning", "1", Start().SettingsPath);
    EXPECT_FALSE(CheckDoorDeducts());
    EXPECT_EQ(Shown().size(), 1u);
}

// The pivot door's cut sizes and wording.
TEST_F(ModTurnaraTest, GlassLimitsAndMinimumWidths) {
    form.ckKOVglass.SetValue(1);
    form.cmbDrGlass.SetText("Clear");
    // A quarter inch over the maximum still passes: 130.25 is accepted against 130, while 130.3125
    // is refused. The last argument selects width when true and height when false.
    EXPECT_EQ(glass::CheckGlassDimension("130.25", "Clear", false), "");
    EXPECT_EQ(glass::CheckGlassDimension("130.3125", "Clear", false),
              "! Glass height exceeded for Clear glass.  Max Height = 130");
    EXPECT_EQ(glass::CheckGlassDimension("62.3125", "Antique", true),
              "! Glass width exceeded for Antique glass. Max Width = 62");
    // The flag only changes the wording between mitered and polished; the 5 inch minimum is the
    // same, and exactly 5 passes.
    EXPECT_EQ(glass::CheckMinPolishWidth("4.5", true, "Clear"),
              "! Panel Glass widths smaller than 5 inches cannot be mitered. Minimum Width "
              "Exception");
    EXPECT_EQ(glass::CheckMinPolishWidth("4.5", false, "Clear"),
              "! Panel Glass widths smaller than 5 inches can not be polished. Minimum Width "
              "Exception");
    EXPECT_EQ(glass::CheckMinPolishWidth("5", false, "Clear"), "");
    u.RPnlHalf = true;
    EXPECT_EQ(glass::CheckHalfInchPanelGlass(), "");
    form.cmbDrGlass.AddItem("Satenglas");
    form.cmbDrGlass.SetText("Satenglas");
    EXPECT_EQ(glass::CheckHalfInchPanelGlass(), "! 1/2\" Panel glass not available in Satenglas");
    // Customer glass has no limits.
    form.ckKOVglass.SetValue(0);
    // The same 4.5 that failed above now passes, with only the check box cleared.
    EXPECT_EQ(glass::CheckMinPolishWidth("4.5", true, "Clear"), "");
    EXPECT_EQ(glass::CheckHalfInchPanelGlass(), "");
}

TEST_F(ModTurnaraTest, FrenchLeavesSplitOnTheSixteenth) {
    EXPECT_EQ(FrenchLeaves(61), std::make_pair(30.5, 30.5));
    // Half of 61.0625 is 30.53125, which is no whole sixteenth, so the first leaf takes the odd
    // sixteenth and the two still add up to the opening.
    EXPECT_EQ(FrenchLeaves(61.0625), std::make_pair(30.5625, 30.5));
}

// A stock lite's door: the lite with the gaps of the style, the threshold,
// the door deduct unless the inlines take it, and 1/8 for each 90 panel.
TEST_F(ModTurnaraTest, StockLiteDoors) {
    u.drBtmGap = 0.375;
    const std::pair<int, std::array<double, 2>> styles[] = {
        {kCurbToWallBlock, {71.75, 79.75}}, {kCurbToHeader, {72, 80}}, {0, {70.75, 78.75}}};
    for (const auto& [style, heights] : styles) {
        // The height function reads the top gap from the unit, so it must be set before each style
        // is measured. For style 0, size 2 is 77.875 + 0.375 + 0.5 = 78.75.
        u.drTopGap = DoorTopGap(style);
        EXPECT_DOUBLE_EQ(StockLiteDoorHeight(1), heights[0]) << style;
        EXPECT_DOUBLE_EQ(StockLiteDoorHeight(2), heights[1]) << style;
    }
    u.Threshold = true;
    // The top gap is still the one from the loop's last style, 0, so that entry must stay last for
    // 78.75 to be the base here.
    EXPECT_DOUBLE_EQ(StockLiteDoorHeight(2), 78.75 + 0.5);
    // A size number without a stock lite gives 0.
    EXPECT_DOUBLE_EQ(StockLiteDoorHeight(3), 0);

    u.drDeduct = 0.375;
    EXPECT_DOUBLE_EQ(StockLiteDoorWidth(false), 30);
    // Equals two 29.625 lites with a quarter inch for each leaf, not the 0.375 deduct of the
    // single door.
    EXPECT_DOUBLE_EQ(StockLiteDoorWidth(true), 59.75);
    u.drDeductInline = true;
    EXPECT_DOUBLE_EQ(StockLiteDoorWidth(false), 29.625);
    u.LeftSlots[0].Post = 90;
    u.RightSlots[0].Post = 90;
    // Both sides have a 90 post, so 29.625 gains 2 x 1/8.
    EXPECT_DOUBLE_EQ(StockLiteDoorWidth(false), 29.875);
}

TEST_F(ModTurnaraTest, HeaderEndsTakeTheAllowanceOfTheirCorner) {
    // The sign matters, as 180 and -180 differ, and 135 and 134 fall on either side of a step.
    const std::pair<double, double> cases[] = {{135, 0.3125},  {134, 0.375}, {-90, 0.75},
                                               {-180, 2.5625}, {180, 3},     {89, 0}};
    for (auto [angle, extra] : cases) EXPECT_DOUBLE_EQ(HeaderEndExtra(angle), extra) << angle;
    // A mitered piece takes 3 more only where Turnara's Plus3 says so.
    u.MiterHeaders = true;
    EXPECT_EQ(HeaderExtraLength(), 0);
    modINI::WriteSetting("Turnara", "Plus3", "1", Start().SettingsPath);
    EXPECT_EQ(HeaderExtraLength(), 3);
}

// Whole inches, a half to the even inch, for the checks and the door lite
// alike; the handle's own bar is kept as the unit's span.
TEST_F(ModTurnaraTest, TheTowelBarSpanIsWholeInchesAndTheHandlesBarIsKept) {
    u.tbSpan = 18.5f;
    EXPECT_EQ(TowelBarSpan(), 18);
    EXPECT_EQ(heavyglass::ReadGlassFormValues().TowelBarSpan, 18);
    u.tbSpan = 0, u.DoorHandle = 21;
    EXPECT_EQ(TowelBarSpan(), 30);
    // Reading the span also writes the handle's bar into the unit, so tbSpan must be set back to 0
    // before another handle is tried.
    EXPECT_EQ(u.tbSpan, 30);
    u.tbSpan = 0, u.DoorHandle = 29;
    EXPECT_EQ(TowelBarSpan(), 0);
    u.noDoor = true;
    // No door gives no value at all, which is distinct from the 0 of a door without a bar.
    EXPECT_EQ(TowelBarSpan(), std::nullopt);
}

}  // namespace
}  // namespace heavyglass::modTurnara
