// quorvex_builddb: the data step's tool. Builds one SQLite database from SQL
// script files, in the order given, stamps it with the salted hash of the
// database password read from a file (kept off the command line) and, given
// a signing key (an Ed25519 private key in PEM form), seals its content
// signed with that key. With --sign-update it signs an update program
// instead: the update text gets the program's name, digest and signature
// in its WebExe section, replaced in place.
//
//   quorvex_builddb [--password-file FILE] [--signing-key FILE] OUTPUT.db SCRIPT.sql...
//   quorvex_builddb --signing-key FILE --sign-update UPDATE.txt PROGRAM

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/basic/error.h"
#include "platform/db/connection.h"
#include "platform/db/signing_key.h"
#include "platform/db/update_signature.h"
#include "platform/sys/checksum.h"
#include "platform/sys/file_lock.h"

namespace {

constexpr const char* kUsage =
    "usage: quorvex_builddb [--password-file FILE] [--signing-key FILE] OUTPUT.db "
    "SCRIPT.sql...\n"
    "       quorvex_builddb --signing-key FILE --sign-update UPDATE.txt PROGRAM\n";

struct Options {
    std::string password;
    std::optional<db::SigningKey> signer;
    bool signUpdate = false;
    std::string updateText;  // with --sign-update: the text read, signed in `output`
    std::string output;
    std::vector<std::string> scripts;
};

// The options, or none after saying what is wrong.
std::optional<Options> Parse(const std::vector<std::string>& args) {
    Options options;
    std::size_t i = 0;
    for (; i < args.size() && args[i].rfind("--", 0) == 0; i += 2) {
        std::string text;
        if (i + 1 >= args.size() || !sys::ReadWholeFile(args[i + 1], &text)) {
            std::cerr << "quorvex_builddb: " << args[i] << " needs a file it can read\n";
            return std::nullopt;
        }
        if (args[i] == "--password-file") {
            options.password = text.substr(0, text.find_first_of("\r\n"));
        } else if (args[i] == "--sign-update") {
            options.signUpdate = true;
            options.updateText = text;
            options.output = args[i + 1];
        } else if (args[i] == "--signing-key") {
            try {
                options.signer = db::SigningKey::FromPem(text);
            } catch (const basic::RuntimeError& e) {
                std::cerr << "quorvex_builddb: " << args[i + 1] << ": " << e.Description() << "\n";
                return std::nullopt;
            }
        } else {
            std::cerr << kUsage;
            return std::nullopt;
        }
    }
    if (options.signUpdate) {
        // The program signed: exactly one, and a key to sign it with.
        if (i + 1 != args.size() || !options.signer) {
            std::cerr << kUsage;
            return std::nullopt;
        }
        options.scripts.push_back(args[i]);
        return options;
    }
    if (i >= args.size()) {
        std::cerr << kUsage;
        return std::nullopt;
    }
    options.output = args[i++];
    options.scripts.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    return options;
}

// The update text at `options.output` rewritten with the program's
// signature; the program is named by its file name, as the text names it.
int SignUpdate(const Options& options) {
    const std::string& program = options.scripts.front();
    const std::optional<std::string> digest = sys::FileSha256(program);
    if (!digest) {
        std::cerr << "quorvex_builddb: cannot read " << program << "\n";
        return 1;
    }
    const std::string name = program.substr(program.find_last_of('/') + 1);
    const std::string text = db::SignUpdateText(options.updateText, name, *digest, *options.signer);
    std::string error;
    if (!sys::WriteFileAtomic(options.output, text, &error)) {
        std::cerr << "quorvex_builddb: " << options.output << ": " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse({argv + 1, argv + argc});
    if (!options) return 2;
    if (options->signUpdate) return SignUpdate(*options);
    try {
        db::BuildDatabase(options->output, options->scripts, options->password,
                          options->signer ? &*options->signer : nullptr);
    } catch (const basic::RuntimeError& e) {
        std::cerr << "quorvex_builddb: " << options->output << ": " << e.Description() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "quorvex_builddb: " << options->output << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
