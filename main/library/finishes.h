// Finishes of module SharedControls: the finish vocabulary (FinishIndex, its
// colour text and part-number digit), the finish list of each product line
// (FillColorList) and the colour-choice handler every form's cmbColors runs
// (ApplyColorChoice), which switches off what a finish rules out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hubara::SharedControls {

inline constexpr int16_t kSilver = 0;
inline constexpr int16_t kSatinSilver = 1;
inline constexpr int16_t kGold = 2;
inline constexpr int16_t kBrushedBronze = 3;
inline constexpr int16_t kCustomPainted = 6;
inline constexpr int16_t kMatteBlack = 7;
inline constexpr int16_t kORBronze = 8;
inline constexpr int16_t kBrushedNickel = 9;

struct Finish {
    int16_t index;
    const char* text;
    char digit;  // the finish character of part numbers
};
inline constexpr Finish kFinishes[] = {
    {kSilver, "Silver", '0'},
    {kSatinSilver, "Satin Silver", '1'},
    {kGold, "Gold", '2'},
    {kBrushedBronze, "Brushed Bronze", '3'},
    {kCustomPainted, "Custom Painted", '0'},
    {kMatteBlack, "Matte Black", '7'},
    {kORBronze, "O R Bronze", 'R'},
    {kBrushedNickel, "Brushed Nickel", '9'},
};

// The finish of a colour text (exact), nothing for a text not in the table.
std::optional<int16_t> FinishIndexOf(std::string_view text);
// The colour text and part-number digit of a finish; empty / nothing for an
// index not in the table (-1, 4, 5).
std::string FinishTextOf(int16_t index);
std::optional<char> FinishDigitOf(int16_t index);
// The finish code of a stock door's part number: "0" and the finish's
// digit; empty for Custom Painted and an index not in the table.
std::string StockFinishCode(int index);

// Fills cmbColors with the finishes of the open form's product line.
void FillColorList();
// The cmbColors click handler: FinishIndex from the text, then the rules of
// the finish. adjustablePost True keeps the adjustable post with Satin
// Silver.
void ApplyColorChoice(bool adjustablePost);

}  // namespace hubara::SharedControls
