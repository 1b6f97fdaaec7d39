// The ERP attributes of the VOMP stands.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesVomp(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
