// The small assemblies and components of the generic range. Each reads its carcass (its topmost planning object)
// and the parts under it afresh in every pass.
#include "rules/pipelines/carcass/Baugruppen.h"

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablaeufe.h"

namespace zelvaro_pipelines {

namespace {

using Schritt = StepResult (*)(C_ZELVARO_CL&, RunContext&);
using zelvaro_rules::TraegtOption;
constexpr Schritt kBasis = &Basis;

// The graphic child every assembly keeps over its body.
constexpr QvLong kGrafikSlot[2] = {10, 0};

CPO_QV* Korpus(CPO_QV& teil) { return ClTools::SearchHighestPo(&teil, 1, false, false, false); }


void Grafik(CPO_QV& teil, const std::string& id) {
    zelvaro_rules::GeometrieKindWieElement(&teil, kGrafikSlot[0], kGrafikSlot[1], id);
}

std::string Suffix(const CPO_QV* front) { return front->F_GS(FN_ZELVARO_FRONTSUFFIX_S, ""); }

QvLong ErpFrontfunktion(CPO_QV* teil) {
    return CQvInfoCenter::BgApDataTableGetInfoValue(teil, FN_ZELVARO_ERP_FRONT_FUNKTION_L, QvLong{0}, 0);
}

// ----- Fitting insert ----------------------------------------------------------------------------------------------

// The insert's own article, booked with flag 1 and its own dimensions; without its position the pass ends.
StepResult Beschlageinsatz(C_ZELVARO_CL& einsatz, RunContext&) {
    const std::string artikel = einsatz.GetStringGlobal(HOST_ID_ASSEMBLY_ARTICLE, "", 0);
    Grafik(einsatz, einsatz.GetStringGlobal(HOST_ID_LABEL, "", 0));
    const CPO_QV* position = zelvaro_rules::AufpreisPosition(
        &einsatz, 111, 1,
        {.artikel = artikel,
         .masse = {einsatz.GetDimX(), einsatz.GetDimY(), einsatz.GetDimZ()},
         .flag = 1,
         .folge = zelvaro_rules::kArtikelMengeMasseFlag,
         .leerBuchen = true});
    return position != nullptr ? StepResult::Weiter : StepResult::Passende;
}

// ----- Door assembly -----------------------------------------------------------------------------------------------

// The article code followed by the carcass's hinge side (the flap hinge of an exchangeable flap carcass).
StepResult Tuer(C_ZELVARO_CL& tuer, RunContext&) {
    const std::string code = tuer.GetStringGlobal(HOST_ID_PART_ARTICLE_CODE, "", 0);
    const CPO_QV* korpus = Korpus(tuer);
    const QvLong seite = tuer.F_GL(FN_ZELVARO_KLAPPENKORPUS_WECHSELBAR_L, 0) != 0 ? PID_FLAP_HINGE : PID_HINGE_SIDE;
    Grafik(tuer, code + (korpus != nullptr ? korpus->GetStringGlobal(seite, "", 0) : ""));
    return StepResult::Weiter;
}

// ----- Test assembly -----------------------------------------------------------------------------------------------

constexpr double kTestHoehenlage = 100.0;
constexpr double kTestHoehe = 500.0;

// The assembly takes its fixed height first, so that its graphic shows the height it keeps and not the one it had.
StepResult Testbaugruppe(C_ZELVARO_CL& test, RunContext&) {
    test.SetPosZ(kTestHoehenlage);
    test.SetDimZ(kTestHoehe);
    Grafik(test, "4711");
    return StepResult::Weiter;
}

// ----- Centre web --------------------------------------------------------------------------------------------------

// A web behind a full-height fabric front ("FFSP") of its own ERP front function is shortened.
constexpr double kMittelstegKuerzung = 120.5;
const std::string kVollstoffFront = "FFSP";
const std::string kGlasbodenSteg = "Glasboden";

StepResult Mittelsteg(C_ZELVARO_CL& steg, RunContext&) {
    const std::string code = steg.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "");
    steg.FeatureDelFeature(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D);
    const QvLong funktion = ErpFrontfunktion(&steg);
    bool gekuerzt = false;
    if (funktion >= 1) {
        steg.F_SD(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D, 0.0);
        for (CPO_QV* front : zelvaro_rules::SucheUnter(Korpus(steg), PID_BG_FRONT_SEARCH)) {
            if (ErpFrontfunktion(front) != funktion || Suffix(front) != kVollstoffFront) continue;
            steg.F_SD(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D, kMittelstegKuerzung);
            gekuerzt = true;
        }
    }
    // A glass-shelf web that gives way to the front is not drawn at all.
    if (!(code == kGlasbodenSteg && gekuerzt)) Grafik(steg, code);
    return StepResult::Weiter;
}

// ----- Shelf insert ------------------------------------------------------------------------------------------------

// Catalogue options whose keys say on which side of the carcass a front stands.
constexpr QvLong kOptionMitteB = 552;
constexpr QvLong kOptionLinks = 555;
constexpr QvLong kOptionRechts = 556;
constexpr QvLong kOptionMitte = 557;
constexpr QvLong kOptionRechtsB = 558;
constexpr QvLong kOptionLinksB = 559;
// Sound bars too deep for a shelf in the same carcass.
const std::string kSoundbarOhneBoden[] = {"ZU2204", "ZU2205"};
const std::string kSchubladenSuffixe[] = {"S", "SL"};
constexpr double kBodenAnhebung = 32.0;

bool Links(const std::string& position) { return position == "L" || position == "ML"; }
bool Rechts(const std::string& position) { return position == "R" || position == "MR"; }

template <std::size_t n>
bool EinerVon(const std::string& text, const std::string (&werte)[n]) {
    for (const std::string& wert : werte) {
        if (text == wert) return true;
    }
    return false;
}

// Whether the shelf at the position has room: no subwoofer of that model, no deep sound bar, no fabric front on
// its side.
bool BodenHatPlatz(CPO_QV* korpus, const std::string& position) {
    if (zelvaro_rules::SubwooferImFach(korpus, position)) return false;
    for (CPO_QV* soundbar : zelvaro_rules::SucheUnter(korpus, CLASS_SONOS_SOUNDBAR)) {
        if (EinerVon(soundbar->GetStringLocal(PID_SONOS_CODE, ""), kSoundbarOhneBoden)) return false;
    }
    for (CPO_QV* front : zelvaro_rules::SucheUnter(korpus, CLASS_PRAVEL_BG_FRONT)) {
        if (Suffix(front) != kVollstoffFront) continue;
        if ((TraegtOption(front, kOptionLinks) && Links(position)) ||
            (TraegtOption(front, kOptionRechts) && Rechts(position)) || TraegtOption(front, kOptionMitte)) {
            return false;
        }
    }
    return true;
}

// A VESKA drawer front on the shelf's side lifts the shelf.
double BodenHoehe(CPO_QV* korpus, const std::string& position) {
    double z = 0.0;
    for (CPO_QV* front : zelvaro_rules::SucheUnter(korpus, CLASS_VESKA_BG_FRONT)) {
        if (!EinerVon(Suffix(front), kSchubladenSuffixe)) continue;
        const bool links = TraegtOption(front, kOptionLinks) || TraegtOption(front, kOptionLinksB);
        const bool rechts = TraegtOption(front, kOptionRechts) || TraegtOption(front, kOptionRechtsB);
        const bool mitte = TraegtOption(front, kOptionMitte) || TraegtOption(front, kOptionMitteB);
        if ((links && Links(position)) || (rechts && Rechts(position)) || mitte) z = kBodenAnhebung;
    }
    return z;
}

StepResult Einlegeboden(C_ZELVARO_CL& boden, RunContext&) {
    CPO_QV* korpus = Korpus(boden);
    const std::string position =
        CQvInfoCenter::BgApDataTableGetInfoValue(&boden, FN_ZELVARO_GLASBODEN_POSITION_S, std::string(), 0);
    if (!BodenHatPlatz(korpus, position)) return StepResult::Weiter;
    const bool holz =
        korpus != nullptr && korpus->F_GS(FN_ZELVARO_BG_ZUSATZ_FUNKTION_S, "") == "_Holzeinlegeboden";
    zelvaro_rules::GeometrieKind(&boden, kGrafikSlot[0], kGrafikSlot[1],
                                 {boden.GetDimX(), boden.GetDimY(), boden.GetDimZ()},
                                 {0.0, 0.0, BodenHoehe(korpus, position)},
                                 holz ? "HOLZEINLEGEBODEN" : "GLASEINLEGEBODEN");
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kBeschlageinsatz[] = {
    {"Basis", kBasis},                      // 1
    {"Beschlageinsatz", &Beschlageinsatz},  // 1-3
    {"Kinder", &Kinder<C_ZELVARO_CL>},      // 4
};
constexpr RunStep<C_ZELVARO_CL> kTuer[] = {
    {"Basis", kBasis},                  // 1
    {"Tuer", &Tuer},                    // 1-3
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 4
};
constexpr RunStep<C_ZELVARO_CL> kTestbaugruppe[] = {
    {"Basis", kBasis},                  // 1
    {"Testbaugruppe", &Testbaugruppe},  // 2-3
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 4
};
constexpr RunStep<C_ZELVARO_CL> kMittelsteg[] = {
    {"Basis", kBasis},                  // 1
    {"Mittelsteg", &Mittelsteg},        // 1-5
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 6
};
constexpr RunStep<C_ZELVARO_CL> kEinlegeboden[] = {
    {"Basis", kBasis},                  // 1
    {"Einlegeboden", &Einlegeboden},    // 2-7
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 8
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL> Beschlageinsatzablauf::Steps<C_ZELVARO_CL>() {
    return kBeschlageinsatz;
}
template <>
StepTable<C_ZELVARO_CL> Tuerablauf::Steps<C_ZELVARO_CL>() {
    return kTuer;
}
template <>
StepTable<C_ZELVARO_CL> Testbaugruppenablauf::Steps<C_ZELVARO_CL>() {
    return kTestbaugruppe;
}
template <>
StepTable<C_ZELVARO_CL> Mittelstegablauf::Steps<C_ZELVARO_CL>() {
    return kMittelsteg;
}
template <>
StepTable<C_ZELVARO_CL> Einlegebodenablauf::Steps<C_ZELVARO_CL>() {
    return kEinlegeboden;
}

}  // namespace zelvaro_pipelines
