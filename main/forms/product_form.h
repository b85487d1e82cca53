// ProductForm: the contract every configuration form of Hubara fulfils, so
// that the product-form library, pricing, the unit data file and the shell
// drive whichever form is open without knowing its layout. It holds
// behaviour only: the public members as virtuals and the life cycle every
// form runs the same way. Controls come from the blocks of main/forms/blocks
// (names in main/forms/names.h); shared code reaches the open form through
// CurrentProductForm() and skips a control the form lacks.
//
//   class Fhd035f : public HingedForm {          // a line's thin behaviour class
//       blocks::DoorEntries door{*this};
//       blocks::FindingBoxes findings{*this};
//       ...
//       void Display() override;
//   };
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "main/library/cut_sheet_documents.h"
#include "main/library/order_header.h"
#include "main/pricing/find_stock.h"
#include "main/pricing/option_pickers.h"
#include "main/state/shared_variables.h"
#include "platform/basic/step.h"
#include "platform/forms/form.h"
#include "platform/forms/resizer.h"

namespace hubara {

class ProductForm : public forms::Form {
  public:
    ProductForm(std::string name, std::string caption);
    ~ProductForm() override;

    // --- the public members shared code calls --------------------------------
    // Recomputes and redraws the unit from the unit state and the controls.
    virtual void Display() = 0;
    // Rebuilds the findings of txtWarn and txtError (their visibility is
    // left to ShowErrorBoxes).
    virtual void LiveErrors() = 0;
    // Prices the unit; HeightInvalid 1 when an error line or the height
    // blocks pricing, else 0.
    virtual void Price_Click() = 0;
    // Glass areas and the glass-cost totals into the unit state.
    virtual void SqFtGlass() = 0;
    // The form's part of the plan model, after the plan was emptied.
    virtual void setPanels() = 0;
    // Layout notes and the layout sketch of the cut sheet.
    virtual void CsLayout() = 0;
    // The cut list of the cut sheet.
    virtual void Cutsheet() = 0;
    // The level-opening prompt of the forms with inline panels ("Total
    // Opening"); the door-width check calls it when the form asks for it.
    // Forms without the prompt keep this empty default.
    virtual void lblOpen_Click() {}

    // The adjustable-post flag the colour handler passes: True keeps the
    // adjustable post available with Satin Silver.
    virtual bool KeepsAdjustablePost() const { return false; }
    // The panel glass (PG<n>W) whose width bounds towel bar 1 or 2.
    virtual int TowelBarGlass(int bar) const { return bar; }

    // The line's stock test (the door bead's GotFocus runs it too).
    virtual void StockTest() {}
    // A door-width entry is followed by the level-opening prompt.
    virtual bool OffersLevelOpening() const { return false; }

    // The error check before pricing and printing: HeightInvalid 1 and
    // "Correct errors before continuing" while the error box holds a "!".
    // Nothing while a unit file is being read.
    void CheckErrors();

    // Cleared by the unit-file reader after it restored the handle kind; a
    // hybrid form ticks its C-pull on the first activation while it is set.
    bool firstOpen = false;

    // --- life cycle -------------------------------------------------------------
    // Makes this the active form, runs the family's set-up and the form's own
    // start values, loads a pending quote, then Display.
    void Form_Load() override;
    // Refreshes the order header and factors, then Display.
    void Form_Activate() override;
    // Resets the unit (the keep-customer question), clears the active form
    // and shows the main menu again.
    void Form_Unload(bool& cancel) override;
    void Form_Resize() override;
    // Ends a label's hover highlight.
    void Form_MouseMove(int button, int shift, double x, double y) override;

    // "&Reset": the same form anew with fresh defaults.
    void ResetForm();

  protected:
    // An entry box whose lost focus stores its length into a unit field
    // (inline, return and rise boxes).
    void AddLengthEntry(forms::TextBox& box, double UnitState::*field);

    // The family's set-up on load (InitHingeForm, InitHybridForm, ...).
    virtual void SetUpForm() {}
    // The form's own start values, after the set-up (options it ticks,
    // PostAngle "NONE" on forms without a post).
    virtual void SetDefaults() {}
    // Whether Form_Activate runs Display (some door forms leave it to their
    // option ticks).
    virtual bool DisplaysOnActivate() const { return true; }

  private:
    // The handler families every form has for the controls it carries; a
    // handler the form set itself stands.
    void WireFamilies();
    void WireEntries();
    void WireOptions();
    void WirePickers();
    void WireCommands();

    struct LengthEntry {
        forms::TextBox* box;
        double UnitState::*field;
    };
    std::vector<LengthEntry> lengthEntries_;
    std::unique_ptr<forms::ReSizer> resizer_;
};

// Commands of the configuration forms: the library's cut sheet and quote
// printers and order header, pricing's pickers and dialogs, and the
// program's defaults dialog, which the program installs at its start. A
// test may put other bodies in.
struct FormCommands {
    basic::Step<void(const std::string& text)> PrintCutSheet{"SharedControls.PrintCutSheet",
                                                             SharedControls::PrintCutSheet};
    basic::Step<void()> PrintQuote{"SharedControls.PrintQuote", SharedControls::PrintQuote};
    basic::Step<void()> EditOrderHeader{"SharedControls.EditOrderHeader", hubara::EditOrderHeader};
    basic::Step<void()> ShowStockFinder{"frmStockFinder", SharedControls::FindStockDoor};
    basic::Step<void()> ShowDefaults{"Settings.Init"};
    basic::Step<void()> ShowExtraHardware{"frmHardware", SharedControls::EditExtraHardware};
    basic::Step<void()> ShowSteamOptions{"frmSteamOptions", SharedControls::ShowSteamOptions};
    // The pickers store the chosen value back into their argument.
    basic::Step<void(double& plumb)> PickPlumb{
        "frmPlumb", [](double& plumb) { plumb = SharedControls::PickPlumb(plumb); }};
    basic::Step<void(double& level)> PickLevel{
        "frmLevel", [](double& level) { level = SharedControls::PickLevel(level); }};
    basic::Step<void(int16_t& length, double glassWidth)> PickTowelBar{
        "frmTowelBar", [](int16_t& length, double glassWidth) {
            length = static_cast<int16_t>(SharedControls::PickTowelBar(length, glassWidth));
        }};
};
FormCommands& Commands();

// Shows the main menu again when it is open (hidden) behind the forms.
void ShowMainMenu();

// The open configuration form (the unit state's ActiveForm) as a product
// form; null when none is open or the active form is not one.
ProductForm* CurrentProductForm();

// A control of the open configuration form of kind T; null when there is no
// form or it lacks the control, so callers skip it.
forms::Control* CurrentControl(std::string_view name, int index = -1);
template <class T>
T* CurrentControl(std::string_view name, int index = -1) {
    return dynamic_cast<T*>(CurrentControl(name, index));
}

// Runs `f` on the control of the open configuration form, when it has one
// of kind T; a control the form lacks is skipped. True when `f` ran.
template <class T, class F>
bool WithControl(std::string_view name, F&& f) {
    T* c = CurrentControl<T>(name);
    if (!c) return false;
    f(*c);
    return true;
}

// Reads and writes of the open form's controls by name, over CurrentControl:
// a control the form lacks (or the property it lacks) reads as empty or
// unticked and takes no write.
std::string ActiveFormName();
std::string ControlText(std::string_view name);
std::string ControlCaption(std::string_view name);
bool IsTicked(std::string_view name);  // a check box holding 1
void SetControlText(std::string_view name, const std::string& text);
void SetControlCaption(std::string_view name, const std::string& caption);
void SetControlVisible(std::string_view name, bool visible);

}  // namespace hubara
