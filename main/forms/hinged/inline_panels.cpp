// The shared inline-panel rows and glass: see inline_panels.h.
#include "main/forms/hinged/inline_panels.h"

#include "main/forms/names.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/part_codes.h"
#include "main/pricing/hardware.h"
#include "main/state/shared_variables.h"
#include "platform/forms/form.h"

namespace hubara::inline_panels {

namespace SC = SharedControls;

namespace {

int Feet(double inches, int edges) {
    return SharedVariables::LengthInFeet(inches, static_cast<int16_t>(edges));
}

// Reads what the active form shows in a control: its caption where Caption is the default
// property, else its text. With no active form or no such control the result is empty.
std::string Text(std::string_view control) {
    forms::Form* form = Unit().ActiveForm;
    forms::Control* c = form ? form->Find(control) : nullptr;
    if (!c) return {};
    return c->Get(c->DefaultProperty() == "Caption" ? "Caption" : "Text").value_or("");
}

}  // namespace

void AddPartRows(std::initializer_list<PartRow> rows) {
    // Rows state the pieces of one unit and Qty is applied here, so a caller must not multiply by
    // it as well: with Qty 3 a row of 2 becomes 6 pieces.
    const int q = Unit().Qty;
    for (const PartRow& r : rows)
        SC::AddPartLine(r.per * q, SC::PartCode(r.role, r.variant), r.description, r.length,
                        r.note);
}

void AddHeaderAndThreshold(bool heavyHeader, double thresholdBase,
                           const std::vector<double>& levelWidths) {
    const UnitState& u = Unit();
    if (heavyHeader) AddPartRows({{1, "HeavyHeaderInsert", "", "INSERT", 36}});
    AddPartRows(
        {{1, "Header", heavyHeader ? "Heavy" : "Standard", "HEADER", u.Opening + 5, "SQ Cut"}});
    const double threshold = SC::AddThresholdExtra(thresholdBase);
    if (u.ThresholdKind == names::kThold119)
        AddPartRows({{1, "Threshold", "119", "T-HOLD", threshold, "WEEP HOLES"}});
    if (u.ThresholdKind == names::kThold124)
        AddPartRows({{1, "Threshold", "124", "T-HOLD", threshold}});
    // With a 119 no butt pieces follow. Otherwise each level width gives one, 7/8 shorter: 30 is
    // cut at 29.125.
    if (u.ThresholdKind == names::kThold119) return;
    for (double width : levelWidths)
        AddPartRows({{1, "Threshold", "Butt", "T-HOLD", width - 0.875}});
}

void AddHeaderBead(double panelWidths) {
    // The widths come in inches and the bead is listed in feet: 60 gives 5 before the rounding.
    double feet = panelWidths / 12;
    SC::AddCutSheetLine("");
    AddPartRows(
        {{1, "HeaderBead", "", "HDR Bead", static_cast<double>(SC::RoundUpToInch(feet)), "ft"}});
}

void AddPanelHardware(std::initializer_list<HardwareRow> rows) {
    // The count is passed on per unit, without the Qty that AddPartRows applies.
    for (const HardwareRow& r : rows) {
        std::string part = SC::PartCode(r.role);
        if (r.finished) part += Hardware::FinishDigit(Unit().FinishIndex, -1);
        SC::AddHardwareLine(part, r.count);
    }
}

void AddPanelGlass(const PanelGlass& g) {
    // The sizes come from the labels of the active form, not from the unit state, so the glass
    // must be sized and shown before its line is written. The parsed numbers serve only the bead
    // feet; the line itself gets the text as shown.
    const std::string w = Text(names::PanelGlassWidth(g.glass));
    const std::string h = Text(names::PanelGlassHeight(g.glass));
    const double width = SC::ParseDimensionOrZero(w), height = SC::ParseDimensionOrZero(h);
    int across = 0, up = 0;
    if (g.seat == Seat::Level) {
        across = Feet(width, 4) + 1;
        up = Feet(height, g.uprightEdges) + 1;
    } else {
        // Only two width edges count across here; two more go into the up figure with the height's
        // four. Each figure gets one extra foot.
        across = Feet(width, 2) + 1;
        up = Feet(height, 4) + Feet(width, 2) + 1;
    }
    if (g.drawn) {
        SC::AddPanelDrawing(g.side, w, h, g.level, static_cast<float>(g.plumb), across, up, 0);
    } else {
        SC::AddPanelGlassLine(w, h, across, up, 0);
    }
}

void ShowNotched(forms::Form& form, int levelGlass, int buttressGlass, bool levelHeight) {
    for (int n : {levelGlass, buttressGlass}) {
        for (const std::string& name : {names::PanelGlassWidth(n), names::PanelGlassHeight(n)}) {
            if (auto* l = form.Find<forms::Label>(name)) l->SetCaption("N");
        }
    }
    if (auto* l = form.Find<forms::Label>(names::PanelGlassWidth(levelGlass))) l->SetTag("L");
    if (auto* l = form.Find<forms::Label>(names::PanelGlassWidth(buttressGlass))) l->SetTag("B");
    if (!levelHeight) return;
    // Indexed by the glass number less one, so with `levelHeight` both numbers must be 1 to 6. The
    // glasses must be sized first, because the height is copied from the level part as it stands
    // now.
    static double UnitState::*const kHeights[] = {
        &UnitState::PanelGlass1Height, &UnitState::PanelGlass2Height,
        &UnitState::PanelGlass3Height, &UnitState::PanelGlass4Height,
        &UnitState::PanelGlass5Height, &UnitState::PanelGlass6Height};
    Unit().*kHeights[buttressGlass - 1] = Unit().*kHeights[levelGlass - 1];
}

void AddNotchedDrawingLine(double levelWidth, double stepWidth, double height) {
    // The step width counts in both figures, two edges in each, as the width of a buttress glass
    // does in AddPanelGlass.
    SC::AddDetailDrawingLine(Feet(levelWidth, 4) + Feet(stepWidth, 2) + 1,
                             Feet(height, 4) + Feet(stepWidth, 2) + 1);
}

void AddValueNotes(std::initializer_list<std::pair<const char*, double>> notes) {
    for (const auto& [text, value] : notes) {
        if (value != 0) SC::AddCutSheetText(text + SC::FormatDimension(value), false);
    }
}

}  // namespace hubara::inline_panels
