// The glass-order documents of the lites: three reviewed files, element
// order included, and the rules that decide which elements stand.
#include "main/pricing/glass_item_xml.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "main/library/xml_helpers.h"
#include "main/pricing/draw_bypass.h"
#include "main/pricing/draw_door.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/draw_trans.h"
#include "main/pricing/tests/lite_fixture.h"

namespace hubara::testing {
namespace {

std::string ReadXmlFile(const fs::path& path) {
    // Binary mode keeps line ends as they are on disk, so ExpectFile compares the two files byte
    // for byte.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Element names of the GlassItem, in order.
std::vector<std::string> Names(const pugi::xml_document& doc) {
    std::vector<std::string> names;
    // Takes the direct children in document order. What is nested deeper, such as the details
    // inside Holes, does not appear.
    for (const pugi::xml_node& n : doc.child("GlassItem").children()) names.push_back(n.name());
    return names;
}

class GlassItemXml : public LiteTest {
  protected:
    // Writes the lite's file and compares it with the reviewed one.
    void ExpectFile(GlassPiece& lite, const std::string& name) {
        const fs::path written = dir_ / name;
        // The file exists before the lite writes it, so text left over from the older content
        // would fail the comparison. The temporary stream closes at the end of this statement,
        // before WriteGlassXml opens the same path.
        std::ofstream(written) << "an older file";
        lite.WriteGlassXml(written.string());
        // The expected file is found by the same name under the expected folder, so a test that
        // picks a new name needs a file there too.
        EXPECT_EQ(ReadXmlFile(written), ReadXmlFile(fs::path(QUORVEX_TEST_DIR) / "expected" / name))
            << name;
    }
};

TEST_F(GlassItemXml, DoorWithAPullOutOfPlumb) {
    DrawDoor d;
    d.SetQuantity(2);
    d.SetGlassDesc1("3/8");
    d.SetGlassDesc2("Clear");
    d.SetEdgeWork(1);
    d.SetPolishText("Polished");
    d.SetPolishAmt(204);
    d.SetPanelWidth(28.4375);
    d.SetPanelHeight(72);
    d.SetPlumbConditionL(-0.25f);
    d.AddHandle(1, 8, 3, 36, 6);
    // ProcessData comes after the setters and AddHandle and before the file is written, an order
    // the other file tests keep as well.
    d.ProcessData();
    ExpectFile(d, "door.xml");
}

TEST_F(GlassItemXml, TransomWithItsPullHole) {
    DrawTrans t;
    t.SetQuantity(1);
    t.SetGlassDesc1("3/8");
    t.SetGlassDesc2("Rain");
    t.SetEdgeWork(1);
    t.SetPolishText("Polished");
    t.SetPolishAmt(92);
    t.SetPanelWidth(34);
    t.SetPanelHeight(11.5);
    // An eighth, like the other fractions given to these lites, is exact in binary, so no rounding
    // noise from the float arguments can get into the written numbers.
    t.SetTopLevelCondition(0.125f);
    t.AddHandle(2, 0, 17, 4.5f, 0);
    t.ProcessData();
    ExpectFile(t, "transom.xml");
}

// Brings the conditions of a panel together in one document: a step of 6 and a rise of 4 for the
// notch, a bottom out of level, a right side out of plumb, a mitred left edge and a T-bar.
TEST_F(GlassItemXml, NotchedLeftPanelOverAButtress) {
    DrawLeftPanel p;
    p.SetQuantity(1);
    p.SetGlassDesc1("3/8");
    p.SetGlassDesc2("Clear");
    p.SetEdgeWork(1);
    p.SetPolishText("Polished");
    p.SetPolishAmt(192);
    p.SetPanelWidth(20);
    p.SetPanelStep1(6);
    p.SetPanelHeight(70);
    p.SetPanelRise1(4);
    p.SetBottomLevelCondition(0.25f);
    p.SetPlumbConditionR(0.125f);
    p.SetMiterConditionL(-45);
    p.AddTbar(18, 3, 36);
    p.ProcessData();
    ExpectFile(p, "notched_panel.xml");
}

TEST_F(GlassItemXml, PlainDoorWritesOnlyItsSizesAndEdgeWork) {
    DrawDoor d;
    d.SetQuantity(1);
    d.SetGlassDesc1("3/8");
    d.SetGlassDesc2("Clear");
    d.SetPanelWidth(30);
    d.SetPanelHeight(72);
    d.SetPolishText("Polished");
    d.SetPolishAmt(204);
    d.SetEdgeWork(1);
    d.ProcessData();
    const auto doc = d.GlassXml();
    // The whole list is compared, so an element added, dropped or moved fails here. This door has
    // no pull and is not out of plumb or level, and accordingly no Holes or outage elements stand
    // in the list.
    EXPECT_EQ(Names(*doc),
              (std::vector<std::string>{
                  "LineNumber", "Modified", "JobNumber", "LinePoNumber", "Customer", "DueDate",
                  "Quantity", "Thickness", "Color", "Logo", "ShapeNumber", "WithCutout",
                  "Orientation", "Bottom", "Left", "Right", "Top", "EdgeWork", "PolishedInches"}));
    const pugi::xml_node item = doc->child("GlassItem");
    EXPECT_STREQ(item.child_value("Logo"), "Btm-Left");
    EXPECT_STREQ(item.child_value("ShapeNumber"), "0");
    EXPECT_STREQ(item.child_value("PolishedInches"), "204");
}

TEST_F(GlassItemXml, StockDoorGlassIsOrderedOnlyWhenTheSettingAsks) {
    // The size goes in before ProcessData, which finds this door, 30 by 72, under the key "30x72"
    // and marks it as stock glass.
    stockSizes["30x72"] = "SG-3072";
    DrawDoor d;
    d.SetGlassDesc1("3/8");
    d.SetGlassDesc2("Clear");
    d.SetPanelWidth(30);
    d.SetPanelHeight(72);
    d.ProcessData();
    ASSERT_TRUE(d.StockGlass());
    auto doc = d.GlassXml();
    ASSERT_TRUE(doc->child("GlassItem"));
    // Without the setting the document still has its GlassItem root, but nothing inside it.
    EXPECT_TRUE(doc->child("GlassItem").first_child().empty());
    // ProcessData is not run again after this. The setting takes effect when GlassXml builds the
    // next document.
    WriteSettings("[LmoHinge]\nStockDxf=1");
    doc = d.GlassXml();
    EXPECT_STREQ(doc->child("GlassItem").child_value("LineNumber"), "~");
}

TEST_F(GlassItemXml, BypassInThreeEighthsGlassHangsFromTwoHoles) {
    DrawBypass b;
    b.SetQuantity(1);
    b.SetGlassDesc1("3/8");
    b.SetGlassDesc2("Clear");
    b.SetPanelWidth(30);
    b.SetPanelHeight(72);
    // The hole of this handle appears last in the list below: diameter 0.5, 36 from the bottom and
    // 2 from the right.
    b.AddHandle(1, 0, 2, 36, 0, 0.5f);
    b.ProcessData();
    // Nodes in pugixml are handles into their document, so doc has to outlive item and the loop
    // over the holes.
    const auto doc = b.GlassXml();
    const pugi::xml_node item = doc->child("GlassItem");
    // Two hanging holes, which nothing here asked for, and the one from AddHandle make three.
    EXPECT_STREQ(item.child_value("HoleCount"), "3");
    EXPECT_STREQ(item.child_value("Logo"), "Btm-Right");
    std::vector<std::string> holes;
    for (const pugi::xml_node& h : item.child("Holes").children("HoleDetail"))
        holes.push_back(std::string(h.child_value("HoleDiameter")) + " " +
                        h.child_value("Distance1") + " " + h.child_value("From1") + " " +
                        h.child_value("Distance2") + " " + h.child_value("From2"));
    // The hanging holes come before the handle's hole. They lie 0.75 below the top and 4 in from
    // either side.
    EXPECT_EQ(holes, (std::vector<std::string>{"0.375 0.75 Top 4 Left", "0.375 0.75 Top 4 Right",
                                               "0.5 36 Bottom 2 Right"}));
}

TEST_F(GlassItemXml, PanelWithoutRisesAndWithADogEar) {
    DrawLeftPanel p;
    p.SetGlassDesc1("3/8");
    p.SetGlassDesc2("Clear");
    p.SetPanelWidth(20);
    p.SetPanelHeight(70);
    p.ProcessData();
    auto doc = p.GlassXml();
    pugi::xml_node item = doc->child("GlassItem");
    EXPECT_STREQ(item.child_value("WithCutout"), "N");
    // A missing child gives an empty node, which tests as false. Reading its value would not tell
    // a missing element from an empty one.
    EXPECT_FALSE(item.child("paneSide"));
    EXPECT_FALSE(item.child("paneBottom"));
    EXPECT_STREQ(item.child_value("PolishedInches"), "0") << "written even when 0";

    p.SetDogEarHeight(6);
    p.SetDogEarWidth(4);
    // The dog ear is added to the same panel, so the sizes have to be worked out again before the
    // new document is built.
    p.ProcessData();
    doc = p.GlassXml();
    // The node is fetched again because the old handle belongs to the first document.
    item = doc->child("GlassItem");
    EXPECT_STREQ(item.child_value("Logo"), "Top-Right");
    EXPECT_STREQ(item.child_value("Orientation"), "R");
    // The ear takes 4 off the width, 20 - 4 = 16, and the next line has its 6 off the height, 70 -
    // 6 = 64.
    EXPECT_STREQ(item.child_value("Bottom"), "16");
    EXPECT_STREQ(item.child_value("Right"), "64");
    EXPECT_STREQ(item.child_value("RightTaperedOutage"), "4");
    EXPECT_STREQ(item.child_value("RightTaperedOutageHeight"), "6");
    EXPECT_STREQ(item.child_value("ShapeNumber"), "2");

    // The right panel mirrors the left one: the same ear turns up on the Left elements, Logo and
    // Orientation change sides, and the shape is 1 instead of 2.
    DrawRightPanel r;
    r.SetPanelWidth(20);
    r.SetPanelHeight(70);
    r.SetDogEarHeight(6);
    r.SetDogEarWidth(4);
    r.ProcessData();
    doc = r.GlassXml();
    item = doc->child("GlassItem");
    EXPECT_STREQ(item.child_value("Logo"), "Top-Left");
    EXPECT_STREQ(item.child_value("Orientation"), "L");
    EXPECT_STREQ(item.child_value("Left"), "64");
    EXPECT_STREQ(item.child_value("LeftTaperedOutageHeight"), "6");
    EXPECT_STREQ(item.child_value("ShapeNumber"), "1");
}

TEST_F(GlassItemXml, AFileThatCannotBeWrittenIsAnError) {
    DrawTrans t;
    t.SetGlassDesc2("KD");
    t.ProcessData();
    // The folder "missing" is not created here, so the file cannot be opened. The failure must
    // reach the caller as an error and not pass in silence.
    EXPECT_THROW(t.WriteGlassXml((dir_ / "missing" / "t.xml").string()), basic::RuntimeError);
}

}  // namespace
}  // namespace hubara::testing
