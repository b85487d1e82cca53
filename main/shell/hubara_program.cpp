/*
 * Assembles Hubara for its runner: a registry that makes forms by name, the steps that lower
 * modules call up into, the output set-up and the start. Program() sets database preparation
 * going, then hands the runner the registry, Start and UnitStateField. Start installs the steps
 * and readies the program folder and the output layers before it opens the first form, so that
 * they are in place for whatever a form calls.
 */
#include "main/shell/hubara_program.h"

#include <functional>

#include "main/forms/bypass/layouts.h"
#include "main/forms/framed_doors/framed_door_form.h"
#include "main/forms/hinged/door_alone/door_alone_forms.h"
#include "main/forms/hinged/door_inline/door_inline_forms.h"
#include "main/forms/hinged/door_kit/door_kit_forms.h"
#include "main/forms/hinged/fixed_panels/fixed_panel_forms.h"
#include "main/forms/hinged/gable/gable_form.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/hinged/inline_return/inline_return_forms.h"
#include "main/forms/hinged/inlines_returns/inlines_returns_forms.h"
#include "main/forms/hinged/many_inline/many_inline_forms.h"
#include "main/forms/hinged/notched/notched_forms.h"
#include "main/forms/hinged/square_panels/square_panel_forms.h"
#include "main/forms/hinged/two_inline/two_inline_forms.h"
#include "main/forms/hinged/two_inline_return/two_inline_return_forms.h"
#include "main/forms/hinged/two_returns/two_returns_forms.h"
#include "main/forms/product_form.h"
#include "main/library/cut_sheet_documents.h"
#include "main/library/order_header.h"
#include "main/library/price_tables.h"
#include "main/library/unit_file.h"
#include "main/pricing/door_print.h"
#include "main/pricing/hinge_price.h"
#include "main/pricing/hybrid_price.h"
#include "main/pricing/stock_kits.h"
#include "main/pricing/stock_status.h"
#include "main/shell/config_menu.h"
#include "main/shell/config_pictures.h"
#include "main/shell/defaults_dialog.h"
#include "main/shell/order_line.h"
#include "main/shell/print_preview.h"
#include "main/shell/quote_browser.h"
#include "main/shell/splash.h"
#include "main/shell/web_update_form.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "main/state/unit_fields.h"
#include "pdf/my_pdf.h"
#include "platform/basic/dates.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/print/printer.h"
#include "platform/sys/paths.h"
#include "platform/sys/program_folder.h"
#include "suite/outside_programs.h"
#include "suite/setting_values.h"

namespace hubara {

namespace {

forms::FormRegistry MakeRegistry() {
    forms::FormRegistry r;
    r.Add<frmSplash1>("frmSplash1");
    r.Add<Config>("Config");
    r.Add<frmUpdate>("frmUpdate");
    // Needs a factory because the dialog is built with arguments; it runs when the form is made,
    // so it sees the settings path Unit() holds at that moment.
    r.Add("frmDefault", [] { return std::unique_ptr<forms::Form>(MakeDefaultsDialog()); });
    r.Add<frmAbout>("frmAbout");
    RegisterPreviewForms(r);
    RegisterQuoteForms(r);
    RegisterHeaderForms(r);
    RegisterDoorAloneForms(r);
    RegisterDoorInlineForms(r);
    RegisterInlineReturnForms(r);
    RegisterDoorKitForms(r);
    RegisterFixedPanelForms(r);
    RegisterGableForms(r);
    RegisterManyInlineForms(r);
    RegisterTwoReturnsForms(r);
    RegisterSquarePanelForms(r);
    RegisterTwoInlineForms(r);
    RegisterTwoInlineReturnForms(r);
    RegisterInlinesReturnsForms(r);
    RegisterNotchedForms(r);
    RegisterBypassForms(r);
    RegisterFramedDoorForms(r);
    return r;
}

}  // namespace

void InstallProgramSteps() {
    // The unit data file is written and read by the library, which the
    // unit state cannot include; a file saved while the preview is open
    // carries its hand-edit mark.
    SharedVariables::UnitFileSteps& unitFile = SharedVariables::UnitFile();
    // The hand-edit mark is asked for inside the lambda, at each save, not once when the steps are
    // installed.
    unitFile.SaveUnitFile = [] { UnitDBase::SaveUnitFile("", LoadedPreviewModified()); };
    unitFile.LoadPendingUnit = [] { UnitDBase::LoadPendingUnit(); };

    // The shared order header's order line to the order-import program.
    HeaderSteps& header = HeaderHooks();
    header.cmdOrder_Click = OrderLine::SendOrder;
    header.txOrder_GotFocus = OrderLine::TakeAnswer;

    // The composed cut sheet or quote opens in the print preview.
    SharedControls::Documents().ShowPreviewForm = [](const std::string& text) {
        // The text goes in before Show, since a modal Show returns only after the preview is
        // closed.
        frmRTF& preview = DefaultPreview();
        preview.Box.SetText(text);
        preview.Show(forms::vbModal);
    };
    // Opens the dialog on the settings path already in Unit(), where Settings::Init would set it
    // first.
    Commands().ShowDefaults = [] { forms::OpenForm("frmDefault", forms::vbModal); };
}

// Built on the first call. The spec keeps this object's address, so it has to last as long as the
// run, which a function static does.
forms::FormRegistry& Forms() {
    static forms::FormRegistry registry = MakeRegistry();
    return registry;
}

// Reads the printer setting from the program folder's settings file, so it must follow
// sys::EnsureProgramFolder, which fills a new folder.
void ConnectOutputLayers() {
    const std::string folder = sys::ProgramFolder();
    myPDF::SetDefaultMetricsFolder(sys::ResolvePath("Fonts"));
    myPDF::SetMessageSink(
        [](const std::string& text, const std::string& title, myPDF::MessageKind kind) {
            // Only a refusal gets the critical flag; a message of another kind shows as a plain OK
            // box.
            const bool refusal = kind == myPDF::MessageKind::Refusal;
            forms::MsgBox(text, forms::vbOKOnly | (refusal ? forms::vbCritical : 0), title);
        });
    print::PrintConfig config;
    config.fileFolder = modINI::Read(modINI::kFilePrinter, modINI::SettingsPathFor(folder));
    // The empty test comes first because front() on an empty string is undefined. An absolute
    // folder such as "/var/out" is kept, "out" becomes sys::ResolvePath("out"), and an empty
    // setting stays empty.
    if (!config.fileFolder.empty() && config.fileFolder.front() != '/')
        config.fileFolder = sys::ResolvePath(config.fileFolder);
    config.fallbackFolder = sys::ResolvePath(std::string(sys::kCutSheetsFolder) + "/Printed");
    print::CurrentPrinter().Configure(config);
}

void Start() {
    InstallProgramSteps();
    sys::EnsureProgramFolder();
    ConnectOutputLayers();
    // Set up before any form opens, as the main menu can start heavy-glass programs as processes
    // of their own.
    suite::ReapStartedProgramsAsTheyEnd();
    forms::OpenForm("frmSplash1");
}

forms::ProgramSpec Program() {
    // The database key derivations run while the host starts Qt, and the
    // catalogue's check with the price tables the start will load.
    UnitDBase::PrepareOpens(UnitDBase::DatabaseFolder(),
                            [today = basic::Today()](db::Connection& stock) {
                                return SharedControls::PriceTablesAhead(stock, today);
                            });
    forms::ProgramSpec spec;
    spec.name = "Quorvex";
    spec.forms = &Forms();
    spec.start = [](const std::vector<std::string>&) { Start(); };
    spec.printState = UnitStateField;
    spec.writeSetting = suite::WriteProgramSetting;
    spec.command = "hubara";
    spec.summary =
        "Hubara configures framed and frameless shower enclosures, prices them and prints "
        "their cut sheets; it starts the heavy-glass programs.";
    return spec;
}

void PrepareDesktopStart() { ConfigPictures::PrepareStartPictures(); }

// Looks the name up among the unit fields and formats the live unit's value. An unknown name gives
// nullopt, which stays distinct from a known field whose text is empty.
std::optional<std::string> UnitStateField(std::string_view field) {
    const UnitField* f = FindUnitField(field);
    if (!f) return std::nullopt;
    return f->text(Unit());
}

}  // namespace hubara
