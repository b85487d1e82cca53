// SHA-256 of a file's bytes, as the update site publishes it beside the
// update program. Used by the web update before it runs a download.
#pragma once

#include <optional>
#include <string>

namespace sys {

// Lower-case hex digest of the file; nothing when it cannot be read.
std::optional<std::string> FileSha256(const std::string& path);

// True when `published` (hex, either case, blanks around it ignored) is a
// full SHA-256 digest equal to `digest`.
bool SameSha256(const std::string& published, const std::string& digest);

}  // namespace sys
