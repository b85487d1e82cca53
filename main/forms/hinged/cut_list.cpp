// The hinged forms' cut-list lines: see cut_list.h.
#include "main/forms/hinged/cut_list.h"

#include <algorithm>

#include "main/forms/hinged/hinged_form.h"
#include "main/forms/names.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/pricing/hardware.h"
#include "main/state/shared_variables.h"
#include "platform/forms/form.h"

namespace hubara::cut_list {

namespace SC = SharedControls;

namespace {

// Turns the sizes and options of a hinged unit into cut sheet lines for its header, threshold,
// glass, hardware and notes. Callers name parts by role and variant, and the part code is looked
// up just before the line is written. Glass goes in two steps: small builders fill in a GlassLine
// with its edges, slopes and polish, then AddGlassLine reads the panel's size from the active form
// and writes it as a plain line or a drawing. The functions share Unit(), whose quantity, opening,
// threshold kind, finish and active form must be set first. Lines are added as the calls come, so
// call order is sheet order.
int Feet(double inches, int edges) {
    return SharedVariables::LengthInFeet(inches, static_cast<int16_t>(edges));
}

// Reads a control of the active form by name, taking Caption where that is its default property
// and Text otherwise. With no active form, no such control or no value the result is an empty
// string.
std::string Text(std::string_view control) {
    forms::Form* form = Unit().ActiveForm;
    forms::Control* c = form ? form->Find(control) : nullptr;
    if (!c) return {};
    return c->Get(c->DefaultProperty() == "Caption" ? "Caption" : "Text").value_or("");
}

}  // namespace

int Feet(const std::string& dimension, int edges) {
    return Feet(SC::ParseDimensionOrZero(dimension), edges);
}

// Row counts are per unit and multiplied here: 2 per unit with a quantity of 3 gives 6. AddPart
// takes the finished total, so a direct caller must multiply for itself.
void AddPartRows(std::initializer_list<PartRow> rows) {
    const int q = Unit().Qty;
    for (const PartRow& r : rows)
        AddPart(r.per * q, r.role, r.variant, r.description, r.length, r.note);
}

void AddPart(int quantity, std::string_view role, std::string_view variant,
             const std::string& description, double length, const std::string& note) {
    SC::AddPartLine(quantity, SC::PartCode(role, variant), description, length, note);
}

std::string HeaderPart(bool heavy) { return SC::PartCode("Header", heavy ? "Heavy" : "Standard"); }

// The insert is 36 long whatever the opening, and a standard header gets none.
void AddHeavyHeaderInsert(bool heavy, int per) {
    if (heavy) AddPartRows({{per, "HeavyHeaderInsert", "", "INSERT", 36}});
}

// The insert goes on the sheet before its header. An opening of 60 with nothing extra gives a
// header of 65.
void AddHeader(bool heavy, double longer) {
    AddHeavyHeaderInsert(heavy);
    AddPartRows({{1, "Header", heavy ? "Heavy" : "Standard", "HEADER", Unit().Opening + 5 + longer,
                  "SQ Cut"}});
}

void AddThreshold(double run) {
    const UnitState& u = Unit();
    // The row's length is what this call returns, not the run itself. It is made for every kind of
    // threshold, though just the two kinds below add a row.
    const double threshold = SC::AddThresholdExtra(run);
    if (u.ThresholdKind == names::kThold119)
        AddPartRows({{1, "Threshold", "119", "T-HOLD", threshold, "WEEP HOLES"}});
    if (u.ThresholdKind == names::kThold124)
        AddPartRows({{1, "Threshold", "124", "T-HOLD", threshold}});
}

void AddHeaderAndThreshold(bool heavyHeader, double thresholdBase,
                           const std::vector<double>& levelWidths) {
    AddHeader(heavyHeader);
    AddThreshold(thresholdBase);
    // The 119 threshold takes no butt pieces. For other kinds each level gets one, 7/8 shorter
    // than its width, so 36 gives 35.125.
    if (Unit().ThresholdKind == names::kThold119) return;
    for (double width : levelWidths)
        AddPartRows({{1, "Threshold", "Butt", "T-HOLD", width - 0.875}});
}

void AddHeaderBead(bool heavy, double inches) {
    if (!heavy) return;
    double feet = inches / 12;
    SC::AddCutSheetLine("");
    // The length column holds feet here, not inches, which is why the note says "ft"; 60 inches go
    // into the rounding as 5.
    AddPartRows(
        {{1, "HeaderBead", "", "HDR Bead", static_cast<double>(SC::RoundUpToInch(feet)), "ft"}});
}

// A length of zero or less means no bar. The bar's size stands in the description, so the length
// column is passed as 0.
void AddTowelBarLine(int length) {
    if (length <= 0) return;
    SC::AddPartLine(Unit().Qty, Hardware::TowelBarPart(static_cast<int16_t>(length)),
                    std::to_string(length) + SC::TowelBarKindText(), 0, "");
}

void AddDoorSections() {
    SC::AddMullionParts();
    HingedPrices().FramedDoorSection();
    HingedPrices().GlassSection();
}

void AddGlassLine(const GlassLine& line) {
    const std::string w = Text(names::PanelGlassWidth(line.glass));
    const std::string h = Text(names::PanelGlassHeight(line.glass));
    const double width = SC::ParseDimensionOrZero(w), height = SC::ParseDimensionOrZero(h);
    int across = 0, up = 0;
    if (line.bead) {
        // One foot is added to the bead footage before the floor at 0, so a negative footage
        // cannot reach the sheet. The upward run may also take in footage from the width, through
        // widthUp.
        across = std::max(0, Feet(width, line.across) + 1);
        up = std::max(
            0, Feet(height, line.up) + (line.widthUp > 0 ? Feet(width, line.widthUp) : 0) + 1);
    }
    // A plain line carries no side, level, plumb or towel bar, so a builder that sets one of these
    // must also set drawn or it is lost.
    if (!line.drawn) {
        SC::AddPanelGlassLine(w, h, across, up, line.plainPolish);
        return;
    }
    SC::AddPanelDrawing(line.side, w, h, line.level, static_cast<float>(line.plumb), across, up,
                        line.polish, SC::TowelBarHoleLayout(w, h, line.towelBar));
}

// Plain glass counts 4 edges, a poly strike or polish alone 2, and both together -1.
int HeightEdges(bool polyStrike, bool polished) {
    if (polyStrike && polished) return -1;
    return polyStrike || polished ? 2 : 4;
}

// Any level or plumb makes the glass a drawing. The upward edge count is left at its default for
// ButtGlazedGlass to set.
GlassLine SeatGlass(int glass, const std::string& side, double level, double plumb) {
    return {.glass = glass,
            .across = 2,
            .widthUp = 2,
            .drawn = level != 0 || plumb != 0,
            .side = side,
            .level = level,
            .plumb = plumb};
}

GlassLine ButtGlazedGlass(GlassLine line, bool butt, int polish) {
    line.up = butt ? 2 : 4;
    // Drawn is only ever switched on here, so a choice already made in SeatGlass or by the caller
    // stands.
    line.drawn = line.drawn || butt || line.level != 0 || line.plumb != 0 || line.towelBar > 0;
    // Without a butt joint the polish is dropped, whatever the caller passed.
    line.polish = butt ? polish : 0;
    return line;
}

GlassLine ButtGlazedGlass(int glass, bool butt, const std::string& side, int polish) {
    return ButtGlazedGlass({.glass = glass, .side = side}, butt, polish);
}

GlassLine ButtressGlass(int glass, const std::string& side, double level, double plumb, bool butt,
                        int polish) {
    // The seat comes first because the butt step overwrites the upward edges, 2 or 4, while
    // keeping the seat's across and widthUp counts.
    return ButtGlazedGlass(SeatGlass(glass, side, level, plumb), butt, polish);
}

// Both bead runs take in the step's width on 2 edges besides their own dimension on 4, and each
// gets one foot extra.
void AddNotchedDrawingLine(double levelWidth, double stepWidth, double height) {
    SC::AddDetailDrawingLine(Feet(levelWidth, 4) + Feet(stepWidth, 2) + 1,
                             Feet(height, 4) + Feet(stepWidth, 2) + 1);
}

// The finish digit goes before or after the code as the row asks: with digit 3, AB becomes 3AB or
// AB3. Counts are passed on as given, without the unit's quantity.
void AddPanelHardware(std::initializer_list<HardwareRow> rows) {
    for (const HardwareRow& r : rows) {
        std::string part = SC::PartCode(r.role);
        if (r.finished) {
            const std::string digit = Hardware::FinishDigit(Unit().FinishIndex, -1);
            if (r.digitFirst)
                part.insert(0, digit);
            else
                part += digit;
        }
        SC::AddHardwareLine(part, r.count);
    }
}

void AddValueNotes(std::initializer_list<std::pair<const char*, double>> notes) {
    for (const auto& [text, value] : notes) {
        // A zero value prints no note, while a negative one still does.
        if (value != 0) SC::AddCutSheetText(text + SC::FormatDimension(value), false);
    }
}

// Both branches give the same message, but the indented one breaks its line a word earlier, so a
// change of wording has to be made in both.
void AddReverseButtressLines(bool indented) {
    if (indented) {
        SC::AddCutSheetLine(
            "              This angled buttress option need to be discussed with customer");
        SC::AddCutSheetLine(
            "              service, there are multiple ways to address the installation");
    } else {
        SC::AddCutSheetLine(
            "This angled buttress option need to be discussed with customer service, ");
        SC::AddCutSheetLine("there are multiple ways to address the installation");
    }
}

}  // namespace hubara::cut_list
