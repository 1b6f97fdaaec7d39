/*
 * Sets the amplifier up under id 7900223; each Run finishes the base pass before the children run.
 */
#include "products/equipment/C_ZELVARO_SONOS_AMP.h"

#include "frame/ClassTable.h"

C_ZELVARO_SONOS_AMP::C_ZELVARO_SONOS_AMP() { InitProductObject(*this, 7900223); }

C_ZELVARO_SONOS_AMP::~C_ZELVARO_SONOS_AMP() = default;

void C_ZELVARO_SONOS_AMP::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
