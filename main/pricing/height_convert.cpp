// Unit-height entry and height codes: see height_convert.h.
#include "main/pricing/height_convert.h"

#include <algorithm>
#include <map>
#include <optional>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/dimensions.h"
#include "main/state/shared_variables.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/forms/controls.h"
#include "platform/forms/host.h"

namespace hubara::HeightConvert {

namespace {

constexpr const char* kCrLf = "\r\n";
// Shown for any refused entry, an unknown code as well as a number.
constexpr const char* kNot16th = "Height Not a valid 16th";
constexpr const char* kNot16h = "Height Not a valid 16h";

// What the question remembers while the program runs.
struct Memory {
    std::string key;
    std::string width;
    // The height the last answer chose. A reset clears only key and width and leaves this value.
    double height = 0;
};
// One memory serves all lines; their special cases have different keys, so an answer for one line
// is not taken for another.
Memory& Remembered() {
    static Memory memory;
    return memory;
}

// Each line's codes in the order its list offers them.
const std::map<std::string, std::vector<HeightCode>, std::less<>>& Tables() {
    // A special case lists widths, glasses, key, height, alwaysAsks and noHeight. The first match
    // wins, so a case for certain glasses must stand before the any-glass case of the same width:
    // VN at 56 wide is 54.25 in Aquatex and 54.75 in other glass.
    static const std::map<std::string, std::vector<HeightCode>, std::less<>> tables = {
        {"Lmb",
         {{{"JN"}, 57.5, {{{56}, {}, "JN", 55.5}}},
          {{"JM"}, 65.5, {{{50}, {}, "JM", 64.5}}},
          {{"JR"}, 70.5, {}},
          {{"JRM"}, 76, {}},
          {{"JRW"}, 80, {}}}},
        {"Lqb",
         {{{"VR"}, 70.25, {{{44}, {}, "VR", 68.25}}},
          {{"VN"},
           58.25,
           {{{55}, {}, "VN", 54.75},
            {{56}, {"Aquatex"}, "VN Aquatex", 54.25},
            {{56}, {}, "VN", 54.75}}},
          {{"VM"}, 66.25, {{{44, 56}, {}, "VM", 65.25}}},
          {{"VRM"}, 75.25, {}}}},
        {"Oxb",
         {{{"GR"},
           69.75,
           {{{40, 44}, {}, "GR", 67.75}, {{50}, {"Clear"}, "GR Clear", 71.75, true}}},
          {{"GN"},
           57.75,
           {{{51}, {}, "GN", 55.25},
            {{55}, {}, "GN", 54.25},
            {{56}, {"Clear", "Pattern 62"}, "GN Clear & P62", 54.25, true},
            {{56}, {}, "GN", 56.75, true}}},
          {{"GM"}, 65.75, {{{40, 44, 56}, {}, "GM", 64.75}}},
          {{"GRM"}, 74.75, {}}}},
        {"Hvb",
         {{{"BR"}, 70.5, {{{40, 44}, {}, "BR", 68.5}, {{50}, {"Clear"}, "BR Clear", 72.5, true}}},
          {{"BN"}, 58.5, {{{51}, {}, "BN", 56}, {{55, 56}, {}, "BN", 55}}},
          {{"BM"}, 66.5, {{{40, 44, 56}, {}, "BM", 65.5}}},
          {{"BRM"}, 75.5, {}}}},
        {"Tvb",
         {{{"UN", "ZUN"}, 58, {{{56}, {}, "UN and ZUN", 56}}},
          {{"UR", "ZUR"}, 71, {}},
          {{"URM", "ZURM"}, 75, {}},
          {{"URW", "ZURW"}, 80.125, {}}}},
        // No stock height is known for a Clear BW door 25 wide: refused
        // rather than priced at whatever height the unit had before.
        {"Hvp",
         {{{"BW"}, 65.75, {{{25}, {"Clear"}, "BW Clear", 0, false, true}}},
          {{"BWV"}, 69.75, {{{28}, {"Clear"}, "BWV Clear", 71.75, true}}}}},
        {"Hvh",
         {{{"BD"}, 64.8125, {{{23, 25, 31}, {}, "BD", 63.8125}}},
          {{"BDV"}, 68.8125, {{{25}, {}, "BDV", 66.8125}}},
          {{"BDM"}, 72.8125, {{{28}, {}, "BDM", 70.8125}}}}},
    };
    return tables;
}

template <class T>
bool Holds(const std::vector<T>& items, const T& item) {
    // Equality is exact, for widths too: a door 56.0625 wide does not get the special case of 56.
    return std::find(items.begin(), items.end(), item) != items.end();
}

// The pointer refers into the static tables, so it stays valid after the call; null means the
// common height applies.
const SpecialCase* SpecialCaseFor(const HeightCode& code, double width, const std::string& glass) {
    for (const SpecialCase& c : code.specials) {
        if (!Holds(c.widths, width)) continue;
        if (c.glasses.empty() || Holds(c.glasses, glass)) return &c;
    }
    return nullptr;
}

// Leaves UnitHeight as it was. The "0" is selected after the message, so the next typing replaces
// it.
void Refuse(forms::ComboBox& box, const std::string& message) {
    forms::MsgBox(message, forms::vbCritical | forms::vbOKOnly, "Error");
    box.SetText("0");
    box.SetFocus();
    box.SetSelStart(0);
    box.SetSelLength(10);
}

// A missing control reads as empty text, which matches only the special cases open to any glass.
std::string ControlText(std::string_view name) {
    auto* c = CurrentControl<forms::ComboBox>(name);
    return c ? c->Text() : std::string();
}

// Sets UnitHeight from a code of the line; false when the text is none of
// its codes or the code has no height for this door.
bool ApplyCode(const std::string& line, const std::string& text) {
    UnitState& u = Unit();
    for (const HeightCode& code : HeightCodesOf(line)) {
        if (!Holds(code.codes, text)) continue;
        const SpecialCase* special =
            SpecialCaseFor(code, u.DoorWidth, ControlText(names::DrGlass1));
        // Tested before UnitHeight is touched, so a refused code leaves the old height in place.
        if (special && special->noHeight) return false;
        if (special) {
            // With alwaysAsks the -1 clears the memory, so GN in Clear at 56 wide asks on every
            // conversion, while GN at 51 wide reuses its answer until key or width changes.
            u.UnitHeight =
                SpecialHeightPrompt(special->key, basic::Str(u.DoorWidth), special->height,
                                    code.common, special->alwaysAsks ? -1 : 0);
        } else {
            u.UnitHeight = code.common;
            // Called only to clear the memory: after the reset the empty key and width match, so
            // no question appears. Going from JN at 56 wide to 60 and back therefore asks again.
            SpecialHeightPrompt("", "", 0, 0, -1);
        }
        return true;
    }
    return false;
}

void Convert(const std::string& line, const char* refusal) {
    UnitState& u = Unit();
    // Cleared before the early return, so an empty box counts as valid and keeps the previous
    // UnitHeight.
    u.HeightInvalid = 0;
    auto* box = CurrentControl<forms::ComboBox>(names::cmbUnitHeight);
    if (!box || box->Text().empty()) return;
    u.DoorBeadChosen = false;
    SharedControls::NormalizeEntry(*box);
    // Read after NormalizeEntry has worked on the box. Upper case is needed because the codes are
    // compared exactly and stand in capitals in the tables.
    const std::string text = basic::UCase(box->Text());
    if (text != box->Text()) box->SetText(text);
    // The first letter alone sets the bead, before the code is looked up: "ZUR" gives 3/8 and "UR"
    // gives 1/4. AddTvbHardware picks its parts by this bead.
    if (line == "Tvb" && !text.empty()) {
        auto* bead = CurrentControl<forms::ComboBox>(names::DrBead);
        if (bead && text[0] == 'Z') bead->SetText("3/8");
        if (bead && text[0] == 'U') bead->SetText("1/4");
    }
    // A number goes straight to UnitHeight without the code tables, so it neither asks the
    // question nor changes the remembered answer.
    if (basic::IsNumeric(text)) {
        // A number no height can be (negative, past any entry, 1e308) is
        // refused as a code that is none.
        if (const std::optional<double> height = SharedControls::EntryLength(text, false)) {
            u.UnitHeight = *height;
            // Written back from the stored number so that the box and UnitHeight agree.
            box->SetText(basic::Str(u.UnitHeight));
        } else {
            u.HeightInvalid = 1;
            Refuse(*box, refusal);
        }
    } else {
        u.HeightInvalid = ApplyCode(line, text) ? 0 : 1;
        if (u.HeightInvalid == 1) Refuse(*box, refusal);
    }
    // Runs after a refusal too, but not after the early return above.
    if (ProductForm* form = CurrentProductForm()) form->Display();
}

}  // namespace

const std::vector<HeightCode>& HeightCodesOf(const std::string& line) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<HeightCode> none;
    auto it = Tables().find(line);
    return it == Tables().end() ? none : it->second;
}

// For JN at 56 wide the question offers 55.5 against 57.5. Yes returns 55.5, and a second call
// with the same key and width returns it again without a message box.
double SpecialHeightPrompt(const std::string& key, const std::string& width, double special,
                           double common, int reset) {
    Memory& m = Remembered();
    if (reset == -1) {
        m.key.clear();
        m.width.clear();
    }
    if (key != m.key || width != m.width) {
        m.key = key;
        m.width = width;
        const std::string specialText = SharedControls::FormatDimension(special);
        const std::string text =
            key + " units " + width + " wide have a special case stock height of " + specialText +
            kCrLf + kCrLf + kCrLf + "   Select YES to use special/stock height : " + specialText +
            kCrLf + kCrLf + "   Select NO to use common/custom height : " +
            SharedControls::FormatDimension(common) + kCrLf;
        // Any answer other than Yes takes the common height.
        m.height = forms::MsgBox(text, forms::vbYesNo) == forms::vbYes ? special : common;
    }
    return m.height;
}

// Assigning a fresh Memory also zeroes the height, which a reset of -1 does not.
void ForgetSpecialHeight() { Remembered() = Memory(); }

// The line name must be a key of Tables(); under any other name every code would be refused while
// plain numbers still worked.
void ConvertLmbHeight() { Convert("Lmb", kNot16th); }
void ConvertLqbHeight() { Convert("Lqb", kNot16th); }
void ConvertOxbHeight() { Convert("Oxb", kNot16th); }
void ConvertHvbHeight() { Convert("Hvb", kNot16th); }
void ConvertTvbHeight() { Convert("Tvb", kNot16h); }
// The framed doors' forms tell a refused height once, in their own words.
void ConvertHvpHeight() { Convert("Hvp", kNot16th); }
void ConvertHvhHeight() { Convert("Hvh", kNot16th); }

}  // namespace hubara::HeightConvert
