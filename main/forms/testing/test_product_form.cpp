// The test configuration form: see test_product_form.h.
#include "main/forms/testing/test_product_form.h"

#include <algorithm>

#include "main/forms/names.h"

namespace hubara::testing {

// Starts from the default set and switches blocks off one by one. The findings block stays on, and
// post, slopes, stepbox and the rest are already off by default. A new block that defaults to on
// must be switched off here too, or bare forms gain it.
TestFormBlocks TestFormBlocks::Bare() {
    TestFormBlocks b;
    b.doorEntries = b.doorGlass = b.panelGlass = b.coating = b.plan = b.price = false;
    b.header = b.finish = b.doorStyle = b.handle = b.threshold = false;
    b.inlines = 0;
    return b;
}

TestProductForm::TestProductForm(std::string name, TestFormBlocks which)
    : ProductForm(name, "Test " + name) {
    // One flag covers five blocks in two groups: header and stock status are made first, and
    // buttons, quantity and menus after all the others.
    if (which.header) {
        header.emplace(*this);
        stock.emplace(*this);
    }
    if (which.doorEntries) door.emplace(*this);
    AddPanels(which);
    AddOptions(which);
    if (which.findings) findings.emplace(*this);
    if (which.plan) plan.emplace(*this);
    if (which.price) price.emplace(*this);
    if (which.header) {
        buttons.emplace(*this);
        quantity.emplace(*this);
        menus.emplace(*this);
    }
}

void TestProductForm::AddPanels(const TestFormBlocks& which) {
    // Reserve so the blocks' references into the vectors stay put.
    inlines.reserve(static_cast<size_t>(which.inlines));
    returns.reserve(static_cast<size_t>(which.returns));
    towelBarLabels.reserve(static_cast<size_t>(which.towelBarLabels));
    for (int i = 1; i <= which.inlines; ++i) inlines.emplace_back(*this, i, i);
    // Returns continue the glass numbering after the inlines. With 2 inlines and 1 return, the
    // return is panel 1 but gets glass number 3.
    for (int i = 1; i <= which.returns; ++i) returns.emplace_back(*this, i, which.inlines + i);
    for (int i = 1; i <= which.towelBarLabels; ++i) towelBarLabels.emplace_back(*this, i);
    // The door glass labels have no flag of their own and come with the door glass list.
    if (which.doorGlass) {
        doorGlass.emplace(*this);
        doorGlassLabels.emplace(*this);
    }
    if (which.panelGlass) panelGlass.emplace(*this);
    if (which.coating) coating.emplace(*this);
}

void TestProductForm::AddOptions(const TestFormBlocks& which) {
    if (which.finish) finish.emplace(*this);
    if (which.doorStyle) doorStyle.emplace(*this);
    if (which.handle) handle.emplace(*this);
    if (which.threshold) threshold.emplace(*this);
    if (which.post) post.emplace(*this);
    if (which.slopes) slopes.emplace(*this);
    if (which.wallPlumb) wallPlumb.emplace(*this);
    if (which.stepbox) stepbox.emplace(*this);
    if (which.tjambs) tjambs.emplace(*this);
    if (which.bypassTowelBars) bypassTowelBars.emplace(*this);
    if (which.no116) {
        // The pointer stays null on a form built without this box, so a test must ask for no116
        // before using it.
        ckNo116 = &Add<forms::CheckBox>(std::string(names::ckNo116), {.caption = "No 116"});
    }
}

// Matches the whole recorded name, case included, so a misspelt name gives 0 and not a failure.
int TestProductForm::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace hubara::testing
