/*
 * Runs the start form from the dealer's first entry to the opening of the product form. The
 * constructor and the Wire methods attach handlers that check the boxes and write choices into the
 * shared unit, while the defaults, the stock doors and a waiting hand-over feed the same boxes and
 * unit. ValidateEntries, supplied by the derived form, rebuilds txtError, and a "!" in that text
 * is the sign by which Continue refuses to go on. Continue opens the product form before it
 * unloads this one.
 */
#include "heavyglass/common/form/start_form.h"

#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/form/start.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/sys/processes.h"
#include "platform/sys/single_instance.h"
#include "platform/sys/temp_files.h"
#include "suite/setting_values.h"

namespace heavyglass {

namespace {

// Colours are written blue, green, red: 0xC0EEFF is blue C0, green EE, red FF.
constexpr int kHalfInchColor = 0xC0EEFF;      // light orange
constexpr int kThreeEighthsColor = 0xC0FFFF;  // light yellow
constexpr int kEnter = 13;

// Zeroing the key through the reference cancels the character; other keys pass unchanged.
void SwallowEnter(forms::TextBox& box) {
    box.KeyPress = [](int& key) {
        if (key == kEnter) key = 0;
    };
}

}  // namespace

void ClearHandOverKey(const char* suffix, const std::string& taken) {
    const StartState& s = Start();
    if (!s.Program || taken.empty()) return;
    const std::string key = s.UserName + suffix;
    suite::TellUnlessStored(
        modINI::UpdateIni(s.Program->Section, key, "", s.SettingsPath,
                          [&](const std::string& current) -> std::optional<std::string> {
                              // The comparison is made here, against the value current at the
                              // write. With `taken` "1041" and the key already at "1042", nullopt
                              // leaves "1042" standing.
                              if (current != taken) return std::nullopt;
                              return std::string();
                          }),
        s.Program->Section, key, s.SettingsPath);
}

// Called from the initializer of cmdExit, while the form's members are still being built, so the
// buttons are added between cmdContinue and Reprints2.
forms::ControlArray<forms::CommandButton>& StartFormFrame::AddExitButtons(forms::Form& form) {
    form.Add<forms::CommandButton>("cmdExit",
                                   {.caption = "Exit", .index = 0, .sameRow = true, .width = 1200});
    form.Add<forms::CommandButton>(
        "cmdExit", {.caption = "&Back to Main Menu", .index = 1, .sameRow = true, .width = 2000});
    return form.ArrayOf<forms::CommandButton>("cmdExit");
}

// The controls already exist when this body runs, as the member initializers add them. Those ask
// RunningProgram() whether there is a door, so the running program must be known before a start
// form is constructed.
StartFormFrame::StartFormFrame(std::string caption) : Form("StartDoor", std::move(caption)) {
    EnterMovesFocus();
    txtError.SetMultiLine(true);
    txtError.SetLocked(true);
    txtError.SetForeColor(0x0000FF);
    txtError.SetFontBold(true);
    txtError.SetToolTipText("(must be corrected)");
    txtError.SetText("Errors\r\n");
    txtError.SetVisible(false);
    lblNote.SetForeColor(0x0000FF);
    cmbColor.SetStyle(forms::ComboStyle::DropdownList);
    cmbDrGlass.SetStyle(forms::ComboStyle::DropdownList);
    for (forms::TextBox* box : {&txtDoorWidth, &txtDrHeight, &txtUnitHeight}) {
        SwallowEnter(*box);
        // Selects the whole entry, so that typing replaces it.
        box->GotFocus = [box] {
            box->SetSelStart(0);
            box->SetSelLength(basic::Len(box->Text()));
        };
    }
    // The door height gets its LostFocus in WireHeights, because leaving that box also opens the
    // unit height.
    txtDoorWidth.LostFocus = [this] { DimensionLeft(txtDoorWidth, "Width Not a valid 16th"); };
    txtUnitHeight.LostFocus = [this] { DimensionLeft(txtUnitHeight, "Height Not a valid 16th"); };
    opt38.Click = [this] { ThicknessClicked(true); };
    opt12.Click = [this] { ThicknessClicked(false); };
    ckThold.Click = [this] {
        SharedVariables::Unit().Threshold = ckThold.Value() == forms::vbChecked;
        ThresholdChanged();
    };
    cmdContinue.Click = [this] { Continue(); };
    for (int i : {0, 1}) cmdExit(i).Click = [this] { Exit(); };
    mnuExit.Click = [this] { Exit(); };
    mnuDefaults.Click = [] { ShowDefaultsDialog(); };
    mnuOpen.Click = [this] { Import(); };
    Reprints2.Click = [] {
        // Not started where another user of a shared folder could have put it.
        const std::string program = Start().ProgramFolder + "cutsheets/Ostrel.exe";
        if (sys::ChangeableByOthers(program).empty())
            basic::IgnoringErrors([&program] { sys::StartProgram({program}); });
    };
    FillGlassList();
}

void StartFormFrame::ApplyStartDefaults() {
    UnitState& u = SharedVariables::Unit();
    const std::string section = RunningProgram().Section;
    const DialogRules& pull = RunningDialogs();
    using Settings::Number;
    using Settings::Text;
    u.MetricOutput = Settings::Switch(modINI::kGeneral, "MetricOutput", "0");
    u.BothOutput = Settings::Switch(modINI::kGeneral, "BothOutput", "0");
    const std::string type = Text(section, "Type", "3/8");
    // The thickness is set ahead of the glass because the glass list depends on it: 1/2 offers
    // Rain only where the program has HalfInchRain. A stored type other than these two sets
    // neither option.
    if (type == "3/8") opt38.SetValue(true);
    if (type == "1/2") opt12.SetValue(true);
    const std::string glass = Text(section, "DoorG", "None");
    // An error from setting the glass is dropped here, so the defaults below are still read.
    if (glass != "None") basic::IgnoringErrors([&] { cmbDrGlass.SetText(glass); });
    // Without a door the height is the unit's, and there is no pull.
    const bool door = RunningProgram().HasDoor;
    const std::string height = Text(section, "DoorH", "None");
    if (height != "None") (door ? txtDrHeight : txtUnitHeight).SetText(height);
    if (door) {
        // For a program without a door these four keep whatever the unit already holds.
        u.cpSpan = static_cast<float>(Number(section, "Span", pull.PullSpan));
        u.tbSpan = static_cast<float>(Number(section, "TBar", "0"));
        u.cpEdge = static_cast<float>(Number(section, "Edge", pull.PullEdge));
        u.cpRise = static_cast<float>(Number(section, "Rise", pull.PullRise));
    }
    if (RunningProgram().StartReadsHingeEdge)
        u.HngEdge = Settings::WholeNumber(section, "HngEdge", "8");
    u.manualClamps = Settings::Switch(section, "ManualClamps", "0");
}

void StartFormFrame::ApplyDoorDefaults() {
    // "No Handle / No holes in glass".
    constexpr int kNoHandle = 6;
    UnitState& u = SharedVariables::Unit();
    const Program& p = RunningProgram();
    const int color = Settings::WholeNumber(p.Section, "Color", "0");
    // The stored number is the list position plus 1: 3 selects index 2, and 0 means no default.
    // The finish list must be filled first (WireFinishAndGlass); on an empty list ListCount is 0
    // and each stored finish is passed over.
    if (color > 0 && color <= cmbColor.ListCount()) cmbColor.SetListIndex(color - 1);
    const std::string width = Settings::Text(p.Section, "DoorW", "None");
    if (width != "None") txtDoorWidth.SetText(width);
    // The defaults dialog keeps "None" as its word: a door without a handle.
    u.DoorHandle = Settings::Text(p.Section, "CPull", "11") == "None"
                       ? kNoHandle
                       : Settings::WholeNumber(p.Section, "CPull", "11");
    u.drDeduct = Settings::Number(p.Section, "drDeduct", basic::Str(p.StandardGaps.Deduct));
}

void StartFormFrame::WireHeights(std::string unitNote) {
    // Each change of the door height overwrites the unit height, so a differing unit height has to
    // be entered after it.
    txtDrHeight.Change = [this] { txtUnitHeight.SetText(txtDrHeight.Text()); };
    txtDrHeight.LostFocus = [this] {
        if (!SharedControls::AcceptSixteenth(txtDrHeight, "Height Not a valid 16th", "0")) return;
        txtUnitHeight.SetEnabled(true);
        lblNote.SetCaption("Unit Height applies to panels. ");
        ValidateEntries();
    };
    // The select-all handler from the constructor is kept and run first; plain assignment would
    // lose it.
    auto unitGotFocus = txtUnitHeight.GotFocus;
    txtUnitHeight.GotFocus = [this, unitGotFocus, unitNote = std::move(unitNote)] {
        if (unitGotFocus) unitGotFocus();
        txtUnitHeight.SetEnabled(true);
        lblNote.SetCaption(unitNote);
    };
}

// StartStockDoor is set before EnterStockDoor, whose Continue may already open the product form.
// StockLiteIndex follows once that returns, even when the entry checks held the form back.
void StartFormFrame::TakeStockDoor(forms::OptionButton& option, int i) {
    UnitState& u = SharedVariables::Unit();
    u.StartStockDoor = i;
    EnterStockDoor(option);
    u.StockLiteIndex = i;
}

void StartFormFrame::EnterStockDoor(forms::OptionButton& option) {
    opt38.SetValue(true);
    basic::IgnoringErrors([this] { cmbDrGlass.SetText("Clear"); });
    // The caption carries the size: "28 x 76" splits into "28" for the width and "76" for the
    // height. A caption that does not give exactly two parts leaves both boxes as they were.
    const std::vector<std::string> parts = basic::Split(option.Caption(), " x ");
    if (parts.size() == 2) {
        txtDoorWidth.SetText(basic::Str(SharedControls::ParseFraction(parts[0])));
        txtDrHeight.SetText(basic::Str(SharedControls::ParseFraction(parts[1])));
    }
    Continue();
    if (IsLoaded()) option.SetValue(false);
}

bool StartFormFrame::TakeStartHandOver() {
    // The hand-over of the start is taken once; it then lives in the unit.
    UnitState& u = SharedVariables::Unit();
    StartState& s = Start();
    // The three values move together, so a new quote without a file also blanks an older
    // PendingImport in the unit. With nothing new the unit is left alone, and work it still holds
    // makes the result true again.
    if (!s.PendingQuote.empty() || !s.PendingImport.empty()) {
        u.CurrentQuote = std::exchange(s.PendingQuote, "");
        u.PendingImport = std::exchange(s.PendingImport, "");
        u.DeleteAfterLoad = std::exchange(s.DeleteAfterLoad, false);
    }
    return !u.CurrentQuote.empty() || !u.PendingImport.empty();
}

void StartFormFrame::ShowUsersCommands() {
    const bool inHouse = Start().InHouse;
    Reprints2.SetVisible(inHouse);
    mnuDefaults.SetVisible(!inHouse);
}

// Reads opt12 whichever option was clicked, so one assignment gives all four flags the same
// thickness.
void StartFormFrame::ThicknessClicked(bool check) {
    UnitState& u = SharedVariables::Unit();
    u.TvnHalf = u.LPnlHalf = u.RPnlHalf = u.TvnPnlHalf = opt12.Value();
    RefreshGlassList();
    if (check) ValidateEntries();
}

// Rain comes last so that KD stays at 0 and Clear at 1 for either thickness; the unit stores the
// glass by this position.
void StartFormFrame::FillGlassList() {
    cmbDrGlass.Clear();
    cmbDrGlass.AddItem("KD");
    cmbDrGlass.AddItem("Clear");
    if (!opt12.Value() || RunningProgram().HalfInchRain) cmbDrGlass.AddItem("Rain");
}

void StartFormFrame::RefreshGlassList() {
    // The choice is read before the refill clears it. If the new list lacks it, as Rain can be
    // missing at 1/2, nothing is selected again.
    const std::string glass = cmbDrGlass.Text();
    FillGlassList();
    Frame1.SetBackColor(opt12.Value() ? kHalfInchColor : kThreeEighthsColor);
    for (int i = 0; i < cmbDrGlass.ListCount(); ++i)
        if (cmbDrGlass.List(i) == glass) cmbDrGlass.SetListIndex(i);
}

void StartFormFrame::DimensionLeft(forms::TextBox& box, const char* message) {
    if (SharedControls::AcceptSixteenth(box, message, "0")) ValidateEntries();
}

// The heading has no "!", so it alone keeps the box hidden. Lines in `ownLines` need a "!" to show
// the box and to stop Continue.
void StartFormFrame::ShowEntryErrors(const std::string& ownLines) {
    // "0" counts as missing because it is what a refused dimension leaves in its box.
    auto missing = [](const std::string& t) { return t.empty() || t == "0"; };
    std::string text = "Errors: \r\n" + ownLines;
    if (cmbColor.ListIndex() < 0) text += "! Select Color.\r\n";
    if (cmbDrGlass.ListIndex() < 0) text += "! Select Door Glass.\r\n";
    if (missing(txtDoorWidth.Text())) text += "! Enter Door Width.\r\n";
    if (missing(txtDrHeight.Text())) text += "! Enter Door Height.\r\n";
    if (missing(txtUnitHeight.Text())) text += "! Enter Unit Height.\r\n";
    txtError.SetText(text);
    txtError.SetVisible(basic::InStr(text, "!") > 0);
}

// The checks run afresh here, so the answer rests on the present entries and not on what txtError
// last said.
bool StartFormFrame::CheckErrors() {
    UnitState& u = SharedVariables::Unit();
    u.EntryErrorFlag = 0;
    ValidateEntries();
    if (basic::InStr(txtError.Text(), "!") == 0) return false;
    u.EntryErrorFlag = 1;
    forms::MsgBox("Correct errors before continuing");
    return true;
}

void StartFormFrame::Continue() {
    if (CheckErrors()) return;
    // The product form is shown while this form is still loaded, since TakeStartEntries looks for
    // an open StartDoor to copy from.
    ShowProductForm();
    Unload();
}

void StartFormFrame::Exit() {
    // The knock and the unload are guarded separately, so a failed knock still lets the form
    // close.
    basic::IgnoringErrors(
        [] { sys::SingleInstance::NotifyRunning("hubara", Start().ProgramFolder); });
    basic::IgnoringErrors([this] { Unload(); });
}

// Holds references to controls that the form owns, so this object must not be used after the form
// is gone.
DoorStyleStart::DoorStyleStart(StartFormFrame& form, std::span<const char* const> styles,
                               std::function<void()> chosen)
    : lblDoorStyle(form.Add<forms::Label>(
          "lblDoorStyle",
          {.in = &form.Frame1, .caption = "Door Installation Style", .width = 2200})),
      DoorStyle(form.Add<forms::ComboBox>("DoorStyle",
                                          {.in = &form.Frame1, .sameRow = true, .width = 2400})),
      Frame3(form.Add<forms::Frame>("Frame3", {.caption = "3/8 CLEAR STOCK DOOR"})) {
    DoorStyle.SetStyle(forms::ComboStyle::DropdownList);
    for (const char* style : styles) DoorStyle.AddItem(style);
    DoorStyle.Click = std::move(chosen);
}

void DoorStyleStart::CloseOptionsDialog() {
    UnitState& u = SharedVariables::Unit();
    if (!u.OptionsConfirmed) return;
    // Walks a copy of the list, because unloading a form can change the host's own list during the
    // loop.
    for (forms::Form* f : std::vector<forms::Form*>(forms::host().OpenForms()))
        if (basic::LCase(f->Name()) == "frmoptions") basic::IgnoringErrors([f] { f->Unload(); });
    u.OptionsConfirmed = false;
}

// `names` is read at once, but the Click handler keeps `codes` as a view, so the array behind it
// must outlive the form. The two run in parallel: choosing position 2 stores codes[2], and a
// position without a code leaves ColorCode unchanged.
void StartFormFrame::WireFinishAndGlass(std::span<const char* const> names,
                                        std::span<const int> codes) {
    for (const char* c : names) cmbColor.AddItem(c);
    cmbColor.Click = [this, codes] {
        const int i = cmbColor.ListIndex();
        if (i >= 0 && i < static_cast<int>(codes.size()))
            SharedVariables::Unit().ColorCode = codes[i];
        ValidateEntries();
    };
    cmbDrGlass.Click = [this] {
        SharedVariables::Unit().DoorGlassIndex = cmbDrGlass.ListIndex();
        ValidateEntries();
    };
}

}  // namespace heavyglass
