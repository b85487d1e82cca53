// The cut-sheet text writers of module SharedControls: cut sheets and quotes
// are composed as fixed-pitch text (Courier New 10), line by line, and the
// print preview turns the text into page pictures. Whole lines are cut to
// 79 characters; cells are left-aligned or centred in a fixed width; the
// parts row and the hardware column also record each part for the in-house
// factory files. Every cut-sheet writer of the library, of pricing and of
// the configuration forms appends through these; nothing else writes the
// text.
#pragma once

#include <string>

namespace hubara::SharedControls {

// The document being composed: lines separated by CR LF.
std::string& CutSheetText();

// The first 79 characters of `text` and a line break.
void AddCutSheetLine(const std::string& text);
// The whole text, then a line break when `lineBreak`.
void AddCutSheetText(const std::string& text, bool lineBreak);
// `indent` spaces and the text, then a line break when `lineBreak`.
void AddIndentedText(const std::string& text, int indent, bool lineBreak);
// The value left-aligned in exactly `width` characters (cut or padded); a
// value that reads as a number is written in its plain number form.
void AddCutSheetCell(const std::string& value, int width, bool lineBreak);
// The same with width 14.
void AddCutSheetColumn(const std::string& value, bool lineBreak);
// The value centred in exactly `width` characters: the spaces after it are
// half the rest, rounded halves to even, the spaces before it the others.
void AddCenteredCell(const std::string& value, int width, bool lineBreak);

// One parts row (quantity centred in 10, part 16, description 14, length
// 10, the first 27 characters of the comment); counted in PartLineCount and
// recorded per unit unless `noRecord`. Part "116" is left off entirely
// while No116 is set.
void AddPartLine(int quantity, const std::string& part, const std::string& description,
                 double length, const std::string& comment, bool noRecord = false);
// One 14-character hardware cell "part (Qty x count)" without a line break
// (a count of 0 is 1); records count pieces per unit.
void AddHardwareLine(const std::string& part, int count = 0);
// The catalogue number of a hardware item: with the hardware family prefix
// unless it holds a dash or is a C-pull kit.
std::string HardwarePartNumber(const std::string& part);
// Appends an allocation record with the next index, the allocation number
// and the finish code.
void AddAllocationRecord(double quantity, const std::string& part, float length,
                         const std::string& comment);
// The one-character finish code of FinishIndex for the factory files.
std::string FinishCode();

// The extrusion heading and its column titles.
void AddExtrusionHeader();
// The glass heading with the coating, its column titles, the coating
// records and the glass notes.
void AddGlassHeader();

// The text of a cell value: plain number form for a numeric text.
std::string CellValueText(const std::string& value);

}  // namespace hubara::SharedControls
