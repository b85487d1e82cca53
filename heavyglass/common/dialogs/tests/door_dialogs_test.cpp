// The door's small dialogs as a dealer works them: the French leaves that
// always add up to the door, the level detail's signed values and texts,
// and where a towel bar alone goes.
#include "heavyglass/common/dialogs/door_dialogs.h"

#include <gtest/gtest.h>

#include "heavyglass/common/dialogs/tests/dialog_fixture.h"
#include "platform/draw/picture.h"

namespace heavyglass {
namespace {

// Stands in for the product form behind the French dialog. The two leaves are plain doubles, so a
// test can read exactly what the dialog wrote through SetD1 and SetD2, or see that it wrote
// nothing.
class FrenchForm : public testing::DialogProductForm {
  public:
    std::optional<double> D1() const override { return d1; }
    std::optional<double> D2() const override { return d2; }
    void SetD1(double v) override { d1 = v; }
    void SetD2(double v) override { d2 = v; }
    double d1 = 30, d2 = 30;
};

class DoorDialogsTest : public testing::DialogTest {
  protected:
    // The width has to equal the two starting leaves, 30 + 30 = 60, because the dialog works out
    // one leaf as the door width less the other.
    DoorDialogsTest() { french.txtDoorWidth.SetText("60"); }
    FrenchForm french;
};

TEST_F(DoorDialogsTest, FrenchLeavesAlwaysAddUpToTheDoor) {
    frmFrench d;
    d.Show(forms::vbModal);
    EXPECT_EQ(d.txtD1.Text(), "30");
    struct Case {
        const char* typed;
        const char* left;
        const char* right;
    };
    // The first value is already a sixteenth: 60 - 28.5 = 31.5. The second is 456.16 sixteenths
    // and goes up to 457, which is 28.5625, though 456 is nearer; the other leaf then takes 60 -
    // 28.5625 = 31.4375.
    for (const Case& c : {Case{"28 1/2", "28.5", "31.5"}, {"28.51", "28.5625", "31.4375"}}) {
        Type(d.txtD1, c.typed);
        EXPECT_EQ(d.txtD1.Text(), c.left) << c.typed;
        EXPECT_EQ(d.txtD2.Text(), c.right) << c.typed;
    }
    EXPECT_TRUE(Shown().empty()) << "a sixteenth is rounded without a message";
    // The sum holds in the other direction too: a typed right leaf recomputes the left, 60 - 31.5
    // = 28.5.
    Type(d.txtD2, "31.5");
    EXPECT_EQ(d.txtD1.Text(), "28.5");
    d.cmdOK.UserClick();
    EXPECT_EQ(french.d1, 28.5);
    EXPECT_EQ(french.d2, 31.5);
    EXPECT_FALSE(d.Visible());
}

TEST_F(DoorDialogsTest, FrenchRefusesALeafUnderSixInchesAndAWord) {
    // The answers are scripted before the dialog opens, since each box wants its answer the moment
    // it comes up.
    run.host.Answer("Width Not a valid 16th", "OK");
    run.host.Answer("Door sizes not accepted. Min door width 6\"", "OK");
    frmFrench d;
    d.Show(forms::vbModal);
    Type(d.txtD1, "abc");
    EXPECT_EQ(d.txtD1.Text(), "0");
    EXPECT_EQ(d.ActiveControl(), &d.txtD1) << "the refused leaf keeps the focus";
    // 55 is a valid sixteenth, so leaving the box accepts it although the other leaf drops to 60 -
    // 55 = 5. The six-inch minimum is checked only at OK.
    Type(d.txtD1, "55");
    EXPECT_EQ(d.txtD2.Text(), "5");
    d.cmdOK.UserClick();
    EXPECT_EQ(french.d1, 30) << "the leaves stay as they were";
    EXPECT_EQ(french.d2, 30);
    ASSERT_EQ(run.host.Boxes().size(), 2u);  // the entry's own alone, then the sizes'
    EXPECT_EQ(run.host.Boxes()[0].text, "Width Not a valid 16th");
    EXPECT_EQ(run.host.Boxes()[1].title, "Error");
    // The refusal at OK still closes the dialog; it does not stay open for a correction.
    EXPECT_FALSE(d.Visible());
}

TEST_F(DoorDialogsTest, FrenchEnterMovesOnAndTheLabelsLightUpUnderTheMouse) {
    frmFrench d;
    d.Show(forms::vbModal);
    d.txtD1.SetFocus();
    // A result of 0 means the dialog used up the Return key itself when it moved the focus.
    EXPECT_EQ(d.PressKey(&d.txtD1, forms::vbKeyReturn), 0);
    EXPECT_EQ(d.ActiveControl(), &d.txtD2);
    d.lblD2.UserMouse(1, 0, 0, 10, 10);
    EXPECT_EQ(d.lblD2.ForeColor(), 0xFF0000);
    // The label goes dark again through a mouse move over the form, so the form's own handler has
    // to reset it.
    d.UserMouse(1, 0, 0, 10, 10);
    EXPECT_EQ(d.lblD2.ForeColor(), 0);
}

class LevelDetailTest : public testing::DialogTest {
  protected:
    // Fills the dialog between Load and Show, so it opens as if on values entered earlier: the
    // controls must exist before they take texts, and the captions are built from ForHeight and
    // AppliesTo. It returns the fixture's own dialog, which stays readable after it unloads.
    frmLevelDetail& Open(const char* curb, const char* level, const char* soffit,
                         const char* head) {
        d.Load();
        d.ForHeight = "80";
        d.AppliesTo = "Door Height";
        d.cmbLevelMovement.SetText(curb);
        d.txtLevelValue.SetText(level);
        d.cmbHeadMovement.SetText(soffit);
        d.txtHeadValue.SetText(head);
        d.Show(forms::vbModal);
        return d;
    }
    frmLevelDetail d;
};

TEST_F(LevelDetailTest, TheSignedValuesAndWhatTheySay) {
    Open("Fall", "0.5", "Rise", "0.25");
    EXPECT_EQ(d.cmbLevelSide.Text(), "Right") << "the level runs out on the other side";
    EXPECT_FALSE(d.cmbLevelSide.Enabled());
    // The signs follow the opening: a falling curb and a rising soffit both make it taller and
    // count as positive. The other side's height is therefore 80 + 0.5 + 0.25 = 80.75.
    EXPECT_EQ(d.LevelValue, 0.5f);
    EXPECT_EQ(d.HeadValue, 0.25f);
    EXPECT_EQ(d.Result1.Caption(), " The curb should Fall by 0.5 inches ");
    EXPECT_EQ(d.Result2.Caption(), " The soffit should Rise by 0.25 inches ");
    EXPECT_EQ(d.lblDoorHt.Caption(), "What side of the door/unit is 80");
    EXPECT_EQ(d.lblEffect.Caption(),
              "Door Height of 80 is relative to the Left side\r\n and the Right side calculates "
              "to 80.75");
    // Turning a movement round flips the sign and keeps the amount; the soffit's signs run
    // opposite to the curb's, so there it is Fall that gives the negative value.
    Pick(d.cmbLevelMovement, "Rise");
    EXPECT_EQ(d.LevelValue, -0.5f);
    Pick(d.cmbHeadMovement, "Fall");
    EXPECT_EQ(d.HeadValue, -0.25f);
    // The level side is locked here and follows the door-height side as its opposite, so choosing
    // Right for the height moves the level to Left.
    Pick(d.cmbDoorHt, "Right");
    EXPECT_EQ(d.cmbLevelSide.Text(), "Left");
    EXPECT_EQ(Unit().strDoorLev, " Level Curb ") << "nothing reaches the unit before OK";
    d.cmdOK.UserClick();
    EXPECT_TRUE(d.confirmed);
    // mSide holds the side that is out of level, not the side the height was measured on.
    EXPECT_EQ(d.mSide, "Left");
    EXPECT_EQ(Unit().drLevSide, "Left");
    EXPECT_EQ(Unit().drLevMove, "Rise");
    EXPECT_EQ(Unit().drHeadMove, "Fall");
    EXPECT_EQ(Unit().strDoorLev, " The curb should Rise by 0.5 inches ");
    EXPECT_FALSE(d.IsLoaded());
}

TEST_F(LevelDetailTest, AValueIsASixteenthNoWordAndNotBelowNothing) {
    // Boxes without a scripted answer get OK, so the loop can run accepted and refused entries
    // alike.
    run.host.AnswerOthers(std::string("OK"));
    Open("Fall", "0", "Rise", "0");
    struct Case {
        const char* typed;
        const char* kept;
        const char* message;  // null: accepted without one
    };
    // Rounding goes up to the next sixteenth: 0.51 is 8.16 sixteenths and becomes 9, or 0.5625.
    // The limit of 1.5 is itself refused, so 1.4375, which is 23 sixteenths, is the largest value
    // that passes. A refused entry falls back to 0.
    for (const Case& c :
         {Case{"3/8", "0.375", nullptr},
          {"0.51", "0.5625", nullptr},
          {"-0.25", "0", "Enter level value as a positive number less than 1.5 inch"},
          {"1.5", "0", "Enter level value as a positive number less than 1.5 inch"},
          {"1.4375", "1.4375", nullptr},
          {"abc", "0", "Level Value Not a valid 16th"}}) {
        // Empties the message log first, so that each case sees only the boxes its own entry
        // raised.
        run.host.TakeMessages();
        Type(d.txtLevelValue, c.typed);
        EXPECT_EQ(d.txtLevelValue.Text(), c.kept) << c.typed;
        const std::vector<std::string> shown = run.host.TakeMessages();
        if (!c.message) {
            EXPECT_TRUE(shown.empty()) << c.typed;
            continue;
        }
        ASSERT_FALSE(shown.empty()) << c.typed;
        EXPECT_EQ(shown.back(), std::string("Error: ") + c.message);
        EXPECT_EQ(d.ActiveControl(), &d.txtLevelValue) << c.typed;
        // The signed value is cleared along with the text, so a refused entry cannot leave the
        // previous case's amount behind.
        EXPECT_EQ(d.LevelValue, 0) << c.typed;
    }
}

TEST_F(LevelDetailTest, SetToLevelAndAWindowClosedWithoutAButton) {
    Open("Fall", "0.5", "Rise", "0.25");
    d.UserClose();
    EXPECT_FALSE(d.confirmed);
    EXPECT_EQ(Unit().strDoorLev, " Level Curb ") << "closing keeps the unit's level texts";

    // Starts from Left so that the Right expected below can only come from the dialog writing it.
    Unit().drLevSide = "Left";
    frmLevelDetail again;
    again.Load();
    again.cmbDoorHt.SetText("Right");
    again.txtLevelValue.SetText("0.5");
    again.Show(forms::vbModal);
    // Set to level counts as a confirmation, unlike closing the window. It zeroes both values and
    // writes fixed defaults to the unit: side Right and both movements Rise. The unit's side does
    // not follow mSide here, which is still the opposite of the chosen height side.
    again.cmdLevel.UserClick();
    EXPECT_TRUE(again.confirmed);
    EXPECT_EQ(again.mSide, "Left");
    EXPECT_EQ(Unit().drLevSide, "Right");
    EXPECT_EQ(Unit().drLevMove, "Rise");
    EXPECT_EQ(Unit().drHeadMove, "Rise");
    EXPECT_EQ(again.LevelValue, 0);
    EXPECT_EQ(again.HeadValue, 0);
    EXPECT_EQ(Unit().strDoorLev, " Level Curb ");
    EXPECT_EQ(Unit().strHeadrLev, " Level Soffit ");
}

// Glidara's level detail: the floor alone, in one sentence, its side chosen.
class FloorLevelTest : public testing::DialogTest {
  protected:
    FloorLevelTest() : DialogTest(kGlidara) {}
    frmLevelDetail& Open(const char* movement, const char* value) {
        d.Load();
        d.ForHeight = "78";
        d.AppliesTo = "Door Height";
        d.cmbLevelMovement.SetText(movement);
        d.txtLevelValue.SetText(value);
        d.Show(forms::vbModal);
        return d;
    }
    frmLevelDetail d;
};

TEST_F(FloorLevelTest, TheSentenceTheSignedValueAndTheOtherSidesHeight) {
    struct Case {
        const char* movement;
        const char* value;
        float signedValue;
        const char* result;
        const char* height;
    };
    // The other side's height is 78 plus the signed value: 78 + 0.25 = 78.25 for a fall, 78 - 0.25
    // = 77.75 for a rise. With an amount of 0 the movement no longer matters and the sentence is
    // just "Level".
    for (const Case& c :
         {Case{"Fall", "0.25", 0.25f, "The Right side should Fall by 0.25 inch.", "78.25"},
          {"Rise", "0.25", -0.25f, "The Right side should Rise by 0.25 inch.", "77.75"},
          {"Rise", "0", 0, "Level", "78"}}) {
        frmLevelDetail& f = Open(c.movement, c.value);
        EXPECT_EQ(f.cmbLevelSide.Text(), "Right");
        EXPECT_TRUE(f.cmbLevelSide.Enabled());
        EXPECT_FALSE(f.txtHeadValue.Visible());
        EXPECT_EQ(f.LevelValue, c.signedValue) << c.movement << c.value;
        EXPECT_EQ(f.Result, c.result);
        const std::string effect = f.lblEffect.Caption();
        // The effect text must open with the unit's level text and close with the calculated
        // height; what stands between them is left free.
        EXPECT_EQ(effect.substr(0, Unit().strDoorLev.size()), Unit().strDoorLev);
        const std::string end = " and the Right side calculates to " + std::string(c.height);
        EXPECT_EQ(effect.substr(effect.size() - end.size()), end) << effect;
        // The same dialog object serves every case, so it is unloaded before Open loads and fills
        // it again.
        f.Unload();
    }
    frmLevelDetail& f = Open("Fall", "0.25");
    // Here the side is the dealer's own choice, and picking it rewrites the sentence at once; OK
    // then carries that sentence to the unit.
    Pick(f.cmbLevelSide, "Left");
    EXPECT_EQ(f.Result, "The Left side should Fall by 0.25 inch.");
    f.cmdOK.UserClick();
    EXPECT_EQ(Unit().drLevSide, "Left");
    EXPECT_EQ(Unit().drLevMove, "Fall");
    EXPECT_EQ(Unit().strDoorLev, "The Left side should Fall by 0.25 inch.");
}

TEST_F(FloorLevelTest, SetToLevelLeavesTheUnitLevel) {
    // A side other than the default shows that the button resets it rather than leaving it alone.
    Unit().drLevSide = "Left";
    frmLevelDetail& f = Open("Fall", "0.5");
    f.cmdLevel.UserClick();
    EXPECT_TRUE(f.confirmed);
    EXPECT_EQ(f.LevelValue, 0);
    EXPECT_EQ(f.Result, "Level");
    EXPECT_EQ(Unit().drLevSide, "Right");
    EXPECT_EQ(Unit().drLevMove, "Rise");
}

TEST_F(DoorDialogsTest, TheReturnNoteMarksItselfShownAndShowsAPlan) {
    bool shown = false;
    RtnView note(shown);
    note.Show(forms::vbModal);
    EXPECT_TRUE(shown);
    EXPECT_EQ(note.Caption(), "Return Centerline : Important information");
    const draw::Picture& p = note.Picture1.Canvas();
    bool drawn = false;
    // Samples one row at every third pixel and stops at the first that is not white. This shows
    // that something was drawn without tying the test to the shape of the plan.
    for (int x = 0; x < 300 && !drawn; x += 3) drawn = p.Point(x, 90) != draw::vbWhite;
    EXPECT_TRUE(drawn);
    note.cmdOK.UserClick();
    EXPECT_FALSE(note.IsLoaded());
}

TEST_F(DoorDialogsTest, ATowelBarAloneInThePullsPlaceOrCentred) {
    Unit().tbSpan = 18;
    french.txtDoorWidth.SetText("30");
    // The centred edge is not simply half of what the bar leaves free: (30 - 18) / 2 is 6, while
    // the dialog gives 5.8125, three sixteenths less. Without centring the edge is 3.
    for (auto [centre, edge] : {std::pair{false, 3.0}, {true, 5.8125}}) {
        // A new dialog for each pass keeps the centred choice from carrying over.
        frmTbLocation d;
        d.Show(forms::vbModal);
        if (centre) d.Option2.UserClick();
        d.Command1.UserClick();
        EXPECT_EQ(d.tbEdge, edge);
        EXPECT_FALSE(d.Visible());
    }
}

}  // namespace
}  // namespace heavyglass
