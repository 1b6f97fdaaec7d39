#include "products/carcass/C_ZELVARO_GENLINE_DPL.h"

#include "frame/ClassTable.h"

C_ZELVARO_GENLINE_DPL::C_ZELVARO_GENLINE_DPL() { InitProductObject(*this, 7900113); }

C_ZELVARO_GENLINE_DPL::~C_ZELVARO_GENLINE_DPL() = default;

void C_ZELVARO_GENLINE_DPL::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}
