// Catalogue options on an object. An option (the catalogue's option number) names a property id of the object's
// program, its key, which is 0 or less when the program has none; the option's value is the string under the key.
// A key of 0 or less names nothing: no helper adds it as an object key, writes, empties or removes anything under
// it, and every read under it finds nothing (an empty value, false, or the default handed in). The host itself
// keeps values under any id, 0 included, and a child would inherit a value written there; so a rule writes or
// reads an option's string or key only through these helpers, never through the host's calls directly.
#pragma once

#include <string>

#include "host/ObjKitDll.h"

namespace zelvaro_rules {

// ----- By the option's number --------------------------------------------------------------------------------------

// The option's key; no object key is added.
QvLong OptionsId(CPO_QV* element, QvLong option);
// The option's key, made an object key of the element when above 0.
QvLong OptionsKey(CPO_QV* element, QvLong option);
// True when the element carries the option's key (above 0) as an object key.
bool TraegtOption(CPO_QV* element, QvLong option);

// The option's current value under the key (own or inherited string, else the catalogue default), read plainly.
std::string OptionsWert(CPO_QV* element, QvLong option, QvLong key);
// The same under the option's own key.
std::string OptionsWert(CPO_QV* element, QvLong option);
// The option's value under the key read with the catalogue's default execution (the host's "with default" read);
// "" for a key of 0 or less.
std::string OptionsWertMitVorgabe(CPO_QV* element, QvLong option, QvLong key);
// The same under the option's own key.
std::string OptionsWertMitVorgabe(CPO_QV* element, QvLong option);

// An option kept: its key made an object key and its value read with the default ("" without a key above 0).
std::string OptionBehalten(CPO_QV* element, QvLong option);
// An option kept with its value (read with the default) stored under its key; returns the key. Without a key above
// 0 nothing is stored.
QvLong OptionGespeichert(CPO_QV* element, QvLong option);
// An option emptied: its key made an object key and "" stored under it; returns the key. Without a key above 0
// nothing is stored.
QvLong OptionLeeren(CPO_QV* element, QvLong option);
// The option's object key removed; its string stays. Without a key above 0 nothing is removed.
void OptionsKeyEntfernen(CPO_QV* element, QvLong option);
// The option removed: its object key and its own string. Without a key above 0 nothing is removed.
void OptionEntfernen(CPO_QV* element, QvLong option);

// ----- By the key ------------------------------------------------------------------------------------------------
// A key the catalogue names for the object (an option's key, or an id a rule reads from the catalogue). Each helper
// does nothing for a key of 0 or less or a missing object, and each read then finds nothing.

// True when the key names something.
inline bool KeyGilt(QvLong key) { return key > 0; }
// The key made an object key of the object.
inline void KeySetzen(CPO_QV* obj, QvLong key) {
    if (obj != nullptr && KeyGilt(key)) obj->AddKey(key);
}
// The object key removed; the string under the key stays.
inline void KeyEntfernen(CPO_QV* obj, QvLong key) {
    if (obj != nullptr && KeyGilt(key)) obj->DelKey(key);
}
// True when the object carries the key as an object key.
inline bool TraegtKey(const CPO_QV* obj, QvLong key) { return obj != nullptr && KeyGilt(key) && obj->IfIsKey(key); }
// A value under the key: the key made an object key and the string written.
inline void OptionSetzen(CPO_QV* obj, QvLong key, const std::string& wert) {
    if (obj == nullptr || !KeyGilt(key)) return;
    obj->AddKey(key);
    obj->AddString(key, wert, true);
}
// A text under the key, without making it an object key.
inline void TextUnterId(CPO_QV* obj, QvLong id, const std::string& text) {
    if (obj != nullptr && KeyGilt(id)) obj->AddString(id, text, true);
}
// A text slot: the id made an object key of the object and its text emptied.
inline void Textplatz(CPO_QV* obj, QvLong id) {
    if (obj == nullptr || !KeyGilt(id)) return;
    obj->AddKey(id);
    obj->AddString(id, "", true);
}
// The object's own string under the key removed; its object key stays.
inline void TextEntfernen(CPO_QV* obj, QvLong key) {
    if (obj != nullptr && KeyGilt(key)) obj->DelString(key);
}
// The key removed as an object key and its own string with it.
inline void KeyUndTextEntfernen(CPO_QV* obj, QvLong key) {
    KeyEntfernen(obj, key);
    TextEntfernen(obj, key);
}
// The object's own string under the key (ordinary, else temporary), else the default.
inline std::string TextLokal(const CPO_QV* obj, QvLong key, const std::string& vorgabe = "") {
    return obj != nullptr && KeyGilt(key) ? obj->GetStringLocal(key, vorgabe) : vorgabe;
}
// The string under the key, the object's own or inherited from its parents, else the default.
inline std::string TextGeerbt(const CPO_QV* obj, QvLong key, const std::string& vorgabe = "") {
    return obj != nullptr && KeyGilt(key) ? obj->GetStringGlobal(key, vorgabe, 0) : vorgabe;
}
// True when the object has a string of its own under the key (an empty one too).
inline bool HatText(const CPO_QV* obj, QvLong key) {
    return obj != nullptr && KeyGilt(key) && obj->ExistsStringLocal(key);
}

}  // namespace zelvaro_rules
