// The bypass lines: see lines.h.
#include "main/forms/bypass/lines.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/bypass_setup.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/door_options.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/bypas_print.h"
#include "main/pricing/bypass_price.h"
#include "main/pricing/hardware.h"
#include "main/pricing/height_convert.h"
#include "main/pricing/stock_status.h"
#include "main/pricing/tvx_bypass.h"
#include "main/state/shared_variables.h"

namespace hubara::bypass {

namespace {

namespace SC = SharedControls;

// The Lmb door alone is priced by its handle style's model.
int LmbDoorModel() {
    // The model goes to BypassPrice::DoorOnly through the first entry of kLmb's price table. The
    // inline and return entries pass their fixed models 14 and 15, so the handle style picks the
    // model for the door alone only.
    const UnitState& u = Unit();
    switch (u.HandleStyle) {
        case 0:
            return 5;
        case 4:
            return 51;
        case 6:
            return 48;
        case 8:
            // Style 8 has no model of its own: FinishIndex 2 is priced like style 0 (model 5) and
            // every other finish like style 6 (model 48).
            return u.FinishIndex == 2 ? 5 : 48;
        case 5:
            return 49;
        default:
            // Of kLmb's handle list, styles 1, 2, 3 and 9 to 17 end here. A style added to that
            // list is priced as model 50 until it gets a case.
            return 50;
    }
}

// Each Tvb lite is half the run and 1/2 wide, 3 (1/4) or 2 3/4 (3/8) less
// than the unit high; no other thickness sizes a door.
void TvbDoorGlass() {
    // The sizes are kept twice, as numbers in UnitState and as text in the DGW and DGH labels, and
    // both are rewritten on each call so that they agree.
    UnitState& u = Unit();
    auto* bead = CurrentControl<forms::ComboBox>(names::DrBead);
    // Without a bead control the text stays empty, matches neither thickness, and the door is
    // treated as not yet sized.
    const std::string thickness = bead ? bead->Text() : std::string();
    const bool known = thickness == "1/4" || thickness == "3/8";
    const bool sized = u.DoorWidth > 0 && u.UnitHeight > 0 && known;
    // The 1 is added before halving, which gives each lite its extra 1/2: a door width of 60 makes
    // (60 + 1) / 2 = 30.5. The rounding comes last, on the finished width.
    u.DoorGlassWidth = sized ? SC::RoundUpToSixteenth((u.DoorWidth + 1) / 2) : 0;
    // The 3 serves 1/4 glass alone because `sized` has already ruled out other texts: a unit 76
    // high gives 73 in 1/4 and 73.25 in 3/8. A thickness added to `known` would take the 3 as well
    // unless it is given its own deduction here.
    u.DoorGlassHeight = sized ? u.UnitHeight - (thickness == "3/8" ? 2.75 : 3) : 0;
    // An unsized door shows "0", so the labels don't keep the size of an earlier entry.
    WithControl<forms::Label>(names::DGW, [&](forms::Label& l) {
        l.SetCaption(sized ? SC::FormatDimension(u.DoorGlassWidth) : "0");
    });
    WithControl<forms::Label>(names::DGH, [&](forms::Label& l) {
        l.SetCaption(sized ? SC::FormatDimension(u.DoorGlassHeight) : "0");
    });
}

// 3/8 glass and the customer's own handles take four holes more each.
int TvbDoorHoles() {
    auto* bead = CurrentControl<forms::ComboBox>(names::DrBead);
    // The two additions are independent: 3/8 glass with handle style 4 counts 8 holes over the bar
    // and knob counts. A missing bead control drops only the thickness share.
    return TvxBypass::BarHoleCount() + TvxBypass::KnobHoleCount() +
           (bead && bead->Text() == "3/8" ? 4 : 0) + (Unit().HandleStyle == 4 ? 4 : 0);
}

// Fields left out of these tables take their defaults from lines.h, and those without a default
// there become zero or null, so each line must state its inlineGlass, headerAllowance,
// sillDeduction and jambDeduction. The initializers have to follow the declaration order of
// BypassLine, and the price entries the order of PriceKind.
const BypassLine kLmb{
    .prefix = "Lmb",
    .caption = "Lumora Bypass",
    .init = SC::InitLmbForm,
    .convertHeight = HeightConvert::ConvertLmbHeight,
    .stockCheck = StockSizes::CheckLmbStock,
    .displayStock = [] { SC::CheckStockSize("Lmb", 0, 0); },
    .doorGlass = SC::ComputeLmbGlassSizes,
    .price = {[] { BypassPrice::DoorOnly(LmbDoorModel()); }, [] { BypassPrice::WithInline(14); },
              [] { BypassPrice::WithReturn(15); }},
    .doorHoles = [] { return TvxBypass::BarHoleCount() + TvxBypass::KnobHoleCount(); },
    .handleParts = SC::AddLmbHandleParts,
    .hardware = Hardware::AddLmbHardware,
    .plan = SC::BuildLmbPlan,
    .handleStyles = {4, 8, 6, 0, 5, 3, 1, 2, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    .handleLineWithLength = {1, 2, 5},
    .knobOnlyForOneKnob = false,
    .notice =
        "We have begun the process of phasing out Acrylic towel bars. The new standard "
        "towel bar will be Metal TB. ORB is the only color still available with Acrylic TB",
    .inlineGlass = 2.1875,
    .headerAllowance = 1,
    .levelPanelWallNote = " Panel Wall Out:",
    .sillDeduction = 0.375,
    .jambDeduction = 1.1875,
    .towelBarForWidth = TvxBypass::SetTbarLengthForWidth,
    .handleRunsOnBesideButtressReturn = true,
};

// This is the one table that turns snapJambs off, so its panel layouts list connectors instead,
// and its tholdDeduction default is not used by the inline layouts, which cut that threshold by a
// fixed 1.875.
const BypassLine kTvb{
    .prefix = "Tvb",
    .caption = "Tevana Bypass",
    .init =
        [] {
            // The door glass list is filled first, so the line's set-up runs on a form that
            // already has it.
            TvxBypass::FillDoorGlassList();
            SC::InitTvbForm();
        },
    .convertHeight = HeightConvert::ConvertTvbHeight,
    .stockCheck = StockSizes::CheckTvbStock,
    .displayStock =
        [] {
            // Display skips the stock test until both sizes are above 1. The stockCheck entry
            // calls the same test without this condition.
            if (Unit().DoorWidth > 1 && Unit().UnitHeight > 1) StockSizes::CheckTvbStock();
        },
    .doorGlass = TvbDoorGlass,
    .price = {TvxBypassPrice::DoorOnly, TvxBypassPrice::WithInline, TvxBypassPrice::WithReturn},
    .formPricesDoorAlone = true,
    .contractPrice = false,
    .holeAdder = true,
    .doorHoles = TvbDoorHoles,
    .holesOnlyWithDoorGlass = true,
    .handleParts = TvxBypass::AddHandleParts,
    .hardware = Hardware::AddTvbHardware,
    .plan = SC::BuildTvbPlan,
    .stockDoorKeepsGlass = true,
    .beadSwitchesHeight = true,
    .handleStyles = {4, 1, 2, 3, 9, 10, 11, 12, 13, 14, 15, 16, 17},
    .handleLineWithLength = {1, 2, 4},
    .finderSetsTowelBar = true,
    .cornerPostChoice = true,
    .thicknessCaption = true,
    .inlineGlass = 1.125,
    .headerAllowance = 2,
    .snapJambs = false,
    .sillDeduction = 0,
    .jambDeduction = 1.625,
    .towelBarForWidth = TvxBypass::SetTbarLengthForWidth,
};

// A framed door's T-bar across each frame, cut from the glass as cut (the
// glass area rounds DoorGlassWidth up) less the line's deduction.
void FramedTBar(std::string_view line, double deduction) {
    // The door glass must be sized before this runs, since the length comes from the DGW caption
    // and not from UnitState. With a caption worth 30.5 the Lqb deduction of 4.3125 leaves a bar
    // of 26.1875.
    const UnitState& u = Unit();
    const std::string code = SC::PartCode("Bypass T-BAR", line);
    auto* dgw = CurrentControl<forms::Label>(names::DGW);
    const double glass = dgw ? SC::ParseDimensionOrZero(dgw->Caption()) : 0;
    // The finish digit is added only to a code that was found; otherwise the part would be listed
    // under a lone digit. The quantity is two bars for each unit, one per door.
    SC::AddPartLine(2 * u.Qty, code.empty() ? code : code + Hardware::FinishDigit(u.FinishIndex),
                    "T-BAR", glass - deduction, "");
}

// The Lqb door carries a T-bar across each frame, or a towel bar through
// each glass.
void LqbHandleParts() {
    // kLqb offers styles 0 and 7 only, so everything past the first test is the towel bar of style
    // 7.
    const UnitState& u = Unit();
    if (u.HandleStyle == 0) {
        FramedTBar("Lqb", 4.3125);
        return;
    }
    // The bar's size is part of its description, as in 24" TBar, and the length passed is
    // therefore 0. The cast drops the decimals that std::to_string would print for a double.
    SC::AddPartLine(2 * u.Qty, Hardware::TowelBarPart(u.TowelBarSize),
                    std::to_string(static_cast<int>(u.TowelBarSize)) + "\" TBar", 0, "");
}

// The negative sillDeduction lengthens the sill, because the sill is the door width minus this
// value: a width of 60 gives 61.625. handleLineWithLength repeats 7 to fill its three places, as
// one style carries the length. A headerPlumb of 0 keeps the walls' plumb out of an inline
// layout's header.
const BypassLine kLqb{
    .prefix = "Lqb",
    .caption = "Lumora Framed Bypass",
    .init = SC::InitLqbForm,
    .convertHeight = HeightConvert::ConvertLqbHeight,
    .stockCheck = StockSizes::CheckLqbStock,
    .displayStock = [] { SC::CheckStockSize("Lqb", 0, 0); },
    .doorGlass = SC::ComputeLqbGlassSizes,
    .price = {[] { BypassPrice::DoorOnly(43); }, [] { BypassPrice::WithInline(44); },
              [] { BypassPrice::WithReturn(45); }},
    .handleParts = LqbHandleParts,
    .hardware = Hardware::AddLqbHardware,
    .plan = SC::BuildBypassPlan,
    .handleStyles = {0, 7},
    .handleLineWithLength = {7, 7, 7},
    .inlineGlass = 2.1875,
    .headerAllowance = 2.5,
    .sillDeduction = -1.625,
    .jambDeduction = 1.1875,
    .doorHeaderAllowance = 2.5,
    .headerPlumb = 0,
    .towelBarForWidth = SC::SetTbarLengthForWidth,
    .wallOutages = false,
    .buildDoor = BypasPrint::LqbBuildDoor,
    .stileAdjustment = 0.875,
    .sillVinyl = true,
    .tholdBetweenSnapJambs = true,
    .returnTholdFirst = true,
    .stepoverNoteFirst = true,
};

// The Ormane framed door has no handle options and one finish; its list
// price takes neither the Qt nor the edge addendum.
const BypassLine kOxb{
    .prefix = "Oxb",
    .caption = "Ormane Bypass",
    .init = SC::InitOxbForm,
    .convertHeight = HeightConvert::ConvertOxbHeight,
    .stockCheck = StockSizes::CheckOxbStock,
    .displayStock = [] { SC::CheckStockSize("Oxb", 0, 0); },
    .doorGlass = SC::ComputeOxbGlassSizes,
    .price = {[] { BypassPrice::DoorOnly(4); }, [] { BypassPrice::WithInline(26); },
              [] { BypassPrice::WithReturn(27); }},
    .handleParts = [] { FramedTBar("Oxb", 2.9375); },
    .hardware = Hardware::AddOxbHardware,
    .plan = SC::BuildBypassPlan,
    .inlineGlass = 2.1875,
    .headerAllowance = 2,
    .sillDeduction = -1.8125,
    .jambDeduction = 1.6875,
    .doorHeaderAllowance = 2,
    .headerPlumb = 0,
    .wallOutages = false,
    .buildDoor = BypasPrint::OxbBuildDoor,
    .stileAdjustment = 0.875,
    .handleOptions = false,
    .breakAfterButtressNotes = true,
    .handleRowsAfterSill = true,
    .inlineGlassHeight = 2.125,
    .cornerJambOnSlope = true,
    .qtAndEdgeAdders = false,
};

// The Halvern framed door: a T-bar on each door (handle style 2), no
// handle list, its own glass and frame deductions; the one line with the
// level return and buttress inline (layout 090).
const BypassLine kHvb{
    .prefix = "Hvb",
    .caption = "Halvern Bypass",
    .init = SC::InitHvbForm,
    .convertHeight = HeightConvert::ConvertHvbHeight,
    .stockCheck = StockSizes::CheckHvbStock,
    .displayStock = [] { SC::CheckStockSize("Hvb", 0, 0); },
    .doorGlass = SC::ComputeHvbGlassSizes,
    .price = {[] { BypassPrice::DoorOnly(1); }, [] { BypassPrice::WithInline(24); },
              [] { BypassPrice::WithReturn(25); }},
    .handleParts = [] { FramedTBar("Hvb", 4.3125); },
    .hardware = Hardware::AddHvbHardware,
    .plan = SC::BuildBypassPlan,
    .inlineGlass = 2,
    .headerAllowance = 2,
    .sillDeduction = -1.8125,
    .jambDeduction = 1.9375,
    .doorHeaderAllowance = 2,
    .headerPlumb = 0,
    .wallOutages = false,
    .buildDoor = BypasPrint::HvbBuildDoor,
    .stileAdjustment = 0.625,
    .handleOptions = false,
    .handleRowsAfterSill = true,
    .inlineGlassHeight = 2.375,
    .tholdDeduction = 0.75,
    .tholdBetweenSnapJambs = true,
    .cornerJambOnSlope = true,
    .qtAndEdgeAdders = false,
    .doorAloneMullionLast = true,
    .stepoverJamb = true,
    .seatSlopeNotes = {" Left Seat Sloped:", " Right Seat Sloped:"},
};

}  // namespace

// These hand out the same objects that Lines() points to, so a line reached either way has the
// same address and can be compared by it.
const BypassLine& Lmb() { return kLmb; }
const BypassLine& Tvb() { return kTvb; }
const BypassLine& Lqb() { return kLqb; }
const BypassLine& Oxb() { return kOxb; }
const BypassLine& Hvb() { return kHvb; }

// The layouts' forms are built from this list, so a new line needs an entry here as well as its
// table and accessor; without the entry it gets no forms.
const std::vector<const BypassLine*>& Lines() {
    // The list is built on the first call and holds addresses only. No table is copied, and the
    // pointers stay good for as long as the tables do, which is the whole run of the program.
    static const std::vector<const BypassLine*> lines{&kLmb, &kTvb, &kLqb, &kOxb, &kHvb};
    return lines;
}

}  // namespace hubara::bypass
