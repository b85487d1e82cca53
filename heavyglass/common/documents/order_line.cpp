/*
 * Carries a unit from the order header to the order-import program and takes the reply back.
 * SendOrder joins the typed header values with the unit's own and starts the program with the line
 * from Build; TakeAnswer reads the reply later, when the order box gets the focus. The two are
 * tied by the dialog's AnswerNumber, which names the reply file and is 0 when none is awaited.
 */
#include "heavyglass/common/documents/order_line.h"

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/documents/factory_files.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/canvas.h"
#include "platform/forms/host.h"
#include "suite/order_answer.h"
#include "suite/order_header.h"
#include "suite/outside_programs.h"

namespace heavyglass::OrderLine {

namespace {

using SharedVariables::Unit;

// Indexed like Fields: Build names field i by entry i, so the order here has to follow the order
// of the line. SendOrder leaves position 13 empty, and it still takes its separator.
constexpr const char* kFieldNames[kFieldCount] = {
    "customer number", "ship via",      "ship date",     "comments",
    "quantity",        "order code",    "net price",     "allocation",
    "coating code",    "answer number", "order number",  "complaint",
    "package count",   "empty field",   "return e-mail", "lead time"};

// Splitting the line at ";;" would find a field boundary inside the value.
bool ShiftsFields(const std::string& value) {
    // A single ";" inside a value does no harm, but at the end it merges with the separator: "A;"
    // plus ";;" gives "A;;;", which splits after "A" and leaves a stray ";" on the next field.
    return value.find(";;") != std::string::npos || (!value.empty() && value.back() == ';');
}

std::string AnswerPath(long number) {
    const StartState& s = Start();
    return suite::OrderAnswers::AnswerFolder(s.SettingsPath, s.ProgramFolder) +
           std::to_string(number) + ".txt";
}

// The price lines' amount, grouped as the order system reads it.
std::string NetPrice() {
    const std::string amount = mParts::UnitPrice();
    // A price text that is not numeric goes out as 0.00; 1234.5 becomes 1,234.50.
    return basic::Format(basic::IsNumeric(amount) ? basic::CDbl(amount) : 0, "#,##0.00");
}

// What the dealer typed into the header, checked before anything is drawn.
Fields TypedFields(const suite::frmHeader& d) {
    Fields f;
    f[0] = d.cmbNumber.Text();
    f[1] = d.txShipVia.Text();
    f[2] = d.txShipDate.Text();
    f[3] = d.txComment.Text();
    f[14] = SharedVariables::ReturnEmail();
    return f;
}

}  // namespace

std::optional<std::string> Build(const Fields& fields) {
    std::string line;
    for (int i = 0; i < kFieldCount; ++i) {
        const std::string& value = fields[static_cast<size_t>(i)];
        if (ShiftsFields(value)) {
            forms::MsgBox("The " + std::string(kFieldNames[i]) + " \"" + value +
                              "\" cannot go on the order line: \";;\" parts its fields, so a "
                              "\";;\" in it or a \";\" at its end would shift every field "
                              "after it. Change it and order again.",
                          forms::vbExclamation, "Order");
            return std::nullopt;
        }
        line += value + ";;";
    }
    return line;
}

// Three glazed lites make 4 packages with the hardware box, or 3 for a glass-only unit.
int PackageCount() { return (Unit().glassOnly ? 0 : 1) + SharedVariables::CountGlazedLites(); }

void SendOrder(suite::frmHeader& d) {
    Fields f = TypedFields(d);
    // Only the check counts here and the line is dropped: a bad typed value must stop the order
    // before an answer number and an allocation number are drawn.
    if (!Build(f)) return;
    try {
        UnitState& u = Unit();
        const int packages = PackageCount();
        d.AnswerNumber = suite::OrderAnswers::NewAnswerNumber();
        if (!d.FactorsKnown()) {
            // Without a factor the order would go out at list price.
            forms::MsgBox("No price factor was found for customer \"" + d.cmbName.Text() +
                              "\": the order is priced at factor 1.",
                          forms::vbInformation, "Order");
            d.header.TvxFactor = 1;
        }
        u.PriceFactor = d.header.TvxFactor;
        // Has to come before field 7 is filled, which reads the allocation number from the unit.
        SharedControls::NextAllocationNumber();
        d.txOrder.SetBackColor(draw::vbYellow);
        HeavyGlassForm* form = ActiveForm();
        f[4] = std::to_string(u.Qty);
        f[5] = SharedVariables::OrderCode();
        f[6] = NetPrice();
        f[7] = std::to_string(u.AllocationNumber);
        f[8] = form ? form->CoatingOrderCode() : std::string();
        f[9] = std::to_string(d.AnswerNumber);
        f[10] = basic::Left(d.txOrder.Text(), 6);
        f[11] = std::to_string(d.ckComplaint.Value());
        f[12] = std::to_string(packages);
        // ListIndex counts from 0 and is -1 without a choice, so the field is 0 for none and 1 for
        // the first entry.
        f[15] = std::to_string(d.cmbLeadtime.ListIndex() + 1);
        // Built again because the order code, coating code and order number have joined since the
        // first check.
        const std::optional<std::string> line = Build(f);
        if (!line) return;
        const StartState& s = Start();
        suite::StartOutsideCommand(suite::kOrderImportProgram, s.SettingsPath, s.ProgramFolder,
                                   {*line});
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

void TakeAnswer(suite::frmHeader& d) {
    d.txOrder.SetBackColor(draw::vbWhite);
    if (d.AnswerNumber == 0) return;
    const long number = d.AnswerNumber;
    // Cleared before the read, so the next focus does not look for the same answer again, whether
    // or not it was found.
    d.AnswerNumber = 0;
    std::optional<suite::OrderAnswers::Answer> answer;
    basic::IgnoringErrors([&] { answer = suite::OrderAnswers::ReadAnswer(AnswerPath(number)); });
    if (!answer) {
        Unit().AllocationNumber = 0;
        return;
    }
    d.txOrder.SetText(suite::OrderAnswers::OrderNumberOf(answer->OrderNumber));
    d.txShipVia.SetText(answer->ShipVia);
    d.txShipDate.SetText(answer->ShipDate);
    // An empty complaint leaves the tick as it is; one that is not a number clears it.
    if (!answer->Complaint.empty())
        d.ckComplaint.SetValue(
            basic::IsNumeric(answer->Complaint) ? basic::CInt(basic::CDbl(answer->Complaint)) : 0);
    basic::IgnoringErrors([&] { d.txBuildDate.SetFocus(); });
}

void InstallHeaderSteps() {
    suite::HeaderSteps& steps = suite::HeaderHooks();
    steps.cmdOrder_Click = SendOrder;
    steps.txOrder_GotFocus = TakeAnswer;
}

}  // namespace heavyglass::OrderLine
