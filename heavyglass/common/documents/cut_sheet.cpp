// frmMLine's life: load, the build of the document on activation, the
// in-house factory output of each glass page, the page chooser, the layout
// and closing.
#include "heavyglass/common/documents/cut_sheet.h"

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <iterator>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/documents/factory_files.h"
#include "heavyglass/common/documents/mail.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_item.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/draw/picture.h"
#include "platform/draw/save_page_jpeg.h"
#include "platform/forms/host.h"
#include "platform/forms/layout.h"
#include "platform/ini/ini.h"
#include "platform/sys/paths.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

frmMLine*& Viewer() {
    static frmMLine* viewer = nullptr;
    return viewer;
}

// A page picture that could not be written, already told: the build stops.
struct PageFailure {};

void RemoveFile(const std::string& path) {
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::remove(path, ec);
    draw::ForgetSavedPage(path);
}

}  // namespace

CutSheetPrices CurrentPrices() {
    // The lines of the last price summary, as View Price shows them; the
    // summary leaves them empty while prices are withheld.
    const mParts::PriceLineTexts& p = mParts::PriceLines();
    return {.List = p.List,
            .Labor = p.Labor,
            .PowderCoat = p.PowderCoat,
            .Coating = p.Coating,
            .Net = p.Net,
            .CustomerGlass = p.CustomerGlass,
            .KdPlusGlass = p.KdGlass,
            .PartsTotal = mParts::ToNumber(p.PartsTotal)};
}

frmMLine::frmMLine() : Form("frmMLine", "") {
    Command1.SetToolTipText("Prints all pages ");
    cmdQuotePrint.SetToolTipText("Prints only the recap (first) page");
    check_KD.SetToolTipText(
        "Regardless of glass choice made previously, process this order as KD. I will supply "
        "the glass.");
    cmbPage.SetStyle(forms::ComboStyle::DropdownList);
    HScroll1.SetOrientation(forms::Orientation::Horizontal);
    cmdDelete.SetCancel(true);
    SetKeyPreview(true);
    Wire();
}

frmMLine::~frmMLine() {
    if (Viewer() == this) Viewer() = nullptr;
}

void frmMLine::Wire() {
    cmbPage.Click = [this] { cmbPage_Click(); };
    cmbMyPrinters.Click = [this] { SelectPrinter(cmbMyPrinters.Text()); };
    Command2.Click = [this] { PrintCurrentPage(); };
    mnuPrintOne.Click = [this] { PrintCurrentPage(); };
    Command1.Click = [this] {
        if (Unit().AllocationNumber != 0 && SavePdf(std::to_string(Unit().AllocationNumber)) != 1)
            return;
        PrintAllPages();
    };
    cmdQuotePrint.Click = [this] { PrintQuote(); };
    Confirm.Click = [this] { Confirm_Click(); };
    SendE.Click = [this] { SendE_Click(); };
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    check_KD.MouseDown = [this](int, int, double, double) { check_KD_MouseDown(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    mnuSavePdf.Click = [this] { SavePdf(""); };
    SaveCSw.Click = [this] { SaveWordDocument(); };
    mnuOutlook.Click = [this] { mnuOutlook_Click(); };
    mnuExport.Click = [this] { mnuExport_Click(); };
    mnuReturnAddress.Click = [] { SharedVariables::AskReturnEmail(); };
    mnuDXF.Click = [this] { mnuDXF_Click(); };
    Close.Click = [this] { Close_Click(); };
    HScroll1.Change = [this] { Document.SetLeft(-HScroll1.Value()); };
    VScroll1.Change = [this] { Document.SetTop(-VScroll1.Value()); };
    HScroll1.Scroll = HScroll1.Change;
    VScroll1.Scroll = VScroll1.Change;
}

draw::Picture& frmMLine::Page() { return Document.Canvas(); }

void frmMLine::ResetDocument() {
    Document.SetWidth(kPageWidth);
    Document.SetHeight(kPageHeight);
    cmbPage.Clear();
    doc_ = CutSheetDocument{};
    pageTexts_.clear();
    firstPage_.Forget();
}

void frmMLine::AddPage() {
    doc_.Pages.emplace_back();
    pageTexts_.emplace_back();
    cmbPage.AddItem(std::to_string(doc_.Pages.size()));
}

const char* frmMLine::ReturnEmailMenu() { return RunningProgram().ReturnEmailMenu; }
const char* frmMLine::PrintOneCaption() { return RunningProgram().PrintOneCaption; }

std::string frmMLine::PadLeft(const std::string& text, char fill, int length) {
    const std::string padded = std::string(length > 1 ? length - 1 : 0, fill) + text;
    return padded.size() > static_cast<size_t>(length) ? padded.substr(padded.size() - length)
                                                       : padded;
}

std::string frmMLine::NewPictureFileName() {
    return std::filesystem::path(NewPicturePath()).filename().string();
}

std::string frmMLine::NewPicturePath() {
    // The pictures carry the section word, which is Glidara's file word too.
    const std::string head =
        Start().UserName + "-" + (Start().Program ? Start().Program->Section : "") + "-";
    long stamp = std::lround(basic::Timer() * 512);
    // The folder is found once; a name is new, so its own spelling is the
    // one to look for (a case-free match would list the folder each time).
    const std::string folder =
        sys::ResolveUnder(Start().ProgramFolder, std::string(sys::kCutSheetsFolder) + "/");
    // Pages drawn within one tick would share a name and the later would
    // replace the earlier: the next free number is taken.
    for (;; ++stamp) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%lX", stamp & 0xFFFFFFL);
        std::string path = folder + head + PadLeft(hex, '0', 6) + ".jpg";
        bool used = sys::PathExists(path);
        for (const std::string* p : {&doc_.CoverPicture, &doc_.QuotePicture})
            used = used || *p == path;
        for (const std::string& p : doc_.Pages) used = used || p == path;
        if (!used) return path;
    }
}

void frmMLine::ClearPage() {
    draw::ExpectPageSave();
    draw::Picture& page = Page();
    firstPage_.MoveAside(page);
    page.SetScaleMode(draw::ScaleMode::Twips);
    page.SetBackColor(draw::RGB(255, 255, 255));
    page.Cls();
    // The page's drawing calls are logged, so that its text can be read back.
    page.EnableLog(true);
    pageLogStart_ = page.Log().size();
}

void frmMLine::KeepPageText() {
    if (!pageTexts_.empty()) pageTexts_.back() = Page().LoggedTextLines(pageLogStart_);
}

std::string frmMLine::SavePagePicture() {
    std::string path = sys::ResolveUnder(Start().ProgramFolder, sys::kCutSheetsFolder);
    if (!files_.WritePage(path, [&] {
            path = NewPicturePath();
            // The page stays in memory until an output needs its file; a
            // folder that could not take the file stops the sheet now, as
            // the file's write would.
            if (::access(std::filesystem::path(path).parent_path().c_str(), W_OK | X_OK) != 0)
                throw basic::RuntimeError(75, "Path/File access error");
            draw::KeepPageAsJpeg(Page(), path);
        }))
        throw PageFailure{};
    return path;
}

void frmMLine::FinishListedPage() {
    PrintPageNumber();
    KeepPageText();
    doc_.Pages.back() = SavePagePicture();
    KeepIfFirst();
    Document.Refresh();
}

void frmMLine::KeepIfFirst() {
    if (doc_.Pages.size() == 1) firstPage_.Drawn();
}

void frmMLine::FactoryOutput(size_t index, const GlassPiece& lite) {
    if (lite.KdThisPanel || lite.GlassDesc2 == "KD" || lite.StockGlass()) return;
    const std::string n = std::to_string(Unit().AllocationNumber);
    const std::string name = n + "-" + std::to_string(index);
    SharedControls::AddGlassRecord("1", lite.GlassDesc1, lite.GlassDesc2, "", "",
                                   "pics/" + name + ".jpg");
    // Written once every page stands: the lite's page as it was saved, and
    // its glass-order document.
    files_.AddFactoryPicture(
        doc_.Pages.back(),
        sys::ResolveUnder(Start().ProgramFolder, "cutsheets/glass/pics/" + name + ".jpg"));
    const std::string xml =
        sys::ResolveUnder(Start().ProgramFolder, "cutsheets/glass/xml/" + name + ".xml");
    files_.AddFactoryFile(xml, [&lite, xml] {
        std::string why;
        if (!glass::WriteGlassXml(lite, xml, &why)) throw basic::RuntimeError(75, why);
    });
}

void frmMLine::SaveUnitFiles() {
    HeavyGlassForm* form = ActiveForm();
    if (!form) return;
    if (!Unit().CurrentQuote.empty()) form->SaveUnit(Unit().CurrentQuote);
    if (!Unit().ordnumber.empty()) form->SaveUnit(Unit().ordnumber);
}

bool frmMLine::RefuseIncomplete() const {
    if (complete_) return false;
    if (!files_.RefuseIncomplete())
        forms::MsgBox("The cut sheet is not complete. Nothing was printed, saved or sent.",
                      forms::vbCritical, "Cut Sheet");
    return true;
}

bool frmMLine::BuildDocument() {
    complete_ = false;
    files_.Reset();
    try {
        // The quote page is drawn when the quote is printed, its only use.
        CoverPage();
        UnitRecapPage();
        PartsListPage();
        const auto& pieces = mGlass::GlassPieces().Pieces;
        const bool factory = Start().InHouse && Unit().AllocationNumber != 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i]) continue;
            const size_t before = doc_.Pages.size();
            PrintGlassPage(i + 1);
            if (factory && doc_.Pages.size() > before) FactoryOutput(i + 1, *pieces[i]);
        }
    } catch (const PageFailure&) {
        // A partial sheet must not reach the factory as if whole.
        Unit().Allocations.clear();
        Unit().GlassRecords.clear();
        return false;
    }
    WriteDxfXml();
    // The order's own files come last, and only when every picture and
    // glass-order document of the sheet was written.
    if (files_.WriteFactoryFiles()) {
        try {
            SharedControls::WriteAllocationFile();
            SharedControls::WriteGlassFile();
        } catch (const std::exception& e) {
            forms::MsgBox(e.what(), forms::vbCritical, "Cut Sheet");
        }
    } else {
        // The saved unit files must not claim what the factory never got.
        Unit().Allocations.clear();
        Unit().GlassRecords.clear();
    }
    SaveUnitFiles();
    complete_ = true;
    return true;
}

bool frmMLine::DrawQuotePage() {
    try {
        QuotePage();
        return true;
    } catch (const PageFailure&) {
        return false;
    }
}

void frmMLine::Form_Load() {
    Viewer() = this;
    ResetDocument();
}

void frmMLine::Form_Activate() {
    // The document is built once an opening; a dialog closing over the
    // viewer activates it again.
    if (built_) return;
    built_ = true;
    // The pages' many settings reads look at the file once; a change on
    // disk is seen by the next sheet.
    const modINI::ReadScope settings;
    const bool inHouse = Start().InHouse;
    Confirm.SetVisible(!Unit().ordnumber.empty() && inHouse);
    Command2.SetVisible(!inHouse);
    check_KD.SetValue(basic::Val(Settings::Text("GENERAL", "OrderKD", "0")) != 0
                          ? forms::vbChecked
                          : forms::vbUnchecked);
    check_KD.SetVisible(!inHouse);
    Prices = CurrentPrices();
    std::string caption;
    if (Settings::Text("Customer", "HideList", "0") == "0") caption = "    " + Prices.List;
    if (Settings::Text("Customer", "HideNet", "0") == "0")
        caption += "    " + Prices.Net + "    " + Prices.CustomerGlass;
    SetCaption(caption);
    modOutlook::ReadOutlookOption();
    mnuOutlook.SetChecked(modOutlook::UseOutlook());
    mnuOutlook.SetEnabled(!inHouse);
    modOutlook::FillRecipients(*this);
    forms::host().SetMousePointer(forms::vbHourglass);
    BuildDocument();
    FillPrinterList();
    if (PageCount() > 0) {
        cmbPage.SetText("1");
        cmbPage_Click();
    }
    Label3.SetCaption("of " + std::to_string(PageCount()));
    forms::host().SetMousePointer(forms::vbDefault);
}

void frmMLine::cmbPage_Click() {
    const int index = cmbPage.ListIndex();
    if (index < 0 || index >= PageCount() || doc_.Pages[index].empty()) return;
    // Page 1 is shown as it was drawn.
    if (index == 0 && firstPage_.Show(Page())) {
        Document.Refresh();
        return;
    }
    ClearPage();
    std::shared_ptr<draw::Picture> pic;
    basic::IgnoringErrors([&] { pic = draw::LoadSavedPage(doc_.Pages[index]); });
    if (pic) Page().PaintPicture(*pic, 0, 0);
    Document.Refresh();
}

void frmMLine::Form_Resize() {
    // The page stands under the rows of commands (at least 900 down, more
    // where they are taller) and ends on the horizontal scroll bar.
    const double w = ScaleWidth(), h = ScaleHeight();
    const double band = forms::Layout::BelowControls(*this, {&picture1, &VScroll1, &HScroll1}, 900);
    if (h > band + 255) {
        picture1.Move(0, band, w - 255, h - band - 255);
        VScroll1.Move(w - 255, band, VScroll1.Width(), h - band - 255);
        HScroll1.Move(0, h - 255, w - 255, HScroll1.Height());
    }
    Document.SetBorderStyle(1);
    Document.SetLeft((picture1.Width() - Document.Width()) / 2);
    const int vmax = static_cast<int>(std::abs(Document.Height() - picture1.Height() + 500));
    VScroll1.SetMax(vmax);
    if (vmax > 0) {
        VScroll1.SetLargeChange(vmax);
        VScroll1.SetSmallChange(static_cast<int>(basic::CLng(vmax / 5.0)));
    }
    const int hmax = std::max(0, static_cast<int>(Document.Width() - picture1.Width()));
    HScroll1.SetMax(hmax);
    if (hmax > 0) {
        HScroll1.SetLargeChange(hmax);
        HScroll1.SetSmallChange(hmax / 5);
    }
    basic::IgnoringErrors([&] { Document.SetFocus(); });
}

void frmMLine::Form_Unload(bool&) {
    RemoveFile(doc_.CoverPicture);
    RemoveFile(doc_.QuotePicture);
    for (const std::string& p : doc_.Pages) RemoveFile(p);
    doc_ = CutSheetDocument{};
    pageTexts_.clear();
    Document.SetPicture(nullptr);
    Unit().AllocationNumber = 0;
    if (Viewer() == this) Viewer() = nullptr;
}

}  // namespace heavyglass
