/*
 * Describes a configured unit as lists of named text rows and moves the unit between those rows
 * and its file. A row ties an element name to a function that gives its text from the unit state
 * or a form control and, where it can be loaded, to one that puts a text back. The Add functions
 * build the lists, the Load functions apply a file's texts in a fixed order, and MissingElements
 * uses the same rows to tell what the file did not supply. Rows refer to the fields of the shared
 * unit state directly, so a list fits only the records and slots that stood when it was built. For
 * that reason loaders of variable-length data size the tables first and make the rows afterwards.
 */
#include "heavyglass/common/state/unit_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/customer_settings.h"
#include "heavyglass/common/state/door_module.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"

namespace heavyglass::UnitRows {

namespace {

using SharedVariables::Unit;
using UnitFields::Control;
using UnitFields::Value;

const char* SideWord(bool left) { return left ? "Left" : "Right"; }

// The texts of a level, plumb or soffit: a reader may have dropped the
// fraction's leading blank.
UnitElement LevelText(std::string name, std::string& field) {
    UnitElement row = Value(std::move(name), field);
    // A slash in second place means a bare fraction with one digit on top: "1/4" is stored as "
    // 1/4". In "1 1/4" the slash is fourth and in "13/16" third, so both stay as they are. The row
    // keeps a reference to the field and must not outlive it.
    row.apply = [&field](const std::string& t) { field = basic::InStr(t, "/") == 2 ? " " + t : t; };
    return row;
}

// A count row: the records kept, read by the loader itself (its apply does
// nothing, though a file without it is told).
template <class Record>
UnitElement CountOf(std::string name, std::vector<Record>& records) {
    return {std::move(name),
            [&records] {
                // Counts at the moment of writing and skips deleted records, so the number agrees
                // with the numbered rows AddRecords makes for the same list.
                return UnitText::Integer(static_cast<long>(std::count_if(
                    records.begin(), records.end(), [](const Record& r) { return !r.Deleted; })));
            },
            [](const std::string&) {}};
}

// A manual list: its count, then per kept record its panel location (an
// old file's mPanelLoc<i> standing in) and the record's own fields. A
// deleted record is left out: the file has no flag for it, and read back
// it would stand on whatever panel holds its slot then.
template <class Record, class Fields>
void AddRecords(ElementList& list, const char* count, const char* location,
                std::vector<Record>& records, Fields fields) {
    list.push_back(CountOf(count, records));
    int n = 0;
    for (Record& r : records) {
        if (r.Deleted) continue;
        // The number advances for kept records only. With the second of three records deleted, the
        // first and third are written as 1 and 2, leaving no gap for the loader, which sizes its
        // list by the count.
        const std::string i = std::to_string(++n);
        list.push_back(Always(Value(location + i, r.PanelLoc)));
        list.back().fallback = "mPanelLoc" + i;
        fields(r, i);
    }
}

template <class Record>
void LoadRecords(const UnitReader& file, const char* count, std::vector<Record>& records) {
    // The old records go in any case. A count that is unreadable, zero or negative leaves the list
    // empty; otherwise that many fresh records are made for the rows to fill.
    records.clear();
    if (auto n = UnitText::ReadInteger(file.Value(count)); n && *n > 0) records.resize(*n);
}

}  // namespace

// A row whose text is written only while `when` holds.
UnitElement Only(UnitElement row, std::function<bool()> when) {
    // A condition the row already has is kept: the text is then written only if both hold, the
    // earlier one being asked first. It is moved into the new function before the member is
    // assigned anew.
    if (row.when)
        row.when = [before = std::move(row.when), when = std::move(when)] {
            return before() && when();
        };
    else
        row.when = std::move(when);
    return row;
}

// The rows are taken by value and moved out, so a caller handing over a temporary list pays for no
// copy of the names and functions.
void Append(ElementList& list, ElementList rows) {
    list.insert(list.end(), std::make_move_iterator(rows.begin()),
                std::make_move_iterator(rows.end()));
}

namespace {

// The names of a slot's panel values, in writing order: the type word, the
// side, the value, the slot.
constexpr std::array<std::pair<const char*, const char*>, kSlotValueCount> kSlotValueNames = {{
    {"str", "Post"},           {"dbl", "PanelWidth"},      {"dbl", "PanelHeightL"},
    {"dbl", "PanelHeightR"},   {"dbl", "ButtressWidth"},   {"dbl", "ButtressHeight"},
    {"dbl", "ButtressWidth2"}, {"dbl", "ButtressHeight2"}, {"str", "Plumb1"},
    {"str", "Plumb2"},         {"str", "Level1"},          {"str", "Level2"},
    {"str", "Level3"},         {"str", "Soffit"},          {"int", "Post"},
    {"bool", "Change"},        {"boo", "MiterGlass"},      {"int", "MiterStyle"},
    {"boo", "GlassKD"},        {"boo", "StockCustom"},
}};

// One name made in its room at once: every load makes hundreds.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string name;
    std::size_t size = 0;
    for (std::string_view p : parts) size += p.size();
    name.reserve(size);
    for (std::string_view p : parts) name.append(p);
    return name;
}

}  // namespace

// Left, slot 2, value 1 gives "dblLeftPanelWidth2". The type word is part of the name and must
// stay: "Post" occurs twice, as "strLeftPost2" (k = 0) and "intLeftPost2" (k = 14). k is not
// checked and must lie below kSlotValueCount.
std::string SlotValueName(bool left, int i, int k) {
    const auto [type, value] = kSlotValueNames[k];
    return Joined({type, SideWord(left), value, std::to_string(i)});
}

// The rows take their names by position from kSlotValueNames, so the order of the additions below
// is bound to that table. A value added, dropped or moved in one place only would shift the names
// of those after it, and fields would be saved under the wrong names.
void AddSlotValues(ElementList& list, forms::Form& f, bool left, int i) {
    PanelSlot& s = Unit().Slots(left)[i];
    int k = 0;
    // Each call uses up one name; it must be called exactly once per row.
    auto name = [&] { return SlotValueName(left, i, k++); };
    list.push_back(Control(name(), f, left ? "PostLeftOfDoor" : "PostRightOfDoor", i));
    for (double* v : {&s.Width, &s.HeightL, &s.HeightR, &s.ButtressWidth, &s.ButtressHeight,
                      &s.ButtressWidth2, &s.ButtressHeight2})
        list.push_back(Value(name(), *v));
    for (std::string* t : {&s.Plumb1, &s.Plumb2, &s.Level1, &s.Level2, &s.Level3, &s.Soffit})
        list.push_back(LevelText(name(), *t));
    list.push_back(Value(name(), s.Post));
    list.push_back(Value(name(), s.Change));
    list.push_back(Value(name(), s.MiterGlass));
    list.push_back(Value(name(), s.MiterStyle));
    list.push_back(Value(name(), s.GlassKD));
    list.push_back(Value(name(), s.StockCustom));
}

std::string SlotKindName(bool left, int i) {
    return Joined({"var", SideWord(left), "OfDoor", std::to_string(i)});
}

UnitElement SlotKind(forms::Form& f, bool left, int i) {
    return Control(SlotKindName(left, i), f, left ? "cmbLeftOfDoor" : "cmbRightOfDoor", i);
}

// Per place the kind comes first, then the panel values, which are written only while isPanel
// accepts the kind chosen in the form.
void AddSlots(ElementList& list, forms::Form& f, bool left, bool (*isPanel)(const std::string&)) {
    for (int i = 0; i <= kLastKindSlot; ++i) {
        list.push_back(SlotKind(f, left, i));
        // The last place has a kind but no panel values, so only its kind row is made.
        if (i == kLastKindSlot) continue;
        // The kind's list is found once: each of the slot's rows asks it at
        // every write and every check of a load.
        auto* kind = f.Find<forms::ComboBox>(left ? "cmbLeftOfDoor" : "cmbRightOfDoor", i);
        // Asked anew at each write, so a kind changed after the list was built counts. A form
        // without the combo box writes no panel values.
        auto panel = [kind, isPanel] { return kind && isPanel(kind->Text()); };
        // Marks where this slot's rows begin, so that the condition is set on them alone and not
        // on the rows already in the list.
        const std::size_t first = list.size();
        AddSlotValues(list, f, left, i);
        for (std::size_t r = first; r < list.size(); ++r) list[r].when = panel;
    }
}

ElementList NewList() {
    ElementList list;
    list.reserve(kListRoom);
    return list;
}

void AddDoorSlots(ElementList& list, forms::Form& form) {
    // Only an empty kind and the exact word "Wall" hold the values back. This is a wider test than
    // SlotPresent: a place of kind "Open" still has its values written.
    auto panel = +[](const std::string& kind) { return !kind.empty() && kind != "Wall"; };
    AddSlots(list, form, true, panel);
    AddSlots(list, form, false, panel);
}

// The manual lists and parts cells get rows for the records present now. A list built before
// records are added or removed must be built again to show them.
void AddUnitTail(ElementList& list, forms::Form& form) {
    Append(list, ManualLists());
    Append(list, ExtraHardware());
    AddPartsLock(list);
    AddOrderHeader(list, form);
}

void AddUnitHead(ElementList& list) {
    UnitState& u = Unit();
    list.push_back(Value("Qty", u.Qty));
    list.push_back(Value("TvnHalf", u.TvnHalf));
    // A file may have a single TvnPnlHalf in place of the two side flags; as the fallback of both
    // rows, it then sets left and right alike.
    for (auto [name, field] : {std::pair{"LPnlHalf", &u.LPnlHalf}, {"RPnlHalf", &u.RPnlHalf}}) {
        list.push_back(Value(name, *field));
        list.back().fallback = "TvnPnlHalf";
    }
    list.push_back(Value("NoInstall", u.NoInstall));
    list.push_back(Value("NoChannel", u.NoChannel));
    list.push_back(Value("drDeductInline", u.drDeductInline));
}

// The finish is written as its position in the list, from 0. Reading goes through fromText, so the
// caller decides how a file's text becomes a position.
UnitElement ColorRow(forms::Form& f, int (*fromText)(const std::string&)) {
    auto* color = f.Find<forms::ComboBox>("cmbColor");
    return {"scmbColor", [color] { return color ? std::to_string(color->ListIndex()) : ""; },
            [color, fromText](const std::string& t) {
                const int i = fromText(t);
                // A position outside the list, such as a negative one for a text fromText does not
                // know, leaves the current finish chosen.
                if (color && i >= 0 && i < color->ListCount()) color->SetListIndex(i);
            }};
}

void AddGlassAndDoorSizes(ElementList& list, forms::Form& f) {
    list.push_back(Always(Control("scmbDrGlass", f, "cmbDrGlass")));
    // Written as "0" every time and never applied from the list; TellOrderAsKd looks at the file's
    // own value instead.
    list.push_back({"OrderAsKD", [] { return std::string("0"); }, nullptr});
    list.push_back(Always(Control("txtDoorWidth", f, "txtDoorWidth")));
    // The element name differs from the control's: txtTotalOpening in the file is the box txtTotal
    // on the form.
    list.push_back(Control("txtTotalOpening", f, "txtTotal"));
    list.push_back(Always(Control("txtDrHeight", f, "txtDrHeight")));
    list.push_back(Control("txtDrHeight2", f, "txtDrHeight2"));
}

void AddHingeSide(ElementList& list, forms::Form& f, HeavyGlassForm& door) {
    static constexpr const char* kSides[] = {"OptHngLeft", "OptHngRight", "optFrench"};
    list.push_back({"optHinge",
                    [&f] {
                        // The sides are written as 1, 2 and 3 in the order of kSides, and the
                        // first ticked button wins. With none ticked, or none on this form, the
                        // text is empty.
                        for (int k = 0; k < 3; ++k) {
                            auto* b = f.Find<forms::OptionButton>(kSides[k]);
                            if (b && b->Value()) return std::to_string(k + 1);
                        }
                        return std::string();
                    },
                    [&f](const std::string& t) {
                        const auto v = UnitText::ReadLong(t);
                        // Must come before the lookup, since the number less one indexes kSides:
                        // "3" picks optFrench, while "0", "4" or a word changes nothing.
                        if (!v || *v < 1 || *v > 3) return;
                        if (auto* b = f.Find<forms::OptionButton>(kSides[*v - 1]))
                            b->SetValue(true);
                    }});
    // A door without this measure writes 0, so reading the file back sets it to 0 rather than to
    // no value. A text that is no decimal leaves the door as it was.
    list.push_back({"txtD1", [&door] { return UnitText::Decimal(door.D1().value_or(0)); },
                    [&door](const std::string& t) {
                        if (auto v = UnitText::ReadDecimal(t)) door.SetD1(*v);
                    }});
    list.push_back({"txtD2", [&door] { return UnitText::Decimal(door.D2().value_or(0)); },
                    [&door](const std::string& t) {
                        if (auto v = UnitText::ReadDecimal(t)) door.SetD2(*v);
                    }});
}

void AddWallPlumbs(ElementList& list, forms::Form& form) {
    list.push_back(Control("varLeftWallPlumb", form, "cmbLeftWallPlumb"));
    list.push_back(Control("varRightWallPlumb", form, "cmbRightWallPlumb"));
}

void AddGtgClamps(ElementList& list, forms::Form& form) {
    UnitState& u = Unit();
    list.push_back(UnitFields::Checked("GTG_ThruGlass", form, "mnuIncludeGTG"));
    list.push_back(Value("GTG-OpenClosed", u.GtgOpenClosed));
    list.push_back(Value("clampFace", u.clampFace));
}

void AddHingeValues(ElementList& list) {
    UnitState& u = Unit();
    for (auto [name, field] : {std::pair{"HngType", &u.HngType}, {"HngRange", &u.HngRange}})
        list.push_back(Value(name, *field));
    list.push_back(Value("HngEdge", u.HngEdge));
    list.push_back(Value("BackPlate", u.BackPlate));
}

void AddDoorLevels(ElementList& list) {
    UnitState& u = Unit();
    list.push_back(Value("drLevSide", u.drLevSide));
    list.push_back(Value("strDoorLev", u.strDoorLev));
    list.push_back(Value("drLevMove", u.drLevMove));
    list.push_back(Value("drLevVal", u.drLevVal));
    list.push_back(Value("strHeadrLev", u.strHeadrLev));
    list.push_back(Value("drHeadMove", u.drHeadMove));
    list.push_back(Value("drHeadVal", u.drHeadVal));
}

void AddDoorGaps(ElementList& list) {
    UnitState& u = Unit();
    list.push_back(Value("drBtmGap", u.drBtmGap));
    list.push_back(Value("drDeduct", u.drDeduct));
    list.push_back(Value("drTopGap", u.drTopGap));
    Append(list, EdgeDeducts());
}

void AddDoorHardware(ElementList& list) {
    UnitState& u = Unit();
    list.push_back(Value("HingeSeal", u.HingeSeal));
    list.push_back(Value("AcrylicDam", u.AcrylicDam));
    list.push_back(Value("MetalDam", u.MetalDam));
    list.push_back(Value("Threshold", u.Threshold));
    list.push_back(Value("DoorHandle", u.DoorHandle));
    list.push_back(Value("DoorStrike", u.DoorStrike));
    list.push_back(Value("DoorSweep", u.DoorSweep));
}

void AddHandleMeasures(ElementList& list) {
    UnitState& u = Unit();
    list.push_back(Value("cpSpan", u.cpSpan));
    list.push_back(Value("tbSpan", u.tbSpan));
    list.push_back(Value("cpEdge", u.cpEdge));
    list.push_back(Value("cpRise", u.cpRise));
}

ElementList EdgeDeducts() {
    UnitState& u = Unit();
    ElementList list;
    for (auto [name, field] : {std::pair{"setbNone", &u.setbNone},
                               {"setbLow", &u.setbLow},
                               {"setbHigh", &u.setbHigh},
                               {"setbClip", &u.setbClip},
                               {"setbClamp", &u.setbClamp},
                               {"walldNone", &u.walldNone},
                               {"walldLow", &u.walldLow},
                               {"walldHigh", &u.walldHigh},
                               {"walldClip", &u.walldClip},
                               {"walldClamp", &u.walldClamp}})
        list.push_back(Value(name, *field));
    return list;
}

void AddGlassOnlyAndEdges(ElementList& list) {
    list.push_back(Value("glassOnly", Unit().glassOnly));
    AddHandleMeasures(list);
    AddEdgeOptions(list);
}

void AddEdgeOptions(ElementList& list) {
    UnitState& u = Unit();
    list.push_back(Value("PanelInstall", u.PanelInstall));
    for (auto [name, field] : {std::pair{"OffsetClamps", &u.OffsetClamps},
                               {"LargeWallClamps", &u.LargeWallClamps},
                               {"MouseEarLarge", &u.MouseEarLarge},
                               {"SleeveOverAtWall", &u.SleeveOverAtWall},
                               {"MiterHeaders", &u.MiterHeaders}})
        list.push_back(Value(name, *field));
    list.push_back(Value("AtWall", u.AtWall));
    list.push_back(Value("AtTop", u.AtTop));
    list.push_back(Value("AtBtm", u.AtBtm));
    list.push_back(Value("WallGap", u.WallGap));
    list.push_back(Value("BtmGap", u.BtmGap));
    list.push_back(Value("TopGap", u.TopGap));
    list.push_back(Value("Pellor", u.Pellor));
    list.push_back(Value("PellorWash", u.PellorWash));
    list.push_back(Value("ThumbNotch", u.ThumbNotch));
    list.push_back(Value("manualClamps", u.manualClamps));
}

// Rows are made only for records already in the three lists, and they point into them. A loader
// has to size the lists before calling this, and resizing them afterwards makes the returned rows
// unusable.
ElementList ManualLists() {
    UnitState& u = Unit();
    ElementList list;
    auto add = [&list](UnitElement row) { list.push_back(std::move(row)); };
    AddRecords(list, "manualClampCount", "cPanelLoc", u.ManualClamps,
               [&](ManualClampRecord& r, const std::string& i) {
                   // The clamp fields are marked Always, so one the file lacks is told even when
                   // it is empty in the unit. Towel bar and hook fields are told only when the
                   // unit would write a text for them.
                   add(Always(Value("mClampType" + i, r.ClampType)));
                   add(Always(Value("mClampLocation" + i, r.ClampLocation)));
                   add(Always(Value("mClampOffset" + i, r.ClampOffset)));
                   add(Always(Value("mOffsetFrom" + i, r.OffsetFrom)));
               });
    AddRecords(list, "manualTbarCount", "tPanelLoc", u.ManualTbars,
               [&](ManualTbarRecord& r, const std::string& i) {
                   add(Value("mSpan" + i, r.Span));
                   add(Value("mFromSide" + i, r.FromSide));
                   add(Value("mFromBottom" + i, r.FromBottom));
                   add(Value("mBTB" + i, r.BTB));
                   add(Value("mCS" + i, r.CS));
               });
    AddRecords(list, "manualHooksCount", "hPanelLoc", u.ManualHooks,
               [&](ManualHookRecord& r, const std::string& i) {
                   add(Value("mOver" + i, r.Over));
                   add(Value("mDown" + i, r.Down));
               });
    return list;
}

ElementList ExtraHardware() {
    ElementList list;
    for (int i = 0; i < kExtraHardwareCount; ++i) {
        int32_t& q = Unit().xHardware[i];
        list.push_back({"xHardware" + std::to_string(i),
                        [&q] { return q > 0 ? UnitText::Integer(q) : ""; },
                        [&q](const std::string& t) {
                            // A count past a whole number's range is none.
                            const double v = basic::IsNumeric(t) ? basic::CDbl(t) : 0;
                            // The range is checked before the cast because converting a double
                            // beyond int32_t is undefined in C++. "2.7" becomes 2, "3000000000"
                            // becomes 0, and a text that is no number is 0 already.
                            q = std::abs(v) < 2147483648.0 ? static_cast<int32_t>(v) : 0;
                        }});
    }
    return list;
}

// Column and row are numbered from 1 in the names: parts[0][2] is "pObj3_1". The table's present
// size decides how many cells there are.
ElementList PartsCells() {
    ElementList list;
    std::vector<std::array<std::string, kPartsColumns>>& parts = Unit().Parts;
    for (size_t r = 0; r < parts.size(); ++r)
        for (int c = 0; c < kPartsColumns; ++c)
            list.push_back(
                Value("pObj" + std::to_string(c + 1) + "_" + std::to_string(r + 1), parts[r][c]));
    return list;
}

void AddPartsLock(ElementList& list) {
    UnitState& u = Unit();
    // Reads the unit at the time of asking, so locking or unlocking after the list is built still
    // takes effect. The lock flag itself is written either way.
    auto locked = [] { return Unit().partsLocked; };
    list.push_back(Value("partsLocked", u.partsLocked));
    list.push_back(Only(Value("LockReason", u.LockReason), locked));
    list.push_back(
        Only({"partsCount",
              [] { return UnitText::Integer(static_cast<long>(Unit().Parts.size())); }, nullptr},
             locked));
    // These cells fit the table as it stands now. LoadPartsLock therefore makes its own cells once
    // it has sized the table.
    for (UnitElement& row : PartsCells()) list.push_back(Only(std::move(row), locked));
}

void AddOrderHeader(ElementList& list, forms::Form& f) {
    UnitState& u = Unit();
    for (auto [name, field] : {std::pair{"customername", &u.customername},
                               {"customernumb", &u.customernumb},
                               {"customercity", &u.customercity},
                               {"customerstat", &u.customerstat}}) {
        // The row's function keeps this pointer by value; the loop's own variables are gone by the
        // time it is called.
        std::string* target = field;
        UnitElement row = Value(name, *target);
        row.apply = [target](const std::string& t) { *target = basic::Trim(t); };
        list.push_back(std::move(row));
    }
    list.push_back(Value("Comments", u.Comments));
    list.push_back(Value("Complaint", u.Complaint));
    list.push_back(Value("ReturnEmail", u.ReturnEmail));
    // Written but not read back: LoadOrderHeader works the code out again from the loaded unit.
    // User, Contact and Entered below have no reader either.
    list.push_back({"ordpart", [&u] { return u.ordpart; }, nullptr});
    list.push_back(Value("ordnumber", u.ordnumber));
    list.push_back(Value("BuildDate", u.BuildDate));
    list.push_back(Value("ShipDate", u.ShipDate));
    list.push_back(Value("ordship", u.ordship));
    list.push_back(Value("ordfactor", u.ordfactor));
    list.push_back({"User", [] { return Start().UserName; }, nullptr});
    list.push_back({"Contact", [&u] { return u.Contact; }, nullptr});
    // The date is taken when the row is written, not from the unit's Entered field.
    list.push_back(
        {"Entered", [] { return basic::FormatDate(basic::Today(), "mm/dd/yyyy"); }, nullptr});
    auto* cover = f.Find<forms::TextBox>("CoverText");
    // Line breaks become "<br>" so that the text stays on one line in the file, and are turned
    // back on loading. A "<br>" typed by the user therefore returns as a line break.
    list.push_back({"CoverText",
                    [cover] { return cover ? basic::Replace(cover->Text(), "\r\n", "<br>") : ""; },
                    [cover](const std::string& t) {
                        if (cover) cover->SetText(basic::Replace(t, "<br>", "\r\n"));
                    }});
}

// The order of `names` decides the order of loading, whatever the order of the list. That matters
// where setting one control affects another.
void ApplyAll(const UnitReader& file, const ElementList& list,
              std::initializer_list<const char*> names) {
    for (const char* name : names) file.Apply(list, name);
}

void ApplyAll(const UnitReader& file, const ElementList& list) {
    for (const UnitElement& row : list) file.Apply(row);
}

void LoadDoorSizes(const UnitReader& file, const ElementList& list, forms::Form& f) {
    ApplyAll(file, list,
             {"txtDoorWidth", "txtDrHeight", "txtUnitHeight", "txtTotalOpening", "txtDrHeight2",
              "txtUnitHeight2"});
    for (auto [second, first] :
         {std::pair{"txtDrHeight2", "txtDrHeight"}, {"txtUnitHeight2", "txtUnitHeight"}}) {
        // Done after the sizes are applied, so a second height from the file is kept. With
        // txtDrHeight "76" and an empty txtDrHeight2, both end up "76"; a form without one of the
        // boxes is passed over.
        auto* box = f.Find<forms::TextBox>(second);
        auto* from = f.Find<forms::TextBox>(first);
        if (box && from && box->Text().empty()) box->SetText(from->Text());
    }
}

// Compares the file with the unit as it stands after loading, so it belongs at the end of a load.
// It returns element names, some with a few words of explanation, each told once.
std::vector<std::string> MissingElements(const UnitReader& file, const ElementList& list) {
    std::vector<std::string> missing;
    // Names of the list's rows, of the kinds below and of literals: each
    // outlives the check.
    std::unordered_set<std::string_view> named;
    named.reserve(64);
    auto name = [&](std::string_view element, const char* what) {
        // The insertion succeeds only the first time, which keeps an element from being told
        // twice. The set holds views, so a temporary string must not be passed here.
        if (named.insert(element).second) missing.push_back(std::string(element) + what);
    };
    std::array<std::array<std::string, kLastKindSlot + 1>, 2> kinds;
    std::unordered_map<std::string_view, const UnitElement*> rows;
    rows.reserve(list.size());
    // Should a name occur twice in the list, the first row is the one kept.
    for (const UnitElement& row : list) rows.emplace(row.name, &row);
    // What the unit as opened writes of a row: a row it writes though the
    // file lacks it was not read from the file.
    auto written = [](const UnitElement& row) {
        std::string text;
        // A row whose text cannot be made counts as unwritten, so that one failing control does
        // not stop the whole check.
        if (row.text) basic::IgnoringErrors([&] { text = row.Written(); });
        return !text.empty();
    };
    // The names of each slot's panel values, made once.
    std::array<std::array<std::array<std::string, kSlotValueCount>, kLastPanelSlot + 1>, 2>
        valueNames;
    for (bool left : {true, false})
        for (int j = 0; j <= kLastPanelSlot; ++j)
            for (int k = 0; k < kSlotValueCount; ++k)
                valueNames[left ? 0 : 1][j][k] = SlotValueName(left, j, k);
    // A panel in the unit as opened: the list writes its values.
    auto panelAt = [&](bool left, int j) {
        // Place 0 has no nearer neighbour and the last kind place has no values, so both ends are
        // caught here before the names are indexed.
        if (j < 0 || j > kLastPanelSlot) return false;
        for (const std::string& value : valueNames[left ? 0 : 1][j])
            if (auto row = rows.find(value); row != rows.end() && written(*row->second))
                return true;
        return false;
    };
    if (!file.Has("scmbColor")) name("scmbColor", " (the finish)");
    for (bool left : {true, false}) {
        // From the far end: a place in the file needs every kind before it,
        // the first place and one after a panel are always in it.
        bool beyond = false;
        std::vector<std::string> side;
        for (int j = kLastKindSlot; j >= 0; --j) {
            // Stored in the array before use because `named` keeps only a view of it.
            const std::string& kind = kinds[left ? 0 : 1][j] = SlotKindName(left, j);
            // Entered even if the file has it or it is not needed: kinds are settled in this loop,
            // and the last loop must pass over them.
            named.insert(kind);
            if (file.Has(kind)) {
                beyond = true;
                continue;
            }
            bool panel = false;
            if (j <= kLastPanelSlot)
                for (const std::string& value : valueNames[left ? 0 : 1][j])
                    panel = panel || file.Has(value);
            // With an empty list nothing is known of the unit, so this rule is off and only the
            // file's own contents can show a gap.
            const bool needed = !list.empty() && (j == 0 || panelAt(left, j - 1));
            // If the file has the left kinds 0 and 2 but not 1, `beyond` is set at 2 and place 1
            // is told as "place 2 left of the door". Since the loop runs inward, inserting at the
            // front lists the places nearest the door first.
            if (panel || beyond || needed)
                side.insert(side.begin(), kind + " (what stands in place " + std::to_string(j + 1) +
                                              " " + basic::LCase(SideWord(left)) + " of the door)");
            // Panel values without their kind also prove a place here, so the kinds nearer the
            // door are needed too.
            beyond = beyond || panel;
        }
        missing.insert(missing.end(), side.begin(), side.end());
    }
    for (const UnitElement& row : list) {
        // A row without a reader cannot have been loaded, so its absence from the file means
        // nothing.
        if (!row.apply || named.count(row.name)) continue;
        if (file.Has(row.name) || (!row.fallback.empty() && file.Has(row.fallback))) continue;
        // An element is told if the unit now writes a text for it, which then came from somewhere
        // other than the file, or if it is marked Always and its condition holds.
        if (written(row) || (row.always && row.Holds())) name(row.name, "");
    }
    return missing;
}

void LoadSlots(const UnitReader& file, forms::Form& f, const SlotSteps& steps) {
    // A kind's click may change any slot's values, so all are applied again
    // before each click. Their rows, which name the slots' fields, and their
    // texts in the file are made once a side, again only should the slots
    // have moved.
    struct Side {
        const PanelSlot* madeFor = nullptr;
        ElementList rows;
        std::vector<std::string> texts;
    };
    std::array<Side, 2> sides;
    auto values = [&](bool left) -> const Side& {
        Side& side = sides[left ? 0 : 1];
        // The address of the first slot shows whether the slots have moved. If so, the rows would
        // write into freed memory and are made again.
        const PanelSlot* slots = Unit().Slots(left).data();
        if (side.madeFor != slots || side.rows.empty()) {
            side.rows.clear();
            side.texts.clear();
            // Twenty values a slot: the rows go in their room at once.
            side.rows.reserve(kSlotValueCount * (kLastPanelSlot + 1));
            side.texts.reserve(kSlotValueCount * (kLastPanelSlot + 1));
            for (int i = 0; i <= kLastPanelSlot; ++i) AddSlotValues(side.rows, f, left, i);
            for (const UnitElement& row : side.rows) side.texts.push_back(file.Text(row));
            side.madeFor = slots;
        }
        return side;
    };
    // Goes outward from the door, left before right at each place. A place's kind is set first,
    // then its list filled, then the values applied, and only then the click is run, so the click
    // finds the file's values.
    for (int j = 0; j <= kLastKindSlot; ++j)
        for (bool left : {true, false}) {
            file.Apply(SlotKind(f, left, j));
            if (steps.FillList) LoadStep([&] { steps.FillList(left, j); });
            // Fetched after FillList, not before, because that step might move the slots.
            const Side& side = values(left);
            for (size_t r = 0; r < side.rows.size(); ++r) ApplyText(side.rows[r], side.texts[r]);
            if (steps.Clicked) LoadStep([&] { steps.Clicked(left, j); });
        }
}

void LoadManualLists(const UnitReader& file) {
    UnitState& u = Unit();
    LoadRecords(file, "manualClampCount", u.ManualClamps);
    LoadRecords(file, "manualTbarCount", u.ManualTbars);
    LoadRecords(file, "manualHooksCount", u.ManualHooks);
    // ManualLists is called only here, after the three lists have their size, so its rows point at
    // the new records. The count rows it contains do nothing when applied.
    ApplyAll(file, ManualLists());
}

void LoadPartsLock(const UnitReader& file, const ElementList& list) {
    UnitState& u = Unit();
    file.Apply(list, "partsLocked");
    // A unit that is not locked keeps its parts table untouched, and the file's reason, count and
    // cells are not read.
    if (!u.partsLocked) return;
    file.Apply(list, "LockReason");
    u.Parts.clear();
    if (auto n = UnitText::ReadInteger(file.Value("partsCount")); n && *n > 0) u.Parts.resize(*n);
    // The cells are made from the table just sized; those in `list` date from before and may not
    // match its rows.
    ApplyAll(file, PartsCells());
}

void LoadOldSleeveOver(const UnitReader& file) {
    auto count = [&](const char* name) { return UnitText::ReadLong(file.Value(name)).value_or(0); };
    // A count that is no number is taken as 0. With 0 and 2 the sum is positive and AtTop becomes
    // 6, replacing what it held; applying the AtTop row later would undo this.
    if (count("SleeveOver135") + count("SleeveOver90") > 0) Unit().AtTop = 6;
}

void LoadOrderHeader(const UnitReader& file, const ElementList& list) {
    UnitState& u = Unit();
    ApplyAll(file, list, {"customername", "customernumb", "customercity", "customerstat"});
    u.Entered = basic::FormatDate(basic::Today(), "mm/dd/yyyy");
    // The code is put together from the product, layout, finish and glass, so those must be loaded
    // by now. The file's own ordpart is not used.
    LoadStep([&] { u.ordpart = SharedVariables::OrderCode(); });
    ApplyAll(file, list,
             {"ordnumber", "BuildDate", "ShipDate", "ordship", "ordfactor", "Comments", "Complaint",
              "ReturnEmail", "CoverText"});
}

void TellOrderAsKd(const UnitReader& file) {
    // Only the exact text "1" brings up the message; nothing in the unit is changed.
    if (file.Value("OrderAsKD") == "1")
        forms::MsgBox("Option selected to 'Order as KD' regardless of glass color on cutsheet",
                      forms::vbOKOnly);
}

void DefaultDoorLevels() {
    // Fills only what is still empty, so values from the file stay when this runs after they are
    // loaded.
    UnitState& u = Unit();
    if (u.drLevSide.empty()) u.drLevSide = "Right";
    if (u.drLevMove.empty()) u.drLevMove = "Rise";
    if (u.drHeadMove.empty()) u.drHeadMove = "Rise";
}

void LoadUnitTail(const UnitReader& file, const ElementList& list, forms::Form& form) {
    LoadManualLists(file);
    ApplyAll(file, ExtraHardware());
    LoadPartsLock(file, list);
    // A file without a total gets the width worked out from the door and inline panels, which must
    // be loaded before this tail. The box is looked up by its control name, txtTotal.
    if (file.Value("txtTotalOpening").empty())
        if (auto* total = form.Find<forms::TextBox>("txtTotal"))
            LoadStep([&] { total->SetText(basic::Str(DoorModule::DoorAndInlinesWidth())); });
    LoadOrderHeader(file, list);
    // Comes last, when the customer fields and ordfactor from the order header are already in the
    // unit.
    LoadStep([] { SharedControls::LoadPriceFactor(); });
}

}  // namespace heavyglass::UnitRows
