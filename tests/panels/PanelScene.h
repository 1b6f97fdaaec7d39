// The panel suite's own catalogue: panel carcasses and open carcasses are of program "ZBK", lowboards "VESKA",
// sideboards "FALVE", with the options the panel rules read.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace panels_test {

// Property ids of the catalogue options below.
inline constexpr QvLong kFinishId = 7950500;
inline constexpr QvLong kUnderGlazingId = 7950514;
inline constexpr QvLong kSidePanelId = 7950533;
inline constexpr QvLong kNotBothPanelsId = 7950544;
inline constexpr QvLong kStackPositionId = 7950651;

inline const char* const kCatalogue = R"({
  "manufacturer": "zelvaro",
  "switchConstants": {
    "CTP_ZELVARO_SEITENBLENDE_DX_D": [ { "keys": ["SYSTEM", ""], "value": 6.0 } ],
    "CTP_ZELVARO_KABELKANAL_SUFFIX_S": [ { "keys": ["GLOBAL", "1"], "value": "_KK" } ]
  },
  "options": {
    "ZBK":   { "514": { "id": 7950514 } },
    "VESKA": { "533": { "id": 7950533 }, "544": { "id": 7950544 }, "500": { "id": 7950500 } },
    "FALVE": { "651": { "id": 7950651 } }
  }
})";

class PanelTest : public atrivo::test::ContactSceneTest {
protected:
    void SetUp() override {
        ContactSceneTest::SetUp();
        LoadCatalogue(kCatalogue);
    }

    // A carcass of the panel family of this catalogue's program (long 7900666 set).
    static CPO_QV* Carcass(QvLong classId, QvPoint3 dim, QvPoint3 pos, CPO_QV* parent = nullptr) {
        return Place(classId, parent).Dim(dim).At(pos).Body().Program("ZBK").Long(PID_PANEL_CARCASS, 1);
    }
};

}  // namespace panels_test
