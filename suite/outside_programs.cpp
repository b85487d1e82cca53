/*
 * Reads the settings that name outside programs and mail, turns a setting into a program to run,
 * and starts it or hands over a mail. StartOutsideCommand resolves the path, checks that the file
 * exists, asks WhyNotOwnChoice whether it may run, and only then starts it. SendCutSheetMail asks
 * the same question when the desktop's mail opener is to be used. Refusals and failed starts are
 * raised as RuntimeError, so callers must be ready to catch them.
 */
#include "suite/outside_programs.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/mail/mail.h"
#include "platform/sys/paths.h"
#include "platform/sys/processes.h"
#include "platform/sys/program_folder.h"
#include "platform/sys/temp_files.h"

namespace suite {

// Trimming makes a value of blanks count as empty, which the callers test for.
std::string ReadSetting(const SettingKey& key, const std::string& settingsFile) {
    return basic::Trim(modINI::ReadIni(key.section, key.key, key.defaultValue, settingsFile));
}

std::string OutsideProgramPath(const SettingKey& program, const std::string& settingsFile,
                               const std::string& programFolder) {
    std::string command = ReadSetting(program, settingsFile);
    // A key that is present but blank also gets the built-in value.
    if (command.empty()) command = program.defaultValue;
    if (command.find('/') == std::string::npos && command.find('\\') == std::string::npos)
        return command;
    // The test above has found a slash or backslash, so the command is not empty and front() may
    // be called. "xdg-open" has already returned as it stands, "/opt/tool" returns here, and
    // "./Brevan" is resolved below the program folder.
    if (command.front() == '/') return command;
    return sys::ResolveUnder(programFolder, command);
}

namespace {

// What a program setting stands for, for a message that names a missing one.
std::string WhatItNames(const SettingKey& setting) {
    // Held as a std::string so that the comparisons below go by the characters, not by the
    // pointers.
    const std::string key = setting.key;
    if (key == kSubmitProgram.key) return "order submit program";
    if (key == kConfirmProgram.key) return "order-confirmation program";
    if (key == kDxfProgram.key) return "drawing-export program";
    if (key == kOrderImportProgram.key) return "order-import program";
    if (key == kReprintProgram.key) return "cut-sheet reprint program";
    if (key == kGlassCalculator.key) return "glass calculator";
    if (key == kMailOpener.key) return "mail program";
    if (key == kHeavyGlassFolder.key) return "heavy-glass program";
    return "program";
}

std::string SettingName(const SettingKey& setting) {
    return std::string("the setting ") + setting.key + " of section [" + setting.section + "]";
}

// A bare command as the start finds it on the PATH; a path as it stands.
std::string ProgramAsStarted(const std::string& command) {
    if (command.find('/') != std::string::npos) return command;
    const char* path = std::getenv("PATH");
    // The first match wins, as in a PATH search, and an empty entry stands for the current folder.
    // Without a match the bare command goes back unchanged.
    for (const std::string& folder : basic::Split(path ? path : "/usr/bin:/bin", ":")) {
        std::string file = (folder.empty() ? "." : folder) + "/" + command;
        // A folder can carry the execute right too, so the file type is tested as well.
        if (sys::IsRegularFile(file) && access(file.c_str(), X_OK) == 0) return file;
    }
    return command;
}

}  // namespace

// Two questions are asked in turn: who could have written the setting's value, then who could
// replace the program file itself. Passing the first does not skip the second.
std::string WhyNotOwnChoice(const SettingKey& setting, const std::string& settingsFile,
                            const std::string& program) {
    const std::string value = ReadSetting(setting, settingsFile);
    const std::string refused = "The " + WhatItNames(setting) + " that " + SettingName(setting) +
                                " names (" + (value.empty() ? program : value) +
                                ") is not started: ";
    // A blank or built-in value did not come from another user's edit, so the settings file's
    // rights do not matter for it.
    if (!value.empty() && value != setting.defaultValue) {
        const std::string where = sys::ChangeableByOthers(settingsFile);
        const std::string installed = sys::TemplateFolder() + modINI::kSettingsFileName;
        // The installed settings vouch for a value only if others cannot change them and they give
        // the very same value. "./Other" in a shared file passes here only when the installed file
        // also says "./Other".
        const bool installations = sys::ChangeableByOthers(installed).empty() &&
                                   sys::IsRegularFile(installed) &&
                                   ReadSetting(setting, installed) == value;
        if (!where.empty() && !installations)
            return refused + where +
                   " can be changed by other users, so the program may be another user's choice.";
    }
    const std::string where = sys::ChangeableByOthers(ProgramAsStarted(program));
    if (!where.empty()) return refused + where + " can be changed by other users.";
    return {};
}

int StartOutsideCommand(const SettingKey& program, const std::string& settingsFile,
                        const std::string& programFolder, const std::vector<std::string>& args) {
    std::vector<std::string> argv{OutsideProgramPath(program, settingsFile, programFolder)};
    // A bare command has no path to test yet; finding it is left to the start. This test comes
    // before the ownership check, so a missing program is reported as missing.
    if (argv[0].find('/') != std::string::npos && !sys::IsRegularFile(argv[0]))
        throw basic::RuntimeError(53, "File not found: " + argv[0] + " (the " +
                                          WhatItNames(program) + " that " + SettingName(program) +
                                          " names, which the maker delivers: see the README)");
    const std::string why = WhyNotOwnChoice(program, settingsFile, argv[0]);
    if (!why.empty()) throw basic::RuntimeError(70, why);
    argv.insert(argv.end(), args.begin(), args.end());
    int pid = sys::StartProgram(argv);
    if (pid <= 0) throw basic::RuntimeError(5, "Could not start " + argv[0]);
    return pid;
}

void ReapStartedProgramsAsTheyEnd() {
    const int ended = sys::EndedProgramsDescriptor();
    // A negative descriptor means there is nothing to watch, and the call then does nothing.
    if (ended >= 0) forms::host().WatchDescriptor(ended, [] { sys::ReapEndedPrograms(); });
}

std::string LineField(const std::string& value) {
    std::string field = value;
    // One character replaces one, so the length stays the same: "A;;B" becomes "A,,B".
    for (char& c : field)
        if (c == ';') c = ',';
    return field;
}

void SendCutSheetMail(const CutSheetMail& message, const std::string& settingsFile) {
    mail::MailItem item;
    item.From = ReadSetting(kMailFrom, settingsFile);
    if (item.From.empty()) {
        std::vector<std::string> own = mail::SplitAddresses(message.ReturnEmail);
        // Only the first return address becomes the sender; with none given, From stays empty.
        if (!own.empty()) item.From = own.front();
    }
    item.To = mail::SplitAddresses(message.Recipient);
    item.Subject = message.Subject;
    item.Body = message.Body;
    item.Attachments = message.Attachments;
    mail::MailConfig config;
    config.Server = ReadSetting(kSmtpServer, settingsFile);
    config.DraftPath = message.DraftPath;
    config.Opener = ReadSetting(kMailOpener, settingsFile);
    // The opener is checked only when no server is set, since it is then what handles the draft.
    // The check has to come before SendOrOpen, which would already start it.
    if (config.Server.empty()) {
        const std::string why = WhyNotOwnChoice(kMailOpener, settingsFile,
                                                config.Opener.empty() ? "xdg-open" : config.Opener);
        if (!why.empty()) throw basic::RuntimeError(70, why);
    }
    mail::SendOrOpen(item, config);
    // A message sent without a mail window would leave the user guessing.
    if (!config.Server.empty())
        forms::MsgBox("The e-mail was sent to " + message.Recipient + ".", forms::vbInformation,
                      "E-Mail");
}

}  // namespace suite
