/*
 * Forwards the execution lookup to the shared genline rule, adding a constant that names the
 * calling method and fixes its two flags.
 */
#include "products/veska/C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU.h"

#include "rules/panels/GenlineAusfInfo.h"

std::string C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU::GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key) {
    static constexpr zelvaro_rules::GenlineAusfAufrufer kCaller{
        "C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU::GetAusfVonGenlineAusfInfo", true, false};
    return zelvaro_rules::AusfVonGenlineAusfInfo(segment, key, kCaller);
}
