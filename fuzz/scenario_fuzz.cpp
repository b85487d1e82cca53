// Scenario text on the script host, with a program that has no forms.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/forms/script_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ostringstream out, err;
    forms::ScriptHost host(out);
    forms::ScopedHost scope(host);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    forms::FormRegistry registry;
    forms::ProgramSpec spec;
    spec.name = "fuzz";
    spec.forms = &registry;
    spec.start = [](const std::vector<std::string>&) {};
    host.Run(in, "fuzz", spec, {}, err);
    return 0;
}
