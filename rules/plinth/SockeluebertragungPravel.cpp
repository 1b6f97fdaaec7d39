// How a PRAVEL lowboard stands: on the catalogue's standard set-up, on edge feet or on the plinth the planner chose
// (a sound plinth matched to the line's sound system), or hanging on the wall where the catalogue lets it. Every pass
// takes the body height from the catalogue and puts the element on its plinth unless hanging is optional; a raised
// element hangs. Only edge feet and wall hanging travel to the planning group. Edge feet carry the plinth colour
// surcharge, and a room divider gets a plinth of its own in the final pass. Not traced: a failure reaches the
// caller's Run.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/plinth/SockelProtokoll.h"

using namespace zelvaro_rules;

namespace {

// The plinth options a PRAVEL lowboard passes to its group: edge feet, then wall hanging.
constexpr QvLong kGruppenoptionen[] = {PID_PLINTH_OPTION_834, PID_WANDHAENGEND};

// Catalogue option of the line's sound system; its value decides the article ending of a sound plinth.
constexpr QvLong kOptionSoundsystem = 541;
constexpr const char kSoundsystemVQA[] = "Soundsystem_VQA3";
constexpr const char kEndungVQA[] = "VQA";
constexpr const char kEndungPJA[] = "PJA";
// The universal sound plinth fits every sound system: its article has no ending.
constexpr const char kSoundsockelUni[] = "Soundsockel_Uni";

constexpr const char kWandhaengend[] = "WH";
constexpr const char kRaumteilerPraefix[] = "RT_";
constexpr const char kSchalterOptional[] = "AUFSTELLART_OPTIONAL_WANDHAENGEND";

constexpr QvLong kSlotWunschfarbe[] = {897, 17};
constexpr QvLong kSlotBeschriftung[] = {21, 0};
constexpr QvLong kSlotRaumteilerSockel[] = {1, 0};

// What one pass knows about the element.
struct Durchgang : SockelDurchgang {
    QvLong k504 = 0;
    std::string standard;
    std::string wahl;
    std::string schluesselwort;
    std::string basis;
    double ph = 0.0;
    bool haengt = false;
};

void SetzeOption(Durchgang& d, const std::string& value) { zelvaro_rules::TextUnterId(d.element, d.k504, value); }

double Breite(const Durchgang& d) { return d.element->GetDimX(); }

// The plinth article of the chosen plinth for the element's width and height.
std::string WahlArtikel(const Durchgang& d) {
    return ZweiBereicheArtikel(d.element, d.wahl, Breite(d), d.element->GetDimZ());
}

// A chosen plinth is priced into the set-up option: its finish text with the price.
void PreiseSockelwahl(Durchgang& d) {
    if (d.wahl.empty()) return;
    const std::string text = MakerText(d.wahl, kTexteFinish);
    const std::string artikel = WahlArtikel(d);
    SetzeOption(d, text + PreisText(ArtikelPreis(d.element, artikel)));
}

// The ending of a sound plinth's article by the sound system the element inherits.
std::string SoundEndung(CPO_QV* element) {
    const QvLong k541 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(element, kOptionSoundsystem, false, false);
    const std::string soundsystem = zelvaro_rules::TextGeerbt(element, k541, "");
    return soundsystem == kSoundsystemVQA ? kEndungVQA : kEndungPJA;
}

// The keyword of the pass: the standard, edge feet, or the article of the chosen plinth.
std::string Schluesselwort(const Durchgang& d) {
    std::string wort = d.standard;
    if (OptionGesetzt(d.element, PID_PLINTH_OPTION_834)) wort = kEdgefuss;
    if (!d.wahl.empty()) {
        wort = WahlArtikel(d);
        if (d.wahl != kSoundsockelUni) wort += SoundEndung(d.element);
    }
    return wort;
}

// Where wall hanging is optional the element keeps its height, unless it returns to the standard from another
// standing base; it is never left below its plinth.
void SetzeHoehe(Durchgang& d) {
    CPO_QV* e = d.element;
    if (SchalterLong(e, kSchalterOptional, "") == 0) {
        e->SetPosZ(d.ph);
        return;
    }
    const std::string bisher = e->GetStringGlobal(PID_BASE_TYPE, "", 0);
    if (d.schluesselwort == d.standard && bisher != d.standard && bisher != kWandhaengend) e->SetPosZ(d.ph);
    if (d.ph > e->GetP1w()[2]) e->SetPosZ(d.ph);
}

// Edge feet: the set-up text with the plinth colour and, unless the execution includes it, the colour surcharge.
void Kantenfuesse(Durchgang& d) {
    CPO_QV* e = d.element;
    const SockelEingang& in = d.eingang;
    std::string text = SockelfarbText(e, kEdgefuss, in.ausfuehrung, in.k506);
    if (!OhneFarbaufpreis(e, kEdgefuss, in.ausfuehrung)) {
        text += Wunschfarbaufpreis(e, kSlotWunschfarbe[0], kSlotWunschfarbe[1]);
    }
    d.basis = kEdgefuss;
    SetzeOption(d, text);
    d.schluesselwort = ZweiBereicheArtikel(e, kEdgefuss, Breite(d), 0.0);
}

// A child of the element's full size at that height, labelled with the text.
void Beschriftung(Durchgang& d, const QvLong (&slot)[2], double z, const std::string& label) {
    CPO_QV* e = d.element;
    GeometrieKind(e, slot[0], slot[1], QvPoint3(e->GetDimX(), e->GetDimY(), e->GetDimZ()), QvPoint3(0.0, 0.0, z),
                  label);
}

// The label of a hanging element, the plinth (and the room divider's plinth) of a standing element in the final
// pass, and the label of a standing element otherwise. Returns the set-up value the pass stores.
std::string Kinder(Durchgang& d) {
    CPO_QV* e = d.element;
    std::string wert = OptionsWert(e, kOptionAufstellart, d.k504);
    if (d.haengt) {
        wert = kWandhaengend;
        SetzeOption(d, kWandhaengend);
        d.schluesselwort = ZweiBereicheArtikel(e, kWandhaengend, Breite(d), e->GetDimZ());
        d.basis.clear();
        Beschriftung(d, kSlotBeschriftung, 0.0, d.schluesselwort);
    } else if (d.endPass && d.ph > 0.0) {
        const double minimum = e->F_GD(FN_ZELVARO_MINDESTHOEHE_PO_D, 0.0, 0, false, false);
        if (CQvMath3D::Equal(minimum, 0.0, kToleranz)) {
            GeometrieKind(e, kSlotSockel[0], kSlotSockel[1], QvPoint3(e->GetDimX(), e->GetDimY(), d.ph),
                          QvPoint3(0.0, 0.0, -d.ph), d.schluesselwort);
            if (GetZelvaroUtil()->GetRaumteilerStatus(e)) {
                Beschriftung(d, kSlotRaumteilerSockel, -d.ph, kRaumteilerPraefix + d.schluesselwort);
            }
        }
    } else {
        Beschriftung(d, kSlotBeschriftung, 0.0, d.schluesselwort);
    }
    return wert;
}

}  // namespace

void ZelvaroUtil::SockeluebertragungPravel(CPO_QV* element, bool earlyPass, bool finalPass) {
    Durchgang d;
    BeginneSockelpass(d, element, earlyPass, finalPass, kGruppenoptionen);

    double koerper = 0.0;
    if (Koerperhoehe(element, koerper)) element->SetDimZ(koerper);
    element->F_SS(FN_ZELVARO_AUFSTELLART_S, "");

    d.k504 = OptionsKey(element, kOptionAufstellart);
    d.standard = StandardAufstellart(element);
    if (!d.standard.empty()) SetzeOption(d, d.standard);
    d.wahl = element->GetStringLocal(PID_PLINTH_CHOICE, "");
    PreiseSockelwahl(d);
    d.schluesselwort = Schluesselwort(d);
    if (zelvaro_rules::HatText(element, d.k504)) SetzeOption(d, d.schluesselwort);

    d.ph = Sockelhoehe(element, d.schluesselwort);
    element->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, d.ph);
    element->SetDimZ(element->GetDimZ());
    SetzeHoehe(d);

    d.haengt = CQvMath3D::Greater(element->GetPosZ(), d.ph + kToleranz, kToleranz);
    if (d.haengt) {
        d.schluesselwort = kWandhaengend;
        SetzeOption(d, kWandhaengend);
    }
    if (d.schluesselwort == kEdgefuss) Kantenfuesse(d);

    std::string wert = Kinder(d);
    if (!d.basis.empty()) wert = d.basis;
    SpeichereSockelbasis(d, wert, Basisfolge::MontagebasisZuerst);
}
