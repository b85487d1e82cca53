#include "main/forms/testing/program_state.h"

#include "main/library/price_display.h"
#include "main/library/price_lookup.h"
#include "main/state/shared_variables.h"
#include "pdf/my_pdf.h"
#include "platform/forms/program.h"
#include "platform/print/printer.h"

namespace hubara::testing {

void ResetProgramState() {
    Unit() = UnitState{};
    SharedVariables::HoldQuoteRow(db::RowSet{});
    SharedVariables::UnitFile() = {};
    SharedControls::GlassCost() = {};
    SharedControls::PriceCodes() = {};
    SharedControls::SetPanelCounter(SharedControls::PanelsOfUnit);
    forms::SetRegistry(nullptr);
    print::CurrentPrinter().KillDoc();
    print::CurrentPrinter().Configure({});
    myPDF::SetMessageSink({});
}

}  // namespace hubara::testing
