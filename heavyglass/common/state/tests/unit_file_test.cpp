/*
 * Checks how unit values become XML and come back. An element list ties each name to a getter and
 * a setter: the writer calls the getters and skips empty texts, while the reader finds each name
 * in a file and hands its text to the setter. A separate check refuses files that are not units of
 * the given program. The last tests cover the small XML helpers and the drawing export document
 * kept in the shared unit state.
 */
#include "heavyglass/common/state/unit_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/basic/testing/raised_error.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass {
namespace {

using basic::test_support::RaisedError;

class UnitFileTest : public ::testing::Test {
  protected:
    std::string File(const std::string& name, const std::string& text) {
        std::string path = folder / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a reader opens it.
        std::ofstream(path) << text;
        return path;
    }
    sys::testing::TempFolder folder;
};

TEST_F(UnitFileTest, WritesFileTypeFirstAndSkipsEmptyValues) {
    // Only an empty text drops an element: txtDoorWidth vanishes from the result, while the zero
    // Qty and the False of TvnHalf are written.
    ElementList list = {
        {"Qty", [] { return UnitText::Integer(0); }, nullptr},
        {"txtDoorWidth", [] { return std::string(); }, nullptr},
        {"Note", [] { return std::string("a < b & c"); }, nullptr},
        {"TvnHalf", [] { return UnitText::YesNo(false); }, nullptr},
    };
    UnitWriter writer("Swingara");
    writer.Write(list);
    EXPECT_EQ(writer.Text(),
              "<TvnUnit><FileType>Swingara</FileType><Qty>0</Qty><Note>a &lt; b &amp; c</Note>"
              "<TvnHalf>False</TvnHalf></TvnUnit>");
    // Writing goes on after Text has been taken, and the allocations land inside the root, ahead
    // of its closing tag. The 1000 appears in none of the elements and the empty last field yields
    // none, but a 0 is still written.
    writer.WriteAllocations({{"0", "1000", "2", "P-1", "72.5", "0", ""}});
    EXPECT_NE(writer.Text().find("<Allocations><Allocation><Line>1</Line><Quantity>2</Quantity>"
                                 "<KVJ-Part>P-1</KVJ-Part><Length>72.5</Length><Color>0</Color>"
                                 "</Allocation></Allocations></TvnUnit>"),
              std::string::npos);
}

TEST_F(UnitFileTest, ReadsTheFirstElementOfANameAnywhereAndKeepsWhatDoesNotConvert) {
    std::string path = File("u.xml",
                            "<?xml version=\"1.0\"?>\n<TvnUnit>\n  <Extra><Qty>3</Qty></Extra>\n"
                            "  <Qty>4</Qty> <HngType>abc</HngType><TvnPnlHalf>True</TvnPnlHalf>"
                            "<LPnlHalf></LPnlHalf><FileType>Swingara</FileType></TvnUnit>");
    // The starting values differ from what a wrong read would leave: right begins as true, so a
    // missing element taken for False would show.
    int16_t qty = 1;
    int32_t hinge = -1;
    bool left = false, right = true;
    // Each setter falls back on the variable's present value when the text does not convert, so
    // "abc" leaves hinge at -1. The fourth entry of LPnlHalf names an older element, whose True is
    // used because LPnlHalf itself is empty.
    ElementList list = {
        {"Qty", nullptr,
         [&](const std::string& t) { qty = UnitText::ReadInteger(t).value_or(qty); }},
        {"HngType", nullptr,
         [&](const std::string& t) { hinge = UnitText::ReadLong(t).value_or(hinge); }},
        {"LPnlHalf", nullptr,
         [&](const std::string& t) { left = UnitText::ReadYesNo(t).value_or(left); }, "TvnPnlHalf"},
        {"RPnlHalf", nullptr,
         [&](const std::string& t) { right = UnitText::ReadYesNo(t).value_or(right); }},
    };
    UnitReader reader(path);
    for (const UnitElement& e : list) reader.Apply(e);
    EXPECT_EQ(qty, 3);     // first in document order
    EXPECT_EQ(hinge, -1);  // no number: kept
    EXPECT_TRUE(left);     // empty: the old element's text
    EXPECT_TRUE(right);    // missing, no fallback: kept
    // The check reports a bad file by raising, so returning normally is the pass.
    CheckUnitFile(path, "Swingara");
}

TEST_F(UnitFileTest, YesNoTexts) {
    // Letter case does not matter and a nonzero whole number is true. A fraction, an empty text or
    // "yes" gives no value rather than false, which lets a caller keep what it had.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"True", true}, {"tRUE", true}, {"false", false}, {"-1", true}, {"0", false},
        {"7", true},    {"1.5", {}},    {"", {}},         {"yes", {}},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(UnitText::ReadYesNo(text), value) << text;
}

TEST_F(UnitFileTest, OnlyThisProgramsFilesPassTheCheck) {
    // One file for each way to fail: the name in another letter case, another program, another
    // root element, text that is no XML, a name given only through a declared entity, and no file
    // at all. They share one error number and text.
    const std::string files[] = {
        File("a.xml", "<TvnUnit><FileType>swingara</FileType></TvnUnit>"),
        File("b.xml", "<TvnUnit><FileType>Axlara</FileType></TvnUnit>"),
        File("c.xml", "<QuorvexUnit><Form>Fhd035f</Form></QuorvexUnit>"),
        File("d.xml", "not xml at all <"),
        File("e.xml",
             "<!DOCTYPE t [<!ENTITY x \"Swingara\">]><TvnUnit><FileType>&x;</FileType>"
             "</TvnUnit>"),
        folder / "missing.xml",
    };
    for (const std::string& f : files) {
        basic::RuntimeError e = RaisedError([&] { CheckUnitFile(f, "Swingara"); });
        EXPECT_EQ(e.Number(), 100) << f;
        EXPECT_EQ(e.Description(), "Invalid XML Format");
    }
}

TEST(XmlWritersTest, TextNonZeroAndNodeText) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("GlassItem");
    // The two helpers treat an empty text differently: AppendTextElement adds nothing for A, while
    // AppendNonZeroElement leaves out B for its "0" but adds an empty C. SetNodeText changes D and
    // does not create Missing.
    SharedControls::AppendTextElement(root, "A", "");
    SharedControls::AppendNonZeroElement(root, "B", "0");
    SharedControls::AppendNonZeroElement(root, "C", "");
    SharedControls::AppendTextElement(root, "D", "x");
    SharedControls::SetNodeText(doc, "D", "y");
    SharedControls::SetNodeText(doc, "Missing", "z");
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    EXPECT_EQ(out.str(), "<GlassItem><C/><D>y</D></GlassItem>");
    EXPECT_EQ(SharedControls::GetXmlValue(out.str(), "D", "f"), "y");
    EXPECT_EQ(SharedControls::GetXmlValue(out.str(), "C", "f"), "f");
    EXPECT_EQ(SharedControls::GetXmlValue("<a", "D", "f"), "f");
}

TEST(XmlWritersTest, TheDrawingExportDocumentTakesEveryLiteWithALineNumber) {
    // The unit state is shared between tests, so a document left by an earlier one has to go
    // first.
    SharedVariables::Unit() = UnitState{};
    pugi::xml_document& items = SharedControls::NewItemsDocument();
    EXPECT_EQ(SharedVariables::Unit().ItemsDocument.get(), &items);
    auto lite = [](const char* line) {
        pugi::xml_document doc;
        doc.load_string((std::string("<GlassItem><LineNumber>") + line +
                         "</LineNumber><Width>28</Width></GlassItem>")
                            .c_str());
        return doc;
    };
    // Each lite document is a temporary that is gone after the call, so its nodes must be copied
    // into items. The one with an empty line number is left out.
    SharedControls::AppendGlassItem(items, lite("1"));
    SharedControls::AppendGlassItem(items, lite(""));
    SharedControls::AppendGlassItem(items, lite("3"));
    std::ostringstream out;
    items.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    EXPECT_EQ(out.str(),
              "<Items><GlassItem><LineNumber>1</LineNumber><Width>28</Width></GlassItem>"
              "<GlassItem><LineNumber>3</LineNumber><Width>28</Width></GlassItem></Items>");
    // The next cut sheet starts a new one.
    EXPECT_NE(&SharedControls::NewItemsDocument(), &items);
    // A null node here shows that the new document carries over none of the earlier lites.
    EXPECT_EQ(SharedVariables::Unit().ItemsDocument->first_child().first_child(), pugi::xml_node());
}

}  // namespace
}  // namespace heavyglass
