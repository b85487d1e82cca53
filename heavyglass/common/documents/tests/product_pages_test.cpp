// The pivot doors' pages over a small product form: the unit line's title,
// the written unit description of Axlara and of Turnara as the lines they
// print, and the door glass page's KD note and cut-out pictures.
#include "heavyglass/common/documents/product_pages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "heavyglass/common/documents/cut_sheet.h"
#include "heavyglass/common/documents/glass_show.h"
#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/testing/canvas_texts.h"
#include "heavyglass/common/testing/panel_slots.h"
#include "heavyglass/common/testing/product_form.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/draw/picture.h"

namespace heavyglass {
namespace {

using SharedVariables::Unit;
using testing::ProgramRun;

// The controls the pivot pages read of the product form.
class PivotForm : public testing::ProductForm {
  public:
    // Door and unit are both 80 high, so no height is left for a transom until a test raises the
    // unit.
    PivotForm() {
        DoorStyle.SetText("Curb to Soffit");
        cmbColor.SetText("Silver");
        cmbDrGlass.SetText("Clear");
        cmbHingeType.SetText("P10 Series - Standard");
        txtDoorWidth.SetText("30");
        txtDrHeight.SetText("80");
        txtDrHeight2.SetText("80");
        txtUnitHeight.SetText("80");
    }
    // The argument is ignored; a test flips the flag to get a notch off the standard.
    bool IsStandardNotch(bool) override { return standardNotch; }
    bool standardNotch = true;

    // The members are built before the constructor's body runs, which is why the body can already
    // set their texts.
    forms::ComboBox& DoorStyle = Add<forms::ComboBox>("DoorStyle");
    forms::ComboBox& cmbColor = Add<forms::ComboBox>("cmbColor");
    forms::TextBox& txtColor = Add<forms::TextBox>("txtColor");
    forms::ComboBox& cmbDrGlass = Add<forms::ComboBox>("cmbDrGlass");
    forms::ComboBox& cmbHingeType = Add<forms::ComboBox>("cmbHingeType");
    forms::TextBox& txtDoorWidth = Add<forms::TextBox>("txtDoorWidth");
    forms::TextBox& txtDrHeight = Add<forms::TextBox>("txtDrHeight");
    forms::TextBox& txtDrHeight2 = Add<forms::TextBox>("txtDrHeight2");
    forms::TextBox& txtUnitHeight = Add<forms::TextBox>("txtUnitHeight");
    forms::CheckBox& ckGlassKD = Add<forms::CheckBox>("ckGlassKD");
    // At 15 units a pixel this is 300 x 250 pixels, the size by which the notch test knows a
    // template picture.
    forms::PictureBox& nchPic = Add<forms::PictureBox>("nchPic", {.width = 4500, .height = 3750});
};

// A unit with each program's standard gaps.
void StandardGaps() {
    // The gaps come from the program running at the time of the call, so it has to follow any
    // change of program that should start from standard gaps.
    UnitState& u = Unit();
    const DoorGaps& g = RunningProgram().StandardGaps;
    u.drBtmGap = g.BtmGap, u.drDeduct = g.Deduct, u.drTopGap = g.TopGap, u.drHdrGap = g.HdrGap;
}

class PivotPagesTest : public ::testing::Test {
  protected:
    PivotPagesTest() { StandardGaps(); }
    // Switches the program in mid-test and sets the gaps anew, so that the former program's gaps
    // are not taken for deviations. The parameter's type is qualified because this method hides
    // the name Program inside the class.
    void Program(const heavyglass::Program& p) {
        Start().Program = &p;
        StandardGaps();
    }
    // The description's lines, trimmed of their blanks at the ends.
    std::vector<std::string> Described() {
        // The description is printed afresh on each call, so a change to the unit or the form
        // shows in the very next check.
        return testing::PrintedLines(
            [this](draw::Picture& page) { form.PrintUnitDescription(page); });
    }
    bool Has(const std::string& line) { return testing::HasLine(Described(), line); }
    // For lines whose rest varies or does not matter, and for checking that no line of a kind is
    // printed at all.
    bool HasStart(const std::string& start) {
        return testing::AnyLine(Described(),
                                [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }

    // Built before the form and before the constructor's body, which reads the running program's
    // gaps.
    ProgramRun run{kAxlara};
    PivotForm form;
};

TEST_F(PivotPagesTest, TheTitleIsTheDoorStyleFinishAndGlass) {
    form.DoorStyle.SetText("Curb to Header");
    // Which title is built depends on the pages passed in, not on the running program: Axlara is
    // running for both of these. The viewer's own title follows the running program.
    EXPECT_EQ(PivotUnitTitle(*kAxlara.Pages), "Curb to Header  Silver  Clear");
    EXPECT_EQ(PivotUnitTitle(*kTurnara.Pages), "Curb to Header  Silver() ~ Clear");
    frmMLine viewer;
    EXPECT_EQ(viewer.UnitTitle(false), "Curb to Header  Silver  Clear");
    Start().Program = &kSwingara;
    EXPECT_EQ(viewer.UnitTitle(false), "Swingara  Silver  Clear");
}

// Axlara's deductions line: only off the standards, the door style's own
// top gap named.
TEST_F(PivotPagesTest, AxlarasDeductionsLineNamesWhatIsOffItsStandard) {
    struct Case {
        const char* style;
        double btm, hdr, top;
        bool inlineDeduct, panel;
        const char* line;  // null: none
    };
    // The standards here are 0.4375 at the bottom and top and 0.125 to the header. The second case
    // has 0.25 to the header and so prints "-Top to Header :0.25". In the last two, the inline
    // deduct is named only when the right side holds an inline panel.
    const Case cases[] = {
        {"Curb to Header", .4375, .125, .4375, false, false, nullptr},
        {"Curb to Header", .4375, .25, .4375, false, false,
         "Non-Standard Door Deductions;  -Top to Header :0.25"},
        {"Curb to Transom", .4375, .25, .4375, false, false,
         "Non-Standard Door Deductions;  -Top to Transom :0.25"},
        // The top gap to a soffit is named only with another deduct off.
        {"Curb to Soffit", .4375, .125, .5, false, false, nullptr},
        {"Curb to Soffit", .5, .125, .5, false, false,
         "Non-Standard Door Deductions;  -Bottom:0.5 -Top to Soffit :0.5"},
        {"Curb to Soffit", .5, .125, .4375, true, true,
         "Non-Standard Door Deductions;  -Bottom:0.5 -Door deduct from inline"},
        {"Curb to Soffit", .4375, .125, .4375, true, false, "Non-Standard Door Deductions; "},
    };
    for (const Case& k : cases) {
        UnitState& u = Unit();
        form.DoorStyle.SetText(k.style);
        u.drBtmGap = k.btm, u.drHdrGap = k.hdr, u.drTopGap = k.top;
        u.drDeductInline = k.inlineDeduct;
        // The slot is emptied again when a case has no panel, so that the panel of an earlier case
        // does not carry over.
        u.RightSlots[0] = k.panel ? testing::Slot("Lev Inline", 10, 180) : PanelSlot{};
        EXPECT_EQ(HasStart("Non-Standard Door Deductions"), k.line != nullptr) << k.line;
        // Has takes a string, which cannot be made from the null of a case that expects no line.
        if (k.line) {
            EXPECT_TRUE(Has(k.line)) << k.line;
        }
    }
}

TEST_F(PivotPagesTest, TurnaraNamesTheInlineDeductFirstAndKnowsNoHeaderGap) {
    Program(kTurnara);
    UnitState& u = Unit();
    form.DoorStyle.SetText("Curb to Header");
    // A header gap this far off would give Axlara a line; Turnara prints none for it.
    u.drHdrGap = 3;
    EXPECT_FALSE(HasStart("Non-Standard Door Deductions"));
    u.drBtmGap = 0.5;
    // Turnara names the inline deduct with no inline panel in the slots, and puts it before the
    // bottom gap, where Axlara puts the bottom first.
    u.drDeductInline = true;
    EXPECT_TRUE(Has("Non-Standard Door Deductions;  -Door deduct from inline -Bottom:0.5"));
}

TEST_F(PivotPagesTest, AnAngledWallPrintsABlockInTurnaraOnly) {
    // Both programs list the wall among the left side's panels; only Turnara adds a block of its
    // own about the corner.
    Unit().LeftSlots[0].Kind = "Wall  45 deg";
    EXPECT_FALSE(HasStart("Wall  45 deg:"));
    EXPECT_TRUE(Has("Left wall:  ~ Wall  45 deg"));
    Program(kTurnara);
    EXPECT_TRUE(Has("Wall  45 deg: The corner is NOT mitered. "));
    EXPECT_TRUE(Has(" Left wall  ~ Wall  45 deg"));
}

TEST_F(PivotPagesTest, ACurbToTransomDoorNamesItsFixedTransom) {
    form.DoorStyle.SetText("Curb to Transom");
    // The transom is the unit height less the door height: 92 - 80 = 12 inches. With 83 only 3
    // inches are left.
    form.txtUnitHeight.SetText("92");
    EXPECT_TRUE(Has(", with 12\" Fixed transom. "));
    form.txtUnitHeight.SetText("83");  // under four inches: no transom
    EXPECT_FALSE(HasStart(", with "));
    form.txtUnitHeight.SetText("92");
    Program(kTurnara);
    EXPECT_FALSE(HasStart(", with "));
}

TEST_F(PivotPagesTest, TheDoorBlockOfEachProgram) {
    UnitState& u = Unit();
    // Only Turnara's line names the base plate, so Axlara's checks below do not depend on this
    // value.
    u.BasePlate = 2;
    form.ckGlassKD.SetValue(forms::vbChecked);
    EXPECT_TRUE(Has("Door: P10 Series - Standard KD THIS PANEL."));
    EXPECT_TRUE(Has("6\" C-Pull (alum) 3\" from edge 32\" from bottom "));
    EXPECT_TRUE(Has("No Seal @ Hinge, No Seal @ Strike, No Drip Sweep, "));
    Program(kTurnara);
    EXPECT_TRUE(Has("Door: KD THIS PANEL."));
    EXPECT_TRUE(Has("6\" C-Pull (alum) 3\" from edge 32\" from bottom , "));
    EXPECT_TRUE(Has("No Seal @ Hinge No Seal @ Strike, No Drip Sweep, Grey Base Plate"));
    EXPECT_TRUE(Has("30 Width , 80 Door Ht Left , 80 Door Ht Right, 80 Unit height, "));
    // The flag is read at the next print, so the form's door fields can stay filled in.
    u.noDoor = true;
    EXPECT_TRUE(Has("No Door"));
}

TEST_F(PivotPagesTest, PanelOptionsFollowThePanelsAndTheProgramsLines) {
    UnitState& u = Unit();
    // These options are set before there is any panel, to show that they print nothing by
    // themselves.
    u.ClampEdge = 6;
    u.PanelInstall = 3;
    EXPECT_FALSE(Has("Selected Panel U-Channel Options:"));
    u.LeftSlots[0] = testing::Slot("Lev Return", 20, 90);
    EXPECT_TRUE(Has("Selected Panel U-Channel Options:"));
    EXPECT_TRUE(Has(" Clamps 6\" from top/btm. "));
    EXPECT_TRUE(Has("To Soffit with Clamps"));
    // The panel option is still 3; the door style alone takes the soffit line away.
    form.DoorStyle.SetText("Curb to Header");
    EXPECT_FALSE(Has("To Soffit with Clamps"));
    form.standardNotch = false;
    EXPECT_TRUE(Has("Non-Standard Axlara Notch Dimensions:"));
    // The clamp edge and the notch flag keep their values, so it is the change of program that
    // removes both lines.
    Program(kTurnara);
    EXPECT_FALSE(HasStart(" Clamps "));
    EXPECT_FALSE(HasStart("Non-Standard Axlara"));
    // The hinged door keeps its own description.
    Start().Program = &kSwingara;
    EXPECT_TRUE(Described().empty());
}

struct PivotCutDoor : DrawDoor {
    // The cut-outs all go on edge 1; the distance matters only to the notch test.
    void Cut(const std::string& name, double distance = 0) { AddCutoutAt(name, 1, distance); }
};

class PivotGlassPageTest : public PivotPagesTest {
  protected:
    PivotGlassPageTest() {
        mGlass::GlassPieces() = mGlass::GlassBuild{};
        mGlass::ResetPriceTable();
        // The list takes over the door, and the plain pointer kept in the fixture lets a test add
        // cut-outs later. It holds until the destructor empties the list.
        auto lite = std::make_unique<PivotCutDoor>();
        lite->GlassDesc1 = "3/8";
        lite->GlassDesc2 = "Clear";
        lite->PanelWidth = 30;
        lite->PanelHeight = 80;
        lite->ProcessData();
        door = lite.get();
        mGlass::GlassPieces().Pieces.push_back(std::move(lite));
        // The table was just reset, so it ends up with one row beside the one lite.
        mGlass::GlassPriceTable().emplace_back();
    }
    ~PivotGlassPageTest() override { mGlass::GlassPieces() = mGlass::GlassBuild{}; }
    // The pictures painted on the door's page: "WxH at x,y".
    std::vector<std::string> Painted() {
        frmMLine v;
        draw::Picture& page = v.Document.Canvas();
        // Logging has to be on before the page is printed, or there would be nothing to read back.
        page.EnableLog(true);
        v.PrintGlassPage(1);
        std::vector<std::string> painted;
        for (const std::string& l : page.Log())
            if (l.rfind("PaintPicture ", 0) == 0) {
                // Drops the 13 characters of "PaintPicture " and then cuts at the first blank
                // after the place, which leaves for example "160x110 at 5500,3500".
                const std::string rest = l.substr(13);
                painted.push_back(rest.substr(0, rest.find(' ', rest.find(" at ") + 4)));
            }
        // The viewer and its page end with this call, so the log is copied for tests that look for
        // texts.
        log = page.Log();
        return painted;
    }
    PivotCutDoor* door = nullptr;
    std::vector<std::string> log;
};

// Every cut-out gets its picture, the fifth too: a notch its template,
// a glass-to-glass hinge cut-out its name.
TEST_F(PivotGlassPageTest, EveryCutoutIsPicturedInTheProgramsPlaces) {
    for (int i = 0; i < 4; ++i) door->Cut("Cut" + std::to_string(i));
    door->Cut("GTG45_HD");
    const std::vector<std::string> axlara = {"160x110 at 5500,3500", "160x110 at 5500,5250",
                                             "160x110 at 7500,5250", "160x110 at 5500,7000",
                                             "160x110 at 7500,7000"};
    auto cutouts = [&] {
        std::vector<std::string> p = Painted();
        // Past the logo and the shop drawing.
        p.erase(p.begin(), p.begin() + 2);
        return p;
    };
    EXPECT_EQ(cutouts(), axlara);
    Program(kTurnara);
    // One column, with rows 1660 apart: a picture is 110 x 15 = 1650 high and 10 units separate it
    // from the next. Axlara's list above has the first picture alone and then pairs, 2000 across
    // and 1750 down.
    const std::vector<std::string> turnara = {"160x110 at 7000,3500", "160x110 at 7000,5160",
                                              "160x110 at 7000,6820", "160x110 at 7000,8480",
                                              "160x110 at 7000,10140"};
    EXPECT_EQ(cutouts(), turnara);
}

TEST_F(PivotGlassPageTest, PivotNotchesTakeTheirTemplateWithTheirOwnDistance) {
    UnitState& u = Unit();
    // The unit's hinge edge of 1.75 differs from the 2.5 given to the cut-outs, so the text on the
    // template shows which of the two was used.
    u.HngType = 1, u.nchHole = .5, u.nchSpan = 1.875, u.nchEdge = 1.25, u.HngEdge = 1.75;
    door->Cut("Standard_Notch", 2.5);
    door->Cut("Standard_Notch_Btm", 2.5);
    // The templates are drawn on the form's own picture box, whose log is separate from the
    // page's.
    form.nchPic.Canvas().EnableLog(true);
    const std::vector<std::string> painted = Painted();
    ASSERT_EQ(painted.size(), 4u);  // the logo, the drawing, two templates
    EXPECT_EQ(painted[2].substr(0, 7), "300x250");
    EXPECT_EQ(painted[3].substr(0, 7), "300x250");
    // The hinge distance on the template is the cut-out's, not the unit's.
    const auto texts = testing::Printed(form.nchPic.Canvas());
    EXPECT_TRUE(
        std::any_of(texts.begin(), texts.end(), [](const auto& t) { return t.first == "2 1/2"; }));
    // Turnara pictures the same notch at the usual cut-out size instead of with the template.
    Program(kTurnara);
    EXPECT_EQ(Painted()[2].substr(0, 7), "160x110");
}

TEST_F(PivotGlassPageTest, TheKdDoorNoteStandsAtTheLeftMargin) {
    form.ckGlassKD.SetValue(forms::vbChecked);
    // Called for the log it leaves behind; the list of pictures is not needed.
    Painted();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        // Only the left place, 255, is checked; the height on the page is left open.
        return l.rfind("Print \"Customer Supplies This Panel (KD)\" at 255,", 0) == 0;
    }));
}

}  // namespace
}  // namespace heavyglass
