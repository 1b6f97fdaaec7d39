// Plinth and set-up type of the DORAN and OEM models. Each model settles its set-up type (its own, with the
// catalogue's standard as default; the TOLKE lowboard the standard alone), stands at the plinth height the catalogue
// gives for it, shows the plinth as a label child below the element (a wall-hung element's at its own bottom) and
// books the plinth article as a surcharge position; the OEM models price it themselves and write the priced plinth
// text into their set-up option. The seven members differ only in what the member table below says; one routine
// serves them all. The set-up type and the plinth height stay in the run context for the later class methods.
#include <array>
#include <optional>
#include <string>

#include "frame/TraceGuard.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/Optionen.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/models/Modellablauf.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines::modell {

namespace {

// The set-up option, whose property carries the plinth text.
constexpr QvLong kOptionAufstellart = 504;
// The set-up type of a wall-hung element.
constexpr char kWandhaengend[] = "WH";
// Switch: the plinth article of this set-up type is booked as a position of its own, unpriced.
constexpr char kSchalterEigenePosition[] = "AUFSTELLART_EIGENE_POS";

// Where the set-up type comes from: the element's own, with the standard as default; the standard alone.
enum class Aufstellart { EigeneOderStandard, NurStandard };
// What the "-aufpreise" table is asked: the graphic id and then the article under it; the graphic id alone; nothing
// (the label shows the set-up type itself).
enum class Nachschlagen { GrafikUndArtikel, NurGrafik, Keine };
// Who prices the plinth article: the member itself unless the set-up type books it as a position of its own; the
// member always; the host.
enum class Preis { OhneEigenePosition, Immer, Host };

struct Mitglied {
    Aufstellart aufstellart = Aufstellart::EigeneOderStandard;
    bool wandTest = true;  // a wall-hung element's label sits at its bottom; else always below by the plinth height
    Nachschlagen nachschlagen = Nachschlagen::GrafikUndArtikel;
    Slot beschriftung{188, 56};
    std::optional<Slot> aufpreis = Slot{1, 0};  // slot of the plinth article's position; none books nothing
    Preis preis = Preis::Host;
    bool aufstellartText = false;  // writes the plinth text into the set-up option
    bool basistyp = true;          // keeps the set-up type used as the base type
    bool gespurt = false;          // runs under its own trace guard "<class>::SetSockel"
};

constexpr std::array<Mitglied, 7> kMitglieder = {{
    // OEM ORVIK and SELKA lowboards
    {.preis = Preis::OhneEigenePosition, .aufstellartText = true},
    // OEM MUREN and VARNE sideboards
    {.preis = Preis::Immer, .aufstellartText = true},
    // DORAN ORVIK and SELKA lowboards
    {.beschriftung = {188, 65}},
    // DORAN MUREN lowboard
    {},
    // DORAN VARNE sideboard
    {.beschriftung = {3, 0}, .aufpreis = Slot{4, 0}},
    // DORAN TOLKE lowboard
    {.aufstellart = Aufstellart::NurStandard, .wandTest = false, .nachschlagen = Nachschlagen::NurGrafik,
     .aufpreis = std::nullopt, .basistyp = false},
    // DORAN TV-lift element
    {.wandTest = false, .nachschlagen = Nachschlagen::Keine, .beschriftung = {2, 0}, .aufpreis = std::nullopt,
     .basistyp = false, .gespurt = true},
}};

const Mitglied& MitgliedDer(Sockelmitglied m) { return kMitglieder[static_cast<std::size_t>(m)]; }

// The plinth height of the set-up type; a height the catalogue does not give as a number counts as 0.
double Sockelhoehe(C_ZELVARO_MASTERPO& e, const std::string& typ) {
    const std::string text = zelvaro_rules::TabellenschalterText(&e, CTP_ZELVARO_SOCKELHOEHE_D, typ);
    return zelvaro_rules::AlsZahl(text).value_or(0.0);
}

// The plinth graphic id of the set-up type by the element's width and height; one that is no number is not given.
std::string Grafik(C_ZELVARO_MASTERPO& e, const std::string& typ) {
    const std::string grafik = zelvaro_rules::ZweiBereicheArtikel(&e, typ, e.GetDimX(), e.GetDimZ());
    return zelvaro_rules::AlsGanzeZahl(grafik) ? grafik : "";
}

void Setzen(C_ZELVARO_MASTERPO& e, RunContext& c, const Mitglied& m) {
    const std::string standard = zelvaro_rules::StandardAufstellart(&e);
    const std::string typ =
        m.aufstellart == Aufstellart::NurStandard ? standard : e.GetStringLocal(PID_MOUNTING_TYPE, standard);
    const double hoehe = Sockelhoehe(e, typ);
    const bool eigenePosition =
        m.preis == Preis::OhneEigenePosition && zelvaro_rules::SchalterAn(&e, kSchalterEigenePosition, typ);
    const bool wandhaengend = m.wandTest && typ == kWandhaengend;

    if (!typ.empty()) {
        const QvLong k504 = m.aufstellartText ? zelvaro_rules::OptionsId(&e, kOptionAufstellart) : 0;
        std::string text = m.aufstellartText
                               ? zelvaro_rules::FinishTextUnterSchluessel(k504, typ)
                               : "";
        const std::string grafik = m.nachschlagen == Nachschlagen::Keine ? typ : Grafik(e, typ);
        const std::string artikel = m.nachschlagen == Nachschlagen::GrafikUndArtikel && !grafik.empty()
                                        ? zelvaro_rules::ZweiBereicheArtikel(&e, grafik, e.GetDimX(), e.GetDimZ())
                                        : "";

        zelvaro_rules::GeometrieKind(&e, m.beschriftung.erste, m.beschriftung.zweite,
                                     {e.GetDimX(), e.GetDimY(), e.GetDimZ()}, {0.0, 0.0, wandhaengend ? 0.0 : -hoehe},
                                     grafik);

        if (m.aufpreis && !artikel.empty()) {
            const bool bepreist = m.preis == Preis::Immer || (m.preis == Preis::OhneEigenePosition && !eigenePosition);
            zelvaro_rules::Aufpreis aufpreis{.artikel = artikel, .mitMassen = false};
            if (bepreist) aufpreis.besitzerGuid = e.GetGUID();
            CPO_QV* position = zelvaro_rules::AufpreisPosition(&e, m.aufpreis->erste, m.aufpreis->zweite, aufpreis);
            // A position met again from a priced pass no longer names the element as its owner.
            if (eigenePosition && position != nullptr) position->DelString(HOST_ID_OWNER_GUID);
            if (bepreist) text += zelvaro_rules::PreisText(zelvaro_rules::ArtikelPreis(&e, artikel));
        }
        if (m.aufstellartText) zelvaro_rules::TextUnterId(&e, k504, text);
        if (m.basistyp) e.AddString(PID_MOUNTING_BASE_TYPE, typ, true);
    }
    e.SetPosZ(hoehe);
    c.setupType = typ;
    c.plinthHeight = hoehe;
}

}  // namespace

StepResult Sockel(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    const Mitglied& m = MitgliedDer(z.zeile->sockel);
    if (m.gespurt) {
        ZELVARO_GUARD_BEGIN(Methodenname(c.classId, "SetSockel"))
            Setzen(e, c, m);
        ZELVARO_GUARD_END
    } else {
        Setzen(e, c, m);
    }
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::modell
