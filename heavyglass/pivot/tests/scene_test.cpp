// Turnara's scene: its pivot fittings and wall block, and its panel labels
// on its own product form and steps (what the larger view writes beside the
// door and a panel of each step class).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "heavyglass/common/scene/scene_paint.h"
#include "heavyglass/common/testing/panel_slots.h"
#include "heavyglass/common/testing/scene_fixture.h"
#include "heavyglass/pivot/frm_turnara.h"
#include "heavyglass/pivot/scene_labels.h"
#include "heavyglass/pivot/tests/turnara_fixture.h"
#include "heavyglass/pivot/turnara_program.h"
#include "platform/draw/picture.h"

namespace heavyglass {
namespace {

TEST(TurnaraScene, PivotFittingsAndTheWallBlockStandByTheProgramsConstants) {
    testing::ExpectPivotFaces(
        kTurnaraScene,
        {{"top and bottom 78.75 in, whatever the distance",
          2,
          4,
          false,
          {{427.5f, 596.25f, 1572.375f, 1623}, {427.5f, 596.25f, -1623, -1572.375f}}},
         {"the wall block 15 below the top, after the pivots",
          1,
          3,
          true,
          {{-596.25f, -427.5f, 1572.375f, 1623},
           {-596.25f, -427.5f, -1623, -1572.375f},
           {-675, -517.5f, 1605, 1695}}}});
}

class TurnaraLabels : public testing::TurnaraTest {
  protected:
    TurnaraLabels() {
        TurnaraProgram();
        run.host.AnswerOthers(std::string("OK"));
    }
    ~TurnaraLabels() override { scene::View() = suite::PlanView{}; }
    // The 30 x 80 door with `slot` on its right, then a wall.
    frmTurnara& Unit(const PanelSlot& slot) {
        frmTurnara& f = Form();
        Door("30", "80");
        const bool was = std::exchange(f.loading, true);
        f.panels.cmbRightOfDoor(0).SetText(slot.Kind);
        f.FillRightOfDoorCombo(0);
        u.RightSlots[0] = slot;
        f.loading = was;
        f.display();
        return f;
    }
    // The texts the scene writes on a picture.
    std::vector<std::string> Written(forms::PictureBox& target) {
        scene::TargetPreview(target);
        draw::Picture& c = target.Canvas();
        c.EnableLog(true);
        c.ClearLog();
        scene::DrawScene(scene::Scene(), scene::View());
        std::vector<std::string> texts;
        for (const std::string& line : c.Log()) {
            if (line.rfind("TextOut ", 0) != 0) continue;
            const size_t open = line.find('"'), close = line.find('"', open + 1);
            texts.push_back(line.substr(open + 1, close - open - 1));
        }
        return texts;
    }

    testing::Pictures pictures;
};

PanelSlot Notch(const char* kind, double seat2 = 0, double rise2 = 0) {
    PanelSlot s = testing::Slot(kind, 20, 180, 6, 4);
    s.ButtressWidth2 = seat2;
    s.ButtressHeight2 = rise2;
    return s;
}

TEST_F(TurnaraLabels, TheLargerViewLabelsEachStepClassTurnarasWay) {
    using Texts = std::vector<std::string>;
    struct Case {
        PanelSlot slot;
        Texts shown, hidden;
    };
    // Lengths take one space either side, heights three. The door shows its
    // width, the door-and-inlines total and its height at the left wall; a
    // notch only its width, a double notch its first step too; a wall end
    // drops the first rise of a double notch only.
    const Case cases[] = {
        {testing::Slot("Lev Return", 20, 180),
         {" 30 ", "Lev Total 30", "   80   ", " 20 "},
         {"   30   ", "   20   "}},
        {Notch("Nch Return"), {" 20 ", "   80   "}, {" 4 ", " 6 ", "   4   ", "   6   "}},
        {Notch("But Return"), {" 20 "}, {" 4 ", " 6 ", "   4   ", "   6   "}},
        {Notch("Dbl Nch Return", 5, 3), {" 20 ", " 4 ", " 6 ", "   76   "}, {" 3 ", " 5 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot.Kind);
        Unit(c.slot);
        const Texts texts = Written(pictures.pic2);
        for (const std::string& t : c.shown)
            EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << "[" << t << "]";
        for (const std::string& t : c.hidden)
            EXPECT_EQ(std::find(texts.begin(), texts.end(), t), texts.end()) << "[" << t << "]";
        EXPECT_TRUE(Written(pictures.pic1s).empty());
    }
}

// A unit without its door glass: nothing is written where the door would stand.
TEST_F(TurnaraLabels, AnEmptyOpeningIsNotMeasured) {
    frmTurnara& f = Unit(testing::Slot("Lev Return", 20, 180));
    f.optNoDoor.SetValue(forms::vbChecked);
    const std::vector<std::string> texts = Written(pictures.pic2);
    EXPECT_EQ(texts, (std::vector<std::string>{"  ", " 20 ", "   80   "}));
}

}  // namespace
}  // namespace heavyglass
