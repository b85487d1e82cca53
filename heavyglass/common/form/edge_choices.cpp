/*
 * Holds the deducts and install style rules as constant tables, with small lookups over them. A
 * caller finds the row of an edge and a choice with `FindGapRow`, then passes it to `GapOf` with
 * the install style and the present deduct. The tables are built on first use and shared by
 * reference; deducts that depend on the unit are stored as member pointers, so they follow the
 * unit's current settings.
 */
#include "heavyglass/common/form/edge_choices.h"

#include <string>

namespace heavyglass {

namespace {

using U = UnitState;

// A style's own deducts: style index to value.
std::array<std::optional<double>, 5> Styles(std::initializer_list<std::pair<int, double>> values) {
    // The index is not checked, so a style must be 0 to 4. Styles left out stay empty, which
    // differs from a deduct of 0.
    std::array<std::optional<double>, 5> by{};
    for (auto [style, value] : values) by[style] = value;
    return by;
}

}  // namespace

const EdgeGapTable& HingedEdgeGaps() {
    // The values after the choice are positional: fixed deduct, setting, addition, style values,
    // clamps. The empty braces in second place matter, since a 0 there would count as a fixed
    // deduct and win over the setting.
    static const EdgeGapTable table{
        .Top = {{kOpenTop, 0},
                {kLowProfile, {}, nullptr, 0, Styles({{1, 0.1875}})},
                {kHiProfile, {}, nullptr, 0, Styles({{1, 0.3125}, {2, 0.5}})},
                {kXHiProfile, {}, nullptr, 0, Styles({{1, 0.3125}, {2, 0.5}})},
                {kEdgeClips, {}, nullptr, 0, Styles({{4, 0.1875}}), true},
                {kEdgeClamp, {}, &U::setbClamp, 0, {}, true},
                {kHeader, 0.75},
                {kSleeveOver, 0}},
        .Bottom = {{kOpenTop, {}, &U::setbNone},
                   {kLowProfile, {}, &U::setbLow, 0.0625, Styles({{2, 0.1875}})},
                   {kHiProfile, {}, &U::setbHigh, 0.0625, Styles({{2, 0.5}})},
                   {kXHiProfile, {}, &U::setbHigh, 0.0625, Styles({{2, 0.5}})},
                   {kEdgeClips, {}, &U::setbClip, 0.0625, Styles({{2, 0.5}}), true},
                   {kEdgeClamp, {}, &U::setbClamp, 0, {}, true}},
        .Wall = {{kOpenTop, {}, &U::walldNone},
                 {kLowProfile, {}, &U::walldLow},
                 {kHiProfile, {}, &U::walldHigh},
                 {kXHiProfile, {}, &U::walldHigh, 0.125},
                 {kEdgeClips, {}, &U::walldClip, 0, {}, true},
                 {kEdgeClamp, {}, &U::walldClamp, 0, {}, true}}};
    return table;
}

const GapRow* FindGapRow(const EdgeGapTable& table, EdgeKind edge, int choice) {
    const std::vector<GapRow>& rows = edge == EdgeKind::Top      ? table.Top
                                      : edge == EdgeKind::Bottom ? table.Bottom
                                                                 : table.Wall;
    for (const GapRow& r : rows)
        if (r.Choice == choice) return &r;
    return nullptr;
}

double GapOf(const GapRow& row, int installStyle, double present) {
    if (installStyle >= 0 && installStyle < 5 && row.ByStyle[installStyle])
        return *row.ByStyle[installStyle];
    if (row.Rule) return row.Rule(installStyle, present);
    if (row.Fixed) return *row.Fixed;
    if (row.Setting) return SharedVariables::Unit().*row.Setting + row.Add;
    return present;
}

const std::array<InstallStyleRow, 5>& InstallStyles() {
    // A row's position is its install style number, so rows cannot be reordered or inserted
    // freely.
    static const std::array<InstallStyleRow, 5> styles{{
        // Not to Soffit.
        {.BottomEnabled = {1, 2, 7, 4},
         .TopEnabled = {0, 5, 6},
         .TopCleared = {1, 2, 7, 3, 4},
         .TopDefault = kOpenTop,
         .TopSetting = "TopOpt",
         .TopSettingDefault = "None",
         .TopSettingAfterChannels = true},
        // U-channels, slide-in.
        {.BottomEnabled = {1, 2, 7},
         .TopEnabled = {1, 2, 7, 3},
         .TopCleared = {0, 4, 5},
         .TopSetting = "TopSlideIn",
         .TopSettingDefault = "Low Profile"},
        // U-channels, lift and drop.
        {.BottomEnabled = {1, 2},
         .BottomDisabled = {7},
         .TopEnabled = {2, 7, 3},
         .TopCleared = {0, 1, 7, 4, 5},
         .BottomCleared = {7},
         .TopDefault = kHiProfile},
        // Panel clamps.
        {.BottomEnabled = {1, 2, 7, 4},
         .TopEnabled = {4},
         .TopCleared = {0, 1, 2, 7, 3, 5, 6},
         .TopDefault = kEdgeClamp,
         .ChannelDefaults = false},
        // Panel clips.
        {.BottomEnabled = {1, 2, 7},
         .TopEnabled = {1, 2, 7, 3},
         .TopCleared = {0, 4, 5},
         .TopDefault = kEdgeClips},
    }};
    return styles;
}

std::optional<int> ChannelDefaultChoice(const std::string& text) {
    static const char* const names[] = {"None", "Low Profile", "Hi Profile", "Panel Clips",
                                        "Panel Clamps"};
    // The position found is returned as the choice code, so the names must stay in the order of
    // the first five `ChannelChoice` values. The match is exact, including case.
    for (int i = 0; i < 5; ++i)
        if (text == names[i]) return i;
    return std::nullopt;
}

std::optional<int> TopDefaultChoice(const std::string& text, bool slideIn) {
    // Slide-in accepts just the two profiles, so "None" or "Header" gives nothing here although
    // both count below.
    if (slideIn) {
        if (text == "Low Profile") return kLowProfile;
        if (text == "Hi Profile") return kHiProfile;
        return std::nullopt;
    }
    if (text == "None") return kOpenTop;
    if (text == "Header") return kHeader;
    if (text == "Sleeve Over") return kSleeveOver;
    return std::nullopt;
}

}  // namespace heavyglass
