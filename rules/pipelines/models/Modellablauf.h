// The ready-designed models of the DORAN and OEM ranges (ORVIK, SELKA, MUREN, PIRKO, VARNE, TOLKE, KESMO and the
// TV-lift element) share one pipeline: the hit's mounting type during a drop, base evaluation, label text, property
// keys, neighbour tables, the stock-model text cleared, contact boxes, property transfer, the model's class methods
// (colours, plinth, ...), the label child, the carcass height and the children. Each class's row (Modellzeilen.cpp)
// holds its parameters as named fields and lists the steps it walks, in its order; a step the class does not take
// is not in its list.
#pragma once

#include <array>
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroBase.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

namespace modell {

// A child slot under the element.
struct Slot {
    QvLong erste = 0;
    QvLong zweite = 0;
};

// Where the label text comes from: the model number (string 10501) as the element holds it, the model number
// inherited from the parents, or the plan's construction type with the model number as fallback.
enum class Beschriftungsquelle { Modell, ModellGeerbt, KonstruktionstypVorModell };

// The plinth member of a model class (Modellsockel.cpp): the OEM ORVIK and SELKA lowboards, the OEM MUREN and VARNE
// sideboards, the DORAN ORVIK and SELKA lowboards, the DORAN MUREN lowboard, the DORAN VARNE sideboard, the DORAN
// TOLKE lowboard and the DORAN TV-lift element.
enum class Sockelmitglied { OemOrvikSelka, OemMurenVarne, DoranOrvikSelka, DoranMuren, DoranVarne, DoranTolke, DoranLift };

// The top-plate member (Modelldeckplatte.cpp): the OEM sideboards and table, the DORAN VARNE sideboard, the DORAN
// TV-lift element, the DORAN MUREN lowboard and KESMO table.
enum class Deckplattenmitglied { Oem, DoranVarne, DoranLift, DoranMurenKesmo };
// The hinge member (Modellanschlag.cpp): the PIRKO cabinets, the VARNE sideboards, the MUREN models and the lift.
enum class Anschlagmitglied { Pirko, Varne, Muren };
// The LED member (Modellausstattung.cpp): the OEM lowboards and MUREN sideboard, the OEM VARNE sideboard, the DORAN
// ORVIK and SELKA lowboards, the DORAN MUREN lowboard, the DORAN VARNE sideboard.
enum class Ledmitglied { Oem, OemVarne, DoranOrvikSelka, DoranMuren, DoranVarne };
// The stock-model member: the DORAN ORVIK and the DORAN TOLKE lowboard.
enum class Lagermitglied { Orvik, Tolke };
// The TV-holder member: the OEM lowboards, the DORAN ORVIK and the DORAN SELKA lowboard.
enum class TVHaltermitglied { Oem, DoranOrvik, DoranSelka };
// The sound-model member: the DORAN TV-lift element and the DORAN TOLKE lowboard.
enum class Soundmitglied { Lift, Tolke };

// Ids of the contact boxes laid over the element, in the order laid; 0 ends the list.
using Boxen = std::array<QvLong, 3>;

// A model class's parameters of the pipeline's steps.
struct Zeile {
    // After the hit's mounting type was taken over, the class leaves a second trace line under its Run's name.
    bool spurNachTreffer = false;
    Beschriftungsquelle beschriftung = Beschriftungsquelle::Modell;
    Slot beschriftungsslot{10, 0};
    // Faces of the neighbour tables the class fills (1 left, 2 right).
    QvLong nachbarn = 0;
    Boxen kontaktboxen{};
    // Its plinth member, for a class that walks the plinth step.
    Sockelmitglied sockel = Sockelmitglied::OemOrvikSelka;
    // Its members of the further class methods, for a class that walks their steps.
    Deckplattenmitglied deckplatte = Deckplattenmitglied::Oem;
    Anschlagmitglied anschlag = Anschlagmitglied::Muren;
    Ledmitglied led = Ledmitglied::Oem;
    Lagermitglied lager = Lagermitglied::Orvik;
    TVHaltermitglied tvHalter = TVHaltermitglied::Oem;
    Soundmitglied sound = Soundmitglied::Lift;
};

// What a model's pass hands from step to step: its row and the label text.
struct Zustand {
    const Zeile* zeile = nullptr;
    std::string beschriftung;
};

// "<class name>::<method>" of the class, kept for the life of the library, as a traced method of the class reports.
const char* Methodenname(QvLong klasse, const char* methode);

// ----- The pipeline's own steps (Modellablauf.cpp) --------------------------------------------------------------

StepResult AufstellartVomTreffer(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult Beschriftungstext(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult Eigenschaftskeys(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult Nachbarn(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult LagertextLoeschen(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult Modellnummer(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult Kontaktboxen(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult Eigenschaftsuebertragung(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult Beschriftung(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult Korpushoehe(C_ZELVARO_MASTERPO& e, RunContext& c);

// ----- The class methods ------------------------------------------------------------------------------------------

// Colours (Modellfarben.cpp): the five lowboards' members.
StepResult FarbenOrvikOem(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult FarbenSelkaOem(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult FarbenDoranOrvik(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult FarbenDoranSelka(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult FarbenDoranTolke(C_ZELVARO_MASTERPO& e, RunContext& c);

// Plinth and set-up type (Modellsockel.cpp): the member of the class's row; it leaves the set-up type and the
// plinth height in the run context.
StepResult Sockel(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);

// Top plate (Modelldeckplatte.cpp): material, thickness, texture, print text and surcharges by the row's member;
// whether the plate comes mounted.
StepResult Deckplatte(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult DeckplatteMontiert(C_ZELVARO_MASTERPO& e, RunContext& c);

// Hinges, initial height and rear-wall distance (Modellanschlag.cpp).
StepResult FrontAnschlag(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult InitHoehe(C_ZELVARO_MASTERPO& e, RunContext& c);
StepResult Wandabstand(C_ZELVARO_MASTERPO& e, RunContext& c);

// LED, stock model, TV holders and sound model (Modellausstattung.cpp).
StepResult LedAufpreis(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult Lagermodell(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult TVHalter(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);
StepResult Soundmodell(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z);

}  // namespace modell

// The TV on the DORAN TV lift (ModellLiftTV.cpp): its size shown, the recommended size resolved, a size the
// catalogue blocks for the lift marked on the top object.
ZELVARO_BAUTEIL_TABELLE(DoranLiftTVablauf)

// The step table of one model class, by its class id; its row and steps stand in Modellzeilen.cpp.
template <QvLong klasse>
struct Modellablauf {
    using Zustand = modell::Zustand;
    static Zustand Beginn();
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};

#define ZELVARO_MODELLABLAUF(klasse)                                                      \
    template <>                                                                           \
    modell::Zustand Modellablauf<klasse>::Beginn();                                       \
    template <>                                                                           \
    template <>                                                                           \
    StepTable<C_ZELVARO_MASTERPO, modell::Zustand> Modellablauf<klasse>::Steps<C_ZELVARO_MASTERPO>();

ZELVARO_MODELLABLAUF(CLASS_ORVIK_OEM_PO_LOWBOARD)
ZELVARO_MODELLABLAUF(CLASS_SELKA_OEM_PO_LOWBOARD)
ZELVARO_MODELLABLAUF(CLASS_MUREN_OEM_PO_SIDEBOARD)
ZELVARO_MODELLABLAUF(CLASS_PIRKO_OEM_PO_SCHRANK)
ZELVARO_MODELLABLAUF(CLASS_VARNE_OEM_PO_SIDEBOARD)
ZELVARO_MODELLABLAUF(CLASS_KESMO_OEM_PO_TABLE)
ZELVARO_MODELLABLAUF(CLASS_DORAN_ORVIK_PO_LOWBOARD)
ZELVARO_MODELLABLAUF(CLASS_DORAN_SELKA_PO_LOWBOARD)
ZELVARO_MODELLABLAUF(CLASS_DORAN_MUREN_PO_LOWBOARD)
ZELVARO_MODELLABLAUF(CLASS_DORAN_PIRKO_PO_SCHRANK)
ZELVARO_MODELLABLAUF(CLASS_DORAN_VARNE_PO_SIDEBOARD)
ZELVARO_MODELLABLAUF(CLASS_DORAN_LIFTS_ELEMENT)
ZELVARO_MODELLABLAUF(CLASS_DORAN_TOLKE_PO_LOWBOARD)
ZELVARO_MODELLABLAUF(CLASS_DORAN_KESMO_PO_TABLE)

#undef ZELVARO_MODELLABLAUF

}  // namespace zelvaro_pipelines
