// The ERP attributes of the parts of a DROF desk top.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesDrof(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
