// The in-house factory files of a heavy-glass cut sheet (module
// SharedControls): the allocation number, drawn from the settings counter
// AllocN that all six programs share, the allocation and glass records the
// viewer adds, and the two comma-separated files written under the number.
// Dealers get no number and no files.
#pragma once

#include <string>
#include <vector>

namespace heavyglass::SharedControls {

// Empties both lists and, for an in-house user, draws the next number
// (1000 to 9999, then 1000 again) under the settings lock; deletes an
// earlier cut sheet's Cutsheets/<n>.doc and .pdf. A counter that is no
// number or cannot be written is told, and the number stays 0.
void NextAllocationNumber();

// One allocation record: line, number, quantity, part, length, colour code, comment.
void AddAllocation(const std::string& quantity, const std::string& part, float length,
                   const std::string& comment);
// One glass record: line, number, quantity, thickness, glass type, two
// further texts, picture path.
void AddGlassRecord(const std::string& quantity, const std::string& thickness,
                    const std::string& glassType, const std::string& extra1,
                    const std::string& extra2, const std::string& picture);

// The allocation colour code of the unit: "0", or by the finish list's
// position where the program's profile gives codes for it (Glidara).
std::string AllocationColor();

// The number whose files go when number n is written (2000 back in the cycle).
int RetiredAllocationNumber(int n);

// cutsheets/allocations/<n>.txt and cutsheets/glass/<n>.txt, for an
// in-house user with a number; "Allocations missing" without records. A
// file that cannot be written raises a RuntimeError naming it.
void WriteAllocationFile();
void WriteGlassFile();

}  // namespace heavyglass::SharedControls
