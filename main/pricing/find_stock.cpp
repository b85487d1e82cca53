// The stock finder: see find_stock.h.
#include "main/pricing/find_stock.h"

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/dimensions.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/forms/host.h"

namespace hubara {

namespace {

const char* const kCrLf = "\r\n";

// Rows are searched this far around the reference size.
constexpr double kWidthSpan = 6;
// The height window is not symmetric: a reference height of 71 takes rows from 65 through 77.5,
// both ends included, while a width of 58 takes 52 through 64.
constexpr double kHeightBelow = 6;
constexpr double kHeightAbove = 6.5;

// The result is compared with column 0 of the stock rows. A style without a model gives -1 rather
// than 0, because CellNumber reads an empty model cell as 0 and would match it.
int LmbModel(int style) {
    switch (style) {
        case 0:
            return 5;
        case 1:
            return 52;
        case 2:
            return 50;
        case 3:
            return 53;
        case 4:
            return 51;
        case 5:
            return 49;
        case 6:
            return 48;
        case 18:
            return 70;
        default:
            return -1;
    }
}

// Any bead text other than 1/4, an empty one included, takes the second number: style 2 gives 21
// for a quarter bead and 37 otherwise.
int TvbModel(int style, bool quarter) {
    switch (style) {
        case 1:
            return quarter ? 54 : 57;
        case 2:
            return quarter ? 21 : 37;
        case 3:
            return quarter ? 55 : 58;
        case 4:
            return quarter ? 56 : 59;
        default:
            return -1;
    }
}

double CellNumber(const db::LoadedTable& rows, long field, long r) {
    return rows.IsNull(field, r) ? 0 : rows.Number(field, r);
}

}  // namespace

FindStock::FindStock() : Form("FindStock", "Find a Stock Size Door") {
    // All five columns within the list's width.
    for (const char* column : {"Width", "Height", "Opening From", "Opening To", "Bead"})
        lv.AddColumn(column, 1150);
    // The notice runs over several lines of the box, not one screen-wide line.
    qualify.SetWordWrap(true);
    // The handlers hold this dialog by pointer, so it has to outlive them. Exit unloads without
    // touching the unit or the form.
    OKButton.Click = [this] { Select(); };
    lv.DblClick = [this] { Select(); };
    CancelButton.Click = [this] { Unload(); };
}

void FindStock::Form_Load() {
    qualify.SetCaption(std::string("This utility is designed to find STOCK SIZES around the ") +
                       "sizes you entered for the glass option selected. It does not " +
                       "consider unit color. There are cases " +
                       "that a size is stock in one color but not others. " +
                       "Note also that while the door portion of any unit may be a stock " +
                       "size, it should not be inferred that the unit in total is stock. " +
                       "The ultimate purpose of using a stock size door is to avoid incurring " +
                       "the up-charge associated with a custom sized door.");
}

// Each result lists model, lower allowance, upper allowance and default width, in the order of
// Search's fields. FillList turns the allowances into the opening range: for Hvb a 30 inch door
// fits openings from 29 to 30.625.
FindStock::Search FindStock::ChooseSearch() const {
    const UnitState& u = Unit();
    const std::string name = ActiveFormName();
    const std::string line = ProductLineOf(name);
    const bool standard = u.HandleKind == "Standard";
    if (line == "Lqb") return {43, 1, 1, 58};
    if (line == "Oxb") return {4, 1, 1, 58};
    if (line == "Hvb") return {1, 1, 0.625, 58};
    if (line == "Lmb") return {LmbModel(u.HandleStyle), 1, 0.5, 58};
    if (line == "Tvb")
        return {TvbModel(u.HandleStyle, ControlText(names::DrBead) == "1/4"), 1, 0.5, 58};
    if (line == "Hvh") return {47, 0, 1.5, 30};
    if (line == "Hvp") return {2, 0.375, 2.25, 30};
    // This has to stay ahead of the plain Fhd branch, which would otherwise pick the hybrid's
    // model by DoorStyle instead of HandleKind.
    if (line == "Fhd" && u.IsHybrid) return {u.HandleKind == "C-Pull" ? 60 : -1, 0.25, 0.5, 30};
    if (line == "Fhd") {
        int model = -1;
        if (u.DoorStyle == 1) model = standard ? 18 : 38;
        if (u.DoorStyle == 2) model = standard ? 19 : 20;
        return {model, 0.25, 0.75, 30};
    }
    // An unlisted line keeps model -1, so the dialog opens with no rows unless the table itself
    // holds that number.
    return {};
}

void FindStock::Form_Activate() {
    const UnitState& u = Unit();
    if (u.NoDoor) {
        Unload();
        return;
    }
    // The search comes first because its default width feeds width_ below, and FillList later
    // reads its model and allowances.
    search_ = ChooseSearch();
    const std::string name = ActiveFormName();
    // A plain Fhd has a model for door styles 1 and 2 alone, so any other style ends here with a
    // message. A hybrid is let through, as its model does not depend on DoorStyle.
    if (ProductLineOf(name) == "Fhd" && !u.IsHybrid && u.DoorStyle != 1 && u.DoorStyle != 2) {
        forms::MsgBox("Enter a Door Style for a starting reference");
        if (auto* width = CurrentControl(names::txtDoorWidth)) width->SetFocus();
        Unload();
        return;
    }
    // A size of 0 counts as not entered. The text made here serves both the caption and FillList,
    // which turns it back into a number.
    width_ = u.DoorWidth != 0 ? basic::Str(u.DoorWidth) : basic::Str(search_.defaultWidth);
    height_ = u.UnitHeight != 0 ? basic::Str(u.UnitHeight) : "71";
    glass_ = ControlText(names::DrGlass1);
    if (glass_.empty()) glass_ = "Clear";
    my.SetCaption("Stock Sizes within " + SharedControls::FormatDimension(kWidthSpan) +
                  " inches of " + kCrLf + width_ + " Door Width and " + height_ + " Height " +
                  kCrLf + " with " + glass_ + " glass option ");
    SetCaption("Find a Stock Size");
    FillList();
}

// The stand-alone door forms list door heights, not unit heights.
double FindStock::HeightShift() const {
    // The shift changes the height shown, not the search window. With Fhd011f and threshold kind
    // 6, a stock height of 71 is listed as 68.75, and with another threshold as 69.8125; Select
    // writes back that listed height.
    const std::string name = ActiveFormName();
    const int16_t threshold = Unit().ThresholdKind;
    if (name == "Fhd011f") return threshold == 6 ? 2.25 : 1.1875;
    if (name == "Fhd011Ff") return 1.0625;
    if (name == "Fhd011Sf" && threshold == 6) return 1.0625;
    return 0;
}

void FindStock::FillList() {
    lv.ClearItems();
    OKButton.SetEnabled(false);
    const db::LoadedTable& rows = Unit().StockSizeRows;
    const double w0 = basic::Val(width_);
    const double h0 = basic::Val(height_);
    const double shift = HeightShift();
    for (long r = 0; r < rows.RecordCount(); ++r) {
        const double w = CellNumber(rows, 1, r);
        const double h = CellNumber(rows, 2, r);
        // Glass has to match the row's text exactly, so a different spelling of the same glass
        // finds nothing.
        if (CellNumber(rows, 0, r) != search_.model || rows(3, r).Text() != glass_) continue;
        if (w < w0 - kWidthSpan || w > w0 + kWidthSpan) continue;
        if (h < h0 - kHeightBelow || h > h0 + kHeightAbove) continue;
        // These texts are also the data that Select parses, so columns 0, 1 and 4 must stay width,
        // height and bead, and the width and height must stay in a form ParseDimension reads.
        const int item = lv.AddItem(SharedControls::FormatDimension(w));
        lv.SetSubItem(item, 1, SharedControls::FormatDimension(h - shift));
        lv.SetSubItem(item, 2, SharedControls::FormatDimension(w - search_.lower));
        lv.SetSubItem(item, 3, SharedControls::FormatDimension(w + search_.upper));
        lv.SetSubItem(item, 4, rows(15, r).IsNull() ? std::string() : rows(15, r).Text());
    }
    if (lv.ItemCount() > 0) {
        OKButton.SetEnabled(true);
        // List rows count from 1, so this picks the first match; Select takes 0 or less as no
        // choice.
        lv.SetSelectedIndex(1);
    }
}

void FindStock::Select() {
    const int row = lv.SelectedIndex();
    if (row > 0) {
        UnitState& u = Unit();
        const double width = SharedControls::ParseDimension(lv.ListItem(row).text);
        const double height = SharedControls::ParseDimension(lv.SubItem(row, 1));
        u.DoorWidth = width;
        u.UnitHeight = height;
        u.DoorBeadChosen = false;
        if (auto* box = CurrentControl<forms::TextBox>(names::txtDoorWidth)) {
            box->SetText(basic::Str(width));
            // The handler is called directly so that the form treats the new width as one the user
            // typed and left.
            if (box->LostFocus) box->LostFocus();
        }
        SetControlText(names::cmbUnitHeight, basic::Str(height));
        SetControlText(names::DrGlass1, glass_);
        if (ProductForm* form = CurrentProductForm()) form->Display();
        // The bead goes in after LostFocus and Display have run, so the row's value replaces
        // whatever those put there.
        SetControlText(names::DrBead, lv.SubItem(row, 4));
    }
    Unload();
}

void SharedControls::FindStockDoor() {
    // The dialog is a local object. The modal Show returns once it is closed, so its handlers do
    // not run after it is gone.
    FindStock dialog;
    dialog.Show(forms::vbModal);
}

}  // namespace hubara
