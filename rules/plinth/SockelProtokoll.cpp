// The shared pieces of the plinth transfers: reading options and catalogue values, making the plinth's children,
// the start and end of a pass with the group copy of the early pass, and the row leader test of bridge and blade
// bases.
#include "rules/plinth/SockelProtokoll.h"

#include <algorithm>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"

namespace zelvaro_rules {

namespace {

// Height a newly wall-hung element jumps to.
constexpr double kWandhoehe = 200.0;

// The first live object in the table's rows, null when none.
CPO_QV* ErsterLebenderNachbar(CQxStringDataTable* table) {
    // A null table ends the loop before its first step, so callers may pass on a missing neighbour
    // table unchecked. Rows whose object is gone are skipped, and a later live row still counts.
    for (QvLong row = 0; table != nullptr && row < table->GetRowCount(); ++row) {
        if (CPO_QV* nachbar = LebendesObjekt(table, row)) return nachbar;
    }
    return nullptr;
}

// True when the neighbour stands in the element's row of that base: both of the row's classes, the neighbour
// of that base type.
bool GleicheReihe(const CPO_QV* element, const CPO_QV* nachbar, const std::string& base,
                  std::span<const QvLong> classes) {
    const auto inReihe = [classes](const CPO_QV* obj) {
        return std::find(classes.begin(), classes.end(), obj->GetClassID()) != classes.end();
    };
    // Only the neighbour's base type is read. The element's own base is the caller's argument, so
    // the test does not depend on what the element has stored so far.
    return inReihe(element) && inReihe(nachbar) && nachbar->GetStringGlobal(PID_BASE_TYPE, "", 0) == base;
}

// True when the neighbour continues the element's run of a plinth option: of the element's class and carrying
// the option (inherited long 1).
bool GleicheOption(const CPO_QV* element, const CPO_QV* nachbar, QvLong option) {
    // The value must be exactly 1, stricter than OptionGesetzt, which accepts any nonzero value
    // and reads only the object's own long.
    return nachbar->GetClassID() == element->GetClassID() && nachbar->GetLongGlobal(option, 0, 0) == 1;
}

// The element starts a row unless its first live left neighbour continues it.
template <class Gleich>
bool Reihenanfang(CPO_QV* element, Gleich gleich) {
    const CPO_QV* links = ErsterLebenderNachbar(TableOf(element, Nachbarn_links));
    return links == nullptr || !gleich(element, links);
}

// The width of the row from the element to the right, each member counted once (objects are deleted only between
// evaluations, so one object stands behind each GUID).
template <class Gleich>
double Reihenbreite(CPO_QV* element, Gleich gleich, double (*breite)(const CPO_QV*)) {
    // The list starts with the element itself, so a neighbour chain that leads back to it ends the
    // walk instead of counting it twice.
    std::vector<const CPO_QV*> besucht = {element};
    double laenge = breite(element);
    // The loop has no condition of its own. It ends because each round either breaks or adds an
    // object not yet visited.
    for (CPO_QV* aktuell = element;;) {
        CPO_QV* rechts = ErsterLebenderNachbar(TableOf(aktuell, Nachbarn_rechts));
        // The neighbour is compared with the member just reached, not with the starting element.
        // Widths of 600, 800 and 600 in one row give 2000; if the third does not match, the result
        // is 1400.
        if (rechts == nullptr || !gleich(aktuell, rechts) ||
            std::find(besucht.begin(), besucht.end(), rechts) != besucht.end()) {
            break;
        }
        besucht.push_back(rechts);
        laenge += breite(rechts);
        aktuell = rechts;
    }
    return laenge;
}

}  // namespace

// ----- Reading the element -------------------------------------------------------------------------------------

std::string Sockelausfuehrung(const CPO_QV* element, QvLong k506) {
    return zelvaro_rules::TextGeerbt(element, k506, "");
}

bool Koerperhoehe(const CPO_QV* element, double& hoehe) {
    // The output is written in either case, so after a false return the caller's variable holds
    // the unusable height, not its former value.
    hoehe = element->GetDoubleGlobal(HOST_ID_HEIGHT_MAX, 0.0, 0);
    return hoehe > kToleranz;
}

bool OptionGesetzt(const CPO_QV* element, QvLong id) { return element->GetLongLocal(id, 0) != 0; }

// ----- Catalogue ------------------------------------------------------------------------------------------------

bool OhneFarbaufpreis(CPO_QV* element, const std::string& base, const std::string& execution) {
    return SchalterAn(element, base, execution);
}

std::string SockelfarbText(CPO_QV* element, const std::string& base, const std::string& execution, QvLong k506) {
    return MakerText(base, kTexteFinish) + ", " + MakerGlobalText(element, "txtOberflaeche") + ": " +
           GetZelvaroUtil()->GetColorCodeText4Print(execution, k506);
}

double Sockelhoehe(CPO_QV* element, const std::string& base) {
    return TabellenschalterZahl(element, CTP_ZELVARO_SOCKELHOEHE_D, base);
}

// A height already read is returned even when it is 0.0, so a base without a catalogue height is
// not looked up again. The caller must pass the base that the height was really read for.
double Sockelhoehe(CPO_QV* element, const std::string& base, std::string_view gelesenFuer, double gelesen) {
    return base == gelesenFuer ? gelesen : Sockelhoehe(element, base);
}

std::string StandardAufstellart(CPO_QV* element) {
    return TabellenschalterText(element, CTP_ZELVARO_STANDARD_AUFSTELLART_S, kSchalterzeileGlobal);
}

void LiesStandardAufstellart(CPO_QV* element, ZelvaroSockelvorgabe* vorgabe, std::string& standard, double& hoehe) {
    // The keyword has to be read first because the height is looked up under it. Both targets are
    // references, so the same steps fill either the caller's variables or the shared record.
    const auto lies = [element](std::string& text, double& zahl) {
        text = StandardAufstellart(element);
        zahl = Sockelhoehe(element, text);
    };
    if (vorgabe == nullptr) {
        lies(standard, hoehe);
        return;
    }
    // The flag decides, not the content: an empty keyword with height 0.0 is a valid result and is
    // kept like any other. Once set, later passes get these values without asking the catalogue.
    if (!vorgabe->gelesen) {
        lies(vorgabe->standard, vorgabe->standardhoehe);
        vorgabe->gelesen = true;
    }
    standard = vorgabe->standard;
    hoehe = vorgabe->standardhoehe;
}

std::string VerbindungsfussEndung(CPO_QV* element) {
    bool rechts = false;
    bool links = false;
    GetZelvaroUtil()->KorpusVerbindungsfussSituation(element, rechts, links, true);
    // Both sides must be tested before the single ones, otherwise an element with two connecting
    // feet would end as "_R".
    if (rechts && links) return "_LR";
    if (rechts) return "_R";
    if (links) return "_L";
    return "";
}

// ----- Children ----------------------------------------------------------------------------------------------------

std::string Wunschfarbaufpreis(CPO_QV* element, QvLong first, QvLong second) {
    const std::string farbe = ZweiBereicheArtikel(element, kZeileWunschfarbe, 0.0, 0.0);
    AufpreisPosition(element, first, second,
                     {.artikel = farbe, .besitzer = Besitzer::Eigenes, .leerBuchen = true});
    // The price is taken from the article, not from the position, so the text does not depend on
    // whether a child was made.
    return PreisText(ArtikelPreis(element, farbe));
}

std::string EigeneGuidDesHoechstenObjekts(CPO_QV* element) {
    const CPO_QV* hoechstes = ClTools::SearchHighestPo(element, 1, false, false, false);
    return hoechstes != nullptr ? hoechstes->GetStringLocal(HOST_ID_OWN_GUID, "") : "";
}

// ----- The two-pass protocol -------------------------------------------------------------------------------------

QvLong UebernimmSockelAnfrage(CPO_QV* element) {
    const QvLong anfrage = element->GetLongLocal(PID_PLINTH_TRANSFER_REQUEST, 0);
    const QvLong erhalten = element->GetLongLocal(PID_PLINTH_TRANSFER_RECEIVED, 0);
    // The mark is deleted only after it was read, so one group copy affects one pass. The request
    // stays, since SpeichereSockelbasis clears it in the final pass.
    element->DelLong(PID_PLINTH_TRANSFER_RECEIVED);
    return erhalten != 0 ? erhalten : anfrage;
}

void KopiereSockeloptionenInGruppe(CPO_QV* element) { KopiereSockeloptionenInGruppe(element, kSockeloptionen); }

void KopiereSockeloptionenInGruppe(CPO_QV* element, std::span<const QvLong> ids) {
    CQxStringDataTable* gruppe = TableOf(element, kPlanungsgruppe);
    if (gruppe == nullptr) return;
    const std::string hoechstes = GuidDesHoechstenObjekts(element);
    for (QvLong row = 0; row < gruppe->GetRowCount(); ++row) {
        const std::string guid = gruppe->GetString(0, row, "");
        // Compared as GUID text before the object is looked up, so the highest object is neither
        // changed nor marked.
        if (guid == hoechstes) continue;
        CPO_QV* mitglied = LebendesObjekt(guid);
        if (mitglied == nullptr) continue;
        // The inherited value is read, so members get what is in effect for the element, even if
        // it is set higher up. An option found nowhere is copied as 0 and thereby switches off the
        // member's own.
        for (const QvLong id : ids) mitglied->AddLong(id, element->GetLongGlobal(id, 0, 0), true);
        mitglied->AddLong(PID_PLINTH_TRANSFER_RECEIVED, 1, true);
    }
}

void MerkeOberenNachbarn(CPO_QV* element) {
    const CQxStringDataTable* oben = TableOf(element, Nachbarn_oben);
    for (QvLong row = 0; oben != nullptr && row < oben->GetRowCount(); ++row) {
        // Each row writes to the same property, so the last row wins: with rows A, B and C, C
        // remains.
        element->AddString(PID_UPPER_NEIGHBOUR_GUID, oben->GetString(0, row, ""), true);
    }
}

SockelEingang LeseSockelEingang(CPO_QV* element) {
    SockelEingang e;
    // The key comes first because the execution is read under it.
    e.k506 = OptionsKey(element, kOptionSockelausfuehrung);
    e.ausfuehrung = Sockelausfuehrung(element, e.k506);
    e.anfrage = element->GetLongLocal(PID_PLINTH_TRANSFER_REQUEST, 0);
    e.erhalten = element->GetLongLocal(PID_PLINTH_TRANSFER_RECEIVED, 0);
    element->DelLong(PID_PLINTH_TRANSFER_RECEIVED);
    return e;
}

void SockelVorlauf(CPO_QV* element, const SockelEingang& eingang, std::span<const QvLong> gruppenoptionen) {
    // The copy depends on the request read on entry and touches the members' options, while the
    // steps below move only this element.
    if (eingang.anfrage != 0) KopiereSockeloptionenInGruppe(element, gruppenoptionen);
    // Without a stored value the result is -1, which matches neither change below. An element
    // first seen with the option at 1 therefore keeps its height; only a later change from 0 to 1
    // lifts it to 200.
    const QvLong vorher = element->F_GL(kVorwertWandhaengend, -1, 0, false, false);
    const QvLong wand = element->GetLongLocal(PID_WANDHAENGEND, 0);
    if (vorher == 0 && wand == 1) {
        element->SetPosZ(kWandhoehe);
    } else if (vorher == 1 && wand == 0) {
        element->SetPosZ(0.0);
    }
    // Stored after the comparison; written earlier, it would equal the current value and no change
    // would ever be noticed.
    element->F_SL(kVorwertWandhaengend, wand);
    // This applies without any change of the option too. The received mark must come from the
    // entry values, as it is already deleted from the element here.
    if ((eingang.erhalten != 0 || eingang.anfrage != 0) && element->GetLongLocal(PID_WANDHAENGEND, 0) == 0) {
        element->SetPosZ(0.0);
    }
}

void BeginneSockelpass(SockelDurchgang& d, CPO_QV* element, bool earlyPass, bool finalPass,
                       std::span<const QvLong> gruppenoptionen) {
    d.element = element;
    d.fruehPass = earlyPass;
    d.endPass = finalPass;
    // The entry is read in every pass, the final one included, so the received mark is always used
    // up. It must precede the early steps, which work from these values.
    d.eingang = LeseSockelEingang(element);
    // The final flag alone decides; a pass that is neither early nor final also runs these steps.
    if (!finalPass) SockelVorlauf(element, d.eingang, gruppenoptionen);
}

std::string Endbasis(CPO_QV* element, QvLong k504, const std::string& basis) {
    return basis.empty() ? OptionsWert(element, kOptionAufstellart, k504) : basis;
}

void SpeichereSockelbasis(const SockelDurchgang& d, const std::string& wert, Basisfolge folge) {
    // The mounting base is written once, either before or after the base type depending on the
    // order asked for. Both properties end with the same value.
    if (folge == Basisfolge::MontagebasisZuerst) d.element->AddString(PID_MOUNTING_BASE_TYPE, wert, true);
    d.element->AddString(PID_BASE_TYPE, wert, true);
    if (folge == Basisfolge::BasistypZuerst) d.element->AddString(PID_MOUNTING_BASE_TYPE, wert, true);
    // Earlier passes leave the request standing so that the final pass can still read it on entry.
    if (d.endPass) d.element->DelLong(PID_PLINTH_TRANSFER_REQUEST);
}

// ----- Rows of bridge and blade bases --------------------------------------------------------------------------------

bool IstReihenanfang(CPO_QV* element, const std::string& base) {
    const QvLong klasse = element->GetClassID();
    // The span points at the local variable, which is enough because it is used only during this
    // call. With the element's own class as the sole entry, only the neighbour can fail the class
    // test.
    return IstReihenanfang(element, base, std::span<const QvLong>(&klasse, 1));
}

double Reihenlaenge(CPO_QV* element, const std::string& base) {
    const QvLong klasse = element->GetClassID();
    return Reihenlaenge(element, base, std::span<const QvLong>(&klasse, 1));
}

double Reihenlaenge(CPO_QV* element, const std::string& base, double (*breite)(const CPO_QV*)) {
    const QvLong klasse = element->GetClassID();
    return Reihenlaenge(element, base, std::span<const QvLong>(&klasse, 1), breite);
}

bool IstReihenanfang(CPO_QV* element, const std::string& base, std::span<const QvLong> classes) {
    return Reihenanfang(element, [&](const CPO_QV* a, const CPO_QV* b) { return GleicheReihe(a, b, base, classes); });
}

double Elementbreite(const CPO_QV* element) { return element->GetDimX(); }

double Reihenlaenge(CPO_QV* element, const std::string& base, std::span<const QvLong> classes,
                    double (*breite)(const CPO_QV*)) {
    // The width function is called without a null check, for the element itself first, so it must
    // be a real function.
    return Reihenbreite(
        element, [&](const CPO_QV* a, const CPO_QV* b) { return GleicheReihe(a, b, base, classes); }, breite);
}

bool IstReihenanfangMitOption(CPO_QV* element, QvLong option) {
    return Reihenanfang(element, [option](const CPO_QV* a, const CPO_QV* b) { return GleicheOption(a, b, option); });
}

double ReihenlaengeMitOption(CPO_QV* element, QvLong option) {
    return Reihenbreite(
        element, [option](const CPO_QV* a, const CPO_QV* b) { return GleicheOption(a, b, option); }, Elementbreite);
}

CPO_QV* GestellAufpreis(CPO_QV* element, QvLong first, QvLong second, const std::string& article, const QvPoint3& dim,
                        QvLong k506, const std::string& execution) {
    // The base type is the one stored at the moment of the call. A line that has not yet stored
    // its new base should use the overload that takes the base as an argument.
    return GestellAufpreis(element, first, second, article, dim, k506, execution,
                           element->GetStringLocal(PID_BASE_TYPE, ""));
}

CPO_QV* GestellAufpreis(CPO_QV* element, QvLong first, QvLong second, const std::string& article, const QvPoint3& dim,
                        QvLong k506, const std::string& execution, const std::string& farbbasis) {
    CPO_QV* position = AufpreisPosition(element, first, second, {.artikel = article, .leerBuchen = true});
    if (position == nullptr) return nullptr;
    position->SetDim(dim[0], dim[1], dim[2]);
    zelvaro_rules::TextUnterId(position, k506, execution);
    position->AddKey(PID_FOOT_FRAME);
    double preis = ArtikelPreis(element, article);
    // The base price is stored at once, so it stands when the colour costs nothing extra.
    position->AddDouble(HOST_ID_SURCHARGE_PRICE, preis, true);
    std::string text = MakerText(Qv2String(k506), kTexteFinishGroups) + ": " +
                       GetZelvaroUtil()->GetColorCodeText4Print(execution, k506);
    if (!OhneFarbaufpreis(element, farbbasis, execution)) {
        const std::string farbe = ZweiBereicheArtikel(element, kZeileWunschfarbe, 0.0, 0.0);
        const double farbpreis = ArtikelPreis(element, farbe);
        // The text names the colour surcharge alone, while the position carries the sum: a base at
        // 300 with a colour at 80 shows 80 in the text and is priced at 380.
        text += PreisText(farbpreis);
        preis += farbpreis;
        position->AddDouble(HOST_ID_SURCHARGE_PRICE, preis, true);
    }
    // Set last, because the text may have gained the colour price above.
    ClTools::ErpPelmarPutAdditonalArticleText(position, text, nullptr);
    return position;
}

}  // namespace zelvaro_rules
