#include "standin/FastJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "standin/JsonChecks.h"

namespace atrivo::detail {

namespace {

using simdjson::dom::element;
using simdjson::dom::element_type;

// Whether a parsed value reads as the strict reader reads it: nesting within its limit, no member name given twice
// (the strict reader refuses both), no negative zero (the strict reader reads "-0" as an integer).
class Vetting {
public:
    bool Accepts(element e, std::size_t depth) {
        switch (e.type()) {
            case element_type::ARRAY:
                if (depth + 1 >= kMaxJsonDepth) return false;
                for (element child : simdjson::dom::array(e)) {
                    if (!Accepts(child, depth + 1)) return false;
                }
                return true;
            case element_type::OBJECT: {
                if (depth + 1 >= kMaxJsonDepth) return false;
                // The names of this object follow those of the objects around it; the members' own objects add
                // theirs behind and take them away again, so that this object's names end up side by side.
                const std::size_t first = m_names.size();
                for (const simdjson::dom::key_value_pair member : simdjson::dom::object(e)) {
                    m_names.push_back(member.key);
                    if (!Accepts(member.value, depth + 1)) return false;
                }
                const bool distinct = DistinctNames(first);
                m_names.resize(first);
                return distinct;
            }
            case element_type::DOUBLE: {
                const double d = double(e);
                return !(d == 0.0 && std::signbit(d));
            }
            default:
                return true;
        }
    }

private:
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

    static constexpr std::ptrdiff_t kComparedPairwise = 12;
    std::vector<std::string_view> m_names;
};

}  // namespace

bool FastJsonReader::Parse(const std::string& text) {
    if (text.find('\0') != std::string::npos) return false;
    if (m_parser.parse(text).get(m_root) != simdjson::SUCCESS) return false;
    Vetting vetting;
    return vetting.Accepts(m_root, 0);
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
