// FramedDoorForm: the framed hinged (Hvh010f) and framed pivot (Hvp010f)
// doors of the Halvern line on top of ProductForm: one door in an opening,
// no panels, handles or wall outages. The frame holds what the twins share
// (loading, height entry, sizing, findings, price, plan and the cut sheet's
// frame); each form is one FramedDoor description of what differs.
#pragma once

#include <string>
#include <string_view>

#include "main/forms/blocks/unit.h"
#include "main/forms/bypass/bypass_form.h"
#include "main/forms/product_form.h"
#include "platform/forms/program.h"

namespace hubara::framed {

class FramedDoorForm;

struct FramedDoor {
    std::string_view name;     // "Hvh010f"
    std::string_view caption;  // "Halvern Hinge Hvh010"
    void (*convertHeight)();
    void (*stockCheck)();
    void (*price)();
    // The door glass is DoorWidth - 4 wide and UnitHeight - this high.
    double glassHeightDeduction;
    // What the height box shows after a refused height.
    std::string_view refusedHeight;
    // The notice Label3 shows on activation (empty: the form has none).
    std::string_view notice;
    // The cut list from the extrusion header to the door glass heading,
    // and the hardware after "HARDWARE (QTY):".
    void (*frameRows)(const FramedDoorForm& form);
    void (*hardware)(const FramedDoorForm& form);
};

class FramedDoorForm : public ProductForm {
  public:
    explicit FramedDoorForm(const FramedDoor& door);

    void Display() override;
    void LiveErrors() override;
    void Price_Click() override;
    void SqFtGlass() override;
    void setPanels() override;
    void CsLayout() override;
    void Cutsheet() override;
    void StockTest() override;
    void Form_Activate() override;

    const FramedDoor& description;

    // The door glass as cut: the DGW and DGH captions read back.
    double GlassWidth() const;
    double GlassHeight() const;
    bool KdGlass() const;
    // An extrusion row with the part of `role` for this form, finish-coded.
    void Row(int pieces, const std::string& role, double length,
             const std::string& comment = "") const;
    // A factory item: an allocation record that prints nothing.
    void FactoryItem(int item, double pieces, double length = 0, bool finished = false) const;

  protected:
    void SetUpForm() override;
    void SetDefaults() override;
    bool DisplaysOnActivate() const override { return false; }

  private:
    // The line's conversion; a refused height leaves the unit without one.
    void ConvertHeight();
    void CalcGlassSizes();

  public:
    blocks::OrderHeader header{*this};
    blocks::StockStatus stock{*this};
    blocks::DoorEntries door{*this};
    forms::Label& HTL;
    forms::Label& Label6 = bypass::CaptionLabel(*this, "Label6", "Glass");
    forms::Label& Label7 = bypass::CaptionLabel(*this, "Label7", "Thickness", nullptr, true);
    blocks::DoorGlassList doorGlass{*this};
    blocks::DoorGlassLabels doorGlassSize{*this};
    forms::Label& Label15 = bypass::CaptionLabel(*this, "Label15", "Door Glass", nullptr, true);
    forms::Frame& fraColor;
    blocks::FinishOptions finish{*this, &fraColor};
    forms::Frame& fraQty;
    blocks::QuantityBox quantity{*this, &fraQty};
    blocks::HingeSideOptions hinge{*this};
    forms::CheckBox& optHH;
    blocks::CoatingBox coating{*this};
    forms::Label& Label3;
    blocks::UnitResults results{*this};
};

const FramedDoor& Hvh010f();
const FramedDoor& Hvp010f();

}  // namespace hubara::framed

namespace hubara {

// The framed hinged and pivot door forms.
void RegisterFramedDoorForms(forms::FormRegistry& registry);

}  // namespace hubara
