// The ERP attributes of the OEMX range.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesOemx(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
