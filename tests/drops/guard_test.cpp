// The trace guard of the drop handlers: every override opens it under its own qualified name, and a failure inside
// the chain, also after an aligner has already moved the element, is caught under that name and ends the drop with
// false.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GrivetDLL.h"
#include "tests/support/Docking.h"

namespace drop_test {

using namespace atrivo::test;
namespace {

// The two fields of a row must belong together: the guard test drops an element created from the
// id and then looks for trace lines under the name, so a mismatched pair finds no line and fails.
struct Klasse {
    const char* name;
    QvLong id;
};

// Every class with a drop override of its own that runs under the guard.
const std::vector<Klasse> kKlassen = {
    {"C_ZELVARO_TARVO_LOWBOARD", klasse::TARVO_LOWBOARD}, {"C_ZELVARO_TARVO_HAENGEELEMENT", klasse::TARVO_HAENGEELEMENT},
    {"C_ZELVARO_TARVO_AUFSATZELEMENT", klasse::TARVO_AUFSATZELEMENT}, {"C_ZELVARO_TARVO_PO_ABDECKPLATTE", klasse::TARVO_PO_ABDECKPLATTE},
    {"C_ZELVARO_PO_ABDECKPLATTE", klasse::PO_ABDECKPLATTE}, {"C_ZELVARO_TARVO_PO_GESTELL", klasse::TARVO_PO_GESTELL},
    {"C_ZELVARO_VESKA_PO_GESTELL", klasse::VESKA_PO_GESTELL}, {"C_ZELVARO_VESKA_LOWBOARD", klasse::VESKA_LOWBOARD},
    {"C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN", klasse::VESKA_HAENGEELEMENT_OFFEN}, {"C_ZELVARO_FALVE_PO_OFFENES_ELEMENT", klasse::FALVE_PO_OFFENES_ELEMENT},
    {"C_ZELVARO_FALVE_PO_SIDEBOARD", klasse::FALVE_PO_SIDEBOARD}, {"C_ZELVARO_LUMBRA_LOWBOARD", klasse::LUMBRA_LOWBOARD},
    {"C_ZELVARO_PRAVEL_LOWBOARD", klasse::PRAVEL_LOWBOARD}, {"C_ZELVARO_TABLES_TISCH", klasse::TABLES_TISCH},
    {"C_ZELVARO_UVEN_UVENBOARD", klasse::UVEN_UVENBOARD}, {"C_ZELVARO_UVEN_LOWBOARD", klasse::UVEN_LOWBOARD},
    {"C_ZELVARO_MIRAL_LOWBOARD", klasse::MIRAL_LOWBOARD}, {"C_ZELVARO_GRENT_LOWBOARD", klasse::GRENT_LOWBOARD},
    {"C_ZELVARO_BLENDENKORPUS", klasse::BLENDENKORPUS}, {"C_ZELVARO_KORPUS_METALL", klasse::KORPUS_METALL},
    {"C_ZELVARO_KORPUS_OFFEN", klasse::KORPUS_OFFEN}, {"C_ZELVARO_VITRINE", klasse::VITRINE},
    {"C_ZELVARO_KORPUS", klasse::KORPUS}, {"C_ZELVARO_BOARD", klasse::BOARD},
    {"C_ZELVARO_SOCKELPODEST", klasse::SOCKELPODEST}, {"C_ZELVARO_ORVIK_OEM_PO_LOWBOARD", klasse::ORVIK_OEM_PO_LOWBOARD},
    {"C_ZELVARO_SELKA_OEM_PO_LOWBOARD", klasse::SELKA_OEM_PO_LOWBOARD}, {"C_ZELVARO_MUREN_OEM_PO_SIDEBOARD", klasse::MUREN_OEM_PO_SIDEBOARD},
    {"C_ZELVARO_PIRKO_OEM_PO_SCHRANK", klasse::PIRKO_OEM_PO_SCHRANK}, {"C_ZELVARO_VARNE_OEM_PO_SIDEBOARD", klasse::VARNE_OEM_PO_SIDEBOARD},
    {"C_ZELVARO_KESMO_OEM_PO_TABLE", klasse::KESMO_OEM_PO_TABLE}, {"C_ZELVARO_DORAN_ORVIK_PO_LOWBOARD", klasse::DORAN_ORVIK_PO_LOWBOARD},
    {"C_ZELVARO_DORAN_SELKA_PO_LOWBOARD", klasse::DORAN_SELKA_PO_LOWBOARD}, {"C_ZELVARO_DORAN_MUREN_PO_LOWBOARD", klasse::DORAN_MUREN_PO_LOWBOARD},
    {"C_ZELVARO_DORAN_PIRKO_PO_SCHRANK", klasse::DORAN_PIRKO_PO_SCHRANK}, {"C_ZELVARO_DORAN_VARNE_PO_SIDEBOARD", klasse::DORAN_VARNE_PO_SIDEBOARD},
    {"C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD", klasse::DORAN_TOLKE_PO_LOWBOARD}, {"C_ZELVARO_DORAN_KESMO_PO_TABLE", klasse::DORAN_KESMO_PO_TABLE},
    {"C_ZELVARO_DORAN_LIFTS_ELEMENT", klasse::DORAN_LIFTS_ELEMENT}, {"C_ZELVARO_DROF_PO_SCHREIBTISCH", klasse::DROF_PO_SCHREIBTISCH},
    {"C_ZELVARO_OEMX_PO_HAENGEELEMENT", klasse::OEMX_PO_HAENGEELEMENT}, {"C_ZELVARO_OEMX_PO_LOWBOARD", klasse::OEMX_PO_LOWBOARD},
    {"C_ZELVARO_OEMX_PO_SIDEBOARD", klasse::OEMX_PO_SIDEBOARD}, {"C_ZELVARO_OEMX_PO_TISCH", klasse::OEMX_PO_TISCH},
    {"C_ZELVARO_PROJECT_PO_LOWBOARD", klasse::PROJECT_PO_LOWBOARD}, {"C_ZELVARO_QELTA_PO_STAND", klasse::QELTA_PO_STAND},
    {"C_ZELVARO_ZANTO_PO_STAND", klasse::ZANTO_PO_STAND}, {"C_ZELVARO_NIVRA_PO_STAND", klasse::NIVRA_PO_STAND},
    {"C_ZELVARO_PLOMI_PO_STAND", klasse::PLOMI_PO_STAND}, {"C_ZELVARO_KRELL_PO_STAND", klasse::KRELL_PO_STAND},
    {"C_ZELVARO_SPKR_PO_STAND", klasse::SPKR_PO_STAND}, {"C_ZELVARO_HIFI_PO_RACK", klasse::HIFI_PO_RACK},
    {"C_ZELVARO_VOMP_PO_KORPUS", klasse::VOMP_PO_KORPUS},
};

// The traced lines of the method at the entry level, oldest first.
std::vector<CQvLineTracer::Line> Eintritte(const std::string& name) {
    // Name and level are both needed. An override further up the chain traces under its own class
    // name and drops out by name, and lines the same method writes at any other level drop out by
    // level. What is left is one line per entry into the method.
    std::vector<CQvLineTracer::Line> lines;
    for (const CQvLineTracer::Line& line : _QVLineTracer.LastLines()) {
        if (line.name == name && line.level == 1) lines.push_back(line);
    }
    return lines;
}

TEST_F(DropTest, EveryOverrideOpensItsGuardUnderItsOwnQualifiedName) {
    // The count guards the table itself: a row lost by accident would otherwise just go untested.
    // Whoever adds or removes a class has to adjust this number too, or the test stops here before
    // the loop.
    ASSERT_EQ(kKlassen.size(), 53u);
    for (const Klasse& k : kKlassen) {
        SCOPED_TRACE(k.name);
        const std::string name = std::string(k.name) + "::SetAlignByDrop";
        // Clearing at the start of each round keeps the lines of the previous classes out of this
        // count. Whatever creating the element may trace is sorted out by the name filter.
        _QVLineTracer.Clear();
        CPO_QV* element = Element(k.id);
        EXPECT_TRUE(Drop(element, nullptr, kDropRechts)) << "without a hit every chain ends in a host drop";
        const std::vector<CQvLineTracer::Line> lines = Eintritte(name);
        // Exactly one line means the method was entered once. The check has to be an ASSERT
        // because front() on an empty vector is undefined; it ends the whole test, not just this
        // round, and the scoped trace then tells which class stopped it.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_GT(lines.front().line, 0);
        // Removing the element lets the next class start without its predecessor standing in the
        // scene.
        Host().DeleteObject(element);
    }
}

// This class is the counterpart to the table above and therefore has no row in it. The trace is
// cleared after the element is created, so only the drop can leave lines, and the result of the
// drop is ignored because only the trace matters here.
TEST_F(DropTest, TheSpeakerAccessoryRunsItsDropWithoutTheGuard) {
    CPO_QV* element = Element(klasse::SONOS_ACCE);
    _QVLineTracer.Clear();
    Drop(element, nullptr, kDropRechts);
    EXPECT_TRUE(Eintritte("C_ZELVARO_SONOS_ACCE::SetAlignByDrop").empty());
}

// A failure after the docking: reading the hit's first set-up flag fails while the element is taken over.
struct Fehlerfall {
    const char* name;
    // The class name alone; the test appends "::SetAlignByDrop" to get the name the failure must
    // be caught under.
    const char* methode;
    // Used twice: the dropped element and the hit are of the same class.
    QvLong klasse;
    bool viewer;
    QvPoint3 ziel;  // where the docking left the element
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const Fehlerfall& f, std::ostream* os) { *os << f.name; }

class FailingDropTest : public DropTest, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(FailingDropTest, AFailureInsideTheChainReturnsFalseEvenAfterAnAlignerMovedTheElement) {
    const Fehlerfall& f = GetParam();
    CPO_QV* element = Element(f.klasse);
    CPO_QV* treffer = Treffer(f.klasse);
    // The switch goes on only after both objects exist, and it is bound to the hit and this one
    // id. Reads of the same id on the dropped element itself go through normally.
    Host().SetLongReadThrows(treffer, PID_PLINTH_OPTION_834, true);
    Viewer(f.viewer);
    // Both counters are read after the set-up, so the differences below belong to the drop alone,
    // whatever ran before it.
    const QvLong catches = CQVErrorBaseXII::m_CatchCount;
    const QvLong runs = Runs(element);

    EXPECT_FALSE(Drop(element, treffer, kDropRechts));

    // The expected place also selects the branch of the chain. kLoslassOrt stands for the standard
    // drop, which brings the release rotation and no further run; any other place stands for a
    // docking, with rotation 0 and one run. A new case with another combination needs a field of
    // its own.
    ExpectAt(element, f.ziel, f.ziel == kLoslassOrt ? kLoslassDrehung : 0.0);
    EXPECT_EQ(Runs(element), runs + (f.ziel == kLoslassOrt ? 0 : 1)) << "no second evaluation after the failure";
    // One more catch, not several: the failure is caught at a single level and not again by the
    // callers above it.
    EXPECT_EQ(CQVErrorBaseXII::m_CatchCount, catches + 1);
    ASSERT_FALSE(_QVLineTracer.CatchInfos().empty());
    EXPECT_EQ(_QVLineTracer.CatchInfos().back().name, std::string(f.methode) + "::SetAlignByDrop");
    // The text must carry this number as well, so a different failure caught under the same name
    // does not pass.
    EXPECT_NE(_QVLineTracer.CatchInfos().back().what.find("7900834"), std::string::npos);
}

// The generator at the end turns the name field into the last part of the test name, so names must
// be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Chains, FailingDropTest,
    ::testing::Values(
        Fehlerfall{"TarvoLowboardAfterModuleDocking", "C_ZELVARO_TARVO_LOWBOARD", klasse::TARVO_LOWBOARD, false,
                   kRechtsDaneben},
        Fehlerfall{"VeskaLowboardAfterViewerSideDocking", "C_ZELVARO_VESKA_LOWBOARD", klasse::VESKA_LOWBOARD, true,
                   kRechtsDaneben},
        Fehlerfall{"LumbraLowboardAfterTheStandardDrop", "C_ZELVARO_LUMBRA_LOWBOARD", klasse::LUMBRA_LOWBOARD, false,
                   kLoslassOrt},
        Fehlerfall{"PanelCarcassAfterRasterDocking", "C_ZELVARO_BLENDENKORPUS", klasse::BLENDENKORPUS, false,
                   kRechtsDanebenAufSockel}),
    [](const ::testing::TestParamInfo<Fehlerfall>& info) { return std::string(info.param.name); });

// Unlike the parameterised panel carcass case, the hit here is of another class, KORPUS. The mark
// is set by hand before the drop, so finding it afterwards shows that the guard only ends the
// chain and does not tidy up what the chain had not reached.
TEST_F(DropTest, AFailedDropLeavesTheDropMarkOfThePanelCarcassInPlace) {
    CPO_QV* element = Element(klasse::BLENDENKORPUS);
    element->AddLong(HOST_ID_DROP_21219, 1, true);
    CPO_QV* treffer = Treffer(klasse::KORPUS);
    Host().SetLongReadThrows(treffer, PID_PLINTH_OPTION_834, true);

    EXPECT_FALSE(Drop(element, treffer, kDropRechts));
    EXPECT_TRUE(element->ExistsLongLocal(HOST_ID_DROP_21219)) << "the takeover failed before the mark was removed";
}

}  // namespace
}  // namespace drop_test
