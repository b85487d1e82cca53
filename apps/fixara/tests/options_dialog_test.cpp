// Fixara's options dialog and preview on the program apps/fixara runs: the
// dialog offers the fixed panels' options and nothing of a door, the one
// 1/2-inch box makes the whole unit 1/2-inch glass, and a press of the
// preview with another button than the left copies its picture.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_piece.h"
#include "heavyglass/common/scene/scene_paint.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/testing/program_walk.h"
#include "heavyglass/panel/fixara_program.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"

namespace heavyglass {
namespace {

using SharedVariables::Unit;
using testing::ProgramWalk;

class FixaraOptions : public ::testing::Test {
  protected:
    // A 40-inch right inline, 80 high, the left side open, a low channel
    // at the wall.
    void OpenUnit() {
        walk.inside["frmPanelOpt"] = [this](forms::Form&) {
            walk.Click("Option1(2)");
            walk.Click("Command1");
        };
        walk.inside["frmRightPanelEntry"] = [this](forms::Form&) {
            walk.Type("txtPanelWidth", "40");
            walk.Click("cmdSave");
        };
        walk.Pick("cmbColor", "Silver");
        walk.Pick("cmbDrGlass", "Clear");
        walk.Type("txtUnitHeight", "80");
        walk.Click("cmdContinue");
        ASSERT_EQ(walk.Top().Name(), "frmPanelOnly");
        walk.Click("optWall(1)");
    }
    // The lites as "width x height".
    static std::vector<std::string> Lites() {
        std::vector<std::string> sizes;
        for (const auto& p : mGlass::GlassPieces().Pieces)
            sizes.push_back(std::to_string(p->PanelWidth) + " x " + std::to_string(p->PanelHeight));
        return sizes;
    }

    ProgramWalk walk{FixaraProgram()};
};

// What a dealer can set in the dialog: each box, list and command by name.
std::set<std::string> Settable(const forms::Form& f) {
    std::set<std::string> names;
    for (const forms::Control* c : f.Controls())
        if (!dynamic_cast<const forms::Label*>(c) && !dynamic_cast<const forms::Frame*>(c))
            names.insert(c->Path());
    return names;
}

TEST_F(FixaraOptions, TheDialogHoldsThePanelsOptionsAndNoDoorBox) {
    OpenUnit();
    std::set<std::string> shown;
    std::string halfCaption;
    walk.inside["frmOptions"] = [&](forms::Form& f) {
        shown = Settable(f);
        if (const forms::Control* half = f.Find("ckHalfPanels"))
            halfCaption = dynamic_cast<const forms::CheckBox&>(*half).Caption();
        walk.Click("Continue");
    };
    walk.Click("options");
    const std::set<std::string> want{
        "Bev",          "Sqr",           "ckOffsetClamps",  "ckThumb",       "ckIncludeGTG",
        "gtgOpt",       "ckLargeClamps", "ckMouseEarLarge", "ckManualClips", "ckGlassOnly",
        "ckNoChannel",  "ckNoInstall",   "ckMiterHeaders",  "ckPellor",      "ckPellorWash",
        "ckHalfPanels", "sQty",          "hEdge",           "cmbNone",       "cmbLow",
        "cmbHigh",      "cmbClip",       "cmbClamp",        "cmbWNone",      "cmbWLow",
        "cmbWHigh",     "cmbWClip",      "cmbWClamp",       "Continue",      "mnuUnlock"};
    EXPECT_EQ(shown, want);
    EXPECT_EQ(halfCaption, "Use 1/2\" Glass on Panels");
}

// No threshold is taken off a fixed panel, whatever the unit holds.
TEST_F(FixaraOptions, AThresholdInTheUnitLeavesTheLitesWhole) {
    OpenUnit();
    EXPECT_EQ(Lites(), std::vector<std::string>{"39.812500 x 79.937500"});
    Unit().Threshold = true;
    ActiveForm()->display();
    EXPECT_EQ(Lites(), std::vector<std::string>{"39.812500 x 79.937500"});
}

// The one box: every lite 1/2-inch glass, the customer glass to choose again.
TEST_F(FixaraOptions, TheHalfInchBoxMakesTheWholeUnitHalfInch) {
    OpenUnit();
    Unit().DoorGlass.Description = Unit().PanelGlass.Description = "Customer's own";
    walk.inside["frmOptions"] = [this](forms::Form&) {
        walk.Click("ckHalfPanels");
        walk.Click("Continue");
    };
    walk.Click("options");
    EXPECT_TRUE(Unit().TvnPnlHalf);
    EXPECT_TRUE(Unit().LPnlHalf && Unit().RPnlHalf);
    EXPECT_EQ(Unit().DoorGlass.Description, "");
    EXPECT_EQ(Unit().PanelGlass.Description, "");
    EXPECT_EQ(walk.Top().Caption(), "Tevana Panel 1/2\" glass");
    ASSERT_EQ(mGlass::GlassPieces().Pieces.size(), 1u);
    EXPECT_EQ(mGlass::GlassPieces().Pieces[0]->GlassDesc1, "1/2");
    // Opened again the box shows the unit's glass and leaves the customer
    // glass chosen since.
    Unit().PanelGlass.Description = "Chosen again";
    bool ticked = false;
    walk.inside["frmOptions"] = [&](forms::Form& f) {
        ticked = f.Get<forms::CheckBox>("ckHalfPanels").Value() == forms::vbChecked;
        walk.Click("Continue");
    };
    walk.Click("options");
    EXPECT_TRUE(ticked);
    EXPECT_EQ(Unit().PanelGlass.Description, "Chosen again");
}

// Another button than the left copies the preview and keeps where the last
// left press was, so a right drag pans from there.
TEST_F(FixaraOptions, ARightPressCopiesThePreviewAndKeepsTheLeftPress) {
    OpenUnit();
    forms::Control& pic = walk.Find("pic1s");
    forms::Host& h = forms::host();
    pic.UserMouse(0, forms::vbLeftButton, 0, 40, 30);
    EXPECT_EQ(h.ClipboardGetPicture(), nullptr);
    h.ClipboardSetText("the dealer's text");
    for (int button : {forms::vbRightButton, forms::vbMiddleButton}) {
        h.ClipboardSetPicture(nullptr);
        pic.UserMouse(0, button, 0, 90, 70);
        EXPECT_NE(h.ClipboardGetPicture(), nullptr) << button;
    }
    // Not emptied first.
    EXPECT_EQ(h.ClipboardGetText(), "the dealer's text");
    pic.UserMouse(1, forms::vbRightButton, 0, 41, 31);
    EXPECT_DOUBLE_EQ(scene::View().PanX, 30);
    EXPECT_DOUBLE_EQ(scene::View().PanY, 30);
}

}  // namespace
}  // namespace heavyglass
