// The continuous light: in continuous mode the element that owns a top-plate line draws one top and one bottom
// strip along the whole line, and marks the lights of every element under the line so that their own top and
// bottom lengths still count for pricing. UVEN elements under a line cut beyond 3500 mm keep their "LED" table.
#include <string>

#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/CQvMath.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/equipment/Glimraablauf.h"

namespace zelvaro_pipelines {

using namespace glimra;
using zelvaro_rules::LebendesObjekt;
using zelvaro_rules::RowsOf;
using zelvaro_rules::VorhandeneTabelle;

namespace {

const std::string kSchalterLinienklasse = "DPL_CLASS_ID";
const std::string kZeileNichtMontiert = "LED_NICHT_MONTIERT_MODELLE";
const std::string kLedTabelle = "LED";

// A UVEN line cut beyond this length keeps the "LED" tables of its elements.
constexpr double kUvenSchnittGrenze = 3500.0;
// The left strip's overhang the continuous strips start before the element.
constexpr double kXEinzug = 12.0;
// Profile of a continuous strip (depth, height).
constexpr double kLeisteTiefe = 19.0;
constexpr double kLeisteHoehe = 12.0;
// The VELD walk down from a line's parts goes this many steps at most.
constexpr int kVeldSchritte = 5;

struct Platz {
    QvLong erste;
    QvLong zweite;
};
constexpr Platz kObenLeiste = {5432132, 5216};
constexpr Platz kUntenLeiste = {4565701, 98323};
constexpr Platz kObenPosition = {898162, 124957};
constexpr Platz kUntenPosition = {6544651, 87212};

CQvVectorString EigeneLinien(CPO_QV* obj) {
    const QvLong klasse = zelvaro_rules::SchalterLong(obj, zelvaro_rules::kSchalterzeileSystem, kSchalterLinienklasse);
    CQvVectorString stuecke;
    ClTools::SearchIfIsGenlineOwnerQW(obj, stuecke, klasse);
    return stuecke;
}

// The panel carcass standing flush on the element (its world P1 over the element's local P1 in x and y).
bool StehtBuendigAuf(CPO_QV* oben, CPO_QV* element) {
    if (oben->GetClassID() != CLASS_BLENDENKORPUS) return false;
    QvPoint3 lokal{};
    CQvMath3D::MatMulPunktInverse(element->GetMatrix(), oben->GetP1w(), lokal, true);
    const QvPoint3 p1 = element->GetP1();
    return CQvMath3D::Equal(lokal.x, p1.x, zelvaro_rules::kToleranz) &&
           CQvMath3D::Equal(lokal.y, p1.y, zelvaro_rules::kToleranz);
}

// What the pieces of the line need from the light's pass.
struct Lauf {
    C_ZELVARO_CL& light;
    Zustand& z;
    const RunContext& context;
    CQvVectorString gezaehlt;  // lights already summed for this piece
};

// A light under the line adds its width and overhangs and is marked lit by the line where the owner's light is.
void ZaehleLichter(CPO_QV* part, Lauf& lauf, double& summe) {
    CSearchLOList lichter;
    lichter.SearchKey(part, CLASS_GLIMRA, zelvaro_rules::kSuchtiefe);
    for (QvLong i = 0; i < lichter.GetLOCount(); ++i) {
        CPO_QV* licht = lichter.GetLO(i);
        if (lauf.gezaehlt.IsValueInList(licht->GetGUID())) continue;
        lauf.gezaehlt.Add(licht->GetGUID(), false);
        summe += licht->GetDimX() + licht->F_GD(FN_ZELVARO_LED_OFFSET_L_D, 0.0) +
                 licht->F_GD(FN_ZELVARO_LED_OFFSET_R_D, 0.0);
        licht->AddLong(PID_GLIMRA_TOP_CONTINUOUS, lauf.z.aus[kOben] ? 0 : 1, true);
        licht->AddLong(PID_GLIMRA_BOTTOM_CONTINUOUS, lauf.z.aus[kUnten] ? 0 : 1, true);
    }
}

void SetzeLedTabelle(CPO_QV* element) {
    CQxStringDataTable* led = VorhandeneTabelle(element, kLedTabelle);
    if (led == nullptr) return;
    led->Set(0, 0, element->GetDimX());
    led->Set(1, 0, QvLong{1});
}

// UVEN elements at the cuts of a line of several elements keep their "LED" table.
void UvenSchnitteMarkieren(CPO_QV* besitzer) {
    const CQxStringDataTable* schnitte = VorhandeneTabelle(besitzer, zelvaro_rules::kLinienschnitte);
    for (QvLong i = 0; i < RowsOf(schnitte); ++i) {
        CPO_QV* element = LebendesObjekt(schnitte->GetString(3, i, ""));
        if (element == nullptr || RowsOf(schnitte) <= 1 || schnitte->GetLong(2, i, 0) != 0 ||
            besitzer->GetChildCount() <= 1) {
            continue;
        }
        SetzeLedTabelle(element);
    }
}

// A UVEN line not cut beyond 3500 mm empties the "LED" tables of its elements.
void UvenTabellenLeeren(CPO_QV* besitzer) {
    const CQxStringDataTable* schnitte = VorhandeneTabelle(besitzer, zelvaro_rules::kLinienschnitte);
    const QvLong rows = RowsOf(schnitte);
    const double letzte = rows > 0 ? schnitte->GetDouble(0, rows - 1, 0.0) : 0.0;
    if (letzte > kUvenSchnittGrenze) return;
    for (QvLong i = 0; i < rows; ++i) {
        CQxStringDataTable* led = VorhandeneTabelle(LebendesObjekt(schnitte->GetString(3, i, "")), kLedTabelle);
        if (led != nullptr) led->Reset();
    }
}

CPO_QV* Leiste(C_ZELVARO_CL& light, Platz platz, const std::string& name, double x, double y, double z, double s) {
    CPO_QV* leiste = GetQvMc()->CreateOrGetChildLO(platz.erste, platz.zweite, &light, CLASS_GLIMRA_LEISTE,
                                                   zelvaro_rules::ManufacturerOf(&light), nullptr);
    if (leiste == nullptr) return nullptr;
    leiste->SetDim(s, kLeisteTiefe, kLeisteHoehe);
    leiste->SetPos(x, y, z);
    leiste->SetRot(0.0, 0.0, 0.0);
    leiste->AddString(kLeistenname, name, true);
    return leiste;
}

void Position(C_ZELVARO_CL& light, Platz platz, const std::string& artikel, double s) {
    CPO_QV* position =
        zelvaro_rules::AufpreisPosition(&light, platz.erste, platz.zweite, {.artikel = artikel, .mitMassen = false});
    if (position == nullptr) return;
    position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, s);
    position->AddKey(PID_LED_PROFILE);
}

bool Eingeschaltet(const CPO_QV* leiste) {
    return leiste != nullptr && leiste->GetLongLocal(PID_GLIMRA_STRIP_OFF, 0) == 0;
}

void Stueck(CPO_QV* stueck, Lauf& lauf) {
    C_ZELVARO_CL& light = lauf.light;
    Zustand& z = lauf.z;
    CPO_QV* element = z.element;
    const std::string& program = lauf.context.program;
    const bool uvno = zelvaro_lines::IsProgramOf(zelvaro_lines::kUven, program);
    const bool veld = zelvaro_lines::IsProgramOf(zelvaro_lines::kVeld, program);
    const bool nichtMontiert = zelvaro_rules::SchalterLong(element, kZeileNichtMontiert,
                                                           element->GetStringGlobal(HOST_ID_ARTICLE, "", 0)) == 1;
    double s = 0.0;
    bool marker = false;
    double xEinzug = uvno ? 0.0 : kXEinzug;
    QvPoint3 p{};
    CQvMath3D::MatMulPunktInverse(light.GetMatrix(), stueck->GetP1w(), p, true);

    const CQxStringDataTable* besitzer = VorhandeneTabelle(stueck, QV_GENLINE_PART_OWNER);
    CPO_QV* linie = stueck->GetPOFromLO();
    lauf.gezaehlt.clear();
    if (RowsOf(besitzer) > 1) {
        if (uvno && linie != nullptr) UvenSchnitteMarkieren(linie);
        for (QvLong row = 0; row < RowsOf(besitzer); ++row) {
            CPO_QV* part = LebendesObjekt(besitzer, row);
            if (part == nullptr) continue;
            ZaehleLichter(part, lauf, s);
            if (veld) {
                EinzelnachbarKette(part, Nachbarn_unten, kVeldSchritte,
                                   [&](CPO_QV* unten) { ZaehleLichter(unten, lauf, s); });
            }
        }
    } else if (RowsOf(besitzer) == 1) {
        s = light.GetDimX() + light.F_GD(FN_ZELVARO_LED_OFFSET_L_D, 0.0) + light.F_GD(FN_ZELVARO_LED_OFFSET_R_D, 0.0);
        light.AddLong(PID_GLIMRA_TOP_CONTINUOUS, 0, true);
        light.AddLong(PID_GLIMRA_BOTTOM_CONTINUOUS, 0, true);
        if (uvno) {
            if (linie != nullptr) UvenTabellenLeeren(linie);
        } else {
            marker = (veld && CQvMath3D::Lesser(stueck->GetDimX(), light.GetDimX(), 0.0)) || nichtMontiert;
            if (marker) {
                light.AddLong(PID_GLIMRA_TOP_CONTINUOUS, 1, true);
                light.AddLong(PID_GLIMRA_BOTTOM_CONTINUOUS, 1, true);
            }
        }
    }
    if (s > stueck->GetDimX()) s = stueck->GetDimX();
    if (!uvno && (z.optionen[kLinks] == 0 || z.aus[kLinks])) xEinzug = 0.0;
    double x = z.xVerschub - xEinzug;
    if (veld && p.x > x) x = p.x - xEinzug;

    const double versatzDz = element->F_GD(FN_ZELVARO_KORPUS_OFFSET_DZ_D, 0.0);
    const double obenEinzug =
        z.einzugOben + (CQvMath3D::Greater(versatzDz, 0.0, zelvaro_rules::kToleranz) ? versatzDz : 0.0);
    const double y = light.GetDimY() - z.yVersatz;
    CPO_QV* oben = Leiste(light, kObenLeiste, "LED_O", x, y, light.GetP8().z - obenEinzug, s);
    CPO_QV* unten = nullptr;
    if (z.untenSperre == 0) {
        unten = Leiste(light, kUntenLeiste, "LED_U", x, y, light.GetP4().z + z.einzugUnten - kLeisteHoehe, s);
    }
    if (!((!z.durchgehendArtikel.empty() && s > element->GetDimX()) || marker)) return;
    if (Eingeschaltet(oben)) Position(light, kObenPosition, z.durchgehendArtikel, s);
    if (z.untenSperre == 0 && Eingeschaltet(unten)) Position(light, kUntenPosition, z.durchgehendArtikel, s);
}

}  // namespace

namespace glimra {

CQvVectorString LinienStuecke(CPO_QV* element) {
    CQvVectorString stuecke = EigeneLinien(element);
    if (stuecke.size() > 0) return stuecke;
    CQxStringDataTable* obenTabelle = zelvaro_rules::TableOf(element, Nachbarn_oben);
    if (RowsOf(obenTabelle) != 1) return stuecke;
    CPO_QV* oben = LebendesObjekt(obenTabelle, 0);
    if (oben != nullptr && StehtBuendigAuf(oben, element)) return EigeneLinien(oben);
    return stuecke;
}

// Every piece runs with the same strip and position slots: when the element owns several, the last one found
// determines the strips and positions.
StepResult DurchgehendesLicht(C_ZELVARO_CL& light, RunContext& context, Zustand& z) {
    Lauf lauf{light, z, context, {}};
    const CQvVectorString stuecke = LinienStuecke(lauf.z.element);
    for (QvLong i = 0; i < stuecke.size(); ++i) {
        CPO_QV* stueck = GetQvMc()->SearchLObyGuid(stuecke[i], -1);
        if (stueck != nullptr) Stueck(stueck, lauf);
    }
    return StepResult::Weiter;
}

}  // namespace glimra

}  // namespace zelvaro_pipelines
