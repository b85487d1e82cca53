// The frame of the heavy-glass start forms (StartDoor): the glass thickness,
// the door entries with their checks on leaving a box, the finish and door
// glass lists, the error box, Continue, the exit commands, the import and
// defaults menus and the reprint button. A product's start form derives
// from it and adds its own door choices, its entry checks and what
// Continue opens.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/form/start.h"
#include "heavyglass/common/state/unit_file.h"
#include "heavyglass/common/state/unit_rows.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

namespace heavyglass {

// Empties the user's hand-over key of the program's section (suffix
// "_Quote" or "_Import") while it still holds `taken`, under the settings
// lock: a newer hand-over that Hubara wrote meanwhile stays for the next
// import.
void ClearHandOverKey(const char* suffix, const std::string& taken);

// What a program's import reads its unit file into: its product form
// (loaded when it is not open) and the loading of a checked file's values.
// The dialog's title and filter are the program's export ones, opening.
struct UnitImport {
    std::function<ProductFormFrame&()> ProductForm;
    std::function<void(const UnitReader& file, ProductFormFrame& form)> LoadValues;
    // A handed-over quote or file that is gone is named, and its hand-over
    // key stays; else the key is emptied without a word.
    bool NamesMissingHandOver = false;
    // The product's element list over its form, as a save writes it.
    std::function<ElementList(ProductFormFrame& form)> Elements = {};
};

// The product form of type F (the one the shared code drives, else an open
// one), loaded when there is none yet.
template <class F>
ProductFormFrame& LoadedProductForm() {
    if (auto* active = dynamic_cast<F*>(ActiveForm())) return *active;
    for (forms::Form* f : forms::host().OpenForms())
        if (auto* open = dynamic_cast<F*>(f)) return *open;
    auto& form = static_cast<F&>(forms::host().Adopt(std::make_unique<F>()));
    form.Load();
    return form;
}

// The import into product form F, whose values `load` reads.
template <class F>
UnitImport ImportingInto(void (*load)(const UnitReader& file, F& form),
                         ElementList (*elements)(F& form), bool namesMissingHandOver = false) {
    return {.ProductForm = LoadedProductForm<F>,
            .LoadValues = [load](const UnitReader& file,
                                 ProductFormFrame& f) { load(file, static_cast<F&>(f)); },
            .NamesMissingHandOver = namesMissingHandOver,
            .Elements = [elements](ProductFormFrame& f) { return elements(static_cast<F&>(f)); }};
}

// The slots of a product form as a load reads them: slot j's kind list
// filled (FillLeftOfDoorCombo), then its Click.
UnitRows::SlotSteps FrameSlotSteps(ProductFormFrame& form);

// Reads a checked file into the product form: the start form unloaded, the
// form's handlers quiet while the values come in.
void LoadUnitXml(const UnitImport& import, const std::string& path);
// The handed-over quote, else the handed-over file, else a file the dealer
// picks: checked, loaded, the product form shown with the quote menus on;
// a quote handed over to be deleted goes from the store once loaded. True
// when the form shows the unit.
bool ImportUnit(const UnitImport& import);

class StartFormFrame : public forms::Form, public HandOverReceiver {
  public:
    explicit StartFormFrame(std::string caption);

    // New work handed to the running copy: the start form begins again as
    // when it shows, and so opens the work.
    void HandOverArrived() override { Form_Activate(); }

    // The product's entry checks: rebuild txtError; run by the lists, the
    // boxes when left with a valid value, 3/8 glass and Continue.
    virtual void ValidateEntries() = 0;
    // The threshold box changed.
    virtual void ThresholdChanged() {}
    // The finish list with the program's names and codes, and the door
    // glass list, each filling the unit as it is chosen.
    void WireFinishAndGlass(std::span<const char* const> names, std::span<const int> codes);
    // Opens the product form.
    virtual void ShowProductForm() = 0;

    // The dealer's defaults every start form takes from its program's
    // section: the output switches, the thickness, the door glass and
    // height, and the pull's measures (their defaults the program's row).
    void ApplyStartDefaults();
    // The reprint button for in-house users, the defaults menu for the others.
    void ShowUsersCommands();

    // The hinged doors' defaults of the program's section: the finish by
    // its list position plus 1, the door width, the handle ("None": no
    // handle) and the width deduct.
    void ApplyDoorDefaults();
    // The door height fills the unit height as it is typed; left on the
    // sixteenth it opens the unit height for panels. Entering the unit
    // height shows `unitNote`.
    void WireHeights(std::string unitNote);
    // A stock door (optCalc(i), caption "W x H"): clear 3/8 glass, its size
    // into the boxes, Continue; the option cleared while the form stays.
    void TakeStockDoor(forms::OptionButton& option, int i);
    // The same without touching the unit's stock-door numbers.
    void EnterStockDoor(forms::OptionButton& option);
    // Moves a quote or file handed to the start into the unit; true when
    // the unit holds one to import.
    bool TakeStartHandOver();
    // The program's import (Import, and a hand-over at activation): on
    // success both hand-over keys are emptied and the start form goes.
    virtual UnitImport ProductImport() const { return {}; }
    void Import();

    // Refills the door glass list for the thickness, keeping the choice.
    void RefreshGlassList();
    void FillGlassList();
    // Rebuilds txtError: the heading, the product's own lines, then the
    // finish, door glass, door width, door height and unit height missing;
    // shown while it holds a line.
    void ShowEntryErrors(const std::string& ownLines);
    // The entry checks; true when errors stand ("Correct errors before continuing").
    bool CheckErrors();
    void Continue();
    void Exit();

  private:
    // The door entries of a program without a door stand on this form,
    // which is never shown: its start form lacks them.
    forms::Form withoutDoor_{"NoDoorEntries"};
    template <class T>
    T& DoorEntry(std::string name, forms::Opt opt) {
        if (RunningProgram().HasDoor) return Add<T>(std::move(name), opt);
        return withoutDoor_.Add<T>(std::move(name), {.caption = opt.caption});
    }

  public:
    forms::Frame& fraThickness = Add<forms::Frame>("fraThickness", {.caption = "Glass Thickness"});
    forms::OptionButton& opt38 = Add<forms::OptionButton>(
        "opt38", {.in = &fraThickness, .caption = "3/8 Heavy Glass", .width = 2000});
    forms::OptionButton& opt12 = Add<forms::OptionButton>(
        "opt12",
        {.in = &fraThickness, .caption = "1/2 Heavy Glass", .sameRow = true, .width = 2000});
    forms::Frame& Frame1 = Add<forms::Frame>("Frame1", {.caption = "Enter Door Dimensions"});
    forms::Label& lblColorList =
        Add<forms::Label>("lblColorList", {.in = &Frame1, .caption = "Finish"});
    forms::ComboBox& cmbColor =
        Add<forms::ComboBox>("cmbColor", {.in = &Frame1, .sameRow = true, .width = 2200});
    forms::Label& lblDrGlass =
        Add<forms::Label>("lblDrGlass", {.in = &Frame1, .caption = "Door Glass", .sameRow = true});
    forms::ComboBox& cmbDrGlass =
        Add<forms::ComboBox>("cmbDrGlass", {.in = &Frame1, .sameRow = true, .width = 1400});
    forms::Label& lblDoorWidth =
        DoorEntry<forms::Label>("lblDoorWidth", {.in = &Frame1, .caption = "Door Width"});
    forms::TextBox& txtDoorWidth =
        DoorEntry<forms::TextBox>("txtDoorWidth", {.in = &Frame1, .sameRow = true});
    forms::Label& lblDrHeight = DoorEntry<forms::Label>(
        "lblDrHeight", {.in = &Frame1, .caption = "Door Height", .sameRow = true});
    forms::TextBox& txtDrHeight =
        DoorEntry<forms::TextBox>("txtDrHeight", {.in = &Frame1, .sameRow = true});
    forms::Label& lblUnitHeight = Add<forms::Label>(
        "lblUnitHeight", {.in = &Frame1, .caption = "Unit Height", .sameRow = true});
    forms::TextBox& txtUnitHeight =
        Add<forms::TextBox>("txtUnitHeight", {.in = &Frame1, .sameRow = true});
    forms::CheckBox& ckThold = DoorEntry<forms::CheckBox>(
        "ckThold", {.in = &Frame1, .caption = "With Threshold", .width = 1800});
    forms::Label& lblNote = DoorEntry<forms::Label>("lblNote", {.in = &Frame1, .width = 7200});
    forms::TextBox& txtError = Add<forms::TextBox>("txtError", {.width = 7200, .height = 1200});
    forms::CommandButton& cmdContinue =
        Add<forms::CommandButton>("cmdContinue", {.caption = "&Continue", .width = 1400});
    forms::ControlArray<forms::CommandButton>& cmdExit = AddExitButtons(*this);
    forms::CommandButton& Reprints2 = Add<forms::CommandButton>(
        "Reprints2", {.caption = "Cutsheet Reprint", .sameRow = true, .width = 1800});
    forms::Menu& mnuFile = AddMenu("mnuFile", "&File");
    forms::Menu& mnuOpen = AddMenu("mnuOpen", "&Import", &mnuFile);
    forms::Menu& mnuExit = AddMenu("mnuExit", "&Exit", &mnuFile);
    forms::Menu& mnuDefaults = AddMenu("mnuDefaults", "&Defaults");

  private:
    static forms::ControlArray<forms::CommandButton>& AddExitButtons(forms::Form& form);
    // A width or height box left: decimal inches on the sixteenth, or the
    // message, "0" and the focus back.
    void DimensionLeft(forms::TextBox& box, const char* message);
    void ThicknessClicked(bool check);
};

// The pivot doors' installation style on the start form, and the frame of
// their stock doors below the entries. A start form derives from it after
// the start frame; the style list takes `styles` and runs `chosen`.
class DoorStyleStart {
  public:
    DoorStyleStart(StartFormFrame& form, std::span<const char* const> styles,
                   std::function<void()> chosen);

    // Options confirmed for another style are asked again: the options
    // dialog, when open, goes.
    static void CloseOptionsDialog();

    forms::Label& lblDoorStyle;
    forms::ComboBox& DoorStyle;
    forms::Frame& Frame3;
};

}  // namespace heavyglass
