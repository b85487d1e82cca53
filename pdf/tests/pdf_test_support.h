// Test helpers of the pdf tests: captured writer messages, reading a written
// PDF back (objects, cross references, content streams), checking its
// structure byte by byte, and running the installed PDF tools (qpdf,
// pdfinfo, pdftotext) on it. Temporary folders come from platform/sys.
#pragma once

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "pdf/my_pdf.h"
#include "platform/sys/testing/temp_folder.h"

extern char** environ;

namespace pdftest {

namespace fs = std::filesystem;

using sys::testing::TempFolder;

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Collects the writer's messages while alive; the default sink afterwards.
class Messages {
  public:
    Messages() {
        myPDF::SetMessageSink(
            [this](const std::string& text, const std::string& title, myPDF::MessageKind kind) {
                shown.emplace_back(title, text);
                kinds.push_back(kind);
            });
    }
    ~Messages() { myPDF::SetMessageSink(nullptr); }
    std::vector<std::pair<std::string, std::string>> shown;  // title, text
    std::vector<myPDF::MessageKind> kinds;
};

// Sets the metrics folder new writers list; restores the previous one.
class MetricsFolder {
  public:
    explicit MetricsFolder(const std::string& folder) : old_(myPDF::DefaultMetricsFolder()) {
        myPDF::SetDefaultMetricsFolder(folder);
    }
    ~MetricsFolder() { myPDF::SetDefaultMetricsFolder(old_); }

  private:
    std::string old_;
};

// A written file read back.
struct PdfFile {
    std::string bytes;
    std::map<int, size_t> xref;  // object number -> offset from the table
    int size = 0;                // trailer /Size
    int root = 0;                // trailer /Root
    size_t startxref = 0;

    explicit PdfFile(const std::string& path) : bytes(ReadFile(path)) {
        size_t sx = bytes.rfind("startxref\r\n");
        if (sx == std::string::npos) return;
        startxref = std::stoul(bytes.substr(sx + 11));
        if (bytes.compare(startxref, 6, "xref\r\n") != 0) return;
        size_t pos = startxref + 6;
        size_t eol = bytes.find("\r\n", pos);
        std::istringstream head(bytes.substr(pos, eol - pos));
        int first = 0, count = 0;
        head >> first >> count;
        pos = eol + 2 + 20;  // the free entry of object 0
        for (int i = 1; i < count; ++i, pos += 20) xref[i] = std::stoul(bytes.substr(pos, 10));
        std::smatch m;
        std::string trailer = bytes.substr(pos);
        if (std::regex_search(trailer, m, std::regex("/Size (\\d+)"))) size = std::stoi(m[1]);
        if (std::regex_search(trailer, m, std::regex("/Root (\\d+) 0 R"))) root = std::stoi(m[1]);
    }

    // The text of object n from its "n 0 obj" line to its "endobj" line.
    std::string Object(int n) const {
        auto it = xref.find(n);
        if (it == xref.end()) return "";
        size_t end = bytes.find("endobj\r\n", it->second);
        return bytes.substr(it->second, end + 8 - it->second);
    }

    // The stream data of object n (between the line break after "stream"
    // and "endstream").
    std::string Stream(int n) const {
        std::string obj = Object(n);
        size_t s = obj.find("stream\r\n");
        size_t e = obj.rfind("endstream");
        if (s == std::string::npos || e == std::string::npos) return "";
        return obj.substr(s + 8, e - s - 8);
    }
};

// Every cross reference points at its object's line, startxref at "xref",
// every /Length equals its stream's byte count; an empty line follows every
// object; the file ends with "%%EOF" and a line break.
inline void ExpectSoundStructure(const PdfFile& f) {
    ASSERT_FALSE(f.xref.empty());
    EXPECT_EQ(f.bytes.compare(f.startxref, 6, "xref\r\n"), 0);
    EXPECT_EQ(f.size, static_cast<int>(f.xref.size()) + 1);
    for (const auto& [n, offset] : f.xref) {
        const std::string line = std::to_string(n) + " 0 obj\r\n";
        EXPECT_EQ(f.bytes.compare(offset, line.size(), line), 0) << "object " << n;
        std::string obj = f.Object(n);
        size_t after = offset + obj.size();
        // A marker line may follow the object; then the empty line.
        if (f.bytes.compare(after, 12, "%FIN_OBJ/%\r\n") == 0) after += 12;
        EXPECT_EQ(f.bytes.compare(after, 2, "\r\n"), 0) << "no empty line after object " << n;

        std::smatch m;
        if (!std::regex_search(obj, m, std::regex("/Length (\\d+)( 0 R)?"))) continue;
        size_t length = std::stoul(m[1]);
        if (m[2].matched) {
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

// Writes a one-page Letter document in points whose page `draw` fills, and
// returns the page's content stream.
inline std::string DrawPage(const std::string& path, const std::function<void(myPDF&)>& draw) {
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

// Runs a program with an argument vector; its exit code (-1 when it could
// not be started) and its standard output and error.
inline int RunTool(const std::vector<std::string>& args, std::string* output = nullptr) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipefd[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipefd[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(pipefd[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(pipefd[0]);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (output) *output = out;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The value pdfinfo gives for a field ("Pages", "Title", ...).
inline std::string InfoField(const std::string& info, const std::string& field) {
    std::smatch m;
    if (!std::regex_search(info, m, std::regex("(^|\n)" + field + ":\\s+([^\n]*)"))) return "";
    return m[2];
}

inline bool HaveTool(const std::string& name) {
    return RunTool({"sh", "-c", "command -v " + name + " >/dev/null"}) == 0;
}

// qpdf --check passes without warnings, pdfinfo reads the file, and the text
// pdftotext extracts is returned.
inline std::string CheckWithTools(const std::string& path) {
    std::string out;
    EXPECT_EQ(RunTool({"qpdf", "--check", path}, &out), 0) << out;
    EXPECT_EQ(RunTool({"pdfinfo", path}, &out), 0) << out;
    std::string text;
    EXPECT_EQ(RunTool({"pdftotext", "-layout", path, "-"}, &text), 0) << text;
    return text;
}

// A word pdftotext finds, its box in points from the page's top left corner.
struct WordBox {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};

// The words of every page of the file, page by page, in pdftotext's order.
inline std::vector<std::vector<WordBox>> WordBoxes(const std::string& path) {
    std::string bbox;
    EXPECT_EQ(RunTool({"pdftotext", "-bbox", path, "-"}, &bbox), 0) << bbox;
    const std::regex tag("<page [^>]*>|<word [^>]*>[^<]*");
    const std::regex word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
        "([^<]*)");
    std::vector<std::vector<WordBox>> pages;
    for (std::sregex_iterator it(bbox.begin(), bbox.end(), tag), end; it != end; ++it) {
        const std::string t = it->str();
        std::smatch m;
        if (t.rfind("<page", 0) == 0) {
            pages.emplace_back();
        } else if (!pages.empty() && std::regex_match(t, m, word)) {
            pages.back().push_back(
                {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
        }
    }
    return pages;
}

#define PDF_REQUIRE_TOOLS()                                                \
    do {                                                                   \
        if (!pdftest::HaveTool("qpdf") || !pdftest::HaveTool("pdfinfo") || \
            !pdftest::HaveTool("pdftotext")) {                             \
            GTEST_SKIP() << "qpdf and poppler-utils are not installed";    \
        }                                                                  \
    } while (0)

}  // namespace pdftest
