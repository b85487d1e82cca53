// The several-inline and return forms driven through the script host on
// recording fakes: glass sizes and tags by post, butt glazing and notch,
// a panel that stops qualifying, layout keys, and the cut lines of each
// post, notch, butt-glazing and No116 combination.
#include <string>
#include <vector>

#include "main/forms/hinged/inlines_returns/inlines_returns_forms.h"
#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "platform/basic/text.h"

namespace hubara {
namespace {

using testing::Has;
using testing::HingedRun;

// Drives the forms by text scripts that type sizes, click boxes and print controls, then checks
// the printed text, the shared Unit() record, the layout key and the captured cut sheet. Open
// starts each run from a fresh unit and an empty sheet, so a test may run several cases in one
// loop. Entry scripts such as k150 hold one valid unit per form; a case appends its options, and
// "click Command1" where the key or cut lines are wanted. Expected cut lines are built by Cut in
// the sheet's own column layout and looked up as substrings.
class InlinesReturnsTest : public testing::HingedFormTest {
  protected:
    // The base SetUp comes first, so that the stock glass, door section and cut sheet settings
    // below are laid over its defaults.
    void SetUp() override {
        HingedFormTest::SetUp();
        NoStockGlass([](const std::string&) { return std::string(); });
        FakeDoorSections(Sections::Silent);
        CaptureCutSheet(false);
    }
    // Opens `form` (with the threshold options shown where `inHouse`) on
    // `threshold` and runs `scenario`.
    HingedRun Open(const std::string& form, const std::string& scenario, bool inHouse = false,
                   int threshold = names::kThold119) {
        // The whole record is replaced before the form opens; sizes and flags of an earlier case
        // would otherwise carry over into this one. The in-house flag and threshold are set after
        // that, or the reset would wipe them.
        Unit() = UnitState{};
        Unit().InHouse = inHouse;
        Unit().ThresholdKind = static_cast<int16_t>(threshold);
        // Without this a line from an earlier case could satisfy a lookup meant for the new sheet.
        sheet.clear();
        return Run("open " + form + "\n" + scenario, RegisterInlinesReturnsForms);
    }
};

// A cut line as the sheet lays it out: description, length, comment.
std::string Cut(const std::string& description, double length, const std::string& comment = "") {
    // The length starts after 14 characters and the comment after 24. The padding also tells
    // pieces apart: "T-HOLD" is followed by eight blanks here but by three in a "BUTT T-HOLD"
    // line, so a lookup for the one does not match the other. With no comment given, the text also
    // matches a line that carries one.
    std::string d = description, l = SharedControls::FormatDimension(length);
    d.resize(14, ' ');
    l.resize(10, ' ');
    return d + l + comment;
}

// The lines of `sheet` from the first holding `from` on.
std::vector<std::string> LinesFrom(const std::string& sheet, const std::string& from) {
    std::vector<std::string> out;
    bool on = false;
    for (const std::string& line : basic::Split(sheet, "\r\n")) {
        // Once set, `on` stays set, so the matching line and all after it are kept; with no match
        // the result is empty.
        on = on || Has(line, from);
        if (on) out.push_back(line);
    }
    return out;
}

// Fhd150f: door 30, level inlines 20, buttress inlines 20, return 30,
// rises 4, unit 72.
constexpr const char* k150 =
    "answer \"Enter Level Opening\" -> 70\n"
    "type txtDoorWidth 30\ntype cmbUnitHeight 72\n"
    "type txtInline2 20\ntype txtRise 4\ntype txtInline4 20\ntype txtRise2 4\n"
    "type txtReturn1 30\n";

// The level glass is 72 - 1 5/16 = 70 11/16. On a rise of 4 the buttress glass is that less 4 plus
// 1/4, or 66 15/16, and No116 adds 5/16 for 67 1/4. An inline of 20 gives 18 7/8, and butt glazing
// adds 5/8 at the 90 post but 3/8 at 135, with the "*" tag. The return grows the other way round,
// by 5/16 at 90 and 1/2 at 135.
TEST_F(InlinesReturnsTest, Fhd150fGlassByHeightPostAndButtGlazing) {
    struct Case {
        const char* options;
        const char* expected;
    } cases[] = {
        {"click optPost90\n",
         "PG1H=70 11/16\nPG2H=66 15/16\nPG2W=18 7/8\nPG2W.Tag=\nPG5W=29 1/16\n"},
        {"click optPost90\nclick ckNo116\n",
         "PG1H=70 11/16\nPG2H=67 1/4\nPG2W=18 7/8\nPG2W.Tag=\n"
         "PG5W=29 1/16\n"},
        {"click optPost90\nclick ckButtGlz\n",
         "PG1H=70 11/16\nPG2H=66 15/16\nPG2W=19 1/2\nPG2W.Tag=*\nPG5W=29 3/8\n"},
        {"click optPost135\nclick ckButtGlz\n",
         "PG1H=70 11/16\nPG2H=66 15/16\nPG2W=19 1/4\nPG2W.Tag=*\nPG5W=29 9/16\n"},
    };
    for (const Case& c : cases) {
        HingedRun r = Open("Fhd150f", std::string(k150) + c.options +
                                          "print PG1H\nprint PG2H\nprint PG2W\nprint PG2W.Tag\n"
                                          "print PG5W\n");
        // A failed script ends the whole test here, while a wrong size below lets the remaining
        // cases run.
        ASSERT_EQ(r.code, 0) << c.options << r.err;
        EXPECT_EQ(r.out, c.expected) << c.options;
    }
}

// The two rises are made to differ, 4 and 6, to show which one the return stands on: 66 15/16 less
// the picked 1/4 is 66 11/16, so it follows the first rise. The fourth glass, at the other end,
// keeps its plain width and an empty tag. The opening of 110 is the level 70 plus both buttress
// inlines of 20.
TEST_F(InlinesReturnsTest, Fhd150fReturnOnTheLeftTakesOnlyItsOwnSeat) {
    // Set before the script runs, because the click on lblLev1 takes its value from here.
    pickedLevel = 0.25;
    HingedRun r =
        Open("Fhd150f", std::string(k150) +
                            "type txtRise2 6\nclick lblLev1\nclick ckButtGlz\nprint PG5H\n"
                            "print PG4W\nprint PG4W.Tag\nprint PG5W.Tag\nprint OPEN1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "PG5H=66 11/16\nPG4W=18 7/8\nPG4W.Tag=\nPG5W.Tag=*\nOPEN1=110\n");
    EXPECT_EQ(Unit().LevelOpening, 70);
}

// A pair joined into one notched glass shows "N" for its sizes and is tagged "L" on the level part
// and "B" on the buttress part. The buttress parts stand on rises of 4, yet their stored heights
// equal those of the level parts, as the glass is counted over its full height.
TEST_F(InlinesReturnsTest, Fhd150fNotchedGlassesCountAtTheLevelHeight) {
    HingedRun r = Open("Fhd150f", std::string(k150) +
                                      "click optPost90\nclick NOTCHED\nprint PG1W\nprint PG4H\n"
                                      "print PG3W.Tag\nprint PG4W.Tag\nprint lblPlm4.Visible\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "PG1W=N\nPG4H=N\nPG3W.Tag=L\nPG4W.Tag=B\nlblPlm4.Visible=True\n");
    EXPECT_EQ(Unit().PanelUnits, 1);
    EXPECT_EQ(Unit().PanelGlass2Height, Unit().PanelGlass1Height);
    EXPECT_EQ(Unit().PanelGlass4Height, Unit().PanelGlass3Height);
}

// A panel taken away leaves no glass behind in the areas and the price.
TEST_F(InlinesReturnsTest, APanelThatNoLongerExistsClearsItsGlass) {
    // Each entry removes its panel in a different way: a rise of 0, an inline of 1, which is less
    // than the 1 1/8 taken off for its glass, and a return of 0.
    struct Case {
        const char* form;
        const char* entries;
        const char* removal;
        double UnitState::*width;
    } cases[] = {
        {"Fhd150f", k150, "type txtRise2 0\n", &UnitState::PanelGlass4Width},
        {"Fhd142f",
         "answer \"Enter Level Opening\" -> 50\ntype txtDoorWidth 30\ntype cmbUnitHeight 72\n"
         "type txtInline2 14\ntype txtInline3 16\ntype txtReturn1 24\ntype txtRise 4\n"
         "type txtRise2 3\n",
         "type txtInline2 1\n", &UnitState::PanelGlass2Width},
        {"Fhd144f",
         "answer \"Enter Level Opening\" -> 70\ntype txtDoorWidth 30\ntype cmbUnitHeight 72\n"
         "type txtInline3 16\ntype txtReturn1 24\ntype txtRise 3\n",
         "type txtReturn1 0\n", &UnitState::PanelGlass4Width},
    };
    for (const Case& c : cases) {
        HingedRun r = Open(c.form, std::string(c.entries) + "click optPost135\n");
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        // Proves the panel had glass before the removal; otherwise the zero below would show
        // nothing.
        ASSERT_GT(Unit().*c.width, 0) << c.form;
        // Kept in a local because the next Open replaces the unit.
        const double area = Unit().PanelSqFt;
        // The same entries are typed again and the removal comes last, so the panel is first sized
        // and then taken away within one run.
        r = Open(c.form, std::string(c.entries) + "click optPost135\n" + c.removal);
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        EXPECT_EQ(Unit().*c.width, 0) << c.form;
        EXPECT_LT(Unit().PanelSqFt, area) << c.form;
    }
}

// Fhd142f: door 30 in a level opening of 50, inlines 14 and 16, return 24. The rises differ, so a
// snap post tells which end it stands at: 72 - 4 - 5/8 is 67 3/8 and 72 - 3 - 5/8 is 68 3/8.
constexpr const char* k142 =
    "answer \"Enter Level Opening\" -> 50\n"
    "type txtDoorWidth 30\ntype cmbUnitHeight 72\n"
    "type txtInline2 14\ntype txtInline3 16\ntype txtReturn1 24\ntype txtRise 4\n"
    "type txtRise2 3\n";

// Moving the door moves the notch to the other end. With the door on the right the third glass is
// joined and the second keeps 14 - 1 1/8 = 12 7/8; with it on the left the second is joined and
// the third keeps 14 7/8. The two plumb pickers swap their visibility with it.
TEST_F(InlinesReturnsTest, Fhd142fNotchFollowsTheDoorAgainstTheReturn) {
    struct Case {
        const char* options;
        const char* expected;
        double UnitState::*stepHeight;
    } cases[] = {
        // Return left, door right: the notch at the return's end.
        {"click optPost135\nclick NOTCHED\n",
         "PG2W=12 7/8\nPG3W=N\nPG3W.Tag=B\nlblPlm3.Visible=False\nlblPlm4.Visible=True\n",
         &UnitState::PanelGlass3Height},
        {"click optDrLeft\nclick optPost135\nclick NOTCHED\n",
         "PG2W=N\nPG3W=14 7/8\nPG3W.Tag=\nlblPlm3.Visible=True\nlblPlm4.Visible=False\n",
         &UnitState::PanelGlass2Height},
    };
    for (const Case& c : cases) {
        HingedRun r = Open("Fhd142f", std::string(k142) + c.options +
                                          "print PG2W\nprint PG3W\nprint PG3W.Tag\n"
                                          "print lblPlm3.Visible\nprint lblPlm4.Visible\n");
        ASSERT_EQ(r.code, 0) << c.options << r.err;
        EXPECT_EQ(r.out, c.expected) << c.options;
        // Priced as one glass at the level height over both parts.
        EXPECT_EQ(Unit().*c.stepHeight, Unit().PanelGlass1Height) << c.options;
    }
}

// The inline of 16 gives 14 7/8 + 3/8 = 15 1/4 and the return of 24 gives 23 1/16 + 1/2 = 23 9/16.
// Both stand on the rise of 4, hence the equal heights; the rise of 3 would give 67 15/16.
TEST_F(InlinesReturnsTest, Fhd142fButtGlazedReturnCorner) {
    HingedRun r = Open("Fhd142f", std::string(k142) +
                                      "click optPost135\nclick ckButtGlz\nprint PG3W\nprint "
                                      "PG3W.Tag\nprint PG4W\nprint PG4W.Tag\nprint PG3H\n"
                                      "print PG4H\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "PG3W=15 1/4\nPG3W.Tag=*\nPG4W=23 9/16\nPG4W.Tag=*\nPG3H=66 15/16\n"
              "PG4H=66 15/16\n");
}

// Fhd144f: door 30 in a level opening of 70, which leaves 40 for two level inlines of 20. Inline
// 16 and return 24 stand on a rise of 3.
constexpr const char* k144 =
    "answer \"Enter Level Opening\" -> 70\n"
    "type txtDoorWidth 30\ntype cmbUnitHeight 72\n"
    "type txtInline3 16\ntype txtReturn1 24\ntype txtRise 3\n";

// Fhd145f: the level opening of 50 less the door leaves an inline of 20. The buttress inline is
// 10, the returns 30 and 24, and the rise 4.
constexpr const char* k145 =
    "answer \"Enter Level Opening\" -> 50\n"
    "type txtDoorWidth 30\ntype cmbUnitHeight 72\n"
    "type txtInline2 10\ntype txtReturn1 30\ntype txtReturn2 24\ntype txtRise 4\n";
// Fhd135f: again an inline of 20 from the level opening, with returns 30 and 24 and an inline of
// 12 entered beside a rise of 5.
constexpr const char* k135 =
    "answer \"Enter Level Opening\" -> 50\n"
    "type txtDoorWidth 30\ntype cmbUnitHeight 72\n"
    "type txtReturn1 30\ntype txtReturn2 24\ntype txtInline2 12\ntype txtRise 5\n";
// Fhd051f: no level opening is answered here; both inlines, 14 and 12, are typed, each with a rise
// of its own, 4 and 5.
constexpr const char* k051 =
    "type txtDoorWidth 30\ntype cmbUnitHeight 72\ntype txtInline 14\ntype txtRise 4\n"
    "type txtInline2 12\ntype txtReturn1 20\ntype txtReturn2 24\ntype txtRise2 5\n";
// Fhd133f: both inlines are typed here too, 12 and 10. The returns are 24 and 20 and the rises 4
// and 6.
constexpr const char* k133 =
    "type txtDoorWidth 30\ntype cmbUnitHeight 72\ntype txtInline 12\ntype txtReturn1 24\n"
    "type txtRise 4\ntype txtReturn2 20\ntype txtInline2 10\ntype txtRise2 6\n";

// Under this threshold the level glass is 70 13/16, 1/8 more than under "119", while the buttress
// glass is still 70 11/16 - 3 + 1/4 = 67 15/16. The widths show the 90 post's growth: 16 gives 15
// 1/2 and 24 gives 23 3/8. The threshold options have to be shown for the click on optThold(6),
// hence the last argument.
TEST_F(InlinesReturnsTest, Fhd144fLevelAndButtressGlassOnThe124Threshold) {
    HingedRun r = Open("Fhd144f",
                       std::string(k144) +
                           "click optThold(6)\nclick optPost90\nclick ckButtGlz\n"
                           "print txtInline\nprint txtInline2\nprint PG1H\nprint PG3H\n"
                           "print PG3W\nprint PG4W\nprint PG4W.Tag\n",
                       true);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "txtInline=20\ntxtInline2=20\nPG1H=70 13/16\nPG3H=67 15/16\nPG3W=15 1/2\n"
              "PG4W=23 3/8\nPG4W.Tag=*\n");
}

// With the return on the right the second level inline is the one beside the buttress, so it joins
// the third glass, and the first stays whole at 20 - 1 1/8 = 18 7/8.
TEST_F(InlinesReturnsTest, Fhd144fNotchJoinsTheLevelInlineOfTheReturnEnd) {
    HingedRun r = Open("Fhd144f", std::string(k144) +
                                      "click optRtnRight\nclick optPost135\nclick NOTCHED\n"
                                      "print PG1W\nprint PG2W\nprint PG2W.Tag\nprint PG3W.Tag\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "PG1W=18 7/8\nPG2W=N\nPG2W.Tag=L\nPG3W.Tag=B\n");
    EXPECT_EQ(Unit().PanelGlass3Height, Unit().PanelGlass1Height);
}

// The letters follow each layout's own order of sides, and Fhd133f names a single side. The pairs
// for Fhd150f and Fhd145f differ only in the post and show that the 90 post alone adds the "9".
TEST_F(InlinesReturnsTest, LayoutKeys) {
    struct Case {
        const char* form;
        const char* entries;
        const char* options;
        const char* key;
    } cases[] = {
        {"Fhd150f", k150, "click optRtnRight\nclick optPostAdj\n", "D150RL"},
        {"Fhd150f", k150, "click optRtnRight\nclick optPost90\n", "D150RL9"},
        {"Fhd142f", k142, "click optDrLeft\nclick optPost135\n", "D142LLL"},
        {"Fhd142f", k142, "click optDrLeft\nclick optHngRight\nclick optPost90\n", "D142LLR9"},
        {"Fhd144f", k144, "click optHngRight\nclick optPost135\n", "D144LR"},
        {"Fhd145f", k145,
         "click optRtnRight\nclick optDrLeft\nclick optHngRight\nclick optPost90\n", "D145RLR9"},
        {"Fhd145f", k145,
         "click optRtnRight\nclick optDrLeft\nclick optHngRight\nclick optPostAdj\n", "D145RLR"},
        {"Fhd135f", k135, "click optRtnRight\nclick optHngRight\nclick optPost135\n", "D135RLR"},
        {"Fhd051f", k051, "click optRtnRight\nclick optPost135\n", "D051RL"},
        {"Fhd133f", k133, "click optHngRight\nclick optPost135\n", "D133R"},
    };
    for (const Case& c : cases) {
        HingedRun r = Open(c.form, std::string(c.entries) + c.options + "click Command1\n");
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        EXPECT_EQ(key, c.key) << c.form << " " << c.options;
    }
}

// The return's corner by post, notch, butt glazing and No116: the lines
// that must stand in the sheet, and those that must not.
TEST_F(InlinesReturnsTest, ReturnCornerCutsByPostNotchAndButtGlazing) {
    // For Fhd150f on the 135 post, the inline of 20 gets a "BUTT T-HOLD" of 19 3/16 at its post
    // end, and butt glazing cuts T-holds of 20 - 7/8 and 30 - 13/16 at the corner, with no post.
    // On the adjustable post the Fhd144f pieces run 2 over instead: 16 gives 18 and 24 gives 26.
    struct Case {
        const char* form;
        const char* entries;
        const char* options;
        std::vector<std::string> lines;
        // Defaults to none, so a case without unwanted lines can leave it out.
        std::vector<std::string> absent = {};
    } cases[] = {
        {"Fhd150f",
         k150,
         "click optPost135\nclick ckButtGlz\n",
         {Cut("BUTT T-HOLD", 19.1875), Cut("T-HOLD", 19.125, "22 1/2 deg Left end"),
          Cut("T-HOLD", 29.1875, "22 1/2 deg Right end")},
         {"135 POST"}},
        {"Fhd150f",
         k150,
         "click optPost90\nclick ckButtGlz\n",
         {Cut("T-HOLD", 19.25, "45 deg Left end"), Cut("T-HOLD", 29.3125, "45 deg Right end")}},
        {"Fhd150f",
         k150,
         "click optPost90\nclick ckButtGlz\nclick ckNo116\n",
         {},
         {"deg Left end", "deg Right end"}},
        {"Fhd150f",
         k150,
         "click optPost135\n",
         {Cut("135 POST", 72 - 4 - 0.625), Cut("BUTT T-HOLD", 29.5)}},
        {"Fhd150f",
         k150,
         "click optRtnRight\nclick optPost90\nclick ckButtGlz\nclick NOTCHED\n",
         {Cut("T-HOLD", 21.1875, "miter type 'DR45'"), Cut("T-HOLD", 30.3125, "miter type 'ER45'"),
          Cut("WALL JAMB", 67.375, "miter type 'C'"), Cut("T-HOLD", 20.875, "miter type 'B'")}},
        {"Fhd150f",
         k150,
         "click optPost135\nclick NOTCHED\n",
         {Cut("T-HOLD", 20.0625, "miter type 'A'"), Cut("135 POST", 67.375)}},
        {"Fhd142f",
         k142,
         "click optRtnRight\nclick optDrLeft\nclick optPost135\nclick ckButtGlz\nclick NOTCHED\n",
         {Cut("T-HOLD", 17, "miter type 'DR22'"), Cut("T-HOLD", 24.125, "miter type 'ER22'"),
          Cut("T-HOLD", 13, "miter type 'C'")}},
        {"Fhd142f",
         k142,
         "click optRtnRight\nclick optDrLeft\nclick optPost90\nclick ckButtGlz\nclick NOTCHED\n",
         {Cut("T-HOLD", 17.1875, "miter type 'DR45'"),
          Cut("T-HOLD", 24.3125, "miter type 'ER45'")}},
        // The far end's notch: its snap post goes, the return's stays.
        {"Fhd142f",
         k142,
         "click optDrLeft\nclick optPost135\nclick NOTCHED\n",
         {Cut("T-HOLD", 14.875, "miter type 'B'"), Cut("SNAP POST", 67.375),
          Cut("BUTT T-HOLD", 15.1875), Cut("135 POST", 67.375), Cut("BUTT T-HOLD", 23.5)},
         {Cut("SNAP POST", 68.375)}},
        {"Fhd142f",
         k142,
         "click optPost135\nclick ckButtGlz\nclick ckNo116\n",
         {},
         {"deg Left end", "deg Right end"}},
        {"Fhd144f",
         k144,
         "click optPostAdj\nclick ckButtGlz\n",
         {Cut("T-HOLD", 18), Cut("T-HOLD", 26)},
         {"BUTT T-HOLD"}},
        {"Fhd144f",
         k144,
         "click optPost135\nclick ckButtGlz\nclick NOTCHED\n",
         {Cut("T-HOLD", 17, "miter type 'DL22'"), Cut("T-HOLD", 24.125, "miter type 'EL22'"),
          Cut("WALL JAMB", 3.25, "miter type 'A'")}},
        {"Fhd144f",
         k144,
         "click optPostAdj\n",
         {Cut("T-HOLD", 73, "Sq Cut & WEEP HOLES"), Cut("ADJ POST", 68.375),
          Cut("BUTT T-HOLD", 23.5)}},
    };
    for (const Case& c : cases) {
        HingedRun r = Open(c.form, std::string(c.entries) + c.options + "click Command1\n");
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        // Each lookup stands alone and says nothing of the order or number of lines; the order is
        // checked in the next test.
        for (const std::string& line : c.lines)
            EXPECT_TRUE(Has(sheet, line)) << c.form << " " << c.options << " lacks " << line << "\n"
                                          << sheet;
        for (const std::string& line : c.absent)
            EXPECT_FALSE(Has(sheet, line)) << c.form << " " << c.options << " has " << line << "\n"
                                           << sheet;
    }
}

// Notched with the return on the right: the seat piece comes before the
// return's, and the closing jamb is mitred.
TEST_F(InlinesReturnsTest, Fhd150fRightReturnPiecesInRunOrder) {
    HingedRun r = Open("Fhd150f", std::string(k150) +
                                      "click optRtnRight\nclick optPost90\nclick ckButtGlz\n"
                                      "click NOTCHED\nclick Command1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // Starts at the seat piece, so the indexes below count the lines that follow it directly.
    const std::vector<std::string> lines = LinesFrom(sheet, "miter type 'DR45'");
    // Stops the test before lines[1] and lines[2] are read from a list that is too short.
    ASSERT_GE(lines.size(), 3u) << sheet;
    EXPECT_TRUE(Has(lines[1], "miter type 'ER45'")) << sheet;
    EXPECT_TRUE(Has(lines[2], Cut("WALL JAMB", 67.375, "miter type 'C'"))) << sheet;
}

// Every post line of a unit is ordered for the quantity, the adjustable
// pair too.
TEST_F(InlinesReturnsTest, AdjustablePostIsOrderedForTheQuantity) {
    // `perUnit` is how many of each post piece one unit takes. At a quantity of 3 a line must show
    // 3, or 6 for Fhd133f with its two corners.
    struct Case {
        const char* form;
        const char* entries;
        int perUnit;
    } cases[] = {{"Fhd150f", k150, 1}, {"Fhd142f", k142, 1}, {"Fhd144f", k144, 1},
                 {"Fhd145f", k145, 1}, {"Fhd051f", k051, 1}, {"Fhd133f", k133, 2}};
    for (const auto& [form, entries, perUnit] : cases) {
        HingedRun r =
            Open(form, std::string(entries) + "type cmbQty 3\nclick optPostAdj\nclick Command1\n");
        ASSERT_EQ(r.code, 0) << form << r.err;
        for (const std::string& line : basic::Split(sheet, "\r\n")) {
            if (Has(line, "ADJ POST") || Has(line, "ADJ REC")) {
                // The quantity opens the cut line, and stoi stops reading at the first character
                // after the number.
                EXPECT_EQ(std::stoi(line), 3 * perUnit) << form << "\n" << line;
            }
        }
        // The loop above passes on a sheet with no such line at all, so the second piece of the
        // pair is looked for on its own.
        EXPECT_TRUE(Has(sheet, "ADJ REC")) << form << "\n" << sheet;
    }
}

TEST_F(InlinesReturnsTest, NotchedLitesStandOnTheirSides) {
    HingedRun r = Open("Fhd150f", std::string(k150) +
                                      "click optPost90\nclick ckButtGlz\nclick NOTCHED\n"
                                      "click Command1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // Two notched lites and the butt-glazed return's drawing.
    EXPECT_EQ(Unit().GlassPieces.size(), 3u);
    // Splitting gives one part more than there are matches, so 4 parts mean three drawings.
    EXPECT_EQ(basic::Split(sheet, "Detail Drawing").size(), 4u) << sheet;
}

// The inline of 20 is the level 50 less the door of 30, and the opening of 60 adds the buttress
// inline of 10. Moving the door left both unticks and disables the notch; moving it back enables
// the box again.
TEST_F(InlinesReturnsTest, Fhd145fOpeningsAndTheNotchAwayFromTheDoor) {
    HingedRun r = Open("Fhd145f", std::string(k145) +
                                      "print txtInline\nprint OPEN1\nclick NOTCHED\n"
                                      "click optDrLeft\nprint NOTCHED\nprint NOTCHED.Enabled\n"
                                      "click optDrRight\nprint NOTCHED.Enabled\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // Buttress left with the door left: no notch, and none comes back.
    EXPECT_EQ(r.out,
              "txtInline=20\nOPEN1=60\nNOTCHED=0\nNOTCHED.Enabled=False\nNOTCHED.Enabled=True\n");
    // The level opening stays apart from the whole opening of 60: the buttress inline is not
    // counted in it.
    EXPECT_EQ(Unit().LevelOpening, 50);
}

// The ungrown widths tell which panels meet at a glass corner. For Fhd145f with the door on the
// right at 135, the 20 and 30 panels stay at 18 7/8 and 29 1/16, while 10 grows to 9 1/4 and 24 to
// 23 9/16; with the door on the left all four grow. For Fhd135f the return on the left grows the
// 30 panel and the return on the right the 24 one. The adjustable post adds the same 3/8 and 1/2
// as the 135 post.
TEST_F(InlinesReturnsTest, ButtGlazedGlassByWhereTheButtressStands) {
    struct Case {
        const char* form;
        const char* entries;
        const char* options;
        const char* expected;
    } cases[] = {
        // Away from the door only the buttress panels grow.
        {"Fhd145f", k145, "click optPost135\nclick ckButtGlz\n",
         "PG1W=18 7/8\nPG2W=29 1/16\nPG3W=9 1/4\nPG4W=23 9/16\n"},
        {"Fhd145f", k145, "click optDrLeft\nclick optPost90\nclick ckButtGlz\n",
         "PG1W=19 1/2\nPG2W=29 3/8\nPG3W=9 1/2\nPG4W=23 3/8\n"},
        // The level inline always; the return it meets.
        {"Fhd135f", k135, "click optPost135\nclick ckButtGlz\n",
         "PG1W=19 1/4\nPG2W=29 9/16\nPG3W=23 1/16\nPG4W=10 7/8\n"},
        {"Fhd135f", k135, "click optRtnRight\nclick optPostAdj\nclick ckButtGlz\n",
         "PG1W=19 1/4\nPG2W=29 1/16\nPG3W=23 9/16\nPG4W=10 7/8\n"},
        // The first return butt glazed at both ends keeps its whole width.
        {"Fhd051f", k051, "click optPost135\nclick ckButtGlz\n",
         "PG1W=12 7/8\nPG2W=11 1/4\nPG3W=20\nPG4W=23 9/16\n"},
    };
    for (const Case& c : cases) {
        HingedRun r = Open(c.form, std::string(c.entries) + c.options +
                                       "print PG1W\nprint PG2W\nprint PG3W\nprint PG4W\n");
        ASSERT_EQ(r.code, 0) << c.form << c.options << r.err;
        EXPECT_EQ(r.out, c.expected) << c.form << " " << c.options;
    }
}

// PG1W is printed before butt glazing is clicked, so its 20 7/16 shows the growth from the poly
// strike alone.
TEST_F(InlinesReturnsTest, Fhd135fPolyStrikeGrowsTheInlineAndButtGlazingLeavesNoVerticalStrip) {
    HingedRun r = Open("Fhd135f", std::string(k135) +
                                      "click optFrameless\nclick optPost135\nclick ckPolyStrike\n"
                                      "print ckPolyStrike.Enabled\nprint PG1W\n"
                                      "click ckButtGlz\nclick Command1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // Checked first, because on a disabled box the click would prove nothing about the width.
    ASSERT_TRUE(Has(r.out, "ckPolyStrike.Enabled=True")) << r.out;
    EXPECT_TRUE(Has(r.out, "PG1W=20 7/16")) << r.out;
    // The inline's glass: drawn for its polished edge, no vertical strip.
    const std::vector<std::string> lines = LinesFrom(sheet, "Detail Drawing");
    ASSERT_FALSE(lines.empty()) << sheet;
    // One foot mark means one run of edge on the drawing line; a vertical strip would bring a
    // second.
    EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '\''), 1) << sheet;
    EXPECT_FALSE(Has(lines[0], "(0')") || Has(lines[0], "(-")) << sheet;
}

// The header bead in whole feet: 84 inches of panels are 7, 85 are 8.
TEST_F(InlinesReturnsTest, Fhd145fHeaderBeadRoundsUpToWholeFeet) {
    // The panels are 20 + 10 + 30 + 24 = 84; one inch more on the second return passes the whole
    // foot.
    for (const auto& [return2, feet] : {std::pair{"24", 7.0}, std::pair{"25", 8.0}}) {
        HingedRun r = Open("Fhd145f",
                           "answer \"Enter Level Opening\" -> 50\n"
                           "type txtDoorWidth 30\ntype cmbUnitHeight 72\n"
                           "type txtInline2 10\ntype txtReturn1 30\ntype txtReturn2 " +
                               std::string(return2) +
                               "\ntype txtRise 4\nclick optPost135\nclick optHH\n"
                               "click Command1\n");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(Has(sheet, Cut("HDR Bead", feet, "ft"))) << return2 << "\n" << sheet;
    }
}

// "124" orders its threshold where "119" would stand, beside the bottom
// channels of the other thresholds.
TEST_F(InlinesReturnsTest, The124ThresholdIsOrdered) {
    // The first line of each case is the threshold's own piece, the second a channel that "119"
    // leaves out. For Fhd145f the channel is 20 - 7/8 = 19 1/8, for Fhd135f 30 - 1/2 = 29 1/2 and
    // for Fhd133f 24 - 1/2 = 23 1/2.
    struct Case {
        const char* form;
        const char* entries;
        std::vector<std::string> lines;
    } cases[] = {
        {"Fhd145f", k145, {Cut("T-HOLD", 50.3125, "22 1/2 deg Right end"), Cut("T-HOLD", 19.125)}},
        {"Fhd135f", k135, {Cut("T-HOLD", 50.75, "22 1/2 deg both ends"), Cut("T-HOLD", 29.5)}},
        {"Fhd133f", k133, {Cut("T-HOLD", 30.625, "22 1/2 deg both ends"), Cut("T-HOLD", 23.5)}},
    };
    for (const Case& c : cases) {
        HingedRun r = Open(c.form, std::string(c.entries) + "click optPost135\nclick Command1\n");
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        // Copied, since the next Open empties the sheet.
        const std::string with119 = sheet;
        r = Open(c.form, std::string(c.entries) + "click optPost135\nclick Command1\n", false,
                 names::kThold124);
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        for (const std::string& line : c.lines)
            EXPECT_TRUE(Has(sheet, line)) << c.form << " lacks " << line << "\n" << sheet;
        // Only the channel is checked as absent: "119" has a threshold piece of its own under the
        // same description, so the first line would not tell the two apart.
        EXPECT_FALSE(Has(with119, c.lines[1])) << c.form << "\n" << with119;
    }
}

// The buttress corner of Fhd145f on a post cuts no wall jamb under it.
TEST_F(InlinesReturnsTest, Fhd145fButtressCornerOnAPost) {
    for (const char* post : {"optPost90", "optPost135", "optPostAdj"}) {
        HingedRun r = Open("Fhd145f", std::string(k145) + "click " + post + "\nclick Command1\n");
        ASSERT_EQ(r.code, 0) << r.err;
        // The buttress inline of 10 less 13/16 gives the channel that opens the corner, and the
        // lines after it must be the post, the return's channel and the closing jamb, with nothing
        // between.
        const std::vector<std::string> lines = LinesFrom(sheet, Cut("BUTT T-HOLD", 9.1875));
        ASSERT_GE(lines.size(), 4u) << post << "\n" << sheet;
        // The adjustable post takes two lines, its post and its receiver, so the return's channel
        // comes one line later.
        const size_t next = Has(lines[1], "ADJ POST") ? 3 : 2;
        EXPECT_TRUE(Has(lines[next], Cut("BUTT T-HOLD", 23.5))) << post << "\n" << sheet;
        EXPECT_TRUE(Has(lines[next + 1], Cut("WALL JAMB", 67.375))) << post << "\n" << sheet;
    }
}

// Both ends are notched, so the tags mirror each other: "B" and "L" at one end, "L" and "B" at the
// other. The sheet is made by Command1 while the box is ticked, and the second click then shows
// the tags and the plumb picker cleared.
TEST_F(InlinesReturnsTest, Fhd133fTwoNotchedGlassesAndTheirTagsGoWithTheBox) {
    HingedRun r = Open("Fhd133f", std::string(k133) +
                                      "click optPost135\nclick NOTCHED\nprint PG1W.Tag\n"
                                      "print PG2W.Tag\nprint PG3W.Tag\nprint PG4W.Tag\n"
                                      "click Command1\nclick NOTCHED\nprint PG1W.Tag\n"
                                      "print PG2W.Tag\nprint lblPlm3.Visible\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "PG1W.Tag=B\nPG2W.Tag=L\nPG3W.Tag=L\nPG4W.Tag=B\nPG1W.Tag=\nPG2W.Tag=\n"
              "lblPlm3.Visible=False\n");
    EXPECT_EQ(basic::Split(sheet, "Detail Drawing").size(), 3u) << sheet;
    // These posts run 72 - 1 1/4 = 70 3/4, without a rise taken off.
    EXPECT_TRUE(Has(sheet, Cut("135 POST", 70.75))) << sheet;
    EXPECT_TRUE(Has(sheet, "(4)")) << sheet;
}

// Boxes these layouts carry that change nothing: NOTCHED on Fhd051f,
// butt glazing on Fhd133f.
TEST_F(InlinesReturnsTest, BoxesThatChangeNothing) {
    const std::pair<const char*, std::string> cases[] = {
        {"Fhd051f", std::string(k051) + "click optPost135\n"},
        {"Fhd133f", std::string(k133) + "click optPost135\n"}};
    for (const auto& [form, entries] : cases) {
        // Compared as a string, because comparing two char pointers would compare addresses.
        const char* box = std::string(form) == "Fhd051f" ? "NOTCHED" : "ckButtGlz";
        HingedRun r = Open(form, entries +
                                     "print PG1W\nprint PG2W\nprint PG3W\nprint PG4W\n"
                                     "click Command1\n");
        ASSERT_EQ(r.code, 0) << form << r.err;
        // Sizes and sheet are joined into one text, so a change in either shows. Both scripts
        // print and cut alike and differ only in the click on the box.
        const std::string before = r.out + sheet;
        r = Open(form, entries + "click " + box +
                           "\nprint PG1W\nprint PG2W\nprint PG3W\nprint PG4W\nclick Command1\n");
        ASSERT_EQ(r.code, 0) << form << r.err;
        EXPECT_EQ(r.out + sheet, before) << form;
        // The tick on Fhd133f must not reach the unit's flag, which other sizes and cuts read.
        EXPECT_FALSE(Unit().ButtGlazed) << form;
    }
}

// The exact match also covers the messages: passing through the empty box must raise none, or
// their text would follow the first line.
TEST_F(InlinesReturnsTest, Fhd133fFirstInlineStartsEmpty) {
    HingedRun r = Open("Fhd133f", "print txtInline\nfocus txtInline\nfocus txtReturn1\nmessages\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "txtInline=\n");
}

}  // namespace
}  // namespace hubara
