// The heavy-glass unit data file: root TvnUnit, FileType first, then one
// text element per stored value in the order of the product's element
// list, an Allocations block last. The format is the same in all five
// programs; each product gives its word and its element list (name, the
// text it writes, how a read text is applied) and its own loading steps.
// Also the XML writers of module SharedControls that every glass-order
// document and unit file use.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "heavyglass/common/state/unit_state.h"

namespace forms {
class Form;
}

namespace heavyglass {

namespace SharedControls {

// An element of that name and text under `parent`; nothing for an empty value.
void AppendTextElement(pugi::xml_node parent, const std::string& name, const std::string& value);
// The same, and nothing for "0" either.
void AppendNonZeroElement(pugi::xml_node parent, const std::string& name, const std::string& value);
pugi::xml_node AppendEmptyElement(pugi::xml_node parent, const std::string& name);
// The first element of that name anywhere gets the text; nothing without one.
void SetNodeText(pugi::xml_document& doc, const std::string& name, const std::string& value);
// The text of the first element of that name in the XML text; the fallback
// when there is none, or when its text is empty and the fallback is not.
// A text that does not parse gives the fallback. Never raises.
std::string GetXmlValue(const std::string& xmlText, const std::string& name,
                        const std::string& fallback);
// A new drawing-export document (root Items), kept in the unit state in place
// of the one before.
pugi::xml_document& NewItemsDocument();
// The lite's GlassItem under the first Items element of `items`; nothing
// when the lite's LineNumber is empty or it holds no GlassItem.
void AppendGlassItem(pugi::xml_document& items, const pugi::xml_document& lite);
// An Allocation element (Line, Quantity, KVJ-Part, Length, Color, Comment;
// empty values left out) under TvnUnit/Allocations.
void AddAllocationXml(pugi::xml_document& doc, const AllocationRecord& record);

}  // namespace SharedControls

// Value texts of the unit file and their readers. A reader gives nothing for
// a text that does not convert, so its target keeps its value.
namespace UnitText {
std::string YesNo(bool v);
std::string Decimal(double v);
std::string Single(float v);
std::string Integer(long v);
// "True"/"False" in any case, or a whole number (0 = no).
std::optional<bool> ReadYesNo(const std::string& text);
std::optional<int16_t> ReadInteger(const std::string& text);
std::optional<int32_t> ReadLong(const std::string& text);
std::optional<double> ReadDecimal(const std::string& text);
std::optional<float> ReadSingle(const std::string& text);
}  // namespace UnitText

// One stored value: the text written (empty: no element) and how a read
// text is applied. `fallback` names an old element whose text stands in
// when this one is missing or empty. An `always` value is written for every
// unit that has its part: a file holding the part without it lacks it,
// whatever the unit opened from it writes. While `when` (if given) does not
// hold, the value is written by no unit.
struct UnitElement {
    std::string name;
    std::function<std::string()> text;
    std::function<void(const std::string& text)> apply;
    std::string fallback = {};
    bool always = false;
    std::function<bool()> when = {};

    bool Holds() const { return !when || when(); }
    // The text written: empty while `when` does not hold.
    std::string Written() const { return text && Holds() ? text() : std::string(); }
};
using ElementList = std::vector<UnitElement>;

// The row, marked as written for every unit that has its part.
inline UnitElement Always(UnitElement row) {
    row.always = true;
    return row;
}

// Rows for the usual targets: a unit-state field in its value form (a text
// field as text), and a product-form control by name.
namespace UnitFields {
UnitElement Value(std::string name, bool& field);
UnitElement Value(std::string name, int16_t& field);
UnitElement Value(std::string name, int32_t& field);
UnitElement Value(std::string name, double& field);
UnitElement Value(std::string name, float& field);
UnitElement Value(std::string name, std::string& field);
// The control's default value (text, caption, list text) as text.
UnitElement Control(std::string name, forms::Form& form, std::string control, int index = -1);
// A check box's state; any whole number read ticks it by its absolute value.
UnitElement Box(std::string name, forms::Form& form, std::string control);
// A menu item's checked state, as yes/no.
UnitElement Checked(std::string name, forms::Form& form, std::string menu);
}  // namespace UnitFields

// A unit file being written.
class UnitWriter {
  public:
    explicit UnitWriter(const std::string& fileType);
    void Write(const UnitElement& element);
    void Write(const ElementList& elements);
    // The Allocations block, when there are records.
    void WriteAllocations(const std::vector<AllocationRecord>& records);
    // No declaration, no whitespace between elements.
    std::string Text() const;
    // Through the atomic writer: a full disk or a kill leaves the old file
    // whole, and a link at `path` is replaced, never written through. False,
    // with *error saying why, when the file cannot be written.
    bool Save(const std::string& path, std::string* error = nullptr) const;
    pugi::xml_document& Document() { return doc_; }

  private:
    pugi::xml_document doc_;
    pugi::xml_node root_;
};

// A unit file read once; values by name, as GetXmlValue finds them.
class UnitReader {
  public:
    // An unreadable file reads as a document without values.
    explicit UnitReader(const std::string& path);
    // The bytes of a file as the caller read them.
    struct FromText {
        std::string_view text;
    };
    explicit UnitReader(FromText bytes);
    UnitReader(const UnitReader&) = delete;
    UnitReader& operator=(const UnitReader&) = delete;
    std::string Value(const std::string& name, const std::string& fallback = {}) const;
    // Applies the element's text (its fallback element first); a failing
    // conversion or control leaves the target as it was.
    void Apply(const UnitElement& element) const;
    // The text Apply gives the element: its own, else its fallback's.
    std::string Text(const UnitElement& element) const;
    // Applies the element of that name from the list.
    void Apply(const ElementList& elements, const std::string& name) const;
    bool Has(const std::string& name) const;

  private:
    void Index();
    pugi::xml_node Find(const std::string& name) const;

    pugi::xml_document doc_;
    std::unordered_map<std::string_view, pugi::xml_node> first_;
};

// Raises RuntimeError 100 "Invalid XML Format" unless the file's FileType
// is exactly `fileType`.
void CheckUnitFile(const std::string& path, const std::string& fileType);
void CheckUnitFile(const UnitReader& file, const std::string& fileType);

// Runs one loading step; a failure skips it and the load goes on.
void LoadStep(const std::function<void()>& step);

// Applies `text` to the element as a loading step (see UnitReader::Apply).
void ApplyText(const UnitElement& element, const std::string& text);

}  // namespace heavyglass
