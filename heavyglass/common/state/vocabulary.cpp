/*
 * Turns the unit's small codes into phrases, clamp types, cut-out names and handle texts by table
 * lookup and short rules. An edge choice goes through Phrase for its wording, or through
 * ClampTypeCode or WallClampTypeCode for a clamp type, which ClampTypeGroup and ClampCutoutName
 * then take. Many answers also depend on the running unit's flags, such as OffsetClamps, so the
 * same code can read differently once the unit changes. Handle names, handle families and strike
 * seals come from the running program's vocabulary, the other tables are fixed here. A code
 * outside its table gives an empty text or 0.
 */
#include "heavyglass/common/state/vocabulary.h"

#include <algorithm>
#include <array>
#include <map>

#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/numbers.h"

namespace heavyglass::SharedVariables {

namespace {

// The phrases that run on in the unit line end in a comma and five blanks.
struct EdgePhrase {
    const char* top;
    const char* bottom;
    const char* wall;
};
// Plain phrases, then the offset wording of codes 3 and 4.
constexpr std::array<EdgePhrase, 8> kEdgePhrases = {{
    {"No Channel on Top", "No Channel on Bottom,     ", "No Channel at Wall,     "},
    {"Low Channel on Top", "Low Channel on Bottom,     ", "Low Channel at Wall,     "},
    {"Hi Channel on Top", "Hi Channel on Bottom,     ", "Hi Channel at Wall,     "},
    {"Panel clips on Top", "Panel clips on Bottom,     ", "Panel clips at Wall,     "},
    {"Clamps on Top,     ", "Clamps on Bottom,     ", "Clamps at Wall,     "},
    {"Header on Top", "", ""},
    {"Sleeve Over clamps on Top", "", ""},
    {"ExtraHi Channel on Top", "ExtraHi Channel on Bottom,     ", "ExtraHi Channel at Wall,     "},
}};
// Indexed by choice less 3, so clips (3) come first and clamps (4) second; the order must match
// those two rows of kEdgePhrases.
constexpr std::array<EdgePhrase, 2> kOffsetPhrases = {{
    {"Offset Clips on Top,     ", "Offset Clips on Bottom,     ", "Offset Clips at Wall,     "},
    {"Offset Clamps on Top,     ", "Offset Clamps on Bottom,     ", "Offset Clamps at Wall,     "},
}};

// The row for an edge choice, or null outside 0 to 7, which the three text functions turn into an
// empty string. OffsetClamps swaps the row for choices 3 and 4 only.
const EdgePhrase* Phrase(int choice) {
    if (choice < 0 || choice >= static_cast<int>(kEdgePhrases.size())) return nullptr;
    if ((choice == 3 || choice == 4) && Unit().OffsetClamps) return &kOffsetPhrases[choice - 3];
    return &kEdgePhrases[choice];
}

bool TakesClamps(int choice) { return choice == 3 || choice == 4; }

// Cut-out names by clamp type: open style, closed style; "*" stands for the
// glass size suffix ("12MM" in half-inch glass, else "10MM").
struct Cutout {
    const char* open;
    const char* closed;
};
// Types 1 and 11 are missing here because ClampCutoutName builds their names itself. The "*" is
// replaced only as the last character of a name, so a new entry must end in it.
const std::map<int, Cutout>& Cutouts() {
    static const std::map<int, Cutout> table = {
        {12, {"GTG_90_OPEN_MITERED_*", "GTG_90_CLOSED_MITERED"}},
        {13, {"GTG_90_OPEN_BUTT", "GTG_90_CLOSED_BUTT_*"}},
        {14, {"GTG_90_OPEN_OVERLAP_*", "GTG_90_CLOSED_OVERLAP"}},
        {15, {"GTG_135_OPEN_MITERED_*", "GTG_135_CLOSED_MITERED"}},
        {16, {"GTG_135_OPEN_BUTT", "GTG_135_CLOSED_BUTT_*"}},
        {20, {"GTG_180_OPEN", "GTG_180_CLOSED"}},
        {17, {"GTW-LWC", "GTW-LWC"}},
        {18, {"GTW-LWCB", "GTW-LWCB"}},
    };
    return table;
}

// The sign is tested before the cast, since a negative code would turn into a huge unsigned index.
// The table's entries must not be null, as each becomes a std::string.
std::string FromTable(const char* const* table, size_t size, int code) {
    return code >= 0 && static_cast<size_t>(code) < size ? table[code] : "";
}

constexpr const char* kHingeSeals[] = {"No Seal",  "Bulb Seal", "V - Seal",
                                       "L - Seal", "Wall Seal", "T - Seal"};
constexpr const char* kStrikeSeals[] = {"No Seal",          "Bulb Seal", "V - Seal",
                                        "L - Seal",         "h - Seal",  "P180 Strike Jamb",
                                        "P135 Strike Jamb", "T - Seal"};
constexpr const char* kInstallStyles[] = {
    "Not To Soffit", "To Soffit with U-Channels Slide-in  Method",
    "To Soffit with U-Channels Lift-Drop Method", "To Soffit with Clamps", "To Soffit with Clips"};

// The position sets the code: the first entry is code 16, following the nineteen shared names of
// codes -3 to 15. IsTowelBarCode, PullHasSpan and PullHasTowelBar test fixed code ranges, so
// inserting or reordering names here would put them out of step.
constexpr const char* kHingedHandles[] = {
    "18\" Tbar ",
    "20\" Tbar ",
    "24\" Tbar ",
    "27\" Tbar ",
    "24\" Deluxe Tbar ",
    "30\" Deluxe Tbar ",
    "18\" Ladder Tbar ",
    "24\" Ladder Tbar ",
    "18\" BTB Tbar ",
    "24\" BTB Tbar ",
    "8\"C-Pull/18\"Tbar combo ",
    "8\"C-Pull/20\"Tbar combo ",
    "8\"C-Pull/24\"Tbar combo ",
    "8\" Square Pull ",
    "18\" C-Pull ",
    "24\" C-Pull ",
    "8\" Mitered Pull ",
};
constexpr auto kHandles = Joined(kFirstHandles, kHingedHandles);
// The code of the first name in kHandles; HandleName subtracts it to get an index, so code -3 is
// entry 0 and code 16 is entry 19.
constexpr int kFirstHandle = -3;

const VocabularyRules kHingedVocabulary{.HandleNames = kHandles, .StrikeSeals = kStrikeSeals};

bool Between(int v, int low, int high) { return v >= low && v <= high; }

std::string Measure(float value, const char* what) { return basic::StrSingle(value) + "\"" + what; }

}  // namespace

std::string SideName(int edgeLocation) {
    static const char* const names[] = {"",     "Left", "Right", "Top",  "Bottom",
                                        "Seat", "Rise", "Seat2", "Rise2"};
    return FromTable(names, std::size(names), edgeLocation);
}

std::string TopChannelText(int choice) {
    const EdgePhrase* p = Phrase(choice);
    return p ? p->top : "";
}
std::string BottomChannelText(int choice) {
    const EdgePhrase* p = Phrase(choice);
    return p ? p->bottom : "";
}
std::string WallChannelText(int choice) {
    // A program's own phrase for the high channel goes before the table, and only at the wall; the
    // top and bottom texts have no such replacement.
    if (choice == 2 && RunningProgram().HiChannelAtWall) return RunningProgram().HiChannelAtWall;
    const EdgePhrase* p = Phrase(choice);
    return p ? p->wall : "";
}

bool TopHasClamps() { return TakesClamps(Unit().AtTop); }
bool BottomHasClamps() { return TakesClamps(Unit().AtBtm); }
bool WallHasClamps() { return TakesClamps(Unit().AtWall); }

int ClampTypeCode(int choice) {
    const bool offset = Unit().OffsetClamps;
    if (choice == 3) return offset ? 19 : 8;
    if (choice == 4) return offset ? 11 : 1;
    return 0;
}

// Large wall clamps win over offset ones: with both flags on, choice 4 gives 17 or 18, never 11.
// MouseEarLarge counts only while LargeWallClamps is on, and clips (3) ignore both.
int WallClampTypeCode(int choice) {
    const UnitState& u = Unit();
    if (choice == 4) {
        if (u.LargeWallClamps) return u.MouseEarLarge ? 18 : 17;
        return u.OffsetClamps ? 11 : 1;
    }
    if (choice == 3) return u.OffsetClamps ? 19 : 8;
    return 0;
}

// Types 17 and 18 are both large wall clamps yet fall into different groups: 18 goes with the
// ordinary clamps in "0", 17 stands alone in "2".
std::string ClampTypeGroup(int t) {
    if (t == 1 || t == 8 || t == 9 || t == 10 || t == 18 || t == 19) return "0";
    if (Between(t, 11, 16) || t == 20) return "1";
    if (t == 17) return "2";
    return "";
}

// Types 1 and 11 ignore the glass thickness and take a "B" on a top or bottom edge; the table's
// types ignore the edge and follow the open or closed setting. Type 13 in half-inch glass, closed,
// gives GTG_90_CLOSED_BUTT_12MM, but GTG_90_OPEN_BUTT when open, as that name has no "*". Types
// without an entry, such as the clips 8 and 19, give an empty name.
std::string ClampCutoutName(int clampType, int edgeLocation, bool halfInchGlass) {
    const bool topOrBottom = edgeLocation == 3 || edgeLocation == 4;
    if (clampType == 1)
        return std::string(Unit().ThumbNotch ? "GTW-CLAMP(THUMB)" : "GTW-CLAMP(V)") +
               (topOrBottom ? "B" : "");
    if (clampType == 11) return std::string("GTW-CLAMP-OFFSET(HOLE)") + (topOrBottom ? "B" : "");
    auto it = Cutouts().find(clampType);
    if (it == Cutouts().end()) return "";
    std::string name = GtgOpen() ? it->second.open : it->second.closed;
    if (!name.empty() && name.back() == '*')
        name.replace(name.size() - 1, 1, halfInchGlass ? "12MM" : "10MM");
    return name;
}

bool GtgOpen() { return Unit().GtgOpenClosed == 0; }

std::string HingeSealText() {
    return FromTable(kHingeSeals, std::size(kHingeSeals), Unit().HingeSeal);
}
std::string StrikeSealText() {
    const auto seals = Vocabulary().StrikeSeals;
    return FromTable(seals.data(), seals.size(), Unit().DoorStrike);
}
std::string PanelInstallText(int style) {
    return FromTable(kInstallStyles, std::size(kInstallStyles), style);
}

const VocabularyRules& Vocabulary() {
    return *RunningRow(&Program::Vocabulary, &kHingedVocabulary);
}

// The lists are searched in the order Deluxe, Ladder, Plain, so a code found in several takes the
// first; one found in none is Other.
HandleFamily HandleFamilyOf(int code) {
    const HandleFamilyCodes& f = Vocabulary().HandleFamilies;
    const auto in = [code](std::span<const int> codes) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    if (in(f.Deluxe)) return HandleFamily::Deluxe;
    if (in(f.Ladder)) return HandleFamily::Ladder;
    return in(f.Plain) ? HandleFamily::Plain : HandleFamily::Other;
}

std::string HandleName(int code) {
    const auto names = Vocabulary().HandleNames;
    return FromTable(names.data(), names.size(), code - kFirstHandle);
}

std::string HandleText() {
    const UnitState& u = Unit();
    std::string line = HandleName(u.DoorHandle);
    // A name without its closing blank is kept apart from the measures.
    if (!line.empty() && line.back() != ' ') line += ' ';
    // Only the customer-supplied pull (0), towel bar (-2) and combo (-1) print spans from the
    // unit; the combo prints both, the pull's first.
    if (u.DoorHandle == 0 || u.DoorHandle == -1) line += Measure(u.cpSpan, " Pull Span ");
    if (u.DoorHandle == -2 || u.DoorHandle == -1) line += Measure(u.tbSpan, " Tbar Span ");
    return line + Measure(u.cpEdge, " from edge ") + Measure(u.cpRise, " from bottom ");
}

// Codes 14 and 15 are the deluxe and ladder knobs, -3 the customer's own.
bool IsKnob() {
    const int c = Unit().DoorHandle;
    return c == 14 || c == 15 || c == -3;
}

// The gaps in the ranges are the codes without a pull: 6 is no handle, 14 and 15 are knobs, and 16
// to 25 are towel bars alone.
bool PullHasSpan() {
    const int c = Unit().DoorHandle;
    return c == -1 || c == 0 || Between(c, 1, 5) || Between(c, 7, 13) || Between(c, 26, 32);
}

// Combos count here and in PullHasSpan alike: -1, 3 to 5 and 26 to 28 satisfy both tests.
bool PullHasTowelBar() {
    const int c = Unit().DoorHandle;
    return c == -2 || c == -1 || Between(c, 3, 5) || Between(c, 16, 28);
}

bool IsTowelBarCode(int code) { return Between(code, 16, 25); }

}  // namespace heavyglass::SharedVariables
