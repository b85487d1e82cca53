// Text printed whole into a box of a given width: a caption a picture
// carries reads whole however long the name it shows.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/canvas.h"

namespace draw {

// The text broken into lines no wider than `width` in the canvas's font and
// scale: at blanks, and a word wider than the box at its characters.
std::vector<std::string> WrappedLines(Canvas& canvas, const std::string& text, double width);

// Prints the text's wrapped lines from (left, top) down; returns the y
// below the last line.
double PrintWrapped(Canvas& canvas, const std::string& text, double left, double top, double width);

}  // namespace draw
