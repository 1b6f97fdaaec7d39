// The ERP attributes of the DORAN models ORVIK and SELKA (with their K programs) and TOLKE.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesDoranOrvikSelka(CSearchLOList&, QvLong&, const std::string&) {}
void DoErpAttributesDoranTolke(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
