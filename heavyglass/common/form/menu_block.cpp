#include "heavyglass/common/form/menu_block.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace heavyglass {

namespace {

struct Word {
    std::string_view name, caption;
    forms::Menu* MenuBlock::*member;
};

constexpr Word kWords[] = {
    {"mnuFile", "&File", &MenuBlock::mnuFile},
    {"mnuSave", "&Save changes to this quote", &MenuBlock::mnuSave},
    {"mnuNew", "&Stop maintaining this quote", &MenuBlock::mnuNew},
    {"mnuExport", "Export ", &MenuBlock::mnuExport},
    {"mnuHeader", "&Header", &MenuBlock::mnuHeader},
    {"mnuDiscount", "&Discount", &MenuBlock::mnuDiscount},
    {"mnuParts", "ViewPrice", &MenuBlock::mnuParts},
    {"mnuGlass", "GlassDetails", &MenuBlock::mnuGlass},
    {"mnuPricing", "Pricing", &MenuBlock::mnuPricing},
    {"ckItemizePrice", "Itemize Prices", &MenuBlock::ckItemizePrice},
    {"mnuSDasSQFT", "Calc Stock Door Lite as Sqft of Glass", &MenuBlock::mnuSDasSQFT},
    {"gp", "&Glass Prices", &MenuBlock::gp},
    {"mnuHelp", "StockDoorHelp", &MenuBlock::mnuHelp},
    {"options", "&Options", &MenuBlock::options},
    {"mnuXHardware", "Extra Hardware", &MenuBlock::mnuXHardware},
    {"mnuClamp", "PanelOptions", &MenuBlock::mnuClamp},
    {"mnuOffsetClamps", "Use Offset Clamps", &MenuBlock::mnuOffsetClamps},
    {"mnuIncludeGTG", "Include GTG Thru Glass Clamps", &MenuBlock::mnuIncludeGTG},
    {"mnuFseal", "Include F-Seal", &MenuBlock::mnuFseal},
    {"mnuSleeveWall", "Sleeve Over at Wall", &MenuBlock::mnuSleeveWall},
    {"mnuManualClamp", "Locate Clamps Manually", &MenuBlock::mnuManualClamp},
    {"mnuThumb", "U- vrs. V-Notch", &MenuBlock::mnuThumb},
    {"mnuAddClamp", "Locate Clamp or Clip", &MenuBlock::mnuAddClamp},
    {"mnuAddTbar", "Locate T-bar", &MenuBlock::mnuAddTbar},
    {"mnuRobeHook", "Locate Robe Hook", &MenuBlock::mnuRobeHook},
    {"mnuAddSupport", "Add Extra Hardware", &MenuBlock::mnuAddSupport},
    {"mnuHinge", "Pivots", &MenuBlock::mnuHinge},
    {"mnuOffset", "Offset Backplate", &MenuBlock::mnuOffset},
    {"mnuAdjustable", "Adjustable", &MenuBlock::mnuAdjustable},
    {"mnuTransom", "trans", &MenuBlock::mnuTransom},
    {"mnuOperable", "Operable", &MenuBlock::mnuOperable},
};

[[noreturn]] void Bad(std::string_view bar, std::size_t at) {
    throw std::logic_error("menu bar: bad entry at " + std::to_string(at) + " of \"" +
                           std::string(bar) + "\"");
}

const Word& WordOf(std::string_view name, std::string_view bar, std::size_t at) {
    for (const Word& w : kWords)
        if (w.name == name) return w;
    Bad(bar, at);
}

}  // namespace

MenuBlock AddMenuBlock(forms::Form& form, std::string_view bar) {
    MenuBlock block;
    std::vector<forms::Menu*> parents;  // the open parentheses
    forms::Menu* last = nullptr;
    std::size_t i = 0;
    while (i < bar.size()) {
        const char c = bar[i];
        if (c == ' ') {
            ++i;
        } else if (c == '(') {
            if (!last) Bad(bar, i);
            parents.push_back(last);
            ++i;
        } else if (c == ')') {
            if (parents.empty()) Bad(bar, i);
            parents.pop_back();
            ++i;
        } else {
            const bool hidden = c == '~';
            if (hidden) ++i;
            const std::size_t start = i;
            while (i < bar.size() && bar[i] != ' ' && bar[i] != '(' && bar[i] != ')' &&
                   bar[i] != '=')
                ++i;
            const Word& w = WordOf(bar.substr(start, i - start), bar, start);
            std::string_view caption = w.caption;
            if (i < bar.size() && bar[i] == '=') {
                if (i + 1 >= bar.size() || bar[i + 1] != '"') Bad(bar, i);
                const std::size_t close = bar.find('"', i + 2);
                if (close == std::string_view::npos) Bad(bar, i);
                caption = bar.substr(i + 2, close - i - 2);
                i = close + 1;
            }
            if (block.*w.member) Bad(bar, start);
            last = &form.AddMenu(std::string(w.name), std::string(caption),
                                 parents.empty() ? nullptr : parents.back());
            if (hidden) last->SetVisible(false);
            block.*w.member = last;
        }
    }
    if (!parents.empty()) Bad(bar, bar.size());
    return block;
}

}  // namespace heavyglass
