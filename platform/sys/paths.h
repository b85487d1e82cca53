// Paths below the program folder. Paths are written with "/" (a "\" is
// turned into "/") and resolved without regard to letter case against what
// exists, so "Quotes\", "quotes/" and "QUOTES" name one folder. Also the
// working-folder names and small file-system helpers. Used by every layer
// that builds a path to a file of the installation.
#pragma once

#include <string>
#include <string_view>

namespace sys {

// Working folders below the program folder, in their delivered spelling.
inline constexpr const char* kSettingsFolder = "Settings";
inline constexpr const char* kQuotesFolder = "Quotes";
inline constexpr const char* kQuotesArchiveFolder = "Quotes/Archive";
inline constexpr const char* kCutSheetsFolder = "CutSheets";
inline constexpr const char* kGlassXmlFolder = "CutSheets/glass/xml";
inline constexpr const char* kGlassPicsFolder = "CutSheets/glass/pics";
inline constexpr const char* kAllocationsFolder = "CutSheets/allocations";
inline constexpr const char* kUpdateFolder = "Update";

// "\" turned into "/".
std::string ToSlashes(std::string_view path);

// The absolute path of `path`. A relative path, or an absolute one inside
// the program folder, is resolved below the program folder: each component
// takes the spelling of an existing entry that matches it without regard to
// case (the exact spelling when it exists, else the first match in name
// order); from the first component that matches nothing on, the given
// spelling stays. Empty and "." components are dropped; ".." goes up one
// component but never above the program folder. A trailing "/" is kept.
// An absolute path outside the program folder only has its "\" turned.
std::string ResolvePath(std::string_view path);

// The same below any base folder (absolute, with or without trailing "/").
std::string ResolveUnder(std::string_view base, std::string_view relative);

// ResolveUnder(folder, name) for a file a program writes. An empty folder
// raises RuntimeError 76 naming the file: a path formed from it would name
// a file in the root of the disk.
std::string FileToWrite(std::string_view folder, std::string_view name);

// A working folder (one of the constants above, or any relative folder
// path) resolved below the program folder, ending in "/".
std::string FolderPath(std::string_view relative);

// Plain checks on the path as given (no case resolution).
bool IsRegularFile(const std::string& path);  // an ordinary file (symlinks followed)
bool IsFolder(const std::string& path);
bool PathExists(const std::string& path);  // a file, folder or anything else

}  // namespace sys
