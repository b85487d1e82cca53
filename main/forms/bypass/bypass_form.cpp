// The bypass forms' frame: see bypass_form.h.
#include "main/forms/bypass/bypass_form.h"

#include <algorithm>

#include "main/forms/names.h"
#include "main/library/bypass_checks.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/design_choices.h"
#include "main/library/dimensions.h"
#include "main/library/door_options.h"
#include "main/library/entry_checks.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/layout_drawings.h"
#include "main/library/live_checks.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"
#include "main/library/plan_sketch.h"
#include "main/library/price_display.h"
#include "main/library/stock_sizes.h"
#include "main/pricing/bypass_price.h"
#include "main/pricing/hardware.h"
#include "main/pricing/height_convert.h"
#include "main/pricing/stock_status.h"
#include "main/pricing/tvx_bypass.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/draw/canvas.h"
#include "platform/forms/host.h"

namespace hubara::bypass {

namespace SC = SharedControls;
using forms::ComboBox;
using forms::Label;
using forms::OptionButton;

namespace {

// A wall outage counts in a length only when the wall leans outwards.
double Outage(const std::string& text) {
    // An inward lean parses as a negative number and comes back as 0, so it cannot shorten a cut.
    const double v = SC::ParseDimensionOrZero(text);
    return v > 0 ? v : 0;
}
double Positive(double v) { return v > 0 ? v : 0; }

// The thickness codes of the Tvb heights: each 3/8 code is its 1/4 code
// with "Z" in front; the tallest code stands for both.
std::string SwitchedHeightCode(const std::string& code, const std::string& bead) {
    // Only the 1/4 codes are listed; the 3/8 ones are derived from them. "ZUN" with bead 1/4 gives
    // "UN", and "UN" with bead 3/8 gives "ZUN".
    static const char* const kQuarter[] = {"UR", "UN", "URM"};
    for (const char* q : kQuarter) {
        if (bead == "1/4" && code == std::string("Z") + q) return q;
        if (bead == "3/8" && code == q) return std::string("Z") + q;
    }
    // A code that already fits the thickness, or is not in the table, comes back unchanged.
    return code;
}

// A quantity is a whole number of units from 1 on.
bool IsQuantity(const std::string& text) {
    // Four digits at most keeps std::stoi from overflowing and lets the result, up to 9999, fit
    // the int16_t quantity.
    if (text.empty() || text.size() > 4) return false;
    // Signs, points and spaces fail here, so "-2" and "1.5" are refused before they reach stoi.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Entries such as "0" or "0000" pass the digit test and are refused here.
    return std::stoi(text) >= 1;
}

// Each bar is cut at half the turn of the corner: (180 - 135) / 2 is 22 1/2 degrees, (180 - 90) /
// 2 is 45. Anything but "135", even an empty angle, counts as 90.
std::string MiterText() { return Unit().PostAngle == "135" ? "22 1/2 deg " : "45 deg "; }

}  // namespace

forms::Label& CaptionLabel(ProductForm& f, const char* name, const char* caption,
                           forms::Control* in, bool sameRow) {
    return f.Add<Label>(name, {.in = in, .caption = caption, .sameRow = sameRow});
}

// The order matters: the second label's sameRow places it beside the first.
void PanelGlassCaptions(ProductForm& f, forms::Control* in) {
    CaptionLabel(f, "lblPanelGlass", "Panel Glass", in);
    CaptionLabel(f, "lblPanelBead", "Thickness", in, true);
}

// A cut is a sum of coefficients times the unit's dimensions plus the constant k, so a part's
// length is data in its row rather than code. Levels enter with their sign, while outages and
// plumbs count only when positive. The outages coefficient covers both walls together.
double LengthOf(const Cut& c) {
    const UnitState& u = Unit();
    return c.k + c.width * u.DoorWidth + c.height * u.UnitHeight + c.opening * u.Opening +
           c.inline1 * u.Inline1 + c.inline2 * u.Inline2 + c.return1 * u.Return1 +
           c.rise1 * u.Rise1 + c.rise2 * u.Rise2 + c.level1 * u.Slope1 + c.level2 * u.Slope2 +
           c.outages * (Outage(u.LeftWallPlumb) + Outage(u.RightWallPlumb)) +
           c.plumb1 * Positive(u.Plumb1) + c.plumb2 * Positive(u.Plumb2) + c.tjambs * u.TJambs +
           c.longer * SC::ExtraHeaderWidth();
}

WallOutages::WallOutages(ProductForm& f)
    : Frame(f.Add<forms::Frame>("fraWall", {.caption = "Wall Conditions"})),
      lblLeftWallPlumb(f.Add<Label>(std::string(names::lblLeftWallPlumb),
                                    {.in = &Frame, .caption = " Left Outage"})),
      lblRightWallPlumb(f.Add<Label>(std::string(names::lblRightWallPlumb),
                                     {.in = &Frame, .caption = "Right Outage", .sameRow = true})),
      lists(f, &Frame) {}

// Reads f.line, so it may be called only once that member is set. The block is built in place
// inside the optional, and lines without wall outages get an empty one.
std::optional<WallOutages> WallOutagesOf(BypassForm& f) {
    if (!f.line.wallOutages) return std::nullopt;
    return std::optional<WallOutages>(std::in_place, f);
}

BypassResults::BypassResults(ProductForm& f) : results(f) {}

// Adds no entries to TBoptions. Whoever fills it must follow the order of line.handleStyles,
// because the click handler goes by position.
HandleList::HandleList(ProductForm& f)
    : lblTBoptions(CaptionLabel(f, "lblTBoptions", "Handle / Towel Bar")),
      towelBars(f),
      mKnob(f.Add<ComboBox>(std::string(names::mKnob))) {
    for (ComboBox* list : {&towelBars.TBoptions, &mKnob})
        list->SetStyle(forms::ComboStyle::DropdownList);
    // The order counts: the first entry is stored as KnobChoice 1, the second as 2.
    mKnob.AddItem("Single Knob/Pull Left");
    mKnob.AddItem("Single Knob/Pull Right");
}

// An empty result makes the constructor skip WireHandles and HandleLine write no handle name.
std::optional<HandleList> HandlesOf(BypassForm& f) {
    if (!f.line.handleOptions) return std::nullopt;
    return std::optional<HandleList>(std::in_place, f);
}

// The form's name is prefix, layout digits and "f", so layout "030" gives a name ending in "030f";
// the caption ends in the same digits without the letter.
BypassForm::BypassForm(const BypassLine& l, const char* layoutDigits)
    : ProductForm(std::string(l.prefix) + layoutDigits + "f",
                  std::string(l.caption) + " " + std::string(l.prefix) + layoutDigits),
      line(l),
      layout(layoutDigits),
      HTL(Add<Label>(std::string(names::HTL), {.caption = "HEIGHT", .sameRow = true})),
      fraColor(Add<forms::Frame>("fraColor", {.caption = "Color"})),
      fraQty(Add<forms::Frame>("fraQty", {.caption = "Quantity", .sameRow = true})),
      // The notice runs on over three lines, so that the form's first column
      // stays as narrow as its boxes.
      lblmsg(Add<Label>(std::string(names::lblmsg), {.width = 4500, .height = 720})) {
    // Keeps the plain caption, because Display puts the glass thickness in front of it and needs
    // the original to start from.
    SetTag(Caption());
    lblmsg.SetWordWrap(true);
    for (ComboBox* list : {&doorGlass.DrGlass1, &finish.cmbColors, &tjambs.cmbTjambs})
        list->SetStyle(forms::ComboStyle::DropdownList);
    lblmsg.SetForeColor(draw::vbRed);
    // On lines without an adjustment cmdStiles stays null, which is why the width handler tests
    // it.
    if (line.stileAdjustment > 0) {
        cmdStiles = &Add<forms::CommandButton>("cmdStiles", {.sameRow = true});
        cmdStiles->SetToolTipText("Adjust width so door panel stiles line up in the center");
        cmdStiles->Click = [this] { AdjustStiles(); };
    }
    WireDoorUnit();
}

void BypassForm::WireDoorUnit() {
    // Several handlers keep this reference for the life of the form, so Unit() has to go on
    // returning the same object.
    UnitState& u = Unit();
    if (line.finderSetsTowelBar) {
        // The finder comes first, so the towel bar length is worked out for the width as it stands
        // after the finder call.
        stock.Command2.Click = [] {
            Commands().ShowStockFinder();
            TvxBypass::SetTbarLengthForWidth();
        };
    }
    // The entry is checked before anything is derived from the width: first the height code, then
    // the towel bar length.
    door.txtDoorWidth.LostFocus = [this] {
        SC::CheckDoorEntry(OffersLevelOpening());
        line.convertHeight();
        // A newly entered width may be adjusted once more, so the button that AdjustStiles
        // switched off comes back.
        if (cmdStiles) cmdStiles->SetEnabled(true);
        line.towelBarForWidth();
    };
    // The glass list is refilled after the conversion because on these lines the height code and
    // the glass thickness depend on each other.
    door.cmbUnitHeight.Click = [this] {
        line.convertHeight();
        if (line.beadSwitchesHeight) TvxBypass::FillDoorGlassList();
    };
    door.cmbUnitHeight.LostFocus = [this] {
        line.convertHeight();
        if (!Framed()) line.towelBarForWidth();
    };
    // A new glass drops the thickness picked by hand. The flag is cleared first so that the
    // conversion and the redraw already see it that way.
    doorGlass.DrGlass1.Click = [this, &u] {
        u.DoorBeadChosen = false;
        line.convertHeight();
        Display();
    };
    if (line.beadSwitchesHeight) {
        // The thickness and the height code move together; the bead is
        // the code's, not a hand choice.
        doorGlass.DrBead.Click = [this] {
            // The height text is written back only when the code really changes, as when "UR"
            // becomes "ZUR" for 3/8 glass.
            ComboBox& height = door.cmbUnitHeight;
            const std::string code = SwitchedHeightCode(height.Text(), doorGlass.DrBead.Text());
            if (code != height.Text()) height.SetText(code);
            TvxBypass::FillDoorGlassList();
            Display();
        };
        // Covers a thickness typed rather than picked. It is put into the standard dimension
        // format before the glass list is refilled from it.
        doorGlass.DrBead.Validate = [this](bool&) {
            ComboBox& bead = doorGlass.DrBead;
            const std::string text = SC::FormatDimension(std::string_view(bead.Text()));
            if (text != bead.Text()) bead.SetText(text);
            TvxBypass::FillDoorGlassList();
            Display();
        };
    }
    // An empty box quietly becomes 1. Any other bad entry brings up the message, goes back to 1
    // and returns the focus to the box.
    quantity.cmbQty.LostFocus = [this, &u] {
        ComboBox& qty = quantity.cmbQty;
        if (qty.Text().empty()) qty.SetText("1");
        if (!IsQuantity(qty.Text())) {
            forms::MsgBox("Quantity Entry Not Accepted", forms::vbCritical | forms::vbOKOnly,
                          "Error");
            qty.SetText("1");
            qty.SetFocus();
        }
        // Safe from a parse error because the text is by now either accepted by IsQuantity or
        // reset to "1".
        u.Qty = static_cast<int16_t>(std::stoi(qty.Text()));
    };
    // The count is used later, by the cut lengths through their tjambs coefficient and by the cut
    // sheet, so no redraw is asked for here.
    tjambs.cmbTjambs.Click = [this, &u] {
        u.TJambs = static_cast<int16_t>(basic::CInt(basic::Val(tjambs.cmbTjambs.Text())));
    };
    if (handles) WireHandles();
}

void BypassForm::WireHandles() {
    UnitState& u = Unit();
    // The handlers below refer to the list inside the optional, so handles must keep its value for
    // as long as they can run.
    HandleList& h = *handles;
    h.towelBars.TBoptions.Click = [this, &u, &h] {
        const int i = h.towelBars.TBoptions.ListIndex();
        // Covers both no selection, where the index is negative, and a list with more entries than
        // the line has styles.
        if (i < 0 || i >= static_cast<int>(line.handleStyles.size())) return;
        u.HandleStyle = line.handleStyles[static_cast<size_t>(i)];
        if (line.knobOnlyForOneKnob) {
            const int s = u.HandleStyle;
            // Only these four style codes show the knob list on such a line; any other style hides
            // it.
            h.mKnob.SetVisible(s == 1 || s == 9 || s == 14 || s == 15);
        } else {
            SC::CheckStockSize(std::string(line.prefix), 0, 0);
            h.mKnob.SetVisible(true);
        }
        // KnobChoice counts from 1 and the list from 0, so choice 2 selects entry 1. A choice of
        // 0, meaning none made yet, selects the first entry.
        h.mKnob.SetListIndex(u.KnobChoice > 0 ? u.KnobChoice - 1 : 0);
        if (line.knobOnlyForOneKnob) line.convertHeight();
        // A framed door sets the towel bar length before the redraw, a frameless one after it.
        // Display works with whatever is stored at that moment, so the two calls cannot be swapped
        // without effect.
        if (Framed()) {
            line.towelBarForWidth();
            Display();
            return;
        }
        Display();
        line.towelBarForWidth();
    };
    h.mKnob.Click = [this, &u, &h] {
        // The reverse of the step above: entry 0 is stored as 1, and no selection (-1) as 0.
        u.KnobChoice = static_cast<int16_t>(h.mKnob.ListIndex() + 1);
        Display();
    };
    const std::pair<OptionButton*, int> sizes[] = {{&h.towelBars.t18, 18},
                                                   {&h.towelBars.t20, 20},
                                                   {&h.towelBars.t24, 24},
                                                   {&h.towelBars.t27, 27}};
    for (const auto& [option, length] : sizes) {
        // Each button copies its own length into its handler, since the loop variable is gone by
        // the time of a click.
        option->Click = [this, &u, length = length] {
            u.TowelBarSize = length;
            Display();
        };
    }
}

// The stiles line up in the centre with the door narrower by the line's
// adjustment; once per width entered.
void BypassForm::AdjustStiles() {
    UnitState& u = Unit();
    // Without a usable width there is nothing to narrow. With a width of 60 and an adjustment of
    // 0.5 the box gets "59.5".
    if (u.DoorWidth > 1) {
        forms::TextBox& width = door.txtDoorWidth;
        width.SetText(basic::Trim(basic::CStr(u.DoorWidth - line.stileAdjustment)));
        // The new width was not typed by the user, so the check and the height conversion that
        // follow a typed entry are run here directly.
        SC::CheckDoorEntry(false);
        line.convertHeight();
        // Stops a second click from taking the adjustment off again; the button returns when the
        // width box next loses the focus.
        cmdStiles->SetEnabled(false);
    }
    line.towelBarForWidth();
}

// Leaf forms hold different sets of controls, so each one is looked up by name and skipped when
// absent. That lets one set-up serve all the layouts.
void BypassForm::SetUpForm() {
    if (!line.notice.empty()) lblmsg.SetCaption(std::string(line.notice));
    // Only a form that asks for the level opening invites the click.
    if (OffersLevelOpening()) {
        if (auto* open = Find<Label>(names::lblOpen))
            open->SetToolTipText("Enter Door Size then Click here!");
    }
    // Runs before the handlers below are attached, so whatever it selects in the lists does not
    // set them off.
    line.init();
    auto* left = Find<ComboBox>(names::cmbLeftWallPlumb);
    auto* right = Find<ComboBox>(names::cmbRightWallPlumb);
    // The outage lists are wired as a pair, so a form with just one of them gets neither handler.
    if (left && right) {
        StoreOutage(*left, &UnitState::LeftWallPlumb);
        StoreOutage(*right, &UnitState::RightWallPlumb);
    }
    // The outage belongs to the wall at the door's end: the panel's wall
    // stands plumb.
    auto side = [this, left, right](std::string_view name, const char* value) {
        auto* o = Find<OptionButton>(name);
        if (!o) return;
        o->Click = [this, left, right, value] {
            Unit().PanelSide = value;
            // Picking "Left" clears the left wall's outage and leaves the right one as it is. The
            // box and the stored text are both set, so the two agree without relying on the list's
            // click.
            ComboBox* own = std::string(value) == "Left" ? left : right;
            if (own) {
                own->SetText("0");
                (own == left ? Unit().LeftWallPlumb : Unit().RightWallPlumb) = "0";
            }
            Display();
        };
    };
    side(names::optPnlLeft, "Left");
    side(names::optPnlRight, "Right");
    auto post = [this](std::string_view name, const char* value) {
        if (auto* o = Find<OptionButton>(name)) {
            o->Click = [this, value] {
                Unit().PostAngle = value;
                Display();
            };
        }
    };
    post(names::optPost90, "90");
    post(names::optPost135, "135");
    // Only stores the tick as a flag; no redraw follows.
    if (auto* one = Find<forms::CheckBox>(names::ckOnePanel))
        one->Click = [one] { Unit().OnePanel = one->Value() == forms::vbChecked; };
    // A framed door starts on its first handle option.
    if (Framed() && handles) handles->towelBars.TBoptions.SetListIndex(0);
}

void BypassForm::StoreOutage(ComboBox& list, std::string UnitState::*field) {
    // "Plumb" is stored as "0", because OutageNotes compares the text with "0" and LengthOf parses
    // it as a number.
    list.Click = [&list, field] { Unit().*field = list.Text() == "Plumb" ? "0" : list.Text(); };
}

void BypassForm::SetDefaults() {
    // A jamb count already in the box is kept; the default fills an empty one.
    if (tjambs.cmbTjambs.Text().empty()) tjambs.cmbTjambs.SetText("0");
    if (auto* o = Find<OptionButton>(names::optPnlLeft)) o->SetValue(true);
    if (auto* o = Find<OptionButton>(names::optPost90)) o->SetValue(true);
}

// The order carries the results: opening first, then door glass, panel sizes, areas, captions,
// checks and drawing. Each later step reads values the earlier ones stored in the unit, so moving
// one would make it work on the previous pass's numbers.
void BypassForm::Display() {
    UnitState& u = Unit();
    SC::ResetErrorBoxes();
    line.displayStock();
    u.Opening = TotalOpening();
    if (auto* open = Find<Label>(names::OPEN1)) open->SetCaption(SC::FormatDimension(u.Opening));
    HTL.SetCaption(SC::FormatDimension(u.UnitHeight));
    // Built from the Tag and not from the current caption, otherwise another thickness would pile
    // up in front on each pass.
    if (line.thicknessCaption) SetCaption(doorGlass.DrBead.Text() + "\" " + Tag());
    line.doorGlass();
    // Must precede SqFtGlass, which multiplies the panel sizes stored here.
    SizePanels();
    if (OffersLevelOpening()) u.LevelOpening = u.Opening;
    SqFtGlass();
    const struct {
        std::string_view label;
        const char *plain, *prefix;
        double value;
    } conditions[] = {{names::lblPlm1, "Plumb", "P ", u.Plumb1},
                      {names::lblPlm2, "Plumb", "P ", u.Plumb2},
                      {names::lblLev1, "Level", "S ", u.Slope1},
                      {names::lblLev2, "Level", "S ", u.Slope2}};
    // A zero condition shows the bare word, "Plumb" or "Level"; any other value shows its letter
    // and the dimension, so a plumb of 1 starts with "P ". Labels the form lacks are passed over.
    for (const auto& c : conditions) {
        if (auto* l = Find<Label>(c.label))
            l->SetCaption(c.value == 0 ? std::string(c.plain)
                                       : c.prefix + SC::FormatDimension(c.value));
    }
    ShowWallOutages();
    if (auto* bar = Find<Label>(names::lblTB1))
        SC::UpdateTowelBarLabel(TextOf(names::PG1W), u.TowelBar1, *bar);
    LiveErrors();
    SC::DrawPlan();
    SC::ShowErrorBoxes();
}

void BypassForm::ShowWallOutages() {
    auto* left = Find<ComboBox>(names::cmbLeftWallPlumb);
    auto* right = Find<ComboBox>(names::cmbRightWallPlumb);
    // Forms without both lists, or without the panel side buttons, keep whatever visibility they
    // have.
    if (!left || !right || !Find(names::optPnlLeft)) return;
    // Any side other than "Left" counts as right. Only the wall opposite the panel keeps its
    // outage list and label visible.
    const bool panelLeft = Unit().PanelSide == "Left";
    left->SetVisible(!panelLeft);
    // Get is used here without a test because WallOutages builds the labels together with the
    // lists.
    Get<Label>(names::lblLeftWallPlumb).SetVisible(!panelLeft);
    right->SetVisible(panelLeft);
    Get<Label>(names::lblRightWallPlumb).SetVisible(panelLeft);
}

// n = 1 means the first panel and any other number the second. Without a size both the stored
// values and the captions go to 0, so an old panel no longer counts in the areas.
void BypassForm::SetPanelGlass(int n, bool sized, double width, double height) {
    UnitState& u = Unit();
    double& w = n == 1 ? u.PanelGlass1Width : u.PanelGlass2Width;
    double& h = n == 1 ? u.PanelGlass1Height : u.PanelGlass2Height;
    w = sized ? width : 0;
    h = sized ? height : 0;
    if (auto* l = Find<Label>(names::PanelGlassWidth(n)))
        l->SetCaption(sized ? SC::FormatDimension(width) : "0");
    if (auto* l = Find<Label>(names::PanelGlassHeight(n)))
        l->SetCaption(sized ? SC::FormatDimension(height) : "0");
}

void BypassForm::SqFtGlass() {
    UnitState& u = Unit();
    // Rounding comes first so that areas and edge lengths use the rounded sizes.
    SC::RoundGlassSizes();
    // Two lites, with square inches turned into square feet: 27 by 64 gives 1728 x 2 / 144 = 24.
    u.DoorSqFt = u.DoorGlassWidth * u.DoorGlassHeight * 2 / 144;
    u.PanelSqFt =
        (u.PanelGlass1Width * u.PanelGlass1Height + u.PanelGlass2Width * u.PanelGlass2Height) / 144;
    // True when the door glass counts towards edge work and holes: for a door alone, or when both
    // the panel glass and the door glass read "KD".
    bool doorCounted = Kind() == PriceKind::DoorOnly;
    if (doorCounted) {
        u.KdSqFt = u.DoorSqFt;
    } else if (TextOf(names::PnGlass1) == "KD") {
        u.KdSqFt = u.PanelSqFt;
        if (TextOf(names::DrGlass1) == "KD") {
            u.KdSqFt += u.DoorSqFt;
            doorCounted = true;
        }
    }
    // The full edge of two lites, 2 x 2 x (width + height): 27 by 64 gives 364 inches. Framed
    // doors are left out.
    if (doorCounted && !Framed()) u.DoorEdgeLength = 4 * u.DoorGlassWidth + 4 * u.DoorGlassHeight;
    // Adds to the running count instead of setting it, as does the towel bar line below it.
    if (doorCounted || !line.holesOnlyWithDoorGlass) u.DoorHoleCount += line.doorHoles();
    if (Find(names::lblTB1)) u.DoorHoleCount += TvxBypass::TowelBarHoleCount();
    MoreGlassTotals();
}

void BypassForm::LiveErrors() {
    SC::CheckBypassUnit();
    PanelFindings();
    // A door sold alone has no panel glass to check.
    if (Kind() != PriceKind::DoorOnly) SC::CheckPanelGlass();
    SC::CheckAvailability();
    LastFindings();
    SC::ShowErrorBoxes();
}

void BypassForm::StockTest() { line.stockCheck(); }

void BypassForm::lblOpen_Click() {
    // The question needs the inline box, so on a form without one the click does nothing.
    if (auto* box = Find<forms::TextBox>(names::txtInline)) SC::AskLevelOpening(*box);
}

void BypassForm::Price_Click() {
    UnitState& u = Unit();
    SC::ClearPriceState();
    // Reset before pricing, so that no adder, markup or contract flag from an earlier price
    // carries over into this one.
    u.FabAdder = u.PanelMarkup = 0;
    u.ContractPriceUsed = false;
    CheckErrors();
    // An error line stops the run: no price and no percentage from the
    // cleared values.
    if (u.HeightInvalid == 1) return;
    line.stockCheck();
    // The table is indexed by the value of Kind, so its entries must stand in the order of the
    // PriceKind enumerators.
    line.price[static_cast<int>(Kind())]();
    // On such a line the door-alone price routine has the last word and only the frame's caption
    // is set here; otherwise ShowListPrice works out the total.
    if (Kind() == PriceKind::DoorOnly && !line.formPricesDoorAlone) {
        SC::ShowListPriceCaption();
    } else {
        ShowListPrice();
    }
    if (TextOf(names::DrGlass1) == "KD" || TextOf(names::PnGlass1) == "KD")
        SC::OfferGlassCostCalculation();
}

void BypassForm::ShowListPrice() {
    UnitState& u = Unit();
    SC::ShowListPriceCaption();
    const bool doorAlone = Kind() == PriceKind::DoorOnly;
    // An empty result differs from 0: it keeps the extra percentage out of the breakdown
    // altogether, while a 0 is passed on.
    const std::optional<double> extra = ExtraPercent();
    u.PanelMarkup = extra.value_or(0);
    // The lines without the Qt and edge addenda leave both out of the price.
    const double dollars = line.holeAdder ? u.HoleAdder : line.qtAndEdgeAdders ? u.QtAdder : 0;
    const double edge = line.qtAndEdgeAdders ? u.EdgeAdder : 0;
    // ApplyContractPrice is tried only on lines that have contract prices. When it returns false
    // the normal markups apply.
    if (line.contractPrice && BypassPrice::ApplyContractPrice()) {
        // The contract price is the customer's whole price for the door.
        u.OptionAdder = 0;
        // No percentage is applied to a contract price; just the edge and fabrication adders go on
        // top.
        u.ListPrice = u.BasePrice + edge + u.FabAdder;
    } else {
        // The percentages are added together, not compounded: a base of 1000 with 0.10 for glass
        // and 0.05 for size gives 1150, and the dollar adders follow. A door alone takes no size
        // markup.
        const double percent = u.GlassMarkup + (doorAlone ? 0 : u.SizeMarkup) + u.PanelMarkup;
        u.ListPrice = u.BasePrice * (1 + percent) + u.OptionAdder + dollars + u.PanelGlassAdder +
                      edge + u.FabAdder;
    }
    SC::PriceBreakdown b;
    // The breakdown repeats the parts of the sum above under the same conditions, so a term
    // changed there has to be changed here too.
    b.OhNs = u.GlassMarkup;
    if (!doorAlone) b.Os = u.SizeMarkup;
    if (extra) b.Xp = *extra;
    b.CpTb = u.OptionAdder;
    // The same amount goes under Hl or Qt, depending on which adder the line uses; a line with
    // neither sets neither.
    if (line.holeAdder || line.qtAndEdgeAdders) (line.holeAdder ? b.Hl : b.Qt) = dollars;
    b.Gl = u.PanelGlassAdder;
    if (line.qtAndEdgeAdders) b.EdMt = u.EdgeAdder;
    b.Nc = u.FabAdder;
    SC::ShowPrice(b);
}

// The line's own plan is built first and the leaf form's panel elements are added after it.
void BypassForm::setPanels() {
    line.plan();
    AddPanelElements();
}

PlanElement BypassForm::Element(const char* kind, double width, double height, int direction,
                                double rise1, double rise2, int angle) const {
    PlanElement e;
    e.Kind = kind;
    e.Width = static_cast<float>(width);
    e.Height = static_cast<float>(height);
    e.FullHeight = static_cast<float>(Unit().PlanCoordinates[8]);
    e.Rise1 = static_cast<float>(rise1);
    e.Rise2 = static_cast<float>(rise2);
    e.Direction = direction;
    e.Angle = static_cast<int16_t>(angle);
    return e;
}

int BypassForm::PanelDirection() { return SC::OtherSideIndex(); }

void BypassForm::CsLayout() {
    const UnitState& u = Unit();
    // The false argument goes with text that should run on, so jamb count, notes and handle can
    // share one line.
    if (u.TJambs > 0) SC::AddCutSheetText(std::to_string(u.TJambs) + " Tapered Jambs-  ", false);
    NotesBeforeHandle();
    HandleLine();
    NotesAfterHandle();
    // When HandleLine did not end the line itself, this empty one does, before the drawing is
    // added.
    if (!HandleLineBreaks()) SC::AddCutSheetLine("");
    SC::AddLayoutDrawing(LayoutKey());
}

// False in one case alone: a line without handle options, on a buttress layout, that breaks after
// its notes. The notes then continue on the handle's line.
bool BypassForm::HandleLineBreaks() const {
    return line.handleOptions || !(OnButtress() && line.breakAfterButtressNotes);
}

// For example, a door width of 60 with one inline of 12 gives 72. A missing panel must have width
// 0.
double BypassForm::TotalOpening() const {
    const UnitState& u = Unit();
    return u.DoorWidth + u.Inline1 + u.Inline2;
}

// Decided by the layout digits alone, so a new buttress layout has to be added here.
bool BypassForm::OnButtress() const {
    return layout == "030" || layout == "050" || layout == "060" || layout == "070";
}

void BypassForm::HandleLine() {
    const UnitState& u = Unit();
    std::string text = handles ? handles->towelBars.TBoptions.Text() : std::string();
    const auto& withLength = line.handleLineWithLength;
    // Styles on the line's list also get the bar length, such as - 24" after the handle's name.
    if (std::find(withLength.begin(), withLength.end(), u.HandleStyle) != withLength.end())
        text += " - " + SC::FormatDimension(u.TowelBarSize) + "\"";
    if (HandleLineBreaks())
        SC::AddCutSheetLine(text);
    else
        SC::AddCutSheetText(text, false);
}

void BypassForm::ValueNote(std::string_view text, double value) {
    if (value != 0) SC::AddCutSheetText(std::string(text) + SC::FormatDimension(value), false);
}

void BypassForm::OutageNotes() {
    const UnitState& u = Unit();
    // Compares text, not numbers, so a plumb wall must be stored exactly as "0" to stay off the
    // sheet.
    if (u.LeftWallPlumb != "0") SC::AddCutSheetText(" L Wall Out:" + u.LeftWallPlumb, false);
    if (u.RightWallPlumb != "0") SC::AddCutSheetText(" R Wall Out:" + u.RightWallPlumb, false);
}

void BypassForm::Cutsheet() {
    UnitState& u = Unit();
    SC::AddExtrusionHeader();
    // Has to run before the stock test below, because it may change the SizeClass that test reads.
    StockKit();
    WriteRows(Rows());
    const int leaves = OnePanel() ? 1 : 2;
    const bool stockDoor = u.SizeClass == "Stock Door";
    // A stock door normally comes with its glass, so no door glass is listed for it; with "KD"
    // glass it still is.
    const bool suppliedStockDoor = TextOf(names::DrGlass1) != "KD" && stockDoor;
    if (Framed()) {
        if (!stockDoor) {
            line.buildDoor(leaves);
            SC::AddCutSheetLine("");
        }
        SC::AddGlassHeader();
        // The pieces and their count describe one sheet and are cleared together, so printing
        // again does not add to the last list.
        u.GlassPieces.clear();
        u.GlassPieceCount = 0;
        // Framed doors pass zero outages for the glass, while the frameless branch passes the
        // walls' real ones.
        TvxBypass::AddBypassGlassPieces("0", "0");
        if (!suppliedStockDoor) FramedDoorGlassLine(leaves);
    } else {
        SC::AddGlassHeader();
        u.GlassPieces.clear();
        u.GlassPieceCount = 0;
        TvxBypass::AddBypassGlassPieces(u.LeftWallPlumb, u.RightWallPlumb);
        if (line.stockDoorKeepsGlass || !suppliedStockDoor)
            TvxBypass::AddDoorGlassLines(TextOf(names::DGW), TextOf(names::DGH),
                                         doorGlass.DrBead.Text());
    }
    WriteGlass();
    SC::AddCutSheetLine("");
    SC::AddCutSheetLine("HARDWARE (QTY):");
    // A single replacement panel skips the line's door hardware; the form's panel hardware is
    // written in either case.
    if (!OnePanel()) line.hardware();
    PanelHardware();
    SC::AddCutSheetLine("");
}

// One lite a leaf; a replacement panel glazes half the vinyl.
void BypassForm::FramedDoorGlassLine(int leaves) {
    const std::string w = TextOf(names::DGW), h = TextOf(names::DGH);
    const double perimeter = SC::ParseDimensionOrZero(w) + SC::ParseDimensionOrZero(h);
    // Width plus height over 3 is the full edge of two lites in feet, over 6 that of one. A 24 by
    // 66 lite gives 90: 31 feet for two leaves, 16 for one. Adding 1 before the cut-off covers any
    // part of a foot.
    const int feet = static_cast<int>(perimeter / (leaves == 1 ? 6 : 3) + 1);
    SC::AddDoorGlassLine(Unit().Qty * leaves, w, h, doorGlass.DrBead.Text(), feet,
                         line.handleOptions && Unit().HandleStyle != 0 ? 2 : 0, "");
}

void BypassForm::StockKit() {
    // On these lines a stock size is still built from parts, so Cutsheet must not take its stock
    // door paths.
    if (!line.stockDoorKeepsGlass) Unit().SizeClass = "Non-Stock Door";
}

void BypassForm::WriteRows(const std::vector<Row>& rows) {
    const UnitState& u = Unit();
    const std::string finish = Hardware::FinishDigit(u.FinishIndex);
    auto part = [&](const std::string& role) {
        // An unknown part keeps an empty code; adding the finish digit would make it look like a
        // real one.
        const std::string code = SC::PartCode("Bypass " + role, line.prefix);
        return code.empty() ? code : code + finish;
    };
    for (const Row& r : rows) {
        // A row without a condition is written every time.
        if (r.when && !r.when()) continue;
        const std::string role = r.role;
        // Some roles are markers that run a whole step, and an empty one is a blank line. They are
        // tested first, so only real part names reach the lookup at the end.
        if (role == kHandleRows) {
            line.handleParts();
        } else if (role == kTaperedJambs) {
            // Quantity times jambs per unit: 2 units with 3 jambs each make 6.
            if (u.TJambs > 0)
                SC::AddPartLine(u.Qty * u.TJambs, part("TAPERED JAMB"), "TAPERED JAMB", 0,
                                "68 9/16");
        } else if (role == kMullion) {
            SC::AddMullionParts();
        } else if (role == kStockDoor) {
            // Must run before StockCode is read in the lines below.
            LmoDoorPrint::BuildStockCode();
            SC::AddCutSheetLine("");
            SC::AddCutSheetLine("****** Use Stock Door ******  " + u.StockCode);
            SC::AddAllocationRecord(1, u.StockCode, 0, "");
        } else if (role == kReturnBar) {
            if (u.TowelBar1 > 0)
                SC::AddPartLine(u.Qty, Hardware::TowelBarPart(u.TowelBar1),
                                std::to_string(u.TowelBar1) + SC::TowelBarKindText(), 0, "");
        } else if (role.empty()) {
            SC::AddCutSheetLine("");
        } else {
            std::string note;
            // The near miter is at the panel's side and the far one at the opposite hand, so the
            // note changes with PanelSide.
            if (r.note == Note::MiterNear) note = MiterText() + u.PanelSide + " end";
            if (r.note == Note::MiterFar) note = MiterText() + SC::OppositeHand() + " end";
            if (r.note == Note::SillVinyl)
                note = "Insert sill vinyl " + SC::PartCode("Bypass Sill Vinyl", line.prefix);
            SC::AddPartLine(r.per * u.Qty, part(role), role, LengthOf(r.cut), note);
        }
    }
}

// One sill a unit, as long as the door width less the line's deduction: width 60 with a deduction
// of 0.5 gives 59.5.
Row BypassForm::SillRow() const {
    return {"SILL",
            1,
            {.k = -line.sillDeduction, .width = 1},
            line.sillVinyl ? Note::SillVinyl : Note::None};
}

// Works on its own copy of the door rows and returns the joined list, so the caller's rows stay as
// they were.
std::vector<Row> BypassForm::DoorThenPanels(std::vector<Row> rows,
                                            const std::vector<Row>& panels) const {
    if (line.handleRowsAfterSill) {
        auto sill = std::find_if(rows.begin(), rows.end(),
                                 [](const Row& r) { return std::string_view(r.role) == "SILL"; });
        auto bars = std::find_if(rows.begin(), rows.end(), [](const Row& r) {
            return std::string_view(r.role) == kHandleRows;
        });
        // Moves the handle row to just behind the sill and shifts the rows between down by one:
        // sill, A, handle becomes sill, handle, A. A handle row already ahead of the sill stays
        // put.
        if (sill != rows.end() && bars != rows.end() && bars > sill)
            std::rotate(sill + 1, bars, bars + 1);
    }
    // A frameless door lists the mullion with the door parts, before the blank line; a framed one
    // lists it after the panels, with a blank line of its own.
    if (!Framed()) rows.push_back({kMullion});
    rows.push_back({""});
    rows.insert(rows.end(), panels.begin(), panels.end());
    if (Framed()) {
        rows.push_back({kMullion});
        rows.push_back({""});
    }
    return rows;
}

void BypassForm::MoveToFront(std::vector<Row>& rows, std::string_view role) {
    auto it =
        std::find_if(rows.begin(), rows.end(), [role](const Row& r) { return r.role == role; });
    // The rotation keeps the order of the other rows, and a role not in the list changes nothing.
    if (it != rows.end()) std::rotate(rows.begin(), it, it + 1);
}

void BypassForm::WriteGlass() {
    const UnitState& u = Unit();
    for (const PanelGlass& g : PanelGlasses()) {
        // Counts one for every 3 inches plus one to start: a width of 24 gives 9. The height count
        // first takes off the rise the panel stands on.
        const int h = basic::CInt(g.countWidth / 3 + 1);
        const int v = basic::CInt((u.UnitHeight - g.countRise) / 3 + 1);
        const std::string w = TextOf(names::PanelGlassWidth(g.glass));
        const std::string ht = TextOf(names::PanelGlassHeight(g.glass));
        // Only the drawing takes the side, level, plumb and towel bar; the plain line has just
        // sizes, counts and edge.
        if (g.drawn)
            SC::AddPanelDrawing(g.side, w, ht, g.level, static_cast<float>(g.plumb), h, v, g.edge,
                                g.towelBar);
        else
            SC::AddPanelGlassLine(w, ht, h, v, g.edge);
    }
}

void BypassForm::HardwarePart(const char* role, bool finished, int count) {
    std::string code = SC::PartCode(role, line.prefix);
    // As in WriteRows, a part without a code gets no finish digit.
    if (finished && !code.empty()) code += Hardware::FinishDigit(Unit().FinishIndex, -1);
    SC::AddHardwareLine(code, count);
}

void BypassForm::PostFindings() const {
    const int f = Unit().FinishIndex;
    // Finish indexes 0, 2 and 6 are the ones a 135 post comes in; any other gives the finding.
    if (Unit().PostAngle == "135" && f != 0 && f != 2 && f != 6)
        SC::AddError("! 135 post not available in this color.");
}

// Reads a label's caption or another control's text by name. A control the form lacks gives an
// empty string, so tests such as "KD" simply fail there.
std::string BypassForm::TextOf(std::string_view name) const {
    forms::Control* c = Find(name);
    if (!c) return {};
    return c->Get(c->DefaultProperty() == "Caption" ? "Caption" : "Text").value_or("");
}

// A box the form does not have counts as not ticked.
bool BypassForm::Ticked(std::string_view name) const {
    auto* c = Find<forms::CheckBox>(name);
    return c && c->Value() == forms::vbChecked;
}

void BypassForm::Form_Unload(bool& cancel) {
    ProductForm::Form_Unload(cancel);
    // The special height is kept outside the form, so it is dropped here and does not carry over
    // to the next one.
    HeightConvert::ForgetSpecialHeight();
}

void BypassForm::Form_MouseMove(int button, int shift, double x, double y) {
    ProductForm::Form_MouseMove(button, shift, x, y);
    // Set after the shared handler has run, so the notice ends up red whatever that does to label
    // colours.
    lblmsg.SetForeColor(draw::vbRed);
}

}  // namespace hubara::bypass
