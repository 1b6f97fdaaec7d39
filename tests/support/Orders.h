// Order scenes: plain objects of the maker as the order collection and the order hook see them, and what the
// collected order lists (the scene's table 150 and the order blocks).
#pragma once

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "support/Scene.h"

namespace atrivo::test {

class OrderScene : public SceneTest {
protected:
    // A plain object of the maker in the program under parent (null = scene): a host master, which the order's
    // searches for master elements find (host keys 20000 and 10004).
    static CPO_QV* MakerObject(const std::string& program, CPO_QV* parent = nullptr) {
        CPO_QV* obj = Host().CreateObject(kHostPart, parent);
        obj->SetManufacturerName("zelvaro");
        obj->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        obj->AddString(HOST_ID_PROGRAM, program, true);
        return obj;
    }

    static const CQxStringDataTable* SceneOrder() { return Scene()->GetTableContainerNumbered()->GetTable(150); }

    // The automatic positions of the collected order (rows of table 150 with an origin tag), each as
    // "program article quantity", in row order.
    static std::vector<std::string> AutomaticPositions() {
        std::vector<std::string> out;
        const CQxStringDataTable* order = SceneOrder();
        for (QvLong r = 0; order != nullptr && r < order->GetRowCount(); ++r) {
            if (order->GetString(29, r, "").empty()) continue;
            out.push_back(order->GetString(0, r, "") + " " + order->GetString(2, r, "") + " " +
                          order->GetString(1, r, ""));
        }
        return out;
    }

    // The first row of table 150 with the article; -1 when none.
    static QvLong OrderRow(const std::string& article) {
        const CQxStringDataTable* order = SceneOrder();
        return order != nullptr ? order->FindRow(2, article) : -1;
    }

    // The first line of the collected order with the article, as "manufacturer program: texts"; "" when none.
    static std::string OrderLine(const std::string& article) {
        CTableContainer* collect = CQvInfoCenter::GetErpCollectTableContainer();
        const CQxStringDataTable* blocks = collect->GetTable(0);
        for (QvLong b = 0; blocks != nullptr && b < blocks->GetRowCount(); ++b) {
            const CQxStringDataTable* lines = collect->GetTable(b + 1);
            for (QvLong l = 0; lines != nullptr && l < lines->GetRowCount(); ++l) {
                if (lines->GetString(2, l, "") != article) continue;
                return blocks->GetString(0, b, "") + " " + blocks->GetString(2, b, "") + ": " +
                       lines->GetString(9, l, "");
            }
        }
        return "";
    }

    // The text of a row's column of table 150.
    static std::string OrderCell(QvLong row, QvLong column) {
        const CQxStringDataTable* order = SceneOrder();
        return order != nullptr ? order->GetString(column, row, "") : "";
    }
};

}  // namespace atrivo::test
