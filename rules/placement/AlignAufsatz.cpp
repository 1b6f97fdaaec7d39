// Top units and cover plates: the aligners that dock a dropped TARVO top unit beside or on the element under the
// mouse and a cover plate on a carcass or beside another cover plate, and the check whether a top unit stands
// fully and flush on elements that can carry it. The aligners follow the shared aligner conventions
// (AlignCommon.h): they place and re-run the element or decline and leave it untouched. None is traced, so an
// exception reaches the guard of the calling drop handler or pipeline.
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/ContactCoverage.h"
#include "rules/kit/RuleSupport.h"
#include "rules/placement/AlignCommon.h"
#include "rules/placement/AlignZiele.h"

using namespace zelvaro_rules;

namespace {

bool IstKlasse(const CPO_QV* obj, QvLong klasse) { return obj->GetClassID() == klasse; }

// ---- TARVO top unit -----------------------------------------------------------------------------------------

// In the viewer edition a top unit goes only exactly onto a TARVO lowboard of its own width and depth, at the
// lowboard's origin.
bool PlatziereImViewer(CPO_QV* aufsatz) {
    const std::optional<Abwurf> a = LiesAbwurf(aufsatz, Trefferpruefung::NurKlasse, Hoehenreset::Keiner);
    if (!a || !IstKlasse(a->treffer, CLASS_TARVO_LOWBOARD)) return false;
    if (!HostGleich(a->treffer->GetDimY(), a->tiefe, kAlignToleranz) ||
        !HostGleich(a->treffer->GetDimX(), a->breite, kAlignToleranz)) {
        return false;
    }
    return Platziere(*a, QvPoint3(0.0, 0.0, a->treffer->GetP5().z));
}

// By the drop side: a TARVO wall unit takes the top unit on its left whatever the side; on top only at equal
// depths. Any other side would leave the top unit inside the hit: declined.
std::optional<QvPoint3> AufsatzNachSeite(const Abwurf& a, bool gleicheTiefe) {
    if (a.seite == kAbwurfLinks || IstKlasse(a.treffer, CLASS_TARVO_HAENGEELEMENT)) return DanebenLinks(a);
    if (a.seite == kAbwurfRechts) return DanebenRechts(a);
    if (a.seite == kAbwurfOben || a.seite == kAbwurfUnten) return gleicheTiefe ? DraufLinks(a) : DanebenLinks(a);
    return std::nullopt;
}

// By the pick: on an element of its depth (but a wall unit) the side fifths dock beside it, the middle on top,
// left-aligned, centred or right-aligned by the picked third; otherwise beside it by the picked half.
QvPoint3 AufsatzNachZone(const Abwurf& a, bool gleicheTiefe) {
    if (!gleicheTiefe || IstKlasse(a.treffer, CLASS_TARVO_HAENGEELEMENT)) return DanebenNachHaelfte(a);
    switch (ModulBreitenzone(a)) {
        case Breitenzone::LinkesFuenftel: return DanebenLinks(a);
        case Breitenzone::RechtesFuenftel: return DanebenRechts(a);
        case Breitenzone::Mitte: break;
    }
    return QvPoint3(AusgerichtetesX(a), RueckenBuendig(a), Darauf(a));
}

// ---- Cover plates -------------------------------------------------------------------------------------------

// A cover plate's drop on a hit of one of the classes, with its height reset to its inherited largest height;
// none when the hit is missing, of another class or has its contact-face feature set.
std::optional<Abwurf> AbdeckplattenAbwurf(CPO_QV* platte, std::initializer_list<QvLong> klassen) {
    std::optional<Abwurf> a = LiesAbwurf(platte, Trefferpruefung::KeinePruefung, Hoehenreset::Aus10510);
    if (!a || HatKontaktflaeche(a->treffer)) return std::nullopt;
    if (std::find(klassen.begin(), klassen.end(), a->treffer->GetClassID()) == klassen.end()) return std::nullopt;
    return a;
}

}  // namespace

bool ZelvaroUtil::SetAlignTarvoAufsatzAnElement(CPO_QV* module) {
    if (IstViewerModus()) return PlatziereImViewer(module);
    const std::optional<Abwurf> a = LiesAbwurf(module, Trefferpruefung::Standard, Hoehenreset::Keiner);
    if (!a) return false;
    const bool gleicheTiefe = HostGleich(a->treffer->GetDimY(), a->tiefe, kAlignToleranz);
    if (a->NachSeite()) return PlatziereOderLehneAb(*a, AufsatzNachSeite(*a, gleicheTiefe));
    return Platziere(*a, AufsatzNachZone(*a, gleicheTiefe));
}

bool ZelvaroUtil::SetAlignTopToModule(CPO_QV* module) {
    const std::optional<Abwurf> a = AbdeckplattenAbwurf(module, {CLASS_KORPUS, CLASS_BOARD, CLASS_SOCKELPODEST});
    if (!a) return false;
    return Platziere(*a, a->pick.x < a->treffer->GetDimX() / 2 ? DraufLinks(*a) : DraufRechts(*a));
}

bool ZelvaroUtil::SetAlignTopToTop(CPO_QV* module) {
    const std::optional<Abwurf> a = AbdeckplattenAbwurf(module, {CLASS_PO_ABDECKPLATTE});
    return a && Platziere(*a, DanebenNachHaelfte(*a));
}

// ---- Placement check of a top unit --------------------------------------------------------------------------

namespace {

constexpr const char* kMethodeCheck = "ZelvaroUtil::CheckPlatzierungAufsatzelement";
// Columns of the contact along the width in a bottom table.
constexpr QvLong kBreiteVon = 4;
constexpr QvLong kBreiteBis = 5;
// A LIRVAN top unit must rest with at least this much of its visible side on one element.
constexpr double kLirvanMindestauflage = 600.0;

// What the elements below a top unit carry of it.
struct Auflage {
    double bedeckt = 0.0;
    bool buendigLinks = false;
    bool buendigRechts = false;
    double auflageLinks = 0.0;
    double auflageRechts = 0.0;
    bool lirvanTauglich = true;
};

Auflage LiesAuflage(CPO_QV* aufsatz) {
    Auflage a;
    const double breite = aufsatz->GetDimX();
    const CQxStringDataTable* unten = TableOf(aufsatz, Nachbarn_unten);
    std::vector<Kontaktstrecke> strecken;
    for (QvLong row = 0; row < RowsOf(unten); ++row) {
        const CPO_QV* darunter = LebendesObjekt(unten, row);
        if (darunter == nullptr) continue;
        if (darunter->F_GL(FN_ZELVARO_LIRVAN_UNGUELTIG_L, 0) != 0) a.lirvanTauglich = false;
        const double s = CQvMath3D::Round1mm(unten->GetDouble(kBreiteVon, row, 0.0, -1, 0));
        const double e = CQvMath3D::Round1mm(unten->GetDouble(kBreiteBis, row, 0.0, -1, 0));
        const double von = std::max(s, 0.0);
        const double bis = std::min(e, breite);
        if (HostGleich(s, 0.0, kAlignToleranz)) {
            a.buendigLinks = true;
            a.auflageLinks = bis - von;
        }
        if (HostGleich(e, breite, kAlignToleranz)) {
            a.buendigRechts = true;
            a.auflageRechts = bis - von;
        }
        strecken.push_back({von, bis});
    }
    a.bedeckt = BedeckteLaenge(std::move(strecken), breite);
    return a;
}

// A LIRVAN top unit needs a flush stand on both ends and, on its visible side, one element carrying at least
// 600 mm of it.
void PruefeLirvan(CPO_QV* aufsatz, const Auflage& a) {
    if (!a.lirvanTauglich) aufsatz->RedBoxAddEntry(zelvaro_hint::kLirvanUnterbau);
    const bool nichtBuendig = !(a.buendigLinks && a.buendigRechts);
    const std::string sichtseiten = aufsatz->F_GS(FN_ZELVARO_AUFSATZELEMENT_SICHTSEITEN_S, "");
    if (sichtseiten == "L#" || sichtseiten == "L#R#") {
        LogCLFStamp2(0, __LINE__, kMethodeCheck, "abdeckung_L: [%f]", a.auflageLinks);
        if (a.auflageLinks < kLirvanMindestauflage) {
            LogCLFStamp2(0, __LINE__, kMethodeCheck, "bConnectivityFehler");
            aufsatz->RedBoxAddEntry(zelvaro_hint::kAufsatzOhneAufstand);
        } else if (nichtBuendig) {
            aufsatz->RedBoxAddEntry(zelvaro_hint::kAufsatzOhneAufstand);
        }
    } else if (sichtseiten == "R#") {
        if (a.auflageRechts < kLirvanMindestauflage || nichtBuendig) {
            aufsatz->RedBoxAddEntry(zelvaro_hint::kAufsatzOhneAufstand);
        }
    } else if (nichtBuendig) {
        aufsatz->RedBoxAddEntry(zelvaro_hint::kAufsatzOhneAufstand);
    }
}

}  // namespace

void ZelvaroUtil::CheckPlatzierungAufsatzelement(CPO_QV* topUnit) {
    const Auflage a = LiesAuflage(topUnit);
    if (!HostGleich(a.bedeckt, topUnit->GetDimX(), kAlignToleranz) && !GetQvMc()->IsLOinDropInBuffer(topUnit)) {
        topUnit->RedBoxAddEntry(zelvaro_hint::kAufsatzOhneAufstand);
    }
    if (topUnit->GetLongLocal(PID_LIRVAN_696, 0) == 1) PruefeLirvan(topUnit, a);
}
