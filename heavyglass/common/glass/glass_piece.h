// GlassPiece: what every heavy-glass lite answers (door, transom, left and
// right panel): its inputs, the cut-out list with one picture per name,
// the fittings it carries, the priced measures, the weight. The lite kinds
// (door_lite.h, transom_lite.h, panel_lite.h) add their own inputs and
// compute the measures in ProcessData; pricing, the parts list, the glass
// pages and the glass-order document only read them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace draw {
class Picture;
}

namespace heavyglass {

// A hinge, clamp or clip on an edge: its kind, the edge it sits on, the
// edge its distance is measured from (edge codes 1 to 8).
struct LiteFitting {
    int32_t Type = 0, Location = 0, From = 0;
    float Distance = 0;
};
// A pull or knob: the edge its holes are measured from, the span between
// the pull's holes (0 a knob), their distance from that edge, the lower
// hole's height and the towel bar's span (0 none).
struct LiteHandle {
    int32_t Side = 0;
    float Span = 0, Edge = 0, Rise = 0, TowelBar = 0;
};
// A towel bar: its span, its first hole's distance from the edge the
// dealer measured it from (the right one where FromRight) and its height.
struct LiteTbar {
    float Span = 0, Edge = 0, Bottom = 0;
    bool FromRight = false;
};

class GlassPiece {
  public:
    virtual ~GlassPiece() = default;

    // "Door", "Trans", "LeftPanel", "RightPanel".
    virtual std::string Name() const = 0;
    virtual bool StockGlass() const { return false; }
    // Computes every measure from the inputs; run after the last input.
    virtual void ProcessData() = 0;
    // Draws the lite's shop drawing into the picture (after ProcessData).
    virtual void DrawPanel(draw::Picture& picture) const = 0;

    // Inputs.
    std::string GlassDesc1;  // "3/16", "1/4", "3/8", "1/2"
    std::string GlassDesc2;  // glass type, "Clear"
    bool KdThisPanel = false;
    bool CustomerSupplied = false;
    float PanelWidth = 0, PanelHeight = 0;
    float BottomLevelCondition = 0, TopLevelCondition = 0;
    float PlumbConditionL = 0, PlumbConditionR = 0;
    std::string SaveFileName;  // kept; nothing reads it
    // Edge-work code as the builders give it: "0" swiped, "1" polished,
    // "2" three sides; RuntimeError 13 for a text that is no number.
    void SetEdgeWork(const std::string& code);
    float EdgeWork() const { return edgeWork_; }

    // Cut-outs, 1-based: a name keeps its picture on its newest entry only.
    int16_t CutoutCount() const { return static_cast<int16_t>(cutouts_.size()); }
    std::string CutoutName(int i) const;
    std::string CutoutLoc(int i) const;
    std::string CutoutPicture(int i) const;
    // How far from its edge's measured-from end the cut-out sits (pivot
    // notches); 0 for the others.
    double CutoutDistance(int i) const;
    // The edge names of every cut-out of that name, one a line.
    std::string CutoutLocations(const std::string& name) const;

    const std::vector<LiteFitting>& Hinges() const { return hinges_; }
    const std::vector<LiteFitting>& Clamps() const { return clamps_; }
    const std::vector<LiteHandle>& Handles() const { return handles_; }

    // Weight in pounds of the true area; none for a thickness the lites do
    // not know, which the builder reports rather than weigh 0.
    std::optional<float> Weight() const;
    bool isHalf() const { return GlassDesc1 == "1/2"; }
    virtual bool isMitered() const { return false; }
    // Left plumb + width + right plumb (panels add their rises and seats).
    virtual float fullWidth() const { return PlumbConditionL + PanelWidth + PlumbConditionR; }

    bool Monolithic() const { return monolithic_; }
    float prcSqArea() const;
    float wgtSqArea() const;
    float prcMiteredInches() const;
    float prcPolishedInches() const;
    float prcHandPolInches() const { return 0; }
    int16_t prcOutOfSqPanel() const { return outOfSquare_; }
    int16_t prcPatternCuts() const { return 0; }
    int16_t prcFabHoles() const { return holes_; }
    int16_t prcHingeCutouts() const { return hingeCutouts_; }
    int16_t prcClampCutouts() const { return clampCutouts_; }
    int16_t prcNotches() const { return notches_; }
    // Unrounded, as the glass-order document writes them.
    double PolishedInches() const { return polished_; }
    double MiteredInches() const { return mitered_; }

  protected:
    // Adds a cut-out at an edge; nothing for an empty name.
    void AddCutoutAt(const std::string& name, int32_t location, double distance = 0);
    void AddCutoutAt(const std::string& name, const std::string& location, double distance = 0);
    // Every result back to zero, so a second run starts from its inputs.
    void ClearResults();
    // Priced size raised to even inches, the area raised to the minimum,
    // the true area in square inches; the priced height comes back.
    int PriceSize(double width, double height, double trueArea);
    // Mitered inches, and the polished perimeter less them unless swiped.
    void PriceEdges(double mitered);

    std::vector<LiteFitting> hinges_, clamps_;
    std::vector<LiteHandle> handles_;
    bool monolithic_ = false;
    int pricedW_ = 0, pricedH_ = 0;
    double pricedArea_ = 0, trueArea_ = 0, mitered_ = 0, polished_ = 0;
    int16_t outOfSquare_ = 0, holes_ = 0, hingeCutouts_ = 0, clampCutouts_ = 0, notches_ = 0;

  private:
    struct Cutout {
        std::string name, location, picture;
        double distance = 0;
    };
    const Cutout& At(int i) const;
    std::vector<Cutout> cutouts_;
    float edgeWork_ = 0;
};

// Holes of a handle: 1 a knob, 2 a pull or a towel bar, 3 both.
int16_t HandleHoles(const LiteHandle& h);

}  // namespace heavyglass
