// What the forms of the family share: see inlines_returns_forms.h.
#include "main/forms/hinged/inlines_returns/inlines_returns_forms.h"

#include "main/forms/hinged/notched_lite.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/dimensions.h"
#include "main/library/glass_lines.h"
#include "main/library/glass_sizes.h"
#include "main/library/hardware_lines.h"
#include "main/library/part_codes.h"
#include "main/library/plan_builders.h"

namespace hubara {

namespace SC = SharedControls;
using forms::ComboBox;
using forms::Label;

// Turns the entered sizes of a hinged unit into panel glass sizes, a layout key and notes,
// cut-list lines and hardware lines for a family of layouts. The methods read the shared Unit()
// record and the ticked boxes at the moment of the call, so post, threshold kind and butt glazing
// must be settled before a layout asks for its pieces. Cut lines go out in call order:
// BeginExtrusions writes the header line and returns the part Headers needs, then the threshold,
// corner and jamb methods append theirs, largely through Part, which multiplies by the quantity.
// Glass sizes go through SetPanelGlass, while NotchedGlass builds a lite of its own.
void InlinesReturnsForm::InlineGlass(int n, bool present, double width, double height, bool butt) {
    const double grown = butt ? posts::InlineButtAllowance(Unit().PostAngle) : 0;
    SetPanelGlass(n, present, width - kInlineDeduction + grown, height, butt);
}

// A return of 30 gives 29 1/16; butt glazed at the 90 post it grows by 5/16 to 29 3/8, and at the
// 135 post by 1/2 to 29 9/16.
void InlinesReturnsForm::ReturnGlass(int n, bool present, double width, double height, bool butt) {
    const double grown = butt ? posts::ReturnButtAllowance(Unit().PostAngle) : 0;
    SetPanelGlass(n, present, width - 0.9375 + grown, height, butt);
}

InlinesReturnsForm::InlinesReturnsForm(std::string name, std::string caption, FrameRow row,
                                       Layout layout)
    : HingedForm(std::move(name), std::move(caption), std::move(row)), layout_(std::move(layout)) {
    // Stands in the body because options is a member, built only after the HingedForm base.
    WireButtGlazing(options.ckButtGlz);
}

void InlinesReturnsForm::EnableFace(std::string_view picker, bool enabled,
                                    double UnitState::*plumb) {
    auto* label = Find<Label>(picker);
    // With no such label the plumb keeps its value, even when `enabled` is false.
    if (!label) return;
    label->SetEnabled(enabled);
    label->SetVisible(enabled);
    // Clearing the hidden picker's value keeps a plumb picked for an earlier notch out of later
    // sizes.
    if (!enabled) Unit().*plumb = 0;
}

void InlinesReturnsForm::ButtGlazedEdge(double inches) {
    UnitState& u = Unit();
    if (!u.ButtGlazed) return;
    if (CaptionOf(names::PnGlass1) == "KD") {
        // Adds to a running length, so a second call counts twice; the other branch overwrites,
        // and there the last call wins.
        u.DoorEdgeLength += inches;
    } else {
        u.PanelPolishedEdge = inches;
    }
}

void InlinesReturnsForm::KdNotches(int count) {
    // Otherwise the count is left as it stands, not reset to 0.
    if (Notched() && CaptionOf(names::PnGlass1) == "KD") Unit().GlassNotchCount = count;
}

// Fhd142f with the return and door on the left, hinged right, at the 90 post, gives "D142" + "LLR"
// + "9". The 135 and adjustable posts add no mark, so they share a key.
std::string InlinesReturnsForm::LayoutKey() const {
    std::string key = layout_.code;
    for (std::string UnitState::*side : layout_.keySides) key += SideLetter(Unit().*side);
    if (layout_.post90 && Unit().PostAngle == "90") key += "9";
    return key;
}

void InlinesReturnsForm::LayoutNotes() {
    const UnitState& u = Unit();
    for (const auto& [text, value] : layout_.notes) cut_list::AddValueNotes({{text, u.*value}});
    const bool polyStrike = layout_.towelBarAndPolyStrike;
    if (polyStrike && u.TowelBar1 > 0) SC::AddCutSheetLine(CaptionOf(names::lblTB1));
    const char* notchedNote = layout_.notchedNote;
    // A named string, because the list below holds only its c_str() pointer and the text must
    // outlive the call.
    const std::string post = " Post:" + u.PostAngle;
    // The whole list is built whatever its conditions say, so a null notchedNote is replaced by an
    // empty text.
    OptionNotes({{polyStrike && u.PolyStrike, " Poly Strike-  "},
                 {true, post.c_str()},
                 {u.ButtGlazed, " Butt Glazed-   "},
                 {notchedNote && Notched(), notchedNote ? notchedNote : ""},
                 {Ticked(names::optHH), " Heavy Header-   "},
                 {u.ThresholdKind == names::kThold124, " 124 T-hold-  "},
                 {u.ThresholdKind == names::kTholdNone, " No T-hold-  "},
                 {u.No116, " No 116 option  "}});
    NonStandardThresholdNote();
}

double InlinesReturnsForm::FullJamb() const {
    // A unit of 72 with no door adjustment gives 70 3/4.
    return Unit().UnitHeight - 1.25 + Unit().ThresholdDoorAdjust;
}

std::string InlinesReturnsForm::BeginExtrusions() {
    SC::AddExtrusionHeader();
    const bool heavy = Ticked(names::optHH);
    cut_list::AddHeavyHeaderInsert(heavy);
    return cut_list::HeaderPart(heavy);
}

void InlinesReturnsForm::Headers(const std::string& part, std::initializer_list<double> runs) {
    const posts::PostRow& row = Cut();
    for (double run : runs)
        SC::AddPartLine(Q(), part, "HEADER", posts::Header(row, run, true), posts::HeaderCut(row));
}

// Under "119" one piece spans the run and carries the weep-hole note, and the channels are
// skipped. Under "124" its piece comes first and the channels follow; other kinds get the channels
// alone. A level panel of 20 takes a channel of 19 1/8.
void InlinesReturnsForm::LevelThreshold(double run, std::initializer_list<double> levelWidths,
                                        const char* weepHoles) {
    const int kind = Unit().ThresholdKind;
    if (kind == names::kThold119) {
        Part("Threshold", "119", "T-HOLD", SC::AddThresholdExtra(run), weepHoles);
        return;
    }
    if (kind == names::kThold124) {
        Part("Threshold", "124", "T-HOLD", SC::AddThresholdExtra(run));
    }
    for (double width : levelWidths) Part("Threshold", "Butt", "T-HOLD", width - 0.875);
}

void InlinesReturnsForm::Part(std::string_view role, std::string_view variant,
                              const char* description, double length, const std::string& note,
                              int per) {
    cut_list::AddPart(per * Q(), role, variant, description, length, note);
}

void InlinesReturnsForm::ThresholdPieces(const posts::PostRow& row,
                                         std::initializer_list<Threshold> pieces,
                                         std::initializer_list<double> channels) {
    const int kind = Unit().ThresholdKind;
    if (kind == names::kThold119 || kind == names::kThold124) {
        const char* part = kind == names::kThold119 ? "119" : "124";
        for (const Threshold& p : pieces)
            Part("Threshold", part, "T-HOLD", posts::Threshold(row, p.run, p.miterEnds) + p.extra,
                 p.comment);
    }
    // "124" falls through to the channels on purpose: it needs them beside its own pieces.
    if (kind == names::kThold119) return;
    for (double length : channels) Part("Threshold", "Butt", "T-HOLD", length);
}

void InlinesReturnsForm::CornerPost(double length) { posts::AddPost(Cut(), Q(), length); }

// Pieces go out in run order. An inline of 20 on a rise of 4 at the 135 post, with a return of 30,
// gives 19 3/16, a post of 67 3/8 and 29 1/2. After a notch the first is 0, since the seat piece
// already lies there.
void InlinesReturnsForm::PostCorner(double inlineChannel, double post, double returnChannel) {
    if (inlineChannel > 0) BottomChannel(inlineChannel);
    CornerPost(post);
    BottomChannel(returnChannel);
}

// Mitred at 45 or 22 1/2 degrees the two pieces meet short of the corner;
// at the square-cut post each runs 2 past it.
void InlinesReturnsForm::ButtGlazedCorner(double inlineWidth, double returnWidth,
                                          bool evenWithNo116) {
    if (Unit().No116 && !evenWithNo116) return;
    const posts::PostRow& row = Cut();
    const std::string rtn = Unit().ReturnSide, opp = SC::OppositeReturnSide();
    if (!row.mitered) {
        WallJambTHold(inlineWidth + 2, "");
        WallJambTHold(returnWidth + 2, "");
        return;
    }
    // The two mitres face each other: the inline is cut on the return's side, the return on the
    // opposite one. With the return on the left at 135, 20 becomes 19 1/8 "Left end" and 30
    // becomes 29 3/16 "Right end".
    WallJambTHold(inlineWidth + (Is90() ? -0.75 : -0.875), row.miter + rtn + " end");
    WallJambTHold(returnWidth + (Is90() ? -0.6875 : -0.8125), row.miter + opp + " end");
}

void InlinesReturnsForm::NotchedButtCorner(double step, double returnWidth, bool returnFirst) {
    std::string seat, ret;
    // These lengths stand for the adjustable post, whose pieces each run 2 past the corner; the
    // mitred branch replaces both.
    double seatLength = step + 2, returnLength = returnWidth + 2;
    if (IsAdj()) {
        seat = "miter type 'A'";
        ret = "miter type 'C'";
    } else {
        UnitState& u = Unit();
        // Stored in the unit as well as used in the notes below; the adjustable branch leaves it
        // as it was.
        u.MiterSide = SideLetter(u.ReturnSide);
        const char* degrees = Is90() ? "45'" : "22'";
        const double past = Is90() ? 0.3125 : 0.125;
        seat = "miter type 'D" + u.MiterSide + degrees;
        ret = "miter type 'E" + u.MiterSide + degrees;
        // At the 135 post a step of 16 gives 16 + 7/8 + 1/8 = 17 and a return of 24 gives 24 1/8;
        // at 90 a step of 20 gives 21 3/16.
        seatLength = step + 0.875 + past;
        returnLength = returnWidth + past;
    }
    if (returnFirst) WallJambTHold(returnLength, ret);
    WallJambTHold(seatLength, seat);
    if (!returnFirst) WallJambTHold(returnLength, ret);
}

void InlinesReturnsForm::ReturnEnd(bool notchedHere, double rise, double step, double kp,
                                   double jr) {
    const UnitState& u = Unit();
    const bool butt = u.ButtGlazed;
    // The notched glass passes over the step in one piece, so this end has a short jamb of rise +
    // 1/4 and a seat instead of a full jamb and snap post. A rise of 3 gives 3 1/4.
    if (notchedHere) {
        WallJamb(rise + 0.25 + u.ThresholdDoorAdjust, "miter type 'A'");
        if (butt) {
            NotchedButtCorner(step, u.Return1);
        } else {
            NotchSeat(step);
            PostCorner(0, kp, u.Return1 - ReturnChannel());
        }
        WallJamb(jr, butt ? "miter type 'C'" : "");
        return;
    }
    WallJamb(FullJamb());
    SnapPost(u.UnitHeight - rise - 0.625);
    if (butt) {
        ButtGlazedCorner(step, u.Return1);
    } else {
        PostCorner(step - 0.8125, kp, u.Return1 - ReturnChannel());
    }
    WallJamb(jr);
}

void InlinesReturnsForm::NotchedGlass(const Notch& n) {
    const UnitState& u = Unit();
    SC::AddDetailDrawingLine(cut_list::Feet(SC::FormatDimension(n.levelEntry), 4) +
                                 cut_list::Feet(SC::FormatDimension(n.stepEntry), 2) + 1,
                             cut_list::Feet(SC::FormatDimension(u.UnitHeight), n.heightEdges) +
                                 cut_list::Feet(SC::FormatDimension(n.stepEntry), 2) + 1);
    // The lite takes its sizes as the cut sheet prints them.
    auto shown = [](double inches) { return SC::ParseDimension(SC::FormatDimension(inches)); };
    // The rise loses the same 5/16 under No116 that the buttress glass gains in height, so the
    // notch still fits the step.
    NotchedLite lite{.wallSide = n.side,
                     .height = shown(LevelHeight()),
                     .width = shown(n.glassWidth),
                     .rise = shown(n.rise - 0.25 + u.ThresholdPanelAdjust - (u.No116 ? 0.3125 : 0)),
                     .step = shown(n.stepEntry + n.stepExtra),
                     .seatLevel = -n.slope,
                     .wallPlumb = n.wallPlumb,
                     .buttressPlumb = n.facePlumb};
    if (!n.polishSide.empty()) {
        // Taken from the already rounded lite, so the polished length agrees with the sizes on the
        // sheet; it is then rounded up to an even inch.
        double stepHeight =
            n.polishFullHeight ? lite.height : shown(lite.height - lite.rise - n.slope);
        lite.edgeWork = 1;
        lite.polishText = "Polish " + n.polishSide + " edge";
        lite.polishAmount = SC::RoundUpToEvenInch(stepHeight);
    }
    AddNotchedLite(lite);
}

void InlinesReturnsForm::HardwareStart(int fastenings) {
    DoorHardware();
    cut_list::AddPanelHardware({{"PanelFastening", fastenings, true}});
}

void InlinesReturnsForm::PostHardware(int heavyPost, std::initializer_list<Kit> withHeavy,
                                      std::initializer_list<Kit> without) {
    const std::string& post = Unit().PostAngle;
    const bool heavy = Ticked(names::optHH);
    if (heavy) {
        SC::AddHardwareLine(SC::PartCode("HeavyHeaderHardware"), 1);
        posts::AddHeavyHeaderPostPart(post, heavyPost);
    }
    // Just one of the two lists is ordered, so `withHeavy` must name every kit a heavy-header unit
    // needs, not only the extra ones.
    for (const Kit& kit : heavy ? withHeavy : without) {
        if (kit.second) {
            posts::AddSecondPostKit(post, kit.count);
        } else {
            posts::AddPostKit(post, kit.count);
        }
    }
}

void InlinesReturnsForm::AddGlazing(int a, int b) {
    if (a > 0) SC::AddHardwareLine(SC::PartCode("NotchedPanel"), a);
    if (b > 0) SC::AddHardwareLine(SC::PartCode("ButtGlazeClip"), b);
}

void InlinesReturnsForm::GlazingHardware(const Glazing& g) {
    const bool butt = Unit().ButtGlazed;
    if (Notched()) {
        // The butt-glazed counts replace the plain ones rather than adding to them; a count of 0
        // orders no line.
        AddGlazing(butt ? g.notchedButtA : g.notchedA, butt ? g.notchedButtB : g.notchedB);
    } else if (butt) {
        AddGlazing(0, g.butt);
    }
    if (butt)
        SC::AddHardwareLine(
            SC::PartCode("ButtGlazeCorner", Unit().PostAngle == "90" ? "90" : "Other"), 1);
}

}  // namespace hubara

namespace hubara {

// The tests hand this function to the script host, which then opens the forms by name.
void RegisterInlinesReturnsForms(forms::FormRegistry& registry) {
    QUORVEX_REGISTER(registry, Fhd150f);
    QUORVEX_REGISTER(registry, Fhd142f);
    QUORVEX_REGISTER(registry, Fhd144f);
    QUORVEX_REGISTER(registry, Fhd145f);
    QUORVEX_REGISTER(registry, Fhd135f);
    QUORVEX_REGISTER(registry, Fhd051f);
    QUORVEX_REGISTER(registry, Fhd133f);
}

}  // namespace hubara
