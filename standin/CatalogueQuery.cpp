// Look-ups in the loaded catalogue data.
#include <algorithm>

#include "standin/Internal.h"

namespace atrivo::detail {

namespace {

template <class Map>
const typename Map::mapped_type* Find(const Map& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

bool Holds(const Range& range, double v) {
    return !range || (v >= range->first - kRangeTolerance && v <= range->second + kRangeTolerance);
}

std::string ProgramOf(const CPO_QV* obj) { return obj->GetStringGlobal(kIdProgram, ""); }

const ModelDef* ModelOf(const Catalogue& cat, const CPO_QV* obj) {
    const auto* models = Find(cat.models, ProgramOf(obj));
    return models ? Find(*models, obj->GetStringGlobal(kIdModel, "")) : nullptr;
}

}  // namespace

bool RowHolds(const RangeRow& row, const std::vector<double>& values) {
    if (row.ranges.size() < values.size()) return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!Holds(row.ranges[i], values[i])) return false;
    }
    return true;
}

const Catalogue* CatalogueByName(const std::string& manufacturer) {
    const auto* cat = Find(State().catalogues, Lower(manufacturer));
    return cat ? cat->get() : nullptr;
}

const Catalogue* CatalogueFor(const CPO_QV* obj) {
    return obj ? CatalogueByName(obj->GetStringGlobal(kIdManufacturer, "")) : nullptr;
}

const TaggedValue* AssemblyValue(const CPO_QV* obj, const std::string& key) {
    if (const TaggedValue* v = Find(Data(obj).assemblyOverride, key)) return v;
    const Catalogue* cat = CatalogueFor(obj);
    const ModelDef* model = cat ? ModelOf(*cat, obj) : nullptr;
    return model ? Find(model->assembly, key) : nullptr;
}

const RangeRow* FindRangeRow(const CPO_QV* obj, const std::string& suffix, const std::string& rowKey,
                             const std::vector<double>& values) {
    const Catalogue* cat = CatalogueFor(obj);
    const auto* rows = cat ? Find(cat->rangeTables, Lower(ProgramOf(obj) + suffix)) : nullptr;
    if (!rows) return nullptr;
    const auto it = std::find_if(rows->begin(), rows->end(),
                                 [&](const RangeRow& r) { return r.row == rowKey && RowHolds(r, values); });
    return it == rows->end() ? nullptr : &*it;
}

const GenlineDef* FindGenlineDef(const CPO_QV* obj, const std::string& key) {
    const Catalogue* cat = CatalogueFor(obj);
    return cat ? Find(cat->genlines, key) : nullptr;
}

const AlignRow* FindAlignRow(const CPO_QV* dropped, const std::string& table, const std::string& hitModel) {
    const Catalogue* cat = CatalogueFor(dropped);
    const auto* rows = cat ? Find(cat->alignTables, Lower(table)) : nullptr;
    if (!rows) return nullptr;
    const std::string droppedModel = dropped->GetStringGlobal(kIdModel, "");
    const auto matches = [](const std::string& pattern, const std::string& model) {
        return pattern == "*" || pattern == model;
    };
    const auto it = std::find_if(rows->begin(), rows->end(), [&](const AlignRow& r) {
        return matches(r.hitModel, hitModel) && matches(r.droppedModel, droppedModel);
    });
    return it == rows->end() ? nullptr : &*it;
}

const TaggedValue* FindSwitchConstant(const CPO_QV* obj, const std::string& table, const std::string& keyA,
                                      const std::string& keyB) {
    const Catalogue* cat = CatalogueFor(obj);
    const auto* rows = cat ? Find(cat->switchConstants, Lower(table)) : nullptr;
    if (!rows) return nullptr;
    const auto rowOf = [&](const std::string& program) -> const TaggedValue* {
        for (const SwitchRow& row : *rows) {
            if (row.program == program && row.keyA == keyA && row.keyB == keyB) return &row.value;
        }
        return nullptr;
    };
    // Rows of the object's program first, then rows that belong to no program.
    const std::string program = ProgramOf(obj);
    const TaggedValue* own = program.empty() ? nullptr : rowOf(program);
    return own ? own : rowOf("");
}

const TaggedValue* FindProgramSetting(const std::string& manufacturer, const std::string& program,
                                      const std::string& key) {
    const Catalogue* cat = CatalogueByName(manufacturer);
    if (!cat) return nullptr;
    for (const std::string& section : {program, std::string()}) {
        const auto* settings = Find(cat->programSettings, section);
        if (const TaggedValue* v = settings ? Find(*settings, key) : nullptr) return v;
    }
    return nullptr;
}

const TaggedValue* FindArticleValue(const std::string& manufacturer, const std::string& program,
                                    const std::string& article, const std::string& key) {
    const Catalogue* cat = CatalogueByName(manufacturer);
    const auto* articles = cat ? Find(cat->articles, program) : nullptr;
    const ArticleDef* def = articles ? Find(*articles, article) : nullptr;
    return def ? Find(def->values, key) : nullptr;
}

QvLong OptionPropertyId(const CPO_QV* obj, QvLong option) {
    const Catalogue* cat = CatalogueFor(obj);
    if (!cat) return 0;
    const std::string number = Qv2String(option);
    const auto* options = Find(cat->options, ProgramOf(obj));
    const OptionDef* def = options ? Find(*options, number) : nullptr;
    if (!def) return 0;
    const ModelDef* model = ModelOf(*cat, obj);
    if (model && model->listsOptions &&
        std::find(model->options.begin(), model->options.end(), number) == model->options.end()) {
        return 0;
    }
    return def->id;
}

}  // namespace atrivo::detail
