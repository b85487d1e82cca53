// Stock doors and stock glass of module SharedControls: whether the
// configured door is one the maker keeps in stock (through the product
// line's stock rule and the loaded stock-size rows) and the door bead that
// follows from it, the smallest stock door a door can be cut down from, and
// the stock codes of glass lites in the stock-glass table (in-house users
// only).
#pragma once

#include <functional>
#include <string>

namespace hubara {

namespace SharedControls {

// The stock rule of a product line ("Fhd", "Hyb", "Lmb", "Lqb", "Oxb",
// "Hvb", "Hvh", "Hvp", "Tvb"): sets IsStockSize and StockBead. Each line
// has pricing's stock test of its own from the start; a test may put
// another rule in, or remove them all, and CheckStockSize raises
// RuntimeError for a line without a rule.
using StockRule = std::function<void()>;
void InstallStockRule(const std::string& line, StockRule rule);
void RemoveStockRules();
// Puts every line's own stock test back.
void RestoreStockRules();

// The first step of a form's Display: runs the line's stock rule on the
// door less the deductions, then sets DrBead to the stock bead, or to the
// default bead of the door glass; the user's own bead choice stands.
// Nothing while a unit file is being loaded.
void CheckStockSize(const std::string& line, float widthDeduction, float heightDeduction);

// The searches of the stock rules in the loaded stock-size rows: the first
// row of the model at DoorWidth and the door height (with the threshold
// adjustment), in the door glass and stocked in the finish, sets
// IsStockSize 1 and StockBead. ByHandles matches UnitHeight and the handle
// length of sliding doors with handles through the glass.
void FindStockSizeForModel(int model);
void FindStockSizeByHandles(int model);

// Positions and names of the stock-size finish columns for FinishIndex;
// position 0 and an empty name when the finish has no column.
int FinishColumnIndex(int finishIndex);
std::string StockFinishColumn(int finishIndex);

// The stock code of the smallest stock door without glass that the hinged
// door can be cut down from (Stock_Sizes over the stock connection); empty
// when none fits or the door cannot be a stock door.
std::string SuggestStockDoor();

// Stock codes of the stock-glass table of the customer database, for
// in-house users outside quote printing; empty otherwise or when no lite
// fits. FindStockGlass and FindStockDoorGlass keep the code found in
// StockGlassCode. FindStockPanelGlass takes a lite up to half an inch
// narrower or 7/16 wider and then replaces the width text with the lite's.
std::string FindStockGlass(const std::string& width, const std::string& height,
                           const std::string& bead, const std::string& glass, bool polished);
std::string FindStockDoorGlass(const std::string& width, const std::string& height,
                               const std::string& bead, const std::string& glass);
std::string FindStockPanelGlass(std::string& width, const std::string& height,
                                const std::string& bead, const std::string& glass,
                                const std::string& edgeWork);

}  // namespace SharedControls
}  // namespace hubara
