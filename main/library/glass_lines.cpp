/*
 * Writes the glass rows of the cut sheet and, from the same values, the allocation and glass-list
 * records behind them. A row is built left to right by successive cell calls, starting with the
 * quantity and ending with the call that closes the line, so the order of calls is the layout. The
 * stock lookup comes first because its code decides both how the quantity is shown and whether a
 * stock piece or a glass area is recorded. A panel that needs a drawing instead fills a PanelLite
 * held in the unit's GlassPieces and gets a row pointing to it. Glass and bead are mostly read
 * from the open form, the quantity from the unit state.
 */
#include "main/library/glass_lines.h"

#include <memory>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/factory_files.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/draw_panel.h"
#include "main/pricing/stock_kits.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace hubara::SharedControls {

namespace {

std::string Text(std::string_view control) { return ControlText(control); }

double EvenInches(const std::string& dimension) {
    // A named variable is needed because the rounding also changes its argument in place, which
    // RoundGlassSizes relies on. Text that is no dimension counts as 0.
    double inches = ParseDimensionOrZero(dimension);
    return RoundUpToEvenInch(inches);
}

// Square feet of a lite billed by even inches, to two decimals at most.
double BilledSquareFeet(const std::string& width, const std::string& height) {
    // Both sides are rounded before multiplying: 27.5 by 70.25 becomes 28 by 72, which is 2016 /
    // 144 = 14 square feet.
    return basic::Round(EvenInches(width) * EvenInches(height) / 144, 2);
}

// The quantity cell; a stock lite gets its code on a line of its own first
// and an "s" after the quantity.
void QuantityCell(int quantity, const std::string& stockCode) {
    std::string text = std::to_string(quantity);
    if (!stockCode.empty()) {
        AddCutSheetText("    ", false);
        AddCutSheetCell(stockCode, 14, true);
        text += "s";
    }
    AddCenteredCell(text, 10, false);
}

// The filler notes after the sizes; ends the line.
void EndWithOutOfSquareNotes(int outOfSquareH, int outOfSquareV) {
    std::string notes;
    if (outOfSquareH > 0) notes += OutOfSquarePart("H") + "(" + FeetText(outOfSquareH) + ") ";
    if (outOfSquareV > 0) notes += OutOfSquarePart("V") + "(" + FeetText(outOfSquareV) + ")";
    // Written even when there are no notes, because this call is what ends the row.
    AddCutSheetText(notes, true);
    // The filler parts are recorded here along with their notes, so a caller that ends its row
    // this way must not record them again.
    RecordOutOfSquareParts(outOfSquareH, outOfSquareV);
}

// The texts start with a space because they are appended straight to the glass name. The same text
// goes to the stock lookup and the glass record, so changing a wording here affects more than the
// printed row.
std::string PanelEdgeText(int edgeKind) {
    const bool buttGlazed = Unit().ButtGlazed;
    switch (edgeKind) {
        case 1:
            return buttGlazed ? " Polish 1 vert" : "";
        case 2:
            return buttGlazed ? " Polish 2 vert" : "";
        case 3:
            return " Polished";
        case 5:
            return " Polish Top edge";
        default:
            return {};
    }
}

struct DoorEdge {
    std::string text;
    // Becomes the "Y" of the glass record. AddDoorGlassLine makes no such record for kind 2, so
    // there the mark counts just for doors with neither polish nor holes.
    bool marked = false;
};

DoorEdge DoorEdgeOf(int edgeKind) {
    switch (edgeKind) {
        case 2:
            return {" w/Holes", true};
        case 3:
            return {" Polished", false};
        case 4:
        // Kinds 4 and 5 print alike but differ in DoorStockCode: kind 4 asks for polished stock,
        // kind 5 sets a towel bar size for the lookup.
        case 5:
            return {" Polish w/Holes", false};
        case 6:
            return {" Polish 7/8 Hole", false};
        default:
            return {"", true};
    }
}

std::string DoorStockCode(const std::string& width, const std::string& height, int edgeKind) {
    UnitState& u = Unit();
    const std::string bead = Text(names::DrBead), glass = Text(names::DrGlass1);
    // Kind 6 has a lookup of its own and leaves before the towel bar size is touched.
    if (edgeKind == 6) return FindStockDoorGlass(width, height, bead, glass);
    // The stock test of a polished door reads the towel bar as none, of a
    // door with its own pull as one.
    const double towelBar = u.TowelBarSize;
    if (edgeKind == 3) u.TowelBarSize = 0;
    if (edgeKind == 5) u.TowelBarSize = 1;
    std::string code = FindStockGlass(width, height, bead, glass, edgeKind == 3 || edgeKind == 4);
    // The lookup sees the size through the shared unit state, so the real one must be put back
    // before returning; TowelBarRow later picks its part and text by it. Do not add a return
    // between the change and this line.
    u.TowelBarSize = towelBar;
    return code;
}

void DrawingLine(int outOfSquareH, int outOfSquareV) {
    AddCenteredCell(std::to_string(Unit().Qty), 10, false);
    AddCutSheetCell(Text(names::PnBead) + " " + Text(names::PnGlass1) + " Detail Drawing - next pg",
                    48, false);
    EndWithOutOfSquareNotes(outOfSquareH, outOfSquareV);
}

struct PanelPolish {
    std::string text;
    double amount = 0;
    // Tells a known kind with amount 0, such as the swiped edges of kind 0, from an unknown kind,
    // for which AddPanelDrawing leaves the lite's polish alone.
    bool set = false;
};

// The kinds here are numbered differently from those of PanelEdgeText: 1 means all four edges here
// but one vertical there. Amounts are inches of edge on the rounded size, so a 28 by 72 lite gives
// 2 * 28 + 2 * 72 = 200 for kind 1 and 72 for one vertical edge.
PanelPolish PanelPolishOf(int edgeKind, const std::string& side, double evenWidth,
                          double evenHeight) {
    const std::string other = side == "Left" ? "Right" : "Left";
    switch (edgeKind) {
        case 0:
            return {"Swiped Edges", 0, true};
        case 1:
            return {"Polished", 2 * evenWidth + 2 * evenHeight, true};
        case 2:
            return {"Polish " + other + " edge", evenHeight, true};
        case 3:
            return {"Polish " + side + " edge", evenHeight, true};
        case 4:
            return {"Polish " + other + " and " + side + " edge", 2 * evenHeight, true};
        case 5:
            return {"Polish Top edge", 2 * evenWidth, true};
        default:
            return {};
    }
}

}  // namespace

void AddPanelGlassLine(const std::string& width, const std::string& height, int outOfSquareH,
                       int outOfSquareV, int edgeKind) {
    const UnitState& u = Unit();
    const std::string edge = PanelEdgeText(edgeKind);
    const std::string bead = Text(names::PnBead), glass = Text(names::PnGlass1);
    // The lookup gets a copy. Whatever it leaves there is the width the row shows, while the area
    // and the glass record below keep the width passed in.
    std::string shownWidth = width;
    const std::string code = FindStockPanelGlass(shownWidth, height, bead, glass, edge);
    QuantityCell(u.Qty, code);
    AddCutSheetCell(bead + " " + glass + edge, 28, false);
    AddCutSheetCell(shownWidth, 10, false);
    AddCutSheetCell(height, 10, false);
    EndWithOutOfSquareNotes(outOfSquareH, outOfSquareV);
    if (!code.empty()) {
        // A stock lite is recorded as one piece under its code. Other glass is recorded by its
        // area under the bead's part and also enters the glass list, while KD glass gets neither.
        AddAllocationRecord(1, code, 0, "");
    } else if (glass != "KD") {
        AddAllocationRecord(BilledSquareFeet(width, height), BeadPart(bead), 0, "for weight calc");
        AddGlassRecord(std::to_string(u.Qty), bead, glass, width, height, edge, "");
    }
}

void AddDoorGlassLine(int quantity, const std::string& width, const std::string& height,
                      const std::string& bead, int glazingLength, int edgeKind,
                      const std::string& drawingFlag) {
    const UnitState& u = Unit();
    const DoorEdge edge = DoorEdgeOf(edgeKind);
    const std::string glass = Text(names::DrGlass1);
    const bool drawing = !drawingFlag.empty() && drawingFlag != "0";
    std::string code = DoorStockCode(width, height, edgeKind);
    // A lite with a drawing is not taken from stock. Clearing the code keeps it off the quantity
    // cell and sends the record below down the area branch.
    if (drawing) code.clear();
    QuantityCell(quantity, code);
    if (drawing) {
        AddCutSheetCell(bead + " " + glass + " Detail Drawing - next pg", 50, false);
    } else {
        AddCutSheetCell(bead + " " + glass + edge.text, 28, false);
        AddCutSheetCell(width, 10, false);
        AddCutSheetCell(height, 10, false);
    }
    const std::string glazing = DoorGlazingPart();
    AddCutSheetText(glazing + "(" + FeetText(glazingLength) + ")", false);
    AddCutSheetLine(!IsFramelessBypassForm() && glass != "KD" ? " << BUILD DOOR" : "");

    // The glazing length is recorded here just for doors that are neither stock nor a door kit;
    // the row above still shows it for those.
    if (!glazing.empty() && u.SizeClass != "Stock Door" && !DoorKitCode() && !HybridDoorKitCode())
        AddAllocationRecord(1, glazing, static_cast<float>(glazingLength), "");
    // The records below are per unit, so the row's quantity is divided by the unit count: 4 doors
    // for 2 units count as 2. A count of 0 is read as 1 to avoid dividing by zero.
    const double units = u.Qty != 0 ? u.Qty : 1;
    if (!code.empty()) {
        AddAllocationRecord(quantity / units, code, 0, "");
    } else if (glass != "KD") {
        AddAllocationRecord(BilledSquareFeet(width, height) * quantity / units,
                            BeadPart(Text(names::DrBead)), 0, "for weight calc");
        // Doors with holes (2, 4, 5) and doors with a drawing stay out of the glass list, though
        // their area was recorded above. Kind 6 does enter it.
        if (edgeKind != 2 && edgeKind != 4 && edgeKind != 5 && !drawing)
            AddGlassRecord(std::to_string(quantity), bead, glass, width, height, edge.text,
                           edge.marked ? "Y" : "");
    }
}

void AddPanelDrawing(const std::string& side, const std::string& width, const std::string& height,
                     double slope, float plumb, int outOfSquareH, int outOfSquareV, int edgeKind,
                     const std::string& towelBar, std::optional<float> miter) {
    UnitState& u = Unit();
    const bool left = side == "Left";
    // The lite joins the unit's pieces at once, so it must be made exactly once per drawing; the
    // setters below fill the shared object.
    std::shared_ptr<PanelLite> lite = NewPanelLite(side);

    const double w = ParseDimensionOrZero(width), h = ParseDimensionOrZero(height);
    u.DrawingMarkTexts[0] = FormatDimension(h);
    u.DrawingMarkTexts[1] = FormatDimension(w);
    // The height at the lower corner: 70.25 with a slope of 0.5 gives 69.75.
    u.DrawingMarkTexts[2] = FormatDimension(h - slope);

    lite->SetQuantity(u.Qty);
    lite->SetGlassDesc1(Text(names::PnBead));
    lite->SetGlassDesc2(Text(names::PnGlass1));
    lite->SetPanelHeight(h);
    lite->SetPanelWidth(w);
    lite->SetBottomLevelCondition(static_cast<float>(-slope));
    // The polish amount uses sizes rounded up to even inches, while the lite itself keeps the
    // exact height and width.
    const PanelPolish polish = PanelPolishOf(edgeKind, side, EvenInches(width), EvenInches(height));
    if (polish.set) {
        lite->SetPolishText(polish.text);
        lite->SetPolishAmt(static_cast<float>(polish.amount));
    }
    // The plumb goes to the panel's own side and the miter to the opposite one, so a left panel is
    // mitered on its right.
    if (left) {
        lite->SetPlumbConditionL(plumb);
        if (miter) lite->SetMiterConditionR(*miter);
    } else {
        lite->SetPlumbConditionR(plumb);
        if (miter) lite->SetMiterConditionL(*miter);
    }
    if (!towelBar.empty()) {
        std::vector<std::string> v = basic::Split(towelBar, ",");
        // Guarantees three fields before they are indexed. A text of just "24" gives span 24 and,
        // as Val of an empty text is 0, edge and bottom 0.
        v.resize(3);
        lite->AddTbar(static_cast<float>(basic::Val(v[0])), static_cast<float>(basic::Val(v[1])),
                      static_cast<float>(basic::Val(v[2])));
    }
    // Runs after the setters, so a new property of the lite has to be set above this line.
    lite->ProcessData();
    DrawingLine(outOfSquareH, outOfSquareV);
}

void AddDetailDrawingLine(int outOfSquareH, int outOfSquareV) {
    DrawingLine(outOfSquareH, outOfSquareV);
}

void RecordOutOfSquareParts(int outOfSquareH, int outOfSquareV) {
    if (outOfSquareH > 0)
        AddAllocationRecord(1, OutOfSquarePart("H"), static_cast<float>(outOfSquareH), "");
    if (outOfSquareV > 0)
        AddAllocationRecord(1, OutOfSquarePart("V"), static_cast<float>(outOfSquareV), "");
}

std::shared_ptr<PanelLite> NewPanelLite(const std::string& side) {
    UnitState& u = Unit();
    std::shared_ptr<PanelLite> lite;
    // Any side other than "Left" makes a right panel.
    if (side == "Left")
        lite = std::make_shared<DrawLeftPanel>();
    else
        lite = std::make_shared<DrawRightPanel>();
    ++u.GlassPieceCount;
    // The count rules the vector's length. If the count was reset to 0 while old pieces remain,
    // this trims them to one slot, and the next line overwrites it with the new lite.
    u.GlassPieces.resize(static_cast<size_t>(u.GlassPieceCount));
    u.GlassPieces.back() = lite;
    return lite;
}

}  // namespace hubara::SharedControls
