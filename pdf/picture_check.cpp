/*
 * Checks the raw bytes by plain text search, without a general PDF parser. CheckPicturePdf makes a
 * Reader and calls ReadTable first, because the object offsets it collects are what Object, Stream
 * and Numbers work from. Then each stream is measured, and CheckPages follows the references from
 * the root through the page tree to each page's content, resources and picture. The first problem
 * is thrown as a Failure, which ends the check and becomes the error text of the result.
 */
#include "pdf/picture_check.h"

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace pdf {

namespace {

// Not derived from std::exception, so CheckPicturePdf can tell a finding of its own from an
// exception of the standard library.
struct Failure {
    std::string text;
};

[[noreturn]] void Fail(const std::string& text) { throw Failure{text}; }

bool IsSpace(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\f'; }

// Steps over one line break at most, be it CR, LF or CR LF; with none there, or at the end of the
// text, the position comes back unchanged.
size_t SkipEol(const std::string& s, size_t at) {
    if (at < s.size() && s[at] == '\r') ++at;
    if (at < s.size() && s[at] == '\n') ++at;
    return at;
}

// The whole number starting at `at` (after blanks), or nothing.
std::optional<long long> NumberAt(const std::string& s, size_t& at) {
    while (at < s.size() && IsSpace(s[at])) ++at;
    size_t start = at;
    while (at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) ++at;
    // The limit of 15 digits keeps std::stoll within range. `at` has moved past the blanks and
    // digits even when nothing is returned, so callers that go on reading must test the result.
    if (at == start || at - start > 15) return std::nullopt;
    return std::stoll(s.substr(start, at - start));
}

// The number after `key` in `dict`, or nothing when the key is missing.
std::optional<long long> NumberAfter(const std::string& dict, const std::string& key) {
    size_t at = dict.find(key);
    if (at == std::string::npos) return std::nullopt;
    at += key.size();
    return NumberAt(dict, at);
}

// "n 0 R" after `key`.
int RefAfter(const std::string& dict, const std::string& key, const std::string& where) {
    // The key with a blank goes first so that a longer name does not match: in "/Im10 7 0 R /Im1 5
    // 0 R" the key "/Im1 " finds 5, while "/Im1" alone would stop at "/Im10" and read 0. The
    // second try serves a key followed by another kind of blank, such as a line break.
    auto n = NumberAfter(dict, key + " ");
    if (!n) n = NumberAfter(dict, key);
    if (!n || *n <= 0) Fail(where + " has no " + key + " reference");
    return static_cast<int>(*n);
}

class Reader {
  public:
    // Keeps a reference, not a copy: the bytes must outlive the Reader.
    explicit Reader(const std::string& bytes) : b_(bytes) {}

    void ReadTable() {
        if (b_.compare(0, 5, "%PDF-") != 0) Fail("the file does not start with %PDF-");
        // The last one counts, since the same word may occur earlier, for example within a stream.
        const size_t sx = b_.rfind("startxref");
        if (sx == std::string::npos) Fail("no startxref");
        size_t at = sx + 9;
        auto table = NumberAt(b_, at);
        // The offset is compared with the size first, because std::string::compare throws when its
        // start lies past the end.
        if (!table || static_cast<size_t>(*table) >= b_.size() ||
            b_.compare(static_cast<size_t>(*table), 4, "xref") != 0)
            Fail("startxref does not point at the cross-reference table");
        if (b_.find("%%EOF", at) == std::string::npos) Fail("no %%EOF after startxref");
        at = SkipEol(b_, static_cast<size_t>(*table) + 4);
        auto first = NumberAt(b_, at);
        auto count = NumberAt(b_, at);
        // Accepts a table whose first section starts at object 0 and has at least one entry beyond
        // it; no further section is read.
        if (!first || !count || *first != 0 || *count < 2) Fail("unreadable cross-reference table");
        at = SkipEol(b_, at);
        // An entry takes 20 bytes: a ten-digit offset, a blank, a five-digit generation, a blank,
        // the kind letter at 17 and a two-byte line end.
        for (long long i = 0; i < *count; ++i, at += 20) {
            if (at + 20 > b_.size()) Fail("the cross-reference table is cut short");
            const char kind = b_[at + 17];
            if (kind == 'f') continue;
            if (kind != 'n') Fail("bad cross-reference entry " + std::to_string(i));
            // NumberAt moves its position, so it gets a copy; `at` must stay on the start of the
            // entry for the step of 20.
            size_t p = at;
            const size_t offset = static_cast<size_t>(*NumberAt(b_, p));
            const std::string head = std::to_string(i) + " 0 obj";
            if (offset >= b_.size() || b_.compare(offset, head.size(), head) != 0)
                Fail("cross reference of object " + std::to_string(i) + " misses its object");
            offsets_[static_cast<int>(i)] = offset;
            ends_.insert(offset);
        }
        // The table's start closes the object before it, which would otherwise run on through the
        // table and trailer.
        ends_.insert(static_cast<size_t>(*table));
        const size_t trailer = b_.find("trailer", at);
        if (trailer == std::string::npos || trailer > sx) Fail("no trailer");
        const std::string dict = b_.substr(trailer, sx - trailer);
        // An empty optional differs from every number, so a missing /Size fails here too.
        if (NumberAfter(dict, "/Size") != *count) Fail("the trailer's /Size is not the table's");
        root_ = RefAfter(dict, "/Root", "the trailer");
    }

    // Object n up to the next object (a picture's bytes may hold any text).
    std::string Object(int n) const {
        auto it = offsets_.find(n);
        if (it == offsets_.end()) Fail("object " + std::to_string(n) + " is not in the table");
        // Objects end where the next one starts in file order, which need not be number order:
        // with object 3 at 900 and object 2 at 1500, object 3 ends at 1500.
        auto next = ends_.upper_bound(it->second);
        const size_t end = next == ends_.end() ? b_.size() : *next;
        std::string obj = b_.substr(it->second, end - it->second);
        if (obj.rfind("endobj") == std::string::npos)
            Fail("object " + std::to_string(n) + " has no endobj");
        return obj;
    }

    // The data of object n's stream, checked against its /Length.
    std::string Stream(int n) const {
        const std::string obj = Object(n);
        const std::string where = "object " + std::to_string(n);
        // The first "stream" closes the dictionary. Keys are then looked up in the part before it,
        // so the stream's data cannot be mistaken for one.
        const size_t s = obj.find("stream");
        if (s == std::string::npos) Fail(where + " has no stream");
        const std::string dict = obj.substr(0, s);
        auto length = NumberAfter(dict, "/Length");
        if (!length) Fail(where + " has no /Length");
        size_t after = dict.find("/Length") + 7;
        NumberAt(dict, after);
        // The length may be a reference: in "/Length 12 0 R" the number read is 12 and " 0 R"
        // follows, so the real length is the number after "obj" in object 12.
        if (dict.compare(after, 4, " 0 R") == 0) {
            const std::string lengthObj = Object(static_cast<int>(*length));
            size_t p = lengthObj.find("obj") + 3;
            length = NumberAt(lengthObj, p);
            if (!length) Fail(where + ": its length object holds no number");
        }
        const size_t data = SkipEol(obj, s + 6);
        const size_t end = data + static_cast<size_t>(*length);
        // The size test comes first so that compare never starts past the end. A line break before
        // "endstream" is allowed but not required.
        if (end > obj.size() || obj.compare(SkipEol(obj, end), 9, "endstream") != 0)
            Fail(where + ": the stream is not /Length bytes long");
        return obj.substr(data, static_cast<size_t>(*length));
    }

    // Object numbers of every object in the table.
    std::vector<int> Numbers() const {
        std::vector<int> v;
        for (const auto& [n, offset] : offsets_) v.push_back(n);
        return v;
    }
    int Root() const { return root_; }

  private:
    const std::string& b_;
    std::map<int, size_t> offsets_;
    std::set<size_t> ends_;  // where each object (and the table) starts
    int root_ = 0;
};

// The names drawn by "Do" in a content stream.
std::vector<std::string> DrawnNames(const std::string& content) {
    std::vector<std::string> names;
    std::string last;
    for (size_t at = 0; at < content.size();) {
        while (at < content.size() && IsSpace(content[at])) ++at;
        size_t end = at;
        while (end < content.size() && !IsSpace(content[end])) ++end;
        const std::string token = content.substr(at, end - at);
        // Operands come before their operator, so the token before "Do" is the name: "/Im1 Do"
        // adds "/Im1". The slash stays on, as CheckPages uses the name as a key in the resources.
        if (token == "Do") names.push_back(last);
        last = token;
        at = end;
    }
    return names;
}

bool IsPicture(const std::string& obj) { return obj.find("/Subtype /Image") != std::string::npos; }

int CheckPages(const Reader& r) {
    const std::string catalog = r.Object(r.Root());
    if (catalog.find("/Type /Catalog") == std::string::npos) Fail("the root is no catalog");
    const std::string tree = r.Object(RefAfter(catalog, "/Pages", "the catalog"));
    auto count = NumberAfter(tree, "/Count");
    const size_t kids = tree.find("/Kids");
    if (!count || kids == std::string::npos) Fail("the page tree has no /Count or /Kids");
    std::vector<int> pages;
    // Each turn reads one "n 0 R": the number is kept, the generation dropped, and the "R" and
    // blanks skipped, so "[5 0 R 8 0 R]" gives 5 and 8.
    for (size_t at = tree.find('[', kids) + 1; at < tree.size() && tree[at] != ']';) {
        auto n = NumberAt(tree, at);
        if (!n) break;
        NumberAt(tree, at);
        while (at < tree.size() && (IsSpace(tree[at]) || tree[at] == 'R')) ++at;
        pages.push_back(static_cast<int>(*n));
    }
    if (pages.empty()) Fail("the document has no page");
    if (static_cast<long long>(pages.size()) != *count)
        Fail("the page tree counts " + std::to_string(*count) + " pages but lists " +
             std::to_string(pages.size()));
    std::set<int> pictures;
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::string where = "page " + std::to_string(i + 1);
        const std::string page = r.Object(pages[i]);
        // The character after "/Page" is part of the test, otherwise "/Type /Pages" would pass as
        // a page.
        if (page.find("/Type /Page\r") == std::string::npos &&
            page.find("/Type /Page\n") == std::string::npos &&
            page.find("/Type /Page ") == std::string::npos)
            Fail(where + " is not a page object");
        const std::vector<std::string> drawn =
            DrawnNames(r.Stream(RefAfter(page, "/Contents", where)));
        if (drawn.size() != 1)
            Fail(where + " draws " + std::to_string(drawn.size()) + " pictures, not one");
        const std::string resources = r.Object(RefAfter(page, "/Resources", where));
        const int picture = RefAfter(resources, drawn[0], where + "'s resources");
        const std::string obj = r.Object(picture);
        const std::string data = r.Stream(picture);
        // Both signs of a JPEG are needed: the DCTDecode filter in the object and the start marker
        // FF D8 at the head of the data.
        if (!IsPicture(obj) || obj.find("/DCTDecode") == std::string::npos ||
            data.compare(0, 2, "\xFF\xD8") != 0)
            Fail(where + " draws " + drawn[0] + ", which is no JPEG picture");
        // insert reports false for an object number already in the set, which means an earlier
        // page drew the same picture.
        if (!pictures.insert(picture).second) Fail(where + " repeats another page's picture");
    }
    // The opposite direction: a picture that is in the table but was not met on the way through
    // the pages.
    for (int n : r.Numbers()) {
        if (IsPicture(r.Object(n)) && !pictures.count(n))
            Fail("picture object " + std::to_string(n) + " is on no page");
    }
    return static_cast<int>(pages.size());
}

}  // namespace

PicturePdfCheck CheckPicturePdf(const std::string& bytes) {
    PicturePdfCheck result;
    try {
        Reader r(bytes);
        r.ReadTable();
        // Run for its failures alone, the data is dropped. It covers streams that no page leads
        // to, which CheckPages would not measure.
        for (int n : r.Numbers()) {
            if (r.Object(n).find("stream") != std::string::npos) r.Stream(n);
        }
        // Set last, so `pages` stays 0 whenever a check fails.
        result.pages = CheckPages(r);
    } catch (const Failure& f) {
        result.error = f.text;
    } catch (const std::exception& e) {
        result.error = std::string("unreadable: ") + e.what();
    }
    return result;
}

}  // namespace pdf
