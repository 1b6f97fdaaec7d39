// The TARVO shelf insert: one inserted shelf in a compartment of a TARVO element. Its fitting (the compartment)
// carries the compartment's assembly data. The shelf hides under a subwoofer standing in its compartment, warns
// when a shelf on the top-most raster position collides with the compartment's cable duct, records its recess,
// uncut depth and cable-duct shortening, and bills every shown shelf beyond the compartment's included count as
// an extra shelf, with the shortening text of the element's shortening option.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/tarvo/TarvoAblaeufe.h"

namespace zelvaro_pipelines {

namespace {

constexpr QvLong kOptionFarbe = 500;
constexpr QvLong kOptionKuerzung = 524;
constexpr char kMethode[] = "C_ZELVARO_TARVO_BG_FITTING_INSERT::Run";
constexpr char kSonosRegeln[] = "-sonos-rules";
// Columns of a "-sonos-rules" row: the element's model, the device code, and the compartments the device takes
// (empty: it leaves the shelves in place).
constexpr QvLong kSpalteModell = 0;
constexpr QvLong kSpalteGeraet = 1;
constexpr QvLong kSpalteFaecher = 9;
constexpr QvLong kSlotLabel[2] = {10, 0};
constexpr QvLong kSlotMarker[2] = {1234, 16437};
constexpr QvLong kSlotZusatzboden[2] = {111, 1};
// The extra shelf's position sits this far right of the element's left end.
constexpr double kZusatzbodenVersatz = 19.0;
// An article longer than this takes the shortening mark without a hyphen.
constexpr std::size_t kKurzerArtikel = 8;
constexpr char kTextKuerzung[] = "txt_KUERZUNG_TARVO";

using Einsatz = TarvoBodeneinsatzablauf::Zustand;

// A value of the compartment's assembly data; the default without a compartment.
template <class T>
T Fachwert(CPO_QV* fach, const std::string& key, T standard) {
    return fach != nullptr ? CQvInfoCenter::BgApDataTableGetInfoValue(fach, key, standard, 0) : standard;
}

// The shelves a compartment includes: its assembly data as a whole number not below 0; anything else includes
// none.
QvLong EnthalteneBoeden(CPO_QV* fach) {
    const std::optional<QvLong> n =
        zelvaro_rules::AlsGanzeZahl(Fachwert<std::string>(fach, FN_ZELVARO_BODENANZAHL_DEFAULT_L, ""));
    return n.has_value() && *n > 0 ? *n : 0;
}

// The last place of the object in the list, -1 when it is not listed.
QvLong LetzteStelle(const zelvaro_rules::Fundliste& liste, const CPO_QV* objekt) {
    QvLong stelle = -1;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i]->GetGUID() == objekt->GetGUID()) stelle = static_cast<QvLong>(i);
    }
    return stelle;
}

// A length in centimetres as the shortening text writes it: one decimal, with a decimal comma.
std::string Zentimeter(double mm) { return QXReplaceString(Qv2String(mm * 0.1, 1), ".", ","); }

StepResult Optionen(C_ZELVARO_CL& e, RunContext& c, Einsatz& z) {
    c.manufacturer = zelvaro_rules::ManufacturerOf(&e);
    c.program = zelvaro_rules::ProgramOf(&e);
    zelvaro_rules::OptionsKey(&e, kOptionFarbe);
    z.kuerzungKey = zelvaro_rules::OptionsKey(&e, kOptionKuerzung);
    return StepResult::Weiter;
}

StepResult EinsatzBasis(C_ZELVARO_CL& e, RunContext& c) { return Basis(e, c); }

StepResult Fach(C_ZELVARO_CL& e, RunContext&, Einsatz& z) {
    z.oberstes = ClTools::SearchHighestPo(&e, 1, false, false, false);
    z.fach = ClTools::GetFittingPointer(&e);
    z.artikel = e.GetStringGlobal(HOST_ID_ASSEMBLY_ARTICLE, "", 0);
    z.label = e.GetStringGlobal(HOST_ID_LABEL, "", 0);
    return StepResult::Weiter;
}

// A subwoofer standing in the compartment hides the shelf; a device the program's Sonos rules list for the
// element without compartments leaves it shown.
bool Gezeigt(CPO_QV* oberstes, CPO_QV* fach, const RunContext& c) {
    bool gezeigt = !zelvaro_rules::SubwooferImFach(oberstes, Fachwert<std::string>(fach, FN_ZELVARO_INNENFACH_ID_S, ""));
    const CQxStringDataTable* regeln = CQvInfoCenter::ProgTableGet(c.program, c.manufacturer, kSonosRegeln, kMethode, 0);
    if (regeln == nullptr || oberstes == nullptr) return gezeigt;
    const std::string modell = oberstes->GetStringLocal(HOST_ID_ARTICLE, "");
    const zelvaro_rules::Fundliste geraete = zelvaro_rules::SucheUnter(oberstes, CLASS_SONOS_SUBWOOFER);
    for (QvLong row = 0; row < regeln->GetRowCount(); ++row) {
        if (regeln->GetString(kSpalteModell, row, "") != modell) continue;
        for (const CPO_QV* geraet : geraete) {
            if (geraet->GetStringLocal(PID_SONOS_CODE, "") != regeln->GetString(kSpalteGeraet, row, "")) continue;
            if (regeln->GetString(kSpalteFaecher, row, "").empty()) gezeigt = true;
        }
    }
    return gezeigt;
}

// A shown shelf carries its label and its own class key, by which the other shelves of the compartment count it.
StepResult Sichtbar(C_ZELVARO_CL& e, RunContext& c, Einsatz& z) {
    z.gezeigt = Gezeigt(z.oberstes, z.fach, c);
    if (z.gezeigt) {
        zelvaro_rules::GeometrieKindWieElement(&e, kSlotLabel[0], kSlotLabel[1], z.label);
        e.AddKey(CLASS_TARVO_BG_FITTING_INSERT);
    } else {
        e.DelKey(CLASS_TARVO_BG_FITTING_INSERT);
    }
    return StepResult::Weiter;
}

StepResult Fachdaten(C_ZELVARO_CL& e, RunContext&, Einsatz& z) {
    z.enthalten = EnthalteneBoeden(z.fach);
    z.ruecksprung = Fachwert(z.fach, FN_ZELVARO_BODEN_RUECKSPRUNG_D, 0.0);
    z.originalTiefe = Fachwert(z.fach, FN_ZELVARO_BODEN_ORIGINALMASS_DY_D, 0.0);
    z.kanalKuerzung = Fachwert(z.fach, FN_ZELVARO_BODEN_KUERZUNG_KK_DY_D, 0.0);
    z.breitenDifferenz = zelvaro_rules::SystemZahl(&e, CTP_ZELVARO_TARVO_BODEN_FACH_DIFFERENZ_DX_D);
    return StepResult::Weiter;
}

// A shelf on the top-most raster position collides with the cable duct of its compartment (the duct at the
// compartment's place among the compartments of the element) while that duct is present. Without the marker the
// pass ends.
StepResult Kabelkanal(C_ZELVARO_CL& e, RunContext&, Einsatz& z) {
    if (z.fach == nullptr || z.oberstes == nullptr) return StepResult::Weiter;
    if (!GetZelvaroUtil()->CheckIfBodenAufObersterRasterPos(&e) ||
        Fachwert(z.fach, FN_ZELVARO_KABELKANAL_KOLLISION_FUER_FACH_PRUEFEN_L, QvLong{0}) == 0) {
        return StepResult::Weiter;
    }
    const QvLong stelle = LetzteStelle(zelvaro_rules::SucheUnter(z.oberstes, HOST_KEY_FITTING), z.fach);
    const zelvaro_rules::Fundliste kanaele = zelvaro_rules::SucheUnter(z.oberstes, CLASS_TARVO_EIGENSCH_KABELKANAL);
    if (stelle < 0 || stelle >= static_cast<QvLong>(kanaele.size())) return StepResult::Weiter;
    if (kanaele[static_cast<std::size_t>(stelle)]->GetLongLocal(PID_CABLE_DUCT_PRESENT, 0) == 0) {
        return StepResult::Weiter;
    }
    return zelvaro_rules::HinweismarkerUeber(&e, kSlotMarker[0], kSlotMarker[1], z.oberstes,
                                             zelvaro_hint::kBodenKabelkanalKollision) != nullptr
               ? StepResult::Weiter
               : StepResult::Passende;
}

// The shelf's recess and uncut depth, and its shortening where a cable duct makes room behind it.
StepResult Kuerzung(C_ZELVARO_CL& e, RunContext&, Einsatz& z) {
    e.FeatureDelFeature(FN_ZELVARO_BODEN_KUERZUNG_KK_DY_D);
    z.gekuerzt = GetZelvaroUtil()->CheckEinkuerzungBodenDurchKK(&e);
    z.kuerzung = z.gekuerzt ? z.kanalKuerzung : 0.0;
    if (z.gekuerzt) e.F_SD(FN_ZELVARO_BODEN_KUERZUNG_KK_DY_D, z.kuerzung);
    e.F_SD(FN_ZELVARO_BODEN_RUECKSPRUNG_D, z.ruecksprung);
    e.F_SD(FN_ZELVARO_BODEN_ORIGINALMASS_DY_D, z.originalTiefe);
    return StepResult::Weiter;
}

// The extra shelf's shortening text: the element's shortening text with the billed width when the element is
// narrower or wider than its raster, and the billed depth when it is resized in depth or the shelf is shortened.
std::string Kuerzungstext(const C_ZELVARO_CL& e, const Einsatz& z, const RunContext& c) {
    const bool breite = std::fabs(z.oberstes->GetDimX() - z.oberstes->GetDoubleGlobal(HOST_ID_RASTER_WIDTH, 0.0, 0)) >
                        zelvaro_rules::kToleranz;
    const bool tiefe =
        std::fabs(z.oberstes->GetDimY() - z.oberstes->F_GD(FN_ZELVARO_INIT_DY_D, 0.0)) > zelvaro_rules::kToleranz ||
        z.gekuerzt;
    if (!breite && !tiefe) return "";
    std::string text = c.Text(kTextKuerzung);
    if (breite) {
        text += " B=" + Zentimeter(std::floor(std::fabs(e.GetDimX())) - z.breitenDifferenz) + " cm";
        if (tiefe) text += " ;";
    }
    if (tiefe) text += " T=" + Zentimeter(e.GetDimY() - z.kuerzung) + " cm";
    return text;
}

// A shown shelf beyond the compartment's included count is billed as an extra shelf. Without its position the
// pass ends.
StepResult Zusatzboden(C_ZELVARO_CL& e, RunContext& c, Einsatz& z) {
    if (z.fach == nullptr || z.oberstes == nullptr || !z.gezeigt) return StepResult::Weiter;
    if (LetzteStelle(zelvaro_rules::SucheUnter(z.fach, CLASS_TARVO_BG_FITTING_INSERT), &e) < z.enthalten) {
        return StepResult::Weiter;
    }
    std::string artikel = Fachwert<std::string>(z.fach, Qv2String(PID_EXTRA_SHELF_ARTICLE), "");
    if (artikel.empty()) artikel = z.artikel;
    if (z.gekuerzt) artikel += artikel.size() > kKurzerArtikel ? "K" : "-K";
    const bool mitKorpus = zelvaro_rules::SchalterLong(&e, zelvaro_rules::kSchalterEinlegebodenMitKorpus) != 0;
    const QvPoint3 ecke = CQvMath3D::MatMulPunktInverse(e.GetMatrix(), z.oberstes->GetP1w());
    CPO_QV* position = zelvaro_rules::AufpreisPosition(
        &e, kSlotZusatzboden[0], kSlotZusatzboden[1],
        {.artikel = artikel,
         .besitzerGuid = mitKorpus ? z.oberstes->GetGUID() : "",
         .masse = {e.GetDimX() - z.breitenDifferenz, e.GetDimY() - z.kuerzung, e.GetDimZ()},
         .flag = 0,
         .folge = zelvaro_rules::kArtikelMengeMasseFlag,
         .leerBuchen = true},
        {e.GetDimX(), e.GetDimY(), e.GetDimZ()}, {ecke.x + kZusatzbodenVersatz, 0.0, 0.0});
    if (position == nullptr) return StepResult::Passende;
    position->AddKey(PID_FITTING_INSERT);
    zelvaro_rules::TextUnterId(&e, z.kuerzungKey, "");
    const std::string text = Kuerzungstext(e, z, c);
    if (!text.empty()) zelvaro_rules::TextUnterId(&e, z.kuerzungKey, text);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Einsatz> kSchritte[] = {
    {"Optionen", &Optionen},            // 1-2
    {"Basis", &EinsatzBasis},           // 3
    {"Fach", &Fach},                    // 4
    {"Sichtbar", &Sichtbar},            // 5-6
    {"Fachdaten", &Fachdaten},          // 7
    {"Kabelkanal", &Kabelkanal},        // 8
    {"Kuerzung", &Kuerzung},            // 9
    {"Zusatzboden", &Zusatzboden},      // 10-11
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 12
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL, Einsatz> TarvoBodeneinsatzablauf::Steps<C_ZELVARO_CL>() {
    return kSchritte;
}

}  // namespace zelvaro_pipelines
