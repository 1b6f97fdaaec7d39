// The FALVE masters (sideboard and open element) share one mounting sequence: mounting type and room divider from
// the drop neighbour, base evaluation, neighbour compatibility, room-divider material, carcass offsets, neighbour
// tables and planning group, side panels, the generated top plate, the mounting method, lighting and the outline
// with the side-panel allowance. Each master's row (falve/Falveablauf.cpp) gives the allowance added to the panel
// thickness and the steps it walks in its own order: the sideboard its hole rows, cable cuts, fitting shelves,
// drawer checks and per-front features, the open element its hints, veneer and LED.
#pragma once

#include <array>
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroBase.h"
#include "host/QvBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

namespace falve {

// A master's row: the allowance added to the side-panel thickness for the outline and the sales width.
struct Zeile {
    double zugabe = 0.0;
};

// What the pass reads once: model stem and suffix, construction type, the side-panel option and colour, the
// side-panel colour text as the outline wrote it (its price is added once the panels have charged themselves) and
// the room-divider depth limit.
struct Zustand {
    std::string stamm;
    std::string suffix;
    std::string konstruktion;
    bool fq1 = false;
    QvLong blendenKey = 0;
    std::string blendenfarbe;
    bool blendentextGesetzt = false;
    std::string blendentext;
    double minDyRaumteiler = 0.0;
    double korpusOffset = 0.0;
    bool offenLed = false;  // the open carcass has LED lighting (read with its LED box)
};

}  // namespace falve

// The step table of one FALVE master: its row, by its class id.
template <QvLong klasse>
struct Falveablauf {
    using Zustand = falve::Zustand;
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
template <>
StepTable<C_ZELVARO_MASTERPO, falve::Zustand> Falveablauf<CLASS_FALVE_PO_SIDEBOARD>::Steps<C_ZELVARO_MASTERPO>();
template <>
template <>
StepTable<C_ZELVARO_MASTERPO, falve::Zustand> Falveablauf<CLASS_FALVE_PO_OFFENES_ELEMENT>::Steps<C_ZELVARO_MASTERPO>();

}  // namespace zelvaro_pipelines

namespace zelvaro_pipelines {

// A FALVE front: its code and picture in the sideboard's front table, its texts under the sideboard's front-info
// keys, flap shelves, drawer runners and area, surcharges, push-to-open latch and strut.
struct Falvefrontablauf {
    // What one pass of a front reads once and its later steps use.
    struct Zustand {
        CPO_QV* oben = nullptr;
        std::string planTyp;
        bool fq1 = false;
        std::string funktionen;
        std::string hoehencode;
        QvLong pos = 0;
        QvLong baugruppe = 0;
        bool tuer = false;
        bool topvariante = false;
        bool glas = false;
        QvLong keyF = 0;
        QvLong key629 = 0;
        std::array<QvLong, 4> infoKeys{};
        std::string szene;
        std::string aktuell;
        std::string materialsuffix;
        std::string code;
        std::string grafik;
        double funktionspreis = 0.0;
        double ausfuehrungspreis = 0.0;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_CL, Falvefrontablauf::Zustand> Falvefrontablauf::Steps<C_ZELVARO_CL>();

}  // namespace zelvaro_pipelines
