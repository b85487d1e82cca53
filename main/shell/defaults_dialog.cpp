#include "main/shell/defaults_dialog.h"

#include <exception>

#include "main/library/dimensions.h"
#include "main/library/form_setup.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"

namespace hubara {

namespace {

using Items = std::vector<std::string>;

struct ComboSpec {
    const char* key;
    const char* label;
    Items items;
    const char* defaultValue = "None";
};

struct CheckSpec {
    const char* control;
    const char* caption;
    const char* key;
};

struct TabSpec {
    const char* caption;
    const char* prefix;
    const char* section;
    std::vector<ComboSpec> combos;
    std::vector<CheckSpec> checks;
};

const Items kColors{"None", "Silver", "Brushed Nickel", "O R Bronze"};
const Items kBypassWidths{"None", "48", "60"};
const Items kAquatexGlass{"None", "Aquatex", "KD", "Clear"};
const Items kBypassBars{"No T-bar",
                        "2 Finger Pulls",
                        "Metal TB",
                        "1 Thru Gls w/ Finger Pull",
                        "2 Thru Gls Knobs",
                        "1 Thru Gls Knob and T-Bar",
                        "2 Thru Gls T-Bars",
                        "1 Thru Gls Pull and T-Bar",
                        "2 Thru Gls T-Bars w Pull",
                        "2 Thru Gls Pulls",
                        "4 Thru Gls Pulls"};
const Items kHeavyGlassBars{"Customer Supplied",         "1 Thru Gls Knob and T-Bar",
                            "2 Thru Gls T-Bars",         "2 Thru Gls Knobs",
                            "1 Thru Gls Pull and T-Bar", "2 Thru Gls T-Bars w Pull",
                            "2 Thru Gls Pulls",          "4 Thru Gls Pulls"};

// The bypass lines' defaults offer a subset of the catalogue's height codes.
std::vector<ComboSpec> BypassCombos(const Items& colors, const Items& heights, const Items& glass) {
    return {{"Color", "Color", colors},
            {"DoorH", "Door Height", heights},
            {"DoorW", "Door Width", kBypassWidths},
            {"DoorG", "Door Glass", glass},
            {"PanelG", "Panel Glass", glass}};
}

std::vector<TabSpec> MakeTabs() {
    std::vector<TabSpec> tabs;
    tabs.push_back({"Lumora Hinge",
                    "ch",
                    modINI::kLmoHinge,
                    {{"Style", "Style", {"None", "Framed", "Frameless"}},
                     {"Color", "Color", kColors},
                     {"DoorH", "Door Height", {"None", "66.9375", "70.9375", "74.9375", "83.9375"}},
                     {"DoorW", "Door Width", {"None", "24", "30", "36"}},
                     {"DoorG", "Door Glass", kAquatexGlass},
                     {"PanelG", "Panel Glass", kAquatexGlass}},
                    {{"ckTholdOpt", "Enable additional threshold options", "TholdOpt"},
                     {"ckNPFL", "No Polish Door Edge Under 109", "NPFL"},
                     {"ckNo116", "No 116 under buttress panels", "No116"},
                     {"ckSuggest", "Suggest door kit to cutdown", "suggestDoor"},
                     {"ckExact119", "Do NOT add extra length to T-holds", "Exact119"},
                     {"ckStockDxf", "Include Stock Door with DXF output ", "StockDxf"},
                     {"Check1", "is PNL1 Level", "PNL1"},
                     {"Check2", "is PNL1 Buttress", "PNL1b"},
                     {"Check3", "is PNL3 Level", "PNL3"},
                     {"Check4", "is PNL3 Buttress", "PNL3b"},
                     {"Check5", "is PNL5 Level", "PNL5"},
                     {"Check6", "is Door Adaptor kit", "ADPT"},
                     {"Check7", "is HYB1 Level", "HYB1"}}});
    TabSpec lmb{"Lmo Frameless Bypass",
                "clf",
                modINI::kLmzBypass,
                BypassCombos(kColors, {"None", "FS", "FT"}, {"None", "Pattern 62", "KD", "Clear"}),
                {}};
    lmb.combos.push_back({"Tbar", "T-bar", kBypassBars, "Metal TB"});
    tabs.push_back(lmb);
    tabs.push_back({"Lmo Framed Bypass ",
                    "crf",
                    modINI::kLqzBypass,
                    BypassCombos(kColors, {"None", "QS", "QT", "QX", "QZ"}, kAquatexGlass),
                    {}});
    TabSpec tvb{"Tevana Bypass ",
                "si",
                modINI::kTvxBypass,
                BypassCombos(kColors, {"None", "HA", "HB", "HC", "HD", "HE", "HF", "HG", "HH"},
                             {"None", "KD", "Clear"}),
                {}};
    tvb.combos.push_back({"Tbar", "T-bar", kHeavyGlassBars, "2 Thru Gls T-Bars"});
    tabs.push_back(tvb);
    tabs.push_back({"Halvern Bypass",
                    "pl",
                    modINI::kHvnBypass,
                    BypassCombos(kColors, {"None", "VS", "VT", "VX", "VZ"}, kAquatexGlass),
                    {}});
    tabs.push_back(
        {"Ormane Bypass",
         "cl",
         modINI::kOxBypass,
         BypassCombos({"None", "Silver"}, {"None", "XS", "XT", "XX", "XZ"}, kAquatexGlass),
         {}});
    return tabs;
}

const std::vector<TabSpec>& Tabs() {
    static const std::vector<TabSpec> tabs = MakeTabs();
    return tabs;
}

std::string ComboName(const TabSpec& tab, const ComboSpec& combo) {
    return std::string(tab.prefix) + (std::string(combo.key) == "Tbar" ? "TBoptions" : combo.key);
}

const std::string& File() { return Unit().SettingsPath; }

void Write(const std::string& section, const std::string& key, const std::string& value) {
    modINI::WriteSetting(section, key, value, File());
}

std::string Read(const std::string& section, const std::string& key, const std::string& def) {
    return modINI::ReadIni(section, key, def, File());
}

void SwallowEnter(int& keyAscii) {
    if (keyAscii == 13) keyAscii = 0;
}

std::string CheckText(const forms::CheckBox& box) { return box.Value() ? "1" : "0"; }

int16_t SmallNumber(const std::string& text) {
    int16_t v = 0;
    basic::IgnoringErrors([&] { v = basic::CInt(basic::Val(text)); });
    return v;
}

// The heavy-glass programs' sections go with the product defaults.
const char* const kResetSections[] = {modINI::kLmoHinge,  modINI::kLmzBypass, modINI::kLqzBypass,
                                      modINI::kTvxBypass, modINI::kHvnBypass, modINI::kOxBypass,
                                      modINI::kTurnara,   modINI::kSwingara,  modINI::kFixara,
                                      modINI::kAxlara,    modINI::kDereVevo};

}  // namespace

frmDefault::frmDefault() : Form("frmDefault", "Discounts and Defaults") {
    Frames.push_back(&Frame1);
    myTab.AddTab("General ");
    for (const TabSpec& tab : Tabs()) myTab.AddTab(tab.caption);
    BuildProductTabs();
    WireGeneralTab();
    EnterMovesFocus(true);
    myTab.Click = [this] { myTab_Click(); };
    cmdClose.Click = [this] { Unload(); };
    resetDefaults.Click = [this] { resetDefaults_Click(); };
}

forms::ControlArray<forms::TextBox>& frmDefault::AddCaptionedBoxes(
    const std::string& name, std::initializer_list<std::pair<int, const char*>> boxes) {
    bool first = true;
    for (const auto& [index, caption] : boxes) {
        Add<forms::Label>("lbl" + name + std::to_string(index),
                          {.in = &Frame1, .caption = caption, .sameRow = !first});
        first = false;
    }
    first = true;
    for (const auto& [index, caption] : boxes) {
        Add<forms::TextBox>(name, {.in = &Frame1, .index = index, .sameRow = !first});
        first = false;
    }
    return ArrayOf<forms::TextBox>(name);
}

void frmDefault::BuildProductTabs() {
    int n = 1;
    for (const TabSpec& tab : Tabs()) {
        forms::Frame& frame =
            Add<forms::Frame>("Frame" + std::to_string(++n),
                              {.caption = "Select Defaults", .width = 7800, .height = 4800});
        frame.SetVisible(false);
        Frames.push_back(&frame);
        const std::string section = tab.section;
        for (const ComboSpec& spec : tab.combos) {
            Add<forms::Label>("lbl" + ComboName(tab, spec), {.in = &frame, .caption = spec.label});
            auto& combo = Add<forms::ComboBox>(ComboName(tab, spec),
                                               {.in = &frame, .sameRow = true, .width = 3000});
            const std::string key = spec.key;
            const bool dimension = key == "DoorH" || key == "DoorW";
            auto write = [this, &combo, section, key, dimension] {
                if (loading_) return;
                std::string text = basic::Trim(combo.Text());
                if (dimension) SharedControls::NormalizeDimension(text);
                Write(section, key, text);
            };
            combo.LostFocus = write;
            combo.Click = write;
        }
        for (const CheckSpec& spec : tab.checks) {
            auto& box = Add<forms::CheckBox>(
                spec.control, {.in = &frame, .caption = spec.caption, .width = 4000});
            const std::string key = spec.key;
            box.Click = [this, &box, section, key] {
                if (!loading_) Write(section, key, CheckText(box));
            };
        }
    }
}

void frmDefault::WireGeneralTab() {
    const std::pair<forms::TextBox*, const char*> texts[] = {
        {&tCu, "Name"}, {&tCi, "City"}, {&tSt, "State"}};
    for (const auto& [box, key] : texts) {
        forms::TextBox* b = box;
        const std::string k = key;
        b->LostFocus = [this, b, k] {
            if (!loading_) Write(modINI::kCustomer, k, basic::Trim(b->Text()));
        };
        b->KeyPress = SwallowEnter;
    }
    tNu.KeyPress = SwallowEnter;
    for (int i = 0; i <= 2; ++i) {
        forms::TextBox& box = Factor(i);
        box.SetToolTipText("Enter price factor as decimal (Example: .50 = 50% discount)");
        box.Validate = [this, i](bool&) { Factor_Validate(i); };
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
            if (!loading_ && SqCalcOpt(i).Value())
                Write(modINI::kCustomer, "OutSqCalc", basic::Str(i));
        };
    const std::pair<forms::CheckBox*, const char*> hides[] = {
        {&ckHideList, "HideList"}, {&ckHideNet, "HideNet"}, {&ckHideLogo, "HideLogo"}};
    for (const auto& [box, key] : hides) {
        forms::CheckBox* b = box;
        const std::string k = key;
        b->Click = [this, b, k] {
            if (!loading_) Write("Customer", k, CheckText(*b));
        };
    }
    ckMetric.Click = [this] {
        if (loading_) return;
        Write("General", modINI::kMetricOutput.key, CheckText(ckMetric));
        Unit().MetricOutput = ckMetric.Value() != 0;
    };
    ckBoth.Click = [this] {
        if (loading_) return;
        Write("General", modINI::kBothOutput.key, CheckText(ckBoth));
        Unit().BothOutput = ckBoth.Value() != 0;
    };
}

void frmDefault::Form_Activate() {
    Frame1.ZOrder(0);
    LoadCustomerTab();
    LoadPriceFactors();
    if (!modINI::ReadSwitch(modINI::kInHouse, File())) return;
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Factor(0), &Factor(1), &Factor(2), &tNu, &tCu, &tCi, &tSt, &ckHideList, &ckHideNet,
             &ckHideLogo, &ckMetric, &ckBoth, &Labor(0), &Labor(1)})
        c->SetEnabled(false);
    myTab.SetVisible(false);
    for (size_t i = 1; i < Frames.size(); ++i) Frames[i]->SetVisible(false);
    if (myTab.Tag() != "moved") {  // the first activation only
        myTab.SetTag("moved");
        Frame1.Move(Frame1.Left(), Frame1.Top() - 500, Frame1.Width(), Frame1.Height());
        cmdClose.Move(cmdClose.Left(), cmdClose.Top() - 500, cmdClose.Width(), cmdClose.Height());
        SetHeight(Height() - 500);
    }
}

void frmDefault::LoadCustomerTab() {
    loading_ = true;
    const std::string number =
        Read(modINI::kCustomer, SharedControls::kDefaultCustomerNumberKey, "");
    tNu.SetText(number);
    tNu.SetEnabled(number.empty());
    tCu.SetText(Read(modINI::kCustomer, "Name", ""));
    tCi.SetText(Read(modINI::kCustomer, "City", ""));
    tSt.SetText(Read(modINI::kCustomer, "State", ""));
    ckHideList.SetValue(SmallNumber(Read("Customer", "HideList", "0")) ? 1 : 0);
    ckHideNet.SetValue(SmallNumber(Read("Customer", "HideNet", "0")) ? 1 : 0);
    ckHideLogo.SetValue(SmallNumber(Read("Customer", "HideLogo", "0")) ? 1 : 0);
    ckMetric.SetValue(SmallNumber(modINI::Read(modINI::kMetricOutput, File())) ? 1 : 0);
    ckBoth.SetValue(SmallNumber(modINI::Read(modINI::kBothOutput, File())) ? 1 : 0);
    SqCalcOpt(SmallNumber(Read(modINI::kCustomer, "OutSqCalc", "0")) == 1 ? 1 : 0).SetValue(true);
    loading_ = false;
    if (tCu.Enabled() && Visible()) tCu.SetFocus();
}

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
    const TabSpec& spec = Tabs().at(static_cast<size_t>(tab - 2));
    loading_ = true;
    for (const ComboSpec& c : spec.combos) {
        auto& combo = Get<forms::ComboBox>(ComboName(spec, c));
        combo.Clear();
        for (const std::string& item : c.items) combo.AddItem(item);
        combo.SetText(Read(spec.section, c.key, c.defaultValue));
    }
    for (const CheckSpec& c : spec.checks)
        Get<forms::CheckBox>(c.control).SetValue(SmallNumber(Read(spec.section, c.key, "0")) ? 1
                                                                                             : 0);
    loading_ = false;
    forms::ComboBox& first = Get<forms::ComboBox>(ComboName(spec, spec.combos.front()));
    if (Visible()) basic::IgnoringErrors([&] { first.SetFocus(); });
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
    for (const char* section : kResetSections) modINI::DeleteIniSection(section, File());
    for (size_t i = 0; i < Frames.size(); ++i) Frames[i]->SetVisible(i == 0);
    Frame1.ZOrder(0);
    LoadCustomerTab();
    LoadPriceFactors();
}

void frmDefault::Factor_Validate(int index) {
    forms::TextBox& box = Factor(index);
    const std::string text = basic::Trim(box.Text());
    const char* refusal = nullptr;
    if (!basic::IsNumeric(text)) {
        refusal = "Enter price factor as decimal";
    } else if (double v = basic::Val(text); v > 3 || v < 0.2) {
        refusal = "Price factor not accepted";
    }
    if (refusal) {
        forms::MsgBox(refusal, forms::vbOKOnly, "Entry Error");
        box.SetText("0");
        return;
    }
    Write(modINI::kCustomer, "StdFactor", Factor(1).Text());
    Write(modINI::kCustomer, "LmoFactor", Factor(0).Text());
    Write(modINI::kCustomer, "TvnFactor", Factor(2).Text());
}

void frmDefault::Labor_Validate(int index) {
    forms::TextBox& box = Labor(index);
    const std::string text = basic::Trim(box.Text());
    const char* refusal = nullptr;
    if (!basic::IsNumeric(text))
        refusal = "Enter Labor Numericaly";
    else if (basic::Val(text) < 0)
        refusal = "Labor value not accepted";
    if (refusal) {
        forms::MsgBox(refusal, forms::vbOKOnly, "Entry Error");
        box.SetText("0");
        return;
    }
    Write(modINI::kCustomer, "LaborPer", Labor(0).Text());
    Write(modINI::kCustomer, "LaborDol", Labor(1).Text());
}

void Settings::Init(const std::string& programFolder) {
    UnitState& u = Unit();
    u.ProgramFolder = programFolder;
    u.SettingsPath = modINI::SettingsPathFor(programFolder);
    forms::OpenForm("frmDefault", forms::vbModal);
}

}  // namespace hubara
