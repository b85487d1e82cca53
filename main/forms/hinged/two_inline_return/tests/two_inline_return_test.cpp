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

    // Poly strike and butt glazing: the level inline keeps its strip's
    // allowance foot.
    Unit() = UnitState{};
    r = Open("Fhd055f", Unit70(base + "click optFrameless\nclick optDrWall\nclick optHngRight\n"
                                      "click optPost135\nclick ckPolyStrike\nclick ckButtGlz\n"
                                      "click Command1\n"));
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_TRUE(Unit().PolyStrike && Unit().ButtGlazed);
    EXPECT_TRUE(Has(Line("Detail Drawing"), "(1')")) << sheet;
}

}  // namespace
}  // namespace hubara
