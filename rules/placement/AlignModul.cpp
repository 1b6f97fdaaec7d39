// Module-to-module docking: a dropped module goes beside, on top of or below the element under the mouse, by the
// drop side or by the zone of the hit that was picked. The TARVO form keeps 12 mm above a standing wall unit of
// another size; the VESKA form keeps the side panels of two VESKA elements apart.
#include <optional>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/LogTrail.h"
#include "rules/placement/AlignCommon.h"

using namespace zelvaro_rules;

namespace {

// Air above a TARVO wall unit of another size that stands rather than hangs.
constexpr double kTarvoLuft = 12.0;
// A pick on the front face this close to either side edge of the hit counts as a pick for docking beside it.
constexpr double kSeitenkante = 100.0;

constexpr const char* kMethodeVeska = "ZelvaroUtil::SetAlignModuleToModuleVeska";

bool IstKlasse(const CPO_QV* obj, QvLong klasse) { return obj->GetClassID() == klasse; }

bool Haengt(const CPO_QV* obj) { return obj->GetLongLocal(PID_WALL_UNIT_HANGING, 0) != 0; }

// The pick lies on the hit's top face.
bool AufDeckelflaeche(const Abwurf& a) { return HostGleich(a.pick.z, a.treffer->GetDimZ(), kAlignToleranz); }

// The pick asks for docking beside the hit: neither on its bottom nor on its top face, and either in the middle
// third of its height or on its front face near one of its side edges.
bool SeitlichGepickt(const Abwurf& a) {
    const double hoehe = a.treffer->GetDimZ();
    const double breite = a.treffer->GetDimX();
    if (HostGleich(a.pick.z, 0.0, kAlignToleranz) || AufDeckelflaeche(a)) return false;
    const bool mittleresDrittel = hoehe / 3 < a.pick.z && a.pick.z < 2 * (hoehe / 3);
    const bool nahSeitenkante =
        HostGleich(a.pick.y, 0.0, kAlignToleranz) && (a.pick.x < kSeitenkante || a.pick.x > breite - kSeitenkante);
    return mittleresDrittel || nahSeitenkante;
}

// Beside the hit by the picked half, bottoms or tops flush by the picked half of the height; versatz moves the
// module further away from the hit.
QvPoint3 DanebenNachPick(const Abwurf& a, double versatz) {
    const bool links = a.pick.x <= a.treffer->GetDimX() / 2;
    const double x = links ? LinksNeben(a) - versatz : RechtsNeben(a) + versatz;
    const double z = a.pick.z <= a.treffer->GetDimZ() / 2 ? BodenBuendig(a) : DeckelBuendig(a);
    return QvPoint3(x, RueckenBuendig(a), z);
}

// ---- TARVO --------------------------------------------------------------------------------------------------

struct TarvoPaar {
    bool lowboards = false;                // both TARVO lowboards
    bool ungleichesHaengeelement = false;  // the hit is a TARVO wall unit of another width or depth
};

TarvoPaar LiesTarvoPaar(const Abwurf& a) {
    TarvoPaar p;
    p.lowboards = IstKlasse(a.modul, CLASS_TARVO_LOWBOARD) && IstKlasse(a.treffer, CLASS_TARVO_LOWBOARD);
    p.ungleichesHaengeelement = IstKlasse(a.treffer, CLASS_TARVO_HAENGEELEMENT) &&
                                (!HostGleich(a.breite, a.treffer->GetDimX(), kAlignToleranz) ||
                                 !HostGleich(a.tiefe, a.treffer->GetDimY(), kAlignToleranz));
    return p;
}

std::optional<QvPoint3> TarvoNachSeite(const Abwurf& a, const TarvoPaar& p) {
    const double y = RueckenBuendig(a);
    if (a.seite == kAbwurfLinks || (a.seite == kAbwurfUnten && p.lowboards)) {
        return QvPoint3(LinksNeben(a), y, BodenBuendig(a));
    }
    if (a.seite == kAbwurfRechts || (a.seite == kAbwurfOben && p.lowboards)) {
        return QvPoint3(RechtsNeben(a), y, BodenBuendig(a));
    }
    if (a.seite == kAbwurfOben) {
        const double luft = p.ungleichesHaengeelement && !Haengt(a.treffer) ? kTarvoLuft : 0.0;
        return QvPoint3(LinksBuendig(a), y, Darauf(a) + luft);
    }
    if (a.seite == kAbwurfUnten) {
        const double luft = p.ungleichesHaengeelement && !Haengt(a.modul) ? kTarvoLuft : 0.0;
        return QvPoint3(LinksBuendig(a), y, Darunter(a) - luft);
    }
    return std::nullopt;
}

QvPoint3 TarvoNachZone(const Abwurf& a, const TarvoPaar& p) {
    if (p.lowboards || SeitlichGepickt(a)) return DanebenNachPick(a, 0.0);
    double z = Darunter(a);
    if (!UntereHaelfte(a)) {
        z = Darauf(a) + (AufDeckelflaeche(a) && !Haengt(a.treffer) ? kTarvoLuft : 0.0);
    }
    return QvPoint3(AusgerichtetesX(a), RueckenBuendig(a), z);
}

// ---- VESKA --------------------------------------------------------------------------------------------------

std::optional<QvPoint3> VeskaNachSeite(const Abwurf& a, double seitenblende) {
    const double y = RueckenBuendig(a);
    switch (a.seite) {
        case kAbwurfLinks: {
            const double versatz = VeskaSeitenabstand(a.modul, a.treffer, seitenblende, true);
            if (IstKlasse(a.modul, CLASS_VESKA_LOWBOARD) && IstKlasse(a.treffer, CLASS_VESKA_LOWBOARD)) {
                LogCLFStamp2(0, __LINE__, kMethodeVeska, "zusatzOffset=%f", versatz);
            }
            return QvPoint3(LinksNeben(a) - versatz, y, BodenBuendig(a));
        }
        case kAbwurfRechts: {
            const double versatz = VeskaSeitenabstand(a.modul, a.treffer, seitenblende, true);
            return QvPoint3(RechtsNeben(a) + versatz, y, BodenBuendig(a));
        }
        case kAbwurfOben: return QvPoint3(LinksBuendig(a), y, Darauf(a));
        case kAbwurfUnten: return QvPoint3(LinksBuendig(a), y, Darunter(a));
        default: return std::nullopt;
    }
}

QvPoint3 VeskaNachZone(const Abwurf& a, double seitenblende) {
    if (SeitlichGepickt(a)) {
        return DanebenNachPick(a, VeskaSeitenabstand(a.modul, a.treffer, seitenblende, true));
    }
    const double z = UntereHaelfte(a) ? Darunter(a) : Darauf(a);
    return QvPoint3(AusgerichtetesX(a), RueckenBuendig(a), z);
}

void ProtokolliereVeska(const Abwurf& a) {
    LogCLFStamp2(0, __LINE__, kMethodeVeska, "Placertype=%d Alignbit=%d", a.platzierertyp, a.seite);
    if (a.NachSeite()) LogCLFStamp2(0, __LINE__, kMethodeVeska, "Frei platzieren");
}

}  // namespace

bool ZelvaroUtil::SetAlignModuleToModule(CPO_QV* module) {
    const std::optional<Abwurf> a = LiesAbwurf(module, Trefferpruefung::Standard, Hoehenreset::AusInitDz);
    return a && PlatziereOderLehneAb(*a, ModulZiel(*a));
}

bool ZelvaroUtil::SetAlignModuleToModuleTarvo(CPO_QV* module) {
    const std::optional<Abwurf> a = LiesAbwurf(module, Trefferpruefung::Standard, Hoehenreset::AusInitDz);
    if (!a) return false;
    const TarvoPaar paar = LiesTarvoPaar(*a);
    return PlatziereOderLehneAb(*a, a->NachSeite() ? TarvoNachSeite(*a, paar) : TarvoNachZone(*a, paar));
}

bool ZelvaroUtil::SetAlignModuleToModuleVeska(CPO_QV* module) {
    if (module == nullptr) return false;
    const double seitenblende = VeskaSeitenblende(module);
    const std::optional<Abwurf> a = LiesAbwurf(module, Trefferpruefung::Standard, Hoehenreset::NurSockelhoehe);
    if (!a) return false;
    ProtokolliereVeska(*a);
    return PlatziereOderLehneAb(*a, a->NachSeite() ? VeskaNachSeite(*a, seitenblende) : VeskaNachZone(*a, seitenblende));
}
