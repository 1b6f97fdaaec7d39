// The LED lighting component and its strips. The component's pass decides which of the element's four strips are
// lit and how long each is, draws the light's symbol, lays the strip pair of a FALVE sideboard and the continuous
// strips along a top-plate line, prices the LED profile, books the planning group's connection sets and writes the
// LED-profile ERP values; a strip decides whether it is switched off and draws itself.
#pragma once

#include <array>
#include <string>

#include "frame/ZelvaroBase.h"
#include "host/ObjKitDll.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// A strip: base evaluation, switched off or not, contact box, its geometry, its children.
struct Leistenablauf {
    template <class Obj>
    static StepTable<Obj> Steps();
};
template <>
StepTable<C_ZELVARO_CL> Leistenablauf::Steps<C_ZELVARO_CL>();

namespace glimra {

// What the pass's source files share: the spacer plate without a catalogue row, and the host string of a strip's
// name. The UVEN line mounts its strips further in and has no side overhangs.
inline const std::string kDistanzplatteStandard = "Distanzplatte_Default";
inline constexpr QvLong kLeistenname = 14099;

// The four strips of a light, in the order of the options, overhangs and ERP values.
enum Seite { kLinks = 0, kRechts = 1, kOben = 2, kUnten = 3 };
inline constexpr std::size_t kSeiten = 4;

// The catalogue option variables whose property ids the pass writes (on the profile position; 572 on the element).
inline constexpr std::array<QvLong, 11> kOptionsVariablen = {562, 563, 564, 565, 566, 567, 569, 570, 572, 650, 652};

// What one pass of the lighting component reads once and later steps use.
struct Zustand {
    CPO_QV* element = nullptr;  // the lit element: the light's topmost planning object
    CPO_QV* profil = nullptr;   // the LED profile position (2, 0)

    std::string durchgehendArtikel;  // article of the strip positions
    bool durchgehend = false;        // continuous light along the top-plate line
    double breite = 0.0;             // working width W

    std::array<QvLong, kOptionsVariablen.size()> optionsKeys{};
    std::array<QvLong, kSeiten> optionen{};  // the four strip options
    std::string ledArtikel;
    std::string symbolBasis;
    QvLong untenSperre = 0;     // bottom lock value
    QvLong deckplattenSperre = 0;  // top-plate lock of the element
    bool seitenErlaubt = true;  // side permission
    double sockel = 0.0;        // plinth height P
    std::string optionsCode;

    double einzugUnten = 0.0;  // EU
    double einzugOben = 0.0;   // EO
    double bodenversatz = 0.0;  // EU + P
    double seitenhoehe = 0.0;   // light height - bottom offset - EO

    std::array<bool, kSeiten> aus{};  // off flags

    std::string txtJa;
    std::string txtNein;
    std::string txtWandhaengend;
    std::string montage = "M";  // mount position

    std::array<double, kSeiten> roh{};  // raw lengths (mm)
    std::array<double, kSeiten> cm{};   // lengths in cm, 0 = not lit
    double hoeheCm = 0.0;
    double breiteCm = 0.0;
    double gesamt = 0.0;     // total length (cm)
    double innen = 0.0;      // interior length (cm)
    double refHoehe = 0.0;   // reference height (cm)
    double refBreite = 0.0;  // reference width (cm)

    double yVersatz = 0.0;  // 19 for UVNO
    double xVerschub = 0.0;  // 129 for a lone UVEN board

    double profilPreis = 0.0;      // booked price of the LED profile
    std::string anschlussArtikel;  // connection-set article of the group owner
    QvLong anschlussSets = 0;      // number of connection sets, 0 when not the owner
};

// The option key of a catalogue option variable as step 5 of the pass read it; 0 when none.
QvLong OptionsKey(const Zustand& zustand, QvLong variable);

// The GUIDs of the top-plate line pieces the element owns (or the panel carcass standing flush on it owns).
CQvVectorString LinienStuecke(CPO_QV* element);

// Walks a chain of single neighbours from the object's table (each step: the table has exactly one row, its object
// resolves and was not met before), at most the given number of steps; each object met is handed to besuche.
template <class Besuch>
void EinzelnachbarKette(CPO_QV* start, const std::string& tabelle, int schritte, Besuch&& besuche) {
    CQvVectorString besucht;
    besucht.Add(start->GetGUID(), false);
    CPO_QV* current = start;
    for (int schritt = 0; schritt < schritte; ++schritt) {
        CQxStringDataTable* nachbarn = zelvaro_rules::TableOf(current, tabelle);
        if (zelvaro_rules::RowsOf(nachbarn) != 1) return;
        CPO_QV* next = zelvaro_rules::LebendesObjekt(nachbarn, 0);
        if (next == nullptr || besucht.IsValueInList(next->GetGUID())) return;
        besucht.Add(next->GetGUID(), false);
        besuche(next);
        current = next;
    }
}

// Steps of the continuous light and of the pricing, defined in their own source files.
StepResult DurchgehendesLicht(C_ZELVARO_CL& light, RunContext& context, Zustand& zustand);
StepResult Profilpreis(C_ZELVARO_CL& light, RunContext& context, Zustand& zustand);
StepResult Anschlusssets(C_ZELVARO_CL& light, RunContext& context, Zustand& zustand);
StepResult Profilwerte(C_ZELVARO_CL& light, RunContext& context, Zustand& zustand);
StepResult ErpWerte(C_ZELVARO_CL& light, RunContext& context, Zustand& zustand);
StepResult DistanzplattenId(C_ZELVARO_CL& light, RunContext& context, Zustand& zustand);

}  // namespace glimra

// The lighting component's pass, in the order its steps run.
struct Glimraablauf {
    using Zustand = glimra::Zustand;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, glimra::Zustand> Glimraablauf::Steps<C_ZELVARO_CL>();

}  // namespace zelvaro_pipelines
