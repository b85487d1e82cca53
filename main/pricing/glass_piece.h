// GlassPiece: the interface of Hubara's glass-lite classes (DrawDoor,
// DrawTrans, DrawBypass, DrawLeftPanel, DrawRightPanel), one object per
// glass lite of the unit, held in UnitState::GlassPieces. The glass lines of
// the cut sheet create and fill the panel lites; the print preview reads
// them for the glass pages, the glass records and the glass-order files; the
// drawing hand-off reads their glass-order documents.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace draw {
class Picture;
}
namespace forms {
class Label;
class PictureBox;
}  // namespace forms
namespace pugi {
class xml_document;
}

namespace hubara {

class GlassPiece {
  public:
    virtual ~GlassPiece() = default;

    // --- what the lite is ---------------------------------------------------
    // "Door" for the door leaf.
    virtual std::string Name() const = 0;
    // A plain rectangle: with NotchedPanel false it needs no drawing page.
    virtual bool Monolithic() const = 0;
    virtual bool NotchedPanel() const = 0;
    // A stock lite is taken from stock, not ordered from the glass shop.
    virtual bool StockGlass() const = 0;

    // --- values the cut sheet sets, then ProcessData --------------------------
    // The lite classes store them as given unless a class has its own rule
    // (a miter, for one, only counts while that edge is plumb).
    int16_t Quantity() const { return quantity_; }
    virtual void SetQuantity(int16_t v) { quantity_ = v; }
    // Thickness or bead text.
    const std::string& GlassDesc1() const { return glassDesc1_; }
    virtual void SetGlassDesc1(const std::string& v) { glassDesc1_ = v; }
    // Glass type text; "KD" is glass the customer supplies.
    const std::string& GlassDesc2() const { return glassDesc2_; }
    virtual void SetGlassDesc2(const std::string& v) { glassDesc2_ = v; }
    const std::string& PolishText() const { return polishText_; }
    virtual void SetPolishText(const std::string& v) { polishText_ = v; }
    // Inches of polished edge.
    float PolishAmt() const { return polishAmt_; }
    virtual void SetPolishAmt(float v) { polishAmt_ = v; }
    // Inches.
    double PanelWidth() const { return panelWidth_; }
    virtual void SetPanelWidth(double v) { panelWidth_ = v; }
    double PanelHeight() const { return panelHeight_; }
    virtual void SetPanelHeight(double v) { panelHeight_ = v; }
    // Signed inches out of level / plumb; 0 is square.
    float BottomLevelCondition() const { return bottomLevel_; }
    virtual void SetBottomLevelCondition(float v) { bottomLevel_ = v; }
    float PlumbConditionL() const { return plumbL_; }
    virtual void SetPlumbConditionL(float v) { plumbL_ = v; }
    float PlumbConditionR() const { return plumbR_; }
    virtual void SetPlumbConditionR(float v) { plumbR_ = v; }
    // Miter of an edge in degrees ((post angle - 180) / 2).
    float MiterConditionL() const { return miterL_; }
    virtual void SetMiterConditionL(float v) { miterL_ = v; }
    float MiterConditionR() const { return miterR_; }
    virtual void SetMiterConditionR(float v) { miterR_ = v; }
    float TopLevelCondition() const { return topLevel_; }
    virtual void SetTopLevelCondition(float v) { topLevel_ = v; }
    // 0 swiped edges, 1 polished, 2 polished on three sides.
    float EdgeWork() const { return edgeWork_; }
    virtual void SetEdgeWork(float v) { edgeWork_ = v; }
    // A towel bar on the lite: hole span, first hole from the edge, height
    // from the bottom.
    virtual void AddTbar(float span, float edge, float bottom) = 0;
    // Computes the lite from the values set.
    virtual void ProcessData() = 0;

    // --- measures, valid after ProcessData -------------------------------------
    // Pounds: pounds per thousand square inches of the thickness times the
    // weight area; a thickness without a factor keeps the last factor found.
    float Weight();
    bool isHalf() const { return glassDesc1_ == "1/2"; }
    // Priced square feet and weight area / 144, to 2 decimals; edge inches
    // to whole inches.
    double prcSqArea() const;
    double wgtSqArea() const;
    double prcMiteredInches() const;
    double prcPolishedInches() const;
    float prcHandPolInches() const { return handPolishedInches_; }
    float PolishedInches() const { return polishedInches_; }
    float MiteredInches() const { return miteredInches_; }
    int16_t prcOutOfSqPanel() const { return outOfSquare_; }
    int16_t prcPatternCuts() const { return patternCuts_; }
    int16_t prcFabHoles() const { return holes_; }
    int16_t Holes() const { return holes_; }
    int16_t prcHingeCutouts() const { return hingeCutouts_; }
    int16_t prcClampCutouts() const { return clampCutouts_; }
    int16_t prcNotches() const { return notches_; }

    // --- output ---------------------------------------------------------------
    // Draws the lite's shop drawing on `picture` (with `sizeLabel` for the
    // size text) and returns the picture drawn.
    virtual std::shared_ptr<draw::Picture> DrawPanel(forms::PictureBox& picture,
                                                     forms::Label& sizeLabel) = 0;
    // Writes the lite's glass-order document to `path`.
    virtual void WriteGlassXml(const std::string& path) = 0;
    // The glass-order document: root GlassItem, with an empty LineNumber for
    // a lite that is not ordered.
    virtual std::shared_ptr<pugi::xml_document> GlassXml() = 0;

  protected:
    int16_t quantity_ = 0;
    std::string glassDesc1_, glassDesc2_, polishText_;
    float polishAmt_ = 0;
    double panelWidth_ = 0, panelHeight_ = 0;
    float bottomLevel_ = 0, plumbL_ = 0, plumbR_ = 0, miterL_ = 0, miterR_ = 0;
    float topLevel_ = 0, edgeWork_ = 0;
    int16_t weightFactor_ = 0;
    float weight_ = 0;
    // Square feet charged and square inches weighed.
    float pricedSqFt_ = 0, weightArea_ = 0;
    float miteredInches_ = 0, handPolishedInches_ = 0, polishedInches_ = 0;
    int16_t outOfSquare_ = 0, holes_ = 0, hingeCutouts_ = 0, clampCutouts_ = 0, notches_ = 0,
            patternCuts_ = 0;
};

}  // namespace hubara
