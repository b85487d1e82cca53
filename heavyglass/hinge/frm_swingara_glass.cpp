// frmSwingara's glass and pricing options: the door glass and its KD box,
// the maker's glass or the dealer's price for it, the stock door lites, the
// per-user price switches, and the glass-price and discount dialogs.
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/settings_values.h"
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
constexpr StockLite kStockLiteRows[] = {{"28 x 71 5/8", 1},
                                        {"28 x 71 5/8", 3},
                                        {"26 x 75 5/8", 3},
                                        {"28 x 77 5/8", 3},
                                        {"28 x 79 5/8", 3}};

// The hinge kinds (list indexes) of each duty, and the two series a lite
// of that duty fits.
bool IsHeavyKind(int v) { return (v >= 0 && v <= 3) || v == 6; }
bool IsStandardKind(int v) { return v == 4 || v == 5 || v == 7; }
const char* const kStandardSeries[] = {"S10", "Q10"};
const char* const kHeavySeries[] = {"H10", "Q11"};

void WriteSwingaraSetting(const std::string& key, const std::string& value) {
    modINI::WriteSetting(kSwingara.Section, key, value, Start().SettingsPath);
}

}  // namespace

std::string frmSwingara::StockLiteCaption(int index) {
    const StockLite& lite = kStockLiteRows[index - 1];
    const char* const* series = lite.Duty == 3 ? kHeavySeries : kStandardSeries;
    return std::string("3/8\" Clear ") + lite.Size + " w/ 8\" Pull for " + series[0] + "/" +
           series[1] + " SERIES";
}

void frmSwingara::WireGlass() {
    cmbDrGlass.Click = [this] {
        UnitState& u = Unit();
        u.DoorGlassIndex = cmbDrGlass.ListIndex();
        // KD door glass: every panel goes as glass again, unless a unit is
        // being loaded with its own flags.
        if (u.DoorGlassIndex == 0 && !loading)
            for (auto* side : {&u.LeftSlots, &u.RightSlots})
                for (PanelSlot& s : *side) s.GlassKD = false;
        display();
    };
    ckGlassKD.MouseDown = [this](int, int shift, double, double) {
        const bool stock = Unit().booDoorStockCustom || shift == forms::vbShiftMask;
        ckGlassKD.SetCaption(stock ? "Stock-Custom" : "KD this panel");
    };
    ckGlassKD.Click = [this] {
        UnitState& u = Unit();
        const bool ticked = ckGlassKD.Value() == forms::vbChecked;
        u.booDoorStockCustom = ticked && ckGlassKD.Caption() == "Stock-Custom";
        u.DoorKD = ticked && !u.booDoorStockCustom;
    };
    ckKOVglass.Click = [this] {
        Unit().KOVGlassPricing = ckKOVglass.Value() == forms::vbChecked;
        // The dealer's glass is asked for again at the next price.
        Unit().DoorGlass.Description.clear();
        StockLiteBusy = true;
        display();
    };
    ckVGuseSD.Click = [this] {
        WriteSwingaraSetting("VGuseSD_" + Start().UserName, std::to_string(ckVGuseSD.Value()));
    };
    mnuSDasSQFT.Click = [this] {
        mnuSDasSQFT.SetChecked(!mnuSDasSQFT.Checked());
        WriteSwingaraSetting("SDasSQFT_" + Start().UserName,
                             forms::BoolText(mnuSDasSQFT.Checked()));
    };
    ckItemizePrice.Click = [this] {
        ckItemizePrice.SetChecked(!ckItemizePrice.Checked());
        if (!Start().InHouse)
            WriteSwingaraSetting("Itemize", ckItemizePrice.Checked() ? "-1" : "0");
    };
    gp.Click = [] {
        try {
            suite::GlassPrice prices;
            prices.ShowAll = true;
            prices.KeepMissingFiles = true;
            prices.Init(Start().ProgramFolder);
        } catch (const basic::RuntimeError& e) {
            forms::MsgBox(e.Description());
        }
    };
    cmbSG.Click = [this] { cmbSG_Click(); };
}

void frmSwingara::ReadPriceSwitches() {
    if (Settings::Switch(kSwingara.Section, "SDasSQFT_" + Start().UserName, "False"))
        mnuSDasSQFT.SetChecked(true);
    if (!Start().InHouse && Settings::WholeNumber(kSwingara.Section, "Itemize", "0") != 0)
        ckItemizePrice.SetChecked(true);
}

void frmSwingara::cmbSG_Click() {
    UnitState& u = Unit();
    const int index = cmbSG.ListIndex();
    u.StockLiteIndex = index;
    StockLiteBusy = true;
    if (index == 0 && mnuHelp.Click) mnuHelp.Click();
    if (index > 0) ApplyStockLite(kStockLiteRows[index - 1].Duty);
    StockLiteBusy = false;
    display();
}

void frmSwingara::ApplyStockLite(int duty) {
    UnitState& u = Unit();
    u.TvnHalf = false;
    ShowGlassThickness();
    basic::IgnoringErrors([&] { cmbDrGlass.SetText("Clear"); });
    ck3Hinges.SetValue(forms::vbUnchecked);
    u.HngEdge = 8;
    // The lite's 8" pull.
    if (u.cpSpan != 8 || u.cpEdge != 3 || u.cpRise != 32) {
        u.DoorHandle = 11;
        u.cpSpan = 8, u.tbSpan = 0, u.cpEdge = 3, u.cpRise = 32;
    }
    u.strDoorLev = " Level Curb ", u.drLevVal = 0;
    u.strHeadrLev = " Level Soffit ", u.drHeadVal = 0;
    FitDoorToStockLite();
    for (auto [kind, plumb, field] :
         {std::tuple{&u.LeftSlots[0].Kind, &cmbLeftWallPlumb, &u.LeftWallPlumb},
          {&u.RightSlots[0].Kind, &cmbRightWallPlumb, &u.RightWallPlumb}})
        if (*kind == "Wall") {
            basic::IgnoringErrors([&] { plumb->SetText("Plumb"); });
            *field = "Plumb";
        }
    unitHeightBefore_ = txtUnitHeight.Text();
    if (u.HngType != duty) {
        u.HngType = duty;
        cmbHingeType.SetListIndex(-1);
        const int v = Settings::WholeNumber(kSwingara.Section, "HingeType", "0") - 1;
        const bool heavy = duty == 3;
        if (heavy ? IsHeavyKind(v) : IsStandardKind(v)) {
            cmbHingeType.SetListIndex(v);
        } else if (v == -1 || (heavy ? IsStandardKind(v) : IsHeavyKind(v))) {
            const char* const* series = heavy ? kHeavySeries : kStandardSeries;
            forms::MsgBox(std::string("Select a ") + series[0] + " or " + series[1] +
                          " series hinge");
        }
    }
    txtDrHeight.SetText(basic::Str(StockLiteDoorHeight()));
    if (txtDrHeight.LostFocus) txtDrHeight.LostFocus();
    if (modSwingara::HasPanels() && ckTransom.Value() != forms::vbChecked &&
        modSwingara::ToNumber(txtDrHeight.Text()) != modSwingara::ToNumber(txtUnitHeight.Text())) {
        txtUnitHeight.SetText(txtDrHeight.Text());
        if (txtUnitHeight.LostFocus) txtUnitHeight.LostFocus();
    }
}

}  // namespace heavyglass
