/*
 * Describes a unit as a list of named elements that pair the text to write with the step that
 * takes it back, and loads a file by applying those elements in a fixed order. The list decides
 * what is written, while LoadUnitValues has an order of its own, since checks, combos and the door
 * split need certain values in place first. The elements refer to the open form and the global
 * unit, so a list must not outlive its form. Saving and Importing hand both directions to the
 * shared file code.
 */
#include "heavyglass/roller/unit_file.h"

#include <array>
#include <utility>

#include "heavyglass/common/state/customer_settings.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_rows.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/roller/frm_dere_vevo.h"
#include "heavyglass/roller/mod_dere_vevo.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/forms/host.h"

namespace heavyglass::modDereVevo {

namespace {

using SharedVariables::Unit;
using UnitFields::Box;
using UnitFields::Checked;
using UnitFields::Control;
using UnitFields::Value;
using UnitRows::ApplyAll;

// The eight measures of a door-line panel's notch, in the file's order.
constexpr std::pair<const char*, double PanelNotch::*> kNotchFields[] = {
    {"Seat", &PanelNotch::Seat},         {"Rise", &PanelNotch::Rise},
    {"SeatLev", &PanelNotch::SeatLev},   {"RisePlm", &PanelNotch::RisePlm},
    {"Seat2", &PanelNotch::Seat2},       {"Rise2", &PanelNotch::Rise2},
    {"Seat2Lev", &PanelNotch::Seat2Lev}, {"Rise2Plm", &PanelNotch::Rise2Plm}};

// Adds eight elements for one panel, 0 being the fixed panel and any other number the extra one.
// Names are put together from panel and measure, such as myFixedSeat2, and LoadDoorLine builds
// them the same way, so the two have to change together.
void AddNotch(ElementList& list, frmDereVevo& f, int panelLoc) {
    const std::string panel = panelLoc == 0 ? "myFixed" : "myExtra";
    // Fetches the notch when called and returns a copy, so an element sees the form's present
    // notch and not the one from when the list was built.
    auto notch = [&f, panelLoc] { return *(panelLoc == 0 ? f.FixedNotch() : f.ExtraNotch()); };
    // Name and field are copied into the lambdas, because the loop variables are gone by the time
    // an element is used.
    for (auto [name, field] : kNotchFields)
        list.push_back({panel + name,
                        [notch, field = field] { return UnitText::Decimal(notch().*field); },
                        [&f, notch, field = field, panelLoc](const std::string& t) {
                            auto v = UnitText::ReadDecimal(t);
                            if (!v) return;
                            // An element brings one measure, but the form takes a whole notch. The
                            // present one is therefore copied, changed in one field and set again,
                            // so the measures loaded earlier are kept.
                            PanelNotch n = notch();
                            n.*field = *v;
                            f.SetPanelNotch(panelLoc, n);
                        }});
}

void AddDoorLine(ElementList& list, frmDereVevo& f) {
    UnitRows::AddUnitHead(list);
    list.push_back(UnitRows::ColorRow(f, ColorIndexFromText));
    UnitRows::AddGlassAndDoorSizes(list, f);
    list.push_back(Box("ckDouble", f, "ckDouble"));
    list.push_back(Control("txtPanel", f, "txtPanel"));
    // Written but never taken back: the element has no reading step.
    list.push_back({"Operable", Checked("Operable", f, "mnuOperable").text, nullptr});
    list.push_back(Always(Control("txtUnitHeight", f, "txtUnitHeight")));
    list.push_back(Control("txtUnitHeight2", f, "txtUnitHeight2"));
    AddNotch(list, f, 0);
    AddNotch(list, f, 1);
    list.push_back({"optHinge",
                    [&f] {
                        // Gives 1 for the right handle and 2 for the left. With neither chosen the
                        // text is empty.
                        if (f.OptHandleRight.Value()) return std::string("1");
                        return std::string(f.OptHandleLeft.Value() ? "2" : "");
                    },
                    [&f](const std::string& t) {
                        auto v = UnitText::ReadLong(t);
                        // Text that is no number leaves the optional empty, which equals neither 1
                        // nor 2, so the handle stays as it was.
                        if (v == 1) f.OptHandleRight.SetValue(true);
                        if (v == 2) f.OptHandleLeft.SetValue(true);
                    }});
}

void AddSettings(ElementList& list, frmDereVevo& f) {
    UnitState& u = Unit();
    UnitRows::AddDoorLevels(list);
    // These elements hold on to fields of the global unit itself, so applying one changes the unit
    // at once.
    list.push_back(Value("drBtmGap", u.drBtmGap));
    list.push_back(Value("DoorLap", u.DoorLap));
    UnitRows::Append(list, UnitRows::EdgeDeducts());
    // The clamp distance and the rollers' hole and span go with the unit,
    // so that a reopened quote keeps them whatever today's settings say.
    list.push_back(Value("HngEdge", u.HngEdge));
    list.push_back(Value("nchDown", u.nchDown));
    list.push_back(Value("nchEdge", u.nchEdge));
    list.push_back(Value("nchHole", u.nchHole));
    list.push_back(Value("nchSpan", u.nchSpan));
    list.push_back(Value("pnlEdge", u.pnlEdge));
    list.push_back(Value("pnlSpan", u.pnlSpan));
    UnitRows::AddWallPlumbs(list, f);
}

void AddHardware(ElementList& list, frmDereVevo& f) {
    UnitState& u = Unit();
    UnitRows::AddDoorHardware(list);
    list.push_back(Value("OptionalGuide", u.OptionalGuide));
    list.push_back(Value("strHandle", u.strHandle));
    list.push_back(Checked("F-Seal", f, "mnuFseal"));
    UnitRows::AddGtgClamps(list, f);
    // The first name is the one in the file and the last is the form's check box. They differ
    // here, so renaming a control must leave the file's name alone.
    list.push_back(Box("booDoorKD", f, "ckDoorKD"));
    list.push_back(Box("booFixedKD", f, "ckFixedKD"));
    list.push_back(Box("booExtraKD", f, "ckExtraKD"));
    list.push_back(Value("glassOnly", u.glassOnly));
    UnitRows::AddHandleMeasures(list);
    UnitRows::AddEdgeOptions(list);
}

// A locked list keeps the rail's cut lines and drilled holes it was priced with.
void AddLockedRail(ElementList& list) {
    UnitState& u = Unit();
    // Asks the unit each time instead of keeping the answer. On loading, the list is built before
    // the file's lock is read, so a lock state taken at that moment would be out of date.
    auto locked = [] { return Unit().partsLocked; };
    for (auto [name, field] :
         {std::pair{"cutInst1", &u.cutInst1}, {"cutInst2", &u.cutInst2}, {"cutInst3", &u.cutInst3}})
        list.push_back(UnitRows::Only(Value(name, *field), locked));
    for (auto [name, field] :
         {std::pair{"FixedBC2", &u.FixedBC2}, {"ExtraBC1", &u.ExtraBC1}, {"ExtraBC2", &u.ExtraBC2}})
        list.push_back(UnitRows::Only(Value(name, *field), locked));
}

// Loads the door line before the slots. The order of the steps matters: a combo fill or a check
// placed ahead of its values would work from the defaults of a new unit.
void LoadDoorLine(const UnitReader& file, const ElementList& list, frmDereVevo& f) {
    ApplyAll(file, list, {"Qty", "TvnHalf", "LPnlHalf", "RPnlHalf", "scmbColor", "scmbDrGlass"});
    UnitRows::TellOrderAsKd(file);
    ApplyAll(file, list, {"ckDouble", "txtPanel"});
    // Looks at the box, not the file, so an absent element and an empty one both end as an extra
    // panel of 0.
    if (f.txtPanel.Text().empty()) f.txtPanel.SetText("0");
    UnitRows::LoadDoorSizes(file, list, f);
    for (const char* panel : {"myFixed", "myExtra"})
        for (auto [name, field] : kNotchFields) file.Apply(list, panel + std::string(name));
    // The lists on both sides are refilled only after sizes and notches are in. LoadUnitValues
    // later calls the same functions with a slot's index.
    LoadStep([&] { f.FillLeftOfDoorCombo(-1); });
    LoadStep([&] { f.FillRightOfDoorCombo(-1); });
    // The roller measures go in as a group before their check, and the bar clamp measures
    // likewise, so each check sees the file's values.
    ApplyAll(file, list, {"optHinge", "HngEdge", "nchDown", "nchEdge", "nchHole", "nchSpan"});
    LoadStep([] { CheckRollerLocations(false); });
    ApplyAll(file, list, {"pnlEdge", "pnlSpan"});
    LoadStep([] { CheckBarClampLocations(false); });
    ApplyAll(file, list,
             {"F-Seal", "drLevSide", "strDoorLev", "drLevMove", "drLevVal", "NoInstall",
              "NoChannel", "varLeftWallPlumb", "varRightWallPlumb"});
    UnitState& u = Unit();
    // A file without a level side or move gets Right and Rise, so later steps do not meet an empty
    // word.
    if (u.drLevSide.empty()) u.drLevSide = "Right";
    if (u.drLevMove.empty()) u.drLevMove = "Rise";
    // The caption is not an element of its own; it is set from the level text, and the written
    // description reads it from the form.
    f.lblLevel.SetCaption(u.strDoorLev);
}

}  // namespace

// Builds the list afresh from the form and the unit. The lock is added ahead of the rail lines
// that depend on it.
ElementList UnitElements(frmDereVevo& form) {
    ElementList list = UnitRows::NewList();
    AddDoorLine(list, form);
    AddSettings(list, form);
    UnitRows::AddDoorSlots(list, form);
    AddHardware(list, form);
    UnitRows::Append(list, UnitRows::ManualLists());
    UnitRows::Append(list, UnitRows::ExtraHardware());
    UnitRows::AddPartsLock(list);
    AddLockedRail(list);
    UnitRows::AddOrderHeader(list, form);
    return list;
}

// Expects a unit already reset, since an element missing from the file leaves its value untouched.
// One list serves the whole load because its elements look up values when used.
void LoadUnitValues(const UnitReader& file, frmDereVevo& f) {
    const ElementList list = UnitElements(f);
    UnitState& u = Unit();
    LoadDoorLine(file, list, f);
    // The shared slot loader does not know this form, so it is given two steps, one to fill a
    // slot's list and one to act on a choice, each passed on to the left or right side.
    UnitRows::LoadSlots(
        file, f,
        {.FillList = [&f](bool left,
                          int j) { left ? f.FillLeftOfDoorCombo(j) : f.FillRightOfDoorCombo(j); },
         .Clicked = [&f](bool left,
                         int j) { left ? f.cmbLeftOfDoor_Click(j) : f.cmbRightOfDoor_Click(j); }});
    ApplyAll(
        file, list,
        {"AcrylicDam",      "MetalDam",      "OptionalGuide",    "DoorHandle",   "strHandle",
         "DoorStrike",      "GTG_ThruGlass", "GTG-OpenClosed",   "clampFace",    "booDoorKD",
         "booFixedKD",      "booExtraKD",    "glassOnly",        "PanelInstall", "OffsetClamps",
         "LargeWallClamps", "MouseEarLarge", "SleeveOverAtWall", "MiterHeaders", "AtWall",
         "AtBtm",           "AtTop"});
    // Has to follow AtTop in the group above, which it may replace: a file with AtTop 2 and the
    // old SleeveOver90 flag ends with 6.
    UnitRows::LoadOldSleeveOver(file);
    // The lap must be loaded before the split that follows. With door and opening both "60" and a
    // lap of 3 the door becomes 31.5. The two are compared as text, so they count as equal only
    // when written alike.
    ApplyAll(file, list, {"drBtmGap", "DoorLap"});
    LoadStep([] { CheckDoorDeducts(false); });
    // A door as wide as its opening is split again, with the file's own lap.
    if (!f.txtTotal.Text().empty() && f.txtDoorWidth.Text() == f.txtTotal.Text())
        LoadStep([&] { f.lblSplit_Click(); });
    // The edge deducts are loaded before the two checks below so that those judge the file's
    // deducts.
    ApplyAll(file, UnitRows::EdgeDeducts());
    LoadStep([] {
        DoorModule::CheckSettingBlockDeducts();
        DoorModule::CheckWallDeducts();
    });
    ApplyAll(file, list,
             {"WallGap", "BtmGap", "TopGap", "cpSpan", "tbSpan", "cpEdge", "cpRise", "Pellor",
              "PellorWash", "ThumbNotch", "manualClamps"});
    UnitRows::LoadManualLists(file);
    ApplyAll(file, UnitRows::ExtraHardware());
    // Sets partsLocked, which the next line tests. A file with cut lines but no lock therefore
    // loads none of them, and the rail is planned anew.
    UnitRows::LoadPartsLock(file, list);
    if (u.partsLocked)
        ApplyAll(file, list,
                 {"cutInst1", "cutInst2", "cutInst3", "FixedBC2", "ExtraBC1", "ExtraBC2"});
    // A file without a total opening, or with an empty one, gets it from the widths of the door
    // and its inline panels. This waits until those widths are loaded.
    if (file.Value("txtTotalOpening").empty())
        LoadStep([&] { f.txtTotal.SetText(basic::Str(DoorModule::DoorAndInlinesWidth())); });
    UnitRows::LoadOrderHeader(file, list);
    LoadStep([] { SharedControls::LoadPriceFactor(); });
}

// The element list is made when the save asks for it, not here, so it holds the values of that
// moment. The form is kept by reference and has to stay open until then.
UnitFileSave Saving(frmDereVevo& form) {
    return {kFileType, kDataFileName, [&form] { return UnitElements(form); }, QuoteMenusOf(form)};
}

// Names the form type to load into, the function that applies a file and the one that lists the
// elements, so the shared import needs no knowledge of this program's fields.
UnitImport Importing() { return ImportingInto<frmDereVevo>(LoadUnitValues, UnitElements, true); }

}  // namespace heavyglass::modDereVevo
