#include "main/shell/order_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "main/forms/product_line.h"
#include "main/shell/outside_programs.h"
#include "main/state/outside_settings.h"
#include "main/state/shared_variables.h"
#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/sys/paths.h"

namespace hubara::OrderLine {

namespace {

// A folder of this user's alone, made when missing.
std::string PrivateFolder(std::string folder) {
    if (folder.back() != '/') folder += '/';
    mkdir(folder.c_str(), 0700);
    struct stat st;
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw basic::RuntimeError(76, "Path not found: " + folder);
    return folder;
}

std::string DefaultAnswerFolder() {
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        std::string folder = run;
        if (folder.back() != '/') folder += '/';
        return PrivateFolder(folder + "quorvex-answers");
    }
    const char* home = std::getenv("HOME");
    std::string base = std::string(home && *home ? home : "/tmp") + "/.cache";
    mkdir(base.c_str(), 0700);
    PrivateFolder(base + "/quorvex");
    return PrivateFolder(base + "/quorvex/answers");
}

bool StartsWith(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

}  // namespace

std::string Build(const Fields& fields) {
    std::string line;
    for (const std::string& f : fields) line += LineField(f) + ";;";
    return line;
}

long NewAnswerNumber() {
    std::random_device source;
    std::uniform_int_distribution<long> pick(0, 999999);
    return 100000 + pick(source);
}

std::string AnswerFolder() {
    std::string folder = basic::Trim(modINI::Read(modINI::kAnswerFolder, Unit().SettingsPath));
    if (folder.empty()) return DefaultAnswerFolder();
    if (folder.front() != '/') folder = sys::ResolveUnder(Unit().ProgramFolder, folder);
    return PrivateFolder(folder);
}

std::string AnswerFilePath(long answerNumber) {
    return AnswerFolder() + std::to_string(answerNumber) + ".txt";
}

int StartImport(const std::string& line) {
    return StartOutsideCommand(modINI::kOrderImportProgram, {line});
}

std::optional<Answer> ReadAnswer(long answerNumber) {
    const std::string path = AnswerFilePath(answerNumber);
    int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st;
    std::string text;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid()) {
        char buf[4096];
        ssize_t n;
        while (text.size() < 65536 && (n = read(fd, buf, sizeof buf)) > 0)
            text.append(buf, static_cast<size_t>(n));
    } else {
        close(fd);
        return std::nullopt;
    }
    close(fd);
    unlink(path.c_str());
    const std::string first = text.substr(0, text.find_first_of("\r\n"));
    const std::vector<std::string> f = basic::Split(first, ";;");
    return Answer{SharedVariables::ArrayItemOrEmpty(f, 0), SharedVariables::ArrayItemOrEmpty(f, 1),
                  SharedVariables::ArrayItemOrEmpty(f, 2), SharedVariables::ArrayItemOrEmpty(f, 3)};
}

std::string OrderNumberOf(const std::string& answered) {
    if (answered.empty() || answered.find('-') != std::string::npos) return answered;
    std::string number = answered;
    if (number.find_first_not_of("0123456789") == std::string::npos) {
        number.erase(0, number.find_first_not_of('0'));
        if (number.empty()) number = "0";
    }
    return number + "-1";
}

int DoorLiteCount(const LiteCountForm& form) {
    const UnitState& u = Unit();
    if (u.NoDoor || !form.DoorGlass) return 0;
    if (form.DoorGlass->find("KD") != std::string::npos)
        return StartsWith(form.Name, "Fhd010") || u.IsStockSize == 1 ? 1 : 0;
    const std::string line = ProductLineOf(form.Name);
    if (line == "Lqb" || line == "Oxb" || line == "Hvb" || line == "Hvh" || line == "Hvp") return 1;
    if (line == "Lmb" || line == "Tvb") return 2;
    if (line == "Fhd") return u.DoorCount;
    return 0;
}

int PanelLiteCount(const LiteCountForm& form) {
    const UnitState& u = Unit();
    if (!form.PanelGlass || *form.PanelGlass == "KD") return 0;
    int count = 0;
    for (double w : {u.PanelGlass1Width, u.PanelGlass2Width, u.PanelGlass3Width, u.PanelGlass4Width,
                     u.PanelGlass5Width, u.PanelGlass6Width})
        if (w > 0) ++count;
    return form.Notched ? count - u.NotchCount : count;
}

int KitExtraLite(const LiteCountForm& form) { return StartsWith(form.Name, "Fhd010") ? 0 : 1; }

int GlazedLiteCount(const LiteCountForm& form) {
    return DoorLiteCount(form) + PanelLiteCount(form) + KitExtraLite(form);
}

}  // namespace hubara::OrderLine
