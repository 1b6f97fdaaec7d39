// The ERP attribute derivation: DoERPConfig walks every planning object of the plan once and hands each object of
// the maker to the blocks and the line dispatcher of its program code. Every handler and dispatcher takes the
// object list of the walk, the index of the current object in it (which it does not change) and the object's
// article, and hands each attribute it derives to PutErpVar (init/ErpVariables.h).
#pragma once

#include <string>

#include "host/QvMcDLL.h"

namespace zelvaro_init {

// Derives the ERP attributes of every object of the maker in the current plan.
void DoERPConfig();

// A line dispatcher or an attribute handler.
using ErpDispatcher = void (*)(CSearchLOList& objects, QvLong& index, const std::string& article);
// An attribute function of the drawer-insert group, with the group id asked for just before.
using ErpGroupFunction = void (*)(CSearchLOList& objects, QvLong& index, const std::string& groupId);

// VELD (Veld.cpp): the VELDO attributes; false ends the whole run (a tagged line helper without its cut table).
bool DoErpAttributesVeldo(CSearchLOList& objects, QvLong& index, std::string& article);
// Drawer-insert groups of VELD (DrawerInsertGroup.cpp).
bool IsDrawerInsertGroupMember(CSearchLOList& objects, QvLong& index);
void PutDrawerInsertGroupModel(CSearchLOList& objects, QvLong& index, const std::string& groupId);
void PutDrawerInsertGroupCableDuct(CSearchLOList& objects, QvLong& index, const std::string& groupId);
void PutDrawerInsertGroupHeightCode(CSearchLOList& objects, QvLong& index, const std::string& groupId);
void PutDrawerInsertGroupFront(CSearchLOList& objects, QvLong& index, const std::string& groupId);
void PutDrawerInsertGroupDimensions(CSearchLOList& objects, QvLong& index, const std::string& groupId);
// TV-holder articles (TvHolderArticles.cpp).
void DoErpAttributesTvHolderK34(CSearchLOList& objects, QvLong& index, const std::string& article);
void DoErpAttributesTvHolderQkCarcass(CSearchLOList& objects, QvLong& index, const std::string& article);
void DoErpAttributesTvHolderQkColour(CSearchLOList& objects, QvLong& index, const std::string& article);
// Foot frames (FootFrame.cpp), the accessory ZU1933 (AttributeFunctions.cpp), LED profiles (LedProfile.cpp).
void DoErpAttributesFootFrame(CSearchLOList& objects, QvLong& index, const std::string& article);
void DoErpAttributesZu1933(CSearchLOList& objects, QvLong& index, const std::string& article);
void DoErpAttributesLedProfile(CSearchLOList& objects, QvLong& index, const std::string& article);
// The TARVO block (Tarvo.cpp) and the tables block (Tische.cpp).
void DoErpAttributesTarvo(CSearchLOList& objects, QvLong& index, const std::string& article);
void DoErpAttributesTische(CSearchLOList& objects, QvLong& index, const std::string& article);

// The line dispatchers of the dispatch table (Dispatch.def), each in its line's file.
#define ZELVARO_ERP_DISPATCH(dispatcher, condition, ...) \
    void dispatcher(CSearchLOList& objects, QvLong& index, const std::string& article);
#include "init/erp_attributes/Dispatch.def"
#undef ZELVARO_ERP_DISPATCH

}  // namespace zelvaro_init
