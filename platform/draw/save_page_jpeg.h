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

// Keeps the picture as a JPEG page picture's bytes for `targetPath`, with
// no file written: SavedPageBytes hands them to the readers in this
// process, and WriteKeptPage writes the file once something outside it
// needs one. The bytes stay until ForgetSavedPage.
void KeepPageAsJpeg(const Picture& picture, const std::string& targetPath);
// Writes the file of a page kept without one, as SavePageAsJpeg writes it
// (its errors the same); nothing for any other path.
void WriteKeptPage(const std::string& targetPath);

// A page about to be drawn is saved in a moment: the encoder's threads get
// ready while it is drawn.
void ExpectPageSave();

// The bytes of the page picture kept for `path`, while the file there is
// still the one saved (same file, size and modification time), or while
// there is no file for a page kept without one; null otherwise. Readers take them in place of
// reading the file back.
std::shared_ptr<const std::string> SavedPageBytes(const std::string& path);
void ForgetSavedPage(const std::string& path);
// The page picture at `path`: its kept bytes, else the file; errors as
// Picture::Load.
std::shared_ptr<Picture> LoadSavedPage(const std::string& path);

}  // namespace draw
