// The door deducts of the heavy-glass programs: the boxes of the defaults
// dialog's "Door Deducts" tab and of frmDeducts ("Door Deducts"), which
// changes them for the unit on the counter alone, with the picture of the
// door's cut-outs beside them. What a program's boxes are (key, unit field,
// standard value, range and its messages) is a DoorDeductRules row of its
// profile: Swingara's door gaps and hinge notch, Axlara's gaps with the
// header's and its pivot notch with the hinge distance, Glidara's door gap,
// lap, running rail, rollers and clamp bars.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/step.h"
#include "platform/forms/form.h"

namespace heavyglass {

// One deduct box. Frame 0 holds the door's gaps (put back by cmdRestore),
// 1 the notch or the rail and rollers, 2 the clamp bars (both put back by
// cmdRestore3). A number outside [Min, Max] is refused with its message
// (no range when Max is 0).
struct DoorDeductBox {
    const char* Control;
    const char* Label;
    const char* Key;  // settings key (program section)
    double Standard;
    double UnitState::*Field;
    int Frame = 0;
    bool Editable = true;
    double Min = 0, Max = 0;
    const char* TooSmall = nullptr;
    const char* TooLarge = nullptr;
    const char* Tip = nullptr;
    const char* DeductsLabel = nullptr;  // frmDeducts' own label, when it differs
    // The range and its message are the hinge series' (HingeEdgeMin ..).
    bool RangeBySeries = false;
};

struct DoorDeductRules {
    std::vector<DoorDeductBox> Boxes;
    const char* NotchCaption = "Hinge Notch";
    const char* BarsCaption = nullptr;  // no clamp-bar frame
    // The notch follows the door's hinge series: the notch-type list, the
    // series' keys ("Std"/"Hd" ahead of the key) and the series' values.
    bool HingeNotch = true;
    std::array<const char*, 2> NotchTypes = {"Mouse Ear", "Rectangular"};
    // A series' notch is the same for both types: choosing a type keeps the
    // sizes shown (else they become the type's).
    bool NotchTypeKeepsSizes = false;
    // The defaults tab's "Apply Door deduct to Inline panels".
    bool DeductInline = true;
    const char* DefaultsRestoreCaption = "Restore Defaults";
    // An accepted entry of frames 1 and 2 in the defaults tab reaches the
    // unit too (the picture shows the unit's values).
    bool DefaultsReachUnit = false;
    // The door hangs on no hinge notch: the notch half only shows the
    // series' stored values (checked as typed, never stored), and the
    // deducts dialog asks for no hinge series.
    bool NotchShowsOnly = false;
    // The defaults tab takes a box's number as typed: a text that is no
    // number keeps the focus and changes nothing (it is not read as a size).
    bool DefaultsTakeTyped = false;
};

extern const DoorDeductRules kHingedDoorDeducts;

// The notch of a hinge series' notch type (series 0 standard, 1 heavy
// duty; type 0 the first of NotchTypes) and, where the series fixes one,
// the hinge distance from the glass edge (else 0). A program with series
// of its own (Program::Series) takes theirs, whatever the type.
struct NotchDefaults {
    double Hole, Span, Edge, HingeEdge = 0;
};
NotchDefaults SeriesNotch(int series, int type);
// That notch's value for a notch box's unit field; none for another field.
std::optional<double> NotchValueOf(const NotchDefaults& notch, double UnitState::*field);
// The series (0, 1) of a unit's HngType, and the HngType of a series.
int SeriesOfHingeType(int hingeType);
int HingeTypeOfSeries(int series);

// A key handler for boxes where Enter does nothing.
void SwallowEnterKey(int& key);

// The running program's rows.
const DoorDeductRules& RunningDoorDeducts();

// The product's template of the door's cut-outs painted from the unit into
// the box (hinge notches, roller holes); installed by the product.
basic::Step<void(forms::PictureBox&)>& NotchPictureStep();

// The boxes in `in` (the form when null): editable lists with no items, the
// two restore buttons and the picture.
struct DoorDeductBoxes {
    DoorDeductBoxes(forms::Form& form, forms::Control* in, const DoorDeductRules& rules,
                    const char* restoreCaption, bool seriesList, bool deductsLabels);
    const DoorDeductRules& Rules;
    // The box of each row, in the rows' order.
    std::vector<forms::ComboBox*> Boxes;
    forms::Frame& fraGaps;
    forms::CommandButton& cmdRestore;
    forms::Frame& fraNotch;
    forms::ComboBox* hingeType;  // the defaults tab's series list
    forms::ComboBox* mNchType;   // with a hinge notch
    forms::CommandButton& cmdRestore3;
    forms::Frame* fraBars;
    forms::PictureBox& nchPic;

    forms::ComboBox& Box(const char* control) const;
    // Paints nchPic from the unit (the product's template).
    void PaintNotch();
    // The box's text as decimal inches; false (the focus kept) for a text
    // that is no size or a number out of the row's range (for a range by
    // series, that series'), which is told.
    static bool Accept(forms::ComboBox& box, const DoorDeductBox& row, double& value,
                       int series = 0);
    // `value` within the row's range; else false, after telling which end.
    static bool InRange(const DoorDeductBox& row, double value, int series = 0);

  private:
    // The label and box of each row of the frame into `frame`.
    forms::Frame& AddRows(forms::Form& form, forms::Frame& frame, int rowsFrame,
                          bool deductsLabels);
};

// frmDeducts: the unit's deducts alone; nothing reaches the settings.
class frmDeducts : public forms::Form {
  public:
    frmDeducts();
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

    DoorDeductBoxes Door;
    forms::CommandButton& cmdClose = Add<forms::CommandButton>("cmdClose", {.caption = "&OK"});
    // Each box's check runs as if the user had typed the value.
    void Restore(int frame);

  private:
    bool loading_ = false;
};

}  // namespace heavyglass
