// Hubara's global unit state (UnitState, one per program run) and the small
// helpers of module SharedVariables: the reset before a new configuration
// with its keep-customer question, the order header of a reopened quote, the
// file dialogs, the unit export, the additional-hardware names, edge feet and
// the square-foot price of a glass. Every configuration form, the product-form
// library, pricing, the quote store, the unit data file, the print preview
// and the order header read and write the fields directly.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/state/unit_dbase.h"
#include "platform/basic/step.h"
#include "platform/db/connection.h"
#include "platform/db/grid.h"
#include "platform/db/loaded_table.h"
#include "platform/db/rowset.h"
#include "suite/plan_view.h"

namespace forms {
class Form;
}

namespace hubara {

class GlassPiece;  // a glass lite of the unit (pricing)

// One line of the allocation file, every field as text.
struct AllocationRecord {
    std::string Index;             // position from 0
    std::string AllocationNumber;  // at the time of recording, "0" when none
    std::string Quantity;          // per unit
    std::string Part;
    std::string Length;      // inches, "0" when none
    std::string FinishCode;  // one character
    std::string Comment;
};

// One line of the glass file, every field as text.
struct GlassRecord {
    std::string Index;  // position from 0
    std::string AllocationNumber;
    std::string Quantity;   // per unit
    std::string Thickness;  // glass thickness or bead
    std::string GlassType;
    std::string Width;     // empty for glass pages
    std::string Height;    // empty for glass pages
    std::string Edge;      // edge text, or the picture path of a glass page
    std::string DoorMark;  // "Y" or empty
};

// View settings of the plan sketch, shared by the small sketch and the
// larger view. (The plan model itself is module state of mShower.)
using PlanView = suite::PlanView;

// Mouse position of the last press on the plan picture.
struct DragPoint {
    float X = 0;
    float Y = 0;
};

// StockConnection and CustomerConnection are fields of the unit state through
// its Connections base: UnitDBase::OpenCustomerDb(Unit(), ...) opens them in
// place, and readers use Unit().StockConnection.
struct UnitState : Connections {
    // Program run and switches.
    std::string ProgramFolder;  // ends with the path separator
    std::string SettingsPath;
    std::string UserName;
    bool InHouse = false;
    bool NetworkInstall = false;
    bool ShowModel = false;
    bool MetricOutput = false;
    bool BothOutput = false;
    int16_t OutOfSquareMode = 0;
    bool UseOutlook = false;
    forms::Form* ActiveForm = nullptr;
    double DefaultStdFactor = 0;
    double DefaultLmoFactor = 0;
    double DefaultTvnFactor = 0;

    // Loaded tables, (field, record); the two large catalogue tables in
    // the compact form the lookups walk.
    db::Grid ControlRows;
    db::LoadedTable PriceRows;
    db::Grid ContractPriceRows;
    db::LoadedTable StockSizeRows;
    db::Grid GlassPriceRows;  // key in field 1, price in field 2
    db::Grid EmailRows;

    // Customer and order header.
    std::string CustomerName;
    std::string CustomerNumber;
    std::string City;
    std::string State;
    std::string Entered;
    std::string FactorCode;
    double HvnFactor = 0;
    double LmFactor = 0;
    std::string PartNumber;
    std::string OrderNumber;
    std::string BuildDate;
    std::string ShipDate;
    std::string ShipVia;
    std::string Comments;
    std::string Complaint;  // "0" or "1"
    std::string ReturnEmail;
    std::string ContactName;

    // Quote, files and output.
    std::string QuoteNumber;
    std::string PendingImportPath;
    std::string ExportPath;
    bool DeleteAfterLoad = false;
    bool QuotePending = false;
    bool LoadingUnit = false;
    std::string QuoteForm;
    std::string LastFilterField;
    std::string LastFilterValue;
    int16_t AllocationNumber = 0;
    bool PrintingQuote = false;
    int16_t PageNumber = 0;
    int16_t PartLineCount = 0;
    bool ConfirmationSent = false;
    bool GlassCostOfferArmed = false;
    int16_t UpdateAnswer = 0;
    std::vector<AllocationRecord> AllocationLines;
    int16_t AllocationLineCount = 0;
    std::vector<GlassRecord> GlassLines;
    int16_t GlassLineCount = 0;
    // Replace "***DR***", "***I1***".."***I4***", "***R1***", "***R2***",
    // "***Z1***", "***Z2***" of a layout sketch.
    std::array<std::string, 9> LayoutMarkTexts;
    // Replace "BBBBBBBB".."HHHHHHHH" of a glass drawing.
    std::array<std::string, 7> DrawingMarkTexts;

    // Dimensions, inches.
    double DoorWidth = 0;
    double UnitHeight = 0;
    double DoorHeight = 0;
    double Inline1 = 0;
    double Inline2 = 0;
    double Inline3 = 0;
    double Inline4 = 0;
    double Return1 = 0;
    double Return2 = 0;
    double Rise1 = 0;
    double Rise2 = 0;
    double Opening = 0;
    double LevelOpening = 0;
    double Slope1 = 0;
    double Slope2 = 0;
    double Slope3 = 0;
    double Slope4 = 0;
    double Plumb1 = 0;
    double Plumb2 = 0;
    double Plumb3 = 0;
    double Plumb4 = 0;
    std::string LeftWallPlumb;  // "0" when plumb
    std::string RightWallPlumb;
    double TowelBarUp = 0;
    std::string UnitHeightText;
    float ThresholdPanelAdjust = 0;
    float ThresholdDoorAdjust = 0;
    float ThresholdHeightAdjust = 0;
    double FrontTholdExtra = 0;  // 2 or 0, survives the reset

    // Options.
    std::string HingeSide;  // "Left" / "Right"
    std::string PanelSide;
    std::string ReturnSide;
    std::string DoorLocation;  // "Wall", "Center", "Left", "Right"
    std::string PostAngle;     // "90", "135", "ADJ", "NONE", empty
    std::string HandleKind;
    int16_t KnobChoice = 0;
    int16_t FinishIndex = 0;  // -1 none
    std::string CustomColor;
    int16_t Qty = 0;
    int16_t TJambs = 0;
    int16_t ThresholdKind = 0;  // 5 "119", 6 "124", 7 none, 4 "116"
    int16_t HeaderPiece = 0;
    int16_t TransomOption = 0;
    int16_t HandleStyle = 0;
    double TowelBarSize = 0;
    int16_t TowelBar1 = 0;  // panel bar lengths, 0 none
    int16_t TowelBar2 = 0;
    int16_t TowelBarLeft = 0;
    int16_t TowelBarRight = 0;
    int16_t PullSpan = 0;
    int16_t PullEdge = 0;
    bool No116 = false;
    bool ButtGlazed = false;
    bool PolyStrike = false;
    bool AngledButtress = false;  // reversed lean of the buttress option
    std::array<int16_t, 9> ExtraHardware{};
    bool OnePanel = false;
    bool NoDoor = false;
    int16_t DoorStyle = 0;
    bool IsHybrid = false;
    int16_t DoorCount = 0;
    int16_t NotchCount = 0;
    int16_t ButtressCount = 0;
    double PanelUnits = 0;
    int16_t CoatingPrice = 0;
    int16_t CoatingWashPrice = 0;
    int16_t CoatingWashChoice = 0;
    std::string MiterSide;  // "L" / "R" in mitre comments

    // Glass.
    double DoorGlassWidth = 0;
    double DoorGlassHeight = 0;
    double TransomGlassWidth = 0;
    double TransomGlassHeight = 0;
    double PanelGlass1Width = 0;
    double PanelGlass1Height = 0;
    double PanelGlass2Width = 0;
    double PanelGlass2Height = 0;
    double PanelGlass3Width = 0;
    double PanelGlass3Height = 0;
    double PanelGlass4Width = 0;
    double PanelGlass4Height = 0;
    double PanelGlass5Width = 0;
    double PanelGlass5Height = 0;
    double PanelGlass6Width = 0;
    double PanelGlass6Height = 0;
    // Glass-cost calculator totals.
    double DoorSqFt = 0;
    double PanelSqFt = 0;
    double KdSqFt = 0;
    double DoorHoleCount = 0;
    double DoorEdgeLength = 0;
    double GlassNotchCount = 0;
    double PanelPolishedEdge = 0;
    double PanelMiterEdge = 0;
    std::vector<std::shared_ptr<GlassPiece>> GlassPieces;
    int16_t GlassPieceCount = 0;

    // Stock.
    bool DoorBeadChosen = false;
    int16_t IsStockSize = 0;  // 0 / 1
    std::string SizeClass;
    std::string StockCode;
    // Height class, width digits, glass code, finish code, suffix.
    std::array<std::string, 5> StockCodeParts;
    std::string StockGlassCode;
    std::string StockBead;
    std::string DoorKitCode;
    std::string PanelKitCode;
    std::string StrikeNote;
    std::string SealPart;

    // Pricing.
    double BasePrice = 0;
    std::string BasePriceText;
    double NoDoorCredit = 0;
    double AdaptorAdder = 0;
    double StepboxAdder = 0;
    double GlassMarkup = 0;
    double SizeMarkup = 0;
    double PanelMarkup = 0;
    double OptionAdder = 0;
    double FabAdder = 0;
    double EdgeAdder = 0;
    double PanelGlassAdder = 0;
    double TransomAdder = 0;
    double HeaderAdder = 0;
    double QtAdder = 0;
    double HoleAdder = 0;
    double ListPrice = 0;
    double NetPrice = 0;
    bool ContractPriceUsed = false;
    int16_t PriceLookupFailures = 0;
    double PriceRowMaxWidth = 0;
    std::string PriceModelLetters;
    std::string PriceModelFinish;
    std::string PriceModelGlass;
    bool PriceTraceA = false;
    bool PriceTraceB = false;
    int16_t HeightInvalid = 0;  // 0 / 1

    // Plan sketch.
    hubara::PlanView PlanView;
    // Inline 1-4, return 1-2, rise 1-2, height.
    std::array<double, 9> PlanCoordinates{};
    DragPoint DragStart;
};

// The one unit state of the program run.
UnitState& Unit();

namespace SharedVariables {

// Prepares the state for the next configuration; asks whether it is for the
// same customer when one is chosen.
void ResetUnit();

// The SavedUnits row of the quote chosen in the browser, held (read whole,
// detached from its connection) until the form's load copies its header.
// Reads the row of quote `id` over the open customer connection; a quote
// without a row holds an empty row set.
void HoldQuoteRow(db::Connection& customerConnection, const std::string& id);
void HoldQuoteRow(db::RowSet row);
// The held row; a closed row set when none is held.
const db::RowSet& HeldQuoteRow();

// A configuration form's load runs it while QuotePending is set: the held
// quote row's order header goes into the unit state, then the unit data file
// is read into the form.
void LoadHeaderFromQuote();

// Steps of the unit data file, installed by the program at its start.
struct UnitFileSteps {
    // Writes the unit data file of ActiveForm (to ExportPath when set).
    basic::Step<void()> SaveUnitFile{"UnitFile.SaveUnitFile"};
    // Reads the pending quote's or import's unit data file into ActiveForm.
    basic::Step<void()> LoadPendingUnit{"UnitFile.LoadPendingUnit"};
};
UnitFileSteps& UnitFile();

// Name of additional-hardware item `index` (0..8); empty when it has none.
std::string ExtraHardwareName(int16_t index);

// Feet of `edges` edges of a dimension: (inches + 1) x edges / 12, rounded
// to a whole number, a half to the even one.
int16_t LengthInFeet(double inches, int16_t edges);

// Price per square foot of a glass (or fabrication item) from
// GlassPriceRows; empty for "KD" and for a name without a row.
std::optional<double> GlassPricePerSqFt(const std::string& glassName);

// Element `index` of a text array, or empty text outside it.
std::string ArrayItemOrEmpty(const std::vector<std::string>& items, long index);

// The File Save menu of every configuration form.
void ExportUnitFile();

// The save and open dialogs: the chosen path, empty when cancelled.
std::string AskSaveFileName(const std::string& title, const std::string& filter,
                            const std::string& defaultExtension, forms::Form* owner);
std::string AskOpenFileName(const std::string& title, const std::string& filter,
                            const std::string& defaultExtension);

}  // namespace SharedVariables
}  // namespace hubara
