// The in-house factory files of a cut sheet: the allocation number, a
// sequence shared by all six programs through the settings key AllocN, and
// the two comma-separated files written under it when the preview opens,
// the allocation file (every part of the unit) and the glass file (every
// lite to cut). Quotes and dealers get no number and no files.
#pragma once

#include <string>

namespace hubara::SharedControls {

// Empties the allocation and glass lists and, for an in-house user outside
// a quote, draws the next number (1000..9999, then 1000 again) under the
// settings lock.
void NextAllocationNumber();
// CutSheets/allocations/<n>.txt and CutSheets/glass/<n>.txt; each write
// retires the files of the number 2000 back in the cycle. A folder that is
// missing or cannot be written is told in a message naming the file.
void WriteAllocationFile();
void WriteGlassFile();
// One glass line: the quantity is divided by Qty.
void AddGlassRecord(const std::string& quantity, const std::string& thickness,
                    const std::string& glassType, const std::string& width,
                    const std::string& height, const std::string& edge,
                    const std::string& doorMark);
bool IsAllocationListEmpty();
bool IsGlassListEmpty();
// The number whose files are deleted when number n is written.
int RetiredAllocationNumber(int n);

}  // namespace hubara::SharedControls
