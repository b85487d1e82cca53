// Late-bound writes to the active configuration form for the library's
// sizing, checking and stock steps, beside the reads of price_form.h: a
// control the form lacks takes no write and reads as empty or unticked.
#pragma once

#include <string>
#include <string_view>

#include "main/library/price_form.h"

namespace hubara::SharedControls::detail {

// The caption of a label, frame or button of the active form; empty when
// missing.
std::string ControlCaption(std::string_view control);
void SetControlCaption(std::string_view control, const std::string& caption);
void SetControlText(std::string_view control, const std::string& text);
void SetControlVisible(std::string_view control, bool visible);
// A check box of the active form holds 1.
bool IsTicked(std::string_view control);

}  // namespace hubara::SharedControls::detail
