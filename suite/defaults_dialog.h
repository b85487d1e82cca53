// The discounts and defaults dialog frmDefault ("Discounts and Defaults")
// of all six programs: the dealer's name, city and state, the price factors
// and labour add-ons, the price display and metric switches and the
// out-of-square choice on its General tab, and the product defaults of new
// units on tabs the program describes. Every field is written to the
// settings file the moment it is left or clicked. Each program hands the
// dialog its tabs as a DefaultsProgram and what the dialog reads and sets of
// its unit as a DefaultsUnit.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/form.h"

namespace suite {

// A list of a product tab, written as its trimmed text. Its combo box is
// named by the tab's prefix and `control` (the key when that is empty).
struct DefaultsList {
    std::string key, label;
    std::vector<std::string> items;
    std::string defaultValue = "None";
    std::string control = {};
    // A door width or height, normalised before it is written.
    bool dimension = false;
};

// A check box of a product tab, written as "0" or "1" when clicked; a
// heading, when given, stands above it as label "lbl" + control.
struct DefaultsCheck {
    std::string control, caption, key;
    std::string heading = {};
};

// A tab of product defaults: its caption, the prefix of its list names and
// the settings section it writes.
struct DefaultsTab {
    std::string caption, prefix, section;
    std::vector<DefaultsList> lists;
    std::vector<DefaultsCheck> checks;
};

// A check box of the General tab beyond the shared ones, written as "0" or
// "1" when clicked; `lockedInHouse` boxes cannot be changed by in-house users.
struct DefaultsGeneralCheck {
    std::string control, caption, section, key;
    std::string defaultValue = "0";
    bool lockedInHouse = false;
};

// A number box of the General tab: a number of at least `minimum` is written
// as typed; anything else keeps the focus in the box.
struct DefaultsGeneralBox {
    std::string control, label, section, key, defaultValue;
    double minimum = 0;
};

// What one program's dialog holds beyond the General tab.
struct DefaultsProgram {
    std::vector<DefaultsTab> tabs = {};
    // What Reset Defaults deletes.
    std::vector<std::string> resetSections = {};
    // The General tab's own captions and boxes.
    std::string tevanaFactorCaption = "Tvn Pv / Hng";
    std::string bothCaption = "Imperial and Metric glass detail";
    std::vector<DefaultsGeneralCheck> generalChecks = {
        {"ckHideLogo", "Do not print logo on Lmo Hinge and Bypass cutsheets", "Customer",
         "HideLogo", "0", true}};
    std::vector<DefaultsGeneralBox> generalBoxes = {};
};

// What the dialog reads and sets of the running program's unit.
struct DefaultsUnit {
    std::string SettingsPath;
    // The program's output switches, set at once; null: not kept.
    bool* MetricOutput = nullptr;
    bool* BothOutput = nullptr;
    // The program's own normalising of a typed door width or height.
    std::function<void(std::string&)> NormalizeDimension = {};
};

class frmDefault : public forms::Form {
  public:
    frmDefault(DefaultsProgram program, DefaultsUnit unit);

    void Form_Activate() override;
    void LoadCustomerTab();
    void LoadPriceFactors();
    // Fills the product tab's lists and boxes from the settings (tab 2 on).
    virtual void LoadProductTab(int tab);
    void myTab_Click();
    virtual void resetDefaults_Click();
    // The shared handlers of the factor and labour boxes.
    void Factor_Validate(int index);
    void Labor_Validate(int index);

    forms::TabStrip& myTab = Add<forms::TabStrip>("myTab", {.height = 360});
    forms::Frame& Frame1 = Add<forms::Frame>(
        "Frame1", {.caption = "Default information", .width = 7800, .height = 4800});
    forms::Label& lblNu = Add<forms::Label>("lblNu", {.in = &Frame1, .caption = "Customer #"});
    forms::Label& lblCu =
        Add<forms::Label>("lblCu", {.in = &Frame1, .caption = "Customer", .sameRow = true});
    forms::Label& lblCi =
        Add<forms::Label>("lblCi", {.in = &Frame1, .caption = "City", .sameRow = true});
    forms::Label& lblSt =
        Add<forms::Label>("lblSt", {.in = &Frame1, .caption = "State", .sameRow = true});
    forms::TextBox& tNu = Add<forms::TextBox>("tNu", {.in = &Frame1});
    forms::TextBox& tCu = Add<forms::TextBox>("tCu", {.in = &Frame1, .sameRow = true});
    forms::TextBox& tCi = Add<forms::TextBox>("tCi", {.in = &Frame1, .sameRow = true});
    forms::TextBox& tSt = Add<forms::TextBox>("tSt", {.in = &Frame1, .sameRow = true});
    forms::Label& lblDiscount =
        Add<forms::Label>("lblDiscount", {.in = &Frame1, .caption = "Price Discount"});
    // Standard, Lumora Hinge, Tvn Pv / Hng: captions over their boxes.
    forms::ControlArray<forms::TextBox>& Factor =
        AddCaptionedBoxes("Factor", {{1, "Standard "}, {0, "Lumora Hinge "}, {2, ""}});
    forms::ControlArray<forms::TextBox>& Labor =
        AddCaptionedBoxes("Labor", {{0, "Labor % Add-on"}, {1, "Labor $ Add-on"}});
    forms::CheckBox& ckHideList = Add<forms::CheckBox>(
        "ckHideList",
        {.in = &Frame1, .caption = "Do not display List pricing on cutsheets and quotes"});
    forms::CheckBox& ckHideNet = Add<forms::CheckBox>(
        "ckHideNet",
        {.in = &Frame1, .caption = "Do not display Net pricing on cutsheets and quotes"});
    forms::CheckBox& ckMetric =
        Add<forms::CheckBox>("ckMetric", {.in = &Frame1, .caption = "Metric Output"});
    forms::CheckBox& ckBoth = Add<forms::CheckBox>("ckBoth", {.in = &Frame1, .sameRow = true});
    forms::Frame& FrameOut =
        Add<forms::Frame>("FrameOut", {.in = &Frame1, .caption = "Out of Square Calculation"});
    forms::ControlArray<forms::OptionButton>& SqCalcOpt =
        AddArray<forms::OptionButton>("SqCalcOpt", {0, 1}, {.in = &FrameOut});
    forms::CommandButton& cmdClose = Add<forms::CommandButton>("cmdClose", {.caption = "&OK"});
    forms::Menu& resetDefaults = AddMenu("resetDefaults", "Reset Defaults");

    // The frames of the tabs, Frame1 first; each lies on Frame1's place.
    std::vector<forms::Frame*> Frames;

  protected:
    // A tab of the program's own after those of `tabs`: its frame lies on
    // Frame1's place, hidden until the tab is chosen.
    forms::Frame& AddTabFrame(const std::string& tabCaption, const std::string& frameCaption,
                              double width = 7800, double height = 4800);
    const DefaultsProgram& Program() const { return program_; }
    const DefaultsUnit& UnitOf() const { return unit_; }
    void Write(const std::string& section, const std::string& key, const std::string& value);
    std::string Read(const std::string& section, const std::string& key,
                     const std::string& def) const;
    // While true, filling the boxes writes nothing.
    bool loading_ = false;

  private:
    // A row of captions over a row of array elements in Frame1, each caption
    // as wide as its box.
    forms::ControlArray<forms::TextBox>& AddCaptionedBoxes(
        const std::string& name, std::initializer_list<std::pair<int, const char*>> boxes);
    void BuildProductTabs();
    void BuildGeneralExtras();
    void WireGeneralTab();
    // A refused factor or labour box shows its stored value again.
    void RefuseBox(forms::TextBox& box, const char* message, const char* key, const char* def);

    DefaultsProgram program_;
    DefaultsUnit unit_;
};

}  // namespace suite
