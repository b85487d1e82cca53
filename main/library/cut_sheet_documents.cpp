/*
 * Builds the cut sheet and the quote of the open form as one shared text and hands it to the
 * preview. Both print paths price the form first, stop if the height is invalid, then clear the
 * text and let each block append its lines in printing order. StartCutSheet must therefore run
 * before any block, since it empties the text and resets the page count. At the end ShowPreview
 * pads and cuts the text into pages and passes it to a replaceable step held by Documents, which
 * also holds the step that saves a quote.
 */
#include "main/library/cut_sheet_documents.h"

#include <algorithm>
#include <array>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/factory_files.h"
#include "main/library/finishes.h"
#include "main/library/layout_drawings.h"
#include "main/library/unit_file.h"
#include "main/pricing/stock_status.h"
#include "main/state/quote_store.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/print/printer.h"

namespace hubara::SharedControls {

namespace {

constexpr modINI::Setting kHideList{modINI::kCustomer, "HideList", "0"};
constexpr modINI::Setting kHideNet{modINI::kCustomer, "HideNet", "0"};
const std::string kRule(75, '=');
constexpr const char* kFramedTransomNote =
    "The Fixed Transom option used with a Framed door will NOT have a steam seal between the top "
    "rail of the door and bottom of the transom panel.";

std::string Caption(std::string_view control) { return ControlCaption(control); }

// " 6\" ", " 8\" Crescent " and so on, from the kit code in optCPull.
std::string PullSizeText() {
    const std::string kit = Caption(names::optCPull);
    for (const CPullDesign& d : kCPullDesigns) {
        if (kit != d.kitCode) continue;
        const std::string caption = d.caption;
        // The word is cut out of the caption: it starts after the first inch mark and space and
        // ends before " pull". In a caption of the form 8" Crescent pull, the mark is at position
        // 2, so Mid starts at 4 and Left keeps the 8 letters of Crescent.
        std::string word = basic::Mid(caption, basic::InStr(caption, "\" ") + 2);
        word = basic::Left(word, basic::InStr(word, " pull") - 1);
        std::string text = " " + std::to_string(d.span) + "\" ";
        // A plain C shape is not named, so only the span is printed for it.
        if (word != "C") text += word + " ";
        return text;
    }
    return {};
}

void Line(const std::string& text) { AddCutSheetLine(text); }
void Cell(const std::string& text, int width, bool lineBreak = false) {
    AddCutSheetCell(text, width, lineBreak);
}

bool SettingHides(const modINI::Setting& setting) {
    // Only "0" shows the price. Any other value, even "no", hides it.
    return modINI::Read(setting, Unit().SettingsPath) != "0";
}

void AddTransomLines() {
    const UnitState& u = Unit();
    if (u.TransomOption == 0) return;
    Line("");
    const std::string doorHeight = "Door Height : " + FormatDimension(u.DoorHeight);
    switch (u.TransomOption) {
        case 1:
            Cell(" Full Height Steam", 25, true);
            break;
        case 2:
            Cell(" w/ Fixed Transom ", 25);
            Line(doorHeight);
            if (u.DoorStyle == 1) {
                // The note is too long for one line. Left takes characters 1 to 76 and Mid goes on
                // from 77, so nothing is lost or printed twice.
                Line(basic::Left(kFramedTransomNote, 76));
                Line(basic::Mid(kFramedTransomNote, 77));
            }
            break;
        case 3:
            Cell(" w/ Operable Transom ", 25);
            Line(doorHeight);
            break;
        default:
            break;
    }
}

// Lines of the document: the empty line after the last break counts.
long CountLines(const std::string& text) {
    // Starts at 1 because text without a break is still one line. Two lines that each end in a
    // break count as 3.
    long n = 1;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++n;
    return n;
}

// The offset of the start of line `index` (0-based).
size_t LineStart(const std::string& text, long index) {
    size_t at = 0;
    for (long i = 0; i < index; ++i) at = text.find("\r\n", at) + 2;
    return at;
}

}  // namespace

// One table for the whole program, made on first use. Saving and previewing go through it, so a
// step replaced here takes effect in both print paths.
DocumentSteps& Documents() {
    static DocumentSteps steps;
    return steps;
}

// Ignores the number it is given and saves under an empty one, which asks for a new quote. Returns
// the new number, or an empty text after telling the user why the save failed.
std::string SaveAsNewQuote(const std::string&) {
    try {
        // The unit file is written again when the preview opens; this
        // first one means the row never stands without it.
        return UnitDBase::SaveQuote(
            "", [](const std::string& id) { return UnitDBase::WriteUnitXml(id); });
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
        return std::string();
    }
}

// The cases run from strongest to weakest: no door hides everything else, no handle kind leaves
// the bare style, and the combo uses its own caption. Otherwise the pull size goes before the
// handle kind, and it brings its own spaces.
std::string UnitStyleText() {
    const UnitState& u = Unit();
    if (u.NoDoor) return " No Door Option ";
    std::string style = UnitDBase::StyleText();
    if (u.HandleKind.empty()) return style;
    if (u.HandleKind == "Cp/Tb Combo") return style + " " + Caption(names::optCpTb);
    return style + " " + PullSizeText() + u.HandleKind;
}

void PrintCutSheet(const std::string& quoteNumber) {
    ProductForm* form = CurrentProductForm();
    if (!form) return;
    UnitState& u = Unit();
    {
        // One document from one state of the settings file, looked at once
        // and not once a setting; the preview reads it again as it opens.
        const ::modINI::ReadScope settings;
        u.PrintingQuote = true;
        form->Price_Click();
        u.PrintingQuote = false;
        // Tested after pricing and before the save question, so an invalid height neither saves a
        // quote nor touches the text of the last document.
        if (u.HeightInvalid == 1) return;
        // Comes before StartCutSheet, which prints the quote number that this call has just
        // settled.
        OfferQuoteSave(quoteNumber);
        StartCutSheet();
        FormatLayoutDimensions();
        form->CsLayout();
        AddUnitDescription();
        AddCustomerBlock();
        form->Cutsheet();
    }
    ShowPreview();
}

// The flag PrintingQuote stays on here while the blocks are built, until ShowPreview clears it,
// whereas PrintCutSheet drops it straight after pricing. The save question is asked inside
// AddQuoteTable, so the head of the document is already written by then.
void PrintQuote() {
    ProductForm* form = CurrentProductForm();
    if (!form) return;
    UnitState& u = Unit();
    {
        const ::modINI::ReadScope settings;
        u.PrintingQuote = true;
        form->Price_Click();
        if (u.HeightInvalid == 1) {
            // No preview follows to clear it, and it would keep the stock-glass
            // codes and the glass-cost question off until the next one.
            u.PrintingQuote = false;
            return;
        }
        StartCutSheet();
        FormatLayoutDimensions();
        form->CsLayout();
        AddUnitDescription();
        AddCustomerBlock();
        AddQuoteTable();
        AddConfirmationBlock();
        AddInternalUseBlock();
    }
    ShowPreview();
}

std::string OfferQuoteSave(const std::string& quoteNumber) {
    UnitState& u = Unit();
    std::string result;
    if (!u.QuoteNumber.empty()) {
        if (forms::MsgBox("Save changes to this quote?", forms::vbYesNo,
                          "Quote: " + u.QuoteNumber) == forms::vbYes) {
            // Nothing is written at this point: the number is kept, and the unit file is written
            // when the preview opens.
            result = u.QuoteNumber;
        } else if (forms::MsgBox("Save as New Quote number?", forms::vbYesNo) == forms::vbYes) {
            // The old number and export path are dropped before the save, so the step sees a unit
            // that no longer belongs to the old quote.
            u.QuoteNumber.clear();
            u.ExportPath.clear();
            result = Documents().SaveQuote(quoteNumber);
        }
    } else if (forms::MsgBox("Save to Quote database?", forms::vbYesNo) == forms::vbYes) {
        result = Documents().SaveQuote(quoteNumber);
    }
    // Also runs when every question was answered no. The result is then empty, and a unit that had
    // a quote number loses it.
    u.QuoteNumber = result;
    return result;
}

void StartCutSheet() {
    UnitState& u = Unit();
    CutSheetText().clear();
    u.PageNumber = 0;
    u.PartLineCount = 0;
    // A number is taken only when the unit has none, so printing the same unit again keeps its
    // allocation number.
    if (u.AllocationNumber == 0) NextAllocationNumber();
    Line("");
    // Without a number an empty line is written in its place, so the lines below stay where they
    // are.
    Line(u.AllocationNumber != 0
             ? "Allocation Procedure Number " + std::to_string(u.AllocationNumber)
             : std::string());
    if (!u.QuoteNumber.empty()) Line("Quote Number " + u.QuoteNumber);
    // Added without a line break, so the form's caption follows on the same line.
    if (u.TransomOption == 1) AddCutSheetText("STEAM  ", false);
    forms::Form* form = Unit().ActiveForm;
    Line(form ? form->Caption() : std::string());
}

void AddUnitDescription() {
    const UnitState& u = Unit();
    const std::string style = UnitStyleText();
    Line("");
    if (auto* warn = CurrentControl<forms::Control>(names::txtWarn);
        warn && ControlText(names::txtWarn).find('!') != std::string::npos)
        AddIndentedText("Has Warnings", 2, true);
    if (u.CoatingPrice != 0) {
        // The text printed is the tool tip of the coating box, so a form without that box prints
        // no coating line even when a price is set.
        if (auto* coating = CurrentControl<forms::Control>(names::ckQXT))
            AddIndentedText(
                coating->ToolTipText() + (u.CoatingWashPrice != 0 ? " - INCLUDE QXT Wash" : ""), 2,
                true);
    }
    Line("");
    Line("Qty: " + std::to_string(u.Qty) + basic::Space(21) +
         "Finish: " + FinishTextOf(u.FinishIndex) + " Color(" + u.CustomColor + ")");
    Cell("Height: " + u.UnitHeightText, 25);
    Line("   Style: " + style);
    AddTransomLines();
}

void AddCustomerBlock() {
    const UnitState& u = Unit();
    Line("");
    Cell("Customer Number", 16);
    // The label of 16 and the value of 29 make 45, the width of the single cells in the lines
    // below, so the right-hand column starts at the same place throughout.
    Cell(u.CustomerNumber, 29);
    Cell("Entered.... ", 12);
    Cell(u.Entered, 10, true);
    Cell("Customer Name.. " + u.CustomerName, 45);
    Line("Build Date. " + u.BuildDate);
    Cell("City, State.... " + u.City + ", " + u.State + ".", 45);
    Line("Ship  Date. " + u.ShipDate);
    Cell("Ship Via....... " + u.ShipVia, 45, true);
    // An empty cell of the same width moves the part number under the right-hand column.
    Cell("", 45);
    Line("Part " + u.PartNumber + ".." + u.PartNumber);
    Line("Comments:");
    Line(u.Comments);
}

void AddQuoteHead() {
    Line(kRule);
    AddIndentedText("Korvane Aluminum Products - Quote", 8, true);
    Line("");
}

void AddQuoteTable() {
    UnitState& u = Unit();
    // Must run first, since the stock code printed below is read from the unit state.
    LmoDoorPrint::BuildStockCode();
    AddQuoteHead();
    // A stock code with a dot in it is not printed, and an empty line takes its place. The prices
    // below are hidden in the same way, so the layout keeps its number of lines.
    Line(u.StockCode.find('.') != std::string::npos ? std::string()
                                                    : u.SizeClass + " Size   " + u.StockCode);
    Line("  Door   " + ControlText(names::DrBead) + " " + ControlText(names::DrGlass1));
    if (!IsDoorOnlyForm())
        Line("  Panels " + ControlText(names::PnBead) + " " + ControlText(names::PnGlass1));
    Line("");
    // Asks the save question and returns the number to print, which is empty if the user declines
    // or the save fails.
    const std::string number = OfferQuoteSave("");
    Line("Quote# ...... " + number + " / " + u.UserName);
    Line("Contact Name. " + u.ContactName);
    const bool hideList = HideListPrice();
    const bool hideNet = HideNetPrice();
    Line(hideList ? std::string() : "List Price...." + basic::Format(u.ListPrice, "$##.00"));
    // The factor is shown only when both prices are. Val reads the leading number of the caption,
    // so a caption without one prints as 0.000.
    Line(hideList || hideNet
             ? std::string()
             : "Factor........" + basic::Format(basic::Val(Caption(names::Factor)), "0.000"));
    Line(hideNet ? std::string() : "Net  Price...." + basic::Format(u.NetPrice, "$##.00"));
    Line("");
}

void AddConfirmationBlock() {
    Line(kRule);
    Line("******");
    AddIndentedText("Confirm all Dimensions, Configuration, Glass Type, Unit Color, Post", 2, true);
    AddIndentedText("Sign & Return to confirm as an order", 2, true);
    Line("******");
    Line("");
    Line("");
    Cell("Signature..____________________________", 35);
    Cell("     Date.......____________________________", 35, true);
    Line("");
    Cell("Ship Via ._________________________", 35);
    Cell("     PO/Job.....________________________", 35, true);
    Line("");
    Line("");
}

void AddInternalUseBlock() {
    Line("For Internal Use:");
    Line(kRule);
    Line("");
    Cell("Ship Date._________________________", 35);
    Cell("     Part#....._________________________", 35, true);
    Line("");
    // The blank cell puts the order number under the part number of the line above.
    Cell("", 35);
    Cell("     Order#.....____________________________", 35, true);
}

bool HideListPrice() { return SettingHides(kHideList); }
bool HideNetPrice() { return SettingHides(kHideNet); }

// Names are compared exactly, case included. Fhd011Sf depends on the unit: with transom option 0
// or 1 it counts as door only, but with 2 or 3, the fixed and operable transoms, the quote prints
// its panel line.
bool IsDoorOnlyForm() {
    static constexpr std::array<std::string_view, 10> kDoorOnly = {
        "Fhd010f", "Fhd011f", "Fhd011Ff", "Lmb010f", "Lqb010f",
        "Oxb010f", "Hvb010f", "Hvh010f",  "Hvp010f", "Tvb010f"};
    const std::string name = ActiveFormName();
    if (std::find(kDoorOnly.begin(), kDoorOnly.end(), name) != kDoorOnly.end()) return true;
    return name == "Fhd011Sf" && Unit().TransomOption <= 1 && Unit().TransomOption >= 0;
}

void ShowPreview() {
    Unit().PrintingQuote = false;
    // The preview tells each file it cannot write; anything else that stops
    // it is told here, so a failure never passes for a finished document.
    try {
        PaginatePreview(true);
        Documents().ShowPreviewForm(CutSheetText());
    } catch (const basic::RuntimeError& e) {
        forms::MsgBox(e.Description(), forms::vbCritical);
    }
}

// Gives the lines that fit on a page, or 0 when the printer cannot be asked, because errors are
// swallowed and the starting value stays.
int PageLineCount() {
    int lines = 0;
    basic::IgnoringErrors([&] {
        print::Printer& printer = print::CurrentPrinter();
        printer.SetFontTransparent(true);
        printer.SetFontName("Courier New");
        printer.SetFontSize(10);
        printer.SetOrientation(print::vbPRORPortrait);
        // Measured only after the font is set, since the height depends on it.
        const double lineHeight = printer.TextHeight("A");
        if (lineHeight <= 0) return;
        // Two lines are kept back and the result is capped at 60: room for 50 lines gives 48, and
        // room for 66 gives 60, not 64.
        lines = std::min<int>(basic::CInt(printer.ScaleHeight() / lineHeight - 2), 60);
    });
    return std::max(lines, 0);
}

void PaginatePreview(bool lastPage) {
    UnitState& u = Unit();
    std::string& text = CutSheetText();
    const long perPage = PageLineCount();
    for (;;) {
        const long p = ++u.PageNumber;
        const long n = CountLines(text);
        const long used = p == 1 ? n - 1 : n + p - 1;
        const long excess = used - (perPage * p - 1);
        // A page too long for the paper is cut where it is full and the rest
        // goes on the next page, so no line falls off the printout.
        if (perPage > 2 && excess > 0 && n - 1 - excess > 0) {
            // With 60 lines a page and 70 full lines on page 1, n is 71 and the excess 11, so the
            // label goes in at index 59. Page 1 then has 59 lines and its label, and the loop goes
            // on with page 2.
            text.insert(LineStart(text, n - 1 - excess), "Page " + std::to_string(p) + "~\r\n");
            continue;
        }
        for (long i = used; i <= perPage * p - 2; ++i) text += "\r\n";
        text += "Page " + std::to_string(p);
        // The mark after the page number is written only when another page follows, as in the cut
        // above.
        if (!lastPage) text += "~\r\n";
        return;
    }
}

}  // namespace hubara::SharedControls
