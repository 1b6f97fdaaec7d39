/*
 * Clears messages on destruction, reading the chosen-system property first, while the object can
 * still supply it.
 */
#include "products/equipment/C_ZELVARO_SOUNDSYSTEM.h"

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroUtil.h"

C_ZELVARO_SOUNDSYSTEM::~C_ZELVARO_SOUNDSYSTEM() {
    ZelvaroUtil* util = GetZelvaroUtil();
    util->ResetQOAMessages(F_GS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, "", 0, false, false));
    util->ResetFrontMessages(this);
}
