// The forms of a hinged door with two returns: Fhd043f and Fhd143f (an
// inline panel and two returns, all level), Fhd131f and Fhd132f (two
// returns and an inline panel on a buttress, notched or not) and Fhd134f
// (two returns on one buttress).
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/hinged/two_returns/return_cuts.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {

// What the five forms share: the butt-glazing box, the towel bars of the
// returns, the enabling of condition pickers,
// glass sizing on a door narrowed for an angled buttress, the butt-glazed
// edge of the glass areas, and the cut-list pieces of the family.
class TwoReturnsForm : public HingedForm {
  public:
    using HingedForm::HingedForm;
    void SqFtGlass() override;

  protected:
    // The line's set-up; the post stays unchosen until a post is clicked,
    // also on the forms without a 90 post.
    void SetUpForm() override;
    void CalcGlassSizes() override;
    // TotalOpening and LevelOpening (door and inline panel), when the form
    // sets them.
    virtual bool SetsOpening() const { return false; }
    // After the sizes: enabling that the sizes decide.
    virtual void AfterSizes() {}
    // Inches of butt-glazed panel edge: to the door's polished edge with
    // customer panel glass, else the panel polished edge.
    virtual double ButtGlazedEdge() const { return 0; }

    // Enables a condition picker; a disabled one is hidden and cleared,
    // with its wall label.
    void EnablePicker(std::string_view picker, std::string_view wall, bool enabled,
                      double UnitState::*value);

    double GlassHeight(int n) const;

    // The cut-list pieces.
    int Q() const { return Unit().Qty; }
    // J: the wall jamb's length.
    double Jamb() const;
    // A header or threshold piece of `length` that ends at a wall (else it
    // runs between two corners), `extra` longer; a threshold's cut end.
    struct Piece {
        double length;
        bool wallEnd;
        std::string end = {};
        double extra = 0;
    };
    // Q headers of `part`, cut for the post.
    void Headers(const std::string& part, const posts::PostRow& row,
                 std::initializer_list<Piece> pieces);
    // Q threshold-part pieces cut for the post, with weep holes when `weep`.
    void Thresholds(const posts::PostRow& row, std::initializer_list<Piece> pieces, bool weep);
    // Q bottom-channel "T-HOLD" pieces (the part No116 leaves off).
    void BottomChannels(std::initializer_list<double> lengths);
    // The extrusion header and, with a heavy header, its inserts; the
    // header part to use.
    std::string BeginExtrusions(int insertCount);
    // The towel bars of the returns.
    void TowelBarLines();
    // An empty line, the door's hardware and the panel fastening part.
    void HardwareStart(int fastenings);
    // The heavy-header part with the post's heavy-header part (2), and the
    // post kits of PostAngle: `kitsWithHeavyHeader` or `kitsWithout`.
    void PostHardware(int kitsWithHeavyHeader, int kitsWithout);
};

// --- level: Fhd043f, Fhd143f --------------------------------------------------

class LevelReturnsForm : public TwoReturnsForm {
  public:
    LevelReturnsForm(std::string name, std::string caption, const char* towelBar1,
                     const char* towelBar2, FrameRow row);

    blocks::DoorUnit unit{*this};
    blocks::InlinePanel inline1{*this, 1, 1};
    blocks::ReturnPanel return1{*this, 1, 2};
    blocks::ReturnPanel return2{*this, 2, 3};
    blocks::PanelGlassList glass{*this};
    blocks::PickerLabel lblWall1{*this, names::lblWall1, "Wall"};
    blocks::PickerLabel lblPlm1{*this, names::lblPlm1, "Plumb"};
    blocks::PickerLabel lblWall2{*this, names::lblWall2, "Wall"};
    blocks::PickerLabel lblPlm2{*this, names::lblPlm2, "Plumb"};
    blocks::TowelBarLabel lblTB1;
    blocks::TowelBarLabel lblTB2;
    blocks::OpeningLabels opening{*this};
    blocks::HingeSideOptions hinge{*this};
    posts::DoorLocationOptions doorLocation{*this, true};
    posts::PostChoice post{*this};
    forms::CheckBox& ckPolyStrike = blocks::Check(*this, names::ckPolyStrike, "Poly Strike");
    blocks::StandardDoorOptions options{*this};
    blocks::UnitResults results{*this};

  protected:
    // What both forms' rows hold besides their load defaults.
    static FrameRow WithLevelReturns(FrameRow row);
    void FormEnabling() override;
    bool SetsOpening() const override { return true; }
    // B and R: the butt allowances of the inline panel and of a return.
    double InlineGlassWidth(bool buttGlazed) const;
    void AddLevelInline();
    void WriteTowelBarNotes();
    // The towel bars, door sections, glass, header bead and hardware.
    void FinishCutList(const cut_list::GlassLine (&glass)[3]);
    // Vf count of the inline glass: none with poly strike and butt glazing.
    int InlineVertical(bool polished) const;
};

// --- on a buttress: Fhd131f, Fhd132f -------------------------------------------

// Two returns and an inline panel on a buttress, where "N&otched Panel"
// makes a full-height return and the buttress panel in line with it one
// notched lite.
class NotchedReturnsForm : public TwoReturnsForm {
  public:
    blocks::DoorUnit unit{*this};
    // Hidden: the forms have no total opening, but shared code finds it.
    blocks::OpeningLabels opening{*this};

  protected:
    NotchedReturnsForm(std::string name, std::string caption, FrameRow row);
    // The panel bead list has no handler of its own on these forms.
    void SetUpForm() override;
    void FormEnabling() override;
    bool Notched() const { return Ticked(names::NOTCHED); }
    // The buttress panel's jambs, threshold and snap post, or the three
    // mitred pieces of the notched lite; `buttThreshold` the inline's
    // bottom-channel allowance.
    void ButtressLines(double buttThreshold);
    // The notched lite's glass line and its lite, of return width
    // `returnWidth` and glass width `glassWidth`, polished when butt glazed.
    void NotchedGlass(double returnWidth, int heightCount, bool withRise, double glassWidth,
                      bool polished);
};

// --- Fhd134f --------------------------------------------------------------------

void RegisterTwoReturnsForms(forms::FormRegistry& registry);

}  // namespace hubara
