// The ERP attributes of the DORAN models MUREN and VARNE (with their K programs).
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesDoranMuren(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
