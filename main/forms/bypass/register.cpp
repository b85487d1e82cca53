// The bypass forms of every line: see layouts.h.
#include "main/forms/bypass/layouts.h"

namespace hubara {

void RegisterBypassForms(forms::FormRegistry& registry) {
    bypass::RegisterDoorAlone(registry);
    bypass::RegisterOneInline(registry);
    bypass::RegisterOneReturn(registry);
    bypass::RegisterInlineReturn(registry);
    bypass::RegisterTwoInlines(registry);
}

}  // namespace hubara
