// The written unit description of the cut sheet's recap page, the pieces
// every program prints the same way: a slot panel's sizes, return, level
// and plumb notes, the channel and clamp options, and the fittings placed by
// hand with the extra hardware. Each product's PrintUnitDescription puts
// them in its order with its own lines between (the door, its deducts).
#pragma once

#include <string>

namespace draw {
class Canvas;
}

namespace heavyglass {
struct PanelSlot;
}

namespace heavyglass::SharedControls {

// "Left panel(0)" -> "Left panel(1)": the bracketed last digit raised by one.
std::string IncrementBracketNumber(const std::string& label);

class UnitDescription {
  public:
    explicit UnitDescription(draw::Canvas& page) : c_(page) {}

    // A line at the column; a line left open there; text on the open line;
    // the open line ended.
    void Line(int column, const std::string& text);
    void Open(int column, const std::string& text);
    void Add(const std::string& text);
    void End();

    // The quantity (with the no-hardware note of a glass-only unit); a
    // side's wall: its plumb and the angle of its wall kind, after `label`.
    void QuantityLine();
    void WallLine(bool left, const std::string& label);
    // The panel's sizes (four to a line), its return, then its level and
    // plumb texts (the soffit first where the program keeps one), and a
    // line end. `left`: the texts read from right to left.
    void PanelSizes(const PanelSlot& s, bool left, bool soffit);
    // A side panel's corner: mitered and how, or not; nothing for an inline.
    static std::string CornerText(const PanelSlot& s);
    // The door's dams, threshold and handle (then `afterHandle`), and on the
    // next line its seals (the hinge seal's then `afterHingeSeal`), sweep and,
    // where `basePlate`, base plate.
    void DoorHardware(const char* afterHandle, const char* afterHingeSeal, bool basePlate);
    // The door's width (and its leaves), heights and unit height, then its
    // level and head level lines.
    void DoorSizes();
    // The clamp face (with a clamp choice), the wall, bottom and top
    // channel texts (and `afterChannels` on its own line when there is
    // one), and the customer-supplied install pack and channels.
    void ChannelOptions(const std::string& afterChannels = {});
    // The setting block of the bottom choice and the wall deduct of the
    // wall choice, each where it is off its standard.
    void DeductNotes();
    // The glass-to-glass clamps asked for (when `gtg`), the U-notch and the
    // large wall clamps.
    void ClampNotes(bool gtg);
    // The manual clamps, towel bars and robe hooks, and the extra hardware.
    void Fittings();

  private:
    draw::Canvas& c_;
};

}  // namespace heavyglass::SharedControls
