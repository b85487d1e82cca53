#include "heavyglass/common/state/unit_file.h"

#include <sstream>

#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace heavyglass {

namespace {

// Outside files: no entity is ever declared or expanded beyond the five
// predefined ones and character references.
constexpr unsigned kParseOptions = pugi::parse_default & ~pugi::parse_doctype;

pugi::xml_node FirstNamed(const pugi::xml_node& root, const std::string& name) {
    return root.find_node([&](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && name == n.name();
    });
}

std::string TextOf(const pugi::xml_node& root, const std::string& name,
                   const std::string& fallback) {
    pugi::xml_node n = FirstNamed(root, name);
    if (!n) return fallback;
    std::string text = n.text().get();
    return text.empty() && !fallback.empty() ? fallback : text;
}

template <class T, class Convert>
std::optional<T> Converted(const std::string& text, Convert convert) {
    std::optional<T> v;
    basic::IgnoringErrors<basic::RuntimeError>([&] { v = convert(text); });
    return v;
}

}  // namespace

void SharedControls::AppendTextElement(pugi::xml_node parent, const std::string& name,
                                       const std::string& value) {
    if (!value.empty()) parent.append_child(name.c_str()).text().set(value.c_str());
}

void SharedControls::AppendNonZeroElement(pugi::xml_node parent, const std::string& name,
                                          const std::string& value) {
    if (value == "0") return;
    pugi::xml_node n = parent.append_child(name.c_str());
    if (!value.empty()) n.text().set(value.c_str());
}

pugi::xml_node SharedControls::AppendEmptyElement(pugi::xml_node parent, const std::string& name) {
    return parent.append_child(name.c_str());
}

void SharedControls::SetNodeText(pugi::xml_document& doc, const std::string& name,
                                 const std::string& value) {
    if (pugi::xml_node n = FirstNamed(doc, name)) n.text().set(value.c_str());
}

std::string SharedControls::GetXmlValue(const std::string& xmlText, const std::string& name,
                                        const std::string& fallback) {
    pugi::xml_document doc;
    if (!doc.load_string(xmlText.c_str(), kParseOptions)) return fallback;
    return TextOf(doc, name, fallback);
}

void SharedControls::AddAllocationXml(pugi::xml_document& doc, const AllocationRecord& r) {
    pugi::xml_node list = doc.child("TvnUnit").child("Allocations");
    if (!list) return;
    pugi::xml_node a = list.append_child("Allocation");
    std::string line = r.Line;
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
std::string UnitText::BoxState(int v) { return v ? "1" : "0"; }

std::optional<bool> UnitText::ReadYesNo(const std::string& text) {
    std::string t = basic::Trim(text);
    if (basic::EqualsNoCase(t, "True")) return true;
    if (basic::EqualsNoCase(t, "False")) return false;
    auto n = Converted<double>(t, [](const std::string& s) { return basic::CDbl(s); });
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

UnitWriter::UnitWriter(const std::string& fileType) {
    root_ = doc_.append_child("TvnUnit");
    SharedControls::AppendTextElement(root_, "FileType", fileType);
}

void UnitWriter::Write(const UnitElement& element) {
    if (element.text) SharedControls::AppendTextElement(root_, element.name, element.text());
}

void UnitWriter::Write(const ElementList& elements) {
    for (const UnitElement& e : elements) Write(e);
}

void UnitWriter::WriteAllocations(const std::vector<AllocationRecord>& records) {
    if (records.empty()) return;
    SharedControls::AppendEmptyElement(root_, "Allocations");
    for (const AllocationRecord& r : records) SharedControls::AddAllocationXml(doc_, r);
}

std::string UnitWriter::Text() const {
    std::ostringstream out;
    doc_.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

bool UnitWriter::Save(const std::string& path) const {
    return doc_.save_file(path.c_str(), "", pugi::format_raw | pugi::format_no_declaration);
}

UnitReader::UnitReader(const std::string& path) {
    if (!doc_.load_file(path.c_str(), kParseOptions)) doc_.reset();
}

std::string UnitReader::Value(const std::string& name, const std::string& fallback) const {
    return TextOf(doc_, name, fallback);
}

bool UnitReader::Has(const std::string& name) const { return bool(FirstNamed(doc_, name)); }

void UnitReader::Apply(const UnitElement& element) const {
    if (!element.apply) return;
    const std::string fallback = element.fallback.empty() ? "" : Value(element.fallback);
    const std::string text = Value(element.name, fallback);
    LoadStep([&] { element.apply(text); });
}

void UnitReader::Apply(const ElementList& elements, const std::string& name) const {
    for (const UnitElement& e : elements)
        if (e.name == name) return Apply(e);
}

void CheckUnitFile(const std::string& path, const std::string& fileType) {
    UnitReader reader(path);
    const std::string word = reader.Value("FileType");
    if (word.empty() || word != fileType) throw basic::RuntimeError(100, "Invalid XML Format");
}

void LoadStep(const std::function<void()>& step) {
    basic::IgnoringErrors<basic::RuntimeError>(step);
}

}  // namespace heavyglass
