// Private state of the stand-in's planning objects and of its application object. Only the stand-in's own
// sources include this header; the plug-in sees the host interface alone.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "standin/FeatureMap.h"
#include "standin/FlatMap.h"
#include "standin/HeapPages.h"
#include "standin/ObjectIndex.h"
#include "standin/TextsById.h"
#include "standin/Values.h"

namespace atrivo::detail {

// The class's own operators new and delete take T's blocks from its pool (HeapPages.h): for the parts of an object's
// state made out of line by the thousand, so that neither making them nor a scene's teardown goes to the heap.
template <class T>
struct BlocksFromPool {
    static void* operator new(std::size_t size) { return TakeBlockOf<T>(size); }
    static void operator delete(void* block, std::size_t size) { GiveBlockOf<T>(block, size); }
};

// A hint code with the object whose evaluation raised it (serial number of the author).
struct HintEntry {
    std::string code;
    std::uint64_t author = 0;
};

// An additional article text line of the ERP module with the object whose evaluation added it.
struct ErpTextLine {
    std::string text;
    std::uint64_t author = 0;
};

// A percentage surcharge on the object's own price with the object whose evaluation set it.
struct PercentSurcharge {
    double percent = 0.0;
    std::uint64_t author = 0;
};

// A contact polygon of an object, geometry in the object's own frame. A box is given by its origin and its far
// corner; a box that follows the object's dimensions has wholeObject set and no points. A face or a box laid
// through corner points keeps those points as given beside the box around them. The box's eight world corners and
// the world box around them are kept once computed, until the object's world matrix or dimensions change
// (Contacts.cpp).
struct ContactPoly {
    // Up to N values held inside the polygon: no helper lays more points, corners or flags than these. The count
    // comes first and the room behind it is written only as far as the values laid.
    template <class T, std::size_t N>
    class Few {
    public:
        template <class It>
        void assign(It first, It last) {
            const auto count = static_cast<std::size_t>(last - first);
            if (count > N) std::abort();
            std::copy(first, last, m_items.begin());
            m_size = static_cast<std::uint32_t>(count);
        }
        std::size_t size() const { return m_size; }
        bool empty() const { return m_size == 0; }
        const T* data() const { return m_items.data(); }
        const T* begin() const { return m_items.data(); }
        const T* end() const { return m_items.data() + m_size; }
        const T& operator[](std::size_t i) const { return m_items[i]; }
        friend bool operator==(const Few& a, const Few& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

    private:
        std::uint32_t m_size = 0;
        std::array<T, N> m_items;  // only the first m_size are ever written
    };

    // A new polygon writes only what it is given: the corners laid through and the world corners are filled when
    // there are any, so that most polygons touch a few of the node's cache lines.
    ContactPoly() {}

    // What every probe and replacement reads lies in front; the given corners and the world corners, which most
    // polygons never hold, at the back.
    QvLong id = 0;
    bool wholeObject = false;
    mutable bool worldCornersKnown = false;
    // Whether every world corner is a moderate number (below 1e150 in size on each axis).
    mutable bool worldModerate = false;
    // Whether worldLo, worldHi and worldModerate are known (the box is found before the corners, which most readers
    // never ask for).
    mutable bool worldBoxKnown = false;
    std::string_view kind;  // the helper's name, a text of the program
    std::uint64_t dispatchSerial = 0;
    Few<QvLong, 4> flags;
    Few<QvPoint3, 2> points;
    // The world box around the eight world corners, kept with them.
    mutable QvPoint3 worldLo, worldHi;
    Few<QvPoint3, 8> givenCorners;
    mutable std::array<QvPoint3, 8> worldCorners;
};

// Single list nodes from the pool of blocks of their size (see HeapPages.h): an object's contact polygons are
// laid by the thousand in a scene's first evaluation.
template <class T>
struct PooledNodes {
    using value_type = T;
    PooledNodes() = default;
    template <class U>
    PooledNodes(const PooledNodes<U>&) {}
    T* allocate(std::size_t n) {
        return static_cast<T*>(n == 1 ? TakeBlockOf<T>(sizeof(T)) : ::operator new(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) {
        if (n == 1) {
            GiveBlockOf<T>(block, sizeof(T));
        } else {
            ::operator delete(block);
        }
    }
    friend bool operator==(const PooledNodes&, const PooledNodes&) { return true; }
};

// A text drawn on the object (CGraphicObject::AddText): from p1 along p2, upright towards p3, with the host's size
// and style values as passed.
struct DrawnText {
    std::string text;
    QvPoint3 p1, p2, p3;
    QvLong size = 0;
    QvLong style = 0;
};

// One contact of the last rectangle probe: the touching object and its extents along the probe's two edges,
// millimetres from the probe's first corner, not clipped to the probe.
struct TouchContact {
    std::string guid;
    QvLong classId = 0;
    double firstEdgeMin = 0.0;
    double firstEdgeMax = 0.0;
    double secondEdgeMin = 0.0;
    double secondEdgeMax = 0.0;
};

// An owner's stretch on a generated line: the owner's GUID and where its stretch lies along the line, millimetres
// from the line's start.
struct GenlineOwnerStretch {
    std::string guid;
    double start = 0.0;
    double end = 0.0;
};

// A generated line's parameters as the expansion compares them: class ids and lengths to the micrometre, then the
// manufacturer and the owners' GUIDs.
struct GenlineSignature {
    std::vector<std::int64_t> numbers;
    std::vector<std::string> texts;
    bool operator==(const GenlineSignature&) const = default;
};

// What the expansion of generated lines keeps on a line object it made (GenLines.cpp).
struct GenlineState : BlocksFromPool<GenlineState> {
    std::string identity;   // what the next expansion finds the line again by
    std::string key;        // the request's line key, or the record's poly id
    std::string value;      // the request's value ("" for a record)
    GenlineSignature signature;  // the line's parameters at the last expansion that changed it
    std::vector<GenlineOwnerStretch> owners;  // in line order
    std::uint64_t requestedIn = 0;            // the last expansion that requested it
};

// State only a few objects carry, made at its first use: the plan's override of the catalogue assembly record, the
// slots in which the host makes the object no new child, and the test switch of failing long reads.
struct SeldomObjectState {
    FeatureMap assemblyOverride;
    std::vector<std::pair<QvLong, QvLong>> refusedSlots;
    std::vector<QvLong> longReadsThrow;
};

// What the evaluation of objects leaves on an object beside its values: hint codes, ERP text lines and percentage
// surcharges (each with its author), the texts of its drawing, and the serials of the objects holding outputs it
// authored. Most objects carry none of it: made at the first output (CPO_QV_Data::Outputs).
struct ObjectOutputs : BlocksFromPool<ObjectOutputs> {
    std::vector<HintEntry> hints;
    std::vector<ErpTextLine> erpTexts;
    std::vector<DrawnText> drawnTexts;  // in the order drawn
    std::vector<PercentSurcharge> percentSurcharges;
    std::vector<std::uint64_t> authoredOn;
};

// A key an object holds, with the object's place in the key index's list of the key's holders (KeyIndex.cpp), so
// that giving the key up searches no list.
struct HeldKey {
    QvLong key = 0;
    std::uint32_t holderPlace = 0;
};

// An object's keys in the order given: room for a few inside the object, so that most objects take no block for
// them.
using HeldKeys = InlineItems<HeldKey, 6>;

// An object's type text. A process knows few of them (one for each class of product and the host's own objects),
// so each is kept once for the process (see KeptTypeText) and an object holds only its address: setting the text
// takes no block of the object's own, and a teardown frees none.
class TypeText {
public:
    TypeText& operator=(std::string_view text) {
        m_text = &KeptTypeText(text);
        return *this;
    }
    const std::string& Text() const { return *m_text; }
    operator std::string_view() const { return *m_text; }
    bool empty() const { return m_text->empty(); }

private:
    // The process's copy of the text, made at its first use and kept for the process.
    static const std::string& KeptTypeText(std::string_view text);
    static const std::string kEmpty;

    const std::string* m_text = &kEmpty;
};

// How an object was made, and so how it is destroyed.
using PluginDeleter = void (*)(CPO_QV*);

struct Catalogue;
struct ModelDef;
class OptionIdAnswers;
struct ProgramTables;

// An object's catalogue, program and model as the catalogue look-ups last resolved them from its inherited strings
// 10499, 10500 and 10501; valid while epoch is the stand-in's binding epoch (see CatalogueBindingsChanged).
struct CatalogueBinding : BlocksFromPool<CatalogueBinding> {
    std::uint64_t epoch = 0;
    const Catalogue* catalogue = nullptr;
    std::string program;
    std::string lowerProgram;
    std::string model;
    const ModelDef* modelDef = nullptr;
    // Where the option look-ups keep the property ids the binding finds (see OptionPropertyId); null without a
    // catalogue.
    OptionIdAnswers* optionIds = nullptr;
    // The switch-constant and range tables as the binding's program reads them; null without a catalogue.
    ProgramTables* programTables = nullptr;
};

// An object's tables by name, the container made at the first request for it: most objects never hold a table. The
// stand-in's own reads of a container never made find no table. Containers come from a pool of their own
// (HeapPages.h): a plan load makes one for every object that holds a table.
class ObjectTables {
public:
    using ByName = std::map<std::string, std::unique_ptr<CQxStringDataTable>>;

    CTableContainerString& Container() {
        if (m_container) [[likely]] return *m_container;
        return Make();
    }
    const CQxStringDataTable* FindTable(const std::string& name) const {
        return m_container ? m_container->FindTable(name) : nullptr;
    }
    const ByName& Tables() const {
        static const ByName kNone;
        return m_container ? m_container->Tables() : kNone;
    }
    // Asks memory for the container ahead of a walk over its tables.
    void Prefetch() const { __builtin_prefetch(m_container.get()); }

private:
    struct GiveBack {
        void operator()(CTableContainerString* container) const {
            container->~CTableContainerString();
            GiveBlockOf<CTableContainerString>(container, sizeof(CTableContainerString));
        }
    };

    [[gnu::noinline]] CTableContainerString& Make() {
        void* block = TakeBlockOf<CTableContainerString>(sizeof(CTableContainerString));
        m_container.reset(::new (block) CTableContainerString());
        return *m_container;
    }

    std::unique_ptr<CTableContainerString, GiveBack> m_container;
};

// The bit of a 64-bit set of ids that stands for id (shared by the ids of the same hash): an object's keyBits and
// stringBits.
inline std::uint64_t IdBit(QvLong id) { return std::uint64_t{1} << ((static_cast<std::uint32_t>(id) * 0x9E3779B1u) >> 26); }

// No entry in the key search's walk list.
inline constexpr std::size_t kNoWalkListEntry = static_cast<std::size_t>(-1);

// An object's filing in the contact index (SpatialIndex.cpp).
struct SpatialEntry;

}  // namespace atrivo::detail

// The fields the scene walks, key searches and the evaluation read for every object come first, so that a walk over
// many objects touches few cache lines of each; state only a few objects carry lies out of line. Every object has
// one: the blocks come from a pool of their own.
struct CPO_QV_Data : atrivo::detail::BlocksFromPool<CPO_QV_Data> {
    explicit CPO_QV_Data(CPO_QV* owner);

    // First cache line: what the scene walks, the key searches and the inherited reads test for every object they
    // pass.
    // Tree.
    CPO_QV* parent = nullptr;
    std::vector<CPO_QV*> children;

    // A bit per key held (KeyIndex.cpp), so that a key search tests most objects without reading their keys.
    std::uint64_t keyBits = 0;
    // The bits of the keys held below the object (KeyIndex.cpp), so that a key search below an object passes over
    // the subtrees that hold no such key. A bit joins with a key or a child that brings it and stays when they go:
    // the set may hold more bits than the keys below give, never fewer.
    std::uint64_t keyBitsBelow = 0;
    // A bit per string id held in either string store (PlanningObject.cpp), so that an inherited read passes the
    // levels that do not hold the id without a look-up.
    std::uint64_t stringBits = 0;
    // A bit per long id written to either long store (PlanningObject.cpp), made again when the temporary longs are
    // emptied: a clear bit tells a read that neither store holds the id; a set one may be left by a removed long.
    std::uint64_t longBits = 0;

    // Second line: the evaluation's flags and counts, the walk labels and the object's places in the cycle's lists.
    bool isMaster = false;  // derived from CPO_MASTERPO
    bool isRoot = false;    // scene root, generated-parts container or management object
    bool isWall = false;
    bool linkedInTree = false;  // the stand-in has linked it into one of its trees
    bool running = false;
    bool rerunMark = false;
    bool flaggedForDeletion = false;
    bool beingDeleted = false;
    bool linkedPO = false;       // plan flag
    bool baseRunThrows = false;  // test switch
    // The world matrix was made from the pose (RefreshMatrices) and follows it since: every change of the pose or of
    // the parent's matrix refreshes it. False for an object never refreshed, which holds the plain identity. (With
    // the flags above rather than the pose below: no padding of its own.)
    bool matrixFollowsPose = false;
    // The generated-parts container lies above the object (set when it is linked, Application.cpp), so that a run
    // outside the container learns it without a walk up to the root.
    bool inGeneratedParts = false;
    QvLong rerunsThisCycle = 0;
    std::uint64_t currentDispatch = 0;  // serial of this object's dispatch in progress (or its last one)

    // Position in the scene walk (depth first, child order), valid while walkStamp is the contact index's numbering:
    // labels ordered as the walk, with room between them for objects that join later. walkEnd is above every label of
    // the object's subtree and at most the label of the object that follows the subtree in the walk.
    std::uint64_t walkStamp = 0;
    std::uint64_t walkPos = 0;
    std::uint64_t walkEnd = 0;
    // The object's entry in the key search's walk list (KeyIndex.cpp), kNoWalkListEntry when it has none.
    std::size_t keyWalkEntry = atrivo::detail::kNoWalkListEntry;
    // The object's place in the list of objects with temporary values or re-runs this cycle (CycleTracking.cpp),
    // kNoWalkListEntry when it is not in it.
    std::size_t cycleNotedEntry = atrivo::detail::kNoWalkListEntry;

    // Third line: the serial, the run counts and what the cycle, the expansion of generated lines, the catalogue
    // look-ups and the contact index reach through the object.
    std::uint64_t serial;  // unique in the process, never reused
    QvLong runsThisSession = 0;
    QvLong storedRunCount = 0;
    // The object's entry in the expansion's list of objects whose inputs may have changed since the last expansion of
    // generated lines (GenLines.cpp), kNoWalkListEntry when it has none.
    std::size_t genlineTouchedEntry = atrivo::detail::kNoWalkListEntry;
    // The object's filing in the contact index, null while it is not filed.
    atrivo::detail::SpatialEntry* spatialEntry = nullptr;
    // The catalogue look-ups' resolution of the object's strings 10499 to 10501: made at the first look-up (most
    // objects never ask the catalogue), null before.
    std::unique_ptr<atrivo::detail::CatalogueBinding> catalogueBinding;
    // Tables by name, made at the first request.
    atrivo::detail::ObjectTables tables;
    // The generated-line requests are made at the first request: most objects ask for no line. On a line object the
    // expansion made, the line's state (null on every other object: whether it is one tells a line).
    std::unique_ptr<CGenLines> genLines;
    std::unique_ptr<atrivo::detail::GenlineState> genline;

    // Properties: ordinary and temporary stores per type. Most objects hold one or two longs of each kind: room for two
    // inside. The texts of each string store lie in one block. The ordinary stores and the features, which the rules
    // read most, come first.
    atrivo::detail::TextsById strings;
    atrivo::detail::FlatMap<QvLong, QvLong, 2> longs;
    // The bits of stringBits that the ordinary strings alone give: what is left when the cycle start clears the
    // temporary ones.
    std::uint64_t ordinaryStringBits = 0;

    // Features.
    atrivo::detail::FeatureMap features;  // in key order
    // Geometry: dimensions, origin position in the parent frame, rotations in degrees.
    double dim[3] = {0.0, 0.0, 0.0};
    CQvFeatureManagement featureManager;

    // A list: a polygon laid again exactly as it was moves behind the others without moving any of them.
    std::list<atrivo::detail::ContactPoly, atrivo::detail::PooledNodes<atrivo::detail::ContactPoly>> contactPolys;
    atrivo::detail::FlatMap<QvLong, double> doubles;
    // The object's place in the contact index's list of moved objects (SpatialIndex.cpp), kNoWalkListEntry when it
    // is not in it.
    std::size_t spatialMovedEntry = atrivo::detail::kNoWalkListEntry;
    // Destruction: the plug-in's DeleteInstanceLO for product objects, null for host objects.
    atrivo::detail::PluginDeleter deleter = nullptr;

    double pos[3] = {0.0, 0.0, 0.0};
    double rot[3] = {0.0, 0.0, 0.0};
    atrivo::detail::FlatMap<QvLong, QvLong, 2> longsTemp;
    atrivo::detail::FlatMap<QvLong, double> doublesTemp;
    atrivo::detail::TextsById stringsTemp;

    // Identity. The keys in the order given, each once, with the object's place among each key's holders.
    atrivo::detail::HeldKeys keys;
    atrivo::detail::TypeText typeText;
    std::string guid;
    std::string manufacturer;
    std::string loName;

    std::uint64_t childRemovals = 0;  // grows whenever a child leaves the list

    // Tables by number: those only plans, the order and drivers write; made at the first request.
    std::unique_ptr<CTableContainer> numberedTables;

    // Children by slot, in slot order.
    atrivo::detail::FlatMap<std::pair<QvLong, QvLong>, CPO_QV*> slots;

    // Outputs: null while the object carries none (ReadOutputs gives an empty set then).
    std::unique_ptr<atrivo::detail::ObjectOutputs> outputs;

    // The drawing and the outline are made at the first request: most objects draw nothing (and an empty drawing
    // already holds a block for its texts). Then the collision information.
    std::unique_ptr<CGraphicObject> drawing;
    std::unique_ptr<CPolyline> outline;
    CPO_QV* self;
    CQvCollisionInfo collision{self};

    // Made at first use (Seldom()); null while the object carries none of it.
    std::unique_ptr<atrivo::detail::SeldomObjectState> seldom;

    // The object's generated-line requests (an empty set when it never asked), and whether it asks for any.
    const CGenLines& ReadGenLines() const {
        static const CGenLines kNone;
        return genLines ? *genLines : kNone;
    }
    bool AsksForLines() const { return genLines && !genLines->Empty(); }

    // The keys held, in the order given.
    std::vector<QvLong> KeyList() const {
        std::vector<QvLong> list;
        list.reserve(keys.size());
        for (const atrivo::detail::HeldKey& held : keys) list.push_back(held.key);
        return list;
    }

    atrivo::detail::SeldomObjectState& Seldom() {
        if (!seldom) seldom = std::make_unique<atrivo::detail::SeldomObjectState>();
        return *seldom;
    }

    // The outputs to write (made at the first one) and to read (an empty set when there are none).
    atrivo::detail::ObjectOutputs& Outputs() {
        if (!outputs) outputs = std::make_unique<atrivo::detail::ObjectOutputs>();
        return *outputs;
    }
    const atrivo::detail::ObjectOutputs& ReadOutputs() const {
        static const atrivo::detail::ObjectOutputs kNone;
        return outputs ? *outputs : kNone;
    }
};

namespace atrivo::detail {

// The keys of the indexes of live objects: the GUID and the serial.
struct GuidOfObject {
    using Key = std::string_view;
    static Key Of(const CPO_QV* obj) { return obj->StandInData()->guid; }
    static std::uint64_t Hash(Key key) { return HashText(key); }
};
struct SerialOfObject {
    using Key = std::uint64_t;
    static Key Of(const CPO_QV* obj) { return obj->StandInData()->serial; }
    // Serials are given out in sequence: mixed, so that they do not fill one long run of slots.
    static std::uint64_t Hash(Key key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        return key ^ (key >> 33);
    }
};

}  // namespace atrivo::detail

struct CQvMc_Data {
    CPO_QV* scene = nullptr;
    CPO_QV* generatedParts = nullptr;
    CPO_QV* management = nullptr;

    atrivo::detail::ObjectIndex<atrivo::detail::GuidOfObject> index;      // GUID -> live object
    atrivo::detail::ObjectIndex<atrivo::detail::SerialOfObject> bySerial;  // serial -> live object
    std::uint64_t guidCounter = 0;

    CSearchLOList markedList;
    CSelectionSet moveRotSelection;
    CSearchLODistanceList distanceList;

    // Touch queries: the polygon ids the filter lets through (empty = all) and the contacts of the last probe.
    std::vector<QvLong> touchFilter;
    std::vector<atrivo::detail::TouchContact> lastProbe;

    // Line styles by scope and name, with their ids.
    std::map<std::string, QvLong> lineStyles;

    // Pick and drop state of the current event (the driver sets it): the hit by serial (0 = none), the pick point
    // in the hit's frame, the two pick codes, and the serials of the objects being dropped.
    std::uint64_t pickHit = 0;
    QvPoint3 pickPointLocal;
    QvLong pickCodeNormal = 0;
    QvLong pickCodeCurrent = 0;
    std::vector<std::uint64_t> dropInBuffer;
    // The serials of the objects in the pick-drag buffer (the driver sets them).
    std::vector<std::uint64_t> pickDragBuffer;
    // Test switch: the host's standard and wall-unit drops refuse.
    bool hostDropsRefuse = false;
    // Test switch: text keys whose maker-text look-up throws.
    std::vector<std::string> makerTextKeysThrow;
    std::vector<std::string> traceLinesThrow;
    // Test switch: slots in which the host makes no new child.
    std::vector<std::pair<QvLong, QvLong>> refusedChildSlots;
    // How many of lastProbe's slots, from the front, hold the last probe's contacts; the slots behind them keep
    // their GUID texts' storage for the next probe.
    std::size_t lastProbeCount = 0;
};
