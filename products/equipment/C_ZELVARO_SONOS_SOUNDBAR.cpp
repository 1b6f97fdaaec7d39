/*
 * Sets the sound bar up under id 7900221; Run completes the C_ZELVARO_CL pass before starting the
 * children.
 */
#include "products/equipment/C_ZELVARO_SONOS_SOUNDBAR.h"

#include "frame/ClassTable.h"

C_ZELVARO_SONOS_SOUNDBAR::C_ZELVARO_SONOS_SOUNDBAR() { InitProductObject(*this, 7900221); }

C_ZELVARO_SONOS_SOUNDBAR::~C_ZELVARO_SONOS_SOUNDBAR() = default;

void C_ZELVARO_SONOS_SOUNDBAR::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
