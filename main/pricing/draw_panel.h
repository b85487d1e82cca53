// The panel lites beside a door, DrawLeftPanel (wall on its left: the notch
// at the bottom-left, the left edge short) and DrawRightPanel, its mirror:
// up to two notch steps, a dog-ear at the wall-side top corner, miters,
// the conditions of every edge, towel-bar holes, the priced measures with
// the glass-weight record, the shop drawing and the glass-order document.
// One implementation, PanelLite, draws and computes both sides. Created by
// the panel glass lines of the cut sheet and the configuration forms.
#pragma once

#include "main/pricing/glass_lite.h"

namespace hubara {

// A towel bar's two holes: span between them, the first hole's distance
// from the edge and from the bottom.
struct LiteTbar {
    float span = 0, edge = 0, bottom = 0;
};

class PanelLite : public GlassPiece {
  public:
    enum class Wall { Left, Right };
    explicit PanelLite(Wall wall) : wall_(wall) {}

    std::string Name() const override { return wall_ == Wall::Left ? "LeftPanel" : "RightPanel"; }
    Wall WallSide() const { return wall_; }
    bool Monolithic() const override { return monolithic_; }
    bool NotchedPanel() const override { return notched_; }
    bool StockGlass() const override { return false; }

    // Ignored when the span or the edge distance is 0.
    void AddTbar(float span, float edge, float bottom) override;
    const std::vector<LiteTbar>& Tbars() const { return tbars_; }
    // The panel's place in the layout, as text.
    void SetPanelIndex(const std::string& text);
    std::string PanelIndex() const;
    // Kept for the heavy-glass lites; Hubara does not use it.

    float PanelRise1() const { return rise1_; }
    void SetPanelRise1(float v) { rise1_ = v; }
    float PanelStep1() const { return step1_; }
    void SetPanelStep1(float v) { step1_ = v; }
    float PanelRise2() const { return rise2_; }
    void SetPanelRise2(float v) { rise2_ = v; }
    float PanelStep2() const { return step2_; }
    void SetPanelStep2(float v) { step2_ = v; }
    float DogEarHeight() const { return dogEarHeight_; }
    void SetDogEarHeight(float v) { dogEarHeight_ = v; }
    float DogEarWidth() const { return dogEarWidth_; }
    void SetDogEarWidth(float v) { dogEarWidth_ = v; }
    float Step1LevelCondition() const { return step1Level_; }
    void SetStep1LevelCondition(float v) { step1Level_ = v; }
    float Step2LevelCondition() const { return step2Level_; }
    void SetStep2LevelCondition(float v) { step2Level_ = v; }
    float Rise1PlumbCondition() const { return rise1Plumb_; }
    void SetRise1PlumbCondition(float v) { rise1Plumb_ = v; }
    float Rise2PlumbCondition() const { return rise2Plumb_; }
    void SetRise2PlumbCondition(float v) { rise2Plumb_ = v; }
    // The wall-side plumb condition.
    void SetplumbCondition(float v);
    // A miter only counts while that edge is plumb: otherwise ignored.
    void SetMiterConditionL(float v) override;
    void SetMiterConditionR(float v) override;

    void ProcessData() override;
    // Overall top width and short-edge height, after ProcessData or DrawPanel.
    float TopWidth() const { return topWidth_; }
    float ShortHeight() const { return shortHeight_; }

    std::shared_ptr<draw::Picture> DrawPanel(forms::PictureBox& picture,
                                             forms::Label& label) override;
    std::shared_ptr<pugi::xml_document> GlassXml() override;
    void WriteGlassXml(const std::string& path) override;

    // Drawing sizes in px by which steps exist (not to scale).
    int BodyDrawWidth() const;
    int Step1DrawWidth() const;
    int Step2DrawWidth() const;
    int BodyDrawHeight() const;
    int Rise1DrawHeight() const;
    int Rise2DrawHeight() const;

  private:
    // Edge codes beyond the four sides.
    enum { Seat1 = 5, Rise1 = 6, Seat2 = 7, Rise2 = 8 };

    void ComputeOverallSize();
    void UpdateMonolithic();
    void ComputePriceQuantities();
    int OutlineWidth() const { return BodyDrawWidth() + Step1DrawWidth() + Step2DrawWidth(); }
    int OutlineHeight() const { return BodyDrawHeight() + Rise1DrawHeight() + Rise2DrawHeight(); }
    // Offsets of out-of-square edges: 0 while the edge they move is absent.
    int Rise1Offset() const { return rise1_ == 0 ? 0 : lite::PlumbOffset(rise1Plumb_); }
    int Rise2Offset() const { return rise2_ == 0 ? 0 : lite::PlumbOffset(rise2Plumb_); }
    int BottomOffset() const { return panelWidth_ == 0 ? 0 : lite::PlumbOffset(bottomLevel_); }
    int TopOffset() const { return panelWidth_ == 0 ? 0 : lite::PlumbOffset(topLevel_); }
    int Seat1Offset() const { return step1_ == 0 ? 0 : lite::PlumbOffset(step1Level_); }
    int Seat2Offset() const { return step2_ == 0 ? 0 : lite::PlumbOffset(step2Level_); }
    float LevelOf(int side) const;
    float PlumbOf(int side) const;

    // Drawing steps.
    void DrawNotchSteps();
    void DrawFullEdge(double x);
    void DrawShortEdge(double x);
    void DrawLevelEdge(double x, double y, int side, double length, double value);
    void DrawVerticalEdge(double x, double y, int side, double length, double value);
    void DrawMiterEdge(double x, double y, int side, double length, float miter);
    void DrawOutOfLevel(double x, double y, int side, double length, float condition);
    void DrawOutOfPlumb(double x, double y, int side, double length, float condition);
    void DrawDogEar(double x, double y, double length);
    void DrawTbarHoles(double x0, double y0);
    void DrawTopDownView();
    void DrawNotes();

    Wall wall_;
    int16_t panelIndex_ = 0;
    float rise1_ = 0, step1_ = 0, rise2_ = 0, step2_ = 0;
    float dogEarHeight_ = 0, dogEarWidth_ = 0;
    float step1Level_ = 0, step2Level_ = 0, rise1Plumb_ = 0, rise2Plumb_ = 0;
    std::vector<LiteTbar> tbars_;
    bool monolithic_ = false, notched_ = false;
    float topWidth_ = 0, shortHeight_ = 0;
    GlassWeightRecord weightRecord_;
    LiteDrawingKit kit_;
};

class DrawLeftPanel : public PanelLite {
  public:
    DrawLeftPanel() : PanelLite(Wall::Left) {}
};

class DrawRightPanel : public PanelLite {
  public:
    DrawRightPanel() : PanelLite(Wall::Right) {}
};

}  // namespace hubara
