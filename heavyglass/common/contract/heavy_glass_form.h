// HeavyGlassForm: what the shared heavy-glass modules call on the open
// product form, and the one reference to it. Shared code never names a
// product form's type: it reaches the form through ActiveForm(), calls the
// operations below and reads the named controls through the forms layer
// (names in form_names.h). A member one program lacks reads as absent and the
// caller decides what that means.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace draw {
class Canvas;
class Picture;
}  // namespace draw
namespace forms {
class Form;
}

namespace heavyglass {

// The eight notch values of a door-line panel (Glidara).
struct PanelNotch {
    double Seat = 0, Seat2 = 0, Rise = 0, Rise2 = 0;
    double SeatLev = 0, Seat2Lev = 0, RisePlm = 0, Rise2Plm = 0;
};

class HeavyGlassForm {
  public:
    virtual ~HeavyGlassForm() = default;

    // The form's window, whose controls shared code reads by name.
    virtual forms::Form& Window() = 0;

    // Recomputes the whole unit: the product's own preparations
    // (DisplayUnit), then Recompute(*this); the settings file is looked at
    // once for all of it.
    void display();
    // With an empty number asks whether and how to save the unit as a quote;
    // with a number saves the unit under it.
    virtual void AskSaveQuote(std::string& useNumber) = 0;
    // Paints the unit drawing and shows the cut-sheet viewer.
    virtual void DisplayCutsheet() = 0;

    // Public values some programs have.
    virtual std::optional<bool> doubleDoor() const { return std::nullopt; }
    virtual std::optional<double> D1() const { return std::nullopt; }
    virtual std::optional<double> D2() const { return std::nullopt; }
    virtual void SetD1(double) {}
    virtual void SetD2(double) {}
    virtual std::optional<double> myFixed() const { return std::nullopt; }
    virtual std::optional<PanelNotch> FixedNotch() const { return std::nullopt; }
    virtual std::optional<PanelNotch> ExtraNotch() const { return std::nullopt; }
    // The notch dialog's new notch of the fixed (0) or the extra panel (1):
    // the form keeps it and refills the choices of the slot beside it.
    virtual void SetPanelNotch(int /*panelLoc*/, const PanelNotch& /*notch*/) {}
    // Hinges a door leaf hangs on (the product's count by door weight).
    virtual int HingeCount() const { return 2; }
    // The product's tests the dialogs run as they close: door deducts, the
    // setting-block deduct of the bottom choice, the hinge notch (quiet:
    // no warning). Each is true for the standard values and may warn.
    virtual bool CheckStandardDeducts() { return true; }
    virtual bool CheckSettingBlockDeducts() { return true; }
    virtual bool IsStandardNotch(bool /*quiet*/) { return true; }
    // The order line's coating code: empty without the coating option.
    virtual std::string CoatingOrderCode() const { return {}; }

    // The steps of the one recompute (Recompute runs them in its order).
    // The layout pass walks the unit's line of glass: it fills the automatic
    // clamp and towel-bar lists (common/parts) and builds the 3-D scene.
    virtual void LayoutPass() {}
    // The live checks into the warning and error boxes.
    virtual void UnitChecks() {}
    // The recompute builds the unit's lites, then its parts list with the
    // price summary (mParts::BuildPartsList: price lines cleared, this
    // product's AddUnitParts, price summary); each reads the lists of the
    // layout pass. The product's own lite builder, where it differs from
    // the shared one; false: it has none, and the shared builder runs.
    virtual bool BuildGlass() { return false; }
    // The product's rules that fill the parts list through mParts::AddPart.
    virtual void AddUnitParts() {}
    // What the form shows of the new lites before the second pass.
    virtual void AfterParts() {}
    // Paints the scene into the preview picture.
    virtual void PaintPreview() {}

    // What the cut sheet takes of the product. The product's own written
    // description of the unit on the recap page, from the page's current
    // position; false: it has none, and the page prints its program's page
    // rules' (documents/product_pages.h).
    virtual bool PrintUnitDescription(draw::Canvas& /*page*/) { return false; }
    // The cover's picture of the unit drawn onto `page` at (x, y) of its
    // scale; false: the page takes the form's cut-sheet picture as it is.
    virtual bool DrawCutSheetPicture(draw::Picture& /*page*/, double /*x*/, double /*y*/) {
        return false;
    }
    // Lines the parts page prints under a part's row (the running rail's
    // cut and hole lines); none for most parts.
    virtual std::vector<std::string> PartRowNotes(const std::string& /*code*/) { return {}; }
    // The product's own template of a cut-out (hinge notches); null: the
    // program's picture of that name.
    virtual std::shared_ptr<draw::Picture> CutoutPicture(const std::string& /*name*/) {
        return nullptr;
    }
    // Writes the unit data file as quotes/<name>.xml (the export path for
    // an empty name) and updates the quote's row; false when nothing was
    // written, after telling why.
    virtual bool SaveUnit(const std::string& /*name*/) { return false; }

  protected:
    // The product's display: its own steps, then Recompute(*this).
    virtual void DisplayUnit() = 0;
};

// The one recompute: the layout pass; the lites and the parts list from its
// lists; the layout pass again (now with the lites and parts) with the unit
// checks, which run once so that the boxes show the final state; the
// preview. Nothing while no form is given.
void Recompute(HeavyGlassForm& form);

// The open product form: set when it loads (and when the start form opens
// a unit into it), cleared when it unloads. Null without one.
HeavyGlassForm* ActiveForm();
void SetActiveForm(HeavyGlassForm* form);
// The active form's window, or null.
forms::Form* ActiveWindow();
// The default value of the active form's control as text, empty without
// one; ticked when it reads "1" or "True", or for a menu item when it is
// checked.
std::string FormValue(const char* name);
bool FormTicked(const char* name);

}  // namespace heavyglass
