// The two-inline-and-return forms driven through the script host on
// recording fakes: glass sizes and tags, openings, the enabling their door
// places drive, plans, layout keys and the cut lists' branches.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/forms/hinged/two_inline_return/two_inline_return_forms.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/plan_model.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/glass_lite.h"
#include "main/state/testing/program_folder_fixture.h"

namespace hubara {
namespace {

using testing::Has;
using testing::HingedRun;

class TwoInlineReturnTest : public testing::HingedFormTest {
  protected:
    void SetUp() override {
        HingedFormTest::SetUp();
        FakeDoorSections(Sections::Marked);
        NoStockGlass(SharedControls::BeadPart);
        CaptureCutSheet();
    }

    HingedRun Open(const std::string& form, const std::string& scenario) {
        UnitState& u = Unit();
        u.ThresholdKind = names::kThold119;  // as the unit's reset leaves it
        u.InHouse = true;                    // the threshold options shown
        u.ProgramFolder = folder_.Path("");
        u.SettingsPath = folder_.SettingsFile();
        return Run("answer \"The layout sketches\" -> OK\nopen " + form + "\n" + scenario,
                   RegisterTwoInlineReturnForms);
    }
    // A framed unit: door 24 (the level inline 30 from the opening 54), 70
    // high, in Silver with clear glass.
    static std::string Unit70(const std::string& entries) {
        return "answer \"Enter Level Opening\" -> 54\ntype txtDoorWidth 24\n"
               "type cmbUnitHeight 70\nclick optFramed\npick cmbColors Silver\n"
               "pick DrGlass1 Clear\npick DrBead 1/4\n" +
               entries;
    }
    // The part line whose description is `name`, the n-th of them.
    std::string Line(const std::string& name, int n = 1) const {
        size_t at = std::string::npos;
        for (int i = 0; i < n; ++i) {
            at = sheet.find(name, at == std::string::npos ? 0 : at + 1);
            if (at == std::string::npos) return {};
        }
        const size_t start = sheet.rfind("\r\n", at);
        const size_t from = start == std::string::npos ? 0 : start + 2;
        return sheet.substr(from, sheet.find("\r\n", at) - from);
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (size_t at = sheet.find(text); at != std::string::npos; at = sheet.find(text, at + 1))
            ++n;
        return n;
    }
    testing::ProgramFolderFixture folder_;
};

// Each form's glass sizes and tags for its options (door 24, unit 70, the
// level inline 30, and each form's own entries).
TEST_F(TwoInlineReturnTest, GlassSizes) {
    struct Case {
        const char* form;
        const char* entries;
        const char* expected;
    } cases[] = {
        // Buttress inline and return on the rise of 6; the seat slope
        // shortens the return only.
        {"Fhd057f",
         "type txtInline2 20\ntype txtReturn1 24\ntype txtRise 6\nclick lblLev1\nclick optPost90\n",
         "PG1W=28 7/8 PG1H=68 11/16 PG2W=18 7/8 PG2H=62 15/16 PG3W=23 1/16 PG3H=62 7/16 tags=,,"},
        // Butt glazed at the 90 post: Inline2 - 1/2, Return1 - 5/8.
        {"Fhd057f",
         "type txtInline2 20\ntype txtReturn1 24\ntype txtRise 6\nclick optPost90\n"
         "click ckButtGlz\n",
         "PG1W=28 7/8 PG1H=68 11/16 PG2W=19 1/2 PG2H=62 15/16 PG3W=23 3/8 PG3H=62 15/16 "
         "tags=,*,*"},
        // ... at the 135 post: Inline2 - 3/4, Return1 - 7/16.
        {"Fhd057f",
         "type txtInline2 20\ntype txtReturn1 24\ntype txtRise 6\nclick optPost135\n"
         "click ckButtGlz\n",
         "PG1W=28 7/8 PG1H=68 11/16 PG2W=19 1/4 PG2H=62 15/16 PG3W=23 9/16 PG3H=62 15/16 "
         "tags=,*,*"},
        // No rise over 1/8: the buttress glasses are not sized.
        {"Fhd057f", "type txtInline2 20\ntype txtReturn1 24\ntype txtRise 0.125\n",
         "PG1W=28 7/8 PG1H=68 11/16 PG2W=0 PG2H=0 PG3W=0 PG3H=0 tags=,,"},
        // The notched glass: the two inlines read "N", tagged L and B.
        {"Fhd057f",
         "type txtInline2 20\ntype txtReturn1 24\ntype txtRise 6\nclick optDrWall\nclick NOTCHED\n",
         "PG1W=N PG1H=N PG2W=N PG2H=N PG3W=23 1/16 PG3H=62 15/16 tags=L,B,"},
        // Fhd055f: the return (glass 2) level, the buttress panel (3) on the
        // rise; butt glazed at the wall with the 90 post.
        {"Fhd055f", "type txtReturn1 24\ntype txtInline2 20\ntype txtRise 6\n",
         "PG1W=28 7/8 PG1H=68 11/16 PG2W=23 1/16 PG2H=68 11/16 PG3W=18 7/8 PG3H=62 15/16 "
         "tags=,,"},
        {"Fhd055f",
         "type txtReturn1 24\ntype txtInline2 20\ntype txtRise 6\nclick optDrWall\n"
         "click optPost90\nclick ckButtGlz\n",
         "PG1W=29 1/2 PG1H=68 11/16 PG2W=23 3/8 PG2H=68 11/16 PG3W=18 7/8 PG3H=62 15/16 "
         "tags=*,*,"},
        {"Fhd055f", "type txtReturn1 24\ntype txtInline2 20\ntype txtRise 6\nclick NOTCHED\n",
         "PG1W=28 7/8 PG1H=68 11/16 PG2W=N PG2H=N PG3W=N PG3H=N tags=,L,B"},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        pickedLevel = 0.5;
        HingedRun r = Open(c.form, Unit70(c.entries) +
                                       "print PG1W\nprint PG1H\nprint PG2W\nprint PG2H\n"
                                       "print PG3W\nprint PG3H\nprint PG1W.Tag\nprint PG2W.Tag\n"
                                       "print PG3W.Tag\n");
        ASSERT_EQ(r.code, 0) << c.form << " " << c.entries << r.err;
        std::string got, tags;
        int tagged = 0;
        for (size_t at = 0; at < r.out.size();) {
            const size_t end = r.out.find('\n', at);
            const std::string line = r.out.substr(at, end - at);
            if (line.find(".Tag=") != std::string::npos) {
                tags += (tagged++ ? "," : "") + line.substr(line.find('=') + 1);
            } else {
                got += line + " ";
            }
            at = end + 1;
        }
        EXPECT_EQ(got + "tags=" + tags, c.expected) << c.form << " " << c.entries;
    }
}

TEST_F(TwoInlineReturnTest, Fhd057fDoorPlaceDrivesTheNotchedGlassAndTheSecondWall) {
    HingedRun r = Open("Fhd057f", Unit70("type txtInline2 20\ntype txtReturn1 24\ntype txtRise 6\n"
                                         "click NOTCHED\nprint lblPlm3.Visible\n"
                                         "click optDrCenter\nprint NOTCHED\nprint NOTCHED.Enabled\n"
                                         "print lblPlm2.Visible\nprint lblWall2.Visible\n"
                                         "print lblPlm3.Visible\nprint OPEN1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "lblPlm3.Visible=True\nNOTCHED=0\nNOTCHED.Enabled=False\nlblPlm2.Visible=True\n"
              "lblWall2.Visible=True\nlblPlm3.Visible=False\nOPEN1=74\n");
    EXPECT_EQ(Unit().LevelOpening, 54);
    EXPECT_EQ(Unit().PanelUnits, 2);
    EXPECT_EQ(Unit().NotchCount, 1);
}

TEST_F(TwoInlineReturnTest, Fhd057fPlan) {
    for (bool notched : {false, true}) {
        Unit() = UnitState{};
        HingedRun r = Open("Fhd057f", Unit70(std::string("type txtInline2 20\ntype txtReturn1 24\n"
                                                         "type txtRise 6\nclick optPost90\n") +
                                             (notched ? "click NOTCHED\n" : "")));
        ASSERT_EQ(r.code, 0) << r.err;
        std::vector<std::string> kinds;
        for (const PlanElement& e : mShower::Plan().Elements) kinds.push_back(e.Kind);
        kinds.erase(kinds.begin());  // the door
        const std::vector<std::string> expected =
            notched ? std::vector<std::string>{"Nch Inline", "But Return"}
                    : std::vector<std::string>{"Lev Inline", "But Inline", "But Return"};
        EXPECT_EQ(kinds, expected);
        const PlanElement& back = mShower::Plan().Elements.back();
        EXPECT_EQ(back.Angle, 90);
        EXPECT_EQ(back.Rise1, 0);
        EXPECT_EQ(Unit().PanelUnits, notched ? 1 : 2);
    }
}

TEST_F(TwoInlineReturnTest, LayoutKeys) {
    struct Case {
        const char* form;
        const char* options;
        const char* key;
    } cases[] = {
        {"Fhd057f", "click optRtnRight\nclick optDrCenter\nclick optHngRight\nclick optPost90\n",
         "D057RCR9"},
        {"Fhd057f", "click optPost135\n", "D057LWL"},
        {"Fhd055f", "click optRtnRight\nclick optDrWall\nclick optHngRight\nclick optPost90\n",
         "D055RWR9"},
        {"Fhd055f", "click optPostAdj\n", "D055LCL"},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        HingedRun r = Open(c.form, Unit70(std::string("type txtInline2 20\ntype txtReturn1 24\n"
                                                      "type txtRise 6\n") +
                                          c.options + "click Command1\n"));
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        EXPECT_EQ(key, c.key) << c.form;
    }
}

// The cut list of Fhd057f by post, notched glass, butt glazing and threshold.
TEST_F(TwoInlineReturnTest, Fhd057fCutList) {
    const std::string base = "type txtInline2 20\ntype txtReturn1 24\ntype txtRise 6\n";
    HingedRun r =
        Open("Fhd057f", Unit70(base + "pick cmbQty 2\nclick optPost90\nclick Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    // Headers Opening + 6 5/8 and Return1 + 6 5/8; the 119 under door and
    // level inline; the 90 post and the butt threshold at the post.
    EXPECT_TRUE(Has(Line("HEADER"), "80 5/8    45 deg both ends")) << sheet;
    EXPECT_TRUE(Has(Line("HEADER", 2), "30 5/8    45 deg both ends")) << sheet;
    EXPECT_TRUE(Has(Line("T-HOLD"), "55        Sq Cut & Weep holes")) << sheet;
    EXPECT_TRUE(Has(Line("90 POST"), "63 3/8")) << sheet;
    EXPECT_TRUE(Has(Line("BUTT T-HOLD", 2), "23 3/8")) << sheet;
    EXPECT_TRUE(Has(Line("90 POST"), "     2 ")) << sheet;

    // The ADJ pair is ordered per unit like every other line.
    Unit() = UnitState{};
    r = Open("Fhd057f", Unit70(base + "pick cmbQty 2\nclick optPostAdj\nclick optThold(6)\n"
                                      "click Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(Line("ADJ POST"), "     2 ")) << sheet;
    EXPECT_TRUE(Has(Line("ADJ REC"), "     2 ")) << sheet;
    EXPECT_TRUE(Has(Line("HEADER"), "82        Sq Cut")) << sheet;
    // 124: the 124 threshold over door and level inline, then the butt strip.
    EXPECT_TRUE(Has(Line("T-HOLD"), "57")) << sheet;
    EXPECT_TRUE(Has(Line("T-HOLD", 2), "29 1/8")) << sheet;

    // Notched and butt glazed at the 135 post on the left.
    Unit() = UnitState{};
    r = Open("Fhd057f",
             Unit70(base + "click optPost135\nclick ckButtGlz\nclick NOTCHED\nclick Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* miter :
         {"miter type 'A'", "miter type 'DL22'", "miter type 'EL22'", "miter type 'C'"})
        EXPECT_EQ(Count(miter), 1) << miter << "\n" << sheet;
    EXPECT_TRUE(Has(Line("miter type 'DL22'"), "21")) << sheet;
    EXPECT_TRUE(Has(Line("miter type 'EL22'"), "24 1/8")) << sheet;

    // No 116 without the notched glass: no buttress T-holds under the
    // butt-glazed glass.
    Unit() = UnitState{};
    r = Open("Fhd057f", Unit70(base + "click optPost90\nclick ckButtGlz\nclick ckNo116\n"
                                      "click Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Count("T-HOLD"), 1) << sheet;
}

TEST_F(TwoInlineReturnTest, Fhd057fNotchedLite) {
    HingedRun r = Open("Fhd057f", Unit70("type txtInline2 20\ntype txtReturn1 24\ntype txtRise 6\n"
                                         "click optPost90\nclick ckButtGlz\nclick NOTCHED\n"
                                         "click Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    PanelLite* lite = nullptr;
    for (const auto& piece : Unit().GlassPieces) {
        if (piece->NotchedPanel()) lite = dynamic_cast<PanelLite*>(piece.get());
    }
    ASSERT_NE(lite, nullptr);
    EXPECT_DOUBLE_EQ(lite->PanelWidth(), 28.875);
    EXPECT_FLOAT_EQ(lite->PanelStep1(), 20.625f);
    EXPECT_EQ(lite->PolishText(), "Polish Left edge");
    // The step height 68 11/16 - 5 3/4, up to an even inch.
    EXPECT_FLOAT_EQ(lite->PolishAmt(), 64);
}

TEST_F(TwoInlineReturnTest, Fhd055fDoorInTheCentreRulesOutButtGlazing) {
    HingedRun r = Open("Fhd055f", Unit70("type txtReturn1 24\ntype txtInline2 20\ntype txtRise 6\n"
                                         "click optDrWall\nclick ckButtGlz\nclick optDrCenter\n"
                                         "print ckButtGlz\nprint ckButtGlz.Enabled\n"
                                         "print lblPlm2.Visible\nprint OPEN1\nclick NOTCHED\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "ckButtGlz=0\nckButtGlz.Enabled=False\nlblPlm2.Visible=True\nOPEN1=54\n");
    EXPECT_FALSE(Unit().ButtGlazed);
    EXPECT_EQ(Unit().PanelUnits, 0);
    EXPECT_EQ(Unit().LevelOpening, 54);
}

TEST_F(TwoInlineReturnTest, Fhd055fCutList) {
    const std::string base = "type txtReturn1 24\ntype txtInline2 20\ntype txtRise 6\n";
    HingedRun r = Open("Fhd055f", Unit70(base + "click optRtnRight\nclick optPost90\n"
                                                "click Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    // The second header covers the return and the buttress panel.
    EXPECT_TRUE(Has(Line("HEADER", 2), "50 5/8    45 deg both ends")) << sheet;
    EXPECT_TRUE(Has(Line("T-HOLD"), "54 11/16  45 deg Right end & Weep")) << sheet;
    EXPECT_TRUE(Has(Line("T-HOLD", 2), "24 11/16  45 deg Left end & Weep")) << sheet;
    EXPECT_TRUE(Has(Line("90 POST"), "68 3/4")) << sheet;
    EXPECT_TRUE(Has(Line("SNAP JAMB"), "63 3/8")) << sheet;

    // The 124 is ordered where the 119 would run, beside the butt strips the
    // option notes name.
    for (const char* threshold : {"click optThold(6)\n", "click optThold(7)\n"}) {
        Unit() = UnitState{};
        r = Open("Fhd055f", Unit70(base + "click optPost135\n" + threshold + "click Command1\n"));
        ASSERT_EQ(r.code, 0) << r.err;
        const bool is124 = std::string(threshold).find('6') != std::string::npos;
        EXPECT_EQ(Has(sheet, " 124 T-hold-  "), is124) << sheet;
        EXPECT_EQ(Has(Line("T-HOLD"), "57"), is124) << sheet;
        // (and the buttress panel's own strip)
        EXPECT_EQ(Count("T-HOLD"), is124 ? 4 : 3) << sheet;
    }

    // Poly strike and butt glazing: the level inline has no vertical strip.
    Unit() = UnitState{};
    r = Open("Fhd055f", Unit70(base + "click optFrameless\nclick optDrWall\nclick optHngRight\n"
                                      "click optPost135\nclick ckPolyStrike\nclick ckButtGlz\n"
                                      "click Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_TRUE(Unit().PolyStrike && Unit().ButtGlazed);
    const std::string inlineGlass = Line("Detail Drawing");
    EXPECT_EQ(std::count(inlineGlass.begin(), inlineGlass.end(), '\''), 1) << sheet;
}

// The worked examples: 76 high, door 24, inlines 12 and 10, return 30,
// rises 6 (and 4), threshold 119.
std::string Unit76(const std::string& entries) {
    return "answer \"Enter Level Opening\" -> 36\ntype txtDoorWidth 24\n"
           "type cmbUnitHeight 76\ntype txtInline 12\n"
           "type txtInline2 10\ntype txtReturn1 30\ntype txtRise 6\nclick optFramed\n"
           "pick cmbColors Silver\npick DrGlass1 Clear\npick DrBead 1/4\n" +
           entries;
}

std::string Prints(std::initializer_list<const char*> controls) {
    std::string s;
    for (const char* c : controls) s += std::string("print ") + c + "\n";
    return s;
}

TEST_F(TwoInlineReturnTest, WorkedExamples) {
    struct Case {
        const char* form;
        const char* entries;
        const char* expected;
        double levelOpening;
        double panelUnits;
    } cases[] = {
        {"Fhd149f", "type txtRise2 4\nclick optPost90\n",
         "PG1W=10 7/8\nPG1H=74 11/16\nPG2W=8 7/8\nPG2H=68 15/16\nPG3W=29 1/16\nPG3H=70 15/16\n"
         "OPEN1=46\n",
         36, 2},
        // Butt glazed at the 90 post, the door away from the return.
        {"Fhd146f", "click optDrRight\nclick optPost90\nclick ckButtGlz\n",
         "PG1W=11 1/2\nPG1H=74 11/16\nPG2W=29 3/8\nPG2H=74 11/16\nPG3W=8 7/8\nPG3H=68 15/16\n"
         "OPEN1=46\n",
         36, 1},
        {"Fhd050f", "type txtRise2 4\nclick optPost135\n",
         "PG1W=10 7/8\nPG1H=70 15/16\nPG2W=8 7/8\nPG2H=68 15/16\nPG3W=29 1/16\nPG3H=68 15/16\n"
         "OPEN1=46\n",
         24, 3},
        {"Fhd130f", "type txtRise2 4\nclick optPost90\n",
         "PG1W=10 7/8\nPG1H=68 15/16\nPG2W=29 1/16\nPG2H=74 11/16\nPG3W=8 7/8\nPG3H=70 15/16\n"
         "OPEN1=36\n",
         24, 2},
        // The 135 post: inline glass Inline2 - 3/4, return Return1 - 7/16.
        {"Fhd057af", "click optPost135\nclick NOTCHED\n",
         "PG1W=11 3/8\nPG1H=74 11/16\nPG2W=9 1/4\nPG2H=69 3/16\nPG3W=29 9/16\nPG3H=69 1/4\n"
         "OPEN1=46\n",
         36, 2},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        HingedRun r = Open(c.form, Unit76(c.entries) + Prints({"PG1W", "PG1H", "PG2W", "PG2H",
                                                               "PG3W", "PG3H", "OPEN1"}));
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        EXPECT_EQ(r.out, c.expected) << c.form;
        EXPECT_EQ(Unit().LevelOpening, c.levelOpening) << c.form;
        EXPECT_EQ(Unit().PanelUnits, c.panelUnits) << c.form;
    }
}

// The cut lists' worked examples and branches: the n-th line of a
// description holds the text.
TEST_F(TwoInlineReturnTest, CutLists) {
    struct Case {
        const char* form;
        const char* entries;
        const char* line;
        int nth;
        const char* has;
    } cases[] = {
        // One step-over piece: the front header grows by 1.
        {"Fhd149f", "type txtRise2 4\nclick optPost90\n", "HEADER", 1, "53 5/8    45 deg both"},
        {"Fhd149f", "type txtRise2 4\nclick optPost90\n", "HEADER", 2, "36 5/8    45 deg both"},
        {"Fhd149f", "type txtRise2 4\nclick optPost90\n", "SNAP 90", 1, "71 3/8"},
        {"Fhd149f", "type txtRise2 4\nclick optPost90\n", "BUTT T-HOLD", 1, "9 3/16"},
        // A typed count off the list is no step-over.
        {"Fhd149f", "type txtRise2 4\nclick optPost135\ntype Stepbox 7\n", "HEADER", 1,
         "51 3/4    22 1/2 deg both"},
        // Matte Black cuts the 135 post square, with the adjustable post.
        {"Fhd149f", "type txtRise2 4\npick cmbColors \"Matte Black\"\nclick optPost135\n", "HEADER",
         1, "54        SQ Cut"},
        {"Fhd149f", "type txtRise2 4\npick cmbColors \"Matte Black\"\nclick optPost135\n",
         "ADJ POST", 1, "71 3/8"},
        {"Fhd050f", "type txtRise2 4\nclick optPost135\n", "HEADER", 1, "51 3/4"},
        {"Fhd050f", "type txtRise2 4\nclick optPost135\n", "HEADER", 2, "35 3/4"},
        {"Fhd050f", "type txtRise2 4\nclick optPost135\n", "135 POST", 1, "69 3/8"},
        // Butt glazed on the left at the 135 post: the return's miter.
        {"Fhd050f", "type txtRise2 4\nclick optPost135\nclick ckButtGlz\n", "miter type 'EL22'", 1,
         "30 3/16"},
        {"Fhd130f", "type txtRise2 4\nclick optPost90\n", "HEADER", 1, "42 5/8"},
        {"Fhd130f", "type txtRise2 4\nclick optPost90\n", "HEADER", 2, "46 5/8"},
        {"Fhd130f", "type txtRise2 4\nclick optPost90\n", "T-HOLD", 1,
         "24 11/16  45 deg Left end & Weep"},
        // The adjustable pair per unit.
        {"Fhd146f", "pick cmbQty 2\nclick optPostAdj\n", "ADJ REC", 1, "     2 "},
        {"Fhd146f", "click optPost90\n", "T-HOLD", 1, "36 11/16  45 deg Left end"},
        // The 124 is ordered where the front piece of the 119 runs.
        {"Fhd146f", "click optPost90\nclick optThold(6)\n", "T-HOLD", 1, "T-HOLD        37"},
        {"Fhd130f", "type txtRise2 4\nclick optPost90\nclick optThold(6)\n", "T-HOLD", 1,
         "T-HOLD        25"},
        {"Fhd130f", "type txtRise2 4\nclick optPost90\nclick optThold(6)\n", "T-HOLD", 2, "29 1/2"},
    };
    for (const Case& c : cases) {
        Unit() = UnitState{};
        sheet.clear();
        HingedRun r = Open(c.form, Unit76(std::string(c.entries) + "click Command1\n"));
        ASSERT_EQ(r.code, 0) << c.form << " " << c.entries << r.err;
        EXPECT_TRUE(Has(Line(c.line, c.nth), c.has))
            << c.form << " " << c.entries << " [" << Line(c.line, c.nth) << "]\n"
            << sheet;
    }
}

TEST_F(TwoInlineReturnTest, Fhd149fStepOverStandsOnTheReturnsButtress) {
    HingedRun r = Open("Fhd149f", Unit76("type txtRise2 4\nclick optPost90\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    std::vector<std::pair<std::string, double>> got;
    for (const PlanElement& e : mShower::Plan().Elements) got.emplace_back(e.Kind, e.Rise1);
    got.erase(got.begin());  // the door
    const double rise2 = got.size() > 2 ? got[2].second : 0;
    EXPECT_GT(rise2, 0);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, double>>{{"Lev Inline", 0},
                                                                {"But Inline", got[1].second},
                                                                {"But Inline", rise2},
                                                                {"But Return", 0}}));
}

// Door and return on one side offer the notched glass (Fhd149f, Fhd146f);
// on Fhd146f the other side offers the butt-glazed corner, and each box
// clears the other.
TEST_F(TwoInlineReturnTest, DoorAndReturnSidesChooseNotchedOrButtGlazed) {
    HingedRun r = Open(
        "Fhd146f",
        Unit76("click optPost90\nclick NOTCHED\n" + Prints({"NOTCHED", "ckButtGlz.Enabled"}) +
               "click optRtnRight\n" + Prints({"NOTCHED", "NOTCHED.Enabled", "ckButtGlz.Enabled"}) +
               "click ckButtGlz\nclick optDrRight\n" + Prints({"ckButtGlz", "NOTCHED.Enabled"})));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "NOTCHED=1\nckButtGlz.Enabled=False\nNOTCHED=0\nNOTCHED.Enabled=False\n"
              "ckButtGlz.Enabled=True\nckButtGlz=0\nNOTCHED.Enabled=True\n");
    Unit() = UnitState{};
    r = Open("Fhd149f",
             Unit76("click NOTCHED\nclick optDrRight\n" + Prints({"NOTCHED", "NOTCHED.Enabled"})));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "NOTCHED=0\nNOTCHED.Enabled=False\n");
}

// Butt-glazed Fhd057af counts each polished edge once, two of every glass,
// on KD glass as on the dealer's; and the door's polished length, which
// only KD door glass has, does not grow from one recalculation to the next.
TEST_F(TwoInlineReturnTest, Fhd057afCountsEachPolishedEdgeOnce) {
    for (const char* glass : {"Clear", "KD"}) {
        Unit() = UnitState{};
        HingedRun r = Open("Fhd057af", Unit76(std::string("focus PnGlass1\npick PnGlass1 ") +
                                              glass + "\nclick lblLev1\nclick lblLev1\n"));
        ASSERT_EQ(r.code, 0) << r.err;
        const UnitState& u = Unit();
        const double edges = 2 * (u.PanelGlass1Height + u.PanelGlass1Width + u.PanelGlass2Width +
                                  u.PanelGlass3Height + u.PanelGlass3Width);
        EXPECT_GT(edges, 0);
        EXPECT_EQ(std::string(glass) == "KD" ? u.DoorEdgeLength : u.PanelPolishedEdge, edges)
            << glass;
    }
}

// A far wall out of plumb (from a loaded unit) widens the opening once:
// the header takes the opening as it stands.
TEST_F(TwoInlineReturnTest, Fhd057afAddsThePlumbOfTheFarWallOnce) {
    Unit().Plumb2 = 1;
    HingedRun r = Open("Fhd057af", Unit76("print OPEN1\nclick Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "OPEN1=47\n");
    EXPECT_TRUE(Has(Line("HEADER"), "53 5/8    45 deg both ends")) << sheet;
}

// Without the notched glass both inline glasses the form sizes are listed.
TEST_F(TwoInlineReturnTest, Fhd057afListsBothInlineGlassesWithoutTheNotch) {
    HingedRun r = Open("Fhd057af", Unit76("click NOTCHED\nclick Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(sheet, "11 3/8    74 11/16")) << sheet;  // Inline - 5/8, plain
    EXPECT_EQ(Count("Detail Drawing"), 1) << sheet;          // the buttress inline
    EXPECT_TRUE(Has(sheet, "29 3/8    69 1/4")) << sheet;    // the return, polished
}

// The hybrid: 1.25 panel units up to a return of 50, 2 past it; the left
// hinge puts the return on the right.
TEST_F(TwoInlineReturnTest, Fhd057hPanelUnitsAndReturnSide) {
    for (const auto& [width, units] : {std::pair{"50", 1.25}, std::pair{"50.0625", 2.0}}) {
        Unit() = UnitState{};
        HingedRun r =
            Open("Fhd057h", std::string("click OptCp(0)\nanswer \"Enter Level Opening\" -> 54\n") +
                                "type txtDoorWidth 24\n" +
                                "type cmbUnitHeight 73.3125\ntype txtInline 30\n" +
                                "type txtInline2 20\ntype txtRise 6\n" + "type txtReturn1 " +
                                width + "\n" + Prints({"optRtnRight"}));
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, "optRtnRight=True\n");
        EXPECT_EQ(Unit().PanelUnits, units) << width;
    }
}

// Mitered corners at the ADJ post: the return glass's label, price and
// drawing take one width (the 135 post's miter allowance, as its drawing's
// miter angle is the 135 post's); the notched glass is priced as drawn.
TEST_F(TwoInlineReturnTest, Fhd057hPricesAndDrawsTheGlassItLabels) {
    HingedRun r = Open("Fhd057h",
                       "click OptCp(0)\nanswer \"Enter Level Opening\" -> 55.125\n"
                       "type txtDoorWidth 24\ntype cmbUnitHeight 73.3125\ntype txtInline2 20\n"
                       "type txtRise 6\ntype txtReturn1 24\npick cmbColors Silver\n"
                       "pick DrGlass1 Clear\npick DrBead 1/4\nclick optPostAdj\n"
                       "click ckButtGlz\nprint PG3W\nclick Command1\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "PG3W=23 9/16\n");
    // 31 1/8 - 1 1/16 - 1/8 = 29 15/16, up to 30 (not 30 1/16, up to 32).
    EXPECT_EQ(Unit().PanelGlass1Width, 30);
    std::vector<double> notched, plain;
    for (const auto& piece : Unit().GlassPieces)
        (piece->NotchedPanel() ? notched : plain).push_back(piece->PanelWidth());
    EXPECT_EQ(notched, std::vector<double>{29.9375});
    EXPECT_EQ(plain, std::vector<double>{23.5625});
}

}  // namespace
}  // namespace hubara
