// The gable form's four fixed sketches, drawn in the manner of the main
// menu's pictures (same size, colours and line weights): the unit seen from
// the front, the tall wall on the door's side, the sloped ceiling falling to
// the low wall behind the panel, the panel's clipped corner, the door's
// hinges and handle, and the sides named underneath.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "main/forms/hinged/gable/gable_form.h"
#include "platform/draw/picture.h"

namespace hubara {

namespace {

constexpr int kWidth = 120, kHeight = 96;
constexpr draw::Color kWall = draw::RGB(110, 110, 110);
constexpr draw::Color kGlass = draw::RGB(40, 130, 210);
constexpr draw::Color kDoor = draw::RGB(0, 60, 150);
constexpr draw::Color kLabel = draw::RGB(0, 0, 0);

// Heights and places along the front, from the door's wall (0) to the
// panel's wall (1).
constexpr double kFloor = 74, kTall = 8, kLow = 34;
constexpr double kLeft = 12, kRight = 108;
constexpr double kDoorEnd = 0.36, kSlopeStart = 0.52, kGap = 3;

}  // namespace

std::shared_ptr<draw::Picture> GableSketch(const std::string& resource) {
    auto picture = std::make_shared<draw::Picture>(kWidth, kHeight);
    draw::Canvas& c = *picture;
    c.SetScaleMode(draw::ScaleMode::Pixels);
    c.SetBackColor(draw::vbWhite);
    c.Cls();
    const bool doorLeft = resource.size() > 3 && resource[3] == 'L';
    const bool hingeLeft = resource.size() > 4 && resource[4] == 'L';
    // x of a place along the front, seen from the door's wall.
    auto x = [doorLeft](double at) {
        return doorLeft ? kLeft + at * (kRight - kLeft) : kRight - at * (kRight - kLeft);
    };
    // Ceiling height over a place: level, then falling to the low wall.
    auto ceiling = [](double at) {
        if (at <= kSlopeStart) return kTall;
        return kTall + (kLow - kTall) * (at - kSlopeStart) / (1 - kSlopeStart);
    };

    c.SetDrawStyle(draw::DrawStyle::Solid);
    c.SetDrawWidth(4);
    c.Line(x(0), kTall - 2, x(0), kFloor + 2, kWall);
    c.Line(x(1), kLow - 2, x(1), kFloor + 2, kWall);
    c.Line(x(0), kTall - 2, x(kSlopeStart), kTall - 2, kWall);
    c.Line(x(kSlopeStart), kTall - 2, x(1), kLow - 2, kWall);
    c.Line(kLeft - 6, kFloor + 2, kRight + 6, kFloor + 2, kWall);

    // The door under the level ceiling, hinged on its side of the picture.
    c.SetDrawWidth(3);
    const double d0 = x(0) + (doorLeft ? kGap : -kGap), d1 = x(kDoorEnd);
    const double top = kTall + kGap;
    for (auto [x1, y1, x2, y2] :
         {std::array{d0, top, d1, top}, std::array{d1, top, d1, kFloor},
          std::array{d1, kFloor, d0, kFloor}, std::array{d0, kFloor, d0, top}})
        c.Line(x1, y1, x2, y2, kDoor);
    const double hingeX = hingeLeft ? std::min(d0, d1) : std::max(d0, d1);
    const double handleX = hingeLeft ? std::max(d0, d1) - 5 : std::min(d0, d1) + 5;
    c.SetDrawWidth(2);
    for (double y : {top + 8, kFloor - 10}) c.Line(hingeX - 2, y, hingeX + 2, y, kLabel);
    c.Line(handleX, (top + kFloor) / 2 - 6, handleX, (top + kFloor) / 2 + 6, kLabel);

    // The panel, its top corner cut along the slope.
    c.SetDrawWidth(3);
    const double p0 = kDoorEnd + 0.03;
    std::vector<std::array<double, 2>> edge{{x(p0), kFloor},
                                            {x(p0), top},
                                            {x(kSlopeStart), top},
                                            {x(1) + (doorLeft ? -kGap : kGap), ceiling(1) + kGap},
                                            {x(1) + (doorLeft ? -kGap : kGap), kFloor}};
    for (size_t i = 0; i < edge.size(); ++i) {
        const auto& a = edge[i];
        const auto& b = edge[(i + 1) % edge.size()];
        c.Line(a[0], a[1], b[0], b[1], kGlass);
    }

    c.SetDrawWidth(1);
    c.SetFontName("Arial");
    c.SetFontSize(8);
    c.SetFontBold(true);
    c.SetForeColor(kLabel);
    const std::string panel = doorLeft ? "Right" : "Left";
    c.TextOut(kWidth / 2.0, kHeight - 18,
              "Panel " + panel + ", Hinge " + (hingeLeft ? "Left" : "Right"),
              draw::TextAlign::Center);
    return picture;
}

}  // namespace hubara
