// The PRAVEL front assembly. Its kind lives in the front suffix: a flap (none), a drawer ("SL"), a fabric flap
// ("FF") or a sound-prepared fabric flap ("FFSP"); a front of the catalogue's type "S" starts as a drawer, switch
// requests toggle the kind, and a group that locks sound-prepared fronts gets a plain fabric flap. The assembly
// writes its function text and standard text, the top object its ERP front code; the drawer is priced, the fabric
// flap booked; the assembly is labelled and carries its finish.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/fronts/Frontbaugruppe.h"
#include "rules/pipelines/pravel/PravelAblaeufe.h"

namespace zelvaro_pipelines {

namespace {

// Front kinds (the suffix) and the ERP front codes.
const std::string kSchublade = "SL";
const std::string kStoffklappe = "FF";
const std::string kSoundprepared = "FFSP";
const std::string kKlappe = "KL";
// The catalogue's front type of a front that starts as a drawer.
const std::string kFronttypSchublade = "S";
// Switch requests: drawer on 7900744, fabric (1) or sound-prepared fabric (2) on 7900756.
constexpr QvLong kAnfrage = 1;
constexpr QvLong kAnfrageSoundprepared = 2;

constexpr QvLong kOptionFinish = 500;

// Children: the drawer's and the fabric flap's surcharge positions, the label.
constexpr QvLong kSlotSchublade[] = {134, 12345};
constexpr QvLong kSlotStoff[] = {2376, 2734};
constexpr QvLong kSlotLabel[] = {100, 0};

using Front = PravelFrontablauf::Zustand;

using front::Baugruppenwert;
using front::Suffix;
using zelvaro_rules::Textplatz;
using zelvaro_rules::TextUnterId;

// A surcharge position of the front, owned by the top object; an empty article is booked as well.
void Aufpreis(C_ZELVARO_CL& front, const Front& f, const QvLong (&slot)[2], const std::string& artikel) {
    zelvaro_rules::AufpreisPosition(
        &front, slot[0], slot[1],
        {.artikel = artikel,
         .besitzerGuid = f.oben != nullptr ? f.oben->GetGUID() : "",
         .folge = zelvaro_rules::kArtikelMengeMasseFlag,
         .leerBuchen = true});
}

StepResult Vorbereitung(C_ZELVARO_CL& front, RunContext& context, Front& f) {
    f.oben = front::Herkunft(front, context);
    f.teilcode = front.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "");
    GetZelvaroUtil()->UebertragbarkeitOstrelFront(&front);
    return StepResult::Weiter;
}

// A front of type "S" asks once to become a drawer; its element's centre web is then not shortened.
StepResult Standardschublade(C_ZELVARO_CL& front, RunContext&, Front& f) {
    if (front.ExistsLongLocal(PID_FRONT_FLAG_744)) return StepResult::Weiter;
    if (front.GetStringGlobal(HOST_ID_FRONT_CODE, "", 0) != kFronttypSchublade) return StepResult::Weiter;
    front.AddLong(PID_FRONT_FLAG_744, kAnfrage, true);
    CPO_QV* oben = f.oben;
    if (oben != nullptr) oben->F_SD(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D, 0.0);
    return StepResult::Weiter;
}

// The requests of this pass, then the group's lock of sound-prepared fronts.
StepResult Wechsel(C_ZELVARO_CL& front, RunContext&, Front& f) {
    front::Wechsel(front, PID_FRONT_FLAG_756, kAnfrage, kStoffklappe);
    front::Wechsel(front, PID_FRONT_FLAG_756, kAnfrageSoundprepared, kSoundprepared);
    front::Wechsel(front, PID_FRONT_FLAG_744, kAnfrage, kSchublade);
    const CPO_QV* oben = f.oben;
    if (oben != nullptr && oben->F_GL(FN_ZELVARO_SOUND_PREPARED_GESPERRT_L, 0) != 0 && Suffix(front) == kSoundprepared) {
        front.F_SS(FN_ZELVARO_FRONTSUFFIX_S, kStoffklappe);
    }
    return StepResult::Weiter;
}

// The ids of the texts start empty; a front with a function text can switch to a drawer, one with a relevant
// fabric front to fabric.
StepResult Kennungen(C_ZELVARO_CL& front, RunContext&, Front& f) {
    f.f = Baugruppenwert(front, FN_ZELVARO_FRONT_FUNKTION_KEY_L);
    f.r = Baugruppenwert(front, FN_ZELVARO_RELEVANTER_STOFFFRONT_KEY_L);
    f.s = Baugruppenwert(front, FN_ZELVARO_STANDARD_FRONT_KEY_L);
    f.e = Baugruppenwert(front, FN_ZELVARO_ERP_FRONT_FUNKTION_L);
    for (const QvLong id : {f.f, f.r, f.s}) Textplatz(&front, id);
    Textplatz(f.oben, f.e);
    if (f.f > 0) front::Wechselbar(front, PID_FRONT_FLAG_744);
    if (f.r > 0) {
        front.F_SL(FN_ZELVARO_RELEVANTER_STOFFFRONT_KEY_L, f.r);
        front::Wechselbar(front, PID_FRONT_FLAG_756);
    }
    return StepResult::Weiter;
}

// The function text and ERP code of the kind; the drawer is priced, the fabric flaps are booked without a price.
StepResult Funktion(C_ZELVARO_CL& front, RunContext& context, Front& f) {
    const std::string suffix = Suffix(front);
    std::string text;
    std::string erp;
    if (suffix == kSchublade) {
        const std::string artikel = front.F_GS(FN_ZELVARO_SCHUBLADE_AUFPREIS_ARTNR_S, "");
        Aufpreis(front, f, kSlotSchublade, artikel);
        text = context.Text("txt_Schublade") + zelvaro_rules::PreisText(zelvaro_rules::ArtikelPreis(&front, artikel));
        erp = kSchublade;
    } else if (suffix == kStoffklappe || suffix == kSoundprepared) {
        const std::string artikel = front.F_GS(FN_ZELVARO_STOFF_AUFPREIS_ARTNR_S, "");
        Aufpreis(front, f, kSlotStoff, artikel);
        zelvaro_rules::RegistriereArtikel(&front, artikel);
        text = context.Text("txt_Stoffklappe") + (suffix == kSoundprepared ? " Soundprepared" : "");
        erp = suffix;
    } else if (suffix.empty()) {
        text = context.Text("txt_Klappe");
        erp = kKlappe;
    } else {
        text = context.Text("txt_Schublade");
        erp = kSchublade;
    }
    TextUnterId(&front, f.f, text);
    TextUnterId(f.oben, f.e, erp);
    TextUnterId(&front, f.s, context.Text("txt_Schublade"));
    return StepResult::Weiter;
}

// The finish's key, the relevant front ids as features, the body box and the side panels of the element.
StepResult Abschluss(C_ZELVARO_CL& front, RunContext&, Front& f) {
    const QvLong k500 = zelvaro_rules::OptionsKey(&front, kOptionFinish);
    const QvLong relevant = Baugruppenwert(front, FN_ZELVARO_RELEVANTER_FRONT_KEY_L);
    if (relevant > 0) front.F_SL(FN_ZELVARO_RELEVANTER_FRONT_KEY_L, relevant);
    if (f.r > 0) front.F_SL(FN_ZELVARO_RELEVANTER_STOFFFRONT_KEY_L, f.r);
    CClPolygonHelper::PPQuader12(&front, 0.0, 0.0, 0.0, front.GetDimX(), front.GetDimY(), front.GetDimZ(), 1, false);
    GetZelvaroUtil()->SwitchVeskaKorpusBlendenIfNecessary(&front, PID_BG_FRONT);
    zelvaro_rules::GeometrieKindWieElement(&front, kSlotLabel[0], kSlotLabel[1], f.teilcode);
    const std::string finish = zelvaro_rules::TextLokal(&front, k500, "");
    if (!finish.empty()) front.AddString(PID_PANEL_VARIANT_TEXT, finish, true);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Front> kPravelFront[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Vorbereitung", &Vorbereitung},                                             // 1
    {"Standardschublade", &Standardschublade},                                   // 2
    {"Wechsel", &Wechsel},                                                       // 3-4
    {"Kennungen", &Kennungen},                                                   // 5-6
    {"Funktion", &Funktion},                                                     // 7-8
    {"Abschluss", &Abschluss},                                                   // 9-14
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 15
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL, Front> PravelFrontablauf::Steps<C_ZELVARO_CL>() {
    return kPravelFront;
}

}  // namespace zelvaro_pipelines
