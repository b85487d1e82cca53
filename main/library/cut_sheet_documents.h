// The two documents of every configuration form, "Print &Cut Sheet" (the
// factory's cut sheet) and "Print &Quote" (the customer's quote), of module
// SharedControls: they price the unit again, offer to save it as a quote,
// compose the document through the text writers (head, the form's layout
// notes and sketch, unit description, customer block, then the form's cut
// list or the quote's prices and sign-and-return blocks), page it and open
// the print preview. The documents save through the quote store; the
// preview window is the program's, reached through DocumentSteps.
#pragma once

#include <string>

#include "platform/basic/step.h"

namespace hubara::SharedControls {

// Saves the unit as a quote under a new number, whatever `id` says, with its
// unit data file; the number, or empty after telling why the save failed.
std::string SaveAsNewQuote(const std::string& id);

struct DocumentSteps {
    // Saves the unit as a quote (an empty id draws a new number); the
    // number used, empty when nothing was saved.
    basic::Step<std::string(const std::string& id)> SaveQuote{"Documents.SaveQuote",
                                                              SaveAsNewQuote};
    // Shows the print preview of the composed text modally.
    basic::Step<void(const std::string& text)> ShowPreviewForm{"Documents.ShowPreviewForm"};
};
DocumentSteps& Documents();

void PrintCutSheet(const std::string& quoteNumber);
void PrintQuote();
// The save questions; the quote number now current (empty when unsaved),
// also stored in QuoteNumber.
std::string OfferQuoteSave(const std::string& quoteNumber);

void StartCutSheet();
void AddUnitDescription();
void AddCustomerBlock();
void AddQuoteTable();
// The head of every quote, the unit's and the glass-cost calculator's: a
// rule, the company's quote title, an empty line.
void AddQuoteHead();
void AddConfirmationBlock();
void AddInternalUseBlock();
bool HideListPrice();
bool HideNetPrice();
// The quote of the open form shows no panel-glass line.
bool IsDoorOnlyForm();
// Ends the last page and shows the preview.
void ShowPreview();
// Ends the current page with its marker ("Page n~", or "Page n" on the last
// page), padding it to the lines a printed page holds. A page that holds
// more lines than fit is cut into as many pages as it needs.
void PaginatePreview(bool lastPage);
// Lines a printed page holds in Courier New 10, at most 60; 0 when the
// printer cannot be asked.
int PageLineCount();

// The door style and handle text of the unit description.
std::string UnitStyleText();

}  // namespace hubara::SharedControls
