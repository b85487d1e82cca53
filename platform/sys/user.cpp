/*
 * Finds the login name of the effective user, from the password database first and the environment
 * second, and strips separators from it.
 */
#include "platform/sys/user.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace sys {

std::string LoginName() {
    std::vector<char> buffer(16384);
    passwd pw;
    passwd* found = nullptr;
    // pw_name points into buffer, so returning it as std::string copies the name before buffer is
    // freed.
    if (getpwuid_r(geteuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name)
        return found->pw_name;
    // An empty variable counts as unset.
    for (const char* var : {"USER", "LOGNAME"})
        if (const char* v = std::getenv(var); v && *v) return v;
    return "";
}

std::string CleanUserName(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != '\0' && c != '.' && c != ',' && c != '/' && c != '\\') out += c;
    return out;
}

std::string UserName() {
    std::string login = LoginName();
    if (login.empty()) return "none";
    return CleanUserName(login);
}

}  // namespace sys
