/*
 * Drives the glass detail view and its print under five programs. A test fills the global list of
 * glass pieces, opens the view on it, then hovers over or clicks the number labels, or prints.
 * What was printed is read back from the printer's log, as places of pictures or as lines of text.
 * The pieces have to be in the list before the view shows them, and the program has to be running
 * before the view is built, since the program decides which controls it has.
 */
#include "heavyglass/common/documents/glass_show.h"

#include <gtest/gtest.h>

#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/parts/frm_parts_show.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/draw/picture.h"
#include "platform/print/printer.h"

namespace heavyglass {
namespace {

using testing::ProgramRun;

struct CutoutDoor : DrawDoor {
    void Cut(const std::string& name, int edge) { AddCutoutAt(name, edge); }
};

// The unit's lites: a door with `cutouts` pictured cut-outs, then panels.
class GlassShowTest : public ::testing::TestWithParam<const Program*> {
  protected:
    // The pieces are global, so they are emptied before and after each test; otherwise one test's
    // lites would be numbered in the next.
    GlassShowTest() { mGlass::GlassPieces() = mGlass::GlassBuild{}; }
    ~GlassShowTest() override { mGlass::GlassPieces() = mGlass::GlassBuild{}; }
    template <class Lite>
    Lite& Add(float w, float h) {
        // The glass and the size are set before ProcessData works on them. The reference stays
        // good after the move, because only the pointer moves into the list and the lite stays
        // where it is.
        auto lite = std::make_unique<Lite>();
        lite->GlassDesc1 = "3/8";
        lite->GlassDesc2 = "Clear";
        lite->PanelWidth = w;
        lite->PanelHeight = h;
        lite->ProcessData();
        Lite& ref = *lite;
        mGlass::GlassPieces().Pieces.push_back(std::move(lite));
        return ref;
    }
    void Unit(int cutouts, int panels) {
        // The door goes in first and so is lite 1. Its cut-outs alternate between edges 1 and 2,
        // and the panels grow an inch at a time from 20, so no two have the same width.
        CutoutDoor& door = Add<CutoutDoor>(30, 72);
        for (int i = 0; i < cutouts; ++i) door.Cut("Cut" + std::to_string(i), 1 + i % 2);
        for (int i = 0; i < panels; ++i) Add<DrawLeftPanel>(20 + i, 72);
    }
    frmGlassShow& Open() {
        view.Show(forms::vbModal);
        return view;
    }
    // The places of the pictures the print painted, "x,y".
    std::vector<std::string> Printed() {
        // Printing goes to a file in the temporary folder, and the box that reports it is answered
        // in advance. The log is cleared first so that only this print is read.
        print::Printer& printer = print::CurrentPrinter();
        printer.Configure({.fileFolder = run.home / "Printed", .fallbackFolder = {}});
        printer.EnableLog(true);
        printer.ClearLog();
        run.host.Answer("The glass detail was saved as ", "OK");
        view.mnuPrint_Click();
        std::vector<std::string> places;
        for (const std::string& l : printer.Log())
            if (l.rfind("PaintPicture ", 0) == 0) {
                // The place is the word after " at ": a line with "at 250,250 " gives "250,250".
                const size_t at = l.find(" at ") + 4;
                places.push_back(l.substr(at, l.find(' ', at) - at));
            }
        printer.EnableLog(false);
        return places;
    }

    // Declared before the view, so that the program is already running when the view is built and
    // still there when it is destroyed.
    ProgramRun run{GetParam() ? *GetParam() : kSwingara};
    frmGlassShow view;
};

class GlassDetailView : public GlassShowTest {};

TEST_P(GlassDetailView, NumbersOfTheLitesAndHoverShowsThem) {
    Unit(0, 2);
    frmGlassShow& v = Open();
    EXPECT_EQ(v.Caption(), "Glass Detail");
    for (int i = 1; i <= frmGlassShow::kNumberLabels; ++i)
        EXPECT_EQ(v.Label2(i).Caption(), i <= 3 ? std::to_string(i) : "") << i;
    ASSERT_EQ(v.ShownLite(), 1);
    // Kept to compare with later: the same picture after a hover means that nothing was drawn
    // again.
    const auto first = v.Document.Picture();
    ASSERT_TRUE(first);
    // The shown lite and an empty label: nothing is drawn again.
    v.Label2_MouseMove(1);
    v.Label2_MouseMove(4);
    EXPECT_EQ(v.Document.Picture(), first);
    EXPECT_EQ(v.Label2(1).ForeColor(), 255);
    v.Label2_MouseMove(3);
    EXPECT_EQ(v.ShownLite(), 3);
    EXPECT_NE(v.Document.Picture(), first);
    // Hovering over the shown lite a second time must leave its label marked and the earlier one
    // unmarked.
    v.Label2_MouseMove(3);
    EXPECT_EQ(v.Label2(3).ForeColor(), 255);
    EXPECT_EQ(v.Label2(1).ForeColor(), 0);
}

TEST_P(GlassDetailView, AClickTellsThePriceMeasures) {
    Unit(0, 0);
    frmGlassShow& v = Open();
    run.host.Answer("Weight: ", "OK");
    v.Label2(1).Click();
    const auto& box = run.host.Boxes().back();
    EXPECT_EQ(box.title, "Glass Pricing Details");
    EXPECT_NE(box.text.find("\r\nIs Monolithic: "), std::string::npos);
    EXPECT_NE(box.text.find("\r\nNotches: 0"), std::string::npos);
}

// Every pictured cut-out is printed, the fifth as well.
TEST_P(GlassDetailView, PrintPutsTheCutoutsBesideTheDrawing) {
    Unit(0, 0);
    Open();
    EXPECT_EQ(Printed(), std::vector<std::string>{"250,250"});
    // Without this the new door would be lite 2, and the view would still show the one without
    // cut-outs.
    mGlass::GlassPieces() = mGlass::GlassBuild{};
    Unit(5, 0);
    view.ShowLite(1);
    ASSERT_EQ(view.CutoutPic().size(), 5u);
    // 160 x 110 pixels each, rows 110 + 10 pixels apart.
    const std::vector<std::string> pairs = {"250,250",   "6000,500",  "6000,2300",
                                            "8400,2300", "6000,4100", "8400,4100"};
    const std::vector<std::string> column = {"250,250",   "5800,1500", "5800,3300",
                                             "5800,5100", "5800,6900", "5800,8700"};
    const std::vector<std::string> pivotPairs = {"250,250",   "5200,500",  "5200,2300",
                                                 "7200,2300", "5200,4100", "7200,4100"};
    const std::vector<std::string> oneColumn = {"250,250",   "7000,500",  "7000,2300",
                                                "7000,4100", "7000,5900", "7000,7700"};
    const Program* p = GetParam();
    EXPECT_EQ(Printed(), p == &kGlidara                    ? column
                         : p == &kAxlara                   ? pivotPairs
                         : p == &kTurnara || p == &kFixara ? oneColumn
                                                           : pairs);
}

// A unit of two leaves, a transom and five panels a side: every lite has
// its number.
TEST_P(GlassDetailView, EveryLiteOfAFullUnitHasItsNumber) {
    Unit(0, 14);
    frmGlassShow& v = Open();
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(v.Label2(i).Caption(), std::to_string(i)) << i;
    v.Label2_MouseMove(15);
    EXPECT_EQ(v.ShownLite(), 15);
}

// Glidara's running rail: both views show its cut instructions, and the
// glass print puts them at the page's top left.
TEST_P(GlassDetailView, TheRunningRailsCutInstructions) {
    const bool rail = GetParam() == &kGlidara;
    UnitState& u = SharedVariables::Unit();
    u.cutInst1 = "Cut rail to 96";
    u.cutInst2 = "Holes at 2, 94";
    u.cutInst3 = "Stop at 48";
    Unit(0, 0);
    Open();
    frmPartsShow parts;
    // The button exists only under Glidara and is null elsewhere. The parts view is never shown
    // here, so its button must come from construction alone.
    ASSERT_EQ(view.Command1 != nullptr, rail);
    ASSERT_EQ(parts.Command1 != nullptr, rail);
    print::Printer& printer = print::CurrentPrinter();
    printer.Configure({.fileFolder = run.home / "Printed", .fallbackFolder = {}});
    printer.EnableLog(true);
    printer.ClearLog();
    run.host.Answer("The glass detail was saved as ", "OK");
    view.mnuPrint_Click();
    std::vector<std::string> lines;
    // The cut is made at the last " at ", because the second instruction, "Holes at 2, 94",
    // contains one itself.
    for (const std::string& l : printer.Log())
        if (l.rfind("Print ", 0) == 0) lines.push_back(l.substr(0, l.rfind(" at ")));
    printer.EnableLog(false);
    // The other programs print no instructions even though the unit has them. The test ends here
    // for them, as the checks below use the buttons.
    if (!rail) {
        EXPECT_TRUE(lines.empty());
        return;
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Print \"Cut rail to 96\"", "Print \"Holes at 2, 94\"",
                                        "Print \"Stop at 48\""}));
    EXPECT_EQ(view.Command1->ToolTipText(), "Running Rail - Cut Instructions");
    for (forms::CommandButton* button : {view.Command1, parts.Command1}) {
        run.host.Answer("Cut rail", "OK");
        button->Click();
        EXPECT_EQ(run.host.Boxes().back().text, "Cut rail to 96\r\nHoles at 2, 94\r\nStop at 48");
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, GlassDetailView,
                         ::testing::Values(&kSwingara, &kGlidara, &kAxlara, &kTurnara, &kFixara));

}  // namespace
}  // namespace heavyglass
