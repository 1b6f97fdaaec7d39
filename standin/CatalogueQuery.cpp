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

std::uint64_t& BindingEpoch() {
    static std::uint64_t epoch = 1;
    return epoch;
}

// A name of the catalogue's lower-case keys: the lower-case prefix followed by the text in ASCII lower case, built
// in a buffer that outlives the call so that a look-up allocates nothing once the buffer has grown. Good until the
// next call.
const std::string& LowerName(const std::string& lowerPrefix, const std::string& text) {
    static std::string name;
    name.assign(lowerPrefix);
    AppendLower(name, text);
    return name;
}

const std::string kNoPrefix;

// The range table of a lower-case program and a suffix as written, named by the two in lower case: looked up once
// per program and suffix.
const std::vector<RangeRow>* RangeTableAsAsked(const Catalogue& cat, const std::string& lowerProgram,
                                               const std::string& suffix) {
    const auto [asked, added] = cat.rangeTablesAsAsked.try_emplace(PairKey(lowerProgram, suffix), nullptr);
    if (added) asked->second = Find(cat.rangeTables, LowerName(lowerProgram, suffix));
    return asked->second;
}

}  // namespace

bool IsCatalogueBindingId(QvLong id) { return id == kIdManufacturer || id == kIdProgram || id == kIdModel; }

void CatalogueBindingsChanged() { ++BindingEpoch(); }
std::uint64_t CatalogueBindingEpoch() { return BindingEpoch(); }

namespace {

const CatalogueBinding kNoBinding;

// Reads the object's manufacturer, program and model again and finds what they name in the catalogues.
[[gnu::noinline]] const CatalogueBinding& Rebind(const CPO_QV* obj, CatalogueBinding& binding) {
    binding.catalogue = CatalogueByName(obj->GetStringGlobal(kIdManufacturer, ""));
    binding.program = obj->GetStringGlobal(kIdProgram, "");
    binding.lowerProgram = Lower(binding.program);
    binding.model = obj->GetStringGlobal(kIdModel, "");
    const auto* models = binding.catalogue ? Find(binding.catalogue->models, binding.program) : nullptr;
    binding.modelDef = models ? Find(*models, binding.model) : nullptr;
    binding.epoch = BindingEpoch();
    return binding;
}

}  // namespace

// Nearly every look-up finds the binding of this epoch: that path stays a few instructions.
const CatalogueBinding& BindingOf(const CPO_QV* obj) {
    if (!obj) return kNoBinding;
    std::unique_ptr<CatalogueBinding>& binding = Data(obj).catalogueBinding;
    if (binding && binding->epoch == BindingEpoch()) return *binding;
    if (!binding) binding = std::make_unique<CatalogueBinding>();
    return Rebind(obj, *binding);
}

bool RowHolds(const RangeRow& row, std::span<const double> values) {
    if (row.ranges.size() < values.size()) return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!Holds(row.ranges[i], values[i])) return false;
    }
    return true;
}

const Catalogue* CatalogueByName(const std::string& manufacturer) {
    // Nearly every look-up names the same manufacturer: the last answer holds until the catalogues change (which
    // starts a new binding epoch).
    static std::string lastName;
    static const Catalogue* last = nullptr;
    static std::uint64_t lastEpoch = 0;
    if (lastEpoch == BindingEpoch() && manufacturer == lastName) return last;
    const auto* cat = Find(State().catalogues, LowerName(kNoPrefix, manufacturer));
    last = cat ? cat->get() : nullptr;
    lastName = manufacturer;
    lastEpoch = BindingEpoch();
    return last;
}

const Catalogue* CatalogueFor(const CPO_QV* obj) { return BindingOf(obj).catalogue; }

const TaggedValue* AssemblyValue(const CPO_QV* obj, std::string_view key, std::uint32_t hash) {
    if (const SeldomObjectState* seldom = Data(obj).seldom.get()) {
        if (const TaggedValue* v = seldom->assemblyOverride.Find(key, hash)) return v;
    }
    const ModelDef* model = BindingOf(obj).modelDef;
    return model ? model->assembly.Find(key, hash) : nullptr;
}

const TaggedValue* AssemblyValue(const CPO_QV* obj, std::string_view key) {
    return AssemblyValue(obj, key, FeatureMap::Hash(key));
}

const RangeRow* FindRangeRow(const CPO_QV* obj, const std::string& suffix, const std::string& rowKey,
                             std::span<const double> values) {
    const CatalogueBinding& binding = BindingOf(obj);
    const Catalogue* cat = binding.catalogue;
    const auto* rows = cat ? RangeTableAsAsked(*cat, binding.lowerProgram, suffix) : nullptr;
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
    const auto* rows = cat ? Find(cat->alignTables, LowerName(kNoPrefix, table)) : nullptr;
    if (!rows) return nullptr;
    const std::string& droppedModel = BindingOf(dropped).model;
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
    const CatalogueBinding& binding = BindingOf(obj);
    const Catalogue* cat = binding.catalogue;
    if (!cat) return nullptr;
    const auto [asked, added] = cat->switchConstantsAsAsked.try_emplace(table, nullptr);
    if (added) asked->second = Find(cat->switchConstants, LowerName(kNoPrefix, table));
    const std::vector<SwitchRow>* rows = asked->second;
    if (!rows) return nullptr;
    // Rows of the object's program first, then rows that belong to no program: one walk finds the first of each.
    const std::string& program = binding.program;
    const TaggedValue* general = nullptr;
    for (const SwitchRow& row : *rows) {
        if (row.keyA != keyA || row.keyB != keyB) continue;
        if (!program.empty() && row.program == program) return &row.value;
        if (general == nullptr && row.program.empty()) general = &row.value;
    }
    return general;
}

const TaggedValue* FindProgramSetting(const std::string& manufacturer, const std::string& program,
                                      const std::string& key) {
    const Catalogue* cat = CatalogueByName(manufacturer);
    if (!cat) return nullptr;
    // The program's own section first, then the maker-wide one.
    const auto inSection = [&](const std::string& section) -> const TaggedValue* {
        const auto* settings = Find(cat->programSettings, section);
        return settings ? Find(*settings, key) : nullptr;
    };
    if (const TaggedValue* v = inSection(program)) return v;
    return inSection(kNoPrefix);
}

const TaggedValue* FindArticleValue(const std::string& manufacturer, const std::string& program,
                                    const std::string& article, const std::string& key) {
    const Catalogue* cat = CatalogueByName(manufacturer);
    const auto* articles = cat ? Find(cat->articles, program) : nullptr;
    const ArticleDef* def = articles ? Find(*articles, article) : nullptr;
    return def ? Find(def->values, key) : nullptr;
}

namespace {

QvLong FindOptionPropertyId(const CatalogueBinding& binding, QvLong option) {
    const Catalogue* cat = binding.catalogue;
    if (!cat) return 0;
    const std::string number = Qv2String(option);
    const auto* options = Find(cat->options, binding.program);
    const OptionDef* def = options ? Find(*options, number) : nullptr;
    if (!def) return 0;
    const ModelDef* model = binding.modelDef;
    if (model && model->listsOptions &&
        std::find(model->options.begin(), model->options.end(), number) == model->options.end()) {
        return 0;
    }
    return def->id;
}

}  // namespace

QvLong OptionPropertyId(const CPO_QV* obj, QvLong option) {
    const CatalogueBinding& binding = BindingOf(obj);
    const ModelDef* model = binding.modelDef;
    if (!binding.catalogue) return 0;
    // The ids an object without a model finds depend on its catalogue and program alone; the last program's list
    // is kept, as the objects asking in a row mostly share it.
    static const Catalogue* lastCatalogue = nullptr;
    static std::uint64_t lastEpoch = 0;
    static std::string lastProgram;
    static std::unordered_map<QvLong, QvLong>* lastIds = nullptr;
    std::unordered_map<QvLong, QvLong>* ids = nullptr;
    if (model) {
        ids = &model->optionIds;
    } else {
        if (lastCatalogue != binding.catalogue || lastEpoch != BindingEpoch() || lastProgram != binding.program) {
            lastIds = &binding.catalogue->optionIdsWithoutModel[binding.program];
            lastCatalogue = binding.catalogue;
            lastEpoch = BindingEpoch();
            lastProgram = binding.program;
        }
        ids = lastIds;
    }
    const auto [it, added] = ids->try_emplace(option, 0);
    if (added) it->second = FindOptionPropertyId(binding, option);
    return it->second;
}

}  // namespace atrivo::detail
