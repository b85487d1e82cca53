// The maker's signature of an update program, published in the update text
// beside the program's name and digest (section WebExe: File, Sha256,
// Signature). The maker signs, with the catalogue's Ed25519 key, a short
// statement of the release date the text begins with, the program's file
// name and its SHA-256; a program runs only when that signature holds under
// the public key the programs carry and the download has that digest. The
// release date is covered so that an older signed program cannot be passed
// off as a newer release.
#pragma once

#include <string>
#include <string_view>

#include "platform/db/signing_key.h"

namespace db {

inline constexpr const char* kUpdateSection = "WebExe";

// What is signed: release (the update text's first eight characters), file
// name and lower-case hex digest, one a line.
std::string UpdateStatement(std::string_view release, std::string_view file,
                            std::string_view sha256);

enum class UpdateSignature { Holds, Missing, Wrong };

// Whether `signatureText` (base64, blanks around it ignored) signs the statement
// under `publicKey`; Missing when the text carries none.
UpdateSignature CheckUpdateSignature(std::string_view publicKey, std::string_view release,
                                     std::string_view file, std::string_view sha256,
                                     std::string_view signatureText);

// `updateText` with its WebExe section (wherever it stands, any letter
// case) replaced by one naming `file` with its digest and `key`'s signature,
// at the end, in the text's own line ends.
std::string SignUpdateText(std::string_view updateText, std::string_view file,
                           std::string_view sha256, const SigningKey& key);

}  // namespace db
