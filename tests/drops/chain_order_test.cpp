// The drop chain of every overriding class, one scene per step that should win: the element ends where that step
// puts it (beside or on the hit, at the pose the user let go of it for the host's standard drop, at the align
// table's place), so the steps before it did not place it and the steps after it were not tried; a refusal or a
// chain that places nothing returns false and leaves the element where it stood.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/drops/DropScene.h"

namespace drop_test {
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
    QvLong seite = kRechts;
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
        {.name = "TarvoLowboardProjectorElementTakesTheStandardDropFirst", .klasse = kTarvoLowboard,
         .treffer = kTarvoLowboard, .projektor = true},
        {.name = "TarvoLowboardProjectorElementWhoseStandardDropFailsRunsTheWholeChain", .klasse = kTarvoLowboard,
         .treffer = kTarvoLowboard, .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .hostVerweigert = true,
         .projektor = true},
        {.name = "TarvoLowboardOnATopUnitInTheViewerIsRefused", .klasse = kTarvoLowboard, .treffer = kTarvoAufsatz,
         .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "TarvoLowboardOnATopUnitOutsideTheViewerDocksAsAModule", .klasse = kTarvoLowboard,
         .treffer = kTarvoAufsatz, .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "TarvoLowboardOnATarvoRackGoesOnTheRack", .klasse = kTarvoLowboard, .treffer = kTarvoGestell,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenMittig, .zonen = true},
        {.name = "TarvoLowboardBesideATarvoLowboard", .klasse = kTarvoLowboard, .treffer = kTarvoLowboard,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "TarvoLowboardWithoutHit", .klasse = kTarvoLowboard},
        {.name = "TarvoLowboardWithoutHitWhenTheHostRefuses", .klasse = kTarvoLowboard,
         .ergebnis = Ergebnis::NichtPlatziert, .hostVerweigert = true},
        // TARVO wall unit: rack, TARVO module docking, standard drop.
        {.name = "TarvoWallUnitOnATarvoRack", .klasse = kTarvoHaengeelement, .treffer = kTarvoGestell,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenMittig, .zonen = true},
        {.name = "TarvoWallUnitBesideATarvoLowboard", .klasse = kTarvoHaengeelement, .treffer = kTarvoLowboard,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "TarvoWallUnitWithoutHit", .klasse = kTarvoHaengeelement},
        // TARVO top unit: top unit as hit refused in the viewer; top-unit docking; otherwise refused in the viewer;
        // module docking; standard drop.
        {.name = "TarvoTopUnitOnATopUnitInTheViewerIsRefused", .klasse = kTarvoAufsatz, .treffer = kTarvoAufsatz,
         .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "TarvoTopUnitInTheViewerGoesOntoALowboardOfItsSize", .klasse = kTarvoAufsatz,
         .treffer = kTarvoLowboard, .ergebnis = Ergebnis::Angedockt, .ziel = {1000, 500, 400}, .viewer = true,
         .trefferMasse = kElementMasse},
        {.name = "TarvoTopUnitInTheViewerOnAnyOtherHitIsRefused", .klasse = kTarvoAufsatz, .treffer = kKorpus,
         .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "TarvoTopUnitOfAnotherDepthDocksBesideByTheTopUnitDocking", .klasse = kTarvoAufsatz,
         .treffer = kTarvoLowboard, .seite = kOben, .ergebnis = Ergebnis::Angedockt, .ziel = {400, 600, 0},
         .elementMasse = {600, 350, 400}},
        {.name = "TarvoTopUnitWithoutHit", .klasse = kTarvoAufsatz},
        // Cover plates: on a carcass, beside a cover plate, standard drop.
        {.name = "TarvoCoverPlateOnACarcass", .klasse = kTarvoAbdeckplatte, .treffer = kKorpus,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenAuf},
        {.name = "TarvoCoverPlateBesideACoverPlate", .klasse = kTarvoAbdeckplatte, .treffer = kPoAbdeckplatte,
         .ergebnis = Ergebnis::Angedockt, .ziel = kLinksDaneben},
        {.name = "TarvoCoverPlateOnALowboard", .klasse = kTarvoAbdeckplatte, .treffer = kTarvoLowboard},
        {.name = "CoverPlateOnACarcass", .klasse = kPoAbdeckplatte, .treffer = kKorpus,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenAuf},
        {.name = "CoverPlateBesideACoverPlate", .klasse = kPoAbdeckplatte, .treffer = kPoAbdeckplatte,
         .ergebnis = Ergebnis::Angedockt, .ziel = kLinksDaneben},
        {.name = "CoverPlateWithoutHit", .klasse = kPoAbdeckplatte},
        // Racks: at the element, standard drop.
        {.name = "TarvoRackBesideACarcass", .klasse = kTarvoGestell, .treffer = kKorpus,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "TarvoRackOnAHitNoDockingAccepts", .klasse = kTarvoGestell, .treffer = kNichtAusrichtbar},
        {.name = "VeskaRackBesideACarcass", .klasse = kVeskaGestell, .treffer = kKorpus,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "VeskaRackWithoutHit", .klasse = kVeskaGestell},
        // VESKA lowboard: side docking in the viewer, then as outside it: rack, VESKA module docking unless blocked,
        // standard drop.
        {.name = "VeskaLowboardInTheViewerDocksBeside", .klasse = kVeskaLowboard, .treffer = kVeskaLowboard,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "VeskaLowboardInTheViewerGoesOnWhenTheSideDockingDeclines", .klasse = kVeskaLowboard,
         .treffer = kVeskaLowboard, .seite = kOben, .ergebnis = Ergebnis::Angedockt, .ziel = kObenAuf,
         .viewer = true},
        {.name = "VeskaLowboardOnAVeskaRack", .klasse = kVeskaLowboard, .treffer = kVeskaGestell,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenMittig, .zonen = true},
        {.name = "VeskaLowboardBesideAVeskaLowboard", .klasse = kVeskaLowboard, .treffer = kVeskaLowboard,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "VeskaLowboardWithADockingDistanceSkipsModuleDocking", .klasse = kVeskaLowboard,
         .treffer = kVeskaLowboard, .eigenerAbstand = 0.5},
        {.name = "VeskaLowboardOnAHitWithADockingDistanceSkipsModuleDocking", .klasse = kVeskaLowboard,
         .treffer = kVeskaLowboard, .trefferAbstand = 1.0},
        {.name = "VeskaLowboardWithANegativeDistanceIsNotBlocked", .klasse = kVeskaLowboard,
         .treffer = kVeskaLowboard, .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben,
         .eigenerAbstand = -5.0},
        // VESKA open wall unit: rack, VESKA module docking (no docking block), standard drop.
        {.name = "VeskaOpenWallUnitOnAVeskaRack", .klasse = kVeskaHaengeelementOffen, .treffer = kVeskaGestell,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenMittig, .zonen = true},
        {.name = "VeskaOpenWallUnitDocksDespiteADockingDistance", .klasse = kVeskaHaengeelementOffen,
         .treffer = kVeskaLowboard, .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben,
         .eigenerAbstand = 0.5},
        {.name = "VeskaOpenWallUnitWithoutHit", .klasse = kVeskaHaengeelementOffen},
        // FALVE: in the viewer only beside a neighbour (its own class, then the other FALVE class); otherwise the
        // standard drop alone.
        {.name = "FalveOpenElementInTheViewerBesideItsOwnClass", .klasse = kFalveOffen, .treffer = kFalveOffen,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "FalveOpenElementInTheViewerBesideASideboard", .klasse = kFalveOffen, .treffer = kFalveSideboard,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "FalveOpenElementInTheViewerBesideAnythingElseIsRefused", .klasse = kFalveOffen,
         .treffer = kKorpus, .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "FalveOpenElementOutsideTheViewerTakesTheStandardDrop", .klasse = kFalveOffen,
         .treffer = kFalveOffen},
        {.name = "FalveSideboardInTheViewerBesideItsOwnClass", .klasse = kFalveSideboard,
         .treffer = kFalveSideboard, .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "FalveSideboardInTheViewerBesideAnOpenElement", .klasse = kFalveSideboard, .treffer = kFalveOffen,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "FalveSideboardInTheViewerWithoutNeighbourIsRefused", .klasse = kFalveSideboard,
         .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "FalveSideboardOutsideTheViewerTakesTheStandardDrop", .klasse = kFalveSideboard,
         .treffer = kFalveSideboard},
        // LUMBRA, PRAVEL and the table: side docking in the viewer, standard drop.
        {.name = "LumbraLowboardInTheViewerDocksBeside", .klasse = kLumbraLowboard, .treffer = kLumbraLowboard,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "LumbraLowboardInTheViewerGoesOnToTheStandardDrop", .klasse = kLumbraLowboard,
         .treffer = kLumbraLowboard, .seite = kOben, .viewer = true},
        {.name = "LumbraLowboardOutsideTheViewerTakesTheStandardDrop", .klasse = kLumbraLowboard,
         .treffer = kLumbraLowboard},
        {.name = "PravelLowboardInTheViewerDocksBeside", .klasse = kPravelLowboard, .treffer = kPravelLowboard,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "PravelLowboardOutsideTheViewerTakesTheStandardDrop", .klasse = kPravelLowboard,
         .treffer = kPravelLowboard},
        {.name = "TableInTheViewerDocksBeside", .klasse = kTablesTisch, .treffer = kTablesTisch,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "TableOutsideTheViewerTakesTheStandardDrop", .klasse = kTablesTisch, .treffer = kTablesTisch},
        // UVEN board: refused in the viewer; VESKA module docking unless blocked; standard drop.
        {.name = "UvenBoardInTheViewerIsRefused", .klasse = kUvenboard, .treffer = kUvenboard,
         .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "UvenBoardInTheViewerWithoutHitIsRefused", .klasse = kUvenboard,
         .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "UvenBoardBesideAUvenBoard", .klasse = kUvenboard, .treffer = kUvenboard,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "UvenBoardWithADockingDistanceTakesTheStandardDrop", .klasse = kUvenboard, .treffer = kUvenboard,
         .eigenerAbstand = 0.5},
        // UVEN lowboard: in the viewer only beside a UVEN board; otherwise VESKA module docking unless blocked,
        // standard drop.
        {.name = "UvenLowboardInTheViewerBesideAUvenBoard", .klasse = kUvenLowboard, .treffer = kUvenboard,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .viewer = true},
        {.name = "UvenLowboardInTheViewerBesideAnythingElseIsRefused", .klasse = kUvenLowboard,
         .treffer = kUvenLowboard, .ergebnis = Ergebnis::NichtPlatziert, .viewer = true},
        {.name = "UvenLowboardBesideAUvenLowboard", .klasse = kUvenLowboard, .treffer = kUvenLowboard,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "UvenLowboardWithADockingDistanceTakesTheStandardDrop", .klasse = kUvenLowboard,
         .treffer = kUvenLowboard, .eigenerAbstand = 0.5},
        // MIRAL: VESKA rack, VESKA module docking unless blocked, standard drop. GRENT: VESKA rack, standard drop.
        {.name = "MiralLowboardOnAVeskaRack", .klasse = kMiralLowboard, .treffer = kVeskaGestell,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenMittig, .zonen = true},
        {.name = "MiralLowboardBesideAMiralLowboard", .klasse = kMiralLowboard, .treffer = kMiralLowboard,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "MiralLowboardOnAHitWithADockingDistance", .klasse = kMiralLowboard, .treffer = kMiralLowboard,
         .trefferAbstand = 1.0},
        {.name = "GrentLowboardOnAVeskaRack", .klasse = kGrentLowboard, .treffer = kVeskaGestell,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenMittig, .zonen = true},
        {.name = "GrentLowboardBesideAGrentLowboardTakesTheStandardDrop", .klasse = kGrentLowboard,
         .treffer = kGrentLowboard},
        // Panel carcass: standard drop on a hit no docking accepts; raster docking; module docking; standard drop.
        {.name = "PanelCarcassOnAHitNoDockingAcceptsTakesTheStandardDrop", .klasse = kBlendenkorpus,
         .treffer = kNichtAusrichtbar},
        {.name = "PanelCarcassOnAHitNoDockingAcceptsWhenTheHostRefusesDocksInTheRaster",
         .klasse = kBlendenkorpus, .treffer = kNichtAusrichtbar, .ergebnis = Ergebnis::Angedockt,
         .ziel = kRechtsDaneben, .hostVerweigert = true},
        {.name = "PanelCarcassBesideACarcassInTheRaster", .klasse = kBlendenkorpus, .treffer = kKorpus,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "PanelCarcassOnAHitWithoutRasterDocksAsAModule", .klasse = kBlendenkorpus, .treffer = kKorpus,
         .ergebnis = Ergebnis::Angedockt, .ziel = kObenMittig, .zonen = true, .trefferRaster = "R0"},
        {.name = "PanelCarcassOnAnUnknownSideTakesTheStandardDrop", .klasse = kBlendenkorpus, .treffer = kKorpus,
         .seite = kUnbekannt},
        // Metal carcass, open carcass, display cabinet: standard drop on a hit no docking accepts; open raster
        // docking; raster docking onto open modules; module docking; standard drop.
        {.name = "OpenCarcassOnAHitNoDockingAcceptsTakesTheStandardDrop", .klasse = kKorpusOffen,
         .treffer = kNichtAusrichtbar},
        {.name = "OpenCarcassOnAHitNoDockingAcceptsWhenTheHostRefusesDocksInTheRaster", .klasse = kKorpusOffen,
         .treffer = kNichtAusrichtbar, .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben,
         .hostVerweigert = true},
        {.name = "OpenCarcassOnTopOfACarcassDocksAsAnOpenModule", .klasse = kKorpusOffen, .treffer = kKorpus,
         .seite = kOben, .ergebnis = Ergebnis::Angedockt, .ziel = kObenAuf},
        {.name = "OpenCarcassOnTopOfAHitNoDockingAcceptsIsNotPlacedWhenTheHostRefuses", .klasse = kKorpusOffen,
         .treffer = kNichtAusrichtbar, .seite = kOben, .ergebnis = Ergebnis::NichtPlatziert,
         .hostVerweigert = true},
        {.name = "MetalCarcassBesideACarcassInTheOpenRaster", .klasse = kKorpusMetall, .treffer = kKorpus,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben},
        {.name = "MetalCarcassOnTopOfACarcassDocksAsAnOpenModule", .klasse = kKorpusMetall, .treffer = kKorpus,
         .seite = kOben, .ergebnis = Ergebnis::Angedockt, .ziel = kObenAuf},
        {.name = "MetalCarcassOnAHitNoDockingAcceptsTakesTheStandardDrop", .klasse = kKorpusMetall,
         .treffer = kNichtAusrichtbar},
        {.name = "DisplayCabinetOnTopOfACarcassDocksAsAnOpenModule", .klasse = kVitrine, .treffer = kKorpus,
         .seite = kOben, .ergebnis = Ergebnis::Angedockt, .ziel = kObenAuf},
        {.name = "DisplayCabinetWithoutHit", .klasse = kVitrine},
        // Carcass: module docking, standard drop.
        {.name = "CarcassBesideACarcass", .klasse = kKorpus, .treffer = kKorpus, .ergebnis = Ergebnis::Angedockt,
         .ziel = kRechtsDaneben},
        {.name = "CarcassOnAHitNoDockingAccepts", .klasse = kKorpus, .treffer = kNichtAusrichtbar},
        // Board and plinth podium: align table, module docking, wall-unit drop, standard drop.
        {.name = "BoardOnAHitOfItsAlignTable", .klasse = kBoard, .treffer = kKorpus, .ergebnis = Ergebnis::Tabelle,
         .ziel = {1000, 500, 720}, .trefferModell = "K-900"},
        {.name = "BoardBesideAHitNotInItsAlignTable", .klasse = kBoard, .treffer = kKorpus,
         .ergebnis = Ergebnis::Angedockt, .ziel = kRechtsDaneben, .trefferModell = "K-450"},
        {.name = "BoardWithoutHitTakesTheWallUnitDrop", .klasse = kBoard, .ergebnis = Ergebnis::Wandelement,
         .elementHoehe = 700.0},
        {.name = "BoardWithoutHitWhenTheHostRefusesIsNotPlaced", .klasse = kBoard,
         .ergebnis = Ergebnis::NichtPlatziert, .hostVerweigert = true},
        {.name = "PlinthPodiumOnAHitOfItsAlignTable", .klasse = kSockelpodest, .treffer = kKorpus,
         .ergebnis = Ergebnis::Tabelle, .ziel = {1000, 500, 720}, .trefferModell = "K-900"},
        {.name = "PlinthPodiumWithoutHitTakesTheWallUnitDrop", .klasse = kSockelpodest,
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
    CPO_QV* treffer = Treffer(kKorpus);
    EXPECT_TRUE(Drop(element, treffer, kRechts));
    ExpectAt(element, kLoslassOrt, kLoslassDrehung);

    Host().SetHostDropsRefuse(true);
    CPO_QV* zweites = Element(GetParam().klasse);
    EXPECT_FALSE(Drop(zweites, treffer, kRechts));
    ExpectAt(zweites, kElementOrt, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, StandardDropOnlyTest,
    ::testing::Values(NurStandard{"OrvikOemLowboard", 7900273}, NurStandard{"SelkaOemLowboard", 7900274},
                      NurStandard{"MurenOemSideboard", 7900269}, NurStandard{"PirkoOemCabinet", 7900270},
                      NurStandard{"VarneOemSideboard", 7900271}, NurStandard{"KesmoOemTable", 7900272},
                      NurStandard{"DoranOrvikLowboard", 7900216}, NurStandard{"DoranSelkaLowboard", 7900217},
                      NurStandard{"DoranMurenLowboard", 7900218}, NurStandard{"DoranPirkoCabinet", 7900219},
                      NurStandard{"DoranVarneSideboard", 7900268}, NurStandard{"DoranTolkeLowboard", 7900226},
                      NurStandard{"DoranKesmoTable", 7900220}, NurStandard{"DoranLiftElement", 7900266},
                      NurStandard{"DrofDesk", 7900198}, NurStandard{"OemxWallUnit", 7900261},
                      NurStandard{"OemxLowboard", 7900260}, NurStandard{"OemxSideboard", 7900259},
                      NurStandard{"OemxTable", 7900262}, NurStandard{"ProjectLowboard", 7900276},
                      NurStandard{"QeltaStand", 7900209}, NurStandard{"ZantoStand", 7900213},
                      NurStandard{"NivraStand", 7900242}, NurStandard{"PlomiStand", 7900214},
                      NurStandard{"KrellStand", 7900212}, NurStandard{"SpeakerStand", 7900241},
                      NurStandard{"HifiRack", 7900239}, NurStandard{"VompCarcass", 7900238}),
    [](const ::testing::TestParamInfo<NurStandard>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drop_test
