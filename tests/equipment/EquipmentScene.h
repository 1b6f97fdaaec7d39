// Scenes of the cable equipment of a carcass: property objects under a carcass of the maker, the labels and
// positions they lay, and whether an object carries a contact box of an id.
#pragma once

#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Fronts.h"

namespace atrivo::test {

class EquipmentSceneTest : public FrontSceneTest {
protected:
    // True when the line probe finds a contact box of the id in the middle of the (unrotated) object. The probe
    // stays in the scene: deleting it would start a cycle and take this evaluation's temporaries away.
    static bool HasBox(const CPO_QV* obj, QvLong id) {
        CPO_QV* sonde = Place(kHostPart);
        const QvPoint3 p1 = obj->GetP1w();
        // a short downward probe from just above the middle of the object's top
        const QvPoint3 oben(p1.x + obj->GetDimX() * 0.5, p1.y + obj->GetDimY() * 0.5, p1.z + obj->GetDimZ() + 0.25);
        QvPoint3 hit;
        double laenge = 0.5;
        GetQvMc()->TouchInfoSetFilter(id);
        const CPO_QV* found =
            GetQvMc()->TouchInfoGetIntersectionLineWithPoly(sonde, oben, QvPoint3(0, 0, -1), hit, laenge, 1, "");
        GetQvMc()->TouchInfoFilterReset();
        return found == obj;
    }
    // The object's version text of a position (string 10604), "(none)" without the position.
    static std::string Version(const CPO_QV* parent, QvLong first, QvLong second) {
        const CPO_QV* position = ChildInSlot(parent, first, second);
        return position != nullptr ? position->GetStringLocal(HOST_ID_POSITION_VERSION_TEXT, "") : "(none)";
    }
};

}  // namespace atrivo::test
