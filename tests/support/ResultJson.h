// Reading a result of atrivo-run in the end-to-end tests.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace atrivo::testing {

// The object of the given GUID among the result's objects (one level); an empty object, and a test failure, when
// there is none.
inline const nlohmann::json& ObjectByGuid(const nlohmann::json& objects, const std::string& guid) {
    for (const nlohmann::json& o : objects) {
        if (o.value("guid", "") == guid) return o;
    }
    static const nlohmann::json none = nlohmann::json::object();
    ADD_FAILURE() << "no object " << guid << " in the result";
    return none;
}

// The child of the object in the slot (first, second); an empty object, and a test failure, when there is none.
inline const nlohmann::json& ChildInSlot(const nlohmann::json& parent, std::vector<int> slot) {
    static const nlohmann::json none = nlohmann::json::object();
    if (parent.contains("children")) {
        for (const nlohmann::json& c : parent.at("children")) {
            if (c.contains("slot") && c["slot"].get<std::vector<int>>() == slot) return c;
        }
    }
    ADD_FAILURE() << "no child in slot " << slot[0] << ", " << slot[1];
    return none;
}

}  // namespace atrivo::testing
