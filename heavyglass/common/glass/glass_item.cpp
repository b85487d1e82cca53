/*
 * Turns one computed lite into its XML glass order and saves it. GlassXml picks the routine by the
 * lite's class, a Writer puts the common head in first, and the door, transom or panel routine
 * then adds outline, edge work, holes and cut-outs. Elements are appended as they are written, so
 * the order of the calls is the order in the document. The lite's measures must be computed
 * beforehand, because its counts decide whether a list is written at all. Values that belong to
 * the whole unit come from the shared UnitState, and differences between programs from Rules().
 */
#include "heavyglass/common/glass/glass_item.h"

#include <charconv>
#include <sstream>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/lite_rules.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/glass/transom_lite.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/shape_number.h"
#include "heavyglass/common/state/unit_file.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "platform/basic/numbers.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/sys/file_lock.h"

namespace heavyglass {

using SharedControls::AppendEmptyElement;
using SharedControls::AppendNonZeroElement;
using SharedControls::AppendTextElement;
using SharedVariables::SideName;

// The inset stays a text because it goes straight into a hole's Distance2. Kind 14, for example,
// gives 1.375 in the open style, 1.5 there on half-inch glass, and 1.625 closed whatever the
// thickness. A kind without a row gives an empty text, so the hole gets no Distance2.
std::string SharedVariables::ClampHoleInset(int32_t type, bool half) {
    const bool open = Unit().GtgOpenClosed == 0;
    switch (type) {
        case 11:
            return "1";
        case 12:
            return open && !half ? "1.375" : "1.5";
        case 13:
            return open ? "1" : half ? "1.0625" : "1.1875";
        case 14:
            return open ? (half ? "1.5" : "1.375") : "1.625";
        case 15:
            return open ? (half ? "1.25" : "1.1875") : "1.4375";
        case 16:
            return open ? "1" : half ? "1.25" : "1.3125";
        case 17:
        case 18:
            return "1.3125";
        case 20:
            return open ? "1" : "1.5625";
        default:
            return "";
    }
}

namespace glass {

// The value is narrowed to a single first, so 0.1 held as a double prints as "0.1" and not with
// the digits a widened single would show. Comparing with 0 also catches negative zero, which would
// otherwise print as "-0".
std::string NumberText(double value) {
    char buf[32];
    const float f = static_cast<float>(value);
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f == 0 ? 0.0f : f);
    return ec == std::errc{} ? std::string(buf, end) : "0";
}

namespace {

// The document being written: value elements through the writers that
// leave out empty texts and zeros.
class Writer {
  public:
    // Creates the root element at once and keeps a reference to the document, which must therefore
    // outlive the writer.
    Writer(pugi::xml_document& doc) : doc_(doc), item_(doc.append_child("GlassItem")) {}
    void Text(const char* name, const std::string& v) { AppendTextElement(item_, name, v); }
    void Value(const char* name, double v) { AppendNonZeroElement(item_, name, NumberText(v)); }
    void Count(const char* name, int v) { AppendNonZeroElement(item_, name, std::to_string(v)); }
    // Overwrites an element by name instead of appending one, so the element has to be written
    // before this is called.
    void Set(const char* name, double v) { SharedControls::SetNodeText(doc_, name, NumberText(v)); }
    pugi::xml_node Container(const char* name) { return AppendEmptyElement(item_, name); }
    // Distances go through the text writer, not the non-zero one: a distance of 0 becomes "0" and
    // stays in the record. The second distance is a text here so that a clamp's inset can be
    // passed as it is; the other overload converts a number.
    static void Hole(pugi::xml_node holes, double diameter, double d1, const std::string& from1,
                     const std::string& d2, const std::string& from2) {
        pugi::xml_node h = holes.append_child("HoleDetail");
        AppendTextElement(h, "HoleDiameter", NumberText(diameter));
        AppendTextElement(h, "Distance1", NumberText(d1));
        AppendTextElement(h, "From1", from1);
        AppendTextElement(h, "Distance2", d2);
        AppendTextElement(h, "From2", from2);
    }
    static void Hole(pugi::xml_node holes, double diameter, double d1, const std::string& from1,
                     double d2, const std::string& from2) {
        Hole(holes, diameter, d1, from1, NumberText(d2), from2);
    }

  private:
    pugi::xml_document& doc_;
    pugi::xml_node item_;
};

// The tilde keeps the placeholder elements in the document, since an empty text would be left out.
void Head(Writer& w, const GlassPiece& lite) {
    for (const char* name :
         {"LineNumber", "Modified", "JobNumber", "LinePoNumber", "Customer", "DueDate"})
        w.Text(name, "~");
    w.Text("Quantity", std::to_string(SharedVariables::Unit().Qty));
    w.Text("Thickness", lite.GlassDesc1);
    w.Text("Color", lite.GlassDesc2);
}

// A zero amount leaves its element out, so doors and transoms, which pass 0 for both miters, get
// no miter elements.
void Edges(Writer& w, const GlassPiece& lite, float miterL, float miterR) {
    w.Text("EdgeWork", EdgeWorkText(lite.EdgeWork()));
    w.Value("LeftMiter", miterL);
    w.Value("RightMiter", miterR);
    w.Value("PolishedInches", lite.PolishedInches());
    w.Value("MiteredInches", lite.MiteredInches());
}

// A handle with Rise 36, Edge 3, Span 8 and TowelBar 18 gives holes at height 36 and 44, both 3 in
// from the edge, and a third at height 44, 21 in. A knob has Span 0, so its towel bar hole sits
// level with the knob.
void HandleHoles(pugi::xml_node holes, const GlassPiece& lite) {
    for (const LiteHandle& h : lite.Handles()) {
        const std::string side = SideName(h.Side);
        Writer::Hole(holes, 0.5, h.Rise, "Bottom", h.Edge, side);
        if (h.Span > 0) Writer::Hole(holes, 0.5, h.Rise + h.Span, "Bottom", h.Edge, side);
        if (h.TowelBar > 0)
            Writer::Hole(holes, 0.5, h.Rise + h.Span, "Bottom", h.Edge + h.TowelBar, side);
    }
}

// Drilled clamps: one hole at the inset of the kind, two either side of a
// large wall clamp's centre. Offset clips (19) are not drilled: the
// vocabulary gives them neither a hole nor an inset.
void ClampHoles(pugi::xml_node holes, const GlassPiece& lite, bool half, double largeDiameter) {
    for (const LiteFitting& c : lite.Clamps()) {
        const std::string group = SharedVariables::ClampTypeGroup(c.Type);
        const std::string inset = SharedVariables::ClampHoleInset(c.Type, half);
        const std::string from = SideName(c.From), on = SideName(c.Location);
        // The single hole is 0.75 whatever largeDiameter the caller passes.
        if (group == "1") Writer::Hole(holes, 0.75, c.Distance, from, inset, on);
        if (group != "2") continue;
        // The pair is 2.25 apart: a clamp at 10 is drilled at 8.875 and 11.125.
        Writer::Hole(holes, largeDiameter, c.Distance - 1.125, from, inset, on);
        Writer::Hole(holes, largeDiameter, c.Distance + 1.125, from, inset, on);
    }
}

void HingeDetail(pugi::xml_node hinges, const LiteFitting& f) {
    pugi::xml_node d = hinges.append_child("HingeDetail");
    AppendTextElement(d, "LocatedOn", SideName(f.Location));
    AppendTextElement(d, "Distance", NumberText(f.Distance));
    AppendTextElement(d, "From", SideName(f.From));
    // Programs without a hinged door write the position only. The notch measures below belong to
    // the unit, so every record of the lite carries the same ones.
    if (!Rules().HingedDoor) return;
    const UnitState& u = SharedVariables::Unit();
    // A pivot's notch is always the square one; a hinge's follows its type.
    AppendTextElement(d, "Type", u.nchType == 0 && !Rules().PivotHinges ? "M" : "S");
    AppendTextElement(d, "Hole", NumberText(u.nchHole));
    AppendTextElement(d, "Span", NumberText(u.nchSpan));
    AppendTextElement(d, "Edge", NumberText(u.nchEdge));
}

// Hinge records, then the mouse-ear clamps that are cut like hinges.
void Hinges(Writer& w, const GlassPiece& lite) {
    // The computed count decides, not the fitting lists: at 0 neither the count nor the container
    // is written.
    if (lite.prcHingeCutouts() <= 0) return;
    w.Count("HingeCutouts", lite.prcHingeCutouts());
    pugi::xml_node hinges = w.Container("Hinges");
    for (const LiteFitting& h : lite.Hinges()) HingeDetail(hinges, h);
    for (const LiteFitting& c : lite.Clamps())
        if (c.Type == 18) HingeDetail(hinges, c);
}

void Clamps(Writer& w, const GlassPiece& lite) {
    if (lite.prcClampCutouts() <= 0) return;
    w.Count("ClampCount", lite.prcClampCutouts());
    pugi::xml_node clamps = w.Container("Clamps");
    for (const LiteFitting& c : lite.Clamps()) {
        // Only clamps of kind 1 get a record here; kind 18 is written among the hinges, and
        // drilled kinds appear as holes.
        if (c.Type != 1) continue;
        pugi::xml_node d = clamps.append_child("ClampDetail");
        AppendTextElement(d, "LocatedOn", SideName(c.Location));
        AppendTextElement(d, "Distance", NumberText(c.Distance));
        AppendTextElement(d, "From", SideName(c.From));
        AppendTextElement(d, "Type", SharedVariables::Unit().ThumbNotch ? "U" : "V");
    }
}

// The outline of a door or transom: a rectangle whose sides may be out of
// true, a door's also tapered.
void Outline(Writer& w, const GlassPiece& g, const char* logo, float tl, float tr) {
    const float B = g.BottomLevelCondition, T = g.TopLevelCondition;
    const float L = g.PlumbConditionL, R = g.PlumbConditionR;
    w.Text("Logo", logo);
    // The shape number is worked out from the same out-of-square amounts and tapers that are
    // written further down, so both must come from the same values.
    w.Text("ShapeNumber", std::to_string(SharedVariables::ShapeNumber(B, L, R, T, tl, tr)));
    w.Text("WithCutout", "N");
    w.Text("Orientation", "R");
    w.Value("Bottom", g.PanelWidth);
    w.Value("Left", g.PanelHeight);
    // The left side is the reference height and the right one takes up the bottom and top amounts:
    // height 80 with B 0.25 and T -0.125 gives 80.125. The top width grows with both plumbs in the
    // same way.
    w.Value("Right", g.PanelHeight + B + T);
    w.Value("Top", L + g.PanelWidth + R);
    // Replaces the height written above with the straight part below the taper: 80 high with a
    // taper of 6 becomes 74. It has to follow the Value calls, which create the elements.
    if (tl > 0) w.Set("Left", g.PanelHeight - tl);
    if (tr > 0) w.Set("Right", g.PanelHeight - tr);
    w.Value("BottomOutage", B);
    // A tapered side changes the name of its outage element and adds the taper's height; a plumb
    // side writes no outage, as zeros are left out.
    w.Value(tl > 0 ? "LeftTaperedOutage" : "LeftOutage", L);
    if (tl > 0) w.Value("LeftTaperedOutageHeight", tl);
    w.Value(tr > 0 ? "RightTaperedOutage" : "RightOutage", R);
    if (tr > 0) w.Value("RightTaperedOutageHeight", tr);
    w.Value("TopOutage", T);
    Edges(w, g, 0, 0);
}

void DoorDocument(Writer& w, const DrawDoor& d) {
    const bool hinged = Rules().HingedDoor, pivot = Rules().PivotDoor;
    bool logoRight = hinged ? d.HingeIsOnSide(1, 2) : FormTicked(names::OptHandleLeft);
    // Runs last so that a pivot door overrides the choice above. The empty test must come first,
    // because front() on an empty list is undefined; only the first handle counts.
    if (pivot) logoRight = d.Handles().empty() || d.Handles().front().Side != 2;
    // Other programs pass 0 for the tapers, so a taper height left on the door does not reach the
    // outline.
    const bool tapered = hinged || pivot;
    Outline(w, d, logoRight ? "Btm-Right" : "Btm-Left", tapered ? d.TaperHeightL : 0,
            tapered ? d.TaperHeightR : 0);
    if (d.prcFabHoles() > 0) {
        w.Count("HoleCount", d.prcFabHoles());
        pugi::xml_node holes = w.Container("Holes");
        // Four hanger holes, an upper and a lower one at each side, are measured from the top and
        // set in by the program's NchEdge setting.
        if (Rules().RollerDoor && d.DoorPart == "Door") {
            const double edge = Settings::Number(ProgramSection(), "NchEdge", "4.375");
            for (const char* side : {"Left", "Right"}) {
                Writer::Hole(holes, 0.625, DrawDoor::HangerHoleDown(), "Top", edge, side);
                Writer::Hole(holes, 0.625, DrawDoor::LowerHangerHoleDown(), "Top", edge, side);
            }
        }
        HandleHoles(holes, d);
    }
    Hinges(w, d);
}

void TransomDocument(Writer& w, const DrawTrans& t) {
    Outline(w, t, t.HingeIsOnSide(1, 2) ? "Btm-Right" : "Btm-Left", 0, 0);
    if (t.prcFabHoles() > 0) {
        w.Count("HoleCount", t.prcFabHoles());
        pugi::xml_node holes = w.Container("Holes");
        HandleHoles(holes, t);
        ClampHoles(holes, t, SharedVariables::Unit().TvnHalf, 0.625);
    }
    Hinges(w, t);
    Clamps(w, t);
}

// The share a/b of the amount c, to four decimals. The caller must make sure that b is not 0.
double Scale(double a, double b, double c) { return basic::Round(a / b * c, 4); }

// The wall side is the left one on a left panel and the right one on a right panel, so heights and
// plumbs swap places with the side. False means that the document must be dropped.
bool PanelDocument(Writer& w, const PanelLite& p, std::string* error) {
    const bool left = p.StandsOn() == PanelLite::Side::Left;
    const bool hinged = Rules().PanelHinges;
    // The top's out-of-level amount counts only in programs with panel hinges; elsewhere the top
    // is taken as level.
    const float B = p.BottomLevelCondition, T = hinged ? p.TopLevelCondition : 0;
    const float LP = p.PlumbConditionL, RP = p.PlumbConditionR;
    const float E = p.WallEdgeHeight(), F = p.fullWidth(), W = p.PanelWidth, H = p.PanelHeight;
    // The pane sizes below divide by W and E, but only for a notched glass, so a plain panel may
    // pass with either at 0.
    if (p.PanelRise1 > 0 && (W == 0 || E == 0)) {
        if (error)
            *error = "! " + p.Name() + " " + p.PanelIndex() +
                     ": a notched glass needs its width and its wall-side height";
        return false;
    }
    w.Text("Logo", left ? "Btm-Left" : "Btm-Right");
    // A left panel is the mirror image, so the bottom and top amounts change sign for the shape
    // number. The outage elements below keep the sign as entered.
    w.Text("ShapeNumber", std::to_string(left ? SharedVariables::ShapeNumber(-B, LP, RP, -T, 0, 0)
                                              : SharedVariables::ShapeNumber(B, LP, RP, T, 0, 0)));
    w.Text("WithCutout", p.PanelRise1 > 0 ? "Y" : "N");
    w.Text("Orientation", left ? "L" : "R");
    w.Value("Bottom", W);
    w.Value("Left", left ? E : H);
    w.Value("Right", left ? H : E);
    w.Value("Rise1", p.PanelRise1);
    w.Value("Seat1", p.PanelStep1);
    w.Value("Rise2", p.PanelRise2);
    w.Value("Seat2", p.PanelStep2);
    w.Value("Top", F);
    if (p.PanelRise1 > 0) {
        // The wall-side plumb runs along the notched edge, the other across.
        const double wallPlumb = left ? LP : RP, otherPlumb = left ? RP : LP;
        // X gives the width left at height v, Y the height at width v. Each needs the other's
        // result, so the two lines below approach the values by applying them in turn.
        auto X = [&](double v) { return F - Scale(v, E, wallPlumb) - otherPlumb; };
        auto Y = [&](double v) { return H + Scale(v, W, B) + T; };
        // With F 40, H 80, E 60, W 30, a wall plumb and B of 0.3 and the rest 0: Y(40) is 80.4,
        // X(80.4) is 39.598 and Y(39.598) is 80.396, the paneSide. Starting from X(80), which is
        // 39.6, paneBottom comes to 39.598.
        w.Value("paneSide", Y(X(Y(F))));
        w.Value("paneBottom", X(Y(X(H))));
    }
    w.Value("BottomOutage", B);
    w.Value("LeftOutage", LP);
    w.Value("RightOutage", RP);
    w.Value("Rise1Outage", p.Rise1PlumbCondition);
    w.Value("Seat1Outage", p.Step1LevelCondition);
    w.Value("Rise2Outage", p.Rise2PlumbCondition);
    w.Value("Seat2Outage", p.Step2LevelCondition);
    w.Value("TopOutage", T);
    Edges(w, p, p.MiterConditionL(), p.MiterConditionR());
    const UnitState& u = SharedVariables::Unit();
    // The half-inch flag is kept per side of the unit, so the panel's own side picks it.
    const bool half = left ? u.LPnlHalf : u.RPnlHalf;
    if (p.prcFabHoles() > 0) {
        w.Count("HoleCount", p.prcFabHoles());
        pugi::xml_node holes = w.Container("Holes");
        if (Rules().RailHoles) {
            const std::string doorSide = SideName(p.DoorEdge());
            const double drop = p.RailHoleDrop();
            const RailSettings settings = RailHoleSettings();
            const double edge = settings.PnlEdge, span = settings.PnlSpan;
            // A panel that carries no rail gets no rail holes, whatever its count would be; a
            // count of 2 adds a second hole further in by the span.
            const int rail = p.CarriesRail() ? p.RailHoleCount() : 0;
            if (rail > 0) Writer::Hole(holes, 0.625, drop, "Top", edge, doorSide);
            if (rail == 2) Writer::Hole(holes, 0.625, drop, "Top", edge + span, doorSide);
            if (p.PanelType == "Return")
                Writer::Hole(holes, 0.625, drop, "Top", u.TvnHalf ? 1.375 : 1.125, doorSide);
        }
        // The factory reads these holes from the left edge, wherever the
        // dealer measured them from.
        for (const LiteTbar& t : p.Tbars()) {
            // The span is added before the conversion, so it runs in the direction the dealer
            // measured.
            Writer::Hole(holes, 0.5, t.Bottom, "Bottom", p.TbarFromLeft(t, t.Edge), "Left");
            Writer::Hole(holes, 0.5, t.Bottom, "Bottom", p.TbarFromLeft(t, t.Edge + t.Span),
                         "Left");
        }
        ClampHoles(holes, p, half, 0.75);
        if (p.HookOver() > 0 && p.HookDown() > 0)
            Writer::Hole(holes, 0.5, p.HookDown(), "Top", p.HookFromLeft(), "Left");
        for (const LiteFitting& h : p.Hinges()) {
            // Hinges of kind 8 also need drilling, two holes 2.125 apart: one at 10 gives 11.0625
            // and 8.9375. Their cut-out records still come from Hinges below.
            if (h.Type != 8) continue;
            Writer::Hole(holes, 0.625, h.Distance + 1.0625, SideName(h.From), 1.4375,
                         SideName(h.Location));
            Writer::Hole(holes, 0.625, h.Distance - 1.0625, SideName(h.From), 1.4375,
                         SideName(h.Location));
        }
    }
    Hinges(w, p);
    Clamps(w, p);
    return true;
}

}  // namespace

// A null result is the only sign of failure.
std::unique_ptr<pugi::xml_document> GlassXml(const GlassPiece& lite, std::string* error) {
    auto doc = std::make_unique<pugi::xml_document>();
    if (const auto* door = dynamic_cast<const DrawDoor*>(&lite)) {
        // Stock and KD doors come off the shelf: no order unless asked for.
        if ((door->StockGlass() || door->KdThisPanel) &&
            Settings::Text(ProgramSection(), "StockDxf", "0") == "0") {
            // The bare root counts as success, so WriteGlassXml still saves a file for such a
            // door.
            doc->append_child("GlassItem");
            return doc;
        }
        Writer w(*doc);
        Head(w, lite);
        DoorDocument(w, *door);
    } else if (const auto* transom = dynamic_cast<const DrawTrans*>(&lite)) {
        Writer w(*doc);
        Head(w, lite);
        TransomDocument(w, *transom);
    } else if (const auto* panel = dynamic_cast<const PanelLite*>(&lite)) {
        Writer w(*doc);
        Head(w, lite);
        // The head is already written at this point; returning null discards the half-filled
        // document with it.
        if (!PanelDocument(w, *panel, error)) return nullptr;
    }
    return doc;
}

// The whole text is built in memory first, so a lite without a document leaves the file at path
// untouched. In that case *error already holds the line from GlassXml and is passed on as it is.
bool WriteGlassXml(const GlassPiece& lite, const std::string& path, std::string* error) {
    std::unique_ptr<pugi::xml_document> doc = GlassXml(lite, error);
    if (!doc) return false;
    std::ostringstream text;
    doc->save(text, "  ");
    std::string why;
    if (sys::WriteFileAtomic(path, text.str(), &why)) return true;
    if (error) *error = "The glass order " + path + " could not be written: " + why;
    return false;
}

}  // namespace glass

}  // namespace heavyglass
