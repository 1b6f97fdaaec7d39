// Evaluation by the stand-in: dispatch, re-runs, nesting, cycles, deletion and hints.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestObjects.h"
#include "host/GrivetDLL.h"
#include "support/StandInFixture.h"

namespace atrivo::test {
namespace {

class EvaluationTest : public StandInTest {
protected:
    // Hands ownership to Place and keeps a plain pointer for the test. Without a parent the object
    // counts among the scene's own children.
    static ScriptedMaster* Master(CPO_QV* parent = nullptr) {
        return Place(std::make_unique<ScriptedMaster>(), {.parent = parent});
    }
};

// Searches the whole log for a substring, so an entry logged earlier in the same log satisfies it
// just as well as a fresh one.
bool TraceLogMentions(const std::string& text) {
    const auto& log = Grivet_TraceLog();
    return std::any_of(log.begin(), log.end(),
                       [&](const GrivetLogEntry& e) { return e.text.find(text) != std::string::npos; });
}

TEST_F(EvaluationTest, DispatchCountsBeforeRunAndDirectRunsDoNotCount) {
    ScriptedMaster* obj = Master();
    // A stored count of 4 keeps the two counters apart: the dispatch raises it to 5 while the
    // session counter goes from 0 to 1, and the hook must already see both new values.
    Host().SetStoredRunCount(obj, 4);
    QvLong seenThisSession = 0, seenLong = 0;
    obj->onRun = [&](ScriptedMaster* self) {
        seenThisSession = self->RunCounterGetRunCounterThisSession();
        seenLong = self->GetLongLocal(10541, 0);
    };
    Host().RunEvent(obj);
    EXPECT_EQ(seenThisSession, 1);
    EXPECT_EQ(seenLong, 5);
    EXPECT_EQ(obj->RunCounterGetCount(), 5);
    obj->Run();
    EXPECT_EQ(obj->RunCounterGetRunCounterThisSession(), 1) << "a plain virtual call is not a dispatch";
    // Read after the direct Run, so that exactly one dispatch lies between this value and the one
    // compared with it.
    const QvLong rii = GetGrivet()->GetLastRunInstanceIdent();
    Host().RunEvent(obj);
    EXPECT_EQ(GetGrivet()->GetLastRunInstanceIdent(), rii + 1);
}

TEST_F(EvaluationTest, HSRunOfARunningObjectRunsItOnceMoreAfterItsCurrentRun) {
    ScriptedMaster* obj = Master();
    std::vector<int> trace;
    obj->onRun = [&](ScriptedMaster* self) {
        trace.push_back(self->runs);
        // Only the first run marks. Were HSRun to nest instead of mark, the trace would be 1, 2,
        // 3, -3 rather than 1, -1, 2.
        if (self->runs == 1) {
            self->HSRun(0);
            self->HSRun(0);
            trace.push_back(-self->runs);  // still inside the first Run
        }
    };
    Host().RunEvent(obj);
    EXPECT_EQ(trace, (std::vector<int>{1, -1, 2})) << "marked twice, run once more, after the first returned";
}

TEST_F(EvaluationTest, HSRunOfAnotherObjectRunsItAtOnce) {
    ScriptedMaster* first = Master();
    ScriptedMaster* second = Master();
    // Starting at -1 tells a hook that did not fire (-1) from a run that was put off until later
    // (0).
    int secondRunsSeen = -1;
    first->onRun = [&](ScriptedMaster*) {
        second->HSRun(0);
        // Taken while the first object is still running; a check after RunEvent could not tell an
        // immediate run from a deferred one.
        secondRunsSeen = second->runs;
    };
    Host().RunEvent(first);
    EXPECT_EQ(secondRunsSeen, 1);
}

TEST_F(EvaluationTest, NestingDeeperThan64DispatchesIsRefusedWithAReport) {
    std::vector<ScriptedMaster*> chain;
    for (int i = 0; i < 70; ++i) chain.push_back(Master());
    // Links each object to the next and stops one short, so the last of the 70 has no successor to
    // call.
    for (int i = 0; i + 1 < 70; ++i) {
        chain[i]->onRun = [next = chain[i + 1]](ScriptedMaster*) { next->HSRun(0); };
    }
    Host().RunEvent(chain[0]);
    // RunEvent on chain[0] is dispatch 1, so chain[63] is the 64th and still runs, while chain[64]
    // would be the 65th and is refused.
    EXPECT_EQ(chain[63]->runs, 1);
    EXPECT_EQ(chain[64]->runs, 0);
    EXPECT_TRUE(TraceLogMentions("nesting limit"));
}

TEST_F(EvaluationTest, AnObjectThatMarksItselfForeverStopsAfter64ReRunsPerCycle) {
    ScriptedMaster* obj = Master();
    obj->onRun = [](ScriptedMaster* self) { self->HSRun(0); };
    Host().RunEvent(obj);
    // One ordinary run plus 64 re-runs makes 65; the second cycle adds another 65, which gives
    // 130.
    EXPECT_EQ(obj->runs, 65);
    EXPECT_TRUE(TraceLogMentions("re-run limit"));
    Host().RunEvent(obj);
    EXPECT_EQ(obj->runs, 130) << "the count starts anew with each cycle";
}

TEST_F(EvaluationTest, ChildRunRereadsTheListAndRunsEachChildOnceSkippingFlagged) {
    ScriptedMaster* parent = Master();
    ScriptedMaster* a = Master(parent);
    ScriptedMaster* flagged = Master(parent);
    // Flagged before the cycle, it stays in the child list during both passes and is destroyed at
    // the end, so the pointer must not be used after RunEvent.
    flagged->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
    ScriptedMaster* added = nullptr;
    a->onRun = [&](ScriptedMaster*) {
        // The hook fires again in the parent's second pass; without this guard each pass would add
        // a sibling and mark the parent once more.
        if (added) return;
        added = Master(parent);  // a sibling made while the parent's children run
        parent->HSRun(0);        // marks the running parent
    };
    Host().RunEvent(parent);
    EXPECT_EQ(a->runs, 2) << "once per pass of the parent, which is re-run once";
    EXPECT_EQ(parent->runs, 2);
    ASSERT_NE(added, nullptr);
    // It joins behind the child that is running, and the pass rereads the list, so it runs in the
    // first pass already and again in the second.
    EXPECT_EQ(added->runs, 2);
    EXPECT_EQ(parent->GetChildCount(), 2) << "the flagged child is gone at the end of the cycle";
}

// A child's Run that runs its parent's children again opens a second pass inside the first: each pass keeps its own
// record of the children it ran, also when there are more children than fit a first record.
TEST_F(EvaluationTest, ChildRunInsideAChildRunOfTheSameParentRunsEveryChildOnceInEachPass) {
    ScriptedMaster* parent = Master();
    std::vector<ScriptedMaster*> children;
    for (int i = 0; i < 100; ++i) children.push_back(Master(parent));
    ScriptedMaster* added = nullptr;
    // Trace: the outer pass runs 0 to 50; inside child 50 the inner pass runs all the others, the
    // added one included, and marks 50. Child 50 is then re-run, and the outer pass goes on with
    // 51 to 99 and the added one. That is two runs each.
    children[50]->onRun = [&](ScriptedMaster*) {
        if (added) return;
        added = Master(parent);  // joins before the inner pass, so both passes meet it
        parent->ChildRun(0);     // the inner pass marks the running child for one more run
    };
    Host().RunEvent(parent);
    ASSERT_NE(added, nullptr);
    // Appended only now, so that the loop below checks 101 children, the late one included.
    children.push_back(added);
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->runs, 2) << "child " << i << ": once in the outer pass, once in the inner one";
    }
    // The hook calls ChildRun on the parent and not HSRun, so the parent itself is not marked for
    // another run.
    EXPECT_EQ(parent->runs, 1);
}

// Children that leave the list and children that join it while a pass runs: the pass runs each child still there
// once, in the list's order, whatever left before or behind the running one.
TEST_F(EvaluationTest, ChildRunAfterChildrenLeftAndJoinedRunsTheOthersOnceInListOrder) {
    ScriptedMaster* parent = Master();
    std::vector<ScriptedMaster*> children;
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        children.push_back(Master(parent));
        // The index is captured by value, since the loop variable is gone by the time the hook
        // fires.
        children.back()->onRun = [&order, i](ScriptedMaster*) { order.push_back(i); };
    }
    bool joined = false;
    children[2]->onRun = [&](ScriptedMaster*) {
        order.push_back(2);
        // Both deletions shift the list under the running pass. It becomes 1, 2, 4, 5 with child 2
        // now at position 1; a pass that merely stepped from position 2 to 3 would land on 5 and
        // miss 4.
        Host().DeleteObject(children[0]);  // ran already, before the running child
        Host().DeleteObject(children[3]);  // not yet run, behind it
        Master(parent)->onRun = [&order](ScriptedMaster*) { order.push_back(5); };
        joined = true;
    };
    parent->ChildRun(0);
    ASSERT_TRUE(joined);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 4, 5}));
    // Five children, less two deleted, plus one that joined.
    EXPECT_EQ(parent->GetChildCount(), 4);
}

TEST_F(EvaluationTest, RecalculateRunsTopLevelObjectsInChildOrderAndClearsTemporaries) {
    std::vector<std::string> order;
    ScriptedMaster* a = Master();
    ScriptedMaster* b = Master();
    CPO_QV* group = Host().CreateObject(100020, Host().Management());
    // Set before the cycle on an object in the management tree, to show that the clearing reaches
    // beyond the scene.
    group->AddLongTemp(0, 1);
    a->AddStringTemp(2000, "SO-1260");
    a->onRun = [&](ScriptedMaster* self) {
        order.push_back("a");
        EXPECT_FALSE(self->ExistsStringLocal(2000)) << "temporaries are cleared at the cycle start";
        self->AddLongTemp(7900700, 1);
    };
    b->onRun = [&](ScriptedMaster*) { order.push_back("b"); };
    Host().Recalculate();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(a->ExistsLongLocal(7900700)) << "marks set during the cycle stay until the next one";
    EXPECT_FALSE(group->ExistsLongLocal(0)) << "the management tree is cleared too";
    EXPECT_FALSE(Host().LastCycleWasPartial());
    // A cycle for b alone still clears a's temporaries. Had a run as well, its hook would have set
    // the mark again and the last check would fail.
    Host().RunEvent(b);
    EXPECT_TRUE(Host().LastCycleWasPartial());
    EXPECT_FALSE(a->ExistsLongLocal(7900700));
}

// The cycle start clears the temporaries of every object that received one, however often, once per cycle; an object
// destroyed at the end of the cycle in which it received one is left alone.
TEST_F(EvaluationTest, CycleStartClearsTemporariesOfTheLivingObjectsThatReceivedThem) {
    ScriptedMaster* master = Master();
    CPO_QV* twice = PlaceBox({});
    CPO_QV* late = PlaceBox({});
    master->onRun = [&](ScriptedMaster* self) {
        // Writes in the first cycle only; otherwise each later cycle would put back the values
        // whose clearing is checked below.
        if (self->runs > 1) return;
        CPO_QV* gone = PlaceBox({});
        gone->AddLongTemp(7900700, 1);
        // Receives a temporary and is destroyed at the end of the same cycle, so the next cycle's
        // clearing must not reach for it.
        gone->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
        // Two temporaries on one object: it is noted more than once, and both values must be gone
        // after a single clearing.
        twice->AddLongTemp(7900700, 1);
        twice->AddDoubleTemp(7900701, 2.0);
        late->AddStringTemp(2000, "SO-1260");
    };
    Host().Recalculate();
    EXPECT_TRUE(twice->ExistsLongLocal(7900700));
    // The first round clears what the master's hook wrote, the second what the last line of the
    // loop body wrote.
    for (int cycle = 0; cycle < 2; ++cycle) {
        Host().Recalculate();
        EXPECT_FALSE(twice->ExistsLongLocal(7900700)) << "cycle " << cycle;
        EXPECT_FALSE(twice->ExistsDoubleLocal(7900701)) << "cycle " << cycle;
        EXPECT_FALSE(late->ExistsStringLocal(2000)) << "cycle " << cycle;
        twice->AddLongTemp(7900700, 1);  // noted again after the clearing
    }
}

TEST_F(EvaluationTest, SceneRootRunFromInsideARunMarksRunningObjectsInstead) {
    ScriptedMaster* a = Master();
    ScriptedMaster* b = Master();
    a->onRun = [&](ScriptedMaster* self) {
        // The scene's Run finds a running and only marks it, but runs b at once. After a's re-run
        // the cycle reaches b for its second run; the guard keeps the re-run from starting the
        // scene again.
        if (self->runs == 1) Scene()->Run();
    };
    Host().Recalculate();
    EXPECT_EQ(a->runs, 2) << "marked while running, run again after";
    EXPECT_EQ(b->runs, 2) << "once from the scene's Run, once from the cycle";
}

TEST_F(EvaluationTest, HintsKeepOrderAndDuplicatesAndAreWithdrawnPerAuthor) {
    ScriptedMaster* master = Master();
    ScriptedMaster* child = Master(master);
    master->onRun = [&](ScriptedMaster*) { child->RedBoxAddEntry("27"); };
    child->onRun = [&](ScriptedMaster* self) {
        self->RedBoxAddEntry("94");
        self->RedBoxAddEntry("94");
    };
    Host().Recalculate();
    EXPECT_EQ(Host().Hints(child), (std::vector<std::string>{"27", "94", "94"}))
        << "what the master wrote survives the child's own run";
    // The master's run withdraws its "27" and writes it anew behind the old "94" entries; the
    // child's run then withdraws those and appends two new ones, so the order comes out the same.
    Host().Recalculate();
    EXPECT_EQ(Host().Hints(child), (std::vector<std::string>{"27", "94", "94"})) << "no doubling over cycles";
    Host().RunEvent(child);
    EXPECT_EQ(Host().Hints(child), (std::vector<std::string>{"27", "94", "94"}));
    // With no hook the master's run only withdraws its "27"; the child still runs under it and
    // writes its own two entries again.
    master->onRun = nullptr;
    Host().RunEvent(master);
    EXPECT_EQ(Host().Hints(child), (std::vector<std::string>{"94", "94"}));

    CPO_QV* idle = Master();
    idle->RedBoxAddEntry("5");
    EXPECT_EQ(Host().Hints(idle), (std::vector<std::string>{"5"}));
    Host().RunEvent(idle);
    EXPECT_TRUE(Host().Hints(idle).empty()) << "outside any Run the target is the author";
}

TEST_F(EvaluationTest, AFailingBaseEvaluationIsReportedAndTheCycleGoesOn) {
    ScriptedMaster* failing = Master();
    ScriptedMaster* next = Master();
    Host().SetBaseRunThrows(failing, true);
    // The qualified call goes past the virtual Run to the base evaluation, where the failure set
    // above is raised.
    failing->onRun = [](ScriptedMaster* self) { self->CPO_MASTERPO::Run(); };
    Host().Recalculate();
    // This object was placed after the failing one, so its run shows that the cycle carried on
    // past the failure.
    EXPECT_EQ(next->runs, 1);
    EXPECT_TRUE(TraceLogMentions("failed"));
    Host().SetBaseRunThrows(failing, false);
    EXPECT_NO_THROW(failing->CPO_MASTERPO::Run());
    // Built directly, without Place or CreateObject; the base Run must cope with such an object
    // too.
    CPO_CL plain;
    EXPECT_NO_THROW(plain.CPO_CL::Run());
}

TEST_F(EvaluationTest, DeletionGoesDeepestFirstWithParentsAliveAndUnlinksEverywhere) {
    CQvMc* app = Host().App();
    ScriptedMaster* top = Master();
    auto inner = std::make_unique<ScriptedMaster>();
    ScriptedMaster* mid = Place(std::move(inner), {.parent = top});
    CPO_QV* slotChild = app->CreateOrGetChildLO(1, 2, mid, 30000, "_global");
    // Copied now because the object is gone when the look-up is repeated after the deletion.
    const std::string midGuid = mid->GetGUID();
    app->GetMarkedPOListPointer()->Append(mid);

    std::vector<std::string> destroyed;
    CPO_QV* parentSeen = nullptr;
    // A non-null marker that is never dereferenced: finding null afterwards proves that the hook
    // ran and that the look-up failed.
    CPO_QV* foundByGuid = reinterpret_cast<CPO_QV*>(1);
    mid->onDestroy = [&](ScriptedMaster* self) {
        destroyed.push_back("mid");
        // While the hook runs, the object still reaches its living parent but can no longer be
        // found by its GUID.
        parentSeen = self->GetParentLO();
        foundByGuid = app->SearchLObyGuid(midGuid);
        EXPECT_EQ(self->GetChildCount(), 0) << "its children went first";
        top->HSRun(0);  // a destructor may re-run others; a deleting object does not run
    };
    top->onDestroy = [&](ScriptedMaster*) { destroyed.push_back("top"); };
    (void)slotChild;

    Host().DeleteObject(mid);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"mid"}));
    EXPECT_EQ(parentSeen, top);
    EXPECT_EQ(foundByGuid, nullptr);
    EXPECT_EQ(top->GetChildCount(), 0);
    EXPECT_EQ(top->runs, 1) << "re-run from the destructor";
    EXPECT_EQ(app->GetMarkedPOListPointer()->GetLOCount(), 0);
    EXPECT_EQ(app->SearchLObyGuid(midGuid), nullptr);

    CPO_QV* again = app->CreateOrGetChildLO(1, 2, top, 30000, "_global");
    EXPECT_NE(again, nullptr) << "the slot map forgot the deleted child";
    // The object outlives the test body, and its hook refers to the local vector, so the hook is
    // dropped before that vector goes.
    top->onDestroy = nullptr;
}

// A destructor that raises still frees its object: the deletion names that object in the trace log and goes on with
// the next, also when the plan goes as a whole.
TEST_F(EvaluationTest, ADeletionReportsEachFailingDestructorWithItsObjectAndGoesOn) {
    // The message carries the object's own GUID, so a report that names the wrong object cannot
    // match.
    const auto failing = [](ScriptedMaster* self) { throw std::runtime_error("no room " + self->GetGUID()); };
    const auto report = [](ScriptedMaster* obj) {
        return "destructor of class " + std::to_string(obj->m_lClassID) + " " + obj->GetGUID() + " failed: no room " +
               obj->GetGUID();
    };
    ScriptedMaster* top = Master();
    ScriptedMaster* first = Master(top);
    ScriptedMaster* second = Master(top);
    int destroyed = 0;
    top->onDestroy = [&](ScriptedMaster*) { ++destroyed; };
    first->onDestroy = failing;
    second->onDestroy = failing;
    // Built before the deletion, since report reads the class and GUID from objects that are about
    // to be freed.
    const std::string expected[] = {report(first), report(second)};
    Host().DeleteObject(top);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Scene()->GetChildCount(), 0);
    for (const std::string& text : expected) EXPECT_TRUE(TraceLogMentions(text)) << text;

    // The whole plan: the last made go first, each report names its own object.
    ScriptedMaster* kept = Master();
    ScriptedMaster* a = Master(kept);
    ScriptedMaster* b = Master(kept);
    a->onDestroy = failing;
    b->onDestroy = failing;
    // Listed as b, then a, against the order in which they were made.
    const std::string reports[] = {report(b), report(a)};
    std::vector<std::string> logged;
    // The parent goes after its children, so its destructor can already read both of their reports
    // in the log.
    kept->onDestroy = [&](ScriptedMaster*) {
        for (const GrivetLogEntry& e : Grivet_TraceLog()) {
            if (e.text.starts_with("destructor of ")) logged.push_back(e.text);
        }
    };
    Host().ResetScene();
    // The log still holds the two reports of the earlier DeleteObject, which went in child order
    // (first, second); the reset then adds its own in reverse order of making (b, a).
    EXPECT_EQ(logged, (std::vector<std::string>{expected[0], expected[1], reports[0], reports[1]}));
}

TEST_F(EvaluationTest, FlaggedObjectsGoAtCycleEndAlsoWhenDestructorsFlagMore) {
    ScriptedMaster* a = Master();
    ScriptedMaster* b = Master();
    ScriptedMaster* c = Master();
    int destroyed = 0;
    a->onDestroy = [&](ScriptedMaster*) {
        ++destroyed;
        b->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
    };
    b->onDestroy = [&](ScriptedMaster*) {
        ++destroyed;
        c->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
    };
    c->onDestroy = [&](ScriptedMaster*) { ++destroyed; };
    a->onRun = [](ScriptedMaster* self) { self->SetDeleteThisLoNextRunFromParentOrCheckToDo(true); };
    Host().Recalculate();
    // Only a is flagged during the cycle. Its destructor flags b and b's flags c, so the sweep
    // must look again after each deletion until no flag is left.
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(Scene()->GetChildCount(), 0);
}

TEST_F(EvaluationTest, FlaggedObjectsGoTopmostFirstInWalkOrderWhateverTheOrderTheyWereFlaggedIn) {
    ScriptedMaster* a = Master();
    ScriptedMaster* a1 = Master(a);
    ScriptedMaster* a1x = Master(a1);
    ScriptedMaster* b = Master();
    ScriptedMaster* c = Master();
    ScriptedMaster* cleared = Master(c);
    ScriptedMaster* d = Master();
    ScriptedMaster* managed = Master(Host().Management());
    std::vector<std::string> destroyed;
    const std::vector<std::pair<ScriptedMaster*, std::string>> names = {
        {a, "a"}, {a1, "a1"}, {a1x, "a1x"}, {b, "b"}, {c, "c"}, {cleared, "cleared"}, {d, "d"}, {managed, "managed"}};
    for (const auto& [obj, name] : names) {
        obj->onDestroy = [&destroyed, name = name](ScriptedMaster*) { destroyed.push_back(name); };
    }
    // Flags children before their parents and later objects before earlier ones, so that sweeping
    // in flagging order would give a different result.
    for (ScriptedMaster* obj : {managed, d, cleared, a1x, b, a1}) obj->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
    cleared->SetDeleteThisLoNextRunFromParentOrCheckToDo(false);

    Host().RunEvent(c);

    // The walk meets a1 first and deletes its subtree deepest first, hence a1x before a1; then
    // come b and d, and the management tree follows the scene.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"a1x", "a1", "b", "d", "managed"}));
    EXPECT_EQ(Scene()->GetChildCount(), 2);
    EXPECT_EQ(c->GetChildCount(), 1) << "a cleared flag keeps the object";
    for (const auto& [obj, name] : names) {
        // Pointers to destroyed objects are only compared here, not followed. The three survivors
        // lose their hooks because these refer to the local vector.
        if (obj == a || obj == c || obj == cleared) obj->onDestroy = nullptr;
    }
}

TEST_F(EvaluationTest, ClearingTheFlagKeepsTheObject) {
    ScriptedMaster* a = Master();
    a->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
    EXPECT_TRUE(Host().IsFlaggedForDeletion(a));
    a->SetDeleteThisLoNextRunFromParentOrCheckToDo(false);
    Host().Recalculate();
    // With the flag cleared the object is neither skipped by the cycle's run nor removed at its
    // end.
    EXPECT_EQ(a->runs, 1);
    EXPECT_EQ(Scene()->GetChildCount(), 1);
}

TEST_F(EvaluationTest, HostDefaultsOfThePlanningObject) {
    // Two classes with opposite drop defaults: the first refuses the drop action, the second
    // accepts it.
    CPO_QV* refused = Host().CreateObject(90013);
    CPO_QV* other = Host().CreateObject(100033);
    EXPECT_FALSE(refused->RunDropAction(0));
    EXPECT_TRUE(other->RunDropAction(0));
    EXPECT_FALSE(other->SetActionMove(3000, false));
    EXPECT_EQ(other->EvaluateData4Print(nullptr, nullptr), 1);
    EXPECT_FALSE(other->SetAlignByDropPlacerType());
    // Starts from a rotation other than zero to show that the step is added and does not replace
    // it: 10 + 15 = 25.
    other->SetRotZ(10);
    Host().SetDragRotationStep(15);
    EXPECT_TRUE(other->SetActionRotate(3000, false));
    EXPECT_DOUBLE_EQ(other->GetRotZ(), 25);
    EXPECT_FALSE(other->LinkedPO_IsThisPOLinked());
    Host().SetLinked(other, true);
    EXPECT_TRUE(other->LinkedPO_IsThisPOLinked());
}

}  // namespace
}  // namespace atrivo::test
