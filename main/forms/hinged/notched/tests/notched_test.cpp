// The notched-panel forms driven through the script host on recording
// fakes: glass sizes and tags in both states of the notch, openings and
// counts, enabling, plans, layout keys, the cut rows of each form by post,
// notch and butt glazing, and the notched lites.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "main/forms/hinged/notched/notched_forms.h"
#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/plan_model.h"
#include "main/library/unit_file.h"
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
        // The door width runs on into the level opening where the form asks.
        HingedRun r = Run("answer \"The layout sketches\" -> OK\nopen " + form +
                              "\nanswer \"Enter Level Opening\" -> 54\n" +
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
    // The sheet's line holding `text`, and how often `text` stands in it.
    std::string Line(const std::string& text) const {
        const size_t at = sheet.find(text);
        if (at == std::string::npos) return {};
        const size_t start = sheet.rfind('\n', at);
        const size_t from = start == std::string::npos ? 0 : start + 1;
        return sheet.substr(from, sheet.find('\n', at) - from);
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (size_t at = sheet.find(text); at != std::string::npos; at = sheet.find(text, at + 1))
            ++n;
        return n;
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
        // Fhd250f at the 135 post, not butt glazed, then notched and butt
        // glazed at the ADJ post.
        {"Fhd250f",
         "type txtInline2 20\ntype txtReturn1 18\ntype txtReturn2 24\nclick optPost135\n",
         "1 T-HOLD 47 SQ Cut & Weep holes\n"
         "1 HEADER 69 3/4 22 1/2 deg both ends\n"
         "1 HEADER 18 3/4 22 1/2 deg both ends\n"
         "1 HEADER 29 3/4 22 1/2 deg both ends\n"
         "1 WALL JAMB 63 3/8\n"
         "1 BUTT T-HOLD 23 9/16\n"
         "1 135 POST 63 3/8\n"
         "1 BUTT T-HOLD 17 9/16\n"
         "1 135 POST 63 3/8\n"
         "1 BUTT T-HOLD 19 3/16\n"
         "1 SNAP POST 63 3/8\n"
         "[strike]\n"
         "2 WALL JAMB 68 3/4\n"},
        {"Fhd250f",
         "type txtInline2 20\ntype txtReturn1 18\ntype txtReturn2 24\nclick optPostAdj\nclick "
         "ckButtGlz\nclick NOTCHED\n",
         "1 T-HOLD 47 SQ Cut & Weep holes\n"
         "1 HEADER 72 Sq Cut\n"
         "1 HEADER 21 Sq Cut\n"
         "1 HEADER 32 Sq Cut\n"
         "1 WALL JAMB 63 3/8 miter type 'C'\n"
         "1 T-HOLD 26 miter type 'C'\n"
         "1 T-HOLD 22 SQ CUT\n"
         "1 T-HOLD 22 miter type 'A'\n"
         "1 WALL JAMB 6 1/4 miter type 'A'\n"
         "[strike]\n"
         "1 WALL JAMB 68 3/4\n"},
        // Fhd251f: a step-over of 3 on two units gives six snap posts; the
        // Matte Black 135 post is cut square with the ADJ post on the step.
        {"Fhd251f",
         "pick cmbQty 2\ntype txtInline2 20\ntype txtReturn1 24\ntype txtRise2 4\nclick "
         "optPost90\npick Stepbox 3\n",
         "2 T-HOLD 45 Sq Cut & Weep holes\n"
         "2 HEADER 73 5/8 45 deg both ends\n"
         "2 HEADER 30 5/8 45 deg both ends\n"
         "2 WALL JAMB 68 3/4\n"
         "[strike]\n"
         "2 WALL JAMB 68 3/4\n"
         "2 SNAP POST 63 3/8\n"
         "2 BUTT T-HOLD 19 3/16\n"
         "2 WALL JAMB 63 3/8\n"
         "6 SNAP POST 59 3/8\n"
         "2 SNAP 90 59 3/8\n"
         "2 BUTT T-HOLD 23 3/8\n"
         "2 WALL JAMB 59 3/8\n"},
        {"Fhd251f",
         "type txtInline2 20\ntype txtReturn1 24\ntype txtRise2 4\npick cmbColors \"Matte "
         "Black\"\nclick optPost135\nclick NOTCHED\n",
         "1 T-HOLD 47 Sq Cut & Weep holes\n"
         "1 HEADER 72 Sq Cut\n"
         "1 HEADER 32 Sq Cut\n"
         "1 WALL JAMB 68 3/4\n"
         "[strike]\n"
         "1 WALL JAMB 6 1/4 miter type 'A'\n"
         "1 T-HOLD 20 1/16 miter type 'A'\n"
         "1 WALL JAMB 63 3/8\n"
         "1 ADJ POST 59 3/8\n"
         "1 BUTT T-HOLD 23 3/8\n"
         "1 WALL JAMB 59 3/8\n"},
        // Fhd252f unnotched butt glazed at the 90 post, and notched at 135.
        {"Fhd252f",
         "type txtInline2 14\ntype txtInline3 12\ntype txtReturn1 24\ntype txtRise2 4\nclick "
         "optPost90\nclick ckButtGlz\n",
         "1 T-HOLD 45 Sq Cut & Weep holes\n"
         "1 HEADER 76 5/8 45 deg both ends\n"
         "1 HEADER 30 5/8 45 deg both ends\n"
         "1 WALL JAMB 68 3/4\n"
         "[strike]\n"
         "1 WALL JAMB 68 3/4\n"
         "1 SNAP POST 63 3/8\n"
         "1 BUTT T-HOLD 13 3/16\n"
         "1 WALL JAMB 63 3/8\n"
         "1 SNAP POST 59 3/8\n"
         "1 T-HOLD 11 1/4 45 deg Left end\n"
         "1 T-HOLD 23 5/16 45 deg Right end\n"
         "1 WALL JAMB 59 3/8\n"},
        {"Fhd252f",
         "type txtInline2 14\ntype txtInline3 12\ntype txtReturn1 24\ntype txtRise2 4\nclick "
         "optRtnRight\nclick optPost135\nclick ckButtGlz\nclick NOTCHED\n",
         "1 T-HOLD 47 Sq Cut & Weep holes\n"
         "1 HEADER 75 3/4 22 1/2 deg both ends\n"
         "1 HEADER 29 3/4 22 1/2 deg both ends\n"
         "1 WALL JAMB 68 3/4\n"
         "[strike]\n"
         "1 WALL JAMB 6 1/4 miter type 'A'\n"
         "1 T-HOLD 14 7/8 miter type 'B'\n"
         "1 WALL JAMB 4 7/8 miter type 'B'\n"
         "1 T-HOLD 13 miter type 'DR22'\n"
         "1 T-HOLD 24 1/8 miter type 'ER22'\n"
         "1 WALL JAMB 59 3/8 miter type 'C'\n"},
        // Fhd253f at the 90 post: rows by the 90 post, and the 124 ordered.
        {"Fhd253f",
         "type txtReturn1 24\ntype txtInline2 14\ntype txtReturn2 20\nclick optPost90\nclick "
         "optThold(6)\n",
         "1 HEADER 50 5/8 45 deg both ends\n"
         "1 HEADER 39 5/8 45 deg both ends\n"
         "1 HEADER 26 5/8 45 deg both ends\n"
         "1 T-HOLD 45\n"
         "1 T-HOLD 19 1/8\n"
         "1 T-HOLD 23 1/2\n"
         "1 WALL JAMB 63 3/8\n"
         "1 BUTT T-HOLD 19 1/2\n"
         "1 90 POST 63 3/8\n"
         "1 BUTT T-HOLD 13 3/16\n"
         "1 SNAP POST 63 3/8\n"
         "1 90 POST 69 1/4\n"
         "[strike]\n"
         "2 WALL JAMB 69 1/4\n"},
        {"Fhd253f",
         "type txtReturn1 24\ntype txtInline2 14\ntype txtReturn2 20\nclick optDrCenter\nclick "
         "optPostAdj\nclick ckButtGlz\nclick NOTCHED\n",
         "1 HEADER 52 Sq Cut\n"
         "1 HEADER 41 Sq Cut\n"
         "1 HEADER 28 Sq Cut\n"
         "1 T-HOLD 47 Sq Cut\n"
         "1 T-HOLD 27 Sq Cut\n"
         "1 WALL JAMB 63 3/8 miter type 'C'\n"
         "1 T-HOLD 22 miter type 'C'\n"
         "1 T-HOLD 16 miter type 'A'\n"
         "1 WALL JAMB 6 1/4 miter type 'A'\n"
         "1 ADJ POST 68 3/4\n"
         "1 ADJ REC 68 3/4\n"
         "[strike]\n"
         "1 WALL JAMB 68 3/4\n"},
        // Fhd255f before a post is picked, on two units, and notched butt
        // glazed at the 135 post.
        {"Fhd255f",
         "pick cmbQty 2\ntype txtInline2 14\ntype txtReturn1 24\ntype txtInline3 20\ntype "
         "txtInline4 12\ntype txtReturn2 22\ntype txtRise2 4\n",
         "2 T-HOLD 65 Sq Cut & Weep holes\n"
         "2 HEADER 91 5/8 45 deg both ends\n"
         "2 HEADER 30 5/8 45 deg both ends\n"
         "2 HEADER 28 5/8 45 deg both ends\n"
         "2 WALL JAMB 63 3/8\n"
         "2 BUTT T-HOLD 23 3/8\n"
         "2 90 POST 63 3/8\n"
         "2 BUTT T-HOLD 13 3/16\n"
         "2 SNAP POST 63 3/8\n"
         "4 WALL JAMB 68 3/4\n"
         "4 H POST 68 3/4\n"
         "2 SNAP POST 65 3/8\n"
         "2 BUTT T-HOLD 11 3/16\n"
         "2 90 POST 65 3/8\n"
         "2 BUTT T-HOLD 21 3/8\n"
         "2 WALL JAMB 65 3/8\n"},
        {"Fhd255f",
         "type txtInline2 14\ntype txtReturn1 24\ntype txtInline3 20\ntype txtInline4 12\ntype "
         "txtReturn2 22\ntype txtRise2 4\nclick optPost135\nclick ckButtGlz\nclick NOTCHED\n",
         "1 T-HOLD 67 Sq Cut & Weep holes\n"
         "1 HEADER 90 3/4 22 1/2 deg both ends\n"
         "1 HEADER 29 3/4 22 1/2 deg both ends\n"
         "1 HEADER 27 3/4 22 1/2 deg both ends\n"
         "1 WALL JAMB 63 3/8 miter type 'C'\n"
         "1 T-HOLD 24 1/8 miter type 'EL22'\n"
         "1 T-HOLD 15 miter type 'DL22'\n"
         "1 WALL JAMB 6 1/4 miter type 'A'\n"
         "2 H POST 68 3/4\n"
         "1 WALL JAMB 4 1/4 miter type 'A'\n"
         "1 T-HOLD 13 miter type 'DR22'\n"
         "1 T-HOLD 22 1/8 miter type 'ER22'\n"
         "1 WALL JAMB 65 3/8 miter type 'C'\n"},
        {"Fhd255f",
         "pick cmbQty 2\ntype txtInline2 14\ntype txtReturn1 24\ntype txtInline3 20\ntype "
         "txtInline4 12\ntype txtReturn2 22\ntype txtRise2 4\nclick optPostAdj\nclick NOTCHED\n",
         "2 T-HOLD 67 Sq Cut & Weep holes\n"
         "2 HEADER 93 Sq Cut\n"
         "2 HEADER 32 Sq Cut\n"
         "2 HEADER 30 Sq Cut\n"
         "2 BUTT T-HOLD 23 1/2\n"
         "2 WALL JAMB 63 3/8\n"
         "2 ADJ POST 63 3/8\n"
         "2 ADJ REC 63 3/8\n"
         "2 T-HOLD 14 1/16 miter type 'A'\n"
         "2 WALL JAMB 6 1/4 miter type 'A'\n"
         "4 H POST 68 3/4\n"
         "2 WALL JAMB 4 1/4 miter type 'A'\n"
         "2 T-HOLD 12 1/16 miter type 'A'\n"
         "2 ADJ POST 65 3/8\n"
         "2 ADJ REC 65 3/8\n"
         "2 BUTT T-HOLD 21 1/2\n"
         "2 WALL JAMB 65 3/8\n"},
        {"Fhd255f",
         "type txtInline2 14\ntype txtReturn1 24\ntype txtInline3 20\ntype txtInline4 12\ntype "
         "txtReturn2 22\ntype txtRise2 4\nclick optPost90\nclick ckButtGlz\n",
         "1 T-HOLD 65 Sq Cut & Weep holes\n"
         "1 HEADER 91 5/8 45 deg both ends\n"
         "1 HEADER 30 5/8 45 deg both ends\n"
         "1 HEADER 28 5/8 45 deg both ends\n"
         "1 WALL JAMB 63 3/8\n"
         "1 T-HOLD 23 5/16 45 deg right end\n"
         "1 T-HOLD 13 1/4 45 deg left end\n"
         "1 SNAP POST 63 3/8\n"
         "2 WALL JAMB 68 3/4\n"
         "2 H POST 68 3/4\n"
         "1 SNAP POST 65 3/8\n"
         "1 T-HOLD 11 1/4 45 deg right end\n"
         "1 T-HOLD 21 5/16 45 deg left end\n"
         "1 WALL JAMB 65 3/8\n"},
        // Fhd256f: "NONE" writes no threshold; the 90 post butt glazed.
        {"Fhd256f",
         "type txtInline2 12\ntype txtReturn1 24\ntype txtRise2 4\nclick optPost90\nclick "
         "ckButtGlz\nclick optThold(7)\n",
         "1 HEADER 62 5/8 45 deg both ends\n"
         "1 HEADER 30 5/8 45 deg both ends\n"
         "2 WALL JAMB 69 3/8\n"
         "1 SNAP POST 63 3/8\n"
         "1 BUTT T-HOLD 19 1/8\n"
         "1 WALL JAMB 4 15/16 miter type 'A'\n"
         "1 T-HOLD 13 3/16 miter type 'DL45'\n"
         "1 T-HOLD 24 5/16 miter type 'EL45'\n"
         "1 WALL JAMB 59 3/8 miter type 'C'\n"},
        // Fhd257f at the 90 post: the 119's comments go on under their
        // column; with "124" its threshold is ordered.
        {"Fhd257f", "type txtInline2 18\ntype txtReturn1 24\ntype txtInline3 12\nclick optPost90\n",
         "1 HEADER 68 5/8 45 deg both ends\n"
         "1 HEADER 42 5/8 45 deg both ends\n"
         "1 T-HOLD 62 11/16 45 deg Left end & Weep\n"
         "holes\n"
         "1 T-HOLD 24 11/16 45 deg Right end & Weep\n"
         "holes\n"
         "1 WALL JAMB 63 3/8\n"
         "1 BUTT T-HOLD 11 1/8\n"
         "1 SNAP JAMB 63 3/8\n"
         "1 WALL JAMB 68 3/4\n"
         "1 90 POST 68 3/4\n"
         "2 H POST 68 3/4\n"
         "1 WALL JAMB 68 3/4\n"},
        {"Fhd257f",
         "pick cmbQty 2\ntype txtInline2 18\ntype txtReturn1 24\ntype txtInline3 12\nclick "
         "optPostAdj\nclick optThold(6)\nclick NOTCHED\n",
         "2 HEADER 70 Sq Cut\n"
         "2 HEADER 44 Sq Cut\n"
         "2 T-HOLD 65\n"
         "2 T-HOLD 19 1/8\n"
         "2 T-HOLD 17 1/8\n"
         "2 T-HOLD 23 1/2\n"
         "2 WALL JAMB 6 3/4 miter type 'A'\n"
         "2 T-HOLD 12 7/8 miter type 'B'\n"
         "2 WALL JAMB 63 3/8 miter type 'C'\n"
         "2 ADJ POST 69 1/4\n"
         "2 ADJ REC 69 1/4\n"
         "4 H POST 69 1/4\n"
         "2 WALL JAMB 69 1/4\n"},
    };
    for (const Case& c : cases) {
        pickedLevel = 0.5;
        const std::string entries =
            std::string(c.form) == "Fhd248f" ? "type txtReturn1 30\ntype txtReturn2 24\n" : "";
        Open(c.form,
             "type txtInline 20\ntype txtRise 6\n" + entries + c.options + "click Command1\n");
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

// Each form's glass sizes for its own entries (door 24, unit 70).
TEST_F(NotchedTest, GlassSizesOfEachForm) {
    struct Case {
        const char* form;
        const char* entries;
        const char* prints;
        const char* expected;
    } cases[] = {
        // Fhd250f: at the wall the level inline is 5/8 wider; butt glazed
        // the first return is its entered width.
        {"Fhd250f",
         "click optRtnRight\ntype txtInline 30\ntype txtInline2 20\ntype txtReturn1 18\n"
         "type txtReturn2 24\ntype txtRise 6\nclick ckButtGlz\n",
         "print PG1W\nprint PG2W\nprint PG3W\nprint PG4W\nprint NOTCHED.Enabled\n",
         "PG1W=29 1/2 PG2W=19 1/2 PG3W=18 PG4W=23 9/16 NOTCHED.Enabled=False "},
        // Fhd251f: the return stands on both rises; a second rise of 1/8
        // hides it.
        {"Fhd251f",
         "type txtInline 30\ntype txtInline2 20\ntype txtReturn1 24\ntype txtRise 6\n"
         "type txtRise2 4\nclick lblLev1\n",
         "print PG2H\nprint PG3H\ntype txtRise2 0.125\nprint PG3W\nprint PG3H\n",
         "PG2H=62 15/16 PG3H=58 7/16 PG3W=0 PG3H=0 "},
        // Fhd252f: with No 116 the buttress panels are 3/4 shorter, not 1 1/16.
        {"Fhd252f",
         "type txtInline 30\ntype txtInline2 14\ntype txtInline3 12\ntype txtReturn1 24\n"
         "type txtRise 6\ntype txtRise2 4\nprint PG2H\nclick ckNo116\n",
         "print PG2H\nprint PG3H\nprint OPEN1\n",
         "PG2H=62 15/16 PG2H=63 1/4 PG3H=59 1/4 OPEN1=80 "},
        // Fhd253f: at the wall butt glazed the level glasses grow 5/8 and
        // 1/2 and are tagged; in the center they do not.
        {"Fhd253f",
         "type txtInline 30\ntype txtReturn1 24\ntype txtInline2 14\ntype txtReturn2 20\n"
         "type txtRise 6\nclick ckButtGlz\n",
         "print PG1W\nprint PG1W.Tag\nprint PG2W\nclick optDrCenter\nprint PG1W\nprint "
         "PG1W.Tag\nprint PG2W\nprint lblPlm2.Visible\n",
         "PG1W=29 1/2 PG1W.Tag=* PG2W=23 9/16 PG1W=28 7/8 PG1W.Tag= PG2W=23 1/16 "
         "lblPlm2.Visible=True "},
        // Fhd256f: the return needs a second rise over 1/8, as every
        // buttress panel does.
        {"Fhd256f",
         "type txtInline 20\ntype txtInline2 12\ntype txtReturn1 24\ntype txtRise 6\n"
         "type txtRise2 0.125\n",
         "print PG3W\nprint PG3H\nprint OPEN1\n", "PG3W=0 PG3H=0 OPEN1=56 "},
        // Fhd255f before a post is picked: the butt-glazed allowances are
        // those of the posts other than 90.
        {"Fhd255f",
         "type txtInline 20\ntype txtInline2 14\ntype txtReturn1 24\ntype txtRise 6\n"
         "type txtInline3 20\ntype txtInline4 12\ntype txtReturn2 22\ntype txtRise2 0.125\n"
         "click ckButtGlz\n",
         "print PG2W\nprint PG3W\nprint PG4W\nprint PG5W\nprint PG6W\nprint OPEN1\n",
         "PG2W=13 1/4 PG3W=23 9/16 PG4W=18 7/8 PG5W=0 PG6W=0 OPEN1=90 "},
        // Fhd257f: butt glazed at the 90 post the inline on the return's
        // side grows 5/8 with a clean cut; the other keeps the polished tag.
        {"Fhd257f",
         "type txtInline 18\ntype txtInline2 18\ntype txtReturn1 24\ntype txtInline3 12\n"
         "type txtRise 6\nclick optPost90\nclick ckButtGlz\n",
         "print PG1W\nprint PG1W.Tag\nprint PG2W\nprint PG2W.Tag\nprint PG3W\nprint OPEN1\n",
         "PG1W=17 1/2 PG1W.Tag= PG2W=16 7/8 PG2W.Tag=* PG3W=23 3/8 OPEN1=60 "},
    };
    for (const Case& c : cases) {
        pickedLevel = 0.5;
        EXPECT_EQ(Printed(c.form, std::string(c.entries) + c.prints), c.expected) << c.form << "\n"
                                                                                  << c.entries;
    }
}

// The counts the pricing reads: panels on a buttress, notches and the
// glass calculator's notches with KD panel glass.
TEST_F(NotchedTest, CountsOfTheNotchedUnit) {
    struct Case {
        const char* form;
        const char* entries;
        double panels;
        int notches;
    } cases[] = {
        {"Fhd250f", "type txtInline2 20\ntype txtReturn1 18\ntype txtReturn2 24\n", 2, 1},
        {"Fhd252f", "type txtInline2 14\ntype txtInline3 12\ntype txtReturn1 24\n", 1, 2},
        // Both sides' glasses are notched: each notch is charged.
        {"Fhd255f",
         "type txtInline2 14\ntype txtReturn1 24\ntype txtInline3 20\ntype txtInline4 12\n"
         "type txtReturn2 22\ntype txtRise2 4\n",
         2, 2},
        {"Fhd257f", "type txtInline2 18\ntype txtReturn1 24\ntype txtInline3 12\n", 0, 1},
    };
    for (const Case& c : cases) {
        Open(c.form, std::string("type txtInline 20\ntype txtRise 6\n") + c.entries +
                         "pick PnGlass1 KD\nclick NOTCHED\n");
        const UnitState& u = Unit();
        EXPECT_EQ(u.PanelUnits, c.panels) << c.form;
        EXPECT_EQ(u.NotchCount, c.notches) << c.form;
        EXPECT_EQ(u.GlassNotchCount, c.notches) << c.form;
    }
}

TEST_F(NotchedTest, PlansOfEachForm) {
    struct Case {
        const char* form;
        const char* entries;
        std::vector<std::string> kinds;
    } cases[] = {
        {"Fhd250f",
         "type txtInline2 20\ntype txtReturn1 18\ntype txtReturn2 24\nclick NOTCHED\n",
         {"Nch Inline", "But Return", "But Return"}},
        // A step-over of 3 adds three one-inch pieces.
        {"Fhd251f",
         "type txtInline2 20\ntype txtReturn1 24\ntype txtRise2 4\nclick optPost90\n"
         "pick Stepbox 3\n",
         {"Lev Inline", "But Inline", "But Inline", "But Inline", "But Inline", "But Return"}},
        {"Fhd252f",
         "type txtInline2 14\ntype txtInline3 12\ntype txtReturn1 24\ntype txtRise2 4\n"
         "click NOTCHED\n",
         {"Dbl Notch", "But Return"}},
        {"Fhd253f",
         "type txtReturn1 24\ntype txtInline2 14\ntype txtReturn2 20\nclick NOTCHED\n",
         {"Lev Inline", "Nch Return", "But Return"}},
        {"Fhd256f",
         "type txtInline2 12\ntype txtReturn1 24\ntype txtRise2 4\n",
         {"But Nch", "But Return"}},
        {"Fhd255f",
         "type txtInline2 14\ntype txtReturn1 24\ntype txtInline3 20\ntype txtInline4 12\n"
         "type txtReturn2 22\ntype txtRise2 4\nclick NOTCHED\n",
         {"Nch Inline", "But Return", "Nch Inline", "But Return"}},
        {"Fhd257f",
         "type txtInline2 18\ntype txtReturn1 24\ntype txtInline3 12\nclick NOTCHED\n",
         {"Lev Inline", "Lev Inline", "Nch Return"}},
    };
    for (const Case& c : cases) {
        Open(c.form, std::string("type txtInline 20\ntype txtRise 6\n") + c.entries);
        EXPECT_EQ(PlanKinds(), c.kinds) << c.form;
    }
    // The step-over's first piece carries the second rise; the return none.
    Open("Fhd251f",
         "type txtInline 20\ntype txtRise 6\ntype txtInline2 20\ntype txtReturn1 24\n"
         "type txtRise2 4\nclick optPost90\npick Stepbox 3\n");
    const std::vector<PlanElement>& e = mShower::Plan().Elements;
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[3].Rise1, 4 * 45);
    EXPECT_EQ(e[4].Rise1, 0);
    EXPECT_EQ(e[6].Rise1, 0);
    // Fhd256f's notched record keeps its token width whatever the inline.
    Open("Fhd256f",
         "type txtInline 20\ntype txtRise 6\ntype txtInline2 12\ntype txtReturn1 24\n"
         "type txtRise2 4\n");
    EXPECT_FLOAT_EQ(mShower::Plan().Elements[1].Width, 0.0125f * 45);
}

TEST_F(NotchedTest, LayoutKeysOfEachForm) {
    struct Case {
        const char* form;
        const char* options;
        const char* key;
    } cases[] = {
        {"Fhd250f", "click optRtnRight\nclick optDrLeft\nclick optHngRight\n", "D250RLR"},
        {"Fhd251f", "click optDrCenter\nclick optPost90\n", "D251LCL9"},
        {"Fhd252f", "click optRtnRight\nclick optDrCenter\nclick optPost90\n", "D252RL9"},
        // "253" and three letters, never a "9".
        {"Fhd253f", "click optRtnRight\nclick optDrCenter\nclick optHngRight\nclick optPost90\n",
         "253RCR"},
        {"Fhd253f", "click optPost135\n", "253LWL"},
        {"Fhd256f", "click optHngRight\nclick optPost90\n", "D256LR9"},
        {"Fhd255f", "click optPost135\n", "D255L"},
        {"Fhd255f", "click optPost90\n", "D255L9"},
        {"Fhd255f", "click optHngRight\nclick optPost90\n", "D255R"},
        {"Fhd257f", "click optRtnRight\nclick optPost90\n", "D257RL9"},
    };
    for (const Case& c : cases) {
        Open(c.form,
             std::string("type txtInline 20\ntype txtRise 6\n") + c.options + "click Command1\n");
        EXPECT_EQ(key, c.key) << c.form << " " << c.options;
    }
}

// The notched lites each form adds to the unit's glass.
TEST_F(NotchedTest, NotchedLites) {
    pickedLevel = 0.5;
    // Fhd250f with a poly strike: the level part 7/16 wider than the inline.
    Open("Fhd250f",
         "click optFrameless\nclick optHngRight\ntype txtInline 30\n"
         "type txtInline2 20\ntype txtReturn1 18\ntype txtReturn2 24\ntype txtRise 6\n"
         "click NOTCHED\nclick ckPolyStrike\nclick Command1\n");
    ASSERT_TRUE(Unit().PolyStrike);
    std::vector<PanelLite*> lites = NotchedLites();
    ASSERT_EQ(lites.size(), 1u);
    EXPECT_DOUBLE_EQ(lites[0]->PanelWidth(), 30.4375);
    // Its vertical bead over 2 edges of the height: 12 + 4 + 1 feet.
    EXPECT_TRUE(Has(Line("Detail Drawing"), "(17')")) << sheet;

    // Fhd252f: two notches, the first 5/16 lower with No 116.
    Open("Fhd252f",
         "type txtInline 30\ntype txtInline2 14\ntype txtInline3 12\n"
         "type txtReturn1 24\ntype txtRise 6\ntype txtRise2 4\nclick optPost90\n"
         "click ckButtGlz\nclick NOTCHED\nclick ckNo116\nclick lblLev2\n"
         "click Command1\n");
    lites = NotchedLites();
    ASSERT_EQ(lites.size(), 1u);
    EXPECT_FLOAT_EQ(lites[0]->PanelRise1(), 5.4375f);
    EXPECT_FLOAT_EQ(lites[0]->PanelStep1(), 14);
    EXPECT_FLOAT_EQ(lites[0]->PanelRise2(), 4);
    EXPECT_FLOAT_EQ(lites[0]->PanelStep2(), 12.625f);
    EXPECT_FLOAT_EQ(lites[0]->Step2LevelCondition(), -0.5f);
    // Over the second buttress: 68 11/16 - 5 7/16 - 4 - 1/2, to an even inch.
    EXPECT_FLOAT_EQ(lites[0]->PolishAmt(), 60);

    // Fhd256f: the glass stands on the first buttress; its notch is the
    // second rise with no 1/4 off; both seats' slopes are conditions.
    Open("Fhd256f",
         "type txtInline 20\ntype txtInline2 12\ntype txtReturn1 24\n"
         "type txtRise 6\ntype txtRise2 4\nclick lblLev1\nclick lblLev2\n"
         "click Command1\n");
    lites = NotchedLites();
    ASSERT_EQ(lites.size(), 1u);
    EXPECT_DOUBLE_EQ(lites[0]->PanelHeight(), 70 - 6 - 1.0625);
    EXPECT_FLOAT_EQ(lites[0]->PanelRise1(), 4);
    EXPECT_FLOAT_EQ(lites[0]->BottomLevelCondition(), -0.5f);
    EXPECT_FLOAT_EQ(lites[0]->Step1LevelCondition(), -0.5f);

    // Fhd255f: the left lite, then the right one.
    Open("Fhd255f",
         "type txtInline 20\ntype txtInline2 14\ntype txtReturn1 24\n"
         "type txtRise 6\ntype txtInline3 18\ntype txtInline4 12\ntype txtReturn2 22\n"
         "type txtRise2 4\nclick NOTCHED\nclick Command1\n");
    lites = NotchedLites();
    ASSERT_EQ(lites.size(), 2u);
    EXPECT_NE(dynamic_cast<DrawLeftPanel*>(lites[0]), nullptr);
    EXPECT_NE(dynamic_cast<DrawRightPanel*>(lites[1]), nullptr);
    EXPECT_DOUBLE_EQ(lites[1]->PanelWidth(), 16.875);
    EXPECT_FLOAT_EQ(lites[1]->PanelRise1(), 3.75f);
    EXPECT_EQ(Count("Detail Drawing - next pg"), 2);

    // Fhd257f: a left return is polished on its right edge, full height.
    Open("Fhd257f",
         "type txtInline 18\ntype txtInline2 18\ntype txtReturn1 24\n"
         "type txtInline3 12\ntype txtRise 6\nclick optPost90\nclick ckButtGlz\n"
         "click NOTCHED\nclick Command1\n");
    lites = NotchedLites();
    ASSERT_EQ(lites.size(), 1u);
    EXPECT_EQ(lites[0]->PolishText(), "Polish Right edge");
    EXPECT_FLOAT_EQ(lites[0]->PolishAmt(), 70);
    EXPECT_DOUBLE_EQ(lites[0]->PanelWidth(), 23.375);

    // Fhd253f at the wall butt glazed: polished on both edges.
    Open("Fhd253f",
         "type txtInline 30\ntype txtReturn1 24\ntype txtInline2 14\n"
         "type txtReturn2 20\ntype txtRise 6\nclick optPost90\nclick ckButtGlz\n"
         "click NOTCHED\nclick Command1\n");
    lites = NotchedLites();
    ASSERT_EQ(lites.size(), 1u);
    EXPECT_EQ(lites[0]->PolishText(), "Polish Left edge and Right edge");
    EXPECT_FLOAT_EQ(lites[0]->PolishAmt(), 70 + 64);
    EXPECT_DOUBLE_EQ(lites[0]->PanelWidth(), 23.5);
}

// A unit data file never takes the notched glass away from Fhd256f, which
// has no separate glasses for its run.
TEST_F(NotchedTest, Fhd256fStaysNotchedWhateverTheUnitFileSays) {
    const std::string file = folder_.Path("unnotched.xml");
    std::ofstream(file)
        << "<QuorvexUnit><FileType>Quorvex</FileType><Color>Silver</Color><Door>24</Door>"
           "<Inline>20</Inline><Inline2>12</Inline2><Return1>24</Return1>"
           "<Rise>6</Rise><Rise2>4</Rise2><NOTCHED>0</NOTCHED></QuorvexUnit>";
    SharedVariables::UnitFile().LoadPendingUnit = [] { UnitDBase::LoadPendingUnit(); };
    UnitState& u = Unit();
    u.ProgramFolder = folder_.Path("");
    u.SettingsPath = folder_.SettingsFile();
    u.QuotePending = true;
    u.PendingImportPath = file;
    HingedRun r =
        Run("open Fhd256f\nprint NOTCHED\nprint PG1W\nprint PG1W.Tag\n", RegisterNotchedForms);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "NOTCHED=1\nPG1W=N\nPG1W.Tag=L\n");
}

// Fhd251f offers "Butt Gla&zed" but has no butt-glazed variant.
TEST_F(NotchedTest, Fhd251fButtGlazingChangesNothing) {
    HingedRun r = Open("Fhd251f",
                       "type txtInline 20\ntype txtInline2 20\ntype txtReturn1 24\n"
                       "type txtRise 6\ntype txtRise2 4\nprint PG3W\nclick ckButtGlz\n"
                       "print PG3W\nprint PG3W.Tag\nclick Command1\n");
    EXPECT_EQ(r.out, "PG3W=23 1/16\nPG3W=23 1/16\nPG3W.Tag=\n");
    EXPECT_FALSE(Unit().ButtGlazed);
    EXPECT_FALSE(Has(sheet, "Butt Glazed"));
}

// Fhd253f's level inline with a poly strike and butt glazing at the wall
// has no vertical edge left for bead: no vertical strip.
TEST_F(NotchedTest, Fhd253fLevelInlineHasNoVerticalStripWithPolyStrikeAndButtGlazing) {
    Open("Fhd253f",
         "click optFrameless\nclick optHngRight\ntype txtInline 30\n"
         "type txtReturn1 24\ntype txtInline2 14\ntype txtReturn2 20\n"
         "type txtRise 6\nclick optPost135\nclick ckPolyStrike\nclick ckButtGlz\n"
         "click Command1\n");
    ASSERT_TRUE(Unit().PolyStrike && Unit().ButtGlazed);
    const std::string inlineGlass = Line("Detail Drawing");
    EXPECT_EQ(std::count(inlineGlass.begin(), inlineGlass.end(), '\''), 1) << sheet;
}

}  // namespace
}  // namespace hubara
