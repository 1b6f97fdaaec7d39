// Side docking of the viewer edition: the dropped element goes beside an element of a matching class, left or
// right by the drop side alone, keeping its own left or right distance and, between two VESKA lowboards, the room
// of their side panels; backs and bottoms flush.
#include <optional>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "rules/placement/AlignCommon.h"

using namespace zelvaro_rules;

namespace {

// The hit of the module's drop when it is of the accepted class; null otherwise.
CPO_QV* TrefferDerKlasse(CPO_QV* module, QvLong klasse) {
    if (module == nullptr) return nullptr;
    CPO_QV* treffer = AbwurfTreffer(module);
    if (treffer == nullptr || IstAbgelehnteKlasse(treffer) || treffer->GetClassID() != klasse) return nullptr;
    return treffer;
}

bool SindVeskaLowboards(const Abwurf& a) {
    return a.modul->GetClassID() == CLASS_VESKA_LOWBOARD && a.treffer->GetClassID() == CLASS_VESKA_LOWBOARD;
}

double Seitenversatz(const Abwurf& a) {
    if (!SindVeskaLowboards(a)) return 0.0;
    return VeskaSeitenabstand(a.modul, a.treffer, VeskaSeitenblende(a.modul), false);
}

std::optional<QvPoint3> SeitenZiel(const Abwurf& a) {
    const double y = a.treffer->GetP3().y - a.tiefe;
    const double z = BodenBuendig(a);
    if (a.seite == kAbwurfLinks) {
        const double abstand = a.modul->GetDoubleLocal(HOST_ID_DOCK_DISTANCE_LEFT, 0.0);
        return QvPoint3(LinksNeben(a) - abstand - Seitenversatz(a), y, z);
    }
    if (a.seite == kAbwurfRechts) {
        const double abstand = a.modul->GetDoubleLocal(HOST_ID_DOCK_DISTANCE_RIGHT, 0.0);
        return QvPoint3(RechtsNeben(a) + abstand + Seitenversatz(a), y, z);
    }
    return std::nullopt;
}

}  // namespace

bool ZelvaroUtil::SetAlignModuleToSideOstrel(CPO_QV* module) {
    if (module == nullptr) return false;
    CPO_QV* treffer = TrefferDerKlasse(module, module->GetClassID());
    return treffer != nullptr && SetAlignModuleToSideOstrelImpl(module, treffer);
}

bool ZelvaroUtil::SetAlignModuleToSideByTypeInfoOstrel(CPO_QV* module, QvLong classId) {
    CPO_QV* treffer = TrefferDerKlasse(module, classId);
    return treffer != nullptr && SetAlignModuleToSideOstrelImpl(module, treffer);
}

bool ZelvaroUtil::SetAlignModuleToSideOstrelImpl(CPO_QV* module, CPO_QV* hit) {
    if (module == nullptr || hit == nullptr) return false;
    const Abwurf a = AbwurfAuf(module, hit, Hoehenreset::Keiner);
    return PlatziereOderLehneAb(a, SeitenZiel(a));
}
