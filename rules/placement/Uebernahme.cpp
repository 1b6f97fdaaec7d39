// What a dropped element takes from the element it was docked to: the set-up flags of its class (edge feet, castors,
// feet, bridge, blades, default foot finish) and the hit's depth and height within its own limits. The drop
// handlers call these after a successful docking, when the docking has already evaluated the element; the steps
// report whether they changed it, so that it can be evaluated once more with its new set-up.
#include <array>
#include <span>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Toleranz.h"

using zelvaro_rules::HostGleich;

namespace {

// The limits of the dropped element are tested with this tolerance; two sizes differ beyond the host's medium one.
constexpr double kGrenzToleranz = 0.001;

// The set-up flags a class takes over from the element it was docked to, in the order they are copied.
struct UebernahmeListe {
    QvLong klasse;
    std::span<const QvLong> kennungen;
};

constexpr std::array<QvLong, 4> kBlendenkorpus = {PID_PLINTH_OPTION_834, PID_PLINTH_OPTION_803, PID_PLINTH_OPTION_893,
                                                  PID_PLINTH_OPTION_758};
constexpr std::array<QvLong, 2> kLumbraLowboard = {PID_PLINTH_OPTION_834, PID_PLINTH_OPTION_894};
constexpr std::array<QvLong, 5> kTarvoLowboard = {PID_PLINTH_OPTION_834, PID_CASTORS, PID_PLINTH_OPTION_803,
                                                  PID_PLINTH_OPTION_893, PID_PLINTH_OPTION_758};
constexpr std::array<QvLong, 5> kVeskaLowboard = {PID_PLINTH_OPTION_834, PID_CASTORS, PID_PLINTH_OPTION_803,
                                                  PID_PLINTH_OPTION_893, PID_PLINTH_OPTION_894};

constexpr std::array<UebernahmeListe, 4> kUebernahmen = {{
    {CLASS_BLENDENKORPUS, kBlendenkorpus},
    {CLASS_LUMBRA_LOWBOARD, kLumbraLowboard},
    {CLASS_TARVO_LOWBOARD, kTarvoLowboard},
    {CLASS_VESKA_LOWBOARD, kVeskaLowboard},
}};

std::span<const QvLong> UebernahmeKennungen(QvLong klasse) {
    for (const UebernahmeListe& liste : kUebernahmen) {
        if (liste.klasse == klasse) return liste.kennungen;
    }
    return {};
}

// Writes the hit's value of the flag onto the element (0 when the hit has none); true when the element read
// another value before.
bool UebernimmFlag(CPO_QV* dropped, const CPO_QV* hit, QvLong kennung) {
    const QvLong wert = hit->GetLongGlobal(kennung, 0, 0);
    const bool geaendert = dropped->GetLongGlobal(kennung, 0, 0) != wert;
    dropped->AddLong(kennung, wert, true);
    return geaendert;
}

// The hit's size minus the element's, 0 when they do not differ.
double Unterschied(double hitGroesse, double eigeneGroesse) {
    return HostGleich(hitGroesse, eigeneGroesse, CQvMath3D::EpsilonMed) ? 0.0 : hitGroesse - eigeneGroesse;
}

// The value lies within the element's inherited least and greatest limit; the greatest is read only when the
// least limit holds.
bool InnerhalbGrenzen(const CPO_QV* dropped, double wert, QvLong kleinste, QvLong groesste) {
    if (!CQvMath3D::GreaterOrEqual(wert, dropped->GetDoubleGlobal(kleinste, 0.0, 0), kGrenzToleranz)) return false;
    return CQvMath3D::LesserOrEqual(wert, dropped->GetDoubleGlobal(groesste, 0.0, 0), kGrenzToleranz);
}

bool HitKlasseAngenommen(const CPO_QV* dropped, const CPO_QV* hit, const CQvVectorLong* hitKlassen) {
    if (hit->GetClassID() == dropped->GetClassID()) return true;
    return hitKlassen != nullptr && hitKlassen->IsValueInList(hit->GetClassID());
}

// The depth of the hit, with a front-back move by the difference so that the element's back stays where it was.
bool UebernimmTiefe(CPO_QV* dropped, const CPO_QV* hit) {
    const double hitTiefe = hit->GetDimY();
    const double d = Unterschied(hitTiefe, dropped->GetDimY());
    if (HostGleich(d, 0.0, CQvMath3D::EpsilonMed)) return false;
    if (!InnerhalbGrenzen(dropped, hitTiefe, HOST_ID_DEPTH_MIN, HOST_ID_DEPTH_MAX)) return false;
    dropped->MovePOFrontBack(-d);
    dropped->SetDimY(hitTiefe);
    return true;
}

// The height of the hit; the position stays.
bool UebernimmHoehe(CPO_QV* dropped, const CPO_QV* hit) {
    const double hitHoehe = hit->GetDimZ();
    const double h = Unterschied(hitHoehe, dropped->GetDimZ());
    if (HostGleich(h, 0.0, CQvMath3D::EpsilonMed)) return false;
    if (!InnerhalbGrenzen(dropped, hitHoehe, HOST_ID_HEIGHT_MIN, HOST_ID_HEIGHT_MAX)) return false;
    dropped->SetDimZ(hitHoehe);
    return true;
}

// Depth, then height; true when either changed.
bool UebernimmAnbauDimensionen(CPO_QV* dropped, CPO_QV* hit, const CQvVectorLong* hitKlassen) {
    if (dropped == nullptr || hit == nullptr) return false;
    if (!HitKlasseAngenommen(dropped, hit, hitKlassen)) return false;
    const bool tiefe = UebernimmTiefe(dropped, hit);
    const bool hoehe = UebernimmHoehe(dropped, hit);
    return tiefe || hoehe;
}

// The element, evaluated by its docking before the steps changed it, is evaluated once more.
bool NeulaufWennGeaendert(CPO_QV* dropped, bool geaendert) {
    if (geaendert) dropped->HSRun(0);
    return geaendert;
}

}  // namespace

bool ZelvaroUtil::CheckUebernahmeVonNachbar(CPO_QV* dropped, CPO_QV* hit) {
    if (dropped == nullptr || hit == nullptr) return false;
    bool geaendert = false;
    for (const QvLong kennung : UebernahmeKennungen(dropped->GetClassID())) {
        geaendert = UebernimmFlag(dropped, hit, kennung) || geaendert;
    }
    return geaendert;
}

void ZelvaroUtil::CheckAnbauDimensions(CPO_QV* dropped, CPO_QV* hit, const CQvVectorLong* hitClasses) {
    UebernimmAnbauDimensionen(dropped, hit, hitClasses);
}

bool ZelvaroUtil::UebernahmeNachDocking(CPO_QV* dropped, CPO_QV* hit) {
    if (dropped == nullptr || hit == nullptr) return false;
    return NeulaufWennGeaendert(dropped, CheckUebernahmeVonNachbar(dropped, hit));
}

bool ZelvaroUtil::UebernahmeUndAnbauNachDocking(CPO_QV* dropped, CPO_QV* hit, const CQvVectorLong* hitClasses) {
    if (dropped == nullptr || hit == nullptr) return false;
    const bool uebernommen = CheckUebernahmeVonNachbar(dropped, hit);
    const bool angepasst = UebernimmAnbauDimensionen(dropped, hit, hitClasses);
    return NeulaufWennGeaendert(dropped, uebernommen || angepasst);
}
