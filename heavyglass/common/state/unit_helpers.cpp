/*
 * Derives order facts from the shared unit state and the controls of the active form: panel, door
 * and lite counts, glass supply, the order code and the wording of measurements. Values are read
 * afresh through Unit(), Start(), Vocabulary() and the form helpers, so results follow the current
 * entries. CountSlots underlies the panel counts, which feed GlassSupplyCode and OrderCode.
 * UsesCustomerGlass decides whether SelectCustomerGlass asks for glass, and TakeGlass stores the
 * answer in the unit state. The remaining functions cover the return email, file names and towel
 * bars.
 */
#include "heavyglass/common/state/unit_helpers.h"

#include <cmath>
#include <filesystem>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "suite/glass_price.h"
#include "suite/setting_values.h"

namespace heavyglass::SharedVariables {

namespace {

bool HasTransom() { return FormTicked(names::ckTransom); }

// Present slots that pass `test`; with `openCounts` a panel end left
// "Open" counts as well.
template <class Test>
int CountSlots(Test test, int last, bool openCounts = false) {
    // `last` is inclusive, and a side with fewer slots simply ends sooner. With Inline and Wall on
    // the left and Open on the right, a test that accepts everything gives 1, or 2 with
    // `openCounts`.
    const UnitState& u = Unit();
    int n = 0;
    for (const auto* side : {&u.LeftSlots, &u.RightSlots})
        for (int i = 0; i <= last && i < static_cast<int>(side->size()); ++i) {
            const std::string& kind = (*side)[i].Kind;
            if ((SlotPresent(kind) || (openCounts && kind == "Open")) && test((*side)[i])) ++n;
        }
    return n;
}

bool Contains(const std::string& text, const char* word) {
    return text.find(word) != std::string::npos;
}

// The shared codes are searched first, so a program's own code cannot override one of them. An
// unknown code gives empty text, which makes the order code one letter shorter.
std::string FinishLetter(int code) {
    static const std::pair<int, const char*> shared[] = {{0, "B"}, {2, "C"},  {8, "I"},
                                                         {9, "E"}, {11, "F"}, {12, "J"}};
    for (const auto& [c, letter] : shared)
        if (c == code) return letter;
    const Program* program = Start().Program;
    if (program && program->OwnFinishLetter && program->OwnFinishCode == code)
        return program->OwnFinishLetter;
    if (program && program->SecondFinishLetter && program->SecondFinishCode == code)
        return program->SecondFinishLetter;
    return "";
}

const char* kEmailKey = "Email";

}  // namespace

// "Wall" is matched on the first four characters, so longer kinds that begin with it are excluded
// too, while "Open" must be the whole text.
bool SlotPresent(const std::string& kind) {
    return !kind.empty() && basic::Left(kind, 4) != "Wall" && kind != "Open";
}

namespace {

// The extra panel of a roller bypass's door line.
bool HasExtraPanel() {
    return Vocabulary().DoorLinePanels && basic::Val(FormValue(names::txtPanel)) > 0;
}

}  // namespace

int DoorCount() {
    // A roller door says itself whether it is a pair; a hinged one is French.
    const HeavyGlassForm* form = ActiveForm();
    // Three outcomes: a pair, a single door, or no answer. With no active form, or a form that
    // gives no answer, the French option below decides.
    if (const std::optional<bool> pair = form ? form->doubleDoor() : std::nullopt)
        return *pair ? 2 : 1;
    return FormTicked(names::optFrench) ? 2 : 1;
}

// Counts "Open" ends, unlike the inline and return counts. The extra door-line panel has no slot
// of its own and is added separately.
int CountPanels() {
    // Every slot that is neither empty nor a wall.
    return CountSlots([](const PanelSlot&) { return true; }, kSlotCount - 1, true) +
           (HasExtraPanel() ? 1 : 0);
}
// The word may stand anywhere in the kind, so a kind holding both "Inline" and "Return" would
// count here and in CountReturnPanels.
int CountInlinePanels() {
    return CountSlots([](const PanelSlot& s) { return Contains(s.Kind, "Inline"); },
                      kSlotCount - 1);
}
int CountReturnPanels() {
    return CountSlots([](const PanelSlot& s) { return Contains(s.Kind, "Return"); },
                      kSlotCount - 1);
}

bool AllPanelsKD() {
    if (Vocabulary().DoorLinePanels && !FormTicked(names::ckFixedKD)) return false;
    // Counts the panels that are not KD and expects none, so a unit without panels in its slots
    // also gives true. GlassSupplyCode relies on that for a door alone.
    return CountSlots([](const PanelSlot& s) { return !s.GlassKD; }, kLastPanelSlot) == 0;
}

bool DoorKD() { return FormTicked(names::ckGlassKD) || FormTicked(names::ckDoorKD); }

int CountGlazedLites() {
    if (UsesCustomerGlass() || FormValue(names::cmbDrGlass) == "KD") return 0;
    const bool noLeaf = Unit().noDoor || DoorKD();
    int doorLine = 0;
    if (Vocabulary().DoorLinePanels) {
        doorLine += FormTicked(names::ckFixedKD) ? 0 : 1;
        if (HasExtraPanel() && !FormTicked(names::ckExtraKD)) ++doorLine;
    }
    // For example, without door-line panels, a French door that is not KD, two glazed slots and a
    // transom give 2 + 0 + 2 + 1 = 5.
    return (noLeaf ? 0 : DoorCount()) + doorLine +
           CountSlots([](const PanelSlot& s) { return !s.GlassKD; }, kLastPanelSlot) +
           (HasTransom() ? 1 : 0);
}

int GlassSupplyCode() {
    if (FormValue(names::cmbDrGlass) == "KD") return 0;
    const UnitState& u = Unit();
    const bool doorNotGlazed = u.booDoorStockCustom || u.StockLiteIndex > 0 || DoorKD() || u.noDoor;
    // The result is 0 only when neither panels nor door call for glass; a single panel that is not
    // KD is enough for 2.
    return AllPanelsKD() && doorNotGlazed ? 0 : 2;
}

std::string OrderCode() {
    const UnitState& u = Unit();
    const int i = CountInlinePanels();
    const int r = CountReturnPanels();
    std::string layout;
    if (Vocabulary().ReturnsOnlyLayout) {
        layout = r == 0 ? "H" : "J";
    } else {
        // The order matters, as later tests overwrite earlier ones. One inline and one return
        // panel give K, a second return panel turns that into L, and noDoor turns either into P.
        // Without a door and without such panels it stays H.
        if (i == 0 && r == 0) layout = "H";
        if (i >= 1 && r == 0) layout = "I";
        if (i == 0 && r == 1) layout = "J";
        if (i >= 1 && r == 1) layout = "K";
        if (r > 1) layout = "L";
        if (u.noDoor && (i > 0 || r > 0)) layout = "P";
    }
    std::string finish = FinishLetter(u.ColorCode);
    std::string digit = FormValue(names::cmbDrGlass) == "KD" ? "0" : "1";
    // Glass-only orders override layout, finish and digit together, so the code is the product
    // letter followed by XX1. Otherwise one inline panel with a door, ColorCode 2 and glass other
    // than KD gives IC1 after that letter.
    if (u.glassOnly) {
        layout = finish = "X";
        digit = "1";
    }
    const Program* program = Start().Program;
    const std::string product = program && program->OrderCodeLetter ? program->OrderCodeLetter : "";
    return product + layout + finish + digit;
}

double ThresholdOffset() { return Unit().Threshold ? 0.5 : 0; }

void SetUnitHalfInch(bool half) {
    UnitState& u = Unit();
    // Sets the panel flags only. TvnHalf, which SelectCustomerGlass also reads, is not changed
    // here.
    u.TvnPnlHalf = u.LPnlHalf = u.RPnlHalf = half;
}

std::string PlumbText(double value) {
    if (value == 0) return "Plumb";
    // The word carries the sign, so the fraction is formatted without one: a negative value ends
    // in " in", a positive one in " out".
    const std::string text = SharedControls::FormatFraction(std::fabs(value));
    return text + (value < 0 ? " in" : " out");
}

// Not meant to be read back with PlumbValue, which knows only the "in" ending and would take a "
// rise" text as positive.
std::string LevelText(double value) {
    if (value == 0) return "Level";
    const std::string text = SharedControls::FormatFraction(std::fabs(value));
    return text + (value < 0 ? " rise" : " drop");
}

double PlumbValue(const std::string& text) {
    // Only the first five characters reach the fraction parser, and the last two decide the sign,
    // matching the endings PlumbText writes.
    double v = SharedControls::ParseFraction(basic::Left(text, 5));
    return basic::Right(text, 2) == "in" ? -v : v;
}

// The box on the active form wins over the stored flag. Anything but "1" in it, an absent value
// included, means customer glass; without a form or box, KOVGlassPricing decides.
bool UsesCustomerGlass() {
    forms::Form* form = ActiveWindow();
    // Asked for every rate of every lite: the box is looked up once.
    if (const forms::Control* box = form ? form->Find(names::ckKOVglass) : nullptr)
        return box->Get(box->DefaultProperty()).value_or("") != "1";
    return !Unit().KOVGlassPricing;
}

std::string DoorGlassName() {
    return UsesCustomerGlass() ? Unit().DoorGlass.Description : FormValue(names::cmbDrGlass);
}

bool ItemizePrices() { return FormTicked(names::ckItemizePrice); }

// For type 3 the bands lie 22 degrees either side of 90, 135 and 180 and meet without a gap: 112
// gives 8 and 113 gives 6. Type 1 has only the band around 180, and everything else gives 0.
int GtgHingeType(int angle) {
    const int type = Unit().HngType;
    if (type == 3) {
        if (angle >= 68 && angle <= 112) return 8;
        if (angle >= 113 && angle <= 157) return 6;
        if (angle >= 158 && angle <= 202) return 3;
    }
    if (type == 1 && angle >= 158 && angle <= 202) return 1;
    return 0;
}

std::string AskFileName(bool save, const std::string& title, const std::string& filter,
                        const std::string& defaultExt) {
    forms::FileDialog dlg;
    dlg.save = save;
    dlg.title = title;
    dlg.filter = filter;
    dlg.defaultExt = defaultExt;
    dlg.initialDir = Start().ProgramFolder;
    // When the dialog returns no name the result is empty text, so callers must test for that
    // before using it as a path.
    return basic::Trim(forms::FileDialogBox(dlg).value_or(""));
}

std::string ReturnEmail() {
    const StartState& s = Start();
    return modINI::ReadIni(s.UserName, kEmailKey, "", s.SettingsPath);
}

std::string AskReturnEmail() {
    const StartState& s = Start();
    std::string stored = ReturnEmail();
    std::string answer = forms::InputBox(
        "Enter email address to return order confirmations to.\r\nSeparate multiple "
        "addresses with a comma (,)",
        "Return Email", stored);
    // An empty answer keeps the stored address, so the setting cannot be cleared through this box.
    if (answer.empty()) return stored;
    suite::TellUnlessStored(modINI::WriteSetting(s.UserName, kEmailKey, answer, s.SettingsPath),
                            s.UserName, kEmailKey, s.SettingsPath);
    return answer;
}

float StandardTowelBar(int code) {
    switch (code) {
        case 3:
        case 16:
        case 22:
        case 24:
        case 26:
            return 18;
        case 4:
        case 17:
        case 27:
            return 20;
        case 5:
        case 18:
        case 20:
        case 23:
        case 25:
        case 28:
            return 24;
        case 19:
            return 27;
        case 21:
            return 30;
        default:
            return 0;
    }
}

// A span entered in the unit wins; 0 means none was given, and the handle's standard length is
// used, so handle code 4 gives 20. Rounding comes before the cast because the cast alone would cut
// 23.9 to 23.
int DoorTowelBarSpan() {
    const UnitState& u = Unit();
    return static_cast<int>(u.tbSpan != 0 ? basic::Round(u.tbSpan)
                                          : StandardTowelBar(u.DoorHandle));
}

void TakeGlass(const suite::GlassPrice& g, CustomerGlassRecord& r) {
    // Text that does not convert becomes 0, so a price left from an earlier choice does not
    // survive in the record.
    auto number = [](const std::string& v) {
        float f = 0;
        basic::IgnoringErrors<basic::RuntimeError>([&] { f = basic::CSng(basic::CDbl(v)); });
        return f;
    };
    r.Price = number(g.Price);
    r.Description = g.Description;
    r.Hole = number(g.Hole);
    r.Polish = number(g.Polish);
    r.Notch = number(g.Notch);
    r.Miter = number(g.Miter);
    r.OutOfSquare = number(g.OutOfSquare);
    r.HingeCutOut = number(g.HingeCutOut);
    r.ClipCutOut = number(g.ClipCutOut);
}

namespace {

suite::GlassPrice Choose(const char* info, bool halfInch) {
    suite::GlassPrice chooser;
    (halfInch ? chooser.ShowThr : chooser.ShowTwo) = true;
    chooser.Info = info;
    return chooser.Init(Start().ProgramFolder);
}

}  // namespace

void SelectCustomerGlass() {
    if (!UsesCustomerGlass()) return;
    UnitState& u = Unit();
    try {
        // Panels alone are one glass: one question, in the panels' thickness.
        if (!RunningProgram().HasDoor) {
            TakeGlass(Choose("Select Unit Glass", u.TvnPnlHalf), u.DoorGlass);
            u.PanelGlass = u.DoorGlass;
            return;
        }
        TakeGlass(Choose(u.TvnHalf ? "Select Unit Glass" : "Select Door Glass", u.TvnHalf),
                  u.DoorGlass);
        // The second question comes only when the door is not half inch but a side panel is.
        // Otherwise the panels get a copy of the door's record, so later changes to one do not
        // reach the other.
        if (!u.TvnHalf && (u.LPnlHalf || u.RPnlHalf))
            TakeGlass(Choose("Select Panel Glass", true), u.PanelGlass);
        else
            u.PanelGlass = u.DoorGlass;
    } catch (const std::exception& e) {
        // If the panel chooser throws, the new door glass is already stored while PanelGlass keeps
        // its old record.
        forms::MsgBox(e.what());
    }
}

std::string ItemOrEmpty(const std::vector<std::string>& items, long index) {
    // The signed index lets a caller pass -1 for no selection; the range test runs before the
    // element is read.
    return index >= 0 && index < static_cast<long>(items.size()) ? items[index] : "";
}

}  // namespace heavyglass::SharedVariables
