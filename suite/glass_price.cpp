// Customer glass-price files and chooser: see glass_price.h.
#include "suite/glass_price.h"

#include <algorithm>
#include <filesystem>

#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/basic/text_file.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/sys/file_lock.h"

namespace suite {

// The order here is the order of the boxes in each frame and of the cost lines in a saved file.
// The blanks that pad a written key are trimmed before it is compared, but its case counts. Each
// box name must be unique, as the dialog finds its boxes by that name.
const std::array<GlassCostKey, 20> kGlassCostKeys = {{
    {"Holes ", "vHoles", 1, "Per Hole Cost"},
    {"Edge  ", "vEdge", 1, "Polish Per Inch Cost"},
    {"Notch ", "vNotch", 1, "Per Notch Cost"},
    {"OutSq ", "vOutSq", 1, "Per Out Sq Cost"},
    {"vCLEAR", "vTvnGlass", 2, "Sq Foot Glass Cost         "},
    {"vEDGE ", "vTvnEdge", 2, "Polished Edge     inch"},
    {"vMITER", "vTvnMiter", 2, "Mitered Edge      inch"},
    {"vHOLES", "vTvnHoles", 2, "Holes                 each"},
    {"vNOTCH", "vTvnNotch", 2, "Panel Notch      each"},
    {"vOUTSQ", "vTvnSq", 2, "Out of Square    each"},
    {"vHINGE", "vTvnHinge", 2, "Hinge Cutout     each"},
    {"vCLIP", "vTvnClip", 2, "Clip Cutout         each"},
    {"vCLEAR2", "vTvnGlass2", 3, "Sq Foot Glass Cost         "},
    {"vEDGE2 ", "vTvnEdge2", 3, "Polished Edge     inch"},
    {"vMITER2", "vTvnMiter2", 3, "Mitered Edge      inch"},
    {"vHOLES2", "vTvnHoles2", 3, "Holes                 each"},
    {"vNOTCH2", "vTvnNotch2", 3, "Panel Notch      each"},
    {"vOUTSQ2", "vTvnSq2", 3, "Out of Square    each"},
    {"vHINGE2", "vTvnHinge2", 3, "Hinge Cutout     each"},
    {"vCLIP2", "vTvnClip2", 3, "Clip Cutout         each"},
}};

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kDisallowed = "\\/:*?\"<>|";
// Rows of each frame: first row and one past the last.
constexpr int kFrameRows[3][2] = {{0, 11}, {11, 19}, {19, 27}};

// Repeats the bounds of kFrameRows, so the two must change together: row 10 is in frame 1, row 11
// in frame 2 and row 19 in frame 3.
int FrameOfRow(int row) { return row < 11 ? 1 : row < 19 ? 2 : 3; }

// Expects a key already trimmed. Null means the key is no fabrication cost, which
// ParseGlassPriceFile takes as a glass row.
const GlassCostKey* CostKeyOf(const std::string& key) {
    for (const GlassCostKey& k : kGlassCostKeys)
        if (basic::TrimmedView(k.written) == key) return &k;
    return nullptr;
}

// The last line gets its CR LF too, so the text always ends with a line end unless there are no
// lines.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + kCrLf;
    return out;
}

}  // namespace

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Returns a view into the caller's text, valid only as long as that text is.
std::string_view WithoutBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// Reads one item a turn and then steps over its comma or line end, so every turn moves forward.
// The line a, "b,c" gives the two items a and b,c.
std::vector<std::string> ReadItems(std::string_view text) {
    // Not part of the first item's text: an editor put them there.
    text = basic::WithoutByteOrderMarks(text);
    std::vector<std::string> items;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        while (i < n && IsBlank(text[i])) ++i;
        std::string item;
        bool quoted = false;
        if (i < n && text[i] == '"') {
            quoted = true;
            for (++i; i < n; ++i) {
                // The doubled quote has to be tested before the single one, or the first quote of
                // the pair would close the item. Without a closing quote the item runs to the end
                // of the text.
                if (text[i] == '"' && i + 1 < n && text[i + 1] == '"') {
                    item += '"';
                    ++i;
                } else if (text[i] == '"') {
                    ++i;
                    break;
                } else {
                    item += text[i];
                }
            }
        }
        // Up to the end of the item; after a quoted item only blanks follow.
        size_t end = i;
        while (end < n && text[end] != ',' && !IsLineEnd(text[end])) ++end;
        // Only a quote at the start of an item opens quoting; one further in, as in 3/8" Clear,
        // stays an ordinary character of the text.
        if (!quoted) item = WithoutBlanks(text.substr(i, end - i));
        // A comma makes even an empty item count: a,,b gives a, an empty item and b, while a,
        // alone gives just a.
        const bool comma = end < n && text[end] == ',';
        i = end;
        // CR LF is passed as one line end; a CR or LF standing alone ends the item as well.
        if (i < n && text[i] == '\r') ++i;
        if (i < n && (text[i] == '\n' || text[i] == ',')) ++i;
        // An empty line, or blanks ending the text, is no item.
        if (quoted || !item.empty() || comma) items.push_back(item);
    }
    return items;
}

std::string WriteItem(const std::string& item) {
    // A leading mark is quoted: written first, it would read back as the
    // editor's mark and be dropped.
    const bool plain = !item.empty() && item.find_first_of(",\"\r\n") == std::string::npos &&
                       !IsBlank(item.front()) && !IsBlank(item.back()) &&
                       !item.starts_with(basic::kUtf8ByteOrderMark);
    if (plain) return item;
    // Quotes inside are doubled, as ReadItems expects: 3/8" Clear becomes "3/8"" Clear". An empty
    // item becomes a pair of quotes, which reads back as an empty item instead of none.
    return "\"" + basic::Replace(item, "\"", "\"\"") + "\"";
}

// Sorts the items into costs, known by their key wherever they stand in the file, and glass rows,
// whose order decides the dialog row they fill. Of a cost given twice both values are kept in
// order, so the later one ends up in the box.
GlassPriceFile ParseGlassPriceFile(std::string_view text) {
    GlassPriceFile file;
    for (const std::string& item : ReadItems(text)) {
        // The first equals sign divides key and value. Without one, eq is npos: substr then takes
        // the whole item as the key and the value stays empty.
        const size_t eq = item.find('=');
        const std::string key = basic::Trim(item.substr(0, eq));
        const std::string value =
            eq == std::string::npos ? std::string() : basic::Trim(item.substr(eq + 1));
        if (const GlassCostKey* k = CostKeyOf(key))
            file.Costs.emplace_back(k->box, value);
        else
            file.Rows.push_back({key, value});
    }
    return file;
}

bool IsValidGlassFileName(std::string_view name) {
    return name.find_first_of(kDisallowed) == std::string_view::npos;
}

// The flags and Info must be set on this object before the call. The pick comes back as a new
// GlassPrice, and this object's own fields stay as they were.
GlassPrice GlassPrice::Init(const std::string& programFolder) {
    auto dialog = std::make_unique<frmGlassPrice>(programFolder);
    // The flags have to be in place before Show, because OpenFiles reads them when the form loads.
    dialog->ShowAll = ShowAll;
    dialog->ShowOne = ShowOne;
    dialog->ShowTwo = ShowTwo;
    dialog->ShowThr = ShowThr;
    dialog->KeepMissingFiles = KeepMissingFiles;
    if (!Info.empty()) dialog->lblInfo.SetCaption(Info);
    dialog->Show(forms::vbModal);
    // Copied out while the dialog still exists, since prc is a member of it.
    GlassPrice picked = dialog->prc;
    if (dialog->IsLoaded()) dialog->Unload();
    return picked;
}

// The boxes must exist before WireBoxes, which looks them up by name and index.
frmGlassPrice::frmGlassPrice(std::string programFolder)
    : Form("frmGlassPrice", "Glass Prices - Select / Change"),
      programFolder_(std::move(programFolder)) {
    AddRows();
    AddCostBoxes();
    WireBoxes();
    EnterMovesFocus();
}

void frmGlassPrice::AddRows() {
    forms::Frame* frames[] = {&LmoFrame, &TvnFrame, &TvnFrame2};
    for (int f = 0; f < 3; ++f) {
        // The index runs on through the three frames instead of starting again in each, so opt,
        // Desc and Price with the same index from 0 to 26 form one glass row.
        for (int i = kFrameRows[f][0]; i < kFrameRows[f][1]; ++i) {
            Add<forms::OptionButton>("opt", {.in = frames[f], .caption = "Clear", .index = i});
            Add<forms::TextBox>("Desc",
                                {.in = frames[f], .caption = "Desc", .index = i, .sameRow = true});
            Add<forms::TextBox>(
                "Price",
                {.in = frames[f], .caption = "0", .index = i, .sameRow = true, .width = 900});
        }
    }
}

void frmGlassPrice::AddCostBoxes() {
    forms::Frame* frames[] = {&LmoFrame, &TvnFrame, &TvnFrame2};
    for (const GlassCostKey& k : kGlassCostKeys) {
        // Frames are numbered from 1 in the table, the array from 0.
        forms::Frame* in = frames[k.frame - 1];
        Add<forms::Label>(std::string("lbl") + k.box, {.in = in, .caption = k.label});
        Add<forms::TextBox>(k.box, {.in = in, .caption = "0", .sameRow = true, .width = 900});
    }
}

void frmGlassPrice::WireBoxes() {
    // Setting the key to 0 cancels the Enter character, so the box does not handle it as typed
    // input.
    auto swallowEnter = [](int& key) {
        if (key == 13) key = 0;
    };
    for (int i = 0; i < kGlassRows; ++i) {
        // Clearing the buttons in LoadPriceFile must not pick a row, so the handler acts only when
        // its button is on.
        Get<forms::OptionButton>("opt", i).Click = [this, i] {
            if (Get<forms::OptionButton>("opt", i).Value()) Choose(i);
        };
        for (const char* array : {"Desc", "Price"}) {
            auto& box = Get<forms::TextBox>(array, i);
            box.Change = [this] { changed_ = true; };
            box.KeyPress = swallowEnter;
            // Entering a description or price selects its whole text, so typing replaces it, and
            // ticks the row. With ShowAll the option buttons are disabled and nothing is ticked.
            box.GotFocus = [this, &box, i] {
                box.SetSelStart(0);
                box.SetSelLength(static_cast<long>(box.Text().size()));
                auto& opt = Get<forms::OptionButton>("opt", i);
                if (opt.Enabled()) opt.SetValue(true);
            };
        }
    }
    for (const GlassCostKey& k : kGlassCostKeys) {
        auto& box = Box(k.box);
        const std::string name = k.box;
        // The square-foot costs are saved but change no price choice.
        if (name != "vTvnGlass" && name != "vTvnGlass2") box.Change = [this] { changed_ = true; };
        box.KeyPress = swallowEnter;
        box.GotFocus = [&box] {
            box.SetSelStart(0);
            box.SetSelLength(static_cast<long>(box.Text().size()));
        };
    }
    FileName.KeyPress = swallowEnter;
    // Typing a name loads nothing: the boxes still hold the earlier prices, and "(temp)" marks the
    // name until a load or a save sets the caption. Picking a name from the list does load,
    // through Click.
    FileName.Change = [this] {
        lblFileName.SetCaption(FileName.Text() + " (temp)");
        SetDeleteEnabled();
    };
    FileName.Click = [this] { LoadPriceFile(); };
    bDelete.Click = [this] { DeleteFile(); };
    Save.Click = [this] { SavePriceFile(); };
    // Only asks the form to close; the question about saving and the check for a ticked row are in
    // Form_QueryUnload, so closing by other means meets them too.
    Continue.Click = [this] { Unload(); };
}

forms::TextBox& frmGlassPrice::Box(const char* name) { return Get<forms::TextBox>(name); }

std::string frmGlassPrice::BoxText(const char* name) { return Box(name).Text(); }

// The parts are simply joined, so programFolder_ must end with its separator and the name comes
// without an extension: "glass" gives glass.dat in that folder.
std::string frmGlassPrice::PricePath(const std::string& name) const {
    return programFolder_ + name + ".dat";
}

// With the error code, a path that cannot be examined counts as no file instead of throwing.
bool frmGlassPrice::PriceFileExists(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(PricePath(name), ec);
}

std::optional<std::string> frmGlassPrice::ReadListFile() {
    std::string text;
    if (!sys::ReadWholeFile(programFolder_ + kGlassListFile, &text)) return std::nullopt;
    return text;
}

void frmGlassPrice::Form_Load() {
    prc = GlassPrice();
    try {
        OpenFiles();
    } catch (const basic::RuntimeError& e) {
        forms::MsgBox(e.Description());
    }
}

// Fills the name list, loads the file in use and then sets up the window for editing or choosing.
void frmGlassPrice::OpenFiles() {
    std::vector<std::string> names;
    std::string inUse = kDefaultGlassFile;
    if (std::optional<std::string> list = ReadListFile()) {
        names = ReadItems(*list);
        if (!names.empty()) {
            // The first item only tells which file is in use. WriteFileList repeats that name
            // among the listed ones, so it is taken off here to keep it from appearing twice in
            // the box.
            inUse = names.front();
            names.erase(names.begin());
        }
    } else {
        names = {kDefaultGlassFile};
    }
    for (const std::string& n : names) FileName.AddItem(n);
    // LoadPriceFile takes its name from this box, so the text must be set before that call.
    FileName.SetText(inUse);
    const std::string settings = modINI::SettingsFile(programFolder_);
    FileName.SetEnabled(!modINI::ReadSwitch(modINI::kGeneral, modINI::kInHouse, "False", settings));
    LoadPriceFile();
    // Editing everything needs no pick: the option buttons are disabled and Continue is hidden,
    // which Form_QueryUnload takes as the sign to ask for no row.
    if (ShowAll) {
        for (int i = 0; i < kGlassRows; ++i) Get<forms::OptionButton>("opt", i).SetEnabled(false);
        Continue.SetVisible(false);
    } else {
        LmoFrame.SetVisible(ShowOne);
        TvnFrame.SetVisible(ShowTwo);
        TvnFrame2.SetVisible(ShowThr);
    }
    SetDeleteEnabled();
}

// The default file cannot be deleted, in whatever case its name is typed.
void frmGlassPrice::SetDeleteEnabled() {
    bDelete.SetEnabled(basic::LCase(FileName.Text()) != kDefaultGlassFile);
}

// Checks the whole file before it touches a box, so a refused file leaves the shown prices,
// changed_ and fileInUse_ alone. The same holds for a name that is not valid or cannot be read,
// which brings no message.
void frmGlassPrice::LoadPriceFile() {
    const std::string name = FileName.Text();
    std::string text;
    if (IsValidGlassFileName(name) && sys::ReadWholeFile(PricePath(name), &text)) {
        GlassPriceFile file = ParseGlassPriceFile(text);
        const std::string why = basic::EncodingRefusal(text);
        if (!why.empty() || file.Rows.size() > static_cast<size_t>(kGlassRows)) {
            // Loading it would lose prices on the next save: the file stays as it is.
            forms::MsgBox(
                !why.empty()
                    ? "The glass price file " + PricePath(name) + " " + why + ". It was not loaded."
                    : "The glass price file '" + name + "' holds " +
                          std::to_string(file.Rows.size()) + " glass rows; at most " +
                          std::to_string(kGlassRows) + " can be shown. It was not loaded.",
                forms::vbExclamation, "File error");
            // Puts back the name that belongs to the prices still shown. The caption comes after
            // it, because the box's Change handler writes "(temp)" there.
            FileName.SetText(fileInUse_.empty() ? std::string(kDefaultGlassFile) : fileInUse_);
            lblFileName.SetCaption(fileInUse_);
        } else if (file.Rows.empty() && file.Costs.empty()) {
            forms::MsgBox("The glass price file " + PricePath(name) +
                              " is empty: it holds no glass prices. It was not loaded.",
                          forms::vbExclamation, "File error");
        } else {
            // The check above keeps the index below kGlassRows, the number of row boxes that
            // exist.
            for (size_t i = 0; i < file.Rows.size(); ++i) {
                Get<forms::TextBox>("Desc", static_cast<int>(i)).SetText(file.Rows[i].Description);
                Get<forms::TextBox>("Price", static_cast<int>(i)).SetText(file.Rows[i].Price);
            }
            for (const auto& [box, value] : file.Costs) Box(box.c_str()).SetText(value);
            fileInUse_ = name;
            // Filling the boxes can set changed_ through their Change handlers, so it is cleared
            // only after the last one.
            changed_ = false;
            lblFileName.SetCaption(name);
        }
    }
    // A tick belongs to the prices it was made on, so after a load the user has to pick a row
    // again.
    for (int i = 0; i < kGlassRows; ++i) Get<forms::OptionButton>("opt", i).SetValue(false);
}

// Fills prc from the row's two boxes and the cost boxes of its frame, as they read now. It can run
// again for the same row, since each call overwrites every one of these fields.
void frmGlassPrice::Choose(int row) {
    prc.Description = Get<forms::TextBox>("Desc", row).Text();
    prc.Price = Get<forms::TextBox>("Price", row).Text();
    const int frame = FrameOfRow(row);
    if (frame == 1) {
        prc.Hole = BoxText("vHoles");
        prc.Polish = BoxText("vEdge");
        prc.Notch = BoxText("vNotch");
        // The first frame has no boxes for miter or hinge cut-out, so these costs are a plain
        // zero.
        prc.Miter = "0";
        prc.OutOfSquare = BoxText("vOutSq");
        prc.HingeCutOut = "0";
        // No clip cut-out for this glass, not one left from another row.
        prc.ClipCutOut.clear();
        return;
    }
    // The boxes of the third frame have the names of the second with a 2 added: row 20 reads
    // vTvnHoles2 where row 12 reads vTvnHoles.
    const std::string suffix = frame == 3 ? "2" : "";
    auto cost = [&](const char* box) { return BoxText((box + suffix).c_str()); };
    prc.Hole = cost("vTvnHoles");
    prc.Polish = cost("vTvnEdge");
    prc.Notch = cost("vTvnNotch");
    prc.Miter = cost("vTvnMiter");
    prc.OutOfSquare = cost("vTvnSq");
    prc.HingeCutOut = cost("vTvnHinge");
    prc.ClipCutOut = cost("vTvnClip");
}

// A comma would end the description's item when the file is read.
bool frmGlassPrice::ValidateDescriptions() {
    for (int i = 0; i < kGlassRows; ++i) {
        forms::TextBox& box = Get<forms::TextBox>("Desc", i);
        // Stops at the first box with a comma and puts the focus there; SavePriceFile then ends
        // before anything is written.
        if (box.Text().find(',') == std::string::npos) continue;
        box.SetFocus();
        forms::MsgBox("Remove comma from description");
        return false;
    }
    return true;
}

// Goes through the row prices first and then the costs. The first text that is not a number is
// replaced by "0" and focused, and the save is given up, so several bad entries take several
// tries.
bool frmGlassPrice::ValidatePrices() {
    std::vector<forms::TextBox*> boxes;
    boxes.reserve(kGlassRows + std::size(kGlassCostKeys));
    for (int i = 0; i < kGlassRows; ++i) boxes.push_back(&Get<forms::TextBox>("Price", i));
    for (const GlassCostKey& k : kGlassCostKeys) boxes.push_back(&Box(k.box));
    for (forms::TextBox* box : boxes) {
        if (basic::IsNumeric(box->Text())) continue;
        box->SetText("0");
        box->SetFocus();
        forms::MsgBox("Price not accepted");
        return false;
    }
    return true;
}

// Checks the name, then the descriptions, then the prices, and only after that changes the list or
// the disk.
void frmGlassPrice::SavePriceFile() {
    const std::string name = FileName.Text();
    if (!IsValidGlassFileName(name)) {
        std::string chars;
        for (const char* c = kDisallowed; *c; ++c)
            chars += std::string(chars.empty() ? "" : " ") + *c;
        FileName.SetFocus();
        forms::MsgBox(std::string("Invalid characters used in file name") + kCrLf + kCrLf +
                      "Disallowed characters   " + chars);
        return;
    }
    if (!ValidateDescriptions() || !ValidatePrices()) return;
    // Must be asked before the write, which creates the file. The answer decides whether the user
    // is asked to confirm and whether the "Saved" message appears at the end.
    const bool existed = PriceFileExists(name);
    if (!existed) {
        if (forms::MsgBox("Glass File '" + name + "' does not exist. Save It Now? ", forms::vbYesNo,
                          "File error") != forms::vbYes)
            return;
        FileName.AddItem(name);
        fileInUse_ = name;
    }
    lblFileName.SetCaption(name);
    // Comes after AddItem and fileInUse_ are set, so a new file is already listed and named as the
    // one in use.
    WriteFileList();
    std::string error;
    if (!sys::WriteFileAtomic(PricePath(name), FormatPriceFile(), &error)) {
        forms::MsgBox(error, forms::vbCritical);
        return;
    }
    if (existed) forms::MsgBox("Glass Costs Have Been Saved", forms::vbOKOnly, "Saved");
    // Reached only after a successful write; when writing fails, unsaved changes stay marked and
    // closing asks about them again.
    changed_ = false;
}

// Writes all 27 rows and then the 20 costs, 47 lines in all. An empty row is written as a bare
// equals sign, so it still counts as a row when read and those after it keep their places.
std::string frmGlassPrice::FormatPriceFile() {
    std::vector<std::string> lines;
    lines.reserve(kGlassRows + kGlassCostKeys.size());
    for (int i = 0; i < kGlassRows; ++i) {
        lines.push_back(WriteItem(basic::Trim(Get<forms::TextBox>("Desc", i).Text()) + "=" +
                                  basic::Trim(Get<forms::TextBox>("Price", i).Text())));
    }
    for (const GlassCostKey& k : kGlassCostKeys)
        lines.push_back(WriteItem(std::string(k.written) + "=" + BoxText(k.box)));
    return Joined(lines);
}

// Writes the name in use first and then the whole list, so that name normally stands there twice:
// with shop in use and glass and shop listed, the lines are shop, glass, shop.
void frmGlassPrice::WriteFileList() {
    bool hasDefault = false;
    for (int i = 0; i < FileName.ListCount(); ++i)
        hasDefault = hasDefault || FileName.List(i) == kDefaultGlassFile;
    if (!hasDefault) FileName.AddItem(kDefaultGlassFile);
    // No file in use yet is an empty first line, which reads as no item.
    std::vector<std::string> lines{fileInUse_.empty() ? std::string() : WriteItem(fileInUse_)};
    for (int i = 0; i < FileName.ListCount(); ++i) lines.push_back(WriteItem(FileName.List(i)));
    const std::string path = programFolder_ + kGlassListFile;
    // The error is not looked at here: if the folder cannot be made, the write below fails and
    // reports it.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::string error;
    if (!sys::WriteFileAtomic(path, Joined(lines), &error)) forms::MsgBox(error, forms::vbCritical);
}

// Removes the file and its name from the box, then falls back to the default file. The list file
// itself changes only at the next WriteFileList, at the latest when the dialog closes.
void frmGlassPrice::DeleteFile() {
    const std::string name = FileName.Text();
    if (!IsValidGlassFileName(name)) return;
    if (KeepMissingFiles && (basic::LCase(name) == kDefaultGlassFile || !PriceFileExists(name)))
        return;
    if (forms::MsgBox("Are you sure that you want to delete the glass data file '" + name + "'?",
                      forms::vbYesNo) != forms::vbYes)
        return;
    // Without KeepMissingFiles a name whose file is gone gets this far too, and then only its list
    // entry is removed.
    if (PriceFileExists(name)) {
        std::error_code ec;
        std::filesystem::remove(PricePath(name), ec);
        if (ec) forms::MsgBox(ec.message(), forms::vbCritical);
    }
    // Runs from the end, because removing an item moves the later ones down and a forward loop
    // would skip one.
    for (int i = FileName.ListCount() - 1; i >= 0; --i)
        if (FileName.List(i) == name) FileName.RemoveItem(i);
    FileName.SetText(kDefaultGlassFile);
    LoadPriceFile();
    SetDeleteEnabled();
}

// Runs before the dialog closes: offers to save, writes the list, and in the chooser insists on a
// ticked row.
void frmGlassPrice::Form_QueryUnload(bool& cancel, int /*unloadMode*/) {
    if (changed_ && forms::MsgBox("Do you want to save glass price changes?", forms::vbYesNo,
                                  "Save?") == forms::vbYes)
        SavePriceFile();
    // Written even when nothing was changed or saved, so the next opening starts with the file now
    // in use.
    WriteFileList();
    if (!Continue.Visible()) return;
    for (int i = 0; i < kGlassRows; ++i) {
        if (!Get<forms::OptionButton>("opt", i).Value()) continue;
        // Ticking copied the row as it stood then; the dealer may have
        // edited it, or its frame's costs, since.
        Choose(i);
        return;
    }
    forms::MsgBox("Select a glass option");
    // Keeps the dialog open so that the user can tick a row and close it again.
    cancel = true;
}

}  // namespace suite
