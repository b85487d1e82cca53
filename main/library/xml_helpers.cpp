/*
 * Builds, searches and edits pugixml trees and moves them between memory, text and files. Values
 * arrive as XmlValueText, which settles their text and their zero test at construction, so the
 * element writers treat strings and numbers alike. Parsing goes through LoadXmlText or LoadXmlFile
 * and writing through SaveXmlFile. A lookup that finds nothing gives a null node, which the
 * callers here test before they use it.
 */
#include "main/library/xml_helpers.h"

#include <sstream>

#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/sys/file_lock.h"

namespace hubara::SharedControls {
namespace {

// Predefined entities and character references only; no DOCTYPE handling.
constexpr unsigned kParseOptions = pugi::parse_default & ~pugi::parse_doctype;

// Looks at direct children only, unlike FirstElementNamed, which searches at any depth.
pugi::xml_node ChildPath(pugi::xml_node root, const char* first, const char* second) {
    pugi::xml_node a = root.child(first);
    return a ? a.child(second) : pugi::xml_node();
}

}  // namespace

// text_ must stay declared before zero_: members are initialised in that order, and zero_ reads
// text_ after the parameter has been moved from.
XmlValueText::XmlValueText(std::string text) : text_(std::move(text)), zero_(text_ == "0") {}
// A null pointer becomes empty text, which is not zero, so AddXmlValue still writes an empty
// element for it.
XmlValueText::XmlValueText(const char* text) : XmlValueText(std::string(text ? text : "")) {}
XmlValueText::XmlValueText(double number) : text_(basic::Str(number)), zero_(number == 0) {}
XmlValueText::XmlValueText(float number) : text_(basic::StrSingle(number)), zero_(number == 0) {}
XmlValueText::XmlValueText(int number) : text_(std::to_string(number)), zero_(number == 0) {}

pugi::xml_node AddEmptyXmlElement(pugi::xml_node parent, const std::string& name) {
    return parent.append_child(name.c_str());
}

pugi::xml_node AddXmlElement(pugi::xml_node parent, const std::string& name,
                             const XmlValueText& value) {
    pugi::xml_node e = AddEmptyXmlElement(parent, name);
    // Setting an empty string would still create a text child; skipping it leaves the element
    // without children.
    if (!value.Text().empty()) e.text().set(value.Text().c_str());
    return e;
}

void AddXmlValue(pugi::xml_node parent, const std::string& name, const XmlValueText& value) {
    if (!value.IsZero()) AddXmlElement(parent, name, value);
}

pugi::xml_node FirstElementNamed(const pugi::xml_node& root, const std::string& name) {
    // The search runs depth first through the descendants and never tests root itself. The type
    // test keeps out declarations and processing instructions, which also have names.
    return root.find_node([&](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && name == n.name();
    });
}

void SetXmlNodeText(pugi::xml_document& doc, const std::string& name, const XmlValueText& value) {
    pugi::xml_node e = FirstElementNamed(doc, name);
    if (e) e.text().set(value.Text().c_str());
}

// Also returns true when no element has the name, since SetXmlNodeText does not report that; the
// file is then still written again in SaveXmlFile's layout.
bool SetXmlValue(const std::string& path, const std::string& name, const XmlValueText& value) {
    pugi::xml_document doc;
    // A file that does not load is left as it is rather than overwritten
    // with an empty document.
    if (!LoadXmlFile(doc, path)) return false;
    SetXmlNodeText(doc, name, value);
    return SaveXmlFile(doc, path);
}

std::string GetXmlValue(const std::string& xmlText, const std::string& name,
                        const std::string& defaultValue) {
    pugi::xml_document doc;
    pugi::xml_node e;
    if (LoadXmlText(doc, xmlText)) e = FirstElementNamed(doc, name);
    // The default stands in for a missing element only; an element that is present but empty gives
    // an empty string.
    if (!e) return defaultValue;
    return basic::Replace(e.text().get(), "amp;", "");
}

void AddHoleXml(pugi::xml_document& doc, const XmlValueText& diameter,
                const XmlValueText& distance1, const XmlValueText& from1,
                const XmlValueText& distance2, const XmlValueText& from2) {
    pugi::xml_node holes = ChildPath(doc, "GlassItem", "Holes");
    if (!holes) return;
    pugi::xml_node d = AddEmptyXmlElement(holes, "HoleDetail");
    AddXmlElement(d, "HoleDiameter", diameter);
    AddXmlElement(d, "Distance1", distance1);
    AddXmlElement(d, "From1", from1);
    AddXmlElement(d, "Distance2", distance2);
    AddXmlElement(d, "From2", from2);
}

void AddAllocationXml(pugi::xml_document& doc, const AllocationRecord& record) {
    pugi::xml_node list = ChildPath(doc, "QuorvexUnit", "Allocations");
    if (!list) return;
    pugi::xml_node a = AddEmptyXmlElement(list, "Allocation");
    // Index counts from zero and Line from one: an Index of 4 is written as 5.
    AddXmlElement(a, "Line", static_cast<int>(basic::Val(record.Index)) + 1);
    AddXmlElement(a, "Quantity", record.Quantity);
    AddXmlElement(a, "KVJ-Part", record.Part);
    AddXmlElement(a, "Length", record.Length);
    AddXmlElement(a, "Color", record.FinishCode);
    AddXmlElement(a, "Comment", record.Comment);
}

bool LoadXmlText(pugi::xml_document& doc, const std::string& text) {
    if (doc.load_buffer(text.data(), text.size(), kParseOptions)) return true;
    // After a parse error pugixml keeps the part of the tree it had read, so the reset is what
    // makes the document empty.
    doc.reset();
    return false;
}

bool LoadXmlFile(pugi::xml_document& doc, const std::string& path) {
    if (doc.load_file(path.c_str(), kParseOptions)) return true;
    doc.reset();
    return false;
}

bool SaveXmlFile(const pugi::xml_document& doc, const std::string& path, std::string* error,
                 sys::Sync sync) {
    // The whole text is built in memory first, so the atomic writer gets complete content in one
    // call.
    std::ostringstream text;
    doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return sys::WriteFileAtomic(path, text.str(), error, sync);
}

}  // namespace hubara::SharedControls
