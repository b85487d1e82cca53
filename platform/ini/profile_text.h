// The text of one private-profile file as lines, with lookups and changes
// that keep every other line (comments, blank lines, order, line ends) as
// it was. Used by the modINI routines.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modINI {

class ProfileText {
  public:
    explicit ProfileText(std::string_view text = "");

    // The trimmed value of Key in Section (first match, names without case).
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // Replaces or adds the key (and the section when missing).
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void RemoveKey(std::string_view section, std::string_view key);
    void RemoveSection(std::string_view section);
    // Removes the section's lines but the keys `keep` holds to; the section
    // goes whole when none is kept.
    void RemoveSectionExcept(std::string_view section,
                             const std::function<bool(std::string_view key)>& keep);

    std::string Text() const;

  private:
    // Line of the section header, or -1; end = first line after the section.
    long FindSection(std::string_view section, size_t* end) const;
    long FindKey(long header, size_t end, std::string_view key) const;

    std::vector<std::string> lines_;
    std::string eol_ = "\n";
    bool bom_ = false;
};

// Blanks and tabs off either end.
std::string TrimBlanks(std::string_view s);

}  // namespace modINI
