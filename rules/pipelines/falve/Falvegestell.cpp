// Three small FALVE components. A piece of the frame line under carcasses on the "FRAME" mounting method draws its
// runners (left and right at the ends of the line, a middle runner between) and its carrier; the first piece prices
// the whole frame by its length, depth and runner count, with the plinth colour's surcharge unless the colour is
// included. An additional fitting shelf is billed once the carcass has more shelves than its model includes. The
// interior-lighting position of a display compartment offers its light and writes the compartment's lighting
// offset and suffix onto the carcass.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/falve/Falveteile.h"
#include "rules/pipelines/families/genline/Linienteile.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines {

namespace {

StepResult Grundlauf(C_ZELVARO_CL& e, RunContext& c) { return Basis(e, c); }
StepResult Kinderlauf(C_ZELVARO_CL& e, RunContext& c) { return Kinder(e, c); }

// ----- Frame piece -----------------------------------------------------------------------------------------------

constexpr QvLong kOptionSockelfarbe = 506;

// Runners at the ends of the line are this wide; the carrier keeps this far from an end runner, 2 mm from a
// neighbouring piece.
constexpr double kKufenbreite = 91.0;
constexpr double kAbstandKufe = 93.0;
constexpr double kAbstandStoss = 2.0;

constexpr QvLong kSlotKufeLinks[] = {1, 0};
constexpr QvLong kSlotKufeRechts[] = {2, 0};
constexpr QvLong kSlotKufeMitte[] = {3, 0};
constexpr QvLong kSlotTraeger[] = {4, 0};
constexpr QvLong kSlotRahmenpreis[] = {900, 400};
constexpr QvLong kSlotOhneArtikel[] = {500, 900};

using Rahmen = Falvegestellrahmen::Zustand;

// The piece lies at the left (right) end of its line when its first (last) owner is the line's first (last) one;
// without the owners of both it counts as both ends. A piece whose first owner cannot be found ends its pass.
StepResult Linienenden(C_ZELVARO_CL& e, RunContext&, Rahmen& r) {
    const CQxStringDataTable* linie = zelvaro_rules::VorhandeneTabelle(e.GetParentLO(), QV_GENLINEOWNER);
    std::string erster;
    if (zelvaro_rules::RowsOf(linie) > 0) {
        const std::string anfang = linie->GetString(0, 0, "");
        const std::string ende = linie->GetString(0, linie->GetRowCount() - 1, "");
        const CQxStringDataTable* eigene = zelvaro_rules::VorhandeneTabelle(&e, QV_GENLINEOWNER);
        if (!anfang.empty() && !ende.empty() && zelvaro_rules::RowsOf(eigene) > 0) {
            erster = eigene->GetString(0, 0, "");
            r.links = erster == anfang;
            r.rechts = eigene->GetString(0, eigene->GetRowCount() - 1, "") == ende;
        }
    }
    r.besitzer = erster.empty() ? nullptr : zelvaro_rules::LebendesObjekt(erster);
    return r.besitzer == nullptr ? StepResult::Passende : StepResult::Weiter;
}

// The piece takes its owner's plinth colour.
StepResult Rahmenfarbe(C_ZELVARO_CL& e, RunContext& c, Rahmen& r) {
    c.manufacturer = zelvaro_rules::ManufacturerOf(r.besitzer);
    c.program = zelvaro_rules::ProgramOf(r.besitzer);
    r.key = zelvaro_rules::OptionsId(r.besitzer, kOptionSockelfarbe);
    r.farbe = zelvaro_rules::TextLokal(r.besitzer, r.key, "");
    zelvaro_rules::TextUnterId(&e, r.key, r.farbe);
    return StepResult::Weiter;
}

StepResult Kufen(C_ZELVARO_CL& e, RunContext&, Rahmen& r) {
    const double x = e.GetDimX();
    const double y = e.GetDimY();
    const double z = e.GetDimZ();
    const QvPoint3 kufe(kKufenbreite, y, z);
    if (r.links) {
        zelvaro_rules::GeometrieKind(&e, kSlotKufeLinks[0], kSlotKufeLinks[1], kufe, QvPoint3(0.0, 0.0, 0.0),
                                     "FrameKufeLinks");
    }
    if (r.rechts) {
        zelvaro_rules::GeometrieKind(&e, kSlotKufeRechts[0], kSlotKufeRechts[1], kufe, QvPoint3(x, 0.0, 0.0),
                                     "FrameKufeRechts");
    } else {
        zelvaro_rules::GeometrieKind(&e, kSlotKufeMitte[0], kSlotKufeMitte[1], QvPoint3(x, y, z),
                                     QvPoint3(x, 0.0, 0.0), "FrameKufeMitte");
    }
    const double a = r.links ? kAbstandKufe : kAbstandStoss;
    const double b = r.rechts ? kAbstandKufe : kAbstandStoss;
    zelvaro_rules::GeometrieKind(&e, kSlotTraeger[0], kSlotTraeger[1], QvPoint3(x - a - b, y, z),
                                 QvPoint3(a, 0.0, 0.0), "FrameTraeger");
    e.AddLong(PID_FRAME_RUNNER_COUNT, r.links ? 2 : 1, true);
    return StepResult::Weiter;
}

// The first piece prices the frame by the summed length and runner count of all pieces of the line. Without an
// article the frame is hinted once the piece has settled. The text names the plinth colour; a colour the frame
// does not include adds its surcharge to the price.
StepResult Rahmenpreis(C_ZELVARO_CL& e, RunContext& c, Rahmen& r) {
    if (!r.links) return StepResult::Weiter;
    CPO_QV* linie = e.GetParentLO();
    QvLong kufen = 0;
    double laenge = 0.0;
    for (QvLong i = 0; linie != nullptr && i < linie->GetChildCount(); ++i) {
        const CPO_QV* teil = linie->GetChild(i);
        if (teil == nullptr) continue;
        kufen += teil->GetLongLocal(PID_FRAME_RUNNER_COUNT, 0);
        laenge += teil->GetDimX();
    }
    const std::string artikel = zelvaro_rules::DreiBereicheArtikel(&e, "FRAME", laenge, e.GetDimY(),
                                                                   static_cast<double>(kufen));
    if (artikel.empty()) {
        if (e.RunCounterGetRunCounterThisSession() > zelvaro_rules::kKurzeAnlauflaeufe) {
            zelvaro_rules::Hinweismarker(&e, kSlotOhneArtikel[0], kSlotOhneArtikel[1],
                                         QvPoint3(laenge, e.GetDimY(), e.GetDimZ()), QvPoint3(0.0, 0.0, 0.0),
                                         zelvaro_hint::kSockelOhneArtikel);
        }
        return StepResult::Weiter;
    }
    CQvInfoCenter::SetArtikel(c.manufacturer, c.program, artikel, "");
    const double preis = zelvaro_rules::ArtikelPreis(artikel);
    zelvaro_rules::Aufpreis a;
    a.artikel = artikel;
    a.flag = 1;
    a.preis = preis;
    CPO_QV* position = zelvaro_rules::AufpreisPosition(&e, kSlotRahmenpreis[0], kSlotRahmenpreis[1], a);
    if (position == nullptr) return StepResult::Weiter;
    position->AddKey(PID_FOOT_FRAME);
    position->AddKey(PID_FRAME_MOUNTING);
    zelvaro_rules::TextUnterId(position, r.key, r.farbe);

    std::string text = zelvaro_rules::MakerText(Qv2String(r.key), zelvaro_rules::kTexteFinishGroups) + ": " +
                       GetZelvaroUtil()->GetColorCodeText4Print(r.farbe, r.key);
    const QvLong inklusive = zelvaro_rules::SchalterLong(r.besitzer, "FRAME", r.farbe);
    if (inklusive != 1) {
        const std::string wunschfarbe = zelvaro_rules::ZweiBereicheArtikel(r.besitzer, zelvaro_rules::kZeileWunschfarbe, 0.0, 0.0);
        CQvInfoCenter::SetArtikel(c.manufacturer, c.program, wunschfarbe, "");
        const double aufschlag = zelvaro_rules::ArtikelPreis(wunschfarbe);
        text += zelvaro_rules::PreisText(aufschlag);
        position->AddDouble(HOST_ID_SURCHARGE_PRICE, aufschlag + preis, true);
    }
    ClTools::ErpPelmarPutAdditonalArticleText(position, text, nullptr);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Rahmen> kGestellrahmen[] = {
    {"Basis", &Grundlauf},          // 1
    {"Linienenden", &Linienenden},  // 2-3
    {"Rahmenfarbe", &Rahmenfarbe},  // 4
    {"Kufen", &Kufen},              // 5
    {"Rahmenpreis", &Rahmenpreis},  // 6
    {"Kinder", &Kinderlauf},        // 7
};

// ----- Fitting shelf ---------------------------------------------------------------------------------------------

constexpr QvLong kSlotBodenpreis[] = {1, 0};
constexpr QvLong kSlotBoden[] = {2, 0};

// The shelves a model includes, by the last three characters of its article; a suffix or a table value that is no
// whole number, or a negative one, includes none.
QvLong InklusiveBoeden(CPO_QV& boden, const std::string& artikel) {
    const std::string suffix = QVSubstr(artikel, -3, 0, "");
    if (!zelvaro_rules::AlsGanzeZahl(suffix)) return 0;
    const std::string wert = CQvInfoCenter::QueryTableGetInfoValue(&boden, "-fitting-boeden", true, true, 0, suffix);
    return std::max<QvLong>(zelvaro_rules::AlsGanzeZahl(wert).value_or(0), 0);
}

// The shelf's place among the fitting shelves of the carcass's compartments, counted in the host's search order
// (each shelf once) up to and including it.
QvLong Ordnungszahl(CPO_QV* oben, const CPO_QV* boden) {
    std::vector<const CPO_QV*> gezaehlt;
    for (CPO_QV* fach : zelvaro_rules::SucheUnter(oben, HOST_KEY_FITTING)) {
        for (const CPO_QV* anderer : zelvaro_rules::SucheUnter(fach, CLASS_FALVE_FI_FACHBODEN)) {
            if (std::find(gezaehlt.begin(), gezaehlt.end(), anderer) != gezaehlt.end()) continue;
            gezaehlt.push_back(anderer);
            if (anderer == boden) return static_cast<QvLong>(gezaehlt.size());
        }
    }
    return static_cast<QvLong>(gezaehlt.size());
}

// A shelf beyond those the model includes is billed by its graphic; every shelf is drawn.
StepResult Fachboden(C_ZELVARO_CL& e, RunContext&) {
    CPO_QV* oben = ClTools::SearchHighestPo(&e, 1, false, false, false);
    const std::string grafik = e.GetStringGlobal(HOST_ID_LABEL, "", 0);
    const std::string artikel = e.GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    const std::string aufpreis = zelvaro_rules::DreiBereicheArtikel(&e, grafik, 0.0, 0.0, 0.0);
    if (Ordnungszahl(oben, &e) > InklusiveBoeden(e, artikel)) {
        zelvaro_rules::Aufpreis a;
        a.artikel = aufpreis;
        a.masse = {e.GetDimX(), e.GetDimY(), e.GetDimZ()};
        a.besitzerGuid = oben != nullptr ? oben->GetGUID() : "";
        zelvaro_rules::AufpreisPosition(&e, kSlotBodenpreis[0], kSlotBodenpreis[1], a);
    }
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotBoden[0], kSlotBoden[1], grafik);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kFachboden[] = {
    {"Basis", &Grundlauf},      // 1
    {"Fachboden", &Fachboden},  // 1-7
    {"Kinder", &Kinderlauf},    // 8
};

// ----- Interior-lighting position --------------------------------------------------------------------------------

constexpr QvLong kSlotLicht[] = {1, 0};
constexpr char kVitrinenfront[] = "VT";
constexpr char kInnenbeleuchtung[] = "INNENBELEUCHTUNG";

using Lichtposition = Falvelichtposition::Zustand;

// The compartment's lighting features on the carcass: no light, no shortening.
void LichtZuruecksetzen(CPO_QV* oben, const Lichtposition& l) {
    oben->F_SD(l.versatz, 0.0);
    oben->F_SS(l.suffix, "");
}

StepResult LichtBasis(C_ZELVARO_CL& e, RunContext& c) {
    Basis(e, c);
    e.DelKey(PID_VITRINE_LIGHT_POS);
    return StepResult::Weiter;
}

// The compartment the position belongs to, by its holder's assembly data.
StepResult Fach(C_ZELVARO_CL& e, RunContext&, Lichtposition& l) {
    l.halter = e.GetParentLO();
    l.oben = ClTools::SearchHighestPo(&e, 1, false, false, false);
    const QvLong fach =
        l.halter != nullptr ? CQvInfoCenter::BgApDataTableGetInfoValue(l.halter, PID_INTERIOR_LIGHT_BGAP, QvLong{0}, 0)
                            : 0;
    l.funktion = ZelvaroFrontKey(fach, "_FUNKTION_S");
    l.versatz = ZelvaroFrontKey(fach, "_FACH_OFFSET_D");
    l.suffix = ZelvaroFrontKey(fach, "_INNENBELEUCHTUNG_SUFFIX_S");
    return StepResult::Weiter;
}

// Behind a display door the light position is offered unless it is blocked; any other compartment has no light.
StepResult Lichtangebot(C_ZELVARO_CL& e, RunContext&, Lichtposition& l) {
    if (l.oben == nullptr) return StepResult::Weiter;
    if (l.oben->F_GS(l.funktion, "") == kVitrinenfront) {
        if (e.GetLongLocal(PID_VITRINE_LIGHT_BLOCKED, 0) != 1) {
            e.AddKey(PID_VITRINE_LIGHT_POS);
            zelvaro_rules::KontaktboxUeberElement(&e, PID_VITRINE_LIGHT_POS);
        }
    } else {
        e.DelLong(PID_VITRINE_LIGHT_ON);
        e.DelLong(PID_VITRINE_LIGHT_POS);
        LichtZuruecksetzen(l.oben, l);
    }
    return StepResult::Weiter;
}

// A lit position is drawn and shortens its compartment by the program's offset; an unlit one clears the
// compartment's lighting when a further position of the compartment is unlit as well.
StepResult Licht(C_ZELVARO_CL& e, RunContext&, Lichtposition& l) {
    ZelvaroUtil* util = GetZelvaroUtil();
    if (util->IsFalveVitrineInnenbeleuchtungAktiv(&e)) {
        zelvaro_rules::GeometrieKindWieElement(&e, kSlotLicht[0], kSlotLicht[1],
                                               e.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, ""));
        if (l.oben == nullptr) return StepResult::Weiter;
        const double versatz = zelvaro_rules::SchalterZahl(&e, "VITRINE_EINKUERZUNG_OFFSET");
        l.oben->F_SD(l.versatz, versatz);
        l.oben->F_SS(l.suffix, kInnenbeleuchtung);
        return StepResult::Weiter;
    }
    if (l.oben == nullptr || l.halter == nullptr) return StepResult::Weiter;
    for (QvLong i = 0; i < l.halter->GetChildCount(); ++i) {
        CPO_QV* andere = l.halter->GetChild(i);
        if (andere == nullptr || andere == &e) continue;
        if (!l.oben->F_GS(l.suffix, "").empty() && !util->IsFalveVitrineInnenbeleuchtungAktiv(andere)) {
            LichtZuruecksetzen(l.oben, l);
            break;
        }
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Lichtposition> kLichtposition[] = {
    {"Basis", &LichtBasis},           // 1
    {"Fach", &Fach},                  // 2-3
    {"Lichtangebot", &Lichtangebot},  // 5
    {"Licht", &Licht},                // 4, 6-7
    {"Kinder", &Kinderlauf},          // 8
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL, Rahmen> Falvegestellrahmen::Steps<C_ZELVARO_CL>() {
    return kGestellrahmen;
}

template <>
StepTable<C_ZELVARO_CL> Falvefachboden::Steps<C_ZELVARO_CL>() {
    return kFachboden;
}

template <>
StepTable<C_ZELVARO_CL, Lichtposition> Falvelichtposition::Steps<C_ZELVARO_CL>() {
    return kLichtposition;
}

}  // namespace zelvaro_pipelines
