// The rule kit's readers of the object a table row names by the GUID in column 0: the GUID text read where the table
// keeps it, the live object, and the object whatever its deletion. The rows take every shape a table holds: a live
// object's GUID, the GUID of one whose deletion has begun, an unknown GUID, an empty cell, a row without cells and a
// row past the end.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "rules/kit/RuleSupport.h"
#include "tests/support/Scene.h"

namespace kit_test {

using namespace atrivo::test;
using namespace zelvaro_rules;
namespace {

class ZeilenTest : public SceneTest {};

TEST_F(ZeilenTest, EachRowShapeNamesItsObjectOrNone) {
    CPO_QV* lebend = Make(klasse::KORPUS, {600, 400, 500});
    CPO_QV* geloescht = Make(klasse::KORPUS, {600, 400, 500}, {1000, 0, 0});
    geloescht->AddLong(PID_BEING_DELETED, 1, true);

    CQxStringDataTable tabelle;
    tabelle.Set(0, 0, lebend->GetGUID());
    tabelle.Set(0, 1, geloescht->GetGUID());
    tabelle.Set(0, 2, std::string("{00000000-0000-0000-0000-000000000000}"));
    tabelle.Set(0, 3, std::string());
    tabelle.Set(1, 3, lebend->GetGUID());  // a GUID in another column names nothing
    tabelle.Set(0, 5, lebend->GetGUID());  // row 4 is left without cells

    struct Fall {
        QvLong row;
        std::string guid;
        CPO_QV* lebendes;
        CPO_QV* objekt;
    };
    const Fall faelle[] = {
        {0, lebend->GetGUID(), lebend, lebend},
        {1, geloescht->GetGUID(), nullptr, geloescht},
        {2, "{00000000-0000-0000-0000-000000000000}", nullptr, nullptr},
        {3, "", nullptr, nullptr},
        {4, "", nullptr, nullptr},
        {5, lebend->GetGUID(), lebend, lebend},
        {6, "", nullptr, nullptr},
        {-1, "", nullptr, nullptr},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.row);
        EXPECT_EQ(GuidDerZeile(&tabelle, fall.row), fall.guid);
        EXPECT_EQ(LebendesObjekt(&tabelle, fall.row), fall.lebendes);
        EXPECT_EQ(ObjektDerZeile(&tabelle, fall.row), fall.objekt);
    }
    // Reading leaves every row as it was.
    EXPECT_EQ(tabelle.GetRowCount(), 6);
    EXPECT_EQ(tabelle.GetString(0, 4, "(none)"), "(none)");
    EXPECT_EQ(tabelle.GetString(1, 3, ""), lebend->GetGUID());

    EXPECT_EQ(GuidDerZeile(nullptr, 0), "");
    EXPECT_EQ(LebendesObjekt(nullptr, 0), nullptr);
    EXPECT_EQ(ObjektDerZeile(nullptr, 0), nullptr);
}

TEST_F(ZeilenTest, TextSearchFindsTheSameRowsBeforeAndAfterRowsAreRead) {
    CPO_QV* a = Make(klasse::KORPUS, {600, 400, 500});
    CPO_QV* b = Make(klasse::KORPUS, {600, 400, 500}, {1000, 0, 0});
    CQxStringDataTable tabelle;
    tabelle.Set(0, 0, a->GetGUID());
    tabelle.Set(0, 1, b->GetGUID());
    tabelle.Set(0, 2, a->GetGUID());

    EXPECT_EQ(tabelle.FindRow(0, b->GetGUID()), 1);
    EXPECT_EQ(LebendesObjekt(&tabelle, 1), b);
    EXPECT_EQ(tabelle.FindRow(0, a->GetGUID()), 0);
    // A row written after a read is found by the next search.
    EXPECT_EQ(GuidDerZeile(&tabelle, 0), a->GetGUID());
    tabelle.Set(0, 0, b->GetGUID());
    EXPECT_EQ(tabelle.FindRow(0, b->GetGUID()), 0);
    EXPECT_EQ(tabelle.FindRow(0, a->GetGUID()), 2);
}

}  // namespace
}  // namespace kit_test
