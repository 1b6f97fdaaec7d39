// The ERP attribute walk with recording handlers and line dispatchers in place of the lines' own: which object of
// the plan reaches which block and dispatcher, with which article, and in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "init_erp/Markers.h"
#include "support/Scene.h"

namespace {

using zelvaro_init_test::kDrawerInsertMarker;
using zelvaro_init_test::kEndsRunMarker;
using zelvaro_init_test::kErpVariables;
using zelvaro_init_test::kOptionMarker;

// These tests run the real DoERPConfig over small plans and check the order of the calls it makes.
// The handlers and dispatchers it calls are defined here under their production names, and each
// call ends up as one text line in a static log. Long values on an object, read under the marker
// keys, tell these doubles how to answer: member of the drawer-insert group, write an option, end
// the run. A test therefore builds objects with chosen GUIDs, sets markers, runs the walk and
// compares the whole log, so a surplus call fails it just as a lacking one does.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Entries read "function GUID text". The text is appended even when it is empty, so such an entry
// ends in a blank, as in "DoErpAttributesQelta Q1 ". The index must point at an existing object,
// since its GUID is read without a check.
void Note(const char* what, CSearchLOList& objects, QvLong index, const std::string& text) {
    Log().push_back(std::string(what) + " " + objects.GetLO(index)->GetGUID() + " " + text);
}

}  // namespace

namespace zelvaro_init {

// Stringizing the name keeps the log entry identical to the function called, so renaming a handler
// also changes the expected strings in the tests.
#define ZELVARO_RECORDING(name) \
    void name(CSearchLOList& objects, QvLong& index, const std::string& article) { Note(#name, objects, index, article); }
ZELVARO_RECORDING(DoErpAttributesTvHolderK34)
ZELVARO_RECORDING(DoErpAttributesTvHolderQkCarcass)
ZELVARO_RECORDING(DoErpAttributesTvHolderQkColour)
ZELVARO_RECORDING(DoErpAttributesFootFrame)
ZELVARO_RECORDING(DoErpAttributesZu1933)
ZELVARO_RECORDING(DoErpAttributesLedProfile)
ZELVARO_RECORDING(DoErpAttributesTarvo)
ZELVARO_RECORDING(DoErpAttributesTische)
ZELVARO_RECORDING(PutDrawerInsertGroupCableDuct)
ZELVARO_RECORDING(PutDrawerInsertGroupHeightCode)
ZELVARO_RECORDING(PutDrawerInsertGroupFront)
ZELVARO_RECORDING(PutDrawerInsertGroupDimensions)
#undef ZELVARO_RECORDING

// Every line dispatcher records; the option marker makes it write the option as an ERP variable.
#define ZELVARO_ERP_DISPATCH(dispatcher, condition, ...)                                             \
    void dispatcher(CSearchLOList& objects, QvLong& index, const std::string& article) {             \
        Note(#dispatcher, objects, index, article);                                                  \
        CPO_QV* object = objects.GetLO(index);                                                       \
        if (object->GetLongLocal(kOptionMarker, 0) == 1) {                                           \
            GetClTools()->ErpPelmarPutVariable(object, "OPTION", "on", -1);                         \
        }                                                                                            \
    }
#include "init/erp_attributes/Dispatch.def"
#undef ZELVARO_ERP_DISPATCH

bool IsDrawerInsertGroupMember(CSearchLOList& objects, QvLong& index) {
    // An object without the marker reads as 0 and is no member, so only elements that a test marks
    // take the drawer-insert path.
    return objects.GetLO(index)->GetLongLocal(kDrawerInsertMarker, 0) == 1;
}

// The first function of the group moves the element to a program of another group, so that the later ones show
// that the group id is asked anew for each.
void PutDrawerInsertGroupModel(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    // Logged before the program changes, so this entry still carries the group id found under
    // VELD.
    Note("PutDrawerInsertGroupModel", objects, index, groupId);
    // From here on the group id of SE-1 comes from the VELX table: G17 for this first call, GX for
    // the four that follow.
    objects.GetLO(index)->AddString(HOST_ID_PROGRAM, "VELX", true);
}

// Unlike the other handlers this one returns a bool: true lets the walk go on to the next object,
// false ends it.
bool DoErpAttributesVeldo(CSearchLOList& objects, QvLong& index, std::string& article) {
    Note("DoErpAttributesVeldo", objects, index, article);
    if (CPO_QV* object = objects.GetLO(index); object->GetLongLocal(zelvaro_init_test::kPositionMarker, 0) == 1) {
        std::string text = "VELDO";
        // The number is stored before the log entry is built, so the text in the entry is read
        // after the call has returned and shows the variable as it stands then.
        const std::string number = GetZelvaroUtil()->PositionsnummerDerArtikelnummer(
            object->GetGUID(), text, object->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0),
            object->GetStringGlobal(HOST_ID_PROGRAM, "", 0));
        zelvaro_init_test::PositionLog().push_back(number + "|" + text);
    }
    // Without the marker the default 0 gives true, so an ordinary element never stops the walk.
    return objects.GetLO(index)->GetLongLocal(kEndsRunMarker, 0) != 1;
}

}  // namespace zelvaro_init

namespace {

class ErpWalkTest : public atrivo::test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The log is static and outlives a single test, so without this the entries of an earlier
        // test would be compared too.
        Log().clear();
        // Both tables hold the same article with different group ids, so the logged id tells which
        // program was asked.
        LoadCatalogue(R"({"manufacturer": "zelvaro", "tables": {
            "VELD-ERP-GROUP-ID": {"keyColumns": 1, "rows": [["SE-1", "G17"]]},
            "VELX-ERP-GROUP-ID": {"keyColumns": 1, "rows": [["SE-1", "GX"]]}}})");
    }

    // A host object with the GUID under parent (null = scene), of the maker unless told otherwise.
    static CPO_QV* Object(const std::string& guid, const std::string& program, const std::string& article = "",
                          CPO_QV* parent = nullptr, const std::string& maker = "zelvaro") {
        // The GUID is set by the caller because the log identifies objects by it alone.
        CPO_QV* obj = Host().CreateObject(0, parent, guid);
        EXPECT_NE(obj, nullptr) << guid;
        obj->AddString(HOST_ID_MANUFACTURER, maker, true);
        obj->AddString(HOST_ID_PROGRAM, program, true);
        // An empty article is not stored at all, so the object then has no article value rather
        // than an empty one.
        if (!article.empty()) obj->AddString(HOST_ID_ARTICLE, article, true);
        return obj;
    }
};

TEST_F(ErpWalkTest, AnEmptyPlanDerivesNothing) {
    zelvaro_init::DoERPConfig();
    EXPECT_TRUE(Log().empty());
}

// The maker is compared exactly: a capital letter, a trailing blank or an empty name keeps A, B
// and C out. F has the right maker but a program that belongs to no line. LUM1 leads to the Lumbra
// dispatcher and TABL to Tische, so program and dispatcher names need not match.
TEST_F(ErpWalkTest, OnlyTheMakersObjectsReachTheirLinesDispatcher) {
    Object("A", "GRENT", "G-1", nullptr, "Zelvaro");
    Object("B", "GRENT", "G-1", nullptr, "zelvaro ");
    Object("C", "GRENT", "G-1", nullptr, "");
    Object("D", "GRENT", "G-1");
    Object("E", "LUM1", "L-1");
    Object("F", "ZZZZ", "Z-1");
    Object("G", "TARVO", "T-1");
    Object("H", "TABL", "TB-1");
    zelvaro_init::DoERPConfig();
    EXPECT_EQ(Log(), (std::vector<std::string>{"DoErpAttributesGrent D G-1", "DoErpAttributesLumbra E L-1",
                                              "DoErpAttributesTarvo G T-1", "DoErpAttributesTische H TB-1"}));
}

// QELTA hands over the special size text instead of the article: Q1 has none and passes an empty
// text although its article is QA, while Q2 passes Q-900. For POSX the article decides, so LPW-96
// is left out and LPW-97 runs.
TEST_F(ErpWalkTest, RowConditionsChooseTheArticleAndWhetherTheDispatcherRuns) {
    Object("Q1", "QELTA", "QA");
    CPO_QV* qeltaSize = Object("Q2", "QELTA", "QA");
    qeltaSize->AddString(HOST_ID_SPECIAL_SIZE_TEXT, "Q-900", true);
    Object("P1", "POSX", "LPW-96");
    Object("P2", "POSX", "LPW-97");
    // Of the four DROF objects only T1 is dispatched. D1 has the same article, so the difference
    // lies in the type text of the parent, and neither parent is dispatched itself.
    CPO_QV* top = Object("T", "DROF", "TOP");
    top->SetTypeText("C_ZELVARO_DROF_CL_TISCHPLATTE");
    Object("T1", "DROF", "PART", top);
    CPO_QV* desk = Object("D", "DROF", "DESK");
    desk->SetTypeText("C_ZELVARO_DROF_PO_TISCH");
    Object("D1", "DROF", "PART", desk);
    zelvaro_init::DoERPConfig();
    EXPECT_EQ(Log(), (std::vector<std::string>{"DoErpAttributesQelta Q1 ", "DoErpAttributesQelta Q2 Q-900",
                                              "DoErpAttributesPosx P2 LPW-97", "DoErpAttributesDrof T1 PART"}));
}

TEST_F(ErpWalkTest, TheVeldBlocksTestsRunIndependentlyAndTheLedProfileReplacesTheVeldoAttributes) {
    CPO_QV* led = Object("L", "VELD", "ZU1933");
    // One object meets three tests at once, foot frame, article ZU1933 and LED profile, and all
    // three blocks run. It is the only one of the four without a Veldo entry.
    led->AddKey(PID_LED_PROFILE);
    led->AddKey(PID_FOOT_FRAME);
    Object("K", "VELD", "BGH-K34");
    Object("Q", "VELD", "BGH-QK");
    CPO_QV* drawer = Object("S", "VELD", "SE-1");
    // The marker makes the IsDrawerInsertGroupMember double answer true, which adds the five group
    // functions ahead of the Veldo call.
    drawer->AddLong(kDrawerInsertMarker, 1, true);
    zelvaro_init::DoERPConfig();
    // The group functions receive the group id, the other blocks the article. That is why S is
    // logged with G17 and GX first and with SE-1 again at the end.
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "DoErpAttributesFootFrame L ZU1933", "DoErpAttributesZu1933 L ZU1933",
                         "DoErpAttributesLedProfile L ZU1933",
                         "DoErpAttributesTvHolderK34 K BGH-K34", "DoErpAttributesVeldo K BGH-K34",
                         "DoErpAttributesTvHolderQkCarcass Q BGH-QK", "DoErpAttributesTvHolderQkColour Q BGH-QK",
                         "DoErpAttributesVeldo Q BGH-QK",
                         "PutDrawerInsertGroupModel S G17", "PutDrawerInsertGroupCableDuct S GX",
                         "PutDrawerInsertGroupHeightCode S GX", "PutDrawerInsertGroupFront S GX",
                         "PutDrawerInsertGroupDimensions S GX", "DoErpAttributesVeldo S SE-1"}));
}

TEST_F(ErpWalkTest, AVeldoDerivationThatEndsTheRunLeavesTheLaterObjectsWithoutAttributes) {
    // The marker makes the Veldo double return false. G would otherwise be logged as in the
    // dispatcher test, so its absence shows that the stop also covers objects of other lines.
    Object("V", "VELD", "V-1")->AddLong(kEndsRunMarker, 1, true);
    Object("G", "GRENT", "G-1");
    zelvaro_init::DoERPConfig();
    EXPECT_EQ(Log(), std::vector<std::string>{"DoErpAttributesVeldo V V-1"});
}

// Generated-line pieces and surcharge positions are planning objects too: the walk reaches them wherever they are.
TEST_F(ErpWalkTest, GeneratedTopPlatePiecesAndTheirPositionsAreVisited) {
    // The piece hangs under the container for generated parts instead of the scene, which a walk
    // over the scene's own children alone would miss.
    CPO_QV* piece = Object("P", "TARVO", "DPL-1", Host().GeneratedPartsContainer());
    piece->AddKey(PID_TOP_PLATE_TAG);
    // The position is given an article and the tag, but no maker or program here, and is still
    // expected at its piece's dispatcher, after the piece.
    CPO_QV* position = Host().CreateObject(30010, piece, "S");
    ASSERT_NE(position, nullptr);
    position->AddKey(PID_TOP_PLATE_TAG);
    position->AddString(HOST_ID_ARTICLE, "AUF-1", true);
    zelvaro_init::DoERPConfig();
    EXPECT_EQ(Log(), (std::vector<std::string>{"DoErpAttributesTarvo P DPL-1", "DoErpAttributesTarvo S AUF-1"}));
}

// An option removed between two derivations: its variable of the first derivation must not reach the order.
TEST_F(ErpWalkTest, ASecondDerivationKeepsNoVariableOfAnOptionRemovedSince) {
    CPO_QV* element = Object("E", "GRENT", "G-1");
    // With this marker the dispatcher double writes the variable OPTION on each run.
    element->AddLong(kOptionMarker, 1, true);
    CPO_QV* foreign = Object("F", "GRENT", "G-1", nullptr, "other");
    // Written by hand before the first run, so it has to survive two walks.
    GetClTools()->ErpPelmarPutVariable(foreign, "THEIRS", "1", -1);
    zelvaro_init::DoERPConfig();
    // The pointer is fetched once and read again after the second run, so the test relies on the
    // walk emptying this table in place.
    const CQxStringDataTable* variables = element->GetTableContainerNumbered()->GetTable(kErpVariables);
    ASSERT_NE(variables, nullptr);
    // The expected 0 is a row index: OPTION is found in the first row.
    EXPECT_EQ(variables->FindRow(0, "OPTION"), 0);

    // The dispatcher still runs for E but writes nothing now, so an empty table can only come from
    // the walk clearing it beforehand.
    element->DelLong(kOptionMarker);
    zelvaro_init::DoERPConfig();
    EXPECT_EQ(variables->GetRowCount(), 0);
    EXPECT_EQ(foreign->GetTableContainerNumbered()->GetTable(kErpVariables)->FindRow(0, "THEIRS"), 0)
        << "another maker's variables are not the walk's";
}

}  // namespace
