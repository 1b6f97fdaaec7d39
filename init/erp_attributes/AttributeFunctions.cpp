// The attribute-function family shared by the lines; here the model of the accessory ZU1933 (VELD block).
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesZu1933(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
