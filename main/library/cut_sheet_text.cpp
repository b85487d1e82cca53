/*
 * Builds a document as one growing string, held in a static that lives as long as the program and
 * is emptied by nothing here. The text writers end in Append, which breaks up typed page markers
 * before adding to that string. A row is made by successive cell calls, and its last call adds the
 * line break. Part rows, hardware cells and the glass heading also push allocation records into
 * the shared unit state, so calling them changes more than the text.
 */
#include "main/library/cut_sheet_text.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/dimensions.h"
#include "main/library/part_codes.h"
#include "main/library/price_display.h"
#include "main/pricing/hardware.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace hubara::SharedControls {

namespace {

constexpr const char* kLineBreak = "\r\n";

// Only the pagination starts a line with a page's marker ("Page 3~"): a
// typed text that would read as one, a comment's line break before it
// included, gets a blank before it.
std::string WithoutPageMarks(std::string text, bool atLineStart) {
    for (size_t at = text.find("Page "); at != std::string::npos; at = text.find("Page ", at + 1)) {
        // Position 0 has no character before it to look at, so the caller says whether the
        // document stands at a line start.
        if (at == 0 ? !atLineStart : text[at - 1] != '\n') continue;
        size_t end = at + 5;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        // At least one digit and the "~" are needed: "Page 3~" becomes " Page 3~", while "Page ~"
        // and "Page 3" stay. The increment steps over the new blank, so the search resumes behind
        // this match.
        if (end > at + 5 && end < text.size() && text[end] == '~') text.insert(at++, " ");
    }
    return text;
}

void Append(const std::string& text, bool lineBreak) {
    std::string& doc = CutSheetText();
    doc += WithoutPageMarks(text, doc.empty() || doc.back() == '\n');
    if (lineBreak) doc += kLineBreak;
}

std::string LeftCell(const std::string& value, int width) {
    // Padding by the full width before cutting gives the exact width for short and long values
    // alike: "AB" in 4 becomes "AB" and two blanks.
    return basic::Left(CellValueText(value) + basic::Space(width), width);
}

// A length of 0 prints as an empty column.
std::string LengthText(double length) {
    return length == 0 ? std::string() : FormatDimension(length);
}

std::string GlassOnForm() {
    const std::string name = ActiveFormName();
    if (IsPanelOnlyForm(name)) return basic::Trim(ControlText(names::PnGlass1));
    return ControlText(names::DrGlass1);
}

std::string CoatingName() {
    // The coating's name is kept in the tooltip of the form's check control; a form without that
    // control gives an empty name.
    forms::Control* box = CurrentControl<forms::Control>(names::ckQXT);
    return box ? box->ToolTipText() : std::string();
}

}  // namespace

std::string& CutSheetText() {
    static std::string text;
    return text;
}

std::string CellValueText(const std::string& value) {
    if (!basic::IsNumeric(value)) return value;
    // Numeric text goes through a double, so "007" loses its leading zeros. This applies to part
    // numbers in cells too, but allocation records keep the part as passed.
    return basic::Str(basic::CDbl(value));
}

void AddCutSheetLine(const std::string& text) { Append(basic::Left(text, 79), true); }

void AddCutSheetText(const std::string& text, bool lineBreak) { Append(text, lineBreak); }

void AddIndentedText(const std::string& text, int indent, bool lineBreak) {
    Append(basic::Space(indent) + text, lineBreak);
}

void AddCutSheetCell(const std::string& value, int width, bool lineBreak) {
    Append(LeftCell(value, width), lineBreak);
}

void AddCutSheetColumn(const std::string& value, bool lineBreak) {
    AddCutSheetCell(value, 14, lineBreak);
}

void AddCenteredCell(const std::string& value, int width, bool lineBreak) {
    const std::string text = CellValueText(value);
    const long rest = width - basic::Len(text);
    if (rest <= 0) {
        Append(basic::Left(text, width), lineBreak);
        return;
    }
    // For "3" in width 10 the rest is 9: half is 4.5, rounded to 4 after and 5 before. A rest of 7
    // gives 4 after and 3 before.
    const long after = basic::CLng(rest / 2.0);
    Append(basic::Space(rest - after) + text + basic::Space(after), lineBreak);
}

void AddPartLine(int quantity, const std::string& part, const std::string& description,
                 double length, const std::string& comment, bool noRecord) {
    UnitState& u = Unit();
    if (part == "116" && u.No116) return;
    AddCenteredCell(std::to_string(quantity), 10, false);
    AddCutSheetCell(part, 16, false);
    AddCutSheetCell(description, 14, false);
    AddCutSheetCell(LengthText(length), 10, false);
    AddCutSheetLine(basic::Left(comment, 27));
    // Rows printed without a record are counted too, but a skipped "116" is not.
    ++u.PartLineCount;
    if (noRecord) return;
    // Rows show the pieces for the whole order, records the pieces per unit: 6 pieces for 3 units
    // are recorded as 2. A quantity of 0 counts as 1 to keep the division valid.
    const double units = u.Qty != 0 ? u.Qty : 1;
    AddAllocationRecord(quantity / units, part, static_cast<float>(length), comment);
}

void AddHardwareLine(const std::string& part, int count) {
    if (count == 0) count = 1;
    const UnitState& u = Unit();
    // The cell multiplies by the order quantity, the record below does not: 3 pieces for 2 units
    // print as "(6)" and are recorded as 3.
    AddCutSheetCell(part + " (" + std::to_string(u.Qty * count) + ")", 14, false);
    AddAllocationRecord(count, HardwarePartNumber(part), 0, "");
}

std::string HardwarePartNumber(const std::string& part) {
    if (part.find('-') != std::string::npos) return part;
    const std::string kitPrefix = PartCode("CPullKitPrefix");
    // Exactly three characters are compared, so a longer kit number is recognised only when the
    // configured prefix has three characters.
    if (!kitPrefix.empty() && basic::Left(part, 3) == kitPrefix) return part;
    return PartCode("HardwarePrefix") + part;
}

void AddAllocationRecord(double quantity, const std::string& part, float length,
                         const std::string& comment) {
    UnitState& u = Unit();
    // The index is the count before it is raised, and the finish code is read at this moment, so
    // FinishIndex must be set before parts are written.
    u.AllocationLines.push_back({std::to_string(u.AllocationLineCount),
                                 std::to_string(u.AllocationNumber), basic::Str(quantity), part,
                                 basic::StrSingle(length), FinishCode(), comment});
    ++u.AllocationLineCount;
}

std::string FinishCode() {
    // The hardware digit of the finish; a finish without one counts as plain.
    const std::string digit = Hardware::FinishDigit(Unit().FinishIndex);
    return digit.empty() ? "0" : digit;
}

void AddExtrusionHeader() {
    AddCutSheetLine("");
    AddCutSheetLine("P A N E L   E X T R U S I O N S");
    AddCutSheetLine("");
    // The widths 10, 16, 14 and 10 must match those in AddPartLine, or the titles no longer stand
    // over their columns.
    AddCenteredCell(" PCS", 10, false);
    AddCutSheetCell("KVJ", 16, false);
    AddCutSheetCell("DESCRIPTION", 14, false);
    AddCutSheetCell("LENGTH", 10, false);
    AddCutSheetCell("COMMENT", 14, true);
}

void AddGlassHeader() {
    const UnitState& u = Unit();
    AddCutSheetLine("");
    std::string heading = "G L A S S : ";
    if (u.CoatingPrice != 0) heading += CoatingName();
    if (u.CoatingWashPrice > 0) heading += " - INCLUDE QXT WASH";
    AddCutSheetLine(heading);
    AddCutSheetLine("");
    AddCenteredCell(" PCS", 10, false);
    AddCutSheetCell("TYPE", 14, false);
    AddCutSheetCell("", 14, false);
    AddCutSheetCell("WIDTH", 10, false);
    AddCutSheetCell("HEIGHT", 10, false);
    AddCutSheetLine("BEAD PER UNIT");
    // The coating is recorded with quantity -1 and the wash with 1. Calling this header twice for
    // one unit would record both again.
    if (u.CoatingPrice != 0) AddAllocationRecord(-1, CoatingCode(), 0, "QXT COATING");
    if (u.CoatingWashPrice > 0) AddAllocationRecord(1, "QXT WASH", 0, "");
    const std::string glass = GlassOnForm();
    if (glass == "Aquatex")
        AddCutSheetLine("--->  NOTE: Contact Customer Service to price Aquatex Glass <---");
    else if (glass == "Rain")
        AddCutSheetLine("--->  NOTE: Contact Customer Service to price Rain Glass <---");
}

}  // namespace hubara::SharedControls
