// Turnara's rows: its profile and the lite, dialog, defaults and door-deduct
// rows it states its own way (its pages are the unhinged units' of common).
#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/dialogs/door_deducts.h"
#include "heavyglass/common/profile/cutout_layout.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/profile/lite_rules.h"
#include "heavyglass/common/profile/page_rules.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "suite/heavy_glass_programs.h"

namespace heavyglass {

namespace {

// The pivot door's two clear 3/8 stock lites, hung on no hinges.
constexpr StockDoorRow kPivotStock[] = {
    {.Width = 29.625f, .Height = 69.875f, .Part = "*TP29569C38"},
    {.Width = 29.625f, .Height = 77.875f, .Part = "*TP29577C38"},
};

// The pivot door's cut sizes; its 1/2-inch panels come in no Satenglas.
constexpr GlassLimit kPivotLimits[] = {
    {"Clear", 72, 130}, {"Rain", 72, 84},      {"Antique", 62, 94},     {"Bronze", 88, 126},
    {"Grey", 88, 126},  {"Satenglas", 73, 96}, {"ShowerGuard", 88, 126}};

const LiteRules kPivotLites{.StockDoors = kPivotStock,
                            .GlassLimits = kPivotLimits,
                            .StockPullSpan = 8,
                            .StockPullEdge = 3,
                            .StockPullRise = 32,
                            .HalfInchPanelGlasses = kHalfInchGlassesNoSatenglas,
                            .MinWidthPivotWording = true,
                            .PivotDoor = true,
                            .FrenchLeafDeduct = 0.25};

// The pivot door has no hinge notch; its top gap under a soffit is the
// dealer's (the other styles fix their own).
const DoorDeductRules kPivotDoorDeducts{
    .Boxes = {{"btmGap", "Space Below Door", "drBtmGap", .375, &UnitState::drBtmGap},
              {"Deduct", "Width Deduction", "drDeduct", .375, &UnitState::drDeduct},
              {"topGap", "Space above door when to soffit", "drTopGap", .5, &UnitState::drTopGap},
              {"mNchHole", "Hole Diameter", "NchHole", .625, &UnitState::nchHole, 1},
              {"mNchSpan", "Vert Hole Span", "NchSpan", 2.25, &UnitState::nchSpan, 1},
              {"mNchEdge", "Hole From Edge", "NchEdge", 1.5, &UnitState::nchEdge, 1}},
    .NotchShowsOnly = true};

// The product tab: the pivot doors' with Turnara's finishes, no hinge
// series, the pull's 6-inch span and the panel clamps' whole inches 6 to
// 10; its door tab holds the gaps alone.
const DefaultsRules kPivotDefaults = [] {
    DefaultsRules r = PivotDoorsDefaultsRow();
    r.ProductTab = r.TevanaFactorCaption = "Tevana Pivot";
    r.Door = &kPivotDoorDeducts;
    r.Fields.erase(DefaultsFieldOf(r, "HingeType"));
    DefaultsFieldOf(r, "Color")->Items = {
        "None", "Silver", "Brushed Nickel", "Oil-Rubbed Bronze", "Polished Nickel", "Matte Black"};
    DefaultsFieldOf(r, "Span")->Default = "6";
    DefaultsField& clamps = *DefaultsFieldOf(r, "ClampEdge");
    clamps.Key = "HngEdge";
    clamps.Label = "Panel clamps from Top/Btm";
    clamps.Min = 6, clamps.Max = 10;
    clamps.RangeMessage = "Enter a value between 6 and 10";
    clamps.RangeTitle = "Clamp From Edge";
    return r;
}();

const DialogRules kPivotDialogs{.OptionsCaption = "Tevana Pivot  Options",
                                .StockCustom = false,
                                .MiterByChoiceAlone = true,
                                .Defaults = &kPivotDefaults,
                                .PullSpan = "6",
                                .WholeInchClampEdge = true,
                                .EdgeMin = 6,
                                .EdgeMax = 10,
                                .EdgeTitle = "Clamp From Edge",
                                .BasePlates = true,
                                .ReadsPellorWash = false,
                                .SettingBlockCheckOnClose = false,
                                .TransomList = false,
                                .MinPullEdge = 1,
                                .MinPullEdgeMessage = "Minimum c-pull from edge 1",
                                .Pull6DefaultRise = true};

}  // namespace

constexpr Program kTurnara{
    .Binary = suite::kTurnaraProgram.Binary,
    .Word = suite::kTurnaraProgram.Word,
    .Section = suite::kTurnaraProgram.Section,
    .FileType = suite::kTurnaraProgram.FileType,
    .Title = "Turnara",
    .MailSubject = "Tevana Pivot ; ",
    .SubmitLabel = "Turnara (",
    .ExportTitle = "Save Turnara Data",
    .ExportFilter = "Turnara Files|*.xml",
    .PdfFile = "cutsheets/Turnara.pdf",
    .DataFile = "Quotes/TurnaraData.xml",
    .PageTitle = " Tevana Pivot  ",
    .CoverUnitWord = "Turnara ",
    .UnitWord = "Turnara  ",
    .EntryWidthMark = 0.375,
    .MetricNegatives = true,
    .NonStandardInHouseOnly = true,
    .OrderCodeLetter = "O",
    .OwnFinishCode = 7,
    .OwnFinishLetter = "H",
    .SecondFinishCode = 15,
    .SecondFinishLetter = "Z",
    .Lites = &kPivotLites,
    .Dialogs = &kPivotDialogs,
    .FinishColumns = {0, kNoFinish, 9, 8, 11, kNoFinish, 7, kNoFinish},
    .PowderCoatFinish = 15,
    .ListGlassFactor = 1.1405,
    .PartsViewGlassSurcharge = 1.1405,
    .PartsViewHidesCustomerGlass = true,
    .GlassDetailCutouts = kOneColumnDetailCutouts,
    .Pages = &kUnhingedPages,
    .HiChannelAtWall = "Hi Channel  at Wall,     ",
    .StandardGaps = {.BtmGap = .375, .Deduct = .375, .TopGap = -1, .HdrGap = 0},
    .CoatingHalvedBefore = "20130301"};

}  // namespace heavyglass
