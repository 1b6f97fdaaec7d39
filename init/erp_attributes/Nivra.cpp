// The ERP attributes of the NIVRA stands.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesNivra(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
