// Stock kits: see stock_kits.h.
#include "main/pricing/stock_kits.h"

#include <string>
#include <vector>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/finishes.h"
#include "main/library/glass_sizes.h"
#include "main/pricing/catalogue.h"
#include "main/pricing/stock_status.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"

namespace hubara::SharedControls {

namespace {

// Matches the unit state and the form's control texts against tables of ready-made kits and leaves
// the code in DoorKitCode or PanelKitCode. The panel and adaptor functions empty PanelKitCode,
// check the conditions of their layout, look for a kit and hand the code to Settle, which asks the
// dealer or applies the in-house rule. The door-kit functions work for in-house users only and ask
// nothing. A true result means that a code is set; on false the code is empty. AskStockDoorKit
// differs: it changes SizeClass instead of returning an answer.
const char* const kCrLf = "\r\n";

using Finishes = std::vector<int>;
// The finishes most kits come in, and the three of the rarer ones.
const Finishes kLevelFinishes{0, 1, 2, 8, 9};
const Finishes kThreeFinishes{0, 8, 9};

// Compares the unit's finish index with the list; the order of the list does not matter.
bool FinishIn(const Finishes& finishes) {
    for (int f : finishes)
        if (Unit().FinishIndex == f) return true;
    return false;
}

// Empty when the finish has no digit, in which case the kit code is put together without one.
std::string FinishCharacter() {
    auto digit = FinishDigitOf(Unit().FinishIndex);
    return digit ? std::string(1, *digit) : std::string();
}

// Compares the caption of optCPull with the catalogue text, so a changed caption or catalogue
// entry changes which doors qualify.
bool ShowsBaseCPullKit() {
    return ControlCaption(names::optCPull) == Catalogue::KitCode("CPullBase");
}

std::string CPullSuffix() { return Catalogue::KitCode("DoorCPullSuffix"); }

std::string KitSuffix(char letter) {
    return Catalogue::KitCode("Suffix", 0, std::string(1, letter));
}

// One row of a layout's kit table: the panel bead, the unit height (exact),
// the window of the opening w (above `above`, at most `upTo`; a negative
// `above` means above the door width), the finishes, the kit and suffix.
struct KitRow {
    // Must equal the text of the PnBead control character for character.
    const char* bead;
    // Compared with ==, which works because sixteenths such as 70.9375 are exact in a double.
    double height;
    double above, upTo;
    Finishes finishes;
    const char* kit;
    int kitHeight;
    const char* widthClass;
    // A zero character would mean a code without a suffix.
    char suffix;
    double inlineMax = 0;  // Inline1 at most this; 0 = not tested
};

// Marks a row whose lower limit is the door width of the unit, known only when the search runs.
// With a 30 inch door such a row takes openings above 30.
constexpr double kAboveDoor = -1;

// Returns the code of the first row that fits: the catalogue's family text, then the finish
// character, then the suffix. No fitting row gives an empty string.
std::string FindKit(const std::vector<KitRow>& rows, double w) {
    const UnitState& u = Unit();
    const std::string bead = ControlText(names::PnBead);
    for (const KitRow& r : rows) {
        const double above = r.above < 0 ? u.DoorWidth : r.above;
        // The window excludes its lower end and includes its upper one, so neighbouring rows never
        // both fit: an opening of 48 takes the 0 to 48 row, 48.0625 the 48 to 60 row.
        if (bead != r.bead || u.UnitHeight != r.height || !(w > above && w <= r.upTo)) continue;
        if (r.inlineMax > 0 && u.Inline1 > r.inlineMax) continue;
        if (!FinishIn(r.finishes)) continue;
        const std::string family = Catalogue::KitCode(r.kit, r.kitHeight, r.widthClass);
        // A row that fits but has no catalogue text ends the search. Without this test the finish
        // and suffix alone would pass for a kit code.
        if (family.empty()) return {};
        return family + FinishCharacter() + (r.suffix ? KitSuffix(r.suffix) : std::string());
    }
    return {};
}

// The opening a panel kit is chosen by: the longer header widens it.
double KitOpening() { return Unit().Opening + ExtraHeaderWidth(); }

// Holds when optHH is not ticked and the threshold kind is 5 or 0. The panel kits require it,
// except the hybrid one.
bool LevelThreshold() {
    const UnitState& u = Unit();
    return !IsTicked(names::optHH) && (u.ThresholdKind == 5 || u.ThresholdKind == 0);
}

// A key absent from the settings reads as "0", so a dealer is asked nothing until the switch is
// set to a non-zero number.
bool SwitchOn(const char* key) {
    const std::string v = modINI::ReadIni(modINI::kLmoHinge, key, "0", Unit().SettingsPath);
    return basic::Val(v) != 0;
}

// What an in-house user gets from a found kit: the code without a question, or no code at all.
enum class InHouseKeeps { Kit, Nothing };

// Settles a found kit: a dealer is asked when his switch is on (else the
// kit is dropped); an in-house user keeps it or never gets it.
bool Settle(const std::string& code, const char* key, InHouseKeeps inHouse,
            const char* what = "Panel") {
    UnitState& u = Unit();
    // Stored before the decision and cleared again below if the kit is not kept, so PanelKitCode
    // and the result agree on each way out.
    u.PanelKitCode = code;
    if (code.empty()) return false;
    bool keep = false;
    // The dealer's switch is not read for in-house users; for them the layout's InHouseKeeps value
    // decides alone.
    if (u.InHouse) {
        keep = inHouse == InHouseKeeps::Kit;
    } else if (SwitchOn(key)) {
        const std::string text = std::string("Do You Stock This ") + what + " Kit ?    " + kCrLf +
                                 kCrLf + "        " + code + "   " + FinishTextOf(u.FinishIndex);
        const std::string title =
            std::string(what) == "Panel" ? "Stock Panel Kit Available" : "Adaptor Kit Available";
        keep = forms::MsgBox(text, forms::vbYesNo, title) == forms::vbYes;
    }
    // Reached with keep still false when the dealer's switch is off as well as when he answers No.
    if (!keep) u.PanelKitCode.clear();
    return keep;
}

// One door kit, picked by the glass height as the DGH caption shows it and by the finish.
// noCPullFinishes lists finishes the plain kit has but the C-pull kit lacks.
struct DoorKitRow {
    const char* glassHeight;
    Finishes finishes;
    int family;
    bool standard;  // a standard handle gets the kit
    bool cpull;     // the base C-pull kit gets it with the suffix
    Finishes noCPullFinishes;
};

}  // namespace

void AskStockDoorKit() {
    UnitState& u = Unit();
    if (!u.InHouse && u.SizeClass == "Stock Door" && u.TransomOption == 0 && !u.StockCode.empty()) {
        // Rebuilds the code first, because the question below quotes StockCode and its parts. The
        // reference to part 0 is taken only afterwards.
        LmoDoorPrint::BuildStockCode();
        const std::string& heightClass = u.StockCodeParts[0];
        // Without a height class the size is given as width x unit height.
        const std::string size =
            basic::Str(u.DoorWidth) + " " +
            (heightClass.empty() ? "x " + basic::Str(u.UnitHeight) : heightClass);
        const std::string text = std::string("Do You Stock This Door Kit ?    ") + kCrLf + kCrLf +
                                 "        " + u.StockCode + kCrLf + kCrLf + size + "     " +
                                 ControlText(names::DrGlass1) + " / " +
                                 FinishTextOf(u.FinishIndex) + "   " + u.StockCodeParts[4];
        if (forms::MsgBox(text, forms::vbYesNo, "Stock Door Kit Available") == forms::vbYes) {
            u.SizeClass = "Stock Door";
        } else {
            // The door loses its stock class, and an open form gets setPanels to follow the
            // change. StockCode itself is not cleared here.
            u.SizeClass = "Non-Stock Door";
            if (ProductForm* form = CurrentProductForm()) form->setPanels();
        }
    }
    // In-house, a code that shares its first four characters with the special frameless door is
    // not treated as a stock door.
    if (u.InHouse && !u.StockCode.empty() &&
        basic::Left(u.StockCode, 4) == basic::Left(Catalogue::KitCode("SpecialFramelessDoor"), 4)) {
        u.SizeClass = "Non-Stock Door";
    }
    // Runs for dealers and in-house users alike, so a "Custom Door", whose code SetStockDoorStatus
    // has cleared, also leaves here as "Non-Stock Door".
    if (u.StockCode.empty()) u.SizeClass = "Non-Stock Door";
}

bool DoorKitCode() {
    UnitState& u = Unit();
    // Cleared before the tests, so that a door which fails one of them does not keep the code of
    // an earlier door.
    u.DoorKitCode.clear();
    if (!u.InHouse || u.IsHybrid || u.PolyStrike) return false;
    if (ControlText(names::DrGlass1) != "KD" || !(u.DoorWidth > 0 && u.DoorWidth <= 36))
        return false;
    // The glass heights differ from row to row, so at most one row can fit. At 71 11/16 finish 1
    // gets the plain kit, but its C-pull version is refused through the last column.
    static const DoorKitRow kRows[] = {
        {"63 11/16", kThreeFinishes, 1, true, false, {}},
        {"67 11/16", kLevelFinishes, 2, true, true, {}},
        {"71 11/16", kLevelFinishes, 3, true, true, {1}},
        {"76 11/16", kThreeFinishes, 4, false, true, {}},
        {"80 11/16", kLevelFinishes, 5, true, true, {1, 2}},
    };
    const std::string glassHeight = ControlCaption(names::DGH);
    for (const DoorKitRow& r : kRows) {
        if (glassHeight != r.glassHeight || !FinishIn(r.finishes)) continue;
        std::string suffix;
        // The standard handle is tested first and leaves the suffix empty; otherwise the C-pull
        // suffix is needed, and a door with neither has no kit.
        if (r.standard && u.HandleKind == "Standard") {
            // the plain kit
        } else if (r.cpull && ShowsBaseCPullKit() && !FinishIn(r.noCPullFinishes)) {
            suffix = CPullSuffix();
        } else {
            return false;
        }
        const std::string family = Catalogue::KitCode("Door", r.family, "36");
        if (family.empty()) return false;
        u.DoorKitCode = family;
        u.DoorKitCode += FinishCharacter();
        u.DoorKitCode += suffix;
        return true;
    }
    return false;
}

// Only C-pull doors in finishes 0, 8 and 9 qualify. The code is the family text, L or R for the
// hinge side, the middle text, the finish character and the C-pull suffix.
bool HybridDoorKitCode() {
    UnitState& u = Unit();
    u.DoorKitCode.clear();
    if (!u.InHouse || !u.IsHybrid) return false;
    if (ControlText(names::DrGlass1) != "KD" || !(u.DoorWidth > 0 && u.DoorWidth <= 36))
        return false;
    const std::string glassHeight = ControlCaption(names::DGH);
    // Family 0 means that the glass height has no hybrid kit.
    const int family = glassHeight == "67 11/16" ? 1 : glassHeight == "71 11/16" ? 2 : 0;
    if (!family || !FinishIn(kThreeFinishes) || !ShowsBaseCPullKit()) return false;
    const std::string text = Catalogue::KitCode("HybridDoor", family);
    if (text.empty()) return false;
    u.DoorKitCode = text + (u.HingeSide == "Left" ? "L" : "R") +
                    Catalogue::KitCode("HybridDoorMiddle") + FinishCharacter() + CPullSuffix();
    return true;
}

bool AskStockPanelKit() {
    UnitState& u = Unit();
    u.PanelKitCode.clear();
    // The suffix follows the bead, a for 3/16 and b for 1/4. With a 3/16 bead and a height of
    // 70.9375, an opening of 47 widened by 2 is searched as 49 and takes the 60 class instead of
    // the 48.
    static const std::vector<KitRow> kRows = {
        {"3/16", 66.9375, 0, 48, kLevelFinishes, "Inline", 1, "48", 'a'},
        {"3/16", 66.9375, 48, 60, kThreeFinishes, "Inline", 1, "60", 'a'},
        {"3/16", 70.9375, 0, 48, kLevelFinishes, "Inline", 2, "48", 'a'},
        {"3/16", 70.9375, 48, 60, kLevelFinishes, "Inline", 2, "60", 'a'},
        {"3/16", 74.9375, 0, 48, kThreeFinishes, "Inline", 3, "48", 'a'},
        {"3/16", 74.9375, 48, 60, kLevelFinishes, "Inline", 3, "60", 'a'},
        {"3/16", 79.9375, kAboveDoor, 60, kThreeFinishes, "Inline", 4, "60", 'a'},
        {"1/4", 70.9375, 0, 48, {0, 2, 8, 9}, "Inline", 2, "48", 'b'},
        {"1/4", 70.9375, 48, 60, kThreeFinishes, "Inline", 2, "60", 'b'},
        {"1/4", 74.9375, kAboveDoor, 60, kThreeFinishes, "Inline", 3, "60", 'b'},
        {"1/4", 79.9375, kAboveDoor, 60, kThreeFinishes, "Inline", 4, "60", 'b'},
    };
    if (!LevelThreshold() || u.PolyStrike) return false;
    return Settle(FindKit(kRows, KitOpening()), "PNL1", InHouseKeeps::Kit);
}

bool AskStockPanelKit044() {
    Unit().PanelKitCode.clear();
    // The last column also limits Inline1: an opening of 40 at 70.9375 fits the 48 class only
    // while Inline1 is at most 24.
    static const std::vector<KitRow> kRows = {
        {"3/16", 70.9375, 0, 48, kLevelFinishes, "Inline", 2, "48", 'c', 24},
        {"3/16", 70.9375, 48, 60, kLevelFinishes, "Inline", 2, "60", 'c', 36},
        {"3/16", 74.9375, 0, 60, kThreeFinishes, "Inline", 3, "60", 'c', 36},
    };
    if (!LevelThreshold()) return false;
    // With Nothing an in-house user always gets false and an empty code; only a dealer can keep
    // this kit.
    return Settle(FindKit(kRows, KitOpening()), "PNL1b", InHouseKeeps::Nothing);
}

bool AskStockPanelKit042() {
    const UnitState& u = Unit();
    Unit().PanelKitCode.clear();
    static const std::vector<KitRow> kRows = {
        {"3/16", 70.9375, 0, 48, kLevelFinishes, "Return", 2, "48", 'a'},
        {"3/16", 74.9375, 0, 48, {0, 2, 8, 9}, "Return", 3, "48", 'a'},
        {"1/4", 70.9375, 0, 48, {0, 2, 8, 9}, "Return", 2, "48", 'b'},
        {"1/4", 74.9375, 0, 48, kThreeFinishes, "Return", 3, "48", 'b'},
    };
    // The post angle is compared as text, so only exactly "90" passes. The return is limited here
    // because the table knows nothing of it.
    if (!LevelThreshold() || u.PostAngle != "90" || u.Return1 > 48) return false;
    return Settle(FindKit(kRows, KitOpening()), "PNL3", InHouseKeeps::Nothing);
}

bool AskStockPanelKit037() {
    const UnitState& u = Unit();
    Unit().PanelKitCode.clear();
    // At height 79.9375 the openings end at 48; the two lower heights go on to 60 with the 60
    // class.
    static const std::vector<KitRow> kRows = {
        {"3/16", 70.9375, 0, 48, {0, 2, 8, 9}, "Return", 2, "48", 'c'},
        {"3/16", 74.9375, 0, 48, kThreeFinishes, "Return", 3, "48", 'c'},
        {"3/16", 79.9375, 0, 48, kThreeFinishes, "Return", 4, "48", 'c'},
        {"3/16", 70.9375, 48, 60, {0, 2, 8, 9}, "Return", 2, "60", 'c'},
        {"3/16", 74.9375, 48, 60, kThreeFinishes, "Return", 3, "60", 'c'},
        {"1/4", 70.9375, 0, 48, kThreeFinishes, "Return", 2, "48", 'd'},
        {"1/4", 74.9375, 0, 48, kThreeFinishes, "Return", 3, "48", 'd'},
        {"1/4", 79.9375, 0, 48, kThreeFinishes, "Return", 4, "48", 'd'},
        {"1/4", 70.9375, 48, 60, kThreeFinishes, "Return", 2, "60", 'd'},
        {"1/4", 74.9375, 48, 60, kThreeFinishes, "Return", 3, "60", 'd'},
    };
    if (!LevelThreshold() || u.PostAngle != "90" || u.Return1 > 48) return false;
    return Settle(FindKit(kRows, KitOpening()), "PNL3b", InHouseKeeps::Nothing);
}

bool AskStockPanelKit217() {
    UnitState& u = Unit();
    u.PanelKitCode.clear();
    if (!LevelThreshold() || u.PostAngle != "135") return false;
    // Whatever is small is also large, so the small kit has to be tried first. A 30 inch door with
    // returns of 24 and 24 is small; at 31 inches it is only large.
    const bool small = u.DoorWidth <= 30 && u.Return1 <= 24 && u.Return2 <= 24;
    const bool large = u.DoorWidth <= 36 && u.Return1 <= 30 && u.Return2 <= 30;
    const std::string bead = ControlText(names::PnBead);
    const bool quarter = bead == "1/4";
    if (!quarter && bead != "3/16") return false;
    // Finishes of the 3/16 kits in order; the 1/4 kits come in 0, 8 and 9.
    auto finishes = [quarter](bool level) {
        if (quarter) return FinishIn(kThreeFinishes);
        return level ? FinishIn(kLevelFinishes) : FinishIn({0, 2, 8, 9});
    };
    std::string code;
    // At 70.9375 with a 3/16 bead the small kit comes in finish 1 and the large one does not.
    // Height 74.9375 has a small kit only.
    if (small && u.UnitHeight == 70.9375 && finishes(true))
        code = Catalogue::KitCode("TwoReturn", 2, "Small");
    else if (large && u.UnitHeight == 70.9375 && finishes(false))
        code = Catalogue::KitCode("TwoReturn", 2, "Large");
    else if (small && u.UnitHeight == 74.9375 && finishes(false))
        code = Catalogue::KitCode("TwoReturn", 3, "Small");
    // An empty code stays empty, since Settle takes a non-empty text for a found kit.
    if (!code.empty()) code += FinishCharacter() + KitSuffix(quarter ? 'b' : 'a');
    return Settle(code, "PNL5", InHouseKeeps::Nothing);
}

bool AskStockHybridPanelKit() {
    UnitState& u = Unit();
    u.PanelKitCode.clear();
    if (IsTicked(names::ck164) || ControlText(names::PnBead) != "3/8") return false;
    // Tests the bare opening, without the extra header width that KitOpening adds for the other
    // panel kits.
    if (!(u.Opening > 0 && u.Opening <= 60) || !FinishIn(kThreeFinishes)) return false;
    const int height = u.UnitHeight == 69.3125 ? 1 : u.UnitHeight == 73.3125 ? 2 : 0;
    std::string code = height ? Catalogue::KitCode("HybridInline", height) : std::string();
    if (!code.empty()) code += FinishCharacter() + KitSuffix('a');
    return Settle(code, "HYB1", InHouseKeeps::Kit);
}

bool AskStockAdaptorKit() {
    UnitState& u = Unit();
    u.PanelKitCode.clear();
    // The adaptor needs threshold kind 6 or 0, unlike the 5 or 0 of the panel kits.
    if (!(u.ThresholdKind == 6 || u.ThresholdKind == 0) || u.DoorWidth > 36) return false;
    int kit = 0;
    if (u.UnitHeight == 68.6875 && FinishIn(kLevelFinishes)) kit = 1;
    if (u.UnitHeight == 72.6875 && FinishIn(kLevelFinishes)) kit = 2;
    if (u.UnitHeight == 77.6875 && FinishIn(kThreeFinishes)) kit = 3;
    // The code goes into PanelKitCode like a panel kit's, but without a suffix letter.
    std::string code = kit ? Catalogue::KitCode("Adaptor", kit) : std::string();
    if (!code.empty()) code += FinishCharacter();
    return Settle(code, "ADPT", InHouseKeeps::Kit, "Adaptor");
}

// Has the same form as the panel and adaptor functions, with the answer fixed at no kit.
bool ClearStockKitCode() {
    Unit().PanelKitCode.clear();
    return false;
}

}  // namespace hubara::SharedControls
