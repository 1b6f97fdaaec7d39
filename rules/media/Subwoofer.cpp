// Subwoofer openings and the parts they shorten. A panel carcass with an active subwoofer opening shows the
// subwoofer area, gets the opening's surcharge and tells the order and the ERP attributes where the opening lies.
// A subwoofer opening, a TV holder or a cable duct of the TARVO line, or the front code "FF", needs the room at the
// back: the bottom shelf of a shelf insert and the centre web of a lowboard are then made 100 mm shorter. Not
// traced.
#include <initializer_list>
#include <string>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"

using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::kToleranz;
using zelvaro_rules::MakerGlobalText;

namespace {

constexpr QvLong kAktiv = 1;

const std::string kZeileGrafik = "Subwoofer";
const std::string kZeileAufpreis = "SubwooferOeffnung";
const std::string kTextSubwooferInfo = "SubwooferInfo";

// Fixed slots of the subwoofer area graphic and of the opening's surcharge under the carcass.
constexpr QvLong kGrafikSlot[2] = {143587, 3453};
constexpr QvLong kAufpreisSlot[2] = {202345, 224345};

// World height of the carcass's corner P1 at which the subwoofer area is not shown.
constexpr double kSockelhoeheOhneBereich = 19.0;
// How much shorter the centre web gets.
constexpr double kMittelstegKuerzung = 100.0;

// The area shows when an opening other than a drawer sits at the bottom of the carcass and the carcass's corner P1
// does not lie at world height 19.
bool ZeigtSubwooferBereich(CPO_QV* korpus, CPO_QV* oberstes) {
    if (CQvMath3D::Equal(korpus->GetP1w().z, kSockelhoeheOhneBereich, kToleranz)) return false;
    CSearchLOList oeffnungen;
    oeffnungen.SearchKey(oberstes, PID_OPENING_INFILL, kSuchtiefe);
    for (QvLong i = 0; i < oeffnungen.GetLOCount(); ++i) {
        CPO_QV* oeffnung = oeffnungen.GetLO(i);
        if (oeffnung->GetClassID() == CLASS_SCHUBLADE) continue;
        CPO_QV* einsatz = ClTools::GetFittingMasterInsertPointer(oeffnung);
        if (einsatz != nullptr && CQvMath3D::Equal(einsatz->GetPosZ(), 0.0, kToleranz)) return true;
    }
    return false;
}

// The active subwoofer openings under the top object and the position text of the last of them.
struct AktiveOeffnungen {
    QvLong anzahl = 0;
    std::string position;
};

AktiveOeffnungen SucheAktiveOeffnungen(CPO_QV* oberstes) {
    AktiveOeffnungen aktive;
    CSearchLOList oeffnungen;
    oeffnungen.SearchKey(oberstes, CLASS_EIGENSCH_SUBWOOFEROEFFNUNG, kSuchtiefe);
    for (QvLong i = 0; i < oeffnungen.GetLOCount(); ++i) {
        CPO_QV* oeffnung = oeffnungen.GetLO(i);
        if (oeffnung->GetLongLocal(PID_SUBWOOFER_OPENING, 0) != kAktiv) continue;
        ++aktive.anzahl;
        aktive.position = GetQvInfoCenter()->BgApDataTableGetInfoValue(oeffnung, PID_SUBWOOFER_MODEL, "", 0);
    }
    return aktive;
}

// The opening's surcharge position, written afresh as temporary values at every evaluation so that it reaches the
// order only while an opening is active.
void LegeAufpreis(CPO_QV* korpus, CPO_QV* oberstes, QvLong anzahl) {
    const std::string artikel =
        zelvaro_rules::ZweiBereicheArtikel(korpus, kZeileAufpreis, korpus->GetDimX(), korpus->GetDimZ());
    zelvaro_rules::AufpreisPosition(
        korpus, kAufpreisSlot[0], kAufpreisSlot[1],
        {.artikel = artikel, .menge = anzahl, .besitzerGuid = oberstes->GetGUID(), .leerBuchen = true});
}

// Equipment of the TARVO line at the back of the element, or a front code that asks for the room: the shelf or
// centre web must be shortened. All four conditions are evaluated.
bool BrauchtKuerzung(CPO_QV* objekt, std::initializer_list<const char*> frontcodes) {
    CPO_QV* oberstes = ClTools::SearchHighestPo(objekt, 1, false, false, false);
    const auto irgendeiner = [oberstes](QvLong klasse, QvLong id, auto trifft) {
        CSearchLOList gefunden;
        gefunden.SearchKey(oberstes, klasse, kSuchtiefe);
        bool ja = false;
        for (QvLong i = 0; i < gefunden.GetLOCount(); ++i) {
            if (trifft(gefunden.GetLO(i)->GetLongLocal(id, 0))) ja = true;
        }
        return ja;
    };
    const bool subwoofer =
        irgendeiner(CLASS_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, PID_SUBWOOFER_OPENING, [](QvLong v) { return v == kAktiv; });
    const bool tvHalter = irgendeiner(CLASS_TARVO_EIGENSCH_TVHALTER, PID_TV_HOLDER_STATE, [](QvLong v) { return v > 0; });
    const std::string frontcode = objekt->GetStringGlobal(HOST_ID_FRONT_CODE, "", 0);
    bool frontcodeVerlangt = false;
    for (const char* code : frontcodes) {
        if (frontcode == code) frontcodeVerlangt = true;
    }
    const bool kabelkanal =
        irgendeiner(CLASS_TARVO_EIGENSCH_KABELKANAL, PID_CABLE_DUCT_PRESENT, [](QvLong v) { return v > 0; });
    return subwoofer || tvHalter || frontcodeVerlangt || kabelkanal;
}

}  // namespace

void ZelvaroUtil::SetzeSubwooferBereiche(CPO_QV* carcass) {
    CPO_QV* oberstes = ClTools::SearchHighestPo(carcass, 1, false, false, false);
    const std::string grafik =
        zelvaro_rules::ZweiBereicheArtikel(carcass, kZeileGrafik, carcass->GetDimX(), carcass->GetDimY());
    carcass->F_SS(FN_ZELVARO_ERP_SUBWOOFER_POS_S, "");

    if (!grafik.empty() && ZeigtSubwooferBereich(carcass, oberstes)) {
        zelvaro_rules::GeometrieKindWieElement(carcass, kGrafikSlot[0], kGrafikSlot[1], grafik);
    }

    const AktiveOeffnungen aktive = SucheAktiveOeffnungen(oberstes);
    if (aktive.anzahl == 0) return;
    if (aktive.anzahl > 1) carcass->RedBoxAddEntry(zelvaro_hint::kMehrereSubwooferOeffnungen);

    LegeAufpreis(carcass, oberstes, aktive.anzahl);
    ClTools::ErpPelmarPutAdditonalArticleText(oberstes, MakerGlobalText(carcass, kTextSubwooferInfo) + aktive.position,
                                              nullptr);
    carcass->F_SS(FN_ZELVARO_ERP_SUBWOOFER_POS_S, aktive.position);
}

bool ZelvaroUtil::CheckEinkuerzungBodenDurchKK(CPO_QV* assembly) {
    if (assembly->F_GL(FN_ZELVARO_BODEN_KK_KUERZUNG_PRUEFUNG_L, 0) == 0) return false;
    return BrauchtKuerzung(assembly, {"FF"});
}

void ZelvaroUtil::CheckEinkuerzungMittelsteg(CPO_QV* lowboard) {
    if (lowboard->F_GL(FN_ZELVARO_MITTELSTEG_PRUEFUNG_L, 0) == 0) return;
    const bool kuerzen = BrauchtKuerzung(lowboard, {"FF", "FFT"});
    lowboard->FeatureDelFeature(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D);
    if (kuerzen) lowboard->F_SD(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D, kMittelstegKuerzung);
}
