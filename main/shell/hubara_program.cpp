#include "main/shell/hubara_program.h"

#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "main/forms/bypass/layouts.h"
#include "main/forms/hinged/door_alone/door_alone_forms.h"
#include "main/forms/hinged/door_inline/door_inline_forms.h"
#include "main/forms/hinged/door_kit/door_kit_forms.h"
#include "main/forms/hinged/fixed_panels/fixed_panel_forms.h"
#include "main/forms/hinged/gable/gable_form.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/hinged/inline_return/inline_return_forms.h"
#include "main/forms/hinged/many_inline/many_inline_forms.h"
#include "main/forms/hinged/two_inline/two_inline_forms.h"
#include "main/forms/hinged/two_returns/two_returns_forms.h"
#include "main/forms/product_form.h"
#include "main/library/cut_sheet_documents.h"
#include "main/library/factory_files.h"
#include "main/library/glass_lines.h"
#include "main/library/order_header.h"
#include "main/library/price_display.h"
#include "main/library/stock_sizes.h"
#include "main/library/unit_file.h"
#include "main/pricing/door_print.h"
#include "main/pricing/find_stock.h"
#include "main/pricing/glass_lite.h"
#include "main/pricing/hinge_price.h"
#include "main/pricing/hybrid_price.h"
#include "main/pricing/option_pickers.h"
#include "main/pricing/stock_kits.h"
#include "main/pricing/stock_status.h"
#include "main/pricing/tvx_bypass.h"
#include "main/pricing/vglass.h"
#include "main/shell/config_menu.h"
#include "main/shell/defaults_dialog.h"
#include "main/shell/order_line.h"
#include "main/shell/preview_mail.h"
#include "main/shell/print_preview.h"
#include "main/shell/quote_browser.h"
#include "main/shell/splash.h"
#include "main/shell/web_update_form.h"
#include "main/state/quote_store.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_fields.h"
#include "pdf/my_pdf.h"
#include "platform/basic/numbers.h"
#include "platform/forms/host.h"
#include "platform/print/printer.h"
#include "platform/sys/paths.h"
#include "platform/sys/program_folder.h"

namespace hubara {

namespace {

forms::FormRegistry MakeRegistry() {
    forms::FormRegistry r;
    r.Add<frmSplash1>("frmSplash1");
    r.Add<Config>("Config");
    r.Add<frmUpdate>("frmUpdate");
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
    RegisterTwoInlineForms(r);
    RegisterBypassForms(r);
    return r;
}

// A step of a module this version does not have yet that runs without the
// user asking for it: it does nothing.
constexpr auto kNothingYet = [](auto&&...) {};

// The documents' quote store and preview, and what the glass lites ask of
// the library.
void InstallCutSheetSteps() {
    SharedControls::DocumentSteps& documents = SharedControls::Documents();
    // Hubara always saves under a new number; a save that fails is told
    // and leaves the unit without a quote number.
    documents.SaveQuote = [](const std::string&) {
        try {
            // The unit file is written again when the preview opens; this
            // first one means the row never stands without it.
            return UnitDBase::SaveQuote(
                "", [](const std::string& id) { return UnitDBase::WriteUnitXml(id); });
        } catch (const std::exception& e) {
            forms::MsgBox(e.what());
            return std::string();
        }
    };
    documents.ShowPreviewForm = [](const std::string& text) {
        frmRTF& preview = DefaultPreview();
        preview.Box.SetText(text);
        preview.Show(forms::vbModal);
    };
    LiteServices& lites = GlassLiteServices();
    lites.FindStockGlass = [](const std::string& width, const std::string& height,
                              const std::string& bead, const std::string& glass,
                              const std::string& polished) {
        return SharedControls::FindStockGlass(width, height, bead, glass, polished == "True");
    };
    lites.FindStockDoorGlass = SharedControls::FindStockDoorGlass;
    lites.BeadPart = SharedControls::BeadPart;
}

}  // namespace

void InstallProgramSteps() {
    SharedVariables::UnitFileSteps& unitFile = SharedVariables::UnitFile();
    // A unit file saved while the preview is open carries its hand-edit mark.
    auto previewModified = [] { return LoadedPreview() && LoadedPreview()->Modified(); };
    unitFile.SaveUnitFile = [=] { UnitDBase::SaveUnitFile("", previewModified()); };
    unitFile.LoadPendingUnit = [] { UnitDBase::LoadPendingUnit(); };
    UnitDBase::Reader().FillDoorGlassList = TvxBypass::FillDoorGlassList;
    HeaderSteps& header = HeaderHooks();
    header.cmdOrder_Click = OrderLine::SendOrder;
    header.txOrder_GotFocus = OrderLine::TakeAnswer;
    HeaderPrintCutSheet() = [] { SharedControls::PrintCutSheet(Unit().QuoteNumber); };

    // The glass areas are the open form's own job.
    SharedControls::GlassCost().SqFtGlass = [] {
        if (ProductForm* form = CurrentProductForm()) form->SqFtGlass();
    };
    SharedControls::GlassCost().ShowCalculator = ShowGlassCalculator;
    // The hinged price module counts a notched glass as one panel.
    SharedControls::SetPanelCounter([] {
        LmoHingePrice::CollectPanels();
        return SharedControls::PanelCount{LmoHingePrice::InlineCount(),
                                          LmoHingePrice::ReturnCount()};
    });
    StockSizes::InstallStockRules();
    SharedControls::InstallSteamPicker();

    InstallCutSheetSteps();

    FormCommands& form = Commands();
    form.PrintCutSheet = SharedControls::PrintCutSheet;
    form.PrintQuote = SharedControls::PrintQuote;
    form.EditOrderHeader = EditOrderHeader;
    form.ShowStockFinder = SharedControls::FindStockDoor;
    form.ShowDefaults = [] { forms::OpenForm("frmDefault", forms::vbModal); };
    form.ShowExtraHardware = SharedControls::EditExtraHardware;
    form.ShowSteamOptions = [] {
        forms::host().Adopt(std::make_unique<Steamf>()).Show(forms::vbModeless);
    };
    form.PickPlumb = [](double& plumb) { plumb = SharedControls::PickPlumb(plumb); };
    form.PickLevel = [](double& level) { level = SharedControls::PickLevel(level); };
    form.PickTowelBar = [](int16_t& length, double glassWidth) {
        length = static_cast<int16_t>(SharedControls::PickTowelBar(length, glassWidth));
    };
    HingedPricing& hinged = HingedPrices();
    hinged.CheckHingeStock = StockSizes::CheckHingeStock;
    hinged.CheckHybridStock = StockSizes::CheckHybridStock;
    hinged.PriceUnit = LmoHingePrice::PriceUnit;
    hinged.HybridWithInline = LmoHybridPrice::WithInline;
    hinged.HybridDoorOnly = LmoHybridPrice::DoorOnly;
    hinged.HybridWithReturn = LmoHybridPrice::WithReturn;
    hinged.FramedDoorSection = LmoDoorPrint::FramedDoorSection;
    hinged.HybridDoorSection = LmoDoorPrint::HybridDoorSection;
    hinged.GlassSection = LmoDoorPrint::GlassSection;
    hinged.StrikeParts = [] { LmoDoorPrint::StrikeParts(Unit().UnitHeight); };
    hinged.HybridStrikeParts = LmoDoorPrint::HybridStrikeParts;
    hinged.AskStockPanelKit = SharedControls::AskStockPanelKit;
    hinged.AskStockHybridPanelKit = SharedControls::AskStockHybridPanelKit;
    hinged.AskStockButtressPanelKit = SharedControls::AskStockPanelKit044;
    hinged.AskStockAdaptorKit = SharedControls::AskStockAdaptorKit;
    hinged.MakeDoorGlassPiece = LmoDoorPrint::MakeDoorGlassPiece;
    hinged.AskStockLevelReturnKit = SharedControls::AskStockPanelKit042;
    hinged.AskStockReturnButtressKit = SharedControls::AskStockPanelKit037;

    PreviewSteps& preview = PreviewHooks();
    preview.WriteAllocationFile = SharedControls::WriteAllocationFile;
    preview.WriteGlassFile = SharedControls::WriteGlassFile;
    preview.AddGlassRecord = SharedControls::AddGlassRecord;
    preview.WriteUnitXml = [=](const std::string& name) {
        UnitDBase::WriteUnitXml(name, previewModified());
    };
    preview.WriteDxfXml = PreviewOrders::WriteDxfXml;
    preview.ReadOutlookOption = modOutlook::ReadOutlookOption;
    preview.FillAddressList = modOutlook::FillAddressList;
    preview.ReleaseOutlook = kNothingYet;
    preview.SendE_Click = modOutlook::SendE_Click;
    preview.cmdDelete_Click = modOutlook::cmdDelete_Click;
    preview.mnuOutlook_Click = modOutlook::mnuOutlook_Click;
    preview.mnuReturnAddress_Click = modOutlook::mnuReturnAddress_Click;
    preview.cmdSubmit_Click = PreviewOrders::cmdSubmit_Click;
    preview.check_KD_MouseDown = PreviewOrders::check_KD_MouseDown;
    preview.Confirm_Click = PreviewOrders::Confirm_Click;
    preview.mnuDXF_Click = PreviewOrders::mnuDXF_Click;
    preview.Wait = [](int milliseconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    };
}

forms::FormRegistry& Forms() {
    static forms::FormRegistry registry = MakeRegistry();
    return registry;
}

void ConnectOutputLayers() {
    const std::string folder = sys::ProgramFolder();
    myPDF::SetDefaultMetricsFolder(sys::ResolvePath("Fonts"));
    myPDF::SetMessageSink(
        [](const std::string& text, const std::string& title, myPDF::MessageKind kind) {
            const bool refusal = kind == myPDF::MessageKind::Refusal;
            forms::MsgBox(text, forms::vbOKOnly | (refusal ? forms::vbCritical : 0), title);
        });
    print::PrintConfig config;
    config.fileFolder = modINI::Read(modINI::kFilePrinter, modINI::SettingsPathFor(folder));
    if (!config.fileFolder.empty() && config.fileFolder.front() != '/')
        config.fileFolder = sys::ResolvePath(config.fileFolder);
    config.fallbackFolder = sys::ResolvePath(std::string(sys::kCutSheetsFolder) + "/Printed");
    print::CurrentPrinter().Configure(config);
}

void Start() {
    InstallProgramSteps();
    sys::EnsureProgramFolder();
    ConnectOutputLayers();
    forms::OpenForm("frmSplash1");
}

forms::ProgramSpec Program() {
    forms::ProgramSpec spec;
    spec.name = "Quorvex";
    spec.forms = &Forms();
    spec.start = [](const std::vector<std::string>&) { Start(); };
    spec.printState = UnitStateField;
    spec.command = "hubara";
    spec.summary =
        "Hubara configures framed and frameless shower enclosures, prices them and prints "
        "their cut sheets; it starts the heavy-glass programs.";
    return spec;
}

std::optional<std::string> UnitStateField(std::string_view field) {
    const UnitField* f = FindUnitField(field);
    if (!f) return std::nullopt;
    return f->text(Unit());
}

}  // namespace hubara
