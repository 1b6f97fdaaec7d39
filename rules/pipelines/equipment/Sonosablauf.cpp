// The Sonos devices: each draws its symbol labelled with its device code, gives itself a contact box, and is booked
// on request as an accessory position under the maker's accessory program. The speaker and the accessory decide
// whether they are priced; the sound bar checks that a stand's sound adapter fits it, the subwoofer takes its
// model from the subwoofer openings of its element, and the amplifier places the QOA3 sound system of a LUMBRA
// lowboard.
#include <string>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/equipment/Geraete.h"

namespace zelvaro_pipelines {

namespace {

// The device's symbol; the accessory keeps its symbol in a slot of its own.
constexpr QvLong kSymbol[2] = {10, 100};
constexpr QvLong kZubehoerSymbol[2] = {1, 100};
constexpr QvLong kZubehoerposition[2] = {2, 0};

using sonos::Geraet;

template <class Obj>
StepResult Vorbereitung(Obj& geraet, RunContext& context, Geraet& g) {
    context.manufacturer = zelvaro_rules::ManufacturerOf(&geraet);
    context.program = zelvaro_rules::ProgramOf(&geraet);
    context.model = geraet.GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    g.code = geraet.GetStringLocal(PID_SONOS_CODE, "");
    g.element = ClTools::SearchHighestPo(&geraet, 1, false, false, false);
    return StepResult::Weiter;
}

void Kontakt(CPO_QV& geraet, QvLong id) { zelvaro_rules::KontaktboxMitMassen(&geraet, id); }

// Symbol and accessory position, each on its condition.
void Symbol(CPO_QV& geraet, const std::string& code) {
    if (!code.empty()) zelvaro_rules::GeometrieKindWieElement(&geraet, kSymbol[0], kSymbol[1], code);
}
void Zubehoerposition(CPO_QV& geraet, const std::string& code) {
    CPO_QV* position = zelvaro_rules::AufpreisPosition(
        &geraet, kZubehoerposition[0], kZubehoerposition[1],
        {.artikel = code, .mitMassen = false, .leerBuchen = true, .mitGroesse = false});
    if (position != nullptr) position->AddString(HOST_ID_PROGRAM, zelvaro_lines::kProgrammZQZU, true);
}
void ZubehoerAufWunsch(CPO_QV& geraet, const std::string& code) {
    if (geraet.GetLongLocal(PID_SONOS_AS_ACCESSORY, 0) != 0) Zubehoerposition(geraet, code);
}

template <class Obj>
StepResult SymbolUndZubehoer(Obj& geraet, RunContext&, Geraet& g) {
    const std::string& code = g.code;
    Symbol(geraet, code);
    ZubehoerAufWunsch(geraet, code);
    return StepResult::Weiter;
}

// A speaker or accessory is priced when it is booked as an accessory or the catalogue marks it so.
bool Bepreist(const CPO_QV& geraet) {
    return geraet.GetLongLocal(PID_SONOS_AS_ACCESSORY, 0) != 0 ||
           geraet.GetStringGlobal(HOST_ID_DEVICE_PRICED, "", 0) == "1";
}

// ----- Speaker -----------------------------------------------------------------------------------------------------

// A speaker without a device code goes by its model; an unpriced one is marked so for the order.
StepResult Lautsprecher(C_ZELVARO_MASTERPO& lautsprecher, RunContext& context, Geraet& g) {
    if (g.code.empty()) g.code = context.model;
    Kontakt(lautsprecher, CLASS_SONOS_SPEAKER);
    Symbol(lautsprecher, g.code);
    if (Bepreist(lautsprecher)) {
        Zubehoerposition(lautsprecher, g.code);
    } else {
        lautsprecher.AddLong(HOST_ID_NOT_PRICED, 1, true);
    }
    return StepResult::Weiter;
}

// ----- Accessory ---------------------------------------------------------------------------------------------------

// Contact polygon types of the accessory's two boxes through its corners.
constexpr QvLong kZubehoerKontakte[] = {0, 99};
constexpr QvLong kZubehoerKontaktTyp = 7;

StepResult Zubehoer(C_ZELVARO_MASTERPO& zubehoer, RunContext& context) {
    zubehoer.ResetContactPolys();
    for (const QvLong id : kZubehoerKontakte) {
        CClPolygonHelper::PPQuader02(&zubehoer, zubehoer.GetP1(), zubehoer.GetP2(), zubehoer.GetP3(), zubehoer.GetP4(),
                                     zubehoer.GetP5(), zubehoer.GetP6(), zubehoer.GetP7(), zubehoer.GetP8(), id,
                                     kZubehoerKontaktTyp);
    }
    zelvaro_rules::GeometrieKindWieElement(&zubehoer, kZubehoerSymbol[0], kZubehoerSymbol[1], context.model);
    zubehoer.AddLong(HOST_ID_NOT_PRICED, Bepreist(zubehoer) ? 0 : 1, true);
    // The accessory is sold without sales dimensions of its own.
    zubehoer.AddDouble(HOST_ID_SALES_WIDTH, 0.0, true);
    zubehoer.AddDouble(HOST_ID_SALES_DEPTH, 0.0, true);
    zubehoer.AddDouble(HOST_ID_SALES_HEIGHT, 0.0, true);
    return StepResult::Weiter;
}

// ----- Sound bar ---------------------------------------------------------------------------------------------------

// The stand programs, whose sound bars sit on a sound adapter.
const std::vector<std::string> kStaender = {zelvaro_lines::kProgrammQELTA, zelvaro_lines::kProgrammZANTO,
                                             zelvaro_lines::kProgrammKRELL, zelvaro_lines::kProgrammPLOMI};

// Sound adapters and the sound bars that fit them.
struct Adaptergruppe {
    std::vector<std::string> adapter;
    std::vector<std::string> soundbars;
};
const Adaptergruppe kAdaptergruppen[] = {
    {{"ADSB1", "ADSB4", "VXSB2"}, {"ZU2235", "ZU2236"}},
    {{"ADSB3", "ADSB5", "VXSB4"}, {"ZU2204", "ZU2205"}},
    {{"ADSB7", "ADSB8", "VXSB5"}, {"ZU2267", "ZU2268", "ZU2235", "ZU2236"}},
};

bool Enthaelt(const std::vector<std::string>& liste, const std::string& text) {
    for (const std::string& eintrag : liste) {
        if (eintrag == text) return true;
    }
    return false;
}

// False only when the adapter belongs to a group and the sound bar is none of that group's.
bool AdapterPasst(const std::string& adapter, const std::string& soundbar) {
    for (const Adaptergruppe& gruppe : kAdaptergruppen) {
        if (Enthaelt(gruppe.adapter, adapter)) return Enthaelt(gruppe.soundbars, soundbar);
    }
    return true;
}

// On a stand the sound bar meets the world only through the stand's sound adapters, one box per adapter; the last
// adapter is the one it must fit.
StepResult Soundbar(C_ZELVARO_CL& soundbar, RunContext& context, Geraet& g) {
    std::string adapter;
    if (Enthaelt(kStaender, context.program)) {
        for (CPO_QV* a : zelvaro_rules::SucheUnter(g.element, CLASS_QELTA_PO_SOUNDADAPTER)) {
            const std::string code = a->GetStringLocal(PID_SOUND_ADAPTER, "");
            if (code.empty()) continue;
            adapter = code;
            Kontakt(soundbar, CLASS_SONOS_SOUNDBAR);
        }
    } else {
        Kontakt(soundbar, CLASS_SONOS_SOUNDBAR);
    }
    Symbol(soundbar, g.code);
    ZubehoerAufWunsch(soundbar, g.code);
    if (!g.code.empty() && !AdapterPasst(adapter, g.code)) soundbar.RedBoxAddEntry(zelvaro_hint::kSoundbarAdapter);
    return StepResult::Weiter;
}

// ----- Subwoofer ---------------------------------------------------------------------------------------------------

const std::string kOhneSubwoofer = "OhneSWO";

void SubwooferKontakt(CPO_QV& subwoofer) {
    CClPolygonHelper::PPQuader11(&subwoofer, subwoofer.GetPosX(), subwoofer.GetPosY(), subwoofer.GetPosZ(),
                                 subwoofer.GetDimX(), subwoofer.GetDimY(), subwoofer.GetDimZ(), CLASS_SONOS_SUBWOOFER,
                                 zelvaro_rules::kKontaktboxFlags, false, zelvaro_rules::kKontaktboxArt, 0);
}

// The subwoofer takes the model of the last set opening of its element (of every opening in a DORSK element). With
// no such opening it keeps no model, so that a model of an earlier pass no longer takes a shelf's place.
StepResult Subwoofer(C_ZELVARO_CL& subwoofer, RunContext& context, Geraet& g) {
    const bool dorsk = g.element != nullptr && g.element->F_GL(FN_ZELVARO_DORSK_L, 0) != 0;
    if (dorsk || subwoofer.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "") == kOhneSubwoofer) SubwooferKontakt(subwoofer);
    zelvaro_rules::Fundliste oeffnungen = zelvaro_rules::SucheUnter(g.element, CLASS_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG);
    // The panel carcasses also take the generic subwoofer openings.
    if (zelvaro_lines::IsProgramOf(zelvaro_lines::kVeld, context.program)) {
        for (CPO_QV* o : zelvaro_rules::SucheUnter(g.element, CLASS_EIGENSCH_SUBWOOFEROEFFNUNG)) oeffnungen.push_back(o);
    }
    bool modell = false;
    for (CPO_QV* oeffnung : oeffnungen) {
        if (!dorsk && oeffnung->GetLongLocal(PID_SUBWOOFER_OPENING, 0) == 0) continue;
        subwoofer.AddString(PID_SUBWOOFER_MODEL,
                            CQvInfoCenter::BgApDataTableGetInfoValue(oeffnung, PID_SUBWOOFER_MODEL, "", 0), true);
        SubwooferKontakt(subwoofer);
        modell = true;
    }
    if (!modell) subwoofer.DelString(PID_SUBWOOFER_MODEL);
    return StepResult::Weiter;
}

// ----- Amplifier ---------------------------------------------------------------------------------------------------

// Catalogue option of the element's sound system, and the height of the QOA3 sound system in a LUMBRA lowboard.
constexpr QvLong kOptionSoundsystem = 541;
const std::string kSoundsystemPraefix = "Soundsystem_";
constexpr double kQoa3Hoehe = 205.0;

StepResult Verstaerker(C_ZELVARO_CL& verstaerker, RunContext& context, Geraet& g) {
    CPO_QV* element = g.element;
    if (element != nullptr) {
        QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(element, kOptionSoundsystem, false, false);
        const std::string sound =
            ClTools::GetAusf_Von_VI_Mit_DaModellNr(element, kOptionSoundsystem, key, true, false, "", false);
        const bool qoa3 =
            context.program == zelvaro_lines::kProgrammLUMB && sound.find(kSoundsystemPraefix) != std::string::npos;
        element->F_SD(FN_ZELVARO_QOA3_POS_Z_D, qoa3 ? kQoa3Hoehe : 0.0);
    }
    Kontakt(verstaerker, CLASS_SONOS_AMP);
    return StepResult::Weiter;
}

using MasterSchritt = StepResult (*)(C_ZELVARO_MASTERPO&, RunContext&);
using TeilSchritt = StepResult (*)(C_ZELVARO_CL&, RunContext&);

constexpr RunStep<C_ZELVARO_MASTERPO, Geraet> kLautsprecher[] = {
    {"Basis", static_cast<MasterSchritt>(&Basis)},        // 1
    {"Vorbereitung", &Vorbereitung<C_ZELVARO_MASTERPO>},  // 2
    {"Lautsprecher", &Lautsprecher},                      // 2-6
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},              // 7
};
constexpr RunStep<C_ZELVARO_MASTERPO, Geraet> kZubehoer[] = {
    {"Basis", static_cast<MasterSchritt>(&Basis)},        // 1
    {"Vorbereitung", &Vorbereitung<C_ZELVARO_MASTERPO>},
    {"Zubehoer", &Zubehoer},                              // 2-5
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},              // 6
};
constexpr RunStep<C_ZELVARO_CL, Geraet> kSoundbar[] = {
    {"Basis", static_cast<TeilSchritt>(&Basis)},    // 1
    {"Vorbereitung", &Vorbereitung<C_ZELVARO_CL>},  // 1
    {"Soundbar", &Soundbar},                        // 2-5
    {"Kinder", &Kinder<C_ZELVARO_CL>},              // 6
};
constexpr RunStep<C_ZELVARO_CL, Geraet> kSubwoofer[] = {
    {"Basis", static_cast<TeilSchritt>(&Basis)},              // 1
    {"Vorbereitung", &Vorbereitung<C_ZELVARO_CL>},            // 1
    {"Subwoofer", &Subwoofer},                                // 1-5
    {"SymbolUndZubehoer", &SymbolUndZubehoer<C_ZELVARO_CL>},  // 6
    {"Kinder", &Kinder<C_ZELVARO_CL>},                        // 7
};
constexpr RunStep<C_ZELVARO_CL, Geraet> kVerstaerker[] = {
    {"Basis", static_cast<TeilSchritt>(&Basis)},              // 1
    {"Vorbereitung", &Vorbereitung<C_ZELVARO_CL>},            // 1
    {"Verstaerker", &Verstaerker},                            // 2-4
    {"SymbolUndZubehoer", &SymbolUndZubehoer<C_ZELVARO_CL>},  // 5
    {"Kinder", &Kinder<C_ZELVARO_CL>},                        // 6
};

}  // namespace

template <>
StepTable<C_ZELVARO_MASTERPO, Geraet> SonosLautsprecherablauf::Steps<C_ZELVARO_MASTERPO>() {
    return kLautsprecher;
}
template <>
StepTable<C_ZELVARO_MASTERPO, Geraet> SonosZubehoerablauf::Steps<C_ZELVARO_MASTERPO>() {
    return kZubehoer;
}
template <>
StepTable<C_ZELVARO_CL, Geraet> SonosSoundbarablauf::Steps<C_ZELVARO_CL>() {
    return kSoundbar;
}
template <>
StepTable<C_ZELVARO_CL, Geraet> SonosSubwooferablauf::Steps<C_ZELVARO_CL>() {
    return kSubwoofer;
}
template <>
StepTable<C_ZELVARO_CL, Geraet> SonosVerstaerkerablauf::Steps<C_ZELVARO_CL>() {
    return kVerstaerker;
}

}  // namespace zelvaro_pipelines
