// Catalogue options on an object. An option (the catalogue's option number) names a property id of the object's
// program, its key, which is 0 or less when the program has none; the option's value is the string under the key.
// Every helper says what it does with a key of 0 or less: the ones that add an object key add it only above 0;
// the ones that write, empty or remove leave that to the host as the rules always have.
#pragma once

#include <string>

#include "host/ObjKitDll.h"

namespace zelvaro_rules {

// ----- By the option's number --------------------------------------------------------------------------------------

// The option's key; no object key is added.
QvLong OptionsId(CPO_QV* element, QvLong option);
// The option's key, made an object key of the element when above 0.
QvLong OptionsKey(CPO_QV* element, QvLong option);
// True when the element carries the option's key as an object key.
bool TraegtOption(CPO_QV* element, QvLong option);

// The option's current value under the key (own or inherited string, else the catalogue default), read plainly.
std::string OptionsWert(CPO_QV* element, QvLong option, QvLong key);
// The same under the option's own key.
std::string OptionsWert(CPO_QV* element, QvLong option);
// The option's value under the key read with the catalogue's default execution (the host's "with default" read).
std::string OptionsWertMitVorgabe(CPO_QV* element, QvLong option, QvLong key);
// The same under the option's own key.
std::string OptionsWertMitVorgabe(CPO_QV* element, QvLong option);

// An option kept: its key made an object key (above 0) and its value read with the default.
std::string OptionBehalten(CPO_QV* element, QvLong option);
// An option kept with its value (read with the default) stored under its key, whatever the key; returns the key.
QvLong OptionGespeichert(CPO_QV* element, QvLong option);
// An option emptied: its key made an object key (above 0) and "" stored under it, whatever the key; returns the key.
QvLong OptionLeeren(CPO_QV* element, QvLong option);
// The option's object key removed (whatever the key); its string stays.
void OptionsKeyEntfernen(CPO_QV* element, QvLong option);
// The option removed: its object key and its own string (whatever the key).
void OptionEntfernen(CPO_QV* element, QvLong option);

// ----- By the key ------------------------------------------------------------------------------------------------

// The key made an object key of the object; a key not above 0 names nothing, and a missing object has none.
inline void KeySetzen(CPO_QV* obj, QvLong key) {
    if (obj != nullptr && key > 0) obj->AddKey(key);
}
// A value under the key: the key made an object key when above 0, the string written whatever the key.
inline void OptionSetzen(CPO_QV* obj, QvLong key, const std::string& wert) {
    KeySetzen(obj, key);
    obj->AddString(key, wert, true);
}
// A text under an id the catalogue names for the object; an id not above 0 names nothing, and a missing object has
// nowhere to write.
inline void TextUnterId(CPO_QV* obj, QvLong id, const std::string& text) {
    if (obj != nullptr && id > 0) obj->AddString(id, text, true);
}
// A text slot: the id made an object key of the object and its text emptied, under the same conditions.
inline void Textplatz(CPO_QV* obj, QvLong id) {
    if (obj == nullptr || id <= 0) return;
    obj->AddKey(id);
    obj->AddString(id, "", true);
}

}  // namespace zelvaro_rules
