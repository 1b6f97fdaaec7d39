// Generated plans of a given size for the benchmarks: rows of lowboards and carcasses along walls, some elements
// stacked, some in pre-configured combinations, and one planning group for every 25 products.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zelvaro_bench {

struct GeneratedPlan {
    std::string json;                      // the plan document
    std::vector<std::string> products;     // GUIDs of every product, in plan order
    std::vector<std::string> rowElements;  // GUIDs of the top-level products standing in the rows
};

// A plan with the given number of products (combination members and stacked elements count as products).
GeneratedPlan GeneratePlan(std::size_t products);

// The catalogue of the examples folder, as text.
std::string ExampleCatalogue();

}  // namespace zelvaro_bench
