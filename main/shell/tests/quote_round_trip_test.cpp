// Every configuration form Hubara registers, configured as a dealer does
// with each handle it offers, saved as a numbered quote from the cut sheet's
// question and reopened from the main menu's quote browser and as an
// imported unit file: the same entries, glass sizes, findings, price,
// breakdown and cut sheet come back, and nothing is asked on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <utility>

#include "main/forms/product_form.h"
#include "main/forms/product_line.h"
#include "main/library/cut_sheet_documents.h"
#include "main/library/cut_sheet_text.h"
#include "main/library/layout_drawings.h"
#include "main/shell/config_menu.h"
#include "main/shell/hubara_program.h"
#include "main/shell/print_preview.h"
#include "main/shell/splash.h"
#include "main/shell/tests/preview_fixture.h"
#include "main/state/shared_variables.h"
#include "main/state/testing/program_folder_fixture.h"
#include "main/state/unit_fields.h"
#include "platform/forms/script_host.h"
#include "platform/sys/processes.h"

namespace hubara {
namespace {

// The fixed panels' bead takes effect when the focus leaves it.
constexpr const char* kFixedPanel =
    "type txtInline 30\ntype cmbUnitHeight 72\nclick optThold(5)\nclick OptHeader(1)\n"
    "pick cmbColors Silver\npick PnGlass1 Clear\nfocus PnBead\npick PnBead 1/4\n"
    "focus PnGlass1\n";

// How a form is configured beyond what the generic entries give it. A form
// without a row is configured generically (ConfigureGenerically); its name
// is printed so a row can be added.
const std::map<std::string, std::string> kEntries = {
    {"Fhd035f",
     "answer \"Enter Level Opening\" -> 50\n"
     "type txtDoorWidth 30\ntype cmbUnitHeight 70.9375\nclick optFramed\n"
     "pick cmbColors Silver\npick DrGlass1 Clear\npick DrBead 1/4\n"
     "focus PnGlass1\npick PnGlass1 Clear\n"},
    // The gable's short side and top width travel apart from the form.
    {"Fhd035gf",
     "type txtOpen 60\ntype txtShort 60\ntype txtDoorWidth 24\ntype cmbUnitHeight 70.9375\n"
     "type txtTop 40\nclick optFramed\npick cmbColors Silver\npick DrGlass1 Clear\n"
     "pick DrBead 1/4\nfocus PnGlass1\npick PnGlass1 Clear\nfocus PnBead\npick PnBead 1/4\n"
     "focus Price\n"},
    {"Fhd009f", kFixedPanel},
    {"Fhd008f", std::string(kFixedPanel) + "type txtReturn1 24\nclick optPost90\n"},
    {"Fhd007f", std::string(kFixedPanel) + "type txtReturn1 24\ntype txtRise 6\nclick optPost90\n"},
};

// A bypass unit of either frameless line: 48 by 70 in Clear with its panels
// of 24 (inline) and 30 (return) on seats of 10.
std::optional<std::string> BypassEntries(const std::string& name) {
    const std::string line = ProductLineOf(name);
    if (line != "Lmb" && line != "Tvb") return std::nullopt;
    const std::string layout = LayoutDigitsOf(name);
    std::string s = layout == "020" ? "answer \"Enter Level Opening\" -> 72\n" : "";
    s += "type txtDoorWidth 48\ntype cmbUnitHeight 70\npick cmbColors Silver\n";
    if (line == "Tvb") s += "pick DrBead 1/4\n";
    s += "pick DrGlass1 Clear\n";
    if (layout == "030" || layout == "060" || layout == "070") s += "type txtRise 10\n";
    if (layout == "050") s += "type txtRise 10\n";
    if (layout == "070") s += "type txtRise2 8\ntype txtInline 20\ntype txtInline2 30\n";
    if (layout == "030" || layout == "060") s += "type txtInline 24\n";
    if (layout == "040" || layout == "050" || layout == "060") s += "type txtReturn1 30\n";
    if (layout != "010") s += "focus PnGlass1\npick PnGlass1 Clear\n";
    return s;
}

// The handles a dealer chooses from, each with what its Design Choices page
// asks: a mitred C-pull kit, a strike plate at the offered span and a 24"
// combination.
struct Handle {
    const char* option;
    const char* page;
};
constexpr Handle kHandles[] = {
    {"optStdHandle", ""},
    {"optCPull", "mouse OptCp(6) move 1 1\nclick OptCp(6)\n"},
    {"optStrPlate", "click cmdOk(1)\n"},
    {"optCpTb", "click opt24CPTB\nclick cmdOk(0)\n"},
};

// The state a quote must bring back: what every entry, list, check box,
// option, label and frame shows, and whether it is shown (a hidden one by
// that alone).
using Snapshot = std::map<std::string, std::string>;

bool Shown(const forms::Control& c) {
    for (const forms::Control* in = &c; in; in = in->Container())
        if (!in->Visible()) return false;
    return true;
}

Snapshot Take(const forms::Form& form) {
    using forms::Kind;
    Snapshot s;
    for (const forms::Control* c : form.Controls()) {
        switch (c->GetKind()) {
            case Kind::TextBox:
            case Kind::ComboBox:
            case Kind::CheckBox:
            case Kind::OptionButton:
            case Kind::Label:
            case Kind::Frame:
                s[c->Path()] = Shown(*c) ? c->Get(c->DefaultProperty()).value_or("") : "(hidden)";
                break;
            case Kind::RichTextBox:  // the price breakdown, shown or not
                s[c->Path()] = c->Get("Text").value_or("");
                break;
            default:
                break;
        }
    }
    return s;
}

// The unit state's fields that a new configuration resets, as text; shown
// beside a difference to tell what the quote lost.
Snapshot TakeUnit() {
    Snapshot s;
    for (const UnitField& f : UnitFields())
        if (f.onReset != OnReset::Kept && f.kind != FieldKind::Other) s[f.name] = f.text(Unit());
    return s;
}

// The differences as lines "name: before -> after".
std::string Differences(const Snapshot& before, const Snapshot& after) {
    std::string out;
    for (const auto& [name, was] : before) {
        auto it = after.find(name);
        const std::string now = it == after.end() ? "<missing>" : it->second;
        if (now != was) out += name + ": \"" + was + "\" -> \"" + now + "\"\n";
    }
    return out;
}

// The glass-size labels and the finding boxes.
const std::regex kSizesAndFindings("(DG|TG|PG[0-9])[WH]|txtWarn|txtError");

bool Usable(const forms::Control* c) { return c && Shown(*c) && c->Enabled(); }

// The entry a generic configuration picks from a list: Silver, Clear or
// 1/4 when offered, else the first that is not the dealer's own glass.
std::optional<std::string> GenericPick(const forms::ComboBox& list) {
    for (const char* liked : {"Silver", "Clear", "1/4"})
        if (list.FindEntry(liked) >= 0) return liked;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) != "KD") return list.List(i);
    return std::nullopt;
}

class QuoteRoundTrip : public ::testing::Test {
  protected:
    void SetUp() override {
        home.Set("General", "UpdateSite", "127.0.0.1:1");
        spec = Program();
    }
    void TearDown() override {
        UnitState& u = Unit();
        if (u.StockConnection.IsOpen()) UnitDBase::CloseStockDb(u);
        u.ActiveForm = nullptr;
        ReleaseRunningCopy();
    }
    // Runs more of the scenario; false (and the reason recorded) when it
    // stopped.
    bool Run(const std::string& scenario) {
        std::istringstream in(scenario);
        std::ostringstream err;
        const int code = host.Run(in, "round trip", spec, {}, err);
        if (code != 0) ADD_FAILURE() << scenario << err.str() << "\nmessages:\n" << Told();
        return code == 0;
    }
    const forms::Form* Open() const { return Unit().ActiveForm; }
    // A framed door of 30 by the first unit height on offer (or 72), 20 on
    // every panel box, rises of 2, the first post on offer, and a pick in every empty
    // finish and glass list, each step on what the form shows after the one
    // before.
    bool ConfigureGenerically() {
        auto usable = [this](const char* name) { return Usable(Open()->Find(name)); };
        std::string steps;
        if (usable("txtDoorWidth")) steps += "type txtDoorWidth 30\n";
        if (auto* h = Open()->Find<forms::ComboBox>("cmbUnitHeight"); Usable(h))
            steps += h->IsDropdownList() && h->ListCount() > 0
                         ? "pick cmbUnitHeight " + h->List(0) + "\n"
                         : std::string("type cmbUnitHeight 72\n");
        for (const char* box :
             {"txtInline", "txtInline2", "txtInline3", "txtInline4", "txtReturn1", "txtReturn2"})
            if (usable(box)) steps += "type " + std::string(box) + " 20\n";
        for (const char* box : {"txtRise", "txtRise2"})
            if (usable(box)) steps += "type " + std::string(box) + " 2\n";
        // The first choice the form offers of a group nobody has chosen from.
        auto choose = [&](std::initializer_list<const char*> group) {
            for (const char* option : group)
                if (auto* o = Open()->Find<forms::OptionButton>(option); o && o->Value()) return;
            for (const char* option : group) {
                if (!usable(option)) continue;
                steps += "click " + std::string(option) + "\n";
                return;
            }
        };
        choose({"optFramed", "optFrameless"});
        choose({"optPost90", "optPost135", "optPostAdj"});
        if (!Run(steps)) return false;
        for (const char* name : {"cmbColors", "DrGlass1", "DrBead", "PnGlass1", "PnBead"}) {
            auto* list = Open()->Find<forms::ComboBox>(name);
            if (!Usable(list) || !list->Text().empty()) continue;
            // A panel glass list is filled when it gets the focus.
            if (!Run("focus " + std::string(name) + "\n")) return false;
            if (auto pick = GenericPick(*list);
                pick && !Run("pick " + std::string(name) + " " + *pick + "\n"))
                return false;
        }
        return true;
    }
    std::string Told() {
        std::string all;
        for (const std::string& m : host.TakeMessages()) all += m + "\n";
        return all + out.str();
    }
    // Opens the form and configures it by its row, or generically (said
    // once per form, so that a row can be added).
    bool Configure(const std::string& name, bool tell) {
        if (!Run("open " + name + "\n") || !Open()) return false;
        std::optional<std::string> entries = BypassEntries(name);
        if (auto row = kEntries.find(name); row != kEntries.end()) entries = row->second;
        if (entries) {
            if (!Run(*entries)) return false;
            // A row configures a unit that can be priced.
            EXPECT_EQ(Take(*Open())["txtError"].find('!'), std::string::npos)
                << Take(*Open())["txtError"];
            return true;
        }
        // Whatever the generic unit is, errors and all, must come back.
        if (!ConfigureGenerically()) return false;
        if (tell)
            std::cout << name << ": no entry row, configured generically"
                      << (Take(*Open())["txtError"].find('!') == std::string::npos
                              ? "\n"
                              : ", with errors: " + Take(*Open())["txtError"] + "\n");
        return true;
    }
    // The cut sheet as the cut sheet prices and writes it, without what
    // tells one printing from another: its allocation number, the quote
    // number (a saved unit has one, the unit before its save none) and the
    // day the unit file was written.
    static std::string CutSheet() {
        ProductForm* form = CurrentProductForm();
        UnitState& u = Unit();
        u.PrintingQuote = true;
        form->Price_Click();
        u.PrintingQuote = false;
        if (u.HeightInvalid == 1) return "(not priced)";
        const std::string quote = std::exchange(u.QuoteNumber, "");
        SharedControls::StartCutSheet();
        SharedControls::FormatLayoutDimensions();
        form->CsLayout();
        SharedControls::AddUnitDescription();
        SharedControls::AddCustomerBlock();
        form->Cutsheet();
        u.QuoteNumber = quote;
        static const std::regex kPrinting(
            "(Allocation Procedure Number )[0-9]+|(Entered\\.{4} )[0-9/ ]{10}");
        return std::regex_replace(SharedControls::CutSheetText(), kPrinting, "$1$2");
    }

    // What the dealer had before saving.
    struct Saved {
        Snapshot configured, priced, unit;
        std::vector<std::string> pricing;
        std::string cutSheet;
    };
    bool PriceAndKeep(Saved& s) {
        s.configured = Take(*Open());
        host.TakeMessages();
        if (!Run("click Price\n")) return false;
        s.pricing = host.TakeMessages();
        s.priced = Take(*Open());
        // A unit with an error line has no price to bring back.
        if (s.priced["txtError"].find('!') != std::string::npos)
            for (const char* price : {"Factor", "lList", "Dis", "lBPrice", "Frame8", "frame"})
                s.priced.erase(price);
        s.unit = TakeUnit();
        s.cutSheet = CutSheet();
        host.TakeMessages();
        return true;
    }
    // The reopened unit, before and after the dealer prices it again.
    void ExpectAsSaved(const Saved& saved, const Snapshot& reopened) {
        // The sizes and findings stand before the dealer prices again.
        Snapshot sizes;
        for (const auto& [control, text] : saved.configured)
            if (std::regex_match(control, kSizesAndFindings)) sizes[control] = text;
        EXPECT_EQ(Differences(sizes, reopened), "");
        // Pricing asks what it asked before, answered alike.
        host.SetLenient(true);
        ASSERT_TRUE(Run("click Price\n"));
        EXPECT_EQ(host.TakeMessages(), saved.pricing);
        EXPECT_EQ(Differences(saved.priced, Take(*Open())), "")
            << "unit state:\n"
            << Differences(saved.unit, TakeUnit());
        EXPECT_EQ(CutSheet(), saved.cutSheet);
        host.TakeMessages();
    }

    // The script host, but a dialog other than the quote browser (and the
    // Design Choices while a handle is chosen) is closed at once, as a user
    // would dismiss it, and recorded: a scenario of entries cannot know
    // which dialogs a form opens.
    struct DialogHost : forms::ScriptHost {
        using ScriptHost::ScriptHost;
        std::vector<std::string> dialogs;
        bool designChoices = false;
        void ShowModal(forms::Form& f) override {
            if (f.Name() == "frmQtDetail" || (designChoices && f.Name() == "Options3"))
                return ScriptHost::ShowModal(f);
            dialogs.push_back(f.Name());
            f.UserClose();
        }
    };

    testing::ProgramFolderFixture home;
    std::ostringstream out;
    DialogHost host{out};
    forms::ScopedHost scope{host};
    forms::ProgramSpec spec;
};

TEST_F(QuoteRoundTrip, EveryFormAndHandleComesBackAsItWasSaved) {
    ASSERT_TRUE(Run("click Command1\n"));  // the splash leads to the main menu
    const std::string imported = home.Path("imported.xml");
    int tripped = 0;
    std::map<std::string, int> byHandle;
    for (const std::string& name : Forms().Names()) {
        if (!IsConfigurationForm(name)) continue;
        for (const Handle& handle : kHandles) {
            SCOPED_TRACE(name + " with " + handle.option);
            // Configuring may ask what the dealer is asked; the reopening may not.
            host.SetLenient(true);
            const bool first = &handle == kHandles;
            ASSERT_TRUE(Configure(name, first));
            // A form without the handle is tripped once, with its own.
            const bool offered = Usable(Open()->Find(handle.option));
            if (!offered && !first) {
                ASSERT_TRUE(Run("close " + name + "\n"));
                continue;
            }
            if (offered) {
                // A chosen handle (the hybrids' C-pull) opens its page on
                // a double click.
                auto* option = Open()->Find<forms::OptionButton>(handle.option);
                host.designChoices = true;
                const bool chosen =
                    Run(std::string(option->Value() ? *handle.page ? "dblclick " : "#" : "click ") +
                        handle.option + "\n" + handle.page);
                host.designChoices = false;
                ASSERT_TRUE(chosen);
            }
            Saved saved;
            ASSERT_TRUE(PriceAndKeep(saved));
            // Saved as the cut sheet saves it: its question, then the
            // preview writes the quote's unit file.
            host.Answer("Save to Quote database?", "Yes");
            host.Answer("Enter Contact Name", "PAT");
            SharedControls::OfferQuoteSave("");
            PreviewHooks().WriteUnitXml(Unit().QuoteNumber);
            const std::string quote = Unit().QuoteNumber;
            ASSERT_FALSE(quote.empty());
            ASSERT_TRUE(home.Exists("Quotes/" + quote + ".xml"));
            std::filesystem::copy_file(home.Path("Quotes/" + quote + ".xml"), imported,
                                       std::filesystem::copy_options::overwrite_existing);

            host.SetLenient(false);
            host.TakeMessages();
            host.dialogs.clear();
            ASSERT_TRUE(Run("close " + name +
                            "\nanswer \"Keep this quote on file?\" -> Yes\nclick Quotes\npick lv " +
                            quote + "\nclick cmdSelect\n"));
            ASSERT_NE(Open(), nullptr);
            ASSERT_EQ(Open()->Name(), name);
            EXPECT_EQ(host.TakeMessages(),
                      std::vector<std::string>{"Quote # " + quote + ": Keep this quote on file? "});
            EXPECT_EQ(host.dialogs, std::vector<std::string>{}) << "opened on reopening";
            ExpectAsSaved(saved, Take(*Open()));
            ASSERT_TRUE(Run("close " + name + "\n"));

            host.SetLenient(false);
            host.TakeMessages();
            ASSERT_TRUE(Run("file \"" + imported + "\"\nclick mnuImport\n"));
            ASSERT_NE(Open(), nullptr);
            ASSERT_EQ(Open()->Name(), name);
            EXPECT_EQ(host.TakeMessages(), std::vector<std::string>{});
            EXPECT_EQ(host.dialogs, std::vector<std::string>{}) << "opened on importing";
            ExpectAsSaved(saved, Take(*Open()));
            ASSERT_TRUE(Run("close " + name + "\n"));
            ++tripped;
            if (offered) ++byHandle[handle.option];
        }
    }
    EXPECT_GE(tripped, 8);
    for (const Handle& handle : kHandles) EXPECT_GE(byHandle[handle.option], 1) << handle.option;
}

// The dealer's own glass on every standard form with panels: knock-down
// panels bring their area, and a knock-down frameless door its area, its
// C-pull's two holes and its polished edge, into the figures the "KD +
// Glass?" calculator shows; a panel towel bar adds its two holes.
TEST_F(QuoteRoundTrip, KnockDownPanelsCountInTheGlassCalculator) {
    ASSERT_TRUE(Run("click Command1\n"));
    host.SetLenient(true);
    int counted = 0;
    for (const std::string& name : Forms().Names()) {
        // The bypass forms count their doors' glass by their own rules.
        if (!IsConfigurationForm(name) || !IsHingedForm(name) || IsHybridDoorForm(name) ||
            IsPanelOnlyForm(name))
            continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(Configure(name, false));
        if (!Usable(Open()->Find("PnGlass1"))) {
            ASSERT_TRUE(Run("close " + name + "\n"));
            continue;
        }
        ASSERT_TRUE(Run("focus PnGlass1\npick PnGlass1 KD\npick DrGlass1 Clear\n"));
        UnitState& u = Unit();
        // Butt-glazed edges are polished too: count the door's alone.
        if (u.ButtGlazed) {
            ASSERT_TRUE(Run("click ckButtGlz\n"));
        }
        u.HandleKind = "C-Pull";
        u.TowelBar1 = 18;
        const int barHoles = Open()->Find("lblTB1") ? 2 : 0;
        CurrentProductForm()->SqFtGlass();
        EXPECT_GT(u.PanelSqFt, 0);
        EXPECT_DOUBLE_EQ(u.KdSqFt, u.PanelSqFt);
        EXPECT_EQ(u.DoorHoleCount, barHoles);
        EXPECT_EQ(u.DoorEdgeLength, 0);
        if (Usable(Open()->Find("optFrameless"))) {
            ASSERT_TRUE(Run("click optFrameless\n"));
        }
        ASSERT_TRUE(Run("pick DrGlass1 KD\n"));
        u.HandleKind = "C-Pull";
        u.TowelBar1 = 18;
        CurrentProductForm()->SqFtGlass();
        EXPECT_GT(u.DoorSqFt, 0);
        EXPECT_DOUBLE_EQ(u.KdSqFt, u.PanelSqFt + u.DoorSqFt);
        EXPECT_EQ(u.DoorHoleCount, 2 + barHoles);
        EXPECT_DOUBLE_EQ(u.DoorEdgeLength, 2 * (u.DoorGlassWidth + u.DoorGlassHeight));
        ASSERT_TRUE(Run("close " + name + "\n"));
        ++counted;
    }
    EXPECT_GE(counted, 8);
}

}  // namespace
}  // namespace hubara
