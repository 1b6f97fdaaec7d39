// What the pieces of the generated top plates share, whichever line lays them: the owner a piece follows, its
// execution kept with the line and the scene, the line's maximum piece length recorded for the line builders, and
// the machining positions of the equipment below a piece ("TOP_PROPERTIES").
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// A piece of a generated top plate. It looks up the execution of its line with the toolbox rule, or with a copy
// of the rule under its own class name.
class Deckplattenstueck : public C_ZELVARO_CL {
public:
    // The execution the piece is to carry under the key (property id of one of its catalogue options).
    virtual std::string GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key);
};

// Where a piece looks for its owner when its own owner table names none in its first cell.
enum class Besitzersuche {
    NurEigene,  // only the piece's own table
    AuchHalter  // then the table of the planning object that holds the piece
};

// The live owner of a piece or assembly on a generated line: the object named in cell (0, 0) of its owner table
// "QV_GENLINEOWNER"; null when none.
CPO_QV* StueckBesitzer(CPO_QV* piece, Besitzersuche suche);

// The pass's owner: found, its manufacturer and program kept in the run context. Without an owner the piece has
// nothing to follow and the pass ends.
StepResult BesitzerFinden(CPO_QV& piece, RunContext& context, Besitzersuche suche, CPO_QV*& besitzer);

// The live owners an owner table names, each once, in the table's order.
std::vector<CPO_QV*> BesitzerIn(CPO_QV* obj);

// The execution the piece carries under the option key: its line's execution, unless the planner changed the
// scene's value of the option since the piece's last pass (its change signature); the scene's value is noted for
// the next pass and, when asked, handed out.
std::string Szenenausfuehrung(Deckplattenstueck& piece, QvLong key, std::string* szene = nullptr);

// The line's maximum piece length and the plate's thickness recorded in the scene for every live owner the
// piece's owner table names.
void MaxLaengeFuerBesitzer(CPO_QV* piece, double maxLaenge, double dicke);

// The piece's body box; in the host's action mode 9 also a contact box of id 0 over the piece.
void StueckKontakt(CPO_QV* piece);

// ----- Price by price group ------------------------------------------------------------------------------------

// What a piece costs by the price group of its execution: the group, the article of the "-aufpreise" row
// "DECKPLATTE_AUFPREIS" by the plate's length (registered with the owner's manufacturer and program), its price in
// that group, and the execution's colour text for the order, followed by the price when it is above 0.
struct Gruppenpreis {
    QvLong gruppe = 0;
    std::string artikel;
    double preis = 0.0;
    std::string farbtext;
};
Gruppenpreis PreisNachGruppe(CPO_QV* piece, const RunContext& context, QvLong key, const std::string& ausfuehrung,
                             double laenge);

// The surcharge position (200, 0) of a piece on a single carcass: the piece's size, the group's article, one of it,
// the price group and the owner. An empty article books a position only when asked.
CPO_QV* EinzelcarcassPosition(CPO_QV* piece, const Gruppenpreis& preis, const CPO_QV* besitzer, bool leerBuchen);

// The surcharge position (100, 0) of a plate priced as a whole: the plate's size at the piece's origin, the
// article, mounted large by the program's limit. A piece's position also carries its price and the top-plate tag
// (7900752); an assembly's carries neither.
CPO_QV* Plattenposition(CPO_QV* piece, const std::string& artikel, double breite, std::optional<double> preis);

// ----- Machining positions ------------------------------------------------------------------------------------

// One machining position: its kind (column 0), where it lies across the plate (column 1) and, when given, in its
// depth (column 2), in millimetres of the piece's frame.
struct Bearbeitung {
    std::string art;
    double quer = 0.0;
    std::optional<double> tiefe{};
};

// The centre of an item below, in the piece's frame: the item's world corner P1 brought into the piece's frame, plus
// half the item's width and depth.
QvPoint3 MitteUnterStueck(const CPO_QV& piece, const CPO_QV& item);

// The machining positions of the pass, in order, as the piece's "TOP_PROPERTIES"; what the last pass wrote goes.
void BearbeitungenSchreiben(CPO_QV* piece, const std::vector<Bearbeitung>& bearbeitungen);

// The rows of the piece's "TOP_PROPERTIES" as written.
std::vector<Bearbeitung> BearbeitungenVon(CPO_QV* piece);

// One order text per machining position on the surcharge position, its place across the plate as the line writes
// it (the caller's format).
void BearbeitungstexteAn(CPO_QV* position, const std::string& manufacturer, const std::vector<Bearbeitung>& zeilen,
                         std::string (*lageText)(double quer));

}  // namespace zelvaro_pipelines
