// Steps the door programs' product forms take alike when a door is fitted
// to a stock lite or a door style: the panels beside the door taking up a
// change of the door width (as the dealer answers), the stock lite's pull
// and levels, and the walls a wall-block door stands against.
#pragma once

namespace forms {
class Form;
}

namespace heavyglass {

// The door width became `newWidth`, `change` more than before: while the
// total opening is wider, the first plain inline panels (inline, no
// buttress) beside the door take up the change, both halves or the one
// there is, when the dealer agrees.
void AbsorbDoorWidthChange(double total, double newWidth, double change);
// A stock lite's 8" pull (unless the unit has it already) and level curb
// and soffit.
void FitStockLitePullAndLevels();
// The door height box takes a stock lite's door height, accepted as the
// dealer's entry; while `unitFollows` and panels stand beside the door, a
// unit height that differs takes it too.
void EnterStockLiteHeight(forms::Form& form, double height, bool unitFollows);
// With `walled`, the first slot on each hinged side of the form (Hinge
// Left, Hinge Right, both for French Door) becomes "Wall" and its list is
// locked; the others, and every slot without `walled`, are free.
void StandWallsBesideHinges(forms::Form& form, bool walled);

}  // namespace heavyglass
