/*
 * Runs the entry step before the product form: it offers styles, stock doors, finishes and
 * heights, and writes the choices into the shared unit. Activation resets the unit, applies the
 * saved defaults, validates, and then imports a unit if one was handed over. A style click stores
 * the style, refreshes the note and stock captions and validates again. ValidateEntries also
 * derives the transom height that the product form's checks read later.
 */
#include "heavyglass/pivothinge/start_door.h"

#include "heavyglass/common/form/start.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivothinge/mod_axlara.h"
#include "heavyglass/pivothinge/unit_file.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"
#include "suite/heavy_glass_programs.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

constexpr const char* kSection = suite::kAxlaraProgram.Section;
// Must equal the code paired with Polished Nickel in modAxlara::kColorCodes, since ValidateEntries
// compares it with the unit's ColorCode.
constexpr int kPolishedNickel = 11;

}  // namespace

// Both buttons share one name and differ by index, which makes them the control array returned
// here. Their captions are only starting texts; DoorStyleClicked replaces them with the size for
// the style.
forms::ControlArray<forms::OptionButton>& AxlaraStartDoor::AddStockDoors(forms::Form& form,
                                                                         forms::Frame& frame) {
    form.Add<forms::OptionButton>("optCalc",
                                  {.in = &frame, .caption = "30 x 80", .index = 1, .width = 1500});
    form.Add<forms::OptionButton>(
        "optCalc",
        {.in = &frame, .caption = "30 x 72", .index = 2, .sameRow = true, .width = 1500});
    return form.ArrayOf<forms::OptionButton>("optCalc");
}

AxlaraStartDoor::AxlaraStartDoor()
    : StartFormFrame("Axlara"),
      DoorStyleStart(*this, modAxlara::kDoorStyles, [this] { DoorStyleClicked(); }) {
    // Names and codes are matched by position, so the two arrays must keep the same order: the
    // fourth name, Polished Nickel, goes with code 11.
    WireFinishAndGlass(modAxlara::kColorNames, modAxlara::kColorCodes);
    for (int i : {1, 2}) optCalc(i).Click = [this, i] { StockDoorClicked(i); };
    // Only the heavy-duty series has a stock door.
    optCalc(2).SetVisible(false);
    lblStandardSeries.SetVisible(false);
    WireHeights(
        "Unit Height applies to panels/transoms. Transoms will be allowed between 8 and 30 inches "
        "tall");
    // The door style's note runs to three lines.
    lblNote.SetWordWrap(true);
    lblNote.SetHeight(660);
}

void AxlaraStartDoor::DoorStyleClicked() {
    UnitState& u = Unit();
    CloseOptionsDialog();
    const int style = DoorStyle.ListIndex();
    // Stored even when it is -1, so the unit also knows that no style is chosen. In that case the
    // note and captions keep their last text, as there is no stock size to show.
    u.DoorStyleIndex = style;
    if (style >= 0) {
        lblNote.SetCaption(modAxlara::DoorHeightNote(style));
        const modAxlara::StockDoorSize door = modAxlara::StockDoor(style);
        const std::string caption = SharedControls::FormatFraction(door.Width) + " x " +
                                    SharedControls::FormatFraction(door.Height);
        for (int i : {1, 2}) optCalc(i).SetCaption(caption);
    }
    ValidateEntries();
}

void AxlaraStartDoor::StockDoorClicked(int i) { TakeStockDoor(optCalc(i), i); }

// Collects the messages into one text instead of stopping at the first. A wall block has no height
// rule here.
void AxlaraStartDoor::ValidateEntries() {
    UnitState& u = Unit();
    const int style = DoorStyle.ListIndex();
    const double d = modAxlara::ToNumber(txtDrHeight.Text());
    const double h = modAxlara::ToNumber(txtUnitHeight.Text());
    std::string text;
    if (style < 0) text += "! Select Door Style.\r\n";
    if (h == d && style == CurbToTransom)
        text += "! Set unit height greater than door height for transom.\r\n";
    // Stored for every style, before the tests below use it: a unit height of 96 over a door of 80
    // gives 16. Equal heights with a transom style give two messages, since 0 is also below 8.
    u.TransomHeight = h - d;
    if (style == CurbToTransom && (u.TransomHeight < 8 || u.TransomHeight > 30))
        text +=
            "! Transom cannot be less than 8 inches or greater than 30. Adjust door height.\r\n";
    if (style == CurbToSoffit && u.TransomHeight != 0)
        text += "! Door height and unit height should be the same for soffit installation.\r\n";
    if (style == CurbToHeader && u.TransomHeight != 0)
        text += "! Door height and unit height should be the same for header installation.\r\n";
    if (style == CurbToTransom && u.ColorCode == kPolishedNickel)
        text += "! Transom option not availalbe in " + cmbColor.Text() + "\r\n";
    ShowEntryErrors(text);
}

void AxlaraStartDoor::ApplyDefaults() {
    ApplyStartDefaults();
    const std::string style = Settings::Text(kSection, "Style", "None");
    // A saved style that the list refuses must not stop the form from opening, so the error is
    // dropped and the remaining defaults still apply.
    if (style != "None") basic::IgnoringErrors([&] { DoorStyle.SetText(style); });
    ApplyDoorDefaults();
    (Unit().TvnHalf ? opt12 : opt38).SetValue(true);
}

void AxlaraStartDoor::Form_Activate() {
    ShowUsersCommands();
    // The reset has to come before the defaults, because it clears fields they fill, among them
    // the door style. The import comes last so that the loaded unit is not overwritten by
    // defaults.
    modAxlara::ResetUnit();
    // The glass price left out for Rain is the last unit's.
    Unit().PriceOnRequest = false;
    ApplyDefaults();
    ValidateEntries();
    if (TakeStartHandOver()) Import();
}

void AxlaraStartDoor::ShowProductForm() { forms::OpenForm("frmAxlara"); }

UnitImport AxlaraStartDoor::ProductImport() const { return modAxlara::Importing(); }

}  // namespace heavyglass
