// What the generated lines of the maker share: the parameters the host keeps on a line, the owners its table
// QV_GENLINEOWNER (the key catalogue's owner table of a generated line or of a piece cut from one) names, and the
// parts a line lays along itself.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"
#include "host/QvMcDLL.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

// The parameters the host keeps on a generated line: world start and end point, the depth and height of its parts.
struct Linienparameter {
    QvPoint3 start;
    QvPoint3 ende;
    double tiefe = 0.0;
    double hoehe = 0.0;
};
Linienparameter LinienparameterVon(const CPO_QV& line);

// The base evaluation of a line, then the host's graphic of it made afresh.
StepResult LinienBasis(C_ZELVARO_CL& line, RunContext& context);

// The line's owner (its local string -6012), null when it cannot be found.
CPO_QV* Linienbesitzer(const CPO_QV& line);

// Whether the object has a table of that name.
bool HatTabelle(CPO_QV* obj, const std::string& name);

// The object of the GUID in column 0, row 0 of the object's owner table; null when none.
CPO_QV* ErsterBesitzer(CPO_QV* obj);

// The object a row of an owner table names; null when the GUID no longer resolves.
CPO_QV* ZeilenObjekt(const CQxStringDataTable* tabelle, QvLong row);

// The last owner row whose object still exists, -1 when none does: a line closes its last part there, so that no
// stretch is left without a part when the last owner is gone.
QvLong LetzteVorhandeneZeile(const CQxStringDataTable* besitzer);

// A part of the class in the slot (first, second) under the line, named as given, sized, placed and turned about Z.
CPO_QV* Linienteil(CPO_QV* line, QvLong first, QvLong second, QvLong klasse, const std::string& name,
                   const QvPoint3& masse, const QvPoint3& lage, double drehungZ = 0.0);

}  // namespace zelvaro_pipelines
