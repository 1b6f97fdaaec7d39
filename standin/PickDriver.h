// Driver interface of the stand-in host, picking and drag side: the pick, drop and drag state a mouse event leaves,
// and the drop and drag events themselves.
#pragma once

#include <vector>

#include "host/QvBase.h"
#include "host/QvMcDLL.h"

namespace atrivo {

// One mouse step of a handle drag: how the pointer moved and what lies under it.
struct DragStep {
    QvPoint3 move;             // the pointer's movement on the drag plane in this step, world millimetres
    double gearFirst = 1.0;    // the two mouse-gear values of the step (ClTools::CalcMouseGear)
    double gearSecond = 1.0;
    double rotation = 0.0;     // degrees the host's SetActionRotate turns by in this step
    CPO_QV* hit = nullptr;     // the object under the pointer (null = none)
    QvPoint3 pickPointLocal;   // the pick point on it, in its own frame
    bool hasFace = false;      // a face of the hit lies under the pointer ...
    QvLong faceCode = 0;       // ... with this polyline code
};

// What the host holds for a whole handle drag besides the steps.
struct DragGesture {
    QvLong pickCode = 3000;      // the dragged handle (CQvMc::PickGetPickCodeNormal and ...Current)
    bool flag = false;           // SetActionMove's second argument
    bool hasDownPoint = false;   // where the mouse went down, in the object's own frame; without one the middle
    QvPoint3 downPoint;          // of its front face (DimX / 2, 0, DimZ / 2)
    double travelMin = -100000.0;  // limits of the drag travel
    double travelMax = 100000.0;
    std::vector<CPO_QV*> marked;   // marked together with the dragged object
    CPO_QV* selected = nullptr;    // the selected object (CQvMc::PickSelectedPO)
    QvPoint3 cameraEye = {0.0, -5000.0, 5000.0};
    QvPoint3 cameraTarget = {0.0, 0.0, 0.0};
};

class ATRIVO_API PickDriver {
public:
    // Pick and drop state, as a mouse event leaves it (CQvMc::PickCurrentHitPO, PickGetPickPointLocal,
    // PickGetPickCodeNormal, PickGetPickCodeCurrent; CClAlignAndDrop::SetAlignByDrop_GetCurrentHitPo; the drop side
    // in global temporary long 50). Each stays until set again or the scene is reset.
    // The object under the mouse, also the hit of a drop (null = none).
    void SetPickHit(CPO_QV* hit);
    // The pick point in the hit's own frame.
    void SetPickPointLocal(const QvPoint3& point);
    void SetPickCodes(QvLong normal, QvLong current);
    // The drop side (4 left of the hit, 8 right of it, 16 on top of it, 32 below it).
    void SetDropSide(QvLong side);
    // The objects in the host's pick-drag buffer (CQvMc::IsPOinPickDrackPOBuffer); stays until set again or the
    // scene is reset.
    void SetPickDragBuffer(const std::vector<CPO_QV*>& objects);
    // Driver "drop" event, a partial cycle: sets hit, drop side and pick point as above, puts the dropped object
    // into the drop-in buffer and gives it long 21220 := 1, calls its SetAlignByDrop(code, matrix) with a copy of
    // its object-to-world matrix, then takes long 21220 and the buffer entry away again before the cycle ends.
    // Returns what SetAlignByDrop returned (false when it threw, which is reported to the trace log).
    bool Drop(CPO_QV* dropped, CPO_QV* hit, QvLong side, const QvPoint3& pickPointLocal, QvLong code = 0);
    // The same with the element released at a world point, turned releaseRotZ degrees about Z: SetAlignByDrop gets
    // the matrix of that pose instead of the element's own (the host's standard drop puts the element there).
    bool Drop(CPO_QV* dropped, CPO_QV* hit, QvLong side, const QvPoint3& pickPointLocal, QvLong code,
              const QvPoint3& releaseAt, double releaseRotZ);

    // Pick state of a drag beyond the drop's (CQvMc::PickCurrentHitPolyline, PickSelectedPO, GetWorldPickPoint1
    // and 2, GetCamEyePointPointer, GetCamDestPointer; ClTools::CalcMouseGear). Each stays until set again or the
    // scene is reset.
    // The face of the hit under the pointer, with its polyline code and vertices (the hit's frame).
    void SetPickFace(QvLong polyCode, const std::vector<QvPoint3>& vertices = {});
    void ClearPickFace();
    void SetPickSelected(CPO_QV* selected);
    void SetPickRay(const QvPoint3& first, const QvPoint3& second);
    void SetCamera(const QvPoint3& eye, const QvPoint3& target);
    void SetMouseGear(double first, double second);
    // Rotation (degrees) of the current rotate-drag step, applied by the host's SetActionRotate; default 0.
    void SetDragRotationStep(double degrees);
    // Driver "drag" event, a partial cycle. Mouse down: the object becomes the hit with the down point as pick
    // point, the pick codes are motion.pickCode, the marked list holds the object and motion.marked, the camera is
    // set, the drag start and current point are the down point in the world, the grab offset is the start point
    // less the object's position, the object's drag travel is 0 within the gesture's limits; then its
    // OnMouseLButtonDown. Each step: the current drag point moves by step.move, the pick ray runs from the
    // camera's eye through it, the step's mouse gear, rotation, hit, pick point and face are set (no hit and no
    // face unless the step names them); then SetActionMove(motion.pickCode, motion.flag). The steps stop when the
    // object is deleted. Returns SetActionMove's result per step (false when it threw, which is reported to the
    // trace log like an exception of OnMouseLButtonDown).
    std::vector<bool> Drag(CPO_QV* obj, const DragGesture& motion, const std::vector<DragStep>& steps);
    // The same with default settings for the handle of that pick code.
    std::vector<bool> Drag(CPO_QV* obj, QvLong pickCode, const std::vector<DragStep>& steps);

protected:
    PickDriver() = default;
    ~PickDriver() = default;
};

}  // namespace atrivo
