// The bypass lines as data: what each product line plugs into the
// bypass form (its set-up, height codes, door glass, stock test, price
// routines, handle, hardware and plan writers) and the constants in which
// the lines' forms differ. A layout's form is built for every line listed
// in Lines().
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace hubara::bypass {

// The price routine a layout calls: the door alone, with inline panels,
// with a return.
enum class PriceKind { DoorOnly, WithInline, WithReturn };

struct BypassLine {
    std::string_view prefix;   // "Lmb"
    std::string_view caption;  // "Lumora Bypass": the forms' caption before the layout
    // Form_Load's set-up of the line.
    void (*init)();
    void (*convertHeight)();
    // The stock test of the price run and the door bead's focus; and the
    // one Display runs.
    void (*stockCheck)();
    void (*displayStock)();
    // Door glass into DoorGlassWidth/Height and DGW/DGH.
    void (*doorGlass)();
    // BasePrice and the addenda (list and net of the door alone too, where
    // `formPricesDoorAlone` is false).
    void (*price[3])();
    bool formPricesDoorAlone = false;
    // The line prices a stock door at the customer's contract price.
    bool contractPrice = true;
    // The price breakdown's dollar line: "Qt" (QtAdder) or "Hl" (HoleAdder).
    bool holeAdder = false;
    // The door's holes for the glass-cost calculator, counted only with the
    // door's glass where `holesOnlyWithDoorGlass`.
    int (*doorHoles)() = [] { return 0; };
    bool holesOnlyWithDoorGlass = false;
    void (*handleParts)();
    void (*hardware)();
    void (*plan)();
    // The door glass lines are left out for a stock door with supplied glass.
    bool stockDoorKeepsGlass = false;
    // A change of the door bead switches the height code and refills the
    // door glass list.
    bool beadSwitchesHeight = false;
    // The handle list's style codes by list position.
    std::vector<int16_t> handleStyles = {};
    // Styles whose handle line carries the towel-bar length.
    std::array<int16_t, 3> handleLineWithLength = {-1, -1, -1};
    // mKnob is shown only for the single-knob styles (else always).
    bool knobOnlyForOneKnob = true;
    // The stock finder is followed by the towel-bar length of the width.
    bool finderSetsTowelBar = false;
    // The return layouts choose a 90 or a 135 corner post.
    bool cornerPostChoice = false;
    // The notice line in red (empty: none).
    std::string_view notice = "";
    // The window caption leads with the door thickness.
    bool thicknessCaption = false;
    // Glass, header and jamb allowances of the panel layouts.
    double inlineGlass;      // inline glass width = inline - this
    double headerAllowance;  // an inline layout's header over the opening
    // The panel layouts cut snap jambs beside the panels (else connectors).
    bool snapJambs = true;
    // The layout note of a level panel's wall out of plumb.
    std::string_view levelPanelWallNote = " Wall Out:";
    double sillDeduction;  // sill = door width - this
    double jambDeduction;  // wall and panel jambs = their height - this
    // The door-alone header over the door width; the share of the panel
    // walls' plumb in an inline layout's header.
    double doorHeaderAllowance = 0.5;
    double headerPlumb = 1;
    // The towel-bar length and the lengths offered by the door width.
    void (*towelBarForWidth)() = [] {};
    // The forms store the two wall outages (frameless lines).
    bool wallOutages = true;
    // The framed lines: the door frames' block for so many leaves (none:
    // frameless) and the width the button that lines the stiles up in the
    // centre takes off (0: no button).
    void (*buildDoor)(int leaves) = nullptr;
    double stileAdjustment = 0;
    // The door has a handle list (TBoptions, the towel-bar sizes, mKnob);
    // without one the handle line of the notes is an empty line, which the
    // buttress layouts of `breakAfterButtressNotes` write after their notes.
    bool handleOptions = true;
    bool breakAfterButtressNotes = false;
    // The buttress return's handle text runs on in the notes' line, which an
    // empty line then ends (else the handle is a line of its own).
    bool handleRunsOnBesideButtressReturn = false;
    // The framed sill's comment names its vinyl insert.
    bool sillVinyl = false;
    // The door's handle rows come after the sill, before its wall jamb
    // (the door-alone layout keeps the jambs first).
    bool handleRowsAfterSill = false;
    // The panel glass height below the unit (less its rise) and the inline
    // thresholds' deduction from their panel.
    double inlineGlassHeight = 1.625;
    double tholdDeduction = 0.9375;
    // The buttress inline's threshold between its snap jambs (else first);
    // the buttress return's threshold first (else after its jambs); the
    // stepover note before the handle line (else after the notes).
    bool tholdBetweenSnapJambs = false;
    bool returnTholdFirst = false;
    bool stepoverNoteFirst = false;
    // The inline's corner-side panel jamb of layout 060 stands on the slope.
    bool cornerJambOnSlope = false;
    // The list price adds the Qt and Ed/Mt addenda.
    bool qtAndEdgeAdders = true;
    // The door alone lists the mullion parts after its frame (and none for
    // a replacement panel), else before it.
    bool doorAloneMullionLast = false;
    // The buttress return's metal stepover is one wall jamb on the
    // buttress beside two door wall jambs (else two panel jambs beside one).
    bool stepoverJamb = false;
    // The seat-slope notes of the two-inline layout, left and right.
    std::array<std::string_view, 2> seatSlopeNotes = {" L Seat Sloped:", " R Seat Sloped:"};
};

const std::vector<const BypassLine*>& Lines();
const BypassLine& Lmb();
const BypassLine& Tvb();
const BypassLine& Lqb();
const BypassLine& Oxb();
const BypassLine& Hvb();

}  // namespace hubara::bypass
