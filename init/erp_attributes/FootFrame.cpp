// The ERP attributes of a foot frame (an object with key 7900753) in the VELD block.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesFootFrame(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
