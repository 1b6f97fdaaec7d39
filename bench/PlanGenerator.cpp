#include "bench/PlanGenerator.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace zelvaro_bench {

namespace {

constexpr std::size_t kProductsPerRow = 20;
constexpr std::size_t kProductsPerGroup = 25;
constexpr double kRowSpacing = 3000.0;  // walls of the rows stand this far apart along Y
constexpr double kWallDepth = 100.0;
constexpr double kElementDepth = 450.0;

// One kind of row element: class, program, article and size.
struct Element {
    long classId;
    const char* program;
    const char* article;
    double dx, dy, dz;
};

constexpr Element kRowElements[] = {
    {7900141, "TARVO", "TQ123", 1260, 450, 420},  // lowboard
    {7900100, "TARVO", "TK063", 630, 450, 735},   // carcass
    {7900155, "VESKA", "VQ189", 1890, 450, 420},  // lowboard
    {7900112, "KORP", "", 630, 450, 400},         // panel carcass
};
constexpr Element kTopElement = {7900143, "TARVO", "TA123", 1260, 380, 315};
constexpr Element kCombinationMember = {7900142, "TARVO", "TH126", 1260, 380, 315};

class PlanWriter {
public:
    std::string NextGuid() {
        char buf[48];
        std::snprintf(buf, sizeof buf, "{B0000000-0000-0000-0000-%012zX}", ++m_counter);
        return buf;
    }

    void Object(const std::string& text) {
        if (!m_objects.empty()) m_objects += ",\n";
        m_objects += text;
    }

    void Group(const std::vector<std::string>& members) {
        std::ostringstream g;
        g << "{\"class\": 100020, \"longs\": {\"2000\": " << members.size() << "}, \"strings\": {";
        for (std::size_t j = 0; j < members.size(); ++j) {
            g << (j ? ", " : "") << "\"" << 2000 + j << "\": \"" << members[j] << "\"";
        }
        g << "}}";
        if (!m_groups.empty()) m_groups += ",\n";
        m_groups += g.str();
    }

    std::string Document() const {
        return "{\"scene\": {\"features\": {\"QV_KANTO_VERSION_INFO\": \"7.4.1\"}},\n\"objects\": [\n" + m_objects +
               "\n],\n\"management\": [\n" + m_groups + "\n]}\n";
    }

private:
    std::size_t m_counter = 0;
    std::string m_objects;
    std::string m_groups;
};

std::string ElementText(const std::string& guid, const Element& e, double x, double y, double z,
                        const std::string& children = "") {
    std::ostringstream o;
    o << "{\"guid\": \"" << guid << "\", \"class\": " << e.classId << ", \"dim\": [" << e.dx << ", " << e.dy << ", "
      << e.dz << "], \"pos\": [" << x << ", " << y << ", " << z << "], \"rot\": [0, 0, 0], \"strings\": {\"10500\": \""
      << e.program << "\"";
    if (*e.article) o << ", \"10501\": \"" << e.article << "\"";
    o << "}";
    if (!children.empty()) o << ", \"children\": [" << children << "]";
    o << "}";
    return o.str();
}

}  // namespace

GeneratedPlan GeneratePlan(std::size_t products) {
    GeneratedPlan plan;
    PlanWriter writer;
    std::vector<std::string> group;
    auto addProduct = [&](const std::string& guid) {
        plan.products.push_back(guid);
        group.push_back(guid);
        if (group.size() == kProductsPerGroup) {
            writer.Group(group);
            group.clear();
        }
    };
    std::size_t row = 0;
    while (plan.products.size() < products) {
        const double y = static_cast<double>(row) * kRowSpacing;
        double x = 0.0;
        for (std::size_t i = 0; i < kProductsPerRow && plan.products.size() < products; ++i) {
            if (i % 10 == 9) {
                // A pre-configured combination: a master of the host holding one wall unit.
                const std::string master = writer.NextGuid();
                const std::string member = writer.NextGuid();
                const Element& e = kCombinationMember;
                writer.Object(
                    "{\"guid\": \"" + master +
                    "\", \"class\": 30012, \"runCount\": 3, \"dim\": [1260, 380, 315], \"pos\": [" +
                    std::to_string(x) + ", " + std::to_string(y + 70) +
                    ", 0], \"rot\": [0, 0, 0], \"strings\": {\"10499\": \"zelvaro\", \"10500\": \"TARVO\", "
                    "\"10501\": \"TV-KOMBI-1\"}, \"children\": [" +
                    ElementText(member, e, 0, 0, 0) + "]}");
                addProduct(member);
                x += e.dx;
                continue;
            }
            const Element& e = kRowElements[i % std::size(kRowElements)];
            const std::string guid = writer.NextGuid();
            writer.Object(ElementText(guid, e, x, y, 0));
            plan.rowElements.push_back(guid);
            addProduct(guid);
            if (i % 5 == 0 && plan.products.size() < products) {
                // A stacked top element on the lowboard.
                const std::string top = writer.NextGuid();
                writer.Object(ElementText(top, kTopElement, x, y + 70, e.dz));
                addProduct(top);
            }
            x += e.dx;
        }
        const std::string wall = writer.NextGuid();
        writer.Object("{\"guid\": \"" + wall + "\", \"host\": \"wall\", \"dim\": [" + std::to_string(x + 500) + ", " +
                      std::to_string(kWallDepth) + ", 2500], \"pos\": [0, " + std::to_string(y + kElementDepth) +
                      ", 0], \"rot\": [0, 0, 0]}");
        ++row;
    }
    if (!group.empty()) writer.Group(group);
    plan.json = writer.Document();
    return plan;
}

std::string ExampleCatalogue() {
    std::ifstream in(ZELVARO_EXAMPLES_DIR "/catalogue.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace zelvaro_bench
