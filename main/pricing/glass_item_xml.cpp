/*
 * Builds the GlassItem order document of a glass lite and saves it to a file. DoorFamilyGlassXml
 * and PanelGlassXml both begin with StartGlassItem and append sizes, outages, edge work and holes,
 * so the order of the calls is the order of the elements. The panel path adds notch corners for a
 * cutout, and for a dog-ear it rewrites elements already written, which ties that step to its
 * place. WriteGlassXmlFile asks the lite for its document and turns a failure into a runtime
 * error.
 */
#include "main/pricing/glass_item_xml.h"

#include "main/library/xml_helpers.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/glass_lite.h"
#include "main/pricing/glass_shape_code.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/ini/ini.h"

namespace hubara {

using SharedControls::AddEmptyXmlElement;
using SharedControls::AddHoleXml;
using SharedControls::AddXmlElement;
using SharedControls::AddXmlValue;
using SharedControls::SetXmlNodeText;

namespace {

// The placeholders the factory fills, then quantity, thickness and glass.
pugi::xml_node StartGlassItem(pugi::xml_document& doc, const GlassPiece& lite) {
    pugi::xml_node item = AddEmptyXmlElement(doc, "GlassItem");
    for (const char* name :
         {"LineNumber", "Modified", "JobNumber", "LinePoNumber", "Customer", "DueDate"})
        AddXmlElement(item, name, "~");
    // GlassDesc1 carries the thickness text, such as the 3/8 tested for bypass lites, and
    // GlassDesc2 the glass itself.
    AddXmlElement(item, "Quantity", static_cast<int>(lite.Quantity()));
    AddXmlElement(item, "Thickness", lite.GlassDesc1());
    AddXmlElement(item, "Color", lite.GlassDesc2());
    return item;
}

// Edge work, polished and mitered inches, shared by every lite.
void AddEdgeWork(pugi::xml_node item, const GlassPiece& lite) {
    AddXmlValue(item, "EdgeWork", lite.PolishText());
    AddXmlValue(item, "LeftMiter", lite.MiterConditionL());
    AddXmlValue(item, "RightMiter", lite.MiterConditionR());
    AddXmlElement(item, "PolishedInches", lite.PolishedInches());
    AddXmlValue(item, "MiteredInches", lite.MiteredInches());
}

// The first handle decides the corner. A door's logo goes opposite a right-hand handle, a
// transom's on the same side. Without handles HandleOnSide is false, which leaves a transom at
// Btm-Left and a bypass at Btm-Right; the door needs its own test for an empty list to get
// Btm-Left.
std::string DoorFamilyLogo(const DoorFamilyLite& lite, DoorFamilyKind kind) {
    const bool firstOnRight = lite.HandleOnSide(1, 2);
    switch (kind) {
        case DoorFamilyKind::Door:
            return lite.Handles().empty() || firstOnRight ? "Btm-Left" : "Btm-Right";
        case DoorFamilyKind::Transom:
            return firstOnRight ? "Btm-Right" : "Btm-Left";
        case DoorFamilyKind::Bypass:
            return firstOnRight ? "Btm-Left" : "Btm-Right";
    }
    return {};
}

void AddDoorFamilyHoles(pugi::xml_document& doc, pugi::xml_node item, const DoorFamilyLite& lite,
                        DoorFamilyKind kind) {
    if (lite.Holes() <= 0) return;
    // The count is the lite's own figure, not a tally of the entries written below, so a change to
    // the hole rules here needs the same change where the lite counts its holes.
    AddXmlValue(item, "HoleCount", static_cast<int>(lite.Holes()));
    AddEmptyXmlElement(item, "Holes");
    const bool bypass = kind == DoorFamilyKind::Bypass;
    // A 3/8 bypass lite gets two more holes of 0.375, each 0.75 from the top and 4 from its side,
    // whatever its handles are.
    if (bypass && lite.GlassDesc1() == "3/8") {
        AddHoleXml(doc, 0.375f, 0.75f, "Top", 4, "Left");
        AddHoleXml(doc, 0.375f, 0.75f, "Top", 4, "Right");
    }
    for (const LiteHandle& h : lite.Handles()) {
        const float d = bypass ? h.hole : 0.5f;
        // A bypass lite names the side opposite the handle's location: 1 gives Right and any other
        // code Left. For the other kinds 1 gives Left, and an unknown location 0 gives an empty
        // side.
        const std::string side =
            bypass ? (h.location == 1 ? "Right" : "Left") : SharedVariables::SideName(h.location);
        AddHoleXml(doc, d, h.bottom, "Bottom", h.edge, side);
        // With bottom 36, span 8, edge 3 and tbar 24, the holes lie at 36 and 44 high, 3 from the
        // side, and the towel-bar hole at 44 high, 27 from the side. With no span the towel-bar
        // hole shares the lower hole's height.
        if (h.span > 0) AddHoleXml(doc, d, h.bottom + h.span, "Bottom", h.edge, side);
        if (h.tbar > 0) AddHoleXml(doc, d, h.bottom + h.span, "Bottom", h.edge + h.tbar, side);
    }
}

}  // namespace

namespace SharedVariables {
std::string SideName(int32_t edge) {
    static constexpr const char* kNames[] = {"Left", "Right", "Top",   "Bottom",
                                             "Seat", "Rise",  "Seat2", "Rise2"};
    return edge >= 1 && edge <= 8 ? kNames[edge - 1] : "";
}
}  // namespace SharedVariables

// Transoms skip the stock test and are written in full. For the others the setting is read just
// when the lite is stock glass.
std::shared_ptr<pugi::xml_document> DoorFamilyGlassXml(const DoorFamilyLite& lite,
                                                       DoorFamilyKind kind) {
    auto doc = std::make_shared<pugi::xml_document>();
    // Stock glass comes off the shelf: no order unless the setting asks for
    // one.
    if (kind != DoorFamilyKind::Transom && lite.StockGlass() &&
        ::modINI::ReadIni("LmoHinge", "StockDxf", "0", Unit().SettingsPath) == "0") {
        // A stock lite still yields a document, holding an empty GlassItem. Returning null instead
        // would make WriteGlassXmlFile raise an error.
        AddEmptyXmlElement(*doc, "GlassItem");
        return doc;
    }
    pugi::xml_node item = StartGlassItem(*doc, lite);
    const float w = static_cast<float>(lite.PanelWidth()),
                h = static_cast<float>(lite.PanelHeight());
    const float b = lite.BottomLevelCondition(), t = lite.TopLevelCondition();
    const float l = lite.PlumbConditionL(), r = lite.PlumbConditionR();
    AddXmlElement(item, "Logo", DoorFamilyLogo(lite, kind));
    // The last two arguments are the dog-ear heights that panels pass; this family has none.
    AddXmlElement(item, "ShapeNumber",
                  static_cast<int>(SharedVariables::GetGlassShapeCode(b, l, r, t, 0, 0)));
    AddXmlElement(item, "WithCutout", "N");
    AddXmlElement(item, "Orientation", "R");
    AddXmlValue(item, "Bottom", w);
    AddXmlValue(item, "Left", h);
    // Left and Bottom keep the panel size while Right and Top take up the signed conditions. A 30
    // by 70 lite with b 0.25, t 0, l 0.125 and r 0 gives Left 70, Right 70.25, Bottom 30 and Top
    // 30.125.
    AddXmlValue(item, "Right", h + b + t);
    AddXmlValue(item, "Top", l + w + r);
    AddXmlValue(item, "BottomOutage", b);
    AddXmlValue(item, "LeftOutage", l);
    AddXmlValue(item, "RightOutage", r);
    AddXmlValue(item, "TopOutage", t);
    AddEdgeWork(item, lite);
    AddDoorFamilyHoles(*doc, item, lite, kind);
    return doc;
}

namespace {

// Where the sloped bottom meets the side and the bottom of a notched
// panel, for the factory's cutting of the notch.
void AddPaneCorners(pugi::xml_node item, const PanelLite& p) {
    using lite::ScaleValue;
    const bool left = p.WallSide() == PanelLite::Wall::Left;
    // From here on lp is the condition on the wall side and rp the one on the far side, so one set
    // of formulas serves both hands.
    const double lp = left ? p.PlumbConditionL() : p.PlumbConditionR();
    const double rp = left ? p.PlumbConditionR() : p.PlumbConditionL();
    const double w = p.PanelWidth(), h = p.PanelHeight();
    const double b = p.BottomLevelCondition(), t = p.TopLevelCondition();
    const double tw = p.TopWidth(), sh = p.ShortHeight();
    // Each corner's height depends on its width and the reverse, so both values come from a
    // starting guess refined by substitution: paneSide starts from the full top width, paneBottom
    // from the plain height. With h 80, w and tw 40, sh 40, b and lp 0.4, t and rp 0, paneSide is
    // 80.392 and paneBottom 39.1961. The lite version of ScaleValue gives 0 for a zero width or
    // short height.
    const double s1 = h + ScaleValue(tw, w, b) + t;
    const double w1 = tw - ScaleValue(s1, sh, lp) - rp;
    AddXmlValue(item, "paneSide", static_cast<float>(h + ScaleValue(w1, w, b) + t));
    const double w2 = tw - ScaleValue(h, sh, lp) - rp;
    const double s2 = h + ScaleValue(w2, w, b) + t;
    AddXmlValue(item, "paneBottom", static_cast<float>(tw - ScaleValue(s2, sh, lp) - rp));
}

// A dog-ear turns the lite over: the logo goes to the top, the clipped
// corner's edges shorten, and the taper is added.
void AddDogEar(pugi::xml_document& doc, pugi::xml_node item, const PanelLite& p) {
    const bool left = p.WallSide() == PanelLite::Wall::Left;
    const float w = static_cast<float>(p.PanelWidth()), h = static_cast<float>(p.PanelHeight());
    // SetXmlNodeText changes elements that PanelGlassXml has already added, so this has to run
    // after them. For a left wall, a 30 by 70 panel with a dog-ear 4 wide and 6 high ends with
    // Bottom 26, Right 64 and Orientation R instead of L.
    SetXmlNodeText(doc, "Logo", left ? "Top-Right" : "Top-Left");
    SetXmlNodeText(doc, "Orientation", left ? "R" : "L");
    SetXmlNodeText(doc, "Bottom", w - p.DogEarWidth());
    SetXmlNodeText(doc, left ? "Right" : "Left", h - p.DogEarHeight());
    AddXmlValue(item, left ? "RightTaperedOutage" : "LeftTaperedOutage", p.DogEarWidth());
    AddXmlValue(item, left ? "RightTaperedOutageHeight" : "LeftTaperedOutageHeight",
                p.DogEarHeight());
}

}  // namespace

// The wall side mirrors the panel: the short height goes on the wall's edge and the full height on
// the other.
std::shared_ptr<pugi::xml_document> PanelGlassXml(const PanelLite& p) {
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_node item = StartGlassItem(*doc, p);
    const bool left = p.WallSide() == PanelLite::Wall::Left;
    const float w = static_cast<float>(p.PanelWidth()), h = static_cast<float>(p.PanelHeight());
    const float b = p.BottomLevelCondition();
    const float l = p.PlumbConditionL(), r = p.PlumbConditionR();
    AddXmlElement(item, "Logo", left ? "Btm-Left" : "Btm-Right");
    // A left wall negates the bottom condition and puts the dog-ear height in the fifth argument;
    // a right wall uses the sixth. The top condition is passed as 0 and reaches the document
    // through TopOutage alone.
    const int16_t shape = left
                              ? SharedVariables::GetGlassShapeCode(-b, l, r, 0, p.DogEarHeight(), 0)
                              : SharedVariables::GetGlassShapeCode(b, l, r, 0, 0, p.DogEarHeight());
    AddXmlElement(item, "ShapeNumber", static_cast<int>(shape));
    AddXmlElement(item, "WithCutout", p.PanelRise1() > 0 ? "Y" : "N");
    AddXmlElement(item, "Orientation", left ? "L" : "R");
    AddXmlValue(item, "Bottom", w);
    AddXmlValue(item, "Left", left ? p.ShortHeight() : h);
    AddXmlValue(item, "Right", left ? h : p.ShortHeight());
    AddXmlValue(item, "Rise1", p.PanelRise1());
    AddXmlValue(item, "Seat1", p.PanelStep1());
    AddXmlValue(item, "Rise2", p.PanelRise2());
    AddXmlValue(item, "Seat2", p.PanelStep2());
    AddXmlValue(item, "Top", p.TopWidth());
    // The same test as WithCutout, so the corner elements appear exactly when the cutout is Y.
    if (p.PanelRise1() > 0) AddPaneCorners(item, p);
    AddXmlValue(item, "BottomOutage", b);
    AddXmlValue(item, "LeftOutage", l);
    AddXmlValue(item, "RightOutage", r);
    AddXmlValue(item, "Rise1Outage", p.Rise1PlumbCondition());
    AddXmlValue(item, "Seat1Outage", p.Step1LevelCondition());
    AddXmlValue(item, "Rise2Outage", p.Rise2PlumbCondition());
    AddXmlValue(item, "Seat2Outage", p.Step2LevelCondition());
    AddXmlValue(item, "TopOutage", p.TopLevelCondition());
    if (p.DogEarHeight() > 0) AddDogEar(*doc, item, p);
    AddEdgeWork(item, p);
    if (p.Holes() > 0) {
        AddXmlValue(item, "HoleCount", static_cast<int>(p.Holes()));
        AddEmptyXmlElement(item, "Holes");
        for (const LiteTbar& t : p.Tbars()) {
            // Both holes are measured from the left whichever side the wall is on: edge 5 and span
            // 18 give holes at 5 and 23, at the same height.
            AddHoleXml(*doc, 0.5f, t.bottom, "Bottom", t.edge, "Left");
            AddHoleXml(*doc, 0.5f, t.bottom, "Bottom", t.edge + t.span, "Left");
        }
    }
    return doc;
}

void WriteGlassXmlFile(GlassPiece& lite, const std::string& path) {
    // The document is built before the path is touched, so a lite that returns none raises the
    // error and leaves an existing file as it was.
    const std::shared_ptr<pugi::xml_document> doc = lite.GlassXml();
    std::string error;
    if (!doc) throw basic::RuntimeError(75, "Path/File access error: " + path);
    if (!SharedControls::SaveXmlFile(*doc, path, &error))
        throw basic::RuntimeError(75, "Path/File access error: " + error);
}

}  // namespace hubara
