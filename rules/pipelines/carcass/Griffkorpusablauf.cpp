// The steps of the open carcass, the metal carcass and the display cabinet, and each class's row: the steps it runs
// in its own order. The steps: the catalogue options the element keeps as keys, the under-glazing before or after
// the base evaluation, the panels beside an open element, the neighbour tables of the metal carcass, the hinge side
// of a hinged-door cabinet, the label child (turned with an element that stands rotated, whose width and height then
// change places), the position number, the host longs and the catalogue's hint for the model.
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
#include "rules/pipelines/carcass/Korpusablaeufe.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/carcass/Korpusschritte.h"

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


// How a class's label child follows a rotated element: turned with it, and the quarter turn noted in host long 13270.
struct GriffkorpusZeile {
    bool drehung = false;
    bool drehlageMerken = false;
};

StepResult Guid(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    obj.AddString(HOST_ID_OWN_GUID, obj.GetGUID(), true);
    context.manufacturer = zelvaro_rules::ManufacturerOf(&obj);
    context.program = zelvaro_rules::ProgramOf(&obj);
    return StepResult::Weiter;
}

StepResult Optionen(C_ZELVARO_MASTERPO& obj, RunContext&) {
    for (const QvLong vi : kOptionsfolge) {
        const QvLong key = zelvaro_rules::OptionsKey(&obj, vi);
        if (vi == kOptionGuid) zelvaro_rules::TextUnterId(&obj, key, obj.GetGUID());
    }
    return StepResult::Weiter;
}

StepResult Unterverglasung(C_ZELVARO_MASTERPO& obj, RunContext&) {
    GetZelvaroUtil()->UnterverglasungSetzenAutomatik(&obj);
    return StepResult::Weiter;
}

StepResult Nachbarn(C_ZELVARO_MASTERPO& obj, RunContext&) {
    GetZelvaroUtil()->SetzeNachbarInformationen(&obj);
    return StepResult::Weiter;
}

StepResult Blenden(C_ZELVARO_MASTERPO& obj, RunContext&) {
    BlendenAnlegen(obj);
    return StepResult::Weiter;
}

StepResult Anschlagwechsel(C_ZELVARO_MASTERPO& obj, RunContext&) {
    if (obj.F_GL(FN_ZELVARO_DREHTUERKORPUS_L, 0) != 0) GetZelvaroUtil()->Anschlagwechsel(&obj);
    return StepResult::Weiter;
}

// The label child over the element. An element standing a quarter turn rotated takes the article's height as its
// width and its width as its height; the label child keeps the unrotated proportions and turns about the depth
// axis, placed so that it covers the element.
template <const GriffkorpusZeile& zeile>
StepResult Beschriftung(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    std::string label = obj.GetStringLocal(HOST_ID_ARTICLE, "");
    const std::string konstruktion = obj.F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "");
    if (!konstruktion.empty()) label = konstruktion;

    double w = obj.GetDimX();
    double h = obj.GetDimZ();
    double x = 0.0;
    double z = 0.0;
    double winkel = 0.0;
    if (zeile.drehung) {
        const std::string drehung = obj.GetStringGlobal(kHostDrehung, "", 0);
        if (zeile.drehlageMerken) {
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
StepResult Hinweis(C_ZELVARO_MASTERPO& obj, RunContext&) {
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

using Schritt = RunStep<C_ZELVARO_MASTERPO>;
constexpr Schritt::Lauf kBasis = &Basis;

// ----- The rows: each class's steps, in its order --------------------------------------------------------------

// The open carcass sets its under-glazing before the base evaluation, lays its panels, turns its label child with
// the element and notes a quarter turn in host long 13270; its hint comes after the host longs.
constexpr GriffkorpusZeile kKorpusOffen{.drehung = true, .drehlageMerken = true};
constexpr Schritt kKorpusOffenSchritte[] = {
    {"Guid", &Guid},                                            // 1
    {"Optionen", &Optionen},                                    // 2
    {"UnterverglasungVorBasis", &Unterverglasung},              // 3
    {"Basis", kBasis},                                          // 4
    {"Blenden", &Blenden},                                      // 5
    {"Beschriftung", &Beschriftung<kKorpusOffen>},              // 6
    {"Positionsnummer", &Positionsnummer<C_ZELVARO_MASTERPO>},  // 7
    {"HostWerte", &HostWerte},                                  // 8
    {"HinweisNachLongs", &Hinweis},                             // 9
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},                    // 10
};

// The metal carcass refreshes its neighbour tables and turns its label child with the element.
constexpr GriffkorpusZeile kKorpusMetall{.drehung = true};
constexpr Schritt kKorpusMetallSchritte[] = {
    {"Guid", &Guid},                                            // 1
    {"Basis", kBasis},                                          // 2
    {"Nachbarn", &Nachbarn},                                    // 3
    {"Beschriftung", &Beschriftung<kKorpusMetall>},             // 4
    {"Positionsnummer", &Positionsnummer<C_ZELVARO_MASTERPO>},  // 5
    {"HostWerte", &HostWerte},                                  // 6
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},                    // 7
};

// The display cabinet sets its under-glazing after the base evaluation, lays its panels and changes its hinge
// side; its label child is never turned, and its hint comes before the host longs.
constexpr GriffkorpusZeile kVitrine{};
constexpr Schritt kVitrineSchritte[] = {
    {"Guid", &Guid},                                            // 1
    {"Optionen", &Optionen},                                    // 2
    {"Basis", kBasis},                                          // 3
    {"UnterverglasungNachBasis", &Unterverglasung},             // 4
    {"Blenden", &Blenden},                                      // 5
    {"Anschlagwechsel", &Anschlagwechsel},                      // 6
    {"Beschriftung", &Beschriftung<kVitrine>},                  // 7
    {"Positionsnummer", &Positionsnummer<C_ZELVARO_MASTERPO>},  // 8
    {"HinweisVorLongs", &Hinweis},                              // 9
    {"HostWerte", &HostWerte},                                  // 10
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},                    // 11
};

}  // namespace

template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Griffkorpusablauf<CLASS_KORPUS_OFFEN>::Steps<C_ZELVARO_MASTERPO>() {
    return kKorpusOffenSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Griffkorpusablauf<CLASS_KORPUS_METALL>::Steps<C_ZELVARO_MASTERPO>() {
    return kKorpusMetallSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_MASTERPO> Griffkorpusablauf<CLASS_VITRINE>::Steps<C_ZELVARO_MASTERPO>() {
    return kVitrineSchritte;
}

}  // namespace zelvaro_pipelines
