#include "platform/draw/save_page_jpeg.h"

#include <filesystem>
#include <system_error>

#include "platform/basic/error.h"
#include "platform/draw/picture.h"

namespace draw {

void SavePageAsJpeg(const Picture& picture, const std::string& targetPath) {
    std::error_code ec;
    std::filesystem::remove(targetPath, ec);
    if (ec) throw basic::RuntimeError(75, "Path/File access error");
    picture.SaveJpeg(targetPath, kPageJpegQuality);
}

}  // namespace draw
