// What every aligner of the toolbox shares: reading a drop (the hit under the mouse, the placer type, the drop side
// and the pick point), the refusals of a hit, the height reset of the dropped module, the target points of module
// docking around the hit's box with their pick zones, and the success tail that places the module and re-runs it.
//
// Notation: M is the dropped module, H the hit; a target point is where M's origin (its P1 corner) goes, in H's own
// coordinates (x along H's width, y along its depth, z up). An aligner either places M (true) or declines (false)
// and then leaves M exactly as it was: the height reset is applied in the success tail, never before.
#pragma once

#include <optional>

#include "host/QvBase.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Toleranz.h"

namespace zelvaro_rules {

// Drop sides (the host's global temporary long 50): M goes left of H, right of it, on top of it, below it.
inline constexpr QvLong kAbwurfLinks = 4;
inline constexpr QvLong kAbwurfRechts = 8;
inline constexpr QvLong kAbwurfOben = 16;
inline constexpr QvLong kAbwurfUnten = 32;

// Lengths of aligners are equal within this tolerance.
inline constexpr double kAlignToleranz = 0.001;

// ---- Pieces of the drop ---------------------------------------------------------------------------------------

// The hit of the current drop of the module (null when none).
CPO_QV* AbwurfTreffer(CPO_QV* modul);
// A hit of the host class that no aligner accepts.
bool IstAbgelehnteKlasse(const CPO_QV* treffer);
// A hit whose host contact-face feature is set; the standard refusal of module docking.
bool HatKontaktflaeche(const CPO_QV* treffer);
// The module's placer type: 0 docks by pick zones, anything else (-1 when absent) by the drop side.
QvLong Platzierertyp(const CPO_QV* modul);
// The drop side of the current drop (0 when none).
QvLong Abwurfseite();
// The pick point on the hit, in the hit's own coordinates, copied.
QvPoint3 Pickpunkt();

// ---- Height reset -------------------------------------------------------------------------------------------

// What a docking resets on the module before it is placed.
enum class Hoehenreset {
    Keiner,          // nothing
    NurSockelhoehe,  // the plinth-height feature is deleted, the height stays
    AusInitDz,       // plinth-height feature deleted; height from the initial height, else from inherited double 10510
    Aus10510,        // plinth-height feature deleted; height from inherited double 10510
};

// The height the module has after the reset. A reset that finds no height above 0 keeps the current height.
double HoeheNachReset(CPO_QV* modul, Hoehenreset reset);
// Deletes the plinth-height feature and sets the height as the reset says.
void WendeHoehenresetAn(CPO_QV* modul, Hoehenreset reset);

// ---- The drop as an aligner sees it -------------------------------------------------------------------------

struct Abwurf {
    CPO_QV* modul = nullptr;    // M
    CPO_QV* treffer = nullptr;  // H
    QvLong platzierertyp = -1;
    QvLong seite = 0;
    QvPoint3 pick;
    Hoehenreset reset = Hoehenreset::Keiner;
    // M's width, depth and height; the height as the reset will leave it.
    double breite = 0.0;
    double tiefe = 0.0;
    double hoehe = 0.0;

    bool NachSeite() const { return platzierertyp != 0; }
};

// Which hits an aligner refuses before it looks at the drop.
enum class Trefferpruefung {
    Standard,      // host class 90013, or a hit with its contact-face feature set
    NurKlasse,     // host class 90013 only
    KeinePruefung  // any hit
};

// Reads the drop of the module: none for a null module, no hit or a refused hit; otherwise hit, placer type, drop
// side, pick point and the module's sizes after the reset (nothing is written yet).
std::optional<Abwurf> LiesAbwurf(CPO_QV* modul, Trefferpruefung pruefung, Hoehenreset reset);
// The same for a hit the caller has already found and accepted.
Abwurf AbwurfAuf(CPO_QV* modul, CPO_QV* treffer, Hoehenreset reset);

// Success tail: carries the target point into the world with the hit's matrix; under a raised hit a target that
// reaches below the floor does not fit between the floor and the hit (lifting it would put it into the hit), so
// the docking declines with nothing written. Otherwise applies the height reset, sets the module there with the
// hit's z rotation, re-runs it at once (HSRun(0)) and returns true.
bool Platziere(const Abwurf& abwurf, const QvPoint3& ziel);
// Places the module at the target, or declines (false, nothing written) when there is no target.
bool PlatziereOderLehneAb(const Abwurf& abwurf, const std::optional<QvPoint3>& ziel);

// ---- Target coordinates around the hit's box ----------------------------------------------------------------

// The hit's box grown by a frame on every side, and a gap kept across the face where the module meets it.
struct Andockbox {
    double rahmen = 0.0;
    double abstand = 0.0;
};

// x: M left of H, right of H, flush with H's left face, flush with H's right face, centred on H.
double LinksNeben(const Abwurf& a, Andockbox box = {});
double RechtsNeben(const Abwurf& a, Andockbox box = {});
double LinksBuendig(const Abwurf& a, Andockbox box = {});
double RechtsBuendig(const Abwurf& a, Andockbox box = {});
double MittigX(const Abwurf& a);
// z: M on top of H, below H, bottoms flush, tops flush, centred on H's height.
double Darauf(const Abwurf& a, Andockbox box = {});
double Darunter(const Abwurf& a, Andockbox box = {});
double BodenBuendig(const Abwurf& a, Andockbox box = {});
double DeckelBuendig(const Abwurf& a, Andockbox box = {});
double MittigZ(const Abwurf& a);
// y: the backs of M and H flush.
double RueckenBuendig(const Abwurf& a);

// ---- Pick zones of module docking ---------------------------------------------------------------------------

// The width of H in fifths: px < 1/5 the left fifth, px >= 4/5 the right fifth, the middle between.
enum class Breitenzone { LinkesFuenftel, Mitte, RechtesFuenftel };
Breitenzone ModulBreitenzone(const Abwurf& a);
// Beside H (a side fifth): pz < 1/3 of H's height bottoms flush, pz > 2/3 tops flush, centred between.
enum class Seitenhoehe { Boden, Mittig, Deckel };
Seitenhoehe SeitlicheHoehe(const Abwurf& a);
// On top of or below H (the middle): px < 1/3 of H's width left-aligned, px > 2/3 right-aligned, centred between.
enum class Ausrichtung { Links, Mittig, Rechts };
Ausrichtung MittelAusrichtung(const Abwurf& a);
// The pick lies in the lower half of H's height (pz < H's height / 2).
bool UntereHaelfte(const Abwurf& a);
// x of the middle zone's alignment (left-aligned, centred, right-aligned).
double AusgerichtetesX(const Abwurf& a, Andockbox box = {});

// Module docking around H's box: by the drop side (4, 8, 16, 32; none for any other side) or by the pick zones;
// y with the backs flush.
std::optional<QvPoint3> ModulZielNachSeite(const Abwurf& a, Andockbox box = {});
QvPoint3 ModulZielNachZone(const Abwurf& a, Andockbox box = {});
// The one of the two the placer type selects.
std::optional<QvPoint3> ModulZiel(const Abwurf& a, Andockbox box = {});

// ---- VESKA side panels ----------------------------------------------------------------------------------------

// The extra distance between two VESKA elements docked side by side, for their side panels of thickness s: for two
// VESKA lowboards of equal height and depth s per fixed side panel, otherwise s for equal depths and 2·s for
// different ones; for a VESKA lowboard beside a VESKA open wall unit (only when that pair is asked for) 0 at equal
// depths and heights, else s; 0 for every other pair.
double VeskaSeitenabstand(const CPO_QV* modul, const CPO_QV* treffer, double s, bool mitOffenemHaengeelement);
// The side-panel thickness of the catalogue for the module (0 when none).
double VeskaSeitenblende(CPO_QV* modul);

}  // namespace zelvaro_rules
