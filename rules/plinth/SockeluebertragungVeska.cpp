// How a lowboard of the VESKA family (VESKA, MIRAL, GRENT) stands: on the catalogue's standard set-up (feet shown
// as "stick", a foot rail, or plain wall hanging), on castors, edge feet, or a bridge or blade base priced over the
// whole row of equal neighbours; or it hangs on the wall ("WH" with the element's suffix, "gestell" over a TARVO
// rack). VESKA and MIRAL lowboards stand up to their clearance above the floor, a GRENT lowboard hangs as soon as
// it leaves it. The first standing pass gives the plinth the default execution once; from then on the planner's
// choice stays and aluminium with a special base is pointed out. The early pass copies the plinth options to the
// planning group when asked to and lifts the element; the final pass makes the plinth child and the surcharge
// positions. Not traced: a failure reaches the caller's guard.
#include <string>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/plinth/SockelProtokoll.h"

using namespace zelvaro_rules;

namespace {

// The plinth options a lowboard of the family passes to its group: wall hanging, edge feet, feet, castors, bridge,
// blade and the applied default execution.
constexpr QvLong kGruppenoptionen[] = {PID_WANDHAENGEND,      PID_PLINTH_OPTION_834, PID_PLINTH_OPTION_758,
                                       PID_CASTORS,           PID_PLINTH_OPTION_803, PID_PLINTH_OPTION_893,
                                       PID_PLINTH_OPTION_894};

// Host double: an element's sales width, summed along a bridge or blade row.
constexpr QvLong kHostVerkaufsbreite = 10572;

// Feet as the set-up option shows them.
constexpr const char kStick[] = "stick";
constexpr const char kWandhaengend[] = "WH";
// Wall-hung over a TARVO rack.
constexpr const char kGestell[] = "gestell";
// The plinth execution a standing element gets once, unless it stands on feet.
constexpr const char kStandardausfuehrung[] = "AM_BG_BLACK_SAT";
// Depth of a bridge or blade foot frame by its article.
constexpr const char kGestelltiefe[] = "FG_DY";

// Clearance under an element that still counts as standing, by base (and when the catalogue gives none).
constexpr double kFreiraumVorgabe = kFreiraumAlufuss;
// Height of the one-time lift onto castors.
constexpr double kRollenhoehe = 50.0;

constexpr QvLong kSlotGestellAufpreis[] = {193, 16342};

// The plinth options that decide the base of a standing element, in the order they are looked at (the last one set
// wins).
struct Basisoption {
    QvLong id;
    const char* basis;
};
constexpr Basisoption kBasisoptionen[] = {
    {PID_CASTORS, kRollen},
    {PID_PLINTH_OPTION_803, kBridge},
    {PID_PLINTH_OPTION_893, kBlade},
    {PID_PLINTH_OPTION_834, kEdgefuss},
};

// The "-aufpreise" row of a base that joins its neighbours through connecting feet.
struct Verbindungszeile {
    const char* basis;
    const char* zeile;
};
constexpr Verbindungszeile kVerbindungszeilen[] = {
    {kFuesse, "verbindungsfuss"},
    {kEdgefuss, "verbindungsedgefuss"},
    {kFussschiene, "verbindungsfussschiene"},
};

bool IstVerbindungsbasis(const std::string& basis) {
    return basis == kFuesse || basis == kEdgefuss || basis == kFussschiene;
}

bool IstGestell(const std::string& basis) { return basis == kBridge || basis == kBlade; }

// VESKA and MIRAL lowboards keep their clearance; a GRENT lowboard hangs at any height above the floor.
bool MitFreiraum(const CPO_QV* element) {
    const QvLong klasse = element->GetClassID();
    return klasse == CLASS_VESKA_LOWBOARD || klasse == CLASS_MIRAL_LOWBOARD;
}

double Verkaufsbreite(const CPO_QV* element) { return element->GetDoubleLocal(kHostVerkaufsbreite, 0.0); }

// What one pass knows about the element.
struct Durchgang : SockelDurchgang {
    // The host is dropping the element: the early pass leaves its height alone.
    bool gesperrt = false;
    QvLong k504 = 0;
    ZelvaroSockelvorgabe* vorgabe = nullptr;  // the set-up read shared by the passes of one evaluation, if any
    std::string standard;
    double standardhoehe = 0.0;  // the plinth height of the standard set-up as the option texts read it
    double freiraum = kFreiraumVorgabe;
    // The base keyword the feet or edge feet text stands for; it, not the text, is the element's base type.
    std::string fussbasis;
};

void SetzeOption(Durchgang& d, const std::string& value) { zelvaro_rules::TextUnterId(d.element, d.k504, value); }

// ---- option texts and clearance --------------------------------------------------------------------------------

// Castors: the castor text and surcharge article, a hint when the element has drawers, and the one-time lift onto
// the castors that the DORSK transfer left pending.
void Rollen(Durchgang& d, ZelvaroUtil& util) {
    CPO_QV* e = d.element;
    d.freiraum = kFreiraumRollen;
    const std::string text = MakerText(kRollen, kTexteFinish);
    RegistriereArtikel(e, ZweiBereicheArtikel(e, "rollen_aufpreis", e->GetDimX(), e->GetDimZ()));
    SetzeOption(d, text);
    if (util.HatSchublade(e)) e->RedBoxAddEntry(zelvaro_hint::kRollenMitSchublade);
    if (OptionGesetzt(e, PID_PLINTH_LIFT_PENDING) && d.fruehPass && !d.gesperrt) {
        e->SetPosZ(kRollenhoehe);
        e->DelLong(PID_PLINTH_LIFT_PENDING);
    }
}

// The standard set-up and the texts of the options set, with the clearance under the element.
void Optionstexte(Durchgang& d, ZelvaroUtil& util) {
    CPO_QV* e = d.element;
    d.k504 = OptionsKey(e, kOptionAufstellart);
    LiesStandardAufstellart(e, d.vorgabe, d.standard, d.standardhoehe);
    if (!d.standard.empty()) SetzeOption(d, d.standard);
    d.freiraum = d.standardhoehe > 0.0 ? d.standardhoehe : kFreiraumVorgabe;

    if (OptionGesetzt(e, PID_CASTORS)) Rollen(d, util);
    if (OptionGesetzt(e, PID_PLINTH_OPTION_834)) {
        d.freiraum = kFreiraumEdgefuss;
        const std::string text = MakerText(kEdgefuss, kTexteFinish);
        RegistriereArtikel(e, ZweiBereicheArtikel(e, kEdgefuss, e->GetDimX(), e->GetDimZ()));
        SetzeOption(d, text);
    } else if (OptionGesetzt(e, PID_PLINTH_OPTION_803)) {
        d.freiraum = kFreiraumBridge;
    } else if (OptionGesetzt(e, PID_PLINTH_OPTION_893)) {
        d.freiraum = kFreiraumBlade;
    }
}

bool Haengt(const Durchgang& d) {
    const double z = d.element->GetP1w()[2];
    return MitFreiraum(d.element) ? z > d.freiraum : z > kToleranz;
}

// ---- wall-hung path --------------------------------------------------------------------------------------------

void Wandhaengend(Durchgang& d) {
    CPO_QV* e = d.element;
    SetzeOption(d, kWandhaengend + e->F_GS(FN_ZELVARO_WHSTW_SUFFIX_S, "", 0, false, false));
    e->FeatureDelFeature(FN_ZELVARO_KORPUS_SOCKELHOEHE_D);
    e->F_SS(FN_ZELVARO_AUFSTELLART_S, kAufstellartWand);
    const CQxStringDataTable* unten = TableOf(e, Nachbarn_unten);
    bool ueberGestell = false;
    for (QvLong row = 0; unten != nullptr && row < unten->GetRowCount(); ++row) {
        const CPO_QV* nachbar = LebendesObjekt(unten, row);
        if (nachbar != nullptr && nachbar->GetClassID() == CLASS_TARVO_PO_GESTELL) ueberGestell = true;
    }
    if (ueberGestell) SetzeOption(d, kGestell);
}

// ---- standing path ---------------------------------------------------------------------------------------------

// The default execution once on the first standing pass with another base than feet; afterwards aluminium under a
// special base is pointed out.
void Standardausfuehrung(Durchgang& d, const std::string& basis) {
    CPO_QV* e = d.element;
    if (basis == kFuesse) return;
    if (!OptionGesetzt(e, PID_PLINTH_OPTION_894)) {
        zelvaro_rules::TextUnterId(e, d.eingang.k506, kStandardausfuehrung);
        e->AddLong(PID_PLINTH_OPTION_894, 1, true);
    } else if (d.eingang.ausfuehrung == kAusfuehrungAlu && (IstGestell(basis) || basis == kEdgefuss)) {
        e->RedBoxAddEntry(zelvaro_hint::kAluMitSonderfuss);
    }
}

// Feet and edge feet: the set-up option shows them with the plinth colour, and the group's start element carries
// the colour surcharge unless the execution is free of it.
void Fussbeschreibung(Durchgang& d, ZelvaroUtil& util, const std::string& basis) {
    CPO_QV* e = d.element;
    const std::string name = basis == kFuesse ? kStick : basis;
    const SockelEingang& in = d.eingang;
    std::string text = SockelfarbText(e, name, in.ausfuehrung, in.k506);
    if (util.IsStartElement(e) && !OhneFarbaufpreis(e, name, in.ausfuehrung)) {
        text += Wunschfarbaufpreis(e, kSlotFarbaufpreis[0], kSlotFarbaufpreis[1]);
    }
    d.k504 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(e, kOptionAufstellart, false, false);
    SetzeOption(d, text);
    d.fussbasis = basis;
}

// The plinth article of the base; a bridge or blade base is priced over the row its leader starts, and a following
// member of the row gets no plinth of its own.
std::string Sockelartikel(Durchgang& d, const std::string& basis, double& reihe, bool& folgend) {
    CPO_QV* e = d.element;
    if (basis == kRollen) return ZweiBereicheArtikel(e, kRollen, e->GetDimX(), 0.0);
    if (IstGestell(basis)) {
        folgend = !IstReihenanfang(e, basis);
        if (!folgend) reihe = Reihenlaenge(e, basis, Verkaufsbreite);
        return ZweiBereicheArtikel(e, basis, reihe, e->GetDimY());
    }
    if (basis == kWandhaengend) return MakerGlobalText(e, "txt_wandhaengend");
    if (!IstVerbindungsbasis(basis)) return basis;
    const std::string endung = VerbindungsfussEndung(e);
    if (!endung.empty()) {
        for (const Verbindungszeile& v : kVerbindungszeilen) {
            if (basis == v.basis) return ZweiBereicheArtikel(e, v.zeile + endung, e->GetDimX(), 0.0);
        }
    }
    return ZweiBereicheArtikel(e, basis, e->GetDimX(), 0.0);
}

// The plinth child of a row leader or single element, and for a stored bridge or blade base its foot frame and
// surcharge position.
void SockelKinder(Durchgang& d, const std::string& artikel, double ph, double reihe) {
    CPO_QV* e = d.element;
    if (artikel.empty()) {
        e->RedBoxAddEntry(zelvaro_hint::kSockelOhneArtikel);
        return;
    }
    const double breite = CQvMath3D::Equal(reihe, 0.0, CQvMath3D::EpsilonMed) ? e->GetDimX() : reihe;
    QvPoint3 masse(breite, e->GetDimY(), ph);
    CPO_QV* sockel = GeometrieKind(e, kSlotSockel[0], kSlotSockel[1], masse, QvPoint3(0.0, 0.0, -ph), artikel);
    const std::string gespeichert = e->GetStringLocal(PID_BASE_TYPE, "");
    if (!IstGestell(gespeichert)) return;

    const double tiefe = zelvaro_rules::SchalterTextAlsZahl(e, kGestelltiefe, artikel);
    // Without a frame depth in the catalogue the plinth keeps the element's depth.
    if (tiefe > kToleranz) masse = QvPoint3(breite, tiefe, ph);
    const SockelEingang& in = d.eingang;
    if (sockel != nullptr) {
        sockel->SetPos(0.0, (e->GetDimY() - masse[1]) * 0.5, -ph);
        sockel->SetDim(masse[0], masse[1], masse[2]);
        zelvaro_rules::TextUnterId(sockel, in.k506, in.ausfuehrung);
    }
    GestellAufpreis(e, kSlotGestellAufpreis[0], kSlotGestellAufpreis[1], artikel, masse, in.k506, in.ausfuehrung);
}

void Stehend(Durchgang& d, ZelvaroUtil& util) {
    CPO_QV* e = d.element;
    std::string basis = d.standard;
    for (const Basisoption& option : kBasisoptionen) {
        if (OptionGesetzt(e, option.id)) basis = option.basis;
    }
    if (zelvaro_rules::HatText(e, d.k504)) SetzeOption(d, basis == kFuesse ? kStick : basis);
    Standardausfuehrung(d, basis);
    if (basis == kFuesse || basis == kEdgefuss) Fussbeschreibung(d, util, basis);

    const double ph = Sockelhoehe(e, basis, d.standard, d.standardhoehe);
    e->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, ph);
    if (ph <= kToleranz) return;

    double reihe = 0.0;
    bool folgend = false;
    const std::string artikel = Sockelartikel(d, basis, reihe, folgend);
    const double minimum = e->F_GD(FN_ZELVARO_MINDESTHOEHE_PO_D, 0.0, 0, false, false);
    e->F_SS(FN_ZELVARO_AUFSTELLART_S, "");
    if (d.fruehPass && !d.gesperrt) {
        e->SetDimZ(e->GetDimZ());
        if (ph > e->GetPosZ()) e->SetPosZ(ph);
    }
    // An element with a minimum height carries no plinth of its own.
    if (CQvMath3D::Equal(minimum, 0.0, kToleranz) && d.endPass && !folgend) SockelKinder(d, artikel, ph, reihe);
}

}  // namespace

void ZelvaroUtil::SockeluebertragungVeska(CPO_QV* element, bool earlyPass, bool finalPass,
                                          ZelvaroSockelvorgabe* vorgabe) {
    Durchgang d;
    d.vorgabe = vorgabe;
    BeginneSockelpass(d, element, earlyPass, finalPass, kGruppenoptionen);

    element->F_SS(FN_ZELVARO_AUFSTELLART_S, "");
    d.gesperrt = element->ExistsLongLocal(HOST_ID_BEING_DROPPED);
    Optionstexte(d, *this);
    if (Haengt(d)) {
        Wandhaengend(d);
    } else {
        Stehend(d, *this);
    }
    // The base the pass ended with, for the neighbours and the mounting rules; the final pass ends the request.
    SpeichereSockelbasis(d, Endbasis(element, d.k504, d.fussbasis), Basisfolge::BasistypZuerst);
}
