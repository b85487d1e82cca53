// What the notched-panel forms share: see notched_forms.h.
#include "main/forms/hinged/notched/notched_forms.h"

#include <cmath>

#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/state/shared_variables.h"

namespace hubara {

namespace SC = SharedControls;

// The base count runs first, and the notch count is then overwritten only for a notched unit whose
// first panel glass is "KD". In other cases it stays as the base left it.
void NotchedForm::SqFtGlass() {
    SquarePanelForm::SqFtGlass();
    if (Notched() && CaptionOf(names::PnGlass1) == "KD") Unit().GlassNotchCount = NotchedGlasses();
}

// With code "D248", a right return, the door at the center, a right hinge and the 90 post, the key
// is "D248RCR9". A location other than "Center", even an empty one, gives "W".
std::string NotchedForm::DoorPlaceKey(const char* code) {
    const UnitState& u = Unit();
    return LayoutKeyOf(code + SideLetter(u.ReturnSide) + (u.DoorLocation == "Center" ? "C" : "W"),
                       {u.HingeSide}, true);
}

// ShowOpening() takes no arguments, so both openings must be in the unit before it runs.
void NotchedForm::Openings(double level, double total) {
    UnitState& u = Unit();
    u.LevelOpening = level;
    u.Opening = total;
    ShowOpening();
}

// With no threshold allowance a rise of 6 gives 5.75, or 5.4375 with No 116.
double NotchedForm::NotchRise(double rise) {
    const UnitState& u = Unit();
    return rise - 0.25 + u.ThresholdPanelAdjust - (u.No116 ? 0.3125 : 0);
}

// Halves round away from zero: 1/32 becomes 1/16.
double NotchedForm::Sixteenths(double inches) { return std::round(inches * 16) / 16; }

// Without butt glazing the lite is left untouched. A length of 62 3/4 is written as 64.
void NotchedForm::ButtPolish(NotchedLite& lite, const std::string& side, double inches) {
    if (!Unit().ButtGlazed) return;
    lite.edgeWork = 1;
    lite.polishText = "Polish " + side + " edge";
    lite.polishAmount = SC::RoundUpToEvenInch(inches);
}

// Each length becomes feet on its own, rounded up, before the sum. A height of 70 over 2 edges is
// 12 feet and a step of 20 adds 4, so with the spare foot the upright bead is 17; adding the
// inches first would give 16.
void NotchedForm::NotchedDrawingLine(double level, std::initializer_list<double> steps,
                                     int heightEdges, double rise) {
    auto feet = [](double inches, int edges) {
        return SharedVariables::LengthInFeet(inches, static_cast<int16_t>(edges));
    };
    int across = feet(level, 4) + 1, up = feet(Unit().UnitHeight, heightEdges) + 1;
    if (rise != 0) up += feet(rise, 2);
    for (double step : steps) {
        across += feet(step, 2);
        up += feet(step, 2);
    }
    SC::AddDetailDrawingLine(across, up);
}

// The tick is cleared before the box is disabled, so no notch stays chosen that the user can't
// take off. Offering the notch again does not restore the tick. The form must have the NOTCHED
// box.
void NotchedForm::OfferNotch(bool offered) {
    auto* box = Find<forms::CheckBox>(names::NOTCHED);
    if (!offered) box->SetValue(forms::vbUnchecked);
    box->SetEnabled(offered);
}

void NotchedForm::NotchAtTheWall() {
    const bool wall = Unit().DoorLocation == "Wall";
    OfferNotch(wall);
    if (auto* plumb = Find<forms::Label>(names::lblPlm2)) plumb->SetEnabled(!wall);
    // The picker is disabled here, so an earlier plumb would otherwise stay in the sizes unseen.
    // Returning to the center does not bring it back.
    if (wall) Unit().Plumb2 = 0;
}

// A label the form lacks is skipped, but the caller's plumb is still cleared when the notch is
// off.
void NotchedForm::FaceWhileNotched(int n, double& plumb) {
    const std::string number = std::to_string(n);
    for (const std::string& name : {"lblPlm" + number, "lblWall" + number}) {
        if (auto* label = Find<forms::Label>(name)) {
            label->SetEnabled(Notched());
            label->SetVisible(Notched());
        }
    }
    if (!Notched()) plumb = 0;
}

// The order of calls is the order of the notes on the sheet. The post note is written even when no
// angle is picked.
void NotchedForm::NotchedNotes(std::initializer_list<std::pair<const char*, double>> values,
                               const std::string& last) {
    const UnitState& u = Unit();
    cut_list::AddValueNotes(values);
    TowelBarNotes();
    if (u.PolyStrike) SC::AddCutSheetText(" Poly Strike-  ", false);
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    OptionNotes({{u.ButtGlazed, " Butt Glazed-   "},
                 {Notched(), " Notched Panel-   "},
                 {Heavy(), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "},
                 {!last.empty(), last.c_str()}});
    NonStandardThresholdNote();
}

// Besides building the text this changes the unit's MiterSide, so the last call decides the side
// kept. A key other than "90" is marked 22.
std::string NotchedForm::Miter(char end, const posts::PostRow& row, const std::string& side) {
    UnitState& u = Unit();
    u.MiterSide = SideLetter(side.empty() ? u.ReturnSide : side);
    const bool is90 = std::string_view(row.key) == "90";
    return std::string("miter type '") + end + u.MiterSide + (is90 ? "45'" : "22'");
}

// The row is always built, but its first field drops it unless the 119 is chosen. A square cut
// over 24 is 27 long and ignores `side` and `extra`.
Cut NotchedForm::Threshold119(const posts::PostRow& row, double run, const std::string& side,
                              double extra, const char* square) {
    const bool t119 = Unit().ThresholdKind == names::kThold119;
    if (!row.mitered) return {t119, 1, "Threshold", "119", "T-HOLD", run + 3, square};
    return {t119,
            1,
            "Threshold",
            "119",
            "T-HOLD",
            posts::Threshold(row, run, 1) + extra,
            row.miter + side + " end & Weep holes"};
}

Cut NotchedForm::HeaderRow(const posts::PostRow& row, double run, bool wallEnd) const {
    return {true,         1, "Header", HeaderVariant(), "HEADER", posts::Header(row, run, wallEnd),
            row.headerCut};
}

void NotchedForm::PostLine(const posts::PostRow& row, double length) const {
    posts::AddPost(row, Q(), length);
}

void NotchedForm::SecondStepRows(const posts::PostRow& row, double step, double back, double seat,
                                 double returnSlope, double wallSlope) {
    const bool bg = Unit().ButtGlazed, miter = row.mitered;
    // Mitered butt-glazed T-holds gain this allowance, square ones 2. At the 135 post a step of 20
    // gives 20 + 0.875 + 0.125 = 21, and a return of 24 gives 24 1/8.
    const double c = std::string_view(row.key) == "90" ? 0.3125 : 0.125;
    // The whole list is evaluated before its conditions are tested, so a mitered post sets
    // MiterSide even when not butt glazed.
    AddCuts({{bg, 1, "WallJamb", "", "T-HOLD", step + 0.875 + (miter ? c : 2),
              miter ? Miter('D', row) : "miter type 'A'"},
             {bg, 1, "WallJamb", "", "T-HOLD", back + (miter ? c : 2),
              miter ? Miter('E', row) : "miter type 'C'"},
             {!bg, 1, "WallJamb", "", "T-HOLD", step + 0.0625, "miter type 'A'"}});
    // The post writes its own lines, which is why the cuts are split into two lists around it.
    if (!bg) PostLine(row, seat - returnSlope);
    AddCuts({{!bg, 1, "Threshold", "Butt", "BUTT T-HOLD",
              back - (std::string_view(row.key) == "90" ? 0.625 : 0.5)},
             {true, 1, "WallJamb", "", "WALL JAMB", seat - returnSlope - wallSlope,
              bg ? "miter type 'C'" : ""}});
}

// The two flags belong to different branches: `heavyFirst` counts only with the heavy header,
// `second` only without it.
void NotchedForm::PostHardware(int heavyPer, bool heavyFirst, bool second) const {
    const std::string& post = Unit().PostAngle;
    if (Heavy()) {
        SC::AddHardwareLine(SC::PartCode("HeavyHeaderHardware"), 1);
        posts::AddHeavyHeaderPostPart(post, heavyPer);
        if (heavyFirst) posts::AddPostKit(post);
        return;
    }
    posts::AddPostKit(post);
    if (second) posts::AddSecondPostKit(post);
}

// The part code is looked up only for items that apply.
void NotchedForm::Items(std::initializer_list<Item> items) {
    for (const Item& i : items)
        if (i.when) SC::AddHardwareLine(SC::PartCode(i.role, i.variant), i.count);
}

// An angle other than "90", including none picked yet, takes the "Other" corner.
Item NotchedForm::Corner(bool when, int count) {
    return {when, "ButtGlazeCorner", Unit().PostAngle == "90" ? "90" : "Other", count};
}

// Forms are opened by name through this registry, so a new form of the family needs its line here.
void RegisterNotchedForms(forms::FormRegistry& registry) {
    QUORVEX_REGISTER(registry, Fhd248f);
    QUORVEX_REGISTER(registry, Fhd250f);
    QUORVEX_REGISTER(registry, Fhd251f);
    QUORVEX_REGISTER(registry, Fhd252f);
    QUORVEX_REGISTER(registry, Fhd253f);
    QUORVEX_REGISTER(registry, Fhd255f);
    QUORVEX_REGISTER(registry, Fhd256f);
    QUORVEX_REGISTER(registry, Fhd257f);
}

}  // namespace hubara
