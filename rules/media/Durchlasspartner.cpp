// The partner of a cable passage: the passage in the neighbouring carcass on the other side of the shared wall. A
// drilling assembly pairs with an assembly of the same drilling code at the same height on the facing side; a
// drilling property object with the property object of the facing side at the raster position that matches its
// own in the neighbour's numbering. Not traced; creates nothing.
#include <cmath>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "rules/kit/RuleSupport.h"
#include "rules/media/Durchlass.h"

using namespace zelvaro_rules;

namespace {


std::string Baugruppendaten(CPO_QV* baugruppe, QvLong id) {
    return CQvInfoCenter::BgApDataTableGetInfoValue(baugruppe, id, "", 0);
}

std::string GegenSeite(const std::string& seite) {
    if (seite == "L") return "R";
    if (seite == "R") return "L";
    return "";
}

// The assembly stores the GUID of the side neighbour that spans its whole height; the last such row wins.
void BestimmeNachbarDerBaugruppe(CPO_QV* baugruppe, const std::string& seite) {
    baugruppe->DelString(PID_DRILLING_NEIGHBOUR_GUID);
    const std::string* name = seite == "L" ? &Nachbarn_links : seite == "R" ? &Nachbarn_rechts : nullptr;
    if (name == nullptr) return;
    CQxStringDataTable* tabelle = TableOf(HoechstesObjekt(baugruppe), *name);
    const double unten = baugruppe->GetP1w().z;
    const double oben = baugruppe->GetP5w().z;
    for (QvLong row = 0; row < RowsOf(tabelle); ++row) {
        CPO_QV* nachbar = LebendesObjekt(tabelle, row);
        if (nachbar == nullptr) continue;
        if (CQvMath3D::LesserOrEqual(nachbar->GetP1w().z - kDurchlassToleranz, unten, kDurchlassToleranz) &&
            CQvMath3D::GreaterOrEqual(nachbar->GetP5w().z + kDurchlassToleranz, oben, kDurchlassToleranz)) {
            baugruppe->AddString(PID_DRILLING_NEIGHBOUR_GUID, nachbar->GetGUID(), true);
        }
    }
}

// An assembly whose drilling must not be shortened does not pair while its carcass is lower than its catalogue
// height.
bool DarfGebohrtWerden(CPO_QV* kandidat) {
    if (CQvInfoCenter::BgApDataTableGetInfoValue(kandidat, FN_ZELVARO_DURCHLASSBOHRUNG_NICHT_GEKUERZT_L, QvLong{0},
                                                 0) == 0) {
        return true;
    }
    const double korpushoehe = kandidat->F_GD(FN_ZELVARO_KORPUSHOEHE_DZ_D, 0.0, 0, false, false);
    const double katalog = kandidat->F_GD(FN_ZELVARO_INIT_DZ_D, 0.0, 0, false, false);
    return !CQvMath3D::Lesser(korpushoehe + kDurchlassToleranz, katalog, kDurchlassToleranz);
}

CPO_QV* PartnerDerBaugruppe(CPO_QV* baugruppe) {
    const std::string seite = Baugruppendaten(baugruppe, PID_DRILLING_SIDE);
    const std::string code = Baugruppendaten(baugruppe, PID_DRILLING_BGAP_831);
    // From the settling runs on, the drilling assembly's neighbour is determined afresh at every call.
    if (baugruppe->RunCounterGetRunCounterThisSession() >= kAnlauflaeufe ||
        baugruppe->GetStringGlobal(PID_DRILLING_NEIGHBOUR_GUID, "", 0).empty()) {
        BestimmeNachbarDerBaugruppe(baugruppe, seite);
    }
    const std::string guid = baugruppe->GetStringGlobal(PID_DRILLING_NEIGHBOUR_GUID, "", 0);
    if (guid.empty()) return nullptr;
    CPO_QV* nachbar = LebendesObjekt(guid);
    if (nachbar == nullptr) return nullptr;
    const std::string gegenSeite = GegenSeite(seite);
    for (CPO_QV* kandidat : SucheUnter(nachbar, CLASS_BG_KABELBOHRUNG)) {
        if (gegenSeite.empty() || Baugruppendaten(kandidat, PID_DRILLING_SIDE) != gegenSeite) continue;
        if (!CQvMath3D::Equal(baugruppe->GetP1w().z, kandidat->GetP1w().z, kDurchlassToleranz) ||
            !CQvMath3D::Equal(baugruppe->GetP5w().z, kandidat->GetP5w().z, kDurchlassToleranz)) {
            continue;
        }
        if (Baugruppendaten(kandidat, PID_DRILLING_BGAP_831) != code) continue;
        if (DarfGebohrtWerden(kandidat)) return kandidat;
    }
    return nullptr;
}

// Per side of a raster passage: the neighbour table of its carcass, the contact edge read (the upper edge on the
// side walls, the left edge on top and bottom), how the raster index converts into the neighbour's numbering and
// the side of the partner.
enum class Umrechnung { Links, Rechts, Oben, Unten };

struct RasterSeite {
    const char* seite;
    const std::string* tabelle;
    QvLong spalte;
    Umrechnung umrechnung;
    const char* partnerSeite;
};

const RasterSeite* RasterSeiteVon(const std::string& seite) {
    static const RasterSeite kSeiten[] = {
        {"L", &Nachbarn_links, 3, Umrechnung::Links, "R"},
        {"R", &Nachbarn_rechts, 5, Umrechnung::Rechts, "L"},
        {"O", &Nachbarn_oben, 2, Umrechnung::Oben, "U"},
        {"U", &Nachbarn_unten, 4, Umrechnung::Unten, "O"},
    };
    for (const RasterSeite& s : kSeiten) {
        if (seite == s.seite) return &s;
    }
    return nullptr;
}

// The partner's raster index for a contact edge v, in a carcass of height hoehe; false when it cannot be had.
bool ErwarteterIndex(Umrechnung umrechnung, QvLong index, double v, double hoehe, QvLong& erwartet) {
    QvLong schritte = 0;
    switch (umrechnung) {
        case Umrechnung::Links:
            if (!GanzeSchritte((v - hoehe) / kRasterHoehe, schritte)) return false;
            erwartet = index + schritte;
            return true;
        case Umrechnung::Rechts:
            if (!GanzeSchritte(std::ceil((v - hoehe) / kRasterHoehe), schritte)) return false;
            erwartet = index + schritte;
            return true;
        case Umrechnung::Oben:
            if (!GanzeSchritte(CQvMath3D::Round1mm(v) / -kRasterBreite, schritte)) return false;
            erwartet = index + schritte;
            return true;
        case Umrechnung::Unten:
            if (!GanzeSchritte(std::ceil(v / kRasterBreite), schritte)) return false;
            erwartet = index - schritte;
            return true;
    }
    return false;
}

CPO_QV* PartnerImRaster(CPO_QV* passage) {
    const std::string guid = passage->GetStringGlobal(PID_DRILLING_NEIGHBOUR_GUID, "", 0);
    // A passage no neighbour covers names none: there is no partner, whatever its side.
    if (guid.empty()) return nullptr;
    const RasterSeite* seite = RasterSeiteVon(passage->GetStringGlobal(PID_DRILLING_SIDE, "", 0));
    const QvLong index = passage->GetLongGlobal(PID_DRILLING_RASTER_INDEX, 0, 0);
    CPO_QV* hoechstes = HoechstesObjekt(passage);
    if (seite == nullptr || hoechstes == nullptr) return nullptr;
    CPO_QV* nachbar = LebendesObjekt(guid);
    if (nachbar == nullptr) return nullptr;
    const double hoehe = hoechstes->GetDimZ();
    const Fundliste kandidaten = SucheUnter(HoechstesObjekt(nachbar), CLASS_EIGENSCH_DURCHLASSBOHRUNG);
    CQxStringDataTable* tabelle = TableOf(hoechstes, *seite->tabelle);
    for (QvLong row = 0; row < RowsOf(tabelle); ++row) {
        if (GuidDerZeile(tabelle, row) != guid) continue;
        QvLong erwartet = 0;
        if (!ErwarteterIndex(seite->umrechnung, index, tabelle->GetDouble(seite->spalte, row, 0.0), hoehe, erwartet)) {
            continue;
        }
        // The raster index is asked first: it is a number, and most candidates sit at another index.
        for (CPO_QV* kandidat : kandidaten) {
            if (kandidat->GetLongGlobal(PID_DRILLING_RASTER_INDEX, 0, 0) == erwartet &&
                kandidat->GetStringGlobal(PID_DRILLING_SIDE, "", 0) == seite->partnerSeite) {
                return kandidat;
            }
        }
    }
    return nullptr;
}

}  // namespace

CPO_QV* ZelvaroUtil::GetZugehoerigenDurchlassInNachbar(CPO_QV* passage) {
    if (passage == nullptr) return nullptr;
    return passage->GetClassID() == CLASS_BG_KABELBOHRUNG ? PartnerDerBaugruppe(passage) : PartnerImRaster(passage);
}
