/*
 * Passes an order to the import program and takes its answer back. SendOrder prices the current
 * unit, fills the sixteen fields from the dialog, the product form and the shared unit state,
 * joins them into one line and starts the program with it. The answer number drawn there is the
 * link between the two halves: it travels in the line, names the answer file and waits in the
 * dialog. TakeAnswer clears it before reading, so an answer is looked for once per order. The
 * lite-count functions work on a small struct rather than on live controls, which keeps them free
 * of the form.
 */
#include "main/shell/order_line.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/factory_files.h"
#include "main/library/order_header.h"
#include "main/library/price_display.h"
#include "main/pricing/stock_status.h"
#include "main/shell/outside_programs.h"
#include "main/state/outside_settings.h"
#include "main/state/return_email.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/canvas.h"
#include "platform/forms/host.h"
#include "suite/order_answer.h"

namespace hubara::OrderLine {

namespace {

// Starting the backward search at position 0 leaves index 0 as the one place a match can be, so
// the rest of the name is not searched.
bool StartsWith(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

}  // namespace

std::string Build(const Fields& fields) {
    std::string line;
    // Empty fields keep their place and the last one is closed too: "A", "" and "B" become
    // "A;;;;B;;".
    for (const std::string& f : fields) line += LineField(f) + ";;";
    return line;
}

long NewAnswerNumber() { return suite::OrderAnswers::NewAnswerNumber(); }

std::string AnswerFolder() {
    return suite::OrderAnswers::AnswerFolder(Unit().SettingsPath, Unit().ProgramFolder);
}

std::string AnswerFilePath(long answerNumber) {
    // The folder already ends in "/", so answer number 123456 gives 123456.txt directly inside it.
    return AnswerFolder() + std::to_string(answerNumber) + ".txt";
}

int StartImport(const std::string& line) {
    return StartOutsideCommand(modINI::kOrderImportProgram, {line});
}

std::optional<Answer> ReadAnswer(long answerNumber) {
    return suite::OrderAnswers::ReadAnswer(AnswerFilePath(answerNumber));
}

std::string OrderNumberOf(const std::string& answered) {
    return suite::OrderAnswers::OrderNumberOf(answered);
}

// The tests run in order: no door or no glass list gives 0, then KD glass is settled before the
// product line is looked at. A list that exists but has empty text is still counted by product
// line.
int DoorLiteCount(const LiteCountForm& form) {
    const UnitState& u = Unit();
    if (u.NoDoor || !form.DoorGlass) return 0;
    // "KD" may stand anywhere in the door text, while PanelLiteCount wants the whole text to be
    // "KD". KD doors count one lite for Fhd010 forms or a stock size, otherwise none.
    if (form.DoorGlass->find("KD") != std::string::npos)
        return StartsWith(form.Name, "Fhd010") || u.IsStockSize == 1 ? 1 : 0;
    const std::string line = ProductLineOf(form.Name);
    if (line == "Lqb" || line == "Oxb" || line == "Hvb" || line == "Hvh" || line == "Hvp") return 1;
    if (line == "Lmb" || line == "Tvb") return 2;
    if (line == "Fhd") return u.DoorCount;
    return 0;
}

// A panel counts when its width is above zero. Widths 20, 20, 12, 0, 0, 0 give 3; with the notched
// box ticked and a NotchCount of 1 the result is 2.
int PanelLiteCount(const LiteCountForm& form) {
    const UnitState& u = Unit();
    if (!form.PanelGlass || *form.PanelGlass == "KD") return 0;
    int count = 0;
    for (double w : {u.PanelGlass1Width, u.PanelGlass2Width, u.PanelGlass3Width, u.PanelGlass4Width,
                     u.PanelGlass5Width, u.PanelGlass6Width})
        if (w > 0) ++count;
    return form.Notched ? count - u.NotchCount : count;
}

int KitExtraLite(const LiteCountForm& form) { return StartsWith(form.Name, "Fhd010") ? 0 : 1; }

int GlazedLiteCount(const LiteCountForm& form) {
    // A form of line Hvb with ordinary door glass and two panel widths gives 1 + 2 + 1 = 4.
    return DoorLiteCount(form) + PanelLiteCount(form) + KitExtraLite(form);
}

namespace {

// Nothing means the form lacks the control; an empty string means the control is there without
// text. The lite counts depend on that difference.
std::optional<std::string> FormText(std::string_view name) {
    forms::Control* c = CurrentControl(name);
    if (!c) return std::nullopt;
    return c->Get("Text").value_or(std::string());
}

LiteCountForm LitesOfCurrentForm() {
    const ProductForm* form = CurrentProductForm();
    auto* notched = CurrentControl<forms::CheckBox>(names::NOTCHED);
    return {form ? form->Name() : std::string(), FormText(names::DrGlass1),
            FormText(names::PnGlass1), notched && notched->Value() == forms::vbChecked};
}

// The door-kit forms (code "010") offer a stock door as stock.
bool ProcessAsStock() {
    const UnitState& u = Unit();
    const ProductForm* form = CurrentProductForm();
    // Mid counts from 1, so "Fhd010" yields "010". Units that fail this test go on as ordinary
    // orders without a question.
    if (!form || basic::Mid(form->Name(), 4, 3) != "010" || u.SizeClass != "Stock Door")
        return false;
    return forms::MsgBox("This is a stock unit. " + u.StockCode, forms::vbYesNo,
                         "Process as stock") == forms::vbYes;
}

std::string NetPriceText() {
    forms::Control* dis = CurrentControl(names::Dis);
    const std::string caption = dis ? dis->Get("Caption").value_or(std::string()) : std::string();
    // A missing or non-numeric caption is sent as "0.00"; 1234.5 is sent as "1,234.50".
    return basic::Format(basic::IsNumeric(caption) ? basic::CDbl(caption) : 0, "#,##0.00");
}

// Besides collecting text this may ask the stock question and reset the allocation number, so call
// it once per order. Fields that a branch does not set stay empty: a stock door leaves 6, 7, 12
// and 13 blank.
Fields OrderFields(const frmHeader& dialog, long answerNumber, int lites) {
    UnitState& u = Unit();
    const ProductForm* form = CurrentProductForm();
    const bool hinged = form && IsHingedForm(form->Name());
    Fields f;
    f[0] = dialog.cmbNumber.Text();
    f[1] = dialog.txShipVia.Text();
    f[2] = dialog.txShipDate.Text();
    f[3] = dialog.txComment.Text();
    f[4] = FormText(names::cmbQty).value_or(std::string());
    if (ProcessAsStock()) {
        f[5] = u.StockCode;
        f[8] = SharedControls::CoatingCode() + (u.CoatingWashPrice > 0 ? "W" : "");
        u.AllocationNumber = 0;
    } else {
        f[5] = dialog.txPart.Text();
        f[6] = NetPriceText();
        f[7] = std::to_string(u.AllocationNumber);
        f[8] = SharedControls::CoatingCode();
        f[12] = std::to_string(lites);
        f[13] = hinged ? u.StockCode : std::string();
    }
    f[9] = std::to_string(answerNumber);
    // The box must still hold the user's entry here; SendOrder overwrites it with the task number
    // only after the line is built.
    f[10] = basic::Left(dialog.txOrder.Text(), 6);
    f[11] = std::to_string(dialog.ckComplaint.Value());
    f[14] = SharedVariables::ReturnEmail();
    // The list index counts from 0, so the first entry is sent as 1 and an index of -1 as 0.
    f[15] = std::to_string(dialog.cmbLeadtime.ListIndex() + 1);
    return f;
}

}  // namespace

// The order of steps matters: the dialog's factors are stored before Price_Click runs, and the
// allocation number and stock code are made before OrderFields reads them.
void SendOrder(frmHeader& dialog) {
    try {
        UnitState& u = Unit();
        const int lites = GlazedLiteCount(LitesOfCurrentForm());
        u.ConfirmationSent = true;
        dialog.AnswerNumber = NewAnswerNumber();
        u.HvnFactor = dialog.header.HvnFactor;
        u.LmFactor = dialog.header.LmFactor;
        u.GlassCostOfferArmed = false;
        if (ProductForm* form = CurrentProductForm()) form->Price_Click();
        SharedControls::NextAllocationNumber();
        dialog.txOrder.SetBackColor(draw::vbYellow);
        LmoDoorPrint::BuildStockCode();
        const std::string line = Build(OrderFields(dialog, dialog.AnswerNumber, lites));
        const int task = StartImport(line);
        // The task number stands in the box until the answer replaces it.
        dialog.txOrder.SetText(std::to_string(task));
        // Kept as the box's own text, so TakeAnswer can tell an untouched task number from
        // something typed over it.
        dialog.ImportTask = dialog.txOrder.Text();
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

void TakeAnswer(frmHeader& dialog) {
    dialog.txOrder.SetBackColor(draw::vbWhite);
    if (dialog.AnswerNumber == 0) return;
    const long number = dialog.AnswerNumber;
    // Cleared before anything else can happen, so a further focus event, for instance after a
    // message box, returns at the check above.
    dialog.AnswerNumber = 0;
    std::optional<Answer> answer;
    // An error while reading is treated like a missing answer.
    basic::IgnoringErrors([&] { answer = ReadAnswer(number); });
    if (!answer) {
        Unit().AllocationNumber = 0;
        // The task number is no order number: it must not reach the header.
        if (!dialog.ImportTask.empty() && dialog.txOrder.Text() == dialog.ImportTask)
            dialog.txOrder.SetText("");
        dialog.ImportTask.clear();
        return;
    }
    dialog.ImportTask.clear();
    dialog.txOrder.SetText(answer->OrderNumber);
    dialog.txShipVia.SetText(answer->ShipVia);
    dialog.txShipDate.SetText(answer->ShipDate);
    if (!answer->Complaint.empty())
        dialog.ckComplaint.SetValue(
            basic::IsNumeric(answer->Complaint) ? basic::CInt(basic::CDbl(answer->Complaint)) : 0);
    // The file was read but named no order; ship via, ship date and complaint have already been
    // taken over.
    if (dialog.txOrder.Text().empty()) {
        forms::MsgBox(
            "A valid order number was not obtained from Sys Pro.  This order will not be "
            "processed correctly.  Please perform a re-IMPORT of this order.",
            forms::vbCritical, "ERROR - Missing Order Number");
    } else {
        dialog.txOrder.SetText(OrderNumberOf(dialog.txOrder.Text()));
    }
}

}  // namespace hubara::OrderLine
