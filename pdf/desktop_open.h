// Opening a finished PDF with the desktop's default viewer (xdg-open, started
// with an argument vector, not waited for). Used by myPDF's PDFView.
#pragma once

#include <string>

namespace pdf {

// Starts the viewer on the file; false when it could not be started.
bool OpenInDesktopViewer(const std::string& path);

}  // namespace pdf
