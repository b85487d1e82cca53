// The programs, each run as it is built, against a print server on
// 127.0.0.1 that takes every connection and never answers, and one that
// lists a printer and refuses every job sent to it. Nothing but printing
// waits for the server, printing waits a few seconds at most, a program
// ends without waiting for its printer list, and a refused job is told.
#include "platform/print/testing/print_server.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "apps/tests/program_process.h"
#include "platform/print/testing/command_output.h"
#include "platform/print/testing/cups_daemon.h"
#include "platform/sys/testing/loopback_listener.h"
#include "platform/sys/testing/temp_folder.h"

namespace print_server_test {
namespace {

namespace fs = std::filesystem;
using print::testing::PrintServer;

struct Env {
    std::string name, value;
};

using apps_testing::Finish;
using apps_testing::ProgramRun;
using apps_testing::ReadWhole;
using apps_testing::Started;

// `program --script` over `scenario` on a fresh program folder below
// `folder`, its print server `cupsServer`, its user's home in `folder` (no
// default printer but what `env` names).
Started StartProgram(const sys::testing::TempFolder& folder, const std::string& program,
                     const std::string& scenario, const std::string& cupsServer,
                     const std::vector<Env>& env) {
    // Hubara's start asks its update site; a name server slow only on its
    // first question would add to one run and not to the other.
    static const std::string noSite = [] {
        uint16_t port = 0;
        ::close(sys::testing::ListenOnLoopback(&port));
        return "setting General UpdateSite 127.0.0.1:" + std::to_string(port) + "\n";
    }();
    const std::string script =
        folder.Write("scenario.txt", program == "hubara" ? noSite + scenario : scenario);
    const std::string bin = (fs::path(QUORVEX_BINARY_DIR) / "bin" / program).string();
    std::vector<std::string> args = {bin, "--script", script};
    if (program != "hubara") args.emplace_back("SA");
    std::vector<std::string> set = {"CUPS_SERVER=" + cupsServer};
    for (const Env& e : env) set.push_back(e.name + "=" + e.value);
    return apps_testing::StartProcess(
        folder, args, apps_testing::ProgramEnvironment(folder, set, {"LPDEST", "PRINTER"}));
}

ProgramRun RunProgram(const sys::testing::TempFolder& folder, const std::string& program,
                      const std::string& scenario, const std::string& cupsServer,
                      const std::vector<Env>& env = {}) {
    return Finish(folder, StartProgram(folder, program, scenario, cupsServer, env));
}

std::string SourceText(const std::string& relative) {
    return ReadWhole(fs::path(QUORVEX_SOURCE_DIR) / relative);
}

// Swingara's unit up to its cut-sheet viewer.
const char* const kSwingaraViewer =
    "lenient\npick cmbColor Chrome\npick cmbDrGlass Clear\ntype txtDoorWidth 30\n"
    "type txtDrHeight 78\ntype txtUnitHeight 78\nclick cmdContinue\n"
    "pick cmbHingeType \"H10  Beveled-Heavy Duty\"\nclick options\nclick cmdContinue\n"
    "answer \"Save to database?\" -> No\nclick cmdViewCutSheet\nprint cmbPage.ListCount\n";

// Hubara's unit up to its preview.
const char* const kHubaraPreview =
    "lenient\nclick Command1\nopen Fhd035f\nanswer \"Enter Level Opening\" -> 50\n"
    "type txtDoorWidth 30\ntype cmbUnitHeight 70.9375\nclick optFramed\n"
    "pick cmbColors Silver\npick DrGlass1 Clear\npick DrBead 1/4\nfocus PnGlass1\n"
    "pick PnGlass1 Clear\nclick Price\nanswer \"Save to Quote database?\" -> No\n"
    "click Command1\n";

// A run of a program against a misbehaving print server, beside the same run
// with none (a port nobody listens on, refused at once): what the server
// may add to it, and what the dealer is shown.
struct BoundCase {
    const char* what;
    const char* program;
    std::string scenario;
    double addsAtMost;     // seconds
    std::string expected;  // the whole output, or a part of it
    bool whole;
    std::vector<Env> env = {{"LPDEST", "Office"}};  // the dealer's own printer
};

void HoldsToItsBounds(PrintServer::Mode mode, const std::vector<BoundCase>& cases) {
    PrintServer server(mode);
    uint16_t port = 0;
    ::close(sys::testing::ListenOnLoopback(&port));
    const std::string none = "127.0.0.1:" + std::to_string(port);
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.what);
        sys::testing::TempFolder folder;
        const ProgramRun r = RunProgram(folder, c.program, c.scenario, server.Host(), c.env);
        ASSERT_TRUE(r.ended) << "still running after " << r.seconds << " s\n" << r.out << r.err;
        EXPECT_EQ(r.status, 0) << r.err;
        sys::testing::TempFolder alone;
        const ProgramRun floor = RunProgram(alone, c.program, c.scenario, none, c.env);
        EXPECT_LT(r.seconds - floor.seconds, c.addsAtMost)
            << r.seconds << " s beside " << floor.seconds << " s without a server\n"
            << r.out;
        if (c.whole)
            EXPECT_EQ(r.out, c.expected) << r.err;
        else
            EXPECT_NE(r.out.find(c.expected), std::string::npos) << r.out << r.err;
    }
}

// A job's whole exchange is bounded at 10 s, a list's at 3 s; a run adds
// one bound at most, and nothing where it does not print or list.
constexpr double kJob = 10 + 1, kList = 3 + 1, kNothing = 1.5;
const char* const kNotAnswered =
    "MsgBox Print: The cut sheet could not be printed on Office: The print server took the "
    "connection but did not answer within 10 seconds";

// The server takes every connection and never answers.
TEST(SilentPrintServer, OnlyPrintingWaitsForItAndThatOneBoundAtMost) {
    HoldsToItsBounds(
        PrintServer::Mode::Silent,
        {
            {"Hubara's prices, cut sheet and PDF", "hubara",
             SourceText("apps/hubara/tests/fhd035f.txt"), kNothing,
             SourceText("apps/hubara/tests/fhd035f.out"), true},
            {"Swingara's viewer and PDF", "swingara",
             std::string(kSwingaraViewer) +
                 "file sheet.pdf\nclick mnuSavePdf\nprint frmMLine.Visible\n",
             kNothing, "cmbPage.ListCount=4\nfrmMLine.Visible=True\n", false},
            {"Swingara started and ended", "swingara", "close\n", kNothing, "", true},
            // The dealer's printer is told as not answering, not replaced.
            {"Hubara's print to the dealer's printer", "hubara",
             std::string(kHubaraPreview) + "click Command2\n", kJob, kNotAnswered, false},
            {"Swingara's print to the dealer's printer", "swingara",
             std::string(kSwingaraViewer) + "click Command2\n", kJob, kNotAnswered, false},
            // Without one the list read gives up; the job goes to the file printer.
            {"Swingara's print without a printer of the dealer's",
             "swingara",
             std::string(kSwingaraViewer) + "click Command2\n",
             kList,
             "MsgBox Print: The cut sheet was saved as ",
             false,
             {}},
        });
}

// The server answers a byte every 1.5 s: never silent, never done.
TEST(TricklingPrintServer, PrintAndTheListEndAtTheirBounds) {
    HoldsToItsBounds(
        PrintServer::Mode::Trickling,
        {
            {"Hubara's prices, cut sheet and PDF", "hubara",
             SourceText("apps/hubara/tests/fhd035f.txt"), kNothing,
             SourceText("apps/hubara/tests/fhd035f.out"), true},
            // The list as far as it came: the dealer's printer and the file.
            {"Hubara's printer list", "hubara",
             std::string(kHubaraPreview) + "focus cmbMyPrinters\nprint cmbMyPrinters.List\n", kList,
             "cmbMyPrinters.List(0)=Office\ncmbMyPrinters.List(1)=PDF File\n", false},
            {"Hubara's print", "hubara", std::string(kHubaraPreview) + "click Command2\n", kJob,
             kNotAnswered, false},
        });
}

// The server takes the job and never confirms it: the dealer is told so.
TEST(UnconfirmingPrintServer, PrintTellsTheJobAsNotConfirmed) {
    HoldsToItsBounds(
        PrintServer::Mode::Unconfirming,
        {
            {"Hubara's print", "hubara", std::string(kHubaraPreview) + "click Command2\n", kJob,
             std::string(kNotAnswered) + ": the job is not confirmed -> OK\n", false},
        });
}

// A server whose queue of connections is full takes none: the job is given
// up at the connection's bound.
TEST(FullPrintServer, PrintGivesUpAtTheConnectionsBound) {
    HoldsToItsBounds(
        PrintServer::Mode::Full,
        {
            {"Hubara's print", "hubara", std::string(kHubaraPreview) + "click Command2\n", 1.5 + 1,
             "MsgBox Print: The cut sheet could not be printed on Office: The print server did "
             "not take the connection within 1.5 seconds -> OK\n",
             false},
        });
}

// An answer cut off or not a print server's is told as what it was.
TEST(GarblingPrintServer, PrintNamesWhatTheServerDid) {
    const struct {
        PrintServer::Mode mode;
        const char* told;
    } cases[] = {
        {PrintServer::Mode::CuttingOff,
         "The print server closed the connection before its answer was whole"},
        {PrintServer::Mode::Garbling, "The print server's answer is not a print server's answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        PrintServer server(c.mode);
        sys::testing::TempFolder folder;
        const ProgramRun r =
            RunProgram(folder, "hubara", std::string(kHubaraPreview) + "click Command2\n",
                       server.Host(), {{"LPDEST", "OddPrinter"}});
        ASSERT_TRUE(r.ended) << r.out << r.err;
        EXPECT_NE(r.out.find("MsgBox Print: The cut sheet could not be printed on OddPrinter: " +
                             std::string(c.told) + " -> OK\n"),
                  std::string::npos)
            << r.out << r.err;
    }
}

TEST(RefusingPrintServer, HubarasPreviewTellsTheCauseAndStaysOpen) {
    PrintServer server(PrintServer::Mode::Refusing);
    sys::testing::TempFolder folder;
    const ProgramRun r = RunProgram(
        folder, "hubara",
        std::string(kHubaraPreview) +
            "focus cmbMyPrinters\nprint cmbMyPrinters.List\nclick Command2\nclick Command1\n"
            "print frmRTF.Visible\nclick Close\n",
        server.Host());
    ASSERT_TRUE(r.ended) << r.out << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string refused = "MsgBox Print: The cut sheet could not be printed on Front Desk: " +
                                std::string(PrintServer::kRefusal) + " -> OK\n";
    EXPECT_NE(r.out.find("cmbMyPrinters.List(0)=Front Desk\ncmbMyPrinters.List(1)=PDF File\n" +
                         refused + refused + "frmRTF.Visible=True\n"),
              std::string::npos)
        << r.out << r.err;
    EXPECT_EQ(server.Jobs(), 2);
}

// Without a print server the job goes to the file printer, and the dealer
// is told the file, which is there.
TEST(NoPrintServer, HubarasPreviewSaysWhereTheFileWent) {
    uint16_t port = 0;
    ::close(sys::testing::ListenOnLoopback(&port));  // a port nobody listens on
    sys::testing::TempFolder folder;
    const ProgramRun r =
        RunProgram(folder, "hubara", std::string(kHubaraPreview) + "click Command2\n",
                   "127.0.0.1:" + std::to_string(port));
    ASSERT_TRUE(r.ended) << r.out << r.err;
    const std::string told = "MsgBox Print: The cut sheet was saved as ";
    const size_t at = r.out.find(told);
    ASSERT_NE(at, std::string::npos) << r.out << r.err;
    const size_t end = r.out.find(". -> OK\n", at);
    ASSERT_NE(end, std::string::npos) << r.out;
    const fs::path file = r.out.substr(at + told.size(), end - at - told.size());
    EXPECT_EQ(file.parent_path(), fs::path(folder / "home/CutSheets/Printed")) << r.out;
    EXPECT_TRUE(fs::is_regular_file(file)) << file;
}

// A program that ends while its printer-list read is still making its first
// connection waits for it, for the connection's bound at most, instead of
// tearing the printing library down under it: many endings at once, each
// soon after its read began, all end cleanly.
TEST(EndingWhileListing, NoReadOutlivesTheProgram) {
    // Swingara's 3-D view reads the printer list as it opens.
    const std::string scenario =
        "pick cmbColor Chrome\npick cmbDrGlass Clear\ntype txtDoorWidth 30\ntype txtDrHeight 78\n"
        "type txtUnitHeight 78\nclick cmdContinue\npick cmbHingeType \"H10  Beveled-Heavy "
        "Duty\"\nclick cmdLargeView\nprint frm3DViewer.Caption\n";
    uint16_t port = 0;
    ::close(sys::testing::ListenOnLoopback(&port));
    const std::string none = "127.0.0.1:" + std::to_string(port);
    {
        // The read's connection waits untaken: the end waits for it.
        PrintServer full(PrintServer::Mode::Full);
        sys::testing::TempFolder folder, alone;
        const ProgramRun r = RunProgram(folder, "swingara", scenario, full.Host());
        const ProgramRun floor = RunProgram(alone, "swingara", scenario, none);
        ASSERT_TRUE(r.ended) << r.out << r.err;
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_GT(r.seconds - floor.seconds, 0.5) << r.seconds << " s beside " << floor.seconds;
        EXPECT_LT(r.seconds - floor.seconds, 1.5 + 1) << r.seconds << " s beside " << floor.seconds;
    }
    // No server: the read loads the library, sets up its TLS and is refused,
    // all while the program ends.
    constexpr int kRounds = 12, kAtOnce = 4;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<sys::testing::TempFolder>> folders;
        std::vector<Started> runs;
        for (int i = 0; i < kAtOnce; ++i) {
            folders.push_back(std::make_unique<sys::testing::TempFolder>());
            runs.push_back(StartProgram(*folders.back(), "swingara", scenario, none, {}));
        }
        for (int i = 0; i < kAtOnce; ++i) {
            const ProgramRun r = Finish(*folders[i], runs[i]);
            ASSERT_TRUE(r.ended) << r.out << r.err;
            ASSERT_EQ(r.status, 0) << "round " << round << ": " << r.err;
        }
    }
}

using print::testing::CommandOutput;

// What follows "name=" on its line of a program's output; "" when none.
std::string Printed(const std::string& out, const std::string& name) {
    const size_t at = out.find(name + "=");
    if (at == std::string::npos) return "";
    return out.substr(at + name.size() + 1, out.find('\n', at) - at - name.size() - 1);
}

// The darkest grey within `mm` of each edge of a PDF's first page, rendered
// at 144 dots an inch: 255 is white.
struct Edges {
    int left = 255, right = 255, top = 255, bottom = 255;
};
Edges DarkestNearTheEdges(const fs::path& pdf, const fs::path& folder, double mm) {
    const fs::path picture = folder / "page";
    CommandOutput("pdftoppm -r 144 -gray -f 1 -l 1 -singlefile '" + pdf.string() + "' '" +
                  picture.string() + "' 2>&1");
    std::istringstream in(ReadWhole(picture.string() + ".pgm"));
    std::string magic;
    int w = 0, h = 0, most = 0;
    in >> magic >> w >> h >> most;
    in.get();
    std::string pixels(static_cast<size_t>(w) * h, '\xff');
    in.read(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    Edges e;
    if (magic != "P5" || !in) {
        e.left = e.right = e.top = e.bottom = -1;
        return e;
    }
    const int band = static_cast<int>(mm / 25.4 * 144);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int v = static_cast<unsigned char>(pixels[static_cast<size_t>(y) * w + x]);
            if (x < band) e.left = std::min(e.left, v);
            if (x >= w - band) e.right = std::min(e.right, v);
            if (y < band) e.top = std::min(e.top, v);
            if (y >= h - band) e.bottom = std::min(e.bottom, v);
        }
    }
    return e;
}

// Through the system's own print server to PDF printers of A4 and Letter
// paper: every page of Hubara's and Swingara's cut sheets comes out on the
// printer's paper, whole, with nothing dark within 2 mm of its edges.
TEST(RealPrintServer, CutSheetsPrintWholeOnA4AndLetterPaper) {
    sys::testing::TempFolder folder;
    const print::testing::CupsDaemon server(folder.path(),
                                            {{"OfficeA4", "A4"}, {"OfficeLetter", "Letter"}});
    if (server.Hostless()) GTEST_SKIP() << server.Why();
    ASSERT_EQ(server.Why(), "");
    const struct {
        const char* printer;
        const char* size;
    } papers[] = {{"OfficeA4", "595 x 842 pts"}, {"OfficeLetter", "612 x 792 pts"}};
    const struct {
        const char* what;
        const char* program;
        std::string scenario;
    } sheets[] = {
        {"Hubara's cut sheet", "hubara",
         std::string(kHubaraPreview) + "print cmbPage.ListCount\nclick Command1\n"},
        {"Swingara's cut sheet", "swingara", std::string(kSwingaraViewer) + "click Command1\n"},
    };
    std::set<fs::path> seen;
    for (const auto& paper : papers) {
        for (const auto& sheet : sheets) {
            SCOPED_TRACE(std::string(sheet.what) + " on " + paper.printer);
            const sys::testing::TempFolder run;
            const ProgramRun r = RunProgram(run, sheet.program, sheet.scenario, server.Host(),
                                            {{"LPDEST", paper.printer}});
            ASSERT_TRUE(r.ended) << r.out << r.err;
            EXPECT_EQ(r.out.find("MsgBox Print:"), std::string::npos) << r.out;
            const std::string pages = Printed(r.out, "cmbPage.ListCount");
            ASSERT_NE(pages, "") << r.out;
            const std::vector<fs::path> files =
                server.Printed(seen.size() + 1, std::chrono::seconds(60));
            ASSERT_EQ(files.size(), seen.size() + 1) << server.Log();
            fs::path pdf;
            for (const fs::path& f : files)
                if (seen.insert(f).second) pdf = f;
            const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "' 2>&1");
            EXPECT_NE(info.find("Pages:           " + pages + "\n"), std::string::npos) << info;
            EXPECT_NE(info.find(std::string("Page size:       ") + paper.size), std::string::npos)
                << info;
            const Edges e = DarkestNearTheEdges(pdf, run.path(), 2);
            // Anything darker than a light grey is print.
            constexpr int kPrint = 200;
            EXPECT_GT(e.left, kPrint) << pdf;
            EXPECT_GT(e.right, kPrint) << pdf;
            EXPECT_GT(e.top, kPrint) << pdf;
            EXPECT_GT(e.bottom, kPrint) << pdf;
        }
    }
}

}  // namespace
}  // namespace print_server_test
