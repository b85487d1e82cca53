/*
 * Picks the posts, mullions, handles and bypass door pieces a unit needs from its finish, handle
 * style and sizes, and passes them on as part rows of the cut sheet or as allocation records. The
 * public functions work out quantities and cut lengths, and small row helpers look up the part and
 * write it. Choices come from the shared unit state, but the door glass width is read from the
 * form's DGW label, so the glass sizes must have been computed and shown before the towel bars are
 * listed.
 */
#include "main/library/hardware_lines.h"

#include <initializer_list>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/part_codes.h"
#include "main/pricing/hardware.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"

namespace hubara::SharedControls {

namespace {

bool OneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value) return true;
    return false;
}

double PostLength() {
    const UnitState& u = Unit();
    return u.UnitHeight - 1.25 + u.ThresholdDoorAdjust;
}

// Post and receiver are taken from the same series, so the two parts match even where their
// lengths differ.
void PostPair(int quantity, const char* series, const char* postName, const char* receiverName,
              double postLength, double receiverLength) {
    AddPartLine(quantity, PartCode("AdjustablePost", series), postName, postLength, "");
    AddPartLine(quantity, PartCode("AdjustableReceiver", series), receiverName, receiverLength, "");
}

// The framed bypass sets are built by the factory only for a glazed door
// that is not a stock kit.
bool RecordsDoorSet() {
    return Unit().SizeClass != "Stock Door" && ControlText(names::DrGlass1) != "KD";
}

void RecordPieces(double quantity, const char* variant) {
    AddAllocationRecord(quantity, PartCode("BypassDoorPart", variant), 0, "");
}

double DoorGlassWidth() { return ParseDimensionOrZero(ControlCaption(names::DGW)); }

std::string AcrylicBarPart(double cutLength) {
    if (cutLength <= 0) return {};
    // Takes the first band that holds the cut, so the bands must stay in rising order. A cut of 18
    // gives "18.5", exactly 27.5 still fits the last band, and anything longer is "Long".
    for (const char* band : {"17.5", "18.5", "19.5", "22.5", "24.5", "27.5"})
        if (cutLength <= basic::Val(band)) return PartCode("AcrylicTowelBar", band);
    return PartCode("AcrylicTowelBar", "Long");
}

void TowelBarRow(int quantity) {
    const UnitState& u = Unit();
    AddPartLine(quantity, Hardware::TowelBarPart(u.TowelBarSize),
                basic::Str(u.TowelBarSize) + TowelBarKindText(), 0, "");
}

void KnobRow(int quantity) {
    const int finish = Unit().FinishIndex;
    // For finishes 3 and 6 the knob keeps its row but is marked as customer supplied instead of
    // getting a part code.
    if (finish == 6 || finish == 3)
        AddPartLine(quantity, "Cust Supplied", "KNOB", 0, "", true);
    else
        AddPartLine(quantity, Hardware::KnobPart(), "KNOB", 0, "");
}

void PullRow(const char* description, int quantity) {
    AddPartLine(quantity, Hardware::PullPart(), description, 0, "");
}

void TbarPullRow(int quantity) {
    AddPartLine(quantity, Hardware::TbarPullPart(), "Tbar Pull", 0, "");
}

}  // namespace

void AddSnapPost(const std::string& stepBox, double rise) {
    // An empty or non-numeric step box means no snap posts; the test also keeps CDbl from being
    // given text it cannot convert.
    if (!basic::IsNumeric(stepBox)) return;
    const double steps = basic::CDbl(stepBox);
    if (steps <= 0) return;
    const UnitState& u = Unit();
    // Steps are per unit, so 2 steps on 3 units make 6 posts. A unit height of 70.9375 with a rise
    // of 10 gives a post of 60.3125.
    AddPartLine(basic::CInt(u.Qty * steps), PartCode("SnapPost"), "SNAP POST",
                u.UnitHeight - rise - 0.625, "");
}

void AddPostParts(int quantity, bool series1, double length) {
    // A length of 0 asks for the standard post, the unit height less 1.25 plus the threshold's
    // door adjustment.
    if (length == 0) length = PostLength();
    // Series 2 is used just for finishes 0, 1, 2 and 9, and series1 overrides that.
    const bool first = series1 || !OneOf(Unit().FinishIndex, {0, 1, 2, 9});
    PostPair(quantity, first ? "1" : "2", "ADJ POST", "ADJ REC", length, length);
}

void AddAdjustableParts(double angleLength) {
    const UnitState& u = Unit();
    if (u.AngledButtress) AddCutSheetLine("Manual mods required");
    const double receiver = u.UnitHeight - angleLength - 0.625;
    // Finish 2 is not in this list, unlike the one in AddPostParts, so here it takes series 1.
    if (!OneOf(u.FinishIndex, {0, 1, 9})) {
        PostPair(u.Qty, "1", "ADJ POST ", "ADJ REC  ", PostLength(), receiver);
        return;
    }
    PostPair(u.Qty, "2", "ADJ POST ", "ADJ REC  ", PostLength(), receiver);
    // Series 2 needs a separate receiver for the angled part. With a unit height of 70.9375 and an
    // angle length of 10, the straight receiver is 60.3125 and this one 9.375.
    AddPartLine(u.Qty, PartCode("AngledReceiver"), "ANG REC  ", angleLength - 0.625, "");
}

void AddMullionParts() {
    const UnitState& u = Unit();
    if (u.ExtraHardware[0] > 0)
        AddPartLine(u.Qty * u.ExtraHardware[0], PartCode("Mullion") + FinishCode(), "Mullion", 0,
                    "Extrusion");
    if (u.ExtraHardware[1] > 0)
        AddPartLine(u.Qty * u.ExtraHardware[1], PartCode("MullionTape"), "Mullion Tape", 0, "Roll");
}

void AddFourFinishParts() {
    const int finish = Unit().FinishIndex;
    // Finish 3 gets no pack at all. Finishes without a suffix of their own below share "0".
    if (finish == 3) return;
    std::string suffix = "0";
    if (finish == 2) suffix = "2";
    if (finish == 8) suffix = "R";
    if (finish == 7) suffix = "7";
    AddAllocationRecord(4, PartCode("FourPack") + suffix, 0, "");
}

void RecordOxbDoorParts() {
    if (!RecordsDoorSet()) return;
    RecordPieces(4, "A");
    RecordPieces(4, "B");
    // Called twice on purpose: the set takes two packs of four, recorded separately.
    AddFourFinishParts();
    AddFourFinishParts();
}

void RecordHvbDoorParts() {
    // Needed although RecordOxbDoorParts tests the same, because the "C" pieces below would
    // otherwise be recorded for stock and KD doors too.
    if (!RecordsDoorSet()) return;
    RecordOxbDoorParts();
    RecordPieces(4, "C");
}

void RecordLqbDoorParts() {
    // Recorded in whole feet: a unit width of 58 gives 60 / 12 = 5. It stands before the door-set
    // test, so stock and KD doors get the vinyl as well.
    const double feet = basic::CInt((Unit().DoorWidth + 2) / 12);
    // The sill vinyl insert the cut sheet names.
    AddAllocationRecord(1, PartCode("Bypass Sill Vinyl", "Lqb"), static_cast<float>(feet), "");
    if (!RecordsDoorSet()) return;
    RecordPieces(4, "E");
    AddFourFinishParts();
    AddFourFinishParts();
}

void AddAcrylicTowelBar() {
    const UnitState& u = Unit();
    // A door glass of 29.5 gives a cut of 24, which falls in the "24.5" band.
    const double cut = DoorGlassWidth() - 5.5;
    const std::string part = AcrylicBarPart(cut);
    AddPartLine(u.Qty, part, "ACRYLIC T-BAR", cut, "NEW TOWEL BAR", true);
    const bool longBar = cut > 27.5;
    // A bar over 27.5 is recorded at half a piece per unit, so 3 units give 1.5; dividing by 2.0
    // keeps the fraction that integer division would drop. The row above still shows the full
    // quantity.
    AddAllocationRecord(longBar ? u.Qty / 2.0 : u.Qty, part, 0,
                        " cut size " + FormatDimension(cut));
}

void AddLmbHandleParts() {
    const UnitState& u = Unit();
    const int q = u.Qty;
    // Each style lists its pieces per unit times the unit count: style 13 on 2 units gives 4 towel
    // bars and 8 pulls. A style without a case adds no rows, so a new one must be entered here.
    switch (u.HandleStyle) {
        case 0:
            AddAcrylicTowelBar();
            break;
        case 6:
            // This bar is cut 5.3125 shorter than the door glass, not 5.5 like the acrylic one.
            AddPartLine(q, PartCode("FramelessBypassTbar"), "T-BAR", DoorGlassWidth() - 5.3125, "");
            break;
        case 2:
        case 16:
        case 17:
            TowelBarRow(q * 2);
            break;
        case 1:
        case 14:
        case 15:
            TowelBarRow(q);
            KnobRow(q);
            break;
        case 3:
            KnobRow(q * 2);
            break;
        case 5:
            TowelBarRow(q);
            break;
        case 9:
            TowelBarRow(q);
            PullRow("TTG FP", q);
            TbarPullRow(q);
            break;
        case 10:
            TowelBarRow(q * 2);
            TbarPullRow(q * 2);
            break;
        case 13:
            TowelBarRow(q * 2);
            TbarPullRow(q * 4);
            break;
        case 11:
            PullRow("TTG FP", q * 2);
            break;
        case 12:
            PullRow("TTG FP", q * 4);
            break;
        case 18:
            TowelBarRow(q);
            PullRow("Finger Pull", q);
            break;
        default:
            break;
    }
}

}  // namespace hubara::SharedControls
