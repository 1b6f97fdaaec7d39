// The maker's changes to the dealer collect tables, called by the host after every collection of the order. For
// the dealer variant "QMPNL" of the sound offer, the sound and recommendation lines booked under the accessory
// program get the dealer texts; a dealer of the KWX group also gets them at no price, with the KWX block text.
#include <algorithm>
#include <iterator>
#include <string>

#include "frame/ProductLines.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "init/Module.h"
#include "init/NamedCalls.h"
#include "init/OrderCompletion.h"

namespace zelvaro_init {

namespace {

constexpr char kHaendlervariante[] = "QMPNL";
// The sound and recommendation articles whose lines get the dealer texts.
constexpr const char* kArtikel[] = {"ZU2208", "ZU2209", "ZU2217", "ZU2218", "ZU2235", "ZU2236", "ZU2204",
                                    "ZU2205", "ZU2268", "ZU2267", "ZU2206", "ZU2207", "ZU2222", "ZU2223",
                                    "ZU2289", "ZU2290", "ZU2291", "ZU2292", "ZU2219", "ZU2220", "ZU2189"};

// The dealer's KWX group membership in the dealer information table, and its value for a member.
constexpr char kVariableKwx[] = "DEALER_KWX";
constexpr char kKwxMitglied[] = "1";

// The maker's texts of the dealer variant.
constexpr char kTextverzeichnis[] = "zelvaro-global";
constexpr char kTextZeile1[] = "txtSonosQMPNL_1";
constexpr char kTextZeile2[] = "txtSonosQMPNL_2";
constexpr char kTextBlock[] = "txtQMPNL_ZQZU";
constexpr char kTextBlockKwx[] = "txtQMPNL_ZQZU_KWX";

// Columns of the collect tables: of the block table and of a block's lines.
constexpr QvLong kBlockHersteller = 0;
constexpr QvLong kBlockText = 3;
constexpr QvLong kZeileArtikel = 2;
constexpr QvLong kZeilePreis = 6;
constexpr QvLong kZeileText1 = 9;
constexpr QvLong kZeileText2 = 10;
constexpr QvLong kZeileProgramm = 21;

std::string Text(const std::string& key) {
    return CQvInfoCenter::GetTextFromManufacturerDirectory("", key, kTextverzeichnis, kHersteller);
}

bool Gelistet(const std::string& artikel) {
    return std::find(std::begin(kArtikel), std::end(kArtikel), artikel) != std::end(kArtikel);
}

struct Haendlertexte {
    std::string zeile1;
    std::string zeile2;
    std::string block;
    std::string blockKwx;
    bool kwx = false;
};

// The lines of one block of the maker.
void BlockAendern(CQxStringDataTable& bloecke, QvLong block, CQxStringDataTable& zeilen, const Haendlertexte& t) {
    for (QvLong z = 0; z < zeilen.GetRowCount(); ++z) {
        if (zeilen.GetString(kZeileProgramm, z, "") != zelvaro_lines::kProgrammZQZU) continue;
        if (!Gelistet(zeilen.GetString(kZeileArtikel, z, ""))) continue;
        zeilen.SetString(kZeileText1, z, t.zeile1);
        bloecke.SetString(kBlockText, block, t.block);
        if (!t.kwx) continue;
        zeilen.SetString(kZeileText2, z, t.zeile2);
        zeilen.SetDouble(kZeilePreis, z, 0.0);
        bloecke.SetString(kBlockText, block, t.blockKwx);
    }
}

}  // namespace

QvLong ModifyDealerCollectTables(QvLong, CPO_QV*) {
    if (!AnwendungDa()) return 0;
    const CPO_QV* szene = GetQvMc()->PointerGetScenePointer();
    if (szene == nullptr || szene->GetStringGlobal(PID_SOUND_OPTION, "", 0) != kHaendlervariante) return 0;
    const Haendlertexte texte{Text(kTextZeile1), Text(kTextZeile2), Text(kTextBlock), Text(kTextBlockKwx),
                              HaendlerWert(kVariableKwx) == kKwxMitglied};
    CTableContainer* sammlung = CQvInfoCenter::GetErpCollectTableContainer();
    CQxStringDataTable* bloecke = sammlung != nullptr ? sammlung->GetTable(0) : nullptr;
    if (bloecke == nullptr) return 0;
    for (QvLong b = 0; b < bloecke->GetRowCount(); ++b) {
        CQxStringDataTable* zeilen = sammlung->GetTable(b + 1);
        if (zeilen == nullptr || bloecke->GetString(kBlockHersteller, b, "") != kHersteller) continue;
        BlockAendern(*bloecke, b, *zeilen, texte);
    }
    return 0;
}

}  // namespace zelvaro_init
