// The user's login name, cleaned for use in settings keys and file names.
// Used by the settings module (the user name of every program) and by the
// per-user files of the installation.
#pragma once

#include <string>
#include <string_view>

namespace sys {

// The login name of the current user as the system reports it (the
// password database, else $USER or $LOGNAME); empty when none is known.
std::string LoginName();

// Every NUL, ".", ",", "/" and "\" removed; all other characters stay.
std::string CleanUserName(std::string_view name);

// The cleaned login name, or "none" when the name cannot be read.
std::string UserName();

}  // namespace sys
