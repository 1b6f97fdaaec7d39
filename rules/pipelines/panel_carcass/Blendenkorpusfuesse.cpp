// Feet and plinth of the panel carcass: its plinth execution, the feet it stands on by the one foot table, the
// feet or plinth child with its surcharge, the bridge or blade run priced on its start element for the whole run,
// and the contact box from the floor with the lift onto the feet.
#include <string>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/panel_carcass/Blendenkorpusablauf.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines::blendenkorpus {

namespace {

using zelvaro_rules::ZweiBereicheArtikel;

const std::string kAlufuss = "ALUFUSS";
const std::string kEdgefuss = "EDGEFUSS";
const std::string kSockel = "SOCKEL";

// Rows of the "-aufpreise" table.
const std::string kZeileVerbindungsfuss = "verbindungsfuss";
const std::string kZeileVerbindungsedgefuss = "verbindungsedgefuss";
const std::string kZeileFuesse = "fuesse";
const std::string kZeileEdgefuss = "edgefuss";
const std::string kZeileApFuesse = "AP_Fuesse";
const std::string kZeileApEdge = "AP_Edge";
const std::string kZeileSockel = "Sockel";
const std::string kSockelHinweis = "SOCKEL_HINWEIS";

// Slots of the surcharge positions.
constexpr QvLong kSlotSockel[] = {102, 12132};
constexpr QvLong kSlotFuesse[] = {500199, 187945};
constexpr QvLong kSlotReihe[] = {694, 143};

}  // namespace

StepResult Sockelausfuehrung(C_ZELVARO_MASTERPO& obj, RunContext&, BlendenkorpusZustand& z) {
    z.k506 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&obj, zelvaro_rules::kOptionSockelausfuehrung, false, false);
    z.sockelausfuehrung = zelvaro_rules::Sockelausfuehrung(&obj, z.k506);
    zelvaro_rules::KeySetzen(&obj, z.k506);
    zelvaro_rules::TextUnterId(&obj, z.k506, z.sockelausfuehrung);
    return StepResult::Weiter;
}

StepResult Fusstabelle(C_ZELVARO_MASTERPO& obj, RunContext&, BlendenkorpusZustand& z) {
    const zelvaro_rules::Fuesse& fuesse = zelvaro_rules::FuesseVon(&obj);
    z.fussname = fuesse.name;
    z.fusshoehe = fuesse.hoehe;
    z.aufFuessen = z.fusshoehe >= obj.GetP1w().z;
    obj.DelLong(PID_WALL_HANGER_668);
    return StepResult::Weiter;
}

namespace {

// Feet and edge feet: connecting feet to a neighbour replace the feet article; the surcharge is booked whatever
// the article.
void Fuesse(C_ZELVARO_MASTERPO& obj, const BlendenkorpusZustand& z, double f) {
    const bool alu = z.fussname == kAlufuss;
    bool rechts = false;
    bool links = false;
    GetZelvaroUtil()->KorpusVerbindungsfussSituation(&obj, rechts, links, false);
    const std::string endung = rechts && links ? "_LR" : rechts ? "_R" : links ? "_L" : "";
    std::string artikel;
    if (!endung.empty()) {
        artikel = ZweiBereicheArtikel(&obj, (alu ? kZeileVerbindungsfuss : kZeileVerbindungsedgefuss) + endung,
                                      obj.GetDimX(), 0.0);
    } else {
        artikel = ZweiBereicheArtikel(&obj, alu ? kZeileFuesse : kZeileEdgefuss, obj.GetDimX(), 0.0);
    }
    zelvaro_rules::GeometrieKind(&obj, zelvaro_rules::kSlotSockel[0], zelvaro_rules::kSlotSockel[1],
                                 QvPoint3(obj.GetDimX(), obj.GetDimY(), obj.GetDimZ()), QvPoint3(0.0, 0.0, -f),
                                 artikel);
    const std::string aufpreis = ZweiBereicheArtikel(&obj, alu ? kZeileApFuesse : kZeileApEdge, obj.GetDimX(), 0.0);
    zelvaro_rules::AufpreisPosition(&obj, kSlotFuesse[0], kSlotFuesse[1],
                                    {.artikel = aufpreis, .besitzer = zelvaro_rules::Besitzer::Hoechstes,
                                     .leerBuchen = true});
}

// Bridge and blade: the start element of a run carries the whole run's child and surcharge.
void Reihe(C_ZELVARO_MASTERPO& obj, const BlendenkorpusZustand& z) {
    const QvLong option = z.fussname == zelvaro_rules::kBridge ? PID_PLINTH_OPTION_803 : PID_PLINTH_OPTION_893;
    if (!zelvaro_rules::IstReihenanfangMitOption(&obj, option)) return;
    const double breite = zelvaro_rules::ReihenlaengeMitOption(&obj, option);
    const std::string artikel = ZweiBereicheArtikel(&obj, z.fussname, breite, obj.GetDimY());
    if (artikel.empty()) {
        obj.RedBoxAddEntry(zelvaro_hint::kSockelOhneArtikel);
        return;
    }
    zelvaro_rules::GeometrieKind(&obj, zelvaro_rules::kSlotSockel[0], zelvaro_rules::kSlotSockel[1],
                                 QvPoint3(breite, obj.GetDimY(), obj.GetDimZ()), QvPoint3(0.0, 0.0, 0.0), artikel);
    zelvaro_rules::GestellAufpreis(&obj, kSlotReihe[0], kSlotReihe[1], artikel,
                                   QvPoint3(breite, obj.GetDimY(), z.fusshoehe), z.k506, z.sockelausfuehrung,
                                   z.fussname);
}

// The plain plinth under the full body; its note goes on the carcass's own article text.
void Sockel(C_ZELVARO_MASTERPO& obj) {
    zelvaro_rules::GeometrieKindWieElement(&obj, zelvaro_rules::kSlotSockel[0], zelvaro_rules::kSlotSockel[1],
                                           kSockel);
    const std::string artikel = ZweiBereicheArtikel(&obj, kZeileSockel, obj.GetDimX(), obj.GetDimY());
    zelvaro_rules::AufpreisPosition(&obj, kSlotSockel[0], kSlotSockel[1],
                                    {.artikel = artikel, .mitMassen = false,
                                     .besitzer = zelvaro_rules::Besitzer::Hoechstes, .leerBuchen = true});
    ClTools::ErpPelmarPutAdditonalArticleText(&obj, zelvaro_rules::MakerGlobalText(&obj, kSockelHinweis), nullptr);
}

}  // namespace

StepResult FuesseUndSockel(C_ZELVARO_MASTERPO& obj, RunContext&, BlendenkorpusZustand& z) {
    if (!z.aufFuessen) return StepResult::Weiter;
    if (z.fussname != kAlufuss && z.fussname != kSockel && z.sockelausfuehrung == zelvaro_rules::kAusfuehrungAlu) {
        obj.RedBoxAddEntry(zelvaro_hint::kAluMitSonderfuss);
    }
    if (z.fussname == kAlufuss || z.fussname == kEdgefuss) {
        Fuesse(obj, z, z.fusshoehe);
    } else if (z.fussname == zelvaro_rules::kBridge || z.fussname == zelvaro_rules::kBlade) {
        Reihe(obj, z);
    } else {
        Sockel(obj);
    }
    return StepResult::Weiter;
}

// A box from the floor under the feet to the top; a carcass on its feet outside a combination stands on them.
StepResult FusskontaktUndHub(C_ZELVARO_MASTERPO& obj, RunContext&, BlendenkorpusZustand& z) {
    const double f = z.aufFuessen ? z.fusshoehe : 0.0;
    CClPolygonHelper::MOQuader02(&obj, 0.0, 0.0, -f, obj.GetDimX(), obj.GetDimY(), obj.GetDimZ() + f, true);
    const CPO_QV* po = obj.GetPOFromLO();
    const bool kombination = zelvaro_rules::IsCombinationMaster(po);
    if (!kombination && f != 0.0 && f >= obj.GetP1w().z) obj.SetPosZ(f);
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::blendenkorpus
