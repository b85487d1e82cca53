/*
 * Turns the glass sizes shown on the current form and the shared unit state into cut lengths,
 * stock allocations and glass pieces. The section functions choose between a stock kit and single
 * parts, then by door style and transom option; most cut lengths are a glass size plus a fixed
 * allowance. Row writes a line on the sheet and can leave its allocation out, while Record writes
 * an allocation alone, so a part whose stock use differs from its cut line goes through both. The
 * glass pieces are collected in the unit state, which GlassSection empties before the door and
 * transom lites are added.
 */
#include "main/pricing/door_print.h"

#include <memory>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/cut_sheet_documents.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/form_setup.h"
#include "main/library/glass_lines.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/draw_door.h"
#include "main/pricing/draw_trans.h"
#include "main/pricing/stock_kits.h"
#include "main/pricing/stock_status.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"

namespace hubara::LmoDoorPrint {

namespace {

using SharedControls::AddAllocationRecord;
using SharedControls::AddCutSheetLine;
using SharedControls::PartCode;

// The form whose door has two leaves: tests against it double the kit and glass quantities and
// lead to FrenchDoors.
const char* const kFrenchForm = "Fhd011Ff";

// Width and height of the door glass, then of the transom lite, in inches.
struct Glass {
    double W, H, TW, TH;
};

double Caption(std::string_view label) {
    return SharedControls::ParseDimensionOrZero(ControlCaption(label));
}
Glass GlassSizes() {
    return {Caption(names::DGW), Caption(names::DGH), Caption(names::TGW), Caption(names::TGH)};
}
std::string FormName() { return ActiveFormName(); }
bool OnFrenchForm() { return FormName() == kFrenchForm; }
std::string DoorGlass() { return ControlText(names::DrGlass1); }
std::string DoorBead() { return ControlText(names::DrBead); }
bool StockDoor() { return Unit().SizeClass == "Stock Door"; }
int Q() { return Unit().Qty; }
// Stock lengths are whole feet, a half to the even foot.
float Feet(double inches) { return basic::CInt(inches / 12); }

// One part line of the role's part; its quantity is Q unless given.
void Row(const char* name, const char* role, double length, const std::string& note = {},
         int quantity = -1, bool record = true, const char* variant = "") {
    // Any negative quantity stands for Q, while an explicit 0 is passed on as 0. The last argument
    // of AddPartLine has the opposite sense of `record`, hence the negation.
    SharedControls::AddPartLine(quantity < 0 ? Q() : quantity, PartCode(role, variant), name,
                                length, note, !record);
}

void Record(double quantity, const char* role, float length = 0, const char* variant = "",
            const std::string& note = {}) {
    // The quantity goes on as given; Q is not multiplied in here.
    AddAllocationRecord(quantity, PartCode(role, variant), length, note);
}

// "F R A M E D ..." completed by the build-door mark of a glazed door.
void Heading(const std::string& text, bool buildMark = true) {
    SharedControls::AddCutSheetText(text, false);
    AddCutSheetLine(buildMark && DoorGlass() != "KD" ? " << BUILD DOOR" : "");
}

void SuggestLine(const char* lead) {
    if (SharedControls::IsSuggestDoorOn())
        AddCutSheetLine(lead + SharedControls::SuggestStockDoor());
}

// A new page that repeats the layout, unit description and customer block.
void PageBreak() {
    AddCutSheetLine("Cutsheet continued on next pg");
    SharedControls::PaginatePreview(false);
    AddCutSheetLine("");
    // Without a current product form the layout is left out, but the description and customer
    // block are still repeated.
    if (ProductForm* form = CurrentProductForm()) form->CsLayout();
    SharedControls::AddUnitDescription();
    SharedControls::AddCustomerBlock();
}

// Stock sizes never break here. For other units a following panel glass is enough by itself;
// otherwise the line count must exceed the limit, so with a limit of 10 the tenth line stays and
// the eleventh breaks.
void PageBreakWhenFull(double nextPanelGlass, int rowLimit) {
    const UnitState& u = Unit();
    if (u.IsStockSize == 0 && (nextPanelGlass > 0 || u.PartLineCount > rowLimit)) PageBreak();
}

// Handle kinds that are fixed through the glass: the framed sheets then tell the shop to leave the
// strike stile without holes, and MakeDoorGlassPiece adds the handle to the door lite for these
// kinds only.
bool NoHandleHoles() {
    const std::string& kind = Unit().HandleKind;
    return kind == "C-Pull" || kind == "Cp/Tb Combo" || kind == "Strike Plate";
}

// Not a plain text helper: SleevePart records a sleeve at each call, so call this once for each
// jamb that really gets one.
std::string SleeveNote(double length) { return SleevePart(length) + " sleeve"; }

void DripRail() {
    const double W = GlassSizes().W;
    const char* family = DoorBead() == "3/16" ? "3/16" : "";
    // Glass up to 35 wide takes the 36 inch rail as it is. Wider glass takes the long part cut to
    // the rounded width plus 1: 40.25 gives 40 + 1 = 41.
    const bool cut = W > 35;
    const std::string part = PartCode(cut ? "DripRailLong" : "DripRail36", family);
    SharedControls::AddPartLine(Q(), part, "DRIP RAIL", cut ? basic::CInt(W) + 1 : 36,
                                "NOTCH PER DOOR FAB SHEET", true);
    // The line above is written without its own record, so the rail is allocated here once, as a
    // whole part without a length.
    AddAllocationRecord(1, part, 0, "");
}

// Also leaves the seal's name in SealPart for the steam insert's note, so it has to run before
// that note is put together. A door style other than 1 or 2 records nothing and keeps the old
// SealPart.
void SealAllocation() {
    UnitState& u = Unit();
    if (u.DoorStyle == 1) {
        u.SealPart = PartCode("FramedDoorSeal") + " SEAL";
        Record(1, "FramedDoorSeal", Feet(u.DoorWidth));
    } else if (u.DoorStyle == 2) {
        u.SealPart = PartCode("FramelessDoorSeal") + " SEAL";
        Record(1, "FramelessDoorSeal");
    }
}

void StrikeSealParts(double length) {
    // The limits belong to the shorter set: 68.75 is still Short and 72.75 still Middle. Door
    // glass 70 high gives a 70.875 strike jamb and so the Middle seals.
    Record(2, "BulbSeal", 0, length <= 68.75 ? "Short" : length <= 72.75 ? "Middle" : "Long");
    Record(1, "Magnet");
}

bool StandardThreshold() {
    // The option on the current form decides when it exists, even when it is off; the unit's
    // ThresholdKind is asked only for forms without that control.
    if (auto* t = CurrentControl<forms::OptionButton>(names::optThold, names::kThold119))
        return t->Value();
    return Unit().ThresholdKind == names::kThold119;
}

void InsertLines() {
    const UnitState& u = Unit();
    const double W = GlassSizes().W;
    // Allowance over the glass width. With glass 24 wide, a framed door's insert is 25.9375 and a
    // frameless one's 24.9375.
    const double A = u.DoorStyle == 1 ? 1.9375 : 0.9375;
    const std::string form = FormName();
    const bool standAlone = form == "Fhd011f" || form == kFrenchForm || form == "Fhd011Sf";
    // The threshold matters differently by form: this one gets two inserts whatever the threshold,
    // the stand-alone forms and units with a transom option get one or none, and the rest get two
    // or one.
    if (form == "Fhd010f")
        Row("INSERT", "BottomInsert", W + A, {}, 2 * Q());
    else if (standAlone || u.TransomOption != 0) {
        if (StandardThreshold()) Row("INSERT", "BottomInsert", W + A);
    } else {
        Row("INSERT", "BottomInsert", W + A, {}, StandardThreshold() ? 2 * Q() : Q());
    }
    // SealAllocation comes first because the note reads the SealPart it sets. The French form is
    // left out since FrenchDoors calls SealAllocation itself. Framed glass 24 wide gives a steam
    // insert of 25.9375 + 0.4375 = 26.375.
    if (u.TransomOption == 1 && form != kFrenchForm) {
        SealAllocation();
        Row("STM INSERT", "SteamInsert", W + A + 0.4375, "7/16 Nch ends, add " + Unit().SealPart);
    }
}

void GlazedDoorAllocations() {
    const UnitState& u = Unit();
    // A stock door, or one whose glass is given as KD, uses no glazing material from here.
    if (StockDoor() || DoorGlass() == "KD") return;
    for (const char* v : {"1", "2", "3", "4"}) Record(2, "Glazing", 0, v);
    if (u.DoorStyle == 1) {
        SharedControls::AddFourFinishParts();
        Record(4, "FramedGlazing");
    } else if (u.DoorStyle == 2) {
        Record(2, "FramelessGlazing");
    }
}

void SweepAndStripAllocations() {
    const UnitState& u = Unit();
    // Two strips, as the framed sheets call for one in the strike stile and one in the strike
    // jamb. Lengths are rounded to whole feet: a 78 inch unit is 6.5 and becomes 6, a 30 inch door
    // is 2.5 and becomes 2.
    Record(1, "MagneticStrip", Feet(u.UnitHeight));
    Record(1, "MagneticStrip", Feet(u.UnitHeight));
    Record(1, "Sweep", Feet(u.DoorWidth));
}

// Writes the line for two pieces without recording them; each caller adds the HSeal allocation
// itself.
void HSealLine() {
    Row("h-SEAL", "HSeal", Unit().DoorWidth + 1, "1 1/4 Notch both ends", 2 * Q(), false);
}

void DoorKitLine(const std::string& part, const std::string& note = {}, int quantity = -1) {
    SharedControls::AddPartLine(quantity < 0 ? Q() : quantity, part, "Door Kit", 0, note);
}

void FramedFullHeight() {
    const UnitState& u = Unit();
    const Glass g = GlassSizes();
    // Has to come before the heading, so that the section starts on the new page. The framed list
    // breaks at a lower line count than the frameless one and looks at another panel's width.
    PageBreakWhenFull(u.PanelGlass3Width, 10);
    Heading("F R A M E D   D O O R   F U L L  H E I G H T ");
    SuggestLine("Can cut down from: ");
    AddCutSheetLine("");
    const std::string strikeNote =
        NoHandleHoles() ? "No Handle Holes, Insert mag strip" : "Insert magnetic strip";
    // Jambs run 7/8 longer than the stiles: door glass 70 high gives 72.5625 for the jambs and
    // 71.6875 for the stiles.
    Row("HINGE JAMB", "HingeJamb", g.H + 2.5625, SleeveNote(g.H + 2.5625));
    Row("HINGE STILE", "FramedHingeStile", g.H + 1.6875);
    Row("STRIKE STILE", "FramedStrikeStile", g.H + 1.6875, strikeNote);
    Row("STRIKE JAMB", "StrikeJamb", g.H + 2.5625, "Insert magnetic strip");
    Row("RAIL", "FramedDoorRail", g.W + 1.6875, {}, 2 * Q());
    Row("DRIP CHANNEL", "DripChannel", g.W + 1.0625);
    Row("DRIP ANCHOR", "DripAnchor", g.W + 1.0625, PartCode("Sweep") + " sweep");
    InsertLines();
    SweepAndStripAllocations();
    if (u.TransomOption == 2) Row("TRANS BTM", "TransomBottom", g.W + 3.25);
}

void FramelessFullHeight() {
    const UnitState& u = Unit();
    const Glass g = GlassSizes();
    PageBreakWhenFull(u.PanelGlass4Width, 12);
    Heading("F R A M E L E S S   D O O R   F U L L  H E I G H T ");
    SuggestLine("Can cut down from ");
    AddCutSheetLine("");
    // A kit code replaces the whole parts list, inserts and drip rail included. The h-seal further
    // down is still added, as it belongs to the transom and not to the kit.
    if (SharedControls::DoorKitCode()) {
        DoorKitLine(Unit().DoorKitCode);
    } else {
        Row("HINGE JAMB", "HingeJamb", g.H + 0.875, SleeveNote(g.H + 0.875));
        Row("HINGE STILE", "FramelessStile", g.H);
        // With PolyStrike there is no strike jamb or bulb seal in this list; StrikeParts writes
        // the poly strike that takes their place.
        if (!u.PolyStrike) {
            Row("STRIKE JAMB", "StrikeJamb", g.H + 0.875, "Insert Bulb seal & magnet");
            StrikeSealParts(g.H + 0.875);
        }
        DripRail();
        InsertLines();
    }
    if (u.TransomOption == 2) {
        HSealLine();
        // Both pieces are allocated as one fraction: a 30 inch door gives (30 + 2) / 96 * 2, about
        // 0.67.
        Record((u.DoorWidth + 2) / 96 * 2, "HSeal");
    }
}

// The jambs cut before and after the transom notches.
void OperableJambs(double hingeJamb) {
    const Glass g = GlassSizes();
    // The same two jambs are listed twice, and only this first pair is allocated, since stock is
    // used at the length before notching. The sleeve is chosen by the final length, in the second
    // pair.
    AddCutSheetLine("Pre-Fab length");
    Row("HINGE JAMB", "HingeJamb", hingeJamb, "notch & cut 3/16 off top end");
    Row("TRANSOM JAMB", "HingeJamb", g.TW + 0.875, "notch & cut 5/16 off both ends");
    AddCutSheetLine("Fab'ed length");
    Row("HINGE JAMB", "HingeJamb", hingeJamb - 0.1875, SleeveNote(hingeJamb - 0.1875), -1, false);
    // 5/16 off both ends is 0.625 in all: transom glass 30 wide starts as 30.875 and ends as
    // 30.25.
    Row("TRANSOM JAMB", "HingeJamb", g.TW + 0.875 - 0.625, "notch inside both ends 3/8", -1, false);
}

// Stands in for the record that the T-SEAL lines leave out: a 30 inch door takes 31 / 98, about
// 0.32.
void OperableAllocations() { Record((Unit().DoorWidth + 1) / 98, "TSeal"); }

void FramelessOperableTransom() {
    const UnitState& u = Unit();
    const Glass g = GlassSizes();
    // Operable transoms start a new page without asking how full the current one is.
    PageBreak();
    Heading("F R A M E L E S S   D O O R   W I T H  O P E R A B L E  T R A N S O M ");
    AddCutSheetLine("");
    OperableJambs(g.H + 0.875);
    // Taken from the unit height and not from the glass, as this jamb runs past the transom: an 84
    // inch unit gives 81.625, or 82.6875 with threshold kind 6.
    const double strike = u.UnitHeight - 2.375 + (u.ThresholdKind == 6 ? 1.0625 : 0);
    Row("STRIKE JAMB", "StrikeJamb", strike, "Insert Bulb seal & magnet");
    StrikeSealParts(strike);
    Row("TRANSOM JAMB", "StrikeJamb", g.TH + 2.0625, "Bulb seal NO magnet");
    Row("HINGE STILE", "FramelessStile", g.H);
    Row("TRANSOM STILE", "FramelessStile", g.TW);
    Row("TRANSOM JAMB", "TransomJamb", g.TW + 0.25);
    InsertLines();
    Row("STEAM INSERTS", "SteamInsert", g.W + 1.9375, "3/8 Nch B/E , Bulb/Mag");
    Row("T-SEAL", "TSeal", g.TW + 0.25, {}, -1, false);
    DripRail();
    OperableAllocations();
    // In addition to the two bulb seals and the magnet that StrikeSealParts has recorded for the
    // strike jamb.
    Record(1, "Magnet");
    Record(1, "BulbSeal", 0, "Short");
}

void FramedOperableTransom() {
    const Glass g = GlassSizes();
    PageBreak();
    Heading("F R A M E D   D O O R   W I T H  O P E R A B L E  T R A N S O M ");
    AddCutSheetLine("");
    const std::string strikeNote =
        NoHandleHoles() ? "No Handle Holes, Insert mag strip" : "Insert Magnetic Strip";
    OperableJambs(g.H + 2.5625);
    Row("HINGE STILE", "FramedHingeStile", g.H + 1.6875);
    Row("DOOR RAIL", "FramedDoorRail", g.W + 1.6875, {}, 2 * Q());
    Row("STRIKE STILE", "FramedStrikeStile", g.H + 1.6875, strikeNote);
    // Shorter by the same 3/16 that OperableJambs takes off the hinge jamb, so both end at one
    // length: 72.375 for glass 70 high.
    Row("STRIKE JAMB", "StrikeJamb", g.H + 2.5625 - 0.1875, "Insert Magnetic Strip");
    Row("TRANSOM JAMB", "StrikeJamb", g.TH + 2.0625, "Bubble no magnet", 2 * Q());
    Row("TRANSOM STILE", "FramelessStile", g.TW);
    Row("TRANSOM JAMB", "TransomJamb", g.TW + 0.25);
    InsertLines();
    Row("STEAM INSERTS", "SteamInsert", g.W + 1.9375, "3/8 Nch B/E , Bubble and Mag");
    Row("DRIP CHANNEL", "DripChannel", g.W + 1.0625);
    Row("DRIP ANCHOR", "DripAnchor", g.W + 1.0625, PartCode("Sweep") + " sweep");
    Row("T-SEAL", "TSeal", g.TW + 0.25, {}, -1, false);
    OperableAllocations();
    SweepAndStripAllocations();
    Record(1, "Magnet");
    Record(1, "BulbSeal", 0, "Short");
}

void FrenchDoors() {
    const Glass g = GlassSizes();
    Heading("F - L E S S   F R E N C H  C - P U L L  D O O R S ");
    AddCutSheetLine("");
    // One line for each leaf instead of a doubled quantity, so that SleeveNote also records a
    // sleeve for each jamb.
    for (int leaf = 0; leaf < 2; ++leaf)
        Row("HINGE JAMB", "HingeJamb", g.H + 0.875, SleeveNote(g.H + 0.875));
    for (int leaf = 0; leaf < 2; ++leaf) Row("HINGE STILE", "FramelessStile", g.H);
    SealAllocation();
    DripRail();
    DripRail();
    InsertLines();
    // FramedDoorSection records the same material again after this returns, which makes two sets
    // for the two leaves.
    GlazedDoorAllocations();
}

// A stock door kit; false when the door is built from its parts.
bool StockKitLines() {
    const UnitState& u = Unit();
    // A stock door with an operable transom is never written as a kit; it falls through to the
    // full parts lists.
    if (!StockDoor() || u.TransomOption == 3) return false;
    // Runs before any kit line, which prints StockCode. `u` is a reference, so it shows the state
    // as it stands after this call.
    BuildStockCode();
    const double W = GlassSizes().W;
    switch (u.TransomOption) {
        case 0:
            DoorKitLine(u.StockCode, DoorGlass() != "KD" ? " << GLAZED" : "",
                        OnFrenchForm() ? 2 * Q() : Q());
            break;
        case 2:
            DoorKitLine(u.StockCode);
            if (u.DoorStyle == 1) Row("TRANS BTM", "TransomBottom", W + 3.25);
            if (u.DoorStyle == 2) {
                HSealLine();
                Record(Q(), "HSeal", 0, "",
                       "Cut 2 " + basic::Str(u.DoorWidth + 1) + " and 1 1/4 Notch both ends");
            }
            break;
        case 1:
            DoorKitLine(u.StockCode);
            if (!OnFrenchForm()) {
                SealAllocation();
                // The kit's insert is worked out from the door width, not the glass: a 30 inch
                // door gives 28.375.
                Row("STM INSERT", "SteamInsert", u.DoorWidth - 2.0625 + 0.4375,
                    "7/16 Nch ends, add " + Unit().SealPart);
            }
            break;
        default:
            break;
    }
    // True even for a transom option without a case above, so the parts lists are skipped then
    // too.
    return true;
}

void BuiltDoorSections() {
    const UnitState& u = Unit();
    AddCutSheetLine("");
    const bool transom = u.TransomOption == 3;
    if (u.DoorStyle == 1 && !transom) FramedFullHeight();
    // Returns early so that the French doors are not also listed as a single frameless door.
    if (OnFrenchForm()) {
        FrenchDoors();
        return;
    }
    if (u.DoorStyle == 2 && !transom) FramelessFullHeight();
    if (u.DoorStyle == 2 && transom) FramelessOperableTransom();
    if (u.DoorStyle == 1 && transom) FramedOperableTransom();
}

// Rounded down to whole feet. A framed door 30 by 78 gives 108 * 2.1 / 12 = 18.9, so 18; a
// frameless one 78 high gives 7.5, so 7. A door delivered as a kit needs none.
int GlazingFootage() {
    const UnitState& u = Unit();
    if (StockDoor() && u.TransomOption == 0) return 0;
    if (u.DoorStyle == 1)
        return static_cast<int>(basic::Int((u.DoorWidth + u.UnitHeight) * 2.1 / 12));
    if (SharedControls::DoorKitCode() || SharedControls::HybridDoorKitCode()) return 0;
    return static_cast<int>(basic::Int(u.UnitHeight / 12 + 1));
}

// Codes for AddDoorGlassLine. A Standard handle has its own code in both styles; a style other
// than 1 or 2 shares 0 with the framed Standard door.
int DoorEdgeKind() {
    const UnitState& u = Unit();
    const bool standard = u.HandleKind == "Standard";
    if (u.DoorStyle == 1) return standard ? 0 : 2;
    if (u.DoorStyle == 2) return standard ? 3 : 4;
    return 0;
}

// A 5/32 door gets a 1/4 transom lite; other thicknesses carry over unchanged.
std::string TransomThickness() { return DoorBead() == "5/32" ? "1/4" : DoorBead(); }

double EvenInches(double inches) { return SharedControls::RoundUpToEvenInch(inches); }

// Pieces are added through here so that GlassPieceCount stays equal to the size of the list.
void AddPiece(const std::shared_ptr<GlassPiece>& piece) {
    UnitState& u = Unit();
    u.GlassPieces.push_back(piece);
    u.GlassPieceCount = static_cast<int16_t>(u.GlassPieces.size());
}

void MakeTransomGlassPiece() {
    const Glass g = GlassSizes();
    auto lite = std::make_shared<DrawTrans>();
    lite->SetQuantity(static_cast<int16_t>(Q()));
    lite->SetGlassDesc1(TransomThickness());
    lite->SetGlassDesc2(DoorGlass());
    lite->SetEdgeWork(1);
    lite->SetPolishText("Polished");
    // The polish is counted round all four edges on sizes raised to even inches, while the panel
    // keeps its exact size: 29.5 by 11.25 counts as 30 by 12, which is 84.
    lite->SetPolishAmt(static_cast<float>(2 * EvenInches(g.TW) + 2 * EvenInches(g.TH)));
    lite->SetPanelWidth(g.TW);
    lite->SetPanelHeight(g.TH);
    lite->AddHandle(HandleSideCode(), 0,
                    static_cast<float>(SharedControls::RoundUpToSixteenth(g.TW / 2)), 4.5f, 0);
    lite->ProcessData();
    AddPiece(lite);
}

}  // namespace

std::string SleevePart(double length) {
    const int finish = Unit().FinishIndex;
    const char* band;
    // These two finishes have only two sleeve lengths, the others five. A 70.875 jamb takes
    // Painted2 here and band 3 otherwise; a length right on a limit stays in the shorter band.
    if (finish == 6 || finish == 8)
        band = length <= 68.6875 ? "Painted1" : "Painted2";
    else if (length <= 64.6875)
        band = "1";
    else if (length <= 68.6875)
        band = "2";
    else if (length <= 72.6875)
        band = "3";
    else if (length <= 80.6875)
        band = "4";
    else
        band = "5";
    std::string part = PartCode("Sleeve", band);
    AddAllocationRecord(1, part, 0, "");
    return part;
}

void FramedDoorSection() {
    if (Unit().NoDoor) return;
    // The question comes before the stock test that chooses between kit and parts. The glazing
    // material follows for both and sorts out stock doors itself.
    SharedControls::AskStockDoorKit();
    if (!StockKitLines()) BuiltDoorSections();
    GlazedDoorAllocations();
    AddCutSheetLine("");
}

void HybridDoorSection() {
    const UnitState& u = Unit();
    if (u.NoDoor) return;
    SharedControls::AskStockDoorKit();
    if (StockDoor()) {
        BuildStockCode();
        DoorKitLine(u.StockCode);
    } else {
        const Glass g = GlassSizes();
        AddCutSheetLine("");
        PageBreakWhenFull(u.PanelGlass4Width, 12);
        AddCutSheetLine("F R A M E L E S S   H Y B R I D   D O O R");
        SuggestLine("Can cut down from ");
        AddCutSheetLine("");
        if (SharedControls::HybridDoorKitCode()) {
            DoorKitLine(u.DoorKitCode);
        } else {
            Row("HINGE JAMB", "HingeJamb", g.H + 0.875, SleeveNote(g.H + 0.875));
            // The jamb is notched at its first length and only then recut: glass 70 high is listed
            // at 70.875 and recut to 70.4375.
            AddCutSheetLine("    Notch " + PartCode("HingeJamb") + " before recutting to " +
                            SharedControls::FormatDimension(g.H + 0.4375) + " for " + u.HingeSide +
                            " hand door");
            AddCutSheetLine("");
            Row("HINGE STILE", "FramelessStile", g.H);
            Row("INSERT", "BottomInsert", g.W + 0.9375);
            DripRail();
        }
        if (u.TransomOption == 2) {
            HSealLine();
            Record((u.DoorWidth + 2) / 96 * 2, "HSeal");
        }
    }
    GlazedDoorAllocations();
    AddCutSheetLine("");
}

void GlassSection() {
    UnitState& u = Unit();
    // Emptying the list first keeps a second run from doubling the lites, but it also drops panel
    // lites added earlier.
    u.GlassPieces.clear();
    u.GlassPieceCount = 0;
    MakeDoorGlassPiece();
    SharedControls::AddGlassHeader();
    const std::string dgw = ControlCaption(names::DGW);
    const std::string dgh = ControlCaption(names::DGH);
    if (!u.NoDoor) {
        // A stock door that is already glazed needs no glass line and leaves a blank one; a KD
        // stock door still gets its glass written.
        if (StockDoor() && DoorGlass() != "KD")
            AddCutSheetLine("");
        else
            SharedControls::AddDoorGlassLine(OnFrenchForm() ? 2 * Q() : Q(), dgw, dgh, DoorBead(),
                                             GlazingFootage(), DoorEdgeKind(), "");
    }
    const std::string tgw = ControlCaption(names::TGW);
    const std::string tgh = ControlCaption(names::TGH);
    if (u.TransomOption == 2) {
        // Both footages round down after adding 1. A 30 inch door gives 6.25, so 6; with 14 inches
        // of transom above it the vertical run is 4.78 + 5 + 1, so 10.
        const int horizontal = static_cast<int>(basic::Int(u.DoorWidth * 2.1 / 12 + 1));
        const int vertical = static_cast<int>(
            basic::Int((u.UnitHeight - u.DoorHeight) * 4.1 / 12 + u.DoorWidth * 2 / 12 + 1));
        SharedControls::AddPanelGlassLine(tgw, tgh, horizontal, vertical, 0);
    }
    if (u.TransomOption == 3)
        SharedControls::AddDoorGlassLine(Q(), tgw, tgh, TransomThickness(),
                                         static_cast<int>(basic::Int(u.DoorWidth / 12 + 1)), 4, "");
}

void MakeDoorGlassPiece() {
    const UnitState& u = Unit();
    if (u.NoDoor) return;
    if (!StockDoor()) {
        const Glass g = GlassSizes();
        auto door = std::make_shared<DrawDoor>();
        const double rw = EvenInches(g.W), rh = EvenInches(g.H);
        if (u.DoorStyle == 2 && SharedControls::IsNpflOn()) {
            // One long edge stays unpolished, so only one height counts: glass 24 by 70 gives 118
            // inches instead of 188.
            door->SetEdgeWork(2);
            door->SetPolishText("Polish all except Long Bug Side");
            door->SetPolishAmt(static_cast<float>(2 * rw + rh));
        } else if (u.DoorStyle == 2) {
            door->SetEdgeWork(1);
            door->SetPolishText("Polished");
            door->SetPolishAmt(static_cast<float>(2 * rw + 2 * rh));
        } else {
            door->SetEdgeWork(0);
            door->SetPolishText("Swiped Edges");
            door->SetPolishAmt(0);
        }
        door->SetQuantity(static_cast<int16_t>(Q()));
        door->SetGlassDesc1(DoorBead());
        door->SetGlassDesc2(DoorGlass());
        door->SetPanelWidth(g.W);
        door->SetPanelHeight(g.H);
        if (NoHandleHoles()) {
            // The pull is centred on the glass height: a span of 8 on glass 70 high starts 31 from
            // the bottom.
            door->AddHandle(
                HandleSideCode(), u.PullSpan, u.PullEdge,
                static_cast<float>(SharedControls::RoundUpToSixteenth((g.H - u.PullSpan) / 2)),
                static_cast<float>(u.TowelBarSize));
        }
        door->ProcessData();
        AddPiece(door);
    }
    // Outside the stock test: a stock door adds no door lite, but its operable transom lite is
    // still made.
    if (u.TransomOption == 3) MakeTransomGlassPiece();
}

void StrikeParts(double /*unitHeight*/) {
    const UnitState& u = Unit();
    if (!u.PolyStrike) {
        Row("H-POST", "HPost", u.UnitHeight - 1.25 + u.ThresholdDoorAdjust);
        return;
    }
    // Written without a record because the strike and its seals and magnet are allocated one by
    // one below.
    Row("POLY STRIKE", "PolyStrike", GlassSizes().H + 0.875,
        "Seal " + PartCode("PolyStrikeSeal") + " & mag " + PartCode("PolyStrikeMagnet"), -1, false);
    Record(1, "PolyStrike");
    Record(2, "PolyStrikeSeal");
    Record(1, "PolyStrikeMagnet");
}

void HybridStrikeParts(double strikeLength) {
    // The strike length picks the part set, with 68.125 still Short and 72.125 still Middle, while
    // the length printed on the line comes from the door glass height.
    const char* set = strikeLength > 72.125 ? "Long" : strikeLength > 68.125 ? "Middle" : "Short";
    Row("POLY STRIKE", "HybridPolyStrike", GlassSizes().H + 0.4375,
        "Seal " + PartCode("HybridPolyStrikeSeal", set) + " & mag " + PartCode("PolyStrikeMagnet"),
        -1, false, set);
    Record(1, "HybridPolyStrike", 0, set);
    Record(2, "HybridPolyStrikeSeal", 0, set);
    Record(1, "PolyStrikeMagnet");
}

// Callers subtract this, so the negative value with PolyStrike makes the neighbouring glass 7/16
// wider.
double StrikeSideDeduction() { return Unit().PolyStrike ? -0.4375 : 1.125; }

int HandleSideCode() {
    const std::string& side = Unit().HingeSide;
    if (side == "Right") return 1;
    if (side == "Left") return 2;
    return 0;
}

}  // namespace hubara::LmoDoorPrint
