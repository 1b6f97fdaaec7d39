// Scenes of front infills: a carcass holding one fitting (a host object with the fitting key) and the infills the
// host places into it, one above the other, each directly in the fitting (so that it is its own master insert).
#pragma once

#include "tests/support/Scene.h"

namespace atrivo::test {

class FrontSceneTest : public MakerSceneTest {
protected:
    // A carcass of the program with a fitting over its whole height.
    void Carcass(QvPoint3 dim, const std::string& program = "KORP") {
        m_carcass = Place(klasse::KORPUS).Dim(dim).Program(program);
        m_fitting = Place(kHostPart, m_carcass).Dim(dim);
        m_fitting->AddKey(HOST_KEY_FITTING);
    }
    // The same in a scene of its own: the scene forgotten, its maker named again.
    void FreshCarcass(QvPoint3 dim, const std::string& program = "KORP") {
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        Carcass(dim, program);
    }
    // An infill of the class in the fitting from bottom z, of that height.
    CPO_QV* Infill(QvLong classId, double z, double height, double width = 630) {
        return Place(classId, m_fitting).Dim({width, 20, height}).At({0, 0, z});
    }
    // The host evaluates the object in an event of its own.
    static void Evaluate(CPO_QV* obj) { Host().RunEvent(obj); }
    // The text the child in the slot shows (string 1000), "(none)" when there is no child.
    static std::string Label(const CPO_QV* parent, QvLong first, QvLong second) {
        const CPO_QV* child = ChildInSlot(parent, first, second);
        return child != nullptr ? child->GetStringLocal(HOST_ID_LABEL, "") : "(none)";
    }
    // The article a surcharge position books in this evaluation, "(none)" when there is no such position or it
    // books nothing now.
    static std::string Booked(const CPO_QV* parent, QvLong first, QvLong second) {
        const CPO_QV* position = ChildInSlot(parent, first, second);
        return position != nullptr ? position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "(none)") : "(none)";
    }

    CPO_QV* m_carcass = nullptr;
    CPO_QV* m_fitting = nullptr;
};

}  // namespace atrivo::test
