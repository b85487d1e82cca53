// The customer-glass calculators VGLASS, VGLASS3 and VGLASS4: the price of
// a knock-down unit plus the dealer's own glass and fabrication from his
// glass-price file, with his markup, tax and labour, and a quote page of
// it in the print preview. VGLASS prices one glass (1/4 and 3/16), VGLASS3
// the 3/8 door glass of the heavy-glass bypass and its panels, VGLASS4 the
// 1/4 door and 3/8 panels of a hybrid door. Opened modally by the glass-cost
// offer after a pricing.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "suite/glass_price.h"

namespace hubara {

class VendorGlassForm : public forms::Form {
  public:
    enum class Kind { One, ThreeEighths, Hybrid };
    // "VGLASS", "VGLASS3" or "VGLASS4".
    static std::string NameOf(Kind kind);
    explicit VendorGlassForm(Kind kind);

    // The customer factor, set by the caller before showing.
    double fct = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

    // One priced item: count, unit price, cost ("Glass Cost" ...).
    struct Item {
        const char* costLabel;
        const char* unitLabel;
        const char* countLabel;
        double count = 0;
        double unit = 0;
        bool always = false;  // its quote line is written even at 0
        double Cost() const { return count * unit; }
    };
    // The door's and the panels' items as the last refresh computed them.
    const std::vector<Item>& DoorItems() const { return door_; }

    forms::Label& lblGlass0 = Add<forms::Label>("lblGlass", {.index = 0, .width = 6000});
    forms::Label& lblGlass1 = Add<forms::Label>("lblGlass", {.index = 1, .width = 6000});
    forms::Label& lblDetail = Add<forms::Label>("lblDetail", {.width = 6000, .height = 2400});
    forms::Label& gtotalCaption = Add<forms::Label>("Label1", {.caption = "Total Glass"});
    forms::Label& gtotal = Add<forms::Label>("gtotal", {.sameRow = true});
    // Its caption ("KD Cost - Factored") comes at activation, after the layout.
    forms::Label& lblKitCost = Add<forms::Label>("lblKitCost", {.width = 1600});
    forms::Label& KDPrice = Add<forms::Label>("KDPrice", {.sameRow = true});
    forms::Label& TotalCaption = Add<forms::Label>("Label2", {.caption = "KD + Glass"});
    forms::Label& Total = Add<forms::Label>("Total", {.sameRow = true});
    forms::Label& lblMarkup = Add<forms::Label>("Label3", {.caption = "Times Mark up"});
    forms::TextBox& txtMarkup = Add<forms::TextBox>("txtMarkup", {.sameRow = true});
    forms::Label& lblTax = Add<forms::Label>("Label4", {.caption = "Time Tax rate"});
    forms::TextBox& txtTax = Add<forms::TextBox>("txtTax", {.sameRow = true});
    forms::Label& lblLabor = Add<forms::Label>("Label5", {.caption = "Plus Labor"});
    forms::TextBox& txtLabor = Add<forms::TextBox>("txtLabor", {.sameRow = true});
    forms::Label& lblExtended = Add<forms::Label>("Label6", {.caption = "Extended Total"});
    forms::TextBox& txtExtended = Add<forms::TextBox>("txtExtended", {.sameRow = true});
    forms::CommandButton& Print = Add<forms::CommandButton>("Print", {.caption = "Print Preview"});
    forms::CommandButton& Command1 =
        Add<forms::CommandButton>("Command1", {.caption = "Change Glass Type", .sameRow = true});
    forms::CommandButton& Command2 =
        Add<forms::CommandButton>("Command2", {.caption = "Close", .sameRow = true});

  private:
    void ChooseGlass();
    void Refresh();
    void ComputeItems();
    void ComputeTotals();
    void ComputeExtended();
    void PrintPreview();
    void SaveCustomerSettings();
    void WriteQuoteBlock();
    void WriteFigureLines(const std::vector<Item>& items, bool onlyAboveZero);
    std::string CostText(double cost) const;
    bool NoPanelGlass() const;

    Kind kind_;
    // The door record (and the panel record of VGLASS3 and VGLASS4).
    suite::GlassPrice doorGlass_, panelGlass_;
    std::vector<Item> door_, panel_;
    double glassArea_ = 0;  // VGLASS: KdSqFt less a missing door, once per opening
    double kdPrice_ = 0, totalGlass_ = 0, kdPlusGlass_ = 0;
};

// Shows the calculator of that name modally with the form's factor: the
// glass-cost offer's calculator.
void ShowGlassCalculator(const std::string& name, double factor);

}  // namespace hubara
