// Layout 070: the bypass door between two inline panels, each on its own
// buttress (left: inline, rise, level and plumb 1; right: 2); no panel side,
// no door wall; its own extra percentage.
#include <algorithm>

#include "main/forms/bypass/bypass_form.h"
#include "main/forms/bypass/layouts.h"
#include "main/forms/names.h"
#include "main/library/bypass_checks.h"
#include "main/library/entry_checks.h"
#include "main/library/plan_builders.h"

namespace hubara::bypass {

namespace {

namespace SC = SharedControls;

// Defines a bypass layout with two inline panels and registers it under its digits. Length entries
// are tied to fields of the shared unit state, and the overrides read that state back through
// Unit(), take the product's deductions from line, and pass glass sizes, plan elements, notes and
// hardware on. Panel 1 is the left side and panel 2 the right one throughout, so a change to one
// side usually needs its mirror on the other.
class TwoInlines : public BypassForm {
  public:
    // The members declared below are built before this body runs, so the entries already exist
    // when they are tied to their unit fields.
    TwoInlines(const BypassLine& l, const char* digits) : BypassForm(l, digits) {
        AddLengthEntry(left.Entry, &UnitState::Inline1);
        AddLengthEntry(leftRise.Entry, &UnitState::Rise1);
        AddLengthEntry(right.Entry, &UnitState::Inline2);
        AddLengthEntry(rightRise.Entry, &UnitState::Rise2);
    }

    // Members are built in the order they stand here: each frame must come before the blocks that
    // take its address.
    forms::Frame& fraLeft = Add<forms::Frame>("fraLeft", {.caption = "Left"});
    blocks::InlinePanel left{*this, 1, 1, &fraLeft};
    forms::Label& Label33 = CaptionLabel(*this, "Label33", "Inline Glass", &fraLeft, true);
    blocks::RiseEntry leftRise{*this, 1, &fraLeft};
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level", &fraLeft};
    blocks::PickerLabel lblPlm1{*this, names::lblPlm1, "Plumb", &fraLeft};
    forms::Frame& fraRight = Add<forms::Frame>("fraRight", {.caption = "Right", .sameRow = true});
    blocks::InlinePanel right{*this, 2, 2, &fraRight};
    forms::Label& Label9 = CaptionLabel(*this, "Label9", "Inline Glass", &fraRight, true);
    blocks::RiseEntry rightRise{*this, 2, &fraRight};
    blocks::PickerLabel lblLev2{*this, names::lblLev2, "Level", &fraRight};
    blocks::PickerLabel lblPlm2{*this, names::lblPlm2, "Plumb", &fraRight};
    // The comma expression runs PanelGlassCaptions for its effect at this point in the build order
    // and stores 0; the int only gives the call a place among the members.
    int captions = (PanelGlassCaptions(*this, nullptr), 0);
    blocks::PanelGlassList glass{*this};
    blocks::OpeningLabels opening{*this};
    BypassResults results{*this};

  protected:
    PriceKind Kind() const override { return PriceKind::WithInline; }
    std::optional<double> ExtraPercent() const override {
        // The narrower inline decides, and 36 itself still falls in the lower step: 36 and 48 give
        // 0.25, 40 and 48 give 0.5.
        return std::min(Unit().Inline1, Unit().Inline2) <= 36 ? 0.25 : 0.5;
    }

    void SizePanels() override {
        const UnitState& u = Unit();
        // The panel counts only with an inline above zero and a rise above 0.125. Its buttress
        // takes the rise off the unit height: height 70 and rise 20 leave 50, less the line's
        // glass height deduction.
        SetPanelGlass(1, u.Inline1 > 0 && u.Rise1 > 0.125, u.Inline1 - line.inlineGlass,
                      u.UnitHeight - u.Rise1 - line.inlineGlassHeight);
        SetPanelGlass(2, u.Inline2 > 0 && u.Rise2 > 0.125, u.Inline2 - line.inlineGlass,
                      u.UnitHeight - u.Rise2 - line.inlineGlassHeight);
    }
    void PanelFindings() override {
        SC::CheckBypassPanelWidths(left.Entry, left.Glass.Width, 0);
        SC::CheckRise(&leftRise.Entry, Unit().Rise1);
        SC::CheckBypassPanelWidths(right.Entry, right.Glass.Width, 0);
        SC::CheckRise(&rightRise.Entry, Unit().Rise2);
    }
    void AddPanelElements() override {
        const auto& p = Unit().PlanCoordinates;
        // The third and last arguments add up to p[8] on both sides: with p[8] at 100 and p[6] at
        // 40 they are 60 and 40. The plan coordinates must be filled before this runs.
        PlanElement l = Element("But Inline", p[0], p[8] - p[6], 1, p[6]);
        mPanel::AddPlanElement(l);
        PlanElement r = Element("But Inline", p[1], p[8] - p[7], 2, p[7]);
        mPanel::AddPlanElement(r);
    }
    void NotesAfterHandle() override {
        const UnitState& u = Unit();
        ValueNote(line.seatSlopeNotes[0], u.Slope1);
        ValueNote(line.seatSlopeNotes[1], u.Slope2);
        ValueNote(" L Wall Out:", u.Plumb1);
        ValueNote(" R Wall Out:", u.Plumb2);
    }
    std::string LayoutKey() const override { return "B070"; }
    std::vector<Row> Rows() const override {
        // Negative because k is the constant added to a cut; the other fields are factors on the
        // unit's measures.
        const double j = -line.jambDeduction;
        const Cut header{.k = line.headerAllowance,
                         .opening = 1,
                         .plumb1 = line.headerPlumb,
                         .plumb2 = line.headerPlumb};
        // The seat cuts lose both rise and level. With height 70, rise 20, level 0.25 and a jamb
        // deduction of 1 the left one is 48.75.
        const Cut leftSeat{.k = j, .height = 1, .rise1 = -1, .level1 = -1};
        const Cut rightSeat{.k = j, .height = 1, .rise2 = -1, .level2 = -1};
        if (line.snapJambs) {
            // Snap jambs are cut 0.375 shorter than panel jambs: a jamb deduction of 1 makes s
            // -1.375.
            const double s = j - 0.375;
            // The panel rows mirror around the pair of full-height jambs. On each side one snap
            // jamb loses rise and level, the other only the rise.
            return DoorThenPanels(
                {{"HEADER", 1, header}, SillRow(), {kHandleRows}, {kTaperedJambs}},
                {{"PANEL JAMB", 1, leftSeat},
                 {"SNAP JAMB", 1, {.k = s, .height = 1, .rise1 = -1, .level1 = -1}},
                 {"T-HOLD", 1, {.k = -line.tholdDeduction, .inline1 = 1}},
                 {"SNAP JAMB", 1, {.k = s, .height = 1, .rise1 = -1}},
                 {"PANEL JAMB", 2, {.k = j, .height = 1}},
                 {"SNAP JAMB", 1, {.k = s, .height = 1, .rise2 = -1}},
                 {"T-HOLD", 1, {.k = -line.tholdDeduction, .inline2 = 1}},
                 {"SNAP JAMB", 1, {.k = s, .height = 1, .rise2 = -1, .level2 = -1}},
                 {"PANEL JAMB", 1, rightSeat}});
        }
        // Lines without snap jambs add connectors, wall jambs and the mullion, and take a fixed
        // 1.875 off the threshold instead of the line's own deduction: an inline of 40 gives
        // 38.125.
        return {{"HEADER", 1, header},
                {"SILL", 1, {.width = 1}},
                {kHandleRows},
                {kTaperedJambs},
                {""},
                {"CONNECTOR", 1, leftSeat},
                {"PANEL JAMB", 1, leftSeat},
                {"T-HOLD", 1, {.k = -1.875, .inline1 = 1}},
                {"PANEL JAMB", 1, {.k = j, .height = 1, .rise1 = -1}},
                {"WALL JAMB", 2, {.k = j, .height = 1}},
                {"PANEL JAMB", 1, {.k = j, .height = 1, .rise2 = -1}},
                {"T-HOLD", 1, {.k = -1.875, .inline2 = 1}},
                {"PANEL JAMB", 1, rightSeat},
                {"CONNECTOR", 1, rightSeat},
                {kMullion},
                {""}};
    }
    // The count uses the entered inline and rise, not the glass sizes. A glass is marked as drawn
    // once its level or plumb is not zero, in either direction.
    std::vector<PanelGlass> PanelGlasses() const override {
        const UnitState& u = Unit();
        return {{.glass = 1,
                 .countWidth = u.Inline1,
                 .countRise = u.Rise1,
                 .side = "Left",
                 .level = u.Slope1,
                 .plumb = u.Plumb1,
                 .drawn = u.Slope1 != 0 || u.Plumb1 != 0},
                {.glass = 2,
                 .countWidth = u.Inline2,
                 .countRise = u.Rise2,
                 .side = "Right",
                 .level = u.Slope2,
                 .plumb = u.Plumb2,
                 .drawn = u.Slope2 != 0 || u.Plumb2 != 0}};
    }
    void PanelHardware() override {
        // Framed() matters only on snap-jamb lines; the others get the two-panel part whatever it
        // says, and the bare part besides.
        if (line.snapJambs) {
            HardwarePart(Framed() ? "Bypass Two Panel Hardware" : "Bypass Panel Hardware", true);
            return;
        }
        HardwarePart("Bypass Two Panel Hardware", true);
        HardwarePart("Bypass Panel Hardware Bare", false, 2);
    }
};

}  // namespace

// The class is local to this source, so the rest of the program reaches it through this call. The
// digits here and the key in LayoutKey are separate literals and must be kept in step.
void RegisterTwoInlines(forms::FormRegistry& registry) {
    RegisterLayout<TwoInlines>(registry, "070");
}

}  // namespace hubara::bypass
