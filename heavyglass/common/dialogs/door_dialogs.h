// The door's small dialogs that a product form opens: frmFrench ("French
// Door Sizes") splits the door width into the two leaves D1 and D2 of the
// active form; frmLevelDetail ("Level Detail") takes how curb and soffit
// rise or fall across the door and gives the signed values the form turns
// into right-edge heights (Glidara's asks for the floor alone, in one
// sentence); RtnView tells once a run how returns are measured; frmTbLocation ("Set T-bar
// Location") asks where a towel bar alone sits on the door (the options dialog asks it). They read
// the active product form by name (txtDoorWidth, D1, D2), so every hinged
// product uses them as they are.
#pragma once

#include <string>

#include "platform/forms/form.h"

namespace heavyglass {

class frmFrench : public forms::Form {
  public:
    frmFrench();
    void Form_Load() override;
    void Form_MouseMove(int button, int shift, double x, double y) override;

    forms::Label& lblD1 = Add<forms::Label>("lblD1", {.caption = "Left Door", .width = 1200});
    forms::TextBox& txtD1 = Add<forms::TextBox>("txtD1", {.sameRow = true});
    forms::Label& lblD2 = Add<forms::Label>("lblD2", {.caption = "Right Door", .width = 1200});
    forms::TextBox& txtD2 = Add<forms::TextBox>("txtD2", {.sameRow = true});
    forms::CommandButton& cmdOK = Add<forms::CommandButton>("cmdOK", {.caption = "OK"});

  private:
    // The leaf left rounded up to the sixteenth, the other leaf the rest of
    // the door; a text that is no size is refused and set to "0".
    void LeafLeft(forms::TextBox& leaf, forms::TextBox& other);
};

class frmLevelDetail : public forms::Form {
  public:
    frmLevelDetail();
    void Form_Load() override;
    void Form_Activate() override;

    // Recomputes the signed values, the result texts and the explanation.
    void ShowExplanation();
    // A curb value is negative for "Rise"; a soffit value for "Fall".
    float SignedLevelValue(const std::string& value) const;
    float SignedHeadValue(const std::string& value) const;
    static std::string OtherSide(const std::string& side);

    // Set by the caller before showing: "Unit Height" or "Door Height", and
    // the height of the side it names (decimal inches).
    std::string AppliesTo;
    std::string ForHeight;
    // Read by the caller afterwards: the side, the signed values, the
    // floor's sentence ("Level" when level, in the one-sentence dialog).
    std::string mSide;
    float LevelValue = 0, HeadValue = 0;
    std::string Result;
    bool confirmed = false;

    forms::Label& lblDoorHt = Add<forms::Label>("lblDoorHt", {.width = 3600});
    forms::ComboBox& cmbDoorHt = Add<forms::ComboBox>("cmbDoorHt", {.sameRow = true, .width = 900});
    forms::Label& Label1 = Add<forms::Label>("Label1", {.caption = "The", .width = 400});
    forms::ComboBox& cmbLevelSide =
        Add<forms::ComboBox>("cmbLevelSide", {.sameRow = true, .width = 900});
    forms::Label& Label6 = Add<forms::Label>(
        "Label6", {.caption = " side should ...", .sameRow = true, .width = 1400});
    forms::Label& Label2 =
        Add<forms::Label>("Label2", {.caption = " The curb should ", .width = 1500});
    forms::ComboBox& cmbLevelMovement =
        Add<forms::ComboBox>("cmbLevelMovement", {.sameRow = true, .width = 900});
    forms::Label& lbl3 =
        Add<forms::Label>("lbl3", {.caption = " by ", .sameRow = true, .width = 400});
    forms::TextBox& txtLevelValue =
        Add<forms::TextBox>("txtLevelValue", {.caption = "0", .sameRow = true, .width = 900});
    forms::Label& lbl4 =
        Add<forms::Label>("lbl4", {.caption = " inches ", .sameRow = true, .width = 700});
    forms::Label& Label5 =
        Add<forms::Label>("Label5", {.caption = " The soffit should ", .width = 1500});
    forms::ComboBox& cmbHeadMovement =
        Add<forms::ComboBox>("cmbHeadMovement", {.sameRow = true, .width = 900});
    forms::Label& Label4 =
        Add<forms::Label>("Label4", {.caption = " by ", .sameRow = true, .width = 400});
    forms::TextBox& txtHeadValue =
        Add<forms::TextBox>("txtHeadValue", {.caption = "0", .sameRow = true, .width = 900});
    forms::Label& Label3 =
        Add<forms::Label>("Label3", {.caption = " inches ", .sameRow = true, .width = 700});
    forms::Label& lblCondition =
        Add<forms::Label>("lblCondition", {.caption = "Level Condition for ", .width = 1800});
    forms::Label& lblAppliesTo =
        Add<forms::Label>("lblAppliesTo", {.sameRow = true, .width = 3000});
    forms::Label& Result1 = Add<forms::Label>("Result1", {.width = 4800});
    forms::Label& Result2 = Add<forms::Label>("Result2", {.width = 4800});
    forms::Label& lblEffect = Add<forms::Label>("lblEffect", {.width = 4800, .height = 600});
    forms::Label& lblNote =
        Add<forms::Label>("lblNote", {.caption = "Relative to door area only", .width = 4800});
    forms::CommandButton& cmdLevel =
        Add<forms::CommandButton>("cmdLevel", {.caption = "Set to Level", .width = 1400});
    forms::CommandButton& cmdOK =
        Add<forms::CommandButton>("cmdOK", {.caption = "OK", .sameRow = true, .width = 1400});

  private:
    // A value entry left: a fraction read as inches, rounded up to the
    // sixteenth; a negative value, one above 1.5 inches, or a text
    // that is no size is refused and set to "0".
    void ValueLeft(forms::TextBox& box);
    void Confirm();
    void AskFloorAlone();
    const bool floorAlone_;
};

// "Return Centerline : Important information": how a return is measured,
// shown once a run of the product form; `shown` is the form's flag.
class RtnView : public forms::Form {
  public:
    explicit RtnView(bool& shown);
    void Form_Load() override;

    forms::PictureBox& Picture1 =
        Add<forms::PictureBox>("Picture1", {.width = 6000, .height = 4200});
    forms::CommandButton& cmdOK = Add<forms::CommandButton>("cmdOK", {.caption = "OK"});

  private:
    void Paint();
    bool& shown_;
};

class frmTbLocation : public forms::Form {
  public:
    frmTbLocation();
    double tbEdge = 3;

    forms::OptionButton& Option1 = Add<forms::OptionButton>(
        "Option1", {.caption = "Locate in same position as a C-Pull would be.", .width = 4800});
    forms::OptionButton& Option2 =
        Add<forms::OptionButton>("Option2", {.caption = "Center on the door panel", .width = 4800});
    forms::CommandButton& Command1 = Add<forms::CommandButton>("Command1", {.caption = "OK"});
};

// The number in a text box of the active product form; 0 without one or
// for a text that is no number.
double ActiveFormNumber(const char* name);

}  // namespace heavyglass
