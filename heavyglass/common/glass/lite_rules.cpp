/*
 * Answers what a heavy-glass lite asks while it is sized, priced and drawn. The answers come from
 * the running program's row, its settings section, the open product form or the shared unit state;
 * the rest are plain conversions of texts and numbers. The program is looked up first and falls
 * back to the hinged row and section when none is set. Nothing is kept between calls here, so an
 * answer follows a change of program, form or unit at once.
 */
#include "heavyglass/common/glass/lite_rules.h"

#include <cmath>

#include "heavyglass/common/contract/form_names.h"
#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/settings_values.h"
#include "heavyglass/common/state/unit_helpers.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace heavyglass {

namespace {

// The clear 3/8 stock lites; the part numbers are the stock tables' codes.
constexpr StockDoorRow kHingedStock[] = {
    {27.5625f, 71.625f, 1, true, "TV27571S38"}, {28, 71.625f, 1, false, "TV28716S38"},
    {28, 71.625f, 3, false, "TV28716H38"},      {26, 75.625f, 3, false, "TV26756H38"},
    {28, 77.625f, 3, false, "TV28776H38"},      {28, 79.625f, 3, false, "TV28796H38"},
};

constexpr GlassLimit kHingedLimits[] = {{"Clear", 72, 130},     {"Rain", 72, 84},
                                        {"Satenglas", 88, 126}, {"Bronze", 88, 126},
                                        {"Grey", 88, 126},      {"ShowerGuard", 88, 126}};
// Swingara's notch of its standard (1) and heavy-duty (3) hinges.
struct KindNotch {
    int32_t Type;
    double Hole, Span, Edge;
};
// Compared with == in StandardNotch. Each number is a multiple of 1/16 and so exact in binary; a
// notch entered as 0.63 is not standard.
constexpr KindNotch kHingedNotches[] = {{1, 0.625, 2.25, 1.5}, {3, 0.625, 2.75, 1.5625}};

constexpr const char* kHalfInchPanelGlasses[] = {"KD",   "Bronze",    "Clear",
                                                 "Grey", "Satenglas", "ShowerGuard"};

}  // namespace

// Members left out keep the defaults of LiteRules, and the named ones must stay in its declaration
// order to compile.
const LiteRules kHingedLites{.StockDoors = kHingedStock,
                             .GlassLimits = kHingedLimits,
                             .StockPullSpan = 8,
                             .StockPullEdge = 3,
                             .StockPullRise = 32,
                             .HingedDoor = true,
                             .OffsetClipDrilled = true,
                             .PanelHinges = true,
                             .HalfInchPanelGlasses = kHalfInchPanelGlasses};
namespace glass {

// The first row of the matching type decides, and every measure must be equal, with nchType 0.
bool StandardNotch(int32_t type) {
    const UnitState& u = SharedVariables::Unit();
    const Program& p = RunningProgram();
    if (!p.Series.empty()) {
        for (const HingeSeries& s : p.Series)
            if (s.Type == type)
                return u.nchType == 0 && u.nchHole == s.Hole && u.nchSpan == s.Span &&
                       u.nchEdge == s.Edge && u.HngEdge == s.HingeEdge;
        // A program with its own series never reaches the built-in table: a type its series lacks
        // is standard at once.
        return true;
    }
    for (const KindNotch& n : kHingedNotches)
        if (n.Type == type)
            return u.nchType == 0 && u.nchHole == n.Hole && u.nchSpan == n.Span &&
                   u.nchEdge == n.Edge;
    return true;
}

const LiteRules& Rules() { return *RunningRow(&Program::Lites, &kHingedLites); }

std::string ProgramSection() {
    const Program* p = Start().Program;
    return p ? p->Section : "Swingara";
}

// A floor, not a rounding step: with the default, 1.5 becomes 2, 0 also becomes 2, and 6.4 stays.
double ApplyMinSqFt(double squareFeet) {
    const double least = Settings::Number(ProgramSection(), "SqFtMin", "2");
    return squareFeet < least ? least : squareFeet;
}

// For conditions 0.25, 0 and -0.5 two are out: customer glass gives 2 in mode 1 and 0 in mode 3,
// while mode 0 or the maker's glass gives 1.
int16_t OutOfSquareCount(std::initializer_list<float> conditions) {
    int16_t out = 0;
    for (float c : conditions)
        if (c != 0) ++out;
    if (SharedVariables::UsesCustomerGlass()) {
        const int32_t mode = SharedVariables::Unit().OutOfSquareMode;
        if (mode == 1) return out;
        if (mode != 0) return 0;
    }
    return out > 0 ? 1 : 0;
}

// The text must match exactly, so "3/8 " with a trailing blank gives 0.
int WeightFactor(const std::string& thickness) {
    if (thickness == "3/16") return 18;
    if (thickness == "1/4") return 29;
    if (thickness == "3/8") return 35;
    if (thickness == "1/2") return 46;
    return 0;
}

std::string EdgeWorkText(float code) {
    if (code == 0) return "Swiped Edges";
    if (code == 1) return "Polished";
    if (code == 2) return "Polish 3 sides...No Polish on long edge, BUG side";
    return "";
}

// The test comes before the conversion, so a non-numeric text raises error 13 here.
float EdgeWorkCode(const std::string& text) {
    if (!basic::IsNumeric(text)) throw basic::RuntimeError(13, "Type mismatch");
    return static_cast<float>(basic::CDbl(text));
}

float Round2(double value) { return static_cast<float>(basic::Round(value, 2)); }

// With customer glass, a missing window or box counts as not allowed, as does any box text but
// "1".
bool StockLitesPriced() {
    if (!SharedVariables::UsesCustomerGlass()) return true;
    forms::Form* form = ActiveWindow();
    forms::Control* box = form ? form->Find(names::ckVGuseSD) : nullptr;
    return box && box->Get(box->DefaultProperty()).value_or("") == "1";
}

bool StandardPull(float span, float edge, float rise, float towelBar) {
    const LiteRules& r = Rules();
    return span == r.StockPullSpan && edge == r.StockPullEdge && rise == r.StockPullRise &&
           towelBar == 0;
}

// The third argument is the default text.
RailSettings RailHoleSettings() {
    const std::string section = ProgramSection();
    return {.NchDown = Settings::Number(section, "NchDown", "4"),
            .NchHole = Settings::Number(section, "NchHole", ".625"),
            .PnlEdge = Settings::Number(section, "PnlEdge", "1.25"),
            .PnlSpan = Settings::Number(section, "PnlSpan", "18")};
}

// Reads whichever window is active, so the result depends on the form being open at the time of
// the call.
double FormNumber(const char* name) {
    forms::Form* form = ActiveWindow();
    forms::Control* c = form ? form->Find(name) : nullptr;
    return c ? basic::Val(c->Get(c->DefaultProperty()).value_or("")) : 0.0;
}

}  // namespace glass

}  // namespace heavyglass
