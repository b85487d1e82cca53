// Turnara's product form on the delivered catalogue for the tests of its
// glass, parts, prices and checks: a Curb to Soffit door in Clear, Silver,
// hinged left, with no options that list a part. The steps the program
// installs at its start (the door tabs' notch picture) are installed too.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "heavyglass/common/dialogs/door_deducts.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/testing/bare_unit.h"
#include "heavyglass/common/testing/box_lines.h"
#include "heavyglass/common/testing/program_run.h"
#include "heavyglass/pivot/frm_turnara.h"
#include "heavyglass/pivot/turnara_program.h"
#include "platform/basic/text.h"

namespace heavyglass::testing {

class TurnaraTest : public ::testing::Test {
  protected:
    TurnaraTest() {
        TurnaraProgram();
        form_ = &static_cast<frmTurnara&>(run.host.Adopt(std::make_unique<frmTurnara>()));
        form_->Show();
        frmTurnara& f = *form_;
        f.DoorStyle.SetListIndex(0);
        f.cmbColor.SetListIndex(0);
        f.cmbDrGlass.SetText("Clear");
        f.OptHngLeft.SetValue(true);
        Door("30", "72");
        f.display();
        ClearPartOptions(u);
    }
    ~TurnaraTest() override {
        run.CloseForms();
        NotchPictureStep() = {};
    }
    frmTurnara& Form() { return *form_; }
    void Door(const char* width, const char* height) {
        form_->txtDoorWidth.SetText(width);
        form_->txtTotal.SetText(width);
        form_->txtDrHeight.SetText(height);
        form_->txtUnitHeight.SetText(height);
    }
    // The "!" lines of a box.
    static std::vector<std::string> Lines(const forms::TextBox& box) { return BoxLines(box); }
    static bool Has(const forms::TextBox& box, const std::string& line) {
        return BoxHas(box, line);
    }

    ProgramRun run{kTurnara, ProgramRun::Fill::FromTemplate};
    UnitState& u = SharedVariables::Unit();

  private:
    frmTurnara* form_ = nullptr;
};

}  // namespace heavyglass::testing
