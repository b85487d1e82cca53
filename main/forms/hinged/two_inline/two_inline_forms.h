// The forms of a hinged door with two inline panels in one straight run:
// Fhd036f (between two level panels), Fhd046f (a level panel and a panel on
// a buttress, or both made as one notched glass), Fhd048f (two panels on
// buttresses) and Fhd046h (the hybrid door beside a notched glass).
#pragma once

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/hinged/posts.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {

namespace blocks {

// The two inline panels (glasses 1 and 2, each under its caption), the
// panel glass lists, the two wall plumb pickers, the total opening and the
// hinge side.
struct TwoInline {
    TwoInline(ProductForm& form, const char* firstGlass, const char* secondGlass);
    forms::Label& lblGlass1;
    InlinePanel panel1;
    forms::Label& lblGlass2;
    InlinePanel panel2;
    PanelGlassList glass;
    PickerLabel lblPlm1;
    PickerLabel lblPlm2;
    OpeningLabels opening;
    HingeSideOptions hinge;
};

// A level panel beside a panel on a buttress: the rise, the buttress side,
// the door's place, the seat and buttress-face pickers.
struct ButtressBeside {
    explicit ButtressBeside(ProductForm& form);
    RiseEntry rise;
    PanelSideOptions side;
    posts::DoorLocationOptions location;
    PickerLabel lblLev1;
    PickerLabel lblPlm3;
    forms::Label& lblWall2;
};

}  // namespace blocks

// The cut sheet the three standard forms share: header and threshold, the
// form's jambs and posts, the door, the form's panel glass, the header bead
// and the hardware.
class TwoInlineForm : public HingedForm {
  public:
    using HingedForm::HingedForm;
    void Cutsheet() override;

  protected:
    void SetUpForm() override;
    // The threshold's length before its extra, and the level panels'
    // widths that get a "116" without the 119 threshold.
    virtual double ThresholdBase() const;
    virtual std::vector<double> LevelWidths() const = 0;
    virtual void JambsAndPosts() = 0;
    virtual void PanelGlassLines() = 0;
    virtual bool NotchedGlass() const { return false; }
};

class Fhd036f : public TwoInlineForm {
  public:
    Fhd036f();
    std::string LayoutKey() const override;
    bool OffersLevelOpening() const override { return true; }
    void lblOpen_Click() override;

    blocks::DoorUnit unit{*this};
    blocks::TwoInline inlines{*this, "Left Panel", "Right Panel"};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SetDefaults() override;
    void SizePanels() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    std::vector<double> LevelWidths() const override;
    void JambsAndPosts() override;
    void PanelGlassLines() override;
};

class Fhd046f : public TwoInlineForm {
  public:
    Fhd046f();
    std::string LayoutKey() const override;
    bool OffersLevelOpening() const override { return true; }
    void Form_Activate() override;
    void SqFtGlass() override;

    blocks::DoorUnit unit{*this};
    blocks::TwoInline inlines{*this, "Level Panel", "Buttress Pnl"};
    blocks::ButtressBeside buttress{*this};
    forms::CheckBox& ckPolyStrike = blocks::Check(*this, names::ckPolyStrike, "Poly Strike");
    forms::CheckBox& ckNo116 = blocks::Check(*this, names::ckNo116, "No 116");
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SetDefaults() override;
    void SizePanels() override;
    void SetOpenings() override;
    void FormEnabling() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    double ThresholdBase() const override;
    std::vector<double> LevelWidths() const override;
    void JambsAndPosts() override;
    void PanelGlassLines() override;
    bool NotchedGlass() const override;
};

class Fhd048f : public TwoInlineForm {
  public:
    Fhd048f();
    std::string LayoutKey() const override;

    blocks::DoorUnit unit{*this};
    blocks::TwoInline inlines{*this, "Left Panel", "Right Panel"};
    blocks::RiseEntry rise1{*this, 1};
    blocks::RiseEntry rise2{*this, 2};
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level"};
    blocks::PickerLabel lblLev2{*this, names::lblLev2, "Level"};
    forms::CheckBox& ckNo116 = blocks::Check(*this, names::ckNo116, "No 116");
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SetDefaults() override;
    void SizePanels() override;
    void SetOpenings() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    double ThresholdBase() const override;
    std::vector<double> LevelWidths() const override;
    void JambsAndPosts() override;
    void PanelGlassLines() override;
};

class Fhd046h : public HingedForm {
  public:
    Fhd046h();
    std::string LayoutKey() const override;
    bool OffersLevelOpening() const override { return true; }
    void Form_Activate() override;
    void SqFtGlass() override;
    void Cutsheet() override;

    blocks::DoorUnit unit{*this};
    blocks::TwoInline inlines{*this, "Level Panel", "Buttress Pnl"};
    blocks::ButtressBeside buttress{*this};
    forms::CheckBox& BUTTRESS113 = blocks::Check(*this, names::BUTTRESS113, "Channel on Buttress");
    forms::CheckBox& ck164 = blocks::Check(*this, names::ck164, "KVJ 164 XHI U-Channel");
    forms::CheckBox& NOTCHED = blocks::Check(*this, names::NOTCHED, "N&otched Panel");
    forms::CheckBox& optHH = blocks::Check(*this, names::optHH, "Heavy Header");
    blocks::UnitResults results{*this};

  protected:
    void SetDefaults() override;
    void SizePanels() override;
    void SetOpenings() override;
    bool ShowsCondition(std::string_view label) const override;
    void PriceProcedure() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
};

void RegisterTwoInlineForms(forms::FormRegistry& registry);

}  // namespace hubara
