// An update text and a signature from an update site: the signature is
// read without harm and never holds for a key that signed nothing, and the
// text signed by the tool carries a signature that holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/update_signature.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const db::SigningKey key = db::SigningKey::Generate();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string sha(64, 'a');
    if (db::CheckUpdateSignature(key.PublicKey(), "12/01/26", "setup.sh", sha, text) ==
        db::UpdateSignature::Holds)
        __builtin_trap();
    const std::string signedText = db::SignUpdateText(text, "setup.sh", sha, key);
    const std::size_t at = signedText.rfind("Signature=");
    if (at == std::string::npos) __builtin_trap();
    std::string signature = signedText.substr(at + 10);
    if (db::CheckUpdateSignature(key.PublicKey(), std::string(text.substr(0, 8)), "setup.sh", sha,
                                 signature) != db::UpdateSignature::Holds)
        __builtin_trap();
    return 0;
}
