// The six programs' command lines: --help names the scenario option, the
// program folder variable and (for the heavy-glass programs) the SA
// argument; --version prints the version; an unknown option is refused with
// the usage; without a display and without a scenario each says so in one
// line and ends with status 1, before Qt is loaded.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
};

// The program of the bin folder with no display, its error output taken too.
Outcome Start(const std::string& program, const std::string& args) {
    const std::string bin = (std::filesystem::path(QUORVEX_BINARY_DIR) / "bin" / program).string();
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + bin + " " + args + " 2>&1";
    Outcome r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) r.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(ProgramCommandLine, HelpVersionAndNoDisplay) {
    for (const char* program : {"hubara", "glidara", "swingara", "axlara", "turnara", "fixara"}) {
        SCOPED_TRACE(program);
        const bool heavyGlass = std::string(program) != "hubara";
        Outcome help = Start(program, "--help");
        EXPECT_EQ(help.status, 0);
        for (const char* part : {"Usage: ", "--script FILE", "QUORVEX_HOME", "--version"})
            EXPECT_NE(help.out.find(part), std::string::npos) << part << "\n" << help.out;
        EXPECT_EQ(help.out.find(" SA") != std::string::npos, heavyGlass) << help.out;

        Outcome version = Start(program, "--version");
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, std::string(program) + " (Quorvex) 1.0.0\n");

        // An option the program does not know is refused with its usage.
        Outcome unknown =
            Start(program, std::string("--script x.txt --widget") + (heavyGlass ? " SA" : ""));
        EXPECT_EQ(unknown.status, 2);
        EXPECT_NE(unknown.out.find("unknown option \"--widget\""), std::string::npos)
            << unknown.out;
        EXPECT_NE(unknown.out.find("--widgets"), std::string::npos) << unknown.out;

        Outcome bare = Start(program, heavyGlass ? "SA" : "");
        EXPECT_EQ(bare.status, 1);
        EXPECT_EQ(bare.out.find('\n'), bare.out.size() - 1) << bare.out;
        EXPECT_NE(bare.out.find("no display"), std::string::npos) << bare.out;
        EXPECT_NE(bare.out.find("--script FILE"), std::string::npos) << bare.out;
    }
}

}  // namespace
