// Automatic cable passages: after the host's base evaluation of a master, the master base Run lets the master's
// topmost planning object choose which of its passages get drilled. One horizontal passage (through the right side
// wall) and one vertical passage (through the bottom) are requested where both the passage and its partner in the
// neighbouring carcass are admitted by the drilling tables and no door front covers them; the request follows the
// neighbourhood at every evaluation. The TARVO lowboard records its drilled assemblies on its catalogue options.
// Not traced: a failure reaches the guard of the calling Run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/media/Durchlass.h"

using namespace zelvaro_rules;

namespace {

// Construction type of a carcass with plannable fronts: it takes passages only when its fronts fill its height.
const std::string kConstructionTypePlannableFronts = "Korpus_Fronten_planbar";
// The one depth class that takes automatic passages, after the older depth texts are mapped to the current ones.
const std::string kDepthClassWithPassages = "525";

const std::string kTuere = "Tuere";
const std::string kSoundsystem = "Soundsystem";
// The split sound system whose passages are all requested.
const std::string kSoundsystemQOA2 = "QOA2";
// Value of catalogue option 508 for a master that carries a room divider.
const std::string kMitRaumteiler = "RT_mit";
constexpr QvLong kOptionRaumteiler = 508;
// Catalogue options of the TARVO lowboard for the drilled positions of its left and right side.
constexpr QvLong kOptionDurchlassLinks = 579;
constexpr QvLong kOptionDurchlassRechts = 580;

// Only a top object holding at least one cable-drilling property object gets automatic passages; drilling
// assemblies alone do not count.
bool HoldsPassagePropertyObject(CPO_QV* top) { return HatUnter(top, CLASS_EIGENSCH_DURCHLASSBOHRUNG); }

bool EineAbgeschaltet(const Fundliste& passagen) {
    for (CPO_QV* p : passagen) {
        if (p->GetLongLocal(PID_AUTO_PASSAGE_OFF, 0) >= 1) return true;
    }
    return false;
}

// The automatic passages of a top object, horizontal and vertical. The choices write requests and drilling
// positions but no key, so that both searches stand for the whole of an automatic pass.
struct Automatikpassagen {
    explicit Automatikpassagen(CPO_QV* top)
        : horizontal(SucheUnter(top, PID_AUTO_PASSAGE_H)), vertikal(SucheUnter(top, PID_AUTO_PASSAGE_V)) {}

    // One automatic passage switched off, horizontal or vertical, switches the automatic choice off for its whole
    // top object.
    bool Abgeschaltet() const { return EineAbgeschaltet(horizontal) || EineAbgeschaltet(vertikal); }

    Fundliste horizontal;
    Fundliste vertikal;
};

// Requests the passage and withdraws the request of every other passage of the list.
void FordereAlleinAn(CPO_QV* gewaehlt, const Fundliste& passagen) {
    gewaehlt->AddLong(PID_AUTO_PASSAGE_REQUEST, 1, true);
    for (auto it = passagen.rbegin(); it != passagen.rend(); ++it) {
        if (*it != gewaehlt) (*it)->DelLong(PID_AUTO_PASSAGE_REQUEST);
    }
}

bool FrontMitQOA2(ZelvaroUtil* util, CPO_QV* passage) {
    CPO_QV* front = util->GetFrontAufDurchlassHoehe(passage);
    return front != nullptr && front->F_GS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, "", 0, false, false) == kSoundsystemQOA2;
}

// The horizontal choice, from the last passage found to the first.
void WaehleHorizontal(ZelvaroUtil& util, const Fundliste& passagen) {
    bool gewaehlt = false;
    for (auto it = passagen.rbegin(); it != passagen.rend(); ++it) {
        CPO_QV* p = *it;
        CPO_QV* q = util.GetZugehoerigenDurchlassInNachbar(p);
        if (q == nullptr) continue;
        // Both positions are checked, each check writing its passage's drilling position.
        const bool gueltigP = util.PruefeBohrpositionAufGueltigkeit_Horizontal(p);
        const bool gueltigQ = util.PruefeBohrpositionAufGueltigkeit_Horizontal(q);
        const std::string funktionP = util.GetFunktionsID_Horizontal(p);
        const std::string funktionQ = util.GetFunktionsID_Horizontal(q);
        const bool tuer = funktionP == kTuere || funktionQ == kTuere;
        bool soundQOA2 = false;
        if (funktionP == kSoundsystem || funktionQ == kSoundsystem) {
            if (FrontMitQOA2(&util, p)) soundQOA2 = true;
            if (FrontMitQOA2(&util, q)) soundQOA2 = true;
        }
        if (!gueltigP || !gueltigQ || tuer) continue;
        if (!gewaehlt) {
            FordereAlleinAn(p, passagen);
            gewaehlt = true;
        } else if (soundQOA2) {
            // A split sound system gets a passage at each of its pairs.
            p->AddLong(PID_AUTO_PASSAGE_REQUEST, 1, true);
        }
    }
}

// The vertical choice, from the first passage found to the last.
void WaehleVertikal(ZelvaroUtil& util, CPO_QV* master, const Fundliste& passagen) {
    for (CPO_QV* p : passagen) {
        const bool gueltigP = util.PruefeBohrpositionAufGueltigkeit_Vertikal(p, "");
        CPO_QV* q = util.GetZugehoerigenDurchlassInNachbar(p);
        if (q != nullptr) {
            const bool gueltigQ = util.PruefeBohrpositionAufGueltigkeit_Vertikal(q, "");
            const bool tuer = util.GetFunktionsID_Vertikal(p) == kTuere || util.GetFunktionsID_Vertikal(q) == kTuere;
            if (gueltigP && gueltigQ && !tuer) {
                FordereAlleinAn(p, passagen);
                return;
            }
            continue;
        }
        // Without partner only a room divider takes a vertical passage; a later one of its kind takes it over.
        const QvLong raumteilerKey = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(master, kOptionRaumteiler, false, false);
        const bool raumteiler = zelvaro_rules::TextGeerbt(master, raumteilerKey, "") == kMitRaumteiler;
        if (gueltigP && raumteiler && util.GetFunktionsID_Vertikal(p) != kTuere) FordereAlleinAn(p, passagen);
    }
}

// The text a sum of drilled raster positions gives: 1 upper, 2 lower, 3 both; any other sum none.
std::string DurchlassInfo(std::int64_t summe) {
    switch (summe) {
        case 1:
            return "KB_O";
        case 2:
            return "KB_U";
        case 3:
            return "KB_UO";
        default:
            return "";
    }
}

// The property id of the lowboard's option, made an object key of the lowboard when there is one, and the
// option emptied.

}  // namespace

void ZelvaroUtil::KabeldurchlassAutomatikDurchfuehren(CPO_QV* master) {
    CPO_QV* top = HoechstesObjekt(master);
    if (!HoldsPassagePropertyObject(top)) return;
    if (master->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) == kConstructionTypePlannableFronts &&
        !CheckRTBlendFull(master)) {
        return;
    }
    if (NormierteTiefenklasse(top->F_GS(FN_ZELVARO_ELEMENTTIEFE_S, "", 0, false, false)) != kDepthClassWithPassages) {
        return;
    }
    // The horizontal choice writes no key and no switch-off: one search per direction and one look at the
    // switch-offs serve both choices.
    const Automatikpassagen passagen(top);
    if (passagen.Abgeschaltet()) return;
    WaehleHorizontal(*this, passagen.horizontal);
#ifndef NDEBUG
    // Checked builds prove that the horizontal choice left the vertical passages and the switch-offs as searched.
    const Automatikpassagen danach(top);
    if (!std::equal(danach.vertikal.begin(), danach.vertikal.end(), passagen.vertikal.begin(),
                    passagen.vertikal.end()) ||
        danach.Abgeschaltet()) {
        std::fprintf(stderr, "automatic passages: the horizontal choice changed the vertical passages searched\n");
        std::abort();
    }
#endif
    WaehleVertikal(*this, master, passagen.vertikal);
}

void ZelvaroUtil::SetzeAutomatikDurchlaesseHorizontal(CPO_QV* master) {
    const Automatikpassagen passagen(HoechstesObjekt(master));
    if (!passagen.Abgeschaltet()) WaehleHorizontal(*this, passagen.horizontal);
}

void ZelvaroUtil::SetzeAutomatikDurchlaesseVertikal(CPO_QV* master) {
    const Automatikpassagen passagen(HoechstesObjekt(master));
    if (!passagen.Abgeschaltet()) WaehleVertikal(*this, master, passagen.vertikal);
}

void ZelvaroUtil::SetzeBgDurchlassInfos(CPO_QV* lowboard) {
    const Fundliste baugruppen = SucheUnter(lowboard, CLASS_BG_KABELBOHRUNG);
    const QvLong keyLinks = OptionLeeren(lowboard, kOptionDurchlassLinks);
    const QvLong keyRechts = OptionLeeren(lowboard, kOptionDurchlassRechts);
    // The raster indices of the drilled assemblies add up per side; the stored option texts rely on the sum.
    std::int64_t summeLinks = 0;
    std::int64_t summeRechts = 0;
    for (CPO_QV* a : baugruppen) {
        const QvLong code = CQvInfoCenter::BgApDataTableGetInfoValue(a, PID_DRILLING_RASTER_INDEX, QvLong{-1}, 0);
        const std::string seite = CQvInfoCenter::BgApDataTableGetInfoValue(a, PID_DRILLING_SIDE, "", 0);
        if (a->GetLongGlobal(PID_DRILLING_PRESENT, 0, 0) != 1) continue;
        if (seite == "L") summeLinks += code;
        if (seite == "R") summeRechts += code;
    }
    const std::string rechts = DurchlassInfo(summeRechts);
    if (!rechts.empty()) zelvaro_rules::TextUnterId(lowboard, keyRechts, rechts);
    const std::string links = DurchlassInfo(summeLinks);
    if (!links.empty()) zelvaro_rules::TextUnterId(lowboard, keyLinks, links);
}
