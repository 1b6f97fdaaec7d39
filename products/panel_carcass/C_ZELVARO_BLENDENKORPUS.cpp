#include "products/panel_carcass/C_ZELVARO_BLENDENKORPUS.h"

#include "frame/ZelvaroUtil.h"

// Without the application object (before SetQvMcPointer or after SetQvMcPointer(nullptr)) there is no scene to
// tidy up.
C_ZELVARO_BLENDENKORPUS::~C_ZELVARO_BLENDENKORPUS() {
    if (GetQvMc() != nullptr) GetZelvaroUtil()->ResetElektroSchubladen(this);
}
