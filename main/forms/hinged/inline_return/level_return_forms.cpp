// The inline-and-return forms without step-over: Fhd039f (both on one
// buttress), Fhd042f (both level) and its hybrid door Fhd042h (see
// inline_return_forms.h).
#include <tuple>

#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/inline_return/inline_return_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/pricing/door_print.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/hardware.h"
#include "main/pricing/stock_kits.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace hubara {

namespace SC = SharedControls;

namespace {

// Turns the entries of a door with an inline panel and a return into glass sizes, edge lengths,
// plan elements, notes, a layout key and a cut list, for both panels on one buttress, both level,
// and the level hybrid door. Constructors tie the entries to the shared Unit() and rewire clicks.
// The other methods read Unit() and the form's captions, so sizes must stand before edges are
// summed or the cut list is written. Cut list calls run in the order of the printed lines. The two
// level forms share helpers for the key, thresholds and towel bars.
float PlanCoordinate(int i) { return static_cast<float>(plan::Value(i)); }

// The return side comes first, then the hinge side, and the 90 post appends a 9: left return and
// left hinges give D039LL on the adjustable post.
std::string PostKey(const char* layout) {
    const UnitState& u = Unit();
    return LayoutKeyOf(layout, {u.ReturnSide, u.HingeSide}, true);
}

// The door's place stands between the two sides, so a right return, a centred door, left hinges
// and the 90 post give D042RCL9.
std::string LevelKey() {
    const UnitState& u = Unit();
    return LayoutKeyOf("D042" + SideLetter(u.ReturnSide) + (u.DoorLocation == "Center" ? "C" : "W"),
                       {u.HingeSide}, true);
}

// The 90 button is held by pointer, so it is tested before its value is read. The 135 and the
// adjustable post both draw at 45.
int Angle(const posts::PostChoice& post) {
    return post.optPost90 && post.optPost90->Value() ? 90 : 45;
}

// The two 119 threshold pieces under the front and the return, mitered
// at the post (square cut 2 longer on these forms).
void LevelThresholds(const posts::PostRow& row, double front, double back) {
    const UnitState& u = Unit();
    const std::string part = SC::PartCode("Threshold", "119");
    auto piece = [&](double run, const std::string& side) {
        // A square-cut run of 54 gives 56 and one of 24 gives 26; a mitered row takes its length
        // from the post's own figures.
        const double length = row.mitered ? posts::Threshold(row, run, 1) : run + 2;
        SC::AddPartLine(u.Qty, part, "T-HOLD", length,
                        row.mitered ? posts::EndCut(row, side) : "SQ CUT");
    };
    // The front piece is mitered at the end named by the return side and the other piece at the
    // opposite end, so the two cuts meet at the post.
    piece(front, u.ReturnSide);
    piece(back, SC::OppositeReturnSide());
}

// The towel-bar pickers of the level forms: bar 1 on the return glass,
// bar 2 on the inline glass.
void WireSwappedTowelBars(ProductForm& form, forms::Label& tb1, forms::Label& tb2) {
    // The member pointer chooses the bar of Unit() to pick and the glass name chooses the width
    // label. The width is read at the click, so it follows later changes of the entries; a label
    // that is not found goes in as empty text.
    auto pick = [&form](int16_t UnitState::*bar, std::string_view glass) {
        return [&form, bar, glass] {
            auto* width = form.Find<forms::Label>(glass);
            Commands().PickTowelBar(Unit().*bar,
                                    SC::ParseDimensionOrZero(width ? width->Caption() : ""));
            form.Display();
        };
    };
    tb1.Click = pick(&UnitState::TowelBar1, names::PG2W);
    tb2.Click = pick(&UnitState::TowelBar2, names::PG1W);
}

}  // namespace

// --- Fhd039f ---------------------------------------------------------------

Fhd039f::Fhd039f() : InlineReturnForm("Fhd039f", "Lumora Hinge Fhd039") {
    // Slot 1 is the inline and slot 2 the return; the sizes, captions and glass lines below count
    // on this numbering.
    AddPanel(panels.inline1, &UnitState::Inline1, 1);
    AddPanel(panels.return1, &UnitState::Return1, 2);
    AddRise(rise, &UnitState::Rise1);
    panels.door.first.SetEnabled(false);
}

void Fhd039f::SetDefaults() {
    panels.side.optRtnLeft.SetValue(true);
    panels.hinge.optHngLeft.SetValue(true);
    panels.door.second.SetValue(true);
}

void Fhd039f::SizePanels() {
    UnitState& u = Unit();
    u.PanelUnits = 2;
    const bool w = u.ButtGlazed;
    // Both glasses start from the height above the buttress: 70 less a rise of 6 and a deduction
    // of 1 1/16 is 62 15/16. The return loses Slope1 as well.
    const double top = u.UnitHeight - u.Rise1 - SC::ButtressPanelHeightDeduction();
    // A rise of 1/8 or less counts as no buttress, and both glasses then come out as 0.
    const bool onButtress = u.Rise1 > 0.125;
    // Butt glazed at the 90 post, an inline of 30 gives 30 - 1 1/8 + 5/8 = 29 1/2.
    SetPanelGlass(1, u.Inline1 > 1 && onButtress,
                  u.Inline1 - 1.125 + (w ? posts::InlineButtAllowance(u.PostAngle) : 0), top, w);
    // The return has its own deduction and allowance: 24 - 15/16 + 5/16 = 23 3/8 at the 90 post.
    SetPanelGlass(2, u.Return1 > 1 && onButtress,
                  u.Return1 - 0.9375 + (w ? posts::ReturnButtAllowance(u.PostAngle) : 0),
                  top - u.Slope1, w);
}

// Both panels stand on the buttress, so just the door is level: a door of 24 beside an inline of
// 30 has a level opening of 24 in a whole opening of 54.
double Fhd039f::LevelOpeningOf() const { return Unit().DoorWidth; }

void Fhd039f::SqFtGlass() {
    InlineReturnForm::SqFtGlass();
    UnitState& u = Unit();
    if (!u.ButtGlazed) return;
    // One upright edge of each glass is polished at the joint, hence the sum of the heights. KD
    // glass adds it to the door's edge length, which keeps what is already there; other glass
    // records it as panel edge.
    const double edge = u.PanelGlass1Height + u.PanelGlass2Height;
    if (CaptionOf(names::PnGlass1) == "KD")
        u.DoorEdgeLength += edge;
    else
        u.PanelPolishedEdge = edge;
}

void Fhd039f::PanelFindings() { SC::CheckRise(&rise.Entry, Unit().Rise1); }

void Fhd039f::AddPanelElements() {
    // The inline starts at this height and the return's height is reduced by it; both must use the
    // same value for their tops to line up.
    const float rise = PlanCoordinate(plan::kRise1);
    const int side = SC::ReturnSideIndex();
    AddPlanPanel({.kind = "But Inline",
                  .width = PlanCoordinate(plan::kInline),
                  .rise = rise,
                  .direction = side});
    // The return stands on the buttress beside it, as high as the inline.
    AddPlanPanel({"But Return", PlanCoordinate(plan::kReturn1),
                  PlanCoordinate(plan::kHeight) - rise, 0, 0, side, Angle(post)});
}

void Fhd039f::LayoutNotes() {
    const UnitState& u = Unit();
    cut_list::AddValueNotes({{" Seat Sloped:", u.Slope1}});
    cut_list::AddValueNotes({{" Return Sloped:", u.Slope2}});
    cut_list::AddValueNotes({{" Wall Out:", u.Plumb1}});
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    // The 119 threshold gets no note, as only the 124 kind and the missing threshold are listed.
    OptionNotes({{u.ButtGlazed, " Butt Glazed-   "},
                 {HeavyHeader(), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "}});
    NonStandardThresholdNote();
}

std::string Fhd039f::LayoutKey() const { return PostKey("D039"); }

void Fhd039f::CutList() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    const bool w = u.ButtGlazed;
    SC::AddExtrusionHeader();
    cut_list::AddHeavyHeaderInsert(HeavyHeader());
    // The threshold runs under the door alone, since both panels stand on the buttress.
    if (u.ThresholdKind == names::kThold119)
        SC::AddPartLine(q, SC::PartCode("Threshold", "119"), "T-HOLD",
                        SC::AddThresholdExtra(u.DoorWidth), "Sq Cut & Weep holes");
    if (u.ThresholdKind == names::kThold124)
        SC::AddPartLine(q, SC::PartCode("Threshold", "124"), "T-HOLD",
                        SC::AddThresholdExtra(u.DoorWidth), "");
    // One row supplies the post-dependent cuts below, so headers, pieces under the panels and post
    // agree on the miter. The first header spans door and inline, the second the return.
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const std::string cut = posts::HeaderCut(row);
    SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                    posts::Header(row, u.Opening, true), cut);
    SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                    posts::Header(row, u.Return1, true), cut);
    SC::AddPartLine(2 * q, SC::PartCode("WallJamb"), "WALL JAMB",
                    u.UnitHeight - 1.25 + u.ThresholdDoorAdjust, "");
    // The height above the buttress: 70 - 6 - 5/8 = 63 3/8. Slopes come off later, piece by piece.
    const double post = u.UnitHeight - u.Rise1 - 0.625;
    SC::AddPartLine(q, SC::PartCode("SnapPost"), "SNAP POST", post, "");
    // Butt glazing lays wall jamb under the glass: at the 90 post 30 becomes 29 1/4 and 24 becomes
    // 23 5/16. With No116 ticked too, neither branch runs and no such pieces or post are written.
    if (w && !u.No116) {
        const std::string jamb = SC::PartCode("WallJamb");
        SC::AddPartLine(q, jamb, "T-HOLD", u.Inline1 + row.inlineButtTHold,
                        row.mitered ? posts::EndCut(row, u.ReturnSide) : "");
        SC::AddPartLine(q, jamb, "T-HOLD", u.Return1 + row.returnButtTHold,
                        row.mitered ? posts::EndCut(row, SC::OppositeReturnSide()) : "");
    } else if (!w) {
        // Without butt glazing the panels stand in butt threshold: 29 3/16 for an inline of 30,
        // and for a return of 24 either 23 3/8 at a mitered post or 23 1/2 at a square one.
        const std::string butt = SC::PartCode("Threshold", "Butt");
        SC::AddPartLine(q, butt, "BUTT T-HOLD", u.Inline1 - 0.8125, "");
        posts::AddPost(row, q, post - u.Slope1);
        SC::AddPartLine(q, butt, "BUTT T-HOLD", u.Return1 - (row.mitered ? 0.625 : 0.5), "");
    }
    // The return's jamb loses both slopes: 63 3/8 with slopes of 1/4 and 1/8 leaves 63.
    SC::AddPartLine(q, SC::PartCode("WallJamb"), "WALL JAMB", post - u.Slope1 - u.Slope2, "");
    cut_list::AddDoorSections();
    // Butt glazing glazes one upright edge of each and polishes it.
    for (auto [glass, level, plumb, polish] :
         {std::tuple{1, u.Slope1, 0.0, 3}, std::tuple{2, u.Slope2, u.Plumb1, 2}}) {
        // The inline's row has a plumb of 0 because Plumb1 belongs to the return's wall.
        cut_list::GlassLine line = cut_list::SeatGlass(glass, u.ReturnSide, level, plumb);
        line.up = w ? 2 : 4;
        // A drawing that is already asked for is kept, and butt glazing forces one.
        line.drawn = line.drawn || w;
        line.polish = w ? polish : 0;
        cut_list::AddGlassLine(line);
    }
    cut_list::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Return1);
    DoorHardware();
    ReturnHardware(false);
    if (w) posts::AddButtGlazeParts(u.PostAngle);
}

// --- Fhd042f ---------------------------------------------------------------

Fhd042f::Fhd042f() : InlineReturnForm("Fhd042f", "Lumora Hinge Fhd042") {
    AddPanel(panels.inline1, &UnitState::Inline1, 1);
    AddPanel(panels.return1, &UnitState::Return1, 2);
    // Butt glazing is offered only with the door at the wall, and moving the door away unticks it
    // so that no stale joint reaches the sizes. The inline's wall picker works the other way
    // round: at "Wall" its plumb is zeroed, or an old value would still mark the inline for
    // drawing.
    panels.door.then = [this] {
        const bool wall = Unit().DoorLocation == "Wall";
        options.ckButtGlz.SetEnabled(wall);
        if (!wall) options.ckButtGlz.SetValue(forms::vbUnchecked);
        wall2.plumb.Label.SetEnabled(!wall);
        if (wall) Unit().Plumb2 = 0;
    };
    WireSwappedTowelBars(*this, lblTB1.Label, lblTB2.Label);
}

void Fhd042f::SetDefaults() {
    panels.side.optRtnLeft.SetValue(true);
    panels.door.first.SetValue(true);
    panels.hinge.optHngLeft.SetValue(true);
}

void Fhd042f::SizePanels() {
    const UnitState& u = Unit();
    const bool w = u.ButtGlazed;
    // Both level panels share this height, which SqFtGlass relies on: 70 with no threshold
    // adjustment gives 68 11/16.
    const double h = u.UnitHeight - 1.3125 + u.ThresholdPanelAdjust;
    // The inline's deduction is asked for, while the return's is fixed. Butt glazed at the 135
    // post, 30 with a deduction of 1 1/8 gives 29 1/4, and 24 - 15/16 + 1/2 gives 23 9/16.
    SetPanelGlass(1, u.Inline1 > 1,
                  u.Inline1 - LmoDoorPrint::StrikeSideDeduction() +
                      (w ? posts::InlineButtAllowance(u.PostAngle) : 0),
                  h, w);
    SetPanelGlass(2, u.Return1 > 1,
                  u.Return1 - 0.9375 + (w ? posts::ReturnButtAllowance(u.PostAngle) : 0), h, w);
}

void Fhd042f::SqFtGlass() {
    InlineReturnForm::SqFtGlass();
    UnitState& u = Unit();
    if (!u.ButtGlazed) return;
    // Twice the inline's height stands for one edge of each glass, as both are cut to the same
    // height.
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
    // Asked once and kept, because the answer decides the panel extrusions, the bead of both
    // glasses and the panel hardware. The code is read through the reference u after the question,
    // so a code set while answering is the one printed.
    const bool kit = HingedPrices().AskStockLevelReturnKit();
    if (kit) {
        SC::AddPartLine(q, u.PanelKitCode, "Panel Kit", 0, "");
        SC::AddCutSheetLine("");
    } else {
        cut_list::AddHeavyHeaderInsert(HeavyHeader());
        const posts::PostRow& row = posts::CutRow(u.PostAngle);
        const std::string cut = posts::HeaderCut(row, true);
        SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                        posts::Header(row, u.Opening, true), cut);
        SC::AddPartLine(q, cut_list::HeaderPart(HeavyHeader()), "HEADER",
                        posts::Header(row, u.Return1, true), cut);
        // The 119 threshold runs under the whole front and the return. With other kinds each panel
        // gets its own butt threshold, 29 1/8 for an inline of 30 and 23 1/2 for a return of 24.
        if (u.ThresholdKind == names::kThold119) {
            LevelThresholds(row, u.Opening, u.Return1);
        } else {
            // The raised threshold under the door, as on the other return forms.
            if (u.ThresholdKind == names::kThold124)
                SC::AddPartLine(q, SC::PartCode("Threshold", "124"), "T-HOLD",
                                SC::AddThresholdExtra(u.DoorWidth), "");
            const std::string butt = SC::PartCode("Threshold", "Butt");
            SC::AddPartLine(q, butt, "T-HOLD", u.Inline1 - 0.875, "");
            SC::AddPartLine(q, butt, "T-HOLD", u.Return1 - 0.5, "");
        }
        // Wall jambs and post share this length, 68 3/4 for a height of 70 with no adjustment.
        // Butt glazing leaves the post out.
        const double j = u.UnitHeight - 1.25 + u.ThresholdDoorAdjust;
        SC::AddPartLine(2 * q, SC::PartCode("WallJamb"), "WALL JAMB", j, "");
        HingedPrices().StrikeParts();
        if (!u.ButtGlazed) posts::AddPost(row, q, j);
    }
    cut_list::AddTowelBarLine(u.TowelBar1);
    cut_list::AddTowelBarLine(u.TowelBar2);
    cut_list::AddDoorSections();
    const bool w = u.ButtGlazed;
    // Poly strike and butt glazing each take vertical bead from the inline: 4 with neither, 2 with
    // one, -1 for none at all with both.
    cut_list::AddGlassLine({.glass = 1,
                            .up = u.PolyStrike && w ? -1 : (u.PolyStrike || w ? 2 : 4),
                            .bead = !kit,
                            .drawn = u.Plumb2 != 0 || u.TowelBar2 > 0 || w,
                            .side = SC::OppositeReturnSide(),
                            .plumb = u.Plumb2,
                            .polish = w ? 2 : 0,
                            .towelBar = u.TowelBar2});
    // Just butt glazing takes vertical bead from the return; the poly strike concerns the inline.
    cut_list::AddGlassLine({.glass = 2,
                            .up = w ? 2 : 4,
                            .bead = !kit,
                            .drawn = u.Plumb1 != 0 || u.TowelBar1 > 0 || w,
                            .side = u.ReturnSide,
                            .plumb = u.Plumb1,
                            .polish = w ? 2 : 0,
                            .towelBar = u.TowelBar1});
    cut_list::AddHeaderBead(HeavyHeader(), u.Inline1 + u.Return1);
    DoorHardware();
    if (!kit) ReturnHardware(true);
}

// --- Fhd042h ---------------------------------------------------------------

Fhd042h::Fhd042h() : InlineReturnForm("Fhd042h", "Lumora Hybrid Fhd042") {
    AddPanel(panels.inline1, &UnitState::Inline1, 1);
    AddPanel(panels.return1, &UnitState::Return1, 2);
    post.optPost90->SetCaption("&90 deg");
    post.optPost135.SetCaption("&135 deg");
    post.optPostAdj.SetCaption("AD&J ");
    panels.side.optRtnLeft.SetEnabled(false);
    panels.side.optRtnRight.SetEnabled(false);
    // The return always stands on the strike side.
    auto hinge = [this](forms::OptionButton& rtn, const char* side) {
        // The return button is chosen along with the hinge side, so the two stay opposite. The
        // button belongs to the form and the side is a string literal, so both outlive the call
        // that builds this handler.
        return [this, &rtn, side] {
            Unit().HingeSide = side;
            rtn.SetValue(true);
            Display();
        };
    };
    panels.hinge.optHngLeft.Click = hinge(panels.side.optRtnRight, "Left");
    panels.hinge.optHngRight.Click = hinge(panels.side.optRtnLeft, "Right");
    // "Center" keeps the wall layout: the hybrid door always meets the wall.
    panels.door.first.Click = nullptr;
    WireSwappedTowelBars(*this, lblTB1.Label, lblTB2.Label);
}

void Fhd042h::SetDefaults() {
    panels.hinge.optHngLeft.SetValue(true);
    panels.door.second.SetValue(true);
}

void Fhd042h::SizePanels() {
    const UnitState& u = Unit();
    const bool m = u.ButtGlazed;
    const double h = u.UnitHeight - 0.625;
    SetPanelGlass(1, u.Inline1 > 1, u.Inline1 - (u.PostAngle == "90" ? 1 : 1.125), h, false);
    // The return alone takes the miter allowance. At the 90 post 24 - 5/8 is 23 3/8; ck164 takes
    // 1/8 and the miter adds 3/8, which gives 23 5/8.
    const double miter = u.PostAngle == "90" ? 0.375 : 0.1875;
    SetPanelGlass(2, u.Return1 > 1,
                  u.Return1 - 0.625 - (Ticked(names::ck164) ? 0.125 : 0) + (m ? miter : 0), h, m);
}

void Fhd042h::SqFtGlass() {
    InlineReturnForm::SqFtGlass();
    UnitState& u = Unit();
    const double heights = u.PanelGlass1Height + u.PanelGlass2Height;
    const bool kd = CaptionOf(names::PnGlass1) == "KD";
    // KD glass counts all four edges of both panels: 30 x 72 and 24 x 72 give 2 * (54 + 144) =
    // 396. A mitered corner then takes off 144 and leaves 252.
    if (kd) u.PanelPolishedEdge = 2 * (u.PanelGlass1Width + u.PanelGlass2Width + heights);
    // Written in both cases, so unticking the miter clears the former length, and set before it is
    // subtracted below.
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
    SC::ClearStockKitCode();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    SC::AddPartLine(q, SC::PartCode("SleeveOver", row.key) + Hardware::FinishDigit(u.FinishIndex),
                    "SLEEVE OVER", 0, "");
    // Both pieces are written whatever the threshold kind, unlike on Fhd042f.
    LevelThresholds(row, u.Opening, u.Return1);
    HybridWallJambsAndStrike();
    cut_list::AddTowelBarLine(u.TowelBar1);
    cut_list::AddTowelBarLine(u.TowelBar2);
    SC::AddMullionParts();
    HingedPrices().HybridDoorSection();
    HingedPrices().GlassSection();
    // Slot 1 is the inline and slot 2 the return; each detail line goes in just before its lite.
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
    double w = SC::ParseDimensionOrZero(wText), h = SC::ParseDimensionOrZero(hText);
    lite->SetQuantity(u.Qty);
    lite->SetGlassDesc1(CaptionOf(names::PnBead));
    lite->SetGlassDesc2(CaptionOf(names::PnGlass1));
    lite->SetPanelWidth(static_cast<float>(w));
    lite->SetPanelHeight(static_cast<float>(h));
    const bool m = u.ButtGlazed;
    // This is the edge at the corner. Without a miter it is polished along with the top; with one
    // it is mitered instead, and the polish drops to the top alone.
    const std::string edge = isReturn ? SC::OppositeReturnSide() : u.ReturnSide;
    lite->SetPolishText(m ? "Polish Top edge" : "Polish Top and " + edge + " edge");
    double evenW = w, evenH = h;
    // Lengths count in even inches, rounded up: 23 3/8 by 69 3/8 is 24 + 70 = 94 without a miter,
    // and the width alone with one.
    const int amount = SC::RoundUpToEvenInch(evenW) + (m ? 0 : SC::RoundUpToEvenInch(evenH));
    lite->SetPolishAmt(static_cast<float>(amount));
    if (m) {
        // Half the angle the post leaves between the glasses.
        const double a = u.PostAngle == "ADJ" ? 135 : basic::Val(u.PostAngle);
        // The adjustable post counts as 135 and gives 22.5, as the 135 post does; the 90 post
        // gives 45.
        const float miter = static_cast<float>((180 - a) / 2);
        // True for the inline of a left return and for the glass of a right return, which puts the
        // miter on the side that edge names.
        if (left != isReturn)
            lite->SetMiterConditionL(miter);
        else
            lite->SetMiterConditionR(miter);
    }
    const int bar = isReturn ? u.TowelBar1 : u.TowelBar2;
    if (bar > 0) {
        std::vector<std::string> v = basic::Split(SC::TowelBarHoleLayout(wText, hText, bar), ",");
        // A hole layout of other than three values is passed over, and the lite then gets no towel
        // bar.
        if (v.size() == 3)
            lite->AddTbar(static_cast<float>(basic::Val(v[0])),
                          static_cast<float>(basic::Val(v[1])),
                          static_cast<float>(basic::Val(v[2])));
    }
    if (isReturn) {
        // The return's wall is on the return side, across from the mitered or polished corner
        // edge, so its plumb goes there.
        if (left)
            lite->SetPlumbConditionL(static_cast<float>(u.Plumb1));
        else
            lite->SetPlumbConditionR(static_cast<float>(u.Plumb1));
    }
    lite->ProcessData();
}

}  // namespace hubara
