// Module HeightConvert: the unit-height entry of the bypass and framed door
// forms. cmbUnitHeight takes a length or one of the line's stock height
// codes; a converter turns it into UnitHeight, asks whether to use the
// special stock height where a stock door of that width (and glass) has
// one, and remembers the answer while the program runs. Called by the
// forms' cmbUnitHeight, txtDoorWidth and DrGlass1 handlers.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hubara::HeightConvert {

// The lines' converters; each works on the open form's cmbUnitHeight and
// ends with the form's Display.
void ConvertLmbHeight();
void ConvertLqbHeight();
void ConvertOxbHeight();
void ConvertHvbHeight();
void ConvertTvbHeight();
void ConvertHvpHeight();
void ConvertHvhHeight();

// The special-height question: asked when key or width differ from the
// remembered ones, else the remembered height is returned. `reset` -1
// forgets the remembered key and width first.
double SpecialHeightPrompt(const std::string& key, const std::string& width, double special,
                           double common, int reset);
// Forgets the question's memory (a new program run).
void ForgetSpecialHeight();

// One height code of a line: its common height and the door widths (and
// glass) with a special stock height.
struct SpecialCase {
    std::vector<double> widths;
    std::vector<std::string> glasses;  // empty: any glass
    std::string key;
    double height = 0;
    bool alwaysAsks = false;
    // No height is known for this case: the entry is refused.
    bool noHeight = false;
};
struct HeightCode {
    std::vector<std::string> codes;
    double common = 0;
    std::vector<SpecialCase> specials;
};
// The codes of a line ("Lmb", "Lqb", "Oxb", "Hvb", "Tvb", "Hvp", "Hvh");
// empty for another line.
const std::vector<HeightCode>& HeightCodesOf(const std::string& line);

}  // namespace hubara::HeightConvert
