// Reading a result of atrivo-run in the end-to-end tests.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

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

}  // namespace atrivo::testing
