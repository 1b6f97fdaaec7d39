/*
 * Turns a derived value into an ERP variable on a planning object or into an XML element, steered
 * by tables of the manufacturer's program. Each step comes in two forms: one reads manufacturer
 * and program from the object, the other takes them as strings for a position without an object.
 * PutErpVar finds the attribute row for a group id and key, maps the value in the mode that row
 * names, then writes the result under the row's name. Nothing is kept between calls, so the tables
 * are fetched anew each time.
 */
#include "init/ErpVariables.h"

#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "host/SimpleXML.h"
#include "init/XmlText.h"

namespace zelvaro_init {

namespace {

constexpr char kGruppentabelle[] = "-ERP-GROUP-ID";
constexpr char kAttributtabelle[] = "-ERP-ATTRIBUTES";
constexpr char kWerttabelle[] = "-ERP-VALUE-MAPPING";
// The query's comparison mode for each search value of the position form.
constexpr QvLong kVergleichGenau = 2;

// "-ERP-ATTRIBUTES": group id, attribute key, variable (or element) name, mapping mode.
constexpr QvLong kSpalteGruppe = 0;
constexpr QvLong kSpalteAttribut = 1;
constexpr QvLong kSpalteVariable = 2;
constexpr QvLong kSpalteModus = 3;
// "-ERP-VALUE-MAPPING": value as derived, value instead, the variable the row is for.
constexpr QvLong kSpalteWert = 0;
constexpr QvLong kSpalteErsatz = 1;
constexpr QvLong kSpalteFuerVariable = 2;

// Mode 1 drops a value that has no mapping row. Higher modes keep such a value as it is, and modes
// of 0 or less skip the mapping table altogether.
constexpr QvLong kModusStreng = 1;

struct Attributzeile {
    std::string variable;
    QvLong modus = 0;
};

std::string Programm(CPO_QV* object) { return object->GetStringGlobal(HOST_ID_PROGRAM, "", 0); }
std::string Hersteller(CPO_QV* object) { return object->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0); }

// The first row of the attribute table for (group, attribute); false when the table is missing, empty or has none.
bool FindeAttribut(const std::string& manufacturer, const std::string& program, const std::string& groupId,
                   const std::string& attributeKey, Attributzeile& out) {
    const CQxStringDataTable* table =
        CQvInfoCenter::ProgTableGet(program, manufacturer, kAttributtabelle, "PutErpVar", __LINE__);
    if (table == nullptr) return false;
    // The first match wins, so the order of rows decides between duplicates.
    for (QvLong row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetString(kSpalteGruppe, row, "") != groupId ||
            table->GetString(kSpalteAttribut, row, "") != attributeKey) {
            continue;
        }
        out.variable = table->GetString(kSpalteVariable, row, "");
        const std::string modus = table->GetString(kSpalteModus, row, "");
        // An empty mode cell counts as 0, which passes the value on unmapped.
        out.modus = atol_QV(modus.empty() ? "0" : modus, __LINE__, "PutErpVar");
        return true;
    }
    return false;
}

// The replacement of the first mapping row for the value (and, when asked, for the variable); what an unlisted
// value becomes otherwise.
std::string Abbilden(const std::string& manufacturer, const std::string& program, const std::string& value,
                     QvLong mode, const std::string* variable) {
    if (mode > 0) {
        const CQxStringDataTable* table =
            CQvInfoCenter::ProgTableGet(program, manufacturer, kWerttabelle, "DoERPMappingCheck", __LINE__);
        // A missing table is treated like one without a matching row, so the mode still decides
        // the result below.
        for (QvLong row = 0; table != nullptr && row < table->GetRowCount(); ++row) {
            if (table->GetString(kSpalteWert, row, "") != value) continue;
            // An empty variable name is no wildcard: it matches rows whose variable column is
            // empty too. With rows (A, X, V1) and (A, Y, V2), value A gives Y for V2, but X when
            // the pointer is null.
            if (variable != nullptr && table->GetString(kSpalteFuerVariable, row, "") != *variable) continue;
            return table->GetString(kSpalteErsatz, row, "");
        }
    }
    return mode == kModusStreng ? std::string() : value;
}

}  // namespace

std::string GetErpGroupID(CPO_QV* object, const std::string& article) {
    const std::string gruppe = GetQvInfoCenter()->QueryTableGetInfoValue(object, kGruppentabelle, true, true, 0, article);
    return gruppe.empty() ? kOhneGruppe : gruppe;
}

std::string GetErpGroupIDOfPosition(const std::string& manufacturer, const std::string& program,
                                    const std::string& article) {
    const std::string gruppe = GetQvInfoCenter()->QueryTableGetInfoValue(manufacturer, program, kGruppentabelle, true,
                                                                         true, 0, article, kVergleichGenau);
    return gruppe.empty() ? kOhneGruppe : gruppe;
}

std::string DoERPMappingCheck(CPO_QV* object, const std::string& value, QvLong mode, const std::string& variable) {
    return Abbilden(Hersteller(object), Programm(object), value, mode, &variable);
}

std::string DoERPMappingCheck(const std::string& manufacturer, const std::string& program, const std::string& value,
                              QvLong mode) {
    return Abbilden(manufacturer, program, value, mode, nullptr);
}

// True means that an attribute row was found, not that a variable was written. An empty group id
// or value ends the call before any table is read.
bool PutErpVar(CPO_QV* object, const std::string& groupId, const std::string& attributeKey, const std::string& value,
               bool variableSpecificMapping) {
    if (groupId.empty() || value.empty()) return false;
    Attributzeile zeile;
    if (!FindeAttribut(Hersteller(object), Programm(object), groupId, attributeKey, zeile)) return false;
    const std::string wert =
        DoERPMappingCheck(object, value, zeile.modus, variableSpecificMapping ? zeile.variable : std::string());
    // The mapped value is empty when mode 1 finds no row or when the replacement cell itself is
    // empty; the variable is then left untouched.
    if (!wert.empty()) GetClTools()->ErpPelmarPutVariable(object, zeile.variable, wert, -1);
    return true;
}

// Maps without regard to the variable column, unlike the object form, so the first row for the
// value applies.
bool PutErpVar(const std::string& manufacturer, const std::string& program, CSimpleXMLNodeWriter* parent,
               const std::string& groupId, const std::string& attributeKey, const std::string& value) {
    if (groupId.empty() || value.empty()) return false;
    Attributzeile zeile;
    if (!FindeAttribut(manufacturer, program, groupId, attributeKey, zeile)) return false;
    const std::string wert = DoERPMappingCheck(manufacturer, program, value, zeile.modus);
    if (!wert.empty()) {
        // The element is requested after the mapping, so a dropped value leaves no empty element
        // behind. A null node skips the text, yet the result stays true.
        if (CSimpleXMLNodeWriter* node = XmlElement(parent, zeile.variable)) {
            node->SetNodeText(ToXmlText(wert));
        }
    }
    return true;
}

}  // namespace zelvaro_init
