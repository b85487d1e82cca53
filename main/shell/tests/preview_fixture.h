// Test support of the print preview tests: a fresh program folder with its
// cutsheets folder, the file printer writing there, a script host that
// answers boxes and dialogs, the sample cut-sheet text, a small fake glass
// lite, and readers of the files the preview writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "main/pricing/glass_piece.h"
#include "main/shell/hubara_program.h"
#include "main/shell/print_preview.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/draw/picture.h"
#include "platform/forms/controls.h"
#include "platform/forms/script_host.h"
#include "platform/print/printer.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara::preview_test {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The sample cut sheet (six pages of 60 lines) as the preview box holds it.
inline std::string SampleCutSheet() {
    std::string lf = ReadFile(fs::path(QUORVEX_TEST_DIR) / "preview_cutsheet.txt");
    std::string crlf;
    for (char c : lf) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

// A document text of `pages` pages of `lines` lines each, paged as the text
// writers page it.
inline std::string PagedText(int pages, int lines = 4) {
    std::string t = "\r\n";
    for (int p = 1; p <= pages; ++p) {
        for (int l = 1; l < lines; ++l)
            t += "Line " + std::to_string(p) + "." + std::to_string(l) + " text\r\n";
        t += "Page " + std::to_string(p) + (p < pages ? "~\r\n" : "");
    }
    return t;
}

// Runs a command and returns its standard output.
inline std::string Shell(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    int rc = pclose(p);
    if (status) *status = rc;
    return out;
}

inline int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Share of dark pixels in a rectangle of a picture.
inline double DarkShare(const draw::Picture& pic, int x0, int y0, int x1, int y1) {
    int dark = 0, all = 0;
    for (int y = y0; y < y1 && y < pic.PixelHeight(); ++y) {
        for (int x = x0; x < x1 && x < pic.PixelWidth(); ++x) {
            const unsigned char* px = pic.Data() + y * pic.Stride() + x * 4;
            if (px[0] + px[1] + px[2] < 3 * 100) ++dark;
            ++all;
        }
    }
    return all ? static_cast<double>(dark) / all : 0;
}

// A glass lite that draws a framed rectangle and writes a one-line order file.
class FakeLite : public GlassPiece {
  public:
    FakeLite(std::string name, bool monolithic, bool notched, bool stock = false)
        : name_(std::move(name)), monolithic_(monolithic), notched_(notched), stock_(stock) {
        SetQuantity(1);
        SetGlassDesc1("3/8");
        SetGlassDesc2("Clear");
        SetPolishText("Polished");
    }
    std::string Name() const override { return name_; }
    bool Monolithic() const override { return monolithic_; }
    bool NotchedPanel() const override { return notched_; }
    bool StockGlass() const override { return stock_; }
    void AddTbar(float, float, float) override {}
    void ProcessData() override {}
    std::shared_ptr<draw::Picture> DrawPanel(forms::PictureBox& picture,
                                             forms::Label& sizeLabel) override {
        ++drawn;
        sizeLabel.SetCaption("30 x 72");
        draw::Picture& pic = picture.Canvas();
        pic.Cls();
        pic.SetDrawWidth(4);
        pic.Line(300, 300, 6000, 9000, draw::vbBlack, draw::LineBox::Box);
        return picture.Picture();
    }
    // Fails as the lites' own writer fails.
    void WriteGlassXml(const std::string& path) override {
        std::ofstream out(path);
        out << "<GlassItem><Name>" << name_ << "</Name></GlassItem>";
        if (!out) throw basic::RuntimeError(75, "Path/File access error: " + path);
    }
    std::shared_ptr<pugi::xml_document> GlassXml() override { return nullptr; }

    int drawn = 0;

  private:
    std::string name_;
    bool monolithic_, notched_, stock_;
};

// A fresh program folder, the unit state set for a dealer, the preview hooks
// cleared (waits recorded, not slept), and a script host.
class PreviewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.emplace();
        home_ = fs::path(folder_->path()).parent_path();
        fs::create_directories(home_ / "CutSheets" / "glass" / "pics");
        fs::create_directories(home_ / "CutSheets" / "glass" / "xml");
        fs::create_directories(home_ / "Settings");
        homeEnv_.emplace("QUORVEX_HOME", home_.string());

        UnitState& u = Unit();
        saved_ = std::make_unique<Saved>(Saved{u.ProgramFolder, u.SettingsPath, u.UserName});
        u.ProgramFolder = home_.string() + "/";
        u.SettingsPath = (home_ / "Settings" / "Quorvex.ini").string();
        u.UserName = "tester";
        ClearUnit();

        // Boxes take their default button and are kept in AllMessages().
        host_.SetLenient(true);
        InstallProgramSteps();
        PreviewHooks().Wait = [this](int ms) { waits.push_back(ms); };
        print::CurrentPrinter().Configure(
            {.fileFolder = (home_ / "Printed").string(), .fallbackFolder = {}});
    }

    void TearDown() override {
        PreviewHooks() = {};
        ClearUnit();
        UnitState& u = Unit();
        u.ProgramFolder = saved_->programFolder;
        u.SettingsPath = saved_->settingsPath;
        u.UserName = saved_->userName;
        print::CurrentPrinter().Configure({});
        homeEnv_.reset();
        folder_.reset();
    }

    static void ClearUnit() {
        UnitState& u = Unit();
        u.InHouse = false;
        u.UseOutlook = false;
        u.ActiveForm = nullptr;
        u.OrderNumber.clear();
        u.QuoteNumber.clear();
        u.ExportPath.clear();
        u.Complaint = "0";
        u.AllocationNumber = 0;
        u.ConfirmationSent = false;
        u.GlassPieces.clear();
        u.GlassPieceCount = 0;
    }

    // Whether a message whose text begins with `text` was shown since
    // `messages` was last cleared.
    bool Shown(const std::string& text) {
        for (std::string& m : host_.TakeMessages()) messages.push_back(std::move(m));
        for (const std::string& m : messages)
            if (m.find(": " + text) != std::string::npos) return true;
        return false;
    }

    void WriteSetting(const std::string& text) {
        std::ofstream(home_ / "Settings" / "Quorvex.ini", std::ios::app) << text << "\n";
    }

    // JPEG files left in the cutsheets folder.
    std::vector<fs::path> PagePictureFiles() const {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(home_ / "CutSheets"))
            if (e.path().extension() == ".jpg") files.push_back(e.path());
        return files;
    }

    std::vector<fs::path> PrintedJobs() const {
        std::vector<fs::path> files;
        if (!fs::exists(home_ / "Printed")) return files;
        for (const auto& e : fs::directory_iterator(home_ / "Printed"))
            if (e.path().extension() == ".pdf") files.push_back(e.path());
        return files;
    }

    std::optional<sys::testing::TempFolder> folder_;
    std::optional<sys::testing::ScopedEnv> homeEnv_;
    fs::path home_;
    std::ostringstream out_;
    forms::ScriptHost host_{out_};
    forms::ScopedHost scoped_{host_};
    std::vector<int> waits;
    std::vector<std::string> messages;

  private:
    struct Saved {
        std::string programFolder, settingsPath, userName;
    };
    std::unique_ptr<Saved> saved_;
};

}  // namespace hubara::preview_test
