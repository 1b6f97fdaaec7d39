// The drop chain of every overriding class, one scene per step that should win: the element ends where that step
// puts it (beside or on the hit, at the pose the user let go of it for the host's standard drop, at the align
// table's place), so the steps before it did not place it and the steps after it were not tried; a refusal or a
// chain that places nothing returns false and leaves the element where it stood.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Docking.h"

namespace drop_test {

using namespace atrivo::test;
namespace {

// Which step placed the element.
enum class Ergebnis {
    Angedockt,        // an aligner: at `ziel`, turned like the hit, evaluated once at once
    Losgelassen,      // the host's standard drop: where it was let go of, not evaluated
    Wandelement,      // the host's wall-unit drop: where it was let go of, at its own height
    Tabelle,          // the host's align-table drop: at `ziel`, not evaluated
    NichtPlatziert,  // refused, or no step placed it: false, the element untouched
};

struct Fall {
    const char* name;
    QvLong klasse;
    QvLong treffer = 0;  // class of the hit, 0 = no hit
    QvLong seite = kDropRechts;
    Ergebnis ergebnis = Ergebnis::Losgelassen;
    QvPoint3 ziel = {};
    // The scene beyond the defaults.
    bool viewer = false;
    bool hostVerweigert = false;  // the host's standard and wall-unit drops refuse
    bool projektor = false;       // the element is a projector element
    bool zonen = false;           // the element docks by pick zones, picked at kPickMitte
    double eigenerAbstand = 0.0;  // the element's right docking distance (10641)
    double trefferAbstand = 0.0;  // the hit's left docking distance (10640)
    QvPoint3 elementMasse = kElementMasse;
    QvPoint3 trefferMasse = kTrefferMasse;
    double elementHoehe = 0.0;           // world height the element stands at before the drop
    const char* trefferRaster = nullptr;  // the hit's raster-height code
    const char* trefferModell = nullptr;  // the hit's model (string 10501)
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// The board and the plinth podium read the align table "BRD-align" of their program.
constexpr const char* kAusrichtKatalog = R"({"manufacturer": "zelvaro",
    "alignTables": {"BRD-align": [{"hit": "K-900", "dropped": "*", "offset": [0, 0, 720]}]}})";

const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> faelle = {
        // TARVO lowboard: projector element by standard drop; a top unit as hit refused in the viewer; rack; TARVO
        // module docking; standard drop.
        {.name = "TarvoLowboardProjectorElementTakesTheStandardDropFirst", .klasse = klasse::TARVO_LOWBOARD,
         .treffer = klasse::TARVO_LOWBOARD, .projektor = true},
        {.name = "TarvoLowboardProjectorElementWhoseStandardDropFailsRunsTheWholeChain", .klasse = klasse::TARVO_LOWBOARD,
         .treffer = klasse::TARVO_LOWBOARD, .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .hostVerweigert = true,
         .projektor = true},
        {.name = "TarvoLowboardOnATopUnitInTheViewerIsRefused", .klasse = klasse::TARVO_LOWBOARD, .treffer = klasse::TARVO_AUFSATZELEMENT,
         .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "TarvoLowboardOnATopUnitOutsideTheViewerDocksAsAModule", .klasse = klasse::TARVO_LOWBOARD,
         .treffer = klasse::TARVO_AUFSATZELEMENT, .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "TarvoLowboardOnATarvoRackGoesOnTheRack", .klasse = klasse::TARVO_LOWBOARD, .treffer = klasse::TARVO_PO_GESTELL,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenMittig, .zonen = true},
        {.name = "TarvoLowboardBesideATarvoLowboard", .klasse = klasse::TARVO_LOWBOARD, .treffer = klasse::TARVO_LOWBOARD,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "TarvoLowboardWithoutHit", .klasse = klasse::TARVO_LOWBOARD},
        {.name = "TarvoLowboardWithoutHitWhenTheHostRefuses", .klasse = klasse::TARVO_LOWBOARD,
         .ergebnis = Ergebnis::NichtPlatziert, .hostVerweigert = true},
        // TARVO wall unit: rack, TARVO module docking, standard drop.
        {.name = "TarvoWallUnitOnATarvoRack", .klasse = klasse::TARVO_HAENGEELEMENT, .treffer = klasse::TARVO_PO_GESTELL,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenMittig, .zonen = true},
        {.name = "TarvoWallUnitBesideATarvoLowboard", .klasse = klasse::TARVO_HAENGEELEMENT, .treffer = klasse::TARVO_LOWBOARD,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "TarvoWallUnitWithoutHit", .klasse = klasse::TARVO_HAENGEELEMENT},
        // TARVO top unit: top unit as hit refused in the viewer; top-unit docking; otherwise refused in the viewer;
        // module docking; standard drop.
        {.name = "TarvoTopUnitOnATopUnitInTheViewerIsRefused", .klasse = klasse::TARVO_AUFSATZELEMENT, .treffer = klasse::TARVO_AUFSATZELEMENT,
         .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "TarvoTopUnitInTheViewerGoesOntoALowboardOfItsSize", .klasse = klasse::TARVO_AUFSATZELEMENT,
         .treffer = klasse::TARVO_LOWBOARD, .ergebnis = Ergebnis::Angedockt, .ziel = {1000, 500, 400}, .viewer = true,
         .trefferMasse = kElementMasse},
        {.name = "TarvoTopUnitInTheViewerOnAnyOtherHitIsRefused", .klasse = klasse::TARVO_AUFSATZELEMENT, .treffer = klasse::KORPUS,
         .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "TarvoTopUnitOfAnotherDepthDocksBesideByTheTopUnitDocking", .klasse = klasse::TARVO_AUFSATZELEMENT,
         .treffer = klasse::TARVO_LOWBOARD, .seite = kDropOben, .ergebnis = Ergebnis::Angedockt, .ziel = {400, 600, 0},
         .elementMasse = {600, 350, 400}},
        {.name = "TarvoTopUnitWithoutHit", .klasse = klasse::TARVO_AUFSATZELEMENT},
        // Cover plates: on a carcass, beside a cover plate, standard drop.
        {.name = "TarvoCoverPlateOnACarcass", .klasse = klasse::TARVO_PO_ABDECKPLATTE, .treffer = klasse::KORPUS,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenAuf},
        {.name = "TarvoCoverPlateBesideACoverPlate", .klasse = klasse::TARVO_PO_ABDECKPLATTE, .treffer = klasse::PO_ABDECKPLATTE,
         .ergebnis = Ergebnis::Angedockt, .ziel = kLinksDaneben},
        {.name = "TarvoCoverPlateOnALowboard", .klasse = klasse::TARVO_PO_ABDECKPLATTE, .treffer = klasse::TARVO_LOWBOARD},
        {.name = "CoverPlateOnACarcass", .klasse = klasse::PO_ABDECKPLATTE, .treffer = klasse::KORPUS,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenAuf},
        {.name = "CoverPlateBesideACoverPlate", .klasse = klasse::PO_ABDECKPLATTE, .treffer = klasse::PO_ABDECKPLATTE,
         .ergebnis = Ergebnis::Angedockt, .ziel = kLinksDaneben},
        {.name = "CoverPlateWithoutHit", .klasse = klasse::PO_ABDECKPLATTE},
        // Racks: at the element, standard drop.
        {.name = "TarvoRackBesideACarcass", .klasse = klasse::TARVO_PO_GESTELL, .treffer = klasse::KORPUS,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "TarvoRackOnAHitNoDockingAccepts", .klasse = klasse::TARVO_PO_GESTELL, .treffer = HOST_CLASS_DROP_REFUSED},
        {.name = "VeskaRackBesideACarcass", .klasse = klasse::VESKA_PO_GESTELL, .treffer = klasse::KORPUS,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "VeskaRackWithoutHit", .klasse = klasse::VESKA_PO_GESTELL},
        // VESKA lowboard: side docking in the viewer, then as outside it: rack, VESKA module docking unless blocked,
        // standard drop.
        {.name = "VeskaLowboardInTheViewerDocksBeside", .klasse = klasse::VESKA_LOWBOARD, .treffer = klasse::VESKA_LOWBOARD,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "VeskaLowboardInTheViewerGoesOnWhenTheSideDockingDeclines", .klasse = klasse::VESKA_LOWBOARD,
         .treffer = klasse::VESKA_LOWBOARD, .seite = kDropOben, .ergebnis = Ergebnis::Angedockt, .ziel = kObenAuf,
         .viewer = true},
        {.name = "VeskaLowboardOnAVeskaRack", .klasse = klasse::VESKA_LOWBOARD, .treffer = klasse::VESKA_PO_GESTELL,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenMittig, .zonen = true},
        {.name = "VeskaLowboardBesideAVeskaLowboard", .klasse = klasse::VESKA_LOWBOARD, .treffer = klasse::VESKA_LOWBOARD,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "VeskaLowboardWithADockingDistanceSkipsModuleDocking", .klasse = klasse::VESKA_LOWBOARD,
         .treffer = klasse::VESKA_LOWBOARD, .eigenerAbstand = 0.5},
        {.name = "VeskaLowboardOnAHitWithADockingDistanceSkipsModuleDocking", .klasse = klasse::VESKA_LOWBOARD,
         .treffer = klasse::VESKA_LOWBOARD, .trefferAbstand = 1.0},
        {.name = "VeskaLowboardWithANegativeDistanceIsNotBlocked", .klasse = klasse::VESKA_LOWBOARD,
         .treffer = klasse::VESKA_LOWBOARD, .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben,
         .eigenerAbstand = -5.0},
        // VESKA open wall unit: rack, VESKA module docking (no docking block), standard drop.
        {.name = "VeskaOpenWallUnitOnAVeskaRack", .klasse = klasse::VESKA_HAENGEELEMENT_OFFEN, .treffer = klasse::VESKA_PO_GESTELL,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenMittig, .zonen = true},
        {.name = "VeskaOpenWallUnitDocksDespiteADockingDistance", .klasse = klasse::VESKA_HAENGEELEMENT_OFFEN,
         .treffer = klasse::VESKA_LOWBOARD, .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben,
         .eigenerAbstand = 0.5},
        {.name = "VeskaOpenWallUnitWithoutHit", .klasse = klasse::VESKA_HAENGEELEMENT_OFFEN},
        // FALVE: in the viewer only beside a neighbour (its own class, then the other FALVE class); otherwise the
        // standard drop alone.
        {.name = "FalveOpenElementInTheViewerBesideItsOwnClass", .klasse = klasse::FALVE_PO_OFFENES_ELEMENT, .treffer = klasse::FALVE_PO_OFFENES_ELEMENT,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "FalveOpenElementInTheViewerBesideASideboard", .klasse = klasse::FALVE_PO_OFFENES_ELEMENT, .treffer = klasse::FALVE_PO_SIDEBOARD,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "FalveOpenElementInTheViewerBesideAnythingElseIsRefused", .klasse = klasse::FALVE_PO_OFFENES_ELEMENT,
         .treffer = klasse::KORPUS, .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "FalveOpenElementOutsideTheViewerTakesTheStandardDrop", .klasse = klasse::FALVE_PO_OFFENES_ELEMENT,
         .treffer = klasse::FALVE_PO_OFFENES_ELEMENT},
        {.name = "FalveSideboardInTheViewerBesideItsOwnClass", .klasse = klasse::FALVE_PO_SIDEBOARD,
         .treffer = klasse::FALVE_PO_SIDEBOARD, .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "FalveSideboardInTheViewerBesideAnOpenElement", .klasse = klasse::FALVE_PO_SIDEBOARD, .treffer = klasse::FALVE_PO_OFFENES_ELEMENT,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "FalveSideboardInTheViewerWithoutNeighbourIsRefused", .klasse = klasse::FALVE_PO_SIDEBOARD,
         .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "FalveSideboardOutsideTheViewerTakesTheStandardDrop", .klasse = klasse::FALVE_PO_SIDEBOARD,
         .treffer = klasse::FALVE_PO_SIDEBOARD},
        // LUMBRA, PRAVEL and the table: side docking in the viewer, standard drop.
        {.name = "LumbraLowboardInTheViewerDocksBeside", .klasse = klasse::LUMBRA_LOWBOARD, .treffer = klasse::LUMBRA_LOWBOARD,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "LumbraLowboardInTheViewerGoesOnToTheStandardDrop", .klasse = klasse::LUMBRA_LOWBOARD,
         .treffer = klasse::LUMBRA_LOWBOARD, .seite = kDropOben, .viewer = true},
        {.name = "LumbraLowboardOutsideTheViewerTakesTheStandardDrop", .klasse = klasse::LUMBRA_LOWBOARD,
         .treffer = klasse::LUMBRA_LOWBOARD},
        {.name = "PravelLowboardInTheViewerDocksBeside", .klasse = klasse::PRAVEL_LOWBOARD, .treffer = klasse::PRAVEL_LOWBOARD,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "PravelLowboardOutsideTheViewerTakesTheStandardDrop", .klasse = klasse::PRAVEL_LOWBOARD,
         .treffer = klasse::PRAVEL_LOWBOARD},
        {.name = "TableInTheViewerDocksBeside", .klasse = klasse::TABLES_TISCH, .treffer = klasse::TABLES_TISCH,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "TableOutsideTheViewerTakesTheStandardDrop", .klasse = klasse::TABLES_TISCH, .treffer = klasse::TABLES_TISCH},
        // UVEN board: refused in the viewer; VESKA module docking unless blocked; standard drop.
        {.name = "UvenBoardInTheViewerIsRefused", .klasse = klasse::UVEN_UVENBOARD, .treffer = klasse::UVEN_UVENBOARD,
         .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "UvenBoardInTheViewerWithoutHitIsRefused", .klasse = klasse::UVEN_UVENBOARD,
         .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "UvenBoardBesideAUvenBoard", .klasse = klasse::UVEN_UVENBOARD, .treffer = klasse::UVEN_UVENBOARD,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "UvenBoardWithADockingDistanceTakesTheStandardDrop", .klasse = klasse::UVEN_UVENBOARD, .treffer = klasse::UVEN_UVENBOARD,
         .eigenerAbstand = 0.5},
        // UVEN lowboard: in the viewer only beside a UVEN board; otherwise VESKA module docking unless blocked,
        // standard drop.
        {.name = "UvenLowboardInTheViewerBesideAUvenBoard", .klasse = klasse::UVEN_LOWBOARD, .treffer = klasse::UVEN_UVENBOARD,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "UvenLowboardInTheViewerBesideAnythingElseIsRefused", .klasse = klasse::UVEN_LOWBOARD,
         .treffer = klasse::UVEN_LOWBOARD, .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "UvenLowboardBesideAUvenLowboard", .klasse = klasse::UVEN_LOWBOARD, .treffer = klasse::UVEN_LOWBOARD,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "UvenLowboardWithADockingDistanceTakesTheStandardDrop", .klasse = klasse::UVEN_LOWBOARD,
         .treffer = klasse::UVEN_LOWBOARD, .eigenerAbstand = 0.5},
        // MIRAL: VESKA rack, VESKA module docking unless blocked, standard drop. GRENT: VESKA rack, standard drop.
        {.name = "MiralLowboardOnAVeskaRack", .klasse = klasse::MIRAL_LOWBOARD, .treffer = klasse::VESKA_PO_GESTELL,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenMittig, .zonen = true},
        {.name = "MiralLowboardBesideAMiralLowboard", .klasse = klasse::MIRAL_LOWBOARD, .treffer = klasse::MIRAL_LOWBOARD,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "MiralLowboardOnAHitWithADockingDistance", .klasse = klasse::MIRAL_LOWBOARD, .treffer = klasse::MIRAL_LOWBOARD,
         .trefferAbstand = 1.0},
        {.name = "GrentLowboardOnAVeskaRack", .klasse = klasse::GRENT_LOWBOARD, .treffer = klasse::VESKA_PO_GESTELL,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenMittig, .zonen = true},
        {.name = "GrentLowboardBesideAGrentLowboardTakesTheStandardDrop", .klasse = klasse::GRENT_LOWBOARD,
         .treffer = klasse::GRENT_LOWBOARD},
        // Panel carcass: standard drop on a hit no docking accepts; raster docking; module docking; standard drop.
        {.name = "PanelCarcassOnAHitNoDockingAcceptsTakesTheStandardDrop", .klasse = klasse::BLENDENKORPUS,
         .treffer = HOST_CLASS_DROP_REFUSED},
        {.name = "PanelCarcassOnAHitNoDockingAcceptsWhenTheHostRefusesDocksInTheRaster",
         .klasse = klasse::BLENDENKORPUS, .treffer = HOST_CLASS_DROP_REFUSED, .ergebnis = Ergebnis::Angedockt,
         .ziel = kRechtsDanebenAufSockel, .hostVerweigert = true},
        {.name = "PanelCarcassBesideACarcassInTheRaster", .klasse = klasse::BLENDENKORPUS, .treffer = klasse::KORPUS,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDanebenAufSockel},
        {.name = "PanelCarcassOnAHitWithoutRasterDocksAsAModule", .klasse = klasse::BLENDENKORPUS, .treffer = klasse::KORPUS,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenMittig, .zonen = true, .trefferRaster = "R0"},
        {.name = "PanelCarcassOnAnUnknownSideTakesTheStandardDrop", .klasse = klasse::BLENDENKORPUS, .treffer = klasse::KORPUS,
         .seite = kDropUnbekannt},
        // Metal carcass, open carcass, display cabinet: standard drop on a hit no docking accepts; open raster
        // docking; raster docking onto open modules; module docking; standard drop.
        {.name = "OpenCarcassOnAHitNoDockingAcceptsTakesTheStandardDrop", .klasse = klasse::KORPUS_OFFEN,
         .treffer = HOST_CLASS_DROP_REFUSED},
        {.name = "OpenCarcassOnAHitNoDockingAcceptsWhenTheHostRefusesDocksInTheRaster", .klasse = klasse::KORPUS_OFFEN,
         .treffer = HOST_CLASS_DROP_REFUSED, .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben,
         .hostVerweigert = true},
        {.name = "OpenCarcassOnTopOfACarcassDocksAsAnOpenModule", .klasse = klasse::KORPUS_OFFEN, .treffer = klasse::KORPUS,
         .seite = kDropOben, .ergebnis = Ergebnis::Angedockt, .ziel = kObenAuf},
        {.name = "OpenCarcassOnTopOfAHitNoDockingAcceptsIsNotPlacedWhenTheHostRefuses", .klasse = klasse::KORPUS_OFFEN,
         .treffer = HOST_CLASS_DROP_REFUSED, .seite = kDropOben, .ergebnis = Ergebnis::NichtPlatziert,
         .hostVerweigert = true},
        {.name = "MetalCarcassBesideACarcassInTheOpenRaster", .klasse = klasse::KORPUS_METALL, .treffer = klasse::KORPUS,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "MetalCarcassOnTopOfACarcassDocksAsAnOpenModule", .klasse = klasse::KORPUS_METALL, .treffer = klasse::KORPUS,
         .seite = kDropOben, .ergebnis = Ergebnis::Angedockt, .ziel = kObenAuf},
        {.name = "MetalCarcassOnAHitNoDockingAcceptsTakesTheStandardDrop", .klasse = klasse::KORPUS_METALL,
         .treffer = HOST_CLASS_DROP_REFUSED},
        {.name = "DisplayCabinetOnTopOfACarcassDocksAsAnOpenModule", .klasse = klasse::VITRINE, .treffer = klasse::KORPUS,
         .seite = kDropOben, .ergebnis = Ergebnis::Angedockt, .ziel = kObenAuf},
        {.name = "DisplayCabinetWithoutHit", .klasse = klasse::VITRINE},
        // Carcass: module docking, standard drop.
        {.name = "CarcassBesideACarcass", .klasse = klasse::KORPUS, .treffer = klasse::KORPUS, .ergebnis = Ergebnis::Angedockt,
         .ziel = kRechtsDaneben},
        {.name = "CarcassOnAHitNoDockingAccepts", .klasse = klasse::KORPUS, .treffer = HOST_CLASS_DROP_REFUSED},
        // Board and plinth podium: align table, module docking, wall-unit drop, standard drop.
        {.name = "BoardOnAHitOfItsAlignTable", .klasse = klasse::BOARD, .treffer = klasse::KORPUS, .ergebnis = Ergebnis::Tabelle,
         .ziel = {1000, 500, 720}, .trefferModell = "K-900"},
        {.name = "BoardBesideAHitNotInItsAlignTable", .klasse = klasse::BOARD, .treffer = klasse::KORPUS,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .trefferModell = "K-450"},
        {.name = "BoardWithoutHitTakesTheWallUnitDrop", .klasse = klasse::BOARD, .ergebnis = Ergebnis::Wandelement,
         .elementHoehe = 700.0},
        {.name = "BoardWithoutHitWhenTheHostRefusesIsNotPlaced", .klasse = klasse::BOARD,
         .ergebnis = Ergebnis::NichtPlatziert, .hostVerweigert = true},
        {.name = "PlinthPodiumOnAHitOfItsAlignTable", .klasse = klasse::SOCKELPODEST, .treffer = klasse::KORPUS,
         .ergebnis = Ergebnis::Tabelle, .ziel = {1000, 500, 720}, .trefferModell = "K-900"},
        {.name = "PlinthPodiumWithoutHitTakesTheWallUnitDrop", .klasse = klasse::SOCKELPODEST,
         .ergebnis = Ergebnis::Wandelement, .elementHoehe = 700.0},
    };
    return faelle;
}

class DropChainTest : public DropTest, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        DropTest::SetUp();
        LoadCatalogue(kAusrichtKatalog);
    }

    static CPO_QV* Szene(const Fall& f, CPO_QV*& treffer) {
        const QvPoint3 ort{kElementOrt.x, kElementOrt.y, f.elementHoehe};
        CPO_QV* element = Element(f.klasse, f.elementMasse, ort);
        element->AddString(HOST_ID_PROGRAM, "BRD", true);  // the program whose align table the catalogue has
        if (f.projektor) element->F_SL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, 1);
        if (f.zonen) element->AddLong(HOST_ID_PLACER_TYPE, 0, true);
        if (f.eigenerAbstand != 0.0) element->AddDouble(HOST_ID_DOCK_DISTANCE_RIGHT, f.eigenerAbstand, true);
        treffer = f.treffer != 0 ? TrefferSzene(f) : nullptr;
        Viewer(f.viewer);
        Host().SetHostDropsRefuse(f.hostVerweigert);
        return element;
    }

    static CPO_QV* TrefferSzene(const Fall& f) {
        CPO_QV* treffer = Treffer(f.treffer, f.trefferMasse);
        if (f.trefferAbstand != 0.0) treffer->AddDouble(HOST_ID_DOCK_DISTANCE_LEFT, f.trefferAbstand, true);
        if (f.trefferRaster != nullptr) treffer->F_SS(FN_ZELVARO_RASTERHOEHE_S, f.trefferRaster);
        if (f.trefferModell != nullptr) treffer->AddString(HOST_ID_ARTICLE, f.trefferModell, true);
        return treffer;
    }
};

TEST_P(DropChainTest, TheFirstStepThatPlacesTheElementWinsAndLaterStepsAreNotTried) {
    // Only the aligners move the element here; the lowboards' own passes would set them on their plinths.
    const OhneLowboardablauf ohneAblauf;
    const Fall& f = GetParam();
    CPO_QV* treffer = nullptr;
    CPO_QV* element = Szene(f, treffer);
    const QvPoint3 vorher = element->GetP1w();
    const QvLong runs = Runs(element);

    const bool platziert = Drop(element, treffer, f.seite, f.zonen ? kPickMitte : QvPoint3());

    EXPECT_EQ(platziert, f.ergebnis != Ergebnis::NichtPlatziert);
    switch (f.ergebnis) {
        case Ergebnis::Angedockt:
            ExpectAt(element, f.ziel, 0.0);
            EXPECT_EQ(Runs(element), runs + 1) << "an aligner evaluates the element it placed";
            break;
        case Ergebnis::Losgelassen:
            ExpectAt(element, kLoslassOrt, kLoslassDrehung);
            EXPECT_EQ(Runs(element), runs);
            break;
        case Ergebnis::Wandelement:
            ExpectAt(element, {kLoslassOrt.x, kLoslassOrt.y, f.elementHoehe}, kLoslassDrehung);
            EXPECT_EQ(Runs(element), runs);
            break;
        case Ergebnis::Tabelle:
            ExpectAt(element, f.ziel, 0.0);
            EXPECT_EQ(Runs(element), runs);
            break;
        case Ergebnis::NichtPlatziert:
            ExpectAt(element, vorher, 0.0);
            EXPECT_EQ(Runs(element), runs);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, DropChainTest, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// The classes whose drop is the standard drop alone: no docking even beside an element that every module docking
// accepts, and nothing placed when the host refuses.
struct NurStandard {
    const char* name;
    QvLong klasse;
};

void PrintTo(const NurStandard& c, std::ostream* os) { *os << c.name; }

class StandardDropOnlyTest : public DropTest, public ::testing::WithParamInterface<NurStandard> {};

TEST_P(StandardDropOnlyTest, TheStandardDropPlacesTheElementAndNothingElseIsTried) {
    CPO_QV* element = Element(GetParam().klasse);
    CPO_QV* treffer = Treffer(klasse::KORPUS);
    EXPECT_TRUE(Drop(element, treffer, kDropRechts));
    ExpectAt(element, kLoslassOrt, kLoslassDrehung);

    Host().SetHostDropsRefuse(true);
    CPO_QV* zweites = Element(GetParam().klasse);
    EXPECT_FALSE(Drop(zweites, treffer, kDropRechts));
    ExpectAt(zweites, kElementOrt, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, StandardDropOnlyTest,
    ::testing::Values(NurStandard{"OrvikOemLowboard", klasse::ORVIK_OEM_PO_LOWBOARD}, NurStandard{"SelkaOemLowboard", klasse::SELKA_OEM_PO_LOWBOARD},
                      NurStandard{"MurenOemSideboard", klasse::MUREN_OEM_PO_SIDEBOARD}, NurStandard{"PirkoOemCabinet", klasse::PIRKO_OEM_PO_SCHRANK},
                      NurStandard{"VarneOemSideboard", klasse::VARNE_OEM_PO_SIDEBOARD}, NurStandard{"KesmoOemTable", klasse::KESMO_OEM_PO_TABLE},
                      NurStandard{"DoranOrvikLowboard", klasse::DORAN_ORVIK_PO_LOWBOARD}, NurStandard{"DoranSelkaLowboard", klasse::DORAN_SELKA_PO_LOWBOARD},
                      NurStandard{"DoranMurenLowboard", klasse::DORAN_MUREN_PO_LOWBOARD}, NurStandard{"DoranPirkoCabinet", klasse::DORAN_PIRKO_PO_SCHRANK},
                      NurStandard{"DoranVarneSideboard", klasse::DORAN_VARNE_PO_SIDEBOARD}, NurStandard{"DoranTolkeLowboard", klasse::DORAN_TOLKE_PO_LOWBOARD},
                      NurStandard{"DoranKesmoTable", klasse::DORAN_KESMO_PO_TABLE}, NurStandard{"DoranLiftElement", klasse::DORAN_LIFTS_ELEMENT},
                      NurStandard{"DrofDesk", klasse::DROF_PO_SCHREIBTISCH}, NurStandard{"OemxWallUnit", klasse::OEMX_PO_HAENGEELEMENT},
                      NurStandard{"OemxLowboard", klasse::OEMX_PO_LOWBOARD}, NurStandard{"OemxSideboard", klasse::OEMX_PO_SIDEBOARD},
                      NurStandard{"OemxTable", klasse::OEMX_PO_TISCH}, NurStandard{"ProjectLowboard", klasse::PROJECT_PO_LOWBOARD},
                      NurStandard{"QeltaStand", klasse::QELTA_PO_STAND}, NurStandard{"ZantoStand", klasse::ZANTO_PO_STAND},
                      NurStandard{"NivraStand", klasse::NIVRA_PO_STAND}, NurStandard{"PlomiStand", klasse::PLOMI_PO_STAND},
                      NurStandard{"KrellStand", klasse::KRELL_PO_STAND}, NurStandard{"SpeakerStand", klasse::SPKR_PO_STAND},
                      NurStandard{"HifiRack", klasse::HIFI_PO_RACK}, NurStandard{"VompCarcass", klasse::VOMP_PO_KORPUS}),
    [](const ::testing::TestParamInfo<NurStandard>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drop_test
