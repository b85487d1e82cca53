/*
 * Runs the options dialog: it shows the unit's options or the saved settings, and writes choices
 * into the shared unit state, or into the product form's menus, as they are made. Form_Load fills
 * the lists and, for options not yet confirmed, the defaults; Form_Activate then shows what the
 * unit holds. OptionsConfirmed steers both, and it also keeps HandleClicked idle while a stored
 * handle is being shown. Continue checks the handle, stores the remaining boxes, sets the flag
 * again and closes. RunningDialogs and RunningProgram decide which boxes exist for the program and
 * which limits apply.
 */
#include "heavyglass/common/dialogs/options.h"

#include <cmath>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/dialogs/deduct_rows.h"
#include "heavyglass/common/dialogs/door_deducts.h"
#include "heavyglass/common/dialogs/handles.h"
#include "heavyglass/common/parts/clamp_placement.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/choice_lists.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

constexpr const char* kHingeSeals[] = {"None",   "Bulb Seal", "V-Seal",
                                       "L-Seal", "Wall Seal", "T-Seal"};
constexpr const char* kStrikeSeals[] = {"None",   "Bulb Seal", "V-Seal", "L-Seal",
                                        "h-Seal", "P180SJ",    "P135SJ", "T-Seal"};
constexpr const char* kSweeps[] = {"None", "Stick-On", "Dual Wipe", "H-Wipe"};
constexpr int kPaleYellow = 0x00C0FFFF;

// Settings are kept per program; with no program set, they are read from the "Swingara" section.
std::string Section() { return Start().Program ? Start().Program->Section : "Swingara"; }

std::string Setting(const char* key, const char* fallback) {
    return Settings::Text(Section(), key, fallback);
}

// Some options live as check marks in the product form's menus. The result is null without an
// active window, so callers test it before use.
forms::Menu* ProductMenu(const char* name) {
    forms::Form* f = ActiveWindow();
    return f ? f->Find<forms::Menu>(name) : nullptr;
}

void Redisplay() {
    if (HeavyGlassForm* f = ActiveForm()) f->display();
}

bool Ticked(const forms::CheckBox& box) { return box.Value() == forms::vbChecked; }
void Tick(forms::CheckBox& box, bool on) {
    box.SetValue(on ? forms::vbChecked : forms::vbUnchecked);
}

// Text that is no number counts as 0, which is how an empty span box falls under the minimums in
// StoreHandle.
double Decimal(const std::string& text) { return basic::IsNumeric(text) ? basic::CDbl(text) : 0; }

std::string Shown(double v) { return basic::Str(v); }

// A measure box's number, up to the next sixteenth.
float Rounded(const forms::TextBox& b) {
    return static_cast<float>(SharedControls::RoundUpTo16th(Decimal(b.Text())));
}

void SelectText(forms::ComboBox& list, const std::string& text) {
    // A text the list does not hold, such as a setting naming another program's seal, leaves the
    // selection as it is.
    const int i = list.FindEntry(text);
    if (i >= 0) list.SetListIndex(i);
}

void SelectIndex(forms::ComboBox& list, int i) {
    // A stored index beyond this program's list is ignored rather than passed to the control.
    if (i >= 0 && i < list.ListCount()) list.SetListIndex(i);
}

// A measure typed into a box: "5 3/8", "5-4" (sixteenths after the dash) or
// a number; nothing for anything else, a negative entry among it.
std::optional<double> ReadMeasure(std::string text, bool fractions, bool dashes) {
    // Trimming comes first so that a leading blank cannot hide the minus. Refusing the minus here
    // also means that a dash found further down stands between inches and sixteenths.
    text = basic::Trim(text);
    if (text.empty() || text[0] == '-') return std::nullopt;
    if (fractions && text.find('/') != std::string::npos) {
        std::optional<double> v;
        basic::IgnoringErrors([&] { v = SharedControls::ParseFraction(text); });
        // A failed parse leaves v empty; this line also refuses a slash without a single digit,
        // such as "/".
        if (text.find_first_of("0123456789") == std::string::npos) return std::nullopt;
        return v;
    }
    if (dashes && text.find('-') != std::string::npos) {
        std::string t = text;
        // "5-4" is 5 and 4/16, so 5.25 comes back.
        const std::string v = SharedControls::ParseDashSixteenths(t);
        return basic::IsNumeric(v) ? std::optional(basic::CDbl(v)) : std::nullopt;
    }
    return basic::DecimalValue(text);
}

// The whole number of units a quantity text holds, halves to the even one;
// 0 for a text that holds none or more than the Integer holds.
int UnitQuantity(const std::string& text) {
    // The bound keeps CInt within 16 bits: 32767.4 gives 32767, while 32767.5 would round to 32768
    // and gives 0 instead.
    const std::optional<double> v = basic::DecimalValue(text);
    return v && std::fabs(*v) < 32767.5 ? basic::CInt(*v) : 0;
}

}  // namespace

// Two separate rules govern the one distance box. ClampEdgeBox settles when the box is filled and
// how its entry is kept; BoxHoldsClamps settles its caption and which unit field EdgeField
// returns.
bool frmOptions::ClampEdgeBox() { return RunningDialogs().ClampEdgeBox; }
bool frmOptions::BoxHoldsClamps() { return RunningDialogs().KeepsClampEdge(); }
const char* frmOptions::ContinueName() { return RunningDialogs().OptionsContinueName; }
// The door's boxes (dams, threshold, seals, sweep, transom, the handle and
// its measures, the base plates, the door's and the sides' 1/2-inch boxes)
// are absent without a door and take nothing from the unit; the whole
// unit's 1/2-inch box (ckHalfPanels) stands in for the sides' there.
bool frmOptions::HasDoorBoxes() { return RunningProgram().HasDoor; }
bool frmOptions::RollerBoxes() { return RunningDialogs().GuideAndFSeal; }
// The exact opposite of HasDoorBoxes, so either the door's and sides' 1/2-inch boxes or the whole
// unit's box follows the unit, never both.
bool frmOptions::UnitHalfInchBox() { return !RunningProgram().HasDoor; }

const char* frmOptions::EdgeBoxCaption() {
    return BoxHoldsClamps() ? "Panel clamps from top/btm edge" : RunningDialogs().HingeEdgeCaption;
}

namespace {

bool ClampsInWholeInches() { return RunningDialogs().WholeInchClampEdge; }

// The distance box's unit field: the panel clamps' or the hinges'.
double& EdgeField() { return frmOptions::BoxHoldsClamps() ? Unit().ClampEdge : Unit().HngEdge; }

constexpr const char* kBasePlates[] = {
    "Standard (White)", "Beige", "Grey", "Black", "Non-centering White", "Non-centering Black"};
constexpr int kOilRubbedBronze = 8;

}  // namespace

frmOptions::frmOptions() : Form("frmOptions", "Options") {
    EnterMovesFocus();
    ckDam(0).SetCaption("Acrylic Dam");
    ckDam(1).SetCaption("Metal Dam");
    for (forms::ComboBox* c : {&HngSeal, &StrikeSeal, &SweepOpt, &transOpt, &CPullOpt2, &gtgOpt})
        c->SetStyle(forms::ComboStyle::DropdownList);
    AddDeductRows();
    for (forms::TextBox* b : {&sSpan, &tSpan}) b->SetToolTipText("Whole inches only");
    sEdge.SetToolTipText("Whole inch");
    sRise.SetToolTipText("Whole inch to lower hole");
    hEdge.SetToolTipText("Whole inch beween 6 and 10");
    hEdge.SetMaxLength(2);
    // The wash goes with the coating, so its box stays closed until ckPellor's Click opens it.
    ckPellorWash.SetEnabled(false);
    fraBasePlate.SetVisible(RunningDialogs().BasePlates);
    for (int i = 0; i < static_cast<int>(std::size(kBasePlates)); ++i) {
        BasePlateOpt(i).SetCaption(kBasePlates[i]);
        // The option's index is the value kept in BasePlate, so the order of kBasePlates must not
        // change while stored units use it.
        BasePlateOpt(i).Click = [i] { Unit().BasePlate = i; };
    }
    BasePlateOpt(0).SetToolTipText("Black is standard for ORBz ");
    for (forms::Frame* f : {&fraDoor, &fraHandle, &Frame1, &fraSetb, &fraWalld}) {
        f->SetBackColor(kPaleYellow);
    }
    Wire();
}

// Builds one label and list per entry of kDeductRows. DeductLists and DeductLabels keep the same
// order as that table, and other methods index all three with one number. The first five rows go
// into fraSetb and the others into fraWalld, which is why ArrangeDeductRows starts its groups at 0
// and 5.
void frmOptions::AddDeductRows() {
    for (size_t i = 0; i < std::size(kDeductRows); ++i) {
        const DeductRow& row = kDeductRows[i];
        forms::Frame& frame = i < 5 ? fraSetb : fraWalld;
        auto& label = Add<forms::Label>(std::string("lbl") + row.Control,
                                        {.in = &frame, .caption = row.Label, .width = 1800});
        auto& list =
            Add<forms::ComboBox>(row.Control, {.in = &frame, .sameRow = true, .width = 900});
        list.SetStyle(forms::ComboStyle::DropdownList);
        // The row is copied into the handler and the list is held by reference. The position
        // counts sixteenths from First: with First 2, the fourth entry stores (3 + 2) * 0.0625 =
        // 0.3125.
        list.Click = [&list, row] {
            if (list.ListIndex() >= 0) Unit().*row.Field = (list.ListIndex() + row.First) * 0.0625;
        };
        DeductLists.push_back(&list);
        DeductLabels.push_back(&label);
    }
    for (forms::Frame* f : {&fraSetb, &fraWalld})
        f->SetToolTipText("Effects glass height calculation Not parts list");
}

// Runs one part of the display on its own, so that a failure shows a message and the steps after
// it still run.
void frmOptions::Step(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        forms::MsgBox(std::string(e.what()) + "\r\nDouble check selected options");
    }
}

// The lists have to be filled before LoadOptionDefaults, because SelectText and SelectUnitHandle
// pick from entries already there.
void frmOptions::Form_Load() {
    SetCaption(RunningDialogs().OptionsCaption);
    if (HasDoorBoxes()) {
        SyncHalfInchPanels();
        for (const char* s : kHingeSeals) HngSeal.AddItem(s);
        // A program that names strike seals of its own replaces the whole standard list; an empty
        // rule keeps kStrikeSeals.
        const auto strikeSeals = RunningDialogs().StrikeSeals;
        for (const char* s :
             strikeSeals.empty() ? std::span<const char* const>(kStrikeSeals) : strikeSeals)
            StrikeSeal.AddItem(s);
        for (const char* s : kSweeps) SweepOpt.AddItem(s);
        for (const HandleItem& h : HandleItems()) CPullOpt2.AddItem(h.Text);
        ShowBasePlates();
        transOpt.AddItem("Fixed");
        transOpt.AddItem("Operable");
        const forms::Menu* operable = ProductMenu(names::mnuOperable);
        // The positions follow the two entries just added, 0 for "Fixed" and 1 for "Operable". A
        // product form without that menu counts as fixed.
        transOpt.SetListIndex(operable && operable->Checked() ? 1 : 0);
        const forms::Form* product = ActiveWindow();
        const forms::Control* transom = product ? product->Find(names::ckTransom) : nullptr;
        // The list opens only when the product form has a transom box and shows it.
        transOpt.SetEnabled(transom && transom->Visible());
        transOpt.SetToolTipText("Start over to change this field");
    }
    ShowProgramBoxes();
    gtgOpt.AddItem("Open Front");
    gtgOpt.AddItem("Closed Front");
    SelectIndex(gtgOpt, Unit().GtgOpenClosed);
    LoadOptionDefaults();
    ckPellor.SetCaption("Apply QXT Coating");
    ckPellor.SetToolTipText(Start().CoatingTip);
    // Each list runs from First to Last in sixteenths. A stored 0.25 is 4 sixteenths, which with
    // First 1 selects position 3. Rounding absorbs floating-point residue, and a value outside the
    // row's range selects nothing.
    for (size_t i = 0; i < DeductLists.size(); ++i) {
        const DeductRow& row = kDeductRows[i];
        forms::ComboBox& list = *DeductLists[i];
        ChoiceLists::FillSixteenthsList(list, row.First, row.Last);
        SelectIndex(list, static_cast<int>(basic::Round(Unit().*row.Field / 0.0625)) - row.First);
    }
}

// Sets visibility only; CloseUpHiddenRows later reads it to close the gaps, so this has to run
// before it.
void frmOptions::ShowProgramBoxes() {
    const DialogRules& rules = RunningDialogs();
    transOpt.SetVisible(rules.TransomList);
    lblTrans.SetVisible(rules.TransomList);
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &ckThold, &lblHngSeal, &HngSeal, &lblSweep, &SweepOpt, &ckMiterHeaders, &ckLargeClamps,
             &ckMouseEarLarge})
        c->SetVisible(rules.SwingDoorBoxes);
    ckGuide.SetVisible(rules.GuideAndFSeal);
    ckFseal.SetVisible(rules.GuideAndFSeal);
    // Panels alone have no door to deduct.
    mnuDeducts.SetVisible(RunningProgram().HasDoor);
}

// Works through three columns of rows, each row a control or a label with its list. The first
// control of a row decides whether the row counts as shown and where it stands.
void frmOptions::CloseUpHiddenRows() {
    using Row = std::vector<forms::Control*>;
    const std::vector<Row> door = {{&lblHngSeal, &HngSeal},
                                   {&lblStrikeSeal, &StrikeSeal},
                                   {&lblSweep, &SweepOpt},
                                   {&lblTrans, &transOpt}};
    // The large-clamps box and the F-seal box share one place in the second column, so only one of
    // them is listed. Without a door the first column is empty and nothing in it moves.
    const std::vector<Row> columns[] = {
        HasDoorBoxes() ? door : std::vector<Row>{},
        {{ckLargeClamps.Visible() ? &ckLargeClamps : &ckFseal},
         {&ckMouseEarLarge},
         {&ckManualClips}},
        {{&ckMiterHeaders}, {&ckNoInstall}, {&ckNoChannel}, {&ckPellor}, {&ckPellorWash}}};
    // Each shown row moves up to the first place a hidden one left.
    for (const std::vector<Row>& rows : columns) {
        // The places are taken before anything moves, since moving a row changes its Top. With
        // tops 100, 400 and 700 and the second row hidden, the third moves by 400 - 700 = -300 and
        // lands on 400.
        std::vector<double> tops;
        tops.reserve(rows.size());
        for (const Row& r : rows) tops.push_back(r[0]->Top());
        size_t next = 0;
        for (const Row& r : rows) {
            if (!r[0]->Visible()) continue;
            // The whole row takes the same shift, so a label keeps its offset from its list.
            const double shift = tops[next++] - r[0]->Top();
            for (forms::Control* c : r) c->SetTop(c->Top() + shift);
        }
    }
}

// The stored text wins over the code. When the text is empty or not in this list, the code's
// position is used, and a code without a position selects entry 0.
void frmOptions::SelectUnitHandle() {
    const int byText = CPullOpt2.FindEntry(Unit().strHandle);
    CPullOpt2.SetListIndex(!Unit().strHandle.empty() && byText >= 0
                               ? byText
                               : Handles::HandleListIndex(Unit().DoorHandle));
}

void frmOptions::ShowBasePlates() {
    // With this color the standard plate is itself black, so the first option is renamed and the
    // separate "Black" option is hidden.
    const bool bronze = Unit().ColorCode == kOilRubbedBronze;
    BasePlateOpt(0).SetCaption(bronze ? "Standard (Black)" : kBasePlates[0]);
    BasePlateOpt(3).SetVisible(!bronze);
}

// Puts the saved door settings into the boxes, with the program's rules as fallback where they
// name one. Called only when the program has a door.
void frmOptions::LoadDoorDefaults() {
    const std::string dam = Setting("DrDam", "None");
    if (dam == "Acrylic") ckDam(0).SetValue(forms::vbChecked);
    if (dam == "Metal") ckDam(1).SetValue(forms::vbChecked);
    const DialogRules& rules = RunningDialogs();
    sSpan.SetText(Setting("Span", rules.PullSpan));
    SelectUnitHandle();
    // Edge and rise are written after the handle is selected, so the settings replace whatever
    // HandleClicked may have put into these two boxes.
    sEdge.SetText(Setting("Edge", rules.PullEdge));
    sRise.SetText(Setting("Rise", rules.PullRise));
    SelectText(HngSeal, Setting("HSeal", "None"));
    SelectText(StrikeSeal, Setting("SSeal", rules.StrikeSealDefault));
    SelectText(SweepOpt, Setting("Sweep", "Dual Wipe"));
    if (rules.BasePlates) {
        const std::string plate = Setting("Plate", "Standard");
        const char* const plates[] = {"Standard", "Beige", "Grey", "Black"};
        // The four names stand in the order of the first four options. A setting with any other
        // text leaves the plates unchanged.
        for (int i = 0; i < 4; ++i)
            if (plate == plates[i]) BasePlateOpt(i).SetValue(true);
    }
}

void frmOptions::LoadOptionDefaults() {
    // Confirmed options are in the unit already, and Form_Activate shows them from there.
    if (Unit().OptionsConfirmed) return;
    const DialogRules& rules = RunningDialogs();
    // Without a door nothing of a door is read, so nothing of one is set.
    if (HasDoorBoxes()) LoadDoorDefaults();
    // A clamp distance comes from the unit in Form_Activate, so only the hinge distance needs a
    // setting here.
    if (!ClampEdgeBox()) hEdge.SetText(Setting("HngEdge", "8"));
    // This fills the box alone; the unit's quantity follows when the box is validated or in
    // CheckHandle.
    sQty.SetText("1");
    if (rules.GuideAndFSeal) {
        if (Setting("Guide", "Standard") != "Standard") Tick(ckGuide, true);
        if (Setting("FSeal", "None") != "None") Tick(ckFseal, true);
    }
    const std::pair<forms::CheckBox*, const char*> ticks[] = {{&ckManualClips, "ManualClamps"},
                                                              {&ckThumb, "ThumbNotch"},
                                                              {&ckPellor, "Pellor"},
                                                              {&ckPellorWash, "PellorWash"}};
    // Form_Activate ticks these boxes again from the unit, so a default lasts only as far as the
    // box's Click handler has stored it there.
    for (const auto& [box, key] : ticks)
        if ((box != &ckPellorWash || rules.ReadsPellorWash) && Setting(key, "0") == "1")
            box->SetValue(forms::vbChecked);
}

// Shows the unit's state in separate steps, so one failing part does not leave the others blank.
// The order matters around OptionsConfirmed: everything that selects a stored handle runs while it
// is still set, and it is cleared before the user can choose.
void frmOptions::Form_Activate() {
    UnitState& u = Unit();
    // The clamps' distance shows whether or not the options were confirmed.
    if (ClampEdgeBox()) Step([&] { hEdge.SetText(Shown(u.ClampEdge)); });
    Step([&] {
        const std::pair<forms::CheckBox*, bool> boxes[] = {{&ckGlassOnly, u.glassOnly},
                                                           {&ckManualClips, u.manualClamps},
                                                           {&ckThumb, u.ThumbNotch},
                                                           {&ckOffsetClamps, u.OffsetClamps},
                                                           {&ckLargeClamps, u.LargeWallClamps},
                                                           {&ckMouseEarLarge, u.MouseEarLarge},
                                                           {&ckNoInstall, u.NoInstall},
                                                           {&ckNoChannel, u.NoChannel},
                                                           {&ckPellor, u.Pellor},
                                                           {&ckPellorWash, u.PellorWash},
                                                           {&ckMiterHeaders, u.MiterHeaders}};
        for (const auto& [box, on] : boxes) Tick(*box, on);
        if (HasDoorBoxes()) {
            const std::pair<forms::CheckBox*, bool> door[] = {{&ckHalf, u.TvnHalf},
                                                              {&ckHalfLPanels, u.LPnlHalf},
                                                              {&ckHalfRPanels, u.RPnlHalf},
                                                              {&ckThold, u.Threshold}};
            for (const auto& [box, on] : door) Tick(*box, on);
        }
        if (UnitHalfInchBox()) Tick(ckHalfPanels, u.TvnPnlHalf);
        // The GTG and F-seal boxes mirror the product form's menus, not fields of the unit; a
        // missing menu shows as unticked.
        const forms::Menu* gtg = ProductMenu(names::mnuIncludeGTG);
        Tick(ckIncludeGTG, gtg && gtg->Checked());
        const forms::Menu* fseal = ProductMenu(names::mnuFseal);
        Tick(ckFseal, fseal && fseal->Checked());
        // 2 is square and 1 is beveled; with another value neither option is touched.
        if (u.clampFace == 2) Sqr.SetValue(true);
        if (u.clampFace == 1) Bev.SetValue(true);
    });
    // For unconfirmed options the defaults from Form_Load stay in these boxes.
    if (u.OptionsConfirmed) {
        Step([&] {
            if (HasDoorBoxes()) {
                Tick(ckDam(0), u.AcrylicDam);
                Tick(ckDam(1), u.MetalDam);
                SelectIndex(HngSeal, u.HingeSeal);
                SelectIndex(StrikeSeal, u.DoorStrike);
                SelectIndex(SweepOpt, u.DoorSweep);
            }
            SelectIndex(gtgOpt, u.GtgOpenClosed);
            if (RollerBoxes()) Tick(ckGuide, u.OptionalGuide);
            sQty.SetText(std::to_string(u.Qty));
        });
        if (HasDoorBoxes())
            Step([&] {
                // A span or an edge, or code 6 for no handle, means that the unit's measures are
                // meant as stored, zeros included. A knob with span 0 and edge 0 has none yet, so
                // the settings are shown instead.
                if (u.cpSpan != 0 || u.cpEdge != 0 || u.DoorHandle == 6)
                    ShowHandle(u.cpSpan, u.tbSpan, u.cpEdge, u.cpRise);
                else
                    ShowHandle(Decimal(Setting("Span", RunningDialogs().PullSpan)),
                               Decimal(Setting("TBar", "0")),
                               Decimal(Setting("Edge", RunningDialogs().PullEdge)),
                               Decimal(Setting("Rise", RunningDialogs().PullRise)));
            });
        if (!ClampEdgeBox())
            Step([&] {
                // 0 stands for a distance not yet set and falls back to the setting, then to 8.
                hEdge.SetText(EdgeField() != 0 ? basic::Str(EdgeField()) : Setting("HngEdge", "8"));
            });
        if (HasDoorBoxes()) ShowConfirmedDoor();
    }
    // Cleared only after the stored handle is selected: HandleClicked returns while the flag is
    // set, and without that it would replace the stored measures with the handle's standard ones.
    // From here on the user's own choice goes through.
    u.OptionsConfirmed = false;
    Step([&] { ArrangeDeductRows(); });
    Step([&] { CloseUpHiddenRows(); });
}

void frmOptions::ShowConfirmedDoor() {
    const UnitState& u = Unit();
    if (RunningDialogs().BasePlates)
        Step([&] {
            if (u.BasePlate >= 0 && u.BasePlate < BasePlateOpt.Count())
                BasePlateOpt(u.BasePlate).SetValue(true);
        });
    Step([&] { SelectUnitHandle(); });
    // Without a handle there is nothing to place.
    sEdge.SetEnabled(u.DoorHandle != 6);
    sRise.SetEnabled(u.DoorHandle != 6);
}

// Writes the boxes only, never the unit. Measures shown from the settings reach the unit when a
// box is validated or in StoreHandle.
void frmOptions::ShowHandle(double span, double bar, double edge, double rise) {
    sSpan.SetText(Shown(span));
    tSpan.SetText(Shown(bar));
    sEdge.SetText(Shown(edge));
    sRise.SetText(Shown(rise));
}

void frmOptions::ArrangeDeductRows() {
    for (size_t i = 0; i < DeductLists.size(); ++i) {
        // Every row is hidden first, so a row shown by an earlier activation does not stay beside
        // the new one.
        DeductLists[i]->SetVisible(false);
        DeductLabels[i]->SetVisible(false);
    }
    // The one row of each group stands in the group's first place.
    for (int group : {0, 5}) {
        // AtBtm chooses within the rows from 0 and AtWall within those from 5. A negative result
        // means that the group shows no row.
        const int row = DeductRowOf(group == 0 ? Unit().AtBtm : Unit().AtWall, group);
        if (row < 0) continue;
        forms::ComboBox& list = *DeductLists[static_cast<size_t>(row)];
        forms::Label& label = *DeductLabels[static_cast<size_t>(row)];
        // The group's first row marks the place and never leaves it: when it is itself the chosen
        // row, it is set to its own top. Running this again therefore finds the same place.
        const double top = DeductLists[static_cast<size_t>(group)]->Top();
        const double labelTop = DeductLabels[static_cast<size_t>(group)]->Top();
        list.SetVisible(true);
        label.SetVisible(true);
        list.SetTop(top);
        label.SetTop(labelTop);
    }
}

// 1/2-inch glass for the whole unit shows both sides ticked and locks them; otherwise each side
// shows its own flag and can be changed.
void frmOptions::SyncHalfInchPanels() {
    const bool half = Unit().TvnHalf;
    Tick(ckHalfLPanels, half ? true : Unit().LPnlHalf);
    Tick(ckHalfRPanels, half ? true : Unit().RPnlHalf);
    ckHalfLPanels.SetEnabled(!half);
    ckHalfRPanels.SetEnabled(!half);
}

// Turns a newly chosen handle into its standard measures, in the unit and in the boxes, and opens
// the boxes that may differ. It does nothing while confirmed options are being shown or when no
// entry is selected.
void frmOptions::HandleClicked() {
    UnitState& u = Unit();
    if (u.OptionsConfirmed || CPullOpt2.ListIndex() < 0) return;
    // Code and text are stored together, because SelectUnitHandle looks for the text first and
    // uses the code as fallback.
    u.DoorHandle = Handles::HandleCode(CPullOpt2.ListIndex());
    u.strHandle = CPullOpt2.Text();
    const HandlePlacement p = Handles::PlacementOf(u.DoorHandle);
    // A customer's handle has no standard measures, so CustomerHandle keeps what it can of the
    // present ones.
    if (p == HandlePlacement::Customer) {
        CustomerHandle(u.DoorHandle);
        return;
    }
    using P = HandlePlacement;
    const bool bar = p == P::Combo6 || p == P::Combo8 || p == P::TowelBar;
    double span = 0;
    // The span follows from the placement; knobs, towel bars and no handle keep 0.
    switch (p) {
        case P::Pull6:
        case P::Combo6:
            span = 6;
            break;
        case P::Pull8:
        case P::Combo8:
            span = 8;
            break;
        case P::CPull18:
            span = 18;
            break;
        case P::CPull20:
            span = 20;
            break;
        case P::CPull24:
            span = 24;
            break;
        case P::CPull27:
            span = 27;
            break;
        default:
            break;
    }
    // Must be stored before DefaultPullRise is called below, since that reads the unit's pull
    // span.
    u.cpSpan = static_cast<float>(span);
    // Zeroed first so that TowelBarSpan takes the new handle's standard bar; a span left from the
    // former handle would be taken instead.
    u.tbSpan = 0;
    std::optional<int> barSpan;
    if (bar) barSpan = Handles::TowelBarSpan();
    if (bar && !barSpan) u.tbSpan = 0;
    // No handle has no edge distance. A towel bar alone is asked about where the program's rules
    // say so, and other handles stand 3 from the edge.
    u.cpEdge = p == P::None ? 0
               : p == P::TowelBar && RunningDialogs().TowelBarAsksEdge
                   ? static_cast<float>(Handles::AskTowelBarEdge())
                   : 3;
    // The 6-inch pull has a fixed rise of 32 unless the program wants the computed one for it too.
    u.cpRise = p == P::None ? 0
               : p == P::Pull6 && !RunningDialogs().Pull6DefaultRise
                   ? 32
                   : static_cast<float>(Handles::DefaultPullRise());
    ShowHandle(u.cpSpan, u.tbSpan, u.cpEdge, u.cpRise);
    // With no bar span to be had, the box is left blank instead of showing 0.
    if (bar && !barSpan) tSpan.SetText("");
    // The pull span belongs to the chosen handle and is closed to typing. A bar span can be typed
    // only beside a knob.
    sSpan.SetEnabled(false);
    tSpan.SetEnabled(p == P::Knob);
    sEdge.SetEnabled(p != P::None);
    sRise.SetEnabled(p != P::None);
}

void frmOptions::CustomerHandle(int code) {
    UnitState& u = Unit();
    // With neither span nor edge there is nothing to keep, so the customer's handle starts as a
    // 6-inch pull 3 from the edge, with all four boxes open. The span is set ahead of the rise,
    // which is computed from it.
    if (u.cpSpan == 0 && u.cpEdge == 0) {
        u.cpSpan = 6;
        u.tbSpan = 0;
        u.cpEdge = 3;
        u.cpRise = static_cast<float>(Handles::DefaultPullRise());
        ShowHandle(u.cpSpan, u.tbSpan, u.cpEdge, u.cpRise);
        for (forms::TextBox* b : {&sSpan, &tSpan, &sEdge, &sRise}) b->SetEnabled(true);
        return;
    }
    if (code == -3) {
        // The knob takes the middle of the former pull.
        const double rise = u.cpRise + u.cpSpan / 2;
        u.cpSpan = u.tbSpan = 0;
        ShowHandle(0, 0, u.cpEdge, rise);
        sSpan.SetEnabled(true);
        tSpan.SetEnabled(true);
        return;
    }
    // A pull (0) drops the bar and a towel bar (-2) drops the pull, while a combo (-1) keeps both.
    // The two lines that open the span boxes follow the same codes.
    if (code == 0) u.tbSpan = 0;
    if (code == -2) u.cpSpan = 0;
    ShowHandle(u.cpSpan, u.tbSpan, u.cpEdge, u.cpRise);
    sSpan.SetEnabled(code != -2);
    tSpan.SetEnabled(code != 0);
    sEdge.SetEnabled(true);
    sRise.SetEnabled(true);
}

void frmOptions::Wire() {
    WireEntries();
    WireClicks();
    WireHalfInch();
    CPullOpt2.Click = [this] { HandleClicked(); };
    cmdContinue.Click = [this] { Continue(); };
    mnuDeducts.Click = [] {
        const int type = Unit().HngType;
        const int(&types)[2] = RunningDialogs().DeductHingeTypes;
        const DoorDeductRules& deducts = RunningDoorDeducts();
        // The program may ask for one of two hinge types before the deducts open, but only if it
        // has hinge notches that are more than shown.
        if (deducts.HingeNotch && !deducts.NotchShowsOnly && type != types[0] && type != types[1]) {
            forms::MsgBox("Select a hinge type on main entry screen");
            return;
        }
        // A modal Show returns when the dialog is closed, so a local object lives long enough.
        frmDeducts dialog;
        dialog.Show(forms::vbModal);
    };
    mnuUnlock.Click = [] { Unit().partsLocked = false; };
}

void frmOptions::WireEntries() {
    struct Entry {
        forms::TextBox* box;
        float UnitState::*field;
        bool fractions, dashes;
    };
    // The two flags say which notations a box takes. The spans take "5 3/8" but not "5-4"; edge
    // and rise take both.
    const Entry entries[] = {{&sSpan, &UnitState::cpSpan, true, false},
                             {&tSpan, &UnitState::tbSpan, true, false},
                             {&sEdge, &UnitState::cpEdge, true, true},
                             {&sRise, &UnitState::cpRise, true, true}};
    for (const Entry& e : entries) {
        // Setting the key to 0 swallows Enter, so it does not reach the box as a character.
        e.box->KeyPress = [](int& key) {
            if (key == 13) key = 0;
        };
        // A refused entry keeps the focus and the value the field holds.
        e.box->Validate = [e](bool& cancel) {
            const std::optional<double> v = ReadMeasure(e.box->Text(), e.fractions, e.dashes);
            if (!v) {
                e.box->SetText(Shown(Unit().*e.field));
                cancel = true;
                return;
            }
            // 3.3 goes up to 3.3125, and the box shows the same number that the unit keeps.
            const double rounded = SharedControls::RoundUpTo16th(*v);
            e.box->SetText(Shown(rounded));
            Unit().*e.field = static_cast<float>(rounded);
        };
    }
    for (forms::TextBox* b : {&hEdge, &sQty})
        b->KeyPress = [](int& key) {
            if (key == 13) key = 0;
        };
    // Unlike the handle's boxes, this one answers an unreadable entry with 8 and lets the focus
    // go. A readable number outside the limits is refused and keeps the focus; the limits
    // themselves are allowed.
    hEdge.Validate = [this](bool& cancel) {
        const std::optional<double> v = ReadMeasure(hEdge.Text(), true, true);
        if (!v) {
            hEdge.SetText("8");
            EdgeField() = 8;
            return;
        }
        const DialogRules& rules = RunningDialogs();
        if (*v < rules.EdgeMin || *v > rules.EdgeMax) {
            forms::MsgBox("Enter a value between " + std::to_string(rules.EdgeMin) + " and " +
                              std::to_string(rules.EdgeMax),
                          forms::vbOKOnly,
                          rules.EdgeTitle  ? rules.EdgeTitle
                          : ClampEdgeBox() ? "Clamps From Edge"
                                           : "Hinge From Edge");
            cancel = true;
            return;
        }
        if (ClampsInWholeInches()) {
            // Whole inches, halves to the even one.
            EdgeField() = basic::CInt(*v);
            // The box is rewritten from the field so that it shows the whole inch kept: 8.5
            // becomes 8, 9.5 becomes 10.
            hEdge.SetText(Shown(EdgeField()));
            return;
        }
        const double rounded = SharedControls::RoundUpTo16th(*v);
        hEdge.SetText(Shown(rounded));
        // The hinges stand whole inches from the edge, the clamps to the sixteenth.
        EdgeField() = ClampEdgeBox() ? rounded : basic::CInt(rounded);
    };
    sQty.Validate = [this](bool& cancel) {
        // 0 covers both an unreadable text and one too large; in either case the unit's present
        // quantity comes back and the focus stays.
        const int qty = UnitQuantity(sQty.Text());
        if (qty <= 0) {
            sQty.SetText(std::to_string(Unit().Qty));
            cancel = true;
            return;
        }
        sQty.SetText(std::to_string(qty));
        // The cast cannot overflow, since UnitQuantity returns at most 32767.
        Unit().Qty = static_cast<int16_t>(qty);
    };
}

void frmOptions::WireClicks() {
    // A plain function pointer, copied into the handlers, so it stays valid after this method
    // returns.
    auto* display = &Redisplay;
    // At most one dam can be on: ticking one clears the other's box and its field. Unticking
    // leaves the other alone, so both may be off.
    for (int i : {0, 1})
        ckDam(i).Click = [this, i] {
            UnitState& u = Unit();
            (i == 0 ? u.AcrylicDam : u.MetalDam) = Ticked(ckDam(i));
            if (Ticked(ckDam(i))) {
                Tick(ckDam(1 - i), false);
                (i == 0 ? u.MetalDam : u.AcrylicDam) = false;
            }
        };
    // Boxes that do no more than copy their tick into one field of the unit.
    const std::pair<forms::CheckBox*, bool UnitState::*> plain[] = {
        {&ckThold, &UnitState::Threshold},       {&ckThumb, &UnitState::ThumbNotch},
        {&ckNoChannel, &UnitState::NoChannel},   {&ckNoInstall, &UnitState::NoInstall},
        {&ckGlassOnly, &UnitState::glassOnly},   {&ckMiterHeaders, &UnitState::MiterHeaders},
        {&ckPellorWash, &UnitState::PellorWash}, {&ckOffsetClamps, &UnitState::OffsetClamps}};
    // Box and field are copied into each handler because the table ends with this method. Of these
    // boxes, only the offset clamps redraw the product form.
    for (const auto& [box, field] : plain)
        box->Click = [box = box, field = field, display, this] {
            Unit().*field = Ticked(*box);
            if (box == &ckOffsetClamps) display();
        };
    // The unit keeps the position in the list, not the text, and Form_Activate selects by that
    // position. Reordering a list would change what a stored unit means.
    HngSeal.Click = [this] { Unit().HingeSeal = HngSeal.ListIndex(); };
    StrikeSeal.Click = [this] { Unit().DoorStrike = StrikeSeal.ListIndex(); };
    SweepOpt.Click = [this] { Unit().DoorSweep = SweepOpt.ListIndex(); };
    gtgOpt.Click = [this] { Unit().GtgOpenClosed = gtgOpt.ListIndex(); };
    // A beveled face closes the front only where the program's rules ask for it; the square face
    // below always does.
    Bev.Click = [this, display] {
        Unit().clampFace = 1;
        if (RunningDialogs().BevelClosesFront) gtgOpt.SetListIndex(1);
        display();
    };
    ckGuide.Click = [this] { Unit().OptionalGuide = Ticked(ckGuide); };
    ckFseal.Click = [this, display] {
        if (forms::Menu* m = ProductMenu(names::mnuFseal)) m->SetChecked(Ticked(ckFseal));
        display();
    };
    Sqr.Click = [this, display] {
        Unit().clampFace = 2;
        // Square clamps and offset clamps do not go together, so choosing square clears the offset
        // box.
        Tick(ckOffsetClamps, false);
        gtgOpt.SetListIndex(1);
        display();
    };
    ckIncludeGTG.Click = [this, display] {
        if (forms::Menu* m = ProductMenu(names::mnuIncludeGTG)) m->SetChecked(Ticked(ckIncludeGTG));
        display();
    };
    transOpt.Click = [this] {
        if (forms::Menu* m = ProductMenu(names::mnuOperable))
            m->SetChecked(transOpt.Text() == "Operable");
    };
    // Large mouse ears imply large wall clamps. Taking the large clamps away therefore removes the
    // ears, and ticking the ears adds the clamps. Both handlers write the partner's field as well
    // as its box, so the pair agrees in the unit.
    ckLargeClamps.Click = [this, display] {
        Unit().LargeWallClamps = Ticked(ckLargeClamps);
        if (!Ticked(ckLargeClamps)) {
            Tick(ckMouseEarLarge, false);
            Unit().MouseEarLarge = false;
        }
        display();
    };
    ckMouseEarLarge.Click = [this, display] {
        Unit().MouseEarLarge = Ticked(ckMouseEarLarge);
        if (Ticked(ckMouseEarLarge)) {
            Tick(ckLargeClamps, true);
            Unit().LargeWallClamps = true;
        }
        display();
    };
    ckPellor.Click = [this] {
        Unit().Pellor = Ticked(ckPellor);
        // The wash box is open while the coating is ticked; taking the coating off clears the wash
        // and closes its box again.
        if (Ticked(ckPellor)) {
            forms::MsgBox("QXT Coating is a NET addon and does NOT reflect in the list price",
                          forms::vbOKOnly + forms::vbInformation, "Important Pricing Information");
            ckPellorWash.SetEnabled(true);
        } else {
            Tick(ckPellorWash, false);
            ckPellorWash.SetEnabled(false);
        }
    };
    ckManualClips.Click = [this, display] {
        Unit().manualClamps = Ticked(ckManualClips);
        // Ticking needs no question, and neither does unticking when no wall, bottom or top manual
        // clamps exist.
        if (Ticked(ckManualClips) ||
            !(HasWallManualClamps() || HasBottomManualClamps() || HasTopManualClamps()))
            return;
        if (forms::MsgBox("Do you want to delete manual Clamps", forms::vbYesNo) == forms::vbYes) {
            DeleteWallManualClamps();
            DeleteBottomManualClamps();
            DeleteTopManualClamps();
            display();
        } else {
            // On "No" the box and the field, already switched off above, are both put back. A
            // Click raised by this tick ends at the test above, so the question is not asked
            // twice.
            Tick(ckManualClips, true);
            Unit().manualClamps = true;
        }
    };
}

void frmOptions::WireHalfInch() {
    auto* display = &Redisplay;
    ckHalfPanels.Click = [this, display] {
        UnitState& u = Unit();
        const bool half = Ticked(ckHalfPanels);
        // Shown from the unit as the dialog opens: only a change of glass
        // sends the dealer to choose the customer glass again.
        if (half == u.TvnPnlHalf) return;
        // Both glass descriptions are cleared because they were chosen for the other thickness.
        SharedVariables::SetUnitHalfInch(half);
        u.DoorGlass.Description.clear();
        u.PanelGlass.Description.clear();
        display();
    };
    // The box is held by reference and belongs to the form; the field is copied. A side's change
    // clears the door glass description and leaves the panel glass description alone.
    auto halfPanels = [display](forms::CheckBox& box, bool UnitState::*field) {
        box.Click = [&box, field, display] {
            Unit().*field = Ticked(box);
            Unit().DoorGlass.Description.clear();
            display();
        };
    };
    halfPanels(ckHalfLPanels, &UnitState::LPnlHalf);
    halfPanels(ckHalfRPanels, &UnitState::RPnlHalf);
    ckHalf.Click = [this, display] {
        UnitState& u = Unit();
        // The box sets both sides along with the whole, so unticking it clears them too, even a
        // side that was ticked on its own before.
        u.TvnHalf = u.LPnlHalf = u.RPnlHalf = Ticked(ckHalf);
        u.DoorGlass.Description.clear();
        // Has to follow the assignment above, as it reads the three flags from the unit.
        SyncHalfInchPanels();
        display();
    };
}

// Checks the handle's boxes and moves them into the unit. The first failing test gives the
// message, and until all have passed nothing is written, so a refusal leaves the unit's measures
// alone.
bool frmOptions::StoreHandle() {
    const int code = Unit().DoorHandle;
    const char* refusal = nullptr;
    // The limits apply to the number as shown, before rounding: a pull span of 3.99 is refused
    // although it would round up to 4. Each span is tested only when the handle has that part, and
    // code 6, no handle, needs no edge.
    if (CPullOpt2.ListIndex() < 0)
        refusal = "Select a C-pull option";
    else if (Decimal(sSpan.Text()) < 4 && Handles::HasPullSpan(code))
        refusal = "Minimum c-pull span of 4";
    else if (Decimal(tSpan.Text()) < 12 && Handles::HasTowelBar(code))
        refusal = "Minimum tbar span of 12";
    else if (Decimal(sEdge.Text()) < RunningDialogs().MinPullEdge && code != 6)
        refusal = RunningDialogs().MinPullEdgeMessage;
    if (refusal) {
        forms::MsgBox(refusal, forms::vbOKOnly, "Error");
        return false;
    }
    UnitState& u = Unit();
    u.cpSpan = Rounded(sSpan);
    u.tbSpan = Rounded(tSpan);
    u.cpEdge = Rounded(sEdge);
    u.cpRise = Rounded(sRise);
    return true;
}

// Returns false when the handle is refused, which keeps Continue from closing the dialog. A
// program without a door skips the handle and stores just the distance and the quantity.
bool frmOptions::CheckHandle() {
    if (HasDoorBoxes() && !StoreHandle()) return false;
    UnitState& u = Unit();
    // The clamps' distance was kept as the box was left.
    if (ClampsInWholeInches())
        u.ClampEdge = Rounded(hEdge);
    else if (!ClampEdgeBox())
        u.HngEdge = basic::CInt(Rounded(hEdge));
    // An unreadable or zero quantity leaves the unit's present one in place.
    if (const int qty = UnitQuantity(sQty.Text()); qty > 0) u.Qty = static_cast<int16_t>(qty);
    return true;
}

void frmOptions::Continue() {
    if (!CheckHandle()) return;
    // Set once everything is stored and before the dialog unloads, so the next opening shows the
    // unit's options instead of the defaults.
    Unit().OptionsConfirmed = true;
    if (HeavyGlassForm* f = ActiveForm()) f->display();
    Unload();
}

// Only the window's own close command is stopped; the Unload in Continue arrives with another mode
// and goes through.
void frmOptions::Form_QueryUnload(bool& cancel, int unloadMode) {
    // Continue is the only way out.
    if (unloadMode == forms::vbFormControlMenu) cancel = true;
}

void frmOptions::Form_Unload(bool& /*cancel*/) {
    // The setting block check runs as the dialog closes, after Continue has stored the options,
    // and only for programs whose rules ask for it.
    if (HeavyGlassForm* f = ActiveForm(); f && RunningDialogs().SettingBlockCheckOnClose)
        f->CheckSettingBlockDeducts();
}

}  // namespace heavyglass
