// Pricing of the ERP module and the catalogue facts it rests on: percentage surcharges on an object's own price,
// the pricing region of the plan and the families of option values in the program's properties.
//
// Where the host leaves the behaviour open:
// - A percentage surcharge carries its author like an ERP text line: the object whose dispatched Run is innermost
//   (the object itself outside any Run) withdraws it at its next dispatch. Reset removes every surcharge of the
//   object, whoever set it. Surcharges set twice are kept twice, in the order set.
// - The pricing region is the environment's "pricingRegion", as written in the catalogue.
// - Price groups come from the "priceGroups" section of the manufacturer's catalogue (program -> colour -> group);
//   a colour not named there, or an entry that is no whole number from 1 on, is in group 1 (no surcharge).
// - Families come from the "families" section of the manufacturer's catalogue (program -> property id as text ->
//   value -> family); a missing catalogue, program, id or value, or an entry that is no text, gives "".
// - Info texts come from the "infoTexts" section of the manufacturer's catalogue (program -> id -> text); a missing
//   catalogue, program or id, or an entry that is no text, gives "".
#include <cstdint>
#include <limits>

#include "standin/Internal.h"

using namespace atrivo::detail;

void ClTools::ErpPelmarProzentualerAufschlagReset(CPO_QV* obj) {
    if (obj != nullptr && Data(obj).outputs) Data(obj).outputs->percentSurcharges.clear();
}

void ClTools::ErpPelmarProzentualerAufschlagSet(CPO_QV* obj, double percent, const std::string&,
                                                const std::string&) {
    if (obj == nullptr) return;
    CPO_QV* author = CurrentAuthor();
    if (!author) author = obj;
    Data(obj).Outputs().percentSurcharges.push_back(PercentSurcharge{percent, Data(author).serial});
    NoteAuthorship(author, obj);
}

std::string CQvInfoCenter::GetCurrentPricing(const std::string&, const std::string&) {
    return State().environment.pricingRegion;
}

std::string ClTools::GetAusfFamilie_VonProgproperties(const std::string& manuf, const std::string& program,
                                                      QvLong id, const std::string& value, bool, QvLong) {
    const Catalogue* cat = CatalogueByName(manuf);
    const nlohmann::json* node =
        cat ? cat->familiesAsked.Get({program, value}, id,
                                     [&] { return SectionEntry(*cat, {"families", program, Qv2String(id), value}); })
            : nullptr;
    return node && node->is_string() ? node->get<std::string>() : "";
}

std::string CQvInfoCenter::GetText(const std::string& id, QvLong, const std::string& manuf, const std::string& prog) {
    const Catalogue* cat = CatalogueByName(manuf);
    const nlohmann::json* node = cat ? SectionEntry(*cat, {"infoTexts", prog, id}) : nullptr;
    return node && node->is_string() ? node->get<std::string>() : "";
}

QvLong CQvInfoCenter::ProgInfoGetPriceGroup(const std::string& manuf, const std::string& prog, const std::string&,
                                            const std::string& colour) {
    constexpr QvLong kOhneAufpreis = 1;
    const Catalogue* cat = CatalogueByName(manuf);
    const nlohmann::json* node = cat ? SectionEntry(*cat, {"priceGroups", prog, colour}) : nullptr;
    if (node == nullptr || !node->is_number_integer()) return kOhneAufpreis;
    const auto group = node->get<std::int64_t>();
    return group >= 1 && group <= std::numeric_limits<QvLong>::max() ? static_cast<QvLong>(group) : kOhneAufpreis;
}

namespace atrivo {

std::vector<double> SceneDriver::PercentSurcharges(const CPO_QV* obj) const {
    std::vector<double> out;
    for (const detail::PercentSurcharge& p : detail::Data(obj).ReadOutputs().percentSurcharges) out.push_back(p.percent);
    return out;
}

}  // namespace atrivo
