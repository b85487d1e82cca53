/*
 * Turns unit-state fields and form controls into named XML elements and back. A row built by
 * UnitFields pairs a name with one closure that yields text and one that takes it; UnitWriter
 * appends those texts under TvnUnit in row order, and UnitReader parses a file, indexes its
 * elements by name and hands a row its text. The closures hold references to fields and forms, so
 * rows must not outlive them. CheckUnitFile throws on a wrong file type, while applying a row goes
 * through LoadStep, so one bad value does not end the load.
 */
#include "heavyglass/common/state/unit_file.h"

#include <memory>
#include <sstream>

#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/control.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/sys/file_lock.h"

namespace heavyglass {

namespace {

// Outside files: no entity is ever declared or expanded beyond the five
// predefined ones and character references.
constexpr unsigned kParseOptions = pugi::parse_default & ~pugi::parse_doctype;

// Searches the descendants depth first and returns a null handle when nothing matches, which
// callers test as false. Text nodes have an empty name in pugixml, so without the type test an
// empty `name` would match them.
pugi::xml_node FirstNamed(const pugi::xml_node& root, const std::string& name) {
    return root.find_node([&](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && name == n.name();
    });
}

// The element's text; the fallback when there is no element, or when its
// text is empty and the fallback is not.
std::string TextOr(const pugi::xml_node& n, const std::string& fallback) {
    if (!n) return fallback;
    // Reads only the element's own first text or CDATA child; text inside nested elements is not
    // gathered.
    std::string text = n.text().get();
    return text.empty() && !fallback.empty() ? fallback : text;
}

std::string TextOf(const pugi::xml_node& root, const std::string& name,
                   const std::string& fallback) {
    return TextOr(FirstNamed(root, name), fallback);
}

// Two gates: text that is not numeric is turned away without a throw, and a RuntimeError from
// `convert` is swallowed before the assignment happens. Either way the result is empty, so callers
// need no error handling.
template <class T, class Convert>
std::optional<T> Converted(const std::string& text, Convert convert) {
    // Every conversion reads the text as CDbl does; most elements of a file
    // are left out or empty, and raising for each costs more than the load.
    if (!basic::IsNumeric(text)) return std::nullopt;
    std::optional<T> v;
    basic::IgnoringErrors<basic::RuntimeError>([&] { v = convert(text); });
    return v;
}

}  // namespace

void SharedControls::AppendTextElement(pugi::xml_node parent, const std::string& name,
                                       const std::string& value) {
    // The raw value is stored and pugixml escapes characters such as & and < on saving, so callers
    // must not escape it themselves.
    if (!value.empty()) parent.append_child(name.c_str()).text().set(value.c_str());
}

void SharedControls::AppendNonZeroElement(pugi::xml_node parent, const std::string& name,
                                          const std::string& value) {
    // Only the exact text "0" is left out: "0.0" still gives an element, and an empty value gives
    // an element without text.
    if (value == "0") return;
    pugi::xml_node n = parent.append_child(name.c_str());
    if (!value.empty()) n.text().set(value.c_str());
}

pugi::xml_node SharedControls::AppendEmptyElement(pugi::xml_node parent, const std::string& name) {
    return parent.append_child(name.c_str());
}

void SharedControls::SetNodeText(pugi::xml_document& doc, const std::string& name,
                                 const std::string& value) {
    // The node is a handle into `doc`, not a copy, so setting its text changes the document
    // itself.
    if (pugi::xml_node n = FirstNamed(doc, name)) n.text().set(value.c_str());
}

// Parses the whole text on each call. To take many values from one document, UnitReader parses
// once and looks names up in its index.
std::string SharedControls::GetXmlValue(const std::string& xmlText, const std::string& name,
                                        const std::string& fallback) {
    pugi::xml_document doc;
    if (!doc.load_string(xmlText.c_str(), kParseOptions)) return fallback;
    return TextOf(doc, name, fallback);
}

pugi::xml_document& SharedControls::NewItemsDocument() {
    auto doc = std::make_shared<pugi::xml_document>();
    doc->append_child("Items");
    // The unit state now shares ownership, which keeps the returned reference valid after the
    // local pointer goes. Do not hold that reference across another call, which puts a new
    // document in its place.
    SharedVariables::Unit().ItemsDocument = doc;
    return *doc;
}

void SharedControls::AppendGlassItem(pugi::xml_document& items, const pugi::xml_document& lite) {
    if (TextOf(lite, "LineNumber", "").empty()) return;
    pugi::xml_node item = FirstNamed(lite, "GlassItem");
    pugi::xml_node root = FirstNamed(items, "Items");
    // append_copy makes a deep copy, so `lite` stays unchanged and can be dropped afterwards.
    if (item && root) root.append_copy(item);
}

void SharedControls::AddAllocationXml(pugi::xml_document& doc, const AllocationRecord& r) {
    // child() looks at direct children only, unlike FirstNamed. On a null node it gives another
    // null node, so the one test below covers a missing TvnUnit as well as a missing Allocations.
    pugi::xml_node list = doc.child("TvnUnit").child("Allocations");
    if (!list) return;
    pugi::xml_node a = list.append_child("Allocation");
    std::string line = r.Line;
    // The file's line number is one above the record's: 0 is written as 1. If the conversion
    // raises, the assignment is not reached and the record's own text is written.
    basic::IgnoringErrors<basic::RuntimeError>([&] { line = basic::Str(basic::CDbl(r.Line) + 1); });
    AppendTextElement(a, "Line", line);
    AppendTextElement(a, "Quantity", r.Quantity);
    AppendTextElement(a, "KVJ-Part", r.Part);
    AppendTextElement(a, "Length", r.Length);
    AppendTextElement(a, "Color", r.Color);
    AppendTextElement(a, "Comment", r.Comment);
}

std::string UnitText::YesNo(bool v) { return v ? "True" : "False"; }
std::string UnitText::Decimal(double v) { return basic::Str(v); }
std::string UnitText::Single(float v) { return basic::StrSingle(v); }
std::string UnitText::Integer(long v) { return std::to_string(v); }

std::optional<bool> UnitText::ReadYesNo(const std::string& text) {
    std::string t = basic::Trim(text);
    if (basic::EqualsNoCase(t, "True")) return true;
    if (basic::EqualsNoCase(t, "False")) return false;
    auto n = Converted<double>(t, [](const std::string& s) { return basic::CDbl(s); });
    // The cast drops any fraction, so the comparison fails for 0.5 and the text counts as
    // unreadable. -1 passes and reads as true, 0 as false.
    if (!n || *n != static_cast<double>(static_cast<long long>(*n))) return std::nullopt;
    return *n != 0;
}
std::optional<int16_t> UnitText::ReadInteger(const std::string& text) {
    return Converted<int16_t>(text, [](const std::string& s) { return basic::CInt(s); });
}
std::optional<int32_t> UnitText::ReadLong(const std::string& text) {
    return Converted<int32_t>(text, [](const std::string& s) { return basic::CLng(s); });
}
std::optional<double> UnitText::ReadDecimal(const std::string& text) {
    return Converted<double>(text, [](const std::string& s) { return basic::CDbl(s); });
}
std::optional<float> UnitText::ReadSingle(const std::string& text) {
    return Converted<float>(text, [](const std::string& s) { return basic::CSng(basic::CDbl(s)); });
}

namespace {

// Holds `field` by reference and looks at it when the row is written or applied, not when the row
// is built, so one list can serve a load and a later save. The field must live as long as the row.
template <class T, class Write, class Read>
UnitElement FieldRow(std::string name, T& field, Write write, Read read) {
    return {std::move(name), [&field, write] { return write(field); },
            [&field, read](const std::string& t) {
                if (auto v = read(t)) field = *v;
            }};
}

}  // namespace

// The type of the field picks the overload, and with it the reader. Changing a field from int16_t
// to int32_t therefore changes which texts a load accepts, though both are written the same way.
UnitElement UnitFields::Value(std::string name, bool& field) {
    return FieldRow(std::move(name), field, UnitText::YesNo, UnitText::ReadYesNo);
}
UnitElement UnitFields::Value(std::string name, int16_t& field) {
    return FieldRow(std::move(name), field, UnitText::Integer, UnitText::ReadInteger);
}
UnitElement UnitFields::Value(std::string name, int32_t& field) {
    return FieldRow(std::move(name), field, UnitText::Integer, UnitText::ReadLong);
}
UnitElement UnitFields::Value(std::string name, double& field) {
    return FieldRow(std::move(name), field, UnitText::Decimal, UnitText::ReadDecimal);
}
UnitElement UnitFields::Value(std::string name, float& field) {
    return FieldRow(std::move(name), field, UnitText::Single, UnitText::ReadSingle);
}
// No reader stands in between: a missing element arrives as empty text and clears the field,
// whereas the numeric and yes/no rows keep their value.
UnitElement UnitFields::Value(std::string name, std::string& field) {
    return {std::move(name), [&field] { return field; },
            [&field](const std::string& t) { field = t; }};
}

UnitElement UnitFields::Control(std::string name, forms::Form& form, std::string control,
                                int index) {
    // Looks the control up at each use instead of keeping a pointer, so the row can be built
    // before the control exists. The form itself is held by reference and must outlive the row.
    auto find = [&form, control, index] { return form.Find(control, index); };
    return {std::move(name),
            [find] {
                forms::Control* c = find();
                // A missing control gives empty text, for which the writer adds no element.
                return c ? c->Get(c->DefaultProperty()).value_or("") : std::string();
            },
            [find](const std::string& t) {
                forms::Control* c = find();
                // A list that lacks the text would refuse it (383), which the
                // load passes over: a file may hold dozens, each a throw.
                if (auto* list = dynamic_cast<forms::ComboBox*>(c);
                    list && list->IsDropdownList() && list->FindEntry(t) < 0)
                    return;
                if (c) c->Set(c->DefaultProperty(), t);
            }};
}

UnitElement UnitFields::Box(std::string name, forms::Form& form, std::string control) {
    return {std::move(name),
            [&form, control] {
                forms::Control* c = form.Find(control);
                return c ? c->Get("Value").value_or("") : std::string();
            },
            [&form, control](const std::string& t) {
                forms::Control* c = form.Find(control);
                auto v = UnitText::ReadLong(t);
                // The sign is dropped before the state is set: a stored -1 sets "1". Text that
                // does not convert leaves the box alone.
                if (c && v) c->Set("Value", std::to_string(std::abs(*v)));
            }};
}

UnitElement UnitFields::Checked(std::string name, forms::Form& form, std::string menu) {
    return {std::move(name),
            [&form, menu] {
                forms::Control* c = form.Find(menu);
                // An existing item writes "False" when it is not checked, while a missing one
                // gives empty text and so no element.
                return c ? UnitText::YesNo(c->Get("Checked") == "True") : std::string();
            },
            [&form, menu](const std::string& t) {
                forms::Control* c = form.Find(menu);
                auto v = UnitText::ReadYesNo(t);
                if (c && v) c->Set("Checked", *v ? "True" : "False");
            }};
}

UnitWriter::UnitWriter(const std::string& fileType) {
    // root_ is a handle into doc_, and the Write calls append beneath it, which is why FileType
    // goes in here, ahead of the values. An empty fileType adds no element, and CheckUnitFile
    // refuses such a file.
    root_ = doc_.append_child("TvnUnit");
    SharedControls::AppendTextElement(root_, "FileType", fileType);
}

// Written() is empty while `when` does not hold, and AppendTextElement then adds nothing. The
// `always` flag plays no part here.
void UnitWriter::Write(const UnitElement& element) {
    SharedControls::AppendTextElement(root_, element.name, element.Written());
}

void UnitWriter::Write(const ElementList& elements) {
    for (const UnitElement& e : elements) Write(e);
}

void UnitWriter::WriteAllocations(const std::vector<AllocationRecord>& records) {
    if (records.empty()) return;
    // The block must exist before the loop, since AddAllocationXml returns silently without it.
    // Call this once, after the values: records of a second call would land in the first block.
    SharedControls::AppendEmptyElement(root_, "Allocations");
    for (const AllocationRecord& r : records) SharedControls::AddAllocationXml(doc_, r);
}

std::string UnitWriter::Text() const {
    std::ostringstream out;
    doc_.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

bool UnitWriter::Save(const std::string& path, std::string* error) const {
    return sys::WriteFileAtomic(path, Text(), error);
}

UnitReader::UnitReader(const std::string& path) {
    // After a parse error pugixml keeps what it had read so far. The reset drops that part, so a
    // broken file yields no values, and CheckUnitFile then refuses it for its empty FileType.
    if (!doc_.load_file(path.c_str(), kParseOptions)) doc_.reset();
    Index();
}

UnitReader::UnitReader(FromText bytes) {
    // load_buffer works on its own copy, so the caller's bytes need only last until the
    // constructor returns.
    if (!doc_.load_buffer(bytes.text.data(), bytes.text.size(), kParseOptions)) doc_.reset();
    Index();
}

// The keys are views of names owned by doc_, so the map holds only while doc_ is neither changed
// nor reloaded. This is also why a reader cannot be copied.
void UnitReader::Index() {
    // The first element of each name in document order, as FirstNamed finds
    // it: a load asks for every element by name.
    struct Indexer : pugi::xml_tree_walker {
        std::unordered_map<std::string_view, pugi::xml_node>& first;
        explicit Indexer(std::unordered_map<std::string_view, pugi::xml_node>& f) : first(f) {}
        bool for_each(pugi::xml_node& n) override {
            // emplace leaves an existing entry alone, so a later element of the same name is
            // ignored. Returning true keeps the walk going; false would end it early.
            if (n.type() == pugi::node_element) first.emplace(n.name(), n);
            return true;
        }
    } indexer{first_};
    doc_.traverse(indexer);
}

pugi::xml_node UnitReader::Find(const std::string& name) const {
    const auto found = first_.find(name);
    return found == first_.end() ? pugi::xml_node() : found->second;
}

std::string UnitReader::Value(const std::string& name, const std::string& fallback) const {
    return TextOr(Find(name), fallback);
}

bool UnitReader::Has(const std::string& name) const { return bool(Find(name)); }

void UnitReader::Apply(const UnitElement& element) const {
    if (element.apply) ApplyText(element, Text(element));
}

std::string UnitReader::Text(const UnitElement& element) const {
    // With name A and fallback B, an empty A and a B of "7" give "7". When both are missing the
    // result is empty text, which Apply still passes on to the row.
    const std::string fallback = element.fallback.empty() ? "" : Value(element.fallback);
    return Value(element.name, fallback);
}

void UnitReader::Apply(const ElementList& elements, const std::string& name) const {
    // Stops at the first row of that name; a name that is not in the list does nothing.
    for (const UnitElement& e : elements)
        if (e.name == name) return Apply(e);
}

void CheckUnitFile(const std::string& path, const std::string& fileType) {
    CheckUnitFile(UnitReader(path), fileType);
}

void CheckUnitFile(const UnitReader& reader, const std::string& fileType) {
    const std::string word = reader.Value("FileType");
    // The empty test also refuses a file without FileType when the expected word is itself empty.
    // The comparison is case-sensitive.
    if (word.empty() || word != fileType) throw basic::RuntimeError(100, "Invalid XML Format");
}

// Nothing is rolled back: what a step changed before it failed stays changed.
void LoadStep(const std::function<void()>& step) {
    basic::IgnoringErrors<basic::RuntimeError>(step);
}

void ApplyText(const UnitElement& element, const std::string& text) {
    // A row without `apply` is written but has no effect on a load.
    if (element.apply) LoadStep([&] { element.apply(text); });
}

}  // namespace heavyglass
