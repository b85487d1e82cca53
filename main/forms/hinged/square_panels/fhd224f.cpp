// Fhd224f: one level return beside the door.
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/hardware_lines.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;

// Handles the single-panel case: a return standing level beside the door, on whichever side was
// chosen. SizePanels sizes glass 1 from the return width, AddPanelElements places it in the plan
// on the return side, and CutList cuts a header for the door and one for the return, with
// thresholds that depend on the chosen kind. The row table asks for no opening, so the cuts start
// from DoorWidth and Return1 directly.
class Fhd224f : public SquarePanelRowForm {
  public:
    Fhd224f();
    std::string LayoutKey() const override;

  protected:
    void SizePanels() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

Fhd224f::Fhd224f()
    : SquarePanelRowForm("Fhd224f", {.boxes = {{"txtReturn1", 1}},
                                     .locationCaption = "Return Location",
                                     .posts = {"90", "135", "ADJ"},
                                     .loadDefaults = {"optRtnLeft", "optHngLeft"},
                                     .plumbs = {{"lblPlm1", "Wall Condition"}},
                                     .towelBars = {{"lblTB1", 1}},
                                     .opening = FrameRow::Opening::None,
                                     .KeepsAdjustablePost = true}) {
    // Nothing of this layout reads them.
    Inert(options.NOTCHED);
    Inert(options.ckButtGlz);
}

void Fhd224f::SizePanels() {
    const UnitState& u = Unit();
    // The flag is false for a return of 0 or less, where a width after the deduction would mean
    // nothing.
    SetPanelGlass(1, u.Return1 > 0, u.Return1 - kReturnDeduction, LevelHeight());
}

void Fhd224f::AddPanelElements() {
    // The 1 is the panel number and TowelBar1 the bar on it, the same pairing as in the glass line
    // of CutList.
    AddPlanPanel({"Lev Return", plan::Value(plan::kReturn1), plan::Value(plan::kHeight), 0, 0,
                  SC::ReturnSideIndex(), Angle()},
                 1, Unit().TowelBar1);
}

void Fhd224f::LayoutNotes() {
    cut_list::AddValueNotes({{" Rtn Wall Out:", Unit().Plumb1}});
    TowelBarNotes();
    LevelNotes();
}

std::string Fhd224f::LayoutKey() const {
    const UnitState& u = Unit();
    // The return can stand on either side, so its side is part of the key along with the hinge
    // side.
    return LayoutKeyOf("D224", {u.ReturnSide, u.HingeSide}, true);
}

void Fhd224f::CutList() {
    const UnitState& u = Unit();
    const posts::PostRow& row = posts::CutRow(u.PostAngle);
    const bool mitered = row.mitered, t119 = u.ThresholdKind == names::kThold119;
    const std::string other = OtherSide(u.ReturnSide);
    const double w = u.DoorWidth, r = u.Return1;
    // Gives the end text for a 119 threshold: the cut for the named side on a mitered row, the
    // plain header comment otherwise. The door piece is cut at the return side and the return
    // piece at the opposite one, so the two ends meet at the corner.
    auto end = [&row](const std::string& side) {
        return row.mitered ? posts::EndCut(row, side) : HeaderComment(row);
    };
    BeginCuts();
    const std::string_view h = HeaderVariant();
    // The leading flag of a row decides whether it is cut. Square 119 pieces add 4, so a door of
    // 28 gives 32; mitered ones add the row's allowance, plus 0.25 on the door piece. Without the
    // 119, a return of 30 gets a strip of 29.5.
    AddCuts({
        {true, 1, "Header", h, "HEADER", posts::Header(row, w, true), HeaderComment(row)},
        {true, 1, "Header", h, "HEADER", posts::Header(row, r, true), HeaderComment(row)},
        {t119, 1, "Threshold", "119", "T-HOLD", mitered ? w + row.thresholdEnd + 0.25 : w + 4,
         end(u.ReturnSide)},
        {t119, 1, "Threshold", "119", "T-HOLD", mitered ? r + row.thresholdEnd : r + 4, end(other)},
        {!t119, 1, "Threshold", "Butt", "T-HOLD", r - 0.5},
        {true, 2, "WallJamb", "", "WALL JAMB", J()},
    });
    posts::AddPost(row, Q(), J());
    cut_list::AddTowelBarLine(u.TowelBar1);
    DoorSections();
    // The glass is marked as drawn when the wall is out of plumb or there is at least one towel
    // bar.
    cut_list::AddGlassLine({.glass = 1,
                            .drawn = u.Plumb1 != 0 || u.TowelBar1 >= 1,
                            .side = u.ReturnSide,
                            .plumb = u.Plumb1,
                            .towelBar = u.TowelBar1});
    cut_list::AddHeaderBead(Heavy(), r);
    Hardware({{true, "FinishItemB", "", 1, true}, {Heavy(), "HeavyHeaderHardware"}});
    // A heavy header takes the post part and the post kit; otherwise the second kit replaces both.
    // Fhd225f pairs its kits differently.
    if (Heavy()) {
        posts::AddHeavyHeaderPostPart(u.PostAngle);
        posts::AddPostKit(u.PostAngle);
    } else {
        posts::AddSecondPostKit(u.PostAngle);
    }
}

QUORVEX_FORM(Fhd224f)

}  // namespace hubara
