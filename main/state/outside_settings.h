// Settings of the mail, the maker's outside programs, the hand-over to the
// heavy-glass programs and the web update, all in section "General": the
// one table all six programs read (suite/outside_programs.h), under
// Hubara's modINI names. Used by the print preview's e-mail and submit, the
// order header's order line, the main menu's hand-over and the update
// dialog.
#pragma once

#include "main/state/settings.h"
#include "suite/outside_programs.h"

namespace hubara::modINI {

using suite::kAnswerFolder;
using suite::kConfirmProgram;
using suite::kDefaultInstallFolder;
using suite::kDxfProgram;
using suite::kHeavyGlassFolder;
using suite::kMailFrom;
using suite::kMailOpener;
using suite::kMaintainerMailbox;
using suite::kOrderImportProgram;
using suite::kOrdersMailbox;
using suite::kOwnMailboxPrefixes;
using suite::kSmtpServer;
using suite::kSubmitProgram;

}  // namespace hubara::modINI
