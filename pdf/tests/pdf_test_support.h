// Test helpers of the pdf tests: captured writer messages, reading a written
// PDF back (objects, cross references, content streams), checking its
// structure byte by byte, and running the installed PDF tools (qpdf,
// pdfinfo, pdftotext) on it. Temporary folders come from platform/sys.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "pdf/my_pdf.h"
#include "platform/sys/testing/temp_folder.h"
#include "platform/sys/testing/text_pattern.h"

namespace pdftest {

namespace fs = std::filesystem;

using sys::testing::FindAllPatterns;
using sys::testing::FindPattern;
using sys::testing::TempFolder;

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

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

    explicit PdfFile(const std::string& path);
    // The text of object n from its "n 0 obj" line to its "endobj" line.
    std::string Object(int n) const;
    // The stream data of object n (between the line break after "stream"
    // and "endstream").
    std::string Stream(int n) const;
};

// Every cross reference points at its object's line, startxref at "xref",
// every /Length equals its stream's byte count; an empty line follows every
// object; the file ends with "%%EOF" and a line break.
void ExpectSoundStructure(const PdfFile& f);

// Writes a one-page Letter document in points whose page `draw` fills, and
// returns the page's content stream.
std::string DrawPage(const std::string& path, const std::function<void(myPDF&)>& draw);

// Runs a program with an argument vector; its exit code (-1 when it could
// not be started) and its standard output and error.
int RunTool(const std::vector<std::string>& args, std::string* output = nullptr);

// The value pdfinfo gives for a field ("Pages", "Title", ...).
std::string InfoField(const std::string& info, const std::string& field);

bool HaveTool(const std::string& name);

// qpdf --check passes without warnings, pdfinfo reads the file, and the text
// pdftotext extracts is returned.
std::string CheckWithTools(const std::string& path);

// A word pdftotext finds, its box in points from the page's top left corner.
struct WordBox {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};

// The words of every page of the file, page by page, in pdftotext's order.
std::vector<std::vector<WordBox>> WordBoxes(const std::string& path);

#define PDF_REQUIRE_TOOLS()                                                \
    do {                                                                   \
        if (!pdftest::HaveTool("qpdf") || !pdftest::HaveTool("pdfinfo") || \
            !pdftest::HaveTool("pdftotext")) {                             \
            GTEST_SKIP() << "qpdf and poppler-utils are not installed";    \
        }                                                                  \
    } while (0)

}  // namespace pdftest
