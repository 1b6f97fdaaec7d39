/*
 * Passes segment and key unchanged to the shared rule and returns its text; only the constant
 * caller record, this method's name and two flags, belongs here.
 */
#include "products/carcass/C_ZELVARO_GENLINE_DPL.h"

#include "rules/panels/GenlineAusfInfo.h"

std::string C_ZELVARO_GENLINE_DPL::GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key) {
    static constexpr zelvaro_rules::GenlineAusfAufrufer kCaller{"C_ZELVARO_GENLINE_DPL::GetAusfVonGenlineAusfInfo",
                                                                false, true};
    return zelvaro_rules::AusfVonGenlineAusfInfo(segment, key, kCaller);
}
