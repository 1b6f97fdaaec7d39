// The ERP attributes of the PRAVEL lowboards.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesPravel(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
