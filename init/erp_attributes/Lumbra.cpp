// The ERP attributes of the LUMBRA lowboards.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesLumbra(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
