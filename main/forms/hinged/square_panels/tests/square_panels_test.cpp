// The square-panel return forms driven through the script host on recording
// fakes: the glass sizes and cut lists of each post branch, the door that an
// angled buttress narrows in every step but none, the stock panel kit, the
// layout keys, and the counts pricing reads.
#include <map>
#include <sstream>

#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/forms/hinged/testing/hinged_scenario.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/pricing/door_print.h"
#include "main/pricing/glass_piece.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/db/connection.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara {
namespace {

using testing::Has;
using testing::HingedRun;

// One extrusion line of the sheet, as the cut list prints it.
struct Row {
    std::string qty, description, length, comment;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{" << r.qty << " | " << r.description << " | " << r.length << " | " << r.comment
              << "}";
}

std::vector<Row> Rows(const std::string& sheet) {
    std::vector<Row> rows;
    std::istringstream in(sheet);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() < 50) continue;
        const std::string qty = basic::Trim(line.substr(0, 10));
        if (qty.empty() || !basic::IsNumeric(qty)) continue;
        rows.push_back({qty, basic::Trim(line.substr(26, 14)), basic::Trim(line.substr(40, 10)),
                        basic::Trim(line.substr(50))});
    }
    return rows;
}

class SquarePanelsTest : public testing::HingedFormTest {
  protected:
    void SetUp() override {
        HingedFormTest::SetUp();
        FakeDoorSections(Sections::Silent);
        NoStockGlass([](const std::string&) { return std::string(); });
        CaptureCutSheet(false);
        HingedPricing& p = HingedPrices();
        // The door width each step sees.
        p.CheckHingeStock = [this] { widths.push_back("stock " + Width()); };
        // A price run ends in the form's Display, as the real one does.
        p.PriceUnit = [this] {
            widths.push_back("price " + Width());
            CurrentProductForm()->Display();
        };
        p.FramedDoorSection = [this] { widths.push_back("door " + Width()); };
        p.AskStockPanelKitReturns = [] { return false; };
        // The catalogue's part codes, so that the sheet names its parts and
        // No 116 finds its strip.
        const std::string sql = std::string(QUORVEX_SOURCE_DIR) + "/data/sql/stock/";
        db::BuildDatabase(Catalogue(),
                          {sql + "070_part_codes.sql", sql + "600_hinged_form_parts.sql",
                           sql + "650_return_post_parts.sql", sql + "670_square_panel_parts.sql"},
                          "");
        Unit().StockConnection.Open(Catalogue(), db::Mode::ReadOnly, "");
    }
    std::string Catalogue() const { return folder_ / "Stock.db"; }
    static std::string Width() { return SharedControls::FormatDimension(Unit().DoorWidth); }

    HingedRun Open(const std::string& form, const std::string& scenario) {
        // The threshold the unit's reset leaves, or one chosen before (the
        // options are shown only by the dealer's settings).
        Unit().ThresholdKind = static_cast<int16_t>(threshold);
        // The forms with an inline panel ask for the level opening as the
        // door width is entered.
        return Run("answer \"Enter Level Opening\" -> 54\nopen " + form + "\n" + scenario,
                   RegisterSquarePanelForms);
    }
    // Opens `form` on a framed Silver unit 70 high with door `door`, runs
    // `entries` and prints the cut sheet.
    HingedRun Sheet(const std::string& form, const std::string& door, const std::string& entries) {
        sheet.clear();
        HingedRun r = Open(form, Unit70(door) + entries + "click Command1\n");
        EXPECT_EQ(r.code, 0) << form << "\n" << entries << r.err;
        return r;
    }
    // Widths and rises for every box `form` has.
    static std::string Entries(const std::string& form) {
        // The second half's layouts: every box each has.
        static const std::map<std::string, std::string> kBoxes = {
            {"Fhd244f", "type txtInline 20\ntype txtInline2 20\ntype txtReturn1 30\n"},
            {"Fhd243f",
             "type txtInline 20\ntype txtInline2 20\ntype txtReturn1 30\ntype txtRise 4\n"},
            {"Fhd240f",
             "type txtInline 20\ntype txtReturn1 24\ntype txtReturn2 30\ntype txtRise 4\n"
             "type txtRise2 4\n"},
            {"Fhd242f",
             "type txtInline 24\ntype txtReturn1 24\ntype txtReturn2 20\ntype txtRise 4\n"
             "type txtRise2 4\n"},
            {"Fhd223f",
             "type txtInline 20\ntype txtInline2 20\ntype txtReturn1 30\ntype txtReturn2 30\n"
             "type txtRise 4\ntype txtRise2 4\n"},
            {"Fhd239f",
             "type txtInline 30\ntype txtInline2 30\ntype txtReturn1 30\ntype txtReturn2 30\n"},
            {"Fhd238f",
             "type txtInline 30\ntype txtInline2 30\ntype txtReturn1 30\ntype txtReturn2 30\n"},
            {"Fhd222f",
             "type txtInline 30\ntype txtInline2 30\ntype txtReturn1 30\ntype txtReturn2 30\n"
             "type txtRise 4\n"},
            {"Fhd221f",
             "type txtInline 20\ntype txtInline2 20\ntype txtReturn1 30\ntype txtReturn2 30\n"
             "type txtRise 4\ntype txtRise2 4\n"},
        };
        if (auto it = kBoxes.find(form); it != kBoxes.end()) return it->second;
        const bool front = form > "Fhd241f";  // the forms with an inline panel
        std::string e = front ? "type txtInline 24\ntype txtReturn1 24\n" : "type txtReturn1 24\n";
        if (form != "Fhd224f" && form != "Fhd225f" && form != "Fhd249f")
            e += "type txtReturn2 20\n";
        if (form != "Fhd224f" && form != "Fhd217f") e += "type txtRise 4\n";
        if (form == "Fhd231f") e += "type txtRise2 4\n";
        return e;
    }
    static std::string Unit70(const std::string& door, const std::string& height = "70") {
        return "type txtDoorWidth " + door + "\ntype cmbUnitHeight " + height +
               "\nclick optFramed\npick cmbColors Silver\n"
               "pick DrGlass1 Clear\npick DrBead 1/4\nfocus PnGlass1\npick PnGlass1 Clear\n"
               "pick PnBead 1/4\n";
    }
    // Every row of `expected` stands in the sheet.
    void ExpectRows(const std::vector<Row>& expected, const std::string& context) const {
        const std::vector<Row> rows = Rows(sheet);
        for (const Row& row : expected) {
            EXPECT_NE(std::find(rows.begin(), rows.end(), row), rows.end())
                << context << ": " << row << "\n"
                << sheet;
        }
    }
    bool HasDescription(const std::string& description) const {
        for (const Row& r : Rows(sheet))
            if (r.description == description) return true;
        return false;
    }
    // A fresh unit on the same catalogue.
    void Reset() {
        Unit() = UnitState{};
        Unit().StockConnection.Open(Catalogue(), db::Mode::ReadOnly, "");
    }
    std::vector<std::string> widths;
    int threshold = names::kThold119;
    sys::testing::TempFolder folder_;
};

// With the 124 (or no threshold) these layouts take their strips alone:
// no threshold runs across the opening.
TEST_F(SquarePanelsTest, No124AcrossTheOpening) {
    struct Case {
        const char* form;
        const char* boxes;
        Row across;
    } cases[] = {
        {"Fhd224f", "type txtReturn1 24\n", {"1", "T-HOLD", "33", ""}},
        {"Fhd223f", nullptr, {"1", "T-HOLD", "27", ""}},
    };
    for (const Case& c : cases) {
        Reset();
        threshold = names::kThold124;
        Sheet(c.form, c.form == std::string("Fhd223f") ? "24" : "30",
              (c.boxes ? std::string(c.boxes) : Entries(c.form)) + "click optPost135\n");
        const std::vector<Row> rows = Rows(sheet);
        EXPECT_EQ(std::find(rows.begin(), rows.end(), c.across), rows.end()) << c.form << sheet;
        EXPECT_TRUE(HasDescription("T-HOLD")) << c.form;
    }
}

TEST_F(SquarePanelsTest, Fhd224fCutsFollowThePost) {
    struct Case {
        const char* options;
        std::vector<Row> rows;
        int threshold = names::kThold119;
    } cases[] = {
        // Return on the left: the door's threshold is mitered at its left end.
        {"click optPost135\n",
         {{"1", "HEADER", "35 3/4", "22 1/2 deg both ends"},
          {"1", "HEADER", "29 3/4", "22 1/2 deg both ends"},
          {"1", "T-HOLD", "30 9/16", "22 1/2 deg Left end"},
          {"1", "T-HOLD", "24 5/16", "22 1/2 deg Right end"},
          {"2", "WALL JAMB", "68 3/4", ""},
          {"1", "135 POST", "68 3/4", ""}}},
        {"click optPost90\n",
         {{"1", "HEADER", "36 5/8", "45 deg both ends"},
          {"1", "T-HOLD", "30 15/16", "45 deg Left end"},
          {"1", "T-HOLD", "24 11/16", "45 deg Right end"},
          {"1", "90 POST", "68 3/4", ""}}},
        // Three units on the adjustable post: every line is per unit.
        {"pick cmbQty 3\nclick optPostAdj\n",
         {{"3", "HEADER", "38", "SQ Cut"},
          {"3", "HEADER", "32", "SQ Cut"},
          {"3", "T-HOLD", "34", "SQ Cut"},
          {"3", "T-HOLD", "28", "SQ Cut"},
          {"6", "WALL JAMB", "68 3/4", ""},
          {"3", "ADJ POST", "68 3/4", ""},
          {"3", "ADJ REC", "68 3/4", ""}}},
        // "124": the strip under the return, nothing across the opening
        // (SquarePanelsTest.No124AcrossTheOpening).
        {"click optPost135\n", {{"1", "T-HOLD", "23 1/2", ""}}, names::kThold124},
    };
    for (const Case& c : cases) {
        Reset();
        threshold = c.threshold;
        Sheet("Fhd224f", "30", std::string("type txtReturn1 24\n") + c.options);
        ExpectRows(c.rows, c.options);
    }
}

TEST_F(SquarePanelsTest, LayoutKeysNameTheSidesTheDoorAndThe90Post) {
    struct Case {
        const char* form;
        const char* options;
        const char* key;
    } cases[] = {
        {"Fhd224f", "click optRtnRight\nclick optPost90\n", "D224RL9"},
        {"Fhd224f", "click optHngRight\n", "D224LR"},
        {"Fhd225f", "click optRtnRight\nclick optHngRight\nclick optPost90\n", "D225RR9"},
        {"Fhd217f", "click optDrLeft\nclick optHngRight\n", "D217LR"},
        {"Fhd241f", "click optRtnRight\nclick optDrLeft\nclick optHngRight\n", "D241RWR"},
        {"Fhd241f", "click optPost135\n", "D241LCL"},
        {"Fhd231f", "click optHngRight\nclick optPost135\n", "D231R"},
        {"Fhd231f", "click optPost90\n", "D231L9"},
        {"Fhd246f", "click optPost90\n", "D246LLL9"},
        {"Fhd246f", "click optRtnRight\nclick optHngRight\nclick optPost135\n", "D246RLR"},
        {"Fhd247f", "click optDrRight\nclick optPost135\n", "D247LRL"},
        {"Fhd245f", "click optRtnRight\nclick optPostAdj\n", "D245RL"},
        {"Fhd254f", "click optRtnRight\nclick optDrRight\nclick optHngRight\n", "D254RRR"},
        {"Fhd249f", "click optPost90\n", "D249LL9"},
        {"Fhd244f", "click optRtnRight\nclick optPostAdj\n", "D244RL"},
        {"Fhd244f", "click optRtnRight\nclick optPost90\n", "D244RL9"},
        {"Fhd243f", "click optHngRight\nclick optPost90\n", "D243LR9"},
        {"Fhd240f", "click optRtnRight\nclick optPost135\n", "D240RL"},
        {"Fhd242f", "click optDrRight\nclick optPost90\n", "D242RL9"},
        // The sketch follows the hinge as on every other form.
        {"Fhd223f", "click optHngRight\nclick optPost135\n", "D223R"},
        {"Fhd223f", "click optHngRight\nclick optPost90\n", "D223R9"},
        {"Fhd223f", "click optPost90\n", "D223L9"},
        {"Fhd239f", "click optHngRight\nclick optPost135\n", "D239R"},
        {"Fhd239f", "click optPost90\n", "D239L9"},
        {"Fhd238f", "click optHngRight\nclick optPost90\n", "D238LR"},
        {"Fhd222f", "click optRtnRight\nclick optPost90\n", "D222RL9"},
        {"Fhd222f", "pick cmbColors \"Matte Black\"\nclick optPost135\n", "D222LL"},
        {"Fhd221f", "click optHngRight\nclick optPost90\n", "D221R9"},
    };
    for (const Case& c : cases) {
        Reset();
        key.clear();
        Sheet(c.form, "30", Entries(c.form) + c.options);
        EXPECT_EQ(key, c.key) << c.form << " " << c.options;
    }
}

// The angled buttress narrows the door once for its stock test, its glass
// and its section, the cut sheet a price run leads to included; the price
// and the entry keep the width as typed.
TEST_F(SquarePanelsTest, AnAngledButtressNarrowsTheDoorThatIsBuiltOnceAndPricesTheEntered) {
    struct Case {
        const char* form;
        const char* options;
        const char* narrowed;
        const char* glass;
    } cases[] = {
        {"Fhd225f", "", "29 11/16", "25 11/16"},
        {"Fhd241f", "", "29 11/16", "25 11/16"},
        // The door beside the level return keeps its width.
        {"Fhd241f", "click optRtnRight\nclick optDrLeft\n", "30", "26"},
        {"Fhd231f", "", "29 3/8", "25 3/8"},
        {"Fhd240f", "", "29 11/16", "25 11/16"},
    };
    HingedPrices().GlassSection = LmoDoorPrint::GlassSection;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.options);
        const std::string entries =
            Entries(c.form) + "click optPostAdj\n" + c.options + "click ckAngButt\nclick Image1\n";
        Reset();
        Sheet(c.form, "30", entries);
        const std::string unpriced = sheet;
        Reset();
        widths.clear();
        HingedRun r = Sheet(c.form, "30", entries + "click Price\nprint DGW\nprint Stepbox\n");
        EXPECT_EQ(r.out, std::string("DGW=") + c.glass + "\nStepbox=0\n");
        const std::string n = c.narrowed;
        ASSERT_GE(widths.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(widths.end() - 3, widths.end()),
                  (std::vector<std::string>{"stock " + n, "price 30", "door " + n}));
        // The sheet a price run leads to is the one without it: door glass,
        // insert and front header alike.
        EXPECT_EQ(sheet, unpriced);
        const size_t door = sheet.find("<< BUILD DOOR");
        ASSERT_NE(door, std::string::npos) << sheet;
        const std::string line = sheet.substr(sheet.rfind('\n', door) + 1);
        EXPECT_EQ(basic::Trim(line.substr(38, 10)), c.glass) << sheet;
        EXPECT_EQ(Unit().DoorWidth, 30);
    }
}

TEST_F(SquarePanelsTest, Fhd225fMatteBlack135CutsSquareAndNo116RaisesTheReturn) {
    HingedRun r = Sheet("Fhd225f", "30",
                        "type txtReturn1 24\ntype txtRise 4\npick cmbColors \"Matte Black\"\n"
                        "click optPost135\npick Stepbox 2\nclick ckNo116\nprint PG1H\n");
    ExpectRows({{"1", "HEADER", "41", "SQ Cut"},
                {"1", "HEADER", "33", "SQ Cut"},
                {"2", "SNAP POST", "65 3/8", ""},
                {"1", "ADJ POST", "65 3/8", ""}},
               "Matte Black");
    EXPECT_FALSE(HasDescription("BUTT T-HOLD")) << sheet;
    EXPECT_TRUE(Has(r.out, "PG1H=65 1/4\n")) << r.out;
    // Its hardware is the 135 post's.
    EXPECT_TRUE(Has(sheet, "KVK191 (1)")) << sheet;
}

// Fhd217f's return captions, Label3 and Label4, name each return by where
// the door stands.
TEST_F(SquarePanelsTest, Fhd217fReturnCaptionsFollowTheDoor) {
    HingedRun r = Open("Fhd217f",
                       "print Label3\nprint Label4\nclick optDrLeft\nprint Label3\nprint Label4\n"
                       "click optDrRight\nprint Label3\nprint Label4\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "Label3=Left Return\nLabel4=Right Return\nLabel3=Center Return\n"
              "Label4=Right Return\nLabel3=Left Return\nLabel4=Center Return\n");
}

TEST_F(SquarePanelsTest, Fhd217fSectionsFollowTheDoor) {
    Sheet("Fhd217f", "30", "type txtReturn1 20\ntype txtReturn2 22\nclick optPost135\n");
    ExpectRows({{"1", "L HEADER", "21 3/4", "22 1/2 deg both ends"},
                {"1", "C HEADER", "30 7/8", "22 1/2 deg both ends"},
                {"1", "R HEADER", "23 3/4", "22 1/2 deg both ends"},
                {"1", "L T-HOLD", "20 5/16", "22 1/2 deg right end"},
                {"1", "C T-HOLD", "30 3/4", "22 1/2 deg both ends"},
                {"1", "R T-HOLD", "22 5/16", "22 1/2 deg left end"},
                {"2", "135 POST", "68 3/4", ""}},
               "door center");
}

// Butt-glazed returns are polished at their joint whichever side the door
// stands on, and the butt glazing takes the post between them.
TEST_F(SquarePanelsTest, Fhd217fButtGlazedReturnsArePolishedAtTheJoint) {
    for (const char* door : {"optDrLeft", "optDrRight"}) {
        Reset();
        HingedRun r = Sheet("Fhd217f", "30",
                            std::string("type txtReturn1 20\ntype txtReturn2 22\nclick ") + door +
                                "\nclick optPost135\nclick ckButtGlz\nprint PG1W\nprint "
                                "PG1W.Tag\nprint PG2W\n");
        EXPECT_TRUE(Has(r.out, "PG1W=19 7/16\nPG1W.Tag=*\nPG2W=21 7/16\n")) << door << r.out;
        ExpectRows({{"1", "135 POST", "68 3/4", ""}}, door);
        ASSERT_EQ(Unit().GlassPieces.size(), 2u) << door;
        EXPECT_EQ(Unit().GlassPieces[0]->PolishText(), "Polish Right edge") << door;
        EXPECT_EQ(Unit().GlassPieces[1]->PolishText(), "Polish Left edge") << door;
    }
}

TEST_F(SquarePanelsTest, Fhd217fStockPanelKitReplacesTheExtrusionsBeadAndHardware) {
    HingedPrices().AskStockPanelKitReturns = [] {
        Unit().PanelKitCode = "PNL5K";
        return true;
    };
    Sheet("Fhd217f", "30", "type txtReturn1 20\ntype txtReturn2 22\nclick optPost135\n");
    ExpectRows({{"1", "Panel Kit", "", ""}}, "kit");
    EXPECT_TRUE(Has(sheet, "PNL5K")) << sheet;
    EXPECT_FALSE(HasDescription("C HEADER")) << sheet;
    EXPECT_FALSE(Has(sheet, "'")) << "no bead with a kit\n" << sheet;
    EXPECT_FALSE(Has(sheet.substr(sheet.find("HARDWARE (QTY):")), "KVK")) << sheet;
}

TEST_F(SquarePanelsTest, Fhd241fTheAngledButtressNarrowsTheSectionBesideTheButtressReturn) {
    struct Case {
        const char* options;
        const char* expected;
    } cases[] = {
        {"click optRtnRight\n", "PG1W=23 1/16\nPG2W=19 1/4\n"},
        {"click optRtnRight\nclick optDrLeft\n", "PG1W=22 3/4\nPG2W=19 1/4\n"},
    };
    for (const Case& c : cases) {
        Reset();
        HingedRun r = Open(
            "Fhd241f", Unit70("30") +
                           "type txtReturn1 24\ntype txtReturn2 20\n"
                           "type txtRise 4\nclick optPost135\n" +
                           c.options + "click ckAngButt\nclick Image1\nprint PG1W\nprint PG2W\n");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.expected) << c.options;
    }
}

TEST_F(SquarePanelsTest, Fhd241fThresholdsAndPostsByBranch) {
    Sheet("Fhd241f", "30",
          "type txtReturn1 24\ntype txtReturn2 20\ntype txtRise 4\n"
          "click optRtnRight\nclick optPost135\n");
    ExpectRows({{"1", "T-HOLD", "24 5/16", "22 1/2 deg right end"},
                {"1", "T-HOLD", "30 7/16", "22 1/2 deg left end"},
                {"1", "SNAP 135", "65 3/8", ""},
                {"1", "BUTT T-HOLD", "19 3/8", ""}},
               "135");
    Unit() = UnitState{};
    Sheet("Fhd241f", "30",
          "pick cmbQty 2\ntype txtReturn1 24\ntype txtReturn2 20\ntype txtRise 4\n"
          "click optPostAdj\n");
    ExpectRows({{"2", "ADJ POST", "68 3/4", ""},
                {"2", "ADJ REC", "68 3/4", ""},
                {"2", "ADJ POST", "65 3/8", ""}},
               "ADJ");
}

TEST_F(SquarePanelsTest, Fhd231fStepBoxesStandAtBothCorners) {
    Sheet("Fhd231f", "30",
          "type txtReturn1 24\ntype txtRise 4\ntype txtReturn2 20\ntype txtRise2 6\n"
          "click optPost90\npick Stepbox 2\n");
    ExpectRows({{"1", "C HEADER", "36 1/8", "45 deg both ends"},
                {"2", "SNAP POST", "65 3/8", ""},
                {"2", "SNAP POST", "63 3/8", ""},
                {"1", "BUTT T-HOLD", "23 3/8", ""},
                {"1", "BUTT T-HOLD", "19 3/8", ""}},
               "90");
    // With the angled buttress both strips take the same deduction.
    Unit() = UnitState{};
    HingedRun r = Sheet("Fhd231f", "32",
                        "type txtReturn1 24\ntype txtRise 4\ntype txtReturn2 20\ntype txtRise2 6\n"
                        "click optPost135\nclick ckAngButt\nclick Image1\nprint PG1W\nprint "
                        "PG2W\n");
    ExpectRows({{"1", "BUTT T-HOLD", "23 1/2", ""}, {"1", "BUTT T-HOLD", "19 1/2", ""}}, "angled");
    EXPECT_TRUE(Has(r.out, "PG1W=23 1/4\nPG2W=19 1/4\n")) << r.out;
}

TEST_F(SquarePanelsTest, PricingCountsTheButtressPanelsAndStepSites) {
    struct Case {
        const char* form;
        double panels;
        int sites;
    } cases[] = {
        {"Fhd224f", 0, 0},
        {"Fhd225f", 1, 1},
        {"Fhd241f", 1, 1},
        {"Fhd231f", 2, 2},
        {"Fhd246f", 1, 1},
        {"Fhd247f", 1, 1},
        {"Fhd245f", 2, 0},
        // Both of its returns stand on the buttress.
        {"Fhd254f", 2, 1},
        {"Fhd249f", 1, 0},
        {"Fhd244f", 0, 0},
        {"Fhd243f", 1, 1},
        {"Fhd240f", 3, 1},
        // Step-over pieces at both corners.
        {"Fhd242f", 2, 2},
        {"Fhd223f", 2, 2},
        {"Fhd239f", 0, 0},
        {"Fhd238f", 0, 0},
        {"Fhd222f", 1, 1},
        {"Fhd221f", 4, 0},
    };
    for (const Case& c : cases) {
        Reset();
        HingedRun r =
            Open(c.form, Unit70("30") + Entries(c.form) + "click optPost135\nclick Price\n");
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        EXPECT_EQ(Unit().PanelUnits, c.panels) << c.form;
        EXPECT_EQ(Unit().ButtressCount, c.sites) << c.form;
    }
}

TEST_F(SquarePanelsTest, Fhd246fTheButtGlazedCornerGrowsByThePost) {
    struct Case {
        const char* options;
        const char* expected;
    } cases[] = {
        {"click optPost90\nclick ckButtGlz\n",
         "PG1W=23 1/2\nPG1W.Tag=*\nPG2W=23 3/8\nPG2W.Tag=*\nckButtGlz.Enabled=True\n"},
        {"click optPost135\nclick ckButtGlz\n",
         "PG1W=23 1/4\nPG1W.Tag=*\nPG2W=23 9/16\nPG2W.Tag=*\nckButtGlz.Enabled=True\n"},
        // The buttress return away from the door: no corner to glaze.
        {"click optPost135\nclick ckButtGlz\nclick optRtnRight\n",
         "PG1W=22 7/8\nPG1W.Tag=\nPG2W=23 1/16\nPG2W.Tag=\nckButtGlz.Enabled=False\n"},
    };
    for (const Case& c : cases) {
        Reset();
        HingedRun r = Open("Fhd246f", Unit70("30") + Entries("Fhd246f") + c.options +
                                          "print PG1W\nprint PG1W.Tag\nprint PG2W\nprint "
                                          "PG2W.Tag\nprint ckButtGlz.Enabled\n");
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.out, c.expected) << c.options;
    }
}

// The front threshold runs 2 past the 135 post unless an angled buttress
// stands there, worked out by the cut list itself; its comment goes on
// under the column and stays whole in the allocation.
TEST_F(SquarePanelsTest, Fhd246fFrontThresholdAndItsWholeComment) {
    struct Case {
        const char* options;
        const char* front;
    } cases[] = {
        {"", "56 5/16"},
        {"click ckAngButt\nclick Image1\n", "54 5/16"},
    };
    for (const Case& c : cases) {
        Reset();
        Unit().FrontTholdExtra = 7;  // what another unit may have left
        Sheet("Fhd246f", "30", Entries("Fhd246f") + "click optPost135\n" + c.options);
        ExpectRows({{"1", "T-HOLD", c.front, "22 1/2 deg Right end & Weep"}}, c.options);
        EXPECT_TRUE(Has(sheet, "22 1/2 deg Right end & Weep\r\n" + std::string(50, ' ') + "holes"))
            << sheet;
        bool whole = false;
        for (const auto& line : Unit().AllocationLines)
            whole = whole || line.Comment == "22 1/2 deg Right end & Weep holes";
        EXPECT_TRUE(whole) << c.options;
    }
}

// Poly strike and butt glazing each take a vertical run of bead off the
// inline; with both it has no vertical strip.
TEST_F(SquarePanelsTest, PolyStrikeAndButtGlazingLeaveTheInlineNoVerticalStrip) {
    for (const char* form : {"Fhd246f", "Fhd247f"}) {
        Reset();
        const std::string corner = std::string(form) == "Fhd247f" ? "click optRtnRight\n" : "";
        Sheet(form, "30",
              "click optFrameless\n" + Entries(form) + corner +
                  "click optPost135\nclick ckButtGlz\nclick ckPolyStrike\n");
        EXPECT_TRUE(Unit().PolyStrike && Unit().ButtGlazed) << form;
        const std::string inline1 = sheet.substr(sheet.find("Detail Drawing"));
        const std::string line = inline1.substr(0, inline1.find('\n'));
        EXPECT_EQ(std::count(line.begin(), line.end(), '\''), 1) << form << "\n" << sheet;
    }
}

TEST_F(SquarePanelsTest, Fhd247fTheAngledButtressNarrowsTheLevelReturn) {
    HingedRun r = Open("Fhd247f", Unit70("30") + Entries("Fhd247f") +
                                      "click optRtnRight\nclick optPost135\nclick ckAngButt\n"
                                      "click Image1\nprint PG1W\nprint PG2W\nprint PG3W\n"
                                      "print ckButtGlz.Enabled\nprint lblPlm2.Visible\n");
    ASSERT_EQ(r.code, 0) << r.err;
    // The door meets the wall: butt glazing offered, the inline's wall not.
    EXPECT_EQ(r.out,
              "PG1W=22 7/8\nPG2W=22 3/4\nPG3W=19 1/4\nckButtGlz.Enabled=True\n"
              "lblPlm2.Visible=False\n");
}

TEST_F(SquarePanelsTest, Fhd245fTheSlopesAddUp) {
    std::vector<double> picks = {0.25, 0.125, 0.0625};
    Commands().PickLevel = [&picks](double& v) {
        v = picks.front();
        picks.erase(picks.begin());
    };
    HingedRun r = Sheet("Fhd245f", "30",
                        Entries("Fhd245f") +
                            "click optPost135\nclick ckButtGlz\nclick lblLev1\nclick lblLev2\n"
                            "click lblLev3\nprint PG1H\nprint PG2W\nprint PG2H\nprint PG3H\n");
    // The first return butt glazed at both edges takes its full width.
    EXPECT_EQ(r.out, "PG1H=64 15/16\nPG2W=24\nPG2H=64 11/16\nPG3H=64 9/16\n");
    ExpectRows({{"1", "WALL JAMB", "64 15/16", ""}}, "seat less all three slopes");
}

TEST_F(SquarePanelsTest, Fhd249fPricesNoNotchWithoutANotchedGlass) {
    Unit().NotchCount = 1;
    HingedRun r = Open("Fhd249f", Unit70("30") + Entries("Fhd249f") +
                                      "click optPost135\nclick NOTCHED\nclick Price\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(Unit().NotchCount, 0);
}

// A line default may leave No116 set on a form without the box: its butt
// threshold strip stays on the sheet.
TEST_F(SquarePanelsTest, AFormWithoutNo116KeepsTheButtThresholdStrip) {
    auto capture = Commands().PrintCutSheet;
    Commands().PrintCutSheet = [&capture](const std::string& mode) {
        Unit().No116 = true;
        capture(mode);
    };
    threshold = names::kTholdNone;
    Sheet("Fhd224f", "30", "type txtReturn1 24\nclick optPost135\n");
    ExpectRows({{"1", "T-HOLD", "23 1/2", ""}}, "No116 set");
    EXPECT_TRUE(Unit().No116);
}

// The glass of the second half's layouts, with the numbers their
// descriptions give, butt glazed or not and at each post.
TEST_F(SquarePanelsTest, SecondHalfGlassSizes) {
    struct Case {
        const char* form;
        const char* height;
        const char* options;
        const char* prints;
        const char* expected;
    } cases[] = {
        {"Fhd244f", "72", "click optPost90\nclick ckButtGlz\n",
         "PG1W PG1W.Tag PG2W PG2W.Tag PG3W PG3W.Tag PG1H", "19 1/2|*|18 7/8||29 3/8|*|70 11/16"},
        {"Fhd244f", "72", "click optPost135\nclick ckButtGlz\n", "PG1W PG3W", "19 1/4|29 9/16"},
        {"Fhd243f", "72", "click optPost135\n", "PG1H PG3H", "70 11/16|66 15/16"},
        {"Fhd243f", "72", "click optPost135\nclick ckNo116\n", "PG3H", "67 1/4"},
        // Only the inline beside the buttress return meets the angled
        // buttress.
        {"Fhd243f", "72", "click optPost135\nclick ckAngButt\nclick Image1\n", "PG1W PG2W PG3W",
         "18 11/16|18 7/8|29 1/4"},
        {"Fhd243f", "72", "click optRtnRight\nclick optPost135\nclick ckAngButt\nclick Image1\n",
         "PG1W PG2W", "18 7/8|18 11/16"},
        {"Fhd240f", "72", "click optPost135\nclick ckButtGlz\n", "PG1W PG1W.Tag PG2W PG2W.Tag",
         "19 1/4|*|23 9/16|*"},
        {"Fhd242f", "70", "click optPost135\nclick ckAngButt\nclick Image1\n", "PG1W PG2W PG3W",
         "22 1/4|23 1/4|19 1/4"},
        {"Fhd223f", "72", "click optPost135\nclick ckAngButt\nclick Image1\n",
         "PG1W PG2W PG3W PG4W", "18 11/16|29 1/4|18 11/16|29 1/4"},
        {"Fhd239f", "72", "click optPost90\nclick ckButtGlz\n", "PG1W PG1W.Tag PG3W PG4W.Tag",
         "29 1/2|*|29 3/8|*"},
        {"Fhd239f", "72", "click optPost135\nclick ckButtGlz\n", "PG2W PG4W", "29 1/4|29 9/16"},
        {"Fhd239f", "72", "click optPost90\n", "PG1W PG1W.Tag PG3W", "28 7/8||29 1/16"},
        {"Fhd238f", "72", "click optRtnRight\nclick optPost90\nclick ckButtGlz\n",
         "PG1W PG1W.Tag PG2W PG2W.Tag PG3W PG4W", "28 7/8||29 1/2|*|30|29 3/8"},
        // With the returns on the left too the inline beside them takes the
        // allowance.
        {"Fhd238f", "72", "click optPost90\nclick ckButtGlz\n", "PG1W PG1W.Tag PG2W PG2W.Tag",
         "28 7/8||29 1/2|*"},
        {"Fhd222f", "72", "click optPost90\nclick ckButtGlz\n",
         "PG1W PG1W.Tag PG2W PG2W.Tag PG3W PG3W.Tag PG4W PG4W.Tag",
         "28 7/8||29 1/2|*|29 3/8|*|29 1/16|"},
        {"Fhd221f", "76", "click optPost90\nclick ckButtGlz\n", "PG1W PG2W PG3W.Tag PG4W",
         "19 1/2|29 3/8|*|29 3/8"},
    };
    for (const Case& c : cases) {
        Reset();
        std::string prints, expected;
        const std::vector<std::string> names = basic::Split(c.prints, " ");
        const std::vector<std::string> values = basic::Split(c.expected, "|");
        ASSERT_EQ(names.size(), values.size()) << c.form;
        for (size_t i = 0; i < names.size(); ++i) {
            prints += "print " + names[i] + "\n";
            expected += names[i] + "=" + values[i] + "\n";
        }
        HingedRun r = Open(c.form, Unit70("30", c.height) + Entries(c.form) + c.options + prints);
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        EXPECT_EQ(r.out, expected) << c.form << " " << c.options;
    }
}

// The seat slope of Fhd221f shortens the return beside it, not the inline.
TEST_F(SquarePanelsTest, Fhd221fTheSeatSlopeShortensTheReturn) {
    Commands().PickLevel = [](double& v) { v = 0.25; };
    HingedRun r = Open("Fhd221f", Unit70("30", "76") + Entries("Fhd221f") +
                                      "click optPost135\nclick lblLev1\nprint PG1H\nprint PG2H\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "PG1H=70 15/16\nPG2H=70 11/16\n");
}

// Fhd240f sizes the door an angled buttress narrows, and its openings with
// it; the entry stays as typed.
TEST_F(SquarePanelsTest, Fhd240fSizesTheNarrowedDoor) {
    HingedRun r = Open("Fhd240f", Unit70("30") + Entries("Fhd240f") +
                                      "click optPost135\nclick ckAngButt\nclick Image1\n"
                                      "print OPEN1\nprint PG3W\nprint Me.Caption\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "OPEN1=49 11/16\nPG3W=29 1/4\nMe.Caption=Lumora Hinge Fhd240\n");
    EXPECT_EQ(Unit().LevelOpening, 29.6875);
    EXPECT_EQ(Unit().DoorWidth, 30);
}

// A panel taken back to 1 inch or less (or off its buttress) leaves no
// glass behind for the areas or the panel count.
TEST_F(SquarePanelsTest, AClearedPanelKeepsNoGlass) {
    struct Case {
        const char* form;
        const char* clear;
        double UnitState::*width;
    } cases[] = {
        {"Fhd239f", "type txtReturn2 1\n", &UnitState::PanelGlass4Width},
        {"Fhd222f", "type txtRise 0\n", &UnitState::PanelGlass4Width},
        {"Fhd221f", "type txtInline2 1\n", &UnitState::PanelGlass3Width},
    };
    for (const Case& c : cases) {
        Reset();
        HingedRun r = Open(c.form, Unit70("30") + Entries(c.form) + "click optPost135\n" + c.clear);
        ASSERT_EQ(r.code, 0) << c.form << r.err;
        EXPECT_EQ(Unit().*c.width, 0) << c.form;
    }
}

TEST_F(SquarePanelsTest, SecondHalfCutLists) {
    struct Case {
        const char* form;
        const char* door;
        const char* options;
        std::vector<Row> rows;
        int threshold = names::kThold119;
    } cases[] = {
        {"Fhd244f",
         "24",
         "click optPost135\n",
         {{"1", "HEADER", "35 3/4", "22 1/2 deg both ends"},
          {"1", "HEADER", "69 3/4", "22 1/2 deg both ends"},
          {"1", "T-HOLD", "30 5/16", "22 1/2 deg Right end & Weep"},
          {"1", "T-HOLD", "64 5/16", "22 1/2 deg Left end & Weep"},
          {"2", "H POST", "68 3/4", ""},
          {"1", "135 POST", "68 3/4", ""}}},
        // The adjustable post for every unit; the 124 threshold under the
        // door beside the strips.
        {"Fhd244f",
         "24",
         "pick cmbQty 2\nclick optPostAdj\n",
         {{"2", "ADJ POST", "69 1/4", ""},
          {"2", "ADJ REC", "69 1/4", ""},
          {"2", "T-HOLD", "27", ""},
          {"2", "T-HOLD", "29 1/2", ""},
          {"2", "T-HOLD", "19 1/8", ""}},
         names::kThold124},
        {"Fhd243f",
         "24",
         "click optPost90\npick Stepbox 2\n",
         {{"1", "HEADER", "72 5/8", "45 deg both ends"},
          {"2", "SNAP POST", "65 3/8", ""},
          {"1", "SNAP 90", "65 3/8", ""},
          {"1", "BUTT T-HOLD", "29 3/8", ""}}},
        // The angled buttress's strip is 1/2 short on the 135 post too.
        {"Fhd243f",
         "24",
         "click optPost135\nclick ckAngButt\nclick Image1\n",
         {{"1", "WALL JAMB", "68 3/4", ""}, {"1", "BUTT T-HOLD", "29 1/2", ""}}},
        {"Fhd243f",
         "24",
         "pick cmbColors \"Matte Black\"\nclick optPost135\n",
         {{"1", "HEADER", "38", "SQ CUT"}, {"1", "ADJ POST", "65 3/8", ""}}},
        {"Fhd240f",
         "30",
         "pick cmbQty 2\nclick optPostAdj\n",
         {{"2", "ADJ POST", "65 3/8", ""}, {"2", "ADJ REC", "65 3/8", ""}}},
        {"Fhd242f",
         "30",
         "click optPost135\npick Stepbox 2\n",
         {{"1", "HEADER", "59 1/4", "22 1/2 deg both ends"},
          {"2", "SNAP POST", "65 3/8", ""},
          {"2", "SNAP POST", "65 3/8", ""}}},
        {"Fhd223f",
         "24",
         "click optPost135\npick Stepbox 2\n",
         {{"1", "HEADER", "69 1/4", "22 1/2 deg both ends"},
          {"2", "WALL JAMB", "68 3/4", ""},
          {"2", "H POST", "68 3/4", ""}}},
        {"Fhd223f",
         "24",
         "click optPost90\npick Stepbox 2\n",
         {{"1", "HEADER", "70 5/8", "45 deg both ends"}}},
        {"Fhd223f", "24", "click optPost135\n", {{"1", "T-HOLD", "19 1/8", ""}}, names::kThold124},
        {"Fhd239f",
         "24",
         "click optPost90\n",
         {{"1", "HEADER", "85 5/8", "45 deg both ends"},
          {"1", "T-HOLD", "85 3/8", "45 deg Both ends & Weep"},
          {"2", "90 POST", "68 3/4", ""}}},
        {"Fhd239f",
         "24",
         "pick cmbQty 2\nclick optPostAdj\n",
         {{"4", "ADJ POST", "69 1/4", ""}, {"2", "T-HOLD", "27", ""}},
         names::kThold124},
        {"Fhd222f",
         "24",
         "pick cmbQty 2\nclick optPostAdj\n",
         {{"2", "ADJ POST", "68 3/4", ""}, {"2", "ADJ REC", "68 3/4", ""}}},
        {"Fhd222f",
         "24",
         "click optPost135\n",
         {{"1", "T-HOLD", "86 5/16", "22 1/2 deg Right end & Weep"},
          {"1", "SNAP 135", "65 3/8", ""}}},
        {"Fhd222f",
         "24",
         "click optPost135\nclick ckAngButt\nclick Image1\n",
         {{"1", "T-HOLD", "84 5/16", "22 1/2 deg Right end & Weep"}}},
        {"Fhd221f",
         "24",
         "pick cmbQty 2\nclick optPostAdj\n",
         {{"2", "ADJ POST", "65 3/8", ""}, {"2", "BUTT T-HOLD", "29 1/2", ""}}},
    };
    for (const Case& c : cases) {
        Reset();
        threshold = c.threshold;
        Unit().FrontTholdExtra = 7;  // what another unit may have left
        Sheet(c.form, c.door, Entries(c.form) + c.options);
        ExpectRows(c.rows, std::string(c.form) + " " + c.options);
    }
}

// Fhd242f: each corner post stands full height on its buttress; the seat's
// slope shortens the wall jamb behind the return, whatever the post.
TEST_F(SquarePanelsTest, Fhd242fTheSeatSlopeShortensTheWallJamb) {
    for (const char* post : {"optPost135", "optPost90"}) {
        Reset();
        Commands().PickLevel = [](double& v) { v = 0.5; };
        Sheet("Fhd242f", "30", Entries("Fhd242f") + "click " + post + "\nclick lblLev1\n");
        const std::string snap = std::string(post) == "optPost90" ? "SNAP 90" : "SNAP 135";
        ExpectRows({{"1", "WALL JAMB", "64 7/8", ""}, {"1", snap, "65 3/8", ""}}, post);
    }
}

// Fhd238f's plan and sketch show the 135 corner beside the returns whatever
// the post, and its cuts are that corner's; its post hardware is the post's.
TEST_F(SquarePanelsTest, Fhd238fTheCornerIsTheLayouts135) {
    Sheet("Fhd238f", "24", Entries("Fhd238f") + "click optPost90\n");
    ExpectRows({{"2", "135 POST", "68 3/4", ""}, {"1", "HEADER", "30 3/4", "22 1/2 deg both ends"}},
               "90 post");
    EXPECT_FALSE(HasDescription("90 POST")) << sheet;
    const std::string hardware = sheet.substr(sheet.find("HARDWARE (QTY):"));
    EXPECT_TRUE(Has(hardware, "KVK290 (2)")) << hardware;
    EXPECT_FALSE(Has(hardware, "KVK291")) << hardware;
    EXPECT_EQ(Unit().PostAngle, "90");
}

// Glazed at both its edges, Fhd238f's first return takes no vertical strip.
TEST_F(SquarePanelsTest, Fhd238fTheReturnGlazedAtBothEdgesTakesNoVerticalStrip) {
    Sheet("Fhd238f", "24", Entries("Fhd238f") + "click optPost135\nclick ckButtGlz\n");
    EXPECT_TRUE(Has(sheet, "(11') \r\n")) << sheet;
    EXPECT_FALSE(Has(sheet, "(1')")) << sheet;
}

// Fhd221f's heavy header changes the header, its insert and bead, never the
// hardware: the same cells with and without it, on each post.
TEST_F(SquarePanelsTest, Fhd221fTheHeavyHeaderAddsNoHardware) {
    for (const char* post : {"optPost90", "optPost135"}) {
        auto hardware = [&](const std::string& hh) {
            Sheet("Fhd221f", "24", Entries("Fhd221f") + "click " + post + "\n" + hh);
            return sheet.substr(sheet.find("HARDWARE (QTY):"));
        };
        const std::string plain = hardware(""), heavy = hardware("click optHH\n");
        EXPECT_TRUE(Has(sheet, "INSERT") && Has(sheet, "HDR Bead")) << sheet;
        EXPECT_EQ(heavy.substr(0, heavy.find("\r\n\r\n")), plain.substr(0, plain.find("\r\n\r\n")))
            << post;
    }
}

}  // namespace
}  // namespace hubara
