// Hubara as built, its web update against an update site on 127.0.0.1: the
// update program is started only when the update text carries the maker's
// signature of it, made by the build's signing tool with the build's key
// (also on a text whose last line has no line break);
// an unsigned program, one signed with another key, one put in the place
// of the signed one (with its own checksum) and a signed program offered
// for another release are refused naming the file, and deleted.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "main/shell/hubara_program.h"
#include "main/shell/splash.h"
#include "main/state/shared_variables.h"
#include "main/state/unit_dbase.h"
#include "platform/db/signing_key.h"
#include "platform/db/testing/delivered_signing_key.h"
#include "platform/forms/testing/scenario_run.h"
#include "platform/sys/checksum.h"
#include "platform/sys/testing/local_http_server.h"
#include "platform/sys/testing/temp_folder.h"

extern char** environ;

namespace web_update_signature {

constexpr const char* kInstalledRelease = "12/01/26";
constexpr const char* kNewRelease = "12/02/26";

// Exit status of the build's signing tool run with `args`.
int SigningTool(const std::vector<std::string>& args) {
    const std::string tool = std::string(QUORVEX_BINARY_DIR) + "/bin/quorvex_builddb";
    std::vector<char*> argv{const_cast<char*>(tool.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What the site publishes: the update text and the program it names.
struct Published {
    std::string text, program;
};

struct SignatureCase {
    const char* name;
    Published (*publish)(const sys::testing::TempFolder& work, const std::string& program);
    const char* refusal;  // the refusal's cause after the file name; null: the program runs
};

std::string UnsignedText(const std::string& release, const std::string& program) {
    sys::testing::TempFolder dir;
    return release + " Release\r\nNew glass list\r\n" + kInstalledRelease +
           " Release\r\n\r\n[WebExe]\r\nFile=setup.sh\r\nSha256=" +
           *sys::FileSha256(dir.Write("setup.sh", program)) + "\r\n";
}

// `text` signed by the tool with `key` for `program`, as the release step
// signs it.
std::string SignedByTheTool(const sys::testing::TempFolder& work, const db::SigningKey& key,
                            const std::string& text, const std::string& program) {
    const std::string keyFile = work / "key.pem";
    EXPECT_TRUE(db::WriteSecretFile(keyFile, key.Pem(), true));
    const std::string file = work.Write("Update.txt", text);
    EXPECT_EQ(SigningTool({"--signing-key", keyFile, "--sign-update", file,
                           work.Write("sign/setup.sh", program)}),
              0);
    return work.Read("Update.txt");
}

// The text of `release`, its old section replaced, signed by the tool.
std::string SignedText(const sys::testing::TempFolder& work, const db::SigningKey& key,
                       const std::string& release, const std::string& program) {
    return SignedByTheTool(work, key, UnsignedText(release, "old") + "\r\n", program);
}

const SignatureCase kSignatureCases[] = {
    {"signed_by_the_maker",
     [](const sys::testing::TempFolder& work, const std::string& program) {
         return Published{
             SignedText(work, db::testing::DeliveredSigningKey(), kNewRelease, program), program};
     },
     nullptr},
    // The tool keeps the last line apart from the section it adds.
    {"signed_where_the_last_line_has_no_break",
     [](const sys::testing::TempFolder& work, const std::string& program) {
         return Published{SignedByTheTool(work, db::testing::DeliveredSigningKey(),
                                          std::string(kNewRelease) + " Release\r\nNew glass list" +
                                              "\r\n" + kInstalledRelease + " Release",
                                          program),
                          program};
     },
     nullptr},
    {"unsigned",
     [](const sys::testing::TempFolder&, const std::string& program) {
         return Published{UnsignedText(kNewRelease, program), program};
     },
     " is not signed by the maker"},
    {"signed_with_another_key",
     [](const sys::testing::TempFolder& work, const std::string& program) {
         return Published{SignedText(work, db::SigningKey::Generate(), kNewRelease, program),
                          program};
     },
     " carries a signature that is not the maker's"},
    {"another_program_with_its_own_checksum",
     [](const sys::testing::TempFolder& work, const std::string& program) {
         const std::string signedText =
             SignedText(work, db::testing::DeliveredSigningKey(), kNewRelease, "#!/bin/sh\n");
         // The signature kept, the checksum made the swapped program's.
         sys::testing::TempFolder dir;
         const std::string own = *sys::FileSha256(dir.Write("setup.sh", program));
         const size_t at = signedText.find("Sha256=") + 7;
         return Published{signedText.substr(0, at) + own + signedText.substr(at + 64), program};
     },
     " carries a signature that is not the maker's"},
    {"an_older_release_signed_by_the_maker",
     [](const sys::testing::TempFolder& work, const std::string& program) {
         return Published{SignedText(work, db::testing::DeliveredSigningKey(), "11/15/26", program),
                          program};
     },
     " is of the release of 11/15/26, which is not later than the running release of 12/01/26"},
    {"the_running_release_signed_by_the_maker",
     [](const sys::testing::TempFolder& work, const std::string& program) {
         return Published{
             SignedText(work, db::testing::DeliveredSigningKey(), kInstalledRelease, program),
             program};
     },
     " is of the release of 12/01/26, which is not later than the running release of 12/01/26"},
    {"signed_for_another_release",
     [](const sys::testing::TempFolder& work, const std::string& program) {
         std::string text =
             SignedText(work, db::testing::DeliveredSigningKey(), "11/15/26", program);
         return Published{kNewRelease + text.substr(8), program};
     },
     " carries a signature that is not the maker's"},
};

void PrintTo(const SignatureCase& c, std::ostream* os) { *os << c.name; }

class WebUpdateSignature : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(WebUpdateSignature, OnlyTheMakersProgramRuns) {
    sys::testing::TempProgramFolder home(sys::testing::TempProgramFolder::Fill::FromTemplate);
    sys::testing::TempFolder work;
    // A harmless update program: it leaves a note in the program folder.
    const std::string program = "#!/bin/sh\necho ran > '" + (home / "ran.txt") + "'\n";
    const Published site = GetParam().publish(work, program);
    sys::testing::LocalHttpServer server;
    server.Serve("/updates/Update.txt", site.text);
    server.Serve("/updates/setup.sh", site.program);

    const bool refused = GetParam().refusal != nullptr;
    // No later release is offered at the start: the dealer opens the update
    // from the main menu and downloads all the same.
    const bool noUpdate =
        refused && std::string(GetParam().refusal).find("not later") != std::string::npos;
    const std::string scenario =
        "setting General UpdateSite " + server.Host() + "\nsetting General AutoUpdate False\n" +
        (noUpdate ? "click Command1\nclick WebUp\n"
                  : "answer \"Software updates are available\" -> OK\n") +
        (refused ? "answer \"The downloaded update program setup.sh\" -> OK\n" : "") +
        "click Download1\n" + (refused ? "messages\n" : "");
    const forms::testing::ScenarioRun run =
        forms::testing::RunScenario(scenario, hubara::Program());
    hubara::ReleaseRunningCopy();
    hubara::UnitState& u = hubara::Unit();
    if (u.StockConnection.IsOpen()) hubara::UnitDBase::CloseStockDb(u);
    u.ActiveForm = nullptr;
    EXPECT_EQ(run.code, 0) << run.err << run.out;

    bool ran = false;
    for (int i = 0; i < 200 && !ran; ++i) {
        ran = home.Exists("ran.txt");
        if (!ran && refused && i == 20) break;  // given time to run, it did not
        if (!ran) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ran, !refused) << run.out;
    if (!refused) return;
    const std::string told = "Update Refused: The downloaded update program setup.sh" +
                             std::string(GetParam().refusal) +
                             ", so it was not started and was deleted.";
    EXPECT_NE(run.out.find(told), std::string::npos) << run.out;
    EXPECT_FALSE(home.Exists("Update/setup.sh"));
}

INSTANTIATE_TEST_SUITE_P(UpdateSite, WebUpdateSignature, ::testing::ValuesIn(kSignatureCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace web_update_signature
