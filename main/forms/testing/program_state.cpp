/*
 * Puts program-wide state back to its defaults, so a test does not start from what an earlier one
 * left. ResetProgramState is the full reset: it replaces the unit, the held quote row and the unit
 * file, calls ResetFormsFloor for the form commands and library services, then clears the form
 * registry, printer and message sink.
 */
#include "main/forms/testing/program_state.h"

#include "main/forms/product_form.h"
#include "main/library/cut_sheet_documents.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/plan_model.h"
#include "main/library/price_display.h"
#include "main/library/price_lookup.h"
#include "main/library/stock_sizes.h"
#include "main/library/unit_file.h"
#include "main/pricing/glass_lite.h"
#include "main/pricing/option_pickers.h"
#include "main/state/shared_variables.h"
#include "pdf/my_pdf.h"
#include "platform/forms/program.h"
#include "platform/print/printer.h"

namespace hubara::testing {

void ResetFormsFloor() {
    Commands() = {};
    SharedControls::Documents() = {};
    SharedControls::GlassCost() = {};
    SharedControls::PriceCodes() = {};
    SharedControls::SetPanelCounter(SharedControls::PanelsOfUnit);
    SharedControls::RestoreStockRules();
    SharedControls::InstallSteamPicker();
    SharedControls::CutSheetText().clear();
    mShower::Plan() = {};
    UnitDBase::Reader() = {};
    GlassLiteServices() = {};
    Fhd035gf() = {};
}

void ResetProgramState() {
    Unit() = UnitState{};
    SharedVariables::HoldQuoteRow(db::RowSet{});
    SharedVariables::UnitFile() = {};
    ResetFormsFloor();
    forms::SetRegistry(nullptr);
    // Drops any print job still open before the printer gets its default configuration.
    print::CurrentPrinter().KillDoc();
    print::CurrentPrinter().Configure({});
    myPDF::SetMessageSink({});
}

}  // namespace hubara::testing
