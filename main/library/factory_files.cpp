/*
 * Numbers an in-house cut sheet and writes its allocation and glass text files. The parts and
 * glass lines gather in lists of the shared UnitState, and the two write functions turn each list
 * entry into one record line before a common helper replaces the file on disk. An AllocationNumber
 * of 0 in that state means no files are written. The number has to be drawn before lines are
 * added, because drawing it empties both lists and each glass line keeps a copy of the number.
 */
#include "main/library/factory_files.h"

#include <vector>

#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/sys/paths.h"
#include "suite/factory_records.h"

namespace hubara::SharedControls {

namespace {

constexpr const char* kTitle = "Factory Files";

// Folder and number are joined with nothing between them, so the folder path must already end in a
// separator.
std::string FilePath(const char* folder, int n) {
    return sys::FolderPath(folder) + std::to_string(n) + ".txt";
}

void DeleteIfPresent(const std::string& path) { modINI::FileExists(path, true); }

// Replaces the file of number n with `lines`, retiring the old number's
// file first; false (after telling the user) when it cannot be written.
bool WriteFactoryFile(const char* folder, int n, const std::vector<std::string>& lines) {
    // The old file of number n goes with the rename that replaces it.
    const std::string path = FilePath(folder, n);
    // The retired file goes before the new one is tried, so it is gone even when the write fails.
    // For number 3500 that is 1500.txt.
    DeleteIfPresent(FilePath(folder, RetiredAllocationNumber(n)));
    // A missing folder is not made here: the factory reads a set place, and
    // a folder made elsewhere would hide the files from it.
    std::string error = "the folder is missing";
    // With a missing folder the second half does not run, so the message keeps the text set above;
    // otherwise WriteFactoryRecords can put its own reason into error.
    const bool written =
        sys::IsFolder(sys::FolderPath(folder)) && suite::WriteFactoryRecords(path, lines, &error);
    if (!written)
        forms::MsgBox("The factory file " + path + " could not be written (" + error + ").",
                      forms::vbExclamation, kTitle);
    return written;
}

// A quote, a dealer and a failed counter all leave number 0, so the write functions return here
// without a second message.
bool WritesFactoryFiles() {
    const UnitState& u = Unit();
    return u.InHouse && u.AllocationNumber != 0;
}

}  // namespace

// Steps 2000 back round the 9000 numbers from 1000 to 9999: 3000 gives 1000, 2999 wraps to 9999
// and 1000 to 8000.
int RetiredAllocationNumber(int n) { return n < 3000 ? n + 7000 : n - 2000; }

void NextAllocationNumber() {
    UnitState& u = Unit();
    // Set to 0 first, so that each early return below leaves the unit without a number instead of
    // with the last one.
    u.AllocationNumber = 0;
    u.AllocationLines.clear();
    u.AllocationLineCount = 0;
    u.GlassLines.clear();
    u.GlassLineCount = 0;
    if (!u.InHouse || u.PrintingQuote) return;

    const std::string settings = u.SettingsPath;
    std::optional<long> n;
    try {
        // The counter goes from 9998 to 9999 and from 9999 back to 1000, so the step stays within
        // the int16_t stored below.
        n = modINI::TakeNextNumber(settings, modINI::kAllocN.section, modINI::kAllocN.key,
                                   modINI::kAllocN.defaultValue,
                                   [](long k) { return k > 9998 ? 1000 : k + 1; });
    } catch (const basic::RuntimeError&) {
        forms::MsgBox("The allocation counter AllocN in section general of " + settings +
                          " is not a number. The cut sheet has no allocation number.",
                      forms::vbExclamation, kTitle);
        return;
    }
    if (!n) {
        forms::MsgBox("No allocation number could be taken from " + settings + ".",
                      forms::vbExclamation, kTitle);
        return;
    }
    u.AllocationNumber = static_cast<int16_t>(*n);
    // Numbers come round again, so a PDF left under this one by an earlier cut sheet is removed.
    DeleteIfPresent(sys::FolderPath(sys::kCutSheetsFolder) + std::to_string(*n) + ".pdf");
}

void WriteAllocationFile() {
    if (!WritesFactoryFiles()) return;
    const UnitState& u = Unit();
    if (IsAllocationListEmpty()) {
        forms::MsgBox("Allocations missing");
        return;
    }
    std::vector<std::string> lines;
    // The heading line is marked by "!" and needs both numbers; with either one empty the file
    // starts at the first part.
    if (!u.CustomerNumber.empty() && !u.PartNumber.empty())
        lines.push_back("!" + suite::FactoryRecord({u.CustomerNumber, u.PartNumber}));
    for (const AllocationRecord& r : u.AllocationLines) {
        // Index is kept as text and written one higher, so "0" becomes record 1.
        lines.push_back(suite::FactoryRecord({std::to_string(basic::CLng(basic::Val(r.Index)) + 1),
                                              r.AllocationNumber, r.Quantity, r.Part, r.Length,
                                              r.FinishCode, r.Comment}));
    }
    WriteFactoryFile(sys::kAllocationsFolder, u.AllocationNumber, lines);
}

void WriteGlassFile() {
    // A unit without glass is passed over silently, while an empty allocation list above is
    // reported.
    if (!WritesFactoryFiles() || IsGlassListEmpty()) return;
    const UnitState& u = Unit();
    std::vector<std::string> lines;
    for (const GlassRecord& r : u.GlassLines) {
        // The door mark ends the record with a blank.
        lines.push_back(suite::FactoryRecord({std::to_string(basic::CLng(basic::Val(r.Index)) + 1),
                                              r.AllocationNumber, r.Quantity, r.Thickness,
                                              r.GlassType, r.Width, r.Height, r.Edge, r.DoorMark}) +
                        " ");
    }
    WriteFactoryFile("CutSheets/glass", u.AllocationNumber, lines);
}

void AddGlassRecord(const std::string& quantity, const std::string& thickness,
                    const std::string& glassType, const std::string& width,
                    const std::string& height, const std::string& edge,
                    const std::string& doorMark) {
    UnitState& u = Unit();
    // A Qty of 0 counts as 1 to avoid dividing by zero; a quantity of "4" with Qty 2 is stored as
    // 2 for each unit.
    const double units = u.Qty != 0 ? u.Qty : 1;
    // The count before the increment is the Index, so the first line is "0" and WriteGlassFile
    // numbers it 1.
    u.GlassLines.push_back({std::to_string(u.GlassLineCount), std::to_string(u.AllocationNumber),
                            basic::Str(basic::Val(quantity) / units), thickness, glassType, width,
                            height, edge, doorMark});
    ++u.GlassLineCount;
}

bool IsAllocationListEmpty() { return Unit().AllocationLines.empty(); }
bool IsGlassListEmpty() { return Unit().GlassLines.empty(); }

}  // namespace hubara::SharedControls
