// The running rail of a roller bypass unit: how long it is (the opening
// with every seat and the walls' plumb), the stock rail it is cut from, where
// its centre hole and the bar clamps' holes go from each end, and the cut
// lines printed under its row. A pure plan of the unit as entered: nothing
// of an earlier plan carries over.
#pragma once

#include <string>

namespace heavyglass::roller {

// A panel of the door line as the rail sees it: its width and the seats
// and rise plumbs its notches add.
struct RailPanel {
    double Width = 0;
    double Seat = 0, RisePlm = 0, Seat2 = 0, Rise2Plm = 0;
    double Reach() const { return Width + Seat + RisePlm + Seat2 + Rise2Plm; }
};

// One end of the door line: slot 0 of that side is a return, or a wall
// with its plumb (signed, out positive).
struct RailEnd {
    bool Return = false;
    bool Wall = true;
    double WallPlumb = 0;
};

struct RailInputs {
    double Total = 0;  // the opening
    RailPanel Fixed, Extra;
    RailEnd Left, Right;
    bool HandleLeft = false;  // the fixed panel then stands on the right
    double PnlEdge = 1.25, PnlSpan = 18;
};

struct RailPlan {
    double Length = 0;
    std::string LengthText;                // "58 1/4\""
    int Class = 0;                         // 60, 72, 80 or 120; 0 when no stock rail is long enough
    double FixedHole = 0, FixedHole2 = 0;  // from the fixed end
    double StrikeHole = 0, StrikeHole2 = 0;  // from the strike end, 0 none
    std::string cutInst1, cutInst2, cutInst3;
    bool FixedBC2 = false, ExtraBC1 = false, ExtraBC2 = false;
    std::string Errors;  // lines for the error box
};

RailPlan PlanRunningRail(const RailInputs& in);

}  // namespace heavyglass::roller
