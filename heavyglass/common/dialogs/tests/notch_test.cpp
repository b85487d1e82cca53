// The notch dialog of Glidara's fixed and extra panels: what it shows of a
// stored notch, what Save and Remove Notch hand back, the second notch's
// rules, and a word typed for a size, which is refused rather than taken
// as 0 (which would remove the notch).
#include "heavyglass/common/dialogs/notch.h"

#include <gtest/gtest.h>

#include <memory>

#include "heavyglass/common/dialogs/tests/dialog_fixture.h"

namespace heavyglass {
namespace {

// Drives the notch dialog through a product form whose two notches are plain fields, so a test can
// preset a notch and read back what was handed over. The fixture makes that form active before any
// dialog opens, Open picks the panel by its location, and the tests then work the controls as a
// user would. Reads and writes share the same fields, so a save is there at the next opening, and
// handed counts the saves of each panel.
class NotchForm : public testing::DialogProductForm {
  public:
    std::optional<PanelNotch> FixedNotch() const override { return fixed; }
    std::optional<PanelNotch> ExtraNotch() const override { return extra; }
    // Location 0 is the fixed panel and any other the extra one, but handed has two entries, so
    // panelLoc must be 0 or 1.
    void SetPanelNotch(int panelLoc, const PanelNotch& notch) override {
        (panelLoc == 0 ? fixed : extra) = notch;
        ++handed[panelLoc];
    }
    PanelNotch fixed, extra;
    int handed[2] = {0, 0};
};

class NotchTest : public ::testing::Test {
  protected:
    NotchTest() {
        SetActiveForm(&form);
        form.Show();
        run.host.AnswerOthers(std::string("OK"));
    }
    // A refused save leaves the dialog loaded, so it is unloaded while the form it works on still
    // stands.
    ~NotchTest() override {
        if (dialog && dialog->IsLoaded()) dialog->Unload();
        form.Unload();
        SetActiveForm(nullptr);
    }
    // The reference holds until the next Open, which replaces the dialog. panelLoc is set before
    // Show so that the right notch is loaded.
    frmNotch& Open(int panelLoc) {
        dialog = std::make_unique<frmNotch>();
        dialog->panelLoc = panelLoc;
        dialog->Show(forms::vbModal);
        return *dialog;
    }
    static void Type(forms::TextBox& box, const std::string& text) { box.UserText(text); }

    testing::ProgramRun run;
    NotchForm form;
    std::unique_ptr<frmNotch> dialog;
};

TEST_F(NotchTest, EighthsReadAndShowBothWays) {
    // A positive level is a drop and a negative one a rise, so -0.375 reads "3/8 rise".
    const std::pair<double, const char*> levels[] = {
        {0, "Level"}, {0.125, "1/8 drop"}, {-0.375, "3/8 rise"}, {0.875, "7/8 drop"}};
    for (const auto& [v, text] : levels) {
        EXPECT_EQ(NotchLevelText(v), text);
        EXPECT_DOUBLE_EQ(NotchLevelValue(text), v) << text;
    }
    const std::pair<double, const char*> plumbs[] = {
        {0, "Plumb"}, {0.5, "1/2 out"}, {-0.25, "1/4 in"}};
    for (const auto& [v, text] : plumbs) {
        EXPECT_EQ(NotchPlumbText(v), text);
        EXPECT_DOUBLE_EQ(NotchPlumbValue(text), v) << text;
    }
    // Values off the list, such as a sixteenth or a whole inch of plumb, give no text at all
    // rather than the nearest entry.
    EXPECT_FALSE(NotchLevelText(0.0625));
    EXPECT_FALSE(NotchPlumbText(1));
}

TEST_F(NotchTest, AFirstNotchIsSavedAndTheSecondShowsOnceItHasASize) {
    frmNotch& d = Open(0);
    EXPECT_EQ(d.txtButtressWidth.Text(), "0");
    EXPECT_EQ(d.cmbLevel1.Text(), "Level");
    EXPECT_EQ(d.cmbBP1.Text(), "Plumb");
    EXPECT_FALSE(d.frmNotch2.Visible());
    Type(d.txtButtressWidth, "4");
    EXPECT_FALSE(d.frmNotch2.Visible());
    Type(d.txtButtressHeight, "6");
    EXPECT_TRUE(d.frmNotch2.Visible());
    d.cmbLevel1.SetText("1/8 drop");
    d.cmbBP1.SetText("1/4 in");
    d.cmdSave.UserClick();
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_EQ(form.handed[0], 1);
    EXPECT_DOUBLE_EQ(form.fixed.Seat, 4);
    EXPECT_DOUBLE_EQ(form.fixed.Rise, 6);
    EXPECT_DOUBLE_EQ(form.fixed.SeatLev, 0.125);
    EXPECT_DOUBLE_EQ(form.fixed.RisePlm, -0.25);
}

TEST_F(NotchTest, AStoredNotchShowsAndZeroOrRemoveClearsBoth) {
    form.extra = {.Seat = 4, .Seat2 = 3, .Rise = 6, .Rise2 = 10, .SeatLev = -0.375, .RisePlm = 0.5};
    frmNotch& d = Open(1);
    EXPECT_EQ(d.cmbLevel1.Text(), "3/8 rise");
    EXPECT_EQ(d.cmbBP1.Text(), "1/2 out");
    EXPECT_TRUE(d.frmNotch2.Visible());
    Type(d.txtButtressHeight, "0");
    d.cmdSave.UserClick();
    // One zero size clears the whole notch, the stored seat of 4 and the second notch's 3 and 10
    // included.
    EXPECT_EQ(form.handed[1], 1);
    EXPECT_DOUBLE_EQ(form.extra.Seat, 0);
    EXPECT_DOUBLE_EQ(form.extra.Seat2, 0);
    EXPECT_DOUBLE_EQ(form.extra.Rise2, 0);
    // The save above left zeros, so a seat is put back to give Command1 something to clear.
    form.extra.Seat = 5;
    Open(1).Command1.UserClick();
    EXPECT_EQ(form.handed[1], 2);
    EXPECT_DOUBLE_EQ(form.extra.Seat, 0);
}

TEST_F(NotchTest, TheSecondNotchNeedsBothSizesAndAWordIsNoSize) {
    struct Case {
        const char *width, *height, *width2, *height2, *message;
    };
    const Case cases[] = {{"4", "6", "3", "0", "Second Notch Height cant be Zero"},
                          {"4", "6", "0", "3", "Second Notch Width cant be Zero"},
                          {"four", "6", "0", "0", nullptr}};
    for (const Case& c : cases) {
        frmNotch& d = Open(0);
        Type(d.txtButtressWidth, c.width);
        Type(d.txtButtressHeight, c.height);
        Type(d.txtButtressWidth2, c.width2);
        Type(d.txtButtressHeight2, c.height2);
        // Messages pile up over the cases, so each case counts from here and expects exactly one
        // more.
        const size_t before = run.host.Boxes().size();
        d.cmdSave.UserClick();
        EXPECT_TRUE(d.IsLoaded()) << c.width;
        EXPECT_EQ(form.handed[0], 0) << c.width;
        ASSERT_EQ(run.host.Boxes().size(), before + 1) << c.width;
        if (c.message) {
            EXPECT_EQ(run.host.Boxes().back().text, c.message);
        } else {
            // The case without a message text is the word "four", where the focus must be on the
            // box that holds it.
            EXPECT_EQ(d.ActiveControl(), &d.txtButtressWidth);
        }
        d.Unload();
    }
}

}  // namespace
}  // namespace heavyglass
