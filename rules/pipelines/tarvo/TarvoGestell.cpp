// The TARVO rack: it stands on the floor, carries its label and position number, lays its label under the
// carcasses standing on it, records whether the group above it carries a TV holder and centres itself under its
// carcasses.
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/racks/Regalschritte.h"
#include "rules/pipelines/tarvo/TarvoAblaeufe.h"

namespace zelvaro_pipelines {

namespace {

constexpr QvLong kOptionFarbe = 500;
constexpr QvLong kOptionGestell = 575;
// The group above the rack whose TV holders count: TARVO and VESKA lowboards, panel carcasses and carcasses.
constexpr QvLong kGruppenklassen[] = {CLASS_TARVO_LOWBOARD, CLASS_VESKA_LOWBOARD, CLASS_BLENDENKORPUS, CLASS_KORPUS};
// Column of a group row that holds "JA" for a member with a TV holder.
constexpr QvLong kSpalteTVHalter = 2;
// Column of a "Nachbarn_oben" row: the depth of the carcass's contact on the rack.
constexpr QvLong kSpalteTiefe = 4;
constexpr char kJa[] = "JA";

StepResult GestellBasis(C_ZELVARO_MASTERPO& e, RunContext& c) {
    const StepResult r = Basis(e, c);
    c.manufacturer = zelvaro_rules::ManufacturerOf(&e);
    c.program = zelvaro_rules::ProgramOf(&e);
    return r;
}

StepResult Farbe(C_ZELVARO_MASTERPO& e, RunContext& c) {
    c.finishKey = zelvaro_rules::OptionsKey(&e, kOptionFarbe);
    c.finish = ClTools::GetAusf_Von_VI_Mit_DaModellNr(&e, kOptionFarbe, c.finishKey, true, false, "", false);
    return StepResult::Weiter;
}

// The rack's option 575 kept as its own value.
StepResult Gestelloption(C_ZELVARO_MASTERPO& e, RunContext&) {
    QvLong key = zelvaro_rules::OptionsKey(&e, kOptionGestell);
    const std::string wert = ClTools::GetAusf_Von_VI_Mit_DaModellNr(&e, kOptionGestell, key, true, false, "", false);
    zelvaro_rules::TextUnterId(&e, key, wert);
    return StepResult::Weiter;
}

// The label lies across the middle of the contact depth of the carcass standing on the rack (the last one listed).
StepResult LabelUnterKorpus(C_ZELVARO_MASTERPO& e, RunContext&) {
    const CQxStringDataTable* oben = zelvaro_rules::VorhandeneTabelle(&e, Nachbarn_oben);
    CPO_QV* label = zelvaro_rules::Kind(&e, kRegalKorpusSlot[0], kRegalKorpusSlot[1], HOST_KIND_GEOMETRY_CHILD);
    if (label == nullptr) return StepResult::Weiter;
    for (QvLong row = 0; row < zelvaro_rules::RowsOf(oben); ++row) {
        if (zelvaro_rules::LebendesObjekt(oben, row) == nullptr) continue;
        label->SetPos(0.0, 0.5 * oben->GetDouble(kSpalteTiefe, row, 0.0), 0.0);
    }
    return StepResult::Weiter;
}

// "JA" while a member of the group standing on the rack carries a TV holder; otherwise what the last member says.
StepResult TVHalterImStapel(C_ZELVARO_MASTERPO& e, RunContext&) {
    e.AddKey(PID_RACK_TV_FLAG);
    e.AddString(PID_RACK_TV_FLAG, "", true);
    CQvVectorLong klassen;
    for (const QvLong klasse : kGruppenklassen) klassen.Add(klasse);
    const CQxStringDataTable* gruppe = GetZelvaroUtil()->GetPOGroupUP(&e, klassen);
    if (gruppe == nullptr) return StepResult::Weiter;
    std::string wert;
    for (QvLong row = 0; row < gruppe->GetRowCount(); ++row) {
        wert = gruppe->GetString(kSpalteTVHalter, row, "");
        if (wert == kJa) break;
    }
    e.AddString(PID_RACK_TV_FLAG, wert, true);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_MASTERPO> kSchritte[] = {
    {"Basis", &GestellBasis},                                   // 1
    {"Nachbarn", &NachbarnOben},                                // 2
    {"Farbe", &Farbe},                                          // 3
    {"AmBoden", &AmBoden},                                      // 4
    {"Positionsnummer", &Positionsnummer<C_ZELVARO_MASTERPO>},  // 5
    {"Korpus", &RegalKorpus},                                   // 6
    {"Gestelloption", &Gestelloption},                          // 7
    {"Label", &LabelUnterKorpus},                               // 8
    {"TVHalter", &TVHalterImStapel},                            // 9-10
    {"Zentrieren", &UnterKorpussenZentrieren},                  // 11
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},                    // 12
};

}  // namespace

template <>
StepTable<C_ZELVARO_MASTERPO> TarvoGestellablauf::Steps<C_ZELVARO_MASTERPO>() {
    return kSchritte;
}

}  // namespace zelvaro_pipelines
