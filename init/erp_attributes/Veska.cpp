// The ERP attributes of the VESKA line.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesVeska(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
