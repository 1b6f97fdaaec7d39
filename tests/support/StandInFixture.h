// Test fixture for the stand-in host: a fresh host for every test and a small scene builder.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "standin/StandIn.h"

namespace atrivo::test {

// A box to place: class id, dimensions, position and rotation in the parent frame, parent (null = scene root).
struct BoxSpec {
    QvLong classId = 0;
    QvPoint3 dim = {};
    QvPoint3 pos = {};
    QvPoint3 rot = {};
    CPO_QV* parent = nullptr;
};

class StandInTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static StandIn& Host() { return StandIn::Instance(); }
    static CPO_QV* Scene() { return Host().Scene(); }

    // A host object of the box's class with the box's geometry.
    static CPO_QV* PlaceBox(const BoxSpec& box);
    // An object of a test's own class, linked under parent and given the box's geometry.
    template <class T>
    static T* Place(std::unique_ptr<T> obj, const BoxSpec& box = {}) {
        T* raw = obj.release();
        if (!Host().AdoptObject(raw, box.parent)) return nullptr;
        ApplyGeometry(raw, box);
        return raw;
    }
    // Loads catalogue JSON text; fails the test with the loader's message when it is rejected.
    static void LoadCatalogue(const std::string& json);

private:
    static void ApplyGeometry(CPO_QV* obj, const BoxSpec& box);
};

}  // namespace atrivo::test
