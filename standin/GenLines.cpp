// Generated lines: the requests objects make, their expansion into line objects and pieces at the end of each
// evaluation cycle, the owner tables of the pieces and the search for the pieces an owner carries.
//
// How a line comes about (decisions where the host's behaviour is open):
// - Requests. ClGenTools::AddGenlineByKey(owner, key, value) adds a key request to the owner's list and keeps the
//   line parameters the owner carries at that moment as its own features: the stretch along its width
//   (FN_ZELVARO_DPL_OFFSET_LI_L and FN_ZELVARO_DPL_OFFSET_RE_L read as doubles, millimetres from its left edge; 0
//   and the width when absent) and the maximum piece length (the catalogue line type's length feature, else
//   FN_ZELVARO_DPL_MAXLENGTH_D; absent or 0 = no limit; a length that would cut the line into more pieces than one
//   per millimetre or 10000 counts as no limit, with warning 189). Several requests of one owner with the same key
//   are several lines. CGenLines::Add keeps a point record as it is; CGenLines::Reset forgets both kinds.
// - Expansion, once at the end of every cycle, before the flagged objects are deleted. Owners are the objects of
//   the scene tree outside the generated parts (not flagged for deletion), visited depth first. An expansion with
//   nothing changed since the last full one (see "what the expansion depends on" below) is left out.
//   A key request's stretch runs along the owner's front top edge: from (start, 0, height) to (end, 0, height) in
//   the owner's frame. Requests with the same key and value join into one line when one stretch's world end lies
//   within 1 mm of the next one's world start and both run in the same world direction, so elements standing
//   side by side carry one line; a stretch shorter than 0.001 mm gives no line. A point record gives one line of
//   its own: from its first to its second point (owner's frame), of the record's class, profile depth and height
//   from the record, key text = its poly id.
// - The line object lies under the generated-parts container (made with the first line), at the line's world
//   start, turned about Z along the line, sized (length, profile depth, profile height). Its class is the
//   catalogue line type's line class (0 or no line type: a host line, type text "GENLINE"). It is found again by
//   (key, value, first owner's GUID, how many lines of that key and value started on that owner before it), so
//   its GUID survives the cycles while the plan around it stays. It carries strings 10499 and 10500 of the first
//   owner (10499 of the record when the record names a manufacturer), -6012 the first owner's GUID, -6024 the key,
//   doubles -6000..-6002 the world start, -6003..-6005 the world end, -6021 and -6022 the profile depth and
//   height, and the table "QV_GENLINEOWNER": one row per owner in line order (0 GUID, 1 "", 2/3 the owner's
//   stretch along the line).
// - Pieces, when the line type names a piece class: the line is cut at its owners' boundaries into pieces of whole
//   stretches; a piece closes at the last owner, when the next owner's stretch would take it past the maximum
//   length, and when it reaches the maximum length inside one long stretch. A piece is a child of the line at its
//   start along the line, sized (piece length, depth, height). A piece whose stretch is unchanged (within 0.01 mm)
//   stays the same object, so it keeps its own values and run count; a changed stretch gives a new piece and the
//   old one is deleted: the plan's pieces are then made anew, with other extents, as after a change in the plan.
// - Cut information, when the line type names a cut-info class: the line's first child is an object of that class
//   over the whole line, and the line carries "QV_GL_CUTPOS": one row per owner start and per cut inside a
//   stretch, in line order (0 position along the line, 1 long 0, 2 long 1 where a piece starts there else 0,
//   3 the GUID of the owner at that position).
// - Owner tables of the children. Before each dispatch of a child of a line (and when the expansion makes a
//   piece), the child's "QV_GENLINEOWNER" and "QV_GENLINE_PART_OWNER" are rewritten from the line's owners whose
//   stretch overlaps the child's stretch along the line ([PosX, PosX + DimX]) by more than 0.01 mm: rows as on the
//   line, and one row (0 GUID) per owner. This also serves pieces a line object of the plug-in makes itself.
// - Lines not requested any more are flagged for deletion. New and changed lines (parameters, owners or pieces)
//   are then dispatched; each line is otherwise run by the scene's cycle as a child of the container.
#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/ObjKitDll.h"
#include "host/QvMcInterfaces.h"
#include "standin/Internal.h"
#include "standin/SpatialIndex.h"

namespace atrivo::detail {

namespace {

constexpr double kJoinDistance = 1.0;      // mm between one stretch's end and the next one's start
constexpr double kDirectionTolerance = 1e-6;  // of unit direction components
constexpr double kShortestStretch = 0.001;
constexpr double kSameStretch = 0.01;      // pieces and owner overlaps
constexpr const char* kOffsetLeft = "FN_ZELVARO_DPL_OFFSET_LI_L";
constexpr const char* kOffsetRight = "FN_ZELVARO_DPL_OFFSET_RE_L";
constexpr const char* kMaxLength = "FN_ZELVARO_DPL_MAXLENGTH_D";
constexpr const char* kOwnerTable = "QV_GENLINEOWNER";
constexpr const char* kPartOwnerTable = "QV_GENLINE_PART_OWNER";
constexpr const char* kCutTable = "QV_GL_CUTPOS";
constexpr QvLong kIdFirstOwner = -6012;
constexpr QvLong kIdLineKey = -6024;
constexpr QvLong kIdWorldStart = -6000;
constexpr QvLong kIdWorldEnd = -6003;
constexpr QvLong kIdProfileDepth = -6021;
constexpr QvLong kIdProfileHeight = -6022;

// The current expansion reported something (a trace line or a warning); a later one must report it again.
bool g_reported = false;

QvPoint3 Minus(const QvPoint3& a, const QvPoint3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const QvPoint3& a, const QvPoint3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const QvPoint3& a) { return std::sqrt(Dot(a, a)); }

QvPoint3 ToWorld(const CPO_QV* obj, const QvPoint3& p) {
    const auto& m = obj->m_Matrix;
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// The feature names are views of texts that stay (the constants above, a line type's name): the feature maps know a
// name by the address of its bytes, which a text made afresh for each read would not keep.
double OwnDouble(CPO_QV* obj, std::string_view key, double def) {
    return obj->FeatureExistsFeatureLocal(key) ? obj->F_GD(key, def) : def;
}

// One stretch of a line: an owner's request, carried into the world.
struct Stretch {
    CPO_QV* owner = nullptr;
    std::string key;
    std::string value;
    double maxLength = 0.0;
    QvPoint3 start;
    QvPoint3 end;
    QvPoint3 direction;  // unit
    int next = -1;       // the stretch that continues the line
    bool hasPrevious = false;
};

bool SameDirection(const QvPoint3& a, const QvPoint3& b) {
    return std::fabs(a.x - b.x) <= kDirectionTolerance && std::fabs(a.y - b.y) <= kDirectionTolerance &&
           std::fabs(a.z - b.z) <= kDirectionTolerance;
}

// A line as the expansion wants it.
struct WantedLine {
    std::string identity;
    std::string key;
    std::string value;
    QvLong lineClass = 0;
    QvLong pieceClass = 0;
    QvLong cutInfoClass = 0;
    CPO_QV* firstOwner = nullptr;
    std::string manufacturer;  // "" = the first owner's
    QvPoint3 start;
    QvPoint3 end;
    double depth = 0.0;
    double height = 0.0;
    double maxLength = 0.0;
    std::vector<GenlineOwnerStretch> owners;
    std::vector<CPO_QV*> ownerObjects;  // the owners of the stretches, in line order
};

struct PieceSpan {
    double start = 0.0;
    double end = 0.0;
};

// A length to the micrometre; a value too large for that (or no number) keeps its bit pattern.
std::int64_t Micro(double v) {
    constexpr double kLargest = 9.0e12;
    if (std::isfinite(v) && std::fabs(v) < kLargest) return std::llround(v * 1.0e6);
    std::int64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

double LineLength(const WantedLine& w) { return Length(Minus(w.end, w.start)); }

GenlineSignature Signature(const WantedLine& w) {
    GenlineSignature s;
    const std::int64_t line[] = {w.lineClass,      w.pieceClass,     w.cutInfoClass,   Micro(w.start.x),
                                 Micro(w.start.y), Micro(w.start.z), Micro(w.end.x),   Micro(w.end.y),
                                 Micro(w.end.z),   Micro(w.depth),   Micro(w.height),  Micro(w.maxLength)};
    // One block for the numbers: the line's and two per owner.
    s.numbers.reserve(std::size(line) + 2 * w.owners.size());
    s.numbers.assign(std::begin(line), std::end(line));
    s.texts.reserve(w.owners.size() + 1);
    s.texts.push_back(w.manufacturer);
    for (const GenlineOwnerStretch& o : w.owners) {
        s.texts.push_back(o.guid);
        s.numbers.push_back(Micro(o.start));
        s.numbers.push_back(Micro(o.end));
    }
    return s;
}

// ---- collecting the requests ------------------------------------------------------------------------------------

// Objects by their address, for a set of objects in one flat table.
struct ObjectItself {
    using Key = const CPO_QV*;
    static Key Of(const CPO_QV* obj) { return obj; }
    // The address mixed, so that objects of one pool do not fill one long run of slots.
    static std::uint64_t Hash(Key key) {
        std::uint64_t bits = reinterpret_cast<std::uintptr_t>(key);
        bits ^= bits >> 33;
        bits *= 0xff51afd7ed558ccdULL;
        return bits ^ (bits >> 33);
    }
};
using ObjectSet = ObjectIndex<ObjectItself>;

// The objects that made line requests since they last had none. The expansion at the end of every cycle looks at
// these alone, so it costs what the scene asks for rather than a walk of the whole scene. Each request of a cycle
// enters its owner again: a flat table of a few hundred slots answers that from the caches.
ObjectSet& RequestingOwners() {
    static auto* owners = new ObjectSet();  // lives as long as the process, like the host state
    return *owners;
}

// True when the object hangs below the scene root outside the generated-parts container, and neither it nor an
// ancestor is flagged for deletion or being deleted.
bool TakesPartInExpansion(const CPO_QV* obj, const CPO_QV* scene, const CPO_QV* container) {
    if (obj == scene) return false;
    for (const CPO_QV* o = obj; o != scene; o = Data(o).parent) {
        if (o == nullptr || o == container) return false;
        const CPO_QV_Data& d = Data(o);
        if (d.flaggedForDeletion || d.beingDeleted) return false;
    }
    return true;
}

// The owners of line requests taking part in this expansion, in scene-walk order (depth first, child order).
// Owners whose requests were all reset leave the set.
std::vector<CPO_QV*> CollectOwners(const CPO_QV* scene, const CPO_QV* container) {
    ObjectSet& requesting = RequestingOwners();
    requesting.EraseIf([](const CPO_QV* obj) { return !Data(obj).AsksForLines(); });
    const std::uint64_t numbering = SceneWalkNumbering();
    std::vector<std::pair<std::size_t, CPO_QV*>> ordered;
    for (CPO_QV* obj : requesting) {
        const CPO_QV_Data& d = Data(obj);
        if (d.walkStamp == numbering && TakesPartInExpansion(obj, scene, container)) ordered.emplace_back(d.walkPos, obj);
    }
    std::sort(ordered.begin(), ordered.end());
    std::vector<CPO_QV*> owners;
    owners.reserve(ordered.size());
    for (const auto& entry : ordered) owners.push_back(entry.second);
    return owners;
}

// The stretches of the owners' key requests; report = false looks without reporting a request that makes none.
std::vector<Stretch> KeyStretches(const std::vector<CPO_QV*>& owners, bool report = true) {
    std::vector<Stretch> out;
    for (CPO_QV* owner : owners) {
        for (const CGenLines::KeyRequest& r : Data(owner).ReadGenLines().KeyRequests()) {
            if (r.stretchEnd - r.stretchStart < kShortestStretch) {
                if (!report) continue;
                g_reported = true;
                TraceReport("StandIn::GeneratedLines", "line \"" + r.key + "\" of " + Describe(owner) +
                                                           " has no length; no line made");
                continue;
            }
            Stretch s;
            s.owner = owner;
            s.key = r.key;
            s.value = r.value;
            s.maxLength = r.maxLength;
            const double top = owner->GetDimZ();
            s.start = ToWorld(owner, QvPoint3(r.stretchStart, 0.0, top));
            s.end = ToWorld(owner, QvPoint3(r.stretchEnd, 0.0, top));
            const QvPoint3 along = Minus(s.end, s.start);
            const double length = Length(along);
            s.direction = QvPoint3(along.x / length, along.y / length, along.z / length);
            out.push_back(s);
        }
    }
    return out;
}

bool Continues(const Stretch& sa, const Stretch& sb) {
    if (sb.hasPrevious || sa.key != sb.key || sa.value != sb.value) return false;
    if (!SameDirection(sa.direction, sb.direction)) return false;
    return !(Length(Minus(sb.start, sa.end)) > kJoinDistance);
}

// Stretch starts sorted by cells, so a stretch end looks only at the starts in the cells around it. Starts with a
// coordinate that is no finite number are looked at by every end.
class StartCells {
public:
    explicit StartCells(const std::vector<Stretch>& stretches) {
        m_cells.reserve(stretches.size());
        for (std::size_t i = 0; i < stretches.size(); ++i) {
            Cell cell;
            if (CellOf(stretches[i].start, 0.0, cell)) {
                m_cells.emplace_back(cell, i);
            } else {
                m_anywhere.push_back(i);
            }
        }
        // By cell, and within a cell in walk order.
        std::sort(m_cells.begin(), m_cells.end());
    }

    // The first stretch in walk order, other than a, that continues a; npos when none does.
    std::size_t FirstContinuation(const std::vector<Stretch>& stretches, std::size_t a) const {
        const Stretch& sa = stretches[a];
        std::size_t best = kNone;
        const auto consider = [&](std::size_t b) {
            if (b >= best) return false;
            if (b != a && Continues(sa, stretches[b])) {
                best = b;
                return false;
            }
            return true;
        };
        Cell low;
        Cell high;
        if (!CellOf(sa.end, -kReach, low) || !CellOf(sa.end, kReach, high)) {
            for (std::size_t b = 0; b < stretches.size(); ++b) {
                if (b != a && Continues(sa, stretches[b])) return b;
            }
            return kNone;
        }
        for (std::int64_t x = low[0]; x <= high[0]; ++x) {
            for (std::int64_t y = low[1]; y <= high[1]; ++y) {
                for (std::int64_t z = low[2]; z <= high[2]; ++z) {
                    const Cell cell{x, y, z};
                    auto it = std::lower_bound(m_cells.begin(), m_cells.end(), std::make_pair(cell, std::size_t{0}));
                    for (; it != m_cells.end() && it->first == cell; ++it) {
                        if (!consider(it->second)) break;
                    }
                }
            }
        }
        for (const std::size_t b : m_anywhere) {
            if (!consider(b)) break;
        }
        return best;
    }

    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

private:
    using Cell = std::array<std::int64_t, 3>;

    // Cells are wider than the join distance, so an end usually looks at one cell: the cells its surroundings of
    // kReach (more than the join distance, against rounding) meet. Cell numbers are capped far beyond any plan's
    // extent; a start within the join distance of an end always lies in one of those cells.
    static constexpr double kCellSize = 16.0;
    static constexpr double kReach = 2.0 * kJoinDistance;

    static bool CellOf(const QvPoint3& p, double shift, Cell& cell) {
        constexpr double kCap = 1e15;
        const double coords[3] = {p.x, p.y, p.z};
        for (int axis = 0; axis < 3; ++axis) {
            if (!std::isfinite(coords[axis])) return false;
            cell[axis] = static_cast<std::int64_t>(
                std::clamp(std::floor((coords[axis] + shift) / kCellSize), -kCap, kCap));
        }
        return true;
    }

    std::vector<std::pair<Cell, std::size_t>> m_cells;
    std::vector<std::size_t> m_anywhere;
};

// Links each stretch to the one that continues it: same key and value, same direction, its start within 1 mm of
// this one's end. The first candidate in walk order wins.
void JoinStretches(std::vector<Stretch>& stretches) {
    const StartCells starts(stretches);
    for (std::size_t a = 0; a < stretches.size(); ++a) {
        const std::size_t b = starts.FirstContinuation(stretches, a);
        if (b == StartCells::kNone) continue;
        stretches[a].next = static_cast<int>(b);
        stretches[b].hasPrevious = true;
    }
}

// What the catalogue line type of a key gives a line on its first owner: the classes, the profile depth (the owner's
// depth unless the type names a feature for it) and height.
struct LineDefinition {
    QvLong lineClass = 0;
    QvLong pieceClass = 0;
    QvLong cutInfoClass = 0;
    double depth = 0.0;
    double height = 0.0;
};

LineDefinition DefinitionOf(CPO_QV* firstOwner, const std::string& key) {
    LineDefinition line;
    const GenlineDef* def = FindGenlineDef(firstOwner, key);
    line.depth = firstOwner->GetDimY();
    if (!def) return line;
    line.lineClass = def->lineClass;
    line.pieceClass = def->pieceClass;
    line.cutInfoClass = def->cutInfoClass;
    if (!def->depthFeature.empty()) line.depth = firstOwner->F_GD(def->depthFeature, line.depth);
    if (!def->heightFeature.empty()) line.height = firstOwner->F_GD(def->heightFeature, 0.0);
    return line;
}

// The definition of a new wanted line (its classes and height still unset) of its key.
void ApplyDefinition(WantedLine& w, CPO_QV* firstOwner) {
    const LineDefinition line = DefinitionOf(firstOwner, w.key);
    w.lineClass = line.lineClass;
    w.pieceClass = line.pieceClass;
    w.cutInfoClass = line.cutInfoClass;
    w.depth = line.depth;
    w.height = line.height;
}

// One wanted line per chain of joined stretches, chains in the walk order of their first stretch.
void WantKeyLines(std::vector<Stretch>& stretches, std::vector<WantedLine>& out) {
    JoinStretches(stretches);
    std::unordered_map<std::string, int> startedOn;  // key, value and first owner -> lines so far
    startedOn.reserve(stretches.size());
    out.reserve(out.size() + stretches.size());
    std::string base;
    for (const Stretch& first : stretches) {
        if (first.hasPrevious) continue;
        // Made in its place in the list (its room is taken above), rather than moved there when complete.
        WantedLine& w = out.emplace_back();
        w.key = first.key;
        w.value = first.value;
        w.firstOwner = first.owner;
        w.maxLength = first.maxLength;
        w.start = first.start;
        // "K|key|value|first owner's GUID|lines of these three so far", each text put together in one block.
        const std::string& firstGuid = Data(first.owner).guid;
        base.clear();
        base.reserve(first.key.size() + first.value.size() + firstGuid.size() + 4);
        base.append("K|").append(first.key).append(1, '|').append(first.value).append(1, '|').append(firstGuid);
        char ordinal[16];
        const auto ordinalEnd = std::to_chars(std::begin(ordinal), std::end(ordinal), startedOn[base]++).ptr;
        w.identity.reserve(base.size() + 1 + static_cast<std::size_t>(ordinalEnd - ordinal));
        w.identity.append(base).append(1, '|').append(ordinal, ordinalEnd);
        int guard = 0;
        for (const Stretch* s = &first; s && guard <= static_cast<int>(stretches.size()); ++guard) {
            w.owners.push_back(GenlineOwnerStretch{Data(s->owner).guid, Dot(Minus(s->start, w.start), first.direction),
                                                   Dot(Minus(s->end, w.start), first.direction)});
            w.ownerObjects.push_back(s->owner);
            w.end = s->end;
            s = s->next >= 0 ? &stretches[static_cast<std::size_t>(s->next)] : nullptr;
        }
        ApplyDefinition(w, first.owner);
    }
}

void WantRecordLines(const std::vector<CPO_QV*>& owners, std::vector<WantedLine>& out) {
    for (CPO_QV* owner : owners) {
        std::map<std::string, int> ordinal;
        for (const CGenLine& record : Data(owner).ReadGenLines().Records()) {
            WantedLine w;
            w.key = record.GetPolyIdGuid();
            w.firstOwner = owner;
            w.lineClass = record.m_lClassID;
            w.manufacturer = record.GetManufacturer();
            w.start = ToWorld(owner, record.m_P[0]);
            w.end = ToWorld(owner, record.m_P[1]);
            w.depth = record.m_dDepth;
            w.height = record.m_dHeight;
            const std::string base = "R|" + w.key + "|" + std::to_string(w.lineClass) + "|" + Data(owner).guid;
            w.identity = base + "|" + std::to_string(ordinal[base]++);
            w.owners.push_back(GenlineOwnerStretch{owner->GetGUID(), 0.0, LineLength(w)});
            w.ownerObjects.push_back(owner);
            out.push_back(std::move(w));
        }
    }
}

// ---- pieces and cuts --------------------------------------------------------------------------------------------

// Pieces a line may be cut into: as raster walks, one per millimetre of the line and 10000 at most; so bounded,
// every cut moves the piece start.
constexpr double kMostPieces = 10000.0;
// Warning of a maximum length refused because it would cut the line into more pieces than that.
constexpr QvLong kWarningPiecesRefused = 189;

// The maximum length the line is cut at; 0 (no limit) when it would give more pieces than the line may have, with
// a warning naming the line and the length.
double PieceLimit(const WantedLine& w) {
    const double limit = w.maxLength;
    if (!(limit > kShortestStretch) || w.owners.empty()) return limit;
    const double length = w.owners.back().end - w.owners.front().start;
    const double pieces = length / limit;
    if (pieces <= kMostPieces && pieces <= length) return limit;
    g_reported = true;
    GetQvDaInfo()->InfoAddWarning(kWarningPiecesRefused, "StandIn::GenLines",
                                  "maximum length %g would cut line \"%s\" of %g mm into too many pieces: not cut",
                                  limit, w.key.c_str(), length);
    return 0.0;
}

std::vector<PieceSpan> CutPieces(const WantedLine& w) {
    std::vector<PieceSpan> pieces;
    const double limit = PieceLimit(w);
    const bool limited = limit > kShortestStretch;
    bool open = false;
    PieceSpan current;
    for (const GenlineOwnerStretch& o : w.owners) {
        const bool hasLength = current.end - current.start >= kShortestStretch;
        if (open && limited && hasLength && o.end - current.start > limit + kShortestStretch) {
            pieces.push_back(current);
            open = false;
        }
        if (!open) {
            current = PieceSpan{o.start, o.start};
            open = true;
        }
        while (limited && o.end - current.start > limit + kShortestStretch) {
            current.end = current.start + limit;
            pieces.push_back(current);
            current = PieceSpan{current.end, current.end};
        }
        current.end = o.end;
    }
    if (open && current.end - current.start >= kShortestStretch) pieces.push_back(current);
    return pieces;
}

// The owner whose stretch holds the position (the last one starting at or before it).
const GenlineOwnerStretch* OwnerAt(const WantedLine& w, double position) {
    const GenlineOwnerStretch* found = w.owners.empty() ? nullptr : &w.owners.front();
    for (const GenlineOwnerStretch& o : w.owners) {
        if (o.start <= position + kSameStretch) found = &o;
    }
    return found;
}

void WriteCutPositions(CPO_QV* line, const WantedLine& w, const std::vector<PieceSpan>& pieces) {
    std::vector<double> positions;
    for (const GenlineOwnerStretch& o : w.owners) positions.push_back(o.start);
    for (const PieceSpan& p : pieces) positions.push_back(p.start);
    std::sort(positions.begin(), positions.end());
    CQxStringDataTable* cuts = line->GetTableContainer()->GetTablePointer(kCutTable);
    cuts->Reset();
    double last = -1e300;
    for (const double position : positions) {
        if (position - last <= kSameStretch) continue;
        last = position;
        const bool pieceStarts = std::any_of(pieces.begin(), pieces.end(), [&](const PieceSpan& p) {
            return std::fabs(p.start - position) <= kSameStretch;
        });
        const QvLong row = cuts->GetRowCount();
        const GenlineOwnerStretch* owner = OwnerAt(w, position);
        cuts->Set(0, row, position);
        cuts->Set(1, row, QvLong{0});
        cuts->Set(2, row, QvLong{pieceStarts ? 1 : 0});
        cuts->Set(3, row, owner ? owner->guid : std::string());
    }
}

void PlaceChild(CPO_QV* child, double start, double length, const WantedLine& w) {
    child->SetRot(0.0, 0.0, 0.0);
    child->SetPos(start, 0.0, 0.0);
    child->SetDim(length, w.depth, w.height);
}

bool IsChildAt(const CPO_QV* child, QvLong classId, double start, double end) {
    const CPO_QV_Data& d = Data(child);
    return child->m_lClassID == classId && !d.flaggedForDeletion && !d.beingDeleted &&
           std::fabs(child->GetPosX() - start) <= kSameStretch &&
           std::fabs(child->GetPosX() + child->GetDimX() - end) <= kSameStretch;
}

// Makes the line's cut-info holder and pieces, reusing those whose stretch is unchanged; true when one was made
// or one went.
bool BuildChildren(CPO_QV* line, const WantedLine& w) {
    bool changed = false;
    const double length = LineLength(w);
    std::vector<CPO_QV*> keep;
    const std::vector<CPO_QV*> before = Data(line).children;
    const auto take = [&](QvLong classId, double start, double end) -> CPO_QV* {
        for (CPO_QV* child : before) {
            if (IsChildAt(child, classId, start, end) &&
                std::find(keep.begin(), keep.end(), child) == keep.end()) {
                return child;
            }
        }
        changed = true;
        return MakeObject(classId, line, "");
    };
    const auto place = [&](CPO_QV* child, double start, double end) {
        if (!child) return;
        PlaceChild(child, start, end - start, w);
        keep.push_back(child);
    };
    const std::vector<PieceSpan> pieces = CutPieces(w);
    if (w.cutInfoClass > 0) {
        place(take(w.cutInfoClass, 0.0, length), 0.0, length);
        WriteCutPositions(line, w, pieces);
    } else {
        line->GetTableContainer()->ResetTable(kCutTable);
    }
    if (w.pieceClass > 0) {
        for (const PieceSpan& p : pieces) place(take(w.pieceClass, p.start, p.end), p.start, p.end);
    }
    // The children made by the line object's own class are its business; only earlier pieces and holders go.
    for (CPO_QV* child : before) {
        const bool ours = child->m_lClassID == w.pieceClass || child->m_lClassID == w.cutInfoClass;
        if (ours && std::find(keep.begin(), keep.end(), child) == keep.end()) {
            child->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
            changed = true;
        }
    }
    // Holder first, then the pieces in line order; other children behind them as they were.
    auto& children = Data(line).children;
    std::stable_sort(children.begin(), children.end(), [&](const CPO_QV* a, const CPO_QV* b) {
        const auto rank = [&](const CPO_QV* c) {
            const auto it = std::find(keep.begin(), keep.end(), c);
            return it == keep.end() ? keep.size() : static_cast<std::size_t>(it - keep.begin());
        };
        return rank(a) < rank(b);
    });
    // Children that swapped places change the scene walk as a move does.
    std::vector<CPO_QV*> stayed;
    for (CPO_QV* child : children) {
        if (std::find(before.begin(), before.end(), child) != before.end()) stayed.push_back(child);
    }
    if (stayed != before) SpatialTreeChanged();
    for (CPO_QV* child : keep) WriteGenlinePieceOwners(child);
    return changed;
}

// ---- line objects -----------------------------------------------------------------------------------------------

// The line objects of the container by identity, the first in child order winning, read once per expansion. Wanted
// lines have distinct identities, so a line made or given up during the expansion is never looked up again.
std::unordered_map<std::string_view, CPO_QV*> LinesByIdentity(const CPO_QV* container) {
    std::unordered_map<std::string_view, CPO_QV*> lines;
    for (CPO_QV* child : Data(container).children) {
        const CPO_QV_Data& d = Data(child);
        if (d.genline && !d.flaggedForDeletion && !d.beingDeleted) lines.emplace(d.genline->identity, child);
    }
    return lines;
}

CPO_QV* MakeLine(CPO_QV* container, const WantedLine& w) {
    CPO_QV* line = MakeObject(w.lineClass, container, "");
    if (!line) {
        g_reported = true;
        TraceReport("StandIn::GeneratedLines",
                    "no line object of class " + std::to_string(w.lineClass) + " for \"" + w.key + "\"");
        return nullptr;
    }
    if (w.lineClass == 0) Data(line).typeText = "GENLINE";
    Data(line).genline = std::make_unique<GenlineState>();
    Data(line).genline->identity = w.identity;
    return line;
}

void WriteLine(CPO_QV* line, const WantedLine& w) {
    GenlineState& g = *Data(line).genline;
    g.key = w.key;
    g.value = w.value;
    g.owners = w.owners;
    const QvPoint3 along = Minus(w.end, w.start);
    line->SetPos(w.start);
    line->SetRot(0.0, 0.0, std::atan2(along.y, along.x) * 180.0 / std::numbers::pi);
    line->SetDim(LineLength(w), w.depth, w.height);
    CPO_QV* owner = w.firstOwner;
    const std::string manufacturer =
        w.manufacturer.empty() ? owner->GetStringGlobal(kIdManufacturer, "") : w.manufacturer;
    line->AddString(kIdManufacturer, manufacturer);
    line->AddString(kIdProgram, owner->GetStringGlobal(kIdProgram, ""));
    line->AddString(kIdFirstOwner, Data(owner).guid);
    line->AddString(kIdLineKey, w.key);
    for (int i = 0; i < 3; ++i) {
        line->AddDouble(kIdWorldStart - i, w.start[i]);
        line->AddDouble(kIdWorldEnd - i, w.end[i]);
    }
    line->AddDouble(kIdProfileDepth, w.depth);
    line->AddDouble(kIdProfileHeight, w.height);
    CQxStringDataTable* table = line->GetTableContainer()->GetTablePointer(kOwnerTable);
    table->Reset();
    for (const GenlineOwnerStretch& o : w.owners) {
        const QvLong row = table->GetRowCount();
        table->Set(0, row, o.guid);
        table->Set(1, row, std::string());
        table->Set(2, row, o.start);
        table->Set(3, row, o.end);
    }
}

std::uint64_t g_expansions = 0;

// Which pieces of the generated-parts container list which owners in "QV_GENLINE_PART_OWNER". It is read by one walk
// of the container after the container came or a change of the whole plan; after that only the pieces noted as
// changed are read again (a piece-owner table rewritten, a piece or a subtree that joined or left the container), so
// that a look-up after a single event costs what the event changed. Pieces are kept by serial, so that one destroyed
// meanwhile is never touched; an owner's pieces are handed out in container walk order (sorted by their labels in
// the scene walk when asked for).
struct PieceOwnerLookUp {
    bool read = false;  // false: the next use reads the whole container
    std::unordered_map<std::string, std::vector<std::uint64_t>> piecesByOwner;  // in no particular order
    std::unordered_map<std::uint64_t, std::vector<std::string>> ownersOfPiece;  // as last read, each owner once
    std::vector<std::uint64_t> changed;  // pieces to read again before the next use
};

PieceOwnerLookUp& ThePieceOwners() {
    static auto* lookUp = new PieceOwnerLookUp();  // lives as long as the process, like the host state
    return *lookUp;
}

// The owners a piece lists, each once, in the order of its rows.
std::vector<std::string> ListedOwners(CPO_QV* piece) {
    std::vector<std::string> owners;
    CTableContainerString* tables = piece->GetTableContainer();
    if (!tables->ExistsTable(kPartOwnerTable)) return owners;
    const CQxStringDataTable* parts = tables->GetTablePointer(kPartOwnerTable);
    for (QvLong row = 0; row < parts->GetRowCount(); ++row) {
        std::string owner = parts->GetString(0, row, "");
        if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(std::move(owner));
    }
    return owners;
}

void AddPiece(PieceOwnerLookUp& lookUp, std::uint64_t serial, std::vector<std::string> owners) {
    if (owners.empty()) return;
    for (const std::string& owner : owners) lookUp.piecesByOwner[owner].push_back(serial);
    lookUp.ownersOfPiece[serial] = std::move(owners);
}

void RemovePiece(PieceOwnerLookUp& lookUp, std::uint64_t serial) {
    const auto known = lookUp.ownersOfPiece.find(serial);
    if (known == lookUp.ownersOfPiece.end()) return;
    for (const std::string& owner : known->second) {
        const auto pieces = lookUp.piecesByOwner.find(owner);
        if (pieces == lookUp.piecesByOwner.end()) continue;
        std::erase(pieces->second, serial);
        if (pieces->second.empty()) lookUp.piecesByOwner.erase(pieces);
    }
    lookUp.ownersOfPiece.erase(known);
}

#ifndef NDEBUG
// The walk up from the object that its flag spares (inGeneratedParts), for checked builds to prove the flag.
bool WalkMeetsContainer(const CPO_QV* obj, const CPO_QV* container) {
    for (const CPO_QV* o = obj; o != nullptr; o = Data(o).parent) {
        if (o == container) return true;
    }
    return false;
}
#endif

// True when obj (whose state is d) is the generated-parts container (container, not null) or lies below it.
bool InsideContainer(const CPO_QV* obj, const CPO_QV_Data& d, const CPO_QV* container) {
    assert(container == AppData().generatedParts && &d == &Data(obj));
    const bool inside = obj == container || d.inGeneratedParts;
    assert(inside == WalkMeetsContainer(obj, container));
    return inside;
}

// The same, the state read through the object.
bool InsideContainer(const CPO_QV* obj, const CPO_QV* container) {
    return InsideContainer(obj, Data(obj), container);
}

void ReadWholeContainer(PieceOwnerLookUp& lookUp, CPO_QV* container) {
    lookUp.piecesByOwner.clear();
    lookUp.ownersOfPiece.clear();
    lookUp.changed.clear();
    ForEachInTree(container, [&](CPO_QV* obj) { AddPiece(lookUp, Data(obj).serial, ListedOwners(obj)); });
    lookUp.read = true;
}

const PieceOwnerLookUp& PieceOwners(CPO_QV* container) {
    PieceOwnerLookUp& lookUp = ThePieceOwners();
    if (!lookUp.read) {
        ReadWholeContainer(lookUp, container);
        return lookUp;
    }
    std::vector<std::uint64_t>& changed = lookUp.changed;
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    const auto& live = AppData().bySerial;
    for (const std::uint64_t serial : changed) {
        RemovePiece(lookUp, serial);
        CPO_QV* piece = live.Find(serial);
        if (piece != nullptr && InsideContainer(piece, container)) {
            AddPiece(lookUp, serial, ListedOwners(piece));
        }
    }
    changed.clear();
    return lookUp;
}

#ifndef NDEBUG
// Checked builds prove every answer against a walk of the container as it is now.
void CheckPieceOwners(const std::string& owner, QvLong classId, const std::vector<CPO_QV*>& pieces, CPO_QV* container) {
    std::vector<CPO_QV*> walked;
    ForEachInTree(container, [&](CPO_QV* obj) {
        const CPO_QV_Data& d = Data(obj);
        if (obj->m_lClassID != classId || d.beingDeleted || d.flaggedForDeletion) return;
        const std::vector<std::string> owners = ListedOwners(obj);
        if (std::find(owners.begin(), owners.end(), owner) != owners.end()) walked.push_back(obj);
    });
    if (walked != pieces) {
        std::fprintf(stderr, "piece owners: %zu pieces of owner %s kept, %zu found by a walk\n", pieces.size(),
                     owner.c_str(), walked.size());
        std::abort();
    }
}
#endif

// The piece and the pieces below it are read again before the next use of the look-up.
void PieceChanged(const CPO_QV* piece) {
    PieceOwnerLookUp& lookUp = ThePieceOwners();
    if (!lookUp.read) return;
    std::vector<const CPO_QV*> pending{piece};
    while (!pending.empty()) {
        const CPO_QV* o = pending.back();
        pending.pop_back();
        lookUp.changed.push_back(Data(o).serial);
        pending.insert(pending.end(), Data(o).children.begin(), Data(o).children.end());
    }
}

// ---- what the expansion depends on ------------------------------------------------------------------------------
//
// An expansion reads, of every owner, its matrix, its size, its GUID, its inherited manufacturer and program and
// its requests; of the first owner of a key line also the catalogue line type and the depth and height features it
// names. It writes only into the generated-parts container. So when none of that changed since an expansion that
// itself changed nothing, made no report and ran no line, the next expansion would write every line and piece as
// it is: it is left out. Everything that may change what an expansion reads is reported as it happens (moves,
// feature writes, request writes, runs, tree changes, catalogue bindings); the objects named are compared with
// what the last full expansion read of them.

std::uint64_t Bits(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// What an expansion read of one owner, in reading order: numbers bit for bit, texts each after its length.
struct OwnerInputs {
    std::vector<std::uint64_t> numbers;
    std::string texts;
    std::vector<std::string> firstOf;  // the keys of the key lines that start on the owner, in line order
    std::uint64_t expansion = 0;       // the expansion that read them
    // Not compared: the identities of the lines the owner took part in, and the world start and end of each of its
    // stretches, as that expansion made them.
    std::vector<std::string> lines;
    std::vector<QvPoint3> points;
    void Clear() {
        numbers.clear();
        texts.clear();
        firstOf.clear();
        lines.clear();
        points.clear();
    }
    void Text(const std::string& text) {
        numbers.push_back(text.size());
        texts += text;
    }
};

// Where the stretches of the owners started and ended at the last expansion: cells of 16 mm, so that the owners
// whose stretches may join one that changed are found without a look at the others. A point that is no finite
// number is near everything.
class NearPoints {
public:
    void Add(const CPO_QV* owner, const QvPoint3& p) {
        Cell c;
        if (CellOf(p, 0.0, c)) {
            m_cells.emplace(Pack(c), owner);
        } else {
            m_anywhere.push_back(owner);
        }
    }
    void Remove(const CPO_QV* owner, const QvPoint3& p) {
        Cell c;
        if (!CellOf(p, 0.0, c)) {
            EraseOne(m_anywhere, owner);
            return;
        }
        const auto [first, last] = m_cells.equal_range(Pack(c));
        for (auto it = first; it != last; ++it) {
            if (it->second == owner) {
                m_cells.erase(it);
                return;
            }
        }
    }
    void Clear() {
        m_cells = {};
        m_anywhere.clear();
    }
    // Visits the owners with a start or an end within the join distance of p (and some a little farther).
    template <class Visit>
    void Near(const QvPoint3& p, Visit&& visit) const {
        for (const CPO_QV* owner : m_anywhere) visit(owner);
        Cell low;
        Cell high;
        if (!CellOf(p, -kReach, low) || !CellOf(p, kReach, high)) {
            for (const auto& [cell, owner] : m_cells) visit(owner);
            return;
        }
        for (std::int64_t x = low[0]; x <= high[0]; ++x) {
            for (std::int64_t y = low[1]; y <= high[1]; ++y) {
                for (std::int64_t z = low[2]; z <= high[2]; ++z) {
                    const auto [first, last] = m_cells.equal_range(Pack({x, y, z}));
                    for (auto it = first; it != last; ++it) visit(it->second);
                }
            }
        }
    }

private:
    using Cell = std::array<std::int64_t, 3>;
    static constexpr double kCellSize = 16.0;
    static constexpr double kReach = 2.0 * kJoinDistance;
    static constexpr double kCap = 1e6;  // cell numbers, far beyond any plan's extent

    static bool CellOf(const QvPoint3& p, double shift, Cell& cell) {
        const double coords[3] = {p.x, p.y, p.z};
        for (int axis = 0; axis < 3; ++axis) {
            if (!std::isfinite(coords[axis])) return false;
            cell[axis] =
                static_cast<std::int64_t>(std::clamp(std::floor((coords[axis] + shift) / kCellSize), -kCap, kCap));
        }
        return true;
    }
    static std::uint64_t Pack(const Cell& c) {
        const auto field = [](std::int64_t v) { return static_cast<std::uint64_t>(v + static_cast<std::int64_t>(kCap)); };
        return field(c[0]) << 42 | field(c[1]) << 21 | field(c[2]);
    }
    static void EraseOne(std::vector<const CPO_QV*>& list, const CPO_QV* owner) {
        const auto at = std::find(list.begin(), list.end(), owner);
        if (at == list.end()) return;
        *at = list.back();
        list.pop_back();
    }

    // A point's entry by its cell: one block per point, the owners of a cell visited in no particular order.
    std::unordered_multimap<std::uint64_t, const CPO_QV*> m_cells;
    std::vector<const CPO_QV*> m_anywhere;
};

// A line of the last expansion: its owners in line order, the line object and the tables the expansion wrote on it
// and its pieces (WrittenTables).
struct LineRecord {
    std::vector<const CPO_QV*> owners;
    std::uint64_t serial = 0;
    std::string tables;
};

// An object whose inputs may have changed since the last expansion, with its state (read by the expansion's plan
// without a step through the object); below: the inherited inputs of its whole subtree; ranOnly: a line that (or whose
// pieces) ran and was not noted otherwise. A destroyed object leaves a hole (null).
// (No member initializers: the list's room beyond its entries is left as memory gives it.)
struct Touched {
    const CPO_QV* obj;
    const CPO_QV_Data* state;
    bool below;
    bool ranOnly;
};

// The noted objects in the order noted. The list's block holds room beyond its entries (that room means nothing and
// is never cleared), so that noting an object, which a full cycle does for every object of the scene, writes an
// entry without the growth of a vector inside: its rare growth lies apart and costs the noting no registers saved,
// and moves only the entries made.
class TouchedList {
public:
    std::size_t size() const { return m_count; }
    Touched& operator[](std::size_t i) { return m_items[i]; }
    Touched* begin() { return m_items.get(); }
    Touched* end() { return m_items.get() + m_count; }
    void clear() { m_count = 0; }
    [[gnu::always_inline]] Touched& Append(const Touched& t) {
        if (m_count == m_room) [[unlikely]] Grow();
        Touched& entry = m_items[m_count++];
        entry = t;
        return entry;
    }

private:
    // A full cycle notes nearly every live object: the first growth makes room for them all at once, rather than
    // doubling from a few dozen entries and moving the list at each step.
    [[gnu::noinline]] void Grow() {
        const std::size_t room = std::max({std::size_t{64}, 2 * m_room, AppData().bySerial.size()});
        auto items = std::make_unique_for_overwrite<Touched[]>(room);
        std::copy(begin(), end(), items.get());
        m_items = std::move(items);
        m_room = room;
    }

    std::unique_ptr<Touched[]> m_items;
    std::size_t m_room = 0;
    std::size_t m_count = 0;
};

struct ExpansionWatch {
    bool everything = true;  // the next expansion expands every owner
    bool writing = false;    // the expansion writes its lines and pieces; their changes are its own
    std::uint64_t bindingEpoch = 0;
    // Each object once: every object knows its entry (genlineTouchedEntry), so that noting costs no search and a
    // full cycle, which notes every object of the scene, allocates nothing once the list has grown. An entry counts
    // only while it lies in the list and names its object (see TouchedEntry): forgetting the list leaves the objects
    // as they are, since a walk over all of them at the end of a cycle reads memory no longer in the caches.
    TouchedList touched;
    std::unordered_map<const CPO_QV*, OwnerInputs> inputs;  // every owner of the last expansions
    std::unordered_map<std::string, LineRecord> lines;      // every line of the last expansions, by identity
    NearPoints near;                                        // the stretch ends of every owner in inputs
    // Owners the next expansion looks at again: those of the lines whose passes, run by the last expansion, changed a
    // table the expansion writes, and those that shared a line or a stretch end with an owner destroyed since.
    std::unordered_set<const CPO_QV*> recheck;
    // Lines of owners destroyed since the last expansion: given up unless the next expansion wants them again.
    std::unordered_set<std::string> goneLines;
    // The lines the expansion runs right now (serials): what their passes change in the tables it writes is compared
    // after the runs, so the runs themselves are not noted.
    std::unordered_set<std::uint64_t> running;
};

// Empties a set of noted objects, lines or serials; a set that grew large in a full cycle lets go of its buckets,
// which clearing would sweep at every later expansion.
template <class Set>
void Forget(Set& noted) {
    if (noted.bucket_count() > 4 * noted.size() + 64) {
        noted = Set();
    } else {
        noted.clear();
    }
}

// Made when the library loads and kept for the process, like the host state: every tree change, feature write and
// pass reports here, so that asking for the watch costs no check whether it is made yet.
ExpansionWatch& g_watch = *new ExpansionWatch();

ExpansionWatch& Watch() { return g_watch; }

constexpr std::size_t kNoEntry = kNoWalkListEntry;

// How many entries ahead of a walk over noted objects or owners their states are asked of memory.
constexpr std::size_t kFetchAhead = 8;

// The object's entry in the noted list, null when it is not noted: an entry left from a list forgotten since lies past
// the list's end or names another object.
Touched* TouchedEntry(ExpansionWatch& watch, const CPO_QV* obj, const CPO_QV_Data& d) {
    const std::size_t entry = d.genlineTouchedEntry;
    if (entry >= watch.touched.size() || watch.touched[entry].obj != obj) return nullptr;
    return &watch.touched[entry];
}

// Notes the object; ran: only because it (a line) or its pieces ran. Taken inline: a full cycle notes every object it
// runs.
[[gnu::always_inline]] inline Touched& Touch(ExpansionWatch& watch, const CPO_QV* obj, bool ran = false) {
    CPO_QV_Data& d = Data(obj);
    if (Touched* t = TouchedEntry(watch, obj, d)) {
        if (!ran) t->ranOnly = false;
        return *t;
    }
    d.genlineTouchedEntry = watch.touched.size();
    return watch.touched.Append(Touched{obj, &d, false, ran});
}

// Whether the plan compares anything of the object (whose state is d) when it is noted: its requests (an object
// that never made a request list neither asks for lines nor was an owner, and the list, once made, notes every
// change of its requests), or it is a line, a piece or the generated-parts container (a root, as the scene root and
// the management object, whose notes cost nothing). Marks below an object are another matter (TouchBelowMarked).
bool PlanReadsNoted(const CPO_QV_Data& d) { return d.genLines || d.inGeneratedParts || d.isRoot; }

// Notes the object when the plan reads its note: a full cycle runs, moves and writes every object, nearly all of
// which ask for no line, and each note would cost the plan a read of an object long out of the caches.
[[gnu::always_inline]] inline void NoteForPlan(ExpansionWatch& watch, const CPO_QV* obj) {
    if (PlanReadsNoted(Data(obj))) Touch(watch, obj);
}

// Forgets what the events touched.
void ForgetTouched(ExpansionWatch& watch) { watch.touched.clear(); }

bool InsideGeneratedParts(const CPO_QV* obj) {
    const CPO_QV* container = AppData().generatedParts;
    return container != nullptr && InsideContainer(obj, container);
}

void ReadOwnInputs(CPO_QV* owner, OwnerInputs& in) {
    const CGenLines& lines = Data(owner).ReadGenLines();
    const auto& requests = lines.KeyRequests();
    const auto& records = lines.Records();
    const std::string& guid = Data(owner).guid;
    const std::string manufacturer = owner->GetStringGlobal(kIdManufacturer, "");
    const std::string program = owner->GetStringGlobal(kIdProgram, "");
    // Room at once for everything read here and for the five numbers of each key line that may start on the owner
    // (ReadFirstOwnerInputs), so that neither list grows step by step.
    std::size_t textRoom = guid.size() + manufacturer.size() + program.size();
    for (const CGenLines::KeyRequest& r : requests) textRoom += r.key.size() + r.value.size();
    for (const CGenLine& record : records) textRoom += record.GetPolyIdGuid().size() + record.GetManufacturer().size();
    in.texts.reserve(in.texts.size() + textRoom);
    in.numbers.reserve(in.numbers.size() + 20 + 11 * requests.size() + 13 * records.size());
    std::uint64_t pose[14];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) pose[4 * r + c] = Bits(owner->m_Matrix[r][c]);
    }
    pose[12] = Bits(owner->GetDimY());
    pose[13] = Bits(owner->GetDimZ());
    in.numbers.insert(in.numbers.end(), std::begin(pose), std::end(pose));
    in.Text(guid);
    in.Text(manufacturer);
    in.Text(program);
    in.numbers.push_back(requests.size());
    for (const CGenLines::KeyRequest& r : requests) {
        in.Text(r.key);
        in.Text(r.value);
        const std::uint64_t stretch[3] = {Bits(r.stretchStart), Bits(r.stretchEnd), Bits(r.maxLength)};
        in.numbers.insert(in.numbers.end(), std::begin(stretch), std::end(stretch));
    }
    in.numbers.push_back(records.size());
    for (const CGenLine& record : records) {
        in.Text(record.GetPolyIdGuid());
        in.Text(record.GetManufacturer());
        const std::uint64_t numbers[9] = {static_cast<std::uint64_t>(record.m_lClassID),
                                          Bits(record.m_P[0][0]), Bits(record.m_P[0][1]), Bits(record.m_P[0][2]),
                                          Bits(record.m_P[1][0]), Bits(record.m_P[1][1]), Bits(record.m_P[1][2]),
                                          Bits(record.m_dDepth), Bits(record.m_dHeight)};
        in.numbers.insert(in.numbers.end(), std::begin(numbers), std::end(numbers));
    }
}

// What the catalogue line type of the key gives on the owner, as numbers.
void ReadDefinitionInputs(CPO_QV* owner, const std::string& key, std::vector<std::uint64_t>& numbers) {
    const LineDefinition line = DefinitionOf(owner, key);
    const std::uint64_t definition[5] = {static_cast<std::uint64_t>(line.lineClass),
                                         static_cast<std::uint64_t>(line.pieceClass),
                                         static_cast<std::uint64_t>(line.cutInfoClass), Bits(line.depth),
                                         Bits(line.height)};
    numbers.insert(numbers.end(), std::begin(definition), std::end(definition));
}

// What the expansion reads of the first owner of a key line of that key.
void ReadFirstOwnerInputs(CPO_QV* owner, const std::string& key, OwnerInputs& in) {
    ReadDefinitionInputs(owner, key, in.numbers);
    in.firstOf.push_back(key);
}

// Forgets what the expansion knew of an owner's lines and stretch ends.
void ForgetOwnerLines(ExpansionWatch& watch, const CPO_QV* owner, OwnerInputs& in) {
    for (const QvPoint3& p : in.points) watch.near.Remove(owner, p);
    in.points.clear();
    in.lines.clear();
}

// Remembers what this expansion read of the owners it expanded (all of them when full; entries of owners not
// expanded stay): their inputs, the lines made of them, their stretch ends. The key lines are the first keyLines of
// wanted. Entries are refilled in place, so that a steady plan allocates little here.
void RememberInputs(const std::vector<CPO_QV*>& owners, const std::vector<Stretch>& stretches,
                    const std::vector<WantedLine>& wanted, std::size_t keyLines, std::uint64_t expansion, bool full) {
    ExpansionWatch& watch = Watch();
    if (full) {
        watch.near.Clear();
        watch.lines.clear();
        // Room for every owner and line at once, rather than the tables growing step by step.
        watch.inputs.reserve(owners.size());
        watch.lines.reserve(wanted.size());
    }
    for (CPO_QV* owner : owners) {
        OwnerInputs& in = watch.inputs[owner];
        if (!full) ForgetOwnerLines(watch, owner, in);
        in.Clear();
        in.expansion = expansion;
        ReadOwnInputs(owner, in);
        // Each key request gives at most one stretch, with its start and end.
        in.points.reserve(2 * Data(owner).ReadGenLines().KeyRequests().size());
    }
    for (const Stretch& st : stretches) {
        OwnerInputs& in = watch.inputs[st.owner];
        for (const QvPoint3& p : {st.start, st.end}) {
            in.points.push_back(p);
            watch.near.Add(st.owner, p);
        }
    }
    for (std::size_t i = 0; i < keyLines; ++i) {
        ReadFirstOwnerInputs(wanted[i].firstOwner, wanted[i].key, watch.inputs[wanted[i].firstOwner]);
    }
    for (const WantedLine& w : wanted) {
        LineRecord& record = watch.lines[w.identity];
        record.owners.assign(w.ownerObjects.begin(), w.ownerObjects.end());
        for (CPO_QV* owner : w.ownerObjects) {
            std::vector<std::string>& lines = watch.inputs[owner].lines;
            if (lines.empty() || lines.back() != w.identity) lines.push_back(w.identity);
        }
    }
    if (full) std::erase_if(watch.inputs, [&](const auto& entry) { return entry.second.expansion != expansion; });
}

// The text of the written tables goes to a sink: appended to a text (TablesText), or compared with the text an earlier
// call made (TablesCompared), which needs no text of its own and stops comparing at the first difference.
class TablesText {
public:
    explicit TablesText(std::string& out) : m_out(out) { m_out.clear(); }
    void Add(std::string_view part) { m_out.append(part); }
    void Add(char c) { m_out += c; }

private:
    std::string& m_out;
};

class TablesCompared {
public:
    explicit TablesCompared(std::string_view expected) : m_expected(expected) {}
    void Add(std::string_view part) {
        if (!m_same) return;
        m_same = m_expected.size() - m_at >= part.size() && SameBytes(m_expected.data() + m_at, part);
        m_at += part.size();
    }
    void Add(char c) {
        if (!m_same) return;
        m_same = m_at < m_expected.size() && m_expected[m_at] == c;
        ++m_at;
    }
    // True when the tables read as the expected text, to its end.
    bool Same() const { return m_same && m_at == m_expected.size(); }

private:
    // Most parts are a few digits: compared in place rather than by a call. (The shared SameBytes, inlined on the
    // digits' small buffer, makes GCC 12 warn of wide reads past it that it never makes.)
    static bool SameBytes(const char* at, std::string_view part) {
        constexpr std::size_t kInPlace = 8;
        if (part.size() > kInPlace) return std::memcmp(at, part.data(), part.size()) == 0;
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (at[i] != part[i]) return false;
        }
        return true;
    }

    std::string_view m_expected;
    std::size_t m_at = 0;
    bool m_same = true;
};

// The tables the expansion writes on a line and its children (the owner and cut tables), as one text into the sink.
template <class Sink>
void WriteTablesText(const CPO_QV* line, Sink& sink) {
    const auto number = [&sink](std::uint64_t n) {
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), n).ptr;
        sink.Add(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    };
    // The names as texts made once: a look-up by a bare name would make a text of it for every table read.
    static const auto* names = new std::array<std::string, 3>{kOwnerTable, kCutTable, kPartOwnerTable};
    const std::string& ownerTable = (*names)[0];
    const std::string& cutTable = (*names)[1];
    const std::string& partOwnerTable = (*names)[2];
    const auto add = [&](const CPO_QV* obj, const std::string& name) {
        const CQxStringDataTable* found = Data(obj).tables.FindTable(name);
        sink.Add('[');
        if (found == nullptr) return;
        for (const auto& row : found->Rows()) {
            for (const std::string& cell : row.m_cells) {
                number(cell.size());
                sink.Add(':');
                sink.Add(std::string_view(cell));
            }
            sink.Add(';');
        }
    };
    add(line, ownerTable);
    add(line, cutTable);
    for (const CPO_QV* child : Data(line).children) {
        // Children on their way out (pieces the expansion replaced) are gone when the cycle ends.
        if (Data(child).flaggedForDeletion || Data(child).beingDeleted) continue;
        number(Data(child).serial);
        add(child, ownerTable);
        add(child, partOwnerTable);
    }
}

// The written tables of a line as one text in out.
void WrittenTables(const CPO_QV* line, std::string& out) {
    TablesText text(out);
    WriteTablesText(line, text);
}

// True when the written tables of a line read as the text WrittenTables made of them.
bool SameWrittenTables(const CPO_QV* line, std::string_view expected) {
    TablesCompared compared(expected);
    WriteTablesText(line, compared);
    return compared.Same();
}

// Notes every object below obj, depth first.
void TouchAllBelow(ExpansionWatch& watch, const CPO_QV* obj) {
    for (const CPO_QV* child : Data(obj).children) {
        Touch(watch, child);
        TouchAllBelow(watch, child);
    }
}

// Counts the objects below obj against budget (what is left of it afterwards); false as soon as they exceed it.
bool CountBelowWithin(const CPO_QV* obj, std::size_t& budget) {
    for (const CPO_QV* child : Data(obj).children) {
        if (budget == 0) return false;
        --budget;
        if (!CountBelowWithin(child, budget)) return false;
    }
    return true;
}

// True when the container (not null) is obj (whose state is d), lies below it or holds it.
bool MeetsContainer(const CPO_QV* obj, const CPO_QV_Data& d, const CPO_QV* container) {
    if (container == nullptr) return false;
    if (InsideContainer(obj, d, container)) return true;
    for (const CPO_QV* o = Data(container).parent; o != nullptr; o = Data(o).parent) {
        if (o == obj) return true;
    }
    return false;
}

#ifndef NDEBUG
// Checked builds prove the owners noted below the marked objects against a walk of every object below them: each
// owner the plan compares is noted.
void CheckOwnersBelow(ExpansionWatch& watch, const CPO_QV* obj) {
    for (const CPO_QV* child : Data(obj).children) {
        const bool owner =
            RequestingOwners().Contains(child) || watch.inputs.count(child) != 0;
        if (owner && TouchedEntry(watch, child, Data(child)) == nullptr) {
            std::fprintf(stderr, "generated lines: an owner below a changed inherited input is not noted\n");
            std::abort();
        }
        CheckOwnersBelow(watch, child);
    }
}
#endif

// Notes what lies below the objects whose inherited inputs changed (marked below). Outside the generated parts the
// plan compares only owners (those asking for lines and those of the last expansions): each is noted when the walk up
// from it meets a marked object, rather than every object below the marks read. A mark on the container, on an object
// in it or on one that holds it notes its whole subtree, whose lines and pieces the plan looks at.
void TouchBelowMarked(ExpansionWatch& watch, const CPO_QV* container) {
    const std::size_t noted = watch.touched.size();
    bool ownersBelow = false;
    for (std::size_t i = 0; i < noted; ++i) {
        // The plan reads the same flag of every noted object: asked of memory a few entries ahead.
        if (i + kFetchAhead < noted && watch.touched[i + kFetchAhead].state != nullptr) {
            __builtin_prefetch(&watch.touched[i + kFetchAhead].state->inGeneratedParts);
        }
        const CPO_QV* obj = watch.touched[i].obj;
        if (!watch.touched[i].below || obj == nullptr) continue;
        if (MeetsContainer(obj, *watch.touched[i].state, container)) {
            watch.touched[i].below = false;
            TouchAllBelow(watch, obj);
        } else {
            ownersBelow = true;
        }
    }
    if (!ownersBelow) return;
    // A single event marks a few objects with small subtrees: those are cheaper walked down, every object below noted,
    // than every owner of the scene walked up. A full cycle marks much of the scene: the walk down gives up once it
    // has met as many objects as there are owners, and the owners are walked up instead.
    const std::size_t owners = RequestingOwners().size() + watch.inputs.size();
    std::size_t budget = owners;
    bool small = true;
    for (std::size_t i = 0; i < noted && small; ++i) {
        if (watch.touched[i].below && watch.touched[i].obj != nullptr) {
            small = CountBelowWithin(watch.touched[i].obj, budget);
        }
    }
    if (small) {
        for (std::size_t i = 0; i < noted; ++i) {
            if (!watch.touched[i].below || watch.touched[i].obj == nullptr) continue;
            watch.touched[i].below = false;
            TouchAllBelow(watch, watch.touched[i].obj);
        }
        return;
    }
    const auto touchIfBelowMark = [&watch](const CPO_QV* owner) {
        for (const CPO_QV* o = Data(owner).parent; o != nullptr; o = Data(o).parent) {
            const Touched* t = TouchedEntry(watch, o, Data(o));
            if (t != nullptr && t->below) {
                Touch(watch, owner);
                return;
            }
        }
    };
    // The owners' states lie apart: each is asked of memory a few owners ahead of its turn.
    const auto forEachOwner = [&touchIfBelowMark](const auto& owners, const auto& ownerOf) {
        auto ahead = owners.begin();
        for (std::size_t i = 0; i < kFetchAhead && ahead != owners.end(); ++i) ++ahead;
        for (auto at = owners.begin(); at != owners.end(); ++at) {
            if (ahead != owners.end()) {
                __builtin_prefetch(&Data(ownerOf(*ahead)).parent);
                ++ahead;
            }
            touchIfBelowMark(ownerOf(*at));
        }
    };
    forEachOwner(RequestingOwners(), [](const CPO_QV* owner) { return owner; });
    forEachOwner(watch.inputs, [](const auto& entry) { return entry.first; });
    for (std::size_t i = 0; i < noted; ++i) {
        if (!watch.touched[i].below) continue;
        watch.touched[i].below = false;
#ifndef NDEBUG
        if (watch.touched[i].obj != nullptr) CheckOwnersBelow(watch, watch.touched[i].obj);
#endif
    }
}

// What the expansion at the end of this cycle has to do.
enum class ExpansionPlan { Nothing, Some, All };

// True when the owner's inputs differ from what the last expansion read of it.
bool InputsDiffer(CPO_QV* owner, const OwnerInputs& last) {
    static auto* scratch = new OwnerInputs();  // read into room kept for the process: a full cycle compares every owner
    OwnerInputs& now = *scratch;
    now.Clear();
    ReadOwnInputs(owner, now);
    // The keys of the lines that start on the owner are those of the last expansion: only what their line types give
    // is read again.
    for (const std::string& key : last.firstOf) ReadDefinitionInputs(owner, key, now.numbers);
    return now.numbers != last.numbers || now.texts != last.texts;
}

// The line object whose subtree holds obj (obj inside the generated parts), null when none.
const CPO_QV* LineAbove(const CPO_QV* obj) {
    for (const CPO_QV* o = obj; o != nullptr; o = Data(o).parent) {
        if (Data(o).genline) return o;
    }
    return nullptr;
}

// The line object whose subtree holds obj, when that lies in the container; null otherwise. An object outside the
// container tells it by its flag; one inside is walked up to the line.
const CPO_QV* LineInContainerAbove(const CPO_QV* obj, const CPO_QV* container) {
    if (container == nullptr || !InsideContainer(obj, container)) return nullptr;
    for (const CPO_QV* o = obj; o != container; o = Data(o).parent) {
        if (Data(o).genline) return o;
    }
    return nullptr;
}

// Decides what the expansion has to do: nothing when every noted object reads as the last expansion read it and
// nothing is to be looked at again; some owners (seeds) when the noted changes name owners and lines the last
// expansion knows; everything otherwise.
ExpansionPlan PlanExpansion(const CPO_QV* scene, const CPO_QV* container, std::vector<const CPO_QV*>& seeds) {
    ExpansionWatch& watch = Watch();
    if (watch.everything || watch.bindingEpoch != CatalogueBindingEpoch()) return ExpansionPlan::All;
    TouchBelowMarked(watch, container);
    seeds.assign(watch.recheck.begin(), watch.recheck.end());
    // The noted objects' states are read from memory a few entries ahead of their turn, and the request lists of
    // those that have one half as many ahead (their states arrived by then).
    const std::size_t count = watch.touched.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kFetchAhead < count) {
            if (const CPO_QV_Data* ahead = watch.touched[i + kFetchAhead].state; ahead != nullptr) {
                __builtin_prefetch(&ahead->inGeneratedParts);
                __builtin_prefetch(&ahead->genLines);
            }
        }
        if (i + kFetchAhead / 2 < count) {
            const CPO_QV_Data* ahead = watch.touched[i + kFetchAhead / 2].state;
            if (ahead != nullptr && ahead->genLines) __builtin_prefetch(ahead->genLines.get());
        }
        const Touched& t = watch.touched[i];
        const CPO_QV* obj = t.obj;
        if (obj == nullptr) continue;
        if (container != nullptr && InsideContainer(obj, *t.state, container)) {
            // A line or a piece of one changed: its owners are expanded again.
            const CPO_QV* line = LineAbove(obj);
            if (line == nullptr) return ExpansionPlan::All;
            const auto known = watch.lines.find(Data(line).genline->identity);
            if (known == watch.lines.end() || known->second.serial != Data(line).serial) {
                // A line the expansion gave up, on its way out, is none of its business any more.
                if (Data(line).flaggedForDeletion || Data(line).beingDeleted) continue;
                return ExpansionPlan::All;
            }
            // A line whose pass, or its pieces' passes, left the tables the expansion wrote as they were changed
            // nothing the expansion would mend (every other change to a line or its pieces is noted as it happens).
            if (t.ranOnly && SameWrittenTables(line, known->second.tables)) continue;
            seeds.insert(seeds.end(), known->second.owners.begin(), known->second.owners.end());
            continue;
        }
        auto* owner = const_cast<CPO_QV*>(obj);
        // An object that never made a request list (most objects) neither asks for lines nor was an owner of an
        // expansion (the list, once made, stays with the object): nothing to compare.
        if (!t.state->genLines) {
            assert(watch.inputs.count(obj) == 0);
            continue;
        }
        const bool requesting = Data(owner).AsksForLines() && TakesPartInExpansion(owner, scene, container);
        const auto found = watch.inputs.find(obj);
        if (found == watch.inputs.end()) {
            if (requesting) seeds.push_back(obj);
            continue;
        }
        if (!requesting || InputsDiffer(owner, found->second)) seeds.push_back(obj);
    }
    // Past three quarters of the owners, expanding some costs more than expanding all (finding what the seeds reach
    // and mending the record of each line).
    if (seeds.size() > watch.inputs.size() / 4 * 3 + 16) return ExpansionPlan::All;
    return seeds.empty() && watch.goneLines.empty() ? ExpansionPlan::Nothing : ExpansionPlan::Some;
}

}  // namespace

void PieceOwnersChanged() { ThePieceOwners().read = false; }

void GenlineInputsChanged(const CPO_QV* obj) {
    ExpansionWatch& watch = Watch();
    if (!watch.writing && !watch.everything) NoteForPlan(watch, obj);
}

void GenlineObjectRan(const CPO_QV* obj) {
    ExpansionWatch& watch = Watch();
    if (watch.writing || watch.everything) return;
    // The container's own pass runs its lines; what they change is noted on them.
    const CPO_QV* container = AppData().generatedParts;
    if (obj == container) return;
    const CPO_QV* line = LineInContainerAbove(obj, container);
    if (line == nullptr) {
        NoteForPlan(watch, obj);
        return;
    }
    // A line the expansion runs, or a piece of it, counts by what its pass changes (DispatchLines); one the cycle
    // runs by the tables the expansion wrote, compared when the cycle ends.
    if (watch.running.count(Data(line).serial) == 0) Touch(watch, line, true);
}

void GenlineInheritedInputsChanged(const CPO_QV* obj) {
    ExpansionWatch& watch = Watch();
    if (watch.writing || watch.everything) return;
    if (Data(obj).children.empty()) {
        NoteForPlan(watch, obj);
        return;
    }
    Touch(watch, obj).below = true;
}

void GenlineTreeChanged(const CPO_QV* obj, bool joins) {
    ExpansionWatch& watch = Watch();
    if (watch.writing || watch.everything) return;
    // A subtree outside the generated parts that holds no owner changes no owner's place in the walk, and no owner
    // joins or leaves with it; an object of it with requests becomes an owner, whose requests are compared. Owners
    // that leave (or are flagged for deletion) keep the order of the rest: they are expanded as owners that ask for
    // no line any more.
    if (InsideGeneratedParts(obj)) {
        // A line gained or lost pieces, or was flagged: that line's owners are expanded again; a change elsewhere in
        // the container needs every line.
        const CPO_QV* line = LineAbove(obj);
        if (line == nullptr) {
            watch.everything = true;
        } else {
            Touch(watch, line);
        }
        return;
    }
    std::vector<const CPO_QV*> pending{obj};
    while (!pending.empty()) {
        const CPO_QV* o = pending.back();
        pending.pop_back();
        const bool known = watch.inputs.count(o) != 0;
        if (known && joins) {
            watch.everything = true;
            return;
        }
        const CPO_QV_Data& d = Data(o);
        if (o == obj || known || d.AsksForLines()) Touch(watch, o);
        pending.insert(pending.end(), d.children.begin(), d.children.end());
    }
}

void GenlineExpansionNeedsAll() {
    ExpansionWatch& watch = Watch();
    if (!watch.writing) watch.everything = true;
}

void GeneratedPartsTreeChangedAt(const CPO_QV* at, const CPO_QV* moved) {
    const CPO_QV* container = AppData().generatedParts;
    if (container != nullptr && InsideContainer(at, container)) PieceChanged(moved);
}

bool IsGeneratedLine(const CPO_QV* obj) { return obj && Data(obj).genline; }

void WriteGenlinePieceOwners(CPO_QV* child) {
    const CPO_QV* line = Data(child).parent;
    if (!IsGeneratedLine(line)) return;
    const double start = child->GetPosX();
    const double end = start + child->GetDimX();
    CTableContainerString* tables = child->GetTableContainer();
    CQxStringDataTable* owners = tables->GetTablePointer(kOwnerTable);
    CQxStringDataTable* parts = tables->GetTablePointer(kPartOwnerTable);
    PieceChanged(child);
    owners->Reset();
    parts->Reset();
    for (const GenlineOwnerStretch& o : Data(line).genline->owners) {
        if (std::min(end, o.end) - std::max(start, o.start) <= kSameStretch) continue;
        const QvLong row = owners->GetRowCount();
        owners->Set(0, row, o.guid);
        owners->Set(1, row, std::string());
        owners->Set(2, row, o.start);
        owners->Set(3, row, o.end);
        parts->Set(0, row, o.guid);
    }
}

namespace {

// Writes the wanted lines into the container: a line found by its identity is rewritten, a line of another class
// given up for a new one; the lines whose parameters, owners or pieces changed are added to toRun. True when
// anything changed.
template <class FindLine>
bool WriteWanted(CPO_QV* container, const std::vector<WantedLine>& wanted, std::uint64_t expansion,
                 const FindLine& find, std::vector<CPO_QV*>& toRun) {
    ExpansionWatch& watch = Watch();
    bool changedAny = false;
    for (const WantedLine& w : wanted) {
        CPO_QV* line = find(w.identity);
        if (line && line->m_lClassID != w.lineClass) {
            line->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
            changedAny = true;
            line = nullptr;
        }
        const bool isNew = line == nullptr;
        if (isNew) line = MakeLine(container, w);
        if (!line) continue;
        GenlineState& g = *Data(line).genline;
        g.requestedIn = expansion;
        LineRecord& record = watch.lines[w.identity];
        record.serial = Data(line).serial;
        GenlineSignature signature = Signature(w);
        bool changed = isNew || g.signature != signature;
        g.signature = std::move(signature);
        WriteLine(line, w);
        changed = BuildChildren(line, w) || changed;
        WrittenTables(line, record.tables);
        if (changed) toRun.push_back(line);
    }
    return changedAny;
}

// After writing: the next expansion is full when this one reported anything.
void Settle() {
    ExpansionWatch& watch = Watch();
    Forget(watch.recheck);
    Forget(watch.goneLines);
    // A report is made again by every expansion: the next one is full.
    watch.everything = g_reported;
    watch.bindingEpoch = CatalogueBindingEpoch();
    watch.writing = false;
}

// Runs the lines; the owners of those whose passes changed a table the expansion writes are looked at again by the
// next expansion (every other change a pass makes to a line or its pieces is noted as it happens).
void DispatchLines(const std::vector<CPO_QV*>& toRun) {
    ExpansionWatch& watch = Watch();
    // The tables as the expansion wrote them, before the runs.
    std::vector<std::pair<std::uint64_t, std::string>> written;
    written.reserve(toRun.size());
    for (CPO_QV* line : toRun) {
        const auto record = watch.lines.find(Data(line).genline->identity);
        written.emplace_back(Data(line).serial, std::string());
        if (record != watch.lines.end() && record->second.serial == Data(line).serial) {
            written.back().second = record->second.tables;
        } else {
            WrittenTables(line, written.back().second);
        }
        watch.running.insert(Data(line).serial);
    }
    for (CPO_QV* line : toRun) {
        if (LiveObjectBySerial(Data(line).serial)) Dispatch(line);
    }
    Forget(watch.running);
    for (const auto& [serial, tables] : written) {
        const CPO_QV* line = LiveObjectBySerial(serial);
        if (line == nullptr || SameWrittenTables(line, tables)) continue;
        const auto known = watch.lines.find(Data(line).genline->identity);
        if (known != watch.lines.end()) watch.recheck.insert(known->second.owners.begin(), known->second.owners.end());
    }
}

// The start of an expansion, full or partial: the watch notes its own writes from now on, what the events touched
// is forgotten, nothing is reported yet. Returns the expansion's number.
std::uint64_t BeginExpansion(ExpansionWatch& watch) {
    watch.writing = true;
    ForgetTouched(watch);
    g_reported = false;
    return ++g_expansions;
}

// The full expansion: every owner's requests into lines and pieces, written; the lines to run in toRun. True when
// it changed anything (a line made, changed, given up or run, a piece made or gone) or reported anything.
bool ExpandAll(std::vector<CPO_QV*>& toRun) {
    ExpansionWatch& watch = Watch();
    const std::uint64_t expansion = BeginExpansion(watch);
    CQvMc_Data& app = AppData();
    const std::vector<CPO_QV*> owners = CollectOwners(app.scene, app.generatedParts);
    std::vector<WantedLine> wanted;
    std::vector<Stretch> stretches = KeyStretches(owners);
    WantKeyLines(stretches, wanted);
    const std::size_t keyLines = wanted.size();
    WantRecordLines(owners, wanted);

    CPO_QV* container = wanted.empty() ? app.generatedParts : EnsureGeneratedPartsContainer();
    if (!container) {
        watch.writing = false;
        watch.everything = true;
        return true;
    }
    RememberInputs(owners, stretches, wanted, keyLines, expansion, true);
    const std::unordered_map<std::string_view, CPO_QV*> existing = LinesByIdentity(container);
    bool changedAny = WriteWanted(
        container, wanted, expansion,
        [&existing](const std::string& identity) {
            const auto found = existing.find(identity);
            return found == existing.end() ? nullptr : found->second;
        },
        toRun);
    for (CPO_QV* child : Data(container).children) {
        const CPO_QV_Data& d = Data(child);
        if (d.genline && d.genline->requestedIn != expansion) {
            child->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
            changedAny = true;
        }
    }
    changedAny = changedAny || !toRun.empty() || g_reported;
    Settle();
    return changedAny;
}

// The expansion of some owners only: the seeds, the owners of every line they took part in, and the owners whose
// stretch ends lie within reach of theirs (before the change and now), closed over the same relations; no other
// line can join, part or change with them. Their lines are made again as the full expansion makes them (the
// stretches of the owners outside reach no continuation of theirs), in the same order; lines they made before and
// want no more are given up. The lines to run go to toRun; true when anything changed.
bool ExpandSome(const std::vector<const CPO_QV*>& seeds, std::vector<CPO_QV*>& toRun) {
    ExpansionWatch& watch = Watch();
    const std::uint64_t expansion = BeginExpansion(watch);
    CQvMc_Data& app = AppData();
    const CPO_QV* scene = app.scene;
    const CPO_QV* container = app.generatedParts;

    std::unordered_set<const CPO_QV*> reached;
    std::vector<const CPO_QV*> pending(seeds.begin(), seeds.end());
    // Identities of the lines the reached owners took part in, and of the lines of destroyed owners.
    std::unordered_set<std::string> before(watch.goneLines.begin(), watch.goneLines.end());
    while (!pending.empty()) {
        const CPO_QV* o = pending.back();
        pending.pop_back();
        if (!reached.insert(o).second) continue;
        const auto visit = [&pending, &reached](const CPO_QV* near) {
            if (reached.count(near) == 0) pending.push_back(near);
        };
        const auto known = watch.inputs.find(o);
        if (known != watch.inputs.end()) {
            for (const std::string& identity : known->second.lines) {
                before.insert(identity);
                const auto line = watch.lines.find(identity);
                if (line != watch.lines.end()) {
                    for (const CPO_QV* owner : line->second.owners) visit(owner);
                }
            }
            for (const QvPoint3& p : known->second.points) watch.near.Near(p, visit);
        }
        auto* owner = const_cast<CPO_QV*>(o);
        if (Data(owner).AsksForLines() && TakesPartInExpansion(owner, scene, container)) {
            for (const Stretch& st : KeyStretches({owner}, false)) {
                watch.near.Near(st.start, visit);
                watch.near.Near(st.end, visit);
            }
        }
    }
    const std::uint64_t numbering = SceneWalkNumbering();
    std::vector<std::pair<std::uint64_t, CPO_QV*>> ordered;
    std::vector<CPO_QV*> gone;
    for (const CPO_QV* o : reached) {
        auto* owner = const_cast<CPO_QV*>(o);
        const CPO_QV_Data& d = Data(owner);
        if (d.AsksForLines() && d.walkStamp == numbering && TakesPartInExpansion(owner, scene, container)) {
            ordered.emplace_back(d.walkPos, owner);
        } else {
            gone.push_back(owner);
        }
    }
    std::sort(ordered.begin(), ordered.end());
    std::vector<CPO_QV*> owners;
    owners.reserve(ordered.size());
    for (const auto& entry : ordered) owners.push_back(entry.second);

    std::vector<WantedLine> wanted;
    std::vector<Stretch> stretches = KeyStretches(owners);
    WantKeyLines(stretches, wanted);
    const std::size_t keyLines = wanted.size();
    WantRecordLines(owners, wanted);

    CPO_QV* lineContainer = wanted.empty() ? app.generatedParts : EnsureGeneratedPartsContainer();
    if (!lineContainer && !wanted.empty()) {
        watch.writing = false;
        watch.everything = true;
        return true;
    }
    // The owners that ask for no line any more leave the record; the lines of every reached owner are recorded
    // anew.
    for (CPO_QV* owner : gone) {
        const auto known = watch.inputs.find(owner);
        if (known == watch.inputs.end()) continue;
        ForgetOwnerLines(watch, owner, known->second);
        watch.inputs.erase(known);
    }
    for (const std::string& identity : before) {
        const auto line = watch.lines.find(identity);
        if (line != watch.lines.end()) line->second.owners.clear();
    }
    RememberInputs(owners, stretches, wanted, keyLines, expansion, false);
    bool changedAny = WriteWanted(
        lineContainer, wanted, expansion,
        [&watch](const std::string& identity) -> CPO_QV* {
            const auto known = watch.lines.find(identity);
            if (known == watch.lines.end() || known->second.serial == 0) return nullptr;
            CPO_QV* line = LiveObjectBySerial(known->second.serial);
            if (line == nullptr) return nullptr;
            const CPO_QV_Data& d = Data(line);
            return d.genline && !d.flaggedForDeletion && !d.beingDeleted && d.genline->identity == identity
                       ? line
                       : nullptr;
        },
        toRun);
    // Lines of the reached owners not wanted again are given up.
    for (const std::string& identity : before) {
        const auto line = watch.lines.find(identity);
        if (line == watch.lines.end() || !line->second.owners.empty()) continue;
        CPO_QV* obj = line->second.serial == 0 ? nullptr : LiveObjectBySerial(line->second.serial);
        if (obj != nullptr && Data(obj).genline && Data(obj).genline->requestedIn != expansion &&
            !Data(obj).flaggedForDeletion) {
            obj->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
            changedAny = true;
        }
        watch.lines.erase(line);
    }
    changedAny = changedAny || !toRun.empty() || g_reported;
    Settle();
    return changedAny;
}

#ifndef NDEBUG
// The state of the generated parts that an expansion writes, in container walk order.
std::vector<std::string> GeneratedPartsState() {
    std::vector<std::string> out;
    CPO_QV* container = AppData().generatedParts;
    if (container == nullptr) return out;
    ForEachInTree(container, [&](CPO_QV* obj) {
        const CPO_QV_Data& d = Data(obj);
        std::string s = std::to_string(d.serial) + " " + std::to_string(obj->m_lClassID) + " " +
                        std::to_string(d.flaggedForDeletion) + " " + std::to_string(d.children.size());
        for (const double* v : {d.pos, d.dim, d.rot}) {
            for (int i = 0; i < 3; ++i) s += " " + std::to_string(Bits(v[i]));
        }
        for (const auto& [id, v] : d.strings) (s += " s" + std::to_string(id) + "=") += v;
        for (const auto& [id, v] : d.doubles) s += " d" + std::to_string(id) + "=" + std::to_string(Bits(v));
        for (const auto& [name, table] : d.tables.Tables()) {
            s += " t" + name;
            for (const auto& row : table->Rows()) {
                for (const std::string& cell : row.m_cells) s += "|" + cell;
                s += ";";
            }
        }
        out.push_back(std::move(s));
    });
    return out;
}
#endif

}  // namespace

void ExpandGeneratedLines() {
    CQvMc_Data& app = AppData();
    std::vector<const CPO_QV*> seeds;
    const ExpansionPlan plan = PlanExpansion(app.scene, app.generatedParts, seeds);
    std::vector<CPO_QV*> toRun;
    if (plan == ExpansionPlan::All) {
        ExpandAll(toRun);
        DispatchLines(toRun);
        return;
    }
#ifndef NDEBUG
    // Checked builds prove the shortcuts: after leaving the expansion out, or expanding some owners only, a full
    // expansion must find every line and piece as it should be, and run no line the shortcut does not run. (A line
    // whose pieces the shortcut replaced still holds the old ones, flagged; the full expansion counts them as a
    // change of that line again.)
    const auto proveAgainstFull = [](const char* what, const std::vector<CPO_QV*>& running) {
        const std::vector<std::string> state = GeneratedPartsState();
        std::vector<CPO_QV*> more;
        ExpandAll(more);
        const bool runsMore = std::any_of(more.begin(), more.end(), [&running](const CPO_QV* line) {
            return std::find(running.begin(), running.end(), line) == running.end();
        });
        if (runsMore || GeneratedPartsState() != state) {
            std::fprintf(stderr, "generated lines: %s would have changed the lines\n", what);
            std::abort();
        }
    };
#endif
    if (plan == ExpansionPlan::Nothing) {
#ifndef NDEBUG
        proveAgainstFull("the expansion left out", toRun);
#endif
        ForgetTouched(Watch());
        return;
    }
    ExpandSome(seeds, toRun);
#ifndef NDEBUG
    proveAgainstFull("the expansion of some owners", toRun);
#endif
    DispatchLines(toRun);
}

}  // namespace atrivo::detail

using namespace atrivo::detail;

void CGenLine::Reset() {
    m_pOwner = nullptr;
    m_dDepth = 0.0;
    m_dHeight = 0.0;
    m_lClassID = 0;
    for (QvPoint3& p : m_P) p = QvPoint3();
    std::fill(std::begin(m_lFlags), std::end(m_lFlags), 0);
    std::fill(std::begin(m_dOffsets), std::end(m_dOffsets), 0.0);
    m_polyId.clear();
    m_manufacturer.clear();
}

void CGenLines::Reset() {
    m_keyRequests.clear();
    m_records.clear();
    if (m_owner != nullptr) GenlineInputsChanged(m_owner);
}

void CGenLines::Add(const CGenLine& line) {
    m_records.push_back(line);
    if (m_owner != nullptr) {
        RequestingOwners().Insert(m_owner);
        GenlineInputsChanged(m_owner);
    }
}

void CGenLines::AddKeyRequest(const KeyRequest& request) {
    m_keyRequests.push_back(request);
    if (m_owner != nullptr) {
        RequestingOwners().Insert(m_owner);
        GenlineInputsChanged(m_owner);
    }
}

void atrivo::detail::ForgetGenlineOwner(CPO_QV* obj) {
    RequestingOwners().Erase(obj);
    ExpansionWatch& watch = Watch();
    if (Touched* t = TouchedEntry(watch, obj, Data(obj))) *t = Touched{};
    Data(obj).genlineTouchedEntry = kNoEntry;
    watch.recheck.erase(obj);
    const auto known = watch.inputs.find(obj);
    if (known == watch.inputs.end()) return;
    // A destroyed owner leaves its lines: their other owners, and the owners whose stretch ends lay within reach of
    // its own, are looked at again by the next expansion; its lines are given up unless that one wants them again.
    for (const std::string& identity : known->second.lines) {
        watch.goneLines.insert(identity);
        const auto line = watch.lines.find(identity);
        if (line == watch.lines.end()) continue;
        std::erase(line->second.owners, obj);
        watch.recheck.insert(line->second.owners.begin(), line->second.owners.end());
    }
    for (const QvPoint3& p : known->second.points) {
        watch.near.Near(p, [&watch, obj](const CPO_QV* near) {
            if (near != obj) watch.recheck.insert(near);
        });
    }
    ForgetOwnerLines(watch, obj, known->second);
    watch.inputs.erase(known);
}

bool atrivo::detail::GenlineExpansionOfAll() {
    const ExpansionWatch& watch = Watch();
    return watch.everything && !watch.writing;
}

void atrivo::detail::ForgetGenlineOwnersBut(const std::vector<const CPO_QV*>& left) {
    const auto stays = [&left](const CPO_QV* obj) { return std::find(left.begin(), left.end(), obj) != left.end(); };
    ObjectSet& requesting = RequestingOwners();
#ifndef NDEBUG
    ObjectSet oneByOne = requesting;
    oneByOne.EraseIf([&stays](const CPO_QV* obj) { return !stays(obj); });
#endif
    requesting.KeepOnly(stays);
#ifndef NDEBUG
    std::vector<CPO_QV*> kept, expected;
    for (CPO_QV* obj : requesting) kept.push_back(obj);
    for (CPO_QV* obj : oneByOne) expected.push_back(obj);
    // The set's order is its slots' and means nothing (the owners are ordered by the scene walk where it counts).
    std::sort(kept.begin(), kept.end(), std::less<CPO_QV*>());
    std::sort(expected.begin(), expected.end(), std::less<CPO_QV*>());
    if (kept != expected) {
        std::fprintf(stderr, "ForgetGenlineOwnersBut: the owners kept differ from those removing the rest leaves\n");
        std::abort();
    }
#endif
    ExpansionWatch& watch = Watch();
    for (const CPO_QV* obj : left) Data(obj).genlineTouchedEntry = kNoEntry;
    watch.touched.clear();
    // The next expansion expands everything (GenlineExpansionOfAll): it reads nothing kept of any owner.
    watch.inputs.clear();
    watch.lines.clear();
    watch.near.Clear();
    Forget(watch.recheck);
    Forget(watch.goneLines);
}

void ClGenTools::AddGenlineByKey(CPO_QV* owner, const std::string& key, const std::string& value) {
    if (!owner) return;
    const GenlineDef* def = FindGenlineDef(owner, key);
    const std::string_view lengthFeature =
        def && !def->lengthFeature.empty() ? std::string_view(def->lengthFeature) : std::string_view(kMaxLength);
    CGenLines::KeyRequest request;
    request.key = key;
    request.value = value;
    request.stretchStart = OwnDouble(owner, kOffsetLeft, 0.0);
    request.stretchEnd = OwnDouble(owner, kOffsetRight, owner->GetDimX());
    request.maxLength = OwnDouble(owner, lengthFeature, 0.0);
    owner->GetGenLines()->AddKeyRequest(request);
}

CGenLines* CPO_QV::GetGenLines() {
    if (!m_pData->genLines) m_pData->genLines = std::make_unique<CGenLines>(this);
    return m_pData->genLines.get();
}

void ClTools::SearchIfIsGenlineOwnerQW(CPO_QV* owner, CQvVectorString& out, QvLong classId) {
    out.clear();
    CPO_QV* container = AppData().generatedParts;
    if (!owner || !container) return;
    const auto& byOwner = PieceOwners(container).piecesByOwner;
    const auto found = byOwner.find(Data(owner).guid);
    if (found == byOwner.end()) return;
    std::vector<CPO_QV*> pieces;
    for (const std::uint64_t serial : found->second) {
        CPO_QV* obj = LiveObjectBySerial(serial);
        if (obj == nullptr || obj->m_lClassID != classId) continue;
        const CPO_QV_Data& d = Data(obj);
        if (d.beingDeleted || d.flaggedForDeletion) continue;
        pieces.push_back(obj);
    }
    if (pieces.size() > 1) {
        // In container walk order: the container is part of the scene tree, so the scene walk's labels tell it.
        SceneWalkNumberingFor(pieces);
        std::sort(pieces.begin(), pieces.end(),
                  [](const CPO_QV* a, const CPO_QV* b) { return Data(a).walkPos < Data(b).walkPos; });
    }
#ifndef NDEBUG
    CheckPieceOwners(Data(owner).guid, classId, pieces, container);
#endif
    for (const CPO_QV* obj : pieces) out.Add(Data(obj).guid);
}
