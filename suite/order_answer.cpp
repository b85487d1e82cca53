/*
 * Handles both ends of an exchange through a small file: choosing the number and folder for an
 * answer, then picking the answer up and bringing its order number into shape. Folders are made on
 * demand and come back ending in a slash, so a file name can be appended directly. Reading an
 * answer uses it up, so a second read of the same path finds nothing.
 */
#include "suite/order_answer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "platform/basic/error.h"
#include "platform/basic/text.h"
#include "platform/sys/paths.h"
#include "suite/outside_programs.h"

namespace suite::OrderAnswers {

namespace {

// A folder of this user's alone, made when missing.
std::string PrivateFolder(std::string folder) {
    if (folder.back() != '/') folder += '/';
    // The result is ignored because the folder may exist already; the check below decides, and
    // anything but a folder raises error 76.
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
    // mkdir makes one level at a time, so .cache, quorvex and answers are made in that order.
    mkdir(base.c_str(), 0700);
    PrivateFolder(base + "/quorvex");
    return PrivateFolder(base + "/quorvex/answers");
}

std::string Field(const std::vector<std::string>& fields, size_t i) {
    return i < fields.size() ? fields[i] : std::string();
}

}  // namespace

long NewAnswerNumber() {
    std::random_device source;
    std::uniform_int_distribution<long> pick(0, 999999);
    return 100000 + pick(source);
}

std::string AnswerFolder(const std::string& settingsFile, const std::string& programFolder) {
    std::string folder = ReadSetting(kAnswerFolder, settingsFile);
    if (folder.empty()) return DefaultAnswerFolder();
    if (folder.front() != '/') folder = sys::ResolveUnder(programFolder, folder);
    return PrivateFolder(folder);
}

std::optional<Answer> ReadAnswer(const std::string& path) {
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
    // Reached only when the checks above passed; a rejected file stays where it is.
    unlink(path.c_str());
    const std::string first = text.substr(0, text.find_first_of("\r\n"));
    const std::vector<std::string> f = basic::Split(first, ";;");
    return Answer{Field(f, 0), Field(f, 1), Field(f, 2), Field(f, 3)};
}

std::string OrderNumberOf(const std::string& answered) {
    if (answered.empty() || answered.find('-') != std::string::npos) return answered;
    std::string number = answered;
    // Zeros are dropped from all-digit text only: 00A becomes 00A-1, while 000 loses every digit,
    // is put back to 0 and becomes 0-1.
    if (number.find_first_not_of("0123456789") == std::string::npos) {
        number.erase(0, number.find_first_not_of('0'));
        if (number.empty()) number = std::string("0");
    }
    return number + "-1";
}

}  // namespace suite::OrderAnswers
