// The order header of a unit, shared by all six programs: class Header,
// which carries the header into and out of the dialog frmHeader ("Header")
// and splits a factor code into its price factors, and frmCustomer ("Select
// Customer") for an account number that several customers share. The
// dialog takes what it needs of the unit being configured as a HeaderUnit;
// the in-house order line is a step the program installs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/basic/step.h"
#include "platform/db/grid.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"

namespace suite {

// The installation's own customer number, [CUSTOMER] CustomerNumber of the
// settings file; a file written before the key had that name keeps it
// under Number, and still reads. Every program's order header, defaults
// dialog and customer defaults read it here.
std::string DefaultCustomerNumber(const std::string& settingsFile);

// What the order header reads and sets of the unit being configured.
struct HeaderUnit {
    bool InHouse = false;    // the order button, complaint flag and lead time show
    int GlassLeadClass = 0;  // the lead time preselected: 0, 1 or 2
    // The unit's order line: not sent once the dialog loads; no allocation
    // number when an order sent got no order number back. Null: not kept.
    bool* ConfirmationSent = nullptr;
    std::function<void()> DropAllocation = {};
    // Continue reads a waiting answer first (Hubara's dialog); else only
    // the order box's focus reads it, and Continue keeps the allocation
    // number while an order number stands in the box.
    bool ContinueReadsAnswer = true;
    // The customer and order buttons carry their tool tips.
    bool ButtonTips = false;
};

class Header {
  public:
    std::string CustomerName, CustomerNumber, FactorCode, City, State;
    std::string PartNumber, Comments, Complaint, OrderNumber, ShipVia;
    double HvnFactor = 1, LmFactor = 1, TvxFactor = 1;

    // Dates are read back as "mm/dd/yy" (a text that is no date as it is).
    std::string Entered() const;
    std::string ShipDate() const;
    std::string BuildDate() const;
    void SetEntered(std::string v) { entered_ = std::move(v); }
    void SetShipDate(std::string v) { shipDate_ = std::move(v); }
    void SetBuildDate(std::string v) { buildDate_ = std::move(v); }

    // Splits FactorCode into the three factors; nothing for an empty code.
    void FCode();

    // Fills and shows the dialog modally; the edited header comes back.
    Header Init(const std::string& programFolder, const HeaderUnit& unit = {});

  private:
    std::string entered_, shipDate_, buildDate_;
};

// The header fields of a unit as the program keeps them.
struct HeaderFields {
    std::string &CustomerName, &CustomerNumber, &City, &State, &Entered, &PartNumber, &OrderNumber,
        &BuildDate, &ShipDate, &ShipVia, &Comments, &Complaint, &FactorCode;
};
// Shows the order header on the unit's fields and copies the edited values
// back; the edited header (with its factors) comes back. With
// `fromFactorCode` the dialog starts from the unit's factor code, else from
// none until a customer is chosen.
Header EditHeader(const HeaderFields& fields, const std::string& programFolder,
                  const HeaderUnit& unit, bool fromFactorCode);

// Steps of the order line to the order-import program, which the program
// installs (in-house users).
struct HeaderSteps {
    basic::Step<void(class frmHeader&)> cmdOrder_Click{"Header.cmdOrder_Click"};
    // The order box got the focus: a waiting answer of the import is read.
    basic::Step<void(class frmHeader&)> txOrder_GotFocus{"Header.txOrder_GotFocus"};
};
HeaderSteps& HeaderHooks();

class frmHeader : public forms::Form {
  public:
    explicit frmHeader(HeaderUnit unit = {});

    HeaderUnit unit;
    // The header the dialog edits; Init fills the boxes from it.
    Header header;
    // The answer number of the order line sent last; 0 when no answer is
    // waiting. The import's task number shows in txOrder meanwhile.
    long AnswerNumber = 0;
    std::string ImportTask;
    // CustomerData1 whole: 0 name, 1 number, 2 factor code, 3 city, 4 state.
    db::Grid customers;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

    // Boxes from the header's values.
    void ShowHeader();
    void FindCustomerByNumber();
    void FillHeaderLists();
    void ChooseName();
    void ReadCustomers();
    // The header's factors are the customer's (a factor code) or the
    // dealer's own (the Default button), not merely the starting 1.
    bool FactorsKnown() const { return !header.FactorCode.empty() || defaultFactors_; }

    // Each row of boxes stands under a row of their captions, as wide as
    // the boxes.
    forms::Label& lblNumber =
        Add<forms::Label>("lblNumber", {.caption = "Customer Number", .width = 1800});
    forms::Label& lblName =
        Add<forms::Label>("lblName", {.caption = "Customer Name", .sameRow = true, .width = 3600});
    forms::ComboBox& cmbNumber = Add<forms::ComboBox>("cmbNumber", {.width = 1800});
    forms::ComboBox& cmbName = Add<forms::ComboBox>("cmbName", {.sameRow = true, .width = 3600});
    forms::Label& lblCity = Add<forms::Label>("lblCity", {.caption = "City", .width = 2400});
    forms::Label& lblState =
        Add<forms::Label>("lblState", {.caption = "State", .sameRow = true, .width = 600});
    forms::TextBox& txCity = Add<forms::TextBox>("txCity", {.width = 2400});
    forms::TextBox& txState = Add<forms::TextBox>("txState", {.sameRow = true, .width = 600});
    forms::Label& Label8 = Add<forms::Label>("Label8", {.sameRow = true, .width = 1800});
    forms::Label& lblEntered =
        Add<forms::Label>("lblEntered", {.caption = "Date Entered", .width = 1200});
    forms::Label& lblPart =
        Add<forms::Label>("lblPart", {.caption = "Part Number", .sameRow = true, .width = 1500});
    forms::Label& lblOrder =
        Add<forms::Label>("lblOrder", {.caption = "Order Number", .sameRow = true, .width = 1500});
    forms::TextBox& txEntered = Add<forms::TextBox>("txEntered", {.width = 1200});
    forms::TextBox& txPart = Add<forms::TextBox>("txPart", {.sameRow = true, .width = 1500});
    forms::TextBox& txOrder = Add<forms::TextBox>("txOrder", {.sameRow = true, .width = 1500});
    forms::Label& lblBuildDate =
        Add<forms::Label>("lblBuildDate", {.caption = "Build Date", .width = 1200});
    forms::Label& lblShipDate =
        Add<forms::Label>("lblShipDate", {.caption = "Ship Date", .sameRow = true, .width = 1200});
    forms::TextBox& txBuildDate = Add<forms::TextBox>("txBuildDate", {.width = 1200});
    forms::TextBox& txShipDate =
        Add<forms::TextBox>("txShipDate", {.sameRow = true, .width = 1200});
    forms::Label& lblShipVia =
        Add<forms::Label>("lblShipVia", {.caption = "Ship Via", .width = 1500});
    forms::TextBox& txShipVia = Add<forms::TextBox>("txShipVia", {.width = 1500});
    forms::ComboBox& mShipVia = Add<forms::ComboBox>("mShipVia", {.sameRow = true, .width = 1800});
    forms::Label& lblComment =
        Add<forms::Label>("lblComment", {.caption = "Comments", .width = 5400});
    forms::TextBox& txComment = Add<forms::TextBox>("txComment", {.width = 5400});
    forms::CheckBox& ckComplaint =
        Add<forms::CheckBox>("ckComplaint", {.caption = "Complaint Order"});
    forms::Label& lblLeadTime =
        Add<forms::Label>("lblLeadTime", {.caption = "Lead Time", .sameRow = true});
    forms::ComboBox& cmbLeadtime =
        Add<forms::ComboBox>("cmbLeadtime", {.sameRow = true, .width = 2000});
    forms::CommandButton& Command1 = Add<forms::CommandButton>("Command1", {.caption = "Default"});
    forms::CommandButton& mnuAdd = Add<forms::CommandButton>(
        "mnuAdd", {.caption = "Customer Database", .sameRow = true, .width = 1800});
    forms::CommandButton& cmdOrder =
        Add<forms::CommandButton>("cmdOrder", {.caption = "Order", .sameRow = true});
    forms::CommandButton& Continue =
        Add<forms::CommandButton>("Continue", {.caption = "&Continue", .sameRow = true});

  private:
    bool defaultFactors_ = false;
    void WireEdits();
    void TypedCustomer(forms::ComboBox& box, std::string& value);
    void DefaultCustomer();
    void OpenCustomerDatabase();
    void TakeBoxes();
    void ContinueClick();
};

// "Select Customer": myName holds the comma-separated names on entry and
// the chosen name on exit.
class frmCustomer : public forms::Form {
  public:
    frmCustomer();
    std::string myName;
    void Form_Load() override;
    forms::Label& Label1 = Add<forms::Label>(
        "Label1", {.caption = "More than one customer name in database with this account number",
                   .width = 5400});
    forms::ComboBox& cmbCustomer = Add<forms::ComboBox>("cmbCustomer", {.width = 5400});
};

// Adds frmHeader, frmCustomer and frmData to a program's forms; the header
// opened by name takes the unit `unitOf` gives.
void RegisterHeaderForms(forms::FormRegistry& registry, std::function<HeaderUnit()> unitOf);

}  // namespace suite
