// The ERP attributes of the parts of a DROF desk top: the colours of the desk top and its edge, from the desk's
// numbered table 104 by the desk type, and the dimensions of the part's owning planning object.
#include <cmath>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

// The host's table of the desk's colour texts.
constexpr QvLong kTabelleFarben = 104;
constexpr char kTischFlex[] = "SCHREIBTISCH_FLEX";
constexpr char kTischSp[] = "SCHREIBTISCH_SP";

// The column of the desk type's colour (-1: the type has none).
struct Spalten {
    QvLong platte = -1;
    QvLong kante = -1;
};
Spalten SpaltenDesTyps(const std::string& typ) {
    if (typ == kTischFlex) return {3, 2};
    if (typ == kTischSp) return {4, 4};
    return {};
}

// The colour of the column in row 0 of the desk's table 104; "" without desk, table, row or type.
std::string Farbe(CPO_QV* tisch, QvLong Spalten::*spalte) {
    if (tisch == nullptr) return "";
    const std::string typ = tisch->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    const CQxStringDataTable* tabelle = tisch->GetTableContainerNumbered()->GetTable(kTabelleFarben);
    if (tabelle == nullptr || tabelle->GetRowCount() < 1 || typ.empty()) return "";
    const QvLong s = SpaltenDesTyps(typ).*spalte;
    return s >= 0 ? tabelle->GetString(s, 0, "") : "";
}

void PutFarben(CPO_QV* object, const std::string& groupId) {
    CPO_QV* tisch = ClTools::SearchHighestPo(object, 1, 0, 0, false);
    PutAttribute(object, groupId, "COLOR_DP", Farbe(tisch, &Spalten::platte));
    PutAttribute(object, groupId, "COLOR_EDGE", Farbe(tisch, &Spalten::kante));
}

void PutMasse(CPO_QV* object, const std::string& groupId) {
    const CPO_QV* besitzer = object->GetPOFromLO();
    if (besitzer == nullptr) return;
    ZelvaroUtil* util = GetZelvaroUtil();
    PutAttribute(object, groupId, "BREITE", util->RoundNumVal2Prec(std::fabs(besitzer->GetDimX())));
    PutAttribute(object, groupId, "HOEHE", util->RoundNumVal2Prec(std::fabs(besitzer->GetDimZ())));
    PutAttribute(object, groupId, "TIEFE", util->RoundNumVal2Prec(std::fabs(besitzer->GetDimY())));
}

}  // namespace

// Dispatched only for objects hanging directly under a desk top.
void DoErpAttributesDrof(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(object, article);
    PutFarben(object, groupId);
    PutMasse(object, groupId);
}

}  // namespace zelvaro_init
