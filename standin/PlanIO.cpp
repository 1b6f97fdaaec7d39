// Plans of the stand-in host: reading a plan file into the scene, checking it and replaying its events.
//
// A plan replaces the scene. Its product objects are made through the plug-in's exported factory (constructor
// first) and the plan's values are applied on top, as when the host loads a stored plan; combination masters,
// planning groups, walls and other host kinds are made by the stand-in. A fault anywhere rejects the whole plan
// and leaves the scene empty. The format is described in docs/plan-format.md.
#include <algorithm>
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

template <class J>
bool ReadBool(const J& v, const std::string& place) {
    if (!v.is_boolean()) {
        Fail(place, "expected true or false");
    }
    return v.template get<bool>();
}

// A property id or a numbered-table id written as a member name of the object at parent: a decimal integer in the
// host long range, in its one plain spelling, so that two member names ("1" and "01", "0" and "-0") never name the
// same id.
QvLong ReadId(const std::string& text, const std::string& parent) {
    std::int64_t v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    const bool fits = v >= std::numeric_limits<QvLong>::min() && v <= std::numeric_limits<QvLong>::max();
    if (text.empty() || ec != std::errc() || ptr != end || !fits || std::to_string(v) != text) {
        Fail(PointerJoin(parent, text),
             "expected a numeric id (an integer from -2147483648 to 2147483647, written without leading zeros or "
             "a sign on 0) as member name");
    }
    return static_cast<QvLong>(v);
}

template <class J>
QvPoint3 ReadTriple(const J& v, const std::string& place) {
    if (!v.is_array() || v.size() != 3) {
        Fail(place, "expected an array of three numbers");
    }
    if (v[0].is_number() && v[1].is_number() && v[2].is_number()) {
        return QvPoint3(v[0].template get<double>(), v[1].template get<double>(), v[2].template get<double>());
    }
    return QvPoint3(ExpectNumber(v[0], PointerJoin(place, 0)), ExpectNumber(v[1], PointerJoin(place, 1)),
                    ExpectNumber(v[2], PointerJoin(place, 2)));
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
void RejectUnknownMembers(const J& v, const std::string& place, const std::vector<std::string>& known) {
    for (const auto& item : v.items()) {
        if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
            std::string list;
            for (const std::string& name : known) {
                list += (list.empty() ? "\"" : ", \"") + name + "\"";
            }
            Fail(PointerJoin(place, item.key()), "unknown member; expected one of " + list);
        }
    }
}

// The plan's notation of a typed value (features, assembly values): a text, an integer (long), a number with a
// fraction or an exponent (double), or the explicit form {"type": "text" | "long" | "double", "value": ...}.
template <class J>
TaggedValue ReadTypedValue(const J& v, const std::string& place) {
    if (!v.is_object()) {
        return detail::ExpectScalar(v, place);
    }
    RejectUnknownMembers(v, place, {"type", "value"});
    const std::string type = ExpectString(detail::RequiredMember(v, place, "type"), PointerJoin(place, "type"));
    const auto& value = detail::RequiredMember(v, place, "value");
    const std::string at = PointerJoin(place, "value");
    if (type == "text") {
        return ExpectString(value, at);
    }
    if (type == "long") {
        return ExpectLong(value, at);
    }
    if (type != "double") {
        Fail(PointerJoin(place, "type"),
             "unknown type \"" + Echo(type) + "\"; expected \"text\", \"long\" or \"double\"");
    }
    return ExpectNumber(value, at);
}

// ---------------------------------------------------------------------------------------------------------------
// Value sections: one row per member of an object or the scene that carries values.

template <class J>
struct Section {
    const char* name;
    void (*apply)(CPO_QV* obj, const J& v, const std::string& place);
};

template <class J>
void ApplyDim(CPO_QV* obj, const J& v, const std::string& place) {
    const QvPoint3 d = ReadTriple(v, place);
    obj->SetDim(d.x, d.y, d.z);
}

template <class J>
void ApplyPos(CPO_QV* obj, const J& v, const std::string& place) {
    obj->SetPos(ReadTriple(v, place));
}

template <class J>
void ApplyRot(CPO_QV* obj, const J& v, const std::string& place) {
    const QvPoint3 r = ReadTriple(v, place);
    obj->SetRot(r.x, r.y, r.z);
}

// The value sections read thousands of values a plan; the place of a value is composed only when it is at fault.
// A member whose value and id are both at fault is reported for its value.
template <class J>
void ApplyStrings(CPO_QV* obj, const J& v, const std::string& place) {
    ExpectObject(v, place);
    for (const auto& item : v.items()) {
        const auto& value = item.value();
        if (!value.is_string()) ExpectString(value, PointerJoin(place, item.key()));
        obj->AddString(ReadId(item.key(), place), TextOf(value), true);
    }
}

template <class J>
void ApplyLongs(CPO_QV* obj, const J& v, const std::string& place) {
    ExpectObject(v, place);
    for (const auto& item : v.items()) {
        const auto& value = item.value();
        const QvLong number = detail::IsHostLong(value) ? static_cast<QvLong>(value.template get<std::int64_t>())
                                                        : ExpectLong(value, PointerJoin(place, item.key()));
        obj->AddLong(ReadId(item.key(), place), number, true);
    }
}

template <class J>
void ApplyDoubles(CPO_QV* obj, const J& v, const std::string& place) {
    ExpectObject(v, place);
    for (const auto& item : v.items()) {
        const auto& value = item.value();
        const double number =
            value.is_number() ? value.template get<double>() : ExpectNumber(value, PointerJoin(place, item.key()));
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
void ApplyFeatures(CPO_QV* obj, const J& v, const std::string& place) {
    ExpectObject(v, place);
    for (const auto& item : v.items()) {
        // A text or a number is read as it stands and cannot be at fault, so its place is not needed.
        const auto& written = item.value();
        const TaggedValue value = written.is_string() || written.is_number()
                                      ? detail::ExpectScalar(written, place)
                                      : ReadTypedValue(written, PointerJoin(place, item.key()));
        SetFeature(obj, item.key(), value);
    }
}

template <class J>
void ApplyKeys(CPO_QV* obj, const J& v, const std::string& place) {
    ExpectArray(v, place);
    std::size_t i = 0;
    for (const auto& key : Elements(v)) {
        obj->AddKey(detail::IsHostLong(key) ? static_cast<QvLong>(key.template get<std::int64_t>())
                                            : ExpectLong(key, PointerJoin(place, i)));
        ++i;
    }
}

// Rows of cells, each row with its own length, empty rows included; numbers are stored as the tables store them.
template <class J>
void FillTable(QVTABLE::CQVTable& table, const J& rows, const std::string& place) {
    ExpectArray(rows, place);
    table.Reset();
    table.Rows().reserve(rows.size());
    std::size_t r = 0;
    for (const auto& cells : Elements(rows)) {
        if (!cells.is_array()) ExpectArray(cells, PointerJoin(place, r));
        QVTABLE::CQVTableRow row;
        row.m_cells.reserve(cells.size());
        std::size_t c = 0;
        for (const auto& cell : Elements(cells)) {
            row.m_cells.push_back(cell.is_string()
                                      ? cell.template get<std::string>()
                                      : detail::ExpectCellText(cell, PointerJoin(PointerJoin(place, r), c)));
            ++c;
        }
        table.Rows().push_back(std::move(row));
        ++r;
    }
}

template <class J>
void ApplyTables(CPO_QV* obj, const J& v, const std::string& place) {
    ExpectObject(v, place);
    detail::PieceOwnersChanged();  // a piece may bring its owner table
    for (const auto& item : v.items()) {
        FillTable(*obj->GetTableContainer()->GetTablePointer(item.key()), item.value(), PointerJoin(place, item.key()));
    }
}

template <class J>
void ApplyNumberedTables(CPO_QV* obj, const J& v, const std::string& place) {
    ExpectObject(v, place);
    for (const auto& item : v.items()) {
        const std::string at = PointerJoin(place, item.key());
        FillTable(*obj->GetTableContainerNumbered()->GetOrCreateTable(ReadId(item.key(), place)), item.value(), at);
    }
}

template <class J>
void ApplyAssembly(CPO_QV* obj, const J& v, const std::string& place) {
    ExpectObject(v, place);
    for (const auto& item : v.items()) {
        const TaggedValue value = ReadTypedValue(item.value(), PointerJoin(place, item.key()));
        std::visit([&](const auto& typed) { StandIn::Instance().SetAssemblyValue(obj, item.key(), typed); }, value);
    }
}

// A stored run count leaves the evaluations of a session room below the host long's upper limit.
constexpr QvLong kMaxStoredRunCount = 1'000'000'000;

QvLong CheckedRunCount(QvLong count, const std::string& place) {
    if (count < 0 || count > kMaxStoredRunCount) {
        Fail(place, "expected a run count from 0 to " + std::to_string(kMaxStoredRunCount));
    }
    return count;
}

template <class J>
void ApplyRunCount(CPO_QV* obj, const J& v, const std::string& place) {
    StandIn::Instance().SetStoredRunCount(obj, CheckedRunCount(ExpectLong(v, place), place));
}

template <class J>
void ApplyLinked(CPO_QV* obj, const J& v, const std::string& place) {
    StandIn::Instance().SetLinked(obj, ReadBool(v, place));
}

// The slots [first, second] of the object in which the host refuses to make a child.
template <class J>
void ApplyRefusedSlots(CPO_QV* obj, const J& v, const std::string& place) {
    ExpectArray(v, place);
    std::size_t i = 0;
    for (const auto& slot : Elements(v)) {
        const std::string at = PointerJoin(place, i++);
        if (!slot.is_array() || slot.size() != 2) {
            Fail(at, "expected a slot: an array of two integers [first, second]");
        }
        const QvLong first = ExpectLong(slot[0], PointerJoin(at, 0));
        const QvLong second = ExpectLong(slot[1], PointerJoin(at, 1));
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

template <class J, std::size_t N>
void ApplySections(CPO_QV* obj, const J& node, const std::string& place, const Section<J> (&sections)[N]) {
    for (const Section<J>& s : sections) {
        const auto it = node.find(s.name);
        if (it != node.end()) {
            s.apply(obj, *it, PointerJoin(place, s.name));
        }
    }
}

template <class J, std::size_t N>
void AddNames(std::vector<std::string>& names, const Section<J> (&sections)[N]) {
    for (const Section<J>& s : sections) {
        names.emplace_back(s.name);
    }
}

const std::vector<std::string>& SceneMembers() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        AddNames(list, kValueSections<Json>);
        return list;
    }();
    return names;
}

const std::vector<std::string>& ObjectMembers() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list = {"guid", "class", "host"};
        AddNames(list, kObjectSections<Json>);
        AddNames(list, kValueSections<Json>);
        list.emplace_back("children");
        return list;
    }();
    return names;
}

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

// Objects of a plan, counted before loading so that progress can name the total; malformed parts count as none
// (the loader rejects them).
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
        RejectUnknownMembers(doc, "", {"scene", "objects", "management", "globalTables", "events", "generatedParts"});
        if (doc.contains("scene")) {
            LoadScene(doc["scene"], "/scene");
        }
        if (doc.contains("globalTables")) {
            LoadGlobalTables(doc["globalTables"], "/globalTables");
        }
        LoadList(doc, "", "objects", m_host.Scene(), kNoEntry);
        LoadList(doc, "", "management", m_host.Management(), kNoEntry);
        // Generated parts a stored plan holds (line objects with their pieces and owner tables); the container is
        // made only for them.
        if (doc.contains("generatedParts")) {
            LoadList(doc, "", "generatedParts", m_host.GeneratedPartsContainer(), kNoEntry);
        }
        if (doc.contains("events")) {
            ReadEvents(AsStrictDocument(doc["events"]), "/events");
        }
    }

    std::vector<EventCall> TakeEvents() { return std::move(m_events); }

private:
    // The host's global numbered tables a plan gives (the position table 20002).
    template <class J>
    void LoadGlobalTables(const J& node, const std::string& place) {
        ExpectObject(node, place);
        for (const auto& item : node.items()) {
            const std::string at = PointerJoin(place, item.key());
            FillTable(*GetVarGlobalTableContainer()->GetOrCreateTable(ReadId(item.key(), place)), item.value(), at);
        }
    }

    template <class J>
    void LoadScene(const J& node, const std::string& place) {
        ExpectObject(node, place);
        RejectUnknownMembers(node, place, SceneMembers());
        ApplySections(m_host.Scene(), node, place, kValueSections<J>);
    }

    template <class J>
    void LoadList(const J& node, const std::string& place, const char* member, CPO_QV* parent, std::size_t parentEntry,
                  std::size_t depth = 0) {
        if (!node.contains(member)) {
            return;
        }
        if (depth > kMaxChildDepth) {
            Fail(PointerJoin(place, member),
                 "objects nested deeper than " + std::to_string(kMaxChildDepth) + " levels of \"children\"");
        }
        const std::string listPlace = PointerJoin(place, member);
        const auto& list = node[member];
        ExpectArray(list, listPlace);
        std::size_t i = 0;
        for (const auto& object : Elements(list)) {
            LoadObject(object, PointerJoin(listPlace, i), parent, ReadPlace{0, parentEntry, member, i}, depth);
            ++i;
        }
    }

    template <class J>
    void LoadObject(const J& node, const std::string& place, CPO_QV* parent, ReadPlace read, std::size_t depth) {
        ExpectObject(node, place);
        RejectUnknownMembers(node, place, ObjectMembers());
        const std::string guid = ReadGuid(node, place);
        CPO_QV* obj = Create(node, place, parent, guid);
        read.serial = detail::Data(obj).serial;
        const std::size_t entry = m_read.size();
        m_read.push_back(read);
        ApplySections(obj, node, place, kObjectSections<J>);
        ApplySections(obj, node, place, kValueSections<J>);
        ApplyRunCounterFromLongs(obj, node, place);
        Report("loading", ++m_loaded, m_total);
        LoadList(node, place, "children", obj, entry, depth + 1);
    }

    // A stored plan without "runCount" may carry the host's run counter as its long 10541.
    template <class J>
    void ApplyRunCounterFromLongs(CPO_QV* obj, const J& node, const std::string& place) {
        const auto longs = node.find("longs");
        const std::string id = std::to_string(detail::kIdRunCounter);
        const bool counterInLongs = longs != node.end() && (*longs).contains(id);
        if (!node.contains("runCount") && counterInLongs) {
            const std::string at = PointerJoin(PointerJoin(place, "longs"), id);
            m_host.SetStoredRunCount(obj, CheckedRunCount(obj->GetLongLocal(detail::kIdRunCounter), at));
        }
    }

    template <class J>
    std::string ReadGuid(const J& node, const std::string& place) {
        if (!node.contains("guid")) {
            return "";
        }
        const std::string at = PointerJoin(place, "guid");
        const std::string guid = ExpectString(node["guid"], at);
        if (!IsHostGuid(guid)) {
            Fail(at, "expected a GUID of the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX} (upper-case hexadecimal)");
        }
        if (const CPO_QV* first = m_host.App()->SearchLObyGuid(guid)) {
            const std::size_t entry = ReadEntryOf(first);
            if (entry != kNoEntry) {
                Fail(at, "duplicate GUID " + guid + "; already used at " + PlaceOf(entry));
            }
            Fail(at, "GUID " + guid + " is already used by an object the stand-in made");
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
    CPO_QV* Create(const J& node, const std::string& place, CPO_QV* parent, const std::string& guid) {
        const bool hasClass = node.contains("class");
        if (hasClass == node.contains("host")) {
            Fail(place, hasClass ? "both \"class\" and \"host\" given; expected one of them"
                                 : "missing \"class\" (a class id) or \"host\" (\"wall\")");
        }
        return hasClass ? CreateOfClass(node, place, parent, guid) : CreateHostObject(node, place, parent, guid);
    }

    template <class J>
    CPO_QV* CreateOfClass(const J& node, const std::string& place, CPO_QV* parent, const std::string& guid) {
        const std::string at = PointerJoin(place, "class");
        const QvLong classId = ExpectLong(node["class"], at);
        if (classId <= 0) {
            Fail(at, "expected a class id above 0 (a wall is written {\"host\": \"wall\"})");
        }
        CPO_QV* obj = nullptr;
        try {
            obj = m_host.CreateObject(classId, parent, guid);
        } catch (const std::exception& e) {
            Fail(at, "the plug-in failed to create class " + std::to_string(classId) + ": " + e.what());
        }
        if (obj == nullptr) {
            Fail(at, "unknown class id " + std::to_string(classId) + ": the plug-in factory refuses it" +
                         (m_host.HasFactory() ? "" : " (no plug-in is loaded)"));
        }
        return obj;
    }

    template <class J>
    CPO_QV* CreateHostObject(const J& node, const std::string& place, CPO_QV* parent, const std::string& guid) {
        const std::string at = PointerJoin(place, "host");
        const std::string kind = ExpectString(node["host"], at);
        if (kind != "wall") {
            Fail(at, "unknown host object \"" + Echo(kind) + "\"; expected \"wall\"");
        }
        CPO_QV* wall = m_host.CreateWall(parent, guid);
        if (wall == nullptr) {
            Fail(at, "the stand-in refused to make the wall");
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
        const auto load = [&](const auto& doc) {
            PlanLoader loader(StandIn::Instance(), CountObjects(doc, "objects") + CountObjects(doc, "management") +
                                                    CountObjects(doc, "generatedParts"));
            loader.Load(doc);
            Plan().source = sourceName;
            Plan().events = loader.TakeEvents();
        };
        detail::FastJsonReader fast;
        if (fast.Parse(text)) {
            load(fast.Root());
        } else {
            load(detail::ParseJsonStrict(text));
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
