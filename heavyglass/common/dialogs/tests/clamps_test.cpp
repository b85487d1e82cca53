// The clamp-placement dialog: the edges a panel offers a type, the limits
// and the spacing of a new clamp, and a glass-to-glass clamp moved to the
// panel nearer the door; the limit messages name whole inches inside the
// limits, under both profiles.
#include "heavyglass/common/dialogs/clamps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "heavyglass/common/dialogs/tests/dialog_fixture.h"
#include "heavyglass/common/state/auto_fittings.h"

namespace heavyglass {
namespace {

class ClampsTest : public testing::DialogTest {
  protected:
    explicit ClampsTest(const Program& program = kSwingara) : DialogTest(program) {
        run.host.AnswerOthers(std::string("OK"));
        PanelSlot& s = Unit().LeftSlots[0];
        s.Kind = "Nch Return";
        s.Width = 30, s.ButtressWidth = 10, s.ButtressHeight = 6;
        s.HeightL = 74, s.HeightR = 80;
        s.Post = 90;
        Unit().LeftSlots[1].Kind = "Wall";
    }
    frmClamps& Open() {
        dialog = std::make_unique<frmClamps>();
        dialog->Show(forms::vbModal);
        dialog->StripMouseMove(30, 40);
        dialog->StripClick();
        return *dialog;
    }
    static std::vector<std::string> Entries(const forms::ComboBox& list) {
        std::vector<std::string> e;
        for (int i = 1; i < list.ListCount(); ++i) e.push_back(list.List(i));
        return e;
    }
    // Type, edge, distance and reference, then Add; the last message.
    std::string Add(const char* type, const char* edge, const char* distance, const char* from) {
        frmClamps& d = *dialog;
        Pick(d.cmbClampType, type);
        Pick(d.cmbClampLocation, edge);
        d.txtClampDistance.SetText(distance);
        Pick(d.cmbLocationFrom, from);
        const size_t before = Shown().size();
        d.cmdAdd.UserClick();
        return Shown().size() > before ? Shown().back() : d.Label3.Caption();
    }
    std::unique_ptr<frmClamps> dialog;
};

TEST_F(ClampsTest, TheBottomEdgesFollowTheBottomChoice) {
    Unit().AtBtm = 3;  // panel clips
    frmClamps& d = Open();
    Pick(d.cmbClampType, "GTW Wall Mount");
    EXPECT_EQ(Entries(d.cmbClampLocation),
              (std::vector<std::string>{"Rise(6)", "Bottom(4)", "Seat(5)"}));
    Unit().AtBtm = 1;  // low profile channel
    d.cmbClampType.SetListIndex(0);
    Pick(d.cmbClampType, "GTW Wall Mount");
    EXPECT_TRUE(Entries(d.cmbClampLocation).empty());
    EXPECT_EQ(d.Label3.Caption().rfind("If expecting to add GTW Wall Mount", 0), 0u);
}

TEST_F(ClampsTest, TheLimitsAndTheSpacing) {
    Unit().AtBtm = 3;
    Open();
    // Bottom(4) of the notched panel is its width, 30.
    EXPECT_EQ(Add("GTW Wall Mount", "Bottom(4)", "1", "Rise(6)"),
              "This distance is too small. Min value is 2");
    EXPECT_EQ(Add("GTW Wall Mount", "Bottom(4)", "29", "Rise(6)"),
              "This distance is too large. Max value is 28");
    EXPECT_EQ(Add("GTW Wall Mount", "Bottom(4)", "28.9375", "Rise(6)"), "");
    ASSERT_EQ(Unit().ManualClamps.size(), 1u);
    EXPECT_EQ(Unit().ManualClamps[0].ClampLocation, "Bottom(4)");
    EXPECT_GT(product.displays, 0);
    // Within 4" of a clamp the unit holds on that edge and reference.
    AutoFittings().LeftAutoClamps = {{0, 1, 4, 10, 6}};
    EXPECT_EQ(Add("GTW Wall Mount", "Bottom(4)", "14", "Rise(6)"),
              "There is a clamp within 4\" of the one you are trying to add.");
    EXPECT_EQ(Add("GTW Wall Mount", "Bottom(4)", "14.0625", "Rise(6)"), "");
    EXPECT_EQ(Unit().ManualClamps.size(), 2u);
}

TEST_F(ClampsTest, AGlassToGlassClampTowardTheDoorGoesOnThePanelBefore) {
    Unit().LeftSlots[1] = Unit().LeftSlots[0];
    Unit().LeftSlots[2].Kind = "Wall";
    dialog = std::make_unique<frmClamps>();
    dialog->Show(forms::vbModal);
    dialog->StripMouseMove(30, 40);  // the outermost panel, slot 1
    dialog->StripClick();
    EXPECT_EQ(dialog->ll.Caption(), "Nch Return(1)L");
    EXPECT_EQ(Add("GTG Panel Clamp", "Right(2)", "10", "Bottom(4)"), "");
    ASSERT_EQ(Unit().ManualClamps.size(), 1u);
    const ManualClampRecord& c = Unit().ManualClamps[0];
    EXPECT_EQ(c.PanelLoc, "Left panel(0)");
    EXPECT_EQ(c.ClampLocation, "Left(1)");
    EXPECT_EQ(c.OffsetFrom, "B R(7)");
}

TEST_F(ClampsTest, TheUpperSeatIsAsLongAsTheSecondSeat) {
    PanelSlot& s = Unit().LeftSlots[0];
    s.Kind = "Dbl Nch Return";
    s.ButtressWidth2 = 4, s.ButtressHeight2 = 12;
    Unit().AtBtm = 3;
    Open();
    EXPECT_EQ(Add("GTW Wall Mount", "Upper Seat(7)", "200", "Left(1)"),
              "This distance is too large. Max value is 2");
}

class GlidaraClampsTest : public ClampsTest {
  protected:
    GlidaraClampsTest() : ClampsTest(kGlidara) {}
};

TEST_F(GlidaraClampsTest, TheMessagesNameTheRealLimits) {
    Unit().AtBtm = 4;
    Open();
    EXPECT_EQ(Add("GTW Wall Mount", "Bottom(4)", "29", "Rise(6)"),
              "This distance is too large. Max value is 28");
    EXPECT_EQ(Add("GTW Wall Mount", "Bottom(4)", "28.9375", "Rise(6)"), "");
}

// An edge whose maximum less 2 ends in a half names the even whole inch.
TEST_F(ClampsTest, TheMaximumNamedIsRoundedHalfToEven) {
    Unit().AtBtm = 3;
    for (auto [width, named] : {std::pair{30.5, "28"}, std::pair{31.5, "30"}}) {
        Unit().LeftSlots[0].Width = width;
        Open();
        EXPECT_EQ(Add("GTW Wall Mount", "Bottom(4)", "200", "Rise(6)"),
                  std::string("This distance is too large. Max value is ") + named)
            << width;
    }
}

// Glidara's fixed panel (notched, 30 wide, beside a 20 in level return on
// the left) and its 5 in extra panel on the right: each is measured as
// itself, never as slot 0 of its side.
class DoorLineClampsTest : public ClampsTest {
  protected:
    DoorLineClampsTest() : ClampsTest(kGlidara) {
        SetActiveForm(&line);
        line.OptHandleRight.SetValue(true);
        PanelSlot& s = Unit().LeftSlots[0];
        s = {};
        s.Kind = "Lev Return";
        s.Width = 20, s.HeightL = s.HeightR = 74;
        s.Post = 90;
        Unit().LeftSlots[1].Kind = "Wall";
        Unit().AtBtm = 3;
        line.fixed.Seat = 6, line.fixed.Rise = 10;
        line.txtUnitHeight.SetText("84");
    }
    ~DoorLineClampsTest() override { SetActiveForm(nullptr); }
    // The strip: the return, the fixed panel, the door, the extra panel.
    frmClamps& OpenAt(int picture) {
        dialog = std::make_unique<frmClamps>();
        dialog->Show(forms::vbModal);
        dialog->StripMouseMove(picture * 77 + 30, 40);
        dialog->StripClick();
        return *dialog;
    }
    bool OffersGlassToGlass() const {
        return dialog->cmbClampType.FindEntry("GTG Panel Clamp") > 0;
    }
    testing::DoorLineForm line;
};

TEST_F(DoorLineClampsTest, TheFixedAndExtraPanelsEdgesAreTheirOwn) {
    frmClamps& d = OpenAt(1);
    ASSERT_EQ(d.ll.Caption(), "Fixed(0)L");
    Pick(d.cmbClampType, "GTW Wall Mount");
    EXPECT_EQ(Entries(d.cmbClampLocation),
              (std::vector<std::string>{"Top(3)", "Bottom(4)", "Rise(6)", "Seat(5)"}));
    // Each edge's length, as the refusal of a distance past it names it.
    struct Case {
        int picture;
        const char* type;
        const char* edge;
        const char* from;
        const char* max;
    } cases[] = {
        {1, "GTW Wall Mount", "Top(3)", "Left(1)", "34"},  // 30 + the 6 in seat
        {1, "GTW Wall Mount", "Bottom(4)", "Rise(6)", "28"},
        {1, "GTW Wall Mount", "Seat(5)", "Left(1)", "4"},
        {1, "GTW Wall Mount", "Rise(6)", "Bottom(4)", "8"},
        {1, "GTG Panel Clamp", "Left(1)", "Seat(5)", "82"},  // the unit's 84
        {3, "GTW Wall Mount", "Bottom(4)", "Right(2)", "3"},
    };
    for (const Case& c : cases) {
        OpenAt(c.picture);
        EXPECT_EQ(Add(c.type, c.edge, "200", c.from),
                  std::string("This distance is too large. Max value is ") + c.max)
            << c.edge;
    }
    EXPECT_TRUE(Unit().ManualClamps.empty());
}

TEST_F(DoorLineClampsTest, TheGlassToGlassOfferIsTheSquareJointWithSlot0) {
    struct Case {
        int picture;
        int leftPost, leftPost1, rightPost;
        bool offered;
    } cases[] = {
        {1, 90, 0, 0, true},  {1, -90, 0, 0, true}, {1, 135, 0, 0, false},
        {1, 0, 90, 0, false},  // the joint past the return is not the fixed panel's
        {3, 90, 0, 0, false}, {3, 0, 0, 90, true},
    };
    Unit().RightSlots[0].Kind = "Lev Return";
    for (const Case& c : cases) {
        Unit().LeftSlots[0].Post = static_cast<int16_t>(c.leftPost);
        Unit().LeftSlots[1].Post = static_cast<int16_t>(c.leftPost1);
        Unit().RightSlots[0].Post = static_cast<int16_t>(c.rightPost);
        OpenAt(c.picture);
        EXPECT_EQ(OffersGlassToGlass(), c.offered)
            << c.picture << " " << c.leftPost << "/" << c.leftPost1 << "/" << c.rightPost;
    }
}

// Its outer edge faces the wall: offered while the wall's choice has no
// channel (clips or clamps, or none, which the builder makes a clip).
TEST_F(DoorLineClampsTest, AWallBesideTheFixedPanelOffersItsOuterEdge) {
    Unit().LeftSlots[0] = {};
    Unit().LeftSlots[0].Kind = "Wall";
    for (const int atWall : {0, 1, 4}) {
        Unit().AtWall = atWall;
        frmClamps& d = OpenAt(0);
        ASSERT_EQ(d.ll.Caption(), "Fixed(0)L");
        Pick(d.cmbClampType, "GTW Wall Mount");
        const std::vector<std::string> edges = Entries(d.cmbClampLocation);
        EXPECT_EQ(std::count(edges.begin(), edges.end(), "Left(1)"), atWall == 1 ? 0 : 1) << atWall;
    }
}

TEST_F(DoorLineClampsTest, TheSpacingTestReadsTheDoorLinesOwnClamps) {
    OpenAt(1);
    // A clamp of slot 0 at the same place is another panel's.
    AutoFittings().LeftAutoClamps = {{0, 8, 4, 10, 2}};
    EXPECT_EQ(Add("GTW Wall Mount", "Bottom(4)", "12", "Right(2)"), "");
    AutoFittings().LeftAutoClamps = {{-1, 8, 4, 10, 2}};
    EXPECT_EQ(Add("GTW Wall Mount", "Bottom(4)", "13", "Right(2)"),
              "There is a clamp within 4\" of the one you are trying to add.");
    ASSERT_EQ(Unit().ManualClamps.size(), 1u);
    EXPECT_EQ(Unit().ManualClamps[0].PanelLoc, "Fixed(0)");
    EXPECT_EQ(Unit().ManualClamps[0].ClampOffset, "12");
}

}  // namespace
}  // namespace heavyglass
