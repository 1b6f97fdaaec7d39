/*
 * Sets the cover panel up under id 7900183; Run completes the C_ZELVARO_CL pass before the
 * children.
 */
#include "products/lowboards/C_ZELVARO_UVEN_ABDECKUNG.h"

#include "frame/ClassTable.h"

C_ZELVARO_UVEN_ABDECKUNG::C_ZELVARO_UVEN_ABDECKUNG() { InitProductObject(*this, 7900183); }

C_ZELVARO_UVEN_ABDECKUNG::~C_ZELVARO_UVEN_ABDECKUNG() = default;

void C_ZELVARO_UVEN_ABDECKUNG::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
