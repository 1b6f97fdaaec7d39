// How a LUMBRA lowboard stands: on the catalogue's standard set-up (a foot rail as a rule) or on edge feet, or it
// hangs on the wall, always in the "WHSTW" variant. A LUMBRA lowboard above its clearance hangs; any other element
// hangs as soon as it leaves the floor. Foot rail and edge feet carry the plinth colour surcharge and join their
// neighbours through connecting feet. The default plinth execution waits until the element has settled (its sixth
// evaluation) so that a freshly placed element keeps the execution it came with. Edge feet, wall hanging and the
// applied default travel to the planning group. Everything after the wall-hung height change is traced; a failure
// there ends the pass.
#include <string>

#include "frame/HintCodes.h"
#include "frame/TraceGuard.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "rules/kit/RuleSupport.h"
#include "rules/plinth/SockelProtokoll.h"

using namespace zelvaro_rules;

namespace {

constexpr const char kName[] = "ZelvaroUtil::SockeluebertragungLumbra";

// The plinth options a LUMBRA lowboard passes to its group: edge feet, wall hanging, default execution applied.
constexpr QvLong kGruppenoptionen[] = {PID_PLINTH_OPTION_834, PID_WANDHAENGEND, PID_PLINTH_OPTION_894};

constexpr const char kWandhaengend[] = "WHSTW";
// The default plinth execution; an element gets it once its evaluations have passed the settling runs.
constexpr const char kStandardausfuehrung[] = "AM_BG_BLACK_SAT";

// Clearance under an element on its foot rail that still counts as standing: the foot rail's plinth height, 76 mm
// when the catalogue gives none.
constexpr double kFreiraumVorgabe = kFreiraumAlufuss;

constexpr QvLong kSlotWunschfarbe[] = {547, 256};

// What one pass knows about the element.
struct Durchgang : SockelDurchgang {
    bool gesperrt = false;
    QvLong k504 = 0;
    double freiraum = kFreiraumVorgabe;
    std::string schluesselwort;
    std::string basis;
    double ph = 0.0;
};

void SetzeOption(Durchgang& d, const std::string& value) { zelvaro_rules::TextUnterId(d.element, d.k504, value); }

double Breite(const Durchgang& d) { return d.element->GetDimX(); }

// The early pass lifts the element, except while the host is dropping it.
bool DarfHeben(const Durchgang& d) { return d.fruehPass && !d.gesperrt; }

// Edge feet: the clearance grows and the set-up option shows the edge feet with their article registered.
void Kantenfuesse(Durchgang& d) {
    CPO_QV* e = d.element;
    d.freiraum = kFreiraumEdgefuss;
    const std::string text = MakerText(kEdgefuss, kTexteFinish);
    RegistriereArtikel(e, ZweiBereicheArtikel(e, kEdgefuss, Breite(d), e->GetDimZ()));
    SetzeOption(d, text);
}

bool Haengt(const Durchgang& d) {
    const double z = d.element->GetPosZ();
    if (d.element->GetClassID() == CLASS_LUMBRA_LOWBOARD) return z > d.freiraum;
    return z > kToleranz;
}

// A settled element without the default execution gets it once; before that, and after it, aluminium with edge
// feet is pointed out.
void Standardausfuehrung(Durchgang& d) {
    CPO_QV* e = d.element;
    if (!OptionGesetzt(e, PID_PLINTH_OPTION_894) &&
        e->RunCounterGetCount() > kAnlauflaeufe) {
        zelvaro_rules::TextUnterId(e, d.eingang.k506, kStandardausfuehrung);
        e->AddLong(PID_PLINTH_OPTION_894, 1, true);
    } else if (d.eingang.ausfuehrung == kAusfuehrungAlu && d.schluesselwort == kEdgefuss) {
        e->RedBoxAddEntry(zelvaro_hint::kAluMitEdgefuss);
    }
}

// Foot rail and edge feet: the set-up text with the plinth colour and its surcharge, the early lift and the
// connecting-foot article. The early pass lifts the element to its clearance and then sets it on its plinth; nothing
// in between reads where it stands (the connecting feet of a lowboard ask the neighbours' depth and foot objects,
// not their height), so it is moved once, straight onto its plinth, and its parts' positions are worked out once.
// Should a step in between fail, the element stays lifted to its clearance.
void FussschieneOderKantenfuesse(Durchgang& d) {
    ZELVARO_TRACE_MARK(kName);
    CPO_QV* e = d.element;
    const SockelEingang& in = d.eingang;
    std::string text = SockelfarbText(e, d.schluesselwort, in.ausfuehrung, in.k506);
    if (!OhneFarbaufpreis(e, d.schluesselwort, in.ausfuehrung)) {
        text += Wunschfarbaufpreis(e, kSlotWunschfarbe[0], kSlotWunschfarbe[1]);
    }
    d.basis = d.schluesselwort;
    SetzeOption(d, text);
    const bool heben = DarfHeben(d);

    try {
        ZELVARO_TRACE_MARK(kName);
        const std::string endung = VerbindungsfussEndung(e);
        ZELVARO_TRACE_MARK(kName);
        if (!endung.empty()) {
            ZELVARO_TRACE_MARK(kName);
            const std::string zeile =
                d.schluesselwort == kFussschiene ? "verbindungsfussschiene" : "verbindungsedgefuss";
            d.schluesselwort = ZweiBereicheArtikel(e, zeile + endung, Breite(d), 0.0);
        }

        ZELVARO_TRACE_MARK(kName);
        e->F_SS(FN_ZELVARO_AUFSTELLART_S, "");
    } catch (...) {
        if (heben) e->SetPosZ(d.freiraum);
        throw;
    }
    if (heben) {
        e->SetDimZ(e->GetDimZ());
        e->SetPosZ(d.ph);
    }
}

// The plinth article in place of the keyword; a hanging element has no plinth.
void Sockelartikel(Durchgang& d) {
    const std::string& wort = d.schluesselwort;
    if (wort != kFussschiene && wort != kEdgefuss && wort != kWandhaengend) return;
    if (wort == kWandhaengend) d.ph = 0.0;
    d.schluesselwort = ZweiBereicheArtikel(d.element, wort, Breite(d), 0.0);
}

void Sockelkind(Durchgang& d) {
    CPO_QV* e = d.element;
    const double minimum = e->F_GD(FN_ZELVARO_MINDESTHOEHE_PO_D, 0.0, 0, false, false);
    if (!CQvMath3D::Equal(minimum, 0.0, kToleranz) || !d.endPass) return;
    GeometrieKind(e, kSlotSockel[0], kSlotSockel[1], QvPoint3(e->GetDimX(), e->GetDimY(), d.ph),
                  QvPoint3(0.0, 0.0, -d.ph), d.schluesselwort);
}

}  // namespace

void ZelvaroUtil::SockeluebertragungLumbra(CPO_QV* element, bool earlyPass, bool finalPass) {
    Durchgang d;
    BeginneSockelpass(d, element, earlyPass, finalPass, kGruppenoptionen);

    ZELVARO_GUARD_BEGIN(kName)
        element->F_SS(FN_ZELVARO_AUFSTELLART_S, "");
        d.gesperrt = element->ExistsLongLocal(HOST_ID_BEING_DROPPED);
        const double schiene = Sockelhoehe(element, kFussschiene);
        d.freiraum = schiene > 0.0 ? schiene : kFreiraumVorgabe;

        d.k504 = OptionsKey(element, kOptionAufstellart);
        const std::string standard = StandardAufstellart(element);
        if (!standard.empty()) SetzeOption(d, standard);
        const bool kantenfuesse = OptionGesetzt(element, PID_PLINTH_OPTION_834);
        d.schluesselwort = kantenfuesse ? std::string(kEdgefuss) : standard;

        ZELVARO_TRACE_MARK(kName);
        d.ph = Sockelhoehe(element, d.schluesselwort, kFussschiene, schiene);
        element->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, d.ph);
        if (kantenfuesse) Kantenfuesse(d);

        ZELVARO_TRACE_MARK(kName);
        if (Haengt(d)) {
            d.schluesselwort = kWandhaengend;
            element->F_SS(FN_ZELVARO_AUFSTELLART_S, kWandhaengend);
            d.freiraum = 0.0;
        }
        if (zelvaro_rules::HatText(element, d.k504)) SetzeOption(d, d.schluesselwort);
        if (d.schluesselwort != kFussschiene) Standardausfuehrung(d);

        if (d.schluesselwort == kFussschiene || d.schluesselwort == kEdgefuss) FussschieneOderKantenfuesse(d);

        ZELVARO_TRACE_MARK(kName);
        Sockelartikel(d);
        Sockelkind(d);
        // The base the element stands on (foot rail or edge feet), else the set-up option's value, for the
        // neighbours and the order; the final pass ends the group's request.
        SpeichereSockelbasis(d, Endbasis(element, d.k504, d.basis), Basisfolge::MontagebasisZuerst);
    ZELVARO_GUARD_END
}
