// The ERP attributes of a member of a drawer-insert group (an object the drawer insert owns): the data of the
// furniture the insert sits in, as the insert keeps them in its table "SLEGroup" (one column, a row per value).
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroUtil.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "init/erp_attributes/ObjectReads.h"

namespace zelvaro_init {

namespace {

constexpr char kGruppentabelle[] = "SLEGroup";
// Rows of "SLEGroup".
constexpr QvLong kZeileModell = 0;
constexpr QvLong kZeileBreite = 1;
constexpr QvLong kZeileTiefe = 2;
constexpr QvLong kZeileSeitenverglasung = 3;
constexpr QvLong kZeileKabelkanal = 4;
constexpr QvLong kZeileFronthoehe = 5;
constexpr QvLong kZeileFront = 6;
// A cable duct of "0" is none.
constexpr char kOhneKabelkanal[] = "0";
constexpr char kMitKabelkanal[] = "1";
// A member's height is always 100 mm for the order.
constexpr char kMitgliedHoehe[] = "100";

// The drawer insert that owns the object; null when the object is no member.
CPO_QV* Einsatz(CPO_QV* object) {
    CPO_QV* owner = object != nullptr ? object->GetPOFromLO() : nullptr;
    return owner != nullptr && owner->IfIsKey(CLASS_SCHUBLADENEINSATZ) ? owner : nullptr;
}

// The insert's table when the current object is a member and the table has at least the rows; else null.
const CQxStringDataTable* Gruppe(CPO_QV* object, QvLong rowsNeeded) {
    const CQxStringDataTable* table = Tabelle(Einsatz(object), kGruppentabelle);
    return Zeilen(table) >= rowsNeeded ? table : nullptr;
}

// The attribute from one row of the table, unchanged.
void Zeile(CSearchLOList& objects, QvLong index, const std::string& groupId, QvLong row, const char* key) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    if (const CQxStringDataTable* table = Gruppe(object, row + 1)) {
        PutAttribute(object, groupId, key, Zelle(table, 0, row));
    }
}

}  // namespace

bool IsDrawerInsertGroupMember(CSearchLOList& objects, QvLong& index) {
    return Einsatz(AktuellesObjekt(objects, index)) != nullptr;
}

void PutDrawerInsertGroupModel(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    Zeile(objects, index, groupId, kZeileModell, "MODELL");
}

void PutDrawerInsertGroupSideGlazing(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    Zeile(objects, index, groupId, kZeileSeitenverglasung, "SIDE_GLAZING");
}

void PutDrawerInsertGroupCableDuct(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    if (const CQxStringDataTable* table = Gruppe(object, kZeileKabelkanal + 1)) {
        if (Zelle(table, 0, kZeileKabelkanal) != kOhneKabelkanal) PutAttribute(object, groupId, "KK", kMitKabelkanal);
    }
}

void PutDrawerInsertGroupHeightCode(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    Zeile(objects, index, groupId, kZeileFronthoehe, "HE");
}

void PutDrawerInsertGroupFront(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    Zeile(objects, index, groupId, kZeileFront, "FRONT");
}

// Width and depth of the furniture, and the member's fixed height; none of them when width or depth is zero.
void PutDrawerInsertGroupDimensions(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const CQxStringDataTable* table = Gruppe(object, kZeileTiefe + 1);
    if (table == nullptr) return;
    ZelvaroUtil* util = GetZelvaroUtil();
    const std::string breite = util->RoundStrNumVal2Prec(Zelle(table, 0, kZeileBreite));
    const std::string tiefe = util->RoundStrNumVal2Prec(Zelle(table, 0, kZeileTiefe));
    if (breite == kNull || tiefe == kNull) return;
    PutAttribute(object, groupId, "BREITE", breite);
    PutAttribute(object, groupId, "TIEFE", tiefe);
    PutAttribute(object, groupId, "HOEHE", kMitgliedHoehe);
}

void PutDrawerInsertGroupMemberOfLowboard(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    if (!IsDrawerInsertGroupMember(objects, index)) return;
    PutDrawerInsertGroupModel(objects, index, groupId);
    PutDrawerInsertGroupSideGlazing(objects, index, groupId);
    PutDrawerInsertGroupDimensions(objects, index, groupId);
}

}  // namespace zelvaro_init
