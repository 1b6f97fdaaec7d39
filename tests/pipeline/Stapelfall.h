// A lowboard over two elements of another class and program, stored in a plan or dropped in by the host: the
// stacking hint "53" and the lift the lowboard's pass gives it. Shared by the lowboard lines that lift.
#pragma once

#include <gtest/gtest.h>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

struct Stapelfall {
    const char* name;
    const char* eigen;  // the lowboard's program
    QvLong unten;       // class of the two elements below
    const char* untenProgramm;
    bool einlegen;  // the host drops the lowboard in
    bool hinweis;   // "53" expected
    double hub;     // lift expected
};

// The fixture of the lowboard lines that lift.
class StapelTest : public atrivo::test::MakerSceneTest {
protected:
    // Places the two elements below the lowboard (600 wide each, of the lowboard's depth, side by side from the
    // origin), runs the lowboard once and checks the hint and the lift; the drop state is cleared after.
    static void PruefeStapelung(const Stapelfall& f, CPO_QV* lowboard) {
        for (int i = 0; i < 2; ++i) {
            Place(f.unten).Dim({600, lowboard->GetDimY(), 450}).At({600.0 * i, 0, 0}).Body().Program(f.untenProgramm);
        }
        if (f.einlegen) {
            GetVarGlobalTemp()->SetDouble(HOST_VAR_DROP_IN_DOUBLE, 1.0);
            GetVarGlobalTemp()->SetLong(HOST_VAR_DROP_IN_LONG, 1);
        }
        const double z = lowboard->GetP1w().z;
        Host().Dispatch(lowboard);
        EXPECT_EQ(atrivo::test::Hat(HintsOf(lowboard), "53"), f.hinweis) << f.name;
        EXPECT_NEAR(lowboard->GetP1w().z - z, f.hub, 0.001) << f.name;
        GetVarGlobalTemp()->Clear();
    }
};

}  // namespace pipeline_test
