/*
 * Ties folders and environment variables to the life of an object: constructors create or set
 * them, destructors remove them or put them back. TempProgramFolder joins the two, being a folder
 * and holding a ScopedEnv for each variable. Scopes on one variable must end in reverse order, or
 * the wrong value stays behind.
 */
#include "platform/sys/testing/temp_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/sys/program_folder.h"

namespace fs = std::filesystem;

namespace sys::testing {

TempFolder::TempFolder() {
    // mkdtemp replaces the six X in place, so afterwards pattern holds the real name.
    std::string pattern = (fs::temp_directory_path() / "qvx-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder: " + pattern);
    path_ = pattern + "/";
}

TempFolder::~TempFolder() {
    std::error_code ec;  // a folder a test already removed is no fault
    fs::remove_all(path_, ec);
}

std::string TempFolder::Write(const std::string& rel, const std::string& text) const {
    std::string file = path_ + rel;
    fs::create_directories(fs::path(file).parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string TempFolder::Read(const std::string& rel) const {
    std::ifstream in(path_ + rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TempFolder::MakeFolder(const std::string& rel) const { fs::create_directories(path_ + rel); }

bool TempFolder::Exists(const std::string& rel) const {
    std::error_code ec;
    return fs::exists(path_ + rel, ec);
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // Copied before setenv, which may make the pointer from getenv stale.
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
    if (old_)
        setenv(name_, old_->c_str(), 1);
    else
        unsetenv(name_);
}

// The base is built first, so path() is ready for home_; at the end the variables are restored
// before the folder is removed.
TempProgramFolder::TempProgramFolder(Fill fill)
    : home_("QUORVEX_HOME", path()), share_("QUORVEX_SHARE", TemplateFolder()) {
    if (fill == Fill::FromTemplate) EnsureProgramFolder();
}

std::string TempProgramFolder::TemplateFolder() { return std::string(QUORVEX_SHARE_DIR) + "/"; }

}  // namespace sys::testing
