#include "standin/FastJson.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "standin/JsonChecks.h"

namespace atrivo::detail {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Whether a parsed document reads as the strict reader reads it: nesting within its limit, no member name given twice
// (the strict reader refuses both), no negative zero (the strict reader reads "-0" as an integer). The document is
// read in one pass over the parser's tape, its flat record of the text: one word per value, per name and per start
// and end of a container (the type in the top byte), and a second word with the bits of each number; a name's word
// holds where its length and bytes lie in the parser's string buffer.
class Vetting {
public:
    explicit Vetting(const FastJsonReader::CountedLists* lists) : m_lists(lists) {}

    bool Accepts(const simdjson::dom::document& doc) {
        const std::uint64_t* tape = doc.tape.get();
        const std::uint8_t* strings = doc.string_buf.get();
        const std::size_t end = tape[0] & simdjson::internal::JSON_VALUE_MASK;  // the closing root word
        Level top{0, Kind::Document, false, false};  // the innermost open container (at first the document itself)
        std::size_t countedListAt = 0;  // the word after a name of a counted list (0: none)
        for (std::size_t i = 1; i < end;) {
            const std::uint64_t word = tape[i];
            const auto type = static_cast<char>(word >> 56);
            if (type == '"') {
                if (top.kind >= Kind::Root && top.nameNext) {
                    const std::uint8_t* at = strings + (word & simdjson::internal::JSON_VALUE_MASK);
                    std::uint32_t size = 0;
                    std::memcpy(&size, at, sizeof size);
                    m_names.emplace_back(reinterpret_cast<const char*>(at + sizeof size), size);
                    if (top.kind != Kind::Object && NamesCountedList(top.kind, m_names.back())) countedListAt = i + 1;
                }
                top.nameNext = !top.nameNext;
                ++i;
            } else if (type == 'd' || type == 'l' || type == 'u') {
                if (type == 'd' && tape[i + 1] == kNegativeZero) return false;
                top.nameNext = !top.nameNext;
                i += 2;
            } else if (type == '{' || type == '[') {
                if (m_levels.size() + 1 >= kMaxJsonDepth) return false;
                top.nameNext = !top.nameNext;
                Kind kind = Kind::Array;
                const bool counting = type == '[' && i == countedListAt;
                if (counting) {
                    // The word of an array holds its count of elements, saturated at the mask's value: such a list
                    // is left to the strict reader.
                    const std::uint64_t elements = (word >> 32) & simdjson::internal::JSON_COUNT_MASK;
                    if (elements == simdjson::internal::JSON_COUNT_MASK) return false;
                    m_counted += elements;
                } else if (type == '{') {
                    kind = top.kind == Kind::Document ? (m_lists != nullptr ? Kind::Root : Kind::Object)
                           : top.counting             ? Kind::CountedElement
                                                      : Kind::Object;
                }
                m_levels.push_back(top);
                top = Level{m_names.size(), kind, true, counting};
                ++i;
            } else if (type == '}' || type == ']') {
                if (type == '}') {
                    if (!DistinctNames(top.firstName)) return false;
                    m_names.resize(top.firstName);
                }
                top = m_levels.back();
                m_levels.pop_back();
                ++i;
            } else {
                top.nameNext = !top.nameNext;
                ++i;
            }
        }
        return true;
    }

    std::size_t Counted() const { return m_counted; }

private:
    // What a container is for the check and the count: the document itself, an array, the root object (whose
    // outer names name counted lists), an element of a counted list that is an object (whose inner name does), or
    // any other object.
    enum class Kind : std::uint8_t { Document, Array, Root, CountedElement, Object };  // objects from Root on

    struct Level {
        std::size_t firstName;  // this object's first name in m_names
        Kind kind;
        bool nameNext;  // in an object: whether the next word is a member's name (else its value)
        bool counting;  // in an array: whether its elements are counted
    };

    bool NamesCountedList(Kind kind, std::string_view name) const {
        if (kind == Kind::CountedElement) return name == m_lists->inner;
        return std::find(m_lists->outer.begin(), m_lists->outer.end(), name) != m_lists->outer.end();
    }

    // Whether the names from first on are all different: compared pair by pair when they are few (most objects of a
    // plan or catalogue), sorted otherwise.
    bool DistinctNames(std::size_t first) {
        const auto begin = m_names.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = m_names.end();
        if (end - begin <= kComparedPairwise) {
            for (auto a = begin; a != end; ++a) {
                for (auto b = a + 1; b != end; ++b) {
                    if (*a == *b) return false;
                }
            }
            return true;
        }
        std::sort(begin, end);
        return std::adjacent_find(begin, end) == end;
    }

    static constexpr std::uint64_t kNegativeZero = std::uint64_t{1} << 63;
    static constexpr std::ptrdiff_t kComparedPairwise = 12;
    const FastJsonReader::CountedLists* m_lists;
    std::size_t m_counted = 0;
    std::vector<Level> m_levels;
    std::vector<std::string_view> m_names;
};

}  // namespace

bool FastJsonReader::Parse(const std::string& text, const CountedLists* lists) {
    m_counted = 0;
    // A text with a NUL byte is the strict reader's (see above), and the parser refuses every such text itself: JSON
    // has no place for the byte outside strings, and none unescaped inside them. The text is not searched for it
    // beforehand, which at tens of megabytes costs one more read of all of it from memory; checked builds search it
    // once the parser has taken it.
    if (m_parser.parse(text).get(m_root) != simdjson::SUCCESS) return false;
#ifndef NDEBUG
    if (text.find('\0') != std::string::npos) {
        std::fprintf(stderr, "fast JSON reader: the parser took a text with a NUL byte\n");
        std::abort();
    }
#endif
    Vetting vetting(lists);
    if (!vetting.Accepts(m_parser.doc)) return false;
    m_counted = vetting.Counted();
    return true;
}

std::size_t JsonView::size() const {
    switch (Type()) {
        case element_type::ARRAY: return simdjson::dom::array(m_e).size();
        case element_type::OBJECT: return simdjson::dom::object(m_e).size();
        case element_type::NULL_VALUE: return 0;
        default: return 1;
    }
}

JsonView::Found JsonView::find(std::string_view name) const {
    if (!is_object()) return Found();
    element member;
    if (simdjson::dom::object(m_e).at_key(name).get(member) != simdjson::SUCCESS) return Found();
    return Found(member);
}

std::vector<JsonView::Item> JsonView::items() const {
    std::vector<Item> out;
    if (!is_object()) return out;
    const simdjson::dom::object object(m_e);
    out.reserve(object.size());
    bool ordered = true;
    for (const simdjson::dom::key_value_pair member : object) {
        if (!out.empty() && !(std::string_view(out.back().key()) < member.key)) ordered = false;
        out.emplace_back(member.key, member.value);
    }
    if (!ordered) {
        std::sort(out.begin(), out.end(), [](const Item& a, const Item& b) { return a.key() < b.key(); });
    }
    return out;
}

Json ToStrictDocument(const JsonView& v) {
    if (v.is_null()) return nullptr;
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_unsigned()) return v.get<std::uint64_t>();
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (v.is_number_float()) return v.get<double>();
    if (v.is_array()) {
        Json out = Json::array();
        for (const JsonView element : Elements(v)) out.push_back(ToStrictDocument(element));
        return out;
    }
    Json out = Json::object();
    for (const JsonView::Item& item : v.items()) out.emplace(item.key(), ToStrictDocument(item.value()));
    return out;
}

void ExpectObject(const JsonView& j, const std::string& place) { json_checks::ExpectObject(j, place); }

void ExpectArray(const JsonView& j, const std::string& place) { json_checks::ExpectArray(j, place); }

JsonView RequiredMember(const JsonView& j, const std::string& place, const char* name) {
    return json_checks::RequiredMember(j, place, name);
}

std::string ExpectString(const JsonView& j, const std::string& place) { return json_checks::ExpectString(j, place); }

double ExpectNumber(const JsonView& j, const std::string& place) { return json_checks::ExpectNumber(j, place); }

bool IsHostLong(const JsonView& j) { return json_checks::IsHostLong(j); }

QvLong ExpectLong(const JsonView& j, const std::string& place) { return json_checks::ExpectLong(j, place); }

TaggedValue ExpectScalar(const JsonView& j, const std::string& place) { return json_checks::ExpectScalar(j, place); }

std::string ExpectCellText(const JsonView& j, const std::string& place) { return json_checks::ExpectCellText(j, place); }

}  // namespace atrivo::detail
