// The clamp-placement dialog: the edges a panel offers a type, the limits
// and the spacing of a new clamp, and a glass-to-glass clamp moved to the
// panel nearer the door; the limit messages name what passes, under both
// profiles.
#include "heavyglass/common/dialogs/clamps.h"

#include <gtest/gtest.h>

#include <memory>

#include "heavyglass/common/dialogs/tests/dialog_fixture.h"
#include "heavyglass/common/parts/auto_fittings.h"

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
              "This distance is too small. Min value is 1.0625");
    EXPECT_EQ(Add("GTW Wall Mount", "Bottom(4)", "29", "Rise(6)"),
              "This distance is too large. Max value is 28.9375");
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

class GlidaraClampsTest : public ClampsTest {
  protected:
    GlidaraClampsTest() : ClampsTest(kGlidara) {}
};

TEST_F(GlidaraClampsTest, TheMessagesNameTheRealLimits) {
    Unit().AtBtm = 4;
    Open();
    EXPECT_EQ(Add("GTW Wall Mount", "Bottom(4)", "29", "Rise(6)"),
              "This distance is too large. Max value is 28.9375");
    EXPECT_EQ(Add("GTW Wall Mount", "Bottom(4)", "28.9375", "Rise(6)"), "");
}

}  // namespace
}  // namespace heavyglass
