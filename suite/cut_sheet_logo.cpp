#include "suite/cut_sheet_logo.h"

#include <sys/stat.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/basic/error.h"
#include "platform/db/file_stamp.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"
#include "platform/sys/paths.h"

namespace suite {

namespace {

std::shared_ptr<const draw::Picture> BuiltInLogo() {
    static const std::shared_ptr<draw::Picture> logo = [] {
        auto pic = std::make_shared<draw::Picture>(220, 64);
        pic->SetScaleMode(draw::ScaleMode::Pixels);
        const draw::Color navy = draw::RGB(0, 38, 99);
        pic->SetDrawWidth(3);
        pic->Line(2, 2, 217, 61, navy, draw::LineBox::Box);
        pic->SetForeColor(navy);
        pic->SetFontName("Arial");
        pic->SetFontBold(true);
        pic->SetFontSize(20);
        pic->TextOut(110, 6, "KORVANE", draw::TextAlign::Center);
        pic->SetFontBold(false);
        pic->SetFontSize(8);
        pic->TextOut(110, 40, "ALUMINUM PRODUCTS", draw::TextAlign::Center);
        return pic;
    }();
    return logo;
}

}  // namespace

std::shared_ptr<const draw::Picture> CutSheetLogo(const std::string& programFolder, double maxWidth,
                                                  double maxHeight, const std::string& title) {
    // A program folder in which no logo was found, as its entries stood:
    // while they stand so, there is none still, and the folder is not
    // listed again for each page. Its stamp is taken before the listing.
    static std::optional<std::pair<std::string, db::FileStamp>> none;
    const std::optional<db::FileStamp> folder = db::FileStamp::Of(programFolder);
    if (folder && none && none->first == programFolder && none->second == *folder)
        return BuiltInLogo();
    const bool settled = folder && folder->Settled();
    const std::string path = sys::ResolveUnder(programFolder, "CutsheetLogo.bmp");
    // A logo larger than a page can show would cost seconds on every page:
    // it is refused once, and not read again while the file stays as it is.
    static std::string refused;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        if (settled) none.emplace(programFolder, *folder);
        return BuiltInLogo();
    }
    const std::string identity = path + "|" + std::to_string(st.st_size) + "|" +
                                 std::to_string(st.st_mtim.tv_sec) + "." +
                                 std::to_string(st.st_mtim.tv_nsec);
    if (identity == refused) return BuiltInLogo();
    std::shared_ptr<const draw::Picture> file;
    basic::IgnoringErrors<basic::RuntimeError>([&] { file = draw::Picture::Load(path); });
    if (file &&
        (file->HiMetricWidth() * 0.57 > maxWidth || file->HiMetricHeight() * 0.57 > maxHeight)) {
        refused = identity;
        forms::MsgBox("The logo " + path + " (" + std::to_string(file->PixelWidth()) + " x " +
                          std::to_string(file->PixelHeight()) +
                          " pixels) is larger than a page can show. The built-in logo is used.",
                      forms::vbExclamation, title);
        file.reset();
    }
    return file ? file : BuiltInLogo();
}

}  // namespace suite
