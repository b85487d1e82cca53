// Axlara's rows: its profile and the pivot series, the lite, page, dialog,
// defaults and door-deduct rows it states its own way.
#include <string>
#include <vector>

#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/dialogs/door_deducts.h"
#include "heavyglass/common/glass/lite_rules.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/profile/lite_rules.h"
#include "heavyglass/common/profile/page_rules.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "suite/heavy_glass_programs.h"

namespace heavyglass {

namespace {

// The pivot series: standard (1) and heavy-duty adjustable (4).
constexpr HingeSeries kPivotSeries[] = {
    {.Type = 1,
     .Caption = "P10 Series - Standard",
     .KeyPrefix = "Std",
     .Hole = .5,
     .Span = 1.875,
     .Edge = 1.25,
     .HingeEdge = 1.75,
     .MaxWeight = 100,
     .MaxWidth = 31.5,
     .RatingNote = "Pivots rated 100 lbs max. ",
     .WeightLine = "! Axlara load rating exceeded - Door Weight. Max ",
     .WeightUnit = " lbs.",
     .WidthLine = "! Axlara load rating exceeded - Door Width. Max ",
     .WidthUnit = "\"",
     .WallBlockLine = "! Locate hinges to default 1 3/4\" from egde for wall block installation",
     .HingeEdgeMin = 1.75,
     .HingeEdgeMax = 12,
     .HingeEdgeRange = "STD Hinge from edge value must be between  1 3/4\" and 12\""},
    {.Type = 4,
     .Caption = "P40 Series - Heavy Duty Adjustable",
     .KeyPrefix = "Hd",
     .Hole = .5,
     .Span = 2,
     .Edge = 1.625,
     .HingeEdge = 2,
     .MaxWeight = 110,
     .MaxWidth = 36.5,
     .RatingNote = "Pivots rated 110 lbs max. ",
     .WeightLine = "! Axlara load rating exceeded-Panel Weight. Try smaller door width. Max ",
     .WeightUnit = "",
     .WidthLine = "! Axlara load rating exceeded-Panel Width. Try smaller door width. Max ",
     .WidthUnit = "",
     .WallBlockLine = "! Locate hinges to default 2\" from egde for wall block installation",
     .HingeEdgeMin = 2,
     .HingeEdgeMax = 12,
     .HingeEdgeRange = "HD Hinge from edge value must be between  2\" and 12\""},
};

// Axlara's one stock lite: heavy-duty pivots 2 from the edge.
constexpr StockDoorRow kPivotHingeStock[] = {
    {.Width = 29.625f,
     .Height = 78.25f,
     .FirstHingeType = 4,
     .Part = "TV29578P38",
     .HingeDistance = 2},
};

constexpr GlassLimit kPivotHingeLimits[] = {
    {"KD", 200, 200},      {"Clear", 72, 130},  {"Rain", 72, 84},  {"Antique", 62, 94},
    {"Satenglas", 73, 96}, {"Bronze", 88, 126}, {"Grey", 88, 126}, {"ShowerGuard", 88, 126}};

// Swingara's lites turning on pivots, with their own stock lite
// and cut sizes; a lite too wide is cut turned.
const LiteRules kPivotHingeLites = [] {
    LiteRules r = kHingedLites;
    r.StockDoors = kPivotHingeStock;
    r.GlassLimits = kPivotHingeLimits;
    r.LitesMayTurn = true;
    r.HalfInchPanelGlasses = {};
    r.UnlistedGlassHeldToZero = true;
    r.PivotHinges = true;
    r.FrenchLeafDeduct = 0.25;
    return r;
}();

// Axlara's pivots: the header's top gap too, and the hinge distance from
// the glass edge in the series' range beside its tabbed or tabless notch.
const DoorDeductRules kPivotHingeDoorDeducts{
    .Boxes = {{"btmGap", "Space Below Door", "drBtmGap", .4375, &UnitState::drBtmGap},
              {"Deduct", "Width Deduction", "drDeduct", .375, &UnitState::drDeduct},
              {"topGap", "Top Deduct to Soffit", "drTopGap", .4375, &UnitState::drTopGap},
              {"HdrGap", "Top Deduct to Header", "drHdrGap", .125, &UnitState::drHdrGap},
              {"mNchHole", "Hole Diameter", "NchHole", .5, &UnitState::nchHole, 1},
              {"mNchSpan", "Hole Span", "NchSpan", 1.875, &UnitState::nchSpan, 1},
              {"mNchEdge", "Hole From Edge", "NchEdge", 1.25, &UnitState::nchEdge, 1},
              {.Control = "mHngEdge",
               .Label = "Hinge From Edge",
               .Key = "HngEdge",
               .Standard = 1.75,
               .Field = &UnitState::HngEdge,
               .Frame = 1,
               .RangeBySeries = true}},
    .NotchCaption = "Pivot Notch",
    .NotchTypes = {"Tabbed", "Tabless"},
    .NotchTypeKeepsSizes = true};

// The product tab: the pivot doors' with the pivot series and Axlara's
// finishes (in the start form's order).
const DefaultsRules kPivotHingeDefaults = [] {
    DefaultsRules r = PivotDoorsDefaultsRow();
    r.ProductTab = "Tevana Axlara";
    r.Door = &kPivotHingeDoorDeducts;
    r.DoorSeries.clear();
    for (const HingeSeries& s : kPivotSeries) r.DoorSeries.emplace_back(s.Caption);
    DefaultsField& series = *DefaultsFieldOf(r, "HingeType");
    series.Items = {"None"};
    for (const std::string& s : r.DoorSeries) series.Items.push_back(s);
    DefaultsFieldOf(r, "Color")->Items = {
        "None", "Chrome", "Brushed Nickel", "Oil-Rubbed Bronze", "Polished Nickel", "Matte Black"};
    return r;
}();

const DialogRules kPivotHingeDialogs{.OptionsCaption = "Tevana Axlara Options",
                                     .StockCustom = false,
                                     .MiterByChoiceAlone = true,
                                     .Defaults = &kPivotHingeDefaults,
                                     .ClampEdgeBox = true,
                                     .TransomList = false,
                                     .MinPullEdge = 1,
                                     .MinPullEdgeMessage = "Minimum c-pull from edge 1",
                                     .Pull6DefaultRise = true,
                                     .DeductHingeTypes = {1, 4}};

// The pages: the hinged door's, through the pivot doors' pages.
constexpr PageRules kPivotHingePages{};

}  // namespace

constexpr Program kAxlara{
    .Binary = suite::kAxlaraProgram.Binary,
    .Word = suite::kAxlaraProgram.Word,
    .Section = suite::kAxlaraProgram.Section,
    .FileType = suite::kAxlaraProgram.FileType,
    .Title = "Axlara",
    .MailSubject = "Tevana Axlara; ",
    .SubmitLabel = "Axlara (",
    .ExportTitle = "Save Axlara Data",
    .ExportFilter = "Axlara Files|*.xml",
    .PdfFile = "cutsheets/Axlara.pdf",
    .DataFile = "Quotes/AxlaraData.xml",
    .PageTitle = " Tevana Axlara ",
    .CoverUnitWord = "Axlara ",
    .UnitWord = "Axlara  ",
    .OrderCodeLetter = "P",
    .OwnFinishCode = 7,
    .OwnFinishLetter = "X",
    .Lites = &kPivotHingeLites,
    .Dialogs = &kPivotHingeDialogs,
    // Matte Black (7) prices from the columns
    // Swingara's code 13 has.
    .FinishColumns = {0, 2, 9, 8, 11, 12, 7, 14},
    .PowderCoatFinish = 7,
    // The glass detail print: the first cut-out picture alone, the next in pairs.
    .GlassDetailCutouts = {.X = 5200, .Y = 500, .SecondX = 7200},
    .Pages = &kPivotHingePages,
    .Series = kPivotSeries,
    .StandardGaps = {.BtmGap = .4375, .Deduct = .375, .TopGap = .4375, .HdrGap = .125},
    .StartReadsHingeEdge = false,
    .HalfInchRain = true,
    .CoatingHalvedBefore = "20130301"};

}  // namespace heavyglass
