// Who each heavy-glass program is, as Hubara hands work over to it and as
// the program itself runs: its executable (also its running-copy name), its
// program word, the settings section that holds its hand-over keys, and the
// file type of its unit data files and quote rows. Hubara goes from a quote's
// file type to the program, the program's profile (heavyglass/common/profile/program.h)
// takes these rows as they stand.
#pragma once

#include <span>
#include <string_view>

namespace suite {

struct HeavyGlassProgram {
    const char* Binary;    // in the bin folder (or HeavyGlassFolder)
    const char* Word;      // the program word of its texts and file names
    const char* Section;   // where Hubara leaves the hand-over keys
    const char* FileType;  // of its unit data files and quote rows
};

inline constexpr HeavyGlassProgram kGlidaraProgram{
    .Binary = "glidara", .Word = "Glidara", .Section = "DereVevo", .FileType = "DereVevo"};
inline constexpr HeavyGlassProgram kSwingaraProgram{
    .Binary = "swingara", .Word = "Swingara", .Section = "Swingara", .FileType = "Swingara"};
inline constexpr HeavyGlassProgram kAxlaraProgram{
    .Binary = "axlara", .Word = "Axlara", .Section = "Axlara", .FileType = "Axlara"};
inline constexpr HeavyGlassProgram kTurnaraProgram{
    .Binary = "turnara", .Word = "Turnara", .Section = "Turnara", .FileType = "Turnara"};
inline constexpr HeavyGlassProgram kFixaraProgram{
    .Binary = "fixara", .Word = "Fixara", .Section = "Fixara", .FileType = "Fixara"};

// The five programs.
std::span<const HeavyGlassProgram* const> HeavyGlassPrograms();

// The program whose unit files carry `fileType` (compared exactly, as form
// names are); null for none.
const HeavyGlassProgram* HeavyGlassProgramOfFileType(std::string_view fileType);

}  // namespace suite
