// The object factory of the product library, driven through its exported entry points as the host drives it:
// every class id of the maker's range (and ids outside it) against an independent list of what each product
// class must be on creation, the failure results and warnings, and deletion.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "host/QvMcInterfaces.h"
#include "standin/StandIn.h"
#include "tests/support/PluginAccess.h"

// While set, the library's non-throwing allocation yields no memory. This replaces the program's nothrow
// allocation function, which the product library's factory uses too; otherwise it allocates as the default does.
static bool g_nothrowAllocationFails = false;

// The memory comes from the ordinary throwing form, so the ordinary operator delete can release
// it. Only the nothrow form looks at the flag: strings, vectors and the test framework, which use
// plain new, keep working while a failure is simulated.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_nothrowAllocationFails) return nullptr;
    try {
        // The throwing form reports exhaustion as an exception. It must be turned into a null
        // pointer here, because an exception leaving a noexcept function ends the process.
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

namespace {

using frame_test::Plugin;

// kMaster demands that the object converts to CPO_MASTERPO and holds the longs 13270 and 13271,
// both 1. kComponent demands that the conversion fails and neither long exists.
enum Base { kMaster, kComponent };
// Decides whether IfIsKey must be true for the object's own class id. For example, 7900141 must
// answer to its own id, while 7900142 must not.
enum OwnKey { kNoOwnKey, kOwnKey };

// What a new object of each class must be: class id, class name, base, whether the class id is an object key,
// further keys, initial values (B, R, P).
struct ExpectedClass {
    // Must be unique in the table: the lookup stops at the first match, so a second row with the
    // same id would never be checked.
    QvLong id;
    // Doubles as the expected type text unless kTypeTextExceptions has an entry for it.
    const char* name;
    Base base;
    OwnKey ownKey;
    // Order is irrelevant. A key named in one row is also probed on the objects of every other
    // row, where it must be absent unless listed. The row's own id does not belong here, since
    // ExpectsKey decides that one from ownKey alone.
    std::vector<QvLong> furtherKeys;
    // A set of letters in any order. B expects string 21210 to be "B", R expects feature
    // FN_ZELVARO_RAUMTEILER_S to be "_OHNE", and P expects long 7900666 to be 1. A letter that is
    // missing means the value must not exist, so an empty text demands that all three are absent.
    std::string initialValues;
};

// An id without a row is one the factory must reject. Adding or removing a row therefore also
// means changing the count of 160 and the list of empty ids in the test over all class ids. Keys
// need not lie near the class ids: 7900133 also carries 10006.
const std::vector<ExpectedClass> kExpectedClasses = {
    {7900100, "C_ZELVARO_KORPUS", kMaster, kNoOwnKey, {}, "B"},
    {7900101, "C_ZELVARO_BG_TUER", kComponent, kNoOwnKey, {}, ""},
    {7900102, "C_ZELVARO_GESTELL", kMaster, kNoOwnKey, {}, "B"},
    {7900103, "C_ZELVARO_SOCKELPODEST", kMaster, kNoOwnKey, {}, "B"},
    {7900104, "C_ZELVARO_BOARD", kMaster, kNoOwnKey, {}, "B"},
    {7900105, "C_ZELVARO_BG_FITTING_INSERT", kComponent, kNoOwnKey, {}, ""},
    {7900106, "C_ZELVARO_EIGENSCH_TVHALTER", kComponent, kOwnKey, {}, ""},
    {7900107, "C_ZELVARO_BG_GESTELL", kComponent, kNoOwnKey, {}, ""},
    {7900108, "C_ZELVARO_CL_GESTELL", kComponent, kNoOwnKey, {}, ""},
    {7900109, "C_ZELVARO_GENLINE_GESTELL", kComponent, kNoOwnKey, {}, ""},
    {7900110, "C_ZELVARO_EIGENSCH_SOUNDSYSTEM", kComponent, kOwnKey, {}, ""},
    {7900111, "C_ZELVARO_TISCH", kMaster, kNoOwnKey, {}, ""},
    {7900112, "C_ZELVARO_BLENDENKORPUS", kMaster, kOwnKey, {7900620, 7900623, 7900655, 7900672}, "P"},
    {7900113, "C_ZELVARO_GENLINE_DPL", kComponent, kOwnKey, {7900653, 7900671}, ""},
    {7900114, "C_ZELVARO_KORPUS_OFFEN", kMaster, kNoOwnKey, {7900653, 7900655, 7900671, 7900672}, "P"},
    {7900115, "C_ZELVARO_SEITENBLENDE", kComponent, kOwnKey, {7900653, 7900671}, ""},
    {7900116, "C_ZELVARO_DECKPLATTE", kComponent, kNoOwnKey, {7900653, 7900671}, ""},
    {7900117, "C_ZELVARO_SCHUBLADE", kComponent, kOwnKey, {7900626, 7900653, 7900671}, ""},
    {7900118, "C_ZELVARO_KLAPPE", kComponent, kNoOwnKey, {7900626, 7900653, 7900671}, ""},
    {7900119, "C_ZELVARO_TUERCONTAINER", kComponent, kOwnKey, {7900626, 7900653, 7900671}, ""},
    {7900120, "C_ZELVARO_BG_TEST", kComponent, kNoOwnKey, {}, ""},
    {7900121, "C_ZELVARO_KLAPPE_SP", kComponent, kNoOwnKey, {7900626}, ""},
    {7900122, "C_ZELVARO_SOCKEL", kComponent, kNoOwnKey, {}, ""},
    {7900123, "C_ZELVARO_SOUNDSYSTEM", kComponent, kOwnKey, {7900626}, ""},
    {7900124, "C_ZELVARO_RT_CONTAINER", kComponent, kOwnKey, {7900653, 7900671}, ""},
    {7900125, "C_ZELVARO_DECKPLATTE_UNTEN", kComponent, kOwnKey, {7900653, 7900671}, ""},
    {7900126, "C_ZELVARO_GENLINE_DECKPLATTE_HINTEN", kComponent, kNoOwnKey, {}, ""},
    {7900127, "C_ZELVARO_CL_DECKPLATTE_HINTEN", kComponent, kOwnKey, {}, ""},
    {7900128, "C_ZELVARO_EIGENSCH_DURCHLASSBOHRUNG", kComponent, kOwnKey, {}, ""},
    {7900129, "C_ZELVARO_KORPUS_METALL", kMaster, kNoOwnKey, {}, ""},
    {7900130, "C_ZELVARO_VITRINE", kMaster, kNoOwnKey, {7900653, 7900655, 7900671, 7900672}, "P"},
    {7900131, "C_ZELVARO_EIGENSCH_KABELKANAL_INSERT", kComponent, kOwnKey, {}, ""},
    {7900132, "C_ZELVARO_RW_CONTAINER", kComponent, kOwnKey, {7900653, 7900671}, ""},
    {7900133, "C_ZELVARO_CL_RUECKGRAT_BAUTEIL", kComponent, kOwnKey, {7900653, 7900671, 10006}, ""},
    {7900134, "C_ZELVARO_BG_GENLINE_HELPER", kComponent, kOwnKey, {}, ""},
    {7900135, "C_ZELVARO_PO_ABDECKPLATTE", kMaster, kNoOwnKey, {}, ""},
    {7900136, "C_ZELVARO_KLAPPE_FYRON", kComponent, kOwnKey, {7900653, 7900671}, ""},
    {7900137, "C_ZELVARO_DECKPLATTE_EMBRIX", kComponent, kNoOwnKey, {7900653, 7900671}, ""},
    {7900138, "C_ZELVARO_KLAPPE_EMBRIX", kComponent, kOwnKey, {7900653, 7900671}, ""},
    {7900139, "C_ZELVARO_CL_DECKPLATTE_HINTEN_CUTINFO", kComponent, kOwnKey, {}, ""},
    {7900140, "C_ZELVARO_EIGENSCH_SUBWOOFEROEFFNUNG", kComponent, kOwnKey, {}, ""},
    {7900141, "C_ZELVARO_TARVO_LOWBOARD", kMaster, kOwnKey, {7900694, 7900749}, "B"},
    {7900142, "C_ZELVARO_TARVO_HAENGEELEMENT", kMaster, kNoOwnKey, {7900694, 7900750}, "B"},
    {7900143, "C_ZELVARO_TARVO_AUFSATZELEMENT", kMaster, kOwnKey, {}, ""},
    {7900144, "C_ZELVARO_TARVO_PO_ABDECKPLATTE", kMaster, kNoOwnKey, {}, ""},
    {7900145, "C_ZELVARO_TARVO_BG_GESTELL", kComponent, kNoOwnKey, {}, ""},
    {7900146, "C_ZELVARO_TARVO_CL_GESTELL", kComponent, kNoOwnKey, {}, ""},
    {7900147, "C_ZELVARO_TARVO_GENLINE_GESTELL", kComponent, kNoOwnKey, {}, ""},
    {7900148, "C_ZELVARO_TARVO_BG_FITTING_INSERT", kComponent, kOwnKey, {}, ""},
    {7900149, "C_ZELVARO_TARVO_PO_GESTELL", kMaster, kNoOwnKey, {7900753}, "B"},
    {7900150, "C_ZELVARO_TARVO_CL_DECKPLATTE", kComponent, kNoOwnKey, {}, ""},
    {7900151, "C_ZELVARO_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG", kComponent, kOwnKey, {}, ""},
    {7900152, "C_ZELVARO_TARVO_EIGENSCH_KABELKANAL", kComponent, kOwnKey, {}, ""},
    {7900153, "C_ZELVARO_TARVO_EIGENSCH_LADRIX", kComponent, kOwnKey, {7900704}, ""},
    {7900154, "C_ZELVARO_TARVO_EIGENSCH_TVHALTER", kComponent, kOwnKey, {7900704}, ""},
    {7900155, "C_ZELVARO_VESKA_LOWBOARD", kMaster, kOwnKey, {7900694}, "BR"},
    {7900156, "C_ZELVARO_VESKA_BG_FRONT", kComponent, kOwnKey, {7900729, 7900747}, ""},
    {7900157, "C_ZELVARO_VESKA_BG_SEITENBLENDE", kComponent, kOwnKey, {7900730}, ""},
    {7900158, "C_ZELVARO_VESKA_BG_DECKPLATTE", kComponent, kOwnKey, {7900730}, ""},
    {7900159, "C_ZELVARO_VESKA_BG_RAUMTEILER", kComponent, kOwnKey, {}, ""},
    {7900160, "C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN", kMaster, kOwnKey, {7900694}, "B"},
    {7900161, "C_ZELVARO_VESKA_EIGENSCH_PELUNA", kComponent, kOwnKey, {}, ""},
    {7900162, "C_ZELVARO_VESKA_PO_GESTELL", kMaster, kNoOwnKey, {}, "B"},
    {7900163, "C_ZELVARO_VESKA_EIGENSCH_INNENSPIEGEL", kComponent, kOwnKey, {}, ""},
    {7900164, "C_ZELVARO_VESKA_EIGENSCH_VERBINDUNGSFUSS", kComponent, kOwnKey, {}, ""},
    {7900165, "C_ZELVARO_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN", kComponent, kOwnKey, {}, ""},
    {7900166, "C_ZELVARO_LUMBRA_EIGENSCH_INNENSCHUB", kComponent, kOwnKey, {}, ""},
    {7900167, "C_ZELVARO_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE", kComponent, kOwnKey, {}, ""},
    {7900168, "C_ZELVARO_LUMBRA_EIGENSCH_VERBINDUNGSFUSS", kComponent, kOwnKey, {}, ""},
    {7900170, "C_ZELVARO_PRAVEL_BG_FRONT", kComponent, kOwnKey, {7900729, 7900747}, ""},
    {7900171, "C_ZELVARO_LUMBRA_EIGENSCH_TVHALTER", kComponent, kOwnKey, {7900704}, ""},
    {7900172, "C_ZELVARO_LUMBRA_EIGENSCH_FILZVORHANG", kComponent, kOwnKey, {}, ""},
    {7900173, "C_ZELVARO_TABLES_KERAMIKEINLAGE", kComponent, kOwnKey, {}, ""},
    {7900174, "C_ZELVARO_TABLES_TISCH", kMaster, kOwnKey, {}, "B"},
    {7900175, "C_ZELVARO_GLIMRA", kComponent, kOwnKey, {}, ""},
    {7900176, "C_ZELVARO_GLIMRA_LEISTE", kComponent, kOwnKey, {}, ""},
    {7900177, "C_ZELVARO_LUMBRA_LOWBOARD", kMaster, kOwnKey, {7900694}, "BR"},
    {7900178, "C_ZELVARO_PRAVEL_LOWBOARD", kMaster, kOwnKey, {7900694}, "BR"},
    {7900179, "C_ZELVARO_GRENT_LOWBOARD", kMaster, kOwnKey, {7900694}, "BR"},
    {7900180, "C_ZELVARO_UVEN_UVENBOARD", kMaster, kOwnKey, {7900694}, "BR"},
    {7900181, "C_ZELVARO_UVEN_LOWBOARD", kMaster, kOwnKey, {7900694}, "BR"},
    {7900182, "C_ZELVARO_UVEN_UQZ02", kComponent, kOwnKey, {}, ""},
    {7900183, "C_ZELVARO_UVEN_ABDECKUNG", kComponent, kOwnKey, {}, ""},
    {7900184, "C_ZELVARO_UVEN_UQZ03", kComponent, kOwnKey, {}, ""},
    {7900185, "C_ZELVARO_UVEN_UQZ04", kComponent, kOwnKey, {}, ""},
    {7900186, "C_ZELVARO_UVEN_UQZ06", kComponent, kOwnKey, {}, ""},
    {7900187, "C_ZELVARO_UVEN_FITTING_TVCOVER", kComponent, kOwnKey, {}, ""},
    {7900189, "C_ZELVARO_VESKA_BG_GENLINE_DECKPLATTE", kComponent, kOwnKey, {}, ""},
    {7900190, "C_ZELVARO_TARVO_BG_FRONT", kComponent, kOwnKey, {7900729, 7900747}, ""},
    {7900191, "C_ZELVARO_BG_KABELBOHRUNG", kComponent, kOwnKey, {}, ""},
    {7900192, "C_ZELVARO_SCHUBLADENEINSATZ", kComponent, kOwnKey, {}, ""},
    {7900193, "C_ZELVARO_LUMBRA_GRIFFFUGE", kComponent, kOwnKey, {}, ""},
    {7900194, "C_ZELVARO_POS_PODEST", kMaster, kOwnKey, {7900694}, "BR"},
    {7900195, "C_ZELVARO_POS_WALL", kMaster, kOwnKey, {7900694}, "BR"},
    {7900196, "C_ZELVARO_POS_EIGENSCH_CA", kComponent, kOwnKey, {7900704}, ""},
    {7900197, "C_ZELVARO_POS_EINLAGE", kComponent, kOwnKey, {7900704}, ""},
    {7900198, "C_ZELVARO_DROF_PO_SCHREIBTISCH", kMaster, kNoOwnKey, {}, ""},
    {7900199, "C_ZELVARO_DROF_CL_TISCHGESTELL", kComponent, kNoOwnKey, {}, ""},
    {7900200, "C_ZELVARO_DROF_CL_TISCHPLATTE", kComponent, kNoOwnKey, {}, ""},
    {7900201, "C_ZELVARO_DROF_CL_PLATTE_DURCHLASS", kComponent, kOwnKey, {}, ""},
    {7900202, "C_ZELVARO_DROF_CL_TISCH_LADRIX", kComponent, kNoOwnKey, {}, ""},
    {7900203, "C_ZELVARO_DROF_CL_TISCH_MONITORHALTERUNG", kComponent, kNoOwnKey, {}, ""},
    {7900204, "C_ZELVARO_DROF_CL_TISCH_KABELSCHLANGE", kComponent, kOwnKey, {}, ""},
    {7900205, "C_ZELVARO_DROF_CL_TISCH_KABELKANAL", kComponent, kNoOwnKey, {}, ""},
    {7900206, "C_ZELVARO_CL_MITTELSTEG", kComponent, kNoOwnKey, {}, ""},
    {7900207, "C_ZELVARO_MIRAL_LOWBOARD", kMaster, kOwnKey, {7900694}, "BR"},
    {7900208, "C_ZELVARO_EIGENSCH_TVHALTER_FREI", kComponent, kOwnKey, {7900704}, ""},
    {7900209, "C_ZELVARO_QELTA_PO_STAND", kMaster, kNoOwnKey, {}, ""},
    {7900210, "C_ZELVARO_QELTA_PO_SOUNDADAPTER", kComponent, kOwnKey, {}, ""},
    {7900212, "C_ZELVARO_KRELL_PO_STAND", kMaster, kNoOwnKey, {}, ""},
    {7900213, "C_ZELVARO_ZANTO_PO_STAND", kMaster, kOwnKey, {}, ""},
    {7900214, "C_ZELVARO_PLOMI_PO_STAND", kMaster, kOwnKey, {}, ""},
    {7900215, "C_ZELVARO_EIGENSCH_ELEKTRO", kComponent, kOwnKey, {}, ""},
    {7900216, "C_ZELVARO_DORAN_ORVIK_PO_LOWBOARD", kMaster, kOwnKey, {7900766, 7900861}, ""},
    {7900217, "C_ZELVARO_DORAN_SELKA_PO_LOWBOARD", kMaster, kOwnKey, {7900766, 7900861}, ""},
    {7900218, "C_ZELVARO_DORAN_MUREN_PO_LOWBOARD", kMaster, kOwnKey, {7900766, 7900861}, ""},
    {7900219, "C_ZELVARO_DORAN_PIRKO_PO_SCHRANK", kMaster, kOwnKey, {}, ""},
    {7900220, "C_ZELVARO_DORAN_KESMO_PO_TABLE", kMaster, kOwnKey, {}, ""},
    {7900221, "C_ZELVARO_SONOS_SOUNDBAR", kComponent, kOwnKey, {}, ""},
    {7900222, "C_ZELVARO_SONOS_SUBWOOFER", kComponent, kOwnKey, {}, ""},
    {7900223, "C_ZELVARO_SONOS_AMP", kComponent, kOwnKey, {}, ""},
    {7900224, "C_ZELVARO_SONOS_SPEAKER", kMaster, kOwnKey, {}, ""},
    {7900225, "C_ZELVARO_EINLEGEBODEN", kComponent, kOwnKey, {}, ""},
    {7900226, "C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD", kMaster, kOwnKey, {}, ""},
    {7900227, "C_ZELVARO_CL_RUECKWAND", kComponent, kOwnKey, {7900867}, ""},
    {7900228, "C_ZELVARO_FALVE_PO_SIDEBOARD", kMaster, kOwnKey, {7900861, 7900625}, ""},
    {7900229, "C_ZELVARO_FALVE_FRONT", kComponent, kOwnKey, {}, ""},
    {7900230, "C_ZELVARO_FALVE_SEITENBLENDE", kComponent, kOwnKey, {}, ""},
    {7900231, "C_ZELVARO_FALVE_DECKPLATTE", kComponent, kOwnKey, {}, ""},
    {7900232, "C_ZELVARO_FALVE_FI_FACHBODEN", kComponent, kOwnKey, {}, ""},
    {7900233, "C_ZELVARO_FALVE_PO_OFFENES_ELEMENT", kMaster, kOwnKey, {7900877, 7900861, 7900625}, ""},
    {7900234, "C_ZELVARO_FALVE_CABLECUT", kComponent, kOwnKey, {}, ""},
    {7900235, "C_ZELVARO_FALVE_GESTELL_FRAME", kComponent, kOwnKey, {}, ""},
    {7900236, "C_ZELVARO_FALVE_RAUMTEILER", kComponent, kOwnKey, {}, ""},
    {7900237, "C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU", kComponent, kOwnKey, {}, ""},
    {7900238, "C_ZELVARO_VOMP_PO_KORPUS", kMaster, kOwnKey, {}, ""},
    {7900239, "C_ZELVARO_HIFI_PO_RACK", kMaster, kOwnKey, {}, ""},
    {7900240, "C_ZELVARO_SONOS_ACCE", kMaster, kOwnKey, {}, ""},
    {7900241, "C_ZELVARO_SPKR_PO_STAND", kMaster, kOwnKey, {}, ""},
    {7900242, "C_ZELVARO_NIVRA_PO_STAND", kMaster, kOwnKey, {}, ""},
    {7900258, "C_ZELVARO_LED_GENLINE", kComponent, kOwnKey, {}, ""},
    {7900259, "C_ZELVARO_OEMX_PO_SIDEBOARD", kMaster, kOwnKey, {7900900, 7900861}, ""},
    {7900260, "C_ZELVARO_OEMX_PO_LOWBOARD", kMaster, kOwnKey, {7900900, 7900861}, ""},
    {7900261, "C_ZELVARO_OEMX_PO_HAENGEELEMENT", kMaster, kOwnKey, {}, ""},
    {7900262, "C_ZELVARO_OEMX_PO_TISCH", kMaster, kOwnKey, {}, ""},
    {7900263, "C_ZELVARO_OEMX_DECKPLATTE", kComponent, kOwnKey, {}, ""},
    {7900264, "C_ZELVARO_OEMX_TVHALTER", kComponent, kOwnKey, {}, ""},
    {7900265, "C_ZELVARO_KABELOEFFNUNG_BUERSTE", kComponent, kOwnKey, {7900704}, ""},
    {7900266, "C_ZELVARO_DORAN_LIFTS_ELEMENT", kMaster, kOwnKey, {7900861}, ""},
    {7900267, "C_ZELVARO_DORAN_LIFTS_TV", kComponent, kOwnKey, {}, ""},
    {7900268, "C_ZELVARO_DORAN_VARNE_PO_SIDEBOARD", kMaster, kOwnKey, {7900900, 7900861, 7900766}, ""},
    {7900269, "C_ZELVARO_MUREN_OEM_PO_SIDEBOARD", kMaster, kOwnKey, {7900766, 7900861}, ""},
    {7900270, "C_ZELVARO_PIRKO_OEM_PO_SCHRANK", kMaster, kOwnKey, {}, ""},
    {7900271, "C_ZELVARO_VARNE_OEM_PO_SIDEBOARD", kMaster, kOwnKey, {7900900, 7900861, 7900766}, ""},
    {7900272, "C_ZELVARO_KESMO_OEM_PO_TABLE", kMaster, kOwnKey, {}, ""},
    {7900273, "C_ZELVARO_ORVIK_OEM_PO_LOWBOARD", kMaster, kOwnKey, {7900766, 7900861}, ""},
    {7900274, "C_ZELVARO_SELKA_OEM_PO_LOWBOARD", kMaster, kOwnKey, {7900766, 7900861}, ""},
    {7900275, "C_ZELVARO_FALVE_INNENBELEUCHTUNG_POS", kComponent, kOwnKey, {}, ""},
    {7900276, "C_ZELVARO_PROJECT_PO_LOWBOARD", kMaster, kOwnKey, {7900861}, ""},
    {7900277, "C_ZELVARO_PROJECT_FRONT", kComponent, kOwnKey, {}, ""},
};

// Type texts that are not the class name.
const std::map<std::string, std::string> kTypeTextExceptions = {
    {"C_ZELVARO_GENLINE_DECKPLATTE_HINTEN", "ZELVARO_GENLINE_DECKPLATTE_HINTEN"},
    {"C_ZELVARO_GENLINE_GESTELL", "ZELVARO_GENLINE_GESTELL"},
    {"C_ZELVARO_TARVO_GENLINE_GESTELL", "ZELVARO_GENLINE_GESTELL"},
};

// The result points into the constant table, so it stays valid for the whole run.
const ExpectedClass* FindExpected(QvLong id) {
    for (const ExpectedClass& c : kExpectedClasses) {
        if (c.id == id) return &c;
    }
    // Null is a regular answer: it tells the caller that this id has to be refused.
    return nullptr;
}

// Starts from the class name and replaces it only for the listed exceptions. 7900147 thus expects
// "ZELVARO_GENLINE_GESTELL", the same text as 7900109, so type texts are not unique among classes.
std::string ExpectedTypeText(const ExpectedClass& c) {
    auto it = kTypeTextExceptions.find(c.name);
    return it == kTypeTextExceptions.end() ? c.name : it->second;
}

// Every key a product constructor may add: the class ids of the range and the keys that group classes.
std::vector<QvLong> KeysAnyConstructorMayAdd() {
    // The result is the pool of keys each object is probed with. A key that no row mentions and
    // that lies outside the id range is not probed, so an unexpected one of that kind would go
    // unnoticed.
    std::vector<QvLong> keys;
    // Runs one id past each end of the class range, which gives 180 candidates, the unused ids
    // among them. An object that wrongly carries another class's id as a key is caught this way.
    for (QvLong id = 7900099; id <= 7900278; ++id) keys.push_back(id);
    for (const ExpectedClass& c : kExpectedClasses) {
        for (QvLong key : c.furtherKeys) {
            // Many rows share keys; 7900694, for instance, enters with the row of 7900141 and is
            // skipped afterwards. Without this test one wrong key would be reported several times
            // per object.
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
    }
    return keys;
}

bool ExpectsKey(const ExpectedClass& c, QvLong key) {
    // The own id is settled here and never reaches the list search. For 7900141 the answers are
    // true for 7900141 and 7900694, but false for 7900142 and 7900750.
    if (key == c.id) return c.ownKey == kOwnKey;
    return std::find(c.furtherKeys.begin(), c.furtherKeys.end(), key) != c.furtherKeys.end();
}

// The object carries exactly the listed keys among all keys any product constructor adds.
void ExpectKeys(const ExpectedClass& c, const CPO_QV& obj) {
    // Built on the first call and reused for all later objects, which is sound because the table
    // it is derived from is constant.
    static const std::vector<QvLong> candidates = KeysAnyConstructorMayAdd();
    for (QvLong key : candidates) {
        // Comparing the two answers checks both directions: a listed key that is missing fails,
        // and so does a key that is present but not listed.
        EXPECT_EQ(obj.IfIsKey(key), ExpectsKey(c, key)) << "key " << key;
    }
}

// What the base and product constructors store besides identity and keys, and nothing of the other classes.
void ExpectStoredValues(const ExpectedClass& c, const CPO_QV& obj) {
    // The letters are looked up one by one, so "BR" sets b and r and leaves p false.
    const bool b = c.initialValues.find('B') != std::string::npos;
    const bool r = c.initialValues.find('R') != std::string::npos;
    const bool p = c.initialValues.find('P') != std::string::npos;
    const bool master = c.base == kMaster;

    // Expected of every class, whatever its base or letters.
    EXPECT_EQ(obj.GetStringLocal(10499, "-"), "zelvaro");
    // Existence is compared with the flag rather than just required, so a class that stores the
    // value without being listed for it fails too. The value itself is compared only where it
    // should exist. The other groups below follow the same pattern.
    EXPECT_EQ(obj.ExistsStringLocal(21210), b);
    if (b) {
        EXPECT_EQ(obj.GetStringLocal(21210), "B");
    }
    // These two longs depend on the base alone and have no letter in the table.
    EXPECT_EQ(obj.ExistsLongLocal(13270), master);
    EXPECT_EQ(obj.ExistsLongLocal(13271), master);
    if (master) {
        EXPECT_EQ(obj.GetLongLocal(13270), 1);
        EXPECT_EQ(obj.GetLongLocal(13271), 1);
    }
    EXPECT_EQ(obj.ExistsLongLocal(7900666), p);
    if (p) {
        EXPECT_EQ(obj.GetLongLocal(7900666), 1);
    }
    // R is checked through the feature calls, by name, whereas B and P are checked through
    // numbered local values.
    EXPECT_EQ(obj.FeatureExistsFeatureLocal("FN_ZELVARO_RAUMTEILER_S"), r);
    if (r) {
        EXPECT_EQ(obj.F_GS("FN_ZELVARO_RAUMTEILER_S", "-"), "_OHNE");
    }
}

void ExpectCreatedAsListed(const ExpectedClass& c, CPO_QV* obj) {
    // A fatal assertion leaves only this helper, not the test that called it. It protects the
    // dereferences below, and the caller then carries on with its own next statement.
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetClassID(), c.id);
    EXPECT_EQ(obj->GetTypeText(), ExpectedTypeText(c));
    EXPECT_EQ(obj->GetManufacturerName(), "zelvaro");
    // Both bases must convert to CPO_CL, so this holds for components and masters alike.
    EXPECT_NE(dynamic_cast<CPO_CL*>(obj), nullptr);
    // The cast result is reduced to a yes or no and compared with the table, so a component that
    // turns out to be a master fails as well.
    EXPECT_EQ(dynamic_cast<CPO_MASTERPO*>(obj) != nullptr, c.base == kMaster);
    ExpectKeys(c, *obj);
    ExpectStoredValues(c, *obj);
}

// The framework builds a new fixture for each test, so the slot marker and the reset host state
// are not carried from one test to the next.
class FactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test calls through a
        // missing entry point.
        ASSERT_NE(Plugin().createInstance, nullptr);
        ASSERT_NE(Plugin().deleteInstance, nullptr);
        ASSERT_NE(Plugin().setQvMcPointer, nullptr);
        // Most tests count warnings from zero without clearing them first, so they depend on
        // starting from a reset host.
        atrivo::StandIn::Instance().Reset();
    }

    // Refers to the live list instead of a copy. Each call shows the warnings as they stand at
    // that moment, including after a Clear.
    static const std::vector<IQV_DAInfo::Warning>& Warnings() { return GetQvDaInfo()->Warnings(); }

    // A value the caller put into the slot beforehand; never dereferenced.
    CPO_QV* const prefilled_ = reinterpret_cast<CPO_QV*>(&prefilledTarget_);

private:
    // Exists only to lend its address, which gives a pointer that is not null and that no factory
    // call could return. prefilled_ is declared earlier, but taking the address of a member not
    // yet initialised is allowed.
    int prefilledTarget_ = 0;
};

TEST_F(FactoryTest, EveryClassIdCreatesItsListedClassOrIsRejectedWithWarning188) {
    // Values far outside the range, including the negative of a valid id and both 32-bit limits,
    // must be refused like a near miss. With the 180 ids added next, 185 are tried.
    std::vector<QvLong> ids = {INT32_MIN, -7900100, -1, 0, INT32_MAX};
    for (QvLong id = 7900099; id <= 7900278; ++id) ids.push_back(id);

    int created = 0;
    std::vector<QvLong> rejected;
    for (QvLong id : ids) {
        SCOPED_TRACE(id);
        // Each id is judged by its own warnings; without this, the expected single warning would
        // fail from the second refusal on.
        GetQvDaInfo()->Clear();
        // Refilled for every id, so that a written slot can be told from an untouched one.
        CPO_QV* slot = prefilled_;
        const QvLong result = Plugin().createInstance(&slot, "zelvaro", id, "child-7");
        if (const ExpectedClass* expected = FindExpected(id)) {
            EXPECT_EQ(result, 1);
            EXPECT_TRUE(Warnings().empty());
            // Must be fatal: if the factory reported success without writing the slot, the next
            // lines would use the marker as an object.
            ASSERT_NE(slot, prefilled_);
            ExpectCreatedAsListed(*expected, slot);
            // Every object goes back through the library's own entry point, which also runs the
            // destructor of each listed class once.
            Plugin().deleteInstance(slot);
            ++created;
        } else {
            EXPECT_EQ(result, 0);
            // A refused id leaves the caller's value alone, unlike an allocation failure, which
            // sets the slot to null.
            EXPECT_EQ(slot, prefilled_);
            // Fatal because the following lines index the first warning.
            ASSERT_EQ(Warnings().size(), 1u);
            EXPECT_EQ(Warnings()[0].code, 188);
            EXPECT_EQ(Warnings()[0].function, "CreateInstanceLO");
            // Carries the maker, the id and the last argument of the call, for example "Could not
            // create [zelvaro|7900169] [child-7]".
            EXPECT_EQ(Warnings()[0].text, "Could not create [zelvaro|" + std::to_string(id) + "] [child-7]");
            // Keeps only the gaps inside the range. The five extreme values and the neighbours
            // 7900099 and 7900278 are refused too, but are not gaps.
            if (id >= 7900100 && id <= 7900277) rejected.push_back(id);
        }
    }
    // The range 7900100 to 7900277 spans 178 ids; less the 18 empty ones, 160 remain.
    EXPECT_EQ(created, 160);
    // Ascending, because the loop visits the ids in that order and the vectors are compared
    // element by element.
    const std::vector<QvLong> emptyIds = {7900169, 7900188, 7900211, 7900243, 7900244, 7900245,
                                          7900246, 7900247, 7900248, 7900249, 7900250, 7900251,
                                          7900252, 7900253, 7900254, 7900255, 7900256, 7900257};
    EXPECT_EQ(rejected, emptyIds);
}

TEST_F(FactoryTest, AllocationFailureReturnsTwoWithWarning192AndNullSlot) {
    CPO_QV* slot = prefilled_;
    // The flag applies to the whole program, so it is raised for this one call only. It is lowered
    // before the first check, since a fatal check would otherwise leave the test with it still
    // set.
    g_nothrowAllocationFails = true;
    // Uses a listed id, so the failure can come only from the missing memory and not from the id.
    const QvLong result = Plugin().createInstance(&slot, "zelvaro", 7900141, "");
    g_nothrowAllocationFails = false;

    EXPECT_EQ(result, 2);
    EXPECT_EQ(slot, nullptr);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0].code, 192);
    EXPECT_EQ(Warnings()[0].function, "CreateInstanceLO");
    EXPECT_EQ(Warnings()[0].text, "memory failed [zelvaro|7900141] []");
}

TEST_F(FactoryTest, NullTextsArePrintedAsAPlaceholderInBothWarnings) {
    CPO_QV* slot = prefilled_;
    // An id just below the range takes the refusal path; the listed id further down takes the
    // allocation path.
    EXPECT_EQ(Plugin().createInstance(&slot, nullptr, 7900099, nullptr), 0);
    g_nothrowAllocationFails = true;
    // A non-fatal check is needed while the flag is up, so that the line lowering it is reached
    // even if the result is wrong.
    EXPECT_EQ(Plugin().createInstance(&slot, nullptr, 7900141, nullptr), 2);
    g_nothrowAllocationFails = false;
    // Nothing is cleared between the two calls, so the warnings stand in call order: refusal
    // first, then allocation failure.
    ASSERT_EQ(Warnings().size(), 2u);
    EXPECT_EQ(Warnings()[0].text, "Could not create [(null)|7900099] [(null)]");
    EXPECT_EQ(Warnings()[1].text, "memory failed [(null)|7900141] [(null)]");
}

TEST_F(FactoryTest, NullSlotIsRefusedAndNothingIsMade) {
    EXPECT_EQ(Plugin().createInstance(nullptr, "zelvaro", 7900141, ""), 0);  // the leak check sees nothing left
    EXPECT_TRUE(Warnings().empty());
}

// The panel carcass and the speaker stand tidy up the scene in their destructors; without the application object
// (before SetQvMcPointer, after SetQvMcPointer(nullptr)) they leave it alone.
TEST_F(FactoryTest, DestructorsDoNothingWithoutTheApplicationObject) {
    // Fetched before the pointer is taken away, so that the same object can be handed back.
    CQvMc* application = atrivo::StandIn::Instance().App();
    for (const QvLong id : {7900112, 7900241}) {
        SCOPED_TRACE(id);
        CPO_QV* slot = nullptr;
        // The object is created while the application object is still set, so only its destruction
        // runs without one. Stopping here on failure is harmless, as the pointer has not been
        // cleared yet.
        ASSERT_EQ(Plugin().createInstance(&slot, "zelvaro", id, ""), 1);
        Plugin().setQvMcPointer(nullptr);
        Plugin().deleteInstance(slot);
        // Put back before the next id is created, so both rounds start from the same state.
        Plugin().setQvMcPointer(application);
    }
}

TEST_F(FactoryTest, DeleteInstanceWithNullDoesNothing) {
    Plugin().deleteInstance(nullptr);
    EXPECT_TRUE(Warnings().empty());
}

// Goes through the host's own creation and deletion instead of calling the entry points directly,
// which shows that the two sides fit together.
TEST_F(FactoryTest, HostCreatesAndDeletesProductObjectsThroughTheFactory) {
    atrivo::StandIn& host = atrivo::StandIn::Instance();
    CPO_QV* lowboard = host.CreateObject(7900141);
    ASSERT_NE(lowboard, nullptr);
    EXPECT_EQ(lowboard->GetTypeText(), "C_ZELVARO_TARVO_LOWBOARD");
    EXPECT_TRUE(lowboard->IfIsKey(7900749));
    // Created with the lowboard as its second argument and never deleted by itself; the check at
    // the end relies on it going away together with the lowboard.
    CPO_QV* drawer = host.CreateObject(7900117, lowboard);
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->GetTypeText(), "C_ZELVARO_SCHUBLADE");
    // One of the empty ids: the refusal has to reach the host's caller as a null pointer.
    EXPECT_EQ(host.CreateObject(7900169), nullptr);

    host.DeleteObject(lowboard);
    // An empty list after a single deletion shows that the drawer went too and that the refused id
    // left nothing behind.
    EXPECT_TRUE(host.AllObjects().empty());
}

TEST_F(FactoryTest, SetQvMcPointerHandsTheApplicationObjectToTheHostLibraries) {
    CQvMc* application = atrivo::StandIn::Instance().App();
    // Clearing first makes the second check meaningful: the application object was already set, so
    // without this step a setter that did nothing would pass. The last call also leaves the
    // pointer as it was found.
    Plugin().setQvMcPointer(nullptr);
    EXPECT_EQ(GetQvMc(), nullptr);
    Plugin().setQvMcPointer(application);
    EXPECT_EQ(GetQvMc(), application);
}

}  // namespace
