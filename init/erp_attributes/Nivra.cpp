// The ERP attributes of the NIVRA floor stand: its glass colour (the hi-fi rack reports it the same way).
#include "frame/ProductClassIds.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

void DoErpAttributesNivra(CSearchLOList& objects, QvLong& index, const std::string& article) {
    PutGlasfarbeDesStaenders(objects, index, article, CLASS_NIVRA_PO_STAND);
}

}  // namespace zelvaro_init
