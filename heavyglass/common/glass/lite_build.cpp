/*
 * Turns a slot's dialog texts and dimensions into the numbers a panel lite is built from, then
 * adds its fittings and prices it. SlotSizes picks the values by the slot's kind and reads the
 * plumb and level texts through Signed, and ApplySizes copies the result to the lite.
 * AddSlotFittings draws on the shared automatic fitting lists and the unit's manual hooks, and
 * PriceLite reports through the build's warnings and errors.
 */
#include "heavyglass/common/glass/lite_build.h"

#include "heavyglass/common/glass/glass_pricing.h"
#include "heavyglass/common/state/auto_fittings.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"

namespace heavyglass::glass {

namespace {

// The amount is cut from the first five characters and the sign comes from the last word. For
// "3/16 in" with the negative word "in", the cut gives "3/16" and the result is -0.1875; any other
// ending keeps it positive.
float Signed(const std::string& text, const char* keyword, const char* negative) {
    if (text.empty() || text == keyword) return 0;
    double v = 0;
    // If parsing raises a runtime error, v keeps its 0 and the text counts as no slant.
    basic::IgnoringErrors<basic::RuntimeError>(
        [&] { v = SharedControls::ParseFraction(basic::Trim(basic::Left(text, 5))); });
    return static_cast<float>(
        basic::Right(text, static_cast<long>(std::string_view(negative).size())) == negative ? -v
                                                                                             : v);
}

// The hook dialog names its panel "Left panel(1)": the side is the first letter and the
// slot the digit before ")".
bool HookOnSlot(const std::string& loc, bool left, int slot) {
    // The slot is compared as one character, so this works only for slots 0 to 9; AddSlotFittings
    // checks that range before calling.
    return loc.size() >= 3 && loc[0] == (left ? 'L' : 'R') && loc.back() == ')' &&
           loc[loc.size() - 2] == static_cast<char>('0' + slot);
}

}  // namespace

float PlumbOf(const std::string& t) { return Signed(t, "Plumb", "in"); }
float LevelOf(const std::string& t) { return Signed(t, "Level", "rise"); }
float SoffitOf(const std::string& t) { return Signed(t, "Level", "drop"); }

LiteSizes SlotSizes(const PanelSlot& p, double doorSideHeight, double threshold) {
    LiteSizes s;
    const double h = doorSideHeight - threshold;
    // The first matching mark wins, so a kind holding several marks takes the earliest branch.
    // With a door-side height of 72, a threshold of 0.5 and a buttress height of 12, a notched
    // lite gets height 71.5 and first rise 11.5; the second rise of a double-notched one is taken
    // as entered. Sizes a branch does not name stay 0.
    if (KindHas(p.Kind, "Dbl")) {
        s = {.Width = p.Width,
             .Height = h,
             .Step1 = p.ButtressWidth,
             .Rise1 = p.ButtressHeight - threshold,
             .Step2 = p.ButtressWidth2,
             .Rise2 = p.ButtressHeight2,
             .BottomLevel = LevelOf(p.Level1),
             .Step1Level = LevelOf(p.Level2),
             .Step2Level = LevelOf(p.Level3),
             .Rise1Plumb = PlumbOf(p.Plumb1),
             .Rise2Plumb = PlumbOf(p.Plumb2)};
    } else if (KindHas(p.Kind, "Nch")) {
        s = {.Width = p.Width,
             .Height = h,
             .Step1 = p.ButtressWidth,
             .Rise1 = p.ButtressHeight - threshold,
             .BottomLevel = LevelOf(p.Level1),
             .Step1Level = LevelOf(p.Level2),
             .Rise1Plumb = PlumbOf(p.Plumb1)};
    } else if (KindHas(p.Kind, "But")) {
        // The buttress lite stands on the step, above the curb.
        s = {.Width = p.ButtressWidth,
             .Height = doorSideHeight,
             .BottomLevel = LevelOf(p.Level2),
             .Rise1Plumb = PlumbOf(p.Plumb1)};
    } else {
        s = {.Width = p.Width, .Height = h, .BottomLevel = LevelOf(p.Level1)};
    }
    return s;
}

// Writes every size and condition, zeros included, so no step or slant from earlier values
// survives on the lite.
void ApplySizes(PanelLite& lite, const LiteSizes& s) {
    lite.PanelWidth = static_cast<float>(s.Width);
    lite.PanelHeight = static_cast<float>(s.Height);
    lite.BottomLevelCondition = s.BottomLevel;
    lite.Step1LevelCondition = s.Step1Level;
    lite.Step2LevelCondition = s.Step2Level;
    lite.Rise1PlumbCondition = s.Rise1Plumb;
    lite.Rise2PlumbCondition = s.Rise2Plumb;
    lite.PanelStep1 = static_cast<float>(s.Step1);
    lite.PanelRise1 = static_cast<float>(s.Rise1);
    lite.PanelStep2 = static_cast<float>(s.Step2);
    lite.PanelRise2 = static_cast<float>(s.Rise2);
}

void AddSlotFittings(bool left, PanelLite& lite, int slot) {
    const AutoFittingLists& lists = AutoFittings();
    for (const AutoClampEntry& c : left ? lists.LeftAutoClamps : lists.RightAutoClamps)
        if (c.Panel == slot) lite.AddClip(c.ClampType, c.Edge, c.MeasuredFrom, c.Offset);
    // The dialogs measure a bar from a side panel's outer edge (a door-line
    // panel's from its door edge) and a hook from the panel's door edge.
    const bool barFromRight = slot < 0 ? left : !left;
    for (const TowelBarRecord& t : left ? lists.LeftTowelBars : lists.RightTowelBars)
        if (t.Panel == slot)
            lite.AddTbar(t.Span, static_cast<float>(t.FromSide), static_cast<float>(t.FromBottom),
                         barFromRight);
    // Door-line panels get no manual hooks, and a slot above 9 cannot match the single digit in a
    // hook's panel name.
    if (slot < 0 || slot > 9) return;
    for (const ManualHookRecord& h : SharedVariables::Unit().ManualHooks)
        if (!h.Deleted && HookOnSlot(h.PanelLoc, left, slot))
            lite.AddHook(static_cast<float>(h.Over), static_cast<float>(h.Down), left);
}

// Customer glass is priced even when priced is false. The number in the error text is the size of
// out.Pieces at the time of the call, so it depends on whether the caller has already added the
// lite.
void PriceLite(mGlass::GlassBuild& out, GlassPiece& lite, bool priced, bool customerGlass) {
    mGlass::PriceGlassPieces(lite, priced || customerGlass, out.Warnings);
    if (!lite.Weight())
        out.Errors.push_back("! " + lite.Name() + " " + std::to_string(out.Pieces.size()) +
                             ": the glass thickness \"" + lite.GlassDesc1 + "\" has no weight");
}

}  // namespace heavyglass::glass
