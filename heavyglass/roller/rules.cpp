// Glidara's rows: its profile and the lite, page, vocabulary and dialog rows
// it states its own way.
#include "heavyglass/roller/rules.h"

#include <array>

#include "heavyglass/common/dialogs/handles.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/profile/lite_rules.h"
#include "heavyglass/common/profile/page_rules.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/profile/vocabulary_rules.h"
#include "heavyglass/common/state/vocabulary.h"
#include "suite/heavy_glass_programs.h"

namespace heavyglass {

namespace {

// The clear 3/8 stock lites; the part numbers are the stock tables' codes.
constexpr StockDoorRow kRollerStock[] = {
    {.Width = 31, .Height = 75.625f, .Part = "DV31756C38"},
    {.Width = 31, .Height = 79.625f, .Part = "DV31796C38"},
};
// The KD row's figures, 200 and 200, lie above those of every other row here. Clear and Rain share
// the first figure, 72, and part at the second, 130 against 84, so neither row can stand in for
// the other.
constexpr GlassLimit kRollerLimits[] = {
    {"KD", 200, 200},  {"Clear", 72, 130},    {"Rain", 72, 84},        {"Bronze", 88, 126},
    {"Grey", 88, 126}, {"Satenglas", 73, 96}, {"ShowerGuard", 88, 126}};

// The stock pull of 18, 3 and 28 is written again as literals in ApplyStockLite, which compares
// the unit's cpSpan, cpEdge and cpRise with them before it sets them. Likewise the 31 width and
// the two heights of kRollerStock recur in stock_lites. A change on one side must be made on the
// other, or the table and the unit disagree.
const LiteRules kRollerLites{.StockDoors = kRollerStock,
                             .GlassLimits = kRollerLimits,
                             .LitesMayTurn = true,
                             .StockPullSpan = 18,
                             .StockPullEdge = 3,
                             .StockPullRise = 28,
                             .RollerDoor = true,
                             .RailHoles = true};

// The program's words in the title, no header pieces, the KD
// notes at the left margin, the cut-out pictures in one column (the door's lower and further
// left) and no cut-out note. Its unit description is the form's own.
constexpr CutoutLayout kRollerDoorCutouts{.X = 5800, .Y = 4500, .RowGap = 10, .Column = true};
// DoorCutouts is a pointer, so the layout it names has to outlive this row, which a
// namespace-scope constant does. The page tests fix several of these figures: the KD note at 255,
// the door's first template at 5800,4500 and no cut-out note on a glass page.
constexpr PageRules kRollerPages{.StyleTitle = false,
                                 .RainPhoneLine = true,
                                 .HeaderPieces = false,
                                 .PanelKdX = 255,
                                 .Cutouts = {.X = 7000, .Y = 3500, .RowGap = 10, .Column = true},
                                 .DoorCutouts = &kRollerDoorCutouts,
                                 .CutoutNote = false,
                                 .NotchTemplates = false};

// The handle names: towel bars with a finger pull, its own pulls above 28.
constexpr const char* kRollerLaterHandles[] = {
    "18\" Tbar w/FingerPull",
    "20\" Tbar w/FingerPull",
    "24\" Tbar w/FingerPull",
    "27\" Tbar w/FingerPull",
    "24\" Deluxe Tbar ",
    "30\" Deluxe Tbar ",
    "18\" Ladder Tbar ",
    "24\" Ladder Tbar ",
    "18\" BTB Tbar ",
    "24\" BTB Tbar ",
    "8\"C-Pull/18\"Tbar combo ",
    "8\"C-Pull/20\"Tbar combo ",
    "8\"C-Pull/24\"Tbar combo ",
    "18\" C-Pull ",
    "24\" C-Pull ",
    "18\" Ladder Pull ",
    "Finger Pull ",
    "6\" Single Sided Pull ",
    "8\" Single Sided Pull ",
    "18\" Single Sided Pull ",
    "20\" Single Sided Pull ",
    "24\" Single Sided Pull ",
    "27\" Single Sided Pull ",
    "8\" Mitered Pull ",
};
// Places matter here. Counted from zero, entry n of the later names lines up with code n + 16 of
// the dialog's list: "18\" C-Pull " at 13 is 29, "Finger Pull " at 16 is 32 and "8\" Mitered Pull
// " at 23 is 39. A name put in the middle would push all that follow off their codes, so new ones
// belong at the end.
constexpr auto kRollerHandles =
    SharedVariables::Joined(SharedVariables::kFirstHandles, kRollerLaterHandles);
// Same seals in the same order as kRollerStrikeSeals below; only the first is worded differently,
// "No Seal" against "None". Keep the two lists in step when a seal is added.
constexpr const char* kRollerSealNames[] = {"No Seal", "Bulb Seal", "Door Seal for 3/8"};
// The pull codes: 29 is a plain pull, 31 a ladder pull, 39 plain.
constexpr int kRollerPlainHandles[] = {-3, -2, -1, 0,  1,  3,  4,  5,  6,  7,  8,  10, 11,
                                       16, 17, 18, 19, 24, 25, 26, 27, 28, 29, 30, 39};
// No code stands in both this list and the plain one. 22 and 23 are the ladder towel bars, places
// 6 and 7 of the later names (6 + 16 = 22), and 31 is the ladder pull at place 15.
constexpr int kRollerLadderHandles[] = {9, 13, 15, 22, 23, 31};

// HandleFamilies is filled by position: plain, then the shared deluxe codes, then ladder. Swapping
// two would compile and put the handles in the wrong family. DoorLinePanels is stated once more in
// kRollerDialogs, and both have to say the same.
const VocabularyRules kRollerVocabulary{
    .HandleNames = kRollerHandles,
    .StrikeSeals = kRollerSealNames,
    .HandleFamilies = {kRollerPlainHandles, kDeluxeHandles, kRollerLadderHandles},
    .ReturnsOnlyLayout = true,
    .DoorLinePanels = true};

// The options dialog's strike seals.
constexpr const char* kRollerStrikeSeals[] = {"None", "Bulb Seal", "Door Seal for 3/8"};

// The handle list: no back-to-back bars; its 29 to 31 are long pulls, its 32 the
// finger pull, and single-sided pulls follow.
constexpr HandleItem kFingerPull[] = {{"Finger Pull", 32, HandlePlacement::Knob}};
// The mitered pull has the last code, 39, yet is listed beside the other 8 inch pull: a handle's
// place in the list does not follow from its code.
constexpr HandleItem kRollerEightInch[] = {{"8\" Crescent Pull", 8, HandlePlacement::Pull8},
                                           {"8\" Mitered Pull", 39, HandlePlacement::Pull8}};
// The placement goes by the pull's length and not by its kind, so the 18 inch C-pull, ladder pull
// and single-sided pull all use CPull18. The codes skip 32, which kFingerPull holds.
constexpr HandleItem kRollerLast[] = {{"18\" C-Pull", 29, HandlePlacement::CPull18},
                                      {"24\" C-Pull", 30, HandlePlacement::CPull24},
                                      {"18\" Ladder-Pull", 31, HandlePlacement::CPull18},
                                      {"6\" SingleSided-Pull", 33, HandlePlacement::Pull6},
                                      {"8\" SingleSided-Pull", 34, HandlePlacement::Pull8},
                                      {"18\" SingleSided-Pull", 35, HandlePlacement::CPull18},
                                      {"20\" SingleSided-Pull", 36, HandlePlacement::CPull20},
                                      {"24\" SingleSided-Pull", 37, HandlePlacement::CPull24},
                                      {"27\" SingleSided-Pull", 38, HandlePlacement::CPull27}};

// The size is stated by hand: 1 finger pull, 2 eight inch pulls and 9 last ones make 12 rows of
// its own, and the three shared runs bring the other 29. A row added to any part means a new count
// here.
constexpr std::array<HandleItem, 41> kRollerHandleItems =
    Handles::Join(Handles::Runs::kCustomerAndKnobs, kFingerPull, Handles::Runs::kShortPulls,
                  kRollerEightInch, Handles::Runs::kCombosAndBars, kRollerLast);

// PullSpan and PullRise are texts, but must agree with the numbers 18 and 28 of kRollerLites.
// StrikeSealDefault has to be spelled as its entry in kRollerStrikeSeals. Of kRollerDefaults,
// defined in another source file, only the address is taken, so it does not matter which of the
// two files is initialised first.
const DialogRules kRollerDialogs{.OptionsCaption = "Glidara Options",
                                 .OptionsContinueName = "Continue",
                                 .Soffit = false,
                                 .MiterModes = false,
                                 .ReverseCaption = "Reverse Miter",
                                 .StockCustom = false,
                                 .Slot0ButtressFromDoorPanel = true,
                                 .SaveOverrideUsers = "SaveEntryErrors",
                                 .Defaults = &kRollerDefaults,
                                 .DoorLinePanels = true,
                                 .RailCutInstructions = true,
                                 .LevelHeadMovement = false,
                                 .PullSpan = "18",
                                 .PullRise = kRollerPullRise,
                                 .EdgeMin = 6,
                                 .EdgeMax = 10,
                                 .TransomList = false,
                                 .MinPullEdge = 1,
                                 .MinPullEdgeMessage = "Minimum c-pull from edge 1",
                                 .Pull6DefaultRise = true,
                                 .Handles = kRollerHandleItems,
                                 .PullRiseOf = Handles::RollerPullRise,
                                 .TowelBarAsksEdge = false,
                                 .StrikeSeals = kRollerStrikeSeals,
                                 .StrikeSealDefault = "Door Seal for 3/8",
                                 .SwingDoorBoxes = false,
                                 .GuideAndFSeal = true,
                                 .BevelClosesFront = true,
                                 .HingeEdgeCaption = "Panel clamps from top/btm edge",
                                 .LevelHeightFirst = true};

// The allocation colour codes of its three finishes' first two.
constexpr const char* kGlidaraAllocationColors[] = {"0", "9"};

}  // namespace

// A constexpr object at namespace scope is private to its source file unless an extern declaration
// comes first, so the header declaring it must stay included for others, such as the tests, to
// name it. The rows above may be plain const because only their addresses enter here.
// AllocationColorCount is counted by hand and must match kGlidaraAllocationColors. The two spaces
// ending UnitWord are part of the printed title, as in "Glidara  Polished Stainless  Rain".
constexpr Program kGlidara{.Binary = suite::kGlidaraProgram.Binary,
                           .Word = suite::kGlidaraProgram.Word,
                           .Section = suite::kGlidaraProgram.Section,
                           .FileType = suite::kGlidaraProgram.FileType,
                           .Title = "Roller Bypass",
                           .MailSubject = "Glidara; ",
                           .SubmitLabel = "Glidara (",
                           .ExportTitle = "Save DereVevo Data",
                           .ExportFilter = "DereVevo Files|*.xml",
                           .PdfFile = "cutsheets/Glidara.pdf",
                           .DataFile = "Quotes/GlidaraData.xml",
                           .PageTitle = " Glidara ",
                           .CoverUnitWord = "Glidara ",
                           .UnitWord = "Glidara  ",
                           .ReturnEmailMenu = "mnuReturnEmail",
                           .PrintOneCaption = "Print this one",
                           .Fractions = SharedControls::FractionRules::SixteenthGrid,
                           .OrderCodeLetter = "Q",
                           .AllocationColors = kGlidaraAllocationColors,
                           .AllocationColorCount = 2,
                           .Lites = &kRollerLites,
                           .Dialogs = &kRollerDialogs,
                           .Vocabulary = &kRollerVocabulary,
                           .GlassDetailCutouts = {.X = 5800, .Y = 1500, .Column = true},
                           .Pages = &kRollerPages,
                           .ClampEdgeLong = 35,
                           .RepeatsLongPartSize = true};

}  // namespace heavyglass
