// Look-ups in the loaded catalogue data.
#include <algorithm>
#include <array>
#include <cassert>

#include "standin/Internal.h"

namespace atrivo::detail {

namespace {

template <class Map>
const typename Map::mapped_type* Find(const Map& map, const std::string& key) {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Whether v lies between the bounds, within the tolerance.
bool Within(double v, double min, double max) { return v >= min - kRangeTolerance && v <= max + kRangeTolerance; }

bool Holds(const Range& range, double v) { return !range || Within(v, range->first, range->second); }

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
// per catalogue, program and suffix as asked.
const RangeRowTable* RangeTable(const Catalogue& cat, const std::string& lowerProgram, const std::string& suffix) {
    return cat.rangeTablesAsked.Get({lowerProgram, suffix}, 0,
                                    [&] { return Find(cat.rangeTables, LowerName(lowerProgram, suffix)); });
}

}  // namespace

bool IsCatalogueBindingId(QvLong id) { return id == kIdManufacturer || id == kIdProgram || id == kIdModel; }

void CatalogueBindingsChanged() { ++BindingEpoch(); }
std::uint64_t CatalogueBindingEpoch() { return BindingEpoch(); }

namespace {

const CatalogueBinding kNoBinding;

// What a program and model find in a catalogue: the same for every object bound to them.
ProgramModelAnswer FindProgramModel(const Catalogue& cat, const std::string& program, const std::string& model) {
    ProgramModelAnswer answer;
    answer.lowerProgram = &*cat.lowerPrograms.insert(Lower(program)).first;
    const auto* models = Find(cat.models, program);
    answer.modelDef = models ? Find(*models, model) : nullptr;
    // A model decides its program and catalogue, so its objects share its answers; without a model the catalogue
    // and program alone decide them.
    answer.optionIds = answer.modelDef ? &answer.modelDef->optionIds : &cat.optionIdsWithoutModel[program];
    const auto [tables, made] = cat.programTables.try_emplace(program);
    if (made) {
        tables->second.program = program;
        tables->second.lowerProgram = answer.lowerProgram;
    }
    answer.programTables = &tables->second;
    return answer;
}

// Reads the object's manufacturer, program and model again and finds what they name in the catalogues.
[[gnu::noinline]] const CatalogueBinding& Rebind(const CPO_QV* obj, CatalogueBinding& binding) {
    binding.catalogue = CatalogueByName(obj->GetStringGlobal(kIdManufacturer, ""));
    binding.program = obj->GetStringGlobal(kIdProgram, "");
    binding.model = obj->GetStringGlobal(kIdModel, "");
    if (const Catalogue* cat = binding.catalogue) {
        const ProgramModelAnswer found = cat->programModelsAsked.Get(
            {binding.program, binding.model}, 0, [&] { return FindProgramModel(*cat, binding.program, binding.model); });
        binding.lowerProgram = *found.lowerProgram;
        binding.modelDef = found.modelDef;
        binding.optionIds = found.optionIds;
        binding.programTables = found.programTables;
    } else {
        binding.lowerProgram = Lower(binding.program);
        binding.modelDef = nullptr;
        binding.optionIds = nullptr;
        binding.programTables = nullptr;
    }
    binding.epoch = BindingEpoch();
    return binding;
}

}  // namespace

namespace {

// The object's first binding, or one of an older epoch: made or read again.
[[gnu::noinline]] const CatalogueBinding& BindAgain(const CPO_QV* obj) {
    std::unique_ptr<CatalogueBinding>& binding = Data(obj).catalogueBinding;
    if (!binding) binding = std::make_unique<CatalogueBinding>();
    return Rebind(obj, *binding);
}

}  // namespace

// Nearly every look-up finds the binding of this epoch: that path stays a few instructions, with no registers to
// save, so that the look-ups of this file take it inline.
const CatalogueBinding& BindingOf(const CPO_QV* obj) {
    if (!obj) return kNoBinding;
    const CatalogueBinding* binding = Data(obj).catalogueBinding.get();
    if (binding && binding->epoch == BindingEpoch()) [[likely]] return *binding;
    return BindAgain(obj);
}

bool RowHolds(const RangeRow& row, std::span<const double> values) {
    if (row.ranges.size() < values.size()) return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!Holds(row.ranges[i], values[i])) return false;
    }
    return true;
}

namespace {

// The manufacturer name asked last and the catalogue it found, while the binding epoch stays, one for each size of
// name modulo eight: the rules name a few manufacturers, in a few spellings, and nearly every look-up names the
// manufacturer of the one before it of the same size (the maker texts asked with no manufacturer alternate with
// those asked with the object's). At namespace scope (constant-initialised), so that reading it costs no guard.
struct LastManufacturer {
    std::string name;
    const Catalogue* catalogue = nullptr;
    std::uint64_t epoch = 0;
};
std::array<LastManufacturer, 8> lastManufacturers;

LastManufacturer& LastManufacturerOfSize(std::size_t size) { return lastManufacturers[size & 7]; }

[[gnu::noinline]] const Catalogue* CatalogueByNameAsked(const std::string& manufacturer) {
    static AnswersUntilCataloguesChange<const Catalogue*> asked;
    LastManufacturer& last = LastManufacturerOfSize(manufacturer.size());
    last.catalogue = asked.Now().Get({manufacturer}, 0, [&]() -> const Catalogue* {
        const auto* cat = Find(State().catalogues, LowerName(kNoPrefix, manufacturer));
        return cat ? cat->get() : nullptr;
    });
    last.name = manufacturer;
    last.epoch = BindingEpoch();
    return last.catalogue;
}

}  // namespace

const Catalogue* CatalogueByName(const std::string& manufacturer) {
    const LastManufacturer& last = LastManufacturerOfSize(manufacturer.size());
    if (last.epoch == BindingEpoch() && manufacturer.size() == last.name.size() &&
        SameBytes(manufacturer.data(), last.name.data(), manufacturer.size())) [[likely]] {
        return last.catalogue;
    }
    return CatalogueByNameAsked(manufacturer);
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

namespace {

// The range table of the program's suffix not kept for the program yet: looked up and kept.
[[gnu::noinline]] KeptRangeTable KeepRangeTable(const Catalogue& cat, ProgramTables& tables,
                                                const std::string& suffix) {
    KeptRangeTable kept;
    kept.table = RangeTable(cat, *tables.lowerProgram, suffix);
    if (kept.table) {
        kept.keys = kept.table->keys.data();
        kept.count = kept.table->keys.size();
    }
    tables.rangeTables.Keep(suffix, kept);
    return kept;
}

// Whether the row of the key is the one asked for: its key, then its ranges (the first read from the key).
bool RowMatches(const RangeRowKey& key, const std::string& rowKey, const TextEdges& edges,
                std::span<const double> values) {
    if (key.head != edges.head || key.tail != edges.tail || key.size != rowKey.size()) return false;
    if (rowKey.size() > 16 && !SameText(key.row->row, rowKey)) return false;
    if (values.size() != 1) return RowHolds(*key.row, values);
    return key.firstAny || Within(values.front(), key.firstMin, key.firstMax);
}

}  // namespace

const RangeRow* FindRangeRow(const CPO_QV* obj, const std::string& suffix, const std::string& rowKey,
                             std::span<const double> values) {
    const CatalogueBinding& binding = BindingOf(obj);
    ProgramTables* tables = binding.programTables;
    if (!tables) return nullptr;
    const KeptRangeTable* kept = tables->rangeTables.Find(suffix);
    const KeptRangeTable table = kept ? *kept : KeepRangeTable(*binding.catalogue, *tables, suffix);
    // Row keys are short: compared by their edge words, in an array of their own. Tables hold a few rows: walked one
    // at a time.
    const TextEdges edges = EdgeWords(rowKey);
    const RangeRow* found = nullptr;
    for (std::size_t at = 0; at < table.count; ++at) {
        if (RowMatches(table.keys[at], rowKey, edges, values)) {
            found = table.keys[at].row;
            break;
        }
    }
#ifndef NDEBUG
    const RangeRowTable* whole = RangeTable(*binding.catalogue, binding.lowerProgram, suffix);
    assert(table.table == whole && "a range table kept for a program differs from the catalogue's");
    const RangeRow* first = nullptr;
    for (std::size_t at = 0; whole && at < whole->rows.size() && !first; ++at) {
        const RangeRow& row = whole->rows[at];
        if (row.row == rowKey && RowHolds(row, values)) first = &row;
    }
    assert(found == first && "a range row found by its key differs from the catalogue's");
#endif
    return found;
}

namespace {

// Catalogue line types by key, found first by the key's bytes: each generated line asks for its type when it is
// added and when its definition is applied.
AnswersByAddress<const GenlineDef*, 64, true> genlinesByBytes;

// The full look-up.
const GenlineDef* GenlineDefIn(const Catalogue& cat, const std::string&, const std::string& key) {
    return Find(cat.genlines, key);
}

}  // namespace

const GenlineDef* FindGenlineDef(const CPO_QV* obj, const std::string& key) {
    const Catalogue* cat = CatalogueFor(obj);
    return cat ? genlinesByBytes.Get(BindingEpoch(), *cat, key, GenlineDefIn) : nullptr;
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

namespace {

// The switch-constant table of a name as asked, looked up once per catalogue and name as asked.
const SwitchTable* SwitchTableNamed(const Catalogue& cat, const std::string& table) {
    return cat.switchTablesAsked.Get({table}, 0,
                                     [&] { return Find(cat.switchConstants, LowerName(kNoPrefix, table)); });
}

// The value of the first row with the keys of the program (none for no program), else of the first row with them of
// no program; null when there is neither. Row keys and programs are short: compared in place rather than by a call.
const TaggedValue* SwitchValueIn(const SwitchTable& table, const std::string& program, const std::string& keyA,
                                 const std::string& keyB) {
    const TaggedValue* general = nullptr;
    for (const SwitchRow& row : table.rows) {
        if (!SameText(row.keyA, keyA) || !SameText(row.keyB, keyB)) continue;
        if (!program.empty() && SameText(row.program, program)) return &row.value;
        if (general == nullptr && row.program.empty()) general = &row.value;
    }
    return general;
}

// The table as the program reads it: each pair of keys of its rows of the program or of no program, with the value
// the program finds for them.
ProgramSwitchTable ProgramSwitchTableOf(const SwitchTable& table, const std::string& program) {
    ProgramSwitchTable made;
    std::set<std::pair<std::string_view, std::string_view>> pairs;
    for (const SwitchRow& row : table.rows) {
        if (!row.program.empty() && (program.empty() || row.program != program)) continue;
        if (!pairs.emplace(row.keyA, row.keyB).second) continue;
        made.pairs.push_back({row.keyA, row.keyB, SwitchValueIn(table, program, row.keyA, row.keyB)});
        made.firstKeyMarks |= ProgramSwitchTable::FirstKeyMark(row.keyA);
    }
    return made;
}

// The switch-constant table of a name not kept for the program yet: looked up, made for the program once and kept
// (no table for no such table).
[[gnu::noinline]] KeptSwitchTable KeepSwitchTable(const Catalogue& cat, ProgramTables& tables,
                                                  const std::string& name) {
    const SwitchTable* whole = SwitchTableNamed(cat, name);
    KeptSwitchTable kept;
    if (whole) {
        const auto [it, added] = tables.switchTablesMade.try_emplace(whole);
        if (added) it->second = ProgramSwitchTableOf(*whole, tables.program);
        kept.table = &it->second;
        kept.firstKeyMarks = it->second.firstKeyMarks;
    }
    tables.switchTables.Keep(name, kept);
    return kept;
}

}  // namespace

const TaggedValue* FindSwitchConstant(const CPO_QV* obj, const std::string& table, const std::string& keyA,
                                      const std::string& keyB) {
    const CatalogueBinding& binding = BindingOf(obj);
    ProgramTables* tables = binding.programTables;
    if (!tables) return nullptr;
    const KeptSwitchTable* kept = tables->switchTables.Find(table);
    const KeptSwitchTable found = kept ? *kept : KeepSwitchTable(*binding.catalogue, *tables, table);
    const TaggedValue* value = found.Find(keyA, keyB);
#ifndef NDEBUG
    const SwitchTable* whole = SwitchTableNamed(*binding.catalogue, table);
    assert((found.table == nullptr) == (whole == nullptr) &&
           "a switch table kept for a program differs from the catalogue");
    assert(value == (whole ? SwitchValueIn(*whole, binding.program, keyA, keyB) : nullptr) &&
           "a switch constant kept for a program differs from the catalogue's");
#endif
    return value;
}

namespace {

// Program settings, found first by the key text (its bytes when short, else its address).
AnswersByAddress<const TaggedValue*, 1024> programSettingsByAddress;

// The setting of the key in the program's own section, else in the maker-wide one.
const TaggedValue* ProgramSettingIn(const Catalogue& cat, const std::string& program, const std::string& key) {
    const auto inSection = [&](const std::string& section) -> const TaggedValue* {
        const auto* settings = Find(cat.programSettings, section);
        return settings ? Find(*settings, key) : nullptr;
    };
    if (const TaggedValue* v = inSection(program)) return v;
    return inSection(kNoPrefix);
}

// The full look-up: once per catalogue, program and key as asked.
const TaggedValue* ProgramSettingAsked(const Catalogue& cat, const std::string& program, const std::string& key) {
    return cat.programSettingsAsked.Get({program, key}, 0, [&] { return ProgramSettingIn(cat, program, key); });
}

}  // namespace

const TaggedValue* FindProgramSetting(const std::string& manufacturer, const std::string& program,
                                      const std::string& key) {
    const Catalogue* cat = CatalogueByName(manufacturer);
    if (!cat) return nullptr;
    return programSettingsByAddress.Get(BindingEpoch(), *cat, program, key, ProgramSettingAsked);
}

const TaggedValue* FindArticleValue(const std::string& manufacturer, const std::string& program,
                                    const std::string& article, const std::string& key) {
    const Catalogue* cat = CatalogueByName(manufacturer);
    if (!cat) return nullptr;
    return cat->articleValuesAsked.Get({program, article, key}, 0, [&]() -> const TaggedValue* {
        const auto* articles = Find(cat->articles, program);
        const ArticleDef* def = articles ? Find(*articles, article) : nullptr;
        return def ? Find(def->values, key) : nullptr;
    });
}

const OptionDef* FindOptionDef(const Catalogue& cat, const std::string& program, QvLong option) {
    return cat.optionDefsAsked.Get({program}, option, [&]() -> const OptionDef* {
        const auto* options = Find(cat.options, program);
        return options ? Find(*options, Qv2String(option)) : nullptr;
    });
}

const nlohmann::json* SectionEntry(const Catalogue& cat, std::initializer_list<std::string_view> path) {
    return cat.sectionEntriesAsked.Get(path, 0, [&]() -> const nlohmann::json* {
        const auto section = cat.otherSections.find(std::string(*path.begin()));
        if (section == cat.otherSections.end()) return nullptr;
        const nlohmann::json* node = &section->second;
        for (auto step = path.begin() + 1; step != path.end(); ++step) {
            if (!node->is_object()) return nullptr;
            const auto it = node->find(std::string(*step));
            if (it == node->end()) return nullptr;
            node = &*it;
        }
        return node;
    });
}

namespace {

QvLong FindOptionPropertyId(const CatalogueBinding& binding, QvLong option) {
    const OptionDef* def = FindOptionDef(*binding.catalogue, binding.program, option);
    if (!def) return 0;
    const ModelDef* model = binding.modelDef;
    if (model && model->listsOptions &&
        std::find(model->options.begin(), model->options.end(), Qv2String(option)) == model->options.end()) {
        return 0;
    }
    return def->id;
}

}  // namespace

namespace {

// An option id not kept yet, or asked through a binding of an older epoch.
[[gnu::noinline]] QvLong OptionPropertyIdAsked(const CPO_QV* obj, QvLong option) {
    const CatalogueBinding& binding = BindingOf(obj);
    if (!binding.catalogue) return 0;
    return binding.optionIds->Get(option, [&] { return FindOptionPropertyId(binding, option); });
}

}  // namespace

// Nearly every ask finds its object's binding current and the id kept: that path makes no call and saves no
// registers.
QvLong OptionPropertyId(const CPO_QV* obj, QvLong option) {
    if (obj) {
        const CatalogueBinding* binding = Data(obj).catalogueBinding.get();
        if (binding && binding->epoch == BindingEpoch() && binding->catalogue) [[likely]] {
            if (const QvLong* id = binding->optionIds->Find(option)) {
                assert(*id == FindOptionPropertyId(*binding, option) && "a kept option id differs from the catalogue");
                return *id;
            }
        }
    }
    return OptionPropertyIdAsked(obj, option);
}

}  // namespace atrivo::detail
