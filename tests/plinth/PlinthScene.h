// The plinth suite's own catalogue: TARVO plinth heights, "-aufpreise" surcharge rows, article prices, maker texts
// and colour-picker colours, and the fixture that loads it.
#pragma once

#include <string>

#include "tests/support/Scene.h"

namespace plinth_test {

// Property ids of the catalogue options 504 (set-up), 506 (plinth execution) and 568 (connecting foot).
inline constexpr QvLong k504 = 7950504;
inline constexpr QvLong k506 = 7950506;
inline constexpr QvLong k568 = 7950568;

// The test catalogue; without castorLimit it has no highest castor stack, extraSwitches are further rows of
// CTP_ZELVARO_SCHALTERKONSTANTE_L (each ending in a comma).
inline std::string PlinthCatalogue(bool castorLimit = true, const std::string& extraSwitches = "") {
    const std::string limit = castorLimit ? R"("CTP_ZELVARO_MAX_HOEHE_ROLLEN_D": [ { "keys": ["SYSTEM", ""], "value": 1000.0 } ],)" : "";
    return R"({
  "manufacturer": "zelvaro",
  "environment": { "currency": "EUR" },
  "options": { "TARVO": { "504": { "id": 7950504 }, "506": { "id": 7950506, "default": "AM_SW" },
                          "568": { "id": 7950568 } } },
  "switchConstants": {
    "CTP_ZELVARO_SOCKELHOEHE_D": [ { "keys": ["fussgleiter", ""], "value": 25.0 }, { "keys": ["rollen", ""], "value": 50.0 },
                                   { "keys": ["fuesse", ""], "value": 30.0 }, { "keys": ["edgefuss", ""], "value": 130.0 },
                                   { "keys": ["BRIDGE", ""], "value": 185.0 }, { "keys": ["BLADE", ""], "value": 160.0 },
                                   { "keys": ["sockelplatte", ""], "value": 60.0 }, { "keys": ["gestell", ""], "value": 100.0 } ],
    )" + limit + R"(
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ )" + extraSwitches + R"( { "keys": ["fuesse", "AM_FREI"], "value": 1 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["TXL-EDGE", "SOCKEL"], "value": "edgefuss" },
                                         { "keys": ["TXL-GLEIT", "SOCKEL"], "value": "fussgleiter" },
                                         { "keys": ["DORSK-EDGE", "504"], "value": "edgefuss" } ],
    "CTP_ZELVARO_SOCKEL_MOEGLICH_TIEFE_L": [ { "keys": ["sockelplatte", "T45"], "value": 1 },
                                             { "keys": ["gestell", "T45"], "value": 1 } ]
  },
  "rangeTables": { "TARVO-aufpreise": [
    { "row": "fussgleiter", "ranges": [null, null], "value": "FG-KIT" },
    { "row": "rollen", "ranges": [null, null], "value": "RO-KIT" },
    { "row": "rollen_aufpreis", "ranges": [null, null], "value": "RO-AUF" },
    { "row": "fuesse", "ranges": [null, null], "value": "FU-KIT" },
    { "row": "edgefuss", "ranges": [null, null], "value": "ED-KIT" },
    { "row": "AP_Rollen", "ranges": [null, null], "value": "AP-RO" },
    { "row": "AP_Fuesse", "ranges": [null, null], "value": "AP-FU" },
    { "row": "SOCKEL_WUNSCHFARBE", "ranges": [null, null], "value": "SO-WF" },
    { "row": "verbindungsfuss_R", "ranges": [null, null], "value": "VF-R" },
    { "row": "verbindungsfuss_L", "ranges": [null, null], "value": "VF-L" },
    { "row": "verbindungsfuss_LR", "ranges": [null, null], "value": "VF-LR" },
    { "row": "BRIDGE", "ranges": [[0, 1000], null], "value": "BR-SHORT" },
    { "row": "BRIDGE", "ranges": [[1000.5, 5000], null], "value": "BR-LONG" },
    { "row": "BLADE", "ranges": [null, null], "value": "BL-KIT" },
    { "row": "wandaufhaengung_group", "ranges": [null, null, null], "value": "WG" },
    { "row": "wandaufhaengung", "ranges": [null, null, null], "value": "APTW-WA" },
    { "row": "wandaufhaengung_WH_group", "ranges": [null, null, null], "value": "WG_WH" },
    { "row": "wandaufhaengung_WHSTW_group", "ranges": [null, null, null], "value": "WG_WHSTW" },
    { "row": "wandaufhaengung_ST_group", "ranges": [null, null, null], "value": "WG_ST" },
    { "row": "WG", "ranges": [null, null, null], "value": "WG-GRAFIK" },
    { "row": "Sockel", "ranges": [[0, 4000], [0, 999]], "value": "SO-KOMPLETT-1260-450" },
    { "row": "Sockel", "ranges": [[0, 4000], [1000, 1300]], "value": "SO-KURZ" }
  ] },
  "articles": { "TARVO": {
    "AP-RO": { "prices": { "1": 59.0 } }, "SO-WF": { "prices": { "1": 35.0 } },
    "BR-LONG": { "prices": { "1": 300.0 } }, "BR-SHORT": { "prices": { "1": 120.0 } },
    "SO-KOMPLETT-1260-450": { "prices": { "1": 80.0 } }, "APTW-WH-1": { "prices": { "1": 45.5 } },
    "APTW-XX-9": { "prices": { "1": 20.0 } } } },
  "texts": {
    "finish": { "fussgleiter": "Gleiter", "rollen": "Rollen", "fuesse": "Füße", "edgefuss": "Edgefüße",
                "AM_SW": "Schwarz", "7950506#AM_ALU": "Alu gebürstet", "AM_ALU": "Aluminium",
                "[QV_AUSF_NCS]MATT": "NCS matt", "7950506#[QV_AUSF_SIKKENS]": "Sikkens Sockel" },
    "finish-groups": { "7950506": "Sockelfarbe" },
    "zelvaro-global": { "txtOberflaeche": "Oberfläche", "txt_gestapelt": "gestapelt",
                        "txt_wandhaengend": "wandhängend", "txt_JA": "ja", "txt_SO_INC": "inkl. Sockel",
                        "txt_WH_INC": "inkl. Beschlag", "txt_WH_1": "Schiene 1" } },
  "colourPicker": {
    "NCS S1050-Y90R MATT": { "type": "NCS", "properties": ["[QV_AUSF_NCS]MATT", "S1050-Y90R", "MATT"] },
    "SIK AB123456CD": { "type": "SIKKENS", "properties": ["[QV_AUSF_SIKKENS]", "AB123456CD", ""] },
    "RAL 9005": { "type": "RAL", "properties": ["[QV_AUSF_RAL]", "9005", ""] } }
})";
}

class PlinthTest : public atrivo::test::ContactSceneTest {
protected:
    void SetUp() override {
        ContactSceneTest::SetUp();
        LoadCatalogue(PlinthCatalogue());
    }

    // A TARVO element of the class with a body box and this catalogue's black plinth execution.
    static CPO_QV* Tarvo(QvLong classId, QvPoint3 dim, QvPoint3 pos, CPO_QV* parent = nullptr) {
        CPO_QV* e = Element(classId, dim, pos, parent);
        e->AddString(10500, "TARVO", true);
        e->AddString(k506, "AM_SW", true);
        return e;
    }

    // The early and the final pass of a TARVO lowboard's evaluation, the final pass taking the standard set-up
    // as the early pass read it, as the lowboard pipeline hands it on.
    static void BothPasses(CPO_QV* e) {
        ZelvaroSockelvorgabe vorgabe;
        Util().SockeluebertragungTarvo(e, true, false, &vorgabe);
        Util().SockeluebertragungTarvo(e, false, true, &vorgabe);
    }

    static std::string Option504(const CPO_QV* e) { return e->GetStringGlobal(k504, ""); }

    // The article a surcharge position carries for the order ("" when none this evaluation).
    static std::string Article(const CPO_QV* position) {
        return position != nullptr ? position->GetStringLocalTemp(2000, "") : "<none>";
    }
    static std::string Label(const CPO_QV* child) {
        return child != nullptr ? child->GetStringLocal(1000, "") : "<none>";
    }
};

}  // namespace plinth_test
