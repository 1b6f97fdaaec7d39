// Driver side of the stand-in host: what the runner and the tests use to play the host's part.
//
// The stand-in owns one application object (CQvMc) with three roots: the scene root, the generated-parts
// container (made with the first generated line, kept as the scene root's last child) and the management
// object (outside the scene tree). Plug-in libraries are loaded with dlopen and their product objects are made
// only through their exported CreateInstanceLO, looked up by name, as the real host does.
//
// Decisions where host behaviour is open are listed in the header comments of host/ and in docs/.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../host/QvBase.h"
#include "../host/QvMcDLL.h"

namespace atrivo {

// An error in a catalogue or plan file: names the file, the place (JSON pointer) and what was expected.
struct LoadError {
    std::string file;
    std::string place;
    std::string message;
    std::string ToString() const;
};

class ATRIVO_API StandIn {
public:
    static StandIn& Instance();

    // Forget the scene, the catalogue, the warning list, the trace state and every driver state; loaded
    // plug-ins stay loaded and keep the application object.
    void Reset();

    // Loads a plug-in library with dlopen, looks up its entry points by name and hands it the application
    // object through its SetQvMcPointer. Returns false and fills error on failure.
    bool LoadPlugin(const std::string& path, std::string* error);
    // Hands null to every plug-in's SetQvMcPointer and closes them (after deleting every object).
    void UnloadPlugins();
    bool HasFactory() const;

    // Catalogue data (JSON, docs/catalogue-format.md). Returns false and fills error on a malformed file;
    // the catalogue in force is then left unchanged.
    bool LoadCatalogueFile(const std::string& path, LoadError* error);
    bool LoadCatalogueText(const std::string& json, const std::string& sourceName, LoadError* error);

    // Objects. Plug-in class ids come from the plug-in factory (text1 = manufacturer "zelvaro", text2 = "");
    // other ids give host objects of that kind. Parent null = the scene root. Returns null when the factory
    // refuses the id.
    CPO_QV* CreateObject(QvLong classId, CPO_QV* parent = nullptr, const std::string& guid = "");
    // A host wall object with a contact box of id 20.
    CPO_QV* CreateWall(CPO_QV* parent = nullptr, const std::string& guid = "");
    // Driver "delete" event: deletes the object and its subtree at once (deepest first).
    void DeleteObject(CPO_QV* obj);

    // Evaluation cycles.
    void Recalculate();                  // full cycle: every top-level object of the scene in child order
    void RunEvent(CPO_QV* obj);          // partial cycle that dispatches one object
    void BeginCycle();                   // cycle start: clears temporaries, touch filter, table 20002
    void EndCycle();                     // generated lines, then deletion of flagged objects
    void Dispatch(CPO_QV* obj);          // the host's dispatch of one Run (counts, withdraws old outputs)

    // Test switch: the host base evaluation (CPO_CL::Run / CPO_MASTERPO::Run) of this object throws.
    void SetBaseRunThrows(CPO_QV* obj, bool on);

    // Outputs recorded per object.
    std::vector<std::string> Hints(const CPO_QV* obj) const;

    // Viewer edition switch (CQvMc::GetEditionMode).
    void SetEditionMode(QvLong mode);

    CQvMc* App();
    CPO_QV* Scene();

    // Plans (JSON, docs/plan-format.md): load into the current scene, replay events, write the result.
    bool LoadPlanFile(const std::string& path, LoadError* error);
    bool LoadPlanText(const std::string& json, const std::string& sourceName, LoadError* error);
    // The evaluated scene as JSON text (properties, features, keys, tables, children, hint codes).
    std::string SceneToJson() const;

    // Every object of the scene tree in walk order (depth first, child order), without the scene root.
    std::vector<CPO_QV*> AllObjects() const;

    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

private:
    StandIn();
    ~StandIn();
};

}  // namespace atrivo
