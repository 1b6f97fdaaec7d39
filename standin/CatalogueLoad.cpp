// Reading a manufacturer's catalogue file: every section is checked strictly before anything is taken over.
#include <algorithm>
#include <cctype>
#include <limits>

#include "standin/Catalogue.h"
#include "standin/FastJson.h"
#include "standin/JsonCheck.h"

namespace atrivo::detail {

namespace {

using SectionParser = void (*)(const Json& j, const std::string& place, Catalogue& cat, HostEnvironment& env);

// Takes a name into a map keyed by lower case; two names that differ only in case are one name on the host.
template <class Map>
typename Map::mapped_type& TakeName(Map& map, const std::string& name, const std::string& place) {
    // The map holds the lower-case form, so "Doors" and "DOORS" both arrive as "doors" and the
    // second one fails at its own place instead of overwriting or merging with the first. The
    // returned reference is to a freshly made, default entry that the caller fills.
    const auto [it, inserted] = map.try_emplace(Lower(name));
    if (!inserted) Fail(place, "name \"" + name + "\" given twice (names are compared without regard to case)");
    return it->second;
}

// Writes straight into env, unlike the other sections, which fill the Catalogue under
// construction. If a later member or section fails, the fields set up to then stay changed, so a
// caller that wants all or nothing has to hand in a copy and take it over on success.
void ParseEnvironment(const Json& j, const std::string& place, Catalogue&, HostEnvironment& env) {
    ExpectObject(j, place);
    ExpectOnlyMembers(
        j, place, {"hostVersion", "language", "currency", "pricingRegion", "branchId", "editionMode", "actionMode",
                          "applicationPath", "registryMasterFolder", "manufacturerInternal", "debugPath", "date"});
    // Each member is optional: contains is asked before the lookup, and a member left out keeps
    // the value env came in with.
    const auto text = [&](const char* name, std::string& out) {
        if (j.contains(name)) out = ExpectString(j[name], PointerJoin(place, name));
    };
    const auto number = [&](const char* name, QvLong& out) {
        if (j.contains(name)) out = ExpectLong(j[name], PointerJoin(place, name));
    };
    text("hostVersion", env.hostVersion);
    text("language", env.language);
    text("currency", env.currency);
    text("pricingRegion", env.pricingRegion);
    number("branchId", env.branchId);
    number("editionMode", env.editionMode);
    number("actionMode", env.actionMode);
    text("applicationPath", env.applicationPath);
    text("registryMasterFolder", env.registryMasterFolder);
    number("manufacturerInternal", env.manufacturerInternal);
    text("debugPath", env.debugPath);
    text("date", env.date);
    // Tests the value now in env, whether it came from this file or was there before. An empty
    // date passes and counts as none given; a text that IsHostDate refuses is reported at the date
    // member.
    if (!env.date.empty() && !IsHostDate(env.date)) {
        Fail(PointerJoin(place, "date"), "expected a date \"YYYYMMDD\"");
    }
}

// Reads one row of a switch table: exactly two keys and a scalar value are required, while program
// may be left out and then keeps the default of SwitchRow.
SwitchRow ParseSwitchRow(const Json& j, const std::string& place) {
    ExpectObject(j, place);
    ExpectOnlyMembers(j, place, {"keys", "value", "program"});
    SwitchRow row;
    const std::string keysPlace = PointerJoin(place, "keys");
    const Json& keys = RequiredMember(j, place, "keys");
    // The shape is settled before keys[0] and keys[1] are read; the code below relies on Fail not
    // returning.
    if (!keys.is_array() || keys.size() != 2) Fail(keysPlace, "expected an array of two row keys [A, B]");
    row.keyA = ExpectString(keys[0], PointerJoin(keysPlace, 0));
    row.keyB = ExpectString(keys[1], PointerJoin(keysPlace, 1));
    row.value = ExpectScalar(RequiredMember(j, place, "value"), PointerJoin(place, "value"));
    if (j.contains("program")) row.program = ExpectString(j["program"], PointerJoin(place, "program"));
    return row;
}

// Each member is a table name with an array of rows. Rows keep the order of the file, and an empty
// array still leaves an entry for the table, so a table without rows can be told from one that is
// not there.
void ParseSwitchConstants(const Json& j, const std::string& place, Catalogue& cat, HostEnvironment&) {
    ExpectObject(j, place);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string tablePlace = PointerJoin(place, it.key());
        ExpectArray(*it, tablePlace);
        SwitchTable& table = TakeName(cat.switchConstants, it.key(), tablePlace);
        // The index goes into the place, so a fault in the third row of table T is reported below
        // "/switchConstants/T/2".
        for (std::size_t i = 0; i < it->size(); ++i) {
            table.rows.push_back(ParseSwitchRow((*it)[i], PointerJoin(tablePlace, i)));
        }
    }
}

// Program and setting names are stored as spelled, without TakeName, so a lookup has to use the
// same case as the file. A program with an empty object still gets an entry.
void ParseProgramSettings(const Json& j, const std::string& place, Catalogue& cat, HostEnvironment&) {
    ExpectObject(j, place);
    for (auto prog = j.begin(); prog != j.end(); ++prog) {
        const std::string progPlace = PointerJoin(place, prog.key());
        ExpectObject(*prog, progPlace);
        auto& settings = cat.programSettings[prog.key()];
        for (auto it = prog->begin(); it != prog->end(); ++it) {
            settings[it.key()] = ExpectScalar(*it, PointerJoin(progPlace, it.key()));
        }
    }
}

// Null becomes an empty Range, meaning no limit, which differs from a range of zeros. Both ends
// may be equal: [600, 600] is accepted and holds a single value, while [600, 300] fails.
Range ParseRange(const Json& j, const std::string& place) {
    if (j.is_null()) return std::nullopt;
    if (!j.is_array() || j.size() != 2) Fail(place, "expected a range [min, max] or null");
    const double lo = ExpectNumber(j[0], PointerJoin(place, 0));
    const double hi = ExpectNumber(j[1], PointerJoin(place, 1));
    if (lo > hi) Fail(place, "expected a range [min, max] with min not above max");
    return std::make_pair(lo, hi);
}

// Reads one row of a range table. The name in "row" is optional; the ranges and the value are
// required.
RangeRow ParseRangeRow(const Json& j, const std::string& place) {
    ExpectObject(j, place);
    ExpectOnlyMembers(j, place, {"row", "ranges", "value"});
    RangeRow row;
    if (j.contains("row")) row.row = ExpectString(j["row"], PointerJoin(place, "row"));
    const std::string rangesPlace = PointerJoin(place, "ranges");
    const Json& ranges = RequiredMember(j, place, "ranges");
    // Between one and three ranges are let through, so rows read from a file have a first range
    // for RangeRowKeysOf to look at.
    if (!ranges.is_array() || ranges.empty() || ranges.size() > 3) {
        Fail(rangesPlace, "expected an array of one to three ranges, each [min, max] or null");
    }
    // A null range is pushed like the others to hold its position: [null, [0, 500]] gives two
    // entries, the first empty, and the limits 0 to 500 stay with the second dimension.
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        row.ranges.push_back(ParseRange(ranges[i], PointerJoin(rangesPlace, i)));
    }
    row.value = ExpectCellText(RequiredMember(j, place, "value"), PointerJoin(place, "value"));
    return row;
}

}  // namespace

// Builds one compact key per row, in row order, from the row's name and its first range. The
// second and third ranges are not in the key, so they have to be read from the row itself.
std::vector<RangeRowKey> RangeRowKeysOf(const std::vector<RangeRow>& rows) {
    std::vector<RangeRowKey> keys;
    keys.reserve(rows.size());
    for (const RangeRow& row : rows) {
        const TextEdges edges = EdgeWords(row.row);
        RangeRowKey key;
        key.head = edges.head;
        key.tail = edges.tail;
        // Points into the caller's vector, which has to outlive the keys and must not grow or be
        // reassigned while they are in use; otherwise the keys have to be built anew.
        key.row = &row;
        key.size = row.row.size();
        // Three cases are told apart: no ranges at all, a first range with limits, and a first
        // range of null. The last enters neither branch and leaves the range fields at the
        // defaults of RangeRowKey.
        if (row.ranges.empty()) {
            key.firstAny = false;
            // Comparisons such as less or greater with NaN are false, so no number can lie between
            // these two limits, and a row without ranges is not taken for one that accepts any
            // value.
            key.firstMin = key.firstMax = std::numeric_limits<double>::quiet_NaN();
        } else if (const Range& first = row.ranges.front()) {
            // The condition above asks whether the range holds limits, not whether they are
            // nonzero, so [0, 0] comes here too.
            key.firstAny = false;
            key.firstMin = first->first;
            key.firstMax = first->second;
        }
        keys.push_back(key);
    }
    return keys;
}

namespace {

// Reads the tables by name, without regard to case, and gives each one its rows and then the keys
// over those rows.
void ParseRangeTables(const Json& j, const std::string& place, Catalogue& cat, HostEnvironment&) {
    ExpectObject(j, place);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string tablePlace = PointerJoin(place, it.key());
        ExpectArray(*it, tablePlace);
        RangeRowTable& table = TakeName(cat.rangeTables, it.key(), tablePlace);
        for (std::size_t i = 0; i < it->size(); ++i) {
            table.rows.push_back(ParseRangeRow((*it)[i], PointerJoin(tablePlace, i)));
        }
        // Has to follow the loop: push_back may move the rows to new memory, which would leave
        // pointers in keys built earlier dangling.
        table.keys = RangeRowKeysOf(table.rows);
    }
}

// Appends the rows to the table, cell by cell, through ExpectCellText. Rows are not compared in
// length, so a short, long or empty row is taken as it stands.
void ParseTableRows(const Json& rows, const std::string& place, CQxStringDataTable& table) {
    ExpectArray(rows, place);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string rowPlace = PointerJoin(place, r);
        if (!rows[r].is_array()) Fail(rowPlace, "expected a row: an array of cells (texts or numbers)");
        QVTABLE::CQVTableRow row;
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            row.m_cells.push_back(ExpectCellText(rows[r][c], PointerJoin(rowPlace, c)));
        }
        table.Rows().push_back(std::move(row));
    }
}

// A table comes in two forms. A plain array holds just the rows and leaves queryForm and
// keyColumns at their defaults; an object gives keyColumns and rows, and both are then required.
void ParseTable(const Json& j, const std::string& place, CatalogueTable& out) {
    out.table = std::make_unique<CQxStringDataTable>();
    if (j.is_array()) {
        ParseTableRows(j, place, *out.table);
        return;
    }
    // Anything that is neither array nor object stops here, with a message that names both forms.
    if (!j.is_object()) Fail(place, "expected a table: an array of rows or an object {keyColumns, rows}");
    ExpectOnlyMembers(j, place, {"keyColumns", "rows"});
    out.queryForm = true;
    out.keyColumns = ExpectLong(RequiredMember(j, place, "keyColumns"), PointerJoin(place, "keyColumns"));
    // Zero is a valid count; -1 fails.
    if (out.keyColumns < 0) Fail(PointerJoin(place, "keyColumns"), "expected a count of key columns, 0 or more");
    ParseTableRows(RequiredMember(j, place, "rows"), PointerJoin(place, "rows"), *out.table);
}

void ParseTables(const Json& j, const std::string& place, Catalogue& cat, HostEnvironment&) {
    ExpectObject(j, place);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string tablePlace = PointerJoin(place, it.key());
        CatalogueTable& table = TakeName(cat.tables, it.key(), tablePlace);
        // The map key is in lower case, so the spelling of the file is kept here: "Prices" is
        // found under "prices" but still carries the name "Prices".
        table.name = it.key();
        ParseTable(*it, tablePlace, table);
    }
}

// Two levels with different rules: the outer name goes through TakeName and ignores case, while
// the text names inside it are stored exactly as written.
void ParseTexts(const Json& j, const std::string& place, Catalogue& cat, HostEnvironment&) {
    ExpectObject(j, place);
    for (auto dir = j.begin(); dir != j.end(); ++dir) {
        const std::string dirPlace = PointerJoin(place, dir.key());
        ExpectObject(*dir, dirPlace);
        auto& texts = TakeName(cat.texts, dir.key(), dirPlace);
        for (auto it = dir->begin(); it != dir->end(); ++it) {
            texts[it.key()] = ExpectString(*it, PointerJoin(dirPlace, it.key()));
        }
    }
}

// Options are held by program and then by option name, both in the case of the file. The id is
// required; without a default, defaultValue stays as OptionDef sets it.
void ParseOptions(const Json& j, const std::string& place, Catalogue& cat, HostEnvironment&) {
    ExpectObject(j, place);
    for (auto prog = j.begin(); prog != j.end(); ++prog) {
        const std::string progPlace = PointerJoin(place, prog.key());
        ExpectObject(*prog, progPlace);
        auto& options = cat.options[prog.key()];
        for (auto it = prog->begin(); it != prog->end(); ++it) {
            const std::string optPlace = PointerJoin(progPlace, it.key());
            ExpectObject(*it, optPlace);
            ExpectOnlyMembers(*it, optPlace, {"id", "default"});
            OptionDef& def = options[it.key()];
            def.id = ExpectLong(RequiredMember(*it, optPlace, "id"), PointerJoin(optPlace, "id"));
            if (it->contains("default")) {
                def.defaultValue = ExpectCellText((*it)["default"], PointerJoin(optPlace, "default"));
            }
        }
    }
}

// Both members are optional, so an empty object is a valid model.
ModelDef ParseModel(const Json& j, const std::string& place) {
    ExpectObject(j, place);
    ExpectOnlyMembers(j, place, {"options", "assembly"});
    ModelDef model;
    if (j.contains("options")) {
        const std::string optPlace = PointerJoin(place, "options");
        ExpectArray(j["options"], optPlace);
        // Set even for an empty array, so that a model which lists no options ("options": []) can
        // be told from one that says nothing about them.
        model.listsOptions = true;
        for (std::size_t i = 0; i < j["options"].size(); ++i) {
            model.options.push_back(ExpectCellText(j["options"][i], PointerJoin(optPlace, i)));
        }
    }
    if (j.contains("assembly")) {
        const std::string asmPlace = PointerJoin(place, "assembly");
        ExpectObject(j["assembly"], asmPlace);
        for (auto it = j["assembly"].begin(); it != j["assembly"].end(); ++it) {
            model.assembly[it.key()] = ExpectScalar(*it, PointerJoin(asmPlace, it.key()));
        }
    }
    return model;
}

// Models are held by program and then by model name, both compared exactly.
void ParseModels(const Json& j, const std::string& place, Catalogue& cat, HostEnvironment&) {
    ExpectObject(j, place);
    for (auto prog = j.begin(); prog != j.end(); ++prog) {
        const std::string progPlace = PointerJoin(place, prog.key());
        ExpectObject(*prog, progPlace);
        auto& models = cat.models[prog.key()];
        for (auto it = prog->begin(); it != prog->end(); ++it) {
            models[it.key()] = ParseModel(*it, PointerJoin(progPlace, it.key()));
        }
    }
}

// An object of numbers by name (price groups, base-table columns).
std::map<std::string, double> ParseNumbersByName(const Json& j, const std::string& place) {
    ExpectObject(j, place);
    std::map<std::string, double> numbers;
    for (auto it = j.begin(); it != j.end(); ++it) {
        numbers[it.key()] = ExpectNumber(*it, PointerJoin(place, it.key()));
    }
    return numbers;
}

// All four members may be left out, and each then stays empty or at its default in ArticleDef; an
// empty object is therefore a valid article. The order of propertyKeys is that of the file.
ArticleDef ParseArticle(const Json& j, const std::string& place) {
    ExpectObject(j, place);
    ExpectOnlyMembers(j, place, {"prices", "base", "values", "propertyKeys"});
    ArticleDef article;
    if (j.contains("prices")) article.prices = ParseNumbersByName(j["prices"], PointerJoin(place, "prices"));
    if (j.contains("base")) article.base = ParseNumbersByName(j["base"], PointerJoin(place, "base"));
    if (j.contains("values")) {
        const std::string valuesPlace = PointerJoin(place, "values");
        ExpectObject(j["values"], valuesPlace);
        for (auto it = j["values"].begin(); it != j["values"].end(); ++it) {
            article.values[it.key()] = ExpectScalar(*it, PointerJoin(valuesPlace, it.key()));
        }
    }
    if (j.contains("propertyKeys")) {
        const std::string keysPlace = PointerJoin(place, "propertyKeys");
        ExpectArray(j["propertyKeys"], keysPlace);
        for (std::size_t i = 0; i < j["propertyKeys"].size(); ++i) {
            article.propertyKeys.push_back(ExpectLong(j["propertyKeys"][i], PointerJoin(keysPlace, i)));
        }
    }
    return article;
}

// Articles are held by program and then by article name, both in the case of the file, as models
// are.
void ParseArticles(const Json& j, const std::string& place, Catalogue& cat, HostEnvironment&) {
    ExpectObject(j, place);
    for (auto prog = j.begin(); prog != j.end(); ++prog) {
        const std::string progPlace = PointerJoin(place, prog.key());
        ExpectObject(*prog, progPlace);
        auto& articles = cat.articles[prog.key()];
        for (auto it = prog->begin(); it != prog->end(); ++it) {
            articles[it.key()] = ParseArticle(*it, PointerJoin(progPlace, it.key()));
        }
    }
}

// A model of an align-table row: a text, "*" for any.
std::string ParseAlignModel(const Json& j, const std::string& place, const char* name) {
    // The "*" gets no special treatment here; it is stored as text like a model name, and giving
    // it its meaning is left to the code that searches the rows.
    return ExpectString(RequiredMember(j, place, name), PointerJoin(place, name));
}

QvPoint3 ParseOffset(const Json& j, const std::string& place) {
    if (!j.is_array() || j.size() != 3) Fail(place, "expected an offset [x, y, z] of three numbers");
    // C++ does not fix the order in which these arguments are evaluated, so with two faulty
    // coordinates either may be the one reported.
    return QvPoint3(ExpectNumber(j[0], PointerJoin(place, 0)), ExpectNumber(j[1], PointerJoin(place, 1)),
                    ExpectNumber(j[2], PointerJoin(place, 2)));
}

// Both models and the offset are required; rotZ may be left out and then keeps the default of
// AlignRow.
AlignRow ParseAlignRow(const Json& j, const std::string& place) {
    ExpectObject(j, place);
    ExpectOnlyMembers(j, place, {"hit", "dropped", "offset", "rotZ"});
    AlignRow row;
    row.hitModel = ParseAlignModel(j, place, "hit");
    row.droppedModel = ParseAlignModel(j, place, "dropped");
    row.offset = ParseOffset(RequiredMember(j, place, "offset"), PointerJoin(place, "offset"));
    if (j.contains("rotZ")) row.rotZ = ExpectNumber(j["rotZ"], PointerJoin(place, "rotZ"));
    return row;
}

void ParseAlignTables(const Json& j, const std::string& place, Catalogue& cat, HostEnvironment&) {
    ExpectObject(j, place);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string tablePlace = PointerJoin(place, it.key());
        ExpectArray(*it, tablePlace);
        // Rows are appended in file order, which a search that takes the first match can build on;
        // table names ignore case.
        auto& rows = TakeName(cat.alignTables, it.key(), tablePlace);
        for (std::size_t i = 0; i < it->size(); ++i) {
            rows.push_back(ParseAlignRow((*it)[i], PointerJoin(tablePlace, i)));
        }
    }
}

// Adds the lower limit to ExpectLong: 0 is accepted, a negative number is not.
QvLong ParseClassId(const Json& j, const std::string& place) {
    const QvLong id = ExpectLong(j, place);
    if (id < 0) Fail(place, "expected a class id, 0 or more");
    return id;
}

// Only lineClass is required. The other class ids and the features keep their GenlineDef defaults
// when left out, so a reader of the definition has to allow for those.
GenlineDef ParseGenline(const Json& j, const std::string& place) {
    ExpectObject(j, place);
    ExpectOnlyMembers(j, place, {"lineClass", "pieceClass", "cutInfoClass", "length", "depth", "height"});
    GenlineDef def;
    def.lineClass = ParseClassId(RequiredMember(j, place, "lineClass"), PointerJoin(place, "lineClass"));
    const auto classId = [&](const char* name, QvLong& out) {
        if (j.contains(name)) out = ParseClassId(j[name], PointerJoin(place, name));
    };
    // Length, depth and height are taken as texts that go into the feature fields, not as
    // measurements.
    const auto feature = [&](const char* name, std::string& out) {
        if (j.contains(name)) out = ExpectString(j[name], PointerJoin(place, name));
    };
    classId("pieceClass", def.pieceClass);
    classId("cutInfoClass", def.cutInfoClass);
    feature("length", def.lengthFeature);
    feature("depth", def.depthFeature);
    feature("height", def.heightFeature);
    return def;
}

// Line keys are compared exactly, as the rules request them.
void ParseGenlines(const Json& j, const std::string& place, Catalogue& cat, HostEnvironment&) {
    ExpectObject(j, place);
    for (auto it = j.begin(); it != j.end(); ++it) {
        cat.genlines[it.key()] = ParseGenline(*it, PointerJoin(place, it.key()));
    }
}

// Both members are required, but the properties may be an empty array; their order is kept.
PickerColour ParsePickerColour(const Json& j, const std::string& place) {
    ExpectObject(j, place);
    ExpectOnlyMembers(j, place, {"type", "properties"});
    PickerColour colour;
    colour.type = ExpectString(RequiredMember(j, place, "type"), PointerJoin(place, "type"));
    const std::string propsPlace = PointerJoin(place, "properties");
    const Json& props = RequiredMember(j, place, "properties");
    ExpectArray(props, propsPlace);
    for (std::size_t i = 0; i < props.size(); ++i) {
        colour.properties.push_back(ExpectString(props[i], PointerJoin(propsPlace, i)));
    }
    return colour;
}

// Colour names are stored as written, so two that differ only in case are two entries here.
void ParseColourPicker(const Json& j, const std::string& place, Catalogue& cat, HostEnvironment&) {
    ExpectObject(j, place);
    for (auto it = j.begin(); it != j.end(); ++it) {
        cat.colourPicker[it.key()] = ParsePickerColour(*it, PointerJoin(place, it.key()));
    }
}

// Sections read by other parts of the stand-in: checked to be objects here and kept as they are.
void KeepSection(const Json& j, const std::string& place, Catalogue& cat, HostEnvironment&) {
    ExpectObject(j, place);
    // Drops the leading slash of the place to get the section name: "/dealer" is stored under
    // "dealer". This holds only for places at the top level; a deeper one would keep its inner
    // slashes in the key.
    cat.otherSections[place.substr(1)] = j;
}

// Ties a section name to the function that reads it. The functions share one signature, so
// ParseCatalogue can call whichever one it finds without knowing the section.
struct Section {
    const char* name;
    SectionParser parse;
};

constexpr Section kSections[] = {
    {"environment", ParseEnvironment},
    {"switchConstants", ParseSwitchConstants},
    {"programSettings", ParseProgramSettings},
    {"rangeTables", ParseRangeTables},
    {"tables", ParseTables},
    {"texts", ParseTexts},
    {"options", ParseOptions},
    {"models", ParseModels},
    {"infoTexts", KeepSection},
    {"articles", ParseArticles},
    {"priceGroups", KeepSection},
    {"families", KeepSection},
    {"colourPicker", ParseColourPicker},
    {"alignTables", ParseAlignTables},
    {"genlines", ParseGenlines},
    {"dealer", KeepSection},
};

// Section names are compared exactly, so "Tables" is not found. Null means unknown, which the
// caller turns into an error.
const Section* FindSection(const std::string& name) {
    for (const Section& s : kSections) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

// Built from the same table that FindSection searches, so a new section appears in the error
// message by itself. The manufacturer is put in front by hand, as it is no section and has no row
// there.
std::string SectionList() {
    std::string list = "\"manufacturer\"";
    for (const Section& s : kSections) list += std::string(", \"") + s.name + "\"";
    return list;
}

}  // namespace

// Only A to Z change: the host compares names in the "C" locale.
void AppendLower(std::string& out, std::string_view s) {
    // Text already in out is kept and the new part goes behind it. The view s must not point into
    // out, because the resize may move that memory before it is read.
    const std::size_t at = out.size();
    out.resize(at + s.size());
    // Bytes outside A to Z, those of multi-byte UTF-8 letters included, are copied unchanged, so
    // the length stays the same: "ÄB" becomes "Äb".
    std::transform(s.begin(), s.end(), out.begin() + static_cast<std::ptrdiff_t>(at),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
}

std::string Lower(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    AppendLower(out, s);
    return out;
}

// Builds the catalogue in an object of its own and returns it only once all sections have passed;
// on a fault it is dropped with the unique_ptr. Changes to env are made as its section is read and
// are not undone.
std::unique_ptr<Catalogue> ParseCatalogue(const std::string& text, HostEnvironment& env) {
    // Read by the fast reader into the strict reader's document; a text it leaves to the strict reader (a fault among
    // them) is read by that one, which names the fault.
    FastJsonReader fast;
    // Both paths end in the same kind of document, so the checks below do not depend on which
    // reader was used.
    const Json root = fast.Parse(text) ? ToStrictDocument(fast.Root()) : ParseJsonStrict(text);
    ExpectObject(root, "");
    auto cat = std::make_unique<Catalogue>();
    // Read ahead of the sections, so a missing or empty manufacturer is reported before any fault
    // inside them.
    cat->manufacturer = ExpectString(RequiredMember(root, "", "manufacturer"), "/manufacturer");
    if (cat->manufacturer.empty()) Fail("/manufacturer", "expected the manufacturer's name, found an empty text");
    // Sections are read in the order the document yields them, not that of kSections, so no
    // section parser may count on another having run. A section left out leaves its part of the
    // catalogue empty.
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() == "manufacturer") continue;
        const Section* section = FindSection(it.key());
        // A misspelt section name is an error rather than being passed over, since its data would
        // otherwise be missing without notice.
        if (!section) Fail(PointerJoin("", it.key()), "unknown section; expected one of " + SectionList());
        section->parse(*it, PointerJoin("", it.key()), *cat, env);
    }
    return cat;
}

}  // namespace atrivo::detail
