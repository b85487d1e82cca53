// The settings of mail and of the maker's outside programs, one table for
// all six programs (section "General"), and starting those programs: each
// is named by a setting, a command or a path below the program folder, and
// is started with an argument vector, never through a shell, each value
// one argument. Also the fields of the ";"-separated argument lines these
// programs read, and sending a mail as the mail settings say. Used by
// Hubara's main menu, print preview and order header and by the heavy-glass
// cut-sheet viewers and order button.
#pragma once

#include <string>
#include <vector>

namespace suite {

// A key with its section and the value a read gives when it is missing.
struct SettingKey {
    const char* section;
    const char* key;
    const char* defaultValue;
};

// Mail: the SMTP server ("smtp://host:port", "smtps://host"); empty hands
// the message to the desktop's mail client through MailOpener.
inline constexpr SettingKey kSmtpServer{"General", "SmtpServer", ""};
inline constexpr SettingKey kMailOpener{"General", "MailOpener", "xdg-open"};
// The sender of mail sent over SMTP; empty: the user's return address.
inline constexpr SettingKey kMailFrom{"General", "MailFrom", ""};
// The maker's mailboxes, the deployment's own (none is built in; one left
// unset is not offered): the orders mailbox offered first; the first four
// characters of the desk mailboxes, comma-separated, never offered for
// saving; the one address that may not be deleted from the list.
inline constexpr SettingKey kOrdersMailbox{"General", "OrdersMailbox", ""};
inline constexpr SettingKey kOwnMailboxPrefixes{"General", "OwnMailboxPrefixes", "ord@,cad@,csr@"};
inline constexpr SettingKey kMaintainerMailbox{"General", "MaintainerMailbox", ""};
// The branch customer-service mailboxes the heavy-glass viewers offer
// first, comma-separated (none is built in).
inline constexpr SettingKey kBranchMailboxes{"General", "BranchMailboxes", ""};
// The last recipient of a dealer (an in-house user's is neither shown nor
// written).
inline constexpr SettingKey kSentToLast{"General", "SentToLast", ""};

// The maker's outside programs: a command, or a path below the program
// folder when it holds a "/".
inline constexpr SettingKey kSubmitProgram{"General", "SubmitProgram", "settings/Vantry"};
inline constexpr SettingKey kConfirmProgram{"General", "ConfirmProgram", "./Brevan"};
inline constexpr SettingKey kDxfProgram{"General", "DxfProgram", "./Torvik"};
inline constexpr SettingKey kOrderImportProgram{"General", "OrderImportProgram", "./QvxImport"};
inline constexpr SettingKey kReprintProgram{"General", "ReprintProgram", "cutsheets/Ostrel"};
inline constexpr SettingKey kGlassCalculator{"General", "GlassCalculator", "./Amblin"};
// Folder of the order-import program's answer files; empty: a folder only
// this user can reach ($XDG_RUNTIME_DIR/quorvex-answers, else
// ~/.cache/quorvex/answers).
inline constexpr SettingKey kAnswerFolder{"General", "AnswerFolder", ""};

// Folder of the heavy-glass programs; empty: Hubara's own bin folder.
inline constexpr SettingKey kHeavyGlassFolder{"General", "HeavyGlassFolder", ""};

// Web update: the install folder the update program assumes (empty: the
// default program folder).
inline constexpr SettingKey kDefaultInstallFolder{"General", "DefaultInstallFolder", ""};

// The key's value, trimmed.
std::string ReadSetting(const SettingKey& key, const std::string& settingsFile);

// The program a setting names: a bare command as it stands, a path with a
// "/" resolved below the program folder (without regard to case).
std::string OutsideProgramPath(const SettingKey& program, const std::string& settingsFile,
                               const std::string& programFolder);

// Why the program a setting names may not run as this user, "" when it
// may. He could have chosen it only when its value stands where only he or
// root can write (his own settings file; the built-in value and the
// installation's delivered settings count as his), and `program` (the
// program resolved, a bare command found on the PATH) lies where only he
// or root can write. A shared settings file another user may change could
// otherwise start that user's program as this one.
std::string WhyNotOwnChoice(const SettingKey& setting, const std::string& settingsFile,
                            const std::string& program);

// Starts the program with `args` and returns at once with its process id.
// A path that is no file raises RuntimeError 53 naming it and the setting;
// one this user could not have chosen (WhyNotOwnChoice) RuntimeError 70; a
// program that cannot be started raises RuntimeError 5.
int StartOutsideCommand(const SettingKey& program, const std::string& settingsFile,
                        const std::string& programFolder, const std::vector<std::string>& args);

// From the program's start: each program it starts is reaped by the event
// loop as it ends (a heavy-glass program Hubara started, a mail program),
// so none stays a defunct child.
void ReapStartedProgramsAsTheyEnd();

// A field of a ";"- or ";;"-separated argument line. A field that holds the
// separator would shift every field after it, so each ";" in it becomes ","
// (a customer's "A;B" arrives as "A,B").
std::string LineField(const std::string& value);

// A message of the cut-sheet e-mails; its body goes out as it stands (each
// program's mail puts its line break where its own mail has it).
struct CutSheetMail {
    std::string Subject, Recipient, Body;
    std::vector<std::string> Attachments;
    std::string ReturnEmail;  // the sender when MailFrom is empty
    std::string DraftPath;    // where the draft for the desktop client goes
};
// Sends over SMTP (within the mail layer's time limit) or hands the draft
// to the desktop client, as the settings say; a message sent without a mail
// window is confirmed. RuntimeError with the reason when it did not leave.
void SendCutSheetMail(const CutSheetMail& message, const std::string& settingsFile);

}  // namespace suite
