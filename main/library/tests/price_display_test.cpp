// Tests of the price display: labels and breakdown, coating, the caption,
// the glass-cost offer and the price-freshness check.
#include "main/library/price_display.h"

#include "main/library/tests/price_test_fixture.h"
#include "platform/basic/numbers.h"

namespace hubara::testing {
namespace {

using namespace hubara::SharedControls;

// Each test sets fields of the shared Unit() state, calls one display function and reads the
// result back from the captions and text of the open form or from the messages the host recorded.
// Results stay in Unit() between calls, so a test that goes through several cases sets again
// whatever the previous case changed. Coating feeds the net price, and the freshness check blanks
// prices that were shown before. The glass-cost tests swap the calculator hooks for recorders, so
// that they can check which calls were made and in what order.
class PriceDisplay : public PriceTest {};

PriceBreakdown NoAddenda() { return {}; }

TEST_F(PriceDisplay, ListAndNetInCurrencyWithTheFactorOfTheLine) {
    PriceForm& f = Open("Fhd011f");
    // Two different factors are set so that the result tells which one was used: 1000 x 0.5 = 500
    // here, while 0.7 would give 700.
    Unit().LmFactor = 0.5;
    Unit().HvnFactor = 0.7;
    Unit().ListPrice = 1000;
    Unit().BasePrice = 812.5;
    ShowPrice(NoAddenda());
    EXPECT_EQ(f.Factor.Caption(), "0.5");
    EXPECT_EQ(f.lList.Caption(), "$1,000.00");
    EXPECT_EQ(f.Dis.Caption(), "$500.00");
    EXPECT_EQ(Unit().NetPrice, 500);
    EXPECT_EQ(f.lBPrice.Caption(), "812.5");

    // With a contract price in use the factor no longer applies, so the net equals the list price
    // of 1000.
    Unit().ContractPriceUsed = true;
    ShowPrice(NoAddenda());
    EXPECT_EQ(f.Dis.Caption(), "$1,000.00");

    // Bypass and framed hinged or pivot forms show the standard factor.
    for (const char* name : {"Lmb010f", "Hvh010f", "Hvp010f"}) {
        // ListPrice is not set again in this loop, so Open has to leave it alone for 1000 x 0.7 to
        // give $700.00. ContractPriceUsed is reset because the step above left it true.
        PriceForm& g = Open(name);
        Unit().ContractPriceUsed = false;
        ShowPrice(NoAddenda());
        EXPECT_EQ(g.Factor.Caption(), "0.7") << name;
        EXPECT_EQ(g.Dis.Caption(), "$700.00") << name;
    }
}

TEST_F(PriceDisplay, BreakdownListsOnlyTheAddendaThatCount) {
    PriceForm& f = Open("Fhd035f");
    Unit().LmFactor = 1;
    // The values are positional, so the order of the fields in PriceBreakdown decides which label
    // each one gets. Zeros and empty optionals print no line, while a negative amount such as -81
    // does.
    PriceBreakdown b{0.2, 0, std::nullopt, 55.5, 0, std::nullopt, 12, 0, 0, 7, -81};
    ShowPrice(b);
    EXPECT_EQ(f.frame.Text(),
              "Base times Percent Addendums\r\n"
              "OH/NS 0.2\r\n"
              "Plus Dollar Addendums\r\n"
              "CP/TB  55.5\r\n"
              "Gl  12\r\n"
              "Nc  7\r\n"
              "Adp/Stp -81\r\n");

    // The 525 comes from the finish alone, since the breakdown passed in is empty. Both headings
    // still print with nothing listed under the first.
    Unit().FinishIndex = 6;
    ShowPrice(NoAddenda());
    EXPECT_EQ(f.frame.Text(),
              "Base times Percent Addendums\r\nPlus Dollar Addendums\r\nNET ADDON  525\r\n");
}

TEST_F(PriceDisplay, CoatingOnThreeLitesWithWashAddsToTheNet) {
    PriceForm& g = Open("Fhd036f");  // a door with two inline panels
    g.DrGlass1.SetText("Clear");
    g.SetPanelGlass("Clear");
    g.ckQXT.SetValue(forms::vbChecked);
    // Two panel sizes above zero plus the door make the three coated lites.
    Unit().Inline1 = 20;
    Unit().Inline3 = 14;  // counted wherever it was entered
    Unit().LmFactor = 0.5;
    Unit().ListPrice = 1000;
    // ClearPriceState also zeroes ListPrice, which is why the next line sets it again. The coating
    // inputs have to be in place before this call.
    ClearPriceState();  // recomputes the coating
    Unit().ListPrice = 1000;
    Unit().CoatingWashPrice = kCoatingWashPrice;
    EXPECT_EQ(CoatedLiteCount(), 3);
    EXPECT_EQ(Unit().CoatingPrice, 109);
    EXPECT_EQ(CoatingCode(), "QXT-3");
    ShowPrice(NoAddenda());
    // The factor applies to the list price only: 1000 x 0.5 = 500, then 109 for the coating and
    // the wash price are added undiscounted.
    EXPECT_EQ(Unit().NetPrice, 500 + 119);
    EXPECT_EQ(g.Dis.Caption(), "$619.00");
    const std::string text = g.frame.Text();
    // The last 16 characters are exactly this line with its line break, so the check does not
    // depend on what is printed above it.
    EXPECT_EQ(text.substr(text.size() - 16), "NET ADDON  119\r\n");
}

TEST_F(PriceDisplay, CoatingPriceByCoatedLites) {
    // The first lite costs 43 and each further one 33, giving 43, 76 and 109. KD glass is not
    // counted, neither on the door nor on the panels: Fhd042f with two panels drops from 3 lites
    // to 1 when the panel glass is KD. With noDoor set, the door's lite is left out and the two
    // panels remain.
    struct Case {
        const char* form;
        const char* door;
        const char* panel;  // nullptr: the form has no panel glass
        bool noDoor;
        double inline1, return1;
        int lites, price;
        const char* code;
    } cases[] = {
        {"Fhd011f", "Clear", "KD", false, 0, 0, 1, 43, "QXT-1"},
        {"Fhd011f", "KD", "KD", false, 0, 0, 0, 0, ""},
        {"Fhd011Ff", "Clear", "KD", false, 0, 0, 2, 76, "QXT-2"},
        {"Lmb010f", "Clear", nullptr, false, 0, 0, 2, 76, "QXT-2"},
        {"Tvb010f", "Rain", "KD", false, 30, 0, 2, 76, "QXT-2"},
        {"Fhd042f", "Clear", "Clear", false, 20, 30, 3, 109, "QXT-3"},
        {"Fhd042f", "Clear", "KD", false, 20, 30, 1, 43, "QXT-1"},
        {"Fhd042f", "Clear", "Clear", true, 20, 30, 2, 76, "QXT-2"},
        {"Fhd007f", "Clear", "Clear", false, 20, 0, 1, 43, "QXT-1"},  // panels only
        {"Hvh010f", "Clear", nullptr, false, 0, 0, 1, 43, "QXT-1"},
    };
    for (const auto& c : cases) {
        // A null panel entry opens the form without the panel glass control, which is why the text
        // is set only when the entry is not null.
        PriceForm& f = Open(c.form, c.panel != nullptr);
        f.DrGlass1.SetText(c.door);
        if (c.panel) f.SetPanelGlass(c.panel);
        Unit().NoDoor = c.noDoor;
        Unit().Inline1 = c.inline1;
        Unit().Return1 = c.return1;
        // The count depends on the glass and the sizes. It is checked before this row ticks the
        // coating box, which decides only the price and the code.
        EXPECT_EQ(CoatedLiteCount(), c.lites) << c.form << " " << c.door;
        f.ckQXT.SetValue(forms::vbChecked);
        UpdateCoatingPrice();
        EXPECT_EQ(Unit().CoatingPrice, c.price) << c.form;
        EXPECT_EQ(CoatingCode(), c.code) << c.form;
        f.ckQXT.SetValue(forms::vbUnchecked);
        // CoatingPrice is a stored value, so it is recalculated after the box changes. Without the
        // tick it goes back to 0 although the lites are still there.
        UpdateCoatingPrice();
        EXPECT_EQ(Unit().CoatingPrice, 0) << c.form;
        EXPECT_EQ(CoatingCode(), "");
    }
}

TEST_F(PriceDisplay, NotchedPanelCountComesFromThePriceModule) {
    PriceForm& f = Open("Fhd046f");
    f.DrGlass1.SetText("Clear");
    f.SetPanelGlass("Clear");
    Unit().Inline1 = 20;
    Unit().Inline2 = 10;
    // The stub reports one panel although two inline sizes are set. A count of 2, door included,
    // proves that the number comes from the installed counter and not from the sizes.
    SetPanelCounter([] { return PanelCount{1, 0}; });
    EXPECT_EQ(CoatedLiteCount(), 2);
    // With PanelsOfUnit installed the two inline sizes count again, so the door makes it 3.
    SetPanelCounter(PanelsOfUnit);
    EXPECT_EQ(CoatedLiteCount(), 3);
}

TEST_F(PriceDisplay, CaptionClearStateAndClearDisplay) {
    PriceForm& f = Open("Fhd011f");
    // Both buttons start disabled, so that finding them enabled below shows that the caption call
    // did it.
    f.Command1.SetEnabled(false);
    f.Command4.SetEnabled(false);
    Unit().BasePrice = 0;
    ShowListPriceCaption();
    EXPECT_EQ(f.Frame8.Caption(), "Call for Quote");
    EXPECT_TRUE(f.Command1.Enabled());
    EXPECT_TRUE(f.Command4.Enabled());
    Unit().BasePrice = 410;
    ShowListPriceCaption();
    EXPECT_EQ(f.Frame8.Caption(), "Suggested List Price");

    UnitState& u = Unit();
    // Every field gets a nonzero value first, otherwise a field that ClearPriceState misses would
    // go unnoticed. BasePrice still holds 410 from the step above.
    u.ListPrice = u.NetPrice = u.NoDoorCredit = u.GlassMarkup = u.OptionAdder = 1;
    u.SizeMarkup = u.TransomAdder = u.QtAdder = u.PanelGlassAdder = u.EdgeAdder = 1;
    u.HoleAdder = u.PanelMarkup = u.FabAdder = u.HeaderAdder = 1;
    ClearPriceState();
    for (double v :
         {u.ListPrice, u.NetPrice, u.NoDoorCredit, u.BasePrice, u.GlassMarkup, u.OptionAdder,
          u.SizeMarkup, u.TransomAdder, u.QtAdder, u.PanelGlassAdder, u.EdgeAdder, u.HoleAdder})
        EXPECT_EQ(v, 0);
    // The price procedures set these themselves.
    EXPECT_EQ(u.PanelMarkup, 1);
    EXPECT_EQ(u.FabAdder, 1);
    EXPECT_EQ(u.HeaderAdder, 1);
    // The cleared base price of 0 brings back the quote caption without any other change.
    ShowListPriceCaption();
    EXPECT_EQ(f.Frame8.Caption(), "Call for Quote");

    u.ListPrice = 900;
    u.LmFactor = 1;
    // The display is filled first, so that the checks below see it being emptied.
    ShowPrice({.OhNs = 0.1});
    ClearPriceDisplay();
    // Clearing writes a plain 0, not the currency form $0.00 that ShowPrice produces for a zero
    // amount.
    EXPECT_EQ(f.lList.Caption(), "0");
    EXPECT_EQ(f.Dis.Caption(), "0");
    EXPECT_EQ(f.lBPrice.Caption(), "0");
    EXPECT_EQ(f.Factor.Caption(), "");
    EXPECT_EQ(f.frame.Text(), "");
}

TEST_F(PriceDisplay, AFormWithoutPriceControlsIsSkipped) {
    // The form has the name of a price form but none of its controls. The net is still calculated,
    // 100 x 0.5 = 50, because only the writing to controls is skipped.
    forms::Form bare("Fhd011f");
    Unit().ActiveForm = &bare;
    Unit().ListPrice = 100;
    Unit().LmFactor = 0.5;
    ShowPrice(NoAddenda());
    ShowListPriceCaption();
    ClearPriceDisplay();
    EXPECT_EQ(Unit().NetPrice, 50);

    // This also drops the pointer to the local form before that form goes out of scope.
    Unit().ActiveForm = nullptr;
    // List price and factor are still set and would give 50, so a net that stays at 7 shows that
    // nothing was calculated.
    Unit().NetPrice = 7;
    ShowPrice(NoAddenda());  // no form: nothing happens
    EXPECT_EQ(Unit().NetPrice, 7);
}

class GlassCostOffer : public PriceTest {
  protected:
    void SetUp() override {
        PriceTest::SetUp();
        // Both hooks write to the same list, which keeps their relative order visible to the
        // tests.
        GlassCost().SqFtGlass = [this] { calls.push_back("SqFtGlass"); };
        GlassCost().ShowCalculator = [this](const std::string& name, double factor) {
            calls.push_back(name + " " + basic::Str(factor));
        };
    }
    void TearDown() override {
        // The hooks capture this fixture object, which is destroyed after the test, so they must
        // not outlive it.
        GlassCost() = {};
        PriceTest::TearDown();
    }
    std::vector<std::string> calls;
};

TEST_F(GlassCostOffer, FirstPricingAsksNothingTheSecondAsks) {
    PriceForm& f = Open("Fhd011f");
    f.DrGlass1.SetText("KD");
    f.Factor.SetCaption("0.55");
    // The first call only arms the offer. The other tests of this fixture set GlassCostOfferArmed
    // themselves to get past this step.
    OfferGlassCostCalculation();
    EXPECT_TRUE(host_.Messages().empty());
    EXPECT_TRUE(calls.empty());

    host_.Answer("", "Yes");
    OfferGlassCostCalculation();
    ASSERT_EQ(host_.Messages().size(), 1u);
    EXPECT_EQ(host_.Messages()[0],
              "KD + Glass?: Do you want to calculate KD plus your own glass cost?");
    // The glass area is worked out before the calculator opens, and the factor is taken from the
    // caption on the form.
    EXPECT_EQ(calls, (std::vector<std::string>{"SqFtGlass", "VGLASS 0.55"}));

    calls.clear();
    host_.Answer("", "No");
    OfferGlassCostCalculation();
    EXPECT_TRUE(calls.empty());

    Unit().PrintingQuote = true;
    OfferGlassCostCalculation();  // no question while a quote prints
    // The count stays at 2, one message for the Yes and one for the No.
    EXPECT_EQ(host_.Messages().size(), 2u);
}

TEST_F(GlassCostOffer, CalculatorByFormAndBead) {
    Unit().GlassCostOfferArmed = true;
    struct Case {
        const char* form;
        const char* bead;
        const char* calculator;
    } cases[] = {
        {"Fhd035h", "3/8", "VGLASS4"}, {"Tvb010f", "3/8", "VGLASS3"}, {"Fhd011f", "1/4", "VGLASS"}};
    for (const auto& c : cases) {
        PriceForm& f = Open(c.form);
        f.DrBead.SetText(c.bead);
        f.Factor.SetCaption("1");
        calls.clear();
        host_.Answer("", "Yes");
        OfferGlassCostCalculation();
        // ASSERT ends the test here if a call is absent, because the next line reads the second
        // entry.
        ASSERT_EQ(calls.size(), 2u) << c.form;
        EXPECT_EQ(calls[1], std::string(c.calculator) + " 1");
    }
}

TEST_F(GlassCostOffer, OpensOnTheMustUpdateDateButNotAfter) {
    Open("Fhd011f").DrGlass1.SetText("KD");
    Unit().GlassCostOfferArmed = true;
    SetControlDates(basic::DateSerial(2030, 6, 15), basic::DateSerial(2025, 1, 1));
    host_.Answer("", "Yes");
    OfferGlassCostCalculation();
    EXPECT_EQ(calls.size(), 2u);

    calls.clear();
    Today(basic::DateSerial(2030, 6, 16));
    // A Yes is ready again, so the empty call list is due to the date and not to a refusal.
    host_.Answer("", "Yes");
    OfferGlassCostCalculation();
    EXPECT_TRUE(calls.empty());
}

class PriceFreshness : public PriceTest {};

TEST_F(PriceFreshness, PricesShowOnTheDateAndAreWithheldTheDayAfter) {
    PriceForm& f = Open("Fhd011f");
    SetControlDates(basic::DateSerial(2030, 6, 15), basic::DateSerial(2025, 1, 1));
    Unit().LmFactor = 0.5;
    Unit().ListPrice = 1000;
    ShowPrice(NoAddenda());

    CheckPriceTableDate();  // on the date itself
    EXPECT_TRUE(host_.Messages().empty());
    EXPECT_EQ(f.Dis.Caption(), "$500.00");

    Today(basic::DateSerial(2030, 6, 16));
    // These three values separate what survives from what is reset: the coating price stays in the
    // net, while the glass area and the hole count go back to 0.
    Unit().CoatingPrice = 43;
    Unit().KdSqFt = 12;
    Unit().DoorHoleCount = 2;
    host_.Answer("", "No");
    CheckPriceTableDate();
    EXPECT_EQ(f.lList.Caption(), "$0.00");
    EXPECT_EQ(f.Dis.Caption(), "$43.00");  // the net keeps the coating
    EXPECT_EQ(f.frame.Text(),
              "Base times Percent Addendums\r\nPlus Dollar Addendums\r\nNET ADDON  43\r\n");
    EXPECT_EQ(Unit().ListPrice, 0);
    EXPECT_EQ(Unit().KdSqFt, 0);
    EXPECT_EQ(Unit().DoorHoleCount, 0);
    ASSERT_EQ(host_.Messages().size(), 1u);
    EXPECT_EQ(host_.Messages()[0],
              "Date Sensitive Material: PRICE TABLES ARE OUT OF DATE,\r\nRUN WEB UPDATE !!! !!! ");
    EXPECT_EQ(Unit().UpdateAnswer, forms::vbNo);

    // Every pricing asks again.
    host_.Answer("", "No");
    // The earlier No is stored in UpdateAnswer but does not silence the next check.
    CheckPriceTableDate();
    EXPECT_EQ(host_.Messages().size(), 2u);
}

TEST_F(PriceFreshness, InHouseUsersAlwaysSeePrices) {
    PriceForm& f = Open("Fhd011f");
    Unit().InHouse = true;
    // Three failures and a date decades ahead would each withhold the prices for other users.
    // InHouse overrides both.
    Unit().PriceLookupFailures = 3;
    Today(basic::DateSerial(2060, 1, 1));
    f.Dis.SetCaption("$500.00");
    CheckPriceTableDate();
    EXPECT_EQ(f.Dis.Caption(), "$500.00");
    EXPECT_TRUE(host_.Messages().empty());
}

TEST_F(PriceFreshness, AGivenUpHandleLookupWithholdsPricesWithoutAsking) {
    PriceForm& f = Open("Fhd011f");
    Unit().ListPrice = 800;
    Unit().PriceLookupFailures = 2;
    Unit().LmFactor = 1;
    // The caption is written by hand because ShowPrice is not called before the check.
    f.Dis.SetCaption("$800.00");
    CheckPriceTableDate();
    EXPECT_EQ(f.Dis.Caption(), "$800.00");
    // The limit lies between 2 and 3 failures: two leave the caption untouched, the third blanks
    // net and list without a question.
    Unit().PriceLookupFailures = 3;
    CheckPriceTableDate();
    EXPECT_EQ(f.Dis.Caption(), "$0.00");
    EXPECT_EQ(f.lList.Caption(), "$0.00");
    EXPECT_TRUE(host_.Messages().empty());
}

// Cents are rounded to two places, thousands are grouped, and a negative amount is put in
// parentheses without a minus sign.
TEST(PriceCurrency, NegativeAndLargeAmounts) {
    EXPECT_EQ(SharedControls::FormatCurrency(0), "$0.00");
    EXPECT_EQ(SharedControls::FormatCurrency(1234567.891), "$1,234,567.89");
    EXPECT_EQ(SharedControls::FormatCurrency(-42.5), "($42.50)");
}

}  // namespace
}  // namespace hubara::testing
