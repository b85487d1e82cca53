// The start of every heavy-glass program (module SharedControls, Main): the
// "SA" check, the values that hold for the whole run, the hand-over Hubara
// left in the program's settings section, the one running copy (a later
// start, or Hubara with new work, reaches it and it takes the new
// hand-over), and the start form StartDoor. Until a product's own start form
// exists, StartDoor reports what was handed over. Used by apps/<program>.
#pragma once

#include <string>
#include <vector>

#include "heavyglass/common/state/dimensions.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"

namespace heavyglass {

// The profile of one heavy-glass program: what the five programs' shared
// code takes as plain data instead of testing a program's name. Fields
// that no built module reads yet stay null until their module comes.
struct Program {
    const char* Binary;       // the executable's name in the bin folder, its running-copy name
    const char* Word;         // program word: PDF subject, page-picture and mailed file names
    const char* Section;      // settings section
    const char* FileType;     // unit data files' FileType, quote rows' Form
    const char* Module;       // the unit-file module (modSwingara)
    const char* StartForm;    // the form the start opens
    const char* Title;        // the start form's caption
    const char* MailSubject;  // e-mail subject, ahead of the unit
    const char* SubmitLabel;  // submit argument, ahead of the unit
    const char* ExportTitle;  // the export dialog's title and filter
    const char* ExportFilter;
    const char* PdfFile;  // mailed and submitted files below the program folder
    const char* DataFile;
    // The shared modules' variation points.
    SharedControls::FractionRules Fractions;  // dimension texts
    const char* OrderCodeLetter;              // first letter of the order code
    int OwnFinishCode;                        // a finish code beyond the shared ones, -1 none
    const char* OwnFinishLetter;              // and its order-code letter
    const char* const* AllocationColors;      // by finish list position; null: always "0"
    int AllocationColorCount;
};

// Glidara's allocation colour codes of its three finishes' first two.
inline constexpr const char* kGlidaraAllocationColors[] = {"0", "9"};

inline constexpr Program kGlidara{"glidara",
                                  "Glidara",
                                  "DereVevo",
                                  "DereVevo",
                                  "modDereVevo",
                                  "StartDoor",
                                  "Roller Bypass",
                                  "Glidara; ",
                                  "Glidara (",
                                  "Save DereVevo Data",
                                  "DereVevo Files|*.xml",
                                  "cutsheets/Glidara.pdf",
                                  "Quotes/GlidaraData.xml",
                                  SharedControls::FractionRules::Glidara,
                                  nullptr,
                                  -1,
                                  nullptr,
                                  kGlidaraAllocationColors,
                                  2};
inline constexpr Program kSwingara{"swingara",
                                   "Swingara",
                                   "Swingara",
                                   "Swingara",
                                   "modSwingara",
                                   "StartDoor",
                                   "Swingara",
                                   "Tevana Hinge; ",
                                   "Swingara (",
                                   "Save Swingara Data",
                                   "Swingara Files|*.xml",
                                   "cutsheets/Swingara.pdf",
                                   "Quotes/SwingaraData.xml",
                                   SharedControls::FractionRules::Standard,
                                   "N",
                                   13,
                                   "H",
                                   nullptr,
                                   0};
inline constexpr Program kAxlara{"axlara",
                                 "Axlara",
                                 "Axlara",
                                 "Axlara",
                                 nullptr,
                                 "StartDoor",
                                 "Axlara",
                                 "Tevana Axlara; ",
                                 "Axlara (",
                                 "Save Axlara Data",
                                 "Axlara Files|*.xml",
                                 "cutsheets/Axlara.pdf",
                                 "Quotes/AxlaraData.xml",
                                 SharedControls::FractionRules::Standard,
                                 "P",
                                 7,
                                 "X",
                                 nullptr,
                                 0};
inline constexpr Program kTurnara{"turnara",
                                  "Turnara",
                                  "Turnara",
                                  "Turnara",
                                  nullptr,
                                  "StartDoor",
                                  "Turnara",
                                  "Tevana Pivot ; ",
                                  "Turnara (",
                                  "Save Turnara Data",
                                  "Turnara Files|*.xml",
                                  "cutsheets/Turnara.pdf",
                                  "Quotes/TurnaraData.xml",
                                  SharedControls::FractionRules::Standard,
                                  nullptr,
                                  -1,
                                  nullptr,
                                  nullptr,
                                  0};
inline constexpr Program kFixara{"fixara",
                                 "Fixara",
                                 "Fixara",
                                 "Fixara",
                                 nullptr,
                                 "StartDoor",
                                 "Fixara",
                                 "Tevana Hinge; ",
                                 "Fixara (",
                                 "Save PanelOnly Data",
                                 "PanelOnly Files|*.xml",
                                 "cutsheets/Fixara.pdf",
                                 "Quotes/FixaraData.xml",
                                 SharedControls::FractionRules::Standard,
                                 nullptr,
                                 -1,
                                 nullptr,
                                 nullptr,
                                 0};

// The knock message that tells a running copy to take the hand-over keys
// again.
inline constexpr const char* kHandOverMessage = "handover";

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
};
StartState& Start();

namespace SharedControls {

// The program folder, ending in "/".
std::string AppFolder();

// The start: `args` are the program's own arguments. Anything but exactly
// "SA" shows "This program cannot be run standalone." and ends the program
// before anything is read or written. A copy already running gets this
// start's knock (it takes the hand-over) and this one ends.
void Main(const Program& program, const std::vector<std::string>& args);

// Reads the user's hand-over keys and KillQuote of the program's section
// into Start(), then stores "False" under KillQuote.
void TakeHandOver();

// Takes the knocks waiting at the running copy (the host's event loop does
// it as they arrive); the number taken.
int ProcessHandOvers();

// Gives up the running-copy lock (at the end of the run; between tests).
void ReleaseRunningCopy();

}  // namespace SharedControls

// The start form: caption the program's title; reports the hand-over.
class StartDoor : public forms::Form {
  public:
    StartDoor();
    // Shows what Start() holds.
    void ShowHandOver();
    void Form_Activate() override;

    forms::Label& lblProduct = Add<forms::Label>("lblProduct", {.width = 6000});
    forms::Label& lblQuote = Add<forms::Label>("lblQuote", {.width = 6000});
    forms::Label& lblImport = Add<forms::Label>("lblImport", {.width = 6000});
    forms::Label& lblKill = Add<forms::Label>("lblKill", {.width = 6000});
    forms::CommandButton& cmdExit =
        Add<forms::CommandButton>("cmdExit", {.caption = "E&xit", .width = 1200});
};

// The program for the runners: its forms and its start.
forms::ProgramSpec ProgramSpecOf(const Program& program);

}  // namespace heavyglass
