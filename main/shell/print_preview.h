// The print preview frmRTF ("Print Preview") of Hubara: it turns the cut
// sheet or quote text of its box Box into JPEG page pictures (text pages,
// then one page per drawn glass lite), shows them one at a time, prints them,
// lets the user edit the text, and saves them as PDF or Word
// (pdf_word_output.cpp). ShowPreview of the text writers opens it modally;
// e-mail, submit and confirmation are preview_mail.cpp's; the factory files
// and the unit data file are written through PreviewHooks(), which tests
// replace. Also the scratch form PicForm
// the glass lites draw their shop drawings on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "main/library/factory_files.h"
#include "main/shell/preview_mail.h"
#include "platform/basic/step.h"
#include "platform/draw/first_page.h"
#include "platform/forms/form.h"
#include "suite/output_path.h"
#include "suite/printer_choice.h"

namespace draw {
class Picture;
}
namespace forms {
class FormRegistry;
}
namespace print {
struct CupsPrinters;
}

namespace hubara {

class frmRTF;
class GlassPiece;

// Never shown: a glass lite draws its shop drawing on Doc2, with Label7 for
// the size text.
class PicForm : public forms::Form {
  public:
    PicForm();
    forms::PictureBox& Doc2 = Add<forms::PictureBox>("Doc2", {.width = 9900, .height = 11000});
    forms::Label& Label7 = Add<forms::Label>("Label7", {.caption = "Panel Size"});
};

// The unit data file under a quote or order number, with the hand-edit
// mark of the loaded preview.
void WritePreviewUnitXml(const std::string& name);
// Sleeps the fixed waits of closing and confirming.
void SleepMilliseconds(int milliseconds);

// The preview's writes of the files a cut sheet leaves behind and its
// waits: the library's and the mail module's, which a test may replace.
struct PreviewSteps {
    // In-house factory files of the allocation number.
    basic::Step<void()> WriteAllocationFile{"Preview.WriteAllocationFile",
                                            SharedControls::WriteAllocationFile};
    basic::Step<void()> WriteGlassFile{"Preview.WriteGlassFile", SharedControls::WriteGlassFile};
    // One glass line: quantity, thickness, glass type, width, height, edge
    // text (the picture path of a glass page), door mark.
    basic::Step<void(const std::string& quantity, const std::string& thickness,
                     const std::string& glassType, const std::string& width,
                     const std::string& height, const std::string& edge,
                     const std::string& doorMark)>
        AddGlassRecord{"Preview.AddGlassRecord", SharedControls::AddGlassRecord};
    basic::Step<void(const std::string& name)> WriteUnitXml{"Preview.WriteUnitXml",
                                                            WritePreviewUnitXml};
    // The drawing hand-off file, written on every activation.
    basic::Step<void(frmRTF& preview)> WriteDxfXml{"Preview.WriteDxfXml",
                                                   PreviewOrders::WriteDxfXml};
    // E-mail: sets UseOutlook.
    basic::Step<void()> ReadOutlookOption{"Preview.ReadOutlookOption",
                                          modOutlook::ReadOutlookOption};
    // The fixed wait after the confirmation program starts, in milliseconds.
    basic::Step<void(int milliseconds)> Wait{"Preview.Wait", SleepMilliseconds};
};
PreviewSteps& PreviewHooks();

class frmRTF : public forms::Form {
  public:
    // Page pictures in twips: 8 x 10.6 inches for text, 8 x 10.5 for glass;
    // every page goes to paper at 250, 250 in 11520 x 15120.
    static constexpr double kPageWidth = 11520;
    static constexpr double kTextPageHeight = 15264;
    static constexpr double kGlassPageHeight = 15120;
    static constexpr double kPrintLeft = 250;
    static constexpr double kPrintTop = 250;
    static constexpr double kPrintHeight = 15120;

    frmRTF();
    ~frmRTF() override;

    // --- controls -----------------------------------------------------------
    forms::CommandButton& Command1 = Add<forms::CommandButton>("Command1", {.caption = "Cutsheet"});
    forms::CommandButton& Command2 =
        Add<forms::CommandButton>("Command2", {.caption = "This Page", .sameRow = true});
    forms::CommandButton& Close =
        Add<forms::CommandButton>("Close", {.caption = "Close", .sameRow = true});
    forms::Label& Label2 =
        Add<forms::Label>("Label2", {.caption = "Page", .sameRow = true, .width = 500});
    forms::ComboBox& cmbPage = Add<forms::ComboBox>("cmbPage", {.sameRow = true, .width = 900});
    forms::Label& Label3 = Add<forms::Label>("Label3", {.caption = "of ", .sameRow = true});
    forms::ComboBox& cmbMyPrinters =
        Add<forms::ComboBox>("cmbMyPrinters", {.sameRow = true, .width = 3000});
    forms::CheckBox& check_KD =
        Add<forms::CheckBox>("check_KD", {.caption = "Submit order as KD ", .width = 2000});
    forms::ComboBox& cmbAddress =
        Add<forms::ComboBox>("cmbAddress", {.sameRow = true, .width = 3000});
    forms::CommandButton& cmdDelete =
        Add<forms::CommandButton>("cmdDelete", {.caption = "Delete Address", .sameRow = true});
    forms::CommandButton& SendE =
        Add<forms::CommandButton>("SendE", {.caption = "Email ", .sameRow = true});
    forms::CommandButton& cmdSubmit =
        Add<forms::CommandButton>("cmdSubmit", {.caption = "Submit Order", .sameRow = true});
    forms::CommandButton& Confirm =
        Add<forms::CommandButton>("Confirm", {.caption = "Confirmation", .sameRow = true});
    forms::CommandButton& cmdSetOrder =
        Add<forms::CommandButton>("cmdSetOrder", {.caption = "Set Order Number", .sameRow = true});
    forms::CommandButton& cmdSO =
        Add<forms::CommandButton>("cmdSO", {.caption = "S / O", .sameRow = true});
    forms::PictureBox& picture1 =
        Add<forms::PictureBox>("picture1", {.width = 12000, .height = 8000});
    forms::PictureBox& Document = Add<forms::PictureBox>(
        "Document", {.in = &picture1, .width = kPageWidth, .height = kTextPageHeight});
    forms::ScrollBar& VScroll1 = Add<forms::ScrollBar>("VScroll1", {.sameRow = true});
    forms::ScrollBar& HScroll1 = Add<forms::ScrollBar>("HScroll1");
    forms::RichTextBox& Box = Add<forms::RichTextBox>("Box");

    forms::Menu& mnuFile = AddMenu("mnuFile", "&File");
    forms::Menu& mnuOutlook = AddMenu("mnuOutlook", "Email with Outlook", &mnuFile);
    forms::Menu& SaveCSw = AddMenu("SaveCSw", "Save as Word.doc", &mnuFile);
    forms::Menu& mnuPDFSave = AddMenu("mnuPDFSave", "Save as PDF", &mnuFile);
    forms::Menu& mnuExport = AddMenu("mnuExport", "Export xml", &mnuFile);
    forms::Menu& mnuPrintOne = AddMenu("mnuPrintOne", "Print this page", &mnuFile);
    forms::Menu& mnuEdit = AddMenu("mnuEdit", "&Edit");
    forms::Menu& cmdModify = AddMenu("cmdModify", "Modify", &mnuEdit);
    forms::Menu& cmdDone = AddMenu("cmdDone", "Done", &mnuEdit);
    forms::Menu& mnuReturnAddress = AddMenu("mnuReturnAddress", "Email Return Address", &mnuEdit);
    forms::Menu& mnuDXF = AddMenu("mnuDXF", "Create DXF");
    forms::Menu& mnuPrint = AddMenu("mnuPrint", "&Print");

    // --- public members -----------------------------------------------------
    // The text was edited since the preview opened.
    bool Modified() const { return modified_; }
    void SetModified(bool v) { modified_ = v; }
    // The page pictures in page order (text pages, then glass pages).
    const std::vector<std::string>& PagePictures() const { return pages_; }
    // Every page of the last build was written. When one was not, or while
    // the text is being modified (the pictures are gone until Done), nothing
    // is printed, saved, e-mailed or submitted from the pages:
    // RefuseIncomplete tells the dealer why and gives true.
    bool PagesComplete() const { return files_.Complete(); }
    bool RefuseIncomplete() const;
    // Text pages of a document text: a page ends at each of the writer's
    // markers "Page " + n + "~" and a line break (n = 1, 2, ... at the start
    // of a line), never at the same words typed into a comment; the last
    // page is the rest of the text.
    static int CountTextPages(const std::string& text);
    // The pages' font opened and measured ahead, while the dealer reads the
    // start form: a process's first sheet would otherwise wait for it.
    static void PrepareFirstSheet();
    // The text drawn on each text page: the text up to and including the
    // page's marker, without its first two characters.
    static std::vector<std::string> SplitTextPages(const std::string& text);

    // --- events ---------------------------------------------------------------
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
    void Box_Change();
    void cmbPage_Click();
    void cmbMyPrinters_Click();
    void HScroll1_Change();
    void VScroll1_Change();
    void Command1_Click();
    void Command2_Click();
    void mnuPrintOne_Click();
    void cmdModify_Click();
    void cmdDone_Click();
    void Close_Click();
    // PDF, Word and export (pdf_word_output.cpp).
    void mnuPDFSave_Click();
    void SaveCSw_Click();
    void mnuExport_Click();

    // --- procedures -----------------------------------------------------------
    // The pages with `logo` on each (none when null); without it, with the
    // logo PageLogo finds.
    void BuildTextPages(const draw::Picture* logo);
    void BuildGlassPages(const draw::Picture* logo);
    void BuildTextPages() { BuildTextPages(PageLogo().get()); }
    void BuildGlassPages() { BuildGlassPages(PageLogo().get()); }
    // The glass pages' factory copies and then the allocation and glass
    // files, only from a sheet whose every page was written: all or none.
    void WriteFactoryFiles();
    // The logo of every page of a build: the program folder's
    // CutsheetLogo.bmp, else the built-in one; null when the settings hide
    // it. PaintLogo paints it on the page (nothing for null).
    std::shared_ptr<const draw::Picture> PageLogo() const;
    void PaintLogo(const draw::Picture* logo);
    // The active form's plan sketch on page 1, beside the text `body`.
    void PaintPlanPicture(const std::string& body, const draw::Picture* logo);
    void PaintOrderStamp();
    void PaintDates();
    // Both tell a job the printer did not take; PrintAllPages says whether
    // it was taken.
    bool PrintAllPages();
    void PrintCurrentPage();
    // The printer list (suite::PrinterChoice): the dealer waits for the
    // print server only when opening the list or printing.
    void FillPrinterList();
    void SelectPrinter(const std::string& deviceName);
    // The path of a page picture file in the cut-sheet folder not used by
    // this preview and not on disk. The folder is listed once a build.
    std::string NewPicturePath();
    // The word of Hubara's page pictures (suite::PagePictureName).
    static constexpr const char* kPictureWord = "LmoHinge";
    // `text` padded on the left with `fill` to `length` characters; a longer
    // text keeps its last `length` characters.
    static std::string PadLeft(const std::string& text, const std::string& fill, long length);
    // Writes the page pictures as a PDF: ProgramFolder/cutsheets/<name>.pdf,
    // or the file chosen in a save dialog for an empty name. 1 when written.
    int SavePdf(const std::string& name);
    // Writes the page pictures as a Word document chosen in a save dialog.
    // 1 when written.
    int SaveWordDoc();

  private:
    draw::Picture& Page();
    void NewPage(double heightTwips);
    // False (the dealer told) when the page picture cannot be written; the
    // build then stops, since the page list cannot be made whole.
    bool SaveAsNextPage();
    // The glass page's factory copies, its picture and glass-order XML,
    // kept for WriteFactoryFiles.
    void WriteGlassCopies(const std::shared_ptr<GlassPiece>& lite, const std::string& base);

    void ListPictureFolder();
    void DeletePagePictures();
    void ShowFirstPage();
    void PrintPage(int pageNumber);
    std::shared_ptr<const draw::Picture> LoadPagePicture(int pageNumber) const;

    bool modified_ = false;
    bool editing_ = false;
    int textPageCount_ = 0;
    std::vector<std::string> pages_;
    // Page 1 as drawn, while its picture file stands.
    draw::FirstPage firstPage_;
    // The pages of the last build and the factory files they give.
    suite::CutSheetFiles files_{"Print Preview"};
    // The cut-sheet folder and its entries as listed for this build; empty
    // until the build's first page picture is named.
    std::string pictureFolder_;
    std::vector<std::string> pictureFolderNames_;
    // Lites whose glass line this preview has recorded (rebuilding the
    // pages must not order a lite twice).
    std::set<int> recordedLites_;
    suite::PrinterChoice printers_{cmbMyPrinters};
};

// The preview the text writers compose into: the default instance, created
// on first use (and again after it unloaded).
frmRTF& DefaultPreview();
// The preview that registered itself at its load (the e-mail address list
// fills it); null when none is loaded.
frmRTF* LoadedPreview();
// The loaded preview's text was edited by hand; false without one.
bool LoadedPreviewModified();

// Adds "frmRTF" to a program's form registry.
void RegisterPreviewForms(forms::FormRegistry& registry);

}  // namespace hubara
