// The ERP attributes of the DORAN model PIRKO (with its K program).
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesDoranPirko(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
