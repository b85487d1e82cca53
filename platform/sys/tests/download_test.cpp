#include "platform/sys/download.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sys/paths.h"
#include "platform/sys/testing/local_http_server.h"
#include "platform/sys/testing/temp_folder.h"

namespace sys {
namespace {

using testing::TempFolder;

// /update.txt answers 200, /moved redirects to it, anything else 404.
struct TinyServer : testing::LocalHttpServer {
    TinyServer() {
        Serve("/update.txt", "20240315 release\r\n");
        Redirect("/moved", "/update.txt");
    }
};

TEST(DownloadFile, FetchesAndFollowsRedirects) {
    TinyServer server;
    TempFolder dir;
    std::string error;
    EXPECT_TRUE(DownloadFile(server.Url("/update.txt"), dir / "a.txt", &error)) << error;
    EXPECT_EQ(dir.Read("a.txt"), "20240315 release\r\n");
    EXPECT_TRUE(DownloadFile(server.Url("/moved"), dir / "b.txt", &error)) << error;
    EXPECT_EQ(dir.Read("b.txt"), "20240315 release\r\n");
}

TEST(DownloadFile, FailureLeavesTheOldFileAndNoTemporary) {
    TinyServer server;
    TempFolder dir;
    dir.Write("update.txt", "old");
    std::string error;
    EXPECT_FALSE(DownloadFile(server.Url("/missing"), dir / "update.txt", &error));
    EXPECT_NE(error.find("404"), std::string::npos) << error;
    EXPECT_EQ(dir.Read("update.txt"), "old");
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(DownloadFile, UnreachableServerAndMissingFolderFail) {
    TempFolder dir;
    std::string error;
    {
        TinyServer closed;  // take a free port, then let it go
        error = closed.Url("/update.txt");
    }
    std::string url = error;
    EXPECT_FALSE(DownloadFile(url, dir / "x.txt", &error));
    EXPECT_FALSE(PathExists(dir / "x.txt"));
    TinyServer server;
    EXPECT_FALSE(DownloadFile(server.Url("/update.txt"), dir / "no/such/x.txt", &error));
    EXPECT_FALSE(DownloadFile("file:///etc/passwd", dir / "p.txt", &error));
}

}  // namespace
}  // namespace sys
