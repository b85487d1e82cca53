// The routines the products' parts rules share (module mParts): part codes
// by role from the catalogue's role table, channel pieces of the side
// panels, clamp and post-angle counts, header runs and pieces, threshold
// pieces, install packs and extra hardware. Each product's AddUnitParts
// names the roles it lists; the codes are data (TvnPartRoles).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"

namespace heavyglass::mParts {

// The base code of a role for the running program; empty when the role
// table has none (the row then prices nothing).
std::string PartCode(const std::string& role);

// U-channel of an edge choice (1 Low, 2 Hi, 7 X-Hi Profile) and glass
// thickness, and its stock length in inches; empty and 0 for other choices.
std::string ChannelPartNumber(int choice, bool halfInch);
double ChannelStockLength(int choice, bool halfInch);
// The shortest channel cut.
double MinCutLength(double length);

// Totals in whole inches and cut lists ("~" after each piece) per edge.
struct ChannelRuns {
    double Wall = 0, Bottom = 0, Top = 0;
    std::string WallCuts, BottomCuts, TopCuts;
};
// The channel pieces of a side panel (slot 0..5) for the edges whose
// choice is a channel, added to `runs`.
void AddPanelChannels(bool left, int slot, ChannelRuns& runs);
// Up to three rows (wall, bottom, top) of the runs in the given thickness;
// the number of rows whose choice has no channel in that thickness (a row
// without a part number, which prices nothing).
int ListChannels(const ChannelRuns& runs, bool halfInch);
// A piece of `length` added to an edge's total and cut list.
void AddChannelPiece(double& total, std::string& cuts, double length);

// Clamps of the automatic lists by group.
struct ClampCounts {
    int Wall = 0, Clips = 0, LargeWall = 0, SleeveWallRight = 0, SleeveWallLeft = 0;
    int Gtg90 = 0, Gtg135 = 0, GtgOther = 0;
    int OperableWall = 0, OperableGtg = 0;
};
// `operable`: the transom opens, its clamps are counted apart.
ClampCounts CountClampsByType(bool operable);

// Posts of slots 0..5 on both sides by absolute angle: 90, 135, and any
// other but 0 and 180.
struct PostAngleCounts {
    int At90 = 0, At135 = 0, Other = 0;
};
PostAngleCounts CountPostAngles();

// The header over the unit: the runs between corners and their cut pieces.
struct HeaderRuns {
    double Total = 0;
    std::string Cuts;                    // piece lengths, each followed by "~"
    std::vector<double> Runs;            // run lengths between corners
    std::vector<int> Corners;            // the angle closing each run but the last
    std::vector<std::string> PieceList;  // "length ; left end ; right end"
};
// Walks left slots 5..0, the door, right slots 0..5, closing a run at every
// post that is not inline; `endExtra` is added to both end pieces' lengths.
HeaderRuns ComputeHeaderRuns(double doorWidth, double endExtra);
// The header module state of the last build (the cut sheet prints PieceList).
HeaderRuns& LastHeader();
// Feet of header cover over the panels: width with buttresses per side
// (a 1/2-inch side left out), rounded up to whole feet.
double HeaderFeet();
// The allowance at a header end of the given corner angle.
double HeaderEndAllowance(double angle);

// Threshold pieces: the door with its inline panels, then every right item
// that is no inline and no buttress; each piece whole inches of length + 4.
struct ThresholdRuns {
    double Total = 0;
    std::string Cuts;
};
ThresholdRuns ComputeThresholdLengths(double doorWidth);

// The rows the products' rules share. Sleeve-over glass clamps by the post
// angles of slots 1 and up: 90, 135, and 180 with every other angle above 90.
void AddSleeveOverClamps();
// A bar of each manual towel-bar record the customer does not supply, by
// the role `roleOf` gives it (none for an empty role), and the robe hooks.
void AddTowelBarsAndHooks(const std::function<std::string(const ManualTbarRecord&)>& roleOf);
// The plain bars: back-to-back in 18 and 24 inches, single in 18, 20, 24, 27.
std::string PlainTowelBarRole(const ManualTbarRecord& t);
// The bar of the handle's family: plain as above, deluxe in 24 and 30,
// ladder in 18 and 24, none back-to-back; empty for any other.
std::string TowelBarRole(const ManualTbarRecord& t, HandleFamily family);
// Dams under a door of `width`: the price quantity by the stock lengths,
// the even width as the length text.
void AddDams(double width);
// The header: kit, bars in stock lengths, the bar over the door opening
// (programs with a door), the cover by the foot and the corners.
void AddHeader(double doorWidth, double endExtra);
// The cut length added to each mitered header end piece (Plus3 of the
// program's section, or in-house: 3).
double HeaderEndExtra();
// The channel rows of both sides' panels, each side in its own thickness;
// `doorSide` adds the pieces a product has beside the door on a side (left
// first) before that side's panels. The number of rows without a part.
int AddChannels(const std::function<void(bool left, ChannelRuns&)>& doorSide = {});
// The wall, large, glass-to-glass, clip and sleeve-over clamps of the
// automatic lists. `operable`: the transom opens. `frontByOption`: the
// beveled glass-to-glass clamps are open-front unless GTG-OpenClosed says
// closed (else always closed-front).
void AddClamps(bool operable, bool frontByOption);

// The door programs' entry: with glass only the list is the stock door
// glass alone; a locked list stays as it stands; otherwise the list and the
// header are emptied. False when no further rows are to come.
bool StartUnitParts();
// The door's stock glass for each leaf, unless it is KD or there is no door.
void AddStockDoorGlass();
// The door's dams, handle, hinge and strike seals with their tape, and sweep.
void AddDoorHardware();
// The rows with or without a door, from the sleeve-over clamps on: towel
// bars of the handle's family and hooks, threshold, the header when
// `Header`, channels beside panels, clamps (as AddClamps), install packs
// and extra hardware.
struct PanelRowRules {
    bool Header = false;
    bool Operable = false;
    bool FrontByOption = false;
};
void AddPanelRows(const PanelRowRules& rules);

// The install pack per panel, unless the unit is not installed.
void AddInstallPacks();
// The part of extra-hardware item 0..22: role "Extra hardware <i>", the
// glass thickness appended where the catalogue splits by it; empty for
// item 11 and outside the items.
std::string ExtraHardwarePart(int code);
// A row of each extra-hardware item with a count.
void AddExtraHardware();

}  // namespace heavyglass::mParts
