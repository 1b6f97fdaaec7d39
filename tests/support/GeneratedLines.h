// Generated-line scenes on the one scene builder: elements of the product library or scripted masters of the maker
// "zelvaro", generated pieces placed under the generated-parts container with their part owners, and reads of the
// line requests an element made.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Scene.h"
#include "TestObjects.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"

namespace atrivo::test {

// A line request as the element made it: key, value and the stretch along its width.
struct Request {
    std::string key;
    std::string value;
    double left = 0.0;
    double right = 0.0;
    bool operator==(const Request&) const = default;
};

inline void PrintTo(const Request& r, std::ostream* os) {
    *os << "{" << r.key << ", \"" << r.value << "\", " << r.left << ".." << r.right << "}";
}

class TopPlateTest : public SceneTest {
protected:
    // An object of the class (product classes through the library's factory) of the maker "zelvaro".
    static CPO_QV* Element(QvLong classId, QvPoint3 dim, QvPoint3 pos = {}, CPO_QV* parent = nullptr) {
        return Place(classId, parent).Dim(dim).At(pos).Maker("zelvaro");
    }

    // A master whose evaluation is the script.
    static ScriptedMaster* Scripted(QvPoint3 dim, QvPoint3 pos = {}) {
        auto* obj = Place(std::make_unique<ScriptedMaster>(), {.dim = dim, .pos = pos});
        atrivo::test::Element(obj).Maker("zelvaro");
        return obj;
    }

    // A generated piece of the class under a line of the generated-parts container, resting on the owners.
    static CPO_QV* Piece(QvLong classId, double width, const std::vector<CPO_QV*>& owners) {
        CPO_QV* line = Place(0, Host().GeneratedPartsContainer());
        CPO_QV* piece = Place(classId, line).Dim({width, 400, 12});
        CQxStringDataTable* parts = piece->GetTableContainer()->GetTablePointer("QV_GENLINE_PART_OWNER");
        for (CPO_QV* owner : owners) parts->Set(0, parts->GetRowCount(), owner->GetGUID());
        return piece;
    }

    static std::vector<Request> Requests(CPO_QV* element) {
        std::vector<Request> out;
        for (const CGenLines::KeyRequest& r : element->GetGenLines()->KeyRequests()) {
            out.push_back({r.key, r.value, r.stretchStart, r.stretchEnd});
        }
        return out;
    }
};

}  // namespace atrivo::test
