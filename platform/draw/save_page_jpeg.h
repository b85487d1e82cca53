// A picture box's picture saved as a JPEG page picture at quality 100. The
// print previews of every program save their page pictures and the in-house
// glass pictures with it; e-mail, PDF, Word and printing read them back.
#pragma once

#include <memory>
#include <string>

namespace draw {

class Picture;

// JPEG quality of every page picture.
inline constexpr int kPageJpegQuality = 100;

// Replaces any file or link at `targetPath` with the picture as a JPEG,
// through the atomic writer: a full disk leaves no part of a picture there,
// and a link is never written through. Errors (folder missing, disk full)
// reach the caller as basic::RuntimeError.
// With `keep`, the file's bytes stay in memory for SavedPageBytes until
// ForgetSavedPage (or until newer kept pages push them out).
void SavePageAsJpeg(const Picture& picture, const std::string& targetPath, bool keep = false);

// A page about to be drawn is saved in a moment: the encoder's threads get
// ready while it is drawn.
void ExpectPageSave();

// The bytes of the page picture kept for `path`, while the file there is
// still the one saved (same file, size and modification time); null
// otherwise. Readers take them in place of reading the file back.
std::shared_ptr<const std::string> SavedPageBytes(const std::string& path);
void ForgetSavedPage(const std::string& path);

}  // namespace draw
