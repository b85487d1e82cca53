// myPDF JPEG pictures: the file is checked and its size and colour space
// read from its own markers; its bytes are embedded unchanged (DCTDecode).

#include <cmath>

#include "pdf/my_pdf.h"
#include "pdf/output_file.h"
#include "pdf/pdf_format.h"
#include "platform/sys/file_lock.h"

using pdf::Fixed;

namespace {

// Turns JPEG files into picture objects of the PDF. A path first passes CheckImageName; ReadJpeg
// then loads the bytes and fills an ImageInfo from the markers, or reports through Message and
// returns nothing. PDFImage keeps that record in images_ and adds the drawing operators to the
// page text, and the picture's place in images_, counted from 1, becomes its /ImgJPEG name.
// PDFEndDoc calls WriteImage for each kept picture after the resources are written, so the bytes
// stay in memory until then. The two size queries take the same checks but keep nothing.
std::string ImageTitle(const char* subject) { return std::string(subject) + myPDF::kVersion; }

// The length test must come first: the sizes are unsigned, so the subtraction would wrap for a
// text shorter than the tail.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Judges the path text alone, without opening the file. The ending is compared with its case, so
// "a.jpg" passes and "a.JPG" is refused.
bool myPDF::CheckImageName(const std::string& path) {
    const std::string lb = pdf::kMessageLineBreak;
    if (path.find('.') == std::string::npos) {
        Message("File " + path + " does not have an extension" + lb + "Invalid filename specified.",
                ImageTitle("Image File - "));
        return false;
    }
    if (!EndsWith(path, "jpg") && !EndsWith(path, "jpeg")) {
        Message("Image format not supported." + lb + "Only JPEG images are supported." + lb +
                    "Impossible to include image in PDF file.",
                ImageTitle("Image File - "));
        return false;
    }
    return true;
}

std::optional<myPDF::ImageInfo> myPDF::ReadJpeg(const std::string& path) {
    const std::string lb = pdf::kMessageLineBreak;
    const std::string title = ImageTitle("File Image - ");
    auto notJpeg = [&]() -> std::optional<ImageInfo> {
        Message("File Image is non JPEG" + lb + "Cannot add image to PDF file.", title);
        return std::nullopt;
    };

    // pictureBytes_ is an optional source that is asked first; the file is read only when it is
    // unset or gives null. Either way the bytes end up behind a shared pointer, which the
    // ImageInfo later takes over without copying them.
    std::shared_ptr<const std::string> kept = pictureBytes_ ? pictureBytes_(path) : nullptr;
    if (!kept) {
        auto read = std::make_shared<std::string>();
        if (!sys::ReadWholeFile(path, read.get())) return notJpeg();
        kept = std::move(read);
    }
    const std::string& data = *kept;
    const size_t size = data.size();
    // This also protects the marker test below, where size - 2 would wrap for an empty file.
    if (size < 250) return notJpeg();
    auto byte = [&](size_t at) { return static_cast<unsigned char>(data[at]); };
    if (byte(0) != 0xFF || byte(1) != 0xD8 || byte(size - 2) != 0xFF || byte(size - 1) != 0xD9) {
        Message("Invalid JPEG marker" + lb + "Cannot add iamge to PDF file.", title);
        return std::nullopt;
    }

    ImageInfo info;
    int bits = 0;
    // JPEG stores its numbers with the high byte first: the bytes 0x01 0x2C give 256 + 44 = 300.
    auto u16 = [&](size_t at) { return (byte(at) << 8) | byte(at + 1); };
    // Segment walk from the byte after the start marker to the end of the
    // file; it stops where a segment's length would lie beyond the file.
    size_t p = 2;
    while (p + 2 < size) {
        if (p + 3 >= size) break;
        const unsigned char m0 = byte(p), m1 = byte(p + 1);
        size_t length = u16(p + 2);
        if (m0 == 0xFF && m1 == 0xFF) {
            while (p + 1 < size && byte(p + 1) == 0xFF) ++p;
            if (p + 3 >= size) break;
            length = u16(p + 2);
        } else if (m0 == 0xFF && m1 == 0xE0) {
            // The unit follows the marker (2 bytes), the length (2), the "JFIF" name with its zero
            // (5) and the version (2), hence offset 11.
            if (p + 11 >= size) break;
            const int unit = byte(p + 11);
            if (unit == 0) {
                info.resolutionUnit = "Dots";
            } else if (unit == 1) {
                info.resolutionUnit = "Dots/inch (DPI)";
            } else if (unit == 2) {
                info.resolutionUnit = "Dots/cm";
            } else {
                Message("Invalid image resolution" + std::to_string(unit) +
                            "Valid resolution is: 0, 1, 2." + lb + "Cannot add image to PDF file.",
                        title);
                return std::nullopt;
            }
        } else if (m0 == 0xFF && m1 >= 0xC0 && m1 <= 0xC7 && m1 != 0xC4) {
            // In a frame header the precision byte at offset 4 comes before the height, the width
            // and the component count. 0xC4 lies in the same marker range but starts a Huffman
            // table, so it is left out above.
            if (p + 9 >= size) break;
            info.height = u16(p + 5);
            info.width = u16(p + 7);
            const int components = byte(p + 9);
            if (components == 1) {
                info.colorSpace = "DeviceGray";
            } else if (components == 3) {
                info.colorSpace = "DeviceRGB";
            } else if (components == 4) {
                info.colorSpace = "DeviceCMYK";
            } else {
                bits = 8 * components;
            }
        }
        // The length counts its own two bytes but not the two of the marker: a segment at 2 with
        // length 16 is followed by one at 20.
        p += length + 2;
    }
    // A picture without a usable frame header could not be shown.
    if (info.width == 0 || info.height == 0 || info.colorSpace.empty()) return notJpeg();

    info.bitsPerComponent = bits == 0 ? 8 : bits;
    info.filter = "DCTDecode";
    info.fileSize = static_cast<int64_t>(size);
    info.data = std::move(kept);
    return info;
}

// The width is in pixels, not page units. 0 means the name or the picture was refused, as ReadJpeg
// lets no real width of 0 through. Each call loads the picture again.
double myPDF::PDFImageWidth(const std::string& pFileName) {
    if (!CheckImageName(pFileName)) return 0;
    auto info = ReadJpeg(pFileName);
    return info ? info->width : 0;
}

double myPDF::PDFImageHeight(const std::string& pFileName) {
    if (!CheckImageName(pFileName)) return 0;
    auto info = ReadJpeg(pFileName);
    return info ? info->height : 0;
}

// X and Y give the upper left corner in user units. Nothing is stored or drawn until both checks
// have passed, so a refused picture leaves the page as it was.
void myPDF::PDFImage(const std::string& pFileName, double X, double Y, double w, double h,
                     const std::string& URLLink) {
    if (!CheckImageName(pFileName)) return;
    std::optional<ImageInfo> info = ReadJpeg(pFileName);
    if (!info) return;
    const double pw = info->width, ph = info->height;
    // Zero means not given. With both missing, one pixel becomes one point; with one given, the
    // other keeps the proportions: a 400 by 200 picture with w = 10 gets h = 5. ReadJpeg has ruled
    // out a zero pw or ph, so the divisions hold.
    if (w == 0 && h == 0) {
        w = pw / k_;
        h = ph / k_;
    } else if (w == 0) {
        w = pw * h / ph;
    } else if (h == 0) {
        h = ph * w / pw;
    }
    images_.push_back(std::move(*info));
    const int i = static_cast<int>(images_.size());
    AppendLine("q");
    // PDF draws a picture in a unit square, which this matrix stretches and moves. Its y axis
    // starts at the bottom of the page, so the lower edge Y + h is subtracted from the page
    // height.
    AppendLine(Fixed(w * k_, 2) + " 0 0 " + Fixed(h * k_, 2) + " " + Fixed(X * k_, 2) + " " +
               Fixed(PageH() - (Y + h) * k_, 2) + " cm /ImgJPEG" + std::to_string(i) + " Do Q");
    // The link comes before the cursor moves, because PDFLink takes x_ and y_ in place of a zero X
    // or Y.
    AttachLink(URLLink, LinkKind::Image, X, Y, Box{X, Y, w, h});
    x_ = (X + w) * k_;
    y_ = (Y + h) * k_;
}

// WriteResources has already promised picture i the object number resources_ + i. The calls must
// therefore follow it directly, in rising order, with no other object numbered in between.
void myPDF::WriteImage(int index) {
    const ImageInfo& img = images_[index - 1];
    const int o = ++objectCounter_;
    const std::string head =
        std::to_string(o) + " 0 obj\r\n<</Type /XObject\r\n/Subtype /Image\r\n" + "/Filter [/" +
        img.filter + " ]\r\n/Width " + std::to_string(img.width) + "\r\n/Height " +
        std::to_string(img.height) + "\r\n/ColorSpace /" + img.colorSpace +
        "\r\n/BitsPerComponent " + std::to_string(img.bitsPerComponent) + "\r\n/Length " +
        std::to_string(img.fileSize) + "\r\n/Name /ImgJPEG" + std::to_string(index) +
        ">>\r\nstream\r\n";
    static const std::string tail = "\r\nendstream\r\nendobj\r\n\r\n";
    pdf::OutputFile& out = Out();
    if (static_cast<int>(offsets_.size()) < o) offsets_.resize(o);
    // The offset is taken before the write, since the cross-reference table needs the place where
    // the object starts.
    offsets_[o - 1] = out.Bytes();
    out.Write(head, *img.data, tail);
}
