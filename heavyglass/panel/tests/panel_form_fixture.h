// A Fixara run on the delivered data with its product form, for the tests
// of the form and of opening a unit.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/form/product_state.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/panel/frm_panel_only.h"
#include "heavyglass/panel/unit_file.h"
#include "platform/basic/text.h"

namespace heavyglass::testing {

using SharedVariables::Unit;

// Picks a kind the list offers.
inline void Pick(forms::ComboBox& list, const char* kind) {
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == kind) list.SetListIndex(i);
    ASSERT_EQ(list.Text(), kind);
}

class PanelFormTest : public ::testing::Test {
  protected:
    // A new unit, as the start form leaves it.
    PanelFormTest() { modPanelOnly::ResetUnit(); }
    ~PanelFormTest() override { run.CloseForms(); }
    frmPanelOnly* Open() const {
        for (forms::Form* f : host.OpenForms())
            if (auto* p = dynamic_cast<frmPanelOnly*>(f); p && !p->IsUnloaded()) return p;
        return nullptr;
    }
    // The product form as a new unit opens it (the first-layout dialog
    // left without a choice).
    frmPanelOnly& Form() {
        if (frmPanelOnly* open = Open()) return *open;
        auto& f = static_cast<frmPanelOnly&>(host.Adopt(std::make_unique<frmPanelOnly>()));
        f.Show();
        return f;
    }
    // An inline panel and a return on the left, the right end open, Matte
    // Black, clamps 9 in from the edges and a manual clamp.
    void FillUnit(frmPanelOnly& f) {
        UnitState& u = Unit();
        f.loading = true;  // no panel-entry dialogs: the sizes come below
        f.cmbColor.SetListIndex(5);
        f.cmbDrGlass.SetText("Clear");
        f.txtUnitHeight.SetText("80");
        Pick(f.panels.cmbLeftOfDoor(0), "Lev Inline");
        Pick(f.panels.cmbLeftOfDoor(1), "Lev Return");
        Pick(f.panels.cmbLeftOfDoor(2), "Wall");
        Pick(f.panels.cmbRightOfDoor(0), "Open");
        for (auto [slot, width, post, caption] :
             {std::tuple{0, 30.0, 0, "Inline"}, {1, 24.5, 90, "90 Deg"}}) {
            PanelSlot& s = u.LeftSlots[slot];
            s.Width = width, s.HeightL = s.HeightR = 80, s.Post = static_cast<int16_t>(post);
            f.panels.PostLeftOfDoor(slot).SetCaption(caption);
        }
        u.HngEdge = 9;
        u.ManualClamps = {{"Left panel(0)", "Clamp", "Top(3)", "4", "Left(1)"}};
        u.ordpart = "PH1";  // the reader derives it again
        f.loading = false;
        f.edges.optWall(4).SetValue(true);
        f.display();
    }
    std::string UnitText(frmPanelOnly& f) {
        UnitWriter writer(modPanelOnly::kFileType);
        writer.Write(modPanelOnly::UnitElements(f));
        // The file names the user who saves it.
        return basic::Replace(writer.Text(), "<User>" + Start().UserName + "</User>", "");
    }
    static std::string Clamps() {
        return *ProductStateField("LeftAutoClamps") + " | " + *ProductStateField("RightAutoClamps");
    }

    ProgramRun run{kFixara, ProgramRun::Fill::FromTemplate};
    sys::testing::TempProgramFolder& home = run.home;
    forms::testing::TestHost& host = run.host;
};

}  // namespace heavyglass::testing
