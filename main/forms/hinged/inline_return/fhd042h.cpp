// Fhd042h: the hybrid door with a level inline and a level return.
#include <tuple>

#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/inline_return/inline_return_forms.h"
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
using inline_return::Angle;
using inline_return::LevelKey;
using inline_return::LevelThresholds;

// Builds the hybrid door form with a level inline and return whose corner can be mitered glass to
// glass. The hinge choice drives the return side, and both feed the shared unit that sizing, edge
// sums, pricing and the cut list read. Unlike a form that offers a stock kit, this one lists its
// parts outright and then draws each pane as a lite. Those lites take their sizes from the
// captions on the form, so the captions must be up to date before the cut list is made.
class Fhd042h : public InlineReturnForm {
  public:
    Fhd042h();
    std::string LayoutKey() const override;

    blocks::DoorUnit unit{*this};
    InlineAndReturn panels{*this, 1, 2};
    posts::PostChoice post{*this};
    forms::CheckBox& optHH = blocks::Check(*this, names::optHH, "Heavy Header");
    // In this form the unit's ButtGlazed flag means a mitered corner: it widens the return glass,
    // moves edge length from polish to miter and sets the miter angles on the lites.
    forms::CheckBox& ckButtGlz = blocks::Check(*this, names::ckButtGlz, "Miter Glass Corners");
    // When ticked, SizePanels takes a further 0.125 off the return glass.
    forms::CheckBox& ck164 = blocks::Check(*this, names::ck164, "KVJ 164 XHI U-Channel");
    WallPlumb wall1{*this, 1};
    blocks::TowelBarLabel lblTB1{*this, 1};
    blocks::TowelBarLabel lblTB2{*this, 2};
    blocks::OpeningLabels opening{*this};
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    void SqFtGlass() override;
    void PriceProcedure() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    // Called with slot 1 and false for the inline, and with slot 2 and true for the return. The
    // two arguments must agree, since the slot picks the captions while the flag picks the edges,
    // towel bar and plumb side.
    void MakeLite(int slot, bool isReturn) const;
};

Fhd042h::Fhd042h()
    : InlineReturnForm("Fhd042h", "Lumora Hybrid Fhd042",
                       {.loadDefaults = {"optHngLeft", "optDrWall"},
                        .towelBars = {{"lblTB1", 2}, {"lblTB2", 1}},
                        .doorWidthChains = true}) {
    AddPanel(panels.inline1, &UnitState::Inline1, 1);
    AddPanel(panels.return1, &UnitState::Return1, 2);
    post.optPost90->SetCaption("&90 deg");
    post.optPost135.SetCaption("&135 deg");
    post.optPostAdj.SetCaption("AD&J ");
    // Both return choices are disabled because the side follows the hinge; the handlers below
    // still set them from code.
    panels.side.optRtnLeft.SetEnabled(false);
    panels.side.optRtnRight.SetEnabled(false);
    // The return always stands on the strike side.
    auto hinge = [this](forms::OptionButton& rtn, const char* side) {
        // The handler outlives the call that makes it. That works because rtn refers to a button
        // held by this form and side points to a string literal. The hinge side is stored before
        // the return option is set and the form is redrawn, so both steps find the new value.
        return [this, &rtn, side] {
            Unit().HingeSide = side;
            rtn.SetValue(true);
            Display();
        };
    };
    // Hinges on the left put the return on the right, and the reverse.
    panels.hinge.optHngLeft.Click = hinge(panels.side.optRtnRight, "Left");
    panels.hinge.optHngRight.Click = hinge(panels.side.optRtnLeft, "Right");
    // "Center" keeps the wall layout: the hybrid door always meets the wall.
    panels.door.first.Click = nullptr;
}

// At 90 degrees an inline of 24 gives 23, at other angles 22.875. The miter allowance goes to the
// return alone: a return of 36 at 90 degrees gives 35.375 plain, 35.75 mitered, and 35.625 mitered
// with the channel.
void Fhd042h::SizePanels() {
    const UnitState& u = Unit();
    const bool m = u.ButtGlazed;
    const double h = u.UnitHeight - 0.625;
    SetPanelGlass(1, u.Inline1 > 1, u.Inline1 - (u.PostAngle == "90" ? 1 : 1.125), h, false);
    const double miter = u.PostAngle == "90" ? 0.375 : 0.1875;
    SetPanelGlass(2, u.Return1 > 1,
                  u.Return1 - 0.625 - (Ticked(names::ck164) ? 0.125 : 0) + (m ? miter : 0), h, m);
}

// With KD glass the polished edge starts as the full outline of both panes, then loses the mitered
// edges. Panes of 23 and 35.75 by 77.375 high have an outline of 427; the miter takes one upright
// edge from each, 154.75, leaving 272.25. The miter field is set to 0 when the corner is plain, so
// an old figure does not remain. Other glass keeps the polished edge left by the base.
void Fhd042h::SqFtGlass() {
    InlineReturnForm::SqFtGlass();
    UnitState& u = Unit();
    const double heights = u.PanelGlass1Height + u.PanelGlass2Height;
    const bool kd = CaptionOf(names::PnGlass1) == "KD";
    if (kd) u.PanelPolishedEdge = 2 * (u.PanelGlass1Width + u.PanelGlass2Width + heights);
    u.PanelMiterEdge = u.ButtGlazed ? heights : 0;
    // Mitered corner edges are not polished.
    if (kd) u.PanelPolishedEdge -= u.PanelMiterEdge;
}

void Fhd042h::PriceProcedure() { HingedPrices().HybridWithReturn(); }

void Fhd042h::AddPanelElements() { AddLevelElements(Angle(post)); }

void Fhd042h::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Rtn Wall Out:", u.Plumb1}});
    TowelBarNote(u.TowelBar1, names::lblTB1);
    TowelBarNote(u.TowelBar2, names::lblTB2);
    SC::AddCutSheetText(" Rtn:" + u.PostAngle, false);
    OptionNotes({{u.ButtGlazed, " Mitered glass corner-   "}});
}

std::string Fhd042h::LayoutKey() const { return LevelKey(); }

void Fhd042h::CutList() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    SC::AddExtrusionHeader();
    // No stock kit is asked for on this form, so the kit code is cleared to keep an earlier one
    // from staying with the unit.
    SC::ClearStockKitCode();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    SC::AddPartLine(q, SC::PartCode("SleeveOver", row.key) + Hardware::FinishDigit(u.FinishIndex),
                    "SLEEVE OVER", 0, "");
    // These thresholds are listed whatever threshold kind the unit holds.
    LevelThresholds(row, u.Opening, u.Return1);
    HybridWallJambsAndStrike();
    cut_list::AddTowelBarLine(u.TowelBar1);
    cut_list::AddTowelBarLine(u.TowelBar2);
    SC::AddMullionParts();
    HingedPrices().HybridDoorSection();
    HingedPrices().GlassSection();
    // The inline comes first, then the return, each as a detail line followed directly by its
    // lite.
    SC::AddDetailDrawingLine(0, cut_list::Feet(CaptionOf(names::PG1W), 2) + 1);
    MakeLite(1, false);
    SC::AddDetailDrawingLine(0, cut_list::Feet(CaptionOf(names::PG2W), 2) + 1);
    MakeLite(2, true);
    DoorHardware();
    SC::AddHardwareLine(SC::PartCode("PanelFastening") + Hardware::FinishDigit(u.FinishIndex, -1),
                        1);
    posts::AddSecondPostKit(u.PostAngle);
}

// Both panels stand on the return side of the door; the inline's polished
// edge is the one towards the return, the return's the other.
void Fhd042h::MakeLite(int slot, bool isReturn) const {
    UnitState& u = Unit();
    const bool left = u.ReturnSide == "Left";
    std::shared_ptr<PanelLite> lite = SC::NewPanelLite(u.ReturnSide);
    const std::string wText = CaptionOf(names::PanelGlassWidth(slot));
    const std::string hText = CaptionOf(names::PanelGlassHeight(slot));
    // Sizes are parsed from the caption text, and the same text goes on to the towel bar layout,
    // so the holes match the size shown.
    double w = SC::ParseDimensionOrZero(wText), h = SC::ParseDimensionOrZero(hText);
    lite->SetQuantity(u.Qty);
    lite->SetGlassDesc1(CaptionOf(names::PnBead));
    lite->SetGlassDesc2(CaptionOf(names::PnGlass1));
    lite->SetPanelWidth(static_cast<float>(w));
    lite->SetPanelHeight(static_cast<float>(h));
    const bool m = u.ButtGlazed;
    const std::string edge = isReturn ? SC::OppositeReturnSide() : u.ReturnSide;
    lite->SetPolishText(m ? "Polish Top edge" : "Polish Top and " + edge + " edge");
    double evenW = w, evenH = h;
    // The top edge counts in either case, the upright edge only when it is not mitered. A pane of
    // 24 by 78 gives 102 plain and 24 mitered.
    const int amount = SC::RoundUpToEvenInch(evenW) + (m ? 0 : SC::RoundUpToEvenInch(evenH));
    lite->SetPolishAmt(static_cast<float>(amount));
    if (m) {
        // Half the angle the post leaves between the glasses.
        const double a = u.PostAngle == "ADJ" ? 135 : basic::Val(u.PostAngle);
        // A 90 degree post gives a miter of 45, and 135 gives 22.5. ADJ is not a number, so it is
        // treated as 135.
        const float miter = static_cast<float>((180 - a) / 2);
        // The miter falls on the edge where the panes meet. With the return on the left, the
        // inline is mitered on its left and the return on its right; with the return on the right,
        // the two swap.
        if (left != isReturn)
            lite->SetMiterConditionL(miter);
        else
            lite->SetMiterConditionR(miter);
    }
    // Bar numbers are crossed against pane numbers here as well: bar 1 is on the return. A value
    // of 0 means no bar.
    const int bar = isReturn ? u.TowelBar1 : u.TowelBar2;
    if (bar > 0) {
        // The layout arrives as comma separated text, and holes are added only when it splits into
        // exactly three values.
        std::vector<std::string> v = basic::Split(SC::TowelBarHoleLayout(wText, hText, bar), ",");
        if (v.size() == 3)
            lite->AddTbar(static_cast<float>(basic::Val(v[0])),
                          static_cast<float>(basic::Val(v[1])),
                          static_cast<float>(basic::Val(v[2])));
    }
    // The return alone meets an out-of-plumb wall, on the edge away from the miter: its left edge
    // when the return is on the left.
    if (isReturn) {
        if (left)
            lite->SetPlumbConditionL(static_cast<float>(u.Plumb1));
        else
            lite->SetPlumbConditionR(static_cast<float>(u.Plumb1));
    }
    // This comes last, once size, polish, miter, bar and plumb have all been set on the lite.
    lite->ProcessData();
}

QUORVEX_FORM(Fhd042h)

}  // namespace hubara
