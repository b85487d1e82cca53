// frmSwingara's glass: the door glass and its KD box, and the stock door
// lites with the door height and width each gives.
#include <algorithm>

#include "heavyglass/common/form/door_fit.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"
#include "platform/ini/ini.h"
#include "suite/glass_price.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// A stock lite: the size its caption names and its hinge duty.
struct StockLite {
    const char* Size;
    int Duty;
};
// The rows stand in the order of cmbSG's entries from 1 up. kLiteHeights in StockLiteDoorHeight
// repeats that order behind a leading 0, and FitDoorToStockLite knows the 26 wide lite by its
// index 3, so a row added or moved here needs the same change in both.
constexpr StockLite kStockLiteRows[] = {{"28 x 71 5/8", 1},
                                        {"28 x 71 5/8", 3},
                                        {"26 x 75 5/8", 3},
                                        {"28 x 77 5/8", 3},
                                        {"28 x 79 5/8", 3}};

// The hinge kinds (list indexes) of each duty, and the two series a lite
// of that duty fits.
bool IsHeavyKind(int v) { return (v >= 0 && v <= 3) || v == 6; }
// Kinds outside 0 to 7 belong to neither group, so -1, no kind chosen, fails both tests.
bool IsStandardKind(int v) { return v == 4 || v == 5 || v == 7; }
const char* const kStandardSeries[] = {"S10", "Q10"};
const char* const kHeavySeries[] = {"H10", "Q11"};

}  // namespace

// The index counts from 1, as in the list, and must lie within 1 to 5 because nothing checks it
// here. Index 1 has duty 1 and gives 3/8" Clear 28 x 71 5/8 w/ 8" Pull for S10/Q10 SERIES.
std::string frmSwingara::StockLiteCaption(int index) {
    const StockLite& lite = kStockLiteRows[index - 1];
    const char* const* series = lite.Duty == 3 ? kHeavySeries : kStandardSeries;
    return std::string("3/8\" Clear ") + lite.Size + " w/ 8\" Pull for " + series[0] + "/" +
           series[1] + " SERIES";
}

void frmSwingara::WireGlass() {
    // The press comes before the click, so the caption is already settled when Click reads it.
    // Shift alone turns the box to Stock-Custom, and a door that already is stock-custom keeps
    // that caption while it is being unticked.
    ckGlassKD.MouseDown = [this](int, int shift, double, double) {
        const bool stock = Unit().booDoorStockCustom || shift == forms::vbShiftMask;
        ckGlassKD.SetCaption(stock ? "Stock-Custom" : "KD this panel");
    };
    ckGlassKD.Click = [this] {
        UnitState& u = Unit();
        const bool ticked = ckGlassKD.Value() == forms::vbChecked;
        // The caption decides which flag the tick sets. The two flags are never both true, and
        // unticking clears both.
        u.booDoorStockCustom = ticked && ckGlassKD.Caption() == "Stock-Custom";
        u.DoorKD = ticked && !u.booDoorStockCustom;
    };
    glassFrame.cmbSG.Click = [this] { cmbSG_Click(); };
}

void frmSwingara::cmbSG_Click() {
    UnitState& u = Unit();
    const int index = glassFrame.cmbSG.ListIndex();
    // Stored before the lite is applied, because the height and width steps below read the index
    // from the unit.
    u.StockLiteIndex = index;
    StockLiteBusy = true;
    // Entry 0 is no lite: it opens the help instead, if a handler is wired to that menu.
    if (index == 0 && menus.mnuHelp->Click) menus.mnuHelp->Click();
    if (index > 0) ApplyStockLite(kStockLiteRows[index - 1].Duty);
    StockLiteBusy = false;
    display();
}

// Sets the unit up for the lite chosen in StockLiteIndex: 3/8" clear glass, pull, door width,
// walls, hinge duty and last the door height.
void frmSwingara::ApplyStockLite(int duty) {
    UnitState& u = Unit();
    u.TvnHalf = false;
    ShowGlassThickness();
    basic::IgnoringErrors([&] { glassFrame.cmbDrGlass.SetText("Clear"); });
    ck3Hinges.SetValue(forms::vbUnchecked);
    u.HngEdge = 8;
    FitStockLitePullAndLevels();
    FitDoorToStockLite();
    PlumbWallsBesideDoor();
    // The height before the change has to be kept now, since the last call of this method enters a
    // new one.
    unitHeightBefore_ = txtUnitHeight.Text();
    if (u.HngType != duty) {
        u.HngType = duty;
        cmbHingeType.SetListIndex(-1);
        // The setting counts kinds from 1 and the list from 0, so a missing setting gives -1.
        const int v = Settings::WholeNumber(kSwingara.Section, "HingeType", "0") - 1;
        const bool heavy = duty == 3;
        if (heavy ? IsHeavyKind(v) : IsStandardKind(v)) {
            // The saved kind is taken over only if it fits the new duty. With none saved, or one
            // of the other duty, the list stays empty and the user is asked to choose.
            cmbHingeType.SetListIndex(v);
        } else if (v == -1 || (heavy ? IsStandardKind(v) : IsHeavyKind(v))) {
            const char* const* series = heavy ? kHeavySeries : kStandardSeries;
            forms::MsgBox(std::string("Select a ") + series[0] + " or " + series[1] +
                          " series hinge");
        }
    }
    EnterStockLiteHeight(*this, StockLiteDoorHeight(), ckTransom.Value() != forms::vbChecked);
}

// Adds the bottom gap and threshold to the lite's height, and the top gap where something closes
// the door above. The clamp turns an unchosen list's -1 into entry 0, whose lite height is 0.
double frmSwingara::StockLiteDoorHeight() const {
    const UnitState& u = Unit();
    constexpr double kLiteHeights[] = {0, 71.625, 71.625, 75.625, 77.625, 79.625};
    const int i = std::clamp(u.StockLiteIndex, 0, 5);
    const double h = kLiteHeights[i] + u.drBtmGap + SharedVariables::ThresholdOffset();
    const bool transom = ckTransom.Value() == forms::vbChecked;
    if (!modSwingara::HasPanels())
        return transom || ckToSoffit.Value() == forms::vbChecked ? h + u.drTopGap : h;
    // When the unit is as high as the door, the transom box no longer counts in this case and the
    // next: here no top gap is added, there the gap and 1.25 are.
    if (u.PanelInstall == 0 && (u.AtTop == 0 || u.AtTop == 6))
        return modSwingara::UnitEqualsDoorHeight() ? h : transom ? h + u.drTopGap : h;
    if (u.PanelInstall == 0 && u.AtTop == 5)
        return modSwingara::UnitEqualsDoorHeight() ? h + u.drTopGap + 1.25
               : transom                           ? h + u.drTopGap
                                                   : h;
    return transom ? h + u.drTopGap : h;
}

void frmSwingara::FitDoorToStockLite() {
    UnitState& u = Unit();
    const double lite = u.StockLiteIndex == 3 ? 26 : 28;
    const double deduct = u.drDeductInline ? 0 : u.drDeduct;
    // A French door takes two lites and 3/16 between them: 2 * 28 + 0.1875 = 56.1875 before the
    // deduction. Each side whose first post is at 90 then adds 1/8.
    double width = optFrench.Value() ? 2 * lite + 0.1875 + deduct : lite + deduct;
    if (u.LeftSlots[0].Post == 90) width += 0.125;
    if (u.RightSlots[0].Post == 90) width += 0.125;
    // Must be read before the new width overwrites the box, as the change is worked out from it.
    const double before = modSwingara::ToNumber(txtDoorWidth.Text());
    txtDoorWidth.SetText(basic::Str(width));
    AbsorbDoorWidthChange(modSwingara::ToNumber(txtTotal.Text()), width, width - before);
    // Setting the text from code does not move the focus, so the handler is run by hand, if one is
    // wired.
    if (txtDoorWidth.LostFocus) txtDoorWidth.LostFocus();
    txtTotal.SetText(basic::Str(modSwingara::DoorAndInlinesWidth()));
}

}  // namespace heavyglass
