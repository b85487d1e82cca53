// Fhd035f: a hinged door with one level inline panel beside it, between two
// walls. Its class is known outside its file for the tests that drive it.
#pragma once

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/names.h"

namespace hubara {

class Fhd035f : public HingedForm {
  public:
    Fhd035f();
    std::string LayoutKey() const override;

    blocks::DoorUnit unit{*this};
    blocks::OneInline inline1{*this};
    blocks::TowelBarLabel lblTB1{*this, 1, "Add Inline Towel Bar"};
    forms::CheckBox& ckPolyStrike = blocks::Check(*this, names::ckPolyStrike, "Poly Strike");
    forms::CheckBox& xHeader = blocks::Check(*this, names::xHeader, "Longer Header");
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    void SizePanels() override;
    void FormEnabling() override;
    void AddPanelElements() override;
    void CutList() override;
};

}  // namespace hubara
