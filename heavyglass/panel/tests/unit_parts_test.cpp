// Fixara's parts rules over a role table whose codes are the roles' own
// names, so each row says which role it ordered.
#include "heavyglass/panel/unit_parts.h"

#include <gtest/gtest.h>

#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/parts_view.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/testing/program_run.h"

namespace heavyglass::modPanelOnly {
namespace {

// Sets up the unit state directly, without a form, and compares the parts list as text. The
// constructor fills the role table that turns a role into a code, and Listed() runs the rules.
class PanelOnlyPartsTest : public ::testing::Test {
  protected:
    PanelOnlyPartsTest() {
        for (const char* role :
             {"Panel clips", "Offset clip", "Install pack", "Header kit", "Header bar",
              "Header by the foot", "Header corner 90", "Channel low 3/8", "Wall clamp beveled",
              "Glass clamp open beveled 90", "Glass clamp beveled 90", "Glass clamp square 90",
              "Towel bar 18", "Towel bar back-to-back 24", "Sleeve over clamp 90",
              "Opening header precut", "Extra hardware 5", "Extra hardware 17 3/8",
              "Extra hardware 17 1/2"})
            u.RoleRows.AddRecord({"Fixara", role, role});
        u.noDoor = true;
    }
    // Fills one slot with a panel of equal left and right heights. The post angle stays 0 unless
    // given.
    void Panel(bool left, int slot, const char* kind, double width, double height, int post = 0) {
        PanelSlot& s = (left ? u.LeftSlots : u.RightSlots)[slot];
        s.Kind = kind, s.Width = width, s.HeightL = s.HeightR = height, s.Post = post;
    }
    // Adds to the right side's automatic clamps whichever side the panels stand on. The clip test
    // has its only panel on the left and still orders from these.
    void Clamps(int type, int count, int edge = 2) {
        for (int k = 0; k < count; ++k)
            AutoFittings().RightAutoClamps.push_back({0, type, edge, 8, 3});
    }
    // The rows as "code qty pieces length".
    std::vector<std::string> Listed() {
        // A test may change the unit and call this again: the rows expected then are those of the
        // new state alone, not added to the earlier ones.
        AddUnitParts();
        std::vector<std::string> rows;
        for (const mParts::PartsListRow& r : mParts::PartsList())
            rows.push_back(r[0] + " " + r[1] + " " + r[2] + " " + r[3]);
        return rows;
    }
    testing::ProgramRun run{kFixara};
    UnitState& u = SharedVariables::Unit();
};

using Rows = std::vector<std::string>;

TEST_F(PanelOnlyPartsTest, ClipsComeInPairsUnlessOffset) {
    Panel(true, 0, "Lev Inline", 30, 80);
    u.LeftSlots[1].Kind = u.RightSlots[0].Kind = "Wall";
    // Three clips make two packs, a pair and a half rounded up, while the offset clip is ordered
    // singly and stays at 3.
    Clamps(8, 3);
    EXPECT_EQ(Listed(), (Rows{"Panel clips 2 2 ", "Install pack 1 1 "}));
    u.OffsetClamps = true;
    EXPECT_EQ(Listed(), (Rows{"Offset clip 3 3 ", "Install pack 1 1 "}));
}

TEST_F(PanelOnlyPartsTest, AHeaderRunsOverThePanelsAloneInStockPieces) {
    u.AtTop = 5;
    // The 100-inch panel gives a bar of 100 + 8 = 108, and its post of 90 brings the 90 degree
    // corner.
    Panel(true, 0, "Lev Inline", 100, 80, 90);
    u.LeftSlots[1].Kind = u.RightSlots[0].Kind = "Wall";
    const Rows rows = Listed();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0], "Header kit 1 1 ");
    EXPECT_EQ(rows[1], "Header bar 1 1 108~");
    EXPECT_EQ(rows[2], "Header by the foot 9 1 9~");  // 100 in raised to 108
    EXPECT_EQ(rows[3], "Header corner 90 1 1 ");
    // No bar over an opening: there is none.
    for (const std::string& r : rows) EXPECT_EQ(r.find("Opening"), std::string::npos) << r;
    // A run whose piece would pass the 144-inch bar takes 2 inches, not 8.
    u.LeftSlots[0].Width = 140;
    // 140 + 8 = 148 would pass 144, so the piece is 140 + 2 = 142.
    EXPECT_EQ(Listed()[1], "Header bar 1 1 142~");
}

TEST_F(PanelOnlyPartsTest, HeaderCoverCountsBothSidesInWholeFeetButNotInHalfInchGlass) {
    u.AtTop = 5;
    Panel(true, 0, "Lev Inline", 25, 80);
    Panel(false, 0, "Lev Inline", 36, 80);
    u.LeftSlots[1].Kind = u.RightSlots[1].Kind = "Wall";
    // The panels measure 25 + 36 = 61 inches, just over five feet, so six are ordered. The left
    // panel alone would need only three.
    EXPECT_EQ(Listed()[2], "Header by the foot 6 1 6~");
    // Sets the unit and both sides together, as a unit has one thickness.
    u.TvnPnlHalf = u.LPnlHalf = u.RPnlHalf = true;
    for (const std::string& r : Listed()) EXPECT_EQ(r.find("by the foot"), std::string::npos) << r;
}

TEST_F(PanelOnlyPartsTest, TheFirstPanelsInnerEndTakesAWallChannelAndShortPiecesCount12) {
    u.AtWall = 1;
    Panel(true, 0, "Lev Inline", 30, 80);
    u.LeftSlots[1].Kind = u.RightSlots[0].Kind = "Wall";
    // Two pieces of 80 + 2 = 82: one for the wall beyond the panel, one for its inner end, where
    // the right side starts with a wall.
    EXPECT_EQ(Listed()[0], "Channel low 3/8 1.2 1 82~82~");
    // An angled wall beyond takes none; a short panel's bottom piece is 12.
    u.LeftSlots[1].Kind = "Wall  45 deg";
    u.AtBtm = 1;
    u.LeftSlots[0].Width = 6;
    // The 82 that remains is the inner end's. The bottom piece would be 6 + 2 = 8, which is raised
    // to 12.
    EXPECT_EQ(Listed(), (Rows{"Channel low 3/8 0.65 1 82~", "Channel low 3/8 0.2 1 12~",
                              "Install pack 1 1 "}));
}

TEST_F(PanelOnlyPartsTest, AnOpenEndIsNoPanel) {
    Panel(true, 0, "Lev Inline", 30, 80);
    u.LeftSlots[1].Kind = "Wall";
    u.RightSlots[0].Kind = "Open";
    // Only the bottom has a channel, so the wall on the left orders none. The piece is 30 + 2 =
    // 32.
    u.AtBtm = 1;
    // One install pack and the one panel's bottom channel: the open end
    // orders neither a pack nor a 12-inch piece.
    EXPECT_EQ(Listed(), (Rows{"Channel low 3/8 0.25 1 32~", "Install pack 1 1 "}));
}

TEST_F(PanelOnlyPartsTest, GlassToGlassClampsFollowTheFrontOptionButSquareIsAlwaysClosed) {
    Panel(false, 0, "Lev Inline", 30, 80);
    Panel(false, 1, "Lev Return", 30, 80);
    u.RightSlots[1].Post = 90;
    Clamps(3, 2);
    // Lists the parts anew on each call, so every check sees the option set just before it.
    auto clampRow = [this] { return Listed().front(); };
    EXPECT_EQ(clampRow(), "Glass clamp open beveled 90 2 2 ");
    u.GtgOpenClosed = 1;
    EXPECT_EQ(clampRow(), "Glass clamp beveled 90 2 2 ");
    u.GtgOpenClosed = 0;
    u.clampFace = 2;
    EXPECT_EQ(clampRow(), "Glass clamp square 90 2 2 ");
}

TEST_F(PanelOnlyPartsTest, TowelBarsHooksSleevesGlassOnlyAndTheLock) {
    Panel(true, 0, "Lev Inline", 30, 80);
    u.NoInstall = true;
    // Only the first and third entries give rows. The role table has no 30-inch bar and no 20-inch
    // back-to-back one, and the last entry, though 18 long, does not raise the count of the plain
    // bar.
    u.ManualTbars = {{"Left panel(0)", 18},
                     {"Left panel(0)", 30},
                     {"Left panel(0)", 24, 0, 0, true},
                     {"Left panel(0)", 20, 0, 0, true},
                     {"Left panel(0)", 18, 0, 0, false, true}};
    u.AtTop = 6;  // sleeve over, and no post on slots 1 and up
    EXPECT_EQ(Listed(), (Rows{"Towel bar 18 1 1 ", "Towel bar back-to-back 24 1 1 "}));
    // While locked, the list keeps its two rows although the bars are gone from the unit. Glass
    // only empties it even so.
    u.partsLocked = true;
    u.ManualTbars.clear();
    EXPECT_EQ(Listed().size(), 2u);
    u.glassOnly = true;
    EXPECT_TRUE(Listed().empty());
}

TEST_F(PanelOnlyPartsTest, ExtraHardwareGoesByTheUnitsOneThickness) {
    // A reopened 1/2-inch unit: the file sets the unit's flag, not the door's.
    u.TvnPnlHalf = true;
    u.TvnHalf = false;
    // The index picks the item and the value is the quantity. Item 5 has one role for both
    // thicknesses, item 17 one for each.
    u.xHardware[5] = 1;
    u.xHardware[17] = 2;
    EXPECT_EQ(Listed(), (Rows{"Extra hardware 5 1 1 extra requested",
                              "Extra hardware 17 1/2 2 2 extra requested"}));
    EXPECT_EQ(SharedVariables::ExtraHardwareName(17), "98\" Wall Seal for 1/2\" glass");
    // Swaps the two flags: with only the door's flag set, both the role and the name go back to
    // 3/8.
    u.TvnPnlHalf = false;
    u.TvnHalf = true;
    EXPECT_EQ(Listed()[1], "Extra hardware 17 3/8 2 2 extra requested");
    EXPECT_EQ(SharedVariables::ExtraHardwareName(19), "32\" Dual Wipe Drip for 3/8\" glass");
}

}  // namespace
}  // namespace heavyglass::modPanelOnly
