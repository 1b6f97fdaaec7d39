#include "products/equipment/C_ZELVARO_SONOS_ACCE.h"

#include "frame/ClassTable.h"

C_ZELVARO_SONOS_ACCE::C_ZELVARO_SONOS_ACCE() { InitProductObject(*this, 7900240); }

C_ZELVARO_SONOS_ACCE::~C_ZELVARO_SONOS_ACCE() = default;

void C_ZELVARO_SONOS_ACCE::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
