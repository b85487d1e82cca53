// Unit-height entry of the bypass and framed lines: every height code on its
// line, the special-height question with its memory, the heavy-glass bead
// letters and the refused entries.
#include "main/pricing/height_convert.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "main/forms/testing/test_product_form.h"
#include "main/state/shared_variables.h"
#include "platform/forms/host.h"
#include "platform/forms/testing/test_host.h"

namespace hubara::HeightConvert {
namespace {

using testing::TestProductForm;

// The unit and the remembered answer to the special-height question live outside the fixture. Both
// are cleared before and after a test, or one test's answer could silence the question in the
// next.
class HeightConvertTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Unit() = UnitState();
        ForgetSpecialHeight();
    }
    void TearDown() override {
        // The fresh UnitState on the next line also drops the ActiveForm pointer, which would
        // otherwise still point at the form destroyed here.
        form_.reset();
        Unit() = UnitState();
        ForgetSpecialHeight();
    }

    void Open(const std::string& name, double width, const std::string& glass = "KD") {
        // Replaces the form, so its boxes and its Display count start anew. Of the unit only
        // ActiveForm and DoorWidth are set. The height, the flags and the remembered special
        // height carry over, and a test that depends on them sets them itself.
        form_ = std::make_unique<TestProductForm>(name);
        Unit().ActiveForm = form_.get();
        Unit().DoorWidth = width;
        form_->doorGlass->DrGlass1.SetText(glass);
    }
    // Types `entry` and runs the line's converter.
    void Enter(const std::string& entry) {
        form_->door->cmbUnitHeight.SetText(entry);
        // The first three letters of the form's name pick the converter, so "Lmb010f" runs
        // ConvertLmbHeight.
        Converter(form_->Name().substr(0, 3))();
    }
    // Returns a plain function pointer for Enter to call. A line that is not named here falls
    // through to the Hvh converter, so a new line needs a branch of its own.
    static void (*Converter(const std::string& line))() {
        if (line == "Lmb") return ConvertLmbHeight;
        if (line == "Lqb") return ConvertLqbHeight;
        if (line == "Oxb") return ConvertOxbHeight;
        if (line == "Hvb") return ConvertHvbHeight;
        if (line == "Tvb") return ConvertTvbHeight;
        if (line == "Hvp") return ConvertHvpHeight;
        return ConvertHvhHeight;
    }
    std::string Box() const { return form_->door->cmbUnitHeight.Text(); }

    // The order of these members matters. scoped_ refers to host_ and must be declared after it.
    // Since members are destroyed in reverse, the form goes first, then the scope, and the host
    // last.
    forms::testing::TestHost host_;
    forms::ScopedHost scoped_{host_};
    std::unique_ptr<TestProductForm> form_;
};

// Every code at a width without a special case gives its common height.
TEST_F(HeightConvertTest, EveryCodeGivesItsCommonHeight) {
    // The heights are multiples of a sixteenth and so exact in binary, which allows EXPECT_EQ on
    // doubles. On the Tvb line a code with a leading Z has the same height as the one without.
    const struct {
        const char* form;
        const char* code;
        double height;
    } cases[] = {
        {"Lmb010f", "JN", 57.5},     {"Lmb010f", "JM", 65.5},     {"Lmb010f", "JR", 70.5},
        {"Lmb010f", "JRM", 76},      {"Lmb010f", "JRW", 80},      {"Lqb010f", "VN", 58.25},
        {"Lqb010f", "VM", 66.25},    {"Lqb010f", "VR", 70.25},    {"Lqb010f", "VRM", 75.25},
        {"Oxb010f", "GN", 57.75},    {"Oxb010f", "GM", 65.75},    {"Oxb010f", "GR", 69.75},
        {"Oxb010f", "GRM", 74.75},   {"Hvb010f", "BN", 58.5},     {"Hvb010f", "BM", 66.5},
        {"Hvb010f", "BR", 70.5},     {"Hvb010f", "BRM", 75.5},    {"Tvb010f", "UN", 58},
        {"Tvb010f", "ZUN", 58},      {"Tvb010f", "UR", 71},       {"Tvb010f", "ZUR", 71},
        {"Tvb010f", "URM", 75},      {"Tvb010f", "ZURM", 75},     {"Tvb010f", "URW", 80.125},
        {"Tvb010f", "ZURW", 80.125}, {"Hvp010f", "BW", 65.75},    {"Hvp010f", "BWV", 69.75},
        {"Hvh010f", "BD", 64.8125},  {"Hvh010f", "BDV", 68.8125}, {"Hvh010f", "BDM", 72.8125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.code);
        Open(c.form, 30);
        // A height that no code gives, so a converter that left the field alone would be noticed.
        Unit().UnitHeight = 1;
        Enter(c.code);
        EXPECT_EQ(Unit().UnitHeight, c.height);
        EXPECT_EQ(Unit().HeightInvalid, 0);
        // The form is new for each case, so this counts the refreshes of a single entry.
        EXPECT_EQ(form_->Count("Display"), 1);
    }
    // A width of 30 lies outside the special cases of these codes, so not one of the entries may
    // have asked a question.
    EXPECT_TRUE(host_.Messages().empty());
}

// Each special case asks; Yes takes the special height, No the common one.
TEST_F(HeightConvertTest, SpecialCasesAskForTheStockHeight) {
    // Code, width and glass together decide on a special case. VN at 56 wide gives 54.25 in
    // Aquatex but 54.75 in Clear, and GN in KD gives 55.25 at 51 wide but 54.25 at 55. The special
    // height need not be the lower one: GR in Clear has 71.75 against 69.75.
    const struct {
        const char* form;
        double width;
        const char* glass;
        const char* code;
        const char* key;
        double special, common;
    } cases[] = {
        {"Lmb010f", 56, "KD", "JN", "JN", 55.5, 57.5},
        {"Lmb010f", 50, "KD", "JM", "JM", 64.5, 65.5},
        {"Lqb010f", 55, "KD", "VN", "VN", 54.75, 58.25},
        {"Lqb010f", 56, "Aquatex", "VN", "VN Aquatex", 54.25, 58.25},
        {"Lqb010f", 56, "Clear", "VN", "VN", 54.75, 58.25},
        {"Lqb010f", 44, "KD", "VM", "VM", 65.25, 66.25},
        {"Lqb010f", 56, "KD", "VM", "VM", 65.25, 66.25},
        {"Lqb010f", 44, "KD", "VR", "VR", 68.25, 70.25},
        {"Oxb010f", 51, "KD", "GN", "GN", 55.25, 57.75},
        {"Oxb010f", 55, "KD", "GN", "GN", 54.25, 57.75},
        {"Oxb010f", 56, "Pattern 62", "GN", "GN Clear & P62", 54.25, 57.75},
        {"Oxb010f", 56, "Rain", "GN", "GN", 56.75, 57.75},
        {"Oxb010f", 40, "KD", "GM", "GM", 64.75, 65.75},
        {"Oxb010f", 44, "KD", "GR", "GR", 67.75, 69.75},
        {"Oxb010f", 50, "Clear", "GR", "GR Clear", 71.75, 69.75},
        {"Hvb010f", 51, "KD", "BN", "BN", 56, 58.5},
        {"Hvb010f", 55, "KD", "BN", "BN", 55, 58.5},
        {"Hvb010f", 56, "KD", "BM", "BM", 65.5, 66.5},
        {"Hvb010f", 40, "KD", "BR", "BR", 68.5, 70.5},
        {"Hvb010f", 50, "Clear", "BR", "BR Clear", 72.5, 70.5},
        {"Tvb010f", 56, "KD", "ZUN", "UN and ZUN", 56, 58},
        {"Hvp010f", 28, "Clear", "BWV", "BWV Clear", 71.75, 69.75},
        {"Hvh010f", 31, "KD", "BD", "BD", 63.8125, 64.8125},
        {"Hvh010f", 25, "KD", "BDV", "BDV", 66.8125, 68.8125},
        {"Hvh010f", 28, "KD", "BDM", "BDM", 70.8125, 72.8125},
    };
    for (const auto& c : cases) {
        for (const char* reply : {"Yes", "No"}) {
            SCOPED_TRACE(std::string(c.form) + " " + c.code + " " + c.glass + " " + reply);
            // Without this the Yes of the first pass could be remembered, and the No pass would
            // then never be asked.
            ForgetSpecialHeight();
            Open(c.form, c.width, c.glass);
            // The key and the word after it are matched together, which keeps "VN units " apart
            // from "VN Aquatex units ".
            host_.Answer(std::string(c.key) + " units ", reply);
            Enter(c.code);
            EXPECT_EQ(Unit().UnitHeight, std::string(reply) == "Yes" ? c.special : c.common);
            // One question for one entry. Taking the messages also empties the list, so the next
            // pass counts from zero.
            EXPECT_EQ(host_.TakeMessages().size(), 1u);
        }
    }
}

TEST_F(HeightConvertTest, QuestionIsAskedOnceAndRemembered) {
    Open("Lmb010f", 56);
    host_.Answer("JN units 56 wide", "Yes");
    // The code is typed in small letters, and the box must show it in capitals afterwards.
    Enter("jn");
    EXPECT_EQ(Box(), "JN");
    EXPECT_EQ(Unit().UnitHeight, 55.5);
    // The full text is compared, line breaks included. Heights are shown to the user as fractions,
    // 55 1/2, although the unit holds 55.5.
    EXPECT_EQ(host_.TakeMessages(),
              std::vector<std::string>{
                  "Quorvex: JN units 56 wide have a special case stock height of 55 1/2\r\n\r\n\r\n"
                  "   Select YES to use special/stock height : 55 1/2\r\n\r\n"
                  "   Select NO to use common/custom height : 57 1/2\r\n"});

    // No reply is queued this time: the same code at the same width takes 55.5 from memory.
    Enter("jn");
    EXPECT_EQ(Unit().UnitHeight, 55.5);
    EXPECT_TRUE(host_.TakeMessages().empty());

    // The remembered JN answer does not cover another code at another width, so JM asks for
    // itself.
    Unit().DoorWidth = 50;
    host_.Answer("JM units 50 wide", "No");
    Enter("JM");
    EXPECT_EQ(Unit().UnitHeight, 65.5);
    EXPECT_EQ(host_.TakeMessages().size(), 1u);

    // A common height forgets the answer: JN at 56 asks again.
    Enter("JR");
    Unit().DoorWidth = 56;
    host_.Answer("JN units", "No");
    Enter("JN");
    // The earlier Yes gave 55.5. Getting 57.5 now shows that the new No was used and not the old
    // answer.
    EXPECT_EQ(Unit().UnitHeight, 57.5);
    EXPECT_EQ(host_.TakeMessages().size(), 1u);
}

TEST_F(HeightConvertTest, AlwaysAskingCasesAskEveryTime) {
    Open("Oxb010f", 56, "Clear");
    for (int i = 0; i < 2; ++i) {
        // A reply is queued on each pass because, unlike JN on the Lmb line, this case does not
        // remember the Yes given the first time.
        host_.Answer("GN Clear & P62 units 56 wide", "Yes");
        Enter("GN");
        EXPECT_EQ(Unit().UnitHeight, 54.25);
        EXPECT_EQ(host_.TakeMessages().size(), 1u);
    }
}

TEST_F(HeightConvertTest, HeavyGlassCodeLettersSetTheBead) {
    Open("Tvb010f", 30);
    // The Z sets the bead to 3/8 and the rest of the code gives the height, 71 as for UR. URM
    // below has no Z and puts the bead back to 1/4.
    Enter("ZUR");
    EXPECT_EQ(form_->doorGlass->DrBead.Text(), "3/8");
    EXPECT_EQ(Unit().UnitHeight, 71);
    Enter("urm");
    EXPECT_EQ(form_->doorGlass->DrBead.Text(), "1/4");
    EXPECT_EQ(Unit().UnitHeight, 75);
    // Other lines leave the bead alone.
    Open("Lmb010f", 30);
    // 3/16 is neither of the beads a Tvb code sets, so any write to the box would show. UR is no
    // code on the Lmb line, which is why a refusal has to be answered too.
    form_->doorGlass->DrBead.SetText("3/16");
    host_.Answer("Height Not", "OK");
    Enter("UR");
    EXPECT_EQ(form_->doorGlass->DrBead.Text(), "3/16");
}

TEST_F(HeightConvertTest, LengthsAreRoundedUpToTheSixteenthOnEveryLine) {
    for (const char* name :
         {"Lmb010f", "Lqb010f", "Oxb010f", "Hvb010f", "Tvb010f", "Hvp010f", "Hvh010f"}) {
        SCOPED_TRACE(name);
        Open(name, 30);
        // Set beforehand so that the check below can see a typed length clear it.
        Unit().DoorBeadChosen = true;
        Enter("71 1/2");
        EXPECT_EQ(Unit().UnitHeight, 71.5);
        // The box is rewritten as a decimal, even though the length was typed as a fraction.
        EXPECT_EQ(Box(), "71.5");
        EXPECT_FALSE(Unit().DoorBeadChosen);
        // 70.01 is 0.16 of a sixteenth above 70. Rounding to the nearest sixteenth would give 70,
        // while rounding up gives 70 1/16.
        Enter("70.01");
        EXPECT_EQ(Unit().UnitHeight, 70.0625);
    }
}

TEST_F(HeightConvertTest, UnknownCodesAreRefusedAndTheHeightKept) {
    const struct {
        const char* form;
        const char* message;
    } cases[] = {{"Hvh010f", "Error: Height Not a valid 16th"},
                 {"Lmb010f", "Error: Height Not a valid 16th"},
                 {"Tvb010f", "Error: Height Not a valid 16h"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Open(c.form, 30);
        // The old height must survive the refusal. Since UnitHeight then still looks valid,
        // HeightInvalid is what tells that the entry was refused.
        Unit().UnitHeight = 70;
        host_.Answer("Height Not", "OK");
        Enter("XYZ");
        EXPECT_EQ(host_.TakeMessages(), std::vector<std::string>{c.message});
        // The refused text is replaced by 0, and the display is refreshed once, just as after a
        // valid entry.
        EXPECT_EQ(Box(), "0");
        EXPECT_EQ(Unit().UnitHeight, 70);
        EXPECT_EQ(Unit().HeightInvalid, 1);
        EXPECT_EQ(form_->Count("Display"), 1);
    }
    // A code of another line is no code here.
    Open("Lmb010f", 30);
    host_.Answer("Height Not", "OK");
    Enter("VN");
    EXPECT_EQ(Unit().HeightInvalid, 1);
}

// A Clear BW door 25 wide has no known height: refused, not priced at the
// height the unit had before.
TEST_F(HeightConvertTest, ClearBwDoor25WideIsRefused) {
    Open("Hvp010f", 25, "Clear");
    // 80 is not a height of this line, so a refused entry cannot be mistaken for one that was
    // converted.
    Unit().UnitHeight = 80;
    host_.Answer("Height Not", "OK");
    Enter("BW");
    EXPECT_EQ(Unit().HeightInvalid, 1);
    EXPECT_EQ(Box(), "0");
    EXPECT_EQ(host_.TakeMessages().size(), 1u);
    // Other glass at that width takes the common height.
    form_->doorGlass->DrGlass1.SetText("KD");
    // Width and code are unchanged and only the glass differs. A valid entry also clears the
    // HeightInvalid left by the refusal.
    Enter("BW");
    EXPECT_EQ(Unit().HeightInvalid, 0);
    EXPECT_EQ(Unit().UnitHeight, 65.75);
}

TEST_F(HeightConvertTest, EmptyBoxDoesNothing) {
    Open("Lmb010f", 30);
    // The flag is raised first to show that an empty box still clears it, though no height is set
    // and the display is not refreshed.
    Unit().HeightInvalid = 1;
    Enter("");
    EXPECT_EQ(Unit().HeightInvalid, 0);
    EXPECT_EQ(form_->Count("Display"), 0);
}

}  // namespace
}  // namespace hubara::HeightConvert
