/*
 * Runs the start form on which the user picks style, finish, glass and door size before the
 * product form opens. Activation resets the unit, lays the stored defaults over it and then
 * imports a handed-over unit. From there the control handlers keep the shared unit state, the note
 * and the stock door captions in step with the chosen style, and the checks rewrite the error box
 * from the controls' current contents. Whether the style is the wall block governs most of this,
 * because only then may unit height differ from door height.
 */
#include "heavyglass/pivot/start_door.h"

#include <array>

#include "heavyglass/common/form/start.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivot/finishes.h"
#include "heavyglass/pivot/mod_turnara.h"
#include "heavyglass/pivot/unit_file.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/program.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

constexpr const char* kSection = "Turnara";

// The two stock doors' heights by style; the width is 30, or 29 5/8 while
// the door deduct goes to the inline panels.
constexpr std::array<std::array<double, 2>, 3> kStockHeights = {
    {{70.75, 78.75}, {72, 80}, {71.75, 79.75}}};

constexpr const char* kWallBlockNote =
    "'Door Height' is to TOP of Wall Block. \r\n\r\nThe top of the door glass will be 1 1/2 inch "
    "below the top of the wall block";
constexpr const char* kUnitHeightNote =
    "Unit Height applies to panels. \r\nEnter curb to soffit measurement if panels are to go to "
    "soffit.\r\nEnter 'Door Height' to stop panel glass at the height of the door glass.";

bool EmptyOrZero(const std::string& text) { return text.empty() || text == "0"; }
double NumberOrZero(const std::string& text) { return modTurnara::ToNumber(text); }

}  // namespace

forms::ControlArray<forms::OptionButton>& TurnaraStartDoor::AddStockDoors(forms::Form& form,
                                                                          forms::Frame& frame) {
    // These captions stand until a style is picked; StockDoorCaptions then writes the sizes for
    // that style.
    for (int i : {0, 1})
        form.Add<forms::OptionButton>("optCalc", {.in = &frame,
                                                  .caption = i == 0 ? "30 x 72" : "30 x 80",
                                                  .index = i,
                                                  .sameRow = i > 0,
                                                  .width = 2000});
    return form.ArrayOf<forms::OptionButton>("optCalc");
}

TurnaraStartDoor::TurnaraStartDoor()
    : StartFormFrame("Turnara"),
      DoorStyleStart(*this, modTurnara::kDoorStyles, [this] { DoorStyleClicked(); }) {
    lblColorList.SetCaption("Color");
    lblDrGlass.SetCaption("Glass");
    WireFinishAndGlass(modTurnara::kColorNames, modTurnara::kColorCodes);
    lblNote.SetWordWrap(true);
    for (int i : {0, 1}) optCalc(i).Click = [this, i] { StockDoorClicked(i); };
    // Assigning GotFocus replaces the handler already there, so it is kept and called first. The
    // same is done for the unit height box.
    auto doorGotFocus = txtDrHeight.GotFocus;
    txtDrHeight.GotFocus = [this, doorGotFocus] {
        if (doorGotFocus) doorGotFocus();
        lblNote.SetCaption(WallBlock() ? kWallBlockNote : "");
    };
    // The unit height follows the door height on every change, which also overwrites a unit height
    // typed earlier. Only the wall block leaves the box open for a different value.
    txtDrHeight.Change = [this] {
        txtUnitHeight.SetText(txtDrHeight.Text());
        txtUnitHeight.SetEnabled(WallBlock());
    };
    txtDrHeight.LostFocus = [this] {
        // An entry that is not a valid sixteenth ends the handler here, so the note and the error
        // box stay as they were.
        if (!SharedControls::AcceptSixteenth(txtDrHeight, "Height Not a valid 16th", "0")) return;
        UnitHeightForStyle();
        ValidateEntries();
    };
    auto unitGotFocus = txtUnitHeight.GotFocus;
    txtUnitHeight.GotFocus = [this, unitGotFocus] {
        if (unitGotFocus) unitGotFocus();
        UnitHeightForStyle();
    };
}

bool TurnaraStartDoor::WallBlock() const {
    return DoorStyle.ListIndex() == modTurnara::kCurbToWallBlock;
}

void TurnaraStartDoor::UnitHeightForStyle() {
    txtUnitHeight.SetEnabled(WallBlock());
    lblNote.SetCaption(WallBlock() ? kUnitHeightNote : "");
}

void TurnaraStartDoor::DoorStyleClicked() {
    CloseOptionsDialog();
    // The style goes into the unit state before the captions and checks run.
    Unit().DoorStyleIndex = DoorStyle.ListIndex();
    lblNote.SetCaption(WallBlock() ? kWallBlockNote : "");
    StockDoorCaptions();
    ValidateEntries();
}

void TurnaraStartDoor::StockDoorCaptions() {
    const int style = DoorStyle.ListIndex();
    // With no style chosen the list index is -1, and the captions keep their text.
    if (style < 0 || style >= static_cast<int>(kStockHeights.size())) return;
    // The 3/8 between the two widths is the standard door deduct, which the opening gives up only
    // when the inline panels do not. For the header style without a threshold the first caption
    // then reads 30 by 72.
    const double width = Settings::Number(kSection, "drDeductInline", "0") == 0 ? 30 : 29.625;
    const double threshold = SharedVariables::ThresholdOffset();
    for (int i : {0, 1})
        optCalc(i).SetCaption(SharedControls::FormatFraction(width) + " x " +
                              SharedControls::FormatFraction(
                                  kStockHeights[static_cast<size_t>(style)][i] + threshold));
}

void TurnaraStartDoor::StockDoorClicked(int i) {
    UnitState& u = Unit();
    u.StartStockDoor = i + 1;
    // The product form's stock-lite list counts its lites from 1, as the
    // stock door does; set before the form opens, which takes it over.
    u.StockLiteIndex = i + 1;
    // The button is handed over with its caption, which holds the size for the current style.
    EnterStockDoor(optCalc(i));
}

void TurnaraStartDoor::ValidateEntries() {
    const UnitState& u = Unit();
    // The heading has no exclamation mark, and the box is shown only if one is found, so each
    // message must contain one or it would not bring the box up by itself.
    std::string text = "Errors: \r\n";
    auto line = [&text](bool condition, const char* message) {
        if (condition) text += std::string(message) + "\r\n";
    };
    const double door = NumberOrZero(txtDrHeight.Text());
    const double unit = NumberOrZero(txtUnitHeight.Text());
    line(DoorStyle.ListIndex() < 0, "! Select Door Style");
    line(cmbColor.ListIndex() < 0, "! Select Color");
    line(cmbDrGlass.ListIndex() < 0, "! Select Door Glass");
    line(EmptyOrZero(txtDoorWidth.Text()), "! Enter Door Width");
    line(EmptyOrZero(txtDrHeight.Text()), "! Enter Door Height");
    line(EmptyOrZero(txtUnitHeight.Text()), "! Enter Unit Height");
    line(opt12.Value() && u.ColorCode == 11, "! This color option is not available for half inch");
    // A door of 72 with a unit of 70 breaks this rule in any style, and outside the wall block it
    // adds the next line too. A wall block door of 72 with a unit of 80 passes both.
    line(unit < door, "! Door height can not be greater than Unit height");
    line(!WallBlock() && unit != door, "! Door height must be the same as Unit height");
    txtError.SetText(text);
    txtError.SetVisible(basic::InStr(text, "!") > 0);
}

void TurnaraStartDoor::ApplyDefaults() {
    UnitState& u = Unit();
    ApplyStartDefaults();
    const std::string style = Settings::Text(kSection, "Style", "None");
    // A stored style that the list does not accept is ignored, so an outdated setting cannot stop
    // the form from opening.
    if (style != "None") basic::IgnoringErrors([&] { DoorStyle.SetText(style); });
    ApplyDoorDefaults();
    const std::string width = Settings::Text(kSection, "DoorW", "None");
    // Without a stored width the default stays as ResetUnit left it.
    if (width != "None") u.DefaultDoorWidth = modTurnara::ToNumber(width);
    u.ClampEdge = Settings::Number(kSection, "HngEdge", "8");
    (u.TvnHalf ? opt12 : opt38).SetValue(true);
}

void TurnaraStartDoor::Form_Activate() {
    Unit().PriceOnRequest = false;
    ShowUsersCommands();
    // The reset must come before the defaults, since it clears the default door width that
    // ApplyDefaults fills in. The import comes last so that the defaults do not overwrite what it
    // brings.
    modTurnara::ResetUnit();
    ApplyDefaults();
    txtUnitHeight.SetEnabled(false);
    if (TakeStartHandOver()) Import();
}

void TurnaraStartDoor::ShowProductForm() { forms::OpenForm("frmTurnara"); }

UnitImport TurnaraStartDoor::ProductImport() const { return modTurnara::Importing(); }

}  // namespace heavyglass
