// Hubara, run as it is built, where the name servers take every question and
// never answer: its start's update check gives up at its bound, name lookup
// included, and the program ends without waiting for the lookup.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "apps/tests/program_process.h"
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

// Hubara over `scenario` on a fresh program folder in `folder`; nothing
// when this machine lets the test make no network of its own (`why` says
// which step).
std::optional<apps_testing::ProgramRun> RunHubara(const sys::testing::TempFolder& folder,
                                                  const std::string& scenario,
                                                  bool silentNameServer, std::string* why) {
    const std::string resolv = folder.Write("resolv.conf", "nameserver 127.0.0.1\n");
    const std::string script = folder.Write("scenario.txt", scenario);
    const std::string bin = (fs::path(QUORVEX_BINARY_DIR) / "bin" / "hubara").string();
    const apps_testing::Started s = apps_testing::StartProcess(
        folder, {bin, "--script", script}, apps_testing::ProgramEnvironment(folder),
        [&] { return IntoANetworkOfItsOwn(resolv, silentNameServer); });
    const apps_testing::ProgramRun r = apps_testing::Finish(folder, s);
    if (!s.failed.empty()) {
        *why = s.failed;
        return std::nullopt;
    }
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
    const std::optional<apps_testing::ProgramRun> r = RunHubara(silent, scenario, true, &why);
    if (!r) GTEST_SKIP() << "no network of the test's own here: " << why;
    const std::optional<apps_testing::ProgramRun> floor = RunHubara(refused, scenario, false, &why);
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
