// Glidara's rules of the handle side and the two stock door lites that are
// not controls of the form: whether the handle may change sides with the
// manual clamps it would drop, and what choosing a stock lite sets of the
// unit (clear 3/8 glass, the 18 in ladder pull, level curb and soffit, the
// 31 in door of its height).
#pragma once

namespace heavyglass::modDereVevo {

// The stock lites of cmbSG: 1 and 2; 0 is the help.
inline constexpr double kStockLiteWidth = 31;
// The door height of stock lite 1 or 2 over the gap below the door; 0 for
// another index.
double StockLiteDoorHeight(int index, double bottomGap);

// The unit values a stock lite sets: 3/8 glass, the level curb and soffit,
// and its 18 in pull 3 in from the edge and 28 up, unless the pull is that
// one already (the dealer's towel bar stays then).
void ApplyStockLite();

// The manual clamps a handle side change would drop: none kept asks
// nothing; else "Do you want to delete manual Clamps": Yes deletes them,
// No keeps them and the side. True when the side may change.
bool ConfirmHandleSideChange();

}  // namespace heavyglass::modDereVevo
