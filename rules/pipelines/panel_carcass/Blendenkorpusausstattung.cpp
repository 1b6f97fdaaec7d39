// What the panel carcass carries: the accent colour of a FYRON fireplace flap, the cable duct behind it, the room
// divider, the wall hanger of a carcass that does not stand on its feet, the free TV holder's fitting values and
// placeholder, and the clearance an EMBRIX fireplace insert needs.
#include <cmath>
#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/panel_carcass/Blendenkorpusablauf.h"

namespace zelvaro_pipelines::blendenkorpus {

namespace {

using zelvaro_rules::kSuchtiefe;

const std::string kZeileKabelkanal = "KABELKANAL";
const std::string kZeileWandhaenger = "WANDHAENGER";
const std::string kEndungKabelkanal = "_KK";
const std::string kRaumteilerMit = "RT_mit";
const std::string kZeileTVHalter = "TVHALTER_OHNEKK";
const std::string kFussgestell = "FUSSGESTELL";
const std::string kRaumteilerFussgestell = "RAUMTEILER-FUSSGESTELL";
const std::string kFreiEndung = "_FREI";
const std::string kZeileTVHalterArtikel = "TvHalter";
const std::string kTextTVHalterPosition = "txt_TVHALTER_POS_VELD";
const std::string kTextKabeloeffnung = "txt_KABELOEFFNUNG_POS";
const std::string kDeckplattentabelle = "DPL";
constexpr QvLong kKabeloeffnung = 2;

// Line the wall-hanger article is logged under.
constexpr QvLong kLogZeile = 564;

// Slots.
constexpr QvLong kSlotKabelkanal[] = {102, 12133};
constexpr QvLong kSlotWandhaenger[] = {102, 12134};
constexpr QvLong kSlotTVHalter[] = {34536, 23556};

// A room divider may reach 1279 high.
constexpr double kRaumteilerHoehe = 1279.0;

// Wall-hanger sizes: the catalogue's rows know the carcass widths 630 and 1575 and the heights 420, 1260, 1890.
constexpr double kTiefeRaumteiler = 497.0;
constexpr double kTiefeFlach = 356.0;
constexpr double kBreiteSchmal = 315.0;
constexpr double kBreite630 = 630.0;
constexpr double kBreite1575 = 1575.0;
constexpr double kHoehe420 = 420.0;
constexpr double kHoehe1260 = 1260.0;
constexpr double kHoehe1890 = 1890.0;

// A free TV holder stands this far in front of the fitting.
constexpr double kTVHalterVersatz = 121.0;
constexpr QvLong kTVHalterFrei = 1;

// Compare results of ZelvaroUtil::CompareNum.
constexpr short kGleich = 0;
constexpr short kGroesser = 1;

short Vergleich(double a, double b) { return GetZelvaroUtil()->CompareNum(a, b, zelvaro_rules::kToleranz); }

bool Gueltig(const CPO_QV* obj) { return obj->GetLongLocal(PID_BEING_DELETED, 0) != 1; }

// A position of this carcass, sized as the carcass, owned by its highest object.
CPO_QV* Position(CPO_QV* obj, const QvLong (&slot)[2], const std::string& artikel) {
    return zelvaro_rules::AufpreisPosition(obj, slot[0], slot[1],
                                           {.artikel = artikel, .mitMassen = false,
                                            .besitzer = zelvaro_rules::Besitzer::Hoechstes, .leerBuchen = true});
}

}  // namespace

// A FYRON carcass carries no cable duct; its accent colour and price group come from its first flap.
StepResult FyronFarbe(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    obj.DelKey(PID_CABLE_DUCT);
    CSearchLOList klappen;
    klappen.SearchKey(&obj, CLASS_KLAPPE_FYRON, kSuchtiefe);
    if (klappen.GetLOCount() == 0) return StepResult::Weiter;
    const std::string farbe = klappen.GetLO(0)->GetStringGlobal(context.finishKey, "", 0);
    obj.AddLong(HOST_ID_PRICE_GROUP, CQvInfoCenter::ProgInfoGetPriceGroup(context.manufacturer, context.program, "", farbe),
                true);
    obj.F_SS(FN_ZELVARO_ALTERNATIV_AKZENT_PRUEFWERT_S, farbe);
    return StepResult::Weiter;
}

StepResult Kabelkanal(C_ZELVARO_MASTERPO& obj, RunContext&, BlendenkorpusZustand& z) {
    const std::string ausfuehrung =
        zelvaro_rules::GlobalschalterText(&obj, CTP_ZELVARO_KABELKANAL_AUSF_S, z.kabelkanalVariante);
    obj.F_SS(CTP_ZELVARO_KABELKANAL_SUFFIX_S,
             zelvaro_rules::GlobalschalterText(&obj, CTP_ZELVARO_KABELKANAL_SUFFIX_S, z.kabelkanalVariante));
    GetZelvaroUtil()->SetzeTVHalterInfo(&obj);
    GetZelvaroUtil()->SetzePowerStationInfo(&obj);
    if (z.kabelkanalVariante == 1) {
        Position(&obj, kSlotKabelkanal,
                 zelvaro_rules::ZweiBereicheArtikel(&obj, kZeileKabelkanal, obj.GetDimX(), obj.GetDimY()));
    }
    zelvaro_rules::TextUnterId(&obj, z.k507, ausfuehrung);
    return StepResult::Weiter;
}

// A room divider may reach 1279 high; a wall-hung one needs a valid position below.
StepResult Raumteiler(C_ZELVARO_MASTERPO& obj, RunContext&, BlendenkorpusZustand& z) {
    const QvLong rd = obj.GetLongGlobal(PID_ROOM_DIVIDER, 0, 0);
    const bool ok = z.aufFuessen || GetZelvaroUtil()->PruefeRaumteilerPositionUnten(&obj);
    zelvaro_rules::TextUnterId(&obj, z.k508,
                               zelvaro_rules::GlobalschalterText(&obj, CTP_ZELVARO_RAUMTEILER_AUSF_S, rd));
    if (rd > 0) {
        GetZelvaroUtil()->SetRaumteiler(&obj);
        if (obj.GetP5w().z > kRaumteilerHoehe) {
            obj.RedBoxAddEntry(zelvaro_hint::kRaumteilerZuHoch);
        } else if (!ok) {
            obj.RedBoxAddEntry(zelvaro_hint::kRaumteilerPositionUnten);
        }
    }
    return StepResult::Weiter;
}

// The wall hanger of a carcass that does not stand on its feet, sized by the catalogue's carcass widths and heights.
StepResult Wandhaenger(C_ZELVARO_MASTERPO& obj, RunContext&, BlendenkorpusZustand& z) {
    if (z.aufFuessen) return StepResult::Weiter;
    double wx = obj.GetDimX();
    double wy = obj.GetDimY();
    double wz = obj.GetDimZ();
    if (Vergleich(obj.GetDimY(), kTiefeRaumteiler) == kGleich) {
        wx = Vergleich(obj.GetDimX(), kBreite630) == kGroesser ? kBreite1575 : kBreite630;
    }
    if (Vergleich(obj.GetDimY(), kTiefeFlach) == kGleich) {
        const bool hoeher420 = Vergleich(obj.GetDimZ(), kHoehe420) == kGroesser;
        if (Vergleich(obj.GetDimX(), kBreiteSchmal) == kGleich) {
            wx = obj.GetDimX();
            wz = Vergleich(obj.GetDimZ(), kHoehe1260) == kGroesser ? kHoehe1890 : kHoehe1260;
        }
        if (Vergleich(obj.GetDimX(), kBreite630) == kGleich) {
            wz = hoeher420 ? kHoehe1260 : kHoehe420;
            wx = kBreite630;
        }
        if (Vergleich(obj.GetDimX(), kBreite630) == kGroesser) {
            wz = hoeher420 ? kHoehe1260 : kHoehe420;
            wx = kBreite1575;
        }
    }
    if (!GetZelvaroUtil()->PruefeWandhaengerStapelsituation(&obj) ||
        zelvaro_rules::TextGeerbt(&obj, z.k508) == kRaumteilerMit) {
        return StepResult::Weiter;
    }
    if (z.fyron) {
        wx = kBreite1575;
        wz = kHoehe420;
        wy = kTiefeRaumteiler;
    }
    const std::string zeile = kZeileWandhaenger + (z.kabelkanalVariante == 1 ? kEndungKabelkanal : "");
    const std::string artikel = zelvaro_rules::DreiBereicheArtikel(&obj, zeile, wx, wy, wz);
    Position(&obj, kSlotWandhaenger, artikel);
    LogCLFStamp2(0, kLogZeile, "C_ZELVARO_BLENDENKORPUS::Run", "wh aufp: %s", artikel.c_str());
    obj.AddLong(PID_WALL_HANGER_668, 1, true);
    return StepResult::Weiter;
}

// A placed free TV holder moves the fitting forward; a charger that must not share the element with one says so.
StepResult TVHalterWerte(C_ZELVARO_MASTERPO& obj, RunContext&) {
    obj.F_SD(FN_ZELVARO_FITTING_DIFFERENZ_DY_D, 0.0);
    obj.F_SS(FN_ZELVARO_FITTING_KK_FREI_BGAP_SUFFIX_S, "");
    CSearchLOList halter;
    halter.SearchKey(&obj, CLASS_EIGENSCH_TVHALTER_FREI, kSuchtiefe);
    bool platziert = false;
    for (QvLong i = 0; i < halter.GetLOCount(); ++i) {
        const CPO_QV* h = halter.GetLO(i);
        if (!Gueltig(h)) continue;
        const QvLong zustand = h->GetLongLocal(PID_TV_HOLDER_STATE, 0);
        if (zustand != 0) platziert = true;
        if (zustand == kTVHalterFrei) {
            obj.F_SD(FN_ZELVARO_FITTING_DIFFERENZ_DY_D, kTVHalterVersatz);
            obj.F_SS(FN_ZELVARO_FITTING_KK_FREI_BGAP_SUFFIX_S, kFreiEndung);
        }
    }
    CSearchLOList ladegeraete;
    ladegeraete.SearchKey(&obj, CLASS_TARVO_EIGENSCH_LADRIX, kSuchtiefe);
    for (QvLong i = 0; i < ladegeraete.GetLOCount(); ++i) {
        CPO_QV* l = ladegeraete.GetLO(i);
        const QvLong nichtMitHalter =
            CQvInfoCenter::BgApDataTableGetInfoValue(l, FN_ZELVARO_LADRIX_NICHT_MIT_TVHALTER_L, QvLong{0}, 0);
        if (nichtMitHalter != 0 && Gueltig(l) && GetZelvaroUtil()->LadrixAktiv(l) && platziert) {
            obj.RedBoxAddEntry(zelvaro_hint::kLadegeraetMitTVHalter);
            break;
        }
    }
    return StepResult::Weiter;
}

// The placeholder of a free TV holder, where the catalogue has one and the carcass takes one without cable duct.
StepResult TVHalterPlatzhalter(C_ZELVARO_MASTERPO& obj, RunContext&, BlendenkorpusZustand& z) {
    const std::string artikel =
        zelvaro_rules::DreiBereicheArtikel(&obj, kZeileTVHalter, obj.GetDimZ(), obj.GetDimY(), obj.GetDimX());
    if (!artikel.empty() && GetZelvaroUtil()->PruefeTVHalterFreiPlatzierbarkeit(&obj) &&
        z.kabelkanalVariante == 0) {
        zelvaro_rules::GeometrieKindWieElement(&obj, kSlotTVHalter[0], kSlotTVHalter[1], kZeileTVHalter);
    }
    return StepResult::Weiter;
}

// An EMBRIX insert needs free space above, and below unless a foot frame carries it.
StepResult EmbrixAbstand(C_ZELVARO_MASTERPO& obj, RunContext&, BlendenkorpusZustand& z) {
    if (!z.embrix) return StepResult::Weiter;
    const bool unten = GetZelvaroUtil()->PruefeAbstandEmbrixUnten(&obj);
    const bool oben = GetZelvaroUtil()->PruefeAbstandEmbrixOben(&obj);
    const std::string aufstellart = obj.F_GS(FN_ZELVARO_ERP_AUFSTELLART_S, "");
    const bool aufGestell = aufstellart == kFussgestell || aufstellart == kRaumteilerFussgestell;
    if (!oben || (!unten && !aufGestell)) obj.RedBoxAddEntry(zelvaro_hint::kEmbrixAbstand);
    return StepResult::Weiter;
}

// The order texts of the free TV holders and cable openings; a holder in the middle of a carcass whose top plate is
// joined there (its "DPL" row at half the width marked 1) says so.
StepResult TVHalterTexte(C_ZELVARO_MASTERPO& obj, RunContext& context, BlendenkorpusZustand& z) {
    CSearchLOList halter;
    halter.SearchKey(ClTools::SearchHighestPo(&obj, 1, false, false, false), CLASS_EIGENSCH_TVHALTER_FREI, kSuchtiefe);
    for (QvLong i = 0; i < halter.GetLOCount(); ++i) {
        CPO_QV* h = halter.GetLO(i);
        if (!Gueltig(h)) continue;
        const QvLong zustand = h->GetLongLocal(PID_TV_HOLDER_STATE, 0);
        const std::string pos = CQvInfoCenter::BgApDataTableGetInfoValue(h, FN_ZELVARO_TV_HALTER_POSITION_S, "", 0);
        if (zustand == kTVHalterFrei) {
            const std::string titel = zelvaro_rules::MakerGlobalText(&obj, kTextTVHalterPosition);
            CQvInfoCenter::SetArtikel(
                context.manufacturer, context.program,
                zelvaro_rules::ZweiBereicheArtikel(&obj, kZeileTVHalterArtikel, obj.GetDimX(), obj.GetDimZ()), "");
            ClTools::ErpPelmarPutAdditonalArticleText(&obj, titel + pos, nullptr);
            const std::string endung =
                zelvaro_rules::GlobalschalterText(&obj, CTP_ZELVARO_KABELKANAL_SUFFIX_S, z.kabelkanalVariante);
            const CQxStringDataTable* tabelle = zelvaro_rules::VorhandeneTabelle(&obj, kDeckplattentabelle + endung);
            for (QvLong r = 0; r < zelvaro_rules::RowsOf(tabelle); ++r) {
                const bool mitte =
                    std::fabs(tabelle->GetDouble(0, r, 0.0) - obj.GetDimX() * 0.5) <= CQvMath3D::EpsilonMed;
                if (mitte && tabelle->Rows()[r].size() > 1 && tabelle->GetLong(1, r, 0) == 1) {
                    obj.RedBoxAddEntry(zelvaro_hint::kTVHalterUeberStoss);
                }
            }
        } else if (zustand == kKabeloeffnung) {
            ClTools::ErpPelmarPutAdditonalArticleText(
                &obj, zelvaro_rules::MakerGlobalText(&obj, kTextKabeloeffnung) + pos, nullptr);
        }
    }
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::blendenkorpus
