// What a shell command prints, for the printing tests that read PDF files
// with the system's PDF tools (pdfinfo, pdftotext, pdftoppm).
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace print::testing {

// The command's standard output; "" when it cannot be run.
inline std::string CommandOutput(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, pipe.get())) out.append(buf, n);
    return out;
}

}  // namespace print::testing
