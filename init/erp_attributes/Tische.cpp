// The tables block of the walk: the ERP attributes of the tables range.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesTische(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
