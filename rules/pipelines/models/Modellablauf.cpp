// The steps of the model pipeline that every DORAN and OEM model takes in the order its row lists: during a drop
// the hit's mounting type before the base evaluation, so that the base evaluation and the class methods see it; the
// label text; the host's property keys from the executions; the neighbour tables; the stock-model text of the last
// pass cleared, so that only this pass's stock-model method can leave one; the model number for the host; the
// contact boxes other elements find the model by; the property transfer of the TV holder; the label child; the
// carcass height.
#include <map>
#include <string>
#include <utility>

#include "frame/ProductClass.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/models/Modellablauf.h"

namespace zelvaro_pipelines::modell {

const char* Methodenname(QvLong klasse, const char* methode) {
    static std::map<std::pair<QvLong, std::string>, std::string> namen;
    const auto [eintrag, neu] = namen.try_emplace({klasse, methode});
    if (neu) {
        const ProductClassInfo* info = FindProductClassInfo(klasse);
        eintrag->second = std::string(info != nullptr ? info->className : "") + "::" + methode;
    }
    return eintrag->second.c_str();
}

StepResult AufstellartVomTreffer(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    GetZelvaroUtil()->GetMountingTypeFromNeighbour(&e);
    if (z.zeile->spurNachTreffer) ZELVARO_TRACE_MARK(Methodenname(c.classId, "Run"));
    return StepResult::Weiter;
}

StepResult Beschriftungstext(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    switch (z.zeile->beschriftung) {
        case Beschriftungsquelle::Modell: z.beschriftung = e.GetStringLocal(HOST_ID_ARTICLE, ""); break;
        case Beschriftungsquelle::ModellGeerbt: z.beschriftung = e.GetStringGlobal(HOST_ID_ARTICLE, "", 0); break;
        case Beschriftungsquelle::KonstruktionstypVorModell: z.beschriftung = zelvaro_rules::KorpusBeschriftung(&e); break;
    }
    return StepResult::Weiter;
}

StepResult Eigenschaftskeys(C_ZELVARO_MASTERPO& e, RunContext&) {
    CQVBasicTools::SetPropertyKeysViaAusfBit(&e, "", false);
    return StepResult::Weiter;
}

StepResult Nachbarn(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    GetZelvaroUtil()->CheckNeighboursAndWriteToTable(&e, z.zeile->nachbarn);
    return StepResult::Weiter;
}

StepResult LagertextLoeschen(C_ZELVARO_MASTERPO& e, RunContext&) {
    e.DelString(HOST_ID_SPECIAL_SIZE_TEXT);
    return StepResult::Weiter;
}

StepResult Modellnummer(C_ZELVARO_MASTERPO& e, RunContext&) {
    e.AddString(HOST_ID_MODEL_NUMBER, e.GetStringLocal(HOST_ID_ARTICLE, ""), true);
    return StepResult::Weiter;
}

StepResult Kontaktboxen(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    for (const QvLong id : z.zeile->kontaktboxen) {
        if (id == 0) break;
        zelvaro_rules::KontaktboxMitMassen(&e, id);
    }
    return StepResult::Weiter;
}

StepResult Eigenschaftsuebertragung(C_ZELVARO_MASTERPO& e, RunContext&) {
    ClTools::SetElementRelevantToPropTransfer(&e, PID_TV_HOLDER, PID_TV_HOLDER);
    return StepResult::Weiter;
}

StepResult Beschriftung(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    const Slot slot = z.zeile->beschriftungsslot;
    zelvaro_rules::GeometrieKindWieElement(&e, slot.erste, slot.zweite, z.beschriftung);
    return StepResult::Weiter;
}

StepResult Korpushoehe(C_ZELVARO_MASTERPO& e, RunContext&) {
    e.F_SD(FN_ZELVARO_KORPUSHOEHE_DZ_D, e.GetDimZ());
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::modell
