// The ERP attributes of the HIFI racks.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesHifi(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
