// The host's object toolkit: the planning-object base classes CPO_CL and CPO_MASTERPO, the catalogue
// information centre, the tool object and the feature manager.
//
// Tool classes declare their operations static, so that both call styles (ClTools::X(...) and
// GetClTools()->X(...)) compile; instance members live on the singleton returned by the getter.
#pragma once

#include <string>
#include <vector>

#include "CQvLevelOneCore.h"
#include "QvBase.h"
#include "QvMcDLL.h"

// Host component base class.
class ATRIVO_API CPO_CL : public CPO_QV {
public:
    CPO_CL();
    ~CPO_CL() override;
    // Host base evaluation; no observable effect in the stand-in (a test switch can make it throw).
    void Run() override;
};

// Host master (planning object) base class.
class ATRIVO_API CPO_MASTERPO : public CPO_CL {
public:
    CPO_MASTERPO();
    ~CPO_MASTERPO() override;
    void Run() override;
    bool SetAlignByDrop(QvLong code, double m[4][4]) override;
    // Keeps the pick point of the mouse-down event (given in the frame of the object under the mouse) in this
    // object's own frame; GetLocalPickPointMouseOnLButtonDown gives it back ((0, 0, 0) before the first).
    void OnMouseLButtonDown() override;
    QvPoint3 GetLocalPickPointMouseOnLButtonDown() const;

private:
    QvPoint3 m_MouseDownPick;
};

// Read-only view on one object's features.
class ATRIVO_API CQvFeatureManagement {
public:
    explicit CQvFeatureManagement(CPO_QV* owner) : m_pOwner(owner) {}
    std::string GetFeatureString(const std::string& key, const std::string& def);

private:
    CPO_QV* m_pOwner;
};

// Catalogue information centre: answers from the catalogue data of the object's manufacturer.
class ATRIVO_API CQvInfoCenter {
public:
    static void ApTable_WriteInfoValuesToVariableIndex(CPO_QV* obj, QvLong a, QvLong b, QvLong c);
    static std::string BereichTableGetInfoValue(CPO_QV* obj, const std::string& suffix, double v,
                                                const std::string& rowA, const std::string& rowB, QvLong flag);
    static std::string CtpTableGetInfoValue(CPO_QV* obj, const std::string& key, const std::string& def,
                                            const std::string& rowA, const std::string& rowB, bool flag);
    static std::string CtpTableGetInfoValue(CPO_QV* obj, const std::string& key, const char* def,
                                            const std::string& rowA, const std::string& rowB, bool flag) {
        return CtpTableGetInfoValue(obj, key, std::string(def), rowA, rowB, flag);
    }
    static QvLong CtpTableGetInfoValue(CPO_QV* obj, const std::string& key, QvLong def, const std::string& rowA,
                                       const std::string& rowB, bool flag);
    // The collected order of the latest collection: table 0 lists the order blocks (0 manufacturer, 2 program),
    // table k + 1 the lines of block k (0 position number, 1 GUID, 2 article). Never null.
    static CTableContainer* GetErpCollectTableContainer();
    static double CtpTableGetInfoValue(CPO_QV* obj, const std::string& key, double def, const std::string& rowA,
                                       const std::string& rowB, bool flag);
    static QvLong ProgInfoGetInfoValue(const std::string& manuf, const std::string& prog, const std::string& key,
                                       QvLong def, QvLong mode);
    static std::string ProgInfoGetInfoValue(const std::string& manuf, const std::string& prog,
                                            const std::string& key, const std::string& def, QvLong mode);
    static double ApTableGetInfoValue(const std::string& manuf, const std::string& prog, const std::string& article,
                                      const std::string& variant, const std::string& key, double def, QvLong mode,
                                      QvLong flag, CPO_QV* obj, const std::string& text, QvLong index);
    static std::string ApTableGetInfoValue(const std::string& manuf, const std::string& prog,
                                           const std::string& article, const std::string& variant,
                                           const std::string& key, const std::string& def, QvLong mode, QvLong flag,
                                           CPO_QV* obj, const std::string& text, QvLong index);
    static std::string KantoKantoDVersionGetAtrivoVersion(QvLong = 0);
    // The dealer information table (rows: kind, branch, manufacturer, variable, value), null when the catalogues
    // give none; the branch number of the installation.
    static CQxStringDataTable* KantoDealerInfoTableGet();
    static QvLong KantoDealerInfoGetFilialeId();
    // The programs planned in the scene: the table is emptied, then one row (0 manufacturer, 1 program) per pair
    // of the scene's product objects in scene-walk order, each pair once. A null table is ignored.
    static void ProgInfoGetPlannedPrograms(CQxStringDataTable* table);

    // Program tables of the catalogue ("tables" section). By name: the maker table of that name in the
    // manufacturer's catalogue; by program and suffix: the table named program + suffix. Null when the catalogue
    // or the table is missing. The table stays valid while the catalogue is loaded; the remaining arguments
    // (caller and line included) are the host's diagnostics and not used.
    static CQxStringDataTable* ProgTableGet(const std::string& name, const std::string& manuf, QvLong a,
                                            const std::string& text1, QvLong b, bool flag, const std::string& text2);
    static CQxStringDataTable* ProgTableGet(const std::string& program, const std::string& manuf,
                                            const std::string& suffix, const std::string& caller, QvLong line);
    // The object's assembly record: the plan's value for the object, else the catalogue model record of its
    // inherited program and model. A numeric id is looked up as its decimal text. The value is converted to the
    // default's type; a missing value gives the default. The trailing long is the host's and not used.
    static std::string BgApDataTableGetInfoValue(CPO_QV* obj, const std::string& key, const std::string& def,
                                                 QvLong mode);
    static std::string BgApDataTableGetInfoValue(CPO_QV* obj, const std::string& key, const char* def, QvLong mode) {
        return BgApDataTableGetInfoValue(obj, key, std::string(def), mode);
    }
    static QvLong BgApDataTableGetInfoValue(CPO_QV* obj, const std::string& key, QvLong def, QvLong mode);
    static double BgApDataTableGetInfoValue(CPO_QV* obj, const std::string& key, double def, QvLong mode);
    static std::string BgApDataTableGetInfoValue(CPO_QV* obj, QvLong id, const std::string& def, QvLong mode);
    static std::string BgApDataTableGetInfoValue(CPO_QV* obj, QvLong id, const char* def, QvLong mode) {
        return BgApDataTableGetInfoValue(obj, id, std::string(def), mode);
    }
    static QvLong BgApDataTableGetInfoValue(CPO_QV* obj, QvLong id, QvLong def, QvLong mode);
    static double BgApDataTableGetInfoValue(CPO_QV* obj, QvLong id, double def, QvLong mode);
    // Range tables with two and three measures: the table is the object's program + suffix; the first row whose
    // row key equals row and whose first two (three) ranges hold the measures in order, bounds inclusive within
    // 0.001, a null range holding any value; "" when none.
    static std::string ZweiBereicheTableGetInfoValue(CPO_QV* obj, const std::string& suffix, const std::string& row,
                                                     const double& v1, const double& v2);
    static std::string DreiBereicheTableGetInfoValue(CPO_QV* obj, const std::string& suffix, const std::string& row,
                                                     const double& v1, const double& v2, const double& v3);
    // Query table program + table: the first row whose key cells (the table's keyColumns leading cells) equal the
    // search values k1, k2, ... in order, a "*" cell matching any value; its cell resultColumn places after the
    // keys. "" when the catalogue, the table, a matching row or that cell is missing. The two flags are the host's
    // and not used.
    static std::string QueryTableGetInfoValue(CPO_QV* obj, const std::string& table, bool b1, bool b2,
                                              QvLong resultColumn, const std::string& k1,
                                              const std::string& k2 = "", const std::string& k3 = "",
                                              const std::string& k4 = "", const std::string& k5 = "",
                                              const std::string& k6 = "", const std::string& k7 = "",
                                              const std::string& k8 = "", const std::string& k9 = "",
                                              const std::string& k10 = "", const std::string& k11 = "",
                                              const std::string& k12 = "", const std::string& k13 = "",
                                              const std::string& k14 = "", const std::string& k15 = "",
                                              const std::string& k16 = "", const std::string& k17 = "",
                                              const std::string& k18 = "", const std::string& k19 = "",
                                              const std::string& k20 = "", const std::string& k21 = "",
                                              const std::string& k22 = "", const std::string& k23 = "",
                                              const std::string& k24 = "", const std::string& k25 = "",
                                              const std::string& k26 = "", const std::string& k27 = "",
                                              const std::string& k28 = "", const std::string& k29 = "",
                                              const std::string& k30 = "");
    // The same query without an object: the table program + table of the manufacturer's catalogue, the search
    // values each followed by its comparison mode (the host's; values compare exactly).
    static std::string QueryTableGetInfoValue(const std::string& manuf, const std::string& program,
                                              const std::string& table, bool b1, bool b2, QvLong resultColumn,
                                              const std::string& k1, QvLong m1 = 2, const std::string& k2 = "",
                                              QvLong m2 = 2, const std::string& k3 = "", QvLong m3 = 2,
                                              const std::string& k4 = "", QvLong m4 = 2, const std::string& k5 = "",
                                              QvLong m5 = 2);
    // The same query table: out := the cell resultColumn places after the keys of every row whose key cells match
    // k1, k2 (as above), in file order; out is emptied first. The two flags are the host's and not used.
    static void QueryTableGetInfoList(CPO_QV* obj, const std::string& table, CQvVectorString& out, bool b1, bool b2,
                                      QvLong resultColumn, const std::string& k1, const std::string& k2 = "");
    // A text of the maker's text directory: directory without regard to case, key exact; "" when missing. The
    // catalogue of the manufacturer named is asked first, then every loaded catalogue in name order; the prefix
    // is the host's and not used.
    static std::string GetTextFromManufacturerDirectory(const std::string& prefix, const std::string& key,
                                                        const std::string& directory, const std::string& manuf);
    // An info text of the program (the catalogue's "infoTexts": program -> id -> text); "" when missing. The long
    // is the host's and not used.
    static std::string GetText(const std::string& id, QvLong, const std::string& manuf, const std::string& prog);
    // Makes the article the current article (manufacturer, program, article); nothing else.
    static void SetArtikel(const std::string& manuf, const std::string& prog, const std::string& article,
                           const std::string& variant = "");
    // The price of its own article argument in the price group: in the current article's program of the current
    // article's manufacturer first, else in the first program (in name order) of any catalogue that lists the
    // article. An empty or unknown article, or one without that price group, costs 0.0. The texts and the
    // position data are the host's and not used.
    static double ArtikelInfoGetPrice(QvLong group, const std::string& text1, const std::string& article,
                                      const std::string& text2, const void* posData, const std::string& text3);
    // The price group of a colour in the program: the catalogue's "priceGroups" (program, colour, group); 1 for a
    // colour it does not name. The third text is the host's and not used.
    static QvLong ProgInfoGetPriceGroup(const std::string& manuf, const std::string& prog, const std::string& text,
                                        const std::string& colour);
    // The currency of the environment ("EUR").
    static std::string GetCurrentCurrency();
    // The pricing region of the current plan as the environment gives it ("de"); the two texts are the host's and
    // not used.
    static std::string GetCurrentPricing(const std::string& text1, const std::string& text2);
    // The language of the planner's user interface as the environment gives it ("de").
    static std::string GetCurrentLanguage();
    // A base-table column of the current article (the last SetArtikel): its value as the catalogue's "base" member
    // of that article in that program gives it, else the default.
    static double ArtikelInfoBaseTabelGetDouble(QvLong column, double def);
};

ATRIVO_API CQvInfoCenter* GetQvInfoCenter();

// Tool object.
class ATRIVO_API ClTools {
public:
    // Highest ancestor-or-self below the root derived from CPO_MASTERPO (the combination master inside a
    // combination); null for roots and chains without one.
    static CPO_QV* SearchHighestPo(CPO_QV* obj, QvLong a = 1, bool b = false, bool c = false, bool d = false);
    static QvLong GetAusfKey_Von_VI_Mit_DaModellNr(CPO_QV* obj, QvLong option, bool b1, bool b2);
    static QvLong GetAusfKey_With_DaModellNr(CPO_QV* obj, QvLong option);
    static std::string GetAusf_Von_VI_Mit_DaModellNr(CPO_QV* obj, QvLong option, QvLong& key, bool b1, bool b2,
                                                     const std::string& text, bool b3);
    static CPO_QV* PointerGetVerwaltungsObjekt();
    static std::string GetManufacturerFromLo(CPO_QV* obj, QvLong);

    // Handle drag. The two mouse-gear values of the current drag step (set by the driver; 1.0 and 1.0 until set).
    static void CalcMouseGear(CPO_QV* obj, double& first, double& second);
    // Moves every other marked object by (dX, dY, dZ) in the world and turns it by dRotZ degrees about its origin;
    // obj itself and its descendants (which move with it) stay.
    static void MoveMarkedPOs(CPO_QV* obj, double dX, double dY, double dZ, double dRotZ);
    // Keeps each other marked object's origin in obj's frame and its rotation about Z relative to obj's;
    // LoadMarkedPOsRelation puts each of them (still alive) back there relative to where obj is now. A later
    // save replaces the earlier one.
    static void SaveMarkedPOsRelation(CPO_QV* obj);
    static void LoadMarkedPOsRelation(CPO_QV* obj);
    // The world grid of the object's program: step = program setting "GRID_Z_WORLD" (read as a number); a step
    // above 0 rounds v to it (RoundRaster) and gives true; otherwise v stays and the result is false. The flag
    // and the table are the host's and not used.
    static bool GetGridValue_fromProgInfoTable_basedOnWorldCoordinates(CPO_QV* obj, double& v, bool flag,
                                                                       CQxStringDataTable* table);

    // The fitting of a front infill: its nearest ancestor carrying the host key 100030, else its parent. The
    // fitting master insert: the infill or its ancestor that lies directly in that fitting, else the infill itself.
    static CPO_QV* GetFittingPointer(CPO_QV* obj);
    static CPO_QV* GetFittingMasterInsertPointer(CPO_QV* obj);

    // Where the drag point lies relative to the dragged object's position: set by the driver when the mouse goes
    // down on the object (drag start point less the object's position).
    QvPoint3 m_GrabOffset;

    // Generated pieces: out := the GUIDs of the objects of the class in the generated-parts tree whose table
    // "QV_GENLINE_PART_OWNER" lists the owner, in the container's walk order (out is emptied first).
    static void SearchIfIsGenlineOwnerQW(CPO_QV* owner, CQvVectorString& out, QvLong classId);
    // ERP module: appends an additional article text line to the object (empty lines kept, order kept). The line
    // is withdrawn at the next dispatch of the object whose Run added it (the object itself outside any Run).
    static void ErpPelmarPutAdditonalArticleText(CPO_QV* obj, const std::string& text, const void* reserved = nullptr);
    // ERP module: percentage surcharges on the object's own price. Set adds one (recorded with its author and
    // withdrawn at the author's next dispatch, like the text lines); Reset removes all of the object's, whoever set
    // them. The texts are the host's and not used.
    static void ErpPelmarProzentualerAufschlagReset(CPO_QV* obj);
    static void ErpPelmarProzentualerAufschlagSet(CPO_QV* obj, double percent, const std::string& text1,
                                                  const std::string& text2);
    // ERP module: an ERP variable of the object, kept in its numbered table 400 (0 name, 1 value); a name already
    // there gets the new value in place. Returns 1; the long is the host's and not used.
    static QvLong ErpPelmarPutVariable(CPO_QV* obj, const std::string& name, const std::string& value, QvLong mode);
    // ERP module: the number of the dealer collect table of (manufacturer, program) in the latest collection:
    // k + 1 for its order block k, 0 when there is none.
    static QvLong ErpPelmarDealerCollectTableIndexGet(const std::string& manuf, const std::string& program);
    // ERP module: collects the order from the scene tree anew (the information centre's collect tables and the
    // scene root's table 150). Returns 1; the arguments are the host's and not used.
    static QvLong ErpPelmarCollectAll(bool b1, bool b2, const std::string& text, QvLong mode);
    // An automatic position of the collected order (a line no planning object carries): a row of the scene's
    // table 150 (0 program, 1 quantity, 2 article, 3 "", 29 origin, 35 manufacturer) and a line of the order block
    // (manufacturer, program), created when missing, priced from the catalogue in price group 1. The remaining
    // arguments are the host's; the result is "".
    static std::string ErpPelmarZubehoerMoebelprogAutomatischEintragen(
        const std::string& manuf, const std::string& program, const std::string& program2, const std::string& origin,
        const std::string& article, double quantity, double d1, double d2, double d3, const std::string& t1,
        const std::string& t2, const std::string& t3, const std::string& t4, const std::string& t5,
        const std::string& t6, const std::string& t7, QvLong l1, const std::string& textA, const std::string& textB,
        const std::string& t8, const std::string& t9, CQvVectorString& shared, const std::string& t10);
    // The family of an option value in the program's properties: the catalogue's "families" section, program,
    // then the option's property id (as decimal text), then the value; "" when any is missing. The flag and the
    // trailing number are the host's and not used.
    static std::string GetAusfFamilie_VonProgproperties(const std::string& manuf, const std::string& program,
                                                        QvLong id, const std::string& value, bool flag, QvLong mode);
    // Dissolves the pre-configured combination the object belongs to: the children of its parent of class 30012
    // move to the scene root keeping their world pose, and that parent is flagged for deletion. An object without
    // such a parent changes nothing. The call is recorded for the driver; the text, number and flags are the
    // host's and not used.
    static void VzDelete(CPO_QV* obj, const std::string& text, QvLong number, bool b1, bool b2);
    // Property transfer: the object's property under the id takes part in the host's transfer of properties to an
    // element of the class that replaces it. Recorded for the driver, no further effect.
    static void SetElementRelevantToPropTransfer(CPO_QV* obj, QvLong id, QvLong classId);
    // The host's set-up of a maker's data for this session. Recorded for the driver, no further effect.
    static void DoAllInitStuffForManufacturer(const std::string& manuf, QvLong mode, const std::string& text);
    // Colour picker: a value the catalogue's "colourPicker" section names (in any loaded catalogue) is a picker
    // value; its properties list is [picker property, colour code, surface, ...] and its type the colour system.
    // Other values: false, an empty list and "".
    static bool CheckIfIsColorPickerValue(const std::string& value);
    static void GetColorPickerPropertys(CQvVectorString& out, const std::string& value, bool flag);
    static std::string GetColorPickerType(const std::string& value);

    // The host's hinge change of the single front of a door or flap carcass: the front is hung on the side handed
    // over in the object's string 10529 (read inherited), and the object's own string 10529 then reports that side
    // as handed over ("" when none was). A side handed over again leaves the front where it is, so the side stays
    // the same from run to run. The number is the host's and not used; the call is recorded for the driver with
    // the handed-over text and the number.
    static void FrontAnschlagWechselEinzelFront(CPO_QV* obj, QvLong mode);
};

ATRIVO_API ClTools* GetClTools();

// Contact polygons of planning objects (what the touch queries of CQvMc find). The stand-in keeps each polygon
// with its id and its box in the object's own frame; the trailing flags are stored and not interpreted. A polygon
// made with an id in one dispatch replaces the object's polygons of that id from earlier dispatches (see
// QvMcDLL.h).
class ATRIVO_API CClPolygonHelper {
public:
    // Body box from (x, y, z) with the sizes (dx, dy, dz) under the id (10 is the contact type elements find
    // each other by).
    static void MakeContactpolyQuader11(CPO_QV* obj, double x, double y, double z, double dx, double dy, double dz,
                                        QvLong id, QvLong flags, bool b1, bool b2);
    // Box from (x, y, z) with the sizes (dx, dy, dz) under the id.
    static void PPQuader11(CPO_QV* obj, double x, double y, double z, double dx, double dy, double dz, QvLong id,
                           QvLong flags, bool b, QvLong kind, QvLong extra);
    // Box over the whole object under the id; it follows the object's dimensions.
    static void PPQuader11(CPO_QV* obj, QvLong id, QvLong flags, bool b, QvLong kind, QvLong extra);
    // Contact box from (x, y, z) with the sizes (dx, dy, dz); the flag is the host's.
    static void MOQuader02(CPO_QV* obj, double x, double y, double z, double dx, double dy, double dz, bool b);
    // Body box from (x, y, z) with the sizes (dx, dy, dz) under the id; the flag is the host's.
    static void PPQuader12(CPO_QV* obj, double x, double y, double z, double dx, double dy, double dz, QvLong id,
                           bool b);
    // Box through the eight corner points p1 to p8 (the object's own frame) under the id; the type is the host's.
    static void PPQuader02(CPO_QV* obj, const QvPoint3& p1, const QvPoint3& p2, const QvPoint3& p3,
                           const QvPoint3& p4, const QvPoint3& p5, const QvPoint3& p6, const QvPoint3& p7,
                           const QvPoint3& p8, QvLong id, QvLong type);
    // Face polygon over the four corners (the object's own frame) under the id; the flags and the six trailing
    // pointers are the host's.
    static void MakeContactPoly(CPO_QV* obj, QvLong flags, QvLong id, const QvPoint3& a, const QvPoint3& b,
                                const QvPoint3& c, const QvPoint3& d, const void* r1 = nullptr,
                                const void* r2 = nullptr, const void* r3 = nullptr, const void* r4 = nullptr,
                                const void* r5 = nullptr, const void* r6 = nullptr);
    // True when an object lies under the pointer and it is not obj; out := the pick point in that object's own
    // frame. The matrix and the flag are the host's and not used.
    static bool ClPickCurrentHitPO(CPO_QV* obj, double m[4][4], QvPoint3& out, bool flag);
};

ATRIVO_API CClPolygonHelper* GetClPolygonHelper();

// Drop operations. The stand-in keeps the current drop hit (set by the driver, see standin/StandIn.h).
class ATRIVO_API CClAlignAndDrop {
public:
    // The hit of the current drop event, the same with or without the dropped object; null when there is none.
    static CPO_QV* SetAlignByDrop_GetCurrentHitPo(CPO_QV* dropped = nullptr);
    // The host's standard drop: the element's world pose becomes the matrix's (its origin at the matrix's
    // translation, its rotation about Z that of the matrix; the X and Y rotations stay). True; the code is the
    // host's and not used. The element is not evaluated. (A driver switch makes this and the wall-unit drop
    // refuse: false, nothing placed.)
    static bool SetAlignByDrop_Masterpo(CPO_QV* dropped, QvLong code, double m[4][4]);
    // The wall-unit drop: as the standard drop, keeping the element's current world height.
    static bool SetAlignByDropHaengeelement(CPO_QV* dropped, QvLong code, double m[4][4]);
    // The drop by an align table of the dropped element's catalogue ("alignTables", name without regard to
    // case): the first row whose hit model matches the hit's inherited string 10501 and whose dropped model the
    // element's ("*" matches any) puts the element's origin at the hit's matrix · the row's offset and turns it
    // about Z to the hit's world rotation plus the row's rotZ; true. No hit, no such table or no matching row:
    // false, nothing placed. The code, the matrix, the number, the two texts and the two trailing longs are the
    // host's and not used.
    static bool SetAlignByDropWithPositionFromAlignTable(CPO_QV* dropped, QvLong code, double m[4][4], QvLong kind,
                                                         const std::string& table, const std::string& text1,
                                                         const std::string& text2, QvLong flag, QvLong index);
};

ATRIVO_API CClAlignAndDrop* GetClAlignAndDrop();

// A raster of positions: from a start, the added steps one after the other, repeated, up to an end.
class ATRIVO_API CQvRaster {
public:
    CQvRaster();
    ~CQvRaster();
    void AddValue(double step);
    // The positions from, from + s1, from + s1 + s2, ... (the steps in the order added, repeated) that do not
    // exceed to; out := the lowest of them at or above v - 0.001, to when there is none (also without a positive
    // step, from being then the only position). Returns out.
    double GetLowest(double from, double to, double v, double& out);
    // The host's raster mode; the stand-in keeps it and does not use it.
    QvLong m_lRasterMode = 0;

private:
    std::vector<double> m_steps;
};

// A generated line described by its points: the record a rule fills and adds to an owner's list of generated
// lines. The plain members are the host's fields; Reset zeroes them and empties the poly id and manufacturer.
class ATRIVO_API CGenLine {
public:
    CGenLine() { Reset(); }
    void Reset();
    void SetPolyIdGuid(const std::string& polyId) { m_polyId = polyId; }
    void SetManufacturer(const std::string& manufacturer) { m_manufacturer = manufacturer; }
    const std::string& GetPolyIdGuid() const { return m_polyId; }
    const std::string& GetManufacturer() const { return m_manufacturer; }

    CPO_QV* m_pOwner;  // the object on whose behalf the line is made
    double m_dDepth;
    double m_dHeight;
    QvLong m_lClassID;  // class of the line object
    QvPoint3 m_P[3];    // start, end and direction point, in the frame of the owner whose list holds the line
    QvLong m_lFlags[5];
    double m_dOffsets[6];

private:
    std::string m_polyId;
    std::string m_manufacturer;
};

// The generated lines an object asks the host for: requests by catalogue line key and records.
class ATRIVO_API CGenLines {
public:
    explicit CGenLines(CPO_QV* owner = nullptr) : m_owner(owner) {}

    // A request by catalogue line key, with the line parameters the owner carried when it was made: the stretch
    // along the owner's width (own doubles FN_ZELVARO_DPL_OFFSET_LI_L and _RE_L, else 0 and the width) and the
    // maximum piece length (own FN_ZELVARO_DPL_MAXLENGTH_D, 0 = none).
    struct KeyRequest {
        std::string key;
        std::string value;
        double stretchStart = 0.0;
        double stretchEnd = 0.0;
        double maxLength = 0.0;
    };

    // Forgets every request of both kinds; the line objects made from them go at the next expansion.
    void Reset();
    void Add(const CGenLine& line);

    // Stand-in side.
    void AddKeyRequest(const KeyRequest& request);
    const std::vector<KeyRequest>& KeyRequests() const { return m_keyRequests; }
    const std::vector<CGenLine>& Records() const { return m_records; }
    bool Empty() const { return m_keyRequests.empty() && m_records.empty(); }

private:
    CPO_QV* m_owner;  // the object whose requests these are
    std::vector<KeyRequest> m_keyRequests;
    std::vector<CGenLine> m_records;
};

class ATRIVO_API ClGenTools {
public:
    // Asks for one generated line of the catalogue line type key for the owner (see CGenLines::KeyRequest).
    static void AddGenlineByKey(CPO_QV* owner, const std::string& key, const std::string& value);
};

// Whether an object's body overlaps another's.
class ATRIVO_API CQvCollisionInfo {
public:
    explicit CQvCollisionInfo(const CPO_QV* owner) : m_pOwner(owner) {}
    // True when a box polygon of the object overlaps a box polygon of an object that is neither its ancestor nor
    // its descendant by more than 0.01 mm along each world axis (the boxes' world extents are compared).
    bool HasCollision() const;

private:
    const CPO_QV* m_pOwner;
};

// The host's cabinet-form view of an object: named corner points of its box, in the object's own frame.
class ATRIVO_API CQvCabFormTools {
public:
    explicit CQvCabFormTools(CPO_QV* obj) : m_pObj(obj) {}
    // Corner P4, left at the back on the floor of the box.
    QvPoint3 GetLeftLowerBack() const;
    // Corner P8, left at the back at the top.
    QvPoint3 GetLeftUpperBack() const;
    // Corner P3, right at the back on the floor.
    QvPoint3 GetRightLowerBack() const;

private:
    CPO_QV* m_pObj;
};

// The host's basic tools: surcharge positions of an object.
class ATRIVO_API CQVBasicTools {
public:
    // The surcharge position (kind 30010) of the article under the object, created or found again; null for a
    // null object.
    static CPO_QV* ErzeugeAufpreis(CPO_QV* obj, const std::string& article, QvLong group, QvLong kind, double value,
                                   QvLong quantity, bool flag, const std::string& text, bool flag2);
    // The object keys the catalogue lists for the article ("propertyKeys") are added to the object; an empty text
    // names the article the object carries as a surcharge position (its temporary string 2000). The flag is the
    // host's.
    static void SetPropertyKeysViaAusfBit(CPO_QV* obj, const std::string& article, bool flag);
};
