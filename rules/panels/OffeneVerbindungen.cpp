// Whether an open carcass or display cabinet needs a side panel, a cover board or an under-glazing plate of its
// own: it does where a chain of neighbouring carcasses ends at a panel carcass whose face at the joint is still
// free. Each walk follows one direction over full-depth contacts; each decision combines two walks with the
// object's direct neighbours. Nothing here writes; none of it is traced.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/panels/BlendenNachbarn.h"

using namespace zelvaro_rules;

namespace {

// Whose tables a walk reads: the topmost planning object's (cover board, under-glazing) or the object's own
// (side panels).
enum class Tabellenhalter { Oberstes, Selbst };

// The end of the face a qualifying contact reaches: the face's start, the object's width or its height.
enum class Bezug { Null, Breite, Hoehe };

// When something at the neighbour's far face covers the joint: a contact reaching the neighbour's width, one
// starting at or before its start, or one reaching its height (within the tolerance or beyond).
enum class Abdeckung { BisBreite, AbNull, BisHoehe };

// One direction of a walk: the contact of the walking object that leads on to the next neighbour, and the
// neighbour's table that tells whether the joint at that neighbour is covered.
struct Verbindung {
    const std::string* tabelle;
    QvLong bezugsSpalte;
    Bezug bezug;
    QvLong tiefeVon;
    QvLong tiefeBis;
    const std::string* nachbarTabelle;
    QvLong abdeckSpalte;
    Abdeckung abdeckung;
};

struct Kette {
    Verbindung verbindung;
    Tabellenhalter halter;
    // An under-glazing chain only goes on through neighbours that carry an under-glazing plate.
    bool brauchtUnterverglasung;
};

// The under-glazing chains compare the width columns of the neighbour's bottom table (4 and 5) with its width.
const Kette kLinksDeckblatt = {{&Nachbarn_links, kErsteKanteBis, Bezug::Hoehe, kZweiteKanteVon, kZweiteKanteBis,
                                &Nachbarn_oben, kErsteKanteBis, Abdeckung::BisBreite},
                               Tabellenhalter::Oberstes,
                               false};
const Kette kRechtsDeckblatt = {{&Nachbarn_rechts, kZweiteKanteBis, Bezug::Hoehe, kErsteKanteVon, kErsteKanteBis,
                                 &Nachbarn_oben, kErsteKanteVon, Abdeckung::AbNull},
                                Tabellenhalter::Oberstes,
                                false};
const Kette kLinksUnterverglasung = {{&Nachbarn_links, kErsteKanteVon, Bezug::Null, kZweiteKanteVon, kZweiteKanteBis,
                                      &Nachbarn_unten, kZweiteKanteBis, Abdeckung::BisBreite},
                                     Tabellenhalter::Oberstes,
                                     true};
const Kette kRechtsUnterverglasung = {{&Nachbarn_rechts, kZweiteKanteVon, Bezug::Null, kErsteKanteVon, kErsteKanteBis,
                                       &Nachbarn_unten, kZweiteKanteVon, Abdeckung::AbNull},
                                      Tabellenhalter::Oberstes,
                                      true};
const Kette kObenSeitenblendeLinks = {{&Nachbarn_oben, kErsteKanteVon, Bezug::Null, kZweiteKanteVon, kZweiteKanteBis,
                                       &Nachbarn_links, kErsteKanteVon, Abdeckung::AbNull},
                                      Tabellenhalter::Selbst,
                                      false};
const Kette kObenSeitenblendeRechts = {{&Nachbarn_oben, kErsteKanteBis, Bezug::Breite, kZweiteKanteVon, kZweiteKanteBis,
                                        &Nachbarn_rechts, kZweiteKanteVon, Abdeckung::AbNull},
                                       Tabellenhalter::Selbst,
                                       false};
const Kette kUntenSeitenblendeLinks = {{&Nachbarn_unten, kZweiteKanteVon, Bezug::Null, kErsteKanteVon, kErsteKanteBis,
                                        &Nachbarn_links, kErsteKanteBis, Abdeckung::BisHoehe},
                                       Tabellenhalter::Selbst,
                                       false};
const Kette kUntenSeitenblendeRechts = {{&Nachbarn_unten, kZweiteKanteBis, Bezug::Breite, kErsteKanteVon,
                                         kErsteKanteBis, &Nachbarn_rechts, kZweiteKanteBis, Abdeckung::BisHoehe},
                                        Tabellenhalter::Selbst,
                                        false};

// The side's own neighbour table of a side-panel decision and the contact columns that tell a neighbour there
// already closes the lower or the upper end of the side.
struct Seite {
    const Kette* oben;
    const Kette* unten;
    const std::string* seitenTabelle;
    QvLong untenSpalte;
    QvLong obenSpalte;
};

const Seite kSeiteLinks = {&kObenSeitenblendeLinks, &kUntenSeitenblendeLinks, &Nachbarn_links, kErsteKanteVon,
                           kErsteKanteBis};
const Seite kSeiteRechts = {&kObenSeitenblendeRechts, &kUntenSeitenblendeRechts, &Nachbarn_rechts, kZweiteKanteVon,
                            kZweiteKanteBis};

CQxStringDataTable* TabelleDesHalters(CPO_QV* obj, Tabellenhalter halter, const std::string& name) {
    CPO_QV* besitzer = halter == Tabellenhalter::Oberstes ? ClTools::SearchHighestPo(obj, 1, false, false, false) : obj;
    return TableOf(besitzer, name);
}

double Bezugswert(const CPO_QV* obj, Bezug bezug) {
    switch (bezug) {
        case Bezug::Breite:
            return obj->GetDimX();
        case Bezug::Hoehe:
            return obj->GetDimZ();
        case Bezug::Null:
            break;
    }
    return 0.0;
}

// The contact runs over the object's whole depth; a neighbour's extra depth (double 10561) counts with it.
bool VolleTiefe(const CPO_QV* obj, const CPO_QV* nachbar, const CQxStringDataTable* table, QvLong row,
                const Verbindung& v) {
    const double laenge = Kontakt(table, row, v.tiefeBis) - Kontakt(table, row, v.tiefeVon);
    return HostGleich(nachbar->GetDoubleGlobal(HOST_ID_EXTRA_DEPTH, 0.0, 0) + laenge, obj->GetDimY(), kBlendenToleranz);
}

// The contact reaches the end of the face the direction names.
bool ReichtBezug(const CPO_QV* obj, const CQxStringDataTable* table, QvLong row, const Verbindung& v) {
    return HostGleich(Kontakt(table, row, v.bezugsSpalte), Bezugswert(obj, v.bezug), kBlendenToleranz);
}

// The live neighbour of a row whose contact qualifies (reaching the face's end over the whole depth), null when the
// row's object is gone or its contact does not qualify. The contact's end is read first: most rows fail there,
// and it needs no look-up of the neighbour.
CPO_QV* QualifizierterNachbar(const CPO_QV* obj, const CQxStringDataTable* table, QvLong row, const Verbindung& v) {
    if (!ReichtBezug(obj, table, row, v)) return nullptr;
    CPO_QV* nachbar = LebendesObjekt(table, row);
    return nachbar != nullptr && VolleTiefe(obj, nachbar, table, row, v) ? nachbar : nullptr;
}

bool DecktAb(double wert, const CPO_QV* nachbar, Abdeckung abdeckung) {
    switch (abdeckung) {
        case Abdeckung::BisBreite:
            return wert >= nachbar->GetDimX();
        case Abdeckung::AbNull:
            return wert <= 0.0;
        case Abdeckung::BisHoehe:
            return HostGleich(wert, nachbar->GetDimZ(), kBlendenToleranz) || wert > nachbar->GetDimZ();
    }
    return false;
}

// Something at the neighbour's far face covers the joint; an empty table covers nothing.
bool Abgedeckt(CPO_QV* nachbar, const Verbindung& v) {
    const CQxStringDataTable* table = TableOf(nachbar, *v.nachbarTabelle);
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        // The contact is read first: a row that covers nothing needs no look-up of its object.
        if (!DecktAb(Kontakt(table, row, v.abdeckSpalte), nachbar, v.abdeckung)) continue;
        if (LebendesObjekt(table, row) != nullptr) return true;
    }
    return false;
}

bool HatUnterverglasungsplatte(CPO_QV* nachbar) {
    CSearchLOList platten;
    platten.SearchKey(nachbar, CLASS_DECKPLATTE_UNTEN, 16);
    return platten.GetLOCount() > 0;
}

// The objects a chain has met, the newest first. A chain goes on from one neighbour only, so what it has met is
// its path, kept on the walk's own stack.
struct Pfad {
    const CPO_QV* objekt;
    const Pfad* vorher;

    bool Enthaelt(const CPO_QV* o) const {
        for (const Pfad* p = this; p != nullptr; p = p->vorher) {
            if (p->objekt == o) return true;
        }
        return false;
    }
};

// The first qualifying neighbour decides: a panel carcass with a free joint ends the chain open, any other
// neighbour hands the question on. A neighbour already met is passed over, so a looping table ends.
bool KetteOffen(CPO_QV* obj, const Kette& kette, const Pfad& besucht) {
    const CQxStringDataTable* table = TabelleDesHalters(obj, kette.halter, *kette.verbindung.tabelle);
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        CPO_QV* nachbar = QualifizierterNachbar(obj, table, row, kette.verbindung);
        if (nachbar == nullptr || besucht.Enthaelt(nachbar)) continue;
        if (kette.brauchtUnterverglasung && !HatUnterverglasungsplatte(nachbar)) return false;
        if (!Abgedeckt(nachbar, kette.verbindung) && IstBlendenkorpus(nachbar)) return true;
        return KetteOffen(nachbar, kette, Pfad{nachbar, &besucht});
    }
    return false;
}

bool KetteOffen(CPO_QV* po, const Kette& kette) {
    if (po == nullptr) return false;
    return KetteOffen(po, kette, Pfad{po, nullptr});
}

// A direct full-depth neighbour of the object whose joint nothing covers.
bool FreierDirekterNachbar(CPO_QV* po, const Kette& kette) {
    const CQxStringDataTable* table = TabelleDesHalters(po, kette.halter, *kette.verbindung.tabelle);
    bool frei = false;
    for (QvLong row = 0; row < RowsOf(table); ++row) {
        CPO_QV* nachbar = QualifizierterNachbar(po, table, row, kette.verbindung);
        if (nachbar == nullptr) continue;
        if (!Abgedeckt(nachbar, kette.verbindung)) frei = true;
    }
    return frei;
}

// An open carcass wider than its nominal width with something standing on it gets neither a cover board nor
// under-glazing of its own.
bool BreiterOffenerKorpusMitAufsatz(CPO_QV* po) {
    if (!(po->GetDimX() > po->GetDoubleGlobal(HOST_ID_RASTER_WIDTH, 0.0, 0)) || !IstOffenerKorpus(po)) return false;
    const CQxStringDataTable* oben = TabelleDesHalters(po, Tabellenhalter::Oberstes, Nachbarn_oben);
    for (QvLong row = 0; row < RowsOf(oben); ++row) {
        if (LebendesObjekt(oben, row) != nullptr) return true;
    }
    return false;
}

bool DeckblattOderUnterverglasung(CPO_QV* po, const Kette& links, const Kette& rechts) {
    if (po == nullptr) return false;
    if (!KetteOffen(po, links) && !KetteOffen(po, rechts)) return false;
    const bool linksFrei = FreierDirekterNachbar(po, links);
    const bool rechtsFrei = FreierDirekterNachbar(po, rechts);
    if (BreiterOffenerKorpusMitAufsatz(po)) return false;
    return linksFrei || rechtsFrei;
}

// A side panel is wanted where the chain above or below is open at the side and no neighbour on that side
// already closes the end the chain is open at; never on a special size.
bool SeitenblendeErforderlich(CPO_QV* po, const Seite& seite) {
    if (po == nullptr) return false;
    bool oben = KetteOffen(po, *seite.oben);
    bool unten = KetteOffen(po, *seite.unten);
    const CQxStringDataTable* seitenTabelle = TableOf(po, *seite.seitenTabelle);
    for (QvLong row = 0; row < RowsOf(seitenTabelle); ++row) {
        const bool schliesstUnten =
            unten && HostGleich(Kontakt(seitenTabelle, row, seite.untenSpalte), 0.0, kBlendenToleranz);
        const bool schliesstOben =
            oben && HostGleich(Kontakt(seitenTabelle, row, seite.obenSpalte), po->GetDimZ(), kBlendenToleranz);
        // Only a row that would close an end asks whether its object still lives.
        if ((!schliesstUnten && !schliesstOben) || LebendesObjekt(seitenTabelle, row) == nullptr) continue;
        if (schliesstUnten) unten = false;
        if (schliesstOben) oben = false;
    }
    if (!oben && !unten) return false;
    if (!po->GetStringGlobal(HOST_ID_SPECIAL_SIZE_TEXT, "", 0).empty()) return false;
    const bool untenFrei = FreierDirekterNachbar(po, *seite.unten);
    const bool obenFrei = FreierDirekterNachbar(po, *seite.oben);
    return untenFrei || obenFrei;
}

}  // namespace

bool ZelvaroUtil::PruefeLinkeVerbindungDeckblattOffen(CPO_QV* po) { return KetteOffen(po, kLinksDeckblatt); }

bool ZelvaroUtil::PruefeRechteVerbindungDeckblattOffen(CPO_QV* po) { return KetteOffen(po, kRechtsDeckblatt); }

bool ZelvaroUtil::PruefeLinkeVerbindungUnterverglasungOffen(CPO_QV* po) {
    return KetteOffen(po, kLinksUnterverglasung);
}

bool ZelvaroUtil::PruefeRechteVerbindungUnterverglasungOffen(CPO_QV* po) {
    return KetteOffen(po, kRechtsUnterverglasung);
}

bool ZelvaroUtil::PruefeObereVerbindungSeitenblendeLinksOffen(CPO_QV* po) {
    return KetteOffen(po, kObenSeitenblendeLinks);
}

bool ZelvaroUtil::PruefeObereVerbindungSeitenblendeRechtsOffen(CPO_QV* po) {
    return KetteOffen(po, kObenSeitenblendeRechts);
}

bool ZelvaroUtil::PruefeUntereVerbindungSeitenblendeLinksOffen(CPO_QV* po) {
    return KetteOffen(po, kUntenSeitenblendeLinks);
}

bool ZelvaroUtil::PruefeUntereVerbindungSeitenblendeRechtsOffen(CPO_QV* po) {
    return KetteOffen(po, kUntenSeitenblendeRechts);
}

bool ZelvaroUtil::PruefeOffenesElementSeitenblendeLinksErforderlich(CPO_QV* po) {
    return SeitenblendeErforderlich(po, kSeiteLinks);
}

bool ZelvaroUtil::PruefeOffenesElementSeitenblendeRechtsErforderlich(CPO_QV* po) {
    return SeitenblendeErforderlich(po, kSeiteRechts);
}

bool ZelvaroUtil::PruefeOffenesElementDeckblattErforderlich(CPO_QV* po) {
    return DeckblattOderUnterverglasung(po, kLinksDeckblatt, kRechtsDeckblatt);
}

bool ZelvaroUtil::PruefeOffenesElementUnterverglasungmoeglich(CPO_QV* po) {
    return DeckblattOderUnterverglasung(po, kLinksUnterverglasung, kRechtsUnterverglasung);
}
