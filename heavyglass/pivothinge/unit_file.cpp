// Axlara's element list, its finish conversion and its save.
#include "heavyglass/pivothinge/unit_file.h"

#include <algorithm>
#include <iterator>

#include "heavyglass/common/state/unit_rows.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/pivothinge/frm_axlara.h"
#include "heavyglass/pivothinge/mod_axlara.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"

namespace heavyglass::modAxlara {

namespace {

using SharedVariables::Unit;
using namespace UnitFields;

// The style by its text; older files kept its list position.
UnitElement DoorStyleRow(frmAxlara& f) {
    // Both halves hold the form by reference, so the form must outlive any list this row is put
    // in.
    return {"sDoorStyle", [&f] { return DoorStyleText(f.DoorStyle.ListIndex()); },
            [&f](const std::string& t) {
                // A numeric text that ReadLong cannot read gives no position and falls through to
                // the name lookup, like ordinary text.
                const auto position = basic::IsNumeric(t) ? UnitText::ReadLong(t) : std::nullopt;
                const int style = position ? static_cast<int>(*position) : DoorStyleOf(t);
                // Anything outside the list is dropped, which leaves the earlier style standing.
                // Setting the index also runs the style's change handler, so a loader must apply
                // this element before the values that handler overwrites.
                if (style >= 0 && style < f.DoorStyle.ListCount()) f.DoorStyle.SetListIndex(style);
            }};
}

void AddDoorValues(ElementList& list, frmAxlara& f) {
    UnitState& u = Unit();
    UnitRows::AddUnitHead(list);
    list.push_back(Always(DoorStyleRow(f)));
    list.push_back(UnitRows::ColorRow(f, ColorIndexFromText));
    UnitRows::AddGlassAndDoorSizes(list, f);
    list.push_back(Checked("Operable", f, "mnuOperable"));
    list.push_back(Always(Control("txtUnitHeight", f, "txtUnitHeight")));
    list.push_back(Control("txtUnitHeight2", f, "txtUnitHeight2"));
    UnitRows::AddHingeSide(list, f, f);
    UnitRows::AddDoorLevels(list);
    UnitRows::AddHingeValues(list);
    list.push_back(Value("ClampEdge", u.ClampEdge));
    // The pairs carry pointers to the unit's fields, so each name is bound to the live field and
    // not to a number read here.
    for (auto [name, field] : {std::pair{"drBtmGap", &u.drBtmGap},
                               {"drDeduct", &u.drDeduct},
                               {"drTopGap", &u.drTopGap},
                               {"drHdrGap", &u.drHdrGap}})
        list.push_back(Value(name, *field));
    UnitRows::Append(list, UnitRows::EdgeDeducts());
    list.push_back(Value("nchType", u.nchType));
    for (auto [name, field] :
         {std::pair{"nchHole", &u.nchHole}, {"nchSpan", &u.nchSpan}, {"nchEdge", &u.nchEdge}})
        list.push_back(Value(name, *field));
    UnitRows::AddWallPlumbs(list, f);
}

void AddOptionValues(ElementList& list, frmAxlara& f) {
    UnitRows::AddDoorHardware(list);
    UnitRows::AddGtgClamps(list, f);
    list.push_back(Box("booDoorGlassKD", f, "ckGlassKD"));
    list.push_back(Box("noDoor", f, "optNoDoor"));
    UnitRows::AddGlassOnlyAndEdges(list);
}

}  // namespace

int ColorIndexFromText(const std::string& text) {
    // Numeric text returns here in every case: "3" gives 3 without a check against the number of
    // finishes, and an unreadable number gives -1.
    if (basic::IsNumeric(text)) return UnitText::ReadInteger(text).value_or(-1);
    const std::string name = text == "Nickel" ? "Brushed Nickel"
                             : text == "ORBz" ? "Oil-Rubbed Bronze"
                                              : text;
    // The match is exact, letter case included. The distance from the start of the array is the
    // list position, so kColorNames must keep the order of the form's finish list.
    const auto* found = std::find(std::begin(kColorNames), std::end(kColorNames), name);
    return found == std::end(kColorNames) ? -1 : static_cast<int>(found - std::begin(kColorNames));
}

// The order of these calls is the order in the written file; loading picks elements by name and
// follows its own order.
ElementList UnitElements(frmAxlara& form) {
    ElementList list = UnitRows::NewList();
    AddDoorValues(list, form);
    UnitRows::AddDoorSlots(list, form);
    AddOptionValues(list, form);
    UnitRows::AddUnitTail(list, form);
    return list;
}

UnitFileSave Saving(frmAxlara& form) {
    // The list is built when the save asks for it, so it shows the form as it is then. The form is
    // held by reference and has to be alive at that time.
    return {kFileType, kDataFileName, [&form] { return UnitElements(form); }, QuoteMenusOf(form)};
}

}  // namespace heavyglass::modAxlara
