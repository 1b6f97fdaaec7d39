// Raster docking of the generic carcasses: a dropped carcass goes beside the carcass under the mouse shifted by
// whole height units (105 mm), or on top of it or below it shifted by whole width units (315 mm), so that the two
// overlap by at least one unit; under a non-zero placer type it docks on the drop side with small corrections of
// 6 mm. The second form serves the open elements.
#include <cmath>
#include <optional>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/placement/AlignCommon.h"

using namespace zelvaro_rules;

namespace {

constexpr double kHoeheneinheit = 105.0;
constexpr double kBreiteneinheit = 315.0;
// Corrections for carcasses of different depths, and for a panel carcass's frame.
constexpr double kKorrektur = 6.0;
// Pick codes of the host for a pick on the top or bottom face.
constexpr QvLong kPickcodeDeckel = 3001;
constexpr QvLong kPickcodeBoden = 3030;
// A hit whose bottom lies at most this high stands on the floor.
constexpr double kBodennaehe = 19.0;
// A pick in the top fifth of the hit's height docks on top.
constexpr double kObererAnteil = 0.2;

constexpr const char* kMethodeRaster = "ZelvaroUtil::SetAlignModuleWithRaster";
constexpr const char* kMethodeRasterOffen = "ZelvaroUtil::SetAlignModuleWithRasterOffen";

bool IstKlasse(const CPO_QV* obj, QvLong klasse) { return obj->GetClassID() == klasse; }

// Counts beyond this are no raster and count as none.
constexpr double kGroessteAnzahl = 1.0e6;

// The unit count of a raster code "R<n>" ("R1" when the object has none), truncated toward zero.
QvLong Rasteranzahl(const std::string& code, QvLong zeile, const char* methode) {
    const std::string zahl = QVSubstr(code, 1, static_cast<QvLong>(code.size()) - 1, "1");
    const double anzahl = atof_QV(zahl, zeile, methode);
    if (!(std::fabs(anzahl) < kGroessteAnzahl)) return 0;
    return zelvaro_rules::GanzzahlWieHost(anzahl);
}

// The object's raster count of its height or width; a count more than that span holds is refused with a warning
// and gives none, so that no position is looked for.
QvLong Rasteranzahl(const CPO_QV* obj, std::string_view key, QvLong zeile, const char* methode) {
    const std::string code = obj->F_GS(key, "R1");
    const QvLong anzahl = Rasteranzahl(code, zeile, methode);
    const double spanne = key == std::string_view(FN_ZELVARO_RASTERHOEHE_S) ? obj->GetDimZ() : obj->GetDimX();
    return RasteranzahlPasst(obj, code, anzahl, spanne, methode) ? anzahl : 0;
}

// The raster counts of module and hit, in the order they are read.
struct Raster {
    QvLong hoeheModul = 1;
    QvLong hoeheTreffer = 1;
    QvLong breiteModul = 1;
    QvLong breiteTreffer = 1;
};

// The smallest position i of 1 ... n, n = hit count + module count - 1, whose zone end i · (hit count · unit / n)
// lies beyond the pick; none when a count is below 1 (an "R0" or a code without a number) or the pick lies beyond
// the last zone.
std::optional<QvLong> Rasterstelle(QvLong anzahlTreffer, QvLong anzahlModul, double einheit, double pick) {
    if (anzahlTreffer < 1 || anzahlModul < 1) return std::nullopt;
    const QvLong stellen = anzahlTreffer + anzahlModul - 1;
    const double zone = anzahlTreffer * einheit / stellen;
    for (QvLong i = 1; i <= stellen; ++i) {
        if (i * zone > pick) return i;
    }
    return std::nullopt;
}

// M's raster height and width: local doubles 10510 and 10506, its height and width when it has none.
double RasterhoeheModul(const Abwurf& a) { return a.modul->GetDoubleLocal(HOST_ID_HEIGHT_MAX, a.modul->GetDimZ()); }
double RasterbreiteModul(const Abwurf& a) { return a.modul->GetDoubleLocal(HOST_ID_RASTER_WIDTH, a.modul->GetDimX()); }

// An object's depth together with what it takes behind itself.
double Gesamttiefe(const CPO_QV* obj) { return obj->GetDimY() + obj->GetDoubleGlobal(HOST_ID_EXTRA_DEPTH, 0.0, 0); }

// The pick lies on the hit's top or bottom face.
bool DeckelOderBodenPick(const Abwurf& a) {
    const QvLong code = GetQvMc()->PickGetPickCodeCurrent();
    return code == kPickcodeDeckel || code == kPickcodeBoden ||
           HostGleich(a.pick.z, a.treffer->GetDimZ(), kAlignToleranz) || HostGleich(a.pick.z, 0.0, kAlignToleranz);
}

bool StehtAmBoden(const CPO_QV* treffer) { return treffer->GetP1w().z <= kBodennaehe; }

// On top of the hit rather than below it: a pick in the top fifth of its height, or any pick on a hit standing on
// the floor.
bool ObenAuf(const Abwurf& a) {
    const double h = a.treffer->GetDimZ();
    return a.pick.z >= h - h * kObererAnteil || StehtAmBoden(a.treffer);
}

// Beside the hit on the left (the picked half): otherwise on the right.
bool LinkeHaelfte(const Abwurf& a) { return a.pick.x <= a.treffer->GetDimX() / 2; }

// No target reaches below the floor: it is lifted to stand on it.
QvPoint3 NichtUnterDenBoden(const Abwurf& a, QvPoint3 ziel) {
    const double boden = a.treffer->GetP1w().z;
    if (boden + ziel.z < 0.0) ziel.z = -boden;
    return ziel;
}

// A target below the hit that reaches below the floor does not fit between the floor and the hit: the drop is
// refused rather than lifting the element into the hit.
bool PlatziereUeberBoden(const Abwurf& a, const std::optional<QvPoint3>& ziel, bool darunter) {
    if (!ziel) return false;
    if (darunter && a.treffer->GetP1w().z + ziel->z < 0.0) return false;
    return Platziere(a, NichtUnterDenBoden(a, *ziel));
}

// The target lies below the hit: the lower side, or a raster position picked off the hit's lower part.
bool ZielDarunter(const Abwurf& a, bool deckelOderBoden) {
    return a.NachSeite() ? a.seite == kAbwurfUnten : deckelOderBoden && !ObenAuf(a);
}

// Beside the hit at raster position i of the height: M's raster top i units above H's bottom; versatz moves it
// further away from the hit.
std::optional<QvPoint3> DanebenImRaster(const Abwurf& a, QvLong anzahlTreffer, QvLong anzahlModul, double y,
                                        double versatz) {
    const std::optional<QvLong> i = Rasterstelle(anzahlTreffer, anzahlModul, kHoeheneinheit, a.pick.z);
    if (!i) return std::nullopt;
    const double x = LinkeHaelfte(a) ? LinksNeben(a) - versatz : RechtsNeben(a) + versatz;
    const double z = a.treffer->GetP1().z + *i * kHoeheneinheit - RasterhoeheModul(a);
    return QvPoint3(x, y, z);
}

// On top of or below the hit at raster position i of the width: M's raster right end i units right of H's left
// face, shifted by xoff; anheben lifts it.
std::optional<QvPoint3> UeberUnterImRaster(const Abwurf& a, QvLong anzahlTreffer, QvLong anzahlModul, double y,
                                           double xoff, double anheben) {
    const std::optional<QvLong> i = Rasterstelle(anzahlTreffer, anzahlModul, kBreiteneinheit, a.pick.x);
    if (!i) return std::nullopt;
    const double x = a.treffer->GetP1().x + *i * kBreiteneinheit - RasterbreiteModul(a) + xoff;
    const double z = ObenAuf(a) ? a.treffer->GetP1().z + a.treffer->GetDimZ() : Darunter(a);
    return QvPoint3(x, y, z + anheben);
}

// ---- SetAlignModuleWithRaster -------------------------------------------------------------------------------

// An open carcass or display cabinet wider than its nominal width is docked on its centre: half the difference.
double Mittenversatz(const CPO_QV* treffer) {
    if (!IstKlasse(treffer, CLASS_KORPUS_OFFEN) && !IstKlasse(treffer, CLASS_VITRINE)) return 0.0;
    const double nennbreite = treffer->GetDoubleGlobal(HOST_ID_RASTER_WIDTH, 0.0, 0);
    if (nennbreite <= 0.0 || !(treffer->GetDimX() > nennbreite)) return 0.0;
    return (treffer->GetDimX() - nennbreite) / 2;
}

bool GleicheGesamttiefe(const Abwurf& a) {
    return HostGleich(Gesamttiefe(a.modul), Gesamttiefe(a.treffer), kAlignToleranz);
}

std::optional<QvPoint3> RasterNachSeite(const Abwurf& a, double xoff) {
    const double y = RueckenBuendig(a);
    const double tiefenversatz = GleicheGesamttiefe(a) ? 0.0 : kKorrektur;
    const CPO_QV* h = a.treffer;
    switch (a.seite) {
        case kAbwurfLinks: return QvPoint3(LinksNeben(a) - tiefenversatz, y, BodenBuendig(a));
        case kAbwurfRechts: return QvPoint3(RechtsNeben(a) + tiefenversatz, y, BodenBuendig(a));
        case kAbwurfOben: {
            const bool tiefererGleicher = a.modul->GetClassID() == h->GetClassID() && h->GetDimY() > a.tiefe;
            return QvPoint3(LinksBuendig(a) + xoff, y, Darauf(a) + (tiefererGleicher ? kKorrektur : 0.0));
        }
        case kAbwurfUnten:
            return QvPoint3(LinksBuendig(a) + xoff, y, Darunter(a) - (a.tiefe > h->GetDimY() ? kKorrektur : 0.0));
        default: return std::nullopt;
    }
}

// The fronts flush when the pick lies in the front half of the hit (off its front edge) and the two differ in
// depth; otherwise the backs.
double TiefeNachFront(const Abwurf& a, bool gleicheTiefe) {
    const double py = a.pick.y;
    const CPO_QV* h = a.treffer;
    if (py < h->GetDimY() / 2 && !HostGleich(py, h->GetP1().y, kAlignToleranz) && !gleicheTiefe) return h->GetP1().y;
    return RueckenBuendig(a);
}

std::optional<QvPoint3> RasterNachStelle(const Abwurf& a, double xoff) {
    const bool deckelOderBoden = DeckelOderBodenPick(a);
    const Raster r{Rasteranzahl(a.modul, FN_ZELVARO_RASTERHOEHE_S, __LINE__, kMethodeRaster),
                   Rasteranzahl(a.treffer, FN_ZELVARO_RASTERHOEHE_S, __LINE__, kMethodeRaster),
                   Rasteranzahl(a.modul, FN_ZELVARO_RASTERBREITE_S, __LINE__, kMethodeRaster),
                   Rasteranzahl(a.treffer, FN_ZELVARO_RASTERBREITE_S, __LINE__, kMethodeRaster)};
    const bool gleicheTiefe = GleicheGesamttiefe(a) || IstKlasse(a.modul, CLASS_KORPUS_METALL);
    const double y = TiefeNachFront(a, gleicheTiefe);
    if (!deckelOderBoden) {
        const double versatz = GleicheGesamttiefe(a) ? 0.0 : kKorrektur;
        return DanebenImRaster(a, r.hoeheTreffer, r.hoeheModul, y, versatz);
    }
    const bool tiefererBlendenkorpus = a.treffer->GetDimY() > a.tiefe && IstKlasse(a.treffer, CLASS_BLENDENKORPUS);
    return UeberUnterImRaster(a, r.breiteTreffer, r.breiteModul, y, xoff, tiefererBlendenkorpus ? kKorrektur : 0.0);
}

// ---- SetAlignModuleWithRasterOffen --------------------------------------------------------------------------

// A panel carcass takes part: the module or the hit.
bool BlendenPaar(const Abwurf& a) {
    return IstKlasse(a.modul, CLASS_BLENDENKORPUS) || IstKlasse(a.treffer, CLASS_BLENDENKORPUS);
}

// The 6 mm between a panel carcass and an element of another depth (the module's own depth against the hit's
// total depth).
double BlendenTiefenversatz(const Abwurf& a) {
    const bool verschieden = !HostGleich(a.tiefe, Gesamttiefe(a.treffer), kAlignToleranz);
    return verschieden && BlendenPaar(a) ? kKorrektur : 0.0;
}

std::optional<QvPoint3> OffenNachSeite(const Abwurf& a) {
    const double y = RueckenBuendig(a);
    const CPO_QV* h = a.treffer;
    switch (a.seite) {
        case kAbwurfLinks: return QvPoint3(LinksNeben(a) - BlendenTiefenversatz(a), y, BodenBuendig(a));
        case kAbwurfRechts: return QvPoint3(RechtsNeben(a) + BlendenTiefenversatz(a), y, BodenBuendig(a));
        case kAbwurfOben:
            if (!BlendenPaar(a)) return std::nullopt;
            return QvPoint3(LinksBuendig(a), y, Darauf(a) + (h->GetDimY() > a.tiefe ? kKorrektur : 0.0));
        case kAbwurfUnten: {
            if (!BlendenPaar(a)) return std::nullopt;
            const bool tieferAlsOffen = a.tiefe > h->GetDimY() && !IstKlasse(h, CLASS_BLENDENKORPUS);
            return QvPoint3(LinksBuendig(a), y, Darunter(a) - (tieferAlsOffen ? kKorrektur : 0.0));
        }
        default: return std::nullopt;
    }
}

// An open element of special width counts as one width unit.
QvLong BreitenanzahlOffen(const Abwurf& a) {
    if (!a.modul->F_GS(FN_ZELVARO_SONDERBREITE_OFFENES_ELEMENT_S, "").empty()) {
        return Rasteranzahl("R1", __LINE__, kMethodeRasterOffen);
    }
    return Rasteranzahl(a.modul, FN_ZELVARO_RASTERBREITE_S, __LINE__, kMethodeRasterOffen);
}

std::optional<QvPoint3> OffenNachStelle(const Abwurf& a, bool deckelOderBoden) {
    const Raster r{Rasteranzahl(a.modul, FN_ZELVARO_RASTERHOEHE_S, __LINE__, kMethodeRasterOffen),
                   Rasteranzahl(a.treffer, FN_ZELVARO_RASTERHOEHE_S, __LINE__, kMethodeRasterOffen),
                   BreitenanzahlOffen(a),
                   Rasteranzahl(a.treffer, FN_ZELVARO_RASTERBREITE_S, __LINE__, kMethodeRasterOffen)};
    const double y = RueckenBuendig(a);
    if (!deckelOderBoden) return DanebenImRaster(a, r.hoeheTreffer, r.hoeheModul, y, BlendenTiefenversatz(a));
    const bool tieferesPaar = a.treffer->GetDimY() > a.tiefe && BlendenPaar(a);
    return UeberUnterImRaster(a, r.breiteTreffer, r.breiteModul, y, 0.0, tieferesPaar ? kKorrektur : 0.0);
}

}  // namespace

bool ZelvaroUtil::SetAlignModuleWithRaster(CPO_QV* module) {
    const std::optional<Abwurf> a = LiesAbwurf(module, Trefferpruefung::KeinePruefung, Hoehenreset::Keiner);
    if (!a) return false;
    const double xoff = Mittenversatz(a->treffer);
    return PlatziereUeberBoden(*a, a->NachSeite() ? RasterNachSeite(*a, xoff) : RasterNachStelle(*a, xoff),
                               ZielDarunter(*a, DeckelOderBodenPick(*a)));
}

bool ZelvaroUtil::SetAlignModuleWithRasterOffen(CPO_QV* module) {
    const std::optional<Abwurf> a = LiesAbwurf(module, Trefferpruefung::KeinePruefung, Hoehenreset::Keiner);
    if (!a) return false;
    if (a->NachSeite()) return PlatziereUeberBoden(*a, OffenNachSeite(*a), ZielDarunter(*a, false));
    const bool deckelOderBoden = DeckelOderBodenPick(*a);
    if (deckelOderBoden && IstKlasse(a->modul, CLASS_KORPUS_METALL)) return false;
    return PlatziereUeberBoden(*a, OffenNachStelle(*a, deckelOderBoden), ZielDarunter(*a, deckelOderBoden));
}
