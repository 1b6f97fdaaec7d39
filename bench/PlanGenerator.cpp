/*
 * Produces plan documents of a requested product count, plus the GUID lists that let a caller
 * address their products. One generator writes the JSON itself: each row is first laid out as
 * entries, which draw GUIDs, fill the lists and feed the planning groups, and only then turned
 * into text, because an element's stored tables also name the neighbour to its right. The other
 * runs a script through a pipe and derives the same lists by parsing its output. The self-written
 * plan depends on the product count alone, so equal counts give identical documents.
 */
#include "bench/PlanGenerator.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace zelvaro_bench {

namespace {

constexpr std::size_t kProductsPerRow = 20;
constexpr std::size_t kProductsPerGroup = 25;
// Planning groups of combination members are never dissolved: an element inside a combination keeps its groups.
constexpr std::size_t kMembersPerGroup = 3;
constexpr double kRowSpacing = 3000.0;  // walls of the rows stand this far apart along Y
constexpr double kWallDepth = 100.0;
// Equals the dy of each entry in kRowElements: the wall is placed at y + 450, so its front meets
// the backs of the elements. Change both together.
constexpr double kElementDepth = 450.0;

// One kind of row element: class, program, article and size.
struct Element {
    long classId;
    const char* program;
    const char* article;
    double dx, dy, dz;
};

// Picked by position in the row, i % 4, so the order decides which classes stand side by side. The
// panel carcass comes up at i = 3, 7, 11 and 15; position 19 would be its turn too but holds a
// combination.
constexpr Element kRowElements[] = {
    {7900141, "TARVO", "TQ123", 1260, 450, 420},  // lowboard
    {7900100, "TARVO", "TK063", 630, 450, 735},   // carcass
    {7900155, "VESKA", "VQ189", 1890, 450, 420},  // lowboard
    {7900112, "KORP", "", 630, 450, 400},         // panel carcass
};
constexpr long kPanelCarcassClass = 7900112;
constexpr Element kTopElement = {7900143, "TARVO", "TA123", 1260, 380, 315};
constexpr Element kCombinationMember = {7900142, "TARVO", "TH126", 1260, 380, 315};

// Keeps objects and groups in separate texts, so that a group can be added before the objects it
// names are written. The counter starts anew with each writer: GUIDs are unique within one plan
// but recur in the next.
class PlanWriter {
public:
    std::string NextGuid() {
        char buf[48];
        // Twelve hex digits: the first GUID ends in 000000000001, the tenth in 00000000000A. With
        // braces and terminator the text takes 39 of the 48 bytes.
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
            // Members take consecutive keys from 2000, so three members give the long 2000 = 3 and
            // the strings 2000, 2001 and 2002.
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

// The stored neighbour tables of a row element: the elements left and right of it in its row, as the last
// neighbour detection wrote them (0 GUID, 1 class id, 2/3 overlap along the face's first edge, 4/5 along its second).
std::string NeighbourTables(const std::string& left, long leftClass, const std::string& right, long rightClass,
                            double dy, double dz) {
    std::ostringstream t;
    auto table = [&](const char* name, const std::string& guid, long classId) {
        t << "\"" << name << "\": [";
        if (!guid.empty()) t << "[\"" << guid << "\", \"" << classId << "\", \"0\", \"" << dy << "\", \"0\", \"" << dz << "\"]";
        t << "]";
    };
    table("Nachbarn_links", left, leftClass);
    t << ", ";
    table("Nachbarn_rechts", right, rightClass);
    return t.str();
}

// The children and tables texts go in verbatim between their brackets, so they must already be
// JSON without the outer pair. An empty one drops its key altogether.
std::string ElementText(const std::string& guid, const Element& e, double x, double y, double z,
                        const std::string& children = "", const std::string& tables = "") {
    std::ostringstream o;
    o << "{\"guid\": \"" << guid << "\", \"class\": " << e.classId << ", \"dim\": [" << e.dx << ", " << e.dy << ", "
      << e.dz << "], \"pos\": [" << x << ", " << y << ", " << z << "], \"rot\": [0, 0, 0], \"strings\": {\"10500\": \""
      << e.program << "\"";
    if (*e.article) o << ", \"10501\": \"" << e.article << "\"";
    o << "}";
    if (!tables.empty()) o << ", \"tables\": {" << tables << "}";
    if (!children.empty()) o << ", \"children\": [" << children << "]";
    o << "}";
    return o.str();
}

}  // namespace

// One top-level entry of a row: a row element (with a stacked top element on every fifth) or a combination master
// holding one wall unit.
struct RowEntry {
    const Element* element;
    bool combination;
    std::string guid;    // the row element, or the combination master
    std::string member;  // the combination's wall unit, or the stacked top element ("" when none)
    double x;
};

GeneratedPlan GeneratePlan(std::size_t products) {
    GeneratedPlan plan;
    PlanWriter writer;
    std::vector<std::string> group;
    std::vector<std::string> memberGroup;
    // Writes a group as soon as it is full; the lists live outside the row loop, so a group can
    // span rows. For 1000 products, 41 full rows of 24 and a last one of 16 give 83 combination
    // members (27 groups, 2 left over) and 917 others (36 groups, 17 left over). The remainders
    // are written after the loop.
    auto addToGroup = [&](std::vector<std::string>& members, std::size_t size, const std::string& guid) {
        members.push_back(guid);
        if (members.size() == size) {
            writer.Group(members);
            members.clear();
        }
    };
    std::size_t row = 0;
    while (plan.products.size() < products) {
        const double y = static_cast<double>(row) * kRowSpacing;
        double x = 0.0;
        std::vector<RowEntry> entries;
        for (std::size_t i = 0; i < kProductsPerRow && plan.products.size() < products; ++i) {
            RowEntry entry{nullptr, i % 10 == 9, writer.NextGuid(), "", x};
            if (entry.combination) {
                // A pre-configured combination: a master of the host holding one wall unit.
                entry.element = &kCombinationMember;
                entry.member = writer.NextGuid();
                plan.products.push_back(entry.member);
                addToGroup(memberGroup, kMembersPerGroup, entry.member);
            } else {
                entry.element = &kRowElements[i % std::size(kRowElements)];
                plan.products.push_back(entry.guid);
                plan.rowElements.push_back(entry.guid);
                if (entry.element->classId == kPanelCarcassClass) plan.panelCarcasses.push_back(entry.guid);
                addToGroup(group, kProductsPerGroup, entry.guid);
                // Checked again because the element just added may have been the last one wanted:
                // for products = 1 the first element gets nothing stacked on it, for products = 2
                // it does.
                if (i % 5 == 0 && plan.products.size() < products) {
                    entry.member = writer.NextGuid();
                    plan.products.push_back(entry.member);
                    addToGroup(group, kProductsPerGroup, entry.member);
                }
            }
            // Entries stand flush: the first four start at x = 0, 1260, 1890 and 3780. A stacked
            // element adds no width.
            x += entry.element->dx;
            entries.push_back(std::move(entry));
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const RowEntry& entry = entries[i];
            const Element& e = *entry.element;
            if (entry.combination) {
                writer.Object(
                    "{\"guid\": \"" + entry.guid +
                    "\", \"class\": 30012, \"runCount\": 3, \"dim\": [1260, 380, 315], \"pos\": [" +
                    std::to_string(entry.x) + ", " + std::to_string(y + 70) +
                    ", 0], \"rot\": [0, 0, 0], \"strings\": {\"10499\": \"zelvaro\", \"10500\": \"TARVO\", "
                    "\"10501\": \"TV-KOMBI-1\"}, \"children\": [" +
                    ElementText(entry.member, e, 0, 0, 0) + "]}");
                continue;
            }
            // A combination counts as no neighbour, so the element at i = 8 gets an empty right
            // table and the one at i = 10 an empty left table.
            const RowEntry* left = i > 0 && !entries[i - 1].combination ? &entries[i - 1] : nullptr;
            const RowEntry* right = i + 1 < entries.size() && !entries[i + 1].combination ? &entries[i + 1] : nullptr;
            const std::string tables =
                NeighbourTables(left ? left->guid : "", left ? left->element->classId : 0, right ? right->guid : "",
                                right ? right->element->classId : 0, e.dy, e.dz);
            writer.Object(ElementText(entry.guid, e, entry.x, y, 0, "", tables));
            // The top element rests at the height of the one below. Its depth of 380 plus the
            // offset of 70 makes 450, which brings its back to the wall as well.
            if (!entry.member.empty()) writer.Object(ElementText(entry.member, kTopElement, entry.x, y + 70, e.dz));
        }
        const std::string wall = writer.NextGuid();
        // By now x is the width of the whole row. A full row measures 23310, so its wall is 23810
        // long. The wall's GUID goes into none of the plan's lists.
        writer.Object("{\"guid\": \"" + wall + "\", \"host\": \"wall\", \"dim\": [" + std::to_string(x + 500) + ", " +
                      std::to_string(kWallDepth) + ", 2500], \"pos\": [0, " + std::to_string(y + kElementDepth) +
                      ", 0], \"rot\": [0, 0, 0]}");
        ++row;
    }
    if (!group.empty()) writer.Group(group);
    if (!memberGroup.empty()) writer.Group(memberGroup);
    plan.json = writer.Document();
    return plan;
}

GeneratedPlan RealisticPlan(std::size_t products, const std::string& events) {
    const std::string command = "python3 " ZELVARO_BENCH_DIR "/gen_plan_real.py " + std::to_string(products) +
                                " --real 0.6 --events " + events + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
    GeneratedPlan plan;
    char buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) plan.json.append(buffer, n);
    // The exit status is checked besides the text, since a script that fails midway may already
    // have written part of a plan.
    if (pclose(pipe) != 0 || plan.json.empty()) throw std::runtime_error("the plan generator failed: " + command);
    const nlohmann::json doc = nlohmann::json::parse(plan.json);
    constexpr long kFirstProductClass = 7000000;
    constexpr long kPanelCarcass = 7900112;
    for (const nlohmann::json& obj : doc.at("objects")) {
        const long classId = obj.value("class", 0L);
        // An object without a class reads as 0 and falls below the limit. Children are searched
        // only in the other branch, so those of a product are not counted as products themselves.
        if (classId >= kFirstProductClass) {
            const std::string guid = obj.at("guid").get<std::string>();
            plan.products.push_back(guid);
            if (obj.at("pos").at(2).get<double>() == 0.0) {
                plan.rowElements.push_back(guid);
                const auto strings = obj.find("strings");
                if (classId == kPanelCarcass && strings != obj.end() && strings->value("10500", "") == "BLK") {
                    plan.panelCarcasses.push_back(guid);
                }
            }
        } else if (obj.contains("children")) {
            // A combination: its wall units are products.
            for (const nlohmann::json& child : obj.at("children")) {
                if (child.value("class", 0L) >= kFirstProductClass) plan.products.push_back(child.at("guid"));
            }
        }
    }
    return plan;
}

std::string ExampleCatalogue() {
    std::ifstream in(ZELVARO_EXAMPLES_DIR "/catalogue.json", std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened yields an empty string here, not an exception.
    text << in.rdbuf();
    return text.str();
}

}  // namespace zelvaro_bench
