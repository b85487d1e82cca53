// The order line for the order-import program (in-house orders from the
// order header's order button): sixteen fields each ended by ";;", started
// as one argument of the import program; the answer file the program
// writes back into the user's private answer folder; the glazed-lite count
// the line carries. The order header dialog calls these from its order
// button, its order-number box's GotFocus and its Continue.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "suite/order_answer.h"

namespace suite {
class frmHeader;
}

namespace hubara::OrderLine {

using suite::frmHeader;

inline constexpr int kFieldCount = 16;
using Fields = std::array<std::string, kFieldCount>;

// Each field (a ";" in it turned into ",", so no field can end early or
// add one) followed by ";;".
std::string Build(const Fields& fields);

// 100000 plus a random whole number from 0 to 999999, from the system's
// random source.
long NewAnswerNumber();

// The folder the import program answers into: setting AnswerFolder, else a
// folder only this user can reach. Created (mode 0700) when missing;
// ending in "/".
std::string AnswerFolder();
std::string AnswerFilePath(long answerNumber);

// Starts the import program with the line as its one argument; its
// process id. Errors as StartOutsideCommand raises them.
int StartImport(const std::string& line);

// The answer's first line split at ";;": order number, ship via, ship
// date, complaint flag (missing fields empty).
using Answer = suite::OrderAnswers::Answer;
// Reads and deletes the answer file; nothing when it is missing or is not
// a plain file of this user (a link planted in its place is not followed).
std::optional<Answer> ReadAnswer(long answerNumber);

// An order number without "-" gets "-1" after it, leading zeros dropped
// (012345 -> 12345-1); one with "-" or empty stays as it is.
std::string OrderNumberOf(const std::string& answered);

// What GlazedLiteCount reads of the configuration form.
struct LiteCountForm {
    std::string Name;
    std::optional<std::string> DoorGlass;   // DrGlass1's text; nothing without the list
    std::optional<std::string> PanelGlass;  // PnGlass1's text
    bool Notched = false;                   // the NOTCHED box ticked
};
int DoorLiteCount(const LiteCountForm& form);
int PanelLiteCount(const LiteCountForm& form);
int KitExtraLite(const LiteCountForm& form);
int GlazedLiteCount(const LiteCountForm& form);

// The order header's order button: prices the unit with the dialog's
// factors, takes the next allocation number and starts the import program
// with the unit's order line (asking first whether a stock door of a door
// kit form goes as stock); the dialog then waits for the answer. Errors are
// shown with their description.
void SendOrder(frmHeader& dialog);

// The order box got the focus: a waiting answer fills order number, ship
// via, ship date and complaint; an unreadable one drops the allocation
// number.
void TakeAnswer(frmHeader& dialog);

}  // namespace hubara::OrderLine
