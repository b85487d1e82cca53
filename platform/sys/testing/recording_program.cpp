/*
 * Writes a shell script and reads back what its last run recorded. The two sides meet in a .got
 * file beside the script: the script leaves it, Ran looks for it, Sent waits for it and takes it
 * away, and Line strips the count from what Sent returns.
 */
#include "platform/sys/testing/recording_program.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace sys::testing {

void RecordingProgram::Write(const std::string& answer, const std::string& answerFolder,
                             int field) const {
    // The record appears whole, by a rename, so a reader never sees half of it.
    std::ofstream out(path_);
    out << "#!/bin/sh\nprintf '%s:%s' \"$#\" \"$1\" > \"$0.tmp\"\n";
    if (!answer.empty())
        out << "n=$(printf '%s' \"$1\" | awk -F';;' '{print $" << field << "}')\n"
            << "printf '" << answer << "\\r\\n' > \"" << answerFolder << "$n.txt\"\n";
    // Comes after the answer, so once Ran is true the answer step is over too.
    out << "mv \"$0.tmp\" \"$0.got\"\n";
    out.close();
    chmod(path_.c_str(), 0700);
}

bool RecordingProgram::Ran() const { return std::filesystem::exists(path_ + ".got"); }

std::string RecordingProgram::Sent() const {
    for (int i = 0; i < 500 && !Ran(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(path_ + ".got");
    std::string sent{std::istreambuf_iterator<char>(in), {}};
    in.close();
    std::filesystem::remove(path_ + ".got");
    return sent;
}

std::string RecordingProgram::Line() const {
    const std::string sent = Sent();
    // Only the first colon splits, so 2:a:b gives a:b.
    const size_t colon = sent.find(':');
    return colon == std::string::npos ? "" : sent.substr(colon + 1);
}

}  // namespace sys::testing
