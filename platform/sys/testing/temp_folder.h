// Temporary folders for tests: a fresh folder removed at the end, an
// environment variable set for a scope, and a program folder that
// QUORVEX_HOME points at while it lives (empty, or filled from the
// delivered template of the build). Used by the tests of every layer that
// touches files.
#pragma once

#include <optional>
#include <string>

namespace sys::testing {

// A fresh folder under the system's temporary folder; removed with all it
// holds when the object goes.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Absolute, ending in "/".
    const std::string& path() const { return path_; }
    // The path of `rel` inside the folder.
    std::string operator/(const std::string& rel) const { return path_ + rel; }

    // Writes `text` to `rel`, creating its folders; returns the file's path.
    std::string Write(const std::string& rel, const std::string& text) const;
    // The file's bytes; "" when it cannot be read.
    std::string Read(const std::string& rel) const;
    void MakeFolder(const std::string& rel) const;
    bool Exists(const std::string& rel) const;

  private:
    std::string path_;
};

// Sets an environment variable for its life and puts the old value back
// (or removes the variable when it had none).
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// A fresh program folder: QUORVEX_HOME names it and QUORVEX_SHARE names the
// build's delivered template while it lives; both are restored afterwards.
class TempProgramFolder : public TempFolder {
  public:
    enum class Fill { Empty, FromTemplate };
    explicit TempProgramFolder(Fill fill = Fill::Empty);

    // The build's delivered template (build/share/quorvex/).
    static std::string TemplateFolder();

  private:
    ScopedEnv home_;
    ScopedEnv share_;
};

}  // namespace sys::testing
