// What a door program's product form takes over from the start form when
// it loads, each entry on its own (an entry the forms lack, or one its list
// does not offer, is passed over): the door glass, the finish, the door
// width (also as the total), the door and unit heights at both edges, and
// the door hinged on the left. Used by frmSwingara and frmTurnara.
#pragma once

namespace forms {
class Form;
}

namespace heavyglass {

// The start form still open, or null.
forms::Form* OpenStartForm();
// The glass, the finish and both heights at both edges: what every
// product form takes over, whatever its door entries are.
void CopyStartGlassAndHeights(forms::Form& start, forms::Form& product);
void TakeStartEntries(forms::Form& product);

}  // namespace heavyglass
