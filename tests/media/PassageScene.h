// Scenes of the cable-passage tests: the product library loaded as the host loads it, panel carcasses with their
// fronts and passages made through the library's factory, and neighbour tables written as the neighbour
// detection leaves them.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/Scene.h"

namespace passage_test {

inline constexpr QvLong kPanelCarcass = klasse::BLENDENKORPUS;
inline constexpr QvLong kPlainCarcass = klasse::KORPUS;
inline constexpr QvLong kOpenCarcass = klasse::KORPUS_OFFEN;
inline constexpr QvLong kDrawer = klasse::SCHUBLADE;
inline constexpr QvLong kFlap = klasse::KLAPPE;
inline constexpr QvLong kDoor = klasse::TUERCONTAINER;
inline constexpr QvLong kSoundSystem = klasse::SOUNDSYSTEM;
inline constexpr QvLong kRearTopPart = klasse::CL_DECKPLATTE_HINTEN;
inline constexpr QvLong kDrillingProperty = klasse::EIGENSCH_DURCHLASSBOHRUNG;
inline constexpr QvLong kTarvoLowboard = klasse::TARVO_LOWBOARD;
inline constexpr QvLong kTarvoRack = klasse::TARVO_PO_GESTELL;
inline constexpr QvLong kVeskaLowboard = klasse::VESKA_LOWBOARD;
inline constexpr QvLong kDrillingAssembly = klasse::BG_KABELBOHRUNG;
inline constexpr QvLong kGeometryChild = 30000;

// Passage ids.
inline constexpr QvLong kRasterCode = 7900631;
inline constexpr QvLong kSide = 7900632;
inline constexpr QvLong kNeighbourGuid = 7900633;
inline constexpr QvLong kRasterIndex = 7900636;
inline constexpr QvLong kPresent = 7900637;
inline constexpr QvLong kAutoOff = 7900681;
inline constexpr QvLong kAutoVertical = 7900682;
inline constexpr QvLong kAutoHorizontal = 7900683;
inline constexpr QvLong kRequest = 7900684;
inline constexpr QvLong kCheckText = 7900685;
inline constexpr QvLong kDuctSelected = 7900622;

// One row of a drilling table: cells by column, the rest empty.
inline nlohmann::json Row(std::initializer_list<std::pair<int, std::string>> cells) {
    nlohmann::json row = nlohmann::json::array();
    for (const auto& [column, text] : cells) {
        while (static_cast<int>(row.size()) <= column) row.push_back("");
        row[column] = text;
    }
    return row;
}

class PassageTest : public atrivo::test::SceneTest {
protected:
    static ZelvaroUtil& Toolbox() { return Util(); }

    static void LoadCatalogueJson(const nlohmann::json& catalogue) { LoadCatalogue(catalogue.dump()); }

    // An object of the class under parent (null = the scene) with size and position in the parent's frame.
    static CPO_QV* Make(QvLong classId, CPO_QV* parent, QvPoint3 dim, QvPoint3 pos = {}) {
        return Place(classId, parent).Dim(dim).At(pos);
    }

    // A panel carcass of the program with its depth class.
    static CPO_QV* Carcass(const std::string& program, QvPoint3 dim, QvPoint3 pos = {}, const char* depth = "497") {
        CPO_QV* c = Make(kPanelCarcass, nullptr, dim, pos);
        c->AddString(10500, program);
        c->F_SS("FN_ZELVARO_ELEMENTTIEFE_S", depth);
        return c;
    }

    // A front infill lying directly in the carcass (the carcass is its fitting), from z with height h.
    static CPO_QV* Front(CPO_QV* carcass, QvLong classId, double z, double h) {
        return Make(classId, carcass, {carcass->GetDimX(), 20, h}, {0, 0, z});
    }

    // A drilling property object on the side at the raster index, placed as the panel carcass places it.
    static CPO_QV* Passage(CPO_QV* carcass, const std::string& side, QvLong index, QvLong autoKey = 0) {
        const bool wall = side == "L" || side == "R";
        const double dx = carcass->GetDimX();
        const double dz = carcass->GetDimZ();
        QvPoint3 dim = wall ? QvPoint3{19, carcass->GetDimY(), 105} : QvPoint3{315, carcass->GetDimY(), 19};
        QvPoint3 pos = side == "L"   ? QvPoint3{0, 0, dz - 105.0 * index}
                       : side == "R" ? QvPoint3{dx - 19, 0, dz - 105.0 * index}
                       : side == "O" ? QvPoint3{315.0 * (index - 1), 0, dz - 19}
                                     : QvPoint3{315.0 * (index - 1), 0, 0};
        CPO_QV* p = Make(kDrillingProperty, carcass, dim, pos);
        p->AddString(kRasterCode, (wall ? "HE" : "BE") + std::to_string(index));
        p->AddLong(kRasterIndex, index);
        p->AddString(kSide, side);
        if (autoKey != 0) p->AddKey(autoKey);
        return p;
    }

    // Appends a contact row to the object's neighbour table: GUID, class text, two extents along each axis.
    static void Contact(CPO_QV* obj, const std::string& table, const CPO_QV* neighbour, double a0, double a1,
                        double b0, double b1) {
        WriteRow(obj, table, neighbour->GetGUID(), {a0, a1, b0, b1}, std::to_string(neighbour->GetClassID()));
    }

    static std::vector<CPO_QV*> Requested(const std::vector<CPO_QV*>& passages) {
        std::vector<CPO_QV*> out;
        for (CPO_QV* p : passages) {
            if (p->GetLongLocal(kRequest, 0) == 1) out.push_back(p);
        }
        return out;
    }
};

}  // namespace passage_test
