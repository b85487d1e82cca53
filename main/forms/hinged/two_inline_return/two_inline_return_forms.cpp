// What the forms of the family share: see two_inline_return_forms.h.
#include "main/forms/hinged/two_inline_return/two_inline_return_forms.h"

#include "main/forms/hinged/cut_list.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/state/shared_variables.h"

namespace hubara {

namespace SC = SharedControls;
namespace cl = cut_list;

void TwoInlineReturnForm::FamilyNotes(
    std::initializer_list<std::pair<const char*, double>> values) {
    const UnitState& u = Unit();
    cl::AddValueNotes(values);
    if (u.PolyStrike) SC::AddCutSheetText(" Poly Strike-  ", false);
    SC::AddCutSheetText(" Post:" + u.PostAngle, false);
    OptionNotes({{u.ButtGlazed, " Butt Glazed-   "},
                 {Notched(), " Notched Panel-   "},
                 {HeavyHeader(), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "}});
    NonStandardThresholdNote();
}

std::string TwoInlineReturnForm::FamilyKey(const char* code, bool doorLetter) const {
    const UnitState& u = Unit();
    std::string key = code + SideLetter(u.ReturnSide);
    if (doorLetter) key += u.DoorLocation == "Wall" ? "W" : "C";
    return LayoutKeyOf(key, {u.HingeSide}, true);
}

void TwoInlineReturnForm::CountNotchAndButtGlazing(double buttGlazedEdges) {
    UnitState& u = Unit();
    if (CaptionOf(names::PnGlass1) == "KD") {
        if (Notched()) u.GlassNotchCount = 1;
        if (u.ButtGlazed) u.DoorEdgeLength += buttGlazedEdges;
    } else if (u.ButtGlazed) {
        u.PanelPolishedEdge = buttGlazedEdges;
    }
}

void TwoInlineReturnForm::PostHeaders(const posts::PostRow& row,
                                      std::initializer_list<double> runs) const {
    cl::AddHeavyHeaderInsert(HeavyHeader());
    for (double run : runs)
        cl::AddPart(Unit().Qty, "Header", HeavyHeader() ? "Heavy" : "Standard", "HEADER",
                    posts::Header(row, run, true), posts::HeaderCut(row));
}

void TwoInlineReturnForm::PostLine(const posts::PostRow& row, double length) {
    posts::AddPost(row, Unit().Qty, length);
}

void TwoInlineReturnForm::ReturnButtThreshold(const posts::PostRow& row, double width) {
    const bool is90 = std::string_view(row.key) == "90";
    cl::AddPartRows({{1, "Threshold", "Butt", "BUTT T-HOLD", width - (is90 ? 0.625 : 0.5)}});
}

void TwoInlineReturnForm::PostHardware(int series, bool withFirst) const {
    const std::string& post = Unit().PostAngle;
    cl::AddPanelHardware({{"PanelFastening", 1, true}, {"SecondPanelFastening", 1, true}});
    if (HeavyHeader()) {
        cl::AddPanelHardware({{"HeavyHeaderHardware", 1}});
        posts::AddHeavyHeaderPostPart(post);
        if (withFirst) posts::AddPostKit(post);
    } else if (series == 1) {
        posts::AddPostKit(post);
    } else {
        posts::AddSecondPostKit(post);
    }
}

void TwoInlineReturnForm::GlazingHardware(bool notched) const {
    const UnitState& u = Unit();
    SC::AddCutSheetText("", true);
    SC::AddCutSheetColumn("", false);
    if (notched && u.ButtGlazed) {
        cl::AddPanelHardware({{"NotchedPanel", 2}});
        SC::AddHardwareLine(SC::PartCode("ButtGlazeCorner", u.PostAngle == "90" ? "90" : "Other"),
                            1);
    } else if (u.ButtGlazed) {
        posts::AddButtGlazeParts(u.PostAngle);
    } else if (notched) {
        cl::AddPanelHardware({{"NotchedPanel", 1}, {"ButtGlazeClip", 1}});
    }
}

void RegisterTwoInlineReturnForms(forms::FormRegistry& registry) {
    QUORVEX_REGISTER(registry, Fhd057f);
    QUORVEX_REGISTER(registry, Fhd055f);
}

}  // namespace hubara
