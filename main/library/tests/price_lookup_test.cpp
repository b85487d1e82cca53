// Tests of the price lookups: range bounds, glass choice, finish columns
// and their fallbacks, the price model code and the model numbers.
#include "main/library/price_lookup.h"

#include "main/library/tests/price_test_fixture.h"

namespace hubara::testing {
namespace {

using namespace hubara::SharedControls;

// The tests fill Unit().PriceRows with a few rows, set glass, sizes and finish, and read from
// Unit().BasePrice which row a lookup chose. The prices are mostly markers that identify a row
// rather than realistic amounts. A lookup that finds no row leaves BasePrice alone, so tests put
// in a value such as -1 first to tell "no match" from a price of 0. The unit and Tvb lookups take
// the model by reference and may change it, which is why they are given a local variable. The last
// tests cover the part number, which the door and unit lookups set along the way.
class PriceLookup : public PriceTest {};

TEST_F(PriceLookup, HeightAndWidthFitAboveTheLowBoundUpToTheHighBound) {
    // The rows below name neither model nor glass, so the defaults of PriceRow have to fit model
    // 19 and the Clear glass set here.
    Open("Fhd011f").DrGlass1.SetText("Clear");
    Unit().FinishIndex = 0;
    // Two height bands and two width bands meeting at 70.9375 and 30.
    SetPriceRows({
        {.HeightLow = 0, .HeightHigh = 70.9375, .WidthLow = 0, .WidthHigh = 30, .Silver = 100},
        {.HeightLow = 0, .HeightHigh = 70.9375, .WidthLow = 30, .WidthHigh = 36, .Silver = 200},
        {.HeightLow = 70.9375, .HeightHigh = 80, .WidthLow = 0, .WidthHigh = 30, .Silver = 300},
        {.HeightLow = 70.9375, .HeightHigh = 80, .WidthLow = 30, .WidthHigh = 36, .Silver = 400},
    });
    // A low bound is exclusive and a high bound inclusive, so a size on the border belongs to the
    // lower band. A width of 30 finds the row up to 30, and 30.0625 finds the next one, whose
    // limit of 36 is then stored as the maximum width.
    struct Case {
        double height, width, price, maxWidth;
    } cases[] = {
        {70.9375, 30, 100, 30},  // both upper bounds fit the lower rows
        {70.9375, 30.0625, 200, 36}, {71, 30, 300, 30}, {80, 36, 400, 36}, {66, 0.0625, 100, 30},
    };
    for (const auto& c : cases) {
        // This value occurs in no row, so a lookup that finds nothing cannot pass with the price
        // of the previous case.
        Unit().BasePrice = -1;
        Unit().UnitHeight = c.height;
        Unit().DoorWidth = c.width;
        LookupDoorBasePrice(19, "");
        EXPECT_EQ(Unit().BasePrice, c.price) << c.height << " x " << c.width;
        EXPECT_EQ(Unit().PriceRowMaxWidth, c.maxWidth);
    }

    // Nothing fits outside the table: the base price and the width limit stay.
    Unit().BasePrice = 55;
    Unit().PriceRowMaxWidth = 12;
    // Each pair breaks one bound only: height at 0, width at 0, height above 80, width above 36.
    // Zero fails because the lowest band starts above 0.
    for (auto [h, w] : {std::pair{0.0, 20.0}, {70, 0}, {80.0625, 20}, {70, 36.0625}}) {
        Unit().UnitHeight = h;
        Unit().DoorWidth = w;
        LookupDoorBasePrice(19, "");
        EXPECT_EQ(Unit().BasePrice, 55) << h << " x " << w;
        EXPECT_EQ(Unit().PriceRowMaxWidth, 12);
    }
}

// A row whose glass is empty (NULL) matches no glass and is passed over.
TEST_F(PriceLookup, RowsWithoutGlassArePassedOver) {
    Open("Fhd042f").DrGlass1.SetText("Clear");
    Unit().FinishIndex = 0;
    Unit().PriceRows.Clear();
    for (int glassField : {1, 2}) {
        std::vector<db::GridValue> empty = PriceRow{.Model = 10, .Silver = 5}.Fields();
        // A default GridValue stands for NULL. Fields 1 and 2 hold the door and the panel glass,
        // so each of the two rows lacks one of them.
        empty[glassField] = db::GridValue();
        Unit().PriceRows.AddRecord(empty);
    }
    // The complete row comes last, so the lookup has to get past both incomplete rows to reach the
    // price of 7.
    Unit().PriceRows.AddRecord(
        PriceRow{.Model = 10, .PanelGlass = "Clear", .PanelHigh = 30, .Silver = 7}.Fields());
    Unit().BasePrice = -1;
    int model = 10;
    LookupUnitBasePrice(model, 30, 70, 20);
    EXPECT_EQ(Unit().BasePrice, 7);
}

TEST_F(PriceLookup, PanelSizeFitsOnBothBounds) {
    PriceForm& f = Open("Fhd042f");
    f.DrGlass1.SetText("Clear");
    f.SetPanelGlass("Clear");
    Unit().FinishIndex = 0;
    SetPriceRows({
        {.Model = 10, .PanelGlass = "Clear", .PanelLow = 0, .PanelHigh = 18, .Silver = 1},
        {.Model = 10, .PanelGlass = "Clear", .PanelLow = 18, .PanelHigh = 30, .Silver = 2},
    });
    // Here the low bound counts as well, unlike for height and width, so a size of 0 finds the
    // first row. A size of 18 fits both rows and the earlier one is taken, which makes the order
    // of the rows matter. Above 30 nothing fits and -1 stays.
    for (auto [size, price] :
         {std::pair{0.0, 1.0}, {18, 1}, {18.03125, 2}, {30, 2}, {30.03125, -1}}) {
        Unit().BasePrice = -1;
        int model = 10;
        LookupUnitBasePrice(model, 30, 70, size);
        EXPECT_EQ(Unit().BasePrice, price) << size;
    }
}

TEST_F(PriceLookup, EmptyPriceTableLeavesEveryBasePriceAlone) {
    Open("Tvb010f").DrGlass1.SetText("Clear");
    Unit().PriceRows.Clear();
    Unit().BasePrice = 321;
    Unit().UnitHeight = 70;
    Unit().DoorWidth = 30;
    LookupDoorBasePrice(19, "");
    int model = 6;
    LookupUnitBasePrice(model, 40, 70, 0);
    int tvb = 21;
    LookupTvbBasePrice(tvb);
    // One check at the end covers all three lookups, since a write by any of them would replace
    // the 321.
    EXPECT_EQ(Unit().BasePrice, 321);
}

TEST_F(PriceLookup, FinishColumnsAndFallbacks) {
    Open("Fhd011f").DrGlass1.SetText("Clear");
    Unit().UnitHeight = 70;
    Unit().DoorWidth = 30;
    // Finishes 6 to 9 fall back on another column when their first choice is empty. Finish 6
    // doubles BaseA: 62.25 x 2 = 124.5, and a half goes to the even dollar, 124. Finishes 7, 8 and
    // 9 add a fifth to the substitute column, so 125 becomes 150. Finish 8 without BaseA takes
    // BaseB as it is, neither raised nor rounded. Finishes -1 and 4 have no column and give 0
    // although Silver is filled.
    struct Case {
        int finish;
        PriceRow row;
        double price;
    } cases[] = {
        {0, {.Silver = 500}, 500},
        {1, {.Silver = 500, .SatinSilver = 530}, 530},
        {1, {.Silver = 500}, 0},  // no fallback for Satin Silver
        {2, {.Gold = 560}, 560},
        {3, {.BrushedBronze = 640}, 640},
        {3, {.Silver = 500}, 0},
        {6, {.Silver = 500, .BaseA = 80}, 500},
        {6, {.BaseA = 62.25}, 124},  // 124.5 to the even dollar
        {7, {.BrushedNickel = 125, .MatteBlack = 0}, 150},
        {7, {.BrushedNickel = 125, .MatteBlack = 170}, 170},
        {8, {.BaseA = 100, .ORBronze = 0}, 120},
        {8, {.BaseA = 0, .BaseB = 77.7, .ORBronze = 0}, 77.7},  // field 12 unchanged
        {8, {.BaseA = 100, .ORBronze = 610}, 610},
        {9, {.BaseA = 101}, 121},  // 121.2 rounded
        {9, {.BaseA = 101, .BrushedNickel = 590}, 590},
        {9, {.BaseA = 102.5}, 123},
        {-1, {.Silver = 500, .BaseA = 80}, 0},
        {4, {.Silver = 500, .BaseA = 80}, 0},
    };
    for (const auto& c : cases) {
        SetPriceRows({c.row});
        Unit().FinishIndex = static_cast<int16_t>(c.finish);
        // GetFinishPrice delivers the price twice, as its return value and through this argument.
        // Starting at -1 shows that it is written even when the price is 0.
        double out = -1;
        EXPECT_EQ(GetFinishPrice(0, out), c.price) << "finish " << c.finish;
        EXPECT_EQ(out, c.price);
        Unit().BasePrice = -1;
        LookupDoorBasePrice(19, "");
        // A matching row without a price for the finish writes 0 to BasePrice. That differs from
        // finding no row, where the old value stays.
        EXPECT_EQ(Unit().BasePrice, c.price) << "finish " << c.finish;
    }
}

TEST_F(PriceLookup, DoorLookupPricesFactoryGlassInTheModelsGlass) {
    PriceForm& f = Open("Fhd011f");
    Unit().FinishIndex = 0;
    Unit().UnitHeight = 70;
    Unit().DoorWidth = 30;
    // Each price is the model number times 1000 plus a row number, so a failed check shows at once
    // which row was picked.
    SetPriceRows({
        {.Model = 18, .DoorGlass = "Aquatex", .Silver = 18001},
        {.Model = 18, .DoorGlass = "Rain", .Silver = 18002},
        {.Model = 18, .DoorGlass = "KD", .Silver = 18003},
        {.Model = 19, .DoorGlass = "Clear", .Silver = 19001},
        {.Model = 19, .DoorGlass = "Rain", .Silver = 19002},
        {.Model = 21, .DoorGlass = "Grey", .Silver = 21001},
        {.Model = 5, .DoorGlass = "Clear", .Silver = 5001},
    });
    // An override glass comes first: model 19 with Rain gives 19002 instead of the Clear price.
    // Otherwise a made-to-measure door is priced in the default glass of its model, except that KD
    // stays KD. Model 21 has no default, so Rain is looked up as it is, finds no row and leaves
    // -1.
    struct Case {
        int model;
        const char* glass;
        int stock;
        bool noDoor;
        const char* override_;
        double price;
    } cases[] = {
        {18, "Rain", 0, false, "", 18001},  // made to measure: the default glass
        {18, "Rain", 1, false, "", 18002},  // a stock door: its own glass
        {18, "Rain", 1, true, "", 18001},   // no door: the default glass
        {18, "KD", 0, false, "", 18003},    // customer glass: KD
        {19, "Rain", 0, false, "", 19001},     {19, "Rain", 1, false, "", 19002},
        {19, "Rain", 0, false, "Rain", 19002}, {21, "Rain", 0, false, "Grey", 21001},
        {21, "Rain", 0, false, "", -1},  // no default glass for 21
        {5, "Rain", 0, false, "", 5001},
    };
    for (const auto& c : cases) {
        f.DrGlass1.SetText(c.glass);
        Unit().IsStockSize = static_cast<int16_t>(c.stock);
        Unit().NoDoor = c.noDoor;
        Unit().BasePrice = -1;
        // The markup is reset by every lookup, including the one for model 21 that finds no row.
        Unit().GlassMarkup = 0.3;
        LookupDoorBasePrice(c.model, c.override_);
        EXPECT_EQ(Unit().BasePrice, c.price) << c.model << " " << c.glass << " " << c.stock;
        EXPECT_EQ(Unit().GlassMarkup, 0);
    }

    // Every model whose factory glass is Aquatex.
    f.DrGlass1.SetText("Rain");
    // Both values are set here so that the loop does not depend on the last row of the table
    // above. A stock door would be priced in its own glass, Rain.
    Unit().IsStockSize = 0;
    Unit().NoDoor = false;
    for (int model : {1, 2, 3, 4, 18, 38, 43, 47}) {
        // The Rain row comes first and would match the glass on the form. Only a switch to Aquatex
        // reaches the price of 2.
        SetPriceRows({{.Model = model, .DoorGlass = "Rain", .Silver = 1},
                      {.Model = model, .DoorGlass = "Aquatex", .Silver = 2}});
        Unit().BasePrice = -1;
        LookupDoorBasePrice(model, "");
        EXPECT_EQ(Unit().BasePrice, 2) << model;
    }
}

TEST_F(PriceLookup, ShowModelTracesTheDoorLookup) {
    Open("Fhd011f").DrGlass1.SetText("Rain");
    Unit().ShowModel = true;
    Unit().UnitHeight = 70.5;
    Unit().DoorWidth = 30;
    SetPriceRows({{.Model = 19, .DoorGlass = "Clear", .Silver = 1}});
    // The trace is shown as a message, so a reply is prepared before the lookup runs.
    host_.Answer("", "OK");
    LookupDoorBasePrice(19, "");
    ASSERT_EQ(host_.Messages().size(), 1u);
    // The message names the glass on the form, Rain, and not the Clear in which model 19 is
    // priced.
    EXPECT_EQ(host_.Messages()[0], "Quorvex: Model: 19 Height: 70.5 Width: 30 Glass: Rain");
}

TEST_F(PriceLookup, UnitLookupGlassRules) {
    PriceForm& f = Open("Fhd035f");
    Unit().FinishIndex = 0;
    SetPriceRows({
        {.Model = 6, .DoorGlass = "Clear", .PanelGlass = "Clear", .Silver = 601},
        {.Model = 6, .DoorGlass = "Clear", .PanelGlass = "KD", .Silver = 602},
        {.Model = 6, .DoorGlass = "KD", .PanelGlass = "KD", .Silver = 603},
        {.Model = 6, .DoorGlass = "Aquatex", .PanelGlass = "Aquatex", .Silver = 604},
        {.Model = 14, .DoorGlass = "Pattern 62", .PanelGlass = "Pattern 62", .Silver = 1401},
        {.Model = 24, .DoorGlass = "Aquatex", .PanelGlass = "Aquatex", .Silver = 2401},
        {.Model = 22, .DoorGlass = "Clear", .PanelGlass = "Clear", .Silver = 2201},
        {.Model = 30, .DoorGlass = "Clear", .PanelGlass = "Clear", .Silver = 3001},
    });
    // Door and panel glass are converted separately: Rain with KD becomes Clear with KD and finds
    // 602. What a glass turns into depends on the model. Model 6 keeps Aquatex, model 14 turns it
    // into Pattern 62, model 22 into Clear, and model 24 turns Rain and Pattern 62 into Aquatex.
    // Model 46 has no rows of its own and finds the one of model 30.
    struct Case {
        int model;
        const char* door;
        const char* panel;
        int stock;
        double price;
    } cases[] = {
        {6, "Rain", "Rain", 0, 601},  // made to measure: Rain priced as Clear
        {6, "Rain", "KD", 0, 602},
        {6, "Pattern 62", "Rain", 1, 601},  // stock: patterned glass becomes Clear
        {6, "KD", "KD", 0, 603},
        {6, "Aquatex", "Aquatex", 0, 604},
        {14, "Aquatex", "Aquatex", 0, 1401},  // Aquatex becomes Pattern 62
        {14, "Rain", "Rain", 1, 1401},
        {24, "Rain", "Pattern 62", 1, 2401},
        {22, "Aquatex", "Aquatex", 0, 2201},  // Aquatex replaced by the default
        {46, "Grey", "Grey", 0, 3001},
    };
    for (const auto& c : cases) {
        f.DrGlass1.SetText(c.door);
        f.SetPanelGlass(c.panel);
        Unit().IsStockSize = static_cast<int16_t>(c.stock);
        Unit().BasePrice = -1;
        // The lookup can change its argument, as it does for 46, so it gets a copy and the case
        // table stays as it is.
        int model = c.model;
        LookupUnitBasePrice(model, 50, 70, 0);
        EXPECT_EQ(Unit().BasePrice, c.price) << c.model << " " << c.door << "/" << c.panel;
    }
}

TEST_F(PriceLookup, ModelFortySixPricesAsThirtyAndTheCallerSeesThirty) {
    Open("Hvb020f").DrGlass1.SetText("Clear");
    Unit().FinishIndex = 0;
    SetPriceRows({{.Model = 30, .DoorGlass = "Clear", .PanelGlass = "KD", .Silver = 3001}});
    Open("Hvb020f").DrGlass1.SetText("Clear");
    // Door and panel glass differ, so the row is found only if each is compared with its own
    // field.
    form_->SetPanelGlass("KD");
    int model = 46;
    LookupUnitBasePrice(model, 50, 70, 0);
    // The change reaches the caller through the reference, so code that uses the model number
    // after the lookup works with 30.
    EXPECT_EQ(model, 30);
    EXPECT_EQ(Unit().BasePrice, 3001);
}

TEST_F(PriceLookup, FormWithoutPanelGlassLooksUpAnEmptyPanelGlass) {
    // The lookup must not depend on the panel glass control being there. This form has only the
    // door glass.
    Open("Fhd010f", /*withPanelGlass=*/false).DrGlass1.SetText("KD");
    Unit().FinishIndex = 0;
    SetPriceRows({{.Model = 8, .DoorGlass = "KD", .PanelGlass = "", .Silver = 801}});
    int model = 8;
    LookupUnitBasePrice(model, 50, 70, 0);
    EXPECT_EQ(Unit().BasePrice, 801);
}

TEST_F(PriceLookup, TvbModelFollowsBeadAndGlass) {
    PriceForm& f = Open("Tvb010f");
    Unit().FinishIndex = 0;
    Unit().UnitHeight = 70;
    Unit().DoorWidth = 30;
    SetPriceRows({
        {.Model = 21, .DoorGlass = "Clear", .Silver = 2101},
        {.Model = 21, .DoorGlass = "Rain", .Silver = 2102},
        {.Model = 37, .DoorGlass = "Clear", .Silver = 3701},
        {.Model = 54, .DoorGlass = "KD", .Silver = 5401},
        {.Model = 56, .DoorGlass = "KD", .Silver = 5601},
        {.Model = 5, .DoorGlass = "Clear", .Silver = 501},
        {.Model = 5, .DoorGlass = "KD", .Silver = 502},
    });
    // The lookup first settles the model, then searches with the new number. With Clear glass 58
    // and a 3/8 bead become 37, with KD they become 54. Model 37 with KD turns into 21, which has
    // no KD row here, so -1 stays although the model changed. Model 5 keeps its number and finds
    // its KD row, but its Clear row is not used.
    struct Case {
        int model;
        const char* glass;
        const char* bead;
        int stock;
        int newModel;
        double price;
    } cases[] = {
        {55, "Clear", "1/4", 0, 21, 2101}, {55, "Rain", "1/4", 1, 21, 2102},
        {55, "Rain", "1/4", 0, 21, 2101},  {58, "Clear", "3/8", 0, 37, 3701},
        {58, "KD", "3/8", 0, 54, 5401},    {57, "KD", "1/4", 0, 54, 5401},
        {59, "KD", "1/4", 0, 56, 5601},    {37, "KD", "3/8", 0, 21, -1},
        {5, "Clear", "", 0, 5, -1},        {5, "KD", "", 0, 5, 502},
    };
    for (const auto& c : cases) {
        f.DrGlass1.SetText(c.glass);
        f.DrBead.SetText(c.bead);
        Unit().IsStockSize = static_cast<int16_t>(c.stock);
        Unit().BasePrice = -1;
        int model = c.model;
        LookupTvbBasePrice(model);
        // Model and price are checked separately, because the model can change even when no price
        // is found.
        EXPECT_EQ(model, c.newModel) << c.model << " " << c.glass << " " << c.bead;
        EXPECT_EQ(Unit().BasePrice, c.price) << c.model << " " << c.glass << " " << c.bead;
    }
}

TEST_F(PriceLookup, TvbModelNumberByHandleStyleAndBead) {
    PriceForm& f = Open("Tvb010f");
    // The index is the handle style, from 0 to 18. Styles 0, 5 to 8 and 18 have no model and give
    // 0.
    const int quarter[19] = {0, 54, 21, 55, 56, 0, 0, 0, 0, 54, 21, 55, 55, 21, 54, 54, 21, 21, 0};
    // Each model for the 1/4 bead has one fixed partner for the other bead: 54 and 57, 21 and 37,
    // 55 and 58, 56 and 59. A change to one table normally needs the matching change here.
    const int other[19] = {0, 57, 37, 58, 59, 0, 0, 0, 0, 57, 37, 58, 58, 37, 57, 57, 37, 37, 0};
    for (int style = 0; style <= 18; ++style) {
        Unit().HandleStyle = static_cast<int16_t>(style);
        f.DrBead.SetText("1/4");
        EXPECT_EQ(TvbModelNumber(), quarter[style]) << style;
        // 3/8 stands for any bead other than 1/4 in this test.
        f.DrBead.SetText("3/8");
        EXPECT_EQ(TvbModelNumber(), other[style]) << style;
    }
}

TEST_F(PriceLookup, ModelGroups) {
    // Every number from 0 to 150 is tried, so a model wrongly added to a group fails the test just
    // as a lost one does. The parameter is a plain function pointer, which the group functions fit
    // directly.
    auto members = [](bool (*test)(int)) {
        std::vector<int> in;
        for (int m = 0; m <= 150; ++m)
            if (test(m)) in.push_back(m);
        return in;
    };
    // The groups may overlap: all seven models listed here are also in group 4, and model 5 is in
    // both.
    EXPECT_EQ(members(IsClearDefaultModel), (std::vector<int>{5, 48, 49, 50, 51, 52, 53}));
    EXPECT_EQ(members(IsModelGroup1), (std::vector<int>{1, 24, 25}));
    EXPECT_EQ(members(IsModelGroup2), (std::vector<int>{4, 26, 27}));
    // This group contains every nonzero number that TvbModelNumber returns in the test above, so a
    // new number there has to be added here too.
    EXPECT_EQ(members(IsTvbModel),
              (std::vector<int>{21, 22, 23, 35, 36, 37, 54, 55, 56, 57, 58, 59}));
    EXPECT_EQ(members(IsModelGroup4),
              (std::vector<int>{5, 14, 15, 43, 44, 45, 48, 49, 50, 51, 52, 53, 80}));
}

// A small code table replaces the real letters, so the expected part numbers can be worked out by
// hand from SetUp alone.
class PriceModelCodes : public PriceTest {
  protected:
    void SetUp() override {
        PriceTest::SetUp();
        // The second value is the door style. An entry with style 0 serves any style, as model 19
        // shows below with styles 1 and 2.
        PriceCodes().Models = {{6, 1, "HI"}, {6, 2, "NI"}, {19, 0, "NA"}, {24, 0, "BB"}};
        // The star entry is used for a finish without a letter of its own, here 6, 4 and -1.
        PriceCodes().FinishLetters = {{"0", "S"}, {"1", "A"}, {"2", "G"}, {"3", "Z"},
                                      {"7", "K"}, {"8", "R"}, {"9", "N"}, {"*", "C"}};
        PriceCodes().LayoutLetter = "W";
        PriceCodes().TransomLetter = "T";
    }
};

TEST_F(PriceModelCodes, LettersFinishAndGlassMakeThePartNumber) {
    Open("Fhd035f");
    // The part number is two model letters, a finish letter and a glass digit, which is 0 for KD
    // and 1 for other glass. Model 6 in style 1 with finish 0 and Clear gives HI, S and 1, so
    // HIS1. A transom option of 1 or 2 replaces the second model letter with T: HI becomes HT and
    // NA becomes NT.
    struct Case {
        int model, style, finish, transom;
        const char* glass;
        const char* part;
    } cases[] = {
        {6, 1, 0, 0, "Clear", "HIS1"},  {6, 2, 9, 0, "KD", "NIN0"},
        {6, 3, 8, 0, "Rain", "NIR1"},   {19, 1, 7, 0, "Clear", "NAK1"},
        {19, 2, 6, 0, "Clear", "NAC1"}, {19, 2, -1, 0, "Clear", "NAC1"},
        {19, 2, 4, 0, "Clear", "NAC1"}, {19, 2, 1, 2, "Clear", "NTA1"},
        {6, 1, 2, 1, "KD", "HTG0"},     {24, 0, 3, 0, "Aquatex", "BBZ1"},
    };
    for (const auto& c : cases) {
        Unit().DoorStyle = static_cast<int16_t>(c.style);
        Unit().FinishIndex = static_cast<int16_t>(c.finish);
        Unit().TransomOption = static_cast<int16_t>(c.transom);
        PriceModelCode(c.model, c.glass);
        EXPECT_EQ(Unit().PartNumber, c.part) << c.model << " style " << c.style;
        // The three parts are also stored singly and must add up to the whole, so they cannot be
        // changed independently of PartNumber.
        EXPECT_EQ(Unit().PriceModelLetters + Unit().PriceModelFinish + Unit().PriceModelGlass,
                  Unit().PartNumber);
    }
}

TEST_F(PriceModelCodes, ModelWithoutEntryKeepsThePreviousLetters) {
    Open("Fhd011f");
    Unit().FinishIndex = 0;
    PriceModelCode(19, "Clear");
    // Model 28 is not in the table, so NA stays from the call before. The glass digit is still
    // renewed, from 1 to 0, which means the result depends on the order of the calls.
    PriceModelCode(28, "KD");
    EXPECT_EQ(Unit().PartNumber, "NAS0");
}

TEST_F(PriceModelCodes, BypassLayout060TakesItsSecondLetter) {
    Unit().FinishIndex = 0;
    // The form name decides here: with b060 at positions 3 to 6 the letters BB become BW.
    Open("Hvb060f");
    PriceModelCode(24, "Clear");
    EXPECT_EQ(Unit().PartNumber, "BWS1");
    Open("Hvb061f");
    // The same model gives BB again, so the replacement touches only the result and not the code
    // table.
    PriceModelCode(24, "Clear");
    EXPECT_EQ(Unit().PartNumber, "BBS1");
    Open("Xb060f");  // "b060" not at positions 3 to 6
    PriceModelCode(24, "Clear");
    EXPECT_EQ(Unit().PartNumber, "BBS1");
}

TEST_F(PriceModelCodes, LookupsSetTheCode) {
    PriceForm& f = Open("Fhd011f");
    f.DrGlass1.SetText("KD");
    Unit().FinishIndex = 9;
    Unit().DoorStyle = 2;
    // The test calls no code function itself. NA for the model, N for finish 9 and 0 for KD show
    // that the lookup passed on the glass from the form.
    LookupDoorBasePrice(19, "");
    EXPECT_EQ(Unit().PartNumber, "NAN0");
    f.DrGlass1.SetText("Clear");
    int model = 6;
    // Style 2 selects NI for model 6, and the glass digit follows the change to Clear.
    LookupUnitBasePrice(model, 40, 70, 0);
    EXPECT_EQ(Unit().PartNumber, "NIN1");
}

}  // namespace
}  // namespace hubara::testing
