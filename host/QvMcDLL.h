// The host's object model: the planning object CPO_QV, the application object CQvMc and the search lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CQvLevelOneCore.h"
#include "QvBase.h"
#include "QvMcInterfaces.h"

struct CPO_QV_Data;  // stand-in private state of a planning object
class CGenLines;
class CQvCollisionInfo;
class CGraphicObject;
class CPolyline;

class ATRIVO_API CPO_QV : public IPO_QV {
public:
    CPO_QV();
    CPO_QV(const CPO_QV&) = delete;
    CPO_QV& operator=(const CPO_QV&) = delete;

    // Virtual operations in the order of the host's virtual table.
    ~CPO_QV() override;
    virtual void Run();
    virtual void OnMouseLButtonDown();
    virtual bool SetActionMove(QvLong code, bool flag);
    virtual QvLong EvaluateData4Print(CQvExportViewData* view, double m[4][4]);
    virtual bool SetAlignByDrop(QvLong code, double m[4][4]);
    virtual void AnimationStateChanged(QvLong state);
    virtual bool SetActionRotate(QvLong code, bool flag);
    virtual bool RunDropAction(QvLong polyCode);
    virtual bool SetAlignByDropPlacerType();
    virtual void PostSetAlignByDrop();

    // Identity.
    QvLong m_lClassID = 0;
    QvLong GetClassID() const { return m_lClassID; }
    void SetTypeText(const std::string& t);
    std::string GetTypeText() const;
    void SetManufacturerName(const std::string& m);
    std::string GetManufacturerName() const;
    std::string GetGUID() const;
    std::string GetLOName() const;

    // Object keys.
    void AddKey(QvLong key);
    void DelKey(QvLong key);
    bool IfIsKey(QvLong key) const;

    // Long properties.
    void AddLong(QvLong id, QvLong v, bool b = true);
    QvLong GetLongLocal(QvLong id, QvLong def = 0) const;
    QvLong GetLongGlobal(QvLong id, QvLong def = 0, QvLong level = 0) const;
    bool ExistsLongLocal(QvLong id) const;
    bool ExistsLong(QvLong id) const;
    void DelLong(QvLong id);
    void AddLongTemp(QvLong id, QvLong v);
    QvLong GetLongLocalTemp(QvLong id, QvLong def = 0) const;
    void DelLongTemp(QvLong id);

    // Double properties.
    void AddDouble(QvLong id, double v, bool b = true);
    double GetDoubleLocal(QvLong id, double def = 0.0) const;
    double GetDoubleGlobal(QvLong id, double def = 0.0, QvLong level = 0) const;
    bool ExistsDoubleLocal(QvLong id) const;
    void DelDouble(QvLong id);
    void AddDoubleTemp(QvLong id, double v);
    double GetDoubleLocalTemp(QvLong id, double def = 0.0) const;
    void DelDoubleTemp(QvLong id);

    // String properties.
    void AddString(QvLong id, const std::string& v, bool b = true);
    std::string GetStringLocal(QvLong id, const std::string& def = "") const;
    // A read with an empty default of an id no object holds is answered here, without a call: scene-wide scans read
    // a string of every object, and mostly no object holds it.
    std::string GetStringGlobal(QvLong id, const std::string& def = "", QvLong level = 0) const {
        if (def.empty() && s_stringHolders[StringBucket(id)] == 0) {
#ifndef NDEBUG
            CheckNoStringHeld(id);
#endif
            return std::string();
        }
        return GetStringGlobalHeld(id, def, level);
    }
    bool ExistsStringLocal(QvLong id) const;
    void DelString(QvLong id);
    void AddStringTemp(QvLong id, const std::string& v);
    std::string GetStringLocalTemp(QvLong id, const std::string& def = "") const;
    void DelStringTemp(QvLong id);

    // Features by key text.
    std::string F_GS(std::string_view key, const std::string& def, QvLong level = 0, bool b1 = false,
                     bool b2 = false) const;
    QvLong F_GL(std::string_view key, QvLong def, QvLong level = 0, bool b1 = false, bool b2 = false) const;
    double F_GD(std::string_view key, double def, QvLong level = 0, bool b1 = false, bool b2 = false) const;
    void F_SS(std::string_view key, const std::string& v);
    void F_SL(std::string_view key, QvLong v);
    void F_SD(std::string_view key, double v);
    void FeatureDelFeature(std::string_view key);
    bool FeatureExistsFeatureLocal(std::string_view key) const;
    CQvFeatureManagement* FeatureGetFM();

    // Geometry.
    double GetDimX() const;
    double GetDimY() const;
    double GetDimZ() const;
    void SetDimX(double v);
    void SetDimY(double v);
    void SetDimZ(double v);
    void SetDim(double x, double y, double z);
    double GetPosX() const;
    double GetPosY() const;
    double GetPosZ() const;
    void SetPos(double x, double y, double z);
    void SetPos(const QvPoint3& p);
    void SetPosX(double v);
    void SetPosY(double v);
    void SetPosZ(double v);
    double GetRotX() const;
    double GetRotY() const;
    double GetRotZ() const;
    void SetRotX(double v);
    void SetRotY(double v);
    void SetRotZ(double v);
    void SetRot(double a, double b, double c);
    void MovePOLeftRight(double d);
    void MovePOFrontBack(double d);
    void MovePOTopDown(double d);
    QvPoint3 GetP1() const;
    QvPoint3 GetP2() const;
    QvPoint3 GetP3() const;
    QvPoint3 GetP4() const;
    QvPoint3 GetP5() const;
    QvPoint3 GetP6() const;
    QvPoint3 GetP7() const;
    QvPoint3 GetP8() const;
    QvPoint3 GetP1w() const;
    QvPoint3 GetP2w() const;
    QvPoint3 GetP3w() const;
    QvPoint3 GetP4w() const;
    QvPoint3 GetP5w() const;
    QvPoint3 GetP6w() const;
    QvPoint3 GetP7w() const;
    QvPoint3 GetP8w() const;
    double m_Matrix[4][4];
    const double (&GetMatrix() const)[4][4] { return m_Matrix; }
    double m_dDragTravel = 0.0;
    double m_dDragTravelMin = 0.0;
    double m_dDragTravelMax = 0.0;

    // Tree, evaluation, tables.
    CPO_QV* GetParentLO() const;
    CPO_QV* GetPOFromLO() const;
    QvLong GetChildCount() const;
    CPO_QV* GetChild(QvLong i) const;
    bool LinkedPO_IsThisPOLinked() const;
    CTableContainerString* GetTableContainer();
    CTableContainer* GetTableContainerNumbered();
    void ChildRun(QvLong = 0);
    void HSRun(QvLong = 0);
    void HSChildRun(QvLong = 0);
    QvLong RunCounterGetRunCounterThisSession() const;
    QvLong RunCounterGetCount() const;
    void RedBoxAddEntry(const std::string& code);
    void SetDeleteThisLoNextRunFromParentOrCheckToDo(bool on);
    void InitGrafic() {}
    void ResetContactPolys();
    static void _SetQvMcIntern(CQvMc* mc);

    // Stand-in private state; the plug-in never touches it.
    CPO_QV_Data* StandInData() const { return m_pData.get(); }
    // Stand-in private: how many string entries (ordinary and temporary) the objects hold, summed over the ids of each
    // bucket, kept by the stand-in as strings come and go.
    static constexpr unsigned kStringBucketBits = 10;
    static std::size_t StringBucket(QvLong id) {
        return static_cast<std::uint32_t>(id) * 2654435761U >> (32 - kStringBucketBits);
    }
    static std::int32_t s_stringHolders[std::size_t{1} << kStringBucketBits];

    // The object's own drawing (host-owned, never null).
    CGraphicObject* GetGraphicObject();

    // Generated-line requests of this object (host list, never null) and its collision information.
    CGenLines* GetGenLines();
    CQvCollisionInfo* CollisionGetCollsionInfo();
    // The object's outline (host-owned): the plug-in clears and refills it; the stand-in only keeps it.
    CPolyline& GetPolyline();

private:
    // The inherited read when some object holds an id of the id's bucket or the default is not empty.
    std::string GetStringGlobalHeld(QvLong id, const std::string& def, QvLong level) const;
#ifndef NDEBUG
    // Checked builds prove an empty answer of GetStringGlobal against the read of every level up to the root.
    void CheckNoStringHeld(QvLong id) const;
#endif

    std::unique_ptr<CPO_QV_Data> m_pData;
};

// A polygon of points in the frame of the object it belongs to (an outline, a face under the pointer).
// CalcNormal is the unit normal of the first three vertices by the right-hand rule, (0, 0, 0) when there are
// fewer than three or they lie on one line; the width, flag and extra arguments of AddVertex are the host's and
// not used.
class ATRIVO_API CPolyline {
public:
    void AddVertex(const QvPoint3& p, double width = 0.0, bool flag = false, double extra = 0.0,
                   const void* reserved = nullptr);
    void Reset() { m_vertices.clear(); }
    QvLong GetVertexCount() const { return static_cast<QvLong>(m_vertices.size()); }
    // The vertex; (0, 0, 0) outside the range.
    QvPoint3 GetVertex(QvLong i) const;
    QvPoint3 CalcNormal() const;

private:
    std::vector<QvPoint3> m_vertices;
};

// A face of the object under the pointer, with the code the host's drop actions know it by.
class ATRIVO_API CPickPoly : public CPolyline {
public:
    QvLong m_lPolyCode = 0;
};

// A text element of a printed view: placed by three points in the frame of the object matrix it was added with;
// its size value is the host's.
class ATRIVO_API CGraphicText {
public:
    void SetSize(double size) { m_dSize = size; }

    // Driver side: what the element holds.
    double m_Matrix[4][4] = {};
    QvPoint3 m_p1, m_p2, m_p3;
    std::string m_text;
    QvLong m_lCode = 0;
    QvLong m_lLineStyle = 0;
    double m_dSize = 0.0;
};

// A linear dimension of a printed view: eight points in the frame of its object matrix (the host reads seven),
// its text and line style.
struct ATRIVO_API CGraphicDimLinear {
    double m_Matrix[4][4] = {};
    QvPoint3 m_q[8];
    std::string m_text;
    QvLong m_lFlag = 0;
    QvLong m_lLineStyle = 0;
};

// The drawing an object carries (texts placed by three points in the object's frame), and the drawing a printed
// view is built on (texts and linear dimensions, each with the object matrix of the object that added it).
class ATRIVO_API CGraphicObject {
public:
    explicit CGraphicObject(CPO_QV* owner) : m_owner(owner) {}
    // Removes everything drawn on the object.
    void Reset();
    // Draws the text from p1 along p2, upright towards p3; the code and the line style are the host's.
    void AddText(const QvPoint3& p1, const QvPoint3& p2, const QvPoint3& p3, const std::string& text, QvLong code,
                 QvLong lineStyle);
    // Print form: adds a text element to the view (an empty text too) and returns it; the host keeps it.
    CGraphicText* AddText(double m[4][4], const QvPoint3& p1, const QvPoint3& p2, const QvPoint3& p3,
                          const std::string& text, QvLong code, QvLong lineStyle);
    // Print form: adds a linear dimension between the points q1 to q7 with its text; q8 is kept as passed and plays
    // no part in the view.
    void AddDimLinear(double m[4][4], const QvPoint3& q1, const QvPoint3& q2, const QvPoint3& q3, const QvPoint3& q4,
                      const QvPoint3& q5, const QvPoint3& q6, const QvPoint3& q7, const QvPoint3& q8,
                      const std::string& text, QvLong flag, QvLong lineStyle);

    // Driver side: the elements of a printed view, in the order added.
    const std::deque<CGraphicText>& PrintTexts() const { return m_texts; }
    const std::vector<CGraphicDimLinear>& PrintDimensions() const { return m_dims; }

private:
    CPO_QV* m_owner;
    std::deque<CGraphicText> m_texts;
    std::vector<CGraphicDimLinear> m_dims;
};

// What the host hands an object that adds to a printed view: the view's kind (50 front view, 10 plan view) and
// the drawing of the view.
class ATRIVO_API CQvExportViewData {
public:
    QvLong m_lViewType = 0;
    CGraphicObject* m_pGraphicObject = nullptr;
};

// Ordered list of found objects.
class ATRIVO_API CSearchLOList {
public:
    CSearchLOList();
    virtual ~CSearchLOList();
    // First virtual after the destructor; the stand-in only records the call ("CSearchLOList::Refresh").
    virtual void Refresh();

    void SearchKey(CPO_QV* root, QvLong key, QvLong depth);
    void SearchKeyRecursivDown(QvLong key, CPO_QV* root, bool b1 = false, bool b2 = false);
    QvLong GetLOCount() const { return static_cast<QvLong>(m_items.size()); }
    // Null outside the list; read once per found object by scene-wide scans, so it costs no call.
    CPO_QV* GetLO(QvLong i) const {
        return i >= 0 && i < GetLOCount() ? m_items[static_cast<std::size_t>(i)] : nullptr;
    }
    bool IsLoInListByGuid(const std::string& guid) const;

    // Driver side: list maintenance (marked list, buffers).
    void Clear() { m_items.clear(); }
    void Append(CPO_QV* o) { m_items.push_back(o); }
    void Remove(CPO_QV* o);

private:
    std::vector<CPO_QV*> m_items;
};

class ATRIVO_API CSelectionSet {
public:
    bool IsLoInList(CPO_QV* o) const;
    void Clear() { m_items.clear(); }
    void Append(CPO_QV* o) { m_items.push_back(o); }
    void Remove(CPO_QV* o);

private:
    std::vector<CPO_QV*> m_items;
};

// The application's list of objects found by distance; the plug-in only resets it.
class ATRIVO_API CSearchLODistanceList {
public:
    void Reset() { m_items.clear(); }
    QvLong GetLOCount() const { return static_cast<QvLong>(m_items.size()); }

private:
    std::vector<CPO_QV*> m_items;
};

struct CQvMc_Data;  // stand-in private state of the application object

// The application object.
class ATRIVO_API CQvMc {
public:
    CQvMc();
    ~CQvMc();
    CQvMc(const CQvMc&) = delete;
    CQvMc& operator=(const CQvMc&) = delete;

    CPO_QV* PointerGetScenePointer();
    CPO_QV* PointerGetGenerierteileContainerPointer();
    CPO_QV* CreateOrGetChildLO(QvLong first, QvLong second, CPO_QV* parent, QvLong kind, const std::string& name,
                               const void* reserved = nullptr);
    CPO_QV* SearchLObyGuid(const std::string& guid, QvLong scope = -1);

    // Touch queries: which contact polygons of other objects touch a rectangle of an object.
    // TouchInfoSetFilter makes {id} (and next, when not 0) the polygon ids that count; TouchInfoFilterAddFilter adds
    // one; TouchInfoFilterReset empties the filter, and an empty filter lets every polygon count.
    void TouchInfoSetFilter(QvLong id, QvLong next = 0);
    void TouchInfoFilterReset();
    void TouchInfoFilterAddFilter(QvLong id);
    // Probes the rectangle a + s(b - a) + t(c - a), s and t in [0, 1], given in obj's own frame; keeps the contacts
    // as the last probe and returns their number. mode, p and s are the host's and not used.
    QvLong TouchInfoGetRectangleInfo(CPO_QV* obj, const QvPoint3& a, const QvPoint3& b, const QvPoint3& c, QvLong mode,
                                     const char* p = nullptr, const std::string& s = "");
    // Empties the table and writes one row per contact of the last probe.
    void TouchInfoGetRectangleContactdataToTable(CQxStringDataTable* table);
    // Ray probe from start along dir (both in obj's own frame) against the filtered contact polygons of other
    // objects (obj, its descendants and its ancestors never count; a box counts where the ray enters it, so a box
    // the ray starts inside is not met): the nearest object met within length, or null. On a hit, hit is the
    // point met (obj's frame) and length its distance. nearest and s are the host's and not used.
    CPO_QV* TouchInfoGetIntersectionLineWithPoly(CPO_QV* obj, const QvPoint3& start, const QvPoint3& dir, QvPoint3& hit,
                                                 double& length, QvLong nearest, const std::string& s);

    QvLong GetEditionMode();
    QvLong GetActionMode();

    // The id of the line style of that name in the scope: the same id for the same name, 1, 2, ... in order of
    // first request.
    QvLong LineStyleGetLineStyleByName(const std::string& name, const std::string& scope);

    // Pick and drop state of the current event, as the driver set it: the object under the mouse, the pick point
    // in that object's own frame, the pick codes, and whether an object is being dropped in this cycle.
    CPO_QV* PickCurrentHitPO();
    QvPoint3 PickGetPickPointLocal();
    QvLong PickGetPickCodeNormal();
    QvLong PickGetPickCodeCurrent();
    bool IsLOinDropInBuffer(CPO_QV* obj);
    // Whether the object is in the host's pick-drag buffer (being dragged by its pick).
    bool IsPOinPickDrackPOBuffer(CPO_QV* obj);

    // Pick state of a handle drag, as the driver set it: the face under the pointer (null when none), the selected
    // object (null when none or once it is deleted), the pointer's pick ray through the world (from the camera's
    // eye through the pointer), the camera, and the world points where the drag began and where the pointer is now
    // on the drag plane.
    CPickPoly* PickCurrentHitPolyline();
    CPO_QV* PickSelectedPO();
    QvPoint3 GetWorldPickPoint1();
    QvPoint3 GetWorldPickPoint2();
    QvPoint3* GetCamEyePointPointer();
    QvPoint3* GetCamDestPointer();
    QvPoint3 m_DragStartPoint;
    QvPoint3 m_DragCurrentPoint;

    CSearchLOList* GetMarkedPOListPointer();
    CSelectionSet* GetSsMoveRotPointer();
    CSearchLODistanceList* GetSearchLODistanceListPointer();

    // Volume probe: the box p1 + s(p2 - p1) + t(p3 - p1), s and t in [0, 1], swept by depth along the unit normal
    // (p2 - p1) x (p3 - p1), with the points taken as world points (the callers carry them into the world with
    // the object's matrix first); obj is the probing object. Objects whose filtered contact polygons
    // overlap the box by more than 0.01 mm in each of its three directions are found (merely touching is not
    // enough); obj and its descendants never count. Objects whose deletion is under way but which still stand in
    // the scene are found as well, by the GUID they had. The table is emptied and gets one row per object found
    // (column 0 its GUID), in scene-walk order; the result is their number. mode, the double, the text and the
    // flag are the host's and not used.
    QvLong TouchGetVolumeInfo(const QvPoint3& p1, const QvPoint3& p2, const QvPoint3& p3, double depth, QvLong mode,
                              CQxStringDataTable* table, CPO_QV* obj, double d, const std::string& s, bool flag);

    // Order production announces that the plan's range is being created; the stand-in records the call and does
    // nothing else. Result: 1.
    QvLong RangeInCreate();

    CQvMc_Data* StandInData() const { return m_pData.get(); }

private:
    std::unique_ptr<CQvMc_Data> m_pData;
};

ATRIVO_API CQvMc* GetQvMc();
ATRIVO_API void _SetQvMc(CQvMc* mc);

// The host's global temporary variables: values by id, one store per type (a long, a double and a text may share
// an id). A read of an id the store of that type lacks gives the default; DelVar removes the id from all three.
// They survive evaluation cycles and are forgotten when the stand-in resets its scene.
class ATRIVO_API CVars {
public:
    QvLong GetLong(QvLong id, QvLong def) const;
    double GetDouble(QvLong id, double def) const;
    std::string GetString(QvLong id, const std::string& def) const;
    void SetLong(QvLong id, QvLong v);
    void SetDouble(QvLong id, double v);
    void SetString(QvLong id, const std::string& v);
    void DelVar(QvLong id);

    // Driver side: forget every variable.
    void Clear();

private:
    std::map<QvLong, QvLong> m_longs;
    std::map<QvLong, double> m_doubles;
    std::map<QvLong, std::string> m_strings;
};

ATRIVO_API CVars* GetVarGlobalTemp();

// The plan's current data as the dealer document prints it (opaque to the plug-in).
class ATRIVO_API CPlanungsIstDaten {};
ATRIVO_API CPlanungsIstDaten* GetPlanungsIstDaten();

// The dealer document of a plan. Print records the call (with the numbers and the flag) and writes no file; the
// stand-in's result: 1.
class ATRIVO_API CPrintDealerPdf {
public:
    QvLong Print(CPlanungsIstDaten* data, QvLong a, QvLong b, QvLong c, QvLong d, bool flag);
};
ATRIVO_API CPrintDealerPdf* GetPrintDealerPdf();
// The host's global numbered tables: 20002 holds the position numbers of the order (0 GUID, 2 position number,
// 3 sub-position, "00" = none) while order production runs or when a plan gives it. Never null.
ATRIVO_API CTableContainer* GetVarGlobalTableContainer();
