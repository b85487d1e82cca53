// The customer-glass calculators: see vglass.h.
#include "main/pricing/vglass.h"

#include <memory>
#include <numeric>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/cut_sheet_documents.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/glass_sizes.h"
#include "main/library/layout_drawings.h"
#include "main/library/price_display.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"
#include "suite/setting_values.h"

namespace hubara {

namespace {

using Kind = VendorGlassForm::Kind;
using SharedControls::AddCutSheetLine;

constexpr const char* kCrLf = "\r\n";
// These keys are both read by Refresh and written by SaveCustomerSettings. Renaming one would lose
// the value a dealer has already stored.
constexpr const char* kMarkupKey = "Markup";
constexpr const char* kTaxKey = "myTax";
constexpr const char* kLaborKey = "myLabor";

// Val gives 0 for empty text, so a price that the chosen glass does not have costs nothing.
double Number(const std::string& text) { return basic::Val(text); }

// Empty when the form has no DrGlass1. That is not "KD", so the door glass is then counted as 0.
std::string DoorGlassText() {
    auto* c = CurrentControl<forms::ComboBox>(names::DrGlass1);
    return c ? c->Text() : std::string();
}

// Exactly one thickness is offered per call: 1/4 for true, 3/8 for false. The chooser reads its
// prices from the program folder.
suite::GlassPrice Choose(bool quarterInch) {
    suite::GlassPrice chooser;
    chooser.ShowOne = quarterInch;
    chooser.ShowTwo = !quarterInch;
    return chooser.Init(Unit().ProgramFolder);
}

std::string ReadCustomer(const char* key) {
    // The default "0" keeps the box numeric before anything is stored; an empty text could turn
    // the extended total into "Error".
    return modINI::ReadIni(modINI::kCustomer, key, "0", Unit().SettingsPath);
}

}  // namespace

// ShowGlassCalculator maps the same names back to kinds, so the two must change together.
std::string VendorGlassForm::NameOf(Kind kind) {
    switch (kind) {
        case Kind::One:
            return "VGLASS";
        case Kind::ThreeEighths:
            return "VGLASS3";
        case Kind::Hybrid:
            return "VGLASS4";
    }
    return "VGLASS";
}

VendorGlassForm::VendorGlassForm(Kind kind)
    : Form(NameOf(kind), kind == Kind::One ? "Vendor Glass - Add to KD Price" : ""), kind_(kind) {
    // Setting a box's text from code fires Change as well as typing does, so Refresh also passes
    // through ComputeExtended here.
    for (forms::TextBox* box : {&txtMarkup, &txtTax, &txtLabor})
        box->Change = [this] { ComputeExtended(); };
    // A new glass changes the prices only; the area found in Form_Load is kept. Refresh also reads
    // the three settings again, so values typed but not yet saved are replaced.
    Command1.Click = [this] {
        ChooseGlass();
        Refresh();
    };
    Command2.Click = [this] { Unload(); };
    Print.Click = [this] { PrintPreview(); };
}

// For this form the 3/8 calculator asks for no panel glass, lists no panel figures and prints "-"
// in its place.
bool VendorGlassForm::NoPanelGlass() const {
    return kind_ == Kind::ThreeEighths && ActiveFormName() == "Tvb010f";
}

// The area and the glass are settled here, before the first activation, because Refresh prices
// whatever doorGlass_ and panelGlass_ hold.
void VendorGlassForm::Form_Load() {
    const UnitState& u = Unit();
    // A unit without a door buys no door glass.
    glassArea_ = u.KdSqFt - (u.NoDoor ? u.DoorSqFt : 0);
    ChooseGlass();
}

// Runs at each activation and not just the first, so it also runs when a dialog opened over this
// one closes.
void VendorGlassForm::Form_Activate() { Refresh(); }

void VendorGlassForm::ChooseGlass() {
    try {
        // The kinds mirror each other: ThreeEighths takes 3/8 for the door and 1/4 for the panels,
        // Hybrid 1/4 for the door and 3/8 for the panels. The door is asked for first.
        if (kind_ == Kind::One) doorGlass_ = Choose(true);
        if (kind_ == Kind::ThreeEighths) {
            doorGlass_ = Choose(false);
            if (!NoPanelGlass()) panelGlass_ = Choose(true);
        }
        if (kind_ == Kind::Hybrid) {
            doorGlass_ = Choose(true);
            panelGlass_ = Choose(false);
        }
    } catch (const basic::RuntimeError& e) {
        // If a choice fails, the assignment does not happen and the glass held before stays. A
        // failure on the door also skips the panel's chooser.
        forms::MsgBox(e.Description());
    }
}

void VendorGlassForm::ComputeItems() {
    const UnitState& u = Unit();
    const suite::GlassPrice& d = doorGlass_;
    const suite::GlassPrice& p = panelGlass_;
    const int outOfSquare = SharedControls::CountOutOfSquare();
    const int wallPlumbs = SharedControls::CountWallPlumbs();
    door_.clear();
    panel_.clear();
    // One glass serves the whole unit, so all its figures go into door_ and panel_ stays empty.
    // The trailing true on the glass line keeps it on the quote even at zero cost.
    if (kind_ == Kind::One) {
        door_ = {{"Glass Cost", "Glass Per Sq Ft", "Total Sq Ft", basic::Round(glassArea_, 2),
                  Number(d.Price), true},
                 {"Hole Cost", "Per Hole Cost", "# of Holes", u.DoorHoleCount, Number(d.Hole)},
                 {"Edge Cost", "Polish Per Inch Cost", "Polished Inches", u.DoorEdgeLength,
                  Number(d.Polish)},
                 {"Notch Cost", "Per Notch Cost", "# Notches", u.GlassNotchCount, Number(d.Notch)},
                 {"Out Sq Cost", "Per Out Sq Cost", "# Out Sq",
                  static_cast<double>(outOfSquare + wallPlumbs), Number(d.OutOfSquare)}};
        return;
    }
    // The door glass is the dealer's only on a knock-down door.
    const bool kdDoor = DoorGlassText() == "KD";
    // Without a knock-down door the counts become 0 but the items stay, so the detail text still
    // lists them, at no cost.
    auto doorCount = [kdDoor](double count) { return kdDoor ? count : 0; };
    door_ = {{"Door Glass Cost", "Glass Per Sq Ft", "Total Sq Ft", doorCount(u.DoorSqFt),
              Number(d.Price), true}};
    if (kind_ == Kind::ThreeEighths) {
        door_.push_back({"Hole Cost", "Per Hole Cost", "# of Holes", doorCount(u.DoorHoleCount),
                         Number(d.Hole)});
        door_.push_back({"Edge Cost", "Polish Per Inch Cost", "Polished Inches",
                         doorCount(u.DoorEdgeLength), Number(d.Polish)});
        door_.push_back({"Notch Cost", "Per Notch Cost", "# Notches", doorCount(u.GlassNotchCount),
                         Number(d.Notch)});
        // Here the plumb of the walls is charged to the door and the unit's out-of-square to the
        // panel. The single-glass calculator adds the two into one count.
        door_.push_back({"Out Sq Cost", "Per Out Sq Cost", "# Out Sq", doorCount(wallPlumbs),
                         Number(d.OutOfSquare)});
        if (!NoPanelGlass()) {
            panel_ = {{"Panel Glass Cost", "Glass Per Sq Ft", "Total Sq Ft", u.PanelSqFt,
                       Number(p.Price)},
                      {"Out Sq Cost", "Per Out Sq Cost", "# Out Sq",
                       static_cast<double>(outOfSquare), Number(p.OutOfSquare)}};
        }
        return;
    }
    door_.push_back({"Door Hole Cost", "Per Hole Cost", "# of Holes", doorCount(u.DoorHoleCount),
                     Number(d.Hole)});
    door_.push_back({"Door Edge Cost", "Polish Per Inch Cost", "Polished Inches",
                     doorCount(u.DoorEdgeLength), Number(d.Polish)});
    // Two holes for each towel bar that has a length.
    const double panelHoles = (u.TowelBar1 > 0 ? 2 : 0) + (u.TowelBar2 > 0 ? 2 : 0);
    // The hybrid charges the notches to its panel, whereas the 3/8 kind charges them to the door.
    // It is also the only kind that prices mitred edges.
    panel_ = {
        {"Panel Glass Cost", "Glass Per Sq Ft", "Total Sq Ft", u.PanelSqFt, Number(p.Price)},
        {"Panel Hole Cost", "Per Hole Cost", "# of Hole", panelHoles, Number(p.Hole)},
        {"Panel Edge Cost", "Polish Per Inch Cost", "Polished Inches", u.PanelPolishedEdge,
         Number(p.Polish)},
        {"Panel Notch Cost", "Per Notch Cost", "# of Notches", u.GlassNotchCount, Number(p.Notch)},
        {"Panel Miter Cost", "Miter Per Inch Cost", "Mitered Inches", u.PanelMiterEdge,
         Number(p.Miter)},
        {"Panel Out SQ Cost", "Per Out of SQ Cost", "# Out of Sq", static_cast<double>(outOfSquare),
         Number(p.OutOfSquare)}};
}

std::string VendorGlassForm::CostText(double cost) const {
    return basic::Format(cost, kind_ == Kind::One ? "##.00" : "###.00");
}

void VendorGlassForm::Refresh() {
    const UnitState& u = Unit();
    // In house the starting price is the list price, otherwise the dealer's net price; the label
    // has to change with it, as both are printed on the quote.
    lblKitCost.SetCaption(u.InHouse ? "KD Cost - List" : "KD Cost - Factored");
    kdPrice_ = u.InHouse ? u.ListPrice : u.NetPrice;
    KDPrice.SetCaption(basic::Format(kdPrice_, "###.00"));
    lblGlass0.SetCaption(doorGlass_.Description);
    lblGlass1.SetCaption(panelGlass_.Description);
    ComputeItems();
    // Each SetText fires ComputeExtended while Total still has its old caption. The figures become
    // right only with the two calls at the end, so ComputeTotals must come before the last
    // ComputeExtended.
    txtMarkup.SetText(ReadCustomer(kMarkupKey));
    txtTax.SetText(ReadCustomer(kTaxKey));
    txtLabor.SetText(ReadCustomer(kLaborKey));
    ComputeTotals();
    ComputeExtended();
}

void VendorGlassForm::ComputeTotals() {
    const UnitState& u = Unit();
    std::string detail;
    double sum = 0;
    for (const std::vector<Item>* items : {&door_, &panel_}) {
        for (const Item& i : *items) {
            // The sum is taken over the amounts as shown, so the total agrees with the printed
            // lines: two costs of 0.334 show as .33 each and add to .66, not .67.
            sum += Number(CostText(i.Cost()));
            detail += basic::Str(i.count) + " x " + basic::Str(i.unit) + " = " +
                      CostText(i.Cost()) + " " + i.costLabel + kCrLf;
        }
    }
    lblDetail.SetCaption(detail);
    gtotal.SetCaption(basic::Format(sum, "###.00"));
    // Read back from the caption, so that later sums use the two decimals the dealer sees.
    totalGlass_ = Number(gtotal.Caption());
    // The custom colour charge applies to finish 6 and only in house. It goes into KD + Glass but
    // not into the KD price shown above it.
    const double paint = (u.FinishIndex == 6 && u.InHouse) ? SharedControls::kCustomColorAddOn : 0;
    kdPlusGlass_ = paint + kdPrice_ + totalGlass_;
    Total.SetCaption(basic::Format(kdPlusGlass_, "###.00"));
}

void VendorGlassForm::ComputeExtended() {
    for (const forms::TextBox* box : {&txtMarkup, &txtTax, &txtLabor}) {
        // One box that is not a number is enough to give "Error", and the quote would then print
        // that word as the extended total.
        if (!basic::IsNumeric(box->Text())) {
            txtExtended.SetText("Error");
            return;
        }
    }
    // Tax is taken on the marked-up price, and labour is added after both: 200.00 with 10 %
    // markup, no tax and 15 of labour gives 235.00.
    const double extended = Number(Total.Caption()) * (1 + Number(txtMarkup.Text()) / 100) *
                                (1 + Number(txtTax.Text()) / 100) +
                            Number(txtLabor.Text());
    txtExtended.SetText(basic::Format(extended, "#.00"));
}

// Saving here covers each way of unloading the dialog, Command2 as well as printing.
void VendorGlassForm::Form_Unload(bool& /*cancel*/) { SaveCustomerSettings(); }

void VendorGlassForm::SaveCustomerSettings() {
    // A value that is no number keeps the last good one.
    const std::pair<const char*, forms::TextBox*> keys[] = {
        {kMarkupKey, &txtMarkup}, {kTaxKey, &txtTax}, {kLaborKey, &txtLabor}};
    const std::string& file = Unit().SettingsPath;
    // A box that is no number is passed over and the next one is still tried, while a failed write
    // ends the loop.
    for (const auto& [key, box] : keys) {
        // One message for a file that takes nothing.
        if (basic::IsNumeric(box->Text()) &&
            !suite::TellUnlessStored(
                modINI::WriteSetting(modINI::kCustomer, key, box->Text(), file), modINI::kCustomer,
                key, file))
            return;
    }
}

void VendorGlassForm::WriteFigureLines(const std::vector<Item>& items, bool onlyAboveZero) {
    for (const Item& i : items) {
        // An item without cost is left out unless it is marked always, so the quote still names
        // the glass when its area is 0.
        if (onlyAboveZero && !i.always && !(i.Cost() > 0)) continue;
        SharedControls::AddCutSheetCell(CostText(i.Cost()) + " " + i.costLabel, 25, false);
        SharedControls::AddCutSheetCell(basic::Str(i.unit) + " " + i.unitLabel, 30, false);
        // The true on this third cell ends the line, so each item takes one row of three cells.
        SharedControls::AddCutSheetCell(basic::Str(i.count) + " " + i.countLabel, 25, true);
    }
}

// Prices and totals are taken from the captions and boxes of the dialog, so the quote repeats what
// is on screen. Refresh must have filled them first.
void VendorGlassForm::WriteQuoteBlock() {
    const UnitState& u = Unit();
    SharedControls::AddQuoteHead();
    AddCutSheetLine(KDPrice.Caption() + " " + lblKitCost.Caption());
    AddCutSheetLine("");
    if (kind_ == Kind::One) {
        AddCutSheetLine("Selected Glass: " + doorGlass_.Description);
        WriteFigureLines(door_, true);
    } else if (kind_ == Kind::ThreeEighths) {
        AddCutSheetLine("Selected Glass: " + doorGlass_.Description + " for door and " +
                        (NoPanelGlass() ? std::string("-") : panelGlass_.Description) +
                        " for panels");
        WriteFigureLines(door_, true);
        WriteFigureLines(panel_, true);
    } else {
        AddCutSheetLine("Selected Glass: ");
        AddCutSheetLine("");
        AddCutSheetLine(doorGlass_.Description + " for 1/4\" door ");
        WriteFigureLines(door_, true);
        AddCutSheetLine("");
        AddCutSheetLine(panelGlass_.Description + " for 3/8\" panel(s)");
        WriteFigureLines(panel_, true);
    }
    AddCutSheetLine("");
    AddCutSheetLine(gtotal.Caption() + " Total Glass");
    AddCutSheetLine(Total.Caption() + " KD + Glass");
    // The factor applies to the full sum, custom colour included.
    if (u.InHouse) AddCutSheetLine("Net : " + basic::Format(kdPlusGlass_ * fct, "#.00"));
    AddCutSheetLine("");
    // Markup, tax, labour and the extended total are the dealer's own figures, so an in-house
    // quote ends here.
    if (u.InHouse) return;
    SharedControls::AddCutSheetCell("Times Mark up " + txtMarkup.Text() + " %", 25, true);
    SharedControls::AddCutSheetCell("Time Tax rate " + txtTax.Text() + " %", 25, true);
    SharedControls::AddCutSheetCell("Plus Labor " + txtLabor.Text() + " $", 25, true);
    AddCutSheetLine("");
    AddCutSheetLine("Extended Total " + txtExtended.Text());
}

void VendorGlassForm::PrintPreview() {
    UnitState& u = Unit();
    // Raised before the sheet is started, so the routines called below can tell a quote from an
    // ordinary cut sheet.
    u.PrintingQuote = true;
    SharedControls::StartCutSheet();
    SharedControls::FormatLayoutDimensions();
    // The product form adds its own layout between the dimensions and the unit description;
    // without an active product form that part is left out.
    if (ProductForm* form = CurrentProductForm()) form->CsLayout();
    SharedControls::AddUnitDescription();
    SharedControls::AddCustomerBlock();
    WriteQuoteBlock();
    if (!u.InHouse) {
        SharedControls::AddConfirmationBlock();
        SharedControls::AddInternalUseBlock();
    }
    // Closing the preview activates this dialog again, which reads the
    // settings back into its boxes: they must hold what was typed.
    SaveCustomerSettings();
    SharedControls::ShowPreview();
    // Unloading saves the settings a second time, now from the boxes as Refresh refilled them if
    // the dialog was activated again.
    Unload();
}

void ShowGlassCalculator(const std::string& name, double factor) {
    // A name other than the two tested opens the single-glass calculator.
    const Kind kind = name == "VGLASS3"   ? Kind::ThreeEighths
                      : name == "VGLASS4" ? Kind::Hybrid
                                          : Kind::One;
    auto dialog = std::make_unique<VendorGlassForm>(kind);
    // Set before Show, which does not return until the dialog closes; the in-house net is worked
    // out during that time.
    dialog->fct = factor;
    dialog->Show(forms::vbModal);
    // A dialog that was closed without being unloaded is unloaded here, so that its settings are
    // still saved.
    if (dialog->IsLoaded()) dialog->Unload();
}

}  // namespace hubara
