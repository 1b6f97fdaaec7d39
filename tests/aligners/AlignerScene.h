// Scenes for the aligners: the product library loaded into the stand-in, elements made through its factory, host
// objects as hits, the drop state a mouse event leaves (hit, drop side, pick point, placer type), and the pose of
// the dropped element with its run count to see whether it was placed and evaluated again, or left untouched.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "tests/support/Scene.h"

namespace aligner_test {

// Catalogue giving the VESKA side-panel distance s the VESKA dockings keep between two elements.
inline constexpr double kSeitenblendeDx = 19.0;
inline constexpr const char* kSeitenblendeKatalog = R"({ "manufacturer": "zelvaro", "switchConstants": {
    "CTP_ZELVARO_SEITENBLENDE_DX_D": [ { "keys": ["SYSTEM", ""], "value": 19.0 } ] } })";

// Product classes of the scenes.
inline constexpr QvLong kKorpus = klasse::KORPUS;
inline constexpr QvLong kBlendenkorpus = klasse::BLENDENKORPUS;
inline constexpr QvLong kKorpusOffen = klasse::KORPUS_OFFEN;
inline constexpr QvLong kKorpusMetall = klasse::KORPUS_METALL;
inline constexpr QvLong kVitrine = klasse::VITRINE;
inline constexpr QvLong kTarvoLowboard = klasse::TARVO_LOWBOARD;
inline constexpr QvLong kTarvoHaengeelement = klasse::TARVO_HAENGEELEMENT;
inline constexpr QvLong kVeskaLowboard = klasse::VESKA_LOWBOARD;
inline constexpr QvLong kVeskaHaengeelementOffen = klasse::VESKA_HAENGEELEMENT_OFFEN;
inline constexpr QvLong kLumbraLowboard = klasse::LUMBRA_LOWBOARD;
inline constexpr QvLong kUvenboard = klasse::UVEN_UVENBOARD;
inline constexpr QvLong kUvenLowboard = klasse::UVEN_LOWBOARD;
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

using atrivo::test::ExpectPose;
using atrivo::test::Pose;
using atrivo::test::PoseOf;

class AlignerTest : public atrivo::test::SceneTest {
protected:
    // An element of the class (a product class through the library's factory, a host object otherwise).
    static CPO_QV* Element(QvLong classId, QvPoint3 dim, QvPoint3 pos = {}, double rotZ = 0.0) {
        return Place(classId).Dim(dim).RotZ(rotZ).At(pos);
    }

    // The hit of most scenes: at kTrefferOrt, unturned.
    static CPO_QV* Treffer(QvLong classId, QvPoint3 dim) { return Element(classId, dim, kTrefferOrt); }

    // The dropped element, somewhere away from the hit.
    static CPO_QV* Modul(QvLong classId, QvPoint3 dim, QvLong placerType) {
        return Place(classId).Dim(dim).At({5000, 5000, 0}).PlacerType(placerType);
    }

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
