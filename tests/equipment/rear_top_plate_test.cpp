// The rear top plate: the line cut into plates at owner boundaries, the plate divided into sections at its duct
// inserts and built from spine parts of the catalogue, the spine part's finish by change signature and backup,
// and the genline helper's top-plate positions.
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/equipment/EquipmentScene.h"
#include "tests/support/GeneratedLines.h"

namespace equipment_test {

using namespace atrivo::test;

namespace {

using nlohmann::json;

// Load registers these three ids for the VELD options 500, 520 and 630. The tests then read and
// write finish values on parts under the same numbers, so both sides must change together.
constexpr QvLong kAusfuehrung = 7950500;
constexpr QvLong kDesign = 7950520;
constexpr QvLong kFarbe = 7950630;

// A spine part as the plate lays it: its slot, its start and length along the plate and its label.
struct SpinePart {
    // SpineParts fills first with 10 or 11 only, and second with the index inside that group.
    QvLong first, second;
    double start, length;
    std::string label;
    // Compares every member, the two doubles exactly and without tolerance. The expected positions
    // and lengths therefore have to be values the division yields without rounding.
    bool operator==(const SpinePart&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpinePart. Without it a failed comparison would print raw bytes instead of slots and lengths.
void PrintTo(const SpinePart& p, std::ostream* os) {
    *os << "(" << p.first << ", " << p.second << ") " << p.start << "+" << p.length << " \"" << p.label << "\"";
}

// The key reads L-<code at the left end>_R-<code at the right end>, with #<code> appended for the
// piece of a docking insert. The length is a pair such as {0, 1260}; the second range stays null.
// Each inner brace pair starts with a string, which is what makes the JSON library build an object
// here and not an array.
json Row(const std::string& key, const json& length, const std::string& article) {
    return {{"row", key}, {"ranges", {length, nullptr}}, {"value", article}};
}

class RearTopPlateTest : public EquipmentSceneTest {
protected:
    void SetUp() override {
        EquipmentSceneTest::SetUp();
        // Starts with an empty spine table, so a test that never calls Load itself finds no
        // article for any section. The test of the long plain section depends on that.
        Load(json::array());
    }

    static void Load(const json& spineRows) {
        // The doubled braces around a single name and value are needed: with one pair the JSON
        // library would build a two-element array instead of an object with one member.
        LoadCatalogueJson({{"manufacturer", "zelvaro"},
                           {"rangeTables", {{"VELD-kabelkanal_insert", spineRows}}},
                           {"options", {{"VELD", {{"500", {{"id", kAusfuehrung}}}, {"520", {{"id", kDesign}}},
                                                  {"630", {{"id", kFarbe}}}}}}}});
    }

    // Owners side by side from x = 0, each 400 deep and 600 high.
    static std::vector<CPO_QV*> Owners(const std::vector<double>& widths) {
        std::vector<CPO_QV*> owners;
        double x = 0;
        for (double w : widths) {
            // Each owner starts where the one before ends, so widths {945, 945} give owners at 0
            // and 945 that meet without a gap.
            owners.push_back(Place(klasse::KORPUS).Dim({w, 400, 600}).At({x, 0, 0}).Program("VELD"));
            x += w;
        }
        return owners;
    }

    // The rear top-plate line over the owners, starting at the first owner's top back edge, as the host lays it.
    static CPO_QV* Line(const std::vector<CPO_QV*>& owners) {
        CPO_QV* line = Place(klasse::GENLINE_DECKPLATTE_HINTEN, Host().GeneratedPartsContainer());
        double length = 0;
        // One row per owner: column 0 takes its GUID, column 2 its start along the line and column
        // 3 its end. Three owners of 2000 give 0 to 2000, 2000 to 4000 and 4000 to 6000. Set takes
        // the column first and the row second.
        CQxStringDataTable* rows = Table(line, "QV_GENLINEOWNER");
        for (std::size_t i = 0; i < owners.size(); ++i) {
            rows->Set(0, static_cast<QvLong>(i), owners[i]->GetGUID());
            rows->Set(2, static_cast<QvLong>(i), length);
            length += owners[i]->GetDimX();
            rows->Set(3, static_cast<QvLong>(i), length);
        }
        line->AddString(-6012, owners.front()->GetGUID(), true);
        line->AddString(HOST_ID_PROGRAM, "VELD", true);
        line->AddDouble(-6001, 300.0, true);
        line->AddDouble(-6002, 580.0, true);
        // Needs the total summed up by the loop above, 6000 for three owners of 2000, so it can't
        // move ahead of it.
        line->AddDouble(-6003, length, true);
        line->AddDouble(-6004, 300.0, true);
        line->AddDouble(-6005, 580.0, true);
        line->AddDouble(-6021, 100.0, true);
        line->AddDouble(-6022, 20.0, true);
        return line;
    }

    // The position c is the centre of the insert, measured from its owner's left edge: with a
    // width of 50, c = 945 gives a part from 920 to 970, and c = 0 one that starts at -25. An
    // empty code is not written at all, which makes a plain insert.
    static CPO_QV* Insert(CPO_QV* owner, double c, const std::string& code) {
        CPO_QV* insert = Place(klasse::EIGENSCH_KABELKANAL_INSERT, owner).Dim({50, 100, 20}).At({c - 25, 300, 600});
        if (!code.empty()) insert->AddString(PID_DUCT_INSERT_CODE, code, true);
        return insert;
    }

    // A rear top plate of the line over the owners, lying on their top back edge, with the owners the host lists
    // for it.
    static CPO_QV* Plate(CPO_QV* line, const std::vector<CPO_QV*>& owners) {
        // The length comes from the owners passed in while the rows come from the line, so both
        // arguments must describe the same owners.
        double length = 0;
        for (const CPO_QV* o : owners) length += o->GetDimX();
        CPO_QV* plate = Place(klasse::CL_DECKPLATTE_HINTEN, line).Dim({length, 100, 20}).At({0, 300, 600});
        CQxStringDataTable* rows = Table(plate, "QV_GENLINEOWNER");
        const CQxStringDataTable* lineRows = Table(line, "QV_GENLINEOWNER");
        for (QvLong r = 0; r < lineRows->GetRowCount(); ++r) {
            // Columns 0, 2 and 3 are the ones Line fills. They are copied as text, the numbers
            // too, and a missing cell becomes an empty string.
            for (QvLong col : {0, 2, 3}) rows->Set(col, r, lineRows->GetString(col, r, ""));
        }
        return plate;
    }

    // The spine parts of the plate in child order.
    static std::vector<SpinePart> SpineParts(const CPO_QV* plate) {
        std::vector<SpinePart> parts;
        // The order is that of the slots, not of the positions: a docking piece at 630 in slot
        // (11, 0) is listed before the filler at 0 in slot (11, 1). Expected lists must be written
        // the same way. A part with a second slot number of 10 or more would go unnoticed.
        for (QvLong first : {10, 11}) {
            for (QvLong second = 0; second < 10; ++second) {
                const CPO_QV* p = ChildInSlot(plate, first, second);
                if (p == nullptr) continue;
                parts.push_back({first, second, p->GetPosX(), p->GetDimX(), p->GetStringLocal(HOST_ID_LABEL, "")});
            }
        }
        return parts;
    }
};

// The limit of 4600 is inclusive: 2300 + 2300 stays one plate, while 2300 + 2301 makes two. Cuts
// fall on owner boundaries only, so a single owner of 5000 keeps one plate although it is longer
// than the limit.
TEST_F(RearTopPlateTest, TheLineCutsPlatesAtOwnerBoundariesNearFortySixHundred) {
    struct Case {
        const char* name;
        std::vector<double> widths;
        bool lastGone;
        // The r of a plate is the row of the last owner it covers. With three owners of 2000 the
        // first plate spans rows 0 and 1 and sits at r = 1 with 4000, the second covers row 2
        // alone, and r = 0 stays empty.
        std::vector<std::pair<QvLong, double>> plates;  // slot (10, r) and length
    } cases[] = {
        {"3000 x 3", {3000, 3000, 3000}, false, {{0, 3000}, {1, 3000}, {2, 3000}}},
        {"2000 x 3", {2000, 2000, 2000}, false, {{1, 4000}, {2, 2000}}},
        {"2300 x 2: exactly one plate", {2300, 2300}, false, {{1, 4600}}},
        {"2300 + 2301", {2300, 2301}, false, {{0, 2300}, {1, 2301}}},
        {"one long owner", {5000}, false, {{0, 5000}}},
        {"the last owner gone", {2000, 2000, 2000}, true, {{1, 4000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        // Written again for each case, because the scene has just been reset.
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        std::vector<CPO_QV*> owners = Owners(c.widths);
        CPO_QV* line = Line(owners);
        // Deleted only after Line has recorded it, so the evaluation has to cope with a row whose
        // owner no longer exists. The remaining two owners give one plate of 4000.
        if (c.lastGone) Host().DeleteObject(owners.back());
        Evaluate(line);
        std::vector<std::pair<QvLong, double>> plates;
        // Three slots are enough because no case has more than three owners.
        for (QvLong r = 0; r < 3; ++r) {
            if (const CPO_QV* plate = ChildInSlot(line, 10, r)) plates.emplace_back(r, plate->GetDimX());
        }
        EXPECT_EQ(plates, c.plates);
        const CPO_QV* first = ChildInSlot(line, 10, c.plates.front().first);
        EXPECT_EQ(first->GetStringLocal(PID_GENLINE_OWNER_GUID, ""), owners.front()->GetGUID());
        EXPECT_EQ(line->GetStringLocal(HOST_ID_PROGRAM, ""), "VELD");
    }
}

// The first evaluation creates the plate and lets it run. After the only owner is deleted, a
// second evaluation of the line must leave the run count of that plate as it was.
TEST_F(RearTopPlateTest, ALineWhoseOwnerIsGoneEndsItsPassWithoutItsChildren) {
    std::vector<CPO_QV*> owners = Owners({945});
    CPO_QV* line = Line(owners);
    Evaluate(line);
    CPO_QV* plate = ChildInSlot(line, 10, 0);
    ASSERT_NE(plate, nullptr);
    // Taken after the first evaluation, so that only a run caused by the second one could change
    // the count.
    const QvLong runs = Runs(plate);
    Host().DeleteObject(owners.front());
    Evaluate(line);
    EXPECT_EQ(Runs(plate), runs);
}

// An insert's code enters the key of the section on either side: A at 945 on a plate of 1890 gives
// L-_R-A for 0 to 945 and L-A_R- for 945 to 1890. With A#L only the left section sees the code,
// with A#R only the right one. An insert at the very start makes no cut, but its code still counts
// as the left end of the section.
TEST_F(RearTopPlateTest, InsertsDivideThePlateIntoSectionsBuiltFromSpineParts) {
    // Wide enough for both 945 and 1890, so in the cases that use it the key alone decides the
    // article.
    const json anyLength = {0, 5000};
    struct Case {
        const char* name;
        std::vector<double> owners;
        std::vector<std::pair<double, std::string>> inserts;  // in the first owner
        // Adds a cut at 945 of the first owner with its flag set to 1. The plain insert at the
        // same place then no longer divides the plate, which stays one part of 1890.
        bool flaggedCut;
        json rows;
        // A docking insert gets a piece of 630 centred on it: at 945 that is 945 - 315 = 630 to
        // 1260, with fillers of 630 on both sides. Inserts at 600 and 1100 give 285 to 915 and 785
        // to 1415; these overlap, so no filler lies between them, only 0 to 285 and 1415 to 1890.
        // Docking pieces take the first slots of group 11 and the fillers follow.
        std::vector<SpinePart> parts;
    } cases[] = {
        {"a code in the middle", {1890}, {{945, "A"}}, false,
         json::array({Row("L-_R-A", anyLength, "RG-LA"), Row("L-A_R-", anyLength, "RG-AR")}),
         {{10, 0, 0, 945, "RG-LA"}, {10, 1, 945, 945, "RG-AR"}}},
        {"a code for the left section", {1890}, {{945, "A#L"}}, false,
         json::array({Row("L-_R-A", anyLength, "RG-LA"), Row("L-_R-", anyLength, "RG-00")}),
         {{10, 0, 0, 945, "RG-LA"}, {10, 1, 945, 945, "RG-00"}}},
        {"a code for the right section", {1890}, {{945, "A#R"}}, false,
         json::array({Row("L-A_R-", anyLength, "RG-AR"), Row("L-_R-", anyLength, "RG-00")}),
         {{10, 0, 0, 945, "RG-00"}, {10, 1, 945, 945, "RG-AR"}}},
        {"a coded insert at the start does not cut", {1890}, {{0, "A"}}, false,
         json::array({Row("L-A_R-", anyLength, "RG-AR")}), {{10, 0, 0, 1890, "RG-AR"}}},
        {"a plain insert at its owner's end cuts", {945, 945}, {{945, ""}}, false,
         json::array({Row("L-_R-", anyLength, "RG-00")}), {{10, 0, 0, 945, "RG-00"}, {10, 1, 945, 945, "RG-00"}}},
        {"unless a flagged cut lies there", {945, 945}, {{945, ""}}, true,
         json::array({Row("L-_R-", anyLength, "RG-00")}), {{10, 0, 0, 1890, "RG-00"}}},
        {"a wireless charger gets its own piece", {1890}, {{945, "WLC"}}, false,
         json::array({Row("L-_R-#WLC", {600, 700}, "RG-WLC"), Row("L-_R-", {0, 1260}, "RG-00")}),
         {{11, 0, 630, 630, "RG-WLC"}, {11, 1, 0, 630, "RG-00"}, {11, 2, 1260, 630, "RG-00"}}},
        {"docking inserts closer than 630 leave no negative filler", {1890}, {{600, "WLC"}, {1100, "WLC"}}, false,
         json::array({Row("L-_R-#WLC", {600, 700}, "RG-WLC"), Row("L-_R-", {0, 1260}, "RG-00")}),
         {{11, 0, 285, 630, "RG-WLC"}, {11, 1, 785, 630, "RG-WLC"}, {11, 2, 0, 285, "RG-00"},
          {11, 3, 1415, 475, "RG-00"}}},
        {"a plain section without article is halved", {1890}, {}, false, json::array(),
         {{11, 0, 0, 945, ""}, {11, 1, 945, 945, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case brings its own spine rows, so the whole host is reset here and not just the
        // scene, and the catalogue is loaded again.
        Host().Reset();
        Load(c.rows);
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        std::vector<CPO_QV*> owners = Owners(c.owners);
        CPO_QV* line = Line(owners);
        // Positions count from the first owner, so 945 in an owner 945 wide is its right end,
        // where the second owner begins.
        for (const auto& [x, code] : c.inserts) Insert(owners.front(), x, code);
        if (c.flaggedCut) {
            // The cut information hangs below a part of its own, apart from the line under test,
            // and refers to the owner by GUID. It has to exist before the plate is evaluated.
            CPO_QV* cutLine = Place(kHostPart, Host().GeneratedPartsContainer());
            Place(klasse::CL_DECKPLATTE_HINTEN_CUTINFO, cutLine);
            Table(cutLine, "QV_GENLINEOWNER")->Set(0, 0, owners.front()->GetGUID());
            CQxStringDataTable* cuts = Table(cutLine, "QV_GL_CUTPOS");
            cuts->Set(0, 0, 945.0);
            // The flag in column 2 belongs to the cut position in column 0 of the same row.
            cuts->Set(2, 0, QvLong{1});
        }
        CPO_QV* plate = Plate(line, owners);
        Evaluate(plate);
        EXPECT_EQ(SpineParts(plate), c.parts);
        // Holds for the halved section too: 1890 without an article is divided silently, while
        // 3000 in the test of the long plain section raises a hint.
        EXPECT_TRUE(HintsOf(plate).empty());
    }
}

// The catalogue has a plain row but none for iP5. The piece centred on 945 still lies at 630 with
// its length of 630, now with the plain article RG-00.
TEST_F(RearTopPlateTest, ADockingPieceWithoutArticleTakesThePlainOneAndItsInsertLosesTheCode) {
    Load(json::array({Row("L-_R-", {0, 1260}, "RG-00")}));
    std::vector<CPO_QV*> owners = Owners({1890});
    CPO_QV* line = Line(owners);
    CPO_QV* insert = Insert(owners.front(), 945, "iP5");
    // The two auxiliary values are set so that the loop below can show them going together with
    // the code.
    insert->AddString(PID_DUCT_INSERT_AUX_659, "DOCK-1", true);
    insert->AddString(PID_DUCT_INSERT_AUX_663, "DOCK-2", true);
    CPO_QV* plate = Plate(line, owners);
    Evaluate(plate);
    // Stops the test before the index below would reach into an empty vector.
    ASSERT_FALSE(SpineParts(plate).empty());
    EXPECT_EQ(SpineParts(plate)[0], (SpinePart{11, 0, 630, 630, "RG-00"}));
    for (QvLong id : {PID_DUCT_INSERT_CODE, PID_DUCT_INSERT_AUX_659, PID_DUCT_INSERT_AUX_663}) {
        EXPECT_FALSE(insert->ExistsStringLocal(id)) << id;
    }
    // The plate's own table still names the code after the insert has lost it.
    EXPECT_EQ(Table(plate, "KABELKANAL_INFO")->GetString(2, 0, ""), "iP5");
}

// The empty spine table offers no article for 3000. Unlike the section of 1890, which is cut into
// two halves of 945, this one gets no parts at all and the plate carries hint 16 instead.
TEST_F(RearTopPlateTest, ALongPlainSectionWithoutAlternativeDivisionTellsThePlanner) {
    std::vector<CPO_QV*> owners = Owners({3000});
    CPO_QV* plate = Plate(Line(owners), owners);
    Evaluate(plate);
    EXPECT_TRUE(SpineParts(plate).empty());
    EXPECT_EQ(HintsOf(plate), Hints{"16"});
}

// Three values compete for the part's finish: the backup NUSS, the owner's design EICHE and the
// part's own design BUCHE. They are all different, so each expectation shows which source won in
// that run.
TEST_F(RearTopPlateTest, ASpinePartRestoresItsFinishEarlyAndTakesAChangedOwnerValueOnce) {
    std::vector<CPO_QV*> owners = Owners({945});
    CPO_QV* owner = owners.front();
    owner->AddString(kDesign, "EICHE", true);
    CPO_QV* plate = Plate(Line(owners), owners);
    CPO_QV* part = Place(klasse::CL_RUECKGRAT_BAUTEIL, plate).Dim({945, 100, 20}).At({0, 0, 0});
    part->AddString(kDesign, "BUCHE", true);
    // Laid by hand on the owner in the place where the plate saves finishes, with the finish in
    // column 0. The part has to find it there in its first run.
    CQxStringDataTable* backup = Table(owner, "KABELKANAL_RUECKGRAT_BKP");
    backup->Reset();
    backup->Set(0, 0, std::string("NUSS"));
    backup->Set(1, 0, 0.0);

    Host().Dispatch(part);
    EXPECT_EQ(part->GetStringLocal(kAusfuehrung, ""), "NUSS") << "run 1 restores";
    // The signature keeps the owner's design, not the part's. A later run can tell from it that
    // the owner has changed.
    EXPECT_EQ(part->GetStringLocal(PID_LAST_STATE_SIGNATURE, ""), "EICHE");
    EXPECT_EQ(part->GetStringLocal(HOST_ID_PROGRAM, ""), "VELD");
    // By run 4 the backup no longer counts, and the finish follows the part's own design.
    RunUntil(part, 4);
    EXPECT_EQ(part->GetStringLocal(kAusfuehrung, ""), "BUCHE") << "from run 4 on its own value";
    // The signature still says EICHE, so the next run sees a change and takes ESCHE. The run after
    // that finds nothing new and returns to BUCHE.
    owner->AddString(kDesign, "ESCHE", true);
    Host().Dispatch(part);
    EXPECT_EQ(part->GetStringLocal(kAusfuehrung, ""), "ESCHE");
    Host().Dispatch(part);
    EXPECT_EQ(part->GetStringLocal(kAusfuehrung, ""), "BUCHE");
    EXPECT_TRUE(part->IfIsKey(kDesign));
}

// Three runs must leave the owner without a backup table; the fourth creates it.
TEST_F(RearTopPlateTest, ThePlateBacksUpItsSpinePartsOnItsOwnersFromRunFourOn) {
    Load(json::array({Row("L-_R-", {0, 5000}, "RG-00")}));
    std::vector<CPO_QV*> owners = Owners({945});
    CPO_QV* plate = Plate(Line(owners), owners);
    RunUntil(plate, 3);
    ASSERT_NE(ChildInSlot(plate, 10, 0), nullptr);
    // Set between run 3 and run 4, so the NUSS expected in the backup can only have been saved by
    // the fourth run.
    ChildInSlot(plate, 10, 0)->AddString(kAusfuehrung, "NUSS", true);
    EXPECT_FALSE(HasTable(owners.front(), "KABELKANAL_RUECKGRAT_BKP"));
    RunUntil(plate, 4);
    ASSERT_TRUE(HasTable(owners.front(), "KABELKANAL_RUECKGRAT_BKP"));
    EXPECT_EQ(Table(owners.front(), "KABELKANAL_RUECKGRAT_BKP")->GetString(0, 0, ""), "NUSS");
}

// ----- Genline helper ------------------------------------------------------------------------------------------

class GenlineHelperTest : public TopPlateTest {};

// The helper has to request a DPL line from 0 to 945, its full width, and turn the existing piece
// into a position of its own in slot (1685, 100).
TEST_F(GenlineHelperTest, TheHelperAsksForItsTopPlateLineAndPricesEachTopPlate) {
    LoadCatalogueJson({{"manufacturer", "zelvaro"}, {"options", {{"VELD", {{"500", {{"id", kAusfuehrung}}}}}}}});
    CPO_QV* carcass = Place(klasse::KORPUS).Dim({945, 400, 600}).Program("VELD").Maker("zelvaro");
    CPO_QV* helper = Place(klasse::BG_GENLINE_HELPER, carcass).Dim({945, 400, 20}).Maker("zelvaro");
    CPO_QV* piece = Piece(klasse::GENLINE_DPL, 945, {helper});
    // Article and finish are set on the piece alone, so finding them on the position proves that
    // they were carried over.
    piece->AddString(HOST_ID_ARTICLE, "DPL-945", true);
    piece->AddString(HOST_ID_PROGRAM, "VELD", true);
    piece->AddString(kAusfuehrung, "EICHE", true);
    Host().RunEvent(helper);
    EXPECT_EQ(Requests(helper), (std::vector<Request>{{"DPL", "", 0, 945}}));
    const CPO_QV* position = ChildInSlot(helper, 1685, 100);
    ASSERT_NE(position, nullptr);
    // Article and length are read as temporary values, whereas the finish and the piece's GUID are
    // read from the stored ones.
    EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "DPL-945");
    EXPECT_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, 0), 945.0);
    EXPECT_EQ(position->GetStringLocal(kAusfuehrung, ""), "EICHE");
    EXPECT_TRUE(position->IfIsKey(PID_GENLINE_HELPER));
    EXPECT_EQ(position->GetStringLocal(PID_GENLINE_HELPER_GUID, ""), piece->GetGUID());
    EXPECT_EQ(position->GetPosX(), 935.0);
}

}  // namespace
}  // namespace equipment_test
