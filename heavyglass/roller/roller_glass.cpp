/*
 * Builds the unit's glass lites in order from left to right and prices each one as soon as it is
 * complete. The builder reads the form's values and the shared unit state, appends every lite to
 * the output and finishes its sizes and fittings before pricing it. The handle's side sets the
 * order of the door line and puts the fixed panel on the opposite side, with an extra panel beyond
 * the door. Clamps come from the automatic fitting lists, so those must already describe the
 * current unit when the build starts.
 */
#include "heavyglass/roller/roller_glass.h"

#include <cmath>

#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/glass/lite_build.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"

namespace heavyglass::roller {

namespace {

using glass::IsWallKind;
using glass::KindHas;
using glass::PlumbOf;

bool SquarePost(int post) { return std::abs(post) >= 90 && std::abs(post) <= 95; }

float WallMiter(const std::string& kind) {
    // The match is exact, double space included; every other kind, the plain "Wall" among them,
    // counts as no miter.
    if (kind == "Wall  45 deg") return 45;
    if (kind == "Wall -45 deg") return -45;
    if (kind == "Wall  22 deg") return 22.5f;
    if (kind == "Wall -22 deg") return -22.5f;
    return 0;
}

// One side of the door line as the builder walks it.
struct Side {
    const std::vector<PanelSlot>& slots;
    const std::string& wallPlumb;
    bool half;
    bool left;
    // An index past the end yields an empty slot, so callers may look at the slot after the last
    // one without a check of their own.
    const PanelSlot& Slot(size_t i) const {
        static const PanelSlot none;
        return i < slots.size() ? slots[i] : none;
    }
    // The wall plumb at the slot's door-side neighbour wall, when it is one.
    float WallPlumbAt(size_t i) const {
        return Slot(i).Kind == "Wall" && wallPlumb != "Plumb" ? PlumbOf(wallPlumb) : 0;
    }
};

class Builder {
  public:
    Builder(const RollerGlassValues& v, mGlass::GlassBuild& out)
        : v_(v), u_(SharedVariables::Unit()), out_(out) {}

    void Run() {
        // Lites and messages of an earlier build go first, so a rebuild into the same output
        // doesn't pile up.
        out_.Pieces.clear();
        out_.Errors.clear();
        out_.Warnings.clear();
        const Side left = LeftSide(), right = RightSide();
        for (int slot = kLastKindSlot; slot >= 0; --slot) SlotLite(left, slot);
        if (v_.HandleRight) {
            Fixed();
            for (int leaf = 1; leaf <= (v_.DoubleDoor ? 2 : 1); ++leaf) Door(leaf);
            if (v_.ExtraPanel > 0) Extra();
        } else {
            if (v_.ExtraPanel > 0) Extra();
            Door(1);
            Fixed();
        }
        for (int slot = 0; slot <= kLastKindSlot; ++slot) SlotLite(right, slot);
    }

  private:
    Side LeftSide() const { return {u_.LeftSlots, u_.LeftWallPlumb, u_.LPnlHalf, true}; }
    Side RightSide() const { return {u_.RightSlots, u_.RightWallPlumb, u_.RPnlHalf, false}; }

    template <class Lite>
    Lite& Add() {
        // The output owns the lite. The reference stays good while more lites are added, since the
        // vector moves only the pointers, but not once Pieces is cleared.
        out_.Pieces.push_back(std::make_unique<Lite>());
        return static_cast<Lite&>(*out_.Pieces.back());
    }
    PanelLite& AddPanel(bool left) {
        return left ? static_cast<PanelLite&>(Add<DrawLeftPanel>())
                    : static_cast<PanelLite&>(Add<DrawRightPanel>());
    }
    void Price(GlassPiece& lite, bool kd) { glass::PriceLite(out_, lite, !kd, v_.CustomerGlass); }
    static const char* Thickness(bool half) { return half ? "1/2" : "3/8"; }

    void SlotLite(const Side& s, int i) {
        const size_t slot = static_cast<size_t>(i);
        const PanelSlot& p = s.Slot(slot);
        if (p.Kind.empty() || IsWallKind(p.Kind)) return;
        const PanelSlot& next = s.Slot(slot + 1);
        glass::LiteSizes z = glass::SlotSizes(p, s.left ? p.HeightR : p.HeightL, 0);
        const float plumb =
            IsWallKind(next.Kind) && s.wallPlumb != "Plumb" ? PlumbOf(s.wallPlumb) : 0;
        // The next slot outwards tells what the panel's far end meets: a wall gives plumb and
        // perhaps a miter, a post gives a joint addition.
        const float miter = slot <= 4 && IsWallKind(next.Kind) ? WallMiter(next.Kind) : 0;

        // The door-side post, the far post or angled wall, and a wall's gap.
        const double t = s.half ? 0.25 : 0.1875;
        // At a square post between two slots the outer panel loses t and the inner one gains it
        // through `outer`, so the joint shifts by 0.1875 (0.25 in half-inch glass) while the total
        // stays the same. Slot 0 has no slot panel before it and gains 1.125 instead.
        const double inner = SquarePost(p.Post) ? (slot == 0 ? 1.125 : -t) : 0;
        double outer = SquarePost(next.Post) && miter == 0 ? t : 0;
        if (miter != 0) outer += MiterAddition(miter, s.half);
        const double wall = next.Kind == "Wall" ? u_.WallGap : 0;
        // Body and seat are changed separately, yet together they come to inner + outer - wall,
        // the same as for a plain panel. On a double notch the second step is the outermost seat,
        // so the outer end's share goes there.
        if (KindHas(p.Kind, "Nch") || KindHas(p.Kind, "Dbl")) {
            // The body loses the gap at its rise; the outermost seat gets it back
            // unless a wall stands there.
            z.Width += inner - u_.WallGap;
            double& seat = KindHas(p.Kind, "Dbl") ? z.Step2 : z.Step1;
            seat += outer + u_.WallGap - wall;
        } else {
            z.Width += inner + outer - wall;
        }
        z.Height -= u_.BtmGap + u_.TopGap;

        PanelLite& lite = AddPanel(s.left);
        lite.PanelType = slot == 0 ? "Return" : "Return" + std::to_string(i);
        lite.SetPanelIndex(std::to_string(i));
        lite.GlassDesc1 = Thickness(s.half);
        lite.GlassDesc2 = v_.SlotGlass;
        lite.KdThisPanel = p.GlassKD;
        lite.CustomerSupplied = v_.CustomerGlass;
        lite.SetEdgeWork("1");
        glass::ApplySizes(lite, z);
        (s.left ? lite.PlumbConditionL : lite.PlumbConditionR) = plumb;
        // The miter belongs on the edge away from the door, left on the left side and right on the
        // right; the other edge is set to 0.
        lite.SetMiterConditionR(s.left ? 0 : miter);
        lite.SetMiterConditionL(s.left ? miter : 0);
        glass::AddSlotFittings(s.left, lite, i);
        Price(lite, p.GlassKD);
    }

    // The door line's start: a leaf's width and height, the wall plumbs
    // beside the line.
    struct LineStart {
        double width, height;
        float left, right;
    };
    LineStart Start() const {
        return {v_.DoorWidth / (v_.DoubleDoor ? 2 : 1), v_.DoorHeight, LeftSide().WallPlumbAt(0),
                RightSide().WallPlumbAt(0)};
    }

    // A door-line panel: its notches and the deduct of the slot beside it.
    void LinePanel(PanelLite& lite, const PanelNotch& n, double width, double height,
                   const PanelSlot& beside, bool half, bool kd, const char* type) {
        glass::LiteSizes z{.Width = width,
                           .Height = height - u_.BtmGap - u_.TopGap,
                           .Step1 = n.Seat,
                           .Rise1 = n.Rise,
                           .Step2 = n.Seat2,
                           .Rise2 = n.Rise2,
                           .Step1Level = static_cast<float>(n.SeatLev),
                           .Step2Level = static_cast<float>(n.Seat2Lev),
                           .Rise1Plumb = static_cast<float>(n.RisePlm),
                           .Rise2Plumb = static_cast<float>(n.Rise2Plm)};
        // The wall's gap takes precedence over the notch's deduct, so only one of them applies. A
        // panel with neither a plain wall beside it nor a first seat keeps its full width.
        if (beside.Kind == "Wall")
            z.Width -= u_.WallGap;
        else if (z.Step1 > 0)
            z.Width -= u_.BtmGap;
        lite.PanelType = type;
        lite.GlassDesc1 = Thickness(half);
        lite.GlassDesc2 = v_.PricingGlass;
        lite.KdThisPanel = kd;
        lite.CustomerSupplied = v_.CustomerGlass;
        lite.SetEdgeWork("1");
        glass::ApplySizes(lite, z);
    }

    void Fixed() {
        const LineStart st = Start();
        const double h2 = HalfLevel(u_.drLevVal);
        // Each overlap is covered twice, so the panels sum to more than the opening. With a 60
        // opening, a 28 door, a lap of 2 and a 10 inch extra panel, lap is 8 and the fixed width 2
        // + 60 - 28 - 8 = 26; 26 + 28 + 10 = 64, which is 60 plus two laps.
        const double lap = v_.ExtraPanel > 0 ? v_.ExtraPanel - v_.DoorLap : 0;
        const double width = v_.DoorLap + v_.Total - v_.DoorWidth - lap;
        // True means the handle is on the right and this panel on the left, so the same flag is
        // passed on as the "left" argument of AddPanel and AddSlotFittings. Extra() passes its
        // negation.
        const bool right = v_.HandleRight;
        PanelLite& lite = AddPanel(right);
        LinePanel(lite, v_.Fixed, width, v_.UnitHeight + (right ? 0 : h2),
                  right ? u_.LeftSlots[0] : u_.RightSlots[0], right ? u_.LPnlHalf : u_.RPnlHalf,
                  v_.FixedKD, "Fixed");
        lite.PlumbConditionL = right ? st.left : 0;
        lite.PlumbConditionR = right ? 0 : st.right;
        // The half level is negated after rounding. Negating the level first could give another
        // sixteenth, because the rounding goes upward for both signs.
        lite.BottomLevelCondition = static_cast<float>(right ? -h2 : h2);
        // The fixed panel's own clamps are the side's records of panel -1.
        glass::AddSlotFittings(right, lite, -1);
        Price(lite, v_.FixedKD);
    }

    void Extra() {
        const LineStart st = Start();
        const double h2 = HalfLevel(u_.drLevVal);
        const bool right = v_.HandleRight;
        PanelLite& lite = AddPanel(!right);
        // With the handle on the right this is the rightmost lite of the line, so it takes the
        // half level in height that the fixed panel takes otherwise.
        LinePanel(lite, v_.Extra, v_.ExtraPanel, v_.UnitHeight + (right ? h2 : 0),
                  right ? u_.RightSlots[0] : u_.LeftSlots[0], right ? u_.RPnlHalf : u_.LPnlHalf,
                  v_.ExtraKD, "Extra");
        lite.BottomLevelCondition = 0;
        lite.PlumbConditionL = right ? 0 : st.left;
        lite.PlumbConditionR = right ? st.right : 0;
        AddClamps(!right, lite);
        Price(lite, v_.ExtraKD);
    }

    // The records of panel -1 on that side: clamps only (no towel bars).
    void AddClamps(bool left, PanelLite& lite) const {
        // Panel -1 means the door-line panel of that side. The fixed and the extra panel stand on
        // opposite sides, so the side alone tells their records apart.
        for (const AutoClampEntry& c :
             left ? AutoFittings().LeftAutoClamps : AutoFittings().RightAutoClamps)
            if (c.Panel == -1) lite.AddClip(c.ClampType, c.Edge, c.MeasuredFrom, c.Offset);
    }

    // The handle's edge of leaf n: a double door's leaves meet with their
    // handles; a single door's is on its handle side.
    int HandleSide(int leaf) const {
        // 1 is the left edge and 2 the right. Leaf 1 is the left leaf of a pair, so its handle
        // goes on its right edge; the pair is tested first and overrides the handle flags.
        if (v_.DoubleDoor) return leaf == 1 ? 2 : leaf == 2 ? 1 : 0;
        if (v_.HandleLeft) return 1;
        return v_.HandleRight ? 2 : 0;
    }

    void Door(int leaf) {
        const LineStart st = Start();
        const double h2 = HalfLevel(u_.drLevVal);
        DrawDoor& d = Add<DrawDoor>();
        d.DoorPart = "Door";
        d.GlassDesc1 = Thickness(u_.TvnHalf);
        d.GlassDesc2 = v_.PricingGlass;
        d.KdThisPanel = v_.DoorKD;
        d.CustomerSupplied = v_.CustomerGlass;
        d.SetEdgeWork("1");
        d.PanelWidth = static_cast<float>(st.width);
        // The door takes its own bottom gap off its own height, not the top and bottom gaps used
        // for the fixed and extra panels.
        d.PanelHeight = static_cast<float>(st.height - u_.drBtmGap);
        d.BottomLevelCondition = static_cast<float>(h2);
        // The rightmost lite of the line grows by the half level.
        if (v_.ExtraPanel == 0 && v_.HandleRight) {
            d.PanelHeight = static_cast<float>(st.height - u_.drBtmGap + h2);
            d.PlumbConditionR = st.right;
        } else if (v_.ExtraPanel == 0 && v_.HandleLeft) {
            d.PlumbConditionL = st.left;
        }
        d.AddHandle(HandleSide(leaf), u_.cpSpan, u_.cpEdge, u_.cpRise, v_.TowelBarSpan);
        d.AddCutout("DereVevo");
        Price(d, v_.DoorKD);
        // With two leaves the second one's stock part and glass replace the first's.
        out_.StockDoorPart = d.StockPart();
        out_.StockDoorGlass = d.StockGlass();
    }

    const RollerGlassValues& v_;
    const UnitState& u_;
    mGlass::GlassBuild& out_;
};

}  // namespace

// Rounding after halving is upward, not away from zero: 0.3 gives 0.15 and then 0.1875.
double HalfLevel(double level) { return SharedControls::RoundUpTo16th(level / 2); }

// The sign is dropped, so inward and outward miters add the same: 22.5 gives 1.375, or 1.5 in
// half-inch glass. An angle of 0 would also get that amount, so callers must test for a miter
// first.
double MiterAddition(double miter, bool half) {
    const double m = std::abs(miter);
    if (m >= 45) return half ? 1.625 : 1.5625;
    if (m >= 30) return half ? 1.5625 : 1.5;
    return half ? 1.5 : 1.375;
}

// The price table is reset before the run because lites are priced while they are being built.
void BuildGlassLites(const RollerGlassValues& values, mGlass::GlassBuild& out) {
    mGlass::ResetPriceTable();
    Builder(values, out).Run();
}

}  // namespace heavyglass::roller
