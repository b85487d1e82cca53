/*
 * Drives one myPDF writer from its settings through PDFBeginDoc to PDFEndDoc, with one turn of the
 * loop for each picture. The callback gets that same writer between the picture and PDFEndPage, so
 * its drawing belongs to the page still open.
 */
#include "pdf/picture_pages.h"

namespace pdf {

void WritePicturePages(const std::vector<std::string>& pictures, const std::string& path,
                       const PicturePagesDocument& document,
                       const std::function<void(myPDF&, std::size_t index)>& onPage) {
    myPDF pdf(document.variant);
    pdf.SetPictureBytes(document.pictureBytes);
    pdf.PDFTitle(document.title);
    pdf.PDFAuthor(document.author);
    pdf.PDFCreator(document.creator);
    pdf.PDFSubject(document.subject);
    pdf.PDFFileName(path);
    pdf.PDFSetLayoutMode(3);
    pdf.PDFFormatPage(3);
    pdf.PDFOrientation(1);
    pdf.PDFSetUnit(0);
    pdf.PDFBeginDoc();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pdf.PDFImage(pictures[i], 25, 25, pdf.PDFGetPageWidth() - 50, 0, "");
        if (onPage) onPage(pdf, i);
        pdf.PDFEndPage();
        // Skipped after the last picture: three pictures call PDFNewPage twice.
        if (i + 1 < pictures.size()) pdf.PDFNewPage();
    }
    pdf.PDFEndDoc();
}

}  // namespace pdf
