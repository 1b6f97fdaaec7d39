// The lighting component's prices and ERP values: the LED profile priced by its length, the connection sets of the
// planning group booked once on its owner, the British adapter, the spacer plate when no strip is lit, the
// LED-profile ERP values the order export finds on the profile position, and the spacer-plate id.
#include <string>

#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/GruppenAbgleich.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/equipment/Glimraablauf.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines {

using namespace glimra;
using zelvaro_rules::LebendesObjekt;
using zelvaro_rules::RowsOf;

namespace {

const std::string kZeileAnschluss = "LED_Anschluss";
const std::string kZeileDistanzplatte = "Distanzplatte";
const std::string kZeileDxId = "DX_ID";
const std::string kSchalterDistanzplatte = "GLIMRA_DISTANZPLATTE_ID";
// Connection-set articles a planner's choice does not replace the catalogue's with.
const std::string kAnschlussAn1 = "LED-AN1";
const std::string kAnschlussAn2 = "LED-AN2";
// The interior lights' connection set.
const std::string kAnschlussInnen = "LED-AN3";
const std::string kAdapterArtikel = "ZU2123";
const std::string kRegionGb = "REGION_GB";
const std::string kRegionUk = "REGION_UK";
const std::string kAufstellartWand = "_W";
const std::string kWand = "WH";
const std::string kWandStandfuss = "WHSTW";

constexpr QvLong kOptionAufstellart = 504;
constexpr QvLong kAnschlussErste = 3;
constexpr QvLong kAnschlussZweite = 5;
constexpr QvLong kAdapterErste = 23;
constexpr QvLong kAdapterZweite = 54;

// The option variables of the four sides and the side's ERP id, in the order left, right, top, bottom.
constexpr std::array<QvLong, kSeiten> kSeitenOptionen = {562, 563, 564, 565};
constexpr std::array<QvLong, kSeiten> kSeitenErp = {PID_LED_LIGHT_LEFT, PID_LED_LIGHT_RIGHT, PID_LED_LIGHT_TOP,
                                                    PID_LED_LIGHT_BOTTOM};
// The options cleared before the ERP values are written again.
constexpr std::array<QvLong, 8> kGeloeschteOptionen = {562, 563, 564, 565, 566, 567, 569, 570};
// The ERP ids cleared before they are written again.
constexpr std::array<QvLong, 15> kGeloeschteErp = {
    PID_LED_LIGHT_LEFT,       PID_LED_LIGHT_RIGHT,    PID_LED_LIGHT_TOP,     PID_LED_LIGHT_BOTTOM,
    PID_LED_SETUP_TYPE,       PID_LED_MOUNT_POSITION, PID_LED_ERP_HEIGHT,    PID_LED_ERP_WIDTH,
    PID_LED_REF_DEPTH,        PID_LED_HIPO_KK,        PID_LED_HIPO_ITEMNO,   PID_LED_CONNECTION_ARTICLE,
    PID_LED_CONNECTION_COUNT, PID_LED_REF_ARTICLE,    PID_LED_REF_ARTICLE_DZ};

constexpr QvLong kOptionOhneDurchgehend = 650;
constexpr QvLong kOptionOhneInnenlicht = 652;
constexpr QvLong kOptionBeleuchtung = 572;
constexpr QvLong kOptionWandhaengend = 566;
constexpr QvLong kOptionMontage = 567;
constexpr QvLong kOptionHoehe = 569;
constexpr QvLong kOptionBreite = 570;

// What the pass books: strips lit, nothing (all off under a top-plate lock), or the spacer plate.
enum class Fall { Leisten, Gesperrt, Distanzplatte };

Fall FallOf(const Zustand& z) {
    if (z.gesamt > 0.0) return Fall::Leisten;
    return z.deckplattenSperre == 1 ? Fall::Gesperrt : Fall::Distanzplatte;
}

// A position the rule books without sizing it: article, quantity and flag as temporaries of this evaluation.
void Buche(CPO_QV* position, const std::string& artikel, QvLong menge, QvLong flag) {
    position->AddStringTemp(HOST_ID_SURCHARGE_ARTICLE, artikel);
    position->AddLongTemp(HOST_ID_SURCHARGE_QUANTITY, menge);
    position->AddLongTemp(HOST_ID_SURCHARGE_FLAG, flag);
}

// A value and its key on the position; an empty value clears the value and leaves the key as it is.
void Wert(CPO_QV* position, QvLong id, const std::string& value) {
    if (id <= 0) return;
    position->AddString(id, value, true);
    if (!value.empty()) position->AddKey(id);
}

void Loesche(CPO_QV* position, QvLong id) {
    if (id <= 0) return;
    position->DelKey(id);
    position->AddString(id, "", true);
}

// The first lighting component of a group member; null when it has none.
CPO_QV* ErstesLicht(CPO_QV* member) {
    CSearchLOList lichter;
    lichter.SearchKey(member, CLASS_GLIMRA, zelvaro_rules::kSuchtiefe);
    return lichter.GetLOCount() > 0 ? lichter.GetLO(0) : nullptr;
}

double Gesamtlaenge(const CPO_QV* licht) { return licht->GetDoubleGlobal(PID_LED_TOTAL_LENGTH, 0.0, 0); }
double Innenlaenge(const CPO_QV* licht) { return licht->GetDoubleGlobal(PID_LED_LENGTH, 0.0, 0); }

// The group owner: the first member, in the group's sorted order, whose first light passes the test.
template <class Test>
CPO_QV* Gruppenbesitzer(CQxStringDataTable* gruppe, Test&& test) {
    CQvVectorLong order;
    SortStringDataTable(gruppe, order, 0, 0);
    for (QvLong i = 0; i < order.size(); ++i) {
        CPO_QV* member = LebendesObjekt(gruppe, order[i]);
        if (member == nullptr) continue;
        CPO_QV* licht = ErstesLicht(member);
        if (licht != nullptr && test(licht)) return member;
    }
    return nullptr;
}

// The LED length of the whole group, each member once: every member's first light with its strips and interior.
double Gruppenlaenge(const CQxStringDataTable* gruppe) {
    CQvVectorString gezaehlt;
    double summe = 0.0;
    for (QvLong row = 0; row < RowsOf(gruppe); ++row) {
        CPO_QV* member = LebendesObjekt(gruppe, row);
        if (member == nullptr || gezaehlt.IsValueInList(member->GetGUID())) continue;
        gezaehlt.Add(member->GetGUID(), false);
        if (const CPO_QV* licht = ErstesLicht(member)) summe += Gesamtlaenge(licht) + Innenlaenge(licht);
    }
    return summe;
}

// The pricing region of the element; the British regions need the adapter.
bool BritischeRegion(CPO_QV* element) {
    const std::string region = zelvaro_rules::Preisregion(element);
    return region == kRegionGb || region == kRegionUk;
}

// Books the connection sets of the group's length on the light, with the adapter for British pricing. False when
// the host gives no adapter position: the pass ends there.
bool BucheAnschlusssets(C_ZELVARO_CL& light, Zustand& z, CPO_QV* position, const std::string& artikel, double summe) {
    z.anschlussSets = zelvaro_rules::AnschlussSets(summe);
    Buche(position, artikel, z.anschlussSets, 1);
    position->AddDouble(HOST_ID_SURCHARGE_PRICE, 0.0, true);
    if (!BritischeRegion(z.element)) return true;
    CPO_QV* adapter = zelvaro_rules::AufpreisPosition(&light, kAdapterErste, kAdapterZweite,
                                                      {.artikel = kAdapterArtikel, .menge = z.anschlussSets});
    if (adapter == nullptr) return false;
    adapter->AddLongTemp(HOST_ID_SURCHARGE_FLAG, 1);
    return true;
}

// The connection sets of the lit strips: booked by the light of the first member whose light is lit.
bool LeistenAnschluss(C_ZELVARO_CL& light, Zustand& z) {
    CQxStringDataTable* gruppe = zelvaro_rules::VorhandeneGruppe(z.element);
    if (RowsOf(gruppe) == 0) return true;
    const CPO_QV* owner = Gruppenbesitzer(
        gruppe, [](const CPO_QV* licht) { return Gesamtlaenge(licht) > 0.0 || Innenlaenge(licht) > 0.0; });
    if (owner == nullptr || owner->GetGUID() != z.element->GetGUID()) return true;
    const double summe = Gruppenlaenge(gruppe);
    std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&light, kZeileAnschluss, light.GetDimX(), light.GetDimZ());
    zelvaro_rules::KontaktboxMitMassen(&light, CLASS_GLIMRA);
    if (z.element->ExistsStringLocal(PID_GLIMRA_CONNECTION_REQUEST)) {
        light.AddString(PID_GLIMRA_CONNECTION_ARTICLE, z.element->GetStringGlobal(PID_GLIMRA_CONNECTION_REQUEST, "", 0),
                        true);
        z.element->DelString(PID_GLIMRA_CONNECTION_REQUEST);
    }
    const std::string gewaehlt = light.GetStringLocal(PID_GLIMRA_CONNECTION_ARTICLE, "");
    if (!gewaehlt.empty() && gewaehlt != kAnschlussAn1 && gewaehlt != kAnschlussAn2) artikel = gewaehlt;
    z.anschlussArtikel = artikel;
    CPO_QV* position = zelvaro_rules::Kind(&light, kAnschlussErste, kAnschlussZweite, HOST_KIND_SURCHARGE_POSITION);
    if (position == nullptr) return true;
    return BucheAnschlusssets(light, z, position, artikel, summe);
}

// The interior lights' connection set: booked by the light of the first member that has a light at all.
bool InnenAnschluss(C_ZELVARO_CL& light, Zustand& z) {
    CQxStringDataTable* gruppe = zelvaro_rules::VorhandeneGruppe(z.element);
    if (RowsOf(gruppe) == 0) return true;
    const CPO_QV* owner = Gruppenbesitzer(gruppe, [](const CPO_QV*) { return true; });
    if (owner == nullptr || owner->GetGUID() != z.element->GetGUID()) return true;
    CPO_QV* position = zelvaro_rules::Kind(&light, kAnschlussErste, kAnschlussZweite, HOST_KIND_SURCHARGE_POSITION);
    if (position == nullptr) return true;
    return BucheAnschlusssets(light, z, position, kAnschlussInnen, Gruppenlaenge(gruppe));
}

// The carcass data of the stack: the cable box and item of its last row.
void Korpusdaten(CPO_QV* profil) {
    zelvaro_rules::TableOf(profil, zelvaro_rules::kLedKorpusdaten);
    GetZelvaroUtil()->LED_GetKorpusDatas(profil);
    const CQxStringDataTable* daten = zelvaro_rules::TableOf(profil, zelvaro_rules::kLedKorpusdaten);
    const QvLong rows = RowsOf(daten);
    std::string kabelbox = "0";
    std::string artikel;
    if (rows > 0) {
        kabelbox = daten->GetString(4, rows - 1, "0");
        artikel = daten->GetString(0, rows - 1, "");
    }
    // A stacked element's cable box reads "1"; the order export expects "JA" for it as for the lit element's own.
    if (kabelbox == "JA" || kabelbox == "1") kabelbox = "JA";
    profil->AddString(PID_LED_HIPO_KK, kabelbox, true);
    profil->AddString(PID_LED_HIPO_ITEMNO, artikel, true);
}

bool HatTarvoAufsatz(CPO_QV* element) {
    const CQxStringDataTable* oben = zelvaro_rules::TableOf(element, Nachbarn_oben);
    for (QvLong row = 0; row < RowsOf(oben); ++row) {
        const CPO_QV* upper = LebendesObjekt(oben, row);
        if (upper != nullptr && upper->GetClassID() == CLASS_TARVO_AUFSATZELEMENT) return true;
    }
    return false;
}

void Wandmontage(const Zustand& z, bool leisten) {
    CPO_QV* element = z.element;
    QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(element, kOptionAufstellart, false, false);
    const bool wand = element->F_GS(FN_ZELVARO_AUFSTELLART_S, "") == kAufstellartWand ||
                      (zelvaro_rules::TextLokal(element, key, "") == kWand);
    if (!wand) return;
    std::string code = element->GetStringLocal(PID_LED_MOUNTING_INFO, "");
    const std::string suffix = element->F_GS(FN_ZELVARO_WHSTW_SUFFIX_S, "");
    if (leisten && !suffix.empty()) code = kWand + suffix;
    Wert(z.profil, PID_LED_SETUP_TYPE, code.empty() ? kWand : code);
    Wert(z.profil, OptionsKey(z, kOptionWandhaengend), z.txtWandhaengend + (code.empty() ? "" : " (" + code + ")"));
}

void SchreibeErpWerte(const Zustand& z, C_ZELVARO_CL& light, bool leisten) {
    CPO_QV* profil = z.profil;
    for (const QvLong option : kGeloeschteOptionen) Loesche(profil, OptionsKey(z, option));
    for (const QvLong id : kGeloeschteErp) Loesche(profil, id);
    Wert(profil, PID_LED_REF_DEPTH, Qv2String(light.GetDimY()));
    profil->AddKey(PID_LED_HIPO_ITEMNO);
    profil->AddKey(PID_LED_HIPO_KK);
    if (leisten) {
        Wert(profil, PID_LED_CONNECTION_ARTICLE, z.anschlussArtikel);
        Wert(profil, PID_LED_CONNECTION_COUNT, Qv2String(z.anschlussSets));
    }
    Korpusdaten(profil);
    for (std::size_t seite = 0; seite < kSeiten; ++seite) {
        const bool lit = z.cm[seite] > 0.0;
        if (lit) Wert(profil, OptionsKey(z, kSeitenOptionen[seite]), z.txtJa);
        profil->AddString(kSeitenErp[seite], lit ? "1" : "0", true);
        profil->AddKey(kSeitenErp[seite]);
    }
    if (HatTarvoAufsatz(z.element)) {
        CPO_QV* element = z.element;
        Wert(profil, PID_LED_REF_ARTICLE,
             element->GetStringGlobal(HOST_ID_SPECIAL_SIZE_TEXT, element->GetStringGlobal(HOST_ID_ARTICLE, "", 0), 0));
        const double dz = leisten ? element->F_GD(FN_ZELVARO_DIFFERENZ_DZ_D, 0.0) + element->F_GD(FN_ZELVARO_INIT_DZ_D, 0.0)
                                  : element->F_GD(FN_ZELVARO_INIT_DZ_D, 0.0);
        Wert(profil, PID_LED_REF_ARTICLE_DZ, Qv2String(dz));
    }
    Wandmontage(z, leisten);
    Wert(profil, OptionsKey(z, kOptionMontage), z.montage);
    Wert(profil, PID_LED_MOUNT_POSITION, z.montage);
    if (z.refHoehe > 0.0) {
        Wert(profil, OptionsKey(z, kOptionHoehe), Qv2String(z.refHoehe) + "cm");
        Wert(profil, PID_LED_ERP_HEIGHT, Qv2String(z.refHoehe * 10.0));
    }
    if (z.refBreite > 0.0) {
        Wert(profil, OptionsKey(z, kOptionBreite), Qv2String(z.refBreite) + "cm");
        Wert(profil, PID_LED_ERP_WIDTH, Qv2String(z.refBreite * 10.0));
    }
    const QvLong beleuchtung = OptionsKey(z, kOptionBeleuchtung);
    zelvaro_rules::TextUnterId(z.element, beleuchtung, "JA");
}

}  // namespace

namespace glimra {

// The profile is priced per cm from the catalogue's price of 100 cm.
StepResult Profilpreis(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    if (FallOf(z) != Fall::Leisten) return StepResult::Weiter;
    z.profilPreis = zelvaro_rules::LedPreis(zelvaro_rules::ArtikelPreis(&light, z.ledArtikel), z.gesamt);
    return StepResult::Weiter;
}

StepResult Anschlusssets(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    bool weiter = true;
    switch (FallOf(z)) {
        case Fall::Leisten: weiter = LeistenAnschluss(light, z); break;
        case Fall::Distanzplatte: weiter = !(z.innen > 0.0) || InnenAnschluss(light, z); break;
        case Fall::Gesperrt: break;
    }
    return weiter ? StepResult::Weiter : StepResult::Passende;
}

StepResult Profilwerte(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    CPO_QV* profil = z.profil;
    const Fall fall = FallOf(z);
    if (fall == Fall::Gesperrt || profil == nullptr) return StepResult::Weiter;
    if (fall == Fall::Leisten) {
        Buche(profil, z.ledArtikel, 1, 0);
        profil->AddDouble(HOST_ID_SURCHARGE_PRICE, z.profilPreis, true);
        profil->AddKey(PID_LED_PROFILE);
        const QvLong ohneDurchgehend = OptionsKey(z, kOptionOhneDurchgehend);
        const QvLong ohneInnenlicht = OptionsKey(z, kOptionOhneInnenlicht);
        Wert(profil, ohneDurchgehend, z.txtJa);
        Wert(profil, ohneInnenlicht, z.txtJa);
        zelvaro_rules::KeySetzen(profil, ohneDurchgehend);
        zelvaro_rules::KeySetzen(profil, ohneInnenlicht);
        profil->AddKey(PID_LED_MOUNTED);
        profil->AddKey(PID_LED_TAG_915);
        if (light.GetLongLocal(PID_GLIMRA_TOP_CONTINUOUS, 0) == 1 ||
            light.GetLongLocal(PID_GLIMRA_BOTTOM_CONTINUOUS, 0) == 1) {
            Wert(profil, ohneDurchgehend, z.txtNein);
            profil->DelKey(PID_LED_MOUNTED);
        }
        if (light.GetLongLocal(PID_GLIMRA_INTERIOR_1, 0) == 1 || light.GetLongLocal(PID_GLIMRA_INTERIOR_2, 0) == 1) {
            Wert(profil, ohneInnenlicht, z.txtNein);
            profil->DelKey(PID_LED_TAG_915);
        }
        return StepResult::Weiter;
    }
    // No strip lit: the spacer plate is priced on the profile position, under the LED article.
    const std::string distanz =
        zelvaro_rules::ZweiBereicheArtikel(&light, kZeileDistanzplatte, light.GetDimX(), light.GetDimZ());
    zelvaro_rules::RegistriereArtikel(&light, distanz);
    Buche(profil, z.ledArtikel, 1, 0);
    profil->AddDouble(HOST_ID_SURCHARGE_PRICE, zelvaro_rules::ArtikelPreis(distanz), true);
    profil->AddKey(PID_LED_PROFILE);
    ClTools::ErpPelmarPutAdditonalArticleText(profil, zelvaro_rules::MakerGlobalText(&light, "txt_OhneLED"), nullptr);
    return StepResult::Weiter;
}

StepResult ErpWerte(C_ZELVARO_CL& light, RunContext&, Zustand& z) {
    const Fall fall = FallOf(z);
    if (fall != Fall::Gesperrt && z.profil != nullptr) SchreibeErpWerte(z, light, fall == Fall::Leisten);
    return StepResult::Weiter;
}

// The spacer plate follows the element's catalogue width, its wall mounting and the mount position.
StepResult DistanzplattenId(C_ZELVARO_CL& light, RunContext& context, Zustand& z) {
    CPO_QV* element = z.element;
    const double breite = element->F_GD(FN_ZELVARO_INIT_DX_D, element->GetDimX());
    const std::string dx = zelvaro_rules::ZweiBereicheArtikel(&light, kZeileDxId, breite, light.GetDimZ());
    std::string code = "STD";
    const std::string aufstellart = zelvaro_rules::OptionsWert(element, kOptionAufstellart);
    if (aufstellart == kWand || aufstellart == kWandStandfuss) code = aufstellart;
    if (zelvaro_lines::IsProgramOf(zelvaro_lines::kTarvo, context.program)) {
        if (aufstellart.find("(WH)") != std::string::npos) {
            code = kWand;
        } else if (aufstellart.find("(WHSTW)") != std::string::npos) {
            code = kWandStandfuss;
        }
    }
    const std::string key = (dx.empty() ? "" : dx + "_") + code + "_" + z.montage;
    light.F_SS(FN_ZELVARO_DISTANZPLATTE_ID_S,
               zelvaro_rules::SchalterText(&light, kSchalterDistanzplatte, key, kDistanzplatteStandard));
    return StepResult::Weiter;
}

}  // namespace glimra

}  // namespace zelvaro_pipelines
