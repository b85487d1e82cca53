// The bypass forms of both lines driven as a dealer drives them over the
// delivered catalogue: entries, height code, handle style, the price with
// its breakdown and the cut sheet with its sketch key, cut list and glass.
#include "main/forms/bypass/layouts.h"
#include "main/forms/bypass/testing/bypass_scenario.h"

namespace hubara::testing {
namespace {

class BypassForms : public BypassFormTest {
  protected:
    BypassForms() : BypassFormTest({RegisterBypassForms}) {}

    void ExpectRows(const std::vector<std::pair<const char*, const char*>>& rows) {
        for (const auto& [role, length] : rows)
            EXPECT_TRUE(Has(cutSheet, RowText(role, length))) << role << " " << length << "\n"
                                                              << cutSheet;
    }
    // A layout's numbers from a dealer's entries: what the form shows, the
    // cut-list rows and the sketch key, and what every cut sheet holds.
    struct Case {
        std::string scenario;
        std::vector<const char*> shown;
        std::vector<std::pair<const char*, const char*>> rows;
        const char* key;
    };
    void ExpectNumbers(const std::vector<Case>& cases, const std::vector<const char*>& always = {});
};

const char* const kPrint = "answer \"Save to Quote database?\" -> No\nclick Command1\n";

void BypassForms::ExpectNumbers(const std::vector<Case>& cases,
                                const std::vector<const char*>& always) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        cutSheet.clear();
        const std::string out = Out(c.scenario + std::string(kPrint) + "close\n");
        for (const char* shown : c.shown) EXPECT_TRUE(Has(out, shown)) << shown << "\n" << out;
        ExpectRows(c.rows);
        EXPECT_TRUE(Has(cutSheet, c.key)) << cutSheet;
        for (const char* text : always)
            EXPECT_TRUE(Has(cutSheet, text)) << text << "\n" << cutSheet;
    }
}

TEST_F(BypassForms, Lmb020fDoorWithInlinePricedAndCut) {
    const std::string out =
        Out("open Lmb020f\n"
            "answer \"Enter Level Opening\" -> 72\n"
            "type txtDoorWidth 48\n"
            "pick cmbUnitHeight JR\n"
            "pick cmbColors Silver\n"
            "pick DrGlass1 Clear\n"
            "pick TBoptions \"Metal TB\"\n"
            "focus PnGlass1\npick PnGlass1 Clear\n"
            "print DGW\nprint DGH\nprint PG1W\nprint PG1H\nprint OPEN1\nprint txtError\n"
            "print lblmsg\n"
            "click Price\n"
            "print lList\nprint lBPrice\nprint frame\n" +
            std::string(kPrint));
    for (const char* shown :
         {"DGW=24\n", "DGH=68\n", "PG1W=21 13/16\n", "PG1H=68 7/8\n", "OPEN1=72\n",
          "txtError=Errors: \\n\n", "lblmsg=We have begun", "lList=$1,120.80\n", "lBPrice=934\n",
          "frame=Base times Percent Addendums\\nOS  0.2\\nPlus Dollar Addendums"})
        EXPECT_TRUE(Has(out, shown)) << shown << "\n" << out;
    EXPECT_EQ(Unit().HandleStyle, 6);
    ExpectRows({{"HEADER", "73"},
                {"SILL", "47 5/8"},
                {"WALL JAMB", "69 5/16"},
                {"T-BAR", "18 11/16"},
                {"T-HOLD", "23 1/16"},
                {"PANEL JAMB", "69 5/16"},
                {"SNAP JAMB", "68 15/16"}});
    EXPECT_TRUE(Has(cutSheet, "[B020L]"));
    EXPECT_TRUE(Has(cutSheet, "Metal TB"));
    EXPECT_TRUE(Has(cutSheet, "21 13/16  68 7/8")) << cutSheet;
}

TEST_F(BypassForms, Tvb010fDoorAloneInBothThicknesses) {
    const std::string out =
        Out("open Tvb010f\n"
            "type txtDoorWidth 48\n"
            "pick cmbUnitHeight UR\n"
            "pick cmbColors Silver\n"
            "pick DrGlass1 Clear\n"
            "print DrBead\nprint DGW\nprint DGH\nprint txtError\n"
            "click xHeader\n"
            "click Price\n"
            "print lList\nprint lBPrice\nprint frame\n" +
            std::string(kPrint) +
            "pick DrBead 3/8\n"
            "print cmbUnitHeight\nprint DGH\n");
    for (const char* shown : {"DrBead=1/4\n", "DGW=24 1/2\n", "DGH=68\n", "txtError=Errors: \\n\n",
                              "cmbUnitHeight=ZUR\n", "DGH=68 1/4\n"})
        EXPECT_TRUE(Has(out, shown)) << shown << "\n" << out;
    // The door alone has no size markup, and the form shows one price.
    EXPECT_FALSE(Has(out, "OS  ")) << out;
    EXPECT_GT(Unit().BasePrice, 0);
    ExpectRows({{"HEADER", "54 1/2"}, {"SILL", "48"}, {"WALL JAMB", "69 3/8"}});
    EXPECT_TRUE(Has(cutSheet, "[B010]"));
    EXPECT_TRUE(Has(cutSheet, " Longer Header-  "));
}

// The numbers of the layouts, each from a dealer's entries.
TEST_F(BypassForms, LayoutNumbers) {
    ExpectNumbers({
        {"open Tvb020f\nanswer \"Enter Level Opening\" -> 72\ntype txtDoorWidth 48\n"
         "pick cmbUnitHeight UR\npick cmbColors Silver\npick DrGlass1 Clear\n"
         "focus PnGlass1\npick PnGlass1 Clear\nprint PG1W\nprint PG1H\nprint DGW\n",
         {"PG1W=22 7/8\n", "PG1H=69 3/8\n", "DGW=24 1/2\n"},
         {{"HEADER", "74"}, {"T-HOLD", "22 1/8"}, {"CONNECTOR", "69 3/8"}},
         "[B020L]"},
        {"open Tvb040f\ntype txtDoorWidth 48\ntype txtReturn1 30\npick cmbUnitHeight UR\n"
         "pick cmbColors Silver\npick DrGlass1 Clear\nfocus PnGlass1\npick PnGlass1 Clear\n"
         "print PG1W\nprint PG1H\n",
         {"PG1W=27 15/16\n", "PG1H=69 3/8\n"},
         {{"HEADER", "51 9/16   45 deg Left end"},
          {"HEADER", "33 9/16   45 deg Right end"},
          {"T-HOLD", "27 3/16"},
          {"CORNER POST", "69 3/8"}},
         "[B040L]"},
        {"open Tvb060f\ntype txtDoorWidth 48\ntype txtInline 24\ntype txtReturn1 30\n"
         "type txtRise 10\npick cmbUnitHeight UR\npick cmbColors Silver\npick DrGlass1 Clear\n"
         "focus PnGlass1\npick PnGlass1 Clear\nprint PG1W\nprint PG2W\nprint PG2H\n"
         "click Price\nprint frame\n",
         {"PG1W=22 3/8\n", "PG2W=27 3/16\n", "PG2H=59 3/8\n", "XP  0.2\\n"},
         {{"HEADER", "76 7/8"}, {"T-HOLD", "21 5/8"}, {"T-HOLD", "26 7/16"}},
         "[B060L]"},
        {"open Tvb070f\ntype txtDoorWidth 48\ntype txtInline 20\ntype txtInline2 30\n"
         "type txtRise 10\ntype txtRise2 8\npick cmbUnitHeight UR\npick cmbColors Silver\n"
         "pick DrGlass1 Clear\nfocus PnGlass1\npick PnGlass1 Clear\nprint OPEN1\n"
         "print PG1W\nprint PG2H\nclick Price\nprint frame\n",
         {"OPEN1=98\n", "PG1W=18 7/8\n", "PG2H=61 3/8\n", "XP  0.25\\n"},
         {{"HEADER", "100"}, {"T-HOLD", "18 1/8"}, {"T-HOLD", "28 1/8"}},
         "[B070]"},
        {"open Lmb060f\ntype txtDoorWidth 48\ntype txtInline 37\ntype txtReturn1 30\n"
         "type txtRise 10\npick cmbUnitHeight JR\npick cmbColors Silver\npick DrGlass1 Clear\n"
         "focus PnGlass1\npick PnGlass1 Clear\nclick Price\nprint frame\n"
         "type txtInline 37.0625\nclick Price\nprint frame\n",
         {"XP  0.2\\n", "XP  0.4\\n"},
         {},
         "[B060L]"},
        {"open Lmb070f\ntype txtDoorWidth 48\ntype txtInline 30\ntype txtInline2 40\n"
         "type txtRise 10\ntype txtRise2 8\npick cmbUnitHeight JR\npick cmbColors Silver\n"
         "pick DrGlass1 Clear\nfocus PnGlass1\npick PnGlass1 Clear\nclick Price\nprint frame\n",
         {"XP  0.25\\n"},
         {{"HEADER", "119"}},
         "[B070]"},
    });
}

// Faults the forms must not have: a price from cleared values, a door
// glass kept for a thickness the line has not, a quantity that is no
// number, an unchecked second rise, outage lists that do nothing.
TEST_F(BypassForms, RefusesWhatIsWrong) {
    // An error stops the price run: no list price and no extra percentage.
    std::string out =
        Out("open Lmb060f\ntype txtDoorWidth 48\ntype txtInline 24\ntype txtReturn1 30\n"
            "type txtRise 10\npick cmbUnitHeight JR\npick DrGlass1 Clear\n"
            "answer \"Correct errors before continuing\" -> OK\nclick Price\nprint frame\n");
    EXPECT_FALSE(Has(out, "XP")) << out;
    EXPECT_EQ(Unit().ListPrice, 0);
    EXPECT_EQ(Unit().PanelMarkup, 0);

    // A thickness the line has not sizes no door glass.
    out =
        Out("open Tvb010f\ntype txtDoorWidth 48\npick cmbUnitHeight UR\n"
            "type DrBead 1/2\nprint DGH\nprint txtError\n");
    EXPECT_TRUE(Has(out, "DGH=0\n")) << out;
    EXPECT_TRUE(Has(out, "! Select 1/4 or 3/8 door glass thickness .")) << out;

    // A quantity is a whole number of at least one.
    for (const char* typed : {"abc", "00", "1.5"}) {
        BypassRun r = Run(std::string("open Lmb010f\nanswer \"Quantity Entry Not Accepted\" -> OK\n"
                                      "type cmbQty ") +
                          typed + "\nprint cmbQty\n");
        EXPECT_EQ(r.code, 0) << typed << r.err;
        EXPECT_TRUE(Has(r.out, "cmbQty=1\n")) << typed << r.out;
        EXPECT_EQ(Unit().Qty, 1) << typed;
    }

    // The second buttress is checked like the first.
    out =
        Out("open Tvb060f\ntype txtDoorWidth 48\ntype txtInline 24\ntype txtReturn1 30\n"
            "type txtRise 10\ntype txtRise2 70\npick cmbUnitHeight UR\nprint txtError\n");
    EXPECT_TRUE(Has(out, "! Rise dimension not accepted")) << out;

    // A wall outage chosen on a buttress form lengthens the header and is
    // noted; the panel's own wall stays plumb.
    cutSheet.clear();
    out =
        Out("open Lmb030f\ntype txtDoorWidth 48\ntype txtInline 24\ntype txtRise 10\n"
            "pick cmbUnitHeight JR\npick cmbColors Silver\npick DrGlass1 Clear\n"
            "focus PnGlass1\npick PnGlass1 Clear\npick cmbRightWallPlumb 1/4\n"
            "print cmbLeftWallPlumb.Visible\n" +
            std::string(kPrint));
    EXPECT_TRUE(Has(out, "cmbLeftWallPlumb.Visible=False")) << out;
    ExpectRows({{"HEADER", "73 1/4"}});
    EXPECT_TRUE(Has(cutSheet, " R Wall Out:1/4")) << cutSheet;
}

// A stock door of the customer's contract is priced at the contract: the
// form adds no size markup to it and takes no factor, and shows one price.
TEST_F(BypassForms, StockDoorAtTheContractPrice) {
    const std::string scenario =
        "open Lmb020f\nanswer \"Enter Level Opening\" -> 72\ntype txtDoorWidth 48\n"
        "pick cmbUnitHeight JR\npick cmbColors Silver\npick DrGlass1 Clear\n"
        "pick TBoptions \"Metal TB\"\nfocus PnGlass1\npick PnGlass1 Clear\nprint Label8\n"
        "click Price\nprint lList\nprint Dis\nprint frame\n";
    auto stockRow = [] {
        Unit().StockSizeRows.AddRecord({48, 48, 70.5, "Clear", "Lmb door", "Frameless", "Metal", 0,
                                        "X", "X", "X", "X", "", "X", "", "3/16"});
        Unit().CustomerNumber = "C1";
    };
    stockRow();
    std::string out = Out(scenario);
    ASSERT_TRUE(Has(out, "Label8=Stock Door\n")) << out;
    const std::string code = Unit().StockCode;
    ASSERT_FALSE(code.empty());

    TearDown();
    SetUp();
    stockRow();
    Unit().ContractPriceRows.AddRecord({"C1", code, "700"});
    out = Out(scenario);
    EXPECT_TRUE(Has(out, "lList=$700.00\n")) << out;
    EXPECT_TRUE(Has(out, "Dis=$700.00\n")) << out;
    EXPECT_TRUE(Unit().ContractPriceUsed);
    EXPECT_EQ(Unit().OptionAdder, 0);
}

// The lines' own numbers: the Lmb door glass and bar, its height classes
// and special heights, the Tevana towel bars by width.
TEST_F(BypassForms, LineNumbers) {
    const std::string out =
        Out("open Lmb010f\ntype txtDoorWidth 48\npick cmbUnitHeight JR\npick cmbColors Silver\n"
            "pick DrGlass1 Clear\npick TBoptions \"Metal TB\"\nprint DGW\n" +
            std::string(kPrint));
    EXPECT_TRUE(Has(out, "DGW=24\n")) << out;
    ExpectRows({{"T-BAR", "18 11/16"}, {"HEADER", "48 1/2"}});

    // The default Metal towel bar marks its class with "K".
    for (const auto& [height, heightClass] :
         std::vector<std::pair<const char*, const char*>>{{"58.25", "JNK"}, {"58.3125", "JMK"}}) {
        Out(std::string("open Lmb010f\ntype txtDoorWidth 48\ntype cmbUnitHeight ") + height +
            "\npick cmbColors Silver\n");
        EXPECT_EQ(Unit().StockCodeParts[0], heightClass) << height;
    }

    // The special height is asked once for a code and width, and again
    // after another code.
    BypassRun r =
        Run("open Lmb010f\ntype txtDoorWidth 56\n"
            "answer \"JN units 56 wide\" -> Yes\npick cmbUnitHeight JN\nprint HTL\n"
            "type cmbUnitHeight JN\nprint HTL\npick cmbUnitHeight JR\n"
            "answer \"JN units 56 wide\" -> No\npick cmbUnitHeight JN\nprint HTL\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "HTL=55 1/2\nHTL=55 1/2\nHTL=57 1/2\n")) << r.out;
    EXPECT_EQ(std::count_if(r.messages.begin(), r.messages.end(),
                            [](const std::string& m) { return Has(m, "JN units 56 wide"); }),
              2);

    for (const auto& [width, bar] : std::vector<std::pair<const char*, double>>{
             {"51", 18}, {"51.0625", 20}, {"57", 20}, {"61", 24}, {"61.0625", 27}}) {
        Out(std::string("open Tvb010f\npick cmbUnitHeight UR\ntype txtDoorWidth ") + width + "\n");
        EXPECT_EQ(Unit().TowelBarSize, bar) << width;
    }
}

// The framed door alone: its frames, the stile adjustment and the
// replacement panel.
TEST_F(BypassForms, Lqb010fFramedDoorAlone) {
    const std::string out =
        Out("open Lqb010f\ntype txtDoorWidth 60\npick cmbUnitHeight VR\npick cmbColors Silver\n"
            "pick DrGlass1 Clear\nprint HTL\nprint DGW\nprint DGH\nprint txtError\n"
            "click Price\nprint lList\nprint frame\n" +
            std::string(kPrint) + "type txtDoorWidth 60.0625\nprint DGW\n");
    for (const char* shown : {"HTL=70 1/4\n", "DGW=29\n", "DGH=66\n", "txtError=Errors: \\n\n",
                              "lList=$", "DGW=29 1/16\n"})
        EXPECT_TRUE(Has(out, shown)) << shown << "\n" << out;
    ExpectRows({{"HEADER", "62 1/2"},
                {"SILL", "61 5/8    Insert sill vinyl "},
                {"WALL JAMB", "69 1/16"},
                {"T-BAR", "24 11/16"},
                {"RAILS", "30 3/16"},
                {"STILES", "67 3/16"}});
    EXPECT_TRUE(Has(cutSheet, "[B010]"));
    EXPECT_TRUE(Has(cutSheet, "     BUILD DOOR"));
    const double wholeUnit = Unit().BasePrice;
    EXPECT_TRUE(Has(cutSheet, "2    3/16 Clear                  29        66        ")) << cutSheet;

    // The stiles come in 7/8 once per width entered.
    const std::string stiles =
        Out("open Lqb010f\ntype txtDoorWidth 60\npick cmbUnitHeight VR\nclick cmdStiles\n"
            "print txtDoorWidth\nprint DGW\ntype txtDoorWidth 60\nclick cmdStiles\n"
            "print txtDoorWidth\n");
    EXPECT_TRUE(Has(stiles, "txtDoorWidth=59.125\nDGW=28 9/16\ntxtDoorWidth=59.125\n")) << stiles;
    BypassRun twice =
        Run("open Lqb010f\ntype txtDoorWidth 60\npick cmbUnitHeight VR\nclick cmdStiles\n"
            "click cmdStiles\n");
    EXPECT_TRUE(Has(twice.err, "cmdStiles is disabled")) << twice.err;

    // One replacement panel: one frame, its lite with half the vinyl, no
    // door rows and no hardware.
    cutSheet.clear();
    Out("open Lqb010f\ntype txtDoorWidth 60\npick cmbUnitHeight VR\npick cmbColors Silver\n"
        "pick DrGlass1 Clear\nclick ckOnePanel\nclick Price\n" +
        std::string(kPrint));
    EXPECT_NEAR(Unit().BasePrice, 0.4 * wholeUnit, 0.01);
    EXPECT_FALSE(Has(cutSheet, "HEADER")) << cutSheet;
    ExpectRows({{"RAILS", "30 3/16"}});
    EXPECT_TRUE(Has(cutSheet, "     2    KVB201")) << cutSheet;
    EXPECT_TRUE(Has(cutSheet, "1    3/16 Clear                  29        66        KVV423(16')"))
        << cutSheet;
    EXPECT_FALSE(Has(cutSheet, "WQX3")) << cutSheet;
}

// The numbers of the framed layouts, each from a dealer's entries.
TEST_F(BypassForms, LqbLayoutNumbers) {
    const char* const unit =
        "pick cmbUnitHeight VR\npick cmbColors Silver\npick DrGlass1 Clear\n"
        "focus PnGlass1\npick PnGlass1 Clear\n";
    pickedLevel = 0.25;
    ExpectNumbers(
        {
            {"open Lqb020f\nanswer \"Enter Level Opening\" -> 84\ntype txtDoorWidth 60\n"
             "type txtInline 24\n" +
                 std::string(unit) + "print PG1W\nprint PG1H\nprint OPEN1\n",
             {"PG1W=21 13/16\n", "PG1H=68 5/8\n", "OPEN1=84\n"},
             {{"HEADER", "86 1/2"},
              {"SILL", "61 5/8"},
              {"WALL JAMB", "69 1/16"},
              {"T-HOLD", "23 1/16"},
              {"PANEL JAMB", "69 1/16"},
              {"SNAP JAMB", "68 11/16"}},
             "[B020L]"},
            {"open Lqb030f\ntype txtDoorWidth 60\ntype txtInline 24\ntype txtRise 12\n" +
                 std::string(unit) + "click lblLev1\nprint PG1H\n",
             {"PG1H=56 5/8\n"},
             {{"SNAP JAMB", "56 11/16"}, {"SNAP JAMB", "56 7/16"}, {"PANEL JAMB", "56 13/16"}},
             "[B030L]"},
            {"open Lqb040f\ntype txtDoorWidth 60\ntype txtReturn1 30\n" + std::string(unit) +
                 "print PG1W\nprint PG1H\n",
             {"PG1W=27 3/4\n", "PG1H=68 15/16\n"},
             {{"T-HOLD", "28 3/4"},
              {"HEADER", "35"},
              {"CORNER POST", "70 5/16"},
              {"WALL JAMB", "69 "}},
             "[B040L]"},
            {"open Lqb060f\ntype txtDoorWidth 60\ntype txtInline 24\ntype txtReturn1 30\n"
             "type txtRise 12\n" +
                 std::string(unit) +
                 "print PG1W\nprint PG1H\nprint PG2W\nprint PG2H\nclick Price\nprint frame\n",
             {"PG1W=21 3/16\n", "PG1H=56 5/8\n", "PG2W=27 3/4\n", "PG2H=56 15/16\n", "XP  0.2\\n"},
             {{"HEADER", "86 1/2"},
              {"HEADER", "35"},
              {"T-HOLD", "22 7/16"},
              {"CORNER POST", "58 5/16"}},
             "[B060L]"},
            {"open Lqb060f\ntype txtDoorWidth 60\ntype txtInline 24\ntype txtReturn1 30\n"
             "type txtRise 12\ntype txtRise2 6\n" +
                 std::string(unit) + "print PG1W\nprint PG2H\n",
             {"PG1W=21 13/16\n", "PG2H=50 15/16\n"},
             // The inline threshold is worked from the entries, not from PG1W.
             {{"CORNER POST", "52 5/16"}, {"T-HOLD", "23 1/16"}},
             "[B080L]"},
            {"open Lqb070f\ntype txtDoorWidth 60\ntype txtInline 20\ntype txtInline2 24\n"
             "type txtRise 12\ntype txtRise2 8\n" +
                 std::string(unit) +
                 "print PG1W\nprint PG1H\nprint PG2W\nprint PG2H\nprint OPEN1\nclick Price\n"
                 "print frame\n",
             {"PG1W=17 13/16\n", "PG1H=56 5/8\n", "PG2W=21 13/16\n", "PG2H=60 5/8\n", "OPEN1=104\n",
              "XP  0.25\\n"},
             {{"HEADER", "106 1/2"}, {"T-HOLD", "19 1/16"}, {"T-HOLD", "23 1/16"}},
             "[B070]"},
        },
        // The first handle option is chosen as the form opens.
        {"     BUILD DOOR", "\nStandard TB"});
}

// The second buttress is checked like the first.
TEST_F(BypassForms, Lqb060fSecondRiseChecked) {
    const std::string out =
        Out("open Lqb060f\ntype txtDoorWidth 60\ntype txtInline 24\ntype txtReturn1 30\n"
            "type txtRise 12\npick cmbUnitHeight VR\npick cmbColors Silver\n"
            "pick DrGlass1 Clear\nfocus PnGlass1\npick PnGlass1 Clear\nprint txtError\n"
            "type txtRise2 0.125\nprint txtError\n");
    EXPECT_TRUE(Has(out, "txtError=Errors: \\n\ntxtError=Errors: \\n! Rise dimension not accepted"))
        << out;
}

// The through-glass towel bars by door width.
TEST_F(BypassForms, LqbTowelBarsByWidth) {
    for (const auto& [width, bar] :
         std::vector<std::pair<const char*, int>>{{"45", 18}, {"57", 20}, {"61", 24}, {"64", 27}}) {
        Out(std::string("open Lqb010f\npick cmbUnitHeight VR\npick TBoptions \"2 Thru Gls TBs\"\n"
                        "type txtDoorWidth ") +
            width + "\n");
        EXPECT_EQ(Unit().HandleStyle, 7);
        EXPECT_EQ(Unit().TowelBarSize, bar) << width;
    }
    BypassRun r =
        Run("open Lqb010f\npick cmbUnitHeight VR\npick TBoptions \"2 Thru Gls TBs\"\n"
            "type txtDoorWidth 41\n");
    EXPECT_TRUE(std::any_of(r.messages.begin(), r.messages.end(), [](const std::string& m) {
        return Has(m, "Door opening is too small for T-bar option");
    }));
    EXPECT_EQ(Unit().TowelBarSize, 0);
}

// The Ormane line: no handle list (an empty line stands for it in the
// notes, after them on the buttress layouts), its own glass and frame
// deductions, no Qt or edge addendum.
TEST_F(BypassForms, OxbLayoutNumbers) {
    const char* const unit =
        "type cmbUnitHeight 70\npick cmbColors Silver\npick DrGlass1 Clear\n"
        "focus PnGlass1\npick PnGlass1 Clear\n";
    pickedLevel = 0.25;
    ExpectNumbers(
        {
            {"open Oxb010f\ntype txtDoorWidth 60\ntype cmbUnitHeight 70\npick cmbColors Silver\n"
             "pick DrGlass1 Clear\nclick xHeader\nprint DGW\nprint DGH\n",
             {"DGW=29\n", "DGH=66 1/4\n"},
             {{"HEADER", "68"},
              {"SILL", "61 13/16"},
              {"WALL JAMB", "68 5/16"},
              {"T-BAR", "26 1/16"},
              {"RAILS", "30 3/16"},
              {"STILE", "67 7/16   Large Center Holes"}},
             "[B010]"},
            {"open Oxb030f\ntype txtDoorWidth 48\ntype txtInline 24\ntype txtRise 4\n" +
                 std::string(unit) + "click optPnlRight\nclick lblLev1\nprint PG1W\nprint PG1H\n",
             {"PG1W=21 13/16\n", "PG1H=63 7/8\n"},
             {{"T-BAR", "20 1/16"},
              {"T-HOLD", "23 1/16"},
              {"SNAP JAMB", "63 15/16"},
              {"SNAP JAMB", "63 11/16"},
              {"PANEL JAMB", "64 1/16"}},
             "[B030R]"},
            {"open Oxb060f\ntype txtDoorWidth 48\ntype txtInline 24\ntype txtReturn1 30\n"
             "type txtRise 4\ntype txtRise2 2\n" +
                 std::string(unit) + "print PG1W\nprint PG2H\nclick Price\nprint frame\n",
             {"PG1W=21 13/16\n", "PG2H=62 11/16\n", "XP  0.2\\n"},
             {{"HEADER", "74"}, {"T-HOLD", "23 1/16"}, {"CORNER POST", "64 1/16"}},
             "[B080L]"},
            {"open Oxb070f\ntype txtDoorWidth 48\ntype txtInline 24\ntype txtRise 4\n"
             "type txtInline2 20\ntype txtRise2 6\n" +
                 std::string(unit) + "print OPEN1\nclick Price\nprint frame\n",
             {"OPEN1=92\n", "XP  0.25\\n"},
             {{"HEADER", "94"}, {"T-HOLD", "19 1/16"}, {"PANEL JAMB", "62 5/16"}},
             "[B070]"},
        },
        {"     BUILD DOOR"});
    EXPECT_EQ(Unit().HandleStyle, 0);
    EXPECT_FALSE(Has(cutSheet, "Insert sill vinyl")) << cutSheet;

    // The empty line of the notes: before them on the level layouts, after
    // them on a buttress.
    cutSheet.clear();
    Out("open Oxb010f\ntype txtDoorWidth 60\ntype cmbUnitHeight 70\npick cmbColors Silver\n"
        "pick DrGlass1 Clear\nclick xHeader\n" +
        std::string(kPrint));
    EXPECT_TRUE(Has(cutSheet, "\r\n\r\n Longer Header-  ")) << cutSheet;
    cutSheet.clear();
    Out("open Oxb030f\ntype txtDoorWidth 48\ntype txtInline 24\ntype txtRise 4\n" +
        std::string(unit) + "click lblLev1\n" + kPrint);
    EXPECT_TRUE(Has(cutSheet, "\r\n Seat Sloped:1/4\r\n")) << cutSheet;
}

// A special-height answer is the unit's: closing the form forgets it, so
// the next unit of that code and width is asked again.
TEST_F(BypassForms, SpecialHeightAnswerGoesWithTheForm) {
    const std::string unit =
        "open Oxb010f\ntype txtDoorWidth 51\nanswer \"GN units 51 wide\" -> Yes\n"
        "pick cmbUnitHeight GN\nprint HTL\n";
    BypassRun r = Run(unit + "close\n" + unit + "click reset\n" + unit);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "HTL=55 1/4\nHTL=55 1/4\nHTL=55 1/4\n")) << r.out;
    EXPECT_EQ(std::count_if(r.messages.begin(), r.messages.end(),
                            [](const std::string& m) { return Has(m, "GN units 51 wide"); }),
              3);
}

// The Halvern line: a T-bar on each door, no handle list, its own glass
// and frame deductions, and the level return with a buttress inline (090).
TEST_F(BypassForms, HvbLayoutNumbers) {
    const char* const unit =
        "type cmbUnitHeight 70\npick cmbColors Silver\npick DrGlass1 Clear\n"
        "focus PnGlass1\npick PnGlass1 Clear\n";
    ExpectNumbers(
        {
            {"open Hvb010f\ntype txtDoorWidth 60\ntype cmbUnitHeight 70\npick cmbColors Silver\n"
             "pick DrGlass1 Clear\nprint DGW\nprint DGH\n",
             {"DGW=29\n", "DGH=65 1/2\n"},
             {{"HEADER", "62"},
              {"SILL", "61 13/16"},
              {"WALL JAMB", "68 1/16"},
              {"T-BAR", "24 11/16"},
              {"RAILS", "30 11/16"},
              {"STILES", "67 3/16"}},
             "[B010]"},
            {"open Hvb060f\ntype txtDoorWidth 48\ntype txtInline 20\ntype txtReturn1 30\n"
             "type txtRise 10\n" +
                 std::string(unit) +
                 "print PG1W\nprint PG1H\nprint PG2H\nclick Price\nprint frame\n",
             {"PG1W=17 3/8\n", "PG1H=57 5/8\n", "PG2H=58 11/16\n", "XP  0.2\\n"},
             {{"HEADER", "70"},
              {"T-HOLD", "18 5/8"},
              {"CORNER POST", "60 1/16"},
              {"WALL JAMB", "58 3/4"}},
             "[B060L]"},
            {"open Hvb060f\ntype txtDoorWidth 48\ntype txtInline 20\ntype txtReturn1 30\n"
             "type txtRise 10\ntype txtRise2 2\n" +
                 std::string(unit) + "print PG1W\n",
             {"PG1W=18\n"},
             {{"CORNER POST", "58 1/16"}},
             "[B080L]"},
            {"open Hvb090f\ntype txtDoorWidth 48\ntype txtReturn1 30\ntype txtInline 20\n"
             "type txtRise 10\n" +
                 std::string(unit) +
                 "click optPnlRight\nprint OPEN1\nprint PG2W\nprint PG2H\n"
                 "click Price\nprint frame\n",
             {"OPEN1=48\n", "PG2W=18 7/8\n", "PG2H=58 15/16\n", "XP  0.2\\n"},
             {{"HEADER", "55"},
              {"SNAP POST", "59 3/8"},
              {"T-HOLD", "19 1/8"},
              {"WALL JAMB", "59 3/8"}},
             "[B090R]"},
        },
        {"     BUILD DOOR"});
}

// Hvb020f's price frame carries the "Base" stock-price caption; its
// buttress sibling and the other lines' inline forms have none.
TEST_F(BypassForms, Hvb020fCarriesTheStockPriceCaption) {
    EXPECT_EQ(Out("open Hvb020f\nprint lbStockPrice\n"), "lbStockPrice=Base\n");
    for (const char* form : {"Hvb030f", "Lqb020f"}) {
        BypassRun r = Run(std::string("open ") + form + "\nprint lbStockPrice\n");
        EXPECT_NE(r.code, 0) << form;
    }
}

// What the Halvern forms must not do: take an unchecked inline rise on
// 090, leave the second rise of 060 unchecked, write the plumb notes of 070
// without their side, keep a return towel bar the glass has outgrown.
TEST_F(BypassForms, HvbRefusesWhatIsWrong) {
    const char* const unit = "type cmbUnitHeight 70\npick cmbColors Silver\npick DrGlass1 Clear\n";
    std::string out = Out(std::string("open Hvb090f\ntype txtDoorWidth 48\ntype txtReturn1 30\n"
                                      "type txtInline 20\n") +
                          unit + "print PG2H\nprint txtError\n");
    EXPECT_TRUE(Has(out, "PG2H=0\n")) << out;
    EXPECT_TRUE(Has(out, "! Rise dimension not accepted")) << out;

    out = Out(std::string("open Hvb060f\ntype txtDoorWidth 48\ntype txtInline 20\n"
                          "type txtReturn1 30\ntype txtRise 10\ntype txtRise2 0.125\n") +
              unit + "print txtError\n");
    EXPECT_TRUE(Has(out, "! Rise dimension not accepted")) << out;

    cutSheet.clear();
    pickedPlumb = 0.25;
    Out(std::string("open Hvb070f\ntype txtDoorWidth 48\ntype txtInline 20\ntype txtRise 10\n"
                    "type txtInline2 16\ntype txtRise2 8\n") +
        unit + "focus PnGlass1\npick PnGlass1 Clear\nclick lblPlm1\nclick lblPlm2\n" + kPrint);
    EXPECT_TRUE(Has(cutSheet, " L Wall Out:1/4 R Wall Out:1/4")) << cutSheet;

    pickedTowelBar = 24;
    out = Out(std::string("open Hvb040f\ntype txtDoorWidth 48\ntype txtReturn1 30\n") + unit +
              "click lblTB1\nprint lblTB1\ntype txtReturn1 25\n");
    EXPECT_TRUE(Has(out, "lblTB1=24\" Return Towel Bar\n")) << out;
    EXPECT_EQ(Unit().TowelBar1, 0);
}

}  // namespace
}  // namespace hubara::testing
