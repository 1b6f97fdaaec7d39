// The connecting foot an element needs to its right neighbour: with feet and a right side panel, or with a foot
// rail or edge feet beside a neighbour that is still there. The mark follows the situation of every pass: a foot
// whose cause has gone no longer counts for the neighbour's plinth.
#include <array>
#include <stdexcept>
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/Ablaeufe.h"
#include "rules/pipelines/Lumbraeigenschaften.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines {

namespace {

using Texte = std::array<const char*, 3>;

// One row per element class. A Texte list shorter than three entries is filled up with nullptr,
// and EinerVon skips those slots. A null program or mounting text switches off the
// ProgrammMitMontage cause for that class.
struct Fusszeile {
    QvLong klasse;
    Texte seitenblende;
    Texte seitenblendeBasistyp;
    Texte nachbarAufstellung;
    Texte nachbarBasistyp;
    const char* nachbarProgramm;
    const char* nachbarMontage;
    bool box;
};

// The .def file is expanded into one initialiser per entry. TEXTE keeps a list with commas
// together as one macro argument; a fourth text in it would not compile.
constexpr Fusszeile kZeilen[] = {
#define TEXTE(...) Texte{__VA_ARGS__}
#define ZELVARO_VERBINDUNGSFUSS(klasse, seitenblende, seitenblendeBasistyp, nachbarAufstellung, nachbarBasistyp, \
                                nachbarProgramm, nachbarMontage, box)                                          \
    {CLASS_##klasse, seitenblende,    seitenblendeBasistyp, nachbarAufstellung, nachbarBasistyp,                \
     nachbarProgramm, nachbarMontage, box},
#include "rules/pipelines/Verbindungsfussablauf.def"
#undef ZELVARO_VERBINDUNGSFUSS
#undef TEXTE
};

// The first row with the class wins, so a second row for the same class would never be read.
const Fusszeile& ZeileVon(const RunContext& context) {
    for (const Fusszeile& zeile : kZeilen) {
        if (zeile.klasse == context.classId) return zeile;
    }
    throw std::logic_error("connecting foot without a row in Verbindungsfussablauf.def");
}

bool EinerVon(const Texte& texte, const std::string& wert) {
    for (const char* text : texte) {
        // The null test must come first, as comparing a std::string with a null pointer is
        // undefined. An empty wert matches only a row that lists an empty text.
        if (text != nullptr && wert == text) return true;
    }
    return false;
}

// The program code and mounting base type of the row, both as the foot inherits them.
bool ProgrammMitMontage(const C_ZELVARO_CL& fuss, const Fusszeile& zeile) {
    if (zeile.nachbarProgramm == nullptr || zeile.nachbarMontage == nullptr) return false;
    return zelvaro_rules::ProgramOf(&fuss) == zeile.nachbarProgramm &&
           fuss.GetStringGlobal(PID_MOUNTING_BASE_TYPE, "", 0) == zeile.nachbarMontage;
}

bool LebenderNachbar(const CQxStringDataTable* rechts) {
    for (QvLong zeile = 0; zeile < zelvaro_rules::RowsOf(rechts); ++zeile) {
        // One live object is enough: with a dead first row and a live second one the result is
        // true, with dead rows alone it is false.
        if (zelvaro_rules::LebendesObjekt(rechts, zeile) != nullptr) return true;
    }
    return false;
}

StepResult Verbindungsfuss(C_ZELVARO_CL& fuss, RunContext& context) {
    const Fusszeile& zeile = ZeileVon(context);
    QvLong k504 = zelvaro_rules::OptionsKey(&fuss, zelvaro_rules::kOptionAufstellart);
    ClTools::GetAusf_Von_VI_Mit_DaModellNr(&fuss, zelvaro_rules::kOptionAufstellart, k504, false, false, "", false);
    const std::string aufstellung = fuss.GetStringGlobal(k504, "", 0);
    CPO_QV* oben = ClTools::SearchHighestPo(&fuss, 1, false, false, false);
    // The base type comes from the top object, not from the foot itself; without a top object it
    // is empty.
    const std::string basistyp = oben != nullptr ? oben->GetStringLocal(zelvaro_rules::PID_BASE_TYPE, "") : "";
    const CQxStringDataTable* rechts = zelvaro_rules::VorhandeneTabelle(oben, Nachbarn_rechts);

    // First cause: a right side panel together with a listed setup or base type. The neighbour
    // plays no part here.
    bool noetig = !fuss.F_GS(FN_ZELVARO_SEITENBLENDE_R_SUFFIX_S, "").empty() &&
                  (EinerVon(zeile.seitenblende, aufstellung) || EinerVon(zeile.seitenblendeBasistyp, basistyp));
    if (EinerVon(zeile.nachbarAufstellung, aufstellung) || EinerVon(zeile.nachbarBasistyp, basistyp) ||
        ProgrammMitMontage(fuss, zeile)) {
        // Second cause: the setup, base type or program matches, but it counts only beside a live
        // neighbour. The table is not searched when the panel already requires the foot.
        noetig = noetig || LebenderNachbar(rechts);
    }
    if (!noetig) {
        fuss.DelLong(zelvaro_rules::PID_CONNECTING_FOOT);
        return StepResult::Weiter;
    }
    fuss.AddLong(zelvaro_rules::PID_CONNECTING_FOOT, 1, true);
    // The row count decides here, not LebenderNachbar, since a foot required by the side panel
    // alone can also get the contact box.
    if (zeile.box && zelvaro_rules::RowsOf(rechts) > 0) {
        zelvaro_rules::KontaktboxMitMassen(&fuss, context.classId);
    }
    return StepResult::Weiter;
}

// The foot step stands first, so the mark is already set or deleted when Basis and Kinder run.
constexpr RunStep<C_ZELVARO_CL> kVerbindungsfuss[] = {
    {"Verbindungsfuss", &Verbindungsfuss},
    {"Basis", &Basis},
    {"Kinder", &Kinder<C_ZELVARO_CL>},
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL> Verbindungsfussablauf::Steps<C_ZELVARO_CL>() {
    return kVerbindungsfuss;
}

}  // namespace zelvaro_pipelines
