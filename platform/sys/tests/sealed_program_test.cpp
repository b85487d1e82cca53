#include "platform/sys/sealed_program.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/sys/checksum.h"
#include "platform/sys/testing/temp_folder.h"

namespace sys {
namespace {

// The descriptor of this process's sealed copy, -1 when there is none.
int CopyDescriptor() {
    int found = -1;
    if (DIR* fds = opendir("/proc/self/fd")) {
        while (const dirent* e = readdir(fds)) {
            char target[256] = {};
            const std::string link = std::string("/proc/self/fd/") + e->d_name;
            if (readlink(link.c_str(), target, sizeof target - 1) > 0 &&
                std::string(target).starts_with("/memfd:update"))
                found = std::stoi(e->d_name);
        }
        closedir(fds);
    }
    return found;
}

// The copy is sealed before its digest is taken: neither a write through its
// descriptor's name nor a change of its size reaches it, and the file changed
// on disk afterwards changes nothing of what runs.
TEST(SealedProgram, TheCopyTakesNoWriteOnceChecked) {
    testing::TempFolder dir;
    const std::string file = dir.Write("update.bin", "#!/bin/sh\necho checked\n");
    std::string why;
    std::optional<SealedProgram> copy = SealedProgram::Copy(file, &why);
    ASSERT_TRUE(copy) << why;
    const int fd = CopyDescriptor();
    ASSERT_GE(fd, 0);
    const int seals = fcntl(fd, F_GET_SEALS);
    for (int seal : {F_SEAL_WRITE, F_SEAL_GROW, F_SEAL_SHRINK, F_SEAL_SEAL})
        EXPECT_TRUE(seals & seal) << "seal " << seal << " missing";
    const std::string name = "/proc/self/fd/" + std::to_string(fd);
    const int writer = open(name.c_str(), O_WRONLY | O_CLOEXEC);
    if (writer >= 0) {
        EXPECT_EQ(write(writer, "echo other\n", 11), -1);
        EXPECT_NE(ftruncate(writer, 0), 0);
        close(writer);
    }
    dir.Write("update.bin", "#!/bin/sh\necho swapped\n");
    EXPECT_EQ(FileSha256(name), copy->Sha256());
    EXPECT_NE(FileSha256(file), copy->Sha256());
}

}  // namespace
}  // namespace sys
