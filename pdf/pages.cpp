// myPDF pages: the document unit, page formats and orientation per page
// format slot, margins and cursor, closing and opening pages, page objects.
#include <string>

#include "pdf/my_pdf.h"
#include "pdf/pdf_format.h"
#include "platform/basic/error.h"

namespace {

// Points per document unit, the factor kept in k_: one inch is 72 points and 25.4 mm, so 10 mm
// come to about 28.35 points.
const double kPoints = 1.0;
const double kMillimetres = 72.0 / 25.4;
const double kCentimetres = 72.0 / 2.54;

const char* kLineBreak = pdf::kMessageLineBreak;

std::string FormatTitle() { return std::string("Format Page - ") + myPDF::kVersion; }

}  // namespace

// Grows the table up to currentSlot_ and fills new slots with a copy of the last one, so a page
// inherits the size and orientation before it. An empty table starts from a 0 by 0 portrait slot.
void myPDF::ExtendFormatTable() {
    if (static_cast<int>(slots_.size()) < currentSlot_) {
        FormatSlot last = slots_.empty() ? FormatSlot{} : slots_.back();
        slots_.resize(currentSlot_, last);
    }
}

// Slots count from 1, the vector from 0. The reference holds only until the table next grows.
myPDF::FormatSlot& myPDF::CurrentSlot() {
    ExtendFormatTable();
    return slots_[currentSlot_ - 1];
}

void myPDF::PDFSetUnit(int32_t unit) {
    switch (unit) {
        case 0:
            k_ = kPoints;
            break;
        case 1:
            k_ = kMillimetres;
            break;
        case 2:
            k_ = kCentimetres;
            break;
        default:
            Message("Incorrect Unit of Measure : " + std::to_string(unit) + "." + kLineBreak +
                        "Using centimeter ",
                    std::string("Error in measurement unit - ") + kVersion);
            k_ = kCentimetres;
            break;
    }
}

// The exact comparison of doubles works because PDFSetUnit stores these same constants; any other
// factor gives an empty text.
std::string myPDF::PDFGetUnit() const {
    if (k_ == kPoints) return "pt";
    if (k_ == kMillimetres) return "mm";
    if (k_ == kCentimetres) return "cm";
    return "";
}

// Landscape swaps the two sides of the current slot, so the format has to be set first: a later
// PDFFormatPage writes the upright size again and leaves the orientation letter alone.
void myPDF::PDFOrientation(int32_t orientation) {
    FormatSlot& slot = CurrentSlot();
    const double w = pdf::RoundEven(slot.width);
    const double h = pdf::RoundEven(slot.height);
    if (orientation == 0) {
        slot.width = h;
        slot.height = w;
        slot.orientation = 'l';
        return;
    }
    // An unknown code is reported, then treated as portrait.
    if (orientation != 1) {
        Message("Orientation set incorrectly: " + std::to_string(orientation) + "." + kLineBreak +
                    "Orientation set to portrait.",
                std::string("Error in orientation - ") + kVersion);
    }
    slot.width = w;
    slot.height = h;
    slot.orientation = 'p';
}

// Sizes are in points whatever the document unit is, for example 612 / 72 = 8.5 by 792 / 72 = 11
// inches for code 3.
void myPDF::PDFFormatPage(int32_t format) {
    FormatSlot& slot = CurrentSlot();
    switch (format) {
        case 0:
            slot.width = 595.28;
            slot.height = 841.89;
            break;
        case 1:
            slot.width = 841.89;
            slot.height = 1190.55;
            break;
        case 2:
            slot.width = 420.94;
            slot.height = 595.28;
            break;
        case 3:
            slot.width = 612;
            slot.height = 792;
            break;
        case 4:
            slot.width = 612;
            slot.height = 1008;
            break;
        default:
            Message("Format page set incorrectly : " + std::to_string(format) + "." + kLineBreak +
                        "Format page set to A4.",
                    FormatTitle());
            slot.width = 595.28;
            slot.height = 841.89;
            break;
    }
}

void myPDF::PDFFormatPage(const std::vector<double>& format) {
    // Checked before the slot is touched, so a short list changes nothing. Entries after the
    // second are ignored.
    if (format.size() < 2) throw basic::RuntimeError(9, "Subscript out of range");
    FormatSlot& slot = CurrentSlot();
    slot.width = format[0];
    slot.height = format[1];
}

// Refuses every text, even one holding a valid code such as "0", and falls back to A4.
void myPDF::PDFFormatPage(std::string_view format) {
    FormatSlot& slot = CurrentSlot();
    Message("Format page set incorrectly : " + std::string(format) + "." + kLineBreak +
                "Format page set to A4",
            FormatTitle());
    slot.width = 595.28;
    slot.height = 841.89;
}

int16_t myPDF::PDFPageNumber() const { return static_cast<int16_t>(pageNumber_); }

int16_t myPDF::PDFNbPage() const { return static_cast<int16_t>(pageTableEntries_); }

// In points, not scaled by k_. Between PDFEndPage and PDFNewPage this already sets the page to
// come.
void myPDF::PDFPageHeight(double pageHeight) { CurrentSlot().height = pageHeight; }

double myPDF::PDFGetPageHeight() { return CurrentSlot().height; }

void myPDF::PDFPageWidth(double pageWidth) { CurrentSlot().width = pageWidth; }

double myPDF::PDFGetPageWidth() { return CurrentSlot().width; }

void myPDF::PDFSetLeftMargin(double left) { lMargin_ = pdf::RoundEven(left); }
double myPDF::PDFGetLeftMargin() const { return lMargin_; }
void myPDF::PDFSetRightMargin(double right) { rMargin_ = pdf::RoundEven(right); }
double myPDF::PDFGetRightMargin() const { return rMargin_; }
void myPDF::PDFSetTopMargin(double top) { tMargin_ = pdf::RoundEven(top); }
double myPDF::PDFGetTopMargin() const { return tMargin_; }
void myPDF::PDFSetBottomMargin(double bottom) { bMargin_ = pdf::RoundEven(bottom); }
double myPDF::PDFGetBottomMargin() const { return bMargin_; }

void myPDF::PDFSetMargins(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    lMargin_ = left;
    tMargin_ = top;
    // -1 means "same as the opposite side": (10, 20, -1, -1) gives right 10 and bottom 20.
    rMargin_ = right == -1 ? left : right;
    bMargin_ = bottom == -1 ? top : bottom;
}

int16_t myPDF::PDFGetX() const { return pdf::ToInteger16(x_); }

int16_t myPDF::PDFGetY() const { return pdf::ToInteger16(y_); }

// Call once per page, since each call moves on one slot and WritePage looks up a page's size by
// its number. The page's operators stay in page_ until PDFNewPage writes them.
void myPDF::PDFEndPage() {
    // The next page starts with this page's size and orientation.
    ++currentSlot_;
    ExtendFormatTable();
    DrawWatermark();
}

void myPDF::PDFNewPage() {
    x_ = lMargin_;
    y_ = tMargin_;
    ++pageNumber_;
    pageLinks_ = 0;

    // The open content stream must still hold the newest object number, so nothing may take a
    // number while a page is being drawn.
    const int content = objectCounter_;
    WriteObject(objectBuffer_ + page_ + "endstream\r\nendobj\r\n%FIN_OBJ/%\r\n", content);
    // The stream's length goes into the object right after it.
    const int length = ++objectCounter_;
    WriteObject("%DEBUT_OBJ/%\r\n" + std::to_string(length) + " 0 obj\r\n" +
                    std::to_string(page_.size()) + "\r\nendobj\r\n%FIN_OBJ/%\r\n",
                length, 14);
    BeginContentStream();
    // This marker is inside the stream and counts towards its length; PDF readers skip it as a
    // comment.
    page_ = "%DEBUT_OBJ/%\r\n";
    DrawWatermark();
}

// Needs pagesRoot_ and resources_ to be numbered already, as the page refers to both.
void myPDF::WritePage(int page) {
    const int images = static_cast<int>(images_.size());
    const int p = ++objectCounter_;
    const FormatSlot& slot = slots_[page - 1];
    std::string text = std::to_string(p) + " 0 obj\r\n<< /Type /Page\r\n/Parent " +
                       std::to_string(pagesRoot_) + " 0 R\r\n/MediaBox [ 0 0 " +
                       pdf::Plain(slot.width) + " " + pdf::Plain(slot.height) + "]\r\n/Resources " +
                       std::to_string(resources_) + " 0 R\r\n";
    text += AnnotationLine(page);
    // Content and length objects alternate from object 2 on, so page 3 has its content in object 6
    // and the length in 7.
    text += "/Contents " + std::to_string(2 * page) + " 0 R\r\n>>\r\nendobj\r\n%FIN_OBJ/%\r\n";
    if (static_cast<int>(pageObjects_.size()) < page) pageObjects_.resize(page);
    // Relies on the images following the resources directly, then the pages in order: with
    // resources_ 20 and 3 images, page 2 is object 25.
    pageObjects_[page - 1] = resources_ + images + page;
    WriteObject(text, p);
}
