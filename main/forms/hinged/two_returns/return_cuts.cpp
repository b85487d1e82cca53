// The two-return forms' control groups and cuts: see return_cuts.h.
#include "main/forms/hinged/two_returns/return_cuts.h"

#include <string_view>

#include "main/forms/names.h"
#include "main/forms/product_form.h"

namespace hubara::returns {

using std::string;

SeatConditions::SeatConditions(ProductForm& f)
    : lblLev1(f, names::lblLev1, "Level"),
      lblLev2(f, names::lblLev2, "Level"),
      lblPlm1(f, names::lblPlm1, "Plumb") {}

ButtressOptions::ButtressOptions(ProductForm& f)
    : hinge(f), ckNo116(blocks::Check(f, names::ckNo116, "No 116")), options(f) {}

const posts::PostRow& CutRow135(const string& post, bool matteBlackSquare) {
    const string& angle = post.empty() ? string("135") : post;
    return matteBlackSquare ? posts::CutRowMatte(angle, Unit().FinishIndex) : posts::CutRow(angle);
}

string ThresholdComment(const posts::PostRow& row, const string& end, bool weep) {
    // The 90 post's threshold reads "Both ends" over its full run.
    const bool both = row.mitered && end.empty();
    const string text =
        both ? row.miter + string(std::string_view(row.key) == "90" ? "Both" : "both") + " ends"
             : posts::EndCut(row, end);
    return weep ? text + " & Weep holes" : text;
}

}  // namespace hubara::returns
