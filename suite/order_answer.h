// What the order lines of all six programs share with the maker's
// order-import program: the answer number that names its answer file, the
// folder it answers into (one only this user reaches), reading and deleting
// the answer, and the order number it brings back. Used by Hubara's and the
// heavy-glass programs' order buttons.
#pragma once

#include <optional>
#include <string>

namespace suite::OrderAnswers {

// 100000 plus a random whole number from 0 to 999999, from the system's
// random source, so no other user can foretell the file.
long NewAnswerNumber();

// The folder the import program answers into: setting AnswerFolder (below
// the program folder when relative), else a folder only this user can
// reach. Created (mode 0700) when missing; ending in "/". RuntimeError 76
// when it is no folder.
std::string AnswerFolder(const std::string& settingsFile, const std::string& programFolder);

// The answer's first line split at ";;": order number, ship via, ship
// date, complaint flag (missing fields empty).
struct Answer {
    std::string OrderNumber, ShipVia, ShipDate, Complaint;
};
// Reads and deletes the answer file; nothing when it is missing or is not
// a plain file of this user (a link planted in its place is not followed).
std::optional<Answer> ReadAnswer(const std::string& path);

// An order number without "-" gets "-1" after it, leading zeros dropped
// (012345 -> 12345-1); one with "-" or empty stays as it is.
std::string OrderNumberOf(const std::string& answered);

}  // namespace suite::OrderAnswers
