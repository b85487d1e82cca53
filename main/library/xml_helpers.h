// The XML helpers of module SharedControls, over pugixml: building elements
// (always, or only when the value is not zero), the first element of a name
// anywhere in a document, reading one value out of an XML text, editing one
// value of a file, the hole records of a glass-order document and the
// allocation records of a unit data file. Used by the glass lites' order
// documents, the unit data file and the order hand-offs.
//
// Documents from outside are parsed without entity expansion: only the five
// predefined entities and character references are turned into text, a
// DOCTYPE is skipped and nothing it declares is ever expanded or fetched.
#pragma once

#include <pugixml.hpp>
#include <string>

#include "platform/sys/file_lock.h"

namespace hubara {
struct AllocationRecord;
}

namespace hubara::SharedControls {

// An element value as the document writes it: texts as they stand, numbers
// in their shortest decimal text (a float with single precision, so 12.64f
// writes 12.64).
class XmlValueText {
  public:
    XmlValueText(std::string text);
    XmlValueText(const char* text);
    XmlValueText(double number);
    XmlValueText(float number);
    XmlValueText(int number);
    const std::string& Text() const { return text_; }
    // The number 0 or the text "0" ("0.0" and "00" are not zero).
    bool IsZero() const { return zero_; }

  private:
    std::string text_;
    bool zero_ = false;
};

// Appends an element without text as the parent's last child.
pugi::xml_node AddEmptyXmlElement(pugi::xml_node parent, const std::string& name);
// Appends an element whose text is the value; an empty value gives an empty
// element.
pugi::xml_node AddXmlElement(pugi::xml_node parent, const std::string& name,
                             const XmlValueText& value);
// As AddXmlElement, but nothing when the value is zero.
void AddXmlValue(pugi::xml_node parent, const std::string& name, const XmlValueText& value);

// The first element of that name in document order (the path "//" + name);
// an empty node when there is none.
pugi::xml_node FirstElementNamed(const pugi::xml_node& root, const std::string& name);

// Sets the text of the first element of that name; nothing without one.
void SetXmlNodeText(pugi::xml_document& doc, const std::string& name, const XmlValueText& value);
// Loads the file, sets the text of its first element of that name and saves
// it back. A missing element leaves the content as it was; a file that is
// missing or does not parse is left untouched. False when the file could
// not be read or written back.
bool SetXmlValue(const std::string& path, const std::string& name, const XmlValueText& value);
// The text of the first element of that name in the XML text, with every
// "amp;" removed (an ampersand escaped twice comes back plain). Without such
// an element (or when the text does not parse) the default.
std::string GetXmlValue(const std::string& xmlText, const std::string& name,
                        const std::string& defaultValue);

// Appends HoleDetail (HoleDiameter, Distance1, From1, Distance2, From2)
// under GlassItem/Holes of the document.
void AddHoleXml(pugi::xml_document& doc, const XmlValueText& diameter,
                const XmlValueText& distance1, const XmlValueText& from1,
                const XmlValueText& distance2, const XmlValueText& from2);
// Appends Allocation (Line = index + 1, Quantity, KVJ-Part, Length, Color,
// Comment) under QuorvexUnit/Allocations of the document.
void AddAllocationXml(pugi::xml_document& doc, const AllocationRecord& record);

// Parses outside XML text or a file without entity expansion; false when it
// does not parse (the document is then empty).
bool LoadXmlText(pugi::xml_document& doc, const std::string& text);
bool LoadXmlFile(pugi::xml_document& doc, const std::string& path);
// Saves with an XML declaration, one element a line, indented by two blanks,
// through the atomic writer. False (the old file whole, *error saying why)
// when the file cannot be written.
bool SaveXmlFile(const pugi::xml_document& doc, const std::string& path,
                 std::string* error = nullptr, sys::Sync sync = sys::Sync::Durable);

}  // namespace hubara::SharedControls
