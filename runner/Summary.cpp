#include "runner/Summary.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "standin/CatalogueDriver.h"

namespace atrivo::runner {

namespace {

using nlohmann::json;

constexpr std::size_t kClassRows = 20;   // class lines shown before the rest is folded into one line
constexpr std::size_t kWarningRows = 5;  // warning lines shown before the rest is folded into one line

// Every object of the result, depth first: the scene tree, then the management objects.
void Collect(const json& list, std::vector<const json*>& out) {
    for (const json& obj : list) {
        out.push_back(&obj);
        Collect(obj.at("children"), out);
    }
}

// Hint codes are decimal texts: shorter first, then as text, gives numeric order.
bool CodeBefore(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

void WriteClasses(std::ostream& out, const std::vector<const json*>& objects) {
    std::map<std::pair<int, std::string>, std::size_t> perClass;
    for (const json* obj : objects) {
        ++perClass[{obj->at("class").get<int>(), obj->at("typeText").get<std::string>()}];
    }
    out << "objects      " << objects.size() << "\n";
    std::size_t shown = 0;
    for (const auto& [cls, count] : perClass) {
        if (shown++ == kClassRows) {
            out << "  ... and " << perClass.size() - kClassRows << " more classes\n";
            break;
        }
        const std::string typeText = cls.second.empty() ? "(no type text)" : PrintableText(cls.second);
        out << "  " << std::left << std::setw(9) << cls.first << " " << std::setw(44) << typeText << " " << count
            << "\n";
    }
}

void WriteHints(std::ostream& out, const json& scene, const std::vector<const json*>& objects) {
    std::map<std::string, std::size_t> counts;
    std::vector<const json*> holders = objects;
    holders.push_back(&scene);
    for (const json* obj : holders) {
        for (const json& code : obj->at("hints")) {
            ++counts[code.get<std::string>()];
        }
    }
    std::vector<std::pair<std::string, std::size_t>> codes(counts.begin(), counts.end());
    std::sort(codes.begin(), codes.end(), [](const auto& a, const auto& b) { return CodeBefore(a.first, b.first); });
    out << "hint codes  ";
    if (codes.empty()) {
        out << " none";
    }
    for (const auto& [code, count] : codes) {
        out << " " << code << (count > 1 ? " (x" + std::to_string(count) + ")" : "");
    }
    out << "\n";
}

void WriteWarnings(std::ostream& out, const json& warnings) {
    out << "warnings     " << (warnings.empty() ? "none" : std::to_string(warnings.size())) << "\n";
    for (std::size_t i = 0; i < warnings.size() && i < kWarningRows; ++i) {
        const json& w = warnings[i];
        out << "  " << w.at("code").get<int>() << " " << PrintableText(w.at("function").get<std::string>()) << ": "
            << PrintableText(w.at("text").get<std::string>()) << "\n";
    }
    if (warnings.size() > kWarningRows) {
        out << "  ... and " << warnings.size() - kWarningRows << " more\n";
    }
}

void WriteFeatures(std::ostream& out, const std::vector<const json*>& objects) {
    std::size_t features = 0;
    std::size_t carriers = 0;
    for (const json* obj : objects) {
        const std::size_t n = obj->at("features").size();
        features += n;
        carriers += n > 0 ? 1 : 0;
    }
    out << "features     " << features << " written on " << carriers << " objects\n";
}

}  // namespace

std::string Summary(const std::string& resultJson, const RunOptions& options) {
    const json result = json::parse(resultJson);
    std::vector<const json*> objects;
    Collect(result.at("objects"), objects);
    Collect(result.at("management"), objects);

    std::ostringstream out;
    out << "plan         " << PrintableText(options.plan) << "\n";
    out << "catalogue    " << (options.catalogue.empty() ? "(none)" : PrintableText(options.catalogue)) << "\n";
    WriteClasses(out, objects);
    WriteHints(out, result.at("scene"), objects);
    WriteWarnings(out, result.at("warnings"));
    WriteFeatures(out, objects);
    out << "result       " << (options.out == "-" ? "(standard output)" : PrintableText(options.out)) << "\n";
    return out.str();
}

}  // namespace atrivo::runner
