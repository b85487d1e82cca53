// Page pictures into one PDF, one picture a page: how every program's print
// preview and cut-sheet viewer saves its pages (Hubara's "Save as PDF", the
// e-mailed and submitted cut sheets, the five heavy-glass viewers).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "pdf/my_pdf.h"

namespace pdf {

// The document information and the writer the pages go through.
struct PicturePagesDocument {
    std::string title;
    std::string author;
    std::string creator;
    std::string subject;
    myPDF::Variant variant = myPDF::Variant::HeavyGlass;
    // The pictures' bytes where the caller still holds them (myPDF's
    // SetPictureBytes); unset, the files are read.
    myPDF::PictureBytes pictureBytes = nullptr;
};

// Writes the pictures (JPEG files, in page order) as one PDF at `path`: US
// Letter, portrait, points, each picture at 25, 25, the page width less 50
// wide. `onPage`, when given, draws more on page `index` after its picture.
// Errors of the writer reach the caller as basic::RuntimeError.
void WritePicturePages(const std::vector<std::string>& pictures, const std::string& path,
                       const PicturePagesDocument& document,
                       const std::function<void(myPDF&, std::size_t index)>& onPage = {});

}  // namespace pdf
