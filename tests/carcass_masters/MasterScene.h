// The plain carcass masters' own catalogue: the options they read, plinth heights for the plinth board and the
// frame allowed at every depth, and colour-picker colours; and the fixture that loads it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/Scene.h"

namespace carcass_masters_test {

// Property ids of the catalogue options 500 (finish), 502 (front), 504 (set-up type) and 505 (sound system).
inline constexpr QvLong k500 = 7950500;
inline constexpr QvLong k502 = 7950502;
inline constexpr QvLong k504 = 7950504;
inline constexpr QvLong k505 = 7950505;

inline constexpr const char* kProgramm = "KORP";

inline constexpr const char* kKatalog = R"({
  "manufacturer": "zelvaro",
  "environment": { "currency": "EUR" },
  "options": { "KORP": { "500": { "id": 7950500 }, "502": { "id": 7950502 }, "504": { "id": 7950504 },
                         "505": { "id": 7950505 } } },
  "switchConstants": {
    "CTP_ZELVARO_SOCKELHOEHE_D": [ { "keys": ["sockelplatte", ""], "value": 60.0 },
                                   { "keys": ["gestell", ""], "value": 100.0 } ],
    "CTP_ZELVARO_SOCKEL_MOEGLICH_TIEFE_L": [ { "keys": ["sockelplatte", ""], "value": 1 },
                                             { "keys": ["gestell", ""], "value": 1 } ]
  },
  "colourPicker": {
    "NCS S1050-Y90R MATT": { "type": "NCS", "properties": ["[QV_AUSF_NCS]MATT", "S1050-Y90R", "MATT"] },
    "SIK AB123456CD": { "type": "SIKKENS", "properties": ["[QV_AUSF_SIKKENS]", "AB123456CD", ""] },
    "RAL 9005": { "type": "RAL", "properties": ["[QV_AUSF_RAL]", "9005", ""] },
    "OHNE EIGENSCHAFT": { "type": "NCS", "properties": ["", "S0500-N", ""] } }
})";

class MasterTest : public atrivo::test::MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogue(kKatalog);
    }

    // A master of the class in the catalogue's program, with a body, its bottom at the height z.
    static CPO_QV* Master(QvLong classId, double z = 0.0, CPO_QV* parent = nullptr,
                          QvPoint3 dim = {1000, 400, 600}) {
        return Place(classId, parent).Dim(dim).At({0, 0, z}).Body().Program(kProgramm);
    }

    // The label (string 1000) of the child in the slot; "(none)" without the child.
    static std::string Label(const CPO_QV* parent, QvLong first, QvLong second) {
        const CPO_QV* child = ChildInSlot(parent, first, second);
        return child != nullptr ? child->GetStringLocal(HOST_ID_LABEL, "") : "(none)";
    }
    static std::vector<double> Surcharges(const CPO_QV* obj) { return Host().PercentSurcharges(obj); }
};

}  // namespace carcass_masters_test
