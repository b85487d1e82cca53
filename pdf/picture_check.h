// Reads a written PDF of page pictures back and checks that it holds
// together: the header, the cross-reference table and trailer, every stream
// length, the page tree, and that each page draws exactly one JPEG picture
// of its own. The scenario runs check every PDF they save with it.
#pragma once

#include <string>

namespace pdf {

struct PicturePdfCheck {
    int pages = 0;
    std::string error;  // empty when the file is sound
    bool ok() const { return error.empty(); }
};

// `bytes` is the whole file.
PicturePdfCheck CheckPicturePdf(const std::string& bytes);

}  // namespace pdf
