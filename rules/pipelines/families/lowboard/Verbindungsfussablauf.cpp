// The connecting foot an element needs to its right neighbour: with feet and a right side panel, or with a foot
// rail or edge feet beside a neighbour that is still there. The mark follows the situation of every pass: a foot
// whose cause has gone no longer counts for the neighbour's plinth.
#include "rules/pipelines/families/lowboard/Verbindungsfussablauf.h"

#include <string>
#include <string_view>

#include "frame/ProductClassIds.h"
#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines::verbindungsfuss {

namespace {

// The LUMBRA lines: feet with a right side panel; a foot rail or edge feet beside a live neighbour.
constexpr Zeile kLumbra{
    .seitenblende = {"fuesse"},
    .nachbarAufstellung = {"Edgefuss", "Fussschiene"},
    .nachbarBasistyp = {"fussschiene", "edgefuss"},
    .box = true,
};

// The VESKA lines: feet or a stick base with a right side panel; a foot rail or edge feet beside a live
// neighbour, and a TARVO element on feet as well.
constexpr Zeile kVeska{
    .seitenblende = {"fuesse"},
    .seitenblendeBasistyp = {"fuesse", "stick"},
    .nachbarAufstellung = {"fussschiene", "edgefuss"},
    .nachbarBasistyp = {"edgefuss"},
    .nachbarProgramm = zelvaro_lines::kProgrammTARVO,
    .nachbarMontage = "fuesse",
    .box = false,
};

bool EinerVon(const Texte& texte, std::string_view wert) {
    for (std::string_view text : texte) {
        if (!text.empty() && wert == text) return true;
    }
    return false;
}

// The program code and mounting base type of the row, both as the foot inherits them.
bool ProgrammMitMontage(const C_ZELVARO_CL& fuss, const Zeile& zeile) {
    if (zeile.nachbarProgramm == nullptr || zeile.nachbarMontage == nullptr) return false;
    return zelvaro_rules::ProgramOf(&fuss) == zeile.nachbarProgramm &&
           fuss.GetStringGlobal(PID_MOUNTING_BASE_TYPE, "", 0) == zeile.nachbarMontage;
}

bool LebenderNachbar(const CQxStringDataTable* rechts) {
    for (QvLong zeile = 0; zeile < zelvaro_rules::RowsOf(rechts); ++zeile) {
        if (zelvaro_rules::LebendesObjekt(rechts, zeile) != nullptr) return true;
    }
    return false;
}

// The set-up text and base type are compared with the row's lists first: the side-panel feature and the top
// object's right neighbour table are read only where a list names the element's values.
StepResult Verbindungsfuss(C_ZELVARO_CL& fuss, RunContext& context, Zustand& zustand) {
    const Zeile& zeile = *zustand.zeile;
    const QvLong k504 = zelvaro_rules::OptionsKey(&fuss, zelvaro_rules::kOptionAufstellart);
    const std::string aufstellung = zelvaro_rules::TextGeerbt(&fuss, k504, "");
    CPO_QV* oben = ClTools::SearchHighestPo(&fuss, 1, false, false, false);
    const std::string basistyp = oben != nullptr ? oben->GetStringLocal(PID_BASE_TYPE, "") : "";
    const CQxStringDataTable* rechts = nullptr;
    bool rechtsGelesen = false;
    const auto rechteNachbarn = [&] {
        if (!rechtsGelesen) {
            rechts = zelvaro_rules::VorhandeneTabelle(oben, Nachbarn_rechts);
            rechtsGelesen = true;
        }
        return rechts;
    };

    bool noetig = (EinerVon(zeile.seitenblende, aufstellung) || EinerVon(zeile.seitenblendeBasistyp, basistyp)) &&
                  !fuss.F_GS(FN_ZELVARO_SEITENBLENDE_R_SUFFIX_S, "").empty();
    if (!noetig && (EinerVon(zeile.nachbarAufstellung, aufstellung) || EinerVon(zeile.nachbarBasistyp, basistyp) ||
                    ProgrammMitMontage(fuss, zeile))) {
        noetig = LebenderNachbar(rechteNachbarn());
    }
    if (!noetig) {
        fuss.DelLong(zelvaro_rules::PID_CONNECTING_FOOT);
        return StepResult::Weiter;
    }
    fuss.AddLong(zelvaro_rules::PID_CONNECTING_FOOT, 1, true);
    if (zeile.box && zelvaro_rules::RowsOf(rechteNachbarn()) > 0) {
        zelvaro_rules::KontaktboxMitMassen(&fuss, context.classId);
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Zustand> kVerbindungsfuss[] = {
    {"Verbindungsfuss", &Verbindungsfuss},  // 1-4
    {"Basis", &Basis},                      // 5
    {"Kinder", &Kinder<C_ZELVARO_CL>},      // 5
};

}  // namespace

StepTable<C_ZELVARO_CL, Zustand> Schritte() { return kVerbindungsfuss; }

}  // namespace zelvaro_pipelines::verbindungsfuss

namespace zelvaro_pipelines {

template <>
verbindungsfuss::Zustand Verbindungsfussablauf<CLASS_LUMBRA_EIGENSCH_VERBINDUNGSFUSS>::Beginn() {
    return {.zeile = &verbindungsfuss::kLumbra};
}

template <>
verbindungsfuss::Zustand Verbindungsfussablauf<CLASS_VESKA_EIGENSCH_VERBINDUNGSFUSS>::Beginn() {
    return {.zeile = &verbindungsfuss::kVeska};
}

}  // namespace zelvaro_pipelines
