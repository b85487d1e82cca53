// The inline-and-return forms with a return on a buttress, a step-over and
// an angled buttress: Fhd037f and Fhd049f (see inline_return_forms.h).
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/inline_return/inline_return_forms.h"
#include "main/forms/product_line.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/door_print.h"

namespace hubara {

namespace SC = SharedControls;

namespace {

float Plan(int i) { return static_cast<float>(plan::Value(i)); }

// The 1-inch step-over pieces and the return on the buttress of `rise`
// (plan index), the first piece carrying the rise.
void StepsAndReturn(int steps, int rise, bool post90) {
    // `rise` is an index into the plan values and `r` the rise itself. All pieces stand on the
    // buttress, so they share one height: a unit of 72 on a rise of 12 gives 60.
    const float r = Plan(rise);
    const double height = Plan(plan::kHeight) - r;
    const int side = SC::ReturnSideIndex();
    // Exactly one piece carries the rise. With two steps the first step has it and the second step
    // and the return get 0; with no steps the return has it.
    for (int i = 0; i < steps; ++i) plan::Add({"But Inline", 1, height, i == 0 ? r : 0, 0, side});
    plan::Add({"But Return", Plan(plan::kReturn1), height, steps == 0 ? r : 0, 0, side,
               post90 ? 90 : 45});
}

// The notes every buttress-return form closes its option line with.
void ButtressOptionNotes(bool angled, bool heavyHeader, const std::string& steps) {
    const UnitState& u = Unit();
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    // `angled` decides whether there is a note at all; the unit's AngledButtress only picks the
    // reverse wording.
    if (angled)
        SC::AddCutSheetText(
            u.AngledButtress ? " Reverse Angled Buttress-   " : " Angled Buttress-   ", false);
    if (heavyHeader) SC::AddCutSheetText(" Heavy Header-   ", false);
    if (u.ThresholdKind == names::kThold124) SC::AddCutSheetText(" 124 T-hold-  ", false);
    if (u.ThresholdKind == names::kTholdNone) SC::AddCutSheetText(" No T-hold-  ", false);
    if (u.No116) SC::AddCutSheetText(" No 116 option  ", false);
    // This call ends the line that the notes above were collected on, so a new option note has to
    // go before it. The step-over is printed as it stands in the box.
    SC::AddCutSheetLine(" Buttress Stepover:" + steps + "\"");
}

// The letters follow a fixed order: return side, door location where asked for, hinge side, then
// the post's 9. A left return, center door, right hinge and 90 post on D037 give "D037LCR9". The 9
// is appended here and not by LayoutKeyOf, which would put it before the door and hinge letters.
std::string ReturnKey(const char* layout, bool doorLetter) {
    const UnitState& u = Unit();
    std::string key = LayoutKeyOf(layout, {u.ReturnSide});
    if (doorLetter) key += u.DoorLocation == "Center" ? "C" : "W";
    key += SideLetter(u.HingeSide);
    if (u.PostAngle == "90") key += "9";
    return key;
}

// The post on the buttress of `rise` and the return's buttress lines: the
// door jambs, the angled buttress's parts or the second jamb, step-over
// and post, then the return's bottom channel and wall jamb.
void ReturnOnButtress(const posts::PostRow& row, bool angled, const std::string& steps, double rise,
                      double slope, bool strikeParts) {
    const UnitState& u = Unit();
    const int q = u.Qty;
    const double j = u.UnitHeight - 1.25 + u.ThresholdDoorAdjust;
    const bool is90 = std::string_view(row.key) == "90";
    // On the 90 post both full-height jambs go on one line. On another post this is the first, and
    // the second follows below only when the buttress is not angled.
    SC::AddPartLine(is90 ? 2 * q : q, SC::PartCode("WallJamb"), "WALL JAMB", j, "");
    if (strikeParts) HingedPrices().StrikeParts();
    double d = u.Return1 - 0.625;
    // The 90 row wins over `angled`: it takes the snap post branch even when the caller passes
    // true. Only the adjustable parts lengthen the butt threshold, so a return of 30 is cut at
    // 29.5 with them and at 29.375 otherwise.
    if (angled && !is90) {
        SC::AddAdjustableParts(rise);
        d = u.Return1 - 0.5;
    } else {
        if (!is90) SC::AddPartLine(q, SC::PartCode("WallJamb"), "WALL JAMB", j, "");
        SC::AddSnapPost(steps, rise);
        posts::AddSnapPost(row, q, u.UnitHeight - rise - 0.625);
    }
    SC::AddPartLine(q, SC::PartCode("Threshold", "Butt"), "BUTT T-HOLD", d, "");
    // Only this jamb is shortened by the slope; the snap post above is not. A height of 72, a rise
    // of 12 and a slope of 0.25 give 59.125.
    SC::AddPartLine(q, SC::PartCode("WallJamb"), "WALL JAMB", u.UnitHeight - rise - 0.625 - slope,
                    "");
}

}  // namespace

// --- Fhd037f ---------------------------------------------------------------

Fhd037f::Fhd037f() : InlineReturnForm("Fhd037f", "Lumora Hinge Fhd037") {
    AddPanel(panels.inline1, &UnitState::Inline1, 1);
    AddPanel(panels.return1, &UnitState::Return1, 2);
    AddRise(rise, &UnitState::Rise1);
    panels.door.then = [this] {
        const bool wall = Unit().DoorLocation == "Wall";
        wall2.plumb.Label.SetEnabled(!wall);
        // The value is cleared with the label, because a Plumb2 left from an earlier choice would
        // still turn the inline glass into a detail drawing and show up in the notes.
        if (wall) Unit().Plumb2 = 0;
        if (!wall) {
            options.ckButtGlz.SetEnabled(false);
            options.ckButtGlz.SetValue(forms::vbUnchecked);
        }
    };
}

void Fhd037f::Form_Activate() {
    // Set ahead of the base activation, so that whatever runs in it already finds the count.
    Unit().ButtressCount = 1;
    InlineReturnForm::Form_Activate();
}

void Fhd037f::SetDefaults() {
    panels.hinge.optHngLeft.SetValue(true);
    panels.door.first.SetValue(true);
    panels.side.optRtnLeft.SetValue(true);
}

void Fhd037f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 1;
    const bool angled = post.Angled();
    SetPanelGlass(1, u.Inline1 > 1,
                  u.Inline1 - LmoDoorPrint::StrikeSideDeduction() - (angled ? 0.3125 : 0),
                  u.UnitHeight - 1.3125 + u.ThresholdPanelAdjust);
    SetPanelGlass(2, u.Return1 > 1 && u.Rise1 > 0.125, u.Return1 - 0.9375 + (angled ? 0.1875 : 0),
                  u.UnitHeight - u.Rise1 - SC::ButtressPanelHeightDeduction());
}

void Fhd037f::FormEnabling() { WallAndPolyStrikeEnabling(wall2, ckPolyStrike); }

// The rise is registered with AddRise and not AddCheckedRise, so it is not among the width checks
// and gets its check here, after them.
void Fhd037f::PanelFindings() { SC::CheckRise(&rise.Entry, Unit().Rise1); }

void Fhd037f::AddPanelElements() {
    const UnitState& u = Unit();
    // The inline is drawn on the return's side when the door is at the wall and on the opposite
    // side otherwise.
    AddPlanPanel({.kind = "Lev Inline",
                  .width = Plan(plan::kInline),
                  .direction = u.DoorLocation == "Wall" ? SC::ReturnSideIndex()
                                                        : SC::ReturnSideIndexReversed()},
                 1, u.TowelBar1);
    StepsAndReturn(post.StepOver(), plan::kRise1, post.post.optPost90->Value());
}

void Fhd037f::LayoutNotes() {
    const UnitState& u = Unit();
    // Here Slope1 and Plumb1 belong to the return and Plumb2 to the inline wall. Fhd049f numbers
    // them the other way round, so these lines can't be shared as they are.
    cut_list::AddValueNotes({{" Return Sloped:", u.Slope1}});
    cut_list::AddValueNotes({{" Rtn Wall Out:", u.Plumb1}});
    cut_list::AddValueNotes({{" Inline Wall Out:", u.Plumb2}});
    TowelBarNote(u.TowelBar1, names::lblTB1);
    if (u.PolyStrike) SC::AddCutSheetText(" Poly Strike-  ", false);
    ButtressOptionNotes(post.Angled(), HeavyHeader(), post.steps.Stepbox.Text());
    NonStandardThresholdNote();
    if (u.AngledButtress) cut_list::AddReverseButtressLines(true);
}

std::string Fhd037f::LayoutKey() const { return ReturnKey("D037", true); }

void Fhd037f::CutList() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    SC::AddExtrusionHeader();
    // The question comes first because a yes also sets PanelKitCode, which the kit line reads. A
    // kit replaces the thresholds, headers, strike parts, post and return lines, and below it
    // drops the panel bead and the return hardware. Door sections, glass and door hardware are
    // listed either way.
    const bool kit = HingedPrices().AskStockReturnButtressKit();
    if (kit) {
        SC::AddPartLine(q, u.PanelKitCode, "Panel Kit", 0, "");
    } else {
        cut_list::AddHeavyHeaderInsert(HeavyHeader());
        const double o = u.Opening;
        if (u.ThresholdKind == names::kThold119)
            SC::AddPartLine(q, SC::PartCode("Threshold", "119"), "T-HOLD", SC::AddThresholdExtra(o),
                            "WEEP HOLES");
        if (u.ThresholdKind == names::kThold124)
            SC::AddPartLine(q, SC::PartCode("Threshold", "124"), "T-HOLD", SC::AddThresholdExtra(o),
                            "");
        // The test is "not 119", so a 124 gets this piece as well as its own line, and a unit
        // without a threshold gets only this one. An inline of 24 is cut at 23.125.
        if (u.ThresholdKind != names::kThold119)
            SC::AddPartLine(q, SC::PartCode("Threshold", "Butt"), "T-HOLD", u.Inline1 - 0.875, "");
        const posts::PostRow& row = posts::CutRowMatte(u.PostAngle, u.FinishIndex);
        const std::string cut = posts::HeaderCut(row, true);
        SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                        posts::Header(row, o + post.StepOver(), true), cut);
        SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                        posts::Header(row, u.Return1, true), cut);
        ReturnOnButtress(row, post.Angled(), post.steps.Stepbox.Text(), u.Rise1, u.Slope1, true);
    }
    cut_list::AddTowelBarLine(u.TowelBar1);
    cut_list::AddDoorSections();
    // A panel kit brings its own bead.
    cut_list::AddGlassLine({.glass = 1,
                            .up = u.PolyStrike ? 2 : 4,
                            .bead = !kit,
                            .drawn = u.Plumb2 != 0 || u.TowelBar1 != 0,
                            .side = SC::OppositeReturnSide(),
                            .plumb = u.Plumb2,
                            .towelBar = u.TowelBar1});
    // SeatGlass fills in the line for a glass on the buttress; only its bead is set again here, to
    // follow the kit.
    cut_list::GlassLine seat = cut_list::SeatGlass(2, u.ReturnSide, u.Slope1, u.Plumb1);
    seat.bead = !kit;
    cut_list::AddGlassLine(seat);
    cut_list::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Return1);
    DoorHardware();
    if (!kit) ReturnHardware(false);
}

// --- Fhd049f ---------------------------------------------------------------

namespace {

// The door narrowed for what is built while `f` runs.
template <class F>
void WithDoorLess(double deduction, F&& f) {
    // The entered width is kept and put back on both ways out, also when `f` throws, and the error
    // still reaches the caller. Whatever `f` writes to DoorWidth is lost. Calls must not be
    // nested: with a deduction of 2 a door of 30 is 28 inside, but would be 26 in a second call
    // within the first.
    UnitState& u = Unit();
    const double entered = u.DoorWidth;
    u.DoorWidth = entered - deduction;
    try {
        f();
    } catch (...) {
        u.DoorWidth = entered;
        throw;
    }
    u.DoorWidth = entered;
}

}  // namespace

Fhd049f::Fhd049f() : InlineReturnForm("Fhd049f", "Lumora Hinge Fhd049") {
    AddPanel(panels.inline1, &UnitState::Inline1, 1);
    AddPanel(panels.return1, &UnitState::Return1, 2);
    AddRise(rise, &UnitState::Rise1);
    AddRise(rise2, &UnitState::Rise2);
    // The second door choice is closed on this form, and the handler below clears butt glazing
    // without looking at the door location, unlike Fhd037f.
    panels.door.second.SetEnabled(false);
    panels.door.then = [this] {
        options.ckButtGlz.SetEnabled(false);
        options.ckButtGlz.SetValue(forms::vbUnchecked);
    };
}

void Fhd049f::Form_Activate() {
    Unit().ButtressCount = 1;
    InlineReturnForm::Form_Activate();
}

void Fhd049f::SetDefaults() {
    panels.side.optRtnLeft.SetValue(true);
    panels.door.first.SetValue(true);
    panels.hinge.optHngLeft.SetValue(true);
}

void Fhd049f::DisplayStockCheck() {
    // The deduction is handed over as an argument while DoorWidth stays as entered. Wrapping this
    // call in WithDoorLess too would take it off twice.
    SC::CheckStockSize(StockLineOf(Name()), static_cast<float>(DoorDeduction()), 0);
}

void Fhd049f::CalcGlassSizes() {
    // The whole base calculation runs on the narrowed door, so the steps it calls must not deduct
    // again.
    WithDoorLess(DoorDeduction(), [this] { InlineReturnForm::CalcGlassSizes(); });
}

void Fhd049f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 2;
    const double b = SC::ButtressPanelHeightDeduction();
    // Both panels stand on a buttress, each on its own rise: Rise1 under the inline, Rise2 under
    // the return. A panel whose rise is 0.125 or less gets no glass, however wide its entry. An
    // angled buttress changes only the return: 30 makes 29.25 instead of 29.0625.
    SetPanelGlass(1, u.Inline1 > 1 && u.Rise1 > 0.125, u.Inline1 - 1.125,
                  u.UnitHeight - u.Rise1 - b);
    SetPanelGlass(2, u.Return1 > 1 && u.Rise2 > 0.125, u.Return1 - (post.Angled() ? 0.75 : 0.9375),
                  u.UnitHeight - u.Rise2 - b);
}

// With both panels raised, only the door opens at floor level. The result is DoorWidth as it
// stands at the call, so it is the narrowed one inside WithDoorLess.
double Fhd049f::LevelOpeningOf() const { return Unit().DoorWidth; }

// Each buttress's rise is checked after the width of the glass on it.
void Fhd049f::LiveErrors() {
    // The sequence is written out without calling the base, so a check added there does not reach
    // this form by itself. The boxes are shown last, once the checks above have run.
    SC::CheckHingeUnit();
    SC::CheckPanelWidths(panels.inline1.Entry, panels.inline1.Glass.Width, 0);
    SC::CheckRise(&rise.Entry, Unit().Rise1);
    SC::CheckPanelWidths(panels.return1.Entry, panels.return1.Glass.Width, 1);
    SC::CheckRise(&rise2.Entry, Unit().Rise2);
    SC::CheckPanelGlass();
    SC::CheckAvailability();
    SC::ShowErrorBoxes();
}

void Fhd049f::AddPanelElements() {
    AddPlanPanel({.kind = "But Inline",
                  .width = Plan(plan::kInline),
                  .rise = Plan(plan::kRise1),
                  .direction = SC::ReturnSideIndexReversed()});
    // The steps and the return take the second rise; the inline above has used the first.
    StepsAndReturn(post.StepOver(), plan::kRise2, post.post.optPost90->Value());
}

void Fhd049f::LayoutNotes() {
    const UnitState& u = Unit();
    // On this form number 1 is the seat under the inline and number 2 the return, for slope, plumb
    // and rise alike.
    cut_list::AddValueNotes({{" Seat Sloped:", u.Slope1}});
    cut_list::AddValueNotes({{" Rtn Sloped:", u.Slope2}});
    cut_list::AddValueNotes({{" Seat Wall Out:", u.Plumb1}});
    cut_list::AddValueNotes({{" Rtn Wall Out:", u.Plumb2}});
    ButtressOptionNotes(post.Angled(), HeavyHeader(), post.steps.Stepbox.Text());
    NonStandardThresholdNote();
    if (u.AngledButtress) cut_list::AddReverseButtressLines(false);
}

std::string Fhd049f::LayoutKey() const { return ReturnKey("D049", false); }

// The door that is built is the one stock-tested and priced.
void Fhd049f::StockTest() {
    WithDoorLess(DoorDeduction(), [this] { InlineReturnForm::StockTest(); });
}

void Fhd049f::PriceProcedure() {
    // DoorWidth is back to the entered value after the stock test, so the price run narrows it
    // afresh. This differs from the DoorNarrowing rule of HingedForm, under which the door is
    // priced as entered.
    WithDoorLess(DoorDeduction(), [this] { InlineReturnForm::PriceProcedure(); });
}

void Fhd049f::CutList() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    SC::AddExtrusionHeader();
    cut_list::AddHeavyHeaderInsert(HeavyHeader());
    // The threshold starts from the door width as entered, not from the opening as on Fhd037f,
    // because the inline stands on a buttress and has its own butt piece below.
    if (u.ThresholdKind == names::kThold119)
        SC::AddPartLine(q, SC::PartCode("Threshold", "119"), "T-HOLD",
                        SC::AddThresholdExtra(u.DoorWidth), "Sq Cut & Weep holes");
    if (u.ThresholdKind == names::kThold124)
        SC::AddPartLine(q, SC::PartCode("Threshold", "124"), "T-HOLD",
                        SC::AddThresholdExtra(u.DoorWidth), "");
    const posts::PostRow& row = posts::CutRowMatte(u.PostAngle, u.FinishIndex);
    const std::string cut = posts::HeaderCut(row);
    SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                    posts::Header(row, u.Opening + post.StepOver(), true), cut);
    SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                    posts::Header(row, u.Return1, true), cut);
    SC::AddPartLine(q, SC::PartCode("WallJamb"), "WALL JAMB",
                    u.UnitHeight - u.Rise1 - 0.625 - u.Slope1, "");
    // The deduction depends on the post: an inline of 24 is cut at 23.125 on the 90 post and at
    // 23.375 on the others.
    SC::AddPartLine(q, SC::PartCode("Threshold", "Butt"), "BUTT T-HOLD",
                    u.Inline1 - (std::string_view(row.key) == "90" ? 0.875 : 0.625), "");
    SC::AddPartLine(q, SC::PartCode("SnapPost"), "SNAP POST", u.UnitHeight - u.Rise1 - 0.625, "");
    // The lines above were the inline's, on Rise1 and Slope1; the return now takes Rise2 and
    // Slope2. The last argument leaves out the strike parts.
    ReturnOnButtress(row, post.Angled(), post.steps.Stepbox.Text(), u.Rise2, u.Slope2, false);
    SC::AddMullionParts();
    // Only the door section is cut from the narrowed door; the lines before it used the width as
    // entered.
    WithDoorLess(DoorDeduction(), [] { HingedPrices().FramedDoorSection(); });
    HingedPrices().GlassSection();
    cut_list::AddGlassLine(cut_list::SeatGlass(1, SC::OppositeReturnSide(), u.Slope1, u.Plumb1));
    cut_list::AddGlassLine(cut_list::SeatGlass(2, u.ReturnSide, u.Slope2, u.Plumb2));
    cut_list::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Return1);
    DoorHardware();
    ReturnHardware(false);
}

}  // namespace hubara
