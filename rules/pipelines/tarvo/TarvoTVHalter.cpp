// The TARVO TV holder: the state rules shared with the holders of the other lines, and what the TARVO holder adds
// for the elements of every line, the stands and the OEM models: the stand's size polygon, the LUMBRA drawer that
// leaves no room for the holder, the holder polygons, the UVEN holder that places itself, the top deck, and for a
// placed holder its machining id and passage, its holder and mount-model articles, colour surcharge, owners, the
// wall-mount text and the position text, and the TV size.
#include <cassert>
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
#include "rules/pipelines/families/tvholder/TVHalterZustand.h"
#include "rules/pipelines/tarvo/TarvoAblaeufe.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines {

using namespace tvhalter;

namespace {

// The shared holder state with what the TARVO holder keeps beside it.
using TarvoHalter = TarvoTVHalterablauf::Zustand;

// The catalogue option of the top deck and the holder's colour.
constexpr QvLong kOptionDeck = 591;

const std::string kBearbeitungHalter = "BEARB_1";
const std::string kEmpfohlen = "#RECOMMENDED";
const std::string kZeileHalter = "TvHalter";
const std::string kZeileHalterBg = "TvHalter_BG";
const std::string kStaender = "QLMSTAND";
const std::string kVesa400 = "VESA400";
const std::string kStaenderArtikel = "K27M-600";
// Switch keys as the catalogue look-ups take them, made once.
const std::string kSchalterSuffix = "SUFFIX_TV_HALTER";
const std::string kSchalterSuffixId = "SUFFIX_TV_HALTER_ID";

// Children of a holder.
constexpr QvLong kGroesseErste = 54;
constexpr QvLong kGroesseZweite = 782;
// The size label of a VESA400 holder on a ZANTO stand stands this far back.
constexpr double kGroesseYZanto = 23.0;

bool Ist(const std::string& wert, std::initializer_list<const char*> liste) {
    for (const char* eintrag : liste) {
        if (wert == eintrag) return true;
    }
    return false;
}

bool Gestapelt(C_ZELVARO_CL& halter) { return halter.F_GL(FN_ZELVARO_IST_GESTAPELT_L, 0) != 0; }
bool Dorsk(const CPO_QV* obj) { return obj->F_GL(FN_ZELVARO_DORSK_L, 0) != 0; }

// Whether the holder is stacked and whether it is a DORSK holder are read once a pass: the holder's steps write
// neither (checked builds read them again where they are used).
StepResult Vorbereitung(C_ZELVARO_CL& halter, RunContext& context, TarvoHalter& t) {
    const StepResult weiter = Vorbereiten(halter, context, t);
    t.teilcode = halter.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "");
    context.model = halter.GetStringGlobal(PID_TV_HOLDER_MODEL, "", 0);
    t.gestapelt = Gestapelt(halter);
    t.dorsk = Dorsk(&halter);
    return weiter;
}

bool Gestapelt(C_ZELVARO_CL& halter, const TarvoHalter& z) {
    assert(z.gestapelt == Gestapelt(halter));
    (void)halter;
    return z.gestapelt;
}
bool Dorsk(C_ZELVARO_CL& halter, const TarvoHalter& z) {
    assert(z.dorsk == Dorsk(&halter));
    (void)halter;
    return z.dorsk;
}

// Stands show the TV size whatever the state.
StepResult Staender(C_ZELVARO_CL& halter, RunContext&, TarvoHalter& z) {
    if (!Ist(z.obenProgramm, {zelvaro_lines::kProgrammQELTA, zelvaro_lines::kProgrammKRELL})) return StepResult::Weiter;
    halter.AddKey(PID_TV_HOLDER);
    zelvaro_rules::KontaktboxMitMassen(&halter, PID_TV_HOLDER);
    const std::string groesse = halter.GetStringLocal(PID_TV_HOLDER, "");
    if (!groesse.empty()) zelvaro_rules::GeometrieKindWieElement(&halter, kGroesseErste, kGroesseZweite, groesse);
    return StepResult::Weiter;
}

// A LUMBRA element with a drawer ("SL") leaves no room for the holder itself.
StepResult SchubladeDarunter(C_ZELVARO_CL&, RunContext&, TarvoHalter& z) {
    if (z.oben == nullptr || !zelvaro_lines::IsProgramOf(zelvaro_lines::kLumbra, z.obenProgramm)) {
        return StepResult::Weiter;
    }
    if (HatSchubladenfront(z.oben)) z.schubladeDarunter = true;
    return StepResult::Weiter;
}

StepResult Polygone(C_ZELVARO_CL& halter, RunContext& context, TarvoHalter& z) {
    if (z.blockiert || z.schubladeDarunter) return StepResult::Weiter;
    if (CQvInfoCenter::BgApDataTableGetInfoValue(&halter, FN_ZELVARO_TVHALTER_NUR_KABELOEFFNUNG_L, QvLong{0}, 0) == 0 &&
        !Gestapelt(halter, z)) {
        zelvaro_rules::KontaktboxMitMassen(&halter, context.classId);
    }
    zelvaro_rules::KontaktboxMitMassen(&halter, PID_TV_HOLDER_POLY);
    return StepResult::Weiter;
}

// A UVEN holder with a part code places itself; it is processed as placed from the next pass on.
StepResult UvenHalter(C_ZELVARO_CL& halter, RunContext&, TarvoHalter& z) {
    if (z.zustand == kKeiner && zelvaro_lines::IsProgramOf(zelvaro_lines::kUven, z.obenProgramm) &&
        !z.teilcode.empty()) {
        halter.AddLong(PID_TV_HOLDER_STATE, kPlatziert, true);
    }
    return StepResult::Weiter;
}

StepResult Deck(C_ZELVARO_CL& halter, RunContext&, TarvoHalter& z) {
    if (z.zustand <= kKeiner) return StepResult::Weiter;
    z.key591 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&halter, kOptionDeck, false, false);
    zelvaro_rules::KeySetzen(&halter, z.key591);
    z.wert591 = ClTools::GetAusf_Von_VI_Mit_DaModellNr(&halter, kOptionDeck, z.key591, true, false, "", false);
    zelvaro_rules::KeyEntfernen(&halter, z.key591);
    GetZelvaroUtil()->SetQKTopDeckProperty(z.oben, z.wert591);
    return StepResult::Weiter;
}

// The holder article: the holder's own, else the catalogue's by the element's width and height.
std::string HalterArtikel(C_ZELVARO_CL& halter, const Zustand& z) {
    const std::string eigener = halter.F_GS(FN_ZELVARO_TVHALTER_ARTNR_S, "");
    if (!eigener.empty()) return eigener;
    const bool mitBg = Ist(z.obenProgramm, {zelvaro_lines::kProgrammDRSE, zelvaro_lines::kProgrammKDRS});
    const std::string& zeile = mitBg ? kZeileHalterBg : kZeileHalter;
    return zelvaro_rules::ZweiBereicheArtikel(&halter, zeile, z.oben->GetDimX(), z.oben->GetDimZ());
}

// DORSK holders name their mount model in the article: a stand "-600", VESA400 "-400"; a TARVO stand holder that
// is not a fixed article becomes the stand holder itself.
std::string ModellVariante(const std::string& artikel, const std::string& programm, const std::string& modell,
                           QvLong fest) {
    if (zelvaro_lines::IsProgramOf(zelvaro_lines::kTarvo, programm) && fest != 1) {
        return modell == kStaender ? kStaenderArtikel : artikel;
    }
    if (modell == kStaender) return artikel + "-600";
    if (modell == kVesa400) return artikel + "-400";
    return artikel;
}

void Besitzer(CPO_QV* position, const std::string& guid) {
    if (position != nullptr) position->AddString(HOST_ID_OWNER_GUID, guid, true);
}

// The custom colour of a TARVO holder: its text on the holder's position, with the surcharge's price unless the
// colour costs nothing.
void Wunschfarbe(C_ZELVARO_CL& halter, TarvoHalter& t) {
    zelvaro_rules::KeySetzen(t.halterKind, t.key591);
    std::string text = GetZelvaroUtil()->GetColorCodeText4Print(t.wert591, t.key591);
    if (zelvaro_rules::SchalterLong(&halter, t.wert591, zelvaro_rules::kSchalterTVHalterOhneAufpreis) != 1) {
        const std::string artikel =
            zelvaro_rules::ZweiBereicheArtikel(&halter, zelvaro_rules::kZeileTVHalterWunschfarbe, 0.0, 0.0);
        zelvaro_rules::AufpreisPosition(
            &halter, 456, 134,
            {.artikel = artikel, .besitzerGuid = t.halterKind->GetGUID(), .leerBuchen = true});
        text += zelvaro_rules::PreisText(zelvaro_rules::ArtikelPreis(&halter, artikel));
    }
    zelvaro_rules::TextUnterId(t.halterKind, t.key591, text);
}

// The wall mount of a UVEN holder as an article text of the element, with its price when it has one.
void Wandhalterung(C_ZELVARO_CL& halter, RunContext& context, CPO_QV* oben, const std::string& modell) {
    const double preis = zelvaro_rules::ArtikelPreis(&halter, modell);
    std::string text = context.Text("txttvwallmount") + " " + modell;
    if (preis > 0.0) {
        text += " (" + context.Text("tvhalterWallMountAP") + ": " +
                Qv2String(preis) + ",-)";
    }
    ClTools::ErpPelmarPutAdditonalArticleText(oben, text, nullptr);
}

StepResult PlatzierterHalter(C_ZELVARO_CL& halter, RunContext& context, TarvoHalter& z) {
    if (z.zustand != kPlatziert || Gestapelt(halter, z) || z.schubladeDarunter || z.oben == nullptr) {
        return StepResult::Weiter;
    }
    CPO_QV* oben = z.oben;
    const std::string& programm = context.program;

    halter.F_SS(FN_ZELVARO_BEARBEITUNG_ID_S, kBearbeitungHalter);
    halter.F_SD(FN_ZELVARO_DURCHLASSPOSITION_X_D, halter.GetPosX() + halter.GetDimX() * 0.5);
    halter.F_SS(FN_ZELVARO_KABELOEFFNUNG_STANDARD_L, "");

    std::string& modell = context.model;
    std::string artikel = HalterArtikel(halter, z);
    if (!z.teilcode.empty() && modell.empty()) modell = z.teilcode;
    const std::string obenArtikel = oben->GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    const QvLong suffixSchalter = zelvaro_rules::SchalterLong(&halter, kSchalterSuffix, obenArtikel);
    const QvLong fest = zelvaro_rules::SchalterLong(&halter, zelvaro_rules::kSchalterTVHalterFestartikel, obenArtikel);

    const bool dorsk = Dorsk(halter, z);
    if ((dorsk || programm == zelvaro_lines::kProgrammDRTO) &&
        !Ist(programm, {zelvaro_lines::kProgrammDROR, zelvaro_lines::kProgrammDRSE, zelvaro_lines::kProgrammKDRO,
                        zelvaro_lines::kProgrammKDRS})) {
        artikel = ModellVariante(artikel, programm, modell, fest);
    }
    if (!Ist(z.obenProgramm, {zelvaro_lines::kProgrammZANTO, zelvaro_lines::kProgrammPLOMI}) && !artikel.empty()) {
        zelvaro_rules::GeometrieKindWieElement(&halter, 20, 11, artikel);
    }
    if (!zelvaro_lines::IsProgramOf(zelvaro_lines::kZanto, z.obenProgramm) && oben->F_GL(FN_ZELVARO_DORSK_L, 0) == 1) {
        modell = oben->F_GS(FN_ZELVARO_TVHALTER_ARTNR_S, "");
    }
    zelvaro_rules::GeometrieKindWieElement(&halter, 21, 12, modell);

    if (suffixSchalter > 0) {
        QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&halter, suffixSchalter, false, false);
        const std::string suffix =
            zelvaro_rules::SchalterText(&halter, kSchalterSuffixId, zelvaro_rules::TextGeerbt(oben, key, ""));
        if (!suffix.empty()) artikel += "-" + suffix;
    }

    const std::string halterArtikel =
        programm == zelvaro_lines::kProgrammDRSE
            ? zelvaro_rules::ZweiBereicheArtikel(&halter, kZeileHalter, oben->GetDimX(), oben->GetDimZ())
            : artikel;
    z.halterKind = zelvaro_rules::AufpreisPosition(&halter, 102, 12131, {.artikel = halterArtikel, .leerBuchen = true});
    if (z.halterKind == nullptr) return StepResult::Weiter;
    z.halterKind->DelString(HOST_ID_OWNER_GUID);
    halter.F_SS(FN_ZELVARO_AUSWERTOBJEKT_GUID, z.halterKind->GetGUID());
    if (fest == 0) {
        z.modellKind = zelvaro_rules::AufpreisPosition(&halter, 103, 12132, {.artikel = modell, .leerBuchen = true});
    }

    const std::string obenGuid = oben->GetGUID();
    if (!dorsk && Ist(programm, {zelvaro_lines::kProgrammVESK, zelvaro_lines::kProgrammLUMB,
                                 zelvaro_lines::kProgrammLUM1, zelvaro_lines::kProgrammPRAV,
                                 zelvaro_lines::kProgrammKDRO, zelvaro_lines::kProgrammKDRS})) {
        Besitzer(z.modellKind, obenGuid);
        Besitzer(z.halterKind, obenGuid);
    }
    if (dorsk ||
        Ist(programm, {zelvaro_lines::kProgrammTARVO, zelvaro_lines::kProgrammDROR, zelvaro_lines::kProgrammDRSE})) {
        Besitzer(z.modellKind, obenGuid);
    }

    if (zelvaro_lines::IsProgramOf(zelvaro_lines::kTarvo, programm)) Wunschfarbe(halter, z);

    if (zelvaro_rules::SchalterLong(&halter, zelvaro_rules::kSchalterTVHalter, zelvaro_rules::kSchalterAufpreis) != 0) {
        Besitzer(z.halterKind, obenGuid);
    }
    if (zelvaro_rules::SchalterLong(&halter, "WALLMOUNT", zelvaro_rules::kSchalterAufpreis) != 0 && fest == 0) {
        Besitzer(z.modellKind, obenGuid);
    }

    if (zelvaro_lines::IsProgramOf(zelvaro_lines::kUven, programm)) {
        Besitzer(z.modellKind, obenGuid);
        Besitzer(z.halterKind, obenGuid);
        Wandhalterung(halter, context, oben, modell);
    }

    const std::string position =
        CQvInfoCenter::BgApDataTableGetInfoValue(&halter, FN_ZELVARO_TV_HALTER_POSITION_S, "", 0);
    if (!position.empty() && !dorsk) {
        z.halterKind->AddString(HOST_ID_PRINT_TEXT,
                                context.Text("txt_TVHALTERUNGPOS") + " " +
                                    context.Text(position) + " (" +
                                    halter.GetStringGlobal(PID_TV_HOLDER_MODEL, "", 0) + ")",
                                true);
    }
    return StepResult::Weiter;
}

// The TV size of a placed holder, the recommended one where the planner asked for it.
StepResult TVGroesse(C_ZELVARO_CL& halter, RunContext& context, TarvoHalter& z) {
    if (z.zustand != kPlatziert || Gestapelt(halter, z)) return StepResult::Weiter;
    halter.AddKey(PID_TV_HOLDER);
    zelvaro_rules::KontaktboxMitMassen(&halter, PID_TV_HOLDER);
    std::string groesse = halter.GetStringLocal(PID_TV_HOLDER, "");
    if (groesse.empty()) return StepResult::Weiter;
    const std::string empfohlen = GetZelvaroUtil()->GetRecommendedTVSize(z.oben);
    if (!empfohlen.empty() && groesse == kEmpfohlen) groesse = empfohlen;
    const double y =
        zelvaro_lines::IsProgramOf(zelvaro_lines::kZanto, z.obenProgramm) && context.model == kVesa400 ? kGroesseYZanto
                                                                                                        : 0.0;
    zelvaro_rules::GeometrieKind(&halter, kGroesseErste, kGroesseZweite,
                                 {halter.GetDimX(), halter.GetDimY(), halter.GetDimZ()}, {0.0, y, 0.0}, groesse);
    return StepResult::Weiter;
}

// A step of the shared holder state rules in the TARVO holder's table.
template <auto schritt>
constexpr auto Geteilt = &Teilschritt<schritt, C_ZELVARO_CL, TarvoHalter>;

constexpr RunStep<C_ZELVARO_CL, TarvoHalter> kTarvoTVHalter[] = {
    {"Vorbereitung", &Vorbereitung},                    // 1-2
    {"StandardKabeloeffnung", &StandardKabeloeffnung},  // 3
    {"Staender", &Staender},                            // 4
    {"SchubladeDarunter", &SchubladeDarunter},          // 5
    {"Polygone", &Polygone},                            // 6
    {"Positionspruefung", &Positionspruefung},          // 7
    {"Zustandsregeln", Geteilt<&Zustandsregeln>},       // 8-10
    {"UvenHalter", &UvenHalter},                        // 11
    {"Ladeausschluss", Geteilt<&Ladeausschluss>},       // 12
    {"Deck", &Deck},                                    // 13
    {"PlatzierterHalter", &PlatzierterHalter},          // 14
    {"TVGroesse", &TVGroesse},                          // 15
    {"Kabeloeffnung", Geteilt<&Kabeloeffnung>},         // 16
    {"Abschluss", Geteilt<&Abschluss>},                 // 17
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL, TarvoHalter> TarvoTVHalterablauf::Steps<C_ZELVARO_CL>() {
    return kTarvoTVHalter;
}

}  // namespace zelvaro_pipelines
