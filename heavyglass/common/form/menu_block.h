// The menu bar of a heavy-glass product form. Every program's menus come
// from one vocabulary of names and captions; a program's bar is one line
// naming the menus it has, in its order, with the captions it words its
// own way.
#pragma once

#include <string_view>

#include "platform/forms/form.h"

namespace heavyglass {

// Menus of the vocabulary the program lacks stay null.
struct MenuBlock {
    forms::Menu *mnuFile = nullptr, *mnuSave = nullptr, *mnuNew = nullptr, *mnuExport = nullptr;
    forms::Menu *mnuHeader = nullptr, *mnuDiscount = nullptr, *mnuParts = nullptr,
                *mnuGlass = nullptr;
    forms::Menu *mnuPricing = nullptr, *ckItemizePrice = nullptr, *mnuSDasSQFT = nullptr,
                *gp = nullptr;
    forms::Menu *mnuHelp = nullptr, *options = nullptr, *mnuXHardware = nullptr;
    forms::Menu *mnuClamp = nullptr, *mnuOffsetClamps = nullptr, *mnuIncludeGTG = nullptr,
                *mnuFseal = nullptr, *mnuSleeveWall = nullptr, *mnuManualClamp = nullptr,
                *mnuThumb = nullptr, *mnuAddClamp = nullptr, *mnuAddTbar = nullptr,
                *mnuRobeHook = nullptr, *mnuAddSupport = nullptr;
    forms::Menu *mnuHinge = nullptr, *mnuOffset = nullptr, *mnuAdjustable = nullptr;
    forms::Menu *mnuTransom = nullptr, *mnuOperable = nullptr;
};

// Builds the bar `bar` describes: names separated by blanks, a menu's items
// in parentheses after it, name="caption" where the program's caption is
// not the vocabulary's, and ~name for a menu the form keeps hidden. An unknown name or a bad line
// is a programming error and throws std::logic_error.
MenuBlock AddMenuBlock(forms::Form& form, std::string_view bar);

}  // namespace heavyglass
