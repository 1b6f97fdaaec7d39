#include "StandInFixture.h"

namespace atrivo::test {

// Tests look at the host calls of a few evaluations; the bound only keeps a runaway test from growing.
constexpr std::size_t kRecordedCallLimit = 100000;

void StandInTest::SetUp() {
    Host().Reset();
    Host().RecordCalls(kRecordedCallLimit);
}

void StandInTest::TearDown() {
    Host().Reset();
    Host().RecordCalls(0);
    Host().RecordTrace(0);
}

CPO_QV* StandInTest::PlaceBox(const BoxSpec& box) {
    CPO_QV* obj = Host().CreateObject(box.classId, box.parent);
    if (obj) ApplyGeometry(obj, box);
    return obj;
}

void StandInTest::ApplyGeometry(CPO_QV* obj, const BoxSpec& box) {
    obj->SetDim(box.dim.x, box.dim.y, box.dim.z);
    obj->SetRot(box.rot.x, box.rot.y, box.rot.z);
    obj->SetPos(box.pos);
}

void StandInTest::LoadCatalogue(const std::string& json) {
    LoadError error;
    ASSERT_TRUE(Host().LoadCatalogueText(json, "test-catalogue.json", &error)) << error.ToString();
}

}  // namespace atrivo::test
