// The forms of a hinged door whose returns and inline panels are plain
// rectangles: Fhd224f (one level return), Fhd225f (one return on a
// buttress), Fhd217f (two level returns), Fhd241f (a level return and a
// buttress return), Fhd231f (two returns on buttresses); and a door and
// inline panel between or beside returns on a buttress: Fhd246f, Fhd247f,
// Fhd245f, Fhd254f and Fhd249f.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/cut_list.h"
#include "main/forms/hinged/hinged_form.h"
#include "main/forms/hinged/posts.h"
#include "main/forms/names.h"
#include "platform/forms/program.h"

namespace hubara {

// The caption "Wall" and the wall's plumb picker lblPlm<n>.
struct WallCondition {
    WallCondition(ProductForm& form, int n);
    forms::Label& lblWall;
    blocks::PickerLabel plumb;
    // Shown while the picker is enabled.
    void ShowWhileEnabled();
    // Enables the picker; a disabled one is hidden and its plumb cleared.
    void Offer(bool offered, double& plumb);
};

// The door's place, frame "Door Location": one option for each of
// `places` ("Center", "Left", "Right"). A click sets DoorLocation (with
// `setsPanel`, the panel on the other side), runs `then`, and redisplays.
struct DoorPlaces {
    DoorPlaces(ProductForm& form, std::initializer_list<const char*> places,
               bool setsPanel = false);
    forms::Frame& Frame;
    // The option of `place`, null where the form does not offer it.
    forms::OptionButton* Option(std::string_view place) const;
    std::function<void()> then;

  private:
    std::vector<std::pair<std::string, forms::OptionButton*>> options_;
};

// One extrusion line of a cut list where `when` holds: `per` pieces a unit
// of the part of `role` and `variant`.
struct Cut {
    bool when;
    int per;
    std::string_view role;
    std::string_view variant;
    std::string description;
    double length;
    std::string note = {};
};

// One hardware cell where `when` holds: the part of `role` (and `variant`),
// `count` a unit; `finished` appends the finish digit.
struct Item {
    bool when;
    std::string_view role;
    std::string_view variant = {};
    int count = 1;
    bool finished = false;
};

class SquarePanelForm : public HingedForm {
  public:
    using HingedForm::HingedForm;
    void SqFtGlass() override;
    // On a form without "No 116" the butt threshold strip stays, whatever
    // the unit holds.
    void Cutsheet() override;

  protected:
    // No post is chosen until the dealer picks one.
    void SetUpForm() override;
    // Poly strike where the strike meets the inline panel: the hinges on
    // the door's side.
    bool PolyStrikeCondition() const override;
    // Writes no opening unless the form does.
    void SetOpenings() override {}
    // Opening and the level opening of the forms with an inline panel.
    void FrontOpening(double level);
    // Inches of butt-glazed edge the glass areas count.
    virtual double ButtGlazedEdge() const { return 0; }

    // The caption of the label beside entry box `entry`.
    void SetEntryCaption(std::string_view entry, const std::string& caption);

    int Q() const { return Unit().Qty; }
    // J: the full-height jamb; R: a jamb standing on a buttress of `rise`.
    static double J();
    static double R(double rise);
    bool Heavy() const { return Ticked(names::optHH); }
    bool Angled() const { return Ticked(names::ckAngButt); }
    // The step-box count and its text.
    int Steps() const;
    std::string StepText() const;
    bool On90() const { return Ticked(names::optPost90) || Unit().PostAngle == "90"; }
    int Angle() const;

    // The extrusion header and the heavy header's insert.
    void BeginCuts() const;
    std::string_view HeaderVariant() const { return Heavy() ? "Heavy" : "Standard"; }
    // The rows of a cut list; a comment too long for its column goes on
    // under it, so the shop reads all of it.
    void AddCuts(std::initializer_list<Cut> cuts) const;
    // The door's raised threshold under `run` with option "124".
    static Cut Threshold124(double run);
    // The header over `run` at the post: mitered as the post cuts, or cut
    // square `square` longer; its comment.
    static double HeaderOver(const posts::PostRow& row, double run, double square);
    static std::string HeaderComment(const posts::PostRow& row);
    // Steps() one-inch step-over pieces on `side` at `angle`, the first
    // carrying `rise`, in the height over the buttress; the rise still to
    // place after them.
    double AddStepOver(double rise, int side, int angle = 0) const;
    // The mullions, the door as it is built (narrowed for an angled
    // buttress) and the glass section.
    void DoorSections() const;
    // An empty line, "HARDWARE (QTY):", the door's hardware, then `items`.
    void Hardware(std::initializer_list<Item> items);

    // The butt-glazing box offered only where `offered`; elsewhere it is
    // unticked (which clears ButtGlazed) and disabled.
    void OfferButtGlazing(bool offered);
    // The inline glass's vertical bead runs: 4, less the strike side with
    // poly strike and the butt-glazed side.
    int InlineRuns() const;
    // The post hardware after the finish items: with the heavy header its
    // item and the post's heavy-header item `heavyPer` a unit, else the
    // post's second-series item; then the first-series item where
    // `firstSeries`.
    void PostHardware(int heavyPer, bool firstSeries);

    // The notes of a buttress form after its conditions: " Post:", the
    // angled buttress, butt glazing where `buttGlazed`, heavy header,
    // thresholds and No 116, then the step-over (" Buttress Stepover:1\""
    // as a line of its own, or " - 1\" Buttress Stepover" ending the line).
    void ButtressNotes(bool buttGlazed, bool stepsEndLine) const;
    // The non-standard threshold line and the reversed buttress's lines.
    void ClosingNotes();
    // The notes of the forms without a step-over: " Post:", butt glazing,
    // heavy header, the thresholds and No 116, the line closed, the
    // non-standard threshold line.
    void LevelNotes();
    void TowelBarNotes() const;
};

// The extra length of the front threshold on the 135 post: none where an
// angled buttress meets it, else 2.
double FrontTholdExtra(bool angled);

// The vertical bead runs of a glass with `runs` edges taking bead, of
// which `polished` do not; never below none.
int BeadRuns(int runs, int polished);

// "Left" / "Right" for a side letter's opposite.
std::string OtherSide(const std::string& side);

void RegisterSquarePanelForms(forms::FormRegistry& registry);

}  // namespace hubara
