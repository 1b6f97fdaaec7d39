// The fast reading of JSON files (plans, catalogues): the text is parsed in one pass into a flat document, and the
// loader reads it through a view that answers as the strict reader's document does (the same types, members in the
// order of their names), so that one loader serves both. A text the fast reader refuses or cannot answer for
// exactly as the strict reader would (a syntax fault, a member name given twice, deep nesting, a NUL byte, a
// negative zero, an integer beyond 64 bits) is left to the strict reader, which composes the message.
#pragma once

#include <simdjson.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "standin/JsonCheck.h"

namespace atrivo::detail {

// A value of a fast-read document, with the part of the strict reader's document interface the loaders use. Numbers
// are typed as the strict reader types them: an integer without a sign is unsigned.
class JsonView {
public:
    JsonView() = default;
    explicit JsonView(simdjson::dom::element e) : m_e(e) {}

    bool is_null() const { return Type() == simdjson::dom::element_type::NULL_VALUE; }
    bool is_boolean() const { return Type() == simdjson::dom::element_type::BOOL; }
    bool is_string() const { return Type() == simdjson::dom::element_type::STRING; }
    bool is_array() const { return Type() == simdjson::dom::element_type::ARRAY; }
    bool is_object() const { return Type() == simdjson::dom::element_type::OBJECT; }
    bool is_number_float() const { return Type() == simdjson::dom::element_type::DOUBLE; }
    bool is_number_integer() const {
        const auto t = Type();
        return t == simdjson::dom::element_type::INT64 || t == simdjson::dom::element_type::UINT64;
    }
    bool is_number_unsigned() const {
        const auto t = Type();
        return t == simdjson::dom::element_type::UINT64 ||
               (t == simdjson::dom::element_type::INT64 && int64_t(m_e) >= 0);
    }
    bool is_number() const { return is_number_integer() || is_number_float(); }

    // Elements of an array, members of an object; 1 for any other value (as the strict reader counts).
    std::size_t size() const;

    // The element at i of an array (found by walking: loops use the iteration instead).
    JsonView operator[](std::size_t i) const { return JsonView(simdjson::dom::array(m_e).at(i).value_unsafe()); }
    JsonView operator[](int i) const { return (*this)[static_cast<std::size_t>(i)]; }
    // The member of an object that has it.
    JsonView operator[](std::string_view name) const {
        return JsonView(simdjson::dom::object(m_e).at_key(name).value_unsafe());
    }
    JsonView operator[](const char* name) const { return (*this)[std::string_view(name)]; }
    JsonView operator[](const std::string& name) const { return (*this)[std::string_view(name)]; }

    // A member looked up by name: found or the end.
    class Found {
    public:
        Found() = default;
        explicit Found(simdjson::dom::element e) : m_e(e), m_found(true) {}
        JsonView operator*() const;
        bool operator==(const Found& other) const { return !m_found && !other.m_found; }
        bool operator!=(const Found& other) const { return !(*this == other); }

    private:
        simdjson::dom::element m_e;
        bool m_found = false;
    };
    Found find(std::string_view name) const;
    Found end() const { return Found(); }
    bool contains(std::string_view name) const { return find(name) != end(); }

    // The elements of an array in order.
    class ElementIterator {
    public:
        explicit ElementIterator(simdjson::dom::array::iterator it) : m_it(it) {}
        JsonView operator*() const { return JsonView(*m_it); }
        ElementIterator& operator++() {
            ++m_it;
            return *this;
        }
        bool operator!=(const ElementIterator& other) const { return m_it != other.m_it; }

    private:
        simdjson::dom::array::iterator m_it;
    };
    struct Elements {
        simdjson::dom::array array;
        ElementIterator begin() const { return ElementIterator(array.begin()); }
        ElementIterator end() const { return ElementIterator(array.end()); }
    };
    Elements elements() const { return Elements{simdjson::dom::array(m_e)}; }

    // A member of an object, in the order of the names.
    class Item {
    public:
        Item(std::string_view key, simdjson::dom::element value) : m_key(key), m_value(value) {}
        const std::string& key() const { return m_key; }
        JsonView value() const { return JsonView(m_value); }

    private:
        std::string m_key;
        simdjson::dom::element m_value;
    };
    // The members ordered by name, as the strict reader's document keeps them.
    std::vector<Item> items() const;

    // The members of an object in the order of the text, each as its name and value (no copies, no ordering).
    template <class F>
    void ForEachMember(F&& f) const {
        for (const simdjson::dom::key_value_pair member : simdjson::dom::object(m_e)) f(member.key, JsonView(member.value));
    }

    template <class T>
    T get() const;

private:
    simdjson::dom::element_type Type() const { return m_e.type(); }

    simdjson::dom::element m_e;
};

inline JsonView JsonView::Found::operator*() const { return JsonView(m_e); }

// The elements of an array for a range-for, for either document.
inline JsonView::Elements Elements(const JsonView& v) { return v.elements(); }
inline const Json& Elements(const Json& v) { return v; }

template <>
inline bool JsonView::get<bool>() const {
    return bool(m_e);
}
template <>
inline double JsonView::get<double>() const {
    switch (Type()) {
        case simdjson::dom::element_type::INT64: return static_cast<double>(int64_t(m_e));
        case simdjson::dom::element_type::UINT64: return static_cast<double>(uint64_t(m_e));
        default: return double(m_e);
    }
}
template <>
inline std::int64_t JsonView::get<std::int64_t>() const {
    return Type() == simdjson::dom::element_type::UINT64 ? static_cast<std::int64_t>(uint64_t(m_e)) : int64_t(m_e);
}
template <>
inline std::uint64_t JsonView::get<std::uint64_t>() const {
    return Type() == simdjson::dom::element_type::UINT64 ? uint64_t(m_e) : static_cast<std::uint64_t>(int64_t(m_e));
}
template <>
inline std::string JsonView::get<std::string>() const {
    return std::string(std::string_view(m_e));
}

// A parsed document: its root is valid while the reader lives.
class FastJsonReader {
public:
    // Lists of a document whose elements are counted while it is checked: the arrays that are members of the root
    // object under one of the outer names, and in every counted element that is an object the array under the inner
    // name, at any depth (a plan's objects and their children).
    struct CountedLists {
        std::vector<std::string_view> outer;
        std::string_view inner;
    };

    // Parses the text; false when the strict reader is to read it (see above). With lists, their elements are
    // counted in the same pass.
    bool Parse(const std::string& text, const CountedLists* lists = nullptr);
    JsonView Root() const { return JsonView(m_root); }
    // The elements of the counted lists of the document parsed last.
    std::size_t Counted() const { return m_counted; }

private:
    simdjson::dom::parser m_parser;
    simdjson::dom::element m_root;
    std::size_t m_counted = 0;
};

// The strict reader's document of a fast-read value (the same types and members).
Json ToStrictDocument(const JsonView& v);

// The checks of JsonCheck.h on a fast-read value, with the same messages.
void ExpectObject(const JsonView& j, const std::string& place);
void ExpectArray(const JsonView& j, const std::string& place);
JsonView RequiredMember(const JsonView& j, const std::string& place, const char* name);
std::string ExpectString(const JsonView& j, const std::string& place);
double ExpectNumber(const JsonView& j, const std::string& place);
QvLong ExpectLong(const JsonView& j, const std::string& place);
bool IsHostLong(const JsonView& j);
TaggedValue ExpectScalar(const JsonView& j, const std::string& place);
std::string ExpectCellText(const JsonView& j, const std::string& place);

}  // namespace atrivo::detail
