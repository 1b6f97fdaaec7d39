// The trace guard of the drop handlers: every override opens it under its own qualified name, and a failure inside
// the chain, also after an aligner has already moved the element, is caught under that name and ends the drop with
// false.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/GrivetDLL.h"
#include "tests/drops/DropScene.h"

namespace drop_test {
namespace {

struct Klasse {
    const char* name;
    QvLong id;
};

// Every class with a drop override of its own that runs under the guard.
const std::vector<Klasse> kKlassen = {
    {"C_ZELVARO_TARVO_LOWBOARD", 7900141}, {"C_ZELVARO_TARVO_HAENGEELEMENT", 7900142},
    {"C_ZELVARO_TARVO_AUFSATZELEMENT", 7900143}, {"C_ZELVARO_TARVO_PO_ABDECKPLATTE", 7900144},
    {"C_ZELVARO_PO_ABDECKPLATTE", 7900135}, {"C_ZELVARO_TARVO_PO_GESTELL", 7900149},
    {"C_ZELVARO_VESKA_PO_GESTELL", 7900162}, {"C_ZELVARO_VESKA_LOWBOARD", 7900155},
    {"C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN", 7900160}, {"C_ZELVARO_FALVE_PO_OFFENES_ELEMENT", 7900233},
    {"C_ZELVARO_FALVE_PO_SIDEBOARD", 7900228}, {"C_ZELVARO_LUMBRA_LOWBOARD", 7900177},
    {"C_ZELVARO_PRAVEL_LOWBOARD", 7900178}, {"C_ZELVARO_TABLES_TISCH", 7900174},
    {"C_ZELVARO_UVEN_UVENBOARD", 7900180}, {"C_ZELVARO_UVEN_LOWBOARD", 7900181},
    {"C_ZELVARO_MIRAL_LOWBOARD", 7900207}, {"C_ZELVARO_GRENT_LOWBOARD", 7900179},
    {"C_ZELVARO_BLENDENKORPUS", 7900112}, {"C_ZELVARO_KORPUS_METALL", 7900129},
    {"C_ZELVARO_KORPUS_OFFEN", 7900114}, {"C_ZELVARO_VITRINE", 7900130},
    {"C_ZELVARO_KORPUS", 7900100}, {"C_ZELVARO_BOARD", 7900104},
    {"C_ZELVARO_SOCKELPODEST", 7900103}, {"C_ZELVARO_ORVIK_OEM_PO_LOWBOARD", 7900273},
    {"C_ZELVARO_SELKA_OEM_PO_LOWBOARD", 7900274}, {"C_ZELVARO_MUREN_OEM_PO_SIDEBOARD", 7900269},
    {"C_ZELVARO_PIRKO_OEM_PO_SCHRANK", 7900270}, {"C_ZELVARO_VARNE_OEM_PO_SIDEBOARD", 7900271},
    {"C_ZELVARO_KESMO_OEM_PO_TABLE", 7900272}, {"C_ZELVARO_DORAN_ORVIK_PO_LOWBOARD", 7900216},
    {"C_ZELVARO_DORAN_SELKA_PO_LOWBOARD", 7900217}, {"C_ZELVARO_DORAN_MUREN_PO_LOWBOARD", 7900218},
    {"C_ZELVARO_DORAN_PIRKO_PO_SCHRANK", 7900219}, {"C_ZELVARO_DORAN_VARNE_PO_SIDEBOARD", 7900268},
    {"C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD", 7900226}, {"C_ZELVARO_DORAN_KESMO_PO_TABLE", 7900220},
    {"C_ZELVARO_DORAN_LIFTS_ELEMENT", 7900266}, {"C_ZELVARO_DROF_PO_SCHREIBTISCH", 7900198},
    {"C_ZELVARO_OEMX_PO_HAENGEELEMENT", 7900261}, {"C_ZELVARO_OEMX_PO_LOWBOARD", 7900260},
    {"C_ZELVARO_OEMX_PO_SIDEBOARD", 7900259}, {"C_ZELVARO_OEMX_PO_TISCH", 7900262},
    {"C_ZELVARO_PROJECT_PO_LOWBOARD", 7900276}, {"C_ZELVARO_QELTA_PO_STAND", 7900209},
    {"C_ZELVARO_ZANTO_PO_STAND", 7900213}, {"C_ZELVARO_NIVRA_PO_STAND", 7900242},
    {"C_ZELVARO_PLOMI_PO_STAND", 7900214}, {"C_ZELVARO_KRELL_PO_STAND", 7900212},
    {"C_ZELVARO_SPKR_PO_STAND", 7900241}, {"C_ZELVARO_HIFI_PO_RACK", 7900239},
    {"C_ZELVARO_VOMP_PO_KORPUS", 7900238},
};

// The traced lines of the method at the entry level, oldest first.
std::vector<CQvLineTracer::Line> Eintritte(const std::string& name) {
    std::vector<CQvLineTracer::Line> lines;
    for (const CQvLineTracer::Line& line : _QVLineTracer.LastLines()) {
        if (line.name == name && line.level == 1) lines.push_back(line);
    }
    return lines;
}

TEST_F(DropTest, EveryOverrideOpensItsGuardUnderItsOwnQualifiedName) {
    ASSERT_EQ(kKlassen.size(), 53u);
    for (const Klasse& k : kKlassen) {
        SCOPED_TRACE(k.name);
        const std::string name = std::string(k.name) + "::SetAlignByDrop";
        _QVLineTracer.Clear();
        CPO_QV* element = Element(k.id);
        EXPECT_TRUE(Drop(element, nullptr, kRechts)) << "without a hit every chain ends in a host drop";
        const std::vector<CQvLineTracer::Line> lines = Eintritte(name);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_GT(lines.front().line, 0);
        Host().DeleteObject(element);
    }
}

TEST_F(DropTest, TheSpeakerAccessoryRunsItsDropWithoutTheGuard) {
    CPO_QV* element = Element(7900240);
    _QVLineTracer.Clear();
    Drop(element, nullptr, kRechts);
    EXPECT_TRUE(Eintritte("C_ZELVARO_SONOS_ACCE::SetAlignByDrop").empty());
}

// A failure after the docking: reading the hit's first set-up flag fails while the element is taken over.
struct Fehlerfall {
    const char* name;
    const char* methode;
    QvLong klasse;
    bool viewer;
    QvPoint3 ziel;  // where the docking left the element
};

void PrintTo(const Fehlerfall& f, std::ostream* os) { *os << f.name; }

class FailingDropTest : public DropTest, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(FailingDropTest, AFailureInsideTheChainReturnsFalseEvenAfterAnAlignerMovedTheElement) {
    const Fehlerfall& f = GetParam();
    CPO_QV* element = Element(f.klasse);
    CPO_QV* treffer = Treffer(f.klasse);
    Host().SetLongReadThrows(treffer, kKantenfuss, true);
    Viewer(f.viewer);
    const QvLong catches = CQVErrorBaseXII::m_CatchCount;
    const QvLong runs = Runs(element);

    EXPECT_FALSE(Drop(element, treffer, kRechts));

    ExpectAt(element, f.ziel, f.ziel == kLoslassOrt ? kLoslassDrehung : 0.0);
    EXPECT_EQ(Runs(element), runs + (f.ziel == kLoslassOrt ? 0 : 1)) << "no second evaluation after the failure";
    EXPECT_EQ(CQVErrorBaseXII::m_CatchCount, catches + 1);
    ASSERT_FALSE(_QVLineTracer.CatchInfos().empty());
    EXPECT_EQ(_QVLineTracer.CatchInfos().back().name, std::string(f.methode) + "::SetAlignByDrop");
    EXPECT_NE(_QVLineTracer.CatchInfos().back().what.find("7900834"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, FailingDropTest,
    ::testing::Values(
        Fehlerfall{"TarvoLowboardAfterModuleDocking", "C_ZELVARO_TARVO_LOWBOARD", kTarvoLowboard, false,
                   kRechtsDaneben},
        Fehlerfall{"VeskaLowboardAfterViewerSideDocking", "C_ZELVARO_VESKA_LOWBOARD", kVeskaLowboard, true,
                   kRechtsDaneben},
        Fehlerfall{"LumbraLowboardAfterTheStandardDrop", "C_ZELVARO_LUMBRA_LOWBOARD", kLumbraLowboard, false,
                   kLoslassOrt},
        Fehlerfall{"PanelCarcassAfterRasterDocking", "C_ZELVARO_BLENDENKORPUS", kBlendenkorpus, false,
                   kRechtsDaneben}),
    [](const ::testing::TestParamInfo<Fehlerfall>& info) { return std::string(info.param.name); });

TEST_F(DropTest, AFailedDropLeavesTheDropMarkOfThePanelCarcassInPlace) {
    CPO_QV* element = Element(kBlendenkorpus);
    element->AddLong(kAbwurfmarke, 1, true);
    CPO_QV* treffer = Treffer(kKorpus);
    Host().SetLongReadThrows(treffer, kKantenfuss, true);

    EXPECT_FALSE(Drop(element, treffer, kRechts));
    EXPECT_TRUE(element->ExistsLongLocal(kAbwurfmarke)) << "the takeover failed before the mark was removed";
}

}  // namespace
}  // namespace drop_test
