/*
 * Sets the subwoofer up under id 7900222; Run completes the C_ZELVARO_CL pass before starting the
 * children.
 */
#include "products/equipment/C_ZELVARO_SONOS_SUBWOOFER.h"

#include "frame/ClassTable.h"

C_ZELVARO_SONOS_SUBWOOFER::C_ZELVARO_SONOS_SUBWOOFER() { InitProductObject(*this, 7900222); }

C_ZELVARO_SONOS_SUBWOOFER::~C_ZELVARO_SONOS_SUBWOOFER() = default;

void C_ZELVARO_SONOS_SUBWOOFER::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
