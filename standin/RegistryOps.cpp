// The host's simple registry (CRegistrySimple): texts under (mode, key path, value name).
//
// Where the host leaves the behaviour open:
// - Key paths and value names are compared without regard to case, as registry names are; the stored spelling is
//   the first one written. Modes are kept apart.
// - GetOrSetStringValue with create stores the default for a missing value and gives it back; without create it
//   gives the default and stores nothing.
// - The registry lives in memory; the runner loads it from a JSON file and writes it back when it changed
//   ({"<mode>": {"<key path>": {"<name>": "<text>"}}}). A full reset of the stand-in empties it.
#include <cctype>
#include <map>
#include <string>

#include "host/Registry.h"
#include "standin/InputFile.h"
#include "standin/JsonCheck.h"
#include "standin/OrderInternal.h"
#include "standin/StandIn.h"

namespace {

using atrivo::detail::Json;

std::string Folded(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct Value {
    std::string name;  // as first written
    std::string text;
};

struct Key {
    std::string path;  // as first written
    std::map<std::string, Value> values;  // by folded name
};

struct RegistryState {
    std::map<QvLong, std::map<std::string, Key>> modes;  // mode -> folded key path -> key
    std::size_t writes = 0;
    std::size_t reads = 0;
};

RegistryState& Registry() {
    static RegistryState state;
    return state;
}

const Value* Find(const RegistryState& reg, QvLong mode, const std::string& keyPath, const std::string& name) {
    const auto m = reg.modes.find(mode);
    if (m == reg.modes.end()) return nullptr;
    const auto k = m->second.find(Folded(keyPath));
    if (k == m->second.end()) return nullptr;
    const auto v = k->second.values.find(Folded(name));
    return v == k->second.values.end() ? nullptr : &v->second;
}

void Store(RegistryState& reg, QvLong mode, const std::string& keyPath, const std::string& name,
           const std::string& text) {
    Key& key = reg.modes[mode][Folded(keyPath)];
    if (key.path.empty()) key.path = keyPath;
    Value& value = key.values[Folded(name)];
    if (value.name.empty()) value.name = name;
    value.text = text;
}

// {"<mode>": {"<key path>": {"<name>": "<text>"}}}; a mode is a whole number.
RegistryState Parse(const std::string& text) {
    using namespace atrivo::detail;
    const Json doc = ParseJsonStrict(text);
    ExpectObject(doc, "");
    RegistryState reg;
    for (const auto& [modeText, keys] : doc.items()) {
        const std::string modePlace = PointerJoin("", modeText);
        std::size_t used = 0;
        long mode = 0;
        try {
            mode = std::stol(modeText, &used);
        } catch (...) {
            used = 0;
        }
        if (used == 0 || used != modeText.size() || mode < 0 || mode > 0x7fffffff) {
            Fail(modePlace, "expected a registry mode (a whole number from 0) as the member name");
        }
        ExpectObject(keys, modePlace);
        for (const auto& [path, values] : keys.items()) {
            const std::string keyPlace = PointerJoin(modePlace, path);
            ExpectObject(values, keyPlace);
            for (const auto& [name, value] : values.items()) {
                const std::string text = ExpectString(value, PointerJoin(keyPlace, name));
                if (Find(reg, static_cast<QvLong>(mode), path, name) != nullptr) {
                    Fail(PointerJoin(keyPlace, name), "value name given twice (names are compared without regard "
                                                      "to case)");
                }
                Store(reg, static_cast<QvLong>(mode), path, name, text);
            }
        }
    }
    return reg;
}

}  // namespace

std::string CRegistrySimple::GetOrSetStringValue(QvLong mode, const std::string& keyPath, const std::string& name,
                                                 const std::string& def, bool create) {
    RegistryState& reg = Registry();
    ++reg.reads;
    if (const Value* value = Find(reg, mode, keyPath, name)) return value->text;
    if (create) {
        Store(reg, mode, keyPath, name, def);
        ++reg.writes;
    }
    return def;
}

void CRegistrySimple::SetStringValue(QvLong mode, const std::string& keyPath, const std::string& name,
                                     const std::string& value) {
    Store(Registry(), mode, keyPath, name, value);
    ++Registry().writes;
}

CRegistrySimple* GetRegistrySimple() {
    static CRegistrySimple registry;
    return &registry;
}

namespace atrivo {

void detail::ResetRegistry() { Registry() = RegistryState{}; }

bool OrderDriver::LoadRegistryFile(const std::string& path, LoadError* error) {
    std::string text;
    std::string why;
    if (!detail::ReadInputFile(path, text, why)) {
        if (error != nullptr) *error = LoadError{path, "", why};
        return false;
    }
    return LoadRegistryText(text, path, error);
}

bool OrderDriver::LoadRegistryText(const std::string& json, const std::string& sourceName, LoadError* error) {
    try {
        Registry() = Parse(json);
        return true;
    } catch (const detail::JsonError& fault) {
        if (error != nullptr) *error = LoadError{sourceName, fault.place, fault.message};
        return false;
    }
}

std::string OrderDriver::RegistryToJson() const {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [mode, keys] : Registry().modes) {
        nlohmann::ordered_json& modeJson = doc[std::to_string(mode)];
        modeJson = nlohmann::ordered_json::object();
        for (const auto& [folded, key] : keys) {
            nlohmann::ordered_json& keyJson = modeJson[key.path];
            keyJson = nlohmann::ordered_json::object();
            for (const auto& [foldedName, value] : key.values) keyJson[value.name] = value.text;
        }
    }
    return doc.dump(2) + "\n";
}

bool OrderDriver::RegistryChanged() const { return Registry().writes > 0; }

std::string OrderDriver::RegistryValue(QvLong mode, const std::string& keyPath, const std::string& name) const {
    const Value* value = Find(Registry(), mode, keyPath, name);
    return value != nullptr ? value->text : "";
}

std::size_t OrderDriver::RegistryWrites() const { return Registry().writes; }
std::size_t OrderDriver::RegistryReads() const { return Registry().reads; }

void OrderDriver::ClearRegistry() { detail::ResetRegistry(); }

}  // namespace atrivo
