// pdf_make_font_metrics: writes the font-metric files (".afm") of the 14
// standard PDF fonts that myPDF measures text with, from freely licensed
// metric-compatible TrueType fonts. Run once by a developer; its output is
// committed under data/files/Fonts/ and compiled into the pdf library.
//
//   pdf_make_font_metrics LIBERATION_DIR DEJAVU_DIR OUT_DIR
//
// Helvetica, Times and Courier come from Liberation Sans, Serif and Mono
// (fonts-liberation2, SIL Open Font License 1.1), measured at the
// Windows-1252 codes the writer uses. Symbol and ZapfDingbats come from
// DejaVu Sans (fonts-dejavu-core, Bitstream Vera licence), measured at the
// characters of those fonts' own codes.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "pdf/win_ansi.h"

namespace {

struct Source {
    const char* pdfName;
    const char* fontFile;  // below LIBERATION_DIR or DEJAVU_DIR
    bool dejavu;
    const char* weight;
    double italicAngle;
    bool fixedPitch;
    int table;  // 0 Windows-1252, 1 symbol codes, 2 dingbat codes
};

const Source kSources[] = {
    {"Helvetica", "LiberationSans-Regular.ttf", false, "Medium", 0, false, 0},
    {"Helvetica-Bold", "LiberationSans-Bold.ttf", false, "Bold", 0, false, 0},
    {"Helvetica-Oblique", "LiberationSans-Italic.ttf", false, "Medium", -12, false, 0},
    {"Helvetica-BoldOblique", "LiberationSans-BoldItalic.ttf", false, "Bold", -12, false, 0},
    {"Times-Roman", "LiberationSerif-Regular.ttf", false, "Roman", 0, false, 0},
    {"Times-Bold", "LiberationSerif-Bold.ttf", false, "Bold", 0, false, 0},
    {"Times-Italic", "LiberationSerif-Italic.ttf", false, "Medium", -15.5, false, 0},
    {"Times-BoldItalic", "LiberationSerif-BoldItalic.ttf", false, "Bold", -15, false, 0},
    {"Courier", "LiberationMono-Regular.ttf", false, "Medium", 0, true, 0},
    {"Courier-Bold", "LiberationMono-Bold.ttf", false, "Bold", 0, true, 0},
    {"Courier-Oblique", "LiberationMono-Italic.ttf", false, "Medium", -12, true, 0},
    {"Courier-BoldOblique", "LiberationMono-BoldItalic.ttf", false, "Bold", -12, true, 0},
    {"Symbol", "DejaVuSans.ttf", true, "Medium", 0, false, 1},
    {"ZapfDingbats", "DejaVuSans.ttf", true, "Medium", 0, false, 2},
};

// Characters of the symbol font's codes 32 to 254 (0: no character).
std::map<int, char32_t> SymbolCodes() {
    std::map<int, char32_t> m;
    const char32_t low[] = {
        0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217,
        0x002B, 0x002C, 0x2212, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035,
        0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x2245,
        0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A,
        0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2,
        0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F, 0x203E, 0x03B1,
        0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB,
        0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,
        0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C};
    for (int i = 0; i < static_cast<int>(sizeof low / sizeof low[0]); ++i) m[32 + i] = low[i];
    const char32_t high[] = {
        0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660,
        0x2194, 0x2190, 0x2191, 0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D,
        0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135,
        0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284,
        0x2282, 0x2286, 0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A,
        0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3, 0x25CA, 0x2329,
        0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7,
        0x23A8, 0x23A9, 0x23AA, 0,      0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F,
        0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD};
    for (int i = 0; i < static_cast<int>(sizeof high / sizeof high[0]); ++i) {
        if (high[i] != 0) m[0xA0 + i] = high[i];
    }
    return m;
}

// Characters of the dingbat font's codes.
std::map<int, char32_t> DingbatCodes() {
    std::map<int, char32_t> m;
    m[32] = 0x0020;
    const std::map<int, char32_t> moved = {
        {0x25, 0x260E}, {0x2A, 0x261B}, {0x2B, 0x261E}, {0x48, 0x2605}, {0x6C, 0x25CF},
        {0x6E, 0x25A0}, {0x73, 0x25B2}, {0x74, 0x25BC}, {0x75, 0x25C6}, {0x77, 0x25D7}};
    for (int c = 0x21; c <= 0x7E; ++c) {
        auto it = moved.find(c);
        m[c] = it != moved.end() ? it->second : static_cast<char32_t>(0x2700 + (c - 0x20));
    }
    for (int c = 0x80; c <= 0x8D; ++c) m[c] = 0x2768 + (c - 0x80);
    for (int c = 0xA1; c <= 0xA7; ++c) m[c] = 0x2761 + (c - 0xA1);
    m[0xA8] = 0x2663;
    m[0xA9] = 0x2666;
    m[0xAA] = 0x2665;
    m[0xAB] = 0x2660;
    for (int c = 0xAC; c <= 0xB5; ++c) m[c] = 0x2460 + (c - 0xAC);
    for (int c = 0xB6; c <= 0xD3; ++c) m[c] = 0x2776 + (c - 0xB6);
    m[0xD4] = 0x2794;
    m[0xD5] = 0x2192;
    m[0xD6] = 0x2194;
    m[0xD7] = 0x2195;
    for (int c = 0xD8; c <= 0xEF; ++c) m[c] = 0x2798 + (c - 0xD8);
    for (int c = 0xF1; c <= 0xFE; ++c) m[c] = 0x27B1 + (c - 0xF1);
    return m;
}

std::map<int, char32_t> WinAnsiCodes() {
    std::map<int, char32_t> m;
    for (int c = 32; c <= 255; ++c) {
        if (c == 127) continue;
        char32_t u = pdf::WinAnsiToUnicode(static_cast<unsigned char>(c));
        if (u != 0) m[c] = u;
    }
    return m;
}

int Scale(long v, int unitsPerEm) {
    return static_cast<int>(std::lround(static_cast<double>(v) * 1000.0 / unitsPerEm));
}

bool WriteMetrics(FT_Library lib, const Source& s, const std::string& fontPath,
                  const std::string& outDir) {
    FT_Face face;
    if (FT_New_Face(lib, fontPath.c_str(), 0, &face) != 0) {
        std::cerr << "cannot open " << fontPath << "\n";
        return false;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    const int em = face->units_per_EM;
    std::map<int, char32_t> codes =
        s.table == 0 ? WinAnsiCodes() : (s.table == 1 ? SymbolCodes() : DingbatCodes());

    struct Line {
        int code;
        int width;
        std::string name;
    };
    std::vector<Line> lines;
    for (const auto& [code, cp] : codes) {
        FT_UInt glyph = FT_Get_Char_Index(face, cp);
        if (glyph == 0) continue;  // the font lacks it: width 0 in the writer
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) continue;
        char name[64] = {0};
        if (FT_HAS_GLYPH_NAMES(face)) FT_Get_Glyph_Name(face, glyph, name, sizeof name);
        std::string glyphName = name;
        if (glyphName.empty() || glyphName == ".notdef") {
            char buf[16];
            std::snprintf(buf, sizeof buf, "uni%04X", static_cast<unsigned>(cp));
            glyphName = buf;
        }
        lines.push_back({code, Scale(face->glyph->metrics.horiAdvance, em), glyphName});
    }

    std::string family = s.pdfName;
    family = family.substr(0, family.find('-'));
    std::ofstream out(outDir + "/" + s.pdfName + ".afm", std::ios::binary);
    out << "StartFontMetrics 4.1\n";
    out << "Comment Widths measured by pdf_make_font_metrics from " << s.fontFile << "\n";
    if (s.dejavu) {
        out << "Comment Source: DejaVu fonts (fonts-dejavu-core), Bitstream Vera licence\n";
    } else {
        out << "Comment Source: Liberation Fonts 2 (fonts-liberation2), SIL Open Font License "
               "1.1\n";
    }
    out << "FontName " << s.pdfName << "\n";
    out << "FullName " << s.pdfName << "\n";
    out << "FamilyName " << family << "\n";
    out << "Weight " << s.weight << "\n";
    out << "ItalicAngle " << s.italicAngle << "\n";
    out << "IsFixedPitch " << (s.fixedPitch ? "true" : "false") << "\n";
    out << "FontBBox " << Scale(face->bbox.xMin, em) << " " << Scale(face->bbox.yMin, em) << " "
        << Scale(face->bbox.xMax, em) << " " << Scale(face->bbox.yMax, em) << "\n";
    out << "UnderlinePosition " << Scale(face->underline_position, em) << "\n";
    out << "UnderlineThickness " << Scale(face->underline_thickness, em) << "\n";
    out << "EncodingScheme " << (s.table == 0 ? "WinAnsiEncoding" : "FontSpecific") << "\n";
    out << "Ascender " << Scale(face->ascender, em) << "\n";
    out << "Descender " << Scale(face->descender, em) << "\n";
    out << "StartCharMetrics " << lines.size() << "\n";
    for (const Line& l : lines) {
        out << "C " << l.code << " ; WX " << l.width << " ; N " << l.name << " ;\n";
    }
    out << "EndCharMetrics\n";
    out << "EndFontMetrics\n";
    FT_Done_Face(face);
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: pdf_make_font_metrics LIBERATION_DIR DEJAVU_DIR OUT_DIR\n";
        return 2;
    }
    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0) return 1;
    int failures = 0;
    for (const Source& s : kSources) {
        std::string path = std::string(s.dejavu ? argv[2] : argv[1]) + "/" + s.fontFile;
        if (!WriteMetrics(lib, s, path, argv[3])) ++failures;
    }
    FT_Done_FreeType(lib);
    return failures == 0 ? 0 : 1;
}
