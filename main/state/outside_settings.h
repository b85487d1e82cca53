// Settings of the mail, the maker's outside programs, the hand-over to the
// heavy-glass programs and the web update, all in section "General". Used
// by the print preview's e-mail and submit, the order header's order line,
// the main menu's hand-over and the update dialog.
#pragma once

#include "main/state/settings.h"

namespace hubara::modINI {

// Mail: the SMTP server ("smtp://host:port", "smtps://host"); empty hands
// the message to the desktop's mail client through MailOpener.
inline constexpr Setting kSmtpServer{"General", "SmtpServer", ""};
inline constexpr Setting kMailOpener{"General", "MailOpener", "xdg-open"};
// The sender of mail sent over SMTP; empty: the user's return address.
inline constexpr Setting kMailFrom{"General", "MailFrom", ""};
// The maker's mailboxes, the deployment's own (none is built in; one left
// unset is not offered): the orders mailbox offered first; the first four
// characters of the desk mailboxes, comma-separated, never offered for
// saving; the one address that may not be deleted from the list.
inline constexpr Setting kOrdersMailbox{"General", "OrdersMailbox", ""};
inline constexpr Setting kOwnMailboxPrefixes{"General", "OwnMailboxPrefixes", "ord@,cad@,csr@"};
inline constexpr Setting kMaintainerMailbox{"General", "MaintainerMailbox", ""};

// The maker's outside programs: a command, or a path below the program
// folder when it holds a "/". Started with an argument vector.
inline constexpr Setting kSubmitProgram{"General", "SubmitProgram", "settings/Vantry"};
inline constexpr Setting kConfirmProgram{"General", "ConfirmProgram", "./Brevan"};
inline constexpr Setting kDxfProgram{"General", "DxfProgram", "./Torvik"};
inline constexpr Setting kOrderImportProgram{"General", "OrderImportProgram", "./QvxImport"};
// Folder of the order-import program's answer files; empty: a folder only
// this user can reach ($XDG_RUNTIME_DIR/quorvex-answers, else
// ~/.cache/quorvex/answers).
inline constexpr Setting kAnswerFolder{"General", "AnswerFolder", ""};

// Folder of the heavy-glass programs; empty: Hubara's own bin folder.
inline constexpr Setting kHeavyGlassFolder{"General", "HeavyGlassFolder", ""};

// Web update: the install folder the update program assumes (empty: the
// default program folder).
inline constexpr Setting kDefaultInstallFolder{"General", "DefaultInstallFolder", ""};

}  // namespace hubara::modINI
