// The forms of a hinged door with one inline panel and one return turned
// towards the back wall by a post: Fhd037f (level inline, return on a
// buttress, step-over and angled buttress), Fhd049f (inline and return on
// two buttresses), Fhd039f (both on one buttress), Fhd042f (both level),
// Fhd042h (its hybrid door), and Fhd056f (a level return with an inline
// panel on a buttress beyond it, or one notched lite).
#pragma once

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/hinged/posts.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {

// The entries of the inline panel and the return with their glass, the
// panel glass lists, the hinge and return sides and the door's place.
struct InlineAndReturn {
    InlineAndReturn(ProductForm& form, int inlineGlass, int returnGlass);
    blocks::InlinePanel inline1;
    blocks::ReturnPanel return1;
    blocks::PanelGlassList glass;
    blocks::HingeSideOptions hinge;
    posts::ReturnSideOptions side;
    posts::DoorLocationOptions door;
};

// A wall-condition picker with its "Wall" caption label.
struct WallPlumb {
    WallPlumb(ProductForm& form, int n);
    forms::Label& lblWall;
    blocks::PickerLabel plumb;
};

// What the forms of this family share beyond the hinged line.
class InlineReturnForm : public HingedForm {
  public:
    using HingedForm::HingedForm;

  protected:
    // TotalOpening = door + inline (the return does not count); the level
    // opening as the form has it.
    void SetOpenings() override;
    virtual double LevelOpeningOf() const;

    // The far wall's caption and picker show only while its picker is
    // enabled; the poly strike is offered where the return stands on the
    // strike side of a frameless full-height door.
    static void WallAndPolyStrikeEnabling(WallPlumb& wall2, forms::CheckBox& poly);
    void TowelBarNote(int length, std::string_view label) const;

    // Cut list pieces.
    // The level inline (its side by the door's place, towel bar 2) and the
    // level return at `angle` (towel bar 1).
    void AddLevelElements(int angle);
    // The hardware after the door's: the panel fastening part, then with
    // the heavy header its part and the post's heavy-header part (and, on
    // the level forms, the second kit), else the post's kit of the family.
    void ReturnHardware(bool levelKits) const;
    bool HeavyHeader() const { return Ticked(names::optHH); }
};

class Fhd037f : public InlineReturnForm {
  public:
    Fhd037f();
    std::string LayoutKey() const override;
    bool OffersLevelOpening() const override { return true; }

    blocks::DoorUnit unit{*this};
    InlineAndReturn panels{*this, 1, 2};
    blocks::RiseEntry rise{*this, 1};
    posts::ButtressPostChoice post{*this, false};
    forms::CheckBox& ckPolyStrike = blocks::Check(*this, names::ckPolyStrike, "Poly Strike");
    forms::CheckBox& ckNo116 = blocks::Check(*this, names::ckNo116, "No 116");
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level"};
    WallPlumb wall1{*this, 1};
    WallPlumb wall2{*this, 2};
    blocks::TowelBarLabel lblTB1{*this, 1};
    blocks::OpeningLabels opening{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void Form_Activate() override;
    void SetDefaults() override;
    void SizePanels() override;
    void FormEnabling() override;
    void PanelFindings() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

class Fhd049f : public InlineReturnForm {
  public:
    Fhd049f();
    std::string LayoutKey() const override;
    void LiveErrors() override;

    blocks::DoorUnit unit{*this};
    InlineAndReturn panels{*this, 1, 2};
    blocks::RiseEntry rise{*this, 1};
    blocks::RiseEntry rise2{*this, 2};
    posts::ButtressPostChoice post{*this, true};
    forms::CheckBox& ckNo116 = blocks::Check(*this, names::ckNo116, "No 116");
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level"};
    blocks::PickerLabel lblLev2{*this, names::lblLev2, "Level"};
    WallPlumb wall1{*this, 1};
    WallPlumb wall2{*this, 2};
    blocks::OpeningLabels opening{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void Form_Activate() override;
    void SetDefaults() override;
    void DisplayStockCheck() override;
    void CalcGlassSizes() override;
    void SizePanels() override;
    double LevelOpeningOf() const override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
    void StockTest() override;
    void PriceProcedure() override;

  private:
    // The angled buttress takes 5/16 off the door that is built.
    double DoorDeduction() const { return post.Angled() ? 0.3125 : 0; }
};

class Fhd039f : public InlineReturnForm {
  public:
    Fhd039f();
    std::string LayoutKey() const override;
    bool KeepsAdjustablePost() const override { return true; }

    blocks::DoorUnit unit{*this};
    InlineAndReturn panels{*this, 1, 2};
    blocks::RiseEntry rise{*this, 1};
    posts::PostChoice post{*this};
    forms::CheckBox& ckNo116 = blocks::Check(*this, names::ckNo116, "No 116");
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level"};
    blocks::PickerLabel lblLev2{*this, names::lblLev2, "Level"};
    WallPlumb wall1{*this, 1};
    blocks::OpeningLabels opening{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SetDefaults() override;
    void SizePanels() override;
    double LevelOpeningOf() const override;
    void SqFtGlass() override;
    void PanelFindings() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

class Fhd042f : public InlineReturnForm {
  public:
    Fhd042f();
    std::string LayoutKey() const override;
    bool OffersLevelOpening() const override { return true; }
    bool KeepsAdjustablePost() const override { return true; }

    blocks::DoorUnit unit{*this};
    InlineAndReturn panels{*this, 1, 2};
    posts::PostChoice post{*this};
    forms::CheckBox& ckPolyStrike = blocks::Check(*this, names::ckPolyStrike, "Poly Strike");
    WallPlumb wall1{*this, 1};
    WallPlumb wall2{*this, 2};
    blocks::TowelBarLabel lblTB1{*this, 1};
    blocks::TowelBarLabel lblTB2{*this, 2};
    blocks::OpeningLabels opening{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SetDefaults() override;
    void SizePanels() override;
    void SqFtGlass() override;
    void FormEnabling() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
    int TowelBarGlass(int bar) const override { return bar == 1 ? 2 : 1; }
};

class Fhd042h : public InlineReturnForm {
  public:
    Fhd042h();
    std::string LayoutKey() const override;
    bool OffersLevelOpening() const override { return true; }

    blocks::DoorUnit unit{*this};
    InlineAndReturn panels{*this, 1, 2};
    posts::PostChoice post{*this};
    forms::CheckBox& optHH = blocks::Check(*this, names::optHH, "Heavy Header");
    forms::CheckBox& ckButtGlz = blocks::Check(*this, names::ckButtGlz, "Miter Glass Corners");
    forms::CheckBox& ck164 = blocks::Check(*this, names::ck164, "KVJ 164 XHI U-Channel");
    WallPlumb wall1{*this, 1};
    blocks::TowelBarLabel lblTB1{*this, 1};
    blocks::TowelBarLabel lblTB2{*this, 2};
    blocks::OpeningLabels opening{*this};
    blocks::UnitResults results{*this};

  protected:
    void SetDefaults() override;
    void SizePanels() override;
    void SqFtGlass() override;
    void PriceProcedure() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
    int TowelBarGlass(int bar) const override { return bar == 1 ? 2 : 1; }

  private:
    void MakeLite(int slot, bool isReturn) const;
};

class Fhd056f : public InlineReturnForm {
  public:
    Fhd056f();
    std::string LayoutKey() const override;
    bool KeepsAdjustablePost() const override { return true; }

    blocks::DoorUnit unit{*this};
    InlineAndReturn panels{*this, 2, 1};
    blocks::RiseEntry rise{*this, 1};
    posts::PostChoice post{*this};
    forms::CheckBox& ckNo116 = blocks::Check(*this, names::ckNo116, "No 116");
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level"};
    WallPlumb wall1{*this, 1};
    blocks::PickerLabel lblPlm3{*this, names::lblPlm3, "Plumb"};
    blocks::OpeningLabels opening{*this};
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void Form_Activate() override;
    void SetDefaults() override;
    void SizePanels() override;
    void SetOpenings() override {}
    void SqFtGlass() override;
    void FormEnabling() override;
    void PanelFindings() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;

  private:
    bool Notched() const { return Ticked(names::NOTCHED); }
    void NotchedLite() const;
};

void RegisterInlineReturnForms(forms::FormRegistry& registry);

}  // namespace hubara
