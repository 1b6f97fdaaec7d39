// What the front assemblies of the lines (TARVO, PRAVEL, VESKA) share; their texts go under the ids the assembly
// data names through zelvaro_rules::TextUnterId and Textplatz.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines::front {

// What every front reads first: its maker and program into the pass; returns its top object.
CPO_QV* Herkunft(CPO_QV& front, RunContext& context);
// A long the assembly data names (0 when none).
QvLong Baugruppenwert(CPO_QV& front, const std::string& key);
// The front's kind: its suffix feature.
std::string Suffix(const CPO_QV& front);
// A switch request (the long under the id equal to the value) toggles the front's kind, its suffix, between none
// and the kind; the request is consumed.
void Wechsel(CPO_QV& front, QvLong anfrage, QvLong wert, const std::string& art);
// The front offers the switch under the id to the host's touch tests: object key and contact box.
void Wechselbar(CPO_QV& front, QvLong id);

}  // namespace zelvaro_pipelines::front
