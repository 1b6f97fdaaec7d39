// Docking scenes on the one scene builder: a hit and a dropped element made through the library's factory, the drop
// state a mouse event leaves (hit, drop side, pick point, placer type) or the host's whole drop event, and the pose
// of the dropped element with its run count, to see whether it was placed and evaluated again or left untouched.
#pragma once

#include <gtest/gtest.h>

#include "Scene.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"

namespace atrivo::test {

// Where the hit of most scenes stands (world), unturned, so that a target point in the hit's frame is this much off
// in the world.
inline const QvPoint3 kTrefferOrt{1000.0, 500.0, 0.0};
// Where the hit of the aligner scenes stands: raised, so that an element docked below it stays above the floor.
inline const QvPoint3 kAlignerTrefferOrt{1000.0, 500.0, 1000.0};

// Scenes that run one aligner of the toolbox on a module and look at where it put it.
class AlignerTest : public SceneTest {
protected:
    // An element of the class (a product class through the library's factory, a host object otherwise).
    static CPO_QV* Element(QvLong classId, QvPoint3 dim, QvPoint3 pos = {}, double rotZ = 0.0) {
        return Place(classId).Dim(dim).RotZ(rotZ).At(pos);
    }

    // The hit of most scenes: at kAlignerTrefferOrt, unturned.
    static CPO_QV* Treffer(QvLong classId, QvPoint3 dim) { return Element(classId, dim, kAlignerTrefferOrt); }

    // The dropped element, somewhere away from the hit.
    static CPO_QV* Modul(QvLong classId, QvPoint3 dim, QvLong placerType) {
        return Place(classId).Dim(dim).At({5000, 5000, 0}).PlacerType(placerType);
    }

    // A target in the frame of a hit standing at kAlignerTrefferOrt, in the world.
    static QvPoint3 Welt(QvPoint3 ziel) {
        return {ziel.x + kAlignerTrefferOrt.x, ziel.y + kAlignerTrefferOrt.y, ziel.z + kAlignerTrefferOrt.z};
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

// The hit stands at kTrefferOrt, 1200 wide, 450 deep, 400 high; the dropped element, 600 x 450 x 400, away from it.
inline const QvPoint3 kTrefferMasse{1200.0, 450.0, 400.0};
inline const QvPoint3 kElementOrt{5000.0, 5000.0, 0.0};
inline const QvPoint3 kElementMasse{600.0, 450.0, 400.0};
// Where the user lets go of the element, and its turn there: the host's standard drop puts it there.
inline const QvPoint3 kLoslassOrt{3000.0, -2000.0, 0.0};
inline constexpr double kLoslassDrehung = 30.0;

// Where a docking puts the element's origin in the world (the hit's frame shifted by kTrefferOrt): beside the hit on
// its right or left, on top of it flush left, on top of it centred (a pick in the middle of the hit's width).
inline const QvPoint3 kRechtsDaneben{2200.0, 500.0, 0.0};
// The same for a panel carcass: docked at the floor, its own pass sets it onto its plain plinth of 19.
inline const QvPoint3 kRechtsDanebenAufSockel{2200.0, 500.0, 19.0};
inline const QvPoint3 kLinksDaneben{400.0, 500.0, 0.0};
inline const QvPoint3 kObenAuf{1000.0, 500.0, 400.0};
inline const QvPoint3 kObenMittig{1300.0, 500.0, 400.0};
// A pick in the middle of the hit's width at half its height: docking by pick zones puts the element on top of the
// hit centred, module docking of the lowboard lines beside it on the left.
inline const QvPoint3 kPickMitte{600.0, 0.0, 200.0};

// Scenes that replay the host's whole drop event with the element released at a pose of its own, so that the
// host's standard drop is seen (it puts the element there), and look at the element's pose and evaluations.
class DropTest : public SceneTest {
protected:
    // An element of the class; a dropped element docks by the drop side (placer type 1) unless told otherwise.
    static CPO_QV* Element(QvLong classId, QvPoint3 dim = kElementMasse, QvPoint3 pos = kElementOrt) {
        return Place(classId).Dim(dim).At(pos).PlacerType(1);
    }

    // The element dropped on: at kTrefferOrt.
    static CPO_QV* Treffer(QvLong classId, QvPoint3 dim = kTrefferMasse) { return Element(classId, dim, kTrefferOrt); }

    // The drop event, the element let go of at kLoslassOrt turned by kLoslassDrehung.
    static bool Drop(CPO_QV* element, CPO_QV* hit, QvLong side, QvPoint3 pick = {}) {
        return Host().Drop(element, hit, side, pick, 0, kLoslassOrt, kLoslassDrehung);
    }
};

}  // namespace atrivo::test
