// The evaluated plan as JSON: what the runner writes as its result and what the tests compare.
//
// Every object of the scene tree, depth first in child order, with its identity, geometry, ordinary properties,
// own features with their type, keys, tables, hint codes, run count and children; then the objects under the
// management object and the warning list. Member order is fixed and maps are sorted (property ids numerically,
// feature keys and table names as texts), so the same plan gives the same text. The text is written straight from
// the objects, indented by two spaces per level; numbers and texts are written as the JSON library writes them
// (texts that are not valid UTF-8 with replacement characters rather than failing the output).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <variant>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <nlohmann/json.hpp>

#include "host/QvMcInterfaces.h"
#include "standin/Internal.h"

namespace atrivo {

using ordered_json = nlohmann::ordered_json;

namespace {

// The sink refused a piece of the result.
struct SinkRefused {};

// Writes indented JSON into a text as it goes: containers open and close, members are a key then a value. With a
// sink, the text is handed over in pieces between objects and emptied. The text is written through a cursor into
// room the string already has (its size is the room; what is written ends at the cursor), so that a value costs one
// copy and no per-character growth; the string is cut to what was written when the writer is done.
class ResultWriter {
public:
    explicit ResultWriter(std::string& out, const PlanDriver::ResultSink* sink = nullptr)
        : m_out(out),
          m_library(nlohmann::detail::output_adapter<char, std::string>(m_escaped), ' ',
                    ordered_json::error_handler_t::replace),
          m_open(kDepthRoom, 0),
          m_sink(sink) {
        const std::size_t written = m_out.size();
        m_out.resize(std::max(m_out.capacity(), written));
        m_at = m_out.data() + written;
        m_end = m_out.data() + m_out.size();
    }
    ~ResultWriter() { m_out.resize(Written()); }
    ResultWriter(const ResultWriter&) = delete;
    ResultWriter& operator=(const ResultWriter&) = delete;

    // Bytes gathered before they are handed to the sink.
    static constexpr std::size_t kPieceBytes = 1 << 20;

    // Hands the text written so far to the sink once it has grown to a piece (or always when last is set).
    void Flush(bool last = false) {
        if (m_sink == nullptr || (!last && Written() < kPieceBytes)) return;
        if (Written() > 0 && !(*m_sink)(std::string_view(m_out.data(), Written()))) throw SinkRefused{};
        m_at = m_out.data();
    }

    // Text after the document (its closing line break).
    void Raw(char c) { Put(c); }

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // A container without items, as opening and closing it writes it.
    void EmptyObject() {
        Prefix();
        Put2("{}");
    }
    void EmptyArray() {
        Prefix();
        Put2("[]");
    }

    ResultWriter& Key(std::string_view key) {
        Prefix();
        Text(key);
        Put2(": ");
        m_afterKey = true;
        return *this;
    }
    // A member name of the format, written as it stands (plain ASCII); its length is known where it is written.
    template <std::size_t N>
    ResultWriter& Key(const char (&name)[N]) {
        PlainKey(std::string_view(name, N - 1));
        return *this;
    }
    // A property id as a member name, its digits written in place.
    ResultWriter& Key(QvLong id) {
        char* name = OpenPlainKey(kIdDigits);
        ClosePlainKey(std::to_chars(name, name + kIdDigits, id).ptr);
        return *this;
    }

    void Value(std::string_view text) {
        Prefix();
        Text(text);
    }
    void Value(const char* text) { Value(std::string_view(text)); }
    void Value(const std::string& text) { Value(std::string_view(text)); }
    void Value(QvLong number) {
        Prefix();
        char* at = Room(kIdDigits);
        m_at = std::to_chars(at, at + kIdDigits, number).ptr;
    }
    // As the library spells a number: its shortest round-trip digits, "null" for what is not finite.
    void Value(double number) {
        Prefix();
        m_at = Number(Room(kNumberRoom), number);
    }
    void Value(const detail::TaggedValue& value) {
        std::visit([this](const auto& typed) { Value(typed); }, value);
    }

    // Makes the writer continue a text at that nesting depth: what it writes next is a value inside depth open
    // containers, to be inserted there later with Insert.
    void StartAt(std::size_t depth) {
        if (m_open.size() <= depth) m_open.resize(2 * depth);
        std::fill_n(m_open.begin(), depth, 1);
        m_depth = depth;
        m_afterKey = true;
    }
    // Inserts a value written before by a writer started at this depth, as it stands.
    void Insert(std::string_view written) {
        Prefix();
        Put(written);
    }

    // An array of the items, each written by write(writer, item); one without items is written at once.
    template <class Items, class Write>
    void ArrayOf(const Items& items, Write write) {
        if (items.empty()) return EmptyArray();
        BeginArray();
        for (const auto& item : items) write(*this, item);
        EndArray();
    }
    // An object of the items, each written (key and value) by write(writer, item); one without items at once.
    template <class Items, class Write>
    void ObjectOf(const Items& items, Write write) {
        if (items.empty()) return EmptyObject();
        BeginObject();
        for (const auto& item : items) write(*this, item);
        EndObject();
    }
    template <class Items>
    void Array(const Items& items) {
        ArrayOf(items, [](ResultWriter& w, const auto& item) { w.Value(item); });
    }
    // Three numbers as an array, written at once: each on a line of its own one level deeper, the bracket closing
    // on a line at this level.
    void Triple(double a, double b, double c) {
        Prefix();
        const std::size_t indent = 2 * m_depth;
        char* p = Room(4 * (kNumberRoom + indent + 2 + kLineRoom));
        *p++ = '[';
        p = Number(LineAt(p, indent + 2), a);
        *p++ = ',';
        p = Number(LineAt(p, indent + 2), b);
        *p++ = ',';
        p = Number(LineAt(p, indent + 2), c);
        p = LineAt(p, indent);
        *p++ = ']';
        m_at = p;
    }
    void Point(const QvPoint3& p) { Triple(p.x, p.y, p.z); }
    void Flag(bool on) {
        Prefix();
        Put(on ? std::string_view("true") : std::string_view("false"));
    }

private:
    // Room the library's number form may take (its own buffer's size).
    static constexpr std::size_t kNumberRoom = 64;
    // Nesting depth the writer has room for before it grows its list of open containers.
    static constexpr std::size_t kDepthRoom = 64;

    std::size_t Written() const { return static_cast<std::size_t>(m_at - m_out.data()); }

    // Room for n more bytes after the text written so far; the string grows at least twofold.
    char* Room(std::size_t n) {
        if (static_cast<std::size_t>(m_end - m_at) < n) [[unlikely]] Grow(n);
        return m_at;
    }
    [[gnu::noinline]] void Grow(std::size_t n) {
        const std::size_t written = Written();
        m_out.resize(std::max(2 * m_out.size(), written + n + 4096));
        m_at = m_out.data() + written;
        m_end = m_out.data() + m_out.size();
    }

    // Writes count spaces at p, which has room for count rounded up to a block of kSpaceBlock.
    static void Spaces(char* p, std::size_t count) {
        static constexpr char kSpaces[] = "                                ";
        for (std::size_t done = 0; done < count; done += kSpaceBlock) std::memcpy(p + done, kSpaces, kSpaceBlock);
    }
    static constexpr std::size_t kSpaceBlock = 32;
    // Room a line start takes beyond its indentation: the line break and the spaces' last block.
    static constexpr std::size_t kLineRoom = 1 + kSpaceBlock;

    // A line break and indent spaces at p; the place after them.
    static char* LineAt(char* p, std::size_t indent) {
        *p++ = '\n';
        Spaces(p, indent);
        return p + indent;
    }

    // A number at p as the library spells it; the place after it. p has room for kNumberRoom bytes.
    static char* Number(char* p, double number) {
        if (!std::isfinite(number)) {
            std::memcpy(p, "null", 4);
            return p + 4;
        }
        // A whole number of at most 15 digits (other than zero) the library spells as its digits and ".0": its
        // shortest digits are those of the integer, which it prints without an exponent below 10^15.
        if (number == std::trunc(number) && std::fabs(number) < 1e15 && number != 0.0) {
            char* end = std::to_chars(p, p + kNumberRoom, static_cast<std::int64_t>(number)).ptr;
            end[0] = '.';
            end[1] = '0';
            return end + 2;
        }
        return nlohmann::detail::to_chars(p, p + kNumberRoom, number);
    }

    // A member name known to need no escaping (the format's own names, property ids): opened with room for its
    // bytes, which the caller writes at the place returned, and closed after the last of them.
    [[gnu::always_inline]] char* OpenPlainKey(std::size_t room) {
        Prefix();
        char* at = Room(room + 4);
        at[0] = '"';
        return at + 1;
    }
    [[gnu::always_inline]] void ClosePlainKey(char* end) {
        std::memcpy(end, "\": ", 3);
        m_at = end + 3;
        m_afterKey = true;
    }
    [[gnu::always_inline]] void PlainKey(std::string_view key) {
        char* name = OpenPlainKey(key.size());
        std::memcpy(name, key.data(), key.size());
        ClosePlainKey(name + key.size());
    }
    // Digits of a host long with its sign.
    static constexpr std::size_t kIdDigits = 11;

    void Put(std::string_view text) {
        std::memcpy(Room(text.size()), text.data(), text.size());
        m_at += text.size();
    }
    void Put(char c) {
        *Room(1) = c;
        ++m_at;
    }
    void Put2(const char (&two)[3]) {
        std::memcpy(Room(2), two, 2);
        m_at += 2;
    }

    // Before a value or key: a line break (after a comma when the container has items) and the indentation; a value
    // after its key follows on the same line.
    void Prefix() {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        if (m_depth == 0) return;
        const std::size_t indent = 2 * m_depth;
        char* p = Room(indent + 1 + kLineRoom);
        char& hasItems = m_open[m_depth - 1];
        // The comma is written always and kept only when the container has items.
        *p = ',';
        m_at = LineAt(p + hasItems, indent);
        hasItems = 1;
    }
    void Open(char bracket) {
        Prefix();
        Put(bracket);
        if (m_depth == m_open.size()) [[unlikely]] m_open.resize(2 * m_depth);
        m_open[m_depth++] = 0;
    }
    void Close(char bracket) {
        const bool hasItems = m_open[--m_depth];
        if (hasItems) {
            const std::size_t indent = 2 * m_depth;
            char* p = LineAt(Room(indent + kLineRoom + 1), indent);
            *p = bracket;
            m_at = p + 1;
            return;
        }
        Put(bracket);
    }
    // The bytes of a word outside plain printable ASCII: each byte's top bit set when it lies below 0x20, at or
    // above 0x7F, or is '"' or '\\' (the usual tests for a zero or small byte in a word); zero when none is.
    static std::uint64_t Outside(std::uint64_t v) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ull;
        constexpr std::uint64_t kHigh = 0x8080808080808080ull;
        const auto hasZero = [](std::uint64_t x) { return (x - kOnes) & ~x & kHigh; };
        return ((v - 0x20 * kOnes) & ~v & kHigh) | (v & kHigh) | hasZero(v ^ (0x7F * kOnes)) |
               hasZero(v ^ (0x22 * kOnes)) | hasZero(v ^ (0x5C * kOnes));
    }

    // Copies the first and the last word of a text of at least one word's bytes (they overlap when it is shorter than
    // two) and gives them back.
    template <class Word>
    static std::pair<Word, Word> CopyEnds(char* to, const char* from, std::size_t n) {
        Word first;
        Word last;
        std::memcpy(&first, from, sizeof(Word));
        std::memcpy(&last, from + n - sizeof(Word), sizeof(Word));
        std::memcpy(to, &first, sizeof(Word));
        std::memcpy(to + n - sizeof(Word), &last, sizeof(Word));
        return {first, last};
    }

    // Copies a text to `to` (room for its bytes and 16 more) as it tests whether it is plain printable ASCII without
    // a quote or backslash; what it copied counts only when it is. Texts are read in blocks that may overlap at the
    // end, never beyond their last byte.
    static bool CopyPlain(char* to, std::string_view text) {
        const char* from = text.data();
        const std::size_t n = text.size();
        if (n >= 16) {
#if defined(__SSE2__)
            const __m128i below = _mm_set1_epi8(0x20);  // bytes at or above 0x80 compare below it as well
            const __m128i quote = _mm_set1_epi8('"');
            const __m128i backslash = _mm_set1_epi8('\\');
            const __m128i del = _mm_set1_epi8(0x7F);
            __m128i outside = _mm_setzero_si128();
            const auto take = [&](std::size_t at) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), v);
                outside = _mm_or_si128(outside, _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(v, below), _mm_cmpeq_epi8(v, quote)),
                                                             _mm_or_si128(_mm_cmpeq_epi8(v, backslash), _mm_cmpeq_epi8(v, del))));
            };
            std::size_t at = 0;
            for (; at + 16 <= n; at += 16) take(at);
            if (at < n) take(n - 16);
            return _mm_movemask_epi8(outside) == 0;
#else
            std::uint64_t outside = 0;
            std::size_t at = 0;
            for (; at + 8 <= n; at += 8) {
                std::uint64_t v;
                std::memcpy(&v, from + at, 8);
                std::memcpy(to + at, &v, 8);
                outside |= Outside(v);
            }
            if (at < n) {
                std::uint64_t v;
                std::memcpy(&v, from + n - 8, 8);
                std::memcpy(to + n - 8, &v, 8);
                outside |= Outside(v);
            }
            return outside == 0;
#endif
        }
        if (n >= 8) {
            const auto [first, last] = CopyEnds<std::uint64_t>(to, from, n);
            return (Outside(first) | Outside(last)) == 0;
        }
        if (n >= 4) {
            const auto [first, last] = CopyEnds<std::uint32_t>(to, from, n);
            return Outside(first | std::uint64_t{last} << 32) == 0;
        }
        // Fewer than four bytes: the rest of the word is a plain letter.
        std::uint64_t v = 0x6161616161616161ull;
        std::memcpy(&v, from, n);
        std::memcpy(to, &v, 4);
        return Outside(v) == 0;
    }

    // Plain printable ASCII is written as it is; anything else as the library escapes it.
    void Text(std::string_view text) {
        char* at = Room(text.size() + 2 + 16);
        at[0] = '"';
        if (CopyPlain(at + 1, text)) [[likely]] {
            at[text.size() + 1] = '"';
            m_at = at + text.size() + 2;
        } else {
            m_escaped.clear();
            m_library.dump(ordered_json(std::string(text)), false, false, 0, 0);
            Put(m_escaped);
        }
    }

    std::string& m_out;
    char* m_at;   // where the next byte goes
    char* m_end;  // the end of the room
    std::string m_escaped;  // a text as the library escaped it
    nlohmann::detail::serializer<ordered_json> m_library;
    std::vector<char> m_open;  // per open container: whether it has items yet; the first m_depth are open
    std::size_t m_depth = 0;
    bool m_afterKey = false;
    const PlanDriver::ResultSink* m_sink;
};

// A store of values by id (FlatMap, TextsById), walked in id order.
template <typename Store>
void ById(ResultWriter& w, const Store& values) {
    w.ObjectOf(values, [](ResultWriter& out, const auto& item) { out.Key(item.first).Value(item.second); });
}

void Rows(ResultWriter& w, const QVTABLE::CQVTable& table) {
    w.ArrayOf(table.Rows(), [](ResultWriter& out, const QVTABLE::CQVTableRow& row) { out.Array(row.m_cells); });
}

void NamedTables(ResultWriter& w, const CPO_QV_Data& stored) {
    w.ObjectOf(stored.tables.Tables(), [](ResultWriter& out, const auto& named) {
        out.Key(named.first);
        Rows(out, *named.second);
    });
}

void NumberedTables(ResultWriter& w, const CPO_QV_Data& stored) {
    const CTableContainer* tables = stored.numberedTables.get();
    if (tables == nullptr) return w.EmptyObject();
    w.ObjectOf(tables->Tables(), [](ResultWriter& out, const auto& numbered) {
        out.Key(static_cast<QvLong>(numbered.first));
        Rows(out, *numbered.second);
    });
}

// A typed value in the explicit form the plan format also reads: {"type": ..., "value": ...}.
void TypedValue(ResultWriter& w, const detail::TaggedValue& value) {
    static constexpr const char* kTypeNames[] = {"text", "long", "double"};
    w.BeginObject();
    w.Key("type").Value(kTypeNames[value.index()]);
    w.Key("value").Value(value);
    w.EndObject();
}

// The values every object and the scene root carry: ordinary properties (no temporaries) and own features
// (no catalogue or inherited values).
void WriteValues(ResultWriter& w, CPO_QV* obj, ResultDigest* digest) {
    const CPO_QV_Data& stored = detail::Data(obj);
    w.Key("strings");
    ById(w, stored.strings);
    w.Key("longs");
    ById(w, stored.longs);
    w.Key("doubles");
    ById(w, stored.doubles);
    w.Key("features").ObjectOf(stored.features, [](ResultWriter& out, const auto& feature) {
        out.Key(feature.first);
        TypedValue(out, feature.second);
    });
    w.Key("keys").ArrayOf(stored.keys, [](ResultWriter& out, const detail::HeldKey& held) { out.Value(held.key); });
    w.Key("tables");
    NamedTables(w, stored);
    w.Key("numberedTables");
    NumberedTables(w, stored);
    // The outputs are read where the object keeps them (what Hints, ErpTexts and PercentSurcharges give), without
    // a copy per object.
    const detail::ObjectOutputs& outputs = stored.ReadOutputs();
    w.Key("hints").ArrayOf(outputs.hints, [digest](ResultWriter& out, const detail::HintEntry& hint) {
        out.Value(hint.code);
        if (digest) ++digest->hintCodes[hint.code];
    });
    w.Key("erpTexts").ArrayOf(outputs.erpTexts,
                              [](ResultWriter& out, const detail::ErpTextLine& line) { out.Value(line.text); });
    if (!outputs.percentSurcharges.empty()) {
        w.Key("percentSurcharges").BeginArray();
        for (const detail::PercentSurcharge& surcharge : outputs.percentSurcharges) w.Value(surcharge.percent);
        w.EndArray();
    }
}

using Slot = std::pair<QvLong, QvLong>;

// The slot (first, second) under which the host made the child with CreateOrGetChildLO; none for other objects.
const Slot* SlotOf(CPO_QV* obj) {
    CPO_QV* parent = obj->GetParentLO();
    if (parent == nullptr) return nullptr;
    for (const auto& [slot, child] : detail::Data(parent).slots) {
        if (child == obj) return &slot;
    }
    return nullptr;
}

void ObjectJson(ResultWriter& w, CPO_QV* obj, ResultDigest* digest, const Slot* slot);

// The result reads an object's state and the blocks its values lie in one after another, each read a miss for an
// object long out of the caches. The state of the object written next is asked of memory while the one before it is
// written (detail::PrefetchState), and the blocks of an object's values all at once as it starts, so that the misses
// overlap.
void PrefetchValues(const CPO_QV_Data& stored) {
    stored.tables.Prefetch();
    stored.strings.Prefetch();
    stored.features.Prefetch();
    stored.stringsTemp.Prefetch();
    __builtin_prefetch(std::to_address(stored.longs.begin()));
    __builtin_prefetch(std::to_address(stored.doubles.begin()));
    __builtin_prefetch(std::to_address(stored.longsTemp.begin()));
    __builtin_prefetch(std::to_address(stored.doublesTemp.begin()));
    __builtin_prefetch(stored.keys.begin());
    __builtin_prefetch(stored.guid.data());
    __builtin_prefetch(stored.outputs.get());
}

// The children with their slots: the parent's slot list is read once into a list by child (the first slot of a
// child in the list's order, as SlotOf finds it), so that a parent of many made children is not searched per child.
void Children(ResultWriter& w, CPO_QV* obj, ResultDigest* digest) {
    if (obj->GetChildCount() == 0) return w.EmptyArray();
    const auto& slots = detail::Data(obj).slots;
    std::vector<std::pair<CPO_QV*, const Slot*>> byChild;
    byChild.reserve(slots.size());
    for (const auto& [slot, child] : slots) byChild.emplace_back(child, &slot);
    std::stable_sort(byChild.begin(), byChild.end(),
                     [](const auto& a, const auto& b) { return std::less<CPO_QV*>()(a.first, b.first); });
    w.BeginArray();
    for (QvLong i = 0; i < obj->GetChildCount(); ++i) {
        CPO_QV* child = obj->GetChild(i);
        if (i + 1 < obj->GetChildCount()) detail::PrefetchState(obj->GetChild(i + 1));
        const auto found = std::lower_bound(byChild.begin(), byChild.end(), child, [](const auto& entry, CPO_QV* c) {
            return std::less<CPO_QV*>()(entry.first, c);
        });
        const Slot* slot = found != byChild.end() && found->first == child ? found->second : nullptr;
        ObjectJson(w, child, digest, slot);
        w.Flush();
    }
    w.EndArray();
}

// Host property ids of a surcharge position read for the order.
constexpr QvLong kIdPositionArticle = 2000;
constexpr QvLong kIdPriceGroup = 10790;
constexpr QvLong kIdPrice = 10793;
constexpr QvLong kKindSurchargePosition = 30010;

// What a child made by a rule shows of its part in the order: its slot, the article of a surcharge position
// (temporary 2000, written by the latest evaluation) and the price the order would take for it (double 10793, else
// the catalogue price of the article in its price group 10790, default 1).
void WriteOrderValues(ResultWriter& w, CPO_QV* obj, const Slot* slot) {
    if (slot != nullptr) {
        w.Key("slot").BeginArray();
        w.Value(slot->first);
        w.Value(slot->second);
        w.EndArray();
    }
    if (obj->GetClassID() != kKindSurchargePosition) return;
    const std::string article = obj->GetStringLocalTemp(kIdPositionArticle, "");
    w.Key("article").Value(article);
    w.Key("price").Value(obj->ExistsDoubleLocal(kIdPrice)
                             ? obj->GetDoubleLocal(kIdPrice, 0.0)
                             : detail::CataloguePrice(obj, article, obj->GetLongGlobal(kIdPriceGroup, 1, 0)));
}

// The temporary values the object holds when the result is written (they live until the next cycle starts): the
// article, quantity, flag and dimensions of a surcharge position and what else the rules left for the host.
void Temporaries(ResultWriter& w, const CPO_QV_Data& stored) {
    w.Key("temporaries").BeginObject();
    w.Key("longs");
    ById(w, stored.longsTemp);
    w.Key("doubles");
    ById(w, stored.doublesTemp);
    w.Key("strings");
    ById(w, stored.stringsTemp);
    w.EndObject();
}

void Points(ResultWriter& w, const QvPoint3* points, std::size_t count) {
    w.BeginArray();
    for (std::size_t i = 0; i < count; ++i) w.Point(points[i]);
    w.EndArray();
}

void Matrix(ResultWriter& w, const double (&m)[4][4]) {
    w.BeginArray();
    for (const auto& row : m) {
        w.BeginArray();
        for (const double cell : row) w.Value(cell);
        w.EndArray();
    }
    w.EndArray();
}

// A contact polygon as its helper laid it: the box in the object's frame (origin and size; a box that follows the
// object's dimensions has them as they are now), the corner points of a face or a box laid through its corners,
// and the flags as passed.
void ContactPolygon(ResultWriter& w, CPO_QV* obj, const detail::ContactPoly& poly) {
    QvPoint3 lo;
    QvPoint3 hi(obj->GetDimX(), obj->GetDimY(), obj->GetDimZ());
    if (!poly.wholeObject && poly.points.size() >= 2) {
        lo = poly.points[0];
        hi = poly.points[1];
    }
    w.BeginObject();
    w.Key("id").Value(poly.id);
    w.Key("helper").Value(poly.kind);
    w.Key("wholeObject").Flag(poly.wholeObject);
    w.Key("origin").Point(lo);
    w.Key("size").Triple(hi.x - lo.x, hi.y - lo.y, hi.z - lo.z);
    if (!poly.givenCorners.empty()) {
        w.Key("corners");
        Points(w, poly.givenCorners.data(), poly.givenCorners.size());
    }
    w.Key("flags").Array(poly.flags);
    w.EndObject();
}

// What the rules drew for the object: its contact polygons in the order laid, its outline and the texts drawn on
// it (text, its three points and the host's size and style values as passed).
void Drawing(ResultWriter& w, CPO_QV* obj) {
    const CPO_QV_Data& stored = detail::Data(obj);
    w.Key("drawing").BeginObject();
    w.Key("contacts").BeginArray();
    for (const detail::ContactPoly& poly : stored.contactPolys) ContactPolygon(w, obj, poly);
    w.EndArray();
    w.Key("outline").BeginArray();
    if (const CPolyline* outline = stored.outline.get()) {
        for (QvLong i = 0; i < outline->GetVertexCount(); ++i) w.Point(outline->GetVertex(i));
    }
    w.EndArray();
    w.Key("texts").BeginArray();
    for (const detail::DrawnText& drawn : stored.ReadOutputs().drawnTexts) {
        w.BeginObject();
        w.Key("text").Value(drawn.text);
        w.Key("at").Point(drawn.p1);
        w.Key("along").Point(drawn.p2);
        w.Key("up").Point(drawn.p3);
        w.Key("size").Value(drawn.size);
        w.Key("style").Value(drawn.style);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
}

void ObjectJson(ResultWriter& w, CPO_QV* obj, ResultDigest* digest, const Slot* slot) {
    if (digest) {
        const std::size_t features = detail::Data(obj).features.size();
        ++digest->objects;
        ++digest->perClass[{obj->GetClassID(), obj->GetTypeText()}];
        digest->features += features;
        digest->featureCarriers += features > 0 ? 1 : 0;
    }
    w.BeginObject();
    // Identity texts are read in place: the accessors return copies.
    const CPO_QV_Data& stored = detail::Data(obj);
    PrefetchValues(stored);
    if (!stored.children.empty()) detail::PrefetchState(stored.children.front());
    w.Key("guid").Value(stored.guid);
    w.Key("class").Value(obj->GetClassID());
    WriteOrderValues(w, obj, slot);
    w.Key("typeText").Value(stored.typeText);
    w.Key("manufacturer").Value(stored.manufacturer);
    w.Key("dim").Triple(obj->GetDimX(), obj->GetDimY(), obj->GetDimZ());
    w.Key("pos").Triple(obj->GetPosX(), obj->GetPosY(), obj->GetPosZ());
    w.Key("rot").Triple(obj->GetRotX(), obj->GetRotY(), obj->GetRotZ());
    WriteValues(w, obj, digest);
    w.Key("runCount").Value(obj->RunCounterGetCount());
    Temporaries(w, stored);
    if (detail::State().resultShowsDrawing) Drawing(w, obj);
    w.Key("children");
    Children(w, obj, digest);
    w.EndObject();
}

void Warnings(ResultWriter& w, ResultDigest* digest) {
    w.BeginArray();
    if (digest) digest->warnings = GetQvDaInfo()->Warnings();
    for (const IQV_DAInfo::Warning& warning : GetQvDaInfo()->Warnings()) {
        w.BeginObject();
        w.Key("code").Value(warning.code);
        w.Key("function").Value(warning.function);
        w.Key("text").Value(warning.text);
        w.EndObject();
    }
    w.EndArray();
}

// With the drawing shown, a printed element carries everything the print rule handed over: all its points, its line
// style (and a dimension's flag) and the matrix of the object that added it.
void PrintTextInFull(ResultWriter& w, const CGraphicText& text) {
    const QvPoint3 points[] = {text.m_p1, text.m_p2, text.m_p3};
    w.Key("points");
    Points(w, points, 3);
    w.Key("lineStyle").Value(text.m_lLineStyle);
    w.Key("matrix");
    Matrix(w, text.m_Matrix);
}

void PrintDimensionInFull(ResultWriter& w, const CGraphicDimLinear& dimension) {
    w.Key("points");
    Points(w, dimension.m_q, 8);
    w.Key("flag").Value(dimension.m_lFlag);
    w.Key("lineStyle").Value(dimension.m_lLineStyle);
    w.Key("matrix");
    Matrix(w, dimension.m_Matrix);
}

// The printed views: per view its kind, the texts (object, text, code, size, first point in the object's frame)
// and the linear dimensions (object, text) in the order added; with the drawing shown, each element in full.
void Prints(ResultWriter& w) {
    const bool full = detail::State().resultShowsDrawing;
    w.BeginArray();
    for (const detail::PrintedView& printed : detail::State().prints) {
        w.BeginObject();
        w.Key("view").Value(printed.view);
        w.Key("texts").BeginArray();
        for (const auto& [guid, text] : printed.texts) {
            w.BeginObject();
            w.Key("object").Value(guid);
            w.Key("text").Value(text.m_text);
            w.Key("code").Value(text.m_lCode);
            w.Key("size").Value(text.m_dSize);
            w.Key("at").Triple(text.m_p1.x, text.m_p1.y, text.m_p1.z);
            if (full) PrintTextInFull(w, text);
            w.EndObject();
        }
        w.EndArray();
        w.Key("dimensions").BeginArray();
        for (const auto& [guid, dimension] : printed.dimensions) {
            w.BeginObject();
            w.Key("object").Value(guid);
            w.Key("text").Value(dimension.m_text);
            if (full) PrintDimensionInFull(w, dimension);
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
}

// The collected order of the latest collection, as order production leaves it: per block its manufacturer,
// program and text, and its lines (position number, GUID, article, quantity, price, ERP text lines).
void CollectedOrder(ResultWriter& w) {
    CTableContainer& collect = detail::State().erpCollect;
    const CQxStringDataTable* blocks = collect.GetTable(0);
    w.BeginArray();
    for (QvLong block = 0; blocks != nullptr && block < blocks->GetRowCount(); ++block) {
        w.BeginObject();
        w.Key("manufacturer").Value(blocks->GetString(0, block, ""));
        w.Key("program").Value(blocks->GetString(2, block, ""));
        w.Key("text").Value(blocks->GetString(3, block, ""));
        w.Key("lines").BeginArray();
        const CQxStringDataTable* lines = collect.GetTable(block + 1);
        for (QvLong line = 0; lines != nullptr && line < lines->GetRowCount(); ++line) {
            w.BeginObject();
            w.Key("position").Value(lines->GetString(0, line, ""));
            w.Key("object").Value(lines->GetString(1, line, ""));
            w.Key("article").Value(lines->GetString(2, line, ""));
            w.Key("quantity").Value(lines->GetLong(5, line, 0));
            w.Key("price").Value(lines->GetDouble(6, line, 0.0));
            w.Key("texts").Value(lines->GetString(9, line, ""));
            w.EndObject();
        }
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
}

void GuidColumn(ResultWriter& w, CPO_QV* obj, const char* table) {
    w.BeginArray();
    CTableContainerString* tables = obj->GetTableContainer();
    if (tables->ExistsTable(table)) {
        const CQxStringDataTable* rows = tables->GetTablePointer(table);
        for (QvLong row = 0; row < rows->GetRowCount(); ++row) w.Value(rows->GetString(0, row, ""));
    }
    w.EndArray();
}

// A child of a generated line: where it lies along the line, the owners it spans and its executions (its own
// string properties, among them the finishes its class keeps under option property ids).
void GenlineChildJson(ResultWriter& w, CPO_QV* child) {
    const double start = child->GetPosX();
    w.BeginObject();
    w.Key("guid").Value(detail::Data(child).guid);
    w.Key("class").Value(child->GetClassID());
    w.Key("stretch").BeginArray();
    w.Value(start);
    w.Value(start + child->GetDimX());
    w.EndArray();
    w.Key("owners");
    GuidColumn(w, child, "QV_GENLINE_PART_OWNER");
    w.Key("executions");
    ById(w, detail::Data(child).strings);
    w.EndObject();
}

// The generated lines under the generated-parts container with their owners and pieces.
void Genlines(ResultWriter& w, CPO_QV* container) {
    w.BeginArray();
    for (QvLong i = 0; container && i < container->GetChildCount(); ++i) {
        CPO_QV* line = container->GetChild(i);
        if (!detail::Data(line).genline) continue;
        const detail::GenlineState& g = *detail::Data(line).genline;
        w.BeginObject();
        w.Key("guid").Value(detail::Data(line).guid);
        w.Key("class").Value(line->GetClassID());
        w.Key("key").Value(g.key);
        w.Key("value").Value(g.value);
        w.Key("length").Value(line->GetDimX());
        w.Key("owners").BeginArray();
        for (const detail::GenlineOwnerStretch& o : g.owners) {
            w.BeginObject();
            w.Key("guid").Value(o.guid);
            w.Key("stretch").BeginArray();
            w.Value(o.start);
            w.Value(o.end);
            w.EndArray();
            w.EndObject();
        }
        w.EndArray();
        w.Key("pieces").BeginArray();
        for (QvLong c = 0; c < line->GetChildCount(); ++c) GenlineChildJson(w, line->GetChild(c));
        w.EndArray();
        w.EndObject();
        w.Flush();
    }
    w.EndArray();
}

// A file the XML writer wrote into the debug folder (by default the result's folder) is named relative to it, so
// that the result does not depend on where it was made; any other by its path as given.
std::string BesideTheResult(const std::string& path) {
    const std::string& folder = detail::State().environment.debugPath;
    if (folder.empty() || path.size() <= folder.size() + 1 || path.compare(0, folder.size(), folder) != 0) return path;
    const char separator = path[folder.size()];
    if (separator != '/' && separator != '\\') return path;
    return path.substr(folder.size() + 1);
}

void Walk(CPO_QV* obj, std::vector<CPO_QV*>& out) {
    for (QvLong i = 0; i < obj->GetChildCount(); ++i) {
        CPO_QV* child = obj->GetChild(i);
        out.push_back(child);
        Walk(child, out);
    }
}

}  // namespace

namespace {

// Depth of a snapshot in the result: inside the result's object and its "snapshots" list.
constexpr std::size_t kSnapshotDepth = 2;

// The snapshots the plan's snapshot events took, each as it was written then; none without such events.
void Snapshots(ResultWriter& w) {
    const std::vector<std::string>& snapshots = detail::State().snapshots;
    if (snapshots.empty()) return;
    w.Key("snapshots").BeginArray();
    for (const std::string& snapshot : snapshots) {
        w.Insert(snapshot);
        w.Flush();
    }
    w.EndArray();
}

// The whole result: the scene root's values, the objects, the management objects, the generated lines, the
// warnings, the printed views and the snapshots.
void WriteScene(ResultWriter& w, ResultDigest* digest) {
    // A read-only walk: the host accessors of the roots and tables are not const.
    StandIn& self = StandIn::Instance();
    w.BeginObject();
    w.Key("scene").BeginObject();
    WriteValues(w, self.Scene(), digest);
    w.EndObject();
    w.Key("objects");
    Children(w, self.Scene(), digest);
    w.Key("management");
    Children(w, self.Management(), digest);
    w.Key("genlines");
    Genlines(w, self.App()->PointerGetGenerierteileContainerPointer());
    w.Key("warnings");
    Warnings(w, digest);
    if (!detail::State().prints.empty()) {
        w.Key("prints");
        Prints(w);
    }
    Snapshots(w);
    if (self.OrderProduced()) {
        w.Key("order");
        CollectedOrder(w);
    }
    const std::vector<std::string> files = self.WrittenXmlFiles();
    if (!files.empty()) {
        w.Key("xmlFiles").BeginArray();
        for (const std::string& file : files) w.Value(BesideTheResult(file));
        w.EndArray();
    }
    w.EndObject();
}

}  // namespace

std::string PlanDriver::SceneToJson(ResultDigest* digest) const {
    // About two kilobytes an object, so that the text is not copied over and over as it grows.
    constexpr std::size_t kBytesPerObject = 2048;
    std::string text;
    text.reserve(kBytesPerObject * (detail::AppData().bySerial.size() + 1));
    {
        ResultWriter w(text);
        WriteScene(w, digest);
        w.Raw('\n');
    }
    return text;
}

bool PlanDriver::WriteSceneJson(const ResultSink& sink, ResultDigest* digest) const {
    std::string piece;
    piece.reserve(ResultWriter::kPieceBytes + ResultWriter::kPieceBytes / 4);
    ResultWriter w(piece, &sink);
    try {
        WriteScene(w, digest);
        w.Raw('\n');
        w.Flush(true);
    } catch (const SinkRefused&) {
        return false;
    }
    return true;
}

void detail::TakeSnapshot(const std::string& label, const std::vector<CPO_QV*>& objects) {
    std::string text;
    {
        ResultWriter w(text);
        w.StartAt(kSnapshotDepth);
        w.BeginObject();
        w.Key("label").Value(label);
        w.Key("objects").BeginArray();
        for (CPO_QV* obj : objects) ObjectJson(w, obj, nullptr, SlotOf(obj));
        w.EndArray();
        w.EndObject();
    }
    State().snapshots.push_back(std::move(text));
}

void PlanDriver::SetResultShowsDrawing(bool on) { detail::State().resultShowsDrawing = on; }

std::vector<CPO_QV*> SceneDriver::AllObjects() const {
    std::vector<CPO_QV*> out;
    Walk(StandIn::Instance().Scene(), out);
    return out;
}

}  // namespace atrivo
