// FrameControls: the controls a hinged form's frame row declares, built
// from it where the form holds this block: the panel and rise entries with
// their glass labels (registered with the form for entry checks, width
// checks, glass areas and the opening), the panel glass lists, the hinge
// side, the location frame, the door location, the posts (with the step
// boxes of the step-box family), No 116, Poly Strike, the level, plumb and
// wall labels, the towel-bar labels and the total opening. The layouts of
// subsystems 7 to 9 are built on it.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "main/forms/blocks/entries.h"
#include "main/forms/blocks/glass.h"
#include "main/forms/blocks/options.h"
#include "main/forms/blocks/unit.h"
#include "main/forms/hinged/frame_row.h"
#include "main/forms/hinged/posts.h"

namespace hubara {

class HingedForm;

struct FrameControls {
    explicit FrameControls(HingedForm& form);

    blocks::HingeSideOptions hinge;
    // "Panel Glass" and its lists, after the entries.
    std::optional<blocks::PanelGlassList> glass;
    std::optional<posts::ReturnSideOptions> side;
    std::optional<posts::PostChoice> post;
    std::optional<posts::ButtressPostChoice> buttressPost;
    std::optional<blocks::OpeningLabels> opening;
    forms::CheckBox* ckNo116 = nullptr;
    forms::CheckBox* ckPolyStrike = nullptr;
    // Run after a door-location click has set the location, before the
    // form redisplays: the form's own enabling.
    std::function<void()> doorThen;
    // The same after a return-location click has set the side.
    std::function<void()> sideThen;

    // The post options, whichever family the row gives.
    const posts::PostChoice* Post() const;
    // "90" selected.
    bool On90() const;
    // The step-box count (0 without the family) and the angled buttress.
    int StepOver() const;
    bool Angled() const;

  private:
    void AddEntry(HingedForm& form, const FrameRow::Box& box, bool rise);
    void AddDoorLocations(HingedForm& form);
    void AddLabels(HingedForm& form);
    std::deque<blocks::InlinePanel> inlines_;
    std::deque<blocks::ReturnPanel> returns_;
    std::deque<blocks::RiseEntry> rises_;
};

}  // namespace hubara
