// Racks, base frames and stacking: the aligners that dock a dropped element onto, under or beside a TARVO or VESKA
// rack, a dropped rack on the floor beside or under an element, and a FALVE element on top of one of its own
// class; and the centring of a rack under the carcasses standing on it. The aligners follow the shared aligner
// conventions (AlignCommon.h) without a height reset: they place and re-run the element or decline and leave it
// untouched. None is traced, so an exception reaches the guard of the calling drop handler or pipeline.
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/QvMcDLL.h"
#include "rules/kit/ContactCoverage.h"
#include "rules/kit/RuleSupport.h"
#include "rules/placement/AlignCommon.h"
#include "rules/placement/AlignZiele.h"

using namespace zelvaro_rules;

namespace {

// Initial catalogue depth of a TARVO element that docks on top of or under a TARVO rack of any depth.
constexpr QvLong kTiefeFuerJedesGestell = 480;
// Construction type of a FALVE element that can be stacked, and the mounting type it then gets.
constexpr const char* kStapelbareKonstruktion = "FQ1";
constexpr const char* kMontageGestapelt = "ST";

// ---- Elements on racks --------------------------------------------------------------------------------------

// A drop on a rack of the class; none when the module or the hit is missing, the hit is of another class or has
// its contact-face feature set.
std::optional<Abwurf> AbwurfAufGestell(CPO_QV* modul, QvLong gestellklasse) {
    std::optional<Abwurf> a = LiesAbwurf(modul, Trefferpruefung::KeinePruefung, Hoehenreset::Keiner);
    if (!a || a->treffer->GetClassID() != gestellklasse || HatKontaktflaeche(a->treffer)) return std::nullopt;
    return a;
}

// An element that does not fit a rack docks only beside it: on the left for a drop on top or below, by the
// picked half for a pick. Any other drop side would leave it inside the rack: declined.
std::optional<QvPoint3> NebenDemGestell(const Abwurf& a) {
    if (a.NachSeite()) {
        if (a.seite == kAbwurfRechts) return DanebenRechts(a);
        if (a.seite == kAbwurfLinks || a.seite == kAbwurfOben || a.seite == kAbwurfUnten) return DanebenLinks(a);
        return std::nullopt;
    }
    return DanebenNachHaelfte(a);
}

// A TARVO element fits a TARVO rack at the rack's depth, or at any depth with the initial depth made for racks.
bool PasstAufTarvoGestell(const Abwurf& a) {
    return a.modul->F_GL(FN_ZELVARO_INIT_DY_D, 0) == kTiefeFuerJedesGestell ||
           HostGleich(a.treffer->GetDimY(), a.tiefe, kAlignToleranz);
}

// ---- Racks at elements --------------------------------------------------------------------------------------

// z in the hit's coordinates that puts the rack's bottom on the floor (world height 0 for an upright hit).
double AufDemBoden(const Abwurf& a) { return -a.treffer->GetP1w().z; }

// A rack docks under the element (between its side fifths, aligned by the picked third) only at equal depths and
// when it fits below the element's bottom; otherwise, and in the side fifths, beside it.
bool GestellPasstDarunter(const Abwurf& a) {
    return HostGleich(a.treffer->GetDimY(), a.tiefe, kAlignToleranz) && a.hoehe <= a.treffer->GetP1w().z;
}

std::optional<double> GestellXNachSeite(const Abwurf& a, bool darunter) {
    if (a.seite == kAbwurfLinks) return LinksNeben(a);
    if (a.seite == kAbwurfRechts) return RechtsNeben(a);
    if (a.seite == kAbwurfOben || a.seite == kAbwurfUnten) return darunter ? LinksBuendig(a) : LinksNeben(a);
    return std::nullopt;
}

double GestellXNachZone(const Abwurf& a, bool darunter) {
    if (!darunter) return a.pick.x < a.treffer->GetDimX() / 2 ? LinksNeben(a) : RechtsNeben(a);
    switch (ModulBreitenzone(a)) {
        case Breitenzone::LinkesFuenftel: return LinksNeben(a);
        case Breitenzone::RechtesFuenftel: return RechtsNeben(a);
        case Breitenzone::Mitte: break;
    }
    return AusgerichtetesX(a);
}

std::optional<QvPoint3> GestellZiel(const Abwurf& a) {
    const bool darunter = GestellPasstDarunter(a);
    const std::optional<double> x = a.NachSeite() ? GestellXNachSeite(a, darunter) : GestellXNachZone(a, darunter);
    if (!x) return std::nullopt;
    return QvPoint3(*x, RueckenBuendig(a), AufDemBoden(a));
}

// ---- Rack centring ------------------------------------------------------------------------------------------

// Columns of the contact along the width in a top table.
constexpr QvLong kBreiteVon = 2;
constexpr QvLong kBreiteBis = 3;

// True while the host moves, rotates, drags or drops the rack.
bool WirdBewegt(CPO_QV* gestell) {
    CQvMc* mc = GetQvMc();
    return mc->GetSsMoveRotPointer()->IsLoInList(gestell) || mc->IsPOinPickDrackPOBuffer(gestell) ||
           mc->IsLOinDropInBuffer(gestell);
}

// How far the carcasses on the rack reach beyond its left and right end, and how much of its width they cover.
struct Ueberstand {
    double links = 0.0;
    double rechts = 0.0;
    double bedeckt = 0.0;
};

Ueberstand LiesUeberstand(CPO_QV* gestell) {
    Ueberstand u;
    const double breite = gestell->GetDimX();
    const CQxStringDataTable* oben = TableOf(gestell, Nachbarn_oben);
    std::vector<Kontaktstrecke> strecken;
    for (QvLong row = 0; row < RowsOf(oben); ++row) {
        if (LebendesObjekt(oben, row) == nullptr) continue;
        const double s = oben->GetDouble(kBreiteVon, row, 0.0, -1, 0);
        const double e = oben->GetDouble(kBreiteBis, row, 0.0, -1, 0);
        if (s <= 0.0) u.links = std::fabs(s);
        if (e >= breite) u.rechts = e - breite;
        strecken.push_back({s, e});
    }
    u.bedeckt = BedeckteLaenge(std::move(strecken), breite);
    return u;
}

}  // namespace

bool ZelvaroUtil::SetAlignTarvoGestell(CPO_QV* module) {
    const std::optional<Abwurf> a = AbwurfAufGestell(module, CLASS_TARVO_PO_GESTELL);
    if (!a) return false;
    return PlatziereOderLehneAb(*a, PasstAufTarvoGestell(*a) ? ModulZiel(*a) : NebenDemGestell(*a));
}

bool ZelvaroUtil::SetAlignVeskaGestell(CPO_QV* module) {
    const std::optional<Abwurf> a = AbwurfAufGestell(module, CLASS_VESKA_PO_GESTELL);
    return a && PlatziereOderLehneAb(*a, ModulZiel(*a));
}

bool ZelvaroUtil::SetAlignTarvoGestellAnElement(CPO_QV* module) {
    const std::optional<Abwurf> a = LiesAbwurf(module, Trefferpruefung::Standard, Hoehenreset::Keiner);
    return a && PlatziereOderLehneAb(*a, GestellZiel(*a));
}

bool ZelvaroUtil::SetAlignFalveStapeln(CPO_QV* module) {
    const std::optional<Abwurf> a = LiesAbwurf(module, Trefferpruefung::NurKlasse, Hoehenreset::Keiner);
    if (!a || a->treffer->GetClassID() != module->GetClassID()) return false;
    if (module->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "") != kStapelbareKonstruktion) return false;
    if (!a->NachSeite() || a->seite != kAbwurfOben) return false;
    module->AddString(PID_MOUNTING_TYPE, kMontageGestapelt, true);
    return Platziere(*a, DraufLinks(*a));
}

void ZelvaroUtil::AlignGestellUnterKorpussen(CPO_QV* rack) {
    if (WirdBewegt(rack)) return;
    const Ueberstand u = LiesUeberstand(rack);
    if (u.bedeckt < rack->GetDimX()) return;
    const double mitte = (u.links + u.rechts) / 2.0;
    const double versatz = mitte - u.links;
    if (HostGleich(mitte, u.links, kAlignToleranz) || HostGleich(versatz, 0.0, kAlignToleranz)) return;
    rack->MovePOLeftRight(versatz);
}
