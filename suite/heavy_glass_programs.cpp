/*
 * Keeps pointers to the five program rows in one fixed table and finds a program by scanning that
 * table for an exact file type.
 */
#include "suite/heavy_glass_programs.h"

namespace suite {

std::span<const HeavyGlassProgram* const> HeavyGlassPrograms() {
    static constexpr const HeavyGlassProgram* kAll[] = {
        &kTurnaraProgram, &kSwingaraProgram, &kAxlaraProgram, &kGlidaraProgram, &kFixaraProgram};
    return kAll;
}

const HeavyGlassProgram* HeavyGlassProgramOfFileType(std::string_view fileType) {
    for (const HeavyGlassProgram* p : HeavyGlassPrograms())
        if (fileType == p->FileType) return p;
    return nullptr;
}

}  // namespace suite
