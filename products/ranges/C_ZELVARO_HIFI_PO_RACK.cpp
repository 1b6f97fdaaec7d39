#include "products/ranges/C_ZELVARO_HIFI_PO_RACK.h"

#include "frame/ClassTable.h"

C_ZELVARO_HIFI_PO_RACK::C_ZELVARO_HIFI_PO_RACK() { InitProductObject(*this, 7900239); }

C_ZELVARO_HIFI_PO_RACK::~C_ZELVARO_HIFI_PO_RACK() = default;

void C_ZELVARO_HIFI_PO_RACK::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
