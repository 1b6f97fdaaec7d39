// Plans of the stand-in host: reading a plan file into the scene, checking it and replaying its events.
//
// A plan replaces the scene. Its product objects are made through the plug-in's exported factory (constructor
// first) and the plan's values are applied on top, as when the host loads a stored plan; combination masters,
// planning groups, walls and other host kinds are made by the stand-in. A fault anywhere rejects the whole plan
// and leaves the scene empty. The format is described in docs/plan-format.md.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>

#include "standin/FastJson.h"
#include "standin/InputFile.h"
#include "standin/Internal.h"
#include "standin/JsonCheck.h"
#include "standin/PlanOrderEvents.h"

namespace atrivo {

namespace {

using detail::Echo;
using detail::Elements;
using detail::ExpectArray;
using detail::ExpectLong;
using detail::ExpectNumber;
using detail::ExpectObject;
using detail::ExpectString;
using detail::Fail;
using detail::Json;
using detail::JsonError;
using detail::PointerJoin;
using detail::TaggedValue;

// ---------------------------------------------------------------------------------------------------------------
// Reading values
//
// The loader reads the plan as the fast reader parsed it (detail::JsonView), or as the strict reader did when the fast
// one left the text to it (Json); both answer alike, so the functions below take either.

// A text value as the document holds it (the strict document's in place).
const std::string& TextOf(const Json& v) { return v.get_ref<const std::string&>(); }
std::string TextOf(const detail::JsonView& v) { return v.get<std::string>(); }

// The events are read from the strict reader's document: they are few, and the replay keeps them.
const Json& AsStrictDocument(const Json& v) { return v; }
Json AsStrictDocument(const detail::JsonView& v) { return detail::ToStrictDocument(v); }

// The members of an object in the order its document keeps them, each as its name and value.
template <class F>
void ForEachMember(const Json& v, F&& f) {
    for (auto it = v.begin(); it != v.end(); ++it) f(std::string_view(it.key()), it.value());
}
template <class F>
void ForEachMember(const detail::JsonView& v, F&& f) {
    v.ForEachMember(f);
}

// Where a value of the plan lies: the plan's own place or a member or element below another place. The loader reads
// thousands of values a plan, and a place is composed into its JSON pointer only when a fault names it. A place
// refers to its parent and to the text it was made from, so it lives only as long as the call that reads the value.
class Place {
public:
    // A place composed already (the plan itself, an event's member).
    Place(const std::string& composed) : m_composed(&composed) {}  // NOLINT(google-explicit-constructor)
    Place(const Place& parent, std::string_view member) : m_parent(&parent), m_member(member) {}
    Place(const Place& parent, std::size_t index) : m_parent(&parent), m_index(index) {}

    std::string Str() const {
        if (m_composed != nullptr) return *m_composed;
        const std::string parent = m_parent->Str();
        return m_member.data() != nullptr ? PointerJoin(parent, std::string(m_member)) : PointerJoin(parent, m_index);
    }

private:
    const std::string* m_composed = nullptr;
    const Place* m_parent = nullptr;
    std::string_view m_member;
    std::size_t m_index = 0;
};

// The checks of JsonCheck.h with the place composed only for a value at fault.
template <class J>
void CheckObject(const J& v, const Place& place) {
    if (!v.is_object()) ExpectObject(v, place.Str());
}

template <class J>
void CheckArray(const J& v, const Place& place) {
    if (!v.is_array()) ExpectArray(v, place.Str());
}

template <class J>
QvLong ReadLong(const J& v, const Place& place) {
    return detail::IsHostLong(v) ? static_cast<QvLong>(v.template get<std::int64_t>()) : ExpectLong(v, place.Str());
}

template <class J>
double ReadNumber(const J& v, const Place& place) {
    return v.is_number() ? v.template get<double>() : ExpectNumber(v, place.Str());
}

template <class J>
std::string ReadText(const J& v, const Place& place) {
    if (!v.is_string()) return ExpectString(v, place.Str());
    return TextOf(v);
}

// A text or a number (a text or a number is read as it stands and cannot be at fault).
template <class J>
TaggedValue ReadScalar(const J& v, const Place& place) {
    if (v.is_string() || v.is_number()) return detail::ExpectScalar(v, std::string());
    return detail::ExpectScalar(v, place.Str());
}

template <class J>
bool ReadBool(const J& v, const Place& place) {
    if (!v.is_boolean()) {
        Fail(place.Str(), "expected true or false");
    }
    return v.template get<bool>();
}

// Whether a member name is a decimal integer in its one plain spelling: no leading zeros, no sign on 0, no "+".
bool IsPlainInteger(std::string_view text) {
    const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (first == text.size()) return false;
    return text[first] != '0' || (first == 0 && text.size() == 1);
}

// A property id or a numbered-table id written as a member name of the object at parent: a decimal integer in the
// host long range, in its one plain spelling, so that two member names ("1" and "01", "0" and "-0") never name the
// same id.
QvLong ReadId(std::string_view text, const Place& parent) {
    std::int64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    const bool fits = v >= std::numeric_limits<QvLong>::min() && v <= std::numeric_limits<QvLong>::max();
    if (ec != std::errc() || ptr != end || !fits || !IsPlainInteger(text)) {
        Fail(PointerJoin(parent.Str(), std::string(text)),
             "expected a numeric id (an integer from -2147483648 to 2147483647, written without leading zeros or "
             "a sign on 0) as member name");
    }
    return static_cast<QvLong>(v);
}

template <class J>
QvPoint3 ReadTriple(const J& v, const Place& place) {
    if (!v.is_array() || v.size() != 3) {
        Fail(place.Str(), "expected an array of three numbers");
    }
    double xyz[3] = {};
    std::size_t numbers = 0;
    for (const auto& element : Elements(v)) {
        if (!element.is_number()) break;
        xyz[numbers++] = element.template get<double>();
    }
    if (numbers == 3) {
        return QvPoint3(xyz[0], xyz[1], xyz[2]);
    }
    const std::string at = place.Str();
    return QvPoint3(ExpectNumber(v[0], PointerJoin(at, 0)), ExpectNumber(v[1], PointerJoin(at, 1)),
                    ExpectNumber(v[2], PointerJoin(at, 2)));
}

// A GUID as the host writes it: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case hexadecimal digits.
bool IsHostGuid(std::string_view g) {
    constexpr std::string_view kPattern = "{hhhhhhhh-hhhh-hhhh-hhhh-hhhhhhhhhhhh}";
    if (g.size() != kPattern.size()) {
        return false;
    }
    for (std::size_t i = 0; i < g.size(); ++i) {
        const char c = g[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        if (kPattern[i] == 'h' ? !hex : c != kPattern[i]) {
            return false;
        }
    }
    return true;
}

// Rejects members the plan format does not know (the names come from the tables below), so that a misspelt
// member is not silently ignored.
template <class J>
void RejectUnknownMembers(const J& v, const Place& place, const std::vector<std::string>& known) {
    for (const auto& item : v.items()) {
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
            std::string list;
            for (const std::string& name : known) {
                list += (list.empty() ? "\"" : ", \"") + name + "\"";
            }
            Fail(PointerJoin(place.Str(), item.key()), "unknown member; expected one of " + list);
        }
    }
}

// The names of the members an object may carry, each found by its position in a small table of their hashes.
class KnownNames {
public:
    explicit KnownNames(std::vector<std::string> names) : m_names(std::move(names)) {
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            std::size_t slot = Hash(m_names[i]);
            while (m_slots[slot] != 0) slot = (slot + 1) % kSlots;
            m_slots[slot] = static_cast<std::uint8_t>(i + 1);
        }
    }

    const std::vector<std::string>& Names() const { return m_names; }

    // The position of the name among the known names (their count when it is none of them).
    std::size_t IndexOf(std::string_view name) const {
        for (std::size_t slot = Hash(name);; slot = (slot + 1) % kSlots) {
            const std::size_t entry = m_slots[slot];
            if (entry == 0) return m_names.size();
            if (m_names[entry - 1] == name) return entry - 1;
        }
    }

private:
    static constexpr std::size_t kSlots = 64;
    static std::size_t Hash(std::string_view name) {
        if (name.empty()) return 0;
        return (name.size() * 7 + static_cast<unsigned char>(name.front()) * 3 +
                static_cast<unsigned char>(name.back())) %
               kSlots;
    }

    std::vector<std::string> m_names;
    std::array<std::uint8_t, kSlots> m_slots{};
};

// The members of one object of the plan, each found by its name among the names the format knows in one pass over
// the object. A fast-read member is held as its view, a strict one by its address.
const Json* Hold(const Json& v) { return &v; }
detail::JsonView Hold(const detail::JsonView& v) { return v; }
const Json* AddressOf(const Json* held) { return held; }
const detail::JsonView* AddressOf(const detail::JsonView& held) { return &held; }

template <class J>
class KnownMembers {
public:
    static constexpr std::size_t kMaxKnown = 24;

    // An unknown member is rejected, the first in the order of the names as the strict reader's document gives it.
    KnownMembers(const J& node, const Place& place, const KnownNames& known) {
        bool unknown = false;
        ForEachMember(node, [&](std::string_view name, const J& value) {
            const std::size_t i = known.IndexOf(name);
            if (i == known.Names().size()) {
                unknown = true;
                return;
            }
            m_held[i] = Hold(value);
            m_present |= std::uint32_t{1} << i;
        });
        if (unknown) RejectUnknownMembers(node, place, known.Names());
    }

    bool Has(std::size_t i) const { return (m_present >> i & 1U) != 0; }
    // The member at the position of its name among the known names, or null.
    const J* Find(std::size_t i) const { return Has(i) ? AddressOf(m_held[i]) : nullptr; }

private:
    std::array<decltype(Hold(std::declval<const J&>())), kMaxKnown> m_held{};
    std::uint32_t m_present = 0;
};

// The plan's notation of a typed value (features, assembly values): a text, an integer (long), a number with a
// fraction or an exponent (double), or the explicit form {"type": "text" | "long" | "double", "value": ...}.
template <class J>
TaggedValue ReadTypedValue(const J& v, const Place& place) {
    if (!v.is_object()) {
        return ReadScalar(v, place);
    }
    const std::string composed = place.Str();
    RejectUnknownMembers(v, composed, {"type", "value"});
    const std::string type =
        ExpectString(detail::RequiredMember(v, composed, "type"), PointerJoin(composed, std::string("type")));
    const auto& value = detail::RequiredMember(v, composed, "value");
    const std::string at = PointerJoin(composed, std::string("value"));
    if (type == "text") {
        return ExpectString(value, at);
    }
    if (type == "long") {
        return ExpectLong(value, at);
    }
    if (type != "double") {
        Fail(PointerJoin(composed, std::string("type")),
             "unknown type \"" + Echo(type) + "\"; expected \"text\", \"long\" or \"double\"");
    }
    return ExpectNumber(value, at);
}

// ---------------------------------------------------------------------------------------------------------------
// Value sections: one row per member of an object or the scene that carries values.

template <class J>
struct Section {
    const char* name;
    void (*apply)(CPO_QV* obj, const J& v, const Place& place);
};

template <class J>
void ApplyDim(CPO_QV* obj, const J& v, const Place& place) {
    const QvPoint3 d = ReadTriple(v, place);
    obj->SetDim(d.x, d.y, d.z);
}

template <class J>
void ApplyPos(CPO_QV* obj, const J& v, const Place& place) {
    obj->SetPos(ReadTriple(v, place));
}

template <class J>
void ApplyRot(CPO_QV* obj, const J& v, const Place& place) {
    const QvPoint3 r = ReadTriple(v, place);
    obj->SetRot(r.x, r.y, r.z);
}

// A member whose value and id are both at fault is reported for its value.
template <class J>
void ApplyStrings(CPO_QV* obj, const J& v, const Place& place) {
    CheckObject(v, place);
    for (const auto& item : v.items()) {
        const auto& value = item.value();
        if (!value.is_string()) ExpectString(value, PointerJoin(place.Str(), item.key()));
        obj->AddString(ReadId(item.key(), place), TextOf(value), true);
    }
}

template <class J>
void ApplyLongs(CPO_QV* obj, const J& v, const Place& place) {
    CheckObject(v, place);
    for (const auto& item : v.items()) {
        const QvLong number = ReadLong(item.value(), Place(place, item.key()));
        obj->AddLong(ReadId(item.key(), place), number, true);
    }
}

template <class J>
void ApplyDoubles(CPO_QV* obj, const J& v, const Place& place) {
    CheckObject(v, place);
    for (const auto& item : v.items()) {
        const double number = ReadNumber(item.value(), Place(place, item.key()));
        obj->AddDouble(ReadId(item.key(), place), number, true);
    }
}

// A feature in the type its value has.
void SetFeature(CPO_QV* obj, const std::string& key, const TaggedValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        obj->F_SS(key, *text);
    } else if (const auto* number = std::get_if<QvLong>(&value)) {
        obj->F_SL(key, *number);
    } else {
        obj->F_SD(key, std::get<double>(value));
    }
}

template <class J>
void ApplyFeatures(CPO_QV* obj, const J& v, const Place& place) {
    CheckObject(v, place);
    for (const auto& item : v.items()) {
        SetFeature(obj, item.key(), ReadTypedValue(item.value(), Place(place, item.key())));
    }
}

template <class J>
void ApplyKeys(CPO_QV* obj, const J& v, const Place& place) {
    CheckArray(v, place);
    std::size_t i = 0;
    for (const auto& key : Elements(v)) {
        obj->AddKey(ReadLong(key, Place(place, i)));
        ++i;
    }
}

// A table cell: a text, or a number as the tables store it.
template <class J>
std::string ReadCellText(const J& cell, const Place& place) {
    if (cell.is_string()) return cell.template get<std::string>();
    if (cell.is_number()) return detail::ExpectCellText(cell, std::string());
    return detail::ExpectCellText(cell, place.Str());
}

// Rows of cells, each row with its own length, empty rows included; numbers are stored as the tables store them.
template <class J>
void FillTable(QVTABLE::CQVTable& table, const J& rows, const Place& place) {
    CheckArray(rows, place);
    table.Reset();
    table.Rows().reserve(rows.size());
    std::size_t r = 0;
    for (const auto& cells : Elements(rows)) {
        const Place rowPlace(place, r);
        CheckArray(cells, rowPlace);
        QVTABLE::CQVTableRow row;
        row.m_cells.reserve(cells.size());
        std::size_t c = 0;
        for (const auto& cell : Elements(cells)) {
            row.m_cells.push_back(ReadCellText(cell, Place(rowPlace, c)));
            ++c;
        }
        table.Rows().push_back(std::move(row));
        ++r;
    }
}

template <class J>
void ApplyTables(CPO_QV* obj, const J& v, const Place& place) {
    CheckObject(v, place);
    detail::PieceOwnersChanged();  // a piece may bring its owner table
    for (const auto& item : v.items()) {
        FillTable(*obj->GetTableContainer()->GetTablePointer(item.key()), item.value(), Place(place, item.key()));
    }
}

template <class J>
void ApplyNumberedTables(CPO_QV* obj, const J& v, const Place& place) {
    CheckObject(v, place);
    for (const auto& item : v.items()) {
        FillTable(*obj->GetTableContainerNumbered()->GetOrCreateTable(ReadId(item.key(), place)), item.value(),
                  Place(place, item.key()));
    }
}

template <class J>
void ApplyAssembly(CPO_QV* obj, const J& v, const Place& place) {
    CheckObject(v, place);
    for (const auto& item : v.items()) {
        const TaggedValue value = ReadTypedValue(item.value(), Place(place, item.key()));
        std::visit([&](const auto& typed) { StandIn::Instance().SetAssemblyValue(obj, item.key(), typed); }, value);
    }
}

// A stored run count leaves the evaluations of a session room below the host long's upper limit.
constexpr QvLong kMaxStoredRunCount = 1'000'000'000;

QvLong CheckedRunCount(QvLong count, const Place& place) {
    if (count < 0 || count > kMaxStoredRunCount) {
        Fail(place.Str(), "expected a run count from 0 to " + std::to_string(kMaxStoredRunCount));
    }
    return count;
}

template <class J>
void ApplyRunCount(CPO_QV* obj, const J& v, const Place& place) {
    StandIn::Instance().SetStoredRunCount(obj, CheckedRunCount(ReadLong(v, place), place));
}

template <class J>
void ApplyLinked(CPO_QV* obj, const J& v, const Place& place) {
    StandIn::Instance().SetLinked(obj, ReadBool(v, place));
}

// The slots [first, second] of the object in which the host refuses to make a child.
template <class J>
void ApplyRefusedSlots(CPO_QV* obj, const J& v, const Place& place) {
    CheckArray(v, place);
    std::size_t i = 0;
    for (const auto& slot : Elements(v)) {
        const Place at(place, i++);
        if (!slot.is_array() || slot.size() != 2) {
            Fail(at.Str(), "expected a slot: an array of two integers [first, second]");
        }
        const QvLong first = ReadLong(slot[0], Place(at, 0));
        const QvLong second = ReadLong(slot[1], Place(at, 1));
        StandIn::Instance().RefuseChildSlot(obj, first, second);
    }
}

// Members the scene and every object carry.
template <class J>
constexpr Section<J> kValueSections[] = {
    {"strings", ApplyStrings<J>},   {"longs", ApplyLongs<J>},   {"doubles", ApplyDoubles<J>},
    {"features", ApplyFeatures<J>}, {"tables", ApplyTables<J>}, {"numberedTables", ApplyNumberedTables<J>},
};

// Members of objects only.
template <class J>
constexpr Section<J> kObjectSections[] = {
    {"dim", ApplyDim<J>},       {"pos", ApplyPos<J>},           {"rot", ApplyRot<J>},
    {"keys", ApplyKeys<J>},     {"assembly", ApplyAssembly<J>}, {"runCount", ApplyRunCount<J>},
    {"linked", ApplyLinked<J>}, {"refusedSlots", ApplyRefusedSlots<J>},
};

// The sections given, in the order of the table; first is the position of the table's first name among the known
// names the members were found by.
template <class J, std::size_t N>
void ApplySections(CPO_QV* obj, const KnownMembers<J>& members, const Place& place, std::size_t first,
                   const Section<J> (&sections)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (const J* v = members.Find(first + i)) {
            sections[i].apply(obj, *v, Place(place, sections[i].name));
        }
    }
}

template <class J, std::size_t N>
void AddNames(std::vector<std::string>& names, const Section<J> (&sections)[N]) {
    for (const Section<J>& s : sections) {
        names.emplace_back(s.name);
    }
}

const KnownNames& SceneMembers() {
    static const KnownNames names([] {
        std::vector<std::string> list;
        AddNames(list, kValueSections<Json>);
        return list;
    }());
    return names;
}

// The members of a plan object: the object's own, its sections and its children, in this order.
const KnownNames& ObjectMembers() {
    static const KnownNames names([] {
        std::vector<std::string> list = {"guid", "class", "host"};
        AddNames(list, kObjectSections<Json>);
        AddNames(list, kValueSections<Json>);
        list.emplace_back("children");
        return list;
    }());
    return names;
}

// Positions among ObjectMembers().
constexpr std::size_t kGuidMember = 0;
constexpr std::size_t kClassMember = 1;
constexpr std::size_t kHostMember = 2;
constexpr std::size_t kFirstObjectSection = 3;
constexpr std::size_t kFirstValueSection = kFirstObjectSection + std::size(kObjectSections<Json>);
constexpr std::size_t kChildrenMember = kFirstValueSection + std::size(kValueSections<Json>);
static_assert(kChildrenMember < KnownMembers<Json>::kMaxKnown);

template <class J, std::size_t N>
constexpr std::size_t SectionAt(const Section<J> (&sections)[N], std::string_view name) {
    std::size_t i = 0;
    while (i < N && name != sections[i].name) ++i;
    return i;
}
constexpr std::size_t kRunCountMember = kFirstObjectSection + SectionAt(kObjectSections<Json>, "runCount");
constexpr std::size_t kLongsMember = kFirstValueSection + SectionAt(kValueSections<Json>, "longs");

// ---------------------------------------------------------------------------------------------------------------
// Events: one row per event name with its members, whether it deletes its object, and the handler that replays
// it. Further events plug in as further rows.

// OwnForm: a member the event's own form check reads (see CheckEventForm).
enum class ArgKind { Object, Long, Number, Text, Bool, Point, Pair, Objects, DragSteps, OwnForm };

// Two numbers, [a, b].
std::pair<double, double> ReadPair(const Json& v, const std::string& place) {
    if (!v.is_array() || v.size() != 2) {
        Fail(place, "expected an array of two numbers");
    }
    return {ExpectNumber(v[0], PointerJoin(place, 0)), ExpectNumber(v[1], PointerJoin(place, 1))};
}

// Members of a drag step written as an object; a step written as [dx, dy, dz] is its "move" alone.
const std::vector<std::string>& DragStepMembers() {
    static const std::vector<std::string> names = {"move", "gear", "rotate", "hit", "pick", "face"};
    return names;
}

struct EventArg {
    const char* name;
    ArgKind kind;
    bool required;
};

struct EventCall;
using ReplayFn = void (*)(StandIn& host, const EventCall& call);

struct EventKind {
    const char* name;
    std::vector<EventArg> args;
    bool deletesObject;
    ReplayFn replay;
};

struct EventCall {
    const EventKind* kind = nullptr;
    std::string place;
    Json body;
};

CPO_QV* ObjectAt(StandIn& host, const Json& guidValue, const std::string& place);

// The object an event names, resolved when the event is replayed.
CPO_QV* EventObject(StandIn& host, const EventCall& call, const char* member) {
    const std::string guid = call.body.at(member).get<std::string>();
    CPO_QV* obj = host.App()->SearchLObyGuid(guid);
    if (obj == nullptr) {
        Fail(PointerJoin(call.place, member), "object " + guid + " no longer exists when the event is replayed");
    }
    return obj;
}

void ReplayRecalculate(StandIn& host, const EventCall&) {
    host.Recalculate();
}

void ReplayRun(StandIn& host, const EventCall& call) {
    host.RunEvent(EventObject(host, call, "object"));
}

void ReplayDelete(StandIn& host, const EventCall& call) {
    host.DeleteObject(EventObject(host, call, "object"));
}

// A value set or removed on the object (without "object": the scene root) from outside the rules, between two
// cycles, as the planner changes an option: a long, double or string property by id, or a typed feature by key.
// Nothing is evaluated. The members were checked when the plan was read (CheckSetForm).
void ReplaySet(StandIn& host, const EventCall& call) {
    const Json& body = call.body;
    CPO_QV* obj = body.contains("object") ? EventObject(host, call, "object") : host.Scene();
    const std::string removed = body.contains("remove") ? body["remove"].get<std::string>() : "";
    if (body.contains("feature")) {
        const std::string key = body["feature"].get<std::string>();
        if (removed.empty()) {
            SetFeature(obj, key, ReadTypedValue(body["value"], PointerJoin(call.place, "value")));
        } else {
            obj->FeatureDelFeature(key);
        }
        return;
    }
    const QvLong id = body.at("id").get<QvLong>();
    if (removed == "long") obj->DelLong(id);
    if (removed == "double") obj->DelDouble(id);
    if (removed == "text") obj->DelString(id);
    if (body.contains("value")) obj->AddLong(id, body["value"].get<QvLong>(), true);
    if (body.contains("long")) obj->AddLong(id, body["long"].get<QvLong>(), true);
    if (body.contains("double")) obj->AddDouble(id, body["double"].get<double>(), true);
    if (body.contains("text")) obj->AddString(id, body["text"].get<std::string>(), true);
}

// The members of a set event beside "object": a property by "id" with one of "long" (or "value", the long as
// plans have always written it), "double", "text" or "remove" ("long", "double", "text"); or a feature by key
// ("feature") with its "value" in the typed notation or "remove": "feature".
void CheckSetForm(const Json& ev, const std::string& place) {
    const auto at = [&](const char* member) { return PointerJoin(place, member); };
    const bool feature = ev.contains("feature");
    const std::vector<const char*> writes = feature ? std::vector<const char*>{"value", "remove"}
                                                    : std::vector<const char*>{"long", "value", "double", "text",
                                                                               "remove"};
    const char* given = nullptr;
    for (const char* member : writes) {
        if (!ev.contains(member)) continue;
        if (given != nullptr) {
            Fail(at(member), std::string("given beside \"") + given + "\"; a set event writes one value");
        }
        given = member;
    }
    const std::string expected = feature ? "\"value\" or \"remove\" beside \"feature\""
                                         : "one of \"long\", \"double\", \"text\", \"value\" or \"remove\"";
    if (given == nullptr) {
        Fail(place, "missing the value of the set event; expected " + expected);
    }
    if (feature) {
        for (const char* member : {"id", "long", "double", "text"}) {
            if (ev.contains(member)) Fail(at(member), "not taken with \"feature\"; expected " + expected);
        }
        if (ev.contains("value")) ReadTypedValue(ev["value"], at("value"));
    } else {
        if (!ev.contains("id")) Fail(at("id"), "missing; the event \"set\" needs it for a property");
        if (ev.contains("value")) ExpectLong(ev["value"], at("value"));
    }
    if (ev.contains("remove")) {
        const std::string type = ev["remove"].get<std::string>();
        const bool known = feature ? type == "feature" : type == "long" || type == "double" || type == "text";
        if (!known) {
            Fail(at("remove"), "unknown type \"" + Echo(type) + "\"; expected " +
                                   (feature ? "\"feature\" (with \"feature\" naming the key)"
                                            : "\"long\", \"double\" or \"text\" (or \"feature\" with "
                                              "\"feature\" naming the key)"));
        }
    }
}

// A snapshot of the objects (all top-level objects, or those the event names, each with its subtree) as they are
// at this point of the event list, kept for the result; nothing is evaluated.
void ReplaySnapshot(StandIn& host, const EventCall& call) {
    const Json& body = call.body;
    std::vector<CPO_QV*> objects;
    if (body.contains("objects")) {
        const Json& list = body["objects"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            objects.push_back(ObjectAt(host, list[i], PointerJoin(PointerJoin(call.place, "objects"), i)));
        }
    } else {
        for (QvLong i = 0; i < host.Scene()->GetChildCount(); ++i) objects.push_back(host.Scene()->GetChild(i));
    }
    detail::TakeSnapshot(body.at("label").get<std::string>(), objects);
}

// A global temporary variable of the host (a long, a double or both under the id) set between two cycles, such as
// the host's drop-in state (double 1000, long 10003): nothing is evaluated; the value lasts until it is set again.
void ReplayGlobal(StandIn&, const EventCall& call) {
    CVars* vars = GetVarGlobalTemp();
    const QvLong id = call.body.at("id").get<QvLong>();
    if (call.body.contains("long")) vars->SetLong(id, call.body["long"].get<QvLong>());
    if (call.body.contains("double")) vars->SetDouble(id, call.body["double"].get<double>());
    if (call.body.contains("text")) vars->SetString(id, call.body["text"].get<std::string>());
}

// The order side's events (PlanOrderEvents.cpp).
void ReplayCall(StandIn&, const EventCall& call) { detail::ReplayNamedCallEvent(call.body, call.place); }
void ReplayMessage(StandIn&, const EventCall& call) { detail::ReplayMessageEvent(call.body); }
void ReplayProduceOrder(StandIn&, const EventCall&) { detail::ReplayProduceOrderEvent(); }
void ReplayRemovePosition(StandIn&, const EventCall& call) { detail::ReplayRemovePositionEvent(call.body); }

// The host prints a view of the scene: every object of the scene tree, in scene-walk order, adds its elements to
// the view's drawing (EvaluateData4Print with its own object-to-world matrix); nothing is evaluated.
void ReplayPrint(StandIn& host, const EventCall& call) {
    // As the host does before a print: every element reads its position number from a collected order.
    host.SettleOrder();
    detail::PrintedView printed;
    printed.view = call.body.at("view").get<QvLong>();
    CGraphicObject drawing(nullptr);
    CQvExportViewData view;
    view.m_lViewType = printed.view;
    view.m_pGraphicObject = &drawing;
    std::size_t texts = 0;
    std::size_t dimensions = 0;
    detail::ForEachInTree(host.Scene(), [&](CPO_QV* obj) {
        if (obj == host.Scene()) return;
        obj->EvaluateData4Print(&view, obj->m_Matrix);
        for (; texts < drawing.PrintTexts().size(); ++texts) {
            printed.texts.emplace_back(obj->GetGUID(), drawing.PrintTexts()[texts]);
        }
        for (; dimensions < drawing.PrintDimensions().size(); ++dimensions) {
            printed.dimensions.emplace_back(obj->GetGUID(), drawing.PrintDimensions()[dimensions]);
        }
    });
    detail::State().prints.push_back(std::move(printed));
}

void ReplayAnimation(StandIn& host, const EventCall& call) {
    host.AnimationStateChanged(EventObject(host, call, "object"), call.body.at("state").get<QvLong>());
}

// A drop without "hit" has none; with "at" (and "rotZ") the object is released there rather than where it stands.
void ReplayDrop(StandIn& host, const EventCall& call) {
    const Json& body = call.body;
    const QvLong code = body.contains("code") ? body["code"].get<QvLong>() : 0;
    CPO_QV* dropped = EventObject(host, call, "object");
    CPO_QV* hit = body.contains("hit") ? EventObject(host, call, "hit") : nullptr;
    const QvLong side = body.at("side").get<QvLong>();
    const QvPoint3 pick = ReadTriple(body.at("pick"), PointerJoin(call.place, "pick"));
    if (!body.contains("at")) {
        host.Drop(dropped, hit, side, pick, code);
        return;
    }
    const double rotZ = body.contains("rotZ") ? body["rotZ"].get<double>() : 0.0;
    host.Drop(dropped, hit, side, pick, code, ReadTriple(body["at"], PointerJoin(call.place, "at")), rotZ);
}

CPO_QV* ObjectAt(StandIn& host, const Json& guidValue, const std::string& place) {
    const std::string guid = guidValue.get<std::string>();
    CPO_QV* obj = host.App()->SearchLObyGuid(guid);
    if (obj == nullptr) {
        Fail(place, "object " + guid + " no longer exists when the event is replayed");
    }
    return obj;
}

DragStep ReadDragStep(StandIn& host, const Json& v, const std::string& place, std::pair<double, double> gear) {
    DragStep step;
    step.gearFirst = gear.first;
    step.gearSecond = gear.second;
    if (v.is_array()) {
        step.move = ReadTriple(v, place);
        return step;
    }
    if (v.contains("move")) {
        step.move = ReadTriple(v["move"], PointerJoin(place, "move"));
    }
    if (v.contains("gear")) {
        std::tie(step.gearFirst, step.gearSecond) = ReadPair(v["gear"], PointerJoin(place, "gear"));
    }
    if (v.contains("rotate")) {
        step.rotation = v["rotate"].get<double>();
    }
    if (v.contains("hit")) {
        step.hit = ObjectAt(host, v["hit"], PointerJoin(place, "hit"));
    }
    if (v.contains("pick")) {
        step.pickPointLocal = ReadTriple(v["pick"], PointerJoin(place, "pick"));
    }
    if (v.contains("face")) {
        step.hasFace = true;
        step.faceCode = v["face"].get<QvLong>();
    }
    return step;
}

DragGesture ReadDragGesture(StandIn& host, const EventCall& call) {
    const Json& body = call.body;
    DragGesture motion;
    motion.pickCode = body.at("pickCode").get<QvLong>();
    motion.flag = body.contains("flag") && body["flag"].get<bool>();
    if (body.contains("down")) {
        motion.hasDownPoint = true;
        motion.downPoint = ReadTriple(body["down"], PointerJoin(call.place, "down"));
    }
    if (body.contains("travel")) {
        std::tie(motion.travelMin, motion.travelMax) = ReadPair(body["travel"], PointerJoin(call.place, "travel"));
    }
    if (body.contains("mark")) {
        const Json& mark = body["mark"];
        for (std::size_t i = 0; i < mark.size(); ++i) {
            motion.marked.push_back(ObjectAt(host, mark[i], PointerJoin(PointerJoin(call.place, "mark"), i)));
        }
    }
    if (body.contains("selected")) {
        motion.selected = EventObject(host, call, "selected");
    }
    if (body.contains("eye")) {
        motion.cameraEye = ReadTriple(body["eye"], PointerJoin(call.place, "eye"));
    }
    if (body.contains("target")) {
        motion.cameraTarget = ReadTriple(body["target"], PointerJoin(call.place, "target"));
    }
    return motion;
}

void ReplayDrag(StandIn& host, const EventCall& call) {
    const Json& body = call.body;
    const DragGesture motion = ReadDragGesture(host, call);
    const std::pair<double, double> gear =
        body.contains("gear") ? ReadPair(body["gear"], PointerJoin(call.place, "gear")) : std::pair(1.0, 1.0);
    const Json& list = body.at("steps");
    std::vector<DragStep> steps;
    for (std::size_t i = 0; i < list.size(); ++i) {
        steps.push_back(ReadDragStep(host, list[i], PointerJoin(PointerJoin(call.place, "steps"), i), gear));
    }
    host.Drag(EventObject(host, call, "object"), motion, steps);
}

const std::vector<EventKind>& EventKinds() {
    static const std::vector<EventKind> kinds = {
        {"recalculate", {}, false, ReplayRecalculate},
        {"run", {{"object", ArgKind::Object, true}}, false, ReplayRun},
        {"delete", {{"object", ArgKind::Object, true}}, true, ReplayDelete},
        {"drop",
         {{"object", ArgKind::Object, true},
          {"hit", ArgKind::Object, false},
          {"side", ArgKind::Long, true},
          {"pick", ArgKind::Point, true},
          {"code", ArgKind::Long, false},
          {"at", ArgKind::Point, false},
          {"rotZ", ArgKind::Number, false}},
         false,
         ReplayDrop},
        {"drag",
         {{"object", ArgKind::Object, true},
          {"pickCode", ArgKind::Long, true},
          {"steps", ArgKind::DragSteps, true},
          {"mark", ArgKind::Objects, false},
          {"flag", ArgKind::Bool, false},
          {"down", ArgKind::Point, false},
          {"travel", ArgKind::Pair, false},
          {"gear", ArgKind::Pair, false},
          {"selected", ArgKind::Object, false},
          {"eye", ArgKind::Point, false},
          {"target", ArgKind::Point, false}},
         false,
         ReplayDrag},
        {"set",
         {{"object", ArgKind::Object, false},
          {"id", ArgKind::Long, false},
          {"long", ArgKind::Long, false},
          {"value", ArgKind::OwnForm, false},
          {"double", ArgKind::Number, false},
          {"text", ArgKind::Text, false},
          {"feature", ArgKind::Text, false},
          {"remove", ArgKind::Text, false}},
         false,
         ReplaySet},
        {"snapshot", {{"label", ArgKind::Text, true}, {"objects", ArgKind::Objects, false}}, false, ReplaySnapshot},
        {"print", {{"view", ArgKind::Long, true}}, false, ReplayPrint},
        {"animation", {{"object", ArgKind::Object, true}, {"state", ArgKind::Long, true}}, false, ReplayAnimation},
        {"global",
         {{"id", ArgKind::Long, true},
          {"long", ArgKind::Long, false},
          {"double", ArgKind::Number, false},
          {"text", ArgKind::Text, false}},
         false,
         ReplayGlobal},
        {"call",
         {{"manufacturer", ArgKind::Text, true},
          {"name", ArgKind::Text, true},
          {"value", ArgKind::Long, false},
          {"object", ArgKind::Object, false}},
         false,
         ReplayCall},
        {"message", {{"message", ArgKind::Long, true}, {"value", ArgKind::Long, false}}, false, ReplayMessage},
        {"produce-order", {}, false, ReplayProduceOrder},
        {"remove-position", {{"row", ArgKind::Long, true}}, false, ReplayRemovePosition},
    };
    return kinds;
}

const EventKind* FindEventKind(const std::string& name) {
    for (const EventKind& kind : EventKinds()) {
        if (name == kind.name) {
            return &kind;
        }
    }
    return nullptr;
}

std::string EventNames() {
    std::string list;
    for (const EventKind& kind : EventKinds()) {
        list += (list.empty() ? "" : ", ") + std::string(kind.name);
    }
    return list;
}

// ---------------------------------------------------------------------------------------------------------------
// State kept with the plan loaded last.

struct PlanState {
    std::string source;
    std::vector<EventCall> events;
    StandIn::PlanProgress progress;
};

PlanState& Plan() {
    static PlanState state;
    return state;
}

void Report(const std::string& stage, std::size_t done, std::size_t total) {
    if (Plan().progress) {
        Plan().progress(stage, done, total);
    }
}

// Objects of a plan the strict reader read, counted before loading so that progress can name the total; malformed
// parts count as none (the loader rejects them). The fast reader counts the same objects as it checks the text.
template <class J>
std::size_t CountObjects(const J& doc, const char* member) {
    const auto list = doc.is_object() ? doc.find(member) : doc.end();
    if (list == doc.end() || !(*list).is_array()) {
        return 0;
    }
    std::size_t n = 0;
    for (const auto& node : Elements(*list)) {
        n += 1 + (node.is_object() ? CountObjects(node, "children") : 0);
    }
    return n;
}

// ---------------------------------------------------------------------------------------------------------------
// The loader

// Deepest nesting of objects through "children", as deep as the host evaluates.
constexpr std::size_t kMaxChildDepth = detail::kMaxDispatchDepth;

// Where a plan object was read: its serial, the entry of the plan object whose list holds it (kNoEntry for a list of
// the plan itself), the list's member name and the object's position in it.
struct ReadPlace {
    std::uint64_t serial;
    std::size_t parent;
    const char* member;
    std::size_t position;
};
constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);

class PlanLoader {
public:
    PlanLoader(StandIn& host, std::size_t total) : m_host(host), m_total(total) {
        m_read.reserve(total);
        detail::ReserveObjectIndex(total);
    }

    template <class J>
    void Load(const J& doc) {
        ExpectObject(doc, "");
        RejectUnknownMembers(doc, kPlan, {"scene", "objects", "management", "globalTables", "events", "generatedParts"});
        if (doc.contains("scene")) {
            LoadScene(doc["scene"], Place(kPlan, "scene"));
        }
        if (doc.contains("globalTables")) {
            LoadGlobalTables(doc["globalTables"], Place(kPlan, "globalTables"));
        }
        LoadPlanList(doc, "objects", m_host.Scene());
        LoadPlanList(doc, "management", m_host.Management());
        // Generated parts a stored plan holds (line objects with their pieces and owner tables); the container is
        // made only for them.
        if (doc.contains("generatedParts")) {
            LoadPlanList(doc, "generatedParts", m_host.GeneratedPartsContainer());
        }
        if (doc.contains("events")) {
            ReadEvents(AsStrictDocument(doc["events"]), "/events");
        }
    }

    std::vector<EventCall> TakeEvents() { return std::move(m_events); }

private:
    // The place of the plan itself.
    inline static const std::string kPlan;

    // The host's global numbered tables a plan gives (the position table 20002).
    template <class J>
    void LoadGlobalTables(const J& node, const Place& place) {
        CheckObject(node, place);
        for (const auto& item : node.items()) {
            FillTable(*GetVarGlobalTableContainer()->GetOrCreateTable(ReadId(item.key(), place)), item.value(),
                      Place(place, item.key()));
        }
    }

    template <class J>
    void LoadScene(const J& node, const Place& place) {
        CheckObject(node, place);
        const KnownMembers<J> members(node, place, SceneMembers());
        ApplySections(m_host.Scene(), members, place, 0, kValueSections<J>);
    }

    // A list of objects of the plan itself.
    template <class J>
    void LoadPlanList(const J& doc, const char* member, CPO_QV* parent) {
        const auto list = doc.find(member);
        if (list != doc.end()) {
            LoadList(*list, Place(kPlan, member), member, parent, kNoEntry, 0);
        }
    }

    template <class J>
    void LoadList(const J& list, const Place& listPlace, const char* member, CPO_QV* parent, std::size_t parentEntry,
                  std::size_t depth) {
        if (depth > kMaxChildDepth) {
            Fail(listPlace.Str(),
                 "objects nested deeper than " + std::to_string(kMaxChildDepth) + " levels of \"children\"");
        }
        CheckArray(list, listPlace);
        std::size_t i = 0;
        for (const auto& object : Elements(list)) {
            LoadObject(object, Place(listPlace, i), parent, ReadPlace{0, parentEntry, member, i}, depth);
            ++i;
        }
    }

    template <class J>
    void LoadObject(const J& node, const Place& place, CPO_QV* parent, ReadPlace read, std::size_t depth) {
        CheckObject(node, place);
        const KnownMembers<J> members(node, place, ObjectMembers());
        const std::string guid = ReadGuid(members, place);
        CPO_QV* obj = Create(members, place, parent, guid);
        read.serial = detail::Data(obj).serial;
        const std::size_t entry = m_read.size();
        m_read.push_back(read);
        ApplySections(obj, members, place, kFirstObjectSection, kObjectSections<J>);
        ApplySections(obj, members, place, kFirstValueSection, kValueSections<J>);
        ApplyRunCounterFromLongs(obj, members, place);
        Report("loading", ++m_loaded, m_total);
        if (const J* children = members.Find(kChildrenMember)) {
            LoadList(*children, Place(place, "children"), "children", obj, entry, depth + 1);
        }
    }

    // A stored plan without "runCount" may carry the host's run counter as its long 10541.
    template <class J>
    void ApplyRunCounterFromLongs(CPO_QV* obj, const KnownMembers<J>& members, const Place& place) {
        static const std::string id = std::to_string(detail::kIdRunCounter);
        const J* longs = members.Find(kLongsMember);
        if (!members.Has(kRunCountMember) && longs != nullptr && longs->contains(id)) {
            const Place longsPlace(place, "longs");
            const Place at(longsPlace, id);
            m_host.SetStoredRunCount(obj, CheckedRunCount(obj->GetLongLocal(detail::kIdRunCounter), at));
        }
    }

    template <class J>
    std::string ReadGuid(const KnownMembers<J>& members, const Place& place) {
        const J* given = members.Find(kGuidMember);
        if (given == nullptr) {
            return "";
        }
        const Place at(place, "guid");
        const std::string guid = ReadText(*given, at);
        if (!IsHostGuid(guid)) {
            Fail(at.Str(), "expected a GUID of the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX} (upper-case hexadecimal)");
        }
        if (const CPO_QV* first = m_host.App()->SearchLObyGuid(guid)) {
            const std::size_t entry = ReadEntryOf(first);
            if (entry != kNoEntry) {
                Fail(at.Str(), "duplicate GUID " + guid + "; already used at " + PlaceOf(entry));
            }
            Fail(at.Str(), "GUID " + guid + " is already used by an object the stand-in made");
        }
        return guid;
    }

    // The entry of a plan object read so far, kNoEntry for an object the stand-in made (the entries are in the order
    // of the serials, as the objects were made).
    std::size_t ReadEntryOf(const CPO_QV* obj) const {
        const std::uint64_t serial = detail::Data(obj).serial;
        const auto it = std::lower_bound(m_read.begin(), m_read.end(), serial,
                                         [](const ReadPlace& read, std::uint64_t s) { return read.serial < s; });
        return it != m_read.end() && it->serial == serial ? static_cast<std::size_t>(it - m_read.begin()) : kNoEntry;
    }

    // The place of the plan object of the entry, as the loader composed it when it read the object.
    std::string PlaceOf(std::size_t entry) const {
        const ReadPlace& read = m_read[entry];
        const std::string list = read.parent == kNoEntry ? std::string() : PlaceOf(read.parent);
        return PointerJoin(PointerJoin(list, read.member), read.position);
    }

    template <class J>
    CPO_QV* Create(const KnownMembers<J>& members, const Place& place, CPO_QV* parent, const std::string& guid) {
        const J* classId = members.Find(kClassMember);
        const J* host = members.Find(kHostMember);
        if ((classId != nullptr) == (host != nullptr)) {
            Fail(place.Str(), classId != nullptr ? "both \"class\" and \"host\" given; expected one of them"
                                                 : "missing \"class\" (a class id) or \"host\" (\"wall\")");
        }
        return classId != nullptr ? CreateOfClass(*classId, Place(place, "class"), parent, guid)
                                  : CreateHostObject(*host, Place(place, "host"), parent, guid);
    }

    template <class J>
    CPO_QV* CreateOfClass(const J& given, const Place& at, CPO_QV* parent, const std::string& guid) {
        const QvLong classId = ReadLong(given, at);
        if (classId <= 0) {
            Fail(at.Str(), "expected a class id above 0 (a wall is written {\"host\": \"wall\"})");
        }
        CPO_QV* obj = nullptr;
        try {
            obj = m_host.CreateObject(classId, parent, guid);
        } catch (const std::exception& e) {
            Fail(at.Str(), "the plug-in failed to create class " + std::to_string(classId) + ": " + e.what());
        }
        if (obj == nullptr) {
            Fail(at.Str(), "unknown class id " + std::to_string(classId) + ": the plug-in factory refuses it" +
                               (m_host.HasFactory() ? "" : " (no plug-in is loaded)"));
        }
        return obj;
    }

    template <class J>
    CPO_QV* CreateHostObject(const J& given, const Place& at, CPO_QV* parent, const std::string& guid) {
        const std::string kind = ReadText(given, at);
        if (kind != "wall") {
            Fail(at.Str(), "unknown host object \"" + Echo(kind) + "\"; expected \"wall\"");
        }
        CPO_QV* wall = m_host.CreateWall(parent, guid);
        if (wall == nullptr) {
            Fail(at.Str(), "the stand-in refused to make the wall");
        }
        return wall;
    }

    void ReadEvents(const Json& list, const std::string& place) {
        ExpectArray(list, place);
        for (std::size_t i = 0; i < list.size(); ++i) {
            m_events.push_back(ReadEvent(list[i], PointerJoin(place, i)));
        }
    }

    EventCall ReadEvent(const Json& ev, const std::string& place) {
        ExpectObject(ev, place);
        const std::string name = ExpectString(detail::RequiredMember(ev, place, "do"), PointerJoin(place, "do"));
        const EventKind* kind = FindEventKind(name);
        if (kind == nullptr) {
            Fail(PointerJoin(place, "do"), "unknown event \"" + Echo(name) + "\"; expected one of: " + EventNames());
        }
        std::vector<std::string> members = {"do"};
        for (const EventArg& arg : kind->args) {
            members.emplace_back(arg.name);
        }
        RejectUnknownMembers(ev, place, members);
        for (const EventArg& arg : kind->args) {
            CheckArg(ev, place, name, arg);
        }
        CheckEventForm(*kind, ev, place);
        if (kind->deletesObject) {
            MarkDeleted(m_host.App()->SearchLObyGuid(ev["object"].get<std::string>()), place);
        }
        return EventCall{kind, place, ev};
    }

    void CheckArg(const Json& ev, const std::string& place, const std::string& name, const EventArg& arg) {
        const std::string at = PointerJoin(place, arg.name);
        if (!ev.contains(arg.name)) {
            if (arg.required) {
                Fail(at, "missing; the event \"" + name + "\" needs it");
            }
            return;
        }
        const Json& v = ev[arg.name];
        switch (arg.kind) {
            case ArgKind::Object: CheckObjectArg(ExpectString(v, at), at); break;
            case ArgKind::Long: ExpectLong(v, at); break;
            case ArgKind::Number: ExpectNumber(v, at); break;
            case ArgKind::Text: ExpectString(v, at); break;
            case ArgKind::Bool: ReadBool(v, at); break;
            case ArgKind::Point: ReadTriple(v, at); break;
            case ArgKind::Pair: ReadPair(v, at); break;
            case ArgKind::Objects: CheckObjectList(v, at); break;
            case ArgKind::DragSteps: CheckDragSteps(v, at); break;
            case ArgKind::OwnForm: break;
        }
    }

    // What an event's members must be together, beyond each member's own type.
    static void CheckEventForm(const EventKind& kind, const Json& ev, const std::string& place) {
        if (kind.replay == ReplaySet) CheckSetForm(ev, place);
    }

    void CheckObjectList(const Json& list, const std::string& place) {
        ExpectArray(list, place);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = PointerJoin(place, i);
            CheckObjectArg(ExpectString(list[i], at), at);
        }
    }

    void CheckDragSteps(const Json& list, const std::string& place) {
        ExpectArray(list, place);
        for (std::size_t i = 0; i < list.size(); ++i) {
            CheckDragStep(list[i], PointerJoin(place, i));
        }
    }

    // A step is [dx, dy, dz] or an object of the step members.
    void CheckDragStep(const Json& step, const std::string& place) {
        if (step.is_array()) {
            ReadTriple(step, place);
            return;
        }
        if (!step.is_object()) {
            Fail(place, "expected a step: [dx, dy, dz] or an object with \"move\", \"gear\", \"rotate\", \"hit\", "
                        "\"pick\", \"face\"");
        }
        RejectUnknownMembers(step, place, DragStepMembers());
        const auto at = [&](const char* member) { return PointerJoin(place, member); };
        if (step.contains("move")) ReadTriple(step["move"], at("move"));
        if (step.contains("gear")) ReadPair(step["gear"], at("gear"));
        if (step.contains("rotate")) ExpectNumber(step["rotate"], at("rotate"));
        if (step.contains("hit")) CheckObjectArg(ExpectString(step["hit"], at("hit")), at("hit"));
        if (step.contains("pick")) ReadTriple(step["pick"], at("pick"));
        if (step.contains("face")) ExpectLong(step["face"], at("face"));
    }

    void CheckObjectArg(const std::string& guid, const std::string& at) {
        if (m_host.App()->SearchLObyGuid(guid) == nullptr) {
            Fail(at, "no object with GUID " + guid + " in the plan");
        }
        const auto deleted = m_deleted.find(guid);
        if (deleted != m_deleted.end()) {
            Fail(at, "object " + guid + " is deleted by the earlier event " + deleted->second);
        }
    }

    // An object that a delete event removes, with its subtree, cannot be named by a later event.
    void MarkDeleted(CPO_QV* obj, const std::string& place) {
        m_deleted.emplace(obj->GetGUID(), place);
        for (QvLong i = 0; i < obj->GetChildCount(); ++i) {
            MarkDeleted(obj->GetChild(i), place);
        }
    }

    StandIn& m_host;
    std::size_t m_total;
    std::size_t m_loaded = 0;
    // Where each plan object was read, in the order read: composed into its place only for a GUID given twice.
    std::vector<ReadPlace> m_read;
    std::map<std::string, std::string> m_deleted;  // GUID -> place of the event that deletes it
    std::vector<EventCall> m_events;
};

void Reject(const std::string& file, const std::string& place, const std::string& message, LoadError* error) {
    if (error != nullptr) {
        *error = LoadError{file, place, message};
    }
}

}  // namespace

// -------------------------------------------------------------------------------------------------------------------
// Plan side of the driver interface

bool PlanDriver::LoadPlanFile(const std::string& path, LoadError* error) {
    std::string text;
    std::string why;
    if (!detail::ReadInputFile(path, text, why)) {
        ForgetPlan();
        StandIn::Instance().ResetScene();
        Reject(path, "", why, error);
        return false;
    }
    return LoadPlanText(text, path, error);
}

bool PlanDriver::LoadPlanText(const std::string& text, const std::string& sourceName, LoadError* error) {
    ForgetPlan();
    StandIn::Instance().ResetScene();
    try {
        const auto load = [&](const auto& doc, std::size_t objects) {
            PlanLoader loader(StandIn::Instance(), objects);
            loader.Load(doc);
            Plan().source = sourceName;
            Plan().events = loader.TakeEvents();
        };
        // The fast reader counts the plan's objects in the pass that checks the text.
        static const detail::FastJsonReader::CountedLists kObjectLists{{"objects", "management", "generatedParts"},
                                                                       "children"};
        detail::FastJsonReader fast;
        if (fast.Parse(text, &kObjectLists)) {
            load(fast.Root(), fast.Counted());
        } else {
            const Json doc = detail::ParseJsonStrict(text);
            load(doc,
                 CountObjects(doc, "objects") + CountObjects(doc, "management") + CountObjects(doc, "generatedParts"));
        }
        return true;
    } catch (const JsonError& fault) {
        ForgetPlan();
        StandIn::Instance().ResetScene();
        Reject(sourceName, fault.place, fault.message, error);
        return false;
    }
}

bool PlanDriver::ReplayPlanEvents(LoadError* error) {
    PlanState& plan = Plan();
    try {
        if (plan.events.empty()) {
            StandIn::Instance().Recalculate();
            return true;
        }
        for (std::size_t i = 0; i < plan.events.size(); ++i) {
            plan.events[i].kind->replay(StandIn::Instance(), plan.events[i]);
            Report("replaying", i + 1, plan.events.size());
        }
        if (StandIn::Instance().LastCycleWasPartial()) {
            StandIn::Instance().Recalculate();
        }
        return true;
    } catch (const JsonError& fault) {
        Reject(plan.source, fault.place, fault.message, error);
        return false;
    }
}

std::size_t PlanDriver::PlanEventCount() const {
    return Plan().events.size();
}

void PlanDriver::SetPlanProgress(PlanProgress progress) {
    Plan().progress = std::move(progress);
}

void PlanDriver::ForgetPlan() {
    Plan().source.clear();
    Plan().events.clear();
}

}  // namespace atrivo
