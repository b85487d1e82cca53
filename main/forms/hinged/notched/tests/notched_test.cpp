// The notched-panel forms driven through the script host on recording
// fakes: glass sizes and tags in both states of the notch, openings and
// counts, enabling, plans, layout keys, the cut rows of each form by post,
// notch and butt glazing, and the notched lites.
#include <gtest/gtest.h>

#include <sstream>

#include "main/forms/hinged/notched/notched_forms.h"
#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/plan_model.h"
#include "main/pricing/draw_panel.h"
#include "main/state/testing/program_folder_fixture.h"
#include "main/state/unit_dbase.h"

namespace hubara {
namespace {

using testing::Has;
using testing::HingedRun;

class NotchedTest : public testing::HingedFormTest {
  protected:
    void SetUp() override {
        HingedFormTest::SetUp();
        FakeDoorSections(Sections::Marked);
        NoStockGlass(SharedControls::BeadPart);
        CaptureCutSheet();
    }

    HingedRun Open(const std::string& form, const std::string& scenario) {
        Unit() = UnitState{};
        UnitState& u = Unit();
        u.ThresholdKind = names::kThold119;  // as the unit's reset leaves it
        u.InHouse = true;                    // the threshold options shown
        u.ProgramFolder = folder_.Path("");
        u.SettingsPath = folder_.SettingsFile();
        UnitDBase::OpenStockDb(u, UnitDBase::kDefaultDatabasePassword);
        HingedRun r = Run("answer \"The layout sketches\" -> OK\nopen " + form + "\n" +
                              "type txtDoorWidth 24\ntype cmbUnitHeight 70\nclick optFramed\n"
                              "pick cmbColors Silver\npick DrGlass1 Clear\npick DrBead 1/4\n" +
                              scenario,
                          RegisterNotchedForms);
        EXPECT_EQ(r.code, 0) << form << "\n" << scenario << r.err;
        return r;
    }
    // What a scenario prints, on one line.
    std::string Printed(const std::string& form, const std::string& scenario) {
        std::string out = Open(form, scenario).out;
        std::replace(out.begin(), out.end(), '\n', ' ');
        return out;
    }
    // The extrusion rows of the cut list, one a line: pieces, description,
    // length and comment, blanks run together.
    std::string Rows() const {
        const size_t from = sheet.find("COMMENT");
        const size_t to = sheet.find("[framed door]");
        if (from == std::string::npos || to == std::string::npos) return sheet;
        std::istringstream in(sheet.substr(from, to - from));
        std::string line, rows;
        std::getline(in, line);
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // The part code (columns 10 to 26) is catalogue.
            if (line.size() > 26) line = line.substr(0, 10) + line.substr(26);
            std::istringstream words(line);
            std::string word, row;
            while (words >> word) row += (row.empty() ? "" : " ") + word;
            if (!row.empty()) rows += row + "\n";
        }
        return rows;
    }
    // The hardware cells after "HARDWARE (QTY):", blanks run together.
    std::string HardwareCells() const {
        const size_t at = sheet.find("HARDWARE (QTY):");
        if (at == std::string::npos) return {};
        std::istringstream in(sheet.substr(at + 15));
        std::string word, cells;
        while (in >> word) cells += (cells.empty() ? "" : " ") + word;
        return cells;
    }
    std::vector<std::string> PlanKinds() const {
        std::vector<std::string> kinds;
        for (const PlanElement& e : mShower::Plan().Elements) kinds.push_back(e.Kind);
        if (!kinds.empty()) kinds.erase(kinds.begin());  // the door
        return kinds;
    }
    std::vector<PanelLite*> NotchedLites() const {
        std::vector<PanelLite*> lites;
        for (const auto& piece : Unit().GlassPieces) {
            if (piece->NotchedPanel()) lites.push_back(dynamic_cast<PanelLite*>(piece.get()));
        }
        return lites;
    }
    testing::ProgramFolderFixture folder_;
};

constexpr const char* kGlass =
    "print PG1W\nprint PG1H\nprint PG2W\nprint PG2H\nprint PG3W\nprint PG3H\n"
    "print PG1W.Tag\nprint PG2W.Tag\nprint PG3W.Tag\nprint OPEN1\n";

// Each form's glass sizes and tags (door 24, unit 70) for its options.
TEST_F(NotchedTest, GlassSizes) {
    struct Case {
        const char* form;
        const char* entries;
        const char* expected;
    } cases[] = {
        // Fhd248f: the buttress inline (1), the level panel (2), the buttress
        // return (3, less the seat slope).
        {"Fhd248f",
         "type txtInline 20\ntype txtReturn1 30\ntype txtReturn2 24\ntype txtRise 6\n"
         "click lblLev1\nclick optPost90\n",
         "PG1W=18 7/8 PG1H=62 15/16 PG2W=29 1/16 PG2H=68 11/16 PG3W=23 1/16 PG3H=62 7/16 "
         "PG1W.Tag= PG2W.Tag= PG3W.Tag= OPEN1=44 "},
        // Butt glazed at the 90 post: the inline 5/8 and the return 5/16 wider.
        {"Fhd248f",
         "type txtInline 20\ntype txtReturn1 30\ntype txtReturn2 24\ntype txtRise 6\n"
         "click optPost90\nclick ckButtGlz\n",
         "PG1W=19 1/2 PG1H=62 15/16 PG2W=29 1/16 PG2H=68 11/16 PG3W=23 3/8 PG3H=62 15/16 "
         "PG1W.Tag=* PG2W.Tag= PG3W.Tag=* OPEN1=44 "},
        // ... at the 135 and ADJ posts 3/8 and 1/2.
        {"Fhd248f",
         "type txtInline 20\ntype txtReturn1 30\ntype txtReturn2 24\ntype txtRise 6\n"
         "click optPostAdj\nclick ckButtGlz\n",
         "PG1W=19 1/4 PG1H=62 15/16 PG2W=29 1/16 PG2H=68 11/16 PG3W=23 9/16 PG3H=62 15/16 "
         "PG1W.Tag=* PG2W.Tag= PG3W.Tag=* OPEN1=44 "},
        // A rise of 1/8 hides both buttress panels; the level panel stays.
        {"Fhd248f",
         "type txtInline 20\ntype txtReturn1 30\ntype txtReturn2 24\ntype txtRise 0.125\n",
         "PG1W=0 PG1H=0 PG2W=29 1/16 PG2H=68 11/16 PG3W=0 PG3H=0 "
         "PG1W.Tag= PG2W.Tag= PG3W.Tag= OPEN1=44 "},
        // At the wall, notched: the opening is the level panel and the inline.
        {"Fhd248f",
         "type txtInline 20\ntype txtReturn1 30\ntype txtReturn2 24\ntype txtRise 6\n"
         "click optDrWall\nclick NOTCHED\n",
         "PG1W=N PG1H=N PG2W=N PG2H=N PG3W=23 1/16 PG3H=62 15/16 "
         "PG1W.Tag=B PG2W.Tag=L PG3W.Tag= OPEN1=50 "},
    };
    for (const Case& c : cases) {
        pickedLevel = 0.5;
        EXPECT_EQ(Printed(c.form, std::string(c.entries) + kGlass), c.expected) << c.form << "\n"
                                                                                << c.entries;
    }
}

// An entry that no longer sizes its panel leaves no glass in the areas.
TEST_F(NotchedTest, AnAbsentPanelCountsNoGlass) {
    Open("Fhd248f",
         "type txtInline 20\ntype txtReturn1 30\ntype txtReturn2 24\ntype txtRise 6\n"
         "type txtRise 0\n");
    const UnitState& u = Unit();
    EXPECT_EQ(u.PanelGlass1Width, 0);
    EXPECT_EQ(u.PanelGlass3Height, 0);
    // The level panel alone, its sizes rounded up to the even inch.
    EXPECT_DOUBLE_EQ(u.PanelSqFt, 30.0 * 70 / 144);
}

TEST_F(NotchedTest, Fhd248fTheNotchOnlyWithTheDoorAtTheWall) {
    HingedRun r = Open("Fhd248f",
                       "type txtInline 20\ntype txtReturn1 30\ntype txtReturn2 24\ntype txtRise 6\n"
                       "click optPost90\nclick lblPlm2\nprint NOTCHED.Enabled\n"
                       "click optDrWall\nclick NOTCHED\nprint lblPlm2.Visible\n"
                       "click optDrCenter\nprint NOTCHED\nprint NOTCHED.Enabled\n");
    EXPECT_EQ(r.out,
              "NOTCHED.Enabled=False\nlblPlm2.Visible=False\nNOTCHED=0\nNOTCHED.Enabled=False\n");
    EXPECT_EQ(Unit().Plumb2, 0);
    EXPECT_EQ((PlanKinds()), (std::vector<std::string>{"Lev Return", "But Inline", "But Return"}));
}

TEST_F(NotchedTest, Plans) {
    struct Case {
        const char* form;
        const char* options;
        std::vector<std::string> kinds;
        int lastAngle;
    } cases[] = {
        {"Fhd248f", "click optPost90\n", {"Lev Return", "But Inline", "But Return"}, 90},
        {"Fhd248f",
         "click optDrWall\nclick optPost90\n",
         {"Lev Return", "But Inline", "But Return"},
         180},
        {"Fhd248f", "click optDrWall\nclick NOTCHED\n", {"Nch Inline", "But Return"}, 90},
    };
    for (const Case& c : cases) {
        pickedPlumb = 0;
        Open(c.form, std::string("type txtInline 20\ntype txtReturn1 30\n"
                                 "type txtReturn2 24\ntype txtRise 6\n") +
                         c.options);
        EXPECT_EQ(PlanKinds(), c.kinds) << c.form << " " << c.options;
        EXPECT_EQ(mShower::Plan().Elements.back().Angle, c.lastAngle) << c.form << c.options;
    }
}

TEST_F(NotchedTest, LayoutKeys) {
    struct Case {
        const char* form;
        const char* options;
        const char* key;
    } cases[] = {
        {"Fhd248f", "click optRtnRight\nclick optHngRight\nclick optPost90\n", "D248RCR9"},
        {"Fhd248f", "click optDrWall\nclick optPost135\n", "D248LWL"},
    };
    for (const Case& c : cases) {
        Open(c.form, std::string("type txtInline 20\ntype txtReturn1 30\ntype txtReturn2 24\n"
                                 "type txtRise 6\n") +
                         c.options + "click Command1\n");
        EXPECT_EQ(key, c.key) << c.form << " " << c.options;
    }
}

// Each form's cut rows (pieces, role, length, comment) by post, notch,
// butt glazing and threshold: one case a unit.
TEST_F(NotchedTest, CutRows) {
    struct Case {
        const char* form;
        const char* options;
        const char* rows;
    } cases[] = {
        // Fhd248f at the center on the 90 post, two units: the 119 names the
        // buttress side first and keeps its weep holes on a second line.
        {"Fhd248f", "pick cmbQty 2\nclick optPost90\n",
         "2 HEADER 36 5/8 45 deg both ends\n2 HEADER 45 5/8 45 deg both ends\n"
         "2 HEADER 30 5/8 45 deg both ends\n2 T-HOLD 30 3/4 45 deg Left end & Weep\nholes\n"
         "2 T-HOLD 24 3/4 45 deg Right end & Weep\nholes\n4 WALL JAMB 68 3/4\n"
         "2 90 POST 68 3/4\n2 SNAP POST 63 3/8\n2 BUTT T-HOLD 19 3/16\n2 90 POST 63 3/8\n"
         "2 BUTT T-HOLD 23 1/2\n2 WALL JAMB 63 3/8\n"},
        // The ADJ post cuts square; its post pair is ordered for each unit.
        {"Fhd248f", "pick cmbQty 2\nclick optPostAdj\nclick optThold(6)\n",
         "2 HEADER 38 Sq Cut\n2 HEADER 47 Sq Cut\n2 HEADER 32 Sq Cut\n2 T-HOLD 27\n"
         "2 T-HOLD 29 1/2\n4 WALL JAMB 69 1/4\n2 ADJ POST 69 1/4\n2 ADJ REC 69 1/4\n"
         "2 SNAP POST 63 3/8\n2 BUTT T-HOLD 19 3/16\n2 ADJ POST 63 3/8\n2 ADJ REC 63 3/8\n"
         "2 BUTT T-HOLD 23 1/2\n2 WALL JAMB 63 3/8\n"},
        // Butt glazed at the 135 post: the jamb-part T-holds under the glass.
        {"Fhd248f", "click optPost135\nclick ckButtGlz\nclick lblLev2\n",
         "1 HEADER 35 3/4 22 1/2 deg both ends\n1 HEADER 44 3/4 22 1/2 deg both ends\n"
         "1 HEADER 29 3/4 22 1/2 deg both ends\n1 T-HOLD 30 3/8 22 1/2 deg Left end & Weep\n"
         "holes\n1 T-HOLD 24 3/8 22 1/2 deg Right end & Weep\nholes\n2 WALL JAMB 68 3/4\n"
         "1 135 POST 68 3/4\n1 SNAP POST 63 3/8\n1 T-HOLD 19 1/8 22 1/2 deg Left end\n"
         "1 T-HOLD 23 3/16 22 1/2 deg Right end\n1 WALL JAMB 62 7/8\n"},
        // Notched at the wall, butt glazed at the 135 post with the return
        // sloped: the last jamb takes the slope off as with every post.
        {"Fhd248f",
         "click optDrWall\nclick optPost135\nclick ckButtGlz\nclick NOTCHED\n"
         "click lblLev2\n",
         "1 HEADER 29 3/4 22 1/2 deg both ends\n1 HEADER 50 3/4 22 1/2 deg both ends\n"
         "1 HEADER 29 3/4 22 1/2 deg both ends\n1 T-HOLD 24 3/8 22 1/2 deg Left end & Weep\n"
         "holes\n1 T-HOLD 30 3/8 22 1/2 deg Right end & Weep\nholes\n1 WALL JAMB 68 3/4\n"
         "1 135 POST 68 3/4\n1 WALL JAMB 6 1/4 miter type 'A'\n"
         "1 T-HOLD 21 miter type 'DL22'\n1 T-HOLD 24 1/8 miter type 'EL22'\n"
         "1 WALL JAMB 62 7/8 miter type 'C'\n"},
        // Notched, not butt glazed, on the right with No 116: no strips.
        {"Fhd248f",
         "click optRtnRight\nclick optDrWall\nclick optPost90\nclick NOTCHED\n"
         "click ckNo116\nclick optThold(7)\n",
         "1 HEADER 30 5/8 45 deg both ends\n1 HEADER 51 5/8 45 deg both ends\n"
         "1 HEADER 30 5/8 45 deg both ends\n1 WALL JAMB 69 3/8\n1 90 POST 69 3/8\n"
         "1 WALL JAMB 6 7/8 miter type 'A'\n1 T-HOLD 20 1/16 miter type 'A'\n"
         "1 90 POST 63 3/8\n1 WALL JAMB 63 3/8\n"},
    };
    for (const Case& c : cases) {
        pickedLevel = 0.5;
        Open(c.form, std::string("type txtInline 20\ntype txtReturn1 30\ntype txtReturn2 24\n"
                                 "type txtRise 6\n") +
                         c.options + "click Command1\n");
        EXPECT_EQ(Rows(), c.rows) << c.form << "\n" << c.options << sheet;
    }
}

TEST_F(NotchedTest, Fhd248fNotchedLiteAndHardware) {
    pickedLevel = 0.5;
    Open("Fhd248f",
         "type txtInline 20\ntype txtReturn1 30\ntype txtReturn2 24\ntype txtRise 6\n"
         "click optDrWall\nclick optPost90\nclick ckButtGlz\nclick NOTCHED\nclick ckNo116\n"
         "click lblLev1\nclick Command1\n");
    const std::vector<PanelLite*> lites = NotchedLites();
    ASSERT_EQ(lites.size(), 1u);
    const PanelLite& lite = *lites[0];
    EXPECT_DOUBLE_EQ(lite.PanelWidth(), 29.0625);
    EXPECT_DOUBLE_EQ(lite.PanelHeight(), 68.6875);
    // 6 - 1/4, 5/16 less with No 116; the step 5/8 wider butt glazed.
    EXPECT_FLOAT_EQ(lite.PanelRise1(), 5.4375f);
    EXPECT_FLOAT_EQ(lite.PanelStep1(), 20.625f);
    EXPECT_FLOAT_EQ(lite.Step1LevelCondition(), -0.5f);
    EXPECT_EQ(lite.PolishText(), "Polish Left edge");
    EXPECT_FLOAT_EQ(lite.PolishAmt(), 64);  // 68 11/16 - 5 7/16 - 1/2, to an even inch
    EXPECT_TRUE(Has(sheet, "Detail Drawing - next pg"));
    // Finish items, the 90 post's kits, then two notch parts and the corner.
    EXPECT_TRUE(Has(HardwareCells(), "(1) KVK190 (1) KVK290 (1) KVK430 (2) KVK420 (1)"))
        << HardwareCells();
}

}  // namespace
}  // namespace hubara
