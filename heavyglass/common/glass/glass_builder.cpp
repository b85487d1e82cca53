/*
 * Turns the form's entries and the unit state into a list of glass pieces with sizes, miters,
 * hinges and clips. Builder::Run first measures the door leaves and the transom height and keeps
 * them, since panels, doors and transom take sizes or fitting positions from those shared numbers;
 * it then walks the enclosure and adds one piece at a time. A piece is sized, fitted and priced
 * before the next is added, which keeps price rows in step with piece order. The result lives in
 * one shared build whose pieces the next run clears, so pointers to them do not outlast a rebuild.
 */
#include "heavyglass/common/glass/glass_builder.h"

#include <cmath>
#include <sstream>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/glass_item.h"
#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/glass/lite_build.h"
#include "heavyglass/common/glass/lite_rules.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/glass/transom_lite.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/control.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace heavyglass {

namespace {

using SharedControls::RoundUpTo16th;

double FormNumber(const char* name) { return basic::Val(FormValue(name)); }

using glass::LevelOf;
using glass::PlumbOf;
using glass::SoffitOf;

using glass::IsWallKind;
bool Has(const std::string& kind, const char* word) { return glass::KindHas(kind, word); }
bool DeductInline(const std::string& kind) { return kind == "Lev Inline" || kind == "Nch Inline"; }

// One door leaf's glass measures after its conditions and deducts.
struct DoorMeasures {
    double width = 0, height = 0;
    float left = 0, right = 0, bottom = 0, top = 0;
    float transomLeft = 0, transomRight = 0;  // the transom's share of the wall plumbs
    // The bottom's out-of-level is added on the right, so the two differ by `bottom`. DoorHinges
    // uses the height on the hinged side.
    double heightAtLeft = 0, heightAtRight = 0;
};

// The sides of a unit, left or right, as the builder walks them.
struct SideView {
    const std::vector<PanelSlot>& slots;
    const std::string& wallPlumb;
    bool half;
    bool left;
};
SideView LeftSide() {
    const UnitState& u = SharedVariables::Unit();
    return {u.LeftSlots, u.LeftWallPlumb, u.LPnlHalf, true};
}
SideView RightSide() {
    const UnitState& u = SharedVariables::Unit();
    return {u.RightSlots, u.RightWallPlumb, u.RPnlHalf, false};
}
const PanelSlot& SlotOf(const SideView& s, size_t i) {
    // Returned for a slot past the end, so that Panel can look one slot outward from the last one
    // without a bounds test.
    static const PanelSlot none;
    return i < s.slots.size() ? s.slots[i] : none;
}

class Builder {
  public:
    Builder(const GlassFormValues& form, mGlass::GlassBuild& out)
        : f_(form), u_(SharedVariables::Unit()), out_(out) {}

    void Run() {
        out_.Pieces.clear();
        out_.Errors.clear();
        out_.Warnings.clear();
        const int leaves = u_.noDoor ? 0 : (f_.French ? 2 : 1);
        // Measured before a piece is made: the left panels come first in the list, yet need the
        // leaf's height for their hinges and the transom's height for their clips.
        firstLeaf_ = Door(1);
        lastLeaf_ = leaves == 2 ? Door(2) : firstLeaf_;
        transomHeight_ = TransomGlassHeight();
        // Slot 0 is beside the door, so the left side counts down to it and the right side counts
        // up from it.
        for (int slot = kLastKindSlot; slot >= 0; --slot)
            if (SharedVariables::SlotPresent(u_.LeftSlots[slot].Kind)) Panel(LeftSide(), slot);
        for (int leaf = 1; leaf <= leaves; ++leaf) DoorLite(leaf);
        // A transom too short to cut is no lite (its error line stands).
        if (f_.Transom && transomHeight_ > 0) TransomLite();
        for (int slot = 0; slot <= kLastKindSlot; ++slot)
            if (SharedVariables::SlotPresent(u_.RightSlots[slot].Kind)) Panel(RightSide(), slot);
    }

  private:
    template <class Lite>
    Lite& Add() {
        // The list owns the piece; the reference stays valid as the list grows, because only the
        // pointers move.
        out_.Pieces.push_back(std::make_unique<Lite>());
        return static_cast<Lite&>(*out_.Pieces.back());
    }
    // Call this last for a lite: a door's holes and hinge cut-outs are counted from its lists as
    // they stand. It must run once per piece, in list order, since Describe pairs piece i with
    // table row i + 1.
    void Price(GlassPiece& lite, bool priced) {
        glass::PriceLite(out_, lite, priced, f_.CustomerGlass);
    }
    bool InlineTakesDeduct() const {
        return u_.drDeductInline &&
               (DeductInline(u_.LeftSlots[0].Kind) || DeductInline(u_.RightSlots[0].Kind));
    }

    // Splits the wall's lean by height and returns the transom's part. With a lean of 0.5, a door
    // of 72 in a unit of 96 gets 0.5 * 72 / 96 = 0.375 and the transom the remaining 0.125. Taking
    // the transom's part as the remainder makes the two add up to the whole lean after rounding.
    // Without a transom the door gets it all.
    float WallShare(const SideView& s, float& doorPart) const {
        if (SlotOf(s, 0).Kind != "Wall" || s.wallPlumb == "Plumb") return doorPart = 0;
        const float a = PlumbOf(s.wallPlumb);
        float transom = 0;
        if (f_.Transom)
            transom =
                a - static_cast<float>(
                        f_.UnitHeight == 0 ? 0 : RoundUpTo16th(a * f_.DoorHeight / f_.UnitHeight));
        doorPart = a - transom;
        return transom;
    }

    DoorMeasures Door(int leaf) const {
        DoorMeasures m;
        m.width = f_.DoorWidth;
        m.height = f_.DoorHeight - (u_.Threshold ? 0.5 : 0);
        m.transomLeft = WallShare(LeftSide(), m.left);
        m.transomRight = WallShare(RightSide(), m.right);
        const bool atTop = f_.UnitHeight == f_.DoorHeight;
        // The header's value reaches the door when it runs the full unit height without a transom.
        // The two heights are compared exactly.
        m.top = f_.Transom || !atTop ? 0 : static_cast<float>(u_.drHeadVal);
        // A pivot door's top follows the soffit or header; a wall block holds it true.
        if (pivotDoor_)
            m.top = u_.DoorStyleIndex == CurbToWallBlock ? 0 : static_cast<float>(u_.drHeadVal);
        m.bottom = static_cast<float>(u_.drLevVal);
        // The inner edges of a pair meet each other, not a wall, so they get no lean. The level
        // values are halved: a drLevVal of 0.5 gives both leaves 0.25, and the second is later
        // made 0.25 taller so that its left edge is as high as the first one's right edge.
        if (f_.French) {
            (leaf == 1 ? m.right : m.left) = 0;
            m.bottom = static_cast<float>(RoundUpTo16th(m.bottom / 2));
            m.top = static_cast<float>(RoundUpTo16th(m.top / 2));
        }
        const double g = u_.drBtmGap, t = u_.drTopGap;
        if (!InlineTakesDeduct()) m.width -= u_.drDeduct;
        const bool panelBeside = SharedVariables::SlotPresent(u_.LeftSlots[0].Kind) ||
                                 SharedVariables::SlotPresent(u_.RightSlots[0].Kind);
        // A pivot door stands between curb and its top whatever is beside it.
        if (pivots_ || pivotDoor_)
            m.height -= g + t;
        else if (!panelBeside)
            m.height -= g + (f_.Transom || f_.ToSoffit ? t : 0);
        else if (u_.PanelInstall != 0 || (u_.AtTop != 0 && u_.AtTop != 6)) {
            // Top choice 5 with a full-height door loses 1.25 more: 76 with gaps of 0.375 and
            // 0.125 becomes 74.25. TransomGlassHeight takes off the same 1.25 for that choice.
            if (u_.PanelInstall != 0 || u_.AtTop != 5)
                m.height -= g + (atTop || f_.Transom ? t : 0);
            else
                m.height -= atTop ? g + t + 1.25 : g + (f_.Transom ? t : 0);
        } else
            m.height -= g + (!atTop && f_.Transom ? t : 0);
        if (f_.French && leaf == 2) m.height += m.bottom;
        m.heightAtLeft = m.height;
        m.heightAtRight = m.height + m.bottom;
        const bool squareLeft = std::abs(u_.LeftSlots[0].Post) == 90;
        const bool squareRight = std::abs(u_.RightSlots[0].Post) == 90;
        if (squareLeft) m.width -= (u_.LPnlHalf ? 0.25 : 0.1875) - 0.0625;
        if (squareRight) m.width -= (u_.RPnlHalf ? 0.25 : 0.1875) - 0.0625;
        const double french = glass::Rules().FrenchLeafDeduct;
        // A pair drops the width worked out above: the leaves start from their own entries, D1 and
        // D2, with a flat 0.125 off at a square post.
        if (f_.French)
            m.width = leaf == 1 ? f_.D1 - french - (squareLeft ? 0.125 : 0)
                                : f_.D2 - french - (squareRight ? 0.125 : 0);
        return m;
    }

    // Sides are 1 for left and 2 for right; 0 means that neither was chosen. A French pair ignores
    // the choice and hinges on its outer edges.
    int HingeSide(int leaf) const {
        if (f_.French) return leaf == 1 ? 1 : 2;
        if (f_.HingeRight) return 2;
        return f_.HingeLeft ? 1 : 0;
    }
    // The edge away from the hinges.
    int HandleSide(int leaf) const {
        if (f_.French) return leaf == 1 ? 2 : 1;
        if (f_.HingeRight) return 1;
        return f_.HingeLeft ? 2 : 0;
    }

    // Pivots in the top and bottom edges, from the hinge side.
    void DoorPivots(DrawDoor& d, int leaf) {
        const int s = HingeSide(leaf);
        const auto e = static_cast<float>(u_.HngEdge);
        // AddHinge shifts a pivot for an out-of-plumb side, so the leaf's plumb values must be set
        // by now.
        d.AddHinge(u_.HngType, 3, s, e);
        d.AddHinge(u_.HngType, 4, s, e);
        d.AddHandle(HandleSide(leaf), u_.cpSpan, u_.cpEdge, u_.cpRise, f_.TowelBarSpan);
    }

    // The top pivots' seats in the transom's bottom edge, each over its
    // door's pivot: a side leaning out moves it in.
    void TransomPivots(DrawTrans& t, const DoorMeasures& m) {
        if (u_.noDoor) return;
        const auto e = static_cast<float>(u_.HngEdge);
        if (f_.French || f_.HingeLeft) t.AddHinge(u_.HngType, 4, 1, glass::Positive(m.left) + e);
        if (f_.French || f_.HingeRight) t.AddHinge(u_.HngType, 4, 2, glass::Positive(m.right) + e);
    }

    void DoorLite(int leaf) {
        const DoorMeasures m = leaf == 1 ? firstLeaf_ : lastLeaf_;
        DrawDoor& d = Add<DrawDoor>();
        d.GlassDesc1 = u_.TvnHalf ? "1/2" : "3/8";
        d.GlassDesc2 = f_.GlassName;
        d.SetEdgeWork("1");
        d.PanelWidth = static_cast<float>(m.width);
        d.PanelHeight = static_cast<float>(m.height);
        d.BottomLevelCondition = m.bottom;
        d.TopLevelCondition = m.top;
        d.PlumbConditionL = m.left;
        d.PlumbConditionR = m.right;
        d.KdThisPanel = f_.DoorKD || u_.booDoorStockCustom;
        d.CustomerSupplied = f_.CustomerGlass;
        const PanelSlot& l0 = u_.LeftSlots[0];
        const PanelSlot& r0 = u_.RightSlots[0];
        // A leaning buttress beside the door takes over from the wall's plumb on that edge, and
        // the taper height records how far up it reaches: a buttress of 36 with a door bottom gap
        // of 0.375 gives 35.625.
        if ((!f_.French || leaf == 1) && Has(l0.Kind, "But") && PlumbOf(l0.Plumb1) != 0) {
            d.PlumbConditionL = PlumbOf(l0.Plumb1);
            d.TaperHeightL = static_cast<float>(l0.ButtressHeight - u_.drBtmGap);
        }
        if ((!f_.French || leaf == 2) && Has(r0.Kind, "But") && PlumbOf(r0.Plumb1) != 0) {
            d.PlumbConditionR = PlumbOf(r0.Plumb1);
            d.TaperHeightR = static_cast<float>(r0.ButtressHeight - u_.drBtmGap);
        }
        if (pivots_ || pivotDoor_) {
            if (pivots_)
                DoorPivots(d, leaf);
            else
                d.AddHandle(HandleSide(leaf), u_.cpSpan, u_.cpEdge, u_.cpRise, f_.TowelBarSpan);
            Price(d, !f_.DoorKD);
            out_.StockDoorPart = d.StockPart();
            out_.StockDoorGlass = d.StockGlass();
            return;
        }
        const int s = HingeSide(leaf);
        // The top hinge goes first because stock matching looks at the first hinge's type and
        // distance.
        d.AddHinge(u_.HngType, s, 3, static_cast<float>(u_.HngEdge));
        if (f_.HingeCount == 3) {
            // Measured from the bottom. Beside a buttress reaching half the door or more, the
            // hinge sits 6 below the buttress top instead: a door of 72 and a buttress of 40 give
            // 34.
            double middle = m.height / 2;
            if (s == 1 && Has(l0.Kind, "But") && l0.ButtressHeight >= f_.DoorHeight / 2)
                middle = l0.ButtressHeight - 6;
            else if (s == 2 && Has(r0.Kind, "But") && r0.ButtressHeight >= f_.DoorHeight / 2)
                middle = r0.ButtressHeight - 6;
            d.AddHinge(u_.HngType, s, 4, static_cast<float>(middle));
        }
        d.AddHinge(u_.HngType, s, 4, static_cast<float>(u_.HngEdge));
        // AddHandle turns this hinge side into the other edge for a hinged door, so HandleSide is
        // not used here.
        d.AddHandle(s, u_.cpSpan, u_.cpEdge, u_.cpRise, f_.TowelBarSpan);
        Price(d, !f_.DoorKD);
        // ProcessData fills in the stock part, so it is read after pricing.
        out_.StockDoorPart = d.StockPart();
        out_.StockDoorGlass = d.StockGlass();
    }

    double TransomGlassHeight() const {
        // May come out zero or negative; Run then makes no transom lite.
        if (u_.AtTop == 5) return u_.TransomHeight - 1.25;
        return u_.TransomHeight - (f_.Operable ? 0.125 : 0);
    }

    void TransomLite() {
        const DoorMeasures& m = lastLeaf_;
        DrawTrans& t = Add<DrawTrans>();
        t.GlassDesc1 = u_.TvnHalf ? "1/2" : "3/8";
        t.GlassDesc2 = f_.GlassName;
        t.SetEdgeWork("1");
        // Sides leaning out widen it beyond the door. Where the inline panels give up drDeduct, it
        // is added here, which cancels the deduct of an operable or pivot transom.
        t.PanelWidth = static_cast<float>(f_.DoorWidth + m.left + m.right -
                                          (f_.Operable || pivots_ ? u_.drDeduct : 0.25) +
                                          (InlineTakesDeduct() ? u_.drDeduct : 0));
        t.PanelHeight = static_cast<float>(transomHeight_);
        t.TopLevelCondition = static_cast<float>(u_.drHeadVal);
        t.PlumbConditionL = m.transomLeft;
        t.PlumbConditionR = m.transomRight;
        t.CustomerSupplied = f_.CustomerGlass;
        if (pivots_) TransomPivots(t, m);
        // Its own two clamps are the list's first two, when the layout gave them.
        const auto& clips = AutoFittings().TransomClips;
        const float d = static_cast<float>(RoundUpTo16th(transomHeight_ / 2));
        for (size_t i = 0; i < 2 && i < clips.size(); ++i)
            t.AddClip(clips[i].ClampType, clips[i].Edge, clips[i].MeasuredFrom, d);
        Price(t, true);
    }

    // How much of a post's miter a lite cuts at the given end, 0 for the door side and 1 for the
    // far side. Style 0 halves it: a post of 135 gives 45 / 2 = 22.5 on both lites. Style 1 puts
    // the whole 45 on the lite whose door-side end meets the post and none on the other; other
    // styles do the reverse.
    float MiterShare(const SideView& s, size_t slot, int angle, int end) const {
        const int style = SlotOf(s, slot).MiterStyle;
        const double share = style == 0 ? 2 : (style == 1) == (end == 0) ? 1 : 0;
        return share == 0 ? 0 : static_cast<float>((180 - angle) / share);
    }
    static float Capped(float v) { return v > 45 ? 45 : v; }

    // Builds one side panel. Ends are worked out as door side and far side, then turned into left
    // and right when the lite is filled in, which lets one routine serve both sides of the unit.
    void Panel(const SideView& s, int i) {
        const size_t slot = static_cast<size_t>(i);
        const PanelSlot& p = SlotOf(s, slot);
        const PanelSlot& next = SlotOf(s, slot + 1);
        PanelLite& lite = s.left ? static_cast<PanelLite&>(Add<DrawLeftPanel>())
                                 : static_cast<PanelLite&>(Add<DrawRightPanel>());
        const float T = u_.Threshold && RunningProgram().HasDoor ? 0.5f : 0;
        const double doorSideHeight = s.left ? p.HeightR : p.HeightL;
        const bool dbl = Has(p.Kind, "Dbl"), nch = Has(p.Kind, "Nch"), but = Has(p.Kind, "But");
        glass::LiteSizes z = glass::SlotSizes(p, doorSideHeight, T);
        // A notched panel on a buttress ("But Nch") steps from the buttress top;
        // a plain buttress lite has no rise of its own.
        if (nch && but && !dbl)
            z = {.Width = p.ButtressWidth,
                 .Height = doorSideHeight,
                 .Step1 = p.ButtressWidth2,
                 .Rise1 = p.ButtressHeight2,
                 .BottomLevel = LevelOf(p.Level2),
                 .Step1Level = LevelOf(p.Level3),
                 .Rise1Plumb = PlumbOf(p.Plumb2)};
        else if (but && !nch && !dbl)
            z.Rise1Plumb = 0;
        // Aliases into z: the deducts below change z itself, and ApplySizes must come after them.
        double& w = z.Width;
        double& h = z.Height;
        double& s1 = z.Step1;
        double& s2 = z.Step2;
        const float outer =
            IsWallKind(next.Kind) && s.wallPlumb != "Plumb" ? PlumbOf(s.wallPlumb) : 0;

        // Miters at the door-side post and the far one.
        const int a = std::abs(p.Post);
        // At slot 0 the post's whole turn falls on the panel, as the door is given no miter: 135
        // gives 45. The sign of Post sets the sign of the miter.
        float doorMiter = slot == 0 ? (a == 90 ? 0.0f : 180.0f - a) : MiterShare(s, slot, a, 0);
        doorMiter = p.MiterGlass ? Capped(doorMiter) * (p.Post < 0 ? -1 : 1) : 0;
        const int b = std::abs(next.Post);
        float farMiter =
            next.MiterGlass ? Capped(MiterShare(s, slot + 1, b, 1)) * (next.Post < 0 ? -1 : 1) : 0;
        if (const float wall = AngledWallMiter(next.Kind); wall != 0) farMiter = wall;
        // Without a door the first panels' inner ends may meet the other side's wall.
        const SideView other = s.left ? RightSide() : LeftSide();
        const PanelSlot& otherWall = SlotOf(other, 0);
        const bool innerWall = slot == 0 && glass::Rules().InnerEndAtWall;
        float inner = 0;
        if (innerWall && IsWallKind(otherWall.Kind)) {
            inner = other.wallPlumb != "Plumb" ? PlumbOf(other.wallPlumb) : 0;
            if (const float wall = AngledWallMiter(otherWall.Kind); wall != 0) doorMiter = wall;
        }

        // Deducts: the square corner, the miters, the wall and seat gaps.
        const double hh = s.half ? 0.25 : 0.1875;
        double near = 0, far = 0;
        // At a square post without a miter the inner lite gains hh at its far end and the next one
        // out loses hh at its near end. The first panel gains it at the door.
        if (a >= 90 && a <= 95 && doorMiter == 0) near = slot == 0 ? hh : -hh;
        if (b >= 90 && b <= 95 && farMiter == 0) far = hh;
        if (doorMiter != 0) near += MiterAddition(doorMiter, s.half);
        if (farMiter != 0) far += MiterAddition(farMiter, s.half);
        const double wallGap = next.Kind == "Wall" ? u_.WallGap : 0;
        if (innerWall && otherWall.Kind == "Wall") w -= u_.WallGap + 0.0625;
        const double seatGap = SeatGap();
        // The seat gap moves width from the first part to the outer step, so it leaves the total
        // unchanged; the wall gap comes off the outer part.
        if (dbl) {
            w += near - seatGap;
            s2 += far + seatGap - wallGap;
        } else if (nch) {
            w += near - seatGap;
            s1 += far + seatGap - wallGap;
        } else
            w += near + far - wallGap;
        const PanelSlot& other0 = (s.left ? RightSide() : LeftSide()).slots[0];
        // When both panels beside the door are inline they share the deduct: 0.375 takes 0.1875
        // from each. A lone one takes it whole, and the door keeps its width.
        if (slot == 0 && u_.drDeductInline && DeductInline(p.Kind))
            w -= DeductInline(other0.Kind) ? RoundUpTo16th(u_.drDeduct / 2) : u_.drDeduct;
        h -= u_.BtmGap + u_.TopGap;

        lite.SetPanelIndex(std::to_string(i));
        lite.GlassDesc1 = s.half ? "1/2" : "3/8";
        lite.GlassDesc2 = f_.GlassName;
        lite.SetEdgeWork("1");
        glass::ApplySizes(lite, z);
        lite.TopLevelCondition = SoffitOf(p.Soffit);
        (s.left ? lite.PlumbConditionL : lite.PlumbConditionR) = outer;
        if (innerWall) (s.left ? lite.PlumbConditionR : lite.PlumbConditionL) = inner;
        if (s.left) {
            lite.SetMiterConditionR(doorMiter);
            lite.SetMiterConditionL(farMiter);
        } else {
            lite.SetMiterConditionL(doorMiter);
            lite.SetMiterConditionR(farMiter);
        }
        lite.KdThisPanel = p.GlassKD || p.StockCustom;
        lite.CustomerSupplied = f_.CustomerGlass;
        // Needs h after the gaps have come off, since hinge positions are measured on the cut
        // glass.
        if (slot == 0) DoorHinges(s, lite, but ? p.ButtressHeight : 0, doorSideHeight, h);
        Fittings(s, lite, i);
        Price(lite, !(p.GlassKD || p.StockCustom));
    }

    // The miter at an angled wall; 0 for any other kind.
    static float AngledWallMiter(const std::string& kind) {
        // The kinds are matched letter for letter, including the two spaces before a positive
        // angle.
        if (kind == "Wall  45 deg") return 45;
        if (kind == "Wall -45 deg") return -45;
        if (kind == "Wall  22 deg") return 22.5f;
        if (kind == "Wall -22 deg") return -22.5f;
        return 0;
    }

    static double MiterAddition(float miter, bool half) {
        // The sign does not matter and the limits are inclusive. A miter of 22.5 adds 0.125 on 1/2
        // glass and 0.0625 on the other.
        const float m = std::abs(miter);
        if (m >= 45) return half ? 0.25 : 0.1875;
        if (m >= 30) return half ? 0.1875 : 0.125;
        return half ? 0.125 : 0.0625;
    }

    // The bottom choice has its own gap when it differs from the wall choice; a choice outside 0
    // to 4 then gives no gap.
    double SeatGap() const {
        if (u_.AtWall == u_.AtBtm) return u_.WallGap;
        switch (u_.AtBtm) {
            case 0:
                return u_.walldNone;
            case 1:
                return u_.walldLow;
            case 2:
                return u_.walldHigh;
            case 3:
                return u_.walldClip;
            case 4:
                return u_.walldClamp;
            default:
                return 0;
        }
    }

    // The door's hinges on the panel beside it, on the door's hinge side.
    void DoorHinges(const SideView& s, PanelLite& lite, double b, double doorSideHeight, double P) {
        if (pivots_ || pivotDoor_ || u_.noDoor ||
            !(f_.French || (s.left ? f_.HingeLeft : f_.HingeRight)))
            return;
        const int type = mGlass::HingeTypeForPost(SlotOf(s, 0).Post);
        const int edge = s.left ? 2 : 1;
        const double D = s.left ? firstLeaf_.heightAtLeft : lastLeaf_.heightAtRight;
        const double E = u_.HngEdge;
        auto hinge = [&](int from, double at) {
            lite.AddHinge(type, edge, from, static_cast<float>(at));
        };
        // Lines the panel's top hinge up with the door's by heights above the floor. With P 95.5,
        // no buttress and a panel gap of 0.25, the glass top is at 95.75; a door height of 71.5 on
        // a gap of 0.375 with E 9 has its hinge at 62.875. The distance from the panel's top is
        // therefore 32.875.
        if (doorSideHeight - 5 > E + (f_.UnitHeight - f_.DoorHeight))
            hinge(3, P + b + u_.BtmGap - (D + u_.drBtmGap) + E);
        // From the bottom, half the door plus the difference of the two bottom gaps: 72 / 2 +
        // 0.375 - 0.25 = 36.125. Not added above a buttress.
        if (f_.HingeCount == 3 && b == 0) hinge(4, D * 0.5 + u_.drBtmGap - u_.BtmGap);
        // Above a buttress the distance counts from the buttress top, so b comes off. The hinge
        // goes on this lite if b is at most E - 4: with E 9, a buttress of up to 5.
        if (b == 0)
            hinge(4, E + u_.drBtmGap - u_.BtmGap);
        else if (b <= E - 4)
            hinge(4, E + u_.drBtmGap - u_.BtmGap - b);
    }

    void Fittings(const SideView& s, PanelLite& lite, int slot) {
        glass::AddSlotFittings(s.left, lite, slot);
        const AutoFittingLists& lists = AutoFittings();
        if (slot == 0) {
            const int edge = s.left ? 2 : 1;
            // Puts the panel's clip level with the middle of the transom glass. With a transom
            // entry of 20, a top gap of 0.125 and top choice 5, the glass is 18.75 high and d is
            // 1.25 - 0.125 + 9.375 = 10.5; the 1.25 restores what TransomGlassHeight took off.
            const double d = (u_.AtTop == 5 ? 1.25 - u_.TopGap : -u_.TopGap) + transomHeight_ / 2;
            // TransomLite takes entries 0 and 1; the later ones go to the side panels, picked by
            // their door-side edge.
            for (size_t i = 2; i < lists.TransomClips.size(); ++i)
                if (lists.TransomClips[i].Edge == edge)
                    lite.AddClip(lists.TransomClips[i].ClampType, edge,
                                 lists.TransomClips[i].MeasuredFrom, static_cast<float>(d));
        }
    }

    const GlassFormValues& f_;
    const UnitState& u_;
    mGlass::GlassBuild& out_;
    const bool pivots_ = glass::Rules().PivotHinges;
    const bool pivotDoor_ = glass::Rules().PivotDoor;
    DoorMeasures firstLeaf_, lastLeaf_;
    double transomHeight_ = 0;
};

}  // namespace

GlassFormValues ReadGlassFormValues() {
    GlassFormValues v;
    HeavyGlassForm* form = ActiveForm();
    // Without a form the defaults stand, such as a hinge count of 2.
    if (!form) return v;
    v.DoorWidth = FormNumber(names::txtDoorWidth);
    v.DoorHeight = FormNumber(names::txtDrHeight);
    v.UnitHeight = FormNumber(names::txtUnitHeight);
    v.HingeLeft = FormTicked("OptHngLeft");
    v.HingeRight = FormTicked("OptHngRight");
    v.French = FormTicked(names::optFrench);
    v.D1 = form->D1().value_or(0);
    v.D2 = form->D2().value_or(0);
    v.DoorKD = FormTicked(names::ckGlassKD);
    v.CustomerGlass = SharedVariables::UsesCustomerGlass();
    const auto* operable =
        dynamic_cast<const forms::Menu*>(form->Window().Find(names::mnuOperable));
    v.Operable = operable && operable->Checked();
    v.ToSoffit = FormTicked("ckToSoffit");
    // A pivot door's transom comes with its style; the others' with their box.
    v.Transom = glass::Rules().PivotHinges ? SharedVariables::Unit().DoorStyleIndex == CurbToTransom
                                           : FormTicked(names::ckTransom);
    v.GlassName = SharedVariables::DoorGlassName();
    v.HingeCount = form->HingeCount();
    v.TowelBarSpan = static_cast<float>(SharedVariables::DoorTowelBarSpan());
    return v;
}

namespace mGlass {

GlassBuild& GlassPieces() {
    static GlassBuild build;
    return build;
}

int HingeTypeForPost(int postAngle) { return SharedVariables::GtgHingeType(std::abs(postAngle)); }

std::string Describe() {
    std::string out;
    const GlassBuild& build = GlassPieces();
    const auto& table = GlassPriceTable();
    for (size_t i = 0; i < build.Pieces.size(); ++i) {
        const GlassPiece& lite = *build.Pieces[i];
        out += std::to_string(i + 1) + " " + lite.Name() + " " +
               glass::NumberText(lite.PanelWidth) + " x " + glass::NumberText(lite.PanelHeight) +
               " price row:";
        // Rows are one ahead of the pieces: the piece at 0 has row 1. A piece without a row prints
        // no cells.
        if (i + 1 < table.size())
            for (const std::string& cell : table[i + 1]) out += " " + (cell.empty() ? "-" : cell);
        std::string error;
        std::ostringstream xml;
        if (auto doc = glass::GlassXml(lite, &error))
            doc->save(xml, "", pugi::format_raw | pugi::format_no_declaration);
        out += "\n  " + (error.empty() ? xml.str() : error) + "\n";
    }
    for (const std::string& line : build.Errors) out += line + "\n";
    for (const std::string& line : build.Warnings) out += line + "\n";
    return out;
}

void BuildGlassPieces() { BuildGlassLites(ReadGlassFormValues()); }

void BuildGlassLites(const GlassFormValues& form) {
    // Must come before Run, whose pricing fills the table again from the start.
    ResetPriceTable();
    Builder(form, GlassPieces()).Run();
}

}  // namespace mGlass

}  // namespace heavyglass
