// The ERP attributes of the QELTA stands (dispatched with the stand's string 10542 as article).
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesQelta(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
