// Colour idents and colour dependencies: the surface of a finish as ERP values and article texts name it, the
// short ident of a finish that article numbers and ERP values carry, the colour family of a finish or of a picker
// colour's palette, the design-glass texture a glass takes at its size, the profile of a display cabinet by its
// finish and the drawer-frame colour of a lowboard. Not traced.
#include <limits>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "rules/commerce/Farbcode.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"

using zelvaro_rules::kToleranz;
using zelvaro_rules::ManufacturerOf;
using zelvaro_rules::PickerEigenschaft;
using zelvaro_rules::PickerEigenschaften;
using zelvaro_rules::ProgramOf;

namespace {

// Matt picker colours take the satin ident.
const std::string kMattNcs = "[QV_AUSF_NCS]MATT";
const std::string kMattSikkens = "[QV_AUSF_SIKKENS]MATT";
const std::string kIdentPicker = "G";
const std::string kIdentPickerMatt = "GS";
// Metallic families and their idents.
const std::string kFamilieMetallic = "CG_METALLIC";
const std::string kFamilieMetallicSatin = "CG_METALLIC_SAT";
const std::string kIdentMetallic = "G";
const std::string kIdentMetallicSatin = "GS";
// A family the catalogue maps to another ident.
const std::string kFamilieAlternative = "AUFS_FAMILY_ALTERNATIVE";
// The families of the program's properties are asked for with these host arguments.
constexpr bool kFamilieFlag = true;
constexpr QvLong kFamilieModus = 6;

// The design-glass table of the maker: resulting texture, source texture, width from, width to, depth from, depth
// to (a "to" of 0 is open).
const std::string kDesignGlasTabelle = "genline_design_glas";
constexpr QvLong kDesignGlasSpalteZiel = 0;
constexpr QvLong kDesignGlasSpalteQuelle = 1;
constexpr QvLong kDesignGlasSpalteBreiteVon = 2;
constexpr QvLong kDesignGlasSpalteTiefeVon = 4;
constexpr double kFehlenderWert = std::numeric_limits<double>::lowest();

// Display cabinets: the option that carries the profile, the satin finishes and the two profiles.
constexpr QvLong kOptionVitrinenprofil = 655;
const std::string kSatin = "SAT";
const std::string kPickerMatt = "MATT";
constexpr QvLong kPickerOberflaeche = 2;
const std::string kProfil = "FQ_VT";
const std::string kProfilSatin = "FQ_VT_SAT";

// Black drawer frames are made in granite.
const std::string kZargeSchwarz = "BG_Black";
const std::string kZargeGranit = "GN_Granite";

std::string Familie(const CPO_QV* obj, QvLong key, const std::string& value) {
    return zelvaro_rules::Ausfuehrungsfamilie(ManufacturerOf(obj), ProgramOf(obj), key, value);
}

// A size within [from, to] of the row's pair of columns, within the tolerance; a "to" of 0 has no upper limit.
bool ImBereich(const CQxStringDataTable& table, QvLong row, QvLong fromColumn, double size) {
    const double from = table.GetDouble(fromColumn, row, kFehlenderWert);
    const double to = table.GetDouble(fromColumn + 1, row, kFehlenderWert);
    if (!CQvMath3D::GreaterOrEqual(size, from, kToleranz)) return false;
    return CQvMath3D::Equal(to, 0.0, kToleranz) || CQvMath3D::LesserOrEqual(size, to, kToleranz);
}

}  // namespace

namespace zelvaro_rules {

std::string Ausfuehrungsfamilie(const std::string& manufacturer, const std::string& program, QvLong key,
                                const std::string& value) {
    return ClTools::GetAusfFamilie_VonProgproperties(manufacturer, program, key, value, kFamilieFlag, kFamilieModus);
}

std::string FarbOderPalettenfamilie(const std::string& manufacturer, const std::string& program, QvLong key,
                                    const std::string& colour) {
    const std::string eigenschaft = PickerEigenschaft(colour);
    return Ausfuehrungsfamilie(manufacturer, program, key, eigenschaft.empty() ? colour : eigenschaft);
}

Oberflaeche OberflaecheVon(CPO_QV* element, const std::string& finish) {
    Oberflaeche oberflaeche{.erpWert = finish, .anzeige = MakerText(finish, kTexteFinish)};
    if (ClTools::CheckIfIsColorPickerValue(finish)) {
        const CQvVectorString eigenschaften = PickerEigenschaften(finish);
        const std::string system = ClTools::GetColorPickerType(finish);
        const std::string code = Farbcode(system, eigenschaften[kPickerFarbcode]);
        // Strict mapping: a picker property the ERP system does not know leaves only the colour code.
        oberflaeche.erpWert = GetZelvaroUtil()->DoERPMappingCheck(element, eigenschaften[kPickerEigenschaft], 1);
        if (system == kFarbsystemNcs || system == kFarbsystemSikkens) oberflaeche.erpWert += code;
        oberflaeche.anzeige = MakerGlobalText(element, eigenschaften[kPickerEigenschaft]) + " - " + code;
    }
    if (oberflaeche.anzeige.empty()) oberflaeche.anzeige = finish;
    return oberflaeche;
}

}  // namespace zelvaro_rules

std::string ZelvaroUtil::CalculateColorIdent(CPO_QV* object, QvLong key, QvLong option) {
    const std::string value = ClTools::GetAusf_Von_VI_Mit_DaModellNr(object, option, key, false, false, "", false);
    const std::string eigenschaft = PickerEigenschaft(value);
    if (!eigenschaft.empty()) {
        return eigenschaft == kMattNcs || eigenschaft == kMattSikkens ? kIdentPickerMatt : kIdentPicker;
    }
    const std::string familie = Familie(object, key, value);
    const std::string alternative = zelvaro_rules::SchalterText(object, kFamilieAlternative, familie);
    if (!alternative.empty()) return alternative;
    if (familie == kFamilieMetallic) return kIdentMetallic;
    if (familie == kFamilieMetallicSatin) return kIdentMetallicSatin;
    return familie.empty() ? familie : familie.substr(0, familie.size() - 1);
}

std::string ZelvaroUtil::GetColorFamilyOrPaletteFamily(CPO_QV* object, QvLong key, std::string colour) {
    return zelvaro_rules::FarbOderPalettenfamilie(ManufacturerOf(object), ProgramOf(object), key, colour);
}

std::string ZelvaroUtil::MapDesignGlasTexture(CPO_QV* object, const std::string& texture) {
    const CQxStringDataTable* table =
        GetQvInfoCenter()->ProgTableGet(kDesignGlasTabelle, MANUFACTURER_ZELVARO, 255, "", -1, false, "");
    if (table == nullptr || ClTools::CheckIfIsColorPickerValue(texture)) return texture;
    const double width = object->GetDimX();
    const double depth = object->GetDimY();
    for (QvLong row = 0; row < table->GetRowCount(); ++row) {
        if (table->GetString(kDesignGlasSpalteQuelle, row, "") != texture) continue;
        if (!ImBereich(*table, row, kDesignGlasSpalteBreiteVon, width)) continue;
        if (!ImBereich(*table, row, kDesignGlasSpalteTiefeVon, depth)) continue;
        return table->GetString(kDesignGlasSpalteZiel, row, "");
    }
    return texture;
}

void ZelvaroUtil::ChanceVitrineMaterialProfile(CPO_QV* object, const std::string& colour) {
    bool satin = QVIsStrInStr(colour, kSatin);
    if (ClTools::CheckIfIsColorPickerValue(colour)) {
        satin = PickerEigenschaften(colour)[kPickerOberflaeche] == kPickerMatt;
    }
    // Without the option in the program there is no property to hold the profile.
    const QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, kOptionVitrinenprofil, false, false);
    if (key <= 0) return;
    zelvaro_rules::TextUnterId(object, key, satin ? kProfilSatin : kProfil);
}

void ZelvaroUtil::SetzeZargenfarbe(CPO_QV* object, std::string colour) {
    if (colour == kZargeSchwarz) colour = kZargeGranit;
    object->F_SS(FN_ZELVARO_SCHUBKASTENFARBE_S, colour);
}
