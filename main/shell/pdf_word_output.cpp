#include "main/shell/pdf_word_output.h"

#include <exception>
#include <filesystem>

#include "main/shell/print_preview.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "pdf/picture_pages.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/draw/save_page_jpeg.h"
#include "platform/forms/host.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/paths.h"
#include "platform/sys/program_folder.h"
#include "platform/sys/temp_files.h"
#include "platform/word/rtf_document.h"

namespace hubara {

namespace PreviewOutput {

std::string ProgramPath(const std::string& relative) {
    return sys::ResolveUnder(sys::ProgramFolder(), relative);
}

std::string CutSheetsPath(const std::string& fileName) {
    return ProgramPath(std::string(sys::kCutSheetsFolder) + "/" + fileName);
}

std::string SettingsPath() {
    const std::string& path = Unit().SettingsPath;
    return path.empty() ? modINI::SettingsPathFor(sys::ProgramFolder()) : path;
}

std::string CutSheetPdfPath(const std::string& name) {
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\") != std::string::npos) {
        throw basic::RuntimeError(52, "Bad file name or number");
    }
    return CutSheetsPath(name + ".pdf");
}

void WritePagesPdf(const std::vector<std::string>& pictures, const std::string& path,
                   const std::string& name) {
    // The preview keeps the bytes of the page pictures it saved.
    pdf::WritePicturePages(pictures, path,
                           {"Quorvex PDF : " + name, Unit().UserName, "Quorvex", "LmoHinge",
                            myPDF::Variant::Hubara, draw::SavedPageBytes});
}

}  // namespace PreviewOutput

namespace {

std::string ErrorText(const std::exception& e) {
    if (auto* r = dynamic_cast<const basic::RuntimeError*>(&e)) return r->Description();
    return e.what();
}

// The copy under the order number, all or nothing: a full disk leaves the
// old copy, and a link at its name is replaced, not followed.
void CopyWhole(const std::string& from, const std::string& to) {
    std::string bytes, error;
    if (!sys::ReadWholeFile(from, &bytes)) throw basic::RuntimeError(53, "File not found: " + from);
    if (!sys::WriteFileAtomic(to, bytes, &error)) throw basic::RuntimeError(61, error);
}

// A run killed while it wrote a document the dealer chose leaves its
// temporary file beside it; the next save there clears it.
void ClearKilledWrites(const std::string& document) {
    const std::string folder = std::filesystem::path(document).parent_path().string();
    sys::RemoveStaleTempFiles(folder.empty() ? "." : folder);
}

}  // namespace

int frmRTF::SavePdf(const std::string& name) {
    if (RefuseIncomplete()) return 0;
    UnitState& u = Unit();
    forms::Host& host = forms::host();
    constexpr const char* kReport =
        "  This is a problem.  Please report this to Sales Rep.  "
        "Please provide the Order Number and Allocation Number.";
    std::string orderPath;
    bool written = false;
    try {
        std::string target;
        if (!name.empty()) {
            target = PreviewOutput::CutSheetPdfPath(name);
        } else {
            target = basic::Trim(
                SharedVariables::AskSaveFileName("Save", "PDF (*.pdf)|*.pdf", "pdf", this));
            if (target.empty()) return 0;
            ClearKilledWrites(target);
        }
        // The writer renames the finished file over the old one, which a
        // failed save therefore keeps.
        host.SetMousePointer(forms::vbHourglass);
        PreviewOutput::WritePagesPdf(pages_, target, name);
        written = true;
        host.SetMousePointer(forms::vbDefault);
        if (basic::Trim(u.OrderNumber).empty()) return 1;
        try {
            orderPath = PreviewOutput::CutSheetPdfPath(u.OrderNumber);
        } catch (const basic::RuntimeError&) {
            // The PDF asked for stands; only the order's copy has no name.
            forms::MsgBox("The order number \"" + u.OrderNumber +
                              "\" cannot name a PDF file: its copy was NOT Created." + kReport,
                          forms::vbCritical, "Failed to create PDF");
            return 1;
        }
        if (std::filesystem::absolute(orderPath) != std::filesystem::absolute(target))
            CopyWhole(target, orderPath);
        forms::MsgBox("Checking for a valid Cut Sheet file: " + orderPath);
        if (modINI::FileExists(orderPath))
            forms::MsgBox("The file was Found !");
        else
            forms::MsgBox("The file: " + orderPath + " was NOT found." + kReport);
        return 1;
    } catch (const std::exception& e) {
        host.SetMousePointer(forms::vbDefault);
        forms::MsgBox(ErrorText(e), forms::vbOKOnly, "Failed to create PDF");
        // Only a file that was being written is named.
        if (!orderPath.empty())
            forms::MsgBox("The file: " + orderPath + " was NOT Created." + kReport);
        return written ? 1 : 0;
    }
}

int frmRTF::SaveWordDoc() {
    if (RefuseIncomplete()) return 0;
    const std::string path =
        basic::Trim(SharedVariables::AskSaveFileName("Save", "Word (*.doc)|*.doc", "doc", this));
    if (path.empty()) return 0;
    ClearKilledWrites(path);
    forms::host().SetMousePointer(forms::vbHourglass);
    word::PageSetup setup;
    setup.TopMargin = setup.BottomMargin = setup.LeftMargin = setup.RightMargin = 30;
    std::string error;
    // All or nothing: a failed save leaves nothing new under the chosen name.
    const bool ok = word::SaveDocument(path, pages_, setup, error);
    forms::host().SetMousePointer(forms::vbDefault);
    if (!ok) {
        forms::MsgBox("Failed to create Word document");
        return 0;
    }
    return 1;
}

void frmRTF::mnuPDFSave_Click() { SavePdf(""); }

void frmRTF::SaveCSw_Click() { SaveWordDoc(); }

void frmRTF::mnuExport_Click() {
    const std::string path =
        SharedVariables::AskSaveFileName("Export File", "XML (*.xml)|*.xml", "xml", this);
    if (path.empty()) return;
    UnitState& u = Unit();
    u.ExportPath = path;
    struct ClearExportPath {
        ~ClearExportPath() { Unit().ExportPath.clear(); }
    } clear;
    SharedVariables::UnitFile().SaveUnitFile();
}

}  // namespace hubara
