/*
 * Reads a generated line's end points and part size from its local values, turns the GUIDs that
 * name its owners into objects, and creates or updates the parts lying along it. Owners are looked
 * up afresh on each call and no pointer is kept, so one that is gone shows as null and callers
 * have to test for it.
 */
#include "rules/pipelines/families/genline/Linienteile.h"

#include "frame/ZelvaroKeys.h"
#include "rules/kit/RuleSupport.h"

namespace zelvaro_pipelines {

namespace {

// Line parameters the host keeps on a generated line.
constexpr QvLong kStartX = -6000;
constexpr QvLong kStartY = -6001;
constexpr QvLong kStartZ = -6002;
constexpr QvLong kEndeX = -6003;
constexpr QvLong kEndeY = -6004;
constexpr QvLong kEndeZ = -6005;
constexpr QvLong kBesitzerGuid = -6012;
constexpr QvLong kTeiltiefe = -6021;
constexpr QvLong kTeilhoehe = -6022;

}  // namespace

StepResult LinienBasis(C_ZELVARO_CL& line, RunContext&) {
    line.C_ZELVARO_CL::Run();
    line.InitGrafic();
    return StepResult::Weiter;
}

// Parameters not set on the line read as 0, so a line without any has start and end both at the
// origin.
Linienparameter LinienparameterVon(const CPO_QV& line) {
    return {.start = {line.GetDoubleLocal(kStartX, 0.0), line.GetDoubleLocal(kStartY, 0.0),
                      line.GetDoubleLocal(kStartZ, 0.0)},
            .ende = {line.GetDoubleLocal(kEndeX, 0.0), line.GetDoubleLocal(kEndeY, 0.0),
                     line.GetDoubleLocal(kEndeZ, 0.0)},
            .tiefe = line.GetDoubleLocal(kTeiltiefe, 0.0),
            .hoehe = line.GetDoubleLocal(kTeilhoehe, 0.0)};
}

CPO_QV* Linienbesitzer(const CPO_QV& line) {
    return GetQvMc()->SearchLObyGuid(line.GetStringLocal(kBesitzerGuid, ""), -1);
}

bool HatTabelle(CPO_QV* obj, const std::string& name) {
    return obj != nullptr && obj->GetTableContainer()->ExistsTable(name);
}

// Only row 0 counts: when its object is gone the result is null, even if later rows still resolve.
CPO_QV* ErsterBesitzer(CPO_QV* obj) {
    if (obj == nullptr) return nullptr;
    const std::string guid = obj->GetTableContainer()->GetTableString(QV_GENLINEOWNER, 0, 0, "");
    return GetQvMc()->SearchLObyGuid(guid, -1);
}

CPO_QV* ZeilenObjekt(const CQxStringDataTable* tabelle, QvLong row) {
    return GetQvMc()->SearchLObyGuid(tabelle->GetString(0, row, ""), -1);
}

QvLong LetzteVorhandeneZeile(const CQxStringDataTable* besitzer) {
    // Searches from the end: with four rows and the objects of rows 3 and 2 gone, it returns 1. An
    // empty table starts at -1 and skips the loop.
    for (QvLong row = zelvaro_rules::RowsOf(besitzer) - 1; row >= 0; --row) {
        if (ZeilenObjekt(besitzer, row) != nullptr) return row;
    }
    return -1;
}

CPO_QV* Linienteil(CPO_QV* line, QvLong first, QvLong second, QvLong klasse, const std::string& name,
                   const QvPoint3& masse, const QvPoint3& lage, double drehungZ) {
    // The slot pair identifies the child, so a later pass gets the existing part back; size,
    // position and rotation are therefore set every time.
    CPO_QV* teil = GetQvMc()->CreateOrGetChildLO(first, second, line, klasse, name, nullptr);
    if (teil == nullptr) return nullptr;
    teil->SetDim(masse.x, masse.y, masse.z);
    teil->SetPos(lage.x, lage.y, lage.z);
    teil->SetRot(0.0, 0.0, drehungZ);
    return teil;
}

}  // namespace zelvaro_pipelines
