// The frame of the dialogs that place fittings on panels (towel bars, robe
// hooks, clamps): the strip of the unit's panel and door pictures from the
// outermost left panel to the outermost right one, its hover and pick, the
// picked panel's picture, the message line, the list of the fittings with
// its double-click removal, and Cancel and Exit. The list and the unit's
// list are kept equal: each dialog writes its list on every change and on
// closing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/dialogs/panel_pictures.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/forms/form.h"

namespace heavyglass {

class frmPanelStrip : public forms::Form {
  public:
    frmPanelStrip(std::string name, std::string caption);

    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

    // The strip anew from the unit: left panels outermost first, the door
    // leaves, right panels from the door out.
    void BuildPanelStrip();
    void DrawPanelStrip();
    // The pointer at x, y (pixels): the tag under it, outlined.
    void StripMouseMove(double x, double y);
    // A click: the hovered tag is picked.
    void StripClick();

    // The picked panel: kind, slot, side.
    std::string PickedKind() const;
    int PickedSlot() const;
    bool PickedLeft() const;
    // The picked panel's measures as a slot's: a door-line panel's own (its
    // notch as the buttress steps, its sides as tall as the unit there).
    PanelSlot PickedSlotValues() const;
    // The picked panel's shape: a door-line panel's by its notch.
    PanelShape PickedShape() const;
    // "Left panel(n)" or "Right panel(n)"; "Fixed(0)" or "Extra(0)" for a
    // door-line panel.
    std::string PanelCaption() const;
    // A door-line panel picked: its width without the notch seats, its
    // notch (the form's) and its height (the unit's on its side); none for a
    // slot's panel or the door.
    struct DoorLinePanel {
        double Width;
        PanelNotch Notch;
        double Height;
    };
    std::optional<DoorLinePanel> PickedDoorLinePanel() const;
    // The picked kind's picture; "Door" tells that the door takes none.
    void setPictureL(const std::string& kind);
    void setPictureR(const std::string& kind);
    // The list holds a row for the picked panel.
    bool ListHasPanel() const;

    struct StripEntry {
        std::string Tag;
        int Code;
    };
    const std::vector<StripEntry>& Strip() const { return strip_; }

    forms::PictureBox& Picture1 =
        Add<forms::PictureBox>("Picture1", {.width = 1155, .height = 1300});
    forms::Label& ll2 = Add<forms::Label>("ll2", {.width = 2400});
    forms::Label& lx = Add<forms::Label>("lx", {.sameRow = true, .width = 600});
    forms::Label& ly = Add<forms::Label>("ly", {.sameRow = true, .width = 600});
    forms::Label& Label3 = Add<forms::Label>("Label3", {.width = 7000, .height = 500});
    forms::Frame& Frame2 = Add<forms::Frame>("Frame2", {.caption = "Add", .width = 7000});
    forms::Image& Image1 =
        Add<forms::Image>("Image1", {.in = &Frame2, .width = 1000, .height = 1500});
    forms::Label& ll = Add<forms::Label>("ll", {.in = &Frame2, .sameRow = true, .width = 2400});

    // Loading: the strip, the unit's fittings into the list, the entry
    // frame hidden; without a panel the message and no list.
    void LoadStripAndList(const std::string& noPanels);
    // The list of the fittings (Panel first).
    forms::ListView* lv = nullptr;

  protected:
    // The strip offers the extra panel of the door line.
    virtual bool OffersExtraPanel() const { return true; }
    // The list view and the hint under it, after the entry frame; the Exit
    // button beside the hint.
    void AddListAndExit(std::initializer_list<const char*> columns);
    // After a pick that is no door: the entry for the picked panel.
    virtual void PanelPicked() = 0;
    virtual void AddClicked() = 0;
    // The dialog's own buttons of the Command1 array (3 on).
    virtual void OtherCommand(int /*index*/) {}
    // The list into the unit's records.
    virtual void SaveList() = 0;
    // The unit's records that are not deleted into the list.
    virtual void FillList() = 0;
    // The question before a row goes ("Remove this Tbar? ").
    virtual std::string RemovePrompt() const = 0;
    // The unit has a glass panel beside the door on either side.
    static bool HasPanels();
    static void Redisplay();

  private:
    void AddPicture(const std::string& kind, int slot, bool left);
    // The fixed panel, the door and the extra panel, in the door line's order.
    void AddDoorLine();
    void ShowPicture(const std::string& kind, bool left);
    std::vector<StripEntry> strip_;
    std::string hovered_;
    bool doorPicked_ = false;
    double mouseX_ = -1, mouseY_ = -1;
};

}  // namespace heavyglass
