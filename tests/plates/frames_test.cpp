// The base frame: the frame line cut into frame parts at owner boundaries with the early cut of long lines, the
// frame part's variants and centred articles with their positions, drawings and NCS surcharge, and the frame
// assembly's request that the host turns into a frame line.
#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/plates/PlateScene.h"

namespace plates_test {

using namespace atrivo::test;

namespace {

// A frame part as the line lays it: its slot row, its length and its start along the line.
struct FramePart {
    // The row is the index of the last owner the part covers, not a running number. Six owners of
    // 1000 give a part in row 1 over the first two and one in row 5 over the other four.
    QvLong row;
    double length;
    double x;
    // Lengths and starts are compared exactly, which works because the cases use whole millimetres
    // that add up without rounding.
    bool operator==(const FramePart&) const = default;
};

// GoogleTest finds this overload by the argument's type and uses it in failure messages, so a part
// reads as "(10, 1) 0+2000": slot, start and length.
void PrintTo(const FramePart& p, std::ostream* os) { *os << "(10, " << p.row << ") " << p.x << "+" << p.length; }

// The generic frame classes and the TARVO ones run the same tables: every case holds for both.
const QvLong kLinien[] = {klasse::GENLINE_GESTELL, klasse::TARVO_GENLINE_GESTELL};
const QvLong kTeile[] = {klasse::CL_GESTELL, klasse::TARVO_CL_GESTELL};
const QvLong kBaugruppen[] = {klasse::BG_GESTELL, klasse::TARVO_BG_GESTELL};

class FrameTest : public PlateTest {
protected:
    // Owners side by side from x = 0, each 400 deep and 600 high.
    static std::vector<CPO_QV*> Owners(const std::vector<double>& widths) {
        std::vector<CPO_QV*> owners;
        double x = 0;
        for (double w : widths) {
            owners.push_back(Make(klasse::KORPUS, {w, 400, 600}, {x, 0, 0}));
            x += w;
        }
        return owners;
    }

    // The frame line over the owners as the host lays it, starting at the first owner's front edge.
    static CPO_QV* Line(const std::vector<CPO_QV*>& owners, QvLong klasse = klasse::GENLINE_GESTELL) {
        CPO_QV* line = Make(klasse, {1, 1, 1}, {}, Host().GeneratedPartsContainer());
        // One row per owner: its GUID in column 0, its start along the line in column 2 and its
        // end in column 3. Widths of 2300 and 2301 give 0 to 2300 and 2300 to 4601, so each start
        // equals the previous end.
        CQxStringDataTable* rows = Table(line, "QV_GENLINEOWNER");
        double length = 0;
        for (std::size_t i = 0; i < owners.size(); ++i) {
            const auto r = static_cast<QvLong>(i);
            rows->Set(0, r, owners[i]->GetGUID());
            rows->Set(2, r, length);
            length += owners[i]->GetDimX();
            rows->Set(3, r, length);
        }
        line->AddString(-6012, owners.front()->GetGUID(), true);
        line->AddDouble(-6003, length, true);
        // This value comes back as the depth of the frame parts, which the cutting test expects to
        // be 380.
        line->AddDouble(-6021, 380.0, true);
        line->AddDouble(-6022, 100.0, true);
        return line;
    }

    static std::vector<FramePart> Parts(const CPO_QV* line, QvLong rows) {
        std::vector<FramePart> parts;
        // Rows without a part are skipped and not taken as the end, since parts may lie in rows 1
        // and 5 only. The caller therefore passes the number of owners, not of expected parts.
        for (QvLong r = 0; r < rows; ++r) {
            if (const CPO_QV* p = ChildInSlot(line, 10, r)) parts.push_back({r, p->GetDimX(), p->GetPosX()});
        }
        return parts;
    }

    // A frame part of the width (and depth) under a line over one owner, as the line leaves it.
    static CPO_QV* Part(double width, CPO_QV* owner, QvLong klasse = klasse::CL_GESTELL, double depth = 380) {
        CPO_QV* part = Make(klasse, {width, depth, 100}, {}, Host().GeneratedPartsContainer());
        // The part finds its owner through this GUID; the owner's plinth execution reaches the
        // part's positions that way.
        part->AddString(PID_GENLINE_OWNER_GUID, owner->GetGUID(), true);
        return part;
    }
};

TEST_F(FrameTest, TheLineCutsFramePartsAtOwnerBoundariesWithTheEarlyCut) {
    // Up to 4600 in total stays one part, and 4601 is cut. A longer line is not filled up to that
    // limit first: eight owners of 600 make 4800 and are cut at 1800, although 4200 would have
    // fitted, leaving 3000 for the second part. Cuts fall on owner boundaries only, so a single
    // owner of 5000 stays whole.
    struct Case {
        const char* name;
        std::vector<double> widths;
        bool lastGone;
        std::vector<FramePart> parts;
    } cases[] = {
        {"6 x 1000", {1000, 1000, 1000, 1000, 1000, 1000}, false, {{1, 2000, 0}, {5, 4000, 2000}}},
        {"8 x 600", {600, 600, 600, 600, 600, 600, 600, 600}, false, {{2, 1800, 0}, {7, 3000, 1800}}},
        {"3 x 1500", {1500, 1500, 1500}, false, {{2, 4500, 0}}},
        {"2 x 2300: exactly one part", {2300, 2300}, false, {{1, 4600, 0}}},
        {"2300 + 2301", {2300, 2301}, false, {{0, 2300, 0}, {1, 2301, 2300}}},
        {"3 x 2000", {2000, 2000, 2000}, false, {{0, 2000, 0}, {2, 4000, 2000}}},
        {"3 x 3000", {3000, 3000, 3000}, false, {{0, 3000, 0}, {1, 3000, 3000}, {2, 3000, 6000}}},
        {"one of 5000", {5000}, false, {{0, 5000, 0}}},
        {"2 x 2500: the early cut at the first", {2500, 2500}, false, {{0, 2500, 0}, {1, 2500, 2500}}},
        {"3 x 1500, the last gone", {1500, 1500, 1500}, true, {{1, 3000, 0}}},
    };
    for (const QvLong klasse : kLinien)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(klasse);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        std::vector<CPO_QV*> owners = Owners(c.widths);
        CPO_QV* line = Line(owners, klasse);
        // Deleted after the line was built, so the owner table still lists three owners and 4500
        // mm. The part has to end at 3000, behind the last living owner.
        if (c.lastGone) Host().DeleteObject(owners.back());
        Evaluate(line);
        EXPECT_EQ(Parts(line, static_cast<QvLong>(c.widths.size())), c.parts);
        const CPO_QV* first = ChildInSlot(line, 10, c.parts.front().row);
        EXPECT_EQ(first->GetPosZ(), 0.0);
        EXPECT_EQ(first->GetDimY(), 380.0);
        EXPECT_EQ(first->GetStringLocal(PID_GENLINE_OWNER_GUID, ""), owners.front()->GetGUID());
        EXPECT_EQ(line->GetStringLocal(HOST_ID_PROGRAM, ""), kProgramm);
    }
}

TEST_F(FrameTest, ALineWhoseOwnerIsGoneEndsItsPassWithoutItsParts) {
    for (const QvLong klasse : kLinien) {
        SCOPED_TRACE(klasse);
        std::vector<CPO_QV*> owners = Owners({1000});
        CPO_QV* line = Line(owners, klasse);
        Evaluate(line);
        CPO_QV* part = ChildInSlot(line, 10, 0);
        ASSERT_NE(part, nullptr);
        // The number of evaluations so far. If it is unchanged after the owner's deletion, the
        // line ended its pass before evaluating its part.
        const QvLong runs = Runs(part);
        Host().DeleteObject(owners.front());
        Evaluate(line);
        EXPECT_EQ(Runs(part), runs);
    }
}

TEST_F(FrameTest, TheArticlesLieCentredEachWithItsPositionAndDrawing) {
    struct Piece {
        const char* article;
        double x, length;
    };
    const struct Case {
        const char* name;
        double depth;  // the catalogue lists the frame by the part's depth
        std::vector<Piece> pieces;
    } cases[] = {
        {"800 + 1000 start at 100", 380, {{"G800", 100, 800}, {"G1000", 900, 1000}}},
        {"600 + 700 + 600 start at 50", 500, {{"G600", 50, 600}, {"G700", 650, 700}, {"G600", 1350, 600}}},
    };
    for (const QvLong klasse : kTeile)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(klasse);
        CPO_QV* owner = Make(klasse::KORPUS, {2000, 400, 600});
        CPO_QV* part = Part(2000, owner, klasse, c.depth);
        Evaluate(part);
        EXPECT_EQ(part->GetLongLocal(HOST_ID_MASTER_13270, 0), 1);
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            const Piece& e = c.pieces[i];
            const auto j = static_cast<QvLong>(i);
            SCOPED_TRACE(j);
            const CPO_QV* position = ChildInSlot(part, 105, j);
            ASSERT_NE(position, nullptr);
            EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), e.article);
            EXPECT_EQ(position->GetPosX(), e.x);
            // The position keeps the width of the whole part, while the drawing below has the
            // length of its article. Only their x is the same.
            EXPECT_EQ(position->GetDimX(), 2000.0);
            EXPECT_FALSE(position->ExistsLongLocal(HOST_ID_SURCHARGE_FLAG));
            const CPO_QV* drawing = ChildInSlot(part, 55, j);
            ASSERT_NE(drawing, nullptr);
            EXPECT_EQ(drawing->GetStringLocal(HOST_ID_LABEL, ""), e.article);
            EXPECT_EQ(drawing->GetPosX(), e.x);
            EXPECT_EQ(drawing->GetDimX(), e.length);
            EXPECT_TRUE(Surcharges(position).empty());
        }
        // The slot after the last article has to be empty, otherwise a surplus position would go
        // unnoticed.
        EXPECT_EQ(ChildInSlot(part, 105, static_cast<QvLong>(c.pieces.size())), nullptr);

        // A picker colour as the owner's plinth execution puts 10 % on every position.
        owner->AddString(k506, kNcs, true);
        // The colour was set on the owner and not on the part, so the surcharge appears only once
        // the part is evaluated again.
        Evaluate(part);
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            EXPECT_EQ(Surcharges(ChildInSlot(part, 105, static_cast<QvLong>(i))), std::vector<double>{10.0});
        }
    }
}

TEST_F(FrameTest, APartWithoutAnyFrameRowRaisesHintOneAndLaysNothing) {
    for (const QvLong klasse : kTeile) {
        SCOPED_TRACE(klasse);
        CPO_QV* owner = Make(klasse::KORPUS, {2000, 400, 600});
        // Built without Part because that helper sets the catalogue's own program, where the open
        // "Gestell" row fits every size. "LEER" has no rows, so not even the base variant is
        // found.
        CPO_QV* part = Place(klasse, Host().GeneratedPartsContainer()).Dim({2000, 380, 100}).Program("LEER");
        part->AddString(PID_GENLINE_OWNER_GUID, owner->GetGUID(), true);
        Evaluate(part);
        EXPECT_EQ(HintsOf(part), std::vector<std::string>{"1"});
        EXPECT_FALSE(part->ExistsLongLocal(HOST_ID_MASTER_13270));
        EXPECT_EQ(ChildInSlot(part, 105, 0), nullptr);
        EXPECT_EQ(ChildInSlot(part, 55, 0), nullptr);
    }
}

TEST_F(FrameTest, AStepRequestMovesThePartThroughItsVariants) {
    struct Case {
        const char* name;
        QvLong stored;
        QvLong request;  // 0: none
        QvLong after;
        const char* first;
        // At 380 the base and both variants have a row. The case with 500 sets its own depth,
        // because "Gestell_2" ends at 489.
        double depth = 380;
    } cases[] = {
        {"next variant", 0, 1, 1, "G1000"},
        {"no variant 3: back to the base", 2, 1, 0, "G800"},
        {"variant 2 without a row at that depth: priced as the base", 1, 1, 0, "G600", 500},
        {"-1 resets", 1, -1, 0, "G800"},
        {"no request keeps the variant", 2, 0, 2, "G800"},
    };
    CPO_QV* owner = Make(klasse::KORPUS, {2000, 400, 600});
    for (const QvLong klasse : kTeile)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(klasse);
        CPO_QV* part = Part(2000, owner, klasse, c.depth);
        part->AddLong(PID_FRAME_PART_STATE_612, c.stored, true);
        if (c.request != 0) part->AddLong(PID_FRAME_PART_POLY, c.request, true);
        Evaluate(part);
        // The default of -9 is no expected state, so a missing property fails instead of passing
        // as variant 0.
        EXPECT_EQ(part->GetLongLocal(PID_FRAME_PART_STATE_612, -9), c.after);
        // The request has to be used up by the pass, or the next evaluation would step on again.
        EXPECT_FALSE(part->ExistsLongLocal(PID_FRAME_PART_POLY));
        EXPECT_EQ(Booked(part, 105, 0), c.first);
        // Returning to the base is no error; the frame test with the empty program shows hint 1
        // for a part that has no row at all.
        EXPECT_TRUE(HintsOf(part).empty());
    }
}

TEST_F(FrameTest, TheFrameAssemblyGetsItsFrameLineFromTheHost) {
    const struct Case {
        const char* name;
        const char* elementDepth;  // nullptr: not set
        double partDepth;
    } cases[] = {
        {"the assembly's own depth", nullptr, 400},
        {"the element depth read as a number", "450.5", 450.5},
        {"an element depth that is no number leaves the assembly's own", "tief", 400},
    };
    for (const QvLong klasse : kBaugruppen)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(klasse);
        // Needed because each case expects exactly one frame line in the container of generated
        // parts, and one from an earlier case would be counted too.
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* korpus = Make(klasse::KORPUS, {1500, 400, 600});
        CPO_QV* baugruppe = Make(klasse, {1500, 400, 100}, {}, korpus);
        // The depth is stored as text, so it has to be read as a number: "450.5" becomes the
        // part's depth, while "tief" leaves the assembly's 400.
        if (c.elementDepth != nullptr) baugruppe->F_SS(FN_ZELVARO_ELEMENTTIEFE_S, c.elementDepth);
        Evaluate(baugruppe);
        CPO_QV* container = Host().GeneratedPartsContainer();
        std::vector<CPO_QV*> linien = ChildrenOfKind(container, klasse::GENLINE_GESTELL);
        ASSERT_EQ(linien.size(), 1u);
        // Row 0 is the only possible place, since the line runs over a single owner.
        const CPO_QV* part = ChildInSlot(linien.front(), 10, 0);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetDimX(), 1500.0);
        EXPECT_EQ(part->GetDimY(), c.partDepth);
        // Neither 400 nor 450.5 lies in 490 to 510, so the open row G800#G1000 applies in all
        // three cases.
        EXPECT_EQ(Booked(part, 105, 0), "G800");
    }
}

}  // namespace

}  // namespace plates_test
