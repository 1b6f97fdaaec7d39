// The ERP attributes of the FALVE line.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesFalve(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
