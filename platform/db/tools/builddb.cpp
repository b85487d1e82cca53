// quorvex_builddb: the data step's tool. Builds one SQLite database from SQL
// script files, in the order given, stamps it with the salted hash of the
// database password read from a file (kept off the command line) and seals
// its content with that password as key.
//
//   quorvex_builddb [--password-file FILE] OUTPUT.db SCRIPT.sql...

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/basic/error.h"
#include "platform/db/connection.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string password;
    std::size_t i = 0;
    if (i < args.size() && args[i] == "--password-file") {
        if (i + 1 >= args.size()) {
            std::cerr << "quorvex_builddb: --password-file needs a file\n";
            return 2;
        }
        std::ifstream in(args[i + 1]);
        if (!in) {
            std::cerr << "quorvex_builddb: cannot read " << args[i + 1] << "\n";
            return 2;
        }
        std::getline(in, password);
        if (!password.empty() && password.back() == '\r') password.pop_back();
        i += 2;
    }
    if (i >= args.size()) {
        std::cerr << "usage: quorvex_builddb [--password-file FILE] OUTPUT.db SCRIPT.sql...\n";
        return 2;
    }
    std::string output = args[i++];
    std::vector<std::string> scripts(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    try {
        db::BuildDatabase(output, scripts, password);
    } catch (const basic::RuntimeError& e) {
        std::cerr << "quorvex_builddb: " << output << ": " << e.Description() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "quorvex_builddb: " << output << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
