// How a TARVO lowboard or wall unit stands. Every pass classifies the element: on the floor it stands on glides,
// castors, feet, edge feet or a bridge or blade base and is lifted (with the top units it carries) to that base's
// plinth height; above the floor it sits on a TARVO rack, is stacked on elements that carry it fully, or hangs on
// the wall. The early pass copies the plinth options to the planning group when asked to; the final pass makes the
// plinth child, the surcharge positions and the article texts. Not traced: a failure reaches the caller's guard.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "rules/kit/ContactCoverage.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/plinth/SockelProtokoll.h"

using namespace zelvaro_rules;

namespace {

// Wall-hanging suffixes: resting on something below, under a full cover above, a stacked music board.
constexpr const char kSuffixWH[] = "_WH";
constexpr const char kSuffixWHSTW[] = "_WHSTW";
constexpr const char kSuffixST[] = "_ST";
constexpr const char kZeileWandaufhaengung[] = "wandaufhaengung";
constexpr const char kGruppenEndung[] = "_group";

// Clearance under an element that still counts as standing, by base (and when the catalogue gives none).
constexpr double kFreiraumVorgabe = 25.0;
constexpr double kFreiraumFuesse = 76.0;
// Height a newly wall-hung element jumps to.
constexpr double kWandhoehe = 200.0;
// An element this deep or less counts as under a full cover above.
constexpr double kMaxTiefeUnterAbdeckung = 480.0;

// Slots of the children.
constexpr QvLong kSlotFussAufpreis[] = {202345, 224345};
constexpr QvLong kSlotGestellAufpreis[] = {5646, 4992};
constexpr QvLong kSlotWandGruppe[] = {184, 946};
constexpr QvLong kSlotWandAufpreis[] = {435, 3454};
constexpr QvLong kSlotWandGrafik[] = {347, 36190};

// The base types an element may be stacked on (with their lengths, so that most are told apart by them).
constexpr std::string_view kStapelbareBasen[] = {kFussgleiter, kBridge, kBlade, kFuesse, kRollen, kGestapelt};

bool IstStapelbar(std::string_view basis) {
    return std::find(std::begin(kStapelbareBasen), std::end(kStapelbareBasen), basis) != std::end(kStapelbareBasen);
}

// Surcharge row by the set-up value the pass ends with; other values have none.
struct Aufpreiszeile {
    std::string_view wert;
    const char* zeile;
};
constexpr Aufpreiszeile kAufpreiszeilen[] = {
    {kFuesse, "AP_Fuesse"},         {kRollen, "AP_Rollen"}, {kFussgleiter, "AP_Fussgleiter"},
    {kGestapelt, "AP_Gestapelt"},   {kBridge, "AP_Bridge"}, {kBlade, "AP_Blade"},
};

// The plinth options that decide the base, in the order they are looked at (the last one set wins), with their
// clearance.
struct Basisoption {
    QvLong id;
    const char* basis;
    double freiraum;
};
constexpr Basisoption kBasisoptionen[] = {
    {PID_PLINTH_OPTION_834, kEdgefuss, kFreiraumEdgefuss}, {PID_CASTORS, kRollen, kFreiraumRollen},
    {PID_PLINTH_OPTION_758, kFuesse, kFreiraumFuesse},     {PID_PLINTH_OPTION_803, kBridge, kFreiraumBridge},
    {PID_PLINTH_OPTION_893, kBlade, kFreiraumBlade},
};

// Places of the options in kBasisoptionen.
enum Basisoptionsplatz : std::size_t { kOptEdgefuss, kOptRollen, kOptFuesse, kOptBridge, kOptBlade, kOptZahl };
static_assert(std::size(kBasisoptionen) == kOptZahl);
static_assert(kBasisoptionen[kOptEdgefuss].id == PID_PLINTH_OPTION_834 &&
              kBasisoptionen[kOptRollen].id == PID_CASTORS &&
              kBasisoptionen[kOptFuesse].id == PID_PLINTH_OPTION_758 &&
              kBasisoptionen[kOptBridge].id == PID_PLINTH_OPTION_803 &&
              kBasisoptionen[kOptBlade].id == PID_PLINTH_OPTION_893);

bool IstSonderfuss(const std::string& basis) { return basis == kEdgefuss || basis == kBridge || basis == kBlade; }

// What one pass knows about the element.
struct Durchgang {
    CPO_QV* element = nullptr;
    bool fruehPass = false;
    bool endPass = false;
    QvLong k504 = 0;
    QvLong k506 = 0;
    std::string ausfuehrung;
    ZelvaroSockelvorgabe* vorgabe = nullptr;  // the set-up read shared by the passes of one evaluation, if any
    std::string standard;
    double standardhoehe = 0.0;  // the plinth height of the standard set-up as the option texts read it
    double freiraum = kFreiraumVorgabe;
    double z0 = 0.0;
    bool geradeAngehoben = false;
    std::string schluesselwort;
    bool fussTextGeschrieben = false;
    // The base options as the option texts read them; no step of the pass writes them, so the standing path uses
    // these readings.
    bool basisoption[kOptZahl] = {};
};

bool LiesBasisoption(Durchgang& d, Basisoptionsplatz platz) {
    d.basisoption[platz] = OptionGesetzt(d.element, kBasisoptionen[platz].id);
    return d.basisoption[platz];
}

void SetzeOption(Durchgang& d, const std::string& value) { zelvaro_rules::TextUnterId(d.element, d.k504, value); }

std::string Option(Durchgang& d) { return OptionsWert(d.element, kOptionAufstellart, d.k504); }

void Hinweis(Durchgang& d, const char* code) { d.element->RedBoxAddEntry(code); }

// ---- entry, group copy and the wall-hung jump ------------------------------------------------------------------

// Steps before the option texts: handshake, group copy, upper-neighbour memory, the height change of the wall-hung
// option and the z reset of a member that took over the group's options.
void Eingang(Durchgang& d) {
    CPO_QV* e = d.element;
    const QvLong anfrage = e->GetLongLocal(PID_PLINTH_TRANSFER_REQUEST, 0);
    const QvLong wirksam = UebernimmSockelAnfrage(e);
    if (!d.endPass && anfrage != 0) KopiereSockeloptionenInGruppe(e);
    MerkeOberenNachbarn(e);

    if (!d.endPass) {
        const QvLong vorher = e->F_GL(kVorwertWandhaengend, -1, 0, false, false);
        const QvLong wand = e->GetLongLocal(PID_WANDHAENGEND, 0);
        if (vorher == 0 && wand == 1) {
            e->SetPosZ(kWandhoehe);
            d.geradeAngehoben = true;
        } else if (vorher == 1 && wand == 0) {
            e->SetPosZ(0.0);
        }
        e->F_SL(kVorwertWandhaengend, wand);
    }
    d.z0 = e->GetPosZ();
    if (!d.endPass && wirksam != 0 && e->GetLongLocal(PID_WANDHAENGEND, 0) == 0) e->SetPosZ(0.0);
}

// ---- option texts ----------------------------------------------------------------------------------------------

// The standard set-up and the texts of the options set, each with its clearance and its surcharge article.
void Optionstexte(Durchgang& d, ZelvaroUtil& util) {
    CPO_QV* e = d.element;
    d.k504 = OptionsKey(e, kOptionAufstellart);
    LiesStandardAufstellart(e, d.vorgabe, d.standard, d.standardhoehe);
    if (!d.standard.empty()) SetzeOption(d, d.standard);
    d.freiraum = d.standardhoehe > 0.0 ? d.standardhoehe : kFreiraumVorgabe;

    if (LiesBasisoption(d, kOptEdgefuss)) {
        d.freiraum = kFreiraumEdgefuss;
        SetzeOption(d, MakerText(kEdgefuss, kTexteFinish));
        RegistriereArtikel(e, ZweiBereicheArtikel(e, kEdgefuss, e->GetDimX(), e->GetDimZ()));
    }
    if (LiesBasisoption(d, kOptRollen)) {
        double gesamt = 0.0;
        util.CheckRollenGesamtHoeheRekursiv(e, gesamt);
        const double maximum = zelvaro_rules::SystemZahl(e, CTP_ZELVARO_MAX_HOEHE_ROLLEN_D);
        // Without a limit in the catalogue there is nothing to check.
        if (maximum > kToleranz && gesamt > maximum) Hinweis(d, zelvaro_hint::kRollenStapelZuHoch);
        d.freiraum = kFreiraumRollen;
        SetzeOption(d, MakerText(kRollen, kTexteFinish));
        RegistriereArtikel(e, ZweiBereicheArtikel(e, "rollen_aufpreis", e->GetDimX(), e->GetDimZ()));
    }
    if (LiesBasisoption(d, kOptFuesse)) {
        d.freiraum = kFreiraumFuesse;
        SetzeOption(d, MakerText(kFuesse, kTexteFinish));
        RegistriereArtikel(e, ZweiBereicheArtikel(e, kFuesse, e->GetDimX(), e->GetDimZ()));
    }
    if (LiesBasisoption(d, kOptBridge)) d.freiraum = kFreiraumBridge;
    if (LiesBasisoption(d, kOptBlade)) d.freiraum = kFreiraumBlade;
}

// ---- classification --------------------------------------------------------------------------------------------

bool Erhoeht(const Durchgang& d) {
    const double z = d.element->GetP1w()[2];
    if (d.element->GetClassID() == CLASS_TARVO_LOWBOARD) return z > d.freiraum;
    return z > kToleranz;
}

// The contact of a row along one edge of the element's face.
Kontaktstrecke Strecke(const CQxStringDataTable* table, QvLong row, QvLong column) {
    return {table->GetDouble(column, row, 0.0, -1, 0), table->GetDouble(column + 1, row, 0.0, -1, 0)};
}

// An elevated element on a TARVO rack, or fully carried by stackable elements, is decided: "fussgestell" or
// "gestapelt". Other elevated elements hang on the wall.
bool AufGestellOderGestapelt(Durchgang& d) {
    CPO_QV* e = d.element;
    const CQxStringDataTable* unten = TableOf(e, Nachbarn_unten);
    if (unten == nullptr) return false;
    for (QvLong row = 0; row < unten->GetRowCount(); ++row) {
        const CPO_QV* nachbar = LebendesObjekt(unten, row);
        if (nachbar != nullptr && nachbar->GetClassID() == CLASS_TARVO_PO_GESTELL) {
            SetzeOption(d, kFussgestell);
            return true;
        }
    }
    std::vector<Kontaktstrecke> breite;
    for (QvLong row = 0; row < unten->GetRowCount(); ++row) {
        const CPO_QV* nachbar = LebendesObjekt(unten, row);
        if (nachbar == nullptr) continue;
        breite.push_back(Strecke(unten, row, 4));
        const double bedeckt = BedeckteLaenge(breite, e->GetDimX());
        const double tiefe = BedeckteLaenge({Strecke(unten, row, 2)}, e->GetDimY());
        if (IstStapelbar(nachbar->GetStringGlobal(PID_BASE_TYPE, "", 0)) &&
            CQvMath3D::Equal(bedeckt, e->GetDimX(), kToleranz) && CQvMath3D::Equal(tiefe, e->GetDimY(), kToleranz)) {
            SetzeOption(d, kGestapelt);
            return true;
        }
    }
    return false;
}

// ---- wall-hung path --------------------------------------------------------------------------------------------

// The covered length of the face along the columns, over the rows whose object lives.
double Bedeckt(const CQxStringDataTable* table, QvLong column, double length, std::vector<CPO_QV*>& objekte) {
    std::vector<Kontaktstrecke> strecken;
    for (QvLong row = 0; table != nullptr && row < table->GetRowCount(); ++row) {
        CPO_QV* nachbar = LebendesObjekt(table, row);
        if (nachbar == nullptr) continue;
        objekte.push_back(nachbar);
        strecken.push_back(Strecke(table, row, column));
    }
    return BedeckteLaenge(strecken, length);
}

void Wandhaengend(Durchgang& d) {
    CPO_QV* e = d.element;
    e->F_SL(FN_ZELVARO_IST_GESTAPELT_L, 0);
    e->F_SS(FN_ZELVARO_AUFSTELLART_S, kAufstellartWand);
    std::string suffix;
    std::string gestapeltText;

    std::vector<CPO_QV*> darunter;
    std::vector<CPO_QV*> darueber;
    const double untenBedeckt = Bedeckt(TableOf(e, Nachbarn_unten), 4, e->GetDimX(), darunter);
    const double obenBedeckt = Bedeckt(TableOf(e, Nachbarn_oben), 2, e->GetDimX(), darueber);
    if (CQvMath3D::Equal(untenBedeckt, e->GetDimX(), kToleranz) || !CQvMath3D::Equal(untenBedeckt, 0.0, kToleranz)) {
        suffix = kSuffixWH;
        e->F_SL(FN_ZELVARO_IST_GESTAPELT_L, 0);
    }
    if (CQvMath3D::Equal(obenBedeckt, e->GetDimX(), kToleranz) && e->GetDimY() <= kMaxTiefeUnterAbdeckung) {
        suffix = kSuffixWHSTW;
        e->F_SL(FN_ZELVARO_IST_GESTAPELT_L, 0);
    }
    const bool musicboard = e->F_GL(FN_ZELVARO_IST_MUSICBOARD_L, 0, 0, false, false) == 1;
    const bool musicboardXta = e->F_GL(FN_ZELVARO_IST_MUSICBOARD_XTA_L, 0, 0, false, false) == 1;
    for (const CPO_QV* unten : darunter) {
        if (musicboard) {
            suffix = kSuffixST;
            e->F_SL(FN_ZELVARO_IST_GESTAPELT_L, 1);
            gestapeltText = "/" + MakerGlobalText(e, "txt_gestapelt");
        }
        if (unten->F_GL(FN_ZELVARO_IST_GESTAPELT_L, 0, 0, false, false) == 1) {
            if (musicboard) {
                Hinweis(d, zelvaro_hint::kMusicboardAufGestapeltem);
            } else {
                suffix = kSuffixWH;
            }
        }
        if (musicboardXta) Hinweis(d, zelvaro_hint::kMusicboardXtaAufObjekt);
    }
    if (darunter.empty()) {
        for (const CPO_QV* oben : darueber) {
            if (oben->GetClassID() != CLASS_TARVO_AUFSATZELEMENT) continue;
            suffix.clear();
            e->F_SL(FN_ZELVARO_IST_GESTAPELT_L, 0);
        }
    }

    const std::string wandText = MakerGlobalText(e, "txt_wandhaengend");
    const std::string zeile = std::string(kZeileWandaufhaengung) + suffix;
    const std::string gruppe = DreiBereicheArtikel(e, zeile + kGruppenEndung);
    const std::string wandArtikel = DreiBereicheArtikel(e, zeile);
    const std::string gruppenArtikel = DreiBereicheArtikel(e, gruppe);
    if (d.endPass) {
        const QvPoint3 masse(e->GetDimX(), e->GetDimY(), e->GetDimZ());
        if (!gruppenArtikel.empty()) {
            GeometrieKind(e, kSlotWandGruppe[0], kSlotWandGruppe[1], masse, QvPoint3(), gruppenArtikel);
        }
        if (!wandArtikel.empty()) {
            RegistriereArtikel(e, wandArtikel);
            AufpreisPosition(
                e, kSlotWandAufpreis[0], kSlotWandAufpreis[1],
                {.artikel = wandArtikel, .mitMassen = false, .besitzerGuid = EigeneGuidDesHoechstenObjekts(e)});
            GeometrieKind(e, kSlotWandGrafik[0], kSlotWandGrafik[1], masse, QvPoint3(), wandArtikel);
        }
    }
    SetzeOption(d, wandText + gestapeltText + " (" + gruppe + ")");
    e->AddString(PID_LED_MOUNTING_INFO, gruppe, true);
    d.schluesselwort = gruppe;
    e->FeatureDelFeature(FN_ZELVARO_KORPUS_SOCKELHOEHE_D);
}

// ---- standing path ---------------------------------------------------------------------------------------------

// Moves the element to its plinth height and the top units it carries by the same change. The element follows
// the plinth down as well as up, so that a lower plinth never leaves the top units sunk into it.
void Hoehe(Durchgang& d, double sockel) {
    CPO_QV* e = d.element;
    const double delta = sockel - d.z0;
    if (!CQvMath3D::Equal(delta, 0.0, CQvMath3D::EpsilonMed)) {
        const CQxStringDataTable* oben = TableOf(e, Nachbarn_oben);
        // Each top unit moves once however often the table lists it; objects are deleted only between
        // evaluations, so one object stands behind each GUID.
        std::vector<const CPO_QV*> bewegt;
        for (QvLong row = 0; oben != nullptr && row < oben->GetRowCount(); ++row) {
            CPO_QV* aufsatz = LebendesObjekt(oben, row);
            if (aufsatz == nullptr || aufsatz->GetClassID() != CLASS_TARVO_AUFSATZELEMENT) continue;
            if (std::find(bewegt.begin(), bewegt.end(), aufsatz) != bewegt.end()) continue;
            bewegt.push_back(aufsatz);
            aufsatz->SetPosZ(aufsatz->GetPosZ() + delta);
        }
    }
    if (!d.geradeAngehoben && !CQvMath3D::Equal(sockel, e->GetPosZ(), CQvMath3D::EpsilonMed)) e->SetPosZ(sockel);

    // A top unit that lost contact is seated on the element again.
    const CQxStringDataTable* oben = TableOf(e, Nachbarn_oben);
    const std::string gemerkt = e->GetStringLocal(PID_UPPER_NEIGHBOUR_GUID, "");
    if (oben != nullptr && oben->GetRowCount() == 0 && !gemerkt.empty()) {
        CPO_QV* aufsatz = LebendesObjekt(gemerkt);
        if (aufsatz != nullptr && aufsatz->GetClassID() == CLASS_TARVO_AUFSATZELEMENT) {
            aufsatz->SetPosZ(e->GetDimZ() + sockel);
            e->DelString(PID_UPPER_NEIGHBOUR_GUID);
        }
    }
}

// Feet and edge feet: the set-up text with the plinth colour, the colour surcharge on the group's start element,
// and the connecting-foot articles. Returns the base (or its connecting-foot article).
std::string FussBeschreibung(Durchgang& d, ZelvaroUtil& util, std::string basis) {
    CPO_QV* e = d.element;
    std::string text = SockelfarbText(e, basis, d.ausfuehrung, d.k506);
    if (util.IsStartElement(e) && !OhneFarbaufpreis(e, basis, d.ausfuehrung)) {
        text += Wunschfarbaufpreis(e, kSlotFarbaufpreis[0], kSlotFarbaufpreis[1]);
    }
    SetzeOption(d, text);
    e->AddString(PID_BASE_TYPE, basis, true);
    d.fussTextGeschrieben = true;

    if (!d.standard.empty()) basis = d.standard;
    const std::string fussSuffix = VerbindungsfussEndung(e);
    if (!fussSuffix.empty()) {
        if (basis == kFuesse) basis = ZweiBereicheArtikel(e, "verbindungsfuss" + fussSuffix, e->GetDimX(), 0.0);
        else if (basis == kEdgefuss) basis = ZweiBereicheArtikel(e, "verbindungsedgefuss" + fussSuffix, e->GetDimX(), 0.0);
    }
    return basis;
}

// Children and surcharges of a standing element in the final pass.
void SockelKinder(Durchgang& d, ZelvaroUtil& util, std::string basis, double sockel) {
    CPO_QV* e = d.element;
    const double breite = e->GetDimX();
    if (basis == kFussgleiter) basis = ZweiBereicheArtikel(e, kFussgleiter, breite, 0.0);
    if (basis == kRollen) {
        basis = ZweiBereicheArtikel(e, kRollen, breite, 0.0);
        AufpreisPosition(e, kSlotFussAufpreis[0], kSlotFussAufpreis[1],
                         {.artikel = ZweiBereicheArtikel(e, "AP_Rollen", breite, 0.0),
                          .besitzer = Besitzer::Hoechstes,
                          .leerBuchen = true});
    }
    if (basis == kFuesse || basis == kEdgefuss) basis = FussBeschreibung(d, util, basis);
    if (basis == kFuesse) {
        basis = ZweiBereicheArtikel(e, kFuesse, breite, 0.0);
        AufpreisPosition(e, kSlotFussAufpreis[0], kSlotFussAufpreis[1],
                         {.artikel = ZweiBereicheArtikel(e, "AP_Fuesse", breite, 0.0),
                          .besitzer = Besitzer::Hoechstes,
                          .leerBuchen = true});
    } else if (basis == kEdgefuss) {
        basis = ZweiBereicheArtikel(e, kEdgefuss, breite, 0.0);
    }

    bool fortsetzung = false;
    double reihe = 0.0;
    if (basis == kBridge || basis == kBlade) {
        fortsetzung = !IstReihenanfang(e, basis);
        if (!fortsetzung) reihe = Reihenlaenge(e, basis);
        basis = ZweiBereicheArtikel(e, basis, reihe, e->GetDimY());
    }
    const double laenge = CQvMath3D::Equal(reihe, 0.0, CQvMath3D::EpsilonMed) ? breite : reihe;
    const QvPoint3 masse(laenge, e->GetDimY(), sockel);
    if (CQvMath3D::Equal(e->F_GD(FN_ZELVARO_MINDESTHOEHE_PO_D, 0.0, 0, false, false), 0.0, kToleranz) &&
        !fortsetzung) {
        if (basis.empty()) {
            Hinweis(d, zelvaro_hint::kSockelOhneArtikel);
        } else {
            GeometrieKind(e, kSlotSockel[0], kSlotSockel[1], masse, QvPoint3(0.0, 0.0, -sockel), basis);
        }
    }
    // Only the row's leader carries the bridge or blade surcharge; followers are priced with it.
    const std::string typ = e->GetStringLocal(PID_BASE_TYPE, "");
    if ((typ == kBridge || typ == kBlade) && !fortsetzung) {
        GestellAufpreis(e, kSlotGestellAufpreis[0], kSlotGestellAufpreis[1], basis, masse, d.k506, d.ausfuehrung);
    }
}

void Stehend(Durchgang& d, ZelvaroUtil& util) {
    CPO_QV* e = d.element;
    std::string basis = d.standard.empty() ? std::string(kFussgleiter) : d.standard;
    for (std::size_t platz = 0; platz < kOptZahl; ++platz) {
        if (d.basisoption[platz]) basis = kBasisoptionen[platz].basis;
    }
    if (zelvaro_rules::HatText(e, d.k504)) SetzeOption(d, basis);
    if (d.ausfuehrung == kAusfuehrungAlu && IstSonderfuss(basis)) Hinweis(d, zelvaro_hint::kAluMitSonderfuss);
    const double sockel = Sockelhoehe(e, basis, d.standard, d.standardhoehe);
    e->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, sockel);

    const bool waehrendDesAblegens = d.fruehPass && e->ExistsLongLocal(HOST_ID_BEING_DROPPED);
    if (!waehrendDesAblegens) Hoehe(d, sockel);
    if (sockel > 0.0 && d.endPass) SockelKinder(d, util, basis, sockel);
}

// ---- final steps -----------------------------------------------------------------------------------------------

void Abschluss(Durchgang& d) {
    CPO_QV* e = d.element;
    const std::string wert = Option(d);
    std::string zeile;
    for (const Aufpreiszeile& z : kAufpreiszeilen) {
        if (std::string_view(wert) == z.wert) {
            zeile = z.zeile;
            d.schluesselwort = wert;
        }
    }
    if (d.ausfuehrung == kAusfuehrungAlu && IstSonderfuss(wert)) Hinweis(d, zelvaro_hint::kAluMitSonderfuss);

    const std::string artikel = zeile.empty() ? "" : ZweiBereicheArtikel(e, zeile, e->GetDimX(), e->GetDimY());
    const double preis = artikel.empty() ? 0.0 : ArtikelPreis(artikel);
    if (preis > 0.0) {
        SetzeOption(d, MakerText(zelvaro_rules::TextGeerbt(e, d.k504, ""), kTexteFinish) + PreisText(preis));
    } else if (!d.fussTextGeschrieben) {
        e->AddString(PID_BASE_TYPE, wert, true);
        SetzeOption(d, wert);
    }
    if (!d.schluesselwort.empty()) {
        e->AddString(PID_SETUP_KEYWORD, d.schluesselwort, true);
        e->AddString(PID_MOUNTING_BASE_TYPE, d.schluesselwort, true);
    }
    if (d.endPass) e->DelLong(PID_PLINTH_TRANSFER_REQUEST);
}

}  // namespace

void ZelvaroUtil::SockeluebertragungTarvo(CPO_QV* element, bool earlyPass, bool finalPass,
                                          ZelvaroSockelvorgabe* vorgabe) {
    Durchgang d;
    d.vorgabe = vorgabe;
    d.element = element;
    d.fruehPass = earlyPass;
    d.endPass = finalPass;
    d.k506 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(element, kOptionSockelausfuehrung, false, false);
    d.ausfuehrung = Sockelausfuehrung(element, d.k506);

    Eingang(d);
    Optionstexte(d, *this);

    const bool erhoeht = Erhoeht(d);
    const bool entschieden = erhoeht && AufGestellOderGestapelt(d);
    element->AddString(PID_LED_MOUNTING_INFO, "", true);
    element->F_SS(FN_ZELVARO_AUFSTELLART_S, "");
    element->AddString(PID_SETUP_KEYWORD, "", true);
    if (!erhoeht) {
        Stehend(d, *this);
    } else if (!entschieden) {
        Wandhaengend(d);
    }
    Abschluss(d);
}
