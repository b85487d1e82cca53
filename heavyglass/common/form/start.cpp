#include "heavyglass/common/form/start.h"

#include <map>
#include <memory>
#include <utility>

#include "heavyglass/common/dialogs/defaults.h"
#include "heavyglass/common/dialogs/door_deducts.h"
#include "heavyglass/common/documents/order_line.h"
#include "heavyglass/common/documents/print_job.h"
#include "heavyglass/common/form/product_state.h"
#include "heavyglass/common/glass/glass_builder.h"
#include "heavyglass/common/parts/frm_parts_show.h"
#include "heavyglass/common/state/stock_tables.h"
#include "platform/basic/error.h"
#include "platform/draw/canvas.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/sys/program_folder.h"
#include "platform/sys/single_instance.h"
#include "suite/order_header.h"
#include "suite/output_path.h"
#include "suite/outside_programs.h"
#include "suite/setting_values.h"

namespace heavyglass {

namespace {

constexpr const char* kKillQuote = "KillQuote";

std::unique_ptr<sys::SingleInstance>& RunningCopy() {
    static std::unique_ptr<sys::SingleInstance> lock;
    return lock;
}

HandOverReceiver* OpenStartForm() {
    for (forms::Form* f : forms::host().OpenForms())
        if (auto* door = dynamic_cast<HandOverReceiver*>(f)) return door;
    return nullptr;
}

// A later start or Hubara knocked: new work may wait in the settings.
void HandOverArrived(const std::string& message) {
    forms::host().BringToFront();
    if (message != kHandOverMessage) return;
    SharedControls::TakeHandOver();
    if (HandOverReceiver* door = OpenStartForm()) door->HandOverArrived();
}

// False when another copy of this program holds the installation.
bool TakeRunningCopy(const Program& program) {
    auto& lock = RunningCopy();
    lock = std::make_unique<sys::SingleInstance>(program.Binary, Start().ProgramFolder);
    if (!lock->Acquire()) {
        lock.reset();
        return false;
    }
    lock->OnMessage(HandOverArrived);
    forms::host().WatchDescriptor(lock->KnockDescriptor(),
                                  [] { SharedControls::ProcessHandOvers(); });
    return true;
}

// The product form's tables are read on a worker while the dealer fills the
// start form: from the event loop, once the start form is painted, which the
// workers would hold up (they all want the processor); at once without one.
// Nothing is made ready for a cut sheet: a process that never shows one
// holds nothing for it (its fonts alone are a megabyte).
void PrepareOnceShown() {
    // The first turn paints the start form; the workers start on the next.
    forms::RunInTurns([painted = false]() mutable {
        if (!std::exchange(painted, true) && forms::host().HasEventLoop()) return true;
        SharedControls::PrepareTables();
        return false;
    });
}

// A flag of the settings; text that is neither a switch nor a number is False.
bool Flag(const std::string& section, const std::string& key) {
    bool value = false;
    basic::IgnoringErrors([&] {
        value = modINI::ToBoolean(modINI::ReadIni(section, key, "False", Start().SettingsPath));
    });
    return value;
}

}  // namespace

void SharedControls::TakeHandOver() {
    StartState& s = Start();
    const std::string section = s.Program->Section;
    s.PendingQuote =
        modINI::ReadIni(section, s.UserName + modINI::kQuoteKeySuffix, "", s.SettingsPath);
    s.PendingImport =
        modINI::ReadIni(section, s.UserName + modINI::kImportKeySuffix, "", s.SettingsPath);
    s.DeleteAfterLoad = Flag(section, kKillQuote);
    suite::TellUnlessStored(modINI::WriteSetting(section, kKillQuote, "False", s.SettingsPath),
                            section, kKillQuote, s.SettingsPath);
}

void SharedControls::Main(const Program& program, const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0] != "SA") {
        forms::MsgBox("This program cannot be run standalone.", forms::vbOKOnly);
        forms::host().End();
    }
    // A first start fills the program folder from the delivered data, as
    // Hubara's does.
    sys::EnsureProgramFolder();
    StartState& s = Start();
    s = StartState{};
    s.Program = &program;
    s.UserName = modINI::GetWindowsUser();
    s.ProgramFolder = AppFolder();
    s.SettingsPath = modINI::SettingsFile(s.ProgramFolder);
    if (!TakeRunningCopy(program)) {
        // The copy already open takes the hand-over and comes forward.
        sys::SingleInstance::NotifyRunning(program.Binary, s.ProgramFolder, kHandOverMessage);
        forms::host().End();
    }
    suite::ReapStartedProgramsAsTheyEnd();
    s.InHouse = Flag(modINI::kGeneral, modINI::kInHouse);
    suite::MakeProgramFolderWhole(s.ProgramFolder, s.InHouse);
    // What a killed run of this program left: this copy is the user's only one.
    suite::ClearStaleOutput(s.ProgramFolder, s.UserName, program.Section);
    ConfigureDocumentPrinter(true);
    TakeHandOver();
    s.CoatingTip = std::string("Vessor") + "\xE2\x84\xA2" + " Hydrophobic coating";
    forms::host().SetAppTitle(program.Title);
    forms::OpenForm(program.StartForm);
    PrepareOnceShown();
}

int SharedControls::ProcessHandOvers() {
    auto& lock = RunningCopy();
    return lock ? lock->ProcessKnocks() : 0;
}

void SharedControls::ReleaseRunningCopy() {
    auto& lock = RunningCopy();
    if (lock) forms::host().WatchDescriptor(lock->KnockDescriptor(), nullptr);
    lock.reset();
}

forms::ProgramSpec ProgramSpecOf(const Program& program, const ProductProgram& product) {
    // One registry a program: a test process runs several.
    static std::map<const Program*, forms::FormRegistry> registries;
    forms::FormRegistry& registry = registries[&program];
    if (!registry.Has(program.StartForm)) {
        product.AddForms(registry);
        registry.Add<HeavyGlassDefaults>("frmDefault");
        registry.Add<frmPartsShow>("frmPartsShow");
    }
    if (product.NotchPicture) NotchPictureStep() = product.NotchPicture;
    forms::ProgramSpec spec;
    spec.name = program.Title;
    spec.forms = &registry;
    spec.command = program.Binary;
    spec.arguments = {{"SA",
                       "the single argument Hubara starts it with; without it the program "
                       "says it cannot run standalone and ends"}};
    spec.start = [&program](const std::vector<std::string>& args) {
        OrderLine::InstallHeaderSteps();
        SharedControls::Main(program, args);
    };
    // The product's print-state fields, the product form's, then the start's.
    spec.printState = [own = product.Field](std::string_view field) -> std::optional<std::string> {
        if (own)
            if (auto text = own(field)) return text;
        if (auto text = ProductStateField(field)) return text;
        const StartState& s = Start();
        if (field == "PendingQuote") return s.PendingQuote;
        if (field == "PendingImport") return s.PendingImport;
        if (field == "DeleteAfterLoad") return s.DeleteAfterLoad ? "True" : "False";
        if (field == "InHouse") return s.InHouse ? "True" : "False";
        if (field == "GlassPieces") return mGlass::Describe();
        return std::nullopt;
    };
    spec.writeSetting = suite::WriteProgramSetting;
    return spec;
}

}  // namespace heavyglass
