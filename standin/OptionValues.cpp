// The value of a catalogue option on an object: what the object holds or inherits under the option's property id,
// else the option's catalogue default.
#include <cassert>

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
    const CatalogueBinding& binding = BindingOf(obj);
    if (binding.catalogue == nullptr) return "";
    assert(binding.program == obj->GetStringGlobal(kIdProgram, ""));
    const OptionDef* def = binding.optionIds->Definition(
        option, [&] { return FindOptionDef(*binding.catalogue, binding.program, option); });
    return def ? def->defaultValue : "";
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
