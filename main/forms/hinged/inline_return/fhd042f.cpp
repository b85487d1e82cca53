// Fhd042f: a level inline and a level return.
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

// Builds a hinged door form with an inline and a return that both stand level and meet at a post
// or a butt glazed corner. The constructor binds entries to the shared unit, and the door location
// callback clears choices that do not suit the new location. Sizing gives both glasses one height,
// which the edge length sum relies on. The cut list either names a stock kit or lists headers,
// thresholds, jambs and post, then adds towel bars, door sections, glass and hardware.
class Fhd042f : public InlineReturnForm {
  public:
    Fhd042f();
    std::string LayoutKey() const override;

    blocks::DoorUnit unit{*this};
    InlineAndReturn panels{*this, 1, 2};
    posts::PostChoice post{*this};
    forms::CheckBox& ckPolyStrike = blocks::Check(*this, names::ckPolyStrike, "Poly Strike");
    WallPlumb wall1{*this, 1};
    WallPlumb wall2{*this, 2};
    // Towel bar numbers run opposite to panel numbers: bar 1 is on the return, panel 2, and bar 2
    // on the inline, panel 1. The constructor's towel bar table and the glass lines in CutList
    // must keep the same crossing.
    blocks::TowelBarLabel lblTB1{*this, 1};
    blocks::TowelBarLabel lblTB2{*this, 2};
    blocks::OpeningLabels opening{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    void SqFtGlass() override;
    void FormEnabling() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd042f::Fhd042f()
    : InlineReturnForm("Fhd042f", "Lumora Hinge Fhd042",
                       {.loadDefaults = {"optRtnLeft", "optDrCenter", "optHngLeft"},
                        .towelBars = {{"lblTB1", 2}, {"lblTB2", 1}},
                        .doorWidthChains = true,
                        .KeepsAdjustablePost = true}) {
    AddPanel(panels.inline1, &UnitState::Inline1, 1);
    AddPanel(panels.return1, &UnitState::Return1, 2);
    // Butt glazing can be ticked only while the door is at the wall; elsewhere the box is also
    // unticked, so an earlier choice does not stay behind a disabled box. At the wall the inline
    // has no out-of-plumb to enter, and Plumb2 is set to 0 to keep an old figure out of the notes
    // and the glass line.
    panels.door.then = [this] {
        const bool wall = Unit().DoorLocation == "Wall";
        options.ckButtGlz.SetEnabled(wall);
        if (!wall) options.ckButtGlz.SetValue(forms::vbUnchecked);
        wall2.plumb.Label.SetEnabled(!wall);
        if (wall) Unit().Plumb2 = 0;
    };
}

// Butt glazing widens each pane by an allowance for the post angle, since the glasses then close
// the corner themselves. Widths of 1 or less fail the size condition.
void Fhd042f::SizePanels() {
    const UnitState& u = Unit();
    const bool w = u.ButtGlazed;
    const double h = LevelHeight();
    SetPanelGlass(1, u.Inline1 > 1,
                  u.Inline1 - LmoDoorPrint::StrikeSideDeduction() +
                      (w ? posts::InlineButtAllowance(u.PostAngle) : 0),
                  h, w);
    SetPanelGlass(2, u.Return1 > 1,
                  u.Return1 - kReturnDeduction + (w ? posts::ReturnButtAllowance(u.PostAngle) : 0),
                  h, w);
}

// The base goes first, so its figures are in place before the corner edges are added or set.
void Fhd042f::SqFtGlass() {
    InlineReturnForm::SqFtGlass();
    UnitState& u = Unit();
    if (!u.ButtGlazed) return;
    // Doubling the first height covers one upright edge on each pane, which holds because
    // SizePanels gives both the same height: 77 gives 154. If the two heights were ever made to
    // differ, this sum would have to change with them. KD panel glass puts the length on the
    // door's total, other glass on the panels' own field.
    if (CaptionOf(names::PnGlass1) == "KD")
        u.DoorEdgeLength += 2 * u.PanelGlass1Height;
    else
        u.PanelPolishedEdge = 2 * u.PanelGlass1Height;
}

void Fhd042f::FormEnabling() { WallAndPolyStrikeEnabling(wall2, ckPolyStrike); }

void Fhd042f::AddPanelElements() { AddLevelElements(Angle(post)); }

void Fhd042f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Rtn Wall Out:", u.Plumb1}});
    cut_list::AddValueNotes({{" Inline Wall Out:", u.Plumb2}});
    TowelBarNote(u.TowelBar1, names::lblTB1);
    TowelBarNote(u.TowelBar2, names::lblTB2);
    if (u.PolyStrike) SC::AddCutSheetText(" Poly Strike-  ", false);
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    if (u.ButtGlazed) SC::AddCutSheetColumn(" Butt Glazed-   ", false);
    OptionNotes({{HeavyHeader(), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "}});
    NonStandardThresholdNote();
}

std::string Fhd042f::LayoutKey() const { return LevelKey(); }

void Fhd042f::CutList() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    SC::AddExtrusionHeader();
    // The answer is kept for later, since it also turns off the bead on both glass lines and the
    // return hardware.
    const bool kit = HingedPrices().AskStockLevelReturnKit();
    if (kit) {
        // The kit is one coded item, so its cut length is 0. The blank line after it closes this
        // part of the sheet, and the headers, thresholds, jambs, strike parts and post are all
        // left out.
        SC::AddPartLine(q, u.PanelKitCode, "Panel Kit", 0, "");
        SC::AddCutSheetLine("");
    } else {
        cut_list::AddHeavyHeaderInsert(HeavyHeader());
        // One row, picked by post angle, serves both headers, their shared end cut, the 119
        // thresholds and the post.
        const posts::PostRow& row = posts::CutRow(u.PostAngle);
        const std::string cut = posts::HeaderCut(row, true);
        SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                        posts::Header(row, u.Opening, true), cut);
        SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                        posts::Header(row, u.Return1, true), cut);
        // A 119 runs along both the opening and the return. Otherwise the panels get butt pieces,
        // and a 124 adds a piece based on the door width; with no threshold chosen, the butt
        // pieces are still listed.
        if (u.ThresholdKind == names::kThold119) {
            LevelThresholds(row, u.Opening, u.Return1);
        } else {
            // The raised threshold under the door, as on the other return forms.
            if (u.ThresholdKind == names::kThold124)
                SC::AddPartLine(q, SC::PartCode("Threshold", "124"), "T-HOLD",
                                SC::AddThresholdExtra(u.DoorWidth), "");
            const std::string butt = SC::PartCode("Threshold", "Butt");
            // An inline of 24 gives 23.125, and a return of 36 gives 35.5 on the next line.
            SC::AddPartLine(q, butt, "T-HOLD", u.Inline1 - 0.875, "");
            SC::AddPartLine(q, butt, "T-HOLD", u.Return1 - 0.5, "");
        }
        // Jambs and corner post share this length: a unit height of 78 with no threshold
        // adjustment gives 76.75.
        const double j = u.UnitHeight - 1.25 + u.ThresholdDoorAdjust;
        SC::AddPartLine(2 * q, SC::PartCode("WallJamb"), "WALL JAMB", j, "");
        HingedPrices().StrikeParts();
        // A butt glazed corner has glass against glass, so no post is cut.
        if (!u.ButtGlazed) posts::AddPost(row, q, j);
    }
    cut_list::AddTowelBarLine(u.TowelBar1);
    cut_list::AddTowelBarLine(u.TowelBar2);
    cut_list::AddDoorSections();
    const bool w = u.ButtGlazed;
    // The line is held back instead of being added at once, because its edge count still has to be
    // replaced.
    cut_list::GlassLine inline1 = cut_list::ButtGlazedGlass({.glass = 1,
                                                             .bead = !kit,
                                                             .side = SC::OppositeReturnSide(),
                                                             .plumb = u.Plumb2,
                                                             .towelBar = u.TowelBar2},
                                                            w, 2);
    // The strike edge and the butt glazed edge both affect this pane's upright edges, so the count
    // is worked out from the two together. The return does not touch the strike and keeps the
    // count it is given.
    inline1.up = cut_list::HeightEdges(u.PolyStrike, w);
    cut_list::AddGlassLine(inline1);
    cut_list::AddGlassLine(cut_list::ButtGlazedGlass({.glass = 2,
                                                      .bead = !kit,
                                                      .side = u.ReturnSide,
                                                      .plumb = u.Plumb1,
                                                      .towelBar = u.TowelBar1},
                                                     w, 2));
    // A single length covers both runs: 24 and 36 give 60.
    cut_list::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Return1);
    DoorHardware();
    if (!kit) ReturnHardware(true);
}

QUORVEX_FORM(Fhd042f)

}  // namespace hubara
