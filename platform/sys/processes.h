// Starting outside programs with an argument vector (never through a shell),
// the registry of programs this installation started so that they can be
// ended with the main program, and opening a file with the desktop's
// program. Used by Hubara (heavy-glass programs, submit, order import,
// help viewer) and by the heavy-glass programs.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace sys {

// Starts argv[0] (looked up on PATH when it has no "/") with the arguments,
// does not wait. Returns the process id, or -1 when it cannot be started.
int StartProgram(const std::vector<std::string>& argv);

// A descriptor that becomes readable while a program StartProgram started
// has ended and is not yet reaped; -1 when the system offers none (they are
// then reaped at the next start). An event loop watches it and calls
// ReapEndedPrograms, so no ended program stays a defunct child.
int EndedProgramsDescriptor();

// Reaps the programs StartProgram started that have ended.
void ReapEndedPrograms();

// The registry file: Settings/<user>_pids below the program folder.
std::string StartedProgramsFile();

// Adds a started process to the registry (with its start time, so that a
// reused process id is never taken for it). False when the registry cannot
// be written (the Settings folder is missing).
bool RegisterStarted(int pid);

// Ends every registered process that still runs and is one of this
// installation's programs (its program file lies in the folder of the
// running program's own file or in one of `programFolders`, where the
// installation keeps its other programs): SIGTERM, up to `grace` for them to
// exit, then SIGKILL for those still alive. An edited registry can name any
// process of the user; those are left alone. Empties the registry. Returns
// the number of processes that were ended.
int EndStartedPrograms(std::chrono::milliseconds grace = std::chrono::milliseconds(2000),
                       const std::vector<std::string>& programFolders = {});

// True when the process runs a program file that lies in the folder of this
// program's own file or in one of `programFolders` (empty ones are skipped).
bool IsInstallationProgram(int pid, const std::vector<std::string>& programFolders = {});

// True while the process runs (a finished child of ours is reaped).
bool IsRunning(int pid);

// Opens `path` with the desktop's program: `opener` (a program named by a
// setting) or xdg-open, started as {opener, path}. True when it started.
bool OpenWithDesktop(const std::string& path, const std::string& opener = "");

// The exit status of a program StartProgram started, when it ends within
// `bound` (reaped then; -1 when a signal ended it); nothing while it still
// runs, as an opener that shows the file itself does.
std::optional<int> ExitStatusWithin(int pid, std::chrono::milliseconds bound);

}  // namespace sys
