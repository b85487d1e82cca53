// The viewer's outputs: printers and printing, the PDF and the Word
// document of the page pictures, e-mail (module modOutlook), submit,
// confirmation, the drawing-export hand-off, the order-as-KD switch and the
// small list commands. Outside programs are started from the settings with
// an argument vector; nothing goes through a shell.
#include <filesystem>
#include <sstream>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/documents/cut_sheet.h"
#include "heavyglass/common/documents/mail.h"
#include "heavyglass/common/documents/print_job.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_item.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_file.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "pdf/picture_pages.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/draw/save_page_jpeg.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/print/printer.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/paths.h"
#include "platform/word/rtf_document.h"
#include "suite/outside_programs.h"
#include "suite/printer_choice.h"
#include "suite/quote_rows.h"
#include "suite/setting_values.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// Where the page picture starts on the paper, in the same unit as the page width and height it is
// painted with.
constexpr double kPrintLeft = 250, kPrintTop = 250;

std::string ProgramPath(const std::string& relative) {
    return sys::ResolveUnder(Start().ProgramFolder, relative);
}

// Falls back to kSwingara when the run has no program set, so callers here can use the result
// without testing for null.
const Program& Profile() { return Start().Program ? *Start().Program : kSwingara; }

// Starts an outside program of the settings; a missing one is named.
void StartProgram(const suite::SettingKey& program, const std::vector<std::string>& args) {
    // A failed start ends in the message and is not reported back, so a caller goes on as it would
    // after a success.
    try {
        suite::StartOutsideCommand(program, Start().SettingsPath, Start().ProgramFolder, args);
    } catch (const std::exception& e) {
        forms::MsgBox(e.what(), forms::vbCritical, "Cut Sheet");
    }
}

// Errors are swallowed and the result stays null, which the caller has to test before painting.
std::shared_ptr<const draw::Picture> LoadPage(const std::string& path) {
    std::shared_ptr<const draw::Picture> pic;
    basic::IgnoringErrors([&] { pic = draw::LoadSavedPage(path); });
    return pic;
}

// NOLINTBEGIN(bugprone-suspicious-missing-comma): the long lines are split for width.
const char* const kMailBody[] = {
    "",
    "Quorvex E-mail Express",
    "",
    "You can now import this into Quorvex.",
    "Save the TvnData attachment somewhere on your pc (MyDocuments is always good. Rename it "
    "if you like).",
    "Open Quorvex. From the main menu, click File - Import and navigate to the data file just "
    "saved.",
    "All the options will be imported and ready to modify, print or save",
    "",
    "",
    ""};
// NOLINTEND(bugprone-suspicious-missing-comma)

}  // namespace

// A job that did not reach the printer is told; the viewer stays open.
bool EndPrintJob(const std::string& what) { return suite::EndPrintJob(what); }

// --- printers and printing ------------------------------------------------------

void ConfigureDocumentPrinter(bool anew) {
    print::Printer& printer = print::CurrentPrinter();
    // Each configuration sets the fallback folder, so later calls return here and keep the first
    // set-up unless a new one is asked for.
    if (!anew && (!printer.Config().fileFolder.empty() || !printer.Config().fallbackFolder.empty()))
        return;
    print::PrintConfig config;
    config.fileFolder = Settings::Text("General", "FilePrinter", "");
    // A relative folder is taken from the program folder and an absolute one is used as it stands.
    // An empty one stays empty, since resolving it would set a file folder nobody chose.
    if (!config.fileFolder.empty() && config.fileFolder.front() != '/')
        config.fileFolder = ProgramPath(config.fileFolder);
    config.fallbackFolder = ProgramPath(std::string(sys::kCutSheetsFolder) + "/Printed");
    printer.Configure(config);
}

void frmMLine::FillPrinterList() {
    // A printer set-up that throws does not keep the list below from being prepared.
    basic::IgnoringErrors([&] { ConfigureDocumentPrinter(); });
    // The sheet does not wait for the printing library's load: the list is
    // read when it is opened, on Print, or once the viewer has stood idle.
    printers_.FillUnread();
}

void frmMLine::SelectPrinter(const std::string& deviceName) {
    basic::IgnoringErrors([&] { print::CurrentPrinter().SelectPrinter(deviceName); });
}

void frmMLine::PrintPagePicture(const std::string& path, bool first) {
    print::Printer& printer = print::CurrentPrinter();
    // Pages after the first turn the sheet themselves, so the job does not open with a blank one.
    // The turn comes before the load, so a later page that cannot be loaded leaves its sheet empty
    // and the others keep their places.
    if (!first) printer.NewPage();
    if (auto pic = LoadPage(path))
        printer.PaintPicture(*pic, kPrintLeft, kPrintTop, kPageWidth, kPageHeight);
}

void frmMLine::PrintCurrentPage() {
    if (RefuseIncomplete()) return;
    // Val gives 0 for text without a leading number, which the range test turns away. The box
    // counts from 1 and the list from 0, so "3" prints Pages[2].
    const int n = static_cast<int>(basic::Val(cmbPage.Text()));
    if (n < 1 || n > PageCount()) return;
    forms::host().SetMousePointer(forms::vbHourglass);
    print::CurrentPrinter().SetDocumentName(Profile().Word);
    PrintPagePicture(doc_.Pages[n - 1], true);
    // The result is not used: after a single page the viewer stays open even when the job went
    // through, unlike after the whole sheet or the quote.
    EndPrintJob("The cut sheet");
}

void frmMLine::PrintAllPages() {
    if (RefuseIncomplete()) return;
    forms::host().SetMousePointer(forms::vbHourglass);
    print::CurrentPrinter().SetDocumentName(Profile().Word);
    for (size_t i = 0; i < doc_.Pages.size(); ++i) PrintPagePicture(doc_.Pages[i], i == 0);
    if (EndPrintJob("The cut sheet")) Unload();
}

void frmMLine::PrintQuote() {
    if (RefuseIncomplete()) return;
    // The quote page is drawn when first needed and its picture kept, so printing again uses the
    // one already there.
    if (doc_.QuotePicture.empty()) {
        if (!DrawQuotePage()) return;
        // The page shown comes back over the quote page drawn on its raster.
        cmbPage_Click();
    }
    forms::host().SetMousePointer(forms::vbHourglass);
    print::CurrentPrinter().SetDocumentName(Profile().Word);
    bool first = true;
    // The cover leads the job only if the setting asks for it and a cover picture exists.
    // Otherwise the recap is the first page, and the flag keeps it from turning a sheet before
    // anything is printed.
    if (Settings::Number(Profile().Section, "CoverQuote", "1") == 1 && !doc_.CoverPicture.empty()) {
        PrintPagePicture(doc_.CoverPicture, true);
        first = false;
    }
    PrintPagePicture(doc_.RecapPicture, first);
    PrintPagePicture(doc_.QuotePicture, false);
    if (EndPrintJob("The cut sheet")) Unload();
}

// --- PDF and Word ----------------------------------------------------------------

int frmMLine::SavePdf(const std::string& name) {
    // Returns 1 only when the PDF was written. A given name goes straight to the cutsheets folder
    // without a question; an empty name opens the file dialog, and cancelling that returns 0
    // without a message.
    if (RefuseIncomplete()) return 0;
    std::string path;
    if (!name.empty()) {
        // The name becomes part of a path, so it is checked before it is joined to the folder.
        if (!suite::IsPlainFileName(name)) {
            forms::MsgBox("\"" + name + "\" cannot name a PDF file.", forms::vbCritical,
                          "Failed to create PDF");
            return 0;
        }
        path = ProgramPath("cutsheets/" + name + ".pdf");
    } else {
        path = SharedVariables::AskFileName(true, "Save", "PDF (*.pdf)|*.pdf", "pdf");
        if (path.empty()) return 0;
    }
    forms::host().SetMousePointer(forms::vbHourglass);
    try {
        // The writer replaces a file there only once the new one is whole.
        pdf::PicturePagesDocument document;
        document.title = "Quorvex PDF : " + name;
        document.author = Start().UserName;
        document.creator = "Quorvex";
        document.subject = Profile().Word;
        // The writer gets the bytes of each page from the drawing layer through this callback, so
        // this path does not call WritePageFiles first as the Word document does.
        document.pictureBytes = [](const std::string& file) { return draw::SavedPageBytes(file); };
        pdf::WritePicturePages(doc_.Pages, path, document);
    } catch (const std::exception& e) {
        // Put back before the message, so the user does not answer it under an hourglass.
        forms::host().SetMousePointer(forms::vbDefault);
        forms::MsgBox(e.what(), forms::vbOKOnly, "Failed to create PDF");
        return 0;
    }
    forms::host().SetMousePointer(forms::vbDefault);
    return 1;
}

bool frmMLine::WritePageFiles(const std::vector<std::string>& pages) {
    // Stops at the first page that fails; those before it stay written. Callers run this before
    // they pass page paths to the Word writer or to an outside program.
    for (const std::string& page : pages) {
        try {
            draw::WriteKeptPage(page);
        } catch (const std::exception& e) {
            forms::MsgBox("The file " + page + " could not be written: " + e.what(),
                          forms::vbCritical, "Cut Sheet");
            return false;
        }
    }
    return true;
}

int frmMLine::SaveWordDocument() {
    if (RefuseIncomplete()) return 0;
    const std::string path =
        SharedVariables::AskFileName(true, "Save", "Word (*.doc)|*.doc", "doc");
    // The cancelled dialog is tested first, so no page files are written for a document nobody
    // wants.
    if (path.empty() || !WritePageFiles(doc_.Pages)) return 0;
    forms::host().SetMousePointer(forms::vbHourglass);
    std::string why;
    // Nothing is written under the chosen name unless the whole document is.
    const bool written = word::SaveDocument(path, doc_.Pages, {}, why);
    forms::host().SetMousePointer(forms::vbDefault);
    if (!written) {
        forms::MsgBox("Failed to create Word document: " + why, forms::vbCritical);
        return 0;
    }
    return 1;
}

// --- mail, submit, confirmation -----------------------------------------------------

bool frmMLine::PrepareSend() {
    // Shared by e-mail and submit: makes the PDF and the unit data file afresh, and returns true
    // only when both were made and a return address is known.
    if (RefuseIncomplete()) return false;
    UnitState& u = Unit();
    std::string returnEmail = SharedVariables::ReturnEmail();
    if (returnEmail.empty()) returnEmail = SharedVariables::AskReturnEmail();
    if (returnEmail.empty()) {
        forms::MsgBox("No return e-mail address was given, so nothing was sent.",
                      forms::vbExclamation);
        return false;
    }
    // Set before SaveUnit runs below. An address the unit already holds is kept, and in-house
    // users do not leave theirs on the unit.
    if (u.ReturnEmail.empty() && !Start().InHouse) u.ReturnEmail = returnEmail;
    const Program& p = Profile();
    const std::string pdf = ProgramPath(p.PdfFile), data = ProgramPath(p.DataFile);
    // A file of an earlier send must not go out in place of this one.
    std::error_code ec;
    // On a first send there is nothing to remove; the error code takes that case without an
    // exception.
    std::filesystem::remove(pdf, ec);
    std::filesystem::remove(data, ec);
    // SavePdf writes cutsheets/ plus Word plus ".pdf", while the mail and the submit argument use
    // PdfFile, so the profile must let both name the same file.
    if (SavePdf(p.Word) != 1) return false;
    HeavyGlassForm* form = ActiveForm();
    // SaveUnit takes the bare name: a DataFile of "a/b.xml" gives "b". The file must then turn up
    // at the full DataFile path, and that test speaks for this save only because the old file was
    // removed before.
    const std::string dataName = std::filesystem::path(p.DataFile).stem().string();
    if (!form || !form->SaveUnit(dataName) || !sys::IsRegularFile(data)) {
        forms::MsgBox("The unit data file " + data + " could not be written, so nothing was sent.",
                      forms::vbCritical);
        return false;
    }
    // KD is written into the saved file and not into the unit in memory, so the unit open in the
    // viewer keeps its own glass.
    if (check_KD.Value() == forms::vbChecked) {
        pugi::xml_document doc;
        if (!doc.load_file(data.c_str())) {
            forms::MsgBox("The unit data file " + data + " could not be read again for KD.",
                          forms::vbCritical);
            return false;
        }
        SharedControls::SetNodeText(doc, "scmbDrGlass", "KD");
        SharedControls::SetNodeText(doc, "OrderAsKD", "1");
        std::ostringstream text;
        // Written to memory first and then stored in one atomic step, so a failed write does not
        // leave half a data file behind.
        doc.save(text, "\t", pugi::format_default);
        std::string why;
        if (!sys::WriteFileAtomic(data, text.str(), &why)) {
            forms::MsgBox("The unit data file " + data + " could not be written for KD: " + why,
                          forms::vbCritical);
            return false;
        }
    }
    return true;
}

void frmMLine::SendE_Click() {
    UnitState& u = Unit();
    // A unit with an allocation number also gets a PDF under that number, for example
    // cutsheets/4711.pdf for 4711. If that copy fails, nothing is sent.
    if (u.AllocationNumber != 0 && SavePdf(std::to_string(u.AllocationNumber)) != 1) return;
    const std::string address = basic::Trim(cmbAddress.Text());
    if (address.empty()) {
        forms::MsgBox("Select/Enter e-mail address", forms::vbOKOnly);
        basic::IgnoringErrors([&] { cmbAddress.SetFocus(); });
        return;
    }
    if (!PrepareSend()) return;
    std::string body;
    for (const char* line : kMailBody) body += std::string(line) + "\r\n";
    const Program& p = Profile();
    // On success SendMail has removed both attached files and the viewer closes. On 0 the viewer
    // stays open, and the next try makes the files again through PrepareSend.
    if (modOutlook::SendMail(std::string(p.MailSubject) + u.customername + "; " + u.Comments,
                             address, body, {ProgramPath(p.PdfFile), ProgramPath(p.DataFile)}) == 1)
        Unload();
}

std::string frmMLine::SubmitArgument() const {
    const UnitState& u = Unit();
    const Program& p = Profile();
    // One argument with three parts split by ";": for customer A and comments B it is the label,
    // "A) B", then the PDF path and the data path. The free texts go through LineField, the paths
    // do not.
    return std::string(p.SubmitLabel) + suite::LineField(u.customername) + ") " +
           suite::LineField(u.Comments) + ";" + ProgramPath(p.PdfFile) + ";" +
           ProgramPath(p.DataFile);
}

void frmMLine::cmdSubmit_Click() {
    if (!PrepareSend()) return;
    // The started program gets only the paths, so both files stay in place, unlike after a mail.
    StartProgram(suite::kSubmitProgram, {SubmitArgument()});
}

std::string frmMLine::OrderNumberPrefix() const {
    const std::string& n = Unit().ordnumber;
    // Without a "-" find returns npos and substr keeps the whole text: "12345-1" gives "12345",
    // and "12345" stays as it is.
    return n.substr(0, n.find('-'));
}

void frmMLine::Confirm_Click() {
    if (RefuseIncomplete()) return;
    const UnitState& u = Unit();
    // The confirmation names the first page by its path, so that page is written as a file before
    // the program starts.
    if (!doc_.Pages.empty() && !WritePageFiles({doc_.Pages.front()})) return;
    // For order 123-1 and comments B this is "123;", the page path, then ";;B". Without pages it
    // is "123;;;B", so the comments stay in the same field.
    const std::string argument = suite::LineField(OrderNumberPrefix()) + ";" +
                                 (doc_.Pages.empty() ? "" : doc_.Pages.front()) + ";;" +
                                 suite::LineField(u.Comments);
    StartProgram(suite::kConfirmProgram, {argument});
    // Runs after the hand-off and its result is not used, so a failed PDF does not hold back the
    // confirmation. An empty order number makes SavePdf ask for a file name.
    SavePdf(u.ordnumber);
}

void frmMLine::check_KD_MouseDown() {
    // The state before the click. The box is flipped before the question and stays flipped after
    // either answer; OK also stores the new state, so a ticked box ends unticked with "0" in the
    // settings.
    const bool on = check_KD.Value() == forms::vbChecked;
    const std::string prompt = std::string(on ? "This will turn OFF " : "This will turn ON ") +
                               "\"Order as KD\" for this and subsequent orders.\r\nSelect " +
                               "'Cancel' to apply to this order only";
    check_KD.SetValue(on ? forms::vbUnchecked : forms::vbChecked);
    if (forms::MsgBox(prompt, forms::vbOKCancel) == forms::vbOK)
        suite::TellUnlessStored(
            modINI::WriteSetting("GENERAL", "OrderKD", on ? "0" : "1", Start().SettingsPath),
            "GENERAL", "OrderKD", Start().SettingsPath);
}

void frmMLine::cmdDelete_Click() { modOutlook::DeleteAddress(*this); }

void frmMLine::mnuOutlook_Click() { modOutlook::SwitchOutlook(*this); }

void frmMLine::mnuExport_Click() {
    const Program& p = Profile();
    const std::string path =
        SharedVariables::AskFileName(true, p.ExportTitle, p.ExportFilter, "*.xml");
    if (path.empty()) return;
    // SaveUnit is called without a name, and the chosen path reaches it through the unit. It is
    // cleared afterwards so that it does not linger for later saves.
    Unit().UnitFilePath = path;
    if (HeavyGlassForm* form = ActiveForm()) form->SaveUnit("");
    Unit().UnitFilePath.clear();
}

// --- drawing export ---------------------------------------------------------------

void frmMLine::WriteDxfXml() {
    pugi::xml_document& items = SharedControls::NewItemsDocument();
    for (const auto& lite : mGlass::GlassPieces().Pieces) {
        // Empty slots and lites for which GlassXml returns nothing are left out; the file is
        // written even if no item remains.
        if (!lite) continue;
        if (auto doc = glass::GlassXml(*lite, nullptr))
            SharedControls::AppendGlassItem(items, *doc);
    }
    // The user name keeps users of one program folder from overwriting each other's file.
    // mnuDXF_Click builds the same path, so the two have to change together.
    const std::string path = ProgramPath("quotes/myDxf-" + Start().UserName + ".xml");
    std::ostringstream text;
    items.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    std::string why;
    // Made again on every build: seen whole, not flushed.
    if (!sys::WriteFileAtomic(path, text.str(), &why, sys::Sync::Remade))
        forms::MsgBox("The drawing hand-off file " + path + " could not be written: " + why,
                      forms::vbExclamation, "Create DXF");
}

void frmMLine::mnuDXF_Click() {
    // Passes on the file WriteDxfXml left; nothing is drawn or written again here.
    StartProgram(suite::kDxfProgram, {ProgramPath("quotes/myDxf-" + Start().UserName + ".xml")});
}

}  // namespace heavyglass
