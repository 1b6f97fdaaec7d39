// Cable-passage scenes on the one scene builder: panel carcasses with their fronts and the drilling property objects
// placed on their sides as the panel carcass places them.
#pragma once

#include <string>
#include <vector>

#include "Scene.h"
#include "frame/ZelvaroPropertyIds.h"

namespace atrivo::test {

class PassageTest : public SceneTest {
protected:
    // A panel carcass of the program with its depth class.
    static CPO_QV* Carcass(const std::string& program, QvPoint3 dim, QvPoint3 pos = {}, const char* depth = "497") {
        return Place(klasse::BLENDENKORPUS).Dim(dim).At(pos).Program(program).Feature("FN_ZELVARO_ELEMENTTIEFE_S", depth);
    }

    // A front infill lying directly in the carcass (the carcass is its fitting), from z with height h.
    static CPO_QV* Front(CPO_QV* carcass, QvLong classId, double z, double h) {
        return Make(classId, {carcass->GetDimX(), 20, h}, {0, 0, z}, carcass);
    }

    // A drilling property object on the side at the raster index, placed as the panel carcass places it.
    static CPO_QV* Passage(CPO_QV* carcass, const std::string& side, QvLong index, QvLong autoKey = 0) {
        const bool wall = side == "L" || side == "R";
        const double dx = carcass->GetDimX();
        const double dz = carcass->GetDimZ();
        QvPoint3 dim = wall ? QvPoint3{19, carcass->GetDimY(), 105} : QvPoint3{315, carcass->GetDimY(), 19};
        QvPoint3 pos = side == "L"   ? QvPoint3{0, 0, dz - 105.0 * index}
                       : side == "R" ? QvPoint3{dx - 19, 0, dz - 105.0 * index}
                       : side == "O" ? QvPoint3{315.0 * (index - 1), 0, dz - 19}
                                     : QvPoint3{315.0 * (index - 1), 0, 0};
        CPO_QV* p = Make(klasse::EIGENSCH_DURCHLASSBOHRUNG, dim, pos, carcass);
        p->AddString(PID_DRILLING_RASTER_CODE, (wall ? "HE" : "BE") + std::to_string(index));
        p->AddLong(PID_DRILLING_RASTER_INDEX, index);
        p->AddString(PID_DRILLING_SIDE, side);
        if (autoKey != 0) p->AddKey(autoKey);
        return p;
    }

    // The passages among them that ask for a drilling.
    static std::vector<CPO_QV*> Requested(const std::vector<CPO_QV*>& passages) {
        std::vector<CPO_QV*> out;
        for (CPO_QV* p : passages) {
            if (p->GetLongLocal(PID_AUTO_PASSAGE_REQUEST, 0) == 1) out.push_back(p);
        }
        return out;
    }
};

}  // namespace atrivo::test
