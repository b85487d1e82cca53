#include "main/library/web_update.h"

#include "platform/forms/host.h"

namespace hubara::SharedControls {

void RunWebUpdate() {
    forms::MsgBox("The web update is not available in this version yet.", forms::vbInformation,
                  "Web Update");
}

}  // namespace hubara::SharedControls
