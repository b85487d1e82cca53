// The profile of a heavy-glass program (Program): what the five programs'
// shared code takes as plain data, and the values of the run the start sets
// (Start(), RunningProgram()).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "heavyglass/common/profile/cutout_layout.h"
#include "heavyglass/common/profile/fraction_rules.h"
#include "heavyglass/common/profile/page_rules.h"
#include "suite/heavy_glass_programs.h"

namespace heavyglass {

struct LiteRules;
struct DialogRules;
struct VocabularyRules;

// A hinge series: its HngType, the prefix of its notch keys in the
// program's section (StdNchType .. StdHngEdge), its standard notch and hinge
// distance (the defaults of those keys), the leaf it is rated for and the
// note that says so.
struct HingeSeries {
    int32_t Type;
    const char* Caption;  // the series lists' entry
    const char* KeyPrefix;
    double Hole, Span, Edge, HingeEdge;
    double MaxWeight, MaxWidth;  // per leaf: pounds, inches
    const char* RatingNote;
    // The error lines of a leaf over its rating, each ended by the limit
    // checked and its unit (LoadRatingLine), and of a wall block's hinges
    // away from the series' distance.
    const char* WeightLine;
    const char* WeightUnit;
    const char* WidthLine;
    const char* WidthUnit;
    const char* WallBlockLine;
    // The hinge distance from the glass edge the deducts boxes take, and
    // the message that refuses one outside it.
    double HingeEdgeMin, HingeEdgeMax;
    const char* HingeEdgeRange;
};

// The door gaps of a new unit, which are also the standard ones.
struct DoorGaps {
    double BtmGap, Deduct, TopGap, HdrGap;
};

// The profile of one heavy-glass program: what the five programs' shared
// code takes as plain data instead of testing a program's name. A null row
// is the canonical one (RunningRow).
struct Program {
    // Who the program is (suite/heavy_glass_programs.h, as Hubara knows it):
    const char* Binary;    // the executable's name in the bin folder, its running-copy name
    const char* Word;      // program word: PDF subject, printed and mailed file names
    const char* Section;   // settings section, also the page pictures' word
    const char* FileType;  // unit data files' FileType, quote rows' Form
    const char* StartForm = "StartDoor";  // the form the start opens
    const char* Title;                    // the start form's caption
    const char* MailSubject;              // e-mail subject, ahead of the unit
    const char* SubmitLabel;              // submit argument, ahead of the unit
    const char* ExportTitle;              // the export dialog's title and filter
    const char* ExportFilter;
    const char* PdfFile;  // mailed and submitted files below the program folder
    const char* DataFile;
    // The cut sheet's words for the program: the pages' title ahead of the
    // number, and the unit line's lead on the cover and on the recap page
    // where the pages print no door style.
    const char* PageTitle = " Tevana Hinge ";
    const char* CoverUnitWord = "Swingara ";
    const char* UnitWord = "Swingara  ";
    // The cut-sheet viewer's return-address menu item and the caption of
    // its print-one menu.
    const char* ReturnEmailMenu = "mnuReturnAddress";
    const char* PrintOneCaption = "Print this page";
    // The shared modules' variation points; a program states only where it differs.
    SharedControls::FractionRules Fractions = SharedControls::FractionRules::Standard;
    // What a dimension entry's trailing "w" adds; 0: the unit's door deduct.
    double EntryWidthMark = 0;
    // An entry's trailing "w" adds that mark at all (the fixed-panel
    // program reads "30w" as no number).
    bool EntryHasWidthMark = true;
    // Metric output shows a negative length with its "-" (else as nothing).
    bool MetricNegatives = false;
    // The warnings of non-standard deducts go to the in-house users alone.
    bool NonStandardInHouseOnly = false;
    const char* OrderCodeLetter = nullptr;          // first letter of the order code
    int OwnFinishCode = -1;                         // a finish code beyond the shared ones, -1 none
    const char* OwnFinishLetter = nullptr;          // and its order-code letter
    int SecondFinishCode = -1;                      // a second finish of its own, -1 none
    const char* SecondFinishLetter = nullptr;       // and its order-code letter
    const char* const* AllocationColors = nullptr;  // by finish list position; null: always "0"
    int AllocationColorCount = 0;
    // The version of the glass lites (profile/lite_rules.h); null: Swingara's.
    const LiteRules* Lites = nullptr;
    // The version of the shared dialogs (profile/dialog_rules.h); null: Swingara's.
    const DialogRules* Dialogs = nullptr;
    // The version of the vocabulary (profile/vocabulary_rules.h); null: Swingara's.
    const VocabularyRules* Vocabulary = nullptr;
    // The price: finish codes in the order of the parts table's price
    // columns (kNoFinish for a column none of its finishes prices from);
    // the finish that carries the powder-coat charge (-1 none);
    // coating by one, two, three or more glazed lites, and its wash; the
    // share of the glass the list line shows.
    std::array<int, 8> FinishColumns = {0, 2, 9, 8, 11, 12, 13, 14};
    int PowderCoatFinish = -1;
    double PowderCoatCharge = 525;
    std::array<double, 3> CoatingCharges = {40, 70, 100};
    double WashCharge = 10;
    double ListGlassFactor = 1;
    // The parts view's glass prices: the surcharge they carry, and whether
    // the view leaves the glass out while the customer supplies it.
    double PartsViewGlassSurcharge = 1;
    bool PartsViewHidesCustomerGlass = false;
    // Where the glass detail view prints the cut-out pictures beside the
    // lite's drawing.
    CutoutLayout GlassDetailCutouts = {};
    // What the cut-sheet pages do differently (profile/page_rules.h); null:
    // the hinged door's pages.
    const PageRules* Pages = nullptr;
    // The unit has a door; the fixed-panel program's panels stand alone
    // and its slots may end "Open".
    bool HasDoor = true;
    // The unit line's phrase of the Hi channel at the wall; null: the
    // shared wording.
    const char* HiChannelAtWall = nullptr;
    // Glass from this length on gets its clamps 6 in from its ends (4 from 24).
    double ClampEdgeLong = 30;
    // The parts page prints a part's cut list longer than its column again
    // on the next line.
    bool RepeatsLongPartSize = false;
    // The hinge series whose notch settings and load ratings the shared
    // modules read; empty: the product keeps its own.
    std::span<const HingeSeries> Series = {};
    // The standard door gaps (the defaults of drBtmGap, drDeduct, drTopGap,
    // drHdrGap, and what the non-standard deduct warning tests; a top gap
    // below 0: any).
    DoorGaps StandardGaps = {.BtmGap = .375, .Deduct = .4375, .TopGap = .1875, .HdrGap = 0};
    // The start form takes the hinge distance of the settings (HngEdge).
    bool StartReadsHingeEdge = true;
    // The start form offers Rain in 1/2 glass too.
    bool HalfInchRain = false;
    // Warehouse "07" paid half the coating until this day ("yyyymmdd");
    // null: never.
    const char* CoatingHalvedBefore = nullptr;
};

// A price column no finish of a program prices from (no colour code is it).
inline constexpr int kNoFinish = -1000;

// The programs' profiles: Swingara's here, the shared modules' defaults;
// each other program's in its product folder (rules.cpp).
extern const Program kGlidara;
extern const Program kAxlara;
extern const Program kTurnara;
extern const Program kFixara;
inline constexpr Program kSwingara{.Binary = suite::kSwingaraProgram.Binary,
                                   .Word = suite::kSwingaraProgram.Word,
                                   .Section = suite::kSwingaraProgram.Section,
                                   .FileType = suite::kSwingaraProgram.FileType,
                                   .Title = "Swingara",
                                   .MailSubject = "Tevana Hinge; ",
                                   .SubmitLabel = "Swingara (",
                                   .ExportTitle = "Save Swingara Data",
                                   .ExportFilter = "Swingara Files|*.xml",
                                   .PdfFile = "cutsheets/Swingara.pdf",
                                   .DataFile = "Quotes/SwingaraData.xml",
                                   .OrderCodeLetter = "N",
                                   .OwnFinishCode = 13,
                                   .OwnFinishLetter = "H"};
// Values of the heavy-glass unit state that the start sets for the run.
struct StartState {
    const heavyglass::Program* Program = nullptr;
    std::string UserName;
    std::string ProgramFolder;  // ends in "/"
    std::string SettingsPath;
    bool InHouse = false;
    std::string PendingQuote;
    std::string PendingImport;
    bool DeleteAfterLoad = false;
    std::string CoatingTip;
    bool MatteBlackNoticeShown = false;  // Swingara tells it once a run
};
StartState& Start();
// The running program's profile; Swingara's before a start set one.
const Program& RunningProgram();

// The row `field` of `owner` points at, or `canonical` where there is no
// owner or it states none: a null row is the canonical one, which the floor
// that reads the row holds, so no lower floor needs a higher one's row.
template <class Owner, class Row>
const Row* RowOr(const Owner* owner, const Row* Owner::*field,
                 std::type_identity_t<const Row*> canonical) {
    return owner && owner->*field ? owner->*field : canonical;
}
// The running program's row of a rule table (`field` of its profile), or
// `canonical` before a start set a program.
template <class Row>
const Row* RunningRow(const Row* Program::*field, std::type_identity_t<const Row*> canonical) {
    return RowOr(Start().Program, field, canonical);
}

namespace SharedControls {

// The program folder, ending in "/".
std::string AppFolder();

}  // namespace SharedControls

}  // namespace heavyglass
