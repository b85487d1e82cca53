// The routines the products' parts rules share (module mParts): part codes
// by role from the catalogue's role table, channel pieces of the side
// panels, clamp and post-angle counts, header runs and pieces, threshold
// pieces, install packs and extra hardware. Each product's AddUnitParts
// names the roles it lists; the codes are data (TvnPartRoles).
#pragma once

#include <functional>
#include <string>
#include <vector>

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
// A piece of `length` added to an edge's total and cut list.
void AddChannelPiece(double& total, std::string& cuts, double length);
// The channel pieces of a side panel (slot 0..5) for the edges whose
// choice is a channel, added to `runs`.
void AddPanelChannels(bool left, int slot, ChannelRuns& runs);
// Up to three rows (wall, bottom, top) of the runs in the given thickness;
// the number of rows whose choice has no channel in that thickness (a row
// without a part number, which prices nothing).
int ListChannels(const ChannelRuns& runs, bool halfInch);
// The channel rows of the unit: the left panels outward in, then the right
// ones inward out, each side listed apart when the two sides' glass
// differs. `doorSide` adds the pieces a product has beside the door on a
// side (left first) before that side's panels. The rows without a part.
int AddUnitChannels(const std::function<void(bool left, ChannelRuns&)>& doorSide = {});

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

// Dams under a door of `width`: the price quantity by the stock lengths,
// the even width as the length text.
void AddDams(double width);
// Sleeve-over glass clamps over the posts of slots 1..5 of both sides, by
// the angle's size: 90, 135, and the rest above 90 up to 180.
void AddSleeveOverClamps();

// The manual towel bars (not customer supplied) by the handle's family and
// the bar's span, and the robe hooks.
enum class HandleFamily { Plain, Deluxe, Ladder, Other };
void AddTowelBarsAndHooks(HandleFamily family);

// The wall clamp of the clamp face (1 beveled, 2 square), offset-back with
// OffsetClamps; empty for another face.
std::string WallClampRole();
// The clamp rows of the counts: wall clamps, the operable transom's, large
// wall clamps, glass-to-glass clamps of the family ("beveled ", empty: none)
// at 180, 90 and 135, panel clips (in pairs, or offset-back ones) and the
// sleeve-over wall clamps.
void AddClampRows(const ClampCounts& n, const std::string& glassClampFamily, bool mouseEar);

// The install pack per panel, unless the unit is not installed.
void AddInstallPacks();
// The part of extra-hardware item 0..22: role "Extra hardware <i>", the
// glass thickness appended where the catalogue splits by it; empty for
// item 11 and outside the items.
std::string ExtraHardwarePart(int code);
// A row of each extra-hardware item with a count.
void AddExtraHardware();

}  // namespace heavyglass::mParts
