// The ERP attributes of an LED profile (an object with key 7900775) in the VELD block, in place of the VELDO
// attributes.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesLedProfile(CSearchLOList&, QvLong&, const std::string&) {}
void PutLedProfileLength(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
