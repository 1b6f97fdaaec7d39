// The stand lines: the TV stands (QELTA, KRELL, ZANTO, PLOMI), the floor stand NIVRA, the VOMP carcass on its
// set-up type and the hi-fi rack share one step table whose row per class (Staender.def) holds what the shared steps
// read; each class walks its own list of steps (Staenderablauf.cpp). The sound adapter between a stand and a sound
// bar has a table of its own (Soundadapter.cpp).
#pragma once

#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroBase.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

namespace staender {

// A child slot under the stand.
struct Slot {
    QvLong erste = 0;
    QvLong zweite = 0;
};

enum class Modellquelle { Lokal, Geerbt };
enum class Beschriftungsquelle { KonstruktionstypVorModell, Modell };
enum class Glasoption { Keine, Key, KeyUndWert };
enum class Halterwurzel { Staender, Hoechstes };

// A class's row of Staender.def.
struct Zeile {
    Modellquelle modell = Modellquelle::Lokal;
    Beschriftungsquelle beschriftung = Beschriftungsquelle::Modell;
    Slot slot{};
    QvLong suffixOption = 0;
    const char* suffixSchalter = "";
    Glasoption glas = Glasoption::Keine;
    const char* halterVorgabe = "";
    Halterwurzel halterUnter = Halterwurzel::Staender;
};

// What a stand's pass hands from step to step: its row, the model, the label, the construction type and, for the
// VOMP carcass, its set-up type and the height it stands at.
struct Zustand {
    const Zeile* zeile = nullptr;
    std::string modell;
    std::string beschriftung;
    std::string konstruktionstyp;
    std::string aufstellart;
    double aufstellhoehe = 0.0;
};

}  // namespace staender

// The step table of one stand class, by its class id; its row and steps stand in Staenderablauf.cpp.
template <QvLong klasse>
struct Staenderablauf {
    using Zustand = staender::Zustand;
    static Zustand Beginn();
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};

#define ZELVARO_STAENDER(klasse, ...)                                                         \
    template <>                                                                               \
    staender::Zustand Staenderablauf<CLASS_##klasse>::Beginn();                               \
    template <>                                                                               \
    template <>                                                                               \
    StepTable<C_ZELVARO_MASTERPO, staender::Zustand> Staenderablauf<CLASS_##klasse>::Steps<C_ZELVARO_MASTERPO>();
#include "rules/pipelines/stands/Staender.def"
#undef ZELVARO_STAENDER

// The sound adapter on a QELTA or KRELL stand (Soundadapter.cpp).
ZELVARO_BAUTEIL_TABELLE(Soundadapterablauf)

}  // namespace zelvaro_pipelines
