/*
 * Each table is a changed copy of the shared one, built at the first call and then returned by
 * reference.
 */
#include "heavyglass/panel/panel_edges.h"

namespace heavyglass::modPanelOnly {

const EdgeGapTable& EdgeGaps() {
    static const EdgeGapTable table = [] {
        EdgeGapTable t = HingedEdgeGaps();
        for (GapRow& row : t.Top)
            if (row.Choice == kEdgeClamp) row = {kEdgeClamp, 0.0625, nullptr, 0, {}, true};
        return t;
    }();
    return table;
}

const std::array<InstallStyleRow, 5>& InstallStyles() {
    static const std::array<InstallStyleRow, 5> styles = [] {
        // The qualifier is needed: a bare InstallStyles() would find this function and re-enter it
        // while its static is being built.
        std::array<InstallStyleRow, 5> s = heavyglass::InstallStyles();
        s[0].TopSetting = nullptr;
        s[0].TopSettingDefault = nullptr;
        return s;
    }();
    return styles;
}

}  // namespace heavyglass::modPanelOnly
