// The printer of the heavy-glass documents and the end of a print job: the
// job is sent to the current printer, and a job that could not be delivered
// is told.
#pragma once

#include <string>

namespace heavyglass {

// The current printer set up from the program's settings once (the file
// printer's folder), so that a document printed before any cut sheet was
// viewed reaches the same printers the viewer lists; `anew` at the start,
// for this program folder whatever was set before.
void ConfigureDocumentPrinter(bool anew = false);

// Sends the current printer's job; false after telling the user, with
// `what` ("The cut sheet") and the printer's reason, when it failed.
bool EndPrintJob(const std::string& what);

}  // namespace heavyglass
