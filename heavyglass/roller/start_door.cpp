/*
 * Turns the opening, the chosen sizing option and the dealer's stored settings into a door width
 * and the unit's starting values, and lists what is still to be entered. The text boxes hold the
 * sizes, while the lap, the edge allowance and the fixed width live in the shared unit. Clicking
 * an option or leaving the opening box gathers both into a door line, computes the width from it
 * and goes on to the check of the entries. That check only reports; it changes no size.
 */
#include "heavyglass/roller/start_door.h"

#include "heavyglass/common/form/start.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/roller/mod_dere_vevo.h"
#include "heavyglass/roller/unit_file.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"
#include "platform/ini/ini.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

constexpr const char* kSection = "DereVevo";
constexpr int kEnterKey = 13;
// The order is that of the option indexes 1 to 5. The last two captions give the door height over
// the default bottom gap: 75.625 + .375 = 76 and 79.625 + .375 = 80.
constexpr const char* kSizingCaptions[] = {"Split Door size to opening",
                                           "Max Door size for opening", "Fixed Door Size",
                                           "31 x 76 ", "31 x 80 "};

}  // namespace

// Runs while the member reference optCalc is being initialised, before the constructor's body. The
// two frames it is given must therefore be declared ahead of optCalc in the class.
forms::ControlArray<forms::OptionButton>& GlidaraStartDoor::AddSizingOptions(forms::Form& form,
                                                                             forms::Frame& sizes,
                                                                             forms::Frame& stock) {
    for (int i = 1; i <= 5; ++i)
        form.Add<forms::OptionButton>("optCalc", {.in = i <= 3 ? &sizes : &stock,
                                                  .caption = kSizingCaptions[i - 1],
                                                  .index = i,
                                                  .sameRow = i == 5,
                                                  .width = i <= 3 ? 3200.0 : 1500.0});
    return form.ArrayOf<forms::OptionButton>("optCalc");
}

GlidaraStartDoor::GlidaraStartDoor() : StartFormFrame("Roller Bypass") {
    WireFinishAndGlass(modDereVevo::kColorNames, modDereVevo::kColorCodes);
    for (int i = 1; i <= 5; ++i) optCalc(i).Click = [this, i] { SizingClicked(i); };
    Option1.Click = [this] { ValidateEntries(); };
    Option2.Click = [this] { ValidateEntries(); };
    txtDrHeight.Change = [this] { txtUnitHeight.SetText(txtDrHeight.Text()); };
    txtDrHeight.LostFocus = [this] {
        if (modDereVevo::AcceptSize(txtDrHeight, "Height Not a valid 16th", "0")) ValidateEntries();
    };
    txtDoorWidth.LostFocus = [this] {
        if (modDereVevo::AcceptSize(txtDoorWidth, "Width Not a valid 16th", "0")) ValidateEntries();
    };
    txtOpening.GotFocus = [this] {
        txtOpening.SetSelStart(0);
        txtOpening.SetSelLength(basic::Len(txtOpening.Text()));
    };
    // The key comes by reference; setting it to 0 swallows Enter.
    txtOpening.KeyPress = [](int& key) {
        if (key == kEnterKey) key = 0;
    };
    txtOpening.LostFocus = [this] { OpeningLeft(); };
    // The roller door has no unit height of its own (the door height
    // carries it) and no threshold.
    for (forms::Control* c :
         std::initializer_list<forms::Control*>{&txtUnitHeight, &lblUnitHeight, &ckThold, &lblNote})
        c->SetVisible(false);
    Frame3.SetCaption("");
}

// Extra is left at its default, as this form has no box for an extra panel. An opening of 60 with
// a lap of 2 gives a single door a split of (60 + 2) / 2 = 31.
roller::DoorLine GlidaraStartDoor::Line() const {
    const UnitState& u = Unit();
    return {.Opening = basic::Val(txtOpening.Text()),
            .Lap = u.DoorLap,
            .EdgeAllowance = u.cpEdge,
            .Double = Option2.Value()};
}

void GlidaraStartDoor::SizingClicked(int i) {
    UnitState& u = Unit();
    const bool sized = i <= 3;
    // Without an opening the first three options do nothing, not even the check; the fixed width
    // waits too, though it comes from the settings. The stock doors need no opening and go on.
    if (sized && txtOpening.Text().empty()) return;
    // The split is not capped here: the product form tells a door too wide.
    if (i == 1) txtDoorWidth.SetText(basic::Str(roller::HalfDoorLine(Line())));
    // Unlike the split, the maximum is capped: with a lap of 2 and an allowance of 3 a single door
    // gets 34 for an opening of 60, but 38 and not 44 for 80.
    if (i == 2) txtDoorWidth.SetText(basic::Str(roller::MaxDoorWidth(Line())));
    if (i == 3) {
        // "None" is the fallback handed to the lookup, so it means that no width is stored; the
        // box and FixedDoorWidth then keep what they have.
        const std::string width = Settings::Text(kSection, "DoorW", "None");
        if (width != "None") {
            txtDoorWidth.SetText(width);
            u.FixedDoorWidth = modDereVevo::ToNumber(width);
        }
    }
    if (!sized) {
        // Options 4 and 5 become stock doors 1 and 2, the indexes StockLiteDoorHeight takes.
        u.StartStockDoor = i - 3;
        EnterStockDoor(optCalc(i));
    }
    if (IsLoaded()) ValidateEntries();
}

void GlidaraStartDoor::OpeningLeft() {
    // A refused opening ends here, so the door width keeps its earlier value. With options 3 to 5
    // an accepted one leaves the width alone too, since those widths do not depend on the opening.
    if (!modDereVevo::AcceptSize(txtOpening, "Opening Not a valid 16th", "0")) return;
    // The same sizes as the options give, with the unit's lap and edge.
    if (optCalc(1).Value()) txtDoorWidth.SetText(basic::Str(roller::HalfDoorLine(Line())));
    if (optCalc(2).Value()) txtDoorWidth.SetText(basic::Str(roller::MaxDoorWidth(Line())));
    ValidateEntries();
}

void GlidaraStartDoor::ValidateEntries() {
    // The heading has no exclamation mark, and the mark is what shows the box at the end. A new
    // message must contain one or it stays hidden when it stands alone.
    std::string text = "Errors: \r\n";
    if (cmbColor.ListIndex() < 0) text += "! Select Color.\r\n";
    if (txtOpening.Text().empty()) text += "! Enter Opening Width.\r\n";
    if (txtDoorWidth.Text().empty() || modDereVevo::ToNumber(txtDoorWidth.Text()) <= 5)
        text += "! Enter Door Width.\r\n";
    if (cmbDrGlass.ListIndex() < 0) text += "! Select Door Glass.\r\n";
    if (txtDrHeight.Text().empty() || modDereVevo::ToNumber(txtDrHeight.Text()) <= 0)
        text += "! Enter Door Height.\r\n";
    txtError.SetText(text);
    txtError.SetVisible(basic::InStr(text, "!") > 0);
}

void GlidaraStartDoor::ApplyDefaults() {
    UnitState& u = Unit();
    using Settings::Number;
    using Settings::Text;
    ApplyStartDefaults();
    const std::string color = Text(kSection, "Color", "None");
    // A stored colour the list refuses must not stop the defaults that follow; with no colour
    // selected, the check asks for one.
    if (color != "None") basic::IgnoringErrors([&] { cmbColor.SetText(color); });
    const std::string total = Text(kSection, "DoorT", "None");
    if (total != "None") txtOpening.SetText(total);
    const std::string width = Text(kSection, "DoorW", "None");
    if (width != "None") {
        txtDoorWidth.SetText(width);
        u.FixedDoorWidth = modDereVevo::ToNumber(width);
    }
    u.strHandle = Text(kSection, "strHandle", "18\" Ladder-Pull");
    u.drBtmGap = Number(kSection, "drBtmGap", ".375");
    // One key with the defaults dialog and the product form; a dealer's
    // older key still counts.
    u.DoorLap = Number(kSection, "DrOverlap", Text(kSection, "DoorLap", "2"));
    u.nchDown = Number(kSection, "nchDown", "4");
    u.nchHole = Number(kSection, "nchHole", ".625");
    u.nchSpan = Number(kSection, "nchSpan", "3.4375");
    u.nchEdge = Number(kSection, "nchEdge", "4.375");
    u.pnlEdge = Number(kSection, "pnlEdge", "1.25");
    u.pnlSpan = Number(kSection, "pnlSpan", "18");
}

void GlidaraStartDoor::Form_Activate() {
    ShowUsersCommands();
    // The reset precedes ApplyDefaults, which writes the handle, gap, lap and hole values into the
    // same unit. The import comes last so that what it brings in is not overwritten by the
    // defaults.
    modDereVevo::ResetUnit();
    Unit().PriceOnRequest = false;
    Option1.SetValue(true);
    optCalc(1).SetValue(true);
    ApplyDefaults();
    if (TakeStartHandOver()) Import();
}

void GlidaraStartDoor::ShowProductForm() { forms::OpenForm("frmDereVevo"); }

UnitImport GlidaraStartDoor::ProductImport() const { return modDereVevo::Importing(); }

}  // namespace heavyglass
