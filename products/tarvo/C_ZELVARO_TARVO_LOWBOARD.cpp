#include "products/tarvo/C_ZELVARO_TARVO_LOWBOARD.h"

#include "frame/ClassTable.h"

C_ZELVARO_TARVO_LOWBOARD::C_ZELVARO_TARVO_LOWBOARD() { InitProductObject(*this, 7900141); }

C_ZELVARO_TARVO_LOWBOARD::~C_ZELVARO_TARVO_LOWBOARD() = default;

void C_ZELVARO_TARVO_LOWBOARD::Run() {
    C_ZELVARO_MASTERPO::Run();
    ChildRun(0);
}
