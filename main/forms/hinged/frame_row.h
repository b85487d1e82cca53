// FrameRow: what a hinged form only declares, as one row of plain data that
// HingedForm applies: the boxes, rises, door locations and posts it offers,
// its load defaults in order, its labels with their tool tips and the glass
// that bounds each towel bar, what its Total Opening click hands on, the
// counts its activation sets, whether a door width runs on into the level
// opening, and the colour handler's adjustable-post flag. A column a form
// leaves empty keeps the frame's default. Each form passes its row to
// HingedForm's constructor; a form that holds a FrameControls has the
// controls of the row's columns built from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hubara {

struct FrameRow {
    // A label and the tool tip the frame gives it at load (none when empty);
    // a level or plumb label built from the row has `caption` beside it (by
    // default its tool tip, or "Wall" for a plumb label).
    struct Tipped {
        std::string_view label;
        std::string_view toolTip = {};
        std::string_view caption = {};
    };
    // A towel-bar label and the panel glass whose width bounds it; `tag`
    // names the bar on the sheet.
    struct TowelBar {
        std::string_view label;
        int glass = 0;
        std::string_view tag = "Add Return Towel Bar";
    };
    // A panel or rise entry box, the panel glass (PG<n>W/H) it sizes, the
    // caption beside it (by default from its name: "Inline 2") and the name
    // of that caption's label (by default "lbl" and the box's; return boxes).
    struct Box {
        std::string_view name;
        int glass = 0;
        std::string_view caption = {};
        std::string_view label = {};
        std::string LabelName() const {
            return label.empty() ? "lbl" + std::string(name) : std::string(label);
        }
    };
    // What lblOpen_Click hands to the level-opening prompt: the first of
    // `openingBoxes` alone (One), the first two split evenly (Split), or
    // nothing (None: no such label; NoHandler: the label does nothing).
    enum class Opening { One, Split, NoHandler, None };

    // Panel and rise entry boxes, as the form offers them.
    std::vector<Box> boxes = {};
    std::vector<Box> rises = {};
    // The boxes and rises by name in the order their checks run and they
    // stand; empty: the boxes, then the rises.
    std::vector<std::string_view> entryOrder = {};
    // The door-location options ("Center", "Wall", "Left", "Right") and
    // the caption of the location frame ("Return Location"), when offered.
    std::vector<std::string_view> doorLocations = {};
    std::string_view locationCaption = {};
    // Left and Right also put the panel on the other side of the door.
    bool doorSetsPanel = false;
    // The posts offered: "90", "135", "ADJ".
    std::vector<std::string_view> posts = {};
    // The controls the load selects, in this order ("optHngLeft",
    // "optThold(6)"); an option is selected, a check box ticked, and each
    // runs its click at once. A control the form lacks is passed over.
    std::vector<std::string_view> loadDefaults = {};

    bool No116 = false;
    bool PolyStrike = false;
    // The step-box family: ckAngButt, Stepbox and steplabel with the
    // step-box rules of the post options.
    bool stepBoxFamily = false;
    // The family's exceptions for the adjustable post: it offers the
    // angled buttress whatever the finish, and leaves the step boxes as
    // they stand.
    bool adjAngledAnyFinish = false;
    bool adjKeepsSteps = false;
    std::vector<Tipped> levels = {};
    std::vector<Tipped> plumbs = {};
    // Empty: towel bar n is bounded by panel glass n.
    std::vector<TowelBar> towelBars = {};
    // Other labels given a tool tip at load (the opening label, glass labels).
    std::vector<Tipped> toolTips = {};
    Opening opening = Opening::One;
    std::vector<std::string_view> openingBoxes = {"txtInline"};

    // What every activation sets before the header and Display; a count
    // left empty keeps its value.
    std::optional<int16_t> NotchCount = std::nullopt;
    std::optional<int16_t> ButtressCount = std::nullopt;
    // The threshold frame shown (or hidden) on every activation, over the
    // header's own rule.
    std::optional<bool> thresholds = std::nullopt;
    // A valid door width runs on into the level-opening prompt.
    bool doorWidthChains = false;
    // The colour handler keeps the adjustable post available with Satin
    // Silver.
    bool KeepsAdjustablePost = false;
    // The Extras menu (mnuHardware), which one form leaves out.
    bool extras = true;
    // The window has no caption (else "Lumora Hinge" and the code less
    // its last letter).
    bool emptyCaption = false;
};

}  // namespace hubara
