// Swingara's element list and its reset.
#include "heavyglass/common/start.h"
#include "heavyglass/common/state/reset.h"
#include "heavyglass/common/state/unit_rows.h"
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

// The list keeps the order of these calls. The getters and setters written out here hold the form
// by reference, so the list must not outlive the form.
void AddHeadValues(ElementList& list, frmSwingara& f) {
    UnitState& u = Unit();
    list.push_back(Value("Qty", u.Qty));
    list.push_back(Value("TvnHalf", u.TvnHalf));
    // The left and right values name the same fallback element, TvnPnlHalf, so both sides can be
    // served by one shared thickness value.
    UnitElement left = Value("LPnlHalf", u.LPnlHalf);
    left.fallback = "TvnPnlHalf";
    list.push_back(left);
    UnitElement right = Value("RPnlHalf", u.RPnlHalf);
    right.fallback = "TvnPnlHalf";
    list.push_back(right);
    list.push_back(Value("NoInstall", u.NoInstall));
    list.push_back(Value("NoChannel", u.NoChannel));
    list.push_back(Value("drDeductInline", u.drDeductInline));
    // The colour is written as the position in the colour list. Reading goes through
    // ColorIndexFromText, and a negative result leaves the present selection alone.
    list.push_back({"scmbColor", [&f] { return std::to_string(f.glassFrame.cmbColor.ListIndex()); },
                    [&f](const std::string& t) {
                        int i = ColorIndexFromText(t);
                        if (i >= 0) f.glassFrame.cmbColor.SetListIndex(i);
                    }});
    list.push_back(Control("scmbDrGlass", f, "cmbDrGlass"));
    // Written as 0 whatever the unit holds. The setter is null, so this row has nothing to put
    // back when a file is read.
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
    // One number stands for three option buttons: 1 for left, 2 for right, 3 for French, and empty
    // text when none is chosen. On reading, another number or unreadable text matches no case and
    // leaves the buttons as they are.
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
    // Text that does not read as a decimal leaves the form's value untouched; the next row works
    // the same way.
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
    list.push_back(Value("drBtmGap", u.drBtmGap));
    list.push_back(Value("drDeduct", u.drDeduct));
    list.push_back(Value("drTopGap", u.drTopGap));
    // The edge deducts are appended as a block between the door gaps and the notch values, so
    // their place in the list depends on this loop standing here.
    for (UnitElement& row : UnitRows::EdgeDeducts()) list.push_back(row);
    list.push_back(Value("nchType", u.nchType));
    list.push_back(Value("nchHole", u.nchHole));
    list.push_back(Value("nchSpan", u.nchSpan));
    list.push_back(Value("nchEdge", u.nchEdge));
    list.push_back(Control("varLeftWallPlumb", f, "cmbLeftWallPlumb"));
    list.push_back(Control("varRightWallPlumb", f, "cmbRightWallPlumb"));
}

// Rows from unit state and rows from form controls are mixed here, so a value changed in only one
// of the two places is written from whichever place its row names.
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
    // This element name has a hyphen where its neighbour GTG_ThruGlass has an underscore.
    // LoadUnitValues asks for both by these exact spellings, so a change to one must be made in
    // both places.
    list.push_back(Value("GTG-OpenClosed", u.GtgOpenClosed));
    list.push_back(Value("clampFace", u.clampFace));
    list.push_back(Box("booDoorGlassKD", f, "ckGlassKD"));
    // Stock-custom comes from the unit state, while the KD mark above it comes from the form's
    // check box. Loading settles a file that carries both: stock-custom clears DoorKD.
    list.push_back(Value("booDoorStockCustom", u.booDoorStockCustom));
    list.push_back(Box("noDoor", f, "optNoDoor"));
    list.push_back(Box("Force3Hinges", f, "ck3Hinges"));
    list.push_back(Value("glassOnly", u.glassOnly));
    list.push_back(Value("cpSpan", u.cpSpan));
    list.push_back(Value("tbSpan", u.tbSpan));
    list.push_back(Value("cpEdge", u.cpEdge));
    list.push_back(Value("cpRise", u.cpRise));
    UnitRows::AddEdgeOptions(list);
}

}  // namespace

// The sequence of calls is the sequence of elements: head values, left slots, right slots, middle
// values, manual lists, extra hardware, parts lock and order header. Loading picks elements by
// name in its own order, so this sequence need not match the one in LoadUnitValues.
ElementList UnitElements(frmSwingara& form) {
    ElementList list;
    AddHeadValues(list, form);
    // Tells a panel slot from a plain wall. An empty kind and exactly "Wall" give false, while a
    // longer kind that starts with "Wall", such as an angled wall, gives true.
    auto panel = [](const std::string& kind) { return !kind.empty() && kind != "Wall"; };
    UnitRows::AddSlots(list, form, true, panel);
    UnitRows::AddSlots(list, form, false, panel);
    AddMiddleValues(list, form);
    for (UnitElement& row : UnitRows::ManualLists()) list.push_back(row);
    for (UnitElement& row : UnitRows::ExtraHardware()) list.push_back(row);
    UnitRows::AddPartsLock(list);
    UnitRows::AddOrderHeader(list, form);
    return list;
}

// The shared fields are reset first, then the ones named here by member pointer. A new field that
// neither call covers would carry its value from the previous unit into the next, so it has to be
// added to one of them.
void ResetUnit() {
    UnitState& u = Unit();
    ResetSharedFields(u);
    ResetFields(u, &UnitState::StartStockDoor, &UnitState::glassOnly, &UnitState::TransomHeight,
                &UnitState::HngType, &UnitState::BackPlate, &UnitState::HngFace,
                &UnitState::booDoorStockCustom);
}

}  // namespace heavyglass::modSwingara
