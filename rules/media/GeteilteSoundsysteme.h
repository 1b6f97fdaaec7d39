// The split sound systems: each model comes as a left and a right part. The parts' names carry a short code, which
// the top object shows as its sound-system suffix.
#pragma once

#include <string>

#include "host/QvMcDLL.h"

namespace zelvaro_rules {

struct GeteiltesModell {
    const char* modell;      // the model code, also the code of its error text
    const char* teilLinks;   // the names of its two parts
    const char* teilRechts;
    const char* kurzcode;    // the short code within those names
};

inline constexpr GeteiltesModell kGeteilteModelle[] = {
    {"QOA2", "Soundsystem_QOA_L", "Soundsystem_QOA_R", "QOA"},
    {"QOA3", "Soundsystem_QOA3_L", "Soundsystem_QOA3_R", "QOA3"},
    {"QOP1", "Soundsystem_QOP1_L", "Soundsystem_QOP1_R", "QOP1"},
};

// The split model a part name belongs to; null for any other text.
inline const GeteiltesModell* ModellDesTeils(const std::string& teil) {
    for (const GeteiltesModell& m : kGeteilteModelle) {
        if (teil == m.teilLinks || teil == m.teilRechts) return &m;
    }
    return nullptr;
}

// The articles of the parts of a split sound system ("SS-210-QOA", "SS-210-QOA3", "SS-210-QOP1").
bool IstGeteiltesSoundsystem(const std::string& artikel);
// A part of a split sound system takes the side its master insert reports (local string 10581) once: a side once
// set is never replaced. Its variant suffix then shows that side.
void SoundseiteUebernehmen(CPO_QV* teil, const CPO_QV* einsatz);

}  // namespace zelvaro_rules
