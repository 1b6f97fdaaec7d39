// The steps of the open carcass, the metal carcass and the display cabinet. Every class walks the one sequence
// below; its row (Griffkorpusablauf.def) says which steps do something for it: the catalogue options the element
// keeps as keys, the under-glazing before or after the base evaluation, the panels beside an open element, the
// neighbour tables of the metal carcass, the hinge side of a hinged-door cabinet, the label child (turned with an
// element that stands rotated, whose width and height then change places), the position number, the host longs
// and the catalogue's hint for the model.
#include <cstdint>
#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductClass.h"
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/Ablaeufe.h"
#include "rules/pipelines/Korpusschritte.h"

namespace zelvaro_pipelines {

namespace {

// Catalogue options the element keeps as object keys, in this order; the third also holds the element's GUID.
constexpr QvLong kOptionHinweis = 510;
constexpr QvLong kOptionsfolge[] = {kOptionHinweis, 602, 522, 514};
constexpr QvLong kOptionGuid = 522;

// Host values of a rotated element: the rotation in degrees as text, and the article's width and height.
constexpr QvLong kHostDrehung = 10580;
constexpr QvLong kHostBreite = 10506;
constexpr QvLong kHostHoehe = 10510;

// Slot of the label child.
constexpr QvLong kSlotBeschriftung[] = {10, 0};

// The catalogue's hint switch: no entry reads -1.
constexpr QvLong kKeinHinweis = -1;
constexpr QvLong kSchalterHinweis0 = 0;
constexpr QvLong kSchalterHinweis1 = 1;

// Quarter turns exchange width and height; the exact texts of them are what host long 13270 notes.
constexpr QvLong kViertel = 90;
constexpr QvLong kHalbe = 180;
constexpr QvLong kDreiviertel = 270;
constexpr char kTextViertel[] = "90";
constexpr char kTextDreiviertel[] = "270";


// The steps a row can ask for, one bit each.
constexpr std::uint32_t kOptionen = 1u << 0;
constexpr std::uint32_t kUnterverglasungVorBasis = 1u << 1;
constexpr std::uint32_t kUnterverglasungNachBasis = 1u << 2;
constexpr std::uint32_t kNachbarn = 1u << 3;
constexpr std::uint32_t kBlenden = 1u << 4;
constexpr std::uint32_t kAnschlagwechsel = 1u << 5;
constexpr std::uint32_t kDrehung = 1u << 6;
constexpr std::uint32_t kDrehlageMerken = 1u << 7;
constexpr std::uint32_t kHinweisVorLongs = 1u << 8;
constexpr std::uint32_t kHinweisNachLongs = 1u << 9;

struct GriffkorpusZeile {
    QvLong klasse = 0;
    std::uint32_t schritte = 0;
};

constexpr GriffkorpusZeile kZeilen[] = {
#define ZELVARO_GRIFFKORPUS(klasse, schritte) {CLASS_##klasse, schritte},
#include "rules/pipelines/Griffkorpusablauf.def"
#undef ZELVARO_GRIFFKORPUS
};

bool Laeuft(const RunContext& context, std::uint32_t schritt) {
    for (const GriffkorpusZeile& zeile : kZeilen) {
        if (zeile.klasse == context.classId) return (zeile.schritte & schritt) != 0;
    }
    return false;
}

StepResult Guid(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    obj.AddString(HOST_ID_OWN_GUID, obj.GetGUID(), true);
    context.manufacturer = zelvaro_rules::ManufacturerOf(&obj);
    context.program = zelvaro_rules::ProgramOf(&obj);
    return StepResult::Weiter;
}

StepResult Optionen(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    if (!Laeuft(context, kOptionen)) return StepResult::Weiter;
    for (const QvLong vi : kOptionsfolge) {
        const QvLong key = zelvaro_rules::OptionsKey(&obj, vi);
        if (vi == kOptionGuid) obj.AddString(key, obj.GetGUID(), true);
    }
    return StepResult::Weiter;
}

template <std::uint32_t slot>
StepResult Unterverglasung(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    if (Laeuft(context, slot)) GetZelvaroUtil()->UnterverglasungSetzenAutomatik(&obj);
    return StepResult::Weiter;
}

StepResult Nachbarn(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    if (Laeuft(context, kNachbarn)) GetZelvaroUtil()->SetzeNachbarInformationen(&obj);
    return StepResult::Weiter;
}

StepResult Blenden(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    if (Laeuft(context, kBlenden)) BlendenAnlegen(obj);
    return StepResult::Weiter;
}

StepResult Anschlagwechsel(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    if (Laeuft(context, kAnschlagwechsel) && obj.F_GL(FN_ZELVARO_DREHTUERKORPUS_L, 0) != 0) {
        GetZelvaroUtil()->Anschlagwechsel(&obj);
    }
    return StepResult::Weiter;
}

// The label child over the element. An element standing a quarter turn rotated takes the article's height as its
// width and its width as its height; the label child keeps the unrotated proportions and turns about the depth
// axis, placed so that it covers the element.
StepResult Beschriftung(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    std::string label = obj.GetStringLocal(HOST_ID_ARTICLE, "");
    const std::string konstruktion = obj.F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "");
    if (!konstruktion.empty()) label = konstruktion;

    double w = obj.GetDimX();
    double h = obj.GetDimZ();
    double x = 0.0;
    double z = 0.0;
    double winkel = 0.0;
    if (Laeuft(context, kDrehung)) {
        const std::string drehung = obj.GetStringGlobal(kHostDrehung, "", 0);
        if (Laeuft(context, kDrehlageMerken)) {
            if (drehung == kTextViertel || drehung == kTextDreiviertel) {
                obj.AddLong(HOST_ID_MASTER_13270, 1, true);
            } else {
                obj.DelLong(HOST_ID_MASTER_13270);
            }
        }
        if (!drehung.empty()) {
            // The host's number reading names the class's Run as its caller.
            const std::string caller = std::string(FindProductClassInfo(context.classId)->className) + "::Run";
            winkel = atof_QV(drehung, __LINE__, caller.c_str());
            const QvLong grad = atol_QV(drehung, __LINE__, caller.c_str());
            const double breite = obj.GetDoubleGlobal(kHostBreite, 0.0, 0);
            const double hoehe = obj.GetDoubleGlobal(kHostHoehe, 0.0, 0);
            if (grad == kViertel || grad == kDreiviertel) {
                obj.SetDimX(hoehe);
                w = breite;
                obj.SetDimZ(breite);
                h = hoehe;
            }
            if (grad == kViertel) {
                z = breite;
            } else if (grad == kHalbe) {
                x = obj.GetDimX();
                z = obj.GetDimZ();
            } else if (grad == kDreiviertel) {
                x = hoehe;
            }
        }
    }
    if (CPO_QV* kind = zelvaro_rules::GeometrieKind(&obj, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                                    QvPoint3(w, obj.GetDimY(), h), QvPoint3(x, 0.0, z), label)) {
        kind->SetRot(0.0, winkel, 0.0);
    }
    return StepResult::Weiter;
}

// The catalogue's hint for the model and the option of VI 510.
template <std::uint32_t slot>
StepResult Hinweis(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    if (!Laeuft(context, slot)) return StepResult::Weiter;
    QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&obj, kOptionHinweis, false, false);
    const std::string option = ClTools::GetAusf_Von_VI_Mit_DaModellNr(&obj, kOptionHinweis, key, true, false, "", false);
    const QvLong code = zelvaro_rules::TabellenschalterLong(
        &obj, FN_ZELVARO_REDBOXCODE_L, obj.GetStringGlobal(HOST_ID_ARTICLE, "", 0), option, kKeinHinweis);
    if (code == kSchalterHinweis0) obj.RedBoxAddEntry(zelvaro_hint::kKorpushinweisSchalter0);
    if (code == kSchalterHinweis1) obj.RedBoxAddEntry(zelvaro_hint::kKorpushinweisSchalter1);
    return StepResult::Weiter;
}

StepResult HostWerte(C_ZELVARO_MASTERPO& obj, RunContext&) {
    KorpusHostwerte(obj);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_MASTERPO> kGriffkorpusablauf[] = {
    {"Guid", &Guid},
    {"Optionen", &Optionen},
    {"UnterverglasungVorBasis", &Unterverglasung<kUnterverglasungVorBasis>},
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_MASTERPO&, RunContext&)>(&Basis)},
    {"UnterverglasungNachBasis", &Unterverglasung<kUnterverglasungNachBasis>},
    {"Nachbarn", &Nachbarn},
    {"Blenden", &Blenden},
    {"Anschlagwechsel", &Anschlagwechsel},
    {"Beschriftung", &Beschriftung},
    {"Positionsnummer", &Positionsnummer<C_ZELVARO_MASTERPO>},
    {"HinweisVorLongs", &Hinweis<kHinweisVorLongs>},
    {"HostWerte", &HostWerte},
    {"HinweisNachLongs", &Hinweis<kHinweisNachLongs>},
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},
};

}  // namespace

template <>
StepTable<C_ZELVARO_MASTERPO> Griffkorpusablauf::Steps<C_ZELVARO_MASTERPO>() {
    return kGriffkorpusablauf;
}

}  // namespace zelvaro_pipelines
