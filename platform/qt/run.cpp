// The runner: see run.h. It knows no Qt: the desktop host is loaded from its
// module only when a window is to be shown.
#include "platform/qt/run.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/draw/canvas.h"
#include "platform/qt/desktop_entry.h"

namespace qthost {

namespace {

// The module lies beside the programs, in <bin>/../lib/quorvex/.
std::string DesktopModulePath() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (exe.parent_path().parent_path() / "lib" / "quorvex" / kDesktopModule).string();
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Whether something listens on the local socket `path` (a leading '@' names
// an abstract socket).
bool Answers(const std::string& path) {
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    if (path[0] == '@') address.sun_path[0] = '\0';
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    const bool ok = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    close(fd);
    return ok;
}

// An X display on this machine answers on its socket; one on another
// machine is taken as there.
bool XDisplayAnswers(const std::string& display) {
    const size_t colon = display.rfind(':');
    if (colon == std::string::npos) return false;
    const std::string host = display.substr(0, colon);
    if (!host.empty() && host != "unix") return true;
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    const std::string socket = "/tmp/.X11-unix/X" + number;
    return Answers("@" + socket) || Answers(socket);
}

bool WaylandAnswers(const std::string& name) {
    if (name.front() == '/') return Answers(name);
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    return !runtime.empty() && Answers(runtime + "/" + name);
}

// Whether Qt has a display to open: a platform other than X and Wayland
// named in QT_QPA_PLATFORM (offscreen, vnc, ...), or an X server or Wayland
// compositor that answers.
bool HasDisplay() {
    const std::string platform = Env("QT_QPA_PLATFORM");
    if (!platform.empty() && !platform.starts_with("xcb") && !platform.starts_with("wayland"))
        return true;
    const std::string wayland = Env("WAYLAND_DISPLAY"), x = Env("DISPLAY");
    return (!wayland.empty() && WaylandAnswers(wayland)) || (!x.empty() && XDisplayAnswers(x));
}

std::string CommandOf(const forms::ProgramSpec& spec, const char* argv0) {
    if (!spec.command.empty()) return spec.command;
    return std::filesystem::path(argv0 ? argv0 : "").filename().string();
}

// The program's own arguments as the usage line shows them.
std::string ArgumentsLine(const forms::ProgramSpec& spec) {
    std::string line;
    for (const auto& [argument, meaning] : spec.arguments) line += " " + argument;
    return line;
}

void PrintHelp(std::ostream& out, const forms::ProgramSpec& spec, const std::string& command) {
    out << "Usage: " << command << " [--script FILE [--widgets]]" << ArgumentsLine(spec) << "\n";
    if (!spec.summary.empty()) out << spec.summary << "\n";
    out << "\n";
    for (const auto& [argument, meaning] : spec.arguments)
        out << "  " << argument << std::string(16 - std::min<size_t>(14, argument.size()), ' ')
            << meaning << "\n";
    out << "  --script FILE   run the scenario FILE without a window (no display is needed)\n"
           "                  and print what it asks to print; its commands are listed in\n"
           "                  the README (share/doc/quorvex/README.md)\n"
           "  --widgets       run the scenario through the program's windows instead, each\n"
           "                  command as a dealer's keys and clicks (the display Qt is given,\n"
           "                  QT_QPA_PLATFORM=offscreen for none)\n"
           "  --help          show this text\n"
           "  --version       show the version\n"
           "\n"
           "QUORVEX_HOME names the program folder (settings, databases, quotes, cut sheets);\n"
           "without it the folder is ~/.local/share/quorvex/.\n";
}

// The desktop host's module, loaded; null after saying why it cannot be.
void* LoadDesktopHost(const forms::ProgramSpec& spec) {
    const std::string path = DesktopModulePath();
    // Functions bound as they are first called, as a program linked to Qt
    // binds them: binding all of Qt's at once was a fifth of the start.
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        std::cerr << spec.name << ": the desktop host " << path << " cannot be loaded"
                  << (why ? std::string(": ") + why : std::string()) << "\n";
    }
    return module;
}

template <class Fn>
Fn FindEntry(void* module, const char* symbol, const forms::ProgramSpec& spec) {
    auto* fn = module ? reinterpret_cast<Fn>(dlsym(module, symbol)) : nullptr;
    if (module && !fn)
        std::cerr << spec.name << ": the desktop host " << DesktopModulePath() << " lacks "
                  << symbol << "\n";
    return fn;
}

}  // namespace

int RunProgram(int argc, char** argv, const forms::ProgramSpec& spec, void (*prepareDesktop)()) {
    const std::string command = CommandOf(spec, argc > 0 ? argv[0] : nullptr);
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        PrintHelp(std::cout, spec, command);
        return 0;
    }
    if (first == "--version") {
        std::cout << command << " (Quorvex) " << QUORVEX_VERSION << "\n";
        return 0;
    }
    forms::HostOptions options = forms::TakeHostOptions(argc, argv);
    if (options.refused) {
        std::cerr << command << ": " << *options.refused << "\n";
        PrintHelp(std::cerr, spec, command);
        return 2;
    }
    if (options.script && options.widgets) {
        if (!HasDisplay()) {
            std::cerr << command << ": --widgets needs a display (DISPLAY, WAYLAND_DISPLAY or "
                      << "QT_QPA_PLATFORM=offscreen)\n";
            return 1;
        }
        auto* run = FindEntry<RunWidgetsFn>(LoadDesktopHost(spec), kRunWidgetsSymbol, spec);
        return run ? run(argc, argv, spec, *options.script, options.args) : 1;
    }
    if (options.script)
        return forms::RunScriptProgram(spec, *options.script, options.args, std::cout, std::cerr);
    if (!HasDisplay()) {
        std::cerr << command << ": no display to show the program on (DISPLAY and "
                  << "WAYLAND_DISPLAY name none that answers); to run a scenario without one: "
                  << command << " --script FILE" << ArgumentsLine(spec) << "\n";
        return 1;
    }

    // The font configuration is read (a few milliseconds) and the program's
    // own preparation done on the other processor while Qt loads: the first
    // form measures its texts with it, and Qt's font database finds it read.
    const auto prepare = [prepareDesktop] {
        draw::PrepareTextMeasuring();
        if (prepareDesktop) prepareDesktop();
    };
    std::thread helper;
    try {
        helper = std::thread(prepare);
    } catch (const std::system_error&) {
        prepare();
    }
    void* module = LoadDesktopHost(spec);
    if (helper.joinable()) helper.join();
    auto* run = FindEntry<RunDesktopFn>(module, kRunDesktopSymbol, spec);
    return run ? run(argc, argv, spec, options.args) : 1;
}

}  // namespace qthost
