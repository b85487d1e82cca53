/*
 * Prints the written unit description, builds the unit line's title and supplies the notch
 * templates for programs that have a row of page rules. Control comes in through the form's
 * PrintUnitDescription, which looks up the row and hands it on with the canvas. A Description
 * object then writes the text from the current position, so the order of the calls on it is the
 * order on the page. The figures are read from the shared unit state and the active form's fields
 * at the moment of printing, and the row decides which lines appear and how they are worded.
 */
#include "heavyglass/common/documents/product_pages.h"

#include <cmath>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/documents/unit_description.h"
#include "heavyglass/common/glass/glass_piece.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/notch_pictures.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "platform/basic/numbers.h"
#include "platform/draw/canvas.h"
#include "platform/draw/picture.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace heavyglass {

// The pivot doors' forms print their pages' description; the others have their own.
void HeavyGlassForm::PrintUnitDescription(draw::Canvas& page) {
    // With no row nothing is printed, so a program without one needs its form to override this.
    if (const PageRules* pages = RunningPages()) PrintPivotUnitDescription(page, *pages);
}

namespace {

using SharedVariables::Unit;

std::string Plain(double value) { return basic::Str(value); }
std::string DoorStyleText() { return FormValue(names::DoorStyle); }

// The fixed transom over a "Curb to Transom" door, 0 outside 4 to 30 inches.
double TransomHeight() {
    // Both limits count as a transom: a 100 inch unit over an 80 inch door gives 20, a difference
    // of exactly 4 gives 4, and 112 over 80 gives 32 and so 0.
    if (DoorStyleText() != "Curb to Transom") return 0;
    const double h = DoorModule::ToNumber(FormValue(names::txtUnitHeight)) -
                     DoorModule::ToNumber(FormValue(names::txtDrHeight));
    return h >= 4 && h <= 30 ? h : 0;
}

// Adds the door, deduction and channel paragraphs to the shared unit description, worded by the
// page row. Open, Add and End build one line from pieces, while Line writes a text in one go.
class Description : public SharedControls::UnitDescription {
  public:
    Description(draw::Canvas& page, const PageRules& rules) : UnitDescription(page), r_(rules) {}

    bool Shows(const std::string& kind) const {
        if (kind.empty() || kind == "Wall") return false;
        // This is a starts-with test: a kind that begins with "Wall" and goes on is hidden only
        // where the row asks for it, while plain "Wall" and an empty slot are never shown.
        return !(r_.SkipsAngledWalls && kind.rfind("Wall", 0) == 0);
    }

    void Panel(const PanelSlot& s, bool left) {
        const std::string kd = s.GlassKD ? "KD THIS PANEL." : "";
        // The row decides only whether the KD remark stands before or after the corner text; both
        // are printed either way.
        Line(11, s.Kind + ": " + (r_.KdAfterCorner ? CornerText(s) + kd : kd + CornerText(s)));
        PanelSizes(s, left, true);
    }

    // Between the sides of a unit without a door: the clamps' distance from
    // the glass edges where it is not the usual 8, and the unit height.
    void BetweenSides() {
        const UnitState& u = Unit();
        if (u.HngEdge != 8) Line(7, Plain(std::round(u.HngEdge)) + "\" from edge. ");
        Line(7,
             SharedControls::FormatFraction(DoorModule::ToNumber(FormValue(names::txtUnitHeight))) +
                 " Unit height, ");
        End();
    }

    void Door() {
        const UnitState& u = Unit();
        // The series stays empty unless the row wants it, and the KD remark then needs no leading
        // blank.
        const std::string series = r_.DoorHingeSeries ? FormValue(names::cmbHingeType) : "";
        Open(11, "Door: " + series);
        if (FormTicked(names::ckGlassKD))
            Add(series.empty() ? "KD THIS PANEL." : " KD THIS PANEL.");
        End();
        // A unit without a door gets "No Door" in place of the hardware, but the sizes are still
        // printed after it.
        if (u.noDoor)
            Line(7, "No Door");
        else
            DoorHardware(r_.AfterHandle, r_.AfterHingeSeal, r_.BasePlate);
        DoorSizes();
        // The height is 0 both when the row has no transom line and when the transom is out of
        // range, so one test covers both.
        if (const double transom = r_.TransomLine ? TransomHeight() : 0; transom > 0)
            Line(7, ", with " + Plain(transom) + "\" Fixed transom. ");
        End();
    }

    void Deducts() {
        const UnitState& u = Unit();
        const DoorGaps& g = RunningProgram().StandardGaps;
        // The unit is compared with the running program's own standard gaps, and the values must
        // match exactly. The header gap takes part only where the row names gaps by style.
        const bool standard = u.drBtmGap == g.BtmGap && u.drDeduct == g.Deduct &&
                              !u.drDeductInline && (!r_.GapsByStyle || u.drHdrGap == g.HdrGap);
        if (!standard) {
            Open(7, "Non-Standard Door Deductions; ");
            // Axlara names the inline deduct after the gaps, and only where it applies.
            const bool inline_ = u.drDeductInline && (!r_.GapsByStyle || DoorModule::HasPanels());
            if (inline_ && !r_.GapsByStyle) Add(" -Door deduct from inline");
            if (u.drBtmGap != g.BtmGap) Add(" -Bottom:" + Plain(u.drBtmGap));
            if (u.drDeduct != g.Deduct) Add(" -Width:" + Plain(u.drDeduct));
            if (inline_ && r_.GapsByStyle) Add(" -Door deduct from inline");
            if (r_.GapsByStyle) StyleGap(g);
            End();
        }
        HeavyGlassForm* form = ActiveForm();
        // NotchLine may be null, and there may be no active form; the line is printed only when
        // both exist and the form reports a notch that is not standard.
        if (r_.NotchLine && form && !form->IsStandardNotch(true)) Line(7, r_.NotchLine);
        End();
    }

    void Channels() {
        const UnitState& u = Unit();
        // Without panels the whole block is left out and only the closing End is written.
        if (DoorModule::HasPanels()) {
            Line(11, "Selected Panel U-Channel Options:");
            // Under a header the panels are not installed to the soffit.
            Line(7, DoorStyleText() == "Curb to Header"
                        ? ""
                        : SharedVariables::PanelInstallText(u.PanelInstall));
            ChannelOptions(r_.ClampEdgeLine && u.ClampEdge != 8
                               ? " Clamps " + Plain(u.ClampEdge) + "\" from top/btm. "
                               : "");
            DeductNotes();
            ClampNotes(FormTicked(names::mnuIncludeGTG));
        }
        End();
    }

  private:
    // Names the top gap in the words of the door style. The three styles exclude each other, so at
    // most one remark is added; header and transom doors share the same gap value.
    void StyleGap(const DoorGaps& g) {
        const UnitState& u = Unit();
        const std::string style = DoorStyleText();
        if (style == "Curb to Soffit" && u.drTopGap != g.TopGap)
            Add(" -Top to Soffit :" + Plain(u.drTopGap));
        if (style == "Curb to Header" && u.drHdrGap != g.HdrGap)
            Add(" -Top to Header :" + Plain(u.drHdrGap));
        if (style == "Curb to Transom" && u.drHdrGap != g.HdrGap)
            Add(" -Top to Transom :" + Plain(u.drHdrGap));
    }

    // Held by reference, so the row must outlive the description.
    const PageRules& r_;
};

}  // namespace

const PageRules* RunningPages() {
    // Null either when no program is set or when the program has no row; callers must check before
    // reading it.
    const Program* p = Start().Program;
    return p ? p->Pages : nullptr;
}

std::string PivotUnitTitle(const PageRules& rules, const std::string& lead) {
    // A lead that is passed in is used as it stands, so it must bring its own spacing before the
    // finish. Without one, the style "Curb to Soffit" gives "Curb to Soffit", two blanks and then
    // the finish.
    std::string title = (lead.empty() ? DoorStyleText() + "  " : lead) + FormValue(names::cmbColor);
    if (rules.ColourInBrackets) title += "(" + FormValue(names::txtColor) + ")";
    return title + rules.GlassSeparator + SharedVariables::DoorGlassName();
}

void PrintPivotUnitDescription(draw::Canvas& page, const PageRules& rules) {
    const UnitState& u = Unit();
    Description d(page, rules);
    d.QuantityLine();
    d.End();
    d.WallLine(true, rules.LeftWall);
    d.End();
    // The left slots count down to 0 and the right ones up from 0, so slot 0 of each side is
    // described next to the door.
    for (int i = kLastKindSlot; i >= 0; --i)
        if (d.Shows(u.LeftSlots[i].Kind)) d.Panel(u.LeftSlots[i], true);
    // This asks whether the program has doors at all. A single unit ordered without its door still
    // goes through Door, which writes "No Door".
    const bool door = RunningProgram().HasDoor;
    if (door)
        d.Door();
    else
        d.BetweenSides();
    for (int i = 0; i <= kLastKindSlot; ++i)
        if (d.Shows(u.RightSlots[i].Kind)) d.Panel(u.RightSlots[i], false);
    d.WallLine(false, rules.RightWall);
    if (door)
        d.Deducts();
    else
        d.End();
    d.Channels();
    d.Fittings();
}

std::shared_ptr<draw::Picture> PivotNotchPicture(const GlassPiece& lite, int j) {
    const std::string name = lite.CutoutName(j);
    const bool top = name == "Standard_Notch" || name == "Heavy_Notch";
    const bool bottom = name == "Standard_Notch_Btm" || name == "Heavy_Notch_Btm";
    forms::Form* form = ActiveWindow();
    auto* box = form ? form->Find<forms::PictureBox>(names::nchPic) : nullptr;
    // The template needs the form's picture box to be drawn on, so with no window or no such box
    // the result is null, just as for a cut-out of another name.
    if (!box || (!top && !bottom)) return nullptr;
    const double distance = lite.CutoutDistance(j);
    return top ? SharedVariables::DrawNotchPictureTop(*box, distance)
               : SharedVariables::DrawNotchPictureBottom(*box, distance);
}

}  // namespace heavyglass
