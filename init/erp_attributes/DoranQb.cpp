// The ERP attributes of the DORAN model DRQB.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesDoranQb(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
