// The panel lites beside the door, DrawLeftPanel and DrawRightPanel: one
// class, PanelLite, mirrored by the side it stands on. The door-side edge
// has the full height; the wall-side end may step over a buttress with up
// to two notches (a seat above a rise each). Clamps, towel bars, a robe
// hook, the door's hinges of a hinged program and, in the roller bypass,
// the running rail's holes make its fabrication.
#pragma once

#include "heavyglass/common/glass/glass_piece.h"

namespace heavyglass {

class PanelLite : public GlassPiece {
  public:
    enum class Side { Left, Right };
    explicit PanelLite(Side side) : side_(side) {}

    std::string Name() const override { return side_ == Side::Left ? "LeftPanel" : "RightPanel"; }
    Side StandsOn() const { return side_; }
    // Edge code of the door-side edge.
    int32_t DoorEdge() const { return side_ == Side::Left ? 2 : 1; }
    void ProcessData() override;
    void DrawPanel(draw::Picture& picture) const override;

    // The slot index, set and read as text.
    void SetPanelIndex(const std::string& text);
    std::string PanelIndex() const { return std::to_string(panelIndex_); }
    std::string PanelType;  // the roller bypass's "Return", "Fixed", "Extra" ...

    float PanelStep1 = 0, PanelRise1 = 0, PanelStep2 = 0, PanelRise2 = 0;
    float Step1LevelCondition = 0, Step2LevelCondition = 0;
    float Rise1PlumbCondition = 0, Rise2PlumbCondition = 0;
    // The door-side miter is taken only while that edge is plumb.
    void SetMiterConditionL(float degrees);
    void SetMiterConditionR(float degrees);
    float MiterConditionL() const { return miterL_; }
    float MiterConditionR() const { return miterR_; }
    bool isMitered() const override { return miterL_ != 0 || miterR_ != 0; }

    // A clamp or clip: one on a second seat or rise the lite lacks moves to
    // the first. The record as kept comes back; the caller's stays as it was.
    LiteFitting AddClip(int32_t type, int32_t location, int32_t from, float distance);
    void AddHinge(int32_t type, int32_t location, int32_t from, float distance);
    // A towel bar and the robe hook, each measured from the edge the
    // dealer was asked for (the right one where `fromRight`).
    void AddTbar(float span, float edge, float bottom, bool fromRight);
    void AddHook(float over, float down, bool fromRight);
    const std::vector<LiteTbar>& Tbars() const { return tbars_; }
    float HookOver() const { return hookOver_; }
    float HookDown() const { return hookDown_; }
    bool HookFromRight() const { return hookFromRight_; }
    // A bar's or the hook's distance from the edge the glass order measures
    // every hole from, the left one: a bar across the lite below its top,
    // the hook across its top.
    float TbarFromLeft(const LiteTbar& t, float fromEdge) const;
    float HookFromLeft() const;

    float fullWidth() const override;
    // Height of the wall-side (notched) edge.
    float WallEdgeHeight() const;

    // The roller bypass's rail holes through the fixed, extra and return
    // panels, and their drop below the top of the glass.
    int RailHoleCount() const;
    double RailHoleDrop() const;
    bool CarriesRail() const;

  private:
    void CountCutouts();
    Side side_;
    int16_t panelIndex_ = 0;
    float miterL_ = 0, miterR_ = 0;
    std::vector<LiteTbar> tbars_;
    float hookOver_ = 0, hookDown_ = 0;
    bool hookFromRight_ = false;
};

class DrawLeftPanel : public PanelLite {
  public:
    DrawLeftPanel() : PanelLite(Side::Left) {}
};
class DrawRightPanel : public PanelLite {
  public:
    DrawRightPanel() : PanelLite(Side::Right) {}
};

}  // namespace heavyglass
