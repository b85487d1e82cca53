// The unit data file writer: see unit_file.h.
#include "main/library/unit_file.h"

#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/dimensions.h"
#include "main/library/xml_helpers.h"
#include "main/state/quote_store.h"
#include "main/state/shared_variables.h"
#include "platform/basic/dates.h"
#include "platform/basic/format.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/paths.h"
#include "suite/loaded_unit_file.h"

namespace hubara {

// Built with both values zero on the first call and shared from then on: the writer takes
// ShortSide and TopOpen from here and the reader stores them here, whichever form is active.
Fhd035gfValues& Fhd035gf() {
    static Fhd035gfValues values;
    return values;
}

namespace UnitDBase {

using SharedControls::XmlValueText;
using std::string;

// The reader compares the Style element with these texts exactly, so a changed spelling would stop
// existing files from ticking their option. A style without a case, 0 for example, gives an empty
// text.
string StyleText() {
    switch (Unit().DoorStyle) {
        case -1:
            return "None";
        case 1:
            return "Framed";
        case 2:
            return "Semi-Frameless";
        case 3:
            return "Halvern Framed";
        case 4:
            return "Frameless Bypass";
        case 5:
            return "Framed Bypass";
        default:
            return {};
    }
}

// The reader enters this text in cmbColors, so it has to match what that list knows. Indexes 4 and
// 5 have no name and give an empty text; index 6 is the one for which the reader also restores
// CusColor.
string FinishName() {
    switch (Unit().FinishIndex) {
        case 0:
            return "Silver";
        case 1:
            return "Satin Silver";
        case 2:
            return "Gold";
        case 3:
            return "Brushed Bronze";
        case 6:
            return "Custom Painted";
        case 7:
            return "Matte Black";
        case 8:
            return "O R Bronze";
        case 9:
            return "Brushed Nickel";
        default:
            return {};
    }
}

// The reader maps these codes back to a member of optThold, so the two lists have to change
// together. A kind outside 4 to 7 writes an empty THold, which ticks nothing on reading.
string ThresholdPart() {
    switch (Unit().ThresholdKind) {
        case 4:
            return "116";
        case 5:
            return "119";
        case 6:
            return "124";
        case 7:
            return "No";
        default:
            return {};
    }
}

// The HeaderPiece element does not use this text; it carries the number itself. Piece 2 has no
// part here and gives an empty text.
string TopChannelPart() {
    switch (Unit().HeaderPiece) {
        case 1:
            return "319";
        case 3:
            return "160";
        case 4:
            return "116";
        default:
            return {};
    }
}

namespace {

// An element's value, or nothing when the form lacks its control.
using Value = std::optional<XmlValueText>;

// A check box's state 0/1; an option button standing in a check box's
// place counts as ticked when it is set.
Value CheckValue(std::string_view name) {
    forms::Control* c = CurrentControl(name);
    if (auto* box = dynamic_cast<forms::CheckBox*>(c)) return XmlValueText(box->Value());
    if (auto* opt = dynamic_cast<forms::OptionButton*>(c))
        return XmlValueText(opt->Value() ? 1 : 0);
    // Reached also when there is no control at all, since a cast of null gives null. AddElements
    // then leaves the element out, and the reader can tell "no such control" from "not ticked".
    return std::nullopt;
}

Value TextValue(std::string_view name) {
    forms::Control* c = CurrentControl(name);
    // A form without the control writes no element, while a control that has no Text to give
    // writes an empty one. The reader treats the two differently wherever it asks Has first.
    if (!c) return std::nullopt;
    return XmlValueText(c->Get("Text").value_or(string()));
}

Value CaptionValue(std::string_view name) {
    forms::Control* c = CurrentControl(name);
    if (!c) return std::nullopt;
    return XmlValueText(c->Get("Caption").value_or(string()));
}

// True is written as -1 and false as 0. SetYesNo in the reader accepts both, and ReadRest takes
// the magnitude where the value goes to a check box, whose ticked state is 1.
XmlValueText YesNo(bool b) { return XmlValueText(b ? -1 : 0); }
XmlValueText Whole(int v) { return XmlValueText(v); }
XmlValueText Real(double v) { return XmlValueText(v); }
// Cuts the text to its first n characters; a State of "Texas" with n = 2 goes out as "Te".
XmlValueText First(const string& s, long n) { return XmlValueText(basic::Left(s, n)); }
// Zero is written as an empty text, which DimensionOf in the reader turns back into 0. Other
// values go out in the dimension format that ParseDimension has to read again.
XmlValueText DimensionText(double v) {
    return XmlValueText(v == 0 ? string() : SharedControls::FormatDimension(v));
}

// One row of the tables below. The functions capture nothing and get the unit state when they are
// called, so a table can be built once and still write the current unit. A row that returns
// nothing has no element in the file.
struct Element {
    const char* name;
    std::function<Value(const UnitState&)> value;
};

// Elements up to the extra hardware.
const std::vector<Element>& HeaderElements() {
    // The order of the rows is the order of the elements in the file. FileType has to be present
    // with the value kFileType, or the reader refuses the file.
    static const std::vector<Element> elements{
        {"FileType", [](const UnitState&) { return XmlValueText(kFileType); }},
        {"Form",
         [](const UnitState& u) {
             // The reader looks at this name too: for Fhd009f it fills the panel from the door
             // when Inline is 0.
             return XmlValueText(u.ActiveForm ? u.ActiveForm->Name() : string());
         }},
        {"User", [](const UnitState& u) { return XmlValueText(u.UserName); }},
        {"Contact", [](const UnitState& u) { return XmlValueText(u.ContactName); }},
        {"FormDesc",
         [](const UnitState& u) {
             return First(u.ActiveForm ? u.ActiveForm->Caption() : string(), 80);
         }},
        {"Customer", [](const UnitState& u) { return First(u.CustomerNumber, 7); }},
        {"CustomerN",
         [](const UnitState& u) { return First(basic::Replace(u.CustomerName, "'", ""), 30); }},
        {"Factor", [](const UnitState& u) { return XmlValueText(u.FactorCode); }},
        {"HvnFactor", [](const UnitState& u) { return Real(u.HvnFactor); }},
        {"LmFactor", [](const UnitState& u) { return Real(u.LmFactor); }},
        {"City", [](const UnitState& u) { return First(u.City, 25); }},
        {"State", [](const UnitState& u) { return First(u.State, 2); }},
        {"Entered",
         [](const UnitState&) {
             // The day of writing, not the Entered text held in the unit state, so a file that is
             // saved again carries the new date.
             return XmlValueText(basic::FormatDate(basic::Today(), "mm/dd/yyyy"));
         }},
        {"Part", [](const UnitState& u) { return First(u.PartNumber, 10); }},
        {"Order", [](const UnitState& u) { return First(u.OrderNumber, 10); }},
        {"BuildDate", [](const UnitState& u) { return XmlValueText(u.BuildDate); }},
        {"ShipDate", [](const UnitState& u) { return XmlValueText(u.ShipDate); }},
        {"ShipVia", [](const UnitState& u) { return First(u.ShipVia, 10); }},
        {"strComment", [](const UnitState& u) { return First(u.Comments, 50); }},
        {"Complaint", [](const UnitState& u) { return XmlValueText(u.Complaint); }},
        {"ReturnEmail", [](const UnitState& u) { return XmlValueText(u.ReturnEmail); }},
    };
    return elements;
}

// Options, from Qty to the handle.
const std::vector<Element>& OptionElements() {
    // Rows built on CheckValue, TextValue or CaptionValue disappear when the active form lacks the
    // control; the others are written for every form. LmoTbList is the fixed text "New", which
    // tells the reader to use the newer numbering of the handle list.
    static const std::vector<Element> elements{
        {"Qty", [](const UnitState& u) { return Whole(u.Qty); }},
        {"Style", [](const UnitState&) { return XmlValueText(StyleText()); }},
        {"noDoor", [](const UnitState&) { return CheckValue(names::optNoDoor); }},
        {"KVJ164", [](const UnitState&) { return CheckValue(names::ck164); }},
        {"onePanel", [](const UnitState&) { return CheckValue(names::ckOnePanel); }},
        {"ckQXT", [](const UnitState&) { return CheckValue(names::ckQXT); }},
        {"ckQXTW", [](const UnitState& u) { return Whole(u.CoatingWashPrice > 0 ? 2 : 1); }},
        {"CapEdge", [](const UnitState&) { return CheckValue(names::ckCapEdge); }},
        {"Tjambs", [](const UnitState& u) { return Whole(u.TJambs); }},
        {"THold", [](const UnitState&) { return XmlValueText(ThresholdPart()); }},
        {"DLoc", [](const UnitState& u) { return XmlValueText(u.DoorLocation); }},
        {"Hinge", [](const UnitState& u) { return XmlValueText(u.HingeSide); }},
        {"Panel", [](const UnitState& u) { return XmlValueText(u.PanelSide); }},
        {"RtnLoc", [](const UnitState& u) { return XmlValueText(u.ReturnSide); }},
        {"Post", [](const UnitState& u) { return XmlValueText(u.PostAngle); }},
        {"Color", [](const UnitState&) { return XmlValueText(FinishName()); }},
        {"CusColor", [](const UnitState& u) { return First(u.CustomColor, 15); }},
        {"DrGlass", [](const UnitState&) { return TextValue(names::DrGlass1); }},
        {"pnglass", [](const UnitState&) { return TextValue(names::PnGlass1); }},
        {"OrderAsKD", [](const UnitState&) { return XmlValueText("0"); }},
        {"DrBead", [](const UnitState&) { return TextValue(names::DrBead); }},
        {"PnBead", [](const UnitState&) { return TextValue(names::PnBead); }},
        {"No116", [](const UnitState& u) { return YesNo(u.No116); }},
        {"BGlaze", [](const UnitState& u) { return YesNo(u.ButtGlazed); }},
        {"NOTCHED", [](const UnitState&) { return CheckValue(names::NOTCHED); }},
        {"xHeader", [](const UnitState&) { return CheckValue(names::xHeader); }},
        {"PolyStrike", [](const UnitState& u) { return YesNo(u.PolyStrike); }},
        {"BUTTRESS113", [](const UnitState&) { return CheckValue(names::BUTTRESS113); }},
        {"H-Seal", [](const UnitState&) { return CheckValue(names::ckSeal); }},
        {"Steam", [](const UnitState& u) { return Whole(u.TransomOption); }},
        {"SteamType", [](const UnitState& u) { return Whole(u.TransomOption); }},
        {"STEP", [](const UnitState&) { return TextValue(names::Stepbox); }},
        {"LmoTbList", [](const UnitState&) { return XmlValueText("New"); }},
        {"tb", [](const UnitState& u) { return Whole(u.HandleStyle); }},
        {"TBW", [](const UnitState& u) { return Real(u.TowelBarSize); }},
        {"sHead", [](const UnitState& u) { return Whole(u.KnobChoice); }},
        {"Handle", [](const UnitState& u) { return XmlValueText(u.HandleKind); }},
        {"HandleType",
         [](const UnitState&) -> Value {
             // The blank added after the caption is part of the file's format, and the reader
             // trims it off again. The return type is spelled out because the two returns, nothing
             // and a text, have different types.
             Value caption = CaptionValue(names::optCPull);
             if (!caption) return std::nullopt;
             return XmlValueText(caption->Text() + " ");
         }},
        {"HeaderPiece", [](const UnitState& u) { return Whole(u.HeaderPiece); }},
        {"HeavyHeader", [](const UnitState&) { return CheckValue(names::optHH); }},
        {"BypassStepover", [](const UnitState&) { return CheckValue(names::ckStepover); }},
        {"cpSpan", [](const UnitState& u) { return Whole(u.PullSpan); }},
        {"cpEdge", [](const UnitState& u) { return Whole(u.PullEdge); }},
        {"AngButtOpt2", [](const UnitState& u) { return YesNo(u.AngledButtress); }},
    };
    return elements;
}

// Measurements to the end.
const std::vector<Element>& MeasureElements() {
    // TB_L and TB_R are written one lower than the state holds them, because the reader hands them
    // to the lists as indexes: a TowelBarLeft of 1 goes out as 0. Slopes and plumbs use
    // DimensionText, so an unset one is an empty element and not a 0.
    static const std::vector<Element> elements{
        {"UnitHeight", [](const UnitState& u) { return Real(u.UnitHeight); }},
        {"DoorHt", [](const UnitState& u) { return Real(u.DoorHeight); }},
        {"Door", [](const UnitState& u) { return Real(u.DoorWidth); }},
        {"Inline", [](const UnitState& u) { return Real(u.Inline1); }},
        {"Inline2", [](const UnitState& u) { return Real(u.Inline2); }},
        {"Inline3", [](const UnitState& u) { return Real(u.Inline3); }},
        {"Inline4", [](const UnitState& u) { return Real(u.Inline4); }},
        {"Return1", [](const UnitState& u) { return Real(u.Return1); }},
        {"Return2", [](const UnitState& u) { return Real(u.Return2); }},
        {"Rise", [](const UnitState& u) { return Real(u.Rise1); }},
        {"Rise2", [](const UnitState& u) { return Real(u.Rise2); }},
        {"AngBut", [](const UnitState&) { return CheckValue(names::ckAngButt); }},
        {"ShortSide", [](const UnitState&) { return Real(Fhd035gf().ShortSide); }},
        {"TopOpen", [](const UnitState&) { return Real(Fhd035gf().TopOpen); }},
        {"Opening", [](const UnitState& u) { return Real(u.Opening); }},
        {"Lplumb", [](const UnitState& u) { return XmlValueText(u.LeftWallPlumb); }},
        {"Rplumb", [](const UnitState& u) { return XmlValueText(u.RightWallPlumb); }},
        {"Slope1", [](const UnitState& u) { return DimensionText(u.Slope1); }},
        {"Slope2", [](const UnitState& u) { return DimensionText(u.Slope2); }},
        {"Slope3", [](const UnitState& u) { return DimensionText(u.Slope3); }},
        {"Slope4", [](const UnitState& u) { return DimensionText(u.Slope4); }},
        {"Plumb1", [](const UnitState& u) { return DimensionText(u.Plumb1); }},
        {"Plumb2", [](const UnitState& u) { return DimensionText(u.Plumb2); }},
        {"Plumb3", [](const UnitState& u) { return DimensionText(u.Plumb3); }},
        {"Plumb4", [](const UnitState& u) { return DimensionText(u.Plumb4); }},
        {"TB1", [](const UnitState& u) { return Whole(u.TowelBar1); }},
        {"TB2", [](const UnitState& u) { return Whole(u.TowelBar2); }},
        {"TB_L", [](const UnitState& u) { return Whole(u.TowelBarLeft - 1); }},
        {"TB_R", [](const UnitState& u) { return Whole(u.TowelBarRight - 1); }},
        {"TB_Up", [](const UnitState& u) { return Real(u.TowelBarUp); }},
    };
    return elements;
}

// Writes through AddXmlElement and not AddXmlValue, which would drop zeros: the reader expects a 0
// for a measurement box left empty.
void AddElements(pugi::xml_node root, const std::vector<Element>& elements) {
    const UnitState& u = Unit();
    for (const Element& e : elements)
        if (Value v = e.value(u)) SharedControls::AddXmlElement(root, e.name, *v);
}

// Compares the last three characters in either case, so a path ending in ".XML" passes.
bool EndsWithXml(const string& path) { return basic::EqualsNoCase(basic::Right(path, 3), "xml"); }

void ReportUnsaved(const string& path, const string& why) {
    forms::MsgBox("The unit data file " + path + " could not be saved: " + why, forms::vbCritical,
                  "Unable to save");
}

bool SaveWhole(const pugi::xml_document& doc, const string& path, suite::ReplaceCheck& check) {
    // In-house installations do not make the quote folder at start-up.
    const string folder = path.substr(0, path.find_last_of('/') + 1);
    // For "a/b/c.xml" the folder is "a/b/". A path without a slash gives an empty folder, because
    // npos + 1 is 0, and skips this step. Only the quote folder is ever made here, and an error in
    // making it is ignored because the save below then fails and reports its own reason.
    if (!folder.empty() && folder == sys::FolderPath(sys::kQuotesFolder) && !sys::IsFolder(folder))
        basic::IgnoringErrors([&] { modINI::MakeFolder(folder.substr(0, folder.size() - 1)); });
    string error;
    if (SharedControls::SaveXmlFile(doc, path, &error)) return true;
    // The lock is given up before the message box opens, so that nobody else waits on it while the
    // user reads.
    check.Release();
    ReportUnsaved(path, error);
    return false;
}

// The unit under a new quote number, in place of a quote someone else
// changed since it was opened.
bool SaveAsNewQuote() {
    // The old number and path go first, so that nothing below still points at the quote someone
    // else changed. ExportPath is set again only after the new file has been written.
    UnitState& u = Unit();
    u.QuoteNumber.clear();
    u.ExportPath.clear();
    // SaveQuote calls back with the number it chose, and that call runs WriteUnitXml a second
    // time, now for the new quote's own path. An empty id means that no quote was saved.
    const string id = SaveQuote("", [](const string& number) { return WriteUnitXml(number); });
    if (id.empty()) return false;
    u.ExportPath = QuoteFilePath(id);
    suite::NoteSavedAsNew(u.ExportPath);
    suite::TellSavedAsNew(id);
    return true;
}

}  // namespace

void BuildUnitXml(pugi::xml_document& doc, bool modified) {
    const UnitState& u = Unit();
    // Emptied first, so a document that is used again does not end up with two roots.
    doc.reset();
    pugi::xml_node root = doc.append_child(kRootElement);
    AddElements(root, HeaderElements());
    // The element name carries the zero-based position: a count of 2 at position 3 becomes
    // xHardware3 with the value 2. Counts below 1 are left out, and the reader sets a position to
    // 0 when its element is missing.
    for (size_t i = 0; i < u.ExtraHardware.size(); ++i)
        if (u.ExtraHardware[i] >= 1)
            SharedControls::AddXmlElement(root, "xHardware" + std::to_string(i),
                                          Whole(u.ExtraHardware[i]));
    AddElements(root, OptionElements());
    AddElements(root, MeasureElements());
    SharedControls::AddXmlElement(root, "Modified", modified ? "Y" : "N");
    // Made before the loop because AddAllocationXml is given the document and puts its record
    // under this element. It also comes after the unit's own elements, so that a search for the
    // first Color meets the finish before the Color of an allocation.
    SharedControls::AddEmptyXmlElement(root, "Allocations");
    for (const AllocationRecord& record : u.AllocationLines)
        SharedControls::AddAllocationXml(doc, record);
}

bool WriteUnitXml(const string& name, bool modified) {
    const UnitState& u = Unit();
    string path;
    bool removeAfter = false;
    if (!name.empty()) {
        // Tested before the name becomes part of a path, so that a name cannot lead out of the
        // quote folder.
        if (!IsPlainFileName(name)) {
            ReportUnsaved(name + ".xml", "\"" + name + "\" is not a plain file name");
            return false;
        }
        path = QuoteFilePath(name);
        // Only a hand-edited unit is removed again. Written as QuorvexData it is removed outside
        // in-house installations; under another name it is removed in-house. A file written
        // through ExportPath stays in either case.
        removeAfter = basic::EqualsNoCase(name, kDataFileName) ? !u.InHouse && modified
                                                               : u.InHouse && modified;
    } else if (!u.ExportPath.empty()) {
        path = u.ExportPath;
    } else {
        // Without a name and without a path nothing is written and nothing is said here;
        // SaveUnitFile shows the message for its callers.
        return false;
    }
    // The check's lock is held until the file is written and noted; a
    // question asked holds none.
    suite::ReplaceCheck check = suite::BeforeReplacing(path, u.QuoteNumber);
    // The unit goes to a new quote through a nested WriteUnitXml, and the file at this path is
    // left as the other person saved it.
    if (check.Choice() == suite::ChangedFileChoice::SaveAsNew) return SaveAsNewQuote();
    // The user's own choice, so false comes back without a message.
    if (check.Choice() == suite::ChangedFileChoice::SaveNothing) return false;
    pugi::xml_document doc;
    BuildUnitXml(doc, modified);
    if (!SaveWhole(doc, path, check)) return false;
    // Noted only after the write has succeeded; noting it earlier would record a state of the file
    // that a failed save never produced.
    suite::NoteSavedUnitFile(path);
    if (removeAfter) {
        // Called for its second argument, the removal, and not for its answer. The removal is
        // noted as well, so that the record of the file made just above does not outlive it. The
        // result is still true, since the write itself succeeded.
        modINI::FileExists(path, true);
        suite::NoteRemovedUnitFile(path);
    }
    return true;
}

bool SaveUnitFile(const string& name, bool modified) {
    const string& exportPath = Unit().ExportPath;
    // A path with another ending refuses the save even when a name is given and the path would not
    // be used: "QuorvexData" together with an ExportPath of "unit.txt" ends here.
    if ((!exportPath.empty() && !EndsWithXml(exportPath)) || (exportPath.empty() && name.empty())) {
        forms::MsgBox("Unable to save", forms::vbOKOnly);
        return false;
    }
    return WriteUnitXml(name, modified);
}

}  // namespace UnitDBase
}  // namespace hubara
