/*
 * Creates forms by name, reads the command line and runs a scenario without a desktop. One
 * process-wide registry pointer links the parts: it must be set before OpenForm can find a form,
 * and OpenForm then gives the new form to the current host. RunScriptProgram puts a ScriptHost in
 * place for the length of one run.
 */
#include "platform/forms/program.h"

#include <fstream>
#include <ostream>

#include "platform/forms/host.h"
#include "platform/forms/script_host.h"

namespace forms {

namespace {
// Not owned: a registry set here must outlive its use.
const FormRegistry* currentRegistry = nullptr;
}

void FormRegistry::Add(std::string name, FormFactory factory) {
    // Adding a name a second time replaces its factory.
    factories_[std::move(name)] = std::move(factory);
}

bool FormRegistry::Has(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

std::unique_ptr<Form> FormRegistry::Create(std::string_view name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    return it->second();
}

std::vector<std::string> FormRegistry::Names() const {
    std::vector<std::string> r;
    for (const auto& [n, f] : factories_) r.push_back(n);
    return r;
}

const FormRegistry* Registry() { return currentRegistry; }
void SetRegistry(const FormRegistry* r) { currentRegistry = r; }

Form* OpenForm(std::string_view name, ShowMode mode) {
    if (!currentRegistry) return nullptr;
    std::unique_ptr<Form> f = currentRegistry->Create(name);
    if (!f) return nullptr;
    // The host owns the form from here on; f is empty after the move, so the work goes on through
    // the returned reference.
    Form& ref = host().Adopt(std::move(f));
    ref.Show(mode);
    return &ref;
}

HostOptions TakeHostOptions(int argc, char** argv) {
    HostOptions o;
    int i = 1;
    // Host options end at the first word without a leading dash: in "--widgets a b" the loop stops
    // at "a".
    for (; i < argc && argv[i][0] == '-'; ++i) {
        const std::string option = argv[i];
        if (option == "--script" && i + 1 < argc) {
            o.script = argv[++i];
        } else if (option == "--widgets") {
            o.widgets = true;
        } else {
            // A "--script" that is the last word also lands here, because the test above wants a
            // word after it.
            o.refused = option == "--script" ? "--script needs a FILE"
                                             : "unknown option \"" + option + "\"";
            return o;
        }
    }
    for (; i < argc; ++i) {
        if (argv[i][0] == '-') {
            o.refused = "unknown option \"" + std::string(argv[i]) + "\"";
            return o;
        }
        o.args.emplace_back(argv[i]);
    }
    if (o.widgets && !o.script) o.refused = "--widgets runs a scenario: give --script FILE";
    return o;
}

int RunScriptProgram(const ProgramSpec& spec, const std::string& scriptPath,
                     const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::ifstream in(scriptPath);
    // Exit code 2 tells an unreadable scenario from one that failed, which gives 1.
    if (!in) {
        err << scriptPath << ": cannot open the scenario file\n";
        return 2;
    }
    ScriptHost h(out);
    // Declared after h, so that it is destroyed before the host it refers to.
    ScopedHost scope(h);
    int code = h.Run(in, scriptPath, spec, args, err);
    out.flush();
    return code;
}

}  // namespace forms
