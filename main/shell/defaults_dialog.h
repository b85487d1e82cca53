// The discounts and defaults dialog frmDefault ("Discounts and Defaults")
// and the class Settings that opens it: the dealer's name, city and state,
// the price factors and labour add-ons, the price display and metric
// switches, the out-of-square choice, and each product line's defaults for
// new configuration forms. Every field is written to the settings file the
// moment it is left or clicked. Opened by every configuration form's
// "&Discount" button and by the main menu's Discount item.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/form.h"

namespace hubara {

class frmDefault : public forms::Form {
  public:
    frmDefault();

    void Form_Activate() override;
    void LoadCustomerTab();
    void LoadPriceFactors();
    // Fills the product tab's lists and boxes from the settings (tab 2..7).
    void LoadProductTab(int tab);
    void myTab_Click();
    void resetDefaults_Click();
    // The shared handlers of the factor and labour boxes.
    void Factor_Validate(int index);
    void Labor_Validate(int index);

    forms::TabStrip& myTab = Add<forms::TabStrip>("myTab", {.width = 7800, .height = 360});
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
        AddCaptionedBoxes("Factor", {{1, "Standard "}, {0, "Lumora Hinge "}, {2, "Tvn Pv / Hng"}});
    forms::ControlArray<forms::TextBox>& Labor =
        AddCaptionedBoxes("Labor", {{0, "Labor % Add-on"}, {1, "Labor $ Add-on"}});
    forms::CheckBox& ckHideList = Add<forms::CheckBox>(
        "ckHideList", {.in = &Frame1,
                       .caption = "Do not display List pricing on cutsheets and quotes",
                       .width = 5000});
    forms::CheckBox& ckHideNet = Add<forms::CheckBox>(
        "ckHideNet", {.in = &Frame1,
                      .caption = "Do not display Net pricing on cutsheets and quotes",
                      .width = 5000});
    forms::CheckBox& ckHideLogo = Add<forms::CheckBox>(
        "ckHideLogo", {.in = &Frame1,
                       .caption = "Do not print logo on Lmo Hinge and Bypass cutsheets",
                       .width = 5000});
    forms::CheckBox& ckMetric =
        Add<forms::CheckBox>("ckMetric", {.in = &Frame1, .caption = "Metric Output"});
    forms::CheckBox& ckBoth =
        Add<forms::CheckBox>("ckBoth", {.in = &Frame1,
                                        .caption = "Imperial and Metric glass detail",
                                        .sameRow = true,
                                        .width = 3000});
    forms::Frame& FrameOut = Add<forms::Frame>(
        "FrameOut",
        {.in = &Frame1, .caption = "Out of Square Calculation", .width = 6000, .height = 900});
    forms::ControlArray<forms::OptionButton>& SqCalcOpt =
        AddArray<forms::OptionButton>("SqCalcOpt", {0, 1}, {.in = &FrameOut, .width = 5000});
    forms::CommandButton& cmdClose = Add<forms::CommandButton>("cmdClose", {.caption = "&OK"});
    forms::Menu& resetDefaults = AddMenu("resetDefaults", "Reset Defaults");

    // The frames of the tabs, Frame1..Frame7.
    std::vector<forms::Frame*> Frames;

  private:
    // A row of captions over a row of array elements in Frame1, each caption
    // as wide as its box.
    forms::ControlArray<forms::TextBox>& AddCaptionedBoxes(
        const std::string& name, std::initializer_list<std::pair<int, const char*>> boxes);
    void BuildProductTabs();
    void WireGeneralTab();
    bool loading_ = false;
};

// Opens the dialog for the program folder.
class Settings {
  public:
    void Init(const std::string& programFolder);
};

}  // namespace hubara
