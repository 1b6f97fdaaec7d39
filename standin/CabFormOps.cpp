// The cabinet-form corner points and the surcharge positions of the basic tools.
//
// Stand-in behaviour where the host's is open:
// - CQvCabFormTools gives the back corners of the object's box in its own frame: left lower back P4 (0, DimY, 0),
//   left upper back P8 (0, DimY, DimZ), right lower back P3 (DimX, DimY, 0); a null object gives (0, 0, 0).
// - CQVBasicTools::ErzeugeAufpreis creates or reuses the surcharge position (kind 30010, name "_global") in the slot
//   (group, CRC-32 of the article) under the object, so that one article of one group is one position however
//   often it is asked for. The position gets the object's dimensions at the origin without rotation, the
//   temporaries 2000 := article, 2010 := quantity, 2020 := 0, and string 11580 := the object's GUID. The kind, the
//   value, the flags and the text are the host's and not used.
// - CQVBasicTools::SetPropertyKeysViaAusfBit records the call (the article as its argument) and adds the object keys
//   that the article of the object's program lists under "propertyKeys" in the object's catalogue; an empty text
//   stands for the object's temporary article 2000. An unknown article adds nothing.
#include "host/ObjKitDll.h"
#include "standin/Internal.h"

using namespace atrivo::detail;

namespace {

constexpr QvLong kIdArticle = 2000;
constexpr QvLong kIdQuantity = 2010;
constexpr QvLong kIdFlag = 2020;
constexpr QvLong kIdOwnerGuid = 11580;

}  // namespace

QvPoint3 CQvCabFormTools::GetLeftLowerBack() const { return m_pObj ? m_pObj->GetP4() : QvPoint3(); }

QvPoint3 CQvCabFormTools::GetLeftUpperBack() const { return m_pObj ? m_pObj->GetP8() : QvPoint3(); }

QvPoint3 CQvCabFormTools::GetRightLowerBack() const { return m_pObj ? m_pObj->GetP3() : QvPoint3(); }

CPO_QV* CQVBasicTools::ErzeugeAufpreis(CPO_QV* obj, const std::string& article, QvLong group, QvLong, double,
                                       QvLong quantity, bool, const std::string&, bool) {
    if (!obj) return nullptr;
    const auto slot = static_cast<QvLong>(QVCRC32(article));
    CPO_QV* position = GetQvMc()->CreateOrGetChildLO(group, slot, obj, kKindSurchargePosition, "_global");
    if (!position) return nullptr;
    position->SetDim(obj->GetDimX(), obj->GetDimY(), obj->GetDimZ());
    position->SetPos(0.0, 0.0, 0.0);
    position->SetRot(0.0, 0.0, 0.0);
    position->AddStringTemp(kIdArticle, article);
    position->AddLongTemp(kIdQuantity, quantity);
    position->AddLongTemp(kIdFlag, 0);
    position->AddString(kIdOwnerGuid, Data(obj).guid, true);
    return position;
}

void CQVBasicTools::SetPropertyKeysViaAusfBit(CPO_QV* obj, const std::string& article, bool) {
    if (!obj) return;
    const std::string name = article.empty() ? obj->GetStringLocalTemp(kIdArticle, "") : article;
    if (RecordingCalls()) RecordCall("CQVBasicTools::SetPropertyKeysViaAusfBit", obj, {name});
    const Catalogue* cat = CatalogueFor(obj);
    if (!cat || name.empty()) return;
    const auto program = cat->articles.find(obj->GetStringGlobal(kIdProgram, ""));
    if (program == cat->articles.end()) return;
    const auto def = program->second.find(name);
    if (def == program->second.end()) return;
    for (QvLong key : def->second.propertyKeys) obj->AddKey(key);
}
