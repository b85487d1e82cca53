// The six programs as the tests of the output path and of a shared program
// folder drive them: the dealer's steps that reach a priced unit, the steps
// that save it as a quote, and the quote rows the customer database then
// holds. Used by the tests of apps/ that run the programs as built.
#pragma once

#include <sqlite3.h>

#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace apps_testing {

// A program and the dealer's steps that reach a priced unit, ready for the
// cut sheet; the files its sends write below the program folder.
struct ProgramCase {
    const char* binary;
    const char* pdfFile;
    const char* dataFile;
    const char* unit;
    const char* cutSheet;  // saves the quote and opens the cut sheet
    const char* savePdf;   // the viewer's Save as PDF menu
};

inline constexpr const char* kHeavyGlassCutSheet =
    "answer \"Save to database?\" -> Yes\n"
    "answer \"Enter Contact\" -> Dana\n"
    "click cmdViewCutSheet\n";

inline void PrintTo(const ProgramCase& p, std::ostream* os) { *os << p.binary; }

inline const ProgramCase kPrograms[] = {
    {"hubara", "CutSheets/Quorvex.pdf", "Quotes/QuorvexData.xml",
     "click Command1\n"
     "open Fhd035f\n"
     "answer \"Enter Level Opening\" -> 50\n"
     "type txtDoorWidth 30\n"
     "type cmbUnitHeight 70.9375\n"
     "click optFramed\n"
     "pick cmbColors Silver\n"
     "pick DrGlass1 Clear\n"
     "pick DrBead 1/4\n"
     "focus PnGlass1\n"
     "pick PnGlass1 Clear\n"
     "click Price\n",
     "answer \"Save to Quote database?\" -> Yes\n"
     "answer \"Enter Contact Name\" -> Dana\n"
     "click Command1\n",
     "mnuPDFSave"},
    {"glidara", "CutSheets/Glidara.pdf", "Quotes/GlidaraData.xml",
     "type txtOpening 60\n"
     "pick cmbColor \"Brushed Stainless\"\n"
     "pick cmbDrGlass Clear\n"
     "type txtDrHeight 78\n"
     "click cmdContinue\n"
     "click options\n"
     "click Continue\n",
     kHeavyGlassCutSheet, "mnuSavePdf"},
    {"swingara", "CutSheets/Swingara.pdf", "Quotes/SwingaraData.xml",
     "pick cmbColor Chrome\n"
     "pick cmbDrGlass Clear\n"
     "type txtDoorWidth 30\n"
     "type txtDrHeight 78\n"
     "type txtUnitHeight 78\n"
     "click cmdContinue\n"
     "pick cmbHingeType \"H10  Beveled-Heavy Duty\"\n"
     "click options\n"
     "click cmdContinue\n",
     kHeavyGlassCutSheet, "mnuSavePdf"},
    {"axlara", "CutSheets/Axlara.pdf", "Quotes/AxlaraData.xml",
     "pick DoorStyle \"Curb to Wall Block\"\n"
     "pick cmbColor Chrome\n"
     "pick cmbDrGlass Clear\n"
     "type txtDoorWidth 30\n"
     "type txtDrHeight 80\n"
     "type txtUnitHeight 80\n"
     "click cmdContinue\n"
     "pick cmbHingeType \"P40 Series - Heavy Duty Adjustable\"\n"
     "click options\n"
     "click cmdContinue\n",
     kHeavyGlassCutSheet, "mnuSavePdf"},
    {"turnara", "CutSheets/Turnara.pdf", "Quotes/TurnaraData.xml",
     "pick DoorStyle \"Curb to Header\"\n"
     "pick cmbColor \"Matte Black\"\n"
     "pick cmbDrGlass Clear\n"
     "type txtDoorWidth 30\n"
     "type txtDrHeight 80\n"
     "click cmdContinue\n"
     "click options\n"
     "click cmdContinue\n",
     kHeavyGlassCutSheet, "mnuSavePdf"},
    {"fixara", "CutSheets/Fixara.pdf", "Quotes/FixaraData.xml",
     "pick cmbColor \"Matte Black\"\n"
     "pick cmbDrGlass Clear\n"
     "type txtUnitHeight 80\n"
     "click cmdContinue\n"
     "click Option1(1)\n"
     "click Command1\n"
     "type txtPanelWidth 30\n"
     "click cmdSave\n"
     "click options\n"
     "click Continue\n",
     kHeavyGlassCutSheet, "mnuSavePdf"},
};

// The case of the program `binary`.
inline const ProgramCase& ProgramCaseOf(const char* binary) {
    for (const ProgramCase& p : kPrograms)
        if (std::strcmp(p.binary, binary) == 0) return p;
    throw std::invalid_argument(binary);
}

// The quote numbers of the rows of SavedUnits in the customer database `file`.
inline std::vector<std::string> QuoteRows(const std::string& file) {
    std::vector<std::string> ids;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT trim(ID) FROM SavedUnits", -1, &st, nullptr) ==
            SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                ids.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return ids;
}

}  // namespace apps_testing
