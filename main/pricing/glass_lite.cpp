/*
 * Supplies the number rules, stock look-ups, weight record and shared drawing steps that glass
 * lites build on. Look-ups go through the function slots of one shared LiteServices object, and an
 * empty slot raises an error. Several results also depend on shared state, since rules read the
 * unit's settings and the weight record writes into its allocation list. A door drawing runs from
 * FinishDoorDrawing through the edges, the notes and the handle mark to the finished picture, all
 * on the lite's own kit.
 */
#include "main/pricing/glass_lite.h"

#include <cmath>

#include "main/library/dimensions.h"
#include "main/pricing/glass_item_xml.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/numbers.h"
#include "platform/basic/text.h"
#include "platform/ini/ini.h"

namespace hubara {
namespace lite {

double RoundUpToSixteenth(double inches) { return SharedControls::RoundUpToSixteenth(inches); }

int32_t RoundUpToEvenInch(double inches) { return SharedControls::RoundUpToEvenInch(inches); }

std::string FormatDimension(double inches) { return SharedControls::FormatDimension(inches); }

std::string InchesToMm(double inches) { return SharedControls::InchesToMm(inches); }

double ScaleValue(double a, double b, double c) {
    // A zero divisor comes from a lite without its sizes; it scales to 0.
    return b == 0 ? 0 : SharedControls::ScaleValue(a, b, c);
}

// The setting is read on each call. With a minimum of 2, an area of 1.5 becomes 2 and one of 15
// stays 15.
double ApplyMinSquareFeet(double squareFeet) {
    const double least =
        basic::Val(::modINI::ReadIni("Swingara", "SqFtMin", "2", Unit().SettingsPath));
    return squareFeet < least ? least : squareFeet;
}

int16_t OutOfSquareCount(std::initializer_list<float> conditions) {
    int16_t out = 0;
    for (float c : conditions)
        if (c != 0) ++out;
    // For conditions 0.25, 0 and -0.125 mode 0 gives 1, mode 1 gives 2 and any other mode 0.
    switch (Unit().OutOfSquareMode) {
        case 0:
            return out > 0 ? 1 : 0;
        case 1:
            return out;
        default:
            return 0;
    }
}

// The offset shows direction, not amount: -0.125 and -2 both give -9.
int PlumbOffset(float condition) { return condition < 0 ? -9 : condition > 0 ? 9 : 0; }

}  // namespace lite

std::string LibraryStockGlass(const std::string& width, const std::string& height,
                              const std::string& bead, const std::string& glass,
                              const std::string& polished) {
    // Any text but exactly True counts as not polished.
    return SharedControls::FindStockGlass(width, height, bead, glass, polished == "True");
}

LiteServices& GlassLiteServices() {
    // One object for the whole program, made on first use. A look-up replaced through the
    // reference stays replaced until someone puts the old one back.
    static LiteServices services;
    return services;
}

namespace {

template <typename Fn>
const Fn& Installed(const Fn& fn, const char* what) {
    // Calling an empty std::function would throw bad_function_call; this names the look-up that is
    // absent instead.
    if (!fn) throw basic::RuntimeError(5, std::string("Glass lites: ") + what + " not installed");
    return fn;
}

}  // namespace

std::string StockGlassCode(const GlassPiece& lite, const std::string& polished) {
    // The sizes travel as text, and the thickness goes in the parameter called bead.
    return Installed(GlassLiteServices().FindStockGlass, "FindStockGlass")(
        basic::Str(lite.PanelWidth()), basic::Str(lite.PanelHeight()), lite.GlassDesc1(),
        lite.GlassDesc2(), polished);
}

std::string StockDoorGlassCode(const GlassPiece& lite) {
    return Installed(GlassLiteServices().FindStockDoorGlass, "FindStockDoorGlass")(
        basic::Str(lite.PanelWidth()), basic::Str(lite.PanelHeight()), lite.GlassDesc1(),
        lite.GlassDesc2());
}

void GlassWeightRecord::Record(float pricedSqFt, const std::string& thickness) {
    UnitState& u = Unit();
    // The part is looked up before the list is changed, so a failing look-up leaves no half-filled
    // line behind.
    const std::string part = Installed(GlassLiteServices().BeadPart, "BeadPart")(thickness);
    static constexpr const char* kNote = "for weight calc";
    // The remembered index counts only while the list still reaches that far and the line there
    // carries the weight note. If the list has been cleared or the line replaced by another kind,
    // a new line is added instead.
    const bool own = index_ >= 0 && static_cast<size_t>(index_) < u.AllocationLines.size() &&
                     u.AllocationLines[static_cast<size_t>(index_)].Comment == kNote;
    if (!own) {
        // This points at the new line only while AllocationLineCount equals the size of
        // AllocationLines, so code that adds or removes lines must keep the two in step.
        index_ = u.AllocationLineCount;
        u.AllocationLines.push_back({});
        ++u.AllocationLineCount;
    }
    static constexpr const char* kFinishCodes[] = {"0", "1", "2", "3", "0",
                                                   "0", "0", "7", "R", "9"};
    // The reference is taken after push_back, which may move the whole vector.
    AllocationRecord& r = u.AllocationLines[static_cast<size_t>(index_)];
    r.Index = basic::Str(index_);
    r.AllocationNumber = basic::Str(u.AllocationNumber);
    r.Quantity = basic::StrSingle(pricedSqFt);
    r.Part = part;
    r.Length = "0";
    // An index outside 0 to 9 falls back to code 0 instead of reading past the table.
    r.FinishCode = u.FinishIndex >= 0 && u.FinishIndex <= 9 ? kFinishCodes[u.FinishIndex] : "0";
    r.Comment = kNote;
}

bool DoorFamilyLite::HandleOnSide(size_t i, int32_t side) const {
    return i >= 1 && i <= handles_.size() && handles_[i - 1].location == side;
}

void DoorFamilyLite::WriteGlassXml(const std::string& path) { WriteGlassXmlFile(*this, path); }

void DoorFamilyLite::UpdateMonolithic() {
    // The result rests on the handles and the stock flag, so it has to be worked out after both
    // are set and again if either changes.
    monolithic_ = bottomLevel_ == 0 && plumbL_ == 0 && plumbR_ == 0 && miterL_ == 0 &&
                  miterR_ == 0 && handles_.empty() && !stockGlass_;
}

int32_t DoorFamilyLite::ComputeMeasures() {
    // Only conditions above 0 add glass. A lite 29.5 by 70.5 with plumbs 0.25 and -0.25 and bottom
    // 0.5 becomes 29.75 by 71, priced as 30 by 72: 15 square feet, with 72 returned.
    const float heightAllowance = bottomLevel_ > 0 ? bottomLevel_ : 0;
    const float widthAllowance = (plumbL_ > 0 ? plumbL_ : 0) + (plumbR_ > 0 ? plumbR_ : 0);
    const int32_t w = lite::RoundUpToEvenInch(panelWidth_ + widthAllowance);
    const int32_t h = lite::RoundUpToEvenInch(panelHeight_ + heightAllowance);
    // The cast keeps the division from being done in whole numbers, where 70 by 30 would give 14
    // instead of about 14.58.
    pricedSqFt_ = static_cast<float>(lite::ApplyMinSquareFeet(h * static_cast<double>(w) / 144));
    miteredInches_ = 0;
    polishedInches_ = polishAmt_;
    notches_ = 0;
    return h;
}

int16_t DoorFamilyLite::HandleHoleCount() const {
    int16_t n = 0;
    for (const LiteHandle& h : handles_) n += 1 + (h.span != 0) + (h.tbar != 0);
    return n;
}

void DoorFamilyLite::DrawEdges(const EdgeSteps& s) {
    using K = LiteDrawingKit;
    const int l = lite::PlumbOffset(plumbL_), r = lite::PlumbOffset(plumbR_);
    // A lite without a width is drawn with level top and bottom, so the right edge keeps its plain
    // length.
    const int t = panelWidth_ == 0 ? 0 : lite::PlumbOffset(topLevel_);
    const int b = panelWidth_ == 0 ? 0 : lite::PlumbOffset(bottomLevel_);
    const int x = K::kLeft, y = K::kTop, bottomY = K::kTop + s.height;
    // The top edge starts l to the left of the outline and ends r beyond its right side: offsets 9
    // and -9 move it 9 px left at its usual 180 px.
    const double topLength = l + 180 + r;

    kit_.DrawLevelOutage(x - l, y, K::TopSide, topLength, topLevel_);
    kit_.DrawHorizontalEdge(x - l, y, K::TopSide, topLength, topLevel_ == 0, s.height,
                            plumbL_ + panelWidth_ + plumbR_);
    kit_.DrawPlumbOutage(x, y, K::LeftSide, s.height, plumbL_, s.plumbLeaderRise, s.plumbLabelRise);
    const K::Family family = s.bottomOutage ? K::Family::Door : K::Family::Transom;
    kit_.DrawVerticalEdge(x, y, K::LeftSide, s.height, plumbL_ == 0, panelHeight_, family);
    if (s.bottomOutage) kit_.DrawLevelOutage(x, bottomY, K::BottomSide, 180, bottomLevel_);
    kit_.DrawHorizontalEdge(x, bottomY, K::BottomSide, 180, bottomLevel_ == 0, s.height,
                            panelWidth_);
    // The right edge follows the slopes at both ends. With t 9 and b -9 it starts 9 px higher and
    // is still 432 px long, ending 9 px above the outline's bottom.
    kit_.DrawPlumbOutage(x + 180, y - t, K::RightSide, s.height + b + t, plumbR_, s.plumbLeaderRise,
                         s.plumbLabelRise);
    if (s.rightLabelWithBottom) {
        kit_.DrawVerticalEdge(x + 180, y - t, K::RightSide, s.height + b + t, plumbR_ == 0,
                              panelHeight_ + bottomLevel_ + topLevel_, family);
    } else {
        kit_.DrawVerticalEdge(x + 180, y - t, K::RightSide, s.height + t, plumbR_ == 0,
                              panelHeight_ + topLevel_, family);
    }
}

std::shared_ptr<draw::Picture> DoorFamilyLite::FinishDoorDrawing(
    std::vector<std::string> stockLines, bool markRight) {
    DrawEdges({});
    LiteDrawingKit::Notes notes = NotesBlock();
    // Lines handed in for a lite that is not stock glass are dropped.
    if (stockGlass_) notes.stockLines = std::move(stockLines);
    kit_.DrawNotes(notes);
    if (markRight)
        kit_.DrawBugMark(80 + 180 - 20, 110 + 432 - 18);
    else
        kit_.DrawBugMark(83, 110 + 432 - 18);
    return kit_.Image();
}

LiteDrawingKit::Notes DoorFamilyLite::NotesBlock() {
    LiteDrawingKit::Notes n;
    n.polishText = polishText_;
    n.weight = Weight();
    n.thickness = glassDesc1_;
    n.glass = glassDesc2_;
    return n;
}

void DoorFamilyLite::AppendHandle(const LiteHandle& h) {
    // As a handle with edge 0 is left out, an empty handles_ means no handle for the monolithic
    // test and the logo, and handle 1 is the first one kept.
    if (h.edge != 0) handles_.push_back(h);
}

}  // namespace hubara
