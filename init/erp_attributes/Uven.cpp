// The ERP attributes of the UVEN lowboards.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesUven(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
