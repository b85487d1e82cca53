// Fhd035gf: a hinged door with one level inline panel under a sloped (gable)
// ceiling. The opening is entered as bottom width, top width and the height
// of the short side at the low wall; the panel width follows from them; the
// panel glass is cut along the slope with a dog-ear at its top wall-side
// corner; a fixed sketch by the sides stands in for the drawn plan.
#pragma once

#include <memory>
#include <optional>

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace draw {
class Picture;
}

namespace hubara {

// The slope cut of the panel glass, rounded up to sixteenths: the glass's
// short side at the wall, its top width, and the slope length the jamb
// runs along. None when the ceiling has no slope (top width not below the
// bottom width, or short side not below the unit height).
struct GableCut {
    double ShortSide = 0;
    double TopWidth = 0;
    double SlopeLength = 0;
};
std::optional<GableCut> GableCutOf(double unitHeight, double shortSide, double topWidth,
                                   double bottomWidth, double glassWidth, double glassHeight);

// The sketch of the sides ("D35LLg", "D35LRg", "D35RLg", "D35RRg": the
// door's side, then the hinge side), drawn as the main menu's pictures are.
std::shared_ptr<draw::Picture> GableSketch(const std::string& resource);

// The form Fhd035gf (the unit file's accessor of its two values takes the
// plain name).
class Fhd035gfForm : public HingedForm {
  public:
    Fhd035gfForm();
    std::string LayoutKey() const override;
    void Display() override;
    void SqFtGlass() override;
    void setPanels() override {}
    void CsLayout() override;
    void Cutsheet() override;

    // The sketch's resource name for the chosen sides.
    std::string SketchName() const;

    blocks::DoorUnit unit{*this};
    forms::TextBox& txtOpen;
    forms::TextBox& txtTop;
    forms::TextBox& txtShort;
    blocks::OpeningLabels opening{*this};
    blocks::PanelGlassLabels panelGlass;
    blocks::PanelGlassList glass{*this};
    blocks::HingeSideOptions hinge{*this};
    blocks::PanelSideOptions side{*this};
    forms::CheckBox& ckPolyStrike = blocks::Check(*this, names::ckPolyStrike, "Poly Strike");
    forms::CheckBox& optHH = blocks::Check(*this, names::optHH, "Heavy Header");
    blocks::ThresholdOptions threshold{*this};
    blocks::UnitResults results{*this};

  protected:
    void CalcGlassSizes() override;
    void PanelFindings() override;
    void OwnFindings() override;
    // The unit's price run with the gable's adders; list and net are the
    // form's own.
    void PriceProcedure() override;
    void RecomputeListPrice() override;

  private:
    void ShowPanelSize();
    // Display runs begun, nested ones counted too.
    int displayRuns_ = 0;
    void ShowSketch();
    std::optional<GableCut> Cut() const;
    void AddGableLite(const GableCut& cut) const;
};

void RegisterGableForms(forms::FormRegistry& registry);

}  // namespace hubara
