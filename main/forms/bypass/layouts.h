// The layouts of the bypass forms, each built for every line of Lines():
// 010 the door alone, 020/030 one inline panel (level, on a buttress),
// 040/050 one return (level, on a buttress), 060 an inline and a return on
// buttresses, 070 two inlines on buttresses; 090 (the Halvern line only) a
// level return continued by an inline on a buttress.
#pragma once

#include "platform/forms/program.h"

namespace hubara::bypass {

void RegisterDoorAlone(forms::FormRegistry& registry);
void RegisterOneInline(forms::FormRegistry& registry);
void RegisterOneReturn(forms::FormRegistry& registry);
void RegisterInlineReturn(forms::FormRegistry& registry);
void RegisterTwoInlines(forms::FormRegistry& registry);

}  // namespace hubara::bypass

namespace hubara {

// Every bypass form of every line.
void RegisterBypassForms(forms::FormRegistry& registry);

}  // namespace hubara
