#include "platform/sys/temp_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/sys/file_lock.h"
#include "platform/sys/testing/no_room.h"
#include "platform/sys/testing/temp_folder.h"

namespace sys {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// The text `check` gives when run as user `uid` (group `uid` too) in a
// child process: a test that runs as root sees what an ordinary user meets.
std::string AsUser(uid_t uid, const std::function<std::string()>& check) {
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        std::string text = setresgid(uid, uid, uid) == 0 && setresuid(uid, uid, uid) == 0
                               ? check()
                               : "cannot become user " + std::to_string(uid);
        const ssize_t n = write(out[1], text.data(), text.size());
        _exit(n == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    close(out[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? text : "the check ended by a signal";
}

// Runs `check` as an unprivileged user when the tests run as root (root may
// open any file, so a refusal is only seen by an ordinary user).
bool AsOrdinaryUser(const std::function<bool()>& check) {
    if (geteuid() != 0) return check();
    return AsUser(65534, [&] { return std::string(check() ? "yes" : "no"); }) == "yes";
}

TEST(TempFiles, StaleOnesOfOurNamesGoAndEverythingElseStays) {
    TempFolder dir;
    std::string fresh, stale;
    close(CreateTempBeside(dir / "Quorvex.ini", &fresh, false));
    close(CreateTempBeside(dir / "Cut sheet.pdf", &stale, false));
    EXPECT_TRUE(IsTempFileName(fs::path(stale).filename().string())) << stale;
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(2));
    for (const char* other :
         {"Quorvex.ini", ".hidden", ".a.tmp-12", "b.tmp-ABCDEF", ".c.tmp-AB_DEF"}) {
        dir.Write(other, "keep");
        fs::last_write_time(dir / other, fs::file_time_type::clock::now() - std::chrono::hours(2));
    }
    // A live writer's, however long it has been at work.
    std::string live;
    const int liveFd = CreateTempBeside(dir / "Quotes.xml", &live, false);
    fs::last_write_time(live, fs::file_time_type::clock::now() - std::chrono::hours(2));
    EXPECT_EQ(RemoveStaleTempFiles(dir.path()), 1);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh));  // between its writer's close and rename
    EXPECT_TRUE(fs::exists(live));
    close(liveFd);
    EXPECT_TRUE(fs::exists(dir / ".c.tmp-AB_DEF"));
    EXPECT_EQ(RemoveStaleTempFiles(dir / "missing"), 0);
}

TEST(TempFiles, NewFilesInAGroupFolderAreGroupWritable) {
    TempFolder dir;
    dir.MakeFolder("shared");
    dir.MakeFolder("private");
    chmod((dir / "shared").c_str(), 02775);
    chmod((dir / "private").c_str(), 0755);
    mode_t old = umask(022);
    { FileLock lock(dir / "shared/Quorvex.ini.lock"); }
    { FileLock lock(dir / "private/Quorvex.ini.lock"); }
    ASSERT_TRUE(WriteFileAtomic(dir / "shared/Quorvex.ini", "[a]\n"));
    umask(old);
    EXPECT_EQ(ModeOf(dir / "shared/Quorvex.ini.lock"), 0664u);
    EXPECT_EQ(ModeOf(dir / "shared/Quorvex.ini"), 0664u);
    EXPECT_EQ(ModeOf(dir / "private/Quorvex.ini.lock"), 0644u);
}

// A lock file this user may only read is not locked through a read-only
// descriptor: anyone who can read it could hold every writer off.
TEST(TempFiles, ALockFileThisUserMayOnlyReadIsRefused) {
    TempFolder dir;
    chmod(dir.path().c_str(), 0777);
    dir.Write("Quorvex.ini.lock", "");
    chmod((dir / "Quorvex.ini.lock").c_str(), 0444);
    std::string lockPath = dir / "Quorvex.ini.lock";
    EXPECT_TRUE(AsOrdinaryUser([&] {
        FileLock lock(lockPath);
        return !lock.Locked() && lock.Refused() &&
               lock.Why() == lockPath + " cannot be written by this user";
    }));
}

// A lock that another process holds is waited for a bounded time, then
// told; one whose holder removed it as it let go is taken where the file
// now stands, so two processes never both hold "the" lock.
TEST(TempFiles, ALockHeldElsewhereIsWaitedForABoundedTime) {
    TempFolder dir;
    const std::string lockPath = dir / ".10000.xml.lock";
    {
        FileLock held(lockPath, FileLock::Remove::OnRelease);
        ASSERT_TRUE(held.Locked());
        // The desktop repaints meanwhile.
        int steps = 0;
        SetLockWaitStep([&steps] { ++steps; });
        const auto start = std::chrono::steady_clock::now();
        FileLock waiting(lockPath, FileLock::Remove::Keep, std::chrono::milliseconds(200));
        SetLockWaitStep(nullptr);
        EXPECT_GT(steps, 0);
        EXPECT_FALSE(waiting.Locked());
        EXPECT_TRUE(waiting.Busy());
        EXPECT_EQ(waiting.Why(), lockPath + " is held by another user or program");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
    EXPECT_FALSE(fs::exists(lockPath));
    FileLock again(lockPath);
    EXPECT_TRUE(again.Locked());
    EXPECT_TRUE(fs::exists(lockPath));
}

// A link at a lock file's place, naming nothing or a file, is refused and
// named; nothing is made where it points.
TEST(TempFiles, ALinkAtALockFilesPlaceIsRefused) {
    TempFolder dir;
    dir.Write("target", "");
    for (const char* to : {"missing/file", "target"}) {
        SCOPED_TRACE(to);
        const std::string lockPath = dir / ".10000.xml.lock";
        fs::remove(lockPath);
        fs::create_symlink(dir / to, lockPath);
        FileLock lock(lockPath);
        EXPECT_FALSE(lock.Locked());
        EXPECT_TRUE(lock.Refused());
        EXPECT_EQ(lock.Why(), lockPath + " is a link, which is not followed");
    }
    EXPECT_FALSE(dir.Exists("missing"));
}

// A link at the target is replaced by the file: the write never reaches
// the file it names, which may be another user's. The settings writer
// resolves a link to its shared file itself (ReplaceTarget).
TEST(TempFiles, AtomicWritesReplaceALinkAndLeaveTheFileItNames) {
    TempFolder dir;
    dir.Write("shared/Quorvex.ini", "old");
    dir.MakeFolder("Settings");
    fs::create_symlink("../shared/Quorvex.ini", dir / "Settings/Quorvex.ini");
    ASSERT_TRUE(WriteFileAtomic(dir / "Settings/Quorvex.ini", "new"));
    EXPECT_FALSE(fs::is_symlink(dir / "Settings/Quorvex.ini"));
    EXPECT_EQ(dir.Read("Settings/Quorvex.ini"), "new");
    EXPECT_EQ(dir.Read("shared/Quorvex.ini"), "old");
    fs::remove(dir / "Settings/Quorvex.ini");
    fs::create_symlink("../shared/Quorvex.ini", dir / "Settings/Quorvex.ini");
    EXPECT_EQ(ReplaceTarget(dir / "Settings/Quorvex.ini"), dir / "shared/Quorvex.ini");
    EXPECT_EQ(FollowLinks(dir / "Settings/Quorvex.ini"), dir / "shared/Quorvex.ini");
    EXPECT_EQ(FollowLinks(dir / "shared/Quorvex.ini"), dir / "shared/Quorvex.ini");
}

// A link that names nothing is replaced by the file: the write makes no
// file where the link points.
TEST(TempFiles, AtomicWritesReplaceALinkThatNamesNothing) {
    TempFolder dir;
    dir.MakeFolder("Quotes");
    fs::create_symlink(dir / "elsewhere/10000.xml", dir / "Quotes/10000.xml");
    fs::create_symlink("gone.xml", dir / "Quotes/10001.xml");
    for (const char* name : {"Quotes/10000.xml", "Quotes/10001.xml"}) {
        std::string error;
        ASSERT_TRUE(WriteFileAtomic(dir / name, "unit", &error)) << error;
        EXPECT_FALSE(fs::is_symlink(dir / name));
        EXPECT_EQ(dir.Read(name), "unit");
    }
    EXPECT_FALSE(dir.Exists("elsewhere"));
    EXPECT_FALSE(dir.Exists("Quotes/gone.xml"));
}

// A folder link is followed by writers only when this user or root owns
// it; another user's link in a shared folder would steer the write into his
// tree, and the owner of that folder is only its first user. A refusal, and
// a folder that is not made there, names the link.
TEST(TempFiles, WritesFollowAFolderLinkOnlyOfATrustedOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    constexpr uid_t kOther = 65534;
    const struct {
        const char* what;
        uid_t linkOwner, folderOwner;
        const char* write;  // below the link
        bool followed;
    } cases[] = {
        {"this user's link", 0, 0, "10000.xml", true},
        {"this user's link in another user's folder", 0, kOther, "glass/1.xml", true},
        {"another user's link", kOther, 0, "10000.xml", false},
        {"another user's link, deeper", kOther, 0, "glass/1.xml", false},
        {"the folder owner's link", kOther, kOther, "10000.xml", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        dir.MakeFolder("shared");
        dir.MakeFolder("elsewhere/glass");
        const std::string link = dir / "shared/Quotes";
        fs::create_directory_symlink(dir / "elsewhere", link);
        ASSERT_EQ(lchown(link.c_str(), c.linkOwner, 0), 0);
        ASSERT_EQ(chown((dir / "shared").c_str(), c.folderOwner, 0), 0);
        std::string error, folderError;
        const std::string target = link + "/" + c.write;
        EXPECT_EQ(WriteFileAtomic(target, "quote", &error), c.followed) << error;
        EXPECT_EQ(fs::exists(dir / (std::string("elsewhere/") + c.write)), c.followed);
        EXPECT_EQ(ForeignFolderLink(target), c.followed ? "" : link);
        EXPECT_EQ(MakeFolders(link + "/pics/1", &folderError), c.followed) << folderError;
        EXPECT_EQ(fs::exists(dir / "elsewhere/pics"), c.followed);
        EXPECT_EQ(FileLock(link + "/.10000.xml.lock").Locked(), c.followed);
        EXPECT_EQ(fs::exists(dir / "elsewhere/.10000.xml.lock"), c.followed);
        if (!c.followed) {
            const std::string cause =
                link + " is a link owned by another user, which is not followed";
            EXPECT_EQ(error, "cannot create a file beside " + target + ": " + cause);
            EXPECT_EQ(folderError, cause);
        }
    }
}

// For an ordinary user, root's link inside a folder another user owns (a
// program folder behind an administrator's link in a shared office folder)
// and his own link (his Quotes on another disk) are followed for files and
// folders; another user's link beside them is not.
TEST(TempFiles, AnOrdinaryUserFollowsRootsLinkInAnotherUsersFolder) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root to act as two other users";
    constexpr uid_t kDealer = 65534, kColleague = 65533;
    TempFolder dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    dir.MakeFolder("office");
    dir.MakeFolder("disk/quorvex");
    dir.MakeFolder("second/Quotes");
    dir.MakeFolder("theirs");
    ASSERT_EQ(chown((dir / "office").c_str(), kColleague, kColleague), 0);
    for (const char* mine : {"disk/quorvex", "second/Quotes"})
        ASSERT_EQ(chown((dir / mine).c_str(), kDealer, kDealer), 0);
    ASSERT_EQ(chmod((dir / "theirs").c_str(), 0777), 0);
    fs::create_directory_symlink(dir / "disk/quorvex", dir / "office/quorvex");
    fs::create_directory_symlink(dir / "second/Quotes", dir / "disk/quorvex/Quotes");
    ASSERT_EQ(lchown((dir / "disk/quorvex/Quotes").c_str(), kDealer, kDealer), 0);
    fs::create_directory_symlink(dir / "theirs", dir / "office/shared");
    ASSERT_EQ(lchown((dir / "office/shared").c_str(), kColleague, kColleague), 0);
    const std::string told = AsUser(kDealer, [&] {
        std::string text, why;
        if (!WriteFileAtomic(dir / "disk/quorvex/Quotes/10001.xml", "quote", &why))
            text += "his own link refused a file: " + why + "\n";
        if (!MakeFolders(dir / "disk/quorvex/Quotes/glass", &why))
            text += "his own link refused a folder: " + why + "\n";
        if (!WriteFileAtomic(dir / "office/quorvex/Quotes/10000.xml", "quote", &why))
            text += "root's link refused a file: " + why + "\n";
        if (!MakeFolders(dir / "office/quorvex/CutSheets/glass", &why))
            text += "root's link refused a folder: " + why + "\n";
        if (WriteFileAtomic(dir / "office/shared/10000.xml", "quote", &why) ||
            why.find(dir / "office/shared is a link owned by another user") == std::string::npos)
            text += "the colleague's link was followed or not named: " + why + "\n";
        return text;
    });
    EXPECT_EQ(told, "");
    EXPECT_EQ(dir.Read("second/Quotes/10000.xml"), "quote");
    EXPECT_EQ(dir.Read("second/Quotes/10001.xml"), "quote");
    EXPECT_TRUE(fs::is_directory(dir / "second/Quotes/glass"));
    EXPECT_TRUE(fs::is_directory(dir / "disk/quorvex/CutSheets/glass"));
    EXPECT_TRUE(fs::is_empty(dir / "theirs"));
}

// A file standing where a folder should be is no folder: the folder maker
// refuses it, and one below it, naming the cause, and leaves the file.
TEST(TempFiles, AFileWhereAFolderShouldBeIsRefused) {
    TempFolder dir;
    dir.Write("CutSheets/Printed", "a file");
    for (const char* folder : {"CutSheets/Printed", "CutSheets/Printed/2026"}) {
        SCOPED_TRACE(folder);
        std::string why;
        EXPECT_FALSE(MakeFolders(dir / folder, &why));
        EXPECT_EQ(why, "Not a directory");
        EXPECT_EQ(dir.Read("CutSheets/Printed"), "a file");
    }
}

// A remade file takes the place of the old one as a durable one does: the
// old file's rights are kept, a link to a shared file and a link that names
// nothing are replaced alike, no temporary stays behind, and a
// folder in the way is never swapped out of its place. The file in place
// of a link takes a new file's rights, not those of the file the link names
// (another user's, open to every user).
TEST(TempFiles, RemadeFilesReplaceTheOldOneAsDurableOnesDo) {
    for (Sync sync : {Sync::Durable, Sync::Remade}) {
        TempFolder dir;
        dir.Write("cut/dxf.xml", "old");
        chmod((dir / "cut").c_str(), 0755);
        chmod((dir / "cut/dxf.xml").c_str(), 0640);
        dir.Write("shared/hand.xml", "old");
        chmod((dir / "shared/hand.xml").c_str(), 0666);
        fs::create_symlink("../shared/hand.xml", dir / "cut/hand.xml");
        fs::create_symlink("gone.xml", dir / "cut/dangling.xml");
        dir.MakeFolder("cut/folder.xml");
        const mode_t mask = umask(022);
        for (const char* name : {"cut/dxf.xml", "cut/hand.xml", "cut/dangling.xml"})
            ASSERT_TRUE(WriteFileAtomic(dir / name, "new", nullptr, sync)) << name;
        umask(mask);
        EXPECT_FALSE(WriteFileAtomic(dir / "cut/folder.xml", "new", nullptr, sync));
        EXPECT_EQ(dir.Read("cut/dxf.xml"), "new");
        EXPECT_EQ(ModeOf(dir / "cut/dxf.xml"), 0640u);
        EXPECT_EQ(ModeOf(dir / "cut/hand.xml"), 0644u);
        EXPECT_EQ(ModeOf(dir / "shared/hand.xml"), 0666u);
        EXPECT_FALSE(fs::is_symlink(dir / "cut/hand.xml"));
        EXPECT_EQ(dir.Read("cut/hand.xml"), "new");
        EXPECT_EQ(dir.Read("shared/hand.xml"), "old");
        EXPECT_FALSE(fs::is_symlink(dir / "cut/dangling.xml"));
        EXPECT_EQ(dir.Read("cut/dangling.xml"), "new");
        EXPECT_TRUE(fs::is_directory(dir / "cut/folder.xml"));
        for (auto& e : fs::directory_iterator(dir / "cut"))
            EXPECT_FALSE(IsTempFileName(e.path().filename().string())) << e.path();
    }
}

// A disk that fills part-way leaves the old file whole, no temporary, and
// says why.
TEST(TempFiles, AFullDiskLeavesTheOldFileAndIsReported) {
    TempFolder dir;
    dir.Write("Quotes/10000.xml", "old unit");
    std::string error;
    {
        testing::NoRoomBeyond room(4096);
        EXPECT_FALSE(WriteFileAtomic(dir / "Quotes/10000.xml", std::string(100000, 'x'), &error));
    }
    EXPECT_NE(error.find(dir / "Quotes/10000.xml"), std::string::npos) << error;
    EXPECT_EQ(dir.Read("Quotes/10000.xml"), "old unit");
    int files = 0;
    for (auto& e : fs::directory_iterator(dir / "Quotes")) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

// Whole files of any size come back byte for byte; a file whose size the
// system reports as 0 (a /proc file) is read to its end all the same.
TEST(TempFiles, WholeFilesAreReadToTheirEnd) {
    TempFolder dir;
    std::string big(200'003, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 251);
    for (const std::string& text : {std::string(), std::string("x"), big}) {
        const std::string path = dir.Write("f.bin", text);
        std::string read = "stale";
        ASSERT_TRUE(ReadWholeFile(path, &read));
        EXPECT_EQ(read, text);
    }
    std::string status;
    ASSERT_TRUE(ReadWholeFile("/proc/self/status", &status));
    EXPECT_NE(status.find("\nPid:"), std::string::npos);
    EXPECT_FALSE(ReadWholeFile(dir.path(), &status));
    EXPECT_EQ(status, "");
}

}  // namespace
}  // namespace sys
