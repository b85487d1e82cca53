// The forms of fixed glass panels without a door: Fhd009f (one panel between
// two walls), Fhd008f (an inline panel and a return meeting at a corner
// post) and Fhd007f (the return standing on a buttress, with step-overs).
// They have no door, no stock test and no door checks: the bottom and top
// pieces are chosen among two extrusions each, the forms write their own
// findings and the unit is priced as panels only.
#pragma once

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {

// The bottom and top choices: frame Tholds "T-Hold" with optThold(4)
// "KVJ 116" and (5) "KVJ 119", frame "Header" with OptHeader(4) "KVJ 116"
// and (1) "KVJ 319".
struct PanelChannels {
    explicit PanelChannels(ProductForm& form);
    forms::Frame& Tholds;
    forms::ControlArray<forms::OptionButton>& optThold;
    forms::Frame& Header;
    forms::ControlArray<forms::OptionButton>& OptHeader;
};

class FixedPanelForm : public HingedForm {
  public:
    // `panels`: the number of panels the price run is given.
    FixedPanelForm(std::string name, std::string caption, int panels, FrameRow row);

    void Display() override;
    void LiveErrors() override;
    void SqFtGlass() override;
    void setPanels() override;
    void CsLayout() override;
    void Cutsheet() override;
    void StockTest() override {}

    blocks::OrderHeader header{*this};
    blocks::StockStatus stock{*this};
    blocks::InlinePanel inline1{*this, 1, 1};
    forms::ComboBox& cmbUnitHeight;
    blocks::QuantityBox quantity{*this};
    blocks::PanelGlassList glass{*this};
    blocks::FinishOptions finish{*this};
    blocks::CoatingBox coating{*this};
    PanelChannels channels{*this};
    forms::CheckBox& ckCapEdge;

  protected:
    void SetUpForm() override;
    // No threshold chosen yet, then the row's defaults.
    void SetDefaults() override;
    // The header only: the defaults and every entry show the form.
    bool DisplaysOnActivate() const override { return false; }
    void CalcGlassSizes() override;
    // Panels only, priced by their count; list and net are the form's own.
    void PriceProcedure() override;
    void RecomputeListPrice() override;
    bool OffersGlassCost() const override;

    // The glass sizes of the form's panels.
    virtual void SizePanels() override = 0;
    // Findings after the unit-height line ("Select post option." comes
    // before the colour line, so the return forms give it here).
    virtual void PostFinding() {}
    virtual const char* ColorFinding() const { return "! Select color."; }
    // Glass measures beyond the panel area.
    virtual void EdgeMeasures() {}
    // Dollars added to the list price beyond the panel price run.
    virtual double StepDollars() const { return 0; }
    virtual bool ShowsStepDollars() const { return false; }
    // The layout notes before the threshold and header line.
    virtual void CornerNotes() {}
    // The cut list: the bottom and top pieces, the posts, the glass lines and
    // the post connector set.
    virtual void ChannelPieces() = 0;
    virtual void PostPieces() {}
    virtual bool MullionsAfterGlass() const { return false; }
    virtual void GlassLines() = 0;
    virtual std::string ConnectorSet() const { return {}; }

    // Inline glass width less the capped edge.
    double CapDeduction() const;
    // The glass-size labels' captions read back as lengths.
    double GlassWidth(int glass) const;
    // The jamb length of a panel standing on the floor.
    double JambLength() const;
    // A plan element of this unit.
    static PlanElement Element(const char* kind, double width, double height, int side);

  private:
    void Wire();
    int panels_;
};

// The two forms with a return panel at a corner post.
class CornerPanelForm : public FixedPanelForm {
  public:
    CornerPanelForm(std::string name, std::string caption, FrameRow row);
    std::string LayoutKey() const override;

    blocks::ReturnPanel return1{*this, 1, 2};
    forms::Frame& fraReturn;
    forms::OptionButton& optRtnLeft;
    forms::OptionButton& optRtnRight;
    forms::Frame& fraPost;
    forms::OptionButton& optPost90;
    forms::OptionButton& optPost135;
    forms::OptionButton& optPostAdj;

  protected:
    void PostFinding() override;
    void EdgeMeasures() override;
    void CornerNotes() override;
    // The post by its cut rules: anything but "135" and "ADJ" is the 90 post.
    enum class Post { P90, P135, Adj };
    Post PostKind() const;
    // "90", "135" or "ADJ" for catalogue variants.
    std::string PostVariant() const;
    // The two pieces of a channel, one under (or over) each glass: mitred
    // at the corner with `mitre` ("45 deg "; the notes name each piece's
    // end), or square cut without one.
    void AddPieces(const std::string& part, const char* description, double inlineLength,
                   double returnLength, const char* mitre) const;
    const char* MitreOfPost() const;
    // The inline and return glass lines with the feet of each.
    void AddGlassLine(int glass, double feetAcross, double feetUp, int drawingPolish) const;
};

// Helpers of the family's forms.
namespace fixed_panels {

// What a channel piece is cut longer than its panel.
constexpr double kChannelExtra = 0.1875;

// The nearest whole foot count of bead: length ÷ 3 + 1, halves to even.
int Feet(double length);

}  // namespace fixed_panels

void RegisterFixedPanelForms(forms::FormRegistry& registry);

}  // namespace hubara
