// The attribute-function family shared by the lines: the pattern every attribute function follows (the current
// object of the walk, its group id, the attribute key, the value), the colour texts of picker colours, the colour-id
// mapping, the attributes "KABELDURCHLASS_DECKPLATTE" and "LED", and the model of the accessory ZU1933.
#include <stdexcept>
#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

constexpr char kSystemNcs[] = "NCS";
constexpr char kSystemSikkens[] = "SIKKENS";
// Entries of a picker colour's properties: its description and its code with the colour system in front.
constexpr QvLong kPickerBeschreibung = 0;
constexpr QvLong kPickerCode = 1;
// The shortest codes the notations of NCS ("NCS S...") and SIKKENS ("SIKKENS ...") can be written from: the
// positions they replace or skip must exist.
constexpr std::size_t kNcsMindestlaenge = 5;
constexpr std::size_t kSikkensMindestlaenge = 8;
// Where the code proper starts after the colour system's name and the blank.
constexpr std::size_t kNcsCodeAb = 4;
constexpr std::size_t kSikkensCodeAb = 8;
constexpr char kSikkensKurz[] = "SI ";
constexpr char kMatt[] = "MATT";
constexpr char kSatiniert[] = "SAT";

constexpr char kColorIdVariable[] = "COLOR-ID";
constexpr QvLong kModusUnbekannteBleiben = 2;
constexpr QvLong kOptionBeleuchtung = 572;

// The text from the position on, "" when the text is shorter.
std::string Ab(const std::string& text, std::size_t position) {
    return text.size() > position ? text.substr(position) : std::string();
}

}  // namespace

CPO_QV* AktuellesObjekt(CSearchLOList& objects, QvLong index) {
    if (index < 0 || index >= objects.GetLOCount()) throw std::out_of_range("object index outside the object list");
    return objects.GetLO(index);
}

bool PutAttribute(CPO_QV* object, const std::string& groupId, const std::string& key, const std::string& value) {
    return PutErpVar(object, groupId, key, value, false);
}

std::string FormatNcsColorCode(CPO_QV* object, const std::string& colour, QvLong mode) {
    std::string result = mode > 0 ? colour : std::string();
    if (!ClTools::CheckIfIsColorPickerValue(colour)) return result;
    CQvVectorString properties;
    ClTools::GetColorPickerPropertys(properties, colour, false);
    const std::string code = properties[kPickerCode];
    const std::string system = ClTools::GetColorPickerType(colour);
    if (mode > 0) result = DoERPMappingCheck(object, properties[kPickerBeschreibung], mode, "");
    if ((system == kSystemNcs && code.size() >= kNcsMindestlaenge) ||
        (system == kSystemSikkens && code.size() >= kSikkensMindestlaenge)) {
        result += GetZelvaroUtil()->FormatPickerColourCode(system, code);
    }
    return result;
}

std::string GetColorOfVariantKey(CPO_QV* object, QvLong option, QvLong mode) {
    const QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, option, false, false);
    return FormatNcsColorCode(object, object->GetStringGlobal(id, "", 0), mode);
}

std::string ColorIdOf(CPO_QV* object, const std::string& colour) {
    std::string mapped = DoERPMappingCheck(object, colour, kModusUnbekannteBleiben, kColorIdVariable);
    if (ClTools::CheckIfIsColorPickerValue(mapped)) mapped = FormatNcsColorCode(object, mapped, 0);
    return mapped;
}

void FormatColorValue(CPO_QV* object, const std::string& groupId, const std::string& colourKey,
                      const std::string& codeKey, const std::string& colour, bool* matt) {
    if (!ClTools::CheckIfIsColorPickerValue(colour)) {
        if (matt != nullptr && colour.find(kSatiniert) != std::string::npos) *matt = true;
        PutAttribute(object, groupId, colourKey, colour);
        return;
    }
    CQvVectorString properties;
    ClTools::GetColorPickerPropertys(properties, colour, false);
    const std::string system = ClTools::GetColorPickerType(colour);
    if (matt != nullptr && properties[kPickerBeschreibung].find(kMatt) != std::string::npos) *matt = true;
    const std::string code = properties[kPickerCode];
    if (system == kSystemNcs) {
        PutAttribute(object, groupId, colourKey, kSystemNcs);
        PutAttribute(object, groupId, codeKey, Ab(code, kNcsCodeAb));
    } else if (system == kSystemSikkens) {
        PutAttribute(object, groupId, colourKey, kSystemSikkens);
        const std::string rest = Ab(code, kSikkensCodeAb);
        PutAttribute(object, groupId, codeKey, rest.empty() ? rest : kSikkensKurz + rest);
    }
}

std::string NcsCodeOf(const std::string& colour) {
    CQvVectorString properties;
    ClTools::GetColorPickerPropertys(properties, colour, false);
    return Ab(properties[kPickerCode], kNcsCodeAb);
}

std::string AusfuehrungVI(CPO_QV* object, QvLong option) {
    QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, option, false, false);
    return ClTools::GetAusf_Von_VI_Mit_DaModellNr(object, option, id, true, false, "", false);
}

void PutCableCutTopPlate(CPO_QV* object, const std::string& groupId) {
    if (!object->ExistsStringLocal(PID_BRUSH_CUT_TEXT)) return;
    PutAttribute(object, groupId, "KABELDURCHLASS_DECKPLATTE", object->GetStringLocal(PID_BRUSH_CUT_TEXT, ""));
}

void PutLed(CSearchLOList& objects, QvLong& index, const std::string& groupId) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, kOptionBeleuchtung, false, false);
    const std::string text = ClTools::GetAusf_Von_VI_Mit_DaModellNr(object, kOptionBeleuchtung, id, true, false, "", false);
    if (!text.empty()) PutAttribute(object, groupId, "LED", kJa);
}

void PutModelOfProgram(CSearchLOList& objects, QvLong& index, const std::string& groupId, const std::string&) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    PutAttribute(object, groupId, "MODEL", object->GetStringGlobal(HOST_ID_PROGRAM, "", 0));
}

void DoErpAttributesZu1933(CSearchLOList& objects, QvLong& index, const std::string& article) {
    const std::string groupId = GetErpGroupID(AktuellesObjekt(objects, index), article);
    PutModelOfProgram(objects, index, groupId, article);
}

}  // namespace zelvaro_init
