// The unit file a program opened a quote from, as it stood then. Two users
// of one program folder may open one quote; the later save must never
// replace the earlier one's change without a word. Each program notes the
// file it loads and asks here before it writes over it. Used by Hubara's
// unit file reader and writer and by the heavy-glass import and save.
#pragma once

#include <functional>
#include <string>

namespace suite {

// `path` was just loaded; `reload` opens it again into the program.
void NoteLoadedUnitFile(const std::string& path,
                        std::function<void(const std::string& path)> reload);
// This program just wrote `path`: when it is the loaded file, it stands as
// loaded again.
void NoteSavedUnitFile(const std::string& path);
// The unit was saved under a new quote instead: its file at `path` is the
// one loaded from now on.
void NoteSavedAsNew(const std::string& path);

enum class ChangedFileChoice { Save, SaveAsNew, SaveNothing };

// Before this program writes `path`: Save when it is not the loaded file or
// stands as it was loaded (or is gone). Otherwise the dealer is told that
// quote `quote` was changed by someone else since, and chooses to save his
// unit as a new quote (SaveAsNew), to open the quote again as it was saved
// (done here; SaveNothing), or to save nothing.
ChangedFileChoice BeforeReplacing(const std::string& path, const std::string& quote);

// "Saved as quote <number>.", after a save as a new quote.
void TellSavedAsNew(const std::string& number);

}  // namespace suite
