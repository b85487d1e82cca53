// Shop drawings of the lites, read from the picture's call log: edges,
// outages, dimensions, holes, notes and marks, and where they stand.
#include <gtest/gtest.h>

#include <algorithm>

#include "main/pricing/draw_bypass.h"
#include "main/pricing/draw_door.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/draw_trans.h"
#include "main/pricing/tests/lite_fixture.h"
#include "platform/draw/picture.h"
#include "platform/forms/form.h"

namespace hubara::testing {
namespace {

// The glass page's drawing box and the label that measures its text.
class Page : public forms::Form {
  public:
    Page() : Form("LitePage", "Page") {}
    forms::PictureBox& Doc2 = Add<forms::PictureBox>("Doc2", {.width = 9900, .height = 11000});
    forms::Label& Label7 = Add<forms::Label>("Label7", {});
};

class LiteDrawing : public LiteTest {
  protected:
    // Draws the lite and keeps the picture's call log.
    void Draw(GlassPiece& lite) {
        // The log is cleared before the lite is drawn and copied straight after, so that when a
        // test draws several lites its checks see the calls of the latest one alone.
        page_.Doc2.Canvas().EnableLog(true);
        page_.Doc2.Canvas().ClearLog();
        drawing_ = lite.DrawPanel(page_.Doc2, page_.Label7);
        log_ = page_.Doc2.Canvas().Log();
    }
    // Log lines that begin with `start`.
    std::vector<std::string> Calls(const std::string& start) const {
        std::vector<std::string> out;
        for (const std::string& l : log_)
            if (l.rfind(start, 0) == 0) out.push_back(l);
        return out;
    }
    bool Drawn(const std::string& start) const { return !Calls(start).empty(); }
    // The texts printed, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const std::string& l : Calls("Print \""))
            out.push_back(l.substr(7, l.rfind("\" at ") - 7));
        return out;
    }
    size_t Count(const std::string& text) const {
        // Whole texts are compared, so "762" is not counted in "762mm", nor "6" in "65".
        const std::vector<std::string> t = Texts();
        return static_cast<size_t>(std::count(t.begin(), t.end(), text));
    }
    // The log line that prints `text` (the first), empty without one.
    std::string PrintOf(const std::string& text) const {
        // The closing quote is part of the prefix, which keeps a short text from finding a longer
        // one that begins the same way.
        for (const std::string& l : Calls("Print \"" + text + "\"")) return l;
        return {};
    }

    Page page_;
    std::shared_ptr<draw::Picture> drawing_;
    std::vector<std::string> log_;
};

// A door with no outage, handle or edge work. Tests add the one feature they look at before
// drawing, so what changes in the log comes from that feature.
DrawDoor SquareDoor() {
    DrawDoor d;
    d.SetQuantity(1);
    d.SetGlassDesc1("3/8");
    d.SetGlassDesc2("Clear");
    d.SetPolishText("Polished");
    d.SetPanelWidth(30);
    d.SetPanelHeight(72);
    return d;
}

TEST_F(LiteDrawing, SquareDoorHasFourStraightEdgesAndFourDimensions) {
    DrawDoor d = SquareDoor();
    d.ProcessData();
    Draw(d);
    ASSERT_EQ(drawing_, page_.Doc2.Picture());
    // The outline is 180 by 432 px here and also for the 20 by 70 panels further down, so its
    // pixels do not follow the entered size. The margins are 80 px left, 85 right, 110 above and
    // 80 below, which puts the corners at 80,110 and 260,542.
    EXPECT_EQ(drawing_->PixelWidth(), 180 + 80 + 85);
    EXPECT_EQ(drawing_->PixelHeight(), 432 + 80 + 80 + 30);
    for (const char* edge :
         {"Line 80,110-260,110 color=0 width=2", "Line 80,110-80,542 color=0 width=2",
          "Line 80,542-260,542 color=0 width=2", "Line 260,110-260,542 color=0 width=2"})
        EXPECT_TRUE(Drawn(edge)) << edge;
    EXPECT_FALSE(Drawn("Line 80,110-260,110 color=0 style=3")) << "no outage";
    // Both widths are printed, above and below the lite, and both heights, left and right of it.
    // With nothing out of square the two of a pair agree.
    EXPECT_EQ(Count("30"), 2u);
    EXPECT_EQ(Count("72"), 2u);
    // Width dimensions at y 70 and 582, height dimensions at x 10 and 330.
    EXPECT_TRUE(Drawn("Line 80,70-260,70 color=0"));
    EXPECT_TRUE(Drawn("Line 80,582-260,582 color=0"));
    EXPECT_TRUE(Drawn("Line 10,110-10,542 color=0"));
    EXPECT_TRUE(Drawn("Line 330,110-330,542 color=0"));
    // Up and down arrows on both height lines, left and right on both widths.
    EXPECT_EQ(Calls("PaintPicture 5x10").size(), 4u);
    EXPECT_EQ(Calls("PaintPicture 10x5").size(), 4u);
    // The arrow is 5 px wide and starts at 8 to sit over the line at x 10. The lower one starts at
    // 532, so its 10 px end on the bottom edge at 542.
    EXPECT_TRUE(Drawn("PaintPicture 5x10 at 8,110 "));
    EXPECT_TRUE(Drawn("PaintPicture 5x10 at 8,532 "));
}

TEST_F(LiteDrawing, DoorNotesAndLogo) {
    DrawDoor d = SquareDoor();
    d.ProcessData();
    Draw(d);
    const std::vector<std::string> t = Texts();
    const std::vector<std::string> notes = {"Not to scale", "Textured View",      "Polished",
                                            "Weight: 75.6", "3/8 Clear tempered", "Bug"};
    // This must stop the test when texts are missing, because the next check steps back six
    // entries from the end.
    ASSERT_GE(t.size(), notes.size());
    // The notes are the last six texts, after the dimensions. The weight is 30 x 72 x 0.035 = 75.6
    // pounds, which needs the ProcessData call before the drawing.
    EXPECT_EQ(std::vector<std::string>(t.end() - 6, t.end()), notes);
    EXPECT_NE(PrintOf("3/8 Clear tempered").find("/8/bold"), std::string::npos);
    // The mark stands 3 px in from the left edge and 18 px above the bottom: 80 + 3 and 542 - 18.
    EXPECT_NE(PrintOf("Bug").find(" at 83,524 font=Script/11"), std::string::npos)
        << "no handle: bottom-left";

    DrawDoor rain = SquareDoor();
    rain.SetGlassDesc2("Rain");
    // The first argument is the side, 1 for left on a door. The mark moves to the opposite corner,
    // 260 - 20 = 240, to stay away from the handle.
    rain.AddHandle(1, 0, 3, 36, 0);
    rain.ProcessData();
    Draw(rain);
    EXPECT_NE(PrintOf("3/8 Rain tempered").find("/10/bold"), std::string::npos);
    EXPECT_NE(PrintOf("Bug").find(" at 240,524 "), std::string::npos) << "handle on the left";

    // The size as text is the key of the fixture's table. Once it is there, the same door is found
    // in stock and its drawing names the stock code in bold.
    stockSizes["30x72"] = "SG-3072";
    DrawDoor stock = SquareDoor();
    stock.ProcessData();
    Draw(stock);
    EXPECT_NE(PrintOf("Stock door glass").find("/bold"), std::string::npos);
    EXPECT_NE(PrintOf("SG-3072").find("/bold"), std::string::npos);
}

TEST_F(LiteDrawing, NegativeLeftPlumbShiftsTheTopOfTheLeftEdgeInward) {
    DrawDoor d = SquareDoor();
    // The top of the left edge moves in by 9 px, from 80 to 89. The shift is a sign and not a
    // measure: the -1/8 plumb of the right edge in the handle test also moves it 9 px.
    d.SetPlumbConditionL(-0.25f);
    d.ProcessData();
    Draw(d);
    EXPECT_TRUE(Drawn("Line 80,110-80,542 color=0 style=3")) << "true plumb";
    EXPECT_TRUE(Drawn("Line 89,110-80,542 color=0 width=2")) << "the real edge";
    // The width at the end of the prefix matters, because the true plumb line runs between the
    // same two points in style 3 and is expected.
    EXPECT_FALSE(Drawn("Line 80,110-80,542 color=0 width=2"));
    EXPECT_TRUE(Drawn("Line 64,100-89,110 color=0 style=2")) << "the leader";
    EXPECT_EQ(Count("-1/4"), 1u);
    // 30 - 1/4 = 29 3/4.
    EXPECT_EQ(Count("29 3/4"), 1u) << "the top is the width less the plumb";
    // The condition's label has no arrows: four on the widths, four on the heights.
    EXPECT_EQ(Calls("PaintPicture").size(), 8u);
}

TEST_F(LiteDrawing, DoorHandleHolesOnEitherEdge) {
    DrawDoor d = SquareDoor();
    // The arguments are the side, the pull's span, the distance from the edge, the height and the
    // towel bar. The span and the bar each add a hole, so this handle has three.
    d.AddHandle(1, 8, 3, 36, 6);
    d.ProcessData();
    Draw(d);
    // Lower hole 18 px in, 180 px up; the upper 42 px above; the bar 132 px on.
    EXPECT_TRUE(Drawn("Circle 98,362 r=3"));
    EXPECT_TRUE(Drawn("Circle 98,320 r=3"));
    EXPECT_TRUE(Drawn("Circle 230,320 r=3"));
    EXPECT_TRUE(Drawn("Line 98,362-98,542 color=0 style=3")) << "down to the bottom";
    for (const char* label : {"8", "3", "36", "6", "1/2\" holes"})
        EXPECT_EQ(Count(label), 1u) << label;

    DrawDoor right = SquareDoor();
    right.SetPlumbConditionR(-0.125f);
    // Without a span there is one hole, and it takes the place of a pull's upper hole, at y 320.
    // Across, it is measured from the moved edge: 260 - 9 - 18 = 233.
    right.AddHandle(2, 0, 3, 36, 0);
    right.ProcessData();
    Draw(right);
    EXPECT_TRUE(Drawn("Circle 233,320 r=3")) << "the right edge moved in 9 px, 222 px up";
    // With the handle on the right the mark is back in the left corner.
    EXPECT_NE(PrintOf("Bug").find(" at 83,524 "), std::string::npos);

    DrawDoor none = SquareDoor();
    // An edge distance of 0 means no handle, even with a span of 8 and a height given, so neither
    // the circles nor the hole note appear.
    none.AddHandle(1, 8, 0, 36, 0);
    Draw(none);
    EXPECT_FALSE(Drawn("Circle"));
    EXPECT_EQ(Count("1/2\" holes"), 0u);
}

TEST_F(LiteDrawing, ZeroDimensionsDrawNothingAndShortHeightsNoUpArrow) {
    DrawDoor d = SquareDoor();
    // A width of 0 leaves out the whole dimension: its lines, its arrows and its text. The height
    // of 5 7/8 is still printed on both sides, but each line keeps just one of its two arrows.
    d.SetPanelWidth(0);
    d.SetPanelHeight(5.875);
    Draw(d);
    EXPECT_FALSE(Drawn("Line 80,70-260,70"));
    EXPECT_FALSE(Drawn("Line 80,582-260,582"));
    EXPECT_EQ(Count("0"), 0u);
    EXPECT_EQ(Calls("PaintPicture 10x5").size(), 0u);
    EXPECT_EQ(Calls("PaintPicture 5x10").size(), 2u) << "down arrows only";
    EXPECT_EQ(Count("5 7/8"), 2u);
}

TEST_F(LiteDrawing, MillimetresBesideOrInsteadOfInches) {
    DrawDoor d = SquareDoor();
    Unit().BothOutput = true;
    Draw(d);
    // 30 x 25.4 = 762, and 72 x 25.4 = 1828.8 is rounded to 1829. The unit is a text of its own
    // here, printed once for each of the four dimensions.
    EXPECT_EQ(Count("762"), 2u);
    EXPECT_EQ(Count("1829"), 2u);
    EXPECT_EQ(Count("mm"), 4u);
    EXPECT_NE(PrintOf("762").find("/7 "), std::string::npos) << "7 pt under the text";

    // BothOutput is still on, so this also shows that MetricOutput wins when both are set. Value
    // and unit are now one text, which is why "762" alone is no longer found.
    Unit().MetricOutput = true;
    Draw(d);
    EXPECT_EQ(Count("762mm"), 2u);
    EXPECT_EQ(Count("762"), 0u) << "no second value";
}

TEST_F(LiteDrawing, TransomPullHoleAndOutline) {
    DrawTrans t;
    t.SetGlassDesc1("1/4");
    t.SetGlassDesc2("Clear");
    t.SetPanelWidth(34);
    t.SetPanelHeight(12);
    // 17 is half of the 34 inch width, and the hole is drawn in the middle of the outline, at 80 +
    // 90 = 170.
    t.AddHandle(2, 0, 17, 4.5f, 0);
    t.ProcessData();
    Draw(t);
    // A transom's outline is 150 px high in place of a door's 432, with the same 190 px of
    // margins. Its bottom edge is thus at 110 + 150 = 260.
    EXPECT_EQ(drawing_->PixelHeight(), 150 + 190);
    EXPECT_TRUE(Drawn("Circle 170,230 r=3"));
    // One line runs from the hole to the right edge for the 17, the other down to the bottom edge
    // for the 4 1/2.
    EXPECT_TRUE(Drawn("Line 170,230-260,230 color=0 style=2"));
    EXPECT_TRUE(Drawn("Line 170,230-170,260 color=0 style=3"));
    EXPECT_TRUE(Drawn("Line 80,300-260,300 color=0")) << "bottom dimension";
    EXPECT_EQ(Count("17"), 1u);
    EXPECT_EQ(Count("4 1/2"), 1u);
    // The mark is in the right corner, 260 - 20 and 260 - 18, although the handle's side is 2. On
    // a door that side sends it to the left.
    EXPECT_NE(PrintOf("Bug").find(" at 240,242 "), std::string::npos);
}

TEST_F(LiteDrawing, BypassHangerHolesInThreeEighthsGlass) {
    DrawBypass b;
    b.SetGlassDesc1("3/8");
    b.SetGlassDesc2("Clear");
    b.SetPanelWidth(30);
    b.SetPanelHeight(72);
    // The sixth argument is the diameter of the pull hole. It sets both the circle's radius, 4 for
    // 7/8, and the wording of the hole note.
    b.AddHandle(2, 0, 2, 36, 0, 0.875f);
    b.ProcessData();
    Draw(b);
    // The hanger holes lie 24 px in from either edge and 9 px below the top: 80 + 24, 260 - 24 and
    // 110 + 9.
    EXPECT_TRUE(Drawn("Circle 104,119 r=2"));
    EXPECT_TRUE(Drawn("Circle 236,119 r=2"));
    EXPECT_EQ(Count("3/8\" holes"), 1u);
    EXPECT_EQ(Count("3/4"), 1u) << "the right hanger hole's mark";
    EXPECT_TRUE(Drawn("Line 236,119-271,119 color=0 style=2"));
    // Side 2 puts a bypass pull near the left edge, at 80 + 18, where a door's handle of side 2 is
    // drawn near the right.
    EXPECT_TRUE(Drawn("Circle 98,320 r=4")) << "a 7/8 pull hole on the left";
    EXPECT_EQ(Count("7/8\" hole(s)"), 1u);
    EXPECT_NE(PrintOf("Bug").find(" at 83,524 "), std::string::npos);
}

// The panel width is that of the full-height body alone. Steps add to it, so a step of 6 makes
// this panel 26 wide at the top.
PanelLite Panel(PanelLite::Wall wall) {
    PanelLite p(wall);
    p.SetGlassDesc1("3/8");
    p.SetGlassDesc2("Clear");
    p.SetPanelWidth(20);
    p.SetPanelHeight(70);
    return p;
}

TEST_F(LiteDrawing, PanelOutlinesBySteps) {
    struct Case {
        float s1, s2;
        int body, seat1, seat2, bodyHeight;
    };
    for (const Case& c :
         {Case{0, 0, 180, 0, 0, 432}, Case{6, 0, 90, 90, 0, 252}, Case{6, 4, 60, 60, 60, 252}}) {
        PanelLite p = Panel(PanelLite::Wall::Left);
        p.SetPanelStep1(c.s1);
        p.SetPanelRise1(c.s1 ? 4 : 0);
        p.SetPanelStep2(c.s2);
        p.SetPanelRise2(c.s2 ? 3 : 0);
        p.ProcessData();
        Draw(p);
        EXPECT_EQ(drawing_->PixelWidth(), 180 + 165);
        EXPECT_EQ(drawing_->PixelHeight(), 432 + 190);
        // The short edge runs down the body; the full edge the whole height.
        EXPECT_TRUE(
            Drawn("Line 80,110-80," + std::to_string(110 + c.bodyHeight) + " color=0 width=2"))
            << c.s1 << "," << c.s2;
        EXPECT_TRUE(Drawn("Line 260,110-260,542 color=0 width=2"));
        // The bottom edge starts where the seats end: at 80, 170 and 200 in the three cases.
        const int bodyLeft = 80 + c.seat1 + c.seat2;
        EXPECT_TRUE(Drawn("Line " + std::to_string(bodyLeft) + ",542-260,542 color=0 width=2"));
    }
}

TEST_F(LiteDrawing, NotchedPanelDrawsItsSeatRiseAndNotes) {
    PanelLite p = Panel(PanelLite::Wall::Left);
    p.SetPanelStep1(6);
    p.SetPanelRise1(5);
    p.SetPolishText("Polished");
    p.ProcessData();
    Draw(p);
    // The notch takes the lower left corner: 90 px across, from 80 to 170, and 180 px up, from 542
    // to 362.
    EXPECT_TRUE(Drawn("Line 170,362-170,542 color=0 width=2")) << "rise 1";
    EXPECT_TRUE(Drawn("Line 80,362-170,362 color=0 width=2")) << "seat 1";
    EXPECT_TRUE(Drawn("Line 188,362-188,542 color=0")) << "the rise's dimension 18 px right";
    EXPECT_TRUE(Drawn("PaintPicture 5x10 at 186,362 ")) << "a rise of 5 gets its up arrow";
    // 26 is the top width, 20 + 6, and 65 the short height, 70 - 5. The check asks for at least
    // one, as a number may be printed in more than one place.
    for (const char* text : {"26", "70", "20", "6", "5", "65", "Not to scale", "Top Down View"})
        EXPECT_GE(Count(text), 1u) << text;
    // The mark moves with the body's corner, to 170 + 3, because the outline's own lower left
    // corner is cut away.
    EXPECT_NE(PrintOf("Bug").find(" at 173,524 "), std::string::npos);

    PanelLite r = Panel(PanelLite::Wall::Right);
    r.SetPanelStep1(6);
    r.SetPanelRise1(5);
    r.ProcessData();
    Draw(r);
    EXPECT_TRUE(Drawn("Line 170,362-170,542 color=0 width=2")) << "mirrored rise 1";
    EXPECT_TRUE(Drawn("Line 170,362-260,362 color=0 width=2")) << "mirrored seat 1";
    EXPECT_TRUE(Drawn("Line 260,110-260,362 color=0 width=2")) << "the short right edge";
    // The body now ends at x 170, and the mark stands 20 px inside that edge.
    EXPECT_NE(PrintOf("Bug").find(" at 150,524 "), std::string::npos);
}

TEST_F(LiteDrawing, DogEarClipsTheTopOfTheShortEdge) {
    PanelLite p = Panel(PanelLite::Wall::Left);
    // The clip is drawn 54 px both ways, to 80 + 54 and 110 + 54, though the ear is 4 wide and 6
    // high. Color 16777215 is white, which removes that part of the top edge.
    p.SetDogEarHeight(6);
    p.SetDogEarWidth(4);
    p.ProcessData();
    Draw(p);
    EXPECT_TRUE(Drawn("Line 80,110-134,110 color=16777215 width=2")) << "the corner whited out";
    EXPECT_TRUE(Drawn("Line 134,110-80,164 color=0 width=2")) << "the clip";
    EXPECT_TRUE(Drawn("Line 80,164-80,542 color=0 width=2")) << "the rest of the short edge";
    // A short edge drawn at full height would show through beside the clip.
    EXPECT_FALSE(Drawn("Line 80,110-80,542 color=0 width=2"));
}

TEST_F(LiteDrawing, PanelTowelBarHolesAndMiters) {
    PanelLite p = Panel(PanelLite::Wall::Right);
    p.SetMiterConditionL(-45);
    // The arguments are the span, the distance from the edge and the height. One bar needs two
    // holes.
    p.AddTbar(18, 3, 36);
    p.ProcessData();
    Draw(p);
    EXPECT_EQ(Calls("Circle").size(), 2u);
    // The panel's note has a capital H where the door's has a small one, and the comparison is
    // exact.
    EXPECT_EQ(Count("1/2\" Holes"), 1u);
    EXPECT_EQ(Count("18"), 1u);
    EXPECT_TRUE(Drawn("Line 84,110-84,542 color=0")) << "the miter line inside the left edge";
}

// A door's glass page for a person to look at: build/tests/door_lite.png.
TEST_F(LiteDrawing, DoorDrawingSavedForReview) {
    // Millimetres, an outage at the bottom, a left edge out of plumb and a pull with a towel bar
    // are put on one door, so the picture shows how their labels share the space.
    Unit().BothOutput = true;
    DrawDoor d = SquareDoor();
    d.SetGlassDesc2("Rain");
    d.SetEdgeWork(1);
    // 2 x 30 + 2 x 72 = 204, the door's whole edge.
    d.SetPolishAmt(204);
    d.SetBottomLevelCondition(0.25f);
    d.SetPlumbConditionL(-0.1875f);
    d.AddHandle(1, 8, 3, 36, 6);
    d.ProcessData();
    Draw(d);
    const fs::path out = fs::path(QUORVEX_BINARY_DIR) / "tests" / "door_lite.png";
    drawing_->SavePng(out.string());
    EXPECT_TRUE(fs::exists(out));
}

}  // namespace
}  // namespace hubara::testing
