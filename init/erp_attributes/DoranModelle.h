// What the dispatchers of the DORAN and OEM models share (Doran.cpp): the current object when it is one of a
// dispatcher's model classes, the values the model pipeline left on it, and the attribute handed on.
#pragma once

#include <initializer_list>
#include <string>

#include "host/QvMcDLL.h"

namespace zelvaro_init::doran {

// The current object of the walk when it carries one of the class keys (tried in the order given); null otherwise.
CPO_QV* ModellObjekt(CSearchLOList& objects, QvLong index, std::initializer_list<QvLong> klassen);
// True when the object carries the class key.
bool IstKlasse(const CPO_QV* object, std::initializer_list<QvLong> klassen);
// The value of the model's execution (its option number).
std::string Ausfuehrung(CPO_QV* object, QvLong option);
// The colour code the model's colours left (string 7900888), "" when none.
std::string Farbcode(const CPO_QV* object);
// The colour as its colour system writes it (a picker colour's description and code; an ordinary colour itself).
std::string Ncs(CPO_QV* object, const std::string& colour);
// The set-up type the plinth left (string 7900880), "" when the object has none.
std::string Aufstellart(const CPO_QV* object);
// The door function of a carcass with revolving doors: "DT-" and the hinge side; "" for one without.
std::string Tuerfunktion(const CPO_QV* object);
// A long feature that is 1.
bool Gesetzt(const CPO_QV* object, const std::string& feature);
// A stock model of the article (the catalogue lets the article be one and the pass left its stock text), or a
// member of a DORSK group: such an object gets its attributes elsewhere.
bool LagerOderDorsk(CPO_QV* object, const std::string& article);
// True when the object has a text of its own under the option's property id.
bool HatOptionstext(CPO_QV* object, QvLong option);
// The attribute handed to the object's ERP variable (an empty value is dropped there).
void Put(CPO_QV* object, const std::string& groupId, const std::string& key, const std::string& value);

}  // namespace zelvaro_init::doran
