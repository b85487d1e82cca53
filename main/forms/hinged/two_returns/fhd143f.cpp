// Fhd143f: a door, an inline panel and two returns, all level, with a
// center return and a wall return on the side the dealer picks.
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

namespace SC = SharedControls;
using posts::PostRow;

class Fhd143f : public LevelReturnsForm {
  public:
    Fhd143f();
    std::string LayoutKey() const override;

    posts::ReturnSideOptions returnSide{*this};

  protected:
    void SizePanels() override;
    void AfterSizes() override;
    double ButtGlazedEdge() const override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
    // The returns stand beside the door (the inline panel reaches the wall).
    bool ReturnsBesideDoor() const;
};

Fhd143f::Fhd143f()
    : LevelReturnsForm("Fhd143f", "Lumora Hinge Fhd143", "Add Rtn-C Towel Bar",
                       "Add Rtn-W Towel Bar",
                       {.loadDefaults = {"optRtnLeft", "optDrLeft", "optHngLeft"},
                        .toolTips = {{"PG2W", "Center Return"}, {"PG3W", "Wall Return"}}}) {}

bool Fhd143f::ReturnsBesideDoor() const { return Unit().ReturnSide == Unit().DoorLocation; }

void Fhd143f::SizePanels() {
    const UnitState& u = Unit();
    const bool bg = u.ButtGlazed, beside = ReturnsBesideDoor();
    const double h = LevelHeight(), butt = posts::ReturnButtAllowance(u.PostAngle);
    SetPanelGlass(1, u.Inline1 > 1, InlineGlassWidth(bg && !beside), h, bg && !beside);
    // Butt glazed beside the inline panel, the center return is cut to its
    // entry.
    const double center = !bg      ? u.Return1 - kReturnDeduction
                          : beside ? u.Return1 - kReturnDeduction + butt
                                   : u.Return1;
    SetPanelGlass(2, u.Return1 > 1, center, h, bg);
    SetPanelGlass(3, u.Return2 > 1, u.Return2 - kReturnDeduction + (bg ? butt : 0), h, bg);
}

void Fhd143f::AfterSizes() {
    EnablePicker(names::lblPlm2, names::lblWall2, ReturnsBesideDoor(), &UnitState::Plumb2);
}

double Fhd143f::ButtGlazedEdge() const {
    if (ReturnsBesideDoor()) return GlassHeight(2) + GlassHeight(3);
    return GlassHeight(1) + 2 * GlassHeight(2) + GlassHeight(3);
}

void Fhd143f::AddPanelElements() {
    const double h = plan::Value(plan::kHeight);
    const int side = SC::ReturnSideIndex();
    AddLevelInline();
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), h, 0, 0, side, 45}, 2,
                 Unit().TowelBar1);
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn2), h, 0, 0, side, 90}, 3,
                 Unit().TowelBar2);
}

void Fhd143f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Rtn Wall Out:", u.Plumb1}, {" Inline Wall Out:", u.Plumb2}});
    WriteTowelBarNotes();
}

std::string Fhd143f::LayoutKey() const {
    const UnitState& u = Unit();
    return LayoutKeyOf("D143", {u.ReturnSide, u.DoorLocation, u.HingeSide});
}

void Fhd143f::CutList() {
    const UnitState& u = Unit();
    const int q = Q();
    const double jamb = Jamb();
    // The center return meets the front at a 135 corner whatever the post,
    // as the plan and the sketch draw it: only the adjustable post cuts
    // square. The post hardware still follows the chosen post.
    const PostRow& row = posts::CutRow(u.PostAngle == "ADJ" ? "ADJ" : "135");
    Headers(BeginExtrusions(q), row, {{u.Opening, true}, {u.Return1, false}, {u.Return2, true}});
    if (u.ThresholdKind == names::kThold119) {
        Thresholds(row,
                   {{u.Opening, true, u.ReturnSide},
                    {u.Return1, false},
                    {u.Return2, true, SC::OppositeReturnSide()}},
                   true);
    } else {
        BottomChannels({u.Inline1 - 0.875, u.Return1 - 0.5, u.Return2 - 0.5});
    }
    SC::AddCutSheetLine("");
    cut_list::AddPart(2 * q, "WallJamb", "", "WALL JAMB", jamb);
    HingedPrices().StrikeParts();
    const bool bg = u.ButtGlazed, beside = ReturnsBesideDoor();
    // Butt glazed beside the inline panel, the mitered posts give way to
    // the glass; the adjustable posts stay.
    if (!row.mitered) {
        posts::AddPost(row, bg && beside ? q : 2 * q, jamb);
    } else if (!bg || beside) {
        posts::AddPost(row, bg ? q : 2 * q, jamb);
    }
    const int centerUp = !bg ? 4 : beside ? 2 : -1;
    FinishCutList(
        {{.glass = 1,
          .up = InlineVertical(bg && !beside),
          .drawn = u.Plumb2 != 0 || (bg && !beside),
          .side = SC::OppositeReturnSide(),
          .plumb = u.Plumb2,
          .polish = bg ? 3 : 0,
          .plainPolish = beside ? 0 : 1},
         {.glass = 2,
          .up = centerUp,
          .drawn = u.TowelBar1 > 0 || bg,
          .side = u.ReturnSide,
          .polish = !bg      ? 0
                    : beside ? 3
                             : 4,
          .towelBar = u.TowelBar1},
         cut_list::ButtGlazedGlass(
             {.glass = 3, .side = u.ReturnSide, .plumb = u.Plumb1, .towelBar = u.TowelBar2}, bg,
             2)});
}

QUORVEX_FORM(Fhd143f)

}  // namespace hubara
