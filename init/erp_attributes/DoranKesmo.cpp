// The ERP attributes of the DORAN model KESMO (with its K program).
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesDoranKesmo(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
