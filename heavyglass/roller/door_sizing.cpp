#include "heavyglass/roller/door_sizing.h"

#include <algorithm>

#include "heavyglass/common/state/dimensions.h"

namespace heavyglass::roller {

namespace {

double Up(double v) { return SharedControls::RoundUpTo16th(v); }

}  // namespace

// Half of what the door line gives the door: the opening and one lap, or
// with an extra panel the opening less that panel and both laps.
double HalfDoorLine(const DoorLine& d) {
    return d.Extra > 0 ? Up((d.Opening + 2 * d.Lap - d.Extra) / 2) : Up((d.Opening + d.Lap) / 2);
}

double SplitCap(bool pair) { return pair ? 41 : 37; }
double MaxCap(bool pair) { return pair ? 42 : 38; }

double SplitDoorWidth(const DoorLine& d) { return std::min(HalfDoorLine(d), SplitCap(d.Double)); }

double MaxDoorWidth(const DoorLine& d) {
    const double w = d.Double ? Up((d.Opening + 2 * d.Lap + 2 * d.EdgeAllowance) / 2)
                              : HalfDoorLine(d) + d.EdgeAllowance;
    return std::min(w, MaxCap(d.Double));
}

double CentredExtraWidth(const DoorLine& d, double doorWidth) {
    return Up((d.Opening - doorWidth) / 2 + d.Lap);
}

double FixedPanelWidth(const DoorLine& d, double doorWidth) {
    return d.Opening - doorWidth - d.Extra + (d.Extra > 0 ? 2 * d.Lap : d.Lap);
}

double EstimatedEgress(const DoorLine& d, double w) {
    const double fixed = FixedPanelWidth(d, w), e = d.EdgeAllowance;
    if (d.Double) return fixed + e <= w / 2 ? d.Opening - w : d.Opening - fixed - d.Extra - 2 * e;
    if (w >= fixed + e) return d.Opening - d.Extra - w;
    return w - d.Lap - e - (d.Extra > 0 ? d.Lap : 0);
}

}  // namespace heavyglass::roller
