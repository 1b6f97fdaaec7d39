// Index of the objects by object key, so that a key search over the scene costs what it finds rather than a walk of
// the whole scene; a key most objects hold is answered from a list of the scene in walk order that deletions keep.
// The finds come in scene-walk order (depth first, child order), as the walk gives them.
#pragma once

#include <vector>

#include "host/QvMcDLL.h"

namespace atrivo::detail {

// Whether the object holds the key.
bool HoldsKey(const CPO_QV* obj, QvLong key);
// Gives the object the key, unless it holds it already.
void KeyAdded(CPO_QV* obj, QvLong key);
// The object joined its parent's children (linked or moved there), with its keys and those below it.
void JoinedParent(const CPO_QV* obj);
void KeyRemoved(CPO_QV* obj, QvLong key);
// The object is destroyed or its keys are reset.
void ForgetKeys(const CPO_QV* obj);
// The object left the scene tree (it is being deleted).
void LeftTheScene(const CPO_QV* obj);

// The whole plan goes (WholePlanSweep): the index lets go of every holder at once and keeps the keys of the objects
// that stay; the objects going keep their keys to themselves until each is destroyed (see SweptAway).
void KeyIndexSweepBegins(const std::vector<const CPO_QV*>& staying);
// The sweep is over; checked builds prove that the index holds the keys of the objects left, as many of them and
// none other, as giving up each going object's keys one by one would have left it.
void KeyIndexSweepEnds(const std::vector<const CPO_QV*>& left);

// The descendants of the scene root with the key, down to depth levels below it, in scene-walk order.
void SceneObjectsWithKey(QvLong key, QvLong depth, std::vector<CPO_QV*>& out);
// The descendants of root with the key, down to depth levels below it (its children are level 1), in walk order.
void ObjectsWithKeyUnder(const CPO_QV* root, QvLong key, QvLong depth, std::vector<CPO_QV*>& out);

}  // namespace atrivo::detail
