// Door and transom glass sizes with their labels, the sliding-door halves,
// billing sizes, the calculator counts and the deduction routines.
#include "main/library/glass_sizes.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "main/forms/testing/program_state.h"
#include "main/library/dimensions.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace hubara::SharedControls {
namespace {

// The controls the sizing procedures write and read.
class SizingForm : public forms::Form {
  public:
    // Builds the Form base first, because the member initializers below call its Add. The strings
    // are the names under which the form holds its controls, so they have to agree with the names
    // the sizing procedures use.
    explicit SizingForm(std::string name) : Form(std::move(name)) {}
    forms::ComboBox& cmbUnitHeight = Add<forms::ComboBox>("cmbUnitHeight");
    forms::Label& DGW = Add<forms::Label>("DGW");
    forms::Label& DGH = Add<forms::Label>("DGH");
    forms::Label& lblTransGlass = Add<forms::Label>("lblTransGlass");
    forms::Label& TGW = Add<forms::Label>("TGW");
    forms::Label& TGH = Add<forms::Label>("TGH");
    forms::Frame& StmOptions = Add<forms::Frame>("StmOptions");
    forms::CheckBox& BUTTRESS113 = Add<forms::CheckBox>("BUTTRESS113");
    forms::CheckBox& ck164 = Add<forms::CheckBox>("ck164");
    forms::CheckBox& xHeader = Add<forms::CheckBox>("xHeader");
};

// The leading :: is needed: inside namespace hubara a plain testing would find hubara::testing
// before the GoogleTest namespace.
class GlassSizesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset comes before Open, since Open stores the form's address in the shared state
        // that the reset works on.
        hubara::testing::ResetProgramState();
        Open("Fhd010f");
    }
    // ActiveForm is a plain pointer into form_, which dies with the fixture while the shared state
    // lives on, so it is cleared here.
    void TearDown() override { Unit().ActiveForm = nullptr; }

    // Assigning form_ destroys the previous form, so ActiveForm must be pointed at the new one
    // right after. A test may call this again to go on under another form name.
    SizingForm& Open(const std::string& name) {
        form_ = std::make_unique<SizingForm>(name);
        Unit().ActiveForm = form_.get();
        return *form_;
    }
    // A hinged door of the given style and threshold, 30 wide, 72 high.
    void HingedDoor(int style, int threshold, float adjust) {
        // The height is given twice on purpose: the sizes are computed from UnitHeight, while the
        // combo box text decides whether the labels show them.
        UnitState& u = Unit();
        u.DoorStyle = static_cast<int16_t>(style);
        u.ThresholdKind = static_cast<int16_t>(threshold);
        u.ThresholdHeightAdjust = adjust;
        u.DoorWidth = 30;
        u.UnitHeight = 72;
        form_->cmbUnitHeight.SetText("72");
    }
    std::string Door() const { return form_->DGW.Caption() + " x " + form_->DGH.Caption(); }
    std::string Transom() const { return form_->TGW.Caption() + " x " + form_->TGH.Caption(); }

    std::unique_ptr<SizingForm> form_;
};

TEST_F(GlassSizesTest, HingedDoorGlassFollowsStyleAndThreshold) {
    // Style 1 takes 4 off the width of 30, the others 3. For thresholds 6 and 7 the adjustment is
    // added to the height found for threshold 5: 67 1/16 + 1 1/16 = 68 1/8, and 68 3/4 + 1 3/16 =
    // 69 15/16.
    struct Case {
        int style, threshold;
        float adjust;
        const char* glass;
    } cases[] = {
        {1, 5, 0, "26 x 67 1/16"},
        {1, 6, 1.0625f, "26 x 68 1/8"},
        {1, 7, 1.1875f, "26 x 68 1/4"},
        {2, 5, 0, "27 x 68 3/4"},
        {2, 6, 1.0625f, "27 x 69 13/16"},
        {2, 7, 1.1875f, "27 x 69 15/16"},
        // No style yet: the width is known, the height stays 0.
        {0, 5, 0, "27 x 0"},
    };
    for (const auto& c : cases) {
        HingedDoor(c.style, c.threshold, c.adjust);
        ComputeHingeGlassSizes();
        EXPECT_EQ(Door(), c.glass) << c.style << "/" << c.threshold;
        // Parsing the captions back shows that labels and shared fields agree, so the fractions on
        // screen lose nothing against the stored numbers.
        EXPECT_DOUBLE_EQ(Unit().DoorGlassWidth, ParseDimension(form_->DGW.Caption()));
        EXPECT_DOUBLE_EQ(Unit().DoorGlassHeight, ParseDimension(form_->DGH.Caption()));
    }
}

TEST_F(GlassSizesTest, SteamDoorWithTransomSizesTheDoorFromItsOwnHeight) {
    HingedDoor(1, 5, 0);
    UnitState& u = Unit();
    // The unit is 90 high and the door 72, so the door glass is the same as for a plain door of 72
    // and the transom takes its height from the 18 left over. The combo box still reads 72, which
    // does not matter, as its text is no source for the size.
    u.UnitHeight = 90;
    u.DoorHeight = 72;
    u.TransomOption = 2;
    ComputeHingeGlassSizes();
    EXPECT_EQ(Door(), "26 x 67 1/16");
    EXPECT_EQ(Transom(), "29 x 18 9/16");
    EXPECT_TRUE(form_->TGW.Visible() && form_->lblTransGlass.Visible());
    EXPECT_TRUE(form_->StmOptions.Visible());

    // Option 3 deducts more from the same opening: 30 - 2 5/16 = 27 11/16 wide and 18 - 1 7/8 = 16
    // 1/8 high.
    u.TransomOption = 3;
    ComputeHingeGlassSizes();
    EXPECT_EQ(Transom(), "27 11/16 x 16 1/8");
    EXPECT_DOUBLE_EQ(u.TransomGlassHeight, 16.125);

    // A full-height steam door has no transom glass but keeps the frame.
    u.TransomOption = 1;
    // With option 1 the door glass is measured from the unit height again: 90 - 4 15/16 = 85 1/16.
    // DoorHeight is still 72 and has to be ignored.
    ComputeHingeGlassSizes();
    EXPECT_EQ(Door(), "26 x 85 1/16");
    EXPECT_DOUBLE_EQ(u.TransomGlassWidth, 0);
    EXPECT_FALSE(form_->TGW.Visible() || form_->TGH.Visible() || form_->lblTransGlass.Visible());
    EXPECT_TRUE(form_->StmOptions.Visible());

    u.TransomOption = 0;
    // Option 0 also hides the options frame, which option 1 had left showing.
    ComputeHingeGlassSizes();
    EXPECT_FALSE(form_->StmOptions.Visible());
}

TEST_F(GlassSizesTest, GableFormKeepsItsSteamControlsAsTheyAre) {
    // Replaces the form from SetUp, since the form's name makes the difference here: no transom
    // option is chosen, which hides the frame on Fhd010f, yet these controls have to stay visible.
    Open("Fhd035gf");
    HingedDoor(1, 5, 0);
    ComputeHingeGlassSizes();
    EXPECT_TRUE(form_->TGW.Visible());
    EXPECT_TRUE(form_->StmOptions.Visible());
}

TEST_F(GlassSizesTest, HingedLabelsShowZeroWithoutWidthOrTypedHeight) {
    HingedDoor(1, 5, 0);
    // An empty height box turns both captions to 0 although UnitHeight is still 72. The stored
    // sizes do not follow the captions, so code that needs the glass size must not infer it from
    // them.
    form_->cmbUnitHeight.SetText("");
    ComputeHingeGlassSizes();
    EXPECT_EQ(Door(), "0 x 0");
    EXPECT_DOUBLE_EQ(Unit().DoorGlassWidth, 26);  // the fields keep their sizes
    EXPECT_DOUBLE_EQ(Unit().DoorGlassHeight, 67.0625);

    // The other way round: the height is typed again but the width is gone, and this time the
    // stored width becomes 0 too.
    Unit().DoorWidth = 0;
    form_->cmbUnitHeight.SetText("72");
    ComputeHingeGlassSizes();
    EXPECT_EQ(Door(), "0 x 0");
    EXPECT_DOUBLE_EQ(Unit().DoorGlassWidth, 0);
}

TEST_F(GlassSizesTest, HybridDoorGlass) {
    struct Case {
        int threshold;
        const char* glass;
    } cases[] = {{5, "29 x 70 3/8"}, {6, "29 x 71"}, {7, "29 x 71 1/8"}};
    // The adjustment passed is 0 throughout, so the differences in height come from the threshold
    // kind itself: 72 - 1 5/8 = 70 3/8 for 5, then 5/8 more for 6 and 3/4 more for 7.
    for (const auto& c : cases) {
        HingedDoor(2, c.threshold, 0);
        ComputeHybridGlassSizes();
        EXPECT_EQ(Door(), c.glass);
    }
    // Without a width the height is cleared as well, in the label and in the field.
    Unit().DoorWidth = 0;
    ComputeHybridGlassSizes();
    EXPECT_EQ(Door(), "0 x 0");
    EXPECT_DOUBLE_EQ(Unit().DoorGlassHeight, 0);
}

// Half of 59 1/16 is 29 17/32. Less 1 that is 28 17/32, midway between two sixteenths, and it goes
// up to 28 9/16. Half of 59 less 1 is 28 1/2 and needs no rounding. ComputeLmbGlassSizes deducts
// nothing from the half, hence 29 9/16.
TEST_F(GlassSizesTest, SlidingDoorGlassTakesHalvesUpToTheSixteenth) {
    struct Case {
        void (*compute)();
        double width;
        const char* glass;
    } cases[] = {
        {ComputeLqbGlassSizes, 59.0625, "28 9/16 x 67 3/4"},
        {ComputeOxbGlassSizes, 59.0625, "28 9/16 x 68 1/4"},
        {ComputeLqbGlassSizes, 59, "28 1/2 x 67 3/4"},
        {ComputeOxbGlassSizes, 59, "28 1/2 x 68 1/4"},
        {ComputeLmbGlassSizes, 59.0625, "29 9/16 x 69 1/2"},
        {ComputeHvbGlassSizes, 59.0625, "28 9/16 x 67 1/2"},
    };
    for (const auto& c : cases) {
        Unit().DoorWidth = c.width;
        Unit().UnitHeight = 72;
        c.compute();
        EXPECT_EQ(Door(), c.glass) << c.width;
    }
    // The width is still 59 1/16 from the last case, so the zeros come from the missing height
    // alone.
    Unit().UnitHeight = 0;
    ComputeLmbGlassSizes();
    EXPECT_EQ(Door(), "0 x 0");
    EXPECT_DOUBLE_EQ(Unit().DoorGlassWidth, 0);
}

TEST_F(GlassSizesTest, BillingSizesGoUpToEvenInchesAndClearTheTotals) {
    HingedDoor(1, 5, 0);
    ComputeHingeGlassSizes();
    UnitState& u = Unit();
    u.PanelGlass6Height = 37;
    u.TransomGlassHeight = 18.5625;
    // The totals start at 5 so that the zeros expected below can only come from RoundGlassSizes.
    u.KdSqFt = u.DoorHoleCount = u.DoorEdgeLength = u.GlassNotchCount = 5;
    u.PanelPolishedEdge = u.PanelMiterEdge = 5;
    // Sizes go up to the next even inch: 67 1/16 to 68, 37 to 38, 18 9/16 to 20. A size already
    // even, such as 26, stays. The labels keep the true size, since rounding is for billing and
    // not for cutting.
    RoundGlassSizes();
    EXPECT_DOUBLE_EQ(u.DoorGlassWidth, 26);
    EXPECT_DOUBLE_EQ(u.DoorGlassHeight, 68);
    EXPECT_DOUBLE_EQ(u.PanelGlass6Height, 38);
    EXPECT_DOUBLE_EQ(u.TransomGlassHeight, 20);
    EXPECT_EQ(Door(), "26 x 67 1/16");
    for (double total : {u.KdSqFt, u.DoorHoleCount, u.DoorEdgeLength, u.GlassNotchCount,
                         u.PanelPolishedEdge, u.PanelMiterEdge}) {
        EXPECT_DOUBLE_EQ(total, 0);
    }
}

TEST_F(GlassSizesTest, CalculatorCountsOfCustomerGlass) {
    UnitState& u = Unit();
    u.DoorStyle = 2;
    u.DoorGlassWidth = 27;
    u.DoorGlassHeight = 69;
    u.TransomOption = 3;
    u.TransomGlassWidth = 28;
    u.TransomGlassHeight = 16;
    // The full perimeter of both glasses counts: 192 for the door and 88 for the transom, 280
    // together.
    ComputePolishedLength();
    EXPECT_DOUBLE_EQ(u.DoorEdgeLength, 2 * 27 + 2 * 69 + 2 * 28 + 2 * 16);

    struct Case {
        const char* handle;
        int transom;
        double holes;
    } cases[] = {
        {"C-Pull", 0, 2},      {"Strike Plate", 0, 2}, {"Cp/Tb Combo", 0, 3},
        {"Cp/Tb Combo", 3, 4}, {"Standard", 0, 7},     {"Standard", 3, 8},
    };
    // Transom option 3 adds one hole to whatever the handle gives, so the combo goes from 3 to 4.
    // Standard sets no count of its own, and the 7 put in beforehand stays or becomes 8.
    for (const auto& c : cases) {
        u.DoorHoleCount = 7;  // a handle without holes leaves the count
        u.HandleKind = c.handle;
        u.TransomOption = static_cast<int16_t>(c.transom);
        CountDoorGlassHoles();
        EXPECT_DOUBLE_EQ(u.DoorHoleCount, c.holes) << c.handle;
    }

    // What counts is whether a value differs from zero, not its sign or size, so these three make
    // 3.
    u.Slope1 = -0.5;
    u.Slope4 = 0.25;
    u.Plumb2 = 1;
    EXPECT_EQ(CountOutOfSquare(), 3);
    // Wall plumbs are text, and "0" has to count as plumb just like no entry; a negative fraction
    // counts like a positive one.
    u.LeftWallPlumb = "0";
    u.RightWallPlumb = "1/4";
    EXPECT_EQ(CountWallPlumbs(), 1);
    u.LeftWallPlumb = "-1/2";
    EXPECT_EQ(CountWallPlumbs(), 2);
}

TEST_F(GlassSizesTest, ButtressDeductionsFollowTheFormsBoxes) {
    // In each state checked here the inline deduction is the width deduction plus 1/8: 0 gives
    // 0.125, 0.4375 gives 0.5625 and 0.3125 gives 0.4375. A change to the width deduction
    // therefore has to show in both.
    EXPECT_DOUBLE_EQ(ButtressRiseDeduction(), 0.125);
    EXPECT_DOUBLE_EQ(ButtressWidthDeduction(), 0);
    EXPECT_DOUBLE_EQ(InlineButtressDeduction(), 0.125);
    form_->ck164.SetValue(1);  // counts only with the channel on the buttress
    EXPECT_DOUBLE_EQ(ButtressWidthDeduction(), 0);
    // With the channel box ticked the rise grows by 1/4 and the width by 5/16. The ck164 box,
    // without effect until now, adds another 1/8 to the width.
    form_->BUTTRESS113.SetValue(1);
    EXPECT_DOUBLE_EQ(ButtressRiseDeduction(), 0.375);
    EXPECT_DOUBLE_EQ(ButtressWidthDeduction(), 0.4375);
    EXPECT_DOUBLE_EQ(InlineButtressDeduction(), 0.5625);
    form_->ck164.SetValue(0);
    EXPECT_DOUBLE_EQ(ButtressWidthDeduction(), 0.3125);
    EXPECT_DOUBLE_EQ(InlineButtressDeduction(), 0.4375);

    EXPECT_DOUBLE_EQ(ButtressPanelHeightDeduction(), 1.0625);
    // No116 lowers the panel height deduction by 5/16, from 1 1/16 to 3/4.
    Unit().No116 = true;
    EXPECT_DOUBLE_EQ(ButtressPanelHeightDeduction(), 0.75);

    EXPECT_DOUBLE_EQ(ExtraHeaderWidth(), 0);
    form_->xHeader.SetValue(1);
    EXPECT_DOUBLE_EQ(ExtraHeaderWidth(), 6);
    // A form that lacks these boxes must behave as if they were unticked, since the routines run
    // on whichever form is active. This form is local to the test, and TearDown clears the pointer
    // to it.
    forms::Form bare("Fhd010f");
    Unit().ActiveForm = &bare;
    EXPECT_DOUBLE_EQ(ExtraHeaderWidth(), 0);
    EXPECT_DOUBLE_EQ(ButtressRiseDeduction(), 0.125);
}

TEST_F(GlassSizesTest, PanelOnlyDeductionsByThresholdAndHeader) {
    struct Case {
        int threshold;
        std::optional<double> bottom, channel;
    } thresholds[] = {
        {5, 0.625, 0.625},
        {4, 0.375, 0.0},
        {7, 0.125, 0.0},
        {6, std::nullopt, std::nullopt},
    };
    // An empty optional says that no deduction is defined for the value, which differs from a
    // deduction of 0.0, so callers have to tell the two apart. Exact comparison works because
    // eighths and sixteenths have exact binary values.
    for (const auto& c : thresholds) {
        Unit().ThresholdKind = static_cast<int16_t>(c.threshold);
        EXPECT_EQ(BottomGlassDeduction(), c.bottom) << c.threshold;
        EXPECT_EQ(BottomChannelExtra(), c.channel) << c.threshold;
    }
    struct HeaderCase {
        int header;
        std::optional<double> top, channel;
    } headers[] = {
        {1, 0.6875, 0.625},
        {3, 0.6875, 0.625},
        {4, 0.1875, 0.0},
        {0, std::nullopt, std::nullopt},
    };
    for (const auto& c : headers) {
        Unit().HeaderPiece = static_cast<int16_t>(c.header);
        EXPECT_EQ(TopGlassDeduction(), c.top) << c.header;
        EXPECT_EQ(TopChannelExtra(), c.channel) << c.header;
    }
    EXPECT_DOUBLE_EQ(PanelOnlyChannelZero(), 0);
}

// Both conditions are needed: style 2, and transom option 0 or 1. Each is broken once on its own
// below.
TEST_F(GlassSizesTest, FramelessFullHeightOnlyWithoutTransom) {
    UnitState& u = Unit();
    u.DoorStyle = 2;
    for (int t : {0, 1}) {
        u.TransomOption = static_cast<int16_t>(t);
        EXPECT_TRUE(IsFramelessFullHeight());
    }
    u.TransomOption = 2;
    EXPECT_FALSE(IsFramelessFullHeight());
    u.TransomOption = 0;
    u.DoorStyle = 1;
    EXPECT_FALSE(IsFramelessFullHeight());
}

TEST_F(GlassSizesTest, ThresholdCutLengthByPostUnlessExactIsSet) {
    testing::ProgramFolderFixture folder;
    // AddThresholdExtra consults the settings file, so it is pointed at a temporary one before the
    // first call.
    Unit().SettingsPath = folder.SettingsFile();
    struct Case {
        const char* post;
        double length;
    } cases[] = {{"90", 37}, {"135", 39}, {"ADJ", 39}, {"", 37}};
    // Posts 135 and ADJ add 3 to the 36; 90 and an empty post add 1.
    for (const auto& c : cases) {
        Unit().PostAngle = c.post;
        EXPECT_DOUBLE_EQ(AddThresholdExtra(36), c.length) << c.post;
    }
    // Post 135 would give 39, so a result of 36 shows that the setting overrides the post. A
    // stored "0" acts like no entry.
    Unit().PostAngle = "135";
    folder.Set("LmoHinge", "Exact119", "1");
    EXPECT_DOUBLE_EQ(AddThresholdExtra(36), 36);
    folder.Set("LmoHinge", "Exact119", "0");
    EXPECT_DOUBLE_EQ(AddThresholdExtra(36), 39);
}

}  // namespace
}  // namespace hubara::SharedControls
