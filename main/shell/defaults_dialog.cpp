/*
 * Builds the description of Hubara's product tabs that the shared frmDefault works from, and opens
 * that dialog. MakeTabs puts each tab together from lists of choices, a settings section and check
 * boxes; HubaraDefaults keeps the result for the whole run. MakeDefaultsDialog joins it to the
 * settings path and output switches found in Unit() when the form is made, which is why
 * Settings::Init stores the path there before it opens the form by name.
 */
#include "main/shell/defaults_dialog.h"

#include <utility>
#include <vector>

#include "main/library/dimensions.h"
#include "main/library/form_setup.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/forms/program.h"

namespace hubara {

namespace {

using Items = std::vector<std::string>;
using suite::DefaultsList;
using suite::DefaultsTab;

// These lists are filled during static initialization and read when HubaraDefaults first runs;
// calling it from another file's static initializer could reach them before they are constructed.
const Items kColors{"None", "Silver", "Brushed Nickel", "O R Bronze"};
const Items kBypassWidths{"None", "48", "60"};
const Items kAquatexGlass{"None", "Aquatex", "KD", "Clear"};
const Items kBypassBars{"No T-bar",
                        "2 Finger Pulls",
                        "Metal TB",
                        "1 Thru Gls w/ Finger Pull",
                        "2 Thru Gls Knobs",
                        "1 Thru Gls Knob and T-Bar",
                        "2 Thru Gls T-Bars",
                        "1 Thru Gls Pull and T-Bar",
                        "2 Thru Gls T-Bars w Pull",
                        "2 Thru Gls Pulls",
                        "4 Thru Gls Pulls"};
// Shares seven texts with kBypassBars but in another order, so a position in one list means
// nothing in the other: "2 Thru Gls Knobs" is at index 3 here and at index 4 there.
const Items kHeavyGlassBars{"Customer Supplied",         "1 Thru Gls Knob and T-Bar",
                            "2 Thru Gls T-Bars",         "2 Thru Gls Knobs",
                            "1 Thru Gls Pull and T-Bar", "2 Thru Gls T-Bars w Pull",
                            "2 Thru Gls Pulls",          "4 Thru Gls Pulls"};

DefaultsList Dimension(const char* key, const char* label, Items items) {
    return {.key = key, .label = label, .items = std::move(items), .dimension = true};
}

DefaultsList TowelBars(Items items, const char* defaultValue) {
    return {.key = "Tbar",
            .label = "T-bar",
            .items = std::move(items),
            .defaultValue = defaultValue,
            .control = "TBoptions"};
}

// The bypass lines' defaults offer a subset of the catalogue's height codes.
std::vector<DefaultsList> BypassLists(const Items& colors, const Items& heights,
                                      const Items& glass) {
    // The one glass argument fills both the door and the panel list, and the widths are the same
    // for every bypass line. There is no towel-bar list here; a caller that offers one appends it.
    return {{"Color", "Color", colors},
            Dimension("DoorH", "Door Height", heights),
            Dimension("DoorW", "Door Width", kBypassWidths),
            {"DoorG", "Door Glass", glass},
            {"PanelG", "Panel Glass", glass}};
}

std::vector<DefaultsTab> MakeTabs() {
    std::vector<DefaultsTab> tabs;
    // The one tab with check boxes; the bypass tabs pass an empty list. A box's number does not
    // follow its third text: Check3 goes with "PNL3" but Check4 with "PNL3b".
    tabs.push_back(
        {"Lumora Hinge",
         "ch",
         modINI::kLmoHinge,
         {{"Style", "Style", {"None", "Framed", "Frameless"}},
          {"Color", "Color", kColors},
          Dimension("DoorH", "Door Height", {"None", "66.9375", "70.9375", "74.9375", "83.9375"}),
          Dimension("DoorW", "Door Width", {"None", "24", "30", "36"}),
          {"DoorG", "Door Glass", kAquatexGlass},
          {"PanelG", "Panel Glass", kAquatexGlass}},
         {{"ckTholdOpt", "Enable additional threshold options", "TholdOpt"},
          {"ckNPFL", "No Polish Door Edge Under 109", "NPFL"},
          {"ckNo116", "No 116 under buttress panels", "No116"},
          {"ckSuggest", "Suggest door kit to cutdown", "suggestDoor"},
          {"ckExact119", "Do NOT add extra length to T-holds", "Exact119"},
          {"ckStockDxf", "Include Stock Door with DXF output ", "StockDxf"},
          {"Check1", "is PNL1 Level", "PNL1", "Prompt if possible Panel Kit"},
          {"Check2", "is PNL1 Buttress", "PNL1b"},
          {"Check3", "is PNL3 Level", "PNL3"},
          {"Check4", "is PNL3 Buttress", "PNL3b"},
          {"Check5", "is PNL5 Level", "PNL5"},
          {"Check6", "is Door Adaptor kit", "ADPT"},
          {"Check7", "is HYB1 Level", "HYB1"}}});
    DefaultsTab lmb{
        "Lmo Frameless Bypass",
        "clf",
        modINI::kLmzBypass,
        BypassLists(kColors, {"None", "FS", "FT"}, {"None", "Pattern 62", "KD", "Clear"}),
        {}};
    // Append before the push_back below: it copies the tab, so a list added to lmb afterwards
    // would not reach the dialog.
    lmb.lists.push_back(TowelBars(kBypassBars, "Metal TB"));
    tabs.push_back(lmb);
    tabs.push_back({"Lmo Framed Bypass ",
                    "crf",
                    modINI::kLqzBypass,
                    BypassLists(kColors, {"None", "QS", "QT", "QX", "QZ"}, kAquatexGlass),
                    {}});
    DefaultsTab tvb{"Tevana Bypass ",
                    "si",
                    modINI::kTvxBypass,
                    BypassLists(kColors, {"None", "HA", "HB", "HC", "HD", "HE", "HF", "HG", "HH"},
                                {"None", "KD", "Clear"}),
                    {}};
    tvb.lists.push_back(TowelBars(kHeavyGlassBars, "2 Thru Gls T-Bars"));
    tabs.push_back(tvb);
    tabs.push_back({"Halvern Bypass",
                    "pl",
                    modINI::kHvnBypass,
                    BypassLists(kColors, {"None", "VS", "VT", "VX", "VZ"}, kAquatexGlass),
                    {}});
    tabs.push_back(
        {"Ormane Bypass",
         "cl",
         modINI::kOxBypass,
         BypassLists({"None", "Silver"}, {"None", "XS", "XT", "XX", "XZ"}, kAquatexGlass),
         {}});
    return tabs;
}

}  // namespace

// Built once, on the first call, and the same object is returned from then on. Nothing ties
// resetSections to the tabs: its first six entries repeat the six tabs' sections by hand, so a new
// tab's section must be added here as well for Reset Defaults to cover it.
const suite::DefaultsProgram& HubaraDefaults() {
    // The heavy-glass programs' sections go with the product defaults.
    static const suite::DefaultsProgram program{
        .tabs = MakeTabs(),
        .resetSections = {modINI::kLmoHinge, modINI::kLmzBypass, modINI::kLqzBypass,
                          modINI::kTvxBypass, modINI::kHvnBypass, modINI::kOxBypass,
                          modINI::kTurnara, modINI::kSwingara, modINI::kFixara, modINI::kAxlara,
                          modINI::kDereVevo}};
    return program;
}

// The output switches are passed as addresses inside Unit(), so the dialog works on the live
// values and the unit state must outlive it.
std::unique_ptr<suite::frmDefault> MakeDefaultsDialog() {
    UnitState& u = Unit();
    return std::make_unique<suite::frmDefault>(
        HubaraDefaults(), suite::DefaultsUnit{.SettingsPath = u.SettingsPath,
                                              .MetricOutput = &u.MetricOutput,
                                              .BothOutput = &u.BothOutput,
                                              .NormalizeDimension = [](std::string& text) {
                                                  SharedControls::NormalizeDimension(text);
                                              }});
}

// The folder and path stay in the unit state after the dialog closes, so later readers of Unit()
// get them too.
void Settings::Init(const std::string& programFolder) {
    UnitState& u = Unit();
    u.ProgramFolder = programFolder;
    u.SettingsPath = modINI::SettingsPathFor(programFolder);
    forms::OpenForm("frmDefault", forms::vbModal);
}

}  // namespace hubara
