// The value of a catalogue option on an object: what the object holds or inherits under the option's property id,
// else the option's catalogue default.
#include "host/ObjKitDll.h"
#include "standin/Internal.h"

using namespace atrivo::detail;

namespace {

// The nearest of the object and its parents that holds a string under the id; null when none does.
const CPO_QV* StringHolder(const CPO_QV* obj, QvLong id) {
    for (const CPO_QV* o = obj; o != nullptr; o = Data(o).parent) {
        if (o->ExistsStringLocal(id)) return o;
    }
    return nullptr;
}

// The catalogue default of the option for the object's program, "" when the catalogue has no such option.
std::string OptionDefault(const CPO_QV* obj, QvLong option) {
    const Catalogue* cat = CatalogueFor(obj);
    if (cat == nullptr) return "";
    const auto program = cat->options.find(obj->GetStringGlobal(kIdProgram, ""));
    if (program == cat->options.end()) return "";
    const auto def = program->second.find(Qv2String(option));
    return def == program->second.end() ? "" : def->second.defaultValue;
}

}  // namespace

std::string ClTools::GetAusf_Von_VI_Mit_DaModellNr(CPO_QV* obj, QvLong option, QvLong& key, bool, bool,
                                                   const std::string&, bool) {
    if (obj == nullptr) return "";
    if (key <= 0) key = OptionPropertyId(obj, option);
    if (key <= 0) return "";
    if (const CPO_QV* holder = StringHolder(obj, key)) return holder->GetStringLocal(key, "");
    return OptionDefault(obj, option);
}
