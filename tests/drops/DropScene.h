// Scenes for the drop handlers: the product library loaded into the stand-in, a dropped element and the element it
// is dropped on made through the library's factory, the drop replayed through the host's drop event with the
// element released at a pose of its own (so that the host's standard drop is seen: it puts the element there), and
// the element's pose and evaluations afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "tests/support/Scene.h"

namespace drop_test {

// Product classes.
inline constexpr QvLong kKorpus = klasse::KORPUS;
inline constexpr QvLong kSockelpodest = klasse::SOCKELPODEST;
inline constexpr QvLong kBoard = klasse::BOARD;
inline constexpr QvLong kBlendenkorpus = klasse::BLENDENKORPUS;
inline constexpr QvLong kKorpusOffen = klasse::KORPUS_OFFEN;
inline constexpr QvLong kKorpusMetall = klasse::KORPUS_METALL;
inline constexpr QvLong kVitrine = klasse::VITRINE;
inline constexpr QvLong kPoAbdeckplatte = klasse::PO_ABDECKPLATTE;
inline constexpr QvLong kTarvoLowboard = klasse::TARVO_LOWBOARD;
inline constexpr QvLong kTarvoHaengeelement = klasse::TARVO_HAENGEELEMENT;
inline constexpr QvLong kTarvoAufsatz = klasse::TARVO_AUFSATZELEMENT;
inline constexpr QvLong kTarvoAbdeckplatte = klasse::TARVO_PO_ABDECKPLATTE;
inline constexpr QvLong kTarvoGestell = klasse::TARVO_PO_GESTELL;
inline constexpr QvLong kVeskaLowboard = klasse::VESKA_LOWBOARD;
inline constexpr QvLong kVeskaHaengeelementOffen = klasse::VESKA_HAENGEELEMENT_OFFEN;
inline constexpr QvLong kVeskaGestell = klasse::VESKA_PO_GESTELL;
inline constexpr QvLong kTablesTisch = klasse::TABLES_TISCH;
inline constexpr QvLong kLumbraLowboard = klasse::LUMBRA_LOWBOARD;
inline constexpr QvLong kPravelLowboard = klasse::PRAVEL_LOWBOARD;
inline constexpr QvLong kGrentLowboard = klasse::GRENT_LOWBOARD;
inline constexpr QvLong kUvenboard = klasse::UVEN_UVENBOARD;
inline constexpr QvLong kUvenLowboard = klasse::UVEN_LOWBOARD;
inline constexpr QvLong kMiralLowboard = klasse::MIRAL_LOWBOARD;
inline constexpr QvLong kFalveSideboard = klasse::FALVE_PO_SIDEBOARD;
inline constexpr QvLong kFalveOffen = klasse::FALVE_PO_OFFENES_ELEMENT;
// A host object no module docking accepts as a hit.
inline constexpr QvLong kNichtAusrichtbar = 90013;

// Drop sides; a side the aligners do not know.
inline constexpr QvLong kLinks = 4;
inline constexpr QvLong kRechts = 8;
inline constexpr QvLong kOben = 16;
inline constexpr QvLong kUnbekannt = 2048;

// Set-up flags: edge feet, castors, feet, bridge, blades, default foot finish.
inline constexpr QvLong kKantenfuss = 7900834;
inline constexpr QvLong kRollen = 7900736;
inline constexpr QvLong kFuesse = 7900758;
inline constexpr QvLong kBruecke = 7900803;
inline constexpr QvLong kKufen = 7900893;
inline constexpr QvLong kFussfarbe = 7900894;
// The long the lowboard lines set when their drop starts.
inline constexpr QvLong kAbwurfmarke = 21219;

// The hit stands here, unturned, 1200 wide, 450 deep, 400 high; the dropped element, 600 x 450 x 400, away from it.
inline const QvPoint3 kTrefferOrt{1000.0, 500.0, 0.0};
inline const QvPoint3 kTrefferMasse{1200.0, 450.0, 400.0};
inline const QvPoint3 kElementOrt{5000.0, 5000.0, 0.0};
inline const QvPoint3 kElementMasse{600.0, 450.0, 400.0};
// Where the user lets go of the element, and its turn there: the host's standard drop puts it there.
inline const QvPoint3 kLoslassOrt{3000.0, -2000.0, 0.0};
inline constexpr double kLoslassDrehung = 30.0;

// Where a docking puts the element's origin in the world (the hit's frame shifted by kTrefferOrt): beside the hit on
// its right or left, on top of it flush left, on top of it centred (a pick in the middle of the hit's width).
inline const QvPoint3 kRechtsDaneben{2200.0, 500.0, 0.0};
inline const QvPoint3 kLinksDaneben{400.0, 500.0, 0.0};
inline const QvPoint3 kObenAuf{1000.0, 500.0, 400.0};
inline const QvPoint3 kObenMittig{1300.0, 500.0, 400.0};
// A pick in the middle of the hit's width at half its height: docking by pick zones puts the element on top of the
// hit centred, module docking of the lowboard lines beside it on the left.
inline const QvPoint3 kPickMitte{600.0, 0.0, 200.0};

class DropTest : public atrivo::test::SceneTest {
protected:
    // An element of the class; a dropped element docks by the drop side (placer type 1) unless told otherwise.
    static CPO_QV* Element(QvLong classId, QvPoint3 dim = kElementMasse, QvPoint3 pos = kElementOrt) {
        return Place(classId).Dim(dim).At(pos).Long(HOST_ID_PLACER_TYPE, 1);
    }

    // The element dropped on: at kTrefferOrt.
    static CPO_QV* Treffer(QvLong classId, QvPoint3 dim = kTrefferMasse) { return Element(classId, dim, kTrefferOrt); }

    // The drop event, the element let go of at kLoslassOrt turned by kLoslassDrehung.
    static bool Drop(CPO_QV* element, CPO_QV* hit, QvLong side, QvPoint3 pick = {}) {
        return Host().Drop(element, hit, side, pick, 0, kLoslassOrt, kLoslassDrehung);
    }
};

using atrivo::test::ExpectAt;

}  // namespace drop_test
