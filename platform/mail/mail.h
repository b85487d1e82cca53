// A mail item (sender, recipients, subject, body, attached files) as one
// MIME message, sent over SMTP when a server is named, otherwise written as
// an .eml file that the desktop's mail client opens for the user to send.
// Used by the e-mail of Hubara's print preview and of the heavy-glass
// cut-sheet viewers.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace mail {

struct MailItem {
    std::string From;             // may be empty for a draft
    std::vector<std::string> To;  // each one address
    std::string Subject;
    std::string Body;                      // lines ended by "\r\n" or "\n"
    std::vector<std::string> Attachments;  // file paths, attached in order
};

// How a message leaves the program.
struct MailConfig {
    // "smtp://host[:port]" or "smtps://host[:port]"; a bare host means smtp://.
    // Empty: the message is written to DraftPath and opened with Opener.
    std::string Server;
    std::string DraftPath;
    std::string Opener;  // empty: xdg-open
};

// Addresses of a text as a user types them: split at "," and ";", trimmed,
// empty ones dropped.
std::vector<std::string> SplitAddresses(const std::string& text);

// The whole message: headers, a text part and one base64 part for each
// attachment. An attachment that cannot be read, or a recipient or sender
// that is no single address, raises basic::RuntimeError naming it. Line
// breaks in the subject never start a header of their own.
std::string MimeMessage(const MailItem& item);

// How long a send may take, connection included: a server that takes the
// connection and never answers must not hold the program.
inline constexpr std::chrono::seconds kSendTimeLimit{120};

// Sends the message over SMTP within `limit`; *error (when given) holds the
// reason of a failure. A server other than this machine must offer TLS.
bool SendSmtp(const MailItem& item, const std::string& server, std::string* error = nullptr,
              std::chrono::seconds limit = kSendTimeLimit);

// Writes the message as a draft (.eml, marked unsent) to `path`.
// basic::RuntimeError when it cannot be written.
void WriteDraft(const MailItem& item, const std::string& path);

// How long the desktop's opener is waited for to say that no program took
// the draft.
inline constexpr std::chrono::milliseconds kOpenerAnswer{3000};

// Sends over SMTP or writes the draft and hands it to the opener, as
// `config` says. Raises basic::RuntimeError with the reason when the
// message did not leave (the server refused it, the opener did not start,
// or it ended without a program for the draft: the text then says where
// the draft is).
void SendOrOpen(const MailItem& item, const MailConfig& config);

}  // namespace mail
