// Every configuration form Hubara registers: it opens as the main menu
// opens it, becomes the active form, and carries the named controls that
// shared code reads, each of the kind it expects; its caption names its code.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/shell/config_menu.h"
#include "main/shell/hubara_program.h"
#include "main/shell/splash.h"
#include "main/shell/tests/startup_fixtures.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/forms/program.h"
#include "platform/forms/testing/test_host.h"

namespace hubara {
namespace {

namespace n = names;

template <class T>
void ExpectControl(const forms::Form& form, std::string_view name) {
    EXPECT_NE(form.Find<T>(name), nullptr) << form.Name() << " lacks " << name;
}

TEST(FormRegistry, EveryConfigurationFormOpensWithTheControlsSharedCodeReads) {
    InstallProgramSteps();
    const forms::FormRegistry& registry = Forms();
    int opened = 0;
    for (const std::string& name : registry.Names()) {
        if (!IsConfigurationForm(name)) continue;
        SCOPED_TRACE(name);
        Unit() = UnitState{};
        forms::testing::TestHost host;
        host.AnswerOthers(forms::vbOK);
        forms::ScopedHost scope(host);
        forms::SetRegistry(&registry);
        forms::Form* form = forms::OpenForm(name);
        ASSERT_NE(form, nullptr);
        ++opened;
        EXPECT_EQ(Unit().ActiveForm, form);
        ASSERT_NE(dynamic_cast<ProductForm*>(form), nullptr);
        EXPECT_NE(form->Caption().find(name.substr(0, 6)), std::string::npos) << form->Caption();
        for (auto box : {n::txtError, n::txtWarn}) ExpectControl<forms::TextBox>(*form, box);
        for (auto list : {n::cmbUnitHeight, n::cmbColors, n::cmbQty})
            ExpectControl<forms::ComboBox>(*form, list);
        for (auto label : {n::Label8, n::Factor, n::lList, n::Dis, n::lBPrice, n::Label21,
                           n::Label22, n::Label23, n::Label24})
            ExpectControl<forms::Label>(*form, label);
        for (auto button : {n::Price, n::Command1, n::Command4})
            ExpectControl<forms::CommandButton>(*form, button);
        // The fixed-panel forms have no door.
        if (!IsPanelOnlyForm(name)) {
            ExpectControl<forms::TextBox>(*form, n::txtDoorWidth);
            for (auto list : {n::DrGlass1, n::DrBead}) ExpectControl<forms::ComboBox>(*form, list);
            for (auto label : {n::DGW, n::DGH}) ExpectControl<forms::Label>(*form, label);
            // The sliding doors' handles are their towel-bar styles; the
            // Ormane and Halvern doors offer none.
            const std::string line = ProductLineOf(name);
            if (IsHingedForm(name)) {
                for (auto option : {n::optFramed, n::optFrameless, n::optStdHandle, n::optCPull})
                    ExpectControl<forms::OptionButton>(*form, option);
            } else if (line == "Hvh" || line == "Hvp") {
                for (auto option : {n::optHngLeft, n::optHngRight})
                    ExpectControl<forms::OptionButton>(*form, option);
            } else if (line != "Oxb" && line != "Hvb") {
                ExpectControl<forms::ComboBox>(*form, n::TBoptions);
            }
        }
        ExpectControl<forms::PictureBox>(*form, n::pic1s);
        ExpectControl<forms::Frame>(*form, n::Frame8);
        for (auto menu : {n::mnuSave, n::mnuExit, n::mnuHeader, n::reset})
            ExpectControl<forms::Menu>(*form, menu);
        // Fhd057f alone has no Extras menu.
        if (name == "Fhd057f") {
            EXPECT_EQ(form->Find(n::mnuHardware), nullptr);
        } else {
            ExpectControl<forms::Menu>(*form, n::mnuHardware);
        }
        // A form with an inline panel shows its glass and offers panel glass.
        if (form->Find(n::txtInline)) {
            for (auto label : {n::PG1W, n::PG1H}) ExpectControl<forms::Label>(*form, label);
            if (!IsPanelOnlyForm(name)) ExpectControl<forms::Label>(*form, n::OPEN1);
            ExpectControl<forms::ComboBox>(*form, n::PnGlass1);
        }
        form->Unload();
        EXPECT_EQ(Unit().ActiveForm, nullptr);
        forms::SetRegistry(nullptr);
    }
    EXPECT_GE(opened, 8);
}

// The length boxes a form has beside the door width and unit height.
std::vector<std::string> LengthBoxes(const std::string& form) {
    std::unique_ptr<forms::Form> f = Forms().Create(form);
    std::vector<std::string> boxes;
    for (const char* box : {"txtInline", "txtInline2", "txtInline3", "txtInline4", "txtReturn1",
                            "txtReturn2", "txtRise", "txtRise2"})
        if (f && f->Find<forms::TextBox>(box)) boxes.emplace_back(box);
    return boxes;
}

// Whether opening the form shows a dialog (its handle's design choices).
bool OpensADialog(const std::string& form) {
    InstallProgramSteps();
    Unit() = UnitState{};
    forms::testing::TestHost host;
    host.AnswerOthers(forms::vbOK);
    forms::ScopedHost scope(host);
    forms::SetRegistry(&Forms());
    forms::Form* f = forms::OpenForm(form);
    const bool modal = host.Count(forms::testing::HostCall::Kind::ShowModal) > 0;
    if (f) f->Unload();
    forms::SetRegistry(nullptr);
    Unit() = UnitState{};
    return modal;
}

// On every form of the program: a door width as long as an entry takes
// reaches the findings, with no run-time error on the way; a negative panel,
// inline, return or rise is refused with the box's own message and the box
// shows "0".
TEST(FormRegistry, EveryFormTellsAWideDoorAndRefusesANegativeLength) {
    testing::ProgramFolderFixture home;
    home.Set("General", "UpdateSite", "127.0.0.1:1");
    std::string scenario = "lenient\nclick Command1\n";
    std::vector<std::string> names;
    for (const std::string& name : ConfigurationFormNames()) {
        if (!Forms().Has(name)) continue;
        names.push_back(name);
        scenario += "open " + name + "\n" + (OpensADialog(name) ? "close\n" : "");
        // (the fixed panels have no door)
        if (!IsPanelOnlyForm(name)) scenario += "type txtDoorWidth 214748\n";
        scenario += "type cmbUnitHeight 70\nprint txtError\n";
        for (const std::string& box : LengthBoxes(name))
            scenario += "type " + box + " -4\nprint " + box + "\n";
        scenario += "messages\nprint Me.Name\nclose\n";
    }
    EXPECT_GE(names.size(), 100u);
    testing::ScenarioRun r = testing::RunScenario(scenario);
    EXPECT_EQ(r.code, 0) << r.err;
    std::istringstream out(r.out);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::string block, line;
        while (std::getline(out, line) && line != "Me.Name=" + name) block += line + "\n";
        EXPECT_EQ(block.find("Overflow"), std::string::npos) << block;
        EXPECT_EQ(block.find("Run-time"), std::string::npos) << block;
        // The findings ran to their end: the error box is no longer bare.
        EXPECT_NE(block.find("txtError=Errors: \\n! "), std::string::npos) << block;
        for (const std::string& box : LengthBoxes(name)) {
            EXPECT_NE(block.find(box + "=0\n"), std::string::npos) << box << "\n" << block;
        }
        const size_t refused = LengthBoxes(name).size();
        size_t shown = 0;
        for (size_t at = block.find("Error: Panel Entry Not Accepted"); at != std::string::npos;
             at = block.find("Error: Panel Entry Not Accepted", at + 1))
            ++shown;
        // (each box's refusal is recorded as it is shown and by `messages`)
        EXPECT_EQ(shown, 2 * refused) << block;
    }
    UnitState& u = Unit();
    if (u.StockConnection.IsOpen()) UnitDBase::CloseStockDb(u);
    u.ActiveForm = nullptr;
    ReleaseRunningCopy();
}

// The main menu asks for no sliding or framed door form the program lacks
// (the hinged line's forms are still being built).
TEST(FormRegistry, EveryDoorFormOfTheMainMenuIsBuilt) {
    for (const std::string& name : ConfigurationFormNames())
        if (!IsHingedForm(name)) {
            EXPECT_TRUE(Forms().Has(name)) << name;
        }
}

}  // namespace
}  // namespace hubara
