// Fixara's rows: its profile and the lite, page and dialog rows it states
// its own way.
#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/profile/cutout_layout.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/profile/lite_rules.h"
#include "heavyglass/common/profile/page_rules.h"
#include "heavyglass/common/profile/program.h"
#include "suite/heavy_glass_programs.h"

namespace heavyglass {

namespace {

// The fixed panels are held to the door glass's limits, and KD glass to 200.
constexpr GlassLimit kPanelLimits[] = {
    {"KD", 200, 200},    {"Clear", 72, 130}, {"Rain", 72, 84},      {"Antique", 62, 94},
    {"Bronze", 88, 126}, {"Grey", 88, 126},  {"Satenglas", 73, 96}, {"ShowerGuard", 88, 126}};

const LiteRules kPanelLites{.StockDoors = {},
                            .GlassLimits = kPanelLimits,
                            .UnlistedGlassHeldToZero = true,
                            .HalfInchPanelGlasses = kHalfInchGlassesNoSatenglas,
                            .MinWidthPanelWording = true,
                            .InnerEndAtWall = true,
                            .LandscapeBodies = true};

const DialogRules kPanelDialogs{.OptionsCaption = "Panel Only Options",
                                .OptionsContinueName = "Continue",
                                .ButtressPlumb1 = false,
                                .NotchedButtressOnButtressStep = false,
                                .Defaults = &kGeneralOnlyDefaults,
                                .TowelBarsByHandle = false,
                                .TowelBarMargin = 2,
                                .TowelBarCenterVertically = true,
                                .EdgeMin = 6,
                                .EdgeMax = 10,
                                .HingeEdgeCaption = "Panel clamps from top/btm edge"};

// The pages: Turnara's with the program's words in place of a door style,
// no door between the sides but the clamps' edge distance and the unit
// height, and the 1/2-inch note in the banner.
constexpr PageRules kPanelPages = [] {
    PageRules r = kUnhingedPages;
    r.StyleTitle = false;
    r.PartsFontSize = 9;
    r.HalfInchNote = "with 1/2\" panels";
    r.LeftWall = " Left wall: ";
    r.RightWall = " Right wall: ";
    r.SkipsAngledWalls = true;
    r.KdAfterCorner = true;
    return r;
}();

}  // namespace

constexpr Program kFixara{.Binary = suite::kFixaraProgram.Binary,
                          .Word = suite::kFixaraProgram.Word,
                          .Section = suite::kFixaraProgram.Section,
                          .FileType = suite::kFixaraProgram.FileType,
                          .Title = "Fixara",
                          .MailSubject = "Tevana Panel; ",
                          .SubmitLabel = "Fixara (",
                          .ExportTitle = "Save PanelOnly Data",
                          .ExportFilter = "PanelOnly Files|*.xml",
                          .PdfFile = "cutsheets/Fixara.pdf",
                          .DataFile = "Quotes/FixaraData.xml",
                          .PageTitle = " Tevana Panel ",
                          .CoverUnitWord = "Fixara ",
                          .UnitWord = "Fixara  ",
                          .EntryHasWidthMark = false,
                          .NonStandardInHouseOnly = true,
                          .OwnFinishCode = 13,
                          .OwnFinishLetter = "H",
                          .Lites = &kPanelLites,
                          .Dialogs = &kPanelDialogs,
                          .GlassDetailCutouts = kOneColumnDetailCutouts,
                          .Pages = &kPanelPages,
                          .HasDoor = false};

}  // namespace heavyglass
