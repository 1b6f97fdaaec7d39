// The TARVO lowboard's and wall unit's blocks of the lowboard pipeline (TarvoLowboard.cpp), the pass state the
// TARVO masters keep beyond the family's, and the masters' tables, whose rows and step lists stand in
// TarvoLowboardablauf.cpp.
#pragma once

#include <string>

#include "frame/ProductClassIds.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardablauf.h"
#include "rules/pipelines/families/lowboard/Lowboardschritte.h"

namespace zelvaro_pipelines::lowboard {

// What a pass of a TARVO master keeps beyond the family's state.
struct TarvoZustand : Zustand {
    // Front codes: F (7900789), G (7900790), H (7900788) and the keys of the front options 501 and 502.
    std::string f, g, h;
    QvLong k1 = 0;
    QvLong k2 = 0;
    bool kl = false;           // a flap front: option 502 is not kept
    std::string option520;     // value of option 520
    QvLong k591 = 0;           // key of option 591 (default finish)
    // Top plate: a plate is laid, a piece spans the element, a glass plate is priced.
    bool platte = false;
    bool voll = false;
    bool glas = false;
    // Equipment found: a placed TV holder, a cable opening, a charger.
    bool tvHalter = false;
    bool kabeloeffnung = false;
    bool ladrix = false;
    // Wall unit: the carcass takes a decor front.
    bool dekor = false;
};

// The element is neither a DORSK element nor a projector element.
inline bool Gewoehnlich(const Zustand& z) { return !z.dorskEigen && !z.projektor; }

// ----- The TARVO lowboard's block ------------------------------------------------------------------------------------

StepResult TarvoSondermasse(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoFrontcodes(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoOptionen(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoFrontregeln(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoStandardausfuehrung(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoFronttyp(Lowboard& e, RunContext& c);
StepResult TarvoStoffklappen(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoStofffront(Lowboard& e, RunContext& c);
StepResult TarvoSoundhinweis(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoSoundmodell(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoDurchlassinfos(Lowboard& e, RunContext& c);
StepResult TarvoDeckplatte(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoDeckplattenstatus(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoSubwoofer(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoTVHalter(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoLadrix(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoLirvan(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoKabelkanal(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoKabeldurchlass(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult TarvoSondermassPruefung(Lowboard& e, RunContext& c);
StepResult TarvoEinlegeboeden(Lowboard& e, RunContext& c);
StepResult TarvoDeckplattenVorwert(Lowboard& e, RunContext& c);
StepResult TarvoAnimation(Lowboard& e, RunContext& c);
StepResult TarvoTxlInfo(Lowboard& e, RunContext& c, TarvoZustand& z);

// ----- The TARVO wall unit's block -----------------------------------------------------------------------------------

StepResult HaengeSondermasse(Lowboard& e, RunContext& c);
StepResult HaengeOptionen(Lowboard& e, RunContext& c);
StepResult HaengeDekorfront(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult HaengeStofffront(Lowboard& e, RunContext& c);
StepResult HaengeSockel(Lowboard& e, RunContext& c);
StepResult HaengeMindesthoehe(Lowboard& e, RunContext& c);
StepResult HaengeDeckplattenbox(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult HaengeDeckplatte(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult HaengeSubwoofer(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult HaengeTVHalter(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult HaengeLadrix(Lowboard& e, RunContext& c, TarvoZustand& z);
StepResult HaengeLirvan(Lowboard& e, RunContext& c);

// How a TARVO element prices the top-plate pieces it owns: a lowboard at the piece's place, with the shortening
// text, the processing table and its limits, within 0.1; a wall unit 10 left of its right edge, with the
// processing texts only, within 0.001.
struct Stueckpreise {
    bool lowboard = true;
    double toleranz = 0.1;
};
StepResult PreiseDeckplattenstuecke(Lowboard& e, RunContext& c, TarvoZustand& z, const Stueckpreise& art);
// The subwoofer hint and text of the openings counted (the text on the target object).
void EinzelnerSubwoofer(Lowboard& e, RunContext& c, QvLong anzahl, const std::string& modell, CPO_QV* ziel);
// The text of a connectivity top unit on the element and its visible sides.
void LirvanText(Lowboard& e, RunContext& c);

}  // namespace zelvaro_pipelines::lowboard

namespace zelvaro_pipelines {

// The TARVO masters keep the TARVO state.
template <>
struct LowboardZustand<CLASS_TARVO_LOWBOARD> {
    using type = lowboard::TarvoZustand;
};
template <>
struct LowboardZustand<CLASS_TARVO_HAENGEELEMENT> {
    using type = lowboard::TarvoZustand;
};

template <>
lowboard::TarvoZustand Lowboardablauf<CLASS_TARVO_LOWBOARD>::Beginn();
template <>
template <>
StepTable<Lowboard, lowboard::TarvoZustand> Lowboardablauf<CLASS_TARVO_LOWBOARD>::Steps<Lowboard>();
template <>
lowboard::TarvoZustand Lowboardablauf<CLASS_TARVO_HAENGEELEMENT>::Beginn();
template <>
template <>
StepTable<Lowboard, lowboard::TarvoZustand> Lowboardablauf<CLASS_TARVO_HAENGEELEMENT>::Steps<Lowboard>();

}  // namespace zelvaro_pipelines
