// The layout sketches of the delivered Drawing.dat against Hubara's forms:
// every layout a registered configuration form can take (its sides, door
// location, post and second buttress) finds its sketch, and each key's
// sketch shows the front as the plan of a layout that chooses that key stands:
// its parts in order, the door hinged on the plan's side, and the notes the
// plan implies (the post its returns turn at, a rise for each step).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "main/forms/names.h"
#include "main/forms/product_form.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/layout_drawings.h"
#include "main/library/plan_model.h"
#include "main/shell/tests/registered_forms.h"
#include "platform/forms/controls.h"
#include "platform/sys/file_lock.h"
#include "platform/sys/testing/temp_folder.h"

namespace hubara {
namespace {

namespace n = names;

// The option groups that choose a layout, in the order a dealer sets them.
const std::vector<std::vector<std::string_view>> kLayoutOptions = {
    {n::optPnlLeft, n::optPnlRight},
    {n::optRtnLeft, n::optRtnRight},
    {n::optDrLeft, n::optDrRight, n::optDrCenter, n::optDrWall},
    {n::optHngLeft, n::optHngRight},
    {n::optPost90, n::optPost135, n::optPostAdj},
};

// Sizes that tell each door, panel and return apart in the plan and in the
// sketch's filled-in markers.
struct Size {
    std::string_view box;
    int inches;
    const char* part;
};
const Size kSizes[] = {
    {n::txtDoorWidth, 30, "DR"}, {"txtInline", 20, "I1"},  {"txtInline2", 18, "I2"},
    {"txtInline3", 16, "I3"},    {"txtInline4", 14, "I4"}, {"txtReturn1", 24, "R1"},
    {"txtReturn2", 22, "R2"},    {n::txtRise, 4, ""},      {n::txtRise2, 4, ""}};

std::string PartOf(int inches) {
    for (const Size& s : kSizes)
        if (s.inches == inches) return s.part;
    return "";
}

void Type(forms::Form& form, std::string_view name, const std::string& text) {
    auto* box = form.Find<forms::TextBox>(name);
    if (!box || !box->Enabled() || box->Locked() || !form.MoveFocus(box)) return;
    box->UserText(text);
    if (form.ActiveControl() == box) form.PressKey(box, forms::vbKeyTab);
}

using Front = std::vector<std::string>;

bool OnTheLeft(const PlanElement& e) { return e.Direction == 1 || e.Direction == 3; }
bool IsReturn(const PlanElement& e) { return e.Kind.find("Return") != std::string::npos; }

// The plan's doors and panels from the left end to the right (a bypass's
// two leaves as one, a hinged door marked "H-DR" or "DR-H" by its hinge),
// then the notes the plan implies on `form`: "Post 90" or "Post 135" where
// that post is chosen and every corner of the run turns at its angle (an
// element's angle is its run's direction), and "Rise xN"
// for its N steps up (a return turning on its inline's buttress takes no
// step of its own; a second rise is one more).
Front PlanFront(const forms::Form& form) {
    Front left, right;
    std::set<int> turns;
    int steps = 0, direction[2] = {0, 0};
    const PlanElement* before[2] = {nullptr, nullptr};
    for (const PlanElement& e : mShower::Plan().Elements) {
        const int width = static_cast<int>(std::lround(e.Width / kPlanScale));
        std::string part = PartOf(width);
        if (e.Kind.rfind("Door", 0) == 0) {
            // A bypass's leaves are narrower than its door width; the hinged
            // door's pull is placed from its hinge's end (1: the left).
            if (part == "DR" && !e.Handles.empty())
                part = e.Handles.front().Side == 1 ? "H-DR" : "DR-H";
            else
                part = "DR";
        }
        const int side = OnTheLeft(e) ? 0 : 1;
        if (e.Angle != direction[side]) turns.insert(std::abs(e.Angle - direction[side]));
        direction[side] = e.Angle;
        const PlanElement*& last = before[side];
        if (e.Rise1 > 0 && !(IsReturn(e) && last && last->Rise1 == e.Rise1)) ++steps;
        if (e.Rise2 > 0) ++steps;
        last = &e;
        if (part.empty()) continue;  // a stepover
        (OnTheLeft(e) ? left : right).push_back(part);
    }
    Front front(left.rbegin(), left.rend());
    front.insert(front.end(), right.begin(), right.end());
    front.erase(std::unique(front.begin(), front.end(),
                            [](const auto& a, const auto& b) { return a == "DR" && b == "DR"; }),
                front.end());
    auto chosen = [&form](std::string_view post) {
        const auto* o = form.Find<forms::OptionButton>(post);
        return o && o->Value();
    };
    if (turns == std::set<int>{90} && chosen(n::optPost90)) front.push_back("Post 90");
    if (turns == std::set<int>{45} && chosen(n::optPost135)) front.push_back("Post 135");
    if (steps > 0) front.push_back("Rise x" + std::to_string(steps));
    return front;
}

// The filled-in sketch's dimensions from left to right, above its notes: a
// return down the left side comes before the ones nearer the front, one
// down the right side after them; the door marked by the hinge its run
// draws; then its notes, as PlanFront names them.
Front SketchFront(const std::string& sketch) {
    // The cut sheet indents a sketch by 18; its run starts in column 9.
    constexpr size_t kRunStart = 18 + 9;
    std::vector<std::tuple<size_t, int, std::string>> found;
    std::string door = "DR";
    Front notes;
    int rises = 0;
    bool inNotes = false;
    int row = 0;
    for (size_t at = 0; at < sketch.size(); ++row) {
        size_t end = sketch.find("\r\n", at);
        if (end == std::string::npos) end = sketch.size();
        const std::string line = sketch.substr(at, end - at);
        at = end + 2;
        const size_t text = line.find_first_not_of(' ');
        inNotes = inNotes || (text != std::string::npos && (line.compare(text, 4, "Rise") == 0 ||
                                                            line.compare(text, 4, "Post") == 0));
        if (inNotes) {
            for (const char* post : {"Post 90", "Post 135"})
                if (line.find(post) != std::string::npos) notes.push_back(post);
            for (size_t r = line.find("Rise"); r != std::string::npos; r = line.find("Rise", r + 1))
                ++rises;
            continue;
        }
        if (line.find("H-DOOR") != std::string::npos) door = "H-DR";
        if (line.find("DOOR-H") != std::string::npos) door = "DR-H";
        for (size_t i = 0; i < line.size(); ++i) {
            if (!isdigit(static_cast<unsigned char>(line[i])) || (i > 0 && isdigit(line[i - 1])))
                continue;
            const std::string part = PartOf(std::stoi(line.substr(i)));
            if (!part.empty()) found.emplace_back(i, i < kRunStart ? -row : row, part);
        }
    }
    std::sort(found.begin(), found.end());
    Front front;
    for (const auto& f : found) front.push_back(std::get<2>(f) == "DR" ? door : std::get<2>(f));
    front.insert(front.end(), notes.begin(), notes.end());
    if (rises > 0) front.push_back("Rise x" + std::to_string(rises));
    return front;
}

std::string Text(const Front& front) {
    std::string s;
    for (const std::string& part : front) s += (s.empty() ? "" : " ") + part;
    return "[" + s + "]";
}

// Every combination of the form's layout options, each named by the
// options clicked, with and without a second rise where the form has one.
void ForEachLayout(forms::Form& form, const std::function<void(const std::string&)>& check) {
    std::vector<std::vector<forms::OptionButton*>> groups;
    for (const auto& group : kLayoutOptions) {
        std::vector<forms::OptionButton*> present;
        for (std::string_view name : group)
            if (auto* o = form.Find<forms::OptionButton>(name)) present.push_back(o);
        if (!present.empty()) groups.push_back(present);
    }
    std::vector<std::string> rises = {"4"};
    if (form.Find(n::txtRise2)) rises.push_back("0");
    std::function<void(size_t, std::string)> walk = [&](size_t g, std::string chosen) {
        if (g == groups.size()) {
            for (const std::string& rise : rises) {
                Type(form, n::txtRise2, rise);
                check(chosen + (rises.size() > 1 ? " rise2=" + rise : ""));
            }
            return;
        }
        for (forms::OptionButton* o : groups[g]) {
            if (o->Enabled()) o->UserClick();
            walk(g + 1, chosen + " " + o->Name());
        }
    };
    walk(0, "");
}

class LayoutSketches : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(sys::ReadWholeFile(
            sys::testing::TempProgramFolder::TemplateFolder() + "Drawing.dat", &delivered_));
        // The same keys, each sketched by its own name: what CsLayout then
        // writes names the key it chose.
        std::istringstream lines(delivered_);
        bool atKey = true;
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (atKey && !line.empty()) keys_ += line + "\r\n\"" + line + "\"\r\nEND\r\n";
            atKey = line == "END";
        }
    }
    // What CsLayout writes with the sketches `dat`.
    std::string Layout(ProductForm& form, const std::string& dat) {
        folder_.Write("Drawing.dat", dat);
        SharedControls::CutSheetText().clear();
        SharedControls::FormatLayoutDimensions();
        form.CsLayout();
        return SharedControls::CutSheetText();
    }
    sys::testing::TempProgramFolder folder_;
    std::string delivered_, keys_;
};

TEST_F(LayoutSketches, EveryLayoutOfEveryFormHasItsSketchDrawnAsItsPlanStands) {
    // Each key chosen: its sketch and the plans of the layouts that choose it.
    struct Shown {
        std::map<Front, std::string> sketches;  // as filled in, by what they show
        std::set<Front> plans;
        std::string layouts;
    };
    std::map<std::string, Shown> shown;
    int layouts = 0;
    testing::ForEachConfigurationForm([&](const std::string& name, forms::Form& f) {
        auto* form = dynamic_cast<ProductForm*>(&f);
        ASSERT_NE(form, nullptr);
        for (const Size& s : kSizes) Type(*form, s.box, std::to_string(s.inches));
        ForEachLayout(*form, [&](const std::string& chosen) {
            ++layouts;
            // A file of no sketches: an empty one is told as such.
            const std::string without = Layout(*form, "NONE\r\nEND\r\n");
            const std::string with = Layout(*form, delivered_);
            const std::string named = Layout(*form, keys_);
            ASSERT_EQ(with.compare(0, without.size(), without), 0);
            ASSERT_EQ(named.compare(0, without.size(), without), 0);
            const std::string sketch = with.substr(without.size());
            if (sketch.empty()) {
                ADD_FAILURE() << name << chosen << ": Drawing.dat has no sketch of this layout";
                return;
            }
            std::string key = named.substr(without.size());
            key.erase(0, key.find_first_not_of(' '));
            key.erase(key.find_last_not_of(" \r\n") + 1);
            mShower::ClearPlan();
            form->setPanels();
            const Front plan = PlanFront(*form);
            if (plan.empty()) return;  // a form without a plan to hold it to
            Shown& s = shown[key];
            s.sketches[SketchFront(sketch)] = sketch;
            s.plans.insert(plan);
            s.layouts += "\n  " + name + chosen + ": plan " + Text(plan);
        });
    });
    // A key's sketch stands as the plan of a layout that chooses that key,
    // not merely of one that shows the same drawing under another key; a
    // sketch that draws no hinge is held to the plans' parts alone.
    auto unhinged = [](Front f) {
        for (std::string& part : f)
            if (part == "H-DR" || part == "DR-H") part = "DR";
        return f;
    };
    for (const auto& [key, s] : shown)
        for (const auto& [front, sketch] : s.sketches)
            EXPECT_TRUE(s.plans.count(front) ||
                        (std::count(front.begin(), front.end(), "DR") > 0 &&
                         std::any_of(s.plans.begin(), s.plans.end(),
                                     [&](const Front& p) { return unhinged(p) == front; })))
                << key << ": the sketch shows " << Text(front) << ":\n"
                << sketch << "chosen by" << s.layouts;
    EXPECT_GE(layouts, 1000);
}

}  // namespace
}  // namespace hubara
