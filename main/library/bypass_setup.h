// Form set-up of the bypass forms, module SharedControls: the set-up each of
// the five sliding-door lines runs on load (lists, door style, handle
// style, height codes, towel-bar choices and the dealer's defaults of the
// line's settings section), the door-glass and bead fillers of the Lmb and
// Lqb lines and the towel-bar side codes of the Lmb defaults. Acts on the
// open form by control name and skips a control it lacks.
#pragma once

#include <cstdint>
#include <string>

namespace hubara::SharedControls {

void InitLmbForm();
void InitLqbForm();
void InitOxbForm();
void InitHvbForm();
void InitTvbForm();
void AddLmbGlassAndBeads();
void AddLqbGlassAndBeads();

// The handle code of a door side's choice text (1 "None" .. 16); 0 for a
// text not in the list.
int16_t TowelBarSideCode(const std::string& choice);

}  // namespace hubara::SharedControls
