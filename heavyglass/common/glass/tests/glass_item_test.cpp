/*
 * Checks the XML glass order made from a single lite, element by element. A typical test builds a
 * lite with Plain, sets conditions or adds fittings, and hands it to Doc, which runs ProcessData
 * before GlassXml. Elements and Details then flatten the document into strings that can be
 * compared whole. GlassItemTest repeats its tests for kGlidara and kSwingara, while the later
 * tests fix one program. Unit state and settings are changed inside a ProgramRun, ahead of the Doc
 * call that is to see the change.
 */
#include "heavyglass/common/glass/glass_item.h"

#include <gtest/gtest.h>

#include <fstream>

#include "heavyglass/common/glass/door_lite.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/glass/tests/plain_lite.h"
#include "heavyglass/common/glass/transom_lite.h"
#include "heavyglass/common/testing/program_run.h"
#include "platform/ini/ini.h"

namespace heavyglass::glass {
namespace {

using testing::ProgramRun;

using testing::Plain;

// The text of each child of GlassItem, "name=text" in document order.
std::vector<std::string> Elements(const pugi::xml_document& doc) {
    std::vector<std::string> out;
    // An element that only holds other elements, such as Holes, has no text of its own and would
    // come out as "Holes=", so containers are read through Details.
    for (pugi::xml_node n : doc.child("GlassItem").children())
        out.push_back(std::string(n.name()) + "=" + n.text().get());
    return out;
}

// Turns each child of the container into one line of its fields' texts, joined by single spaces
// without the field names, so the expected lines depend on field order. An absent container is a
// null node without children in pugixml and gives an empty vector, not a failure.
std::vector<std::string> Details(const pugi::xml_document& doc, const char* container) {
    std::vector<std::string> out;
    for (pugi::xml_node d : doc.child("GlassItem").child(container).children()) {
        std::string line;
        for (pugi::xml_node c : d.children())
            line += std::string(line.empty() ? "" : " ") + c.text().get();
        out.push_back(line);
    }
    return out;
}

// Recomputes the lite on each call, so a test can change an input and ask again on the same
// object. The check is a non-fatal EXPECT because gtest's ASSERT needs a void function; a null
// document is therefore reported and still returned.
std::unique_ptr<pugi::xml_document> Doc(GlassPiece& lite) {
    lite.ProcessData();
    std::string error;
    auto doc = GlassXml(lite, &error);
    EXPECT_TRUE(doc) << error;
    return doc;
}

class GlassItemTest : public ::testing::TestWithParam<const Program*> {
  protected:
    // gtest constructs a new fixture for each test, so every case has its own ProgramRun for the
    // program it was given.
    ProgramRun run{*GetParam()};
};
// Word becomes the suffix of the test name, so it must be unique among the programs and hold only
// characters gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Programs, GlassItemTest, ::testing::Values(&kGlidara, &kSwingara),
                         [](const auto& info) { return std::string(info.param->Word); });

TEST_P(GlassItemTest, PlainRightLite) {
    DrawRightPanel p = Plain<DrawRightPanel>(36, 72);
    auto doc = Doc(p);
    // Comparing the whole list pins the order as well as the values: an added, missing or moved
    // element fails. PolishedInches is the perimeter, 2 x (36 + 72) = 216.
    EXPECT_EQ(Elements(*doc),
              (std::vector<std::string>{
                  "LineNumber=~", "Modified=~", "JobNumber=~", "LinePoNumber=~", "Customer=~",
                  "DueDate=~", "Quantity=1", "Thickness=3/8", "Color=Clear", "Logo=Btm-Right",
                  "ShapeNumber=0", "WithCutout=N", "Orientation=R", "Bottom=36", "Left=72",
                  "Right=72", "Top=36", "EdgeWork=Polished", "PolishedInches=216"}));
}

TEST_P(GlassItemTest, NotchedLiteWithoutConditionsGivesItsOwnPaneCorners) {
    DrawRightPanel p = Plain<DrawRightPanel>(30, 72);
    p.PanelRise1 = 6;
    p.PanelStep1 = 6;
    p.BottomLevelCondition = -0.25f;
    auto doc = Doc(p);
    pugi::xml_node item = doc->child("GlassItem");
    EXPECT_STREQ(item.child_value("WithCutout"), "Y");
    EXPECT_STREQ(item.child_value("BottomOutage"), "-0.25");
    DrawRightPanel square = Plain<DrawRightPanel>(30, 72);
    square.PanelRise1 = 6;
    square.PanelStep1 = 6;
    auto plain = Doc(square);
    EXPECT_STREQ(plain->child("GlassItem").child_value("paneSide"), "72");
    // The bottom spans the lite and its step: 30 + 6 = 36.
    EXPECT_STREQ(plain->child("GlassItem").child_value("paneBottom"), "36");
}

TEST_P(GlassItemTest, ANotchedLiteWithoutWidthGivesAnErrorAndNoDocument) {
    DrawLeftPanel p = Plain<DrawLeftPanel>(0, 72);
    p.PanelRise1 = 6;
    p.PanelStep1 = 10;
    // Doc would report the null document as a failure, so ProcessData is called directly here.
    p.ProcessData();
    std::string error;
    EXPECT_EQ(GlassXml(p, &error), nullptr);
    EXPECT_NE(error.find("LeftPanel 0"), std::string::npos) << error;
    const std::string path = Start().ProgramFolder + "lite.xml";
    EXPECT_FALSE(WriteGlassXml(p, path, &error));
    // Trying to open the path shows that the refused write created no file.
    EXPECT_FALSE(std::ifstream(path).good());
}

TEST_P(GlassItemTest, TowelBarAndLargeWallClampHoles) {
    DrawRightPanel p = Plain<DrawRightPanel>(36, 72);
    // Span 24, 4 in from the left edge, 40 up: the holes fall at 4 and 4 + 24 = 28.
    p.AddTbar(24, 4, 40, false);
    // A type 17 clamp gives a pair of holes 1.125 either side of its distance, here 12 - 1.125 =
    // 10.875 and 12 + 1.125 = 13.125.
    p.AddClip(17, 2, 4, 12);
    auto doc = Doc(p);
    EXPECT_STREQ(doc->child("GlassItem").child_value("HoleCount"), "4");
    EXPECT_EQ(Details(*doc, "Holes"),
              (std::vector<std::string>{"0.5 40 Bottom 4 Left", "0.5 40 Bottom 28 Left",
                                        "0.75 10.875 Bottom 1.3125 Right",
                                        "0.75 13.125 Bottom 1.3125 Right"}));
}

// The order measures every hole from the left edge: a bar or a hook the
// dealer measured from the right one is drilled where the dealer put it.
TEST_P(GlassItemTest, HolesMeasuredFromTheRightEdgeAreOrderedFromTheLeft) {
    DrawRightPanel bar = Plain<DrawRightPanel>(31.1875f, 72);
    // The near hole is 31.1875 - 3 = 28.1875 from the left, and the span runs back from it to
    // 28.1875 - 24 = 4.1875.
    bar.AddTbar(24, 3, 40, true);
    EXPECT_EQ(Details(*Doc(bar), "Holes"), (std::vector<std::string>{"0.5 40 Bottom 28.1875 Left",
                                                                     "0.5 40 Bottom 4.1875 Left"}));
    DrawLeftPanel hook = Plain<DrawLeftPanel>(30, 72);
    // Six inches from the right edge of a lite 30 wide is 24 from the left.
    hook.AddHook(6, 10, true);
    EXPECT_EQ(Details(*Doc(hook), "Holes"), std::vector<std::string>{"0.5 10 Top 24 Left"});
    DrawRightPanel left = Plain<DrawRightPanel>(30, 72);
    left.AddHook(6, 10, false);
    EXPECT_EQ(Details(*Doc(left), "Holes"), std::vector<std::string>{"0.5 10 Top 6 Left"});
}

TEST_P(GlassItemTest, TheLeftLiteMirrorsTheRight) {
    DrawLeftPanel p = Plain<DrawLeftPanel>(30, 72);
    // The level condition lengthens the wall edge alone, 72 + 0.25, and on a left lite that is the
    // left edge.
    p.BottomLevelCondition = 0.25f;
    auto doc = Doc(p);
    pugi::xml_node item = doc->child("GlassItem");
    EXPECT_STREQ(item.child_value("Logo"), "Btm-Left");
    EXPECT_STREQ(item.child_value("Orientation"), "L");
    EXPECT_STREQ(item.child_value("Left"), "72.25");  // the wall edge
    EXPECT_STREQ(item.child_value("Right"), "72");
    DrawRightPanel r = Plain<DrawRightPanel>(30, 72);
    r.BottomLevelCondition = 0.25f;
    auto right = Doc(r);
    // One side is made a std::string so that the texts are compared, not the two pointers.
    EXPECT_NE(std::string(item.child_value("ShapeNumber")),
              right->child("GlassItem").child_value("ShapeNumber"));
}

TEST_P(GlassItemTest, AFailedSaveNamesTheFileAndLeavesNoHalfFile) {
    DrawRightPanel p = Plain<DrawRightPanel>(36, 72);
    p.ProcessData();
    std::string error;
    // The folder does not exist, so the file cannot be opened for writing.
    const std::string path = Start().ProgramFolder + "no such folder/1000-1.xml";
    EXPECT_FALSE(WriteGlassXml(p, path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    const std::string good = Start().ProgramFolder + "1000-1.xml";
    ASSERT_TRUE(WriteGlassXml(p, good, &error)) << error;
    pugi::xml_document back;
    ASSERT_TRUE(back.load_file(good.c_str()));
    EXPECT_STREQ(back.child("GlassItem").child_value("Top"), "36");
}

TEST(RollerGlassItem, TheFixedPanelsRailHoles) {
    ProgramRun run{kGlidara};
    DrawLeftPanel p = Plain<DrawLeftPanel>(30, 72);
    p.PanelType = "Fixed";
    EXPECT_EQ(Details(*Doc(p), "Holes"), (std::vector<std::string>{"0.625 4 Top 1.25 Right"}));
    // Set after the lite was built; the next Doc call still picks it up. The second hole lies 18
    // beyond the first, 1.25 + 18 = 19.25.
    SharedVariables::Unit().FixedBC2 = true;  // the rail plan drills a second hole
    EXPECT_EQ(Details(*Doc(p), "Holes"),
              (std::vector<std::string>{"0.625 4 Top 1.25 Right", "0.625 4 Top 19.25 Right"}));
}

class HingedGlassItem : public ::testing::Test {
  protected:
    ProgramRun run{kSwingara};
};

TEST_F(HingedGlassItem, Type8HingeHolesAndTheHingeDetail) {
    UnitState& u = SharedVariables::Unit();
    u.nchType = 0;
    u.nchHole = 0.625;
    u.nchSpan = 2.75;
    u.nchEdge = 1.5625;
    DrawRightPanel p = Plain<DrawRightPanel>(36, 72);
    // The type 8 hinge appears twice: as two holes at 10 +/- 1.0625, and under Hinges with the
    // unit's nchHole, nchSpan and nchEdge.
    p.AddHinge(8, 1, 3, 10);
    // A type 18 clamp is listed among the hinges and adds no holes.
    p.AddClip(18, 2, 3, 6);
    auto doc = Doc(p);
    EXPECT_EQ(Details(*doc, "Holes"), (std::vector<std::string>{"0.625 11.0625 Top 1.4375 Left",
                                                                "0.625 8.9375 Top 1.4375 Left"}));
    EXPECT_EQ(Details(*doc, "Hinges"),
              (std::vector<std::string>{"Left 10 Top M 0.625 2.75 1.5625",
                                        "Right 6 Top M 0.625 2.75 1.5625"}));
}

TEST_F(HingedGlassItem, TaperedDoorAndTheStockGate) {
    DrawDoor d = Plain<DrawDoor>(30, 80);
    // The taper takes its height off the left edge, 80 - 10 = 70, and the plumb condition is then
    // written as LeftTaperedOutage in place of LeftOutage.
    d.TaperHeightL = 10;
    d.PlumbConditionL = 0.5f;
    d.AddHinge(3, 2, 3, 8);
    auto doc = Doc(d);
    pugi::xml_node item = doc->child("GlassItem");
    EXPECT_STREQ(item.child_value("Left"), "70");
    EXPECT_STREQ(item.child_value("LeftTaperedOutage"), "0.5");
    EXPECT_STREQ(item.child_value("LeftTaperedOutageHeight"), "10");
    EXPECT_FALSE(item.child("LeftOutage"));
    EXPECT_STREQ(item.child_value("Logo"), "Btm-Right");
    EXPECT_STREQ(item.first_child().name(), "LineNumber");
    EXPECT_STREQ(Elements(*doc)[14].c_str(), "Left=70");  // kept its place

    DrawDoor kd = Plain<DrawDoor>(30, 80);
    kd.KdThisPanel = true;
    // The gated lite still yields a document, but its GlassItem is empty.
    auto gated = Doc(kd);
    EXPECT_FALSE(gated->child("GlassItem").first_child());
    // The same lite is asked again after the write, so the setting has to be read during the run
    // and not kept from construction.
    modINI::WriteIni("Swingara", "StockDxf", "1", Start().SettingsPath);
    EXPECT_TRUE(Doc(kd)->child("GlassItem").child("LineNumber"));
}

// An offset clip is priced as a hole but is not drilled: the vocabulary
// gives it neither a hole nor an inset, so the factory gets no position.
TEST_F(HingedGlassItem, AnOffsetClipCountsButHasNoPosition) {
    DrawRightPanel p = Plain<DrawRightPanel>(36, 72);
    // Type 19 raises HoleCount but is missing from Holes; type 11 appears in both, which is why
    // the count is 2 and the list has one line.
    p.AddClip(19, 4, 1, 6);
    p.AddClip(11, 4, 1, 20);
    auto doc = Doc(p);
    EXPECT_STREQ(doc->child("GlassItem").child_value("HoleCount"), "2");
    EXPECT_EQ(Details(*doc, "Holes"), (std::vector<std::string>{"0.75 20 Left 1 Bottom"}));
}

TEST_F(HingedGlassItem, TransomClampsAndLargeWallHoles) {
    DrawTrans t = Plain<DrawTrans>(36, 12);
    t.AddClip(1, 1, 3, 6);
    // Drilled in a pair like the panel's type 17, at 20 +/- 1.125, but with 0.625 holes where the
    // panel has 0.75. The type 1 clamp goes to Clamps instead.
    t.AddClip(17, 2, 3, 20);
    auto doc = Doc(t);
    EXPECT_EQ(Details(*doc, "Holes"), (std::vector<std::string>{"0.625 18.875 Top 1.3125 Right",
                                                                "0.625 21.125 Top 1.3125 Right"}));
    EXPECT_EQ(Details(*doc, "Clamps"), (std::vector<std::string>{"Left 6 Top V"}));
}

}  // namespace
}  // namespace heavyglass::glass
