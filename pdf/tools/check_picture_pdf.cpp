// Checks a PDF of page pictures (see pdf/picture_check.h): prints its page
// count, or what is wrong with it and exits 1.
#include <fstream>
#include <iostream>
#include <sstream>

#include "pdf/picture_check.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pdf_check_pictures FILE.pdf\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const pdf::PicturePdfCheck check = pdf::CheckPicturePdf(bytes.str());
    if (!check.ok()) {
        std::cerr << argv[1] << ": " << check.error << "\n";
        return 1;
    }
    std::cout << argv[1] << ": " << check.pages << " pages, one picture each\n";
    return 0;
}
