/*
 * Keeps the cut-out list and the priced measures that the lite kinds share. A kind's computation
 * is expected to clear the results, then call PriceSize and after it PriceEdges, which reads the
 * priced size. The measures are stored unrounded, and the prc and wgt getters round them on the
 * way out.
 */
#include "heavyglass/common/glass/glass_piece.h"

#include "heavyglass/common/glass/lite_rules.h"
#include "heavyglass/common/state/dimensions.h"
#include "heavyglass/common/state/vocabulary.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"

namespace heavyglass {

void GlassPiece::SetEdgeWork(const std::string& code) { edgeWork_ = glass::EdgeWorkCode(code); }

// The range is checked before the cast, since index 0 would otherwise turn into a huge unsigned
// one.
const GlassPiece::Cutout& GlassPiece::At(int i) const {
    if (i < 1 || i > CutoutCount()) throw basic::RuntimeError(9, "Subscript out of range");
    return cutouts_[static_cast<size_t>(i - 1)];
}

std::string GlassPiece::CutoutName(int i) const { return At(i).name; }
std::string GlassPiece::CutoutLoc(int i) const { return At(i).location; }
std::string GlassPiece::CutoutPicture(int i) const { return At(i).picture; }
double GlassPiece::CutoutDistance(int i) const { return At(i).distance; }

std::string GlassPiece::CutoutLocations(const std::string& name) const {
    std::string text;
    for (const Cutout& c : cutouts_) {
        if (c.name != name) continue;
        if (!text.empty()) text += "\r\n";
        int code = 0;
        // A location that is no number is told without an error thrown.
        if (basic::IsNumeric(c.location))
            basic::IgnoringErrors<basic::RuntimeError>([&] { code = basic::CInt(c.location); });
        // Every matching cut-out adds its line, even when its location could not be read and the
        // code is still 0.
        text += SharedVariables::SideName(code);
    }
    return text;
}

void GlassPiece::AddCutoutAt(const std::string& name, int32_t location, double distance) {
    AddCutoutAt(name, std::to_string(location), distance);
}

void GlassPiece::AddCutoutAt(const std::string& name, const std::string& location,
                             double distance) {
    if (name.empty()) return;
    // Runs before the new entry is added, or it would clear that picture as well. After "Hinge" is
    // added twice, only the second entry has a picture.
    for (Cutout& c : cutouts_)
        if (c.name == name) c.picture.clear();
    cutouts_.push_back({name, location, name, distance});
}

std::optional<float> GlassPiece::Weight() const {
    const int factor = glass::WeightFactor(GlassDesc1);
    // Factor 0 marks an unknown thickness. With a factor of 45, say, 2000 square inches weigh 90
    // pounds.
    if (factor == 0) return std::nullopt;
    return glass::Round2(factor * 0.001 * trueArea_);
}

float GlassPiece::prcSqArea() const { return glass::Round2(pricedArea_); }
// The true area is held in square inches and is divided here; the priced area is already in square
// feet.
float GlassPiece::wgtSqArea() const { return glass::Round2(trueArea_ / 144); }
float GlassPiece::prcMiteredInches() const { return static_cast<float>(basic::Round(mitered_)); }
float GlassPiece::prcPolishedInches() const { return static_cast<float>(basic::Round(polished_)); }

// Cut-outs, fittings and the edge-work code are kept; only the computed measures go.
void GlassPiece::ClearResults() {
    monolithic_ = false;
    pricedW_ = pricedH_ = 0;
    pricedArea_ = trueArea_ = mitered_ = polished_ = 0;
    outOfSquare_ = holes_ = hingeCutouts_ = clampCutouts_ = notches_ = 0;
}

int GlassPiece::PriceSize(double width, double height, double trueArea) {
    pricedW_ = SharedControls::RoundUpEven(width);
    pricedH_ = SharedControls::RoundUpEven(height);
    trueArea_ = trueArea;
    // A lite of 30.25 by 71 is priced as 32 by 72, which is 16 square feet before the minimum. The
    // cast keeps the division from dropping fractions.
    pricedArea_ = glass::ApplyMinSqFt(static_cast<double>(pricedW_) * pricedH_ / 144);
    return pricedH_;
}

void GlassPiece::PriceEdges(double mitered) {
    mitered_ = mitered;
    // At 32 by 72 the perimeter is 208; with 72 mitered, 136 remain polished.
    polished_ = edgeWork_ == 0 ? 0 : 2.0 * pricedH_ + 2.0 * pricedW_ - mitered;
}

int16_t HandleHoles(const LiteHandle& h) {
    return static_cast<int16_t>(1 + (h.Span != 0 ? 1 : 0) + (h.TowelBar != 0 ? 1 : 0));
}

}  // namespace heavyglass
