// The maker's size limits of a lite by its glass (the running program's
// table) and the check of one lite against them. A check gives its error
// line, or nothing; it keeps nothing between calls, so a lite too large
// is named on every recompute.
#pragma once

#include <optional>
#include <string>

#include "heavyglass/common/glass/lite_rules.h"

namespace heavyglass::glass {

// The running program's limits of that glass; none for a name it lacks.
std::optional<GlassLimit> LimitOf(const std::string& glass);
// A size passes its limit with a quarter inch to spare.
inline bool Exceeds(double size, double limit) { return size - 0.25 > limit; }

// Width and height as the form's boxes hold them: "0" is no lite; an empty
// size is an entry error without a line; customer glass has no limits.
// Where the program cuts lites turned, one too wide for the width limit
// is measured turned, except in Rain. The line names the dimension that
// is over: "! Glass Width exceeded for Clear glass. Max Width = 72", a
// line break after it, and the entry error flag is set.
std::string CheckGlassSize(const std::string& width, const std::string& height,
                           const std::string& glass);

// One dimension of a lite against its glass's limit, in the product forms'
// wording: "! Glass width exceeded for Clear glass. Max Width = 72" or "!
// Glass height exceeded for Clear glass.  Max Height = 130" (no line break),
// the entry error flag set. An empty size is an entry error without a line.
// Customer glass passes, and so does KD glass unless the program's table
// has a KD row; a glass without a row passes too, unless the program's
// rules hold such a glass to 0.
std::string CheckGlassDimension(const std::string& size, const std::string& glass, bool width);

// A lite narrower than 5 inches cannot be polished (or mitered); an empty
// width is an entry error without a line. KD and customer glass pass.
std::string CheckMinPolishWidth(const std::string& width, bool mitered, const std::string& glass);
// A lite of 150 lb or more is too heavy to supply: the line tells an
// in-house user to produce it KD, a dealer to supply the glass. KD door
// glass and customer glass pass.
std::string CheckGlassWeight(double pounds);

}  // namespace heavyglass::glass
