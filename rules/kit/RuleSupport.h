// The rule kit every theme shares: an object's manufacturer and program, a program setting of its catalogue,
// whether an object is the master of a pre-configured combination, the depth of object searches, the runs an
// element waits before it is settled, the per-object tables (planning group, neighbour tables and the other tables
// several rules share) and the live object a row names, maker texts, the contact box over an element, and the
// children the rules lay: geometry children and hint markers. It brings the tolerance compare (rules/kit/Toleranz.h)
// and the catalogue options (rules/kit/Optionen.h) along; the switch constants are read through rules/kit/Schalter.h,
// surcharge articles, prices and surcharge positions are in rules/kit/Aufpreise.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "rules/kit/Optionen.h"
#include "rules/kit/Toleranz.h"

namespace zelvaro_rules {

// Depth of a key search under a planning object or the scene: deep enough for every object tree of the maker.
inline constexpr QvLong kSuchtiefe = 16;

// The runs an element gets (counted by the host) while its neighbours and position are still settling. Rules that
// decide only for a settled element compare its run counter with this, each in its own way (from the run on,
// beyond it, before it).
inline constexpr QvLong kAnlauflaeufe = 5;
// The runs a property object or a generated part waits before it withdraws a request or trusts its own values.
inline constexpr QvLong kKurzeAnlauflaeufe = 3;

// The element's planning-group table as the planning-group rules fill it (member GUID in column 0).
inline constexpr char kPlanungsgruppe[] = "POGroup";
// The per-object tables the rules share besides the planning group; the neighbour tables and the generated lines'
// owner tables are keys of the catalogue (frame/ZelvaroKeys.def: Nachbarn_links, Nachbarn_Unten, QV_GENLINEOWNER,
// QV_GENLINE_PART_OWNER, ...).
// The contacts above and below an element with their stretches, as the rules probe them.
inline const std::string kNachbarnObenDistanz = "NachbarnOben_Distanz";
inline constexpr char kNachbarnUntenDistanz[] = "NachbarnUnten_Distanz";
// The cuts of a generated line, on its cut-info child: a row per owner start and per cut (owner GUID in column 3).
inline constexpr char kLinienschnitte[] = "QV_GL_CUTPOS";
// A FALVE sideboard's fronts, a row per front as the fronts register themselves (function in column 1).
inline constexpr char kFrontbild[] = "FrontbildData";
// The carcass data of a lit element and the elements standing on it, kept on the lighting component.
inline constexpr char kLedKorpusdaten[] = "LED_KP_DATA";
// A top-plate piece's machining positions of the equipment below it, rebuilt in every pass.
inline constexpr char kTopEigenschaften[] = "TOP_PROPERTIES";

// Flags and kind of a contact box as the host's polygon helper takes them.
inline constexpr QvLong kKontaktboxFlags = 63;
inline constexpr QvLong kKontaktboxArt = 50010;

// Name of the children the rules lay under an element.
inline constexpr char kKindName[] = "_global";

// ----- The object and its catalogue ------------------------------------------------------------------------------

// The object's manufacturer (inherited string 10499), "" when none.
inline std::string ManufacturerOf(const CPO_QV* obj) { return obj->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0); }

// The object's program code (inherited string 10500), "" when none.
inline std::string ProgramOf(const CPO_QV* obj) { return obj->GetStringGlobal(HOST_ID_PROGRAM, "", 0); }

// A long program setting for the manufacturer and program; 0 when the catalogue has none.
inline QvLong ProgramSettingLong(const std::string& manufacturer, const std::string& program, const std::string& key) {
    return GetQvInfoCenter()->ProgInfoGetInfoValue(manufacturer, program, key, 0, 1);
}
// The same for the object's manufacturer and program.
inline QvLong ProgramSettingLong(const CPO_QV* obj, const std::string& key) {
    return ProgramSettingLong(ManufacturerOf(obj), ProgramOf(obj), key);
}

// True for the host object that holds the elements of a pre-configured combination.
inline bool IsCombinationMaster(const CPO_QV* obj) {
    return obj != nullptr && obj->GetClassID() == HOST_CLASS_COMBINATION_MASTER;
}

// The host runs as its viewer edition.
bool IstViewerModus();

// Maker text directories: the finish texts and the texts of the finish groups.
inline constexpr char kTexteFinish[] = "finish";
inline constexpr char kTexteFinishGroups[] = "finish-groups";

// A maker text: (key, directory, manufacturer), "" when missing.
std::string MakerText(const std::string& key, const std::string& directory, const std::string& manufacturer = "");
// The finish text of a value chosen under an option key: the maker's finish text of "<key>#<value>", "" when
// missing.
std::string FinishTextUnterSchluessel(QvLong key, const std::string& value);
// A text of the manufacturer's own "<manufacturer>-global" directory.
std::string MakerGlobalText(const std::string& manufacturer, const std::string& key);
// The same for the element's manufacturer as the element names it.
std::string MakerGlobalText(const CPO_QV* element, const std::string& key);
// Texts of the manufacturer's "-global" directory that rules of several lines read: yes, no, and the heading of
// a mounted top plate in front of its answer.
inline const std::string kTextJa = "txt_JA";
inline const std::string kTextNein = "txt_NEIN";
inline const std::string kTextDeckplatteMontiert = "txt_DECKPLATTE_MONTIERT";
// The delivery-time text a resized element carries in its ERP text: the maker's "-global" text of
// "txtDeliveryTime_" followed by the program code.
std::string LieferzeitText(const std::string& manufacturer, const std::string& program);

// The pieces one after the other in one new text whose room is taken once: article and ERP lines of many pieces
// are built without a text for each step.
std::string Verbunden(std::initializer_list<std::string_view> teile);

// An error shown on the drawing: the element's own drawing cleared and the scene's flag that an error shows
// (long 7900808) lowered; then the maker's text of the key (its "-global" directory) drawn on the element's front
// and the scene's flag raised.
void FehlertextZuruecksetzen(CPO_QV* element);
void FehlertextZeigen(CPO_QV* element, const std::string& key);
// The same for a text already read, drawn from the point unten towards the element's corners P6 and P8.
void FehlertextZeigen(CPO_QV* element, const std::string& text, const QvPoint3& unten);

// The label of an element's body child: its construction type, or its own model when it has none.
std::string KorpusBeschriftung(const CPO_QV* element);

// The plinth height under an element standing on the floor (world P1 at z 0); 0 for one placed higher.
double SockelhoeheAmBoden(const CPO_QV* element);

// A started animation (state 1 or 2) marks the element (long 7900906) until another state clears the mark.
void AnimationMerken(CPO_QV* element, QvLong state);

// Raises the element to its minimum bottom height, never lowers it; inside a pre-configured combination the
// combination places it. A minimum that is no number is not given.
void AufMindesthoehe(CPO_QV* element);

// A contact box over the whole element under the id, following its dimensions.
inline void KontaktboxUeberElement(CPO_QV* element, QvLong id) {
    CClPolygonHelper::PPQuader11(element, id, kKontaktboxFlags, false, kKontaktboxArt, 0);
}
// The element's body box (id 1) of its present size at its origin; the flag is the host's.
inline void Koerperbox(CPO_QV* element, bool hostFlag = true) {
    CClPolygonHelper::PPQuader12(element, 0.0, 0.0, 0.0, element->GetDimX(), element->GetDimY(), element->GetDimZ(), 1,
                                 hostFlag);
}
// The body box of the element's present size, of the contact type the neighbour detection finds elements by.
inline void KorpusKontaktbox(CPO_QV* element) {
    constexpr QvLong kKontaktTypKorper = 10;
    CClPolygonHelper::MakeContactpolyQuader11(element, 0.0, 0.0, 0.0, element->GetDimX(), element->GetDimY(),
                                              element->GetDimZ(), kKontaktTypKorper, kKontaktboxFlags, true, false);
}
// A contact box of the element's present size at its origin under the id.
inline void KontaktboxMitMassen(CPO_QV* element, QvLong id) {
    CClPolygonHelper::PPQuader11(element, 0.0, 0.0, 0.0, element->GetDimX(), element->GetDimY(), element->GetDimZ(), id,
                                 kKontaktboxFlags, false, kKontaktboxArt, 0);
}

// The element's outline polyline: emptied, then its lower and its upper corner in its own frame.
void Umriss(CPO_QV* element, const QvPoint3& lo, const QvPoint3& hi);

// ----- Generated parts -----------------------------------------------------------------------------------------

// The value a generated part takes for an option its owner also carries, by the part's change signature (string
// 7900650: the owner's value as the part saw it in its last run): the owner's value in the run right after it
// changed to something not empty, else the part's own value. The owner's value is noted for the next run.
std::string WertNachAenderung(CPO_QV* part, const std::string& ownerValue, const std::string& ownValue);
// The scene's form of it: the scene's value wins only when the part had seen another value that was not empty,
// so that a part's first run keeps its own value.
std::string SzenenwertNachAenderung(CPO_QV* part, const std::string& sceneValue, const std::string& ownValue);
// The scene's form with the signature kept on a holder under an id of its own (a carcass that remembers the scene's
// value for all its panels); geaendert tells whether the scene's value took over.
std::string SzenenwertNachAenderung(CPO_QV* halter, QvLong signatur, const std::string& sceneValue,
                                    const std::string& ownValue, bool& geaendert);

// The objects a search found, in its order. Most searches below an object find a handful: up to kPlatz of them
// are kept in place, a longer list on the heap.
class Fundliste {
public:
    static constexpr std::size_t kPlatz = 24;

    Fundliste() = default;
    // Only the places in use are copied: the room behind them is never read.
    Fundliste(const Fundliste& andere) : rest_(andere.rest_), anzahl_(andere.anzahl_) {
        std::copy_n(andere.platz_.begin(), std::min(anzahl_, kPlatz), platz_.begin());
    }
    Fundliste& operator=(const Fundliste&) = delete;

    // Room for n objects, asked before the first is added.
    void reserve(std::size_t n) {
        if (n > kPlatz) rest_.reserve(n);
    }
    void push_back(CPO_QV* o) {
        if (anzahl_ < kPlatz) {
            platz_[anzahl_] = o;
        } else {
            if (anzahl_ == kPlatz) rest_.assign(platz_.begin(), platz_.end());
            rest_.push_back(o);
        }
        ++anzahl_;
    }

    std::size_t size() const { return anzahl_; }
    bool empty() const { return anzahl_ == 0; }
    CPO_QV* const* begin() const { return anzahl_ > kPlatz ? rest_.data() : platz_.data(); }
    CPO_QV* const* end() const { return begin() + anzahl_; }
    std::reverse_iterator<CPO_QV* const*> rbegin() const { return std::reverse_iterator(end()); }
    std::reverse_iterator<CPO_QV* const*> rend() const { return std::reverse_iterator(begin()); }
    CPO_QV* operator[](std::size_t i) const { return begin()[i]; }
    CPO_QV* front() const { return *begin(); }
    CPO_QV* back() const { return end()[-1]; }

private:
    std::array<CPO_QV*, kPlatz> platz_;
    std::vector<CPO_QV*> rest_;  // every object once there are more than kPlatz
    std::size_t anzahl_ = 0;
};

// The objects carrying the key below root (down to kSuchtiefe), in the host's search order; none for a null root.
Fundliste SucheUnter(CPO_QV* root, QvLong key);
// Whether the same search finds an object (nothing is listed for the caller).
bool HatUnter(CPO_QV* root, QvLong key);

// ----- Per-object tables and the objects their rows name --------------------------------------------------------

// The object's string table of that name, as the host's container gives it; null for a null object or when the
// container has none to give.
CQxStringDataTable* TableOf(CPO_QV* obj, const std::string& name);
// The object's table of that name when it has one; null otherwise (nothing is created by looking).
CQxStringDataTable* VorhandeneTabelle(CPO_QV* obj, const std::string& name);

// Number of rows; a table that could not be had counts as one without rows.
inline QvLong RowsOf(const CQxStringDataTable* table) { return table != nullptr ? table->GetRowCount() : 0; }

// The GUID text in column 0 of the row of a neighbour or group table, read where the table keeps it (a GUID is too
// long for a copy without a heap block); "" for a null table and for a missing row or cell. Valid until the table
// is written next.
const std::string& GuidDerZeile(const CQxStringDataTable* table, QvLong row);
// An object named by its GUID counts only while the GUID resolves and its deletion has not begun (long 7900849 =
// 1); null otherwise.
CPO_QV* LebendesObjekt(const std::string& guid);
// The live object whose GUID stands in column 0 of the row of a neighbour or group table; null for a null table.
CPO_QV* LebendesObjekt(const CQxStringDataTable* table, QvLong row);
// The object whose GUID stands in column 0 of the row, its deletion not looked at: a reader that skips most rows
// for another reason asks WirdGeloescht only for the rows it keeps. Null for an empty or unknown GUID.
CPO_QV* ObjektDerZeile(const CQxStringDataTable* table, QvLong row);
// The object's deletion has begun (long 7900849 = 1).
bool WirdGeloescht(const CPO_QV* obj);
// The live objects of the class that the element's table of that name names, each once, in row order; none when
// the element has no such table.
std::vector<CPO_QV*> NachbarnDerKlasse(CPO_QV* element, const std::string& tabelle, QvLong klasse);

// The walls behind the element: its table "Nachbarn_hinten_WAND" filled from the host's touch query of its back
// face against walls (the query's filter stays set to walls); null when the host gives the element no table.
CQxStringDataTable* Wandkontakte(CPO_QV* element);

// ----- Children ----------------------------------------------------------------------------------------------------

// The child of the kind in the slot (first, second) under the element, named "_global"; null when the host makes
// none.
CPO_QV* Kind(CPO_QV* element, QvLong first, QvLong second, QvLong kind);
// The same child with the given size and position, unrotated.
CPO_QV* Kind(CPO_QV* element, QvLong first, QvLong second, QvLong kind, const QvPoint3& dim, const QvPoint3& pos);
// The same child with the element's size at the element's origin, unrotated.
CPO_QV* KindWieElement(CPO_QV* element, QvLong first, QvLong second, QvLong kind);

// Geometry child with its size, position and label (string 1000); null when the host makes none.
CPO_QV* GeometrieKind(CPO_QV* element, QvLong first, QvLong second, const QvPoint3& dim, const QvPoint3& pos,
                      const std::string& label);
// Geometry child of the element's size at its origin, with its label.
CPO_QV* GeometrieKindWieElement(CPO_QV* element, QvLong first, QvLong second, const std::string& label);
// Hint marker with its size, position and hint code (string 4000); null when the host makes none.
CPO_QV* Hinweismarker(CPO_QV* element, QvLong first, QvLong second, const QvPoint3& dim, const QvPoint3& pos,
                      const std::string& code);
// Hint marker over the whole of another object (usually the element's topmost one): that object's size at its
// world corner P1 in the element's frame.
CPO_QV* HinweismarkerUeber(CPO_QV* element, QvLong first, QvLong second, const CPO_QV* ueber, const std::string& code);
// The hint markers among the element's children that show the code are emptied (the markers stay), so that the
// hint shows only while a later pass raises it again.
void HinweismarkerLeeren(CPO_QV* element, const std::string& code);

// ----- Sound devices -----------------------------------------------------------------------------------------------

// True when a Sonos subwoofer below root (one whose device code is set) stands in the compartment of that id.
bool SubwooferImFach(CPO_QV* root, const std::string& fach);

}  // namespace zelvaro_rules
