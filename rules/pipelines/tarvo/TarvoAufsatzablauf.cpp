// The TARVO top unit's pass. Its connectivity slots are a string of three module ids joined by "#"; each module
// that is set is priced as an additional article and named in the order, a slot string of another shape is a
// hint drawn on the top unit.
#include "rules/pipelines/tarvo/TarvoAufsatzablauf.h"

#include <array>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"

namespace zelvaro_pipelines {

namespace {

// The colour: catalogue option 607.
constexpr QvLong kOptionFarbe = 607;
constexpr double kNcsAufschlagProzent = 10.0;
constexpr QvLong kSlotKorpus[] = {10, 0};
// The surcharge positions of the modules: (102, 12131) for slot 1 and the two after it.
constexpr QvLong kSlotModul = 102;
constexpr QvLong kSlotModulErster = 12131;
const std::string kLeererSlot = "_";
const std::string kHinweisSlots = "HINWEIS_CONNECTIVITY";
// Faces of the neighbour tables: left, right and below.
constexpr QvLong kNachbarseiten = 11;

using Zustand = TarvoAufsatzablauf::Zustand;

const std::array<const ZelvaroKey*, 3> kModulKeys = {&FN_ZELVARO_MODUL1_ID_S, &FN_ZELVARO_MODUL2_ID_S,
                                                     &FN_ZELVARO_MODUL3_ID_S};

bool Verbindung(const CPO_QV& e) { return e.GetLongLocal(PID_LIRVAN_696, 0) != 0; }

StepResult Basis(C_ZELVARO_MASTERPO& e, RunContext& c) { return zelvaro_pipelines::Basis(e, c); }

StepResult Sondermasse(C_ZELVARO_MASTERPO& e, RunContext&) {
    if (e.F_GL(FN_ZELVARO_DORSK_L, 0) == 0) {
        GetZelvaroUtil()->SetzeSonderabmessungen(&e);
        GetZelvaroUtil()->KorpusFlexibelInfoText(&e);
    }
    return StepResult::Weiter;
}

StepResult Platzierung(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->CheckNeighboursAndWriteToTable(&e, kNachbarseiten);
    GetZelvaroUtil()->CheckPlatzierungAufsatzelement(&e);
    return StepResult::Weiter;
}

StepResult ModuleLoeschen(C_ZELVARO_MASTERPO& e, RunContext&) {
    for (const ZelvaroKey* key : kModulKeys) e.FeatureDelFeature(*key);
    return StepResult::Weiter;
}

StepResult Farbe(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    z.farbKey = zelvaro_rules::OptionsKey(&e, kOptionFarbe);
    z.farbe = ClTools::GetAusf_Von_VI_Mit_DaModellNr(&e, kOptionFarbe, z.farbKey, true, false, "", false);
    GetZelvaroUtil()->PruefeFarbtonAufGueltigkeit(&e, z.farbe);
    return StepResult::Weiter;
}

// The element the top unit stands on: the first row of its lower neighbours.
StepResult Unterlage(C_ZELVARO_MASTERPO& e, RunContext&) {
    const CQxStringDataTable* unten = zelvaro_rules::VorhandeneTabelle(&e, Nachbarn_unten);
    const std::string guid = zelvaro_rules::RowsOf(unten) > 0 ? unten->GetString(0, 0, "") : "";
    e.DelString(HOST_ID_PART_OWNER_GUID);
    if (!guid.empty()) e.AddString(HOST_ID_PART_OWNER_GUID, guid, true);
    return StepResult::Weiter;
}

// A top unit with connectivity carries its slot switch and box; its slots are evaluated while the switch is on or
// in the viewer, else it loses its special-size text.
StepResult Slots(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    if (!Verbindung(e)) return StepResult::Weiter;
    e.AddKey(PID_LIRVAN_SLOT_SWITCH);
    zelvaro_rules::KontaktboxUeberElement(&e, PID_LIRVAN_SLOT_SWITCH);
    if (e.GetLongLocal(PID_LIRVAN_SLOT_SWITCH, 0) != 1 && !zelvaro_rules::IstViewerModus()) {
        e.DelString(HOST_ID_SPECIAL_SIZE_TEXT);
        return StepResult::Weiter;
    }
    const std::string vorgabe = zelvaro_rules::SchalterText(&e, "DEFAULT_CONNECTIVITY_SLOTS");
    const CQvVectorString module = SplitString(e.GetStringLocal(PID_LIRVAN_SLOTS, vorgabe), "#");
    if (static_cast<std::size_t>(module.size()) != kModulKeys.size()) return StepResult::Weiter;
    z.slotsGesetzt = true;
    for (std::size_t i = 0; i < kModulKeys.size(); ++i) {
        SetzeZusatzartikel(e, *kModulKeys[i], module[static_cast<QvLong>(i)], kSlotModulErster + static_cast<QvLong>(i));
    }
    for (std::size_t i = 0; i < kModulKeys.size(); ++i) {
        const std::string modul = module[static_cast<QvLong>(i)];
        if (modul == kLeererSlot) continue;
        ClTools::ErpPelmarPutAdditonalArticleText(
            &e, zelvaro_rules::MakerGlobalText(&e, "SLOT") + " " + Qv2String(static_cast<QvLong>(i + 1)) + ": " +
                    zelvaro_rules::MakerGlobalText(&e, modul),
            nullptr);
    }
    return StepResult::Weiter;
}

StepResult Korpus(C_ZELVARO_MASTERPO& e, RunContext&) {
    std::string label = e.F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "");
    if (label.empty()) label = e.GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    zelvaro_rules::GeometrieKind(&e, kSlotKorpus[0], kSlotKorpus[1], QvPoint3(e.GetDimX(), e.GetDimY(), e.GetDimZ()),
                                 QvPoint3(0.0, 0.0, 0.0), label);
    e.AddDouble(HOST_ID_SALES_WIDTH, e.GetDimX());
    return StepResult::Weiter;
}

StepResult Mindesthoehe(C_ZELVARO_MASTERPO& e, RunContext&) {
    zelvaro_rules::AufMindesthoehe(&e);
    return StepResult::Weiter;
}

StepResult Aufschlag(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    zelvaro_rules::ProzentualerAufschlag(&e, GetZelvaroUtil()->IstNCSFarbe(&e, z.farbe),
                                         kNcsAufschlagProzent);
    return StepResult::Weiter;
}

StepResult Kontakt(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    zelvaro_rules::KorpusKontaktbox(&e);
    GetZelvaroUtil()->CheckIfVZGenuine(&e, z.farbKey);
    return StepResult::Weiter;
}

// The hint of missing slots, drawn from the middle of the top unit's upper front edge whenever its slots were not
// set, also when they were not evaluated.
StepResult Slothinweis(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    if (!Verbindung(e)) return StepResult::Weiter;
    zelvaro_rules::FehlertextZuruecksetzen(&e);
    if (!z.slotsGesetzt) {
        zelvaro_rules::FehlertextZeigen(&e, zelvaro_rules::MakerGlobalText(&e, kHinweisSlots),
                                        CQvMath3D::PMitte(e.GetP5(), e.GetP6()));
    }
    return StepResult::Weiter;
}

StepResult Ausgabe(C_ZELVARO_MASTERPO& e, RunContext&) {
    e.AddLong(HOST_ID_MASTER_13270, 1);
    e.AddLong(HOST_ID_MASTER_13271, 1);
    return StepResult::Weiter;
}

StepResult Beleuchtung(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->SetPoGlimra(&e, nullptr);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_MASTERPO, Zustand> kSchritte[] = {
    {"Basis", &Basis},                        // 1
    {"Sondermasse", &Sondermasse},            // 2
    {"Platzierung", &Platzierung},            // 3
    {"ModuleLoeschen", &ModuleLoeschen},      // 4
    {"Farbe", &Farbe},                        // 5
    {"Unterlage", &Unterlage},                // 7
    {"Slots", &Slots},                        // 8
    {"Korpus", &Korpus},                      // 6, 9
    {"Mindesthoehe", &Mindesthoehe},          // 10
    {"Aufschlag", &Aufschlag},                // 11
    {"Kontakt", &Kontakt},                    // 12
    {"Slothinweis", &Slothinweis},            // 13
    {"Ausgabe", &Ausgabe},                    // 14
    {"Beleuchtung", &Beleuchtung},            // 15
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},  // 16
};

}  // namespace

void SetzeZusatzartikel(CPO_QV& aufsatz, std::string_view key, const std::string& modul, QvLong second) {
    if (modul == kLeererSlot) return;
    aufsatz.F_SS(key, modul);
    zelvaro_rules::AufpreisPosition(&aufsatz, kSlotModul, second, {.artikel = modul, .flag = 1});
}

template <>
StepTable<C_ZELVARO_MASTERPO, Zustand> TarvoAufsatzablauf::Steps<C_ZELVARO_MASTERPO>() {
    return kSchritte;
}

}  // namespace zelvaro_pipelines
