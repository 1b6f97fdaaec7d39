// Neighbour detection: per face of an element's box a string table of the elements that touch the face, filled
// from the host's contact query (a part of another element that touches the face is left out), and the small
// predicates on those tables. A pipeline refreshes the faces it needs with a mask; the refresh mark on the element
// keeps a face from being probed twice in one evaluation. None of these rules is traced.
#include <array>
#include <cstdint>
#include <string>

#include "frame/ProductClass.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"

using zelvaro_rules::ObjektDerZeile;
using zelvaro_rules::RowsOf;
using zelvaro_rules::TableOf;
using zelvaro_rules::WirdGeloescht;

namespace {

// Contact polygon type of the element bodies: the product pipelines give every element a box of this type.
constexpr QvLong kKontaktTypKorpus = 10;
// Distance by which the side-panel tables are probed outside the face: the thickness of a side panel or cover
// board between two elements.
constexpr double kSeitenblendenAbstand = 6.0;
// Mode of the host's rectangle query, and its text argument, which the refresh leaves empty.
constexpr QvLong kRechteckAbfrage = 3;
const std::string kOhneName;
// The panel carcass prefers cover boards of this thickness; other carcasses none.
constexpr double kVorzugDeckblattBlendenkorpus = 28.0;
// All neighbour and side-panel tables but the front and back ones.
constexpr QvLong kMaskeAlleSeitenUndBlenden = 0x3CF;

// The corners of an element's box, P1 to P8, by index.
enum Ecke : std::uint8_t { P1, P2, P3, P4, P5, P6, P7, P8 };

// A face: its corners A, B (end of the first edge) and C (end of the second edge) in the element's own frame,
// and the coordinate (X, Y or Z) and sign of its outward direction.
struct FlaechenGeometrie {
    Ecke a;
    Ecke b;
    Ecke c;
    double QvPoint3::*achse;
    double richtung;
};

// In the order of ZelvaroUtil::Flaeche.
constexpr std::array<FlaechenGeometrie, 6> kFlaechen = {{
    {P1, P5, P4, &QvPoint3::x, -1.0},  // left: height, then depth
    {P2, P3, P6, &QvPoint3::x, 1.0},   // right: depth, then height
    {P5, P6, P8, &QvPoint3::z, 1.0},   // top: width, then depth
    {P1, P4, P2, &QvPoint3::z, -1.0},  // bottom: depth, then width
    {P1, P2, P5, &QvPoint3::y, -1.0},  // front: width, then height
    {P4, P8, P3, &QvPoint3::y, 1.0},   // back: height, then width
}};

// One table of the refresh: its mask bit, name, face, probe distance outside the face and refresh mark.
struct NachbarTabelle {
    QvLong bit;
    const std::string* name;
    ZelvaroUtil::Flaeche flaeche;
    double abstand;
    QvLong marke;
};

using F = ZelvaroUtil::Flaeche;

// In ascending bit order, which is the order of the refresh.
const std::array<NachbarTabelle, 10> kTabellen = {{
    {0x1, &Nachbarn_links, F::Links, 0.0, PID_NEIGHBOURS_LEFT_REFRESHED},
    {0x2, &Nachbarn_rechts, F::Rechts, 0.0, PID_NEIGHBOURS_RIGHT_REFRESHED},
    {0x4, &Nachbarn_oben, F::Oben, 0.0, PID_NEIGHBOURS_TOP_REFRESHED},
    {0x8, &Nachbarn_unten, F::Unten, 0.0, PID_NEIGHBOURS_BOTTOM_REFRESHED},
    {0x10, &Nachbarn_vorne, F::Vorne, 0.0, PID_NEIGHBOURS_FRONT_REFRESHED},
    {0x20, &Nachbarn_hinten, F::Hinten, 0.0, PID_NEIGHBOURS_BACK_REFRESHED},
    {0x40, &Nachbarn_SB_links, F::Links, kSeitenblendenAbstand, PID_SIDE_PANEL_NEIGHBOURS_LEFT_REFRESHED},
    {0x80, &Nachbarn_SB_rechts, F::Rechts, kSeitenblendenAbstand, PID_SIDE_PANEL_NEIGHBOURS_RIGHT_REFRESHED},
    {0x100, &Nachbarn_SB_oben, F::Oben, kSeitenblendenAbstand, PID_SIDE_PANEL_NEIGHBOURS_TOP_REFRESHED},
    {0x200, &Nachbarn_SB_unten, F::Unten, kSeitenblendenAbstand, PID_SIDE_PANEL_NEIGHBOURS_BOTTOM_REFRESHED},
}};

// True when the class is a part of an element (a component class of the maker): a side panel that lays its body
// box beside or over the faces of the elements around its own carcass.
bool IstBauteilKlasse(QvLong klasse) {
    const ProductClassInfo* info = FindProductClassInfo(klasse);
    return info != nullptr && info->kind == ProductKind::Bauteil;
}

// Leaves in a contact table the elements alone: a part of another element touching the face is no neighbour, its
// element is one when it touches the face itself. Rows whose object is gone stay for the readers to skip. The
// class each contact row carries beside the GUID is asked first: most contacts are elements, which stay whatever
// their object, so only a part's row looks its object up (by then gone, or marked for deletion, it stays).
void OhneBauteile(CQxStringDataTable* table) {
    constexpr QvLong kSpalteKlasse = 1;
    for (QvLong row = RowsOf(table) - 1; row >= 0; --row) {
        if (!IstBauteilKlasse(table->GetLong(kSpalteKlasse, row, 0))) continue;
        const CPO_QV* object = ObjektDerZeile(table, row);
        if (object != nullptr && IstBauteilKlasse(object->GetClassID()) && !WirdGeloescht(object)) table->DelRow(row);
    }
}

// The corners of an element, all eight read from the host at the first use of any: a refresh of the four sides
// reads every corner, and the host answers each from the element's dimensions. Probing a face and writing its table
// leave the element where it is, so a refresh of several faces reads the corners once.
class Ecken {
public:
    explicit Ecken(const CPO_QV& element) : m_element(element) {}

    const QvPoint3& operator()(Ecke ecke) {
        if (!m_gelesen) {
            m_punkte = {m_element.GetP1(), m_element.GetP2(), m_element.GetP3(), m_element.GetP4(),
                        m_element.GetP5(), m_element.GetP6(), m_element.GetP7(), m_element.GetP8()};
            m_gelesen = true;
        }
        return m_punkte[ecke];
    }

private:
    const CPO_QV& m_element;
    std::array<QvPoint3, 8> m_punkte{};
    bool m_gelesen = false;
};

// Probes one face of the element and writes the elements touching it into the table; leer tells whether the table
// held no rows before the probe. The caller reads that where it takes the table, so that the table is at hand when
// the probe has been answered. The caller sets the touch filter: probing and writing the tables leave it as it is, so
// a refresh of several faces sets it once.
void Flaechenkontakte(CQvMc& mc, CPO_QV* element, Ecken& ecken, ZelvaroUtil::Flaeche face, double distance,
                      CQxStringDataTable* table, bool leer) {
    const FlaechenGeometrie& flaeche = kFlaechen.at(static_cast<std::size_t>(face));
    // The three corners moved outward from the face by the distance, each in its place.
    std::array<QvPoint3, 3> punkte = {ecken(flaeche.a), ecken(flaeche.b), ecken(flaeche.c)};
    const double schritt = flaeche.richtung * distance;
    for (QvPoint3& punkt : punkte) punkt.*flaeche.achse += schritt;
    const QvLong kontakte =
        mc.TouchInfoGetRectangleInfo(element, punkte[0], punkte[1], punkte[2], kRechteckAbfrage, nullptr, kOhneName);
    // Most probes find nothing where the table held nothing either: such a table is left as it is, unwritten.
    if (kontakte == 0 && leer) return;
    mc.TouchInfoGetRectangleContactdataToTable(table);
    OhneBauteile(table);
}

}  // namespace

void ZelvaroUtil::SchreibeFlaechenkontakte(CPO_QV* element, Flaeche face, double distance, QvLong contactType,
                                          CQxStringDataTable* table) {
    if (element == nullptr || table == nullptr) return;
    const bool leer = RowsOf(table) == 0;
    Ecken ecken(*element);
    CQvMc& mc = *GetQvMc();
    mc.TouchInfoSetFilter(contactType, 0);
    Flaechenkontakte(mc, element, ecken, face, distance, table, leer);
}

// Refreshes each face of the mask unless it was refreshed in this evaluation, and marks it in either case. The
// host's application and touch filter, the element's table container (kept by the element for its life) and its
// corners are read or set once for all faces. The tables of the faces due are looked up before the first probe and
// asked of memory together, so that their first reads wait once rather than once a face.
void ZelvaroUtil::CheckNeighboursAndWriteToTable(CPO_QV* object, QvLong mask) {
    if (object == nullptr || mask == 0) return;
    std::array<CQxStringDataTable*, kTabellen.size()> tabellen{};
    std::array<bool, kTabellen.size()> faellig{};
    CTableContainerString* container = nullptr;
    bool containerGelesen = false;
    for (std::size_t i = 0; i < kTabellen.size(); ++i) {
        const NachbarTabelle& tabelle = kTabellen[i];
        if ((mask & tabelle.bit) == 0 || object->ExistsLongLocal(tabelle.marke)) continue;
        faellig[i] = true;
        if (!containerGelesen) {
            container = object->GetTableContainer();
            containerGelesen = true;
        }
        tabellen[i] = container != nullptr ? container->GetTablePointer(*tabelle.name) : nullptr;
        if (tabellen[i] != nullptr) __builtin_prefetch(tabellen[i]);
    }
    CQvMc* mc = nullptr;
    Ecken ecken(*object);
    for (std::size_t i = 0; i < kTabellen.size(); ++i) {
        if (!faellig[i]) continue;
        const NachbarTabelle& tabelle = kTabellen[i];
        if (CQxStringDataTable* table = tabellen[i]) {
            const bool leer = RowsOf(table) == 0;
            if (mc == nullptr) {
                mc = GetQvMc();
                mc->TouchInfoSetFilter(kKontaktTypKorpus, 0);
            }
            Flaechenkontakte(*mc, object, ecken, tabelle.flaeche, tabelle.abstand, table, leer);
        }
        object->AddLongTemp(tabelle.marke, 1);
    }
}

void ZelvaroUtil::SetzeNachbarInformationen(CPO_QV* object) {
    if (object == nullptr) return;
    const bool blendenkorpus = object->GetClassID() == CLASS_BLENDENKORPUS;
    object->F_SD(FN_ZELVARO_VORZUG_DECKBLATT_D, blendenkorpus ? kVorzugDeckblattBlendenkorpus : 0.0);
    CheckNeighboursAndWriteToTable(object, kMaskeAlleSeitenUndBlenden);
}

bool ZelvaroUtil::IsStartElement(CPO_QV* object) { return RowsOf(TableOf(object, Nachbarn_links)) == 0; }

bool ZelvaroUtil::IsEndElement(CPO_QV* object) { return RowsOf(TableOf(object, Nachbarn_rechts)) == 0; }

bool ZelvaroUtil::IsGroundElement(CPO_QV* object) { return RowsOf(TableOf(object, Nachbarn_unten)) == 0; }
