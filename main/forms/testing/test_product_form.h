// A small configuration form for tests of shared code: made of the control
// blocks a test asks for, under any form name (the name decides the product
// line), and counting the contract calls it receives. Tests of the library,
// pricing and the plan use it where a real form is not needed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main/forms/blocks/entries.h"
#include "main/forms/blocks/findings.h"
#include "main/forms/blocks/glass.h"
#include "main/forms/blocks/header.h"
#include "main/forms/blocks/options.h"
#include "main/forms/blocks/plan_picture.h"
#include "main/forms/blocks/price_frame.h"
#include "main/forms/product_form.h"

namespace hubara::testing {

// Which blocks the form has.
struct TestFormBlocks {
    bool doorEntries = true;
    int inlines = 1;  // inline panels 1..n, glass 1..n
    int returns = 0;  // return panels after the inlines
    bool doorGlass = true;
    bool panelGlass = true;
    bool coating = true;
    bool findings = true;
    bool plan = true;
    bool price = true;
    bool header = true;  // order header, stock status, buttons, menus, quantity
    bool finish = true;
    bool doorStyle = true;
    bool handle = true;
    bool threshold = true;
    bool post = false;
    bool slopes = false;
    bool wallPlumb = false;
    bool stepbox = false;
    bool tjambs = false;
    bool bypassTowelBars = false;
    int towelBarLabels = 0;
    bool no116 = false;

    // Only the blocks the finding boxes need.
    static TestFormBlocks Bare();
};

class TestProductForm : public ProductForm {
  public:
    explicit TestProductForm(std::string name = "Fhd035f", TestFormBlocks which = {});

    std::optional<blocks::DoorEntries> door;
    std::vector<blocks::InlinePanel> inlines;
    std::vector<blocks::ReturnPanel> returns;
    std::optional<blocks::DoorGlassList> doorGlass;
    std::optional<blocks::PanelGlassList> panelGlass;
    std::optional<blocks::CoatingBox> coating;
    std::optional<blocks::DoorGlassLabels> doorGlassLabels;
    std::optional<blocks::FindingBoxes> findings;
    std::optional<blocks::PlanPicture> plan;
    std::optional<blocks::PriceFrame> price;
    std::optional<blocks::OrderHeader> header;
    std::optional<blocks::StockStatus> stock;
    std::optional<blocks::FormButtons> buttons;
    std::optional<blocks::QuantityBox> quantity;
    std::optional<blocks::FormMenus> menus;
    std::optional<blocks::FinishOptions> finish;
    std::optional<blocks::DoorStyleOptions> doorStyle;
    std::optional<blocks::HandleOptions> handle;
    std::optional<blocks::ThresholdOptions> threshold;
    std::optional<blocks::PostOptions> post;
    std::optional<blocks::SlopeLists> slopes;
    std::optional<blocks::WallPlumbLists> wallPlumb;
    std::optional<blocks::StepBox> stepbox;
    std::optional<blocks::TjambOptions> tjambs;
    std::optional<blocks::BypassTowelBars> bypassTowelBars;
    std::vector<blocks::TowelBarLabel> towelBarLabels;
    forms::CheckBox* ckNo116 = nullptr;

    // Contract calls received, in order ("Display", "LiveErrors", ...).
    std::vector<std::string> calls;
    int Count(const std::string& call) const;
    bool keepsAdjustablePost = false;

    void Display() override { calls.push_back("Display"); }
    void LiveErrors() override { calls.push_back("LiveErrors"); }
    void Price_Click() override { calls.push_back("Price_Click"); }
    void SqFtGlass() override { calls.push_back("SqFtGlass"); }
    void setPanels() override { calls.push_back("setPanels"); }
    void CsLayout() override { calls.push_back("CsLayout"); }
    void Cutsheet() override { calls.push_back("Cutsheet"); }
    void lblOpen_Click() override { calls.push_back("lblOpen_Click"); }
    bool KeepsAdjustablePost() const override { return keepsAdjustablePost; }

  private:
    void AddPanels(const TestFormBlocks& which);
    void AddOptions(const TestFormBlocks& which);
};

}  // namespace hubara::testing
