// The layout sketches of the delivered Drawing.dat against Hubara's forms:
// every layout a registered configuration form can take (its sides, door
// location, post and second buttress) finds its sketch, and each key's
// sketch shows the front as the plan of a layout that chooses that key stands.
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

// The plan's doors and panels from the left end to the right (a bypass's
// two leaves as one), as the plan model places them.
Front PlanFront() {
    Front left, right;
    for (const PlanElement& e : mShower::Plan().Elements) {
        // A bypass's leaves are narrower than its door width.
        const std::string part = e.Kind.rfind("Door", 0) == 0
                                     ? "DR"
                                     : PartOf(static_cast<int>(std::lround(e.Width / kPlanScale)));
        if (part.empty()) continue;  // a stepover
        (e.Direction == 1 || e.Direction == 3 ? left : right).push_back(part);
    }
    Front front(left.rbegin(), left.rend());
    front.insert(front.end(), right.begin(), right.end());
    front.erase(std::unique(front.begin(), front.end(),
                            [](const auto& a, const auto& b) { return a == "DR" && b == "DR"; }),
                front.end());
    return front;
}

// The filled-in sketch's dimensions from left to right, above its notes: a
// return down the left side comes before the ones nearer the front, one
// down the right side after them.
Front SketchFront(const std::string& sketch) {
    // The cut sheet indents a sketch by 18; its run starts in column 9.
    constexpr size_t kRunStart = 18 + 9;
    std::vector<std::tuple<size_t, int, std::string>> found;
    int row = 0;
    for (size_t at = 0; at < sketch.size(); ++row) {
        size_t end = sketch.find("\r\n", at);
        if (end == std::string::npos) end = sketch.size();
        const std::string line = sketch.substr(at, end - at);
        at = end + 2;
        const size_t text = line.find_first_not_of(' ');
        if (text != std::string::npos &&
            (line.compare(text, 4, "Rise") == 0 || line.compare(text, 4, "Post") == 0))
            break;
        for (size_t i = 0; i < line.size(); ++i) {
            if (!isdigit(static_cast<unsigned char>(line[i])) || (i > 0 && isdigit(line[i - 1])))
                continue;
            const std::string part = PartOf(std::stoi(line.substr(i)));
            if (!part.empty()) found.emplace_back(i, i < kRunStart ? -row : row, part);
        }
    }
    std::sort(found.begin(), found.end());
    Front front;
    for (const auto& f : found) front.push_back(std::get<2>(f));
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
            const Front plan = PlanFront();
            if (plan.empty()) return;  // a form without a plan to hold it to
            Shown& s = shown[key];
            s.sketches[SketchFront(sketch)] = sketch;
            s.plans.insert(plan);
            s.layouts += "\n  " + name + chosen + ": plan " + Text(plan);
        });
    });
    // A key's sketch stands as the plan of a layout that chooses that key,
    // not merely of one that shows the same drawing under another key.
    for (const auto& [key, s] : shown)
        for (const auto& [front, sketch] : s.sketches)
            EXPECT_TRUE(s.plans.count(front))
                << key << ": the sketch shows " << Text(front) << ":\n"
                << sketch << "chosen by" << s.layouts;
    EXPECT_GE(layouts, 1000);
}

}  // namespace
}  // namespace hubara
