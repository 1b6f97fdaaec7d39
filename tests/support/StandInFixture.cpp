#include "StandInFixture.h"

namespace atrivo::test {

void StandInTest::SetUp() { Host().Reset(); }

void StandInTest::TearDown() { Host().Reset(); }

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
