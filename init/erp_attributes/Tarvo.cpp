// The TARVO block of the walk: the ERP attributes of the TARVO line.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesTarvo(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
