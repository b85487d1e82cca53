// modAxlara: what Axlara's product module holds beyond the shared modules:
// its finishes, the four door styles with their stock door and note, the
// pivot series' notch settings and their standard, the door-deduct test,
// the transom that comes with a style and the reset of a new unit. Used by
// Axlara's start form, product form and unit file.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/door_module.h"

namespace heavyglass::modAxlara {

// The helpers every door program's module has (kind tests, plumb and level
// values, fillers, door weight, file dialogs).
using namespace DoorModule;

inline constexpr const char* kColorNames[] = {"Chrome", "Brushed Nickel", "Oil-Rubbed Bronze",
                                              "Polished Nickel", "Matte Black"};
inline constexpr int kColorCodes[] = {0, 9, 8, 11, 7};

// The door styles by list position (PivotDoorStyle).
inline constexpr const char* kDoorStyles[] = {"Curb to Soffit", "Curb to Header",
                                              "Curb to Wall Block", "Curb to Transom"};
// A style's position, or -1 for a text that names none.
int DoorStyleOf(const std::string& text);
// The list text of a style, empty for none.
std::string DoorStyleText(int style);

// The stock door's size for a style: 29 5/8 wide, 3/8 more unless the inline
// panels take the door deduct; the style's height plus the threshold's.
struct StockDoorSize {
    double Width, Height;
};
StockDoorSize StockDoor(int style);
// The note the start form shows under the door height for a style.
std::string DoorHeightNote(int style);

// The transom comes with the style "Curb to Transom".
bool HasTransom();

// The series of that HngType, or null.
const HingeSeries* SeriesOf(int hingeType);
// The series' five notch settings of section Axlara into the unit; nothing
// for a type of no series.
void LoadSeriesNotch(int hingeType);

// The notch against the series' standard: the hole is 0.5 for both series;
// any other type is non-standard in span and edge.
bool IsNonStandardNotchHole();
bool IsNonStandardNotchSpan();
bool IsNonStandardNotchEdge();
// HngEdge is not the series' (any other series: true).
bool IsNotchEdgeOff();
// The series' standard notch and hinge distance (any other series counts
// as standard); unless `quiet` a non-standard one is told. The result is
// the unit's StandardNotch.
bool IsStandardNotch(bool quiet);
// The bottom gap, width deduct and header gap are the standard ones and the
// inline panels do not take the deduct (the top gap to a soffit does not
// count); unless `quiet` a non-standard set is told. The result is the
// unit's DoorDeductsStandard.
bool CheckDoorDeducts(bool quiet);

// The install styles the list offers, in its order: all five, but with
// panels beside the door no lift-drop, and for a wall block whose door
// reaches the unit height neither of the first two.
std::vector<int> InstallStylesOffered(int doorStyle, bool panels, bool heightsEqual);

// What the pivot checks read of the form.
struct PivotCheck {
    bool HasDoor = true;
    int Leaves = 1;
    double DoorWeight = 0;
    std::string DoorWidth;  // the box's text
    bool HingeLeft = false, HingeRight = false, French = false;
    std::string LeftWallPlumb = "Plumb", RightWallPlumb = "Plumb";
};
// The error lines of the pivots: 1/2-inch glass on the standard series, a
// leaf over its series' rating, a wall block's hinges off the series'
// distance, hinges nearer the edge than 1 3/4 or further in than a
// quarter of the door, a wall block's wall leaning out more than 3/16 on
// a hinged side, and the heavy-duty series under a transom.
std::vector<std::string> PivotLines(const PivotCheck& v);

// The unit state of a new unit.
void ResetUnit();

}  // namespace heavyglass::modAxlara
