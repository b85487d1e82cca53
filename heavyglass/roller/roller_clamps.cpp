#include "heavyglass/roller/roller_clamps.h"

#include <cstdlib>

#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "heavyglass/roller/mod_dere_vevo.h"
#include "platform/basic/numbers.h"

namespace heavyglass::roller {

namespace {

using modDereVevo::DoorLineValues;
using SharedVariables::Unit;

enum Edge { kLeft = 1, kRight = 2, kTop = 3, kBottom = 4, kSeat = 5, kRise = 6, kSeat2 = 7 };

// The edges of a side's panels: the one facing the door, the outer one.
int DoorEdge(bool left) { return left ? kRight : kLeft; }
int OuterEdge(bool left) { return left ? kLeft : kRight; }

const PanelSlot& SlotOf(bool left, int k) {
    static const PanelSlot none;
    const std::vector<PanelSlot>& side = Unit().Slots(left);
    return k >= 0 && k < static_cast<int>(side.size()) ? side[k] : none;
}

void Add(bool left, int panel, int type, int edge, double distance, int from) {
    (left ? AddLeftAutoClamp : AddRightAutoClamp)(panel, type, edge, distance, from);
}

int EdgeDistance(double length) { return static_cast<int>(ClampEdgeDistance(length)); }

bool BottomClamps() { return Unit().AtBtm == 3 || Unit().AtBtm == 4; }
bool BottomClips() { return Unit().AtBtm == 3; }

// The fixed panel stands away from the handle, the extra panel (when it is
// wider than 0) beside it.
bool FixedOnSide(const DoorLineValues& v, bool left) { return left != v.HandleLeft; }
bool ExtraOnSide(const DoorLineValues& v, bool left) {
    return !FixedOnSide(v, left) && v.ExtraPanel > 0;
}

// 90 unmitered, or mitered dividing the joint at 90.
int JointType(const PanelSlot& s, int plain) {
    const int p = std::abs(s.Post);
    if (p == 90 && !s.MiterGlass) return plain;
    return s.MiterGlass && s.MiterStyle == 0 && p == 90 ? 12 : 0;
}

// The door-line panel's clamp at the first item of its side: a wall clamp
// measured up from its bottom or its highest seat, or a glass-to-glass
// clamp at a panel beside it.
void AddDoorLineJoint(const DoorLineValues& v, bool left, const PanelNotch& n) {
    const UnitState& u = Unit();
    const bool wall = SlotOf(left, 0).Kind == "Wall";
    if (!wall && v.IncludeGtg && n.Rise == 0) {
        Add(left, -1, DoorLineClampType(left), OuterEdge(left), u.HngEdge, kBottom);
        return;
    }
    if (!wall || !SharedVariables::WallHasClamps() || !BottomClamps()) return;
    const int from = n.Rise == 0 ? kBottom : n.Rise2 > 0 ? kSeat2 : kSeat;
    Add(left, -1, SharedVariables::WallClampTypeCode(u.AtWall), OuterEdge(left), u.HngEdge, from);
}

// Panel n of a side belongs to the manual record's panel text: "L"/"R"
// with the slot, or the door line's "Fixed(0)" and "Extra(0)" as -1.
std::optional<int> ManualPanel(const DoorLineValues& v, bool left, const std::string& loc) {
    if (loc == "Fixed(0)") return FixedOnSide(v, left) ? std::optional(-1) : std::nullopt;
    if (loc == "Extra(0)") return FixedOnSide(v, left) ? std::nullopt : std::optional(-1);
    if (loc.empty() || loc[0] != (left ? 'L' : 'R')) return std::nullopt;
    const int n = ClampLocationCode(loc);
    return n < 0 ? std::nullopt : std::optional(n);
}

bool PairAngle(int post) { return post == 90 || post == 135; }

void AddManualGtg(bool left, const ManualClampRecord& r, int n) {
    const double x = basic::Val(r.ClampOffset);
    const int from = ClampLocationCode(r.OffsetFrom);
    const int edge = ClampLocationCode(r.ClampLocation);
    // The joint clamped: after panel n on its outer edge, before it on its
    // door edge; the far panel's type follows that joint.
    int near;
    if (edge == OuterEdge(left) && PairAngle(std::abs(SlotOf(left, n + 1).Post)))
        near = n;
    else if (edge == DoorEdge(left) && PairAngle(std::abs(SlotOf(left, n).Post)))
        near = n - 1;
    else
        return;
    Add(left, near, JointNearClampType(left, near), OuterEdge(left), x, from);
    Add(left, near + 1, JointFarClampType(left, near + 1), DoorEdge(left), x, from);
}

}  // namespace

int JointNearClampType(bool left, int n) {
    const PanelSlot& s = SlotOf(left, n + 1);
    if (s.Kind == "Wall") return SharedVariables::ClampTypeCode(Unit().AtWall);
    return JointType(s, 13);
}

int JointFarClampType(bool left, int q) { return q == -1 ? 14 : JointType(SlotOf(left, q), 14); }

int DoorLineClampType(bool left) {
    const PanelSlot& s = SlotOf(left, 0);
    if (s.Kind == "Wall") return SharedVariables::ClampTypeCode(Unit().AtWall);
    return std::abs(s.Post) == 90 ? 13 : 11;
}

void AddDoorLineClamps(const DoorLineValues& v, bool left) {
    const UnitState& u = Unit();
    if (u.manualClamps) return;
    const bool fixed = FixedOnSide(v, left);
    if (!fixed && v.ExtraPanel <= 0) return;
    const PanelNotch& n = fixed ? v.Fixed : v.Extra;
    // Each panel's clamps stand in from its ends by its own width; a narrow
    // extra panel takes one in its middle.
    const double width = fixed ? v.FixedWidth : v.ExtraPanel;
    const double o = EdgeDistance(width);
    const double at = fixed || v.ExtraPanel / 2 > o ? o : SharedControls::RoundUpTo16th(width / 2);
    const int d = DoorEdge(left);
    if (BottomClamps()) {
        const int t = SharedVariables::ClampTypeCode(u.AtBtm);
        Add(left, -1, t, kBottom, at, d);
        // The outer end's clip stands past the seats of the panel's notch.
        if (fixed && BottomClips())
            Add(left, -1, t, kBottom, o + n.Seat + n.Seat2, OuterEdge(left));
    }
    AddDoorLineJoint(v, left, n);
    if (u.AtTop == 4) Add(left, -1, SharedVariables::ClampTypeCode(u.AtTop), kTop, at, d);
}

void BuildSideAutoClamps(const DoorLineValues& v, bool left) {
    const UnitState& u = Unit();
    const int d = DoorEdge(left), outer = OuterEdge(left);
    const int t = SharedVariables::ClampTypeCode(u.AtBtm);
    for (int i = 0; i <= kLastPanelSlot; ++i) {
        const PanelSlot& s = SlotOf(left, i);
        if (s.Kind == "Wall") continue;
        AddTopClamps(left, i);
        if (u.manualClamps) continue;
        auto bottom = [&](int edge, double distance, int from) {
            if (BottomClamps()) Add(left, i, t, edge, distance, from);
        };
        int f = kBottom;
        bool gtg = false;
        if (modDereVevo::IsLevel(s.Kind) || modDereVevo::IsButtress(s.Kind)) {
            const int e = EdgeDistance(s.Width + s.ButtressWidth);
            bottom(kBottom, e, d);
            if (BottomClips()) bottom(kBottom, e, outer);
            gtg = modDereVevo::IsLevel(s.Kind) && (FixedOnSide(v, left) || ExtraOnSide(v, left));
        } else if (modDereVevo::IsNotchedPanel(s.Kind)) {
            const double w = s.Width;
            const int e = EdgeDistance(w);
            if (s.ButtressWidth >= 5 && w >= 5) {
                bottom(kBottom, e, d);
                if (BottomClips()) bottom(kSeat, 3, outer);
            } else if (w >= 5) {
                bottom(kBottom, e, d);
                if (BottomClips() && w >= e + 8) bottom(kBottom, 3, kRise);
            }
            gtg = FixedOnSide(v, left);
            f = kSeat2;
        } else {
            continue;
        }
        if (gtg && v.IncludeGtg) Add(left, i, JointFarClampType(left, i), d, u.HngEdge, kBottom);
        if (SharedVariables::WallHasClamps() && IsWallBeyond(left, i)) {
            const int type = JointNearClampType(left, i);
            Add(left, i, type, outer, u.HngEdge, kTop);
            if (BottomClamps()) Add(left, i, type, outer, u.HngEdge, f);
        }
    }
}

void CollectManualClamps(const DoorLineValues& v, bool left) {
    const UnitState& u = Unit();
    for (const ManualClampRecord& r : u.ManualClamps) {
        if (r.Deleted) continue;
        const std::optional<int> n = ManualPanel(v, left, r.PanelLoc);
        if (!n) continue;
        if (r.ClampType.rfind("GTW", 0) != 0) {
            if (*n < kSlotCount - 1) AddManualGtg(left, r, *n);
            continue;
        }
        const int edge = ClampLocationCode(r.ClampLocation);
        if (edge < 0) continue;
        // A wall clamp on an edge whose choice holds none is a panel clip.
        auto choice = [](int c) { return c == 0 ? 3 : c; };
        const int type =
            edge == kLeft || edge == kRight
                ? SharedVariables::WallClampTypeCode(choice(u.AtWall))
                : SharedVariables::ClampTypeCode(choice(edge == kTop ? u.AtTop : u.AtBtm));
        Add(left, *n, type, edge, basic::Val(r.ClampOffset), ClampLocationCode(r.OffsetFrom));
    }
}

void CollectManualTbars(const DoorLineValues& v, bool left) {
    AutoFittingLists& lists = AutoFittings();
    (left ? lists.LeftTowelBars : lists.RightTowelBars).clear();
    for (const ManualTbarRecord& r : Unit().ManualTbars) {
        if (r.Deleted) continue;
        if (const std::optional<int> n = ManualPanel(v, left, r.PanelLoc))
            (left ? AddLeftTowelBar : AddRightTowelBar)(*n, r.Span, r.FromSide, r.FromBottom, r.BTB,
                                                        r.CS);
    }
}

void BuildAutoFittings(const DoorLineValues& v) {
    AutoFittingLists& lists = AutoFittings();
    lists.LeftAutoClamps.clear();
    lists.RightAutoClamps.clear();
    // The door line first on the side of the fixed panel, then each side's slots.
    const bool fixedLeft = FixedOnSide(v, true);
    AddDoorLineClamps(v, fixedLeft);
    BuildSideAutoClamps(v, true);
    AddDoorLineClamps(v, !fixedLeft);
    BuildSideAutoClamps(v, false);
    for (bool left : {true, false}) {
        CollectManualClamps(v, left);
        CollectManualTbars(v, left);
    }
}

}  // namespace heavyglass::roller
