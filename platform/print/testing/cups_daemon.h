// The system's own print server (cupsd) started for a test on a free port
// of 127.0.0.1, with its configuration, spool, temporary and output folders
// in the test's folder, and PDF printers of the paper sizes asked for: what
// a dealer's printer makes of a job, without a printer. It runs in a mount
// space of its own in which the PDF printer's configuration names the
// test's output folder, so it needs root; it is stopped by its process id.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sys/testing/loopback_listener.h"

namespace print::testing {

class CupsDaemon {
  public:
    static constexpr const char* kDaemon = "/usr/sbin/cupsd";
    static constexpr const char* kAdmin = "/usr/sbin/lpadmin";
    static constexpr const char* kDriver = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

    // `printers`: name and paper ("A4", "Letter") of each PDF printer.
    CupsDaemon(const std::string& folder,
               const std::vector<std::pair<std::string, std::string>>& printers)
        : root_(folder) {
        namespace fs = std::filesystem;
        hostless_ = true;
        if (geteuid() != 0) {
            why_ = "the print server's PDF printer needs root";
            return;
        }
        for (const char* tool : {kDaemon, kAdmin, kDriver, "/usr/lib/cups/backend/cups-pdf"}) {
            if (!fs::exists(tool)) {
                why_ = std::string(tool) + " is not installed (scripts/setup installs it)";
                return;
            }
        }
        hostless_ = false;
        // The server's filters run as its own user, who must reach the job
        // files through the test's folder (a folder of the temporary one).
        fs::create_directories(root_);
        fs::permissions(root_,
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        for (const char* sub :
             {"etc", "etc/ppd", "spool", "tmp", "cache", "state", "log", "out", "pdf-spool"}) {
            fs::create_directories(root_ / sub);
            fs::permissions(root_ / sub, fs::perms::owner_all | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_read |
                                             fs::perms::others_exec);
        }
        fs::permissions(root_ / "tmp", fs::perms::all | fs::perms::sticky_bit);
        uint16_t port = 0;
        ::close(sys::testing::ListenOnLoopback(&port));
        host_ = "127.0.0.1:" + std::to_string(port);
        Write("etc/cupsd.conf",
              "Listen " + host_ +
                  "\nBrowsing No\nDefaultAuthType None\nLogLevel info\nWebInterface No\n"
                  "<Policy default>\n<Limit All>\nOrder allow,deny\nAllow all\n</Limit>\n"
                  "</Policy>\n<Location />\nOrder allow,deny\nAllow all\n</Location>\n");
        const std::string r = root_.string();
        Write("etc/cups-files.conf",
              "ServerRoot " + r + "/etc\nRequestRoot " + r + "/spool\nTempDir " + r +
                  "/tmp\nCacheDir " + r + "/cache\nStateDir " + r + "/state\nErrorLog " + r +
                  "/log/error_log\nAccessLog " + r + "/log/access_log\nPageLog " + r +
                  "/log/page_log\nUser lp\nGroup lp\nSystemGroup root\n");
        // Read by the PDF printer from the system's configuration folder,
        // which this server's mount space takes from the test's.
        Write("etc/cups-pdf.conf",
              "Out " + r + "/out\nAnonDirName " + r + "/out\nSpool " + r + "/pdf-spool\n");
        pid_ = fork();
        if (pid_ == 0) {
            const int log =
                ::open((root_ / "log/daemon").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (log >= 0) {
                dup2(log, 1);
                dup2(log, 2);
            }
            if (unshare(CLONE_NEWNS) != 0 ||
                mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount((root_ / "etc").c_str(), "/etc/cups", nullptr, MS_BIND, nullptr) != 0) {
                perror("a mount space of its own");
                _exit(kNoMountSpace);
            }
            execl(kDaemon, "cupsd", "-f", "-c", (root_ / "etc/cupsd.conf").c_str(), "-s",
                  (root_ / "etc/cups-files.conf").c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid_ < 0) {
            why_ = "no process for the print server";
            return;
        }
        if (!AwaitListening(port)) {
            why_ = "the print server did not start: " + Read("log/daemon") + Read("log/error_log");
            hostless_ = exited_ == kNoMountSpace;
            return;
        }
        for (const auto& [name, paper] : printers) {
            if (!Run({kAdmin, "-h", host_, "-p", name, "-E", "-v", "cups-pdf:/", "-P", kDriver,
                      "-o", "PageSize=" + paper})) {
                why_ = "lpadmin could not add " + name + ": " + Read("log/admin");
                return;
            }
        }
    }

    ~CupsDaemon() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    CupsDaemon(const CupsDaemon&) = delete;
    CupsDaemon& operator=(const CupsDaemon&) = delete;

    // Empty when it runs with its printers; else why it does not.
    const std::string& Why() const { return why_; }
    // Whether it does not run because this machine cannot host it (not
    // root, the packages missing, no mount space of its own allowed).
    bool Hostless() const { return hostless_; }
    std::string Host() const { return host_; }
    std::filesystem::path Output() const { return root_ / "out"; }
    std::string Log() const { return Read("log/error_log"); }

    // The PDF files the printers wrote, once there are `count` whole ones;
    // fewer when `bound` passes first.
    std::vector<std::filesystem::path> Printed(size_t count, std::chrono::seconds bound) const {
        const auto until = std::chrono::steady_clock::now() + bound;
        for (;;) {
            std::vector<std::filesystem::path> whole;
            for (const auto& e : std::filesystem::directory_iterator(Output()))
                if (e.path().extension() == ".pdf" && Whole(e.path())) whole.push_back(e.path());
            if (whole.size() >= count || std::chrono::steady_clock::now() > until) return whole;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

  private:
    void Write(const std::string& rel, const std::string& text) const {
        std::ofstream(root_ / rel) << text;
    }
    std::string Read(const std::string& rel) const {
        std::ifstream in(root_ / rel);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A PDF that ends with its end-of-file mark: the printer has finished it.
    static bool Whole(const std::filesystem::path& pdf) {
        std::ifstream in(pdf, std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        const size_t end = text.rfind("%%EOF");
        return end != std::string::npos &&
               text.find_first_not_of("\r\n ", end + 5) == std::string::npos;
    }

    bool AwaitListening(uint16_t port) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                pid_ = -1;
                return false;
            }
            const int fd = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            addr.sin_port = htons(port);
            const bool up = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
            ::close(fd);
            if (up) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    bool Run(std::vector<std::string> args) const {
        const pid_t child = fork();
        if (child == 0) {
            const int log =
                ::open((root_ / "log/admin").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            if (log >= 0) {
                dup2(log, 1);
                dup2(log, 2);
            }
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = -1;
        if (child < 0 || waitpid(child, &status, 0) != child) return false;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::filesystem::path root_;
    std::string host_;
    std::string why_;
    pid_t pid_ = -1;
    int exited_ = 0;
    bool hostless_ = false;
    static constexpr int kNoMountSpace = 121;
};

}  // namespace print::testing
