/*
 * Reads a written PDF back from its end and compares its bytes with what its own tables claim.
 * PdfFile follows the last startxref to the cross-reference table and keeps one offset per object;
 * Object and Stream cut their text out by those offsets, and ExpectSoundStructure builds on both.
 * DrawPage produces a file and returns its content stream through the same reader. The external
 * PDF tools all go through RunTool, whose captured output the remaining helpers test or parse.
 */
#include "pdf/tests/pdf_test_support.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace pdftest {

// A file that cannot be opened gives an empty string, which PdfFile turns into an empty table.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Any early return leaves xref empty, and ExpectSoundStructure reports that in its first
// assertion. The last startxref is taken, and 11 is the length of that word with its line break.
PdfFile::PdfFile(const std::string& path) : bytes(ReadFile(path)) {
    size_t sx = bytes.rfind("startxref\r\n");
    if (sx == std::string::npos) return;
    startxref = std::stoul(bytes.substr(sx + 11));
    if (bytes.compare(startxref, 6, "xref\r\n") != 0) return;
    size_t pos = startxref + 6;
    size_t eol = bytes.find("\r\n", pos);
    std::istringstream head(bytes.substr(pos, eol - pos));
    int first = 0, count = 0;
    head >> first >> count;
    // Entries are 20 bytes long: ten digits of offset, a space, five digits, a space, a letter and
    // the line break. With a count of 9 the loop reads objects 1 to 8 and leaves pos at the
    // trailer.
    pos = eol + 2 + 20;  // the free entry of object 0
    for (int i = 1; i < count; ++i, pos += 20) xref[i] = std::stoul(bytes.substr(pos, 10));
    const std::string trailer = bytes.substr(pos);
    if (auto m = FindPattern(trailer, "/Size {n}")) size = std::stoi(m.numbers[0]);
    if (auto m = FindPattern(trailer, "/Root {n} 0 R")) root = std::stoi(m.numbers[0]);
}

std::string PdfFile::Object(int n) const {
    auto it = xref.find(n);
    if (it == xref.end()) return "";
    size_t end = bytes.find("endobj\r\n", it->second);
    // The 8 added bytes take in "endobj" and its line break.
    return bytes.substr(it->second, end + 8 - it->second);
}

std::string PdfFile::Stream(int n) const {
    std::string obj = Object(n);
    size_t s = obj.find("stream\r\n");
    // Searched from the back, because binary picture data could contain the same word.
    size_t e = obj.rfind("endstream");
    if (s == std::string::npos || e == std::string::npos) return "";
    return obj.substr(s + 8, e - s - 8);
}

void ExpectSoundStructure(const PdfFile& f) {
    ASSERT_FALSE(f.xref.empty());
    EXPECT_EQ(f.bytes.compare(f.startxref, 6, "xref\r\n"), 0);
    // The trailer size also counts object 0, which xref leaves out: 8 objects give 9.
    EXPECT_EQ(f.size, static_cast<int>(f.xref.size()) + 1);
    for (const auto& [n, offset] : f.xref) {
        const std::string line = std::to_string(n) + " 0 obj\r\n";
        EXPECT_EQ(f.bytes.compare(offset, line.size(), line), 0) << "object " << n;
        std::string obj = f.Object(n);
        size_t after = offset + obj.size();
        // A marker line may follow the object; then the empty line.
        if (f.bytes.compare(after, 12, "%FIN_OBJ/%\r\n") == 0) after += 12;
        EXPECT_EQ(f.bytes.compare(after, 2, "\r\n"), 0) << "no empty line after object " << n;

        const auto m = FindPattern(obj, "/Length {n}");
        if (!m) continue;
        size_t length = std::stoul(m.numbers[0]);
        // "/Length 3 0 R" names object 3, which holds the number on the line after its heading; a
        // plain "/Length 812" is the number itself.
        if (obj.compare(m.end, 4, " 0 R") == 0) {
            std::string lengthObj = f.Object(static_cast<int>(length));
            std::istringstream body(lengthObj.substr(lengthObj.find("\r\n") + 2));
            body >> length;
        }
        // A picture's bytes are followed by a line break outside its length.
        const std::string data = f.Stream(n);
        const bool image = obj.find("/Subtype /Image") != std::string::npos;
        EXPECT_EQ(data.size(), length + (image ? 2 : 0)) << "stream length of object " << n;
        if (image) {
            EXPECT_EQ(data.substr(data.size() - 2), "\r\n");
        }
    }
    const std::string eof = "%%EOF\r\n";
    ASSERT_GE(f.bytes.size(), eof.size());
    EXPECT_EQ(f.bytes.substr(f.bytes.size() - eof.size()), eof);
}

// The callback must leave the page open, as it is ended here. Object 1 is the information
// dictionary, so the first page's content is object 2.
std::string DrawPage(const std::string& path, const std::function<void(myPDF&)>& draw) {
    myPDF pdf;
    pdf.PDFFileName(path);
    pdf.PDFFormatPage(3);
    pdf.PDFSetUnit(0);
    pdf.PDFBeginDoc();
    draw(pdf);
    pdf.PDFEndPage();
    pdf.PDFEndDoc();
    return PdfFile(path).Stream(2);
}

int RunTool(const std::vector<std::string>& args, std::string* output) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and error share one pipe, so error texts are part of the captured output.
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipefd[0]);
    std::vector<char*> argv;
    // The pointers lead into args, which outlives the spawn call.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or the read loop would never see the end of
    // the data. Reading also comes before waitpid, since a child that fills the pipe would
    // otherwise block for ever.
    close(pipefd[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(pipefd[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(pipefd[0]);
    // On this path the caller's output string is left untouched.
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (output) *output = out;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string InfoField(const std::string& info, const std::string& field) {
    const std::string head = field + ":";
    for (size_t at = 0; at < info.size();) {
        size_t eol = info.find('\n', at);
        if (eol == std::string::npos) eol = info.size();
        if (info.compare(at, head.size(), head) == 0) {
            const size_t value = info.find_first_not_of(" \t", at + head.size());
            // A value has to follow at least one blank and lie on the same line, so an empty field
            // is passed over.
            if (value > at + head.size() && value < eol) return info.substr(value, eol - value);
        }
        at = eol + 1;
    }
    return "";
}

bool HaveTool(const std::string& name) {
    return RunTool({"sh", "-c", "command -v " + name + " >/dev/null"}) == 0;
}

std::string CheckWithTools(const std::string& path) {
    std::string out;
    EXPECT_EQ(RunTool({"qpdf", "--check", path}, &out), 0) << out;
    EXPECT_EQ(RunTool({"pdfinfo", path}, &out), 0) << out;
    std::string text;
    EXPECT_EQ(RunTool({"pdftotext", "-layout", path, "-"}, &text), 0) << text;
    return text;
}

std::vector<std::vector<WordBox>> WordBoxes(const std::string& path) {
    std::string bbox;
    EXPECT_EQ(RunTool({"pdftotext", "-bbox", path, "-"}, &bbox), 0) << bbox;
    const std::string word = "<word xMin=\"{n}\" yMin=\"{n}\" xMax=\"{n}\" yMax=\"{n}\">";
    std::vector<std::vector<WordBox>> pages;
    // Every page tag opens a list, even for a page without words, so the index stays the page's
    // index. Text between tags is kept as written, entities included.
    for (size_t at = bbox.find('<'); at != std::string::npos; at = bbox.find('<', at + 1)) {
        if (bbox.compare(at, 6, "<page ") == 0) {
            pages.emplace_back();
            continue;
        }
        const auto m = sys::testing::MatchPatternAt(bbox, word, at);
        if (pages.empty() || !m) continue;
        const size_t close = bbox.find('<', m.end);
        pages.back().push_back({m.Number(0), m.Number(1), m.Number(2), m.Number(3),
                                bbox.substr(m.end, close - m.end)});
    }
    return pages;
}

}  // namespace pdftest
