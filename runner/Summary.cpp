/*
 * Builds the summary as one string from the digest of a written result and the run's options. Each
 * helper appends its own block to a shared stream, so the order of the calls is the order on
 * screen. Long class and warning lists are cut to a fixed number of rows, while hint codes are all
 * shown on one line.
 */
#include "runner/Summary.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "standin/CatalogueDriver.h"
#include "standin/PlanDriver.h"

namespace atrivo::runner {

namespace {

constexpr std::size_t kClassRows = 20;   // class lines shown before the rest is folded into one line
constexpr std::size_t kWarningRows = 5;  // warning lines shown before the rest is folded into one line

// Hint codes are decimal texts: shorter first, then as text, gives numeric order.
bool CodeBefore(const std::string& a, const std::string& b) {
    // So "9" comes before "10", which plain text order would reverse; this holds for codes without
    // leading zeros.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

void WriteClasses(std::ostream& out, const ResultDigest& result) {
    out << "objects      " << result.objects << "\n";
    std::size_t shown = 0;
    for (const auto& [cls, count] : result.perClass) {
        // The test sees the count before it is raised: 20 classes print in full, while 25 print 20
        // rows and "5 more".
        if (shown++ == kClassRows) {
            out << "  ... and " << result.perClass.size() - kClassRows << " more classes\n";
            break;
        }
        const std::string typeText = cls.second.empty() ? "(no type text)" : PrintableText(cls.second);
        // The widths are minimums, so a type text over 44 characters is not cut but pushes its
        // count to the right.
        out << "  " << std::left << std::setw(9) << cls.first << " " << std::setw(44) << typeText << " " << count
            << "\n";
    }
}

void WriteHints(std::ostream& out, const ResultDigest& result) {
    // Copied into a vector because the order wanted here is numeric, and the digest is const.
    std::vector<std::pair<std::string, std::size_t>> codes(result.hintCodes.begin(), result.hintCodes.end());
    std::sort(codes.begin(), codes.end(), [](const auto& a, const auto& b) { return CodeBefore(a.first, b.first); });
    out << "hint codes  ";
    if (codes.empty()) {
        out << " none";
    }
    for (const auto& [code, count] : codes) {
        // The multiplier appears only for repeated codes: "12 (x3)", but plain "12" for one.
        out << " " << code << (count > 1 ? " (x" + std::to_string(count) + ")" : "");
    }
    out << "\n";
}

void WriteWarnings(std::ostream& out, const std::vector<IQV_DAInfo::Warning>& warnings) {
    out << "warnings     " << (warnings.empty() ? "none" : std::to_string(warnings.size())) << "\n";
    for (std::size_t i = 0; i < warnings.size() && i < kWarningRows; ++i) {
        const IQV_DAInfo::Warning& w = warnings[i];
        out << "  " << w.code << " " << PrintableText(w.function) << ": " << PrintableText(w.text) << "\n";
    }
    // With seven warnings the loop stops after five and this line reports "2 more".
    if (warnings.size() > kWarningRows) {
        out << "  ... and " << warnings.size() - kWarningRows << " more\n";
    }
}

}  // namespace

std::string Summary(const ResultDigest& result, const RunOptions& options) {
    std::ostringstream out;
    out << "plan         " << PrintableText(options.plan) << "\n";
    out << "catalogue    " << (options.catalogue.empty() ? "(none)" : PrintableText(options.catalogue)) << "\n";
    WriteClasses(out, result);
    WriteHints(out, result);
    WriteWarnings(out, result.warnings);
    out << "features     " << result.features << " written on " << result.featureCarriers << " objects\n";
    out << "result       " << (options.out == "-" ? "(standard output)" : PrintableText(options.out)) << "\n";
    return out.str();
}

}  // namespace atrivo::runner
