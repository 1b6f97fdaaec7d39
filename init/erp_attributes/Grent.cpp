// The ERP attributes of the GRENT lowboards.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesGrent(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
