/*
 * Exercises the settings routines on real files below a temporary program folder. Most tests write
 * a file's exact text, call one or more routines, and compare either the value read back or the
 * whole text left on disk. Others change the file behind the routines' back, through a forked
 * child or a direct write, to pin down when an outside change becomes visible. The rest cover
 * refused and failed writes, links and pipes, path spelling, and the helpers for files, folders,
 * switches and the user name.
 */
#include "platform/ini/ini.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/basic/error.h"
#include "platform/sys/testing/no_room.h"
#include "platform/sys/testing/temp_folder.h"

namespace modINI {
namespace {

using sys::testing::TempProgramFolder;

// Gives each test its own program folder with an empty "Settings" folder in it. `file` is built
// from `home`, so it has to stay declared after it.
class IniTest : public ::testing::Test {
  protected:
    void SetUp() override { home.MakeFolder("Settings"); }
    TempProgramFolder home;
    std::string file = home / "Settings/Quorvex.ini";
};

TEST_F(IniTest, ReadsFollowTheProfileConventions) {
    // The text mixes LF and CR LF on purpose; a carriage return left over on "[Customer]" or a
    // value would break the cases below.
    home.Write("Settings/Quorvex.ini",
               "[GENERAL]\n"
               "InHouse = True \n"
               "SentToLast=\n"
               "; a comment=with equals\n"
               "# hash=comment too\n"
               "[Customer]\r\n"
               "StdFactor=.500\n"
               "long=" +
                   std::string(200, 'x') +
                   "\n"
                   "utf=" +
                   std::string(126, 'a') + "\xC2\xBD" + "zz\n");
    // The "utf" value is 126 letters, a two-byte character and "zz". The cut counts characters,
    // not bytes: the two-byte one is the 127th and stays whole (128 bytes), and "zz" goes.
    struct Case {
        const char* section;
        const char* key;
        const char* def;
        std::string expected;
    } cases[] = {
        {"general", "inhouse", "False", "True"},          // names without case, trimmed
        {"General", "SentToLast", "dflt", ""},            // empty value, not the default
        {"general", "Missing", "dflt", "dflt"},           // missing key
        {"Nowhere", "InHouse", "False", "False"},         // missing section
        {"CUSTOMER", "STDFACTOR", "1", ".500"},           // "Customer" answers "CUSTOMER"
        {"customer", "long", "", std::string(127, 'x')},  // cut to 127
        {"customer", "utf", "", std::string(126, 'a') + "\xC2\xBD"},
        {"general", "; a comment", "none", "none"},  // comments are no keys
        {"general", "# hash", "none", "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadIni(c.section, c.key, c.def, file), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(ReadIni("general", "x", "d", home / "Settings/absent.ini"), "d");
}

TEST_F(IniTest, WritesCreateFileSectionAndKeyAndReplaceValues) {
    EXPECT_TRUE(WriteIni("General", "QuoteID", "10000", file));
    EXPECT_TRUE(WriteIni("general", "AllocN", "1000", file));
    EXPECT_TRUE(WriteIni("GENERAL", "quoteid", "10001", file));
    EXPECT_TRUE(WriteIni("Swingara", "bob_Quote", "12345", file));
    // The third write changes the value in place and keeps the first spelling, "QuoteID" under
    // "[General]". The new section is set off by one blank line.
    EXPECT_EQ(home.Read("Settings/Quorvex.ini"),
              "[General]\nQuoteID=10001\nAllocN=1000\n\n[Swingara]\nbob_Quote=12345\n");
    EXPECT_EQ(ReadIni("general", "QuoteID", "NEW", file), "10001");
}

TEST_F(IniTest, RewriteKeepsOtherLinesCommentsOrderAndLineEnds) {
    const std::string before =
        "; dealer's settings\r\n[general]\r\nA=1\r\n; keep me\r\nB=2\r\n\r\n[LmoHinge]\r\nC=3\r\n";
    home.Write("Settings/Quorvex.ini", before);
    EXPECT_TRUE(WriteIni("general", "b", "20", file));
    EXPECT_TRUE(WriteIni("general", "New", "x", file));
    EXPECT_TRUE(DeleteKey("general", "A", file));
    // "New" lands after "B", before the blank line that closes the section, and takes the CR LF of
    // the rest. "B" keeps its capital although it was written as "b".
    EXPECT_EQ(home.Read("Settings/Quorvex.ini"),
              "; dealer's settings\r\n[general]\r\n; keep me\r\nB=20\r\nNew=x\r\n\r\n"
              "[LmoHinge]\r\nC=3\r\n");
    // The section goes up to the next header, its comment and blank line included; the comment
    // above "[general]" belongs to no section and stays.
    EXPECT_TRUE(DeleteIniSection("GENERAL", file));
    EXPECT_EQ(home.Read("Settings/Quorvex.ini"), "; dealer's settings\r\n[LmoHinge]\r\nC=3\r\n");
    EXPECT_TRUE(DeleteIniSection("absent", file));
    EXPECT_TRUE(DeleteKey("absent", "x", file));
}

TEST_F(IniTest, ASectionClearedButForSomeKeysKeepsThemInPlace) {
    home.Write("Settings/Quorvex.ini",
               "[Swingara]\nColor=2\n; a note\nann_Quote=12\nKillQuote=True\n\n[Other]\nA=1\n");
    auto handOver = [](std::string_view key) {
        return key.ends_with("_Quote") || key == "KillQuote";
    };
    EXPECT_TRUE(DeleteIniSectionExcept("SWINGARA", handOver, file));
    // Notes and blank lines of the section are not kept, so "[Other]" follows directly.
    EXPECT_EQ(home.Read("Settings/Quorvex.ini"),
              "[Swingara]\nann_Quote=12\nKillQuote=True\n[Other]\nA=1\n");
    // With no key held, the header goes as well.
    EXPECT_TRUE(DeleteIniSectionExcept(
        "Swingara", [](std::string_view) { return false; }, file));
    EXPECT_EQ(home.Read("Settings/Quorvex.ini"), "[Other]\nA=1\n");
}

TEST_F(IniTest, CrCrLfLineEndsLeaveNoCarriageReturnOnAValue) {
    home.Write("Settings/Quorvex.ini", "[General]\r\r\nInHouse=False\r\r\nQuoteID=10\r\r\n");
    EXPECT_EQ(ReadIni("General", "InHouse", "", file), "False");
    // The default is the opposite of the stored value, so False can only come from the file.
    EXPECT_FALSE(ReadSwitch("General", "InHouse", "True", file));
    EXPECT_TRUE(WriteIni("General", "QuoteID", "11", file));
    // Lines are held without their carriage returns, so one write turns each CR CR LF into CR LF,
    // on untouched lines too.
    EXPECT_EQ(home.Read("Settings/Quorvex.ini"), "[General]\r\nInHouse=False\r\nQuoteID=11\r\n");
}

TEST_F(IniTest, ALinkToASharedSettingsFileIsWrittenThroughAndLockedBesideIt) {
    home.Write("shared/Quorvex.ini", "[General]\nQuoteID=10\n");
    std::filesystem::create_symlink(home / "shared/Quorvex.ini", file);
    EXPECT_EQ(TakeNextNumber(file, "General", "QuoteID", "0", [](long n) { return n + 1; }), 10);
    // A rename onto the link's own path would have put an ordinary file in its place and cut this
    // folder off from the shared file.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(home.Read("shared/Quorvex.ini"), "[General]\nQuoteID=11\n");
    // The lock lies beside the link's target, so programs that reach the file by different paths
    // still meet at one lock.
    EXPECT_TRUE(std::filesystem::exists(home / "shared/Quorvex.ini.lock"));
    EXPECT_FALSE(std::filesystem::exists(file + ".lock"));
}

TEST_F(IniTest, WriteSettingTrimsAndValuesStayOnTheirLine) {
    EXPECT_TRUE(WriteSetting("CUSTOMER", "Name", "  Bob's Glass  ", file));
    EXPECT_EQ(ReadIni("Customer", "Name", "", file), "Bob's Glass");
    // Were the line breaks kept, this value would add a "[general]" section with InHouse=True to
    // the file, and the next read would find it.
    EXPECT_TRUE(WriteIni("CUSTOMER", "City", "Tulsa\n[general]\nInHouse=True", file));
    EXPECT_EQ(ReadIni("general", "InHouse", "False", file), "False");
    EXPECT_EQ(ReadIni("CUSTOMER", "City", "", file), "Tulsa [general] InHouse=True");
    // Names that would not read back as written are refused: "a=b" would come back as key "a", and
    // "[x]y]" as section "x".
    EXPECT_FALSE(WriteIni("CUSTOMER", "a=b", "1", file));
    EXPECT_FALSE(WriteIni("CUSTOMER", ";a", "1", file));  // would be read back as a comment
    EXPECT_FALSE(WriteIni("CUSTOMER", "#a", "1", file));
    EXPECT_FALSE(WriteIni("x]y", "a", "1", file));
    EXPECT_FALSE(WriteIni("CUSTOMER", "", "1", file));
}

TEST_F(IniTest, WriteFailsWithoutTheSettingsFolderAndLeavesNothing) {
    std::filesystem::remove_all(home / "Settings");
    // The folder is not created on the way; a missing one makes the write fail.
    EXPECT_FALSE(WriteIni("general", "AutoUpdate", "True", file));
    EXPECT_FALSE(WriteSetting("general", "AutoUpdate", "True", file));
    EXPECT_FALSE(std::filesystem::exists(home / "Settings"));
}

// A failed write says why; a file its owner made read-only is refused, not
// replaced by the rename (which would ignore its rights and take it over).
TEST_F(IniTest, AFailedWriteSaysWhyAndAReadOnlyFileIsRefused) {
    home.Write("Settings/Quorvex.ini", "[general]\nAutoUpdate=False\n");
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    // Only the file is made read-only. Its folder still allows a rename, so the refusal must come
    // from a check of the file's own rights.
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    EXPECT_FALSE(WriteSetting("general", "AutoUpdate", "True", file));
    EXPECT_EQ(WriteFailure(), file + " is read-only for this user");
    EXPECT_FALSE(UpdateIni("general", "QuoteID", "10000", file,
                           [](const std::string&) { return std::optional<std::string>("1"); }));
    EXPECT_EQ(ReadIni("general", "AutoUpdate", "", file), "False");
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    // The same inode shows that the file was not replaced, which equal text alone would not prove.
    EXPECT_EQ(after.st_ino, before.st_ino);

    // Write access comes back first, so that the next failure stems from the lack of room and not
    // from the rights.
    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    {
        sys::testing::NoRoomBeyond full(8);
        EXPECT_FALSE(WriteSetting("general", "AutoUpdate", "True", file));
    }
    // The reason must outlive the failed call, and the message has to name both the file and the
    // system's error.
    EXPECT_NE(WriteFailure().find(file), std::string::npos) << WriteFailure();
    EXPECT_NE(WriteFailure().find(std::strerror(EFBIG)), std::string::npos) << WriteFailure();
    EXPECT_FALSE(WriteIni("x]y", "a", "1", file));
    EXPECT_EQ(WriteFailure(), "\"x]y\" cannot stand in a settings file as a section or key name");
}

TEST_F(IniTest, PathsFollowTheExistingSpelling) {
    EXPECT_EQ(SettingsFile(), file);
    // Wrong case and a backslash must still lead into the existing "Settings" folder; the last
    // check reads the value back through the usual spelling.
    EXPECT_TRUE(WriteIni("general", "A", "1", home / "settings\\quorvex.ini"));
    home.Write("Settings/Other.INI", "[s]\nk=v\n");
    // A relative path is taken from the program folder, not from the directory the test runs in.
    EXPECT_EQ(ReadIni("s", "k", "", "SETTINGS\\other.ini"), "v");
    EXPECT_EQ(ReadIni("general", "A", "", file), "1");
}

// Another program sharing the file changes a value in place, same length,
// right after this one read it, and again once the read has settled.
TEST_F(IniTest, AChangeByAnotherProcessIsReadAtOnce) {
    for (bool settled : {false, true}) {
        SCOPED_TRACE(settled ? "settled" : "just written");
        home.Write("Settings/Quorvex.ini", "[general]\nQuoteID=10000\n");
        EXPECT_EQ(ReadIni("general", "QuoteID", "", file), "10000");
        if (settled) {
            // After the wait the value is read once more, so the outside change then follows a
            // read of a file that had been still for over three seconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(3100));
            EXPECT_EQ(ReadIni("general", "QuoteID", "", file), "10000");
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int fd = open(file.c_str(), O_WRONLY);
            // Offset 18 is the first digit: "[general]" with its line end takes 10 bytes and
            // "QuoteID=" 8. Writing in place keeps both size and inode, so neither can give the
            // change away.
            const bool ok = fd >= 0 && pwrite(fd, "10001", 5, 18) == 5 && close(fd) == 0;
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(ReadIni("general", "QuoteID", "", file), "10001");
        EXPECT_EQ(ReadIni("GENERAL", "quoteid", "", file), "10001");
    }
    // Text remembered from earlier reads must not answer for a file that is gone.
    std::filesystem::remove(file);
    EXPECT_EQ(ReadIni("general", "QuoteID", "none", file), "none");
}

// Inside a read scope an outside change waits for the scope's end, so one
// computation sees one state of the file; this process's own write, and
// files first read inside the scope, are read as they are.
TEST_F(IniTest, AReadScopeSeesOneStateOfTheFileButItsOwnWrites) {
    home.Write("Settings/Quorvex.ini", "[general]\nQuoteID=10000\n");
    const std::string other = home / "Settings/other.ini";
    {
        ReadScope scope;
        EXPECT_EQ(ReadIni("general", "QuoteID", "", file), "10000");
        // This write goes round the modINI routines, so it counts as an outside change although
        // the same process makes it.
        home.Write("Settings/Quorvex.ini", "[general]\nQuoteID=20000\n");
        EXPECT_EQ(ReadIni("general", "QuoteID", "", file), "10000");
        {
            // Scopes nest: the end of the inner one must not end the outer one, or the next read
            // of QuoteID would already give 20000.
            ReadScope inner;
            home.Write("Settings/other.ini", "[general]\nA=1\n");
            EXPECT_EQ(ReadIni("general", "A", "", other), "1");
        }
        EXPECT_EQ(ReadIni("general", "QuoteID", "", file), "10000");
        // The write starts from what is on disk, not from the state the scope holds. So the
        // outside 20000 survives it, and shows up in the reads that follow.
        ASSERT_TRUE(WriteIni("general", "Written", "yes", file));
        EXPECT_EQ(ReadIni("general", "Written", "", file), "yes");
        EXPECT_EQ(ReadIni("general", "QuoteID", "", file), "20000");
    }
    home.Write("Settings/Quorvex.ini", "[general]\nQuoteID=30000\n");
    EXPECT_EQ(ReadIni("general", "QuoteID", "", file), "30000");
}

TEST_F(IniTest, APipeInPlaceOfTheFileReadsAsMissingWithoutWaiting) {
    // Opening a pipe for reading normally blocks until a writer comes, so a plain open would hang
    // here instead of giving the default.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(ReadIni("general", "QuoteID", "none", file), "none");
}

TEST_F(IniTest, FileExistsAndDelete) {
    home.Write("Quotes/12345.xml", "<x/>");
    EXPECT_TRUE(FileExists(home / "quotes\\12345.xml"));
    EXPECT_TRUE(FileExists(home / "Quotes/12345.xml"));
    EXPECT_FALSE(FileExists(home / "Quotes"));  // a folder is no file
    // The result tells whether the file was there before the call, hence True although it is now
    // deleted. The second call finds nothing and gives False.
    EXPECT_TRUE(FileExists(home / "Quotes/12345.xml", true));
    EXPECT_FALSE(std::filesystem::exists(home / "Quotes/12345.xml"));
    EXPECT_FALSE(FileExists(home / "Quotes/12345.xml", true));
}

TEST_F(IniTest, MakeFolderOneLevel) {
    // True means "was there already", not "created": the new folder "Quotes" below gives False.
    EXPECT_TRUE(MakeFolder(home / "Settings"));
    EXPECT_TRUE(MakeFolder(home / "settings"));  // the same folder
    home.Write("afile", "");
    // An ordinary file of that name counts as well, so True does not promise a folder.
    EXPECT_TRUE(MakeFolder(home / "afile"));
    EXPECT_FALSE(MakeFolder(home / "Quotes"));
    EXPECT_TRUE(std::filesystem::is_directory(home / "Quotes"));
    try {
        // Only one level is created, so the missing "CutSheets" raises 76 instead of being added.
        MakeFolder(home / "CutSheets/glass");
        FAIL() << "a missing parent must raise";
    } catch (const basic::RuntimeError& e) {
        EXPECT_EQ(e.Number(), 76);
    }
}

TEST(ToBoolean, ConvertsAsTheRunTimeDoes) {
    EXPECT_TRUE(ToBoolean("True"));
    EXPECT_TRUE(ToBoolean("TRUE"));
    EXPECT_FALSE(ToBoolean("false"));
    EXPECT_TRUE(ToBoolean("1"));
    EXPECT_TRUE(ToBoolean("-1"));
    EXPECT_FALSE(ToBoolean("0"));
    EXPECT_FALSE(ToBoolean(" 0 "));
    // Empty text is an error and not False, and "1x" is refused whole rather than read as 1.
    for (const char* bad : {"", "yes", "1x"}) {
        try {
            ToBoolean(bad);
            // ADD_FAILURE lets the loop go on to the remaining texts, where FAIL would leave the
            // test.
            ADD_FAILURE() << bad;
        } catch (const basic::RuntimeError& e) {
            EXPECT_EQ(e.Number(), 13);
        }
    }
}

TEST(GetWindowsUser, IsTheCleanedLoginName) {
    std::string user = GetWindowsUser();
    // The name becomes part of keys such as "<user>_Quote", so it must not be empty; an unknown
    // user gives "none".
    EXPECT_FALSE(user.empty());
    EXPECT_EQ(user.find_first_of("./,\\"), std::string::npos);
}

}  // namespace
}  // namespace modINI
