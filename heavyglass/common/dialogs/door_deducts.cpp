/*
 * Builds the gap, notch and bar boxes of a door from a DoorDeductRules row, and runs the form that
 * edits the current unit's deducts through them. Row i of the rules belongs to Boxes[i]
 * throughout, so a box's limits, standard and unit field are found by its index. An entry goes
 * through Accept and InRange, then into the shared unit, and a notch or bar entry repaints the
 * template. Restoring defaults sends its figures down the same path. Notch figures depend on the
 * hinge series, taken from the running program's list or else from the table below.
 */
#include "heavyglass/common/dialogs/door_deducts.h"

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/dimensions.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// Swingara's series: the standard one's notch is the same for both types.
constexpr NotchDefaults kHingedSeriesNotch[2][2] = {{{.625, 2.25, 1.5}, {.625, 2.25, 1.5}},
                                                    {{.625, 2.75, 1.5625}, {.5, 2.5, 1.5625}}};

// Null for an index outside the program's list, including every index when the list is empty;
// callers then fall back on the hinged figures or the row's own limits.
const HingeSeries* ProgramSeries(int series) {
    const auto s = RunningProgram().Series;
    return series >= 0 && series < static_cast<int>(s.size()) ? &s[static_cast<size_t>(series)]
                                                              : nullptr;
}

}  // namespace

// With a list of its own, a program has one notch per series and `type` is ignored. Otherwise the
// table decides: series 1, type 1 gives a .5 hole and a 2.5 span. Any series or type other than 1
// counts as 0.
NotchDefaults SeriesNotch(int series, int type) {
    if (!RunningProgram().Series.empty()) {
        const HingeSeries* s = ProgramSeries(series == 1 ? 1 : 0);
        return s ? NotchDefaults{s->Hole, s->Span, s->Edge, s->HingeEdge} : NotchDefaults{};
    }
    return kHingedSeriesNotch[series == 1 ? 1 : 0][type == 1 ? 1 : 0];
}

// Matches the unit field a row edits to its notch figure; no value for any other field, so that
// the caller can use the row's own standard.
std::optional<double> NotchValueOf(const NotchDefaults& notch, double UnitState::*field) {
    if (field == &UnitState::nchHole) return notch.Hole;
    if (field == &UnitState::nchSpan) return notch.Span;
    if (field == &UnitState::nchEdge) return notch.Edge;
    if (field == &UnitState::HngEdge) return notch.HingeEdge;
    return std::nullopt;
}

// Without a second series in the program's list, type 1 is standard (0) and every other type is
// heavy duty (1). With one, only that series' own type gives 1.
int SeriesOfHingeType(int hingeType) {
    const HingeSeries* heavy = ProgramSeries(1);
    return (heavy ? hingeType == heavy->Type : hingeType != 1) ? 1 : 0;
}

// Not a full inverse of SeriesOfHingeType: without a program list, type 5 gives series 1, which
// comes back as type 3.
int HingeTypeOfSeries(int series) {
    if (const HingeSeries* s = ProgramSeries(series)) return s->Type;
    return series == 1 ? 3 : 1;
}

// The three notch figures repeat the standard series of kHingedSeriesNotch; a heavy-duty door gets
// its own from SeriesNotch.
const DoorDeductRules kHingedDoorDeducts{
    .Boxes = {
        {"btmGap", "Space Below Door", "drBtmGap", .375, &UnitState::drBtmGap},
        {"Deduct", "Width Deduction", "drDeduct", .4375, &UnitState::drDeduct},
        {"topGap", "Space above door when to soffit", "drTopGap", .1875, &UnitState::drTopGap},
        {"mNchHole", "Hole Diameter", "NchHole", .625, &UnitState::nchHole, 1},
        {"mNchSpan", "Vert Hole Span", "NchSpan", 2.25, &UnitState::nchSpan, 1},
        {"mNchEdge", "Hole From Edge", "NchEdge", 1.5, &UnitState::nchEdge, 1}}};

void SwallowEnterKey(int& key) {
    if (key == 13) key = 0;
}

const DoorDeductRules& RunningDoorDeducts() {
    const DoorDeductRules* door = RunningDefaults().Door;
    return door ? *door : kHingedDoorDeducts;
}

// A local static is built on first use, so code running at start-up can reach the step whatever
// order the libraries start in.
basic::Step<void(forms::PictureBox&)>& NotchPictureStep() {
    static basic::Step<void(forms::PictureBox&)> step{"Defaults.NotchPicture"};
    return step;
}

// --- DoorDeductBoxes ---------------------------------------------------------

DoorDeductBoxes::DoorDeductBoxes(forms::Form& form, forms::Control* in,
                                 const DoorDeductRules& rules, const char* restoreCaption,
                                 bool seriesList, bool labels)
    : Rules(rules),
      fraGaps(AddRows(form, form.Add<forms::Frame>("fraGaps", {.in = in, .caption = "Door"}), 0,
                      labels)),
      cmdRestore(form.Add<forms::CommandButton>(
          "cmdRestore", {.in = &fraGaps, .caption = restoreCaption, .width = 1600})),
      fraNotch(form.Add<forms::Frame>("fraNotch",
                                      {.in = in, .caption = rules.NotchCaption, .sameRow = true})),
      hingeType(rules.HingeNotch && seriesList
                    ? &form.Add<forms::ComboBox>("hingeType", {.in = &fraNotch, .width = 3000})
                    : nullptr),
      mNchType(rules.HingeNotch
                   ? &form.Add<forms::ComboBox>("mNchType", {.in = &fraNotch, .width = 2000})
                   : nullptr),
      cmdRestore3(
          (AddRows(form, fraNotch, 1, labels),
           form.Add<forms::CommandButton>(
               "cmdRestore3", {.in = &fraNotch, .caption = restoreCaption, .width = 1600}))),
      fraBars(
          rules.BarsCaption
              ? &AddRows(form,
                         form.Add<forms::Frame>(
                             "fraBars", {.in = in, .caption = rules.BarsCaption, .sameRow = true}),
                         2, labels)
              : nullptr),
      nchPic(form.Add<forms::PictureBox>(
          "nchPic", {.in = in, .sameRow = true, .width = 3900, .height = 4500})) {
    // Either list may be null: both need HingeNotch, and hingeType needs seriesList as well.
    for (forms::ComboBox* list : {hingeType, mNchType})
        if (list) list->SetStyle(forms::ComboStyle::DropdownList);
    if (mNchType)
        for (const char* type : rules.NotchTypes) mNchType->AddItem(type);
    // The templates are drawn in pixels.
    nchPic.Canvas().SetScaleMode(draw::ScaleMode::Pixels);
    nchPic.SetAutoRedraw(true);
}

// Called once per frame while the members are being built; the resize changes nothing after the
// first call, so boxes already placed keep their slots.
forms::Frame& DoorDeductBoxes::AddRows(forms::Form& form, forms::Frame& frame, int rowsFrame,
                                       bool deductsLabels) {
    // Boxes keeps the rows' order whatever frame they sit in.
    Boxes.resize(Rules.Boxes.size(), nullptr);
    for (size_t i = 0; i < Rules.Boxes.size(); ++i) {
        const DoorDeductBox& row = Rules.Boxes[i];
        // Without a bars caption there is no bars frame, so rows of frame 2 move into the notch
        // frame.
        const int at = row.Frame == 2 && !Rules.BarsCaption ? 1 : row.Frame;
        if (at != rowsFrame) continue;
        const char* label = deductsLabels && row.DeductsLabel ? row.DeductsLabel : row.Label;
        auto& caption = form.Add<forms::Label>(
            std::string("lbl") + row.Control,
            {.in = &frame, .caption = label, .width = rowsFrame == 0 ? 2500.0 : 1800.0});
        auto& box = form.Add<forms::ComboBox>(row.Control, {.in = &frame, .sameRow = true});
        box.KeyPress = SwallowEnterKey;
        box.SetLocked(!row.Editable);
        if (row.Tip) {
            caption.SetToolTipText(row.Tip);
            box.SetToolTipText(row.Tip);
        }
        Boxes[i] = &box;
    }
    return frame;
}

// The name is matched without regard to case; an unknown one raises error 9 instead of returning a
// null box.
forms::ComboBox& DoorDeductBoxes::Box(const char* control) const {
    for (size_t i = 0; i < Boxes.size(); ++i)
        if (basic::EqualsNoCase(Rules.Boxes[i].Control, control)) return *Boxes[i];
    throw basic::RuntimeError(9, std::string("Subscript out of range: ") + control);
}

void DoorDeductBoxes::PaintNotch() {
    nchPic.Canvas().Cls();
    NotchPictureStep()(nchPic);
}

// Writes `value` only when the entry passes every test, so a refused entry leaves the caller's
// number as it was.
bool DoorDeductBoxes::Accept(forms::ComboBox& box, const DoorDeductBox& row, double& value,
                             int series) {
    // The flag is shared by the whole unit; an earlier failed entry would otherwise refuse this
    // one.
    Unit().EntryError = false;
    SharedControls::CheckFraction(box);
    if (Unit().EntryError || !basic::IsNumeric(box.Text())) return false;
    const double v = basic::CDbl(box.Text());
    if (!InRange(row, v, series)) return false;
    value = v;
    return true;
}

// Both limits are themselves allowed: with Min 1 and Max 3, 1 and 3 pass while .5 shows TooSmall.
// A maximum of 0 switches off the lower limit too.
bool DoorDeductBoxes::InRange(const DoorDeductBox& row, double v, int series) {
    double least = row.Min, most = row.Max;
    const char *tooSmall = row.TooSmall, *tooLarge = row.TooLarge;
    // A series' limits replace the row's, with one message for both ends; a series not in the
    // program's list leaves the row's limits in force.
    if (const HingeSeries* s = row.RangeBySeries ? ProgramSeries(series) : nullptr) {
        least = s->HingeEdgeMin, most = s->HingeEdgeMax;
        tooSmall = tooLarge = s->HingeEdgeRange;
    }
    if (most > 0 && (v < least || v > most)) {
        forms::MsgBox(v < least ? tooSmall : tooLarge, forms::vbOKOnly);
        return false;
    }
    return true;
}

// --- frmDeducts ----------------------------------------------------------------

frmDeducts::frmDeducts()
    : Form("frmDeducts", "Door Deducts"),
      Door(*this, nullptr, RunningDoorDeducts(), "Use Defaults", false, true) {
    EnterMovesFocus();
    for (size_t i = 0; i < Door.Boxes.size(); ++i) {
        forms::ComboBox* box = Door.Boxes[i];
        const DoorDeductBox& row = Door.Rules.Boxes[i];
        if (!row.Editable) continue;
        box->Validate = [this, box, &row](bool& cancel) {
            double v = 0;
            // The series is read from the unit at each entry, so the limits follow its present
            // hinge type.
            cancel = !DoorDeductBoxes::Accept(*box, row, v, SeriesOfHingeType(Unit().HngType));
            if (cancel) return;
            Unit().*row.Field = v;
            // A failure while painting is ignored, since the value is already stored.
            if (row.Frame > 0) basic::IgnoringErrors([this] { Door.PaintNotch(); });
        };
    }
    if (Door.mNchType)
        Door.mNchType->Click = [this] {
            // Form_Load sets the list itself; that must not be taken for a choice by the user.
            if (loading_) return;
            Unit().nchType = Door.mNchType->ListIndex();
            basic::IgnoringErrors([this] { Door.PaintNotch(); });
        };
    Door.cmdRestore.Click = [this] { Restore(0); };
    Door.cmdRestore3.Click = [this] { Restore(1); };
    cmdClose.Click = [this] { Unload(); };
}

// Frame 0 restores the gaps; 1 restores the notch and bar rows together.
void frmDeducts::Restore(int frame) {
    const bool notch = frame > 0 && Door.Rules.HingeNotch;
    if (notch && Door.mNchType) Door.mNchType->SetListIndex(0);
    // A hinged door's notch is its series' first type.
    const NotchDefaults series = SeriesNotch(SeriesOfHingeType(Unit().HngType), 0);
    for (size_t i = 0; i < Door.Boxes.size(); ++i) {
        const DoorDeductBox& row = Door.Rules.Boxes[i];
        if ((row.Frame > 0) != (frame > 0)) continue;
        // For hinge type 3 in a program without its own series, mNchSpan gets 2.75 from the
        // heavy-duty notch, not the row's 2.25. Rows that are no notch figure keep their standard.
        const double v =
            notch ? NotchValueOf(series, row.Field).value_or(row.Standard) : row.Standard;
        forms::ComboBox& box = *Door.Boxes[i];
        box.SetText(basic::Str(v));
        bool cancel = false;
        // Setting the text alone does not change the unit; the handler is run by hand to check the
        // figure and store it.
        if (box.Validate) box.Validate(cancel);
    }
}

void frmDeducts::Form_Load() {
    const UnitState& u = Unit();
    Unit().EntryError = false;
    loading_ = true;
    if (Door.mNchType) Door.mNchType->SetListIndex(u.nchType == 1 ? 1 : 0);
    loading_ = false;
    // Shows the unit's values as they are, without running the handlers, so opening the form
    // neither checks nor changes them.
    for (size_t i = 0; i < Door.Boxes.size(); ++i)
        Door.Boxes[i]->SetText(basic::Str(u.*Door.Rules.Boxes[i].Field));
    basic::IgnoringErrors([this] { Door.PaintNotch(); });
}

// The active form, if there is one, rechecks its deducts and notch once, after the last entry.
void frmDeducts::Form_Unload(bool& /*cancel*/) {
    if (HeavyGlassForm* f = ActiveForm()) {
        f->CheckStandardDeducts();
        f->IsStandardNotch(false);
    }
}

}  // namespace heavyglass
