// The print preview's outputs: its page pictures as a PDF through myPDF
// (the cut-sheet document settings, one picture a page) and as a Word
// document, and the paths below the program folder the preview and its
// outputs use. frmRTF::SavePdf, SaveWordDoc and the export menu are built on
// these; e-mail, submit and confirmation call SavePdf; the benchmark calls
// WritePagesPdf directly.
#pragma once

#include <string>
#include <vector>

namespace hubara::PreviewOutput {

// A path below the program folder, resolved without regard to case.
std::string ProgramPath(const std::string& relative);
// A file of the cutsheets folder.
std::string CutSheetsPath(const std::string& fileName);
// The settings file of the unit state (the program folder's when unset).
std::string SettingsPath();
// ProgramFolder/cutsheets/<name>.pdf. A name that is no plain file name (a
// folder separator, "." or "..") raises RuntimeError 52 "Bad file name or
// number", so an order number cannot point the file elsewhere.
std::string CutSheetPdfPath(const std::string& name);

// Writes the page pictures (JPEG files, in page order) as one PDF at
// `path`: US Letter, portrait, points, each picture at 25, 25, the page
// width less 50 wide; the title names `name`. Errors of the writer reach the
// caller as basic::RuntimeError.
void WritePagesPdf(const std::vector<std::string>& pictures, const std::string& path,
                   const std::string& name);

}  // namespace hubara::PreviewOutput
