// Scenes for the drop handlers: the product library loaded into the stand-in, a dropped element and the element it
// is dropped on made through the library's factory, the drop replayed through the host's drop event with the
// element released at a pose of its own (so that the host's standard drop is seen: it puts the element there), and
// the element's pose and evaluations afterwards.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "tests/frame/PluginAccess.h"
#include "tests/support/StandInFixture.h"

inline void PrintTo(const QvPoint3& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ", " << p.z << ")"; }

namespace drop_test {

// Product classes.
inline constexpr QvLong kKorpus = 7900100;
inline constexpr QvLong kSockelpodest = 7900103;
inline constexpr QvLong kBoard = 7900104;
inline constexpr QvLong kBlendenkorpus = 7900112;
inline constexpr QvLong kKorpusOffen = 7900114;
inline constexpr QvLong kKorpusMetall = 7900129;
inline constexpr QvLong kVitrine = 7900130;
inline constexpr QvLong kPoAbdeckplatte = 7900135;
inline constexpr QvLong kTarvoLowboard = 7900141;
inline constexpr QvLong kTarvoHaengeelement = 7900142;
inline constexpr QvLong kTarvoAufsatz = 7900143;
inline constexpr QvLong kTarvoAbdeckplatte = 7900144;
inline constexpr QvLong kTarvoGestell = 7900149;
inline constexpr QvLong kVeskaLowboard = 7900155;
inline constexpr QvLong kVeskaHaengeelementOffen = 7900160;
inline constexpr QvLong kVeskaGestell = 7900162;
inline constexpr QvLong kTablesTisch = 7900174;
inline constexpr QvLong kLumbraLowboard = 7900177;
inline constexpr QvLong kPravelLowboard = 7900178;
inline constexpr QvLong kGrentLowboard = 7900179;
inline constexpr QvLong kUvenboard = 7900180;
inline constexpr QvLong kUvenLowboard = 7900181;
inline constexpr QvLong kMiralLowboard = 7900207;
inline constexpr QvLong kFalveSideboard = 7900228;
inline constexpr QvLong kFalveOffen = 7900233;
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

class DropTest : public atrivo::test::StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        ASSERT_NE(frame_test::Plugin().createInstance, nullptr);
    }

    // An element of the class; a dropped element docks by the drop side (placer type 1) unless told otherwise.
    static CPO_QV* Element(QvLong classId, QvPoint3 dim = kElementMasse, QvPoint3 pos = kElementOrt) {
        CPO_QV* obj = PlaceBox({.classId = classId, .dim = dim, .pos = pos});
        EXPECT_NE(obj, nullptr) << "class " << classId;
        if (obj != nullptr) obj->AddLong(HOST_ID_PLACER_TYPE, 1, true);
        return obj;
    }

    // The element dropped on: at kTrefferOrt.
    static CPO_QV* Treffer(QvLong classId, QvPoint3 dim = kTrefferMasse) { return Element(classId, dim, kTrefferOrt); }

    // The drop event, the element let go of at kLoslassOrt turned by kLoslassDrehung.
    static bool Drop(CPO_QV* element, CPO_QV* hit, QvLong side, QvPoint3 pick = {}) {
        return Host().Drop(element, hit, side, pick, 0, kLoslassOrt, kLoslassDrehung);
    }

    static void Viewer(bool on) { Host().SetEditionMode(on ? 1 : 0); }

    static QvLong Runs(const CPO_QV* obj) { return obj->RunCounterGetRunCounterThisSession(); }
};

inline void ExpectAt(const CPO_QV* obj, QvPoint3 p1w, double rotZ) {
    const QvPoint3 at = obj->GetP1w();
    EXPECT_NEAR(at.x, p1w.x, 1e-6) << "P1w " << ::testing::PrintToString(at);
    EXPECT_NEAR(at.y, p1w.y, 1e-6) << "P1w " << ::testing::PrintToString(at);
    EXPECT_NEAR(at.z, p1w.z, 1e-6) << "P1w " << ::testing::PrintToString(at);
    EXPECT_NEAR(obj->GetRotZ(), rotZ, 1e-9);
}

}  // namespace drop_test
