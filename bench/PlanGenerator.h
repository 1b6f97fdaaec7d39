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

// The catalogue of the examples folder, as text.
std::string ExampleCatalogue();

}  // namespace zelvaro_bench
