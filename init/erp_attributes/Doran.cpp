// The ERP attributes of the DORAN models ORVIK and SELKA (with their K programs) and TOLKE, and what the dispatchers
// of all DORAN and OEM models share: colours, front function, set-up type and equipment read back from what the
// model pipeline left on the object. Stock models and DORSK members of ORVIK, SELKA and TOLKE get nothing here.
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/DoranModelle.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace doran {

namespace {

// The switch that lets an article be a stock model, and the stock text its pass leaves.
constexpr char kSchalterLagermodell[] = "QUICK_MODELL_AUSWERTUNG";
// The door function: this prefix and the hinge side.
constexpr char kDrehtuer[] = "DT-";
// Colours are written as their colour system names them.
constexpr QvLong kFarbmodus = 1;

}  // namespace

CPO_QV* ModellObjekt(CSearchLOList& objects, QvLong index, std::initializer_list<QvLong> klassen) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    return object != nullptr && IstKlasse(object, klassen) ? object : nullptr;
}

bool IstKlasse(const CPO_QV* object, std::initializer_list<QvLong> klassen) {
    for (const QvLong klasse : klassen) {
        if (object->IfIsKey(klasse)) return true;
    }
    return false;
}

std::string Ausfuehrung(CPO_QV* object, QvLong option) {
    QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, option, false, false);
    return ClTools::GetAusf_Von_VI_Mit_DaModellNr(object, option, key, true, false, "", false);
}

std::string Farbcode(const CPO_QV* object) { return object->GetStringLocal(PID_COLOUR_CODE, ""); }

std::string Ncs(CPO_QV* object, const std::string& colour) { return FormatNcsColorCode(object, colour, kFarbmodus); }

std::string Aufstellart(const CPO_QV* object) {
    return object->ExistsStringLocal(PID_MOUNTING_BASE_TYPE) ? object->GetStringLocal(PID_MOUNTING_BASE_TYPE, "")
                                                              : "";
}

std::string Tuerfunktion(const CPO_QV* object) {
    return Gesetzt(object, FN_ZELVARO_DREHTUERKORPUS_L) ? kDrehtuer + object->F_GS(FN_ZELVARO_ANSCHLAG_DT_S, "")
                                                        : "";
}

bool Gesetzt(const CPO_QV* object, const std::string& feature) { return object->F_GL(feature, 0) == 1; }

bool LagerOderDorsk(CPO_QV* object, const std::string& article) {
    const bool lager =
        CQvInfoCenter::CtpTableGetInfoValue(object, CTP_ZELVARO_SCHALTERKONSTANTE_L, QvLong{0}, kSchalterLagermodell,
                                            article, true) == 1 &&
        object->ExistsStringLocal(HOST_ID_SPECIAL_SIZE_TEXT);
    return lager || Gesetzt(object, FN_ZELVARO_DORSK_L);
}

bool HatOptionstext(CPO_QV* object, QvLong option) {
    const QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, option, false, false);
    return key > 0 && object->ExistsStringLocal(key);
}

void Put(CPO_QV* object, const std::string& groupId, const std::string& key, const std::string& value) {
    PutErpVar(object, groupId, key, value, false);
}

}  // namespace doran

using namespace doran;

void DoErpAttributesDoranOrvikSelka(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* o = ModellObjekt(objects, index, {CLASS_DORAN_ORVIK_PO_LOWBOARD, CLASS_DORAN_SELKA_PO_LOWBOARD,
                                              CLASS_ORVIK_OEM_PO_LOWBOARD, CLASS_SELKA_OEM_PO_LOWBOARD});
    if (o == nullptr || LagerOderDorsk(o, article)) return;
    const bool doranKlasse = IstKlasse(o, {CLASS_DORAN_ORVIK_PO_LOWBOARD, CLASS_DORAN_SELKA_PO_LOWBOARD});
    const bool orvik = IstKlasse(o, {CLASS_ORVIK_OEM_PO_LOWBOARD, CLASS_DORAN_ORVIK_PO_LOWBOARD});
    const std::string gruppe = GetErpGroupID(o, article);
    const std::string korpus = Ausfuehrung(o, 500);
    const std::string glas = Ausfuehrung(o, 532);

    Put(o, gruppe, "FARBE_KORPUS", korpus);
    Put(o, gruppe, "FARBE_GLASAUFLAGE", doranKlasse ? Ncs(o, Farbcode(o)) : glas);
    if (orvik) Put(o, gruppe, "FARBE_SEITENGLAS", Ncs(o, glas));
    if (Gesetzt(o, FN_ZELVARO_SOUNDMODELL_L)) {
        Put(o, gruppe, "FARBE_FRONT", Ausfuehrung(o, 502));
    } else {
        Put(o, gruppe, "FARBE_FRONT", orvik ? Ncs(o, glas) : korpus);
    }
    Put(o, gruppe, "AUFSTELLART", Aufstellart(o));
    if (doranKlasse) {
        if (GetZelvaroUtil()->HatTVHalter(o)) Put(o, gruppe, "TV_HALTER", "JA");
        return;
    }
    if (HatOptionstext(o, 645)) Put(o, gruppe, "TV_HALTER", "JA");
    if (HatOptionstext(o, 572)) Put(o, gruppe, "LED_BELEUCHTUNG", "JA");
}

void DoErpAttributesDoranTolke(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* o = ModellObjekt(objects, index, {CLASS_DORAN_TOLKE_PO_LOWBOARD});
    if (o == nullptr || LagerOderDorsk(o, article)) return;
    const std::string gruppe = GetErpGroupID(o, article);
    const std::string korpus = Ausfuehrung(o, 500);
    Put(o, gruppe, "FARBE_DECKPLATTE", korpus);
    Put(o, gruppe, "FARBE_SEITENGLAS", korpus);
    Put(o, gruppe, "FARBE_FRONT", Ausfuehrung(o, Gesetzt(o, FN_ZELVARO_SOUNDMODELL_L) ? 502 : 618));
}

}  // namespace zelvaro_init
