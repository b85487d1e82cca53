// pdf_make_font_metrics: writes the font-metric files (".afm") of the 14
// standard PDF fonts that myPDF measures text with, from the metrics of the
// URW base 35 fonts (Debian package fonts-urw-base35), whose widths are the
// standard ones of these fonts. Run by a developer when the metrics are to
// be regenerated; its output is committed under data/files/Fonts/ and
// compiled into the pdf library.
//
//   pdf_make_font_metrics URW_AFM_DIR OUT_DIR
//
// The writer names every Latin font with the WinAnsi encoding, so their
// files list the Windows-1252 codes, each with the width of the glyph that
// encoding names. Symbol and ZapfDingbats keep their own codes.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Source {
    const char* pdfName;
    const char* urwName;
    bool ownCodes;  // Symbol and ZapfDingbats: the font's own encoding
};

const Source kSources[] = {
    {"Helvetica", "NimbusSans-Regular", false},
    {"Helvetica-Bold", "NimbusSans-Bold", false},
    {"Helvetica-Oblique", "NimbusSans-Italic", false},
    {"Helvetica-BoldOblique", "NimbusSans-BoldItalic", false},
    {"Times-Roman", "NimbusRoman-Regular", false},
    {"Times-Bold", "NimbusRoman-Bold", false},
    {"Times-Italic", "NimbusRoman-Italic", false},
    {"Times-BoldItalic", "NimbusRoman-BoldItalic", false},
    {"Courier", "NimbusMonoPS-Regular", false},
    {"Courier-Bold", "NimbusMonoPS-Bold", false},
    {"Courier-Oblique", "NimbusMonoPS-Italic", false},
    {"Courier-BoldOblique", "NimbusMonoPS-BoldItalic", false},
    {"Symbol", "StandardSymbolsPS", true},
    {"ZapfDingbats", "D050000L", true},
};

// Glyph names of the WinAnsi encoding from code 32 on. The codes it leaves
// unused above 126 show a bullet in viewers, so they are measured as one.
std::vector<std::string> WinAnsiNames() {
    const char* names =
        "space exclam quotedbl numbersign dollar percent ampersand quotesingle parenleft "
        "parenright asterisk plus comma hyphen period slash zero one two three four five six "
        "seven eight nine colon semicolon less equal greater question at A B C D E F G H I J K "
        "L M N O P Q R S T U V W X Y Z bracketleft backslash bracketright asciicircum "
        "underscore grave a b c d e f g h i j k l m n o p q r s t u v w x y z braceleft bar "
        "braceright asciitilde bullet Euro bullet quotesinglbase florin quotedblbase ellipsis "
        "dagger daggerdbl circumflex perthousand Scaron guilsinglleft OE bullet Zcaron bullet "
        "bullet quoteleft quoteright quotedblleft quotedblright bullet endash emdash tilde "
        "trademark scaron guilsinglright oe bullet zcaron Ydieresis space exclamdown cent "
        "sterling currency yen brokenbar section dieresis copyright ordfeminine guillemotleft "
        "logicalnot hyphen registered macron degree plusminus twosuperior threesuperior acute "
        "mu paragraph periodcentered cedilla onesuperior ordmasculine guillemotright "
        "onequarter onehalf threequarters questiondown Agrave Aacute Acircumflex Atilde "
        "Adieresis Aring AE Ccedilla Egrave Eacute Ecircumflex Edieresis Igrave Iacute "
        "Icircumflex Idieresis Eth Ntilde Ograve Oacute Ocircumflex Otilde Odieresis multiply "
        "Oslash Ugrave Uacute Ucircumflex Udieresis Yacute Thorn germandbls agrave aacute "
        "acircumflex atilde adieresis aring ae ccedilla egrave eacute ecircumflex edieresis "
        "igrave iacute icircumflex idieresis eth ntilde ograve oacute ocircumflex otilde "
        "odieresis divide oslash ugrave uacute ucircumflex udieresis yacute thorn ydieresis";
    std::vector<std::string> out;
    std::istringstream words(names);
    for (std::string w; words >> w;) out.push_back(w);
    return out;
}

// The standard Symbol encoding has the apple at 240, where URW's file puts
// it at 128.
int SymbolCode(const std::string& glyph, int code) { return glyph == "apple" ? 240 : code; }

struct Glyph {
    int code = -1;
    int width = 0;
    std::string name;
};

struct Afm {
    std::map<std::string, std::string> header;  // key -> rest of the line
    std::vector<Glyph> glyphs;
};

bool ReadAfm(const std::string& path, Afm& afm) {
    std::ifstream in(path);
    if (!in) return false;
    bool metrics = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "StartCharMetrics") {
            metrics = true;
        } else if (key == "EndCharMetrics") {
            metrics = false;
        } else if (metrics && key == "C") {
            Glyph g;
            words >> g.code;
            for (std::string field; std::getline(words, field, ';');) {
                std::istringstream f(field);
                std::string k;
                f >> k;
                if (k == "WX") f >> g.width;
                if (k == "N") f >> g.name;
            }
            afm.glyphs.push_back(g);
        } else if (!metrics && !key.empty()) {
            std::string rest;
            std::getline(words >> std::ws, rest);
            afm.header.emplace(key, rest);
        }
    }
    return true;
}

// Code -> glyph as the writer's file lists them.
bool Encode(const Source& s, const Afm& afm, std::map<int, Glyph>& out) {
    if (s.ownCodes) {
        for (const Glyph& g : afm.glyphs) {
            if (g.code < 0) continue;
            Glyph e = g;
            if (std::string(s.pdfName) == "Symbol") e.code = SymbolCode(g.name, g.code);
            out[e.code] = e;
        }
        return true;
    }
    std::map<std::string, Glyph> byName;
    for (const Glyph& g : afm.glyphs) byName.emplace(g.name, g);
    const std::vector<std::string> names = WinAnsiNames();
    bool complete = true;
    for (size_t i = 0; i < names.size(); ++i) {
        auto it = byName.find(names[i]);
        if (it == byName.end()) {
            std::cerr << s.urwName << " lacks " << names[i] << "\n";
            complete = false;
            continue;
        }
        Glyph e = it->second;
        e.code = 32 + static_cast<int>(i);
        out[e.code] = e;
    }
    return complete;
}

std::string Header(const Afm& afm, const std::string& key, const std::string& fallback) {
    auto it = afm.header.find(key);
    return it == afm.header.end() ? fallback : it->second;
}

bool WriteMetrics(const Source& s, const std::string& urwDir, const std::string& outDir) {
    Afm afm;
    const std::string path = urwDir + "/" + s.urwName + ".afm";
    if (!ReadAfm(path, afm)) {
        std::cerr << "cannot read " << path << "\n";
        return false;
    }
    std::map<int, Glyph> codes;
    if (!Encode(s, afm, codes)) return false;

    std::string family = s.pdfName;
    family = family.substr(0, family.find('-'));
    std::ofstream out(outDir + "/" + s.pdfName + ".afm", std::ios::binary);
    out << "StartFontMetrics 4.1\n";
    out << "Comment Widths of " << s.urwName
        << ".afm (fonts-urw-base35), by pdf_make_font_metrics\n";
    out << "Comment " << Header(afm, "Notice", "(URW)++ Design & Development") << "\n";
    out << "FontName " << s.pdfName << "\n";
    out << "FullName " << s.pdfName << "\n";
    out << "FamilyName " << family << "\n";
    out << "Weight " << Header(afm, "Weight", "Regular") << "\n";
    out << "ItalicAngle " << Header(afm, "ItalicAngle", "0") << "\n";
    out << "IsFixedPitch " << Header(afm, "IsFixedPitch", "false") << "\n";
    out << "FontBBox " << Header(afm, "FontBBox", "0 0 0 0") << "\n";
    out << "UnderlinePosition " << Header(afm, "UnderlinePosition", "-100") << "\n";
    out << "UnderlineThickness " << Header(afm, "UnderlineThickness", "50") << "\n";
    out << "EncodingScheme " << (s.ownCodes ? "FontSpecific" : "WinAnsiEncoding") << "\n";
    out << "StartCharMetrics " << codes.size() << "\n";
    for (const auto& [code, g] : codes) {
        out << "C " << code << " ; WX " << g.width << " ; N " << g.name << " ;\n";
    }
    out << "EndCharMetrics\n";
    out << "EndFontMetrics\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pdf_make_font_metrics URW_AFM_DIR OUT_DIR\n";
        return 2;
    }
    int failures = 0;
    for (const Source& s : kSources) {
        if (!WriteMetrics(s, argv[1], argv[2])) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
