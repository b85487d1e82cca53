#include "heavyglass/roller/roller_locations.h"

#include <string>

#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/roller/mod_dere_vevo.h"
#include "platform/draw/picture.h"

namespace heavyglass::roller {

namespace {

constexpr int kWidth = 260, kHeight = 290;

// The top corner of a leaf: its top and strike edges, the two hanger holes
// one above the other, the rail line through them and the measure lines.
void PaintTemplate(draw::Picture& p) {
    p.Resize(kWidth, kHeight);
    p.SetScaleMode(draw::ScaleMode::Pixels);
    p.Cls();
    p.Line(30, 30, 240, 30, draw::vbBlack);    // the top edge
    p.Line(30, 30, 30, 280, draw::vbBlack);    // the strike edge
    p.Circle(140, 90, 12, draw::vbBlack);      // the upper hanger hole
    p.Circle(140, 150, 12, draw::vbBlack);     // the lower one
    p.Line(20, 120, 250, 120, draw::vbRed);    // the rail line
    p.Line(180, 30, 180, 120, draw::vbBlack);  // its drop
    p.Line(30, 240, 140, 240, draw::vbBlack);  // the holes in from the edge
    p.Line(60, 90, 60, 150, draw::vbBlack);    // their span
}

void Figure(draw::Picture& p, double x, double y, double value, bool bold) {
    p.SetFontSize(8);
    p.SetFontBold(bold);
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.Print(SharedControls::FormatFraction(value));
}

}  // namespace

void DrawRollerLocations(draw::Picture& p) {
    PaintTemplate(p);
    UnitState& u = SharedVariables::Unit();
    const double drop = u.nchDown, hole = u.nchHole, span = u.nchSpan, edge = u.nchEdge;
    if (drop == 0 || hole == 0 || span == 0 || edge == 0) return;
    const bool dropOff = modDereVevo::IsNonStandardRailDrop();
    Figure(p, 185, 65, drop, dropOff);
    Figure(p, 41, 40, drop - 1.6875, dropOff);
    Figure(p, 8, 113, drop + span - 1.6875, dropOff);
    Figure(p, 152, 37, hole, modDereVevo::IsNonStandardNotchHole());
    Figure(p, 41, 144, span, modDereVevo::IsNonStandardNotchSpan());
    Figure(p, 149, 244, edge, modDereVevo::IsNonStandardNotchEdge());
    u.StandardNotch = modDereVevo::CheckRollerLocations(true);
    p.SetCurrentX(5);
    if (u.StandardNotch) {
        p.SetCurrentY(270);
        p.Print("Standard hole locations");
    } else {
        p.SetCurrentY(268);
        p.SetFontSize(11);
        p.SetFontBold(true);
        p.Print("Non-Standard hole locations");
    }
    p.SetFontSize(8);
    p.SetFontBold(false);
}

}  // namespace heavyglass::roller
