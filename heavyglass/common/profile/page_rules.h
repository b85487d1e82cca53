// What a program's cut-sheet pages do differently from the hinged door's: a
// row of the program's profile (Program::Pages), read by the shared pages
// (documents/product_pages.h) where they differ.
#pragma once

#include "heavyglass/common/profile/cutout_layout.h"

namespace heavyglass {

struct PageRules {
    // The title: the door style, two blanks, the finish, then the start
    // form's colour in brackets where ColourInBrackets, the separator and
    // the door glass; else the program's words, the finish and the glass.
    bool StyleTitle = true;
    bool ColourInBrackets = false;
    const char* GlassSeparator = "  ";
    double PartsFontSize = 9;
    // The parts page's title ends its line, and for Rain glass the line
    // after it asks the dealer to phone for the price.
    bool RainPhoneLine = false;
    // The parts page lists the header's cut pieces (mitered headers on a
    // header top).
    bool HeaderPieces = true;
    // The door page's "Customer Supplies This Panel (KD)" at this x, on a
    // line of its own; a panel page's too where PanelKdX is above 0, else
    // in column 7 after an empty line.
    double DoorKdX = 255;
    double PanelKdX = 0;
    CutoutLayout Cutouts = {.X = 5500, .Y = 3500, .RowGap = 100, .SecondX = 7500};
    // The door page's cut-out pictures where they stand apart; null: as
    // the other pages'.
    const CutoutLayout* DoorCutouts = nullptr;
    // The glass pages' "All cutout/notch locations dimensioned from glass edge".
    bool CutoutNote = true;
    // The pivot notches' top and bottom templates, drawn with each notch's
    // own distance; else a notch shows its name like any unpictured cut-out.
    bool NotchTemplates = true;

    // The banner leaves the door's thickness out and, for a unit in 1/2-inch
    // glass, notes so below the title in these words; null: the door's
    // thickness leads the title.
    const char* HalfInchNote = nullptr;

    // The unit description.
    const char* LeftWall = "Left wall: ";
    const char* RightWall = "Right wall: ";
    // Angled walls ("Wall  45 deg") print no panel block.
    bool SkipsAngledWalls = true;
    // A panel's "KD THIS PANEL." follows its corner text.
    bool KdAfterCorner = false;
    // "Door: " names the hinge series.
    bool DoorHingeSeries = true;
    const char* AfterHandle = "";
    const char* AfterHingeSeal = " @ Hinge, ";
    bool BasePlate = false;
    // ", with 12" Fixed transom. " under "Curb to Transom".
    bool TransomLine = true;
    // The header gap is a standard deduct, and the top gap of the door
    // style is named when it is off its standard.
    bool GapsByStyle = true;
    // Printed when the hinge notch is off its series' standard; null: never.
    const char* NotchLine = "Non-Standard Axlara Notch Dimensions:";
    // " Clamps 6" from top/btm. " when the clamp distance is not 8.
    bool ClampEdgeLine = true;
};

// The pages of a unit hung on no hinges, where they differ from the hinged
// door's: Turnara's pivot door's, which Fixara's panels change.
inline constexpr PageRules kUnhingedPages{
    .ColourInBrackets = true,
    .GlassSeparator = " ~ ",
    .PartsFontSize = 8,
    .Cutouts = {.X = 7000, .Y = 3500, .RowGap = 10, .Column = true},
    .NotchTemplates = false,
    .LeftWall = " Left wall ",
    .RightWall = " Right wall ",
    .SkipsAngledWalls = false,
    .DoorHingeSeries = false,
    .AfterHandle = ", ",
    .AfterHingeSeal = " @ Hinge ",
    .BasePlate = true,
    .TransomLine = false,
    .GapsByStyle = false,
    .NotchLine = nullptr,
    .ClampEdgeLine = false};

}  // namespace heavyglass
