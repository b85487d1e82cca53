// Submit, confirmation and the drawing export of the print preview: the
// files they carry and the maker's programs they start (started with an
// argument vector; a customer's text never becomes a command or a field of
// its own).
#include <sys/stat.h>

#include <exception>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "main/library/xml_helpers.h"
#include "main/pricing/glass_piece.h"
#include "main/shell/outside_programs.h"
#include "main/shell/pdf_word_output.h"
#include "main/shell/preview_mail.h"
#include "main/shell/print_preview.h"
#include "main/state/outside_settings.h"
#include "main/state/return_email.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/paths.h"

namespace hubara::PreviewOrders {

namespace {

void Refused(const std::string& path) {
    forms::MsgBox("The file " + path + " could not be written, so nothing was sent.",
                  forms::vbCritical, "Print Preview");
}

// Whether `path` is a file of its own (no link) holding exactly `bytes`.
bool HoldsExactly(const std::string& path, const std::string& bytes) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<size_t>(st.st_size) != bytes.size())
        return false;
    std::string held;
    return sys::ReadWholeFile(path, &held) && held == bytes;
}

// Runs a start of an outside program, telling a failure as the system tells errors.
void Trapped(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        forms::MsgBox(e.what(), forms::vbOKOnly);
    }
}

bool WriteUnitFile(const std::string& path) {
    UnitState& u = Unit();
    modINI::FileExists(path, true);
    const std::string saved = u.ExportPath;
    u.ExportPath = path;
    try {
        SharedVariables::UnitFile().SaveUnitFile();
    } catch (const std::exception& e) {
        u.ExportPath = saved;
        forms::MsgBox(e.what(), forms::vbOKOnly);
        return false;
    }
    u.ExportPath = saved;
    return sys::IsRegularFile(path);
}

}  // namespace

std::string SubmitPdfPath() { return PreviewOutput::CutSheetsPath("Quorvex.pdf"); }
std::string SubmitXmlPath() { return PreviewOutput::ProgramPath("Quotes/QuorvexData.xml"); }
std::string DxfXmlPath() {
    return PreviewOutput::ProgramPath(std::string(sys::kQuotesFolder) + "/myDxf-" +
                                      Unit().UserName + ".xml");
}

std::string OrderNumberBase() {
    const std::string& order = Unit().OrderNumber;
    return order.substr(0, order.find('-'));
}

bool SaveSubmitFiles(frmRTF& preview) {
    if (preview.SavePdf("Quorvex") != 1 || !sys::IsRegularFile(SubmitPdfPath())) {
        Refused(SubmitPdfPath());
        return false;
    }
    const std::string xml = SubmitXmlPath();
    if (!WriteUnitFile(xml)) {
        Refused(xml);
        return false;
    }
    // An order meant as KD must not leave with its glass.
    if (preview.check_KD.Value() == forms::vbChecked &&
        !(SharedControls::SetXmlValue(xml, "DrGlass", "KD") &&
          SharedControls::SetXmlValue(xml, "pnglass", "KD") &&
          SharedControls::SetXmlValue(xml, "OrderAsKD", "1"))) {
        Refused(xml);
        return false;
    }
    return true;
}

void cmdSubmit_Click(frmRTF& preview) {
    if (!SharedVariables::RequireReturnEmail()) return;
    if (!SaveSubmitFiles(preview)) return;
    Trapped([] { StartOutsideCommand(modINI::kSubmitProgram, {SubmitArgument()}); });
}

std::string SubmitArgument() {
    const UnitState& u = Unit();
    // One argument of three ";" fields, as the submit program reads it; a
    // ";" the dealer typed stays inside the title.
    return "Quorvex (" + LineField(u.CustomerName) + ") " + LineField(u.Comments) + ";" +
           SubmitPdfPath() + ";" + SubmitXmlPath();
}

void check_KD_MouseDown(frmRTF& preview) {
    const bool wasOn = preview.check_KD.Value() == forms::vbChecked;
    const std::string text = std::string(wasOn ? "This will turn OFF " : "This will turn ON ") +
                             "\"Order as KD\" for this and subsequent orders.\r\n"
                             "Select 'Cancel' to apply to this order only";
    // The click that follows the press flips the box itself.
    if (forms::MsgBox(text, forms::vbOKCancel) == forms::vbOK)
        modINI::Write(modINI::kOrderKD, wasOn ? "0" : "1", Unit().SettingsPath);
}

void Confirm_Click(frmRTF& preview) {
    if (preview.RefuseIncomplete()) return;
    UnitState& u = Unit();
    const std::vector<std::string>& pages = preview.PagePictures();
    // One argument of four ";" fields, as the confirmation program reads it.
    const std::string argument = LineField(OrderNumberBase()) + ";" +
                                 LineField(pages.empty() ? "" : pages.front()) + ";;" +
                                 LineField(u.Comments);
    u.ConfirmationSent = true;
    Trapped([&] { StartOutsideCommand(modINI::kConfirmProgram, {argument}); });
    PreviewHooks().Wait(2750);
    basic::IgnoringErrors([&] { preview.SavePdf(basic::Str(u.AllocationNumber)); });
}

void mnuDXF_Click(frmRTF&) {
    Trapped([] { StartOutsideCommand(modINI::kDxfProgram, {DxfXmlPath()}); });
}

void WriteDxfXml(frmRTF&) {
    pugi::xml_document handOff;
    pugi::xml_node items = handOff.append_child("Items");
    for (const auto& lite : Unit().GlassPieces) {
        if (!lite) continue;
        basic::IgnoringErrors([&] {
            (void)lite->Name();
            std::shared_ptr<pugi::xml_document> doc = lite->GlassXml();
            if (!doc) return;
            // Read in the document itself: a lite without a line number
            // (nothing but blanks counts as none) is not handed over.
            const pugi::xml_node line = SharedControls::FirstElementNamed(*doc, "LineNumber");
            const std::string number = basic::Replace(line.text().get(), "amp;", "");
            if (number.find_first_not_of(" \t\r\n") == std::string::npos) return;
            if (pugi::xml_node item = doc->select_node("//GlassItem").node())
                items.append_copy(item);
        });
    }
    // Rewritten on every activation; one that cannot be written is told
    // and the previous one stays whole.
    const std::string path = DxfXmlPath();
    // In-house installations do not make the quote folder at start-up.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!sys::IsFolder(folder)) basic::IgnoringErrors([&] { modINI::MakeFolder(folder); });
    std::ostringstream text;
    handOff.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string bytes = text.str();
    // Made again only when it would change: making the file was most of
    // this step, and a preview opened again on the same unit hands over the
    // same drawings.
    if (HoldsExactly(path, bytes)) return;
    std::string error;
    if (!sys::WriteFileAtomic(path, bytes, &error, sys::Sync::Remade))
        forms::MsgBox("The file " + path + " could not be written: " + error, forms::vbCritical,
                      "Print Preview");
}

}  // namespace hubara::PreviewOrders
