// A fresh folder for one test, removed afterwards, and an environment
// variable set for the test's duration. Used by the sys and ini tests.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace sys::testing {

// Owns a folder of its own under the system's temporary directory and deletes it, with all it
// holds, in the destructor.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qvx-XXXXXX").string();
        // mkdtemp writes the unique name over the six X characters in place, so it needs the
        // string's writable buffer.
        path_ = mkdtemp(pattern.data());
        // The closing slash lets operator/ simply join the strings.
        path_ += "/";
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload reports a failure instead of throwing, which in a destructor
        // would end the program.
        std::filesystem::remove_all(path_, ec);
    }
    // Absolute, ending in "/".
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& rel) const { return path_ + rel; }

    void Write(const std::string& rel, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(path_ + rel).parent_path());
        std::ofstream(path_ + rel, std::ios::binary) << text;
    }
    // A file that cannot be opened reads as empty text, the same as an empty file.
    std::string Read(const std::string& rel) const {
        std::ifstream in(path_ + rel, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void MakeFolder(const std::string& rel) const {
        std::filesystem::create_directories(path_ + rel);
    }

  private:
    std::string path_;
};

class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name_;
    // Empty when the variable was not set before, so the destructor unsets it rather than leaving
    // it set to nothing.
    std::optional<std::string> old_;
};

}  // namespace sys::testing
