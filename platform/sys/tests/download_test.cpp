#include "platform/sys/download.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "platform/sys/paths.h"
#include "platform/sys/tests/temp_folder.h"

namespace sys {
namespace {

using testing::TempFolder;

// An HTTP server on 127.0.0.1 for one test: /update.txt answers 200,
// /moved redirects to it, anything else 404.
class TinyServer {
  public:
    TinyServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        listen(fd_, 8);
        thread_ = std::thread([this] { Serve(); });
    }
    ~TinyServer() {
        stop_ = true;
        thread_.join();
        close(fd_);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    void Serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, 50) != 1) continue;
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::string request;
            char buf[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = read(c, buf, sizeof buf);
                if (n <= 0) break;
                request.append(buf, static_cast<size_t>(n));
            }
            std::string path = request.substr(4, request.find(' ', 4) - 4);
            std::string reply;
            if (path == "/update.txt")
                reply = Reply("200 OK", "", "20240315 release\r\n");
            else if (path == "/moved")
                reply = Reply("302 Found", "Location: /update.txt\r\n", "");
            else
                reply = Reply("404 Not Found", "", "no such file");
            (void)!write(c, reply.data(), reply.size());
            close(c);
        }
    }
    static std::string Reply(const std::string& status, const std::string& headers,
                             const std::string& body) {
        return "HTTP/1.1 " + status + "\r\n" + headers +
               "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
               body;
    }

    int fd_;
    int port_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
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
