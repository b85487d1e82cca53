/*
 * Builds the statement that vouches for an update program, signs it into the update text and
 * checks a published signature against it. Signing and checking both rebuild the signed bytes
 * through UpdateStatement, so a change to its wording, order or line ends makes signatures already
 * published fail. Base64 only carries the signature in the text and is undone before
 * SignatureHolds sees it.
 */
#include "platform/db/update_signature.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace db {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trimmed(std::string_view text) {
    const auto b = text.find_first_not_of(" \t\r\n");
    // Blank text must return here, as substr from npos would throw.
    if (b == std::string_view::npos) return {};
    return text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
}

// Base64: the settings reader keeps values of up to 127 characters, and a
// signature is 64 bytes.
std::string ToBase64(const std::string& bytes) {
    // Rounded up to whole groups of three: 64 bytes give 4 * 22 = 88 characters. EVP_EncodeBlock
    // also writes a closing NUL, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                    reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<int>(bytes.size()));
    return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::string out(3 * (text.size() / 4), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: 88 characters decode to 66, and the two that
    // "==" stands for are cut off to leave 64.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

}  // namespace

std::string UpdateStatement(std::string_view release, std::string_view file,
                            std::string_view sha256) {
    // The digest's letter case and outer blanks do not affect the signature; release and file go
    // in byte for byte.
    return "Quorvex update program\nRelease: " + std::string(release) +
           "\nFile: " + std::string(file) + "\nSha256: " + Lower(Trimmed(sha256)) + "\n";
}

UpdateSignature CheckUpdateSignature(std::string_view publicKey, std::string_view release,
                                     std::string_view file, std::string_view sha256,
                                     std::string_view signatureText) {
    const std::string_view text = Trimmed(signatureText);
    if (text.empty()) return UpdateSignature::Missing;
    const std::optional<std::string> signature = FromBase64(text);
    if (!signature) return UpdateSignature::Wrong;
    return SignatureHolds(publicKey, UpdateStatement(release, file, sha256), *signature)
               ? UpdateSignature::Holds
               : UpdateSignature::Wrong;
}

std::string SignUpdateText(std::string_view updateText, std::string_view file,
                           std::string_view sha256, const SigningKey& key) {
    const std::string_view eol = updateText.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::string kept;
    bool inSection = false;
    for (std::size_t at = 0; at < updateText.size();) {
        std::size_t end = updateText.find('\n', at);
        end = end == std::string_view::npos ? updateText.size() : end + 1;
        const std::string_view line = updateText.substr(at, end - at);
        const std::string_view bare = Trimmed(line);
        // Only a header line changes the state, so a dropped section runs to the next header or
        // the end of the text, and a repeated one goes too.
        if (bare.starts_with('[')) inSection = Lower(bare) == "[" + Lower(kUpdateSection) + "]";
        if (!inSection) kept += line;
        at = end;
    }
    // Without this, a last line lacking its line end would run into the new section header.
    if (!kept.empty() && kept.back() != '\n') kept += eol;
    const std::string release(updateText.substr(0, 8));
    const std::string signature = ToBase64(key.Sign(UpdateStatement(release, file, sha256)));
    return kept + "[" + kUpdateSection + "]" + std::string(eol) + "File=" + std::string(file) +
           std::string(eol) + "Sha256=" + Lower(Trimmed(sha256)) + std::string(eol) +
           "Signature=" + signature + std::string(eol);
}

}  // namespace db
