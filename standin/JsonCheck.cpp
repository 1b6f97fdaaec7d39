#include "JsonCheck.h"

#include <limits>
#include <set>
#include <vector>

#include "../host/CQvLevelOneCore.h"

namespace atrivo::detail {

namespace {

// Tracks the path during parsing so that a member name used twice can be reported at its place.
class DuplicateMemberCheck {
public:
    bool operator()(Json::parse_event_t event, const Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                Open(true);
                break;
            case Json::parse_event_t::array_start:
                Open(false);
                break;
            case Json::parse_event_t::key:
                Key(parsed.get<std::string>());
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                Close();
                break;
            case Json::parse_event_t::value:
                ElementDone();
                break;
        }
        return true;
    }
    bool HasDuplicate() const { return !m_duplicatePlace.empty(); }
    const std::string& DuplicatePlace() const { return m_duplicatePlace; }
    const std::string& DuplicateName() const { return m_duplicateName; }

private:
    struct Frame {
        bool isObject = false;
        std::string place;
        std::set<std::string> names;
        std::string lastKey;
        std::size_t index = 0;
    };

    std::string ChildPlace() const {
        if (m_frames.empty()) return "";
        const Frame& top = m_frames.back();
        return top.isObject ? PointerJoin(top.place, top.lastKey) : PointerJoin(top.place, top.index);
    }
    void Open(bool isObject) {
        Frame f;
        f.isObject = isObject;
        f.place = ChildPlace();
        m_frames.push_back(std::move(f));
    }
    void Key(const std::string& name) {
        Frame& top = m_frames.back();
        if (!top.names.insert(name).second && m_duplicatePlace.empty()) {
            m_duplicatePlace = PointerJoin(top.place, name);
            m_duplicateName = name;
        }
        top.lastKey = name;
    }
    void Close() {
        m_frames.pop_back();
        ElementDone();
    }
    void ElementDone() {
        if (!m_frames.empty() && !m_frames.back().isObject) ++m_frames.back().index;
    }

    std::vector<Frame> m_frames;
    std::string m_duplicatePlace;
    std::string m_duplicateName;
};

std::pair<std::size_t, std::size_t> LineAndColumn(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

std::string Describe(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_float:
            return "a number";
        default:
            return "an integer";
    }
}

[[noreturn]] void Expected(const Json& j, const std::string& place, const std::string& what) {
    Fail(place, "expected " + what + ", found " + Describe(j));
}

}  // namespace

std::string PointerJoin(const std::string& parent, const std::string& token) {
    std::string escaped;
    for (const char c : token) {
        if (c == '~') {
            escaped += "~0";
        } else if (c == '/') {
            escaped += "~1";
        } else {
            escaped += c;
        }
    }
    return parent + "/" + escaped;
}

std::string PointerJoin(const std::string& parent, std::size_t index) { return parent + "/" + std::to_string(index); }

Json ParseJsonStrict(const std::string& text) {
    DuplicateMemberCheck check;
    Json::parser_callback_t callback = [&check](int, Json::parse_event_t event, Json& parsed) {
        return check(event, parsed);
    };
    Json result;
    try {
        result = Json::parse(text, callback);
    } catch (const Json::parse_error& e) {
        const auto [line, column] = LineAndColumn(text, e.byte);
        std::string what = e.what();
        const std::size_t colon = what.find("syntax error");
        if (colon != std::string::npos) what = what.substr(colon);
        Fail("", "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what);
    }
    if (check.HasDuplicate()) {
        Fail(check.DuplicatePlace(), "member \"" + check.DuplicateName() + "\" given twice; expected each once");
    }
    return result;
}

void Fail(const std::string& place, const std::string& message) { throw JsonError{place, message}; }

void ExpectObject(const Json& j, const std::string& place) {
    if (!j.is_object()) Expected(j, place, "an object");
}

void ExpectArray(const Json& j, const std::string& place) {
    if (!j.is_array()) Expected(j, place, "an array");
}

void ExpectOnlyMembers(const Json& j, const std::string& place, std::initializer_list<const char*> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        std::string list;
        for (const char* name : allowed) {
            known = known || it.key() == name;
            list += list.empty() ? std::string("\"") + name + "\"" : std::string(", \"") + name + "\"";
        }
        if (!known) Fail(PointerJoin(place, it.key()), "unknown member; expected one of " + list);
    }
}

const Json& RequiredMember(const Json& j, const std::string& place, const char* name) {
    const auto it = j.find(name);
    if (it == j.end()) Fail(place, std::string("missing member \"") + name + "\"");
    return *it;
}

std::string ExpectString(const Json& j, const std::string& place) {
    if (!j.is_string()) Expected(j, place, "a text");
    return j.get<std::string>();
}

double ExpectNumber(const Json& j, const std::string& place) {
    if (!j.is_number()) Expected(j, place, "a number");
    return j.get<double>();
}

QvLong ExpectLong(const Json& j, const std::string& place) {
    constexpr auto lo = static_cast<std::int64_t>(std::numeric_limits<QvLong>::min());
    constexpr auto hi = static_cast<std::int64_t>(std::numeric_limits<QvLong>::max());
    const bool fits =
        j.is_number_integer() && (j.is_number_unsigned() ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                                         : j.get<std::int64_t>() >= lo && j.get<std::int64_t>() <= hi);
    if (!fits) Expected(j, place, "an integer from -2147483648 to 2147483647");
    return static_cast<QvLong>(j.get<std::int64_t>());
}

TaggedValue ExpectScalar(const Json& j, const std::string& place) {
    if (j.is_string()) return j.get<std::string>();
    if (!j.is_number()) Expected(j, place, "a text or a number");
    if (j.is_number_integer()) {
        const double d = j.get<double>();
        if (d >= std::numeric_limits<QvLong>::min() && d <= std::numeric_limits<QvLong>::max()) {
            return static_cast<QvLong>(j.get<std::int64_t>());
        }
        return d;
    }
    return j.get<double>();
}

std::string ExpectCellText(const Json& j, const std::string& place) {
    if (j.is_string()) return j.get<std::string>();
    if (!j.is_number()) Expected(j, place, "a text or a number");
    if (j.is_number_unsigned()) return std::to_string(j.get<std::uint64_t>());
    if (j.is_number_integer()) return std::to_string(j.get<std::int64_t>());
    return ShortestDecimal(j.get<double>());
}

}  // namespace atrivo::detail
