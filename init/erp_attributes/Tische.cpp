// The tables block of the walk: the ERP attributes of the tables range. Only the table itself reports: the surface
// of its top (glass, ceramic or lacquered board), the colour family and colour of the top and of the frame, and the
// ceramic finish. The family of a colour is the catalogue's, by the option it belongs to.
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kSuchtiefe = 16;
// Executions: the options whose families the glass colour and the frame colour belong to, the ceramic finish.
constexpr QvLong kAusfGlas = 561;
constexpr QvLong kAusfGestell = 500;
constexpr QvLong kAusfKeramik = 560;
// Colour families: Parsol glass, base colour, accent colour, NCS colour.
constexpr char kFamilieParsol[] = "GP";
constexpr char kFamilieBasis[] = "GSB";
constexpr char kFamilieAkzent[] = "GSA";
constexpr char kFamilieNcs[] = "GSN";
// The catalogue's family query: its flag and mode.
constexpr bool kFamilieFlag = true;
constexpr QvLong kFamilieModus = 6;

constexpr char kParsolGlas[] = "Parsol Glas";
constexpr char kSatiniertesGlas[] = "Satiniertes Glas";
constexpr char kKeramik[] = "Keramik";
constexpr char kMdfSofttouch[] = "MDF Softtouch";

// What the block reads once for the current object.
struct Tisch {
    CPO_QV* objekt;
    std::string groupId;
    std::string hersteller;
    std::string programm;
};

// The colour family of a colour of the option: a picker colour by its description, a plain colour by itself.
std::string Familie(const Tisch& t, const std::string& farbe, QvLong option) {
    CQvVectorString liste;
    ClTools::GetColorPickerPropertys(liste, farbe, false);
    const std::string beschreibung = liste[0];
    const QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(t.objekt, option, false, false);
    return ClTools::GetAusfFamilie_VonProgproperties(t.hersteller, t.programm, id,
                                                     beschreibung.empty() ? farbe : beschreibung, kFamilieFlag,
                                                     kFamilieModus);
}

// The colour under the key of its family and suffix: base, accent or NCS (its code); another family reports none.
void Farbe(const Tisch& t, const std::string& familie, const std::string& farbe, const std::string& suffix) {
    if (familie == kFamilieBasis) PutAttribute(t.objekt, t.groupId, "BASISFARBE" + suffix, farbe);
    if (familie == kFamilieAkzent) PutAttribute(t.objekt, t.groupId, "AKZENTFARBE" + suffix, farbe);
    if (familie == kFamilieNcs) PutAttribute(t.objekt, t.groupId, "NCSFARBE" + suffix, NcsCodeOf(farbe));
}

// True when a ceramic inlay of the table's topmost object is chosen.
bool MitKeramik(CPO_QV* tisch) {
    CSearchLOList einlagen;
    einlagen.SearchKey(ClTools::SearchHighestPo(tisch, 1, false, false, false), CLASS_TABLES_KERAMIKEINLAGE,
                       kSuchtiefe);
    for (QvLong i = 0; i < einlagen.GetLOCount(); ++i) {
        const CPO_QV* einlage = einlagen.GetLO(i);
        if (einlage != nullptr && einlage->GetLongLocal(PID_CERAMIC_INSERT, 0) != 0) return true;
    }
    return false;
}

}  // namespace

void DoErpAttributesTische(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const Tisch t{object, GetErpGroupID(object, article), object->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0),
                  object->GetStringGlobal(HOST_ID_PROGRAM, "", 0)};
    if (!object->IfIsKey(CLASS_TABLES_TISCH)) return;
    const bool glas = object->F_GL(FN_ZELVARO_GLASFARBE_RELEVANT_L, 0) > 0;
    const bool keramik = MitKeramik(object);
    if (glas) {
        const std::string glasfarbe = object->F_GS(FN_ZELVARO_TB_GLASFARBE_S, "");
        const std::string familie = Familie(t, glasfarbe, kAusfGlas);
        PutAttribute(object, t.groupId, "OBERFLAECHE_TP", familie == kFamilieParsol ? kParsolGlas : kSatiniertesGlas);
        Farbe(t, familie, glasfarbe, "_TP");
    } else {
        PutAttribute(object, t.groupId, "OBERFLAECHE_TP", keramik ? kKeramik : kMdfSofttouch);
    }
    const std::string gestellfarbe = object->F_GS(FN_ZELVARO_TB_KORPUSFARBE_S, "");
    Farbe(t, Familie(t, gestellfarbe, kAusfGestell), gestellfarbe, glas ? "_KP" : "_TP");
    if (keramik) {
        QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, kAusfKeramik, false, false);
        PutAttribute(object, t.groupId, "OBERFLAECHE_KE",
                     ClTools::GetAusf_Von_VI_Mit_DaModellNr(object, kAusfKeramik, key, true, false, "", false));
    }
}

}  // namespace zelvaro_init
