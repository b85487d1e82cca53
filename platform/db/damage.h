// Database files the engine found damaged during this run, and what tells a
// file that is no database at all. Once a file is found damaged nothing more
// is written into it through any connection of the run (more writes would
// spread the damage over pages still sound), until the file is replaced.
#pragma once

#include <string>

namespace db {

class Connection;

// Marks the file at `path` damaged as it stands now.
void NoteDamaged(const std::string& path);
// True when the file at `path` was marked damaged and has not been replaced
// or changed since.
bool KnownDamaged(const std::string& path);
// The description of RuntimeError kErrDamagedDatabase for the file at `path`.
std::string DamagedText(const std::string& path);

// The engine's check of every page of the open database; empty when it is
// sound, else the first fault it names.
std::string StructureFault(Connection& connection);

// Why the file at `path` cannot be a database ("it is empty", ...); empty
// when it begins as one does, or cannot be read (the open then says why).
std::string NotADatabase(const std::string& path);

}  // namespace db
