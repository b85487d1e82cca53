// frmSwingara's door: the hinge kind and its notch, the finish, the
// transom, the soffit, French doors and no door.
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/hinge/finishes.h"
#include "heavyglass/hinge/frm_swingara.h"
#include "heavyglass/hinge/mod_swingara.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using SharedVariables::Unit;

// A hinge kind's duty, adjustment, back plate and face.
struct HingeKind {
    int32_t Type, Range, BackPlate, Face;
};
constexpr HingeKind kHingeKindValues[] = {{3, 0, 0, 1}, {3, 1, 0, 1}, {3, 0, 1, 1}, {3, 1, 1, 1},
                                          {1, 0, 0, 1}, {1, 0, 1, 1}, {3, 1, 0, 2}, {1, 0, 0, 2}};
// The kind Matte Black hinges are: heavy duty, beveled, adjustable.
constexpr int kMatteBlackHinge = 1;
constexpr int kMatteBlack = 13;

// The notch settings of a duty: type, hole, span and edge keys with their defaults.
struct NotchKeys {
    const char *Type, *Hole, *Span, *Edge, *SpanDefault, *EdgeDefault;
};
constexpr NotchKeys kStandardNotch{"StdNchType", "StdNchHole", "StdNchSpan",
                                   "StdNchEdge", "2.25",       "1.5"};
constexpr NotchKeys kHeavyNotch{"HdNchType", "HdNchHole", "HdNchSpan",
                                "HdNchEdge", "2.75",      "1.5625"};

void ReadNotch(const NotchKeys& k) {
    UnitState& u = Unit();
    const char* s = kSwingara.Section;
    u.nchType = Settings::WholeNumber(s, k.Type, "0");
    u.nchHole = Settings::Number(s, k.Hole, ".625");
    u.nchSpan = Settings::Number(s, k.Span, k.SpanDefault);
    u.nchEdge = Settings::Number(s, k.Edge, k.EdgeDefault);
}

}  // namespace

void frmSwingara::cmbHingeType_Click() {
    UnitState& u = Unit();
    const int index = cmbHingeType.ListIndex();
    if (index >= 0 && index < 8) {
        const HingeKind& k = kHingeKindValues[index];
        u.HngType = k.Type, u.HngRange = k.Range, u.BackPlate = k.BackPlate, u.HngFace = k.Face;
        if (k.Face == 2) {
            u.OffsetClamps = false;
            u.GtgOpenClosed = 1;
        }
    }
    if (u.HngType == 1) ReadNotch(kStandardNotch);
    if (u.HngType == 3) ReadNotch(kHeavyNotch);
    if (u.HngType == 1) glassFrame.lblNote.SetCaption("Hinge rated 40 lbs, 32 max door width. ");
    if (u.HngType == 3) glassFrame.lblNote.SetCaption("Hinge rated 55 lbs, 36 max door width.");
    modSwingara::IsStandardNotch(loading);
    if (index != lastHingeIndex_) u.clampFace = u.HngFace;
    lastHingeIndex_ = index;
    display();
}

void frmSwingara::cmbColor_Click() {
    UnitState& u = Unit();
    const int i = glassFrame.cmbColor.ListIndex();
    if (i < 0) return;
    u.ColorCode = modSwingara::kColorCodes[i];
    if (u.ColorCode == kMatteBlack) {
        // The list shows the kind the unit is priced with. A unit being
        // loaded keeps its own notch values, so the kind is only shown.
        if (loading) {
            auto click = std::move(cmbHingeType.Click);
            cmbHingeType.SetListIndex(kMatteBlackHinge);
            cmbHingeType.Click = std::move(click);
        } else if (cmbHingeType.ListIndex() != kMatteBlackHinge) {
            cmbHingeType.SetListIndex(kMatteBlackHinge);
        }
        const HingeKind& k = kHingeKindValues[kMatteBlackHinge];
        u.HngType = k.Type, u.HngRange = k.Range, u.BackPlate = k.BackPlate, u.HngFace = k.Face;
    }
    display();
}

void frmSwingara::ckTransom_Click() {
    UnitState& u = Unit();
    if (ckTransom.Value() == forms::vbChecked) {
        u.TransomHeight =
            modSwingara::ToNumber(txtUnitHeight.Text()) - modSwingara::ToNumber(txtDrHeight.Text());
        ckToSoffit.SetValue(forms::vbChecked);
        if (!loading) {
            const int type = Settings::WholeNumber(kSwingara.Section, "TransType", "2");
            if (type != 2)
                menus.mnuOperable->SetChecked(type == 1);
            else
                menus.mnuOperable->SetChecked(forms::MsgBox("Is this an OPERABLE Transom?",
                                                            forms::vbYesNo,
                                                            "Transom Type") == forms::vbYes);
        }
    } else {
        u.TransomHeight = 0;
    }
    display();
}

void frmSwingara::ckToSoffit_Click() {
    if (ckToSoffit.Value() != forms::vbChecked) ckTransom.SetValue(forms::vbUnchecked);
    display();
}

}  // namespace heavyglass
