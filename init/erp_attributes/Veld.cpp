// The VELD block of the walk: the VELDO attributes of an element that is no LED profile.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

bool DoErpAttributesVeldo(CSearchLOList&, QvLong&, std::string&) { return true; }

}  // namespace zelvaro_init
