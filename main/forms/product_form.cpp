// The product-form contract's life cycle and the handler families every
// configuration form shares: see product_form.h.
#include "main/forms/product_form.h"

#include "main/forms/names.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/form_setup.h"
#include "main/library/plan_builders.h"
#include "main/library/price_display.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/draw/canvas.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"
#include "platform/ini/ini.h"

namespace hubara {

namespace SC = SharedControls;
using forms::CheckBox;
using forms::ComboBox;
using forms::Label;
using forms::OptionButton;
using forms::TextBox;

namespace {

// Sets a handler only where the form left it empty.
template <class H, class F>
void Default(H& handler, F&& f) {
    // Forwards f only when the slot is empty, so a handler that the form set before Form_Load
    // wires the families survives.
    if (!handler) handler = std::forward<F>(f);
}

// The key arrives by reference, and zeroing it discards the keystroke, so Return never reaches the
// text box as a character.
void SwallowEnter(int& key) {
    if (key == forms::vbKeyReturn) key = 0;
}

// The condition and towel-bar labels a person picks a value with.
constexpr std::string_view kPickerLabels[] = {
    names::lblPlm1, names::lblPlm2, names::lblPlm3, names::lblPlm4, names::lblLev1,
    names::lblLev2, names::lblLev3, names::lblLev4, names::lblTB1,  names::lblTB2};

// A form whose defaults chose no threshold shows the unit's: the cut list
// and a saved quote read the option, so it must agree with the unit state.
void ShowUnitThreshold(forms::Form& form) {
    // Returns at the first option that is already on, so a choice made by SetUpForm or SetDefaults
    // wins. Indexes the form has no button for are skipped.
    for (int i = names::kThold116; i <= names::kTholdNone; ++i)
        if (auto* o = form.Find<OptionButton>(names::optThold, i); o && o->Value()) return;
    // ThresholdKind doubles as the control index within optThold. When the form has no button for
    // that kind, nothing is ticked.
    if (auto* o = form.Find<OptionButton>(names::optThold, Unit().ThresholdKind)) o->SetValue(true);
}

}  // namespace

ProductForm::ProductForm(std::string name, std::string caption)
    : Form(std::move(name), std::move(caption)) {}

// Compares with this before clearing, because another form may have become active since and its
// pointer must stay.
ProductForm::~ProductForm() {
    // A form freed while still active must not be reached through the state.
    if (Unit().ActiveForm == this) Unit().ActiveForm = nullptr;
}

// The order matters. ActiveForm comes first because shared code finds controls through it, and
// handlers are wired before the set-up runs. The form's own defaults follow the family set-up so
// they can override it, a pending quote comes after both so defaults do not overwrite it, and
// Display runs last on the finished state.
void ProductForm::Form_Load() {
    Unit().ActiveForm = this;
    EnterMovesFocus(true);
    WireFamilies();
    resizer_ = std::make_unique<forms::ReSizer>();
    resizer_->InitResizeArray(*this);
    SetUpForm();
    SetDefaults();
    ShowUnitThreshold(*this);
    if (Unit().QuotePending) SharedVariables::LoadHeaderFromQuote();
    Display();
}

void ProductForm::Form_Activate() {
    // The header's and the display's many settings reads look at each file
    // once; a change on disk is seen at the next activation.
    const ::modINI::ReadScope settings;
    SC::InitFormHeader();
    if (DisplaysOnActivate()) Display();
}

// ResetUnit runs while ActiveForm still points here, so a control lookup made during the reset
// still finds this form. The cancel argument is left unnamed because this handler never vetoes the
// unload.
void ProductForm::Form_Unload(bool& /*cancel*/) {
    SharedVariables::ResetUnit();
    if (Unit().ActiveForm == this) Unit().ActiveForm = nullptr;
    ShowMainMenu();
}

void ProductForm::Form_Resize() {
    // The resizer exists only from Form_Load on, so a resize that arrives earlier is ignored.
    if (resizer_) resizer_->ResizeControls(*this);
}

// Undoes the bold blue that WirePickers sets on hover. It resets every Label on the form, not just
// the pickers, so a label coloured for another reason also turns black here.
void ProductForm::Form_MouseMove(int, int, double, double) {
    for (forms::Control* c : Controls()) {
        if (auto* label = dynamic_cast<Label*>(c)) {
            label->SetFontBold(false);
            label->SetForeColor(draw::vbBlack);
        }
    }
}

// The result is left in HeightInvalid, which callers read afterwards. While a unit is loading the
// function returns before touching it, so the earlier value stands.
void ProductForm::CheckErrors() {
    UnitState& u = Unit();
    if (u.LoadingUnit) return;
    u.HeightInvalid = 0;
    // The findings are rebuilt, not added to those of the last Display: a
    // finding mended through a control that does not redisplay (the door
    // bead) must not block the price.
    SC::ResetErrorBoxes();
    // LiveErrors must run between the reset and HasErrors, since HasErrors judges the boxes that
    // LiveErrors has just filled.
    LiveErrors();
    if (SC::HasErrors()) {
        u.HeightInvalid = 1;
        forms::MsgBox(SC::kCorrectErrors, forms::vbOKOnly);
    }
}

// The name is copied first because nothing after Unload may rely on this form's members. If the
// unload is refused, the form simply stays open. Form_Unload brings the Config menu back, so the
// loop at the end hides it again behind the new form.
void ProductForm::ResetForm() {
    const std::string name = Name();
    if (!Unload()) return;
    forms::OpenForm(name);
    for (forms::Form* f : forms::host().OpenForms()) {
        if (f->Name() == "Config" && f->Visible()) f->Hide();
    }
}

// Must be called before Form_Load, since WireEntries walks the list once, there. The box is held
// as a plain pointer and has to live as long as the form.
void ProductForm::AddLengthEntry(TextBox& box, double UnitState::*field) {
    lengthEntries_.push_back({&box, field});
}

void ProductForm::WireFamilies() {
    WireEntries();
    WireOptions();
    WirePickers();
    WireCommands();
}

void ProductForm::WireEntries() {
    if (auto* width = Find<TextBox>(names::txtDoorWidth)) {
        // OffersLevelOpening is asked each time focus leaves the box, not once at wiring.
        Default(width->LostFocus, [this] { SC::CheckDoorEntry(OffersLevelOpening()); });
        Default(width->KeyPress, SwallowEnter);
    }
    if (auto* height = Find<ComboBox>(names::cmbUnitHeight)) {
        Default(height->Click, SC::CheckHeightEntry);
        Default(height->LostFocus, SC::CheckHeightEntry);
    }
    // Box and field are copied into locals so that the handlers do not refer to elements of the
    // vector, which could move if it grew. The unit field itself is looked up when the event
    // fires.
    for (const LengthEntry& e : lengthEntries_) {
        TextBox* box = e.box;
        double UnitState::*field = e.field;
        Default(box->LostFocus, [box, field] { SC::CheckPanelEntry(*box, Unit().*field); });
        Default(box->KeyPress, SwallowEnter);
    }
    if (auto* qty = Find<ComboBox>(names::cmbQty)) {
        Default(qty->LostFocus, [qty] {
            if (qty->Text().empty()) qty->SetText("1");
            // Val reads the leading number, so "3 doors" gives 3. CInt rounds halves to the even
            // number, so "2.5" gives 2.
            Unit().Qty = static_cast<int16_t>(basic::CInt(basic::Val(qty->Text())));
        });
    }
    if (auto* bead = Find<ComboBox>(names::DrBead)) {
        // StockTest runs first so that the caption shows the SizeClass it leaves behind. On a form
        // that keeps the empty StockTest, the label shows the class already in the unit state.
        Default(bead->GotFocus, [this] {
            StockTest();
            if (auto* status = Find<Label>(names::Label8)) status->SetCaption(Unit().SizeClass);
        });
    }
    if (auto* bead = Find<ComboBox>(names::PnBead)) {
        // Refreshes only the findings, without a Display. The reset comes first so that old
        // findings do not pile up.
        Default(bead->LostFocus, [this] {
            SC::ResetErrorBoxes();
            LiveErrors();
        });
    }
}

void ProductForm::WireOptions() {
    // Stores the side before calling Display, which draws from the unit state. The value is a
    // string literal, so keeping just its pointer in the handler is sound.
    auto side = [this](std::string_view name, std::string UnitState::*field, const char* value) {
        if (auto* o = Find<OptionButton>(name)) {
            Default(o->Click, [this, field, value] {
                Unit().*field = value;
                Display();
            });
        }
    };
    side(names::optHngLeft, &UnitState::HingeSide, "Left");
    side(names::optHngRight, &UnitState::HingeSide, "Right");
    side(names::optPnlLeft, &UnitState::PanelSide, "Left");
    side(names::optPnlRight, &UnitState::PanelSide, "Right");
    side(names::optRtnLeft, &UnitState::ReturnSide, "Left");
    side(names::optRtnRight, &UnitState::ReturnSide, "Right");

    // A null field means the box has no unit member of its own: a click only redraws, and Display
    // can read the tick from the control.
    auto flag = [this](std::string_view name, bool UnitState::*field) {
        if (auto* c = Find<CheckBox>(name)) {
            Default(c->Click, [this, c, field] {
                if (field) Unit().*field = c->Value() == forms::vbChecked;
                Display();
            });
        }
    };
    flag(names::ckNo116, &UnitState::No116);
    flag(names::ckButtGlz, &UnitState::ButtGlazed);
    flag(names::xHeader, nullptr);
    flag(names::NOTCHED, nullptr);
    flag(names::ck164, nullptr);
    flag(names::optHH, nullptr);
    if (auto* poly = Find<CheckBox>(names::ckPolyStrike)) {
        Default(poly->Click, [this, poly] {
            Unit().PolyStrike = poly->Value() == forms::vbChecked;
            // Ticking forces the panel bead to 1/4 before the redraw. Unticking leaves the bead
            // text as it is.
            if (Unit().PolyStrike) {
                if (auto* bead = Find<ComboBox>(names::PnBead)) bead->SetText("1/4");
            }
            Display();
        });
    }
    if (auto* steam = Find<CheckBox>(names::Check1)) Default(steam->Click, SC::SelectSteamUnit);
}

void ProductForm::WirePickers() {
    // The pick writes its result straight into the unit field passed by reference, so the Display
    // that follows already shows it.
    auto picked = [this](std::string_view name, auto pick) {
        if (auto* label = Find<Label>(name)) {
            Default(label->Click, [this, pick] {
                pick();
                Display();
            });
        }
    };
    picked(names::lblPlm1, [] { Commands().PickPlumb(Unit().Plumb1); });
    picked(names::lblPlm2, [] { Commands().PickPlumb(Unit().Plumb2); });
    picked(names::lblPlm3, [] { Commands().PickPlumb(Unit().Plumb3); });
    picked(names::lblPlm4, [] { Commands().PickPlumb(Unit().Plumb4); });
    picked(names::lblLev1, [] { Commands().PickLevel(Unit().Slope1); });
    picked(names::lblLev2, [] { Commands().PickLevel(Unit().Slope2); });
    picked(names::lblLev3, [] { Commands().PickLevel(Unit().Slope3); });
    picked(names::lblLev4, [] { Commands().PickLevel(Unit().Slope4); });
    // The towel bar must fit the glass of the panel that carries it.
    auto towelBar = [this](int bar, int16_t UnitState::*length) {
        // The glass label is looked up at click time, so the picker gets the width currently
        // shown. With the default TowelBarGlass, bar 2 reads panel glass 2; a form without that
        // label passes an empty caption.
        return [this, bar, length] {
            Label* glass = Find<Label>(names::PanelGlassWidth(TowelBarGlass(bar)));
            Commands().PickTowelBar(Unit().*length,
                                    SC::ParseDimensionOrZero(glass ? glass->Caption() : ""));
        };
    };
    picked(names::lblTB1, towelBar(1, &UnitState::TowelBar1));
    picked(names::lblTB2, towelBar(2, &UnitState::TowelBar2));
    for (std::string_view name : kPickerLabels) {
        if (auto* label = Find<Label>(name)) {
            Default(label->MouseMove, [label](int, int, double, double) {
                label->SetFontBold(true);
                label->SetForeColor(draw::vbBlue);
            });
        }
    }
    // Unlike the door-width check, this asks OffersLevelOpening once, at load, so the answer must
    // be settled by then.
    if (auto* open = Find<Label>(names::lblOpen); open && OffersLevelOpening())
        Default(open->Click, [this] { lblOpen_Click(); });
}

void ProductForm::WireCommands() {
    // Looks the control up without a type, so the same helper serves command buttons and menu
    // items.
    auto button = [this](std::string_view name, forms::Handler h) {
        if (auto* c = Find(name)) Default(c->Click, std::move(h));
    };
    button(names::Command1, [] { Commands().PrintCutSheet(""); });
    button(names::Command4, [] { Commands().PrintQuote(); });
    button(names::Command2, [] { Commands().ShowStockFinder(); });
    // A dialog's run-time error is shown by its description; the form stays.
    auto trapped = [](basic::Step<void()>& step) {
        // Holds a reference to the step inside the static Commands object, so a body installed
        // after the form was loaded is the one that runs. Only exceptions derived from
        // std::exception are caught.
        return [&step] {
            try {
                step();
            } catch (const std::exception& e) {
                forms::MsgBox(e.what(), forms::vbOKOnly);
            }
        };
    };
    button(names::Command3, trapped(Commands().ShowDefaults));
    button(names::Command6, [this] { Unload(); });
    button(names::StmOptions, [] { Commands().ShowSteamOptions(); });
    button(names::mnuSave, SharedVariables::ExportUnitFile);
    // The dealer's clipboard is not the form's to clear.
    button(names::mnuExit, [this] { Unload(); });
    button(names::mnuHeader, trapped(Commands().EditOrderHeader));
    button(names::reset, [this] { ResetForm(); });
    button(names::mnuHardware, [] { Commands().ShowExtraHardware(); });
}

FormCommands& Commands() {
    // Built on first use and kept for the whole run, which is why handlers may hold references
    // into it.
    static FormCommands commands;
    return commands;
}

// Only re-shows a Config form that is already open; it never opens one.
void ShowMainMenu() {
    for (forms::Form* f : forms::host().OpenForms()) {
        if (f->Name() == "Config" && !f->Visible()) f->Show();
    }
}

ProductForm* CurrentProductForm() { return dynamic_cast<ProductForm*>(Unit().ActiveForm); }

forms::Control* CurrentControl(std::string_view name, int index) {
    forms::Form* form = Unit().ActiveForm;
    return form ? form->Find(name, index) : nullptr;
}

std::string ActiveFormName() {
    forms::Form* form = Unit().ActiveForm;
    return form ? form->Name() : std::string();
}

namespace {

// No form, no such control and no such property all read as an empty string, so callers cannot
// tell these from a blank value.
std::string PropertyOf(std::string_view name, std::string_view property) {
    forms::Control* c = CurrentControl(name);
    return c ? c->Get(property).value_or(std::string()) : std::string();
}

void SetPropertyOf(std::string_view name, std::string_view property, const std::string& value) {
    if (forms::Control* c = CurrentControl(name)) c->Set(property, value);
}

}  // namespace

std::string ControlText(std::string_view name) { return PropertyOf(name, "Text"); }

std::string ControlCaption(std::string_view name) { return PropertyOf(name, "Caption"); }

// Only the checked value counts, so a greyed box reads as unticked.
bool IsTicked(std::string_view name) {
    auto* box = CurrentControl<forms::CheckBox>(name);
    return box && box->Value() == forms::vbChecked;
}

void SetControlText(std::string_view name, const std::string& text) {
    SetPropertyOf(name, "Text", text);
}

void SetControlCaption(std::string_view name, const std::string& caption) {
    SetPropertyOf(name, "Caption", caption);
}

void SetControlVisible(std::string_view name, bool visible) {
    if (forms::Control* c = CurrentControl(name)) c->SetVisible(visible);
}

}  // namespace hubara
