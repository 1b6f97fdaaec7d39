// Handle drag of the panel-type carcasses. While the planner drags one of a carcass's handles, the host calls the
// carcass's SetActionMove once per mouse step; the handle comes from the host's pick code. The carcass moves
// freely with the pointer, up and down on the 105 mm height raster of a side neighbour (or the host's world grid,
// or its own height raster), sideways on the 315 mm width raster of the neighbour below or above, front to back,
// or onto the surface under the pointer; then it is re-run and the other marked objects follow by the same
// displacement. Only the plane drag without a surface under the pointer runs inside the trace guard.
#include "rules/placement/Griffziehen.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "frame/TraceGuard.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/CQvMath.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"

namespace zelvaro_rules {

using zelvaro_rules::kToleranz;

namespace {

// The handles a pick code stands for.
enum class Griff { Keiner, Frei, Hoehe, BreiteGegenlaeufig, Breite, Tiefe, Flaeche, Drehen };

constexpr std::array<std::pair<QvLong, Griff>, 13> kGriffe = {{
    {3000, Griff::Frei},
    {3001, Griff::Hoehe},
    {3002, Griff::Hoehe},
    {3003, Griff::BreiteGegenlaeufig},
    {3021, Griff::BreiteGegenlaeufig},
    {3004, Griff::Breite},
    {3022, Griff::Breite},
    {3010, Griff::Tiefe},
    {3020, Griff::Tiefe},
    {3030, Griff::Tiefe},
    {3031, Griff::Flaeche},
    {3032, Griff::Flaeche},
    {3013, Griff::Drehen},
}};

// Rasters of the generic carcasses: heights in units of 105 mm, widths in units of 315 mm.
constexpr double kRasterHoehe = 105.0;
constexpr double kRasterBreite = 315.0;
// Distance that any raster candidate beats.
constexpr double kKeinAbstand = 999999.9;
// Half length of the vertical line through the drag start point.
constexpr double kSenkrechte = 99999999.0;
// Upper end of the object's own height raster.
constexpr double kObjektrasterEnde = 20000.0;
// Tolerances: the pointer at the height of the object's top or bottom; a level camera.
constexpr double kGleicheHoehe = 0.1;
constexpr double kWaagerechteSicht = 1.0;
// Length of the two edges spanning the horizontal plane of the plane drag.
constexpr double kEbenenKante = 100.0;
// Raster mode the object's height raster is queried with.
constexpr QvLong kRasterModus = 1;
// Bit of longs 10715 and 10716 that switches the world grid off or on.
constexpr QvLong kBitWeltraster = 4;
// The host's world grid applies when the program setting has this value.
constexpr QvLong kWeltrasterAn = 1;
// Feature whose non-empty text sends the plane drag to the host's placer-type alignment.
const char* const kPlatziererform = "QVPlacerFormType";

Griff GriffDesPickcodes(QvLong code) {
    for (const auto& [pickcode, griff] : kGriffe) {
        if (pickcode == code) return griff;
    }
    return Griff::Keiner;
}

// Where the carcass stood when the step began.
struct Startwerte {
    double x;
    double y;
    double z;
    double rotZ;
};

Startwerte StartwerteVon(const CPO_QV* objekt) {
    return {objekt->GetPosX(), objekt->GetPosY(), objekt->GetPosZ(), objekt->GetRotZ()};
}

// End of a moving step: re-run the carcass and carry the other marked objects along unless the flag keeps them.
bool SchrittAbschliessen(CPO_MASTERPO* objekt, const Startwerte& start, bool flag) {
    objekt->Run();
    if (!flag) {
        ClTools::MoveMarkedPOs(objekt, objekt->GetPosX() - start.x, objekt->GetPosY() - start.y,
                               objekt->GetPosZ() - start.z, objekt->GetRotZ() - start.rotZ);
    }
    return true;
}

// The drag travel held within the limits the host set for the drag.
double ImWegbereich(const CPO_QV* objekt, double weg) {
    if (weg > objekt->m_dDragTravelMax) weg = objekt->m_dDragTravelMax;
    if (weg < objekt->m_dDragTravelMin) weg = objekt->m_dDragTravelMin;
    return weg;
}

// ----- Reference neighbour -----------------------------------------------------------------------------------------

// A neighbour table and the columns that hold the start and end of the contact along the handle's axis.
struct Kontaktspalten {
    const std::string* tabelle;
    QvLong von;
    QvLong bis;
};

// Side neighbours of the height handles: the contact along the height.
const std::array<Kontaktspalten, 4> kSeitenNachbarn = {{
    {&Nachbarn_links, 2, 3},
    {&Nachbarn_SB_links, 2, 3},
    {&Nachbarn_rechts, 4, 5},
    {&Nachbarn_SB_rechts, 4, 5},
}};

// Neighbours below and above of the width handles: the contact along the width.
const std::array<Kontaktspalten, 4> kUntenObenNachbarn = {{
    {&Nachbarn_unten, 4, 5},
    {&Nachbarn_SB_unten, 4, 5},
    {&Nachbarn_oben, 2, 3},
    {&Nachbarn_SB_oben, 2, 3},
}};

// The neighbour whose raster a handle snaps to: a neighbour whose contact spans the carcass's middle (within the
// tolerance) ends the scan of its table; otherwise the one whose contact ends nearest the middle. A later row or
// table replaces an earlier choice when it spans the middle or lies nearer than the best distance so far. Rows
// naming no object or a marked object (it moves along) are skipped.
CPO_QV* Bezugsnachbar(CPO_QV* objekt, const std::array<Kontaktspalten, 4>& tabellen, double mitte,
                      double besterAbstand, double toleranz) {
    CQvMc* mc = GetQvMc();
    const CSearchLOList* markiert = mc->GetMarkedPOListPointer();
    CPO_QV* bezug = nullptr;
    for (const Kontaktspalten& spalten : tabellen) {
        const CQxStringDataTable* tabelle = TableOf(objekt, *spalten.tabelle);
        for (QvLong zeile = 0; zeile < RowsOf(tabelle); ++zeile) {
            const double von = tabelle->GetDouble(spalten.von, zeile, 0.0, -1, 0);
            const double bis = tabelle->GetDouble(spalten.bis, zeile, 0.0, -1, 0);
            const std::string guid = tabelle->GetString(0, zeile, "");
            CPO_QV* nachbar = mc->SearchLObyGuid(guid, -1);
            if (nachbar == nullptr || markiert->IsLoInListByGuid(guid)) continue;
            if (von - toleranz < mitte && bis + toleranz > mitte) {
                bezug = nachbar;
                break;
            }
            if (von > mitte) {
                if (von - mitte < besterAbstand) {
                    bezug = nachbar;
                    besterAbstand = von - mitte;
                }
            } else if (bis < mitte && mitte - bis < besterAbstand) {
                bezug = nachbar;
                besterAbstand = mitte - bis;
            }
        }
    }
    return bezug;
}

// The wanted value snapped to the raster anchored at the neighbour: of the three raster positions around it the
// nearest at which the carcass still overlaps the neighbour (a tie keeps the lower one); the wanted value itself
// when none overlaps.
double AufNachbarraster(double wunsch, double anker, double raster, double nachbarMass, double eigenesMass) {
    const double n = std::trunc((wunsch - anker) / raster);
    double ergebnis = wunsch;
    double kleinsterAbstand = kKeinAbstand;
    // The three positions are counted, not stepped to: far out on the raster n ± 1 may equal n.
    for (const double schritt : {-1.0, 0.0, 1.0}) {
        const double kandidat = anker + (n + schritt) * raster;
        const bool ueberlappt =
            kandidat < anker + nachbarMass - kToleranz && kandidat > anker - eigenesMass + kToleranz;
        const double abstand = std::fabs(wunsch - kandidat);
        if (ueberlappt && abstand < kleinsterAbstand) {
            ergebnis = kandidat;
            kleinsterAbstand = abstand;
        }
    }
    return ergebnis;
}

// ----- Free move ---------------------------------------------------------------------------------------------------

void FreiZiehen(CPO_MASTERPO* objekt) {
    const QvPoint3& zeiger = GetQvMc()->m_DragCurrentPoint;
    const QvPoint3& greif = GetClTools()->m_GrabOffset;
    objekt->SetPosX(zeiger.x - greif.x);
    objekt->SetPosY(zeiger.y - greif.y);
}

// ----- Height handles ----------------------------------------------------------------------------------------------

// The pointer's height on the vertical line through the point where the drag began, to the whole millimetre.
double ZeigerHoehe() {
    CQvMc* mc = GetQvMc();
    const QvPoint3& start = mc->m_DragStartPoint;
    const QvPoint3 unten(start.x, start.y, -kSenkrechte);
    const QvPoint3 oben(start.x, start.y, kSenkrechte);
    QvPoint3 aufSenkrechte;
    QvPoint3 aufStrahl;
    CQvMath3D::LineLineIntersect(unten, oben, mc->GetWorldPickPoint1(), mc->GetWorldPickPoint2(), aufSenkrechte,
                                 aufStrahl);
    return CQvMath3D::RoundRaster(aufSenkrechte.z, 1.0);
}

// Whether the host's world grid decides the height: the program asks for it and the carcass does not refuse it,
// or the carcass asks for it itself.
bool WeltrasterGilt(CPO_QV* objekt) {
    const std::string hersteller = ClTools::GetManufacturerFromLo(objekt, 0);
    const std::string programm = objekt->GetStringLocal(HOST_ID_PROGRAM, "");
    const QvLong weltraster = GetQvInfoCenter()->ProgInfoGetInfoValue(hersteller, programm, GRID_Z_WORLD, -1, 1);
    const QvLong ohneWeltraster = objekt->GetLongLocal(HOST_ID_WORLD_GRID_OFF, 0);
    const QvLong mitWeltraster = objekt->GetLongLocal(HOST_ID_WORLD_GRID_ON, 0);
    return (weltraster == kWeltrasterAn && (ohneWeltraster & kBitWeltraster) == 0) ||
           (mitWeltraster & kBitWeltraster) != 0;
}

// The step of the carcass's own height raster: the step size its mode selects, missing sizes completed from the
// ones before.
double Objektrasterschritt(const CPO_QV* objekt) {
    double s0 = objekt->GetDoubleLocal(HOST_ID_HEIGHT_RASTER_STEP_0, 0.0);
    double s1 = objekt->GetDoubleLocal(HOST_ID_HEIGHT_RASTER_STEP_1, 0.0);
    double s2 = objekt->GetDoubleLocal(HOST_ID_HEIGHT_RASTER_STEP_2, 0.0);
    if (s0 == 0.0) {
        s0 = s1 = s2 = 1.0;
    } else if (s1 == 0.0) {
        s1 = s2 = s0;
    } else if (s2 == 0.0) {
        s2 = s1;
    }
    switch (objekt->GetLongGlobal(HOST_ID_HEIGHT_RASTER_MODE, 0, 0)) {
        case 0: return s0;
        case 1: return s1;
        case 2: return s2;
        default: return 1.0;
    }
}

// The carcass's top at the pointer height on its own height raster; with an object under the pointer, it is then
// lifted from where the step began by the pick height on that object (less its own height when the pointer rests
// on the object's upper half).
void AufObjektraster(CPO_MASTERPO* objekt, double zeigerHoehe) {
    const double z0 = objekt->GetPosZ();
    const double start = objekt->GetDoubleLocal(HOST_ID_HEIGHT_RASTER_START, 0.0);
    CQvRaster raster;
    raster.AddValue(Objektrasterschritt(objekt));
    raster.m_lRasterMode = kRasterModus;
    double ergebnis = 0.0;
    raster.GetLowest(start, kObjektrasterEnde, zeigerHoehe - objekt->GetDimZ(), ergebnis);
    objekt->SetPosZ(ergebnis);
    QvPoint3 punkt;
    if (!GetClPolygonHelper()->ClPickCurrentHitPO(objekt, objekt->m_Matrix, punkt, false)) return;
    CPO_QV* treffer = GetQvMc()->PickCurrentHitPO();
    if (treffer == nullptr) return;
    double v = punkt.z;
    if (GetQvMc()->PickGetPickPointLocal().z > treffer->GetDimZ() / 2.0) v -= objekt->GetDimZ();
    objekt->SetPosZ(z0);
    objekt->Run();
    objekt->MovePOTopDown(v);
}

void HoeheZiehen(CPO_MASTERPO* objekt, const GriffziehenKlasse& klasse) {
    const double hoehe = objekt->GetDimZ();
    CPO_QV* bezug = Bezugsnachbar(objekt, kSeitenNachbarn, hoehe / 2.0, hoehe, 0.0);
    const double zeigerHoehe = ZeigerHoehe();
    const bool weltraster = WeltrasterGilt(objekt);
    if (bezug != nullptr) {
        objekt->SetPosZ(
            AufNachbarraster(zeigerHoehe - hoehe, bezug->GetP1w().z, kRasterHoehe, bezug->GetDimZ(), hoehe));
    } else if (weltraster) {
        double mitte = zeigerHoehe - hoehe / 2.0;
        if (klasse.weltrasterUeberProgrammtabelle) {
            ClTools::GetGridValue_fromProgInfoTable_basedOnWorldCoordinates(objekt, mitte, true, nullptr);
        }
        objekt->SetPosZ(mitte);
    } else {
        AufObjektraster(objekt, zeigerHoehe);
    }
}

// ----- Width handles -----------------------------------------------------------------------------------------------

// Half of what an open carcass or display cabinet is wider than the nominal width it is centred on; 0 for other
// classes and when the neighbour names no nominal width.
double HalberUeberstand(const CPO_QV* nachbar) {
    const QvLong klasse = nachbar->GetClassID();
    if (klasse != CLASS_KORPUS_OFFEN && klasse != CLASS_VITRINE) return 0.0;
    const double nennbreite = nachbar->GetDoubleGlobal(HOST_ID_RASTER_WIDTH, 0.0, 0);
    if (nennbreite <= 0.0 || nachbar->GetDimX() <= nennbreite) return 0.0;
    return (nachbar->GetDimX() - nennbreite) / 2.0;
}

// Adds the step's travel: the pointer's place across the carcass when it rests at the height of its top, else the
// mouse gear of the step in the handle's direction.
void BreitenwegErweitern(CPO_MASTERPO* objekt, double gang) {
    const QvPoint3 zeiger = CQvMath3D::MatMulPunktInverse(objekt->m_Matrix, GetQvMc()->m_DragCurrentPoint);
    const double schritt = CQvMath3D::Equal(zeiger.z, objekt->GetDimZ(), kGleicheHoehe) ? zeiger.x : gang;
    objekt->m_dDragTravel = ImWegbereich(objekt, objekt->m_dDragTravel + schritt);
}

// The travel snapped to the 315 mm raster of the neighbour below or above, whose P1 is the raster's origin (taken
// back to where the carcass stood when the drag began); an open carcass or display cabinet wider than its nominal
// width shifts the carcass by half the excess. The offset keeps everything applied so far, the excess included,
// so that it is applied once and the raster origin stays where it is from step to step.
void BreiteZiehen(CPO_MASTERPO* objekt, double& versatz, double gang) {
    BreitenwegErweitern(objekt, gang);
    const double weg = objekt->m_dDragTravel;
    const double breite = objekt->GetDimX();
    CPO_QV* bezug = Bezugsnachbar(objekt, kUntenObenNachbarn, breite / 2.0, breite, kToleranz);
    double ziel = weg;
    if (bezug != nullptr) {
        const double ueberstand = HalberUeberstand(bezug);
        const double anker = versatz + CQvMath3D::MatMulPunktInverse(objekt->m_Matrix, bezug->GetP1w()).x;
        ziel = AufNachbarraster(weg, anker, kRasterBreite, bezug->GetDimX(), breite) + ueberstand;
    }
    const double delta = ziel - versatz;
    versatz = ziel;
    objekt->MovePOLeftRight(delta);
}

// ----- Depth handles -----------------------------------------------------------------------------------------------

// The step's travel front to back: with an object under the pointer, the carcass's back goes to the pick point's
// depth; else the pointer's depth relative to the carcass when it rests at the height of its bottom, or the mouse
// gear of the step.
double Tiefenschritt(CPO_MASTERPO* objekt, double gang) {
    QvPoint3 punkt;
    if (GetClPolygonHelper()->ClPickCurrentHitPO(objekt, objekt->m_Matrix, punkt, false)) {
        return punkt.y - objekt->GetDimY();
    }
    const QvPoint3& zeiger = GetQvMc()->m_DragCurrentPoint;
    const QvPoint3& greif = GetClTools()->m_GrabOffset;
    const QvPoint3 ziel(zeiger.x - greif.x, zeiger.y - greif.y, zeiger.z - greif.z);
    const QvPoint3 lokal = CQvMath3D::MatMulPunktInverse(objekt->m_Matrix, ziel);
    return CQvMath3D::Equal(lokal.z, 0.0, kGleicheHoehe) ? lokal.y : gang;
}

void TiefeZiehen(CPO_MASTERPO* objekt, double gang) {
    const double schritt = Tiefenschritt(objekt, gang);
    const double neu = ImWegbereich(objekt, objekt->m_dDragTravel + schritt);
    const double delta = neu - objekt->m_dDragTravel;
    objekt->m_dDragTravel = neu;
    objekt->MovePOFrontBack(delta);
}

// ----- Plane drag --------------------------------------------------------------------------------------------------

bool HatPlatziererform(CPO_QV* objekt) {
    return objekt->FeatureExistsFeatureLocal(kPlatziererform) &&
           !objekt->F_GS(kPlatziererform, "", 0, false, false).empty();
}

// Onto the face under the pointer: the hit decides whether it takes the carcass, which then docks by its placer
// form or its own drop handling; the marked objects keep their places relative to it.
bool AufFlaecheAblegen(CPO_MASTERPO* objekt, CPO_QV* treffer, QvLong flaechencode, bool flag) {
    if (!treffer->RunDropAction(flaechencode)) return true;
    ClTools::SaveMarkedPOsRelation(objekt);
    if (HatPlatziererform(objekt)) {
        if (objekt->SetAlignByDropPlacerType()) objekt->PostSetAlignByDrop();
    } else {
        double matrix[4][4];
        std::memcpy(matrix, treffer->m_Matrix, sizeof matrix);
        if (objekt->SetAlignByDrop(flaechencode, matrix)) objekt->PostSetAlignByDrop();
    }
    if (!flag) ClTools::LoadMarkedPOsRelation(objekt);
    return true;
}

// Without a face under the pointer: the point where the mouse went down follows the pick ray on the horizontal
// plane through it, or, in a level view, on the front of the selected object.
void InEbeneZiehen(CPO_MASTERPO* objekt, const Startwerte& start, bool flag) {
    CQvMc* mc = GetQvMc();
    QvPoint3 p0 = CQvMath3D::MatMulPunkt(objekt->m_Matrix, objekt->GetLocalPickPointMouseOnLButtonDown());
    QvPoint3 a(p0.x + kEbenenKante, p0.y, p0.z);
    QvPoint3 b(p0.x, p0.y + kEbenenKante, p0.z);
    if (CQvMath3D::Equal(mc->GetCamDestPointer()->z, mc->GetCamEyePointPointer()->z, kWaagerechteSicht)) {
        if (const CPO_QV* ausgewaehlt = mc->PickSelectedPO()) {
            p0 = ausgewaehlt->GetP1w();
            a = ausgewaehlt->GetP2w();
            b = ausgewaehlt->GetP5w();
        }
    }
    QvPoint3 schnitt;
    if (CQvMath3D::IntersectionLinePlane(mc->GetWorldPickPoint1(), mc->GetWorldPickPoint2(), p0, a, b, schnitt) == 0) {
        return;
    }
    const QvPoint3 d(p0.x - objekt->GetPosX(), p0.y - objekt->GetPosY(), p0.z - objekt->GetPosZ());
    objekt->SetPosX(schnitt.x - d.x);
    objekt->SetPosY(schnitt.y - d.y);
    objekt->SetPosZ(schnitt.z - d.z);
    SchrittAbschliessen(objekt, start, flag);
}

bool FlaecheZiehen(CPO_MASTERPO* objekt, const Startwerte& start, bool flag, const GriffziehenKlasse& klasse) {
    CQvMc* mc = GetQvMc();
    CPO_QV* treffer = mc->PickCurrentHitPO();
    const CPickPoly* flaeche = mc->PickCurrentHitPolyline();
    if (treffer != nullptr && flaeche != nullptr) return AufFlaecheAblegen(objekt, treffer, flaeche->m_lPolyCode, flag);
    ZELVARO_GUARD_BEGIN(klasse.methode)
        InEbeneZiehen(objekt, start, flag);
    ZELVARO_GUARD_END
    return true;
}

}  // namespace

bool GriffZiehen(CPO_MASTERPO* objekt, double& ziehversatzX, bool flag, const GriffziehenKlasse& klasse) {
    CQvMc* mc = GetQvMc();
    const QvLong pickcode = mc->PickGetPickCodeNormal();
    if (pickcode < 0) return false;
    const Griff griff = GriffDesPickcodes(pickcode);
    if (griff == Griff::Drehen) {
        objekt->SetActionRotate(pickcode, flag);
        return true;
    }
    if (objekt->LinkedPO_IsThisPOLinked()) mc->GetMarkedPOListPointer()->Refresh();
    double gangBreite = 0.0;
    double gangTiefe = 0.0;
    ClTools::CalcMouseGear(objekt, gangBreite, gangTiefe);
    const Startwerte start = StartwerteVon(objekt);
    switch (griff) {
        case Griff::Frei: FreiZiehen(objekt); break;
        case Griff::Hoehe: HoeheZiehen(objekt, klasse); break;
        case Griff::BreiteGegenlaeufig: BreiteZiehen(objekt, ziehversatzX, -gangBreite); break;
        case Griff::Breite: BreiteZiehen(objekt, ziehversatzX, gangBreite); break;
        case Griff::Tiefe: TiefeZiehen(objekt, gangTiefe); break;
        case Griff::Flaeche: return FlaecheZiehen(objekt, start, flag, klasse);
        case Griff::Keiner:
        case Griff::Drehen: return true;
    }
    return SchrittAbschliessen(objekt, start, flag);
}

void GriffziehenBeginnen(CPO_MASTERPO* objekt, double& ziehversatzX) {
    objekt->CPO_MASTERPO::OnMouseLButtonDown();
    ziehversatzX = 0.0;
}

}  // namespace zelvaro_rules
