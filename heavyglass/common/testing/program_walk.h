// A heavy-glass program run in the test process as its `ProgramSpec` builds
// it (the one apps/<program> runs: its profile, the steps it installs, its
// forms), started with "SA" on a fresh program folder that the start fills
// from the delivered data, on a test host. A test walks what a dealer can
// click on a form: every command button and menu item the form shows gets
// a row saying what its click shows, and one without a row fails, so that a
// command added to a form is opened by a test from the day it comes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "heavyglass/common/contract/heavy_glass_form.h"
#include "heavyglass/common/form/start.h"
#include "heavyglass/common/profile/program.h"
#include "heavyglass/common/state/unit_state.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/host.h"
#include "platform/forms/program.h"
#include "platform/forms/testing/form_checks.h"
#include "platform/forms/testing/test_host.h"
#include "platform/sys/testing/temp_folder.h"

namespace heavyglass::testing {

// One command of a form and what its click shows, in order:
//   "form NAME"    a dialog shown modally (NAME its form name)
//   "window NAME"  a form shown modeless
//   "save TITLE", "open TITLE"  a file dialog (answered Cancel unless queued)
//   "box TEXT", "input TEXT"    a message or input box (TEXT its start)
//   "popup NAME"   a popup menu
//   "clipboard picture", "clipboard text"  what it copied
// `control` is a name, an element "optCalc(1)", or an item of a menu a
// button pops up, "cmdClamps>mnuAddTbar". A row whose shows are "disabled"
// or "hidden" says the command cannot be clicked in the state walked, and
// "apart" that a run of its own clicks it (one that leaves the form); a
// comment at the row says where it is opened.
// What printing on the file printer (no print server here) tells.
inline constexpr const char* kPrinted = "The cut sheet was saved as ";

struct Reach {
    std::string control;
    std::vector<std::string> shows;
    std::vector<std::pair<std::string, std::string>> answers = {};  // box text start, reply
};

class ProgramWalk {
  public:
    // `settings` (section, key, value) stand in the settings file from the start.
    explicit ProgramWalk(forms::ProgramSpec spec,
                         const std::vector<std::array<std::string, 3>>& settings = {})
        : spec_(std::move(spec)) {
        for (const auto& [section, key, value] : settings)
            EXPECT_TRUE(spec_.writeSetting(section, key, value)) << key;
        forms::SetRegistry(spec_.forms);
        host.onShow = [this](forms::Form& f) {
            for (const std::string& fault : forms::testing::ScreenFaults(f))
                if (screenFaults_.insert(fault).second) ADD_FAILURE() << fault;
        };
        host.onModal = [this](forms::Form& f) {
            // What happens inside a dialog is its own rows', not the row that opened it.
            const std::size_t from = host.Calls().size();
            if (auto it = inside.find(f.Name()); it != inside.end()) it->second(f);
            // The dealer closes what stays open, as its window's close button does.
            if (f.IsLoaded() && f.Visible()) f.UserClose();
            nested_.emplace_back(from, host.Calls().size());
        };
        spec_.start({"SA"});
    }
    ~ProgramWalk() {
        for (forms::Form* f : std::vector<forms::Form*>(host.OpenForms())) f->Unload();
        host.CollectUnloaded();
        SetActiveForm(nullptr);
        SharedControls::ReleaseRunningCopy();
        SharedVariables::Unit() = UnitState{};
        Start() = StartState{};
        forms::SetRegistry(nullptr);
    }
    ProgramWalk(const ProgramWalk&) = delete;
    ProgramWalk& operator=(const ProgramWalk&) = delete;

    // The topmost form.
    forms::Form& Top() {
        forms::Form* f = host.ActiveForm();
        if (!f) throw std::logic_error("no form is open");
        return *f;
    }
    // A control of the topmost form by name or "name(index)".
    forms::Control& Find(const std::string& name) {
        forms::Control* c = nullptr;
        if (const auto open = name.find('('); open != std::string::npos)
            c = Top().Find(name.substr(0, open), std::stoi(name.substr(open + 1)));
        else
            c = Top().Find(name);
        if (!c) throw std::logic_error(name + " is no control of " + Top().Name());
        return *c;
    }

    // The dealer types into a box and moves on, or picks a list's entry.
    void Type(const std::string& name, const std::string& text) {
        forms::Control& c = Find(name);
        forms::Form& f = c.Parent();
        ASSERT_TRUE(f.MoveFocus(&c)) << name;
        if (auto* box = dynamic_cast<forms::TextBox*>(&c))
            box->UserText(text);
        else
            dynamic_cast<forms::ComboBox&>(c).UserText(text);
        if (f.IsLoaded() && f.Visible() && f.ActiveControl() == &c) f.PressKey(&c, forms::vbKeyTab);
    }
    void Pick(const std::string& name, const std::string& text) {
        forms::Control& c = Find(name);
        if (auto* tabs = dynamic_cast<forms::TabStrip*>(&c)) {
            for (int i = 1; i <= tabs->TabCount(); ++i)
                if (tabs->TabCaption(i) == text) return tabs->UserSelect(i);
        } else {
            auto& list = dynamic_cast<forms::ListControl&>(c);
            for (int i = 0; i < list.ListCount(); ++i)
                if (list.List(i) == text) return list.UserPick(i);
        }
        ADD_FAILURE() << name << " has no entry " << text;
    }

    // Clicks `control` (as a Reach names it) on the topmost form with the
    // answers queued; what it showed.
    std::vector<std::string> Click(
        const std::string& control,
        const std::vector<std::pair<std::string, std::string>>& answers = {}) {
        for (const auto& [text, reply] : answers) host.Answer(text, reply);
        const std::size_t from = host.Calls().size();
        try {
            if (const auto arrow = control.find('>'); arrow != std::string::npos) {
                host.ChoosePopupItem(control.substr(arrow + 1));
                Find(control.substr(0, arrow)).UserClick();
            } else {
                Find(control).UserClick();
            }
        } catch (const forms::ProgramEnd&) {
            ended = true;
        }
        host.CollectUnloaded();
        return ShownSince(from);
    }

    // Every row of `rows` clicked in order on the topmost form, each showing
    // what it says; every command of that form without a row fails.
    void Walk(const std::vector<Reach>& rows) {
        forms::Form& form = Top();
        const std::string formName = form.Name();
        std::set<std::string> rowed, popped;
        for (const Reach& r : rows) {
            rowed.insert(Leaf(r.control));
            if (const auto arrow = r.control.find('>'); arrow != std::string::npos)
                if (auto* item = form.Find<forms::Menu>(Leaf(r.control)))
                    popped.insert(TopMenu(*item).Name());
        }
        for (const std::string& name : Commands(form, popped))
            EXPECT_TRUE(rowed.count(name))
                << formName << "." << name << " has no row: which test or scenario opens it?";
        for (const Reach& r : rows) {
            SCOPED_TRACE(formName + "." + r.control);
            if (!r.shows.empty() && r.shows[0] == "apart") continue;
            if (host.ActiveForm() != &form) {
                ADD_FAILURE() << formName << " closed before " << r.control;
                return;
            }
            if (!r.shows.empty() && (r.shows[0] == "disabled" || r.shows[0] == "hidden")) {
                forms::Control& c = Find(Leaf(r.control));
                if (r.shows[0] == "disabled")
                    EXPECT_TRUE(Seen(c) && !c.Enabled())
                        << (Seen(c) ? "enabled" : "hidden") << " where the row says disabled";
                else
                    EXPECT_FALSE(Seen(c)) << "shown where the row says hidden";
                continue;
            }
            const std::vector<std::string> shown = Click(r.control, r.answers);
            EXPECT_TRUE(Fits(shown, r.shows)) << "showed:" << Joined(shown);
            reached.insert(formName + "." + Leaf(r.control));
        }
    }

    // The names of what a dealer can click on `form`: the command buttons it
    // shows and the menu items that are no menu of their own, on the bar or
    // in a menu of `popups` (hidden menus the form pops up).
    static std::vector<std::string> Commands(const forms::Form& form,
                                             const std::set<std::string>& popups = {}) {
        std::vector<std::string> names;
        std::set<std::string> seen;
        for (const forms::Control* c : form.Controls()) {
            bool counts = false;
            if (auto* m = dynamic_cast<const forms::Menu*>(c)) {
                counts = m->Items().empty() && !m->IsSeparator() && m->Visible();
                for (const forms::Menu* p = m->ParentMenu(); p && counts; p = p->ParentMenu())
                    counts = p->Visible() || (!p->ParentMenu() && popups.count(p->Name()));
            } else if (dynamic_cast<const forms::CommandButton*>(c)) {
                counts = Seen(*c);
            }
            if (counts && seen.insert(c->Path()).second) names.push_back(c->Path());
        }
        return names;
    }

    forms::testing::TestHost host;
    // What the walk does inside a dialog when it shows (by form name),
    // before the dialog is closed.
    std::map<std::string, std::function<void(forms::Form&)>> inside;
    // "form.control" of every row clicked.
    std::set<std::string> reached;
    // A click ended the program.
    bool ended = false;

  private:
    // Visible with every container or menu above it (enabled or not).
    static bool Seen(const forms::Control& c) {
        if (auto* m = dynamic_cast<const forms::Menu*>(&c)) {
            for (; m; m = m->ParentMenu())
                if (!m->Visible()) return false;
            return true;
        }
        for (const forms::Control* p = &c; p; p = p->Container())
            if (!p->Visible()) return false;
        return true;
    }
    static const forms::Menu& TopMenu(const forms::Menu& m) {
        const forms::Menu* top = &m;
        while (top->ParentMenu()) top = top->ParentMenu();
        return *top;
    }
    static std::string Leaf(const std::string& control) {
        const auto arrow = control.find('>');
        return arrow == std::string::npos ? control : control.substr(arrow + 1);
    }
    static bool Fits(const std::vector<std::string>& shown, const std::vector<std::string>& want) {
        if (shown.size() != want.size()) return false;
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i].rfind(want[i], 0) != 0) return false;
        return true;
    }
    static std::string Joined(const std::vector<std::string>& v) {
        std::string r;
        for (const std::string& s : v) r += "\n  " + s;
        return r.empty() ? " nothing" : r;
    }
    std::vector<std::string> ShownSince(std::size_t from) const {
        using Kind = forms::testing::HostCall::Kind;
        std::vector<std::string> r;
        const auto& calls = host.Calls();
        for (std::size_t i = from; i < calls.size(); ++i) {
            bool inner = false;
            for (const auto& [begin, end] : nested_) inner = inner || (i >= begin && i < end);
            if (inner) continue;
            const auto& c = calls[i];
            switch (c.kind) {
                case Kind::ShowModal:
                    r.push_back("form " + c.title);
                    break;
                case Kind::ShowModeless:
                    r.push_back("window " + c.title);
                    break;
                case Kind::SaveDialog:
                    r.push_back("save " + c.title);
                    break;
                case Kind::OpenDialog:
                    r.push_back("open " + c.title);
                    break;
                case Kind::MsgBox:
                    r.push_back("box " + c.text);
                    break;
                case Kind::InputBox:
                    r.push_back("input " + c.text);
                    break;
                case Kind::PopupMenu:
                    r.push_back("popup " + c.text);
                    break;
                case Kind::ClipboardSetPicture:
                    r.push_back("clipboard picture");
                    break;
                case Kind::ClipboardSetText:
                    r.push_back("clipboard text");
                    break;
                default:
                    break;
            }
        }
        return r;
    }

    std::vector<std::pair<std::size_t, std::size_t>> nested_;  // calls inside dialogs
    std::set<std::string> screenFaults_;  // each told once, however often its form shows
    sys::testing::TempProgramFolder home_;
    // The order answers' folder is the runtime folder's (else the home's).
    sys::testing::TempFolder runtime_;
    sys::testing::ScopedEnv runtimeEnv_{"XDG_RUNTIME_DIR", runtime_.path()};
    forms::ScopedHost scoped_{host};
    forms::ProgramSpec spec_;
};

// A dealer's start form walked: its defaults, and Continue refused before the
// entries are made. The ways off it are clicked apart: the exits by
// ExpectStartFormExitsCloseIt, the import by ReopenAndSave.
inline void WalkDealersStartForm(ProgramWalk& walk) {
    walk.Walk(
        {{"mnuDefaults", {"form frmDefault"}},
         {"mnuOpen", {"apart"}},
         {"cmdExit(0)", {"apart"}},
         {"cmdExit(1)", {"apart"}},
         {"mnuExit", {"apart"}},
         {"cmdContinue", {"box Correct errors before continuing"}, {{"Correct errors", "OK"}}}});
}

// The dialogs every heavy-glass product form opens, walked inside as each
// shows: each of their commands clicked, what closes the dialog last (a
// dialog that several commands close is walked over as many openings).
// `exportTitle` is the program's export dialog title; a program's test
// replaces the entry of a dialog it words its own way.
inline void WalkSharedDialogs(ProgramWalk& walk, const std::string& exportTitle) {
    // "Set to Level" closes the level detail as OK does.
    walk.inside["frmLevelDetail"] = [&walk, opened = 0](forms::Form&) mutable {
        if (opened++ % 2 == 0)
            walk.Walk({{"cmdLevel", {}}, {"cmdOK", {"apart"}}});
        else
            walk.Walk({{"cmdOK", {}}, {"cmdLevel", {"apart"}}});
    };
    walk.inside["frmOptions"] = [&walk](forms::Form&) {
        walk.Walk({{"mnuDeducts", {"form frmDeducts"}}, {"mnuUnlock", {}}, {"cmdContinue", {}}});
    };
    walk.inside["frmDeducts"] = [&walk](forms::Form&) {
        walk.Walk({{"cmdRestore", {}}, {"cmdRestore3", {}}, {"cmdClose", {}}});
    };
    walk.inside["frmHeader"] = [&walk](forms::Form&) {
        walk.Walk({{"Command1", {}}, {"mnuAdd", {"form frmData"}}, {"Continue", {}}});
    };
    walk.inside["frmData"] = [&walk](forms::Form&) {
        walk.Walk({{"mnuAddCustomer", {}},
                   {"cmdCancel", {}},
                   {"cmdSave", {}},
                   {"cmdDelete", {}},
                   {"cmdClose", {}},
                   {"mnuExit", {"apart"}}});
    };
    // Each tab shown, then the defaults put back and the dialog closed.
    walk.inside["frmDefault"] = [&walk](forms::Form& f) {
        auto& tabs = dynamic_cast<forms::TabStrip&>(*f.Find("myTab"));
        for (int i = tabs.TabCount(); i >= 1; --i) walk.Pick("myTab", tabs.TabCaption(i));
        walk.Walk({{"resetDefaults", {}}, {"cmdClose", {}}});
    };
    walk.inside["frmPartsShow"] = [&walk](forms::Form&) {
        walk.Walk({{"cmdLock", {"input Locking the parts list"}, {{"Locking", "Cancel"}}}});
    };
    walk.inside["frmGlassShow"] = [&walk](forms::Form&) { walk.Walk({}); };
    walk.inside["frmGlassPrice"] = [&walk](forms::Form&) {
        walk.Walk({{"bDelete", {}},
                   {"Save", {"box Glass Costs Have Been Saved"}, {{"Glass Costs", "OK"}}}});
    };
    walk.inside["frmHardware"] = [&walk](forms::Form&) { walk.Walk({}); };
    for (const char* strip : {"frmClamps", "frmTbars", "frmRobeHook"})
        walk.inside[strip] = [&walk](forms::Form&) { walk.Walk({{"Command1(2)", {}}}); };
    walk.inside["frm3DViewer"] = [&walk](forms::Form&) {
        walk.Walk({{"cmdCopy", {"clipboard picture"}},
                   {"Command1(1)", {}},
                   {"Command3(1)",
                    {"box The larger view was saved as "},
                    {{"The larger view was saved as ", "OK"}}},
                   {"Command3(0)", {}}});
    };
    // Quote and Cutsheet print and close the viewer, as Close does.
    walk.inside["frmMLine"] = [&walk, exportTitle, opened = 0](forms::Form&) mutable {
        switch (opened++) {
            case 0:
                walk.Walk({{RunningProgram().ReturnEmailMenu,
                            {"input Enter"},
                            {{"Enter", "dana@harbor.test"}}},
                           {"mnuSavePdf", {"save Save"}},
                           {"SaveCSw", {"save Save"}},
                           {"mnuExport", {"save " + exportTitle}},
                           {"mnuOutlook", {}},
                           {"mnuDXF", {"box File not found"}, {{"File not found", "OK"}}},
                           {"mnuPrintOne", {std::string("box ") + kPrinted}, {{kPrinted, "OK"}}},
                           {"Command2", {std::string("box ") + kPrinted}, {{kPrinted, "OK"}}},
                           {"cmdSubmit", {"box File not found"}, {{"File not found", "OK"}}},
                           {"cmdQuotePrint", {std::string("box ") + kPrinted}, {{kPrinted, "OK"}}},
                           {"Command1", {"apart"}},
                           {"Close", {"apart"}}});
                break;
            case 1:
                walk.Click("Command1", {{kPrinted, "OK"}});
                break;
            default:
                walk.Click("Close");
        }
    };
}

// The rows of a product form that every program words alike, to put in its
// walk: what a new unit's File menu does until the export's save, which
// names no quote; the Panel Options pop-up's `items` (name, what it shows
// beyond the pop-up), then the button alone; the cut sheet as often as
// WalkSharedDialogs walks the viewer.
inline std::vector<Reach> NewUnitFileRows(const std::string& exportTitle) {
    return {{"mnuSave", {"disabled"}},
            {"mnuNew", {"disabled"}},
            {"mnuExport", {"save " + exportTitle}},
            {"mnuSave", {"box Unable to save"}, {{"Unable to save", "OK"}}},
            {"mnuNew", {}},
            {"mnuSave", {"disabled"}}};
}
inline std::vector<Reach> ClampPopupRows(
    const std::vector<std::pair<std::string, std::string>>& items) {
    std::vector<Reach> rows;
    for (const auto& [item, shows] : items) {
        Reach r{"cmdClamps>" + item, {"popup mnuClamp"}};
        if (!shows.empty()) r.shows.push_back(shows);
        rows.push_back(r);
    }
    rows.push_back({"cmdClamps", {"popup mnuClamp"}});
    return rows;
}
// The clamp popup as the hinged and pivot forms word it; Fixara's has no
// support bar.
inline std::vector<Reach> DoorClampPopupRows(bool supportBar = true) {
    std::vector<std::pair<std::string, std::string>> items = {{"mnuOffsetClamps", ""},
                                                              {"mnuIncludeGTG", ""},
                                                              {"mnuManualClamp", ""},
                                                              {"mnuThumb", ""},
                                                              {"mnuAddClamp", "form frmClamps"},
                                                              {"mnuAddTbar", "form frmTbars"},
                                                              {"mnuRobeHook", "form frmRobeHook"}};
    if (supportBar) items.emplace_back("mnuAddSupport", "form frmHardware");
    return ClampPopupRows(items);
}
inline std::vector<Reach> CutSheetRows() {
    const Reach sheet{
        "cmdViewCutSheet", {"box Save to database?", "form frmMLine"}, {{"Save to", "No"}}};
    return {sheet, sheet, sheet};
}
// The buttons every product form has below its picture: the larger view,
// the image copy (where the form has it), the parts, the cut sheet, the date
// stamp and Start Over.
inline std::vector<Reach> ProductFormButtonRows(bool copyImage = true) {
    std::vector<Reach> rows{{"cmdLargeView", {"form frm3DViewer"}}};
    if (copyImage) rows.push_back({"Command1(0)", {"clipboard picture"}});
    rows.push_back({"Command1(1)", {}});
    rows.push_back({"Command2", {"form frmPartsShow"}});
    for (const Reach& r : CutSheetRows()) rows.push_back(r);
    rows.push_back({"cmdDateStamp", {}});
    rows.push_back({"cmdStartOver", {"window StartDoor"}});
    return rows;
}
// The bar's header, defaults, price, glass, Pricing, help, options and extra
// hardware, as the hinged, pivot-hinge and roller forms word them: the
// options shown once, at the header, until the dealer confirms them.
inline std::vector<Reach> BarDialogRows() {
    return {{"mnuHeader", {"form frmOptions", "form frmHeader"}},
            {"mnuDiscount", {"form frmDefault"}},
            {"mnuParts", {"form frmPartsShow"}},
            {"mnuGlass", {"form frmGlassShow"}},
            {"ckItemizePrice", {}},
            {"mnuSDasSQFT", {}},
            {"gp", {"form frmGlassPrice"}},
            {"mnuHelp", {}},
            {"options", {"form frmOptions"}},
            {"mnuXHardware", {"form frmHardware"}}};
}
// Rows one after another.
inline std::vector<Reach> Rows(std::initializer_list<std::vector<Reach>> parts) {
    std::vector<Reach> all;
    for (const std::vector<Reach>& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The unit exported to `file` opened again from the start form: the
// product form `form` maintains the file and saves back to it.
inline void ReopenAndSave(ProgramWalk& walk, const std::string& file, const std::string& openTitle,
                          const std::string& form) {
    using Shown = std::vector<std::string>;
    walk.host.QueueFile(file);
    EXPECT_EQ(walk.Click("mnuOpen"), (Shown{"open " + openTitle, "window " + form}));
    ASSERT_EQ(walk.Top().Name(), form);
    std::filesystem::remove(file);
    EXPECT_EQ(walk.Click("mnuSave"), Shown{});
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(walk.Click("mnuNew"), Shown{});
    EXPECT_FALSE(walk.Find("mnuSave").Enabled());
}

// Each way off the start form but Continue and Import ends the program's
// start form, each in a run of its own.
inline void ExpectStartFormExitsCloseIt(const std::function<forms::ProgramSpec()>& program) {
    for (const char* exit : {"cmdExit(0)", "cmdExit(1)", "mnuExit"}) {
        SCOPED_TRACE(exit);
        ProgramWalk walk(program());
        EXPECT_EQ(walk.Click(exit), std::vector<std::string>{});
        EXPECT_EQ(walk.host.ActiveForm(), nullptr);
    }
}

}  // namespace heavyglass::testing
