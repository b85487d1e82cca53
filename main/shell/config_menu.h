// Config: Hubara's main menu ("Product Configurator"). Four pages of
// eighteen layout pictures with their popup menus, the buttons and the menu
// bar, the hidden product-line menus, and DetermineProduct, the one routine
// that turns a form name into a configuration form or a heavy-glass
// program. Shown by the start form's Continue; the configuration forms hide
// it while they are open and show it again when they close.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "main/state/settings.h"
#include "platform/forms/form.h"
#include "platform/forms/resizer.h"
#include "suite/heavy_glass_programs.h"

namespace hubara {

// The configuration forms of Hubara that DetermineProduct opens (exact
// names, letter case included).
const std::vector<std::string>& ConfigurationFormNames();
bool IsConfigurationForm(std::string_view name);

// The outside programs the main menu starts (in-house users only): a
// command or a path below the program folder. Both are delivered beside
// the program's files, not looked up on the search path.
using suite::kGlassCalculator;
using suite::kReprintProgram;

class Config : public forms::Form {
  public:
    Config();

    // Form variables.
    int CurrentPage = 1;
    std::string BypassDigit;
    bool ProductIsLocal = true;

    // Opens what a form name or a heavy-glass program's file type names.
    void DetermineProduct(const std::string& name);
    // Pictures, tags and tool tips of CurrentPage.
    void LoadPicturePage();
    // Hands the pending quote or unit file to a heavy-glass program: to the
    // running copy, which comes to the front, else to a new start
    // (hand_over.cpp).
    void ActivateOrStart(const suite::HeavyGlassProgram& program);
    void HandOverAndStart(const suite::HeavyGlassProgram& program);
    // Opens one unit data file in the form or program it names; a quote
    // opened by number keeps that number through the form's load.
    void OpenUnitFile(const std::string& path, const std::string& quoteNumber = {});
    // The form name of a Hubara unit file, else its FileType; error 100
    // "Invalid XML Format" without one.
    std::string ReadUnitProduct(const std::string& path);
    void Quotes_Click();
    void cmdLoadQuote_Click();
    void mnuImport_Click();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;

    // Pictures, three rows of six.
    forms::ControlArray<forms::PictureBox>& I = AddPictures();
    forms::Label& Label3 = Add<forms::Label>("Label3", {.caption = "Page 1"});
    forms::CommandButton& Command2 =
        Add<forms::CommandButton>("Command2", {.caption = "Back", .sameRow = true});
    forms::CommandButton& Command1 =
        Add<forms::CommandButton>("Command1", {.caption = "More Choices", .sameRow = true});
    forms::CommandButton& Quotes = Add<forms::CommandButton>("Quotes", {.caption = "Quotes"});
    forms::CommandButton& cmdLoadQuote =
        Add<forms::CommandButton>("cmdLoadQuote", {.caption = "LoadQuote#", .sameRow = true});
    forms::CommandButton& Reprints = Add<forms::CommandButton>(
        "Reprints", {.caption = "Reprint Cutsheet", .sameRow = true, .width = 1600});
    forms::CommandButton& Command3 =
        Add<forms::CommandButton>("Command3", {.caption = "Order Online", .width = 1600});
    forms::CommandButton& Command4 = Add<forms::CommandButton>(
        "Command4", {.caption = "KOVP Configurator ", .sameRow = true, .width = 1800});
    forms::CommandButton& cmdTvnSystem = Add<forms::CommandButton>(
        "cmdTvnSystem", {.caption = "Tevana", .sameRow = true, .width = 1215});
    forms::CommandButton& cmdTvnSystem2 = Add<forms::CommandButton>(
        "cmdTvnSystem2", {.caption = "Start a Heavy Glass Unit", .sameRow = true, .width = 2400});

    // Menu bar.
    forms::Menu& mnuFile = AddMenu("mnuFile", "&File");
    forms::Menu& mnuImport = AddMenu("mnuImport", "&Import Quorvex", &mnuFile);
    forms::Menu& mnuAdd = AddMenu("mnuAdd", "&Customer Database", &mnuFile);
    forms::Menu& Refresh = AddMenu("Refresh", "&Refresh Database", &mnuFile);
    forms::Menu& mnuOutlook = AddMenu("mnuOutlook", "Email with Outlook", &mnuFile);
    forms::Menu& mnuReturnEmail = AddMenu("mnuReturnEmail", "Return Email Address", &mnuFile);
    forms::Menu& mnuExit = AddMenu("mnuExit", "E&xit", &mnuFile);
    forms::Menu& Discount = AddMenu("Discount", "&Discount");
    forms::Menu& gp = AddMenu("gp", "&Glass  Prices");
    forms::Menu& mnuGlassCalc = AddMenu("mnuGlassCalc", "Glass &$ Calculator");
    forms::Menu& h = AddMenu("h", "&Help");
    forms::Menu& help = AddMenu("help", "Help", &h);
    forms::Menu& WebUp = AddMenu("WebUp", "Web Update", &h);
    forms::Menu& mnuAutoUpdate = AddMenu("mnuAutoUpdate", "Auto Update", &h);
    forms::Menu& about = AddMenu("about", "About", &h);

    // Popup menus (never on the menu bar); their items are named "pop"
    // followed by the form or program they open.
    forms::Menu& mnu035opt = AddMenu("mnu035opt", "035");
    forms::Menu& mnu046opt = AddMenu("mnu046opt", "046");
    forms::Menu& mnu042opt = AddMenu("mnu042opt", "042");
    forms::Menu& mnu057opt = AddMenu("mnu057opt", "057");
    forms::Menu& mnu057mopt = AddMenu("mnu057mopt", "057m");
    forms::Menu& mnu231Opt = AddMenu("mnu231Opt", "231");
    forms::Menu& mnuDoors = AddMenu("mnuDoors", "Doors");
    forms::Menu& mnuPanels = AddMenu("mnuPanels", "Panels");
    forms::Menu& mnuBypasses = AddMenu("mnuBypasses", "Bypasses");
    forms::Menu& mnuTvnSystem = AddMenu("mnuTvnSystem", "Heavy Glass");

  private:
    std::unique_ptr<forms::ReSizer> resizer_;
    forms::ControlArray<forms::PictureBox>& AddPictures();
    // A popup item that opens a form; named "pop" + the form name.
    forms::Menu& PopupItem(forms::Menu& popup, const std::string& caption, const std::string& form);
    void BuildProductMenus();
    void ShowConfigurationForm(const std::string& name);
    void PictureMouseDown(int index, int button);
    void TurnPage(int by);
    // Runs a menu item's work, showing the description of an error it raises.
    void Trapped(const std::function<void()>& work);

    void mnuOutlook_Click();
    void mnuAutoUpdate_Click();
    void Reprints_Click();
    void mnuGlassCalc_Click();
};

}  // namespace hubara
