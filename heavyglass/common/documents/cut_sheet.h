// The heavy-glass cut-sheet viewer frmMLine and its document
// (CutSheetDocument): the unit turned into page pictures, 7.5 x 10 inch
// drawings in twips saved as JPEG files and shown one at a time. The build
// (cover, quote page, unit recap, parts page, one glass page per lite), the
// in-house factory output made during it, and closing, which deletes the
// pictures, are here; the page contents are pages.cpp and parts_pages.cpp,
// the outputs (print, PDF, Word, mail, submit, drawing hand-off) outputs.cpp.
// All five programs run it with their profile's texts; what a product draws
// its own way (the unit description, the cut-out templates) it gives
// through HeavyGlassForm. The product form's DisplayCutsheet opens it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/draw/first_page.h"
#include "platform/forms/form.h"
#include "suite/output_path.h"
#include "suite/printer_choice.h"

namespace draw {
class Canvas;
class Picture;
}  // namespace draw

namespace heavyglass {

class GlassPiece;

// The price texts the pages print, each the amount and its label or empty.
struct CutSheetPrices {
    std::string List, Labor, PowderCoat, Coating, Net, CustomerGlass, KdPlusGlass;
    double PartsTotal = 0;  // unfactored
};

// The pages' state while the viewer is open.
struct CutSheetDocument {
    std::vector<std::string> Pages;  // page pictures in page order
    std::string CoverPicture, RecapPicture, QuotePicture;
};

class frmMLine : public forms::Form {
  public:
    // A page: 7.5 x 10 inches in twips.
    static constexpr double kPageWidth = 10800;
    static constexpr double kPageHeight = 14400;

    frmMLine();
    ~frmMLine() override;

    forms::ComboBox& cmbMyPrinters = Add<forms::ComboBox>("cmbMyPrinters", {.width = 3585});
    forms::Label& Label2 =
        Add<forms::Label>("Label2", {.caption = "Page", .sameRow = true, .width = 480});
    forms::ComboBox& cmbPage = Add<forms::ComboBox>("cmbPage", {.sameRow = true, .width = 900});
    forms::Label& Label3 =
        Add<forms::Label>("Label3", {.caption = "of ", .sameRow = true, .width = 700});
    forms::ComboBox& cmbAddress =
        Add<forms::ComboBox>("cmbAddress", {.sameRow = true, .width = 3225});
    forms::CommandButton& SendE =
        Add<forms::CommandButton>("SendE", {.caption = "Email ", .sameRow = true});
    forms::CommandButton& cmdDelete =
        Add<forms::CommandButton>("cmdDelete", {.caption = "Delete Address", .sameRow = true});
    forms::CommandButton& Command2 =
        Add<forms::CommandButton>("Command2", {.caption = "This Page"});
    forms::CommandButton& Command1 =
        Add<forms::CommandButton>("Command1", {.caption = "Cutsheet", .sameRow = true});
    forms::CommandButton& cmdQuotePrint =
        Add<forms::CommandButton>("cmdQuotePrint", {.caption = "Quote", .sameRow = true});
    forms::CommandButton& Confirm =
        Add<forms::CommandButton>("Confirm", {.caption = "Confirmation", .sameRow = true});
    forms::CommandButton& cmdSubmit =
        Add<forms::CommandButton>("cmdSubmit", {.caption = "Submit Order", .sameRow = true});
    forms::CheckBox& check_KD = Add<forms::CheckBox>(
        "check_KD", {.caption = "Submit order as KD ", .sameRow = true, .width = 2200});
    forms::CommandButton& Close =
        Add<forms::CommandButton>("Close", {.caption = "Close", .sameRow = true});
    forms::PictureBox& picture1 =
        Add<forms::PictureBox>("picture1", {.width = 11895, .height = 5655});
    forms::PictureBox& Document = Add<forms::PictureBox>(
        "Document", {.in = &picture1, .width = kPageWidth, .height = kPageHeight});
    forms::ScrollBar& VScroll1 = Add<forms::ScrollBar>("VScroll1", {.sameRow = true});
    forms::ScrollBar& HScroll1 = Add<forms::ScrollBar>("HScroll1");

    forms::Menu& mnuFile = AddMenu("mnuFile", "&File");
    forms::Menu& mnuOutlook = AddMenu("mnuOutlook", "Email with Outlook", &mnuFile);
    forms::Menu& SaveCSw = AddMenu("SaveCSw", "Save as Word.doc", &mnuFile);
    forms::Menu& mnuSavePdf = AddMenu("mnuSavePdf", "Save as PDF", &mnuFile);
    forms::Menu& mnuExport = AddMenu("mnuExport", "Export", &mnuFile);
    // The running program names and words these two.
    forms::Menu& mnuPrintOne = AddMenu("mnuPrintOne", PrintOneCaption(), &mnuFile);
    forms::Menu& mnuEdit = AddMenu("mnuEdit", "Edit");
    forms::Menu& mnuReturnAddress = AddMenu(ReturnEmailMenu(), "Return Email Address", &mnuEdit);
    forms::Menu& mnuDXF = AddMenu("mnuDXF", "Create DXF");

    // --- the document ---------------------------------------------------------
    const CutSheetDocument& Doc() const { return doc_; }
    int PageCount() const { return static_cast<int>(doc_.Pages.size()); }
    // Every page of the last build was drawn and saved.
    bool Complete() const { return complete_; }
    // True, after telling the dealer which page failed, when the sheet is
    // not complete: nothing is printed, saved or sent from it.
    bool RefuseIncomplete() const;
    void ResetDocument();
    // The page list grows by one and the page chooser by its number.
    void AddPage();
    // <user>-<program word>-<six hex digits of the time>.jpg, one no page of
    // this document and no file of the cutsheets folder holds.
    std::string NewPictureFileName();
    static std::string PadLeft(const std::string& text, char fill, int length);
    // The page surface (Document's raster, in twips).
    draw::Picture& Page();
    // Builds every page, then the factory files; false when a page could not
    // be drawn or saved, after naming the file: the pages made until then
    // stay, and the factory gets nothing.
    bool BuildDocument();

    // --- the pages (pages.cpp, parts_pages.cpp) -------------------------------
    void ClearPage();
    void PrintPageHeader(const std::string& kind);
    void PrintPageTitle();
    void PrintOrderHeaderBlock(bool noDetail, bool noCustomer);
    void PaintUnitPicture();
    void PrintUnitLine(const std::string& title);
    void PrintPriceLines();
    void PrintConfirmBlock();
    void PrintPageNumber();
    void CoverPage();
    void QuotePage();
    // The quote page for the quote print; false, told, when its picture
    // could not be made.
    bool DrawQuotePage();
    void UnitRecapPage();
    void PartsListPage();
    void PrintPartLine(size_t row);
    // The header's cut pieces, long point to long point, when the headers
    // are mitered on a header top.
    void PrintHeaderPieces();
    void PrintGlassTotals();
    // The glass order sheet of the lite at index `p` (1-based) of GlassPieces.
    void PrintGlassPage(size_t p);
    void PrintGlassPriceItems(size_t p);
    void PrintCutoutNote();
    // The title of the unit line: the profile's unit words, the finish and
    // the door glass.
    std::string UnitTitle(bool cover) const;

    // --- outputs (outputs.cpp) --------------------------------------------------
    // Writes the files of `pages` kept in memory only, for an output that
    // reads files or hands them to another program; false, told, when one
    // could not be written.
    static bool WritePageFiles(const std::vector<std::string>& pages);
    void FillPrinterList();
    void SelectPrinter(const std::string& deviceName);
    void PrintCurrentPage();
    void PrintAllPages();
    void PrintQuote();
    // 1 when the PDF was written: cutsheets/<name>.pdf, or the file the
    // save dialog gives for an empty name.
    int SavePdf(const std::string& name);
    int SaveWordDocument();
    void WriteDxfXml();
    // The return address, the mailed and submitted PDF and data file; false
    // when one is missing, after telling why: nothing leaves without them.
    bool PrepareSend();
    void SendE_Click();
    void cmdSubmit_Click();
    void Confirm_Click();
    void check_KD_MouseDown();
    void cmdDelete_Click();
    void mnuOutlook_Click();
    void mnuExport_Click();
    void mnuDXF_Click();
    // The order number up to its first "-".
    std::string OrderNumberPrefix() const;
    // The argument of the submit program.
    std::string SubmitArgument() const;

    // The text drawn on each page of the page list.
    const std::vector<forms::PageText>* DrawnPages() const override { return &pageTexts_; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
    void cmbPage_Click();
    void Close_Click() { Unload(); }

    // Text top of the page below the unit line (twips).
    double TextTop = 0;
    // The outside prices, read when the viewer opens.
    CutSheetPrices Prices;

  private:
    static const char* ReturnEmailMenu();
    static const char* PrintOneCaption();
    suite::PrinterChoice printers_{cmbMyPrinters};

    void Wire();
    // The path in the cutsheets folder of the name NewPictureFileName gives.
    std::string NewPicturePath();
    // Saves the page surface as a new page picture; the path.
    std::string SavePagePicture();
    // Ends a page of the page list: its number, its picture, the repaint.
    void FinishListedPage();
    // Keeps what the last page of the page list drew since it was cleared.
    void KeepPageText();
    // The page just saved, when it is page 1, stays as drawn for the screen.
    void KeepIfFirst();
    void FactoryOutput(size_t index, const GlassPiece& lite);
    void SaveUnitFiles();
    void PaintPicture(const draw::Picture& pic, double x, double y);
    // Prints the texts in column `column`, each on its own line, skipping empty ones.
    void PrintLines(int column, std::initializer_list<const std::string*> lines);
    void PrintPagePicture(const std::string& path, bool first);

    CutSheetDocument doc_;
    std::vector<forms::PageText> pageTexts_;
    size_t pageLogStart_ = 0;  // the page surface's log entry its page began with
    draw::FirstPage firstPage_;
    bool built_ = false;
    bool complete_ = false;
    // The pages of the build and the factory files they give.
    suite::CutSheetFiles files_{"Cut Sheet"};
};

// The price texts of the running unit.
CutSheetPrices CurrentPrices();

}  // namespace heavyglass
