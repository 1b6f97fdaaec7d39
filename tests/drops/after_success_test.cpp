// What follows a successful step: the takeover of the set-up flags and the adoption of depth and height from the hit
// only after the dockings that call for them, the element evaluated once more when they changed it, the drop mark
// (long 21219) of the lowboard lines and its removal after a raster docking, and the last picked object of the
// LUMBRA lowboard.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/drops/DropScene.h"

namespace drop_test {
namespace {

using Flags = std::map<QvLong, QvLong>;

const std::vector<QvLong> kAlleFlags = {kKantenfuss, kRollen, kFuesse, kBruecke, kKufen, kFussfarbe};

// The flags the element holds itself.
Flags EigeneFlags(const CPO_QV* obj) {
    Flags flags;
    for (QvLong id : kAlleFlags) {
        if (obj->ExistsLongLocal(id)) flags[id] = obj->GetLongLocal(id, -1);
    }
    return flags;
}

// A hit with every set-up flag set.
void SetzeAlleFlags(CPO_QV* obj) {
    for (QvLong id : kAlleFlags) obj->AddLong(id, 1, true);
}

struct Uebernahmefall {
    const char* name;
    QvLong klasse;
    QvLong treffer;
    QvLong seite;
    bool viewer;
    bool zonen;     // dock by pick zones, picked at kPickMitte
    bool blockiert; // the element keeps a right docking distance
    Flags danach;   // the element's own flags after the drop (it had none)
    QvLong laeufe;  // evaluations of the element during the drop
};

void PrintTo(const Uebernahmefall& f, std::ostream* os) { *os << f.name; }

class TakeoverTest : public DropTest, public ::testing::WithParamInterface<Uebernahmefall> {};

const Flags kTarvoFlags = {{kKantenfuss, 1}, {kRollen, 1}, {kBruecke, 1}, {kKufen, 1}, {kFuesse, 1}};
const Flags kVeskaFlags = {{kKantenfuss, 1}, {kRollen, 1}, {kBruecke, 1}, {kKufen, 1}, {kFussfarbe, 1}};
const Flags kLumbraFlags = {{kKantenfuss, 1}, {kFussfarbe, 1}};
const Flags kBlendenFlags = {{kKantenfuss, 1}, {kBruecke, 1}, {kKufen, 1}, {kFuesse, 1}};

// Laeufe: an aligner evaluates the element once; a takeover that changed it adds one more evaluation.
TEST_P(TakeoverTest, TheHitsFlagsAreTakenOverOnlyAfterTheDockingsThatCallForIt) {
    const Uebernahmefall& f = GetParam();
    CPO_QV* element = Element(f.klasse);
    CPO_QV* treffer = Treffer(f.treffer);
    SetzeAlleFlags(treffer);
    if (f.zonen) element->AddLong(HOST_ID_PLACER_TYPE, 0, true);
    if (f.blockiert) element->AddDouble(HOST_ID_DOCK_DISTANCE_RIGHT, 0.5, true);
    Viewer(f.viewer);
    const QvLong runs = Runs(element);

    EXPECT_TRUE(Drop(element, treffer, f.seite, f.zonen ? kPickMitte : QvPoint3()));

    EXPECT_EQ(EigeneFlags(element), f.danach);
    EXPECT_EQ(Runs(element) - runs, f.laeufe);
}

INSTANTIATE_TEST_SUITE_P(
    Dockings, TakeoverTest,
    ::testing::Values(
        Uebernahmefall{"TarvoLowboardAfterTarvoModuleDocking", kTarvoLowboard, kTarvoLowboard, kRechts, false, false,
                       false, kTarvoFlags, 2},
        Uebernahmefall{"TarvoLowboardNotAfterRackDocking", kTarvoLowboard, kTarvoGestell, kRechts, false, true, false,
                       {}, 1},
        Uebernahmefall{"TarvoLowboardNotAfterTheStandardDrop", kTarvoLowboard, kTarvoLowboard, kUnbekannt, false,
                       false, false, {}, 0},
        Uebernahmefall{"VeskaLowboardAfterViewerSideDocking", kVeskaLowboard, kVeskaLowboard, kRechts, true, false,
                       false, kVeskaFlags, 2},
        Uebernahmefall{"VeskaLowboardAfterVeskaModuleDocking", kVeskaLowboard, kVeskaLowboard, kRechts, false, false,
                       false, kVeskaFlags, 2},
        Uebernahmefall{"VeskaLowboardNotAfterRackDocking", kVeskaLowboard, kVeskaGestell, kRechts, false, true,
                       false, {}, 1},
        Uebernahmefall{"VeskaLowboardNotAfterTheStandardDropOfABlockedDocking", kVeskaLowboard, kVeskaLowboard,
                       kRechts, false, false, true, {}, 0},
        Uebernahmefall{"LumbraLowboardAfterViewerSideDocking", kLumbraLowboard, kLumbraLowboard, kRechts, true, false,
                       false, kLumbraFlags, 2},
        Uebernahmefall{"LumbraLowboardAfterTheStandardDrop", kLumbraLowboard, kLumbraLowboard, kRechts, false, false,
                       false, kLumbraFlags, 1},
        Uebernahmefall{"PanelCarcassAfterRasterDocking", kBlendenkorpus, kKorpus, kRechts, false, false, false,
                       kBlendenFlags, 2},
        Uebernahmefall{"PanelCarcassNotAfterTheStandardDropOnAHitNoDockingAccepts", kBlendenkorpus,
                       kNichtAusrichtbar, kRechts, false, false, false, {}, 0},
        Uebernahmefall{"CarcassTakesOverNothing", kKorpus, kKorpus, kRechts, false, false, false, {}, 1},
        Uebernahmefall{"TarvoWallUnitTakesOverNothing", kTarvoHaengeelement, kTarvoLowboard, kRechts, false, false,
                       false, {}, 1}),
    [](const ::testing::TestParamInfo<Uebernahmefall>& info) { return std::string(info.param.name); });

TEST_F(DropTest, PanelCarcassTakesOverAfterModuleDockingWhenTheRasterDeclines) {
    CPO_QV* element = Element(kBlendenkorpus);
    element->AddLong(HOST_ID_PLACER_TYPE, 0, true);
    CPO_QV* treffer = Treffer(kKorpus);
    treffer->F_SS(FN_ZELVARO_RASTERHOEHE_S, "R0");
    SetzeAlleFlags(treffer);

    EXPECT_TRUE(Drop(element, treffer, kRechts, kPickMitte));

    ExpectAt(element, kObenMittig, 0.0);
    EXPECT_EQ(EigeneFlags(element), kBlendenFlags);
}

TEST_F(DropTest, AnElementWhoseFlagsAlreadyMatchIsEvaluatedOnlyByItsDocking) {
    CPO_QV* element = Element(kTarvoLowboard);
    CPO_QV* treffer = Treffer(kTarvoLowboard);
    treffer->AddLong(kRollen, 1, true);
    element->AddLong(kRollen, 1, true);
    for (QvLong id : {kKantenfuss, kBruecke, kKufen, kFuesse}) element->AddLong(id, 0, true);
    const QvLong runs = Runs(element);

    EXPECT_TRUE(Drop(element, treffer, kRechts));

    EXPECT_EQ(Runs(element) - runs, 1);
}

// ---- depth and height ---------------------------------------------------------------------------------------

// Depth limits 300 to 600 and height limits 300 to 800; the hit is 500 deep and 500 high.
void Grenzen(CPO_QV* element) {
    element->AddDouble(HOST_ID_DEPTH_MIN, 300.0, true);
    element->AddDouble(HOST_ID_DEPTH_MAX, 600.0, true);
    element->AddDouble(HOST_ID_HEIGHT_MIN, 300.0, true);
    element->AddDouble(HOST_ID_HEIGHT_MAX, 800.0, true);
}

const QvPoint3 kTieferHoeherTreffer{1200.0, 500.0, 500.0};

struct Anbaufall {
    const char* name;
    QvLong klasse;
    QvLong treffer;
    QvLong seite;
    bool viewer;
    bool angepasst;    // depth and height adopted
    QvLong laeufe;     // evaluations of the element during the drop
};

void PrintTo(const Anbaufall& f, std::ostream* os) { *os << f.name; }

class AdoptionTest : public DropTest, public ::testing::WithParamInterface<Anbaufall> {};

TEST_P(AdoptionTest, TheHitsDepthAndHeightAreAdoptedOnlyAfterTheStepsThatCallForIt) {
    const Anbaufall& f = GetParam();
    CPO_QV* element = Element(f.klasse);
    Grenzen(element);
    CPO_QV* treffer = Treffer(f.treffer, kTieferHoeherTreffer);
    Viewer(f.viewer);
    const QvLong runs = Runs(element);

    EXPECT_TRUE(Drop(element, treffer, f.seite));

    EXPECT_DOUBLE_EQ(element->GetDimY(), f.angepasst ? 500.0 : 450.0);
    EXPECT_DOUBLE_EQ(element->GetDimZ(), f.angepasst ? 500.0 : 400.0);
    EXPECT_EQ(Runs(element) - runs, f.laeufe);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AdoptionTest,
    ::testing::Values(
        Anbaufall{"TarvoLowboardAfterTarvoModuleDocking", kTarvoLowboard, kTarvoLowboard, kRechts, false, true, 2},
        Anbaufall{"VeskaLowboardAfterVeskaModuleDocking", kVeskaLowboard, kVeskaLowboard, kRechts, false, true, 2},
        Anbaufall{"VeskaLowboardAfterViewerSideDocking", kVeskaLowboard, kVeskaLowboard, kRechts, true, true, 2},
        // The module docking declines an unknown drop side; the standard drop places the element, unadapted.
        Anbaufall{"VeskaLowboardNotWhenItsModuleDockingFails", kVeskaLowboard, kVeskaLowboard, kUnbekannt, false,
                  false, 0},
        Anbaufall{"LumbraLowboardAfterTheStandardDrop", kLumbraLowboard, kLumbraLowboard, kRechts, false, true, 1},
        Anbaufall{"FalveSideboardOnAnOpenElementAfterTheStandardDrop", kFalveSideboard, kFalveOffen, kRechts, false,
                  true, 1},
        Anbaufall{"FalveOpenElementOnASideboardAfterViewerSideDocking", kFalveOffen, kFalveSideboard, kRechts, true,
                  true, 2},
        Anbaufall{"FalveSideboardNotFromAnotherLine", kFalveSideboard, kTarvoLowboard, kRechts, false, false, 0},
        Anbaufall{"MiralLowboardNever", kMiralLowboard, kMiralLowboard, kRechts, false, false, 1}),
    [](const ::testing::TestParamInfo<Anbaufall>& info) { return std::string(info.param.name); });

TEST_F(DropTest, AnAdoptedDepthKeepsTheBacksFlushWithTheHit) {
    CPO_QV* element = Element(kVeskaLowboard);
    Grenzen(element);
    CPO_QV* treffer = Treffer(kVeskaLowboard, kTieferHoeherTreffer);

    EXPECT_TRUE(Drop(element, treffer, kRechts));

    // Docked with its 450 mm 50 mm behind the hit's front, then 500 deep and moved 50 mm to the front.
    ExpectAt(element, kRechtsDaneben, 0.0);
    EXPECT_NEAR(element->GetP4w().y, treffer->GetP4w().y, 1e-6);
}

// ---- drop mark and last picked object -------------------------------------------------------------------------

TEST_F(DropTest, TheLowboardLinesMarkTheDroppedElementBeforeAnyStep) {
    const std::vector<QvLong> markiert = {kTarvoLowboard, kVeskaLowboard, kVeskaHaengeelementOffen, kLumbraLowboard,
                                          kPravelLowboard, kTablesTisch, kUvenboard, kUvenLowboard, kMiralLowboard,
                                          kGrentLowboard};
    Viewer(true);  // the UVEN board refuses at once and is marked all the same
    for (QvLong klasse : markiert) {
        CPO_QV* element = Element(klasse);
        Drop(element, nullptr, kRechts);
        EXPECT_EQ(element->GetLongLocal(kAbwurfmarke, 0), 1) << "class " << klasse;
    }
    for (QvLong klasse : {kKorpus, kBlendenkorpus, kTarvoAufsatz, kFalveOffen, kBoard, 7900260}) {
        CPO_QV* element = Element(klasse);
        Drop(element, nullptr, kRechts);
        EXPECT_FALSE(element->ExistsLongLocal(kAbwurfmarke)) << "class " << klasse;
    }
}

TEST_F(DropTest, ARasterDockingRemovesTheDropMarkAndOtherStepsKeepIt) {
    struct Fall {
        const char* scene;
        QvLong klasse;
        QvLong treffer;
        QvLong seite;
        bool zonen;
        bool markeBleibt;
    };
    const std::vector<Fall> faelle = {
        {"panel carcass, raster docking", kBlendenkorpus, kKorpus, kRechts, false, false},
        {"panel carcass, module docking", kBlendenkorpus, kKorpus, kRechts, true, true},
        {"panel carcass, standard drop", kBlendenkorpus, kNichtAusrichtbar, kRechts, false, true},
        {"open carcass, open raster docking", kKorpusOffen, kKorpus, kRechts, false, false},
        {"display cabinet, raster docking onto open modules", kVitrine, kKorpus, kOben, false, false},
        {"metal carcass, standard drop", kKorpusMetall, kNichtAusrichtbar, kRechts, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.scene);
        CPO_QV* element = Element(f.klasse);
        element->AddLong(kAbwurfmarke, 1, true);
        CPO_QV* treffer = Treffer(f.treffer);
        if (f.zonen) {
            element->AddLong(HOST_ID_PLACER_TYPE, 0, true);
            treffer->F_SS(FN_ZELVARO_RASTERHOEHE_S, "R0");
        }
        EXPECT_TRUE(Drop(element, treffer, f.seite, f.zonen ? kPickMitte : QvPoint3()));
        EXPECT_EQ(element->ExistsLongLocal(kAbwurfmarke), f.markeBleibt);
        Host().DeleteObject(treffer);
        Host().DeleteObject(element);
    }
}

TEST_F(DropTest, LumbraLowboardRecordsTheHitEvenWhenNothingPlacesIt) {
    CPO_QV* element = Element(kLumbraLowboard);
    CPO_QV* treffer = Treffer(kKorpus);
    Host().SetHostDropsRefuse(true);

    EXPECT_FALSE(Drop(element, treffer, kRechts));
    EXPECT_EQ(element->F_GS(FN_ZELVARO_LASTPICKED_GUID_S, "none"), treffer->GetGUID());

    CPO_QV* ohneTreffer = Element(kLumbraLowboard);
    Host().SetHostDropsRefuse(false);
    EXPECT_TRUE(Drop(ohneTreffer, nullptr, kRechts));
    EXPECT_FALSE(ohneTreffer->FeatureExistsFeatureLocal(FN_ZELVARO_LASTPICKED_GUID_S));
}

}  // namespace
}  // namespace drop_test
