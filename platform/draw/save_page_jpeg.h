// A picture box's picture saved as a JPEG page picture at quality 100. The
// print previews of every program save their page pictures and the in-house
// glass pictures with it; e-mail, PDF, Word and printing read them back.
#pragma once

#include <string>

namespace draw {

class Picture;

// JPEG quality of every page picture.
inline constexpr int kPageJpegQuality = 100;

// Replaces any file at `targetPath` with the picture as a JPEG. Errors
// (folder missing, disk full) reach the caller as basic::RuntimeError.
void SavePageAsJpeg(const Picture& picture, const std::string& targetPath);

}  // namespace draw
