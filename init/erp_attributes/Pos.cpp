// The ERP attributes of the POS elements (all but the article "LPW-96").
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesPosx(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
