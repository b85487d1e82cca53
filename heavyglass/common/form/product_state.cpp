/*
 * Turns the state of the current unit into plain text, one named field at a time.
 * ProductStateField compares the name with those it knows and either formats values of the unit
 * directly or calls a helper that walks the clamp lists, the scene, the parts list or the price
 * lines. All of it reads shared state and changes nothing, so the text shows whatever the last
 * layout and parts pass left there.
 */
#include "heavyglass/common/form/product_state.h"

#include <algorithm>
#include <sstream>

#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"

namespace heavyglass {

namespace {

// "panel type edge offset from" of each entry, entries apart by " | ".
std::string ClampListText(const std::vector<AutoClampEntry>& list) {
    // The stream's position is 0 until something is written, which keeps the separator off the
    // first entry. A clamp on panel -1 of type 20, edge 2, offset 6, measured from 3 reads "-1 20
    // 2 6 3".
    std::ostringstream s;
    for (const AutoClampEntry& c : list)
        s << (s.tellp() > 0 ? " | " : "") << c.Panel << " " << c.ClampType << " " << c.Edge << " "
          << c.Offset << " " << c.MeasuredFrom;
    return s.str();
}

// Each element of the scene: its kind and the span of its outline in scene units.
std::string SceneText() {
    const scene::PlanModel& m = scene::Scene();
    std::ostringstream s;
    // Elements and outlines belong together by index, so the loop stops at the shorter of the two
    // lists.
    for (size_t i = 0; i < m.Elements.size() && i < m.Outlines.size(); ++i) {
        // The bounds start reversed so that the first point replaces them all. An outline without
        // points would print these starting values.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f, z0 = 1e9f, z1 = -1e9f;
        for (const scene::Point3& p : m.Outlines[i]) {
            x0 = std::min(x0, p.X), x1 = std::max(x1, p.X);
            y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
            z0 = std::min(z0, p.Z), z1 = std::max(z1, p.Z);
        }
        // Adding 0 writes a negative zero as 0.
        s << (i ? " | " : "") << m.Elements[i].Kind << " x " << x0 + 0.0f << ".." << x1 + 0.0f
          << " y " << y0 + 0.0f << ".." << y1 + 0.0f << " z " << z0 + 0.0f << ".." << z1 + 0.0f;
    }
    return s.str();
}

// Each parts row as its six cells apart by " ; ", rows apart by " | ".
std::string PartsText() {
    // Empty cells still get their separator, so a cell's place in the row tells which column it
    // is.
    std::ostringstream s;
    for (const mParts::PartsListRow& row : mParts::PartsList()) {
        s << (s.tellp() > 0 ? " | " : "");
        for (size_t c = 0; c < row.size(); ++c) s << (c ? " ; " : "") << row[c];
    }
    return s.str();
}

// The price lines that hold a text, apart by " | ".
std::string PricesText() {
    const mParts::PriceLineTexts& p = mParts::PriceLines();
    std::ostringstream s;
    // The order of this list is the order in the text. Lines without text are skipped along with
    // their separator, so a line's position does not tell which price it is.
    for (const std::string* line : {&p.PartsTotal, &p.List, &p.Labor, &p.PowderCoat, &p.Coating,
                                    &p.Net, &p.CustomerGlass, &p.KdGlass})
        if (!line->empty()) s << (s.tellp() > 0 ? " | " : "") << *line;
    return s.str();
}

}  // namespace

// Names must match exactly, including case. A known field with nothing in it gives an empty
// string, which callers must tell apart from the missing value returned for an unknown name.
std::optional<std::string> ProductStateField(std::string_view field) {
    const UnitState& u = SharedVariables::Unit();
    if (field == "CurrentQuote") return u.CurrentQuote;
    if (field == "UnitFilePath") return u.UnitFilePath;
    if (field == "ColorCode") return std::to_string(u.ColorCode);
    if (field == "StockLiteIndex") return std::to_string(u.StockLiteIndex);
    if (field == "LeftAutoClamps") return ClampListText(AutoFittings().LeftAutoClamps);
    if (field == "RightAutoClamps") return ClampListText(AutoFittings().RightAutoClamps);
    if (field == "TransomClips") return ClampListText(AutoFittings().TransomClips);
    if (field == "Scene") return SceneText();
    if (field == "AtTop") return std::to_string(u.AtTop);
    if (field == "BtmGap") return std::to_string(u.BtmGap);
    // Labels stand before the values so that one line can be read alone; the two flags print as 1
    // or 0.
    if (field == "Options")
        return "handle " + std::to_string(u.DoorHandle) + " span " + basic::Str(u.cpSpan) +
               " edge " + basic::Str(u.cpEdge) + " rise " + basic::Str(u.cpRise) + " qty " +
               std::to_string(u.Qty) + " metal dam " + (u.MetalDam ? "1" : "0") + " confirmed " +
               (u.OptionsConfirmed ? "1" : "0");
    if (field == "LeftSlot0" || field == "RightSlot0") {
        // Both names share one format, and only the side differs. The two heights are printed as L
        // and R because a panel's edges can differ.
        const PanelSlot& p = (field == "LeftSlot0" ? u.LeftSlots : u.RightSlots)[0];
        return p.Kind + " width " + basic::Str(p.Width) + " L " + basic::Str(p.HeightL) + " R " +
               basic::Str(p.HeightR) + " buttress " + basic::Str(p.ButtressWidth) + " x " +
               basic::Str(p.ButtressHeight) + " post " + std::to_string(p.Post);
    }
    // Bars come first, then clamps, then hooks, each in the order of its records. Deleted clamps
    // are left out, and every entry ends in "; ", the last one too.
    if (field == "ManualFittings") {
        std::string text;
        for (const ManualTbarRecord& t : u.ManualTbars)
            text += "tbar " + t.PanelLoc + " " + std::to_string(t.Span) + " " +
                    basic::Str(t.FromSide) + " " + basic::Str(t.FromBottom) + "; ";
        for (const ManualClampRecord& c : u.ManualClamps)
            if (!c.Deleted)
                text += "clamp " + c.PanelLoc + " " + c.ClampType + " " + c.ClampLocation + " " +
                        c.ClampOffset + " " + c.OffsetFrom + "; ";
        for (const ManualHookRecord& h : u.ManualHooks)
            text +=
                "hook " + h.PanelLoc + " " + basic::Str(h.Over) + " " + basic::Str(h.Down) + "; ";
        return text;
    }
    if (field == "Customer") return u.customername + " / " + u.customernumb + " / " + u.ordpart;
    if (field == "Parts") return PartsText();
    if (field == "Prices") return PricesText();
    return std::nullopt;
}

}  // namespace heavyglass
