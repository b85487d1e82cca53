// The main menu's picture pages: four pages of eighteen slots, each with
// the tag that names what it opens, the name of its picture and its tool
// tip, and the drawing of each picture as a small plan of its layout (back
// wall, side walls, buttresses, door, panels and returns) labelled with the
// form it opens. Used by the main menu Config.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace draw {
class Canvas;
class Picture;
}  // namespace draw

namespace hubara::ConfigPictures {

inline constexpr int kPageCount = 4;
inline constexpr int kSlotsPerPage = 18;

// Picture size in twips (120 x 96 pixels).
inline constexpr double kPictureWidth = 1800;
inline constexpr double kPictureHeight = 1440;
// The start form's (176 x 96 pixels).
inline constexpr double kStartPictureWidth = 2640;
inline constexpr double kStartPictureHeight = 1440;

struct Slot {
    const char* tag;       // form name, "S", "F", "B1".."B7"; "" for an empty slot
    const char* resource;  // picture name; "" for an empty slot
    const char* toolTip;   // null: the tag
    bool inHouseOnly = false;
};

// Slot s (1..18) of page p (1..4).
const Slot& PageSlot(int page, int slot);

// The plan of a picture as a row of elements from left to right: "D" door,
// "I" level inline, "i" inline on a buttress, "n" notched inline, "P" fixed
// panel, "B" bypass doors; "[" / "]" a level return, "{" / "}" a return on a
// buttress. Empty for an unknown picture.
std::string_view LayoutOf(std::string_view resource);

// The label drawn under a picture: the form name of its tag, or for the
// menu slots "Stand Alone", "Fixed Panel" and "Bypass 0n0".
std::string LabelOf(const Slot& slot);

// Clears the canvas and draws the picture's plan with the label, in pixels.
void DrawLayoutPicture(draw::Canvas& canvas, std::string_view resource, const std::string& label);

// The start form's two pictures.
struct Shown {
    const char* resource;
    const char* label;
};
inline constexpr Shown kStartFormPictures[] = {{"D042LCL", "Lumora Hinge"},
                                               {"B060L", "Tevana Bypass"}};

// Draws the start form's pictures and the main menu's first page ahead, at
// the sizes their boxes have; run before any form is made (the desktop
// start does it on a helper while Qt loads).
void PrepareStartPictures();

// As DrawLayoutPicture, the pixels and the drawing state it leaves copied
// from a picture PrepareStartPictures drew where it drew this one.
void ShowLayoutPicture(draw::Picture& picture, std::string_view resource, const std::string& label);

}  // namespace hubara::ConfigPictures
