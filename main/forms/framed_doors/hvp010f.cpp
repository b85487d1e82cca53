// Hvp010f: the Halvern framed pivot door alone.
#include <algorithm>

#include "main/forms/framed_doors/framed_door_form.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/pricing/bypas_print.h"
#include "main/pricing/bypass_price.h"
#include "main/pricing/hardware.h"
#include "main/pricing/height_convert.h"
#include "main/pricing/stock_status.h"
#include "platform/basic/numbers.h"

namespace hubara::framed {

namespace {

namespace SC = SharedControls;

// Writes the pivot door's cut list and hardware and packs both, with its sizes and texts, into the
// one description the shared form works from. The form calls the row and hardware functions
// through that record's pointers. The jambs branch off into their own step, where the finish
// decides the parts and, for gold, the exact jamb length decides between a stock assembly and
// separate pieces. Quantity, finish and opening sizes come from the shared Unit(), the glass
// height from the form, so both must be filled in before the rows are written.
constexpr int kGold = 2;

// The gold jamb lengths the factory keeps as stock assemblies.
bool StockAssembly(double length) {
    // Comparing doubles with == works here because sixteenths are exact in binary. A length a
    // sixteenth off is not stock.
    for (double stock : {63.8125, 64.8125, 65.8125, 68.8125, 70.8125})
        if (length == stock) return true;
    return false;
}

// A gold door takes an expander and its own strike jamb, or a stock
// assembly of both; every other finish a wall and a strike jamb.
void HvpJambs(const FramedDoorForm& f) {
    const UnitState& u = Unit();
    const double g = f.GlassHeight();
    if (u.FinishIndex != kGold) {
        f.Row(1, "WALL JAMB", g + 2.6875);
        f.Row(1, "STRIKE JAMB", g + 2.6875);
        return;
    }
    // Gold jambs run 1/8 longer than the 2.6875 of the other finishes. A height of 64.75 gives
    // glass of 61 and a length of 63.8125, which is stock; 63.75 gives 62.8125, which is not.
    const double length = g + 2.8125;
    if (StockAssembly(length)) {
        // The length is part of the code, 63 13/16 being written as 6313 with the finish digit
        // after it, so this line cannot go through Row, which takes a role.
        const std::string code = SC::PartCode("Framed Stk Assy") + SC::FormatSixteenths(length) +
                                 Hardware::FinishDigit(u.FinishIndex);
        SC::AddPartLine(u.Qty, code, "Stk Assy", length, "1/2\" expander");
        return;
    }
    f.Row(1, "EXPANDER", length, "<-6 hole & c/s");
    SC::AddPartLine(u.Qty, SC::PartCode("Framed Gold STRIKE JAMB", "Hvp"), "STRIKE JAMB", length,
                    "<-");
    // These screws go with the separate expander and jamb; the stock assembly has returned before
    // this point.
    f.FactoryItem(9, 3);
}

void HvpFrameRows(const FramedDoorForm& f) {
    const UnitState& u = Unit();
    f.Row(1, "T-HOLD", u.DoorWidth + 2);
    f.Row(1, "FASCIA", u.UnitHeight - 0.75);
    SC::AddMullionParts();
    HvpJambs(f);
    // This equals the hinged door's glass width + 1.0625, since the glass is the door less 4: a 30
    // inch door gives 27 1/16 either way.
    f.Row(1, "DRIP CHANNEL", u.DoorWidth - 2.9375);
    f.Row(1, "DRIP ANCHOR", u.DoorWidth - 2.9375);
    SC::AddCutSheetLine("");
    BypasPrint::HvpBuildDoor();
    SC::AddCutSheetLine("");
    f.FactoryItem(6, 1, basic::CInt(u.UnitHeight / 12));
    // The finished flag puts the finish digit at the end of the item's code, as in WQP1072 for
    // finish index 2.
    f.FactoryItem(7, 2, 0, true);
    f.FactoryItem(8, 1, basic::CInt(u.DoorWidth / 12));
    f.FactoryItem(2, 1, basic::CInt(u.UnitHeight / 6));
    f.FactoryItem(3, 4);
    SC::AddFourFinishParts();
}

void HvpHardware(const FramedDoorForm& f) {
    const std::string finish = Hardware::FinishDigit(Unit().FinishIndex);
    SC::AddHardwareLine(SC::PartCode("Framed Pivot Hardware") + finish, 1);
    // The KD set comes on top of the pivot hardware, and a glazed door adds nothing here, unlike
    // on the hinged form.
    if (f.KdGlass()) SC::AddHardwareLine(SC::PartCode("Framed KD Pivot Hardware") + finish, 1);
}

// The 3.75 deduction turns a height of 64.75 into glass 61 high. HvpJambs builds on that glass
// height, so changing the deduction also changes which gold doors meet a stock length.
const FramedDoor kHvp010f{
    .name = "Hvp010f",
    .caption = "Halvern Pivot Hvp010",
    .convertHeight = HeightConvert::ConvertHvpHeight,
    .stockCheck = StockSizes::CheckHvpStock,
    .price = HvnDoorPrice::PivotDoor,
    .glassHeightDeduction = 3.75,
    .refusedHeight = "0",
    .notice = "",
    .frameRows = HvpFrameRows,
    .hardware = HvpHardware,
};

}  // namespace

const FramedDoor& Hvp010f() { return kHvp010f; }

}  // namespace hubara::framed
