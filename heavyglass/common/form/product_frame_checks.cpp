// The product-form frame's hardware checks the products' live checks
// share: a towel bar's fit on its panel and the manual clamp counts.
#include <algorithm>
#include <utility>

#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"

namespace heavyglass {

// Appends one line for each rule the bar breaks, so a bar can be both too wide and too close to a
// notch. An empty result means no rule was broken, and a kind that matches no branch also gives
// none.
std::vector<std::string> ProductFormFrame::TowelBarFitLines(const ManualTbarRecord& t,
                                                            const PanelSlot& s,
                                                            const std::string& where) {
    std::vector<std::string> errors;
    // The bar's far end, measured from the same side as its offset: a span of 18 set 3 in reaches
    // 21.
    const double reach = t.Span + t.FromSide;
    const double w = s.Width, b1w = s.ButtressWidth, b1h = s.ButtressHeight;
    const double b2w = s.ButtressWidth2, b2h = s.ButtressHeight2;
    auto wide = [&](bool c) {
        if (c) errors.push_back("! T-bar is too wide, " + where);
    };
    auto close = [&](bool c) {
        if (c) errors.push_back("! T-bar is too close to notch, " + where);
    };
    using DoorModule::IsButtress, DoorModule::IsNotched, DoorModule::IsDoubleNotch;
    // The order matters: the combined kinds are tested before the single ones, or a notched
    // buttress would be measured as a plain one.
    if (DoorModule::IsLevel(s.Kind)) {
        wide(reach > w - 1.5);
    } else if (IsButtress(s.Kind) && IsNotched(s.Kind)) {
        wide(reach > w + b1w - 1.5);
        // With Width 20, ButtressWidth 6 and ButtressHeight 12, a bar 15 up reaching 19 passes the
        // width limit of 24.5 but gets this line, since 15 is under 16 and 19 is over 18.5.
        close(t.FromBottom < b1h + 4 && reach > w - 1.5);
    } else if (IsButtress(s.Kind)) {
        wide(reach > b1w - 1.5);
    } else if (IsNotched(s.Kind) && IsDoubleNotch(s.Kind)) {
        // The second notch starts higher and further out, so its limits add both heights and the
        // first notch's width.
        close(t.FromBottom < b1h + b2h + 4 && reach > w + b1w - 1.5);
        close(t.FromBottom < b1h + 4 && reach > w - 1.5);
        wide(reach > w + b1w + b2w - 1.5);
    } else if (IsNotched(s.Kind)) {
        wide(reach > w + b1w - 1.5);
        close(t.FromBottom < b1h + 4 && reach > w - 1.5);
    }
    return errors;
}

std::vector<std::string> ProductFormFrame::TowelBarLines(
    const std::function<std::vector<std::string>(const ManualTbarRecord&)>& match) {
    std::vector<std::string> errors;
    for (const ManualTbarRecord& t : SharedVariables::Unit().ManualTbars) {
        // Deleted records stay in the list, so they must be skipped here.
        if (t.Deleted) continue;
        bool left = false;
        const PanelSlot& s = RecordSlot(t.PanelLoc, left);
        // The loop variable is a copy because a braced list's elements are const; that lets the
        // strings be moved out.
        for (std::vector<std::string> lines : {TowelBarFitLines(t, s, t.PanelLoc), match(t)})
            for (std::string& line : lines) errors.push_back(std::move(line));
    }
    return errors;
}

std::vector<std::string> ProductFormFrame::CheckClampCounts() const {
    const UnitState& u = SharedVariables::Unit();
    std::vector<std::string> warnings;
    if (!HasPanels() || !u.manualClamps) return warnings;
    for (int i = 0; i <= kLastPanelSlot; ++i)
        for (bool left : {true, false}) {
            const std::vector<PanelSlot>& side = u.Slots(left);
            const PanelSlot& s = side[i];
            const int loc = left ? 1 : 2;
            const double f = FullWidth(s);
            const int b = manualClampOnBtm(loc, i), t = manualClampOnTop(loc, i);
            const int l = manualClampOnWall(loc, i);
            const bool wall = left ? DoorModule::IsWallLeftOf(i) : DoorModule::IsWallRightOf(i);
            // Leaves the parenthesis open for each message to close; slot 0 reads as panel(1).
            const std::string panel =
                std::string("! ") + (left ? "Left" : "Right") + " panel(" + std::to_string(i + 1);
            // A width under 3 asks for no clamp. A panel 20 wide needs two on the edge, or one
            // there with two at the wall side; two at the side are enough alone only where the
            // panel meets the wall.
            auto edgeCount = [&](int placed, const char* edge) {
                if (f >= 3 && f <= 12.5 && placed < 1)
                    warnings.push_back(panel + ") clamps on " + edge + ": One required .");
                if (f > 12.5 && !(placed >= 2 || (placed == 1 && l >= 2) || (l >= 2 && wall)))
                    warnings.push_back(panel + ") clamps on " + edge + ": Two required .");
            };
            if (u.AtBtm == 4) edgeCount(b, "bottom/seat");
            // This branch tests no width, so empty slots have to be kept out by kind.
            if (u.AtWall == 4 && u.AtTop == 0 && SharedVariables::SlotPresent(s.Kind)) {
                if (l < 1 && wall) {
                    warnings.push_back(panel + ") clamps on wall: One required .");
                } else if (rules_.CountsGlassToGlassJoints && !wall &&
                           s.Kind.rfind("Wall", 0) != 0) {
                    // The joint is held by the taller of its two panels: a
                    // panel whose heights straddle 60 counts as a tall one.
                    const PanelSlot& next = side[i + 1];
                    auto outer = [left](const PanelSlot& p) {
                        return left ? p.HeightL : p.HeightR;
                    };
                    // Heights of 58 and 62 give 62, so the joint needs two clamps; exactly 60
                    // still needs one.
                    const double tallest = std::max(outer(s), outer(next));
                    if (l < 1 && tallest <= 60)
                        warnings.push_back(panel + ") GTG clamps : One required .");
                    else if (l < 2 && tallest > 60)
                        warnings.push_back(panel + ") GTG clamps : Two required .");
                }
            }
            if (u.AtTop == 4) edgeCount(t, "top");
        }
    return warnings;
}

}  // namespace heavyglass
