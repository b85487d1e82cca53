/*
 * Checks how paths are resolved against the program folder and how that folder is filled from the
 * template. Tests build small trees in temporary folders and point QUORVEX_HOME, QUORVEX_SHARE or
 * HOME at them, so the account's own program folder stays out of play. The variables belong to the
 * whole process, so each change is held by an object that undoes it at the end of its scope.
 */
#include "platform/sys/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sys/program_folder.h"
#include "platform/sys/testing/temp_folder.h"

namespace sys {
namespace {

using testing::ScopedEnv;
using testing::TempFolder;
using testing::TempProgramFolder;

class PathsTest : public ::testing::Test {
  protected:
    // googletest builds a new fixture for each test, so each starts with an empty folder.
    TempProgramFolder home;
};

TEST_F(PathsTest, ProgramFolderEndsInOneSlash) {
    EXPECT_EQ(ProgramFolder(), home.path());
    // The later objects are undone first, which ends with the fixture's value in place again.
    ScopedEnv doubled("QUORVEX_HOME", home.path() + "//");
    EXPECT_EQ(ProgramFolder(), home.path());
    ScopedEnv root("QUORVEX_HOME", "/");
    EXPECT_EQ(ProgramFolder(), "/");
}

TEST(ProgramFolderDefault, IsBelowTheHomeFolder) {
    TempFolder fakeHome;
    ScopedEnv noHome("QUORVEX_HOME", "");
    ScopedEnv h("HOME", fakeHome.path());
    EXPECT_EQ(ProgramFolder(), fakeHome.path() + ".local/share/quorvex/");
}

TEST_F(PathsTest, MixedSpellingsFindTheOneExistingFolder) {
    home.MakeFolder("Quotes/Archive");
    home.MakeFolder("CutSheets/glass/pics");
    home.Write("Settings/Quorvex.ini", "");
    struct Case {
        const char* given;
        const char* expected;
    } cases[] = {
        {"Quotes\\", "Quotes/"},
        {"quotes\\12345.xml", "Quotes/12345.xml"},
        {"QUOTES/archive", "Quotes/Archive"},
        {"cutsheets\\glass\\pics\\", "CutSheets/glass/pics/"},
        {"Cutsheets\\Glass\\XML\\1000-1.xml", "CutSheets/glass/XML/1000-1.xml"},
        {"settings\\quorvex.INI", "Settings/Quorvex.ini"},
        {"update\\update.txt", "update/update.txt"},
        {"./Quotes//x", "Quotes/x"},
        {"Quotes/../../../etc/passwd", "etc/passwd"},
        {"", ""},
    };
    // Names that exist take their spelling from the disk and the rest stay as given: in
    // Cutsheets\Glass\XML\1000-1.xml the first two folders are found, while XML and the file are
    // not. Steps up stop at the program folder, so Quotes/../../../etc/passwd ends as etc/passwd
    // inside it.
    for (const Case& c : cases) {
        EXPECT_EQ(ResolvePath(c.given), home.path() + c.expected) << c.given;
    }
    EXPECT_EQ(ResolvePath(home.path() + "QUOTES\\1.xml"), home.path() + "Quotes/1.xml");
    EXPECT_EQ(ResolvePath("/elsewhere\\Quotes"), "/elsewhere/Quotes");
}

TEST_F(PathsTest, ExactSpellingWinsOverOtherMatches) {
    // Needs a file system that tells case apart, otherwise both calls make one folder.
    home.MakeFolder("quotes");
    home.MakeFolder("Quotes");
    EXPECT_EQ(ResolvePath("quotes/a"), home.path() + "quotes/a");
    EXPECT_EQ(ResolvePath("QUOTES/a"), home.path() + "Quotes/a");  // first in name order
}

TEST_F(PathsTest, FolderPathEndsInSlashAndFollowsExistingCase) {
    home.MakeFolder("cutsheets/Allocations");
    EXPECT_EQ(FolderPath(kAllocationsFolder), home.path() + "cutsheets/Allocations/");
    EXPECT_EQ(FolderPath(kSettingsFolder), home.path() + "Settings/");
}

TEST_F(PathsTest, EmptyProgramFolderIsFilledFromTheTemplate) {
    TempFolder share;
    share.Write("Settings/Quorvex.ini", "[general]\n");
    share.Write("Stock.db", "db");
    ScopedEnv s("QUORVEX_SHARE", share.path());
    // Neither new nor inst exists yet, so the call has to create both.
    ScopedEnv h("QUORVEX_HOME", home.path() + "new/inst");
    EnsureProgramFolder();
    EXPECT_EQ(home.Read("new/inst/Settings/Quorvex.ini"), "[general]\n");
    EXPECT_EQ(home.Read("new/inst/Stock.db"), "db");
}

TEST_F(PathsTest, FolderThatHoldsAnythingIsLeftAlone) {
    TempFolder share;
    share.Write("Settings/Quorvex.ini", "[general]\n");
    ScopedEnv s("QUORVEX_SHARE", share.path());
    home.Write("Customer.db", "mine");
    EnsureProgramFolder();
    EXPECT_FALSE(PathExists(home / "Settings"));
    EXPECT_EQ(home.Read("Customer.db"), "mine");
}

TEST(TemplateFolder, LiesBesideTheBinFolder) {
    ScopedEnv s("QUORVEX_SHARE", "");
    EXPECT_EQ(TemplateFolder(),
              std::filesystem::path(ExecutableFolder() + "../share/quorvex/").lexically_normal());
}

TEST(TempProgramFolder, IsTheProgramFolderWhileItLives) {
    ScopedEnv before("QUORVEX_HOME", "/elsewhere/");
    // Kept outside the block because the folder object is gone when its removal is checked.
    std::string path;
    {
        TempProgramFolder home(TempProgramFolder::Fill::FromTemplate);
        path = home.path();
        EXPECT_EQ(ProgramFolder(), path);
        EXPECT_TRUE(home.Exists("Settings/Quorvex.ini"));
        EXPECT_TRUE(home.Exists("Stock.db"));
    }
    EXPECT_EQ(ProgramFolder(), "/elsewhere/");
    EXPECT_FALSE(PathExists(path));
}

}  // namespace
}  // namespace sys
