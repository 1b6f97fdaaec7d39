// Catalogue data of one manufacturer as loaded from its JSON file, and the look-ups the information centre and the
// feature reads make in it.
//
// Table and text-directory names are file names on the real host: they are kept in lower case here and looked up
// without regard to case. Programs, models, keys, row keys and values are compared exactly.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/CQvLevelOneCore.h"
#include "host/QvBase.h"
#include "standin/FeatureMap.h"
#include "standin/StandIn.h"
#include "standin/Values.h"

namespace atrivo::detail {

// ASCII lower case, for names compared without regard to case.
std::string Lower(const std::string& s);
// Appends the ASCII lower case of s to out.
void AppendLower(std::string& out, const std::string& s);

// One switch constant: its two row keys, the program it belongs to ("" = any program) and its value.
struct SwitchRow {
    std::string program;
    std::string keyA;
    std::string keyB;
    TaggedValue value;
};

// A range [min, max]; none = any value.
using Range = std::optional<std::pair<double, double>>;

struct RangeRow {
    std::string row;  // row key, "" when the row has none
    std::vector<Range> ranges;
    std::string value;
};

// Bounds of a range are inclusive within this tolerance.
constexpr double kRangeTolerance = 0.001;

// True when the first values.size() ranges of the row hold the values in order (a row with fewer ranges does
// not match).
bool RowHolds(const RangeRow& row, std::span<const double> values);

// A catalogue table: a plain list of rows, or a query table whose first keyColumns cells are its keys.
struct CatalogueTable {
    std::string name;  // as written in the file
    bool queryForm = false;
    QvLong keyColumns = 0;
    std::unique_ptr<CQxStringDataTable> table;
};

struct OptionDef {
    QvLong id = 0;
    std::string defaultValue;
};

struct ModelDef {
    bool listsOptions = false;
    std::vector<std::string> options;
    FeatureMap assembly;  // key text or id -> value
    // Property ids of option numbers as found for objects of this model, kept as they are asked for: the model
    // decides its program and catalogue, so the answer is the same for every object bound to it.
    mutable std::unordered_map<QvLong, QvLong> optionIds;
};

// One article of a program: its prices by price group, its base-table columns, its article-table values and the
// object keys it brings. Price groups and columns are kept by their number text, as the file names them.
struct ArticleDef {
    std::map<std::string, double> prices;
    std::map<std::string, double> base;
    std::map<std::string, TaggedValue> values;
    std::vector<QvLong> propertyKeys;
};

// One row of an align table: the models it is for ("*" = any), where the dropped element's origin goes in the
// hit's own frame and how far it is turned about Z beyond the hit (degrees).
struct AlignRow {
    std::string hitModel;
    std::string droppedModel;
    QvPoint3 offset;
    double rotZ = 0.0;
};

// A catalogue line type: the class of its line object (0 = a host line), of its pieces and of its cut-info holder
// (0 = none), and the features of the first owner that give the maximum piece length, the profile depth and the
// profile height ("" = the defaults: FN_ZELVARO_DPL_MAXLENGTH_D, the owner's depth, 0).
struct GenlineDef {
    QvLong lineClass = 0;
    QvLong pieceClass = 0;
    QvLong cutInfoClass = 0;
    std::string lengthFeature;
    std::string depthFeature;
    std::string heightFeature;
};

// A colour of the host's colour picker: its colour system and its properties [picker property, colour code,
// surface, ...].
struct PickerColour {
    std::string type;
    std::vector<std::string> properties;
};

// The hash of the look-ups "as asked" below: names and keys of a few dozen bytes, hashed eight bytes at a time.
struct AskedHash {
    std::size_t operator()(const std::string& asked) const { return FeatureMap::Hash(asked); }
};

struct Catalogue {
    std::string manufacturer;
    std::string sourceName;
    std::map<std::string, std::vector<SwitchRow>> switchConstants;              // lower-case table name
    std::map<std::string, std::map<std::string, TaggedValue>> programSettings;  // program ("" maker-wide) -> key
    std::map<std::string, std::vector<RangeRow>> rangeTables;                   // lower-case table name
    std::map<std::string, CatalogueTable> tables;                               // lower-case table name
    std::map<std::string, std::map<std::string, std::string>> texts;            // lower-case directory -> key
    std::map<std::string, std::map<std::string, OptionDef>> options;            // program -> option number
    std::map<std::string, std::map<std::string, ModelDef>> models;              // program -> model
    std::map<std::string, std::map<std::string, ArticleDef>> articles;          // program -> article
    std::map<std::string, std::vector<AlignRow>> alignTables;                   // lower-case table name
    std::map<std::string, GenlineDef> genlines;                                 // line key, exact
    std::map<std::string, PickerColour> colourPicker;                           // value -> picker colour
    // Sections whose content other parts of the stand-in read: kept as checked JSON objects.
    std::map<std::string, nlohmann::json> otherSections;
    // Switch-constant tables by the names they were asked for, as written (null: no such table), so that a name
    // is lowered and looked up once.
    mutable std::unordered_map<std::string, const std::vector<SwitchRow>*, AskedHash> switchConstantsAsAsked;
    // Range tables by the program and suffix they were asked for (see RangeTableAsAsked), null: no such table.
    mutable std::unordered_map<std::string, const std::vector<RangeRow>*, AskedHash> rangeTablesAsAsked;
    // Maker texts by the directory and key they were asked for (see MakerTextAsAsked), null: no such text.
    mutable std::unordered_map<std::string, const std::string*, AskedHash> textsAsAsked;
    // Property ids of option numbers per program as found for objects bound to no model, kept as they are asked
    // for (the program alone decides them then).
    mutable std::unordered_map<std::string, std::unordered_map<QvLong, QvLong>> optionIdsWithoutModel;
};

// Loaded catalogues by lower-case manufacturer name.
using CatalogueSet = std::map<std::string, std::unique_ptr<Catalogue>>;

// Parses and checks a catalogue file's text; on success fills env from the file's environment block (starting
// from the given values). Throws JsonError on any fault.
std::unique_ptr<Catalogue> ParseCatalogue(const std::string& text, HostEnvironment& env);

// ---- look-ups ------------------------------------------------------------------------------------------------

struct CatalogueBinding;

// The strings that bind an object to its catalogue: manufacturer 10499, program 10500 and model 10501.
bool IsCatalogueBindingId(QvLong id);
// Every object's resolved catalogue, program and model is stale: a binding string changed somewhere, an object
// with children moved to another parent (its descendants inherit from new parents) or the catalogues changed.
void CatalogueBindingsChanged();
// Grows with every call of CatalogueBindingsChanged: what was read from bindings at one value holds while it stays.
std::uint64_t CatalogueBindingEpoch();
// The object's program and model as resolved from its inherited strings, and their catalogue entries; no catalogue,
// program or model for no object.
const CatalogueBinding& BindingOf(const CPO_QV* obj);

const Catalogue* CatalogueByName(const std::string& manufacturer);
// The catalogue of the object's inherited manufacturer string 10499.
const Catalogue* CatalogueFor(const CPO_QV* obj);
// The object's assembly record value for a key: the plan's override, else the model record of the object's
// inherited program and model in its catalogue. Null when neither has the key.
const TaggedValue* AssemblyValue(const CPO_QV* obj, std::string_view key);
// The same with the key's hash made once by the caller (FeatureMap::Hash).
const TaggedValue* AssemblyValue(const CPO_QV* obj, std::string_view key, std::uint32_t hash);
const RangeRow* FindRangeRow(const CPO_QV* obj, const std::string& suffix, const std::string& rowKey,
                             std::span<const double> values);
const TaggedValue* FindSwitchConstant(const CPO_QV* obj, const std::string& table, const std::string& keyA,
                                                 const std::string& keyB);
// The article-table value of an article of a program in the manufacturer's catalogue; null when any is missing.
const TaggedValue* FindArticleValue(const std::string& manufacturer, const std::string& program,
                                               const std::string& article, const std::string& key);
const TaggedValue* FindProgramSetting(const std::string& manufacturer, const std::string& program,
                                                 const std::string& key);
// The first row of the dropped object's align table (by name, without regard to case) whose hit model matches
// hitModel and whose dropped model matches the dropped object's inherited model 10501 ("*" matches any); null when
// there is no such catalogue, table or row.
const AlignRow* FindAlignRow(const CPO_QV* dropped, const std::string& table, const std::string& hitModel);
// The catalogue line type of the key in the object's catalogue; null when there is none.
const GenlineDef* FindGenlineDef(const CPO_QV* obj, const std::string& key);
// Property id of the option for the object's program, 0 when the program has no such option or the object's
// model lists its options without this one.
QvLong OptionPropertyId(const CPO_QV* obj, QvLong option);

}  // namespace atrivo::detail
