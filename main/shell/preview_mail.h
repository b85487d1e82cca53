// E-mail and the outside programs of the print preview: the address list,
// sending the cut sheet's PDF and unit data file through the mail layer
// (module modOutlook), submitting the order, the order confirmation and the
// drawing hand-off file with its export program: the preview's buttons and
// menus call them.
#pragma once

#include <string>
#include <vector>

namespace hubara {

class frmRTF;

namespace modOutlook {

// In-house users always mail through the mail program; others as the
// settings say (UseOutlook).
void ReadOutlookOption();
// The preview's address list: the orders mailbox, then the saved addresses;
// shown only while e-mail is on. A dealer's box starts with the last
// recipient.
void FillAddressList();
// Offers to save an address that is neither saved nor one of the maker's own.
void RememberAddress(const std::string& address);
// Sends (SMTP) or hands the message to the desktop's mail client; 1 when it
// left, else 0 after telling the user why.
int SendMail(const std::string& subject, const std::string& recipient, const std::string& body,
             const std::vector<std::string>& attachments);

void SendE_Click(frmRTF& preview);
void cmdDelete_Click(frmRTF& preview);
void mnuOutlook_Click(frmRTF& preview);
void mnuReturnAddress_Click(frmRTF& preview);

}  // namespace modOutlook

namespace PreviewOrders {

// The two files a send or a submit carries, below the program folder.
std::string SubmitPdfPath();
std::string SubmitXmlPath();
// The drawing hand-off file quotes/myDxf-<user>.xml.
std::string DxfXmlPath();
// The order number up to its first "-".
std::string OrderNumberBase();
// The one argument of the submit program: "Quorvex (" + customer name +
// ") " + comments, the PDF path and the data file path, joined with ";".
std::string SubmitArgument();

// Writes the PDF and the unit data file a send or submit carries (KD glass
// when the preview's box is ticked); false when either failed, after the
// failure was told: nothing may leave without them.
bool SaveSubmitFiles(frmRTF& preview);

void cmdSubmit_Click(frmRTF& preview);
void check_KD_MouseDown(frmRTF& preview);
void Confirm_Click(frmRTF& preview);
void mnuDXF_Click(frmRTF& preview);
void WriteDxfXml(frmRTF& preview);

}  // namespace PreviewOrders
}  // namespace hubara
