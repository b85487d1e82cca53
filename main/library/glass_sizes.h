// Glass sizes of module SharedControls: the door and transom glass of the
// hinged, hybrid and four sliding-door lines with their size labels on the
// active form, the deductions the forms' sizing procedures and cut sheets
// take for buttresses, thresholds and headers, the billing rounding that
// starts every form's SqFtGlass, and the counts the glass cost calculator
// reads. Sizes are finished glass in inches, written to the unit state.
#pragma once

#include <optional>
#include <string_view>

namespace hubara::SharedControls {

// Door glass (and transom glass of a steam door) of a hinged form with a
// framed or frameless door, into the unit state and the labels DGW, DGH,
// TGW, TGH; shows lblTransGlass/TGW/TGH and StmOptions by the transom
// option (except on the gable form).
void ComputeHingeGlassSizes();
// Door glass of a hybrid form.
void ComputeHybridGlassSizes();
// Door glass of the sliding-door lines from the unit width.
void ComputeLmbGlassSizes();
void ComputeLqbGlassSizes();
void ComputeOxbGlassSizes();
void ComputeHvbGlassSizes();

// Billing sizes: every glass field up to even whole inches, the calculator
// totals cleared. The labels keep the exact sizes.
void RoundGlassSizes();
// Customer-supplied door glass: the polished edge length and the holes of
// the handle (and of an operable transom).
void ComputePolishedLength();
void CountDoorGlassHoles();
// How many out-of-level and out-of-plumb values are set (0..6), and how
// many wall out-of-plumb texts (0..2).
int CountOutOfSquare();
int CountWallPlumbs();

// Deductions in inches. Nothing where the threshold or header has none; a
// caller adds nothing as 0.
double ButtressRiseDeduction();
double ButtressPanelHeightDeduction();
double ButtressWidthDeduction();
double InlineButtressDeduction();
std::optional<double> BottomGlassDeduction();
std::optional<double> TopGlassDeduction();
std::optional<double> BottomChannelExtra();
std::optional<double> TopChannelExtra();
double PanelOnlyChannelZero();
// 6 inches more opening with the form's "Longer Header" ticked.
double ExtraHeaderWidth();
// A frameless door without a transom (the "Poly Strike" box may be enabled).
bool IsFramelessFullHeight();
// Cut length of a hinged threshold: the length + 1, or + 3 with a 135 or
// adjustable post; the length alone when settings key Exact119 is set.
// `post` is the post the cut follows, the unit's post by default.
double AddThresholdExtra(double length);
double AddThresholdExtra(double length, std::string_view post);

}  // namespace hubara::SharedControls
