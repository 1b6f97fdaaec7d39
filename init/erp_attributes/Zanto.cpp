// The ERP attributes of the ZANTO stands.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesZanto(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
