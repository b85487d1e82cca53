// Settings the library reads as numbers or switches: a value that is
// neither is named in a message (file, section, key and value) and the
// default applies, so a bad settings file never stops a form.
#pragma once

namespace hubara::SharedControls {

// From the unit state's settings file.
double NumberSetting(const char* section, const char* key, const char* fallback);
bool SwitchSetting(const char* section, const char* key, const char* fallback);

}  // namespace hubara::SharedControls
