// The one output path of all six programs: the program folder made whole at
// every start, the litter of killed runs cleared, a quote's row written only
// after its unit file, and a cut sheet's documents and factory files made only
// from a sheet whose every page was written. The files themselves go through
// the atomic writer (sys::WriteFileAtomic, draw::SavePageAsJpeg): a temporary
// beside the target, flushed and renamed, a link at the target replaced and
// never written through. Used by Hubara's start-up, quote store and preview
// and by every heavy-glass program's start, quote rows and cut-sheet viewer.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace suite {

// Fills the program folder from the delivered data when it is new, then
// makes the working folders (Settings, Quotes, CutSheets, and for in-house
// users the factory folders below CutSheets). What cannot be made or cannot
// take a file is told in one message naming the program folder; the program
// still starts, since it prices without them.
void MakeProgramFolderWhole(const std::string& programFolder, bool inHouse);

// The name of a page picture of `user` in program `word` with the clock
// number `n`: <user>-<word>-<six upper-case hexadecimal digits>.jpg.
std::string PagePictureName(const std::string& user, const std::string& word, long n);

// Removes what killed runs left: the temporaries of writers in the program
// folder and its working folders, and the page pictures of `user` in
// program `word` in CutSheets. Only the copy that holds the user's
// running-copy lock may run it: no other copy's pictures can be open. The
// number of page pictures removed.
int ClearStaleOutput(const std::string& programFolder, const std::string& user,
                     const std::string& word);

// Saves quote `id`: its unit file first (`writeUnitFile`, which tells the
// dealer when it fails and gives false), then its row (`insertRow`, which
// raises when it fails). A row that cannot be written takes the new file
// away again, so neither stands without the other (a file that was there
// before stays with the row that holds the number). False when no file
// was written.
bool SaveQuoteFileFirst(const std::string& id,
                        const std::function<bool(const std::string& id)>& writeUnitFile,
                        const std::function<void(const std::string& id)>& insertRow);

// The files of one cut sheet's build. A page picture that cannot be written
// makes the sheet incomplete: nothing is printed, saved, mailed, submitted or
// written for the factory from it. The factory files are kept until the
// sheet stands whole and are then written all or none.
class CutSheetFiles {
  public:
    // `title`: the title of the messages.
    explicit CutSheetFiles(std::string title) : title_(std::move(title)) {}

    // A new build: complete, no factory files.
    void Reset();
    // Runs the write of page picture `path` (which the write may name more
    // closely); false, after telling the dealer which file and why, when it
    // fails, and the sheet is incomplete from then on.
    bool WritePage(const std::string& path, const std::function<void()>& write);
    bool Complete() const { return unwritten_.empty(); }
    const std::string& Unwritten() const { return unwritten_; }
    // True, after telling the dealer which page picture failed and that
    // nothing was printed, saved or sent, when the sheet is incomplete.
    bool RefuseIncomplete() const;

    // A factory file of the sheet: its path and the write, which raises
    // when it fails.
    void AddFactoryFile(std::string path, std::function<void()> write);
    // A factory copy of page picture `page` (its kept bytes, else the file)
    // at `path`.
    void AddFactoryPicture(const std::string& page, std::string path);
    bool HasFactoryFiles() const { return !factory_.empty(); }
    // Writes the factory files in order (making their folders when
    // missing), only when the sheet is complete.
    // One that fails takes those written before it away again and is told,
    // naming the file: false. The list is emptied either way.
    bool WriteFactoryFiles();

  private:
    std::string title_;
    std::string unwritten_;
    std::vector<std::pair<std::string, std::function<void()>>> factory_;
};

}  // namespace suite
