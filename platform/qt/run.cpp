// The runner: see run.h. It knows no Qt: the desktop host is loaded from its
// module only when a window is to be shown.
#include "platform/qt/run.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>

#include "platform/qt/desktop_entry.h"

namespace qthost {

namespace {

// The module lies beside the programs, in <bin>/../lib/quorvex/.
std::string DesktopModulePath() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (exe.parent_path().parent_path() / "lib" / "quorvex" / kDesktopModule).string();
}

}  // namespace

int RunProgram(int argc, char** argv, const forms::ProgramSpec& spec) {
    forms::HostOptions options = forms::TakeHostOptions(argc, argv);
    if (options.script)
        return forms::RunScriptProgram(spec, *options.script, options.args, std::cout, std::cerr);

    const std::string path = DesktopModulePath();
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    auto* run = module ? reinterpret_cast<RunDesktopFn>(dlsym(module, kRunDesktopSymbol)) : nullptr;
    if (!run) {
        const char* why = dlerror();
        std::cerr << spec.name << ": the desktop host " << path << " cannot be loaded"
                  << (why ? std::string(": ") + why : std::string()) << "\n";
        return 1;
    }
    return run(argc, argv, spec, options.args);
}

}  // namespace qthost
