// The ERP attributes of the MIRAL line.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesMiral(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
