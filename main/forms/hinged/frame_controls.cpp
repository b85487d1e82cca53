// The controls of a frame row: see frame_controls.h.
#include "main/forms/hinged/frame_controls.h"

#include <string>

#include "main/forms/hinged/hinged_form.h"
#include "main/forms/names.h"

namespace hubara {

using std::string;
using std::string_view;

namespace {

// The unit-state field an entry box feeds, by its name.
double UnitState::*FieldOf(string_view box) {
    // One table row: the box's name and the pointer to the UnitState member that its value goes
    // to.
    struct Entry {
        string_view name;
        double UnitState::*field;
    };
    static constexpr Entry kFields[] = {
        {"txtInline", &UnitState::Inline1},  {"txtInline2", &UnitState::Inline2},
        {"txtInline3", &UnitState::Inline3}, {"txtInline4", &UnitState::Inline4},
        {"txtReturn1", &UnitState::Return1}, {"txtReturn2", &UnitState::Return2},
        {"txtRise", &UnitState::Rise1},      {"txtRise2", &UnitState::Rise2},
    };
    // The match is exact, and a name outside the table throws while the form is being built, so a
    // new box in a row also needs an entry in kFields.
    for (const Entry& e : kFields)
        if (e.name == box) return e.field;
    throw std::invalid_argument("no unit field for the entry " + string(box));
}

// The number a box name ends in (1 when none: "txtInline").
int NumberOf(string_view box) {
    // Needs a non-empty name, and reads the last character alone: "txtReturn2" gives 2,
    // "txtInline" gives 1, and a name ending in 12 would give 2.
    const char last = box.back();
    return last >= '1' && last <= '9' ? last - '0' : 1;
}

bool Offers(const std::vector<string_view>& list, string_view item) {
    for (string_view s : list)
        if (s == item) return true;
    return false;
}

// The caption beside a box: the row's, else "Inline", "Inline 2", "Return 2".
void CaptionBox(HingedForm& form, const FrameRow::Box& box, const char* plain) {
    string caption(box.caption);
    if (caption.empty()) {
        caption = plain;
        // The number is added only from 2 up, so "txtReturn1" reads "Return" and "txtInline2"
        // reads "Inline 2".
        const int n = NumberOf(box.name);
        if (n > 1) caption += " " + std::to_string(n);
    }
    if (auto* label = form.Find<forms::Label>(box.LabelName())) label->SetCaption(caption);
}

}  // namespace

// Builds the controls in the order they are added to the form. The click handlers set here capture
// this block and the form by address, so the block must stay where it was built for as long as
// they can run.
FrameControls::FrameControls(HingedForm& f) : hinge(f) {
    f.builtFromRow_ = true;
    const FrameRow& row = f.Row();
    if (row.entryOrder.empty()) {
        for (const FrameRow::Box& box : row.boxes) AddEntry(f, box, false);
        for (const FrameRow::Box& box : row.rises) AddEntry(f, box, true);
    } else {
        // With an explicit order, only the names it lists get controls: a box or rise left out of
        // it is not built, and a name found in neither list is passed over.
        for (string_view name : row.entryOrder) {
            for (const auto* list : {&row.boxes, &row.rises})
                for (const FrameRow::Box& box : *list)
                    if (box.name == name) AddEntry(f, box, list == &row.rises);
        }
    }
    f.Add<forms::Label>("lblPanelGlass", {.caption = "Panel Glass"});
    glass.emplace(f);
    if (!row.locationCaption.empty()) {
        side.emplace(f, string(row.locationCaption));
        // Makes the handler for one side. The side is stored first, so that sideThen and then
        // Display see the new value; sideThen is looked up at click time and may be assigned after
        // construction.
        auto choose = [this, &f](const char* where) {
            return [this, &f, where] {
                Unit().ReturnSide = where;
                if (sideThen) sideThen();
                f.Display();
            };
        };
        side->optRtnLeft.Click = choose("Left");
        side->optRtnRight.Click = choose("Right");
    }
    AddDoorLocations(f);
    if (!row.posts.empty()) {
        // Only "90" is looked up here; any non-empty list builds a post block, and exactly one of
        // the two kinds.
        const bool with90 = Offers(row.posts, "90");
        if (row.stepBoxFamily) {
            buttressPost.emplace(f, !row.adjAngledAnyFinish, nullptr, with90, row.adjKeepsSteps);
        } else {
            post.emplace(f, with90);
        }
    }
    if (row.No116) {
        ckNo116 = &blocks::Check(f, names::ckNo116, "No 116");
        ckNo116->SetToolTipText("Buttress Thold Option");
    }
    if (row.PolyStrike) ckPolyStrike = &blocks::Check(f, names::ckPolyStrike, "Poly Strike");
    AddLabels(f);
    // NoHandler still builds the opening labels; only None leaves them out.
    if (row.opening != FrameRow::Opening::None) opening.emplace(f);
}

// Each entry is kept in a deque because its elements stay in place as more are added, so a
// reference given to the form remains valid. The caption is set last, once the block has had the
// chance to create its label.
void FrameControls::AddEntry(HingedForm& f, const FrameRow::Box& box, bool rise) {
    if (rise) {
        f.AddCheckedRise(rises_.emplace_back(f, NumberOf(box.name)), FieldOf(box.name));
        CaptionBox(f, box, "Rise");
    } else if (box.name.starts_with("txtReturn")) {
        f.AddPanel(returns_.emplace_back(f, NumberOf(box.name), box.glass, nullptr, box.label),
                   FieldOf(box.name), box.glass);
        CaptionBox(f, box, "Return");
    } else {
        f.AddPanel(inlines_.emplace_back(f, NumberOf(box.name), box.glass), FieldOf(box.name),
                   box.glass);
        CaptionBox(f, box, "Inline");
    }
}

void FrameControls::AddDoorLocations(HingedForm& f) {
    const FrameRow& row = f.Row();
    if (row.doorLocations.empty()) return;
    auto& frame = f.Add<forms::Frame>("fraDoorLoc", {.caption = "Door Location"});
    bool first = true;
    for (string_view where : row.doorLocations) {
        auto& option = f.Add<forms::OptionButton>(
            "optDr" + string(where), {.in = &frame, .caption = string(where), .sameRow = !first});
        first = false;
        // "Center" and "Wall" leave PanelSide as it was, even when the row sets doorSetsPanel.
        const bool setsPanel = row.doorSetsPanel && (where == "Left" || where == "Right");
        // The handler keeps a view of the location's name, not a copy, so the row's text must
        // outlive the form's controls.
        option.Click = [this, &f, where, setsPanel] {
            UnitState& u = Unit();
            u.DoorLocation = string(where);
            if (setsPanel) u.PanelSide = where == "Left" ? "Right" : "Left";
            if (doorThen) doorThen();
            f.Display();
        };
    }
}

void FrameControls::AddLabels(HingedForm& f) {
    const FrameRow& row = f.Row();
    // Each picker beside its caption: lblWall<n> for a plumb picker, whose
    // visibility follows it.
    for (const FrameRow::Tipped& t : row.levels) {
        const string_view caption = t.caption.empty() ? t.toolTip : t.caption;
        // The caption label takes its number from the picker's last digit, so two levels ending in
        // the same digit would ask for the same name.
        f.Add<forms::Label>("lblLevName" + std::to_string(NumberOf(t.label)),
                            {.caption = string(caption)});
        f.Add<forms::Label>(string(t.label), {.caption = "Level", .sameRow = true})
            .SetToolTipText(string(t.toolTip));
    }
    for (const FrameRow::Tipped& t : row.plumbs) {
        const string_view caption = t.caption.empty() ? "Wall" : t.caption;
        f.Add<forms::Label>("lblWall" + std::to_string(NumberOf(t.label)),
                            {.caption = string(caption)});
        f.Add<forms::Label>(string(t.label), {.caption = "Plumb", .sameRow = true})
            .SetToolTipText(t.toolTip.empty() ? "Wall Condition" : string(t.toolTip));
    }
    for (const FrameRow::TowelBar& t : row.towelBars) {
        blocks::TowelBarLabel bar(f, NumberOf(t.label));
        // Only the label's digit and tag are used here; the row's glass number is not read.
        bar.Label.SetTag(string(t.tag));
    }
}

// Null when the row offers no posts, so callers must test the result.
const posts::PostChoice* FrameControls::Post() const {
    if (buttressPost) return &buttressPost->post;
    return post ? &*post : nullptr;
}

bool FrameControls::On90() const {
    const posts::PostChoice* p = Post();
    // The 90 option may be absent even when posts are offered, hence the second test before its
    // value is read.
    return p && p->optPost90 && p->optPost90->Value();
}

int FrameControls::StepOver() const { return buttressPost ? buttressPost->StepOver() : 0; }

bool FrameControls::Angled() const { return buttressPost && buttressPost->Angled(); }

}  // namespace hubara
