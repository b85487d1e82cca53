/*
 * Answers what depends on the chosen pivot series and door style: stock door sizes, notch
 * settings, tests against the standard, install styles and the pivots' error lines. Most functions
 * work on the one shared unit, whose HngType selects a row of kAxlara.Series and whose
 * DoorStyleIndex selects the style. LoadSeriesNotch copies settings into the unit, and the notch
 * tests later compare those fields with the same series row. A type without a row yields a null
 * series, which each user of the lookup has to handle.
 */
#include "heavyglass/pivothinge/mod_axlara.h"

#include "heavyglass/common/form/door_checks.h"
#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/reset.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "suite/heavy_glass_programs.h"

namespace heavyglass::modAxlara {

namespace {

using SharedVariables::Unit;

constexpr const char* kSection = suite::kAxlaraProgram.Section;

// The stock door's height before the threshold, by style.
constexpr std::array<double, 4> kStockHeights = {79.125, 80, 79.4375, 78.8125};

// Looked up again on each call, so a changed HngType takes effect at once. Null when the unit's
// type matches no row, for example -1 before a series is chosen.
const HingeSeries* UnitSeries() { return SeriesOf(Unit().HngType); }

}  // namespace

// The match is exact, so a difference in case or spacing gives -1.
int DoorStyleOf(const std::string& text) {
    for (int i = 0; i < static_cast<int>(std::size(kDoorStyles)); ++i)
        if (text == kDoorStyles[i]) return i;
    return -1;
}

std::string DoorStyleText(int style) {
    return style >= 0 && style < static_cast<int>(std::size(kDoorStyles)) ? kDoorStyles[style] : "";
}

StockDoorSize StockDoor(int style) {
    const bool inlineDeduct = Settings::Number(kSection, "drDeductInline", "0") != 0;
    const double height = style >= 0 && style < 4 ? kStockHeights[static_cast<size_t>(style)] : 0;
    return {.Width = 29.625 + (inlineDeduct ? 0 : 0.375),
            .Height = height + SharedVariables::ThresholdOffset()};
}

std::string DoorHeightNote(int style) {
    if (style != CurbToWallBlock) return "";
    return "'Door Height' is to TOP of Wall Block. \r\n\r\nThe top of the door glass will be 3/4\" "
           "below the top of the wall block";
}

bool HasTransom() { return Unit().DoorStyleIndex == CurbToTransom; }

const HingeSeries* SeriesOf(int hingeType) {
    for (const HingeSeries& s : kAxlara.Series)
        if (s.Type == hingeType) return &s;
    return nullptr;
}

// Each key is the series' prefix plus the field, such as StdNchSpan or HdNchSpan, so the two
// series keep separate settings. A missing size falls back to the series' own value, 1.875 or 2
// for the span, and the notch type to 0.
void LoadSeriesNotch(int hingeType) {
    const HingeSeries* s = SeriesOf(hingeType);
    if (!s) return;
    UnitState& u = Unit();
    const std::string p = s->KeyPrefix;
    u.nchType = Settings::WholeNumber(kSection, p + "NchType", "0");
    u.nchHole = Settings::Number(kSection, p + "NchHole", basic::Str(s->Hole));
    u.nchSpan = Settings::Number(kSection, p + "NchSpan", basic::Str(s->Span));
    u.nchEdge = Settings::Number(kSection, p + "NchEdge", basic::Str(s->Edge));
    u.HngEdge = Settings::Number(kSection, p + "HngEdge", basic::Str(s->HingeEdge));
}

bool IsNonStandardNotchHole() { return Unit().nchHole != 0.5; }
bool IsNonStandardNotchSpan() { return !UnitSeries() || Unit().nchSpan != UnitSeries()->Span; }
bool IsNonStandardNotchEdge() { return !UnitSeries() || Unit().nchEdge != UnitSeries()->Edge; }
bool IsNotchEdgeOff() { return !UnitSeries() || Unit().HngEdge != UnitSeries()->HingeEdge; }

bool IsStandardNotch(bool quiet) {
    UnitState& u = Unit();
    // The missing series is tested first because the span, edge and distance tests report true
    // without one, which would turn the result round. With a series, notch type 0 and all four
    // sizes must match.
    const bool standard = !UnitSeries() || (u.nchType == 0 && !IsNonStandardNotchHole() &&
                                            !IsNonStandardNotchSpan() &&
                                            !IsNonStandardNotchEdge() && !IsNotchEdgeOff());
    u.StandardNotch =
        Settings::TellNonStandard(standard, "Non-standard notch dimensions being used", quiet);
    return u.StandardNotch;
}

bool CheckDoorDeducts(bool quiet) {
    UnitState& u = Unit();
    const DoorGaps& g = kAxlara.StandardGaps;
    // Exact comparison works here because .4375, .375 and .125 are whole sixteenths, which a
    // double holds without rounding.
    const bool standard = u.drBtmGap == g.BtmGap && u.drDeduct == g.Deduct &&
                          u.drHdrGap == g.HdrGap && !u.drDeductInline;
    u.DoorDeductsStandard =
        Settings::TellNonStandard(standard, "Non-standard door deducts are being used", quiet);
    return u.DoorDeductsStandard;
}

// The numbers returned are the install styles themselves, so a list position must be translated
// through this vector.
std::vector<int> InstallStylesOffered(int doorStyle, bool panels, bool heightsEqual) {
    std::vector<int> styles = {0, 1, 2, 3, 4};
    if (!panels) return styles;
    if (doorStyle == CurbToWallBlock) {
        // Either erase meets the untouched list, where position and style number agree. A wall
        // block at equal heights leaves 2, 3, 4; another style with panels leaves 0, 1, 3, 4.
        if (heightsEqual) styles.erase(styles.begin(), styles.begin() + 2);
    } else {
        styles.erase(styles.begin() + 2);
    }
    return styles;
}

// Each test adds its own line, so several faults are told together and an empty result means none
// was found. Without a series only the rating and wall-block distance tests drop out.
std::vector<std::string> PivotLines(const PivotCheck& v) {
    constexpr double kMaxWallLean = 0.1875;
    const UnitState& u = Unit();
    const HingeSeries* s = UnitSeries();
    std::vector<std::string> lines;
    if (u.HngType == 1 && u.TvnHalf)
        lines.push_back("! 1/2\" door option only available in Heavy Duty.");
    const double width = ToNumber(v.DoorWidth);
    if (s && v.HasDoor) {
        // Ratings are per leaf while weight and width are those of the whole door, so the limits
        // grow with the leaves: two standard leaves may reach 200 lbs and 63 wide. Reaching a
        // limit exactly is allowed.
        const double weight = s->MaxWeight * v.Leaves, wide = s->MaxWidth * v.Leaves;
        if (v.DoorWeight > weight)
            lines.push_back(LoadRatingLine(s->WeightLine, weight, s->WeightUnit));
        if (width > wide) lines.push_back(LoadRatingLine(s->WidthLine, wide, s->WidthUnit));
    }
    if (s && u.DoorStyleIndex == CurbToWallBlock && u.HngEdge != s->HingeEdge)
        lines.push_back(s->WallBlockLine);
    if (u.HngEdge < 1.75) lines.push_back("! Locate hinges greater than 1 3/4\" from egde");
    // On a single door 30 wide the limit is 7.5: a distance of 7.5 passes and 8 gives the line.
    if (u.HngEdge > width / 4)
        lines.push_back("! Hinges should be located no further in than 1/4 of the door width");
    const std::string most = "! " + SharedControls::FormatFraction(kMaxWallLean) +
                             "\" is MAX 'out' plumb condition with Curb-to-Wall-Block ";
    if (u.DoorStyleIndex == CurbToWallBlock) {
        // A wall counts only when it carries pivots, so French doors test both and a single door
        // just its hinge side. A lean of exactly 0.1875 passes.
        if (SharedVariables::PlumbValue(v.LeftWallPlumb) > kMaxWallLean &&
            (v.HingeLeft || v.French))
            lines.push_back(most + "(left side)");
        if (SharedVariables::PlumbValue(v.RightWallPlumb) > kMaxWallLean &&
            (v.HingeRight || v.French))
            lines.push_back(most + "(right side)");
    }
    if (u.HngType == 4 && u.DoorStyleIndex == CurbToTransom)
        lines.push_back("! Transom option for Heavy Duty Axlara not yet available .");
    return lines;
}

// Fields in neither the shared reset nor this list keep the last unit's values, so a new field of
// Axlara's own has to be added here.
void ResetUnit() {
    UnitState& u = Unit();
    ResetSharedFields(u);
    ResetFields(u, &UnitState::StartStockDoor, &UnitState::glassOnly, &UnitState::TransomHeight,
                &UnitState::HngType, &UnitState::DoorStyleIndex, &UnitState::DoorKD,
                &UnitState::PriceOnRequest);
}

}  // namespace heavyglass::modAxlara
