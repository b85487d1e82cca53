/*
 * Computes and draws a notched panel for either wall from one set of fields. ProcessData turns the
 * sizes and edge conditions into overall sizes, flags, priced quantities and the hole count.
 * DrawPanel works in fixed pixels chosen by which steps exist, so lengths on the drawing are
 * symbolic while the printed dimensions carry the real values. For an edge that is present, the
 * condition step draws the slanted line when the condition is not 0, and the dimension step draws
 * the straight line when it is 0. Left and right panels differ only by the tests on wall_.
 */
#include "main/pricing/draw_panel.h"

#include <algorithm>
#include <cmath>

#include "main/pricing/glass_item_xml.h"
#include "platform/basic/numbers.h"
#include "platform/draw/picture.h"

namespace hubara {

using K = LiteDrawingKit;

void PanelLite::AddTbar(float span, float edge, float bottom) {
    if (span == 0 || edge == 0) return;
    tbars_.push_back({span, edge, bottom});
}

void PanelLite::SetPanelIndex(const std::string& text) { panelIndex_ = basic::CInt(text); }

std::string PanelLite::PanelIndex() const { return basic::Str(panelIndex_); }

void PanelLite::SetplumbCondition(float v) {
    if (wall_ == Wall::Left)
        SetPlumbConditionL(v);
    else
        SetPlumbConditionR(v);
}

void PanelLite::SetMiterConditionL(float v) {
    // The plumb condition is tested at the moment the miter is set, so set plumb first; a miter
    // given while the edge is out of plumb is dropped, keeping the earlier value.
    if (plumbL_ == 0) miterL_ = v;
}

void PanelLite::SetMiterConditionR(float v) {
    if (plumbR_ == 0) miterR_ = v;
}

// ---- measures ----------------------------------------------------------------

void PanelLite::ProcessData() {
    ComputeOverallSize();
    // A notch needs both its step and its rise; either one alone does not make the panel notched.
    notched_ = (step2_ != 0 && rise2_ != 0) || (step1_ != 0 && rise1_ != 0);
    UpdateMonolithic();
    ComputePriceQuantities();
    holes_ = 0;
    for (const LiteTbar& t : tbars_)
        if (t.span != 0) holes_ += 2;
}

void PanelLite::ComputeOverallSize() {
    // Conditions carry their sign, so a negative one shortens the result. A body of 30 with a step
    // of 4 and a left plumb of 0.25 gives a top width of 34.25; a height of 80 with a rise of 6
    // and a bottom level of 0.25 gives a short edge of 74.25.
    topWidth_ = plumbL_ + static_cast<float>(panelWidth_) + rise1Plumb_ + step1_ + rise2Plumb_ +
                step2_ + plumbR_;
    shortHeight_ = static_cast<float>(panelHeight_) - rise1_ - rise2_ + bottomLevel_ + step1Level_ +
                   step2Level_ + topLevel_;
}

void PanelLite::UpdateMonolithic() {
    const bool square = bottomLevel_ == 0 && step1Level_ == 0 && step2Level_ == 0 && plumbL_ == 0 &&
                        rise1Plumb_ == 0 && rise2Plumb_ == 0 && plumbR_ == 0;
    const bool plainEnds = miterL_ == 0 && miterR_ == 0 && dogEarHeight_ == 0 && dogEarWidth_ == 0;
    // The polish must equal the whole rounded perimeter exactly: a 30 by 80 panel needs 2 * 30 + 2
    // * 80 = 220 inches.
    const bool allPolished = polishAmt_ == 2 * lite::RoundUpToEvenInch(panelWidth_) +
                                               2 * lite::RoundUpToEvenInch(panelHeight_);
    monolithic_ = square && plainEnds && allPolished && tbars_.empty();
}

void PanelLite::ComputePriceQuantities() {
    // The last positive one of the bottom and the seats, not their sum.
    float heightAllowance = 0;
    for (float level : {bottomLevel_, step1Level_, step2Level_})
        if (level > 0) heightAllowance = level;
    float widthAllowance = 0;
    // Unlike the height allowance, the positive plumbs add up, and negative ones do not reduce the
    // width: 0.25, -0.5 and 0.25 give 0.5.
    for (float plumb : {plumbR_, rise1Plumb_, rise2Plumb_, plumbL_})
        if (plumb > 0) widthAllowance += plumb;
    const double overall = panelWidth_ + step1_ + step2_;
    const int32_t w = lite::RoundUpToEvenInch(overall + widthAllowance);
    const int32_t h = lite::RoundUpToEvenInch(panelHeight_ + heightAllowance);
    // The wall-side edge is the short one.
    const float wallMiter = wall_ == Wall::Left ? miterL_ : miterR_;
    const float doorMiter = wall_ == Wall::Left ? miterR_ : miterL_;
    // The wall-side edge stops at the notch, so its miter loses both rises. With h = 80 and one
    // rise of 6, the wall side counts 74 inches and the door side 80, together 154.
    miteredInches_ = (wallMiter != 0 ? h - rise1_ - rise2_ : 0.0f) +
                     (doorMiter != 0 ? static_cast<float>(h) : 0.0f);
    // The bounding rectangle less the notch, from unrounded sizes. Glass over the second step
    // lacks both rises, hence their sum. A body of 30, a step of 4, a rise of 6 and a height of 80
    // give 34 * 80 - 4 * 6 = 2696 square inches.
    weightArea_ =
        static_cast<float>(overall * panelHeight_ - step1_ * rise1_ - step2_ * (rise1_ + rise2_));
    // Rounded sizes are priced: 36 by 80 is 2880 / 144 = 20 square feet before the minimum is
    // applied.
    pricedSqFt_ = static_cast<float>(lite::ApplyMinSquareFeet(h * static_cast<double>(w) / 144));
    // Mitered inches come off the polish so that the same inch is not counted in both.
    polishedInches_ = polishAmt_ - miteredInches_;
    outOfSquare_ = lite::OutOfSquareCount({bottomLevel_, topLevel_, step1Level_, step2Level_,
                                           plumbR_, rise1Plumb_, rise2Plumb_, plumbL_});
    notches_ = static_cast<int16_t>((rise1_ > 0) + (rise2_ > 0));
    // Must follow the line that sets pricedSqFt_, because the record takes that value.
    if (glassDesc2_ != "KD") weightRecord_.Record(pricedSqFt_, glassDesc1_);
}

// ---- drawing sizes -------------------------------------------------------------

int PanelLite::BodyDrawWidth() const {
    // The second step is tested first and decides the layout for both. Columns are 60 + 60 + 60,
    // 90 + 90 or 180 px, and rows 252 + 90 + 90, 252 + 180 or 432 px, so the outline stays 180 by
    // 432 however many steps there are. These functions must change together to keep that total.
    if (step2_ > 0) return 60;
    if (step1_ > 0) return 90;
    return panelWidth_ > 0 ? 180 : 0;
}
int PanelLite::Step1DrawWidth() const { return step2_ > 0 ? 60 : step1_ > 0 ? 90 : 0; }
int PanelLite::Step2DrawWidth() const { return step2_ > 0 ? 60 : 0; }
int PanelLite::BodyDrawHeight() const {
    if (step2_ > 0 || step1_ > 0) return 252;
    return panelWidth_ > 0 ? 432 : 0;
}
int PanelLite::Rise1DrawHeight() const { return step2_ > 0 ? 90 : step1_ > 0 ? 180 : 0; }
int PanelLite::Rise2DrawHeight() const { return step2_ > 0 ? 90 : 0; }

float PanelLite::LevelOf(int side) const {
    switch (side) {
        case K::TopSide:
            return topLevel_;
        case K::BottomSide:
            return bottomLevel_;
        case Seat1:
            return step1Level_;
        default:
            return step2Level_;
    }
}

float PanelLite::PlumbOf(int side) const {
    switch (side) {
        case K::LeftSide:
            return plumbL_;
        case K::RightSide:
            return plumbR_;
        case Rise1:
            return rise1Plumb_;
        default:
            return rise2Plumb_;
    }
}

// ---- drawing -------------------------------------------------------------------

std::shared_ptr<draw::Picture> PanelLite::DrawPanel(forms::PictureBox& picture,
                                                    forms::Label& label) {
    kit_.Begin(picture, label, OutlineWidth(), OutlineHeight());
    // Repeated here so that the top width and short height printed below match the current fields
    // even if ProcessData was not run after the last change.
    ComputeOverallSize();
    const int lpo = lite::PlumbOffset(plumbL_), rpo = lite::PlumbOffset(plumbR_);
    // The top edge spans the body, the steps and the offsets of the plumb edges, so it meets the
    // slanted sides at their upper ends; it therefore starts lpo to the left of the outline.
    const double topLength = lpo + BodyDrawWidth() + Rise1Offset() + Step1DrawWidth() +
                             Rise2Offset() + Step2DrawWidth() + rpo;
    DrawOutOfLevel(K::kLeft - lpo, K::kTop, K::TopSide, topLength, topLevel_);
    DrawLevelEdge(K::kLeft - lpo, K::kTop, K::TopSide, topLength, topWidth_);
    const double farX = K::kLeft + OutlineWidth() + Rise1Offset() + Rise2Offset();
    if (wall_ == Wall::Left) {
        DrawFullEdge(farX);
    } else {
        DrawFullEdge(K::kLeft);
    }
    DrawNotchSteps();
    DrawShortEdge(wall_ == Wall::Left ? K::kLeft : farX);
    DrawTbarHoles(K::kLeft, K::kTop);
    DrawTopDownView();
    DrawNotes();
    return kit_.Image();
}

void PanelLite::DrawFullEdge(double x) {
    const int side = wall_ == Wall::Left ? K::RightSide : K::LeftSide;
    const float miter = wall_ == Wall::Left ? miterR_ : miterL_;
    DrawMiterEdge(x, K::kTop, side, OutlineHeight(), miter);
    DrawOutOfPlumb(x, K::kTop, side, OutlineHeight(), PlumbOf(side));
    DrawVerticalEdge(x, K::kTop, side, OutlineHeight(), panelHeight_);
}

void PanelLite::DrawShortEdge(double x) {
    const int side = wall_ == Wall::Left ? K::LeftSide : K::RightSide;
    // The edge starts at the shifted top and ends at the outermost seat, so its length takes in
    // the offsets of the top, the bottom and both seats.
    const double y = K::kTop - TopOffset();
    const double length =
        BodyDrawHeight() + BottomOffset() + Seat1Offset() + Seat2Offset() + TopOffset();
    // A dog-ear takes the place of the miter and plumb lines, and DrawDogEar draws the remaining
    // straight part itself.
    if (dogEarHeight_ > 0) {
        DrawDogEar(x, y, length);
    } else {
        DrawMiterEdge(x, y, side, length, wall_ == Wall::Left ? miterL_ : miterR_);
        DrawOutOfPlumb(x, y, side, length, PlumbOf(side));
    }
    DrawVerticalEdge(x, y, side, length, shortHeight_);
}

// Bottom, rises and seats, from the body outwards to the wall.
void PanelLite::DrawNotchSteps() {
    const int bw = BodyDrawWidth(), s1w = Step1DrawWidth(), s2w = Step2DrawWidth();
    const int bh = BodyDrawHeight(), r1h = Rise1DrawHeight(), r2h = Rise2DrawHeight();
    const int r1o = Rise1Offset(), r2o = Rise2Offset(), bo = BottomOffset(), s1o = Seat1Offset();
    // With two steps and no conditions the bottom lies 432 px below the top, seat 1 at 342 and
    // seat 2 at 252. Each level also carries the offsets of those before it, so the outline stays
    // joined when a seat or the bottom is out of level.
    const double bottomY = K::kTop + bh + r1h + r2h;
    const double seat1Y = K::kTop + bh + r2h + bo, seat2Y = K::kTop + bh + bo + s1o;
    if (wall_ == Wall::Left) {
        // The steps lie left of the body, so x runs from the wall inwards: with two steps and no
        // offsets, rise 2 is at 60 px and rise 1 at 120 px from the left. The right panel below
        // has rise 1 at 60 and rise 2 at 120.
        const double rise1X = K::kLeft + s2w + r2o + s1w + r1o, rise2X = K::kLeft + s2w + r2o;
        DrawOutOfLevel(rise1X, bottomY, K::BottomSide, bw, bottomLevel_);
        DrawLevelEdge(rise1X, bottomY, K::BottomSide, bw, panelWidth_);
        DrawOutOfPlumb(rise1X, seat1Y, Rise1, r1h, rise1Plumb_);
        DrawVerticalEdge(rise1X, seat1Y, Rise1, r1h, rise1_);
        DrawOutOfPlumb(rise2X, seat2Y, Rise2, r2h, rise2Plumb_);
        DrawVerticalEdge(rise2X, seat2Y, Rise2, r2h, rise2_);
        DrawOutOfLevel(rise2X, seat1Y, Seat1, s1w, step1Level_);
        DrawLevelEdge(rise2X, seat1Y, Seat1, s1w, step1_);
        DrawOutOfLevel(K::kLeft, seat2Y, Seat2, s2w, step2Level_);
        DrawLevelEdge(K::kLeft, seat2Y, Seat2, s2w, step2_);
        return;
    }
    const double rise1X = K::kLeft + bw + r1o, rise2X = K::kLeft + bw + s1w + r1o + r2o;
    DrawOutOfLevel(K::kLeft, bottomY, K::BottomSide, bw, bottomLevel_);
    DrawLevelEdge(K::kLeft, bottomY, K::BottomSide, bw, panelWidth_);
    DrawOutOfPlumb(rise1X, seat1Y, Rise1, r1h, rise1Plumb_);
    DrawVerticalEdge(rise1X, seat1Y, Rise1, r1h, rise1_);
    DrawOutOfLevel(rise1X, seat1Y, Seat1, s1w, step1Level_);
    DrawLevelEdge(rise1X, seat1Y, Seat1, s1w, step1_);
    DrawOutOfPlumb(rise2X, seat2Y, Rise2, r2h, rise2Plumb_);
    DrawVerticalEdge(rise2X, seat2Y, Rise2, r2h, rise2_);
    DrawOutOfLevel(rise2X, seat2Y, Seat2, s2w, step2Level_);
    DrawLevelEdge(rise2X, seat2Y, Seat2, s2w, step2_);
}

void PanelLite::DrawLevelEdge(double x, double y, int side, double length, double value) {
    // An edge out of level already has its slanted line from DrawOutOfLevel; a straight one here
    // would double it.
    if (LevelOf(side) == 0) kit_.Stroke(x, y, x + length, y, 2);
    const int bh = BodyDrawHeight();
    switch (side) {
        case K::TopSide:
            kit_.DrawDimensionH(x + 7, 70, x + length - 7, 70, value, false);
            break;
        case K::BottomSide: {
            const double dimY = K::kTop + OutlineHeight() + 40;
            kit_.DrawDimensionH(x + 7, dimY, x + length - 7, dimY, value, false);
            break;
        }
        default: {
            // Seat dimensions sit 20 px above the nominal seat line, inside the glass, and do not
            // follow the out-of-level offsets.
            const double dimY = K::kTop + bh + (side == Seat1 ? Rise2DrawHeight() : 0) - 20;
            kit_.DrawDimensionH(x + 7, dimY, x + length - 7, dimY, value, true);
            break;
        }
    }
}

void PanelLite::DrawVerticalEdge(double x, double y, int side, double length, double value) {
    const int shortSide = wall_ == Wall::Left ? K::LeftSide : K::RightSide;
    // A dog-ear replaces the top of the short edge.
    const bool clipped = side == shortSide && dogEarWidth_ != 0;
    if (PlumbOf(side) == 0 && !clipped) kit_.Stroke(x, y, x, y + length, 2);
    // Rises get their dimension 18 px inside the glass; the two outer sides override this with
    // fixed places at the picture's margins.
    double dimX = x + (wall_ == Wall::Left ? 18 : -18);
    if (side == K::LeftSide) dimX = 10;
    if (side == K::RightSide) dimX = kit_.PictureWidth() - 15;
    kit_.DrawHeightDimension(dimX, y, dimX, y + length, value,
                             wall_ == Wall::Left ? K::Family::LeftPanel : K::Family::RightPanel);
}

void PanelLite::DrawMiterEdge(double x, double y, int side, double length, float miter) {
    if (miter == 0) return;
    const double mx = side == K::LeftSide ? x + 4 : x - 5;
    // Dashed for a miter leaning out, solid for one leaning in.
    kit_.Stroke(mx, y, mx, y + length, 1, miter > 0 ? 1 : K::Solid);
}

void PanelLite::DrawOutOfLevel(double x, double y, int side, double length, float condition) {
    if (condition == 0 || (side == Seat1 && step1_ == 0) || (side == Seat2 && step2_ == 0)) return;
    // The slant is a fixed 9 px whatever the amount; only its sign counts. Positive moves the
    // right end away from the glass, up at the top edge and down at the bottom and seats, while
    // the left end stays put.
    const double o = condition < 0 ? -9 : 9;
    const double dir = side == K::TopSide ? -1 : 1;
    kit_.Stroke(x, y, x + length, y, 1, K::DashDot);
    kit_.Stroke(x, y, x + length, y + dir * o, 2);
    kit_.Stroke(x + length, y, x + length + 10, y + dir * 15, 1, K::Dotted);
    const double lx = x + length + 20, ly = y + dir * 30;
    kit_.DrawDimensionH(lx, ly, lx, ly, condition, true);
}

void PanelLite::DrawOutOfPlumb(double x, double y, int side, double length, float condition) {
    if (condition == 0 || (side == Rise1 && rise1_ == 0) || (side == Rise2 && rise2_ == 0)) return;
    const bool rise = side == Rise1 || side == Rise2;
    const bool left = wall_ == Wall::Left;
    // Rises slant as the wall-side edge; their labels stand toward the door.
    const bool slantsLeft = side == K::LeftSide || (rise && left);
    const bool labelLeft = side == K::LeftSide || (rise && !left);
    const double o = condition < 0 ? -9 : 9;
    kit_.Stroke(x, y, x, y + length, 1, K::DashDot);
    // The lower end stays fixed and the upper end moves 9 px. Positive leans outwards and widens
    // the top, in line with the sum in ComputeOverallSize.
    kit_.Stroke(slantsLeft ? x - o : x + o, y, x, y + length, 2);
    const double out = labelLeft ? -1 : 1;
    kit_.Stroke(x + out * 25, y - 10, x, y, 1, K::Dotted);
    kit_.DrawDimensionH(x + out * 50, y - 20, x + out * 50, y - 20, condition, true);
}

void PanelLite::DrawDogEar(double x, double y, double length) {
    if (dogEarWidth_ == 0) return;
    const double in = wall_ == Wall::Left ? 1 : -1;  // toward the glass
    kit_.Canvas().SetDrawWidth(2);
    // White is painted over the first 54 px of the top edge before the cut is drawn, so the top
    // edge must already be on the picture. The cut is 54 by 54 px whatever the real dog-ear sizes.
    kit_.myLinePoint(-1, x, y, K::Solid, draw::vbWhite);
    kit_.myLinePoint(0, x + in * 54, y, K::Solid, draw::vbWhite);
    kit_.Stroke(x + in * 54, y, x, y + 54, 2);
    const double hx = x - in * 50;
    kit_.DrawHeightDimension(hx, y, hx, y + 70, dogEarHeight_,
                             wall_ == Wall::Left ? K::Family::LeftPanel : K::Family::RightPanel);
    // DrawVerticalEdge leaves out its line when there is a dog-ear width, so the rest of the short
    // edge is drawn here.
    kit_.Stroke(x, y + 54, x, y + length, 2);
    // Ordering the ends keeps the dimension running left to right for both walls.
    const double x1 = std::min(x, x + in * 70), x2 = std::max(x, x + in * 70);
    kit_.DrawDimensionH(x1, y - 25, x2, y - 25, dogEarWidth_, false);
}

void PanelLite::DrawTbarHoles(double x0, double y0) {
    if (tbars_.empty()) return;
    kit_.SetFont(9, true);
    // Bars are placed on the body alone; on a left panel the steps come first and are skipped.
    const double bodyLeft = x0 + (wall_ == Wall::Left ? Step1DrawWidth() + Step2DrawWidth() : 0);
    const double bodyRight = bodyLeft + BodyDrawWidth();
    // Measured after the font is set, because the spacing of the bars and their labels depends on
    // it.
    const double lh = kit_.LabelHeight();
    double y = y0 + BodyDrawHeight() / 2.0;
    kit_.Canvas().SetDrawWidth(1);
    for (const LiteTbar& t : tbars_) {
        const double x1 = bodyLeft + 18, x2 = bodyRight - 18;
        kit_.Canvas().Circle(x1, y, 3);
        kit_.Canvas().Circle(x2, y, 3);
        kit_.Stroke(x1, y, x2, y, 1, K::Dotted);
        const std::string span = K::DimensionText(t.span);
        kit_.PrintAt((x1 + x2) / 2 - kit_.LabelWidth(span) / 2, y - lh - 2, span);
        kit_.Stroke(bodyLeft, y + 12, x1, y + 12, 1, K::Dotted);
        kit_.PrintAt(bodyLeft + 2, y + 14, K::DimensionText(t.edge));
        kit_.Stroke(x1, y, x1, y0 + OutlineHeight(), 1, K::DashDot);
        kit_.PrintAt(x1 + 5, y + (y0 + OutlineHeight() - y) / 2, K::DimensionText(t.bottom));
        // The first bar sits at half the body height, and each further one goes three text lines
        // higher so that labels do not overlap. Positions follow the order of adding, not the real
        // heights.
        y -= 3 * lh;
    }
    kit_.SetFont(8, false);
    kit_.PrintCentred((bodyLeft + bodyRight) / 2, y0 + BodyDrawHeight() / 2.0 + lh + 14 + lh,
                      "1/2\" Holes");
}

void PanelLite::DrawTopDownView() {
    // The plan of the glass, 6 px thick, its ends cut by the miters (at most
    // 45 degrees, drawn at a fifth of their run).
    const double y = 30, x1 = K::kLeft, x2 = K::kLeft + OutlineWidth();
    const auto run = [](float miter) {
        const double a = std::min(45.0, std::fabs(static_cast<double>(miter)));
        // The sign of the miter is ignored, and at the 45 degree limit the end is cut by 6 * 1 / 5
        // = 1.2 px.
        return 6 * std::tan(a * 3.14159265358979 / 180) / 5;
    };
    kit_.Stroke(x1, y, x2, y, 1);
    kit_.Stroke(x1 + run(miterL_), y + 6, x2 - run(miterR_), y + 6, 1);
    kit_.Stroke(x1, y, x1 + run(miterL_), y + 6, 1);
    kit_.Stroke(x2, y, x2 - run(miterR_), y + 6, 1);
    kit_.SetFont(8, false);
    kit_.PrintCentred((x1 + x2) / 2, y - kit_.LabelHeight() - 2, "Top Down View");
}

void PanelLite::DrawNotes() {
    LiteDrawingKit::Notes notes;
    notes.centreX = K::kLeft + OutlineWidth() / 2.0;
    notes.polishText = polishText_;
    notes.weight = Weight();
    notes.thickness = glassDesc1_;
    notes.glass = glassDesc2_;
    kit_.DrawNotes(notes);
    const double y = K::kTop + OutlineHeight() - 18;
    // The mark goes in the lower wall-side corner of the body, clear of the notch steps.
    if (wall_ == Wall::Left)
        kit_.DrawBugMark(K::kLeft + Step1DrawWidth() + Step2DrawWidth() + 3, y);
    else
        kit_.DrawBugMark(K::kLeft + BodyDrawWidth() - 20, y);
}

std::shared_ptr<pugi::xml_document> PanelLite::GlassXml() { return PanelGlassXml(*this); }

void PanelLite::WriteGlassXml(const std::string& path) { WriteGlassXmlFile(*this, path); }

}  // namespace hubara
