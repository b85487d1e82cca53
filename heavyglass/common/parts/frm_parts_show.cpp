/*
 * Shows the unit's parts, glass prices and price lines in one dialog and writes the dealer's
 * changes straight into the shared unit state. Loading fills the lists; a double-click edits a row
 * in place, totals the prices again and refills the view. Locking works in two steps: the caller
 * sets the unit's lock flag, then AskLockReason either confirms it with a reason or takes it back.
 * The edited flag lives as long as one showing of the form and decides whether closing it asks
 * about a lock.
 */
#include "heavyglass/common/parts/frm_parts_show.h"

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/parts/parts_list.h"
#include "heavyglass/common/parts/price_summary.h"
#include "heavyglass/common/profile/dialog_rules.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"
#include "platform/forms/host.h"

namespace heavyglass {

namespace {

using mParts::FormatPrice;
using mParts::ToNumber;
using SharedVariables::Unit;

// The order matters: FillGlass writes cell c of a price row under heading c and tells prices from
// measures by whether c is even, so a new column must keep that alternation.
constexpr const char* kGlassColumns[] = {
    "total$",     "area",       "area$",       "polish", "polish$", "hole",
    "hole$",      "miter",      "miter$",      "outSQ",  "outSQ$",  "hngCutout",
    "hngCutout$", "clipCutout", "clipCutout$", "notch",  "notch$"};

}  // namespace

void ShowRailCutInstructions() {
    const UnitState& u = SharedVariables::Unit();
    forms::MsgBox(u.cutInst1 + "\r\n" + u.cutInst2 + "\r\n" + u.cutInst3, forms::vbInformation,
                  "Running Rail - Cut Instructions");
}

// Runs while the form's members are being initialized, so the button takes its place between the
// controls declared before and after it. Callers must expect null.
forms::CommandButton* AddRailButton(forms::Form& form) {
    if (!RunningDialogs().RailCutInstructions) return nullptr;
    auto& button = form.Add<forms::CommandButton>(
        "Command1", {.caption = "Rail", .sameRow = true, .width = 700});
    button.SetToolTipText("Running Rail - Cut Instructions");
    button.Click = [] { ShowRailCutInstructions(); };
    return &button;
}

frmPartsShow::frmPartsShow() : Form("frmPartsShow", "Parts Detail") {
    const std::pair<const char*, double> columns[] = {
        {"Qty", 700}, {"Description", 4800}, {"Comments", 3400}, {"Line Price", 1300}};
    for (const auto& [text, width] : columns) plv.AddColumn(text, width);
    for (const char* text : kGlassColumns) glv.AddColumn(text, 900);
    lblNet.SetFontBold(true);
    lblCustGlass.SetFontBold(true);
    cmdLock.Click = [this] { cmdLock_Click(); };
    plv.DblClick = [this] { plv_DblClick(); };
}

void frmPartsShow::Form_Load() {
    edited_ = false;
    FillPartsList();
}

// The rows are added in the order of the parts list, which lets plv_DblClick find a row from its
// position. The price lines are read as they stand, so PriceSummary has to run before this after a
// row changes.
void frmPartsShow::FillPartsList() {
    const UnitState& u = Unit();
    cmdLock.SetCaption(u.partsLocked ? "Unlock Parts List" : "Lock Parts List");
    plv.ClearItems();
    lblParts.SetCaption(FormatPrice(mParts::PartsTotal()));
    for (const mParts::PartsListRow& row : mParts::PartsList()) {
        const int i = plv.AddItem(row[mParts::PieceCount]);
        plv.SetItemToolTip(i, mParts::ShownPartNumber(row[mParts::Code]));
        plv.SetSubItem(i, 1, mParts::PartDescription(row[mParts::Code]));
        plv.SetSubItem(i, 2, row[mParts::LengthText]);
        plv.SetSubItem(i, 3, row[mParts::LinePrice]);
    }
    FillGlass();
    const mParts::PriceLineTexts& lines = mParts::PriceLines();
    lblNet.SetCaption(lines.Net);
    lblLabor.SetCaption(lines.Labor);
    lblTotal.SetCaption(lines.List);
    lblPaint.SetCaption(lines.PowderCoat);
    lblPellor.SetCaption(lines.Coating);
    lblCustGlass.SetVisible(SharedVariables::UsesCustomerGlass());
}

// Clears the list and captions first, so each early return leaves no figures from an earlier fill.
// Customer glass is either hidden altogether or shown with its own price line, which the surcharge
// does not touch.
void frmPartsShow::FillGlass() {
    const Program& program = RunningProgram();
    const bool customer = SharedVariables::UsesCustomerGlass();
    glv.ClearItems();
    lblGlass.SetCaption("");
    Label5.SetCaption("Glass total");
    if (customer && program.PartsViewHidesCustomerGlass) {
        Label5.SetCaption("");
        return;
    }
    // A glass priced on request (Rain) has no price to show.
    if (Unit().PriceOnRequest) return;
    const auto& table = mGlass::GlassPriceTable();
    const double surcharge = program.PartsViewGlassSurcharge;
    if (customer && !program.PartsViewHidesCustomerGlass)
        lblGlass.SetCaption(mParts::PriceLines().CustomerGlass);
    else
        lblGlass.SetCaption(FormatPrice(ToNumber(table.front()[1]) * surcharge));
    // Row 0 holds the total used above, so the lites start at row 1. A row without a positive area
    // and area price is left out.
    for (size_t r = 1; r < table.size(); ++r) {
        const auto& row = table[r];
        if (ToNumber(row[1]) <= 0 || ToNumber(row[2]) <= 0) continue;
        const int i = glv.AddItem(FormatPrice(ToNumber(row[0]) * surcharge));
        // Even columns are prices, odd ones the measures they price.
        for (int c = 1; c <= 16; ++c)
            glv.SetSubItem(i, c, FormatPrice(ToNumber(row[c]) * (c % 2 == 0 ? surcharge : 1)));
    }
}

// Expects the flag to hold the wanted state already: off clears the stored reason without asking,
// on asks for one. A blank answer makes Lock refuse, and Unlock then takes the caller's flag back.
void frmPartsShow::AskLockReason() {
    UnitState& u = Unit();
    if (!u.partsLocked) {
        mParts::Unlock();
        return;
    }
    const std::string reason = forms::InputBox(
        "Locking the parts list means that no further changes will occur regardless of changes "
        "to the unit configuration or options.\r\n\r\n\r\nReason for locking parts:",
        "Lock Reason");
    // No lock without a reason.
    if (!mParts::Lock(reason)) mParts::Unlock();
}

void frmPartsShow::Rebuild() {
    if (HeavyGlassForm* form = ActiveForm()) mParts::BuildPartsList(*form);
}

void frmPartsShow::cmdLock_Click() {
    // The flag is switched first because AskLockReason reads it as the request. The rebuild
    // follows once the lock is settled, so it acts on the final state, not on the one asked for.
    Unit().partsLocked = !Unit().partsLocked;
    AskLockReason();
    Rebuild();
    FillPartsList();
}

void frmPartsShow::plv_DblClick() {
    if (Unit().partsLocked) {
        forms::MsgBox("Unlock parts list to make changes");
        return;
    }
    const int item = plv.SelectedIndex();
    auto& rows = mParts::PartsList();
    // List positions count from 1 and the vector from 0, so item 1 is rows[0]. The range test also
    // covers a double-click with no row selected.
    if (item >= 1 && static_cast<size_t>(item) <= rows.size()) {
        mParts::PartsListRow& row = rows[static_cast<size_t>(item) - 1];
        const std::string description = mParts::PartDescription(row[mParts::Code]);
        const std::string quantity =
            forms::InputBox("Enter new quantity", "Change part quantity for " + description,
                            row[mParts::PieceCount]);
        // An answer that is not a number leaves the row as it was and skips the comment question.
        if (basic::IsNumeric(quantity)) {
            // As typed: a dealer's quantity is not rounded to a stock fraction.
            row[mParts::PriceQuantity] = row[mParts::PieceCount] = quantity;
            // The unit price stays and only the line price follows: 12.50 each with a typed 3
            // gives "37.50".
            row[mParts::LinePrice] =
                mParts::FormatCents(ToNumber(row[mParts::UnitPriceCell]) * ToNumber(quantity));
            row[mParts::LengthText] = forms::InputBox(
                "Enter new comment", "Change comment for " + description, row[mParts::LengthText]);
            edited_ = true;
        }
    }
    mParts::PriceSummary();
    FillPartsList();
}

// Asks only when there are edits that no lock holds yet. The cancel argument is left alone, so the
// answer never keeps the form open.
void frmPartsShow::Form_Unload(bool& /*cancel*/) {
    if (!edited_ || Unit().partsLocked) return;
    if (forms::MsgBox("Do you want to lock the changes made to the parts list?", forms::vbYesNo,
                      "Lock Parts List?") != forms::vbYes)
        return;
    // Must be set before AskLockReason, which would otherwise take the call as an unlock and ask
    // nothing.
    Unit().partsLocked = true;
    AskLockReason();
    // Without a reason the list stays unlocked with the edits in it, as after
    // No: a rebuild now would throw them away.
    if (Unit().partsLocked) Rebuild();
}

}  // namespace heavyglass
