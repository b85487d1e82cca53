/*
 * Writes the dimension texts onto one drawn panel or door: first the seat or step lengths, then
 * the width, then the heights at its two wall ends. The element's kind text decides which apply,
 * through the marks "Lev", "Dbl" and "But" found anywhere in it. Lengths taken from the outline
 * are placed by corner number, so the corners must keep their order.
 */
#include "heavyglass/pivot/scene_labels.h"

#include <string>
#include <vector>

#include "heavyglass/common/scene/scene_paint.h"

namespace heavyglass {

namespace {

constexpr const char* kPad1 = " ";
constexpr const char* kPad3 = "   ";

bool Has(const std::string& kind, const char* mark) { return kind.find(mark) != std::string::npos; }

// The height a wall-end label gives, scene units: a double step drops the
// rise its wall end stands on; a single step keeps the element's height.
double WallEndHeight(const scene::PlanElement& e) {
    if (!Has(e.Kind, "Dbl")) return e.Height;
    // "Lev" is tested before "But", so a kind with both loses Rise2 alone. With Height 100, Rise1
    // 10 and Rise2 5, a level double step gives 95, a "But" one 85 and another double step 90.
    if (Has(e.Kind, "Lev")) return e.Height - e.Rise2;
    return Has(e.Kind, "But") ? e.Height - e.Rise1 - e.Rise2 : e.Height - e.Rise1;
}

}  // namespace

void TurnaraPanelLabels(const scene::LabelPen& pen) {
    using draw::TextAlign;
    using scene::Mid;
    const scene::PlanElement& e = pen.e;
    const std::vector<draw::PointF>& p = pen.p;
    const double th = pen.th;
    const bool level = Has(e.Kind, "Lev"), dbl = Has(e.Kind, "Dbl");
    const bool door = scene::IsDoorName(e.Kind);
    const bool emptyOpening = door && pen.m.Unit.NoDoor;
    if (level && !dbl) {
        const std::string prev = scene::PreviousPanelName(pen.m, pen.index);
        // Rise2 wins when it is set, otherwise Rise1 is shown; with both zero no rise is written.
        const float rise = e.Rise2 != 0 ? e.Rise2 : e.Rise1;
        if ((prev == "Door" || prev == "Lev Return" || prev == "Lev Inline") && rise != 0)
            pen.Text({p[0].x, p[0].y + 1.6 * th}, pen.Length(rise, kPad1),
                     e.RunMode == 1 ? TextAlign::Left : TextAlign::Right);
        const draw::PointF mid = Mid(p[0], p[3]);
        pen.Text({mid.x, mid.y + th / 2}, pen.Length(e.Seat1, kPad1), TextAlign::Center);
    } else if (level) {
        scene::StepLabels(pen, kPad1, true);
    }
    if (!dbl) {
        if (!emptyOpening) {
            const draw::PointF mid = Mid(p[0], p[5]);
            pen.Text({mid.x, mid.y + th / 2}, pen.Length(e.Width, kPad1), TextAlign::Center);
            if (door && e.Kind != "Door2") scene::LevelTotalLabel(pen, mid);
        }
    } else {
        // A double step's width runs to corner 7 instead of 5, so its outline needs at least eight
        // points.
        const draw::PointF mid = Mid(p[0], p[7]);
        pen.Text({mid.x, mid.y + th / 2 + pen.offset}, pen.Length(e.Width, kPad1),
                 TextAlign::Center);
        scene::StepLabels(pen, kPad1, Has(e.Kind, "But"));
    }
    // An empty opening has no glass to measure.
    if (emptyOpening) return;
    const double s = e.Scale;
    if (door) {
        const double h = e.Height / s;
        // Height is in scene units and is divided by the scale first; the levels are added after
        // that, unscaled.
        scene::WallHeightLabels(pen, h, h + e.DoorRightLevel + e.HeadLevel, kPad3);
        return;
    }
    const double h = WallEndHeight(e) / s;
    scene::WallHeightLabels(pen, h + e.LeftLevel1 + e.LeftLevel2 + e.LeftLevel3 + e.LeftLevel4,
                            h + e.RightLevel1 + e.RightLevel2 + e.RightLevel3 + e.RightLevel4,
                            kPad3);
}

}  // namespace heavyglass
