#include "heavyglass/common/state/unit_rows.h"

#include <utility>

#include "heavyglass/common/start.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/dates.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace heavyglass::UnitRows {

namespace {

using SharedVariables::Unit;
using UnitFields::Control;
using UnitFields::Value;

std::string SideWord(bool left) { return left ? "Left" : "Right"; }

// The texts of a level, plumb or soffit: a reader may have dropped the
// fraction's leading blank.
UnitElement LevelText(std::string name, std::string& field) {
    UnitElement row = Value(std::move(name), field);
    row.apply = [&field](const std::string& t) { field = basic::InStr(t, "/") == 2 ? " " + t : t; };
    return row;
}

// A count row: written from the list's size, read by the loader itself.
template <class Record>
UnitElement CountOf(std::string name, std::vector<Record>& records) {
    return {std::move(name),
            [&records] { return UnitText::Integer(static_cast<long>(records.size())); }, nullptr};
}

// A manual list: its count, then per record its panel location (an old
// file's mPanelLoc<i> standing in) and the record's own fields.
template <class Record, class Fields>
void AddRecords(ElementList& list, const char* count, const char* location,
                std::vector<Record>& records, Fields fields) {
    list.push_back(CountOf(count, records));
    for (size_t k = 0; k < records.size(); ++k) {
        const std::string i = std::to_string(k + 1);
        list.push_back(Value(location + i, records[k].PanelLoc));
        list.back().fallback = "mPanelLoc" + i;
        fields(records[k], i);
    }
}

template <class Record>
void LoadRecords(const UnitReader& file, const char* count, std::vector<Record>& records) {
    records.clear();
    if (auto n = UnitText::ReadInteger(file.Value(count)); n && *n > 0) records.resize(*n);
}

}  // namespace

// A row whose text is written only while `when` holds.
UnitElement Only(UnitElement row, std::function<bool()> when) {
    auto text = row.text;
    row.text = [text, when] { return when() ? text() : std::string(); };
    return row;
}

ElementList SlotValues(forms::Form& f, bool left, int i) {
    PanelSlot& s = (left ? Unit().LeftSlots : Unit().RightSlots)[i];
    const std::string L = SideWord(left);
    const std::string n = std::to_string(i);
    return {
        Control("str" + L + "Post" + n, f, left ? "PostLeftOfDoor" : "PostRightOfDoor", i),
        Value("dbl" + L + "PanelWidth" + n, s.Width),
        Value("dbl" + L + "PanelHeightL" + n, s.HeightL),
        Value("dbl" + L + "PanelHeightR" + n, s.HeightR),
        Value("dbl" + L + "ButtressWidth" + n, s.ButtressWidth),
        Value("dbl" + L + "ButtressHeight" + n, s.ButtressHeight),
        Value("dbl" + L + "ButtressWidth2" + n, s.ButtressWidth2),
        Value("dbl" + L + "ButtressHeight2" + n, s.ButtressHeight2),
        LevelText("str" + L + "Plumb1" + n, s.Plumb1),
        LevelText("str" + L + "Plumb2" + n, s.Plumb2),
        LevelText("str" + L + "Level1" + n, s.Level1),
        LevelText("str" + L + "Level2" + n, s.Level2),
        LevelText("str" + L + "Level3" + n, s.Level3),
        LevelText("str" + L + "Soffit" + n, s.Soffit),
        Value("int" + L + "Post" + n, s.Post),
        Value("bool" + L + "Change" + n, s.Change),
        Value("boo" + L + "MiterGlass" + n, s.MiterGlass),
        Value("int" + L + "MiterStyle" + n, s.MiterStyle),
        Value("boo" + L + "GlassKD" + n, s.GlassKD),
        Value("boo" + L + "StockCustom" + n, s.StockCustom),
    };
}

UnitElement SlotKind(forms::Form& f, bool left, int i) {
    return Control("var" + SideWord(left) + "OfDoor" + std::to_string(i), f,
                   left ? "cmbLeftOfDoor" : "cmbRightOfDoor", i);
}

void AddSlots(ElementList& list, forms::Form& f, bool left,
              const std::function<bool(const std::string&)>& isPanel) {
    for (int i = 0; i <= kLastKindSlot; ++i) {
        list.push_back(SlotKind(f, left, i));
        if (i == kLastKindSlot) continue;
        auto panel = [&f, left, i, isPanel] {
            auto* kind = f.Find<forms::ComboBox>(left ? "cmbLeftOfDoor" : "cmbRightOfDoor", i);
            return kind && isPanel(kind->Text());
        };
        for (UnitElement& row : SlotValues(f, left, i)) list.push_back(Only(row, panel));
    }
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

ElementList ManualLists() {
    UnitState& u = Unit();
    ElementList list;
    auto add = [&list](UnitElement row) { list.push_back(std::move(row)); };
    AddRecords(list, "manualClampCount", "cPanelLoc", u.ManualClamps,
               [&](ManualClampRecord& r, const std::string& i) {
                   add(Value("mClampType" + i, r.ClampType));
                   add(Value("mClampLocation" + i, r.ClampLocation));
                   add(Value("mClampOffset" + i, r.ClampOffset));
                   add(Value("mOffsetFrom" + i, r.OffsetFrom));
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
                            q = static_cast<int32_t>(basic::IsNumeric(t) ? basic::CDbl(t) : 0);
                        }});
    }
    return list;
}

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
    auto locked = [] { return Unit().partsLocked; };
    list.push_back(Value("partsLocked", u.partsLocked));
    list.push_back(Only(Value("LockReason", u.LockReason), locked));
    list.push_back(
        Only({"partsCount",
              [] { return UnitText::Integer(static_cast<long>(Unit().Parts.size())); }, nullptr},
             locked));
    for (UnitElement& row : PartsCells()) list.push_back(Only(row, locked));
}

void AddOrderHeader(ElementList& list, forms::Form& f) {
    UnitState& u = Unit();
    for (auto [name, field] : {std::pair{"customername", &u.customername},
                               {"customernumb", &u.customernumb},
                               {"customercity", &u.customercity},
                               {"customerstat", &u.customerstat}}) {
        std::string* target = field;
        UnitElement row = Value(name, *target);
        row.apply = [target](const std::string& t) { *target = basic::Trim(t); };
        list.push_back(row);
    }
    list.push_back(Value("Comments", u.Comments));
    list.push_back(Value("Complaint", u.Complaint));
    list.push_back(Value("ReturnEmail", u.ReturnEmail));
    list.push_back({"ordpart", [&u] { return u.ordpart; }, nullptr});
    list.push_back(Value("ordnumber", u.ordnumber));
    list.push_back(Value("BuildDate", u.BuildDate));
    list.push_back(Value("ShipDate", u.ShipDate));
    list.push_back(Value("ordship", u.ordship));
    list.push_back(Value("ordfactor", u.ordfactor));
    list.push_back({"User", [] { return Start().UserName; }, nullptr});
    list.push_back({"Contact", [&u] { return u.Contact; }, nullptr});
    list.push_back(
        {"Entered", [] { return basic::FormatDate(basic::Today(), "mm/dd/yyyy"); }, nullptr});
    auto* cover = f.Find<forms::TextBox>("CoverText");
    list.push_back({"CoverText",
                    [cover] { return cover ? basic::Replace(cover->Text(), "\r\n", "<br>") : ""; },
                    [cover](const std::string& t) {
                        if (cover) cover->SetText(basic::Replace(t, "<br>", "\r\n"));
                    }});
}

void ApplyAll(const UnitReader& file, const ElementList& list,
              std::initializer_list<const char*> names) {
    for (const char* name : names) file.Apply(list, name);
}

void ApplyAll(const UnitReader& file, const ElementList& list) {
    for (const UnitElement& row : list) file.Apply(row);
}

void LoadManualLists(const UnitReader& file) {
    UnitState& u = Unit();
    LoadRecords(file, "manualClampCount", u.ManualClamps);
    LoadRecords(file, "manualTbarCount", u.ManualTbars);
    LoadRecords(file, "manualHooksCount", u.ManualHooks);
    ApplyAll(file, ManualLists());
}

void LoadPartsLock(const UnitReader& file, const ElementList& list) {
    UnitState& u = Unit();
    file.Apply(list, "partsLocked");
    if (!u.partsLocked) return;
    file.Apply(list, "LockReason");
    u.Parts.clear();
    if (auto n = UnitText::ReadInteger(file.Value("partsCount")); n && *n > 0) u.Parts.resize(*n);
    ApplyAll(file, PartsCells());
}

void LoadOldSleeveOver(const UnitReader& file) {
    auto count = [&](const char* name) { return UnitText::ReadLong(file.Value(name)).value_or(0); };
    if (count("SleeveOver135") + count("SleeveOver90") > 0) Unit().AtTop = 6;
}

void LoadOrderHeader(const UnitReader& file, const ElementList& list) {
    UnitState& u = Unit();
    ApplyAll(file, list, {"customername", "customernumb", "customercity", "customerstat"});
    u.Entered = basic::FormatDate(basic::Today(), "mm/dd/yyyy");
    LoadStep([&] { u.ordpart = SharedVariables::OrderCode(); });
    ApplyAll(file, list,
             {"ordnumber", "BuildDate", "ShipDate", "ordship", "ordfactor", "Comments", "Complaint",
              "ReturnEmail", "CoverText"});
}

}  // namespace heavyglass::UnitRows
