// What a program hands to the runner: its name, its forms by name (for the
// main menu, unit files and the scenario command `open`), its start and the
// print-state callback of the scenario command `print-state`. The runner in
// platform/qt (qthost::RunProgram) and the script runner here take it; every
// app's main is one call of qthost::RunProgram.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/forms/form.h"

namespace forms {

using FormFactory = std::function<std::unique_ptr<Form>()>;

// Form names compare exactly, letter case included (a name read from a
// unit file in another case is refused).
class FormRegistry {
  public:
    void Add(std::string name, FormFactory factory);
    template <class T>
    void Add(std::string name) {
        Add(std::move(name), [] { return std::unique_ptr<Form>(new T()); });
    }
    bool Has(std::string_view name) const;
    // A new instance, or null for an unknown name.
    std::unique_ptr<Form> Create(std::string_view name) const;
    std::vector<std::string> Names() const;

  private:
    std::map<std::string, FormFactory, std::less<>> factories_;
};

struct ProgramSpec {
    std::string name;  // the title of message boxes without one
    const FormRegistry* forms = nullptr;
    // Shows the first form(s); the program runs while a form is loaded.
    std::function<void(const std::vector<std::string>& args)> start;
    // Text of a field of the global unit state, nothing for an unknown one.
    std::function<std::optional<std::string>(std::string_view field)> printState;
    // Stores a value of the program's settings file (the scenario command
    // `setting`, which runs before the start); false when it cannot.
    std::function<bool(const std::string& section, const std::string& key,
                       const std::string& value)>
        writeSetting;
    // What --help tells: the command, what the program does, and the
    // program's own arguments with what each one means.
    std::string command;
    std::string summary;
    std::vector<std::pair<std::string, std::string>> arguments;
};

// The registry of the running program (set by the runners).
const FormRegistry* Registry();
void SetRegistry(const FormRegistry* r);
// Creates the named form of the registry, gives it to the host and shows
// it; null for an unknown name.
Form* OpenForm(std::string_view name, ShowMode mode = vbModeless);

// Host options come first on the command line: "--script FILE", and
// "--widgets" to run the scenario through the desktop host's windows. The
// rest are the program's own arguments; anything else that reads as an
// option (a leading "-") is refused, and `refused` says why.
struct HostOptions {
    std::optional<std::string> script;
    bool widgets = false;
    std::vector<std::string> args;
    std::optional<std::string> refused;
};
HostOptions TakeHostOptions(int argc, char** argv);

// Runs a program headless on a scenario file; the exit code of the run.
int RunScriptProgram(const ProgramSpec& spec, const std::string& scriptPath,
                     const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace forms
