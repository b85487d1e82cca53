// Glass sizes of module SharedControls: see glass_sizes.h.
#include "main/library/glass_sizes.h"

#include <string>
#include <string_view>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/dimensions.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/text.h"

namespace hubara::SharedControls {

namespace {

constexpr const char* kGableForm = "Fhd035gf";
constexpr modINI::Setting kExact119{modINI::kLmoHinge, "Exact119", "0"};

// Options 2 and 3 are the ones with transom glass; option 1 still shows StmOptions.
bool HasTransomGlass() { return Unit().TransomOption == 2 || Unit().TransomOption == 3; }

void ShowDoorGlass(double width, double height) {
    UnitState& u = Unit();
    u.DoorGlassWidth = width;
    u.DoorGlassHeight = height;
    SetControlCaption(names::DGW, FormatDimension(width));
    SetControlCaption(names::DGH, FormatDimension(height));
}

// Changes the captions alone. ClearDoorGlass is the one that also zeroes the sizes in the unit
// state.
void ZeroDoorGlassLabels() {
    SetControlCaption(names::DGW, "0");
    SetControlCaption(names::DGH, "0");
}

void ClearDoorGlass() {
    Unit().DoorGlassWidth = Unit().DoorGlassHeight = 0;
    ZeroDoorGlassLabels();
}

double HingeDoorGlassHeight() {
    const UnitState& u = Unit();
    // Up to option 1 the door fills the unit's height; above that the glass follows the door's own
    // height.
    double h = u.TransomOption <= 1 ? u.UnitHeight : u.DoorHeight;
    bool framed = u.DoorStyle == 1;
    switch (u.ThresholdKind) {
        case 6:
            return framed ? h - 3.875 : h - 2.1875;
        case 7:
            return framed ? h - 3.75 : h - 2.0625;
        default:
            // The threshold height adjustment counts in this case alone. In all three cases a
            // framed door loses 1.6875 more than a frameless one. A frameless 70.9375 door without
            // adjustment gets 67.6875.
            return (framed ? h - 4.9375 : h - 3.25) + u.ThresholdHeightAdjust;
    }
}

void ComputeTransomGlass() {
    UnitState& u = Unit();
    if (u.TransomOption == 2) {
        u.TransomGlassWidth = u.DoorWidth - 1;
        u.TransomGlassHeight = u.UnitHeight - u.DoorHeight + 0.5625;
    } else {
        // Option 3, since the caller has checked HasTransomGlass. For a unit of 83.9375 over a
        // door of 65.75 it gives 16.3125, where option 2 gives 18.75.
        u.TransomGlassWidth = u.DoorWidth - 2.3125;
        u.TransomGlassHeight = u.UnitHeight - u.DoorHeight - 1.875;
    }
    SetControlCaption(names::TGW, FormatDimension(u.TransomGlassWidth));
    SetControlCaption(names::TGH, FormatDimension(u.TransomGlassHeight));
}

void ShowSteamControls() {
    if (basic::EqualsNoCase(ActiveFormName(), kGableForm)) return;
    for (std::string_view name : {names::lblTransGlass, names::TGW, names::TGH}) {
        SetControlVisible(name, HasTransomGlass());
    }
    SetControlVisible(names::StmOptions, Unit().TransomOption > 0);
}

// Rounding goes up, so 59.0625 halves to 29.53125 and becomes 29.5625.
double Half(double value) { return RoundUpToSixteenth(value / 2); }

// The sliding-door lines need the unit width and height both set.
void SlidingDoorGlass(double width, double heightDeduction) {
    const UnitState& u = Unit();
    if (u.DoorWidth > 0 && u.UnitHeight > 0) {
        ShowDoorGlass(width, u.UnitHeight - heightDeduction);
    } else {
        ClearDoorGlass();
    }
}

}  // namespace

void ComputeHingeGlassSizes() {
    UnitState& u = Unit();
    // Cleared first so that a path which computes no height or transom leaves 0 and not the sizes
    // of an earlier choice.
    u.DoorGlassWidth = u.DoorGlassHeight = 0;
    u.TransomGlassWidth = u.TransomGlassHeight = 0;
    if (u.DoorWidth <= 0) {
        ZeroDoorGlassLabels();
    } else {
        u.DoorGlassWidth = u.DoorWidth - (u.DoorStyle == 1 ? 4 : 3);
        SetControlCaption(names::DGW, FormatDimension(u.DoorGlassWidth));
        // With DoorStyle 0 the height stays at the 0 set above, and the label shows it.
        if (u.DoorStyle != 0) u.DoorGlassHeight = HingeDoorGlassHeight();
        SetControlCaption(names::DGH, FormatDimension(u.DoorGlassHeight));
        if (HasTransomGlass()) ComputeTransomGlass();
        // Must come after the captions are set, as it replaces them. The sizes in the unit state
        // are left as computed.
        if (ControlText(names::cmbUnitHeight).empty()) ZeroDoorGlassLabels();
    }
    // Outside the branches, so visibility follows the transom option even when there is no door
    // width yet.
    ShowSteamControls();
}

void ComputeHybridGlassSizes() {
    const UnitState& u = Unit();
    if (u.DoorWidth <= 0) return ClearDoorGlass();
    // The width always loses 1 inch, the height an amount by threshold: 70 with kind 7 gives
    // 69.125.
    double deduction = u.ThresholdKind == 6 ? 1 : u.ThresholdKind == 7 ? 0.875 : 1.625;
    ShowDoorGlass(u.DoorWidth - 1, u.UnitHeight - deduction);
}

// At a unit width of 59.125 this gives 29.5625 and the three lines below 28.5625: taking 1 after
// halving equals taking 2 before it.
void ComputeLmbGlassSizes() { SlidingDoorGlass(Half(Unit().DoorWidth), 2.5); }
void ComputeLqbGlassSizes() { SlidingDoorGlass(Half(Unit().DoorWidth) - 1, 4.25); }
void ComputeOxbGlassSizes() { SlidingDoorGlass(Half(Unit().DoorWidth - 2), 3.75); }
void ComputeHvbGlassSizes() { SlidingDoorGlass(Half(Unit().DoorWidth - 2), 4.5); }

void RoundGlassSizes() {
    UnitState& u = Unit();
    // ComputePolishedLength and CountDoorGlassHoles add to these totals, so this must run before
    // them or a second pass would count on top of the first.
    u.KdSqFt = u.DoorHoleCount = u.DoorEdgeLength = u.GlassNotchCount = 0;
    u.DoorSqFt = u.PanelSqFt = u.PanelPolishedEdge = u.PanelMiterEdge = 0;
    // Sizes are rounded in place through these pointers, so a glass field missing from the list
    // would keep its exact size. The exact values are gone from the unit state until a Compute
    // function writes them again.
    double* sizes[] = {
        &u.DoorGlassWidth,   &u.DoorGlassHeight,   &u.PanelGlass1Width,  &u.PanelGlass1Height,
        &u.PanelGlass2Width, &u.PanelGlass2Height, &u.PanelGlass3Width,  &u.PanelGlass3Height,
        &u.PanelGlass4Width, &u.PanelGlass4Height, &u.PanelGlass5Width,  &u.PanelGlass5Height,
        &u.PanelGlass6Width, &u.PanelGlass6Height, &u.TransomGlassWidth, &u.TransomGlassHeight,
    };
    for (double* size : sizes) RoundUpToEvenInch(*size);
}

void ComputePolishedLength() {
    UnitState& u = Unit();
    if (u.DoorStyle == 2) u.DoorEdgeLength = 2 * u.DoorGlassWidth + 2 * u.DoorGlassHeight;
    if (u.TransomOption == 3) {
        // Added to the door's edge when there is one, or to the 0 left by RoundGlassSizes. A 28 by
        // 72 door contributes 200 inches.
        u.DoorEdgeLength += 2 * u.TransomGlassWidth + 2 * u.TransomGlassHeight;
    }
}

void CountDoorGlassHoles() {
    UnitState& u = Unit();
    if (u.HandleKind == "C-Pull" || u.HandleKind == "Strike Plate") u.DoorHoleCount = 2;
    if (u.HandleKind == "Cp/Tb Combo") u.DoorHoleCount = 3;
    // Comes after the handle's assignments, which would overwrite it: a "Cp/Tb Combo" with an
    // option 3 transom needs 3 + 1 = 4 holes.
    if (u.TransomOption == 3) u.DoorHoleCount += 1;
}

int CountOutOfSquare() {
    const UnitState& u = Unit();
    int count = 0;
    for (double v : {u.Slope1, u.Slope2, u.Slope3, u.Slope4, u.Plumb1, u.Plumb2}) {
        // Negative values count too, as any value other than 0 is out of square.
        if (v != 0) ++count;
    }
    return count;
}

int CountWallPlumbs() {
    const UnitState& u = Unit();
    int count = 0;
    for (const std::string* text : {&u.LeftWallPlumb, &u.RightWallPlumb}) {
        if (ParseDimensionOrZero(*text) != 0) ++count;
    }
    return count;
}

double ButtressRiseDeduction() { return IsTicked(names::BUTTRESS113) ? 0.375 : 0.125; }

double ButtressPanelHeightDeduction() { return Unit().No116 ? 0.75 : 1.0625; }

double ButtressWidthDeduction() {
    if (!IsTicked(names::BUTTRESS113)) return 0;
    // Gives 0.3125, or 0.4375 with ck164 ticked as well. Without BUTTRESS113, ck164 has no effect.
    return 0.3125 + (IsTicked(names::ck164) ? 0.125 : 0);
}

// In each case 0.125 more than ButtressWidthDeduction: 0.125, 0.4375 or 0.5625. Keep the two in
// step.
double InlineButtressDeduction() {
    if (!IsTicked(names::BUTTRESS113)) return 0.125;
    return 0.4375 + (IsTicked(names::ck164) ? 0.125 : 0);
}

std::optional<double> BottomGlassDeduction() {
    switch (Unit().ThresholdKind) {
        case 5:
            return 0.625;
        case 4:
            return 0.375;
        case 7:
            return 0.125;
        default:
            return std::nullopt;
    }
}

std::optional<double> TopGlassDeduction() {
    switch (Unit().HeaderPiece) {
        case 1:
        case 3:
            return 0.6875;
        case 4:
            return 0.1875;
        default:
            return std::nullopt;
    }
}

std::optional<double> BottomChannelExtra() {
    switch (Unit().ThresholdKind) {
        case 5:
            return 0.625;
        case 4:
        case 7:
            // A present 0 differs from no value: these kinds have an entry that adds nothing, the
            // remaining ones have no entry.
            return 0.0;
        default:
            return std::nullopt;
    }
}

std::optional<double> TopChannelExtra() {
    switch (Unit().HeaderPiece) {
        case 1:
        case 3:
            return 0.625;
        case 4:
            return 0.0;
        default:
            return std::nullopt;
    }
}

double PanelOnlyChannelZero() { return 0; }

double ExtraHeaderWidth() { return IsTicked(names::xHeader) ? 6 : 0; }

bool IsFramelessFullHeight() {
    return Unit().DoorStyle == 2 && (Unit().TransomOption == 0 || Unit().TransomOption == 1);
}

double AddThresholdExtra(double length) { return AddThresholdExtra(length, Unit().PostAngle); }

double AddThresholdExtra(double length, std::string_view post) {
    // The setting is compared as text, so anything other than "0" turns the extra off. Otherwise a
    // length of 60 becomes 63 with post "135" or "ADJ" and 61 with another post.
    if (modINI::Read(kExact119, Unit().SettingsPath) != "0") return length;
    return length + (post == "135" || post == "ADJ" ? 3 : 1);
}

}  // namespace hubara::SharedControls
