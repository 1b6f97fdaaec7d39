// The shared steps of the maker's ranges.
#include "rules/pipelines/families/ranges/Bereichsschritte.h"

namespace zelvaro_pipelines::bereiche {

namespace {

// The neighbour tables the ranges fill: left, right, above and below.
constexpr QvLong kNachbarnAlleSeiten = 15;

}  // namespace

StepResult Nachbarn(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->CheckNeighboursAndWriteToTable(&e, kNachbarnAlleSeiten);
    return StepResult::Weiter;
}

StepResult Seitenblenden(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->SetzeSeitenblendenVeska(&e);
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::bereiche
