// The TV holder of an OEMX carcass follows the centre of the row of carcasses standing side by side: it measures
// the row through the neighbour tables, keeps its state while the centre lies on its own carcass, and otherwise
// hands the state over to the holder of the carcass the centre lies on, or marks the carcass with a hint. It then
// places its labels, writes its offset as text and number on the carcass, and prices itself.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/oemx/OemxAblaeufe.h"

namespace zelvaro_pipelines::oemx {

namespace {

using Zustand = TVHalterZustand;

// The offset text of the carcass's holder.
constexpr QvLong kAusfVersatz = 645;
// The least distance of the row centre from the carcass sides, mm.
constexpr char kSchalterGrenzmass[] = "TV_HALTER_GRENZMASS";
// A wall-hung carcass cannot take the holder between this far left of its middle and its middle.
constexpr char kWandhaengend[] = "WH";
constexpr double kWandsperre = 200.0;
// The holder's states: placed at the carcass centre, at the row centre.
constexpr QvLong kAnKorpusmitte = 1;
constexpr QvLong kAnReihenmitte = 2;
constexpr char kTVHalterZeile[] = "TVHALTER";
// Children: article label, size label, surcharge; the carcass's hint marker.
constexpr QvLong kSlotArtikel[2] = {1, 0};
constexpr QvLong kSlotGroesse[2] = {2, 0};
constexpr QvLong kSlotAufpreis[2] = {3, 0};
constexpr QvLong kSlotMarker[2] = {4, 0};

QvPoint3 ImHalter(const CPO_QV& h, const QvPoint3& welt) { return CQvMath3D::MatMulPunktInverse(h.GetMatrix(), welt); }

// A row walk goes on from obj through that table while the table has exactly one row and the budget is not spent;
// each step counts, also one whose row names no live object.
bool SchrittMoeglich(CPO_QV* obj, const std::string& tabelle, const Zustand& z) {
    return obj != nullptr && z.schritte < kSchrittbudget &&
           zelvaro_rules::RowsOf(zelvaro_rules::VorhandeneTabelle(obj, tabelle)) == 1;
}

// The marker "99" on the carcass while this holder is at the row centre and cannot follow it.
void GenerateTVHalterHuelle(C_ZELVARO_CL& h, const Zustand& z) {
    if (z.oben == nullptr || h.GetLongLocal(PID_TV_HOLDER_STATE, 0) != kAnReihenmitte) return;
    zelvaro_rules::Hinweismarker(z.oben, kSlotMarker[0], kSlotMarker[1],
                                 {z.oben->GetDimX(), z.oben->GetDimY(), z.oben->GetDimZ()}, {0.0, 0.0, 0.0},
                                 zelvaro_hint::kTVHalterMitteNichtErreichbar);
}

// 1: the carcass and the holder's own values.
StepResult Werte(C_ZELVARO_CL& h, RunContext&, Zustand& z) {
    z.oben = ClTools::SearchHighestPo(&h, 1, false, false, false);
    z.hersteller = h.GetStringGlobal(HOST_ID_MANUFACTURER, "", 0);
    z.programm = h.GetStringGlobal(HOST_ID_PROGRAM, "", 0);
    z.artikelcode = h.GetStringLocal(HOST_ID_PART_ARTICLE_CODE, "");
    z.zustand = h.GetLongLocal(PID_TV_HOLDER_STATE, 0);
    z.groesse = h.GetStringLocal(PID_TV_HOLDER, "");
    z.grenze = zelvaro_rules::SchalterZahl(&h, zelvaro_rules::kSchalterzeileSystem, kSchalterGrenzmass, 0.0);
    z.key645 = z.oben != nullptr ? zelvaro_rules::OptionsId(z.oben, kAusfVersatz) : 0;
    return StepResult::Weiter;
}

// 2: what the pass sets when it applies is removed first; the carcass's marker of an earlier pass is emptied, so that
// it raises its hint only while this pass raises it again.
StepResult Zuruecksetzen(C_ZELVARO_CL& h, RunContext&, Zustand& z) {
    if (z.oben != nullptr) {
        zelvaro_rules::KeyUndTextEntfernen(z.oben, z.key645);
        z.oben->DelDouble(PID_OEM_TV_HOLDER_POS);
        zelvaro_rules::HinweismarkerLeeren(z.oben, zelvaro_hint::kTVHalterMitteNichtErreichbar);
    }
    h.DelKey(PID_OEM_TV_HOLDER_ACTIVE);
    h.DelKey(PID_OEM_TV_HOLDER_CENTRED);
    h.AddKey(PID_OEM_TV_HOLDER);
    return StepResult::Weiter;
}

// 3
StepResult Kontaktbox(C_ZELVARO_CL& h, RunContext&) {
    zelvaro_rules::KontaktboxMitMassen(&h, CLASS_OEMX_TVHALTER);
    return StepResult::Weiter;
}

// 4-6: the row measured from the carcass to the left and to the right; its centre on this carcass, on another
// carcass's holder, or not reachable.
StepResult Reihenmitte(C_ZELVARO_CL& h, RunContext&, Zustand& z) {
    if (z.oben == nullptr) return StepResult::Weiter;
    CPO_QV* oben = z.oben;
    double breite = oben->GetDimX();
    QvPoint3 start = oben->GetP1w();
    const QvPoint3 p1 = ImHalter(h, oben->GetP1w());
    const QvPoint3 p2 = ImHalter(h, oben->GetP2w());
    z.mitte = CQvMath3D::PMitte(p1, p2);
    for (CPO_QV* aktuell = oben; SchrittMoeglich(aktuell, Nachbarn_links, z); ++z.schritte) {
        CPO_QV* n = zelvaro_rules::LebendesObjekt(zelvaro_rules::VorhandeneTabelle(aktuell, Nachbarn_links), 0);
        if (n == nullptr) continue;
        start = n->GetP1w();
        breite += n->GetDimX();
        aktuell = n;
    }
    for (CPO_QV* aktuell = oben; SchrittMoeglich(aktuell, Nachbarn_rechts, z); ++z.schritte) {
        CPO_QV* n = zelvaro_rules::LebendesObjekt(zelvaro_rules::VorhandeneTabelle(aktuell, Nachbarn_rechts), 0);
        if (n == nullptr) continue;
        breite += n->GetDimX();
        aktuell = n;
    }
    z.zentrum = ImHalter(h, start);
    z.zentrum.x += breite / 2.0;
    const double x = z.zentrum.x;
    if (!(breite > oben->GetDimX())) return StepResult::Weiter;

    if (x >= p1.x + z.grenze && x <= p2.x - z.grenze) {
        const bool wandhaengend = oben->GetStringLocal(PID_MOUNTING_TYPE, "") == kWandhaengend;
        if (wandhaengend && x > z.mitte.x - kWandsperre && x < z.mitte.x) {
            GenerateTVHalterHuelle(h, z);
        } else {
            h.AddKey(PID_OEM_TV_HOLDER_CENTRED);
        }
        return StepResult::Weiter;
    }
    if (z.zustand != kAnReihenmitte) return StepResult::Weiter;

    bool uebergeben = false;
    if (x < p1.x || x > p2.x) {
        const std::string& tabelle = x < p1.x ? Nachbarn_links : Nachbarn_rechts;
        for (CPO_QV* aktuell = oben; SchrittMoeglich(aktuell, tabelle, z); ++z.schritte) {
            CPO_QV* n = zelvaro_rules::LebendesObjekt(zelvaro_rules::VorhandeneTabelle(aktuell, tabelle), 0);
            if (n == nullptr) continue;
            aktuell = n;
            const double links = ImHalter(h, n->GetP1w()).x;
            const double rechts = ImHalter(h, n->GetP2w()).x;
            if (!(x > std::min(links, rechts) && x < std::max(links, rechts))) continue;
            const zelvaro_rules::Fundliste halter = zelvaro_rules::SucheUnter(n, CLASS_OEMX_TVHALTER);
            if (halter.size() == 1) {
                halter.front()->AddLong(PID_TV_HOLDER_STATE, z.zustand, true);
                h.DelLong(PID_TV_HOLDER_STATE);
                uebergeben = true;
            }
            break;
        }
    }
    if (!uebergeben) GenerateTVHalterHuelle(h, z);
    return StepResult::Weiter;
}

// 7: an active holder places its labels, writes its offset on the carcass and books its surcharge.
StepResult Versatz(C_ZELVARO_CL& h, RunContext&, Zustand& z) {
    if (z.oben == nullptr || z.zustand < kAnKorpusmitte || GetQvMc()->IsLOinDropInBuffer(z.oben)) {
        return StepResult::Weiter;
    }
    h.AddKey(PID_OEM_TV_HOLDER_ACTIVE);
    const bool mitPosition = z.zustand == kAnKorpusmitte || z.zustand == kAnReihenmitte;
    const QvPoint3 ort = z.zustand == kAnKorpusmitte ? z.mitte : z.zentrum;
    auto beschriftung = [&](const QvLong slot[2], const std::string& text) {
        CPO_QV* kind = zelvaro_rules::Kind(&h, slot[0], slot[1], HOST_KIND_GEOMETRY_CHILD);
        if (kind == nullptr) return;
        kind->SetDim(h.GetDimX(), h.GetDimY(), h.GetDimZ());
        kind->SetRot(0.0, 0.0, 0.0);
        if (mitPosition) kind->SetPos(ort);
        kind->AddString(HOST_ID_LABEL, text, true);
    };
    beschriftung(kSlotArtikel, z.artikelcode);
    if (!z.groesse.empty()) beschriftung(kSlotGroesse, z.groesse);

    const double versatz = mitPosition ? ort.x - h.GetP1().x : 0.0;
    char zahl[64];
    std::snprintf(zahl, sizeof zahl, "%.1f", versatz);
    std::string text = std::string(zahl) + " mm";
    zelvaro_rules::OptionSetzen(z.oben, z.key645, text);
    z.oben->AddDouble(PID_OEM_TV_HOLDER_POS, versatz, true);

    const std::string artikel = zelvaro_rules::DreiBereicheArtikel(&h, kTVHalterZeile, 0.0, 0.0, 0.0);
    if (artikel.empty()) return StepResult::Weiter;
    CQvInfoCenter::SetArtikel(z.hersteller, z.programm, artikel, "");
    const double preis = zelvaro_rules::ArtikelPreis(artikel);
    if (preis > 0.0) text += zelvaro_rules::PreisText(preis);
    zelvaro_rules::TextUnterId(z.oben, z.key645, text);
    zelvaro_rules::AufpreisPosition(&h, kSlotAufpreis[0], kSlotAufpreis[1],
                                    {.artikel = artikel, .mitMassen = false, .besitzerGuid = z.oben->GetGUID(),
                                     .folge = {zelvaro_rules::Wert::Artikel, zelvaro_rules::Wert::Menge,
                                               zelvaro_rules::Wert::Flag, zelvaro_rules::Wert::Keiner}});
    return StepResult::Weiter;
}

using Schritt = RunStep<C_ZELVARO_CL, Zustand>;

constexpr Schritt kTVHalterSchritte[] = {
    {"Basis", &Basis},                  // 0
    {"Werte", &Werte},                  // 1
    {"Zuruecksetzen", &Zuruecksetzen},  // 2
    {"Kontaktbox", &Kontaktbox},        // 3
    {"Reihenmitte", &Reihenmitte},      // 4-6
    {"Versatz", &Versatz},              // 7
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 8
};

}  // namespace

}  // namespace zelvaro_pipelines::oemx

namespace zelvaro_pipelines {

template <>
StepTable<C_ZELVARO_CL, oemx::TVHalterZustand> OemxTVHalterablauf::Steps<C_ZELVARO_CL>() {
    return oemx::kTVHalterSchritte;
}

}  // namespace zelvaro_pipelines
