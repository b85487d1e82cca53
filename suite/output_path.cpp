/*
 * Prepares the program folder at start, clears leftovers of earlier runs, and ties related output
 * files together, so that a failed write takes back what was written with it. CutSheetFiles holds
 * the state of one build: Reset starts it, WritePage records the first page that failed, the Add
 * functions queue factory writes without running them, and WriteFactoryFiles runs the queue only
 * if no page failed. Without a Reset between builds, an earlier failure would still block the next
 * sheet.
 */
#include "suite/output_path.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/basic/error.h"
#include "platform/draw/save_page_jpeg.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/paths.h"
#include "platform/sys/program_folder.h"
#include "platform/sys/temp_files.h"
#include "suite/quote_rows.h"

namespace suite {

namespace fs = std::filesystem;

namespace {

// Every user's working folders, in the order they are made.
constexpr const char* kWorkingFolders[] = {sys::kSettingsFolder, sys::kQuotesFolder,
                                           sys::kCutSheetsFolder};
// The factory's folders, which in-house users write.
constexpr const char* kFactoryFolders[] = {sys::kAllocationsFolder, "CutSheets/glass",
                                           sys::kGlassPicsFolder, sys::kGlassXmlFolder};

// Why `folder` cannot take a new file, or "" when it can. A file is made
// and removed again: that also finds a read-only disk, which the rights
// alone do not show.
std::string WhyNoNewFile(const std::string& folder) {
    std::string temp;
    const int fd = sys::CreateTempBeside(folder + "/.probe", &temp, false);
    // errno holds the reason of the failed create, so it has to be read before another system call
    // can change it.
    if (fd < 0) return sys::WhyNotMade(folder + "/.probe", errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return {};
}

void AddTo(std::string& list, const std::string& item) {
    list += (list.empty() ? "" : ", ") + item;
}

}  // namespace

// Failures are collected, not thrown: folders that could not be made go into one list, those that
// refuse the probe file into another, and the single message at the end is built from both. Each
// folder is tried even when an earlier step failed.
void MakeProgramFolderWhole(const std::string& programFolder, bool inHouse) {
    std::vector<std::string> folders(std::begin(kWorkingFolders), std::end(kWorkingFolders));
    if (inHouse)
        folders.insert(folders.end(), std::begin(kFactoryFolders), std::end(kFactoryFolders));
    std::string failed, unwritable;
    bool canSave = true, outputsLost = false;
    try {
        sys::EnsureProgramFolder();
    } catch (const std::exception& e) {
        AddTo(failed, std::string("the delivered data (") + e.what() + ")");
        outputsLost = true;
    }
    for (const std::string& folder : folders) {
        const bool settings = folder == sys::kSettingsFolder;
        std::string why;
        try {
            modINI::MakeFolder(programFolder + folder);
            why = WhyNoNewFile(sys::ResolvePath(programFolder + folder));
            // Only a folder that exists and took the probe skips the flags below; a refusal and an
            // exception both reach them.
            if (why.empty()) continue;
            AddTo(unwritable, std::string(folder).append(" (").append(why).append(")"));
        } catch (const std::exception& e) {
            AddTo(failed, folder + " (" + e.what() + ")");
        }
        // If only the settings folder fails, canSave turns false while outputsLost stays false, so
        // the message ends with the settings sentence alone.
        canSave = canSave && !settings;
        outputsLost = outputsLost || !settings;
    }
    if (failed.empty() && unwritable.empty()) return;
    std::string text = "The program folder " + programFolder + " cannot be written";
    if (!failed.empty()) text += ": " + failed + " could not be created";
    // With both lists filled the text runs ": A could not be created; B cannot take new files";
    // with this list alone the colon comes from here.
    if (!unwritable.empty())
        text += (failed.empty() ? ": " : "; ") + unwritable + " cannot take new files";
    text += ".";
    if (outputsLost) text += " Quotes and cut sheets saved there are lost.";
    if (!canSave) text += " Settings cannot be saved.";
    forms::MsgBox(text, forms::vbExclamation);
}

std::string PagePictureName(const std::string& user, const std::string& word, long n) {
    char hex[16];
    // The mask keeps the low 24 bits, so six digits are enough for a number of whatever size or
    // sign: 255 gives 0000FF and 0x1234567 gives 234567.
    std::snprintf(hex, sizeof hex, "%06lX", static_cast<unsigned long>(n) & 0xFFFFFFul);
    return user + "-" + word + "-" + hex + ".jpg";
}

int ClearStaleOutput(const std::string& programFolder, const std::string& user,
                     const std::string& word) {
    for (const char* folder :
         {"", sys::kSettingsFolder, sys::kQuotesFolder, sys::kCutSheetsFolder, sys::kUpdateFolder})
        sys::RemoveStaleTempFiles(sys::ResolveUnder(programFolder, folder));
    for (const char* folder : kFactoryFolders)
        sys::RemoveStaleTempFiles(sys::ResolveUnder(programFolder, folder));
    // The name with its six hexadecimal digits, whatever their case.
    const std::string pattern = PagePictureName(user, word, 0);
    // The digits start 10 characters before the end, 4 for ".jpg" and 6 for themselves. For user
    // "ann" and word "hub" the pattern "ann-hub-000000.jpg" has 18 characters, so they start at 8.
    const size_t digits = pattern.size() - 4 - 6;
    auto isPicture = [&](const std::string& name) {
        // The length is compared first, so the later positions are known to exist in the name.
        if (name.size() != pattern.size() || name.compare(0, digits, pattern, 0, digits) != 0 ||
            name.compare(digits + 6, 4, ".jpg") != 0)
            return false;
        return std::all_of(name.begin() + static_cast<long>(digits),
                           name.begin() + static_cast<long>(digits) + 6,
                           [](unsigned char c) { return std::isxdigit(c) != 0; });
    };
    int removed = 0;
    std::error_code ec;
    const std::string cutSheets = sys::ResolveUnder(programFolder, sys::kCutSheetsFolder);
    // A folder that cannot be opened sets ec, so the loop does not run and the result is 0. Errors
    // on a single file go to fileEc instead, so one stubborn picture does not end the walk.
    for (fs::directory_iterator it(cutSheets, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (isPicture(it->path().filename().string()) && it->is_regular_file(fileEc) &&
            fs::remove(it->path(), fileEc))
            ++removed;
    }
    return removed;
}

bool SaveQuoteFileFirst(const std::string& id,
                        const std::function<bool(const std::string& id)>& writeUnitFile,
                        const std::function<void(const std::string& id)>& insertRow) {
    // A file already there belongs to the row that holds the number: it
    // stays, whatever becomes of this save.
    const std::string file = QuoteFilePath(id);
    // This must be asked before the write, since afterwards a file stands there in both cases.
    const bool held = sys::IsRegularFile(file);
    if (!writeUnitFile(id)) return false;
    try {
        insertRow(id);
    } catch (...) {
        // The removal reports into ec instead of throwing, so the caller gets the row's own error
        // from the rethrow.
        std::error_code ec;
        if (!held) fs::remove(file, ec);
        throw;
    }
    return true;
}

void CutSheetFiles::Reset() {
    unwritten_.clear();
    factory_.clear();
}

bool CutSheetFiles::WritePage(const std::string& path, const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const std::exception& e) {
        forms::MsgBox("The file " + path + " could not be written: " + e.what(), forms::vbCritical,
                      title_);
        // The first failure is kept and a later good page does not clear it. Complete() goes by
        // this text, so a page's path must not be empty.
        if (unwritten_.empty()) unwritten_ = path;
        return false;
    }
}

bool CutSheetFiles::RefuseIncomplete() const {
    if (Complete()) return false;
    forms::MsgBox("The cut sheet is not complete: its page picture " + unwritten_ +
                      " could not be written. Nothing was printed, saved or sent.",
                  forms::vbCritical, title_);
    return true;
}

// The write runs only later, in WriteFactoryFiles, so whatever it captures must still be valid
// then.
void CutSheetFiles::AddFactoryFile(std::string path, std::function<void()> write) {
    factory_.emplace_back(std::move(path), std::move(write));
}

void CutSheetFiles::AddFactoryPicture(const std::string& page, std::string path) {
    // The path is moved into the queue in the same call that builds the write, so the write needs
    // its own copy.
    const std::string target = path;
    AddFactoryFile(std::move(path), [page, target] {
        // The bytes are looked up when the queue runs, not when the picture is added, so the page
        // may still be written in between.
        std::shared_ptr<const std::string> bytes = draw::SavedPageBytes(page);
        std::string read;
        if (!bytes) {
            if (!sys::ReadWholeFile(page, &read))
                throw basic::RuntimeError(53, "File not found: " + page);
            bytes = std::make_shared<const std::string>(std::move(read));
        }
        std::string why;
        if (!sys::WriteFileAtomic(target, *bytes, &why)) throw basic::RuntimeError(75, why);
    });
}

bool CutSheetFiles::WriteFactoryFiles() {
    // The queue is taken before the completeness check, so a refused sheet leaves nothing behind
    // for a later call. An empty queue on a complete sheet gives true.
    auto files = std::move(factory_);
    factory_.clear();
    if (!Complete()) return false;
    for (size_t i = 0; i < files.size(); ++i) {
        try {
            std::string why;
            // Making the folder lies inside the try, so a folder that cannot be made also takes
            // back the earlier files. If the third of four fails, i is 2, files 0 and 1 are
            // removed and the fourth is never tried.
            if (!sys::MakeFolders(fs::path(files[i].first).parent_path().string(), &why))
                throw basic::RuntimeError(75, why);
            files[i].second();
        } catch (const std::exception& e) {
            // Part of a sheet's factory files would reach the factory as a
            // whole order.
            for (size_t k = 0; k < i; ++k) {
                std::error_code ec;
                fs::remove(files[k].first, ec);
            }
            forms::MsgBox("The factory file " + files[i].first + " could not be written: " +
                              e.what() + ". None of this cut sheet's factory files were written.",
                          forms::vbCritical, title_);
            return false;
        }
    }
    return true;
}

}  // namespace suite
