// The ERP attributes of the OEMX range: the lowboard, sideboard, wall unit and table masters, chosen by their class,
// and the continuous top-plate articles of their top plates. The attributes test no group id: the catalogue's
// attribute table of the group decides which of them become ERP variables.
#include <string>

#include "frame/ProductClass.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kModusUnbekannteBleiben = 2;
constexpr char kSockelVariable[] = "SOCKEL";
constexpr char kEdgefuss[] = "EDGEFUSS";

// Catalogue options the masters carry or write: carcass finish, plinth finish, combination position, front finish,
// front execution, top plate mounted.
constexpr QvLong kOptionKorpus = 500;
constexpr QvLong kOptionSockel = 506;
constexpr QvLong kOptionKombination = 533;
constexpr QvLong kOptionFrontoberflaeche = 618;
constexpr QvLong kOptionFrontausfuehrung = 644;
constexpr QvLong kOptionDeckplatteMontiert = 647;

// One attribute: its key and its value on the object; an empty value is not written.
struct Attribut {
    const char* key;
    std::string (*wert)(CPO_QV* object);
};

std::string Korpus(CPO_QV* o) { return AusfuehrungVI(o, kOptionKorpus); }
std::string Deckplatte(CPO_QV* o) { return o->GetStringLocal(PID_COLOUR_CODE, ""); }
std::string DeckplatteMontiert(CPO_QV* o) {
    return AusfuehrungVI(o, kOptionDeckplatteMontiert).empty() ? std::string() : kJa;
}
std::string Frontausfuehrung(CPO_QV* o) { return AusfuehrungVI(o, kOptionFrontausfuehrung); }
std::string Frontoberflaeche(CPO_QV* o) { return AusfuehrungVI(o, kOptionFrontoberflaeche); }

// Edge feet name the mapped base and the plinth finish mapped for the plinth; any other base stays.
std::string Aufstellart(CPO_QV* o) {
    const std::string basis = o->GetStringLocal(PID_MOUNTING_BASE_TYPE, "");
    if (basis != kEdgefuss) return basis;
    const QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(o, kOptionSockel, false, false);
    return DoERPMappingCheck(o, basis, kModusUnbekannteBleiben, "") + "-" +
           DoERPMappingCheck(o, o->GetStringGlobal(id, "", 0), kModusUnbekannteBleiben, kSockelVariable);
}

// The TV holder's offset, only when the holder stored one.
std::string TvHalterPosition(CPO_QV* o) {
    return o->ExistsDoubleLocal(PID_OEM_TV_HOLDER_POS) ? ErpMass(o->GetDoubleLocal(PID_OEM_TV_HOLDER_POS, 0.0))
                                                      : std::string();
}
std::string Rueckwandoeffnung(CPO_QV* o) { return o->GetLongLocal(PID_OEM_OPTION_901, 0) == 1 ? kJa : ""; }

// The object's own string under the option's id, the option's text when it has none.
std::string Kombinationsposition(CPO_QV* o) {
    QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(o, kOptionKombination, false, false);
    const std::string text = ClTools::GetAusf_Von_VI_Mit_DaModellNr(o, kOptionKombination, id, true, false, "", false);
    return o->GetStringLocal(id, text);
}

constexpr Attribut kFarbeKorpus{"FARBE_KORPUS", &Korpus};
constexpr Attribut kOberflaecheDeckplatte{"OBERFLAECHE_DECKPLATTE", &Deckplatte};
constexpr Attribut kDeckplatteMontiert{"DECKPLATTE_MONTIERT", &DeckplatteMontiert};
constexpr Attribut kAusfFront{"AUSF_FRONT", &Frontausfuehrung};
constexpr Attribut kOberflaecheFront{"OBERFLAECHE_FRONT", &Frontoberflaeche};
constexpr Attribut kAufstellart{"AUFSTELLART", &Aufstellart};
constexpr Attribut kTvHalterPos{"TV_HALTER_POS", &TvHalterPosition};
constexpr Attribut kRueckwandoeffnung{"RUECKWANDOEFFNUNG", &Rueckwandoeffnung};
constexpr Attribut kKombinationsposition{"KOMBINATIONSPOSITION", &Kombinationsposition};

template <std::size_t n>
void Folge(CPO_QV* object, const std::string& groupId, const Attribut (&folge)[n]) {
    for (const Attribut& a : folge) PutAttribute(object, groupId, a.key, a.wert(object));
}

}  // namespace

void DoErpAttributesOemxLowboard(CPO_QV* object, const std::string& groupId) {
    constexpr Attribut kFolge[] = {kFarbeKorpus,      kOberflaecheDeckplatte, kDeckplatteMontiert,
                                   kAusfFront,        kOberflaecheFront,      kAufstellart,
                                   kTvHalterPos,      kRueckwandoeffnung,     kKombinationsposition};
    Folge(object, groupId, kFolge);
    PutErpDimensions(object, groupId);
}

void DoErpAttributesOemxSideboard(CPO_QV* object, const std::string& groupId) {
    constexpr Attribut kFolge[] = {kFarbeKorpus, kOberflaecheDeckplatte, kDeckplatteMontiert,
                                   kAusfFront,   kOberflaecheFront,      kAufstellart};
    Folge(object, groupId, kFolge);
    PutErpDimensions(object, groupId);
}

void DoErpAttributesOemx(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(object, article);
    switch (object->GetClassID()) {
        case CLASS_OEMX_PO_LOWBOARD:
            DoErpAttributesOemxLowboard(object, groupId);
            break;
        case CLASS_OEMX_PO_SIDEBOARD:
            DoErpAttributesOemxSideboard(object, groupId);
            break;
        case CLASS_OEMX_PO_HAENGEELEMENT: {
            constexpr Attribut kWandelement[] = {kFarbeKorpus, kAusfFront, kOberflaecheFront};
            Folge(object, groupId, kWandelement);
            break;
        }
        case CLASS_OEMX_PO_TISCH: {
            constexpr Attribut kTisch[] = {kFarbeKorpus, kOberflaecheDeckplatte, kDeckplatteMontiert, kAufstellart};
            Folge(object, groupId, kTisch);
            break;
        }
        default:
            break;
    }
    if (object->IfIsKey(PID_TOP_PLATE_TAG)) {
        PutAttribute(object, groupId, kOberflaecheDeckplatte.key, kOberflaecheDeckplatte.wert(object));
        PutErpDimensions(object, groupId);
    }
}

}  // namespace zelvaro_init
