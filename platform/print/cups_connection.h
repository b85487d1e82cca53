// Connection to the CUPS server with a short timeout; used by the printer
// list and by the print job. Internal to platform/print.
#pragma once

#include <cups/cups.h>

namespace print {

// Null when no print server answers.
http_t* ConnectToCups();

}  // namespace print
