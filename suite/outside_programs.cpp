#include "suite/outside_programs.h"

#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/forms/host.h"
#include "platform/ini/ini.h"
#include "platform/mail/mail.h"
#include "platform/sys/paths.h"
#include "platform/sys/processes.h"

namespace suite {

std::string ReadSetting(const SettingKey& key, const std::string& settingsFile) {
    return basic::Trim(modINI::ReadIni(key.section, key.key, key.defaultValue, settingsFile));
}

std::string OutsideProgramPath(const SettingKey& program, const std::string& settingsFile,
                               const std::string& programFolder) {
    std::string command = ReadSetting(program, settingsFile);
    if (command.empty()) command = program.defaultValue;
    if (command.find('/') == std::string::npos && command.find('\\') == std::string::npos)
        return command;
    if (command.front() == '/') return command;
    return sys::ResolveUnder(programFolder, command);
}

int StartOutsideCommand(const SettingKey& program, const std::string& settingsFile,
                        const std::string& programFolder, const std::vector<std::string>& args) {
    std::vector<std::string> argv{OutsideProgramPath(program, settingsFile, programFolder)};
    if (argv[0].find('/') != std::string::npos && !sys::IsRegularFile(argv[0]))
        throw basic::RuntimeError(53, "File not found: " + argv[0]);
    argv.insert(argv.end(), args.begin(), args.end());
    int pid = sys::StartProgram(argv);
    if (pid <= 0) throw basic::RuntimeError(5, "Could not start " + argv[0]);
    return pid;
}

void ReapStartedProgramsAsTheyEnd() {
    const int ended = sys::EndedProgramsDescriptor();
    if (ended >= 0) forms::host().WatchDescriptor(ended, [] { sys::ReapEndedPrograms(); });
}

std::string LineField(const std::string& value) {
    std::string field = value;
    for (char& c : field)
        if (c == ';') c = ',';
    return field;
}

void SendCutSheetMail(const CutSheetMail& message, const std::string& settingsFile) {
    mail::MailItem item;
    item.From = ReadSetting(kMailFrom, settingsFile);
    if (item.From.empty()) {
        std::vector<std::string> own = mail::SplitAddresses(message.ReturnEmail);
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
    mail::SendOrOpen(item, config);
    // A message sent without a mail window would leave the user guessing.
    if (!config.Server.empty())
        forms::MsgBox("The e-mail was sent to " + message.Recipient + ".", forms::vbInformation,
                      "E-Mail");
}

}  // namespace suite
