// The TV-holder property objects: the holder mounted on a carcass or its duct insert, and the free-standing holder
// that needs a passage through the top plate of its element. Each carries the state of the option (1: holder,
// 2: cable opening without holder), its labels, the holder and colour positions for the order and their article
// texts. Neither Run is traced: an exception reaches the host.
#include <string>

#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/equipment/Kabelausstattung.h"
#include "rules/pipelines/families/tvholder/TVHalterZustand.h"

namespace zelvaro_pipelines {

namespace {

using zelvaro_rules::Aufpreis;
using zelvaro_rules::AufpreisPosition;
using zelvaro_rules::GeometrieKindWieElement;
using zelvaro_rules::MakerGlobalText;
using zelvaro_rules::SchalterLong;
using zelvaro_rules::kSchalterAufpreis;
using zelvaro_rules::kSchalterTVHalter;

constexpr QvLong kHalter = 1;
constexpr QvLong kKabeloeffnung = 2;

// Model requests a duct insert hands to its holder.
constexpr QvLong kAnfrageVesa = 3;
constexpr QvLong kAnfrageStand = 4;

constexpr QvLong kOptionFarbe = 591;
constexpr QvLong kOptionFreiPosition = 535;
// Search depth for the duct inserts under the highest planning object.
constexpr QvLong kEinsatzSuchtiefe = 8;


using Halterzustand = TVHalterablauf::Zustand;

CPO_QV* Hoechstes(CPO_QV* obj) { return ClTools::SearchHighestPo(obj, 1, false, false, false); }

// A catalogue option the holder reads for this pass only: its key is an object key just while it is read.
std::string FluechtigeOption(CPO_QV* halter, QvLong option, QvLong& key) {
    key = zelvaro_rules::OptionsKey(halter, option);
    const std::string wert = ClTools::GetAusf_Von_VI_Mit_DaModellNr(halter, option, key, true, false, "", false);
    zelvaro_rules::KeyEntfernen(halter, key);
    return wert;
}

std::string Positionswert(CPO_QV* halter) {
    return CQvInfoCenter::BgApDataTableGetInfoValue(halter, FN_ZELVARO_TV_HALTER_POSITION_S, "", 0);
}

Aufpreis Einzelposition(const std::string& artikel) {
    return Aufpreis{.artikel = artikel, .leerBuchen = true};
}

StepResult Herkunft(C_ZELVARO_CL& e, RunContext& context) {
    context.manufacturer = zelvaro_rules::ManufacturerOf(&e);
    context.program = zelvaro_rules::ProgramOf(&e);
    return StepResult::Weiter;
}

StepResult KontaktboxHalter(C_ZELVARO_CL& e, RunContext&) {
    zelvaro_rules::KontaktboxMitMassen(&e, CLASS_EIGENSCH_TVHALTER);
    return StepResult::Weiter;
}

// A holder asked to be the only placed one makes every other mounted holder of its top object give up its state.
StepResult Positionspruefung(C_ZELVARO_CL& e, RunContext&) {
    if (e.GetLongLocal(PID_TV_HOLDER_CHECK_RUN, 0) != 0 &&
        e.RunCounterGetRunCounterThisSession() > zelvaro_rules::kKurzeAnlauflaeufe) {
        GetZelvaroUtil()->TVHalterPositionenCheck(&e);
    }
    return StepResult::Weiter;
}

// The object that carries the request the holder reads inherited: the nearest of its ancestors that has it.
CPO_QV* AnfrageTraeger(CPO_QV* halter) {
    for (CPO_QV* o = halter; o != nullptr; o = o->GetParentLO()) {
        if (o->ExistsLongLocal(PID_TV_HOLDER_REQUEST)) return o;
    }
    return nullptr;
}

// A model request of the duct insert makes the holder a placed holder of that model; every request is consumed
// once read, on the insert that carries it, so that another insert's request waits for its own holder.
StepResult Modellanfrage(C_ZELVARO_CL& e, RunContext&) {
    const QvLong anfrage = e.GetLongGlobal(PID_TV_HOLDER_REQUEST, -1, 0);
    if (anfrage < 0) return StepResult::Weiter;
    if (anfrage == kAnfrageVesa || anfrage == kAnfrageStand) {
        e.AddLong(PID_TV_HOLDER_STATE, kHalter, true);
        e.AddString(PID_TV_HOLDER_MODEL, anfrage == kAnfrageVesa ? "VESA400" : "QLMSTAND", true);
    }
    CSearchLOList einsaetze;
    if (CPO_QV* oben = Hoechstes(&e)) einsaetze.SearchKey(oben, CLASS_EIGENSCH_KABELKANAL_INSERT, kEinsatzSuchtiefe);
    CPO_QV* traeger = AnfrageTraeger(&e);
    for (QvLong i = 0; i < einsaetze.GetLOCount(); ++i) {
        if (einsaetze.GetLO(i) == traeger) traeger->DelLong(PID_TV_HOLDER_REQUEST);
    }
    return StepResult::Weiter;
}

StepResult Farboption(C_ZELVARO_CL& e, RunContext&, Halterzustand& z) {
    z.farbe = FluechtigeOption(&e, kOptionFarbe, z.farbKey);
    return StepResult::Weiter;
}

// The custom colour of a holder in the program that prices it: the colour line (finish name and colour code) as
// the holder position's article text, with the colour's price unless the catalogue switches the surcharge off for
// that colour; the colour article goes into the slot the holder's class gives it.
void Wunschfarbe(C_ZELVARO_CL& e, CPO_QV* halterposition, const Halterzustand& z, QvLong erste, QvLong zweite) {
    const std::string finish = zelvaro_rules::MakerText(Qv2String(z.farbKey), zelvaro_rules::kTexteFinishGroups);
    std::string zeile = finish + ": " + GetZelvaroUtil()->GetColorCodeText4Print(z.farbe, z.farbKey);
    const QvLong ohneAufpreis = SchalterLong(&e, z.farbe, zelvaro_rules::kSchalterTVHalterOhneAufpreis);
    if (ohneAufpreis != 1) {
        const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, zelvaro_rules::kZeileTVHalterWunschfarbe, 0.0, 0.0);
        Aufpreis farbe = Einzelposition(artikel);
        farbe.besitzerGuid = halterposition->GetGUID();
        AufpreisPosition(&e, erste, zweite, farbe);
        zeile += zelvaro_rules::PreisText(zelvaro_rules::ArtikelPreis(&e, artikel));
    }
    ClTools::ErpPelmarPutAdditonalArticleText(halterposition, zeile, nullptr);
}

void MontierterHalter(C_ZELVARO_CL& e, const RunContext& context, const Halterzustand& z) {
    const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, "TvHalter", e.GetDimX(), e.GetDimZ());
    const std::string modell = e.GetStringLocal(PID_TV_HOLDER_MODEL, "");
    GeometrieKindWieElement(&e, 20, 11, artikel);
    GeometrieKindWieElement(&e, 21, 12, modell);
    CPO_QV* position = AufpreisPosition(&e, 102, 12131, Einzelposition(artikel));
    Aufpreis adapter = Einzelposition("AP" + modell);
    adapter.besitzer = zelvaro_rules::Besitzer::Hoechstes;
    AufpreisPosition(&e, 103, 12132, adapter);
    if (position == nullptr) return;
    ClTools::ErpPelmarPutAdditonalArticleText(position, MakerGlobalText(&e, "txttvmount") + " " + modell,
                                              nullptr);
    const std::string stelle = Positionswert(&e);
    if (!stelle.empty()) {
        position->AddString(HOST_ID_POSITION_VERSION_TEXT,
                            MakerGlobalText(&e, "txt_TVHALTERUNGPOS") +
                                MakerGlobalText(&e, stelle),
                            true);
    }
    // Only the panel carcasses price a custom holder colour.
    if (zelvaro_lines::IsProgramOf(zelvaro_lines::kVeld, context.program)) Wunschfarbe(e, position, z, 782, 212);
    e.AddKey(PID_TV_HOLDER);
    zelvaro_rules::KontaktboxMitMassen(&e, PID_TV_HOLDER);
    const std::string groesse = e.GetStringLocal(PID_TV_HOLDER, "");
    if (!groesse.empty()) GeometrieKindWieElement(&e, 20, 12, groesse);
}

void MontierteKabeloeffnung(C_ZELVARO_CL& e) {
    const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, "Kabeldurchlass", e.GetDimX(), e.GetDimZ());
    GeometrieKindWieElement(&e, 20, 11, artikel);
    Aufpreis oeffnung = Einzelposition(artikel);
    oeffnung.besitzer = zelvaro_rules::Besitzer::Hoechstes;
    AufpreisPosition(&e, 102, 12131, oeffnung);
    const std::string stelle = Positionswert(&e);
    if (stelle.empty()) return;
    const std::string text = MakerGlobalText(&e, "txt_KABELOEFFNUNGPOS") + " " +
                             MakerGlobalText(&e, stelle) +
                             zelvaro_rules::PreisText(zelvaro_rules::ArtikelPreis(artikel));
    ClTools::ErpPelmarPutAdditonalArticleText(&e, text, nullptr);
}

StepResult MontierterZustand(C_ZELVARO_CL& e, RunContext& context, Halterzustand& z) {
    const QvLong zustand = e.GetLongLocal(PID_TV_HOLDER_STATE, 0);
    if (zustand == kHalter) MontierterHalter(e, context, z);
    if (zustand == kKabeloeffnung) MontierteKabeloeffnung(e);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Halterzustand> kMontiert[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Herkunft", &Herkunft},                                                     // 1
    {"Kontaktbox", &KontaktboxHalter},                                           // 2
    {"Positionspruefung", &Positionspruefung},                                   // 3
    {"Modellanfrage", &Modellanfrage},                                           // 4
    {"Farboption", &Farboption},                                                 // 5
    {"Zustand", &MontierterZustand},                                             // 6-8
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 8
};

// ----- Free-standing holder ----------------------------------------------------------------------------------------

StepResult WeltpunktMerken(C_ZELVARO_CL& e, RunContext&) {
    GetZelvaroUtil()->SaveCurrentWorldPosition(&e);
    return StepResult::Weiter;
}

StepResult FreiBasis(C_ZELVARO_CL& e, RunContext& context, Halterzustand& z) {
    e.C_ZELVARO_CL::Run();
    Herkunft(e, context);
    z.bewegt = GetZelvaroUtil()->IsObjectMoved(&e);
    e.FeatureDelFeature(FN_ZELVARO_DURCHLASSPOSITION_X_D);
    return StepResult::Weiter;
}

// A LUMBRA lowboard with a drawer front leaves no room for the holder's passage.
bool LumbraSchubladenfront(CPO_QV* oben) {
    if (oben == nullptr) return false;
    if (!zelvaro_lines::IsProgramOf(zelvaro_lines::kLumbra, zelvaro_rules::ProgramOf(oben))) return false;
    return HatSchubladenfront(oben);
}

bool Gestapelt(C_ZELVARO_CL& e) { return e.F_GL(FN_ZELVARO_IST_GESTAPELT_L, 0, 0) != 0; }

StepResult Umgebung(C_ZELVARO_CL& e, RunContext&, Halterzustand& z) {
    z.kontaktOben = GetZelvaroUtil()->DurchlassHatKontaktNachOben(&e);
    if (e.F_GL(FN_ZELVARO_KABELOEFFNUNG_STANDARD_L, 0, 0) != 0) GeometrieKindWieElement(&e, 23, 17, "AP-LQ-CA");
    z.schubladenfront = LumbraSchubladenfront(Hoechstes(&e));
    if (!z.kontaktOben && !z.schubladenfront) {
        const QvLong nurOeffnung =
            CQvInfoCenter::BgApDataTableGetInfoValue(&e, FN_ZELVARO_TVHALTER_NUR_KABELOEFFNUNG_L, QvLong{0}, 0);
        if (nurOeffnung == 0 && !Gestapelt(e)) zelvaro_rules::KontaktboxMitMassen(&e, CLASS_EIGENSCH_TVHALTER_FREI);
        zelvaro_rules::KontaktboxMitMassen(&e, PID_TV_HOLDER_POLY);
    }
    return StepResult::Weiter;
}

// The unit above carries a placed holder: the free holder becomes the cable opening for its cables and marks
// that it did so by itself; it gives the state up again only once the unit above no longer holds one.
StepResult HalterDarueber(C_ZELVARO_CL& e, RunContext&, Halterzustand& z) {
    if (z.kontaktOben && !z.bewegt) e.DelLong(PID_TV_HOLDER_STATE);
    const CQxStringDataTable* oben = zelvaro_rules::TableOf(Hoechstes(&e), Nachbarn_oben);
    CPO_QV* darueber = zelvaro_rules::RowsOf(oben) > 0 ? GetQvMc()->SearchLObyGuid(oben->GetString(0, 0, ""), -1)
                                                      : nullptr;
    const bool halterOben = darueber != nullptr && GetZelvaroUtil()->HatTVHalter(darueber);
    if (halterOben) {
        // A state 2 already set stays as it is, so that the holder does not fall back while the unit above
        // still holds its holder.
        if (e.GetLongLocal(PID_TV_HOLDER_STATE, 0) != kKabeloeffnung) {
            e.AddLong(PID_TV_HOLDER_STATE, kKabeloeffnung, true);
            e.AddLong(PID_TV_HOLDER_PLACED, 1, true);
        }
    } else if (e.GetLongLocal(PID_TV_HOLDER_PLACED, 0) == 1) {
        e.AddLong(PID_TV_HOLDER_STATE, 0, true);
        e.DelLong(PID_TV_HOLDER_PLACED);
    }
    return StepResult::Weiter;
}

void FreierHalter(C_ZELVARO_CL& e, RunContext& context, Halterzustand& z) {
    CPO_QV* oben = Hoechstes(&e);
    z.farbe = FluechtigeOption(&e, kOptionFarbe, z.farbKey);
    FluechtigeOption(&e, kOptionFreiPosition, z.key535);
    const std::string modell = e.GetStringLocal(PID_TV_HOLDER_MODEL, "");
    if (!Gestapelt(e) && !z.schubladenfront) {
        e.F_SS(FN_ZELVARO_BEARBEITUNG_ID_S, "BEARB_1");
        e.F_SD(FN_ZELVARO_DURCHLASSPOSITION_X_D, e.GetPosX() + e.GetDimX() * 0.5);
        e.F_SS(FN_ZELVARO_KABELOEFFNUNG_STANDARD_L, "");
        std::string artikel = e.F_GS(FN_ZELVARO_TVHALTER_ARTNR_S, "", 0);
        const double hoehe = oben != nullptr ? oben->GetDimZ() : 0.0;
        if (artikel.empty()) artikel = zelvaro_rules::ZweiBereicheArtikel(&e, "TvHalterFrei", e.GetDimX(), hoehe);
        GeometrieKindWieElement(&e, 20, 11, artikel);
        GeometrieKindWieElement(&e, 21, 12, modell + "_FREI");
        CPO_QV* position = AufpreisPosition(&e, 102, 12131, Einzelposition(artikel));
        if (position != nullptr) {
            position->DelString(HOST_ID_OWNER_GUID);
            zelvaro_rules::OptionSetzen(position, z.key535, modell);
            if (zelvaro_lines::IsProgramOf(zelvaro_lines::kVeld, context.program)) {
                if (oben != nullptr) GetZelvaroUtil()->SetQKTopDeckProperty(oben, z.farbe);
                Wunschfarbe(e, position, z, 7912, 4567);
            }
            if (SchalterLong(&e, kSchalterTVHalter, kSchalterAufpreis) != 0) {
                position->AddString(HOST_ID_OWNER_GUID, zelvaro_rules::GuidDesHoechstenObjekts(&e), true);
            }
            const std::string stelle = Positionswert(&e);
            if (!stelle.empty() && e.F_GL(FN_ZELVARO_DORSK_L, 0, 0) == 0) {
                position->AddString(HOST_ID_POSITION_VERSION_TEXT,
                                    MakerGlobalText(&e, "txt_TVHALTERUNGPOS") + " " +
                                        MakerGlobalText(&e, stelle) + " (" + modell + ")",
                                    true);
            }
        }
    }
    if (!Gestapelt(e)) {
        e.AddKey(PID_TV_HOLDER);
        zelvaro_rules::KontaktboxMitMassen(&e, PID_TV_HOLDER);
        const std::string groesse = e.GetStringLocal(PID_TV_HOLDER, "");
        if (!groesse.empty()) GeometrieKindWieElement(&e, 54, 782, groesse);
    }
}

void FreieKabeloeffnung(C_ZELVARO_CL& e) {
    e.F_SS(FN_ZELVARO_KABELOEFFNUNG_STANDARD_L, "");
    e.F_SS(FN_ZELVARO_BEARBEITUNG_ID_S, "BEARB_2");
    const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, "Kabeldurchlass", e.GetDimX(), e.GetDimZ());
    e.F_SD(FN_ZELVARO_DURCHLASSPOSITION_X_D, e.GetPosX() + e.GetDimX() * 0.5);
    const bool automatisch = e.GetLongLocal(PID_TV_HOLDER_PLACED, 0) == 1;
    GeometrieKindWieElement(&e, 20, 11, automatisch ? artikel + "_TV" : artikel);
}

StepResult FreierZustand(C_ZELVARO_CL& e, RunContext& context, Halterzustand& z) {
    const QvLong zustand = e.GetLongLocal(PID_TV_HOLDER_STATE, 0);
    if (e.ExistsLongLocal(PID_TV_HOLDER_STATE) && zustand == 0) e.F_SL(FN_ZELVARO_KABELOEFFNUNG_STANDARD_L, 0);
    e.FeatureDelFeature(FN_ZELVARO_BEARBEITUNG_ID_S);
    e.FeatureDelFeature(FN_ZELVARO_DURCHLASSPOSITION_X_D);
    if (const CPO_QV* oben = Hoechstes(&e)) e.F_SD(FN_ZELVARO_KORPUSHOEHE_DZ_D, oben->GetDimZ());
    if (zustand == kHalter) FreierHalter(e, context, z);
    if (zustand == kKabeloeffnung) FreieKabeloeffnung(e);
    e.AddLong(PID_PROPERTY_POSITION, zustand, true);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Halterzustand> kFrei[] = {
    {"Weltpunkt", &WeltpunktMerken},            // 1
    {"Basis", &FreiBasis},                      // 2-3
    {"Umgebung", &Umgebung},                    // 4-7
    {"Positionspruefung", &Positionspruefung},  // 8
    {"HalterDarueber", &HalterDarueber},        // 9-10
    {"Zustand", &FreierZustand},                // 11-14
    {"Kinder", &Kinder<C_ZELVARO_CL>},          // 14
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL, Halterzustand> TVHalterablauf::Steps<C_ZELVARO_CL>() {
    return kMontiert;
}

template <>
StepTable<C_ZELVARO_CL, Halterzustand> TVHalterFreiablauf::Steps<C_ZELVARO_CL>() {
    return kFrei;
}

}  // namespace zelvaro_pipelines
