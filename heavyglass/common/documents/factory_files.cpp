/*
 * Collects the allocation and glass records of one cut sheet in the unit state and writes them as
 * numbered text files. NextAllocationNumber has to run first: it empties both lists and sets the
 * number that AddAllocation and AddGlassRecord copy into each record. The two write functions then
 * turn the lists into lines and hand them to WriteFactoryFile. A number of 0 means none was drawn,
 * and then nothing is written.
 */
#include "heavyglass/common/documents/factory_files.h"

#include <optional>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/sys/paths.h"
#include "suite/factory_records.h"

namespace heavyglass::SharedControls {

namespace {

using SharedVariables::Unit;

bool WritesFiles() { return Start().InHouse && Unit().AllocationNumber != 0; }

std::string FileOf(const char* folder, int n) {
    return sys::FolderPath(folder) + std::to_string(n) + ".txt";
}

// Writes the lines under the number, after deleting the retired number's
// file; the rename of the atomic writer replaces this number's.
void WriteFactoryFile(const char* folder, const std::vector<std::string>& lines) {
    // The number picks both files: 5000 removes 3000.txt and writes 5000.txt, while 1500 removes
    // 8500.txt. The old file is already gone if the write then fails and raises the error.
    const int n = Unit().AllocationNumber;
    modINI::FileExists(FileOf(folder, RetiredAllocationNumber(n)), true);
    const std::string path = FileOf(folder, n);
    std::string error;
    if (!suite::WriteFactoryRecords(path, lines, &error))
        throw basic::RuntimeError(75, "The factory file " + path + " cannot be written: " + error);
}

}  // namespace

// Numbers run from 1000 to 9999, a cycle of 9000, so going back 2000 from below 3000 is the same
// as adding 7000: 1000 gives 8000 and 2999 gives 9999, while 3000 gives 1000.
int RetiredAllocationNumber(int n) { return n < 3000 ? n + 7000 : n - 2000; }

void NextAllocationNumber() {
    UnitState& u = Unit();
    // Cleared before anything can fail, so each early return below leaves the number at 0 and no
    // records of the previous cut sheet.
    u.AllocationNumber = 0;
    u.Allocations.clear();
    u.GlassRecords.clear();
    if (!Start().InHouse) return;
    const std::string settings = Start().SettingsPath;
    std::optional<long> n;
    try {
        // The step is passed in as a function: 9998 goes to 9999, and 9999 goes back to 1000.
        n = modINI::TakeNextNumber(settings, modINI::kGeneral, modINI::kAllocN, "1000",
                                   [](long k) { return k > 9998 ? 1000 : k + 1; });
    } catch (const basic::RuntimeError&) {
        forms::MsgBox("The allocation counter AllocN in section general of " + settings +
                          " is not a number. The cut sheet has no allocation number.",
                      forms::vbExclamation);
        return;
    }
    if (!n) {
        forms::MsgBox("No allocation number could be taken from " + settings + ".",
                      forms::vbExclamation);
        return;
    }
    u.AllocationNumber = static_cast<int32_t>(*n);
    // Numbers come round again, so documents saved under this one in an earlier cycle are removed
    // before the new cut sheet can be mistaken for them.
    for (const char* ext : {".doc", ".pdf"})
        modINI::FileExists(sys::FolderPath(sys::kCutSheetsFolder) + std::to_string(*n) + ext, true);
}

void AddAllocation(const std::string& quantity, const std::string& part, float length,
                   const std::string& comment) {
    UnitState& u = Unit();
    // The line is the list size before the push, so it counts from 0; the write functions add 1.
    // The colour is read now, so a later change of finish does not reach records already added.
    u.Allocations.push_back({std::to_string(u.Allocations.size()),
                             std::to_string(u.AllocationNumber), quantity, part,
                             basic::StrSingle(length), AllocationColor(), comment});
}

void AddGlassRecord(const std::string& quantity, const std::string& thickness,
                    const std::string& glassType, const std::string& extra1,
                    const std::string& extra2, const std::string& picture) {
    UnitState& u = Unit();
    u.GlassRecords.push_back({std::to_string(u.GlassRecords.size()),
                              std::to_string(u.AllocationNumber), quantity, thickness, glassType,
                              extra1, extra2, picture});
}

// Two different answers stand for no code: "0" when the program has no colour table, and an empty
// text when it has one but no finish is selected, the list is not found or the position lies past
// the table.
std::string AllocationColor() {
    const Program* program = Start().Program;
    if (!program || !program->AllocationColors) return "0";
    forms::Form* form = ActiveWindow();
    auto* finish = form ? form->Find<forms::ComboBox>(names::cmbColor) : nullptr;
    const int i = finish ? finish->ListIndex() : -1;
    return i >= 0 && i < program->AllocationColorCount ? program->AllocationColors[i] : "";
}

void WriteAllocationFile() {
    if (!WritesFiles()) return;
    const UnitState& u = Unit();
    // Missing allocations are reported, whereas WriteGlassFile passes over an empty list silently.
    if (u.Allocations.empty()) {
        forms::MsgBox("Allocations missing");
        return;
    }
    std::vector<std::string> lines;
    // The leading line marked "!" is written only when both texts are filled; otherwise the file
    // starts with the first record.
    if (!u.customernumb.empty() && !u.ordpart.empty())
        lines.push_back("!" + suite::FactoryRecord({u.customernumb, u.ordpart}));
    // Lines are stored as text from 0, so "0" is written as 1 and "1" as 2.
    for (const AllocationRecord& r : u.Allocations)
        lines.push_back(suite::FactoryRecord({std::to_string(basic::CLng(basic::Val(r.Line)) + 1),
                                              r.AllocationNumber, r.Quantity, r.Part, r.Length,
                                              r.Color, r.Comment}));
    WriteFactoryFile(sys::kAllocationsFolder, lines);
}

void WriteGlassFile() {
    if (!WritesFiles() || Unit().GlassRecords.empty()) return;
    std::vector<std::string> lines;
    for (const GlassRecord& r : Unit().GlassRecords)
        lines.push_back(suite::FactoryRecord({std::to_string(basic::CLng(basic::Val(r.Line)) + 1),
                                              r.AllocationNumber, r.Quantity, r.Thickness,
                                              r.GlassType, r.Extra1, r.Extra2, r.Picture}));
    WriteFactoryFile("CutSheets/glass", lines);
}

}  // namespace heavyglass::SharedControls
