// The forms of a hinged door with one inline panel beside it, between two
// walls: Fhd035f (level panel), Fhd044f (panel on a buttress) and Fhd035h
// (hybrid door, level panel).
#pragma once

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {

class Fhd035f : public HingedForm {
  public:
    Fhd035f();
    std::string LayoutKey() const override;
    bool OffersLevelOpening() const override { return true; }

    blocks::DoorUnit unit{*this};
    blocks::OneInline inline1{*this};
    blocks::TowelBarLabel lblTB1{*this, 1, "Add Inline Towel Bar"};
    forms::CheckBox& ckPolyStrike = blocks::Check(*this, names::ckPolyStrike, "Poly Strike");
    forms::CheckBox& xHeader = blocks::Check(*this, names::xHeader, "Longer Header");
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SetDefaults() override;
    void SizePanels() override;
    void FormEnabling() override;
    void AddPanelElements() override;
    void CutList() override;
};

class Fhd044f : public HingedForm {
  public:
    Fhd044f();
    std::string LayoutKey() const override;

    blocks::DoorUnit unit{*this};
    blocks::OneInline inline1{*this};
    blocks::RiseEntry rise{*this, 1};
    blocks::PickerLabel lblLev1{*this, names::lblLev1, "Level"};
    forms::CheckBox& ckNo116 = blocks::Check(*this, names::ckNo116, "No 116");
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SetDefaults() override;
    void SizePanels() override;
    void PanelFindings() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

class Fhd035h : public HingedForm {
  public:
    Fhd035h();
    std::string LayoutKey() const override;
    bool OffersLevelOpening() const override { return true; }

    blocks::DoorUnit unit{*this};
    blocks::OneInline inline1{*this};
    blocks::TowelBarLabel lblTB1{*this, 1, "Add Inline Towel Bar"};
    forms::CheckBox& optHH = blocks::Check(*this, names::optHH, "Heavy Header");
    forms::CheckBox& ck164 = blocks::Check(*this, names::ck164, "KVJ 164 XHI U-Channel");
    blocks::UnitResults results{*this};

  protected:
    void SetDefaults() override;
    void SizePanels() override;
    void PriceProcedure() override;
    void AddPanelElements() override;
    void LayoutNotes() override;
    void CutList() override;
};

void RegisterDoorInlineForms(forms::FormRegistry& registry);

}  // namespace hubara
