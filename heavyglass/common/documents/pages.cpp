// The page header every cut-sheet page starts with (logo and title, page
// heading, order-header block, unit picture), the unit line and the price
// lines, and the three pages that are mostly header: the cover, the quote
// page (sign and return) and the unit recap.
#include <cmath>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/documents/cut_sheet.h"
#include "heavyglass/common/documents/product_pages.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/sys/paths.h"
#include "suite/cut_sheet_logo.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

constexpr draw::Color kBlack = 0;
constexpr draw::Color kDarkRed = draw::RGB(192, 0, 0);
constexpr draw::Color kDarkPurple = draw::RGB(64, 0, 64);
// Twips a pixel.
constexpr double kTwips = 15;

// Also resets the colour to black, so a caller that wants another one sets it afterwards, as the
// order block does with dark red.
void BodyFont(draw::Canvas& c) {
    c.SetFontName("Verdana");
    c.SetFontSize(8.25);
    c.SetFontBold(true);
    c.SetForeColor(kBlack);
}

bool SettingIsZero(const char* section, const char* key) {
    // A missing setting reads as "0", so the parts behind the Hide settings are shown until a
    // setting holds something else.
    return Settings::Text(section, key, "0") == "0";
}

forms::Form* FormWindow() { return ActiveWindow(); }

std::string CutSheetNumber() {
    // The quote number goes first; the order number stands in only while there is none.
    return Unit().CutSheetQuote.empty() ? Unit().ordnumber : Unit().CutSheetQuote;
}

}  // namespace

std::string frmMLine::UnitTitle(bool cover) const {
    const PageRules* pages = RunningPages();
    // Pages with a title style of their own ignore the cover flag. Elsewhere the cover has its own
    // unit word, and default rules serve a program without page rules.
    if (pages && pages->StyleTitle) return PivotUnitTitle(*pages);
    const Program& p = RunningProgram();
    return PivotUnitTitle(pages ? *pages : PageRules{}, cover ? p.CoverUnitWord : p.UnitWord);
}

void frmMLine::PaintPicture(const draw::Picture& pic, double x, double y) {
    Page().PaintPicture(pic, x, y);
}

void frmMLine::PrintPageHeader(const std::string& kind) {
    draw::Picture& c = Page();
    c.SetCurrentX(0);
    c.SetCurrentY(0);
    PrintPageTitle();
    // PrintPageTitle has moved the pen and changed font and colour, so all of them are set again
    // for the heading.
    c.SetCurrentY(300);
    c.SetFontName("Arial");
    c.SetFontSize(12);
    c.SetFontBold(true);
    c.SetForeColor(kBlack);
    const std::string quote = " Quote# " + Unit().CutSheetQuote;
    if (kind == "Cover") {
        c.SetCurrentX(75);
        c.Print("Cover Page");
        c.Print(quote);
        PrintOrderHeaderBlock(true, false);
        // The cover needs a pic2 box in the window to show a picture. The form may then draw its
        // own at (0, 3000); if there is no form or it declines, the content of pic2 goes to the
        // same spot.
        if (forms::Form* f = FormWindow())
            if (auto* pic2 = f->Find<forms::PictureBox>(names::pic2)) {
                HeavyGlassForm* form = ActiveForm();
                if (!form || !form->DrawCutSheetPicture(Page(), 0, 3000))
                    if (auto p = pic2->Picture()) PaintPicture(*p, 0, 3000);
            }
        return;
    }
    // The glass sheet goes without the quote number, the customer's name and city, the detail rows
    // and the unit picture.
    if (kind == "GlassHeader") {
        c.SetCurrentX(75);
        c.Print("Glass Order Sheet");
        PrintOrderHeaderBlock(true, true);
        return;
    }
    const char* heading = kind == "UnitRecap"   ? "Unit Recap Page"
                          : kind == "QuotePage" ? "Confirm Quote as Order"
                          : kind == "PartsList" ? "Parts Page"
                                                : nullptr;
    // A kind not listed above gets the title only, with no heading and no order block.
    if (!heading) return;
    c.SetCurrentX(75);
    c.Print(heading);
    c.Print(quote);
    PrintOrderHeaderBlock(kind == "QuotePage", false);
    PaintUnitPicture();
}

void frmMLine::PrintPageTitle() {
    draw::Picture& c = Page();
    if (SettingIsZero("Customer", "HideLogo")) {
        auto logo = suite::CutSheetLogo(Start().ProgramFolder, kPageWidth, kPageHeight);
        // The width is in hundredths of a millimetre, and 1440/2540, about 0.57, turns that into
        // twips. The logo's right edge so lands near x 10040 whatever its size: one 5000 wide
        // starts at 10040 - 2850 = 7190.
        if (logo) PaintPicture(*logo, 10040 - 0.57 * logo->HiMetricWidth(), 550);
    }
    c.SetCurrentX(4000);
    c.SetCurrentY(50);
    c.SetFontName("Times New Roman");
    c.SetFontSize(18);
    c.SetFontBold(true);
    c.SetForeColor(kDarkPurple);
    const UnitState& u = Unit();
    const std::string title = RunningProgram().PageTitle + std::string(" ") + CutSheetNumber();
    const PageRules* pages = RunningPages();
    // With a half-inch note in its page rules, a program prints the bare title; the others get the
    // glass thickness, 1/2" or 3/8", in front of it.
    const char* halfNote = pages ? pages->HalfInchNote : nullptr;
    c.Print(halfNote ? title : (u.TvnHalf ? "1/2" : "3/8") + std::string("\"") + title);
    // The extra line has a different test for each case: with a note it depends on TvnPnlHalf
    // alone, without one it needs a 3/8" unit with LPnlHalf or RPnlHalf set.
    if (halfNote ? u.TvnPnlHalf : !u.TvnHalf && (u.LPnlHalf || u.RPnlHalf)) {
        c.SetFontSize(14);
        c.SetCurrentX(4000);
        c.Print(halfNote ? halfNote : "3/8\" door with 1/2\" panels");
    }
    if (u.Pellor) {
        c.SetFontSize(12);
        c.SetCurrentX(3500);
        c.Print(Start().CoatingTip);
    }
}

void frmMLine::PrintOrderHeaderBlock(bool noDetail, bool noCustomer) {
    draw::Picture& c = Page();
    c.SetFontName("Courier New");
    c.SetFontSize(9);
    c.SetForeColor(kBlack);
    constexpr double kStep = 195;
    const UnitState& u = Unit();
    double y = 1000;
    // Captures y by reference, so each call moves the next row down by 195: the first block stands
    // at 1000, 1195 and 1390. Setting y to 2000 starts the second block.
    auto line = [&](double x, const std::string& text) {
        c.SetCurrentX(x);
        c.SetCurrentY(y);
        c.Print(text);
        y += kStep;
    };
    line(4200, "Build Date   " + u.BuildDate);
    line(4200, "Ship Date    " + u.ShipDate);
    line(4200, "Ship Via     " + u.ordship);
    y = 2000;
    line(6300, "Order Number     " + u.ordnumber + (u.Complaint == "1" ? "  COMPLAINT" : ""));
    line(6300, "Customer Number  " + u.customernumb);
    if (!noCustomer) {
        line(6300, "Customer Name    " + u.customername);
        line(6300, "City, St         " + u.customercity + ", " + u.customerstat);
    }
    line(6300, "Comment/Job Name " + u.Comments);
    if (!noDetail) {
        // Leaves two rows free. With the customer rows printed, the comment is at 2780 and y at
        // 2975, so the entry date lands at 3365 and the part number at 3560.
        y += 2 * kStep;
        line(6300, "Date Entered     " + u.Entered);
        line(6300, "Part Number      " + u.ordpart);
        forms::Form* f = FormWindow();
        forms::TextBox* box = nullptr;
        if (f) {
            // At most one of the two boxes is printed, and the error goes before the warning. An
            // error counts only with a "!" in its text; a warning needs more than 36 characters
            // and must not be hidden by the setting.
            auto* error = f->Find<forms::TextBox>(names::txtError);
            auto* warn = f->Find<forms::TextBox>(names::txtWarn);
            if (error && basic::InStr(error->Text(), "!") > 0)
                box = error;
            else if (warn && warn->Text().size() > 36 && SettingIsZero("Customer", "HideWarning"))
                box = warn;
        }
        if (box) {
            BodyFont(c);
            c.SetForeColor(kDarkRed);
            // DrawText is given pixels while the box sizes are in twips, hence the division by 15.
            // A box 3000 by 1500 twips starts 200 pixels left of the page edge and ends at 600 +
            // 100 = 700.
            const int right = static_cast<int>(kPageWidth / kTwips);
            c.DrawText(box->Text(), right - static_cast<int>(box->Width() / kTwips), 350, right,
                       600 + static_cast<int>(box->Height() / kTwips),
                       draw::DT_WORDBREAK | draw::DT_NOPREFIX);
            c.SetForeColor(kBlack);
        }
    }
    // This font stays on the page for whatever is printed next without setting its own.
    c.SetFontSize(8.25);
    c.SetFontName("Verdana");
}

void frmMLine::PaintUnitPicture() {
    // A missing window, box or picture is passed over, and the glass-only mark below is still
    // drawn.
    if (forms::Form* f = FormWindow())
        if (auto* pic1s = f->Find<forms::PictureBox>(names::pic1s))
            if (auto p = pic1s->Picture()) PaintPicture(*p, 800, 2500);
    if (!Unit().glassOnly) return;
    draw::Picture& c = Page();
    c.SetForeColor(kDarkRed);
    // Escapement counts tenths of a degree, so 450 slants the text by 45 degrees. It has to go
    // back to 0, or later text on the page would slant too.
    c.SetFontEscapement(450);
    c.TextOut(125, 290, "  GLASS ONLY  ");
    c.SetFontEscapement(0);
    c.SetForeColor(kBlack);
}

void frmMLine::PrintUnitLine(const std::string& title) {
    // UnitRecapPage places its description from this value, at 3240 + 2000 = 5240, so the unit
    // line has to be printed before it.
    TextTop = 3240;
    draw::Picture& c = Page();
    BodyFont(c);
    c.SetCurrentX(255);
    c.SetCurrentY(2205);
    c.PrintTab(5);
    c.Print(std::to_string(Unit().Qty) + " unit(s)");
    c.PrintTab(5);
    c.Print(title, false);
    if (Unit().glassOnly) {
        c.SetFontSize(10);
        c.PrintTab(43);
        c.Print("GLASS ONLY");
        c.SetFontSize(8);
    }
    // The door line's own panels name their KD box in the title.
    const auto titled = [&title](const char* word) { return basic::InStr(title, word) > 0; };
    // "Door" must be the whole title, while "Fixed" and "Extra" may stand anywhere in it. Customer
    // glass brings the note whatever the title is.
    const bool kd = (title == "Door" && SharedVariables::DoorKD()) ||
                    (titled("Fixed") && FormTicked(names::ckFixedKD)) ||
                    (titled("Extra") && FormTicked(names::ckExtraKD));
    if (SharedVariables::UsesCustomerGlass() || kd) {
        // Without the glass-only mark the title's line is still open, and this empty print ends
        // it.
        c.Print("");
        c.PrintTab(5);
        c.Print("Customer Supplies Glass - Produce as KD");
    }
}

void frmMLine::PrintLines(int column, std::initializer_list<const std::string*> lines) {
    for (const std::string* line : lines) {
        // An empty line takes no row, so the lines after it move up.
        if (line->empty()) continue;
        Page().PrintTab(column);
        Page().Print(*line);
    }
}

void frmMLine::PrintPriceLines() {
    draw::Picture& c = Page();
    c.SetFontSize(9);
    // Column 3 lies left of x 255: the block starts at the left so that its
    // first line stays at y 900.
    c.SetCurrentX(0);
    c.SetCurrentY(900);
    c.SetForeColor(kBlack);
    // The list and net blocks are hidden independently. The list price keeps its row even when
    // empty; the other prices drop out.
    if (SettingIsZero("Customer", "HideList")) {
        c.PrintTab(3);
        c.Print(Prices.List);
        PrintLines(3, {&Prices.Labor, &Prices.PowderCoat, &Prices.Coating});
    }
    if (SettingIsZero("Customer", "HideNet"))
        PrintLines(3, {&Prices.Net, &Prices.CustomerGlass, &Prices.KdPlusGlass});
}

void frmMLine::PrintConfirmBlock() {
    draw::Picture& c = Page();
    // Everything below is placed by line feeds from here, so a line more or less moves all the
    // fields under it.
    c.SetCurrentY(6240);
    c.SetCurrentX(0);
    c.SetFontSize(9);
    const std::string rule(18, '_');
    for (const char* line :
         {"", "=============================================================", "******",
          "Confirm all dimensions, configuration, glass type, unit color, etc. on Unit Recap page.",
          "Sign off on this page and return both to confirm this as an order.", "******"})
        c.Print(line);
    // Prints blank lines, then one or two labels with a rule each on the same row. A false second
    // argument keeps the pen on the row; without b the first rule ends the row itself.
    auto pair = [&](int blanks, const char* a, const char* b) {
        for (int i = 0; i < blanks; ++i) c.Print("");
        c.PrintTab(4);
        c.Print(a, false);
        c.PrintTab(15);
        c.Print(rule, !b);
        if (!b) return;
        c.PrintTab(40);
        c.Print(b, false);
        c.PrintTab(51);
        c.Print(rule);
    };
    pair(2, "Tevana", "Date");
    pair(2, "Ship Via", "PO/Job");
    for (int i = 0; i < 4; ++i) c.Print("");
    c.PrintTab(10);
    c.Print("For Internal Use:");
    c.Print("=============================================================");
    pair(2, "Ship Date", "Part#");
    pair(2, "Order#", nullptr);
}

void frmMLine::PrintPageNumber() {
    draw::Picture& c = Page();
    c.SetCurrentX(kPageWidth - 1750);
    c.SetCurrentY(kPageHeight - 700);
    // Prints the number of pages so far, which fits the page being drawn only while it is the last
    // one added.
    c.Print("Page " + std::to_string(PageCount()));
}

void frmMLine::CoverPage() {
    const bool withSheet = Settings::Number(Start().Program->Section, "CoverCutsheet", "1") == 1;
    const bool withQuote = Settings::Number(Start().Program->Section, "CoverQuote", "1") == 1;
    // The cover serves two uses: as a page of the cut sheet and as the front page of the printed
    // quote. With both settings off nothing is drawn and the page list stays as it is.
    if (!withSheet && !withQuote) return;
    // When only the quote wants the cover, no page is added: it is drawn just to keep its picture
    // for PrintQuote.
    if (withSheet) AddPage();
    ClearPage();
    PrintPageHeader("Cover");
    PrintUnitLine(UnitTitle(true));
    PrintPriceLines();
    const std::string text = FormValue(names::CoverText);
    // In pixels again, for DrawText: the cover text gets a strip 95 pixels high, from 120 to 25
    // above the bottom edge, and wraps inside it.
    const int w = static_cast<int>(kPageWidth / kTwips), h = static_cast<int>(kPageHeight / kTwips);
    Page().DrawText(text, 25, h - 120, w - 50, h - 25, draw::DT_WORDBREAK | draw::DT_NOPREFIX);
    if (withSheet) KeepPageText();
    doc_.CoverPicture = SavePagePicture();
    // The last entry is the page added above, so this must not run without withSheet: it would
    // replace another page.
    if (withSheet) doc_.Pages.back() = doc_.CoverPicture;
    KeepIfFirst();
    Document.Refresh();
}

void frmMLine::QuotePage() {
    ClearPage();
    PrintPageHeader("QuotePage");
    PrintUnitLine(UnitTitle(false));
    PrintConfirmBlock();
    // Kept apart from the page list, so the quote page is not counted or printed with the cut
    // sheet.
    doc_.QuotePicture = SavePagePicture();
}

void frmMLine::UnitRecapPage() {
    AddPage();
    ClearPage();
    PrintPageHeader("UnitRecap");
    PrintUnitLine(UnitTitle(false));
    PrintPriceLines();
    // The price lines have left the pen near the top and the font at 9, so position and size are
    // set before the description.
    Page().SetCurrentX(0);
    Page().SetCurrentY(TextTop + 2000);
    Page().SetFontSize(8);
    if (HeavyGlassForm* form = ActiveForm()) PrintUnitDescription(*form, Page());
    Page().SetFontSize(9);
    FinishListedPage();
    // The recap is the last page in the list at this point; its entry is kept as well because
    // PrintQuote prints the recap ahead of the quote page.
    doc_.RecapPicture = doc_.Pages.back();
}

}  // namespace heavyglass
