// Hvh010f: the Halvern framed hinged door alone.
#include "main/forms/framed_doors/framed_door_form.h"
#include "main/library/cut_sheet_text.h"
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

// Wall and strike jambs stand on the threshold, the drip rail spans the
// glass; the sweep is named in the drip anchor's comment.
void HvhFrameRows(const FramedDoorForm& f) {
    const UnitState& u = Unit();
    // Both sizes come back from the form's DGW and DGH captions, with the deductions already
    // taken, so the jamb and drip lengths below are built up from the glass and not from the
    // opening.
    const double w = f.GlassWidth(), g = f.GlassHeight();
    SC::AddCutSheetLine("");
    SC::AddMullionParts();
    // A door of 35 or less shares one 36 inch threshold; above that it is the door plus 2, so
    // 35.0625 gives 37 1/16.
    f.Row(1, "T-HOLD", u.DoorWidth <= 35 ? 36 : u.DoorWidth + 2);
    // With a unit height of 70 the glass is 70 - 2.8125 = 67 3/16, and the jamb comes to 69 7/8.
    f.Row(2, "WALL JAMB", g + 2.6875);
    f.Row(1, "STRIKE JAMB", g + 2.6875);
    f.Row(1, "DRIP CHANNEL", w + 1.0625);
    f.Row(1, "DRIP ANCHOR", w + 1.0625, SC::PartCode("Sweep") + " sweep");
    SC::AddCutSheetLine("");
    BypasPrint::HvhBuildDoor();
    // The sweep's length is booked in whole feet, so a 36 inch door books 3.
    SC::AddAllocationRecord(1, SC::PartCode("Sweep"),
                            static_cast<float>(basic::CInt(u.DoorWidth / 12)), "");
    f.FactoryItem(2, 1, basic::CInt(u.UnitHeight / 6));
    f.FactoryItem(3, 4);
    SC::AddFourFinishParts();
    SC::AddCutSheetLine("");
}

// A KD door takes the KD hardware; a glazed one its glazing set.
void HvhHardware(const FramedDoorForm& f) {
    const int finish = Unit().FinishIndex;
    SC::AddHardwareLine(SC::PartCode("Framed Hinge Hardware") + Hardware::FinishDigit(finish), 1);
    if (f.KdGlass()) {
        SC::AddHardwareLine(SC::PartCode("Framed KD Hardware") + Hardware::FinishDigit(finish, -1),
                            1);
        // Leaving here keeps the glazing items, 4 and 5 among them, off a KD door. A glazed door
        // goes on and books the four finish parts a second time, after those of HvhFrameRows.
        return;
    }
    SC::AddFourFinishParts();
    f.FactoryItem(3, 4);
    f.FactoryItem(4, 2);
    f.FactoryItem(5, 2);
}

// FramedDoorForm keeps a reference to its description, so this record must outlive the form; as a
// namespace constant it does. Designated initializers must stay in the order in which FramedDoor
// declares its fields.
const FramedDoor kHvh010f{
    .name = "Hvh010f",
    .caption = "Halvern Hinge Hvh010",
    .convertHeight = HeightConvert::ConvertHvhHeight,
    .stockCheck = StockSizes::CheckHvhStock,
    .price = HvnDoorPrice::HingeDoor,
    .glassHeightDeduction = 2.8125,
    .refusedHeight = "0000",
    .notice =
        "This product has ZERO down adjustment.\r\nIf unsure how tight the measument of the "
        "door width is, enter a Door Width value 1/4 smaller than specified.",
    .frameRows = HvhFrameRows,
    .hardware = HvhHardware,
};

}  // namespace

const FramedDoor& Hvh010f() { return kHvh010f; }

}  // namespace hubara::framed
