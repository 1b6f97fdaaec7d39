// The dealer texts of the collected order for the dealer variant "QMPNL": the sound and recommendation lines of
// the accessory program get their texts, and for a KWX dealer a price of 0 and the KWX block text.
#include <gtest/gtest.h>

#include <string>

#include "host/FunctionCall.h"
#include "init/Module.h"
#include "init/NamedCalls.h"
#include "support/Orders.h"

namespace pos_tables_test {

using namespace atrivo::test;

namespace {

constexpr char kKatalog[] = R"({
  "manufacturer": "zelvaro",
  "texts": { "zelvaro-global": { "txtSonosQMPNL_1": "Haendlertext 1", "txtSonosQMPNL_2": "Haendlertext 2",
                                 "txtQMPNL_ZQZU": "Klang", "txtQMPNL_ZQZU_KWX": "Klang KWX" } },
  "articles": { "ZQZU": { "ZU2208": { "prices": { "1": 99 } }, "ZU9000": { "prices": { "1": 15 } } },
                "VESK": { "ZU2208": { "prices": { "1": 99 } } } })";

// A collected line and its block, as the dealer document reads them.
struct Zeile {
    std::string blocktext;
    std::string text1;
    std::string text2;
    double preis = -1.0;
    bool operator==(const Zeile&) const = default;
};

void PrintTo(const Zeile& z, std::ostream* os) {
    *os << "{" << z.blocktext << " | " << z.text1 << " | " << z.text2 << " | " << z.preis << "}";
}

class DealerCollectTest : public OrderScene {
protected:
    void SetUp() override {
        OrderScene::SetUp();
        zelvaro_init::SetzeAnwendung(GetQvMc());
        CQvFunctionCallController::GetQvFunctionCallPointer()->AddFunction(
            "zelvaro", "ModificateErpPelmarDealerCollectTablesFromManufacturer", &zelvaro_init::ModifyDealerCollectTables);
    }
    void TearDown() override {
        zelvaro_init::SetzeAnwendung(nullptr);
        OrderScene::TearDown();
    }

    // The catalogue with the dealer's KWX value ("" for no dealer table).
    static void Katalog(const std::string& kwx) {
        std::string dealer;
        if (!kwx.empty()) {
            dealer = R"(, "dealer": { "infoTable": [ ["VARFIELD", "", "zelvaro", "DEALER_KWX", ")" + kwx + R"("] ] })";
        }
        LoadCatalogue(std::string(kKatalog) + dealer + "}");
    }

    static CPO_QV* Linie(const std::string& program, const std::string& article, const std::string& maker = "zelvaro") {
        CPO_QV* obj = MakerObject(program);
        obj->AddString(HOST_ID_ARTICLE, article, true);
        if (maker != "zelvaro") {
            obj->SetManufacturerName(maker);
            obj->AddString(HOST_ID_MANUFACTURER, maker, true);
        }
        return obj;
    }

    // The first collected line of the article in the block of the manufacturer and program.
    static Zeile ZeileVon(const std::string& program, const std::string& article, const std::string& maker = "zelvaro") {
        CTableContainer* collect = CQvInfoCenter::GetErpCollectTableContainer();
        const CQxStringDataTable* blocks = collect->GetTable(0);
        for (QvLong b = 0; blocks != nullptr && b < blocks->GetRowCount(); ++b) {
            const CQxStringDataTable* lines = collect->GetTable(b + 1);
            if (blocks->GetString(0, b, "") != maker) continue;
            for (QvLong l = 0; lines != nullptr && l < lines->GetRowCount(); ++l) {
                if (lines->GetString(2, l, "") != article || lines->GetString(21, l, "") != program) continue;
                return {blocks->GetString(3, b, ""), lines->GetString(9, l, ""), lines->GetString(10, l, ""),
                        lines->GetDouble(6, l, -1.0)};
            }
        }
        return {"(no line)", "", "", -1.0};
    }
};

TEST_F(DealerCollectTest, TheDealerVariantGivesTheSoundLinesTheirTexts) {
    struct Case {
        const char* name;
        const char* option;
        const char* kwx;
        Zeile zu2208;
    };
    const Case cases[] = {
        {"option QMP", "QMP", "1", {"", "", "", 99.0}},
        {"no option", "", "1", {"", "", "", 99.0}},
        {"no dealer table", "QMPNL", "", {"Klang", "Haendlertext 1", "", 99.0}},
        {"a dealer outside the KWX group", "QMPNL", "10", {"Klang", "Haendlertext 1", "", 99.0}},
        {"a KWX dealer", "QMPNL", "1", {"Klang KWX", "Haendlertext 1", "Haendlertext 2", 0.0}},
    };
    for (const Case& c : cases) {
        Host().Reset();
        Katalog(c.kwx);
        Scene()->AddString(PID_SOUND_OPTION, c.option, true);
        Linie("ZQZU", "ZU2208");
        Linie("ZQZU", "ZU9000");
        Linie("VESK", "ZU2208");
        Linie("ZQZU", "ZU2208", "fremd");
        Host().CollectOrder();
        EXPECT_EQ(ZeileVon("ZQZU", "ZU2208"), c.zu2208) << c.name;
        // An unlisted article, a listed one under another program and a block of another manufacturer keep theirs.
        EXPECT_EQ(ZeileVon("ZQZU", "ZU9000"), (Zeile{c.zu2208.blocktext, "", "", 15.0})) << c.name;
        EXPECT_EQ(ZeileVon("VESK", "ZU2208"), (Zeile{"", "", "", 99.0})) << c.name;
        EXPECT_EQ(ZeileVon("ZQZU", "ZU2208", "fremd"), (Zeile{"", "", "", 99.0})) << c.name;
    }
}

}  // namespace

}  // namespace pos_tables_test
