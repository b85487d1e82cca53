// A heavy-glass program loads the printing library (and the two dozen
// libraries it pulls in) only when a cut-sheet viewer opens: a run that
// prices a unit and never shows a sheet does without it. The loader's own
// trace (LD_DEBUG=files) names every library the run opens.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sys/testing/temp_folder.h"

namespace {

// A unit with panels on both sides, opened from its file and priced.
std::string Unit() {
    return "file " + std::string(QUORVEX_SOURCE_DIR) +
           "/apps/swingara/tests/both_sides.xml\nclick mnuOpen\nprint txtError\n";
}

// Swingara on `scenario`, in a program folder of its own: the loader's
// trace and the output together.
std::string Trace(const sys::testing::TempProgramFolder& home, const std::string& scenario) {
    const std::string script = home.Write("scenario.txt", scenario);
    const std::string bin = (std::filesystem::path(QUORVEX_BINARY_DIR) / "bin/swingara").string();
    const std::string command = "env -u DISPLAY QUORVEX_HOME=" + home.path() + " LD_DEBUG=files " +
                                bin + " --script " + script + " SA 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += "\n(the run failed)";
    return out;
}

TEST(PrintingLibrary, LoadedOnlyWhenAViewerOpens) {
    for (const bool sheet : {false, true}) {
        SCOPED_TRACE(sheet ? "cut sheet" : "priced unit");
        const sys::testing::TempProgramFolder home{
            sys::testing::TempProgramFolder::Fill::FromTemplate};
        std::string scenario = Unit() + "click Command2\nclose\n";
        if (sheet)
            scenario +=
                "answer \"Save changes to this quote?\" -> No\n"
                "answer \"Save as a new quote?\" -> No\nclick cmdViewCutSheet\nclick Close\n";
        const std::string out = Trace(home, scenario);
        ASSERT_EQ(out.find("(the run failed)"), std::string::npos) << out;
        ASSERT_NE(out.find("txtError="), std::string::npos) << out;
        EXPECT_EQ(out.find("file=libcups.so") != std::string::npos, sheet);
    }
}

}  // namespace
