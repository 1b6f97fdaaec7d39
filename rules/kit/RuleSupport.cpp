// The rule kit's reads of options, maker texts and tables, and the children it lays.
#include "rules/kit/RuleSupport.h"

#include <algorithm>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "host/CQvMath.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Eingabewerte.h"

namespace zelvaro_rules {

namespace {

// The child (when there is one) with the text that tells what it shows.
CPO_QV* MitText(CPO_QV* child, QvLong id, const std::string& text) {
    // A null child is passed on untouched, so callers can hand in the result of Kind without a
    // test of their own.
    if (child != nullptr) child->AddString(id, text, true);
    return child;
}

}  // namespace

// ----- The object and its catalogue ------------------------------------------------------------------------------

std::string KorpusBeschriftung(const CPO_QV* element) {
    // The construction type wins, and the article string stands in only when that type is empty.
    // The element must not be null.
    const std::string konstruktion = element->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "");
    return konstruktion.empty() ? element->GetStringLocal(HOST_ID_ARTICLE, "") : konstruktion;
}

double SockelhoeheAmBoden(const CPO_QV* element) {
    // Compared within kToleranz, so an element a rounding error off the floor still has its plinth
    // height.
    if (!CQvMath3D::Equal(element->GetP1w().z, 0.0, kToleranz)) return 0.0;
    return element->F_GD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 0.0);
}

void AufMindesthoehe(CPO_QV* element) {
    // A minimum the plan writes as a text that is no number is not given.
    if (!AlsZahl(element->F_GS(FN_ZELVARO_MINDESTHOEHE_PO_D, "0"))) return;
    const double minimum = element->F_GD(FN_ZELVARO_MINDESTHOEHE_PO_D, 0.0);
    // Only raises: with a minimum of 400 an element at 0 goes to 400, while one at 500 stays. A
    // minimum of 0, which is also the default for a missing value, changes nothing.
    if (minimum > 0.0 && !IsCombinationMaster(element->GetPOFromLO()) && minimum > element->GetP1w()[2]) {
        element->SetPosZ(minimum);
    }
}

void Umriss(CPO_QV* element, const QvPoint3& lo, const QvPoint3& hi) {
    CPolyline& linie = element->GetPolyline();
    // The vertices are appended, so without the reset each further run would add two more to the
    // outline.
    linie.Reset();
    linie.AddVertex(lo, 0.0, false, 0.0, nullptr);
    linie.AddVertex(hi, 0.0, false, 0.0, nullptr);
}

bool IstViewerModus() {
    constexpr QvLong kViewerEdition = 1;
    return GetQvMc()->GetEditionMode() == kViewerEdition;
}

void AnimationMerken(CPO_QV* element, QvLong state) {
    if (state == 1 || state == 2) {
        element->AddLong(PID_ANIMATED, 1, true);
    } else {
        element->DelLong(PID_ANIMATED);
    }
}

std::string MakerText(const std::string& key, const std::string& directory, const std::string& manufacturer) {
    // The maker's texts are asked without a prefix.
    static const std::string kOhnePrefix;
    return CQvInfoCenter::GetTextFromManufacturerDirectory(kOhnePrefix, key, directory, manufacturer);
}

std::string FinishTextUnterSchluessel(QvLong key, const std::string& value) {
    std::string schluessel = Qv2String(key);
    // Room for the separator and the value is taken at once; key 12 with value A asks for the text
    // 12#A.
    schluessel.reserve(schluessel.size() + 1 + value.size());
    schluessel += '#';
    schluessel += value;
    static const std::string kFinish = kTexteFinish;
    return MakerText(schluessel, kFinish);
}

std::string MakerGlobalText(const std::string& manufacturer, const std::string& key) {
    // The "-global" directory of the manufacturer asked last, made again only when another manufacturer asks.
    static std::string hersteller;
    // Starts out matching the empty manufacturer name in hersteller, so a first call with an empty
    // name finds the right directory without entering the branch below.
    static std::string verzeichnis = "-global";
    if (manufacturer != hersteller) {
        hersteller = manufacturer;
        // The directory must be rebuilt together with hersteller; if only one changed, later calls
        // would read another manufacturer's texts.
        verzeichnis.assign(manufacturer).append("-global");
    }
    return MakerText(key, verzeichnis, manufacturer);
}

std::string MakerGlobalText(const CPO_QV* element, const std::string& key) {
    return MakerGlobalText(element->GetManufacturerName(), key);
}

std::string LieferzeitText(const std::string& manufacturer, const std::string& program) {
    return MakerGlobalText(manufacturer, "txtDeliveryTime_" + program);
}

std::string Verbunden(std::initializer_list<std::string_view> teile) {
    // The first pass only sums the lengths, so the appends below need no further allocation:
    // pieces of 2, 1 and 3 characters reserve 6.
    std::size_t laenge = 0;
    for (const std::string_view teil : teile) laenge += teil.size();
    std::string text;
    text.reserve(laenge);
    for (const std::string_view teil : teile) text.append(teil);
    return text;
}

void FehlertextZuruecksetzen(CPO_QV* element) {
    element->GetGraphicObject()->Reset();
    // The flag belongs to the scene and not to the element, so the last element to show or reset
    // an error decides its value.
    GetQvMc()->PointerGetScenePointer()->AddLong(PID_SCENE_REDBOX_SHOWN, 0, true);
}

void FehlertextZeigen(CPO_QV* element, const std::string& key) {
    // The text starts at the midpoint between P1 and P2, both taken in the same frame as P6 and P8
    // in the overload called here.
    FehlertextZeigen(element, MakerGlobalText(element, key), CQvMath3D::PMitte(element->GetP1(), element->GetP2()));
}

void FehlertextZeigen(CPO_QV* element, const std::string& text, const QvPoint3& unten) {
    element->GetGraphicObject()->AddText(unten, element->GetP6(), element->GetP8(), text, 5, 1);
    // Raised whatever the text holds, so a key without a maker text still marks the scene.
    GetQvMc()->PointerGetScenePointer()->AddLong(PID_SCENE_REDBOX_SHOWN, 1, true);
}

// ----- Per-object tables and the objects their rows name --------------------------------------------------------

CQxStringDataTable* TableOf(CPO_QV* obj, const std::string& name) {
    if (obj == nullptr) return nullptr;
    CTableContainerString* container = obj->GetTableContainer();
    return container != nullptr ? container->GetTablePointer(name) : nullptr;
}

CQxStringDataTable* VorhandeneTabelle(CPO_QV* obj, const std::string& name) {
    if (obj == nullptr) return nullptr;
    CTableContainerString* container = obj->GetTableContainer();
    // ExistsTable is asked first, so GetTablePointer is never called for a name the container does
    // not hold. TableOf leaves out this test.
    return container != nullptr && container->ExistsTable(name) ? container->GetTablePointer(name) : nullptr;
}

namespace {

CPO_QV* ObjektMitGuid(const std::string& guid) {
    // Every object of the scene has a GUID: an empty one (a table cell or reference never filled) names none.
    return guid.empty() ? nullptr : GetQvMc()->SearchLObyGuid(guid, -1);
}

}  // namespace

// An object without the mark reads 0 and counts as live. The pointer is not tested here, so
// callers must do that first.
bool WirdGeloescht(const CPO_QV* obj) { return obj->GetLongLocal(PID_BEING_DELETED, 0) == 1; }

CPO_QV* LebendesObjekt(const std::string& guid) {
    CPO_QV* obj = ObjektMitGuid(guid);
    // The null test has to stand before WirdGeloescht, which reads from the object.
    return obj == nullptr || WirdGeloescht(obj) ? nullptr : obj;
}

const std::string& GuidDerZeile(const CQxStringDataTable* table, QvLong row) {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string kKeine;
    if (table == nullptr) return kKeine;
    // The row-first access is the host's only read of a cell without a copy of its text. The row is handed out for
    // writing too, hence not const; this read writes no cell.
    return const_cast<CQxStringDataTable*>(table)->GetRow(row).GetAt(0);
}

CPO_QV* LebendesObjekt(const CQxStringDataTable* table, QvLong row) {
    // A null table gives the empty GUID, which resolves to no object, so no separate test is
    // needed.
    return LebendesObjekt(GuidDerZeile(table, row));
}

CPO_QV* ObjektDerZeile(const CQxStringDataTable* table, QvLong row) { return ObjektMitGuid(GuidDerZeile(table, row)); }

std::vector<CPO_QV*> NachbarnDerKlasse(CPO_QV* element, const std::string& tabelle, QvLong klasse) {
    std::vector<CPO_QV*> gefunden;
    const CQxStringDataTable* table = VorhandeneTabelle(element, tabelle);
    // RowsOf counts a missing table as 0 rows, so the loop is skipped and the empty list returned.
    for (QvLong zeile = 0; zeile < RowsOf(table); ++zeile) {
        CPO_QV* n = LebendesObjekt(table, zeile);
        if (n == nullptr || n->GetClassID() != klasse) continue;
        // A table may name the same neighbour in several rows; rows A, B, A give A, B, in the
        // order of first mention.
        if (std::find(gefunden.begin(), gefunden.end(), n) == gefunden.end()) gefunden.push_back(n);
    }
    return gefunden;
}

// ----- Children ----------------------------------------------------------------------------------------------------

namespace {

// One list for every search of the kit: it keeps its block, and the host fills it anew each time. No caller keeps
// it across another search.
CSearchLOList& Suchliste() {
    static CSearchLOList list;
    return list;
}

}  // namespace

Fundliste SucheUnter(CPO_QV* root, QvLong key) {
    Fundliste found;
    if (root == nullptr) return found;
    CSearchLOList& list = Suchliste();
    // The shared list is overwritten by the next search. The hits are therefore copied into found,
    // and a caller may search again while walking its result.
    list.SearchKey(root, key, kSuchtiefe);
    // Takes heap room only above the 24 places Fundliste holds itself. The count includes null
    // entries, so fewer objects may be added than reserved.
    found.reserve(static_cast<std::size_t>(list.GetLOCount()));
    for (QvLong i = 0; i < list.GetLOCount(); ++i) {
        if (CPO_QV* o = list.GetLO(i)) found.push_back(o);
    }
    return found;
}

bool HatUnter(CPO_QV* root, QvLong key) {
    if (root == nullptr) return false;
    CSearchLOList& list = Suchliste();
    list.SearchKey(root, key, kSuchtiefe);
    for (QvLong i = 0; i < list.GetLOCount(); ++i) {
        // The count alone does not prove a hit, since an entry can be null; the first real object
        // ends the search.
        if (list.GetLO(i) != nullptr) return true;
    }
    return false;
}

CPO_QV* Kind(CPO_QV* element, QvLong first, QvLong second, QvLong kind) {
    // The name as the host takes it, made once.
    static const std::string kName = kKindName;
    return GetQvMc()->CreateOrGetChildLO(first, second, element, kind, kName, nullptr);
}

CPO_QV* Kind(CPO_QV* element, QvLong first, QvLong second, QvLong kind, const QvPoint3& dim, const QvPoint3& pos) {
    CPO_QV* child = Kind(element, first, second, kind);
    if (child == nullptr) return nullptr;
    // Size, position and rotation are written on every call, so a child changed since the last
    // pass is put back in place.
    child->SetDim(dim[0], dim[1], dim[2]);
    child->SetPos(pos[0], pos[1], pos[2]);
    child->SetRot(0.0, 0.0, 0.0);
    return child;
}

CPO_QV* KindWieElement(CPO_QV* element, QvLong first, QvLong second, QvLong kind) {
    CPO_QV* child = Kind(element, first, second, kind);
    if (child == nullptr) return nullptr;
    // The dimensions are copied as they are now; after the element is resized the child follows
    // only when this is called again.
    child->SetDim(element->GetDimX(), element->GetDimY(), element->GetDimZ());
    child->SetPos(0.0, 0.0, 0.0);
    child->SetRot(0.0, 0.0, 0.0);
    return child;
}

CPO_QV* GeometrieKind(CPO_QV* element, QvLong first, QvLong second, const QvPoint3& dim, const QvPoint3& pos,
                      const std::string& label) {
    return MitText(Kind(element, first, second, HOST_KIND_GEOMETRY_CHILD, dim, pos), HOST_ID_LABEL, label);
}

CPO_QV* GeometrieKindWieElement(CPO_QV* element, QvLong first, QvLong second, const std::string& label) {
    return MitText(KindWieElement(element, first, second, HOST_KIND_GEOMETRY_CHILD), HOST_ID_LABEL, label);
}

CPO_QV* Hinweismarker(CPO_QV* element, QvLong first, QvLong second, const QvPoint3& dim, const QvPoint3& pos,
                      const std::string& code) {
    return MitText(Kind(element, first, second, HOST_KIND_HINT_MARKER, dim, pos), HOST_ID_HINT_CODE, code);
}

CPO_QV* HinweismarkerUeber(CPO_QV* element, QvLong first, QvLong second, const CPO_QV* ueber, const std::string& code) {
    // The world corner is brought into the element's frame because the marker is placed as its
    // child: for an unrotated element at x 1000, a corner at x 1200 becomes 200. The marker takes
    // over no rotation from ueber, which must not be null.
    const QvPoint3 ecke = CQvMath3D::MatMulPunktInverse(element->GetMatrix(), ueber->GetP1w());
    return Hinweismarker(element, first, second, {ueber->GetDimX(), ueber->GetDimY(), ueber->GetDimZ()}, ecke, code);
}

void HinweismarkerLeeren(CPO_QV* element, const std::string& code) {
    if (element == nullptr) return;
    // Looks at direct children only; markers deeper in the tree keep their code.
    for (QvLong i = 0; i < element->GetChildCount(); ++i) {
        CPO_QV* kind = element->GetChild(i);
        // The class is tested as well as the code, so another kind of child with the same string
        // under this id keeps it.
        if (kind != nullptr && kind->GetClassID() == HOST_KIND_HINT_MARKER &&
            kind->GetStringLocal(HOST_ID_HINT_CODE, "") == code) {
            kind->AddString(HOST_ID_HINT_CODE, "", true);
        }
    }
}

bool SubwooferImFach(CPO_QV* root, const std::string& fach) {
    for (CPO_QV* subwoofer : SucheUnter(root, CLASS_SONOS_SUBWOOFER)) {
        // A subwoofer without a device code does not count, even when its compartment matches.
        if (!subwoofer->GetStringLocal(PID_SONOS_CODE, "").empty() &&
            subwoofer->GetStringLocal(PID_SUBWOOFER_MODEL, "") == fach) {
            return true;
        }
    }
    return false;
}

namespace {

// The changed value when the change signature (the holder's string under the id) differs from it, else the part's
// own value; the value is noted as the new signature. A change from an empty signature counts only when that is
// asked; geaendert tells whether the changed value took over.
std::string NachAenderung(CPO_QV* halter, QvLong signatur, const std::string& neu, const std::string& eigen,
                          bool vonLeerZaehlt, bool& geaendert) {
    // The old signature must be read before the next line overwrites it; otherwise both values
    // would be equal and no change would ever be seen.
    const std::string gesehen = halter->GetStringLocal(signatur, "");
    halter->AddString(signatur, neu, true);
    // With signature A and new value B, B wins once; the next run sees B in both and returns the
    // part's own value. From an empty signature B wins only if vonLeerZaehlt is set. An empty new
    // value never wins but is still noted, so the value after it counts as a change from empty.
    geaendert = neu != gesehen && !neu.empty() && (vonLeerZaehlt || !gesehen.empty());
    return geaendert ? neu : eigen;
}

}  // namespace

std::string WertNachAenderung(CPO_QV* part, const std::string& ownerValue, const std::string& ownValue) {
    bool geaendert = false;
    // A change from empty counts here, so a new part takes its owner's value in its first run if
    // that is not empty.
    return NachAenderung(part, PID_LAST_STATE_SIGNATURE, ownerValue, ownValue, true, geaendert);
}

std::string SzenenwertNachAenderung(CPO_QV* part, const std::string& sceneValue, const std::string& ownValue) {
    bool geaendert = false;
    // Uses the same signature id as WertNachAenderung. A part that called both in one run would
    // compare the second value with the one the first call had just noted.
    return NachAenderung(part, PID_LAST_STATE_SIGNATURE, sceneValue, ownValue, false, geaendert);
}

std::string SzenenwertNachAenderung(CPO_QV* halter, QvLong signatur, const std::string& sceneValue,
                                    const std::string& ownValue, bool& geaendert) {
    // With an id of its own for each value, one holder can follow several scene values without
    // mixing their signatures.
    return NachAenderung(halter, signatur, sceneValue, ownValue, false, geaendert);
}

CQxStringDataTable* Wandkontakte(CPO_QV* element) {
    constexpr QvLong kWandKontakt = 20;
    constexpr QvLong kRechteckAbfrage = 3;
    CQvMc* mc = GetQvMc();
    // Must be set before the query below, which takes no contact type itself. It is set even when
    // the function then returns null for want of a table.
    mc->TouchInfoSetFilter(kWandKontakt, 0);
    CQxStringDataTable* wand = TableOf(element, std::string(Nachbarn_hinten) + "_WAND");
    if (wand == nullptr) return nullptr;
    const CQvCabFormTools form(element);
    // Three corners span the back face: lower left, upper left and lower right.
    mc->TouchInfoGetRectangleInfo(element, form.GetLeftLowerBack(), form.GetLeftUpperBack(), form.GetRightLowerBack(),
                                  kRechteckAbfrage, nullptr, "");
    // Writes out the contacts of the query just made, so no other touch query may come between the
    // two calls.
    mc->TouchInfoGetRectangleContactdataToTable(wand);
    return wand;
}

}  // namespace zelvaro_rules
