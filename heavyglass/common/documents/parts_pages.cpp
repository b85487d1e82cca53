// The parts page (every part with quantity, description, finish part
// number and size, the glass totals and on request the factored prices;
// each printed part becomes an allocation line) and the glass order sheet
// of each lite (shop drawing, cut-out pictures with their locations, KD and
// stock notes, itemized glass prices).
#include <algorithm>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/documents/cut_sheet.h"
#include "heavyglass/common/documents/cutout_pictures.h"
#include "heavyglass/common/documents/factory_files.h"
#include "heavyglass/common/documents/product_pages.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/glass/glass_piece.h"
#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/glass/panel_lite.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/unit_parts.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/notch_pictures.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/stock_tables.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// Two decimals, or a whole number when the decimals are .00.
std::string Amount(double value) {
    // The test is made on the rounded text, so 12.5 gives "12.50" and 12 gives "12", while 2.999
    // rounds to "3.00" first and prints as "3".
    const std::string two = basic::Format(value, "0.00");
    return basic::Right(two, 3) == ".00" ? two.substr(0, two.size() - 3) : two;
}

// The glass price table and the part rows hold their numbers as text; each sum or comparison on
// this page goes through here first.
double Number(const std::string& text) { return basic::Val(text); }

// The glass-weight parts of the two thicknesses: catalogue values, kept in
// the settings so a catalogue change needs no new program.
std::string WeightPart(bool half) {
    return half ? Settings::Text("General", "GlassWeightPart12", "TVGWT12")
                : Settings::Text("General", "GlassWeightPart38", "TVGWT38");
}

// Both label lists follow the column order of the glass price table: entry k names the quantity in
// column 1 + 2k and the price in column 2 + 2k. Holes, for example, is k = 2, so its quantity is
// in column 5 and its price in column 6. Reordering one list without the table prints figures
// under the wrong name.
const char* const kTotalLabels[] = {
    "Total Sq Ft.",        "Total Polished In.",  "Total Holes",         "Total Mitered In.",
    "Total Out of Square", "Total Hinge Cutouts", "Total Clamp Cutouts", "Total Notches"};
const char* const kItemLabels[] = {"SqFt",    "Polish",   "Holes",    "Miter",
                                   "OutOfSq", "H Cutout", "C Cutout", "Notch"};

// The unit line nearest the top that the itemized prices must stay above.
constexpr double kUnitLineTop = 2205;

// The roller door's fixed or extra panel, which stands in no slot.
bool IsDoorLinePanel(const std::string& panelType) {
    // "Fixed" and "Extra" both have five letters, so cutting the type to five compares just its
    // first word and ignores what follows. Programs whose vocabulary has no door-line panels get
    // false for any type.
    const std::string head = basic::Left(panelType, 5);
    return SharedVariables::Vocabulary().DoorLinePanels && (head == "Fixed" || head == "Extra");
}

}  // namespace

// Besides printing, this page fills the allocation: the part rows, the weight part of each lite
// and the wash add their lines as the page is built. The number is settled before the first of
// them is added, and the page is closed last, after the prices.
void frmMLine::PartsListPage() {
    UnitState& u = Unit();
    // A new number is drawn only while the unit has none, so printing the parts page again keeps
    // the number the unit already carries. The glass pages show that same number.
    if (u.AllocationNumber == 0) SharedControls::NextAllocationNumber();
    AddPage();
    ClearPage();
    PrintPageHeader("PartsList");
    const PageRules* pages = RunningPages();
    std::string title = UnitTitle(false);
    // The rain notice goes into the title itself, as a second line. The line break is added
    // whenever the row asks for the notice, even if the door glass is something else, so the title
    // has two lines in either case.
    if (pages && pages->RainPhoneLine) {
        title += "\n";
        if (basic::Trim(SharedVariables::DoorGlassName()) == "Rain")
            title += "  Please phone customer service for the price of Rain glass.";
    }
    PrintUnitLine(title);
    draw::Picture& c = Page();
    c.SetCurrentX(0);
    c.SetCurrentY(TextTop + 2350);
    // Without a page row, which is the case for the hinged door, the size is 9.
    c.SetFontSize(pages ? pages->PartsFontSize : 9);
    const bool inHouse = Start().InHouse;
    c.PrintTab(5);
    c.Print(std::to_string(u.Qty) + " unit(s)");
    if (inHouse) {
        c.PrintTab(5);
        c.Print(std::to_string(SharedVariables::CountGlazedLites()) + " glazed panel(s) per unit" +
                (u.glassOnly ? "    NO HARDWARE BOX" : ""));
    }
    c.Print("");
    if (inHouse) {
        c.PrintTab(5);
        c.Print("Allocation Procedure Number " + std::to_string(u.AllocationNumber));
    }
    c.Print("");
    c.Print("");
    if (u.partsLocked) {
        c.PrintTab(5);
        c.Print("Parts List Locked: " + u.LockReason);
    }
    const bool itemized = SharedVariables::ItemizePrices();
    c.PrintTab(10);
    c.Print("Qty", false);
    c.PrintTab(19);
    c.Print("Decsription", false);
    c.PrintTab(50);
    c.Print("Part Number", false);
    c.PrintTab(70);
    // The second argument of Print says whether the line ends. Length closes the heading row
    // unless the Line Price column still has to follow on it.
    c.Print("Length", !itemized);
    if (itemized) {
        c.PrintTab(87);
        c.Print("Line Price");
    }
    c.Print("");
    // The rows are taken from 0 here, as each one is a part; the glass table below differs, its
    // row 0 holding totals.
    for (size_t r = 0; r < u.Parts.size(); ++r) PrintPartLine(r);
    const auto& table = mGlass::GlassPriceTable();
    // Row 0 is the totals row, so the lites start at 1. A row with no square feet stands for no
    // glass and is passed over. Column 17 is the allocated quantity and column 18 the thickness:
    // "1/2" selects the half-inch weight part, any other text the 3/8 one. These lines go to the
    // allocation and are not printed.
    for (size_t r = 1; r < table.size(); ++r) {
        if (table[r][1].empty()) continue;
        SharedControls::AddAllocation(table[r][17], WeightPart(table[r][18] == "1/2"), 0,
                                      "for weight calc");
    }
    // The wash is printed from its own flag rather than through PrintPartLine, so its allocation
    // line has to be added here as well. The printed quantity is the number of units, while the
    // allocated quantity is 1.
    if (u.PellorWash) {
        c.PrintTab(10);
        c.Print(Amount(u.Qty), false);
        c.PrintTab(19);
        c.Print("QXT WASH", false);
        c.PrintTab(50);
        c.Print("QXT WASH");
        SharedControls::AddAllocation("1", "QXT WASH", 0, "QXT WASH");
    }
    c.Print("");
    PrintHeaderPieces();
    PrintGlassTotals();
    c.Print("");
    c.Print("");
    if (itemized) {
        c.Print("");
        // The parts and glass totals are kept unfactored and multiplied only as they are printed:
        // a glass total of 250 with a factor of 1.1 prints as 275. A total of zero leaves its line
        // out.
        const double factor = u.PriceFactor;
        if (Prices.PartsTotal > 0) {
            c.PrintTab(5);
            c.Print(Amount(Prices.PartsTotal * factor) + " Total Parts Price(factored)");
        }
        // In row 0 column 1 holds the glass price, whereas in the rows from 1 on the same column
        // holds square feet. The table may be empty when there is no glass, hence the check before
        // row 0 is read.
        const double glass = table.empty() ? 0 : Number(table[0][1]);
        if (glass > 0) {
            c.PrintTab(5);
            c.Print(Amount(glass * factor) + " Total Glass Price(factored)");
        }
        PrintLines(5, {&Prices.PowderCoat, &Prices.Coating, &Prices.Labor});
        // A short rule is drawn above the net price. It is placed relative to the current
        // position, and x is then put back to the margin before the tab for the net price.
        c.Line(c.CurrentX() + 300, c.CurrentY(), c.CurrentX() + 800, c.CurrentY());
        c.SetCurrentX(0);
        c.PrintTab(5);
        c.Print(Prices.Net);
        c.Print("");
        PrintLines(5, {&Prices.CustomerGlass});
    }
    FinishListedPage();
}

// A part row holds the part number in field 0, the quantity to allocate in 1, the pieces per unit
// in 2, the size in 3 and the line price in 4. The row must exist, since at() throws on an index
// past the end.
void frmMLine::PrintPartLine(size_t row) {
    const auto& fields = Unit().Parts.at(row);
    const double pieces = Number(fields[2]);
    // A part with no pieces is neither printed nor allocated.
    if (pieces == 0) return;
    draw::Picture& c = Page();
    const bool itemized = SharedVariables::ItemizePrices();
    // The shown number is what is printed and allocated. The description and the form's notes are
    // looked up with the stored number, so the two must not be swapped.
    const std::string part = mParts::ShownPartNumber(fields[0]);
    c.PrintTab(10);
    // Pieces are per unit: 3 pieces for 2 units print as 6.
    c.Print(Amount(pieces * Unit().Qty), false);
    c.PrintTab(19);
    c.Print(SharedControls::PartDescription(fields[0]), false);
    c.PrintTab(50);
    c.Print(part, false);
    c.PrintTab(70);
    // A cut list too long for its column is printed again below, in full.
    const bool repeated = RunningProgram().RepeatsLongPartSize && fields[3].size() > 24;
    // The line stays open only when a price follows directly. A size of 25 characters ends the
    // line and is printed again from column 25, and the price then stands on that second line; a
    // size of 24 is printed once.
    c.Print(fields[3], !itemized || repeated);
    if (repeated) {
        c.PrintTab(25);
        c.Print(fields[3], !itemized);
    }
    if (itemized) {
        c.PrintTab(90);
        c.Print(basic::Format(Number(fields[4]), "###.00"));
    }
    // The allocation line is added before the notes are looked at, because a part without notes
    // leaves the method just below.
    SharedControls::AddAllocation(fields[1], part, 0, fields[3]);
    HeavyGlassForm* form = ActiveForm();
    const std::vector<std::string> notes =
        form ? form->PartRowNotes(fields[0]) : std::vector<std::string>{};
    if (notes.empty()) return;
    c.Print("");
    for (const std::string& note : notes) {
        c.PrintTab(15);
        c.Print(note);
    }
    c.Print("");
}

void frmMLine::PrintHeaderPieces() {
    // The hinged door has no page row and does print the pieces; only a row that switches them off
    // suppresses them.
    if (const PageRules* pages = RunningPages(); pages && !pages->HeaderPieces) return;
    const UnitState& u = Unit();
    if (!u.MiterHeaders || u.AtTop != 5) return;
    draw::Picture& c = Page();
    c.Print("");
    c.PrintTab(10);
    c.Print("Headers: Measurements are long point to long point.");
    c.Print("");
    // Each piece is its length, its left end's cut and its right end's.
    constexpr int kColumns[] = {15, 30, 55};
    for (const std::string& piece : mParts::LastHeader().PieceList) {
        // A piece such as "48;45;90" puts 48 at column 15, 45 at 30 and 90 at 55. A shorter piece
        // leaves the remaining columns blank, and fields after the third are dropped. Equal pieces
        // are not merged, so the quantity is 1 on every line.
        const std::vector<std::string> fields = basic::Split(piece, ";");
        c.PrintTab(10);
        c.Print("1", false);
        for (size_t i = 0; i < fields.size() && i < std::size(kColumns); ++i) {
            c.PrintTab(kColumns[i]);
            c.Print(fields[i], false);
        }
        c.Print("");
    }
    c.Print("");
    c.Print("");
}

void frmMLine::PrintGlassTotals() {
    const auto& table = mGlass::GlassPriceTable();
    draw::Picture& c = Page();
    for (int k = 0; k < 8; ++k) {
        double sum = 0;
        // Column 1 + 2k is summed over the lites, leaving out the totals row. Two lites with 2 and
        // 4 holes in an order of 3 units give 6 and print as 18. Totals of zero get no line.
        for (size_t r = 1; r < table.size(); ++r) sum += Number(table[r][1 + 2 * k]);
        if (sum <= 0) continue;
        c.PrintTab(10);
        c.Print(Amount(sum * Unit().Qty), false);
        c.PrintTab(19);
        c.Print(kTotalLabels[k]);
    }
}

// The page of glass piece p, counted from 1 like the rows of the glass price table, so the same p
// finds its prices. The title and the KD state are worked out first, and every early return comes
// before AddPage, so a piece that gets no sheet leaves no empty page behind.
void frmMLine::PrintGlassPage(size_t p) {
    const auto& pieces = mGlass::GlassPieces().Pieces;
    if (p == 0 || p > pieces.size() || !pieces[p - 1]) return;
    const GlassPiece& lite = *pieces[p - 1];
    const UnitState& u = Unit();
    const std::string name = lite.Name();
    const auto* panel = dynamic_cast<const PanelLite*>(&lite);
    std::string title;
    const PanelSlot* slot = nullptr;
    // A door-line panel (the roller door's fixed or extra panel) is KD by
    // its own box; a slot panel by its slot.
    bool panelKD = false;
    const bool left = name == "LeftPanel";
    if (name == "Door") {
        if (u.noDoor) return;
        title = "Door";
    } else if (name == "Trans") {
        title = "Transom";
    } else if (panel && (left || name == "RightPanel") && IsDoorLinePanel(panel->PanelType)) {
        // This case has to be tested before the slot panels, because both kinds of panel carry the
        // names LeftPanel and RightPanel and only the panel type tells them apart.
        title = std::string(left ? "Left " : "Right ") + panel->PanelType + " Panel";
        panelKD = FormTicked(basic::Left(panel->PanelType, 5) == "Fixed" ? names::ckFixedKD
                                                                         : names::ckExtraKD);
    } else if (panel && (left || name == "RightPanel")) {
        // The index counts from 0 and the title from 1, so index 0 on the left reads "Left Panel 1
        // - " and the slot's kind. With an index outside the slots the slot stays null: the title
        // has no kind and no KD or stock note is printed.
        const int index = static_cast<int>(basic::Val(panel->PanelIndex()));
        const auto& slots = name == "LeftPanel" ? u.LeftSlots : u.RightSlots;
        if (index >= 0 && index < static_cast<int>(slots.size())) slot = &slots[index];
        title = std::string(left ? "Left Panel " : "Right Panel ") + std::to_string(index + 1) +
                " - " + (slot ? slot->Kind : "");
        panelKD = slot && slot->GlassKD;
    } else {
        return;
    }
    AddPage();
    ClearPage();
    PrintPageHeader("GlassHeader");
    PrintUnitLine(title);
    draw::Picture& c = Page();
    if (Start().InHouse && u.AllocationNumber != 0) {
        c.PrintTab(5);
        c.Print("Allocation # " + std::to_string(u.AllocationNumber));
    }
    // When the customer's glass is used for the unit, none of the KD notes below is printed; the
    // stock notes do not depend on it.
    const bool customer = SharedVariables::UsesCustomerGlass();
    const PageRules* pages = RunningPages();
    // The KD note at the margin's x, on a line of its own.
    const auto kdAt = [&c](double x) {
        // Text already standing on the line, such as the allocation number, is ended first so that
        // the note does not run into it.
        if (c.CurrentX() > 0) c.Print("");
        c.SetCurrentX(x);
        c.Print("Customer Supplies This Panel (KD)");
    };
    if (name == "Door") {
        if (!customer && SharedVariables::DoorKD()) {
            if (pages) {
                kdAt(pages->DoorKdX);
            } else {
                c.PrintTab(7);
                c.Print("Customer Supplies This Panel (KD)");
            }
        }
        if (u.booDoorStockCustom) {
            c.PrintTab(7);
            c.Print("This Panel is STOCK-CUSTOM");
        }
    } else if (panel && !customer && panelKD && pages && pages->PanelKdX > 0) {
        // A PanelKdX of 0 means the row sets no place of its own, and a slot panel's note then
        // falls to the next branch, at tab 7.
        kdAt(pages->PanelKdX);
    } else if (slot) {
        if (!customer && panelKD) {
            c.Print("");
            c.PrintTab(7);
            c.Print("Customer Supplies This Panel (KD)");
        }
        if (slot->StockCustom) {
            c.PrintTab(7);
            c.Print("This Panel is STOCK-CUSTOM");
        }
    }
    draw::Picture drawing;
    lite.DrawPanel(drawing);
    PaintPicture(drawing, 200, 3200);
    // Every pictured cut-out is placed: the first alone at the top, the
    // next ones in pairs below it.
    const bool wide = name == "Door" || name == "Trans";
    const auto cutouts = CutoutPictures(lite);
    // Without a page row the fixed layout applies, with a second column for the door and the
    // transom. With a row, the door takes its own layout if the row has one, and every other lite
    // takes the common one.
    const CutoutLayout layout =
        !pages ? CutoutLayout{.X = 6000, .Y = 3600, .RowGap = 100, .SecondX = wide ? 8000.0 : 0.0}
        : name == "Door" && pages->DoorCutouts ? *pages->DoorCutouts
                                               : pages->Cutouts;
    // The places run parallel to the pictures: place i belongs to cut-out i.
    const auto places = CutoutPlaces(cutouts, layout);
    for (size_t i = 0; i < cutouts.size(); ++i)
        PaintPicture(*cutouts[i], places[i].first, places[i].second);
    PrintGlassPriceItems(p);
    PrintCutoutNote();
    FinishListedPage();
}

void frmMLine::PrintGlassPriceItems(size_t p) {
    if (!SharedVariables::ItemizePrices()) return;
    const auto& table = mGlass::GlassPriceTable();
    if (p >= table.size()) return;
    const GlassPriceRow& row = table[p];
    std::vector<std::array<std::string, 3>> lines;
    // The price decides whether an item is listed, so a quantity without a price is left out. The
    // quantity is printed as the table holds it.
    for (int k = 0; k < 8; ++k)
        if (Number(row[2 + 2 * k]) > 0)
            lines.push_back({row[1 + 2 * k], kItemLabels[k], Amount(Number(row[2 + 2 * k]))});
    if (Number(row[0]) > 0) lines.push_back({"TOTAL", ".......", Amount(Number(row[0]))});
    if (lines.empty()) return;
    draw::Picture& c = Page();
    // A long list is printed smaller rather than run into the unit line.
    const double top = 600;
    // There are at most nine lines, eight items and the total. Between 600 and the unit line they
    // have 1605 to share, about 178 each when all nine are present. The size drops by half a point
    // at a time and goes no further once it reaches 5, even if the list is still too long.
    while (c.FontSize() > 5 &&
           top + c.TextHeight("X") * static_cast<double>(lines.size()) > kUnitLineTop)
        c.SetFontSize(c.FontSize() - 0.5);
    c.SetCurrentX(0);
    c.SetCurrentY(top);
    for (const auto& line : lines) {
        c.PrintTab(2);
        c.Print(line[0], false);
        c.PrintTab(12);
        c.Print(line[1], false);
        c.PrintTab(24);
        c.Print(line[2], false);
    }
}

void frmMLine::PrintCutoutNote() {
    if (const PageRules* pages = RunningPages(); pages && !pages->CutoutNote) return;
    draw::Picture& c = Page();
    c.SetCurrentX(0);
    // The note has a fixed place near the foot of the page, whatever was printed before it.
    c.SetCurrentY(kPageHeight - 700);
    c.PrintTab(2);
    c.Print("All cutout/notch locations dimensioned from glass edge");
}

}  // namespace heavyglass
