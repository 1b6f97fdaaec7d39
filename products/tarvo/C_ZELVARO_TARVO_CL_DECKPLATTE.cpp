/*
 * Answers execution queries by forwarding segment and key to a shared rule.
 */
#include "products/tarvo/C_ZELVARO_TARVO_CL_DECKPLATTE.h"

#include "rules/panels/GenlineAusfInfo.h"

std::string C_ZELVARO_TARVO_CL_DECKPLATTE::GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key) {
    // Constant caller record, passed along to identify this method.
    static constexpr zelvaro_rules::GenlineAusfAufrufer kCaller{
        "C_ZELVARO_TARVO_CL_DECKPLATTE::GetAusfVonGenlineAusfInfo", true, false};
    return zelvaro_rules::AusfVonGenlineAusfInfo(segment, key, kCaller);
}
