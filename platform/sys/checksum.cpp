/*
 * Hashes a file in chunks through OpenSSL and compares such a digest with a published one.
 * SameSha256 lowers the case of the published side only, so its second argument must be lower-case
 * hex, as FileSha256 writes it.
 */
#include "platform/sys/checksum.h"

#include <openssl/evp.h>

#include <cctype>
#include <fstream>
#include <memory>

namespace sys {

std::optional<std::string> FileSha256(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return std::nullopt;
    char buffer[65536];
    // The final short read fails the stream, but gcount still holds its bytes: 70000 bytes arrive
    // as 65536 and then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        if (EVP_DigestUpdate(ctx.get(), buffer, static_cast<size_t>(in.gcount())) != 1)
            return std::nullopt;
    }
    // A read error ends the loop just as the end of the file does; without this test the digest of
    // a partial file would be returned.
    if (in.bad()) return std::nullopt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return std::nullopt;
    static const char* hex = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 15];
    }
    return text;
}

bool SameSha256(const std::string& published, const std::string& digest) {
    size_t b = published.find_first_not_of(" \t\r\n");
    size_t e = published.find_last_not_of(" \t\r\n");
    if (b == std::string::npos) return false;
    std::string p = published.substr(b, e - b + 1);
    if (p.size() != 64 || digest.size() != 64) return false;
    for (size_t i = 0; i < 64; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(p[i]))) return false;
        if (std::tolower(static_cast<unsigned char>(p[i])) != digest[i]) return false;
    }
    return true;
}

}  // namespace sys
