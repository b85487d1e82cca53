// A heavy-glass program loads the printing library (and the two dozen
// libraries it pulls in) only when the printer list is needed: a run that
// prices a unit, or shows a sheet and saves it, does without it. The loader's own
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

TEST(PrintingLibrary, LoadedOnlyWhenThePrinterListIsNeeded) {
    const char* const viewer =
        "answer \"Save changes to this quote?\" -> No\n"
        "answer \"Save as a new quote?\" -> No\nclick cmdViewCutSheet\n";
    const struct {
        const char* name;
        std::string then;
        bool loads;
    } cases[] = {
        {"priced unit", "", false},
        {"cut sheet", std::string(viewer) + "print cmbMyPrinters\nclick Close\n", false},
        {"printer list opened", std::string(viewer) + "focus cmbMyPrinters\nclick Close\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const sys::testing::TempProgramFolder home{
            sys::testing::TempProgramFolder::Fill::FromTemplate};
        const std::string out = Trace(home, Unit() + "click Command2\nclose\n" + c.then);
        ASSERT_EQ(out.find("(the run failed)"), std::string::npos) << out;
        ASSERT_NE(out.find("txtError="), std::string::npos) << out;
        EXPECT_EQ(out.find("file=libcups.so") != std::string::npos, c.loads) << out;
    }
}

}  // namespace
