// Glidara's rows: where its program states the shared modules' rows its own
// way (rules.cpp; its defaults tab and door deducts in rules_defaults.cpp).
#pragma once

namespace heavyglass {

struct DefaultsRules;
extern const DefaultsRules kRollerDefaults;

// Glidara's pull rise, one default for the start form, the options and the
// defaults dialog.
inline constexpr const char* kRollerPullRise = "28";

}  // namespace heavyglass
