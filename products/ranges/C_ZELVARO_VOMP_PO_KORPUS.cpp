#include "products/ranges/C_ZELVARO_VOMP_PO_KORPUS.h"

#include "frame/ClassTable.h"

C_ZELVARO_VOMP_PO_KORPUS::C_ZELVARO_VOMP_PO_KORPUS() { InitProductObject(*this, 7900238); }

C_ZELVARO_VOMP_PO_KORPUS::~C_ZELVARO_VOMP_PO_KORPUS() = default;

void C_ZELVARO_VOMP_PO_KORPUS::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
