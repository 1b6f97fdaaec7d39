#include "products/tarvo/C_ZELVARO_TARVO_CL_DECKPLATTE.h"

#include "frame/ClassTable.h"
#include "rules/panels/GenlineAusfInfo.h"

C_ZELVARO_TARVO_CL_DECKPLATTE::C_ZELVARO_TARVO_CL_DECKPLATTE() { InitProductObject(*this, 7900150); }

C_ZELVARO_TARVO_CL_DECKPLATTE::~C_ZELVARO_TARVO_CL_DECKPLATTE() = default;

void C_ZELVARO_TARVO_CL_DECKPLATTE::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}

std::string C_ZELVARO_TARVO_CL_DECKPLATTE::GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key) {
    static constexpr zelvaro_rules::GenlineAusfAufrufer kCaller{
        "C_ZELVARO_TARVO_CL_DECKPLATTE::GetAusfVonGenlineAusfInfo", true, false};
    return zelvaro_rules::AusfVonGenlineAusfInfo(segment, key, kCaller);
}
