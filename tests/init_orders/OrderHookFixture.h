// The order hook's suite: the library's hook registered with the stand-in (the library's own instance of the hook,
// compiled into the suite) and the maker's catalogue of the order completion.
#pragma once

#include <string>
#include <vector>

#include "host/FunctionCall.h"
#include "init/Module.h"
#include "init/NamedCalls.h"
#include "support/Orders.h"

namespace atrivo::test {

// The catalogue of the order completion: texts, region option 523, switch constants, the add-on table, dealer data.
inline constexpr char kOrderCatalogue[] = R"({
  "manufacturer": "zelvaro",
  "environment": {"pricingRegion": "uk"},
  "texts": {"zelvaro-global": {"txt_VERSION": "Version 2", "REGION_DE": "Deutschland", "REGION_UK": "Vereinigtes Koenigreich",
                               "txtzusatzInfoSS": "Klanginfo", "txt_privacypolicy": "Datenschutz"}},
  "options": {"VELD": {"523": {"id": 7950523}}, "VESK": {"523": {"id": 7950523}}, "LUM1": {"523": {"id": 7950523}},
              "TARVO": {"523": {"id": 7950523}}, "FALVE": {"523": {"id": 7950523}}},
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [
      {"keys": ["OX-1", "BESCHLAGKARTON"], "value": "BK-7"},
      {"keys": ["OX-2", "BESCHLAGKARTON"], "value": "BK-7"},
      {"keys": ["OX-3", "BESCHLAGKARTON"], "value": "BK-9"},
      {"program": "VESK", "keys": ["SONDERMASS_FLEX_AUFPREIS", ""], "value": "VQ-SM"},
      {"program": "FALVE", "keys": ["SONDERMASS_FLEX_AUFPREIS", ""], "value": "FQ-SM"}]},
  "tables": {"erp-addzuxxxx": [["VQ9999", "ADD-V"], ["LQ9999", "ADD-L"], ["ADD-L", "ADD-L2"], ["SUR-1", "ADD-S"],
                               ["CYC-A", "CYC-B"], ["CYC-B", "CYC-A"]]}
})";

class OrderHookTest : public OrderScene {
protected:
    void SetUp() override {
        OrderScene::SetUp();
        zelvaro_init::SetzeAnwendung(GetQvMc());
        CQvFunctionCallController::GetQvFunctionCallPointer()->AddFunction(&zelvaro_init::ErpCollectHook);
        LoadCatalogue(kOrderCatalogue);
    }
    void TearDown() override {
        zelvaro_init::SetzeAnwendung(nullptr);
        OrderScene::TearDown();
    }

    // The host collects the order from the scene; message 100 follows.
    static void Collected() { Host().CollectOrder(); }
    // Message 100 alone, on the order table 150 as the test left it.
    static void Message100() { Host().SendMessage(100, 0); }

    // Text A of the automatic positions of the article, in the order added (the order keeps no place for it).
    static std::vector<std::string> TextA(const std::string& article) {
        std::vector<std::string> out;
        for (const RecordedCall& call : Host().RecordedCalls()) {
            if (call.function == "ClTools::ErpPelmarZubehoerMoebelprogAutomatischEintragen" && call.args.at(3) == article) {
                out.push_back(call.args.at(5));
            }
        }
        return out;
    }
};

}  // namespace atrivo::test
