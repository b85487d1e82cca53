// Finish lists and the colour rules; the panel bead and panel-glass rules,
// the coating with its wash question, the least charged area.
#include <gtest/gtest.h>

#include "main/forms/names.h"
#include "main/library/finishes.h"
#include "main/library/glass_choices.h"
#include "main/library/tests/options_fixture.h"

namespace hubara::testing {
namespace {

using namespace SharedControls;

// The order of the finishes is checked as well as their names: the Lmb and Lqb forms offer the
// same four in a different order.
TEST_F(OptionsTest, FinishListsByProductLine) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Fhd035f", {"Silver", "Satin Silver", "Brushed Nickel", "O R Bronze", "Matte Black"}},
        {"Fhd009f", {"Silver", "Satin Silver", "Brushed Nickel", "O R Bronze", "Matte Black"}},
        {"Lmb020f", {"Silver", "Matte Black", "Brushed Nickel", "O R Bronze"}},
        {"Lqb020f", {"Silver", "Brushed Nickel", "O R Bronze", "Matte Black"}},
        {"Hvb020f", {"Silver", "Brushed Nickel", "O R Bronze"}},
        {"Tvb020f", {"Silver", "Brushed Nickel", "O R Bronze"}},
        {"Hvh010f", {"Silver", "Brushed Nickel", "O R Bronze"}},
        {"Hvp010f", {"Silver"}},
        {"Oxb020f", {"Silver"}},
    };
    for (const auto& [name, finishes] : cases) {
        SCOPED_TRACE(name);
        TestProductForm form(name);
        // An entry from before must be gone afterwards, which shows that filling replaces the list
        // instead of adding to it.
        form.finish->cmbColors.AddItem("left over");
        // FillColorList takes no argument; it finds both the box and the product line through the
        // active form, so this has to point to the current round's form.
        Unit().ActiveForm = &form;
        FillColorList();
        EXPECT_EQ(Items(form.finish->cmbColors), finishes);
    }
}

// A miss is reported in two ways: the index and digit lookups return no value, while the text
// lookup returns an empty text. Index 4 belongs to no finish. The digit is a character, so custom
// painted gives '0' and bronze the letter 'R'.
TEST(Finishes, VocabularyOfIndexTextAndDigit) {
    EXPECT_EQ(FinishIndexOf("O R Bronze"), kORBronze);
    EXPECT_EQ(FinishDigitOf(kORBronze), 'R');
    EXPECT_EQ(FinishDigitOf(kCustomPainted), '0');
    EXPECT_EQ(FinishTextOf(kBrushedNickel), "Brushed Nickel");
    EXPECT_EQ(FinishIndexOf(""), std::nullopt);
    EXPECT_EQ(FinishTextOf(4), "");
    EXPECT_EQ(FinishDigitOf(-1), std::nullopt);
}

// Adds a way to pick a colour as a user does, so the tests run the colour handler wired to the
// form.
class ColorTest : public OptionsTest {
  protected:
    void Choose(TestProductForm& form, const std::string& color) {
        Unit().ActiveForm = &form;
        form.finish->cmbColors.SetText(color);
        // The pick goes by position in the list, so the colour must have been listed before, by
        // FillColorList or by hand.
        form.finish->cmbColors.UserPick(form.finish->cmbColors.FindEntry(color));
    }
    static TestFormBlocks WithPost() {
        TestFormBlocks b;
        b.post = true;
        return b;
    }
};

TEST_F(ColorTest, MatteBlackHidesTheTaperedJambsOfThe060BypassForm) {
    TestProductForm form("Lqb060f");
    // The tapered jambs are put on the form by hand. Their caption is a separate control, which
    // has to be hidden and shown together with the box.
    form.tjambs.emplace(form, names::Label4);
    Unit().ActiveForm = &form;
    FillColorList();
    Choose(form, "Matte Black");
    EXPECT_EQ(Unit().FinishIndex, kMatteBlack);
    EXPECT_FALSE(form.tjambs->cmbTjambs.Visible());
    EXPECT_FALSE(form.tjambs->Caption.Visible());
    Choose(form, "Silver");
    EXPECT_TRUE(form.tjambs->cmbTjambs.Visible());
    EXPECT_TRUE(form.tjambs->Caption.Visible());
    // A lower bound, one redraw for each of the two choices; further redraws would do no harm.
    EXPECT_GE(form.Count("Display"), 2);  // the handler redraws
}

// Run once for an ordinary form and once for one that keeps its adjustable post. The angled
// buttress is unticked and disabled in both cases; only the post option and its stored angle
// depend on the flag.
TEST_F(ColorTest, SatinSilverSwitchesOffTheAdjustablePostUnlessTheFormKeepsIt) {
    for (bool keeps : {false, true}) {
        SCOPED_TRACE(keeps);
        TestProductForm form("Fhd046f", WithPost());
        form.keepsAdjustablePost = keeps;
        Unit().ActiveForm = &form;
        FillColorList();
        // Everything satin silver may switch off is switched on first, the stored angle included,
        // so that each change can be seen.
        form.post->optPostAdj.SetValue(true);
        form.post->ckAngButt.SetValue(forms::vbChecked);
        Unit().PostAngle = "ADJ";
        Choose(form, "Satin Silver");
        EXPECT_EQ(form.post->optPostAdj.Value(), keeps);
        EXPECT_EQ(form.post->optPostAdj.Enabled(), keeps);
        EXPECT_EQ(Unit().PostAngle, keeps ? "ADJ" : "");
        EXPECT_FALSE(form.post->ckAngButt.Enabled());
        EXPECT_EQ(form.post->ckAngButt.Value(), forms::vbUnchecked);
    }
}

TEST_F(ColorTest, BronzeWithA90PostLeavesTheAngledButtress) {
    TestProductForm form("Fhd046f", WithPost());
    Unit().ActiveForm = &form;
    FillColorList();
    // Disabled by hand, so that the controls the next colour enables again stand out from those it
    // leaves alone.
    form.post->optPostAdj.SetEnabled(false);
    form.post->ckAngButt.SetEnabled(false);
    Unit().PostAngle = "90";
    Choose(form, "O R Bronze");
    EXPECT_TRUE(form.post->optPostAdj.Enabled());
    EXPECT_FALSE(form.post->ckAngButt.Enabled());
    // With a post angle other than 90, the next colour enables the angled buttress again, and the
    // framed style with it.
    Unit().PostAngle = "135";
    Unit().HandleKind = "C-Pull";
    form.doorStyle->optFramed.SetEnabled(false);
    Choose(form, "Silver");
    EXPECT_TRUE(form.post->ckAngButt.Enabled());
    EXPECT_TRUE(form.doorStyle->optFramed.Enabled());
}

TEST_F(ColorTest, CustomPaintedAsksForTheColourAndAnUnknownTextKeepsTheFinish) {
    TestProductForm form("Fhd035f");
    Unit().ActiveForm = &form;
    // This form's own list does not offer custom painting, so the entry is added for the pick to
    // find.
    form.finish->cmbColors.AddItem("Custom Painted");
    host_.Answer("Custom Color pricing is a NET addon", "OK");
    Choose(form, "Custom Painted");
    EXPECT_EQ(Unit().FinishIndex, kCustomPainted);
    EXPECT_TRUE(form.finish->txtColor.Visible());
    EXPECT_EQ(host_.AllMessages().back(),
              "Important Pricing Information: Custom Color pricing is a NET addon and does NOT "
              "reflect in the list price");
    form.finish->txtColor.SetText("Teal");
    bool cancel = false;
    // The handler is called directly, without a focus move; it is what copies the typed colour
    // into the unit.
    form.finish->txtColor.Validate(cancel);
    EXPECT_EQ(Unit().CustomColor, "Teal");

    form.finish->cmbColors.SetText("");
    // The unknown text leaves the finish at custom painted, so the pricing notice comes up again
    // and needs a second answer.
    host_.Answer("Custom Color pricing is a NET addon", "OK");  // still custom painted
    ApplyColorChoice(false);
    EXPECT_EQ(Unit().FinishIndex, kCustomPainted);
    form.finish->cmbColors.AddItem("Silver");
    // Leaving custom painting hides the colour box and clears both its text and the stored colour,
    // so the old name cannot stay with a silver unit.
    Choose(form, "Silver");
    EXPECT_FALSE(form.finish->txtColor.Visible());
    EXPECT_EQ(form.finish->txtColor.Text(), "");
    EXPECT_EQ(Unit().CustomColor, "");
}

// In these rows Aquatex takes 1/4 when the door bead is 1/4 or 3/8 and 3/16 when it is 5/32, while
// Clear, Rain and KD take 3/16. A poly strike gives 1/4 even with Clear, and without a door bead
// the panel bead is left as it was.
TEST_F(OptionsTest, PanelBeadFollowsTheDoor) {
    struct Case {
        const char *doorBead, *panelGlass, *before;
        bool polyStrike;
        const char* after;
    };
    const Case cases[] = {
        {"3/8", "Clear", "1/4", false, "3/16"},    {"3/8", "Rain", "1/4", false, "3/16"},
        {"3/8", "Aquatex", "1/4", false, "1/4"},   {"1/4", "Aquatex", "3/16", false, "1/4"},
        {"5/32", "Aquatex", "1/4", false, "3/16"}, {"1/4", "KD", "1/4", false, "3/16"},
        {"3/16", "Clear", "3/16", true, "1/4"},    {"", "Aquatex", "3/8", false, "3/8"},
    };
    TestProductForm form;
    Unit().ActiveForm = &form;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.doorBead) + " " + c.panelGlass);
        form.doorGlass->DrBead.SetText(c.doorBead);
        form.panelGlass->PnGlass1.SetText(c.panelGlass);
        // In six of the eight rows this differs from the expected bead, so a SetPanelBead that did
        // nothing would fail.
        form.panelGlass->PnBead.SetText(c.before);
        Unit().PolyStrike = c.polyStrike;
        SetPanelBead();
        EXPECT_EQ(form.panelGlass->PnBead.Text(), c.after);
    }
    // The glass is still Aquatex from the last row, so a door bead of 1/4 would normally give 1/4.
    // That 3/8 stays shows that loading skips the rule.
    Unit().LoadingUnit = true;  // a restored bead stays
    form.doorGlass->DrBead.SetText("1/4");
    form.panelGlass->PnBead.SetText("3/8");
    SetPanelBead();
    EXPECT_EQ(form.panelGlass->PnBead.Text(), "3/8");
}

// The list holds KD plus the door's glass. When the door changes from Rain to Clear, the old entry
// is replaced, and when the door itself has KD it is listed just once.
TEST_F(OptionsTest, PanelGlassOffersCustomerGlassOrTheDoorsGlass) {
    TestProductForm form;
    Unit().ActiveForm = &form;
    forms::ComboBox& panel = form.panelGlass->PnGlass1;
    form.doorGlass->DrGlass1.SetText("Rain");
    panel.AddItem("KD");
    panel.AddItem("Rain");
    panel.SetText("Rain");
    // Raises the event on the control found by its name, so the form's own wiring is tested along
    // with the rule.
    form.Find(names::PnGlass1)->GotFocus();
    EXPECT_EQ(Items(panel), (std::vector<std::string>{"KD", "Rain"}));
    form.doorGlass->DrGlass1.SetText("Clear");
    MatchPanelGlass();
    EXPECT_EQ(Items(panel), (std::vector<std::string>{"KD", "Clear"}));
    panel.SetText("Clear");
    form.doorGlass->DrGlass1.SetText("KD");
    MatchPanelGlass();
    EXPECT_EQ(Items(panel), (std::vector<std::string>{"KD"}));
}

TEST_F(OptionsTest, PanelOnlyFormsGlassAndHeavyGlassBead) {
    TestProductForm form("Fhd009f");
    Unit().ActiveForm = &form;
    FillPanelGlassList();
    EXPECT_EQ(Items(form.panelGlass->PnGlass1),
              (std::vector<std::string>{"Aquatex", "Pattern 62", "Rain", "KD", "Clear"}));
    for (const char* glass : {"Br Solar Cool", "Gr Solar Cool", "Reeded", "Clear"}) {
        // Set back to 3/16 for each glass, since the one before may have forced 1/4. Clear must
        // then leave it untouched.
        form.panelGlass->PnBead.SetText("3/16");
        form.panelGlass->PnGlass1.SetText(glass);
        ForceQuarterInchPanelBead();
        EXPECT_EQ(form.panelGlass->PnBead.Text(), std::string(glass) == "Clear" ? "3/16" : "1/4")
            << glass;
    }
}

TEST_F(OptionsTest, CoatingAsksForTheWashUnlessAUnitFileRecordedIt) {
    TestProductForm form;
    Unit().ActiveForm = &form;
    form.doorGlass->DrGlass1.SetText("Clear");
    forms::CheckBox& coating = form.coating->ckQXT;

    // Two boxes come up in turn, first the question about the wash and then the price notice, so
    // both answers are queued before the tick.
    host_.Answer("Also include QXT WASH", "Yes");
    host_.Answer("QXT Coating is a NET addon", "OK");
    coating.SetValue(forms::vbChecked);  // its click asks
    EXPECT_EQ(Unit().CoatingWashPrice, 10);
    EXPECT_GT(Unit().CoatingPrice, 0);
    EXPECT_EQ(host_.TakeMessages().back(),
              "Important Pricing Information: QXT Coating is a NET addon and does NOT reflect in "
              "the list price");

    // Unticking clears both prices and shows no message.
    coating.SetValue(forms::vbUnchecked);
    EXPECT_EQ(Unit().CoatingWashPrice, 0);
    EXPECT_EQ(Unit().CoatingPrice, 0);
    EXPECT_TRUE(host_.TakeMessages().empty());

    // Reopening a unit file with coating and wash: no question, wash priced.
    Unit().CoatingWashChoice = 2;
    host_.Answer("QXT Coating is a NET addon", "OK");
    coating.SetValue(forms::vbChecked);
    EXPECT_EQ(Unit().CoatingWashPrice, 10);
    EXPECT_EQ(Unit().CoatingWashChoice, 0);
    EXPECT_EQ(host_.TakeMessages().size(), 1u);
}

// Without a setting, areas below 2 are charged as 2 and larger ones pass unchanged. Once SqFtMin
// is 4, the same 3.5 is charged as 4, with no reload in between.
TEST_F(OptionsTest, LeastChargedArea) {
    EXPECT_EQ(ApplyMinSquareFeet(1.4), 2);
    EXPECT_EQ(ApplyMinSquareFeet(3.5), 3.5);
    Set("Swingara", "SqFtMin", "4");
    EXPECT_EQ(ApplyMinSquareFeet(3.5), 4);
}

}  // namespace
}  // namespace hubara::testing
