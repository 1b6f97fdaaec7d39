#include "products/carcass/C_ZELVARO_BLENDENKORPUS.h"

#include "frame/ClassTable.h"

C_ZELVARO_BLENDENKORPUS::C_ZELVARO_BLENDENKORPUS() { InitProductObject(*this, 7900112); }

C_ZELVARO_BLENDENKORPUS::~C_ZELVARO_BLENDENKORPUS() = default;

void C_ZELVARO_BLENDENKORPUS::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
