// The heavy-glass programs' discounts and defaults dialog frmDefault: the
// shared General tab of suite::frmDefault with the heavy-glass boxes, the
// product defaults of new units (tab "Tevana Hinge" in Swingara) and the
// stored door deducts and hinge notches (tab "Door Deducts"). Every entry is
// written to the running program's section the moment it is accepted; the
// dialog changes settings only, never the unit on the counter. What a
// program's dialog holds is a DefaultsRules row of its profile
// (Program::Dialogs); its Door tab holds the program's door deduct boxes
// (door_deducts.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "heavyglass/common/dialogs/door_deducts.h"
#include "platform/basic/step.h"
#include "platform/forms/form.h"
#include "suite/defaults_dialog.h"

namespace draw {
class Picture;
}

namespace heavyglass {

// How a product default is kept: the trimmed text; the list position less
// `Offset` (a position below it keeps its text); decimal inches or "None";
// a whole number of inches.
enum class Stored { Text, Index, Dimension, Whole };

struct DefaultsField {
    std::string Key, Control, Label;
    Stored Form = Stored::Text;
    std::vector<std::string> Items = {};
    std::string Default = "None";
    int Column = 0;  // 0 door, 1 handle and seals, 2 channels
    std::string Tip = {};
    int Offset = 0;
    // Whole: a number outside [Min, Max] is refused with the message (none
    // when Max is 0); a text that is no number resets the box to ResetTo
    // when one is given.
    int Min = 0, Max = 0;
    std::string RangeMessage = {}, RangeTitle = {}, ResetTo = {};
};

// The C-pull's boxes of a product tab: its span and its distances from the
// strike and the bottom edge, whole inches, with the program's default.
enum class PullMeasure { Span, Edge, Rise };
DefaultsField PullMeasureField(PullMeasure measure, const char* value);

// The channel defaults of a product tab: the wall and bottom choice of a
// new unit from the program's list, the top of a slide-in install.
enum class ChannelDefault { Wall, Bottom, TopSlideIn };
DefaultsField ChannelDefaultField(ChannelDefault edge, std::vector<std::string> items,
                                  const char* value);

struct DefaultsCheckField {
    std::string Control, Caption, Key;
    std::string Default = "0";
    bool Visible = true;
};

// An item of the stock-glass list: the hinge-series position (HingeType),
// the door height and the glass width it sets.
struct StockGlassDefault {
    std::string Text;
    int HingeType;
    double DoorHeight, GlassWidth;
};

struct DefaultsRules {
    // Caption of the product tab; empty: the General tab alone.
    std::string ProductTab = {};
    std::string TevanaFactorCaption = "Tevana Hinge";
    bool DoorTab = true;
    std::vector<DefaultsField> Fields = {};
    std::vector<DefaultsCheckField> Checks = {};
    std::vector<StockGlassDefault> StockGlass = {};
    // The door tab's series: standard, heavy duty.
    std::vector<std::string> DoorSeries = {};
    const DoorDeductRules* Door = &kHingedDoorDeducts;
    // Reset Defaults deletes the dialog's own keys alone; else the whole
    // section but Hubara's hand-over.
    bool ResetOwnKeysOnly = false;
};

// Swingara's hinge series, in the order of its product form's list.
inline constexpr const char* kHingeSeriesNames[] = {
    "H10  Beveled-Heavy Duty",    "H11  Beveled-HD Adj",   "H12  Beveled-HD Offset",
    "H13  Beveled-HD Adj Offset", "S10  Beveled-Standard", "S12  Beveled-Std Offset",
    "Q11  Square-HD Adj",         "Q10  Square-Standard"};

extern const DefaultsRules kHingedDefaults;
// The row of a program with a defaults dialog of its own: the General tab
// alone, whose reset leaves the program's other keys (hand-over, itemizing,
// the dealers' switches) as they are.
extern const DefaultsRules kGeneralOnlyDefaults;
// The running program's row; the hinged door's where it states none.
const DefaultsRules& RunningDefaults();
// Swingara's row built afresh, which the other programs' rows change: a
// product's rows are built as its library starts, maybe before this one.
DefaultsRules HingedDefaultsRow();
// The pivot doors' product tab, which Axlara's and Turnara's rows finish:
// Swingara's with the pivot style first, the panel clamps' distance in
// place of the hinges', no transom, the sleeve-over top option and both
// fronts of the glass-to-glass clamps; no stock glass list.
DefaultsRules PivotDoorsDefaultsRow();
// A row's field by its key (the fields' end without one).
std::vector<DefaultsField>::iterator DefaultsFieldOf(DefaultsRules& rules, const char* key);

// Settings.Init: frmDefault of the running program, modal; a run-time error
// is shown with its description.
void ShowDefaultsDialog();

class HeavyGlassDefaults : public suite::frmDefault {
  public:
    // The running program's row and settings file.
    HeavyGlassDefaults();
    HeavyGlassDefaults(const DefaultsRules& rules, const std::string& settingsPath);

    void Form_Activate() override;
    void LoadProductTab(int tab) override;
    void resetDefaults_Click() override;
    void LoadProductDefaults();
    void LoadDoorTab();
    // The Door tab's series: its stored notch into the boxes and the picture.
    void LoadNotchDefaults();
    void StockGlassClicked();

    const DefaultsRules& Rules() const { return rules_; }
    // Null while the program has no such tab.
    forms::Frame* ProductFrame = nullptr;
    forms::Frame* DoorFrame = nullptr;
    std::unique_ptr<DoorDeductBoxes> Door;

  private:
    void BuildProductTab();
    void BuildDoorTab();
    void WireField(const DefaultsField& field, forms::Control& control);
    void WireDeductLists();
    void WireDoorTab();
    void WireDoorBox(forms::ComboBox& box, const DoorDeductBox& row);
    void RestoreDoorBoxes(int frame);
    void StoreNotch(bool typeToo);
    // The series' notch of the type into the notch boxes.
    void ShowSeriesNotch(int type);
    std::string Section() const;
    // The shown boxes as the unit's values while the template is painted.
    void PaintShownNotch();
    // The keys the dialog writes in the program section.
    std::vector<std::string> OwnKeys() const;

    const DefaultsRules& rules_;
    std::vector<forms::ComboBox*> deductLists_;
};

}  // namespace heavyglass
