// Scenes for the aligners: the product library loaded into the stand-in, elements made through its factory, host
// objects as hits, the drop state a mouse event leaves (hit, drop side, pick point, placer type), and the pose of
// the dropped element with its run count to see whether it was placed and evaluated again, or left untouched.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "tests/frame/PluginAccess.h"
#include "tests/support/StandInFixture.h"

namespace aligner_test {

// Catalogue giving the VESKA side-panel distance s the VESKA dockings keep between two elements.
inline constexpr double kSeitenblendeDx = 19.0;
inline constexpr const char* kSeitenblendeKatalog = R"({ "manufacturer": "zelvaro", "switchConstants": {
    "CTP_ZELVARO_SEITENBLENDE_DX_D": [ { "keys": ["SYSTEM", ""], "value": 19.0 } ] } })";

// Product classes of the scenes.
inline constexpr QvLong kKorpus = 7900100;
inline constexpr QvLong kBlendenkorpus = 7900112;
inline constexpr QvLong kKorpusOffen = 7900114;
inline constexpr QvLong kKorpusMetall = 7900129;
inline constexpr QvLong kVitrine = 7900130;
inline constexpr QvLong kTarvoLowboard = 7900141;
inline constexpr QvLong kTarvoHaengeelement = 7900142;
inline constexpr QvLong kVeskaLowboard = 7900155;
inline constexpr QvLong kVeskaHaengeelementOffen = 7900160;
inline constexpr QvLong kLumbraLowboard = 7900177;
inline constexpr QvLong kUvenboard = 7900180;
inline constexpr QvLong kUvenLowboard = 7900181;
// A host object no aligner of module docking accepts as a hit.
inline constexpr QvLong kNichtAusrichtbar = 90013;

// Host values: placer type (long of the dropped element), height for the reset and raster height (double 10510),
// raster width (double 10506), extra depth (double 10561), left and right docking distance (doubles 10640/10641),
// hanging wall unit (long 7900703).
inline constexpr QvLong kPlacerType = 10520;
inline constexpr QvLong kHoehe10510 = 10510;
inline constexpr QvLong kRasterbreite = 10506;
inline constexpr QvLong kZusatztiefe = 10561;
inline constexpr QvLong kAbstandLinks = 10640;
inline constexpr QvLong kAbstandRechts = 10641;
inline constexpr QvLong kHaengt = 7900703;

// Drop sides.
inline constexpr QvLong kLinks = 4;
inline constexpr QvLong kRechts = 8;
inline constexpr QvLong kOben = 16;
inline constexpr QvLong kUnten = 32;
inline constexpr QvLong kUnbekannt = 2048;

// Where the hit of most scenes stands (world), so that a target point in the hit's frame is this much off in the
// world.
inline const QvPoint3 kTrefferOrt{1000.0, 500.0, 0.0};

// The pose of an element: world corner P1, z rotation, height.
struct Pose {
    QvPoint3 p1w;
    double rotZ = 0.0;
    double dimZ = 0.0;
};

inline std::string Text(const QvPoint3& p) {
    std::ostringstream os;
    os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return os.str();
}

inline Pose PoseOf(const CPO_QV* obj) { return {obj->GetP1w(), obj->GetRotZ(), obj->GetDimZ()}; }

inline void ExpectPose(const CPO_QV* obj, const Pose& expected) {
    const Pose actual = PoseOf(obj);
    EXPECT_NEAR(actual.p1w.x, expected.p1w.x, 1e-6) << "P1w " << Text(actual.p1w);
    EXPECT_NEAR(actual.p1w.y, expected.p1w.y, 1e-6) << "P1w " << Text(actual.p1w);
    EXPECT_NEAR(actual.p1w.z, expected.p1w.z, 1e-6) << "P1w " << Text(actual.p1w);
    EXPECT_NEAR(actual.rotZ, expected.rotZ, 1e-9);
    EXPECT_NEAR(actual.dimZ, expected.dimZ, 1e-9);
}

class AlignerTest : public atrivo::test::StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        ASSERT_NE(frame_test::Plugin().createInstance, nullptr);
    }

    static ZelvaroUtil& Util() { return *GetZelvaroUtil(); }

    // An element of the class (a product class through the library's factory, a host object otherwise).
    static CPO_QV* Element(QvLong classId, QvPoint3 dim, QvPoint3 pos = {}, double rotZ = 0.0) {
        CPO_QV* obj = PlaceBox({.classId = classId, .dim = dim, .pos = pos, .rot = {0, 0, rotZ}});
        EXPECT_NE(obj, nullptr) << "class " << classId;
        return obj;
    }

    // The hit of most scenes: at kTrefferOrt, unturned.
    static CPO_QV* Treffer(QvLong classId, QvPoint3 dim) { return Element(classId, dim, kTrefferOrt); }

    // The dropped element, somewhere away from the hit.
    static CPO_QV* Modul(QvLong classId, QvPoint3 dim, QvLong placerType) {
        CPO_QV* obj = Element(classId, dim, {5000, 5000, 0});
        if (obj != nullptr) obj->AddLong(kPlacerType, placerType, true);
        return obj;
    }

    // The drop state as the host leaves it for the dropped element's drop handler.
    static void SetDrop(CPO_QV* hit, QvLong side, QvPoint3 pick) {
        Host().SetPickHit(hit);
        Host().SetDropSide(side);
        Host().SetPickPointLocal(pick);
    }

    static QvLong Runs(const CPO_QV* obj) { return obj->RunCounterGetRunCounterThisSession(); }

    // A target in the frame of a hit standing at kTrefferOrt, in the world.
    static QvPoint3 Welt(QvPoint3 ziel) {
        return {ziel.x + kTrefferOrt.x, ziel.y + kTrefferOrt.y, ziel.z + kTrefferOrt.z};
    }

    // Runs the aligner on the module and expects it to place it at the target (in the frame of the hit, by
    // default one standing at kTrefferOrt) with the height and the hit's rotation, re-run once.
    template <class Aligner>
    static void ExpectPlaced(Aligner aligner, CPO_QV* modul, QvPoint3 ziel, double hoehe,
                             const CPO_QV* hit = nullptr) {
        const QvLong runs = Runs(modul);
        EXPECT_TRUE(aligner(modul));
        const QvPoint3 welt = hit != nullptr ? CQvMath3D::MatMulPunkt(hit->m_Matrix, ziel) : Welt(ziel);
        ExpectPose(modul, {welt, hit != nullptr ? hit->GetRotZ() : 0.0, hoehe});
        EXPECT_EQ(Runs(modul), runs + 1) << "placed elements are evaluated again at once";
    }

    // Runs the aligner on the module and expects it to decline and leave the module exactly as it was.
    template <class Aligner>
    static void ExpectDeclined(Aligner aligner, CPO_QV* modul) {
        const Pose before = PoseOf(modul);
        const QvLong runs = Runs(modul);
        const bool sockel = modul->FeatureExistsFeatureLocal(FN_ZELVARO_KORPUS_SOCKELHOEHE_D);
        EXPECT_FALSE(aligner(modul));
        ExpectPose(modul, before);
        EXPECT_EQ(Runs(modul), runs);
        EXPECT_EQ(modul->FeatureExistsFeatureLocal(FN_ZELVARO_KORPUS_SOCKELHOEHE_D), sockel);
    }
};

// The aligners as callables of the module.
inline auto ModuleToModule() {
    return [](CPO_QV* m) { return GetZelvaroUtil()->SetAlignModuleToModule(m); };
}
inline auto ModuleToModuleTarvo() {
    return [](CPO_QV* m) { return GetZelvaroUtil()->SetAlignModuleToModuleTarvo(m); };
}
inline auto ModuleToModuleVeska() {
    return [](CPO_QV* m) { return GetZelvaroUtil()->SetAlignModuleToModuleVeska(m); };
}
inline auto ModuleToOpenModule() {
    return [](CPO_QV* m) { return GetZelvaroUtil()->SetAlignModuleToOpenModule(m); };
}
inline auto ModuleWithRasterOpenModule() {
    return [](CPO_QV* m) { return GetZelvaroUtil()->SetAlignModuleWithRasterOpenModule(m); };
}
inline auto ModuleWithRaster() {
    return [](CPO_QV* m) { return GetZelvaroUtil()->SetAlignModuleWithRaster(m); };
}
inline auto ModuleWithRasterOffen() {
    return [](CPO_QV* m) { return GetZelvaroUtil()->SetAlignModuleWithRasterOffen(m); };
}
inline auto ToSideOstrel() {
    return [](CPO_QV* m) { return GetZelvaroUtil()->SetAlignModuleToSideOstrel(m); };
}
inline auto ToSideByTypeInfoOstrel(QvLong classId) {
    return [classId](CPO_QV* m) { return GetZelvaroUtil()->SetAlignModuleToSideByTypeInfoOstrel(m, classId); };
}

// One row of a docking table: drop side (placer type not 0) or pick point (placer type 0), and the target in the
// hit's frame.
struct DockCase {
    const char* name;
    QvLong side;
    QvPoint3 pick;
    QvPoint3 ziel;
};

}  // namespace aligner_test
