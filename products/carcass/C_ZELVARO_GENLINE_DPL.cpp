#include "products/carcass/C_ZELVARO_GENLINE_DPL.h"

#include "frame/ClassTable.h"
#include "rules/panels/GenlineAusfInfo.h"

C_ZELVARO_GENLINE_DPL::C_ZELVARO_GENLINE_DPL() { InitProductObject(*this, 7900113); }

C_ZELVARO_GENLINE_DPL::~C_ZELVARO_GENLINE_DPL() = default;

void C_ZELVARO_GENLINE_DPL::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}

std::string C_ZELVARO_GENLINE_DPL::GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key) {
    static constexpr zelvaro_rules::GenlineAusfAufrufer kCaller{"C_ZELVARO_GENLINE_DPL::GetAusfVonGenlineAusfInfo",
                                                                false, true};
    return zelvaro_rules::AusfVonGenlineAusfInfo(segment, key, kCaller);
}
