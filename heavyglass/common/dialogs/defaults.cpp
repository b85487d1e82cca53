/*
 * Builds the product and door tabs of the defaults dialog from a DefaultsRules table and keeps
 * their values in the running program's section of the settings file. The rows at the top describe
 * fields by key, control, form and default; the constructor turns them into controls whose
 * handlers write a value as soon as it is chosen or validated. Loading goes the other way, with
 * loading_ raised so that filling the controls does not write back. The door tab also works on the
 * notch sizes kept per hinge series, and borrows the unit's fields to paint the notch. Reset
 * deletes the stored keys and loads again, so the standard values show.
 */
#include "heavyglass/common/dialogs/defaults.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "heavyglass/common/dialogs/deduct_rows.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/choice_lists.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"
#include "platform/ini/ini.h"
#include "suite/setting_values.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// Built on first use: the products' rows build on Swingara's when their
// library starts, which may be before this one's.
const std::vector<std::string>& Channels() {
    // The channel fields are kept as text, so these spellings are what the settings file holds and
    // what loading searches for. Reordering them is harmless, but a renamed entry no longer
    // matches a value stored earlier.
    static const std::vector<std::string> channels{"No Default",  "None",        "Hi Profile",
                                                   "Low Profile", "Panel Clips", "Panel Clamps"};
    return channels;
}
// Shown as the tip of the fields whose rows carry it, on the label and on the list alike.
constexpr const char* kStartOver = "Start over to change this field";

// The position in this list is the stored code, so "None" must stay first: code 0 is no series,
// code 1 the first name in kHingeSeriesNames, and so on.
std::vector<std::string> HingeSeriesItems() {
    std::vector<std::string> items{"None"};
    for (const char* s : kHingeSeriesNames) items.emplace_back(s);
    return items;
}

// Indexed by SeriesOf and put before the notch keys, so each series keeps its own notch:
// "StdNchType" beside "HdNchType".
constexpr const char* kSeriesPrefix[] = {"Std", "Hd"};

// A position outside the list clears the choice instead of being passed on, so a stored code of 9
// in a list of three entries shows nothing chosen.
void Select(forms::ComboBox& list, int position) {
    list.SetListIndex(position >= 0 && position < list.ListCount() ? position : -1);
}

std::string CheckText(const forms::CheckBox& box) { return box.Value() ? "1" : "0"; }

// A number box left: rounded to the whole inch (halves to the even one).
std::string WholeText(double v) { return basic::Str(basic::Round(v)); }

// Settings are plain text that may hold anything. Callers pick a fallback that suits them: 0 for a
// check or a notch size, -1 where unreadable text has to be told apart from a real zero.
double Number(const std::string& text, double fallback) {
    return basic::IsNumeric(text) ? basic::CDbl(text) : fallback;
}

// The length is compared first because a shorter text would make the unsigned start position wrap
// around and substr throw.
bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           basic::EqualsNoCase(text.substr(text.size() - end.size()), end);
}

// A missing list, no choice and the first entry all count as series 0, so the result can index
// kSeriesPrefix without a further check.
int SeriesOf(const forms::ComboBox* list) { return list && list->ListIndex() == 1 ? 1 : 0; }

}  // namespace

namespace {

// A box of a product tab by its key, control, label and tip.
struct FieldRow {
    // Plain character pointers let the tables of these rows be constexpr.
    const char *key, *control, *label, *tip;
};
// Fills in just the members that the small tables vary; the range, message and offset members keep
// the defaults of DefaultsField.
DefaultsField FieldOf(const FieldRow& r, Stored form, int column, const char* value,
                      std::vector<std::string> items = {}) {
    return {.Key = r.key,
            .Control = r.control,
            .Label = r.label,
            .Form = form,
            .Items = std::move(items),
            .Default = value,
            .Column = column,
            .Tip = r.tip};
}

}  // namespace

// The measure's number picks the row, so the rows must stand in the order of the enum. All three
// are whole-inch text boxes in column 1, and only the default differs by caller.
DefaultsField PullMeasureField(PullMeasure measure, const char* value) {
    static constexpr FieldRow kRows[] = {
        {"Span", "sSpan", "Span of C-pull", "Whole inches only"},
        {"Edge", "sEdge", "C-pull from strike edge", "Whole inches only"},
        {"Rise", "sRise", "C-pull from bottom edge", "Whole inch to lower hole"}};
    return FieldOf(kRows[static_cast<int>(measure)], Stored::Whole, 1, value);
}

// As with the pull measures, the enum's number is the row index. The caller gives the items
// because the top slide-in offers fewer profiles than the wall and bottom channels.
DefaultsField ChannelDefaultField(ChannelDefault edge, std::vector<std::string> items,
                                  const char* value) {
    static constexpr FieldRow kRows[] = {
        {"WallChanN", "noWall", "Wall U-Channel", ""},
        {"BtmChanN", "noBtm", "Bottom U-Channel", ""},
        {"TopSlideIn", "noTop2", "Top U-Channel", "For panel to Soffit Slide In only"}};
    return FieldOf(kRows[static_cast<int>(edge)], Stored::Text, 2, value, std::move(items));
}

// Returned by value so that another product can take a copy and change it, as
// PivotDoorsDefaultsRow does. Each Default is written in the stored form, not as a list position:
// C-Pull's "11" with Offset 1 stands for position 12, the 8" C-Pull at the end of its list. For an
// Index field, a new item anywhere but at the end changes the meaning of codes already stored.
DefaultsRules HingedDefaultsRow() {
    return {
        .ProductTab = "Tevana Hinge",
        .TevanaFactorCaption = "Tevana Hinge",
        .DoorTab = true,
        .Fields =
            {{"HingeType", "sHingeT", "Hinge Series", Stored::Index, HingeSeriesItems(), "0"},
             {"TransType", "cmbTrans", "Transom", Stored::Index, {"Fixed", "Operable", "Ask"}, "2"},
             {"Color",
              "sColor",
              "Color",
              Stored::Index,
              {"None", "Chrome", "Polished Brass", "Brushed Nickel", "Oil-Rubbed Bronze",
               "Polished Nickel", "Matte Black"},
              "0"},
             {"DoorG", "sDoorG", "Door Glass", Stored::Text, {"None", "KD", "Clear"}},
             {"Type", "sType", "GlassWeight", Stored::Text, {"3/8", "1/2"}, "3/8"},
             {"DoorW", "sDoorW", "Door Width", Stored::Dimension, {"None", "28.4375"}},
             {"DoorH", "sDoorH", "Door Height", Stored::Dimension, {"None", "72", "78"}},
             {"DrDam", "sDrDam", "Door Dam", Stored::Text, {"None", "Acrylic", "Metal"}, "None", 1},
             {"HSeal",
              "sHSeal",
              "Hinge Seal",
              Stored::Text,
              {"None", "Bulb Seal", "V-Seal", "L-Seal", "Wall Seal"},
              "None",
              1},
             {"SSeal",
              "sSSeal",
              "Strike Seal",
              Stored::Text,
              {"None", "Bulb Seal", "V-Seal", "L-Seal", "h-Seal", "P135SJ", "P180SJ"},
              "None",
              1},
             {"Sweep",
              "sSweep",
              "Door Sweep",
              Stored::Text,
              {"None", "Dual Wipe", "Stick-On", "H-Wipe"},
              "Dual Wipe",
              1},
             {.Key = "CPull",
              .Control = "sCPull",
              .Label = "C-Pull",
              .Form = Stored::Index,
              .Items = {"None", "Customer Supplied Pull", "6\" C-Pull (alum)", "6\" Deluxe-Pull",
                        "6\"Cp/18\"Tb Combo", "6\"Cp/20\"Tb Combo", "6\"Cp/24\"Tb Combo",
                        "No Handle / No holes in glass (alum)", "8\" C-Pull (alum)",
                        "8\" Crecent-Pull", "6\" Ladder-Pull", "6\" C-Pull", "8\" C-Pull"},
              .Default = "11",
              .Column = 1,
              .Offset = 1},
             PullMeasureField(PullMeasure::Span, "8"),
             PullMeasureField(PullMeasure::Edge, "3"),
             PullMeasureField(PullMeasure::Rise, "32"),
             {.Key = "HngEdge",
              .Control = "sHngE",
              .Label = "Hinge/Clamp from Top/Btm",
              .Form = Stored::Whole,
              .Default = "8",
              .Column = 1,
              .Tip = "Whole inch to lower hole",
              .Min = 4,
              .Max = 20,
              .RangeMessage = "Enter a value between 4 and 20",
              .RangeTitle = "Hinge From Edge",
              .ResetTo = "8"},
             ChannelDefaultField(ChannelDefault::Wall, Channels(), "Hi Profile"),
             ChannelDefaultField(ChannelDefault::Bottom, Channels(), "Hi Profile"),
             ChannelDefaultField(ChannelDefault::TopSlideIn, {"Hi Profile", "Low Profile"},
                                 "Low Profile"),
             {"TopOpt",
              "noTop",
              "Top Options",
              Stored::Text,
              {"None", "Header", "Sleeve Over"},
              "None",
              2,
              kStartOver},
             {"gtgOpt",
              "gtgOpt",
              "GTG Clamps",
              Stored::Index,
              {"Closed Front"},
              "0",
              2,
              kStartOver}},
        .Checks = {{"ckStockDxf", "Include Stock Door with DXF output ", "StockDxf"},
                   {"ckLargeClamps", "Use Large Wall Clamps", "LargeWallClamps"},
                   {"ckPellor", "", "Pellor"},
                   {"ckPlus3", "Supply Headers cut to size + 3\"", "Plus3"},
                   {"ckManualClips", "Locate all panel clips manually", "ManualClamps"},
                   {"ckThumb", "Use U- vs. V-Notch for panel clamps", "ThumbNotch"},
                   {"ckNoInstall", "Exclude install pack in parts list", "NoInstall"},
                   {"ckNoChannel", "Exclude U-Channels in parts list", "NoChannel"}},
        .StockGlass = {{"3/8 Clear 28 x 71 5/8 glass, 8\" C-pull, S10 standard hinge", 5, 72, 28},
                       {"3/8 Clear 28 x 71 5/8 glass, 8\" C-pull, H10 heavy duty hinge", 1, 72, 28},
                       {"3/8 Clear 26 x 75 5/8 glass, 8\" C-pull, H10 heavy duty hinge", 1, 76, 26},
                       {"3/8 Clear 28 x 77 5/8 glass, 8\" C-pull, H10 heavy duty hinge", 1, 78,
                        28}},
        .DoorSeries = {"Standard (S10, S12, Q10)", "Heavy Duty (H10-H13, Q11)"}};
}

// The row RunningDefaults falls back on. It is built while static objects are initialised, which
// is why Channels() is a function and not a plain global.
const DefaultsRules kHingedDefaults = HingedDefaultsRow();

// Gives end() for an unknown key. The callers below dereference or erase the result unchecked, so
// they must ask for keys the row really has.
std::vector<DefaultsField>::iterator DefaultsFieldOf(DefaultsRules& rules, const char* key) {
    std::vector<DefaultsField>& f = rules.Fields;
    return std::find_if(f.begin(), f.end(), [key](const auto& d) { return d.Key == key; });
}

// Starts from the hinged row and changes what differs. The order of steps matters, since erasing
// or inserting moves the fields in the vector: the clamps reference is taken after the erase and
// is no longer used when the insert comes.
DefaultsRules PivotDoorsDefaultsRow() {
    DefaultsRules r = HingedDefaultsRow();
    r.StockGlass.clear();
    std::vector<DefaultsField>& f = r.Fields;
    f.erase(DefaultsFieldOf(r, "TransType"));
    DefaultsField& clamps = *DefaultsFieldOf(r, "HngEdge");
    // From here on the field is found as "ClampEdge", so a later search for "HngEdge" would give
    // end(). The control name stays sHngE, and so do the limits of 4 and 20.
    clamps.Key = "ClampEdge";
    clamps.Label = "Clamps from Top/Btm";
    clamps.RangeTitle = "Clamps From Edge";
    DefaultsFieldOf(r, "TopOpt")->Items = {"None", "Sleeve Over"};
    // These items are stored by position, so code 0 means "Open Front" here but "Closed Front" in
    // the hinged row.
    DefaultsFieldOf(r, "gtgOpt")->Items = {"Open Front", "Closed Front"};
    f.insert(f.begin(), {"Style",
                         "sStyle",
                         "Pivot Style",
                         Stored::Text,
                         {"None", "Curb to Soffit", "Curb to Header", "Curb to Wall Block"}});
    return r;
}

// An error while the form is built or shown ends in a message box and does not reach the caller.
void ShowDefaultsDialog() {
    try {
        forms::OpenForm("frmDefault", forms::vbModal);
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

// --- HeavyGlassDefaults --------------------------------------------------------

const DefaultsRules kGeneralOnlyDefaults{.DoorTab = false, .ResetOwnKeysOnly = true};

const DefaultsRules& RunningDefaults() {
    return *RowOr(&RunningDialogs(), &DialogRules::Defaults, &kHingedDefaults);
}

namespace {

// Takes the rules as an argument because it runs for the base class, before rules_ is set.
// "HideWarning" sits in the "Customer" section and the other keys in the program's own, a
// difference OwnKeys relies on.
suite::DefaultsProgram ProgramOf(const DefaultsRules& rules) {
    const std::string section = RunningProgram().Section;
    return {
        .tevanaFactorCaption = rules.TevanaFactorCaption,
        .bothCaption = "Imperial and Metric Output",
        .generalChecks =
            {{"ckHideWarning", "Do not display Warnings on cutsheets and quotes", "Customer",
              "HideWarning", "0", true},
             {"ckKOVGlass", "Default to use KOV Glass pricing", section, "KOVGlass", "1"},
             {"ckCoverQuote", "Print Cover page with quotes", section, "CoverQuote", "1"},
             {"ckCoverCutsheet", "Print Cover page with cutsheets", section, "CoverCutsheet", "1"}},
        .generalBoxes = {{"sSqft", "Min Glass SqFt for Pricing", section, "SqFtMin", "2", 2}}};
}

}  // namespace

HeavyGlassDefaults::HeavyGlassDefaults()
    : HeavyGlassDefaults(RunningDefaults(), Start().SettingsPath) {}

// The base dialog gets pointers to the unit's two output flags, so it works on the unit itself and
// not on a copy.
HeavyGlassDefaults::HeavyGlassDefaults(const DefaultsRules& rules, const std::string& settingsPath)
    : suite::frmDefault(ProgramOf(rules), {.SettingsPath = settingsPath,
                                           .MetricOutput = &Unit().MetricOutput,
                                           .BothOutput = &Unit().BothOutput}),
      rules_(rules) {
    // An empty tab name means no product tab. The load methods test the frame and door pointers,
    // so a program without a tab passes through them unharmed.
    if (!rules_.ProductTab.empty()) BuildProductTab();
    if (rules_.DoorTab) BuildDoorTab();
}

std::string HeavyGlassDefaults::Section() const { return RunningProgram().Section; }

// Lays out four columns, adds a label and a control for each field, then the checks, the deduct
// lists and the stock glass list. The handlers are attached here, but the values come later from
// LoadProductDefaults.
void HeavyGlassDefaults::BuildProductTab() {
    ProductFrame = &AddTabFrame(rules_.ProductTab, "Select Default ", 7800, 4800);
    forms::Frame* columns[4];
    for (int i = 0; i < 4; ++i)
        columns[i] = &Add<forms::Frame>("fraColumn" + std::to_string(i),
                                        {.in = ProductFrame, .sameRow = i > 0, .width = 3850});
    for (const DefaultsField& field : rules_.Fields) {
        // Column is used as an index unchecked, so a field's column must be from 0 to 3.
        forms::Frame* in = columns[field.Column];
        auto& label = Add<forms::Label>("lbl" + field.Control,
                                        {.in = in, .caption = field.Label, .width = 1900});
        label.SetToolTipText(field.Tip);
        forms::Control* control;
        if (field.Form == Stored::Whole) {
            control =
                &Add<forms::TextBox>(field.Control, {.in = in, .sameRow = true, .width = 800});
        } else {
            auto& list =
                Add<forms::ComboBox>(field.Control, {.in = in, .sameRow = true, .width = 1800});
            // A dimension list stays open to typing, because its items are only suggestions. The
            // other lists accept nothing but their own entries, so their handlers need no check of
            // the text.
            if (field.Form != Stored::Dimension) list.SetStyle(forms::ComboStyle::DropdownList);
            for (const std::string& item : field.Items) list.AddItem(item);
            control = &list;
        }
        control->SetToolTipText(field.Tip);
        WireField(field, *control);
    }
    for (const DefaultsCheckField& spec : rules_.Checks) {
        auto& box = Add<forms::CheckBox>(
            spec.Control, {.in = columns[3], .caption = spec.Caption, .width = 3700});
        box.SetVisible(spec.Visible);
        // The key is copied into the handler, while the box is held by reference and lives as long
        // as the form. The loading_ test keeps a value being loaded from being written straight
        // back.
        box.Click = [this, &box, key = spec.Key] {
            if (!loading_) Write(Section(), key, CheckText(box));
        };
    }
    WireDeductLists();
    // Ends the method early for a program without stock glass, so controls meant for every program
    // must be added above this line.
    if (rules_.StockGlass.empty()) return;
    Add<forms::Label>("lblSG", {.in = ProductFrame,
                                .caption = "Set defaults to accomodate this stock glass size",
                                .width = 4200});
    auto& sg = Add<forms::ComboBox>("cmbSG", {.in = ProductFrame, .sameRow = true, .width = 5400});
    sg.SetStyle(forms::ComboStyle::DropdownList);
    // The blank entry shifts the list by one: position 1 is StockGlass[0]. StockGlassClicked takes
    // the one off again.
    sg.AddItem("");
    for (const StockGlassDefault& item : rules_.StockGlass) sg.AddItem(item.Text);
    sg.Click = [this] { StockGlassClicked(); };
}

// Gives the control one of three writers: choice lists store on click and on losing focus,
// dimension lists and whole-number boxes store when validated. Only a value that passes reaches
// the file.
void HeavyGlassDefaults::WireField(const DefaultsField& field, forms::Control& control) {
    const std::string key = field.Key;
    // The cast gives null for a text box, which then falls through to the last part.
    if (auto* list = dynamic_cast<forms::ComboBox*>(&control);
        list && field.Form != Stored::Dimension) {
        auto write = [this, list, key, offset = field.Offset, index = field.Form == Stored::Index] {
            // With Offset 1, position 12 is stored as "11" and position 1 as "0", while position 0
            // is stored as its text. LoadProductDefaults reverses this by adding the offset to a
            // number and looking up any other text.
            const int i = list->ListIndex();
            if (loading_ || i < 0) return;
            // A position below the offset has no code of its own: "None"
            // is kept as its text, never as the code of another item.
            Write(Section(), key, index && i >= offset ? std::to_string(i - offset) : list->Text());
        };
        // LostFocus needs a handler of its own besides Click, since StockGlassClicked calls it
        // directly to store a value set by code.
        list->LostFocus = write;
        list->Click = write;
        return;
    }
    if (field.Form == Stored::Dimension) {
        auto& box = static_cast<forms::ComboBox&>(control);
        // "None" is a legal entry and skips the number check. For anything else the error flag is
        // cleared first, so an earlier failure cannot reject this entry, and the text is read
        // again because CheckFraction works on the box itself.
        box.Validate = [this, &box, key](bool& cancel) {
            std::string text = basic::Trim(box.Text());
            if (text != "None") {
                Unit().EntryError = false;
                SharedControls::CheckFraction(box);
                text = box.Text();
                if (Unit().EntryError || !basic::IsNumeric(text)) {
                    cancel = true;
                    return;
                }
            }
            Write(Section(), key, text);
        };
        return;
    }
    // Only Whole fields get this far, and BuildProductTab gives those a text box, so the cast
    // holds.
    auto& box = static_cast<forms::TextBox&>(control);
    box.KeyPress = SwallowEnterKey;
    box.Validate = [this, &box, field](bool& cancel) {
        const std::string text = basic::Trim(box.Text());
        // Text that is no number is replaced by ResetTo where the field has one, but the focus is
        // still held, so the user sees the replacement before leaving. Nothing is stored.
        if (!basic::IsNumeric(text)) {
            if (!field.ResetTo.empty()) box.SetText(field.ResetTo);
            cancel = true;
            return;
        }
        // The range holds for the number typed, before it becomes whole.
        const double typed = basic::CDbl(text);
        // A Max of zero means the field has no range. With limits 4 and 20, an entry of 20.4 is
        // refused even though it would round to 20, and so is 3.6.
        if (field.Max > 0 && (typed < field.Min || typed > field.Max)) {
            forms::MsgBox(field.RangeMessage, forms::vbOKOnly, field.RangeTitle);
            cancel = true;
            return;
        }
        const double v = basic::Round(typed);
        // The box is set to the rounded text before storing, so the file and the screen agree: 8.4
        // shows and stores as 8.
        box.SetText(WholeText(v));
        Write(Section(), field.Key, box.Text());
    };
}

// Builds the two groups of kDeductRows, the first five rows in the left frame and the last five in
// the right one. The list position and the stored inches are converted by way of the row's First
// sixteenth.
void HeavyGlassDefaults::WireDeductLists() {
    forms::Frame* frames[2];
    const char* headings[2] = {"Setting Blocks", "Wall Deducts"};
    for (int g = 0; g < 2; ++g) {
        frames[g] = &Add<forms::Frame>(g == 0 ? "fraSetb" : "fraWalld",
                                       {.in = ProductFrame, .sameRow = g > 0, .width = 3850});
        auto& heading = Add<forms::Label>(g == 0 ? "lblSetb" : "lblWalld",
                                          {.in = frames[g], .caption = headings[g], .width = 2500});
        heading.SetFontBold(true);
        heading.SetToolTipText("Double Click to reset defaults");
        // Only sets list positions; storing is left to each list's Click. Group 0 covers rows 0 to
        // 4 and group 1 rows 5 to 9, so the table must keep five rows to a group.
        heading.DblClick = [this, g] {
            for (int i = g * 5; i < g * 5 + 5; ++i) {
                forms::ComboBox& list = *deductLists_[static_cast<size_t>(i)];
                const DeductRow& row = kDeductRows[i];
                const double standard = basic::CDbl(row.Standard);
                // Counts sixteenths and takes off the first one offered. For the low-channel wall
                // deduct, .1875 is 3 sixteenths and First is 1, so position 2 is chosen. Rounding
                // keeps a tiny division error from dropping to the entry below.
                list.SetListIndex(static_cast<int>(std::lround(standard / 0.0625)) - row.First);
            }
        };
    }
    for (size_t i = 0; i < std::size(kDeductRows); ++i) {
        const DeductRow& row = kDeductRows[i];
        forms::Frame* in = frames[i < 5 ? 0 : 1];
        Add<forms::Label>(std::string("lbl") + row.Control,
                          {.in = in, .caption = row.Label, .width = 1900});
        auto& list = Add<forms::ComboBox>(row.Control, {.in = in, .sameRow = true, .width = 900});
        list.SetStyle(forms::ComboStyle::DropdownList);
        ChoiceLists::FillSixteenthsList(list, row.First, row.Last);
        list.Click = [this, &list, row] {
            if (loading_ || list.ListIndex() < 0) return;
            // The reverse of the sum above: position 2 with First 1 gives 3 sixteenths, stored as
            // .1875 inches.
            Write(Section(), row.Key, basic::Str((list.ListIndex() + row.First) * 0.0625));
        };
        // The lists must be added in the order of kDeductRows, because the double click and
        // LoadProductDefaults use the same index for both.
        deductLists_.push_back(&list);
    }
}

// Needs rules_.Door to be set, as it is dereferenced straight away. The shared DoorDeductBoxes
// makes the boxes, and this class adds the checks and then its own handlers in WireDoorTab.
void HeavyGlassDefaults::BuildDoorTab() {
    const DoorDeductRules& rules = *rules_.Door;
    DoorFrame = &AddTabFrame("Door Deducts", "Door");
    auto& warn = Add<forms::CheckBox>(
        "ckNS_Warning",
        {.in = DoorFrame, .caption = "Do not show non-standard warnings", .width = 3800});
    std::vector<std::pair<forms::CheckBox*, const char*>> checks{{&warn, "NS_Warning"}};
    if (rules.DeductInline)
        checks.emplace_back(&Add<forms::CheckBox>("ckDeductInline",
                                                  {.in = DoorFrame,
                                                   .caption = "Apply Door deduct to Inline panels",
                                                   .sameRow = true,
                                                   .width = 3800}),
                            "drDeductInline");
    // The box and key are copied into each handler, because the loop's own variables are gone by
    // the time of a click.
    for (auto [box, key] : checks)
        box->Click = [this, box = box, key = key] {
            if (!loading_) Write(Section(), key, CheckText(*box));
        };
    Door = std::make_unique<DoorDeductBoxes>(*this, DoorFrame, rules, rules.DefaultsRestoreCaption,
                                             true, false);
    // The series list exists only under some rules. Its entries must keep the order standard, then
    // heavy duty, since SeriesOf reads position 1 as the second prefix.
    if (Door->hingeType)
        for (const std::string& series : rules_.DoorSeries) Door->hingeType->AddItem(series);
    // Gaps alone: no notch frame and no picture of one.
    if (std::none_of(rules.Boxes.begin(), rules.Boxes.end(),
                     [](const DoorDeductBox& b) { return b.Frame > 0; }) &&
        !rules.HingeNotch)
        for (forms::Control* c :
             std::initializer_list<forms::Control*>{&Door->fraNotch, &Door->nchPic})
            c->SetVisible(false);
    WireDoorTab();
}

// Boxes and Rules.Boxes run in parallel, so one index serves for a box and its row. Rows that are
// not editable get no handler here.
void HeavyGlassDefaults::WireDoorTab() {
    DoorDeductBoxes& d = *Door;
    for (size_t i = 0; i < d.Boxes.size(); ++i)
        if (d.Rules.Boxes[i].Editable) WireDoorBox(*d.Boxes[i], d.Rules.Boxes[i]);
    d.cmdRestore.Click = [this] { RestoreDoorBoxes(0); };
    d.cmdRestore3.Click = [this] { RestoreDoorBoxes(1); };
    // Without a hinge notch there is neither a series nor a type to follow, so the handlers below
    // are not attached.
    if (!d.Rules.HingeNotch) return;
    if (d.hingeType) d.hingeType->Click = [this] { LoadNotchDefaults(); };
    // A new notch type is handled in one of two ways. Where the type keeps the sizes, only the
    // type's key is written and the boxes stay as they are. Otherwise the boxes take the standard
    // sizes of that type, and type and sizes are stored together.
    d.mNchType->Click = [this, &d] {
        if (loading_ || d.mNchType->ListIndex() < 0 || d.Rules.NotchShowsOnly) return;
        if (d.Rules.NotchTypeKeepsSizes) {
            Write(Section(), std::string(kSeriesPrefix[SeriesOf(d.hingeType)]) + "NchType",
                  std::to_string(d.mNchType->ListIndex()));
        } else {
            ShowSeriesNotch(d.mNchType->ListIndex());
            StoreNotch(true);
        }
        PaintShownNotch();
    };
}

// The row is held by reference, so the door's rules must live as long as the box's handler. A
// refused value cancels the move and leaves both file and picture as they were.
void HeavyGlassDefaults::WireDoorBox(forms::ComboBox& box, const DoorDeductBox& row) {
    box.Validate = [this, &box, &row](bool& cancel) {
        // Where typed values are taken as they stand, v is set inside the call to InRange; the
        // IsNumeric test before it keeps CDbl from seeing text it cannot convert. Otherwise Accept
        // checks the box and fills v.
        double v = 0;
        // Outside its range a value is told and kept from the unit and the file.
        const bool taken = Door->Rules.DefaultsTakeTyped
                               ? basic::IsNumeric(box.Text()) &&
                                     DoorDeductBoxes::InRange(row, v = basic::CDbl(box.Text()),
                                                              SeriesOf(Door->hingeType))
                               : DoorDeductBoxes::Accept(box, row, v, SeriesOf(Door->hingeType));
        if (!taken) {
            cancel = true;
            return;
        }
        // Sizes of a hinge notch belong to a series, so they go under prefixed keys through
        // StoreNotch and never under the bare row key. The type is left alone, as only a size has
        // changed.
        if (row.Frame > 0 && Door->Rules.HingeNotch) {
            StoreNotch(false);
            PaintShownNotch();
            return;
        }
        Write(Section(), row.Key, box.Text());
        // The gaps stay the unit's own: the tab keeps the defaults.
        if (row.Frame > 0 && Door->Rules.DefaultsReachUnit) Unit().*row.Field = v;
        if (row.Frame > 0) PaintShownNotch();
    };
}

// Frame 0 restores the gaps and a higher number the notch. The notch has two special cases,
// handled first; what is left takes each row's own standard value.
void HeavyGlassDefaults::RestoreDoorBoxes(int frame) {
    DoorDeductBoxes& d = *Door;
    if (frame > 0 && d.Rules.NotchShowsOnly) {
        // The mouse ear's sizes, checked; the type stays as shown.
        ShowSeriesNotch(0);
        for (size_t i = 0; i < d.Boxes.size(); ++i)
            if (d.Rules.Boxes[i].Frame > 0) SharedControls::CheckFraction(*d.Boxes[i]);
        PaintShownNotch();
        return;
    }
    if (frame > 0 && d.Rules.HingeNotch) {
        // loading_ is raised around the list change so that the type's Click does nothing; the
        // sizes are then set, stored and painted once below.
        loading_ = true;
        d.mNchType->SetListIndex(0);
        loading_ = false;
        ShowSeriesNotch(0);
        StoreNotch(true);
        PaintShownNotch();
        return;
    }
    for (size_t i = 0; i < d.Boxes.size(); ++i) {
        const DoorDeductBox& row = d.Rules.Boxes[i];
        // Passes over the boxes of the other group, so restoring the gaps leaves the notch alone
        // and the other way round.
        if ((row.Frame > 0) != (frame > 0)) continue;
        d.Boxes[i]->SetText(basic::Str(row.Standard));
        bool cancel = false;
        // Setting the text does not store it, so the box's own Validate is called to do that. A
        // box that is not editable may have no handler, hence the test.
        if (d.Boxes[i]->Validate) d.Boxes[i]->Validate(cancel);
    }
    if (frame > 0) PaintShownNotch();
}

// Writes under the chosen series' prefix, for example "HdNchType" and the notch sizes beside it.
// Rules that only show the notch store nothing.
void HeavyGlassDefaults::StoreNotch(bool typeToo) {
    const DoorDeductBoxes& d = *Door;
    if (d.Rules.NotchShowsOnly) return;
    const std::string prefix = kSeriesPrefix[SeriesOf(d.hingeType)];
    if (typeToo) Write(Section(), prefix + "NchType", std::to_string(d.mNchType->ListIndex()));
    for (size_t i = 0; i < d.Boxes.size(); ++i)
        if (d.Rules.Boxes[i].Frame > 0)
            Write(Section(), prefix + d.Rules.Boxes[i].Key, d.Boxes[i]->Text());
}

// Changes only the text of the boxes; a caller that wants the sizes kept must call StoreNotch
// afterwards. A box whose field has no standard value for the notch keeps its text.
void HeavyGlassDefaults::ShowSeriesNotch(int type) {
    const DoorDeductBoxes& d = *Door;
    const NotchDefaults n = SeriesNotch(SeriesOf(d.hingeType), type);
    for (size_t i = 0; i < d.Boxes.size(); ++i)
        if (d.Rules.Boxes[i].Frame > 0)
            if (auto v = NotchValueOf(n, d.Rules.Boxes[i].Field))
                d.Boxes[i]->SetText(basic::Str(*v));
}

void HeavyGlassDefaults::PaintShownNotch() {
    const DoorDeductBoxes& d = *Door;
    UnitState& u = Unit();
    // The template reads the unit: it shows the tab's values for the
    // painting alone and gets its own back.
    std::vector<double> kept;
    for (size_t i = 0; i < d.Boxes.size(); ++i) {
        double& field = u.*d.Rules.Boxes[i].Field;
        // A value is kept for every box, notch or not, so that the index still matches when the
        // fields are put back.
        kept.push_back(field);
        // Text that is no number is painted as 0.
        if (d.Rules.Boxes[i].Frame > 0) field = Number(d.Boxes[i]->Text(), 0);
    }
    // Painting judges the notch it shows; the unit keeps its own verdict.
    const auto keptType = std::tuple{u.nchType, u.HngType, u.StandardNotch};
    // With nothing chosen the list gives -1, which is raised to 0 so the unit never holds a type
    // below the first.
    if (d.mNchType) {
        u.nchType = static_cast<decltype(u.nchType)>(std::max(0, d.mNchType->ListIndex()));
        u.HngType = HingeTypeOfSeries(SeriesOf(d.hingeType));
    }
    // Errors in painting are swallowed here so that the two restoring lines below always run;
    // otherwise the unit would be left holding the tab's values.
    basic::IgnoringErrors([&] { Door->PaintNotch(); });
    for (size_t i = 0; i < d.Boxes.size(); ++i) u.*d.Rules.Boxes[i].Field = kept[i];
    std::tie(u.nchType, u.HngType, u.StandardNotch) = keptType;
}

void HeavyGlassDefaults::Form_Activate() {
    suite::frmDefault::Form_Activate();
    // The check's row has an empty caption, so it gets its text and tip here. Rules without this
    // check give null and are passed over.
    if (auto* pellor = Find<forms::CheckBox>("ckPellor")) {
        pellor->SetCaption("Apply QXT Coating by default");
        pellor->SetToolTipText(Start().CoatingTip);
    }
}

// Tabs count from 1 and Frames from 0. Pointers are compared, not numbers, because the position of
// a tab depends on which ones were built.
void HeavyGlassDefaults::LoadProductTab(int tab) {
    if (Frames.at(static_cast<size_t>(tab - 1)) == ProductFrame) LoadProductDefaults();
    if (Frames.at(static_cast<size_t>(tab - 1)) == DoorFrame) LoadDoorTab();
}

// Reads each value with its default, so a missing key shows the standard choice. It writes
// nothing, because loading_ is up for the whole pass.
void HeavyGlassDefaults::LoadProductDefaults() {
    if (!ProductFrame) return;
    const std::string section = Section();
    loading_ = true;
    for (const DefaultsField& field : rules_.Fields) {
        const std::string stored = Read(section, field.Key, field.Default);
        if (field.Form == Stored::Whole || field.Form == Stored::Dimension) {
            // The text is set by property name because the control may be a text box or a list.
            Get(field.Control).Set("Text", stored);
            continue;
        }
        auto& list = Get<forms::ComboBox>(field.Control);
        // A number is a code and gets the offset added, so a stored "11" for C-Pull selects
        // position 12. Text such as "None" is looked up among the entries instead.
        if (field.Form == Stored::Index && basic::IsNumeric(stored))
            Select(list, static_cast<int>(basic::Round(basic::CDbl(stored))) + field.Offset);
        else
            Select(list, list.FindEntry(stored));
    }
    for (const DefaultsCheckField& spec : rules_.Checks)
        Get<forms::CheckBox>(spec.Control)
            .SetValue(Number(Read(section, spec.Key, spec.Default), 0) != 0 ? 1 : 0);
    for (size_t i = 0; i < deductLists_.size(); ++i) {
        const DeductRow& row = kDeductRows[i];
        // The fallback of -1 marks a value that cannot be read, and the list then shows no choice
        // rather than a wrong size. A good value is turned into a position: .3125 is 5 sixteenths,
        // and with First 1 that is position 4.
        const double v = Number(Read(section, row.Key, row.Standard), -1);
        Select(*deductLists_[i],
               v < 0 ? -1 : static_cast<int>(std::lround(v / 0.0625)) - row.First);
    }
    loading_ = false;
}

// Loads the checks and the plain boxes first, then the notch. Both endings paint the picture,
// LoadNotchDefaults doing so itself.
void HeavyGlassDefaults::LoadDoorTab() {
    if (!Door) return;
    const DoorDeductBoxes& d = *Door;
    const std::string section = Section();
    loading_ = true;
    Get<forms::CheckBox>("ckNS_Warning").SetValue(Read(section, "NS_Warning", "0") == "1" ? 1 : 0);
    if (auto* inline_ = Find<forms::CheckBox>("ckDeductInline"))
        inline_->SetValue(Read(section, "drDeductInline", "0") == "1" ? 1 : 0);
    for (size_t i = 0; i < d.Boxes.size(); ++i) {
        const DoorDeductBox& row = d.Rules.Boxes[i];
        // These sizes are stored per series, so they are left to LoadNotchDefaults.
        if (row.Frame > 0 && d.Rules.HingeNotch) continue;
        d.Boxes[i]->SetText(Read(section, row.Key, basic::Str(row.Standard)));
    }
    if (d.hingeType) d.hingeType->SetListIndex(0);
    loading_ = false;
    if (d.Rules.HingeNotch)
        LoadNotchDefaults();
    else
        PaintShownNotch();
}

// Runs on loading the tab and again when another series is chosen, and fills the type and sizes
// from that series' keys.
void HeavyGlassDefaults::LoadNotchDefaults() {
    DoorDeductBoxes& d = *Door;
    const int series = SeriesOf(d.hingeType);
    const std::string prefix = kSeriesPrefix[series];
    // The sizes of type 0 stand in for keys that are absent.
    const NotchDefaults n = SeriesNotch(series, 0);
    loading_ = true;
    Select(*d.mNchType, static_cast<int>(Number(Read(Section(), prefix + "NchType", "0"), 0)));
    for (size_t i = 0; i < d.Boxes.size(); ++i) {
        const DoorDeductBox& row = d.Rules.Boxes[i];
        // Gap boxes, and notch boxes without a standard value, give no value here and keep their
        // text.
        if (auto v = row.Frame > 0 ? NotchValueOf(n, row.Field) : std::nullopt)
            d.Boxes[i]->SetText(Read(Section(), prefix + row.Key, basic::Str(*v)));
    }
    loading_ = false;
    PaintShownNotch();
}

// Fills the hinge, weight, glass, pull, height and width fields to suit a stock door and stores
// them. Rules that list stock glass must therefore also have these six fields. No choice and the
// blank first entry change nothing.
void HeavyGlassDefaults::StockGlassClicked() {
    const int item = Get<forms::ComboBox>("cmbSG").ListIndex();
    if (item < 1 || item > static_cast<int>(rules_.StockGlass.size())) return;
    const StockGlassDefault& sg = rules_.StockGlass[static_cast<size_t>(item - 1)];
    const bool deductInline = Number(Read(Section(), "drDeductInline", "0"), 0) != 0;
    // Each list takes the value as if chosen, and its writer stores it.
    auto& hinge = Get<forms::ComboBox>("sHingeT");
    auto& type = Get<forms::ComboBox>("sType");
    auto& glass = Get<forms::ComboBox>("sDoorG");
    auto& pull = Get<forms::ComboBox>("sCPull");
    hinge.SetListIndex(sg.HingeType);
    type.SetText("3/8");
    glass.SetText("Clear");
    // Takes the last entry, so the 8" C-Pull the stock texts name must remain at the end of the
    // list. It is stored as "11".
    pull.SetListIndex(pull.ListCount() - 1);
    for (forms::ComboBox* list : {&hinge, &type, &glass, &pull}) list->LostFocus();
    auto& height = Get<forms::ComboBox>("sDoorH");
    auto& width = Get<forms::ComboBox>("sDoorW");
    height.SetText(basic::Str(sg.DoorHeight));
    // The door width is the glass width plus 0.4375 unless the door deduct is applied inline:
    // glass of 28 gives 28.4375 without it and 28 with it.
    width.SetText(basic::Str(sg.GlassWidth + (deductInline ? 0 : 0.4375)));
    for (forms::ComboBox* box : {&height, &width}) {
        bool cancel = false;
        // The handler is called directly, as the boxes never had the focus; it checks the text and
        // stores it. The cancel flag has no focus to hold here and is dropped.
        box->Validate(cancel);
    }
}

// Names the keys that a reset limited to the program's own keys deletes. The general checks and
// boxes are filtered by section, so "HideWarning", shared through "Customer", stays out of a
// program's list.
std::vector<std::string> HeavyGlassDefaults::OwnKeys() const {
    std::vector<std::string> keys;
    const suite::DefaultsProgram general = ProgramOf(rules_);
    for (const auto& check : general.generalChecks)
        if (check.section == Section()) keys.push_back(check.key);
    for (const auto& box : general.generalBoxes)
        if (box.section == Section()) keys.push_back(box.key);
    for (const DefaultsField& field : rules_.Fields) keys.push_back(field.Key);
    for (const DefaultsCheckField& spec : rules_.Checks) keys.push_back(spec.Key);
    // The tabs a program's dialog lacks write none of their keys.
    if (!rules_.ProductTab.empty())
        for (const DeductRow& row : kDeductRows) keys.emplace_back(row.Key);
    if (rules_.DoorTab) keys.emplace_back("NS_Warning");
    // Door is tested as well as DoorTab because the box keys are read through it.
    if (rules_.DoorTab && rules_.Door) {
        for (const DoorDeductBox& box : rules_.Door->Boxes) keys.emplace_back(box.Key);
        if (rules_.Door->DeductInline) keys.emplace_back("drDeductInline");
    }
    return keys;
}

void HeavyGlassDefaults::resetDefaults_Click() {
    // A failure to move the focus must not stop the reset, so it is ignored.
    if (Visible()) basic::IgnoringErrors([&] { cmdClose.SetFocus(); });
    // Two kinds of reset: key by key, or the whole section with a few exceptions. The first stops
    // at the first key that cannot be deleted, and the values then shown are whatever the file
    // still holds.
    if (rules_.ResetOwnKeysOnly) {
        // What the program keeps beside the dialog's keys stays.
        for (const std::string& key : OwnKeys())
            if (!suite::TellUnlessStored(modINI::DeleteKey(Section(), key, UnitOf().SettingsPath),
                                         Section(), key, UnitOf().SettingsPath))
                break;
        LoadProductDefaults();
        return;
    }
    // Hubara's hand-over to this program waits in the section: it stays.
    suite::TellUnlessStored(modINI::DeleteIniSectionExcept(
                                Section(),
                                [](std::string_view key) {
                                    // A key for which this is true is kept. Case is ignored in the
                                    // comparison, so a key matches however it was written.
                                    return EndsWithNoCase(key, modINI::kQuoteKeySuffix) ||
                                           EndsWithNoCase(key, modINI::kImportKeySuffix) ||
                                           basic::EqualsNoCase(key, modINI::kKillQuote);
                                },
                                UnitOf().SettingsPath),
                            Section(), "", UnitOf().SettingsPath);
    // With the keys gone, each read falls back on its default, and the tab shows the standard
    // values without writing them to the file.
    LoadProductDefaults();
}

}  // namespace heavyglass
