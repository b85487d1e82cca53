// The end of a print job of the heavy-glass documents: the job is sent to
// the current printer, and a job that could not be delivered is told.
#pragma once

#include <string>

namespace heavyglass {

// Sends the current printer's job; false after telling the user, with
// `what` ("The cut sheet") and the printer's reason, when it failed.
bool EndPrintJob(const std::string& what);

}  // namespace heavyglass
