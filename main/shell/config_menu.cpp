/*
 * Runs the main menu: pages of layout pictures and a set of menus from which a product is chosen.
 * The constructor builds the menus and wires the handlers, Form_Load resets the unit and draws
 * page 1, and Form_Activate reads the settings again at each activation. LoadPicturePage gives
 * each picture a tag, and PictureMouseDown turns that tag into a popup menu or a call of
 * DetermineProduct, which opens a configuration form or starts a heavy-glass program. The menu is
 * hidden, not unloaded, behind an open form, because Form_Unload closes the other forms and ends
 * the program.
 */
#include "main/shell/config_menu.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <map>

#include "main/library/help_web.h"
#include "main/library/price_tables.h"
#include "main/library/web_update.h"
#include "main/shell/config_pictures.h"
#include "main/shell/defaults_dialog.h"
#include "main/shell/outside_programs.h"
#include "main/shell/preview_mail.h"
#include "main/shell/splash.h"
#include "main/state/outside_settings.h"
#include "main/state/return_email.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"
#include "platform/sys/paths.h"
#include "platform/sys/processes.h"
#include "platform/sys/program_folder.h"
#include "suite/address_book.h"
#include "suite/customer_database.h"
#include "suite/glass_price.h"
#include "suite/setting_values.h"

namespace hubara {

namespace {

// clang-format off
const std::vector<std::string> kConfigurationForms{
    "Fhd007f", "Fhd008f", "Fhd009f", "Fhd010f", "Fhd010h", "Fhd011f", "Fhd011Ff", "Fhd011Sf",
    "Fhd035f", "Fhd035gf", "Fhd035h", "Fhd036f", "Fhd037f", "Fhd039f", "Fhd042f", "Fhd042h",
    "Fhd043f", "Fhd044f", "Fhd046f", "Fhd046h", "Fhd047f", "Fhd048f", "Fhd049f", "Fhd050f",
    "Fhd051f", "Fhd055f", "Fhd056f", "Fhd057af", "Fhd057f", "Fhd057h", "Fhd058f", "Fhd060f",
    "Fhd130f", "Fhd131f", "Fhd132f", "Fhd133f", "Fhd134f", "Fhd135f", "Fhd142f", "Fhd143f",
    "Fhd144f", "Fhd145f", "Fhd146f", "Fhd149f", "Fhd150f", "Fhd217f", "Fhd221f", "Fhd222f",
    "Fhd223f", "Fhd224f", "Fhd225f", "Fhd231f", "Fhd238f", "Fhd239f", "Fhd240f", "Fhd241f",
    "Fhd242f", "Fhd243f", "Fhd244f", "Fhd245f", "Fhd246f", "Fhd247f", "Fhd248f", "Fhd249f",
    "Fhd250f", "Fhd251f", "Fhd252f", "Fhd253f", "Fhd254f", "Fhd255f", "Fhd256f", "Fhd257f",
    "Lmb010f", "Lmb020f", "Lmb030f", "Lmb040f", "Lmb050f", "Lmb060f", "Lmb070f",
    "Lqb010f", "Lqb020f", "Lqb030f", "Lqb040f", "Lqb050f", "Lqb060f", "Lqb070f",
    "Oxb010f", "Oxb020f", "Oxb030f", "Oxb040f", "Oxb050f", "Oxb060f", "Oxb070f",
    "Tvb010f", "Tvb020f", "Tvb030f", "Tvb040f", "Tvb050f", "Tvb060f", "Tvb070f",
    "Hvb010f", "Hvb020f", "Hvb030f", "Hvb040f", "Hvb050f", "Hvb060f", "Hvb070f", "Hvb090f",
    "Hvh010f", "Hvp010f",
};

// The hidden product-line menus: the path of captions to each item and the
// form it opens (none for an item without action).
struct ProductMenuItem {
    // Captions from the top menu down to the item, split at "|" by BuildProductMenus. The first
    // must be a key of kProductMenuNames. A single "&" marks the access key, so a literal
    // ampersand is written "&&".
    const char* path;
    const char* form;
};
// The order of the rows is the order of the menus: a submenu is added when its path is first met,
// and later rows with the same path join it.
const ProductMenuItem kProductMenus[] = {
    {"&Lumora|Frameless Bypass|Stand Alone", "Lmb010f"},
    {"&Lumora|Frameless Bypass|1 Inline|Level", "Lmb020f"},
    {"&Lumora|Frameless Bypass|1 Inline|Buttress", "Lmb030f"},
    {"&Lumora|Frameless Bypass|2 Inline|Buttress", "Lmb070f"},
    {"&Lumora|Frameless Bypass|1 Return|Level", "Lmb040f"},
    {"&Lumora|Frameless Bypass|1 Return|Buttress", "Lmb050f"},
    {"&Lumora|Frameless Bypass|1 Inline, 1 Return|Both Buttress(adj)", "Lmb060f"},
    {"&Lumora|Framed Bypass|Stand Alone", "Lqb010f"},
    {"&Lumora|Framed Bypass|1 Inline|Level", "Lqb020f"},
    {"&Lumora|Framed Bypass|1 Inline|Buttress", "Lqb030f"},
    {"&Lumora|Framed Bypass|2 Inline|Buttress", "Lqb070f"},
    {"&Lumora|Framed Bypass|1 Return|Level", "Lqb040f"},
    {"&Lumora|Framed Bypass|1 Return|Buttress", "Lqb050f"},
    {"&Lumora|Framed Bypass|1 Inline 1 Return|Both Buttress(adj)", "Lqb060f"},
    {"&Lumora|Hinge (FM or FL)|Door|French Door", "Fhd011Ff"},
    {"&Lumora|Hinge (FM or FL)|Door|Kit Only", "Fhd010f"},
    {"&Lumora|Hinge (FM or FL)|Door|Stand Alone", "Fhd011f"},
    {"&Lumora|Hinge (FM or FL)|Door|Stand Alone Steam", "Fhd011Sf"},
    {"&Lumora|Hinge (FM or FL)|1 Inline|Level", "Fhd035f"},
    {"&Lumora|Hinge (FM or FL)|1 Inline|Buttress", "Fhd044f"},
    {"&Lumora|Hinge (FM or FL)|1 Inline|Level Gabel Ceiling", "Fhd035gf"},
    {"&Lumora|Hinge (FM or FL)|2 Inline|Both Level", "Fhd036f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline|1 Buttress", "Fhd046f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline|2 Buttress", "Fhd048f"},
    {"&Lumora|Hinge (FM or FL)|3 Inline|1 Level - 2 Buttress", "Fhd060f"},
    {"&Lumora|Hinge (FM or FL)|3 Inline|2 Level - 1 Buttress", "Fhd047f"},
    {"&Lumora|Hinge (FM or FL)|4 Inline|2 Level - 2 Buttress", "Fhd058f"},
    {"&Lumora|Hinge (FM or FL)|1 Return|Level", "Fhd224f"},
    {"&Lumora|Hinge (FM or FL)|1 Return|Buttress", "Fhd225f"},
    {"&Lumora|Hinge (FM or FL)|2 Return|Both Level", "Fhd217f"},
    {"&Lumora|Hinge (FM or FL)|2 Return|1 Buttress", "Fhd241f"},
    {"&Lumora|Hinge (FM or FL)|2 Return|Both Buttress Adjacent", "Fhd134f"},
    {"&Lumora|Hinge (FM or FL)|2 Return|Both Buttress Non-Adjacent", "Fhd231f"},
    {"&Lumora|Hinge (FM or FL)|1 Inline, 1 Return|Both Level", "Fhd042f"},
    {"&Lumora|Hinge (FM or FL)|1 Inline, 1 Return|Inline Level- ReturnButtress", "Fhd037f"},
    {"&Lumora|Hinge (FM or FL)|1 Inline, 1 Return|Return Level- Inline Buttress", "Fhd249f"},
    {"&Lumora|Hinge (FM or FL)|1 Inline, 1 Return|Inline + Return Butt(adj)", "Fhd039f"},
    {"&Lumora|Hinge (FM or FL)|1 Inline, 1 Return|Inline + Return Butt(non-adj)", "Fhd049f"},
    {"&Lumora|Hinge (FM or FL)|1 Inline, 1 Return|Return Level, Inline to RT Butt", "Fhd056f"},
    {"&Lumora|Hinge (FM or FL)|1 Inline, 2 Return|All Level (Door and Inline Center)", "Fhd043f"},
    {"&Lumora|Hinge (FM or FL)|1 Inline, 2 Return|All Level (Door and Inline Wall)", "Fhd143f"},
    {"&Lumora|Hinge (FM or FL)|1 Inline, 2 Return|1 Return Butt (Door and Inline Center)", "Fhd246f"},
    {"&Lumora|Hinge (FM or FL)|1 Inline, 2 Return|1 Return Butt (Door and Inline Wall)", "Fhd247f"},
    {"&Lumora|Hinge (FM or FL)|1 Inline, 2 Return|1 Inline and 1 Return Buttress", "Fhd248f"},
    {"&Lumora|Hinge (FM or FL)|1 Inline, 2 Return|All Butt (all adjacent)", "Fhd245f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 1 Return|All Level", "Fhd244f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 1 Return|Inline Buttress", "Fhd146f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 1 Return|Return Butt (Door Center)", "Fhd243f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 1 Return|Inline To Return Butt", "Fhd055f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 1 Return|1 Inline + Return Butt(adjacent)", "Fhd057f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 1 Return|1 Inline + Return Butt(non-adjacent)", "Fhd149f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 1 Return|All Butt (Door Center)", "Fhd050f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 1 Return|2 Inlines & notched return", "Fhd257f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 2 Return|All Level Door Between Returns", "Fhd239f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 2 Return|All Level Returns To One Side", "Fhd238f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 2 Return|1 Return Butt", "Fhd222f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 2 Return|1 Inline + Return Butt(adjacent)", "Fhd145f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 2 Return|All Buttress Split returns", "Fhd221f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 2 Return|All Buttress adjacent Returns", "Fhd051f"},
    {"&Lumora|Hinge (FM or FL)|2 Inline, 2 Return|1 inline & 2 return level, 2nd inline rise", "Fhd135f"},
    {"&Lumora|Hinge (FM or FL)|3 Inline, 1 Return|1 Inline & Return on Buttress", "Fhd144f"},
    {"&Lumora|Fixed Panel", "Fhd009f"},
    {"&Lumora|Nch Inline && Rtn - Butt Glazed NO113 ", "Fhd057af"},
    {"&Halvern|Framed Bypass|Stand Alone", "Hvb010f"},
    {"&Halvern|Framed Bypass|1 Inline|Level", "Hvb020f"},
    {"&Halvern|Framed Bypass|1 Inline|Buttress", "Hvb030f"},
    {"&Halvern|Framed Bypass|2 Inline|Buttress", "Hvb070f"},
    {"&Halvern|Framed Bypass|1 Return|Level", "Hvb040f"},
    {"&Halvern|Framed Bypass|1 Return|Buttress", "Hvb050f"},
    {"&Halvern|Framed Bypass|1 Inline - 1 Return|Both Buttress(adjacent)", "Hvb060f"},
    {"&Halvern|Framed Bypass|1 Inline - 1 Return|Return Level- Inline Buttress", "Hvb090f"},
    {"&Halvern|Framed Hinge", "Hvh010f"},
    {"&Halvern|Framed Pivot", "Hvp010f"},
    {"&Tevana|Frameless Bypass|Stand Alone", "Tvb010f"},
    {"&Tevana|Frameless Bypass|1 Inline|Level", "Tvb020f"},
    {"&Tevana|Frameless Bypass|1 Inline|Buttress", "Tvb030f"},
    {"&Tevana|Frameless Bypass|2 Inline|Buttress", "Tvb070f"},
    {"&Tevana|Frameless Bypass|1 Return|Level", "Tvb040f"},
    {"&Tevana|Frameless Bypass|1 Return|Buttress", "Tvb050f"},
    {"&Tevana|Frameless Bypass|1 Inline , 1 Return|Both Buttress(Adjacent)", "Tvb060f"},
    {"&Ormane|Framed Bypass|Stand Alone", "Oxb010f"},
    {"&Ormane|Framed Bypass|1 Inline|Level", "Oxb020f"},
    {"&Ormane|Framed Bypass|1 Inline|Buttress", "Oxb030f"},
    {"&Ormane|Framed Bypass|2 Inline|Buttress", "Oxb070f"},
    {"&Ormane|Framed Bypass|1 Return|Level", "Oxb040f"},
    {"&Ormane|Framed Bypass|1 Return|Buttress", "Oxb050f"},
    {"&Ormane|Framed Bypass|1 Inline, 1 Return|Both Buttress(Adjacent)", "Oxb060f"},
    {"&Ormane|Framed Bypass|1 Inline, 1 Return|Adjacent on 2 Butresses", ""},
};
// clang-format on

// Top-level names of the product-line menus.
const std::map<std::string, std::string> kProductMenuNames{
    {"&Lumora", "mnuLumora"},
    {"&Halvern", "mnuHalvern"},
    {"&Tevana", "mnuTevana"},
    {"&Ormane", "mnuOrmane"},
};

}  // namespace

// In house the mail option is on whatever the settings file says; the file is read only when
// InHouse is false.
void modOutlook::ReadOutlookOption() {
    UnitState& u = Unit();
    u.UseOutlook = u.InHouse || modINI::ReadSwitch(modINI::kOutlook, u.SettingsPath);
}

// The reference is to a constant list that lives as long as the program, so a caller may keep it.
const std::vector<std::string>& ConfigurationFormNames() { return kConfigurationForms; }

// The match is exact, upper and lower case included: "Fhd011Ff" is found, "fhd011ff" is not. A
// name found here may still have no form in the registry, which ShowConfigurationForm checks
// separately.
bool IsConfigurationForm(std::string_view name) {
    return std::find(kConfigurationForms.begin(), kConfigurationForms.end(), name) !=
           kConfigurationForms.end();
}

// Menus come first, then the handlers. Handlers that outlive this constructor hold "this" and
// their own copies of the names they need, not references to locals.
Config::Config() : Form("Config", "Product Configurator") {
    help.SetVisible(false);

    PopupItem(mnu035opt, "Normal Config options", "Fhd035f");
    PopupItem(mnu035opt, "Lumora Hybrid ", "Fhd035h");
    PopupItem(mnu046opt, "Normal Config options", "Fhd046f");
    PopupItem(mnu046opt, "Lumora Hybrid", "Fhd046h");
    PopupItem(mnu042opt, "Normal Config Options", "Fhd042f");
    PopupItem(mnu042opt, "Lumora Hybrid", "Fhd042h");
    PopupItem(mnu057opt, "Normal Config options", "Fhd057f");
    PopupItem(mnu057opt, "Lumora Hybrid", "Fhd057h");
    // This popup has one item and is opened by the right button on the Fhd057f picture; the left
    // button there opens mnu057opt.
    PopupItem(mnu057mopt, "Notched Panel, Butt Glazed Rtn - NO 113 ", "Fhd057af");
    PopupItem(mnu231Opt, "Door Center", "Fhd231f");
    PopupItem(mnu231Opt, "Adjacent Returns", "Fhd134f");
    PopupItem(mnuDoors, "Lumora Hinge", "Fhd011f");
    PopupItem(mnuDoors, "Lumora Steam", "Fhd011Sf");
    PopupItem(mnuDoors, "Lumora French Doors (FL C-pull)", "Fhd011Ff");
    PopupItem(mnuDoors, "Lumora Kit Only", "Fhd010f");
    PopupItem(mnuDoors, "Lmo Hybrid Kit Only", "Fhd010h");
    PopupItem(mnuDoors, "Halvern Hinge", "Hvh010f");
    PopupItem(mnuDoors, "Halvern Pivot", "Hvp010f");
    PopupItem(mnuPanels, "Panel Only", "Fhd009f");
    PopupItem(mnuPanels, "Panel + Return", "Fhd008f");
    PopupItem(mnuPanels, "Panel + Return on Buttress", "Fhd007f");
    const std::pair<const char*, const char*> bypasses[] = {
        {"Tevana Frameless", "Tvb"}, {"Lumora Frameless", "Lmb"}, {"Lumora Framed", "Lqb"},
        {"Halvern Framed", "Hvb"},   {"Ormane Framed", "Oxb"},
    };
    // One item serves every layout of its product line. The form name is put together at the
    // click, not here, because BypassDigit is known only once PictureMouseDown has seen which
    // picture was pressed: with "Tvb" and the digit 3 it is "Tvb" + "0" + "3" + "0f", that is
    // Tvb030f.
    for (const auto& [caption, line] : bypasses) {
        const std::string prefix = line;
        AddMenu(std::string("pop") + line, caption, &mnuBypasses).Click = [this, prefix] {
            DetermineProduct(prefix + "0" + BypassDigit + "0f");
        };
    }
    const std::pair<const char*, const suite::HeavyGlassProgram*> heavyGlass[] = {
        {"Tevana Pivot", &suite::kTurnaraProgram},
        {"Tevana Hinge", &suite::kSwingaraProgram},
        {"Tevana Pivot Hinge", &suite::kAxlaraProgram},
        {"Tevana Roller Bypass", &suite::kGlidaraProgram},
        {"Heavy Glass Panel Only", &suite::kFixaraProgram},
    };
    // The handler captures p by reference. That holds after the loop because p refers to the
    // suite's own program object, not to the array or the loop variable.
    for (const auto& [caption, program] : heavyGlass) {
        const suite::HeavyGlassProgram& p = *program;
        AddMenu(std::string("pop") + p.Word, caption, &mnuTvnSystem).Click = [this, &p] {
            ActivateOrStart(p);
        };
    }
    // These menus stay hidden and appear only through PopupMenu, called from PictureMouseDown or
    // from the two heavy-glass buttons. A new popup menu belongs in this list too.
    for (forms::Menu* popup : {&mnu035opt, &mnu046opt, &mnu042opt, &mnu057opt, &mnu057mopt,
                               &mnu231Opt, &mnuDoors, &mnuPanels, &mnuBypasses, &mnuTvnSystem})
        popup->SetVisible(false);
    BuildProductMenus();

    I.OnMouseDown(
        [this](int index, int button, int, double, double) { PictureMouseDown(index, button); });
    Command1.Click = [this] { TurnPage(1); };
    Command2.Click = [this] { TurnPage(-1); };
    // A page turn only draws pictures: it need not wait for the catalogue's
    // check a start left running, which the next choice of a product waits for.
    Command1.SetClickNeedsNoHeldWork();
    Command2.SetClickNeedsNoHeldWork();
    Quotes.Click = [this] { Quotes_Click(); };
    cmdLoadQuote.Click = [this] { cmdLoadQuote_Click(); };
    Reprints.Click = [this] { Reprints_Click(); };
    Command3.Click = [this] {
        Trapped([] { SharedControls::OpenAddress(SharedControls::OrderPageAddress()); });
    };
    Command4.Click = [this] {
        Trapped([] { SharedControls::OpenAddress(SharedControls::QuoteSiteAddress()); });
    };
    // Shared by both heavy-glass buttons, so the popup opens at the same place for either: 8 to
    // the right of cmdTvnSystem's left edge and 28 above its top.
    auto showHeavyGlass = [this] {
        PopupMenu(mnuTvnSystem, cmdTvnSystem.Left() + 8, cmdTvnSystem.Top() - 28);
    };
    cmdTvnSystem.Click = showHeavyGlass;
    cmdTvnSystem2.Click = showHeavyGlass;

    mnuImport.Click = [this] { mnuImport_Click(); };
    mnuAdd.Click = [this] { Trapped([] { suite::data().Init(sys::ProgramFolder()); }); };
    Refresh.Click = [this] { Trapped([] { SharedControls::LoadPriceTables(); }); };
    mnuOutlook.Click = [this] { mnuOutlook_Click(); };
    mnuReturnEmail.Click = [this] { Trapped([] { SharedVariables::AskReturnEmail(); }); };
    // Leaving goes through Form_Unload, which does the closing work before the host ends.
    mnuExit.Click = [this] { Unload(); };
    Discount.Click = [this] { Trapped([] { Settings().Init(Unit().ProgramFolder); }); };
    gp.Click = [this] {
        Trapped([] {
            suite::GlassPrice prices;
            // ShowAll is set on the fresh object before Init is called, so Init can already see
            // it.
            prices.ShowAll = true;
            prices.Init(Unit().ProgramFolder);
        });
    };
    mnuGlassCalc.Click = [this] { mnuGlassCalc_Click(); };
    help.Click = [this] { Trapped(SharedControls::ShowHelp); };
    WebUp.Click = [] { SharedControls::RunWebUpdate(); };
    mnuAutoUpdate.Click = [this] { mnuAutoUpdate_Click(); };
    about.Click = [this] { Trapped([] { forms::OpenForm("frmAbout", forms::vbModal); }); };
}

// Indexes run from 1 to kSlotsPerPage, the same numbers LoadPicturePage passes to PageSlot. The
// pictures stand six to a row: for i = 1, 7, 13 the remainder of (i - 1) / 6 is 0, so sameRow is
// false and a new row begins.
forms::ControlArray<forms::PictureBox>& Config::AddPictures() {
    for (int i = 1; i <= ConfigPictures::kSlotsPerPage; ++i) {
        auto& pic = Add<forms::PictureBox>("I", {.index = i,
                                                 .sameRow = (i - 1) % 6 != 0,
                                                 .width = ConfigPictures::kPictureWidth,
                                                 .height = ConfigPictures::kPictureHeight});
        pic.SetAutoRedraw(true);
    }
    return ArrayOf<forms::PictureBox>("I");
}

// Names the item "pop" plus the form, so Form_Activate can find popFhd010f and popFhd010h by name.
// A form should therefore stand in one popup only.
forms::Menu& Config::PopupItem(forms::Menu& popup, const std::string& caption,
                               const std::string& form) {
    forms::Menu& item = AddMenu("pop" + form, caption, &popup);
    // The form name is captured by value: the parameter may refer to a temporary string that is
    // gone before the first click.
    item.Click = [this, form] { DetermineProduct(form); };
    return item;
}

// Turns the flat rows of kProductMenus into menu trees. The map holds each menu under its whole
// path so far, so "1 Inline" under "Frameless Bypass" and "1 Inline" under "Hinge (FM or FL)" stay
// two menus, while rows with the same path share one.
void Config::BuildProductMenus() {
    std::map<std::string, forms::Menu*> menus;
    int submenus = 0;
    for (const ProductMenuItem& entry : kProductMenus) {
        std::vector<std::string> path = basic::Split(entry.path, "|");
        std::string key = path.front();
        // A key not met before yields a null pointer, which is how a missing menu is recognised.
        // The reference stays valid while submenus are added below, since inserting into a
        // std::map moves no entry.
        forms::Menu*& top = menus[key];
        if (!top) {
            // at() throws for a top caption that has no entry in kProductMenuNames, so a new
            // product line needs a name there before its rows can be built.
            top = &AddMenu(kProductMenuNames.at(key), key);
            top->SetVisible(false);
        }
        forms::Menu* parent = top;
        // Walks the captions between the first and the last, which is the item itself. A path of
        // four captions passes k = 1 and 2 and gets two submenus; "&Lumora|Fixed Panel" has none,
        // so its item hangs directly under the top menu.
        for (size_t k = 1; k + 1 < path.size(); ++k) {
            key += "|" + path[k];
            forms::Menu*& sub = menus[key];
            if (!sub) sub = &AddMenu("mnuLine" + std::to_string(++submenus), path[k], parent);
            parent = sub;
        }
        const std::string form = entry.form;
        // A row without a form takes a number from the same counter as the submenus, which keeps
        // its name apart from theirs. It gets no Click handler and so does nothing when chosen.
        forms::Menu& item =
            AddMenu(form.empty() ? "mnuLine" + std::to_string(++submenus) : "mnu" + form,
                    path.back(), parent);
        if (!form.empty()) item.Click = [this, form] { ShowConfigurationForm(form); };
    }
}

// The page number must be set before LoadPicturePage, which draws CurrentPage. The back button
// starts disabled because page 1 has no page before it.
void Config::Form_Load() {
    resizer_ = std::make_unique<forms::ReSizer>();
    CurrentPage = 1;
    Label3.SetCaption("Page " + std::to_string(CurrentPage));
    Command2.SetEnabled(false);
    SharedVariables::ResetUnit();
    LoadPicturePage();
    Unit().ActiveForm = this;
}

// Runs at each activation, so switches changed in the settings file since the last time take
// effect on return to the menu. It needs Form_Load to have run, as it uses resizer_ without a
// check.
void Config::Form_Activate() {
    UnitState& u = Unit();
    resizer_->InitResizeArray(*this);
    forms::host().SetMousePointer(forms::vbDefault);
    Reprints.SetVisible(u.InHouse);
    mnuGlassCalc.SetVisible(u.InHouse);
    // The two door kit items are found by the names PopupItem gave them. If the form in either
    // PopupItem call changes, the name here has to change with it.
    Get<forms::Menu>("popFhd010f").SetVisible(u.InHouse);
    Get<forms::Menu>("popFhd010h").SetVisible(u.InHouse);
    cmdLoadQuote.SetVisible(u.InHouse);
    // Must come before the next line, which shows the UseOutlook value this call has just set.
    modOutlook::ReadOutlookOption();
    mnuOutlook.SetChecked(u.UseOutlook);
    // In house the option is forced on, so the item is shown checked but can't be switched.
    mnuOutlook.SetEnabled(!u.InHouse);
    mnuAutoUpdate.SetChecked(modINI::ReadSwitch(modINI::kAutoUpdate, u.SettingsPath));
    u.OutOfSquareMode = modINI::ReadInteger(modINI::kOutSqCalc, u.SettingsPath);
    u.MetricOutput = modINI::ReadSwitch(modINI::kMetricOutput, u.SettingsPath);
    u.BothOutput = modINI::ReadSwitch(modINI::kBothOutput, u.SettingsPath);
    WebUp.SetVisible(!u.InHouse);
}

void Config::Form_Resize() {
    // resizer_ is null until Form_Load creates it, and a resize that comes earlier is passed over.
    if (resizer_) resizer_->ResizeControls(*this);
}

// Ends the whole program, and has no way to refuse: the cancel argument is left unnamed. The order
// is heavy-glass programs, stock database, other forms, running-copy lock, host. An error in
// ending the programs, closing the database or unloading a form is swallowed so that the later
// steps still run.
void Config::Form_Unload(bool&) {
    UnitState& u = Unit();
    // Only the heavy-glass programs this installation started are ended,
    // each asked to close before it is made to.
    if (!u.InHouse && !u.NetworkInstall) {
        const std::string heavyGlass =
            basic::Trim(modINI::Read(modINI::kHeavyGlassFolder, u.SettingsPath));
        basic::IgnoringErrors(
            [&] { sys::EndStartedPrograms(std::chrono::milliseconds(2000), {heavyGlass}); });
    }
    u.ActiveForm = nullptr;
    basic::IgnoringErrors([&] { UnitDBase::CloseStockDb(u); });
    // The loop walks a copy of the list, because unloading forms changes which forms the host has
    // open.
    std::vector<forms::Form*> open = forms::host().OpenForms();
    for (forms::Form* f : open) {
        // This form is already being unloaded; calling Unload on it again from here would re-enter
        // this method.
        if (f == this) continue;
        basic::IgnoringErrors([&] { f->Unload(); });
    }
    // Given up only after the database and the other forms have been dealt with, so another copy
    // doesn't start while this one is still closing them.
    ReleaseRunningCopy();
    forms::host().End();
}

// Fills each picture box for CurrentPage. The boxes are reused from page to page, so tag, tool tip
// and picture are all set again for each slot, empty ones included.
void Config::LoadPicturePage() {
    const bool inHouse = Unit().InHouse;
    for (int s = 1; s <= ConfigPictures::kSlotsPerPage; ++s) {
        forms::PictureBox& pic = I(s);
        ConfigPictures::Slot slot = ConfigPictures::PageSlot(CurrentPage, s);
        // Outside the house such a slot is treated as an empty one: it is drawn white, and since
        // its tag is empty a left click ends in DetermineProduct, which returns at once for an
        // empty name.
        if (slot.inHouseOnly && !inHouse) slot = {"", "", nullptr};
        pic.SetTag(slot.tag);
        // A slot without a tool tip of its own shows its tag instead.
        pic.SetToolTipText(slot.toolTip ? slot.toolTip : slot.tag);
        // An empty resource name, not a null one, marks a slot without a picture; the pointer is
        // read without a check.
        if (*slot.resource) {
            ConfigPictures::ShowLayoutPicture(pic.Canvas(), slot.resource,
                                              ConfigPictures::LabelOf(slot));
        } else {
            // Without this the picture of the page shown before would remain in the slot.
            pic.Canvas().SetBackColor(draw::vbWhite);
            pic.Canvas().Cls();
        }
        pic.Refresh();
    }
}

void Config::TurnPage(int by) {
    // The page stays between 1 and kPageCount: a step of -1 from page 1 gives 0, which is clamped
    // back to 1. The buttons are then switched to match, so each is disabled at its own end.
    CurrentPage = std::clamp(CurrentPage + by, 1, ConfigPictures::kPageCount);
    Command2.SetEnabled(CurrentPage > 1);
    Command1.SetEnabled(CurrentPage < ConfigPictures::kPageCount);
    Label3.SetCaption("Page " + std::to_string(CurrentPage));
    LoadPicturePage();
}

// The tag decides what a press does. Tags with several variants open a popup, "S" opens the doors,
// "F" the panels, a tag beginning with "B" the bypasses, and any other tag goes to
// DetermineProduct as a name. The popup tags must be looked up first: they are also configuration
// forms, and would otherwise open without offering the choice.
void Config::PictureMouseDown(int index, int button) {
    const std::string tag = I(index).Tag();
    if (button == forms::vbRightButton) {
        if (tag == "Fhd057f") PopupMenu(mnu057mopt);
        return;
    }
    if (button != forms::vbLeftButton) return;
    const std::map<std::string, forms::Menu*> popups{
        {"Fhd035f", &mnu035opt}, {"Fhd046f", &mnu046opt}, {"Fhd042f", &mnu042opt},
        {"Fhd057f", &mnu057opt}, {"Fhd231f", &mnu231Opt},
    };
    if (auto it = popups.find(tag); it != popups.end()) {
        PopupMenu(*it->second);
    } else if (tag == "S") {
        PopupMenu(mnuDoors);
    } else if (tag == "F") {
        PopupMenu(mnuPanels);
    } else if (!tag.empty() && tag[0] == 'B') {
        // The last character of the tag must be stored before the popup opens, as the chosen item
        // builds its form name from it. A tag ending in 2 followed by "Lumora Framed" gives
        // Lqb020f.
        BypassDigit = tag.substr(tag.size() - 1);
        PopupMenu(mnuBypasses);
    } else {
        DetermineProduct(tag);
    }
}

// Configuration forms are tried first, then the file types of the heavy-glass programs; a name
// that is neither gets a message. ProductIsLocal ends false only when a heavy-glass program was
// called on, and is true in the other cases, the empty name included.
void Config::DetermineProduct(const std::string& name) {
    ProductIsLocal = true;
    if (name.empty()) return;
    if (IsConfigurationForm(name)) {
        ShowConfigurationForm(name);
        return;
    }
    if (const suite::HeavyGlassProgram* program = suite::HeavyGlassProgramOfFileType(name)) {
        ActivateOrStart(*program);
        ProductIsLocal = false;
        return;
    }
    forms::MsgBox("Unrecognized File Format", forms::vbOKOnly);
}

// Being in kConfigurationForms doesn't mean a form can be opened: the registry must exist and hold
// it. If not, a message names the form and the menu stays on screen.
void Config::ShowConfigurationForm(const std::string& name) {
    const forms::FormRegistry* registry = forms::Registry();
    if (!registry || !registry->Has(name)) {
        forms::MsgBox("The configuration form " + name + " is not available in this version yet.",
                      forms::vbInformation, Caption());
        return;
    }
    forms::OpenForm(name);
    // Hidden only after OpenForm has returned, so if that throws the menu is still there to go
    // back to.
    Hide();
}

// Runs a handler's work and shows the text of a std::exception as a message, so a failed action
// leaves the menu usable. Exceptions of other types pass through.
void Config::Trapped(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        forms::MsgBox(e.what(), forms::vbOKOnly);
    }
}

void Config::mnuOutlook_Click() {
    UnitState& u = Unit();
    suite::SwitchMail(u.UseOutlook, mnuOutlook, u.SettingsPath);
}

// The check mark is flipped first and then read as the wanted state. Switching on takes three
// steps in order: remove the local update text, download it afresh, and store "True". The switch
// therefore stays on only if the download and the write both went through without an error.
void Config::mnuAutoUpdate_Click() {
    const std::string& file = Unit().SettingsPath;
    try {
        mnuAutoUpdate.SetChecked(!mnuAutoUpdate.Checked());
        if (mnuAutoUpdate.Checked()) {
            const std::string local = sys::FileToWrite(Unit().ProgramFolder, kUpdateTextFile);
            // Deleted before the download so that a failed download doesn't leave an older text
            // file looking like the current one.
            SharedControls::DeleteFile(local);
            SharedControls::DownloadFile(SharedControls::UpdateTextAddress(), local);
            suite::RaiseUnlessStored(
                modINI::WriteSetting("General", modINI::kAutoUpdate.key, "True", file), "General",
                modINI::kAutoUpdate.key, file);
        } else {
            modINI::WriteSetting("General", modINI::kAutoUpdate.key, "False", file);
        }
    } catch (const std::exception& e) {
        forms::MsgBox(e.what(), forms::vbOKOnly, "Auto Update Failed");
        // Whichever step failed, the setting and the check mark are both put back to off, since
        // the mark was already changed at the top.
        modINI::WriteSetting("General", modINI::kAutoUpdate.key, "False", file);
        mnuAutoUpdate.SetChecked(false);
    }
}

// The button is visible only in house, as Form_Activate sets it. The program is started without
// arguments, and a failure to start is shown as a message.
void Config::Reprints_Click() {
    // The reprint program raises its own window when it starts.
    Trapped([] { StartOutsideCommand(kReprintProgram, {}); });
}

// Like the reprints, offered only in house and started without arguments.
void Config::mnuGlassCalc_Click() {
    Trapped([] { StartOutsideCommand(kGlassCalculator, {}); });
}

}  // namespace hubara
