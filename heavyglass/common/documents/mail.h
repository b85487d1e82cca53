// E-mail of the heavy-glass cut sheets (module modOutlook): whether the
// viewer offers mail, its recipient list (the branch mailboxes, then the
// saved addresses), deleting a saved address, and sending through the mail
// layer (SMTP or the desktop's mail client). In-house users always have it.
#pragma once

#include <string>
#include <vector>

namespace heavyglass {

class frmMLine;

namespace modOutlook {

// The send-through-mail flag of the run.
bool& UseOutlook();
// On for in-house users; for others the setting GENERAL/Outlook.
void ReadOutlookOption();
// The viewer's recipient controls, shown only while mail is on; a
// dealer's box starts with the last recipient.
void FillRecipients(frmMLine& viewer);
// 1 when the message left (then the attachments are removed), else 0
// after telling why: a failed send deletes nothing.
int SendMail(const std::string& subject, const std::string& recipient, const std::string& body,
             const std::vector<std::string>& attachments);
// Deletes the chosen saved address (never the protected one) and fills
// the list again.
void DeleteAddress(frmMLine& viewer);
// Turns mail on or off, in the settings and the viewer's menu.
void SwitchOutlook(frmMLine& viewer);

}  // namespace modOutlook

}  // namespace heavyglass
