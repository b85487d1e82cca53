/*
 * Fills the clamp lists of the left and right side in AutoFittings from the choices held in Unit.
 * BuildAutoClamps empties one side's list and walks its slots, adding top, wall, glass-to-glass
 * and bottom clamps. CollectManualClamps turns the manual records into entries of the same list
 * without emptying it, so it has to run after the build. Slot 0 is the innermost panel and numbers
 * grow outward; the joint between slots i and i + 1 is described by the post and miter of slot i +
 * 1. The remaining functions query, mark and remove manual records.
 */
#include "heavyglass/common/parts/clamp_placement.h"

#include <cstdlib>
#include <vector>

#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "platform/basic/numbers.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// EdgeLocation codes.
enum Edge {
    // The values equal the digit in location texts such as "Left(1)" and "Top(3)", which
    // ClampLocationCode returns. OnBottom also relies on kBottom to kRise2 being consecutive.
    kLeft = 1,
    kRight = 2,
    kTop = 3,
    kBottom = 4,
    kSeat = 5,
    kRise = 6,
    kSeat2 = 7,
    kRise2 = 8
};

// Finds the mark anywhere in the kind, since one kind can carry several, such as "But" with "Nch".
// The order of tests in AddBottomClamps therefore matters.
bool Marked(const std::string& kind, const char* mark) {
    return kind.find(mark) != std::string::npos;
}

// Slot k of a side; an empty slot outside the arrays.
const PanelSlot& SlotOf(bool left, int k) {
    // Static, so that the returned reference stays valid. Callers can ask for slot i + 1 at the
    // end of a side without a range check.
    static const PanelSlot none;
    const std::vector<PanelSlot>& side = Unit().Slots(left);
    return k >= 0 && k < static_cast<int>(side.size()) ? side[k] : none;
}

// The sign of a post angle is dropped, so -90 and 90 count as the same joint.
int PostOf(bool left, int k) { return std::abs(SlotOf(left, k).Post); }
bool IsGtgAngle(int angle) { return angle == 90 || angle == 135 || angle == 180; }

void AddAuto(bool left, int panel, int type, int edge, double distance, int from) {
    (left ? AddLeftAutoClamp : AddRightAutoClamp)(panel, type, edge, distance, from);
}

// The edges of a side's panels: the one facing the door, the outer one.
int DoorEdge(bool left) { return left ? kRight : kLeft; }
int OuterEdge(bool left) { return left ? kLeft : kRight; }

// ClampEdgeDistance returns 3, 4 or 6, so the cast loses nothing.
int WholeEdgeDistance(double length) { return static_cast<int>(ClampEdgeDistance(length)); }

// Places the bottom clamps of one panel by the shape its kind describes. Distances run along the
// edge from the end given last: d is the end facing the door, o the outer one. Runs shorter than 5
// get no clamp on notched and double shapes. There is no test for manual clamps here;
// BuildAutoClamps makes it.
void AddBottomClamps(bool left, int i) {
    const UnitState& u = Unit();
    if (u.AtBtm != 3 && u.AtBtm != 4) return;
    const PanelSlot& s = SlotOf(left, i);
    const std::string& k = s.Kind;
    const int t = SharedVariables::ClampTypeCode(u.AtBtm);
    const int d = DoorEdge(left), o = OuterEdge(left);
    const double l = s.Width + s.ButtressWidth, s1 = s.ButtressWidth, s2 = s.ButtressWidth2;
    const double w = s.Width;
    const int e = WholeEdgeDistance(l);
    auto add = [&](int edge, double distance, int from) {
        AddAuto(left, i, t, edge, distance, from);
    };
    // A notched panel counts here only if it is also level. "But" with "Nch" and no "Lev" falls
    // through to the next branch.
    const bool levelOrButtress =
        Marked(k, "Nch") ? Marked(k, "Lev") : (Marked(k, "Lev") || Marked(k, "But"));
    if (levelOrButtress) {
        // Over 12.5 the panel takes two clamps, one from each end. Over 3 and up to 12.5 it takes
        // a single one at half its width, so a width of 10 gives one at 5. At 3 or less it takes
        // none.
        if (l > 12.5) {
            add(kBottom, e, d);
            add(kBottom, e, o);
        } else if (l > 3) {
            add(kBottom, SharedControls::RoundUpTo16th(l / 2), o);
        }
    } else if (Marked(k, "But") && Marked(k, "Nch")) {
        const int e2 = WholeEdgeDistance(s1 + s2);
        if (s1 >= 5 && s2 >= 5) {
            add(kBottom, e2, d);
            add(kSeat, 3, o);
        } else if (s1 >= 5) {
            add(kBottom, e2, d);
            // The second clamp needs s1 - e2 - 3 to be at least 5, which keeps the two that far
            // apart. With e2 at 3, s1 has to reach 11. The branches below use the same rule with
            // w.
            if (s1 >= e2 + 8) add(kBottom, 3, kRise2);
        }
    } else if (Marked(k, "Dbl")) {
        // The cases run from the outermost step inward: the second clamp goes to the second seat
        // if s2 is wide enough, else to the first seat if s1 is, else to the bottom edge itself if
        // w has room.
        if (s2 >= 5 && w >= 5) {
            add(kBottom, e, d);
            add(kSeat2, 3, o);
        } else if (w >= 5 && s1 >= 5) {
            add(kBottom, e, d);
            add(kSeat, 3, kRise2);
        } else if (w >= 5) {
            add(kBottom, e, d);
            if (w >= e + 8) add(kBottom, 3, kRise);
        }
    } else if (Marked(k, "Nch")) {
        // Here the edge distance comes from w alone, not from the whole width l used above.
        const int e3 = WholeEdgeDistance(w);
        if (s1 >= 5 && w >= 5) {
            add(kBottom, e3, d);
            add(kSeat, 3, o);
        } else if (w >= 5) {
            add(kBottom, e3, d);
            if (w >= e3 + 8) add(kBottom, 3, kRise);
        }
    }
}

// The first buttress height of slot k when a glass-to-glass clamp is
// measured up a buttress standing after a level panel.
double RiseBelow(bool left, int k, const std::string& from) {
    // A distance from the top is the same on both panels, so it needs no correction, and slot 0
    // has no earlier slot to compare with.
    if (from == "Top(3)" || k < 1) return 0;
    const PanelSlot& s = SlotOf(left, k);
    return Marked(SlotOf(left, k - 1).Kind, "Lev") && Marked(s.Kind, "But") ? s.ButtressHeight : 0;
}

// The panel number of a manual record; -1 when its text names none.
int PanelOf(const std::string& panelLoc) { return ClampLocationCode(panelLoc); }

// Turns one manual record into two clamps, one on each panel of the joint. A record on the outer
// edge of panel n joins n and n + 1, one on the inner edge joins n - 1 and n. Nothing is added
// when the post there is not 90, 135 or 180.
void AddManualGtg(bool left, const ManualClampRecord& r, int n) {
    const int from = ClampLocationCode(r.OffsetFrom);
    const double x = basic::Val(r.ClampOffset);
    const std::string outer = left ? "Left(1)" : "Right(2)";
    const std::string inner = left ? "Right(2)" : "Left(1)";
    const int near = OuterEdge(left), far = DoorEdge(left);
    if (r.ClampLocation == outer && IsGtgAngle(PostOf(left, n + 1))) {
        // Only the inner panel's clamp gets the rise. With an offset of 10 from the bottom and a
        // buttress height of 6, the level panel's clamp goes to 16 and the buttress panel's stays
        // at 10.
        AddAuto(left, n, JointNearClampType(left, n), near,
                RiseBelow(left, n + 1, r.OffsetFrom) + x, from);
        AddAuto(left, n + 1, JointFarClampType(left, n), far, x, from);
    } else if (r.ClampLocation == inner && IsGtgAngle(PostOf(left, n))) {
        // The door-side edge of the first panel faces the door: no panel
        // stands there to join.
        if (n == 0) {
            AutoFittings().Warnings.push_back("! The glass-to-glass clamp on " + r.PanelLoc + " " +
                                              r.ClampLocation +
                                              " has no panel to join and is left out.");
            return;
        }
        AddAuto(left, n - 1, JointNearClampType(left, n - 1), near,
                RiseBelow(left, n, r.OffsetFrom) + x, from);
        AddAuto(left, n, JointFarClampType(left, n - 1), far, x, from);
    }
}

template <class Test>
bool AnyManualClamp(Test test) {
    // Records marked Deleted still count while they are in the list, so PackManualClamps has to
    // run before the question is asked.
    for (const ManualClampRecord& r : Unit().ManualClamps)
        if (test(r)) return true;
    return false;
}

template <class Test>
void DeleteManualClamps(Test test) {
    // Marks first and removes afterwards, because erasing inside the loop would invalidate it.
    // Packing also removes records that were marked earlier.
    for (ManualClampRecord& r : Unit().ManualClamps)
        if (test(r)) r.Deleted = true;
    PackManualClamps();
}

bool OnTop(const ManualClampRecord& r) { return ClampLocationCode(r.ClampLocation) == kTop; }
bool OnBottom(const ManualClampRecord& r) {
    // A text without a code gives -1, which falls outside the range.
    const int code = ClampLocationCode(r.ClampLocation);
    return code >= kBottom && code <= kRise2;
}
// A wall clamp on either side edge of the roller bypass's fixed or extra
// panel ("Fixed(0)", "Extra(0)").
bool OnDoorLineWall(const ManualClampRecord& r) {
    const bool doorLine = !r.PanelLoc.empty() && (r.PanelLoc[0] == 'F' || r.PanelLoc[0] == 'E');
    const int code = ClampLocationCode(r.ClampLocation);
    return doorLine && r.ClampType.rfind("GTW", 0) == 0 && (code == 1 || code == 2);
}
bool OnWall(const ManualClampRecord& r) {
    // Has to come first: these panel texts begin with F or E and would fail the side test below.
    if (OnDoorLineWall(r)) return true;
    const bool left = IsLeftPanelText(r.PanelLoc);
    const int n = PanelOf(r.PanelLoc);
    // A number of 0 or more means the text has at least two characters, so reading its first one
    // is valid.
    if (n < 0 || (!left && r.PanelLoc[0] != 'R')) return false;
    return IsWallBeyond(left, n) && ClampLocationCode(r.ClampLocation) == OuterEdge(left);
}

bool HasGtgClamp(bool left, std::initializer_list<int> types, int angle) {
    const std::vector<AutoClampEntry>& list =
        left ? AutoFittings().LeftAutoClamps : AutoFittings().RightAutoClamps;
    // Looks at the outer edge only, where the inner panel of a joint has its clamp; the angle is
    // then the post of the next slot. It reads the built lists, so the answer is meaningful only
    // once they are filled.
    for (const AutoClampEntry& c : list) {
        bool typed = false;
        for (int t : types) typed = typed || c.ClampType == t;
        if (typed && c.Edge == OuterEdge(left) && PostOf(left, c.Panel + 1) == angle) return true;
    }
    return false;
}

}  // namespace

// Wall clamps and automatic glass-to-glass clamps both take their distance from here.
double PanelClampEdge() {
    const UnitState& u = Unit();
    return RunningDialogs().KeepsClampEdge() ? u.ClampEdge : u.HngEdge;
}

double ClampEdgeDistance(double length) {
    // The program's own limit is tested first. Where it lies above 24, a length of 24 gives 4 and
    // 23.9 gives 3.
    if (length >= RunningProgram().ClampEdgeLong) return 6;
    if (length >= 24) return 4;
    return 3;
}

// Gives the type for panel i, the inner one of the joint; JointFarClampType gives the type for
// panel i + 1. The two have to be used as a pair: a plain 90 joint takes 14 here and 13 there, and
// miter styles 1 and 2 swap their results. 0 means no type is defined for the combination.
int JointNearClampType(bool left, int i) {
    const PanelSlot& s = SlotOf(left, i + 1);
    const int p = std::abs(s.Post);
    // A 180 joint ignores the miter and takes 20 on both panels.
    if (!s.MiterGlass || p == 180) return p == 90 ? 14 : p == 135 ? 16 : p == 180 ? 20 : 0;
    switch (s.MiterStyle) {
        case 0:
            return p == 135 ? 15 : p == 90 ? 12 : 0;
        case 1:
            return 16;
        case 2:
            return p == 135 ? 12 : 0;
        default:
            return 0;
    }
}

int JointFarClampType(bool left, int i) {
    const PanelSlot& s = SlotOf(left, i + 1);
    const int p = std::abs(s.Post);
    if (!s.MiterGlass || p == 180) return p == 90 ? 13 : p == 135 ? 16 : p == 180 ? 20 : 0;
    switch (s.MiterStyle) {
        case 0:
            return p == 135 ? 15 : p == 90 ? 12 : 0;
        case 1:
            return p == 135 ? 12 : 0;
        case 2:
            return 16;
        default:
            return 0;
    }
}

bool JointNeedsGtg(bool left, int i) { return IsGtgAngle(PostOf(left, i + 1)); }

bool IsWallBeyond(bool left, int i) {
    // Tests the start of the kind, so longer kinds beginning with "Wall" count too.
    // IsAngledWallBeyond picks out just those longer ones.
    return i >= 0 && i <= kLastPanelSlot && SlotOf(left, i + 1).Kind.rfind("Wall", 0) == 0;
}
bool IsAngledWallBeyond(bool left, int i) {
    return IsWallBeyond(left, i) && SlotOf(left, i + 1).Kind != "Wall";
}

void AddTopClamps(bool left, int i) {
    const UnitState& u = Unit();
    if (u.manualClamps || (u.AtTop != 3 && u.AtTop != 4)) return;
    const PanelSlot& s = SlotOf(left, i);
    const double l = s.Width + s.ButtressWidth;
    const int t = SharedVariables::ClampTypeCode(u.AtTop);
    // Uses the same width limits as a level bottom, so a slot of 3 or less, or with no width at
    // all, gets nothing.
    if (l > 12.5) {
        const int e = WholeEdgeDistance(l);
        AddAuto(left, i, t, kTop, e, DoorEdge(left));
        AddAuto(left, i, t, kTop, e, OuterEdge(left));
    } else if (l > 3) {
        AddAuto(left, i, t, kTop, SharedControls::RoundUpTo16th(l / 2), OuterEdge(left));
    }
}

namespace {

// The wall clamps of one edge of panel i: one measured from the top, and
// with clips a second from the bottom of a level panel. Fixed panels take
// the second with clips, or with clamps on an edge above 48 and no bottom
// choice, measured from the edge's lowest end (`lowest`).
void AddWallClamps(bool left, int i, int edge, double height, int lowest) {
    const UnitState& u = Unit();
    const int t = SharedVariables::WallClampTypeCode(u.AtWall);
    const double e = PanelClampEdge();
    AddAuto(left, i, t, edge, e, kTop);
    // Without a door, wall choice 4 and no bottom choice, an edge of 48 gets one clamp and an edge
    // of 60 gets two.
    if (RunningProgram().HasDoor) {
        if (u.AtWall == 3 && Marked(SlotOf(left, i).Kind, "Lev"))
            AddAuto(left, i, t, edge, e, kBottom);
    } else if (u.AtWall == 3 || (u.AtWall == 4 && u.AtBtm == 0 && height > 48)) {
        AddAuto(left, i, t, edge, e, lowest);
    }
}

// Without a door, the first panel's inner end meets the other side's wall
// when that side is a wall alone.
bool InnerEndAtWall(bool left, int i) {
    return !RunningProgram().HasDoor && i == 0 && SlotOf(!left, 0).Kind == "Wall";
}

}  // namespace

// Handles the outer end of panel i, and its inner end where that meets a wall. Wall and joint
// clamps exclude each other at the outer end. A joint is added from its inner panel for both
// panels at once, so the next slot does not add it again.
void AddPanelClamps(bool left, int i, bool includeGtg) {
    const UnitState& u = Unit();
    const PanelSlot& s = SlotOf(left, i);
    const bool plainWall = IsWallBeyond(left, i) && !IsAngledWallBeyond(left, i);
    const bool innerWall = InnerEndAtWall(left, i);
    if (!u.manualClamps) {
        if (SharedVariables::WallHasClamps() && plainWall) {
            // Picks the lowest point the outer edge reaches: the second seat if there is a second
            // buttress height, else the first seat, else the bottom.
            const int lowest = s.ButtressHeight2 > 0  ? kSeat2
                               : s.ButtressHeight > 0 ? kSeat
                                                      : kBottom;
            AddWallClamps(left, i, OuterEdge(left), left ? s.HeightL : s.HeightR, lowest);
        } else if (includeGtg && !IsWallBeyond(left, i) && JointNeedsGtg(left, i)) {
            const double e = PanelClampEdge();
            AddAuto(left, i, JointNearClampType(left, i), OuterEdge(left), e, kTop);
            AddAuto(left, i + 1, JointFarClampType(left, i), DoorEdge(left), e, kTop);
        }
        if (innerWall && SharedVariables::WallHasClamps())
            AddWallClamps(left, i, DoorEdge(left), left ? s.HeightR : s.HeightL, kBottom);
    }
    // Stands outside the test above, so these clamps are added in manual mode as well.
    if (u.AtTop == 6 && u.SleeveOverAtWall && u.AtWall == 0) {
        if (plainWall) AddAuto(left, i, 9, OuterEdge(left), 0.5, kTop);
        if (innerWall) AddAuto(left, i, 9, DoorEdge(left), 0.5, kTop);
    }
}

// Rebuilds one side from nothing, so entries collected from manual records are lost and have to be
// collected again afterwards.
void BuildAutoClamps(bool left, bool includeGtg) {
    (left ? AutoFittings().LeftAutoClamps : AutoFittings().RightAutoClamps).clear();
    for (int i = 0; i <= kLastPanelSlot; ++i) {
        if (SlotOf(left, i).Kind == "Wall") continue;
        AddTopClamps(left, i);
        AddPanelClamps(left, i, includeGtg);
        // AddTopClamps and AddPanelClamps test for manual mode themselves, but AddBottomClamps
        // does not, so it is skipped here.
        if (Unit().manualClamps) continue;
        AddBottomClamps(left, i);
    }
}

void CollectManualClamps(bool left) {
    const UnitState& u = Unit();
    for (const ManualClampRecord& r : u.ManualClamps) {
        if (r.Deleted || r.PanelLoc.empty() || r.PanelLoc[0] != (left ? 'L' : 'R')) continue;
        const int n = PanelOf(r.PanelLoc);
        if (n < 0) continue;
        if (r.ClampType.rfind("GTW", 0) == 0) {
            const int edge = ClampLocationCode(r.ClampLocation);
            if (edge < 0) continue;
            // Starts from the top or bottom choice; the two side edges then replace it with the
            // wall type.
            int type = SharedVariables::ClampTypeCode(edge == kTop ? u.AtTop : u.AtBtm);
            if (r.ClampLocation == "Right(2)" || r.ClampLocation == "Left(1)")
                type = SharedVariables::WallClampTypeCode(u.AtWall);
            AddAuto(left, n, type, edge, basic::Val(r.ClampOffset),
                    ClampLocationCode(r.OffsetFrom));
        } else if (n < kSlotCount - 1) {
            // The limit keeps slot n + 1 within the slots, since a record on the outer edge also
            // adds a clamp there.
            AddManualGtg(left, r, n);
        }
    }
}

void CollectManualTbars(bool left) {
    // Empties its own list first, unlike CollectManualClamps, so it can be repeated without
    // doubling the bars.
    AutoFittingLists& lists = AutoFittings();
    (left ? lists.LeftTowelBars : lists.RightTowelBars).clear();
    for (const ManualTbarRecord& r : Unit().ManualTbars) {
        if (r.Deleted || r.PanelLoc.empty() || r.PanelLoc[0] != (left ? 'L' : 'R')) continue;
        const int n = PanelOf(r.PanelLoc);
        if (n < 0) continue;
        (left ? AddLeftTowelBar : AddRightTowelBar)(n, r.Span, r.FromSide, r.FromBottom, r.BTB,
                                                    r.CS);
    }
}

// Reads the single character before the last: "Right(2)" gives 2 and "Fixed(0)" gives 0. Only one
// digit is read, so panel and edge numbers have to stay below 10.
int ClampLocationCode(const std::string& text) {
    if (text.size() < 2) return -1;
    const char digit = text[text.size() - 2];
    return digit >= '0' && digit <= '9' ? digit - '0' : -1;
}

bool IsLeftPanelText(const std::string& panelLoc) {
    return !panelLoc.empty() && panelLoc[0] == 'L';
}

bool HasTopManualClamps() { return AnyManualClamp(OnTop); }
bool HasBottomManualClamps() { return AnyManualClamp(OnBottom); }
bool HasWallManualClamps() { return AnyManualClamp(OnWall); }
void DeleteTopManualClamps() { DeleteManualClamps(OnTop); }
void DeleteBottomManualClamps() { DeleteManualClamps(OnBottom); }
void DeleteWallManualClamps() { DeleteManualClamps(OnWall); }

void PackManualClamps() {
    std::vector<ManualClampRecord>& list = Unit().ManualClamps;
    // Keeps the order of the remaining records, but references into the list are invalid
    // afterwards.
    std::erase_if(list, [](const ManualClampRecord& r) { return r.Deleted; });
}

bool HasGlassToGlassManualClamp() {
    // Asks the manual records directly, while the two angle tests below read the built lists.
    return AnyManualClamp(
        [](const ManualClampRecord& r) { return r.ClampType.rfind("GTG", 0) == 0; });
}

bool HasGlassToGlass135Clamp() {
    return HasGtgClamp(false, {15, 16}, 135) || HasGtgClamp(true, {15, 16}, 135);
}
bool HasGlassToGlass90Clamp() {
    return HasGtgClamp(false, {12, 13, 14}, 90) || HasGtgClamp(true, {12, 13, 14}, 90);
}

// Marks the fittings of slot i and of the slots beyond it, and leaves the removal of clamps to
// PackManualClamps. For i = 2 on the left side, clamps on panels 2 and up are marked, panel 1
// loses only those at "Left(1)", and panel 0 keeps its own.
void MarkSlotFittingsDeleted(bool left, int i) {
    UnitState& u = Unit();
    auto onSide = [left](const std::string& loc) {
        return !loc.empty() && loc[0] == (left ? 'L' : 'R');
    };
    const std::string facing = left ? "Left(1)" : "Right(2)";
    for (ManualClampRecord& r : u.ManualClamps) {
        const int n = PanelOf(r.PanelLoc);
        // The test for a negative number matters when i is 0: a text without a panel number gives
        // -1, which would pass n >= i - 1.
        if (!onSide(r.PanelLoc) || n < 0) continue;
        if (n >= i || (n >= i - 1 && r.ClampLocation == facing)) r.Deleted = true;
    }
    for (ManualTbarRecord& r : u.ManualTbars)
        if (onSide(r.PanelLoc) && PanelOf(r.PanelLoc) >= i) r.Deleted = true;
    for (ManualHookRecord& r : u.ManualHooks)
        if (onSide(r.PanelLoc) && PanelOf(r.PanelLoc) >= i) r.Deleted = true;
}

}  // namespace heavyglass
