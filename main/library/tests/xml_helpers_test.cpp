/*
 * Pins down the XML helpers by building small documents in memory, or reading short literal texts,
 * and comparing the exact result. The adding helpers are judged by the raw print of the whole
 * document, so element order, omitted values and empty elements show up in one string. The reading
 * and changing helpers are checked for what a missing element, a repeated name or text that does
 * not parse gives. One test works on real files in a temporary folder.
 */
#include "main/library/xml_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "main/state/shared_variables.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara::SharedControls {
namespace {

namespace fs = std::filesystem;

// Raw format with an empty indent adds no white space between elements, so the expected strings
// can be compared character by character.
std::string Text(const pugi::xml_node& n) {
    std::ostringstream out;
    n.print(out, "", pugi::format_raw);
    return out.str();
}

TEST(XmlHelpers, ElementsAreAppendedInOrderAndZeroValuesLeftOut) {
    pugi::xml_document doc;
    pugi::xml_node root = AddEmptyXmlElement(doc, "GlassItem");
    AddXmlElement(root, "Thickness", "3/8");
    AddXmlElement(root, "Empty", "");
    AddXmlElement(root, "Area", 12.64f);
    AddXmlElement(root, "Span", 28.4375);
    // AddXmlValue leaves out a numeric zero and the text "0", but it does not weigh other texts as
    // numbers: "0.0" and "00" are kept.
    AddXmlValue(root, "ZeroNumber", 0.0f);
    AddXmlValue(root, "ZeroText", "0");
    AddXmlValue(root, "ZeroInt", 0);
    AddXmlValue(root, "PointZero", "0.0");
    AddXmlValue(root, "DoubleZero", "00");
    AddXmlValue(root, "Negative", -0.25f);
    EXPECT_EQ(Text(doc),
              "<GlassItem><Thickness>3/8</Thickness><Empty/><Area>12.64</Area>"
              "<Span>28.4375</Span><PointZero>0.0</PointZero><DoubleZero>00</DoubleZero>"
              "<Negative>-0.25</Negative></GlassItem>");
}

TEST(XmlHelpers, HoleRecordsGoUnderGlassItemHoles) {
    pugi::xml_document doc;
    pugi::xml_node root = AddEmptyXmlElement(doc, "GlassItem");
    AddHoleXml(doc, 0.5f, 36, "Bottom", 3, "Left");  // no Holes element yet: nowhere to go
    AddEmptyXmlElement(root, "Holes");
    AddHoleXml(doc, 0.5f, 36, "Bottom", 3, "Left");
    EXPECT_EQ(Text(doc),
              "<GlassItem><Holes><HoleDetail><HoleDiameter>0.5</HoleDiameter>"
              "<Distance1>36</Distance1><From1>Bottom</From1><Distance2>3</Distance2>"
              "<From2>Left</From2></HoleDetail></Holes></GlassItem>");
}

TEST(XmlHelpers, AllocationRecordsGoUnderQuorvexUnitAllocations) {
    pugi::xml_document doc;
    AddEmptyXmlElement(AddEmptyXmlElement(doc, "QuorvexUnit"), "Allocations");
    // The line number goes out one higher than it came in, "4" as 5, and the second field, "1000",
    // has no element in the output.
    AddAllocationXml(doc, {"4", "1000", "2.5", "KVJ201", "72.5", "R", "note"});
    EXPECT_EQ(Text(doc.child("QuorvexUnit").child("Allocations")),
              "<Allocations><Allocation><Line>5</Line><Quantity>2.5</Quantity>"
              "<KVJ-Part>KVJ201</KVJ-Part><Length>72.5</Length><Color>R</Color>"
              "<Comment>note</Comment></Allocation></Allocations>");
}

TEST(XmlHelpers, GetXmlValueReadsTheFirstElementAnywhere) {
    const std::string xml =
        "<Unit><Head><Name>A &amp; B</Name></Head><Name>second</Name><Note>x amp;y</Note>"
        "<Empty/></Unit>";
    EXPECT_EQ(GetXmlValue(xml, "Name", "d"), "A & B");
    EXPECT_EQ(GetXmlValue(xml, "Note", "d"), "x y") << "\"amp;\" is removed";
    // Parsing turns the text into "&amp;"; removing "amp;" from that leaves the bare ampersand.
    EXPECT_EQ(GetXmlValue("<a>&amp;amp;</a>", "a", ""), "&") << "an ampersand escaped twice";
    EXPECT_EQ(GetXmlValue(xml, "Empty", "d"), "") << "an empty element is not missing";
    EXPECT_EQ(GetXmlValue(xml, "Missing", "d"), "d");
    EXPECT_EQ(GetXmlValue(xml, "Missing", ""), "");
    EXPECT_EQ(GetXmlValue("<Unit><Name>x</Unit>", "Name", "d"), "d") << "does not parse";
}

TEST(XmlHelpers, OutsideTextIsReadWithoutEntityExpansion) {
    const std::string xml =
        "<!DOCTYPE u [<!ENTITY big \"EXPANDED\"><!ENTITY ext SYSTEM \"file:///etc/passwd\">]>"
        "<u><a>&big;</a><b>&ext;</b></u>";
    // The reference comes back as it was typed: neither the declared text nor the named file takes
    // its place.
    EXPECT_EQ(GetXmlValue(xml, "a", "d"), "&big;");
    EXPECT_EQ(GetXmlValue(xml, "b", "d"), "&ext;");
}

TEST(XmlHelpers, SetXmlNodeTextChangesOnlyTheFirst) {
    pugi::xml_document doc;
    ASSERT_TRUE(LoadXmlText(doc, "<u><a>1</a><b><a>2</a></b></u>"));
    // First means first in document order, so the deeper element with the value 2 stays.
    SetXmlNodeText(doc, "a", "9");
    SetXmlNodeText(doc, "missing", "9");
    EXPECT_EQ(Text(doc), "<u><a>9</a><b><a>2</a></b></u>");
}

TEST(XmlHelpers, SetXmlValueEditsAFileAndLeavesBadFilesAlone) {
    const sys::testing::TempFolder temp;
    const fs::path dir = temp.path();
    const std::string good = (dir / "unit.xml").string();
    std::ofstream(good) << "<QuorvexUnit><Door>30</Door></QuorvexUnit>";
    SetXmlValue(good, "Door", 32.5);
    SetXmlValue(good, "Missing", "x");
    EXPECT_EQ(GetXmlValue(
                  [&] {
                      std::ifstream in(good);
                      return std::string(std::istreambuf_iterator<char>(in), {});
                  }(),
                  "Door", ""),
              "32.5");

    const std::string bad = (dir / "bad.xml").string();
    std::ofstream(bad) << "<QuorvexUnit><Door>30</QuorvexUnit>";
    SetXmlValue(bad, "Door", "1");
    // Compared as raw bytes, since the point is that a file that does not parse is not rewritten
    // at all.
    std::ifstream in(bad);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "<QuorvexUnit><Door>30</QuorvexUnit>");
    // Setting a value in a file that does not exist must not create one.
    SetXmlValue((dir / "none.xml").string(), "Door", "1");
    EXPECT_FALSE(fs::exists(dir / "none.xml"));
}

}  // namespace
}  // namespace hubara::SharedControls
