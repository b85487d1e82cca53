// The dealer's own glass costs, shared by all six programs: price files of
// key=value lines (27 glass rows and 20 fabrication costs for three glass
// thicknesses), the list file Settings/GlassFiles.xvx naming them with the
// one in use first, the dialog frmGlassPrice ("Glass Prices - Select /
// Change") that edits them or, as a chooser, picks one glass row, and the
// class GlassPrice that opens it and hands the picked row back. Opened by
// Hubara's main menu and its customer-glass calculator.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/form.h"

namespace suite {

inline constexpr int kGlassRows = 27;
inline constexpr const char* kGlassListFile = "Settings/GlassFiles.xvx";
inline constexpr const char* kDefaultGlassFile = "glass";

// One fabrication cost of a price file: the key as written, its box, the
// frame (1..3) and the label beside the box.
struct GlassCostKey {
    const char* written;
    const char* box;
    int frame;
    const char* label;
};
extern const std::array<GlassCostKey, 20> kGlassCostKeys;

// A price file as read: the glass rows in file order and the costs by box.
struct GlassPriceFile {
    struct Row {
        std::string Description, Price;
    };
    std::vector<Row> Rows;
    std::vector<std::pair<std::string, std::string>> Costs;  // box, value
};
// The items of a file read the comma-separated way: a comma or a line end
// (CR, LF or CR LF) ends an item, and the blanks (spaces and tabs) around an
// item are dropped. An item in double quotes keeps everything up to its
// closing quote, commas, blanks and line ends included ("" is a quote); what
// follows it up to the next comma or line end is dropped. An empty line is
// no item.
std::vector<std::string> ReadItems(std::string_view text);
// An item written so that ReadItems gives it back whole: quoted when it is
// empty, holds a comma, a quote or a line end, or begins or ends with a blank.
std::string WriteItem(const std::string& item);
GlassPriceFile ParseGlassPriceFile(std::string_view text);
// A price-file name holds none of \ / : * ? " < > |.
bool IsValidGlassFileName(std::string_view name);

// The picked glass row (the main menu's copy only opens the dialog).
class GlassPrice {
  public:
    // Shows the dialog modally on the program folder (ending with "/") and
    // returns the row the user picked (empty fields when none).
    GlassPrice Init(const std::string& programFolder);

    std::string CallingFrom;
    bool ShowAll = false, ShowOne = false, ShowTwo = false, ShowThr = false;
    // The instruction over the lists; the dialog's own when empty.
    std::string Info;
    // The heavy-glass programs delete only a price file that exists and
    // keep a listed name whose file is gone.
    bool KeepMissingFiles = false;
    std::string Price, Description, Hole, Polish, Notch, Miter, OutOfSquare, HingeCutOut,
        ClipCutOut;
};

class frmGlassPrice : public forms::Form {
  public:
    explicit frmGlassPrice(std::string programFolder);

    bool ShowAll = false, ShowOne = false, ShowTwo = false, ShowThr = false;
    bool KeepMissingFiles = false;
    // The record being filled by the ticked row.
    GlassPrice prc;

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel, int unloadMode) override;

    void LoadPriceFile();
    void SavePriceFile();
    void WriteFileList();
    bool PriceFileExists(const std::string& name) const;
    // The file last loaded or newly created; empty before either.
    const std::string& FileInUse() const { return fileInUse_; }

    forms::Frame& LmoFrame = Add<forms::Frame>("LmoFrame", {.caption = "1/4 and 3/16 prices"});
    forms::Frame& TvnFrame =
        Add<forms::Frame>("TvnFrame", {.caption = "3/8 prices", .sameRow = true});
    forms::Frame& TvnFrame2 =
        Add<forms::Frame>("TvnFrame2", {.caption = "1/2 prices", .sameRow = true});
    forms::Label& lblUsing = Add<forms::Label>("Label1", {.caption = "Using File:"});
    forms::Label& lblFileName = Add<forms::Label>("lblFileName", {.sameRow = true, .width = 3000});
    forms::ComboBox& FileName =
        Add<forms::ComboBox>("FileName", {.caption = "Glass", .sameRow = true, .width = 2400});
    forms::CommandButton& bDelete =
        Add<forms::CommandButton>("bDelete", {.caption = "Delete", .sameRow = true});
    forms::CommandButton& Save =
        Add<forms::CommandButton>("Save", {.caption = "&Save Glass Costs", .sameRow = true});
    forms::CommandButton& Continue =
        Add<forms::CommandButton>("Continue", {.caption = "&Continue", .sameRow = true});
    forms::Label& lblInfo = Add<forms::Label>("lblInfo", {.width = 9000});

  private:
    void OpenFiles();
    void AddRows();
    void AddCostBoxes();
    void WireBoxes();
    void Choose(int row);
    void SetDeleteEnabled();
    void DeleteFile();
    bool ValidateDescriptions();
    bool ValidatePrices();
    std::optional<std::string> ReadListFile();
    std::string PricePath(const std::string& name) const;
    forms::TextBox& Box(const char* name);
    std::string BoxText(const char* name);
    std::string FormatPriceFile();

    std::string programFolder_;
    std::string fileInUse_;
    bool changed_ = false;
};

}  // namespace suite
