// Attribute functions several lines share: the dimensions of an object, the plinth colour's text, the items laid on a top plate (TV holders,
// chargers, cable openings) by their position along the plate, and the reading of a number from a table cell.
#include <cstdlib>
#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "init/erp_attributes/ObjectReads.h"

namespace zelvaro_init {

namespace {

// The items on a top plate: column 0 the kind, column 1 the position along the plate in millimetres.
constexpr QvLong kSpalteArt = 0;
constexpr QvLong kSpaltePosition = 1;
// Kinds of the items: a TV holder in either of its states, a charger, a cable opening.
constexpr QvLong kArtTvHalter = 1;
constexpr QvLong kArtTvHalterZweiterZustand = 2;
constexpr QvLong kArtLadestation = 3;
constexpr QvLong kArtKabeloeffnung = 4;

constexpr QvLong kModusUnbekannteBleiben = 2;
constexpr char kSockelVariable[] = "SOCKEL";

bool IstLeerzeichen(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool ZahlDerZelle(const CQxStringDataTable* table, QvLong column, QvLong row, double& value) {
    if (table == nullptr || row < 0 || row >= table->GetRowCount()) return false;
    const std::string text = table->GetString(column, row, "");
    std::size_t anfang = 0;
    std::size_t ende = text.size();
    while (anfang < ende && IstLeerzeichen(text[anfang])) ++anfang;
    while (ende > anfang && IstLeerzeichen(text[ende - 1])) --ende;
    if (anfang == ende) return false;
    const std::string zahl = text.substr(anfang, ende - anfang);
    char* rest = nullptr;
    value = std::strtod(zahl.c_str(), &rest);
    return rest != nullptr && *rest == '\0';
}

CPO_QV* LebendesObjekt(const std::string& guid) {
    CPO_QV* object = GetQvMc()->SearchLObyGuid(guid, -1);
    if (object == nullptr || object->GetLongLocal(PID_BEING_DELETED, 0) == 1) return nullptr;
    return object;
}

std::string ErpMass(double value) { return GetZelvaroUtil()->RoundNumVal2Prec(value < 0.0 ? -value : value); }

std::string Sockelfarbtext(CPO_QV* object, const std::string& colour) {
    std::string mapped = DoERPMappingCheck(object, colour, kModusUnbekannteBleiben, kSockelVariable);
    if (ClTools::CheckIfIsColorPickerValue(mapped)) mapped = FormatNcsColorCode(object, mapped, 0);
    return mapped;
}

void PutErpDimensions(CPO_QV* object, const std::string& groupId) {
    PutAttribute(object, groupId, "BREITE", ErpMass(object->GetDimX()));
    PutAttribute(object, groupId, "HOEHE", ErpMass(object->GetDimZ()));
    PutAttribute(object, groupId, "TIEFE", ErpMass(object->GetDimY()));
}

void PutErpTopPlatePositions(CPO_QV* object, const std::string& groupId) {
    const CQxStringDataTable* table = Tabelle(object->GetPOFromLO(), kTopEigenschaften);
    QvLong tvHalter = 0;
    QvLong ladestationen = 0;
    QvLong kabeloeffnungen = 0;
    for (QvLong row = 0; table != nullptr && row < table->GetRowCount(); ++row) {
        double art = 0.0;
        double position = 0.0;
        // A row whose kind or position is no number names no item.
        if (!ZahlDerZelle(table, kSpalteArt, row, art) || !ZahlDerZelle(table, kSpaltePosition, row, position)) continue;
        const QvLong kind = table->GetLong(kSpalteArt, row, 0);
        const std::string text = GetZelvaroUtil()->RoundStrNumVal2Prec(
            Qv2String(static_cast<double>(table->GetLong(kSpaltePosition, row, 0))));
        if (kind == kArtTvHalter || kind == kArtTvHalterZweiterZustand) {
            PutAttribute(object, groupId, "POS_CATV" + std::to_string(++tvHalter), text);
        } else if (kind == kArtLadestation) {
            PutAttribute(object, groupId, "POS_WLC" + std::to_string(++ladestationen), text);
        } else if (kind == kArtKabeloeffnung) {
            PutAttribute(object, groupId, "POS_CA" + std::to_string(++kabeloeffnungen), text);
        }
    }
}

}  // namespace zelvaro_init
