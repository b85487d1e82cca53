#include "platform/sys/download.h"

#include <gtest/gtest.h>
#include <openssl/crypto.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/sys/curl_library.h"
#include "platform/sys/paths.h"
#include "platform/sys/testing/local_http_server.h"
#include "platform/sys/testing/no_room.h"
#include "platform/sys/testing/temp_folder.h"

namespace sys {
namespace {

using testing::TempFolder;

const DownloadLimits kLimits{std::chrono::seconds(20), 1 << 20};

int FilesIn(const TempFolder& dir) {
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
    return files;
}

// /update.txt answers 200, /moved redirects to it, anything else 404.
struct TinyServer : testing::LocalHttpServer {
    TinyServer() {
        Serve("/update.txt", "20240315 release\r\n");
        Redirect("/moved", "/update.txt");
    }
};

TEST(DownloadFile, FetchesAndFollowsRedirects) {
    // The first download of the process, while the helper still loads the
    // library: it waits for that load.
    PrepareDownloads();
    TinyServer server;
    TempFolder dir;
    std::string error;
    EXPECT_TRUE(DownloadFile(server.Url("/update.txt"), dir / "a.txt", kLimits, &error)) << error;
    EXPECT_EQ(dir.Read("a.txt"), "20240315 release\r\n");
    EXPECT_TRUE(DownloadFile(server.Url("/moved"), dir / "b.txt", kLimits, &error)) << error;
    EXPECT_EQ(dir.Read("b.txt"), "20240315 release\r\n");
}

TEST(DownloadFile, FailureLeavesTheOldFileAndNoTemporary) {
    TinyServer server;
    TempFolder dir;
    dir.Write("update.txt", "old");
    std::string error;
    EXPECT_FALSE(DownloadFile(server.Url("/missing"), dir / "update.txt", kLimits, &error));
    EXPECT_NE(error.find("404"), std::string::npos) << error;
    EXPECT_EQ(dir.Read("update.txt"), "old");
    EXPECT_EQ(FilesIn(dir), 1);
}

TEST(DownloadFile, StallingTricklingOrEndlessServersRunIntoTheLimits) {
    TinyServer server;
    server.Stall("/stall");
    server.Endless("/endless");
    server.Serve("/big", std::string(5000, 'b'));
    TempFolder dir;
    dir.Write("update.txt", "old");
    const DownloadLimits small{std::chrono::milliseconds(500), 1000};
    std::string error;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(DownloadFile(server.Url("/stall"), dir / "update.txt", small, &error));
    // Far below libcurl's own waits of a minute and more.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_FALSE(DownloadFile(server.Url("/endless"), dir / "update.txt", small, &error));
    EXPECT_NE(error.find("larger than 1000 bytes"), std::string::npos) << error;
    EXPECT_FALSE(DownloadFile(server.Url("/big"), dir / "update.txt", small, &error));
    EXPECT_NE(error.find("larger than 1000 bytes"), std::string::npos) << error;
    EXPECT_EQ(dir.Read("update.txt"), "old");
    EXPECT_EQ(FilesIn(dir), 1);
}

// The limit counts the whole answer: an endless answer in pieces each far
// below it still ends at the limit, not at the time limit.
TEST(DownloadFile, TheSizeLimitCountsEveryPieceOfTheAnswer) {
    TinyServer server;
    server.Endless("/endless");
    TempFolder dir;
    dir.Write("update.txt", "old");
    const DownloadLimits limits{std::chrono::seconds(20), 300000};
    std::string error;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(DownloadFile(server.Url("/endless"), dir / "update.txt", limits, &error));
    EXPECT_NE(error.find("larger than 300000 bytes"), std::string::npos) << error;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(dir.Read("update.txt"), "old");
    EXPECT_EQ(FilesIn(dir), 1);
}

// A disk that fills part-way through the download, or only at its final
// flush (an answer that the file's buffer holds whole reaches the disk only
// there), fails it and keeps the old file.
TEST(DownloadFile, AFullDiskLeavesTheOldFileAndIsReported) {
    const struct {
        const char* when;
        std::size_t answer;
        rlim_t room;
        bool atTheEnd;
    } cases[] = {{"part-way", 200000, 8192, false}, {"at the final flush", 3000, 1000, true}};
    for (const auto& c : cases) {
        TinyServer server;
        server.Serve("/answer", std::string(c.answer, 'b'));
        TempFolder dir;
        dir.Write("update.txt", "old");
        std::string error;
        {
            testing::NoRoomBeyond room(c.room);
            EXPECT_FALSE(DownloadFile(server.Url("/answer"), dir / "update.txt", kLimits, &error))
                << c.when;
        }
        if (c.atTheEnd)
            EXPECT_EQ(error, "cannot write " + (dir / "update.txt"));
        else
            EXPECT_FALSE(error.empty()) << c.when;
        EXPECT_EQ(dir.Read("update.txt"), "old") << c.when;
        EXPECT_EQ(FilesIn(dir), 1) << c.when;
    }
}

TEST(DownloadFile, UnreachableServerAndMissingFolderFail) {
    TempFolder dir;
    std::string error;
    {
        TinyServer closed;  // take a free port, then let it go
        error = closed.Url("/update.txt");
    }
    std::string url = error;
    EXPECT_FALSE(DownloadFile(url, dir / "x.txt", kLimits, &error));
    EXPECT_FALSE(PathExists(dir / "x.txt"));
    TinyServer server;
    EXPECT_FALSE(DownloadFile(server.Url("/update.txt"), dir / "no/such/x.txt", kLimits, &error));
    EXPECT_FALSE(DownloadFile("file:///etc/passwd", dir / "p.txt", kLimits, &error));
}

// A library that is missing or is not libcurl is named in the reason, and
// nothing of it is called.
TEST(CurlLibrary, AMissingOrForeignLibraryIsToldByName) {
    std::string why;
    EXPECT_FALSE(LoadCurlFrom("libquorvex-absent.so.9", &why));
    EXPECT_EQ(why.rfind("the network library libquorvex-absent.so.9 cannot be loaded: ", 0), 0u)
        << why;
    EXPECT_FALSE(LoadCurlFrom("libc.so.6", &why));
    EXPECT_EQ(why, "libc.so.6 has no curl_global_init");
    EXPECT_NE(Curl(&why), nullptr) << why;
}

// A program that ends while the helper still loads the library (a start
// refused at once) ends cleanly: the crypto library, in use before, must not
// be torn down under curl's set-up. Where the end meets the load is a matter
// of timing, so the end comes at steps over the first milliseconds.
TEST(PrepareDownloads, AProgramEndingDuringTheLoadEndsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (std::chrono::microseconds after{0}; after < std::chrono::milliseconds(10);
         after += std::chrono::microseconds(50))
        EXPECT_EXIT(
            {
                OPENSSL_init_crypto(OPENSSL_INIT_ATFORK, nullptr);
                PrepareDownloads();
                std::this_thread::sleep_for(after);
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "")
            << "ended " << after.count() << " µs after";
}

}  // namespace
}  // namespace sys
