// The base frame: the frame line cut into frame parts at owner boundaries with the early cut of long lines, the
// frame part's variants and centred articles with their positions, drawings and NCS surcharge, and the frame
// assembly's request that the host turns into a frame line.
#include <string>
#include <utility>
#include <vector>

#include "tests/plates/PlateScene.h"

namespace plates_test {

using namespace atrivo::test;

namespace {

// A frame part as the line lays it: its slot row, its length and its start along the line.
struct FramePart {
    QvLong row;
    double length;
    double x;
    bool operator==(const FramePart&) const = default;
};

void PrintTo(const FramePart& p, std::ostream* os) { *os << "(10, " << p.row << ") " << p.x << "+" << p.length; }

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
    static CPO_QV* Line(const std::vector<CPO_QV*>& owners) {
        CPO_QV* line = Make(klasse::GENLINE_GESTELL, {1, 1, 1}, {}, Host().GeneratedPartsContainer());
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
        line->AddDouble(-6021, 380.0, true);
        line->AddDouble(-6022, 100.0, true);
        return line;
    }

    static std::vector<FramePart> Parts(const CPO_QV* line, QvLong rows) {
        std::vector<FramePart> parts;
        for (QvLong r = 0; r < rows; ++r) {
            if (const CPO_QV* p = ChildInSlot(line, 10, r)) parts.push_back({r, p->GetDimX(), p->GetPosX()});
        }
        return parts;
    }

    // A frame part of the width under a line over one owner, as the line leaves it.
    static CPO_QV* Part(double width, CPO_QV* owner) {
        CPO_QV* part = Make(klasse::CL_GESTELL, {width, 380, 100}, {}, Host().GeneratedPartsContainer());
        part->AddString(PID_GENLINE_OWNER_GUID, owner->GetGUID(), true);
        return part;
    }
};

TEST_F(FrameTest, TheLineCutsFramePartsAtOwnerBoundariesWithTheEarlyCut) {
    struct Case {
        const char* name;
        std::vector<double> widths;
        bool lastGone;
        std::vector<FramePart> parts;
    } cases[] = {
        {"6 x 1000", {1000, 1000, 1000, 1000, 1000, 1000}, false, {{1, 2000, 0}, {5, 4000, 2000}}},
        {"8 x 600", {600, 600, 600, 600, 600, 600, 600, 600}, false, {{2, 1800, 0}, {7, 3000, 1800}}},
        {"3 x 1500", {1500, 1500, 1500}, false, {{2, 4500, 0}}},
        {"3 x 2000", {2000, 2000, 2000}, false, {{0, 2000, 0}, {2, 4000, 2000}}},
        {"3 x 3000", {3000, 3000, 3000}, false, {{0, 3000, 0}, {1, 3000, 3000}, {2, 3000, 6000}}},
        {"one of 5000", {5000}, false, {{0, 5000, 0}}},
        {"3 x 1500, the last gone", {1500, 1500, 1500}, true, {{1, 3000, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        std::vector<CPO_QV*> owners = Owners(c.widths);
        CPO_QV* line = Line(owners);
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
    std::vector<CPO_QV*> owners = Owners({1000});
    CPO_QV* line = Line(owners);
    Evaluate(line);
    CPO_QV* part = ChildInSlot(line, 10, 0);
    ASSERT_NE(part, nullptr);
    const QvLong runs = Runs(part);
    Host().DeleteObject(owners.front());
    Evaluate(line);
    EXPECT_EQ(Runs(part), runs);
}

TEST_F(FrameTest, TheArticlesLieCentredEachWithItsPositionAndDrawing) {
    CPO_QV* owner = Make(klasse::KORPUS, {2000, 400, 600});
    CPO_QV* part = Part(2000, owner);
    Evaluate(part);
    EXPECT_EQ(part->GetLongLocal(HOST_ID_MASTER_13270, 0), 1);
    const struct {
        QvLong j;
        const char* article;
        double x, length;
    } expected[] = {{0, "G800", 100, 800}, {1, "G1000", 900, 1000}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.article);
        const CPO_QV* position = ChildInSlot(part, 105, e.j);
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), e.article);
        EXPECT_EQ(position->GetPosX(), e.x);
        EXPECT_EQ(position->GetDimX(), 2000.0);
        EXPECT_FALSE(position->ExistsLongLocal(HOST_ID_SURCHARGE_FLAG));
        const CPO_QV* drawing = ChildInSlot(part, 55, e.j);
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->GetStringLocal(HOST_ID_LABEL, ""), e.article);
        EXPECT_EQ(drawing->GetPosX(), e.x);
        EXPECT_EQ(drawing->GetDimX(), e.length);
        EXPECT_TRUE(Surcharges(position).empty());
    }

    // A picker colour as the owner's plinth execution puts 10 % on every position.
    owner->AddString(k506, kNcs, true);
    Evaluate(part);
    EXPECT_EQ(Surcharges(ChildInSlot(part, 105, 0)), std::vector<double>{10.0});
    EXPECT_EQ(Surcharges(ChildInSlot(part, 105, 1)), std::vector<double>{10.0});
}

TEST_F(FrameTest, AStepRequestMovesThePartThroughItsVariants) {
    struct Case {
        const char* name;
        QvLong stored;
        QvLong request;  // 0: none
        QvLong after;
        const char* first;
    } cases[] = {
        {"next variant", 0, 1, 1, "G1000"},
        {"no variant 3: back to the base", 2, 1, 0, "G800"},
        {"-1 resets", 1, -1, 0, "G800"},
        {"no request keeps the variant", 2, 0, 2, "G800"},
    };
    CPO_QV* owner = Make(klasse::KORPUS, {2000, 400, 600});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* part = Part(2000, owner);
        part->AddLong(PID_FRAME_PART_STATE_612, c.stored, true);
        if (c.request != 0) part->AddLong(PID_FRAME_PART_POLY, c.request, true);
        Evaluate(part);
        EXPECT_EQ(part->GetLongLocal(PID_FRAME_PART_STATE_612, -9), c.after);
        EXPECT_FALSE(part->ExistsLongLocal(PID_FRAME_PART_POLY));
        EXPECT_EQ(Booked(part, 105, 0), c.first);
        EXPECT_TRUE(HintsOf(part).empty());
    }
}

TEST_F(FrameTest, TheFrameAssemblyGetsItsFrameLineFromTheHost) {
    CPO_QV* korpus = Make(klasse::KORPUS, {1500, 400, 600});
    CPO_QV* baugruppe = Make(klasse::BG_GESTELL, {1500, 400, 100}, {}, korpus);
    Evaluate(baugruppe);
    CPO_QV* container = Host().GeneratedPartsContainer();
    std::vector<CPO_QV*> linien = ChildrenOfKind(container, klasse::GENLINE_GESTELL);
    ASSERT_EQ(linien.size(), 1u);
    const CPO_QV* part = ChildInSlot(linien.front(), 10, 0);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->GetDimX(), 1500.0);
    EXPECT_EQ(Booked(part, 105, 0), "G800");
}

}  // namespace

}  // namespace plates_test
