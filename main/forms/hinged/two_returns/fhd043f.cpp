// Fhd043f: a door, an inline panel and two returns, all level.
#include "main/forms/hinged/notched_lite.h"
#include "main/forms/hinged/two_returns/two_returns_forms.h"
#include "main/forms/product_line.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/finishes.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/library/plan_model.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/door_print.h"
#include "main/pricing/hardware.h"
#include "main/pricing/option_pickers.h"
#include "platform/basic/numbers.h"

namespace hubara {

using posts::PostRow;

// Sizes, draws and lists the parts of a door unit whose inline panel and two returns share one
// height. The glass numbers tie the methods together: 1 is the inline, 2 is return 1 on the left
// and 3 is return 2 on the right. The door location decides which return the inline meets, and so
// which one changes with butt glazing; SizePanels and CutList each work this out and must agree.
class Fhd043f : public LevelReturnsForm {
  public:
    Fhd043f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    double ButtGlazedEdge() const override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd043f::Fhd043f()
    : LevelReturnsForm("Fhd043f", "Lumora Hinge Fhd043", "Add Rtn-L Towel Bar",
                       "Add Rtn-R Towel Bar", {.loadDefaults = {"optDrLeft", "optHngLeft"}}) {}

// Butt glazing polishes the inline panel and the return it meets: return 1
// with the door on the right, return 2 with the door on the left.
void Fhd043f::SizePanels() {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed;
    const bool first = bg && u.DoorLocation == "Right", second = bg && u.DoorLocation == "Left";
    // The post's butt allowance widens only the return that meets the inline; the other keeps the
    // plain deduction. A panel size of 1 or less counts as not entered.
    const double h = LevelHeight(), butt = posts::ReturnButtAllowance(u.PostAngle);
    SetPanelGlass(1, u.Inline1 > 1, InlineGlassWidth(bg), h, bg);
    SetPanelGlass(2, u.Return1 > 1, u.Return1 - kReturnDeduction + (first ? butt : 0), h, first);
    SetPanelGlass(3, u.Return2 > 1, u.Return2 - kReturnDeduction + (second ? butt : 0), h, second);
}

// The inline and the return it meets are both sized from LevelHeight, so lites 76 high give 152 of
// edge.
double Fhd043f::ButtGlazedEdge() const { return GlassHeight(1) + GlassHeight(2); }

void Fhd043f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight);
    // Any post but the 90 is drawn at 45, the adjustable one included.
    const int angle = post.optPost90->Value() ? 90 : 45;
    AddLevelInline();
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, 1, angle}, 2,
                 Unit().TowelBar1);
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn2), h, 0, 0, 2, angle}, 3,
                 Unit().TowelBar2);
}

void Fhd043f::LayoutNotes() {
    const UnitState& u = Unit();
    // Plumb1 belongs to return 1's wall and Plumb2 to return 2's, the same pairing as in the glass
    // lines of CutList.
    cut_list::AddValueNotes({{" L Wall Out:", u.Plumb1}, {" R Wall Out:", u.Plumb2}});
    WriteTowelBarNotes();
}

std::string Fhd043f::LayoutKey() const {
    const UnitState& u = Unit();
    return LayoutKeyOf("D043", {u.DoorLocation, u.HingeSide}, true);
}

void Fhd043f::CutList() {
    const UnitState& u = Unit();
    const int q = Q();
    const double jamb = Jamb();
    const PostRow& row = posts::CutRow(u.PostAngle);
    // The runs are listed from left to right, with the whole opening between the returns. The
    // returns are flagged as end runs, and the threshold pieces below repeat the same order.
    Headers(BeginExtrusions(q), row, {{u.Return1, true}, {u.Opening, false}, {u.Return2, true}});
    if (u.ThresholdKind == names::kThold119) {
        // Return 1 stands on the left, so its corner with the front is at its right end; for
        // return 2 it is the reverse.
        Thresholds(row, {{u.Return1, true, "Right"}, {u.Opening, false}, {u.Return2, true, "Left"}},
                   true);
    } else {
        // Without the 119 each panel gets its own strip: a return of 30 gives 29.5, an inline of
        // 12 gives 11.125.
        BottomChannels({u.Return1 - 0.5, u.Inline1 - 0.875, u.Return2 - 0.5});
    }
    cut_list::AddPart(2 * q, "WallJamb", "", "WALL JAMB", jamb);
    HingedPrices().StrikeParts();
    // Butt glazed, one adjustable post per order whatever the quantity.
    posts::AddPost(row, !u.ButtGlazed ? 2 * q : row.mitered ? q : 1, jamb);
    const bool bg = u.ButtGlazed;
    // The same tests as in SizePanels, so that the glass listed as butt glazed is the one that was
    // widened.
    const bool first = bg && u.DoorLocation == "Right", second = bg && u.DoorLocation == "Left";
    // Each lite is drawn from its own glass: the inline panel carries no
    // towel bar, and only the return the inline panel meets is polished.
    FinishCutList(
        {{.glass = 1, .up = InlineVertical(bg), .drawn = bg, .side = u.DoorLocation, .polish = 2},
         cut_list::ButtGlazedGlass(
             {.glass = 2, .side = "Left", .plumb = u.Plumb1, .towelBar = u.TowelBar1}, first, 2),
         cut_list::ButtGlazedGlass(
             {.glass = 3, .side = "Right", .plumb = u.Plumb2, .towelBar = u.TowelBar2}, second,
             2)});
}

QUORVEX_FORM(Fhd043f)

}  // namespace hubara
