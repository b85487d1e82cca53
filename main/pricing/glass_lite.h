// The common model of Hubara's glass lites: the number rules their measures
// and drawing labels use, the library look-ups they call (stock glass, the
// glazing part of a thickness), the glass-weight record each lite keeps in
// the allocation list, the handle record, and DoorFamilyLite, the part that
// the door, transom and bypass lites share (four edge conditions, handles,
// the 180 px wide outline). Used by the lite classes and their tests.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "main/library/glass_lines.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/glass_piece.h"
#include "main/pricing/lite_drawing_kit.h"

namespace hubara {

namespace lite {

// The library's length rules, by value.
double RoundUpToSixteenth(double inches);
int32_t RoundUpToEvenInch(double inches);
std::string FormatDimension(double inches);
std::string InchesToMm(double inches);
// a / b x c to 4 decimals; 0 when b is 0.
double ScaleValue(double a, double b, double c);
// The larger of the area and the setting [Swingara] SqFtMin (default 2).
double ApplyMinSquareFeet(double squareFeet);
// Out-of-square count of a lite's conditions by the [CUSTOMER] OutSqCalc
// mode: 0 one for any condition out, 1 one for each, other modes none.
int16_t OutOfSquareCount(std::initializer_list<float> conditions);
// -9, 0 or 9 px by the sign of a condition: where an out-of-square edge
// ends.
int PlumbOffset(float condition);

}  // namespace lite

// The library's stock-glass search, with the lites' "True" for polished.
std::string LibraryStockGlass(const std::string& width, const std::string& height,
                              const std::string& bead, const std::string& glass,
                              const std::string& polished);

// What the lites ask of the product-form library: the stock glass look-ups
// (a stock code or empty) and the glazing part of a glass thickness. A test
// may put others in; a look-up taken out (empty) is an error.
struct LiteServices {
    std::function<std::string(const std::string& width, const std::string& height,
                              const std::string& bead, const std::string& glass,
                              const std::string& polished)>
        FindStockGlass = LibraryStockGlass;
    std::function<std::string(const std::string& width, const std::string& height,
                              const std::string& bead, const std::string& glass)>
        FindStockDoorGlass = SharedControls::FindStockDoorGlass;
    std::function<std::string(const std::string& bead)> BeadPart = SharedControls::BeadPart;
};
LiteServices& GlassLiteServices();
// The stock codes of a lite's size, thickness and glass ("" when none).
std::string StockGlassCode(const GlassPiece& lite, const std::string& polished);
std::string StockDoorGlassCode(const GlassPiece& lite);

// The glass area a lite records "for weight calc" in the unit's allocation
// list. Recording again replaces the lite's own record, so running
// ProcessData twice does not count the glass twice.
class GlassWeightRecord {
  public:
    void Record(float pricedSqFt, const std::string& thickness);

  private:
    int index_ = -1;
};

// A handle or pull: the edge its holes are measured from (1 left, 2 right,
// 0 unknown), the span between the two pull holes, the holes' distance from
// that edge, the lower hole's height, the towel-bar hole's distance from the
// upper hole and (bypass only) the hole diameter.
struct LiteHandle {
    int32_t location = 0;
    float span = 0, edge = 0, bottom = 0, tbar = 0, hole = 0;
};

// The door, transom and bypass lites.
class DoorFamilyLite : public GlassPiece {
  public:
    // A lite of this family has no towel-bar records; its bars are handles.
    void AddTbar(float, float, float) override {}
    // Never set on this family: miters stay 0.
    void SetMiterConditionL(float) override {}
    void SetMiterConditionR(float) override {}

    bool Monolithic() const override { return monolithic_; }
    bool NotchedPanel() const override { return false; }
    bool StockGlass() const override { return stockGlass_; }
    const std::string& StockPart() const { return stockPart_; }
    const std::vector<LiteHandle>& Handles() const { return handles_; }
    // Handle i (1-based) exists and is measured from that edge.
    bool HandleOnSide(size_t i, int32_t side) const;

    void WriteGlassXml(const std::string& path) override;

  protected:
    // Monolithic: square (top level aside), no handle, not stock glass.
    void UpdateMonolithic();
    // The priced measures of ordered glass; returns the priced height H'
    // for the edge-work rules.
    int32_t ComputeMeasures();
    // 1 a handle, 1 more for a span, 1 more for a towel-bar hole.
    int16_t HandleHoleCount() const;

    // The shop drawing's outline steps shared by the family: the top, left,
    // bottom and right edges of an outline `height` px high at (80, 110).
    // The transom has no bottom outage and its right dimension stops at the
    // outline's bottom.
    struct EdgeSteps {
        int height = 432;
        bool bottomOutage = true;
        bool rightLabelWithBottom = true;
        int plumbLeaderRise = 10;
        int plumbLabelRise = 20;
    };
    void DrawEdges(const EdgeSteps& steps);
    // The notes block of this lite, without stock lines.
    LiteDrawingKit::Notes NotesBlock();
    // The closing steps of a 432 px door outline: edges, notes with the
    // stock lines, the mark at the handle's side; the finished picture.
    std::shared_ptr<draw::Picture> FinishDoorDrawing(std::vector<std::string> stockLines,
                                                     bool markRight);
    // Records a handle unless its edge distance is 0.
    void AppendHandle(const LiteHandle& h);
    std::vector<LiteHandle> handles_;
    bool monolithic_ = false;
    bool stockGlass_ = false;
    std::string stockPart_;
    LiteDrawingKit kit_;
};

}  // namespace hubara
