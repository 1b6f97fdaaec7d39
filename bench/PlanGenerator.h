// Generated plans of a given size for the benchmarks: rows of lowboards, carcasses and panel carcasses along walls
// with their stored neighbour tables, some elements stacked, some in pre-configured combinations; planning groups of
// 25 products, which the first evaluation dissolves, and of three combination members, which stay.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zelvaro_bench {

struct GeneratedPlan {
    std::string json;                      // the plan document
    std::vector<std::string> products;     // GUIDs of every product, in plan order
    std::vector<std::string> rowElements;  // GUIDs of the top-level products standing in the rows
    std::vector<std::string> panelCarcasses;  // GUIDs of the panel carcasses among them
};

// A plan with the given number of products (combination members and stacked elements count as products).
GeneratedPlan GeneratePlan(std::size_t products);

// A realistic plan of the given number of products made by gen_plan_real.py (about 60 % of the row elements are
// products of the lines as the examples plan them, with their children; 8 to 9 scene objects per product after the
// first evaluation), without events unless events names a kind of the script's --events. Its products are the
// factory-made objects at the top of the scene and in combinations, its row elements those standing on the floor,
// its panel carcasses those of program BLK.
GeneratedPlan RealisticPlan(std::size_t products, const std::string& events = "none");

// The catalogue of the examples folder, as text.
std::string ExampleCatalogue();

}  // namespace zelvaro_bench
