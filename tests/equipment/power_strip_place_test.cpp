// The scene's one automatic power strip chosen within evaluation cycles: every insert's mark after its pass is what a
// search of the whole scene answers at that moment, while inserts learn or lose the strip from their key lists, get
// a dock code or a hand-placed strip, are made in the middle or at the end of the scene's order, or are deleted at
// the end of the cycle.
#include <string>
#include <vector>

#include "rules/media/Steckdosenplaetze.h"
#include "tests/equipment/EquipmentScene.h"

namespace equipment_test {

using namespace atrivo::test;

namespace {

class PowerStripPlaceTest : public EquipmentSceneTest {
protected:
    void SetUp() override {
        EquipmentSceneTest::SetUp();
        LoadCatalogue(R"({ "manufacturer": "zelvaro",
                           "texts": { "zelvaro-global": { "txt_VERSION": "Version" } } })");
    }

    static CPO_QV* Korpus(double x) { return Place(klasse::KORPUS).Dim({945, 400, 600}).At({x, 0, 0}).Program("VELD"); }
    static CPO_QV* Insert(CPO_QV* parent) {
        CPO_QV* insert = Place(klasse::EIGENSCH_KABELKANAL_INSERT, parent).Dim({50, 100, 20}).At({175, 300, 600});
        MayCarry(insert, true);
        return insert;
    }
    static void MayCarry(CPO_QV* insert, bool yes) {
        Host().SetAssemblyValue(insert, "7900644", std::string(yes ? "7900647" : ""));
    }
    static QvLong Strip(const CPO_QV* insert) { return insert->GetLongLocal(PID_POWER_STATION, 0); }

    // Runs the insert in the open cycle; an insert that may carry the strip and is not placed by hand must then
    // carry it exactly when the full search names it.
    void Pass(CPO_QV* insert) {
        Host().Dispatch(insert);
        ++m_passes;
        if (!insert->IfIsKey(PID_POWER_STATION_OPTION) || insert->GetLongLocal(PID_POWER_STATION_FIXED, 0) != 0) return;
        const zelvaro_rules::Steckdosenplatz platz = zelvaro_rules::SteckdosenplatzDerSzene();
        const bool named = !platz.festgelegt && platz.letzterKandidat == insert->GetGUID();
        EXPECT_EQ(Strip(insert), named ? 1 : 0) << "pass " << m_passes << " of " << insert->GetGUID();
    }
    void PassAll(const std::vector<CPO_QV*>& inserts) {
        for (CPO_QV* insert : inserts) Pass(insert);
    }
    // Inserts that may carry the strip and carry it (one that lost the key keeps its last mark).
    static int Carrying(const std::vector<CPO_QV*>& inserts) {
        int n = 0;
        for (const CPO_QV* insert : inserts) n += insert->IfIsKey(PID_POWER_STATION_OPTION) && Strip(insert) == 1;
        return n;
    }

    int m_passes = 0;
};

TEST_F(PowerStripPlaceTest, EveryPassAgreesWithTheFullSearchThroughChangesWithinOneCycle) {
    std::vector<CPO_QV*> korpusse;
    std::vector<CPO_QV*> inserts;
    for (int i = 0; i < 5; ++i) {
        korpusse.push_back(Korpus(945.0 * i));
        inserts.push_back(Insert(korpusse.back()));
    }
    CPO_QV* deep = Insert(Place(kHostPart, korpusse[2]).Dim({945, 400, 600}));  // one level deeper
    CPO_QV* loose = Insert(nullptr);                                          // directly in the scene
    inserts.push_back(deep);
    inserts.push_back(loose);
    // the scene's order: 0, 1, 2, deep, 3, 4, loose

    Host().BeginCycle();
    // the first round learns the key lists; the first pass searches, the others read the register
    PassAll(inserts);
    PassAll(inserts);
    EXPECT_EQ(Strip(loose), 1);
    EXPECT_EQ(Carrying(inserts), 1);

    // the last insert no longer offers the strip: the one before it in the scene's order takes it
    MayCarry(loose, false);
    Pass(loose);
    PassAll(inserts);
    EXPECT_EQ(Strip(inserts[4]), 1);

    // a dock code (from the catalogue option) on the insert that carries it, then its pass
    inserts[4]->AddString(PID_DUCT_INSERT_CODE, "WLC", true);
    Pass(inserts[4]);
    PassAll(inserts);
    EXPECT_EQ(Strip(inserts[3]), 1);

    // inserts made within the cycle: one in the middle of the scene's order, one at its end
    CPO_QV* middle = Insert(korpusse[0]);
    CPO_QV* end = Insert(Korpus(945.0 * 5));
    PassAll(inserts);
    EXPECT_EQ(Strip(inserts[3]), 1) << "the new inserts learn their key lists on their own passes";
    Pass(middle);
    Pass(end);
    inserts.push_back(middle);
    inserts.push_back(end);
    PassAll(inserts);
    EXPECT_EQ(Strip(end), 1);
    EXPECT_EQ(Carrying(inserts), 1);

    // the carrying insert and its carcass deleted at the end of the cycle; the next passes, still before a new
    // cycle starts, name the one before
    end->GetParentLO()->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
    inserts.pop_back();
    Host().EndCycle();
    PassAll(inserts);
    EXPECT_EQ(Strip(inserts[3]), 1);

    // a strip placed by hand anywhere stops the automatic choice until it is taken back
    deep->AddLong(PID_POWER_STATION_FIXED, 1, true);
    Pass(deep);
    PassAll(inserts);
    EXPECT_EQ(Carrying(inserts), 0);
    deep->AddLong(PID_POWER_STATION_FIXED, 0, true);
    Pass(deep);
    PassAll(inserts);
    EXPECT_EQ(Strip(inserts[3]), 1);
    Host().EndCycle();

    // a full recalculation: exactly the last free insert carries it
    Host().Recalculate();
    EXPECT_EQ(Strip(inserts[3]), 1);
    EXPECT_EQ(Carrying(inserts), 1);
}

}  // namespace

}  // namespace equipment_test
