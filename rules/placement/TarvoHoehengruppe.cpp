// The TARVO lowboard and the top units standing on it. Top units follow a lowboard that was made wider; the
// lowboard's height follows a change between the standard and the glass top plate; and a height group (a tall
// TARVO lowboard beside a lower TARVO lowboard that carries a top unit) keeps its members level: when one member's
// height changes, the other pair member absorbs the change within the host's height limits of each object.
//
// The group found in one pass is kept in the lowboard's table "POTarvoAufsatzGroup": row 0 the lowboard itself
// with the group's mode ("1" the lowboard is the tall element, "2" it is the lower element under a top unit), then
// one or two pairs [the element whose height follows, its role] and [the top unit of the pair, "3"]. A change
// travels along the group of the previous pass before the table is rebuilt. The lowboard remembers its height of
// the last check (7900866); a member whose height the group changed carries a mark (7900868) that keeps its own
// next two checks from sending the change back. Not traced.
#include <algorithm>
#include <cmath>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/placement/TarvoHoehengruppe.h"

using zelvaro_rules::HostGleich;
using zelvaro_rules::LebendesObjekt;
using zelvaro_rules::RowsOf;
using zelvaro_rules::TableOf;
using zelvaro_rules::kTabelleTarvoAufsatzGruppe;
using zelvaro_rules::kVorwertGlasdeckplatte;

namespace {

// Roles in column 1 of the group table; the one of row 0 is the group's mode.
constexpr const char* kRolleHoch = "1";
constexpr const char* kRolleNiedrig = "2";
constexpr const char* kRolleAufsatz = "3";
// Height the lowboard reads as "never checked".
constexpr double kKeineHoehe = -9999.0;
// Values of the group mark on a member whose height the group changed.
constexpr QvLong kMarkeGeaendert = 1;
constexpr QvLong kMarkeEinmalGeprueft = 2;

bool IstKlasse(const CPO_QV* object, QvLong classId) { return object != nullptr && object->GetClassID() == classId; }

bool HatGlasdeckplatte(const CPO_QV* object) { return object->GetLongLocal(PID_GLASS_TOP_PLATE, 0) == 1; }

// Thickness of the standard and of the glass top plate, as the lowboard's catalogue gives them.
struct Deckplatten {
    double standard = 0.0;
    double glas = 0.0;
};

Deckplatten LiesDeckplatten(CPO_QV* lowboard) {
    return {zelvaro_rules::SchalterZahl(lowboard, zelvaro_rules::kSchalterDeckplatteStandard),
            zelvaro_rules::SchalterZahl(lowboard, zelvaro_rules::kSchalterDeckplatteGlas)};
}

// How much lower an element with a glass top plate stands than one with the standard plate; 0 without glass.
double Glaskorrektur(const CPO_QV* element, const Deckplatten& platten) {
    return HatGlasdeckplatte(element) ? platten.standard - platten.glas : 0.0;
}

void AendereHoehe(CPO_QV* object, double d) { object->SetDimZ(object->GetDimZ() + d); }

void Verschiebe(CPO_QV* object, double dz) { object->SetPosZ(object->GetPosZ() + dz); }

// Top units standing on the lowboard take its new width and are evaluated again.
void VerbreitereAufsaetze(CPO_QV* lowboard) {
    const CQxStringDataTable* oben = TableOf(lowboard, Nachbarn_oben);
    for (QvLong row = 0; row < RowsOf(oben); ++row) {
        CPO_QV* aufsatz = LebendesObjekt(oben, row);
        if (!IstKlasse(aufsatz, CLASS_TARVO_AUFSATZELEMENT)) continue;
        aufsatz->SetDimX(lowboard->GetDimX());
        aufsatz->HSRun(0);
    }
}

// A lowboard that is the tall element of its group and whose top plate changed between standard and glass
// since its previous pass changes its height by the difference of the plates and marks itself.
void FolgeDeckplattenwechsel(CPO_QV* lowboard, const CQxStringDataTable* gruppe, const Deckplatten& platten) {
    // Most lowboards are in no group: their GUID is not read for an empty table.
    if (gruppe->GetRowCount() == 0) return;
    const QvLong row = gruppe->FindRow(0, lowboard->GetGUID());
    if (row < 0 || gruppe->GetLong(1, row, 0, -1, 0) != 1) return;
    const QvLong glas = lowboard->GetLongLocal(PID_GLASS_TOP_PLATE, 0);
    if (lowboard->F_GL(kVorwertGlasdeckplatte, 0) == glas) return;
    const double d = glas == 1 ? platten.standard - platten.glas : platten.glas - platten.standard;
    if (HostGleich(d, 0.0, CQvMath3D::EpsilonMed)) return;
    AendereHoehe(lowboard, d);
    lowboard->AddLong(PID_TARVO_GROUP_MARK, kMarkeGeaendert, true);
}

// True when the lowboard carries the group mark, which this check advances (1 -> 2, 2 -> removed, remembering
// the height); a marked lowboard does nothing else.
bool RueckeMarkeWeiter(CPO_QV* lowboard) {
    const QvLong marke = lowboard->GetLongLocal(PID_TARVO_GROUP_MARK, 0);
    if (marke <= 0) return false;
    if (marke == kMarkeGeaendert) {
        lowboard->AddLong(PID_TARVO_GROUP_MARK, kMarkeEinmalGeprueft, true);
        return true;
    }
    lowboard->DelLong(PID_TARVO_GROUP_MARK);
    lowboard->AddDouble(PID_TARVO_GROUP_HEIGHT, lowboard->GetDimZ(), true);
    return true;
}

// One pair of the group: the element whose height follows and the top unit, with the host's height limits.
struct Paar {
    CPO_QV* unten;
    CPO_QV* oben;
};

double Maximum(const CPO_QV* o) { return o->GetDoubleGlobal(HOST_ID_HEIGHT_MAX, 0.0, 0); }
double Minimum(const CPO_QV* o) { return o->GetDoubleGlobal(HOST_ID_HEIGHT_MIN, 0.0, 0); }
double RaumNachOben(const CPO_QV* o) { return Maximum(o) - o->GetDimZ(); }
double RaumNachUnten(const CPO_QV* o) { return o->GetDimZ() - Minimum(o); }

void Markiere(CPO_QV* object) { object->AddLong(PID_TARVO_GROUP_MARK, kMarkeGeaendert, true); }

// Mode "1", the lowboard grew by delta: the lower element and the top unit on it share the growth, half each
// when both have room for their half, else the lower element takes what it can and the top unit the rest.
void WachseNiedrigesPaar(const Paar& p, double delta) {
    const double eps = CQvMath3D::EpsilonMed;
    const double halb = delta / 2.0;
    if (CQvMath3D::GreaterOrEqual(Maximum(p.unten) - halb, p.unten->GetDimZ(), eps) &&
        CQvMath3D::GreaterOrEqual(Maximum(p.oben) - halb, p.oben->GetDimZ(), eps)) {
        Verschiebe(p.oben, halb);
        AendereHoehe(p.oben, halb);
        AendereHoehe(p.unten, halb);
    } else if (CQvMath3D::IsGreaterOrEqual(RaumNachOben(p.oben) + RaumNachOben(p.unten), delta, eps)) {
        const double anteil = std::min(delta, RaumNachOben(p.unten));
        AendereHoehe(p.unten, anteil);
        Verschiebe(p.oben, anteil);
        AendereHoehe(p.oben, delta - anteil);
    } else {
        return;
    }
    Markiere(p.unten);
    p.unten->HSRun(0);
    p.oben->HSRun(0);
}

// Mode "1", the lowboard shrank by |delta|: the same sharing, within the minimum heights.
void SchrumpfeNiedrigesPaar(const Paar& p, double delta) {
    const double eps = CQvMath3D::EpsilonMed;
    const double halb = delta / 2.0;
    const double betrag = std::fabs(delta);
    if (CQvMath3D::LesserOrEqual(Minimum(p.unten) - halb, p.unten->GetDimZ(), eps) &&
        CQvMath3D::LesserOrEqual(Minimum(p.oben) - halb, p.oben->GetDimZ(), eps)) {
        AendereHoehe(p.unten, halb);
        Verschiebe(p.oben, halb);
        AendereHoehe(p.oben, halb);
    } else if (CQvMath3D::IsLesserOrEqual((Minimum(p.oben) - p.oben->GetDimZ()) +
                                              (Minimum(p.unten) - p.unten->GetDimZ()),
                                          delta, eps)) {
        const double anteil = std::min(betrag, RaumNachUnten(p.unten));
        AendereHoehe(p.unten, -anteil);
        Verschiebe(p.oben, -anteil);
        AendereHoehe(p.oben, -(betrag - anteil));
    } else {
        return;
    }
    Markiere(p.unten);
    p.oben->HSRun(0);
    p.unten->HSRun(0);
}

// Mode "2", the lowboard (carrying the top unit) changed by delta: the top unit moves with it and the tall
// element beside it changes by the same amount, when it has the room.
void FolgeHohesElement(const Paar& p, double delta) {
    const double eps = CQvMath3D::EpsilonMed;
    if (delta > 0.0) {
        if (!CQvMath3D::GreaterOrEqual(RaumNachOben(p.unten), delta, eps)) return;
        Verschiebe(p.oben, delta);
        AendereHoehe(p.unten, delta);
        Markiere(p.unten);
        p.oben->HSRun(0);
        p.unten->HSRun(0);
        return;
    }
    const double betrag = std::fabs(delta);
    if (!CQvMath3D::GreaterOrEqual(RaumNachUnten(p.unten), betrag, eps)) return;
    AendereHoehe(p.unten, -betrag);
    Verschiebe(p.oben, -betrag);
    Markiere(p.unten);
    p.unten->HSRun(0);
    p.oben->HSRun(0);
}

void FolgePaar(const Paar& p, const std::string& modus, double delta) {
    if (modus == kRolleHoch) {
        if (delta > 0.0) {
            WachseNiedrigesPaar(p, delta);
        } else {
            SchrumpfeNiedrigesPaar(p, delta);
        }
    } else if (modus == kRolleNiedrig) {
        FolgeHohesElement(p, delta);
    }
}

// Passes the lowboard's height change since its previous check on to the pairs of the group table as the
// previous pass left it.
void GibHoehenaenderungWeiter(CPO_QV* lowboard, const CQxStringDataTable* gruppe, double vorher) {
    const double delta = lowboard->GetDimZ() - vorher;
    const std::string modus = gruppe->GetString(1, 0, "");
    const QvLong zeilen = RowsOf(gruppe);
    if (HostGleich(delta, 0.0, CQvMath3D::EpsilonMed) || (zeilen != 3 && zeilen != 5)) return;
    for (QvLong erste = 1; erste < zeilen; erste += 2) {
        CPO_QV* unten = LebendesObjekt(gruppe, erste);
        CPO_QV* oben = LebendesObjekt(gruppe, erste + 1);
        if (unten == nullptr || oben == nullptr) continue;
        FolgePaar({unten, oben}, modus, delta);
    }
}

void HaengeAn(CQxStringDataTable* gruppe, const std::string& guid, const char* rolle) {
    const QvLong row = gruppe->GetRowCount();
    gruppe->SetString(0, row, guid);
    gruppe->SetString(1, row, rolle);
}

// Writes a pair under the lowboard's own row, which the first pair creates with the group's mode.
void TrageEin(CQxStringDataTable* gruppe, CPO_QV* lowboard, const char* modus, const CPO_QV* folgend,
              const char* rolle, const CPO_QV* aufsatz) {
    if (gruppe->GetRowCount() == 0) HaengeAn(gruppe, lowboard->GetGUID(), modus);
    HaengeAn(gruppe, folgend->GetGUID(), rolle);
    HaengeAn(gruppe, aufsatz->GetGUID(), kRolleAufsatz);
}

// The lowboard as the tall element: beside it on this side exactly a lower TARVO lowboard and the top unit on it,
// together as high as the lowboard.
void SucheNiedrigenNachbarn(CQxStringDataTable* gruppe, CPO_QV* lowboard, const CQxStringDataTable* seite,
                            const Deckplatten& platten) {
    if (RowsOf(seite) != 2) return;
    double summe = 0.0;
    const CPO_QV* niedrig = nullptr;
    const CPO_QV* aufsatz = nullptr;
    for (QvLong row = 0; row < RowsOf(seite); ++row) {
        const CPO_QV* nachbar = LebendesObjekt(seite, row);
        if (IstKlasse(nachbar, CLASS_TARVO_LOWBOARD)) {
            summe += nachbar->GetDimZ() - platten.standard;
            niedrig = nachbar;
        } else if (IstKlasse(nachbar, CLASS_TARVO_AUFSATZELEMENT)) {
            summe += nachbar->GetDimZ();
            aufsatz = nachbar;
        }
    }
    if (niedrig == nullptr || aufsatz == nullptr) return;
    if (!HostGleich(summe, lowboard->GetDimZ() - Glaskorrektur(lowboard, platten), CQvMath3D::EpsilonMed)) return;
    TrageEin(gruppe, lowboard, kRolleHoch, niedrig, kRolleNiedrig, aufsatz);
}

// The lowboard as the lower element: on it exactly one top unit, beside it on this side exactly one TARVO
// lowboard as high as the two together.
void SucheHohenNachbarn(CQxStringDataTable* gruppe, CPO_QV* lowboard, const CQxStringDataTable* seite,
                        const CQxStringDataTable* oben, const Deckplatten& platten) {
    if (RowsOf(seite) != 1 || RowsOf(oben) != 1) return;
    double summe = lowboard->GetDimZ() - platten.standard;
    const CPO_QV* aufsatz = LebendesObjekt(oben, 0);
    if (IstKlasse(aufsatz, CLASS_TARVO_AUFSATZELEMENT)) {
        summe += aufsatz->GetDimZ();
    } else {
        aufsatz = nullptr;
    }
    const CPO_QV* hoch = LebendesObjekt(seite, 0);
    if (!IstKlasse(hoch, CLASS_TARVO_LOWBOARD) || aufsatz == nullptr) return;
    if (!HostGleich(summe, hoch->GetDimZ() - Glaskorrektur(hoch, platten), CQvMath3D::EpsilonMed)) return;
    TrageEin(gruppe, lowboard, kRolleNiedrig, hoch, kRolleHoch, aufsatz);
}

// Finds the lowboard's group anew from its left, right and upper neighbours.
void BaueGruppeNeu(CQxStringDataTable* gruppe, CPO_QV* lowboard, const Deckplatten& platten) {
    gruppe->Reset();
    const CQxStringDataTable* links = TableOf(lowboard, Nachbarn_links);
    const CQxStringDataTable* rechts = TableOf(lowboard, Nachbarn_rechts);
    const CQxStringDataTable* oben = TableOf(lowboard, Nachbarn_oben);
    if (links == nullptr || rechts == nullptr || oben == nullptr) return;
    SucheNiedrigenNachbarn(gruppe, lowboard, links, platten);
    SucheNiedrigenNachbarn(gruppe, lowboard, rechts, platten);
    if (gruppe->GetRowCount() > 0) return;
    SucheHohenNachbarn(gruppe, lowboard, links, oben, platten);
    SucheHohenNachbarn(gruppe, lowboard, rechts, oben, platten);
}

}  // namespace

void ZelvaroUtil::CheckTarvoPlanungsgruppeMitAufsatz(CPO_QV* lowboard, double previousWidth) {
    if (lowboard == nullptr) return;
    const bool tarvoLowboard = IstKlasse(lowboard, CLASS_TARVO_LOWBOARD);
    if (tarvoLowboard && !HostGleich(previousWidth, 0.0, CQvMath3D::EpsilonMed) &&
        !HostGleich(previousWidth, lowboard->GetDimX(), CQvMath3D::EpsilonMed)) {
        VerbreitereAufsaetze(lowboard);
    }
    CQxStringDataTable* gruppe = TableOf(lowboard, kTabelleTarvoAufsatzGruppe);
    if (gruppe == nullptr) return;
    const Deckplatten platten = LiesDeckplatten(lowboard);
    if (tarvoLowboard) FolgeDeckplattenwechsel(lowboard, gruppe, platten);
    if (RueckeMarkeWeiter(lowboard)) return;
    const double vorher = lowboard->GetDoubleLocal(PID_TARVO_GROUP_HEIGHT, kKeineHoehe);
    if (vorher > 0.0) GibHoehenaenderungWeiter(lowboard, gruppe, vorher);
    lowboard->AddDouble(PID_TARVO_GROUP_HEIGHT, lowboard->GetDimZ(), true);
    BaueGruppeNeu(gruppe, lowboard, platten);
}
