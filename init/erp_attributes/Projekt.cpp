// The ERP attributes of the project range.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesProj(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
