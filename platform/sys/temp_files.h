// Temporary files that writers fill beside their target before renaming
// them over it, the mode new files get in a shared folder, and the clearing
// of temporaries that a killed writer left behind. Used by the settings
// writes, downloads, the PDF and Word writers, and the start-up.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

namespace sys {

// The mode for a new file in `folder`: what the umask allows, plus group
// read and write when the folder itself is group-writable (a program folder
// shared by a group of users).
mode_t NewFileMode(const std::string& folder);

// Gives `path`, which this process has just made, the group's read and
// write (search for a folder, running where its owner may run) when the
// folder it lies in is group-writable, whatever the umask, as NewFileMode
// gives a new file; a set-group-ID bit stays. A link at `path` is not
// followed. False when the mode could not be changed.
bool ShareWithFolderGroup(const std::string& path);

// The first folder on the way to `path` (the folder it lies in included)
// that is a symbolic link owned by someone other than the running user or
// root; empty when there is none. A user who owns nothing but such a link
// in a shared folder would otherwise steer every other user's writes into
// his own tree; the owner of a shared folder is no exception, since he is
// only its first user.
std::string ForeignFolderLink(const std::string& path);

// The first of `path` (its links followed) and the folders it lies in that
// a user other than this one or root could change or replace: one owned by
// another user, one group or others may write (but for root's group and
// this user's own private group, and a folder with the sticky bit, whose
// entry below is already this user's or root's), or a link on the way that
// another user owns. Empty when there is none or `path` names nothing. A
// program or a setting in such a place may be another user's choice.
std::string ChangeableByOthers(const std::string& path);

// Why nothing can be made at `path` after a creation failed with `err`:
// the ForeignFolderLink on the way, named as the cause, when there is one
// (the system's text would say only "Permission denied"), else the
// system's text for `err`.
std::string WhyNotMade(const std::string& path, int err);

// Makes `folder` with the folders on the way that are missing, each
// ShareWithFolderGroup in a group-writable folder. False, with
// *why (when given) saying why as WhyNotMade does, when one cannot be made
// or is no folder, or when the folder lies behind a ForeignFolderLink (made
// or not: nothing is made in another user's tree that no file may enter).
bool MakeFolders(const std::string& folder, std::string* why = nullptr);

// Creates ".<name>.tmp-XXXXXX" beside `target` (close-on-exec, locked while
// open: see RemoveStaleTempFiles) with the
// target's mode when it exists and `keepTargetMode` is set, else
// NewFileMode of its folder. The descriptor, or -1 with errno set (EACCES
// when a folder on the way is a ForeignFolderLink).
int CreateTempBeside(const std::string& target, std::string* tempPath, bool keepTargetMode);

// True for a name CreateTempBeside makes.
bool IsTempFileName(std::string_view fileName);

// Removes the temporary files of our names in `folder` (not below it) that
// no live writer holds (CreateTempBeside's lock, held while its descriptor
// is open) and that have not been written to for `idle` (a writer between
// closing and renaming its file). The number removed; a missing folder
// has none.
int RemoveStaleTempFiles(const std::string& folder,
                         std::chrono::seconds idle = std::chrono::seconds(2));

// The file that `path` names after following symbolic links at its last
// component (relative links resolve against the link's folder); `path`
// itself when it is no link. A loop of links gives back the last one read.
std::string FollowLinks(const std::string& path);

// The file the settings writer replaces for `path`, which may be a link to
// a settings file shared elsewhere: what its links name, or `path` itself
// when they name nothing (a dangling link is replaced, never followed to
// make a file wherever it points). A link on the way that another user
// owns (not root) is not followed: `path` comes back, and the link in
// *foreignLink (when given) for the writer to refuse. Every other writer
// replaces the link.
std::string ReplaceTarget(const std::string& path, std::string* foreignLink = nullptr);

}  // namespace sys
