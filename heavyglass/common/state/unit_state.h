// The heavy-glass unit state (module SharedVariables): one configured unit
// of the running program, its codes, panel slots, manual fitting lists,
// order header and quote bookkeeping. Every heavy-glass module and product
// reads and writes the fields directly; a product's ResetUnit puts them back
// for a new unit (see reset.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/grid.h"

namespace pugi {
class xml_document;
}

namespace heavyglass {

// One panel slot beside the door (slot 0 beside it, up to 5 outward).
struct PanelSlot {
    std::string Kind;  // "Wall", "Wall  45 deg", "Lev Inline", "Nch Return", or empty
    double Width = 0;
    double HeightL = 0;
    double HeightR = 0;
    double ButtressWidth = 0;
    double ButtressHeight = 0;
    double ButtressWidth2 = 0;
    double ButtressHeight2 = 0;
    std::string Plumb1, Plumb2;
    std::string Level1, Level2, Level3;
    std::string Soffit;
    int16_t Post = 0;  // post angle after the panel, signed degrees
    bool Change = false;
    bool MiterGlass = false;
    int32_t MiterStyle = 0;
    bool GlassKD = false;
    bool StockCustom = false;
    bool EntryCancelled = false;  // the panel-entry dialog was cancelled
};

// Slots 0 to 6: every slot field has one entry more than the last slot, so
// the entry after a slot can always be read.
inline constexpr int kSlotCount = 7;
inline constexpr int kLastKindSlot = 5;
inline constexpr int kLastPanelSlot = 4;

// The manual fitting records, kept as the texts their dialogs show.
struct ManualClampRecord {
    std::string PanelLoc, ClampType, ClampLocation, ClampOffset, OffsetFrom;
    bool Deleted = false;
};
struct ManualTbarRecord {
    std::string PanelLoc;
    int16_t Span = 0;
    double FromSide = 0;
    double FromBottom = 0;
    bool BTB = false;
    bool CS = false;
    bool Deleted = false;
};
struct ManualHookRecord {
    std::string PanelLoc;
    double Over = 0;
    double Down = 0;
    bool Deleted = false;
    bool NearEdge = false;  // removed by the checks: too near its panel's edge
};

// A customer glass price chosen for the door or the panels.
struct CustomerGlassRecord {
    float Price = 0;
    std::string Description;
    float Hole = 0, Polish = 0, Notch = 0, Miter = 0, OutOfSquare = 0, HingeCutOut = 0,
          ClipCutOut = 0;
};

// An allocation line and a glass line of an in-house cut sheet.
struct AllocationRecord {
    std::string Line, AllocationNumber, Quantity, Part, Length, Color, Comment;
};
struct GlassRecord {
    std::string Line, AllocationNumber, Quantity, Thickness, GlassType, Extra1, Extra2, Picture;
};

// The extra-hardware counts: items 0 to 22 and three spare rows.
inline constexpr int kExtraHardwareCount = 26;
inline constexpr int kPartsColumns = 6;

// How a pivot-hinge door is installed, by the position of its style list.
enum PivotDoorStyle : int32_t {
    CurbToSoffit = 0,
    CurbToHeader = 1,
    CurbToWallBlock = 2,
    CurbToTransom = 3,
};

struct UnitState {
    // Run values.
    bool MetricOutput = false;
    bool BothOutput = false;
    // [CUSTOMER] OutSqCalc, read at every activation of the product form:
    // how the lites count out-of-square conditions with customer glass.
    int32_t OutOfSquareMode = 0;
    bool EntryError = false;  // the last CheckFraction could not read its entry

    // Configuration.
    int16_t Qty = 1;
    bool TvnHalf = false, LPnlHalf = false, RPnlHalf = false;
    // The fixed-panel unit's one thickness: every lite 1/2 inch (its
    // product keeps both panel flags equal to it).
    bool TvnPnlHalf = false;
    bool NoInstall = false, NoChannel = false, drDeductInline = false;
    int32_t ColorCode = -1;
    int32_t DoorGlassIndex = -1;
    int32_t StartStockDoor = 0, StartTopChoice = 0, StockLiteIndex = 0;
    std::string drLevSide = "Right", strDoorLev = " Level Curb ", drLevMove = "Rise";
    double drLevVal = 0;
    std::string strHeadrLev = " Level Soffit ", drHeadMove = "Rise";
    double drHeadVal = 0;
    int32_t HngType = -1, HngRange = 0;
    // The hinges' distance from the glass edge: whole inches in Swingara,
    // sixteenths for Axlara's pivots.
    double HngEdge = 8;
    int32_t BackPlate = 0, HngFace = 0;
    double drBtmGap = 0, drDeduct = 0.4375, drTopGap = 0;
    // The pivot-hinge door's top deduct under a header.
    double drHdrGap = 0;
    // The pivot doors' installation style: the position in the start
    // form's style list (a PivotDoorStyle), -1 none chosen.
    int32_t DoorStyleIndex = -1;
    double setbNone = 0, setbLow = 0, setbHigh = 0, setbClip = 0, setbClamp = 0;
    double walldNone = 0, walldLow = 0, walldHigh = 0, walldClip = 0, walldClamp = 0;
    int32_t nchType = 0;
    double nchHole = 0, nchSpan = 0, nchEdge = 0;
    bool StandardNotch = true;
    bool DoorDeductsStandard = true;
    std::string LeftWallPlumb, RightWallPlumb;
    std::string LeftAngledWall, RightAngledWall;
    std::vector<PanelSlot> LeftSlots = std::vector<PanelSlot>(kSlotCount);
    std::vector<PanelSlot> RightSlots = std::vector<PanelSlot>(kSlotCount);
    std::vector<PanelSlot>& Slots(bool left) { return left ? LeftSlots : RightSlots; }
    const std::vector<PanelSlot>& Slots(bool left) const { return left ? LeftSlots : RightSlots; }
    int32_t CurrentSlot = 0;
    int32_t HingeSeal = 0, DoorStrike = 0, DoorSweep = 0;
    bool AcrylicDam = false, MetalDam = false, Threshold = false;
    int32_t DoorHandle = 1;
    int32_t GtgOpenClosed = 0;  // GTG-OpenClosed: 0 open
    int32_t clampFace = 1;
    bool booDoorStockCustom = false, DoorKD = false;
    bool noDoor = false;
    // The pivot door (Turnara): the base plate, the door width of the
    // dealer's defaults, the panel clamps' distance from the panels' top and
    // bottom edges, the tests of the panel and wall deducts against their
    // standard, and the stock part of the door lite the glass build found.
    int32_t BasePlate = 0;
    double DefaultDoorWidth = 0;
    double ClampEdge = 8;
    bool StdPanelDeducts = true, StdWallDeducts = true;
    std::string DoorStockPart;
    bool glassOnly = false;
    double TransomHeight = 0;
    float cpSpan = 8, tbSpan = 0, cpEdge = 3, cpRise = 32;
    int32_t PanelInstall = 0;
    bool OffsetClamps = false, LargeWallClamps = false, MouseEarLarge = false;
    bool SleeveOverAtWall = false, MiterHeaders = false, ThumbNotch = false;
    int32_t AtWall = 0, AtTop = 0, AtBtm = 0;
    double WallGap = 0, BtmGap = 0, TopGap = 0;
    bool Pellor = false, PellorWash = false;
    bool manualClamps = false;
    std::vector<ManualClampRecord> ManualClamps;
    std::vector<ManualTbarRecord> ManualTbars;
    std::vector<ManualHookRecord> ManualHooks;
    std::array<int32_t, kExtraHardwareCount> xHardware{};
    bool partsLocked = false;
    std::string LockReason;
    std::vector<std::array<std::string, kPartsColumns>> Parts;
    bool KOVGlassPricing = true;
    CustomerGlassRecord DoorGlass, PanelGlass;
    // The roller bypass's running-rail plan: its cut and hole lines, and
    // whether the fixed end has a second hole and the extra panel one or two.
    std::string cutInst1, cutInst2, cutInst3;
    bool FixedBC2 = false, ExtraBC1 = false, ExtraBC2 = false;
    // The roller bypass's door line and rail (Glidara): the lap of the door
    // over the fixed panel, the rail line below the door's top, the panel
    // holes' edge and span, the fixed door width of the dealer's defaults,
    // the handle's text and the deluxe guide.
    double DoorLap = 2, nchDown = 4, pnlEdge = 1.25, pnlSpan = 18;
    double FixedDoorWidth = 0;
    std::string strHandle;
    bool OptionalGuide = false;

    // Checks.
    int32_t EntryErrorFlag = 0;
    std::string OverrideAnswer;
    bool HasWarnings = false;
    bool PriceOnRequest = false;  // the door glass is priced on request (Rain)
    bool OptionsConfirmed = false;

    // Order header.
    std::string customername, customernumb, customercity, customerstat;
    std::string Entered, ordpart, ordnumber, BuildDate, ShipDate, ordship, Comments;
    std::string Complaint = "0";
    std::string ordfactor;
    double PriceFactor = 1;
    double TevanaFactor = 1;
    std::string ReturnEmail;
    std::string Contact;

    // Quote bookkeeping.
    std::string CurrentQuote;
    std::string CutSheetQuote;  // the number the cut sheet prints
    std::string UnitFilePath;
    std::string PendingImport;
    bool DeleteAfterLoad = false;

    // Tables of the stock catalogue and the customer database, loaded for
    // the run (stock_tables.h), indexed field, then record.
    db::Grid ControlRows, PartsRows, GlassPriceRows, EmailRows;
    // The catalogue's part code of each role of the parts rules (TvnPartRoles).
    db::Grid RoleRows;

    // The drawing-export document (root Items) of the last cut sheet built.
    std::shared_ptr<pugi::xml_document> ItemsDocument;

    // In-house cut sheet.
    int32_t AllocationNumber = 0;
    std::vector<AllocationRecord> Allocations;
    std::vector<GlassRecord> GlassRecords;
};

namespace SharedVariables {

// The unit of the running program.
UnitState& Unit();

}  // namespace SharedVariables

}  // namespace heavyglass
