// The ERP attributes of the PLOMI stands.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesPlomi(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
