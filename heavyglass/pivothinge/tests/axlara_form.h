// Axlara's product form on the delivered catalogue, for the tests of its
// unit file, layout pass, edges and sizes: loaded and shown without a
// start form, every box answered OK. Axlara's profile, without its start:
// the steps the start installs and the dialogs they serve are opened on the
// program as it is built by apps/axlara/tests/menu_walk_test.cpp and the
// scenarios.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "heavyglass/common/testing/panel_slots.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/pivothinge/frm_axlara.h"
#include "platform/ini/ini.h"

namespace heavyglass::testing {

class AxlaraFormTest : public ::testing::Test {
  protected:
    AxlaraFormTest() { run.host.AnswerOthers(std::string("OK")); }
    ~AxlaraFormTest() override { CloseAll(); }
    void CloseAll() {
        for (forms::Form* f : std::vector<forms::Form*>(run.host.OpenForms())) f->Unload();
        run.host.CollectUnloaded();
        SetActiveForm(nullptr);
    }
    void Set(const std::string& key, const std::string& value) {
        modINI::WriteSetting("Axlara", key, value, Start().SettingsPath);
    }
    frmAxlara* Form() { return dynamic_cast<frmAxlara*>(ActiveForm()); }
    // A door of that style and size in Chrome and Clear, hinged left on the
    // heavy-duty series, recomputed.
    frmAxlara& NewDoor(int style, const char* width, const char* height, const char* unit) {
        auto& f = static_cast<frmAxlara&>(run.host.Adopt(std::make_unique<frmAxlara>()));
        f.Load();
        f.Show();
        f.DoorStyle.SetListIndex(style);
        f.glassFrame.cmbColor.SetListIndex(0);
        f.glassFrame.cmbDrGlass.SetText("Clear");
        f.txtDoorWidth.SetText(width);
        f.txtTotal.SetText(width);
        f.txtDrHeight.SetText(height);
        f.txtUnitHeight.SetText(unit);
        f.OptHngLeft.SetValue(true);
        f.cmbHingeType.SetListIndex(1);
        f.display();
        return f;
    }
    // Slot j of a side holds `slot` (its list showing the kind), and the
    // next slot a wall, as a loaded unit's would: no panel entry opens.
    void Stand(frmAxlara& f, bool left, int j, const PanelSlot& slot) {
        const bool was = std::exchange(f.loading, true);
        (left ? f.panels.cmbLeftOfDoor(j) : f.panels.cmbRightOfDoor(j)).SetText(slot.Kind);
        left ? f.FillLeftOfDoorCombo(j) : f.FillRightOfDoorCombo(j);
        (left ? u.LeftSlots : u.RightSlots)[static_cast<size_t>(j)] = slot;
        f.loading = was;
        f.display();
    }

    ProgramRun run{kAxlara, ProgramRun::Fill::FromTemplate};
    UnitState& u = SharedVariables::Unit();
};

}  // namespace heavyglass::testing
