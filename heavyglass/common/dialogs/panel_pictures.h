// The pictures of the panel kinds that the panel-entry and placement
// dialogs show: one outline per kind and side with the dimension letters,
// drawn in code at the size asked for, and the door leaves of the panel
// strips. A kind text is classed as the dialogs class it: level, then
// buttress (with notch), then notched (double), else plain.
#pragma once

#include <memory>
#include <string>

namespace draw {
class Picture;
}

namespace heavyglass {

enum class PanelShape { Plain, Level, Buttress, ButtressNotch, Notched, DoubleNotch, Door };

PanelShape ShapeOfKind(const std::string& kind);

// "LevelPanel", "LeftButNotch", "LeftButPanel", "LeftDblNotch", "LeftNotch"
// and the "Right" twins; empty for a plain panel and the door.
std::string PictureName(PanelShape shape, bool left);
// The strip code: 0 plain, 1 level, 2 buttress, 3/4 notched, 5/6 buttress
// with notch, 7/8 double notch (left/right), 9 and 10 the door hinged on the
// left and on the right.
int StripCode(PanelShape shape, bool left);
// The picture of a resource name above, or of a strip code ("Strip<code>"),
// as black outlines on white at `width` by `height` pixels; `letters` puts
// the dimension letters on. Null for a name that is none of these.
std::shared_ptr<draw::Picture> PanelPicture(const std::string& name, int width, int height,
                                            bool letters);
std::shared_ptr<draw::Picture> StripPicture(int code, int size);

}  // namespace heavyglass
