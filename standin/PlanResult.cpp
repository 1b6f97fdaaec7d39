// The evaluated plan as JSON: what the runner writes as its result and what the tests compare.
//
// Every object of the scene tree, depth first in child order, with its identity, geometry, ordinary properties,
// own features with their type, keys, tables, hint codes, run count and children; then the objects under the
// management object and the warning list. Member order is fixed and maps are sorted (property ids numerically,
// feature keys and table names as texts), so the same plan gives the same text.
#include <variant>

#include <nlohmann/json.hpp>

#include "../host/QvMcInterfaces.h"
#include "Internal.h"

namespace atrivo {

using ordered_json = nlohmann::ordered_json;

namespace {

// A typed value in the explicit form the plan format also reads: {"type": ..., "value": ...}.
ordered_json TypedValueJson(const detail::TaggedValue& value) {
    if (const auto* number = std::get_if<QvLong>(&value)) {
        return ordered_json{{"type", "long"}, {"value", *number}};
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return ordered_json{{"type", "double"}, {"value", *real}};
    }
    return ordered_json{{"type", "text"}, {"value", std::get<std::string>(value)}};
}

ordered_json Triple(double a, double b, double c) {
    return ordered_json::array({a, b, c});
}

template <typename T>
ordered_json ById(const std::map<QvLong, T>& values) {
    ordered_json out = ordered_json::object();
    for (const auto& [id, v] : values) {
        out[std::to_string(id)] = v;
    }
    return out;
}

ordered_json Rows(const QVTABLE::CQVTable& table) {
    ordered_json rows = ordered_json::array();
    for (const QVTABLE::CQVTableRow& row : table.Rows()) {
        rows.push_back(row.m_cells);
    }
    return rows;
}

ordered_json NamedTables(CPO_QV* obj) {
    ordered_json out = ordered_json::object();
    for (const auto& [name, table] : obj->GetTableContainer()->Tables()) {
        out[name] = Rows(*table);
    }
    return out;
}

ordered_json NumberedTables(CPO_QV* obj) {
    ordered_json out = ordered_json::object();
    for (const auto& [id, table] : obj->GetTableContainerNumbered()->Tables()) {
        out[std::to_string(id)] = Rows(*table);
    }
    return out;
}

// The values every object and the scene root carry: ordinary properties (no temporaries) and own features
// (no catalogue or inherited values).
void WriteValues(const StandIn& host, CPO_QV* obj, ordered_json& out) {
    const CPO_QV_Data& stored = detail::Data(obj);
    out["strings"] = ById(stored.strings);
    out["longs"] = ById(stored.longs);
    out["doubles"] = ById(stored.doubles);
    ordered_json features = ordered_json::object();
    for (const auto& [key, value] : stored.features) {
        features[key] = TypedValueJson(value);
    }
    out["features"] = std::move(features);
    out["keys"] = stored.keys;
    out["tables"] = NamedTables(obj);
    out["numberedTables"] = NumberedTables(obj);
    out["hints"] = host.Hints(obj);
    out["erpTexts"] = host.ErpTexts(obj);
}

ordered_json ObjectJson(const StandIn& host, CPO_QV* obj);

ordered_json Children(const StandIn& host, CPO_QV* obj) {
    ordered_json out = ordered_json::array();
    for (QvLong i = 0; i < obj->GetChildCount(); ++i) {
        out.push_back(ObjectJson(host, obj->GetChild(i)));
    }
    return out;
}

// The slot (first, second) under which the host made the child with CreateOrGetChildLO; none for other objects.
const std::pair<QvLong, QvLong>* SlotOf(CPO_QV* obj) {
    CPO_QV* parent = obj->GetParentLO();
    if (parent == nullptr) return nullptr;
    for (const auto& [slot, child] : detail::Data(parent).slots) {
        if (child == obj) return &slot;
    }
    return nullptr;
}

// Host property ids of a surcharge position read for the order.
constexpr QvLong kIdPositionArticle = 2000;
constexpr QvLong kIdPriceGroup = 10790;
constexpr QvLong kIdPrice = 10793;
constexpr QvLong kKindSurchargePosition = 30010;

// What a child made by a rule shows of its part in the order: its slot, the article of a surcharge position
// (temporary 2000, written by the latest evaluation) and the price the order would take for it (double 10793, else
// the catalogue price of the article in its price group 10790, default 1).
void WriteOrderValues(CPO_QV* obj, ordered_json& out) {
    if (const auto* slot = SlotOf(obj)) out["slot"] = ordered_json::array({slot->first, slot->second});
    if (obj->GetClassID() != kKindSurchargePosition) return;
    const std::string article = obj->GetStringLocalTemp(kIdPositionArticle, "");
    out["article"] = article;
    out["price"] = obj->ExistsDoubleLocal(kIdPrice)
                       ? obj->GetDoubleLocal(kIdPrice, 0.0)
                       : detail::CataloguePrice(obj, article, obj->GetLongGlobal(kIdPriceGroup, 1, 0));
}

ordered_json ObjectJson(const StandIn& host, CPO_QV* obj) {
    ordered_json out = ordered_json::object();
    out["guid"] = obj->GetGUID();
    out["class"] = obj->GetClassID();
    WriteOrderValues(obj, out);
    out["typeText"] = obj->GetTypeText();
    out["manufacturer"] = obj->GetManufacturerName();
    out["dim"] = Triple(obj->GetDimX(), obj->GetDimY(), obj->GetDimZ());
    out["pos"] = Triple(obj->GetPosX(), obj->GetPosY(), obj->GetPosZ());
    out["rot"] = Triple(obj->GetRotX(), obj->GetRotY(), obj->GetRotZ());
    WriteValues(host, obj, out);
    out["runCount"] = obj->RunCounterGetCount();
    out["children"] = Children(host, obj);
    return out;
}

ordered_json Warnings() {
    ordered_json out = ordered_json::array();
    for (const IQV_DAInfo::Warning& w : GetQvDaInfo()->Warnings()) {
        out.push_back(ordered_json{{"code", w.code}, {"function", w.function}, {"text", w.text}});
    }
    return out;
}

ordered_json GuidColumn(CPO_QV* obj, const char* table) {
    ordered_json out = ordered_json::array();
    CTableContainerString* tables = obj->GetTableContainer();
    if (!tables->ExistsTable(table)) return out;
    const CQxStringDataTable* rows = tables->GetTablePointer(table);
    for (QvLong row = 0; row < rows->GetRowCount(); ++row) out.push_back(rows->GetString(0, row, ""));
    return out;
}

// A child of a generated line: where it lies along the line, the owners it spans and its executions (its own
// string properties, among them the finishes its class keeps under option property ids).
ordered_json GenlineChildJson(CPO_QV* child) {
    const double start = child->GetPosX();
    return ordered_json{{"guid", child->GetGUID()},
                        {"class", child->GetClassID()},
                        {"stretch", ordered_json::array({start, start + child->GetDimX()})},
                        {"owners", GuidColumn(child, "QV_GENLINE_PART_OWNER")},
                        {"executions", ById(detail::Data(child).strings)}};
}

// The generated lines under the generated-parts container with their owners and pieces.
ordered_json Genlines(CPO_QV* container) {
    ordered_json out = ordered_json::array();
    if (!container) return out;
    for (QvLong i = 0; i < container->GetChildCount(); ++i) {
        CPO_QV* line = container->GetChild(i);
        const detail::GenlineState& g = detail::Data(line).genline;
        if (!g.isLine) continue;
        ordered_json owners = ordered_json::array();
        for (const detail::GenlineOwnerStretch& o : g.owners) {
            owners.push_back(ordered_json{{"guid", o.guid}, {"stretch", ordered_json::array({o.start, o.end})}});
        }
        ordered_json pieces = ordered_json::array();
        for (QvLong c = 0; c < line->GetChildCount(); ++c) pieces.push_back(GenlineChildJson(line->GetChild(c)));
        out.push_back(ordered_json{{"guid", line->GetGUID()},
                                   {"class", line->GetClassID()},
                                   {"key", g.key},
                                   {"value", g.value},
                                   {"length", line->GetDimX()},
                                   {"owners", std::move(owners)},
                                   {"pieces", std::move(pieces)}});
    }
    return out;
}

void Walk(CPO_QV* obj, std::vector<CPO_QV*>& out) {
    for (QvLong i = 0; i < obj->GetChildCount(); ++i) {
        CPO_QV* child = obj->GetChild(i);
        out.push_back(child);
        Walk(child, out);
    }
}

}  // namespace

std::string PlanDriver::SceneToJson() const {
    // A read-only walk: the host accessors of the roots and tables are not const.
    StandIn& self = StandIn::Instance();
    CPO_QV* scene = self.Scene();
    ordered_json sceneJson = ordered_json::object();
    WriteValues(self, scene, sceneJson);

    ordered_json doc = ordered_json::object();
    doc["scene"] = std::move(sceneJson);
    doc["objects"] = Children(self, scene);
    doc["management"] = Children(self, self.Management());
    doc["genlines"] = Genlines(self.App()->PointerGetGenerierteileContainerPointer());
    doc["warnings"] = Warnings();
    // Texts that are not valid UTF-8 are written with replacement characters rather than failing the output.
    return doc.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

std::vector<CPO_QV*> SceneDriver::AllObjects() const {
    std::vector<CPO_QV*> out;
    Walk(StandIn::Instance().Scene(), out);
    return out;
}

}  // namespace atrivo
