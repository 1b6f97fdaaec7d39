#include "StandInFixture.h"

namespace atrivo::test {

void StandInTest::SetUp() { Host().Reset(); }

void StandInTest::TearDown() { Host().Reset(); }

CPO_QV* StandInTest::PlaceBox(const BoxSpec& spec) {
    CPO_QV* obj = Host().CreateObject(spec.classId, spec.parent);
    if (obj) ApplyGeometry(obj, spec);
    return obj;
}

void StandInTest::ApplyGeometry(CPO_QV* obj, const BoxSpec& spec) {
    obj->SetDim(spec.dim.x, spec.dim.y, spec.dim.z);
    obj->SetRot(spec.rot.x, spec.rot.y, spec.rot.z);
    obj->SetPos(spec.pos);
}

void StandInTest::LoadCatalogue(const std::string& json) {
    LoadError error;
    ASSERT_TRUE(Host().LoadCatalogueText(json, "test-catalogue.json", &error)) << error.ToString();
}

}  // namespace atrivo::test
