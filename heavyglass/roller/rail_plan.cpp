/*
 * Works out a rail's length, its hole distances and its stock class in one pass over a fresh plan,
 * then words them as shop text. Length and holes come first because the class depends on both. The
 * handle's side decides which end is the fixed one and which the strike.
 */
#include "heavyglass/roller/rail_plan.h"

#include "heavyglass/common/state/dimensions.h"
#include "platform/basic/numbers.h"

namespace heavyglass::roller {

namespace {

// The rail's end beyond the glass at a return, and the hole in from the
// panel's end.
constexpr double kReturnEnd = 0.1875, kHoleIn = 0.875, kRailTrim = 1.75;
// The door stop's window: a bar clamp there would meet it.
constexpr double kWindowLow = 1, kWindowHigh = 5.25;

// A return outranks the wall flag, which is true by default, so an end marked as both adds no
// plumb.
double EndPlumb(const RailEnd& end) { return end.Wall && !end.Return ? end.WallPlumb : 0; }
double EndOffset(const RailEnd& end) { return end.Return ? -kReturnEnd : EndPlumb(end); }

std::string Length(double inches) { return SharedControls::FormatFraction(inches); }

}  // namespace

RailPlan PlanRunningRail(const RailInputs& in) {
    RailPlan p;
    const double returns = (in.Left.Return ? kReturnEnd : 0) + (in.Right.Return ? kReturnEnd : 0);
    // Only what the notches add beyond each panel's width counts: a 60 inch opening with plain
    // panels, plumb walls and no returns gives 60 - 1.75 = 58.25.
    p.Length = in.Total + in.Fixed.Reach() - in.Fixed.Width + in.Extra.Reach() - in.Extra.Width +
               EndPlumb(in.Left) + EndPlumb(in.Right) - kRailTrim - returns;
    p.LengthText = Length(p.Length) + "\"";
    const RailEnd& fixedEnd = in.HandleLeft ? in.Right : in.Left;
    const RailEnd& strikeEnd = in.HandleLeft ? in.Left : in.Right;
    const double a = EndOffset(fixedEnd), b = EndOffset(strikeEnd);
    const double F = in.Fixed.Reach(), X = in.Extra.Reach();
    const double E = in.PnlEdge, S = in.PnlSpan;
    p.FixedHole = a + F - kHoleIn - E;
    p.FixedHole2 = p.FixedHole - S;
    if (X - 0.125 > E + 1) p.StrikeHole = X - kHoleIn - E + b;
    if (X - 0.125 > E + S + 6) p.StrikeHole2 = X - kHoleIn - E - S + b;
    const double centre = p.Length - p.FixedHole;
    const bool clear = p.FixedHole2 < kWindowLow - a || p.FixedHole2 > kWindowHigh - a;
    const bool standardSpan = S == 18;
    // The two short classes are cut about their middle, so each side of the centre hole must fit
    // in half the rail. With a length of 58.25 and the hole at 27.875 the other side is 30.375:
    // too long for 60, so 72.
    if (standardSpan && p.FixedHole <= 30 && centre <= 30 && clear)
        p.Class = 60;
    else if (standardSpan && p.FixedHole <= 36 && centre <= 36 && clear)
        p.Class = 72;
    else if (p.Length <= 80)
        p.Class = 80;
    else if (p.Length <= 120)
        p.Class = 120;
    // No stock rail is long enough: no class at all, whatever an earlier
    // unit was given.
    if (p.Class == 0)
        p.Errors =
            "! Running Rail length not available for this application.\r\nMax header length is 120 "
            ": " +
            basic::Str(p.Length) + "\r\n";

    if (p.Class > 0) {
        p.cutInst1 = "Use header: " + std::to_string(p.Class) + "\"";
        if (p.Class < 73) {
            // Each half is trimmed on its own: 36 - 27.875 = 8.125 and 36 - 30.375 = 5.625,
            // together the 13.75 between 72 and 58.25.
            const double fromFixed = p.Class / 2.0 - p.FixedHole;
            const double fromStrike = p.Class / 2.0 - centre;
            if (fromFixed > 0) p.cutInst1 += " Cut " + Length(fromFixed) + " from fixed end.";
            if (fromStrike > 0) p.cutInst1 += " Cut " + Length(fromStrike) + " from strike end.";
        }
    }
    // A second hole below the window is left out too; only one above it is printed and counted.
    p.FixedBC2 = p.FixedHole2 > kWindowHigh - a;
    p.ExtraBC1 = p.StrikeHole > 0;
    p.ExtraBC2 = p.StrikeHole2 > 0;
    p.cutInst2 = "Hole placement: ";
    if (p.FixedBC2) p.cutInst2 += Length(p.FixedHole2) + " & ";
    p.cutInst2 += Length(p.FixedHole) + " from fixed end.";
    if (p.ExtraBC1) p.cutInst2 += " " + Length(p.StrikeHole);
    if (p.ExtraBC2) p.cutInst2 += " & " + Length(p.StrikeHole2);
    if (p.ExtraBC1) p.cutInst2 += " from strike end.";
    const int holes = 1 + p.FixedBC2 + p.ExtraBC1 + p.ExtraBC2;
    p.cutInst3 = "Final length: " + p.LengthText + " with " + std::to_string(holes) + " holes";
    return p;
}

}  // namespace heavyglass::roller
