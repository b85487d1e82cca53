// The product-form frame's commands: the price view and the cut sheet with
// its quote questions, the glass details, the header, the export and the
// quote file menu, date stamp, start over and the stock door help; the
// dialogs the form opens; the price switches of the Pricing menu.
#include <cmath>
#include <memory>

#include "heavyglass/common/dialogs/clamps.h"
#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/dialogs/extra_hardware.h"
#include "heavyglass/common/dialogs/options.h"
#include "heavyglass/common/dialogs/panel_entry.h"
#include "heavyglass/common/dialogs/robe_hooks.h"
#include "heavyglass/common/dialogs/towel_bars.h"
#include "heavyglass/common/documents/cut_sheet.h"
#include "heavyglass/common/documents/glass_show.h"
#include "heavyglass/common/documents/quote_rows.h"
#include "heavyglass/common/form/product_frame.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/scene/scene.h"
#include "heavyglass/common/scene/scene_paint.h"
#include "heavyglass/common/state/customer_settings.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/text.h"
#include "platform/draw/picture.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"
#include "platform/ini/ini.h"
#include "suite/glass_price.h"
#include "suite/quote_rows.h"
#include "suite/setting_values.h"

namespace heavyglass {

namespace {
using SharedVariables::Unit;
}  // namespace

// Each control passes through `on`, which tries it as a command button and then as a menu. A null
// pointer, or a control of another kind, fails both casts and is skipped, so a form may lack some
// of these commands without any check here.
void ProductFormFrame::WireCommands() {
    auto on = [](forms::Control* c, std::function<void()> f) {
        if (auto* b = dynamic_cast<forms::CommandButton*>(c))
            b->Click = std::move(f);
        else if (auto* m = dynamic_cast<forms::Menu*>(c))
            m->Click = std::move(f);
    };
    on(n_.Command2, [this] { mnuParts_Click(); });
    on(Find("mnuParts"), [this] { mnuParts_Click(); });
    on(Find("mnuGlass"), [this] { mnuGlass_Click(); });
    on(n_.cmdViewCutSheet, [this] { cmdViewCutSheet_Click(); });
    on(n_.cmdDateStamp, [this] {
        if (n_.CoverText)
            n_.CoverText->SetText(n_.CoverText->Text() + " Quoted by " + Start().UserName + " on " +
                                  basic::FormatDate(basic::Today(), "mm/dd/yy"));
    });
    // The start form opens only when Unload() returns true; otherwise this form stays and nothing
    // else happens.
    on(n_.cmdStartOver, [this] {
        if (Unload()) ShowStartForm();
    });
    // The options are confirmed and the unit recomputed before the header opens, so the header is
    // edited against current figures.
    on(Find("mnuHeader"), [this] {
        ConfirmOptions();
        display();
        SharedControls::EditOrderHeader();
    });
    on(Find("mnuExport"), [this] {
        UnitState& u = Unit();
        const std::string path = basic::Trim(SharedVariables::AskFileName(
            true, rules_.Profile->ExportTitle, rules_.Profile->ExportFilter, "*.xml"));
        // An empty or blank name ends the export here, before the unit's path is touched.
        if (path.empty()) return;
        // The chosen path stands in UnitFilePath only while SaveUnit runs with an empty quote
        // number. If it stayed, AskSaveQuote would take the unit for one that already has a file
        // and would return without offering to save it.
        u.UnitFilePath = path;
        SaveUnit("");
        u.UnitFilePath.clear();
    });
    on(n_.mnuSave, [this] { SaveUnit(Unit().CurrentQuote); });
    // The unit loses its quote number, its file path and its pending import, and both menus go
    // grey. AskSaveQuote reads the disabled Save menu as "not a maintained quote", so the next cut
    // sheet asks whether to save to the database.
    on(n_.mnuNew, [this] {
        UnitState& u = Unit();
        u.CurrentQuote.clear();
        u.UnitFilePath.clear();
        u.PendingImport.clear();
        for (forms::Menu* m : {n_.mnuSave, n_.mnuNew})
            if (m) m->SetEnabled(false);
    });
    on(n_.mnuHelp, [this] {
        if (!n_.cmbSG) return;
        // The list's present visibility decides the direction: when it is showing, this click
        // hides it. The note takes the opposite state, so the note and the stock door controls
        // trade places.
        const bool hide = n_.cmbSG->Visible();
        n_.mnuHelp->SetCaption(hide ? "StockDoorHelp" : "HideDoorHelp");
        for (forms::Control* c :
             std::initializer_list<forms::Control*>{n_.cmbSG, n_.lblSG, n_.ckVGuseSD})
            if (c) c->SetVisible(!hide);
        if (n_.lblNote) n_.lblNote->SetVisible(hide);
        // The selection is dropped only when the list is being shown, and only under the profiles
        // whose rules ask for it.
        if (!hide && rules_.HelpClearsStockLite) n_.cmbSG->SetListIndex(-1);
    });
}

// Menus are looked up by name and a missing one is skipped. Each dialog is a local object shown
// modally, so it lives exactly until its handler ends.
void ProductFormFrame::WireDialogs() {
    auto on = [this](const char* name, std::function<void()> f) {
        if (forms::Menu* m = Find<forms::Menu>(name)) m->Click = std::move(f);
    };
    on("options", [this] { options_Click(); });
    // AfterDefaults must follow the dialog, since it acts on what the dealer has just changed
    // there.
    on("mnuDiscount", [this] {
        ShowDefaultsDialog();
        AfterDefaults();
    });
    on("mnuAddClamp", [] {
        frmClamps dialog;
        dialog.Show(forms::vbModal);
    });
    on("mnuAddTbar", [] {
        frmTbars dialog;
        dialog.Show(forms::vbModal);
    });
    on("mnuRobeHook", [] {
        frmRobeHook dialog;
        dialog.Show(forms::vbModal);
    });
    // Two menu names lead to the same hardware dialog; a form may carry either or both.
    for (const char* name : {"mnuAddSupport", "mnuXHardware"})
        on(name, [] {
            frmHardware dialog;
            dialog.Show(forms::vbModal);
        });
    on("gp", [] {
        // Both flags are set before Init, which is the call that starts the work. A RuntimeError
        // is shown as a message and goes no further than this handler.
        try {
            suite::GlassPrice prices;
            prices.ShowAll = true;
            prices.KeepMissingFiles = true;
            prices.Init(Start().ProgramFolder);
        } catch (const basic::RuntimeError& e) {
            forms::MsgBox(e.Description());
        }
    });
}

// Every switch here stores its new state as soon as it is clicked, except the customer glass box,
// which changes the unit and recomputes. ReadPriceSwitches brings the two menu switches back.
void ProductFormFrame::WirePriceSwitches() {
    const char* section = rules_.Profile->Section;
    // The handlers keep a copy of this lambda, and with it the section pointer, so the profile's
    // section text must outlive the form's controls. The settings path is read at each click, not
    // at wiring time. TellUnlessStored receives the result of the write together with the section,
    // key and file.
    auto write = [section](const std::string& key, const std::string& value) {
        const std::string& file = Start().SettingsPath;
        suite::TellUnlessStored(modINI::WriteSetting(section, key, value, file), section, key,
                                file);
    };
    if (n_.ckKOVglass)
        n_.ckKOVglass->Click = [this] {
            // The empty description is what ReadyToPrice tests before it calls
            // SelectCustomerGlass.
            Unit().KOVGlassPricing = n_.ckKOVglass->Value() == forms::vbChecked;
            // The dealer's glass is asked for again at the next price.
            Unit().DoorGlass.Description.clear();
            StockLiteBusy = true;
            display();
        };
    // The key ends in the user's name, so users sharing one settings file keep separate choices.
    // The check box's number is stored here, not a true/false word as for SDasSQFT.
    if (n_.ckVGuseSD)
        n_.ckVGuseSD->Click = [this, write] {
            write("VGuseSD_" + Start().UserName, std::to_string(n_.ckVGuseSD->Value()));
        };
    // The handler turns the check mark over itself and then stores the new state; the two steps
    // must stay in this order.
    if (forms::Menu* m = n_.mnuSDasSQFT)
        m->Click = [m, write] {
            m->SetChecked(!m->Checked());
            write("SDasSQFT_" + Start().UserName, forms::BoolText(m->Checked()));
        };
    // The mark turns over for everyone, but in house it lasts only as long as the form: nothing is
    // written there, and ReadPriceSwitches does not read it back. Elsewhere -1 is stored for on
    // and 0 for off.
    if (forms::Menu* m = n_.ckItemizePrice)
        m->Click = [m, write] {
            m->SetChecked(!m->Checked());
            if (!Start().InHouse) write("Itemize", m->Checked() ? "-1" : "0");
        };
}

// The stored values can only switch a menu on, never off, so the menus must start unchecked. A
// missing setting falls back to "False" or "0" and leaves them so.
void ProductFormFrame::ReadPriceSwitches() {
    const char* section = rules_.Profile->Section;
    if (n_.mnuSDasSQFT && Settings::Switch(section, "SDasSQFT_" + Start().UserName, "False"))
        n_.mnuSDasSQFT->SetChecked(true);
    // Any whole number but 0 counts as on, which covers the -1 that the menu writes.
    if (n_.ckItemizePrice && !Start().InHouse &&
        Settings::WholeNumber(section, "Itemize", "0") != 0)
        n_.ckItemizePrice->SetChecked(true);
}

void ProductFormFrame::OpenPanelEntry(bool left) {
    frmPanelEntry dialog(left ? kLeftPanelEntry : kRightPanelEntry);
    dialog.Show(forms::vbModal);
}

// The inner block destroys the dialog before the edges are worked out again.
void ProductFormFrame::options_Click() {
    {
        frmOptions dialog;
        dialog.Show(forms::vbModal);
    }
    // The unit's own choices are run again through ApplyEdgeChoice, because the gaps depend on the
    // install style as well as on the choice. Each of the two calls ends in a recompute, and each
    // may ask about manual clamps on its edge.
    optBtm_Click(Unit().AtBtm);
    optWall_Click(Unit().AtWall);
    AfterOptions();
}

// The dialog appears only while the unit's options are unconfirmed. The flag is not set here;
// cmbPanelInstallStyle_Click clears it when the style changes, which brings the dialog back at the
// next command that calls this.
void ProductFormFrame::ConfirmOptions() {
    if (Unit().OptionsConfirmed) return;
    frmOptions dialog;
    dialog.Show(forms::vbModal);
}

// Whether the pricing and the cut sheet may go on: the form recomputed,
// then the blocking check; the options and customer glass asked for when
// the unit has none yet.
bool ProductFormFrame::ReadyToPrice() {
    // A true result from CheckErrors means the unit may not be priced, and no question is asked.
    if (CheckErrors()) return false;
    UnitState& u = Unit();
    // Both commands refresh the form just before: the unit is recomputed
    // again only when the options or the customer's glass were asked for.
    const bool options = !u.OptionsConfirmed;
    // The flag was read into `options` beforehand because the dialog can change it.
    ConfirmOptions();
    // This too is read before the selection, which may fill the description. An empty description
    // calls for the selection in any case, but it leads to a recompute only when the customer
    // glass is in use.
    const bool glass = u.DoorGlass.Description.empty() && SharedVariables::UsesCustomerGlass();
    if (u.DoorGlass.Description.empty()) SharedVariables::SelectCustomerGlass();
    if (options || glass) display();
    return true;
}

// Form_Activate refreshes the form first, as ReadyToPrice expects of its callers.
void ProductFormFrame::mnuParts_Click() {
    Form_Activate();
    if (!ReadyToPrice()) return;
    // The parts window is opened by name through the registry. Where no registry exists or the
    // name is not registered, the command ends quietly.
    if (const forms::FormRegistry* r = forms::Registry(); r && r->Has("frmPartsShow"))
        forms::OpenForm("frmPartsShow", forms::vbModal);
}

// Locked parts bring up a notice but do not stop the command; only ReadyToPrice does. The cut
// sheet is then shown whatever the dealer answers about saving.
void ProductFormFrame::cmdViewCutSheet_Click() {
    UnitState& u = Unit();
    Form_Activate();
    if (u.partsLocked)
        forms::MsgBox("Parts Locked flag is ON. \r\n" + u.LockReason,
                      forms::vbOKOnly + forms::vbExclamation);
    if (!ReadyToPrice()) return;
    std::string none;
    AskSaveQuote(none);
    DisplayCutsheet();
}

// Settles which quote number the cut sheet carries, in CutSheetQuote. A number handed in is saved
// under at once, with no question about saving; an empty one leads through the questions below.
// The caller's string is only read.
void ProductFormFrame::AskSaveQuote(std::string& useNumber) {
    UnitState& u = Unit();
    ConfirmOptions();
    if (!useNumber.empty()) {
        SaveUnit(useNumber);
        u.CutSheetQuote = u.CurrentQuote = useNumber;
        return;
    }
    // A unit counts as a maintained quote while the Save menu is enabled and, under profiles that
    // demand it, a file path is known.
    const bool maintained = n_.mnuSave && n_.mnuSave->Enabled() &&
                            (!rules_.MaintainedQuoteNeedsFile || !u.UnitFilePath.empty());
    if (maintained) {
        // A unit opened from a quote's own file is that quote; a file
        // elsewhere names none, and a Yes to saving it would save nothing.
        // The viewer saves under CurrentQuote: it names the file's quote
        // only once the dealer said Yes.
        const std::string quote =
            u.CurrentQuote.empty() ? suite::QuoteNumberOfFile(u.UnitFilePath) : u.CurrentQuote;
        const std::string title = "Quote: " + quote;
        // Without a quote number this question is skipped and the dealer is asked only about a new
        // quote. A No to both leaves the numbers as they were.
        if (!quote.empty() &&
            forms::MsgBox("Save changes to this quote?", forms::vbYesNo, title) == forms::vbYes) {
            u.CutSheetQuote = u.CurrentQuote = quote;
            return;
        }
        if (forms::MsgBox("Save as a new quote?", forms::vbYesNo, title) != forms::vbYes) return;
    } else {
        // A unit that already has a number or a file is not asked about. With a file alone,
        // CurrentQuote is empty and the sheet carries no number.
        if (!u.CurrentQuote.empty() || !u.UnitFilePath.empty()) {
            u.CutSheetQuote = u.CurrentQuote;
            return;
        }
        if (forms::MsgBox("Save to database?", forms::vbYesNo) != forms::vbYes) {
            // Cleared so that the sheet does not show a number left from an earlier save.
            u.CutSheetQuote.clear();
            return;
        }
    }
    // Both ways to a new quote meet here. SaveQuote gets an empty number and a callback that saves
    // the unit under the number passed to it; the number it returns becomes the cut sheet's and
    // the current one.
    u.CutSheetQuote =
        UnitDBase::SaveQuote("", [this](const std::string& number) { return SaveUnit(number); });
    u.CurrentQuote = u.CutSheetQuote;
}

// With a picture box the drawing is left to DrawCutSheetPicture and only the box's size is set
// here; without one the scene is drawn straight away at the cut sheet scale.
void ProductFormFrame::DisplayCutsheet() {
    if (n_.pic2) {
        // The cover draws the picture of the unit (DrawCutSheetPicture).
        n_.pic2->SetWidth(10000);
        n_.pic2->SetHeight(10000);
    } else {
        scene::View().Scale = scene::kCutSheetScale;
        scene::DrawScene(scene::Scene(), scene::View());
    }
    forms::host().SetMousePointer(forms::vbHourglass);
    {
        // The inner block destroys the viewer before the pointer goes back to normal and the form
        // is repainted.
        frmMLine viewer;
        viewer.Show(forms::vbModal);
    }
    forms::host().SetMousePointer(forms::vbDefault);
    // The shared scene view was left at the cut sheet scale, so the form's own preview has to be
    // painted again.
    PaintPreview();
}

// Draws the unit at x, y of the page and returns true, or returns false on a form without a
// picture box. It draws straight into the page where it can, and otherwise on the box's canvas,
// which is then copied over.
bool ProductFormFrame::DrawCutSheetPicture(draw::Picture& page, double x, double y) {
    if (!n_.pic2) return false;
    // Drawn where the page would take a copy of it: the picture box holds
    // no raster of its own for it, and the page's memory is written once.
    const double left = page.ToPixelX(x), top = page.ToPixelY(y);
    // The box is measured in twips and the canvas in pixels; rounding keeps a size that falls just
    // under a whole pixel from losing one.
    const int w = static_cast<int>(std::lround(n_.pic2->Width() / draw::kTwipsPerPixel));
    const int h = static_cast<int>(std::lround(n_.pic2->Height() / draw::kTwipsPerPixel));
    std::shared_ptr<draw::Picture> within;
    // Only a whole pixel position can share the page's memory: left 12 and top 30 qualify, while
    // left 12.5 takes the copy. The bound of 1,048,576 pixels either way keeps the casts to int
    // within range.
    if (left == std::floor(left) && top == std::floor(top) && std::fabs(left) < 1 << 20 &&
        std::fabs(top) < 1 << 20) {
        const int l = static_cast<int>(left), t = static_cast<int>(top);
        within = draw::Picture::Within(page, {l, t, l + w, t + h});
    }
    // Within may give nothing back, and then the box's own canvas serves as it does for a
    // fractional position.
    draw::Picture& canvas = within ? *within : n_.pic2->Canvas();
    scene::TargetPreview(*n_.pic2, canvas);
    scene::View().Scale = scene::kCutSheetScale;
    scene::DrawScene(scene::Scene(), scene::View(), canvas);
    // Needed only for the separate canvas; a shared one has already put the drawing on the page.
    if (!within) page.PaintPicture(canvas, x, y);
    return true;
}

// The glass view needs fresh figures but no price, so it recomputes without the error check and
// the questions of ReadyToPrice.
void ProductFormFrame::mnuGlass_Click() {
    Form_Activate();
    display();
    frmGlassShow view;
    view.Show(forms::vbModal);
}

}  // namespace heavyglass
