// Deletion scenes on the one scene builder: objects made through the library's exported factory, known to the run
// log by name, test masters that note when they run and what they see of the object being deleted, and the host's
// delete event that destroys an object through the library's DeleteInstanceLO.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scene.h"
#include "TestObjects.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/GrivetDLL.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"

namespace atrivo::test {

// What a test master saw of the object being deleted while it ran.
struct Sighting {
    std::string witness;
    QvLong beingDeletedMark = 0;     // the object's long 7900849
    bool foundByGuid = true;         // CQvMc::SearchLObyGuid still gave it
    bool foundBySearch = true;       // a search for key 20100 under the scene root still gave it
    bool inParentsChildren = true;   // its parent still listed it among its children
    bool parentLive = false;         // its parent still resolved by its GUID
};

class DestructorTest : public SceneTest {
protected:
    // A product object (or host object) of the class under parent (null = the scene), known to the run log by name.
    CPO_QV* Make(QvLong classId, const std::string& name, CPO_QV* parent = nullptr) {
        CPO_QV* obj = Place(classId, parent);
        if (obj != nullptr) names_[obj->GetGUID()] = name;
        return obj;
    }

    // A test master that writes its name into the journal when it runs and, while an object is being deleted,
    // notes what it sees of that object.
    ScriptedMaster* Witness(const std::string& name, CPO_QV* parent = nullptr) {
        auto* witness = Place(std::make_unique<ScriptedMaster>(), {.parent = parent});
        witness->onRun = [this, name](ScriptedMaster*) {
            journal_.push_back(name);
            if (deleting_ != nullptr) sightings_.push_back(See(name));
        };
        names_[witness->GetGUID()] = name;
        return witness;
    }

    // Appends one row per GUID to the object's table, the GUID in column 0 as the neighbour detection writes it.
    static void AddRows(CPO_QV* obj, const std::string& table, const std::vector<std::string>& guids) {
        for (const std::string& guid : guids) WriteRow(obj, table, guid, {}, std::to_string(obj->GetClassID()));
    }

    // The host's delete event for the object; the witnesses watch it while it goes.
    void Delete(CPO_QV* obj) {
        deleting_ = obj;
        deletingGuid_ = obj->GetGUID();
        Host().DeleteObject(obj);
        deleting_ = nullptr;
    }

    static bool IsLive(const std::string& guid) { return Host().App()->SearchLObyGuid(guid, -1) != nullptr; }

    // Position in the host's record of base evaluations.
    static std::size_t Mark() { return Host().RecordedCalls().size(); }

    // The named objects whose host base evaluation ran since the mark, in order: every product Run calls it once.
    std::vector<std::string> BaseRunsSince(std::size_t mark) const {
        std::vector<std::string> runs;
        const auto& calls = Host().RecordedCalls();
        for (std::size_t i = mark; i < calls.size(); ++i) {
            if (calls[i].function != "CPO_MASTERPO::Run" && calls[i].function != "CPO_CL::Run") continue;
            const auto name = names_.find(calls[i].guid);
            if (name != names_.end()) runs.push_back(name->second);
        }
        return runs;
    }

    static bool TraceLogMentions(const std::string& text) {
        const auto& log = Grivet_TraceLog();
        return std::any_of(log.begin(), log.end(),
                           [&](const GrivetLogEntry& e) { return e.text.find(text) != std::string::npos; });
    }

    std::vector<std::string> journal_;
    std::vector<Sighting> sightings_;

private:
    Sighting See(const std::string& witness) const {
        CQvMc* app = Host().App();
        Sighting seen;
        seen.witness = witness;
        seen.beingDeletedMark = deleting_->GetLongLocal(PID_BEING_DELETED, 0);
        seen.foundByGuid = app->SearchLObyGuid(deletingGuid_, -1) != nullptr;
        CSearchLOList all;
        all.SearchKey(Scene(), HOST_KEY_SCENE_OBJECT, 16);
        seen.foundBySearch = all.IsLoInListByGuid(deletingGuid_);
        CPO_QV* parent = deleting_->GetParentLO();
        seen.inParentsChildren = false;
        for (QvLong i = 0; parent != nullptr && i < parent->GetChildCount(); ++i) {
            if (parent->GetChild(i) == deleting_) seen.inParentsChildren = true;
        }
        seen.parentLive = parent != nullptr && app->SearchLObyGuid(parent->GetGUID(), -1) == parent;
        return seen;
    }

    CPO_QV* deleting_ = nullptr;
    std::string deletingGuid_;
    std::map<std::string, std::string> names_;  // GUID -> name given by the test
};

}  // namespace atrivo::test
