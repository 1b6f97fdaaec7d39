/*
 * Sets the speaker up under id 7900224; Run completes the C_ZELVARO_MASTERPO pass before starting
 * the children.
 */
#include "products/equipment/C_ZELVARO_SONOS_SPEAKER.h"

#include "frame/ClassTable.h"

C_ZELVARO_SONOS_SPEAKER::C_ZELVARO_SONOS_SPEAKER() { InitProductObject(*this, 7900224); }

C_ZELVARO_SONOS_SPEAKER::~C_ZELVARO_SONOS_SPEAKER() = default;

void C_ZELVARO_SONOS_SPEAKER::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
