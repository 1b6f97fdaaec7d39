// The base frame under a run of elements. The frame line cuts itself at owner boundaries into frame parts of about
// 4600 mm, cutting early where the rest of a long line would otherwise stay shorter than 1400 mm; a frame part
// takes the plinth execution of its owner, steps through the frame variants the catalogue lists when asked, and
// lays the variant's articles side by side, centred on its width, each with its position and its drawing.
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
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/genline/Linienteile.h"
#include "rules/pipelines/plates/Plattenablaeufe.h"

namespace zelvaro_pipelines {

namespace {

using zelvaro_rules::RowsOf;

// A frame part closes once it is this long, or before an owner that would take it past this length.
constexpr double kTeillaenge = 4600.0;
// A line longer than one part is cut early where the rest after the next owner would stay below this length.
constexpr double kKuerzesterRest = 1400.0;

constexpr QvLong kOptionSockelausfuehrung = 506;
constexpr char kGestellZeile[] = "Gestell";
constexpr QvLong kSlotPosition = 105;
constexpr QvLong kSlotZeichnung = 55;
constexpr QvLong kSchrittZurueck = -1;
constexpr double kNcsAufschlag = 10.0;

// ----- The frame line --------------------------------------------------------------------------------------------

// Where the line's parts close: at an owner boundary once a part is long enough, before the next owner would take
// it too far, where an early cut keeps the rest long enough, and at the last owner that still exists.
StepResult Gestellteile(C_ZELVARO_CL& e, RunContext&) {
    CPO_QV* besitzer = Linienbesitzer(e);
    if (besitzer == nullptr) return StepResult::Passende;
    const auto [start, ende, tiefe, hoehe] = LinienparameterVon(e);
    const std::string hersteller = zelvaro_rules::ManufacturerOf(besitzer);
    e.AddString(HOST_ID_PROGRAM, zelvaro_rules::ProgramOf(besitzer), true);
    e.AddString(HOST_ID_MANUFACTURER, hersteller, true);
    const double drehung = CQvMath3D::Angle(start, ende) * CQvMath3D::Rad2Deg;
    const QvPoint3 richtung = CQvMath3D::VecGetVector(besitzer->GetP1w(), besitzer->GetP2w());
    if (!HatTabelle(&e, QV_GENLINEOWNER)) return StepResult::Weiter;
    const CQxStringDataTable* zeilen = zelvaro_rules::TableOf(&e, QV_GENLINEOWNER);
    double gesamt = 0.0;
    for (QvLong r = 0; r < RowsOf(zeilen); ++r) {
        if (ZeilenObjekt(zeilen, r) != nullptr) gesamt += zeilen->GetDouble(3, r, 0.0) - zeilen->GetDouble(2, r, 0.0);
    }
    const QvLong letzte = LetzteVorhandeneZeile(zeilen);
    double laenge = 0.0;
    double verbraucht = 0.0;
    QvPoint3 lage = start;
    for (QvLong r = 0; r < RowsOf(zeilen); ++r) {
        if (ZeilenObjekt(zeilen, r) == nullptr) continue;
        const double segment = zeilen->GetDouble(3, r, 0.0) - zeilen->GetDouble(2, r, 0.0);
        laenge += segment;
        verbraucht += segment;
        const CPO_QV* naechstes = r + 1 < RowsOf(zeilen) ? ZeilenObjekt(zeilen, r + 1) : nullptr;
        const double reichweite = naechstes != nullptr ? naechstes->GetDimX() + laenge : 0.0;
        const double rest = gesamt - verbraucht;
        const bool frueh = gesamt > kTeillaenge && rest - reichweite < kKuerzesterRest;
        if (frueh) {
            gesamt = rest;
            verbraucht = 0.0;
        }
        if (laenge < kTeillaenge && r != letzte && !frueh && reichweite <= kTeillaenge) continue;
        CPO_QV* teil = Linienteil(&e, 10, r, CLASS_CL_GESTELL, hersteller, {laenge, tiefe, hoehe},
                                  {lage.x, lage.y, 0.0}, drehung);
        if (teil != nullptr) teil->AddString(PID_GENLINE_OWNER_GUID, besitzer->GetGUID(), true);
        lage = CQvMath3D::VecGoVector(lage, richtung, laenge);
        laenge = 0.0;
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kGestelllinie[] = {
    {"Basis", &LinienBasis},            // 1
    {"Gestellteile", &Gestellteile},    // 2-8
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 9
};

// ----- The frame part --------------------------------------------------------------------------------------------

StepResult TeilBesitzer(C_ZELVARO_CL& e, RunContext&, GestellteilZustand& teil) {
    CPO_QV* besitzer = GetQvMc()->SearchLObyGuid(e.GetStringLocal(PID_GENLINE_OWNER_GUID, ""), -1);
    if (besitzer == nullptr) return StepResult::Passende;
    teil.besitzer = besitzer;
    return StepResult::Weiter;
}

// The part shows its owner's plinth execution; inside a pre-configured combination it keeps it as its own.
StepResult Sockelausfuehrung(C_ZELVARO_CL& e, RunContext& context, GestellteilZustand& teil) {
    CPO_QV* besitzer = teil.besitzer;
    QvLong k = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(besitzer, kOptionSockelausfuehrung, false, false);
    zelvaro_rules::KeySetzen(&e, k);
    context.finish = ClTools::GetAusf_Von_VI_Mit_DaModellNr(besitzer, kOptionSockelausfuehrung, k, true, false, "",
                                                            false);
    if (zelvaro_rules::IsCombinationMaster(besitzer->GetPOFromLO())) zelvaro_rules::TextUnterId(&e, k, context.finish);
    return StepResult::Weiter;
}

StepResult TeilKontakt(C_ZELVARO_CL& e, RunContext&) {
    zelvaro_rules::KontaktboxMitMassen(&e, 0);
    e.AddKey(PID_FRAME_PART_POLY);
    zelvaro_rules::KontaktboxUeberElement(&e, PID_FRAME_PART_POLY);
    return StepResult::Weiter;
}

// A step request on the part moves it to the next variant, or back to the base variant; it is used up at once.
StepResult Variante(C_ZELVARO_CL& e, RunContext&) {
    QvLong n = e.GetLongLocal(PID_FRAME_PART_STATE_612, 0);
    if (e.GetLongLocal(PID_FRAME_PART_POLY, 0) > 0) {
        ++n;
        e.DelLong(PID_FRAME_PART_POLY);
    }
    if (e.GetLongLocal(PID_FRAME_PART_POLY, 0) == kSchrittZurueck) {
        n = 0;
        e.DelLong(PID_FRAME_PART_POLY);
    }
    e.AddLong(PID_FRAME_PART_STATE_612, n, true);
    return StepResult::Weiter;
}

// The variant's articles; a variant the catalogue does not list falls back to the base variant, which the part
// then shows from its variant number on.
StepResult Gestellartikel(C_ZELVARO_CL& e, RunContext&, GestellteilZustand& teil) {
    const QvLong n = e.GetLongLocal(PID_FRAME_PART_STATE_612, 0);
    const std::string zeile = n <= 0 ? std::string(kGestellZeile) : std::string(kGestellZeile) + "_" + Qv2String(n);
    std::string text = zelvaro_rules::ZweiBereicheArtikel(&e, zeile, e.GetDimX(), e.GetDimY());
    if (text.empty()) {
        text = zelvaro_rules::ZweiBereicheArtikel(&e, kGestellZeile, e.GetDimX(), e.GetDimY());
        if (!text.empty()) e.AddLong(PID_FRAME_PART_STATE_612, 0, true);
    }
    if (text.empty()) {
        e.RedBoxAddEntry(zelvaro_hint::kGestellOhneArtikel);
        return StepResult::Weiter;
    }
    e.AddLong(HOST_ID_MASTER_13270, 1, true);
    teil.artikel = SplitString(text, "#");
    return StepResult::Weiter;
}

// The articles side by side, centred on the part's width: each a position carrying the NCS surcharge of a picker
// finish, and a drawing of its own length.
StepResult Gestellstuecke(C_ZELVARO_CL& e, RunContext& context, GestellteilZustand& teil) {
    const CQvVectorString& artikel = teil.artikel;
    std::vector<double> laengen;
    double summe = 0.0;
    for (QvLong j = 0; j < artikel.size(); ++j) {
        laengen.push_back(zelvaro_rules::TabellenschalterZahl(&e, CTP_ZELVARO_GESTELL_LAENGE_DX_D, artikel[j]));
        summe += laengen.back();
    }
    const double anfang = (e.GetDimX() - summe) * 0.5;
    const bool ncs = GetZelvaroUtil()->IstNCSFarbe(&e, context.finish);
    double x = anfang;
    for (QvLong j = 0; j < artikel.size(); ++j) {
        CPO_QV* position = zelvaro_rules::AufpreisPosition(
            &e, kSlotPosition, j,
            {.artikel = artikel[j], .folge = zelvaro_rules::kArtikelMengeMasse, .leerBuchen = true});
        if (position != nullptr) {
            position->SetPos(x, 0.0, 0.0);
            zelvaro_rules::ProzentualerAufschlag(position, ncs, kNcsAufschlag);
        }
        x += laengen[static_cast<std::size_t>(j)];
    }
    x = anfang;
    for (QvLong j = 0; j < artikel.size(); ++j) {
        const double laenge = laengen[static_cast<std::size_t>(j)];
        zelvaro_rules::GeometrieKind(&e, kSlotZeichnung, j, {laenge, e.GetDimY(), e.GetDimZ()}, {x, 0.0, 0.0},
                                     artikel[j]);
        x += laenge;
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, GestellteilZustand> kGestellteil[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Besitzer", &TeilBesitzer},                                                 // 2
    {"Sockelausfuehrung", &Sockelausfuehrung},                                   // 3
    {"Kontakt", &TeilKontakt},                                                   // 4
    {"Variante", &Variante},                                                     // 5
    {"Artikel", &Gestellartikel},                                                // 6-8
    {"Stuecke", &Gestellstuecke},                                                // 8-11
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 12
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL> Gestelllinienablauf::Steps<C_ZELVARO_CL>() {
    return kGestelllinie;
}

template <>
StepTable<C_ZELVARO_CL, GestellteilZustand> Gestellteilablauf::Steps<C_ZELVARO_CL>() {
    return kGestellteil;
}

}  // namespace zelvaro_pipelines
