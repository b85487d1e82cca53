/*
 * Records the fittings of a transom and derives its pricing figures from them. The Add methods
 * append to the clamp, hinge and handle lists, and for clamps and hinges also register the
 * matching cut-out. ProcessData then reads those lists with the size and the level and plumb
 * conditions, so it has to run after the last fitting is added.
 */
#include "heavyglass/common/glass/transom_lite.h"

#include "heavyglass/common/glass/lite_rules.h"
#include "heavyglass/common/state/unit_state.h"
#include "heavyglass/common/state/vocabulary.h"

namespace heavyglass {

namespace {
// Positions count from 1: i = 1 reads list[0], and 0 or a position past the end gives false.
bool OnEdge(const std::vector<LiteFitting>& list, size_t i, int32_t edge) {
    return i >= 1 && i <= list.size() && list[i - 1].Location == edge;
}
}  // namespace

void DrawTrans::AddClip(int32_t type, int32_t edge, int32_t from, float distance) {
    clamps_.push_back({type, edge, from, distance});
    // The cut-out's name is fixed here from the unit's current TvnHalf, so a later change to it
    // does not rename the cut-out.
    AddCutoutAt(SharedVariables::ClampCutoutName(type, edge, SharedVariables::Unit().TvnHalf),
                edge);
}

void DrawTrans::AddHinge(int32_t type, int32_t edge, int32_t from, float distance) {
    hinges_.push_back({type, edge, from, distance});
    // A pivot's seat takes the template of its edge, at its distance.
    if (glass::Rules().PivotHinges)
        AddCutoutAt(edge == 3 ? "Standard_Notch" : "Standard_Notch_Btm", edge, distance);
    else
        AddCutoutAt("Standard_Notch", edge);
}

void DrawTrans::AddHandle(int32_t side, float span, float edge, float rise, float towelBar) {
    if (edge != 0) handles_.push_back({side, span, edge, rise, towelBar});
}

bool DrawTrans::HingeIsOnSide(size_t i, int32_t edge) const { return OnEdge(hinges_, i, edge); }
bool DrawTrans::ClipOnSide(size_t i, int32_t edge) const { return OnEdge(clamps_, i, edge); }

void DrawTrans::ProcessData() {
    ClearResults();
    // One condition, fitting or edge work other than 0 is enough to clear this.
    monolithic_ = EdgeWork() == 0 && TopLevelCondition == 0 && BottomLevelCondition == 0 &&
                  PlumbConditionL == 0 && PlumbConditionR == 0 && hinges_.empty() &&
                  handles_.empty() && clamps_.empty();
    // The conditions enlarge the priced width and height only; the area passed last is the plain
    // width times height, multiplied in double.
    PriceSize(
        PanelWidth + glass::Positive(PlumbConditionL) + glass::Positive(PlumbConditionR),
        PanelHeight + glass::Positive(TopLevelCondition) + glass::Positive(BottomLevelCondition),
        static_cast<double>(PanelWidth) * PanelHeight);
    PriceEdges(0);
    // The bottom level condition is not part of this count.
    outOfSquare_ = glass::OutOfSquareCount({PlumbConditionL, TopLevelCondition, PlumbConditionR});
    // A knob on a transom is not drilled here; a pull or bar is.
    for (const LiteHandle& h : handles_)
        if (h.Span != 0 || h.TowelBar != 0) holes_ += HandleHoles(h);
    // Clamps of types 1, 1 and 2 add two cut-outs and one hole.
    for (const LiteFitting& c : clamps_) {
        if (c.Type == 1)
            ++clampCutouts_;
        else
            ++holes_;
    }
    hingeCutouts_ = static_cast<int16_t>(hinges_.size());
}

}  // namespace heavyglass
