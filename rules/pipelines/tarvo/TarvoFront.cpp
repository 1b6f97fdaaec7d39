// The TARVO front assembly. On a projector element the front is a flap, a fabric flap, a sound-prepared flap or a
// drawer: switch requests toggle it, the top object gets the front's function and colour texts and ERP codes, and
// drawer and fabric flap are priced. On a standard element the front is a flap or a fabric flap, without price or
// colour.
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
#include "rules/pipelines/tarvo/TarvoAblaeufe.h"

namespace zelvaro_pipelines {

namespace {

const std::string kSchublade = "_SL";
const std::string kStofffront = "_FF";
const std::string kSchubladenArtikel = "AP-TQ-SL";
const std::string kZeileStoffklappe = "Stoffklappe";

// The catalogue options of the front colour and the fabric colour.
constexpr QvLong kOptionFrontfarbe = 501;
constexpr QvLong kOptionStofffarbe = 502;

using Front = TarvoFrontablauf::Zustand;

using front::Baugruppenwert;
using front::Suffix;
using zelvaro_rules::Textplatz;
using zelvaro_rules::TextUnterId;

void Label(const Front& f, CPO_QV& front) {
    zelvaro_rules::GeometrieKindWieElement(&front, 100, 0, f.teilcode);
}

StepResult Vorbereitung(C_ZELVARO_CL& front, RunContext& context, Front& f) {
    f.oben = front::Herkunft(front, context);
    f.teilcode = front.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "");
    f.projektor = f.oben != nullptr && f.oben->F_GL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, 0) == 1;
    return StepResult::Weiter;
}

// ----- Projector element ---------------------------------------------------------------------------------------------

StepResult ProjektorDaten(C_ZELVARO_CL& front, RunContext&, Front& f) {
    if (!f.projektor) return StepResult::Weiter;
    GetZelvaroUtil()->UebertragbarkeitOstrelFront(&front);
    const QvLong key501 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&front, kOptionFrontfarbe, false, false);
    const QvLong key502 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&front, kOptionStofffarbe, false, false);
    f.frontfarbe = zelvaro_rules::TextGeerbt(f.oben, key501, "");
    f.stofffarbe = zelvaro_rules::TextGeerbt(f.oben, key502, "");
    f.schubladeWechselbar = Baugruppenwert(front, FN_ZELVARO_SCHUBLADE_WECHSELBAR_KEY_L) == 1;
    f.stoffWechselbar = Baugruppenwert(front, FN_ZELVARO_STOFFFRONT_WECHSELBAR_KEY_L) == 1;
    f.stoffStandard = Baugruppenwert(front, FN_STOFFFRONT_STANDARD_RELEVANT_L) == 1;
    f.idFunktion = Baugruppenwert(front, FN_ZELVARO_FRONT_FUNKTION_KEY_L);
    f.idFarbe = Baugruppenwert(front, FN_ZELVARO_FRONT_FARBE_KEY_L);
    f.idErpFunktion = Baugruppenwert(front, FN_ZELVARO_ERP_FRONT_FUNKTION_L);
    f.idErpFarbe = Baugruppenwert(front, FN_ZELVARO_ERP_FRONT_FARBE_L);
    for (const QvLong id : {f.idFunktion, f.idFarbe, f.idErpFunktion, f.idErpFarbe}) Textplatz(f.oben, id);
    return StepResult::Weiter;
}

// Drawer request, then fabric request; a fabric-standard front stays a fabric front.
StepResult ProjektorWechsel(C_ZELVARO_CL& front, RunContext&, Front& f) {
    if (!f.projektor) return StepResult::Weiter;
    front::Wechsel(front, PID_FRONT_FLAG_744, 1, kSchublade);
    front::Wechsel(front, PID_FRONT_FLAG_756, 1, kStofffront);
    if (f.stoffStandard) front.F_SS(FN_ZELVARO_FRONTSUFFIX_S, kStofffront);
    if (f.idFunktion > 0) {
        if (f.schubladeWechselbar) front::Wechselbar(front, PID_FRONT_FLAG_744);
        if (f.stoffWechselbar) front::Wechselbar(front, PID_FRONT_FLAG_756);
    }
    return StepResult::Weiter;
}

// The function, its ERP code and the colours on the top object; drawer and fabric flap with their surcharge.
void Funktion(const Front& f, const std::string& text, const std::string& erp, const std::string& farbe) {
    TextUnterId(f.oben, f.idErpFunktion, erp);
    TextUnterId(f.oben, f.idFunktion, text);
    TextUnterId(f.oben, f.idFarbe, farbe);
    TextUnterId(f.oben, f.idErpFarbe, farbe);
}

// The surcharge position for the top object and the article's price.
double Aufpreis(C_ZELVARO_CL& front, const Front& f, QvLong erste, QvLong zweite, const std::string& artikel,
                bool mitMassen) {
    zelvaro_rules::AufpreisPosition(
        &front, erste, zweite,
        {.artikel = artikel, .mitMassen = mitMassen, .besitzerGuid = f.oben != nullptr ? f.oben->GetGUID() : "",
         .leerBuchen = true});
    return zelvaro_rules::ArtikelPreis(&front, artikel);
}

StepResult ProjektorFunktion(C_ZELVARO_CL& front, RunContext& context, Front& f) {
    if (!f.projektor) return StepResult::Weiter;
    const std::string suffix = Suffix(front);
    if (suffix == kSchublade) {
        const double preis = Aufpreis(front, f, 40, 70, kSchubladenArtikel, true);
        Funktion(f, context.Text("txt_Schublade") + " (SL)" + zelvaro_rules::PreisText(preis), "SL", f.frontfarbe);
        return StepResult::Weiter;
    }
    const std::string klappe = context.Text("txt_Klappe");
    const std::string stoffklappe = context.Text("txt_Stoffklappe");
    const std::string soundprepared = context.Text("txt_Soundprepared");
    if (suffix == kStofffront && !f.stoffWechselbar) {
        Funktion(f, soundprepared + " (KL-SP)", "KL-SP", f.stofffarbe);
    } else if (suffix == kStofffront) {
        const std::string artikel =
            zelvaro_rules::ZweiBereicheArtikel(&front, kZeileStoffklappe, front.GetDimX(), front.GetDimZ());
        const double preis = Aufpreis(front, f, 56413621, 13213, artikel, false);
        Funktion(f, stoffklappe + " (KL)" + zelvaro_rules::PreisText(preis), "KL", f.stofffarbe);
    } else {
        Funktion(f, klappe + " (KL)", "KL", f.frontfarbe);
    }
    return StepResult::Weiter;
}

// The label; the element that owns the front learns its type.
StepResult ProjektorLabel(C_ZELVARO_CL& front, RunContext&, Front& f) {
    if (!f.projektor) return StepResult::Weiter;
    Label(f, front);
    CPO_QV* besitzer = front.GetPOFromLO();
    if (besitzer != nullptr && besitzer != GetQvMc()->PointerGetScenePointer()) {
        besitzer->F_SS(FN_ZELVARO_FRONTSUFFIX_S, Suffix(front));
    }
    return StepResult::Weiter;
}

// ----- Standard element ------------------------------------------------------------------------------------------------

StepResult Standardfront(C_ZELVARO_CL& front, RunContext& context, Front& f) {
    if (f.projektor) return StepResult::Weiter;
    f.idFunktion = Baugruppenwert(front, FN_ZELVARO_FRONT_FUNKTION_KEY_L);
    Textplatz(f.oben, f.idFunktion);
    f.idErpFunktion = Baugruppenwert(front, FN_ZELVARO_ERP_FRONT_FUNKTION_L);
    Textplatz(f.oben, f.idErpFunktion);
    // Every front of a standard element can become a fabric flap.
    if (f.idFunktion > 0) front::Wechselbar(front, PID_FRONT_FLAG_756);
    Label(f, front);
    front::Wechsel(front, PID_FRONT_FLAG_756, 1, kStofffront);
    const bool stoff = Suffix(front) == kStofffront;
    TextUnterId(f.oben, f.idFunktion, context.Text(stoff ? "txt_Stoffklappe" : "txt_Klappe"));
    TextUnterId(f.oben, f.idErpFunktion, stoff ? "KLS" : "KL");
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Front> kTarvoFront[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Vorbereitung", &Vorbereitung},                                             // 2-3
    {"ProjektorDaten", &ProjektorDaten},                                         // P1-P4
    {"ProjektorWechsel", &ProjektorWechsel},                                     // P5-P8
    {"ProjektorFunktion", &ProjektorFunktion},                                   // P9-P10
    {"ProjektorLabel", &ProjektorLabel},                                         // P11
    {"Standardfront", &Standardfront},                                           // S1-S6
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // E
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL, Front> TarvoFrontablauf::Steps<C_ZELVARO_CL>() {
    return kTarvoFront;
}

}  // namespace zelvaro_pipelines
