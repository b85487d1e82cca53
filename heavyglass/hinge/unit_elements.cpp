// Swingara's element list and its reset.
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/reset.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/unit_file.h"
#include "platform/basic/dates.h"
#include "platform/basic/format.h"
#include "platform/basic/text.h"

namespace heavyglass::modSwingara {

namespace {

using SharedVariables::Unit;
using UnitFields::Box;
using UnitFields::Checked;
using UnitFields::Control;
using UnitFields::Value;

std::string SideWord(bool left) { return left ? "Left" : "Right"; }

// A row whose text is written only while `when` holds.
UnitElement Only(UnitElement row, std::function<bool()> when) {
    auto text = row.text;
    row.text = [text, when] { return when() ? text() : std::string(); };
    return row;
}

void AddHeadValues(ElementList& list, frmSwingara& f) {
    UnitState& u = Unit();
    list.push_back(Value("Qty", u.Qty));
    list.push_back(Value("TvnHalf", u.TvnHalf));
    UnitElement left = Value("LPnlHalf", u.LPnlHalf);
    left.fallback = "TvnPnlHalf";
    list.push_back(left);
    UnitElement right = Value("RPnlHalf", u.RPnlHalf);
    right.fallback = "TvnPnlHalf";
    list.push_back(right);
    list.push_back(Value("NoInstall", u.NoInstall));
    list.push_back(Value("NoChannel", u.NoChannel));
    list.push_back(Value("drDeductInline", u.drDeductInline));
    list.push_back({"scmbColor", [&f] { return std::to_string(f.cmbColor.ListIndex()); },
                    [&f](const std::string& t) {
                        int i = ColorIndexFromText(t);
                        if (i >= 0) f.cmbColor.SetListIndex(i);
                    }});
    list.push_back(Control("scmbDrGlass", f, "cmbDrGlass"));
    list.push_back({"OrderAsKD", [] { return std::string("0"); }, nullptr});
    list.push_back(Control("txtDoorWidth", f, "txtDoorWidth"));
    list.push_back(Control("txtTotalOpening", f, "txtTotal"));
    list.push_back(Control("txtDrHeight", f, "txtDrHeight"));
    list.push_back(Control("txtDrHeight2", f, "txtDrHeight2"));
    list.push_back(Box("DoorToSoffit", f, "ckToSoffit"));
    list.push_back(Box("Transom", f, "ckTransom"));
    list.push_back(Checked("Operable", f, "mnuOperable"));
    list.push_back(Control("txtUnitHeight", f, "txtUnitHeight"));
    list.push_back(Control("txtUnitHeight2", f, "txtUnitHeight2"));
    list.push_back({"optHinge",
                    [&f] {
                        if (f.OptHngLeft.Value()) return std::string("1");
                        if (f.OptHngRight.Value()) return std::string("2");
                        return std::string(f.optFrench.Value() ? "3" : "");
                    },
                    [&f](const std::string& t) {
                        auto v = UnitText::ReadLong(t);
                        if (v == 1) f.OptHngLeft.SetValue(true);
                        if (v == 2) f.OptHngRight.SetValue(true);
                        if (v == 3) f.optFrench.SetValue(true);
                    }});
    list.push_back({"txtD1", [&f] { return UnitText::Decimal(*f.D1()); },
                    [&f](const std::string& t) {
                        if (auto v = UnitText::ReadDecimal(t)) f.SetD1(*v);
                    }});
    list.push_back({"txtD2", [&f] { return UnitText::Decimal(*f.D2()); },
                    [&f](const std::string& t) {
                        if (auto v = UnitText::ReadDecimal(t)) f.SetD2(*v);
                    }});
    list.push_back(Value("drLevSide", u.drLevSide));
    list.push_back(Value("strDoorLev", u.strDoorLev));
    list.push_back(Value("drLevMove", u.drLevMove));
    list.push_back(Value("drLevVal", u.drLevVal));
    list.push_back(Value("strHeadrLev", u.strHeadrLev));
    list.push_back(Value("drHeadMove", u.drHeadMove));
    list.push_back(Value("drHeadVal", u.drHeadVal));
    list.push_back(Value("HngType", u.HngType));
    list.push_back(Value("HngRange", u.HngRange));
    list.push_back(Value("HngEdge", u.HngEdge));
    list.push_back(Value("BackPlate", u.BackPlate));
    list.push_back(Value("HngFace", u.HngFace));
    for (auto [name, field] : {std::pair{"drBtmGap", &u.drBtmGap},
                               {"drDeduct", &u.drDeduct},
                               {"drTopGap", &u.drTopGap},
                               {"setbNone", &u.setbNone},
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
    list.push_back(Value("nchType", u.nchType));
    list.push_back(Value("nchHole", u.nchHole));
    list.push_back(Value("nchSpan", u.nchSpan));
    list.push_back(Value("nchEdge", u.nchEdge));
    list.push_back(Control("varLeftWallPlumb", f, "cmbLeftWallPlumb"));
    list.push_back(Control("varRightWallPlumb", f, "cmbRightWallPlumb"));
}

// The texts of a level, plumb or soffit: a reader may have dropped the
// fraction's leading blank.
UnitElement LevelText(std::string name, std::string& field) {
    UnitElement row = Value(std::move(name), field);
    row.apply = [&field](const std::string& t) { field = RestoreLeadingBlank(t); };
    return row;
}

}  // namespace

// The panel values of slot i of a side, in writing order.
ElementList SlotValueElements(frmSwingara& f, bool left, int i) {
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

UnitElement SlotKindElement(frmSwingara& f, bool left, int i) {
    return Control("var" + SideWord(left) + "OfDoor" + std::to_string(i), f,
                   left ? "cmbLeftOfDoor" : "cmbRightOfDoor", i);
}

namespace {

void AddSlots(ElementList& list, frmSwingara& f, bool left) {
    for (int i = 0; i <= kLastKindSlot; ++i) {
        list.push_back(SlotKindElement(f, left, i));
        if (i == kLastKindSlot) continue;
        auto& kinds = left ? f.cmbLeftOfDoor : f.cmbRightOfDoor;
        auto panel = [&kinds, i] {
            const std::string& kind = kinds(i).Text();
            return !kind.empty() && kind != "Wall";
        };
        for (UnitElement& row : SlotValueElements(f, left, i)) list.push_back(Only(row, panel));
    }
}

void AddMiddleValues(ElementList& list, frmSwingara& f) {
    UnitState& u = Unit();
    list.push_back(Value("HingeSeal", u.HingeSeal));
    list.push_back(Value("AcrylicDam", u.AcrylicDam));
    list.push_back(Value("MetalDam", u.MetalDam));
    list.push_back(Value("Threshold", u.Threshold));
    list.push_back(Value("DoorHandle", u.DoorHandle));
    list.push_back(Value("DoorStrike", u.DoorStrike));
    list.push_back(Value("DoorSweep", u.DoorSweep));
    list.push_back(Checked("GTG_ThruGlass", f, "mnuIncludeGTG"));
    list.push_back(Value("GTG-OpenClosed", u.GtgOpenClosed));
    list.push_back(Value("clampFace", u.clampFace));
    list.push_back(Box("booDoorGlassKD", f, "ckGlassKD"));
    list.push_back(Value("booDoorStockCustom", u.booDoorStockCustom));
    list.push_back(Box("noDoor", f, "optNoDoor"));
    list.push_back(Box("Force3Hinges", f, "ck3Hinges"));
    list.push_back(Value("glassOnly", u.glassOnly));
    list.push_back(Value("cpSpan", u.cpSpan));
    list.push_back(Value("tbSpan", u.tbSpan));
    list.push_back(Value("cpEdge", u.cpEdge));
    list.push_back(Value("cpRise", u.cpRise));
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

// A count row: written from the list's size, read by the loader itself.
template <class Record>
UnitElement CountOf(std::string name, std::vector<Record>& records) {
    return {std::move(name),
            [&records] { return UnitText::Integer(static_cast<long>(records.size())); }, nullptr};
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
    for (UnitElement& row : PartsCellElements()) list.push_back(Only(row, locked));
}

void AddOrderHeader(ElementList& list, frmSwingara& f) {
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
    list.push_back(
        {"CoverText", [&f] { return basic::Replace(f.CoverText.Text(), "\r\n", "<br>"); },
         [&f](const std::string& t) { f.CoverText.SetText(basic::Replace(t, "<br>", "\r\n")); }});
}

}  // namespace

namespace {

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

}  // namespace

ElementList ManualListElements() {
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

ElementList ExtraHardwareElements() {
    ElementList list;
    for (int i = 0; i < kExtraHardwareCount; ++i) {
        int32_t& q = Unit().xHardware[i];
        list.push_back({"xHardware" + std::to_string(i),
                        [&q] { return q > 0 ? UnitText::Integer(q) : ""; },
                        [&q](const std::string& t) { q = static_cast<int32_t>(ToNumber(t)); }});
    }
    return list;
}

ElementList PartsCellElements() {
    ElementList list;
    std::vector<std::array<std::string, kPartsColumns>>& parts = Unit().Parts;
    for (size_t r = 0; r < parts.size(); ++r)
        for (int c = 0; c < kPartsColumns; ++c)
            list.push_back(
                Value("pObj" + std::to_string(c + 1) + "_" + std::to_string(r + 1), parts[r][c]));
    return list;
}

ElementList UnitElements(frmSwingara& form) {
    ElementList list;
    AddHeadValues(list, form);
    AddSlots(list, form, true);
    AddSlots(list, form, false);
    AddMiddleValues(list, form);
    for (UnitElement& row : ManualListElements()) list.push_back(row);
    for (UnitElement& row : ExtraHardwareElements()) list.push_back(row);
    AddPartsLock(list);
    AddOrderHeader(list, form);
    return list;
}

void ResetUnit() {
    UnitState& u = Unit();
    ResetSharedFields(u);
    ResetFields(u, &UnitState::StartStockDoor, &UnitState::glassOnly, &UnitState::TransomHeight,
                &UnitState::HngType, &UnitState::BackPlate, &UnitState::HngFace,
                &UnitState::booDoorStockCustom);
}

}  // namespace heavyglass::modSwingara
