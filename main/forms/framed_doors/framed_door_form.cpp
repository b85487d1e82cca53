// The framed hinged and pivot door forms' frame: see framed_door_form.h.
#include "main/forms/framed_doors/framed_door_form.h"

#include "main/forms/names.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/entry_checks.h"
#include "main/library/finishes.h"
#include "main/library/form_setup.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/layout_drawings.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/library/plan_sketch.h"
#include "main/library/price_display.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/hardware.h"
#include "main/pricing/height_convert.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace hubara::framed {

namespace SC = SharedControls;
using forms::ComboBox;
using forms::Label;

// Runs a framed door form from a FramedDoor description: controls and event flow are shared, while
// height conversion, stock check, pricing, frame rows and hardware come from the description's
// functions. Leaving the height box or picking a glass converts the height, then Display works out
// glass, checks and plan from the shared unit state. Pricing is a path of its own that clears old
// results and stops on a refused height. The cut sheet reads the glass size back from the
// captions, so CalcGlassSizes must have run since the last size change.
FramedDoorForm::FramedDoorForm(const FramedDoor& d)
    : ProductForm(std::string(d.name), std::string(d.caption)),
      description(d),
      HTL(Add<Label>(std::string(names::HTL), {.caption = "HEIGHT", .sameRow = true})),
      fraColor(Add<forms::Frame>("fraColor", {.caption = "Color"})),
      fraQty(Add<forms::Frame>("fraQty", {.caption = "Quantity", .sameRow = true})),
      optHH(blocks::Check(*this, names::optHH, "Heavy Header")),
      Label3(Add<Label>("Label3", {.width = 9000, .height = 480})) {
    // These two lists accept only their own entries. The height box is not among them, so its
    // handler must cope with typed text.
    for (ComboBox* list : {&doorGlass.DrGlass1, &finish.cmbColors})
        list->SetStyle(forms::ComboStyle::DropdownList);
    hinge.Frame.SetCaption("Hinge Location");
    optHH.SetToolTipText("KVJ 160 Tvn pivot Header");
    // Nothing reads the heavy header on these doors.
    optHH.Click = [] {};
    door.txtDoorWidth.LostFocus = [this] {
        SC::CheckDoorEntry(false);
        ConvertHeight();
    };
    door.cmbUnitHeight.Click = [this] { ConvertHeight(); };
    door.cmbUnitHeight.LostFocus = [this] {
        ComboBox& box = door.cmbUnitHeight;
        const std::string upper = basic::UCase(box.Text());
        // The text is written back only when it changed, and before the conversion, so the box
        // already holds capitals when that runs.
        if (upper != box.Text()) box.SetText(upper);
        ConvertHeight();
        // The conversion told the dealer; the box shows the form's refusal.
        if (Unit().HeightInvalid == 1) {
            box.SetText(std::string(description.refusedHeight));
            box.SetFocus();
        }
        // This also runs after a refusal; ConvertHeight has zeroed the height by then, so the form
        // shows no glass.
        Display();
    };
    doorGlass.DrGlass1.Click = [this] {
        // A bead chosen for the former glass no longer counts as chosen.
        Unit().DoorBeadChosen = false;
        ConvertHeight();
        Display();
    };
}

void FramedDoorForm::ConvertHeight() {
    description.convertHeight();
    // A refused height is zeroed so that no glass is sized from it. Testing for nonzero spares a
    // second redraw when the height is already 0.
    if (Unit().HeightInvalid == 1 && Unit().UnitHeight != 0) {
        Unit().UnitHeight = 0;
        Display();
    }
}

void FramedDoorForm::SetUpForm() {
    results.menus.mnuSave.SetCaption("Export");
    SC::InitCommonControls();
    SC::AddDoorGlassTypes();
    SC::AddDoorBeads();
    SC::FillColorList();
    // The first three characters of the form's name select the height codes; where a code has
    // several spellings, only the first is listed.
    for (const HeightConvert::HeightCode& code :
         HeightConvert::HeightCodesOf(std::string(description.name.substr(0, 3))))
        door.cmbUnitHeight.AddItem(code.codes.front());
    // The lists must be filled by now: List counts from 0, so List(1) is the second height code.
    if (Unit().InHouse) {
        door.cmbUnitHeight.SetText(door.cmbUnitHeight.List(1));
        doorGlass.DrGlass1.SetText("KD");
        doorGlass.DrBead.SetText("3/16");
    }
}

void FramedDoorForm::SetDefaults() {
    UnitState& u = Unit();
    u.PostAngle = "NONE";
    u.HandleKind = "Standard";
    hinge.optHngLeft.SetValue(true);
    u.DoorStyle = 3;
    u.DoorBeadChosen = false;
}

void FramedDoorForm::Form_Activate() {
    // An empty notice leaves Label3 as it is.
    if (!description.notice.empty()) Label3.SetCaption(std::string(description.notice));
    ProductForm::Form_Activate();
}

void FramedDoorForm::Display() {
    UnitState& u = Unit();
    // Set afresh on each pass, so the last size's result does not carry over into the check below.
    u.IsStockSize = 1;
    SC::ResetErrorBoxes();
    SC::CheckStockSize(std::string(description.name.substr(0, 3)), 0, 0);
    HTL.SetCaption(SC::FormatDimension(u.UnitHeight));
    // Glass sizes come before the live checks and the plan, so that both follow the current
    // entries.
    CalcGlassSizes();
    LiveErrors();
    SC::DrawPlan();
    SC::ShowErrorBoxes();
}

// A door without both sizes has no glass: its area counts nothing.
void FramedDoorForm::CalcGlassSizes() {
    UnitState& u = Unit();
    const bool sized = u.DoorWidth > 0 && u.UnitHeight > 0;
    // A door 28 wide and 70 high with a height deduction of 4 gets glass 24 by 66.
    u.DoorGlassWidth = sized ? u.DoorWidth - 4 : 0;
    u.DoorGlassHeight = sized ? u.UnitHeight - description.glassHeightDeduction : 0;
    doorGlassSize.DGW.SetCaption(sized ? SC::FormatDimension(u.DoorGlassWidth) : "0");
    doorGlassSize.DGH.SetCaption(sized ? SC::FormatDimension(u.DoorGlassHeight) : "0");
    SqFtGlass();
}

void FramedDoorForm::SqFtGlass() {
    UnitState& u = Unit();
    SC::RoundGlassSizes();
    // Taken after the rounding call; 144 turns square inches into square feet, so 24 by 66 gives
    // 11.
    u.DoorSqFt = u.DoorGlassWidth * u.DoorGlassHeight / 144;
    u.KdSqFt = u.DoorSqFt;
}

void FramedDoorForm::LiveErrors() {
    SC::CheckHingeUnit();
    SC::CheckAvailability();
    SC::ShowErrorBoxes();
}

void FramedDoorForm::StockTest() { description.stockCheck(); }

void FramedDoorForm::Price_Click() {
    UnitState& u = Unit();
    // Old price values go before the checks, so a run that stops early leaves none of them behind.
    SC::ClearPriceState();
    CheckErrors();
    // An error line stops the run: no "Call for Quote" from the cleared
    // values.
    if (u.HeightInvalid == 1) return;
    description.stockCheck();
    description.price();
    SC::ShowListPriceCaption();
    // The markup applies to the base price alone and the adders go on flat: base 1000, markup 0.1
    // and an option adder of 50 give 1150.
    u.ListPrice = u.BasePrice * (1 + u.GlassMarkup) + u.OptionAdder + u.PanelGlassAdder;
    SC::PriceBreakdown b;
    b.OhNs = u.GlassMarkup;
    b.CpTb = u.OptionAdder;
    b.Gl = u.PanelGlassAdder;
    SC::ShowPrice(b);
    if (KdGlass()) SC::OfferGlassCostCalculation();
}

void FramedDoorForm::setPanels() { SC::BuildDoorPlan(); }

void FramedDoorForm::CsLayout() {
    SC::AddCutSheetLine("");
    // Any hinge side other than exactly "Left", an empty one included, gets the right-hand
    // drawing.
    SC::AddLayoutDrawing(Unit().HingeSide == "Left" ? "D010L" : "D010R");
}

void FramedDoorForm::Cutsheet() {
    UnitState& u = Unit();
    SC::AddExtrusionHeader();
    description.frameRows(*this);
    SC::AddGlassHeader();
    // List and count are reset together, so a second cut sheet does not add to the pieces of the
    // first.
    u.GlassPieces.clear();
    u.GlassPieceCount = 0;
    const double w = GlassWidth(), g = GlassHeight();
    // The count from width and height is cut down to a whole number, not rounded: 25 and 66 give
    // 16.17, so 16. Glass of size 0 still gives 1.
    SC::AddDoorGlassLine(u.Qty, doorGlassSize.DGW.Caption(), doorGlassSize.DGH.Caption(),
                         doorGlass.DrBead.Text(), static_cast<int>((w + g) / 6 + 1), 0, "");
    SC::AddCutSheetLine("");
    SC::AddCutSheetLine("HARDWARE (QTY):");
    SC::AddCutSheetColumn("", false);
    description.hardware(*this);
}

double FramedDoorForm::GlassWidth() const {
    // Parsed from the caption, so the figure matches the size printed on the cut sheet; the "0" of
    // an unsized door gives 0.
    return SC::ParseDimensionOrZero(doorGlassSize.DGW.Caption());
}

double FramedDoorForm::GlassHeight() const {
    return SC::ParseDimensionOrZero(doorGlassSize.DGH.Caption());
}

bool FramedDoorForm::KdGlass() const { return doorGlass.DrGlass1.Text() == "KD"; }

void FramedDoorForm::Row(int pieces, const std::string& role, double length,
                         const std::string& comment) const {
    const std::string code = SC::PartCode("Framed " + role, description.name.substr(0, 3));
    const std::string finish = Hardware::FinishDigit(Unit().FinishIndex);
    // Pieces are per door: 2 pieces at a quantity of 3 make 6. An empty part code stays empty,
    // since the finish digit alone would look like a code.
    SC::AddPartLine(pieces * Unit().Qty, code.empty() ? code : code + finish, role, length,
                    comment);
}

// Unlike Row, this passes the piece count on without multiplying by the quantity, and fractions
// are allowed. Unfinished items keep the bare code.
void FramedDoorForm::FactoryItem(int item, double pieces, double length, bool finished) const {
    std::string code = SC::PartCode("Framed Item " + std::to_string(item));
    if (finished && !code.empty()) code += Hardware::FinishDigit(Unit().FinishIndex);
    SC::AddAllocationRecord(pieces, code, static_cast<float>(length), "");
}

}  // namespace hubara::framed

namespace hubara {

void RegisterFramedDoorForms(forms::FormRegistry& registry) {
    for (const framed::FramedDoor* d : {&framed::Hvh010f(), &framed::Hvp010f()}) {
        // The lambda copies the pointer, because the loop variable is gone by the time a form is
        // opened. Each call builds a new form, and the description must outlive the registry.
        registry.Add(std::string(d->name),
                     [d] { return std::unique_ptr<forms::Form>(new framed::FramedDoorForm(*d)); });
    }
}

}  // namespace hubara
