// The 3-D scene of a heavy-glass unit (modules mPanel and mShower): the door
// leaves, transom and panels as flat glass outlines standing on one floor,
// chained outward from the door, with their clamps, hinges, pulls, towel
// bars, robe hooks, U-channels and header as faces and polylines, and the
// roller door's running rail, rollers and meeting stile (Glidara). The
// product form's layout pass fills each element in inches, appends its
// fitting records and adds it; the preview, the larger view and the cut-sheet
// picture paint the same scene (scene_paint.h). Scene units are 1/45 inch:
// X across the front, Y up, Z away from the viewer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace heavyglass::scene {

// Scene units an inch.
inline constexpr float kScale = 45;

struct Point3 {
    float X = 0, Y = 0, Z = 0;
};
using ScenePolygon = std::vector<Point3>;

// Fitting records, lengths in inches.
struct HingeRecord {
    int32_t Location = 0;  // 1: the left edge of a door leaf, 2: its right edge
    int32_t Where = 0;     // 3 measured from the top, 4 from the bottom
    float Offset = 0;
};
struct PullRecord {
    int32_t Location = 0;  // 1 measured from the leaf's right edge, 2 from its left
    int16_t PullSpan = 0, EdgeDistance = 0, Rise = 0, BarSpan = 0;
    bool SingleSided = false;  // nothing behind the glass
};
struct HookRecord {
    int32_t Location = 0;
    int16_t Over = 0, Down = 0;
};
struct ClampRecord {
    int32_t ClampType = 0, Location = 0, MeasuredFrom = 0;  // ClampTypeCode, EdgeLocation
    float Offset = 0;
};
struct TbarRecord {
    int32_t Location = 0;
    int16_t FromSide = 0, FromBottom = 0, Span = 0, BackToBack = 0;
};
// A door fitting (the wall block): the hinge side it holds, 1 left, 2 right.
struct DoorFittingRecord {
    int32_t Location = 0;
};

// One door leaf, transom or panel. The caller fills it in inches; adding it
// scales Width, Height, the rises and seats (and a transom's heights).
struct PlanElement {
    std::string Kind;
    float Width = 0, Height = 0;
    float HeightInches = 0;   // never scaled
    float SecondHeight = 0;   // inches: the unit height (door), the panel height
    float LevelTotal = 0;     // door: the door-and-inlines width, shown as "Lev Total "
    float TransomWidth = 0;   // transom: the width of the door it stands on
    float TransomHeight = 0;  // transom: its height
    double DoorRightLevel = 0, HeadLevel = 0;
    double LeftLevel1 = 0, LeftLevel2 = 0, LeftLevel3 = 0, LeftLevel4 = 0;
    double RightLevel1 = 0, RightLevel2 = 0, RightLevel3 = 0, RightLevel4 = 0;
    float Rise1 = 0, Seat1 = 0, Rise2 = 0, Seat2 = 0;
    float NextRise = 0;
    std::string NextKind;
    int16_t Angle = 0;    // plan angle, whole degrees
    int32_t RunMode = 0;  // 1 runs left, 2 right, 3 door leaf left (mirrored), 4 door leaf right
    int16_t Scale = 0;    // 45 once added
    bool LeftAtWall = false, RightAtWall = false;
    bool DoubleDoor = false;  // roller door: a pair of leaves
    // Panels alone: the panel beside the centre line whose inner end meets
    // the opposite wall (the other side has no panel).
    bool InnerEndAtWall = false;
    std::vector<HingeRecord> Hinges;
    std::vector<PullRecord> Pulls;
    std::vector<HookRecord> Hooks;
    std::vector<ClampRecord> Clamps;
    std::vector<TbarRecord> Tbars;
    std::vector<DoorFittingRecord> DoorFittings;
};

// The pivot doors' blocks, scene units: a pair of faces (one each side of
// the glass) per pivot and per wall block, standing Proud above the top
// edge or below the bottom one. The blocks' near end stands Inset in from
// the hinge-side edge, or, where BlockFromHingeEdge, HngEdge less Inset.
struct PivotBlocks {
    float Length = 0, Height = 0;
    float Inset = 0;
    bool BlockFromHingeEdge = false;
    // Each pivot record gets a top and a bottom block, whatever its place
    // (else by its HingeRecord::Where: 3 top, 4 bottom).
    bool TopAndBottom = false;
    float Proud = 3;
    float FaceOffset = 10;  // off the glass, each side
    // The wall block: its faces' bottom this far below the top of the door,
    // its size, and whether it is drawn before the pivots.
    float WallBlockDrop = 0;
    float WallBlockLength = 157.5f, WallBlockHeight = 90;
    bool WallBlockFirst = true;
};
// A program's own panel labels, in place of the shared ones (scene_paint.h).
struct LabelPen;
using PanelLabeller = void (*)(const LabelPen&);

// What a program's scene does its own way; the hinged programs share one.
struct SceneRules {
    float DoorDepth = 0;               // Z of a door outline behind the panel line
    bool ButtressStandsOnStep = true;  // a "But" panel and the rest of its chain rise on the step
    bool NotchedButtressFullHeight = true;  // a "But Nch" glass is drawn Rise1 taller
    // The roller door: it laps the panels of the door line, runs on a rail
    // with rollers, meets its second leaf at a stile, and carries every
    // pull record and its towel bars by its run; the header stands only
    // over left-running panels with a U-channel. Otherwise a door leaf's
    // bars go by their location and a header needs a panel beside the door.
    bool RollerDoor = false;
    bool FittingsOverLabels = true;  // paint order: labels before fittings
    // The right-end height of a notched buttress from its first step
    // rather than its second.
    bool NotchedButtressRightFromRise1 = false;
    // The pivot doors draw their pivots and wall block with these blocks
    // in place of hinges; null: hinges.
    const PivotBlocks* Pivots = nullptr;
    // A unit of panels alone, running left and right from the centre line:
    // the header spans the inline panels beside it (SceneUnit::HeaderFrom,
    // HeaderLength), the first panel of each run shows its height on its
    // top edge, and a wall end is labelled only at the outer end of a run.
    bool PanelsOnly = false;
    // The header is drawn only while a panel stands beside the door.
    bool HeaderNeedsPanels = true;
    PanelLabeller Labels = nullptr;
};
inline constexpr SceneRules kHingedScene{};

// The roller door line (Glidara), inches: what the door lap, the running
// rail and its rollers read of the form and the settings.
struct RollerLine {
    double DoorLap = 0;  // the door over the fixed panel, the extra panel over the door
    bool HandleRight = false;
    double Total = 0, DoorWidth = 0, ExtraPanel = 0;  // the opening, both leaves, 0: none
    double FixedSeat = 0, FixedSeat2 = 0, ExtraSeat = 0, ExtraSeat2 = 0;
    double NchDown = 4;                   // the rail line below the door's top
    double PnlEdge = 1.25, PnlSpan = 18;  // the panel fittings on the rail
    bool FixedBC2 = false, ExtraBC1 = false, ExtraBC2 = false;  // the plan's second holes
};

// The unit's values the builders read, set by the product before a build.
struct SceneUnit {
    int AtTop = 0, AtBtm = 0, AtWall = 0;  // ChannelChoice
    bool NoDoor = false;
    bool HasPanels = false;  // a panel stands beside the door
    double HngEdge = 0;      // inches: the pivots' distance from the hinge-side edge
    // Inches: the header over the door runs on over the inline panels of
    // both slots 0 (with their seats); where it starts (negative: to the
    // left) from the door line's start, the left edge of a single door or
    // the meeting edge of a pair, and how long it runs. Panels alone: from
    // the centre line, over the inline panels.
    double HeaderFrom = 0, HeaderLength = 0;
};

struct PlanModel {
    SceneRules Rules = kHingedScene;
    SceneUnit Unit;
    RollerLine Rail;                       // the roller door line, set with the unit
    int16_t PanelCount = -1;               // index of the last element
    std::vector<ScenePolygon> Outlines;    // eight points each
    std::vector<PlanElement> Elements;     // as stored: scaled, rises kept
    std::vector<ScenePolygon> LineShapes;  // eight-point polylines: pulls, bars, hooks
    std::vector<ScenePolygon> Fittings;    // four-point faces: clamps, hinges, channels
    // The roller door's discs, roller k at k - 1 (twelve once a door is
    // placed): thirteen points, the first eight an octagon in Z = 0.
    std::vector<ScenePolygon> Rollers;
    // Where the next left-running and right-running element starts; set by
    // the first element of a build.
    Point3 LeftEnd, RightEnd;
    float FloorY = 0;
};

// The program's one scene.
PlanModel& Scene();

// mShower.ClearScene: no elements or shapes.
void ClearScene(PlanModel& model);
// mPanel.AddPanelToScene: scales the element (in the caller's hands too),
// stores it, builds its outline from its chain's end and its fittings, and
// moves the chain's end to its far edge.
void AddPanelToScene(PlanModel& model, PlanElement& e);
// mPanel.AddTransomToScene: a transom standing on top of the door, from
// x = -Width/2, with its clamps on vertical edges; the chains stay.
void AddTransomToScene(PlanModel& model, PlanElement& e);

// The record adders. Lengths are rounded to whole inches (halves to even).
void AddClamp(PlanElement& e, int clampType, int location, double offset, int measuredFrom);
void AddHinge(PlanElement& e, int location, int where, double offset);
// The wall block of a "Curb to Wall Block" door, on the hinge side `location`.
void AddDoorFitting(PlanElement& e, int location);
// Nothing when over or down is 0.
void AddHook(PlanElement& e, int location, double over, double down);
// Nothing when span and edge distance are both 0.
void AddHandle(PlanElement& e, int location, double span, double edgeDistance, double rise,
               double barSpan, bool singleSided = false);
// Nothing when span or from-side is 0.
void AddTbar(PlanElement& e, int location, double span, double fromSide, double fromBottom,
             bool backToBack);

// The running rail, scene units: where it starts from the door's left edge
// (negative: to the left) and how long it runs (the opening and every seat).
float RailStartOffset(const RollerLine& line);
float RailLength(const RollerLine& line);

double DegToRad(double degrees);
// length x sin / cos of the angle in degrees, in single precision.
float LengthSin(double length, double angle);
float LengthCos(double length, double angle);
// "Door", "Door1" or "Door2".
bool IsDoorName(const std::string& kind);

}  // namespace heavyglass::scene
