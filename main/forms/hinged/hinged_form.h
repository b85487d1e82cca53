// HingedForm: the behaviour the hinged and hybrid-door configuration forms
// share on top of ProductForm: the form set-up of the line (the hybrid
// variant keyed on the form name), the order of work of Display, the
// findings, the glass areas, the plan's door, the common price run, and the
// panels a form registers so that their entries, width checks, glass areas
// and size labels are handled in one place. A leaf form adds its blocks, its
// defaults, its glass-size formulas, its own findings and plan elements, and
// its layout key.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "main/forms/blocks/entries.h"
#include "main/forms/blocks/options.h"
#include "main/forms/hinged/frame_row.h"
#include "main/forms/hinged/plan_panels.h"
#include "main/forms/product_form.h"
#include "main/library/plan_model.h"
#include "main/pricing/door_print.h"
#include "main/pricing/hinge_price.h"
#include "main/pricing/hybrid_price.h"
#include "main/pricing/stock_kits.h"
#include "main/pricing/stock_status.h"
#include "platform/basic/saved_value.h"
#include "platform/forms/program.h"

namespace hubara {

// The stock tests, price procedures, door sections and stock-kit questions
// of the hinged line, each with its body in pricing; tests stand in for them.
struct HingedPricing {
    basic::Step<void()> CheckHingeStock{"StockSizes.CheckHingeStock", StockSizes::CheckHingeStock};
    basic::Step<void()> CheckHybridStock{"StockSizes.CheckHybridStock",
                                         StockSizes::CheckHybridStock};
    basic::Step<void()> PriceUnit{"LmoHingePrice.PriceUnit", LmoHingePrice::PriceUnit};
    basic::Step<void()> HybridWithInline{"LmoHybridPrice.WithInline", LmoHybridPrice::WithInline};
    basic::Step<void()> HybridDoorOnly{"LmoHybridPrice.DoorOnly", LmoHybridPrice::DoorOnly};
    basic::Step<void()> HybridWithReturn{"LmoHybridPrice.WithReturn", LmoHybridPrice::WithReturn};
    basic::Step<void()> FramedDoorSection{"LmoDoorPrint.FramedDoorSection",
                                          LmoDoorPrint::FramedDoorSection};
    basic::Step<void()> HybridDoorSection{"LmoDoorPrint.HybridDoorSection",
                                          LmoDoorPrint::HybridDoorSection};
    basic::Step<void()> GlassSection{"LmoDoorPrint.GlassSection", LmoDoorPrint::GlassSection};
    // The strike parts of the unit's height.
    basic::Step<void()> StrikeParts{"LmoDoorPrint.StrikeParts", UnitStrikeParts};
    basic::Step<void(double glassHeight)> HybridStrikeParts{"LmoDoorPrint.HybridStrikeParts",
                                                            LmoDoorPrint::HybridStrikeParts};
    basic::Step<void()> MakeDoorGlassPiece{"LmoDoorPrint.MakeDoorGlassPiece",
                                           LmoDoorPrint::MakeDoorGlassPiece};
    // True when the dealer takes a stock panel kit (PanelKitCode set).
    basic::Step<bool()> AskStockPanelKit{"SharedControls.AskStockPanelKit",
                                         SharedControls::AskStockPanelKit};
    basic::Step<bool()> AskStockHybridPanelKit{"SharedControls.AskStockHybridPanelKit",
                                               SharedControls::AskStockHybridPanelKit};
    basic::Step<bool()> AskStockButtressPanelKit{"SharedControls.AskStockButtressPanelKit",
                                                 SharedControls::AskStockPanelKit044};
    // True when the dealer takes a stock door adaptor kit (PanelKitCode set).
    basic::Step<bool()> AskStockAdaptorKit{"SharedControls.AskStockAdaptorKit",
                                           SharedControls::AskStockAdaptorKit};
    basic::Step<bool()> AskStockLevelReturnKit{"SharedControls.AskStockLevelReturnKit",
                                               SharedControls::AskStockPanelKit042};
    basic::Step<bool()> AskStockReturnButtressKit{"SharedControls.AskStockReturnButtressKit",
                                                  SharedControls::AskStockPanelKit037};
    basic::Step<bool()> AskStockPanelKitReturns{"SharedControls.AskStockPanelKitReturns",
                                                SharedControls::AskStockPanelKit217};

  private:
    static void UnitStrikeParts();
};
HingedPricing& HingedPrices();

class HingedForm : public ProductForm {
  public:
    HingedForm(std::string name, std::string caption, FrameRow row = {});
    // The window caption from the name: "Lumora Hinge Fhd057" for Fhd057f,
    // "Lumora Hybrid Fhd057" for Fhd057h, none where the row says so.
    HingedForm(std::string name, FrameRow row);

    void Display() override;
    void LiveErrors() override;
    void Price_Click() override;
    void SqFtGlass() override;
    void setPanels() override;
    void CsLayout() override;
    void Cutsheet() override;
    void lblOpen_Click() override;
    void StockTest() override;
    void Form_Activate() override;
    bool OffersLevelOpening() const override { return row_.doorWidthChains; }
    bool KeepsAdjustablePost() const override { return row_.KeepsAdjustablePost; }
    int TowelBarGlass(int bar) const override;

    // The Drawing.dat section of the unit's sketch ("D035LR").
    virtual std::string LayoutKey() const = 0;

    bool IsHybrid() const;
    const FrameRow& Row() const { return row_; }

    // The size rules of the hinged panels: an inline's glass is its entry
    // less 1 1/8 and a return's less 15/16; a level panel stands 1 5/16 below
    // the unit height, with the threshold's allowance; a panel on a buttress
    // is sized only on a rise above 1/8.
    static constexpr double kInlineDeduction = 1.125;
    static constexpr double kReturnDeduction = 0.9375;
    static constexpr double kLevelDeduction = 1.3125;
    static bool SizedOnRise(double rise) { return rise > 0.125; }
    // The glass height of a level panel and of a panel on a buttress of
    // `rise`.
    static double LevelHeight();
    static double ButtressHeight(double rise);

  protected:
    // InitHingeForm, or the hybrid set-up; PostAngle "NONE" on forms without
    // a post.
    void SetUpForm() override;
    // The row's load defaults, in order.
    void SetDefaults() override;
    // A unit not yet reset (the first of a run) has no threshold chosen; the
    // forms that call this size and cut it for the standard one, as every
    // later unit after the reset.
    static void StandardThresholdUnlessChosen();

    // The hybrid door's strike parts, sized from its door glass height.
    void HybridStrikeParts() const;
    // Two wall jambs of the unit's height, one of them the KVJ 164 U-channel
    // when that box is ticked, then the strike parts.
    void HybridWallJambsAndStrike() const;

    // Inches an angled buttress narrows the door that is built. The door is
    // that much narrower while it is sized, stock-tested and its section cut
    // (NarrowedDoor), and Display's stock step deducts it; it is priced as
    // entered.
    virtual double DoorNarrowing() const { return 0; }
    // DoorWidth less DoorNarrowing until the guard goes, also on an error.
    [[nodiscard]] basic::SavedValue<double> NarrowedDoor() const;
    // Display's stock step (forms that measure another door override it).
    virtual void DisplayStockCheck();
    // The door glass, the panels, the opening, then SqFtGlass.
    virtual void CalcGlassSizes();
    virtual void SizePanels() {}
    // TotalOpening (door and every panel, shown in OPEN1) and, on forms
    // with the prompt, the level opening.
    virtual void SetOpenings();
    void ShowOpening();
    // Whether Display shows the picked value in a condition label's caption.
    virtual bool ShowsCondition(std::string_view /*label*/) const { return true; }
    // Enabling that depends on the options (after the sizes).
    virtual void FormEnabling() {}
    // Forms with the Poly Strike column: the layout lets the door strike
    // where a poly strike can go (the frame adds the frameless full-height
    // door); otherwise the box is disabled and unchecked.
    virtual bool PolyStrikeCondition() const { return false; }
    // Findings right after the unit check, after the panel widths, and last.
    virtual void UnitFindings();
    virtual void PanelFindings() {}
    virtual void OwnFindings() {}
    // The price procedure after the stock test.
    virtual void PriceProcedure();
    // Forms that work out their own list and net price from the run's
    // pricing state do it here, also when errors blocked the run.
    virtual void RecomputeListPrice() {}
    // The glass-cost offer after a price run.
    virtual bool OffersGlassCost() const;
    // KD panel glass: its area (and the door's, with KD door glass too) for
    // the glass calculator; false when the panel glass is not KD.
    bool CountKdGlass();
    // The form's panels in the plan, after the door.
    virtual void AddPanelElements() {}
    // The layout notes before the sketch: the wall out of plumb, the towel
    // bar, the option notes and the non-standard threshold line.
    virtual void LayoutNotes();
    // " Poly Strike-  ", " Heavy Header-  ", ... on one line, then closed.
    void OptionNotes(std::initializer_list<std::pair<bool, const char*>> notes);
    void NonStandardThresholdNote();
    // The whole cut list, from the extrusion header through the hardware
    // cells (which start with DoorHardware); Cutsheet closes their row. A
    // form that writes its cut sheet itself (its own Cutsheet) has none.
    virtual void CutList() {}
    // An empty line, "HARDWARE (QTY):" and the door's hardware columns.
    void DoorHardware();

    // Registers panel `glass` (PG<n>W/H) whose entry feeds `field`; kind 0
    // inline, 1 return.
    void AddPanel(blocks::InlinePanel& panel, double UnitState::*field, int glass, int kind = 0);
    void AddPanel(blocks::ReturnPanel& panel, double UnitState::*field, int glass);
    void AddRise(blocks::RiseEntry& rise, double UnitState::*field);
    // A rise whose check runs among the panel width checks, in the order
    // the panels and rises were registered.
    void AddCheckedRise(blocks::RiseEntry& rise, double UnitState::*field);

    // Panel glass n: width and height into the unit state and its labels,
    // or 0 and "0" when it is not `sized`; on forms with butt glazing its
    // width label is tagged "*" while it carries a butt-glazed allowance.
    void SetPanelGlass(int n, bool sized, double width, double height,
                       std::optional<bool> buttGlazed = std::nullopt);
    // A towel-bar detail of panel glass n on a plan element.
    void AddTowelBarDetail(PlanElement& element, int glass, int length) const;
    // A panel of the plan, with the towel bar of `length` on glass `glass`.
    void AddPlanPanel(const plan::Panel& panel, int glass = 0, int length = 0) const;
    // Shows panel glasses `levelGlass` and `buttressGlass` as one notched
    // glass: all four size labels "N", the width labels tagged "L" and "B".
    // With `levelHeight` the buttress part takes the level part's height, so
    // the glass area counts both at full height.
    void ShowNotched(int levelGlass, int buttressGlass, bool levelHeight);
    // The hybrid's panels stand on the strike side: a hinge side ticks the
    // other panel side.
    void PanelAwayFromHinge(blocks::HingeSideOptions& hinge, blocks::PanelSideOptions& side);
    // The caption of a label of this form, empty when it lacks it.
    std::string CaptionOf(std::string_view label) const;
    bool Ticked(std::string_view checkBox) const;
    // The butt-glazing box: BGlaze, and the 1/4 panel bead with the heavier
    // door glasses.
    void WireButtGlazing(forms::CheckBox& box);

    struct Panel {
        forms::TextBox* entry;
        forms::Label* width;
        double UnitState::*field;
        int glass;
        int kind;
    };
    const std::vector<Panel>& Panels() const { return panels_; }

  private:
    friend struct FrameControls;
    void AddPanel(const Panel& panel);
    // The second wall's labels follow its plumb picker's enabling, and the
    // buttress face's picker shows while enabled (forms built from the row).
    void ShowWallLabels();
    void EnablePolyStrike();
    void ShowConditionCaptions();
    void UpdateTowelBars();
    void SetUpHybrid();
    void SetToolTips();
    FrameRow row_;
    bool builtFromRow_ = false;
    std::vector<Panel> panels_;
    using EntryCheck = std::function<void()>;
    std::vector<EntryCheck> entryChecks_;
};

// "L" for the side "Left", else "R": the side letters of the layout keys.
std::string SideLetter(const std::string& side);
// A layout key: `code` followed by the letter of each side, and "9" after
// them for a unit on the 90 post where `post90` says the key marks it.
std::string LayoutKeyOf(std::string code, std::initializer_list<std::string> sides,
                        bool post90 = false);

}  // namespace hubara

// A form lives in the file named by its code and ends it with its factory,
// QUORVEX_FORM(Fhd057f); its family's Register...Forms adds it with one line,
// QUORVEX_REGISTER(registry, Fhd057f), so no header carries the class.
#define QUORVEX_FORM(Code) \
    std::unique_ptr<forms::Form> New##Code() { return std::make_unique<Code>(); }
#define QUORVEX_REGISTER(registry, Code)                 \
    do {                                                 \
        extern std::unique_ptr<forms::Form> New##Code(); \
        (registry).Add(#Code, New##Code);                \
    } while (false)
