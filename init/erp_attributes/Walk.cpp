// The ERP attribute walk: every planning object of the plan once, in the host's search order (generated-line pieces
// and surcharge positions included); the maker's objects go to the VELD, TARVO and tables blocks and to the line
// dispatcher of their program code.
#include <array>
#include <string>

#include "frame/ProductLines.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/QvMcDLL.h"
#include "init/ErpVariables.h"
#include "init/Module.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

using namespace zelvaro_lines;

// The host's search depth for the object list.
constexpr QvLong kSuchtiefe = 16;
// The object's ERP variables in the host's ERP module.
constexpr QvLong kTabelleErpVariablen = 400;

// Articles the VELD block treats on their own.
constexpr char kTvHalterK34[] = "BGH-K34";
constexpr char kTvHalterQk[] = "BGH-QK";
// The POS article that gets no attributes, and the type of the DROF desk top whose parts get them.
constexpr char kPosOhneAttribute[] = "LPW-96";
constexpr char kDrofTischplatte[] = "C_ZELVARO_DROF_CL_TISCHPLATTE";

// The conditions of the dispatch rows; the article may be replaced for the row's dispatcher.
bool Immer(CPO_QV*, std::string&) { return true; }

bool ArtikelAus10542(CPO_QV* object, std::string& article) {
    article = object->GetStringLocal(HOST_ID_SPECIAL_SIZE_TEXT, "");
    return true;
}

bool NichtLpw96(CPO_QV*, std::string& article) { return article != kPosOhneAttribute; }

bool TeilDerTischplatte(CPO_QV* object, std::string&) {
    const CPO_QV* owner = object->GetParentLO();
    return owner != nullptr && owner->GetTypeText() == kDrofTischplatte;
}

struct Dispatchzeile {
    std::array<const char*, 4> programme;
    bool (*bedingung)(CPO_QV* object, std::string& article);
    ErpDispatcher dispatcher;
};

#define ZELVARO_ERP_DISPATCH(dispatcher_, condition, ...) {{__VA_ARGS__}, &condition, &dispatcher_},
constexpr Dispatchzeile kDispatch[] = {
#include "init/erp_attributes/Dispatch.def"
};
#undef ZELVARO_ERP_DISPATCH

bool PasstZu(const Dispatchzeile& zeile, const std::string& programm) {
    for (const char* code : zeile.programme) {
        if (code != nullptr && programm == code) return true;
    }
    return false;
}

// The ERP variables of an earlier derivation go before the first block writes, so that an attribute the plan no
// longer has does not reach the order.
void ErpVariablenLeeren(CPO_QV* object) {
    if (CQxStringDataTable* table = object->GetTableContainerNumbered()->GetTable(kTabelleErpVariablen)) {
        table->Reset();
    }
}

// The VELD block: the tests run independently of each other; the LED profile replaces the VELDO attributes. False
// ends the whole run.
bool VeldBlock(CSearchLOList& objects, QvLong& index, CPO_QV* object, std::string& article) {
    if (IsDrawerInsertGroupMember(objects, index)) {
        constexpr ErpGroupFunction kSchubladeneinsatz[] = {
            &PutDrawerInsertGroupModel, &PutDrawerInsertGroupCableDuct, &PutDrawerInsertGroupHeightCode,
            &PutDrawerInsertGroupFront, &PutDrawerInsertGroupDimensions};
        for (const ErpGroupFunction function : kSchubladeneinsatz) {
            function(objects, index, GetErpGroupID(object, article));
        }
    }
    if (article == kTvHalterK34) DoErpAttributesTvHolderK34(objects, index, article);
    if (article == kTvHalterQk) {
        DoErpAttributesTvHolderQkCarcass(objects, index, article);
        DoErpAttributesTvHolderQkColour(objects, index, article);
    }
    if (object->IfIsKey(PID_FOOT_FRAME)) DoErpAttributesFootFrame(objects, index, article);
    if (article == kArtikelZu1933) DoErpAttributesZu1933(objects, index, article);
    if (object->IfIsKey(PID_LED_PROFILE)) {
        DoErpAttributesLedProfile(objects, index, article);
        return true;
    }
    return DoErpAttributesVeldo(objects, index, article);
}

}  // namespace

void DoERPConfig() {
    CSearchLOList objects;
    objects.SearchKey(GetQvMc()->PointerGetScenePointer(), HOST_KEY_SCENE_OBJECT, kSuchtiefe);
    for (QvLong index = 0; index < objects.GetLOCount(); ++index) {
        CPO_QV* object = objects.GetLO(index);
        if (object == nullptr || object->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0) != kHersteller) continue;
        const std::string programm = object->GetStringGlobal(HOST_ID_PROGRAM, "", 0);
        std::string article = object->GetStringLocal(HOST_ID_ARTICLE, "");
        ErpVariablenLeeren(object);
        if (programm == kProgrammVELD && !VeldBlock(objects, index, object, article)) return;
        if (programm == kProgrammTARVO) DoErpAttributesTarvo(objects, index, article);
        if (programm == kProgrammTABL) DoErpAttributesTische(objects, index, article);
        for (const Dispatchzeile& zeile : kDispatch) {
            std::string zeilenartikel = article;
            if (PasstZu(zeile, programm) && zeile.bedingung(object, zeilenartikel)) {
                zeile.dispatcher(objects, index, zeilenartikel);
            }
        }
    }
}

}  // namespace zelvaro_init
