/*
 * Turns the state of the current unit, a glass enclosure of panels, posts, walls and perhaps a
 * door, into rows of its parts list. StartUnitParts clears the list and tells the caller whether
 * to go on; AddDoorHardware and AddPanelRows then add rows from Unit(), the form entries and the
 * automatic clamp lists. Lengths are gathered first as a total plus a "~"-separated cut list, then
 * divided by a stock length to give the quantity. Parts are looked up by a role text, so a role
 * built here must match the role table letter for letter.
 */
#include "heavyglass/common/parts/unit_parts.h"

#include <cmath>
#include <cstdlib>
#include <span>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/parts_view.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace heavyglass::mParts {

namespace {

using SharedVariables::Unit;

// These are the choices that have a name in ChannelPartNumber and a stock length in
// ChannelStockLength; the three have to change together.
bool IsChannel(int choice) { return choice == 1 || choice == 2 || choice == 7; }

// The sign is dropped, so -90 and 90 count alike. A slot outside the side reads as 0, no post,
// which lets a caller ask for the slot beyond the last panel.
int SlotPost(bool left, int slot) {
    const auto& side = Unit().Slots(left);
    return slot >= 0 && slot < static_cast<int>(side.size()) ? std::abs(side[slot].Post) : 0;
}

// The run length of a panel: width, both buttresses and both plumb values.
double RunLength(const PanelSlot& s) {
    return s.Width + s.ButtressWidth + s.ButtressWidth2 + SharedVariables::PlumbValue(s.Plumb1) +
           SharedVariables::PlumbValue(s.Plumb2);
}

// The angle of a side's angled wall: "Wall  45 deg" reads as its corner,
// 45 as 90 and 22 as 135; 0 without one.
double WallAngle(bool left) {
    for (const PanelSlot& s : Unit().Slots(left)) {
        // A bare "Wall" has no angle and is passed over; the length check also keeps substr(5)
        // within the string. The first wall with an angle decides for the side.
        if (s.Kind.rfind("Wall", 0) != 0 || s.Kind.size() <= 4) continue;
        const double a = basic::Val(basic::Replace(s.Kind.substr(5), "deg", ""));
        if (std::abs(a) == 45) return a < 0 ? -90 : 90;
        if (std::abs(a) == 22) return a < 0 ? -135 : 135;
        // Other angles pass through unchanged, sign included: a negative one later reads "Reverse"
        // in CutText and shrinks the allowance in HeaderEndAllowance.
        return a;
    }
    return 0;
}

// Two pieces meeting at a corner share the turn, so each is cut at half of it: 90 gives (180 - 90)
// / 2 = 45 and 135 gives 22.5. No angle and a straight 180 are both square cuts.
std::string CutText(double angle) {
    const double a = std::abs(angle);
    if (a == 0 || a == 180) return "Sq Cut ";
    return std::string(angle < 0 ? "Reverse " : "") + basic::Str((180 - a) / 2) + " deg ";
}

}  // namespace

// Keeps total and cut list in step, so a length should enter a run only through here: 32 and then
// 23 give 55 and "32~23~".
void AddChannelPiece(double& total, std::string& cuts, double length) {
    total += length;
    cuts += basic::Str(length) + "~";
}

// Finds the part for a role under the running program, from rows of program, role and part; the
// first match wins. With no match, or a table of fewer than three columns, the result is empty,
// and ListChannels counts such channel edges.
std::string PartCode(const std::string& role) {
    const db::Grid& roles = Unit().RoleRows;
    if (roles.FieldCount() < 3) return {};
    const std::string_view program = RunningProgram().Word;
    // Compared in place: the table is searched for every part of a recompute.
    for (const std::vector<db::GridValue>& row : roles.Records)
        if (row.size() >= 3 && row[0].IsText() && row[0].AsText() == program && row[1].IsText() &&
            row[1].AsText() == role && row[2].IsText())
            return row[2].AsText();
    return {};
}

std::string ChannelPartNumber(int choice, bool halfInch) {
    const char* kinds[] = {nullptr, "low",   "high",  nullptr,
                           nullptr, nullptr, nullptr, "extra-high"};
    // The range test must come before the table is indexed.
    if (choice < 0 || choice > 7 || !kinds[choice] || (halfInch && choice == 7)) return {};
    return PartCode(std::string("Channel ") + kinds[choice] + (halfInch ? " 1/2" : " 3/8"));
}

// The 1 for choice 7 in 1/2 glass is a divisor that leaves the inches as they are; ListChannels
// treats a stock length of 0 the same way.
double ChannelStockLength(int choice, bool halfInch) {
    if (choice == 1 || choice == 2) return halfInch ? 98 : 144;
    if (choice == 7) return halfInch ? 1 : 144;
    return 0;
}

// Applied after the 2 inches are added, so a buttress 8 wide becomes 10 and is then cut as 12.
double MinCutLength(double length) { return length < 12 ? 12 : length; }

// Adds one panel's wall, top and bottom pieces to the runs. The wall is looked for in slot + 1,
// the next slot away from the door, so that slot must exist in the side's array.
void AddPanelChannels(bool left, int slot, ChannelRuns& runs) {
    const UnitState& u = Unit();
    const PanelSlot& s = Unit().Slots(left)[slot];
    // Each dimension is rounded up on its own before adding, so widths of 20.125 and 4.5 count as
    // 21 + 5 = 26 and not as 24.625 rounded up.
    auto inch = [](double v) { return static_cast<double>(SharedControls::RoundUpToInch(v)); };
    const double w = inch(s.Width), bw = inch(s.ButtressWidth), bw2 = inch(s.ButtressWidth2);
    const double h = inch(left ? s.HeightR : s.HeightL);
    const double bh = w == 0 ? 0 : inch(s.ButtressHeight), bh2 = inch(s.ButtressHeight2);
    auto piece = [](double& total, std::string& cuts, double length) {
        AddChannelPiece(total, cuts, MinCutLength(length));
    };
    if (!RunningProgram().HasDoor) {
        // Without a door the first panel's inner end may stand at a wall
        // too; and no wall channel runs along an angled wall.
        if (IsChannel(u.AtWall) && slot == 0 && u.Slots(!left)[0].Kind == "Wall")
            piece(runs.Wall, runs.WallCuts, h + 2);
        if (IsChannel(u.AtWall) && u.Slots(left)[slot + 1].Kind == "Wall")
            piece(runs.Wall, runs.WallCuts, h - bh - bh2 + 2);
    } else if (IsChannel(u.AtWall) && u.Slots(left)[slot + 1].Kind.rfind("Wall", 0) == 0) {
        // With a door, only the first four letters of the kind are compared, so a wall with an
        // angle in its name gets a channel as well.
        piece(runs.Wall, runs.WallCuts, h - bh - bh2 + 2);
    }
    // The sum is tested before the 2 inches are added; otherwise an empty slot would yield a
    // piece, lifted to 12 by the minimum.
    if (IsChannel(u.AtTop) && bw2 + bw + w > 0) piece(runs.Top, runs.TopCuts, bw2 + bw + w + 2);
    if (!IsChannel(u.AtBtm)) return;
    // Left panels run from the outer end to the door and right panels from the door outwards. As
    // AddChannels visits the slots in the same sense, the whole cut list reads from left to right
    // across the unit.
    const double order[2][5] = {{bw2, bh2, bw, bh, w}, {w, bh, bw, bh2, bw2}};
    for (double d : order[left ? 0 : 1])
        if (d > 0) piece(runs.Bottom, runs.BottomCuts, d + 2);
}

// Adds a row for each edge that has length and returns how many of them found no part number.
// Those rows are still added, with an empty part. A bottom run of 72 in 144 stock is ordered as
// 0.5.
int ListChannels(const ChannelRuns& runs, bool halfInch) {
    const UnitState& u = Unit();
    const struct {
        double total;
        const std::string& cuts;
        int choice;
    } edges[] = {{runs.Wall, runs.WallCuts, u.AtWall},
                 {runs.Bottom, runs.BottomCuts, u.AtBtm},
                 {runs.Top, runs.TopCuts, u.AtTop}};
    int unpriced = 0;
    for (const auto& e : edges) {
        if (e.total <= 0) continue;
        const double stock = ChannelStockLength(e.choice, halfInch);
        const std::string part = ChannelPartNumber(e.choice, halfInch);
        if (part.empty()) ++unpriced;
        AddPart(part, stock > 0 ? e.total / stock : e.total, 1, e.cuts);
    }
    return unpriced;
}

// Fittings on the panels are counted straight into n; the transom's go into a tally of their own
// first, because where they end up depends on whether it opens.
ClampCounts CountClampsByType(bool operable) {
    ClampCounts n;
    const AutoFittingLists& lists = AutoFittings();
    // Returns a reference to the counter, so the increment at the call changes n itself.
    auto byAngle = [&n](int angle) -> int& {
        return angle == 90 ? n.Gtg90 : angle == 135 ? n.Gtg135 : n.GtgOther;
    };
    for (bool left : {false, true})
        for (const AutoClampEntry& c : left ? lists.LeftAutoClamps : lists.RightAutoClamps) {
            switch (c.ClampType) {
                case 1:
                case 11:
                    ++n.Wall;
                    break;
                case 8:
                case 19:
                    ++n.Clips;
                    break;
                case 17:
                case 18:
                    ++n.LargeWall;
                    break;
                case 9:
                    ++(left ? n.SleeveWallLeft : n.SleeveWallRight);
                    break;
                default:
                    // A post is stored in the slot on its outer side, hence Panel + 1. Only the
                    // edge facing away from the door counts: edge 1 on the left, edge 2 on the
                    // right.
                    if (c.Edge == (left ? 1 : 2)) ++byAngle(SlotPost(left, c.Panel + 1));
            }
        }
    ClampCounts transom;
    for (const AutoClampEntry& c : lists.TransomClips) {
        // Panel -1 marks the transom's own clamps; it meets each side at slot 0, so that slot's
        // kind and post decide the type.
        if (c.Panel != -1) continue;
        const bool left = c.Edge == 1;
        if (Unit().Slots(left)[0].Kind.rfind("Wall", 0) == 0) {
            ++transom.Wall;
            continue;
        }
        const int a = SlotPost(left, 0);
        ++(a == 90 ? transom.Gtg90 : a == 135 ? transom.Gtg135 : transom.GtgOther);
    }
    if (operable) {
        n.OperableWall = transom.Wall;
        n.OperableGtg = transom.GtgOther;
    } else {
        n.Wall += transom.Wall;
        n.Gtg90 += transom.Gtg90;
        n.Gtg135 += transom.Gtg135;
        n.GtgOther += transom.GtgOther;
    }
    return n;
}

// Feeds the header corner rows. 0 is no post and 180 runs straight on, so neither is a corner;
// 150, for example, falls under Other.
PostAngleCounts CountPostAngles() {
    PostAngleCounts n;
    for (bool left : {true, false})
        for (int i = 0; i <= kLastKindSlot; ++i) {
            const int a = SlotPost(left, i);
            if (a == 90)
                ++n.At90;
            else if (a == 135)
                ++n.At135;
            else if (a != 0 && a != 180)
                ++n.Other;
        }
    return n;
}

// The steps must stay in falling order, since the first one not above the angle wins: 130 passes
// 180, 157 and 135 and takes 0.375 at 123. Below 90, including 0 for a wall without an angle,
// nothing is added. A negative angle takes 85 percent, so -90 gives 0.690625 before rounding up.
double HeaderEndAllowance(double angle) {
    const double a = std::abs(angle);
    const std::pair<double, double> steps[] = {{180, 3},     {157, 0.125},  {135, 0.3125},
                                               {123, 0.375}, {112, 0.5625}, {101, 0.6875},
                                               {90, 0.8125}};
    double allowance = 0;
    for (auto [from, value] : steps)
        if (a >= from) {
            allowance = value;
            break;
        }
    return angle < 0 ? SharedControls::RoundUpTo16th(allowance * 0.85) : allowance;
}

// One header shared by all callers: AddHeader overwrites it and StartUnitParts empties it when a
// new list begins. A reference held across either call sees the new contents.
HeaderRuns& LastHeader() {
    static HeaderRuns header;
    return header;
}

// Walks from the outermost left slot across the door to the outermost right one, adding up a run
// and closing it at each post that is not 180. With a door of 30, a right panel of 20 behind a 180
// post and one of 15 behind a 90 post, and no plumb, the runs are 50 and 15.
HeaderRuns ComputeHeaderRuns(double doorWidth, double endExtra) {
    HeaderRuns h;
    double run = 0;
    auto close = [&h, &run](int angle) {
        // A post met before any length has built up makes no piece and records no corner, which
        // keeps Runs and Corners the same size.
        if (run <= 0) return;
        // A piece gets 8 spare inches, or only 2 when 8 would bring it to 144 or more: a run of
        // 135 is cut as 143, one of 136 as 138.
        const double piece = basic::Int(run + 8 >= 144 ? run + 2 : run + 8);
        AddChannelPiece(h.Total, h.Cuts, piece);
        h.Runs.push_back(run);
        h.Corners.push_back(angle);
        run = 0;
    };
    for (int j = kLastKindSlot; j >= 0; --j) {
        const PanelSlot& s = Unit().LeftSlots[j];
        if (!SharedVariables::SlotPresent(s.Kind)) continue;
        run += RunLength(s);
        // A slot's post stands on its door side. Going inwards on the left, the panel is added
        // before the run closes; going outwards on the right, the run closes first.
        if (std::abs(s.Post) != 180) close(s.Post);
    }
    run += doorWidth;
    for (int j = 0; j <= kLastKindSlot; ++j) {
        const PanelSlot& s = Unit().RightSlots[j];
        if (!SharedVariables::SlotPresent(s.Kind)) continue;
        if (std::abs(s.Post) != 180) close(s.Post);
        run += RunLength(s);
    }
    // Closes what is left after the last slot; without it the final run would be lost. Its 0 is a
    // filler, as the last piece takes the right wall's angle below.
    close(0);
    // The pieces for the cut sheet: the walls' plumb and end allowances at
    // the ends, each corner's allowance on both pieces it joins.
    const UnitState& u = Unit();
    const double leftWall = WallAngle(true), rightWall = WallAngle(false);
    for (size_t i = 0; i < h.Runs.size(); ++i) {
        const bool first = i == 0, last = i + 1 == h.Runs.size();
        // Corners[i - 1] lies between runs i - 1 and i, so it is the left end of this piece and
        // the right end of the one before.
        const double leftAngle = first ? leftWall : h.Corners[i - 1];
        const double rightAngle = last ? rightWall : h.Corners[i];
        double length = h.Runs[i] + HeaderEndAllowance(leftAngle) + HeaderEndAllowance(rightAngle);
        // A header of a single run is both first and last, so it gets endExtra twice. A run of 50
        // from a plain left wall to a 90 corner, without plumb or extra, comes to 50.8125.
        if (first) length += SharedVariables::PlumbValue(u.LeftWallPlumb) + endExtra;
        if (last) length += SharedVariables::PlumbValue(u.RightWallPlumb) + endExtra;
        h.PieceList.push_back(SharedControls::FormatFraction(length) + " ; " + CutText(leftAngle) +
                              "Left End ; " + CutText(rightAngle) + "Right End ");
    }
    return h;
}

// Adds up panel and buttress widths, leaving out a side flagged as half and the door opening. 61
// inches round up to 6 feet; with no widths it stays 0 and AddHeader adds no row.
double HeaderFeet() {
    const UnitState& u = Unit();
    double inches = 0;
    for (bool left : {true, false}) {
        if (left ? u.LPnlHalf : u.RPnlHalf) continue;
        for (int j = 0; j <= kLastKindSlot; ++j) {
            const PanelSlot& s = Unit().Slots(left)[j];
            inches += s.Width + s.ButtressWidth + s.ButtressWidth2;
        }
    }
    return std::ceil(inches / 12);
}

ThresholdRuns ComputeThresholdLengths(double doorWidth) {
    ThresholdRuns t;
    const UnitState& u = Unit();
    auto isInline = [](const PanelSlot& s) { return basic::InStr(s.Kind, "Inline") > 0; };
    auto isButtress = [](const PanelSlot& s) { return basic::InStr(s.Kind, "But") > 0; };
    // The door and an inline panel directly on either side of it share one piece: 30 for the door
    // and 12.25 for one inline make 46.25 with the 4 spare inches, cut as 46.
    double first = SharedControls::RoundUpEven(doorWidth);
    if (isInline(u.LeftSlots[0])) first += u.LeftSlots[0].Width;
    if (isInline(u.RightSlots[0])) first += u.RightSlots[0].Width;
    AddChannelPiece(t.Total, t.Cuts, basic::Int(first + 4));
    for (int j = 0; j <= kLastKindSlot; ++j) {
        const PanelSlot& s = u.RightSlots[j];
        if (!isInline(s) && !isButtress(s) && s.Width > 0)
            AddChannelPiece(t.Total, t.Cuts, basic::Int(s.Width + 4));
    }
    return t;
}

// Slot 0 is left out, so only posts between one slot and the next on a side count. Angles above 90
// other than 135 go with the 180s, which is why 135 is tested before the range.
void AddSleeveOverClamps() {
    int at90 = 0, at135 = 0, at180 = 0;
    for (const auto* side : {&Unit().LeftSlots, &Unit().RightSlots})
        for (int j = 1; j <= kLastKindSlot; ++j) {
            const int a = std::abs((*side)[j].Post);
            if (a == 90)
                ++at90;
            else if (a == 135)
                ++at135;
            else if (a > 90 && a <= 180)
                ++at180;
        }
    for (auto [role, n] :
         {std::pair{"Sleeve over clamp 90", at90}, std::pair{"Sleeve over clamp 135", at135},
          std::pair{"Sleeve over clamp 180", at180}})
        if (n > 0) AddPart(PartCode(role), n, n);
}

// The caller's roleOf picks the role; an empty one means no part is offered for that bar and no
// row is added. Bars get a row each, hooks one row with their count.
void AddTowelBarsAndHooks(const std::function<std::string(const ManualTbarRecord&)>& roleOf) {
    const UnitState& u = Unit();
    for (const ManualTbarRecord& t : u.ManualTbars) {
        if (t.Deleted || t.CS) continue;
        const std::string role = roleOf(t);
        if (!role.empty()) AddPart(PartCode(role), 1, 1);
    }
    int hooks = 0;
    for (const ManualHookRecord& h : u.ManualHooks) hooks += h.Deleted ? 0 : 1;
    if (hooks > 0) AddPart(PartCode("Robe hook"), hooks, hooks);
}

// Only an exact span has a part: a single bar of 20 gives "Towel bar 20", while a back-to-back bar
// of 20 gives nothing.
std::string PlainTowelBarRole(const ManualTbarRecord& t) {
    static constexpr int kBackToBack[] = {18, 24}, kSingle[] = {18, 20, 24, 27};
    for (int s : t.BTB ? std::span<const int>(kBackToBack) : std::span<const int>(kSingle))
        if (s == t.Span)
            return (t.BTB ? "Towel bar back-to-back " : "Towel bar ") + std::to_string(s);
    return {};
}

std::string TowelBarRole(const ManualTbarRecord& t, HandleFamily family) {
    if (family == HandleFamily::Plain) return PlainTowelBarRole(t);
    auto offered = [&t](std::initializer_list<int> spans) {
        for (int s : spans)
            if (s == t.Span) return true;
        return false;
    };
    // Outside the plain family no back-to-back bar is offered, whatever its span.
    if (t.BTB) return {};
    if (family == HandleFamily::Deluxe && offered({24, 30}))
        return "Towel bar deluxe " + std::to_string(t.Span);
    if (family == HandleFamily::Ladder && offered({18, 24}))
        return "Towel bar ladder " + std::to_string(t.Span);
    return {};
}

// The quantity uses the width as given and only the cut text is evened: a width of 36 takes 0.5 of
// a 72 acrylic length. With both dams chosen, each gets its row.
void AddDams(double width) {
    const UnitState& u = Unit();
    const std::string even = basic::Str(SharedControls::RoundUpEven(width));
    if (u.AcrylicDam) AddPart(PartCode("Acrylic dam"), width / 72, 1, even);
    if (u.MetalDam) AddPart(PartCode("Metal dam"), width / 98, 1, even);
}

void AddHeader(double width, double endExtra) {
    HeaderRuns& header = LastHeader();
    // Assigned through the reference, so the runs and the piece list stay available from
    // LastHeader after this call.
    header = ComputeHeaderRuns(width, endExtra);
    AddPart(PartCode("Header kit"), 1, 1);
    AddPart(PartCode("Header bar"), header.Total / 144, 1, header.Cuts);
    // An opening of 36 gives 37 and takes the precut bar; 37 gives 38 and is cut from 144 stock. A
    // French door is cut at any width.
    const double n = basic::Round(width) + 1;
    if (!RunningProgram().HasDoor) {
        // No opening: the header runs over the panels alone.
    } else if (n > 37 || FormTicked(names::optFrench)) {
        AddPart(PartCode("Opening header bar"), n / 144, 1, basic::Str(n));
    } else {
        AddPart(PartCode("Opening header precut"), 1, 1);
    }
    const double feet = HeaderFeet();
    if (feet > 0) AddPart(PartCode("Header by the foot"), feet, 1, basic::Str(feet) + "~");
    const PostAngleCounts posts = CountPostAngles();
    for (auto [role, count] :
         {std::pair{"Header corner 90", posts.At90}, std::pair{"Header corner 135", posts.At135},
          std::pair{"Header corner other", posts.Other}})
        if (count > 0) AddPart(PartCode(role), count, count);
}

double HeaderEndExtra() {
    if (!Unit().MiterHeaders) return 0;
    // The conditional applies to the whole "or": either the InHouse flag or a Plus3 setting of "1"
    // gives 3, which ComputeHeaderRuns adds at both ends.
    return Start().InHouse || Settings::Text(RunningProgram().Section, "Plus3", "0") == "1" ? 3 : 0;
}

// Gathers the channel of both sides and returns the number of edges listed without a part number.
// doorSide, when given, adds the door's own pieces to each side; an empty function is skipped.
int AddChannels(const std::function<void(bool left, ChannelRuns&)>& doorSide) {
    const UnitState& u = Unit();
    ChannelRuns runs;
    int unpriced = 0;
    if (doorSide) doorSide(true, runs);
    for (int j = kLastKindSlot; j >= 0; --j)
        if (SharedVariables::SlotPresent(u.LeftSlots[j].Kind)) AddPanelChannels(true, j, runs);
    // Sides of different thickness need different parts, so the left is listed and the runs
    // emptied before the right begins. With equal flags both share one set of rows, which is why
    // RPnlHalf serves for both at the end.
    if (u.LPnlHalf != u.RPnlHalf) {
        unpriced += ListChannels(runs, u.LPnlHalf);
        runs = {};
    }
    if (doorSide) doorSide(false, runs);
    for (int j = 0; j <= kLastKindSlot; ++j)
        if (SharedVariables::SlotPresent(u.RightSlots[j].Kind)) AddPanelChannels(false, j, runs);
    return unpriced + ListChannels(runs, u.RPnlHalf);
}

namespace {

std::string WallClampRole() {
    const UnitState& u = Unit();
    // An empty role makes the row helper in AddClamps skip the wall clamps.
    if (u.clampFace != 1 && u.clampFace != 2) return {};
    return std::string("Wall clamp ") + (u.clampFace == 1 ? "beveled" : "square") +
           (u.OffsetClamps ? " offset" : "");
}
}  // namespace

void AddClamps(bool operable, bool frontByOption) {
    const UnitState& u = Unit();
    const ClampCounts n = CountClampsByType(operable);
    // Drops zero counts and empty roles, so the rows below can be requested without a check of
    // their own.
    auto row = [](const std::string& role, int count) {
        if (count > 0 && !role.empty()) AddPart(PartCode(role), count, count);
    };
    row(WallClampRole(), n.Wall);
    row("Transom wall clamp", n.OperableWall);
    row(u.MouseEarLarge ? "Large wall clamp mouse ear" : "Large wall clamp", n.LargeWall);
    row("Transom glass clamp", n.OperableGtg);
    if (u.clampFace == 1 || u.clampFace == 2) {
        // Open clamps exist only for the beveled face, and only where the caller lets the option
        // decide.
        const bool open = frontByOption && u.clampFace == 1 && u.GtgOpenClosed == 0;
        const std::string face = u.clampFace == 2 ? "square " : open ? "open beveled " : "beveled ";
        row("Glass clamp " + face + "180", n.GtgOther);
        row("Glass clamp " + face + "90", n.Gtg90);
        row("Glass clamp " + face + "135", n.Gtg135);
    }
    if (n.Clips > 0) {
        if (u.OffsetClamps) {
            row("Offset clip", n.Clips);
        } else {
            // Panel clips are ordered in packs of two, so 3 clips round up to 4 and make 2 packs.
            // Offset clips are ordered singly.
            const int packs = SharedControls::RoundUpEven(n.Clips) / 2;
            AddPart(PartCode("Panel clips"), packs, packs);
        }
    }
    row("Sleeve over wall clamp right", n.SleeveWallRight);
    row("Sleeve over wall clamp left", n.SleeveWallLeft);
}

namespace {

double EntryNumber(const char* name) { return DoorModule::ToNumber(FormValue(name)); }

bool OneOf(int code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c == code) return true;
    return false;
}

// Adds at most one seal for the hinge side and one for the strike, each once per door, all cut to
// the door height plus 1, evened up: 70 gives 71 and then 72.
void AddSeals() {
    const UnitState& u = Unit();
    const int doors = SharedVariables::DoorCount();
    const std::string length =
        basic::Str(SharedControls::RoundUpEven(EntryNumber(names::txtDrHeight) + 1)) + "~ ";
    auto seal = [&](const std::string& role) { AddPart(PartCode(role), doors, doors, length); };
    // The gap at 4 is the wall seal, handled separately because its part depends on the door glass
    // thickness.
    const char* hingeSeals[] = {nullptr, "Bulb seal", "V-seal", "L-seal", nullptr, "T-seal"};
    if (u.HingeSeal == 4)
        seal(u.TvnHalf ? "Wall seal 1/2" : "Wall seal 3/8");
    else if (u.HingeSeal > 0 && u.HingeSeal <= 5 && hingeSeals[u.HingeSeal])
        seal(hingeSeals[u.HingeSeal]);
    const bool french = FormTicked(names::optFrench);
    bool jamb = false;
    switch (u.DoorStrike) {
        case 4: {
            const bool half = (u.LPnlHalf && (FormTicked("OptHngLeft") || french)) ||
                              (u.RPnlHalf && (FormTicked("OptHngRight") || french));
            seal(half ? "H-seal 1/2" : "H-seal 3/8");
            break;
        }
        case 1:
            seal("Bulb seal");
            break;
        case 2:
            seal("V-seal");
            break;
        case 3:
            seal("L-seal");
            break;
        case 7:
            seal("T-seal");
            break;
        case 5:
        case 6:
            // Beside a half-inch panel there is no jamb row, and jamb stays false, so the mounting
            // tape can still be added for the hinge seal.
            if (!DoorModule::StrikeSidePanelIsHalfInch()) {
                seal(u.DoorStrike == 5 ? "Strike jamb 180" : "Strike jamb 135");
                jamb = true;
            }
            break;
        default:
            break;
    }
    // One tape row serves hinge and strike together, and a strike jamb suppresses it for both. The
    // two code lists differ because the T-seal is 5 on the hinge and 7 on the strike.
    if (!jamb && (OneOf(u.HingeSeal, {1, 2, 5}) || OneOf(u.DoorStrike, {1, 2, 7})))
        AddPart(PartCode("Mounting tape"), doors, doors);
}

void AddSweep() {
    const UnitState& u = Unit();
    if (u.DoorSweep < 1 || u.DoorSweep > 3 || (u.DoorSweep == 3 && u.TvnHalf)) return;
    const double width = EntryNumber(names::txtDoorWidth);
    const char* roles[] = {nullptr, "Stick-on sweep",
                           u.TvnHalf ? "Dual wipe sweep 1/2" : "Dual wipe sweep 3/8",
                           "H-wipe sweep"};
    const std::string role = roles[u.DoorSweep];
    // Up to 32 wide a single precut sweep is ordered and the cut lengths below are not reached,
    // for a French door too.
    if (width <= 32) {
        AddPart(PartCode(role + " precut"), 1, 1);
        return;
    }
    std::string length;
    HeavyGlassForm* form = ActiveForm();
    if (FormTicked(names::optFrench) && form)
        length = basic::Str(basic::Round(form->D1().value_or(0)) + 2) + "~" +
                 basic::Str(basic::Round(form->D2().value_or(0)) + 2);
    else
        length = basic::Str(basic::Round(width) + 2);
    // A door 34 wide takes 36 / 144 = 0.25 of the stick-on stock, or 36 / 98 of the others.
    AddPart(PartCode(role), (width + 2) / (u.DoorSweep == 1 ? 144 : 98), 1, length);
}

}  // namespace

// Call this before adding rows, and add them only if it returns true; rows added earlier would be
// cleared.
bool StartUnitParts() {
    const UnitState& u = Unit();
    // Tested before the lock, so a glass-only unit has its list rebuilt even when the parts are
    // locked. Otherwise a lock leaves both the list and the last header as they were.
    if (u.glassOnly) {
        ClearPartsList();
        AddStockDoorGlass();
        return false;
    }
    if (u.partsLocked) return false;
    ClearPartsList();
    LastHeader() = {};
    return true;
}

void AddStockDoorGlass() {
    const std::string& stock = mGlass::GlassPieces().StockDoorPart;
    if (stock.empty() || Unit().noDoor || FormTicked(names::ckGlassKD)) return;
    const int doors = SharedVariables::DoorCount();
    AddPart(stock, doors, doors);
}

void AddDoorHardware() {
    const UnitState& u = Unit();
    AddDams(EntryNumber(names::txtDoorWidth) + 2);
    // 0 means no handle, and 6 is a choice that orders no part.
    if (u.DoorHandle > 0 && u.DoorHandle != 6) {
        const int doors = SharedVariables::DoorCount();
        AddPart(PartCode("Handle " + std::to_string(u.DoorHandle)), doors, doors);
    }
    AddSeals();
    AddSweep();
}

// The rules decide whether there is a header and how transom and front clamps are counted; the
// other rows follow from the unit alone. AtTop 6 is no channel choice, so a unit with sleeve-over
// clamps gets no top channel from AddChannels.
void AddPanelRows(const PanelRowRules& rules) {
    const UnitState& u = Unit();
    const double doorWidth = EntryNumber(names::txtDoorWidth);
    if (u.AtTop == 6) AddSleeveOverClamps();
    const HandleFamily family = SharedVariables::HandleFamilyOf(u.DoorHandle);
    AddTowelBarsAndHooks([family](const ManualTbarRecord& t) { return TowelBarRole(t, family); });
    if (u.Threshold) {
        const ThresholdRuns t = ComputeThresholdLengths(doorWidth);
        AddPart(PartCode("Threshold"), t.Total / 98, 1, t.Cuts);
    }
    if (rules.Header) AddHeader(doorWidth, HeaderEndExtra());
    if (!u.NoChannel && DoorModule::HasPanels()) AddChannels();
    AddClamps(rules.Operable, rules.FrontByOption);
    AddInstallPacks();
    AddExtraHardware();
}

void AddInstallPacks() {
    const int n = SharedVariables::CountPanels();
    if (n > 0 && !Unit().NoInstall) AddPart(PartCode("Install pack"), n, n);
}

std::string ExtraHardwarePart(int code) {
    // These codes never reach the role table, so they give no part even if it has a row for them.
    if (code < 0 || code > 22 || code == 11) return {};
    std::string role = "Extra hardware " + std::to_string(code);
    // Only these three items come in a version per glass thickness: 18 becomes "Extra hardware 18
    // 3/8" or "Extra hardware 18 1/2".
    if (code >= 17 && code <= 19)
        role += SharedVariables::ExtraHardwareHalfInch() ? " 1/2" : " 3/8";
    return PartCode(role);
}

// The position in xHardware is the item's code, so reordering that array would order different
// parts.
void AddExtraHardware() {
    const UnitState& u = Unit();
    for (size_t i = 0; i < u.xHardware.size(); ++i) {
        const int count = u.xHardware[i];
        const std::string part = count > 0 ? ExtraHardwarePart(static_cast<int>(i)) : "";
        // A count a file gives an item without a part orders nothing.
        if (!part.empty()) AddPart(part, count, count, "extra requested");
    }
}

}  // namespace heavyglass::mParts
