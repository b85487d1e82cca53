// The doors sold as kits, without header, threshold, jambs or panels:
// Fhd010f (hinged door, framed or frameless) and Fhd010h (hybrid door).
#pragma once

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {

class DoorKitForm : public HingedForm {
  public:
    using HingedForm::HingedForm;
    std::string LayoutKey() const override;
    void Price_Click() override;

    blocks::DoorUnit unit{*this};
    forms::CheckBox& optHH = blocks::Check(*this, names::optHH, "Heavy Header");
    blocks::HingeSideOptions hinge{*this};
    blocks::TransomGlassLabels transom{*this};

  protected:
    void CutList() override;
    // The sketch alone, after an empty line.
    void LayoutNotes() override;
};

void RegisterDoorKitForms(forms::FormRegistry& registry);

}  // namespace hubara
