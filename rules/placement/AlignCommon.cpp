// The shared conventions of the aligners: reading the drop, refusing hits, the height reset, the target points of
// module docking with their pick zones, and the success tail.
#include "rules/placement/AlignCommon.h"

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"

namespace zelvaro_rules {

namespace {

// The host's edition mode of its viewer edition.

// A module's height from inherited double 10510 (0 when none).
double Hoehe10510(const CPO_QV* modul) { return modul->GetDoubleGlobal(HOST_ID_HEIGHT_MAX, 0.0, 0); }

// The initial height, read again when it is given; inherited double 10510 when it is exactly 0.
double HoeheAusInitDz(const CPO_QV* modul) {
    // A feature that is not set reads as the default 0.0 and so falls through to the inherited
    // height. A negative initial height passes this test and is returned as it is; HoeheNachReset
    // then rejects it and keeps the current height, without trying 10510.
    if (modul->F_GD(FN_ZELVARO_INIT_DZ_D, 0.0) == 0.0) return Hoehe10510(modul);
    return modul->F_GD(FN_ZELVARO_INIT_DZ_D, 0.0);
}

bool SetztHoehe(Hoehenreset reset) { return reset == Hoehenreset::AusInitDz || reset == Hoehenreset::Aus10510; }

}  // namespace

// ---- Pieces of the drop ---------------------------------------------------------------------------------------

CPO_QV* AbwurfTreffer(CPO_QV* modul) { return GetClAlignAndDrop()->SetAlignByDrop_GetCurrentHitPo(modul); }

bool IstAbgelehnteKlasse(const CPO_QV* treffer) { return treffer->GetClassID() == HOST_CLASS_DROP_REFUSED; }

// The empty default makes a hit without the feature count as having no contact face.
bool HatKontaktflaeche(const CPO_QV* treffer) { return !treffer->F_GS(QV_CFT, "").empty(); }

QvLong Platzierertyp(const CPO_QV* modul) { return modul->GetLongLocal(HOST_ID_PLACER_TYPE, -1); }

// The default 0 matches none of the four side constants, so docking by side through
// ModulZielNachSeite finds no target and declines.
QvLong Abwurfseite() { return GetVarGlobalTemp()->GetLong(HOST_VAR_DROP_SIDE, 0); }

QvPoint3 Pickpunkt() {
    QvPoint3 pick;
    CQvMath3D::PCopy(pick, GetQvMc()->PickGetPickPointLocal());
    return pick;
}


// ---- Height reset -------------------------------------------------------------------------------------------

double HoeheNachReset(CPO_QV* modul, Hoehenreset reset) {
    // Keiner and NurSockelhoehe leave h at 0 and therefore end at the current height, just like a
    // reset whose sources hold nothing above 0. This only reads, so it can run before it is
    // certain that the module will be placed.
    double h = 0.0;
    if (reset == Hoehenreset::AusInitDz) h = HoeheAusInitDz(modul);
    if (reset == Hoehenreset::Aus10510) h = Hoehe10510(modul);
    return h > 0.0 ? h : modul->GetDimZ();
}

namespace {

// The height comes in as a finished value, so that the module gets the same height its target
// point was calculated with.
void SetzeZurueck(CPO_QV* modul, Hoehenreset reset, double hoehe) {
    if (reset == Hoehenreset::Keiner) return;
    modul->FeatureDelFeature(FN_ZELVARO_KORPUS_SOCKELHOEHE_D);
    if (SetztHoehe(reset)) modul->SetDimZ(hoehe);
}

}  // namespace

// The height is worked out as an argument, so it is read before the plinth-height feature is
// deleted.
void WendeHoehenresetAn(CPO_QV* modul, Hoehenreset reset) { SetzeZurueck(modul, reset, HoeheNachReset(modul, reset)); }

// ---- The drop -----------------------------------------------------------------------------------------------

std::optional<Abwurf> LiesAbwurf(CPO_QV* modul, Trefferpruefung pruefung, Hoehenreset reset) {
    if (modul == nullptr) return std::nullopt;
    CPO_QV* treffer = AbwurfTreffer(modul);
    if (treffer == nullptr) return std::nullopt;
    // The null test above must come first, because both refusals read from the hit. NurKlasse
    // stops after this one and lets a hit with a contact face through.
    if (pruefung != Trefferpruefung::KeinePruefung && IstAbgelehnteKlasse(treffer)) return std::nullopt;
    if (pruefung == Trefferpruefung::Standard && HatKontaktflaeche(treffer)) return std::nullopt;
    return AbwurfAuf(modul, treffer, reset);
}

// Neither pointer is tested here, and the module is read at once, so the caller must pass valid
// ones. Width and depth are the current sizes, but the height is already the one after the reset:
// a module 700 high that will be reset to 800 is docked below a hit as 800 high.
Abwurf AbwurfAuf(CPO_QV* modul, CPO_QV* treffer, Hoehenreset reset) {
    Abwurf a;
    a.modul = modul;
    a.treffer = treffer;
    a.platzierertyp = Platzierertyp(modul);
    a.seite = Abwurfseite();
    a.pick = Pickpunkt();
    a.reset = reset;
    a.breite = modul->GetDimX();
    a.tiefe = modul->GetDimY();
    a.hoehe = HoeheNachReset(modul, reset);
    return a;
}

bool Platziere(const Abwurf& abwurf, const QvPoint3& ziel) {
    CPO_QV* modul = abwurf.modul;
    QvPoint3 welt;
    CQvMath3D::MatMulPunkt(abwurf.treffer->m_Matrix, ziel, welt);
    // This test must stay ahead of the first write, since a declined module has to remain
    // unchanged. Example: under an unrotated hit standing at 500, a module 800 high gets the
    // target z -800, which is -300 in the world, and is declined.
    if (welt.z < -kToleranz) return false;
    SetzeZurueck(modul, abwurf.reset, abwurf.hoehe);
    modul->SetPos(welt);
    modul->SetRotZ(abwurf.treffer->GetRotZ());
    // The re-run comes last so that it works with the final height, position and rotation.
    modul->HSRun(0);
    return true;
}

bool PlatziereOderLehneAb(const Abwurf& abwurf, const std::optional<QvPoint3>& ziel) {
    return ziel.has_value() && Platziere(abwurf, *ziel);
}

// ---- Target coordinates -------------------------------------------------------------------------------------

double LinksNeben(const Abwurf& a, Andockbox box) {
    // The target is the module's origin corner, so its own width is taken off on this side but not
    // in RechtsNeben. With the hit from 0 to 800, width 600, frame 10 and gap 5, this gives -615
    // and RechtsNeben gives 815.
    return a.treffer->GetP1().x - box.rahmen - a.breite - box.abstand;
}

double RechtsNeben(const Abwurf& a, Andockbox box) { return a.treffer->GetP2().x + box.rahmen + box.abstand; }

double LinksBuendig(const Abwurf& a, Andockbox box) { return a.treffer->GetP1().x - box.rahmen; }

double RechtsBuendig(const Abwurf& a, Andockbox box) { return a.treffer->GetP2().x + box.rahmen - a.breite; }

// No box is needed, as a frame of equal width on both sides does not move the centre. A module
// wider than the hit gets a negative x: 1000 on 800 gives -100.
double MittigX(const Abwurf& a) { return a.treffer->GetDimX() / 2 - a.breite / 2; }

double Darauf(const Abwurf& a, Andockbox box) { return a.treffer->GetP5().z + box.rahmen + box.abstand; }

double Darunter(const Abwurf& a, Andockbox box) {
    return a.treffer->GetP1().z - box.rahmen - a.hoehe - box.abstand;
}

double BodenBuendig(const Abwurf& a, Andockbox box) { return a.treffer->GetP1().z - box.rahmen; }

double DeckelBuendig(const Abwurf& a, Andockbox box) { return a.treffer->GetP5().z + box.rahmen - a.hoehe; }

// The centre is taken between z 0 of the hit and its top, not from P1.
double MittigZ(const Abwurf& a) { return a.treffer->GetP5().z / 2 - a.hoehe / 2; }

// A module shallower than the hit moves back, a deeper one sticks out in front: with the hit's
// back at 560, depth 350 gives 210 and depth 600 gives -40.
double RueckenBuendig(const Abwurf& a) { return a.treffer->GetP4().y - a.tiefe; }

// ---- Pick zones ---------------------------------------------------------------------------------------------

Breitenzone ModulBreitenzone(const Abwurf& a) {
    // On a hit 1000 wide, 200 already belongs to the middle and 800 to the right fifth.
    const double b = a.treffer->GetDimX();
    if (a.pick.x < b / 5) return Breitenzone::LinkesFuenftel;
    if (a.pick.x >= b - b / 5) return Breitenzone::RechtesFuenftel;
    return Breitenzone::Mitte;
}

Seitenhoehe SeitlicheHoehe(const Abwurf& a) {
    // Both limits count as centred: on a hit 900 high, picks at 300 and at 600 are Mittig.
    const double h = a.treffer->GetDimZ();
    if (a.pick.z < h / 3) return Seitenhoehe::Boden;
    if (a.pick.z > 2 * (h / 3)) return Seitenhoehe::Deckel;
    return Seitenhoehe::Mittig;
}

Ausrichtung MittelAusrichtung(const Abwurf& a) {
    // The thirds are those of the whole width, not of the middle zone. Where the side fifths are
    // split off first, a hit 900 wide leaves 180 to 300 for left-aligned, 300 to 600 for centred
    // and 600 to 720 for right-aligned.
    const double b = a.treffer->GetDimX();
    if (a.pick.x < b / 3) return Ausrichtung::Links;
    if (a.pick.x > 2 * (b / 3)) return Ausrichtung::Rechts;
    return Ausrichtung::Mittig;
}

// A pick at exactly half the height counts as upper, so the module goes on top.
bool UntereHaelfte(const Abwurf& a) { return a.pick.z < a.treffer->GetDimZ() / 2; }

double AusgerichtetesX(const Abwurf& a, Andockbox box) {
    switch (MittelAusrichtung(a)) {
        case Ausrichtung::Links: return LinksBuendig(a, box);
        case Ausrichtung::Rechts: return RechtsBuendig(a, box);
        case Ausrichtung::Mittig: break;
    }
    return MittigX(a);
}

namespace {

// z beside H by the vertical rule of the side fifths.
double SeitlichesZ(const Abwurf& a, Andockbox box) {
    switch (SeitlicheHoehe(a)) {
        case Seitenhoehe::Boden: return BodenBuendig(a, box);
        case Seitenhoehe::Deckel: return DeckelBuendig(a, box);
        case Seitenhoehe::Mittig: break;
    }
    return MittigZ(a);
}

}  // namespace

std::optional<QvPoint3> ModulZielNachSeite(const Abwurf& a, Andockbox box) {
    const double y = RueckenBuendig(a);
    switch (a.seite) {
        // Docking by side ignores the pick point: beside the hit the bottoms are flush, while
        // ModulZielNachZone chooses the height by the picked third.
        case kAbwurfLinks: return QvPoint3(LinksNeben(a, box), y, BodenBuendig(a, box));
        case kAbwurfRechts: return QvPoint3(RechtsNeben(a, box), y, BodenBuendig(a, box));
        case kAbwurfOben: return QvPoint3(LinksBuendig(a, box), y, Darauf(a, box));
        case kAbwurfUnten: return QvPoint3(LinksBuendig(a, box), y, Darunter(a, box));
        default: return std::nullopt;
    }
}

QvPoint3 ModulZielNachZone(const Abwurf& a, Andockbox box) {
    const double y = RueckenBuendig(a);
    switch (ModulBreitenzone(a)) {
        case Breitenzone::LinkesFuenftel: return QvPoint3(LinksNeben(a, box), y, SeitlichesZ(a, box));
        case Breitenzone::RechtesFuenftel: return QvPoint3(RechtsNeben(a, box), y, SeitlichesZ(a, box));
        case Breitenzone::Mitte: break;
    }
    // Only the middle zone gets here; the height of the pick now chooses between below and on top.
    const double z = UntereHaelfte(a) ? Darunter(a, box) : Darauf(a, box);
    return QvPoint3(AusgerichtetesX(a, box), y, z);
}

std::optional<QvPoint3> ModulZiel(const Abwurf& a, Andockbox box) {
    if (a.NachSeite()) return ModulZielNachSeite(a, box);
    return ModulZielNachZone(a, box);
}

// ---- VESKA side panels ----------------------------------------------------------------------------------------

namespace {

bool HatFesteSeitenblende(const CPO_QV* obj) { return obj->F_GL(FN_ZELVARO_SEITENBLENDE_FIX_L, 0) != 0; }

// The order does not matter, so the distance is the same whichever of the two elements is being
// dropped.
bool IstPaar(const CPO_QV* a, const CPO_QV* b, QvLong erste, QvLong zweite) {
    return (a->GetClassID() == erste && b->GetClassID() == zweite) ||
           (a->GetClassID() == zweite && b->GetClassID() == erste);
}

}  // namespace

double VeskaSeitenabstand(const CPO_QV* modul, const CPO_QV* treffer, double s, bool mitOffenemHaengeelement) {
    const bool gleicheTiefe = HostGleich(modul->GetDimY(), treffer->GetDimY(), kAlignToleranz);
    const bool gleicheHoehe = HostGleich(modul->GetDimZ(), treffer->GetDimZ(), kAlignToleranz);
    if (IstPaar(modul, treffer, CLASS_VESKA_LOWBOARD, CLASS_VESKA_LOWBOARD)) {
        // With s = 16, two matching lowboards get 32 when both have a fixed panel, 16 when one has
        // and 0 when neither has. If only the heights differ it is 16, and with different depths
        // 32; the fixed panels are then not looked at.
        if (gleicheHoehe && gleicheTiefe) {
            return (HatFesteSeitenblende(modul) ? s : 0.0) + (HatFesteSeitenblende(treffer) ? s : 0.0);
        }
        return gleicheTiefe ? s : 2 * s;
    }
    if (mitOffenemHaengeelement && IstPaar(modul, treffer, CLASS_VESKA_LOWBOARD, CLASS_VESKA_HAENGEELEMENT_OFFEN)) {
        return gleicheTiefe && gleicheHoehe ? 0.0 : s;
    }
    return 0.0;
}

double VeskaSeitenblende(CPO_QV* modul) { return zelvaro_rules::SystemZahl(modul, CTP_ZELVARO_SEITENBLENDE_DX_D); }

}  // namespace zelvaro_rules
