// The ERP attributes of the TV-holder articles BGH-K34 and BGH-QK (VELD block).
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesTvHolderK34(CSearchLOList&, QvLong&, const std::string&) {}
void DoErpAttributesTvHolderQkCarcass(CSearchLOList&, QvLong&, const std::string&) {}
void DoErpAttributesTvHolderQkColour(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
