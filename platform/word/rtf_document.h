// Word-readable documents: an RTF writer with page set-up, plain paragraphs,
// page breaks and embedded JPEG pictures. The print previews use it for
// "Save as Word"; SaveDocument writes all or nothing under the chosen name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace word {

// Page set-up in points (1/72 inch); US Letter with 30-point margins by default.
struct PageSetup {
    double PageWidth = 612;
    double PageHeight = 792;
    double TopMargin = 30;
    double BottomMargin = 30;
    double LeftMargin = 30;
    double RightMargin = 30;
};

// Pixel size and resolution of a JPEG stream, read from its headers.
struct JpegInfo {
    int Width = 0;
    int Height = 0;
    double DpiX = 96;  // from the JFIF density when it gives one
    double DpiY = 96;
};

// Reads the frame size of a JPEG stream; false when the bytes are not a JPEG.
bool ReadJpegInfo(const std::vector<std::uint8_t>& data, JpegInfo& info);

// Reads a whole file; false with the reason in error when it cannot be read.
bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& data, std::string& error);

class Document {
  public:
    PageSetup& Setup() { return setup_; }
    const PageSetup& Setup() const { return setup_; }

    // Appends a JPEG picture as its own paragraph, at its natural size shrunk
    // to fit the space inside the margins. False (nothing added) when the
    // bytes are not a JPEG.
    bool AddJpeg(const std::vector<std::uint8_t>& data, std::string& error);
    // The same from a file.
    bool AddPicture(const std::string& jpegPath, std::string& error);
    // A paragraph of plain text (UTF-8); line breaks start new paragraphs.
    void AddParagraph(const std::string& text);
    void InsertPageBreak();

    int PictureCount() const { return pictures_; }

    // The whole document as RTF text.
    std::string ToRtf() const;

  private:
    PageSetup setup_;
    std::string body_;
    int pictures_ = 0;
};

// Writes the document to path through a temporary file in the same folder
// and a rename, so a failure leaves nothing new under path. False with the
// reason in error on failure.
bool SaveDocument(const std::string& path, const Document& doc, std::string& error);

// One JPEG page picture per page, in order, with page breaks between them.
// False with the reason in error when a picture cannot be read or the file
// cannot be written; nothing is written under path then.
bool SaveDocument(const std::string& path, const std::vector<std::string>& pagePictures,
                  const PageSetup& setup, std::string& error);

}  // namespace word
