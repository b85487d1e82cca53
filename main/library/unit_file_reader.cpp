// The unit data file reader: see unit_file.h. Each step restores one value
// as a user's entry would (setting a control runs its handlers); a step
// whose element, control or value is missing or refused is skipped.
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <tuple>
#include <utility>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/dimensions.h"
#include "main/library/order_header.h"
#include "main/library/unit_file.h"
#include "main/library/xml_helpers.h"
#include "main/pricing/tvx_bypass.h"
#include "main/state/quote_store.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/paths.h"
#include "suite/loaded_unit_file.h"

namespace hubara::UnitDBase {

using std::string;

// One shared set of steps. ReadGlass runs the fill of the door glass list through it and does not
// call TvxBypass directly.
ReaderSteps& Reader() {
    static ReaderSteps steps;
    return steps;
}

namespace {

// The values of one file, by element name.
class UnitXml {
  public:
    // Keeps a reference, not a copy, so the document has to outlive this object; ReadUnitXml
    // declares the document first for that reason.
    explicit UnitXml(const pugi::xml_document& doc) : doc_(doc) {}
    // Finds the element at any depth. This is the way to tell a missing element from an empty one,
    // since Text gives an empty string for both.
    bool Has(const string& name) const {
        return static_cast<bool>(SharedControls::FirstElementNamed(doc_, name));
    }
    // An element of the unit itself, not of a record below it (an
    // allocation has a Color of its own).
    bool HasOwn(const string& name) const {
        // Looks among the direct children of the root only, so the Color of an allocation does not
        // pass for the unit's finish.
        return static_cast<bool>(doc_.document_element().child(name.c_str()));
    }
    // The element's text without "amp;"; empty for a missing element.
    string Text(const string& name) const {
        // Undoes an ampersand that was escaped twice: "A &amp;amp; B" in the file is parsed to "A
        // &amp; B" and ends as "A & B".
        pugi::xml_node e = SharedControls::FirstElementNamed(doc_, name);
        return e ? basic::Replace(e.text().get(), "amp;", "") : string();
    }

  private:
    const pugi::xml_document& doc_;
};

template <class Body>
void Step(Body&& body) {
    // The body runs at once, so capturing locals by reference is fine. An error ends this one step
    // and reading goes on with the next, but whatever the body had already changed stays changed.
    basic::IgnoringErrors(body);
}

void SetNumber(const string& text, double& field) {
    // Empty or non-numeric text leaves the field as it was, so a missing element does not reset a
    // number to 0.
    if (basic::IsNumeric(text)) field = basic::CDbl(text);
}
void SetWhole(const string& text, int16_t& field) {
    // The field is assigned only after both conversions have succeeded, so a number that does not
    // fit leaves the old value. That error does leave this function, which is why the callers wrap
    // it in Step.
    if (basic::IsNumeric(text)) field = basic::CInt(basic::CDbl(text));
}
void SetYesNo(const string& text, bool& field) {
    // Reads the writer's -1 and 0 as well as the words True and False. Other texts, the empty one
    // included, leave the field alone.
    if (text == "-1" || basic::EqualsNoCase(text, "True")) field = true;
    if (text == "0" || basic::EqualsNoCase(text, "False")) field = false;
}
double DimensionOf(const string& text) {
    // Empty stands for 0, as DimensionText writes it. Other text goes to the parser, whose errors
    // the caller has to catch with Step.
    return text.empty() ? 0 : SharedControls::ParseDimension(text);
}

// A check box's state; an option button in its place is ticked by any
// state but 0.
void SetCheck(std::string_view name, int value) {
    forms::Control* c = CurrentControl(name);
    // A missing control comes back as null, both casts then give null, and nothing happens. The
    // option button branch mirrors CheckValue in the writer, which stores a set option button as
    // 1.
    if (auto* box = dynamic_cast<forms::CheckBox*>(c)) box->SetValue(value);
    if (auto* opt = dynamic_cast<forms::OptionButton*>(c)) opt->SetValue(value != 0);
}
// The index picks one member of a control group such as optThold or OptHeader; the default of -1
// is for a control that stands alone.
void TickOption(std::string_view name, int index = -1) {
    if (auto* opt = dynamic_cast<forms::OptionButton*>(CurrentControl(name, index)))
        opt->SetValue(true);
}
void EnterText(std::string_view name, const string& text) {
    forms::Control* c = CurrentControl(name);
    if (auto* box = dynamic_cast<forms::TextBox*>(c)) box->SetText(text);
    if (auto* combo = dynamic_cast<forms::ComboBox*>(c)) {
        // Picked as a person picks it: the list's Click runs once, also for
        // a dropdown combo (whose text runs only Change) and for a list
        // already showing the value, since the unit state, reset before the
        // form loaded, learns the choice only from that handler.
        const bool clicks = combo->IsDropdownList() && combo->Text() != text;
        // A dropdown list that shows "Left" and gets "Right" runs its Click from SetText. If it
        // already shows "Right", or if it is an editable combo, the line below fires the Click
        // instead.
        combo->SetText(text);
        if (!clicks) combo->Fire(combo->Click);
    }
}
bool BoxIsEmpty(std::string_view name) {
    forms::Control* c = CurrentControl(name);
    // A missing control counts as not empty. ReadMeasures then goes on to EnterText, which does
    // nothing for it.
    return c && c->Get("Text").value_or(string()).empty();
}
void SetCaption(std::string_view name, const string& caption) {
    forms::Control* c = CurrentControl(name);
    if (auto* label = dynamic_cast<forms::Label*>(c)) label->SetCaption(caption);
    if (auto* button = dynamic_cast<forms::ButtonControl*>(c)) button->SetCaption(caption);
}
void SetListIndex(std::string_view name, int index) {
    if (auto* list = dynamic_cast<forms::ListControl*>(CurrentControl(name)))
        list->SetListIndex(index);
}

// Ticks the option the text names, from pairs of text and option name.
void TickNamed(const string& text,
               std::initializer_list<std::pair<const char*, std::string_view>> pairs) {
    // The comparison is exact, and a text without a match leaves the options as the form set them.
    // The option is copied into the lambda under its own name because a structured binding cannot
    // be captured directly in C++17.
    for (const auto& [value, option] : pairs)
        if (text == value) Step([&, option = option] { TickOption(option); });
}

// A check box from the element's text as a whole number; a missing element
// leaves it.
void CheckFromElement(const UnitXml& x, const char* element, std::string_view box) {
    // Leaves the box as the form loaded it when the element is missing or its text is no number.
    // The checks in ReadRest differ: there a missing element counts as a value.
    if (!x.Has(element)) return;
    Step([&] {
        const string t = x.Text(element);
        if (basic::IsNumeric(t)) SetCheck(box, basic::CInt(basic::CDbl(t)));
    });
}

void ReadHeader(const UnitXml& x) {
    UnitState& u = Unit();
    // Texts are assigned without asking whether the element exists, so a missing one empties the
    // field, while the two factors below keep their old value.
    u.CustomerName = x.Text("CustomerN");
    u.CustomerNumber = x.Text("Customer");
    u.FactorCode = x.Text("Factor");
    SetNumber(x.Text("HvnFactor"), u.HvnFactor);
    SetNumber(x.Text("LmFactor"), u.LmFactor);
    const std::pair<const char*, string*> texts[] = {
        {"City", &u.City},
        {"State", &u.State},
        {"Entered", &u.Entered},
        {"Part", &u.PartNumber},
        {"Order", &u.OrderNumber},
        {"BuildDate", &u.BuildDate},
        {"ShipDate", &u.ShipDate},
        {"ShipVia", &u.ShipVia},
        {"strComment", &u.Comments},
        {"Complaint", &u.Complaint},
        {"ReturnEmail", &u.ReturnEmail},
    };
    for (const auto& [element, field] : texts) *field = x.Text(element);
    // Each position is set to 0 before its element is tried, because the writer leaves out counts
    // below 1; otherwise a count from the unit loaded before would remain.
    for (size_t i = 0; i < u.ExtraHardware.size(); ++i) {
        const string t = x.Text("xHardware" + std::to_string(i));
        u.ExtraHardware[i] = 0;
        Step([&] { SetWhole(t, u.ExtraHardware[i]); });
    }
    // Set last, because the labels show the fields that were just filled.
    SetCaption(names::Label21, u.CustomerName);
    SetCaption(names::Label22, u.OrderNumber);
    SetCaption(names::Label23, u.ShipVia);
    SetCaption(names::Label24, u.BuildDate);
}

void ReadOptions(const UnitXml& x) {
    UnitState& u = Unit();
    Step([&] { SetWhole(x.Text("Qty"), u.Qty); });
    // The box gets the number from the state and not the raw text, so a Qty that could not be read
    // shows the value still in force.
    Step([&] { EnterText(names::cmbQty, basic::Str(u.Qty)); });
    const string style = x.Text("Style");
    // Whole texts are compared, so "Framed Bypass" and "Halvern Framed" do not tick optFramed.
    if (style == "Framed") Step([] { TickOption(names::optFramed); });
    if (style == "Frameless" || style == "Semi-Frameless")
        Step([] { TickOption(names::optFrameless); });
    CheckFromElement(x, "KVJ164", names::ck164);
    CheckFromElement(x, "noDoor", names::optNoDoor);
    CheckFromElement(x, "onePanel", names::ckOnePanel);
    // Stored before ckQXT is set, because setting the box runs its handlers, and they should find
    // the file's choice already in place.
    Step([&] { SetWhole(x.Text("ckQXTW"), u.CoatingWashChoice); });
    CheckFromElement(x, "ckQXT", names::ckQXT);
    CheckFromElement(x, "CapEdge", names::ckCapEdge);
    Step([&] { SetWhole(x.Text("Tjambs"), u.TJambs); });
    Step([&] { EnterText(names::cmbTjambs, basic::Str(u.TJambs)); });
    const string thold = x.Text("THold");
    // The reverse of ThresholdPart. The codes stand for members of optThold, and an empty or
    // unknown code leaves the group alone.
    const std::pair<const char*, int> tholds[] = {{"116", names::kThold116},
                                                  {"119", names::kThold119},
                                                  {"124", names::kThold124},
                                                  {"No", names::kTholdNone}};
    for (const auto& [code, index] : tholds)
        if (thold == code) Step([&, index = index] { TickOption(names::optThold, index); });
    const string header = x.Text("HeaderPiece");
    // The number is also the index in the group, so "4" ticks OptHeader number 4. Testing the text
    // first means that the conversion only ever gets one of these three.
    if (header == "1" || header == "2" || header == "4")
        Step([&] { TickOption(names::OptHeader, basic::CInt(header)); });
    TickNamed(x.Text("Hinge"), {{"Right", names::optHngRight}, {"Left", names::optHngLeft}});
    TickNamed(x.Text("DLoc"), {{"Right", names::optDrRight},
                               {"Left", names::optDrLeft},
                               {"Center", names::optDrCenter},
                               {"Wall", names::optDrWall}});
    TickNamed(x.Text("RtnLoc"), {{"Left", names::optRtnLeft}, {"Right", names::optRtnRight}});
    TickNamed(x.Text("Panel"), {{"Right", names::optPnlRight}, {"Left", names::optPnlLeft}});
    TickNamed(x.Text("Post"),
              {{"90", names::optPost90}, {"135", names::optPost135}, {"ADJ", names::optPostAdj}});
    // Anything but "1", a missing element included, clears the box; CheckFromElement would have
    // left it alone.
    Step([&] { SetCheck(names::ckAngButt, x.Text("AngBut") == "1" ? 1 : 0); });
    // Asks HasOwn because Text searches at any depth: in a file without a finish it would find the
    // Color of an allocation, say "R", and enter that. When the unit has its own Color, it stands
    // before the allocations and is found first.
    if (x.HasOwn("Color")) Step([&] { EnterText(names::cmbColors, x.Text("Color")); });
    // The finish index is not stored in the file; it comes from the handlers that run when
    // cmbColors is entered just above. This test therefore has to stay after that step. Index 6 is
    // "Custom Painted" in FinishName.
    if (u.FinishIndex == 6) {
        u.CustomColor = x.Text("CusColor");
        Step([&] { EnterText(names::txtColor, u.CustomColor); });
    }
}

void ReadMeasures(const UnitXml& x) {
    UnitState& u = Unit();
    if (x.Has("UnitHeight")) {
        Step([&] { EnterText(names::cmbUnitHeight, x.Text("UnitHeight")); });
        // Assigned after the box is entered, so the height from the file stands whatever the box's
        // handlers made of it. AskStockHeight compares this value later.
        u.UnitHeight = basic::Val(x.Text("UnitHeight"));
    }
    if (x.Has("DoorHt")) u.DoorHeight = basic::Val(x.Text("DoorHt"));
    // Each row ties an element to its box on the form and to its field in the state. ShortSide and
    // TopOpen belong to Fhd035gf but are restored for every form, just as they are written.
    const std::tuple<const char*, std::string_view, double*> measures[] = {
        {"Door", names::txtDoorWidth, &u.DoorWidth},
        {"Inline", names::txtInline, &u.Inline1},
        {"Inline2", names::txtInline2, &u.Inline2},
        {"Inline3", names::txtInline3, &u.Inline3},
        {"Inline4", names::txtInline4, &u.Inline4},
        {"Return1", names::txtReturn1, &u.Return1},
        {"Return2", names::txtReturn2, &u.Return2},
        {"Rise", names::txtRise, &u.Rise1},
        {"Rise2", names::txtRise2, &u.Rise2},
        {"ShortSide", names::txtShort, &Fhd035gf().ShortSide},
        {"TopOpen", names::txtTop, &Fhd035gf().TopOpen},
        {"Opening", names::txtOpen, &u.Opening},
    };
    for (const auto& [element, box, field] : measures) {
        if (!x.Has(element)) continue;
        const string t = x.Text(element);
        // The file holds 0 for a box left empty; the box stays empty.
        if (!(basic::IsNumeric(t) && basic::CDbl(t) == 0 && BoxIsEmpty(box)))
            Step([&, box = box] { EnterText(box, t); });
        // Comes after the box for the same reason as the height. With "0" and an empty box, the
        // box stays empty and the field becomes 0; with "34.5" both get the value.
        SetNumber(t, *field);
    }
    const std::tuple<const char*, std::string_view, string*> plumbs[] = {
        {"Lplumb", names::cmbLeftWallPlumb, &u.LeftWallPlumb},
        {"Rplumb", names::cmbRightWallPlumb, &u.RightWallPlumb},
    };
    for (const auto& [element, list, field] : plumbs) {
        *field = x.Text(element).empty() ? "0" : x.Text(element);
        // An empty or missing plumb becomes "0" in the field first, and the list is then set from
        // the field, so the two agree.
        Step([&, list = list, field = field] { EnterText(list, *field); });
    }
}

void ReadGlass(const UnitXml& x) {
    UnitState& u = Unit();
    if (x.Has("DrBead")) Step([&] { EnterText(names::DrBead, x.Text("DrBead")); });
    if (x.Has("PnBead")) Step([&] { EnterText(names::PnBead, x.Text("PnBead")); });
    // The order matters here: the beads are entered before the door glass list is filled, and the
    // glass is picked after it, since filling the list later could lose the pick.
    Step([] { Reader().FillDoorGlassList(); });
    if (x.Has("DrGlass")) Step([&] { EnterText(names::DrGlass1, x.Text("DrGlass")); });
    if (x.Text("OrderAsKD") == "1")
        forms::MsgBox("Option selected to 'Order as KD' regardless of glass color on cutsheet",
                      forms::vbOKOnly);
    if (x.Has("pnglass")) {
        Step([&] {
            auto* list = dynamic_cast<forms::ComboBox*>(CurrentControl(names::PnGlass1));
            if (!list) return;
            // The panel glass list is cut down to the one value from the file, so the text that is
            // set is certain to be among its entries.
            list->Clear();
            list->AddItem(x.Text("pnglass"));
            list->SetText(x.Text("pnglass"));
        });
    }
    u.DoorBeadChosen = true;
    // For this form a file with Inline missing or 0 takes the panel from the door: with Door 30
    // and Inline 0, both the box and Inline1 become 30. Glass and bead follow in the same way. The
    // block stands last because it replaces the panel values entered above.
    if (x.Text("Form") == "Fhd009f" && basic::Val(x.Text("Inline")) == 0) {
        Step([&] { EnterText(names::txtInline, x.Text("Door")); });
        SetNumber(x.Text("Door"), u.Inline1);
        Step([&] { EnterText(names::PnGlass1, x.Text("DrGlass")); });
        Step([&] { EnterText(names::PnBead, x.Text("DrBead")); });
    }
}

// HandleStyle -> TBoptions list index of the bypass lines.
int TbIndex(const string& prefix, bool newNumbering, int16_t& style) {
    // The tables turn the stored style into a position in the list, and -1 means that there is
    // none. Style 9 on a Tvb form gives index 4. On an Lmb form style 3 gives 5 in the new
    // numbering and 4 in the old one, and style 8 exists only in the new one.
    static const std::map<int, int> tvb{{1, 1},   {2, 2},   {3, 3},  {4, 0},  {9, 4},
                                        {10, 5},  {11, 6},  {12, 7}, {13, 8}, {14, 9},
                                        {15, 10}, {16, 11}, {17, 12}};
    static const std::map<int, int> lmbNew{
        {0, 3},  {1, 6},   {2, 7},   {3, 5},   {4, 0},   {5, 4},   {6, 2},   {8, 1},   {9, 8},
        {10, 9}, {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 14}, {16, 15}, {17, 16}, {18, 17}};
    static const std::map<int, int> lmbOld{{0, 2}, {1, 5}, {2, 6}, {3, 4}, {4, 0}, {5, 3}, {6, 1}};
    const std::map<int, int>* table = nullptr;
    if (prefix == "Tvb") table = &tvb;
    if (prefix == "Lmb") table = newNumbering ? &lmbNew : &lmbOld;
    if (prefix == "Lqb") {
        // The style is passed by reference for this line: the caller's HandleStyle itself changes
        // from 2 to 0, not just the index.
        if (style == 2) style = 0;
        if (style == 0) return 0;
        if (style == 7) return 1;
        return -1;
    }
    if (!table) return -1;
    auto it = table->find(style);
    return it == table->end() ? -1 : it->second;
}

void AskStockHeight() {
    UnitState& u = Unit();
    for (double h : {55.875, 57.875, 70.875, 74.875, 80.0}) {
        // Comparing doubles for equality works here because these heights are whole eighths, which
        // binary holds exactly. At most one question is asked: a height of 55.875 offers 56, and
        // after the answer the function returns, so a raised height is not tested again.
        if (u.UnitHeight != h) continue;
        const string prompt = "Increase unit height " + SharedControls::FormatDimension(h) +
                              " to new stock height " + SharedControls::FormatDimension(h + 0.125) +
                              " ?";
        if (forms::MsgBox(prompt, forms::vbYesNo) == forms::vbYes) {
            u.UnitHeight += 0.125;
            Step([&] { EnterText(names::cmbUnitHeight, basic::Str(u.UnitHeight)); });
        }
        return;
    }
}

void ReadHandle(const UnitXml& x) {
    UnitState& u = Unit();
    u.HandleKind = x.Text("Handle");
    // Cleared before the handle option is ticked, so the handlers that the ticks below run already
    // find it false.
    if (ProductForm* form = CurrentProductForm()) form->firstOpen = false;
    if (u.HandleKind == "C-Pull") {
        Step([] { TickOption(names::optCPull); });
        // The file keeps the caption with a blank after it; the caption is
        // the kit code the pricing looks up.
        Step([&] { SetCaption(names::optCPull, basic::RTrim(x.Text("HandleType"))); });
    } else if (u.HandleKind == "Standard") {
        Step([] { TickOption(names::optStdHandle); });
    } else if (u.HandleKind == "Strike Plate") {
        Step([] { TickOption(names::optStrPlate); });
    } else if (u.HandleKind == "Cp/Tb Combo") {
        Step([] { TickOption(names::optCpTb); });
        // Read after the option is ticked, so the size from the file replaces whatever the tick's
        // handlers set, and the caption is then made from that size.
        SetNumber(x.Text("TBW"), u.TowelBarSize);
        Step([&] { SetCaption(names::optCpTb, basic::Str(u.TowelBarSize) + "\" Cp/Tb Combo"); });
    }
    // Also read after the ticks, so the number in the file has the last word over their handlers.
    // TbIndex may still change it.
    Step([&] { SetWhole(x.Text("tb"), u.HandleStyle); });
    // Without an active form the prefix is empty, TbIndex gives -1 and the list is left alone.
    const string prefix = u.ActiveForm ? ProductLineOf(u.ActiveForm->Name()) : string();
    // A file without the "New" mark is read with the older numbering of the handle list.
    const int index = TbIndex(prefix, x.Text("LmoTbList") == "New", u.HandleStyle);
    if (index >= 0) Step([&] { SetListIndex(names::TBoptions, index); });
    // Needs the UnitHeight that ReadMeasures has restored, so the handle has to be read after the
    // measurements.
    if (prefix == "Tvb") AskStockHeight();
    // Runs before the TBW option is ticked, so the width stored in the file wins over the one
    // worked out here.
    Step([] { TvxBypass::SetTbarLengthForWidth(); });
    TickNamed(x.Text("TBW"),
              {{"18", names::t18}, {"20", names::t20}, {"24", names::t24}, {"27", names::t27}});
    Step([&] { SetWhole(x.Text("sHead"), u.KnobChoice); });
    SetYesNo(x.Text("AngButtOpt2"), u.AngledButtress);
}

void ReadRest(const UnitXml& x) {
    UnitState& u = Unit();
    if (x.Has("STEP")) Step([&] { EnterText(names::Stepbox, x.Text("STEP")); });
    if (x.Has("Steam")) {
        // The box shows any option other than "0" as ticked. The number itself is stored in the
        // next steps, after the box's handlers have run.
        Step([&] { SetCheck(names::Check1, x.Text("Steam") == "0" ? 0 : 1); });
        Step([&] { SetWhole(x.Text("Steam"), u.TransomOption); });
        Step([&] { SetWhole(x.Text("SteamType"), u.TransomOption); });
    }
    auto leading = [&](const char* element) {
        // A missing element reads as 0 and a fraction is cut off. Unlike CheckFromElement, the
        // boxes set through this are therefore cleared when their element is missing.
        return static_cast<int>(basic::Val(x.Text(element)));
    };
    const std::pair<const char*, std::string_view> byLeading[] = {{"NOTCHED", names::NOTCHED},
                                                                  {"xHeader", names::xHeader}};
    for (const auto& [element, box] : byLeading)
        Step([&, box = box, element = element] { SetCheck(box, leading(element)); });
    const std::pair<const char*, std::string_view> byMagnitude[] = {
        {"BGlaze", names::ckButtGlz},
        {"No116", names::ckNo116},
        {"PolyStrike", names::ckPolyStrike}};
    // These three are written as -1 for yes, and a ticked check box has the state 1, hence the
    // magnitude.
    for (const auto& [element, box] : byMagnitude)
        Step([&, box = box, element = element] { SetCheck(box, std::abs(leading(element))); });
    // The one box here that a missing element ticks: a file without BUTTRESS113 counts as having
    // it.
    Step([&] { SetCheck(names::BUTTRESS113, x.Has("BUTTRESS113") ? leading("BUTTRESS113") : 1); });
    const std::pair<const char*, std::string_view> more[] = {{"H-Seal", names::ckSeal},
                                                             {"HeavyHeader", names::optHH},
                                                             {"BypassStepover", names::ckStepover}};
    for (const auto& [element, box] : more)
        Step([&, box = box, element = element] { SetCheck(box, leading(element)); });
    Step([&] { SetWhole(x.Text("cpSpan"), u.PullSpan); });
    Step([&] { SetWhole(x.Text("cpEdge"), u.PullEdge); });
    const std::pair<const char*, double*> dims[] = {
        {"Slope1", &u.Slope1}, {"Slope2", &u.Slope2}, {"Slope3", &u.Slope3}, {"Slope4", &u.Slope4},
        {"Plumb1", &u.Plumb1}, {"Plumb2", &u.Plumb2}, {"Plumb3", &u.Plumb3}, {"Plumb4", &u.Plumb4},
    };
    for (const auto& [element, field] : dims)
        Step([&, element = element, field = field] { *field = DimensionOf(x.Text(element)); });
    // A missing or empty bar becomes 0, while text that is present but no number leaves the field
    // as it was.
    for (auto [element, field] : {std::pair{"TB1", &u.TowelBar1}, std::pair{"TB2", &u.TowelBar2}}) {
        const string t = x.Text(element);
        if (t.empty())
            *field = 0;
        else
            Step([&, field = field] { SetWhole(t, *field); });
    }
    // Used as an index without change, since the writer has already taken 1 off: "0" picks the
    // first entry.
    if (x.Has("TB_L")) Step([&] { SetListIndex(names::mTB_L, leading("TB_L")); });
    if (x.Has("TB_R")) Step([&] { SetListIndex(names::mTB_R, leading("TB_R")); });
    if (x.Has("TB_Up")) Step([&] { EnterText(names::txtUp, x.Text("TB_Up")); });
    if (x.Text("Modified") == "Y")
        forms::MsgBox("The output modified before printing.\r\nCheck printed cutsheet for changes.",
                      forms::vbOKOnly);
}

// Why the file is no unit data file of Hubara; empty when it is one.
string RefusalOf(const string& path, pugi::xml_document& doc, suite::UnitFileBytes& bytes) {
    // The checks run from cheap to thorough, and the first failure gives the reason. On success
    // the document is already parsed and the bytes are filled in, so the caller does not open the
    // file again.
    if (!suite::ReadUnitFile(path, &bytes)) return "it cannot be read";
    const string& text = bytes.text;
    // A unit file never declares a document type; one that does is refused
    // rather than have its declarations trusted.
    if (basic::InStr(1, text, "<!DOCTYPE", basic::vbTextCompare) > 0)
        return "it declares a document type";
    if (!SharedControls::LoadXmlText(doc, text)) return "it is not a complete XML document";
    const string root = doc.document_element().name();
    const string type = SharedControls::GetXmlValue(text, "FileType", "");
    // Both the root and the FileType have to match. The message names the type if there is one and
    // the root otherwise: a file with the root "Order" and no FileType is reported as an Order
    // file.
    if (root != kRootElement || type != kFileType)
        return "it is a " + (type.empty() ? root : type) + " file, not a Quorvex unit data file";
    return {};
}

// Clears the flag in the destructor, so it is also reset on an early return or an error. It sets
// false and does not bring back an earlier value, so loads should not be nested.
struct LoadingFlag {
    LoadingFlag() { Unit().LoadingUnit = true; }
    ~LoadingFlag() { Unit().LoadingUnit = false; }
};

}  // namespace

bool ReadUnitXml(const string& path, suite::UnitFileBytes* read) {
    LoadingFlag loading;
    pugi::xml_document doc;
    suite::UnitFileBytes own;
    // Fills the caller's buffer when one is given, so that ReadAndNote can note the very bytes
    // that were read.
    suite::UnitFileBytes& bytes = read ? *read : own;
    if (const string why = RefusalOf(path, doc, bytes); !why.empty()) {
        // Nothing of the form or the unit has been restored at this point, but the pending mark
        // still goes, or the refused file would keep waiting to be loaded.
        Unit().QuotePending = false;
        forms::MsgBox("The file " + path + " was not loaded: " + why + ".", forms::vbExclamation,
                      "Quorvex Data");
        return false;
    }
    const UnitXml x(doc);
    // Every file this program writes has the finish; without it the unit
    // would open in the form's own finish, priced as another unit.
    if (!x.HasOwn("Color"))
        forms::MsgBox("This quote's file " + path +
                          " lacks Color (the finish). The unit is opened without it: choose the "
                          "finish before you price or save it.",
                      forms::vbExclamation, "Quorvex Data");
    // The order of these calls counts: the finish from ReadOptions decides on the custom color,
    // and ReadHandle compares the height from ReadMeasures. The handlers they set off run with
    // LoadingUnit still true.
    ReadHeader(x);
    ReadOptions(x);
    ReadMeasures(x);
    ReadGlass(x);
    ReadHandle(x);
    ReadRest(x);
    // Shown once at the end, when the state and the controls hold the whole unit.
    if (ProductForm* form = CurrentProductForm()) form->Display();
    ApplyFactorCode();
    Unit().QuotePending = false;
    return true;
}

namespace {

// The bytes the form was filled from are the ones noted as loaded, so a
// save landing after the read is never taken for what the dealer opened.
bool ReadAndNote(const string& path) {
    suite::UnitFileBytes bytes;
    if (!ReadUnitXml(path, &bytes)) return false;
    // The callback goes through this same function, so a file that is read again is also noted
    // again with its new bytes. The bytes are moved away here and must not be used afterwards.
    suite::NoteLoadedUnitFile(path, std::move(bytes),
                              [](const string& again) { ReadAndNote(again); });
    return true;
}

}  // namespace

void LoadPendingUnit() {
    UnitState& u = Unit();
    // The form's load takes the pending file whichever way the unit is read
    // (by its quote number, or from the file itself): left pending, it would
    // be handed to the next program started as that program's own work.
    const string pending = std::exchange(u.PendingImportPath, string());
    try {
        // A unit file that is missing or was refused is never deleted with
        // its quote: it may be all that is left of the unit.
        bool tried = false, read = false;
        if (!u.QuoteNumber.empty()) {
            const string quoteFile = QuoteFilePath(u.QuoteNumber);
            if (sys::IsRegularFile(quoteFile)) {
                tried = true;
                read = ReadAndNote(quoteFile);
                // A refused file is not saved over: a later save makes a new quote.
                u.ExportPath = read ? quoteFile : string();
                if (!read) u.QuoteNumber.clear();
            } else {
                // ReadUnitXml normally clears this mark, but it is not called for a missing file.
                // The variable tried stays false, so a pending import file can still be loaded
                // below.
                u.QuotePending = false;
                forms::MsgBox("The unit data file " + quoteFile + " of quote " + u.QuoteNumber +
                                  " is missing. The quote is kept.",
                              forms::vbExclamation, "Quorvex Data");
            }
        }
        // An import is not noted as loaded and does not set ExportPath. The variable read stays
        // false as well, so an import never causes a quote to be deleted.
        if (!tried && !pending.empty() && sys::IsRegularFile(pending)) ReadUnitXml(pending);
        if (u.DeleteAfterLoad) {
            // Cleared whether or not the quote is then deleted, so the request cannot carry over
            // to the next unit loaded.
            u.DeleteAfterLoad = false;
            if (read) {
                // Has to run before the number is cleared, since the number says which quote to
                // delete.
                DeleteQuote(u.QuoteNumber);
                // The quote is gone: a later save makes a new one.
                u.QuoteNumber.clear();
                u.ExportPath.clear();
            }
        }
    } catch (const basic::RuntimeError& e) {
        // Error 438 ends the load without a message; other runtime errors are shown with their own
        // text.
        if (e.Number() != 438) forms::MsgBox(e.what());
    } catch (const std::exception& e) {
        forms::MsgBox(e.what());
    }
}

}  // namespace hubara::UnitDBase
