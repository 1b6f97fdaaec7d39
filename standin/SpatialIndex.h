// Spatial index of the objects' contact boxes, so that a contact probe visits only the objects near its face.
//
// Every object with contact polygons is kept by the world box around the corners of all its polygons and the set of
// its polygons' ids, in every cell of a uniform grid (cells of 4096 mm) that the box meets; an object spanning very
// many cells, or with no finite box, is kept in a list that every probe tests. An object whose geometry, placement or
// polygons change is re-entered lazily before the next probe. The candidates of a probe are the objects whose box
// meets the probe's world box (with a millimetre of slack) and which hold a polygon of an id the probe asks for; the
// exact test stays with the probe.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/QvMcDLL.h"
#include "standin/ObjectData.h"

namespace atrivo::detail {

// The eight corners of a contact box in world coordinates (Contacts.cpp), kept on the polygon until the object's
// world matrix is refreshed (ForgetContactWorldCorners); the polygon's worldLo and worldHi hold the box around them
// from then on.
const std::array<QvPoint3, 8>& ContactBoxWorldCorners(const CPO_QV* obj, const ContactPoly& poly);
// The same for the polygon's world box alone (worldLo, worldHi, worldModerate), without the corners when the box
// comes from the matrix's terms: most probes and the index read the box only.
void ContactBoxWorldBox(const CPO_QV* obj, const ContactPoly& poly);
// The object's world matrix or dimensions changed: its polygons' world corners are computed again when next asked.
void ForgetContactWorldCorners(CPO_QV* obj);

// The object's world geometry or its contact polygons changed.
void SpatialMarkMoved(CPO_QV* obj);
// The object leaves the index (it is destroyed).
void SpatialForget(const CPO_QV* obj);
// A child list was reordered or an object with children was inserted: the scene walk is renumbered before the next
// look-up. (A child that leaves changes the order of no other object.)
void SpatialTreeChanged();
// A new object without children joined a child list: it takes a label between its neighbours in the walk at once,
// and the others keep theirs (the walk is renumbered only when the gap there ran out).
void SpatialLeafJoined(CPO_QV* obj);

// The numbering of the scene walk in force (renumbered first when the tree was reordered since): every object
// linked in the scene tree carries it as walkStamp, with its label in the walk as walkPos. An object that leaves its
// parent loses it at once.
std::uint64_t SceneWalkNumbering();
// The same, for a look-up among some objects only.
std::uint64_t SceneWalkNumberingFor(const std::vector<CPO_QV*>& objects);
// Leaves in the list the objects linked in the scene tree, in scene-walk order, without numbering the walk: while
// it is numbered, by the objects' labels; otherwise by their paths from the root, read from the objects, their
// ancestors and the ancestors' child lists only.
void InSceneWalkOrder(std::vector<CPO_QV*>& objects);
// Changes whenever an object joined the walk or the walk was numbered again (after SceneWalkNumbering).
std::uint64_t SceneWalkVersion();
void LeftTheTree(CPO_QV* obj);

// Contact polygon ids as the bits of a set: an id from 0 to 62 is its own bit, every other id shares the top bit.
// An object's set holds the bits of its polygons' ids, a touch filter's those of the ids it passes: an object whose
// set shares no bit with a filter's has no polygon the filter passes.
constexpr std::uint64_t ContactIdBit(QvLong id) {
    return id >= 0 && id < 63 ? std::uint64_t{1} << id : std::uint64_t{1} << 63;
}
constexpr std::uint64_t kEveryContactId = ~std::uint64_t{0};

// A candidate of an owner's probe: the object and its state, each reached without the other.
struct ContactCandidate {
    CPO_QV* obj = nullptr;
    const CPO_QV_Data* data = nullptr;
};

// The objects of the scene tree whose contact polygons may touch the world box [lo, hi] and whose polygon ids share a
// bit with ids, in scene-walk order (depth first, child order, the scene root first). The list is the index's own
// buffer, reused by the next probe: good until then.
const std::vector<CPO_QV*>& ContactCandidates(const QvPoint3& lo, const QvPoint3& hi, std::uint64_t ids);
// The same, for a probe of the owner's faces, leaving out the owner and the objects below it: the candidates of
// the owner's neighbourhood (its box and the probe box, with some room around) are found once and kept until a
// contact box, a set of polygon ids or the scene walk changes, and each probe that lies in the kept neighbourhood
// takes those of them whose boxes meet it and whose ids share a bit with ids, each with its state.
const std::vector<ContactCandidate>& ContactCandidatesAround(const CPO_QV* owner, const QvPoint3& lo,
                                                            const QvPoint3& hi, std::uint64_t ids);
// True when other is obj or lies below it in the tree.
bool IsSelfOrBelow(const CPO_QV* other, const CPO_QV* obj);

}  // namespace atrivo::detail
