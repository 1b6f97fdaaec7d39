// The plates suite's own catalogue (program "PLAT"): the surcharge rows of the plates, frames, containers and
// panels, the switches and texts they read, and the fixture that loads it.
#pragma once

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/ClassIds.h"
#include "tests/support/Fronts.h"

namespace plates_test {

// Property ids of the catalogue options 500, 504, 506, 511, 520, 522, 523 and 630.
inline constexpr QvLong k500 = 7950500;
inline constexpr QvLong k504 = 7950504;
inline constexpr QvLong k506 = 7950506;
inline constexpr QvLong k511 = 7950511;
inline constexpr QvLong k520 = 7950520;
inline constexpr QvLong k522 = 7950522;
inline constexpr QvLong k523 = 7950523;

// Has to match the program key under "options" and the prefix of the table names in kKatalog. An
// object with another program finds none of these rows, which the frame tests use with "LEER".
inline constexpr const char* kProgramm = "PLAT";
// Has to equal the key under "colourPicker" letter for letter, because the execution is stored on
// an object as this text.
inline constexpr const char* kNcs = "NCS S1050-Y90R MATT";

// A range is a lower and an upper bound, and null accepts every value. Where several rows fit, the
// first one counts: at depth 500 both "Gestell" rows fit and the one for 490 to 510 gives
// G600#G700#G600, while depth 380 falls through to G800#G1000. The # separates the articles of one
// frame part. Each article also needs its length in CTP_ZELVARO_GESTELL_LAENGE_DX_D, from which
// the drawings and the centring follow, so a new frame article has to be entered in both places.
inline constexpr const char* kKatalog = R"({
  "manufacturer": "zelvaro",
  "environment": { "pricingRegion": "ch" },
  "options": { "PLAT": { "500": { "id": 7950500 }, "504": { "id": 7950504 }, "506": { "id": 7950506 },
                         "511": { "id": 7950511 }, "520": { "id": 7950520 }, "522": { "id": 7950522 },
                         "523": { "id": 7950523 }, "630": { "id": 7950630 } } },
  "rangeTables": { "PLAT-aufpreise": [
    { "row": "DECKPLATTE", "ranges": [[0, 1000], [0, 600]], "value": "DP1000" },
    { "row": "DECKPLATTE_EMBRIX", "ranges": [null, null], "value": "DPE1" },
    { "row": "DECKPLATTE_U", "ranges": [[0, 1000], null], "value": "DPU1" },
    { "row": "Gestell", "ranges": [null, [490, 510]], "value": "G600#G700#G600" },
    { "row": "Gestell", "ranges": [null, null], "value": "G800#G1000" },
    { "row": "Gestell_1", "ranges": [null, null], "value": "G1000" },
    { "row": "Gestell_2", "ranges": [null, [0, 489]], "value": "G800" },
    { "row": "RTBLENDE", "ranges": [null, null], "value": "RTB1" },
    { "row": "RUECKWANDSPIEGEL", "ranges": [null, null], "value": "RWS1" },
    { "row": "SEITENBLENDE", "ranges": [[690, 710], null], "value": "SB700" },
    { "row": "SEITENBLENDE", "ranges": [[0, 689.9], null], "value": "SB" },
    { "row": "HE", "ranges": [[640, 650], null], "value": "HE6" },
    { "row": "HE", "ranges": [[690, 710], null], "value": "HE7" },
    { "row": "RUECKWAND", "ranges": [null, null], "value": "AP1" } ] },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [
      { "keys": ["DPL_EMBRIX_BLOCK_PROPERTY", "EICHE"], "value": 1 },
      { "keys": ["DPL_EMBRIX_BLOCK_PROPERTY", "NUSS"], "value": 2 },
      { "keys": ["RUECKWAND_KX_RELEVANT", "ART1"], "value": 1 },
      { "keys": ["RUECKWAND_WH_RELEVANT", "ART1"], "value": 1 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["DEFAULT_RUECKWAND_OPTION", ""], "value": "0" } ],
    "CTP_ZELVARO_GESTELL_LAENGE_DX_D": [ { "keys": ["G800", ""], "value": 800 },
                                         { "keys": ["G1000", ""], "value": 1000 },
                                         { "keys": ["G600", ""], "value": 600 },
                                         { "keys": ["G700", ""], "value": 700 } ]
  },
  "tables": { "PLAT-deckplatte-pricegroup": { "keyColumns": 3, "rows": [ ["DPE1", "*", "Standard", "5"] ] } },
  "texts": { "zelvaro-global": { "HINWEISAP_BEARBEITET": "Bearbeitet", "BEARB_2": "Ausschnitt",
                                 "HINWEISAP_VL": "von links", "POSITION": "Pos ", "L": "links", "HE": "Einheit" } },
  "colourPicker": {
    "NCS S1050-Y90R MATT": { "type": "NCS", "properties": ["[QV_AUSF_NCS]MATT", "S1050-Y90R", "MATT"] } }
})";

// Base of the plates tests. The catalogue is loaded anew before each test, after the base fixture
// has set up its scene, and objects built with Make or Element carry the program that leads to it.
class PlateTest : public atrivo::test::FrontSceneTest {
protected:
    void SetUp() override {
        FrontSceneTest::SetUp();
        LoadCatalogue(kKatalog);
    }

    // An object of the class in the catalogue's program.
    static CPO_QV* Make(QvLong classId, QvPoint3 dim, QvPoint3 pos = {}, CPO_QV* parent = nullptr) {
        return Place(classId, parent).Dim(dim).At(pos).Program(kProgramm);
    }
    // An element of the class with a body box, standing at pos.
    static CPO_QV* Element(QvLong classId, QvPoint3 dim, QvPoint3 pos = {}) {
        // Differs from Make in the body box and in taking no parent, so it suits free-standing
        // elements and not parts inside one.
        return Place(classId).Dim(dim).At(pos).Body().Program(kProgramm);
    }
    // The percentages booked on an object; the list is empty when there are none.
    static std::vector<double> Surcharges(const CPO_QV* obj) { return Host().PercentSurcharges(obj); }
};

}  // namespace plates_test
