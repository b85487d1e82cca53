#include "suite/loaded_unit_file.h"

#include <optional>
#include <utility>

#include "platform/db/file_stamp.h"
#include "platform/forms/host.h"
#include "platform/sys/file_lock.h"

namespace suite {

namespace {

struct LoadedFile {
    std::string path, text;
    std::optional<db::FileStamp> stamp;
    std::function<void(const std::string&)> reload;
};

LoadedFile& Loaded() {
    static LoadedFile loaded;
    return loaded;
}

void TakeAsItStands(LoadedFile& f) {
    f.stamp = db::FileStamp::Of(f.path);
    if (!sys::ReadWholeFile(f.path, &f.text)) f.text.clear();
}

}  // namespace

void NoteLoadedUnitFile(const std::string& path,
                        std::function<void(const std::string& path)> reload) {
    LoadedFile& f = Loaded();
    f.path = path;
    f.reload = std::move(reload);
    TakeAsItStands(f);
}

void NoteSavedUnitFile(const std::string& path) {
    LoadedFile& f = Loaded();
    if (!f.path.empty() && path == f.path) TakeAsItStands(f);
}

void NoteSavedAsNew(const std::string& path) {
    LoadedFile& f = Loaded();
    f.path = path;
    TakeAsItStands(f);
}

ChangedFileChoice BeforeReplacing(const std::string& path, const std::string& quote) {
    LoadedFile& f = Loaded();
    if (f.path.empty() || path != f.path) return ChangedFileChoice::Save;
    const std::optional<db::FileStamp> now = db::FileStamp::Of(path);
    if (now && now == f.stamp) return ChangedFileChoice::Save;
    // Deleted since: writing it again takes nothing of anyone's away.
    std::string text;
    if (!now || !sys::ReadWholeFile(path, &text)) return ChangedFileChoice::Save;
    // Written again with the same content: nothing of anyone's is lost.
    if (text == f.text) {
        f.stamp = now;
        return ChangedFileChoice::Save;
    }
    const std::string what = quote.empty() ? "The unit file " + path : "Quote " + quote;
    const std::string title = quote.empty() ? std::string("Unit file") : "Quote: " + quote;
    const auto answer = forms::MsgBox(
        what +
            " was changed by another user or program after you opened it: saving now would "
            "replace that change in " +
            path +
            ".\r\nYes: save your unit as a new quote.\r\nNo: open the quote again as it was "
            "saved, without your changes.\r\nCancel: save nothing.",
        forms::vbYesNoCancel + forms::vbExclamation, title);
    if (answer == forms::vbYes) return ChangedFileChoice::SaveAsNew;
    if (answer == forms::vbNo && f.reload) {
        const auto reload = f.reload;
        reload(path);
        NoteLoadedUnitFile(path, reload);
    }
    return ChangedFileChoice::SaveNothing;
}

void TellSavedAsNew(const std::string& number) {
    forms::MsgBox("Saved as quote " + number + ".", forms::vbInformation, "Quote: " + number);
}

}  // namespace suite
