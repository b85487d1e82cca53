// Hubara, run as it is built, where the name servers take every question and
// never answer: its start's update check gives up at its bound, name lookup
// included, and the program ends without waiting for the lookup.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/testing/temp_folder.h"

namespace name_server_test {
namespace {

namespace fs = std::filesystem;

bool WriteWhole(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && ok;
}

// In the child, before the program: a network of its own with only its
// loopback, whose name server (127.0.0.1:53, named by a resolv.conf bound
// over the system's) is `silent` (sockets that take every question and
// are never read, handed on to the program) or absent (refused at once).
// The step that failed, or null.
const char* IntoANetworkOfItsOwn(const std::string& resolvConf, bool silent) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS | CLONE_NEWNET) != 0) return "unshare";
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS | CLONE_NEWNET) != 0) return "unshare";
        if (!WriteWhole("/proc/self/setgroups", "deny") ||
            !WriteWhole("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteWhole("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return "uid_map";
    }
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq lo{};
    std::strcpy(lo.ifr_name, "lo");
    if (s < 0 || ::ioctl(s, SIOCGIFFLAGS, &lo) != 0) return "SIOCGIFFLAGS";
    lo.ifr_flags |= IFF_UP;
    if (::ioctl(s, SIOCSIFFLAGS, &lo) != 0) return "SIOCSIFFLAGS";
    ::close(s);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "mount private";
    if (::mount(resolvConf.c_str(), "/etc/resolv.conf", nullptr, MS_BIND, nullptr) != 0)
        return "mount resolv.conf";
    if (!silent) return nullptr;
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(53);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (const int type : {SOCK_DGRAM, SOCK_STREAM}) {
        const int fd = ::socket(AF_INET, type, 0);  // kept across the exec
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) return "bind";
        if (type == SOCK_STREAM && ::listen(fd, 64) != 0) return "listen";
    }
    return nullptr;
}

struct HubaraRun {
    bool ended = false;
    int status = -1;
    double seconds = 0;
    std::string out;
};

// Hubara over `scenario` on a fresh program folder in `folder`; nothing
// when this machine lets the test make no network of its own (`why` says
// which step).
std::optional<HubaraRun> RunHubara(const sys::testing::TempFolder& folder,
                                   const std::string& scenario, bool silentNameServer,
                                   std::string* why) {
    const std::string resolv = folder.Write("resolv.conf", "nameserver 127.0.0.1\n");
    const std::string script = folder.Write("scenario.txt", scenario);
    fs::create_directories(folder / "home");
    fs::create_directories(folder / "user");
    fs::create_directories(folder / "run");
    fs::permissions(folder / "run", fs::perms::owner_all);
    std::string bin = (fs::path(QUORVEX_BINARY_DIR) / "bin" / "hubara").string();
    std::string scriptArg = "--script";
    std::vector<char*> argv = {bin.data(), scriptArg.data(), const_cast<char*>(script.c_str()),
                               nullptr};
    std::vector<std::string> env = {"QUORVEX_HOME=" + (folder / "home"),
                                    "HOME=" + (folder / "user"),
                                    "XDG_RUNTIME_DIR=" + (folder / "run")};
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e), name = entry.substr(0, entry.find('='));
        if (name != "QUORVEX_HOME" && name != "HOME" && name != "XDG_RUNTIME_DIR" &&
            name != "DISPLAY")
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string out = folder / "out.txt";
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return std::nullopt;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        const char* failed = IntoANetworkOfItsOwn(resolv, silentNameServer);
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (!failed && (o < 0 || ::dup2(o, 1) < 0)) failed = "output";
        if (!failed) ::execve(argv[0], argv.data(), envp.data());
        if (!failed) failed = "execve";
        (void)!::write(report[1], failed, std::strlen(failed));
        ::_exit(127);
    }
    ::close(report[1]);
    char failed[64] = {};
    const ssize_t told = ::read(report[0], failed, sizeof failed - 1);
    ::close(report[0]);
    HubaraRun r;
    int status = 0;
    r.ended = true;
    while (::waitpid(child, &status, WNOHANG) != child) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) {
            r.ended = false;
            ::kill(child, SIGKILL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (told > 0) {
        *why = failed;
        return std::nullopt;
    }
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(out);
    std::ostringstream text;
    text << in.rdbuf();
    r.out = text.str();
    return r;
}

// Without an event loop the start's two update checks (automatic updating
// is on in a new program folder) each fetch the update text before the
// form is used, each bounded at 2 s; the system's resolver alone would wait
// 5 s a try, twice.
TEST(SilentNameServer, TheUpdateCheckEndsAtItsBoundAndSoDoesTheProgram) {
    const std::string scenario = "click Command1\nprint Config.Visible\n";
    sys::testing::TempFolder silent, refused;
    std::string why;
    const std::optional<HubaraRun> r = RunHubara(silent, scenario, true, &why);
    if (!r) GTEST_SKIP() << "no network of the test's own here: " << why;
    const std::optional<HubaraRun> floor = RunHubara(refused, scenario, false, &why);
    ASSERT_TRUE(floor) << why;
    ASSERT_TRUE(r->ended) << "still running after " << r->seconds << " s\n" << r->out;
    EXPECT_EQ(r->status, 0) << r->out;
    EXPECT_LT(r->seconds - floor->seconds, 2 * 2 + 1.5)
        << r->seconds << " s beside " << floor->seconds << " s with a name server that refuses";
    // What the dealer sees is what a refusing name server leaves.
    EXPECT_EQ(r->out, floor->out);
    EXPECT_NE(r->out.find("Config.Visible=True"), std::string::npos) << r->out;
}

}  // namespace
}  // namespace name_server_test
