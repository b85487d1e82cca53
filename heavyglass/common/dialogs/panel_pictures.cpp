/*
 * Classes a panel's kind text into a shape, and turns a shape and side into a picture name, a
 * strip code or a drawing. Each outline is stored once, as the left panel in a unit square; a
 * right panel is the same outline with x mirrored, scaled to the pixels asked for. Names and codes
 * go out through one pair of functions and come back through another, so a new shape has to be
 * added to both directions alike. Nothing is cached: each request draws a new picture.
 */
#include "heavyglass/common/dialogs/panel_pictures.h"

#include <vector>

#include "platform/draw/picture.h"

namespace heavyglass {

namespace {

// The search is case-sensitive and finds the mark anywhere, so "Nch Return" carries "Nch".
bool HasMark(const std::string& text, const char* mark) {
    return text.find(mark) != std::string::npos;
}

struct Letter {
    char c;
    double x, y;
};
struct Outline {
    std::vector<draw::PointF> glass;   // in a unit square, y down; the far edge at x = 0
    std::vector<draw::PointF> ground;  // a buttress block under the glass
    std::vector<Letter> letters;
};

// The left panel's shapes: the door side is on the right, the steps on the far side.
Outline OutlineOf(PanelShape shape) {
    // Where there is a ground block, its upper edge repeats the glass's lower edge point for
    // point, so the two meet without a gap. A changed step has to be changed in both lists, and
    // its letters moved with it.
    switch (shape) {
        case PanelShape::Level:
        case PanelShape::Plain:
            return {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}, {{'A', 0.5, 0.9}}};
        case PanelShape::Buttress:
            return {{{0, 0}, {1, 0}, {1, 0.75}, {0, 0.75}},
                    {{0, 0.75}, {1, 0.75}, {1, 1}, {0, 1}},
                    {{'A', 0.5, 0.65}, {'B', 0.5, 0.88}}};
        case PanelShape::ButtressNotch:
            return {{{0, 0}, {1, 0}, {1, 0.8}, {0.45, 0.8}, {0.45, 0.6}, {0, 0.6}},
                    {{0, 0.6}, {0.45, 0.6}, {0.45, 0.8}, {1, 0.8}, {1, 1}, {0, 1}},
                    {{'A', 0.72, 0.72}, {'B', 0.72, 0.9}, {'C', 0.22, 0.52}, {'D', 0.5, 0.7}}};
        case PanelShape::Notched:
            return {{{0, 0}, {1, 0}, {1, 1}, {0.4, 1}, {0.4, 0.75}, {0, 0.75}},
                    {{0, 0.75}, {0.4, 0.75}, {0.4, 1}, {0, 1}},
                    {{'A', 0.7, 0.9}, {'B', 0.3, 0.88}, {'C', 0.2, 0.67}}};
        case PanelShape::DoubleNotch:
            return {
                {{0, 0}, {1, 0}, {1, 1}, {0.6, 1}, {0.6, 0.85}, {0.3, 0.85}, {0.3, 0.7}, {0, 0.7}},
                {{0, 0.7}, {0.3, 0.7}, {0.3, 0.85}, {0.6, 0.85}, {0.6, 1}, {0, 1}},
                {{'A', 0.8, 0.9},
                 {'B', 0.5, 0.93},
                 {'C', 0.45, 0.77},
                 {'D', 0.2, 0.78},
                 {'E', 0.15, 0.62}}};
        case PanelShape::Door:
            break;
    }
    // The door is a bare rectangle without letters; DrawDoor adds its marks.
    return {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}, {}};
}

// Scales the unit square into the picture less a 6 pixel margin, flipping x for a right panel. At
// width 66 the inner width is 54, so x = 0.45 lands on 6 + 24.3 = 30.3, or mirrored on 6 + 29.7 =
// 35.7.
std::shared_ptr<draw::Picture> Draw(const Outline& o, bool mirror, int width, int height,
                                    bool letters) {
    auto pic = std::make_shared<draw::Picture>(width, height);
    pic->SetScaleMode(draw::ScaleMode::Pixels);
    pic->SetBackColor(draw::vbWhite);
    const double m = 6, w = width - 2 * m, h = height - 2 * m;
    // Takes the points by value, so the outline passed in stays in unit coordinates.
    auto place = [&](std::vector<draw::PointF> pts) {
        for (draw::PointF& p : pts) {
            p.x = m + (mirror ? 1 - p.x : p.x) * w;
            p.y = m + p.y * h;
        }
        return pts;
    };
    // The block is filled before the glass is outlined, so the grey does not cover the black line
    // along their shared edge.
    if (!o.ground.empty()) pic->FillPolygonRegion(place(o.ground), draw::RGB(200, 200, 200));
    pic->SetForeColor(draw::vbBlack);
    pic->SetDrawWidth(2);
    pic->Polygon(place(o.glass));
    if (letters) {
        pic->SetFontName("Arial");
        pic->SetFontSize(8);
        pic->SetFontBold(true);
        for (const Letter& l : o.letters) {
            // Only the letter's position is mirrored, never the glyph, so it stays beside its own
            // edge and still reads properly.
            const double x = m + (mirror ? 1 - l.x : l.x) * w;
            pic->TextOut(x, m + l.y * h - 7, std::string(1, l.c), draw::TextAlign::Center);
        }
    }
    return pic;
}

// A door leaf: hinge marks on the hinge edge, the pull on the other.
std::shared_ptr<draw::Picture> DrawDoor(bool hingedLeft, int size) {
    auto pic = Draw(OutlineOf(PanelShape::Door), false, size, size, false);
    const double m = 6, w = size - 2 * m;
    // At size 77 the inner width is 65: a left hinge mark spans x 8 to 12 and the pull 61 to 63;
    // hinged on the right they span 65 to 69 and 14 to 16.
    const double hinge = hingedLeft ? m + 2 : m + w - 6;
    const double pull = hingedLeft ? m + w - 10 : m + 8;
    for (double y : {0.2, 0.75})
        pic->Line(hinge, m + y * w, hinge + 4, m + y * w + 8, draw::vbBlack,
                  draw::LineBox::BoxFill);
    pic->Line(pull, m + 0.4 * w, pull + 2, m + 0.6 * w, draw::vbBlack, draw::LineBox::BoxFill);
    return pic;
}

}  // namespace

// The order of the tests decides. "Lev" wins over the other marks, "But" over "Nch", and "Dbl"
// counts only together with "Nch" and without "But": "Dbl Nch Return" is a DoubleNotch. A text
// with none of the marks is Plain.
PanelShape ShapeOfKind(const std::string& kind) {
    if (kind == "Door") return PanelShape::Door;
    if (HasMark(kind, "Lev")) return PanelShape::Level;
    if (HasMark(kind, "But"))
        return HasMark(kind, "Nch") ? PanelShape::ButtressNotch : PanelShape::Buttress;
    if (HasMark(kind, "Nch"))
        return HasMark(kind, "Dbl") ? PanelShape::DoubleNotch : PanelShape::Notched;
    return PanelShape::Plain;
}

std::string PictureName(PanelShape shape, bool left) {
    const std::string side = left ? "Left" : "Right";
    switch (shape) {
        // The level outline is symmetric, so one name serves both sides.
        case PanelShape::Level:
            return "LevelPanel";
        case PanelShape::Buttress:
            return side + "ButPanel";
        case PanelShape::ButtressNotch:
            return side + "ButNotch";
        case PanelShape::Notched:
            return side + "Notch";
        case PanelShape::DoubleNotch:
            return side + "DblNotch";
        default:
            return "";
    }
}

int StripCode(PanelShape shape, bool left) {
    switch (shape) {
        case PanelShape::Level:
            return 1;
        case PanelShape::Buttress:
            return 2;
        case PanelShape::ButtressNotch:
            return left ? 5 : 6;
        case PanelShape::Notched:
            return left ? 3 : 4;
        case PanelShape::DoubleNotch:
            return left ? 7 : 8;
        case PanelShape::Door:
            return left ? 9 : 10;
        default:
            return 0;
    }
}

// Finds the shape by composing the name of each shape and side again and comparing, so PictureName
// stays the one place that spells them. "LevelPanel" matches first as a left panel and is drawn
// unmirrored. Plain and Door are not tried, so an empty name gives null.
std::shared_ptr<draw::Picture> PanelPicture(const std::string& name, int width, int height,
                                            bool letters) {
    for (PanelShape s : {PanelShape::Level, PanelShape::Buttress, PanelShape::ButtressNotch,
                         PanelShape::Notched, PanelShape::DoubleNotch})
        for (bool left : {true, false})
            if (PictureName(s, left) == name)
                return Draw(OutlineOf(s), !left, width, height, letters);
    return nullptr;
}

std::shared_ptr<draw::Picture> StripPicture(int code, int size) {
    if (code == 9 || code == 10) return DrawDoor(code == 9, size);
    // Indexed by strip code, so the order must follow StripCode.
    static const PanelShape shapes[] = {
        PanelShape::Plain,         PanelShape::Level,       PanelShape::Buttress,
        PanelShape::Notched,       PanelShape::Notched,     PanelShape::ButtressNotch,
        PanelShape::ButtressNotch, PanelShape::DoubleNotch, PanelShape::DoubleNotch};
    // A code outside the table is drawn as the plain panel, so the result is never null.
    if (code < 0 || code > 8) code = 0;
    const bool right = code == 4 || code == 6 || code == 8;
    return Draw(OutlineOf(shapes[code]), right, size, size, false);
}

}  // namespace heavyglass
