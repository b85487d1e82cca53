// Where a top-level window shows: placed by its frame, title bar and
// borders included, centred over the window it belongs to (or the screen)
// and whole inside the screen's available area. Qt centres a dialog by its
// inside and a guess of the frame, which on a laptop's screen put the title
// bar of a tall window above the top edge, out of the dealer's reach.
#pragma once

class QWidget;

namespace qthost {

// From its next show on, `window` is placed with the frame other windows
// have, and placed again once the window manager has framed it, should its
// own frame differ.
void PlaceByFrame(QWidget& window);

// The width a window's title needs beside the title bar's buttons, at most
// the screen's.
int TitleWidth(const QWidget& window);

// Makes a box at least as wide as its title needs beside the title bar's
// buttons, so that the window manager does not cut the title short.
void WideEnoughForTitle(QWidget& box);

}  // namespace qthost
