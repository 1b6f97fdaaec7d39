/*
 * Sets the plate up under 7900237, the id its kClass also carries, evaluates base before children,
 * and forwards execution lookups to the shared genline rule.
 */
#include "products/veska_falve/C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU.h"

#include "frame/ClassTable.h"
#include "rules/panels/GenlineAusfInfo.h"

C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU::C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU() { InitProductObject(*this, 7900237); }

C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU::~C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU() = default;

void C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU::Run() {
    C_ZELVARO_CL::Run();
    ChildRun(0);
}

std::string C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU::GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key) {
    // The constant carries the qualified method name, so renaming the method means changing this
    // text too.
    static constexpr zelvaro_rules::GenlineAusfAufrufer kCaller{
        "C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU::GetAusfVonGenlineAusfInfo", true, false};
    return zelvaro_rules::AusfVonGenlineAusfInfo(segment, key, kCaller);
}
