#include "standin/JsonCheck.h"

#include <charconv>
#include <limits>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "host/CQvLevelOneCore.h"
#include "standin/JsonChecks.h"

namespace atrivo::detail {

namespace {

// Bytes of a name a message echoes before cutting it.
constexpr std::size_t kEchoedBytes = 64;

// The strict reader: builds the document as nlohmann's DOM reader does and keeps, per open level, only the token
// that names it, so that a place is composed only when a fault is reported. It refuses a member name given twice in
// one object (reported once the text is known to be well-formed) and nesting deeper than kMaxJsonDepth levels.
class StrictReader : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    explicit StrictReader(Json& result) : Base(result, false) {}

    bool null() { return Value(Base::null()); }
    bool boolean(bool v) { return Value(Base::boolean(v)); }
    bool number_integer(Json::number_integer_t v) { return Value(Base::number_integer(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value(Base::number_unsigned(v)); }
    bool number_float(Json::number_float_t v, const std::string& text) { return Value(Base::number_float(v, text)); }
    bool string(std::string& v) { return Value(Base::string(v)); }
    bool binary(Json::binary_t& v) { return Value(Base::binary(v)); }
    bool start_object(std::size_t n) { return Open(true) && Base::start_object(n); }
    bool start_array(std::size_t n) { return Open(false) && Base::start_array(n); }
    bool end_object() { return Close(Base::end_object()); }
    bool end_array() { return Close(Base::end_array()); }

    bool key(std::string& name) {
        Level& top = Top();
        if (top.SeenBefore(name) && m_duplicatePlace.empty()) {
            m_duplicatePlace = PlaceOf(name);
            m_duplicateName = name;
        }
        top.token = name;
        return Base::key(name);
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& e) {
        m_errorByte = position;
        if constexpr (std::is_same_v<Exception, nlohmann::detail::parse_error>) m_errorByte = e.byte;
        m_errorText = e.what();
        const std::size_t syntax = m_errorText.find("syntax error");
        const std::size_t bracket = m_errorText.find("] ");
        if (syntax != std::string::npos) {
            m_errorText = m_errorText.substr(syntax);
        } else if (bracket != std::string::npos) {
            m_errorText = m_errorText.substr(bracket + 2);
        }
        return false;
    }

    const std::string& ErrorText() const { return m_errorText; }
    std::size_t ErrorByte() const { return m_errorByte; }
    const std::string& DepthPlace() const { return m_depthPlace; }
    const std::string& DuplicatePlace() const { return m_duplicatePlace; }
    const std::string& DuplicateName() const { return m_duplicateName; }

private:
    // An object with more members than this finds a name given twice through a hash set rather than a scan.
    static constexpr std::size_t kScannedNames = 32;

    // One open object or array: the token of the member or element being read, and the names seen so far. Levels
    // are kept for the next object at the same depth, so that their texts keep their room.
    struct Level {
        bool isObject = false;
        std::string token;
        std::size_t index = 0;
        std::vector<std::string> names;  // the first nameCount are this object's
        std::size_t nameCount = 0;
        std::unordered_set<std::string> manyNames;  // every name, once the object has more than kScannedNames

        void Reset(bool object) {
            isObject = object;
            token.assign(object ? "" : "0");
            index = 0;
            nameCount = 0;
            manyNames.clear();
        }

        // Notes the member name; true when the object had it already.
        bool SeenBefore(const std::string& name) {
            if (nameCount >= kScannedNames) {
                if (manyNames.empty()) {
                    manyNames.insert(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(nameCount));
                }
                ++nameCount;
                return !manyNames.insert(name).second;
            }
            for (std::size_t i = 0; i < nameCount; ++i) {
                if (names[i] == name) return true;
            }
            if (nameCount == names.size()) {
                names.push_back(name);
            } else {
                names[nameCount] = name;
            }
            ++nameCount;
            return false;
        }
    };

    Level& Top() { return m_levels[m_depth - 1]; }

    std::string PlaceOf(const std::string& last) const {
        std::string place;
        for (std::size_t i = 0; i + 1 < m_depth; ++i) place = PointerJoin(place, m_levels[i].token);
        return m_depth == 0 ? place : PointerJoin(place, last);
    }

    bool Open(bool isObject) {
        if (m_depth >= kMaxJsonDepth) {
            m_depthPlace = PlaceOf(Top().token);
            return false;
        }
        if (m_depth == m_levels.size()) m_levels.emplace_back();
        m_levels[m_depth++].Reset(isObject);
        return true;
    }

    bool Close(bool ok) {
        --m_depth;
        return Value(ok);
    }

    // An element of an array is done: the next one has the next index.
    bool Value(bool ok) {
        if (m_depth > 0 && !Top().isObject) {
            Top().token = std::to_string(++Top().index);
        }
        return ok;
    }

    std::vector<Level> m_levels;  // the open levels are the first m_depth
    std::size_t m_depth = 0;
    std::string m_errorText;
    std::size_t m_errorByte = 0;
    std::string m_depthPlace;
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

}  // namespace

std::string Echo(const std::string& name) {
    if (name.size() <= kEchoedBytes) return name;
    std::size_t cut = kEchoedBytes;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    return name.substr(0, cut) + "... (" + std::to_string(name.size()) + " bytes)";
}

std::string PointerJoin(const std::string& parent, const std::string& token) {
    const std::string echoed = token.size() > kEchoedBytes ? Echo(token) : std::string();
    const std::string& shown = token.size() > kEchoedBytes ? echoed : token;
    // Places are composed for every value read, so the pointer is built in one piece.
    std::string place;
    place.reserve(parent.size() + 1 + shown.size() + 4);
    place.append(parent);
    place += '/';
    for (const char c : shown) {
        if (c == '~') {
            place.append("~0");
        } else if (c == '/') {
            place.append("~1");
        } else {
            place += c;
        }
    }
    return place;
}

std::string PointerJoin(const std::string& parent, std::size_t index) {
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, index);
    std::string place;
    place.reserve(parent.size() + 1 + static_cast<std::size_t>(end - digits));
    place.append(parent);
    place += '/';
    place.append(digits, end);
    return place;
}

Json ParseJsonStrict(const std::string& text) {
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos) {
        const auto [line, column] = LineAndColumn(text, nul + 1);
        Fail("", "NUL byte at line " + std::to_string(line) + ", column " + std::to_string(column) +
                     "; expected JSON text");
    }
    Json result;
    StrictReader reader(result);
    if (!Json::sax_parse(text, &reader)) {
        if (!reader.DepthPlace().empty()) {
            Fail(reader.DepthPlace(), "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        }
        const auto [line, column] = LineAndColumn(text, reader.ErrorByte());
        Fail("", "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                     reader.ErrorText());
    }
    if (!reader.DuplicatePlace().empty()) {
        Fail(reader.DuplicatePlace(), "member \"" + reader.DuplicateName() + "\" given twice; expected each once");
    }
    return result;
}

void Fail(const std::string& place, const std::string& message) { throw JsonError{place, message}; }

void ExpectObject(const Json& j, const std::string& place) { json_checks::ExpectObject(j, place); }

void ExpectArray(const Json& j, const std::string& place) { json_checks::ExpectArray(j, place); }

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
    return json_checks::RequiredMember(j, place, name);
}

std::string ExpectString(const Json& j, const std::string& place) { return json_checks::ExpectString(j, place); }

double ExpectNumber(const Json& j, const std::string& place) { return json_checks::ExpectNumber(j, place); }

bool IsHostLong(const Json& j) { return json_checks::IsHostLong(j); }

QvLong ExpectLong(const Json& j, const std::string& place) { return json_checks::ExpectLong(j, place); }

TaggedValue ExpectScalar(const Json& j, const std::string& place) { return json_checks::ExpectScalar(j, place); }

std::string ExpectCellText(const Json& j, const std::string& place) { return json_checks::ExpectCellText(j, place); }

}  // namespace atrivo::detail
