// quorvex_catalogue_key: the build's step for the catalogue's signing key.
// Reads the Ed25519 private key KEY.pem (with --make, first makes a fresh one
// there, readable by its owner only, when the file is missing) and writes
// PUBLIC.cpp, the source of the public key the programs carry. The source is
// rewritten only when its text changes, so the programs are not rebuilt for
// a key that stayed the same.
//
//   quorvex_catalogue_key [--make] KEY.pem PUBLIC.cpp

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/basic/error.h"
#include "platform/db/signing_key.h"
#include "platform/sys/file_lock.h"

namespace {

std::string PublicKeySource(const std::string& key) {
    std::string bytes;
    for (const char c : key) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
        bytes += hex;
    }
    return "// Made by quorvex_catalogue_key: the public key of the catalogue's signer.\n"
           "#include \"platform/db/signing_key.h\"\n\n"
           "namespace db {\n\n"
           "std::string_view DeliveredCatalogueKey() {\n"
           "    static constexpr char kKey[] = \"" +
           bytes +
           "\";\n"
           "    return {kKey, kPublicKeySize};\n"
           "}\n\n"
           "}  // namespace db\n";
}

int Run(bool make, const std::string& keyPath, const std::string& sourcePath) {
    std::string pem;
    if (!sys::ReadWholeFile(keyPath, &pem)) {
        if (!make || std::filesystem::exists(std::filesystem::symlink_status(keyPath))) {
            std::cerr << "quorvex_catalogue_key: cannot read " << keyPath << "\n";
            return 1;
        }
        pem = db::SigningKey::Generate().Pem();
        if (!db::WriteSecretFile(keyPath, pem, false)) {
            std::cerr << "quorvex_catalogue_key: cannot write " << keyPath << "\n";
            return 1;
        }
    }
    const std::string source = PublicKeySource(db::SigningKey::FromPem(pem).PublicKey());
    std::string old;
    if (sys::ReadWholeFile(sourcePath, &old) && old == source) return 0;
    std::string error;
    if (!sys::WriteFileAtomic(sourcePath, source, &error)) {
        std::cerr << "quorvex_catalogue_key: " << sourcePath << ": " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool make = argc > 1 && std::string(argv[1]) == "--make";
    if (argc != (make ? 4 : 3)) {
        std::cerr << "usage: quorvex_catalogue_key [--make] KEY.pem PUBLIC.cpp\n";
        return 2;
    }
    try {
        return Run(make, argv[make ? 2 : 1], argv[make ? 3 : 2]);
    } catch (const basic::RuntimeError& e) {
        std::cerr << "quorvex_catalogue_key: " << argv[make ? 2 : 1] << ": " << e.Description()
                  << "\n";
        return 1;
    }
}
