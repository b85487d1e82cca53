// Form set-up of the bypass forms: see bypass_setup.h.
#include "main/library/bypass_setup.h"

#include <initializer_list>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/finishes.h"
#include "main/library/form_setup.h"
#include "main/pricing/height_convert.h"
#include "main/pricing/tvx_bypass.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/forms/controls.h"

namespace hubara::SharedControls {

namespace {

using forms::ComboBox;

// InitLmbForm falls back on "Metal TB" from this list when choosing the default bar, so a change
// to that text must be made in both places.
constexpr const char* kLmbTowelBars[] = {"No T-bar",
                                         "2 Finger Pulls",
                                         "Metal TB",
                                         "Acrylic TB",
                                         "1 Thru Gls w/ Finger Pull",
                                         "2 Thru Gls Knobs",
                                         "1 Thru Gls Knob and T-Bar",
                                         "2 Thru Gls T-Bars",
                                         "1 Thru Gls Pull and T-Bar",
                                         "2 Thru Gls T-Bars w 2 Pulls",
                                         "2 Thru Gls Pulls",
                                         "4 Thru Gls Pulls",
                                         "2 Thru Gls T-Bars w 4 Pulls",
                                         "1 Thru Gls Deluxe T-Bar",
                                         "1 Thru Gls Ladder T-Bar",
                                         "2 Thru Gls Deluxe T-Bars",
                                         "2 Thru Gls Ladder T-Bars"};
// The wording differs from the Lmb list in places, such as "w 2 Pull" and "1 Deluxe Thru Gls
// T-Bar", so a text from one list may not be found in the other. InitTvbForm falls back on "2 Thru
// Gls T-Bars".
constexpr const char* kTvbTowelBars[] = {
    "Customer Supplied",       "1 Thru Gls Knob and T-Bar", "2 Thru Gls T-Bars",
    "2 Thru Gls Knobs",        "1 Thru Gls Pull and T-Bar", "2 Thru Gls T-Bars w 2 Pull",
    "2 Thru Gls Pulls",        "4 Thru Gls Pulls",          "2 Thru Gls T-Bars w 4 Pull",
    "1 Deluxe Thru Gls T-Bar", "1 Ladder Thru Gls T-Bar",   "2 Deluxe Thru Gls T-Bars",
    "2 Ladder Thru Gls T-Bars"};
// The door-side choices in code order, from 1.
constexpr const char* kSideChoices[] = {"None",
                                        "Metal T-bar knock-on",
                                        "Finger Pull knock-on",
                                        "Thru Glass 18\" T-bar",
                                        "Thru Glass 20\" T-bar",
                                        "Thru Glass 24\" T-bar",
                                        "Thru Glass 27\" T-bar",
                                        "Thru Glass 18\" Ladder",
                                        "Thru Glass 24\" Ladder",
                                        "Thru Glass 24\" Deluxe",
                                        "Thru Glass 30\" Deluxe",
                                        "One Thru Glass Knob",
                                        "One Thru Glass Finger Pull",
                                        "Two Thru Glass Finger Pull",
                                        "Single Sided 6\" Pull",
                                        "Single Sided 8\" Pull"};

// Appends to whatever the list already holds and does not clear it, so a list that may have been
// filled before has to be emptied first, as AddTjambs does.
template <class Items>
void AddItems(std::string_view list, const Items& items) {
    WithControl<ComboBox>(list, [&](ComboBox& c) {
        for (const char* item : items) c.AddItem(item);
    });
}

// Needed because a template parameter cannot be deduced from a braced list. The explicit template
// argument makes the call go to the template above and not back to this overload.
void AddItems(std::string_view list, std::initializer_list<const char*> items) {
    AddItems<std::initializer_list<const char*>>(list, items);
}

std::string Read(const char* section, const char* key, const char* fallback) {
    return modINI::ReadIni(section, key, fallback, Unit().SettingsPath);
}

// A towel-bar default picked as a person would pick it.
void ChooseTowelBar(const char* section, const char* fallback) {
    const std::string bar = Read(section, "Tbar", fallback);
    // An empty text means no default, and the box is left as it is.
    if (bar.empty()) return;
    WithControl<ComboBox>(names::TBoptions, [&](ComboBox& c) {
        c.SetText(bar);
        // A box that is not a dropdown list has its Click fired by hand after the text is set, so
        // the form's handlers run as they would after a real pick.
        if (!c.IsDropdownList()) c.Fire(c.Click);
    });
}

// Steps 1 and 2 of every line: the menu, the common controls, the line's
// glass and bead filler and the colours.
void StartSetUp(void (*glassAndBeads)()) {
    WithControl<forms::Menu>(names::mnuSave, [](forms::Menu& m) { m.SetCaption("Export"); });
    InitCommonControls();
    if (glassAndBeads) glassAndBeads();
    FillColorList();
}

void AddLineHeightCodes(const std::string& line) {
    WithControl<ComboBox>(names::cmbUnitHeight, [&](ComboBox& c) {
        // Only the first code of each entry is offered in the list, so every entry must hold at
        // least one.
        for (const HeightConvert::HeightCode& code : HeightConvert::HeightCodesOf(line))
            c.AddItem(code.codes.front());
    });
}

void AddPanelLists() {
    AddItems(names::PnGlass1, {"KD"});
    AddItems(names::PnBead, {"3/16", "1/4"});
}

// The count list is whole after set-up even when the form filled it already.
void AddTjambs() {
    WithControl<ComboBox>(names::cmbTjambs, [](ComboBox& c) { c.Clear(); });
    AddItems(names::cmbTjambs, {"0", "1", "2", "3"});
}

void FillWallPlumbLists() {
    for (std::string_view list : {names::cmbLeftWallPlumb, names::cmbRightWallPlumb})
        WithControl<ComboBox>(list, [](ComboBox& c) { FillWallPlumbList(c, false); });
}

// The filler of the Oxb and Hvb lines, and the first half of the Lqb one.
void AddFramedGlassAndBeads() {
    AddDoorGlassTypes();
    AddDoorBeads();
}

}  // namespace

// The bead list here is the fixed pair 3/16 and 1/4 and does not come from AddDoorBeads. The same
// two values are the ones CheckBypassEntries accepts for Lmb, so the two places must agree.
void AddLmbGlassAndBeads() {
    AddDoorGlassTypes();
    AddItems(names::DrBead, {"3/16", "1/4"});
    AddPanelLists();
}

void AddLqbGlassAndBeads() {
    AddFramedGlassAndBeads();
    AddPanelLists();
}

// The lists are filled before the defaults are applied, and the towel bars before ChooseTowelBar,
// so that a default text has its entry in the list when it is set.
void InitLmbForm() {
    StartSetUp(AddLmbGlassAndBeads);
    UnitState& u = Unit();
    u.DoorStyle = 4;
    AddLineHeightCodes("Lmb");
    AddItems(names::TBoptions, kLmbTowelBars);
    AddTjambs();
    ApplyUnitDefaults(modINI::kLmzBypass);
    // Side codes only when the settings give a text (defaults otherwise).
    const std::string left = Read(modINI::kLmzBypass, "TbarL", "Finger Pull knock-on");
    // The fallback "Finger Pull knock-on" gives code 3, and "Metal T-bar knock-on" on the right
    // gives 2. A text outside the list stores 0, while an empty one leaves the field as the
    // defaults left it.
    if (!left.empty()) u.TowelBarLeft = TowelBarSideCode(left);
    const std::string right = Read(modINI::kLmzBypass, "TbarR", "Metal T-bar knock-on");
    if (!right.empty()) u.TowelBarRight = TowelBarSideCode(right);
    ChooseTowelBar(modINI::kLmzBypass, "Metal TB");
    FillWallPlumbLists();
    // Cleared at the end, so the form opens with the bead counted as not chosen, whatever the
    // steps above did to the flag.
    u.DoorBeadChosen = false;
}

void InitLqbForm() {
    StartSetUp(AddLqbGlassAndBeads);
    Unit().DoorStyle = 5;
    AddLineHeightCodes("Lqb");
    AddTjambs();
    ApplyUnitDefaults(modINI::kLqzBypass);
    // Set after the defaults, so 0 holds for this line whatever the settings section gave.
    // InitHvbForm does it the other way round.
    Unit().HandleStyle = 0;
    AddItems(names::TBoptions, {"Standard TB", "2 Thru Gls TBs"});
    Unit().DoorBeadChosen = false;
}

// The plainest of the five: it offers no towel-bar list and sets no handle style of its own, so
// the handle is left to the defaults.
void InitOxbForm() {
    StartSetUp(AddFramedGlassAndBeads);
    Unit().DoorStyle = 5;
    AddLineHeightCodes("Oxb");
    AddPanelLists();
    AddTjambs();
    ApplyUnitDefaults(modINI::kOxBypass);
    Unit().DoorBeadChosen = false;
}

void InitHvbForm() {
    StartSetUp(AddFramedGlassAndBeads);
    Unit().DoorStyle = 5;
    AddLineHeightCodes("Hvb");
    // Set before ApplyUnitDefaults, so 2 is only a starting value that the dealer's defaults can
    // still replace.
    Unit().HandleStyle = 2;
    AddPanelLists();
    AddTjambs();
    ApplyUnitDefaults(modINI::kHvnBypass);
    Unit().DoorBeadChosen = false;
}

void InitTvbForm() {
    StartSetUp(nullptr);
    // The height codes of this line come from the TvxBypass module and not from
    // AddLineHeightCodes.
    TvxBypass::FillHeightCodes();
    Unit().DoorStyle = 4;
    AddPanelLists();
    // The same pair that CheckBypassEntries accepts for Tvb, 1/4 and 3/8, so a bead added here
    // must be allowed there as well.
    AddItems(names::DrBead, {"1/4", "3/8"});
    AddItems(names::TBoptions, kTvbTowelBars);
    AddTjambs();
    ApplyUnitDefaults(modINI::kTvxBypass);
    ChooseTowelBar(modINI::kTvxBypass, "2 Thru Gls T-Bars");
    FillWallPlumbLists();
}

// Searches for the exact text, case and inch marks included, and returns its place counted from 1.
// "Finger Pull knock-on" sits at index 2 and gives 3. Counting from 1 keeps 0 free for a text that
// is not found, so the order of kSideChoices must not change.
int16_t TowelBarSideCode(const std::string& choice) {
    for (int16_t i = 0; i < static_cast<int16_t>(std::size(kSideChoices)); ++i)
        if (choice == kSideChoices[i]) return static_cast<int16_t>(i + 1);
    return 0;
}

}  // namespace hubara::SharedControls
