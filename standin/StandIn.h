// Driver side of the stand-in host: what the runner and the tests use to play the host's part. The interface is
// split by concern, one header each: SceneDriver.h (objects, cycles, environment, outputs), PickDriver.h (picking,
// drop and drag), CatalogueDriver.h (plug-ins and catalogue data), PlanDriver.h (plans and the plan data kept
// with an object), OrderDriver.h (named calls, hooks, order production, registry) and TestSwitches.h (faults a
// test can switch on); StandIn is the one host that offers them all.
//
// The stand-in owns one application object (CQvMc) with three roots: the scene root (class 0, type "SCENE"), the
// generated-parts container (class 0, type "GENERIERTEILE", made with the first generated line and kept as the
// scene root's last child) and the management object (class 0, type "VERWALTUNG", outside the scene tree). The
// roots have fixed GUIDs ({00000000-0000-0000-0001-000000000000}, ...-0002-..., ...-0003-... in that order);
// every other object gets the GUID it is given or the next free one of a counter that starts at
// {00000000-0000-0000-0000-000000000001} after each Reset. Plug-in libraries are loaded with dlopen; objects of
// maker class ids (1,000,000 and above) are made only through the loaded library's exported CreateInstanceLO,
// looked up by name, as the real host does, and the factory alone knows which of them are its classes; the stand-in
// links them into the tree after the factory returns.
//
// Decisions where host behaviour is open:
// - Host keys: host kinds 30000, 30010, 30012, 30013 and 30016 carry their kind as key; every object linked into
//   the scene tree carries 20100, except the roots and walls; objects derived from CPO_MASTERPO carry 20000 and
//   10004 as well. The stand-in adds them after the object's own constructor, so they follow its keys.
// - Evaluation: a dispatch counts the run, writes long 10541 := total count, withdraws the hints the object raised
//   before, then calls Run. An object already running is marked and run once more right after its current Run
//   returns (at most 64 such re-runs per object and cycle); more than 64 nested dispatches are refused; objects
//   flagged for deletion or being deleted never run. An exception that leaves a Run is caught and reported to the
//   trace log, and the cycle goes on.
// - Cycles: the start clears every temporary value of every object; the end deletes the flagged objects, again
//   while destructors flag more, at most 16 rounds. A driver delete deletes at once, inside a partial cycle.
// - Deletion: every object of a deleted subtree is marked "being deleted" and leaves the GUID index, the marked
//   list and the move/rotate selection before any destructor runs; then each is unlinked from its parent (child
//   list and slot map) and destroyed, children before parents, so a parent is alive during its children's
//   destructors. No object is created under an object being deleted. An object leaves the tree before its own
//   destructor runs, so inside it neither a GUID lookup nor a key search finds it, and it is never dispatched
//   again. A destructor that raises still frees its object; the failure is reported to the trace log and the
//   deletion goes on. Objects a destructor flags for deletion go in the next round of the same cycle end.
// - Hints: each records its author, the object whose dispatched Run is innermost (the target itself outside any
//   Run); an author's earlier hints are withdrawn at its next dispatch. Hints of a deleted author stay.
// - Catalogues: one per manufacturer; loading a file of a manufacturer already loaded replaces its catalogue.
//   An object's catalogue is the one named by its inherited string 10499 (without regard to case).
#pragma once

#include "standin/CatalogueDriver.h"
#include "standin/OrderDriver.h"
#include "standin/PickDriver.h"
#include "standin/PlanDriver.h"
#include "standin/SceneDriver.h"
#include "standin/TestSwitches.h"

namespace atrivo {

class ATRIVO_API StandIn : public SceneDriver,
                           public PickDriver,
                           public CatalogueDriver,
                           public PlanDriver,
                           public OrderDriver,
                           public TestSwitches {
public:
    static StandIn& Instance();

    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

private:
    StandIn();
    ~StandIn();
};

}  // namespace atrivo
