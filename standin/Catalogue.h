// Catalogue data of one manufacturer as loaded from its JSON file, and the look-ups the information centre and the
// feature reads make in it.
//
// Table and text-directory names are file names on the real host: they are kept in lower case here and looked up
// without regard to case. Programs, models, keys, row keys and values are compared exactly.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/CQvLevelOneCore.h"
#include "host/QvBase.h"
#include "standin/FeatureMap.h"
#include "standin/TextEdges.h"
#include "standin/StandIn.h"
#include "standin/Values.h"

namespace atrivo::detail {

// ASCII lower case, for names compared without regard to case.
std::string Lower(const std::string& s);
// Appends the ASCII lower case of s to out.
void AppendLower(std::string& out, std::string_view s);

// Two texts compared in place: catalogue names and keys are short, and a call to compare their bytes costs more
// than the comparison.
inline bool SameText(const std::string& a, const std::string& b) { return SameView(a, b); }

// Answers to one kind of catalogue question, kept by the question as asked: a few texts (names, keys, a program)
// and a number (an option, 0 when the question has none). Texts are kept exactly as asked, so a name the look-up
// takes without regard to case has an entry per spelling. A catalogue never changes once loaded (a reload replaces
// it by a new one), so an answer found once holds for as long as the catalogue that keeps it.
//
// A question hashes its texts once and finds its entry in an open-addressed table of at most half load; the texts
// are compared only where the hash matches. Checked builds find every answer again and compare.
template <class Answer>
class AskedAnswers {
public:
    // The answer to the question; find() gives it on the first ask.
    template <class FindAnswer>
    Answer Get(std::initializer_list<std::string_view> texts, std::int64_t number, FindAnswer&& find) {
        const std::uint32_t hash = HashOf(texts, number);
        if (!m_slots.empty()) {
            const std::size_t mask = m_slots.size() - 1;
            for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
                const std::uint64_t slot = m_slots[at];
                if (slot == 0) break;
                if (static_cast<std::uint32_t>(slot >> 32) != hash) continue;
                const Entry& entry = m_entries[static_cast<std::uint32_t>(slot) - 1];
                if (entry.number != number || !SameTexts(entry, texts)) continue;
                assert(entry.answer == find() && "a kept catalogue answer differs from the catalogue");
                return entry.answer;
            }
        }
        Answer answer = find();
        Add(hash, texts, number, answer);
        return answer;
    }

    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::int64_t number;
        std::size_t textsAt;  // in m_texts: the count of texts, then each text's size and bytes
        Answer answer;
    };

    // What the hash reads of a text: its size and its edge words. Names of one kind differ there nearly always; the
    // few that do not share a hash and are told apart by their bytes.
    static std::uint64_t EdgeBytes(std::string_view text) {
        const TextEdges edges = EdgeWords(text);
        return (edges.head * 0xff51afd7ed558ccdULL) ^ (edges.tail + text.size()) * 0x9e3779b97f4a7c15ULL;
    }

    static std::uint32_t HashOf(std::initializer_list<std::string_view> texts, std::int64_t number) {
        std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ (static_cast<std::uint64_t>(number) * 0xff51afd7ed558ccdULL) ^
                          texts.size();
        for (std::string_view text : texts) h = (h ^ EdgeBytes(text)) * 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 32;
        h *= 0xff51afd7ed558ccdULL;
        return static_cast<std::uint32_t>(h >> 32);
    }

    bool SameTexts(const Entry& entry, std::initializer_list<std::string_view> texts) const {
        const char* kept = m_texts.data() + entry.textsAt;
        std::uint32_t count;
        std::memcpy(&count, kept, sizeof count);
        if (count != texts.size()) return false;
        kept += sizeof count;
        for (std::string_view text : texts) {
            std::uint32_t size;
            std::memcpy(&size, kept, sizeof size);
            kept += sizeof size;
            if (size != text.size() || !SameBytes(kept, text.data(), size)) return false;
            kept += size;
        }
        return true;
    }

    void Add(std::uint32_t hash, std::initializer_list<std::string_view> texts, std::int64_t number,
             const Answer& answer) {
        const auto appendSize = [this](std::size_t size) {
            const auto size32 = static_cast<std::uint32_t>(size);
            m_texts.append(reinterpret_cast<const char*>(&size32), sizeof size32);
        };
        m_entries.push_back(Entry{number, m_texts.size(), answer});
        appendSize(texts.size());
        for (std::string_view text : texts) {
            appendSize(text.size());
            m_texts.append(text);
        }
        if (m_entries.size() * 2 > m_slots.size()) {
            std::vector<std::uint64_t> old = std::move(m_slots);
            m_slots.assign(std::max<std::size_t>(16, old.size() * 2), 0);
            for (std::uint64_t slot : old) {
                if (slot != 0) Place(slot);
            }
        }
        Place(std::uint64_t{hash} << 32 | m_entries.size());
    }

    void Place(std::uint64_t slot) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t at = (slot >> 32) & mask;
        while (m_slots[at] != 0) at = (at + 1) & mask;
        m_slots[at] = slot;
    }

    std::vector<std::uint64_t> m_slots;  // the hash, then the entry's index + 1 (never 0); 0 = empty
    std::vector<Entry> m_entries;
    std::string m_texts;
};

struct Catalogue;

// What names a text for a slot of a small table of answers: its bytes up to sixteen bytes, else its address (or its
// size and edge words, for questions whose long texts are put together anew for each ask). A long text is named by
// its address because the rules name it by one constant text object nearly always; a short one is often made anew
// for each ask, at an address another text used before.
inline std::uint64_t NameOfText(const std::string& text, bool longTextsByBytes) {
    if (!longTextsByBytes && text.size() > 16) return reinterpret_cast<std::uintptr_t>(text.data());
    const TextEdges edges = EdgeWords(text);
    return (edges.head * 0xc4ceb9fe1a85ec53ULL) ^ edges.tail ^ text.size();
}

// Grows with every call of CatalogueBindingsChanged: what was read from bindings at one value holds while it stays.
std::uint64_t CatalogueBindingEpoch();

// Answers to two-text questions of a catalogue (a program or directory, and a suffix or key), found first by what
// names the second text and the edge words of the first, before the question is hashed. A long second text is
// named by its address: the rules name it by one constant text object nearly always. A short one (up to sixteen
// bytes) is named by its size and edge words, which are all of its bytes: the rules often make it anew for each ask
// (a literal turned into a temporary text, a key put together), at an address another text used before. The entry
// tried holds where it was kept for the same catalogue in the same binding epoch and both texts compare equal byte
// for byte.
// A catalogue change starts a new epoch, so an entry never outlives the catalogue it was kept for. Checked builds
// compare what an entry gives with the full look-up (the caller's).
template <class Answer, std::size_t kSlots, bool kLongTextsByBytes = false>
class AnswersByAddress {
    static_assert((kSlots & (kSlots - 1)) == 0, "a power of two");

public:
    // The full look-up of a question: a one-text question has "" as its first text.
    using LookUp = Answer (*)(const Catalogue& cat, const std::string& first, const std::string& second);

    // The answer to a question of two texts: the one kept in the question's entry, else the one kept in its other
    // entry (where a question goes when another one holds its slot), else what lookUp finds, kept then. The first
    // try is the path of nearly every ask: it stays inline at the caller, the rest is out of line.
    Answer Get(std::uint64_t epoch, const Catalogue& cat, const std::string& first, const std::string& second,
               LookUp lookUp) {
        return Ask(SlotOf(first, second), epoch, cat, first, second, lookUp);
    }

    // The same for a question of one text.
    Answer Get(std::uint64_t epoch, const Catalogue& cat, const std::string& text, LookUp lookUp) {
        return Ask(SlotOf(text), epoch, cat, kNoText, text, lookUp);
    }

private:
    struct Entry;

    inline static const std::string kNoText;

    Answer Ask(std::size_t slot, std::uint64_t epoch, const Catalogue& cat, const std::string& first,
               const std::string& second, LookUp lookUp) {
        const Entry& entry = m_entries[slot];
        if (entry.Holds(epoch, &cat, first, second)) [[likely]] {
            return Checked(entry.answer, cat, first, second, lookUp);
        }
        return AskFurther(cat, first, second, lookUp);
    }

    // A question of one text has the slot of the same question with an empty first text. The epoch is read again
    // here rather than held by the caller through its first try.
    [[gnu::noinline]] Answer AskFurther(const Catalogue& cat, const std::string& first, const std::string& second,
                                        LookUp lookUp) {
        const std::uint64_t epoch = CatalogueBindingEpoch();
        const std::size_t slot = SlotOf(first, second);
        assert((&first != &kNoText || slot == SlotOf(second)) && "a one-text question's slot differs");
        const Entry& other = m_entries[OtherSlot(slot)];
        if (other.Holds(epoch, &cat, first, second)) return Checked(other.answer, cat, first, second, lookUp);
        const Answer answer = lookUp(cat, first, second);
        Fill(slot, epoch, &cat, first, second, answer);
        return answer;
    }

    // A kept answer; checked builds look it up again and compare.
    static const Answer& Checked(const Answer& kept, [[maybe_unused]] const Catalogue& cat,
                                 [[maybe_unused]] const std::string& first, [[maybe_unused]] const std::string& second,
                                 [[maybe_unused]] LookUp lookUp) {
        assert(kept == lookUp(cat, first, second) &&
               "a catalogue answer kept by its question's texts differs from the catalogue");
        return kept;
    }

    // The second entry a question may be kept in: two questions whose texts share a slot and are asked by turns
    // keep both.
    static std::size_t OtherSlot(std::size_t slot) { return slot ^ (kSlots / 2); }

    // The question goes into its slot, unless a question of this epoch holds that slot as its own: then into the
    // other entry while that holds no such question, else over the slot's.
    void Fill(std::size_t slot, std::uint64_t epoch, const Catalogue* cat, const std::string& first,
              const std::string& second, const Answer& answer) {
        Entry* entry = &m_entries[slot];
        bool moved = false;
        if (entry->epoch == epoch && !entry->moved) {
            Entry& other = m_entries[OtherSlot(slot)];
            if (other.epoch != epoch || other.moved) {
                entry = &other;
                moved = true;
            }
        }
        entry->epoch = epoch;
        entry->catalogue = cat;
        entry->answer = answer;
        entry->first = first;
        entry->second = second;
        entry->moved = moved;
    }

    struct Entry {
        std::uint64_t epoch = 0;
        const Catalogue* catalogue = nullptr;
        Answer answer{};
        std::string first;
        std::string second;
        bool moved = false;  // kept in the question's other entry

        bool Holds(std::uint64_t askedEpoch, const Catalogue* cat, const std::string& askedFirst,
                   const std::string& askedSecond) const {
            return catalogue == cat && epoch == askedEpoch && SameText(second, askedSecond) &&
                   SameText(first, askedFirst);
        }
    };

    static std::uint64_t NameOf(const std::string& text) { return NameOfText(text, kLongTextsByBytes); }

    static std::size_t SlotOf(const std::string& first, const std::string& second) {
        const TextEdges edges = EdgeWords(first);
        const std::uint64_t key = (NameOf(second) ^ edges.head ^ first.size()) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(((key ^ edges.tail * 0xff51afd7ed558ccdULL) >> 40) & (kSlots - 1));
    }

    static std::size_t SlotOf(const std::string& text) {
        const std::uint64_t key = NameOf(text) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>((key >> 40) & (kSlots - 1));
    }

    std::array<Entry, kSlots> m_entries;
};

// One switch constant: its two row keys, the program it belongs to ("" = any program) and its value.
struct SwitchRow {
    std::string program;
    std::string keyA;
    std::string keyB;
    TaggedValue value;
};

// A switch-constant table: its rows in the file's order.
struct SwitchTable {
    std::vector<SwitchRow> rows;
};

// A switch-constant table as the objects bound to one program read it: each pair of row keys its rows have, with
// the value the program finds for it (the first row of the program, else the first row of no program), and a mark
// of the pairs' first keys, so that a question whose first key no pair has (most questions find no row) is answered
// without walking the pairs. Rows of other programs are left out; the keys are the catalogue's, which lives as long
// as this table.
struct ProgramSwitchTable {
    struct Pair {
        std::string_view keyA;
        std::string_view keyB;
        const TaggedValue* value = nullptr;
    };
    std::vector<Pair> pairs;
    std::uint64_t firstKeyMarks = 0;  // bit FirstKeyMark(keyA) of each pair

    // One of 64 bits for a first key, from its size and edge words.
    static std::uint64_t FirstKeyMark(std::string_view keyA) {
        const TextEdges edges = EdgeWords(keyA);
        return std::uint64_t{1} << (((edges.head ^ edges.tail ^ keyA.size()) * 0x9e3779b97f4a7c15ULL) >> 58);
    }

    // The value for the row keys; null when no row of the program or of no program has them. The caller tests the
    // first key's mark (see KeptSwitchTable).
    const TaggedValue* FindPair(const std::string& keyA, const std::string& keyB) const {
        for (const Pair& pair : pairs) {
            if (SameView(pair.keyA, keyA) && SameView(pair.keyB, keyB)) return pair.value;
        }
        return nullptr;
    }
};

// What a switch-constant look-up keeps beside the table's name: the table as the program reads it (null for no
// such table) and its first keys' mark, so that most questions are answered from the name's slot alone.
struct KeptSwitchTable {
    std::uint64_t firstKeyMarks = 0;
    const ProgramSwitchTable* table = nullptr;

    // The value for the row keys; null when the table has no row of the program or of no program with them.
    const TaggedValue* Find(const std::string& keyA, const std::string& keyB) const {
        if ((firstKeyMarks & ProgramSwitchTable::FirstKeyMark(keyA)) == 0) return nullptr;
        return table->FindPair(keyA, keyB);
    }
};

// A range [min, max]; none = any value.
using Range = std::optional<std::pair<double, double>>;

struct RangeRow {
    std::string row;  // row key, "" when the row has none
    std::vector<Range> ranges;
    std::string value;
};

// Bounds of a range are inclusive within this tolerance.
constexpr double kRangeTolerance = 0.001;

// True when the first values.size() ranges of the row hold the values in order (a row with fewer ranges does
// not match).
bool RowHolds(const RangeRow& row, std::span<const double> values);

// What a range look-up reads of a row while it walks a table: the row key's size and edge words and the row's first
// range, in one array (the rows themselves are reached only for a key longer than 16 bytes or more than one value).
// A row without ranges keeps bounds that hold no value.
struct RangeRowKey {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    double firstMin = 0.0;
    double firstMax = 0.0;
    const RangeRow* row = nullptr;
    std::uint64_t size = 0;
    bool firstAny = true;  // the first range holds any value
};

// A range table: its rows in the file's order and their keys (RangeRowKeysOf), made once at load. The keys point
// into the rows: a table moves with its rows and is never copied.
struct RangeRowTable {
    RangeRowTable() = default;
    RangeRowTable(RangeRowTable&&) = default;
    RangeRowTable& operator=(RangeRowTable&&) = default;
    RangeRowTable(const RangeRowTable&) = delete;
    RangeRowTable& operator=(const RangeRowTable&) = delete;

    std::vector<RangeRow> rows;
    std::vector<RangeRowKey> keys;
};

// The keys of the rows, in their order.
std::vector<RangeRowKey> RangeRowKeysOf(const std::vector<RangeRow>& rows);

// What a range look-up keeps beside the table's suffix: the table's row keys (none for no such table) and the
// table, so that checked builds can prove them.
struct KeptRangeTable {
    const RangeRowKey* keys = nullptr;
    std::size_t count = 0;
    const RangeRowTable* table = nullptr;
};

// A catalogue table: a plain list of rows, or a query table whose first keyColumns cells are its keys.
struct CatalogueTable {
    std::string name;  // as written in the file
    bool queryForm = false;
    QvLong keyColumns = 0;
    std::unique_ptr<CQxStringDataTable> table;
};

struct OptionDef {
    QvLong id = 0;
    std::string defaultValue;
};

// Answers kept by option number as they are asked for, in an open-addressed table of at most half load.
template <class Value>
class OptionTable {
public:
    // The kept answer for the option; null before its first ask. Inline and without calls, so that a look-up that
    // finds its answer needs no registers saved.
    const Value* Find(QvLong option) const {
        if (m_slots.empty()) return nullptr;
        for (std::size_t at = SlotOf(option, m_mask);; at = (at + 1) & m_mask) {
            const Slot& slot = m_slots[at];
            if (!slot.used) return nullptr;
            if (slot.option == option) return &slot.value;
        }
    }

    // The answer for the option; find() gives it on the first ask. Checked builds find every answer again and
    // compare.
    template <class FindValue>
    Value Get(QvLong option, FindValue&& find) {
        if (const Value* kept = Find(option)) {
            assert(*kept == find() && "a kept option answer differs from the catalogue");
            return *kept;
        }
        const Value value = find();
        if ((m_count + 1) * 2 > m_slots.size()) {
            std::vector<Slot> old = std::move(m_slots);
            m_slots.assign(std::max<std::size_t>(16, old.size() * 2), Slot{});
            m_mask = m_slots.size() - 1;
            for (const Slot& slot : old) {
                if (slot.used) Place(slot);
            }
        }
        Place(Slot{option, value, true});
        ++m_count;
        return value;
    }

private:
    struct Slot {
        QvLong option = 0;
        Value value{};
        bool used = false;
    };

    static std::size_t SlotOf(QvLong option, std::size_t mask) {
        return static_cast<std::size_t>((static_cast<std::uint32_t>(option) * 0x9E3779B1u) >> 7) & mask;
    }

    void Place(const Slot& slot) {
        std::size_t at = SlotOf(slot.option, m_mask);
        while (m_slots[at].used) at = (at + 1) & m_mask;
        m_slots[at] = slot;
    }

    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;  // m_slots.size() - 1 once there are slots
    std::size_t m_count = 0;
};

// What the option look-ups of objects bound to one model (or to one program without a model) keep by option
// number: the model decides the program and catalogue, so the answers are the same for every such object.
class OptionIdAnswers {
public:
    // The kept property id of the option; null before its first ask.
    const QvLong* Find(QvLong option) const { return m_ids.Find(option); }
    // The property id of the option; find() gives it on the first ask.
    template <class FindId>
    QvLong Get(QvLong option, FindId&& find) {
        return m_ids.Get(option, find);
    }
    // The catalogue's definition of the option for the program (null for none); find() gives it on the first ask.
    template <class FindDefinition>
    const OptionDef* Definition(QvLong option, FindDefinition&& find) {
        return m_definitions.Get(option, find);
    }

private:
    OptionTable<QvLong> m_ids;
    OptionTable<const OptionDef*> m_definitions;
};

struct ModelDef {
    bool listsOptions = false;
    std::vector<std::string> options;
    FeatureMap assembly;  // key text or id -> value
    // Property ids and definitions of option numbers as found for objects of this model, kept as they are asked
    // for: the model decides its program and catalogue, so the answer is the same for every object bound to it.
    mutable OptionIdAnswers optionIds;
};

// One article of a program: its prices by price group, its base-table columns, its article-table values and the
// object keys it brings. Price groups and columns are kept by their number text, as the file names them.
struct ArticleDef {
    std::map<std::string, double> prices;
    std::map<std::string, double> base;
    std::map<std::string, TaggedValue> values;
    std::vector<QvLong> propertyKeys;
};

// One row of an align table: the models it is for ("*" = any), where the dropped element's origin goes in the
// hit's own frame and how far it is turned about Z beyond the hit (degrees).
struct AlignRow {
    std::string hitModel;
    std::string droppedModel;
    QvPoint3 offset;
    double rotZ = 0.0;
};

// A catalogue line type: the class of its line object (0 = a host line), of its pieces and of its cut-info holder
// (0 = none), and the features of the first owner that give the maximum piece length, the profile depth and the
// profile height ("" = the defaults: FN_ZELVARO_DPL_MAXLENGTH_D, the owner's depth, 0).
struct GenlineDef {
    QvLong lineClass = 0;
    QvLong pieceClass = 0;
    QvLong cutInfoClass = 0;
    std::string lengthFeature;
    std::string depthFeature;
    std::string heightFeature;
};

// A colour of the host's colour picker: its colour system and its properties [picker property, colour code,
// surface, ...].
struct PickerColour {
    std::string type;
    std::vector<std::string> properties;
};

// Answers kept by the name a look-up asks for, in a direct-mapped table of slots found by the name's text
// (NameOfText): a slot is one cache line that keeps the name's bytes and the answer, and the bytes are compared, so
// a text that holds another name at the same address finds no answer there. Null answers (no such table) are kept
// too. A name longer than a slot holds is not kept: its look-up asks again each time.
template <class Answer, std::size_t kSlots>
class TablesByName {
    static_assert((kSlots & (kSlots - 1)) == 0, "a power of two");

public:
    // The answer kept for the name in its slot or its slot's partner; null when neither keeps the name.
    const Answer* Find(const std::string& name) const {
        const std::size_t at = SlotOf(name);
        if (m_slots[at].Keeps(name)) [[likely]] return &m_slots[at].answer;
        const Slot& partner = m_slots[Partner(at)];
        return partner.Keeps(name) ? &partner.answer : nullptr;
    }

    // Keeps the answer for the name in its slot, or in the partner when the slot keeps another name and the partner
    // none: two names sharing a slot are both kept (the rules ask for a few dozen names, every product alike).
    void Keep(const std::string& name, const Answer& answer) {
        if (name.size() > kNameRoom) return;
        const std::size_t at = SlotOf(name);
        Slot* slot = &m_slots[at];
        if (slot->sizeAndOne != 0 && m_slots[Partner(at)].sizeAndOne == 0) slot = &m_slots[Partner(at)];
        slot->answer = answer;
        slot->sizeAndOne = static_cast<std::uint8_t>(name.size() + 1);
        std::memcpy(slot->name, name.data(), name.size());
    }

private:
    static constexpr std::size_t kNameRoom = 63 - sizeof(Answer);
    static_assert(sizeof(Answer) <= 24, "an answer leaves room for a name");

    struct alignas(64) Slot {
        Answer answer{};
        std::uint8_t sizeAndOne = 0;  // the name's size + 1; 0 = no name kept
        char name[kNameRoom];

        bool Keeps(const std::string& asked) const {
            return sizeAndOne == asked.size() + 1 && SameBytes(name, asked.data(), asked.size());
        }
    };
    static_assert(sizeof(Slot) == 64, "a slot is one cache line");

    // The product's top bits: names that differ in a single byte of their edge words (suffixes such as "-dx_..."
    // and "-dy_...") fall into different slots.
    static std::size_t SlotOf(const std::string& name) {
        return static_cast<std::size_t>((NameOfText(name, false) * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits));
    }

    static constexpr int kSlotBits = std::countr_zero(kSlots);
    static std::size_t Partner(std::size_t slot) { return slot ^ (kSlots / 2); }

    // Each slot starts without a name; the bytes of its name are left as they are until a name is kept there.
    std::array<Slot, kSlots> m_slots;
};

// What the objects bound to one program of a catalogue read of its switch-constant and range tables, kept on the
// catalogue per program and reached from each such object's binding, so that a look-up need not find the program
// again: tables by the name (or suffix) asked, and the switch tables as the program reads them.
struct ProgramTables {
    std::string program;                        // as written in the bindings
    const std::string* lowerProgram = nullptr;  // held by the catalogue
    TablesByName<KeptSwitchTable, 128> switchTables;
    TablesByName<KeptRangeTable, 256> rangeTables;
    std::map<const SwitchTable*, ProgramSwitchTable> switchTablesMade;
};

// What an object's program and model find in a catalogue: the program in lower case (held by the catalogue), the
// model's entry (null for a model the program lacks) and where the option ids of objects so bound are kept.
struct ProgramModelAnswer {
    const std::string* lowerProgram = nullptr;
    const ModelDef* modelDef = nullptr;
    OptionIdAnswers* optionIds = nullptr;
    ProgramTables* programTables = nullptr;
    bool operator==(const ProgramModelAnswer&) const = default;
};

struct Catalogue {
    std::string manufacturer;
    std::string sourceName;
    std::map<std::string, SwitchTable> switchConstants;                         // lower-case table name
    std::map<std::string, std::map<std::string, TaggedValue>> programSettings;  // program ("" maker-wide) -> key
    std::map<std::string, RangeRowTable> rangeTables;                           // lower-case table name
    std::map<std::string, CatalogueTable> tables;                               // lower-case table name
    std::map<std::string, std::map<std::string, std::string>> texts;            // lower-case directory -> key
    std::map<std::string, std::map<std::string, OptionDef>> options;            // program -> option number
    std::map<std::string, std::map<std::string, ModelDef>> models;              // program -> model
    std::map<std::string, std::map<std::string, ArticleDef>> articles;          // program -> article
    std::map<std::string, std::vector<AlignRow>> alignTables;                   // lower-case table name
    std::map<std::string, GenlineDef> genlines;                                 // line key, exact
    std::map<std::string, PickerColour> colourPicker;                           // value -> picker colour
    // Sections whose content other parts of the stand-in read: kept as checked JSON objects.
    std::map<std::string, nlohmann::json> otherSections;
    // Answers to the questions the rules ask of this catalogue for every product, by the question as asked (null:
    // no such entry).
    // Switch-constant tables by name.
    mutable AskedAnswers<const SwitchTable*> switchTablesAsked;
    // Range tables by the asking object's program in lower case and the suffix.
    mutable AskedAnswers<const RangeRowTable*> rangeTablesAsked;
    // Maker texts by directory and key.
    mutable AskedAnswers<const std::string*> textsAsked;
    // Program settings by program and key.
    mutable AskedAnswers<const TaggedValue*> programSettingsAsked;
    // Article-table values by program, article and key.
    mutable AskedAnswers<const TaggedValue*> articleValuesAsked;
    // Tables by their name, or by the program and suffix that make it.
    mutable AskedAnswers<const CatalogueTable*> tablesAsked;
    // Property ids and definitions of option numbers per program as found for objects bound to no model (the
    // program alone decides them then).
    mutable std::map<std::string, OptionIdAnswers> optionIdsWithoutModel;
    // What objects bound to a program and model find, by the two as written (see BindingOf); the lower-case programs
    // they name.
    mutable AskedAnswers<ProgramModelAnswer> programModelsAsked;
    mutable std::set<std::string> lowerPrograms;
    // The switch-constant and range tables as each program reads them, by the program as written.
    mutable std::map<std::string, ProgramTables> programTables;
    // Option definitions by program and option number.
    mutable AskedAnswers<const OptionDef*> optionDefsAsked;
    // Entries of the other sections by section and path (see SectionEntry).
    mutable AskedAnswers<const nlohmann::json*> sectionEntriesAsked;
    // Option families by program and value, with the option's id as the question's number: asked without the id's
    // text being made.
    mutable AskedAnswers<const nlohmann::json*> familiesAsked;
};

// Loaded catalogues by lower-case manufacturer name.
using CatalogueSet = std::map<std::string, std::unique_ptr<Catalogue>>;

// Parses and checks a catalogue file's text; on success fills env from the file's environment block (starting
// from the given values). Throws JsonError on any fault.
std::unique_ptr<Catalogue> ParseCatalogue(const std::string& text, HostEnvironment& env);

// ---- look-ups ------------------------------------------------------------------------------------------------

struct CatalogueBinding;

// The strings that bind an object to its catalogue: manufacturer 10499, program 10500 and model 10501.
bool IsCatalogueBindingId(QvLong id);
// Every object's resolved catalogue, program and model is stale: a binding string changed somewhere, an object
// with children moved to another parent (its descendants inherit from new parents) or the catalogues changed.
void CatalogueBindingsChanged();

// Answers that depend on every loaded catalogue (which catalogue a name finds, where an article is priced): kept
// until the catalogues change, which starts a new binding epoch.
template <class Answer>
class AnswersUntilCataloguesChange {
public:
    AskedAnswers<Answer>& Now() {
        if (m_epoch != CatalogueBindingEpoch()) {
            m_answers = AskedAnswers<Answer>();
            m_epoch = CatalogueBindingEpoch();
        }
        return m_answers;
    }

private:
    AskedAnswers<Answer> m_answers;
    std::uint64_t m_epoch = 0;
};
// The object's program and model as resolved from its inherited strings, and their catalogue entries; no catalogue,
// program or model for no object.
const CatalogueBinding& BindingOf(const CPO_QV* obj);

const Catalogue* CatalogueByName(const std::string& manufacturer);
// The catalogue of the object's inherited manufacturer string 10499.
const Catalogue* CatalogueFor(const CPO_QV* obj);
// The object's assembly record value for a key: the plan's override, else the model record of the object's
// inherited program and model in its catalogue. Null when neither has the key.
const TaggedValue* AssemblyValue(const CPO_QV* obj, std::string_view key);
// The same with the key's hash made once by the caller (FeatureMap::Hash).
const TaggedValue* AssemblyValue(const CPO_QV* obj, std::string_view key, std::uint32_t hash);
const RangeRow* FindRangeRow(const CPO_QV* obj, const std::string& suffix, const std::string& rowKey,
                             std::span<const double> values);
const TaggedValue* FindSwitchConstant(const CPO_QV* obj, const std::string& table, const std::string& keyA,
                                                 const std::string& keyB);
// The article-table value of an article of a program in the manufacturer's catalogue; null when any is missing.
const TaggedValue* FindArticleValue(const std::string& manufacturer, const std::string& program,
                                               const std::string& article, const std::string& key);
const TaggedValue* FindProgramSetting(const std::string& manufacturer, const std::string& program,
                                                 const std::string& key);
// The first row of the dropped object's align table (by name, without regard to case) whose hit model matches
// hitModel and whose dropped model matches the dropped object's inherited model 10501 ("*" matches any); null when
// there is no such catalogue, table or row.
const AlignRow* FindAlignRow(const CPO_QV* dropped, const std::string& table, const std::string& hitModel);
// The catalogue line type of the key in the object's catalogue; null when there is none.
const GenlineDef* FindGenlineDef(const CPO_QV* obj, const std::string& key);
// Property id of the option for the object's program, 0 when the program has no such option or the object's
// model lists its options without this one.
QvLong OptionPropertyId(const CPO_QV* obj, QvLong option);
// The entry of one of the catalogue's other sections at a path: the section's name, then a key of each object
// on the way down; null when the section, an object on the way or a key is missing.
const nlohmann::json* SectionEntry(const Catalogue& cat, std::initializer_list<std::string_view> path);
// The catalogue's definition of an option number for a program; null when the program has no such option.
const OptionDef* FindOptionDef(const Catalogue& cat, const std::string& program, QvLong option);

}  // namespace atrivo::detail
