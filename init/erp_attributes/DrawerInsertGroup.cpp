// The ERP attributes of a VELD element in a drawer-insert group: model, cable duct, height code, front and
// dimensions, each with the group id asked for just before.
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

bool IsDrawerInsertGroupMember(CSearchLOList&, QvLong&) { return false; }

void PutDrawerInsertGroupModel(CSearchLOList&, QvLong&, const std::string&) {}
void PutDrawerInsertGroupSideGlazing(CSearchLOList&, QvLong&, const std::string&) {}
void PutDrawerInsertGroupCableDuct(CSearchLOList&, QvLong&, const std::string&) {}
void PutDrawerInsertGroupHeightCode(CSearchLOList&, QvLong&, const std::string&) {}
void PutDrawerInsertGroupFront(CSearchLOList&, QvLong&, const std::string&) {}
void PutDrawerInsertGroupDimensions(CSearchLOList&, QvLong&, const std::string&) {}

}  // namespace zelvaro_init
