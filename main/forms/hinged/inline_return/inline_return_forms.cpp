// What the forms of the family share: see inline_return_forms.h.
#include "main/forms/hinged/inline_return/inline_return_forms.h"

#include <tuple>

#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/product_line.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/door_print.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/hardware.h"
#include "main/pricing/stock_kits.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace hubara {

namespace SC = SharedControls;
using namespace inline_return;

namespace inline_return {

// Feeds the plan, notes, keys and cut list of the inline-and-return forms. The free functions read
// the current unit through Unit() and add to the shared plan or cut sheet, so the order of calls
// sets the order of the output. The InlineReturnForm methods below supply default openings, level
// panels and hardware that a form can use or override. This helper reads one plan value by index
// and narrows it to float.
float Plan(int i) { return static_cast<float>(plan::Value(i)); }

void StepsAndReturn(int steps, int rise, bool post90) {
    const float r = Plan(rise);
    const double height = Plan(plan::kHeight) - r;
    const int side = SC::ReturnSideIndex();
    // Only the first piece carries the rise. With 2 steps and a rise of 20, the strips get 20 and
    // 0 and the return 0; with no steps the return gets 20 itself. Giving it to more than one
    // would count the rise twice.
    for (int i = 0; i < steps; ++i) plan::Add({"But Inline", 1, height, i == 0 ? r : 0, 0, side});
    plan::Add({"But Return", Plan(plan::kReturn1), height, steps == 0 ? r : 0, 0, side,
               post90 ? 90 : 45});
}

void ButtressOptionNotes(bool angled, bool heavyHeader, const std::string& steps) {
    const UnitState& u = Unit();
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    // The caller decides whether the buttress is angled at all; the unit's flag only chooses
    // between the plain and the reverse wording.
    if (angled)
        SC::AddCutSheetText(
            u.AngledButtress ? " Reverse Angled Buttress-   " : " Angled Buttress-   ", false);
    if (heavyHeader) SC::AddCutSheetText(" Heavy Header-   ", false);
    if (u.ThresholdKind == names::kThold124) SC::AddCutSheetText(" 124 T-hold-  ", false);
    if (u.ThresholdKind == names::kTholdNone) SC::AddCutSheetText(" No T-hold-  ", false);
    if (u.No116) SC::AddCutSheetText(" No 116 option  ", false);
    // Has no condition, so the step-over is printed for each unit that reaches this helper.
    SC::AddCutSheetLine(" Buttress Stepover:" + steps + "\"");
}

std::string ReturnKey(const char* layout, bool doorLetter) {
    const UnitState& u = Unit();
    // The parts go in a fixed order: layout and return side, door letter if asked for, hinge side,
    // then 9 for a 90 post. A location other than Center counts as W.
    std::string key = LayoutKeyOf(layout, {u.ReturnSide});
    if (doorLetter) key += u.DoorLocation == "Center" ? "C" : "W";
    key += SideLetter(u.HingeSide);
    if (u.PostAngle == "90") key += "9";
    return key;
}

void ReturnOnButtress(const posts::PostRow& row, bool angled, const std::string& steps, double rise,
                      double slope, bool strikeParts) {
    const UnitState& u = Unit();
    const int q = u.Qty;
    const double j = u.UnitHeight - 1.25 + u.ThresholdDoorAdjust;
    const bool is90 = std::string_view(row.key) == "90";
    // A 90 post lists its two full-height jambs in one line: a quantity of 3 gives 6. Other angles
    // list one here and, unless the buttress is angled, a second one below.
    SC::AddPartLine(is90 ? 2 * q : q, SC::PartCode("WallJamb"), "WALL JAMB", j, "");
    if (strikeParts) HingedPrices().StrikeParts();
    double d = u.Return1 - 0.625;
    // The adjustable parts replace the second jamb and the snap post, and the butt threshold grows
    // by 1/8: a return of 36 gives 35.5 instead of 35.375. A 90 post takes the other branch even
    // when angled is true.
    if (angled && !is90) {
        SC::AddAdjustableParts(rise);
        d = u.Return1 - 0.5;
    } else {
        if (!is90) SC::AddPartLine(q, SC::PartCode("WallJamb"), "WALL JAMB", j, "");
        SC::AddSnapPost(steps, rise);
        posts::AddSnapPost(row, q, u.UnitHeight - rise - 0.625);
    }
    SC::AddPartLine(q, SC::PartCode("Threshold", "Butt"), "BUTT T-HOLD", d, "");
    // The jamb on the seat is the one piece here that loses the slope, as it has to follow the
    // sloped top.
    SC::AddPartLine(q, SC::PartCode("WallJamb"), "WALL JAMB", u.UnitHeight - rise - 0.625 - slope,
                    "");
}

std::string LevelKey() {
    const UnitState& u = Unit();
    // The return side and door letter are put into the prefix, before LayoutKeyOf adds the hinge
    // side, so their order differs from passing both sides in the list.
    return LayoutKeyOf("D042" + SideLetter(u.ReturnSide) + (u.DoorLocation == "Center" ? "C" : "W"),
                       {u.HingeSide}, true);
}

int Angle(const posts::PostChoice& post) {
    // The option pointer may be null, so it is tested first; a post choice without it counts as
    // 45.
    return post.optPost90 && post.optPost90->Value() ? 90 : 45;
}

void LevelThresholds(const posts::PostRow& row, double front, double back) {
    const UnitState& u = Unit();
    const std::string part = SC::PartCode("Threshold", "119");
    auto piece = [&](double run, const std::string& side) {
        // A mitered row takes its length and end cut from the post table. A square one is simply 2
        // longer than the run, so 30 gives 32.
        const double length = row.mitered ? posts::Threshold(row, run, 1) : run + 2;
        SC::AddPartLine(u.Qty, part, "T-HOLD", length,
                        row.mitered ? posts::EndCut(row, side) : "SQ CUT");
    };
    // The two pieces are cut for opposite sides; swapping the arguments would reverse the miters.
    piece(front, u.ReturnSide);
    piece(back, SC::OppositeReturnSide());
}

}  // namespace inline_return

// Both entries take 1 as their number, and only the glass numbers vary from form to form.
InlineAndReturn::InlineAndReturn(ProductForm& f, int inlineGlass, int returnGlass)
    : inline1(f, 1, inlineGlass),
      return1(f, 1, returnGlass),
      glass(f),
      hinge(f),
      side(f),
      door(f) {}

WallPlumb::WallPlumb(ProductForm& f, int n)
    : lblWall(f.Add<forms::Label>("lblWall" + std::to_string(n), {.caption = "Wall"})),
      plumb(f, "lblPlm" + std::to_string(n), "Plumb") {
    plumb.Label.SetToolTipText("Wall Condition");
}

void InlineReturnForm::WallAndPolyStrikeEnabling(WallPlumb& wall2, forms::CheckBox& poly) {
    const UnitState& u = Unit();
    // Reads the enabled state without changing it, so the label and its Wall caption appear or
    // vanish together.
    const bool shown = wall2.plumb.Label.Enabled();
    wall2.lblWall.SetVisible(shown);
    wall2.plumb.Label.SetVisible(shown);
    // Offered for a wall door only when return and hinge are on different sides, and for a center
    // door only when they are on the same side. Both cases also need a frameless full-height unit.
    const bool offered = SC::IsFramelessFullHeight() &&
                         ((u.DoorLocation == "Wall" && u.ReturnSide != u.HingeSide) ||
                          (u.DoorLocation == "Center" && u.ReturnSide == u.HingeSide));
    poly.SetEnabled(offered);
    if (!offered) poly.SetValue(forms::vbUnchecked);
}

void InlineReturnForm::SetOpenings() {
    UnitState& u = Unit();
    u.Opening = u.DoorWidth + u.Inline1;
    // Door 28 and inline 12 give an Opening of 40, and the same LevelOpening unless the form
    // overrides LevelOpeningOf.
    u.LevelOpening = LevelOpeningOf();
    ShowOpening();
}

double InlineReturnForm::LevelOpeningOf() const { return Unit().DoorWidth + Unit().Inline1; }

void InlineReturnForm::TowelBarNote(int length, std::string_view label) const {
    // A length of zero or less means no bar, so the caption stays off the cut sheet.
    if (length > 0) SC::AddCutSheetLine(CaptionOf(label));
}

void InlineReturnForm::AddLevelElements(int angle) {
    const UnitState& u = Unit();
    const double height = plan::Value(plan::kHeight);
    AddPlanPanel({.kind = "Lev Inline",
                  .width = plan::Value(plan::kInline),
                  .height = height,
                  .direction = u.DoorLocation == "Wall" ? SC::ReturnSideIndex()
                                                        : SC::ReturnSideIndexReversed()},
                 1, u.TowelBar2);
    AddPlanPanel(
        {"Lev Return", plan::Value(plan::kReturn1), height, 0, 0, SC::ReturnSideIndex(), angle}, 2,
        u.TowelBar1);
}

void InlineReturnForm::ReturnHardware(bool levelKits) const {
    const std::string& post = Unit().PostAngle;
    SC::AddHardwareLine(
        SC::PartCode("PanelFastening") + Hardware::FinishDigit(Unit().FinishIndex, -1), 1);
    // The heavy header case must be tested first, because it changes which kit a level unit gets:
    // second with it, first without it. A unit on a buttress gets the second kit only without it.
    if (HeavyHeader()) {
        SC::AddHardwareLine(SC::PartCode("HeavyHeaderHardware"), 1);
        posts::AddHeavyHeaderPostPart(post);
        if (levelKits) posts::AddSecondPostKit(post);
    } else if (levelKits) {
        posts::AddPostKit(post);
    } else {
        posts::AddSecondPostKit(post);
    }
}

void RegisterInlineReturnForms(forms::FormRegistry& registry) {
    QUORVEX_REGISTER(registry, Fhd037f);
    QUORVEX_REGISTER(registry, Fhd049f);
    QUORVEX_REGISTER(registry, Fhd039f);
    QUORVEX_REGISTER(registry, Fhd042f);
    QUORVEX_REGISTER(registry, Fhd042h);
    QUORVEX_REGISTER(registry, Fhd056f);
}

}  // namespace hubara
