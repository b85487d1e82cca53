/*
 * Checks the gap rows and install-style rows as plain table data, reading gaps through FindGapRow
 * and GapOf without opening a form.
 */
#include "heavyglass/panel/panel_edges.h"

#include <gtest/gtest.h>

#include "heavyglass/common/testing/program_run.h"

namespace heavyglass::modPanelOnly {
namespace {

TEST(PanelOnlyEdges, HeaderAndPanelClampTopsHaveTheirOwnDeduct) {
    testing::ProgramRun run{kFixara};
    UnitState& u = SharedVariables::Unit();
    u.setbClamp = 0.5;  // the setting-block deduct plays no part
    for (int style = 0; style < 5; ++style) {
        // GapOf is handed 9, a gap none of these rows sets, so any other result shows that the row
        // itself decided the gap.
        EXPECT_DOUBLE_EQ(GapOf(*FindGapRow(EdgeGaps(), EdgeKind::Top, kHeader), style, 9), 0.75);
        EXPECT_DOUBLE_EQ(GapOf(*FindGapRow(EdgeGaps(), EdgeKind::Top, kEdgeClamp), style, 9),
                         0.0625);
        EXPECT_DOUBLE_EQ(GapOf(*FindGapRow(EdgeGaps(), EdgeKind::Top, kOpenTop), style, 9), 0);
    }
    EXPECT_TRUE(FindGapRow(EdgeGaps(), EdgeKind::Top, kEdgeClamp)->Clamps);
    // Low Profile keeps the gap it had, except slid in.
    EXPECT_DOUBLE_EQ(GapOf(*FindGapRow(EdgeGaps(), EdgeKind::Top, kLowProfile), 0, 9), 9);
    // Style 0 above gives back the 9 passed in; style 1 replaces it with 3/16.
    EXPECT_DOUBLE_EQ(GapOf(*FindGapRow(EdgeGaps(), EdgeKind::Top, kLowProfile), 1, 9), 0.1875);
}

TEST(PanelOnlyEdges, NotToSoffitOffersTheHeaderAndReadsNoTopSetting) {
    const InstallStyleRow& notToSoffit = InstallStyles()[0];
    EXPECT_EQ(notToSoffit.TopEnabled, (std::vector<int>{kOpenTop, kHeader, kSleeveOver}));
    // A null setting name means this style's top comes from TopDefault. Rows are picked by
    // position, so reordering the styles breaks these checks.
    EXPECT_EQ(notToSoffit.TopSetting, nullptr);
    EXPECT_EQ(notToSoffit.TopDefault, kOpenTop);
    EXPECT_TRUE(notToSoffit.ChannelDefaults);
    EXPECT_STREQ(InstallStyles()[1].TopSetting, "TopSlideIn");
    EXPECT_FALSE(InstallStyles()[3].ChannelDefaults);
}

}  // namespace
}  // namespace heavyglass::modPanelOnly
