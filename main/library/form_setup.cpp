// Form set-up of the hinged-door forms: see form_setup.h.
#include "main/library/form_setup.h"

#include <initializer_list>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/entry_checks.h"
#include "main/library/finishes.h"
#include "main/library/glass_choices.h"
#include "main/library/setting_values.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"
#include "suite/order_header.h"

namespace hubara::SharedControls {

using forms::CheckBox;
using forms::ComboBox;
using forms::CommandButton;
using forms::Label;
using forms::OptionButton;

namespace {

// Serves both as the stored word for no default and as the fallback for a missing key, so the two
// cases need one test.
constexpr const char* kNone = "None";
// Fifteen texts in rising order. FillWallPlumbList tells the negative ones by their leading "-",
// so that sign must stay the first character.
constexpr const char* kEighths[] = {"-7/8", "-3/4", "-5/8", "-1/2", "-3/8", "-1/4", "-1/8", "0",
                                    "1/8",  "1/4",  "3/8",  "1/2",  "5/8",  "3/4",  "7/8"};
// The price frame's text colour, 0x00BBGGRR.
constexpr int kPriceFrameColor = 0xFF9933;

std::string ReadHinge(const char* key, const char* fallback) {
    return modINI::ReadIni(modINI::kLmoHinge, key, fallback, Unit().SettingsPath);
}

std::string ReadCustomer(const char* key, const char* fallback) {
    return modINI::ReadIni(modINI::kCustomer, key, fallback, Unit().SettingsPath);
}

// Items are appended and the list is not emptied, so calling this twice with the same items lists
// them twice.
void AddListItems(std::string_view list, std::initializer_list<const char*> items) {
    WithControl<ComboBox>(list, [&](ComboBox& c) {
        for (const char* item : items) c.AddItem(item);
    });
}

void SetMenuCaption(std::string_view menu, const char* caption) {
    WithControl<forms::Menu>(menu, [&](forms::Menu& m) { m.SetCaption(caption); });
}

// A default picked into a list box as a person would pick it: the text, and
// for a dropdown combo (whose text runs only Change) its Click as well.
void ChooseText(std::string_view list, const std::string& text) {
    WithControl<ComboBox>(list, [&](ComboBox& c) {
        c.SetText(text);
        if (!c.IsDropdownList()) c.Fire(c.Click);
    });
}

void ApplyHingeDefaults() {
    // A style other than these two words, "None" included, leaves both options as they stand.
    const std::string style = ReadHinge("Style", kNone);
    if (style == "Framed")
        WithControl<OptionButton>(names::optFramed, [](auto& o) { o.SetValue(true); });
    if (style == "Frameless")
        WithControl<OptionButton>(names::optFrameless, [](auto& o) { o.SetValue(true); });
    ApplyUnitDefaults(modINI::kLmoHinge);
    const bool no116 = NumberSetting(modINI::kLmoHinge, "No116", "0") != 0;
    WithControl<CheckBox>(names::ckNo116, [&](CheckBox& c) {
        c.SetValue(no116 ? forms::vbChecked : forms::vbUnchecked);
    });
    // Runs even when no default height was stored, so the unit state follows whatever the height
    // list holds after the defaults.
    if (CurrentControl<ComboBox>(names::cmbUnitHeight)) CheckHeightEntry();
}

}  // namespace

void ApplyUnitDefaults(const char* section) {
    // Each default is read with "None" as its fallback and is applied only if something else comes
    // back, so the form keeps its own value for a key that is not set.
    auto read = [section](const char* key) {
        return modINI::ReadIni(section, key, kNone, Unit().SettingsPath);
    };
    const std::string color = read("Color");
    if (color != kNone) ChooseText(names::cmbColors, color);
    const std::string height = read("DoorH");
    if (height != kNone) ChooseText(names::cmbUnitHeight, height);
    const std::string width = read("DoorW");
    if (width != kNone && CurrentControl<forms::TextBox>(names::txtDoorWidth)) {
        CurrentControl<forms::TextBox>(names::txtDoorWidth)->SetText(width);
        // The door width is checked by a direct call, as writing the text is not the same as
        // leaving the box. False keeps the level-opening prompt from coming up while the form is
        // being set up.
        CheckDoorEntry(false);
    }
    const std::string doorGlass = read("DoorG");
    if (doorGlass != kNone) ChooseText(names::DrGlass1, doorGlass);
    const std::string panelGlass = read("PanelG");
    // The panel list of a hinge form holds only "KD" at this point, so another default is added
    // before it is picked: "Rain" makes the list KD, Rain. "KD" itself is left out here so that it
    // is not listed twice.
    if (panelGlass != kNone && panelGlass != "KD")
        AddListItems(names::PnGlass1, {panelGlass.c_str()});
    if (panelGlass != kNone) ChooseText(names::PnGlass1, panelGlass);
}

void InitCommonControls() {
    // The form stands as the main menu stood: normal, minimised or maximised.
    if (forms::Form* form = Unit().ActiveForm) {
        // If no form named Config is open, the window state is left as it is.
        for (const forms::Form* f : forms::host().OpenForms())
            if (f->Name() == "Config") form->SetWindowState(f->WindowState());
    }
    WithControl<CommandButton>(names::Command2, [](auto& b) { b.SetCaption("Find a Stock Door"); });
    WithControl<CheckBox>(names::ckQXT, [](CheckBox& c) {
        c.SetCaption("QXT Coating");
        c.SetToolTipText("Vessor\u2122 Hydrophobic coating");
    });
    // A customer name with an ampersand shows it as it is.
    WithControl<Label>(names::Label21, [](Label& l) { l.SetUseMnemonic(false); });
    WithControl<ComboBox>(names::cmbQty, [](ComboBox& c) {
        for (int i = 1; i <= 10; ++i) c.AddItem(std::to_string(i));
        c.SetText("1");
    });
    for (std::string_view button : {names::Command1, names::Command4})
        WithControl<CommandButton>(button, [](auto& b) { b.SetEnabled(true); });
}

// Order matters here: the lists are filled first, because ApplyHingeDefaults picks its stored
// values in them, and the standard handle is chosen after the defaults.
void InitHingeForm() {
    SetMenuCaption(names::mnuSave, "Export");
    InitCommonControls();
    AddDoorGlassTypes();
    AddDoorBeads();
    FillHingeHeights();
    FillColorList();
    FillSlopeLists();
    // ApplyUnitDefaults counts on this entry being in the list and does not add it itself.
    AddListItems(names::PnGlass1, {"KD"});
    AddListItems(names::PnBead, {"3/16", "1/4"});
    WithControl<ComboBox>(names::Stepbox, [](ComboBox& c) {
        for (int i = 0; i <= 5; ++i) c.AddItem(std::to_string(i));
        c.SetText("0");
    });
    ApplyHingeDefaults();
    WithControl<OptionButton>(names::optStdHandle, [](auto& o) { o.SetValue(true); });
    WithControl<OptionButton>(names::optStrPlate, [](OptionButton& o) {
        o.SetEnabled(true);
        o.SetToolTipText("Using an alternate c-pull size or location");
    });
    // Cleared at the end, so that nothing set while the defaults were picked is taken for the
    // user's own choice of bead.
    Unit().DoorBeadChosen = false;
}

// Sets up a hybrid form with its own short lists. Unlike InitHingeForm it applies no stored
// defaults, so the lists without a starting text wait for the user.
void InitHybridForm() {
    SetMenuCaption(names::mnuSave, "Export");
    InitCommonControls();
    FillSlopeLists();
    Unit().DoorStyle = 2;
    // These two are emptied before they are filled, since AddListItems only appends.
    for (std::string_view list : {names::DrGlass1, names::cmbColors})
        WithControl<ComboBox>(list, [](ComboBox& c) { c.Clear(); });
    AddListItems(names::DrGlass1, {"KD", "Clear", "Rain"});
    // The same four finishes that FillColorList gives a hybrid door form, so a change to one list
    // has to be made in the other.
    AddListItems(names::cmbColors, {"Silver", "Brushed Nickel", "O R Bronze", "Matte Black"});
    AddListItems(names::cmbUnitHeight, {"69.3125", "73.3125", "78.3125"});
    AddListItems(names::DrBead, {"1/4"});
    AddListItems(names::PnGlass1, {"KD"});
    AddListItems(names::PnBead, {"3/8"});
    for (std::string_view list : {names::cmbLeftWallPlumb, names::cmbRightWallPlumb})
        WithControl<ComboBox>(list, [](ComboBox& c) { FillWallPlumbList(c, false); });
}

// Also enables the C-pull option, so a caller that only wants the heights gets that change as
// well. IsHingeStockHeight tests against the same table, which keeps the offered heights and the
// test in step.
void FillHingeHeights() {
    WithControl<ComboBox>(names::cmbUnitHeight, [](ComboBox& c) {
        for (const char* h : kHingeHeights) c.AddItem(h);
    });
    WithControl<OptionButton>(names::optCPull, [](auto& o) { o.SetEnabled(true); });
}

void FillSlopeLists() {
    for (std::string_view list : {names::cmbSlope1, names::cmbSlope2}) {
        WithControl<ComboBox>(list, [](ComboBox& c) {
            for (const char* e : kEighths) c.AddItem(e);
            c.SetText("0");
        });
    }
}

void FillWallPlumbList(ComboBox& box, bool positiveOnly) {
    for (const char* e : kEighths) {
        // With positiveOnly the list runs from "0" to "7/8", eight entries; zero stays in because
        // it has no sign.
        if (positiveOnly && e[0] == '-') continue;
        box.AddItem(e);
    }
    box.SetText("0");
}

void AddDoorGlassTypes() {
    AddListItems(names::DrGlass1, {"Aquatex", "Pattern 62", "Rain", "KD", "Clear"});
}

// The beads are added in rising order with the ends left out by product line: Fhd gets 5/32, 3/16
// and 1/4, while Oxb gets 1/8, 5/32 and 3/16. With no form open the line is empty, neither test
// excludes anything and all four are added.
void AddDoorBeads() {
    forms::Form* form = Unit().ActiveForm;
    const std::string line = form ? ProductLineOf(form->Name()) : std::string();
    if (line != "Fhd" && line != "Tvb") AddListItems(names::DrBead, {"1/8"});
    AddListItems(names::DrBead, {"5/32", "3/16"});
    if (line != "Oxb" && line != "Hvh" && line != "Hvp") AddListItems(names::DrBead, {"1/4"});
}

void InitFormHeader() {
    // A RuntimeError from any step ends the set-up at that step and is shown as a message, so the
    // captions and the in-house controls that come after it are not set.
    try {
        UnitState& u = Unit();
        u.DefaultStdFactor = NumberSetting(modINI::kCustomer, "StdFactor", "1");
        u.DefaultLmoFactor = NumberSetting(modINI::kCustomer, "LmoFactor", "1");
        u.DefaultTvnFactor = NumberSetting(modINI::kCustomer, "TvnFactor", "1");
        // A unit that already has a factor code keeps its factors and its customer; only one
        // without a code takes the defaults from the settings.
        if (u.FactorCode.empty()) {
            u.LmFactor = u.DefaultLmoFactor;
            u.HvnFactor = u.DefaultStdFactor;
            // The default customer is filled in only when name and number are both empty, so a
            // half-entered customer is not mixed with the default one.
            if (u.CustomerName.empty() && u.CustomerNumber.empty()) {
                u.CustomerNumber = suite::DefaultCustomerNumber(Unit().SettingsPath);
                u.CustomerName = ReadCustomer("Name", "");
                u.City = ReadCustomer("City", "");
                u.State = ReadCustomer("State", "");
            }
        }
        forms::Form* form = u.ActiveForm;
        // Forms that show the hinge factor take LmFactor; the others, and the case of no open
        // form, take HvnFactor.
        const double factor = form && ShowsHingeFactor(form->Name()) ? u.LmFactor : u.HvnFactor;
        // Built after the defaults above are in place, since the texts are copied here and later
        // changes to the unit would not reach them.
        const std::pair<std::string_view, std::string> captions[] = {
            {names::Factor, basic::Str(factor)}, {names::Label21, u.CustomerName},
            {names::Label22, u.OrderNumber},     {names::Label23, u.ShipVia},
            {names::Label24, u.BuildDate},
        };
        for (const auto& entry : captions)
            WithControl<Label>(entry.first, [&](Label& l) { l.SetCaption(entry.second); });
        ShowInHouseControls();
    } catch (const basic::RuntimeError& e) {
        forms::MsgBox(e.Description());
    }
}

void ShowInHouseControls() {
    const bool inHouse = Unit().InHouse;
    for (std::string_view name : {names::frame, names::lBPrice})
        WithControl<forms::Control>(name, [&](auto& c) { c.SetVisible(inHouse); });
    WithControl<forms::Control>(names::Frame8, [](auto& c) { c.SetForeColor(kPriceFrameColor); });
    // An in-house user sees this control whatever the setting says; for others TholdOpt must be a
    // number other than 0, and a missing key counts as 0.
    const bool tholds = inHouse || NumberSetting(modINI::kLmoHinge, "TholdOpt", "0") != 0;
    WithControl<forms::Control>(names::Tholds, [&](auto& c) { c.SetVisible(tholds); });
    WithControl<CommandButton>(names::Price, [](auto& b) { b.SetFocus(); });
}

bool IsNpflOn() { return SwitchSetting(modINI::kLmoHinge, "NPFL", "False"); }

// Off when the key is missing, and on for any number but 0.
bool IsSuggestDoorOn() { return NumberSetting(modINI::kLmoHinge, "suggestDoor", "0") != 0; }

bool IsHingeStockHeight(double height) {
    // The comparison is exact, with no tolerance. That works for heights in sixteenths, which
    // binary floating point holds without rounding, such as 69.3125; a height that carries a
    // rounding error would not match.
    for (const char* h : kHingeHeights)
        if (basic::Val(h) == height) return true;
    return false;
}

}  // namespace hubara::SharedControls
