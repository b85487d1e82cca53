/*
 * Turns the areas and edge inches a lite class has stored into the rounded figures read for
 * pricing and weight, so the getters give only the member defaults until ProcessData has run.
 */
#include "main/pricing/glass_piece.h"

#include "platform/basic/numbers.h"

namespace hubara {
namespace {

// Pounds per thousand square inches; 0 for a thickness without a factor.
int16_t WeightFactorOf(const std::string& thickness) {
    if (thickness == "3/16") return 18;
    if (thickness == "1/4") return 29;
    if (thickness == "3/8") return 35;
    if (thickness == "1/2") return 46;
    return 0;
}

}  // namespace

// At 1/2 thickness and 2000 square inches this gives 46 * 0.001 * 2000 = 92 pounds. Text without a
// factor leaves weightFactor_ alone, so a fresh object weighs 0.
float GlassPiece::Weight() {
    if (int16_t f = WeightFactorOf(glassDesc1_)) weightFactor_ = f;
    weight_ = static_cast<float>(basic::Round(weightFactor_ * 0.001 * weightArea_, 2));
    return weight_;
}

double GlassPiece::prcSqArea() const { return basic::Round(pricedSqFt_, 2); }
double GlassPiece::wgtSqArea() const { return basic::Round(weightArea_ / 144.0, 2); }
double GlassPiece::prcMiteredInches() const { return basic::Round(miteredInches_); }
double GlassPiece::prcPolishedInches() const { return basic::Round(polishedInches_); }

}  // namespace hubara
