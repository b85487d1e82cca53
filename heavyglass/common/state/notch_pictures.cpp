/*
 * Draws the hinge cutouts of the door glass as line pictures and writes their measures beside
 * them. A drawing starts with BeginTemplate, which prepares the box's canvas and paints the named
 * outline, and then puts measures at fixed pixel places; bold marks a measure that departs from
 * the standard or that the caller picks out. If the hole, span or edge measure of the unit is 0,
 * the outline stays without measures. The pivot drawings also record in the unit whether its notch
 * is standard.
 */
#include "heavyglass/common/state/notch_pictures.h"

#include <array>
#include <optional>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/draw/picture.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace heavyglass::SharedVariables {

namespace {

constexpr draw::Color kBlack = 0x000000;
constexpr draw::Color kGlassEdge = 0x808080;

// The outline of a hinge notch of `style` (0 mouse ear, else rectangular)
// whose opening lies on the glass edge at y = `edge` (pixels), centred at
// x, `depth` into the glass towards `inward` (+1 down, -1 up), with its hole.
void NotchOutline(draw::Canvas& c, double x, double edge, double inward, int style) {
    // With the edge at y = 40 and `inward` +1 the notch ends at y = 110 and the hole sits at 155;
    // from an edge at 200 with -1 they lie at 130 and 85.
    const double half = 40, depth = 70;
    const double bottom = edge + inward * depth;
    c.Line(10, edge, x - half, edge, kGlassEdge);
    c.Line(x + half, edge, 290, edge, kGlassEdge);
    c.Line(x - half, edge, x - half, bottom, kBlack);
    c.Line(x + half, edge, x + half, bottom, kBlack);
    if (style == 0) {
        // Mouse ear: the bottom rounded into two ears.
        c.Circle(x - half / 2, bottom, half / 2, kBlack);
        c.Circle(x + half / 2, bottom, half / 2, kBlack);
    } else {
        c.Line(x - half, bottom, x + half, bottom, kBlack);
    }
    c.Circle(x, edge + inward * (depth + 45), 12, kBlack);
}

// A glass-to-glass hinge: two lites meeting at 135 degrees, the notch in one.
void GlassToGlass(draw::Canvas& c, int style) {
    NotchOutline(c, 150, 40, 1, style);
    c.Line(150, 40, 60, 130, kGlassEdge);
}

struct Template {
    const char* name;
    void (*paint)(draw::Canvas&);
};

// The names are the keys PaintTemplate compares in full. The lambdas capture nothing, which lets
// them convert to the plain function pointer in Template.
constexpr std::array<Template, 8> kTemplates{{
    {"M_GTW", [](draw::Canvas& c) { NotchOutline(c, 150, 40, 1, 0); }},
    {"R_GTW", [](draw::Canvas& c) { NotchOutline(c, 150, 40, 1, 1); }},
    {"M_GTG45", [](draw::Canvas& c) { GlassToGlass(c, 0); }},
    {"R_GTG45", [](draw::Canvas& c) { GlassToGlass(c, 1); }},
    {"NCH_TOP_A", [](draw::Canvas& c) { NotchOutline(c, 200, 20, 1, 1); }},
    {"NCH_TOP_B", [](draw::Canvas& c) { NotchOutline(c, 200, 20, 1, 0); }},
    {"NCH_BTM_A", [](draw::Canvas& c) { NotchOutline(c, 200, 200, -1, 1); }},
    {"NCH_BTM_B", [](draw::Canvas& c) { NotchOutline(c, 200, 200, -1, 0); }},
}};

// The pivot-hinge series: their standard notch, hinge distance and label.
struct PivotSeries {
    // `type` is matched with the unit's HngType; the other numbers are compared exactly, which
    // works because they are all held in a double without rounding.
    int type;
    double hole, span, edge, hingeEdge;
    const char* label;
};
constexpr PivotSeries kSeriesNotches[] = {{1, 0.5, 1.875, 1.25, 1.75, "KV500 Cutout"},
                                          {4, 0.5, 2, 1.625, 2, "KV600 Cutout"}};

struct PivotPlaces {
    double hole[2], span[2], spanHole[2], edge[2], edgeHole[2], hinge[2], hingeLess[2];
};
// Each pair is an x and y in pixels. Top and bottom need their own places because the glass edge
// is painted at y = 20 in one and at y = 200 in the other.
constexpr PivotPlaces kTopPlaces{{282, 162}, {168, 162}, {168, 50}, {48, 81},
                                 {15, 94},   {228, 75},  {233, 100}};
constexpr PivotPlaces kBottomPlaces{{282, 42}, {168, 55},  {168, 168}, {50, 135},
                                    {17, 122}, {228, 140}, {234, 115}};
// "hole dia" stands on the line below the hole, from here.
constexpr double kHoleWordX = 270;

std::shared_ptr<draw::Picture> PivotNotch(forms::PictureBox& box, double hinge, bool top) {
    const UnitState& u = Unit();
    const char* name = top ? (u.nchType == 1 ? "NCH_TOP_B" : "NCH_TOP_A")
                           : (u.nchType == 1 ? "NCH_BTM_B" : "NCH_BTM_A");
    draw::Canvas& c = BeginTemplate(box, name);
    // Leaves before StandardNotch is set, so the unit keeps its earlier value.
    if (AnyNotchMeasureZero()) return box.Picture();
    const PivotPlaces& p = top ? kTopPlaces : kBottomPlaces;
    const PivotSeries* s = nullptr;
    for (const PivotSeries& series : kSeriesNotches)
        if (series.type == u.HngType) s = &series;
    // A hinge type outside the table leaves `s` null: span, edge and hinge distance then print
    // bold, the hole does not, and the notch cannot be standard.
    const bool hole = s && u.nchHole != s->hole;
    const bool span = !s || u.nchSpan != s->span;
    const bool edge = !s || u.nchEdge != s->edge;
    const bool hingeEdge = !s || u.HngEdge != s->hingeEdge;
    const bool inHouse = Start().InHouse;
    PrintMeasure(c, p.hole[0], p.hole[1], u.nchHole, hole);
    // Must follow the hole measure directly, since CurrentY is where that print left the canvas.
    PrintText(c, kHoleWordX, c.CurrentY(), "hole dia", hole);
    if (!inHouse) PrintMeasure(c, p.span[0], p.span[1], u.nchSpan, span);
    PrintMeasure(c, p.spanHole[0], p.spanHole[1], u.nchSpan + u.nchHole, span);
    if (!inHouse) PrintMeasure(c, p.edge[0], p.edge[1], u.nchEdge, edge);
    PrintMeasure(c, p.edgeHole[0], p.edgeHole[1], u.nchEdge + u.nchHole / 2, edge);
    PrintMeasure(c, p.hinge[0], p.hinge[1], hinge, hingeEdge);
    // Takes half of the full cutout, span plus hole, off the hinge distance. For type 1 at its
    // standard measures that is 1.75 - (1.875 + 0.5) / 2 = 0.5625, printed as "9/16".
    PrintMeasure(c, p.hingeLess[0], p.hingeLess[1], hinge - (u.nchSpan + u.nchHole) / 2, hingeEdge);
    const bool standard = s && !hole && !span && !edge;
    // The hinge distance has no part in this flag: a standard notch at another distance keeps its
    // label and gets the extra heading below it.
    Unit().StandardNotch = standard;
    if (standard)
        PrintText(c, 42, 210, s->label);
    else
        PrintHeading(c, 20, 210, "Non-Standard Cutout", 12);
    if (hingeEdge) PrintHeading(c, 20, c.CurrentY(), "Cutout Non-Standard distance from edge", 12);
    return box.Picture();
}

}  // namespace

// Bold is switched off again at the end, so later prints start plain; PrintHeading likewise goes
// back to the size 8 that BeginTemplate sets.
void PrintText(draw::Canvas& c, double x, double y, const std::string& text, bool bold) {
    c.SetFontBold(bold);
    c.SetCurrentX(x);
    c.SetCurrentY(y);
    c.Print(text);
    c.SetFontBold(false);
}

void PrintMeasure(draw::Canvas& c, double x, double y, double inches, bool bold) {
    PrintText(c, x, y, SharedControls::FormatFraction(inches), bold);
}

void PrintHeading(draw::Canvas& c, double x, double y, const char* text, double points) {
    c.SetFontSize(points);
    PrintText(c, x, y, text, true);
    c.SetFontSize(8);
}

draw::Canvas& BeginTemplate(forms::PictureBox& box, const std::string& name) {
    // A hidden box is sized to the template (its measures reach about 300
    // pixels either way); a dialog's shown box keeps its own size. The
    // measures are placed in pixels, on a clean picture.
    constexpr double kTemplatePixels = 310;
    if (!box.Visible()) {
        box.SetWidth(kTemplatePixels * draw::kTwipsPerPixel);
        box.SetHeight(kTemplatePixels * draw::kTwipsPerPixel);
    }
    draw::Canvas& c = box.Canvas();
    c.SetScaleMode(draw::ScaleMode::Pixels);
    c.Cls();
    c.SetFontSize(8);
    c.SetFontBold(false);
    // The result is not looked at: an unknown name leaves a cleared canvas, ready for printing.
    PaintTemplate(c, name);
    return c;
}

bool AnyNotchMeasureZero() {
    const UnitState& u = Unit();
    return u.nchHole == 0 || u.nchSpan == 0 || u.nchEdge == 0;
}

bool DrawDoorNotch(forms::PictureBox& box, bool boldHole, bool boldSpan, bool boldEdge) {
    draw::Canvas& c = BeginTemplate(box, Unit().nchType == 0 ? "M_GTW" : "R_GTW");
    if (AnyNotchMeasureZero()) return false;
    PrintDoorNotchMeasures(c, boldHole, boldSpan, boldEdge);
    return true;
}

void PrintDoorNotchMeasures(draw::Canvas& c, bool boldHole, bool boldSpan, bool boldEdge) {
    const UnitState& u = Unit();
    // `a` and `b` widen the span and edge measures by the hole. With hole 0.5, span 2 and edge
    // 1.25, type 1 prints 2.5 and 1.5, while type 0 adds 0.1875 to each and prints 2.1875 and
    // 1.4375. Other types add nothing.
    const double a = u.nchType == 0 ? u.nchHole / 2 - 0.0625 : u.nchType == 1 ? u.nchHole : 0;
    const double b = u.nchType == 0 ? u.nchHole / 2 - 0.0625 : u.nchType == 1 ? u.nchHole / 2 : 0;
    PrintMeasure(c, 182, 15, u.nchHole, boldHole);
    PrintMeasure(c, 165, 132, u.nchSpan, boldSpan);
    PrintMeasure(c, 34, 132, u.nchSpan + a, boldSpan);
    PrintMeasure(c, 76, 233, u.nchEdge, boldEdge);
    PrintMeasure(c, 80, 253, u.nchEdge + b, boldEdge);
}

bool PaintTemplate(draw::Canvas& canvas, const std::string& name) {
    for (const Template& t : kTemplates)
        if (name == t.name) {
            t.paint(canvas);
            return true;
        }
    return false;
}

std::shared_ptr<draw::Picture> DrawNotchPictureTop(forms::PictureBox& box, double hingeDistance) {
    return PivotNotch(box, hingeDistance, true);
}

std::shared_ptr<draw::Picture> DrawNotchPictureBottom(forms::PictureBox& box,
                                                      double hingeDistance) {
    return PivotNotch(box, hingeDistance, false);
}

}  // namespace heavyglass::SharedVariables
