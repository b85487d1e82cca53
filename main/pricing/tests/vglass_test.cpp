// The customer-glass calculators driven as a dealer would: the glass picked
// from his price file, the figures and totals of each calculator, the
// markup, tax and labour with their settings, and the quote page each
// writes into the print preview.
#include "main/pricing/vglass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "main/forms/testing/test_product_form.h"
#include "main/library/cut_sheet_documents.h"
#include "main/state/settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/text.h"
#include "platform/forms/testing/test_host.h"
#include "platform/sys/testing/temp_folder.h"
#include "suite/glass_price.h"

namespace hubara {
namespace {

using testing::TestProductForm;

// Each test runs a calculator through scripted modals. ShowGlassCalculator loads the form, whose
// Form_Load opens the glass chooser once or twice, and host_.onModal ticks a row there; the
// calculator itself then comes up as a modal, and drive_ acts on it as the dealer. Unit state,
// settings file and document hooks are shared globals, so SetUp and TearDown reset them, and a
// test sets its unit fields and settings before it calls ShowGlassCalculator.
class VendorGlassTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Unit() = UnitState();
        UnitState& u = Unit();
        u.ProgramFolder = folder_.path();
        u.SettingsPath = folder_.Write("Settings/Quorvex.ini", "");
        u.Qty = 1;
        u.FinishIndex = 0;
        u.LeftWallPlumb = u.RightWallPlumb = "0";
        // Net and list differ so that a total shows which one was taken: 80 for a dealer, 160 in
        // house.
        u.NetPrice = 80;
        u.ListPrice = 160;
        // Two 1/4 rows, nine unused, then the first 3/8 row (row 11).
        std::string rows = "Clear 1/4=10\r\nRain 1/4=14\r\n";
        for (int i = 2; i < 11; ++i) rows += "Desc=0\r\n";
        // The plain keys price 1/4 glass and the v keys 3/8 glass. The 1/4 glass has no notch,
        // mitre or out-of-square price here, so such a count adds nothing to its total.
        folder_.Write("glass.dat", rows +
                                       "Clear 3/8=20\r\nHoles=5\r\nEdge=0.5\r\nvHOLES=7\r\n"
                                       "vEDGE=1\r\nvMITER=2\r\nvNOTCH=9\r\nvOUTSQ=11\r\n");
        SharedControls::Documents().ShowPreviewForm = [this](const std::string& text) {
            preview_ = text;
        };
        host_.AnswerOthers(std::string("OK"));
        // Each chooser ticks its first offered row; the calculator runs `drive`.
        host_.onModal = [this](forms::Form& f) {
            if (auto* chooser = dynamic_cast<suite::frmGlassPrice*>(&f)) {
                // LmoFrame is visible when the chooser offers 1/4 glass, and pickQuarter_ then
                // names the row. Otherwise 3/8 glass is offered, and row 11 is the first of that
                // thickness in glass.dat.
                const int row = chooser->LmoFrame.Visible() ? pickQuarter_ : 11;
                chooser->Get<forms::OptionButton>("opt", row).SetValue(true);
                chooser->Continue.UserClick();
                return;
            }
            calculator_ = dynamic_cast<VendorGlassForm*>(&f);
            ASSERT_NE(calculator_, nullptr);
            drive_(*calculator_);
        };
    }
    void TearDown() override {
        // The preview hook holds this fixture's pointer, so it goes before the fixture does.
        // Unit() is reset last because its ActiveForm still points at the form just released.
        SharedControls::Documents() = {};
        form_.reset();
        Unit() = UnitState();
    }
    // Call before ShowGlassCalculator: the calculators read the active form's name and its
    // DrGlass1 text. The fixture owns the form, and Unit() only points at it.
    void Open(const std::string& name) {
        form_ = std::make_unique<TestProductForm>(name);
        Unit().ActiveForm = form_.get();
    }
    void SetCustomer(const char* key, const std::string& value) {
        modINI::WriteSetting(modINI::kCustomer, key, value, Unit().SettingsPath);
    }
    // The empty default tells a key that was not stored from one stored as "0".
    std::string Customer(const char* key) {
        return modINI::ReadIni(modINI::kCustomer, key, "", Unit().SettingsPath);
    }
    // The quote block of the preview, from its rule to its last line.
    std::vector<std::string> QuoteLines() const {
        std::vector<std::string> out;
        bool in = false;
        for (const std::string& l : basic::Split(preview_, "\r\n")) {
            // Copying starts at the first line that opens with ten equal signs. An in-house quote
            // has no "Extended Total" line, so there the copy runs on to the end of the preview.
            if (basic::Left(l, 10) == std::string(10, '=')) in = true;
            if (in) out.push_back(basic::RTrim(l));
            if (in && basic::Left(l, 14) == "Extended Total") break;
        }
        return out;
    }

    sys::testing::TempFolder folder_;
    forms::testing::TestHost host_;
    // Declared after host_, which it refers to, so it is destroyed first.
    forms::ScopedHost scoped_{host_};
    std::unique_ptr<TestProductForm> form_;
    // By default the calculator is closed at once with Command2, which still saves its settings.
    std::function<void(VendorGlassForm&)> drive_ = [](VendorGlassForm& c) {
        c.Command2.UserClick();
    };
    // Set while the modal runs. The dialog is destroyed when ShowGlassCalculator returns, so
    // afterwards this tells only whether a calculator opened and must not be dereferenced.
    VendorGlassForm* calculator_ = nullptr;
    int pickQuarter_ = 0;
    std::string preview_;
};

TEST_F(VendorGlassTest, MarkupTaxAndLabourOnKdPlusGlass) {
    Open("Lmb010f");
    Unit().KdSqFt = 2;  // 20.00 of glass on 80.00 of KD
    SetCustomer("Markup", "10");
    SetCustomer("myTax", "5");
    SetCustomer("myLabor", "20");
    drive_ = [](VendorGlassForm& c) {
        EXPECT_EQ(c.lblKitCost.Caption(), "KD Cost - Factored");
        EXPECT_EQ(c.gtotal.Caption(), "20.00");
        EXPECT_EQ(c.Total.Caption(), "100.00");
        // 100.00 with 10 % markup is 110.00, with 5 % tax 115.50, and 20 of labour makes 135.50.
        // Labour is added last, so it is neither marked up nor taxed.
        EXPECT_EQ(c.txtExtended.Text(), "135.50");
        c.Print.UserClick();
    };
    ShowGlassCalculator("VGLASS", 0.5);
    // Only the glass line shows among the figures: holes, edges, notches and out-of-square cost
    // nothing here, and WriteFigureLines leaves out such items unless they are marked to stay.
    EXPECT_EQ(QuoteLines(),
              (std::vector<std::string>{
                  std::string(75, '='), "        Korvane Aluminum Products - Quote", "",
                  "80.00 KD Cost - Factored", "", "Selected Glass: Clear 1/4",
                  "20.00 Glass Cost         10 Glass Per Sq Ft            2 Total Sq Ft", "",
                  "20.00 Total Glass", "100.00 KD + Glass", "", "Times Mark up 10 %",
                  "Time Tax rate 5 %", "Plus Labor 20 $", "", "Extended Total 135.50"}));
    // PrintPreview raises this flag before it builds the page, and it must be down again once the
    // calculator has closed.
    EXPECT_FALSE(Unit().PrintingQuote);
}

// The preview is modal: closing it activates the calculator again, which
// reads its three settings back before it closes.
TEST_F(VendorGlassTest, MarkupTaxAndLabourTypedBeforePrintPreviewAreKept) {
    Open("Lmb010f");
    SetCustomer("Markup", "10");
    SharedControls::Documents().ShowPreviewForm = [this](const std::string& text) {
        preview_ = text;
        // A real nested modal is needed here: the fixture's plain hook would not activate the
        // calculator a second time, so its Refresh would not reread the settings.
        forms::Form preview("frmRTF", "Print Preview");
        preview.Show(forms::vbModal);
    };
    drive_ = [](VendorGlassForm& c) {
        c.txtMarkup.SetText("12.5");
        c.txtTax.SetText("8");
        c.txtLabor.SetText("45");
        c.Print.UserClick();
    };
    // Taken by copy before onModal is replaced, so that the new handler can pass the chooser and
    // the calculator on to the old one without calling itself.
    auto calculatorDrive = host_.onModal;
    host_.onModal = [&](forms::Form& f) {
        if (f.Name() != "frmRTF") return calculatorDrive(f);
        f.UserClose();
    };
    ShowGlassCalculator("VGLASS", 0.5);
    EXPECT_NE(preview_.find("Times Mark up 12.5 %"), std::string::npos);
    EXPECT_EQ(Customer("Markup"), "12.5");
    EXPECT_EQ(Customer("myTax"), "8");
    EXPECT_EQ(Customer("myLabor"), "45");
}

TEST_F(VendorGlassTest, FiguresOfOneGlassAndTheMissingDoor) {
    Open("Lmb030f");
    UnitState& u = Unit();
    u.KdSqFt = 10;
    u.DoorSqFt = 4;
    // With no door Form_Load takes DoorSqFt off the glass area: 10 - 4 = 6.
    u.NoDoor = true;
    u.DoorHoleCount = 2;
    u.DoorEdgeLength = 100;
    u.Plumb1 = 0.25;
    pickQuarter_ = 1;
    drive_ = [](VendorGlassForm& c) {
        // 6 sq ft of Rain at 14, 2 holes at 5, 100 inches at 0.50, one out of square.
        EXPECT_EQ(c.gtotal.Caption(), "144.00");
        // Command1 runs ChooseGlass and Refresh but not Form_Load, where the area is worked out,
        // so the count stays 6.
        c.Command1.UserClick();  // changing the glass keeps the area
        EXPECT_EQ(c.DoorItems()[0].count, 6);
        c.Command2.UserClick();
    };
    ShowGlassCalculator("VGLASS", 0.5);
    EXPECT_EQ(calculator_ ? 1 : 0, 1);
}

TEST_F(VendorGlassTest, InHouseQuoteShowsListAndNet) {
    Open("Lmb010f");
    UnitState& u = Unit();
    u.InHouse = true;
    u.FinishIndex = 6;
    u.KdSqFt = 2;
    drive_ = [](VendorGlassForm& c) {
        EXPECT_EQ(c.lblKitCost.Caption(), "KD Cost - List");
        EXPECT_EQ(c.Total.Caption(), "705.00");  // 525 paint + 160 list + 20 glass
        c.Print.UserClick();
    };
    ShowGlassCalculator("VGLASS", 0.5);
    const std::vector<std::string> lines = QuoteLines();
    ASSERT_GE(lines.size(), 3u);
    // The net is the whole total, paint included, times the factor given to ShowGlassCalculator:
    // 705.00 * 0.5 = 352.50.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Net : 352.50"), lines.end());
    EXPECT_EQ(preview_.find("Times Mark up"), std::string::npos);
}

TEST_F(VendorGlassTest, ThreeEighthsAndHybridPriceOnlyTheirKnockDownDoor) {
    struct Case {
        const char* form;
        const char* name;
        const char* doorGlass;
        const char* total;
        const char* selected;
    };
    const Case cases[] = {
        // 3 sq ft door at 20, 2 holes at 7, 50 in at 1; 5 sq ft panel at 10.
        {"Tvb030f", "VGLASS3", "KD", "174.00",
         "Selected Glass: Clear 3/8 for door and Clear 1/4 for panels"},
        {"Tvb030f", "VGLASS3", "Clear", "50.00",
         "Selected Glass: Clear 3/8 for door and Clear 1/4 for panels"},
        // 3 sq ft door at 10 + 2 holes at 5 + 50 in at 0.5; panel 5 at 20,
        // 2 bar holes at 7, 30 in at 1, 12 mitred at 2.
        {"Fhd035h", "VGLASS4", "KD", "233.00", "Selected Glass: "},
        {"Fhd035h", "VGLASS4", "Clear", "168.00", "Selected Glass: "},
    };
    // Unit() is not reset between the cases, so each pass sets every field its figures need.
    // Tvb030f with KD gives 60 + 14 + 50 for the door and 50 for the panel, 174. Fhd035h with KD
    // gives 30 + 10 + 25 for the door and 100 + 14 + 30 + 24 for the panel, 233; without KD only
    // the panel's 168 is left.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.doorGlass);
        Open(c.form);
        // Set after Open, since each case has a new form with its own DrGlass1.
        form_->doorGlass->DrGlass1.SetText(c.doorGlass);
        UnitState& u = Unit();
        u.DoorSqFt = 3;
        u.PanelSqFt = 5;
        u.DoorHoleCount = 2;
        u.DoorEdgeLength = 50;
        u.PanelPolishedEdge = 30;
        u.PanelMiterEdge = 12;
        u.TowelBar1 = 24;
        std::string total;
        drive_ = [&](VendorGlassForm& calc) {
            total = calc.gtotal.Caption();
            calc.Print.UserClick();
        };
        ShowGlassCalculator(c.name, 0.5);
        EXPECT_EQ(total, c.total);
        EXPECT_NE(preview_.find(c.selected), std::string::npos);
    }
}

TEST_F(VendorGlassTest, NoNumberShowsErrorAndKeepsTheLastGoodValue) {
    Open("Lmb010f");
    SetCustomer("Markup", "10");
    drive_ = [](VendorGlassForm& c) {
        c.txtMarkup.SetText("ten");
        // Setting the text fires Change, so the result turns to "Error" without a further step.
        EXPECT_EQ(c.txtExtended.Text(), "Error");
        c.txtTax.SetText("7");
        c.Command2.UserClick();
    };
    ShowGlassCalculator("VGLASS", 0.5);
    // On closing, "ten" is skipped and the stored 10 stays, while the valid tax in the next box is
    // still written.
    EXPECT_EQ(Customer("Markup"), "10");
    EXPECT_EQ(Customer("myTax"), "7");
}

}  // namespace
}  // namespace hubara
