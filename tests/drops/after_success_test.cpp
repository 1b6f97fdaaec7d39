// What follows a successful step: the takeover of the set-up flags and the adoption of depth and height from the hit
// only after the dockings that call for them, the element evaluated once more when they changed it, the drop mark
// (long 21219) of the lowboard lines and its removal after a raster docking, and the last picked object of the
// LUMBRA lowboard.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/Docking.h"

namespace drop_test {

using namespace atrivo::test;
namespace {

using Flags = std::map<QvLong, QvLong>;

// Both SetzeAlleFlags and EigeneFlags run over this list, so a flag missing here would be neither
// set on the hit nor noticed on the element.
const std::vector<QvLong> kAlleFlags = {PID_PLINTH_OPTION_834, PID_CASTORS, PID_PLINTH_OPTION_758, PID_PLINTH_OPTION_803, PID_PLINTH_OPTION_893, PID_PLINTH_OPTION_894};

// The flags the element holds itself.
Flags EigeneFlags(const CPO_QV* obj) {
    Flags flags;
    for (QvLong id : kAlleFlags) {
        // A flag the element does not hold stays out of the map. A flag held as 0 therefore
        // compares unequal to one that is absent, and an expected {} means that none of the listed
        // flags was written.
        if (obj->ExistsLongLocal(id)) flags[id] = obj->GetLongLocal(id, -1);
    }
    return flags;
}

// A hit with every set-up flag set.
void SetzeAlleFlags(CPO_QV* obj) {
    for (QvLong id : kAlleFlags) obj->AddLong(id, 1, true);
}

// One takeover scene and its expected outcome. The rows below fill it by position, so a new or
// moved field has to be matched in every row; the three bools in a row would swap without a
// compile error.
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

// GoogleTest finds this overload by argument-dependent lookup and prints the scene's name for a
// failing parameter instead of its raw bytes.
void PrintTo(const Uebernahmefall& f, std::ostream* os) { *os << f.name; }

class TakeoverTest : public DropTest, public ::testing::WithParamInterface<Uebernahmefall> {};

// Each line takes over its own subset of the six flags. The hit carries all six, so the expected
// maps also pin down what must be left behind: here the foot finish 894.
const Flags kTarvoFlags = {{PID_PLINTH_OPTION_834, 1}, {PID_CASTORS, 1}, {PID_PLINTH_OPTION_803, 1}, {PID_PLINTH_OPTION_893, 1}, {PID_PLINTH_OPTION_758, 1}};
// Differs from the TARVO set in one pair: 894 is taken over and 758 is not.
const Flags kVeskaFlags = {{PID_PLINTH_OPTION_834, 1}, {PID_CASTORS, 1}, {PID_PLINTH_OPTION_803, 1}, {PID_PLINTH_OPTION_893, 1}, {PID_PLINTH_OPTION_894, 1}};
const Flags kLumbraFlags = {{PID_PLINTH_OPTION_834, 1}, {PID_PLINTH_OPTION_894, 1}};
// The panel carcass takes neither the castors nor 894.
const Flags kBlendenFlags = {{PID_PLINTH_OPTION_834, 1}, {PID_PLINTH_OPTION_803, 1}, {PID_PLINTH_OPTION_893, 1}, {PID_PLINTH_OPTION_758, 1}};

// Laeufe: an aligner evaluates the element once; a takeover that changed it adds one more evaluation.
TEST_P(TakeoverTest, TheHitsFlagsAreTakenOverOnlyAfterTheDockingsThatCallForIt) {
    const Uebernahmefall& f = GetParam();
    CPO_QV* element = Element(f.klasse);
    // The default hit is 450 deep and 400 high, exactly like the element, so adopting its depth
    // and height changes nothing and the extra evaluation counted below can be put down to the
    // flags.
    CPO_QV* treffer = Treffer(f.treffer);
    SetzeAlleFlags(treffer);
    // Element() has set placer type 1, docking by the drop side; 0 switches to pick zones, for
    // which the pick point passed to Drop matters.
    if (f.zonen) element->AddLong(HOST_ID_PLACER_TYPE, 0, true);
    // A right docking distance above zero makes the VESKA lowboard skip its module docking, which
    // leaves the standard drop to place it.
    if (f.blockiert) element->AddDouble(HOST_ID_DOCK_DISTANCE_RIGHT, 0.5, true);
    Viewer(f.viewer);
    // Read after the whole set-up, so that only evaluations caused by the drop itself enter the
    // difference.
    const QvLong runs = Runs(element);

    EXPECT_TRUE(Drop(element, treffer, f.seite, f.zonen ? kPickMitte : QvPoint3()));

    // The maps are compared as a whole: a flag too many fails just as a missing one does.
    EXPECT_EQ(EigeneFlags(element), f.danach);
    EXPECT_EQ(Runs(element) - runs, f.laeufe);
}

// The last number in a row is docking plus takeover. TARVO beside TARVO gives 1 + 1 = 2, a rack
// docking 1 + 0 = 1, and the LUMBRA standard drop 0 + 1 = 1, since the host's drop does not
// evaluate the element. The last two share a count, so only the expected flags tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Dockings, TakeoverTest,
    ::testing::Values(
        Uebernahmefall{"TarvoLowboardAfterTarvoModuleDocking", klasse::TARVO_LOWBOARD, klasse::TARVO_LOWBOARD, kDropRechts, false, false,
                       false, kTarvoFlags, 2},
        Uebernahmefall{"TarvoLowboardNotAfterRackDocking", klasse::TARVO_LOWBOARD, klasse::TARVO_PO_GESTELL, kDropRechts, false, true, false,
                       {}, 1},
        Uebernahmefall{"TarvoLowboardNotAfterTheStandardDrop", klasse::TARVO_LOWBOARD, klasse::TARVO_LOWBOARD, kDropUnbekannt, false,
                       false, false, {}, 0},
        Uebernahmefall{"VeskaLowboardAfterViewerSideDocking", klasse::VESKA_LOWBOARD, klasse::VESKA_LOWBOARD, kDropRechts, true, false,
                       false, kVeskaFlags, 2},
        Uebernahmefall{"VeskaLowboardAfterVeskaModuleDocking", klasse::VESKA_LOWBOARD, klasse::VESKA_LOWBOARD, kDropRechts, false, false,
                       false, kVeskaFlags, 2},
        Uebernahmefall{"VeskaLowboardNotAfterRackDocking", klasse::VESKA_LOWBOARD, klasse::VESKA_PO_GESTELL, kDropRechts, false, true,
                       false, {}, 1},
        Uebernahmefall{"VeskaLowboardNotAfterTheStandardDropOfABlockedDocking", klasse::VESKA_LOWBOARD, klasse::VESKA_LOWBOARD,
                       kDropRechts, false, false, true, {}, 0},
        Uebernahmefall{"LumbraLowboardAfterViewerSideDocking", klasse::LUMBRA_LOWBOARD, klasse::LUMBRA_LOWBOARD, kDropRechts, true, false,
                       false, kLumbraFlags, 2},
        Uebernahmefall{"LumbraLowboardAfterTheStandardDrop", klasse::LUMBRA_LOWBOARD, klasse::LUMBRA_LOWBOARD, kDropRechts, false, false,
                       false, kLumbraFlags, 1},
        Uebernahmefall{"PanelCarcassAfterRasterDocking", klasse::BLENDENKORPUS, klasse::KORPUS, kDropRechts, false, false, false,
                       kBlendenFlags, 2},
        Uebernahmefall{"PanelCarcassNotAfterTheStandardDropOnAHitNoDockingAccepts", klasse::BLENDENKORPUS,
                       HOST_CLASS_DROP_REFUSED, kDropRechts, false, false, false, {}, 0},
        Uebernahmefall{"CarcassTakesOverNothing", klasse::KORPUS, klasse::KORPUS, kDropRechts, false, false, false, {}, 1},
        Uebernahmefall{"TarvoWallUnitTakesOverNothing", klasse::TARVO_HAENGEELEMENT, klasse::TARVO_LOWBOARD, kDropRechts, false, false,
                       false, {}, 1}),
    [](const ::testing::TestParamInfo<Uebernahmefall>& info) { return std::string(info.param.name); });

// The raster docking comes before the module docking in the panel carcass's chain, so the hit's
// raster code "R0" has to make it decline first. The pose then proves which docking ran: centred
// on the hit means x = 1000 + (1200 - 600) / 2 = 1300 and z = 400.
TEST_F(DropTest, PanelCarcassTakesOverAfterModuleDockingWhenTheRasterDeclines) {
    CPO_QV* element = Element(klasse::BLENDENKORPUS);
    element->AddLong(HOST_ID_PLACER_TYPE, 0, true);
    CPO_QV* treffer = Treffer(klasse::KORPUS);
    treffer->F_SS(FN_ZELVARO_RASTERHOEHE_S, "R0");
    SetzeAlleFlags(treffer);

    EXPECT_TRUE(Drop(element, treffer, kDropRechts, kPickMitte));

    ExpectAt(element, kObenMittig, 0.0);
    EXPECT_EQ(EigeneFlags(element), kBlendenFlags);
}

TEST_F(DropTest, AnElementWhoseFlagsAlreadyMatchIsEvaluatedOnlyByItsDocking) {
    CPO_QV* element = Element(klasse::TARVO_LOWBOARD);
    CPO_QV* treffer = Treffer(klasse::TARVO_LOWBOARD);
    treffer->AddLong(PID_CASTORS, 1, true);
    element->AddLong(PID_CASTORS, 1, true);
    // The hit holds the castors flag alone. The element has 0 for the other four flags its line
    // takes over, so the test expects a flag absent on the hit to count as equal to a 0 on the
    // element.
    for (QvLong id : {PID_PLINTH_OPTION_834, PID_PLINTH_OPTION_803, PID_PLINTH_OPTION_893, PID_PLINTH_OPTION_758}) element->AddLong(id, 0, true);
    const QvLong runs = Runs(element);

    EXPECT_TRUE(Drop(element, treffer, kDropRechts));

    // The one evaluation is the aligner's; a second would mean that the takeover evaluated
    // although it had changed nothing.
    EXPECT_EQ(Runs(element) - runs, 1);
}

// ---- depth and height ---------------------------------------------------------------------------------------

// Depth limits 300 to 600 and height limits 300 to 800; the hit is 500 deep and 500 high.
void Grenzen(CPO_QV* element) {
    // The hit's 500 lies inside both ranges, so the limits do not stand in the way of adopting it,
    // and a row that expects no change must get that from the drop step.
    element->AddDouble(HOST_ID_DEPTH_MIN, 300.0, true);
    element->AddDouble(HOST_ID_DEPTH_MAX, 600.0, true);
    element->AddDouble(HOST_ID_HEIGHT_MIN, 300.0, true);
    element->AddDouble(HOST_ID_HEIGHT_MAX, 800.0, true);
}

// 50 deeper and 100 higher than the element, so an adoption shows in both measures. The width
// stays 1200, which leaves the place beside the hit on its right at x = 2200.
const QvPoint3 kTieferHoeherTreffer{1200.0, 500.0, 500.0};

// One adoption scene, filled by position like the takeover rows. A single bool covers both
// measures, because depth and height are expected to change together or not at all.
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

    // Adopting only one of the two fails: the element ends 500 deep and 500 high, or keeps its 450
    // and 400.
    EXPECT_DOUBLE_EQ(element->GetDimY(), f.angepasst ? 500.0 : 450.0);
    EXPECT_DOUBLE_EQ(element->GetDimZ(), f.angepasst ? 500.0 : 400.0);
    EXPECT_EQ(Runs(element) - runs, f.laeufe);
}

// The counts add up as for the flags: docking and adoption give 2, adoption after a standard drop
// 1, a standard drop without adoption 0. The MIRAL row has 1 because its module docking evaluates
// the element and no adoption follows.
INSTANTIATE_TEST_SUITE_P(
    Steps, AdoptionTest,
    ::testing::Values(
        Anbaufall{"TarvoLowboardAfterTarvoModuleDocking", klasse::TARVO_LOWBOARD, klasse::TARVO_LOWBOARD, kDropRechts, false, true, 2},
        Anbaufall{"VeskaLowboardAfterVeskaModuleDocking", klasse::VESKA_LOWBOARD, klasse::VESKA_LOWBOARD, kDropRechts, false, true, 2},
        Anbaufall{"VeskaLowboardAfterViewerSideDocking", klasse::VESKA_LOWBOARD, klasse::VESKA_LOWBOARD, kDropRechts, true, true, 2},
        // The module docking declines an unknown drop side; the standard drop places the element, unadapted.
        Anbaufall{"VeskaLowboardNotWhenItsModuleDockingFails", klasse::VESKA_LOWBOARD, klasse::VESKA_LOWBOARD, kDropUnbekannt, false,
                  false, 0},
        Anbaufall{"LumbraLowboardAfterTheStandardDrop", klasse::LUMBRA_LOWBOARD, klasse::LUMBRA_LOWBOARD, kDropRechts, false, true, 1},
        Anbaufall{"FalveSideboardOnAnOpenElementAfterTheStandardDrop", klasse::FALVE_PO_SIDEBOARD, klasse::FALVE_PO_OFFENES_ELEMENT, kDropRechts, false,
                  true, 1},
        Anbaufall{"FalveOpenElementOnASideboardAfterViewerSideDocking", klasse::FALVE_PO_OFFENES_ELEMENT, klasse::FALVE_PO_SIDEBOARD, kDropRechts, true,
                  true, 2},
        Anbaufall{"FalveSideboardNotFromAnotherLine", klasse::FALVE_PO_SIDEBOARD, klasse::TARVO_LOWBOARD, kDropRechts, false, false, 0},
        Anbaufall{"MiralLowboardNever", klasse::MIRAL_LOWBOARD, klasse::MIRAL_LOWBOARD, kDropRechts, false, false, 1}),
    [](const ::testing::TestParamInfo<Anbaufall>& info) { return std::string(info.param.name); });

TEST_F(DropTest, AnAdoptedDepthKeepsTheBacksFlushWithTheHit) {
    CPO_QV* element = Element(klasse::VESKA_LOWBOARD);
    Grenzen(element);
    CPO_QV* treffer = Treffer(klasse::VESKA_LOWBOARD, kTieferHoeherTreffer);

    EXPECT_TRUE(Drop(element, treffer, kDropRechts));

    // Docked with its 450 mm 50 mm behind the hit's front, then 500 deep and moved 50 mm to the front.
    ExpectAt(element, kRechtsDaneben, 0.0);
    // The hit's back is at y = 500 + 500 = 1000. The element docks at y = 550 with its back at 550
    // + 450 = 1000; grown to 500 deep it would reach 1050, so its origin has to move to 500 to
    // keep the backs level.
    EXPECT_NEAR(element->GetP4w().y, treffer->GetP4w().y, 1e-6);
}

// ---- drop mark and last picked object -------------------------------------------------------------------------

TEST_F(DropTest, TheLowboardLinesMarkTheDroppedElementBeforeAnyStep) {
    const std::vector<QvLong> markiert = {klasse::TARVO_LOWBOARD, klasse::VESKA_LOWBOARD, klasse::VESKA_HAENGEELEMENT_OFFEN, klasse::LUMBRA_LOWBOARD,
                                          klasse::PRAVEL_LOWBOARD, klasse::TABLES_TISCH, klasse::UVEN_UVENBOARD, klasse::UVEN_LOWBOARD, klasse::MIRAL_LOWBOARD,
                                          klasse::GRENT_LOWBOARD};
    Viewer(true);  // the UVEN board refuses at once and is marked all the same
    for (QvLong klasse : markiert) {
        CPO_QV* element = Element(klasse);
        // The result is ignored on purpose: without a hit in the viewer some of these classes
        // refuse the drop, and the mark must be there either way.
        Drop(element, nullptr, kDropRechts);
        EXPECT_EQ(element->GetLongLocal(HOST_ID_DROP_21219, 0), 1) << "class " << klasse;
    }
    // The counterpart: for these classes the long must not exist at all, which is stricter than
    // reading it as 0.
    for (QvLong klasse : {klasse::KORPUS, klasse::BLENDENKORPUS, klasse::TARVO_AUFSATZELEMENT, klasse::FALVE_PO_OFFENES_ELEMENT, klasse::BOARD, klasse::OEMX_PO_LOWBOARD}) {
        CPO_QV* element = Element(klasse);
        Drop(element, nullptr, kDropRechts);
        EXPECT_FALSE(element->ExistsLongLocal(HOST_ID_DROP_21219)) << "class " << klasse;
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
    // The three raster variants (raster, open raster, onto open modules) remove the mark; module
    // docking and the standard drop leave it.
    const std::vector<Fall> faelle = {
        {"panel carcass, raster docking", klasse::BLENDENKORPUS, klasse::KORPUS, kDropRechts, false, false},
        {"panel carcass, module docking", klasse::BLENDENKORPUS, klasse::KORPUS, kDropRechts, true, true},
        {"panel carcass, standard drop", klasse::BLENDENKORPUS, HOST_CLASS_DROP_REFUSED, kDropRechts, false, true},
        {"open carcass, open raster docking", klasse::KORPUS_OFFEN, klasse::KORPUS, kDropRechts, false, false},
        {"display cabinet, raster docking onto open modules", klasse::VITRINE, klasse::KORPUS, kDropOben, false, false},
        {"metal carcass, standard drop", klasse::KORPUS_METALL, HOST_CLASS_DROP_REFUSED, kDropRechts, false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.scene);
        CPO_QV* element = Element(f.klasse);
        // The mark is set by hand, since the panel carcass, for one, gets none from its own drop.
        // Without it, the rows that expect removal would pass with nothing removed.
        element->AddLong(HOST_ID_DROP_21219, 1, true);
        CPO_QV* treffer = Treffer(f.treffer);
        if (f.zonen) {
            element->AddLong(HOST_ID_PLACER_TYPE, 0, true);
            // Needed together with the pick zones: the raster docking is tried before the module
            // docking and would remove the mark if it placed the element.
            treffer->F_SS(FN_ZELVARO_RASTERHOEHE_S, "R0");
        }
        EXPECT_TRUE(Drop(element, treffer, f.seite, f.zonen ? kPickMitte : QvPoint3()));
        EXPECT_EQ(element->ExistsLongLocal(HOST_ID_DROP_21219), f.markeBleibt);
        // Every scene builds its pair at the same two places, so both objects are deleted before
        // the next one starts.
        Host().DeleteObject(treffer);
        Host().DeleteObject(element);
    }
}

TEST_F(DropTest, LumbraLowboardRecordsTheHitEvenWhenNothingPlacesIt) {
    CPO_QV* element = Element(klasse::LUMBRA_LOWBOARD);
    CPO_QV* treffer = Treffer(klasse::KORPUS);
    // Outside the viewer the standard drop is the only step this lowboard has, so with the host
    // refusing nothing can place it. The hit's GUID must be recorded all the same, which means the
    // record does not depend on success.
    Host().SetHostDropsRefuse(true);

    EXPECT_FALSE(Drop(element, treffer, kDropRechts));
    EXPECT_EQ(element->F_GS(FN_ZELVARO_LASTPICKED_GUID_S, "none"), treffer->GetGUID());

    CPO_QV* ohneTreffer = Element(klasse::LUMBRA_LOWBOARD);
    // The refusal is lifted so that the second drop succeeds; the missing record then comes from
    // the missing hit and not from a failed drop.
    Host().SetHostDropsRefuse(false);
    EXPECT_TRUE(Drop(ohneTreffer, nullptr, kDropRechts));
    EXPECT_FALSE(ohneTreffer->FeatureExistsFeatureLocal(FN_ZELVARO_LASTPICKED_GUID_S));
}

}  // namespace
}  // namespace drop_test
