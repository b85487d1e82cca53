/*
 * Builds a settings dialog from the tables in DefaultsProgram, fills its controls from the
 * settings file and writes entries back as the user leaves or clicks them. The constructor makes
 * the controls and attaches their handlers; Form_Activate and myTab_Click then load values through
 * Read, and the handlers store them through Write. While a load method fills controls it sets
 * loading_, which the click and leave handlers test so that stored values are not written back.
 * Tabs count from 1: tab n shows Frames[n - 1], and product tab n is described by tabs[n - 2], so
 * tabs, frames and descriptions must be added in the same order.
 */
#include "suite/defaults_dialog.h"

#include <cstdint>

#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "suite/order_header.h"
#include "suite/setting_values.h"

namespace suite {

namespace {

void SwallowEnter(int& keyAscii) {
    if (keyAscii == 13) keyAscii = 0;
}

std::string CheckText(const forms::CheckBox& box) { return box.Value() ? "1" : "0"; }

// Reads a stored switch without raising an error: if the conversion fails, for instance on a
// number too large for CInt, v keeps its 0 and the switch counts as off.
int16_t SmallNumber(const std::string& text) {
    int16_t v = 0;
    basic::IgnoringErrors([&] { v = basic::CInt(basic::Val(text)); });
    return v;
}

// Building and loading both find a combo box by this name, so the two must go on using the same
// rule. With prefix "X", key "Glass" and no control name, it is "XGlass".
std::string ListName(const DefaultsTab& tab, const DefaultsList& list) {
    return tab.prefix + (list.control.empty() ? list.key : list.control);
}

void SetSwitch(bool* to, const forms::CheckBox& box) {
    if (to) *to = box.Value() != 0;
}

}  // namespace

frmDefault::frmDefault(DefaultsProgram program, DefaultsUnit unit)
    : Form("frmDefault", "Discounts and Defaults"),
      program_(std::move(program)),
      unit_(std::move(unit)) {
    // Frame1 must be the first entry: index 0 is treated as the General tab throughout, and
    // AddTabFrame numbers its frames from the size of this list.
    Frames.push_back(&Frame1);
    myTab.AddTab("General ");
    // The controls are created by member initialisers that run before program_ is set, so captions
    // that come from the program can only be filled in here. The label was made with an empty
    // caption by AddCaptionedBoxes.
    Get<forms::Label>("lblFactor2").SetCaption(program_.tevanaFactorCaption);
    ckBoth.SetCaption(program_.bothCaption);
    BuildGeneralExtras();
    BuildProductTabs();
    WireGeneralTab();
    EnterMovesFocus(true);
    myTab.Click = [this] { myTab_Click(); };
    cmdClose.Click = [this] { Unload(); };
    resetDefaults.Click = [this] { resetDefaults_Click(); };
}

// Nothing is returned, so a caller carries on in the same way whether or not the value was stored.
void frmDefault::Write(const std::string& section, const std::string& key,
                       const std::string& value) {
    TellUnlessStored(modINI::WriteSetting(section, key, value, unit_.SettingsPath), section, key,
                     unit_.SettingsPath);
}

std::string frmDefault::Read(const std::string& section, const std::string& key,
                             const std::string& def) const {
    return modINI::ReadIni(section, key, def, unit_.SettingsPath);
}

// Runs from the initialisers of Factor and Labor, before Frames, program_ and unit_ are
// constructed, so it must not use them; Frame1 is usable because it is declared earlier. The order
// of `boxes` is the order on screen, not that of the indices: the factors stand as 1, 0, 2.
forms::ControlArray<forms::TextBox>& frmDefault::AddCaptionedBoxes(
    const std::string& name, std::initializer_list<std::pair<int, const char*>> boxes) {
    bool first = true;
    for (const auto& [index, caption] : boxes) {
        Add<forms::Label>("lbl" + name + std::to_string(index),
                          {.in = &Frame1, .caption = caption, .sameRow = !first});
        first = false;
    }
    // A second pass, because all captions have to be placed before the first box starts the row
    // below them.
    first = true;
    for (const auto& [index, caption] : boxes) {
        Add<forms::TextBox>(name, {.in = &Frame1, .index = index, .sameRow = !first});
        first = false;
    }
    return ArrayOf<forms::TextBox>(name);
}

// Adds the tab and its frame together, which keeps tab n paired with Frames[n - 1]. With only
// Frame1 in the list the new frame is named "Frame2".
forms::Frame& frmDefault::AddTabFrame(const std::string& tabCaption,
                                      const std::string& frameCaption, double width,
                                      double height) {
    myTab.AddTab(tabCaption);
    forms::Frame& frame = Add<forms::Frame>(
        "Frame" + std::to_string(Frames.size() + 1),
        {.caption = frameCaption, .width = width, .height = height, .over = &Frame1});
    frame.SetVisible(false);
    Frames.push_back(&frame);
    return frame;
}

void frmDefault::BuildGeneralExtras() {
    for (const DefaultsGeneralCheck& spec : program_.generalChecks) {
        auto& box = Add<forms::CheckBox>(spec.control, {.in = &Frame1, .caption = spec.caption});
        box.Click = [this, &box, section = spec.section, key = spec.key] {
            if (!loading_) Write(section, key, CheckText(box));
        };
    }
    for (const DefaultsGeneralBox& spec : program_.generalBoxes) {
        Add<forms::Label>("lbl" + spec.control, {.in = &Frame1, .caption = spec.label});
        auto& box = Add<forms::TextBox>(spec.control, {.in = &Frame1, .sameRow = true});
        box.KeyPress = SwallowEnter;
        box.Validate = [this, &box, spec](bool& cancel) {
            const std::string text = basic::Trim(box.Text());
            // IsNumeric is asked first because Val reads just the leading number: "5 ft" would
            // pass the minimum as 5. Setting cancel is what holds the focus.
            cancel = !basic::IsNumeric(text) || basic::Val(text) < spec.minimum;
            if (!cancel) Write(spec.section, spec.key, text);
        };
    }
}

// Goes through the tabs in their given order after "General " has been added, so the first product
// tab is tab 2, as LoadProductTab expects.
void frmDefault::BuildProductTabs() {
    for (const DefaultsTab& tab : program_.tabs) {
        forms::Frame& frame = AddTabFrame(tab.caption, "Select Defaults");
        const std::string section = tab.section;
        for (const DefaultsList& spec : tab.lists) {
            Add<forms::Label>("lbl" + ListName(tab, spec), {.in = &frame, .caption = spec.label});
            auto& combo = Add<forms::ComboBox>(ListName(tab, spec),
                                               {.in = &frame, .sameRow = true, .width = 3000});
            // One handler serves both events: LostFocus stores typed text, Click stores a picked
            // item. Normalising changes only the local copy, so the combo box itself keeps the
            // text as entered.
            auto write = [this, &combo, section, key = spec.key, dimension = spec.dimension] {
                if (loading_) return;
                std::string text = basic::Trim(combo.Text());
                // The function is optional, and calling an empty std::function would throw, hence
                // the test.
                if (dimension && unit_.NormalizeDimension) unit_.NormalizeDimension(text);
                Write(section, key, text);
            };
            combo.LostFocus = write;
            combo.Click = write;
        }
        for (const DefaultsCheck& spec : tab.checks) {
            if (!spec.heading.empty())
                Add<forms::Label>("lbl" + spec.control, {.in = &frame, .caption = spec.heading});
            auto& box = Add<forms::CheckBox>(spec.control, {.in = &frame, .caption = spec.caption});
            box.Click = [this, &box, section, key = spec.key] {
                if (!loading_) Write(section, key, CheckText(box));
            };
        }
    }
}

void frmDefault::WireGeneralTab() {
    const std::pair<forms::TextBox*, const char*> texts[] = {
        {&tCu, "Name"}, {&tCi, "City"}, {&tSt, "State"}};
    for (const auto& [box, key] : texts) {
        // Only an edit is written: passing through a box writes nothing.
        box->LostFocus = [this, b = box, k = std::string(key)] {
            const std::string text = basic::Trim(b->Text());
            // The stored value is read with "" as default, so a field that was never stored and is
            // left blank does not create a key.
            if (!loading_ && text != Read(modINI::kCustomer, k, ""))
                Write(modINI::kCustomer, k, text);
        };
        box->KeyPress = SwallowEnter;
    }
    tNu.KeyPress = SwallowEnter;
    for (int i = 0; i <= 2; ++i) {
        forms::TextBox& box = Factor(i);
        box.SetToolTipText("Enter price factor as decimal (Example: .50 = 50% discount)");
        // The cancel argument is ignored: a bad factor does not hold the focus, since
        // Factor_Validate puts the stored value back instead.
        box.Validate = [this, i](bool&) { Factor_Validate(i); };
        // Selects the whole entry, so that typing replaces the old number.
        box.GotFocus = [&box] {
            box.SetSelStart(0);
            box.SetSelLength(static_cast<long>(box.Text().size()));
        };
        box.KeyPress = SwallowEnter;
    }
    Labor(0).SetToolTipText("Percentage Applied to Net price for KOV supplied Items");
    Labor(1).SetToolTipText("Dollar Amount Applied to Net price");
    for (int i = 0; i <= 1; ++i) Labor(i).Validate = [this, i](bool&) { Labor_Validate(i); };
    FrameOut.SetToolTipText("Does NOT apply when using KOV glass pricing ");
    SqCalcOpt(0).SetCaption("Calc multiple conditions as one shape charge");
    SqCalcOpt(1).SetCaption("Calc multiple conditions as multiple charges");
    for (int i = 0; i <= 1; ++i)
        SqCalcOpt(i).Click = [this, i] {
            // Value() is tested so that only the chosen button stores its index; choosing the
            // second one stores 1, which LoadCustomerTab turns back into that button.
            if (!loading_ && SqCalcOpt(i).Value())
                Write(modINI::kCustomer, "OutSqCalc", basic::Str(i));
        };
    const std::pair<forms::CheckBox*, const char*> hides[] = {{&ckHideList, "HideList"},
                                                              {&ckHideNet, "HideNet"}};
    for (const auto& [box, key] : hides)
        box->Click = [this, b = box, k = std::string(key)] {
            if (!loading_) Write("Customer", k, CheckText(*b));
        };
    // The second member is the running program's own flag and may be null, which SetSwitch allows
    // for.
    const std::pair<forms::CheckBox*, bool*> switches[] = {{&ckMetric, unit_.MetricOutput},
                                                           {&ckBoth, unit_.BothOutput}};
    for (const auto& [box, to] : switches)
        box->Click = [this, b = box, to = to] {
            if (loading_) return;
            Write("General", b == &ckMetric ? "MetricOutput" : "BothOutput", CheckText(*b));
            // Updates the program's flag as well as the file, so the change counts without the
            // settings being read again. The return above keeps a mere load from touching the
            // flag.
            SetSwitch(to, *b);
        };
}

// Runs at each activation, so the General tab is read afresh each time. For in-house users it then
// locks fields, hides the product tabs and closes up the space of the tab strip.
void frmDefault::Form_Activate() {
    Frame1.ZOrder(0);
    LoadCustomerTab();
    LoadPriceFactors();
    if (!modINI::ReadSwitch(modINI::kGeneral, modINI::kInHouse, "False", unit_.SettingsPath))
        return;
    // This has to follow the loading, because LoadCustomerTab sets whether tNu is enabled. The
    // out-of-square options and the program's number boxes are not in the list and stay open to
    // change.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Factor(0), &Factor(1), &Factor(2), &tNu, &tCu, &tCi, &tSt, &ckHideList, &ckHideNet,
             &ckMetric, &ckBoth, &Labor(0), &Labor(1)})
        c->SetEnabled(false);
    for (const DefaultsGeneralCheck& spec : program_.generalChecks)
        if (spec.lockedInHouse) Get(spec.control).SetEnabled(false);
    myTab.SetVisible(false);
    for (size_t i = 1; i < Frames.size(); ++i) Frames[i]->SetVisible(false);
    // The tag remembers that the layout has been shifted. Without it, a second activation would
    // move the frame and the button up by 1000 in all and shrink the form by as much.
    if (myTab.Tag() != "moved") {  // the first activation only
        myTab.SetTag("moved");
        Frame1.Move(Frame1.Left(), Frame1.Top() - 500, Frame1.Width(), Frame1.Height());
        cmdClose.Move(cmdClose.Left(), cmdClose.Top() - 500, cmdClose.Width(), cmdClose.Height());
        SetHeight(Height() - 500);
    }
}

void frmDefault::LoadCustomerTab() {
    loading_ = true;
    const std::string number = DefaultCustomerNumber(unit_.SettingsPath);
    tNu.SetText(number);
    // The number can be typed only while none is found; an existing one is shown locked.
    tNu.SetEnabled(number.empty());
    tCu.SetText(Read(modINI::kCustomer, "Name", ""));
    tCi.SetText(Read(modINI::kCustomer, "City", ""));
    tSt.SetText(Read(modINI::kCustomer, "State", ""));
    // Any non-zero number ticks the box, so a stored "-1" counts as on just as "1" does.
    ckHideList.SetValue(SmallNumber(Read("Customer", "HideList", "0")) ? 1 : 0);
    ckHideNet.SetValue(SmallNumber(Read("Customer", "HideNet", "0")) ? 1 : 0);
    for (const DefaultsGeneralCheck& spec : program_.generalChecks)
        Get<forms::CheckBox>(spec.control)
            .SetValue(SmallNumber(Read(spec.section, spec.key, spec.defaultValue)) ? 1 : 0);
    for (const DefaultsGeneralBox& spec : program_.generalBoxes)
        Get<forms::TextBox>(spec.control).SetText(Read(spec.section, spec.key, spec.defaultValue));
    ckMetric.SetValue(SmallNumber(Read("General", "MetricOutput", "0")) ? 1 : 0);
    ckBoth.SetValue(SmallNumber(Read("General", "BothOutput", "0")) ? 1 : 0);
    // Only a stored 1 selects the second option; 0, unreadable text or a number such as 2 falls
    // back to the first.
    SqCalcOpt(SmallNumber(Read(modINI::kCustomer, "OutSqCalc", "0")) == 1 ? 1 : 0).SetValue(true);
    loading_ = false;
    if (tCu.Enabled() && Visible()) tCu.SetFocus();
}

// Box 0 holds the hinge factor and box 1 the standard one, the same pairing that Factor_Validate
// uses. A missing factor reads as 1, which leaves the price unchanged, and a missing add-on as 0.
void frmDefault::LoadPriceFactors() {
    loading_ = true;
    Factor(1).SetText(Read(modINI::kCustomer, "StdFactor", "1"));
    Factor(0).SetText(Read(modINI::kCustomer, "LmoFactor", "1"));
    Factor(2).SetText(Read(modINI::kCustomer, "TvnFactor", "1"));
    Labor(0).SetText(Read(modINI::kCustomer, "LaborPer", "0"));
    Labor(1).SetText(Read(modINI::kCustomer, "LaborDol", "0"));
    loading_ = false;
}

void frmDefault::LoadProductTab(int tab) {
    // Tab 2 is tabs[0] and tab 3 is tabs[1]. A tab that a derived class adds with AddTabFrame has
    // no entry here and at() would throw, so that class must handle it in its own override.
    const DefaultsTab& spec = program_.tabs.at(static_cast<size_t>(tab - 2));
    loading_ = true;
    for (const DefaultsList& l : spec.lists) {
        auto& combo = Get<forms::ComboBox>(ListName(spec, l));
        // The tab is loaded every time it is chosen; without clearing, its items would be added
        // again on each visit.
        combo.Clear();
        for (const std::string& item : l.items) combo.AddItem(item);
        combo.SetText(Read(spec.section, l.key, l.defaultValue));
    }
    for (const DefaultsCheck& c : spec.checks)
        Get<forms::CheckBox>(c.control).SetValue(SmallNumber(Read(spec.section, c.key, "0")) ? 1
                                                                                             : 0);
    loading_ = false;
    if (spec.lists.empty() || !Visible()) return;
    forms::ComboBox& first = Get<forms::ComboBox>(ListName(spec, spec.lists.front()));
    // Putting the focus in the first list is only a convenience, so a failure here must not undo
    // the tab change.
    basic::IgnoringErrors([&] { first.SetFocus(); });
}

void frmDefault::myTab_Click() {
    const int tab = myTab.SelectedIndex();
    if (tab < 1 || tab > static_cast<int>(Frames.size())) return;
    for (size_t i = 0; i < Frames.size(); ++i)
        Frames[i]->SetVisible(static_cast<int>(i) == tab - 1);
    Frames[static_cast<size_t>(tab - 1)]->ZOrder(0);
    // A failing tab change leaves the dialog as it is.
    basic::IgnoringErrors([&] {
        if (tab == 1) {
            LoadCustomerTab();
            LoadPriceFactors();
        } else {
            LoadProductTab(tab);
        }
    });
}

void frmDefault::resetDefaults_Click() {
    // The field being edited is written before, not after, the sections go.
    if (Visible()) basic::IgnoringErrors([&] { cmdClose.SetFocus(); });
    // Stops at the first section that cannot be deleted, leaving the later ones in place. Product
    // tabs are not reloaded here; they read their values when next chosen.
    for (const std::string& section : program_.resetSections)
        if (!TellUnlessStored(modINI::DeleteIniSection(section, unit_.SettingsPath), section, "",
                              unit_.SettingsPath))
            break;
    for (size_t i = 0; i < Frames.size(); ++i) Frames[i]->SetVisible(i == 0);
    Frame1.ZOrder(0);
    LoadCustomerTab();
    LoadPriceFactors();
}

// Accepts 0.2 to 3, both included: ".50" passes, while "50", typed as a percentage, is refused. An
// accepted entry stores all three factors, not just the one edited.
void frmDefault::Factor_Validate(int index) {
    forms::TextBox& box = Factor(index);
    const std::string text = basic::Trim(box.Text());
    const char* refusal = nullptr;
    if (!basic::DecimalValue(text)) {
        refusal = "Enter price factor as decimal";
    } else if (double v = basic::Val(text); v > 3 || v < 0.2) {
        refusal = "Price factor not accepted";
    }
    if (refusal) {
        // Ordered by box index, not by position on screen.
        static constexpr const char* kKeys[] = {"LmoFactor", "StdFactor", "TvnFactor"};
        return RefuseBox(box, refusal, kKeys[index], "1");
    }
    Write(modINI::kCustomer, "StdFactor", Factor(1).Text());
    Write(modINI::kCustomer, "LmoFactor", Factor(0).Text());
    Write(modINI::kCustomer, "TvnFactor", Factor(2).Text());
}

// The next accepted entry writes every box as it stands, so a refused one
// must not stand as "0": it would be stored as a factor of 0.
void frmDefault::RefuseBox(forms::TextBox& box, const char* message, const char* key,
                           const char* def) {
    forms::MsgBox(message, forms::vbOKOnly, "Entry Error");
    // Replaced only after the message, so the refused entry is still in the box while the user
    // reads why.
    box.SetText(Read(modINI::kCustomer, key, def));
}

// Works as Factor_Validate does, but with no upper limit: 0 is accepted and means no add-on, "-1"
// is refused. Index 0 is the percentage and index 1 the dollar amount.
void frmDefault::Labor_Validate(int index) {
    forms::TextBox& box = Labor(index);
    const std::string text = basic::Trim(box.Text());
    const char* refusal = nullptr;
    if (!basic::DecimalValue(text))
        refusal = "Enter Labor Numericaly";
    else if (basic::Val(text) < 0)
        refusal = "Labor value not accepted";
    if (refusal) return RefuseBox(box, refusal, index == 0 ? "LaborPer" : "LaborDol", "0");
    Write(modINI::kCustomer, "LaborPer", Labor(0).Text());
    Write(modINI::kCustomer, "LaborDol", Labor(1).Text());
}

}  // namespace suite
